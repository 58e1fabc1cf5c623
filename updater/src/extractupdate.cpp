#include "extractupdate.h"

#include "homepaths.h"
#include "messageroutes.h"
#include "patchwork.h"
#include "sizetext.h"
#include "version.h"

#include <Poco/Checksum.h>
#include <Poco/Crypto/RSADigestEngine.h>
#include <Poco/Crypto/RSAKey.h>
#include <Poco/Exception.h>
#include <Poco/File.h>
#include <Poco/FileStream.h>
#include <Poco/NumberParser.h>
#include <Poco/PipeStream.h>
#include <Poco/Process.h>
#include <Poco/String.h>
#include <Poco/StringTokenizer.h>
#include <Poco/Zip/ZipArchive.h>
#include <Poco/Zip/ZipException.h>
#include <Poco/Zip/ZipLocalFileHeader.h>
#include <Poco/Zip/ZipStream.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char *const actionScriptName = "__app_upd_actions.txt";
const char *const patchFromPrefix = "skerrow patch from ";
const std::size_t chunkSize = 8192;

std::string readWholeFile(const std::string &path)
{
    Poco::FileInputStream in(path, std::ios::in | std::ios::binary);
    std::ostringstream data;
    data << in.rdbuf();
    if (in.bad())
        throw Poco::ReadFileException(path);
    return data.str();
}

std::string trimmed(const std::string &text)
{
    const char *blanks = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// Every occurrence of the separator separates; adjacent ones give empty fields.
std::vector<std::string> splitAt(const std::string &text, const std::string &separator)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string::npos) {
            fields.push_back(text.substr(start));
            return fields;
        }
        fields.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
}

bool isFolderEntry(const Poco::Zip::ZipLocalFileHeader &hdr)
{
    const std::string &name = hdr.getFileName();
    return !name.empty() && name.back() == '/' && hdr.getUncompressedSize() == 0
           && hdr.getCompressionMethod() == Poco::Zip::ZipCommon::CM_STORE;
}

void skipEntryData(std::istream &zipStream, const Poco::Zip::ZipLocalFileHeader &hdr)
{
    if (hdr.searchCRCAndSizesAfterData())
        return;
    zipStream.clear();
    zipStream.seekg(hdr.getDataEndPos(), std::ios_base::beg);
}

[[noreturn]] void throwErrno(const std::string &what)
{
    throw Poco::FileException(what, std::strerror(errno));
}

// A new file written under a temporary name and then renamed over its target:
// the target never holds a half-written file, and a link in its place is
// replaced instead of followed. The temporary name is a sibling of the target,
// or one in the folder the caller names.
class NewFile
{
public:
    // pathTemplate ends in "XXXXXX"; target names the file in failures.
    NewFile(std::string pathTemplate, const std::string &target)
        : m_path(std::move(pathTemplate))
    {
        m_fd = ::mkstemp(&m_path[0]);
        if (m_fd < 0) {
            const int error = errno;
            m_path.clear();
            throw Poco::CreateFileException("Failed to create output stream " + target,
                                            std::strerror(error));
        }
    }
    ~NewFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        if (!m_path.empty() && !m_kept)
            ::unlink(m_path.c_str());
    }
    NewFile(const NewFile &) = delete;
    NewFile &operator=(const NewFile &) = delete;

    static std::string siblingTemplate(const std::string &target)
    {
        const std::size_t slash = target.rfind('/');
        return target.substr(0, slash + 1) + '.' + target.substr(slash + 1) + ".skerrow-XXXXXX";
    }

    void write(const char *data, std::size_t size)
    {
        while (size > 0) {
            const ssize_t written = ::write(m_fd, data, size);
            if (written < 0) {
                if (errno == EINTR)
                    continue;
                throwErrno("Cannot write " + m_path);
            }
            data += written;
            size -= static_cast<std::size_t>(written);
        }
    }
    void finish(unsigned mode)
    {
        if (::fchmod(m_fd, mode) != 0 || ::fsync(m_fd) != 0)
            throwErrno("Cannot write " + m_path);
        if (::close(m_fd) != 0) {
            m_fd = -1;
            throwErrno("Cannot write " + m_path);
        }
        m_fd = -1;
    }
    const std::string &path() const { return m_path; }
    // Renames the file over the target.
    void commit(const std::string &target)
    {
        if (::rename(m_path.c_str(), target.c_str()) != 0)
            throwErrno("Cannot replace " + target);
        m_kept = true;
    }
    // Leaves the file where it is for the caller.
    void keep() { m_kept = true; }

