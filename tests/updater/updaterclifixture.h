#pragma once

#include "updatertestsupport.h"

#include <QElapsedTimer>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include <cerrno>
#include <csignal>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

// The updater program as a user meets it: started with options, console
// output (-l), a copy of the executable of the tests (with the points at
// which a test stops it) and its public key in a temporary installation
// folder, its log in a temporary home folder.
namespace UpdaterTest {

struct CliRun
{
    int code = -100;
    QString out;
    QString err;
};

// Runs the program to its end as QProcess runs it (the arguments and the
// environment in the local encoding, the folder as its working folder,
// SIGPIPE at its default, its standard input a pipe that is never written,
// its output read until it ends): code -100 when it did not start or end
// within the time, -200 when a signal ended it. Started with posix_spawn,
// which does not copy the test process as QProcess's fork does: a test that
// starts the updater hundreds of times paid at every start for copying its
// own page tables and for a fault at each page it wrote next.
inline CliRun spawnToItsEnd(const QString &program, const QStringList &arguments,
                            const QProcessEnvironment &environment, const QString &folder,
                            int timeoutMs)
{
    CliRun result;
    const QString path = program.contains('/') ? program : QStandardPaths::findExecutable(program);
    std::vector<QByteArray> argumentTexts{QFile::encodeName(path)};
    for (const QString &argument : arguments)
        argumentTexts.push_back(QFile::encodeName(argument));
    std::vector<QByteArray> environmentTexts;
    for (const QString &variable : environment.toStringList())
        environmentTexts.push_back(variable.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &text : argumentTexts)
        argv.push_back(text.data());
    argv.push_back(nullptr);
    std::vector<char *> envp;
    for (QByteArray &text : environmentTexts)
        envp.push_back(text.data());
    envp.push_back(nullptr);
    const QByteArray workingFolder = QFile::encodeName(folder);

    int input[2] = {-1, -1};
    int output[2] = {-1, -1};
    int error[2] = {-1, -1};
    const auto closeAll = [&] {
        for (int *ends : {input, output, error}) {
            for (int end : {0, 1}) {
                if (ends[end] >= 0)
                    ::close(ends[end]);
                ends[end] = -1;
            }
        }
    };
    if (::pipe2(input, O_CLOEXEC) != 0 || ::pipe2(output, O_CLOEXEC) != 0
        || ::pipe2(error, O_CLOEXEC) != 0) {
        closeAll();
        return result;
    }
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    ::posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    ::posix_spawn_file_actions_adddup2(&actions, error[1], STDERR_FILENO);
    ::posix_spawn_file_actions_addchdir_np(&actions, workingFolder.constData());
    posix_spawnattr_t attributes;
    ::posix_spawnattr_init(&attributes);
    sigset_t defaults;
    ::sigemptyset(&defaults);
    ::sigaddset(&defaults, SIGPIPE);
    ::posix_spawnattr_setsigdefault(&attributes, &defaults);
    ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    pid_t child = -1;
    const int spawned
            = ::posix_spawn(&child, argv.front(), &actions, &attributes, argv.data(), envp.data());
    ::posix_spawnattr_destroy(&attributes);
    ::posix_spawn_file_actions_destroy(&actions);
    // the child's ends
    ::close(input[0]);
    ::close(output[1]);
    ::close(error[1]);
    input[0] = output[1] = error[1] = -1;
    if (spawned != 0) {
        closeAll();
        return result;
    }
    // its end, as a descriptor that polls readable when it has ended
    const int ended = int(::syscall(SYS_pidfd_open, child, 0));
    QByteArray out;
    QByteArray err;
    // reads what the descriptor holds; closed at its end (or when it
    // cannot be read)
    const auto readFrom = [](int &fd, QByteArray &into) {
        char buffer[65536];
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got > 0) {
            into.append(buffer, int(got));
            return true;
        }
        if (got < 0 && errno == EINTR)
            return true;
        if (got < 0 && errno == EAGAIN)
            return false;
        ::close(fd);
        fd = -1;
        return false;
    };
    QElapsedTimer clock;
    clock.start();
    int status = 0;
    bool finished = false;
    while (!finished) {
        const qint64 left = timeoutMs - clock.elapsed();
        if (left <= 0)
            break;
        pollfd watched[3] = {{output[0], POLLIN, 0}, {error[0], POLLIN, 0}, {ended, POLLIN, 0}};
        if (::poll(watched, 3, int(left)) < 0 && errno != EINTR)
            break;
        if (watched[0].revents)
            readFrom(output[0], out);
        if (watched[1].revents)
            readFrom(error[0], err);
        // without a descriptor for its end: once both its outputs are closed
        if (watched[2].revents || (ended < 0 && output[0] < 0 && error[0] < 0))
            finished = ::waitpid(child, &status, 0) == child;
    }
    if (finished) {
        // what it wrote before it ended, as much as the pipes hold now
        for (int fd : {output[0], error[0]}) {
            if (fd >= 0)
                ::fcntl(fd, F_SETFL, O_NONBLOCK);
        }
        while (output[0] >= 0 && readFrom(output[0], out)) {
        }
        while (error[0] >= 0 && readFrom(error[0], err)) {
        }
    } else {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
    }
    if (ended >= 0)
        ::close(ended);
    closeAll();
    if (!finished)
        return result;
    result.code = WIFEXITED(status) ? WEXITSTATUS(status) : -200;
    // whole: a zero byte in an echoed line does not end the text
    result.out = QString::fromUtf8(out.constData(), out.size());
    result.err = QString::fromUtf8(err.constData(), err.size());
    return result;
}

