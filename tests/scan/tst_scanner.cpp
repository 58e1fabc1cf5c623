#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "app/debuglogger.h"
#include "app/imagehelpers.h"
#include "calibration/capturetimes.h"
#include "cloud/contentsourcemanager.h"
#include "cloud/downloadsource.h"
#include "cloud/networkmanager.h"
#include "cloud/rpcworker.h"
#include "device/devicecontroller.h"
#include "device/deviceparametersmodel.h"
#include "device/transports/lumexhardwareemulator.h"
#include "document/ellipse.h"
#include "document/scanimageset.h"
#include "localservice/localservice.h"
#include "localservice/servicehttpserver.h"
#include "scan/scanner.h"
#include "tests/scan/scanstandin.h"
#include "tests/support/cloudstandin.h"
#include "tests/support/failedwrite.h"

#include <QDir>
#include <QImage>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <memory>

namespace {

using ScanAnswer = CloudStandIn::Answer;
using ScanCall = CloudStandIn::RpcCall;

const int scannerTestExpId = ScanStandIn::expId;

// Keeps the order and the repeats of the calls, so comparing the result with a full list also
// proves that nothing else was sent.
QStringList scanMethods(const QList<ScanCall> &calls)
{
    QStringList names;
    for (const ScanCall &call : calls)
        names << call.method;
    return names;
}

// Filters by exact method name in the order received. The result is empty when there was no such
// call, so check its size, or the whole call list, before using at() or first().
QList<ScanCall> scanCallsOf(const QList<ScanCall> &calls, const QString &method)
{
    QList<ScanCall> found;
    for (const ScanCall &call : calls) {
        if (call.method == method)
            found << call;
    }
    return found;
}

} // namespace

// Qt Test runs init() and cleanup() around each test function and each data row, so the recorded
// calls start empty and an answer set by one test does not reach the next.
class TestScanner : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void preparedState_data();
    void preparedState();
    void intervalsOfALaterGeneration();
    void tickerBeforeTheScanBegan();
    void fullScanOfTenFingers();
    void fullScanWithoutMovingOn();
    void uploadedPictureIsTheKeptOne();
    void stressTestUsesTwoSlots();
    void refusedExperiment_data();
    void refusedExperiment();
    void unreachableUploadKeepsTheFinger();
    void failedOneFingerUploadLeavesTheSet();
    void pictureThatCannotBeStoredStopsTheScan();
    void completeOnlyWhenEverySlotIsUploaded();
    void ellipseUpTurnsTheStoredEllipses();
    void offlineFullScanSendsNothing();
    void calculateSendsComments_data();
    void calculateSendsComments();
    void refusedCalculationKeepsTheScan();
    void calculationNamesOnlyTheRunningScan();
    void importOfAFolder();
    void importStopsWithoutExperiment();
    void importSkipsAnUnreadableFile();

    void busyServiceIsSaidAndClearedByTheNextPicture();

private:
    bool startService();
    // The caller only checks the result for null; the device is given up through
    // DeviceController::release() in cleanup().
    DeviceController *emulator();
    // Captures the current finger and waits for its upload to end; false on time-out.
    bool captureOne(Scanner &scanner);

    // Owned by the test object: set by startService() in init(), deleted and nulled in cleanup().
    // Handlers passed to addMethod() stay in it until then.
    CloudStandIn *m_service = nullptr;
};

// Runs once, before the first test. FingerCheckState has to be a registered metatype because
// QSignalSpy stores signal arguments as QVariant, and the tests read panelStateChanged's second
// argument back with value().
void TestScanner::initTestCase()
{
    AppConfig::instance()->load(TestSupport::testDataDir() + "config.ini");
    DebugLogger::instance()->init("logs");
    qRegisterMetaType<Scanner::FingerCheckState>();
}

// When a check in here fails, Qt Test does not run the test function, so the tests use m_service
// and the device without testing them again.
void TestScanner::init()
{
    ContentSourceManager::instance()->createDownloadSource(
            TestSupport::testDataDir() + "cache", ContentSourceManager::EXP_DOWNLOAD_SOURCE);
    QVERIFY(startService());
    QVERIFY(emulator());
}

// Releases the controller while the service still exists, then drops the service. Destroying the
// ContentSourceManager instance lets the next init() create its download source on a new one.
void TestScanner::cleanup()
{
    DeviceController::release();
    delete m_service;
    m_service = nullptr;
    ContentSourceManager::destroyInstance();
}

bool TestScanner::startService()
{
    m_service = ScanStandIn::startService();
    return m_service != nullptr;
}

DeviceController *TestScanner::emulator()
{
    return ScanStandIn::startEmulator();
}

// True means that the upload ended, not that it succeeded: a refused post also emits
// endUploadFinger, so callers look at isError() as well. When canScan() is false it returns at
// once without capturing, which is why most callers wait for canScan() between two captures.
bool TestScanner::captureOne(Scanner &scanner)
{
    // No pause between the fingers in these tests.
    scanner.captureTimes()->setEnergyWaitTime(0);
    // QSignalSpy::wait() counts only signals that arrive after it was entered. This works because
    // endUploadFinger comes out of the event loop, after scan() has returned.
    QSignalSpy ended(&scanner, &Scanner::endUploadFinger);
    if (!scanner.canScan())
        return false;
    scanner.scan();
    return ended.wait(20000);
}

// Each row pairs a mode with the finger it has to start on; the stress test begins with 4L, the
// other two with 1R.
void TestScanner::preparedState_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("finger");
    QTest::newRow("full") << int(ExperimentTypes::FULL_SCAN) << int(FingerType::FINGER_1R);
    QTest::newRow("stress") << int(ExperimentTypes::STRESSTEST_SCAN) << int(FingerType::FINGER_4L);
    QTest::newRow("one finger") << int(ExperimentTypes::ONEFINGER_SCAN)
                                << int(FingerType::FINGER_1R);
}

