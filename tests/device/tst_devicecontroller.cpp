/*
 * Drives the DeviceController singleton from outside: it connects it to the emulator, or keeps it
 * without a device by preferring the hardware "Nothing", then checks its state and signals. The
 * preference is set before instance() is called, and connectedController() runs the event loop
 * until the connection and the parameters are there. From then on a test gives an order, waits on
 * a QSignalSpy or polls with the QTRY macros, and compares. cleanup() releases the controller, so
 * a test starts with a new one, while the configuration and the log are shared by the whole run.
 */
#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "app/debuglogger.h"
#include "calibration/ellipsepossettings.h"
#include "device/devicecontroller.h"
#include "device/deviceparametersmodel.h"
#include "device/lumexhardware.h"
#include "document/fingerparam.h"
#include "tests/device/devicefakes.h"

#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>

namespace {

// A controller on the emulator, connected and with its parameters in the model.
DeviceController *connectedController()
{
    // Has to come before instance(), so that the controller starts out with the emulator as its
    // choice.
    preferHardware("Emulator");
    DeviceController *controller = DeviceController::instance();
    // qWaitFor() keeps the event loop running, which queued signals need to be delivered. On a
    // timeout the function returns null and the caller checks for it, because QVERIFY contains a
    // plain return and does not compile in a function with a result.
    if (!QTest::qWaitFor([controller] { return controller->connected(); }, 10000))
        return nullptr;
    // The parameters are waited for separately from the connection. The three are battery, fan_on
    // and fan_timeout, as the device string shows.
    if (!QTest::qWaitFor([controller] { return controller->parameters()->count() == 3; }, 10000))
        return nullptr;
    return controller;
}

} // namespace

// Qt Test runs the private slots in their order of declaration, with initTestCase() once at the
// start and cleanup() after each test, even one that failed.
class TestDeviceController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void beforeAnyDevice();
    void connectsToTheEmulator();
    void singleImage();
    void series();
    void parameterWriteAndRead();
    void fanCountdown();
    void disconnectEmptiesTheParameters();
    void closeDeviceReconnects();
    void seriesSurvivesADisconnect();
    void preferredHardwareSignals();
    void propertyWritesSignalOnlyChanges();
    void settingsAreWrittenAtRelease();
};

void TestDeviceController::initTestCase()
{
    // Both singletons are set up before the first controller exists; later tests read stored
    // settings and the log file back through them.
    AppConfig::instance()->load(TestSupport::testDataDir() + "config.ini");
    DebugLogger::instance()->init("logs");
}

void TestDeviceController::cleanup()
{
    // Releasing also writes the controller's settings into AppConfig, so values a test leaves
    // behind can reach the next controller.
    DeviceController::release();
}

void TestDeviceController::beforeAnyDevice()
{
    // "Nothing" matches none of the five transport names checked below, so no device is found and
    // the getters show their values without one.
    preferHardware("Nothing");
    DeviceController *controller = DeviceController::instance();
    QCOMPARE(DeviceController::instance(), controller);
    QVERIFY(!controller->connected());
    // This is the invalid QSize, which can be told apart from an empty image of 0 x 0.
    QCOMPARE(controller->imageSize(), QSize(-1, -1));
    QCOMPARE(controller->deviceName(), QString("UNKNOWN"));
    QCOMPARE(controller->deviceType(), DeviceType::UNKNOWN);
    // %cid% is literal text in the device string. The chip id follows it, and here it is empty.
    QCOMPARE(controller->deviceStringState(), QString("device{type=UNKNOWN|chipid=%cid%}"));
    QVERIFY(!controller->manualClean());
    QCOMPARE(controller->currentFinger(), FingerType::FINGER_1R);
    QVERIFY(controller->fingerParameters());
    QVERIFY(!controller->calibrationRequired());
    QVERIFY(controller->processImageSettings().isEmpty());
    // Starting from -1 shows that the call writes both values; variables that began at 0 would
    // pass even if it left them alone.
    int brightness = -1;
    int contrast = -1;
    controller->processImageLevels(brightness, contrast);
    QCOMPARE(brightness, 0);
    QCOMPARE(contrast, 0);
    // Without a device, raw access neither blocks nor fails hard: writing reports 0 bytes and
    // reading gives an empty array.
    QCOMPARE(controller->writeBytes("abc"), qint64(0));
    QCOMPARE(controller->readBytes(4), QByteArray());
    QCOMPARE(controller->bytesAvailable(), qint64(0));
    QCOMPARE(controller->parameters()->count(), 0);
    // The transports of the program, in detection order (the relay is not
    // asked to connect: its address is no loopback one).
    QTRY_COMPARE(controller->hardwareList().size(), 5);
    QStringList names;
    for (LumexHardware *transport : controller->hardwareList())
        names << transport->name();
    // The order matters as well as the names, since detection asks the transports in this order.
    QCOMPARE(names, (QStringList{"FTDI", "Serial", "Emulator", "Web", "Bluetooth"}));
}

