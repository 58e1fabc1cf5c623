#pragma once

#include <Poco/Zip/ParseCallback.h>

#include <istream>
#include <map>
#include <string>
#include <utility>
#include <vector>

class PatchWork;

// Applying one patch archive to the installation (home) folder.

// Checks the archive's bytes against its detached RSA-SHA256 signature (PKCS#1
// v1.5, as "openssl dgst -sha256 -sign" writes it) with the public key (PEM).
// Throws when the signature or the key cannot be read or does not match.
void verifyPatchSignature(const std::string &archive, const std::string &signatureFile,
                          const std::string &publicKeyFile);

// Checks data against a detached RSA-SHA256 signature (PKCS#1 v1.5) with the
// public key (PEM); signatureName names the signature in the failure.
void verifySignedData(const std::string &data, const std::string &signature,
                      const std::string &signatureName, const std::string &publicKeyFile);

// Extracts the archive's bytes, already checked, and runs the action script.
// The entries are put in place only when every one of them could be
// extracted, after the removals at the head of the script, and the script's
// other lines after them; when an entry cannot be put in place or a line
// cannot be carried out, the installation is put back as it was and the
// patch fails. The "sh" lines run when the patch is in place, in their
// order; one that fails fails the patch.
bool applyVerifiedPatch(const std::string &archive, const std::string &homeFolder,
                        const std::string &ownExecutable, bool &selfUpdate);

// Verifies "<patchFile>.sig", extracts every entry and runs the action script.
// selfUpdate tells whether the archive replaced the running updater. A patch
// that names the release it was made from is refused onto another installed
// release; where the installed release is not known (empty), that is said
// before the patch is applied.
bool applyPatchArchive(const std::string &patchFile, const std::string &homeFolder,
                       const std::string &ownExecutable, const std::string &publicKeyFile,
                       bool &selfUpdate, const std::string &installedRelease = std::string());

// Takes back every patch of the home folder whose apply, or take-back, was
// cut short (the updater killed, or the power gone, while the entries were
// put in place or taken back): the steps in its journal not yet undone are
// undone, the last first, so that the installation is the old release again;
// the patch's work folder goes, as does that of a patch that was finished. A
// patch whose journal another updater holds is left to it (PatchWork).
// Failures are reported. True when no work folder of a patch is left.
bool recoverInterruptedPatches(const std::string &homeFolder);

// The archive's comment (at its end, behind the central directory) names the
// release the patch was made from: "skerrow patch from <a.b.c.d>". The
// signature covers it with the rest of the archive; a patch without it (one
// made before patches named their release) names none.
std::string patchMadeFromComment(const std::string &version);
// The release the archive names; false when it names none. Bytes behind the
// archive's end record do not hide it.
bool patchMadeFrom(const std::string &archive, std::string &version);

// One trimmed line of "__app_upd_actions.txt"; throws on failure. Every
// change of a line but "sh" is a step of the patch's journal, taken back
// with the patch; an "sh" line fails also when its program ends with an
// exit code other than 0.
void executeActionLine(const std::string &line, const std::string &homeFolder, PatchWork &work);

// Writes each file whole: its data into a new file beside it, flushed to
// the disk; only when every one is written are they renamed over their
// names, in their order. A file that cannot be written whole (a full disk)
// leaves every old file of those names as it was, and nothing beside them;
// the failure is thrown. A new file gets the mode of the old one, else 0644.
void writeFilesWhole(const std::vector<std::pair<std::string, std::string>> &files);

// The first free name among path + ".oldversion", + ".oldversion1", ...
std::string renameRunningExecutable(const std::string &path);

// Counts the entries of an archive.
class MyZipCounter : public Poco::Zip::ParseCallback
{
public:
    bool handleZipEntry(std::istream &zipStream, const Poco::Zip::ZipLocalFileHeader &hdr) override;
    int count() const { return m_count; }

private:
    int m_count = 0;
};

// Extracts every entry of an archive into the work folder, where it waits
// until all entries are good; keeps the action lines.
class MyZipDecompress : public Poco::Zip::ParseCallback
{
public:
    struct Entry
    {
        std::string name;    // as the archive names it
        bool folder = false; // a folder to create
        std::string staged;  // the extracted file in the work folder
        std::uint64_t size = 0;
    };

    // workFolder and homeFolder end with a separator.
    MyZipDecompress(const std::string &workFolder, const std::string &homeFolder);

    bool handleZipEntry(std::istream &zipStream, const Poco::Zip::ZipLocalFileHeader &hdr) override;

    // true when an entry could not be extracted (each failure has been reported)
    bool failed() const { return m_failed; }
    const std::vector<Entry> &entries() const { return m_entries; }
    const std::vector<std::string> &actionLines() const { return m_actionLines; }

private:
    void readActions(std::istream &zipStream, const Poco::Zip::ZipLocalFileHeader &hdr);
    void extractFile(std::istream &zipStream, const Poco::Zip::ZipLocalFileHeader &hdr);

    std::string m_work;
    std::string m_home;
    bool m_failed = false;
    std::vector<Entry> m_entries;
    std::vector<std::string> m_actionLines;
};
