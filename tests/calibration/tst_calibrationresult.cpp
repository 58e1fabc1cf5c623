/*
 * Checks what a calibration leaves behind: the record uploaded to the service or written as an
 * offline file, the date and multiplier kept per chip in AppConfig, and whether a new calibration
 * is due. A test of a run prepares the stored settings, connects the emulator or a scripted
 * camera, starts a Calibrator and waits for its signals before it reads the results. AppConfig,
 * DeviceController and ContentSourceManager are shared by the whole process, so init() and
 * cleanup() reset what one test could pass on to the next. Time comes from now(), which tests set
 * by hand to cross a UTC day. The tests of due dates and of frame scaling work on stored values
 * without a run.
 */
#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "app/custommessageform.h"
#include "app/debuglogger.h"
#include "app/filehelpers.h"
#include "calibration/calibrator.h"
#include "cloud/contentsourcemanager.h"
#include "cloud/downloadsource.h"
#include "cloud/networkmanager.h"
#include "device/transports/lumexhardwareemulator.h"
#include "document/datafile.h"
#include "document/experimenttypes.h"
#include "document/fingerparam.h"
#include "scan/newexpwidget.h"
#include "tests/calibration/cylindercamera.h"
#include "tests/support/cloudstandin.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QLabel>
#include <QRegularExpression>
#include <QSignalSpy>

#include <memory>

using namespace CylinderCamera;

namespace {

const QString emulatorChip = QString::fromLatin1(LumexHardwareEmulator::ChipId);

// Takes the fields as UTC, so the expected days do not depend on the time zone of the machine that
// runs the tests.
qint64 utcSeconds(int year, int month, int day, int hour, int minute, int second = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::UTC)
            .toSecsSinceEpoch();
}

// The clock of the calibrator in these tests.
qint64 &now()
{
    // Returned by reference, so a test moves the clock by assigning to now(); it stands still
    // otherwise, which allows exact comparisons with stored dates.
    static qint64 seconds = utcSeconds(2026, 3, 4, 10, 0);
    return seconds;
}

// Gives an invalid QVariant for a missing key, so that a test can tell "never stored" from a
// stored 0.
QVariant storedValue(const QString &key)
{
    AppConfig *config = AppConfig::instance();
    return config->contains(key) ? config->value(key) : QVariant();
}

// Makes the chip look never calibrated. A test that needs an earlier multiplier must store it
// after this call, which would remove it. The downloaded parameters are kept in another group,
// cleared by init().
void forgetChip(const QString &chip)
{
    AppConfig *config = AppConfig::instance();
    for (const char *key : {"date_", "dateOffline_", "multiplier_"})
        config->remove(QStringLiteral("calibration/") + QLatin1String(key) + chip);
}

// Empty when there is no experiment source, as after ContentSourceManager::destroyInstance().
QString cacheDir()
{
    DownloadSource *source = ContentSourceManager::instance()->getDownloadSource(
            ContentSourceManager::EXP_DOWNLOAD_SOURCE);
    return source ? source->cacheDir() : QString();
}

// The emulator's glow ring has a mean area of about 10000 pixels: bands around
// it let the calibration pass on it.
const QJsonObject emulatorParameters{{"errorcode", 0},
                                     {"delayTime", 20},
                                     {"numImages", 3},
                                     {"lowAreaBoundFirst", 7000},
                                     {"highAreaBoundFirst", 13000},
                                     {"lowAreaBound", 7000},
                                     {"highAreaBound", 13000}};

} // namespace

// Tests run against the emulator or a scripted camera. Those that go online call startService()
// before they connect the device, so that the run finds its answers ready.
class TestCalibrationResult : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls these three by name: the first once before all tests, the other two around each
    // test and each data row. A slot ending in _data supplies the rows of the test with the same
    // name.
    void initTestCase();
    void init();
    void cleanup();

    void onlineResultOnTheEmulator();
    void emulatorOutsideTheBandsNeedsNoCalibration();
    void busyServiceBeforeTheRun();
    void refusedUpload_data();
    void refusedUpload();
    void offlineResultFile();
    void offlineResultWithoutCacheFolder();
    void dueOncePerUtcDay_data();
    void dueOncePerUtcDay();
    void notDueWithoutDevice();
    void multiplierReachesTheFrames();

