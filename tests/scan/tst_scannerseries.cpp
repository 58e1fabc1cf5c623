#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "app/debuglogger.h"
#include "calibration/capturetimes.h"
#include "cloud/contentsourcemanager.h"
#include "cloud/downloadsource.h"
#include "cloud/networkmanager.h"
#include "device/devicecontroller.h"
#include "device/deviceparametersmodel.h"
#include "document/datafile.h"
#include "scan/scanner.h"
#include "scan/unfinishedscan.h"
#include "tests/scan/scanstandin.h"
#include "tests/support/cloudstandin.h"

#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

using SeriesAnswer = CloudStandIn::Answer;
using SeriesCall = CloudStandIn::RpcCall;

// The trailing slash is part of the contract: tests append file names directly, and chopped(1)
// turns the result into the bare folder path when a plain file has to be put in the folder's place
// or removed from it.
QString seriesCacheDir()
{
    return TestSupport::testDataDir() + "cache/";
}

// The records of a data string, without the separators.
QStringList seriesRecords(const QString &data)
{
    // The data string starts with the separator, so splitting yields an empty first entry, which
    // is dropped. With S for the separator, "SaSb" splits into "", "a", "b" and comes back as "a",
    // "b". An empty string gives an empty list. Just the leading entry is removed, so an empty
    // record further on would still be counted.
    QStringList records = data.split("!expdatasplitter!");
    if (!records.isEmpty() && records.first().isEmpty())
        records.removeFirst();
    return records;
}

} // namespace

// Each test gets a fresh service, emulator and cache folder, so the file name off_0.vdf can be
// expected literally and call lists start out empty.
class TestScannerSeries : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void onlineEnvironmentSeriesIsUploaded();
    void offlineEnvironmentImport();
    void labelsFollowTheValues();
    void stoppedBeforeTheSkipTime();
    void failedSaveKeepsTheRecording();
    void seriesWithoutServerExperiment();
    void offlineFullScanIsSaved();

private:
    DeviceController *emulator();

    CloudStandIn *m_service = nullptr;
    // Filled by the exp_uploadExperiment handler that init() registers, one entry per call, and
    // cleared there for the next test.
    QList<QJsonObject> m_uploads;
};

void TestScannerSeries::initTestCase()
{
    AppConfig::instance()->load(TestSupport::testDataDir() + "config.ini");
    DebugLogger::instance()->init("logs");
    // The signal spies record arguments as QVariant, which needs custom types in signals to be
    // known to the meta-type system before they are used.
    qRegisterMetaType<Scanner::FingerCheckState>();
}

void TestScannerSeries::init()
{
    // A test that stopped half way may have left a file in the folder's place.
    QFile::remove(seriesCacheDir().chopped(1));
    // Leftover off_*.vdf files would shift the number of the next saved file and break the tests
    // that expect off_0.vdf, so the folder is emptied and then made again before the download
    // source is created on it.
    QDir(seriesCacheDir()).removeRecursively();
    QVERIFY(QDir().mkpath(seriesCacheDir()));
    ContentSourceManager::instance()->createDownloadSource(
            seriesCacheDir(), ContentSourceManager::EXP_DOWNLOAD_SOURCE);
    m_uploads.clear();
    m_service = new CloudStandIn;
    QVERIFY(m_service->startSignedIn());
    m_service->addMethod("exp_startExperiment",
                         SeriesAnswer(QJsonObject{{"errorcode", 0}, {"retid", 88}}));
    // Keeps the parameters for the test to inspect and answers 0, which the scanner takes as a
    // successful upload. The lambda holds this object's pointer, so the service must not outlive
    // the test object; cleanup() deletes it after every test.
    m_service->addMethod("exp_uploadExperiment", [this](const SeriesCall &call) {
        m_uploads << call.params;
        return SeriesAnswer(0);
    });
    QVERIFY(emulator());
}

void TestScannerSeries::cleanup()
{
    // The device controller goes before the service, so no device is left running when the service
    // is deleted. The next init() builds both again.
    DeviceController::release();
    delete m_service;
    m_service = nullptr;
    ContentSourceManager::destroyInstance();
}

DeviceController *TestScannerSeries::emulator()
{
    return ScanStandIn::startEmulator();
}