private:
    std::string m_path;
    int m_fd = -1;
    bool m_kept = false;
};

std::vector<std::string> listFolder(const std::string &path)
{
    DIR *folder = ::opendir(path.c_str());
    if (!folder)
        throwErrno("Cannot open " + path);
    std::vector<std::string> names;
    while (const dirent *entry = ::readdir(folder)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    ::closedir(folder);
    return names;
}

unsigned targetMode(const std::string &target, const std::map<std::string, unsigned> &modes,
                    const std::string &name)
{
    const auto it = modes.find(name);
    if (it != modes.end() && (it->second & 0777) != 0)
        return it->second & 0777;
    struct stat info;
    if (::lstat(target.c_str(), &info) == 0 && S_ISREG(info.st_mode))
        return info.st_mode & 0777;
    return 0644;
}

// The access bits that r, w, x digits give a file of the mode: r and w make
// it read-only (0) or writable; x sets or clears the executable bits.
mode_t modeOfDigits(mode_t mode, int r, int w, int x)
{
    mode &= 07777;
    for (const int digit : {r, w}) {
        if (digit == 0)
            mode &= ~mode_t(S_IWUSR | S_IWGRP | S_IWOTH);
        else
            mode |= S_IWUSR;
    }
    if (x == 0) {
        mode &= ~mode_t(S_IXUSR | S_IXGRP | S_IXOTH);
    } else {
        mode |= S_IXUSR;
        if (mode & S_IRGRP)
            mode |= S_IXGRP;
        if (mode & S_IROTH)
            mode |= S_IXOTH;
    }
    return mode;
}

std::uint32_t littleEndian(const std::string &data, std::size_t at, int bytes)
{
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(data[at + static_cast<std::size_t>(i)]);
    return value;
}

// The file modes that the central directory records for entries made on a
// Unix system (the high half of the external attributes), by entry name.
std::map<std::string, unsigned> centralDirectoryModes(const std::string &archive)
{
    std::map<std::string, unsigned> modes;
    if (archive.size() < 22)
        return modes;
    std::size_t end = std::string::npos;
    const std::size_t lowest = archive.size() > 22 + 65535 ? archive.size() - 22 - 65535 : 0;
    for (std::size_t at = archive.size() - 22 + 1; at-- > lowest;) {
        if (littleEndian(archive, at, 4) == 0x06054b50) {
            end = at;
            break;
        }
    }
    if (end == std::string::npos)
        return modes;
    const std::size_t count = littleEndian(archive, end + 10, 2);
    std::size_t at = littleEndian(archive, end + 16, 4);
    for (std::size_t i = 0; i < count; ++i) {
        if (at + 46 > archive.size() || littleEndian(archive, at, 4) != 0x02014b50)
            break;
        const unsigned host = littleEndian(archive, at + 4, 2) >> 8;
        const std::size_t nameLength = littleEndian(archive, at + 28, 2);
        const std::size_t extraLength = littleEndian(archive, at + 30, 2);
        const std::size_t commentLength = littleEndian(archive, at + 32, 2);
        const std::uint32_t attributes = littleEndian(archive, at + 38, 4);
        if (at + 46 + nameLength > archive.size())
            break;
        const unsigned mode = attributes >> 16;
        if (host == 3 && (mode & S_IFMT) == S_IFREG)
            modes[archive.substr(at + 46, nameLength)] = mode;
        at += 46 + nameLength + extraLength + commentLength;
    }
    return modes;
}

// A zero byte ends a text for every system call, so a line holding one would
// act on less than it says; a path with any control character is no path of
// a release. Either makes the line an invalid command.
void checkFields(const std::string &line, const std::vector<std::string> &fields)
{
    if (line.find('\0') != std::string::npos)
        throw Poco::InvalidArgumentException("Invalid command " + line);
    if (fields[0] == "sh")
        return;
    for (std::size_t i = 1; i < fields.size(); ++i) {
        if (HomePaths::hasControlCharacter(fields[i]))
            throw Poco::InvalidArgumentException("Invalid command " + line);
    }
}

// The removals at the head of the action script: its "rm" lines before the
// first line that does anything else (comments, empty lines and "symlink"
// lines, which change nothing, do not end the head). They run before the
// entries are put in place, so that a release that turns a file into a folder,
// or a folder into a file, has the old one out of the way.
std::vector<bool> leadingRemovals(const std::vector<std::string> &lines)
{
    std::vector<bool> early(lines.size(), false);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string &line = lines[i];
        if (line.empty() || line[0] == ';')
            continue;
        const std::vector<std::string> fields = splitAt(line, "===");
        if (fields.size() == 2 && fields[0] == "rm") {
            early[i] = true;
            continue;
        }
        if (fields.size() == 3 && fields[0] == "symlink")
            continue;
        break;
    }
    return early;
}