private:
    // Signs in at a fresh stand-in; the emulator's calibration parameters.
    bool startService();
    DeviceController *emulator();

    // Owned by the test object: made by startService(), deleted in cleanup(), null in tests that
    // need no service.
    CloudStandIn *m_service = nullptr;
    // New for each test, and handed to CylinderCamera::connect() by the tests with a scripted
    // camera.
    std::shared_ptr<Record> m_record;
};

void TestCalibrationResult::initTestCase()
{
    AppConfig::instance()->load(TestSupport::testDataDir() + "config.ini");
    DebugLogger::instance()->init("logs");
    // The lambda reads now() at each call, so a later change of the clock takes effect without
    // setting it again.
    Calibrator::setClock([] { return now(); });
}

// Restores the state that tests change: the clock, the calibration parameters stored for the
// chips, and the experiment cache, which offlineResultWithoutCacheFolder() takes away.
void TestCalibrationResult::init()
{
    now() = utcSeconds(2026, 3, 4, 10, 0);
    m_record = std::make_shared<Record>();
    AppConfig::instance()->remove("calibration_EMULATOR_" + emulatorChip);
    AppConfig::instance()->remove("calibration_VELMORA_CYL-1");
    ContentSourceManager::instance()->createDownloadSource(
            dataSubDirPath("cache"), ContentSourceManager::EXP_DOWNLOAD_SOURCE);
}

// Runs after a failed check too, so a test that returns early leaves no connected device or
// service to the next one.
void TestCalibrationResult::cleanup()
{
    DeviceController::release();
    DeviceController::setWorkerSetup({});
    delete m_service;
    // The next test may not call startService(); without the reset its cleanup would delete the
    // same object twice.
    m_service = nullptr;
    ContentSourceManager::destroyInstance();
}

// Reports failure by its return value because a QVERIFY in here would leave only this helper, not
// the test. The pointer is stored before the sign-in, so cleanup() also deletes a service that
// failed to start.
bool TestCalibrationResult::startService()
{
    m_service = new CloudStandIn;
    if (!m_service->startSignedIn())
        return false;
    m_service->addMethod("cal_calibrationParams", CloudStandIn::Answer(emulatorParameters));
    return true;
}

// Returns the controller, or null when the emulator is not ready within 10 seconds; callers check
// this with QVERIFY.
DeviceController *TestCalibrationResult::emulator()
{
    // The choice of the device is stored before the controller is asked for, as in the tests that
    // select "Nothing".
    AppConfig::instance()->setValue("device/hardware", "Emulator");
    AppConfig::instance()->setValue("device/hardwarename", QString());
    DeviceController *controller = DeviceController::instance();
    if (!QTest::qWaitFor(
                [controller] {
                    // Connected alone is not enough: the three device parameters must have arrived
                    // as well before a run starts.
                    return controller->connected() && controller->parameters()->count() == 3;
                },
                10000))
        return nullptr;
    return controller;
}

