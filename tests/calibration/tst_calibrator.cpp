/*
 * Drives Calibrator through runs and resets on scripted cameras and checks what it writes to the
 * device, which signals it sends and what it logs. A test describes a camera in a Script, stores
 * calibration parameters for it, connects it and starts the calibrator; the Record shared with the
 * camera then tells which values were written and how many images were asked for. Spies are
 * attached before start(), because a run can end within that call. The expected values follow from
 * the arithmetic of the script, so a change of a script or of a default parameter changes them
 * too. The log is cleared before each test, since many checks look for a line in it.
 */
#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "app/debuglogger.h"
#include "app/filehelpers.h"
#include "calibration/calibrator.h"
#include "cloud/contentsourcemanager.h"
#include "cloud/networkmanager.h"
#include "tests/calibration/cylindercamera.h"
#include "tests/support/cloudstandin.h"

#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>

#include <memory>

using namespace CylinderCamera;

namespace {

// Compared word for word with the error signal. It is expected when the area is far too low or the
// power cannot be changed.
const QString failedText = QStringLiteral(
        "Calibration has failed. Please check the connection of the calibration cable and try "
        "again. If the problem persists - contact your local representative.");
// Expected when the allowed number of corrections is used up without reaching the range.
const QString cantCalibrateText = QStringLiteral("Can't calibrate device.");
const QString positionText = QStringLiteral("Wrong position of titanium cylinder.");

using TestSupport::logText;

// The log of the test, for a failure's message (QtTest cuts long messages).
QByteArray logTail()
{
    const QString text = logText();
    // The whole log goes to the error stream; only its last 400 characters go into the message,
    // where the end of the run is.
    fprintf(stderr, "%s\n", qPrintable(text));
    return text.right(400).toUtf8();
}

// Short pauses and series for every generation of a test.
QVariantMap quick(const QVariantMap &more = {})
{
    // insert() replaces an existing key, so a value in more wins over the short delay:
    // interruptedPause() asks for 400 this way.
    QVariantMap values{{"delayTime", 20}};
    for (auto it = more.cbegin(); it != more.cend(); ++it)
        values.insert(it.key(), it.value());
    return values;
}

// The signals of one calibrator.
struct Spies
{
    // To be made before start(): a run may end inside that call, as in startWithoutDevice(), and a
    // later spy would miss the signal.
    explicit Spies(Calibrator *calibrator)
        : complete(calibrator, &Calibrator::complete)
        , error(calibrator, &Calibrator::error)
        , endReset(calibrator, &Calibrator::endReset)
        , wait(calibrator, &Calibrator::wait)
    {}

    // Waits for the end of the run; false when it did not come.
    bool finished(int msecs = 30000) { return complete.count() > 0 || complete.wait(msecs); }
    // True only for exactly one completion with success. A second completion makes it false, so
    // startWhileWorking() looks at the entries itself.
    bool ok() const { return complete.count() == 1 && complete.at(0).at(0).toBool(); }
    // Empty when there was no error, so it can be compared or put into a message without a check.
    QString firstError() const
    {
        return error.isEmpty() ? QString() : error.at(0).at(0).toString();
    }

    QSignalSpy complete;
    QSignalSpy error;
    QSignalSpy endReset;
    QSignalSpy wait;
};

} // namespace

class TestCalibrator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startWithoutDevice();
    void firstGenerationCycles_data();
    void firstGenerationCycles();
    void secondGenerationCalibrates();
    void secondGenerationCannotChangePower();
    void thirdGenerationCalibrates();
    void blackLevelRetriesRunOut();
    void finalSeriesRetriesRunOut();
    void cylinderPosition_data();
    void cylinderPosition();
    void failedRunsTakeBackThePowerDelta_data();
    void failedRunsTakeBackThePowerDelta();
    void downloadedParameters_data();
    void downloadedParameters();
    void interruptedDownload_data();
    void interruptedDownload();
    void startWhileWorking();
    void interruptedPause_data();
    void interruptedPause();
    void resetWritesFixedValues();

private:
    // Shared with the scripted camera, which notes written values and images in it. init()
    // replaces it, so its lists begin empty in each test and data row.
    std::shared_ptr<Record> m_record;
};

void TestCalibrator::initTestCase()
{
    AppConfig::instance()->load(TestSupport::testDataDir() + "config.ini");
    DebugLogger::instance()->init("logs");
    // The pause between two cycles of the first generation, counted down by the wait signal as 3,
    // 2, 1.
    AppConfig::instance()->setValue("calibration/interval", 3);
}