// Resolves the entry's name below the home folder, creating the folders on the
// way; every folder it makes is in the journal before it is made.
std::string resolveEntry(const std::string &home, const std::string &name, bool followLast,
                         PatchWork &work)
{
    // The folders that are missing on the way, outermost first.
    const std::string planned = HomePaths::resolve(home, name, followLast);
    std::vector<std::string> missing;
    struct stat info;
    for (std::size_t slash = planned.rfind('/'); slash != std::string::npos && slash > 0;
         slash = planned.rfind('/', slash - 1)) {
        const std::string folder = planned.substr(0, slash);
        if (::lstat(folder.c_str(), &info) == 0)
            break;
        missing.insert(missing.begin(), folder);
    }
    for (const std::string &folder : missing)
        work.makeFolder(folder);
    return HomePaths::resolve(home, name, followLast);
}

void reportTakenBack(bool whole)
{
    if (whole)
        Routes::info("The patch was not applied; the installation is unchanged.");
    else
        Routes::error("The patch was not applied, and the installation could not be put back "
                      "completely.");
}

// Puts one extracted entry in its place; what stood there is moved aside.
// Returns true when it replaced the running updater.
bool placeEntry(const MyZipDecompress::Entry &entry, const std::string &home,
                const std::string &ownExecutable, const std::map<std::string, unsigned> &modes,
                PatchWork &work)
{
    if (entry.folder) {
        const std::string folder = resolveEntry(home, entry.name, true, work);
        struct stat info;
        if (::lstat(folder.c_str(), &info) != 0)
            work.makeFolder(folder);
        if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
            throw Poco::CreateFileException("Failed to create/open directory: " + folder);
        return false;
    }
    const std::string target = resolveEntry(home, entry.name, false, work);
    struct stat info;
    const bool exists = ::lstat(target.c_str(), &info) == 0;
    if (exists && S_ISDIR(info.st_mode))
        throw Poco::CreateFileException("Failed to create output stream " + target);
    if (::chmod(entry.staged.c_str(), targetMode(target, modes, entry.name)) != 0)
        throwErrno("Cannot write " + entry.staged);
    bool self = false;
    if (target == ownExecutable) {
        Routes::log("Overwrite myself: " + target);
        // The running file keeps its old name as well until the new one
        // takes its place: an updater stopped in between is still there to
        // take the patch back at its next start.
        work.keepAside(ownExecutable, renameRunningExecutable(ownExecutable));
        self = true;
    } else if (exists && !work.moveAside(target)) {
        throw Poco::FileException("Cannot move aside " + target, "another file system");
    }
    work.placeFile(entry.staged, target);
    return self;
}

// The folder that path is to stand in is there, a folder: what a line makes
// or moves to path needs it.
void requireFolderOf(const std::string &path)
{
    const std::string folder = path.substr(0, path.rfind('/'));
    struct stat info;
    if (::stat(folder.c_str(), &info) != 0)
        throwErrno("Cannot create " + path);
    if (!S_ISDIR(info.st_mode))
        throw Poco::FileException("Cannot create " + path, std::strerror(ENOTDIR));
}

// What stands at path goes into the work folder, so that what a line puts
// there can take its place; taken back, it returns.
void moveAsideForLine(const std::string &path, PatchWork &work)
{
    if (!work.moveAside(path))
        throw Poco::FileException("Cannot move aside " + path, "another file system");
}