void TestDeviceController::connectsToTheEmulator()
{
    preferHardware("Emulator");
    DeviceController *controller = DeviceController::instance();
    // Listeners of connectedChanged find the identity already in place.
    QString chipAtConnect;
    QSize sizeAtConnect;
    // The lambda runs inside the emission, so it records what a listener sees at that moment.
    // Reading the getters after the wait would not show that they were set before the signal.
    connect(controller, &DeviceController::connectedChanged, this, [&] {
        chipAtConnect = controller->chipId();
        sizeAtConnect = controller->imageSize();
    });
    // The spies are attached before the wait below runs the event loop.
    QSignalSpy connecting(controller, &DeviceController::connecting);
    QSignalSpy deviceChanged(controller, &DeviceController::deviceChanged);
    QTRY_VERIFY_WITH_TIMEOUT(controller->connected(), 10000);
    QCOMPARE(chipAtConnect, emulatorChip);
    QCOMPARE(sizeAtConnect, QSize(370, 285));
    QCOMPARE(controller->deviceType(), DeviceType::EMULATOR);
    QCOMPARE(controller->deviceName(), QString("EMULATOR"));
    QVERIFY(controller->isVM3());
    QVERIFY(controller->fanSupported());
    QCOMPARE(controller->fanTimer(), 0);
    QVERIFY(!controller->busy());
    QVERIFY(controller->calibrationRequired());
    QCOMPARE(deviceChanged.count(), 1);
    // One signal for the start of the attempt and one for its end. The second may come after the
    // connection, hence the polling.
    QTRY_COMPARE(connecting.count(), 2);
    QCOMPARE(controller->processImageSettings().value("processImage").toBool(), false);

    QTRY_COMPARE(controller->parameters()->count(), 3);
    QVERIFY(controller->parameterExists("battery"));
    const int battery = controller->parameter("battery").toInt();
    // The emulator's charge is not a fixed number, so a range is checked and the value just read
    // goes into the expected string.
    QVERIFY(battery >= 20 && battery <= 99);
    // arg() replaces numbered markers only, so %cid% stays as it is and the chip id lands right
    // behind it. A battery of 57 gives "...|battery=57|fan_on=0|fan_timeout=0}".
    QCOMPARE(controller->deviceStringState(),
             QString("device{type=EMULATOR|chipid=%cid%%1|battery=%2|fan_on=0|fan_timeout=0}")
                     .arg(emulatorChip)
                     .arg(battery));
}

void TestDeviceController::singleImage()
{
    DeviceController *controller = connectedController();
    QVERIFY(controller);
    controller->setCurrentFinger(FingerType::FINGER_3R);
    // A QPointer turns null when its object is deleted, so the comparison further down also fails
    // if a new object happens to get the old address.
    QPointer<FingerParam> previous = controller->fingerParameters();
    QSignalSpy ready(controller, &DeviceController::imageReady);
    QSignalSpy busy(controller, &DeviceController::busyChanged);

    controller->getImage(7, 2);
    // The busy state is set inside getImage(), before the event loop runs again.
    QVERIFY(controller->busy());
    QVERIFY(ready.wait(10000));
    QTRY_VERIFY(!controller->busy());
    QCOMPARE(ready.count(), 1);
    // The first argument of getImage() comes back with the signal, which lets a listener match an
    // image to its request.
    QCOMPARE(ready.at(0).at(0).toInt(), 7);
    // One change to busy and one back.
    QCOMPARE(busy.count(), 2);

    const QImage image = controller->image();
    QCOMPARE(image.size(), QSize(370, 285));
    // The format is checked before pixelIndex(), which is defined for indexed images and reads the
    // palette index, not a colour.
    QCOMPARE(image.format(), QImage::Format_Indexed8);
    QCOMPARE(image.colorTable().size(), 256);
    QCOMPARE(image.pixelIndex(290, 150), 200); // the emulator's grey square
    QCOMPARE(controller->imageFiltered().size(), QSize(370, 285));
    QVERIFY(controller->imageDateTime().isValid());
    // The controller's object is refilled, not replaced.
    FingerParam *finger = controller->fingerParameters();
    QCOMPARE(finger, previous.data());
    QCOMPARE(finger->parent(), controller);
    // The finger chosen before the capture is the one the result is filed under.
    QCOMPARE(finger->finger(), FingerType::FINGER_3R);
    QVERIFY(finger->area() > 0);
}