void TestCalibrator::init()
{
    // Tests look for texts in the log; a line left by an earlier test could let a check pass
    // wrongly.
    DebugLogger::instance()->clear();
    // Each test begins with the built-in parameters and image settings of the
    // scripted cameras.
    for (const Script &script : {firstGeneration(), secondGeneration(), thirdGeneration()}) {
        // A calibrator stores its parameters when it ends, so without this the next test would
        // begin with the values of the one before.
        AppConfig::instance()->remove("calibration_"
                                      + QString::fromStdString(DeviceType::name(script.type)) + "_"
                                      + script.chipId);
        AppConfig::instance()->remove("device_" + script.chipId);
    }
    m_record = std::make_shared<Record>();
    // The offline results go into the experiment cache.
    ContentSourceManager *manager = ContentSourceManager::instance();
    // cleanup() destroys the manager, so the source is normally made anew here.
    if (!manager->getDownloadSource(ContentSourceManager::EXP_DOWNLOAD_SOURCE))
        manager->createDownloadSource(dataSubDirPath("cache"),
                                      ContentSourceManager::EXP_DOWNLOAD_SOURCE);
}

// Called after the test function has returned: a calibrator that is a local variable there is gone
// before its controller is released.
void TestCalibrator::cleanup()
{
    DeviceController::release();
    DeviceController::setWorkerSetup({});
    ContentSourceManager::destroyInstance();
}

// Without a device the run ends inside start() with complete(false), so nothing is waited for, and
// no parameters are asked from the service.
void TestCalibrator::startWithoutDevice()
{
    AppConfig::instance()->setValue("device/hardware", "Nothing");
    Calibrator calibrator;
    Spies spies(&calibrator);
    QSignalSpy downloads(&calibrator, &Calibrator::downloadParams);
    calibrator.start();
    QCOMPARE(spies.complete.count(), 1);
    QCOMPARE(spies.complete.at(0).at(0).toBool(), false);
    QVERIFY(!calibrator.working());
    QCOMPARE(downloads.count(), 0);
    QVERIFY(logText().contains("Calibration stopped"));
}

void TestCalibrator::firstGenerationCycles_data()
{
    // The columns are the voltage at the start, the upper end of the device's own range, the limit
    // from the calibration parameters, the voltages expected to be written and a line expected in
    // the log.
    QTest::addColumn<int>("voltage");
    QTest::addColumn<int>("deviceMax");
    QTest::addColumn<int>("highPowerLevel");
    QTest::addColumn<QList<int>>("written");
    QTest::addColumn<QString>("logged");

    // A mean area of about 12050 within 13000..14000 and pulseK 200 raises the
    // voltage by 1450 / 200 = 7.
    QTest::newRow("one cycle") << 143 << 255 << 210 << QList<int>{150}
                               << "old voltage: 143, new voltage: 150";
    // At 150 the area is within its bounds: the log names old and new voltage, but nothing is
    // written.
    QTest::newRow("in bounds at once")
            << 150 << 255 << 210 << QList<int>() << "old voltage: 150, new voltage: 150";
    // The step of 7 would lead to 150, above the highest power level of 148. No voltage is
    // written, and the run is still expected to succeed.
    QTest::newRow("out of bounds") << 143 << 255 << 148 << QList<int>() << "Voltage out of bounds.";
    // The device's own range keeps the voltage where it is: the cycles end
    // as they do out of bounds, instead of writing the same voltage for ever.
    QTest::newRow("device range") << 143 << 143 << 210 << QList<int>() << "Voltage out of bounds.";
}