// A copy of the file source in the work folder, with its mode, for target.
std::string stagedCopy(const std::string &source, const std::string &target, PatchWork &work)
{
    const int in = ::open(source.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (in < 0)
        throwErrno("Cannot open " + source);
    struct stat info;
    if (::fstat(in, &info) != 0) {
        ::close(in);
        throwErrno("Cannot open " + source);
    }
    try {
        NewFile out(work.folder() + "new-XXXXXX", target);
        char buffer[chunkSize];
        for (;;) {
            const ssize_t got = ::read(in, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                throwErrno("Cannot read " + source);
            if (got == 0)
                break;
            out.write(buffer, static_cast<std::size_t>(got));
        }
        out.finish(info.st_mode & 0777);
        out.keep();
        ::close(in);
        return out.path();
    } catch (...) {
        ::close(in);
        throw;
    }
}

// Copies a file, or a folder with its content (links inside are not
// followed), every file and folder it makes or replaces in the journal.
void copyTree(const std::string &source, const std::string &destination, PatchWork &work)
{
    struct stat info;
    if (::lstat(source.c_str(), &info) != 0)
        throw Poco::FileNotFoundException(source);
    if (S_ISLNK(info.st_mode))
        throw Poco::FileException("Symbolic link not copied", source);
    struct stat existing;
    const bool exists = ::lstat(destination.c_str(), &existing) == 0;
    if (!S_ISDIR(info.st_mode)) {
        if (exists && S_ISDIR(existing.st_mode))
            throw Poco::FileException("Cannot replace " + destination, std::strerror(EISDIR));
        requireFolderOf(destination);
        const std::string staged = stagedCopy(source, destination, work);
        if (exists)
            moveAsideForLine(destination, work);
        work.placeFile(staged, destination);
        return;
    }
    // listed before the destination is made, so that it is never copied itself
    const std::vector<std::string> names = listFolder(source);
    if (!exists) {
        requireFolderOf(destination);
        work.makeFolder(destination);
    } else if (!S_ISDIR(existing.st_mode)) {
        throw Poco::FileExistsException(destination);
    }
    for (const std::string &name : names)
        copyTree(source + '/' + name, destination + '/' + name, work);
    if (!exists && ::chmod(destination.c_str(), info.st_mode & 0777) != 0)
        throwErrno("Cannot change mode of " + destination);
}

// Moves source to destination as rename does (a folder only onto an empty
// folder, a file only onto a file), what stood there moved aside first.
void moveEntry(const std::string &line, const std::string &source, const std::string &destination,
               PatchWork &work)
{
    struct stat info;
    if (::lstat(source.c_str(), &info) != 0)
        throw Poco::FileNotFoundException(source);
    if (destination == source)
        return;
    if (destination.compare(0, source.size() + 1, source + '/') == 0)
        throw Poco::InvalidArgumentException("Destination lies inside the source", line);
    requireFolderOf(destination);
    struct stat existing;
    if (::lstat(destination.c_str(), &existing) == 0) {
        const bool folder = S_ISDIR(info.st_mode);
        if (folder && !S_ISDIR(existing.st_mode))
            throw Poco::FileException("Cannot move " + source, std::strerror(ENOTDIR));
        if (!folder && S_ISDIR(existing.st_mode))
            throw Poco::FileException("Cannot move " + source, std::strerror(EISDIR));
        if (folder && !listFolder(destination).empty())
            throw Poco::FileException("Cannot move " + source, std::strerror(ENOTEMPTY));
        moveAsideForLine(destination, work);
    }
    work.moveTo(source, destination);
}

// The program an "sh" line starts, found as the start will find it: by its
// path when the name holds a "/", else on the search path.
void requireProgram(const std::string &line, const std::string &program)
{
    const auto runnable = [](const std::string &path) {
        struct stat info;
        return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)
               && ::access(path.c_str(), X_OK) == 0;
    };
    if (program.find('/') != std::string::npos) {
        if (!runnable(program))
            throw Poco::FileNotFoundException("Command not found: " + line, program);
        return;
    }
    const char *searchPath = std::getenv("PATH");
    if (!program.empty() && searchPath) {
        for (const std::string &folder : splitAt(searchPath, ":")) {
            if (runnable((folder.empty() ? std::string(".") : folder) + '/' + program))
                return;
        }
    }
    throw Poco::FileNotFoundException("Command not found: " + line, program);
}

// The fields of a line that is a command (no comment, not empty), checked
// before anything of the patch is changed: its word and the number of its
// fields, its paths' characters, the digits of "chmod", the program of
// "sh". Throws for a line that cannot be carried out whatever the files are.
std::vector<std::string> checkedLine(const std::string &line)
{
    const std::vector<std::string> fields = splitAt(line, "===");
    checkFields(line, fields);
    const std::string &command = fields[0];
    if (fields.size() == 3) {
        if (command == "chmod") {
            const char *digits = fields[2].c_str();
            char *end = nullptr;
            errno = 0;
            std::strtol(digits, &end, 10);
            if (fields[2].size() != 3 || end == digits || errno == ERANGE)
                throw Poco::InvalidArgumentException("Invalid command " + line);
            return fields;
        }
        if (command == "sh") {
            requireProgram(line, fields[1]);
            return fields;
        }
        if (command == "cp" || command == "mv" || command == "symlink")
            return fields;
    } else if (fields.size() == 2) {
        if (command == "rm" || command == "mkf" || command == "mkd")
            return fields;
    }
    throw Poco::InvalidArgumentException("Invalid command " + line);
}

bool isCommand(const std::string &line)
{
    return !line.empty() && line[0] != ';';
}

bool isShellLine(const std::string &line)
{
    return line.compare(0, 5, "sh===") == 0;
}

// Runs an "sh" line; throws when its program cannot be started or ends
// with another exit code than 0.
void runShellLine(const std::string &line)
{
    Routes::info(line);
    const std::vector<std::string> fields = checkedLine(line);
    Poco::Pipe outPipe;
    const Poco::ProcessHandle process = Poco::Process::launch(
            fields[1], splitAt(fields[2], "|||||"), nullptr, &outPipe, nullptr);
    Poco::PipeInputStream output(outPipe);
    std::string collected;
    char buffer[chunkSize];
    while (output.read(buffer, sizeof buffer) || output.gcount() > 0)
        collected.append(buffer, static_cast<std::size_t>(output.gcount()));
    const int exitCode = process.wait();
    Routes::info(collected + "\nExit code: " + std::to_string(exitCode) + "\n");
    if (exitCode != 0)
        throw Poco::RuntimeException("Command failed: " + line,
                                     "exit code " + std::to_string(exitCode));
}

} // namespace

