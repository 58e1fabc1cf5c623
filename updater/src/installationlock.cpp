#include "installationlock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

InstallationLock::InstallationLock(const std::string &homeFolder)
{
    m_fd = ::open(homeFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_fd < 0)
        return;
    if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0) {
        m_state = Held;
        return;
    }
    m_state = errno == EWOULDBLOCK ? Busy : NotHeld;
    ::close(m_fd);
    m_fd = -1;
}

InstallationLock::~InstallationLock()
{
    if (m_fd >= 0)
        ::close(m_fd);
}