// The first generation works in cycles: measure, change the voltage, pause, measure again. A run
// ends when the voltage needs no change or cannot be changed.
void TestCalibrator::firstGenerationCycles()
{
    QFETCH(int, voltage);
    QFETCH(int, deviceMax);
    QFETCH(int, highPowerLevel);
    QFETCH(QList<int>, written);
    QFETCH(QString, logged);

    Script script = firstGeneration();
    // The range is 0 to deviceMax with the present value last. It limits the voltage independently
    // of highPowerLevel, which belongs to the calibration parameters.
    script.parameters[0] = {"voltage", 0, deviceMax, voltage};
    storeParameters(script, quick({{"numImages", 3}, {"highPowerLevel", highPowerLevel}}));
    DeviceController *controller = CylinderCamera::connect(script, m_record);
    QVERIFY(controller);

    Calibrator calibrator;
    calibrator.setOffline(true);
    Spies spies(&calibrator);
    QSignalSpy waiting(&calibrator, &Calibrator::waitingChanged);
    calibrator.start();
    QVERIFY(calibrator.working());
    // A run that did not end is reported apart from one that ended badly, as there is no result to
    // look at yet.
    if (!spies.finished())
        QFAIL(logTail().constData());
    if (!spies.ok())
        QFAIL(qPrintable(spies.firstError() + logTail()));
    QCOMPARE(m_record->writtenValues("voltage"), written);
    QVERIFY(logText().contains(logged));
    if (!written.isEmpty()) {
        // The pause between the cycles counts down the interval of 3.
        QList<int> waits;
        for (const QList<QVariant> &args : qAsConst(spies.wait))
            waits << args.at(0).toInt();
        QCOMPARE(waits, (QList<int>{3, 2, 1}));
        // Once at the beginning of the pause and once at its end.
        QCOMPARE(waiting.count(), 2);
    } else {
        // No voltage was written, so there is no second cycle to wait for.
        QCOMPARE(spies.wait.count(), 0);
    }
    QVERIFY(!calibrator.waiting());
    QVERIFY(!calibrator.working());
}

// A second generation device whose power is raised once and then passes both the first check and
// the final series.
void TestCalibrator::secondGenerationCalibrates()
{
    Script script = secondGeneration();
    setValue(script, "pulsewidth", 10); // below lowPowerLevel 18: midPowerLevel 30 is set
    storeParameters(script, quick());
    DeviceController *controller = CylinderCamera::connect(script, m_record);
    QVERIFY(controller);
    QVERIFY(!controller->isVM3());

    Calibrator calibrator;
    calibrator.setOffline(true);
    Spies spies(&calibrator);
    QList<double> progress;
    // Noted at each change, because the progress belongs to a series and not to the whole run: it
    // falls back to 0 when the final series begins.
    connect(&calibrator, &Calibrator::progressChanged, this,
            [&] { progress << calibrator.progress(); });
    calibrator.start();
    // The first step is set within start(), before any event from the device is handled.
    QCOMPARE(calibrator.step(), Calibrator::STEP_START_PARAMS);
    if (!spies.finished())
        QFAIL(logTail().constData());
    if (!spies.ok())
        QFAIL(qPrintable(spies.firstError() + logTail()));
    QCOMPARE(m_record->writtenValues("pulsewidth"), (QList<int>{30}));
    // This generation must not get the black level correction that thirdGenerationCalibrates()
    // expects.
    QVERIFY(m_record->writtenValues("blacklevel").isEmpty());
    // There is no step after the final series here, while the third generation still has to
    // restore its power.
    QCOMPARE(calibrator.step(), Calibrator::STEP_FINAL_SERIE);
    // First check of two images, final series of four.
    QCOMPARE(progress, (QList<double>{50.0, 100.0, 0.0, 25.0, 50.0, 75.0, 100.0}));
    const QString log = logText();
    QVERIFY(log.contains("Area in bounds."));
    QVERIFY(log.contains("Calibration complete"));
}

void TestCalibrator::secondGenerationCannotChangePower()
{
    // Mean area 13000, target 12300, pulseK 500: the power would go down by
    // qRound(1.4) = 1, but 18 is the lowest power.
    Script script = secondGeneration();
    setValue(script, "pulsewidth", 18);
    // With no area gained by power, the mean area stays at referenceArea whatever is written,
    // which makes the wanted power change predictable.
    script.areaPerPower = 0.0;
    script.referenceArea = 13000.0;
    storeParameters(script, quick());
    QVERIFY(CylinderCamera::connect(script, m_record));

    Calibrator calibrator;
    calibrator.setOffline(true);
    Spies spies(&calibrator);
    calibrator.start();
    if (!spies.finished())
        QFAIL(logTail().constData());
    QCOMPARE(spies.firstError(), failedText);
    QVERIFY(!spies.ok());
    QVERIFY(logText().contains("Cant change power."));
    // 18 - 1 = 17 is below the lowest power, so the run must fail without writing anything.
    QCOMPARE(m_record->writtenValues("pulsewidth"), QList<int>());
}

