#include "tests/support/testmain.h"

#include "app/debuglogger.h"
#include "document/experimenttypes.h"
#include "tests/localservice/localservicefixture.h"
#include "tests/localservice/serviceprocess.h"
#include "tests/support/failedwrite.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QUuid>

namespace {

using LocalServiceFixture::processCall;
using LocalServiceFixture::ServiceProcess;
using LocalServiceFixture::userLogin;
using LocalServiceFixture::userPassword;

// The account of the tests in a new data folder, made before the service's
// executable starts on it; the id of its card.
int faultsSeedAccount(const QString &folder)
{
    LocalService service;
    if (!service.open(folder) || !service.addAccount(userLogin, userPassword, "Anna", "Berg"))
        return -1;
    return service.addCard(userLogin, "Kept Card", 1, "1984-05-06");
}

// A value from the data folder's database, read while the service is not running.
QVariant faultsValue(const QString &folder, const QString &sql, const QVariantList &values = {})
{
    const QString name = QUuid::createUuid().toString();
    QVariant result;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", name);
        database.setDatabaseName(QDir(folder).filePath("service.sqlite"));
        if (database.open()) {
            QSqlQuery query(database);
            query.prepare(sql);
            for (const QVariant &value : values)
                query.addBindValue(value);
            if (query.exec() && query.next())
                result = query.value(0);
        }
    }
    QSqlDatabase::removeDatabase(name);
    return result;
}

QJsonObject faultsUpload(const QString &comments)
{
    QString expdata;
    for (const ExperimentBuilder::Picture &picture : LocalServiceFixture::emulatorPictures())
        expdata += QString("!expdatasplitter!%1!expdatasplitter_int!185!expdatasplitter_int!142"
                           "!expdatasplitter_int!%2!expdatasplitter_int!")
                           .arg(picture.finger)
                           .arg(QString::fromLatin1(picture.png.toBase64()));
    return QJsonObject{
            {"fieldsarray", QJsonObject{{"name", "Uploaded"}, {"sex", 0}, {"birthday", ""}}},
            {"exptype", ExperimentTypes::FULL_SCAN},
            {"comments", comments},
            {"chipid", "EMU"},
            {"created", 1700000000},
            {"explength", 80},
            {"expdata", expdata},
            {"cardid", -1}};
}

QJsonObject faultsPicture(int expid, int finger)
{
    const QVector<ExperimentBuilder::Picture> pictures = LocalServiceFixture::emulatorPictures();
    return QJsonObject{{"exptype", ExperimentTypes::FULL_SCAN},
                       {"expid", expid},
                       {"expfinger", finger},
                       {"exppic", QString::fromLatin1(pictures.at(finger).png.toBase64())},
                       {"expcx", 185},
                       {"expcy", 142},
                       {"chipid", "EMU"},
                       {"adddata", "emulator"}};
}

// Posts the scan's first `count` finger pictures; the first finger the
// service refused, or -1 when it took them all.
int faultsPostFingers(int expid, int count)
{
    for (int finger = 0; finger < count; ++finger)
        if (processCall(userLogin, userPassword, "exp_postNewFinger", faultsPicture(expid, finger))
                    .toObject()
                    .value("errorcode")
                    .toInt(-1)
            != 0)
            return finger;
    return -1;
}

int faultsStartScan(int card)
{
    return processCall(userLogin, userPassword, "exp_startExperiment",
                       {{"cardid", card},
                        {"exptype", ExperimentTypes::FULL_SCAN},
                        {"comments", ""},
                        {"chipid", "EMU"}})
            .toObject()
            .value("retid")
            .toInt(-1);
}

} // namespace

class TestLocalServiceFaults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void readOnlyFolderEndsTheStart_data();
    void readOnlyFolderEndsTheStart();
    void fullDiskAcknowledgesOnlyWhatIsStored();
    void fullDiskRefusesTheCalculation();
    void resultFileFaultFailsTheAnalysis_data();
    void resultFileFaultFailsTheAnalysis();
    void unwritablePortFileEndsTheService_data();
    void unwritablePortFileEndsTheService();
    void unwritableDatabaseEndsTheStartWithItsReason_data();
    void unwritableDatabaseEndsTheStartWithItsReason();
    void killDuringAnUploadLeavesNothingHalfStored();
    void connectionsStayUnderTheOpenFileLimit();

private:
    QTemporaryDir m_dir;
};

void TestLocalServiceFaults::initTestCase()
{
    AppConfig::instance()->load(TestSupport::testDataDir() + "config.ini");
    DebugLogger::instance()->init("logs");
}