void TestScanner::preparedState()
{
    QFETCH(int, mode);
    QFETCH(int, finger);
    Scanner scanner;
    QVERIFY(scanner.connected());
    QCOMPARE(scanner.currentMode(), ExperimentTypes::UNKNOWN_SCAN);
    // Puts the stress row on its starting finger beforehand, so the one currentFingerChanged
    // expected below cannot come from a changed value. The spies are created afterwards and do not
    // count this call.
    if (mode == ExperimentTypes::STRESSTEST_SCAN)
        scanner.setCurrentFinger(FingerType::FINGER_4L);
    QSignalSpy fingerChanged(&scanner, &Scanner::currentFingerChanged);
    QSignalSpy prepared(&scanner, &Scanner::prepare);
    // A value other than -1 is set first, so that the -1 checked below proves that
    // startExperiment() resets the index.
    scanner.setCurrentFingerIndex(3);
    scanner.startExperiment(ExperimentTypes::Type(mode));
    QCOMPARE(int(scanner.currentMode()), mode);
    QCOMPARE(int(scanner.currentFinger()), finger);
    // Announced even when the finger did not change.
    QCOMPARE(fingerChanged.count(), 1);
    QCOMPARE(prepared.count(), 1);
    QCOMPARE(scanner.currentFingerIndex(), -1);
    QVERIFY(scanner.canScan());
    QVERIFY(scanner.canReset());
    QVERIFY(!scanner.canAnalyze());
    QVERIFY(!scanner.expStarted());
    QVERIFY(scanner.autoCleanEnabled());
    QCOMPARE(int(DeviceController::instance()->currentFinger()), finger);
    // Preparing is purely local; exp_startExperiment goes out only with the first capture.
    QVERIFY(m_service->calls().isEmpty());
}

// The environment scan offers nine intervals, indexes 0 to 8. findFPSIndex() turns milliseconds
// into an index and fpsInterval() goes the other way: 60000 ms gives index 8, and index 5 gives
// 10000 ms.
void TestScanner::intervalsOfALaterGeneration()
{
    Scanner scanner;
    scanner.startExperiment(ExperimentTypes::ENVIRONMENT_SCAN);
    QCOMPARE(scanner.fpsList().size(), 9);
    QCOMPARE(scanner.fpsList().first(), QString("Every 1 second"));
    QCOMPARE(scanner.fpsList().last(), QString("Every 60 seconds"));
    QCOMPARE(scanner.findFPSIndex(7000), 4);
    QCOMPARE(scanner.findFPSIndex(60000), 8);
    QCOMPARE(scanner.findFPSIndex(2000), 1);
    QCOMPARE(scanner.fpsInterval(5), 10000);
    // -1 and 9 lie just outside the valid indexes 0 to 8; both fall back to 1000 ms instead of
    // reading past the list.
    QCOMPARE(scanner.fpsInterval(-1), 1000);
    QCOMPARE(scanner.fpsInterval(9), 1000);
}

void TestScanner::tickerBeforeTheScanBegan()
{
    Scanner scanner;
    scanner.startExperiment(ExperimentTypes::ENVIRONMENT_SCAN);
    QSignalSpy waiting(&scanner, &Scanner::waitSecondsChanged);
    // The mode is prepared but nothing was captured yet, so a tick must neither change the waiting
    // time nor announce one.
    scanner.ticker(3);
    QCOMPARE(scanner.waitSeconds(), 0);
    QVERIFY(!scanner.isWaiting());
    QVERIFY(waiting.isEmpty());
}

