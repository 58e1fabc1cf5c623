/*
 * Points the updater at a local server that serves update lists and judges each check by two
 * traces: the updateAvailable signals and the text of the debug log. The check cases pass through
 * runCheck, which registers a list, starts the check and waits until the log shows an outcome. The
 * updater is one shared instance, so the log has to be emptied before each case. Starting the
 * update is tested with a recording launcher and a counting quit function, so that no program runs
 * and the test process stays alive.
 */
#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "app/debuglogger.h"
#include "app/filehelpers.h"
#include "mainwindow/processlauncher.h"
#include "mainwindow/updater.h"
#include "tests/support/cloudstandin.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <memory>

namespace {

// Records what it was asked to start.
class RecordingLauncher : public ProcessLauncher
{
public:
    explicit RecordingLauncher(bool starts)
        : m_starts(starts)
    {}

    bool startDetached(const QString &program, const QStringList &arguments) override
    {
        lastProgram = program;
        lastArguments = arguments;
        ++calls;
        // The preset answer lets a test play both a successful start and a refused one.
        return m_starts;
    }

    // These hold the latest call alone, which is why the count is kept beside them to show a
    // repeated start.
    QString lastProgram;
    QStringList lastArguments;
    int calls = 0;

private:
    bool m_starts;
};

} // namespace

class TestUpdater : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void check_data();
    void check();
    void networkError();
    void startUpdate_data();
    void startUpdate();

private:
    // Runs one check against the list and waits for its reply to be handled.
    QList<QVariantList> runCheck(const QByteArray &list, const QString &version);

    // Created in initTestCase, shared by all cases and deleted in cleanupTestCase.
    CloudStandIn *m_server = nullptr;
};

void TestUpdater::initTestCase()
{
    AppConfig::instance()->load(configFilePath());
    DebugLogger::instance()->init(QStringLiteral("logs"));
    m_server = new CloudStandIn;
    // When the server does not start, Qt Test skips the test functions but still runs
    // cleanupTestCase.
    QVERIFY(m_server->start());
}

void TestUpdater::cleanupTestCase()
{
    // The updater goes first, while the server it was pointed at still exists.
    Updater::release();
    delete m_server;
}

void TestUpdater::init()
{
    // Qt Test calls init before each data row as well. Without the clearing, an outcome logged by
    // an earlier row would end the wait in runCheck before the new reply had come.
    DebugLogger::instance()->clear();
}

QList<QVariantList> TestUpdater::runCheck(const QByteArray &list, const QString &version)
{
    // Each call registers its list under the same path, so a row relies on its own list being the
    // one served last.
    m_server->addFile(QStringLiteral("/update/") + Updater::platformWord() + QStringLiteral(".txt"),
                      list, "text/plain");
    Updater *updater = Updater::instance();
    // The spy is connected before the check starts, so no emission can be missed.
    QSignalSpy available(updater, &Updater::updateAvailable);
    // The %1 stays in the address for check() to fill in; the address that the log is later
    // compared with has the platform word there.
    updater->check(m_server->url(QStringLiteral("/update/")).toString() + "%1.txt", version);
    // The wait watches the log and not the signal, because a check that finds nothing emits no
    // signal. The phrases are compared letter for letter, so they must change together with the
    // updater's messages.
    const bool handled = QTest::qWaitFor(
            [] {
                const QString log = TestSupport::logText();
                return log.contains("No new versions.") || log.contains("New version: ")
                       || log.contains("Error downloding");
            },
            10000);
    // A timeout only warns; the caller still gets the signals recorded so far and decides by them
    // and by the log.
    if (!handled)
        qWarning("the update list was not handled");
    // A QSignalSpy is itself a list of argument lists, so this copies the emissions out before the
    // spy is destroyed.
    return available;
}

void TestUpdater::check_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QString>("running");
    QTest::addColumn<QString>("found"); // empty: none
    QTest::addColumn<QString>("logged");

    QTest::newRow("the newer of two records")
            << QByteArray("1\n2.0.0.4=a.zip\n2.0.0.6=b.zip\n") << "2.0.0.5"
            << "2.0.0.6"
            << "New version: 2.0.0.6";
    QTest::newRow("first newer record, not the newest")
            << QByteArray("1\n2.1.0.0=a.zip\n3.0.0.0=b.zip\n") << "2.0.0.5"
            << "2.1.0.0"
            << "New version: 2.1.0.0";
    QTest::newRow("short record after a long one is read afresh")
            << QByteArray("1\n1.9.9.9=a.zip\n2.0=b.zip\n") << "2.0.0.5"
            << ""
            << "No new versions.";
    QTest::newRow("records without = and unreadable versions skipped")
            << QByteArray("1\n\nnothing here\nx.y=a.zip\n  3.0.0.1 = c.zip \n") << "2.0.0.5"
            << "3.0.0.1"
            << "New version: 3.0.0.1";
    // A version equal to the running one is not newer. The last record also has no line end.
    QTest::newRow("nothing newer") << QByteArray("1\n1.0.0.0=a.zip\n2.0.0.5=b.zip") << "2.0.0.5"
                                   << ""
                                   << "No new versions.";
    QTest::newRow("code 1 without records") << QByteArray("1\n") << "2.0.0.5"
                                            << ""
                                            << "No new versions.";
    // The first line has to be the bare number; with text behind it the newer record below is not
    // reported.
    QTest::newRow("text behind the code") << QByteArray("1 updates\n3.0.0.0=a.zip") << "2.0.0.5"
                                          << ""
                                          << "Wrong retcode: 1 updates";
    QTest::newRow("server error") << QByteArray("-1\n  database down  \n") << "2.0.0.5"
                                  << ""
                                  << "database down";
    QTest::newRow("server error without text") << QByteArray("-1") << "2.0.0.5"
                                               << ""
                                               << "Can't read next line";
    // Code 0 settles the check, even though a newer record follows.
    QTest::newRow("no updates") << QByteArray("0\n3.0.0.0=a.zip") << "2.0.0.5"
                                << ""
                                << "No updates on server.";
    QTest::newRow("unknown code") << QByteArray("7\n3.0.0.0=a.zip") << "2.0.0.5"
                                  << ""
                                  << "No new versions.";
    // The explicit length is needed because a byte array made from a plain literal would stop at
    // the zero. The 30 bytes are 2 for the code line, 14 for the first record, the zero, and 13
    // for the last record without its line end.
    QTest::newRow("zero byte ends the list") << QByteArray("1\n2.0.0.4=a.zip\n\0"
                                                           "9.0.0.0=b.zip\n",
                                                           30)
                                             << "2.0.0.5"
                                             << ""
                                             << "No new versions.";
    QTest::newRow("empty body") << QByteArray() << "2.0.0.5"
                                << ""
                                << "No new versions.";
}

