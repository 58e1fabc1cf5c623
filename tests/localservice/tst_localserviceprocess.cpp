/*
 * Runs the local service as a separate process and checks what it prints, what it answers and how
 * it ends. ServiceProcess starts and stops the executable on a data folder, and processCall sends
 * requests to it under a login and password. The folder outlives each process, so starting a
 * second process on the same folder shows what was stored. One test edits the SQLite file between
 * two runs to imitate data left by an older service. The command line test starts the executable
 * directly, because there the process has to end by itself.
 */
#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "app/debuglogger.h"
#include "cloud/contentsource.h"
#include "cloud/contentsourcemanager.h"
#include "cloud/networkmanager.h"
#include "device/transports/lumexhardwareemulator.h"
#include "document/experimenttypes.h"
#include "localservice/localservice.h"
#include "tests/localservice/serviceprocess.h"
#include "tests/support/cloudstandin.h"

#include <QFile>
#include <QJsonArray>
#include <QNetworkInterface>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <memory>

namespace {

using LocalServiceFixture::processCall;
using LocalServiceFixture::ServiceProcess;

// Both messages contain "demonstration data", so a later start can be checked for the absence of
// either with a single search. A change of wording has to keep that phrase, or those checks would
// pass without testing anything.
const QByteArray preparing = "Preparing the demonstration data (first start only)";
const QByteArray adding = "Adding the newer recordings and scans to the demonstration data (once)";
// The demonstration's experiments, the newest first.
const QList<int> demoTypes{ExperimentTypes::FULL_SCAN,       ExperimentTypes::ENVIRONMENT_SCAN,
                           ExperimentTypes::MEDITATION_SCAN, ExperimentTypes::BA_SCAN,
                           ExperimentTypes::FULL_SCAN,       ExperimentTypes::FULL_SCAN};

// The types of the listed experiments, newest first.
QList<int> experimentTypes(const QJsonObject &reply)
{
    // The order of the reply is kept, so comparing the result with demoTypes checks the order as
    // well as the content. A reply without "explist" gives an empty list, and the comparison then
    // fails.
    QList<int> types;
    for (const QJsonValue &experiment : reply.value("explist").toArray())
        types << experiment.toObject().value("exptype").toInt();
    return types;
}

QStringList cardNames(const QJsonObject &reply)
{
    // A missing "cardslist" gives an empty list, so a search for a card's name fails instead of
    // reading a wrong value.
    QStringList names;
    for (const QJsonValue &card : reply.value("cardslist").toArray())
        names << card.toObject().value("name").toString();
    return names;
}

} // namespace

class TestLocalServiceProcess : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void demoAccountAndPersistenceAcrossARestart();
    void olderDemoDataIsCompletedOnce_data();
    void olderDemoDataIsCompletedOnce();
    void wrongCommandLinesEndWithACode_data();
    void wrongCommandLinesEndWithACode();

private:
    // One temporary folder serves the whole run, so each test has to take a subfolder of its own:
    // "service", one "older ..." folder for each data row, and "bad".
    QTemporaryDir m_dir;
};

void TestLocalServiceProcess::initTestCase()
{
    AppConfig::instance()->load(TestSupport::testDataDir() + "config.ini");
    DebugLogger::instance()->init("logs");
}

void TestLocalServiceProcess::cleanup()
{
    // Qt Test calls this after each test and each data row, also when one fails, so the manager is
    // not carried over into the next.
    ContentSourceManager::destroyInstance();
}