void TestDeviceController::series()
{
    DeviceController *controller = connectedController();
    QVERIFY(controller);
    QSignalSpy ready(controller, &DeviceController::imageReady);
    QSignalSpy end(controller, &DeviceController::endSerie);
    QSignalSpy maxChanged(controller, &DeviceController::serieMaxCounterChanged);
    QList<int> counters;
    // Collects the counter at each change, so the order of the steps is checked and not just the
    // last value.
    connect(controller, &DeviceController::serieCounterChanged, this,
            [&] { counters.append(controller->serieCounter()); });

    controller->startSerie(40, 3, 5);
    // The maximum, the series flag, the busy state and the fan are set when startSerie() returns;
    // these checks do not wait.
    QCOMPARE(controller->serieMaxCounter(), 3);
    QCOMPARE(maxChanged.count(), 1);
    QVERIFY(controller->isSerie());
    QVERIFY(controller->busy());
    QVERIFY(controller->fanOn()); // the emulator has a fan
    QVERIFY(end.wait(10000));
    // The series flag and the busy state are polled because they may still be set when endSerie
    // arrives.
    QTRY_VERIFY(!controller->isSerie());
    QTRY_VERIFY(!controller->busy());
    QCOMPARE(ready.count(), 3);
    // The third argument of startSerie() is handed out with each image of the series.
    for (const QList<QVariant> &args : qAsConst(ready))
        QCOMPARE(args.at(0).toInt(), 5);
    // One step per image. No 0 comes first, because a new controller's counter has nothing to
    // reset.
    QCOMPARE(counters, (QList<int>{1, 2, 3}));

    // The same maximum again: no new maximum signal, but the counter restarts.
    counters.clear();
    controller->startSerie(40, 3, 6);
    QCOMPARE(maxChanged.count(), 1);
    QCOMPARE(counters.value(0), 0);
    QVERIFY(end.wait(10000));
    // Stopping after the series has already ended is allowed, and the fan is off as soon as the
    // call returns.
    controller->stopSerie();
    QVERIFY(!controller->fanOn());
}

void TestDeviceController::parameterWriteAndRead()
{
    DeviceController *controller = connectedController();
    QVERIFY(controller);
    QSignalSpy sent(controller, &DeviceController::paramsSent);
    QSignalSpy received(controller, &DeviceController::paramsReceived);

    controller->setParameter("fan_timeout", 300); // clamped by the model
    QCOMPARE(controller->parameter("fan_timeout").toInt(), 255);
    // setParameter() changes the model alone; the values go to the device with writeParameters().
    controller->setParameter("fan_timeout", 3);
    controller->setParameter("battery", 5); // the device does not take it
    controller->writeParameters();
    QVERIFY(sent.wait(10000));
    // The write must be finished before the read is ordered, or the two would overlap.
    QTRY_VERIFY(!controller->busy());

    controller->readParams();
    QVERIFY(received.wait(10000));
    // The model held the 5 set above, so a value of 20 or more shows that the read replaced it
    // with the device's own.
    QTRY_VERIFY(controller->parameter("battery").toInt() >= 20);
    QCOMPARE(controller->parameter("fan_timeout").toInt(), 3);
    // The varying battery value stands earlier in the string, so the end alone is compared.
    QVERIFY(controller->deviceStringState().endsWith("|fan_on=0|fan_timeout=3}"));
}

void TestDeviceController::fanCountdown()
{
    DeviceController *controller = connectedController();
    QVERIFY(controller);
    QSignalSpy sent(controller, &DeviceController::paramsSent);
    // The countdown takes its start value from fan_timeout, which is written to the device before
    // the fan is turned on.
    controller->setParameter("fan_timeout", 3);
    controller->writeParameters();
    QVERIFY(sent.wait(10000));

    // A short step keeps the test quick. It is set before turnFan(), which starts the countdown.
    controller->setFanCountdownInterval(10);
    QList<int> timer;
    connect(controller, &DeviceController::fanTimerChanged, this,
            [&] { timer.append(controller->fanTimer()); });
    controller->turnFan(true);
    QVERIFY(controller->fanOn());
    // The start value is in place when turnFan() returns; the steps after it come from the event
    // loop.
    QCOMPARE(controller->fanTimer(), 3);
    QTRY_VERIFY_WITH_TIMEOUT(!controller->fanOn(), 10000);
    // With a timeout of 3 the start value is signalled too, so there are four signals, and the fan
    // goes off at 0.
    QCOMPARE(timer, (QList<int>{3, 2, 1, 0}));
    QCOMPARE(controller->fanTimer(), 0);
}

