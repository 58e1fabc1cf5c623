#include "app/instancemessenger.h"
#include "app/productinfo.h"
#include "app/singleapplication.h"

#include "tests/support/testmain.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QUuid>
#include <QWidget>
#include <QtConcurrent>

#include <memory>

// The application object of the program itself, serving a channel of its
// own: what a later start hands over arrives as messageReceived, and the
// activation window comes forward as the session loop asks.
class TestSingleApplicationActivation : public QObject
{
    Q_OBJECT

public:
    explicit TestSingleApplicationActivation(SingleApplication *app)
        : m_app(app)
    {}

private:
    static QString programPath()
    {
        return QDir(QCoreApplication::applicationDirPath())
                .absoluteFilePath(QStringLiteral("../../bin/Velmora-Ostrela"));
    }

    // Hands the text over from a worker thread, so that this thread's event
    // loop can receive and acknowledge it.
    bool sendFromElsewhere(const QString &message)
    {
        const QString id = m_app->id();
        QFuture<bool> sent = QtConcurrent::run(
                [id, message] { return InstanceMessenger(id).sendMessage(message, 5000); });
        while (!sent.isFinished())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        return sent.result();
    }

    static bool isMinimized(const QWidget &window)
    {
        return window.windowState() & Qt::WindowMinimized;
    }

private slots:
    void cleanup() { m_app->setActivationWindow(nullptr, false); }

    void servesItsIdAlone();
    void laterStartOfTheProgramHandsOver_data();
    void laterStartOfTheProgramHandsOver();
    void messageActivatesWhileSigningIn();
    void messageAloneDoesNotActivateTheMainWindow();
    void activationWindowThatWentAway();

private:
    SingleApplication *m_app;
};

void TestSingleApplicationActivation::servesItsIdAlone()
{
    QCOMPARE(m_app->id(), ProductInfo::productWord());
    QVERIFY(!m_app->isRunning());
    // The running instance hands nothing to itself.
    QVERIFY(!m_app->sendMessage(QStringLiteral("x"), 100));
    QVERIFY(InstanceMessenger(m_app->id()).isAnotherRunning(1000));
}

void TestSingleApplicationActivation::laterStartOfTheProgramHandsOver_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("no arguments") << QStringList() << QString();
    QTest::newRow("one file") << QStringList{QStringLiteral("/data/Prüfung 1.vdf")}
                              << QStringLiteral("/data/Prüfung 1.vdf");
    QTest::newRow("two arguments") << QStringList{QStringLiteral("a.vdf"), QStringLiteral("-d")}
                                   << QStringLiteral("a.vdf##########-d");
}

void TestSingleApplicationActivation::laterStartOfTheProgramHandsOver()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QVERIFY2(QFileInfo::exists(programPath()), qPrintable(programPath()));

    QSignalSpy received(m_app, &SingleApplication::messageReceived);
    QTemporaryDir dataDir;
    QVERIFY(dataDir.isValid());
    QProcess second;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VELMORA_DATA_DIR"), dataDir.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    second.setProcessEnvironment(env);
    second.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    second.start(programPath(), arguments);
    QVERIFY(second.waitForStarted(30000));
    QSignalSpy finished(&second, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished));
    QVERIFY(finished.wait(60000));

    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(received.count(), 1);
    QCOMPARE(received.at(0).at(0).toString(), message);
}

void TestSingleApplicationActivation::messageActivatesWhileSigningIn()
{
    QWidget dialog;
    dialog.showMinimized();
    QVERIFY(isMinimized(dialog));
    m_app->setActivationWindow(&dialog, true);
    QCOMPARE(m_app->activationWindow(), &dialog);

    QSignalSpy received(m_app, &SingleApplication::messageReceived);
    QVERIFY(sendFromElsewhere(QStringLiteral("ignored.vdf")));
    QTRY_COMPARE(received.count(), 1);
    QVERIFY(!isMinimized(dialog));

    // The next pass of the session loop brings its own dialog.
    QWidget nextDialog;
    nextDialog.showMinimized();
    m_app->setActivationWindow(&nextDialog, true);
    QVERIFY(sendFromElsewhere(QString()));
    QTRY_COMPARE(received.count(), 2);
    QVERIFY(!isMinimized(nextDialog));
}

void TestSingleApplicationActivation::messageAloneDoesNotActivateTheMainWindow()
{
    QWidget dialog;
    m_app->setActivationWindow(&dialog, true);

    // The main window takes over: messages go to it first, and only its
    // request brings it forward.
    QWidget window;
    window.showMinimized();
    m_app->setActivationWindow(&window, false);
    QSignalSpy received(m_app, &SingleApplication::messageReceived);
    QVERIFY(sendFromElsewhere(QStringLiteral("a.vdf")));
    QTRY_COMPARE(received.count(), 1);
    QVERIFY(isMinimized(window));

    m_app->activateWindow();
    QVERIFY(!isMinimized(window));
}

void TestSingleApplicationActivation::activationWindowThatWentAway()
{
    auto window = std::make_unique<QWidget>();
    m_app->setActivationWindow(window.get(), true);
    window.reset();
    QCOMPARE(m_app->activationWindow(), nullptr);

    QSignalSpy received(m_app, &SingleApplication::messageReceived);
    QVERIFY(sendFromElsewhere(QStringLiteral("late")));
    QTRY_COMPARE(received.count(), 1);
    m_app->activateWindow();
}

namespace {

int runActivationTest(int argc, char *argv[])
{
    // A channel of this test's own, so that neither a program the developer
    // has open nor another test answers; the program started by the test
    // inherits it.
    qputenv("VELMORA_INSTANCE_KEY",
            QStringLiteral("tst-activation-%1")
                    .arg(QUuid::createUuid().toString(QUuid::WithoutBraces).left(12))
                    .toUtf8());
    SingleApplication app(ProductInfo::productWord(), argc, argv);
    TestSupport::initTestEnvironment();
    TestSingleApplicationActivation tc(&app);
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

} // namespace

VELMORA_TEST_RUNNER(runActivationTest)

#include "tst_singleapplicationactivation.moc"
