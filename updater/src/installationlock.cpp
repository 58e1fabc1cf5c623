/*
 * Locks a set of folders with flock, without waiting, and holds either all of them or none. The
 * constructor does the whole work; when a folder fails, release drops the locks already taken, and
 * the state and reason tell what happened. The locks last as long as the descriptors in m_fds,
 * which the destructor closes.
 */
#include "installationlock.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

struct LockFolder
{
    std::string given;
    std::string canonical;
};

} // namespace

InstallationLock::InstallationLock(const std::vector<std::string> &folders)
{
    // canonical, so that two spellings of one folder are locked once, and
    // in the order of their names, so that two updaters meet at the same one
    std::vector<LockFolder> wanted;
    for (const std::string &given : folders) {
        char buffer[PATH_MAX];
        if (!::realpath(given.c_str(), buffer)) {
            // Nothing is open yet, so there is nothing to release; the state keeps its initial
            // NotHeld.
            m_folder = given;
            m_reason = "Cannot open " + given + " to lock it: " + std::strerror(errno);
            return;
        }
        std::string canonical = buffer;
        if (canonical.back() != '/')
            canonical += '/';
        wanted.push_back({given, canonical});
    }
    std::sort(wanted.begin(), wanted.end(),
              [](const LockFolder &a, const LockFolder &b) { return a.canonical < b.canonical; });
    std::vector<struct stat> locked;
    for (const LockFolder &folder : wanted) {
        // Close-on-exec keeps a program started later from inheriting the descriptor, and with it
        // the lock.
        const int fd = ::open(folder.canonical.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        struct stat info;
        if (fd < 0 || ::fstat(fd, &info) != 0) {
            // Saved first, because close may change errno.
            const int error = errno;
            if (fd >= 0)
                ::close(fd);
            release();
            m_folder = folder.given;
            m_reason = "Cannot open " + folder.given + " to lock it: " + std::strerror(error);
            return;
        }
        // the same folder under two canonical names (a bind mount): once
        if (std::any_of(locked.begin(), locked.end(), [&](const struct stat &other) {
                // Needed for repeated names too: flock ties a lock to each open, so a second open
                // of the same folder would be refused as if another updater held it.
                return other.st_dev == info.st_dev && other.st_ino == info.st_ino;
            })) {
            ::close(fd);
            continue;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            release();
            m_folder = folder.given;
            m_state = error == EWOULDBLOCK ? Busy : NotHeld;
            m_reason = error == EWOULDBLOCK
                               ? "Another updater holds " + folder.given
                               : "Cannot lock " + folder.given + ": " + std::strerror(error);
            return;
        }
        m_fds.push_back(fd);
        m_held.push_back(folder.canonical);
        locked.push_back(info);
    }
    m_state = Held;
}

InstallationLock::~InstallationLock()
{
    release();
}

void InstallationLock::release()
{
    // Closing gives up the lock; the cleared lists make a second call, from the destructor,
    // harmless.
    for (const int fd : m_fds)
        ::close(fd);
    m_fds.clear();
    m_held.clear();
}
