#include "app/instancemessenger.h"
#include "app/productinfo.h"

#include "tests/support/testmain.h"
#include "tests/support/xdisplay.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QUuid>
#include <QtConcurrent>

#include <memory>

// The channel between instances in one process (the sender on a worker
// thread, so that the receiver's event loop can answer), and the hand-over of
// the real program between two processes.
class TestSingleApplication : public QObject
{
    Q_OBJECT

private:
    // A fresh channel key for each test, so that neither a program the
    // developer has open nor an earlier test answers.
    void useFreshKey()
    {
        const QString key = QStringLiteral("tst-")
                            + QUuid::createUuid().toString(QUuid::WithoutBraces).left(12);
        qputenv("VELMORA_INSTANCE_KEY", key.toUtf8());
    }

    static QString programPath()
    {
        return QDir(QCoreApplication::applicationDirPath())
                .absoluteFilePath(QStringLiteral("../../bin/Velmora-Ostrela"));
    }

    // A program process with its own data folder and the current channel key.
    std::unique_ptr<QProcess> program(const QTemporaryDir &dataDir)
    {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VELMORA_DATA_DIR"), dataDir.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process->setProcessEnvironment(env);
        process->setProgram(programPath());
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        return process;
    }

    // Runs the event loop until the process has ended.
    static bool waitForEnd(QProcess *process, int timeout = 60000)
    {
        if (process->state() == QProcess::NotRunning)
            return true;
        QSignalSpy finished(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished));
        return finished.wait(timeout);
    }

private slots:
    void initTestCase() { qRegisterMetaType<QProcess::ExitStatus>(); }
    void init() { useFreshKey(); }

    void socketIsPerUserAndKey();
    void messagesArriveWhole_data();
    void messagesArriveWhole();
    void secondListenerDefers();
    void noReceiverMeansNoHandOver();
    void oversizedMessageIsRefused();
    void leftOverSocketIsReplaced();
    void strayConnectionIsHarmless();

    void programHandsArgumentsToRunningInstance();
    void programServesLaterStarts();
    void helpAndVersionAnswerOnTheConsole_data();
    void helpAndVersionAnswerOnTheConsole();
    void programStartsNoBusDaemon();
};

void TestSingleApplication::socketIsPerUserAndKey()
{
    const QString path = InstanceMessenger::socketPath(QStringLiteral("Velmora"));
    const QString key = qEnvironmentVariable("VELMORA_INSTANCE_KEY");
    QVERIFY(QFileInfo(path).fileName().startsWith(QStringLiteral("Velmora-") + key + '-'));

    qputenv("VELMORA_INSTANCE_KEY", "other/../key");
    const QString other = InstanceMessenger::socketPath(QStringLiteral("Velmora"));
    QVERIFY(other != path);
    // The key cannot lead the socket out of its folder.
    QCOMPARE(QFileInfo(other).absolutePath(), QFileInfo(path).absolutePath());
    QVERIFY(!QFileInfo(other).fileName().contains('/'));
}

void TestSingleApplication::messagesArriveWhole_data()
{
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << QString();
    QTest::newRow("joined arguments")
            << QStringLiteral("C:/data/Prüfung 1.vdf##########-d##########Ωmega");
    QTest::newRow("one megabyte") << QString(1024 * 1024, QLatin1Char('x'));
}

void TestSingleApplication::messagesArriveWhole()
{
    QFETCH(QString, message);

    InstanceMessenger server(QStringLiteral("Velmora"));
    QVERIFY(server.listen());
    QVERIFY(server.isListening());
    QSignalSpy received(&server, &InstanceMessenger::messageReceived);

    InstanceMessenger client(QStringLiteral("Velmora"));
    QVERIFY(client.isAnotherRunning(1000));
    QFuture<bool> sent
            = QtConcurrent::run([&client, message] { return client.sendMessage(message, 5000); });
    QVERIFY(received.wait(10000));
    sent.waitForFinished();
    QVERIFY(sent.result());
    QCOMPARE(received.count(), 1);
    QCOMPARE(received.at(0).at(0).toString(), message);
}

void TestSingleApplication::secondListenerDefers()
{
    InstanceMessenger first(QStringLiteral("Velmora"));
    QVERIFY(first.listen());

    InstanceMessenger second(QStringLiteral("Velmora"));
    QVERIFY(!second.listen());
    QVERIFY(!second.isListening());
    // The running instance still holds the socket.
    QVERIFY(second.isAnotherRunning(1000));

    // The running instance does not send to itself.
    QVERIFY(!first.sendMessage(QStringLiteral("x"), 100));
}