void verifySignedData(const std::string &data, const std::string &signature,
                      const std::string &signatureName, const std::string &publicKeyFile)
{
    Poco::Crypto::RSAKey key(publicKeyFile);
    Poco::Crypto::RSADigestEngine engine(key, "SHA256");
    engine.update(data.data(), data.size());
    if (!engine.verify(Poco::DigestEngine::Digest(signature.begin(), signature.end())))
        throw Poco::DataException("Patch signature does not match", signatureName);
}

void verifyPatchSignature(const std::string &archive, const std::string &signatureFile,
                          const std::string &publicKeyFile)
{
    if (!Poco::File(signatureFile).exists())
        throw Poco::FileNotFoundException("Missing patch signature", signatureFile);
    verifySignedData(archive, readWholeFile(signatureFile), signatureFile, publicKeyFile);
}

std::string patchMadeFromComment(const std::string &version)
{
    return patchFromPrefix + version;
}

bool patchMadeFrom(const std::string &archive, std::string &version)
{
    // the last end record whose comment lies inside the archive; bytes may
    // follow it
    for (std::size_t at = archive.size() >= 22 ? archive.size() - 22 + 1 : 0; at-- > 0;) {
        if (littleEndian(archive, at, 4) != 0x06054b50
            || at + 22 + littleEndian(archive, at + 20, 2) > archive.size())
            continue;
        const std::string comment = archive.substr(at + 22, littleEndian(archive, at + 20, 2));
        const std::string prefix = patchFromPrefix;
        if (comment.compare(0, prefix.size(), prefix) != 0)
            return false;
        version = comment.substr(prefix.size());
        return true;
    }
    return false;
}

void writeFilesWhole(const std::vector<std::pair<std::string, std::string>> &files)
{
    std::vector<std::unique_ptr<NewFile>> written;
    for (const auto &[path, data] : files) {
        struct stat old;
        const unsigned mode = ::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)
                                      ? unsigned(old.st_mode & 07777)
                                      : 0644u;
        written.push_back(std::make_unique<NewFile>(NewFile::siblingTemplate(path), path));
        written.back()->write(data.data(), data.size());
        written.back()->finish(mode);
    }
    for (std::size_t i = 0; i < files.size(); ++i)
        written[i]->commit(files[i].first);
}