void TestScannerSeries::onlineEnvironmentSeriesIsUploaded()
{
    Scanner scanner;
    scanner.setCardId(21);
    scanner.startExperiment(ExperimentTypes::ENVIRONMENT_SCAN);
    scanner.captureTimes()->setNumSkipPoints(2);
    // Both spies are attached before the series starts, so no frame is missing from the count on
    // which the expected records are based.
    QSignalSpy received(&scanner, &Scanner::imageReceived);
    QSignalSpy end(&scanner, &Scanner::endCalculate);
    scanner.startSerie(100, 6);
    QVERIFY(scanner.expStarted());
    QVERIFY(scanner.canStop());
    QVERIFY(hasUnfinishedScan());
    QVERIFY(end.wait(30000));
    // The first argument of endCalculate is the error flag: false here, and true in
    // failedSaveKeepsTheRecording, where the file cannot be written.
    QCOMPARE(end.at(0).at(0).toBool(), false);
    // Two frames are skipped, so at least three must arrive for one value to be recorded.
    QVERIFY(received.count() >= 3);
    // No server experiment is opened for a recording: it goes up whole.
    QCOMPARE(m_service->calls().first().method, QString("exp_uploadExperiment"));
    QCOMPARE(m_uploads.size(), 1);
    const QJsonObject upload = m_uploads.first();
    QCOMPARE(upload.value("cardid").toInt(), 21);
    QCOMPARE(upload.value("exptype").toInt(), int(ExperimentTypes::ENVIRONMENT_SCAN));
    // Worked through for six received frames: 6 - 2 = 4 values, plus the "Start" and "End" labels,
    // gives 6 records. A label record follows the value it belongs to and holds that value's
    // zero-based index, so "Start" is record 1 with index 0, and "End" is last with index 6 - 3 =
    // 3.
    const QStringList records = seriesRecords(upload.value("expdata").toString());
    // Frames 1 and 2 are skipped; the first recorded one carries "Start".
    QCOMPARE(records.size(), received.count() - 2 + 2);
    QCOMPARE(records.at(1), QString("lbl;0;Start"));
    QCOMPARE(records.last(), QString("lbl;%1;End").arg(received.count() - 3));
    QVERIFY(QRegularExpression("^\\d+;\\d+;[0-9.e+]+$").match(records.at(0)).hasMatch());
    // Uploaded: neither the offline file nor the unfinished-scan file stays.
    QVERIFY(!hasUnfinishedScan());
    QVERIFY(QDir(seriesCacheDir()).entryList({"off_*.vdf"}).isEmpty());
    QVERIFY(!scanner.expStarted());
    QVERIFY(!scanner.canReset());
}

void TestScannerSeries::offlineEnvironmentImport()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    {
        // This scanner only produces a picture to import. The inner block destroys it before the
        // importing scanner is made, so the two never exist together.
        Scanner capture;
        capture.setOffline(true);
        capture.startExperiment(ExperimentTypes::STRESSTEST_SCAN);
        capture.captureTimes()->setEnergyWaitTime(0);
        QSignalSpy ended(&capture, &Scanner::endUploadFinger);
        capture.scan();
        QVERIFY(ended.wait(20000));
        // The same picture is saved under three names: the import check is about the order and
        // number of files, not their content.
        for (const char *name : {"a.bmp", "b.bmp", "c.bmp"})
            QVERIFY(capture.image().save(folder.filePath(name)));
    }
    Scanner scanner;
    scanner.setOffline(true);
    scanner.setUserName("Room 4");
    scanner.startExperiment(ExperimentTypes::ENVIRONMENT_SCAN);
    scanner.captureTimes()->setNumSkipPoints(2);
    QSignalSpy end(&scanner, &Scanner::endCalculate);
    scanner.import(folder.path());
    // The first file is put in front as often as frames are skipped, so the skipping uses up no
    // picture of its own: three files and two skip points give a, a, a, b, c. Recording then
    // starts with the third entry, the real a.bmp.
    const QList<Scanner::ImportItem> queue = scanner.importQueue();
    QCOMPARE(queue.size(), 5);
    QVERIFY(queue.at(0).path.endsWith("a.bmp"));
    QVERIFY(queue.at(2).path.endsWith("a.bmp"));
    QVERIFY(queue.at(3).path.endsWith("b.bmp"));
    QVERIFY(queue.at(4).path.endsWith("c.bmp"));
    QVERIFY(scanner.isSerie());
    QVERIFY(end.wait(30000));
    QCOMPARE(end.at(0).at(0).toBool(), false);
    // The service is running and signed in, so an empty call list shows that offline mode itself
    // keeps the scanner from calling it.
    QVERIFY(m_service->calls().isEmpty());
    const QStringList files = QDir(seriesCacheDir()).entryList({"off_*.vdf"});
    QCOMPARE(files, QStringList{"off_0.vdf"});
    DataFile stored;
    QVERIFY(stored.load(seriesCacheDir() + files.first()));
    QCOMPARE(stored.userName(), QString("Room 4"));
    QCOMPARE(stored.expType(), ExperimentTypes::ENVIRONMENT_SCAN);
    const QStringList records = seriesRecords(stored.offlineDataString());
    // Frames 3 to 5 are recorded; offline there is no "End" label.
    QCOMPARE(records.size(), 4);
    QCOMPARE(records.at(1), QString("lbl;0;Start"));
    QVERIFY(!records.last().startsWith("lbl"));
    QVERIFY(!hasUnfinishedScan());
}

