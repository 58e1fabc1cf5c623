/*
 * Reads the kernel's link to the running program.
 */
#include "ownexecutable.h"

#include <climits>
#include <unistd.h>

std::string readOwnExecutablePath()
{
    char buffer[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0)
        return std::string();
    // readlink writes no terminating zero, so length bounds the text.
    return std::string(buffer, static_cast<std::size_t>(length));
}