std::string renameRunningExecutable(const std::string &path)
{
    const std::string base = path + ".oldversion";
    std::string candidate = base;
    struct stat info;
    for (int n = 1; ::lstat(candidate.c_str(), &info) == 0; ++n)
        candidate = base + std::to_string(n);
    return candidate;
}

bool MyZipCounter::handleZipEntry(std::istream &zipStream, const Poco::Zip::ZipLocalFileHeader &hdr)
{
    ++m_count;
    if (hdr.searchCRCAndSizesAfterData()) {
        // the sizes follow the data: read through it
        Poco::Zip::ZipInputStream data(zipStream, hdr, false);
        char buffer[chunkSize];
        while (data.read(buffer, sizeof buffer) || data.gcount() > 0) {
        }
    } else {
        skipEntryData(zipStream, hdr);
    }
    return true;
}

MyZipDecompress::MyZipDecompress(const std::string &workFolder, const std::string &homeFolder)
    : m_work(workFolder)
    , m_home(homeFolder)
{}

bool MyZipDecompress::handleZipEntry(std::istream &zipStream,
                                     const Poco::Zip::ZipLocalFileHeader &hdr)
{
    Routes::step(1);
    const std::string &name = hdr.getFileName();
    try {
        if (!HomePaths::isValidEntryName(name))
            throw Poco::Zip::ZipException("Illegal entry name " + name
                                          + " containing parent directory reference");
        if (isFolderEntry(hdr))
            m_entries.push_back({name, true, std::string()});
        else if (name == actionScriptName)
            readActions(zipStream, hdr);
        else
            extractFile(zipStream, hdr);
    } catch (const Poco::Exception &e) {
        m_failed = true;
        Routes::error(Routes::displayText(e));
    } catch (...) {
        m_failed = true;
        Routes::error("Unknown Exception");
    }
    skipEntryData(zipStream, hdr);
    return true;
}

void MyZipDecompress::readActions(std::istream &zipStream, const Poco::Zip::ZipLocalFileHeader &hdr)
{
    Routes::log("Parsing commands file.");
    m_actionLines.clear();
    Poco::Zip::ZipInputStream data(zipStream, hdr, false);
    std::string line;
    while (std::getline(data, line))
        m_actionLines.push_back(trimmed(line));
    if (!data.crcValid())
        throw Poco::Zip::ZipException("CRC mismatch. Corrupt file: " + hdr.getFileName());
}

void MyZipDecompress::extractFile(std::istream &zipStream, const Poco::Zip::ZipLocalFileHeader &hdr)
{
    const std::string &name = hdr.getFileName();
    // the place it is meant for, as the failures name it; resolved when it is put there
    std::string target = m_home + name;
    std::replace(target.begin() + std::ptrdiff_t(m_home.size()), target.end(), '\\', '/');

    NewFile out(m_work + "new-XXXXXX", target);
    Poco::Zip::ZipInputStream data(zipStream, hdr, false);
    Poco::Checksum crc(Poco::Checksum::TYPE_CRC32);
    std::uint64_t written = 0;
    char buffer[chunkSize];
    while (data.read(buffer, sizeof buffer) || data.gcount() > 0) {
        const std::size_t got = static_cast<std::size_t>(data.gcount());
        crc.update(buffer, static_cast<unsigned>(got));
        out.write(buffer, got);
        written += got;
    }
    // an entry whose sizes follow its data has its CRC there too: the stream checks it
    if (data.bad() || !data.crcValid()
        || (!hdr.searchCRCAndSizesAfterData() && crc.checksum() != hdr.getCRC()))
        throw Poco::Zip::ZipException("CRC mismatch. Corrupt file: " + target);
    if (!hdr.searchCRCAndSizesAfterData() && hdr.getUncompressedSize() != written)
        throw Poco::Zip::ZipException("Filesizes do not match. Corrupt file: " + target);
    out.finish(0600);
    Poco::File(out.path()).setLastModified(hdr.lastModifiedAt().timestamp());
    out.keep();
    m_entries.push_back({name, false, out.path()});

    std::uint64_t size = hdr.getUncompressedSize();
    std::uint64_t compressed = hdr.getCompressedSize();
    if (hdr.searchCRCAndSizesAfterData()) {
        // the header holds no sizes: what was read, less the 16-byte data descriptor
        size = written;
        const std::streamoff consumed
                = static_cast<std::streamoff>(zipStream.tellg()) - hdr.getDataStartPos() - 16;
        compressed = consumed > 0 ? static_cast<std::uint64_t>(consumed) : 0;
    }
    Routes::info("Extracted file: " + name + " (size: " + sizeText(static_cast<std::uint32_t>(size))
                 + ", compressed: " + sizeText(static_cast<std::uint32_t>(compressed)) + ")");
}