void TestScannerSeries::labelsFollowTheValues()
{
    Scanner scanner;
    scanner.setOffline(true);
    scanner.startExperiment(ExperimentTypes::ENVIRONMENT_SCAN);
    scanner.captureTimes()->setNumSkipPoints(0);
    // There is no value yet for a label to refer to, so the call must leave the data empty.
    scanner.addLabel("too early");
    QVERIFY(scanner.environmentData().isEmpty());
    QSignalSpy received(&scanner, &Scanner::imageReceived);
    scanner.startSerie(100, 50);
    QTRY_VERIFY_WITH_TIMEOUT(received.count() >= 2, 30000);
    // Taken right before the label is added. The count covers values and not labels, so it must be
    // the same afterwards, and the label's index can be computed from it: with 2 values the label
    // gets index 1.
    const int values = scanner.environmentRecordCount();
    QVERIFY(values >= 2);
    // The text holds everything that could break the record format. The field separator ";"
    // becomes a comma, the line break "\r\n" a single space, and the record separator is taken
    // out, leaving "door,open againx" as one record with three fields.
    scanner.addLabel("door;open\r\nagain!expdatasplitter!x");
    const QStringList records = seriesRecords(scanner.environmentData());
    const int at = records.indexOf(QRegularExpression("^lbl;\\d+;door.*"));
    QVERIFY(at > 0);
    QCOMPARE(records.at(at), QString("lbl;%1;door,open againx").arg(values - 1));
    QCOMPARE(records.at(1), QString("lbl;0;Start"));
    QCOMPARE(scanner.environmentRecordCount(), values);
    QSignalSpy end(&scanner, &Scanner::endCalculate);
    scanner.stopSerie();
    QVERIFY(end.wait(30000));
    QCOMPARE(end.at(0).at(0).toBool(), false);
    // The recording is in the offline file now.
    QVERIFY(scanner.environmentData().isEmpty());
}

void TestScannerSeries::stoppedBeforeTheSkipTime()
{
    Scanner scanner;
    scanner.setOffline(true);
    scanner.startExperiment(ExperimentTypes::ENVIRONMENT_SCAN);
    // Far more skip points than the series has frames, so it runs out while still skipping. The
    // experiment then ends without endCalculate, without data and without a file, and the scanner
    // can be reset.
    scanner.captureTimes()->setNumSkipPoints(1000);
    QSignalSpy received(&scanner, &Scanner::imageReceived);
    QSignalSpy end(&scanner, &Scanner::endCalculate);
    QSignalSpy started(&scanner, &Scanner::expStartedChanged);
    scanner.startSerie(100, 3);
    QVERIFY(scanner.expStarted());
    QTRY_VERIFY_WITH_TIMEOUT(!scanner.expStarted(), 30000);
    QVERIFY(end.isEmpty());
    QVERIFY(scanner.environmentData().isEmpty());
    QVERIFY(QDir(seriesCacheDir()).entryList({"off_*.vdf"}).isEmpty());
    QVERIFY(scanner.canReset());
    QVERIFY(!scanner.canStop());
}

