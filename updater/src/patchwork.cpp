#include "patchwork.h"

#include "homepaths.h"
#include "messageroutes.h"
#include "testhook.h"

#include <Poco/Exception.h>

#include <algorithm>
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
#include <unordered_map>
#include <utility>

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
// (EEXIST when to is taken). Both names are relative to their folders.
int renameWithoutReplacingAt(int fromFolder, const std::string &from, int toFolder,
                             const std::string &to)
{
    if (::renameat2(fromFolder, from.c_str(), toFolder, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // a file system that cannot be asked so
    struct stat info;
    if (::fstatat(toFolder, to.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0)
        return EEXIST;
    return ::renameat(fromFolder, from.c_str(), toFolder, to.c_str()) == 0 ? 0 : errno;
}

int renameWithoutReplacing(const std::string &from, const std::string &to)
{
    return renameWithoutReplacingAt(AT_FDCWD, from, AT_FDCWD, to);
}

// Appends a record. A record that cannot be written whole (a full disk, a
// size limit) is cut off again, so that the journal always ends with a whole
// record and what is appended after it can still be read. With flush, the
// record is on the disk before it returns.
void appendToJournal(int journal, const std::string &text, const std::string &folder,
                     bool flush = true)
{
    struct stat info;
    const off_t whole = ::fstat(journal, &info) == 0 ? info.st_size : off_t(-1);
    const char *data = text.data();
    std::size_t size = text.size();
    int error = 0;
    while (size > 0) {
        const ssize_t written = ::write(journal, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            error = errno;
            break;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    if (error == 0 && flush && ::fsync(journal) != 0)
        error = errno;
    if (error != 0) {
        if (whole >= 0 && ::ftruncate(journal, whole) == 0)
            ::fsync(journal);
        throwWorkError("Cannot write the patch journal in " + folder, error);
    }
}

void syncWorkFolder(const std::string &folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// A descriptor that is closed when it goes.
class Descriptor
{
public:
    explicit Descriptor(int fd = -1)
        : m_fd(fd)
    {}
    ~Descriptor() { reset(); }
    Descriptor(Descriptor &&other) noexcept
        : m_fd(other.m_fd)
    {
        other.m_fd = -1;
    }
    Descriptor &operator=(Descriptor &&other) noexcept
    {
        if (this != &other) {
            reset(other.m_fd);
            other.m_fd = -1;
        }
        return *this;
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

    int get() const { return m_fd; }
    void reset(int fd = -1)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }

private:
    int m_fd;
};

int openFolderAt(int folder, const char *name, bool follow = false)
{
    return ::openat(folder, name, O_RDONLY | O_DIRECTORY | O_CLOEXEC | (follow ? 0 : O_NOFOLLOW));
}

bool sameEntry(const struct stat &a, const struct stat &b)
{
    return a.st_ino == b.st_ino && a.st_dev == b.st_dev;
}

// Errors that say that nothing can stand at a name: it is not there, a part
// of its way is a file, or a part is longer than a name can be.
bool nothingCanStandThere(int error)
{
    return error == ENOENT || error == ENOTDIR || error == ENAMETOOLONG;
}

// The names in the folder, "." and ".." left out.
std::vector<std::string> folderNames(int folder, const std::string &shown)
{
    const int fd = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        throwWorkError("Cannot remove " + shown, errno);
    DIR *listing = ::fdopendir(fd);
    if (!listing) {
        const int error = errno;
        ::close(fd);
        throwWorkError("Cannot remove " + shown, error);
    }
    std::vector<std::string> names;
    while (const dirent *entry = ::readdir(listing)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    ::closedir(listing);
    return names;
}

// Removes what stands at name in the folder: a file or a link (never
// followed), or a folder with its content. The walk keeps one folder open at
// a time and no recursion on the stack, so that no depth is too deep; it goes
// down by name without following links and up by "..", which must be the
// folder it came from.
void removeTreeAt(int folder, const std::string &name, const std::string &shown)
{
    struct stat top;
    if (::fstatat(folder, name.c_str(), &top, AT_SYMLINK_NOFOLLOW) != 0) {
        if (nothingCanStandThere(errno))
            return;
        throwWorkError("Cannot remove " + shown, errno);
    }
    if (!S_ISDIR(top.st_mode)) {
        if (::unlinkat(folder, name.c_str(), 0) != 0 && errno != ENOENT)
            throwWorkError("Cannot remove " + shown, errno);
        return;
    }
    if (::unlinkat(folder, name.c_str(), AT_REMOVEDIR) == 0 || errno == ENOENT)
        return;
    if (errno != ENOTEMPTY && errno != EEXIST)
        throwWorkError("Cannot remove " + shown, errno);

    // the folders from the top down to the current one, and their names
    std::vector<struct stat> way;
    std::vector<std::string> names;
    Descriptor current(openFolderAt(folder, name.c_str()));
    struct stat info;
    if (current.get() < 0 || ::fstat(current.get(), &info) != 0 || !sameEntry(info, top))
        throwWorkError("Cannot remove " + shown, current.get() < 0 ? errno : ESTALE);
    way.push_back(info);
    names.push_back(name);
    for (;;) {
        // empties the current folder of all but its folders that hold something
        std::string down;
        bool left = true;
        while (left && down.empty()) {
            left = false;
            for (const std::string &entry : folderNames(current.get(), shown)) {
                struct stat entryInfo;
                if (::fstatat(current.get(), entry.c_str(), &entryInfo, AT_SYMLINK_NOFOLLOW) != 0) {
                    if (errno == ENOENT)
                        continue;
                    throwWorkError("Cannot remove " + shown, errno);
                }
                if (!S_ISDIR(entryInfo.st_mode)) {
                    if (::unlinkat(current.get(), entry.c_str(), 0) != 0 && errno != ENOENT)
                        throwWorkError("Cannot remove " + shown, errno);
                    left = true;
                    continue;
                }
                if (::unlinkat(current.get(), entry.c_str(), AT_REMOVEDIR) == 0
                    || errno == ENOENT) {
                    left = true;
                    continue;
                }
                if (errno != ENOTEMPTY && errno != EEXIST)
                    throwWorkError("Cannot remove " + shown, errno);
                down = entry;
                break;
            }
        }
        if (!down.empty()) {
            Descriptor child(openFolderAt(current.get(), down.c_str()));
            if (child.get() < 0 || ::fstat(child.get(), &info) != 0)
                throwWorkError("Cannot remove " + shown, errno);
            current = std::move(child);
            way.push_back(info);
            names.push_back(down);
            continue;
        }
        // the current folder is empty: up, and it goes
        if (way.size() == 1) {
            current.reset();
            if (::unlinkat(folder, name.c_str(), AT_REMOVEDIR) != 0 && errno != ENOENT)
                throwWorkError("Cannot remove " + shown, errno);
            return;
        }
        Descriptor up(openFolderAt(current.get(), "..", true));
        if (up.get() < 0 || ::fstat(up.get(), &info) != 0 || !sameEntry(info, way[way.size() - 2]))
            throwWorkError("Cannot remove " + shown, up.get() < 0 ? errno : ESTALE);
        current = std::move(up);
        if (::unlinkat(current.get(), names.back().c_str(), AT_REMOVEDIR) != 0 && errno != ENOENT
            && errno != ENOTEMPTY && errno != EEXIST)
            throwWorkError("Cannot remove " + shown, errno);
        way.pop_back();
        names.pop_back();
    }
}

// Removes a work folder (name in the installation's folder home), its
// journal first: a folder that cannot lose its journal keeps what the patch
// moved aside as well.
bool removeWorkFolderAt(int home, const std::string &name, const std::string &shown)
{
    try {
        Descriptor folder(openFolderAt(home, name.c_str()));
        if (folder.get() < 0) {
            if (nothingCanStandThere(errno))
                return true;
            throwWorkError("Cannot remove " + shown, errno);
        }
        if (::unlinkat(folder.get(), workJournalName, 0) != 0 && errno != ENOENT && errno != EISDIR)
            throwWorkError("Cannot remove " + shown + '/' + workJournalName, errno);
        folder.reset();
        removeTreeAt(home, name, shown);
        return true;
    } catch (const Poco::Exception &e) {
        Routes::log(Routes::displayText(e));
        return false;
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
    if (kind == "mode") {
        std::uint64_t mode = 0;
        if (at >= data.size() || data[at] != ' ')
            return false;
        ++at;
        if (!readWorkJournalNumber(data, at, mode) || mode > 07777 || at >= data.size()
            || data[at] != ' ')
            return false;
        ++at;
        if (!readWorkJournalNumber(data, at, step.identity))
            return false;
        step.oldMode = int(mode);
    } else if (kind == "aside") {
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

// The installation as a take-back sees it: its folder, open, and the two
// names a journal may give it (as the updater was told it, and canonical),
// each with a trailing separator.
struct Installation
{
    int folder = -1;
    std::string home;
    std::string canonicalHome;
};

// The place in the installation that a step's path names: the folder its
// name stands in, open, reached part by part from the installation's folder
// without following a link, and the name itself (never followed). Every
// later use of the place is relative to that folder, so that a folder
// swapped for a link meanwhile leads nowhere else.
struct Place
{
    Descriptor folder; // -1: the folder is not there (nothing can stand there)
    std::string name;
    std::string shown;

    bool there() const { return folder.get() >= 0; }
};

// A step whose place is reached through a link now (a folder on its way, or
// the place itself where the patch made no link, swapped for one): it is not
// taken back this time, and the journal stays for the next start, when the
// link may be gone.
struct LinkOnTheWay
{
    std::string shown;
};

// The parts of a path below the installation as it is written, the last
// the name. Throws Poco::PathSyntaxException for a path that is no place
// strictly below the installation: one with a control character (a zero
// byte among them), one that does not begin with the installation's folder,
// one with an empty, "." or ".." part.
std::vector<std::string> partsInInstallation(const std::string &path,
                                             const Installation &installation)
{
    const std::string shown = shownPath(path);
    if (path.empty() || path[0] != '/' || HomePaths::hasControlCharacter(path))
        throw Poco::PathSyntaxException("Not a path of the installation", shown);
    std::string rest;
    if (path.compare(0, installation.home.size(), installation.home) == 0)
        rest = path.substr(installation.home.size());
    else if (path.compare(0, installation.canonicalHome.size(), installation.canonicalHome) == 0)
        rest = path.substr(installation.canonicalHome.size());
    else
        throw Poco::PathSyntaxException("Not a path of the installation", shown);
    std::vector<std::string> parts;
    std::size_t at = 0;
    for (;;) {
        const std::size_t slash = rest.find('/', at);
        const std::string part = rest.substr(at, slash == std::string::npos ? slash : slash - at);
        if (part.empty() || part == "." || part == "..")
            throw Poco::PathSyntaxException("Not a path of the installation", shown);
        parts.push_back(part);
        if (slash == std::string::npos)
            break;
        at = slash + 1;
    }
    return parts;
}

// The place of a path of the installation (partsInInstallation), reached
// part by part; throws LinkOnTheWay where a part of its way is a link now.
Place placeInInstallation(const std::string &path, const Installation &installation)
{
    std::vector<std::string> parts = partsInInstallation(path, installation);
    Place place;
    place.shown = shownPath(path);
    place.name = parts.back();
    parts.pop_back();
    Descriptor current(::fcntl(installation.folder, F_DUPFD_CLOEXEC, 0));
    if (current.get() < 0)
        throwWorkError("Cannot open the installation's folder", errno);
    for (const std::string &part : parts) {
        const int next = openFolderAt(current.get(), part.c_str());
        if (next >= 0) {
            current.reset(next);
            continue;
        }
        const int error = errno;
        struct stat info;
        if (error == ELOOP
            || (::fstatat(current.get(), part.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0
                && S_ISLNK(info.st_mode)))
            throw LinkOnTheWay{place.shown};
        if (!nothingCanStandThere(error))
            throwWorkError("Cannot open the folder of " + place.shown, error);
        return place;
    }
    place.folder = std::move(current);
    return place;
}

// What stands at the place; false when nothing can stand there.
bool statPlace(const Place &place, struct stat &info)
{
    if (!place.there())
        return false;
    if (::fstatat(place.folder.get(), place.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0)
        return true;
    if (nothingCanStandThere(errno))
        return false;
    throwWorkError("Cannot read " + place.shown, errno);
}

enum class Undone { Done, Lost };

// Undoes one step; nothing to undo is no failure. Lost: an original that is
// neither at its place nor kept aside. madeLater: the numbers of what the
// later steps of the same path made there. Throws on failure.
Undone undoWorkStep(const PatchStep &step, const Place &place, const Place &savedPlace,
                    const std::vector<std::uint64_t> &madeLater)
{
    struct stat info;
    if (step.changesMode()) {
        if (!statPlace(place, info))
            return Undone::Done;
        if (S_ISLNK(info.st_mode))
            throw LinkOnTheWay{place.shown};
        if (std::uint64_t(info.st_ino) != step.identity) {
            Routes::log("Left as it is, not the file whose mode the patch changed: " + place.shown);
            return Undone::Done;
        }
        if (::fchmodat(place.folder.get(), place.name.c_str(), mode_t(step.oldMode), 0) != 0)
            throwWorkError("Cannot restore the mode of " + place.shown, errno);
        return Undone::Done;
    }
    if (step.saved.empty()) {
        if (!statPlace(place, info))
            return Undone::Done;
        // what stands there now came back from an earlier undo, or was put
        // there by someone else: it stays; a link where the patch made a
        // file or a folder may stand there for a moment only
        if (step.identity != 0 && std::uint64_t(info.st_ino) != step.identity) {
            if (S_ISLNK(info.st_mode))
                throw LinkOnTheWay{place.shown};
            Routes::log("Left as it is, not made by the patch: " + place.shown);
            return Undone::Done;
        }
        removeTreeAt(place.folder.get(), place.name, place.shown);
        return Undone::Done;
    }
    struct stat there;
    const bool placeTaken = statPlace(place, there);
    if (!statPlace(savedPlace, info)) {
        // never moved aside (also where its folder is not there: nothing
        // stood at the place), or back already; or gone
        if (placeTaken || !place.there())
            return Undone::Done;
        Routes::error("Cannot restore " + place.shown + ": the original is gone");
        return Undone::Lost;
    }
    if (!place.there())
        throw Poco::FileNotFoundException("Cannot restore " + place.shown, "its folder is gone");
    const int error = renameWithoutReplacingAt(savedPlace.folder.get(), savedPlace.name,
                                               place.folder.get(), place.name);
    if (error == EEXIST) {
        // a second link of the same file (kept aside that way): the place
        // holds it already
        const bool taken = statPlace(place, there);
        if (taken && sameEntry(there, info)) {
            if (::unlinkat(savedPlace.folder.get(), savedPlace.name.c_str(), 0) != 0)
                throwWorkError("Cannot restore " + place.shown, errno);
            return Undone::Done;
        }
        // What a later step of the patch made there, left by its undo (its
        // folder was away for a moment then, so nothing stood at its
        // place): the original goes back over it.
        const bool patchOwn
                = taken && !S_ISLNK(there.st_mode)
                  && std::find(madeLater.begin(), madeLater.end(), std::uint64_t(there.st_ino))
                             != madeLater.end();
        if (patchOwn && !S_ISDIR(there.st_mode) && !S_ISDIR(info.st_mode)) {
            if (::renameat(savedPlace.folder.get(), savedPlace.name.c_str(), place.folder.get(),
                           place.name.c_str())
                != 0)
                throwWorkError("Cannot restore " + place.shown, errno);
            Routes::log("Restored over the patch's own file: " + place.shown);
            return Undone::Done;
        }
        // a file for a folder, or a folder for a file, or an empty folder:
        // the patch's own goes first
        if (patchOwn
            && ::unlinkat(place.folder.get(), place.name.c_str(),
                          S_ISDIR(there.st_mode) ? AT_REMOVEDIR : 0)
                       == 0) {
            const int again = renameWithoutReplacingAt(savedPlace.folder.get(), savedPlace.name,
                                                       place.folder.get(), place.name);
            if (again != 0)
                throwWorkError("Cannot restore " + place.shown, again);
            Routes::log("Restored in place of the patch's own: " + place.shown);
            return Undone::Done;
        }
        throw Poco::FileExistsException("Cannot restore " + place.shown,
                                        "another file stands there; the original is kept as "
                                                + savedPlace.shown);
    }
    if (error != 0)
        throwWorkError("Cannot restore " + place.shown, error);
    return Undone::Done;
}

// Step i made the file at place after the earlier step aside moved the file
// there aside: when both are there, the old file is renamed over the patch's
// own, and true is returned.
bool restoreReplacedFile(const std::vector<PatchStep> &steps, std::size_t i, std::size_t aside,
                         const Place &place, const Installation &installation)
{
    const PatchStep &made = steps[i];
    if (steps[aside].saved.empty() || made.identity == 0 || !place.there())
        return false;
    // checked before the take-back began (partsInInstallation); a link on
    // its way now is the caller's (LinkOnTheWay)
    const Place savedPlace = placeInInstallation(steps[aside].saved, installation);
    struct stat saved;
    struct stat current;
    if (!statPlace(savedPlace, saved) || S_ISDIR(saved.st_mode) || !statPlace(place, current)
        || S_ISDIR(current.st_mode) || std::uint64_t(current.st_ino) != made.identity)
        return false;
    if (::renameat(savedPlace.folder.get(), savedPlace.name.c_str(), place.folder.get(),
                   place.name.c_str())
        != 0)
        throwWorkError("Cannot restore " + place.shown, errno);
    return true;
}

struct TakeBackOutcome
{
    bool failed = false; // an undo failed, or a step was not reached; the next start tries again
    int refused = 0;     // steps that name no place in the installation: none was taken back
    int linked = 0;      // steps not reached this time: a link stands on their way
    int lost = 0;        // originals that are gone
};

// Undoes the steps not yet undone, the last first; each one undone is
// recorded in the journal (not flushed one by one: a step undone twice does
// no harm, and the journal is flushed before its closing record). A step
// that fails is reported and the others are still undone. Each step is
// looked at once, and its earlier step of the same path found through a
// table, so that the time grows with the number of steps, not its square.
TakeBackOutcome undoWorkSteps(std::vector<PatchStep> &steps, int journal, const std::string &folder,
                              const Installation &installation)
{
    const std::size_t none = std::size_t(-1);
    std::vector<std::size_t> earlier(steps.size(), none);
    std::unordered_map<std::string, std::size_t> last;
    {
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const auto found = last.find(steps[i].path);
            if (found != last.end()) {
                earlier[i] = found->second;
                found->second = i;
            } else {
                last.emplace(steps[i].path, i);
            }
        }
    }
    TakeBackOutcome outcome;
    // A journal that names a place outside the installation is no journal
    // of this installation: found before any step is undone, so that none
    // of it is taken back by half.
    for (const PatchStep &step : steps) {
        if (step.undone)
            continue;
        try {
            partsInInstallation(step.path, installation);
            if (!step.saved.empty())
                partsInInstallation(step.saved, installation);
        } catch (const Poco::PathSyntaxException &e) {
            ++outcome.refused;
            Routes::log("Not taken back: " + Routes::displayText(e));
        }
    }
    if (outcome.refused > 0)
        return outcome;
    const auto notReached = [&outcome](const LinkOnTheWay &link) {
        outcome.failed = true;
        if (outcome.linked++ == 0)
            Routes::error("Not taken back this time: a link stands on the way to " + link.shown
                          + "; the next start of the updater tries again.");
        else
            Routes::log("Not taken back this time: a link stands on the way to " + link.shown);
    };
    // A step that the patch made and whose place holds nothing now (its
    // folder may be away for a moment, renamed or swapped and back) is
    // looked at once more when the others are undone, so that what it made
    // does not stay when its folder comes back.
    std::vector<std::size_t> lookAgain;
    const auto undoOne = [&](std::size_t i, bool secondLook) {
        PatchStep &step = steps[i];
        Place place;
        Place savedPlace;
        try {
            place = placeInInstallation(step.path, installation);
            if (!step.saved.empty())
                savedPlace = placeInInstallation(step.saved, installation);
        } catch (const LinkOnTheWay &link) {
            notReached(link);
            return;
        } catch (const Poco::Exception &e) {
            outcome.failed = true;
            Routes::error(Routes::displayText(e));
            return;
        }
        TestHook::placeFound();
        const bool made = step.saved.empty() && !step.changesMode();
        // A file that the patch replaced goes back over the patch's own in
        // one rename, so that it is never missing (the updater itself among
        // them: the next start needs it).
        std::size_t replaced = i;
        bool left = false;
        try {
            struct stat info;
            if (made && step.identity != 0 && !statPlace(place, info)) {
                if (!secondLook) {
                    lookAgain.push_back(i);
                    return;
                }
            } else if (made && secondLook && !S_ISLNK(info.st_mode)
                       && std::uint64_t(info.st_ino) != step.identity) {
                // what an earlier step put back meanwhile: it stays
                left = true;
            } else if (made) {
                std::size_t aside = earlier[i];
                while (aside != none && (steps[aside].undone || steps[aside].changesMode()))
                    aside = earlier[aside];
                if (aside != none && restoreReplacedFile(steps, i, aside, place, installation))
                    replaced = aside;
            }
            if (replaced == i && !left) {
                std::vector<std::uint64_t> madeLater;
                if (!step.saved.empty()) {
                    for (std::size_t j = last.at(step.path); j != none && j > i; j = earlier[j]) {
                        if (steps[j].saved.empty() && !steps[j].changesMode()
                            && steps[j].identity != 0)
                            madeLater.push_back(steps[j].identity);
                    }
                }
                if (undoWorkStep(step, place, savedPlace, madeLater) == Undone::Lost)
                    ++outcome.lost;
            }
        } catch (const LinkOnTheWay &link) {
            notReached(link);
            return;
        } catch (const Poco::Exception &e) {
            outcome.failed = true;
            Routes::error(Routes::displayText(e));
            return;
        }
        TestHook::point();
        std::string records = "undone " + std::to_string(i) + '\n';
        step.undone = true;
        if (replaced != i) {
            steps[replaced].undone = true;
            records += "undone " + std::to_string(replaced) + '\n';
        }
        try {
            appendToJournal(journal, records, folder, false);
        } catch (const Poco::Exception &e) {
            Routes::log(Routes::displayText(e));
        }
        TestHook::point();
    };
    for (std::size_t i = steps.size(); i-- > 0;) {
        if (!steps[i].undone)
            undoOne(i, false);
    }
    for (const std::size_t i : lookAgain) {
        if (!steps[i].undone)
            undoOne(i, true);
    }
    return outcome;
}

// Writes what the take-back or the patch put in place to the disk, then the
// closing record; false when either cannot be written (the journal stays
// unfinished).
bool closeWorkJournal(int journal, const std::string &folder)
{
    try {
        if (::syncfs(journal) != 0)
            throwWorkError("Cannot write the patch journal in " + folder, errno);
        appendToJournal(journal, "done\n", folder);
        return true;
    } catch (const Poco::Exception &e) {
        Routes::error(Routes::displayText(e));
        return false;
    }
}

void reportKeptWorkFolder(const std::string &folder)
{
    Routes::error("The patch could not be taken back completely; what it replaced is kept in "
                  + folder + ", and the next start of the updater tries again.");
}

// Moves a work folder whose journal cannot be read out of the way, so that
// it is said once and never read again; nothing in it is removed.
void setAsideWorkFolder(const Installation &installation, const std::string &name,
                        const std::string &why)
{
    const std::string folder = installation.home + name;
    const std::string base = damagedFolderPrefix + name.substr(std::strlen(workFolderPrefix));
    std::string target = base;
    int error = 0;
    for (int n = 1; n < 100; ++n) {
        error = renameWithoutReplacingAt(installation.folder, name, installation.folder, target);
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
                  + "); its folder is set aside as " + installation.home + target + ".");
}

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

// One work folder found at a start; false when it stays.
bool recoverWorkFolder(const Installation &installation, const std::string &name)
{
    const std::string folder = installation.home + name;
    Descriptor folderFd(openFolderAt(installation.folder, name.c_str()));
    if (folderFd.get() < 0) {
        if (nothingCanStandThere(errno) || errno == ELOOP)
            return true; // gone, or no folder of a patch
        throwWorkError("Cannot read " + folder, errno);
    }
    const std::string journal = folder + '/' + workJournalName;
    Descriptor fd(
            ::openat(folderFd.get(), workJournalName, O_RDWR | O_APPEND | O_NOFOLLOW | O_CLOEXEC));
    if (fd.get() < 0) {
        const int error = errno;
        if (error == ENOENT) {
            // nothing of its patch was done
            folderFd.reset();
            return removeWorkFolderAt(installation.folder, name, folder);
        }
        setAsideWorkFolder(installation, name,
                           error == ELOOP ? std::string("the journal is a link")
                                          : std::string(std::strerror(error)));
        return false;
    }
    struct stat info;
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        setAsideWorkFolder(installation, name, "the journal is no file");
        return false;
    }
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK)
            throwWorkError("Cannot lock " + journal, errno);
        Routes::log("Another updater is applying the patch in " + folder + "; left to it.");
        return false;
    }
    // still the folder's journal, not one that its updater finished and
    // removed meanwhile
    struct stat now;
    if (::fstatat(folderFd.get(), workJournalName, &now, AT_SYMLINK_NOFOLLOW) != 0
        || !sameEntry(now, info))
        return true;
    std::vector<PatchStep> steps;
    std::string data;
    try {
        data = readWorkJournalData(fd.get(), journal);
    } catch (const Poco::Exception &e) {
        setAsideWorkFolder(installation, name, e.message());
        return false;
    }
    const JournalState state = readWorkJournal(data, steps);
    if (state == JournalState::Damaged) {
        setAsideWorkFolder(installation, name, "a record is damaged");
        return false;
    }
    if (state == JournalState::Open) {
        bool left = false;
        for (const PatchStep &step : steps)
            left = left || !step.undone;
        if (left)
            Routes::info("Taking back the patch that was interrupted (" + folder + ").");
        const TakeBackOutcome outcome = undoWorkSteps(steps, fd.get(), folder, installation);
        if (outcome.refused > 0) {
            setAsideWorkFolder(installation, name,
                               std::to_string(outcome.refused)
                                       + " of its steps name no place in the installation");
            return false;
        }
        if (outcome.failed || !closeWorkJournal(fd.get(), folder)) {
            reportKeptWorkFolder(folder);
            return false;
        }
    }
    folderFd.reset();
    // removed while the journal is still held
    return removeWorkFolderAt(installation.folder, name, folder);
}

std::string withSeparator(const std::string &folder)
{
    return !folder.empty() && folder.back() == '/' ? folder : folder + '/';
}

// The names of the work folders in the installation's home (its folder's
// descriptor, which stays open); false, with errno, when it cannot be listed.
bool listWorkFolders(int homeFd, std::vector<std::string> &names)
{
    const int listed = ::fcntl(homeFd, F_DUPFD_CLOEXEC, 0);
    DIR *listing = listed >= 0 ? ::fdopendir(listed) : nullptr;
    if (!listing) {
        const int error = errno;
        if (listed >= 0)
            ::close(listed);
        errno = error;
        return false;
    }
    while (const dirent *entry = ::readdir(listing)) {
        const std::string name = entry->d_name;
        if (name.compare(0, std::strlen(workFolderPrefix), workFolderPrefix) == 0)
            names.push_back(name);
    }
    ::closedir(listing);
    return true;
}

} // namespace

PatchWork::PatchWork(const std::string &home)
{
    m_home = HomePaths::canonicalFolder(home);
    m_given = withSeparator(home);
    m_homeFd = ::open(m_home.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_homeFd < 0)
        throw Poco::CreateFileException("Failed to create/open directory: " + home,
                                        std::strerror(errno));
    // in the one spelling that every start names the installation by, so
    // that a start that names it otherwise still finds what was kept aside
    m_folder = m_home + workFolderPrefix + "XXXXXX";
    if (!::mkdtemp(&m_folder[0])) {
        const int error = errno;
        m_folder.clear();
        ::close(m_homeFd);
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
        ::close(m_homeFd);
        throw;
    }
}

PatchWork::~PatchWork()
{
    if (!m_steps.empty())
        takeBack();
    closeJournal();
    removeFolder();
    if (m_homeFd >= 0)
        ::close(m_homeFd);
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

void PatchWork::moveTo(const std::string &from, const std::string &to)
{
    record({from, to});
    const int error = renameWithoutReplacing(from, to);
    if (error != 0)
        throwWorkError("Cannot move " + from + " to " + to, error);
    TestHook::point();
}

void PatchWork::setMode(const std::string &path, unsigned mode)
{
    struct stat info;
    if (::stat(path.c_str(), &info) != 0)
        throwWorkError("Cannot change mode of " + path, errno);
    PatchStep step{path, std::string(), std::uint64_t(info.st_ino)};
    step.oldMode = int(info.st_mode & 07777);
    record(step);
    if (::chmod(path.c_str(), mode) != 0)
        throwWorkError("Cannot change mode of " + path, errno);
    TestHook::point();
}

bool PatchWork::takeBack()
{
    const Installation installation{m_homeFd, m_given, m_home};
    TakeBackOutcome outcome;
    if (m_journal >= 0)
        outcome = undoWorkSteps(m_steps, m_journal, m_folder, installation);
    else
        outcome.failed = !m_steps.empty();
    m_steps.clear();
    if (outcome.failed || outcome.refused > 0 || m_journal < 0
        || !closeWorkJournal(m_journal, m_folder)) {
        if (!m_folder.empty())
            reportKeptWorkFolder(m_folder.substr(0, m_folder.size() - 1));
        closeJournal();
        m_folder.clear();
        return false;
    }
    // removed while the journal is still held
    removeFolder();
    closeJournal();
    return outcome.lost == 0;
}

bool PatchWork::finish()
{
    if (m_journal < 0 || !closeWorkJournal(m_journal, m_folder))
        return false;
    m_steps.clear();
    removeFolder();
    closeJournal();
    return true;
}

void PatchWork::record(const PatchStep &step)
{
    if (step.changesMode())
        append("mode " + workJournalField(step.path) + ' ' + std::to_string(step.oldMode) + ' '
               + std::to_string(step.identity) + '\n');
    else if (step.saved.empty())
        append("made " + workJournalField(step.path)
               + (step.identity ? ' ' + std::to_string(step.identity) : std::string()) + '\n');
    else
        append("aside " + workJournalField(step.path) + ' ' + workJournalField(step.saved) + '\n');
    m_steps.push_back(step);
    TestHook::point();
}

void PatchWork::append(const std::string &text)
{
    appendToJournal(m_journal, text, m_folder);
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
    const std::string folder = m_folder.substr(0, m_folder.size() - 1);
    const std::size_t slash = folder.rfind('/');
    const std::string name = folder.substr(slash + 1);
    m_folder.clear();
    // the folder is the installation's own, named relative to it
    if (m_homeFd >= 0)
        removeWorkFolderAt(m_homeFd, name, folder);
}

bool PatchWork::recoverInterrupted(const std::string &homeFolder)
{
    if (homeFolder.empty())
        return true;
    const std::string home = withSeparator(homeFolder);
    Descriptor homeFd(::open(home.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (homeFd.get() < 0) {
        Routes::log("Cannot open " + home + ": " + std::strerror(errno));
        return true;
    }
    std::vector<std::string> names;
    if (!listWorkFolders(homeFd.get(), names)) {
        Routes::log("Cannot open " + home + ": " + std::strerror(errno));
        return true;
    }
    if (names.empty())
        return true;
    Installation installation{homeFd.get(), home, home};
    try {
        installation.canonicalHome = HomePaths::canonicalFolder(home);
    } catch (const Poco::Exception &) {
    }
    bool clear = true;
    for (const std::string &name : names) {
        try {
            if (!recoverWorkFolder(installation, name))
                clear = false;
        } catch (const Poco::Exception &e) {
            clear = false;
            Routes::error(Routes::displayText(e));
        }
    }
    return clear;
}

void PatchWork::dropLeftWork(const std::string &homeFolder)
{
    const std::string home = withSeparator(homeFolder);
    Descriptor homeFd(::open(home.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (homeFd.get() < 0)
        return;
    std::vector<std::string> names;
    if (!listWorkFolders(homeFd.get(), names))
        return;
    for (const std::string &name : names) {
        const std::string folder = home + name;
        Descriptor folderFd(openFolderAt(homeFd.get(), name.c_str()));
        if (folderFd.get() < 0)
            continue;
        Descriptor journal(
                ::openat(folderFd.get(), workJournalName, O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
        if (journal.get() >= 0 && ::flock(journal.get(), LOCK_EX | LOCK_NB) != 0)
            continue; // another updater's
        folderFd.reset();
        if (removeWorkFolderAt(homeFd.get(), name, folder))
            Routes::info("The work folder of an earlier patch that could not be taken back ("
                         + folder + ") is removed: a later patch is in place.");
    }
}

bool PatchWork::holdsWork(const std::string &folder)
{
    DIR *listing = ::opendir(folder.c_str());
    if (!listing)
        return errno != ENOENT;
    bool found = false;
    while (const dirent *entry = ::readdir(listing)) {
        if (std::strncmp(entry->d_name, workFolderPrefix, std::strlen(workFolderPrefix)) == 0) {
            found = true;
            break;
        }
    }
    ::closedir(listing);
    return found;
}
