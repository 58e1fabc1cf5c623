#include "processwaiter.h"

#include <cerrno>
#include <csignal>
#include <fstream>
#include <string>

bool ProcProcessWaiter::isRunning(long pid)
{
    if (pid <= 0)
        return false;
    if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno != EPERM)
        return false;
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    if (!std::getline(stat, text))
        return false;
    // "pid (name) S ...": the state follows the last ')', the name may hold any character
    const std::size_t close = text.rfind(')');
    if (close == std::string::npos || close + 2 >= text.size())
        return false;
    const char state = text[close + 2];
    return state != 'Z' && state != 'X' && state != 'x';
}