void TestDeviceController::disconnectEmptiesTheParameters()
{
    DeviceController *controller = connectedController();
    QVERIFY(controller);
    QSignalSpy connected(controller, &DeviceController::connectedChanged);
    // The connected emulator does not match the new preference, so it is dropped and no other
    // device takes its place.
    controller->setPrefferedHardwareAndName("Nothing", QString());
    QVERIFY(connected.wait(10000));
    QVERIFY(!controller->connected());
    QCOMPARE(controller->deviceStringState(), QString("device{type=UNKNOWN|chipid=%cid%}"));
    // The model is emptied separately from the connection signal, so its count is polled.
    QTRY_COMPARE(controller->parameters()->count(), 0);
    QCOMPARE(controller->imageSize(), QSize(-1, -1));
    QVERIFY(!controller->fanSupported());
    QVERIFY(controller->chipId().isEmpty());
}

void TestDeviceController::closeDeviceReconnects()
{
    DeviceController *controller = connectedController();
    QVERIFY(controller);
    // The emulator opens again at once, so the closing may pass unseen by the
    // connection state; the new identification shows.
    QSignalSpy connecting(controller, &DeviceController::connecting);
    // Clearing the log first makes sure that the "Device closed" found below belongs to this test.
    DebugLogger::instance()->clear();
    DebugLogger::instance()->write("closeDeviceReconnects"); // folds with nothing before
    controller->closeDevice();
    // The spy was attached after the first connection, so the two signals are the start and the
    // end of the new attempt.
    QTRY_COMPARE_WITH_TIMEOUT(connecting.count(), 2, 10000);
    QTRY_VERIFY(controller->connected());
    QCOMPARE(controller->chipId(), emulatorChip);
    QFile log(DebugLogger::instance()->logFilePath());
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(log.readAll().contains("Device closed"));
}

void TestDeviceController::seriesSurvivesADisconnect()
{
    DeviceController *controller = connectedController();
    QVERIFY(controller);
    QSignalSpy ready(controller, &DeviceController::imageReady);
    QSignalSpy end(controller, &DeviceController::endSerie);
    QSignalSpy connected(controller, &DeviceController::connectedChanged);
    controller->startSerie(60, 4, 9);
    // Waits for the first image, so that the device is taken away while the series is running.
    QVERIFY(ready.wait(10000));
    controller->setPrefferedHardwareAndName("Nothing", QString());
    QVERIFY(connected.wait(10000));
    QVERIFY(!controller->connected());
    QVERIFY(!controller->busy());
    // Losing the device ends the busy state but not the series, which stays pending until a device
    // is back.
    QVERIFY(controller->isSerie());
    const int before = ready.count();

    // No second startSerie() is needed: the series goes on by itself once the emulator is
    // connected.
    controller->setPrefferedHardwareAndName("Emulator", QString());
    QVERIFY(end.wait(10000));
    QVERIFY(controller->connected());
    // Images from before the break count towards the maximum. With one taken before it, three more
    // follow, not four.
    QCOMPARE(ready.count(), 4);
    // Shows that the break fell inside the series; with 4 images already taken, nothing would have
    // been left to resume.
    QVERIFY(before < 4);
    QCOMPARE(controller->serieCounter(), 4);
}

void TestDeviceController::preferredHardwareSignals()
{
    preferHardware("Nothing");
    DeviceController *controller = DeviceController::instance();
    QSignalSpy hardware(controller, &DeviceController::prefferedHardwareChanged);
    QSignalSpy name(controller, &DeviceController::prefferedHardwareNameChanged);
    // Setting the pair that is already in force must be silent.
    controller->setPrefferedHardwareAndName("Nothing", QString());
    QCOMPARE(hardware.count(), 0);
    controller->setPrefferedHardwareAndName("FTDI", QString());
    controller->setPrefferedHardwareAndName("FTDI", QString());
    // Two equal calls give one signal, for the change from "Nothing" to "FTDI".
    QCOMPARE(hardware.count(), 1);
    QCOMPARE(name.count(), 0);
    controller->setPrefferedHardwareAndName("FTDI", "cam-2");
    // A new name alone raises both signals, although the hardware is still "FTDI".
    QCOMPARE(hardware.count(), 2);
    QCOMPARE(name.count(), 1);
    // Writing through the Qt property changes the hardware and keeps the name, unlike the setter
    // that takes both.
    controller->setProperty("prefferedHardware", "Serial");
    QCOMPARE(controller->prefferedHardware(), QString("Serial"));
    QCOMPARE(controller->prefferedHardwareName(), QString("cam-2"));
    QCOMPARE(hardware.count(), 3);
}