void executeActionLine(const std::string &line, const std::string &homeFolder, PatchWork &work)
{
    if (!isCommand(line))
        return;
    if (isShellLine(line)) {
        runShellLine(line);
        return;
    }
    Routes::info(line);
    const std::vector<std::string> fields = checkedLine(line);
    const std::string &command = fields[0];
    if (command == "cp") {
        const std::string source = HomePaths::resolve(homeFolder, fields[1], true);
        const std::string destination = HomePaths::resolve(homeFolder, fields[2], false);
        // a folder copied into itself would be copied again at every level
        if (destination == source || destination.compare(0, source.size() + 1, source + '/') == 0)
            throw Poco::InvalidArgumentException("Destination lies inside the source", line);
        copyTree(source, destination, work);
    } else if (command == "mv") {
        moveEntry(line, HomePaths::resolve(homeFolder, fields[1], false),
                  HomePaths::resolve(homeFolder, fields[2], false), work);
    } else if (command == "chmod") {
        const std::string path = HomePaths::resolve(homeFolder, fields[1], true);
        const long n = std::strtol(fields[2].c_str(), nullptr, 10);
        struct stat info;
        if (::stat(path.c_str(), &info) != 0)
            throw Poco::FileNotFoundException(path);
        work.setMode(path,
                     modeOfDigits(info.st_mode, int(n / 100), int((n % 100) / 10), int(n % 10)));
    } else if (command == "symlink") {
        HomePaths::resolve(homeFolder, fields[1], false);
    } else if (command == "rm") {
        const std::string path = HomePaths::resolve(homeFolder, fields[1], false);
        struct stat info;
        if (::lstat(path.c_str(), &info) != 0)
            throw Poco::FileNotFoundException(path);
        // another file system mounted inside the installation: removed for good
        if (!work.moveAside(path))
            Poco::File(path).remove(true);
    } else if (command == "mkf") {
        const std::string path = HomePaths::resolve(homeFolder, fields[1], false);
        struct stat info;
        if (::lstat(path.c_str(), &info) == 0)
            return;
        requireFolderOf(path);
        NewFile made(work.folder() + "new-XXXXXX", path);
        made.finish(0644);
        made.keep();
        work.placeFile(made.path(), path);
    } else if (command == "mkd") {
        const std::string path = resolveEntry(homeFolder, fields[1], true, work);
        struct stat info;
        if (::lstat(path.c_str(), &info) != 0)
            work.makeFolder(path);
        if (::stat(path.c_str(), &info) != 0)
            throwErrno("Cannot create " + path);
        if (!S_ISDIR(info.st_mode))
            throw Poco::FileExistsException("Cannot create " + path, "a file stands there");
    }
}

bool recoverInterruptedPatches(const std::string &homeFolder)
{
    return PatchWork::recoverInterrupted(homeFolder);
}

bool applyPatchArchive(const std::string &patchFile, const std::string &homeFolder,
                       const std::string &ownExecutable, const std::string &publicKeyFile,
                       bool &selfUpdate, const std::string &installedRelease)
{
    selfUpdate = false;
    std::string archive;
    try {
        if (!Poco::File(patchFile).exists())
            throw Poco::FileNotFoundException(patchFile);
        // the bytes that are checked are the bytes that are applied
        archive = readWholeFile(patchFile);
        verifyPatchSignature(archive, patchFile + ".sig", publicKeyFile);
        // A patch holds the changes from one release to the next: applied
        // onto another release, it would leave a mix of both.
        std::string madeFrom;
        if (patchMadeFrom(archive, madeFrom)) {
            Version from;
            Version installed;
            if (installedRelease.empty()) {
                Routes::info("The patch was made from release " + madeFrom
                             + "; the installed release is not known (-v), so it is not "
                               "checked.");
            } else if (!installed.parse(installedRelease) || !from.parse(madeFrom)
                       || from.compare(installed) != 0) {
                Routes::error("The patch cannot be applied: it was made from release " + madeFrom
                              + ", and the installed release is " + installedRelease + ".");
                return false;
            }
        }
    } catch (const Poco::Exception &e) {
        Routes::error(Routes::displayText(e));
        return false;
    } catch (const std::exception &e) {
        Routes::error(e.what());
        return false;
    }
    return applyVerifiedPatch(archive, homeFolder, ownExecutable, selfUpdate);
}

