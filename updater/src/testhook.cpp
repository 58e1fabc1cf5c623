/*
 * Counts the calls of point() and, when SKERROW_TEST_HOOKS is defined, kills or pauses the process
 * once the count meets an ordered number; without it both hooks do nothing.
 */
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

long testHookReached = 0;
long testHookKillAt = testHookOrder("SKERROW_TEST_KILL_AT");
const long testHookPauseAt = testHookOrder("SKERROW_TEST_PAUSE_AT");

// Being a local static, the action exists from its first use, whatever the order of static
// initialisation.
std::function<void()> &testHookPlaceAction()
{
    static std::function<void()> action;
    return action;
}

} // namespace

void TestHook::point()
{
    ++testHookReached;
    if (testHookKillAt > 0 && testHookReached == testHookKillAt)
        ::raise(SIGKILL);
    if (testHookPauseAt > 0 && testHookReached == testHookPauseAt) {
        static const char said[] = "skerrow paused\n";
        if (::write(STDERR_FILENO, said, sizeof said - 1) < 0)
            return;
        char byte = 0;
        while (::read(STDIN_FILENO, &byte, 1) == 1 && byte != '\n') {
        }
    }
}

void TestHook::placeFound()
{
    if (testHookPlaceAction())
        testHookPlaceAction()();
}

void TestHook::killAtPointFromNow(long n)
{
    // After 5 points, n = 2 kills at the 7th; 0 also cancels an order from the environment.
    testHookKillAt = n > 0 ? testHookReached + n : 0;
}

void TestHook::onPlaceFound(std::function<void()> action)
{
    testHookPlaceAction() = std::move(action);
}

#else

void TestHook::point() {}
void TestHook::placeFound() {}

#endif