// The whole road of a full scan: ten captures, the states announced for them, the calculation, and
// finally the exact calls the service saw.
void TestScanner::fullScanOfTenFingers()
{
    // Finger 3 comes back flagged with its own ellipse kept, finger 6 with an
    // unknown code and the server's ellipse.
    m_service->addMethod("exp_postNewFinger", [](const ScanCall &call) {
        const int finger = call.params.value("expfinger").toInt();
        // Gives 1 for finger 3, 5 for finger 6 and 0 for the other eight. Both nonzero codes end
        // as IMG_WARNING, but they differ in whose ellipse is used afterwards.
        const int code = finger == 3 ? 1 : finger == 6 ? 5 : 0;
        // The fields after the name are read in order: 100 becomes cx, 60 axisA and 40 axisB, as
        // the checks on fingers 0 and 6 show.
        return ScanAnswer(
                QJsonObject{{"errorcode", code}, {"outputstr", "Ellipse|100|120|60|40|4.7"}});
    });
    Scanner scanner;
    scanner.setCardId(12);
    scanner.startExperiment(ExperimentTypes::FULL_SCAN);
    QSignalSpy states(&scanner, &Scanner::panelStateChanged);
    QSignalSpy started(&scanner, &Scanner::startUploadFinger);
    QSignalSpy received(&scanner, &Scanner::imageReceived);

    for (int finger = 0; finger < FingerType::Count; ++finger) {
        QCOMPARE(int(scanner.currentFinger()), finger);
        QVERIFY2(captureOne(scanner), qPrintable(QString("finger %1").arg(finger)));
        QVERIFY(!scanner.isError());
        // endUploadFinger may come before the scanner is ready again, so readiness is polled
        // rather than tested once.
        QTRY_VERIFY(scanner.canScan());
        // The scan is complete only with the tenth picture; for fingers 0 to 8 this must still be
        // false.
        QCOMPARE(scanner.canAnalyze(), finger == 9);
    }
    // The last finger does not move past the left little finger.
    QCOMPARE(scanner.currentFinger(), FingerType::FINGER_5L);
    QVERIFY(scanner.expStarted());
    QCOMPARE(scanner.expId(), scannerTestExpId);
    QCOMPARE(scanner.imageSet()->count(), 10);
    QCOMPARE(scanner.imageSet()->indexes(), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    QVERIFY(!scanner.fingerImage(7).isNull());
    // A full scan fills slots 0 to 9; asking for slot 10 gives a null image and no failure.
    QVERIFY(scanner.fingerImage(10).isNull());
    QCOMPARE(started.count(), 10);
    QCOMPARE(received.count(), 10);

    QCOMPARE(scanner.fingerState(0), Scanner::IMG_OK);
    QCOMPARE(scanner.fingerState(3), Scanner::IMG_WARNING);
    QCOMPARE(scanner.fingerState(6), Scanner::IMG_WARNING);
    QCOMPARE(scanner.positionData(0).ellipse.cx, 100.0);
    QCOMPARE(scanner.positionData(6).ellipse.axisB, 40.0);
    // Code 1 keeps the picture's own ellipse, as stored with the picture.
    Ellipse own;
    QVERIFY(scanner.imageSet()->ellipseOf(3, &own));
    QCOMPARE(scanner.positionData(3).ellipse.cx, own.cx());
    QCOMPARE(scanner.positionData(3).ellipse.axisA, own.axisA());
    QCOMPARE(scanner.positionData(3).ellipse.theta, own.theta());
    // Guards the comparison above: if the picture's own axisA happened to be the server's 60, the
    // test could not tell which of the two ellipses was kept.
    QVERIFY(own.axisA() != 60.0);
    QCOMPARE(scanner.positionData(9).finger, 9);
    QVERIFY(scanner.positionData(9).width > 0);

    // One state per upload, then the ten stored states again before the
    // position check.
    QVERIFY(states.count() >= 20);
    // Entries 0 to 9 came with the uploads, so the repeated state of finger i stands at 10 + i;
    // finger 3, for example, is found at 13.
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(states.at(10 + i).at(0).toInt(), i);
        QCOMPARE(states.at(10 + i).at(1).value<Scanner::FingerCheckState>(),
                 scanner.fingerState(i));
    }
    // States beyond the twenty come from the position check, which reports only fingers it objects
    // to. The test accepts either outcome but requires the flag and the signal count to agree.
    QCOMPARE(scanner.isErrorFingers(), states.count() > 20);

    QSignalSpy begin(&scanner, &Scanner::beginCalculate);
    QSignalSpy end(&scanner, &Scanner::endCalculate);
    // Both signals are counted straight after the call, so calculate() has to finish its request
    // before it returns. The argument of endCalculate is the error flag, false on success.
    scanner.calculate();
    QCOMPARE(begin.count(), 1);
    QCOMPARE(end.count(), 1);
    QCOMPARE(end.at(0).at(0).toBool(), false);
    QVERIFY(!scanner.expStarted());
    QVERIFY(!scanner.canReset());

    const QList<ScanCall> calls = m_service->calls();
    // One start, ten posts and one calculation, twelve calls in this order. No comments were set,
    // and no exp_updateExpComments is expected.
    QStringList expected{"exp_startExperiment"};
    for (int i = 0; i < 10; ++i)
        expected << "exp_postNewFinger";
    expected << "exp_calcExp";
    QCOMPARE(scanMethods(calls), expected);
    QCOMPARE(calls.at(0).params.value("cardid").toInt(), 12);
    QCOMPARE(calls.at(0).params.value("exptype").toInt(), int(ExperimentTypes::FULL_SCAN));
    QCOMPARE(calls.at(0).params.value("chipid").toString(),
             QString::fromLatin1(LumexHardwareEmulator::ChipId));
    const QList<ScanCall> posts = scanCallsOf(calls, "exp_postNewFinger");
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(posts.at(i).params.value("expfinger").toInt(), i);
        QCOMPARE(posts.at(i).params.value("expid").toInt(), scannerTestExpId);
        QVERIFY(!posts.at(i).params.value("exppic").toString().isEmpty());
        // In a full scan the device state string is sent as it is; a one finger scan puts "0" in
        // front of it for its first picture.
        QCOMPARE(posts.at(i).params.value("adddata").toString(),
                 DeviceController::instance()->deviceStringState());
    }
    QCOMPARE(calls.last().params.value("expid").toInt(), scannerTestExpId);
}

void TestScanner::uploadedPictureIsTheKeptOne()
{
    // The finger's picture is encoded once: the set's file and the upload
    // carry the same PNG, the one QImage::save writes of the cleaned frame.
    Scanner scanner;
    scanner.startExperiment(ExperimentTypes::FULL_SCAN);
    QVERIFY(captureOne(scanner));
    QTRY_VERIFY(scanner.canScan());
    const QList<ScanCall> posts = scanCallsOf(m_service->calls(), "exp_postNewFinger");
    QCOMPARE(posts.size(), 1);
    // The RPC carries the PNG as base64 text; decoded, it can be compared byte for byte with the
    // file in the set.
    const QByteArray sent
            = QByteArray::fromBase64(posts.first().params.value("exppic").toString().toLatin1());
    QFile kept(scanner.imageSet()->imagePath(0));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(sent, kept.readAll());
    // Still the frame of the capture above, because nothing was captured since.
    const QImage filtered = DeviceController::instance()->imageFiltered();
    QVERIFY(!filtered.isNull());
    QCOMPARE(QString::fromLatin1(sent.toBase64()), imageToBase64(filtered, "PNG", -1));
    QImage decoded;
    QVERIFY(decoded.loadFromData(sent, "PNG"));
    // QImage's comparison also looks at the pixel format, and a decoded PNG may come back in
    // another one than the source. Converting both sides leaves only size and grey values to
    // compare.
    QCOMPARE(decoded.convertToFormat(QImage::Format_Grayscale8),
             filtered.convertToFormat(QImage::Format_Grayscale8));
}

