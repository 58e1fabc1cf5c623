#pragma once

#include "tests/support/testmain.h"
#include "tests/support/toolrun.h"

#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

// Helpers of the updater tests: a key pair made with openssl, patch archives
// written by Python's zipfile and signed by openssl, and snapshots of
// installation folders.
namespace UpdaterTest {

struct ZipEntry
{
    QString name;
    QByteArray data;
    int mode = -1;        // Unix mode recorded in the archive; -1: none (a non-Unix maker)
    bool deflated = true; // or stored
};

using TestSupport::runTool;

// A program run to its end: its exit code, what it wrote to its outputs.
struct CliRun
{
    int code = -100;
    QString out;
    QString err;
};

// Runs the program to its end as QProcess runs it (the arguments and the
// environment in the local encoding, the folder as its working folder,
// SIGPIPE at its default, its standard input a pipe that is never written,
// its output read until it ends; with input: the input written whole to it
// and its standard input closed after it; without a folder: the test's
// working folder): code -100 when it did not start or end
// within the time, -200 when a signal ended it. Started with posix_spawn,
// which does not copy the test process as QProcess's fork does: a test that
// starts the updater hundreds of times paid at every start for copying its
// own page tables and for a fault at each page it wrote next.
inline CliRun spawnToItsEnd(const QString &program, const QStringList &arguments,
                            const QProcessEnvironment &environment, const QString &folder,
                            int timeoutMs, const QByteArray *toWrite = nullptr)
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
    if (!folder.isEmpty())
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
    // the input: a write to a program that ended fails rather than ending
    // the test (the signal ignored, as QProcess ignores it)
    qint64 written = 0;
    if (toWrite) {
        struct sigaction pipeAction;
        if (::sigaction(SIGPIPE, nullptr, &pipeAction) == 0 && pipeAction.sa_handler == SIG_DFL)
            ::signal(SIGPIPE, SIG_IGN);
        ::fcntl(input[1], F_SETFL, O_NONBLOCK);
    }
    // writes what the pipe takes; closes it when all is written or the
    // program takes no more
    const auto writeInput = [&] {
        while (input[1] >= 0) {
            if (written >= toWrite->size()) {
                ::close(input[1]);
                input[1] = -1;
                break;
            }
            const ssize_t put = ::write(input[1], toWrite->constData() + written,
                                        std::size_t(toWrite->size() - written));
            if (put > 0) {
                written += put;
            } else if (put < 0 && errno == EAGAIN) {
                break;
            } else if (!(put < 0 && errno == EINTR)) {
                ::close(input[1]);
                input[1] = -1;
            }
        }
    };
    if (toWrite)
        writeInput();
    QElapsedTimer clock;
    clock.start();
    int status = 0;
    bool finished = false;
    while (!finished) {
        const qint64 left = timeoutMs - clock.elapsed();
        if (left <= 0)
            break;
        pollfd watched[4] = {{output[0], POLLIN, 0},
                             {error[0], POLLIN, 0},
                             {ended, POLLIN, 0},
                             {toWrite ? input[1] : -1, POLLOUT, 0}};
        if (::poll(watched, 4, int(left)) < 0 && errno != EINTR)
            break;
        if (watched[3].revents)
            writeInput();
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

// runTool's run of a tool (within a minute, exit code 0, else a warning with
// what it wrote to its standard error), its input written to it and its
// standard input closed after it, started as spawnToItsEnd starts a program.
inline bool runToolSpawned(const QString &program, const QStringList &arguments,
                           const QByteArray &input = QByteArray())
{
    const CliRun run = spawnToItsEnd(program, arguments, QProcessEnvironment::systemEnvironment(),
                                     QString(), 60000, &input);
    if (run.code != 0) {
        qWarning() << program << arguments << "failed:" << run.err;
        return false;
    }
    return true;
}

// An RSA key pair in the folder: "private.pem" and "public.pem".
inline bool makeKeyPair(const QString &folder)
{
    return runToolSpawned(QStringLiteral("openssl"),
                          {QStringLiteral("genrsa"), QStringLiteral("-out"),
                           folder + "/private.pem", QStringLiteral("2048")})
           && runToolSpawned(QStringLiteral("openssl"),
                             {QStringLiteral("rsa"), QStringLiteral("-in"), folder + "/private.pem",
                              QStringLiteral("-pubout"), QStringLiteral("-out"),
                              folder + "/public.pem"});
}

// One of two RSA key pairs made once by the build, Installed or Other (two
// different pairs), copied into the folder as makeKeyPair leaves it: made
// here when the build made none.
enum class MadeKey { Installed, Other };
inline bool copyMadeKeyPair(const QString &folder, MadeKey which)
{
#ifdef UPDATER_TEST_KEYS
    const QString made = QStringLiteral(UPDATER_TEST_KEYS "/")
                         + (which == MadeKey::Installed ? "installed" : "other");
    if (QFileInfo::exists(made + "/private.pem") && QFileInfo::exists(made + "/public.pem"))
        return QFile::copy(made + "/private.pem", folder + "/private.pem")
               && QFile::copy(made + "/public.pem", folder + "/public.pem");
#else
    Q_UNUSED(which);
#endif
    return makeKeyPair(folder);
}

// "<file>.sig": the detached RSA-SHA256 signature of the file.
inline bool signFile(const QString &file, const QString &privateKey)
{
    return runToolSpawned(QStringLiteral("openssl"),
                          {QStringLiteral("dgst"), QStringLiteral("-sha256"),
                           QStringLiteral("-sign"), privateKey, QStringLiteral("-out"),
                           file + ".sig", file});
}

// Writes the archive with Python's zipfile, entries in order; streamed: as
// written to a pipe, each entry's sizes and CRC in a data descriptor behind
// its data. The comment goes at the archive's end.
inline bool writeZip(const QString &path, const QList<ZipEntry> &entries, bool streamed = false,
                     const QByteArray &comment = QByteArray())
{
    QJsonArray list;
    for (const ZipEntry &entry : entries) {
        list.append(QJsonObject{{"name", entry.name},
                                {"data", QString::fromLatin1(entry.data.toBase64())},
                                {"mode", entry.mode},
                                {"deflated", entry.deflated}});
    }
    const char *script = R"(
import base64, json, sys, zipfile
entries = json.load(sys.stdin)
class Unseekable:
    def __init__(self, f): self.f = f
    def write(self, b): return self.f.write(b)
    def flush(self): self.f.flush()
target = open(sys.argv[1], 'wb')
with zipfile.ZipFile(Unseekable(target) if sys.argv[2] == '1' else target, 'w') as archive:
    archive.comment = base64.b64decode(sys.argv[3])
    for e in entries:
        info = zipfile.ZipInfo(e['name'], date_time=(2024, 5, 6, 7, 8, 10))
        info.compress_type = zipfile.ZIP_DEFLATED if e['deflated'] else zipfile.ZIP_STORED
        if e['mode'] >= 0:
            info.create_system = 3
            info.external_attr = e['mode'] << 16
        else:
            info.create_system = 0
            info.external_attr = 0
        archive.writestr(info, base64.b64decode(e['data']))
target.close()
)";
    return runToolSpawned(TestSupport::python,
                          {QStringLiteral("-c"), QString::fromUtf8(script), path,
                           streamed ? QStringLiteral("1") : QStringLiteral("0"),
                           QString::fromLatin1(comment.toBase64())},
                          QJsonDocument(list).toJson());
}

// Every entry below the folder: relative path -> type, mode and content, so
// that two snapshots are equal exactly when the trees are byte-identical.
inline QMap<QString, QByteArray> snapshot(const QString &folder)
{
    QMap<QString, QByteArray> tree;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        const QString key = QDir(folder).relativeFilePath(path);
        QByteArray value = QByteArray::number(int(info.permissions()), 16) + ':';
        if (info.isSymLink())
            value += "link:" + info.symLinkTarget().toUtf8();
        else if (info.isDir())
            value += "dir";
        else
            value += TestSupport::fileBytes(path);
        tree.insert(key, value);
    }
    return tree;
}

// A journal text written by hand: each "{field}" becomes the record's
// "<length>:field".
inline QByteArray journalFields(const QByteArray &journal)
{
    QByteArray text;
    for (int at = 0; at < journal.size(); ++at) {
        const int end = journal.indexOf('}', at);
        if (journal[at] == '{' && end > at) {
            const QByteArray field = journal.mid(at + 1, end - at - 1);
            text += QByteArray::number(field.size()) + ':' + field;
            at = end;
        } else {
            text += journal[at];
        }
    }
    return text;
}

} // namespace UpdaterTest
