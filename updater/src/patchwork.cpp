#include "patchwork.h"

#include "homepaths.h"
#include "messageroutes.h"
#include "testhook.h"

#include <Poco/Exception.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char *const workFolderPrefix = ".skerrow-patch-";
const char *const damagedFolderPrefix = ".skerrow-damaged-";
const char *const workJournalName = "journal";
const char *const workJournalHeader = "skerrow journal 1\n";

[[noreturn]] void throwWorkError(const std::string &what, int error)
{
    throw Poco::FileException(what, std::strerror(error));
}

// A path as a message may show it: control characters (a zero byte among
// them) as "?".
std::string shownPath(const std::string &path)
{
    std::string shown = path;
    for (char &c : shown) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f)
            c = '?';
    }
    return shown;
}

// Renames without replacing what stands at to: 0, or the failure's errno
// (EEXIST when to is taken).
int renameWithoutReplacing(const std::string &from, const std::string &to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // a file system that cannot be asked so
    struct stat info;
    if (::lstat(to.c_str(), &info) == 0)
        return EEXIST;
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

void appendToJournal(int journal, const std::string &text, const std::string &folder)
{
    const char *data = text.data();
    std::size_t size = text.size();
    while (size > 0) {
        const ssize_t written = ::write(journal, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            throwWorkError("Cannot write the patch journal in " + folder, errno);
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    if (::fsync(journal) != 0)
        throwWorkError("Cannot write the patch journal in " + folder, errno);
}

void syncWorkFolder(const std::string &folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Removes what stands at name in the folder dirFd: a file or a link (never
// followed), or a folder with its content, each folder opened below the one
// before it, so that no link on the way is followed.
void removeBelow(int dirFd, const std::string &name, const std::string &shown)
{
    struct stat info;
    if (::fstatat(dirFd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT)
            return;
        throwWorkError("Cannot remove " + shown, errno);
    }
    if (S_ISDIR(info.st_mode)) {
        const int fd
                = ::openat(dirFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            throwWorkError("Cannot remove " + shown, errno);
        DIR *folder = ::fdopendir(fd);
        if (!folder) {
            const int error = errno;
            ::close(fd);
            throwWorkError("Cannot remove " + shown, error);
        }
        std::vector<std::string> names;
        while (const dirent *entry = ::readdir(folder)) {
            const std::string entryName = entry->d_name;
            if (entryName != "." && entryName != "..")
                names.push_back(entryName);
        }
        try {
            for (const std::string &entryName : names)
                removeBelow(::dirfd(folder), entryName, shown + '/' + entryName);
        } catch (...) {
            ::closedir(folder);
            throw;
        }
        ::closedir(folder);
        if (::unlinkat(dirFd, name.c_str(), AT_REMOVEDIR) != 0 && errno != ENOENT)
            throwWorkError("Cannot remove " + shown, errno);
    } else if (::unlinkat(dirFd, name.c_str(), 0) != 0 && errno != ENOENT) {
        throwWorkError("Cannot remove " + shown, errno);
    }
}

// Removes a file, a link or a folder with its content; path is absolute.
void removeWorkTree(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (slash == std::string::npos || name.empty() || name == "." || name == "..")
        throw Poco::PathSyntaxException("Cannot remove", shownPath(path));
    const std::string parent = slash == 0 ? std::string("/") : path.substr(0, slash);
    const int fd = ::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return;
        throwWorkError("Cannot remove " + path, errno);
    }
    try {
        removeBelow(fd, name, path);
    } catch (...) {
        ::close(fd);
        throw;
    }
    ::close(fd);
}

// Removes a work folder, its journal first: a folder that cannot lose its
// journal keeps what the patch moved aside as well.
void removeWorkFolder(const std::string &folder)
{
    try {
        const std::string journal = folder + '/' + workJournalName;
        if (::unlink(journal.c_str()) != 0 && errno != ENOENT)
            throwWorkError("Cannot remove " + journal, errno);
        removeWorkTree(folder);
    } catch (const Poco::Exception &e) {
        Routes::log(Routes::displayText(e));
    }
}

// "<length>:<bytes>" of one field of a journal record.
std::string workJournalField(const std::string &text)
{
    return std::to_string(text.size()) + ':' + text;
}

bool readWorkJournalField(const std::string &data, std::size_t &at, std::string &field)
{
    const std::size_t colon = data.find(':', at);
    if (colon == std::string::npos || colon == at || colon - at > 12)
        return false;
    std::size_t length = 0;
    for (std::size_t i = at; i < colon; ++i) {
        if (data[i] < '0' || data[i] > '9')
            return false;
        length = length * 10 + std::size_t(data[i] - '0');
    }
    if (length > data.size() - colon - 1)
        return false;
    field = data.substr(colon + 1, length);
    at = colon + 1 + length;
    return true;
}

bool readWorkJournalNumber(const std::string &data, std::size_t &at, std::uint64_t &number)
{
    const std::size_t first = at;
    number = 0;
    while (at < data.size() && data[at] >= '0' && data[at] <= '9' && at - first < 19)
        number = number * 10 + std::uint64_t(data[at++] - '0');
    return at > first;
}

enum class JournalState { Open, Closed, Damaged };

// One record at `at`; false when it cannot be read.
bool readWorkJournalRecord(const std::string &data, std::size_t &at, std::vector<PatchStep> &steps,
                           bool &closed)
{
    if (data.compare(at, 5, "done\n") == 0) {
        closed = true;
        return true;
    }
    const std::size_t blank = data.find(' ', at);
    if (blank == std::string::npos || blank - at > 6)
        return false;
    const std::string kind = data.substr(at, blank - at);
    at = blank + 1;
    if (kind == "undone") {
        std::uint64_t index = 0;
        if (!readWorkJournalNumber(data, at, index) || index >= steps.size() || at >= data.size()
            || data[at] != '\n')
            return false;
        steps[std::size_t(index)].undone = true;
        ++at;
        return true;
    }
    PatchStep step;
    if (!readWorkJournalField(data, at, step.path))
        return false;
    if (kind == "aside") {
        if (at >= data.size() || data[at] != ' ')
            return false;
        ++at;
        if (!readWorkJournalField(data, at, step.saved) || step.saved.empty())
            return false;
    } else if (kind == "made") {
        if (at < data.size() && data[at] == ' ') {
            ++at;
            if (!readWorkJournalNumber(data, at, step.identity))
                return false;
        }
    } else {
        return false;
    }
    if (at >= data.size() || data[at] != '\n')
        return false;
    ++at;
    steps.push_back(step);
    return true;
}

// The steps of a journal. The last record may have been cut short as it was
// written (the updater stopped): its step was not taken. Anything else that
// cannot be read makes the journal damaged.
JournalState readWorkJournal(const std::string &data, std::vector<PatchStep> &steps)
{
    steps.clear();
    const std::string header = workJournalHeader;
    if (data.size() < header.size())
        return header.compare(0, data.size(), data) == 0 ? JournalState::Open
                                                         : JournalState::Damaged;
    if (data.compare(0, header.size(), header) != 0)
        return JournalState::Damaged;
    std::size_t at = header.size();
    while (at < data.size()) {
        const std::size_t start = at;
        bool closed = false;
        if (!readWorkJournalRecord(data, at, steps, closed))
            return data.find('\n', start) == std::string::npos ? JournalState::Open
                                                               : JournalState::Damaged;
        if (closed)
            return JournalState::Closed;
    }
    return JournalState::Open;
}

// Lexically below the folder (with a trailing separator): "." and ".."
// parts taken as text.
bool lexicallyBelow(const std::string &path, const std::string &folder)
{
    std::vector<std::string> parts;
    std::size_t at = 0;
    while (at <= path.size()) {
        std::size_t slash = path.find('/', at);
        if (slash == std::string::npos)
            slash = path.size();
        const std::string part = path.substr(at, slash - at);
        if (part == "..") {
            if (!parts.empty())
                parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        at = slash + 1;
    }
    std::string normal;
    for (const std::string &part : parts)
        normal += '/' + part;
    return normal.size() > folder.size() && normal.compare(0, folder.size(), folder) == 0;
}

// The place in the installation that a step's path names: its folder
// resolved (".", "..", links), its own name kept as it is (it is never
// followed). Empty when its folder is not there (nothing can stand there).
// Throws Poco::PathSyntaxException for a path that is no place strictly
// below the installation: one with a control character (a zero byte among
// them), a relative one, one that ends in "/", "/." or "/..", one whose
// folder lies elsewhere.
std::string placeInInstallation(const std::string &path, const std::string &home,
                                const std::string &canonicalHome)
{
    const std::string shown = shownPath(path);
    if (path.empty() || path[0] != '/' || HomePaths::hasControlCharacter(path))
        throw Poco::PathSyntaxException("Not a path of the installation", shown);
    const std::size_t slash = path.rfind('/');
    const std::string name = path.substr(slash + 1);
    if (name.empty() || name == "." || name == "..")
        throw Poco::PathSyntaxException("Not a path of the installation", shown);
    const std::string parent = slash == 0 ? std::string("/") : path.substr(0, slash);
    char buffer[PATH_MAX];
    if (!::realpath(parent.c_str(), buffer)) {
        if ((errno == ENOENT || errno == ENOTDIR)
            && (lexicallyBelow(path, home) || lexicallyBelow(path, canonicalHome)))
            return std::string();
        throw Poco::PathSyntaxException("Not a path of the installation", shown);
    }
    std::string folder = buffer;
    if (folder.back() != '/')
        folder += '/';
    if (folder.compare(0, canonicalHome.size(), canonicalHome) != 0)
        throw Poco::PathSyntaxException("Not a path of the installation", shown);
    return folder + name;
}

// Undoes one step; nothing to undo is no failure. Throws on failure.
void undoWorkStep(const PatchStep &step, const std::string &place, const std::string &savedPlace)
{
    struct stat info;
    if (step.saved.empty()) {
        if (place.empty())
            return;
        if (::lstat(place.c_str(), &info) != 0) {
            if (errno == ENOENT)
                return;
            throwWorkError("Cannot remove " + place, errno);
        }
        // what stands there now came back from an earlier undo, or was put
        // there by someone else: it stays
        if (step.identity != 0 && std::uint64_t(info.st_ino) != step.identity) {
            Routes::log("Left as it is, not made by the patch: " + place);
            return;
        }
        removeWorkTree(place);
        return;
    }
    if (savedPlace.empty() || ::lstat(savedPlace.c_str(), &info) != 0) {
        if (savedPlace.empty() || errno == ENOENT)
            return; // never moved aside, or back already
        throwWorkError("Cannot restore " + place, errno);
    }
    if (place.empty())
        throw Poco::FileNotFoundException("Cannot restore " + step.path, "its folder is gone");
    const int error = renameWithoutReplacing(savedPlace, place);
    if (error == EEXIST) {
        // a second link of the same file (kept aside that way): the place
        // holds it already
        struct stat there;
        if (::lstat(place.c_str(), &there) == 0 && there.st_ino == info.st_ino
            && there.st_dev == info.st_dev) {
            if (::unlink(savedPlace.c_str()) != 0)
                throwWorkError("Cannot restore " + place, errno);
            return;
        }
        throw Poco::FileExistsException("Cannot restore " + place,
                                        "another file stands there; the original is kept as "
                                                + savedPlace);
    }
    if (error != 0)
        throwWorkError("Cannot restore " + place, error);
}

// Step i made the file at place (resolved) after an earlier step moved the
// file there aside: when both are there, the old file is renamed over the
// patch's own, and the index of that earlier step is returned; otherwise i.
std::size_t restoreReplacedFile(const std::vector<PatchStep> &steps, std::size_t i,
                                const std::string &place, const std::string &home,
                                const std::string &canonicalHome)
{
    const PatchStep &made = steps[i];
    std::size_t aside = i;
    while (aside-- > 0) {
        if (!steps[aside].undone && steps[aside].path == made.path)
            break;
    }
    if (aside >= i || steps[aside].saved.empty() || made.identity == 0)
        return i;
    std::string savedPlace;
    try {
        savedPlace = placeInInstallation(steps[aside].saved, home, canonicalHome);
    } catch (const Poco::PathSyntaxException &) {
        return i;
    }
    struct stat saved;
    struct stat current;
    if (savedPlace.empty() || ::lstat(savedPlace.c_str(), &saved) != 0 || S_ISDIR(saved.st_mode)
        || ::lstat(place.c_str(), &current) != 0 || S_ISDIR(current.st_mode)
        || std::uint64_t(current.st_ino) != made.identity)
        return i;
    if (::rename(savedPlace.c_str(), place.c_str()) != 0)
        throwWorkError("Cannot restore " + place, errno);
    return aside;
}

struct TakeBackOutcome
{
    bool failed = false; // an undo failed; the next start tries again
    int refused = 0;     // steps that name no place in the installation
};

// Undoes the steps not yet undone, the last first; each one undone is
// recorded in the journal. A step that fails is reported and the others are
// still undone.
TakeBackOutcome undoWorkSteps(std::vector<PatchStep> &steps, int journal, const std::string &folder,
                              const std::string &home, const std::string &canonicalHome)
{
    TakeBackOutcome outcome;
    for (std::size_t i = steps.size(); i-- > 0;) {
        PatchStep &step = steps[i];
        if (step.undone)
            continue;
        std::string place;
        std::string savedPlace;
        try {
            place = placeInInstallation(step.path, home, canonicalHome);
            if (!step.saved.empty())
                savedPlace = placeInInstallation(step.saved, home, canonicalHome);
        } catch (const Poco::PathSyntaxException &e) {
            ++outcome.refused;
            Routes::log("Not taken back: " + Routes::displayText(e));
            continue;
        }
        // A file that the patch replaced goes back over the patch's own in
        // one rename, so that it is never missing (the updater itself among
        // them: the next start needs it).
        std::size_t replaced = i;
        try {
            if (step.saved.empty() && !place.empty())
                replaced = restoreReplacedFile(steps, i, place, home, canonicalHome);
            if (replaced == i)
                undoWorkStep(step, place, savedPlace);
        } catch (const Poco::Exception &e) {
            outcome.failed = true;
            Routes::error(Routes::displayText(e));
            continue;
        }
        TestHook::point();
        std::string records = "undone " + std::to_string(i) + '\n';
        step.undone = true;
        if (replaced != i) {
            steps[replaced].undone = true;
            records += "undone " + std::to_string(replaced) + '\n';
        }
        try {
            appendToJournal(journal, records, folder);
        } catch (const Poco::Exception &e) {
            Routes::log(Routes::displayText(e));
        }
        TestHook::point();
    }
    return outcome;
}

// Writes what the take-back or the patch put in place to the disk, then the
// closing record.
void closeWorkJournal(int journal, const std::string &folder)
{
    try {
        if (::syncfs(journal) != 0)
            throwWorkError("Cannot write the patch journal in " + folder, errno);
        appendToJournal(journal, "done\n", folder);
    } catch (const Poco::Exception &e) {
        Routes::log(Routes::displayText(e));
    }
}

void reportKeptWorkFolder(const std::string &folder)
{
    Routes::error("The patch could not be taken back completely; what it replaced is kept in "
                  + folder + ", and the next start of the updater tries again.");
}

// Moves a work folder whose journal cannot be read out of the way, so that
// it is said once and never read again; nothing in it is removed.
void setAsideWorkFolder(const std::string &home, const std::string &name, const std::string &why)
{
    const std::string folder = home + name;
    const std::string base
            = home + damagedFolderPrefix + name.substr(std::strlen(workFolderPrefix));
    std::string target = base;
    int error = 0;
    for (int n = 1; n < 100; ++n) {
        error = renameWithoutReplacing(folder, target);
        if (error != EEXIST)
            break;
        target = base + '-' + std::to_string(n);
    }
    if (error != 0) {
        Routes::error("The journal of an interrupted patch in " + folder + " cannot be read (" + why
                      + "), and its folder cannot be set aside: " + std::strerror(error));
        return;
    }
    Routes::error("The journal of an interrupted patch cannot be read (" + why
                  + "); its folder is set aside as " + target + ".");
}

class WorkJournalHold
{
public:
    explicit WorkJournalHold(int fd)
        : m_fd(fd)
    {}
    ~WorkJournalHold()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    WorkJournalHold(const WorkJournalHold &) = delete;
    WorkJournalHold &operator=(const WorkJournalHold &) = delete;

private:
    int m_fd;
};

std::string readWorkJournalData(int fd, const std::string &journal)
{
    std::string data;
    char buffer[65536];
    off_t offset = 0;
    for (;;) {
        const ssize_t got = ::pread(fd, buffer, sizeof buffer, offset);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throwWorkError("Cannot read " + journal, errno);
        if (got == 0)
            return data;
        data.append(buffer, std::size_t(got));
        offset += got;
    }
}

// One work folder found at a start (home with a trailing separator).
void recoverWorkFolder(const std::string &home, const std::string &canonicalHome,
                       const std::string &name)
{
    const std::string folder = home + name;
    struct stat info;
    if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return;
    const std::string journal = folder + '/' + workJournalName;
    const int fd = ::open(journal.c_str(), O_RDWR | O_APPEND | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) {
            // nothing of its patch was done
            removeWorkFolder(folder);
            return;
        }
        if (errno == ELOOP) {
            setAsideWorkFolder(home, name, "the journal is a link");
            return;
        }
        throwWorkError("Cannot read " + journal, errno);
    }
    WorkJournalHold hold(fd);
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        setAsideWorkFolder(home, name, "the journal is no file");
        return;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK)
            throwWorkError("Cannot lock " + journal, errno);
        Routes::log("Another updater is applying the patch in " + folder + "; left to it.");
        return;
    }
    // still the folder's journal, not one that its updater finished and
    // removed meanwhile
    struct stat now;
    if (::lstat(journal.c_str(), &now) != 0 || now.st_ino != info.st_ino
        || now.st_dev != info.st_dev)
        return;
    std::vector<PatchStep> steps;
    const JournalState state = readWorkJournal(readWorkJournalData(fd, journal), steps);
    if (state == JournalState::Damaged) {
        setAsideWorkFolder(home, name, "a record is damaged");
        return;
    }
    if (state == JournalState::Open) {
        bool left = false;
        for (const PatchStep &step : steps)
            left = left || !step.undone;
        if (left)
            Routes::info("Taking back the patch that was interrupted (" + folder + ").");
        const TakeBackOutcome outcome = undoWorkSteps(steps, fd, folder, home, canonicalHome);
        if (outcome.refused > 0) {
            setAsideWorkFolder(home, name,
                               std::to_string(outcome.refused)
                                       + " of its steps name no place in the installation");
            return;
        }
        if (outcome.failed) {
            reportKeptWorkFolder(folder);
            return;
        }
        closeWorkJournal(fd, folder);
    }
    removeWorkFolder(folder);
}

} // namespace

PatchWork::PatchWork(const std::string &home)
{
    m_home = HomePaths::canonicalFolder(home);
    m_folder = home + workFolderPrefix + "XXXXXX";
    if (!::mkdtemp(&m_folder[0])) {
        const int error = errno;
        m_folder.clear();
        throw Poco::CreateFileException("Failed to create/open directory: " + home,
                                        std::strerror(error));
    }
    const std::string folder = m_folder;
    m_folder += '/';
    try {
        const std::string journal = m_folder + workJournalName;
        m_journal = ::open(journal.c_str(), O_RDWR | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0600);
        if (m_journal < 0)
            throwWorkError("Cannot write the patch journal in " + folder, errno);
        if (::flock(m_journal, LOCK_EX) != 0)
            throwWorkError("Cannot lock the patch journal in " + folder, errno);
        // Another updater's start may have found the folder before the lock,
        // without a journal worth keeping, and removed it.
        struct stat held;
        struct stat there;
        if (::fstat(m_journal, &held) != 0 || ::lstat(journal.c_str(), &there) != 0
            || held.st_ino != there.st_ino || held.st_dev != there.st_dev)
            throw Poco::FileException("The patch's work folder was removed by another updater",
                                      folder);
        append(workJournalHeader);
        syncWorkFolder(folder);
        syncWorkFolder(home);
    } catch (...) {
        closeJournal();
        removeFolder();
        throw;
    }
}

PatchWork::~PatchWork()
{
    if (!m_steps.empty())
        takeBack();
    closeJournal();
    removeFolder();
}

bool PatchWork::moveAside(const std::string &path)
{
    const std::string saved = m_folder + "old-" + std::to_string(m_steps.size());
    record({path, saved});
    if (::rename(path.c_str(), saved.c_str()) != 0) {
        if (errno == EXDEV)
            return false;
        throwWorkError("Cannot move aside " + path, errno);
    }
    TestHook::point();
    return true;
}

void PatchWork::keepAside(const std::string &path, const std::string &saved)
{
    record({path, saved});
    if (::link(path.c_str(), saved.c_str()) != 0 && ::rename(path.c_str(), saved.c_str()) != 0)
        throwWorkError("Cannot rename " + path, errno);
    TestHook::point();
}

void PatchWork::placeFile(const std::string &staged, const std::string &target)
{
    struct stat info;
    if (::lstat(staged.c_str(), &info) != 0)
        throwWorkError("Cannot replace " + target, errno);
    record({target, std::string(), std::uint64_t(info.st_ino)});
    if (::rename(staged.c_str(), target.c_str()) != 0)
        throwWorkError("Cannot replace " + target, errno);
    TestHook::point();
}

void PatchWork::makeFolder(const std::string &path)
{
    // made in the work folder first, so that the journal can name it
    const std::string staged = m_folder + "dir-" + std::to_string(m_madeFolders++);
    struct stat info;
    if (::mkdir(staged.c_str(), 0755) != 0 || ::lstat(staged.c_str(), &info) != 0)
        throwWorkError("Failed to create/open directory: " + path, errno);
    record({path, std::string(), std::uint64_t(info.st_ino)});
    const int error = renameWithoutReplacing(staged, path);
    if (error != 0)
        throwWorkError("Failed to create/open directory: " + path, error);
    TestHook::point();
}

void PatchWork::takeBack()
{
    const std::string home = m_home;
    const TakeBackOutcome outcome = undoWorkSteps(m_steps, m_journal, m_folder, home, m_home);
    m_steps.clear();
    if (outcome.failed || outcome.refused > 0) {
        reportKeptWorkFolder(m_folder.substr(0, m_folder.size() - 1));
        closeJournal();
        m_folder.clear();
        return;
    }
    close();
}

void PatchWork::finish()
{
    m_steps.clear();
    close();
}

void PatchWork::record(const PatchStep &step)
{
    append(step.saved.empty()
                   ? "made " + workJournalField(step.path)
                             + (step.identity ? ' ' + std::to_string(step.identity) : std::string())
                             + '\n'
                   : "aside " + workJournalField(step.path) + ' ' + workJournalField(step.saved)
                             + '\n');
    m_steps.push_back(step);
    TestHook::point();
}

void PatchWork::append(const std::string &text)
{
    appendToJournal(m_journal, text, m_folder);
}

void PatchWork::close()
{
    if (m_journal >= 0)
        closeWorkJournal(m_journal, m_folder);
    // removed while the journal is still held
    removeFolder();
    closeJournal();
}

void PatchWork::closeJournal()
{
    if (m_journal >= 0)
        ::close(m_journal);
    m_journal = -1;
}

void PatchWork::removeFolder()
{
    if (m_folder.empty())
        return;
    removeWorkFolder(m_folder.substr(0, m_folder.size() - 1));
    m_folder.clear();
}

void PatchWork::recoverInterrupted(const std::string &homeFolder)
{
    std::string home = homeFolder;
    if (home.empty())
        return;
    if (home.back() != '/')
        home += '/';
    std::vector<std::string> names;
    DIR *listing = ::opendir(home.c_str());
    if (!listing) {
        Routes::log("Cannot open " + home + ": " + std::strerror(errno));
        return;
    }
    while (const dirent *entry = ::readdir(listing)) {
        const std::string name = entry->d_name;
        if (name.compare(0, std::strlen(workFolderPrefix), workFolderPrefix) == 0)
            names.push_back(name);
    }
    ::closedir(listing);
    if (names.empty())
        return;
    std::string canonicalHome = home;
    try {
        canonicalHome = HomePaths::canonicalFolder(home);
    } catch (const Poco::Exception &) {
    }
    for (const std::string &name : names) {
        try {
            recoverWorkFolder(home, canonicalHome, name);
        } catch (const Poco::Exception &e) {
            Routes::error(Routes::displayText(e));
        }
    }
}
