#include "tests/support/testmain.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QUuid>

#include <memory>

// The program started on a settings file with damaged entries: it runs, its
// settings store writes the file (which reads every section of it), and only
// the damaged entries are gone.
class TestDamagedSettingsFile : public QObject
{
    Q_OBJECT

private:
    static QString programPath()
    {
        return QDir(QCoreApplication::applicationDirPath())
                .absoluteFilePath(QStringLiteral("../../bin/Velmora-Ostrela"));
    }
    // The program's environment: its own data folder, offscreen, an instance
    // of its own.
    static QProcessEnvironment programEnvironment(const QString &dataDir)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VELMORA_DATA_DIR"), dataDir);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("VELMORA_INSTANCE_KEY"),
                   QStringLiteral("tst-")
                           + QUuid::createUuid().toString(QUuid::WithoutBraces).left(12));
        return env;
    }

    static QByteArray fileContent(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void initTestCase() { qRegisterMetaType<QProcess::ExitStatus>(); }

    void programRunsOnTheFile_data()
    {
        QTest::addColumn<QByteArray>("damaged");
        QTest::addColumn<QByteArray>("kept");

        // Forms that Qt's reader takes without harm, damaged as they are, stay;
        // the program itself reads the splitter states only after signing in.
        const QByteArray harmless = R"ini([main]
cardsSplitter=@ByteArray(\0\0\0\xff\0\0\0\x1\x7f\xff\xff\xff)
trackerSplitter=@ByteArray(\x7f\xff
[forms]
rect=@Rect(1 2 3)
size=@Size(99999999999 -5)
point=@Point(1 2 3 4)
)ini";

        QTest::newRow("list of 2^31-1 values")
                << QByteArray(R"ini(x=@Variant(\0\0\0\t\x7f\xff\xff\xff))ini") << harmless;
        QTest::newRow("string list of 2^31-1 texts")
                << QByteArray(R"ini(x=@Variant(\0\0\0\v\x7f\xff\xff\xff))ini") << harmless;
        QTest::newRow("polygon of 2^31-1 points")
                << QByteArray(R"ini(x=@Variant(\0\0\0G\x7f\xff\xff\xff))ini") << harmless;
        QTest::newRow("in a list of values")
                << QByteArray(R"ini(x=1, @Variant(\0\0\0\t\x7f\xff\xff\xff))ini") << harmless;
        QByteArray deep = "x=@Variant(";
        for (int i = 0; i < 200000; ++i)
            deep += R"ini(\0\0\0\t\0\0\0\x1)ini";
        deep += R"ini(\0\0\0\x2\0\0\0\x1))ini";
        QTest::newRow("lists nested 200000 deep") << deep << harmless;
        QTest::newRow("map of 2^31-1 entries")
                << QByteArray(R"ini(x=@Variant(\0\0\0\b\x7f\xff\xff\xff))ini") << harmless;
        QTest::newRow("byte array of 2^31-1 bytes")
                << QByteArray(R"ini(x=@Variant(\0\0\0\f\x7f\xff\xff\xff))ini") << harmless;
    }

    void programRunsOnTheFile()
    {
        QFETCH(QByteArray, damaged);
        QFETCH(QByteArray, kept);
        QVERIFY2(QFileInfo::exists(programPath()), qPrintable(programPath()));

        QTemporaryDir dataDir;
        QVERIFY(dataDir.isValid());
        const QString configPath = dataDir.filePath(QStringLiteral("config.ini"));
        {
            QFile config(configPath);
            QVERIFY(config.open(QIODevice::WriteOnly));
            config.write(damaged + "\n" + kept);
        }

        QProcess program;
        QProcessEnvironment env = programEnvironment(dataDir.path());
        program.setProcessEnvironment(env);
        program.setProgram(programPath());
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start();
        QVERIFY(program.waitForStarted(30000));

        // The program writes its language at start; the store writes the
        // whole file then, every section read.
        QTRY_VERIFY_WITH_TIMEOUT(fileContent(configPath).contains("sellang=")
                                         || program.state() == QProcess::NotRunning,
                                 60000);
        QCOMPARE(program.state(), QProcess::Running);
        const QByteArray written = fileContent(configPath);
        QVERIFY2(!written.contains("x="), written.left(200).constData());
        for (const char *key : {"cardsSplitter=", "trackerSplitter=", "rect=", "size=", "point="})
            QVERIFY2(written.contains(key), key);
        const QByteArray log = fileContent(dataDir.filePath(QStringLiteral("logs/debug.txt")));
        QVERIFY(log.contains("Setting x of " + QDir::toNativeSeparators(configPath).toUtf8()
                             + " is damaged and cannot be read; removed"));

        program.kill();
        QVERIFY(program.waitForFinished(30000));
    }

    // The program started where its settings file cannot be copied: under a
    // file-size limit smaller than the file, with the temporary folder
    // missing, and with a temporary folder that takes no byte (a full disk
    // there). The program reads the settings all the same, and the file is
    // byte for byte what it was: what the program stores at its start it
    // read from the file.
    void settingsSurviveTheStart_data()
    {
        QTest::addColumn<QString>("condition");
        QTest::newRow("size limit") << "limit";
        QTest::newRow("missing temporary folder") << "missing";
        QTest::newRow("full temporary folder") << "full";
    }

    void settingsSurviveTheStart()
    {
        QFETCH(QString, condition);
        QVERIFY2(QFileInfo::exists(programPath()), qPrintable(programPath()));
        QTemporaryDir dataDir;
        QVERIFY(dataDir.isValid());
        const QString configPath = dataDir.filePath(QStringLiteral("config.ini"));
        {
            QSettings settings(configPath, QSettings::IniFormat);
            settings.setValue("defl/rm", true);
            settings.setValue("defl/login", "anna@example.org");
            settings.setValue("lang/sellang", "de");
            for (int i = 0; i < 150; ++i)
                settings.setValue(QStringLiteral("device/multiplier%1").arg(i), 1.0 + i / 1000.0);
            for (int i = 0; i < 150; ++i)
                settings.setValue(QStringLiteral("capture/folder%1").arg(i),
                                  QStringLiteral("/home/anna/scans/client %1").arg(i));
        }
        const QByteArray before = fileContent(configPath);
        QVERIFY2(before.size() > 6000, qPrintable(QString::number(before.size())));
        const QDateTime written = QFileInfo(configPath).lastModified();
        const QString temporary = dataDir.filePath(QStringLiteral("tmp"));

        QProcess program;
        QProcessEnvironment env = programEnvironment(dataDir.path());
        if (condition == QLatin1String("missing")) {
            env.insert(QStringLiteral("TMPDIR"), temporary);
        } else if (condition == QLatin1String("full")) {
            QVERIFY(QDir().mkpath(temporary));
            env.insert(QStringLiteral("TMPDIR"), temporary);
            env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(VELMORA_FAULT_LIBRARY));
            env.insert(QStringLiteral("VELMORA_FAULT_FOLDER"), temporary);
            env.insert(QStringLiteral("VELMORA_FAULT_OPERATION"), QStringLiteral("write"));
            env.insert(QStringLiteral("VELMORA_FAULT_FROM"), QStringLiteral("1"));
            env.insert(QStringLiteral("VELMORA_FAULT_ERROR"), QStringLiteral("ENOSPC"));
        }
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        if (condition == QLatin1String("limit")) {
            // In force from the first instruction of the program on: 4 KiB.
            program.setProgram(QStringLiteral("/bin/bash"));
            program.setArguments({QStringLiteral("-c"),
                                  QStringLiteral("ulimit -f 4 && exec \"$0\""), programPath()});
        } else {
            program.setProgram(programPath());
        }
        program.start();
        QVERIFY(program.waitForStarted(30000));

        // The program stores its language at the start: the file is
        // written then, or the store finds that it cannot be.
        const QString logPath = dataDir.filePath(QStringLiteral("logs/debug.txt"));
        const QByteArray notSaved
                = "Settings file " + QDir::toNativeSeparators(configPath).toUtf8() + " not saved";
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(configPath).lastModified() != written
                                         || fileContent(logPath).contains(notSaved)
                                         || program.state() == QProcess::NotRunning,
                                 60000);
        QCOMPARE(program.state(), QProcess::Running);
        program.kill();
        QVERIFY(program.waitForFinished(30000));
        const QByteArray after = fileContent(configPath);
        QVERIFY2(after == before, after.left(300).constData());
        QStringList left
                = QDir(dataDir.path())
                          .entryList({QStringLiteral(".config*")}, QDir::Files | QDir::Hidden);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(' ')));
        // Under the limit no file of that size can be written; otherwise the
        // store wrote it, its copy beside it.
        QCOMPARE(fileContent(logPath).contains(notSaved), condition == QLatin1String("limit"));
    }
};

VELMORA_TEST_MAIN(TestDamagedSettingsFile)
#include "tst_damagedsettingsfile.moc"