void TestUpdater::check()
{
    QFETCH(QByteArray, list);
    QFETCH(QString, running);
    QFETCH(QString, found);
    QFETCH(QString, logged);

    const QList<QVariantList> available = runCheck(list, running);
    if (found.isEmpty()) {
        QVERIFY(available.isEmpty());
    } else {
        // Exactly one signal is expected, even where the list holds several newer records.
        QCOMPARE(available.size(), 1);
        QCOMPARE(available.first().first().toString(), found);
    }
    const QString log = TestSupport::logText();
    // This also catches a check that never finished, which would pass the test for no signals
    // above.
    QVERIFY2(log.contains(logged), qPrintable(log));
    QVERIFY(log.contains(QStringLiteral("Start checking for updates: ")
                         + m_server->url(QStringLiteral("/update/")).toString()
                         + Updater::platformWord() + QStringLiteral(".txt")));
}

void TestUpdater::networkError()
{
    Updater *updater = Updater::instance();
    QSignalSpy available(updater, &Updater::updateAvailable);
    // No file is registered under this path, so the request fails and no list is read.
    updater->check(m_server->url(QStringLiteral("/missing/")).toString() + "%1", "1.0.0.0");
    QTRY_VERIFY_WITH_TIMEOUT(TestSupport::logText().contains("Error downloding update data: "),
                             10000);
    // Looked at only after the error is logged; earlier, an empty spy would prove nothing.
    QVERIFY(available.isEmpty());
}

void TestUpdater::startUpdate_data()
{
    // Serves both as the launcher's answer and as the result expected from startUpdate().
    QTest::addColumn<bool>("starts");
    QTest::newRow("started") << true;
    QTest::newRow("cannot be started") << false;
}

void TestUpdater::startUpdate()
{
    QFETCH(bool, starts);
    // The running version, not the one found, goes to the updater.
    runCheck("1\n3.0.0.0=a.zip\n", "2.0.0.5");
    auto launcher = std::make_unique<RecordingLauncher>(starts);
    // Ownership moves to the updater below, so this plain pointer is kept to read the recording
    // afterwards.
    RecordingLauncher *recorder = launcher.get();
    Updater *updater = Updater::instance();
    updater->setLauncher(std::move(launcher));

    int quits = 0;
    // Replaces the real quitting, which would end the test process. The function refers to the
    // local counter and is therefore taken out again after the comparison.
    updater->setQuitFunction([&quits] { ++quits; });
    QCOMPARE(updater->startUpdate(), starts);
    // The application quits only when the launcher reports a start; otherwise it keeps running.
    QCOMPARE(quits, starts ? 1 : 0);
    updater->setQuitFunction({});

    QCOMPARE(recorder->calls, 1);
    QCOMPARE(recorder->lastProgram, applicationDirPath() + QStringLiteral("Skerrow"));
    const QString url = m_server->url(QStringLiteral("/update/")).toString()
                        + Updater::platformWord() + QStringLiteral(".txt");
    // The order counts, and each value is joined to its option without a space. The address is the
    // filled-in one of the last check, followed by this process's id and its executable's path.
    QCOMPARE(recorder->lastArguments,
             (QStringList{"-cU", "-u" + url, "-v2.0.0.5", "-a",
                          "-w" + QString::number(QCoreApplication::applicationPid()),
                          "-r" + QCoreApplication::applicationFilePath()}));
    const QString log = TestSupport::logText();
    // Expected in both rows: the line is logged even when the launcher refuses, and the result
    // line tells the two apart.
    QVERIFY(log.contains("Run updater and exit."));
    QVERIFY(log.contains(QStringLiteral("Result: %1").arg(starts ? 1 : 0)));
    // The updater outlives this test, so the recorder is taken from it; the plain pointer must not
    // be used after this.
    updater->setLauncher(nullptr);
}

VELMORA_TEST_MAIN(TestUpdater)
#include "tst_updater.moc"