class CliFixture
{
protected:
    QTemporaryDir m_keys;
    QTemporaryDir *m_root = nullptr;

    QString root() const { return m_root->path(); }
    QString inst() const { return root() + "/inst"; }
    QString exe() const { return inst() + "/Skerrow"; }
    QString logPath() const { return root() + "/home/.local/share/trevlo/Skerrow/app.log"; }
    QString log() const { return QString::fromUtf8(TestSupport::fileBytes(logPath())); }

    // unset: variables taken out of the environment; prefix: a program that
    // starts the updater (with its arguments before the updater's path);
    // empty: variables set to the empty text
    CliRun run(const QStringList &arguments, const QStringList &unset = QStringList(),
               const QStringList &prefix = QStringList(), const QString &killAt = QString(),
               const QStringList &empty = QStringList())
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", root() + "/home");
        environment.remove("SKERROW_TEST_KILL_AT");
        if (!killAt.isEmpty())
            environment.insert("SKERROW_TEST_KILL_AT", killAt);
        environment.remove("XDG_DATA_HOME");
        for (const QString &name : unset)
            environment.remove(name);
        for (const QString &name : empty)
            environment.insert(name, QString());
        if (prefix.isEmpty())
            return spawnToItsEnd(exe(), arguments, environment, root(), 120000);
        return spawnToItsEnd(prefix.first(), prefix.mid(1) + QStringList{exe()} + arguments,
                             environment, root(), 120000);
    }

    // Starts the updater with the arguments and waits until it stands still
    // at the point (it goes on when a line is written to it); false when it
    // never got there.
    bool startPaused(QProcess &process, const QStringList &arguments, int point)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", root() + "/home");
        environment.remove("SKERROW_TEST_KILL_AT");
        environment.insert("SKERROW_TEST_PAUSE_AT", QString::number(point));
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(root());
        process.setReadChannel(QProcess::StandardError);
        process.start(exe(), arguments);
        if (!process.waitForStarted())
            return false;
        QByteArray said;
        while (!said.contains("skerrow paused") && process.state() == QProcess::Running
               && process.waitForReadyRead(60000))
            said += process.readAllStandardError();
        return said.contains("skerrow paused");
    }

    // For a test that needs a user whom permissions bind: the prefix that
    // runs the updater as user nobody when the tests run as root (empty
    // otherwise), and that user (handOverTo gives the scratch folder to
    // them).
    QStringList otherUser(uid_t &user)
    {
        user = ::geteuid();
        if (user != 0)
            return QStringList();
        const passwd *nobody = ::getpwnam("nobody");
        [&] { QVERIFY2(nobody, "no user nobody"); }();
        [&] {
            QVERIFY2(QFileInfo::exists("/usr/bin/setpriv"), "setpriv (util-linux) is missing");
        }();
        if (!nobody)
            return QStringList();
        user = nobody->pw_uid;
        return QStringList{"/usr/bin/setpriv", "--reuid=" + QString::number(nobody->pw_uid),
                           "--regid=" + QString::number(nobody->pw_gid), "--clear-groups", "--"};
    }

    void handOverTo(uid_t user)
    {
        if (user == ::geteuid())
            return;
        QVERIFY(::chown(QFile::encodeName(root()).constData(), user, gid_t(-1)) == 0);
        QDirIterator it(root(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            QVERIFY(::lchown(QFile::encodeName(it.next()).constData(), user, gid_t(-1)) == 0);
    }

    // A patch archive in the scratch folder, signed with the test key.
    QString patch(const QList<ZipEntry> &entries, const QString &name = "patch.zip")
    {
        const QString path = root() + '/' + name;
        if (!UpdaterTest::writeZip(path, entries)
            || !UpdaterTest::signFile(path, m_keys.path() + "/private.pem"))
            return QString();
        return path;
    }

    // A program for -r that leaves a marker file when it runs.
    QString restartProgram()
    {
        const QString path = root() + "/restart.sh";
        TestSupport::writeFile(path, "#!/bin/sh\ntouch \"" + root().toUtf8() + "/restarted\"\n");
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                            | QFileDevice::ExeOwner);
        return path;
    }

    // Once per test class: the key pair.
    void makeKeys()
    {
        QVERIFY(m_keys.isValid());
        QVERIFY(UpdaterTest::copyMadeKeyPair(m_keys.path(), UpdaterTest::MadeKey::Installed));
    }

    // Before each test: the installation with the updater, its key and a file.
    void makeInstallation()
    {
        m_root = new QTemporaryDir;
        QVERIFY(m_root->isValid());
        QVERIFY(QDir().mkpath(inst()));
        QVERIFY(QDir().mkpath(root() + "/home"));
        QVERIFY(QFile::copy(SKERROW_EXECUTABLE, exe()));
        QVERIFY(QFile::copy(m_keys.path() + "/public.pem", inst() + "/skerrow-update.pem"));
        TestSupport::writeFile(inst() + "/keep.txt", "installed");
    }

    void removeInstallation()
    {
        delete m_root;
        m_root = nullptr;
    }
};

} // namespace UpdaterTest