void TestCalibrationResult::onlineResultOnTheEmulator()
{
    QVERIFY(startService());
    QJsonObject uploaded;
    // The handler writes into a local variable by reference, so it may be called only while this
    // test function runs; the single upload comes before complete.
    m_service->addMethod("cal_setCalibration", [&](const CloudStandIn::RpcCall &call) {
        uploaded = call.params;
        // 0 accepts the calibration; refusedUpload() answers 3 for the opposite case.
        return CloudStandIn::Answer(0);
    });
    forgetChip(emulatorChip);
    DeviceController *controller = emulator();
    QVERIFY(controller);
    // Due before the run, so that the opposite result at the end can only come from the run
    // itself.
    QVERIFY(Calibrator::isCalibrationDue(false, emulatorChip));

    Calibrator calibrator;
    QSignalSpy complete(&calibrator, &Calibrator::complete);
    QSignalSpy error(&calibrator, &Calibrator::error);
    QSignalSpy upload(&calibrator, &Calibrator::uploadCalibration);
    QSignalSpy endUpload(&calibrator, &Calibrator::endUploadCalibration);
    calibrator.start();
    QVERIFY(complete.wait(30000));
    // value() yields an empty text for an empty list, which is the case in which this check
    // passes; at() needs an existing entry.
    QVERIFY2(error.isEmpty(), qPrintable(error.value(0).value(0).toString()));
    QCOMPARE(complete.at(0).at(0).toBool(), true);
    QCOMPARE(upload.count(), 1);
    QCOMPARE(endUpload.count(), 1);

    // QJsonObject returns its keys sorted, so the expected list is in alphabetical order. The
    // comparison also fails on an additional key.
    QCOMPARE(uploaded.keys(),
             (QStringList{"calvalue", "chipid", "devicetype", "multiplier", "testobjectarea"}));
    QCOMPARE(uploaded.value("chipid").toString(), emulatorChip);
    QCOMPARE(uploaded.value("devicetype").toString(), QString("EMULATOR"));
    const QString calValue = uploaded.value("calvalue").toString();
    const QString multiplier = uploaded.value("multiplier").toString();
    // The numbers travel as text with a fixed count of decimals: two for calvalue and
    // testobjectarea, five for multiplier. toString() is empty for a JSON number, so the patterns
    // also prove that strings are sent.
    QVERIFY2(QRegularExpression("^\\d+\\.\\d\\d$").match(calValue).hasMatch(),
             qPrintable(calValue));
    QVERIFY(QRegularExpression("^\\d+\\.\\d{5}$").match(multiplier).hasMatch());
    QVERIFY(QRegularExpression("^\\d+\\.\\d\\d$")
                    .match(uploaded.value("testobjectarea").toString())
                    .hasMatch());
    QVERIFY(calValue.toDouble() > 20.0);
    // The multiplier brings the measured value to 130: a calvalue of 65.00 gives 2.00000. The
    // tolerance is there because calvalue is rounded; half a hundredth at 65 shifts the quotient
    // by about 0.00015.
    QVERIFY(qAbs(multiplier.toDouble() - 130.0 / calValue.toDouble()) < 1e-3);
    // 7000 is the lower bound of the area in emulatorParameters.
    QVERIFY(uploaded.value("testobjectarea").toString().toDouble() > 7000.0);

    // Date and multiplier of the chip, online and offline.
    QCOMPARE(storedValue("calibration/date_" + emulatorChip).toLongLong(), now());
    QCOMPARE(storedValue("calibration/dateOffline_" + emulatorChip).toLongLong(), now());
    // The uploaded text has five decimals, so it can differ from the unrounded multiplier by up to
    // 0.000005.
    QVERIFY(qAbs(Calibrator::calibrationMultiplier(emulatorChip) - multiplier.toDouble()) < 1e-5);
    QVERIFY(!Calibrator::isCalibrationDue(false, emulatorChip));
    QVERIFY(!Calibrator::isCalibrationDue(true, emulatorChip));
}