bool applyVerifiedPatch(const std::string &archive, const std::string &homeFolder,
                        const std::string &ownExecutable, bool &selfUpdate)
{
    selfUpdate = false;
    try {
        Routes::phase("Extracting patch archive");
        Routes::info("Start extracting patch archive...");

        Routes::log("Count files in archive");
        std::istringstream in(archive, std::ios::in | std::ios::binary);
        MyZipCounter counter;
        {
            Poco::Zip::ZipArchive listing(in, counter);
        }
        const std::map<std::string, unsigned> unixModes = centralDirectoryModes(archive);
        Routes::log("Num entries: " + std::to_string(counter.count()));
        Routes::setTotal(counter.count());

        Poco::Path homePath(homeFolder);
        homePath.makeDirectory();
        homePath.makeAbsolute();
        const std::string home = homePath.toString();
        Poco::File homeDir(home);
        if (!homeDir.exists())
            homeDir.createDirectories();
        if (!homeDir.isDirectory())
            throw Poco::CreateFileException("Failed to create/open directory: " + home);

        // Every entry is extracted into the work folder first; the installation
        // changes only when all of them are good, and the changes are taken
        // back when one cannot be put in place.
        PatchWork work(home);
        in.clear();
        in.seekg(0);
        MyZipDecompress decompress(work.folder(), home);
        {
            Poco::Zip::ZipArchive extracted(in, decompress);
        }
        if (decompress.failed()) {
            Routes::info("The patch was not applied; the installation is unchanged.");
            return false;
        }
        const std::vector<std::string> &lines = decompress.actionLines();
        const std::vector<bool> early = leadingRemovals(lines);
        // Whole or not at all: every line that changes files is carried out
        // with its changes in the journal, and one that cannot be carried out
        // takes the whole patch back; the "sh" lines, which the journal
        // cannot take back, run when the patch is in place.
        bool replacedSelf = false;
        std::vector<std::string> shellLines;
        try {
            for (const std::string &line : lines) {
                if (isCommand(line))
                    checkedLine(line);
            }
            for (std::size_t i = 0; i < lines.size(); ++i) {
                if (early[i])
                    executeActionLine(lines[i], home, work);
            }
            for (const MyZipDecompress::Entry &entry : decompress.entries()) {
                if (placeEntry(entry, home, ownExecutable, unixModes, work))
                    replacedSelf = true;
            }
            Routes::info("End extracting patch archive.");

            Routes::phase("Executing commands");
            Routes::info("Start executing commands...");
            Routes::setTotal(static_cast<int>(std::count(early.begin(), early.end(), false)));
            for (std::size_t i = 0; i < lines.size(); ++i) {
                if (early[i])
                    continue;
                if (isShellLine(lines[i])) {
                    shellLines.push_back(lines[i]);
                    continue;
                }
                executeActionLine(lines[i], home, work);
                Routes::step(1);
            }
        } catch (const Poco::Exception &e) {
            Routes::error(Routes::displayText(e));
            reportTakenBack(work.takeBack());
            return false;
        }
        if (!work.finish()) {
            // what is in place is not surely on the disk: taken back
            reportTakenBack(work.takeBack());
            return false;
        }
        // An earlier patch's work folder that its take-back could not finish
        // names the release before this one: taken back now, it would mix
        // the two.
        PatchWork::dropLeftWork(home);
        for (const std::string &line : shellLines) {
            try {
                executeActionLine(line, home, work);
                Routes::step(1);
            } catch (const Poco::Exception &e) {
                Routes::error(Routes::displayText(e));
                Routes::info("The patch's files are in place, but a command of its script "
                             "failed: the update is not complete.");
                return false;
            }
        }
        Routes::info("End executing commands.");
        Routes::info("End pathing.");
        if (replacedSelf) {
            selfUpdate = true;
            Routes::info("Need restart updater.");
        }
        return true;
    } catch (const Poco::Exception &e) {
        Routes::error(Routes::displayText(e));
    } catch (const std::exception &e) {
        Routes::error(e.what());
    }
    return false;
}
