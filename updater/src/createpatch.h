#pragma once

#include <Poco/Zip/ZipLocalFileHeader.h>

#include <map>
#include <string>
#include <vector>

// Mode -cC: a patch archive from the previous and the current release folder.

// One entry of a release folder.
struct ReleaseEntry
{
    enum Kind { File, Folder, Link };
    Kind kind = File;
    std::string path;       // on disk
    std::string linkTarget; // Link only
};

// Relative path -> entry, in byte order; a folder's key ends with "/".
using ReleaseTree = std::map<std::string, ReleaseEntry>;

// What the comparison found.
struct ReleaseDiff
{
    std::vector<std::string> changedFiles;     // keys of the current tree, in key order
    std::vector<std::string> removed;          // files in key order, then folders deepest first
    std::vector<std::string> newFolders;       // new folders that no carried file creates
    std::vector<std::string> links;            // new or changed links of the current tree
    std::map<std::string, std::string> modes;  // changed file -> access text "rwx"
    std::map<std::string, unsigned> unixModes; // changed file -> its permission bits
};

// Adds every entry below the folder; throws for a path that is not a folder.
void scanTree(const std::string &folder, ReleaseTree &tree, const std::string &prefix);

// Compares the trees of the two folders; failures go through the error route.
bool diffReleaseTrees(const std::string &previousFolder, const std::string &currentFolder,
                      ReleaseDiff &diff, bool previousGiven);

// The text of "__app_upd_actions.txt" for the comparison.
std::string actionScriptText(const ReleaseDiff &diff);

// Writes the archive; with a private key (PEM) also "<output>.sig" (the
// archive's signature) and, with a version, "<output>.<version>.sig" (the
// signature of the server's form). With madeFrom, the release the previous
// folder holds, the archive names it (patchMadeFrom), and the updater applies
// it only onto that release. "Nothing to add." writes nothing.
bool createDiffPatch(const std::string &previousFolder, const std::string &currentFolder,
                     const std::string &outputFile, bool previousGiven,
                     const std::string &privateKeyFile = std::string(),
                     const std::string &version = std::string(),
                     const std::string &madeFrom = std::string());

// Reports each entry the archive writer has written.
class CompressFileDoneClass
{
public:
    void onDone(const void *sender, const Poco::Zip::ZipLocalFileHeader &hdr);
};