void TestCalibrationResult::emulatorOutsideTheBandsNeedsNoCalibration()
{
    // The service's bands for a real device: the emulator's ring lies below
    // them, and it has no power to bring it there.
    QVERIFY(startService());
    // A copy, so the shared parameters stay as they are for other tests.
    QJsonObject parameters = emulatorParameters;
    // Only the bands of the first check move, to 20000..30000. The ring of about 10000 pixels
    // would still fit the final band of 7000..13000, so it is the first check that ends the run.
    parameters.insert("lowAreaBoundFirst", 20000);
    parameters.insert("highAreaBoundFirst", 30000);
    // Registered again under the same name: the run must get these bands and not those set by
    // startService().
    m_service->addMethod("cal_calibrationParams", CloudStandIn::Answer(parameters));
    forgetChip(emulatorChip);
    QVERIFY(emulator());

    Calibrator calibrator;
    QSignalSpy complete(&calibrator, &Calibrator::complete);
    QSignalSpy error(&calibrator, &Calibrator::error);
    calibrator.start();
    // The signal may already have come during start(). QSignalSpy::wait() waits for a further
    // emission and would then time out, so the count is looked at first.
    QVERIFY(complete.count() > 0 || complete.wait(30000));
    QCOMPARE(complete.at(0).at(0).toBool(), false);
    QCOMPARE(error.count(), 1);
    QCOMPARE(error.at(0).at(0).toString(),
             QStringLiteral("The device emulator needs no calibration: it has no power to "
                            "adjust."));
    // Tells this end apart from a failed calibration, although both report complete(false).
    // Nothing is stored, so the calibration stays due.
    QVERIFY(calibrator.nothingToAdjust());
    QVERIFY(Calibrator::isCalibrationDue(false, emulatorChip));

    // On the scan page a blue note says so in its title, not the red alarm of
    // "Calibration failed!": nothing is wrong.
    NewExpWidget page(false);
    page.resize(1034, 640);
    // isVisible() is true only when the parents are shown too, so without this the checks of the
    // messages would say nothing.
    page.show();
    page.startMode(ExperimentTypes::CALIBRATION_SCAN);
    QSignalSpy pageComplete(page.calibrator(), &Calibrator::complete);
    page.calibrator()->start();
    QVERIFY(pageComplete.count() > 0 || pageComplete.wait(30000));
    QVERIFY(!page.calibrationFailedMessage()->isVisible());
    QVERIFY(page.noCalibrationMessage()->isVisible());
    QStringList shown;
    // Collects the texts of labels that are not hidden themselves; a title that exists but is
    // hidden must not count as shown.
    for (const QLabel *label : page.noCalibrationMessage()->findChildren<QLabel *>())
        if (!label->isHidden())
            shown.append(label->text());
    QVERIFY2(shown.contains(QStringLiteral("No calibration needed")),
             qPrintable(shown.join(QLatin1Char('|'))));
    QVERIFY(!shown.contains(QStringLiteral("Calibration failed!")));
    const QImage drawn = page.noCalibrationMessage()->grab().toImage();
    // A point three pixels from the left edge at half height stands for the background: more blue
    // than red means the blue note.
    const QColor background = drawn.pixelColor(3, drawn.height() / 2);
    QVERIFY2(background.blue() > background.red(), qPrintable(background.name()));

    // The note stays with the calibration: a scan started next shows its
    // page without it.
    for (const ExperimentTypes::Type mode :
         {ExperimentTypes::ONEFINGER_SCAN, ExperimentTypes::FULL_SCAN}) {
        // Each mode needs its own calibration run first, since the scan mode of the pass before
        // has removed the note.
        page.startMode(ExperimentTypes::CALIBRATION_SCAN);
        page.calibrator()->start();
        // The spy still holds the runs before, so its count proves nothing here; wait() returns at
        // the next completion.
        QVERIFY(pageComplete.wait(30000));
        QVERIFY(page.noCalibrationMessage()->isVisible());
        page.startMode(mode);
        QVERIFY(!page.noCalibrationMessage()->isVisible());
        QVERIFY(!page.calibrationFailedMessage()->isVisible());
    }
}

// The parameters of the run come from a busy service (503): the user is told
// it is busy, not that the data could not be calculated.
void TestCalibrationResult::busyServiceBeforeTheRun()
{
    QVERIFY(startService());
    // Replaces the usable parameters registered by startService(), so the run fails before it has
    // measured anything.
    m_service->addMethod("cal_calibrationParams", CloudStandIn::Answer::busy());
    forgetChip(emulatorChip);
    QVERIFY(emulator());

    Calibrator calibrator;
    QSignalSpy error(&calibrator, &Calibrator::error);
    calibrator.start();
    QVERIFY(error.count() > 0 || error.wait(30000));
    QCOMPARE(error.at(0).at(0).toString(),
             QStringLiteral("The service is busy, try again in a moment."));
    QVERIFY(Calibrator::isCalibrationDue(false, emulatorChip));
}