// Follows a third generation device through all its corrections; the order of the written powers
// shows when the delta is added and taken back.
void TestCalibrator::thirdGenerationCalibrates()
{
    // The power goes from 200 + 15 to 315, where the area meets its target;
    // the black level brings the lowest grey level from 40 into 21..25 and the
    // contrast widens the spectrum to 180; the delta is taken back at the end.
    Script script = thirdGeneration();
    setValue(script, "hi_volt", 200);
    script.lowestAtReference = 40.0;
    script.highest = 200;
    storeParameters(script, quick());
    DeviceController *controller = CylinderCamera::connect(script, m_record);
    QVERIFY(controller);

    Calibrator calibrator;
    calibrator.setOffline(true);
    Spies spies(&calibrator);
    calibrator.start();
    if (!spies.finished())
        QFAIL(logTail().constData());
    if (!spies.ok())
        QFAIL(qPrintable(spies.firstError() + logTail()));
    const QList<int> powers = m_record->writtenValues("hi_volt");
    // The first write is already the raised power: 200 + 15.
    QCOMPARE(powers.first(), 215);
    QCOMPARE(powers.at(1), 315);
    // 315 - 15: the power found with the delta is left on the device without it.
    QCOMPARE(powers.last(), 300);
    QCOMPARE(m_record->value("hi_volt"), 300);
    QCOMPARE(m_record->writtenValues("delay2"), (QList<int>{18}));
    QCOMPARE(m_record->writtenValues("fan_on").first(), 1);
    const QList<int> gains = m_record->writtenValues("gain");
    // The number of black level corrections is left open; one at least must have been written.
    QVERIFY(gains.size() >= 1);
    // -1 is neither expected result, so a call that leaves the variables untouched is noticed.
    int brightness = -1;
    int contrast = -1;
    controller->processImageLevels(brightness, contrast);
    QCOMPARE(brightness, 0);
    QVERIFY(contrast > 0);
    // The last step of a successful run of this generation, after the final series.
    QCOMPARE(calibrator.step(), Calibrator::STEP_RESTORE_POWER);
    const QString log = logText();
    QVERIFY(log.contains("Spectrum min: 40 [21, 25])"));
    QVERIFY(log.contains("Spectrum width: "));
}

void TestCalibrator::blackLevelRetriesRunOut()
{
    // The black level has no effect: five corrections, then the sixth image
    // out of range ends the procedure.
    Script script = thirdGeneration();
    // 40 lies 17 above 23, the middle of the range 21..25. This distance is what each correction
    // tries to remove.
    script.lowestAtReference = 40.0;
    // Takes away the effect of the black level, so each image asks for the same correction again.
    script.lowestPerBlack = 0.0;
    storeParameters(script, quick());
    QVERIFY(CylinderCamera::connect(script, m_record));

    Calibrator calibrator;
    calibrator.setOffline(true);
    Spies spies(&calibrator);
    calibrator.start();
    if (!spies.finished())
        QFAIL(logTail().constData());
    QCOMPARE(spies.firstError(), cantCalibrateText);
    // Running out of retries is reported once, not once for each failed correction.
    QCOMPARE(spies.error.count(), 1);
    // The start black level is 140 as the device had it; each correction adds
    // qRound(17 / 1.3) = 13.
    QCOMPARE(m_record->writtenValues("gain"), (QList<int>{153, 166, 179, 192, 205}));
    // The run stops where it was stuck and does not go on to the final series.
    QCOMPARE(calibrator.step(), Calibrator::STEP_SPECTRUM);
}

void TestCalibrator::finalSeriesRetriesRunOut()
{
    // The area lies in the first band but above the final one, and the power
    // does not move it: five power changes each start a new series, the sixth
    // confirmation ends the procedure.
    Script script = thirdGeneration();
    script.areaPerPower = 0.0;
    // 400 above the target of 12300. With pulseK 75 this asks for qRound(5.33) = 5 less power each
    // time, and the fixed area never gets closer.
    script.referenceArea = 12700.0;
    storeParameters(script, quick({{"numImages", 2}}));
    QVERIFY(CylinderCamera::connect(script, m_record));

    Calibrator calibrator;
    calibrator.setOffline(true);
    Spies spies(&calibrator);
    calibrator.start();
    if (!spies.finished())
        QFAIL(logTail().constData());
    // The run reports its end before the camera has necessarily received the restored power, so
    // the list of powers below is polled instead of compared at once.
    QCOMPARE(spies.firstError(), cantCalibrateText);
    // 300 + 15, then six times qRound(400 / 75) = 5 less; after the failure
    // the delta of 15 is taken back from the last power.
    QTRY_COMPARE(m_record->writtenValues("hi_volt"),
                 (QList<int>{315, 310, 305, 300, 295, 290, 285, 270}));
    // The first band was passed; it is the final series that never succeeds.
    QCOMPARE(calibrator.step(), Calibrator::STEP_FINAL_SERIE);
}

