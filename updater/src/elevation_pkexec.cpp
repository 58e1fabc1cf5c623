/*
 * Restarts a program with the rights to write to the installation folder: directly when the
 * current user already has them, otherwise through pkexec, whose exit status decides the result.
 */
#include "elevation.h"

#include "programstarter.h"

#include <Poco/Exception.h>

#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

namespace {
const char *const pkexecPath = "/usr/bin/pkexec";
const char *const envPath = "/usr/bin/env";
} // namespace

Elevation::Result PkexecElevation::restart(const std::string &program,
                                           const std::vector<std::string> &arguments,
                                           const std::string &installationFolder)
{
    if (program.empty() || program.front() != '/')
        return Failed;
    try {
        if (::access(installationFolder.c_str(), W_OK) == 0) {
            PosixProgramStarter::startAsSelf(program, arguments, false);
            return Started;
        }
        if (::access(pkexecPath, X_OK) != 0)
            return Failed;
        std::vector<std::string> pkexecArguments;
        std::vector<std::string> display;
        for (const char *name : {"DISPLAY", "XAUTHORITY", "WAYLAND_DISPLAY"}) {
            if (const char *value = std::getenv(name))
                display.push_back(std::string(name) + '=' + value);
        }
        // pkexec starts its program with a minimal environment, so env sets the display variables
        // again: with only DISPLAY=:0 set, pkexec gets "/usr/bin/env DISPLAY=:0 program
        // arguments...". Variables that are unset are left out.
        if (!display.empty()) {
            pkexecArguments.push_back(envPath);
            pkexecArguments.insert(pkexecArguments.end(), display.begin(), display.end());
        }
        pkexecArguments.push_back(program);
        pkexecArguments.insert(pkexecArguments.end(), arguments.begin(), arguments.end());
        const long pid
                = PosixProgramStarter::startAsSelf(pkexecPath, pkexecArguments, false, false);
        int status = 0;
        // Blocks until the pkexec process ends, so unlike the direct start this path does not
        // return at once.
        if (::waitpid(static_cast<pid_t>(pid), &status, 0) < 0)
            return Failed;
        // pkexec exits with 126 when the user dismisses the dialog and 127 when authorization
        // fails; any other ending, even a non-zero code, counts as started.
        if (WIFEXITED(status) && (WEXITSTATUS(status) == 126 || WEXITSTATUS(status) == 127))
            return Refused;
        return Started;
    } catch (const Poco::Exception &) {
        return Failed;
    }
}