// The first row is an answer with an error code, the second a busy service; they differ in the
// text that the user gets.
void TestCalibrationResult::refusedUpload_data()
{
    QTest::addColumn<bool>("busy");
    QTest::addColumn<QString>("text");
    QTest::newRow("refused") << false << dataErrorText;
    // A busy service (503) is told apart from a failure.
    QTest::newRow("busy") << true << QStringLiteral("The service is busy, try again in a moment.");
}

// The measurement succeeds but the service does not take the result: the run counts as failed, and
// the stored state must be the one from before.
void TestCalibrationResult::refusedUpload()
{
    QFETCH(bool, busy);
    QFETCH(QString, text);
    QVERIFY(startService());
    m_service->addMethod("cal_setCalibration",
                         busy ? CloudStandIn::Answer::busy() : CloudStandIn::Answer(3));
    forgetChip(emulatorChip);
    // Stored after forgetChip(), which removes this key. The value must survive the refused run.
    AppConfig::instance()->setValue("calibration/multiplier_" + emulatorChip, 1.25);
    QVERIFY(emulator());

    Calibrator calibrator;
    QSignalSpy complete(&calibrator, &Calibrator::complete);
    QSignalSpy error(&calibrator, &Calibrator::error);
    calibrator.start();
    QVERIFY(complete.wait(30000));
    QCOMPARE(error.count(), 1);
    QCOMPARE(error.at(0).at(0).toString(), text);
    QCOMPARE(complete.count(), 1);
    QCOMPARE(complete.at(0).at(0).toBool(), false);
    // Not even a 0 may be written: the keys have to be absent.
    QVERIFY(!storedValue("calibration/date_" + emulatorChip).isValid());
    QVERIFY(!storedValue("calibration/dateOffline_" + emulatorChip).isValid());
    QCOMPARE(Calibrator::calibrationMultiplier(emulatorChip), 1.25);
    QVERIFY(Calibrator::isCalibrationDue(false, emulatorChip));
}