void TestCalibrator::cylinderPosition_data()
{
    // The columns describe the ring: its inner radius, the horizontal position of its centre, its
    // area in pixels, and whether this counts as a cylinder in place.
    QTest::addColumn<double>("innerRadius");
    QTest::addColumn<double>("centreX");
    QTest::addColumn<double>("area");
    QTest::addColumn<bool>("placed");
    QTest::newRow("centred") << 50.0 << 185.0 << 12300.0 << true;
    QTest::newRow("axes of 47") << 47.0 << 185.0 << 12300.0 << true;
    // The limits lie between the tested radii: 47 and 50 are accepted, 40 and 80 are not.
    QTest::newRow("axes of 40") << 40.0 << 185.0 << 12300.0 << false;
    QTest::newRow("axes of 80") << 80.0 << 185.0 << 12300.0 << false;
    // The centre must lie in the middle half of the frame (x 92..276).
    QTest::newRow("centre left of the middle") << 47.0 << 88.0 << 9000.0 << false;
    QTest::newRow("centre at the middle's edge") << 47.0 << 93.5 << 9000.0 << true;
    // 90 pixels are above the low bound of 50 set in the test, so the area band is not what
    // refuses this ring. It must be reported as a wrong position and not with the general text.
    QTest::newRow("thin ring") << 50.0 << 185.0 << 90.0 << false;
}

// Checks the position alone: the other limits are made so wide that they do not decide the result.
void TestCalibrator::cylinderPosition()
{
    QFETCH(double, innerRadius);
    QFETCH(double, centreX);
    QFETCH(double, area);
    QFETCH(bool, placed);
    Script script = thirdGeneration();
    script.innerRadius = innerRadius;
    script.centreX = centreX;
    // The area then stays as the row gives it, whatever power the run sets.
    script.areaPerPower = 0.0;
    script.referenceArea = area;
    // Any placed cylinder passes the first band here.
    storeParameters(script, quick({{"lowAreaBoundFirst", 50},
                                   {"highAreaBoundFirst", 20000},
                                   {"lowAreaBound", 50},
                                   {"highAreaBound", 20000},
                                   {"spectrumWidth", 0}}));
    QVERIFY(CylinderCamera::connect(script, m_record));

    Calibrator calibrator;
    calibrator.setOffline(true);
    Spies spies(&calibrator);
    calibrator.start();
    if (!spies.finished())
        QFAIL(logTail().constData());
    // For a cylinder in place only the position error is excluded; the run may end in another way
    // without failing the test.
    if (placed) {
        if (spies.firstError() == positionText)
            QFAIL(logTail().constData());
    } else {
        QCOMPARE(spies.firstError(), positionText);
        QVERIFY(!spies.ok());
    }
}

void TestCalibrator::failedRunsTakeBackThePowerDelta_data()
{
    QTest::addColumn<int>("power");
    // The power expected as the first write: the start value plus 15, but not above the highest
    // power of the device.
    QTest::addColumn<int>("raised");
    QTest::newRow("whole delta") << 200 << 215;
    // 495 + 15 is limited to 500, so 5 were really added. Taking back the full 15 would leave 485
    // instead of 495.
    QTest::newRow("delta up to the device's highest power") << 495 << 500;
}

// A failed run must leave the power as it found it, also when the same calibrator is started
// again.
void TestCalibrator::failedRunsTakeBackThePowerDelta()
{
    QFETCH(int, power);
    QFETCH(int, raised);
    // A mean area below 1000 fails right after the first series.
    Script script = thirdGeneration();
    setValue(script, "hi_volt", power);
    script.areaPerPower = 0.0;
    script.referenceArea = 900.0;
    storeParameters(script, quick());
    DeviceController *controller = CylinderCamera::connect(script, m_record);
    QVERIFY(controller);

    Calibrator calibrator;
    calibrator.setOffline(true);
    // The second run shows that no delta is left over from the first: it has to raise and restore
    // the same values again.
    for (int run = 1; run <= 2; ++run) {
        // New spies for each run, so that their counts begin at 0 and firstError() belongs to this
        // run.
        Spies spies(&calibrator);
        calibrator.start();
        if (!spies.finished())
            QFAIL(logTail().constData());
        QCOMPARE(spies.firstError(), failedText);
        // One raise and one restore for each run. The restore may arrive after the end of the run,
        // hence the polling.
        QTRY_COMPARE(m_record->writtenValues("hi_volt").size(), 2 * run);
        QCOMPARE(m_record->value("hi_volt"), power);
        // The controller's own view of the parameter must agree with the camera, since the next
        // run begins from it.
        QCOMPARE(controller->parameter("hi_volt").toInt(), power);
    }
    QCOMPARE(m_record->writtenValues("hi_volt"), (QList<int>{raised, power, raised, power}));
    QVERIFY(logText().contains("Very low mid area."));
}