void TestSingleApplication::noReceiverMeansNoHandOver()
{
    InstanceMessenger client(QStringLiteral("Velmora"));
    QVERIFY(!client.isAnotherRunning(1000));
    QVERIFY(!client.sendMessage(QStringLiteral("a##########b"), 5000));

    // The process then becomes the instance of its own.
    QVERIFY(client.listen());
}

void TestSingleApplication::oversizedMessageIsRefused()
{
    InstanceMessenger server(QStringLiteral("Velmora"));
    QVERIFY(server.listen());
    QSignalSpy received(&server, &InstanceMessenger::messageReceived);

    InstanceMessenger client(QStringLiteral("Velmora"));
    const QString huge(int(InstanceMessenger::MaxMessageSize) + 1, QLatin1Char('y'));
    QVERIFY(!client.sendMessage(huge, 5000));

    // A peer that announces more than the limit is cut off without a message.
    QLocalSocket raw;
    raw.connectToServer(server.serverPath());
    QVERIFY(raw.waitForConnected(1000));
    const char header[4] = {'\x7f', '\xff', '\xff', '\xff'};
    raw.write(header, 4);
    raw.flush();
    QSignalSpy disconnected(&raw, &QLocalSocket::disconnected);
    QVERIFY(disconnected.wait(10000));
    QCOMPARE(received.count(), 0);
}

void TestSingleApplication::leftOverSocketIsReplaced()
{
    // What a crashed instance leaves behind: a socket file nobody serves.
    const QString path = InstanceMessenger::socketPath(QStringLiteral("Velmora"));
    {
        QFile leftOver(path);
        QVERIFY(leftOver.open(QIODevice::WriteOnly));
    }
    InstanceMessenger messenger(QStringLiteral("Velmora"));
    QVERIFY(!messenger.isAnotherRunning(1000));
    QVERIFY(messenger.listen());
    QVERIFY(InstanceMessenger(QStringLiteral("Velmora")).isAnotherRunning(1000));
}

void TestSingleApplication::strayConnectionIsHarmless()
{
    InstanceMessenger server(QStringLiteral("Velmora"));
    QVERIFY(server.listen());
    QSignalSpy received(&server, &InstanceMessenger::messageReceived);

    // A probe that connects and goes again, and one that sends half a header.
    {
        QLocalSocket probe;
        probe.connectToServer(server.serverPath());
        QVERIFY(probe.waitForConnected(1000));
        probe.write("\0\0", 2);
        probe.flush();
        probe.abort();
    }

    InstanceMessenger client(QStringLiteral("Velmora"));
    QFuture<bool> sent = QtConcurrent::run(
            [&client] { return client.sendMessage(QStringLiteral("after"), 5000); });
    QVERIFY(received.wait(10000));
    sent.waitForFinished();
    QVERIFY(sent.result());
    QCOMPARE(received.count(), 1);
    QCOMPARE(received.at(0).at(0).toString(), QStringLiteral("after"));
}