// An offline run writes its record to the next free off_N.vdf in the cache folder and stores the
// offline date only.
void TestCalibrationResult::offlineResultFile()
{
    // A first-generation camera in its band at once.
    Script script = firstGeneration();
    storeParameters(script, {{"delayTime", 20}, {"numImages", 3}});
    forgetChip(script.chipId);
    QVERIFY(CylinderCamera::connect(script, m_record));

    QDir dir(cacheDir());
    // Results left by earlier runs would shift the number of the file expected below.
    for (const QString &name : dir.entryList({"off_*"}, QDir::Files))
        dir.remove(name);
    // With 0 and 1 taken, the result has to go to off_2.vdf and not replace an existing file.
    // Empty files are enough, as only the names count.
    for (const char *name : {"off_0.vdf", "off_1.vdf"}) {
        QFile file(dir.absoluteFilePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    Calibrator calibrator;
    calibrator.setOffline(true);
    QSignalSpy complete(&calibrator, &Calibrator::complete);
    QSignalSpy upload(&calibrator, &Calibrator::uploadCalibration);
    // One minute before midnight UTC, so that adding 60 seconds at the end changes the day.
    now() = utcSeconds(2026, 3, 4, 23, 59);
    calibrator.start();
    QVERIFY(complete.wait(30000));
    QCOMPARE(complete.at(0).at(0).toBool(), true);
    QCOMPARE(upload.count(), 0);

    const QString path = dir.absoluteFilePath("off_2.vdf");
    QVERIFY(QFile::exists(path));
    DataFile document;
    QVERIFY(document.load(path));
    QVERIFY(document.isOffline());
    QCOMPARE(document.chipId(), script.chipId);
    QCOMPARE(document.expType(), ExperimentTypes::CALIBRATION_SCAN);
    const QJsonObject record
            = QJsonDocument::fromJson(document.offlineDataString().toUtf8()).object();
    // Every image of the series is the same: its mean grey level is the
    // calibration value. The first generation's area list is emptied at each
    // voltage evaluation.
    const double mean = meanGlow(ringFrame(script, 150, 0));
    // The same five texts as in an upload, here worked out from the camera's frame. The comparison
    // covers the whole object, so an additional key fails as well.
    QCOMPARE(record, (QJsonObject{{"chipid", script.chipId},
                                  {"calvalue", QString::number(mean, 'f', 2)},
                                  {"multiplier", QString::number(130.0 / mean, 'f', 5)},
                                  {"devicetype", "VELMORA"},
                                  {"testobjectarea", "0.00"}}));
    // The record is compact JSON, without blanks between its parts.
    QVERIFY(!document.offlineDataString().contains(' '));

    // An offline calibration counts for offline scans only.
    QCOMPARE(storedValue("calibration/date_" + script.chipId).toLongLong(), 0);
    QCOMPARE(storedValue("calibration/dateOffline_" + script.chipId).toLongLong(), now());
    // The multiplier is stored unrounded, which is why the tolerance is far below the five
    // decimals of the text.
    QVERIFY(qAbs(Calibrator::calibrationMultiplier(script.chipId) - 130.0 / mean) < 1e-9);
    QVERIFY(Calibrator::isCalibrationDue(false, script.chipId));
    QVERIFY(!Calibrator::isCalibrationDue(true, script.chipId));
    // A minute later it is another UTC day.
    now() += 60;
    // 23:59 plus 60 seconds is 00:00 on 5 March: due again although only a minute has passed.
    QVERIFY(Calibrator::isCalibrationDue(true, script.chipId));
}

// The run can measure but has nowhere to write its file, so it must report failure and leave date
// and multiplier alone.
void TestCalibrationResult::offlineResultWithoutCacheFolder()
{
    Script script = firstGeneration();
    storeParameters(script, {{"delayTime", 20}, {"numImages", 2}});
    forgetChip(script.chipId);
    // An earlier multiplier, stored after forgetChip() so that it is still there when the run
    // fails.
    AppConfig::instance()->setValue("calibration/multiplier_" + script.chipId, 1.5);
    QVERIFY(CylinderCamera::connect(script, m_record));
    // No experiment cache: the file cannot be written.
    ContentSourceManager::destroyInstance();

    Calibrator calibrator;
    calibrator.setOffline(true);
    QSignalSpy complete(&calibrator, &Calibrator::complete);
    calibrator.start();
    QVERIFY(complete.wait(30000));
    QCOMPARE(complete.at(0).at(0).toBool(), false);
    // Nothing counts as calibrated.
    QVERIFY(!storedValue("calibration/dateOffline_" + script.chipId).isValid());
    QVERIFY(!storedValue("calibration/date_" + script.chipId).isValid());
    QCOMPARE(Calibrator::calibrationMultiplier(script.chipId), 1.5);
}

// The rule is the calendar day in UTC, not 24 hours: a calibration at 00:00 still counts at 23:59,
// while one at 23:59 is out of date a minute later.
void TestCalibrationResult::dueOncePerUtcDay_data()
{
    QTest::addColumn<bool>("offline");
    // A QVariant, so that an invalid value can stand for a chip without any stored date.
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<qint64>("at");
    QTest::addColumn<bool>("due");
    const qint64 late = utcSeconds(2026, 5, 6, 23, 59);
    QTest::newRow("never calibrated") << false << QVariant() << late << true;
    QTest::newRow("earlier the same day")
            << false << QVariant(utcSeconds(2026, 5, 6, 0, 0)) << late << false;
    QTest::newRow("at midnight UTC")
            << false << QVariant(late) << utcSeconds(2026, 5, 7, 0, 0) << true;
    QTest::newRow("offline the same day")
            << true << QVariant(utcSeconds(2026, 5, 6, 8, 0)) << late << false;
    QTest::newRow("offline the day before")
            << true << QVariant(utcSeconds(2026, 5, 5, 8, 0)) << late << true;
}

// Stores one date, sets the clock and asks once, without running a calibration.
void TestCalibrationResult::dueOncePerUtcDay()
{
    QFETCH(bool, offline);
    QFETCH(QVariant, stored);
    QFETCH(qint64, at);
    QFETCH(bool, due);
    // A connected device is needed: without one nothing is ever due here, as notDueWithoutDevice()
    // shows.
    QVERIFY(emulator());
    forgetChip(emulatorChip);
    // Only the date under test is given, the other one is 0. For a chip never calibrated nothing
    // is saved at all.
    if (stored.isValid())
        Calibrator::saveCalibration(emulatorChip, offline ? 0 : stored.toLongLong(),
                                    offline ? stored.toLongLong() : 0, 1.0);
    now() = at;
    QCOMPARE(Calibrator::isCalibrationDue(offline, emulatorChip), due);
}

// No date is stored, which would make a connected device due; so the missing device alone decides
// the answer.
void TestCalibrationResult::notDueWithoutDevice()
{
    AppConfig::instance()->setValue("device/hardware", "Nothing");
    forgetChip(emulatorChip);
    QVERIFY(!DeviceController::instance()->calibrationRequired());
    QVERIFY(!Calibrator::isCalibrationDue(false, emulatorChip));
    QVERIFY(!Calibrator::isCalibrationDue(true, QString()));
}

// Sends the same frame with two multipliers; the energy must grow in proportion, which shows that
// the stored multiplier is applied to incoming frames.
void TestCalibrationResult::multiplierReachesTheFrames()
{
    // Without a device the chip id is empty; the frames are those of a ring.
    AppConfig::instance()->setValue("device/hardware", "Nothing");
    DeviceController *controller = DeviceController::instance();
    // The worker's first pass refreshes the connection state, the image size
    // included: wait for it before frames come in.
    controller->setImageSize(QSize(1, 1));
    QTRY_COMPARE(controller->imageSize(), QSize(-1, -1));
    // One byte for each pixel, row after row, with a black background.
    QByteArray frame(370 * 285, '\0');
    for (int y = 0; y < 285; ++y) {
        for (int x = 0; x < 370; ++x) {
            const double d = std::hypot(x - 185.0, y - 142.5);
            // A ring around the centre of the frame, from radius 50 to below 80, with grey levels
            // from 40 to 189. Pixel (240, 142) lies at 55 and gets 40 + 382 % 150 = 122.
            if (d >= 50 && d < 80)
                frame[y * 370 + x] = char(40 + (x + y) % 150);
        }
    }
    QList<double> energies;
    // The key ends after the underscore because the chip id is empty. It is set before the frame
    // is posted, and each pass has a new spy, so wait() belongs to this frame.
    for (double multiplier : {1.0, 2.0}) {
        AppConfig::instance()->setValue("calibration/multiplier_", multiplier);
        QSignalSpy ready(controller, &DeviceController::imageReady);
        controller->postImages(frame, 370, 285, QDateTime::currentDateTime(), false, nullptr, 0);
        QVERIFY(ready.wait(10000));
        energies << controller->fingerParameters()->energy();
    }
    // Without this check two energies of 0 would pass the comparison below.
    QVERIFY(energies.at(0) > 0.0);
    QVERIFY(qAbs(energies.at(1) - 2.0 * energies.at(0)) < 1e-9 * energies.at(1));
    // init() does not clear this key, and it would scale frames in later tests without a device.
    AppConfig::instance()->remove("calibration/multiplier_");
}

VELMORA_TEST_MAIN(TestCalibrationResult)
#include "tst_calibrationresult.moc"