void TestCalibrator::downloadedParameters_data()
{
    QTest::addColumn<QJsonValue>("answer");
    QTest::addColumn<bool>("runs");
    // The parameter that the log must name as invalid; empty when no such line is expected.
    QTest::addColumn<QString>("loggedKey");
    QTest::newRow("usable") << QJsonValue(
            QJsonObject{{"errorcode", 0}, {"delayTime", 20}, {"numImages", 2}})
                            << true << QString();
    // An error code other than 0 refuses the request, so no parameter is looked at.
    QTest::newRow("refused") << QJsonValue(QJsonObject{{"errorcode", 4}}) << false << QString();
    QTest::newRow("pulseK 0") << QJsonValue(QJsonObject{{"errorcode", 0}, {"pulseK", 0}}) << false
                              << "pulseK";
    QTest::newRow("no images") << QJsonValue(QJsonObject{{"errorcode", 0}, {"numImages", 0}})
                               << false << "numImages";
    // Only the lower bound is sent. It is invalid in combination with the upper bound already
    // held, not by itself.
    QTest::newRow("crossed bounds")
            << QJsonValue(QJsonObject{{"errorcode", 0}, {"lowAreaBound", 13000}}) << false
            << "lowAreaBound";
}

// Parameters from the service are checked before the procedure begins. An unusable answer ends the
// run with an error and must not replace the stored values.
void TestCalibrator::downloadedParameters()
{
    QFETCH(QJsonValue, answer);
    QFETCH(bool, runs);
    QFETCH(QString, loggedKey);

    CloudStandIn service;
    QVERIFY(service.startSignedIn());
    service.addMethod("cal_calibrationParams", CloudStandIn::Answer(answer));
    service.addMethod("cal_setCalibration", CloudStandIn::Answer(0));

    Script script = thirdGeneration();
    // A chip id for each row keeps the stored parameters of one row out of the next, since init()
    // clears only the chips of the standard scripts. Blanks of the row name become underscores.
    script.chipId = QStringLiteral("CYL-D-") + QString(QTest::currentDataTag()).replace(' ', '_');
    storeParameters(script, quick());
    QVERIFY(CylinderCamera::connect(script, m_record));
    const QString group = "calibration_VELMORA3_" + script.chipId;
    {
        // Lives in a block of its own: the stored parameters are read after it, when the
        // calibrator has been destroyed and has saved them.
        Calibrator calibrator;
        Spies spies(&calibrator);
        QSignalSpy down(&calibrator, &Calibrator::downloadParams);
        QSignalSpy endDown(&calibrator, &Calibrator::endDownloadParams);
        calibrator.start();
        // Both signals have come when start() returns, so the answer is dealt with inside that
        // call and needs no waiting.
        QCOMPARE(down.count(), 1);
        QCOMPARE(endDown.count(), 1);
        // The request for parameters is the first call to the service and carries nothing but the
        // chip id.
        QCOMPARE(service.calls().at(0).params, (QJsonObject{{"chipid", script.chipId}}));
        if (runs) {
            QVERIFY(calibrator.working());
            if (!spies.finished())
                QFAIL(logTail().constData());
            if (!spies.ok())
                QFAIL(qPrintable(spies.firstError() + logTail()));
        } else {
            QVERIFY(!calibrator.working());
            QCOMPARE(spies.firstError(), dataErrorText);
            // Unusable parameters are reported by error alone; complete belongs to runs that have
            // begun.
            QCOMPARE(spies.complete.count(), 0);
            // The procedure does not begin: no parameter is written.
            QTest::qWait(100);
            // The short wait before gives a write that was wrongly started the time to show up.
            QVERIFY(m_record->writes().isEmpty());
        }
        if (!loggedKey.isEmpty())
            QVERIFY(logText().contains("Invalid calibration parameter " + loggedKey));
    }
    // What the calibrator stores at its end holds no unusable value.
    CalibrationData stored;
    stored.load(DeviceType::VELMORA3, script.chipId, "calibration");
    QVERIFY(stored.invalidParameters().isEmpty());
    // The built-in value, also in the row that sent 0.
    QCOMPARE(stored.intParameter("pulseK"), 75);
    QCOMPARE(stored.intParameter("delayTime"), 20);
    // Only the usable answer changes the number of images to 2; after the others the built-in 4
    // remains.
    QCOMPARE(stored.intParameter("numImages"), runs ? 2 : 4);
    // Holds for the row with crossed bounds too, whose 13000 must not have been stored.
    QCOMPARE(AppConfig::instance()->intValue(group + "/lowAreaBound", 0), 12049);
}