void TestLocalServiceProcess::demoAccountAndPersistenceAcrossARestart()
{
    // Both blocks below use this folder. The first process is stopped and its object destroyed
    // before the second one opens the same data.
    const QString folder = m_dir.filePath("service");
    const QString demo = QLatin1String(LocalService::DemoLogin);
    const QString password = QLatin1String(LocalService::DemoPassword);
    {
        ServiceProcess service(folder);
        QVERIFY(service.start());
        // The output is read as soon as start() returns, so the service must have printed its
        // login line by then.
        QVERIFY(service.output().contains(
                QStringLiteral("Demo login: %1  password: %2").arg(demo, password).toUtf8()));
        QVERIFY(service.output().contains(preparing));

        // The demo's emulator is calibrated.
        const QJsonObject device
                = processCall(demo, password, "dev_getDeviceInfo",
                              {{"chipid", QString::fromLatin1(LumexHardwareEmulator::ChipId)}})
                          .toObject();
        QCOMPARE(device.value("errorcode").toInt(), 0);
        QVERIFY(device.value("deviceinfo").toObject().value("lastcalibration").toInt()
                > QDateTime::currentSecsSinceEpoch() - 600);

        const QJsonObject account = processCall(demo, password, "user_getInfo").toObject();
        QCOMPARE(account.value("errorcode").toInt(), 0);
        QVERIFY(account.value("functions").toObject().contains("view"));
        // A refused login, through the same executable.
        QCOMPARE(processCall(demo, "guess", "user_getInfo").toInt(), 2);
        // The two refusals have different codes: 2 for a known login with a wrong password, 1 for
        // a login that does not exist.
        QCOMPARE(processCall("nobody", password, "user_getInfo").toInt(), 1);

        const QJsonObject cards
                = processCall(demo, password, "cards_getCards", {{"limit", 20}}).toObject();
        // Four is the base for the later count: the card added below makes it five.
        QCOMPARE(cards.value("total").toInt(), 4);
        // Three full scans, an environment and a meditation recording and a
        // before/after scan.
        const QJsonObject last
                = processCall(demo, password, "exp_getLastExpList", {{"limit", 20}}).toObject();
        QCOMPARE(experimentTypes(last), demoTypes);
        QCOMPARE(processCall(demo, password, "exp_getReceivedExpList", {{"limit", 20}})
                         .toObject()
                         .value("total")
                         .toInt(),
                 1);
        QCOMPARE(processCall(demo, password, "cards_addCard",
                             {{"fieldsarray", QJsonObject{{"name", "Kept Card"}, {"sex", 1}}}})
                         .toInt(),
                 0);
        // Stopped explicitly rather than left to the end of the block, because the exit code can
        // be checked only once the process has ended.
        QVERIFY(service.stop());
        QCOMPARE(service.exitCode(), 0);
    }
    {
        ServiceProcess service(folder);
        QVERIFY(service.start());
        // Nothing is prepared on a later start: no such message.
        QVERIFY2(!service.output().contains("demonstration data"), service.output().constData());
        QVERIFY(service.output().contains("Demo login"));
        // The card is still there and the demonstration data were not made twice.
        const QJsonObject cards
                = processCall(demo, password, "cards_getCards", {{"limit", 20}}).toObject();
        // Four demonstration cards and the added one. Preparing the data a second time would raise
        // the total above five.
        QCOMPARE(cards.value("total").toInt(), 5);
        QVERIFY(cardNames(cards).contains("Kept Card"));
        QCOMPARE(experimentTypes(processCall(demo, password, "exp_getLastExpList", {{"limit", 20}})
                                         .toObject()),
                 demoTypes);
        // Only 127.0.0.1 is served: the machine's other addresses refuse.
        QTcpSocket socket;
        // This connection has to succeed first: it shows that the port is being served, so a
        // failure on another address below is due to the address and not to a dead port.
        socket.connectToHost(QHostAddress::LocalHost, quint16(service.port()));
        QVERIFY(socket.waitForConnected(5000));
        for (const QHostAddress &address : QNetworkInterface::allAddresses()) {
            // Loopback addresses are left out because they belong to the served side, and only
            // IPv4 is tried. A machine without any other IPv4 address has nothing to check here.
            if (address.isLoopback() || address.protocol() != QAbstractSocket::IPv4Protocol)
                continue;
            QTcpSocket outside;
            outside.connectToHost(address, quint16(service.port()));
            QVERIFY2(!outside.waitForConnected(3000), qPrintable(address.toString()));
        }
    }
}

void TestLocalServiceProcess::olderDemoDataIsCompletedOnce_data()
{
    // Each row is a list of SQL statements that turn a complete, current database back into an
    // older one. Both rows add a card of the user's own, so the test can tell completing the data
    // from replacing them.
    QTest::addColumn<QStringList>("older");
    // The data as the first service left them: no version, no calibration,
    // no recordings and no before/after scan, but a card of the user's own.
    QTest::newRow("first service")
            << QStringList{"DELETE FROM meta WHERE key = 'demodata'", "DELETE FROM calibrations",
                           "UPDATE devices SET lastcalibration = 0",
                           "DELETE FROM experiments WHERE exptype IN (1, 5, 6)",
                           "INSERT INTO cards(login, name) VALUES('demo', 'Own Card')"};
    // A service that made all but the meditation: it must not add a second
    // environment recording or before/after scan.
    QTest::newRow("no meditation") << QStringList{
            "UPDATE meta SET value = '2' WHERE key = 'demodata'",
            "UPDATE devices SET lastcalibration = 0", "DELETE FROM experiments WHERE exptype = 6",
            "INSERT INTO cards(login, name) VALUES('demo', 'Own Card')"};
}