void TestLocalServiceFaults::cleanup()
{
    ContentSourceManager::destroyInstance();
}

void TestLocalServiceFaults::readOnlyFolderEndsTheStart_data()
{
    QTest::addColumn<bool>("withDatabase");
    QTest::newRow("empty folder") << false;
    QTest::newRow("folder with its database") << true;
}

void TestLocalServiceFaults::readOnlyFolderEndsTheStart()
{
    QFETCH(bool, withDatabase);
    const QString folder = m_dir.filePath(QString("readonly-%1").arg(withDatabase));
    QVERIFY(QDir().mkpath(folder));
    if (withDatabase)
        QVERIFY(faultsSeedAccount(folder) > 0);
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup
                                        | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    const QString database = QDir(folder).filePath("service.sqlite");
    if (withDatabase)
        QVERIFY(QFile::setPermissions(database,
                                      QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    QVERIFY(QFile::setPermissions(folder, readOnly));

    // Where root has to become an ordinary user for it, that user reaches
    // the folder (passing through the folders above it, not reading them).
    for (QString above = QFileInfo(folder).absolutePath(); above.startsWith(QDir::tempPath());
         above = QFileInfo(above).absolutePath())
        QVERIFY(QFile::setPermissions(above, QFile::permissions(above) | QFile::ExeGroup
                                                     | QFile::ExeOther));
    // The folder is read-only for the service's process, also when the
    // tests run as root: first shown with a process of the same kind.
    LocalServiceFixture::LimitedProcess probe;
    probe.setWithoutOverride(true);
    probe.start("/bin/sh", {"-c", QString("touch '%1/probe' 2>/dev/null").arg(folder)});
    QVERIFY(probe.waitForFinished(10000));
    QVERIFY2(probe.exitCode() != 0, "the folder can be written");

    ServiceProcess service(folder, {"--no-demo"});
    service.process().setWithoutOverride(true);
    const int code = service.runToEnd();
    QVERIFY(QFile::setPermissions(folder, readOnly | QFile::WriteOwner));
    QVERIFY(QFile::setPermissions(database, QFile::ReadOwner | QFile::WriteOwner) || !withDatabase);
    QCOMPARE(code, 1);
    QVERIFY2(service.output().contains("cannot keep its data"), service.output().constData());
    QVERIFY2(service.output().contains("read-only") || service.output().contains("written"),
             service.output().constData());
    QVERIFY(!service.output().contains("Local service (for trying"));
}

void TestLocalServiceFaults::fullDiskAcknowledgesOnlyWhatIsStored()
{
    const QString folder = m_dir.filePath("full");
    const int card = faultsSeedAccount(folder);
    QVERIFY(card > 0);
    // The files may grow by a few pictures, as on a disk that is nearly full.
    const qint64 picture = LocalServiceFixture::emulatorPictures().first().png.size();
    QVERIFY(picture > 0);
    const qint64 limit
            = QFileInfo(QDir(folder).filePath("service.sqlite")).size() + 64 * 1024 + 4 * picture;
    ServiceProcess service(folder, {"--no-demo"});
    service.process().setFileSizeLimit(limit);
    QVERIFY(service.start());
    const int expid = faultsStartScan(card);
    QVERIFY(expid > 0);

    // Pictures are accepted while they can be stored; the first that cannot
    // be is refused with 5.
    int accepted = 0;
    int refusal = 0;
    for (int i = 0; i < 100 && refusal == 0; ++i) {
        const int code = processCall(userLogin, userPassword, "exp_postNewFinger",
                                     faultsPicture(expid, i % 10))
                                 .toObject()
                                 .value("errorcode")
                                 .toInt(-1);
        if (code == 0)
            ++accepted;
        else
            refusal = code;
    }
    QVERIFY(accepted > 0);
    QCOMPARE(refusal, 5);
    // A whole scan cannot be stored either.
    QCOMPARE(processCall(userLogin, userPassword, "exp_uploadExperiment",
                         faultsUpload("does not fit"))
                     .toInt(-1),
             5);
    QVERIFY(service.stop());

    // What was acknowledged is there, and nothing else.
    QCOMPARE(faultsValue(folder, "SELECT COUNT(*) FROM pictures WHERE expid = ?", {expid}).toInt(),
             accepted);
    QCOMPARE(faultsValue(folder, "SELECT COUNT(*) FROM experiments WHERE comments = ?",
                         {"does not fit"})
                     .toInt(),
             0);
}

void TestLocalServiceFaults::fullDiskRefusesTheCalculation()
{
    const QString folder = m_dir.filePath("full-calculation");
    const int card = faultsSeedAccount(folder);
    QVERIFY(card > 0);
    // Room for the ten pictures of a scan, not for its result (a document
    // larger than a few pictures).
    const QVector<ExperimentBuilder::Picture> pictures = LocalServiceFixture::emulatorPictures();
    qint64 largest = 0;
    for (const ExperimentBuilder::Picture &picture : pictures)
        largest = qMax<qint64>(largest, picture.png.size());
    const qint64 limit
            = QFileInfo(QDir(folder).filePath("service.sqlite")).size() + 64 * 1024 + 30 * largest;
    ServiceProcess service(folder, {"--no-demo"});
    service.process().setFileSizeLimit(limit);
    QVERIFY(service.start());
    const int expid = faultsStartScan(card);
    QVERIFY(expid > 0);
    QCOMPARE(faultsPostFingers(expid, 10), -1);
    // The result cannot be stored: refused, and the scan is not calculated.
    QCOMPARE(processCall(userLogin, userPassword, "exp_calcExp", {{"expid", expid}}).toInt(-1), 5);
    QCOMPARE(processCall(userLogin, userPassword, "exp_getLastExpList", {{"limit", 5}})
                     .toObject()
                     .value("total")
                     .toInt(-1),
             0);
    QVERIFY(service.stop());
    QCOMPARE(
            faultsValue(folder, "SELECT calculated FROM experiments WHERE id = ?", {expid}).toInt(),
            0);
    QCOMPARE(faultsValue(folder, "SELECT COUNT(*) FROM pictures WHERE expid = ?", {expid}).toInt(),
             10);
}

void TestLocalServiceFaults::resultFileFaultFailsTheAnalysis_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("file");
    // Files of the analysis in its temporary folder: a finger record, the
    // export's outputs, a projection picture, and what is read back.
    QTest::newRow("R1.ini not written") << "write"
                                        << "R1.ini";
    QTest::newRow("organs.ini not written") << "write"
                                            << "organs.ini";
    QTest::newRow("summary.ini not written") << "write"
                                             << "summary.ini";
    QTest::newRow("efieldf.png not written") << "write"
                                             << "efieldf.png";
    QTest::newRow("L5.ini not read") << "read"
                                     << "L5.ini";
    QTest::newRow("diagram.ini not read") << "read"
                                          << "diagram.ini";
}

// The service's analysis on a disk that takes no byte of one result file (or
// cannot read one back): the calculation and the upload are refused, the
// reason is told, and no experiment is made of what was left.
void TestLocalServiceFaults::resultFileFaultFailsTheAnalysis()
{
    QFETCH(QString, operation);
    QFETCH(QString, file);
    const QString folder = m_dir.filePath("result-" + operation + "-" + file);
    const QString temporary = folder + "-tmp";
    QVERIFY(QDir().mkpath(temporary));
    const int card = faultsSeedAccount(folder);
    QVERIFY(card > 0);
    ServiceProcess service(folder, {"--no-demo"});
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TMPDIR", temporary);
    env.insert("LD_PRELOAD", VELMORA_FAULT_LIBRARY);
    env.insert("VELMORA_FAULT_FOLDER", QDir(temporary).absolutePath());
    env.insert("VELMORA_FAULT_NAME", file);
    env.insert("VELMORA_FAULT_OPERATION", operation);
    env.insert("VELMORA_FAULT_FROM", "1");
    env.insert("VELMORA_FAULT_ERROR", operation == "read" ? "EIO" : "ENOSPC");
    service.process().setProcessEnvironment(env);
    QVERIFY(service.start());
    const int expid = faultsStartScan(card);
    QVERIFY(expid > 0);
    QCOMPARE(faultsPostFingers(expid, 10), -1);
    QCOMPARE(processCall(userLogin, userPassword, "exp_calcExp", {{"expid", expid}}).toInt(-1), 5);
    QCOMPARE(processCall(userLogin, userPassword, "exp_uploadExperiment",
                         faultsUpload("not analysed"))
                     .toInt(-1),
             5);
    QVERIFY(service.stop());
    QCOMPARE(
            faultsValue(folder, "SELECT calculated FROM experiments WHERE id = ?", {expid}).toInt(),
            0);
    QCOMPARE(faultsValue(folder, "SELECT COUNT(*) FROM experiments WHERE comments = ?",
                         {"not analysed"})
                     .toInt(),
             0);
    // The reason, with the file, for each of the two.
    const QString output = QString::fromLocal8Bit(service.output());
    QCOMPARE(output.count(QString("experiment %1 not calculated").arg(expid)), 1);
    QCOMPARE(output.count("uploaded experiment not calculated"), 1);
    QVERIFY2(output.count(file) >= 2, qPrintable(output));
    // The temporary folders of the analyses are gone.
    QCOMPARE(QDir(temporary).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
}

void TestLocalServiceFaults::unwritablePortFileEndsTheService_data()
{
    QTest::addColumn<int>("place");
    QTest::newRow("folder missing") << 0;
    QTest::newRow("read-only folder") << 1;
    QTest::newRow("full device") << 2;
}

// Whoever started the service waits for its port in the port file: a
// service that cannot write it ends with the reason and leaves no file
// behind, rather than run where nobody finds it.
void TestLocalServiceFaults::unwritablePortFileEndsTheService()
{
    QFETCH(int, place);
    const QString folder = m_dir.filePath(QString("port-file-%1").arg(place));
    QVERIFY(faultsSeedAccount(folder) > 0);
    const QString where = m_dir.filePath(QString("port-file-%1-place").arg(place));
    QString portFile = QDir(where).filePath("missing/service.port");
    if (place == 1) {
        QVERIFY(QDir().mkpath(where));
        QVERIFY(QFile::setPermissions(where, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup
                                                     | QFile::ExeGroup | QFile::ReadOther
                                                     | QFile::ExeOther));
        portFile = QDir(where).filePath("service.port");
    } else if (place == 2) {
        QVERIFY(QDir().mkpath(where));
        portFile = QDir(where).filePath("service.port");
        if (!makeFullDevice(portFile))
            QVERIFY(QFile::link("/dev/full", portFile));
    }
    ServiceProcess service(folder, {"--no-demo", "--port-file", portFile});
    service.process().setWithoutOverride(place == 1);
    const int code = service.runToEnd();
    QFile::setPermissions(where, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(code, 1);
    QVERIFY2(service.output().contains("The port file " + portFile.toLocal8Bit()
                                       + " could not be written"),
             service.output().constData());
    QVERIFY(!service.output().contains("Local service (for trying"));
    if (place != 2)
        QVERIFY(!QFileInfo::exists(portFile));
    else
        QVERIFY(!QFileInfo(portFile).isFile());
}

void TestLocalServiceFaults::unwritableDatabaseEndsTheStartWithItsReason_data()
{
    // How far the service's files may grow; -1: the database file is
    // read-only (in a folder that can be written); -2: the disk is full
    // (the database's write-ahead log takes no byte).
    QTest::addColumn<int>("room");
    QTest::addColumn<QByteArray>("reason");
    QTest::newRow("read-only database") << -1 << QByteArray("readonly database");
    QTest::newRow("full disk") << 8192 << QByteArray("disk I/O error");
    // The COMMIT fails and SQLite rolls back: its reason is told, not that
    // of the ROLLBACK after it.
    QTest::newRow("no space left") << -2 << QByteArray("database or disk is full");
}

void TestLocalServiceFaults::unwritableDatabaseEndsTheStartWithItsReason()
{
    QFETCH(int, room);
    QFETCH(QByteArray, reason);
    const QString folder = m_dir.filePath(QString("unwritable-%1").arg(room));
    QVERIFY(faultsSeedAccount(folder) > 0);
    ServiceProcess service(folder, {"--no-demo"});
    if (room == -2) {
        if (!makeFullDevice(QDir(folder).filePath("service.sqlite-wal")))
            QSKIP("no device node that takes no byte can be made here");
    } else if (room < 0) {
        const QString database = QDir(folder).filePath("service.sqlite");
        QVERIFY(QFile::setPermissions(database,
                                      QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        // The folder can be written by anyone, also by the user that root
        // becomes for it; the folders above are passed through.
        QVERIFY(QFile::setPermissions(folder, QFile::permissions(folder) | QFile::WriteGroup
                                                      | QFile::WriteOther | QFile::ExeGroup
                                                      | QFile::ExeOther));
        for (QString above = QFileInfo(folder).absolutePath(); above.startsWith(QDir::tempPath());
             above = QFileInfo(above).absolutePath())
            QVERIFY(QFile::setPermissions(above, QFile::permissions(above) | QFile::ExeGroup
                                                         | QFile::ExeOther));
        service.process().setWithoutOverride(true);
    } else {
        service.process().setFileSizeLimit(room);
    }
    const int code = service.runToEnd();
    QCOMPARE(code, 1);
    const QByteArray output = service.output();
    const QByteArray lead = "cannot be written: ";
    const int at = output.indexOf(lead);
    QVERIFY2(at >= 0, output.constData());
    const QByteArray said = output.mid(at + lead.size()).split('\n').first().trimmed();
    // SQLite's own reason, not an empty one.
    QVERIFY2(said.contains(reason), output.constData());
    QVERIFY(!output.contains("Local service (for trying"));
}

void TestLocalServiceFaults::killDuringAnUploadLeavesNothingHalfStored()
{
    const QString folder = m_dir.filePath("killed");
    const int card = faultsSeedAccount(folder);
    QVERIFY(card > 0);
    const QJsonObject upload = faultsUpload("sent before the kill");
    {
        ServiceProcess service(folder, {"--no-demo"});
        QVERIFY(service.start());
        // A scan of which three pictures came in.
        const int expid = faultsStartScan(card);
        QVERIFY(expid > 0);
        QCOMPARE(faultsPostFingers(expid, 3), -1);
        // An upload whose whole body is out when the service is killed.
        ContentSourceManager::instance()->setLoginPassword(
                userLogin, LocalService::passwordDigest(userPassword));
        std::unique_ptr<ContentSource> source(
                ContentSourceManager::instance()->createSource(nullptr));
        const QByteArray body = source->buildRequest("exp_uploadExperiment", upload).toJson();
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, quint16(service.port()));
        QVERIFY(socket.waitForConnected(5000));
        socket.write("POST /svc/rpc.php HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                     "Content-Type: application/json\r\nContent-Length: "
                     + QByteArray::number(body.size()) + "\r\n\r\n" + body);
        while (socket.bytesToWrite() > 0)
            QVERIFY(socket.waitForBytesWritten(10000));
        service.kill();
    }
    QCOMPARE(faultsValue(folder, "SELECT COUNT(*) FROM experiments WHERE calculated = 0").toInt(),
             1);
    {
        ServiceProcess service(folder, {"--no-demo"});
        QVERIFY(service.start());
        // What the interrupted scan left is gone: only it, the upload left
        // no open experiment.
        QVERIFY2(service.output().contains("Removed 1 scan(s)"), service.output().constData());
        // The client, without its answer, sends the upload again, twice:
        // it is stored once.
        QCOMPARE(processCall(userLogin, userPassword, "exp_uploadExperiment", upload).toInt(-1), 0);
        QCOMPARE(processCall(userLogin, userPassword, "exp_uploadExperiment", upload).toInt(-1), 0);
        const QJsonObject last
                = processCall(userLogin, userPassword, "exp_getLastExpList", {{"limit", 10}})
                          .toObject();
        QCOMPARE(last.value("total").toInt(), 1);
        QCOMPARE(last.value("explist").toArray().at(0).toObject().value("comments").toString(),
                 QString("sent before the kill"));
        QVERIFY(service.stop());
    }
    QCOMPARE(faultsValue(folder, "SELECT COUNT(*) FROM experiments").toInt(), 1);
    QCOMPARE(faultsValue(folder, "SELECT COUNT(*) FROM pictures").toInt(), 10);
}

void TestLocalServiceFaults::connectionsStayUnderTheOpenFileLimit()
{
    const QString folder = m_dir.filePath("files");
    QVERIFY(faultsSeedAccount(folder) > 0);
    ServiceProcess service(folder, {"--no-demo"});
    // Room for 36 connections beside the service's own files.
    service.process().setOpenFileLimit(100);
    QVERIFY(service.start());
    // More clients than the service can hold files for connect and wait:
    // the ones idle longest make room, and the service keeps accepting.
    std::vector<std::unique_ptr<QTcpSocket>> idle;
    for (int i = 0; i < 80; ++i) {
        idle.push_back(std::make_unique<QTcpSocket>());
        idle.back()->connectToHost(QHostAddress::LocalHost, quint16(service.port()));
        QVERIFY(idle.back()->waitForConnected(5000));
    }
    const auto open = [&idle] {
        int count = 0;
        for (const auto &socket : idle)
            count += socket->state() == QAbstractSocket::ConnectedState ? 1 : 0;
        return count;
    };
    QTRY_VERIFY_WITH_TIMEOUT(open() <= 36, 20000);
    // The first ones went, the last ones are kept.
    QCOMPARE(idle.front()->state(), QAbstractSocket::UnconnectedState);
    QCOMPARE(idle.back()->state(), QAbstractSocket::ConnectedState);
    QCOMPARE(processCall(userLogin, userPassword, "cards_getCards", {{"limit", 5}})
                     .toObject()
                     .value("total")
                     .toInt(-1),
             1);
    QCOMPARE(service.process().state(), QProcess::Running);
    QVERIFY(service.stop());
    QCOMPARE(service.exitCode(), 0);
}

VELMORA_TEST_MAIN(TestLocalServiceFaults)
#include "tst_localservicefaults.moc"