// With the automatic step switched off, a second capture replaces the first one in the same slot.
// In a full scan the slot equals the finger's number, so 3R fills slot 2, and one filled slot is
// not enough to analyse.
void TestScanner::fullScanWithoutMovingOn()
{
    Scanner scanner;
    scanner.setIncrementFingerIndex(false);
    scanner.startExperiment(ExperimentTypes::FULL_SCAN);
    scanner.setCurrentFinger(FingerType::FINGER_3R);
    QVERIFY(captureOne(scanner));
    QVERIFY(captureOne(scanner));
    QCOMPARE(scanner.currentFinger(), FingerType::FINGER_3R);
    QCOMPARE(scanner.imageSet()->indexes(), QList<int>{2});
    QVERIFY(!scanner.canAnalyze());
}

// Here slots do not follow finger numbers: slot 0 holds 4L and slot 1 holds 4R. The finger is kept
// as the slot's tag, and it is the finger, not the slot, that is posted as expfinger.
void TestScanner::stressTestUsesTwoSlots()
{
    Scanner scanner;
    scanner.startExperiment(ExperimentTypes::STRESSTEST_SCAN);
    QSignalSpy states(&scanner, &Scanner::panelStateChanged);
    QVERIFY(captureOne(scanner));
    QCOMPARE(scanner.currentFinger(), FingerType::FINGER_4R);
    QCOMPARE(scanner.imageSet()->indexes(), QList<int>{0});
    QVERIFY(!scanner.canAnalyze());
    QTRY_VERIFY(scanner.canScan());
    QVERIFY(captureOne(scanner));
    QCOMPARE(scanner.imageSet()->indexes(), (QList<int>{0, 1}));
    int tag = -1;
    QVERIFY(scanner.imageSet()->tagOf(0, tag));
    QCOMPARE(tag, int(FingerType::FINGER_4L));
    QVERIFY(scanner.imageSet()->tagOf(1, tag));
    QCOMPARE(tag, int(FingerType::FINGER_4R));
    QVERIFY(scanner.canAnalyze());
    // Two uploads, then the two stored states before the position check.
    QVERIFY(states.count() >= 4);
    QCOMPARE(states.at(2).at(0).toInt(), 0);
    QCOMPARE(states.at(3).at(0).toInt(), 1);
    const QList<ScanCall> posts = scanCallsOf(m_service->calls(), "exp_postNewFinger");
    QCOMPARE(posts.size(), 2);
    QCOMPARE(posts.at(0).params.value("expfinger").toInt(), int(FingerType::FINGER_4L));
    QCOMPARE(posts.at(1).params.value("expfinger").toInt(), int(FingerType::FINGER_4R));
}

void TestScanner::refusedExperiment_data()
{
    QTest::addColumn<QJsonValue>("reply");
    QTest::addColumn<QString>("message");
    // An answer without an error code but with id -1 counts as a refusal too.
    QTest::newRow("no id") << QJsonValue(QJsonObject{{"errorcode", 0}, {"retid", -1}})
                           << "Can't create experiment on server, please contact administrator.";
    QTest::newRow("login") << QJsonValue(QJsonObject{{"errorcode", 1}})
                           << "Invalid login or password. Please try again.";
    QTest::newRow("password") << QJsonValue(QJsonObject{{"errorcode", 2}})
                              << "Incorrect password, please try again.";
    QTest::newRow("access") << QJsonValue(QJsonObject{{"errorcode", 6}}) << "Access denied.";
    // A code without a text of its own leaves the message empty, yet isError() must still be true.
    QTest::newRow("other") << QJsonValue(QJsonObject{{"errorcode", 9}}) << "";
}

void TestScanner::refusedExperiment()
{
    QFETCH(QJsonValue, reply);
    QFETCH(QString, message);
    m_service->addMethod("exp_startExperiment", ScanAnswer(reply));
    Scanner scanner;
    scanner.startExperiment(ExperimentTypes::FULL_SCAN);
    QSignalSpy idChanged(&scanner, &Scanner::expIdChanged);
    // The start request is settled inside scan(), so the checks follow without waiting.
    // captureOne() is not used because it waits for the end of an upload, and here no picture is
    // ever posted.
    scanner.scan();
    QVERIFY(scanner.isError());
    QCOMPARE(scanner.errorString(), message);
    // The id is announced once even though the start was refused; listeners cannot take
    // expIdChanged as a sign of success.
    QCOMPARE(idChanged.count(), 1);
    QVERIFY(!scanner.expStarted());
    QVERIFY(scanner.canScan());
    QVERIFY(scanner.canReset());
    QVERIFY(!scanner.scanning());
    QCOMPARE(scanMethods(m_service->calls()), QStringList{"exp_startExperiment"});
}

void TestScanner::unreachableUploadKeepsTheFinger()
{
    // An error of the RPC itself, unlike a result with an errorcode, is shown to the user as a
    // lost connection.
    m_service->addMethod("exp_postNewFinger", ScanAnswer::error(-32000, QStringLiteral("refused")));
    Scanner scanner;
    scanner.startExperiment(ExperimentTypes::FULL_SCAN);
    QSignalSpy ended(&scanner, &Scanner::endUploadFinger);
    QSignalSpy states(&scanner, &Scanner::panelStateChanged);
    QVERIFY(captureOne(scanner));
    QCOMPARE(ended.count(), 1);
    // The second argument of endUploadFinger tells whether the upload failed.
    QCOMPARE(ended.at(0).at(1).toBool(), true);
    QVERIFY(states.isEmpty());
    QVERIFY(scanner.isError());
    QCOMPARE(scanner.errorString(),
             QString("Error connect to server.\nPlease check internet connection."));
    QCOMPARE(scanner.currentFinger(), FingerType::FINGER_1R);
    QCOMPARE(scanner.fingerState(0), Scanner::NO_STATE);
    // The picture stays stored; a new capture of the finger replaces it.
    QCOMPARE(scanner.imageSet()->indexes(), QList<int>{0});
    QTRY_VERIFY(scanner.canScan());
    QVERIFY(scanner.canReset());
}

