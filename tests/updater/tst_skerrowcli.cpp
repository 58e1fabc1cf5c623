/*
 * Runs the updater as a separate process and judges it from outside, by exit code, console output,
 * log and the files it leaves. Typically patch() builds and signs an archive, a snapshot of inst()
 * is taken, run() starts the updater and a second snapshot is compared. Tests that need an unusual
 * archive write it with writeZip() and sign it after the last change, or the run would end at the
 * signature. In these tests exit code 0 means applied, 1 a refused command line and 255 a patch
 * that failed or was refused.
 */
#include "updaterclifixture.h"

#include <QProcessEnvironment>
#include <QRegularExpression>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using UpdaterTest::ZipEntry;

using UpdaterTest::CliRun;

// The updater program as a user meets it: its options, its log, its
// messages, the patches it applies and refuses.
class TestSkerrowCli : public QObject, public UpdaterTest::CliFixture
{
    Q_OBJECT

private:
    // The usage text of the updater named Skerrow, each line ended by a newline.
    static QString usageText()
    {
        // Compared with the program's output character by character, so blank lines and
        // indentation count. The program prints one more newline after this text, which the
        // callers add themselves.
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
               "        -v<version X.X.X.X> Also sign it for the update server as this version\n"
               "                            (needs -b).\n"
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
               "        -v<version X.X.X.X> The installed release: a patch made from another\n"
               "                            one is refused.\n"
               "\n"
               "\n"
               "  Common optional parameters:\n"
               "   -l Force console output (not use gui).\n"
               "   -a Restart program with admin rights.\n"
               "   -r\"<program full path>\" Run program after update.\n";
    }

private slots:
    void initTestCase() { makeKeys(); }
    // Qt Test calls init() and cleanup() around each data row, not just around each test function,
    // so a row may damage the installation without affecting the next one.
    void init() { makeInstallation(); }
    void cleanup() { removeInstallation(); }

