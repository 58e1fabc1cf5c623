#include "updatertestsupport.h"

#include <QProcessEnvironment>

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

    CliRun run(const QStringList &arguments)
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", root() + "/home");
        environment.remove("XDG_DATA_HOME");
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(root());
        process.start(exe(), arguments);
        CliRun result;
        if (!process.waitForStarted() || !process.waitForFinished(120000))
            return result;
        result.code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -200;
        result.out = QString::fromUtf8(process.readAllStandardOutput());
        result.err = QString::fromUtf8(process.readAllStandardError());
        return result;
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
        const QString invalid
                = "Error: invalid command or arguments. Type: \"Skerrow\" to get help.";
        QTest::newRow("-l alone") << QStringList{"-l"} << invalid;
        QTest::newRow("lower-case u") << QStringList{"-l", "-cu"} << invalid;
        QTest::newRow("capital C is no c") << QStringList{"-l", "-CU"} << invalid;
        QTest::newRow("slash prefix")
                << QStringList{"-l", "/cF"} << "Error: missing patch file name.";
        QTest::newRow("no url") << QStringList{"-l", "-cU"} << "Error: missing url.";
        QTest::newRow("no version")
                << QStringList{"-l", "-cU", "-uhttp://x/"} << "Error: missing version string.";
        QTest::newRow("wrong version") << QStringList{"-l", "-cU", "-uhttp://x/", "-v1.2.3"}
                                       << "Error: wrong version string.";
        QTest::newRow("no current folder")
                << QStringList{"-l", "-cC", "-p"} << "Error: missing current version directory.";
        QTest::newRow("no archive name")
                << QStringList{"-l", "-cC", "-dx"} << "Error: missing arhive file name.";
    }

    void refusedOptions()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const QMap<QString, QByteArray> before = UpdaterTest::snapshot(inst());
        const CliRun result = run(arguments);
        QCOMPARE(result.code, 1);
        QCOMPARE(result.err, message + '\n');
        QVERIFY(log().contains(":\tError: " + message + '\n'));
        QCOMPARE(UpdaterTest::snapshot(inst()), before);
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

    void entryFailuresFailThePatch_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("error");
        const QString illegal = "ZIP Exception: Illegal entry name %1 containing parent "
                                "directory reference";
        QTest::newRow("leading ../") << "../x" << illegal.arg("../x");
        QTest::newRow("inner /../") << "a/../../x" << illegal.arg("a/../../x");
        QTest::newRow("backslashes") << "..\\x" << illegal.arg("..\\x");
        QTest::newRow("absolute") << "/tmp/x" << illegal.arg("/tmp/x");
        QTest::newRow("through a link") << "out/x"
                                        << "Bad path syntax: Path outside of home directory: out/x";
    }

    void entryFailuresFailThePatch()
    {
        QFETCH(QString, name);
        QFETCH(QString, error);
        QVERIFY(QDir().mkpath(root() + "/outside"));
        QVERIFY(QFile::link(root() + "/outside", inst() + "/out"));
        const QString file = patch(
                {{"first.txt", "1", 0100644}, {name, "evil", 0100644}, {"last.txt", "2", 0100644}});
        const CliRun result = run({"-l", "-cF", "-f" + file, "-r" + restartProgram()});
        QCOMPARE(result.code, 255); // -1
        QVERIFY2(result.err.startsWith(error + '\n'), qPrintable(result.err));
        QVERIFY(result.out.contains("End pathing."));
        QCOMPARE(TestSupport::fileBytes(inst() + "/first.txt"), QByteArray("1"));
        QCOMPARE(TestSupport::fileBytes(inst() + "/last.txt"), QByteArray("2"));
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
    }

    void actionLinesStayInside()
    {
        QFETCH(QString, line);
        QFETCH(QString, error);
        QVERIFY(QDir().mkpath(root() + "/outside"));
        TestSupport::writeFile(root() + "/outside/f", "outside");
        QVERIFY(QFile::link(root() + "/outside", inst() + "/out"));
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

    void readOnlyHomeFolder()
    {
        if (::geteuid() == 0)
            QSKIP("root writes into read-only folders");
        QVERIFY(QDir().mkpath(root() + "/locked"));
        QVERIFY(QFile::setPermissions(root() + "/locked",
                                      QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        const QString file = patch({{"a.txt", "a", 0100644}});
        const CliRun result = run({"-l", "-cF", "-f" + file, "-h" + root() + "/locked"});
        QFile::setPermissions(root() + "/locked", QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                          | QFileDevice::ExeOwner);
        QCOMPARE(result.code, 255);
        QVERIFY(result.err.endsWith("Error check access to destination folder.\n"));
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
};

VELMORA_TEST_MAIN(TestSkerrowCli)
#include "tst_skerrowcli.moc"