// On a full disk the finger's picture cannot be kept: the scan stops with a
// message before the picture is sent, and the finger is captured again once
// there is room.
void TestScanner::pictureThatCannotBeStoredStopsTheScan()
{
    Scanner scanner;
    scanner.startExperiment(ExperimentTypes::FULL_SCAN);
    // One finger goes through normally first, so there is a stored picture which the failed write
    // must leave untouched.
    QVERIFY(captureOne(scanner));
    QTRY_VERIFY(scanner.canScan());
    QCOMPARE(scanner.currentFinger(), FingerType::FINGER_2R);
    const QString folder = scanner.imageSet()->imageFolder();
    QSignalSpy ended(&scanner, &Scanner::endUploadFinger);
    QSignalSpy received(&scanner, &Scanner::imageReceived);
    {
        // The limit lasts as long as this object; the end of the block gives the room back for the
        // last part of the test.
        const FileSizeLimit limit;
        // Makes sure that writes in this folder really fail now; otherwise the capture would
        // succeed and the test would say nothing about a full disk.
        QVERIFY(limit.refusesWritesIn(folder));
        // endUploadFinger is emitted although nothing is uploaded, so whoever waits for the end of
        // a capture is not left hanging.
        QVERIFY(captureOne(scanner));
    }
    QCOMPARE(ended.count(), 1);
    QCOMPARE(ended.at(0).at(0).toInt(), 1);
    QCOMPARE(ended.at(0).at(1).toBool(), true);
    QVERIFY(received.isEmpty());
    QVERIFY(scanner.isError());
    QCOMPARE(scanner.errorString(),
             QStringLiteral("The finger picture could not be saved on this computer. Please free "
                            "some disk space and scan the finger again."));
    // Nothing was sent, nothing is kept of it, and the finger stays.
    QCOMPARE(scanCallsOf(m_service->calls(), "exp_postNewFinger").size(), 1);
    QCOMPARE(scanner.imageSet()->indexes(), QList<int>{0});
    // Hidden files are listed too, so a partly written or temporary file left by the failed save
    // would show up next to the first finger's picture.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
             QStringList(QFileInfo(scanner.imageSet()->imagePath(0)).fileName()));
    QCOMPARE(scanner.currentFinger(), FingerType::FINGER_2R);
    QCOMPARE(scanner.fingerState(1), Scanner::NO_STATE);
    QTRY_VERIFY(scanner.canScan());
    QVERIFY(scanner.canReset());

    // With room again the finger goes as usual.
    QVERIFY(captureOne(scanner));
    // One post from the first finger and one from the repeated second finger; the capture that
    // could not be stored added none.
    QCOMPARE(scanCallsOf(m_service->calls(), "exp_postNewFinger").size(), 2);
    QCOMPARE(scanner.imageSet()->indexes(), (QList<int>{0, 1}));
    QCOMPARE(scanner.currentFinger(), FingerType::FINGER_3R);
}

// A failed upload is treated differently here than in a full scan: there the picture keeps its
// slot for a new capture of the same finger, here the slot is taken out again.
void TestScanner::failedOneFingerUploadLeavesTheSet()
{
    int posts = 0;
    m_service->addMethod("exp_postNewFinger", [&posts](const ScanCall &) {
        ++posts;
        // Refuses everything after the first post, so repeated attempts for the second picture
        // fail as well and the upload really ends in error.
        if (posts > 1)
            return ScanAnswer::error(-32000, QStringLiteral("refused"));
        return ScanAnswer(QJsonObject{{"errorcode", 0}, {"outputstr", ""}});
    });
    Scanner scanner;
    scanner.startExperiment(ExperimentTypes::ONEFINGER_SCAN);
    // Two images are required, so the one that remains after the failure is not enough for
    // canAnalyze().
    scanner.captureTimes()->setOneFingerMinImages(2);
    QVERIFY(captureOne(scanner));
    QCOMPARE(scanner.imageSet()->indexes(), QList<int>{0});
    QTRY_VERIFY(scanner.canScan());
    QVERIFY(captureOne(scanner));
    QVERIFY(scanner.isError());
    // The failed second image left no slot behind that the server lacks.
    QCOMPARE(scanner.imageSet()->indexes(), QList<int>{0});
    QVERIFY(!scanner.canAnalyze());
    const QList<ScanCall> sent = scanCallsOf(m_service->calls(), "exp_postNewFinger");
    QCOMPARE(sent.first().params.value("adddata").toString(),
             "0" + DeviceController::instance()->deviceStringState());
}

// A filled image set alone does not complete a scan: both slots hold a picture after the second
// capture, but analysis opens only when the service has accepted both.
void TestScanner::completeOnlyWhenEverySlotIsUploaded()
{
    int rightRingPosts = 0;
    m_service->addMethod("exp_postNewFinger", [&rightRingPosts](const ScanCall &call) {
        // The finger is tested first, so the counter moves only for 4R. Posts 1 to
        // PostFingerAttempts are refused, which uses up all attempts of one capture; the next
        // post, from the repeated capture, is accepted.
        if (call.params.value("expfinger").toInt() == FingerType::FINGER_4R
            && ++rightRingPosts <= RPCWorker::PostFingerAttempts)
            return ScanAnswer::error(-32000, QStringLiteral("refused"));
        return ScanAnswer(QJsonObject{{"errorcode", 0}, {"outputstr", ""}});
    });
    Scanner scanner;
    scanner.startExperiment(ExperimentTypes::STRESSTEST_SCAN);
    QVERIFY(captureOne(scanner));
    QTRY_VERIFY(scanner.canScan());
    QVERIFY(captureOne(scanner));
    QVERIFY(scanner.isError());
    // Both pictures are stored, but the service lacks the second one.
    QCOMPARE(scanner.imageSet()->count(), 2);
    QVERIFY(!scanner.canAnalyze());
    QCOMPARE(scanner.currentFinger(), FingerType::FINGER_4R);
    QTRY_VERIFY(scanner.canScan());
    QVERIFY(captureOne(scanner));
    QVERIFY(scanner.canAnalyze());
    QCOMPARE(scanner.imageSet()->count(), 2);
}