    void refusedOptions_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("usage"); // the usage text follows the message
        const QString invalid
                = "Error: invalid command or arguments. Type: \"Skerrow\" to get help.";
        // A command that is not recognised brings the usage text. A known command with a missing
        // or malformed option brings just its one-line message.
        QTest::newRow("-l alone") << QStringList{"-l"} << invalid << true;
        QTest::newRow("lower-case u") << QStringList{"-l", "-cu"} << invalid << true;
        QTest::newRow("capital C is no c") << QStringList{"-l", "-CU"} << invalid << true;
        // A slash introduces an option as a dash does: "/cF" is understood as the command F and
        // fails only because -f is absent.
        QTest::newRow("slash prefix")
                << QStringList{"-l", "/cF"} << "Error: missing patch file name." << false;
        QTest::newRow("no url") << QStringList{"-l", "-cU"} << "Error: missing url." << false;
        QTest::newRow("no version") << QStringList{"-l", "-cU", "-uhttp://x/"}
                                    << "Error: missing version string." << false;
        // Three numbers where the option takes four (X.X.X.X).
        QTest::newRow("wrong version") << QStringList{"-l", "-cU", "-uhttp://x/", "-v1.2.3"}
                                       << "Error: wrong version string." << false;
        // An empty -p passes because the previous folder is optional; the complaint is about the
        // absent -d.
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
        // The log adds its own "Error: " in front, so a message that already begins with that word
        // shows it twice, as in "Error: Error: missing url."
        QVERIFY(log().contains(":\tError: " + message + '\n'));
        QCOMPARE(UpdaterTest::snapshot(inst()), before);
    }

    // On a console without a display (no -l) the usage and the refusals reach
    // standard error, and the exit code tells that nothing was done.
    // A display variable that is set but empty names no display either.
    void usageWithoutDisplay_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QStringList>("empty"); // variables set, but empty
        const QString invalid
                = "Error: invalid command or arguments. Type: \"Skerrow\" to get help.\n\n";
        // With no option at all there is no error to name, so the output begins directly with the
        // usage text, yet the exit code is still 1.
        QTest::newRow("no option") << QStringList() << QString() << QStringList();
        QTest::newRow("--help") << QStringList{"--help"} << invalid << QStringList();
        QTest::newRow("unknown option") << QStringList{"-x"} << invalid << QStringList();
        QTest::newRow("unknown command") << QStringList{"-cQ"} << invalid << QStringList();
        QTest::newRow("no option, DISPLAY empty")
                << QStringList() << QString() << QStringList{"DISPLAY"};
        QTest::newRow("--help, DISPLAY empty")
                << QStringList{"--help"} << invalid << QStringList{"DISPLAY"};
        QTest::newRow("no option, every display variable empty")
                << QStringList() << QString()
                << QStringList{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
    }

    void usageWithoutDisplay()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, first);
        QFETCH(QStringList, empty);
        const CliRun result
                = run(arguments, {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}, {}, {}, empty);
        QCOMPARE(result.code, 1);
        QCOMPARE(result.err, first + usageText() + '\n');
        // Usage and refusals go to standard error alone, so a pipe that reads the updater's output
        // gets nothing.
        QCOMPARE(result.out, QString());
    }

    // Without a display (none, or DISPLAY empty) a patch refused for its
    // signature says why on the console, before the summary.
    void refusedSignatureWithoutDisplay_data()
    {
        QTest::addColumn<QStringList>("empty"); // variables set, but empty
        QTest::newRow("no display") << QStringList();
        QTest::newRow("DISPLAY empty") << QStringList{"DISPLAY"};
    }

    void refusedSignatureWithoutDisplay()
    {
        QFETCH(QStringList, empty);
        const QString file = patch({{"keep.txt", "replaced", 0100644}});
        QVERIFY(!file.isEmpty());
        QTemporaryDir other;
        QVERIFY(UpdaterTest::copyMadeKeyPair(other.path(), UpdaterTest::MadeKey::Other));
        // Signing again replaces the .sig that patch() made. The archive itself stays intact; only
        // its signature belongs to a key pair other than the one the installation was set up with.
        QVERIFY(UpdaterTest::signFile(file, other.path() + "/private.pem"));
        // No -l here: the updater has to choose the console by itself because no display is named.
        const CliRun result = run({"-cF", "-f" + file},
                                  {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}, {}, {}, empty);
        // The updater returns -1, of which the system keeps the low eight bits: 255.
        QCOMPARE(result.code, 255);
        QCOMPARE(result.err, "Data error: Patch signature does not match: " + file + ".sig\n"
                                     + "Errors occurred during execution. See log for details.\n"
                                     + logPath() + '\n');
        QCOMPARE(TestSupport::fileBytes(inst() + "/keep.txt"), QByteArray("installed"));
    }

    void missingOptionWithoutDisplay()
    {
        const CliRun result = run({"-cF"}, {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"});
        // F is a known command, so only the message about its absent option appears, without the
        // usage text.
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
        // Points the home folder into the test's own root, so that files written below HOME do not
        // land in the home of whoever runs the tests.
        environment.insert("HOME", root() + "/home");
        // The offscreen platform lets Qt start without a screen while the variable is set and not
        // empty, which counts as having a display.
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(root());
        process.start(TestSupport::python, {"-c", QString::fromUtf8(script), exe(), "--help"});
        // Longer than the 30 s of silence after which the script gives up, so a hanging updater
        // shows as exit code 99 from the script and not as a timeout here.
        QVERIFY(process.waitForFinished(60000));
        const QString terminal = QString::fromUtf8(process.readAllStandardOutput());
        QCOMPARE(process.exitCode(), 1);
        // A terminal turns each newline into a carriage return and a newline, hence the \r\n. It
        // also merges standard output and error into one stream.
        QVERIFY2(terminal.contains("usage: Skerrow -c<command> <command params>\r\n"),
                 qPrintable(terminal));
    }

    void logLinesAndWaitForEndedProcess()
    {
        QProcess ended;
        ended.start("/bin/true", QStringList());
        QVERIFY(ended.waitForFinished());
        // QProcess reports 0 as the id once its process has ended, and 0 would be no usable value
        // for -w; a high number takes its place then.
        const QString pid = QString::number(ended.processId() ? ended.processId() : 999999);
        // X is no known command, so the run passes through start, wait and end of the program
        // without touching a patch.
        const CliRun result = run({"-l", "-w" + pid, "-cX"});
        QCOMPARE(result.code, 1);
        const QString text = log();
        const QRegularExpression start("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d:\\t---------- "
                                       "Start program ----------\\n");
        QVERIFY2(start.match(text).hasMatch(), qPrintable(text));
        QVERIFY(text.contains(":\tStart program: 1.0.0.0\n"));
        // The options are logged in a fixed order and not as typed: -l -w -cX on the command line
        // becomes -cX -l -w in the log.
        QVERIFY(text.contains(": " + exe() + " -cX -l -w" + pid + '\n'));
        QVERIFY(text.contains(":\tWait process to finish: " + pid + '\n'));
        // The closing line must be the last one, even though the command was refused.
        QVERIFY(text.endsWith(":\t---------- End program ----------\n"));
    }

    void badProcessId()
    {
        const CliRun result = run({"-l", "-wabc", "-cF", "-fx"});
        QCOMPARE(result.code, 1);
        QVERIFY(log().contains(":\tError: error parsing pid.\n"));
        // A wait that cannot be understood ends the run before the patch command is begun;
        // otherwise a patch could be applied while the program to wait for is still running.
        QVERIFY(!log().contains("Start extracting"));
    }

    void logSizeLimit_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("appended");
        // The limit is inclusive: 1024 * 1024 = 1048576 bytes are kept and extended, and a single
        // byte more makes the log start afresh.
        QTest::newRow("1 MiB is appended to") << 1048576 << true;
        QTest::newRow("one byte more is truncated") << 1048577 << false;
    }

    void logSizeLimit()
    {
        QFETCH(int, size);
        QFETCH(bool, appended);
        // The updater has not run yet in this installation, so the folder of the log may not
        // exist.
        QVERIFY(QDir().mkpath(QFileInfo(logPath()).path()));
        TestSupport::writeFile(logPath(), QByteArray(size, 'x'));
        run({"-l", "-cX"});
        const QByteArray text = TestSupport::fileBytes(logPath());
        // Log lines begin with a date, so leading x characters can only be the filler: they tell
        // whether the old content was kept.
        QCOMPARE(text.startsWith("xxxx"), appended);
        QVERIFY(text.contains("Start program: 1.0.0.0"));
    }

    void appliesSignedPatch()
    {
        TestSupport::writeFile(inst() + "/old.txt", "old");
        // The first line has spaces around it and a \r\n ending, and a comment and a blank line
        // follow. The output check below expects it trimmed, with rm===old.txt directly after it,
        // so neither the comment nor the blank line is echoed. Order matters too: copy.txt has to
        // be made by cp before mv can move it. In the sh line, ||||| separates arguments, so
        // /bin/sh receives "-c" and "echo out; exit 0".
        const QString script = " mkd===data/cache \r\n"
                               ";a comment\n"
                               "\n"
                               "rm===old.txt\n"
                               "chmod===bin/tool===110\n"
                               "chmod===bin/run===111\n"
                               "mkf===data/empty\n"
                               "cp===keep.txt===copy.txt\n"
                               "mv===copy.txt===data/moved.txt\n"
                               "sh===/bin/sh===-c|||||echo out; exit 0\n";
        // The third value of an entry is its Unix mode, with -1 for none; false as the fourth
        // stores the data uncompressed. The backslash in docs\readme.txt has to become a folder
        // separator, and a name ending in a slash stands for a folder.
        const QString file = patch({{"bin/tool", "#!/bin/sh\n", 0100755},
                                    {"bin/run", "#!/bin/sh\n", 0100644},
                                    {"docs\\readme.txt", "read me", 0100644, false},
                                    {"empty/", "", -1, false},
                                    {"__app_upd_actions.txt", script.toUtf8()}});
        QVERIFY(!file.isEmpty());
        const CliRun result = run({"-l", "-cF", "-f" + file, "-r" + restartProgram()});
        QCOMPARE(result.err, QString());
        QCOMPARE(result.code, 0);
        // The packed size is larger than the data because the text is so short. Ten characters at
        // 8 bits, a 3-bit block header and a 7-bit end mark make 90 bits, which fill 12 bytes.
        QVERIFY(result.out.startsWith("Start extracting patch archive...\n"
                                      "Extracted file: bin/tool (size: 10 B, compressed: 12 B)\n"));
        QVERIFY(result.out.contains("\nmkd===data/cache\nrm===old.txt\n"));
        QVERIFY(result.out.contains("out\n\nExit code: 0\n\n"));
        QVERIFY(result.out.endsWith("End executing commands.\nEnd pathing.\n"));

        QCOMPARE(TestSupport::fileBytes(inst() + "/docs/readme.txt"), QByteArray("read me"));
        QVERIFY(QFileInfo(inst() + "/empty").isDir());
        QVERIFY(QFileInfo(inst() + "/data/cache").isDir());
        QVERIFY(!QFile::exists(inst() + "/old.txt"));
        // The digits of chmod are on/off flags for read, write and execute, not octal groups. 110
        // therefore takes the execute bit from bin/tool although its entry has mode 0755, and 111
        // gives it to bin/run, whose entry has 0644.
        QVERIFY(!QFileInfo(inst() + "/bin/tool").isExecutable());
        QVERIFY(QFileInfo(inst() + "/bin/run").isExecutable());
        QCOMPARE(QFileInfo(inst() + "/data/empty").size(), 0);
        // copy.txt was made from keep.txt and then moved, so its content turns up here and the
        // intermediate name is gone.
        QCOMPARE(TestSupport::fileBytes(inst() + "/data/moved.txt"), QByteArray("installed"));
        QVERIFY(!QFile::exists(inst() + "/copy.txt"));
        // The file takes the time of its zip entry. Zip times advance in steps of two seconds, so
        // the expected second has to be even.
        QCOMPARE(QFileInfo(inst() + "/docs/readme.txt").lastModified(),
                 QDateTime(QDate(2024, 5, 6), QTime(7, 8, 10)));
        // The exact list, hidden files included, shows that no temporary file was left beside the
        // extracted ones.
        QCOMPARE(QDir(inst() + "/bin").entryList(QDir::Files | QDir::Hidden),
                 QStringList({"run", "tool"}));
        // run() returns when the updater ends, while the program it started may not have written
        // its file yet, hence the polling.
        QTRY_VERIFY(QFile::exists(root() + "/restarted"));
        QVERIFY(log().contains(":\tStart program: " + root() + "/restart.sh, Args : \n"));
    }

    void streamedArchive()
    {
        const QString file = root() + "/streamed.zip";
        // The last argument writes the archive as a stream: CRC and sizes are then not known when
        // an entry's local header is written and follow its data in a separate record.
        QVERIFY(UpdaterTest::writeZip(file,
                                      {{"a.txt", QByteArray(3000, 'a')},
                                       {"b/c.txt", "second"},
                                       {"__app_upd_actions.txt", "mkd===made\n"}},
                                      true));
        // That record is marked PK 07 08. Without this check the test could pass on an ordinary
        // archive and prove nothing about streamed ones.
        QVERIFY(TestSupport::fileBytes(file).contains("PK\x07\x08"));
        QVERIFY(UpdaterTest::signFile(file, m_keys.path() + "/private.pem"));
        const CliRun result = run({"-l", "-cF", "-f" + file});
        QCOMPARE(result.err, QString());
        QCOMPARE(result.code, 0);
        QCOMPARE(TestSupport::fileBytes(inst() + "/a.txt"), QByteArray(3000, 'a'));
        QCOMPARE(TestSupport::fileBytes(inst() + "/b/c.txt"), QByteArray("second"));
        QVERIFY(QFileInfo(inst() + "/made").isDir());
        // 3000 / 1024 is 2.9297, so the expected 2.92 means that the size is cut after two
        // decimals, not rounded. The compressed size is left open because it depends on the
        // compressor.
        QVERIFY2(result.out.contains("Extracted file: a.txt (size: 2.92 KB, compressed: "),
                 qPrintable(result.out));
    }

    void executableBitFromTheFilesMode()
    {
        // an archive of a maker without Unix modes keeps the replaced file's mode
        TestSupport::writeFile(inst() + "/tool", "v1");
        // The replaced file is executable before the patch; its entry carries no mode, so the bit
        // can survive only if it is taken over from the old file.
        QVERIFY(QFile::setPermissions(inst() + "/tool", QFileDevice::ReadOwner
                                                                | QFileDevice::WriteOwner
                                                                | QFileDevice::ExeOwner));
        const QString file = patch({{"tool", "v2", -1}, {"new.exe", "x", -1}});
        QCOMPARE(run({"-l", "-cF", "-f" + file}).code, 0);
        QCOMPARE(TestSupport::fileBytes(inst() + "/tool"), QByteArray("v2"));
        QVERIFY(QFileInfo(inst() + "/tool").isExecutable());
        // A new file without a mode has nothing to inherit, and a name ending in .exe does not
        // make it executable either.
        QVERIFY(!QFileInfo(inst() + "/new.exe").isExecutable());
    }

    // The reason of the refusal is said on the console before the summary
    // that points to the log (@F: the patch file).
    void refusedArchivesLeaveTheInstallation_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("reason");
        // A cut archive, a changed one and one signed with another key give the same message,
        // because the signature is checked against the whole file before the archive is unpacked.
        const QString mismatch = "Data error: Patch signature does not match: @F.sig";
        QTest::newRow("unsigned") << "unsigned"
                                  << "File not found: Missing patch signature: @F.sig";
        QTest::newRow("truncated") << "truncated" << mismatch;
        QTest::newRow("tampered") << "tampered" << mismatch;
        QTest::newRow("other key") << "other key" << mismatch;
        QTest::newRow("missing file") << "missing"
                                      << "File not found: @F";
    }

    void refusedArchivesLeaveTheInstallation()
    {
        QFETCH(QString, damage);
        QFETCH(QString, reason);
        // The entry is stored uncompressed so that the text "replaced" can be found and altered in
        // the raw archive.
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
            // One letter changes and the length does not, so the archive's layout stays intact.
            // The .sig is left as it was and no longer fits the file.
            bytes[bytes.indexOf("replaced")] = 'R';
            TestSupport::writeFile(file, bytes);
        } else if (damage == "other key") {
            QTemporaryDir other;
            QVERIFY(UpdaterTest::copyMadeKeyPair(other.path(), UpdaterTest::MadeKey::Other));
            QVERIFY(UpdaterTest::signFile(file, other.path() + "/private.pem"));
        } else {
            // The signature file stays behind, yet the message must name the absent archive and
            // not its signature.
            QVERIFY(QFile::remove(file));
        }
        const QMap<QString, QByteArray> before = UpdaterTest::snapshot(inst());
        const CliRun result = run({"-l", "-cF", "-f" + file, "-r" + restartProgram()});
        QCOMPARE(result.code, 255); // -1
        QCOMPARE(result.err, reason.replace("@F", file) + '\n'
                                     + "Errors occurred during execution. See log for details.\n"
                                     + logPath() + '\n');
        // Empty output also shows that the refusal comes before "Start extracting patch
        // archive..." is printed.
        QCOMPARE(result.out, QString());
        QCOMPARE(UpdaterTest::snapshot(inst()), before);
        // The program given with -r must not be started after a refused patch.
        QVERIFY(!log().contains("Start program: " + root()));
    }

    void entryFailuresLeaveTheInstallation_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("error");
        // Names that climb, that are absolute or that hold control characters all get this one
        // message, with the name as it stands in the archive.
        const QString illegal = "ZIP Exception: Illegal entry name %1 containing parent "
                                "directory reference";
        QTest::newRow("leading ../") << "../x" << illegal.arg("../x");
        // Begins inside the folder but goes one level down and two up, so checking just the start
        // of a name would miss it.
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
        // The link makes "out/x" an innocent name with a target outside the installation. That
        // shows only when the folders on disk are followed, not from the text of the name.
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
            // Both copies of the name have to change. The replacement has the same length, so all
            // offsets in the archive remain valid.
            QCOMPARE(bytes.count(marker.toUtf8()), 2); // local header, central directory
            bytes.replace(marker.toUtf8(), name.toUtf8());
            TestSupport::writeFile(file, bytes);
        }
        // Signed after the bytes were altered; with an earlier signature the run would end there
        // and never look at the entry names.
        QVERIFY(UpdaterTest::signFile(file, m_keys.path() + "/private.pem"));
        const QMap<QString, QByteArray> before = UpdaterTest::snapshot(inst());
        const CliRun result = run({"-l", "-cF", "-f" + file, "-r" + restartProgram()});
        QCOMPARE(result.code, 255); // -1
        QVERIFY2(result.err.startsWith(error + '\n'), qPrintable(result.err));
        QVERIFY(result.out.contains("The patch was not applied; the installation is unchanged.\n"));
        // The script must not begin, as its removal of old.txt would otherwise come before the
        // failure.
        QVERIFY(!result.out.contains("Start executing commands..."));
        QCOMPARE(UpdaterTest::snapshot(inst()), before);
        QCOMPARE(TestSupport::fileBytes(inst() + "/keep.txt"), QByteArray("installed"));
        // Nothing may have been written through the link either.
        QVERIFY(QDir(root() + "/outside").isEmpty());
        QVERIFY(!QFile::exists(root() + "/x"));
        QVERIFY(!log().contains("Start program: " + root()));
    }

    void actionLinesStayInside_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("error");
        const QString outside = "Bad path syntax: Path outside of home directory: ";
        // Refused for their form before any path is looked at: rm and mkd take a single path,
        // chmod exactly three digits.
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
        // On Linux C:\x could be an ordinary file name; it is refused all the same, as a path
        // outside.
        QTest::newRow("drive letter") << "mkd===C:\\x" << outside + "C:\\x";
        // The dot stays inside, but it names the installation folder as a whole, which a patch may
        // not remove.
        QTest::newRow("home itself") << "rm===." << outside + ".";
        QTest::newRow("mkf through link") << "mkf===out/x" << outside + "out/x";
        QTest::newRow("chmod through link") << "chmod===out/f===111" << outside + "out/f";
        QTest::newRow("cp into link") << "cp===keep.txt===out/f" << outside + "out/f";
        // Reading from outside is refused as well as writing: the copy would bring a foreign file
        // into the installation.
        QTest::newRow("cp from link") << "cp===out/f===copy" << outside + "out/f";
        QTest::newRow("mv into link") << "mv===keep.txt===out/g" << outside + "out/g";
        QTest::newRow("mkd through link") << "mkd===out/d" << outside + "out/d";
        QTest::newRow("symlink outside") << "symlink===../x===y" << outside + "../x";
        // a zero byte ends the path for every system call: these would name the
        // installation folder itself
        const QChar zero(0);
        const QString invalid = "Invalid argument: Invalid command ";
        // The row's name shows the zero byte as \0, since a plain C string would end at it. The
        // line itself keeps the real byte.
        for (const QString &line : {"rm===" + QString(zero), "chmod===" + QString(zero) + "===000",
                                    "cp===" + QString(zero) + "===c", "mkd===sub/" + QString(zero),
                                    "sh===" + QString(zero) + "===x"})
            QTest::newRow(qPrintable("zero byte: " + QString(line).replace(zero, "\\0")))
                    << line << invalid + line;
        const QString tab = "mv===keep.txt===a\tb";
        QTest::newRow("tab in a path") << tab << invalid + tab;
        const QString escape = "mkf===a" + QString(QChar(0x1b)) + "[2J";
        QTest::newRow("escape in a path") << escape << invalid + escape;
        // The copy would become part of its own source: sub/c would again have to contain c.
        QTest::newRow("cp into itself")
                << "cp===sub===sub/c"
                << "Invalid argument: Destination lies inside the source: cp===sub===sub/c";
        // insub is a link to sub, so the two paths differ as text and meet only once links are
        // followed.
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
        // The folder behind the link has its own snapshot, because a command that went through the
        // link would change files there and not in the installation.
        const QMap<QString, QByteArray> outsideBefore = UpdaterTest::snapshot(root() + "/outside");
        const QMap<QString, QByteArray> before = UpdaterTest::snapshot(inst());
        // The tested line stands between two valid ones. Neither "before" nor "after" may exist at
        // the end, so a line that was already carried out has to be undone as well. The \r\n shows
        // that the line is read without its carriage return.
        const QString file = patch({{"__app_upd_actions.txt",
                                     ("mkd===before\n" + line + "\r\nmkd===after\n").toUtf8()}});
        const CliRun result = run({"-l", "-cF", "-f" + file, "-r" + restartProgram()});
        // a line that cannot be carried out fails the patch: nothing of it stays
        QCOMPARE(result.code, 255); // -1
        QVERIFY2(result.err.startsWith(error + '\n'), qPrintable(result.err));
        QCOMPARE(UpdaterTest::snapshot(root() + "/outside"), outsideBefore);
        QCOMPARE(UpdaterTest::snapshot(inst()), before);
        QVERIFY(!log().contains("Start program: " + root()));
    }

    // A line of the script that cannot be carried out, after lines of every
    // kind that could and the entries in place: the patch is taken back
    // whole, the reason is on the console and in the log, the exit code is
    // not 0 and the program is not started. An "sh" line runs once the
    // patch is in place, after the lines that change files: one that fails
    // leaves the patch in place and fails the apply all the same. @I: the
    // installation.
    void failingLineTakesThePatchBack_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("whole"); // the installation is exactly old
        // These lines succeed on the files that the test function lays out. Afterwards "made" is a
        // folder with content, other.txt is still a file and old.txt is gone; the rows below build
        // their failures on that state.
        const QString good = "rm===old.txt\n"
                             "mkd===made/deep\n"
                             "mkf===made/f\n"
                             "cp===keep.txt===copy.txt\n"
                             "mv===copy.txt===made/moved.txt\n"
                             "mv===sub/s.txt===sub/renamed.txt\n"
                             "chmod===keep.txt===100\n"
                             "chmod===other.txt===111\n"
                             "cp===sub===subcopy\n"
                             "mkf===other.txt\n";
        // Puts the failing line between the good ones and a final mkd===after. In the rows with
        // whole set, that last folder must not exist; in the other one it must.
        const auto row = [&](const char *name, const QString &line, const QString &reason,
                             bool whole = true) {
            QTest::newRow(name) << good + line + "\nmkd===after\n" << reason << whole;
        };
        row("mkd below a file", "mkd===other.txt/x",
            "Failed to create/open directory: @I/other.txt/x: Not a directory");
        row("mkd onto a file", "mkd===other.txt",
            "Cannot create @I/other.txt: a file stands there");
        row("mv of a missing source", "mv===missing.txt===x.txt", "File not found: @I/missing.txt");
        row("mv of a file onto a folder", "mv===other.txt===made",
            "Cannot move @I/other.txt: Is a directory");
        row("mv into a missing folder", "mv===other.txt===nowhere/x",
            "Cannot create @I/nowhere/x: No such file or directory");
        row("cp of a missing source", "cp===missing.txt===x.txt", "File not found: @I/missing.txt");
        row("cp of a file onto a folder", "cp===other.txt===made",
            "Cannot replace @I/made: Is a directory");
        row("cp of a folder onto a file", "cp===sub===other.txt", "File exists: @I/other.txt");
        row("cp into a missing folder", "cp===other.txt===nowhere/x",
            "Cannot create @I/nowhere/x: No such file or directory");
        row("chmod of a missing file", "chmod===missing.txt===110",
            "File not found: @I/missing.txt");
        row("rm of a missing file", "rm===missing.txt", "File not found: @I/missing.txt");
        row("mkf in a missing folder", "mkf===nowhere/x",
            "Cannot create @I/nowhere/x: No such file or directory");
        row("mkf below a file", "mkf===other.txt/x",
            "Cannot create @I/other.txt/x: Not a directory");
        // A command that cannot be found still takes the patch back whole. Only a command that was
        // started and then failed, as in the row with exit code 3, leaves the patch in place.
        row("sh of a missing program", "sh===/nonexistent/tool===x",
            "File not found: Command not found: sh===/nonexistent/tool===x: /nonexistent/tool");
        row("sh of a program not on the search path", "sh===no-such-tool-anywhere===x",
            "File not found: Command not found: sh===no-such-tool-anywhere===x: "
            "no-such-tool-anywhere");
        row("sh ending with an exit code", "sh===/bin/sh===-c|||||echo said; exit 3",
            "Command failed: sh===/bin/sh===-c|||||echo said; exit 3: exit code 3", false);
        // Here the very first line fails, so neither the entries nor the later lines may leave a
        // trace.
        QTest::newRow("an early removal of a missing file")
                << "rm===missing.txt\n" + good + "mkd===after\n"
                << "File not found: @I/missing.txt" << true;
        // mid(13) drops "rm===old.txt\n", which is 12 characters and a newline, from the good
        // lines. The script has already removed old.txt at its head, and a second removal would
        // fail before the line under test. gonedir is a folder with content.
        QTest::newRow("an early removal after good ones")
                << "rm===old.txt\nrm===gonedir\nrm===missing.txt\n" + good.mid(13) + "mkd===after\n"
                << "File not found: @I/missing.txt" << true;
    }

    void failingLineTakesThePatchBack()
    {
        QFETCH(QString, script);
        QFETCH(QString, reason);
        QFETCH(bool, whole);
        // The data function cannot fill in the path itself, since the installation is made anew by
        // init() for each row.
        reason.replace("@I", inst());
        TestSupport::writeFile(inst() + "/old.txt", "old");
        TestSupport::writeFile(inst() + "/other.txt", "other");
        QVERIFY(QDir().mkpath(inst() + "/sub"));
        // A folder inside a folder, so that undoing rm===gonedir has to bring back a whole tree
        // and not just an empty folder.
        QVERIFY(QDir().mkpath(inst() + "/gonedir/inner"));
        TestSupport::writeFile(inst() + "/gonedir/inner/x", "x");
        TestSupport::writeFile(inst() + "/sub/s.txt", "s");
        // Three cases to undo: a file that is replaced, a new file in an existing folder, and a
        // new file whose folder does not exist yet.
        const QString file = patch({{"keep.txt", "replaced", 0100644},
                                    {"sub/new.txt", "new", 0100644},
                                    {"newdir/n.txt", "n", 0100644},
                                    {"__app_upd_actions.txt", script.toUtf8()}});
        QVERIFY(!file.isEmpty());
        const QMap<QString, QByteArray> before = UpdaterTest::snapshot(inst());
        const CliRun result = run({"-l", "-cF", "-f" + file, "-r" + restartProgram()});
        QCOMPARE(result.code, 255); // -1
        QVERIFY2(result.err.contains(reason + '\n'), qPrintable(result.err));
        QVERIFY2(result.err.endsWith("Errors occurred during execution. See log for details.\n"
                                     + logPath() + '\n'),
                 qPrintable(result.err));
        // the same line in the log
        QString said;
        // Picks the complete console line that holds the reason, so the log is compared with the
        // text as the user saw it.
        for (const QString &line : result.err.split('\n')) {
            if (line.contains(reason))
                said = line;
        }
        QVERIFY2(log().contains(":\tError: " + said + '\n'), qPrintable(log().right(3000)));
        QVERIFY(!log().contains("Start program: " + root()));
        // No work folder may remain, whether the patch was undone or kept. Its name begins with a
        // dot, so it is listed only with the Hidden flag.
        QVERIFY(QDir(inst()).entryList({".skerrow-*"}, QDir::AllEntries | QDir::Hidden).isEmpty());
        if (whole) {
            QVERIFY(result.out.contains("The patch was not applied; the installation is "
                                        "unchanged.\n"));
            QCOMPARE(UpdaterTest::snapshot(inst()), before);
        } else {
            // the files and the other lines, before and after it, are in place
            QVERIFY(result.out.contains("said\n\nExit code: 3\n"));
            // "after" exists although its line follows the failing sh line in the script: commands
            // run once the lines that change files are done.
            QVERIFY(QFileInfo(inst() + "/after").isDir());
            QCOMPARE(TestSupport::fileBytes(inst() + "/keep.txt"), QByteArray("replaced"));
            // The cp line ran after the entries were placed, so the copy holds the patch's version
            // of keep.txt and not the installed one.
            QCOMPARE(TestSupport::fileBytes(inst() + "/made/moved.txt"), QByteArray("replaced"));
            // From chmod===keep.txt===100: read on, write off.
            QVERIFY(!(QFileInfo(inst() + "/keep.txt").permissions() & QFileDevice::WriteOwner));
            QVERIFY(!QFile::exists(inst() + "/old.txt"));
        }
    }

    // A line that copies onto a disk that fills (files may not grow past a
    // size) takes the patch back: the entries and the lines before it.
    void copyOntoAFullDiskTakesThePatchBack()
    {
        // Twice what the run below allows for one file: bash counts ulimit -f in units of 1024
        // bytes, so 128 means 131072 bytes against the 262144 here.
        TestSupport::writeFile(inst() + "/large.bin", QByteArray(256 * 1024, 'l'));
        const QString file = patch(
                {{"keep.txt", "replaced", 0100644},
                 {"__app_upd_actions.txt", "mkd===made\ncp===large.bin===made/copy.bin\n"}});
        const QMap<QString, QByteArray> before = UpdaterTest::snapshot(inst());
        // 128 KiB: the entry and the journal fit, the copy does not (the
        // signal the limit raises ignored)
        const CliRun applied
                = run({"-l", "-cF", "-f" + file, "-r" + restartProgram()}, {},
                      {"/bin/bash", "-c", "trap '' XFSZ; ulimit -f 128; exec \"$0\" \"$@\""});
        QCOMPARE(applied.code, 255); // -1
        // With the signal ignored, a write past the limit returns an error and does not kill the
        // process, so the updater lives on to report it and undo the patch.
        QVERIFY2(applied.err.contains("File too large"), qPrintable(applied.err));
        QVERIFY(applied.out.contains(
                "The patch was not applied; the installation is unchanged.\n"));
        QCOMPARE(UpdaterTest::snapshot(inst()), before);
        QVERIFY(!log().contains("Start program: " + root()));
    }

    // The updater that is shipped, given a signed patch of two lines whose
    // second cannot be carried out: the installation is exactly old, the
    // exit code is not 0 and the program is not started.
    void shippedUpdaterTakesBackAPatchWhoseLineFails()
    {
        // QFile::copy does not overwrite an existing file, so the one from the fixture has to go
        // first.
        QVERIFY(QFile::remove(exe()));
        QVERIFY(QFile::copy(SKERROW_SHIPPED_EXECUTABLE, exe()));
        // The folder "made" is created before the mv fails, so there is something to undo besides
        // the replaced keep.txt.
        const QString file
                = patch({{"keep.txt", "replaced", 0100644},
                         {"__app_upd_actions.txt", "mkd===made\nmv===missing.txt===moved.txt\n"}});
        QVERIFY(!file.isEmpty());
        const QMap<QString, QByteArray> before = UpdaterTest::snapshot(inst());
        const CliRun result = run({"-l", "-cF", "-f" + file, "-r" + restartProgram()});
        QCOMPARE(result.code, 255); // -1
        const QString reason = "File not found: " + inst() + "/missing.txt";
        QVERIFY2(result.err.startsWith(reason + '\n'), qPrintable(result.err));
        QVERIFY(log().contains(":\tError: " + reason + '\n'));
        QCOMPARE(UpdaterTest::snapshot(inst()), before);
        QVERIFY(!log().contains("Start program: " + root()));
        QVERIFY(!QFile::exists(root() + "/restarted"));
        // and the next start finds nothing to take back
        QCOMPARE(run({"-l", "-cF", "-f" + root() + "/none.zip"}).code, 255);
        QVERIFY(!log().contains("Taking back the patch that was interrupted"));
        QCOMPARE(UpdaterTest::snapshot(inst()), before);
    }

    void rmRemovesALinkNotItsTarget()
    {
        QVERIFY(QDir().mkpath(root() + "/outside"));
        TestSupport::writeFile(root() + "/outside/f", "outside");
        QVERIFY(QFile::link(root() + "/outside", inst() + "/out"));
        QVERIFY(QFile::link(inst() + "/keep.txt", inst() + "/inner"));
        // rm acts on the link itself, so a link that leads outside may be removed. chmod follows
        // its link and changes keep.txt, which is allowed because that target lies inside the
        // installation.
        const QString file = patch({{"__app_upd_actions.txt", "rm===out\nchmod===inner===100\n"}});
        const CliRun result = run({"-l", "-cF", "-f" + file});
        QCOMPARE(result.err, QString());
        QCOMPARE(result.code, 0);
        // exists() follows links. The target is still there, as the next check shows, so a
        // negative answer means that the link is gone.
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
        // Stored without compression, so the damage below affects only the header and the data
        // stays readable.
        QVERIFY(UpdaterTest::writeZip(file, {{"keep.txt", "new content", 0100644, false}}));
        QByteArray bytes = TestSupport::fileBytes(file);
        // local header: CRC at offset 14, uncompressed size at 22 (stored: data read by size)
        if (damage == "crc") {
            // The data is intact and only the recorded checksum is wrong, so the error comes from
            // comparing the two.
            bytes[14] = char(bytes[14] ^ 0x55);
        } else {
            // "new content" has 11 bytes; the header now claims 12.
            bytes[22] = char(bytes[22] + 1);
        }
        TestSupport::writeFile(file, bytes);
        // The damaged file is what gets signed, so the signature fits and the fault is found while
        // unpacking.
        QVERIFY(UpdaterTest::signFile(file, m_keys.path() + "/private.pem"));
        const CliRun result = run({"-l", "-cF", "-f" + file, "-r" + restartProgram()});
        QCOMPARE(result.code, 255); // -1
        QVERIFY2(result.err.startsWith(error + inst() + "/keep.txt\n"), qPrintable(result.err));
        QCOMPARE(TestSupport::fileBytes(inst() + "/keep.txt"), QByteArray("installed"));
        // The exact list shows that no partly written file was left. Sorting by name compares
        // character codes, so the capital S comes before the small k.
        QCOMPARE(QDir(inst()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                 QStringList({"Skerrow", "keep.txt", "skerrow-update.pem"}));
    }

    void replacesItselfAndRemovesTheOldVersionNextTime()
    {
        // A leftover from an earlier update holds the name that the running executable needs when
        // it is moved aside.
        TestSupport::writeFile(inst() + "/Skerrow.oldversion", "left over");
        // Bytes added after the end of an executable do not disturb its loading, so the new
        // version differs from the old one and can still run, as the second run below needs.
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

        // Started from the replaced executable. The unknown command changes nothing itself, so the
        // old version can only have been removed by the work done at the start.
        const CliRun second = run({"-l", "-cX"});
        QCOMPARE(second.code, 1);
        QVERIFY(!QFile::exists(inst() + "/Skerrow.oldversion"));
    }

    // Root writes into read-only folders: run as root (as CI is), the updater
    // runs as nobody on folders that nobody owns.
    // A patch that replaces the updater and then fails (an entry that
    // cannot be placed, or a line of its script that cannot be carried out)
    // puts the running updater back under its own name.
    void failedSelfReplacementIsTakenBack_data()
    {
        QTest::addColumn<QString>("failing");
        QTest::newRow("an entry through a link") << "entry";
        QTest::newRow("a line of the script") << "line";
    }

    void failedSelfReplacementIsTakenBack()
    {
        QFETCH(QString, failing);
        QVERIFY(QDir().mkpath(root() + "/outside"));
        QVERIFY(QFile::link(root() + "/outside", inst() + "/out"));
        const QByteArray original = TestSupport::fileBytes(exe());
        QList<ZipEntry> entries{{"Skerrow", original + "v2", 0100755},
                                {"keep.txt", "replaced", 0100644}};
        // Both variants list the new updater first and the failing part last, so the updater has
        // already been replaced when the failure comes.
        if (failing == "entry")
            entries << ZipEntry{"out/x", "evil", 0100644};
        else
            entries << ZipEntry{"__app_upd_actions.txt",
                                "mkd===made\nchmod===Skerrow===111\nrm===missing.txt\n"};
        const QString file = patch(entries);
        const QMap<QString, QByteArray> before = UpdaterTest::snapshot(inst());
        const CliRun result = run({"-l", "-cF", "-f" + file});
        QCOMPARE(result.code, 255); // -1
        QVERIFY(!result.out.contains("Need restart updater."));
        QCOMPARE(UpdaterTest::snapshot(inst()), before);
        QCOMPARE(TestSupport::fileBytes(exe()), original);
        // The running file was renamed to this name during the apply; its absence shows that the
        // rename was reversed and not merely that a copy was restored.
        QVERIFY(!QFile::exists(exe() + ".oldversion"));
        // the updater still runs
        QCOMPARE(run({"-l", "-cX"}).code, 1);
    }

    void readOnlyHomeFolder()
    {
        uid_t user = 0;
        const QStringList asUser = otherUser(user);
        // A check that fails inside a helper returns only from that helper, so the test has to ask
        // here whether to go on.
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(QDir().mkpath(root() + "/locked"));
        const QString file = patch({{"a.txt", "a", 0100644}});
        handOverTo(user);
        // The folder can be listed and entered, but nothing can be created in it.
        QVERIFY(QFile::setPermissions(root() + "/locked",
                                      QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        const CliRun result
                = run({"-l", "-cF", "-f" + file, "-h" + root() + "/locked"}, QStringList(), asUser);
        // Restored right after the run, before a failing check can leave the function with the
        // folder still locked.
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

    // A home folder that can be written but not read cannot be locked: the
    // apply is refused with the reason, and without the lock nothing is
    // taken back or removed, not the old version beside the updater either.
    void homeFolderThatCannotBeLocked()
    {
        uid_t user = 0;
        const QStringList asUser = otherUser(user);
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(QDir().mkpath(root() + "/unreadable"));
        TestSupport::writeFile(exe() + ".oldversion", "an old updater");
        const QString file = patch({{"a.txt", "a", 0100644}});
        handOverTo(user);
        // Files could be created here, but opening the folder itself, which the lock needs, takes
        // read permission.
        QVERIFY(QFile::setPermissions(root() + "/unreadable",
                                      QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        const CliRun result = run({"-l", "-cF", "-f" + file, "-h" + root() + "/unreadable"},
                                  QStringList(), asUser);
        // Read permission has to be back before isEmpty() below can list the folder.
        QFile::setPermissions(root() + "/unreadable", QFileDevice::ReadOwner
                                                              | QFileDevice::WriteOwner
                                                              | QFileDevice::ExeOwner);
        QCOMPARE(result.code, 255);
        const QString reason
                = "Cannot open " + root() + "/unreadable/ to lock it: Permission denied";
        // The same reason appears with two endings: the apply reports that nothing was changed,
        // and the clean-up at the start logs that old files are left.
        QVERIFY2(result.err.endsWith(reason + "; nothing was changed.\n"), qPrintable(result.err));
        QVERIFY2(log().contains(reason + "; interrupted patches and old updater files are left.\n"),
                 qPrintable(log()));
        QVERIFY(log().contains(":\tError: " + reason + "; nothing was changed.\n"));
        QVERIFY(QDir(root() + "/unreadable").isEmpty());
        // With a lock the start would have removed this file, as
        // replacesItselfAndRemovesTheOldVersionNextTime() shows.
        QCOMPARE(TestSupport::fileBytes(exe() + ".oldversion"), QByteArray("an old updater"));
    }

    void homeFolderOption()
    {
        QVERIFY(QDir().mkpath(root() + "/other"));
        const QString file = patch({{"sub/a.txt", "a", 0100644}});
        const CliRun result = run({"-l", "-cF", "-f" + file, "-h" + root() + "/other"});
        QCOMPARE(result.code, 0);
        QCOMPARE(TestSupport::fileBytes(root() + "/other/sub/a.txt"), QByteArray("a"));
        // With -h the files go to the given folder and not beside the updater.
        QVERIFY(!QFile::exists(inst() + "/sub"));
    }
    // What the patch put in place is on the disk before the closing record
    // that lets the next start remove the originals: the file system is
    // flushed before it is written.
    void placedEntriesAreFlushedBeforeTheClosingRecord()
    {
        // Tried on a trivial command first, because strace may be absent or tracing may be
        // forbidden, as in some containers.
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
        // strace prints the newline as \n, hence the doubled backslashes; the record is 5 bytes
        // long with it. The first group captures the descriptor of the journal.
        const QRegularExpression closing("write\\((\\d+), \"done\\\\n\", 5\\)");
        const QRegularExpressionMatch match = closing.match(lines);
        QVERIFY2(match.hasMatch(), qPrintable(lines.right(2000)));
        // Looks backwards from the closing record for a successful syncfs on the same descriptor.
        // syncfs flushes the file system that holds the given file, so the journal's own
        // descriptor is enough to name it.
        const int flushed = lines.left(match.capturedStart())
                                    .lastIndexOf(QRegularExpression("syncfs\\(" + match.captured(1)
                                                                    + "\\)\\s*= 0"));
        QVERIFY2(flushed >= 0, qPrintable(lines.right(2000)));
        // and nothing of the patch written after it
        QVERIFY(lines.indexOf(QRegularExpression("write\\(\\d+, \"(made|aside) "), flushed) < 0);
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
        // The journal has to be written before a file is touched, so the refusal comes while
        // keep.txt is still the installed one.
        QVERIFY2(applied.err.contains("Cannot write the patch journal"), qPrintable(applied.err));
        QCOMPARE(UpdaterTest::snapshot(inst()), before);
    }

    // The updater that is shipped (and installed) has no points at which a
    // test stops it: told to be killed at the first, it applies the patch.
    void shippedUpdaterCarriesNoTestHooks()
    {
        QVERIFY(QFile::remove(exe()));
        QVERIFY(QFile::copy(SKERROW_SHIPPED_EXECUTABLE, exe()));
        // A variable that the program looks up by name would leave that name as text in the
        // executable.
        QVERIFY(!TestSupport::fileBytes(exe()).contains("SKERROW_TEST_"));
        const QString file
                = patch({{"keep.txt", "replaced", 0100644}, {"sub/a.txt", "a", 0100644}});
        // The fourth argument asks for a stop at the first test point. Exit code 0 and both files
        // in place show that the request has no effect on this executable.
        const CliRun applied = run({"-l", "-cF", "-f" + file}, {}, {}, "1");
        QCOMPARE(applied.code, 0);
        QCOMPARE(TestSupport::fileBytes(inst() + "/keep.txt"), QByteArray("replaced"));
        QCOMPARE(TestSupport::fileBytes(inst() + "/sub/a.txt"), QByteArray("a"));
    }
};

VELMORA_TEST_MAIN(TestSkerrowCli)
#include "tst_skerrowcli.moc"