void TestSingleApplication::programHandsArgumentsToRunningInstance()
{
    QVERIFY2(QFileInfo::exists(programPath()), qPrintable(programPath()));

    // This test stands in for the running instance.
    InstanceMessenger running(ProductInfo::productWord());
    QVERIFY(running.listen());
    QSignalSpy received(&running, &InstanceMessenger::messageReceived);

    QTemporaryDir dataDir;
    QVERIFY(dataDir.isValid());
    auto second = program(dataDir);
    second->setArguments({QStringLiteral("Prüfung 1.vdf"), QStringLiteral("-d")});
    second->start();
    QVERIFY(second->waitForStarted(30000));
    QVERIFY(waitForEnd(second.get()));

    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);
    QCOMPARE(received.count(), 1);
    QCOMPARE(received.at(0).at(0).toString(), QStringLiteral("Prüfung 1.vdf##########-d"));
    // Nothing else ran in the second process: no log, no settings.
    QVERIFY(QDir(dataDir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

void TestSingleApplication::programServesLaterStarts()
{
    QVERIFY2(QFileInfo::exists(programPath()), qPrintable(programPath()));

    QTemporaryDir firstData;
    QVERIFY(firstData.isValid());
    auto first = program(firstData);
    first->start();
    QVERIFY(first->waitForStarted(30000));

    // The first start serves the channel once it is up; its answers come
    // from the sign-in loop, so the engine has started by then.
    InstanceMessenger probe(ProductInfo::productWord());
    QTRY_VERIFY_WITH_TIMEOUT(probe.isAnotherRunning(100) || first->state() != QProcess::Running,
                             60000);
    QCOMPARE(first->state(), QProcess::Running);
    QTRY_VERIFY_WITH_TIMEOUT(probe.sendMessage(QStringLiteral("hello"), 5000), 60000);

    QTemporaryDir secondData;
    QVERIFY(secondData.isValid());
    auto second = program(secondData);
    second->setArguments({QStringLiteral("one.vdf"), QStringLiteral("two.vdf")});
    second->start();
    QVERIFY(second->waitForStarted(30000));
    QVERIFY(waitForEnd(second.get()));
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);
    QCOMPARE(first->state(), QProcess::Running);

    // The first start wrote its start lines into its own data folder.
    QFile log(firstData.filePath(QStringLiteral("logs/debug.txt")));
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    QVERIFY(text.contains(QStringLiteral("|Start Velmora Ostrela (6.1.2.80)!")));

    first->terminate();
    QVERIFY(waitForEnd(first.get()));
    QLocalServer::removeServer(probe.serverPath());
}

void TestSingleApplication::helpAndVersionAnswerOnTheConsole_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("expected");
    QTest::newRow("--help") << "--help"
                            << "Show debug information";
    QTest::newRow("-h") << "-h"
                        << "Show debug information";
    QTest::newRow("--version") << "--version" << ProductInfo::version();
    QTest::newRow("-v with a file") << "-v" << ProductInfo::version();
}

void TestSingleApplication::helpAndVersionAnswerOnTheConsole()
{
    QFETCH(QString, option);
    QFETCH(QString, expected);
    QVERIFY2(QFileInfo::exists(programPath()), qPrintable(programPath()));

    // Another instance runs, and there is no display.
    InstanceMessenger running(ProductInfo::productWord());
    QVERIFY(running.listen());
    QSignalSpy received(&running, &InstanceMessenger::messageReceived);
    QTemporaryDir dataDir;
    QVERIFY(dataDir.isValid());
    auto process = program(dataDir);
    QProcessEnvironment env = process->processEnvironment();
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        env.remove(QLatin1String(name));
    process->setProcessEnvironment(env);
    process->setArguments({option, QStringLiteral("some.vdf")});
    process->start();
    QVERIFY(process->waitForStarted(30000));
    QVERIFY(waitForEnd(process.get()));

    QCOMPARE(process->exitStatus(), QProcess::NormalExit);
    QCOMPARE(process->exitCode(), 0);
    const QString out = QString::fromLocal8Bit(process->readAllStandardOutput());
    QVERIFY2(out.contains(expected), qPrintable(out));
    QCOMPARE(received.count(), 0);
    // No log, no settings.
    QVERIFY(QDir(dataDir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

void TestSingleApplication::programStartsNoBusDaemon()
{
    QVERIFY2(QFileInfo::exists(programPath()), qPrintable(programPath()));
    // A desktop with an X display and no session bus.
    TestSupport::XDisplay x;
    if (x.display().isEmpty())
        QSKIP("needs Xvfb: the D-Bus library starts a bus of its own only with an X display");
    QTemporaryDir dataDir;
    QTemporaryDir runtime;
    QVERIFY(dataDir.isValid() && runtime.isValid());
    auto process = program(dataDir);
    QProcessEnvironment env = process->processEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    env.insert(QStringLiteral("DISPLAY"), x.display());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    process->setProcessEnvironment(env);

    const QSet<qint64> before = TestSupport::busProcesses(x.display());
    process->start();
    QVERIFY(process->waitForStarted(30000));
    // Up to the sign-in dialog: the log has its start lines and the dialog
    // has asked the secret store for the remembered password.
    const QString log = dataDir.filePath(QStringLiteral("logs/debug.txt"));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(log) || process->state() != QProcess::Running, 60000);
    QCOMPARE(process->state(), QProcess::Running);
    process->terminate();
    QVERIFY(waitForEnd(process.get()));

    // Whatever the program made start ends here.
    QCOMPARE(TestSupport::endNewBusProcesses(x.display(), before), 0);
}

VELMORA_TEST_MAIN(TestSingleApplication)
#include "tst_singleapplication.moc"
