#include "tests/support/testmain.h"

#include <QDir>
#include <QFile>
#include <QProcess>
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
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VELMORA_DATA_DIR"), dataDir.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("VELMORA_INSTANCE_KEY"),
                   QStringLiteral("tst-")
                           + QUuid::createUuid().toString(QUuid::WithoutBraces).left(12));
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
};

VELMORA_TEST_MAIN(TestDamagedSettingsFile)
#include "tst_damagedsettingsfile.moc"