void TestScanner::ellipseUpTurnsTheStoredEllipses()
{
    Scanner scanner;
    scanner.setOffline(true);
    scanner.startExperiment(ExperimentTypes::STRESSTEST_SCAN);
    QVERIFY(captureOne(scanner));
    QTRY_VERIFY(scanner.canScan());
    QVERIFY(captureOne(scanner));
    QTRY_VERIFY(scanner.canScan());
    // The emulator's glow stands upright; tilt the first picture's ellipse
    // through the editor's road.
    Ellipse stored;
    QVERIFY(scanner.imageSet()->ellipseOf(0, &stored));
    // Created after the two captures, so that the first signal it records belongs to the edit.
    QSignalSpy received(&scanner, &Scanner::imageReceived);
    auto *tilted = new Ellipse;
    // Only the angle differs from the stored ellipse; the later check on cx relies on the centre
    // staying where it was.
    tilted->set(stored.cx(), stored.cy(), stored.axisA(), stored.axisB(), 1.0);
    scanner.editFinger(FingerType::FINGER_4L, 0, scanner.fingerImage(0), true, tilted);
    QVERIFY(received.wait(20000));
    QCOMPARE(received.at(0).at(0).toInt(), 0);
    QVERIFY(scanner.imageSet()->ellipseOf(0, &stored));
    QVERIFY(qAbs(stored.theta() - 1.0) < 1e-9);
    // Empties the spy so that entry 0 below is the picture processed by ellipseUp().
    received.clear();

    scanner.ellipseUp();
    // A copy taken before the event loop runs again, because the queue empties as its items are
    // processed. Only slot 0 was tilted, to 1.0, so slot 1 must not be queued.
    const QList<Scanner::ImportItem> queue = scanner.importQueue();
    QCOMPARE(queue.size(), 1);
    QCOMPARE(queue.at(0).finger, int(FingerType::FINGER_4L));
    QCOMPARE(queue.at(0).index, 0);
    QVERIFY(queue.at(0).customEllipse);
    // The upright angle in radians, numerically 3π/2; it replaces the 1.0 set above.
    QCOMPARE(queue.at(0).theta, 4.71238898038469);
    QCOMPARE(queue.at(0).cx, stored.cx());
    QVERIFY(received.wait(20000));
    QTRY_VERIFY(scanner.importQueue().isEmpty());
    QCOMPARE(received.at(0).at(0).toInt(), 0);
    QCOMPARE(scanner.imageSet()->indexes(), (QList<int>{0, 1}));
    QVERIFY(scanner.imageSet()->ellipseOf(0, &stored));
    QVERIFY(qAbs(stored.theta() - 4.71238898038469) < 1e-9);
    // Upright everywhere: nothing more to do.
    scanner.ellipseUp();
    QVERIFY(scanner.importQueue().isEmpty());
}

// Offline the scan starts, completes and can be analysed without a single call. Exactly ten states
// are expected, one per capture, without the second round that an uploaded full scan shows.
void TestScanner::offlineFullScanSendsNothing()
{
    Scanner scanner;
    scanner.setOffline(true);
    scanner.startExperiment(ExperimentTypes::FULL_SCAN);
    QSignalSpy states(&scanner, &Scanner::panelStateChanged);
    for (int finger = 0; finger < FingerType::Count; ++finger) {
        QVERIFY(captureOne(scanner));
        QTRY_VERIFY(scanner.canScan());
    }
    QVERIFY(scanner.canAnalyze());
    QVERIFY(scanner.expStarted());
    QCOMPARE(states.count(), 10);
    for (const QList<QVariant> &state : qAsConst(states))
        QCOMPARE(state.at(1).value<Scanner::FingerCheckState>(), Scanner::IMG_OK);
    QVERIFY(!scanner.isErrorFingers());
    QVERIFY(m_service->calls().isEmpty());
}

// The answers are the plain results of the two calls, where 0 accepts and 3 refuses; error is what
// endCalculate has to report.
void TestScanner::calculateSendsComments_data()
{
    QTest::addColumn<int>("calcAnswer");
    QTest::addColumn<int>("commentsAnswer");
    QTest::addColumn<bool>("error");
    QTest::newRow("both accepted") << 0 << 0 << false;
    QTest::newRow("calculation refused") << 3 << 0 << true;
    QTest::newRow("comments refused") << 0 << 3 << true;
}

void TestScanner::calculateSendsComments()
{
    QFETCH(int, calcAnswer);
    QFETCH(int, commentsAnswer);
    QFETCH(bool, error);
    m_service->addMethod("exp_calcExp", ScanAnswer(calcAnswer));
    m_service->addMethod("exp_updateExpComments", ScanAnswer(commentsAnswer));
    Scanner scanner;
    scanner.setComments("after lunch");
    scanner.startExperiment(ExperimentTypes::STRESSTEST_SCAN);
    QVERIFY(captureOne(scanner));
    QTRY_VERIFY(scanner.canScan());
    QVERIFY(captureOne(scanner));
    QVERIFY(scanner.canAnalyze());
    QSignalSpy end(&scanner, &Scanner::endCalculate);
    scanner.calculate();
    QCOMPARE(end.count(), 1);
    QCOMPARE(end.at(0).at(0).toBool(), error);
    // Either refusal leaves the scan resettable, but only a refused calculation keeps it running.
    // With the answers 0 and 3, for example, error and canReset() are true while expStarted() is
    // false.
    QCOMPARE(scanner.canReset(), error);
    // A calculation the server refused keeps the experiment running with its
    // pictures; the comments' failure does not undo a done calculation.
    QCOMPARE(scanner.expStarted(), calcAnswer != 0);
    QCOMPARE(scanner.imageSet()->indexes().size(), 2);
    const QList<ScanCall> calls = m_service->calls();
    // mid(3) skips the start and the two posts. The list is the same in all three rows, so the
    // comments are sent even after a refused calculation.
    QCOMPARE(scanMethods(calls).mid(3), (QStringList{"exp_calcExp", "exp_updateExpComments"}));
    QCOMPARE(calls.last().params.value("comments").toString(), QString("after lunch"));
    QCOMPARE(calls.last().params.value("expid").toInt(), scannerTestExpId);
}