void TestDeviceController::propertyWritesSignalOnlyChanges()
{
    preferHardware("Nothing");
    DeviceController *controller = DeviceController::instance();
    QSignalSpy autoClean(controller, &DeviceController::autoCleanChanged);
    QSignalSpy noise(controller, &DeviceController::noiseLevelChanged);
    QSignalSpy finger(controller, &DeviceController::currentFingerChanged);
    QSignalSpy size(controller, &DeviceController::imageSizeChanged);
    QSignalSpy params(controller, &DeviceController::fingerParametersChanged);

    // Each setter gets the value it already has and must not signal, otherwise bindings could run
    // in circles.
    controller->setAutoClean(controller->autoClean());
    controller->setNoiseLevel(controller->noiseLevel());
    controller->setCurrentFinger(controller->currentFinger());
    controller->setImageSize(controller->imageSize());
    controller->setFingerParameters(controller->fingerParameters());
    // Counts cannot be negative, so a sum of 0 means that none of the five signals came.
    QCOMPARE(autoClean.count() + noise.count() + finger.count() + size.count() + params.count(), 0);

    // The new values are derived from the current ones, because the start values come from the
    // configuration and need not be known here.
    controller->setAutoClean(!controller->autoClean());
    controller->setNoiseLevel(controller->noiseLevel() + 1);
    controller->setCurrentFinger(FingerType::FINGER_5L);
    controller->setImageSize(QSize(10, 10));
    // This object lives on the stack, so the controller must not keep it after the test. That is
    // why its own object is remembered and set again at the end.
    FingerParam outside;
    FingerParam *own = controller->fingerParameters();
    controller->setFingerParameters(&outside);
    QCOMPARE(autoClean.count() + noise.count() + finger.count() + size.count() + params.count(), 5);
    controller->setFingerParameters(own); // the controller's own object was not deleted
}

void TestDeviceController::settingsAreWrittenAtRelease()
{
    AppConfig *config = AppConfig::instance();
    preferHardware("Nothing");
    // The stored values are set before the controller is created and differ from those given to it
    // later, so a write can be noticed.
    config->setValue("device/autoClean", true);
    config->setValue("device/noiseLevel", 0);
    DeviceController *controller = DeviceController::instance();
    controller->setAutoClean(false);
    controller->setFixedNoiseLevel(true);
    controller->setNoiseLevel(7);
    controller->setManualClean(true);
    controller->ellipsePosSettings()->setIsAuto(false);
    controller->ellipsePosSettings()->setEraseRadius(77);
    controller->setPrefferedHardwareAndName("Nothing", "cam-9");
    // Setters change the controller alone; the configuration keeps the old values until release().
    QCOMPARE(config->boolValue("device/autoClean", true), true);
    QCOMPARE(config->intValue("device/noiseLevel", 0), 0);

    DeviceController::release();
    // The fallback is the opposite of the expected value here and in the checks of the other
    // flags, so a missing key cannot pass.
    QCOMPARE(config->boolValue("device/autoClean", true), false);
    QCOMPARE(config->boolValue("device/fixedNoiseLevel", false), true);
    QCOMPARE(config->intValue("device/noiseLevel", 0), 7);
    QCOMPARE(config->stringValue("device/hardwarename"), QString("cam-9"));
    QCOMPARE(config->boolValue("ellipsesettings/isauto", true), false);
    QCOMPARE(config->intValue("ellipsesettings/eraseradius", 0), 77);

    // A new controller has to read back what the old one stored.
    controller = DeviceController::instance();
    QVERIFY(!controller->autoClean());
    QCOMPARE(controller->noiseLevel(), 7);
    QVERIFY(!controller->manualClean()); // never stored
    QCOMPARE(controller->prefferedHardwareName(), QString("cam-9"));
    QCOMPARE(controller->ellipsePosSettings()->eraseRadius(), 77u);
    // Puts these settings back; the release in cleanup() then stores them.
    controller->ellipsePosSettings()->setIsAuto(true);
    controller->ellipsePosSettings()->setEraseRadius(120);
    controller->setAutoClean(true);
}

// The class with Q_OBJECT is defined in a .cpp file, so its moc output has to be included below,
// or its meta-object would be missing at link time.
VELMORA_TEST_MAIN(TestDeviceController)
#include "tst_devicecontroller.moc"
