#include "updatertestsupport.h"

#include <QProcessEnvironment>
#include <QRegularExpression>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using UpdaterTest::ZipEntry;

namespace {

struct CliRun
{
    int code = -100;
    QString out;
    QString err;
};

} // namespace

// The updater program as a user meets it: started with options, console
// output (-l), a copy of the executable with its public key in a temporary
// installation folder, its log in a temporary home folder.
class TestSkerrowCli : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_keys;
    QTemporaryDir *m_root = nullptr;

    QString root() const { return m_root->path(); }
    QString inst() const { return root() + "/inst"; }
    QString exe() const { return inst() + "/Skerrow"; }
    QString logPath() const { return root() + "/home/.local/share/trevlo/Skerrow/app.log"; }
    QString log() const { return QString::fromUtf8(TestSupport::fileBytes(logPath())); }

    // unset: variables taken out of the environment; prefix: a program that
    // starts the updater (with its arguments before the updater's path)
    CliRun run(const QStringList &arguments, const QStringList &unset = QStringList(),
               const QStringList &prefix = QStringList(), const QString &killAt = QString())
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", root() + "/home");
        environment.remove("SKERROW_TEST_KILL_AT");
        if (!killAt.isEmpty())
            environment.insert("SKERROW_TEST_KILL_AT", killAt);
        environment.remove("XDG_DATA_HOME");
        for (const QString &name : unset)
            environment.remove(name);
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(root());
        if (prefix.isEmpty())
            process.start(exe(), arguments);
        else
            process.start(prefix.first(), prefix.mid(1) + QStringList{exe()} + arguments);
        CliRun result;
        if (!process.waitForStarted() || !process.waitForFinished(120000))
            return result;
        result.code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -200;
        // whole: a zero byte in an echoed line does not end the text
        const QByteArray out = process.readAllStandardOutput();
        const QByteArray err = process.readAllStandardError();
        result.out = QString::fromUtf8(out.constData(), out.size());
        result.err = QString::fromUtf8(err.constData(), err.size());
        return result;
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

    // The usage text of the updater named Skerrow, each line ended by a newline.
    static QString usageText()
    {
        return "Skerrow version 1.0.0.0\n"
               "\n"
               "usage: Skerrow -c<command> <command params>\n"
               "\n"
               "\n"
               "   -cC -p<prev version directory (optional)> -d<current version directory> "
               "-o<output archive file name>\n"
               "       Create patch update based on previous (optional) and current release.\n"
               "\n"
               "       Example:\n"
               "       Skerrow -cC -pcompile/Release1100 -dcompile/Release1200 "
               "-omyprog_1.2.0.0.zip\n"
               "\n"
               "       Optional parameters:\n"
               "        -k<private key file> Sign the patch (<output>.sig) with this PEM key.\n"
               "        -v<version X.X.X.X> Also sign it for the update server as this version.\n"
               "        -b<version X.X.X.X> The release of the previous directory: the patch\n"
               "                            applies only onto it.\n"
               "\n"
               "\n"
               "   -cU -u\"<url with version template[version]>\" -v<version X.X.X.X>\n"
               "       Make update from url. Download update files and make updates.\n"
               "\n"
               "       Example:\n"
               "       Skerrow -cU "
               "-u\"http://www.example.com/update/"
               "?product=myprog&platform=win&version=[version]\" -v1.0.0.0\n"
               "\n"
               "       Optional parameters:\n"
               "        -w<processid> Wait process with processid to close.\n"
               "        -h<home directory> Target home directory.\n"
               "\n"
               "\n"
               "   -cF -f<file> Make update from local file.\n"
               "\n"
               "       Example:\n"
               "       Skerrow -cF -fDownloads/myprog_1.2.0.0.zip\n"
               "\n"
               "       Optional parameters:\n"
               "        -h<home directory> Target home directory.\n"
               "\n"
               "\n"
               "  Common optional parameters:\n"
               "   -l Force console output (not use gui).\n"
               "   -a Restart program with admin rights.\n"
               "   -r\"<program full path>\" Run program after update.\n";
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_keys.isValid());
        QVERIFY(UpdaterTest::makeKeyPair(m_keys.path()));
    }

    void init()
    {
        m_root = new QTemporaryDir;
        QVERIFY(m_root->isValid());
        QVERIFY(QDir().mkpath(inst()));
        QVERIFY(QDir().mkpath(root() + "/home"));
        QVERIFY(QFile::copy(SKERROW_EXECUTABLE, exe()));
        QVERIFY(QFile::copy(m_keys.path() + "/public.pem", inst() + "/skerrow-update.pem"));
        TestSupport::writeFile(inst() + "/keep.txt", "installed");
    }

    void cleanup()
    {
        delete m_root;
        m_root = nullptr;
    }

    void refusedOptions_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("usage"); // the usage text follows the message
        const QString invalid
                = "Error: invalid command or arguments. Type: \"Skerrow\" to get help.";
        QTest::newRow("-l alone") << QStringList{"-l"} << invalid << true;
        QTest::newRow("lower-case u") << QStringList{"-l", "-cu"} << invalid << true;
        QTest::newRow("capital C is no c") << QStringList{"-l", "-CU"} << invalid << true;
        QTest::newRow("slash prefix")
                << QStringList{"-l", "/cF"} << "Error: missing patch file name." << false;
        QTest::newRow("no url") << QStringList{"-l", "-cU"} << "Error: missing url." << false;
        QTest::newRow("no version") << QStringList{"-l", "-cU", "-uhttp://x/"}
                                    << "Error: missing version string." << false;
        QTest::newRow("wrong version") << QStringList{"-l", "-cU", "-uhttp://x/", "-v1.2.3"}
                                       << "Error: wrong version string." << false;
        QTest::newRow("no current folder") << QStringList{"-l", "-cC", "-p"}
                                           << "Error: missing current version directory." << false;
        QTest::newRow("no archive name")
                << QStringList{"-l", "-cC", "-dx"} << "Error: missing arhive file name." << false;
    }

    void refusedOptions()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        QFETCH(bool, usage);
        const QMap<QString, QByteArray> before = UpdaterTest::snapshot(inst());
        const CliRun result = run(arguments);
        QCOMPARE(result.code, 1);
        if (usage)
            QCOMPARE(result.err, message + "\n\n" + usageText() + '\n');
        else
            QCOMPARE(result.err, message + '\n');
        QVERIFY(log().contains(":\tError: " + message + '\n'));
        QCOMPARE(UpdaterTest::snapshot(inst()), before);
    }

    // On a console without a display (no -l) the usage and the refusals reach
    // standard error, and the exit code tells that nothing was done.
    void usageWithoutDisplay_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("first");
        const QString invalid
                = "Error: invalid command or arguments. Type: \"Skerrow\" to get help.\n\n";
        QTest::newRow("no option") << QStringList() << QString();
        QTest::newRow("--help") << QStringList{"--help"} << invalid;
        QTest::newRow("unknown option") << QStringList{"-x"} << invalid;
        QTest::newRow("unknown command") << QStringList{"-cQ"} << invalid;
    }

    void usageWithoutDisplay()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, first);
        const CliRun result = run(arguments, {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"});
        QCOMPARE(result.code, 1);
        QCOMPARE(result.err, first + usageText() + '\n');
        QCOMPARE(result.out, QString());
    }

    void missingOptionWithoutDisplay()
    {
        const CliRun result = run({"-cF"}, {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"});
        QCOMPARE(result.code, 1);
        QCOMPARE(result.err, QString("Error: missing patch file name.\n"));
    }

    // Started from a terminal where a display is at hand, a refused command
    // line is told on the terminal: a message box would hold the terminal.
    void usageOnATerminal()
    {
        // the updater on a pseudo-terminal; a run that is still going after 30 s
        // is ended and reported as 99
        const char *script = R"(
import os, pty, select, sys
pid, fd = pty.fork()
if pid == 0:
    os.execv(sys.argv[1], sys.argv[1:])
out = b''
while True:
    ready, _, _ = select.select([fd], [], [], 30)
    if not ready:
        os.kill(pid, 9)
        os.waitpid(pid, 0)
        sys.stdout.buffer.write(out)
        sys.exit(99)
    try:
        data = os.read(fd, 4096)
    except OSError:
        break
    if not data:
        break
    out += data
_, status = os.waitpid(pid, 0)
sys.stdout.buffer.write(out)
sys.exit(os.waitstatus_to_exitcode(status))
)";
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", root() + "/home");
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(root());
        process.start(TestSupport::python, {"-c", QString::fromUtf8(script), exe(), "--help"});
        QVERIFY(process.waitForFinished(60000));
        const QString terminal = QString::fromUtf8(process.readAllStandardOutput());
        QCOMPARE(process.exitCode(), 1);
        QVERIFY2(terminal.contains("usage: Skerrow -c<command> <command params>\r\n"),
                 qPrintable(terminal));
    }

    void logLinesAndWaitForEndedProcess()
    {
        QProcess ended;
        ended.start("/bin/true", QStringList());
        QVERIFY(ended.waitForFinished());
        const QString pid = QString::number(ended.processId() ? ended.processId() : 999999);
        const CliRun result = run({"-l", "-w" + pid, "-cX"});
        QCOMPARE(result.code, 1);
        const QString text = log();
        const QRegularExpression start("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d:\\t---------- "
                                       "Start program ----------\\n");
        QVERIFY2(start.match(text).hasMatch(), qPrintable(text));
        QVERIFY(text.contains(":\tStart program: 1.0.0.0\n"));
        QVERIFY(text.contains(": " + exe() + " -cX -l -w" + pid + '\n'));
        QVERIFY(text.contains(":\tWait process to finish: " + pid + '\n'));
        QVERIFY(text.endsWith(":\t---------- End program ----------\n"));
    }

    void badProcessId()
    {
        const CliRun result = run({"-l", "-wabc", "-cF", "-fx"});
        QCOMPARE(result.code, 1);
        QVERIFY(log().contains(":\tError: error parsing pid.\n"));
        QVERIFY(!log().contains("Start extracting"));
    }

    void logSizeLimit_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("appended");
        QTest::newRow("1 MiB is appended to") << 1048576 << true;
        QTest::newRow("one byte more is truncated") << 1048577 << false;
    }

    void logSizeLimit()
    {
        QFETCH(int, size);
        QFETCH(bool, appended);
        QVERIFY(QDir().mkpath(QFileInfo(logPath()).path()));
        TestSupport::writeFile(logPath(), QByteArray(size, 'x'));
        run({"-l", "-cX"});
        const QByteArray text = TestSupport::fileBytes(logPath());
        QCOMPARE(text.startsWith("xxxx"), appended);
        QVERIFY(text.contains("Start program: 1.0.0.0"));
    }

    void appliesSignedPatch()
    {
        TestSupport::writeFile(inst() + "/old.txt", "old");
        const QString script = " mkd===data/cache \r\n"
                               ";a comment\n"
                               "\n"
                               "rm===old.txt\n"
                               "chmod===bin/tool===110\n"
                               "chmod===bin/run===111\n"
                               "mkf===data/empty\n"
                               "cp===keep.txt===copy.txt\n"
                               "mv===copy.txt===data/moved.txt\n"
                               "sh===/bin/sh===-c|||||echo out; exit 3\n";
        const QString file = patch({{"bin/tool", "#!/bin/sh\n", 0100755},
                                    {"bin/run", "#!/bin/sh\n", 0100644},
                                    {"docs\\readme.txt", "read me", 0100644, false},
                                    {"empty/", "", -1, false},
                                    {"__app_upd_actions.txt", script.toUtf8()}});
        QVERIFY(!file.isEmpty());
        const CliRun result = run({"-l", "-cF", "-f" + file, "-r" + restartProgram()});
        QCOMPARE(result.err, QString());
        QCOMPARE(result.code, 0);
        QVERIFY(result.out.startsWith("Start extracting patch archive...\n"
                                      "Extracted file: bin/tool (size: 10 B, compressed: 12 B)\n"));
        QVERIFY(result.out.contains("\nmkd===data/cache\nrm===old.txt\n"));
        QVERIFY(result.out.contains("out\n\nExit code: 3\n\n"));
        QVERIFY(result.out.endsWith("End executing commands.\nEnd pathing.\n"));

        QCOMPARE(TestSupport::fileBytes(inst() + "/docs/readme.txt"), QByteArray("read me"));
        QVERIFY(QFileInfo(inst() + "/empty").isDir());
        QVERIFY(QFileInfo(inst() + "/data/cache").isDir());
        QVERIFY(!QFile::exists(inst() + "/old.txt"));
        QVERIFY(!QFileInfo(inst() + "/bin/tool").isExecutable());
        QVERIFY(QFileInfo(inst() + "/bin/run").isExecutable());
        QCOMPARE(QFileInfo(inst() + "/data/empty").size(), 0);
        QCOMPARE(TestSupport::fileBytes(inst() + "/data/moved.txt"), QByteArray("installed"));
        QVERIFY(!QFile::exists(inst() + "/copy.txt"));
        QCOMPARE(QFileInfo(inst() + "/docs/readme.txt").lastModified(),
                 QDateTime(QDate(2024, 5, 6), QTime(7, 8, 10)));
        QCOMPARE(QDir(inst() + "/bin").entryList(QDir::Files | QDir::Hidden),
                 QStringList({"run", "tool"}));
        QTRY_VERIFY(QFile::exists(root() + "/restarted"));
        QVERIFY(log().contains(":\tStart program: " + root() + "/restart.sh, Args : \n"));
    }

    void streamedArchive()
    {
        const QString file = root() + "/streamed.zip";
        QVERIFY(UpdaterTest::writeZip(file,
                                      {{"a.txt", QByteArray(3000, 'a')},
                                       {"b/c.txt", "second"},
                                       {"__app_upd_actions.txt", "mkd===made\n"}},
                                      true));
        QVERIFY(TestSupport::fileBytes(file).contains("PK\x07\x08"));
        QVERIFY(UpdaterTest::signFile(file, m_keys.path() + "/private.pem"));
        const CliRun result = run({"-l", "-cF", "-f" + file});
        QCOMPARE(result.err, QString());
        QCOMPARE(result.code, 0);
        QCOMPARE(TestSupport::fileBytes(inst() + "/a.txt"), QByteArray(3000, 'a'));
        QCOMPARE(TestSupport::fileBytes(inst() + "/b/c.txt"), QByteArray("second"));
        QVERIFY(QFileInfo(inst() + "/made").isDir());
        QVERIFY2(result.out.contains("Extracted file: a.txt (size: 2.92 KB, compressed: "),
                 qPrintable(result.out));
    }

    void executableBitFromTheFilesMode()
    {
        // an archive of a maker without Unix modes keeps the replaced file's mode
        TestSupport::writeFile(inst() + "/tool", "v1");
        QVERIFY(QFile::setPermissions(inst() + "/tool", QFileDevice::ReadOwner
                                                                | QFileDevice::WriteOwner
                                                                | QFileDevice::ExeOwner));
        const QString file = patch({{"tool", "v2", -1}, {"new.exe", "x", -1}});
        QCOMPARE(run({"-l", "-cF", "-f" + file}).code, 0);
        QCOMPARE(TestSupport::fileBytes(inst() + "/tool"), QByteArray("v2"));
        QVERIFY(QFileInfo(inst() + "/tool").isExecutable());
        QVERIFY(!QFileInfo(inst() + "/new.exe").isExecutable());
    }

    void refusedArchivesLeaveTheInstallation_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("unsigned") << "unsigned";
        QTest::newRow("truncated") << "truncated";
        QTest::newRow("tampered") << "tampered";
        QTest::newRow("other key") << "other key";
        QTest::newRow("missing file") << "missing";
    }

    void refusedArchivesLeaveTheInstallation()
    {
        QFETCH(QString, damage);
        const QString file = patch({{"keep.txt", "replaced", 0100644, false},
                                    {"__app_upd_actions.txt", "mkd===made\n"}});
        QVERIFY(!file.isEmpty());
        QByteArray bytes = TestSupport::fileBytes(file);
        if (damage == "unsigned") {
            QVERIFY(QFile::remove(file + ".sig"));
        } else if (damage == "truncated") {
            TestSupport::writeFile(file, bytes.left(bytes.size() - 30));
        } else if (damage == "tampered") {
            QVERIFY(bytes.indexOf("replaced") > 0);
            bytes[bytes.indexOf("replaced")] = 'R';
            TestSupport::writeFile(file, bytes);
        } else if (damage == "other key") {
            QTemporaryDir other;
            QVERIFY(UpdaterTest::makeKeyPair(other.path()));
            QVERIFY(UpdaterTest::signFile(file, other.path() + "/private.pem"));
        } else {
            QVERIFY(QFile::remove(file));
        }
        const QMap<QString, QByteArray> before = UpdaterTest::snapshot(inst());
        const CliRun result = run({"-l", "-cF", "-f" + file, "-r" + restartProgram()});
        QCOMPARE(result.code, 255); // -1
        QVERIFY(result.err.contains("Errors occurred during execution. See log for details.\n"
                                    + logPath()));
        QCOMPARE(result.out, QString());
        QCOMPARE(UpdaterTest::snapshot(inst()), before);
        QVERIFY(!log().contains("Start program: " + root()));
    }

    void entryFailuresLeaveTheInstallation_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("error");
        const QString illegal = "ZIP Exception: Illegal entry name %1 containing parent "
                                "directory reference";
        QTest::newRow("leading ../") << "../x" << illegal.arg("../x");
        QTest::newRow("inner /../") << "a/../../x" << illegal.arg("a/../../x");
        QTest::newRow("backslashes") << "..\\x" << illegal.arg("..\\x");
        QTest::newRow("absolute") << "/tmp/x" << illegal.arg("/tmp/x");
        // a zero byte would end the name at "keep": the entry would replace keep.txt
        const QString zero = QStringLiteral("keep") + QChar(0) + QStringLiteral(".txt");
        QTest::newRow("zero byte") << zero << illegal.arg(zero);
        const QString escape = QStringLiteral("a") + QChar(0x1b) + QStringLiteral("b");
        QTest::newRow("control character") << escape << illegal.arg(escape);
        // found when the entries are put in place, after others are
        QTest::newRow("through a link") << "out/x"
                                        << "Bad path syntax: Path outside of home directory: out/x";
    }

    // One bad entry and nothing of the patch is applied: not the entries before
    // or after it, not the removals at the head of its script.
    void entryFailuresLeaveTheInstallation()
    {
        QFETCH(QString, name);
        QFETCH(QString, error);
        QVERIFY(QDir().mkpath(root() + "/outside"));
        QVERIFY(QFile::link(root() + "/outside", inst() + "/out"));
        TestSupport::writeFile(inst() + "/old.txt", "old");
        // Python's zipfile ends a name at a zero byte: the archive is written
        // with a stand-in of the same length, which is then put right
        const QString marker = QString(name).replace(QChar(0), QLatin1Char('#'));
        const QString file = root() + "/patch.zip";
        QVERIFY(UpdaterTest::writeZip(file,
                                      {{"keep.txt", "replaced", 0100644},
                                       {"first.txt", "1", 0100644},
                                       {marker, "evil", 0100644},
                                       {"last.txt", "2", 0100644},
                                       {"__app_upd_actions.txt", "rm===old.txt\nmkd===made\n"}}));
        if (marker != name) {
            QByteArray bytes = TestSupport::fileBytes(file);
            QCOMPARE(bytes.count(marker.toUtf8()), 2); // local header, central directory
            bytes.replace(marker.toUtf8(), name.toUtf8());
            TestSupport::writeFile(file, bytes);
        }
        QVERIFY(UpdaterTest::signFile(file, m_keys.path() + "/private.pem"));
        const QMap<QString, QByteArray> before = UpdaterTest::snapshot(inst());
        const CliRun result = run({"-l", "-cF", "-f" + file, "-r" + restartProgram()});
        QCOMPARE(result.code, 255); // -1
        QVERIFY2(result.err.startsWith(error + '\n'), qPrintable(result.err));
        QVERIFY(result.out.contains("The patch was not applied; the installation is unchanged.\n"));
        QVERIFY(!result.out.contains("Start executing commands..."));
        QCOMPARE(UpdaterTest::snapshot(inst()), before);
        QCOMPARE(TestSupport::fileBytes(inst() + "/keep.txt"), QByteArray("installed"));
        QVERIFY(QDir(root() + "/outside").isEmpty());
        QVERIFY(!QFile::exists(root() + "/x"));
        QVERIFY(!log().contains("Start program: " + root()));
    }

    void actionLinesStayInside_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("error");
        const QString outside = "Bad path syntax: Path outside of home directory: ";
        QTest::newRow("rm three fields") << "rm===a===b"
                                         << "Invalid argument: Invalid command rm===a===b";
        QTest::newRow("mkd three fields") << "mkd===x===y"
                                          << "Invalid argument: Invalid command mkd===x===y";
        QTest::newRow("chmod two digits")
                << "chmod===keep.txt===11"
                << "Invalid argument: Invalid command chmod===keep.txt===11";
        QTest::newRow("unknown word") << "del===keep.txt"
                                      << "Invalid argument: Invalid command del===keep.txt";
        QTest::newRow("parent parts") << "mkf===a/../../x" << outside + "a/../../x";
        QTest::newRow("absolute") << "rm===/tmp" << outside + "/tmp";
        QTest::newRow("drive letter") << "mkd===C:\\x" << outside + "C:\\x";
        QTest::newRow("home itself") << "rm===." << outside + ".";
        QTest::newRow("mkf through link") << "mkf===out/x" << outside + "out/x";
        QTest::newRow("chmod through link") << "chmod===out/f===111" << outside + "out/f";
        QTest::newRow("cp into link") << "cp===keep.txt===out/f" << outside + "out/f";
        QTest::newRow("cp from link") << "cp===out/f===copy" << outside + "out/f";
        QTest::newRow("mv into link") << "mv===keep.txt===out/g" << outside + "out/g";
        QTest::newRow("mkd through link") << "mkd===out/d" << outside + "out/d";
        // a zero byte ends the path for every system call: these would name the
        // installation folder itself
        const QChar zero(0);
        const QString invalid = "Invalid argument: Invalid command ";
        for (const QString &line : {"rm===" + QString(zero), "chmod===" + QString(zero) + "===000",
                                    "cp===" + QString(zero) + "===c", "mkd===sub/" + QString(zero),
                                    "sh===" + QString(zero) + "===x"})
            QTest::newRow(qPrintable("zero byte: " + QString(line).replace(zero, "\\0")))
                    << line << invalid + line;
        const QString tab = "mv===keep.txt===a\tb";
        QTest::newRow("tab in a path") << tab << invalid + tab;
        const QString escape = "mkf===a" + QString(QChar(0x1b)) + "[2J";
        QTest::newRow("escape in a path") << escape << invalid + escape;
        QTest::newRow("cp into itself")
                << "cp===sub===sub/c"
                << "Invalid argument: Destination lies inside the source: cp===sub===sub/c";
        QTest::newRow("cp into itself through a link")
                << "cp===sub===insub/c"
                << "Invalid argument: Destination lies inside the source: cp===sub===insub/c";
        QTest::newRow("cp onto itself") << "cp===keep.txt===keep.txt"
                                        << "Invalid argument: Destination lies inside the source: "
                                           "cp===keep.txt===keep.txt";
    }

    void actionLinesStayInside()
    {
        QFETCH(QString, line);
        QFETCH(QString, error);
        QVERIFY(QDir().mkpath(root() + "/outside"));
        TestSupport::writeFile(root() + "/outside/f", "outside");
        QVERIFY(QFile::link(root() + "/outside", inst() + "/out"));
        QVERIFY(QDir().mkpath(inst() + "/sub"));
        TestSupport::writeFile(inst() + "/sub/inner.txt", "inner");
        QVERIFY(QFile::link(inst() + "/sub", inst() + "/insub"));
        const QMap<QString, QByteArray> outsideBefore = UpdaterTest::snapshot(root() + "/outside");
        const QMap<QString, QByteArray> before = UpdaterTest::snapshot(inst());
        const QString file = patch({{"__app_upd_actions.txt",
                                     ("mkd===before\n" + line + "\r\nmkd===after\n").toUtf8()}});
        const CliRun result = run({"-l", "-cF", "-f" + file, "-r" + restartProgram()});
        // a failing line is reported and the patch goes on
        QCOMPARE(result.code, 0);
        QCOMPARE(result.err, error + '\n');
        QVERIFY(QFileInfo(inst() + "/before").isDir());
        QVERIFY(QFileInfo(inst() + "/after").isDir());
        QCOMPARE(UpdaterTest::snapshot(root() + "/outside"), outsideBefore);
        QMap<QString, QByteArray> after = UpdaterTest::snapshot(inst());
        after.remove("before");
        after.remove("after");
        QCOMPARE(after, before);
        QTRY_VERIFY(QFile::exists(root() + "/restarted"));
    }

    void rmRemovesALinkNotItsTarget()
    {
        QVERIFY(QDir().mkpath(root() + "/outside"));
        TestSupport::writeFile(root() + "/outside/f", "outside");
        QVERIFY(QFile::link(root() + "/outside", inst() + "/out"));
        QVERIFY(QFile::link(inst() + "/keep.txt", inst() + "/inner"));
        const QString file = patch({{"__app_upd_actions.txt", "rm===out\nchmod===inner===100\n"}});
        const CliRun result = run({"-l", "-cF", "-f" + file});
        QCOMPARE(result.err, QString());
        QCOMPARE(result.code, 0);
        QVERIFY(!QFileInfo(inst() + "/out").exists());
        QCOMPARE(TestSupport::fileBytes(root() + "/outside/f"), QByteArray("outside"));
        QVERIFY(!(QFileInfo(inst() + "/keep.txt").permissions() & QFileDevice::WriteOwner));
    }

    void corruptEntryKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("error");
        QTest::newRow("crc") << "crc"
                             << "ZIP Exception: CRC mismatch. Corrupt file: ";
        QTest::newRow("size") << "size"
                              << "ZIP Exception: Filesizes do not match. Corrupt file: ";
    }

    void corruptEntryKeepsTheOldFile()
    {
        QFETCH(QString, damage);
        QFETCH(QString, error);
        const QString file = root() + "/bad.zip";
        QVERIFY(UpdaterTest::writeZip(file, {{"keep.txt", "new content", 0100644, false}}));
        QByteArray bytes = TestSupport::fileBytes(file);
        // local header: CRC at offset 14, uncompressed size at 22 (stored: data read by size)
        if (damage == "crc") {
            bytes[14] = char(bytes[14] ^ 0x55);
        } else {
            bytes[22] = char(bytes[22] + 1);
        }
        TestSupport::writeFile(file, bytes);
        QVERIFY(UpdaterTest::signFile(file, m_keys.path() + "/private.pem"));
        const CliRun result = run({"-l", "-cF", "-f" + file, "-r" + restartProgram()});
        QCOMPARE(result.code, 255); // -1
        QVERIFY2(result.err.startsWith(error + inst() + "/keep.txt\n"), qPrintable(result.err));
        QCOMPARE(TestSupport::fileBytes(inst() + "/keep.txt"), QByteArray("installed"));
        QCOMPARE(QDir(inst()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                 QStringList({"Skerrow", "keep.txt", "skerrow-update.pem"}));
    }

    void replacesItselfAndRemovesTheOldVersionNextTime()
    {
        TestSupport::writeFile(inst() + "/Skerrow.oldversion", "left over");
        const QByteArray newExecutable = TestSupport::fileBytes(exe()) + "v2";
        const QString file = patch({{"Skerrow", newExecutable, 0100755}});
        const CliRun result = run({"-l", "-cF", "-f" + file});
        QCOMPARE(result.err, QString());
        QCOMPARE(result.code, 0);
        QVERIFY(result.out.endsWith("End pathing.\nNeed restart updater.\n"));
        QVERIFY(log().contains(":\tRemove file: " + inst() + "/Skerrow.oldversion\n"));
        QVERIFY(log().contains(":\tOverwrite myself: " + exe() + '\n'));
        // the first leftover was removed at the start, so the running file took its name
        QVERIFY(QFile::exists(inst() + "/Skerrow.oldversion"));
        QCOMPARE(TestSupport::fileBytes(exe()), newExecutable);
        QVERIFY(QFileInfo(exe()).isExecutable());

        const CliRun second = run({"-l", "-cX"});
        QCOMPARE(second.code, 1);
        QVERIFY(!QFile::exists(inst() + "/Skerrow.oldversion"));
    }

    // Root writes into read-only folders: run as root (as CI is), the updater
    // runs as nobody on folders that nobody owns.
    // A patch that replaces the updater and then fails puts the running
    // updater back under its own name.
    void failedSelfReplacementIsTakenBack()
    {
        QVERIFY(QDir().mkpath(root() + "/outside"));
        QVERIFY(QFile::link(root() + "/outside", inst() + "/out"));
        const QByteArray original = TestSupport::fileBytes(exe());
        const QString file = patch({{"Skerrow", original + "v2", 0100755},
                                    {"keep.txt", "replaced", 0100644},
                                    {"out/x", "evil", 0100644}});
        const QMap<QString, QByteArray> before = UpdaterTest::snapshot(inst());
        const CliRun result = run({"-l", "-cF", "-f" + file});
        QCOMPARE(result.code, 255); // -1
        QVERIFY(!result.out.contains("Need restart updater."));
        QCOMPARE(UpdaterTest::snapshot(inst()), before);
        QCOMPARE(TestSupport::fileBytes(exe()), original);
        QVERIFY(!QFile::exists(exe() + ".oldversion"));
        // the updater still runs
        QCOMPARE(run({"-l", "-cX"}).code, 1);
    }

    void readOnlyHomeFolder()
    {
        QStringList asUser;
        uid_t user = ::geteuid();
        if (user == 0) {
            const passwd *nobody = ::getpwnam("nobody");
            QVERIFY2(nobody, "no user nobody");
            QVERIFY2(QFileInfo::exists("/usr/bin/setpriv"), "setpriv (util-linux) is missing");
            user = nobody->pw_uid;
            asUser = QStringList{"/usr/bin/setpriv", "--reuid=" + QString::number(nobody->pw_uid),
                                 "--regid=" + QString::number(nobody->pw_gid), "--clear-groups",
                                 "--"};
        }
        QVERIFY(QDir().mkpath(root() + "/locked"));
        const QString file = patch({{"a.txt", "a", 0100644}});
        if (!asUser.isEmpty()) {
            QVERIFY(::chown(QFile::encodeName(root()).constData(), user, gid_t(-1)) == 0);
            QDirIterator it(root(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                            QDirIterator::Subdirectories);
            while (it.hasNext())
                QVERIFY(::lchown(QFile::encodeName(it.next()).constData(), user, gid_t(-1)) == 0);
        }
        QVERIFY(QFile::setPermissions(root() + "/locked",
                                      QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        const CliRun result
                = run({"-l", "-cF", "-f" + file, "-h" + root() + "/locked"}, QStringList(), asUser);
        QFile::setPermissions(root() + "/locked", QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                          | QFileDevice::ExeOwner);
        QCOMPARE(result.code, 255);
        QVERIFY2(result.err.endsWith("Error check access to destination folder.\n"),
                 qPrintable(result.err));
        QVERIFY(log().contains(":\tError: Check access to destination directory failed "));
        // the log was written by the user the case ran as
        QCOMPARE(QFileInfo(logPath()).ownerId(), uint(user));
        QVERIFY(QDir(root() + "/locked").isEmpty());
    }

    void homeFolderOption()
    {
        QVERIFY(QDir().mkpath(root() + "/other"));
        const QString file = patch({{"sub/a.txt", "a", 0100644}});
        const CliRun result = run({"-l", "-cF", "-f" + file, "-h" + root() + "/other"});
        QCOMPARE(result.code, 0);
        QCOMPARE(TestSupport::fileBytes(root() + "/other/sub/a.txt"), QByteArray("a"));
        QVERIFY(!QFile::exists(inst() + "/sub"));
    }
    // The updater killed at each point of an apply, one run after another:
    // the next start takes back what the cut-short apply had done, and the
    // installation is the old release byte for byte, with nothing of the
    // patch left in it. The take-back is cut short as well, at every one of
    // its points, and the start after it once more: the start after that
    // still leaves the old release. A run that is not killed applies the
    // whole patch.
    void interruptedApplyIsTakenBackAtTheNextStart_data()
    {
        QTest::addColumn<bool>("self");        // the patch replaces the updater too
        QTest::addColumn<bool>("throughLink"); // the home folder named through a link
        QTest::newRow("entries and removals") << false << false;
        QTest::newRow("with the updater itself") << true << false;
        QTest::newRow("home named through a link") << false << true;
    }

    void interruptedApplyIsTakenBackAtTheNextStart()
    {
        QFETCH(bool, self);
        QFETCH(bool, throughLink);
        QStringList home;
        if (throughLink) {
            QVERIFY(QFile::link(inst(), root() + "/installed"));
            home << "-h" + root() + "/installed";
        }
        QVERIFY(QDir().mkpath(inst() + "/gonedir/inner"));
        QVERIFY(QDir().mkpath(inst() + "/sub"));
        TestSupport::writeFile(inst() + "/old.txt", "old");
        TestSupport::writeFile(inst() + "/gonedir/inner/x", "x");
        TestSupport::writeFile(inst() + "/sub/kept.txt", "kept");
        ::chmod(QFile::encodeName(inst() + "/sub/kept.txt").constData(), 0640);
        QList<ZipEntry> entries{
                {"keep.txt", "replaced", 0100644},
                {"sub/kept.txt", "changed", 0100600},
                {"emptydir/", QByteArray(), 040755, false},
                {"newdir/deep/n.txt", "new", 0100644},
                {"sub/added.txt", "added", 0100644},
                {"__app_upd_actions.txt", "rm===old.txt\nrm===gonedir\nmkd===made\n"}};
        // A new updater: the same program with bytes behind it.
        const QByteArray newUpdater = TestSupport::fileBytes(exe()) + "a newer release";
        if (self)
            entries.insert(1, {"Skerrow", newUpdater, 0100755});
        const QString file = patch(entries);
        QVERIFY(!file.isEmpty());
        const QMap<QString, QByteArray> before = UpdaterTest::snapshot(inst());
        const QStringList applyPatch = QStringList{"-l", "-cF", "-f" + file} + home;
        // The next start, here with a patch file that is not there.
        const QStringList nextStart = QStringList{"-l", "-cF", "-f" + root() + "/none.zip"} + home;
        const auto tookBack = [&](const QString &when) {
            const QMap<QString, QByteArray> after = UpdaterTest::snapshot(inst());
            if (after != before) {
                for (auto it = after.begin(); it != after.end(); ++it) {
                    if (before.value(it.key()) != it.value())
                        qWarning() << when << "differs:" << it.key();
                }
                for (auto it = before.begin(); it != before.end(); ++it) {
                    if (!after.contains(it.key()))
                        qWarning() << when << "missing:" << it.key();
                }
            }
            return after == before;
        };
        const auto takeBackCut = [&](int point, int cut, int cutAgain) {
            const QString when = QString("apply cut at %1, take-back at %2, then at %3")
                                         .arg(point)
                                         .arg(cut)
                                         .arg(cutAgain);
            const int said = log().count("Taking back the patch that was interrupted");
            if (run(applyPatch, {}, {}, QString::number(point)).code != -200)
                return false;
            const bool cutShort = run(nextStart, {}, {}, QString::number(cut)).code == -200;
            if (cutShort)
                run(nextStart, {}, {}, QString::number(cutAgain));
            [&] { QCOMPARE(run(nextStart).code, 255); }();
            [&] { QVERIFY2(tookBack(when), qPrintable(when)); }();
            [&] {
                QVERIFY2(log().count("Taking back the patch that was interrupted") > said,
                         qPrintable(when));
            }();
            return cutShort;
        };
        QVERIFY(UpdaterTest::runTool("cp", {"-a", inst(), root() + "/pristine"}));
        int killed = 0;
        int lastPoint = 0;
        for (int point = 1; point < 200; ++point) {
            const CliRun applied = run(applyPatch, {}, {}, QString::number(point));
            if (applied.code != -200) {
                // past the last point
                QCOMPARE(applied.code, 0);
                break;
            }
            ++killed;
            lastPoint = point;
            const int said = log().count("Taking back the patch that was interrupted");
            const CliRun next = run(nextStart);
            QCOMPARE(next.code, 255);
            QVERIFY2(tookBack(QString("apply cut at %1").arg(point)),
                     qPrintable(QString::number(point)));
            // and the log says so, once
            QCOMPARE(log().count("Taking back the patch that was interrupted"), said + 1);
            // the same cut, its take-back cut as well at one of its first points
            takeBackCut(point, 1 + point % 7, 1 + point % 2);
            if (QTest::currentTestFailed())
                return;
        }
        // Every step was cut at least once: the removals, the replaced and
        // the new files, the new folders.
        QVERIFY2(killed >= 10, qPrintable(QString::number(killed)));
        QCOMPARE(TestSupport::fileBytes(inst() + "/keep.txt"), QByteArray("replaced"));
        QCOMPARE(TestSupport::fileBytes(inst() + "/newdir/deep/n.txt"), QByteArray("new"));
        QVERIFY(!QFile::exists(inst() + "/old.txt"));
        QVERIFY(QFileInfo(inst() + "/made").isDir());
        QVERIFY(QDir(inst())
                        .entryList({".skerrow-patch-*"}, QDir::AllEntries | QDir::Hidden)
                        .isEmpty());
        if (self) {
            QCOMPARE(TestSupport::fileBytes(exe()), newUpdater);
            QVERIFY(QFile::exists(exe() + ".oldversion"));
        }

        // The old release again, and the longest take-back (the apply cut at
        // its last point) cut at each of its points, the start after it at
        // its first or its second.
        QVERIFY(QDir(inst()).removeRecursively());
        QVERIFY(UpdaterTest::runTool("cp", {"-a", root() + "/pristine", inst()}));
        QVERIFY(tookBack("the old release"));
        int cut = 1;
        for (; cut < 400; ++cut) {
            if (!takeBackCut(lastPoint, cut, 1 + cut % 2))
                break;
            if (QTest::currentTestFailed())
                return;
        }
        // at least one point for each of its steps (the apply has two)
        QVERIFY2(cut > killed / 2, qPrintable(QString::number(cut)));
    }

    // A second updater started while the first applies a patch leaves that
    // patch alone: the first holds its journal, and ends with the whole
    // patch in place.
    void secondUpdaterLeavesARunningApplyAlone()
    {
        TestSupport::writeFile(inst() + "/old.txt", "old");
        const QString file = patch({{"keep.txt", "replaced", 0100644},
                                    {"sub/a.txt", "a", 0100644},
                                    {"sub/b.txt", "b", 0100644},
                                    {"__app_upd_actions.txt", "rm===old.txt\n"}});
        QProcess first;
        // after keep.txt and the folder sub are in place
        QVERIFY(startPaused(first, {"-l", "-cF", "-f" + file}, 8));
        QCOMPARE(TestSupport::fileBytes(inst() + "/keep.txt"), QByteArray("replaced"));

        const CliRun second = run({"-l", "-cF", "-f" + root() + "/none.zip"});
        QCOMPARE(second.code, 255);
        QVERIFY(!log().contains("Taking back the patch that was interrupted"));
        QVERIFY(log().contains("Another updater is applying the patch in "));

        first.write("\n");
        QVERIFY(first.waitForFinished(60000));
        QCOMPARE(first.exitStatus(), QProcess::NormalExit);
        QCOMPARE(first.exitCode(), 0);
        QCOMPARE(TestSupport::fileBytes(inst() + "/keep.txt"), QByteArray("replaced"));
        QCOMPARE(TestSupport::fileBytes(inst() + "/sub/a.txt"), QByteArray("a"));
        QCOMPARE(TestSupport::fileBytes(inst() + "/sub/b.txt"), QByteArray("b"));
        QVERIFY(!QFile::exists(inst() + "/old.txt"));
        QVERIFY(QDir(inst()).entryList({".skerrow-*"}, QDir::AllEntries | QDir::Hidden).isEmpty());
    }

    // An undo that cannot put an original back (another folder stands in
    // its place) keeps the patch's folder and its journal, says so, and the
    // next start tries again: once the place is free, the old release is
    // back whole. The take-back is the next start's (the apply killed), or
    // the apply's own (a later entry cannot be put in place).
    void failedUndoIsTriedAgainAtTheNextStart_data()
    {
        QTest::addColumn<bool>("inTheRun");
        QTest::newRow("at the next start") << false;
        QTest::newRow("in the apply's own take-back") << true;
    }

    void failedUndoIsTriedAgainAtTheNextStart()
    {
        QFETCH(bool, inTheRun);
        QVERIFY(QDir().mkpath(inst() + "/gonedir/inner"));
        TestSupport::writeFile(inst() + "/gonedir/inner/x", "x");
        QVERIFY(QDir().mkpath(root() + "/outside"));
        QVERIFY(QFile::link(root() + "/outside", inst() + "/out"));
        QList<ZipEntry> entries{{"keep.txt", "replaced", 0100644},
                                {"__app_upd_actions.txt", "rm===gonedir\n"}};
        // an entry through a link out of the installation, which is refused
        if (inTheRun)
            entries.insert(1, {"out/x", "evil", 0100644});
        const QString file = patch(entries);
        const QMap<QString, QByteArray> before = UpdaterTest::snapshot(inst());
        CliRun next;
        if (inTheRun) {
            QProcess apply;
            // once gonedir is aside
            QVERIFY(startPaused(apply, {"-l", "-cF", "-f" + file}, 2));
            QVERIFY(QDir().mkpath(inst() + "/gonedir/someone"));
            apply.write("\n");
            QVERIFY(apply.waitForFinished(60000));
            QCOMPARE(apply.exitCode(), 255);
            next.err = QString::fromUtf8(apply.readAllStandardError());
        } else {
            // killed once gonedir is aside
            QCOMPARE(run({"-l", "-cF", "-f" + file}, {}, {}, "2").code, -200);
            QVERIFY(!QFile::exists(inst() + "/gonedir"));
            QVERIFY(QDir().mkpath(inst() + "/gonedir/someone"));
            next = run({"-l", "-cF", "-f" + root() + "/none.zip"});
            QCOMPARE(next.code, 255);
        }
        QVERIFY2(next.err.contains("The patch could not be taken back completely"),
                 qPrintable(next.err));
        QVERIFY(log().contains("the next start of the updater tries again."));
        QCOMPARE(QDir(inst())
                         .entryList({".skerrow-patch-*"}, QDir::AllEntries | QDir::Hidden)
                         .size(),
                 1);

        QVERIFY(QDir(inst() + "/gonedir").removeRecursively());
        QCOMPARE(run({"-l", "-cF", "-f" + root() + "/none.zip"}).code, 255);
        QCOMPARE(UpdaterTest::snapshot(inst()), before);
    }

    // What the patch put in place is on the disk before the closing record
    // that lets the next start remove the originals: the file system is
    // flushed before it is written.
    void placedEntriesAreFlushedBeforeTheClosingRecord()
    {
        if (!UpdaterTest::runTool("strace", {"-f", "-o", "/dev/null", "true"}))
            QSKIP("strace cannot trace here");
        const QString file
                = patch({{"keep.txt", "replaced", 0100644}, {"sub/a.txt", "a", 0100644}});
        const QString trace = root() + "/trace.txt";
        const CliRun applied = run(
                {"-l", "-cF", "-f" + file}, {},
                {"strace", "-f", "-e", "trace=syncfs,write", "-e", "signal=none", "-o", trace});
        QCOMPARE(applied.code, 0);
        const QString lines = QString::fromUtf8(TestSupport::fileBytes(trace));
        const QRegularExpression closing("write\\((\\d+), \"done\\\\n\", 5\\)");
        const QRegularExpressionMatch match = closing.match(lines);
        QVERIFY2(match.hasMatch(), qPrintable(lines.right(2000)));
        const int flushed = lines.left(match.capturedStart())
                                    .lastIndexOf(QRegularExpression("syncfs\\(" + match.captured(1)
                                                                    + "\\)\\s*= 0"));
        QVERIFY2(flushed >= 0, qPrintable(lines.right(2000)));
        // and nothing of the patch written after it
        QVERIFY(lines.indexOf(QRegularExpression("write\\(\\d+, \"(made|aside) "), flushed) < 0);
    }

    // A journal that the updater never wrote (a damaged disk, or someone who
    // can write the installation) is refused, not followed: no step whose
    // path is no place strictly below the installation is taken back, no
    // link is followed, nothing outside is touched, and the journal is set
    // aside with one error, not read again at the next start. In the
    // journal text, {...} is a length-prefixed field, @I the installation
    // and @R the folder around it.
    void damagedJournalIsSetAsideOnce_data()
    {
        QTest::addColumn<QByteArray>("journal");
        const QByteArray header = "skerrow journal 1\n";
        QTest::newRow("zero byte in a path")
                << header + "made {@I/sub" + QByteArray(1, '\0') + "x}\n";
        QTest::newRow("path ending in /.") << header + "made {@I/sub/.}\n";
        QTest::newRow("path ending in /..") << header + "made {@I/sub/..}\n";
        QTest::newRow("the installation itself") << header + "made {@I}\n";
        QTest::newRow("a path through a link") << header + "made {@I/out/x}\n";
        QTest::newRow("a link up") << header + "made {@I/up/outside/x}\n";
        QTest::newRow("a link loop") << header + "made {@I/loop/x}\n";
        QTest::newRow("restored from outside") << header + "aside {@I/taken.txt} {@I/out/x}\n";
        QTest::newRow("restored to outside") << header + "aside {@I/out/y} {@I/sub/kept.txt}\n";
        QTest::newRow("a path outside") << header + "made {@R/outside/x}\n";
        QTest::newRow("unreadable records") << header + "made x\nmade {@I/sub}\n";
        QTest::newRow("not a journal") << QByteArray("PK\3\4 something else\n");
    }

    void damagedJournalIsSetAsideOnce()
    {
        QFETCH(QByteArray, journal);
        QVERIFY(QDir().mkpath(root() + "/outside"));
        TestSupport::writeFile(root() + "/outside/x", "outside");
        QVERIFY(QFile::link(root() + "/outside", inst() + "/out"));
        QVERIFY(QFile::link("..", inst() + "/up"));
        QVERIFY(QFile::link("loop", inst() + "/loop"));
        QVERIFY(QDir().mkpath(inst() + "/sub"));
        TestSupport::writeFile(inst() + "/sub/kept.txt", "kept");
        const QMap<QString, QByteArray> before = UpdaterTest::snapshot(inst());

        journal.replace("@I", QFile::encodeName(inst())).replace("@R", QFile::encodeName(root()));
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
        QVERIFY(QDir().mkpath(inst() + "/.skerrow-patch-damage"));
        TestSupport::writeFile(inst() + "/.skerrow-patch-damage/journal", text);

        const CliRun first = run({"-l", "-cF", "-f" + root() + "/none.zip"});
        QCOMPARE(first.code, 255);
        QCOMPARE(first.err.count("The journal of an interrupted patch cannot be read"), 1);
        const CliRun second = run({"-l", "-cF", "-f" + root() + "/none.zip"});
        QCOMPARE(second.code, 255);
        QVERIFY2(!second.err.contains("journal"), qPrintable(second.err));
        QCOMPARE(log().count("The journal of an interrupted patch cannot be read"), 1);

        QMap<QString, QByteArray> after = UpdaterTest::snapshot(inst());
        const QByteArray setAside = after.take(".skerrow-damaged-damage/journal");
        QCOMPARE(setAside.mid(setAside.indexOf(':') + 1), text);
        after.remove(".skerrow-damaged-damage");
        QCOMPARE(after, before);
        QCOMPARE(TestSupport::fileBytes(root() + "/outside/x"), QByteArray("outside"));
        QCOMPARE(QDir(root() + "/outside").entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{"x"});
    }

    // With no byte to spare (files may not grow at all) the apply is refused
    // cleanly, and nothing of it stays in the installation, not even its
    // empty work folder.
    void noRoomAtAllLeavesNothing()
    {
        const QString file = patch({{"keep.txt", "replaced", 0100644}});
        const QMap<QString, QByteArray> before = UpdaterTest::snapshot(inst());
        // the file-size limit refuses every byte (the signal it raises ignored)
        const CliRun applied
                = run({"-l", "-cF", "-f" + file}, {},
                      {"/bin/sh", "-c", "trap '' XFSZ; ulimit -f 0; exec \"$0\" \"$@\""});
        QCOMPARE(applied.code, 255); // -1
        QVERIFY2(applied.err.contains("Cannot write the patch journal"), qPrintable(applied.err));
        QCOMPARE(UpdaterTest::snapshot(inst()), before);
    }

    // The updater that is shipped (and installed) has no points at which a
    // test stops it: told to be killed at the first, it applies the patch.
    void shippedUpdaterCarriesNoTestHooks()
    {
        QVERIFY(QFile::remove(exe()));
        QVERIFY(QFile::copy(SKERROW_SHIPPED_EXECUTABLE, exe()));
        QVERIFY(!TestSupport::fileBytes(exe()).contains("SKERROW_TEST_"));
        const QString file
                = patch({{"keep.txt", "replaced", 0100644}, {"sub/a.txt", "a", 0100644}});
        const CliRun applied = run({"-l", "-cF", "-f" + file}, {}, {}, "1");
        QCOMPARE(applied.code, 0);
        QCOMPARE(TestSupport::fileBytes(inst() + "/keep.txt"), QByteArray("replaced"));
        QCOMPARE(TestSupport::fileBytes(inst() + "/sub/a.txt"), QByteArray("a"));
    }
};

VELMORA_TEST_MAIN(TestSkerrowCli)
#include "tst_skerrowcli.moc"