void TestScanner::refusedCalculationKeepsTheScan()
{
    m_service->addMethod("exp_calcExp", ScanAnswer(3));
    Scanner scanner;
    scanner.startExperiment(ExperimentTypes::STRESSTEST_SCAN);
    QVERIFY(captureOne(scanner));
    QTRY_VERIFY(scanner.canScan());
    QVERIFY(captureOne(scanner));
    QVERIFY(scanner.canAnalyze());
    QSignalSpy end(&scanner, &Scanner::endCalculate);
    scanner.calculate();
    QCOMPARE(end.at(0).at(0).toBool(), true);
    // Still running: the page asks before it closes, and the pictures stay.
    QVERIFY(scanner.expStarted());
    QCOMPARE(scanner.imageSet()->indexes(), (QList<int>{0, 1}));
    QVERIFY(scanner.canAnalyze());

    // The next try calculates the same experiment; nothing starts anew.
    m_service->addMethod("exp_calcExp", ScanAnswer(0));
    scanner.calculate();
    QCOMPARE(end.at(1).at(0).toBool(), false);
    QVERIFY(!scanner.expStarted());
    const QList<ScanCall> calls = m_service->calls();
    QCOMPARE(scanCallsOf(calls, "exp_startExperiment").size(), 1);
    const QList<ScanCall> calcs = scanCallsOf(calls, "exp_calcExp");
    QCOMPARE(calcs.size(), 2);
    QCOMPARE(calcs.last().params.value("expid").toInt(), scannerTestExpId);
}

// calculate() must do nothing, not even emit endCalculate, unless a running scan is complete. It
// is tried after a finished calculation, with a new scan merely prepared, and with one finger of
// ten captured.
void TestScanner::calculationNamesOnlyTheRunningScan()
{
    m_service->addMethod("exp_calcExp", ScanAnswer(0));
    Scanner scanner;
    scanner.startExperiment(ExperimentTypes::STRESSTEST_SCAN);
    QVERIFY(captureOne(scanner));
    QTRY_VERIFY(scanner.canScan());
    QVERIFY(captureOne(scanner));
    QSignalSpy end(&scanner, &Scanner::endCalculate);
    scanner.calculate();
    QCOMPARE(end.count(), 1);
    QVERIFY(!scanner.expStarted());
    // Calculated once; asked again, with the next scan prepared or not, the
    // finished experiment's id is never sent a second time.
    scanner.calculate();
    scanner.startExperiment(ExperimentTypes::FULL_SCAN);
    scanner.calculate();
    QCOMPARE(end.count(), 1);
    QCOMPARE(scanCallsOf(m_service->calls(), "exp_calcExp").size(), 1);
    // A scan begun but not complete is not calculated either.
    QVERIFY(captureOne(scanner));
    QVERIFY(scanner.expStarted());
    scanner.calculate();
    QCOMPARE(end.count(), 1);
    QCOMPARE(scanCallsOf(m_service->calls(), "exp_calcExp").size(), 1);
}

void TestScanner::importOfAFolder()
{
    // Two pictures of the stress test's fingers, taken on the emulator.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    {
        // Offline, so these captures leave no calls in the list checked at the end. The block
        // destroys this scanner before the importing one is created.
        Scanner capture;
        capture.setOffline(true);
        capture.startExperiment(ExperimentTypes::STRESSTEST_SCAN);
        QVERIFY(captureOne(capture));
        QVERIFY(capture.image().save(folder.filePath("4L_anna.bmp")));
        QVERIFY(capture.image().save(folder.filePath("4R_anna.bmp")));
        // The three files hold the same picture; the finger is read from the start of the name. 3R
        // has no place in a stress test, so the queue below has two items, not three.
        QVERIFY(capture.image().save(folder.filePath("3R_anna.bmp")));
    }
    Scanner scanner;
    scanner.startExperiment(ExperimentTypes::STRESSTEST_SCAN);
    // The import captures without captureOne(), so the pause between fingers has to be switched
    // off here.
    scanner.captureTimes()->setEnergyWaitTime(0);
    QSignalSpy received(&scanner, &Scanner::imageReceived);
    scanner.import(folder.path());
    // import() only fills the queue; its items are worked off in the event loop, which has not run
    // yet at this point.
    QCOMPARE(scanner.importQueue().size(), 2);
    QCOMPARE(scanner.importQueue().at(0).finger, int(FingerType::FINGER_4L));
    QCOMPARE(scanner.importQueue().at(1).finger, int(FingerType::FINGER_4R));
    QTRY_COMPARE_WITH_TIMEOUT(received.count(), 2, 30000);
    QCOMPARE(scanner.imageSet()->indexes(), (QList<int>{0, 1}));
    QVERIFY(scanner.canAnalyze());
    QTRY_VERIFY(scanner.importQueue().isEmpty());
    const QList<ScanCall> posts = scanCallsOf(m_service->calls(), "exp_postNewFinger");
    QCOMPARE(posts.size(), 2);
    QCOMPARE(posts.at(0).params.value("expfinger").toInt(), int(FingerType::FINGER_4L));
    QCOMPARE(posts.at(1).params.value("expfinger").toInt(), int(FingerType::FINGER_4R));
}

