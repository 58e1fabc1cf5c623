#pragma once

#include <string>
#include <vector>

// Starts a program detached (the -r program, the updater's own restart).
class ProgramStarter
{
public:
    virtual ~ProgramStarter() = default;
    // The new process's id; throws Poco::SystemException when it cannot start.
    virtual long start(const std::string &path, const std::vector<std::string> &arguments) = 0;
};

// fork and exec in a session of its own. An updater that runs elevated starts
// the program as the user that pkexec elevated, never as root.
class PosixProgramStarter : public ProgramStarter
{
public:
    long start(const std::string &path, const std::vector<std::string> &arguments) override;
    // The same, with the process's own rights whatever they are.
    static long startAsSelf(const std::string &path, const std::vector<std::string> &arguments,
                            bool dropToInvokingUser, bool newSession = true);
};