void TestLocalServiceProcess::olderDemoDataIsCompletedOnce()
{
    QFETCH(QStringList, older);
    // The row's name is part of the folder, as in "older no meditation", so the rows do not work
    // on each other's database.
    const QString folder = m_dir.filePath(QString("older %1").arg(QTest::currentDataTag()));
    const QString demo = QLatin1String(LocalService::DemoLogin);
    const QString password = QLatin1String(LocalService::DemoPassword);
    const QString chip = QString::fromLatin1(LumexHardwareEmulator::ChipId);
    // Asks the running service, so it can be called only between start() and stop(). A missing
    // value reads as 0, which no check of a recent time accepts.
    const auto lastCalibration = [&] {
        return processCall(demo, password, "dev_getDeviceInfo", {{"chipid", chip}})
                .toObject()
                .value("deviceinfo")
                .toObject()
                .value("lastcalibration")
                .toInt();
    };
    {
        // This run only creates the complete demonstration data. The service is stopped before the
        // file is edited, so the statements do not compete with a running process.
        ServiceProcess service(folder);
        QVERIFY(service.start());
        QVERIFY(service.stop());
    }
    {
        // A named connection leaves the default one alone. The block ends before removeDatabase(),
        // because Qt requires the database and query objects to be gone when their connection is
        // removed.
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "older");
        database.setDatabaseName(folder + "/service.sqlite");
        QVERIFY(database.open());
        QSqlQuery query(database);
        for (const QString &statement : older)
            QVERIFY2(query.exec(statement), qPrintable(statement));
        database.close();
    }
    QSqlDatabase::removeDatabase("older");
    {
        ServiceProcess service(folder);
        // Taken before start(), so a calibration time set during the start cannot be smaller. The
        // edited value of 0 and the time from the first run are both older and would fail.
        const qint64 started = QDateTime::currentSecsSinceEpoch();
        QVERIFY(service.start());
        // Completing and preparing exclude each other: the first message must be there and the
        // second must not.
        QVERIFY2(service.output().contains(adding), service.output().constData());
        QVERIFY(!service.output().contains(preparing));
        const QJsonObject last
                = processCall(demo, password, "exp_getLastExpList", {{"limit", 20}}).toObject();
        QCOMPARE(experimentTypes(last), demoTypes);
        // The emulator counts as calibrated from this start on.
        QVERIFY(lastCalibration() >= started);
        const QJsonObject cards
                = processCall(demo, password, "cards_getCards", {{"limit", 20}}).toObject();
        QVERIFY(cardNames(cards).contains("Own Card"));
        // Four demonstration cards and the user's own card: completing the experiments must not
        // add the cards again.
        QCOMPARE(cards.value("total").toInt(), 5);
        QVERIFY(service.stop());
    }
    {
        // The third run shows that the completion was recorded: neither message appears and the
        // list has not grown.
        ServiceProcess service(folder);
        QVERIFY(service.start());
        QVERIFY2(!service.output().contains("demonstration data"), service.output().constData());
        QCOMPARE(experimentTypes(processCall(demo, password, "exp_getLastExpList", {{"limit", 20}})
                                         .toObject()),
                 demoTypes);
    }
}

void TestLocalServiceProcess::wrongCommandLinesEndWithACode_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("no folder") << QStringList{};
    // The folder is given here and in the next row, so only the option is wrong. Port 70000 is
    // above 65535, the highest port number.
    QTest::newRow("bad key") << QStringList{"--key", "zz", m_dir.filePath("bad")};
    QTest::newRow("bad port") << QStringList{"--port", "70000", m_dir.filePath("bad")};
}

void TestLocalServiceProcess::wrongCommandLinesEndWithACode()
{
    QFETCH(QStringList, arguments);
    QProcess process;
    process.start(QStringLiteral(VELMORA_LOCALSERVICE_EXECUTABLE), arguments);
    // Fails when the process could not be started or is still running after ten seconds, as it
    // would be if the service accepted the arguments and began to serve.
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitCode(), 2);
}

VELMORA_TEST_MAIN(TestLocalServiceProcess)
#include "tst_localserviceprocess.moc"