void TestScanner::importStopsWithoutExperiment()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The content does not matter: the experiment is refused before a picture could be sent.
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::black);
    for (const char *name : {"1R.bmp", "2R.bmp", "3R.bmp"})
        QVERIFY(picture.save(folder.filePath(name)));
    m_service->addMethod("exp_startExperiment", ScanAnswer(QJsonObject{{"errorcode", 6}}));
    Scanner scanner;
    scanner.startExperiment(ExperimentTypes::FULL_SCAN);
    scanner.import(folder.path());
    QCOMPARE(scanner.importQueue().size(), 3);
    // The refusal drops the whole queue, including the files not yet tried.
    QTRY_VERIFY(scanner.importQueue().isEmpty());
    // One refused attempt, not one per file.
    QCOMPARE(scanMethods(m_service->calls()), QStringList{"exp_startExperiment"});
    QCOMPARE(scanner.errorString(), QString("Access denied."));
    QVERIFY(TestSupport::logText().contains("Import stopped"));
}

void TestScanner::importSkipsAnUnreadableFile()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    Scanner scanner;
    scanner.setOffline(true);
    scanner.startExperiment(ExperimentTypes::ONEFINGER_SCAN);
    QVERIFY(captureOne(scanner));
    QVERIFY(scanner.image().save(folder.filePath("a.bmp")));
    // Has a picture's extension but no picture in it. It is queued like the others and found
    // unreadable only when its turn comes.
    TestSupport::writeFile(folder.filePath("b.bmp"), "no picture");
    QVERIFY(scanner.image().save(folder.filePath("c.bmp")));
    QTRY_VERIFY(scanner.canScan());

    // Starting again empties the set: the picture captured above would otherwise take a slot, and
    // the two imported ones would not end up in 0 and 1.
    scanner.startExperiment(ExperimentTypes::ONEFINGER_SCAN);
    QSignalSpy received(&scanner, &Scanner::imageReceived);
    scanner.import(folder.path());
    QCOMPARE(scanner.importQueue().size(), 3);
    QTRY_COMPARE_WITH_TIMEOUT(received.count(), 2, 30000);
    QTRY_VERIFY(scanner.importQueue().isEmpty());
    // The skipped file uses up no slot; a.bmp and c.bmp stand next to each other.
    QCOMPARE(scanner.imageSet()->indexes(), (QList<int>{0, 1}));
    QVERIFY(TestSupport::logText().contains("can't read the image file"));
    QVERIFY(TestSupport::logText().contains("b.bmp"));
}

// The real service, its picture queue full: the picture is posted again after
// the waits it asks for, then the user is told the service is busy (not that
// the connection is lost); the next picture that reaches it clears that.
void TestScanner::busyServiceIsSaidAndClearedByTheNextPicture()
{
    QTemporaryDir folder;
    LocalService service;
    QVERIFY(service.open(folder.path()));
    service.setLoginDataKey(m_service->loginDataKey());
    QVERIFY(service.addAccount("anna", "secret", "Anna", "Berg"));
    const int card = service.addCard("anna", "Busy", 0, "1970-01-01");
    QVERIFY(card > 0);
    ServiceHttpServer::Limits limits;
    // One worker and one waiting place are the smallest setting in which a single held picture
    // makes the service refuse the next one.
    limits.pictureThreads = 1;
    limits.maxQueuedPictures = 1;
    ServiceHttpServer server(&service, limits);
    // Port 0 lets the system choose a free port, which is read back for the host setting below.
    QVERIFY(server.listen(0));
    AppConfig::instance()->setValue("service/host",
                                    QStringLiteral("http://127.0.0.1:%1").arg(server.port()));
    NetworkManager::instance()->setRegion("en");

    Scanner scanner;
    scanner.setCardId(card);
    scanner.startExperiment(ExperimentTypes::FULL_SCAN);
    // Another scan's picture waits for the one thread, held back.
    server.holdBackgroundWork(true);
    // A plain socket plays the other client. Its post names experiment -1, which is enough here
    // because it only has to occupy the queue. What is written before the connection stands is
    // buffered and sent while the QTRY loop below runs events.
    QTcpSocket waiting;
    const QByteArray body = QJsonDocument(QJsonObject{{"jsonrpc", "2.0"},
                                                      {"id", 1},
                                                      {"method", "exp_postNewFinger"},
                                                      {"params", QJsonObject{{"expid", -1}}}})
                                    .toJson();
    waiting.connectToHost(QHostAddress::LocalHost, server.port());
    waiting.write("POST /svc/rpc.php HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: "
                  + QByteArray::number(body.size()) + "\r\n\r\n" + body);
    // Waits until the place is really taken; otherwise the scanner's own picture might get it and
    // be accepted.
    QTRY_COMPARE_WITH_TIMEOUT(server.queuedPictures(), 1, 20000);

    QVERIFY(captureOne(scanner));
    // Only pictures go through the full queue, so the experiment was still started and its finger
    // can be repeated under the same id.
    QVERIFY(scanner.expStarted());
    QVERIFY(scanner.isError());
    QCOMPARE(scanner.errorString(), QStringLiteral("The service is busy, try again in a moment."));
    QCOMPARE(scanner.fingerState(0), Scanner::NO_STATE);

    server.holdBackgroundWork(false);
    // The queue must have drained before the finger is captured again, or the service would still
    // be busy.
    QTRY_COMPARE_WITH_TIMEOUT(server.queuedPictures(), 0, 20000);
    QTRY_VERIFY(scanner.canScan());
    QVERIFY(captureOne(scanner));
    QVERIFY(!scanner.isError());
    QVERIFY(scanner.errorString().isEmpty());
    QCOMPARE(scanner.fingerState(0), Scanner::IMG_OK);
    AppConfig::instance()->setValue("service/host", m_service->hostSetting());
}

VELMORA_TEST_MAIN(TestScanner)
#include "tst_scanner.moc"
