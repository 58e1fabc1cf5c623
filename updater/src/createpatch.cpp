/*
 * Compares two release folders and packs the difference into a zip archive with an action script,
 * signed when a key is given. createDiffPatch() drives it: scanTree() reads each folder into a
 * sorted map, diffReleaseTrees() sorts the keys into changed, removed, new and linked ones, and
 * actionScriptText() turns the result into the script. The finished archive goes through
 * withUnixModes() before it is signed. diffReleaseTrees() and createDiffPatch() catch exceptions,
 * send them to the error route and return false.
 */
#include "createpatch.h"

#include "extractupdate.h"
#include "messageroutes.h"
#include "sizetext.h"
#include "updatefromserver.h"
#include "version.h"

#include <Poco/Crypto/RSADigestEngine.h>
#include <Poco/Crypto/RSAKey.h>
#include <Poco/DateTime.h>
#include <Poco/Delegate.h>
#include <Poco/Exception.h>
#include <Poco/File.h>
#include <Poco/FileStream.h>
#include <Poco/Path.h>
#include <Poco/Timestamp.h>
#include <Poco/Zip/Compress.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

const char *const patchScriptName = "__app_upd_actions.txt";
const std::size_t compareBlock = 1048576;

bool statOf(const std::string &path, struct stat &info)
{
    return ::lstat(path.c_str(), &info) == 0;
}

// Reads both files in step, block by block, until both give nothing more. A file of 1500000 bytes
// takes reads of 1048576, 451424 and 0 bytes, and the last one ends the loop with true. Two empty
// files are equal at the first read; a file that cannot be opened counts as different.
bool sameContent(const std::string &a, const std::string &b)
{
    std::ifstream first(a, std::ios::binary);
    std::ifstream second(b, std::ios::binary);
    if (!first || !second)
        return false;
    std::vector<char> one(compareBlock);
    std::vector<char> two(compareBlock);
    for (;;) {
        first.read(one.data(), std::streamsize(compareBlock));
        second.read(two.data(), std::streamsize(compareBlock));
        const std::streamsize got = first.gcount();
        if (got != second.gcount() || first.bad() || second.bad())
            return false;
        if (got == 0)
            return true;
        if (std::memcmp(one.data(), two.data(), std::size_t(got)) != 0)
            return false;
    }
}

// Two files are equal when both are regular files of the same size, the same
// permission bits and the same content.
bool sameFile(const ReleaseEntry &previous, const ReleaseEntry &current)
{
    if (previous.kind != current.kind)
        return false;
    if (current.kind == ReleaseEntry::Link)
        return previous.linkTarget == current.linkTarget;
    struct stat a, b;
    if (!statOf(previous.path, a) || !statOf(current.path, b) || !S_ISREG(a.st_mode)
        || !S_ISREG(b.st_mode))
        return false;
    // The content is read only when size and mode agree. A change of the permission bits alone,
    // such as 0644 to 0755, is enough to carry the file again.
    if (a.st_size != b.st_size || (a.st_mode & 07777) != (b.st_mode & 07777))
        return false;
    return sameContent(previous.path, current.path);
}

// "rwx": readable always, writable unless read-only, executable by the file's
// mode (here the name does not make a file executable)
std::string accessText(const std::string &path)
{
    // Mode 0755 gives "111", 0644 gives "110" and 0444 gives "100"; a failing stat also gives
    // "100". Only the owner's bits count.
    struct stat info;
    const bool known = ::stat(path.c_str(), &info) == 0;
    const bool writable = known && (info.st_mode & S_IWUSR);
    const bool executable = known && (info.st_mode & S_IXUSR);
    return std::string("1") + (writable ? "1" : "0") + (executable ? "1" : "0");
}

} // namespace

