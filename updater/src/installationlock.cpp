#include "installationlock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

InstallationLock::InstallationLock(const std::string &homeFolder)
{
    m_fd = ::open(homeFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_fd < 0) {
        m_reason = "Cannot open " + homeFolder + " to lock it: " + std::strerror(errno);
        return;
    }
    if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0) {
        m_state = Held;
        return;
    }
    const int error = errno;
    m_state = error == EWOULDBLOCK ? Busy : NotHeld;
    m_reason = error == EWOULDBLOCK ? "Another updater holds " + homeFolder
                                    : "Cannot lock " + homeFolder + ": " + std::strerror(error);
    ::close(m_fd);
    m_fd = -1;
}

InstallationLock::~InstallationLock()
{
    if (m_fd >= 0)
        ::close(m_fd);
}