void TestScannerSeries::failedSaveKeepsTheRecording()
{
    Scanner scanner;
    scanner.setOffline(true);
    scanner.startExperiment(ExperimentTypes::ENVIRONMENT_SCAN);
    scanner.captureTimes()->setNumSkipPoints(0);
    QSignalSpy received(&scanner, &Scanner::imageReceived);
    scanner.startSerie(100, 50);
    QTRY_VERIFY_WITH_TIMEOUT(received.count() >= 2, 30000);
    // The cache folder is gone and a plain file stands in its place.
    QVERIFY(QDir(seriesCacheDir()).removeRecursively());
    // A plain file under the folder's name also keeps the folder from being created again, so the
    // save has to fail and cannot repair the path itself.
    TestSupport::writeFile(seriesCacheDir().chopped(1), "in the way");
    QSignalSpy end(&scanner, &Scanner::endCalculate);
    scanner.stopSerie();
    QVERIFY(end.wait(30000));
    QCOMPARE(end.at(0).at(0).toBool(), true);
    QVERIFY(scanner.canReset());
    // Nothing is stored yet: the recording goes on being the running one.
    QVERIFY(scanner.expStarted());
    // Kept to compare with the file written later. It must be the full recording, from the leading
    // separator and the "Start" label on.
    const QString kept = scanner.environmentData();
    QVERIFY(kept.startsWith("!expdatasplitter!"));
    QVERIFY(kept.contains("lbl;0;Start"));

    // Once the folder is back, the same recording is saved.
    QVERIFY(QFile::remove(seriesCacheDir().chopped(1)));
    QVERIFY(QDir().mkpath(seriesCacheDir()));
    // The retry runs synchronously, so the second endCalculate is already in the spy on the next
    // line. The stored string must equal the kept one: a retry adds no record and loses none.
    scanner.calculate();
    QCOMPARE(end.count(), 2);
    QCOMPARE(end.at(1).at(0).toBool(), false);
    DataFile stored;
    QVERIFY(stored.load(seriesCacheDir() + "off_0.vdf"));
    QCOMPARE(stored.offlineDataString(), kept);
    QVERIFY(scanner.environmentData().isEmpty());
    QVERIFY(!scanner.expStarted());
}

void TestScannerSeries::seriesWithoutServerExperiment()
{
    // Replaces the success answer registered by init(). With error code 1 no experiment is opened,
    // and the series must stop before it reaches the device: isSerieChanged is never emitted, and
    // scanning and resetting stay possible.
    m_service->addMethod("exp_startExperiment", SeriesAnswer(QJsonObject{{"errorcode", 1}}));
    Scanner scanner;
    scanner.startExperiment(ExperimentTypes::ONEFINGER_SCAN);
    QSignalSpy counter(DeviceController::instance(), &DeviceController::isSerieChanged);
    scanner.startSerie(100, 3);
    QVERIFY(scanner.canScan());
    QVERIFY(scanner.canReset());
    QVERIFY(!scanner.canStop());
    QCOMPARE(scanner.errorString(), QString("Invalid login or password. Please try again."));
    QVERIFY(!DeviceController::instance()->isSerie());
    QVERIFY(counter.isEmpty());
}

void TestScannerSeries::offlineFullScanIsSaved()
{
    // An existing offline file is never overwritten.
    TestSupport::writeFile(seriesCacheDir() + "off_0.vdf", "older");
    Scanner scanner;
    scanner.setOffline(true);
    scanner.setComments("quiet room");
    scanner.startExperiment(ExperimentTypes::STRESSTEST_SCAN);
    // Two pictures are taken before the scanner is expected to allow the analysis. The wait time
    // is set to 0 in each pass, and canScan() is awaited so that scan() is not called while the
    // previous picture is still being handled.
    for (int i = 0; i < 2; ++i) {
        scanner.captureTimes()->setEnergyWaitTime(0);
        QTRY_VERIFY_WITH_TIMEOUT(scanner.canScan(), 10000);
        QSignalSpy ended(&scanner, &Scanner::endUploadFinger);
        scanner.scan();
        QVERIFY(ended.wait(20000));
    }
    QVERIFY(scanner.canAnalyze());
    QSignalSpy end(&scanner, &Scanner::endCalculate);
    // Saves synchronously, so the signal is read without waiting. off_0.vdf is taken, so the next
    // free number gives off_1.vdf, and the older file keeps its bytes.
    scanner.calculate();
    QCOMPARE(end.at(0).at(0).toBool(), false);
    QCOMPARE(TestSupport::fileBytes(seriesCacheDir() + "off_0.vdf"), QByteArray("older"));
    DataFile stored;
    QVERIFY(stored.load(seriesCacheDir() + "off_1.vdf"));
    QVERIFY(stored.isOffline());
    QCOMPARE(stored.comments(), QString("quiet room"));
    QCOMPARE(stored.expType(), ExperimentTypes::STRESSTEST_SCAN);
    QVERIFY(!stored.offlineDataString().isEmpty());
    QVERIFY(m_service->calls().isEmpty());
}

VELMORA_TEST_MAIN(TestScannerSeries)
#include "tst_scannerseries.moc"