// Three ways in which a run can be ended while its parameters are still being fetched.
void TestCalibrator::interruptedDownload_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("stop") << "stop";
    QTest::newRow("deletion") << "delete";
    QTest::newRow("disconnection") << "disconnect";
}

// The answer handler of the service runs while start() has not returned yet. Whatever happens to
// the calibrator or the device there, start() must come back without going on with the run.
void TestCalibrator::interruptedDownload()
{
    QFETCH(QString, how);
    CloudStandIn service;
    QVERIFY(service.startSignedIn());

    Script script = thirdGeneration();
    storeParameters(script, quick());
    DeviceController *controller = CylinderCamera::connect(script, m_record);
    QVERIFY(controller);

    // On the heap, because one row deletes it during its own start(); the QPointer becomes null
    // then and is safe to ask afterwards.
    QPointer<Calibrator> calibrator = new Calibrator;
    Spies spies(calibrator);
    bool disconnected = false;
    service.addMethod("cal_calibrationParams", [&](const CloudStandIn::RpcCall &) {
        if (how == "stop") {
            calibrator->stop();
        } else if (how == "delete") {
            delete calibrator.data();
        } else {
            controller->setPrefferedHardwareAndName("Nothing", QString());
            // QVERIFY cannot be used in a lambda that returns a value, so the outcome is kept and
            // checked after start().
            disconnected = QTest::qWaitFor([controller] { return !controller->connected(); });
        }
        // The answer itself is a success, so the end of the run can only come from the
        // interruption.
        return CloudStandIn::Answer(QJsonObject{{"errorcode", 0}});
    });
    calibrator->start();
    if (how == "disconnect")
        QVERIFY(disconnected);
    QCOMPARE(calibrator.isNull(), how == "delete");
    if (calibrator) {
        QVERIFY(!calibrator->working());
        // An interrupted run ends with a single complete(false) and, unlike a refused answer,
        // without an error.
        QCOMPARE(spies.complete.count(), 1);
        QVERIFY(!spies.ok());
        QVERIFY(spies.error.isEmpty());
    }
    // Nothing was started on the device.
    QTest::qWait(200);
    // Neither a power change nor an image may follow, even some time after the interruption.
    QVERIFY(m_record->writes().isEmpty());
    QCOMPARE(m_record->images(), 0);
    // Does nothing when the handler has already deleted the calibrator, as the pointer is null
    // then.
    delete calibrator.data();
}

void TestCalibrator::startWhileWorking()
{
    // The second start ends the first run; its added power does not add up.
    Script script = thirdGeneration();
    storeParameters(script, quick());
    DeviceController *controller = CylinderCamera::connect(script, m_record);
    QVERIFY(controller);

    Calibrator calibrator;
    calibrator.setOffline(true);
    Spies spies(&calibrator);
    calibrator.start();
    calibrator.start();
    // The second start() has ended the first run before returning, so its complete(false) is there
    // without waiting.
    QCOMPARE(spies.complete.count(), 1);
    QCOMPARE(spies.complete.at(0).at(0).toBool(), false);
    QVERIFY(calibrator.working());
    // Waits for the end of the second run, the only one that measures to the end.
    QTRY_COMPARE_WITH_TIMEOUT(spies.complete.count(), 2, 30000);
    if (!spies.complete.at(1).at(0).toBool())
        QFAIL(qPrintable(spies.firstError() + logTail()));
    QVERIFY(spies.error.isEmpty());
    const QList<int> powers = m_record->writtenValues("hi_volt");
    // 300 + 15. If the first run's delta were still on the device, the second would raise the
    // power to 330.
    QCOMPARE(powers.first(), 315);
    QCOMPARE(powers.last(), 300);
    QVERIFY(!powers.contains(330));
    QCOMPARE(m_record->value("hi_volt"), 300);
}