// Walks the folder recursively. The prefix is the key of the folder being read, empty at the top:
// with folder "rel/bin" and prefix "bin/", the file x gets path "rel/bin/x" and key "bin/x". Links
// are recorded but not entered, so a link to a parent folder cannot cause an endless walk.
void scanTree(const std::string &folder, ReleaseTree &tree, const std::string &prefix)
{
    struct stat info;
    if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        throw Poco::FileException("Not a directory: " + folder);
    DIR *dir = ::opendir(folder.c_str());
    if (!dir)
        throw Poco::FileException("Cannot open " + folder, std::strerror(errno));
    // The names are collected and the handle closed before any recursion, so nesting does not add
    // open directory handles. The order readdir gives does not matter, since the map sorts the
    // keys.
    std::vector<std::string> names;
    while (const dirent *entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    ::closedir(dir);
    const std::string base = folder.empty() || folder.back() == '/' ? folder : folder + '/';
    for (const std::string &name : names) {
        ReleaseEntry entry;
        entry.path = base + name;
        if (!statOf(entry.path, info))
            throw Poco::FileNotFoundException(entry.path);
        if (S_ISLNK(info.st_mode)) {
            entry.kind = ReleaseEntry::Link;
            std::vector<char> target(PATH_MAX + 1);
            const ssize_t size = ::readlink(entry.path.c_str(), target.data(), PATH_MAX);
            if (size >= 0)
                entry.linkTarget.assign(target.data(), std::size_t(size));
            tree[prefix + name] = entry;
        } else if (S_ISDIR(info.st_mode)) {
            entry.kind = ReleaseEntry::Folder;
            const std::string key = prefix + name + '/';
            tree[key] = entry;
            scanTree(entry.path, tree, key);
        } else {
            tree[prefix + name] = entry;
        }
    }
}

// Fills the diff in three passes: keys gone from the previous tree, then files and links that are
// new or differ, then new folders. The last pass needs changedFiles complete. Without a previous
// folder its tree stays empty, so every file and link of the current one counts as new.
bool diffReleaseTrees(const std::string &previousFolder, const std::string &currentFolder,
                      ReleaseDiff &diff, bool previousGiven)
{
    diff = ReleaseDiff();
    try {
        ReleaseTree previous;
        ReleaseTree current;
        if (previousGiven)
            scanTree(previousFolder, previous, std::string());
        scanTree(currentFolder, current, std::string());

        std::vector<std::string> removedFolders;
        for (const auto &[key, entry] : previous) {
            if (current.count(key))
                continue;
            if (entry.kind == ReleaseEntry::Folder)
                removedFolders.push_back(key);
            else
                diff.removed.push_back(key);
        }
        // a folder inside a removed folder goes before it, so that each line
        // finds its folder
        std::reverse(removedFolders.begin(), removedFolders.end());
        diff.removed.insert(diff.removed.end(), removedFolders.begin(), removedFolders.end());

        for (const auto &[key, entry] : current) {
            if (entry.kind == ReleaseEntry::Folder)
                continue;
            const auto old = previous.find(key);
            if (old != previous.end() && sameFile(old->second, entry))
                continue;
            if (entry.kind == ReleaseEntry::Link) {
                diff.links.push_back(key);
                continue;
            }
            diff.changedFiles.push_back(key);
            diff.modes[key] = accessText(entry.path);
            struct stat info;
            if (::stat(entry.path.c_str(), &info) == 0)
                diff.unixModes[key] = info.st_mode & 07777;
        }
        for (const auto &[key, entry] : current) {
            if (entry.kind != ReleaseEntry::Folder || previous.count(key))
                continue;
            // a lambda captures a variable, not a structured binding
            const std::string &folder = key;
            // A folder is listed only when no carried file lies below it. The slash at the end of
            // the key keeps "doc/" from matching "docs/a.txt". Links are not looked at, so a new
            // folder holding only links is listed.
            const bool created = std::any_of(diff.changedFiles.begin(), diff.changedFiles.end(),
                                             [&folder](const std::string &file) {
                                                 return file.compare(0, folder.size(), folder) == 0;
                                             });
            if (!created)
                diff.newFolders.push_back(key);
        }
        return true;
    } catch (const Poco::Exception &e) {
        Routes::error(Routes::displayText(e));
    } catch (const std::exception &e) {
        Routes::error(e.what());
    }
    diff = ReleaseDiff();
    return false;
}

// Removals keep the order of diff.removed, which puts files before folders and inner folders
// before outer ones. A changed file "bin/app" of mode 0755 gives "chmod===bin/app===111";
// modes.at() throws for a changed file without an entry, and diffReleaseTrees() sets both
// together.
std::string actionScriptText(const ReleaseDiff &diff)
{
    std::string text = ";Example:\n"
                       ";sh===<command>===<arguments delimited by ||||| string>\n"
                       ";rm===<remove file name>\n"
                       ";cp===<copy file name>===<dest file name>\n"
                       ";mv===<move file name>===<dest file name>\n"
                       ";mkd===<make directory>\n"
                       ";mkf===<make file>\n"
                       ";chmod===<file name>===rwx flags (ex 110)\n"
                       ";symlink===<file name>===<dest file name>\n"
                       "\n";
    if (!diff.links.empty()) {
        text += ";Sym links\n";
        for (const std::string &key : diff.links)
            text += "symlink===" + key + "===\n";
    }
    for (const std::string &key : diff.removed)
        text += "rm===" + key + "\n";
    if (!diff.changedFiles.empty()) {
        text += ";File modes\n";
        for (const std::string &key : diff.changedFiles)
            text += "chmod===" + key + "===" + diff.modes.at(key) + "\n";
    }
    return text;
}

// Called by the archive writer through EDone after an entry is written; the single step taken here
// must match the total that createDiffPatch() sets.
void CompressFileDoneClass::onDone(const void *, const Poco::Zip::ZipLocalFileHeader &hdr)
{
    const std::string &name = hdr.getFileName();
    if (hdr.isDirectory()
        || (!name.empty() && name.back() == '/' && hdr.getUncompressedSize() == 0))
        Routes::info("Directory: " + name);
    else
        Routes::info("File: " + name
                     + " (size: " + sizeText(static_cast<std::uint32_t>(hdr.getUncompressedSize()))
                     + ", compressed: "
                     + sizeText(static_cast<std::uint32_t>(hdr.getCompressedSize())) + ")");
    Routes::step(1);
}

namespace {

void checkFolder(const std::string &folder)
{
    Poco::File file(folder);
    if (!file.exists())
        throw Poco::PathNotFoundException(folder);
    if (!file.isDirectory())
        throw Poco::InvalidArgumentException("not a directory", folder);
}

// The archive's signature with the private key (PEM).
std::string signatureOf(const std::string &data, const std::string &privateKeyFile)
{
    Poco::Crypto::RSAKey key(std::string(), privateKeyFile);
    Poco::Crypto::RSADigestEngine engine(key, "SHA256");
    engine.update(data.data(), data.size());
    const Poco::DigestEngine::Digest &signature = engine.signature();
    return std::string(signature.begin(), signature.end());
}

// Starts at the highest byte: the bytes 50 4b 05 06 give 0x06054b50. The cast to unsigned char
// keeps a byte above 0x7f from being sign-extended over the higher bits. The caller must make sure
// that the range lies inside the data.
std::uint32_t readLittle(const std::string &data, std::size_t at, int bytes)
{
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(data[at + std::size_t(i)]);
    return value;
}

void writeLittle(std::string &data, std::size_t at, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        data[at + std::size_t(i)] = static_cast<char>((value >> (8 * i)) & 0xff);
}

// The archive writer records no file modes: the central directory gets each
// carried file's mode as a Unix maker records it, so that extraction gives
// the file its mode (the action script's chmod lines then agree with it).
std::string withUnixModes(std::string archive, const std::map<std::string, unsigned> &modes)
{
    // The end record takes at least 22 bytes, so anything shorter is returned as it is; this also
    // keeps the subtractions below from wrapping.
    if (archive.size() < 22)
        return archive;
    std::size_t end = std::string::npos;
    // The end record can be followed by a comment of up to 65535 bytes, so the search goes
    // backwards over that span from the last possible place. The + 1 makes up for the at-- in the
    // condition: an archive of 22 bytes starts at 1, and the body sees 0.
    const std::size_t lowest = archive.size() > 22 + 65535 ? archive.size() - 22 - 65535 : 0;
    for (std::size_t at = archive.size() - 22 + 1; at-- > lowest;) {
        if (readLittle(archive, at, 4) == 0x06054b50) {
            end = at;
            break;
        }
    }
    if (end == std::string::npos)
        return archive;
    const std::size_t count = readLittle(archive, end + 10, 2);
    std::size_t at = readLittle(archive, end + 16, 4);
    for (std::size_t i = 0; i < count; ++i) {
        // A central header has 46 fixed bytes followed by name, extra field and comment. The walk
        // stops at a header that does not fit or lacks its signature; entries already changed stay
        // changed.
        if (at + 46 > archive.size() || readLittle(archive, at, 4) != 0x02014b50)
            break;
        const std::size_t nameLength = readLittle(archive, at + 28, 2);
        const std::size_t extraLength = readLittle(archive, at + 30, 2);
        const std::size_t commentLength = readLittle(archive, at + 32, 2);
        if (at + 46 + nameLength > archive.size())
            break;
        const auto mode = modes.find(archive.substr(at + 46, nameLength));
        if (mode != modes.end()) {
            archive[at + 5] = 3; // made on Unix
            // The upper 16 bits of the external attributes hold the Unix mode: 0755 becomes
            // 0100755, which is 0x81ed, and is stored as 0x81ed0000.
            writeLittle(archive, at + 38, std::uint32_t(S_IFREG | (mode->second & 07777)) << 16, 4);
        }
        at += 46 + nameLength + extraLength + commentLength;
    }
    return archive;
}

} // namespace

bool createDiffPatch(const std::string &previousFolder, const std::string &currentFolder,
                     const std::string &outputFile, bool previousGiven,
                     const std::string &privateKeyFile, const std::string &version,
                     const std::string &madeFrom)
{
    try {
        if (previousGiven)
            checkFolder(previousFolder);
        checkFolder(currentFolder);
        // Both version strings are parsed before any work, so a wrong one fails before the folders
        // are scanned. An empty one is allowed and means not given.
        Version target;
        if (!version.empty() && !target.parse(version))
            throw Poco::InvalidArgumentException("wrong version string", version);
        Version from;
        if (!madeFrom.empty() && !from.parse(madeFrom))
            throw Poco::InvalidArgumentException("wrong version string", madeFrom);

        Routes::phase("Creating diff patch archive");
        Routes::info("Start creating diff patch archive...");
        ReleaseDiff diff;
        if (!diffReleaseTrees(previousFolder, currentFolder, diff, previousGiven))
            return false;
        if (diff.changedFiles.empty() && diff.removed.empty() && diff.newFolders.empty()
            && diff.links.empty()) {
            Routes::info("Nothing to add.");
            return true;
        }
        // a folder entry for each new empty folder and for each folder of a
        // carried file
        std::set<std::string> folders(diff.newFolders.begin(), diff.newFolders.end());
        for (const std::string &key : diff.changedFiles)
            folders.insert(key);
        std::set<std::string> entryFolders;
        for (const std::string &key : folders) {
            // Collects every parent of the key: "a/b/c.txt" gives "a/" and "a/b/". The slash at
            // the very end of a folder key is left to the check below.
            for (std::size_t slash = key.find('/');
                 slash != std::string::npos && slash + 1 < key.size();
                 slash = key.find('/', slash + 1))
                entryFolders.insert(key.substr(0, slash + 1));
            if (key.back() == '/')
                entryFolders.insert(key);
        }
        // One step per archive entry, with the last 1 for the action script. If "a/b/c.txt" is the
        // sole change, that is 1 file + 2 folders + 1 = 4.
        Routes::setTotal(static_cast<int>(diff.changedFiles.size() + entryFolders.size()) + 1);

        const std::string current = currentFolder.empty() || currentFolder.back() == '/'
                                            ? currentFolder
                                            : currentFolder + '/';
        // Made in memory and written whole beside the old archive, which
        // stays as it was until the new one and its signatures are on the
        // disk: a failure on the way (a full disk) cuts nothing.
        std::ostringstream out(std::ios::out | std::ios::binary);
        {
            // done is declared after compress and so destroyed before it, which is why the
            // delegate is removed on both the normal and the failing way.
            Poco::Zip::Compress compress(out, true);
            CompressFileDoneClass done;
            compress.EDone += Poco::delegate(&done, &CompressFileDoneClass::onDone);
            try {
                // the folders first, each once, so that the count above holds
                for (const std::string &key : entryFolders)
                    compress.addDirectory(
                            Poco::Path(key, Poco::Path::PATH_UNIX),
                            Poco::DateTime(Poco::File(current + key).getLastModified()));
                for (const std::string &key : diff.changedFiles) {
                    const std::string path = current + key;
                    Poco::FileInputStream in(path, std::ios::in | std::ios::binary);
                    compress.addFile(in, Poco::DateTime(Poco::File(path).getLastModified()),
                                     Poco::Path(key, Poco::Path::PATH_UNIX),
                                     Poco::Zip::ZipCommon::CM_DEFLATE,
                                     Poco::Zip::ZipCommon::CL_MAXIMUM);
                    // A read error ends the copying much as an end of file would, so the stream is
                    // asked afterwards; otherwise a cut entry could pass unnoticed.
                    if (in.bad())
                        throw Poco::ReadFileException(path);
                }
                std::istringstream script(actionScriptText(diff));
                compress.addFile(script, Poco::DateTime(), Poco::Path(patchScriptName),
                                 Poco::Zip::ZipCommon::CM_DEFLATE,
                                 Poco::Zip::ZipCommon::CL_MAXIMUM);
                // The comment must be set before close(), which writes it with the end of the
                // archive.
                if (!madeFrom.empty())
                    compress.setZipComment(patchMadeFromComment(from.text()));
                compress.close();
            } catch (...) {
                compress.EDone -= Poco::delegate(&done, &CompressFileDoneClass::onDone);
                throw;
            }
            compress.EDone -= Poco::delegate(&done, &CompressFileDoneClass::onDone);
            if (!out)
                throw Poco::WriteFileException(outputFile);
        }
        // Must come before signing: this changes bytes of the archive, and signatures made earlier
        // would not match.
        const std::string archive = withUnixModes(out.str(), diff.unixModes);
        // The archive stays at index 0, since the loop below reports everything from index 1 on as
        // a signature. Writing starts after all signatures are computed, so an unreadable key
        // leaves nothing written.
        std::vector<std::pair<std::string, std::string>> files{{outputFile, archive}};
        if (!privateKeyFile.empty()) {
            files.emplace_back(outputFile + ".sig", signatureOf(archive, privateKeyFile));
            // This signature covers the result of serverPatchSignedData(), built from the version
            // and the archive, and not the archive alone.
            if (!version.empty())
                files.emplace_back(
                        outputFile + "." + target.text() + ".sig",
                        signatureOf(serverPatchSignedData(target, archive), privateKeyFile));
        }
        writeFilesWhole(files);
        Routes::info("End creating patch archive...");
        for (std::size_t i = 1; i < files.size(); ++i)
            Routes::info("Signature: " + files[i].first);
        return true;
    } catch (const Poco::Exception &e) {
        Routes::error(Routes::displayText(e));
    } catch (const std::exception &e) {
        Routes::error(e.what());
    }
    return false;
}
