/*
 * Forks a child that closes inherited descriptors, drops to the invoking user where asked, and
 * execs the program. The parent waits for the outcome of the exec, not for the program: on the
 * close-on-exec pipe, end of file means success and an int is the child's errno, thrown as an
 * exception.
 */
#include "programstarter.h"

#include "invokinguser.h"

#include <Poco/Exception.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

long PosixProgramStarter::start(const std::string &path, const std::vector<std::string> &arguments)
{
    return startAsSelf(path, arguments, true);
}

long PosixProgramStarter::startAsSelf(const std::string &path,
                                      const std::vector<std::string> &arguments,
                                      bool dropToInvokingUser, bool newSession)
{
    const InvokingUser user = InvokingUser::current();
    const bool drop = dropToInvokingUser && user.elevated;

    std::vector<char *> argv;
    // The pointers lead into path and arguments, uncopied; "/a/b" with {"-x"} gives "/a/b", "-x",
    // null.
    argv.push_back(const_cast<char *>(path.c_str()));
    for (const std::string &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);

    // the child reports a failed exec through the pipe; a successful exec closes it
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0)
        throw Poco::SystemException("cannot create pipe", std::strerror(errno));
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(report[0]);
        ::close(report[1]);
        throw Poco::SystemException("cannot fork", std::strerror(errno));
    }
    if (pid == 0) {
        ::close(report[0]);
        const long maxFd = ::sysconf(_SC_OPEN_MAX);
        for (int fd = 3; fd < (maxFd > 0 && maxFd < 65536 ? maxFd : 1024); ++fd) {
            // Without this end open, the parent would read end of file and take a failed exec for
            // a success.
            if (fd != report[1])
                ::close(fd);
        }
        if (newSession)
            ::setsid();
        int failure = 0;
        if (drop) {
            // Groups and gid come first, since after setuid the right to change them is gone. A
            // failure skips the exec, so the program never runs with rights half dropped.
            if (::initgroups(user.name.c_str(), user.gid) != 0 || ::setgid(user.gid) != 0
                || ::setuid(user.uid) != 0)
                failure = errno ? errno : EPERM;
            ::setenv("HOME", user.home.c_str(), 1);
            ::setenv("USER", user.name.c_str(), 1);
            ::setenv("LOGNAME", user.name.c_str(), 1);
            ::unsetenv("PKEXEC_UID");
        }
        if (!failure) {
            ::execv(path.c_str(), argv.data());
            failure = errno;
        }
        if (::write(report[1], &failure, sizeof failure) < 0)
            _exit(127);
        _exit(127);
    }
    ::close(report[1]);
    int failure = 0;
    ssize_t got;
    do {
        got = ::read(report[0], &failure, sizeof failure);
    } while (got < 0 && errno == EINTR);
    ::close(report[0]);
    // The child exits right after its report, so this wait is short and leaves no zombie.
    if (got > 0) {
        ::waitpid(pid, nullptr, 0);
        throw Poco::SystemException("cannot start " + path, std::strerror(failure));
    }
    return pid;
}