// After a stop the calibrator still exists and reports its end; after a deletion there is nobody
// left to report, yet the power has to be restored in both cases.
void TestCalibrator::interruptedPause_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("stop") << "stop";
    QTest::newRow("deletion") << "delete";
}

void TestCalibrator::interruptedPause()
{
    QFETCH(QString, how);
    // After the start levels the procedure pauses before its image; the run
    // ends during that pause.
    Script script = thirdGeneration();
    script.lowestAtReference = 40.0;
    // 400 replaces the short delay of quick(), so that the timer of 150 ms below fires well inside
    // the pause.
    storeParameters(script, quick({{"delayTime", 400}, {"numImagesFirstCheck", 1}}));
    DeviceController *controller = CylinderCamera::connect(script, m_record);
    QVERIFY(controller);

    QPointer<Calibrator> calibrator = new Calibrator;
    calibrator->setOffline(true);
    Spies spies(calibrator);
    // -1 means that the step of the start levels has not been seen yet.
    int imagesAtEnd = -1;
    calibrator->start();
    // Connected after the calibrator: runs once it has asked for the start
    // levels, shortly before their confirmation begins the pause.
    connect(controller, &DeviceController::endSerie, this, [&] {
        // The signal also comes for other steps and after the deletion, so the pointer is checked
        // first. The count being set keeps a second signal from starting another timer.
        if (!calibrator || calibrator->step() != Calibrator::STEP_START_LEVELS || imagesAtEnd >= 0)
            return;
        // The number of images asked for up to the pause; it must not grow any more.
        imagesAtEnd = m_record->images();
        QTimer::singleShot(150, this, [&] {
            if (how == "stop")
                calibrator->stop();
            else
                delete calibrator.data();
        });
    });
    QTRY_VERIFY_WITH_TIMEOUT(imagesAtEnd >= 0, 20000);
    // Both rows wait for the value 1: one completion after a stop, or a null pointer after the
    // deletion.
    QTRY_COMPARE(how == "stop" ? spies.complete.count() : int(calibrator.isNull()), 1);
    // No image is asked for once the pause is over, and the power delta is
    // taken back.
    QTest::qWait(800);
    // The wait of 800 ms is twice the pause, so an image asked for after it would have been
    // counted.
    QCOMPARE(m_record->images(), imagesAtEnd);
    QTRY_COMPARE(m_record->value("hi_volt"), 300);
    // Exactly one raise and one restore: 300 + 15 and back.
    QCOMPARE(m_record->writtenValues("hi_volt"), (QList<int>{315, 300}));
    if (calibrator) {
        QVERIFY(!calibrator->working());
        QVERIFY(!spies.ok());
    }
    delete calibrator.data();
}

// A reset writes fixed values without measuring and reports its end through endReset, not through
// complete.
void TestCalibrator::resetWritesFixedValues()
{
    Script script = thirdGeneration();
    DeviceController *controller = CylinderCamera::connect(script, m_record);
    QVERIFY(controller);
    // Levels other than 0, so that the zeros expected at the end prove that the reset has changed
    // them.
    controller->setProcessImageLevels(10, 20);

    Calibrator calibrator;
    Spies spies(&calibrator);
    calibrator.reset();
    // The reset goes on after the call has returned, which is why the signal can be waited for
    // directly.
    QVERIFY(calibrator.working());
    QVERIFY(spies.endReset.wait(10000));
    QVERIFY(!calibrator.working());
    QCOMPARE(spies.complete.count(), 0);
    QCOMPARE(m_record->value("hi_volt"), 240);
    QCOMPARE(m_record->value("filter_mode"), 2);
    QCOMPARE(m_record->value("gain"), 135);
    int brightness = -1;
    int contrast = -1;
    controller->processImageLevels(brightness, contrast);
    QCOMPARE(brightness, 0);
    QCOMPARE(contrast, 0);
    const QString log = logText();
    QVERIFY(log.contains("Reset device"));
    QVERIFY(log.contains("Device was reset."));
    // This line belongs to a run that ends early, as in startWithoutDevice(); a finished reset
    // must not look like one.
    QVERIFY(!log.contains("Calibration stopped"));
}

VELMORA_TEST_MAIN(TestCalibrator)
#include "tst_calibrator.moc"
