#include "testhook.h"

#ifdef SKERROW_TEST_HOOKS

#include <csignal>
#include <cstdlib>
#include <unistd.h>

namespace {

long testHookOrder(const char *name)
{
    const char *value = std::getenv(name);
    return value ? std::strtol(value, nullptr, 10) : 0L;
}

} // namespace

void TestHook::point()
{
    static const long killAt = testHookOrder("SKERROW_TEST_KILL_AT");
    static const long pauseAt = testHookOrder("SKERROW_TEST_PAUSE_AT");
    static long reached = 0;
    ++reached;
    if (killAt > 0 && reached == killAt)
        ::raise(SIGKILL);
    if (pauseAt > 0 && reached == pauseAt) {
        static const char said[] = "skerrow paused\n";
        if (::write(STDERR_FILENO, said, sizeof said - 1) < 0)
            return;
        char byte = 0;
        while (::read(STDIN_FILENO, &byte, 1) == 1 && byte != '\n') {
        }
    }
}

#else

void TestHook::point() {}

#endif
