/*
 * Controls a measuring device from the GUI thread and turns its frames into analysed pictures and
 * finger parameters. Requests go out to a DeviceWorker that lives on its own thread; the worker's
 * signals come back and refresh mirrored state such as connection, image size, busy and fan.
 * Frames from the worker, from pictures handed in and from generated test noise all meet in
 * imageReceived(), which analyses each one, publishes the result and announces it with imageReady.
 * The open device belongs to the worker's side, so this code takes deviceMutex around its direct
 * uses of it. Preferences are read from AppConfig at construction and written back at destruction.
 */
#include "device/devicecontroller.h"

#include "app/appconfig.h"
#include "app/debuglogger.h"
#include "app/imagehelpers.h"
#include "calibration/calibrator.h"
#include "device/deviceparameter.h"
#include "device/deviceworker.h"
#include "device/lumexdevice.h"
#include "glow/export/imagepixels.h"
#include "glow/glowframeanalysis.h"
#include "glow/glowmath.h"
#include "glow/glowresult.h"
#include "glow/glowsectortables.h"

#include <QMetaObject>
#include <QMutexLocker>
#include <QThread>

#include <cmath>
#include <cstring>

DeviceController *DeviceController::s_instance = nullptr;
std::function<void(DeviceWorker *)> DeviceController::s_workerSetup;

namespace {

// Each key is read in the constructor and written in the destructor, so renaming one makes stored
// settings fall back to the defaults given there.
const QString keyAutoClean = QStringLiteral("device/autoClean");
const QString keyFixedNoiseLevel = QStringLiteral("device/fixedNoiseLevel");
const QString keyNoiseLevel = QStringLiteral("device/noiseLevel");
const QString keyHardware = QStringLiteral("device/hardware");
const QString keyHardwareName = QStringLiteral("device/hardwarename");
const QString ellipseSection = QStringLiteral("ellipsesettings");

// Upper limit for the wait in the destructor, so a worker that hangs delays the end of the program
// by at most this long.
constexpr int threadWaitMsecs = 30000;
constexpr int testImageWidth = 370;
constexpr int testImageHeight = 285;
constexpr int noiseTableSize = 1000;
// The largest erase radius whose square fits a 32-bit integer.
constexpr uint maxEraseRadius = 46340;

// The test images' noise table and its read position (GUI thread only).
struct TestNoise
{
    quint8 table[noiseTableSize];
    int position = 0;
};

// The table is filled once, on the first call, and then reused; later test images differ only in
// where they start reading it.
TestNoise &testNoise()
{
    static TestNoise noise = [] {
        TestNoise n;
        for (int i = 0; i < noiseTableSize; ++i) {
            // A draw of 0.5 gives 12.5, stored as 12; a draw of 2.4 gives 22, which the next check
            // cuts to 20.
            quint8 byte = quint8(int(gaussianRandom() * 5.0 + 10.0));
            if (byte > 20)
                byte = 20;
            n.table[i] = byte;
        }
        return n;
    }();
    return noise;
}

// The longest side of a frame that any device delivers.
constexpr int maxFrameSide = 4096;

} // namespace

// Created on first use and without a lock, so the first call has to come from the thread that will
// own the controller and receive its queued slots.
DeviceController *DeviceController::instance()
{
    if (!s_instance)
        s_instance = new DeviceController;
    return s_instance;
}

// Deleting the controller stops the worker and saves the settings. A later instance() call would
// build a new controller and a new thread.
void DeviceController::release()
{
    delete s_instance;
    s_instance = nullptr;
}

// Takes effect only for a controller built afterwards, because the hook is called once, in the
// constructor.
void DeviceController::setWorkerSetup(std::function<void(DeviceWorker *)> setup)
{
    s_workerSetup = std::move(setup);
}

// The order matters: the worker is created, prepared, moved and connected before the thread
// starts, so nothing it emits from run() is missed.
DeviceController::DeviceController()
    : QObject(nullptr)
    , m_deviceThread(new QThread)
    , m_record(std::make_unique<GlowResult>())
    , m_analysis(std::make_unique<GlowFrameAnalysis>())
{
    m_parameters = new DeviceParametersModel(this);
    m_ellipsePosSettings = new EllipsePosSettings(this);
    m_ellipsePosSettings->loadFromConfig(ellipseSection);
    m_customEllipse = new Ellipse(this);
    m_fingerParameters = new FingerParam(this);

    AppConfig *config = AppConfig::instance();
    m_autoClean = config->boolValue(keyAutoClean, true);
    m_fixedNoiseLevel = config->boolValue(keyFixedNoiseLevel, false);
    m_noiseLevel = config->intValue(keyNoiseLevel, 0);

    // The worker gets no parent, since Qt refuses to move an object with a parent to another
    // thread. Its deletion is tied to the thread's finished signal below.
    m_worker = new DeviceWorker;
    // The hook runs while the worker still belongs to this thread and its loop has not started, so
    // it can change the worker without locking.
    if (s_workerSetup)
        s_workerSetup(m_worker);
    m_worker->moveToThread(m_deviceThread);

    connect(m_deviceThread, &QThread::finished, m_worker, &QObject::deleteLater);
    connect(m_deviceThread, &QThread::started, m_worker, &DeviceWorker::run);
    // Queued connections copy their arguments into an event, which needs these types registered by
    // name.
    qRegisterMetaType<Ellipse *>("Ellipse*");
    qRegisterMetaType<QByteArrayList>("QByteArrayList");
    connect(m_worker, &DeviceWorker::connectionChanged, this, &DeviceController::connectionChanged);
    connect(m_worker, &DeviceWorker::hardwareItemListChanged, this,
            &DeviceController::hardwareItemListChanged);
    connect(m_worker, &DeviceWorker::connecting, this, &DeviceController::connecting);
    connect(m_worker, &DeviceWorker::workModeChanged, this, &DeviceController::workModeChanged);
    // Explicitly queued, so a frame is analysed from this object's event loop and never inside the
    // worker's emit, whichever thread emits it.
    connect(m_worker, &DeviceWorker::imageReceived, this, &DeviceController::imageReceived,
            Qt::QueuedConnection);
    connect(m_worker, &DeviceWorker::serieCounterChanged, this, &DeviceController::serieCntChanged);
    connect(m_worker, &DeviceWorker::endSerie, this, &DeviceController::endSerie);
    connect(m_worker, &DeviceWorker::ticker, this, &DeviceController::ticker);
    connect(m_worker, &DeviceWorker::paramsReceived, this, &DeviceController::paramsReceived);
    connect(m_worker, &DeviceWorker::paramsSent, this, &DeviceController::paramsSent);
    connect(m_worker, &DeviceWorker::parametersChanged, this, &DeviceController::parametersChanged);
    connect(m_worker, &DeviceWorker::needToFixDriver, this, &DeviceController::needToFixDriver);
    connect(m_worker, &DeviceWorker::needToUnFixDriver, this, &DeviceController::needToUnFixDriver);

    // Needs m_worker, as the values are passed on to it. When both stored strings equal the
    // initial members the call returns early and the worker is told nothing.
    setPrefferedHardwareAndName(config->stringValue(keyHardware),
                                config->stringValue(keyHardwareName));

    m_fanCountdown.setInterval(1000);
    connect(&m_fanCountdown, &QTimer::timeout, this, &DeviceController::fanTimout);

    m_deviceThread->start(QThread::InheritPriority);
    setCurrentFinger(FingerType::FINGER_1R);
}

// Stops the worker's loop first, then the thread's event loop, and only then waits. The settings
// are saved last from members of this object, so they are written even when the thread did not
// end.
DeviceController::~DeviceController()
{
    m_worker->stop();
    m_deviceThread->quit();
    // After a successful wait the worker is already gone through its deleteLater on finished, so
    // only the thread object is left to delete.
    if (m_deviceThread->wait(threadWaitMsecs)) {
        delete m_deviceThread;
    } else {
        // A running QThread must not be destroyed: the thread and its worker
        // are left to the end of the process.
        DebugLogger::instance()->write(
                QStringLiteral("Device thread did not end within %1 ms; left running")
                        .arg(threadWaitMsecs));
        // The worker may outlive this object here, so its signals are cut off from it.
        disconnect(m_worker, nullptr, this, nullptr);
    }
    m_deviceThread = nullptr;
    m_worker = nullptr;

    AppConfig *config = AppConfig::instance();
    config->setValue(keyHardware, m_prefferedHardware);
    config->setValue(keyHardwareName, m_prefferedHardwareName);
    m_ellipsePosSettings->saveToConfig(ellipseSection);
    config->setValue(keyAutoClean, m_autoClean);
    config->setValue(keyFixedNoiseLevel, m_fixedNoiseLevel);
    config->setValue(keyNoiseLevel, m_noiseLevel);
}

// ---- properties --------------------------------------------------------------

QString DeviceController::deviceName() const
{
    return QString::fromStdString(m_deviceType.name());
}

// Builds one line such as device{type=T|chipid=%cid%C|name=value}. The parameters are added only
// while connected, and in key order because a QVariantMap is sorted, so equal values give equal
// text.
QString DeviceController::deviceStringState() const
{
    QString text = QStringLiteral("device{type=") + deviceName() + QStringLiteral("|chipid=%cid%")
                   + m_chipId;
    if (m_connected) {
        const QVariantMap values = m_parameters->getValues();
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            text += QLatin1Char('|') + it.key() + QLatin1Char('=') + it.value().toString();
    }
    text += QLatin1Char('}');
    return text;
}

void DeviceController::setPrefferedHardware(const QString &hardware)
{
    setPrefferedHardwareAndName(hardware, m_prefferedHardwareName);
}

void DeviceController::setPrefferedHardwareName(const QString &name)
{
    setPrefferedHardwareAndName(m_prefferedHardware, name);
}

// Both single setters come through here, so the worker gets hardware and name as a pair. It is
// told before the signals go out, and prefferedHardwareChanged is emitted even if only the name
// differs.
void DeviceController::setPrefferedHardwareAndName(const QString &hardware, const QString &name)
{
    if (hardware == m_prefferedHardware && name == m_prefferedHardwareName)
        return;
    const bool nameChanged = name != m_prefferedHardwareName;
    m_prefferedHardware = hardware;
    m_prefferedHardwareName = name;
    m_worker->setPreferredHardware(hardware, name);
    emit prefferedHardwareChanged();
    if (nameChanged)
        emit prefferedHardwareNameChanged();
}

// Like the other setters here, it emits only on a real change, so listeners are not woken by
// repeated refreshes. The size set here decides how the next frame's bytes are read.
void DeviceController::setImageSize(const QSize &size)
{
    if (m_imageSize == size)
        return;
    m_imageSize = size;
    emit imageSizeChanged();
}

void DeviceController::setFingerParameters(FingerParam *fingerParameters)
{
    if (m_fingerParameters == fingerParameters)
        return;
    m_fingerParameters = fingerParameters;
    emit fingerParametersChanged();
}

// The finger is passed to the analysis when a frame is processed, not when it is requested, so a
// change in between applies to the waiting frame.
void DeviceController::setCurrentFinger(FingerType::Type finger)
{
    if (m_currentFinger == finger)
        return;
    m_currentFinger = finger;
    emit currentFingerChanged();
}

void DeviceController::setAutoClean(bool on)
{
    if (m_autoClean == on)
        return;
    m_autoClean = on;
    emit autoCleanChanged();
}

// Has the same effect on the analysis as autoClean, either one being enough, but it is not saved
// to the settings.
void DeviceController::setManualClean(bool on)
{
    if (m_manualClean == on)
        return;
    m_manualClean = on;
    emit manualCleanChanged();
}

void DeviceController::setFixedNoiseLevel(bool on)
{
    if (m_fixedNoiseLevel == on)
        return;
    m_fixedNoiseLevel = on;
    emit fixedNoiseLevelChanged();
}

// Stored as given, but used only while fixedNoiseLevel is on, and then only its low eight bits
// reach the analysis.
void DeviceController::setNoiseLevel(int level)
{
    if (m_noiseLevel == level)
        return;
    m_noiseLevel = level;
    emit noiseLevelChanged();
}

void DeviceController::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    emit busyChanged();
}

void DeviceController::setIsSerie(bool isSerie)
{
    if (m_isSerie == isSerie)
        return;
    m_isSerie = isSerie;
    emit isSerieChanged();
}

void DeviceController::setFanTimer(int value)
{
    if (m_fanTimer == value)
        return;
    m_fanTimer = value;
    emit fanTimerChanged();
}

void DeviceController::setFanOn(bool on)
{
    if (m_fanOn == on)
        return;
    m_fanOn = on;
    emit fanOnChanged();
}

// fanTimer counts ticks and not time, so a shorter interval shortens the whole fan run: 60 ticks
// at 100 ms last 6 seconds.
void DeviceController::setFanCountdownInterval(int msecs)
{
    m_fanCountdown.setInterval(msecs);
}

// ---- answers about the open device --------------------------------------------

bool DeviceController::calibrationRequired() const
{
    // The pointer is fetched and used under one lock and not kept afterwards, because the worker
    // that holds the device runs on another thread.
    QMutexLocker locker(&m_worker->deviceMutex);
    LumexDevice *device = m_worker->currentDevice();
    return device ? device->calibrationRequired() : false;
}

QVariantMap DeviceController::processImageSettings() const
{
    QMutexLocker locker(&m_worker->deviceMutex);
    LumexDevice *device = m_worker->currentDevice();
    return device ? device->saveProcessImageSettings() : QVariantMap();
}

void DeviceController::loadProcessImageSettings(const QVariantMap &map)
{
    QMutexLocker locker(&m_worker->deviceMutex);
    if (LumexDevice *device = m_worker->currentDevice())
        device->loadProcessImageSettings(map);
}

// Both outputs are always written; without an open device they become 0.
void DeviceController::processImageLevels(int &brightness, int &contrast) const
{
    QMutexLocker locker(&m_worker->deviceMutex);
    LumexDevice *device = m_worker->currentDevice();
    brightness = device ? device->processImageBrightness() : 0;
    contrast = device ? device->processImageContrast() : 0;
}

void DeviceController::setProcessImageLevels(int brightness, int contrast)
{
    m_worker->setProcessImageLevels(brightness, contrast);
}

// Runs on the caller's thread and does not pass through the request queue.
qint64 DeviceController::writeBytes(const QByteArray &data)
{
    return m_worker->writeBytes(data);
}

QByteArray DeviceController::readBytes(int maxSize)
{
    return m_worker->readBytes(maxSize);
}

qint64 DeviceController::bytesAvailable()
{
    return m_worker->bytesAvailable();
}

void DeviceController::connectWebHardware()
{
    m_worker->connectRelay();
}

QList<LumexHardware *> DeviceController::hardwareList() const
{
    return m_worker->hardwareList();
}

bool DeviceController::parameterExists(const QString &name) const
{
    return m_parameters->parameterExists(name);
}

QVariant DeviceController::parameter(const QString &name) const
{
    return m_parameters->parameter(name);
}

// Changes the local model; writeParameters() is the call that hands the model's values to the
// worker.
void DeviceController::setParameter(const QString &name, const QVariant &value)
{
    m_parameters->setParameter(name, value);
}

// ---- mirrors of the worker ---------------------------------------------------

void DeviceController::connectionChanged()
{
    // A change of connection ends whatever the controller was busy with, in both directions.
    setBusy(false);
    QMutexLocker locker(&m_worker->deviceMutex);
    LumexDevice *device = m_worker->currentDevice();
    if (device) {
        if (m_deviceType.type() != device->type()) {
            m_deviceType.setType(device->type());
            emit deviceChanged();
        }
        if (m_chipId != device->chipId()) {
            m_chipId = device->chipId();
            emit chipIdChanged();
        }
        if (m_serialNumber != device->serialNumber()) {
            m_serialNumber = device->serialNumber();
            emit serialNumberChanged();
        }
        setImageSize(device->imageSize());
        const bool fan = device->fanSupported();
        if (m_fanSupported != fan) {
            m_fanSupported = fan;
            emit fanSupportedChanged();
        }
        // Only the mirrored fan state is reset here; no command goes to the device.
        setFanOn(false);
        setFanTimer(device->fanTimeout());
        // Set after type, chip, serial number and size, so a listener to connectedChanged already
        // finds the new device's data.
        if (!m_connected) {
            m_connected = true;
            emit connectedChanged();
        }
        return;
    }
    // On closing the order is reversed: connected turns false first, before the device's data is
    // cleared.
    if (m_connected) {
        m_connected = false;
        emit connectedChanged();
    }
    if (m_deviceType.type() != DeviceType::UNKNOWN) {
        m_deviceType.setType(DeviceType::UNKNOWN);
        emit deviceChanged();
    }
    if (!m_chipId.isEmpty()) {
        m_chipId.clear();
        emit chipIdChanged();
    }
    if (!m_serialNumber.isEmpty()) {
        m_serialNumber.clear();
        emit serialNumberChanged();
    }
    // A negative size counts as 0 x 0 in analyseFrame(), so device frames that still arrive after
    // closing are not analysed.
    setImageSize(QSize(-1, -1));
    if (m_fanSupported) {
        m_fanSupported = false;
        emit fanSupportedChanged();
    }
    setFanOn(false);
    setFanTimer(0);
}

// Replaces the whole model from the open device, which drops local values that were set but not
// written.
void DeviceController::parametersChanged()
{
    QMutexLocker locker(&m_worker->deviceMutex);
    LumexDevice *device = m_worker->currentDevice();
    if (device)
        m_parameters->setParameters(device->parameters());
    else
        m_parameters->clear();
}

void DeviceController::serieCntChanged(int counter)
{
    if (m_serieCounter == counter)
        return;
    m_serieCounter = counter;
    emit serieCounterChanged();
}

// The mode is read when the slot runs, so a queued signal yields the latest mode. END_SERIE, for
// example, gives busy true and isSerie false; both are false only at IDLE or after a connection
// change.
void DeviceController::workModeChanged()
{
    const DeviceWorker::WorkMode mode = m_worker->workMode();
    setBusy(mode != DeviceWorker::IDLE);
    setIsSerie(mode == DeviceWorker::SERIE);
}

// ---- requests ------------------------------------------------------------------

void DeviceController::closeDevice()
{
    // The request captures the worker and not this object, so it does not depend on m_worker,
    // which the destructor clears.
    DeviceWorker *worker = m_worker;
    worker->enqueueRequest([worker] { worker->closeDevice(); });
}

// The finger number is stored before the mode is set, since the worker on its own thread may react
// to the mode at once. The shorter overloads pass -1 for no particular finger and 0 as the scan
// id.
void DeviceController::getImage(int currentScanId, int finger)
{
    m_currentScanId = currentScanId;
    m_worker->setScanFingerNumber(finger);
    m_worker->setWorkMode(DeviceWorker::GET_IMAGE);
}

void DeviceController::getImage(int currentScanId)
{
    getImage(currentScanId, -1);
}

void DeviceController::getImage()
{
    getImage(0, -1);
}

// All limits are handed over before the mode switches to SERIE, so the first capture already obeys
// them. A startDelayMsecs of 0 or less leaves the worker's start delay untouched.
void DeviceController::startSerie(int delay, int maxCaptures, int currentScanId,
                                  int startDelayMsecs, int maxbadimages)
{
    m_currentScanId = currentScanId;
    if (m_serieMaxCounter != maxCaptures) {
        m_serieMaxCounter = maxCaptures;
        emit serieMaxCounterChanged();
    }
    if (m_fanSupported)
        turnFan(true);
    m_worker->setSeriesDelayTime(delay);
    m_worker->setSerieMaxCounter(maxCaptures);
    m_worker->setMaxBadImages(maxbadimages);
    if (startDelayMsecs > 0)
        m_worker->setStartDelay(startDelayMsecs);
    m_worker->setWorkMode(DeviceWorker::SERIE);
}

// This and the shorter overloads fill in the missing arguments: scan id 0, no start delay and a
// limit of 5 bad images.
void DeviceController::startSerie(int delay, int maxCaptures, int currentScanId,
                                  int startDelayMsecs)
{
    startSerie(delay, maxCaptures, currentScanId, startDelayMsecs, 5);
}

void DeviceController::startSerie(int delay, int maxCaptures, int currentScanId)
{
    startSerie(delay, maxCaptures, currentScanId, 0, 5);
}

void DeviceController::startSerie(int delay, int maxCaptures)
{
    startSerie(delay, maxCaptures, 0, 0, 5);
}

// Asks for END_SERIE and not IDLE, leaving the worker to wind up the series; the fan is switched
// off without waiting for that.
void DeviceController::stopSerie()
{
    if (m_fanSupported)
        turnFan(false);
    m_worker->setWorkMode(DeviceWorker::END_SERIE);
}

void DeviceController::readParams()
{
    m_worker->readParams();
}

void DeviceController::writeParameters()
{
    m_worker->writeParams(m_parameters->getValues());
}

// Updates the countdown and the fanOn flag in every case, but sends a command only if a device is
// open. Switching on again restarts the countdown from the device's timeout, which is how frames
// keep the fan running.
void DeviceController::turnFan(bool on)
{
    bool open;
    int runTime = 0;
    {
        // The lock covers only the reading; it is released before the setters emit signals and
        // before the request is queued.
        QMutexLocker locker(&m_worker->deviceMutex);
        LumexDevice *device = m_worker->currentDevice();
        open = device != nullptr;
        if (device && on)
            runTime = device->fanTimeout();
    }
    if (on) {
        if (open)
            setFanTimer(runTime);
        m_fanCountdown.start();
    } else {
        m_fanCountdown.stop();
    }
    if (open) {
        DeviceWorker *worker = m_worker;
        worker->enqueueRequest([worker, on] {
            // The device is looked up again when the request runs, because it may have been closed
            // since the request was queued.
            if (LumexDevice *device = worker->currentDevice())
                device->turnFan(on);
        });
    }
    setFanOn(on);
}

// With a timeout of 3 the ticks leave 2, 1 and 0, and the third switches the fan off. Values below
// 0 end the countdown as well.
void DeviceController::fanTimout()
{
    m_fanTimer -= 1;
    emit fanTimerChanged();
    if (m_fanTimer <= 0)
        turnFan(false);
}

// ---- frames --------------------------------------------------------------------

void DeviceController::imageReceived(QByteArrayList images, QDateTime dt, bool customEllipse,
                                     Ellipse *ellipse)
{
    // A custom ellipse flag without an ellipse counts as no custom ellipse.
    const bool custom = customEllipse && ellipse;
    // The device's stored calibration multiplier, read from the settings
    // once for the frames of this call.
    const double multiplier = Calibrator::calibrationMultiplier(m_chipId);
    for (const QByteArray &frame : qAsConst(images)) {
        // A frame that was not analysed still goes through finishFrame() with an emptied record,
        // so every received frame leads to an imageReady.
        if (analyseFrame(frame, dt, custom, ellipse, multiplier))
            logFramePictures();
        finishFrame(*m_record);
        // The ellipse passes into this method's ownership when the flag is set. deleteLater may be
        // repeated for several frames, and the object stays usable for the rest of the loop
        // because it is deleted only from the event loop.
        if (custom)
            ellipse->deleteLater();
    }
}

// Fills m_record, m_image and m_imageFiltered from one frame. Returns false, with both pictures
// null and the record reset, when the size is empty or beyond the limit.
bool DeviceController::analyseFrame(const QByteArray &frame, const QDateTime &dt, bool custom,
                                    const Ellipse *ellipse, double multiplier)
{
    GlowResult &record = *m_record;
    // Taken before the device's size is adopted below, so a posted picture is analysed at its own
    // size even while a device with another size is open. The qMax turns the (-1, -1) of a closed
    // device into 0.
    const int width = qMax(0, m_imageSize.width());
    const int height = qMax(0, m_imageSize.height());
    {
        QMutexLocker locker(&m_worker->deviceMutex);
        if (LumexDevice *device = m_worker->currentDevice()) {
            if (device->imageSize() != m_imageSize)
                setImageSize(device->imageSize());
        }
    }
    m_imageDateTime = dt;

    // The analysis reads and writes width x height bytes; a size beyond any
    // sensor is not analysed.
    if (width > maxFrameSide || height > maxFrameSide) {
        DebugLogger::instance()->write(
                QStringLiteral("Frame size %1x%2 beyond the frame limit; frame not analysed")
                        .arg(width)
                        .arg(height));
        // The sectors are rebuilt after the reset, so readers of the record find a sector table
        // for the current finger even without measurements.
        record.reset(static_cast<int>(m_currentFinger));
        buildOrganSectors(record.sectors, record.finger);
        m_image = QImage();
        m_imageFiltered = QImage();
        return false;
    }
    // Cannot overflow: the check above limits it to 4096 x 4096 = 16777216.
    const int expected = width * height;
    if (frame.size() != expected)
        DebugLogger::instance()->write(
                QStringLiteral("Frame of %1 bytes for an image of %2x%3; %4")
                        .arg(frame.size())
                        .arg(width)
                        .arg(height)
                        .arg(frame.size() < expected ? QStringLiteral("padded with zeros")
                                                     : QStringLiteral("extra bytes dropped")));
    // The analysis works on a copy of its own, sized to the image.
    m_workFrame.resize(expected);
    // For 100 x 100 with 9000 bytes received, 9000 are copied and the last 1000 zeroed. The
    // zeroing is needed because resize() leaves the previous frame's bytes in the buffer.
    const int kept = qMin(frame.size(), expected);
    if (kept > 0)
        std::memcpy(m_workFrame.data(), frame.constData(), size_t(kept));
    if (kept < expected)
        std::memset(m_workFrame.data() + kept, 0, size_t(expected - kept));

    if (expected == 0) {
        record.reset(static_cast<int>(m_currentFinger));
        buildOrganSectors(record.sectors, record.finger);
        m_image = QImage();
        m_imageFiltered = QImage();
        return false;
    }

    // Not redundant: dropping the old picture first gives its pool entry back, so greyPicture()
    // can refill it instead of allocating. The raw picture must also be made before measure(),
    // which changes m_workFrame.
    m_image = QImage();
    m_image = greyPicture(m_workFrame, width, height);

    if (m_isCustomEllipse != custom) {
        m_isCustomEllipse = custom;
        emit isCustomEllipseChanged();
    }

    GlowFrameSettings settings;
    // Without a fixed level 255 is passed. With one, only the low byte counts, so a level of 300
    // becomes 44.
    settings.threshold = m_fixedNoiseLevel ? static_cast<unsigned char>(m_noiseLevel & 0xFF) : 255;
    settings.minBlobArea = 30;
    // Limited while still unsigned, so a huge radius cannot turn negative in the cast; 50000
    // becomes 46340.
    settings.eraseRadius = int(qMin(m_ellipsePosSettings->eraseRadius(), maxEraseRadius));
    settings.clean = m_autoClean || m_manualClean;
    settings.multiplier = multiplier;
    const Ellipse *placed = m_ellipsePosSettings->ellipse();
    const Ellipse *given = nullptr;
    // An ellipse that came with the frame wins over the one from the settings, which is used only
    // when its automatic mode is off. If neither applies, ellipseGiven is not set here.
    if (custom) {
        // The values are copied into the controller's own object because the received ellipse is
        // deleted after the frame.
        m_customEllipse->setCx(ellipse->cx());
        m_customEllipse->setCy(ellipse->cy());
        m_customEllipse->setAxisA(ellipse->axisA());
        m_customEllipse->setAxisB(ellipse->axisB());
        m_customEllipse->setTheta(ellipse->theta());
        given = ellipse;
    } else if (!m_ellipsePosSettings->isAuto() && placed) {
        given = placed;
    }
    if (given) {
        settings.ellipseGiven = true;
        settings.ellipse.cx = given->cx();
        settings.ellipse.cy = given->cy();
        settings.ellipse.axisA = given->axisA();
        settings.ellipse.axisB = given->axisB();
        settings.ellipse.theta = given->theta();
    }
    // Works in place on m_workFrame, so the picture made from the buffer afterwards shows the
    // result and not the raw frame.
    m_analysis->measure(reinterpret_cast<unsigned char *>(m_workFrame.data()), width, height,
                        static_cast<int>(m_currentFinger), record, settings);

    m_imageFiltered = QImage();
    m_imageFiltered = greyPicture(m_workFrame, width, height);
    return true;
}

// In a series with a delay of 999 ms or less nothing is logged; from 1000 ms on, and outside a
// series, both pictures are. The logger shares the picture data, so a pool entry stays taken until
// it lets go.
void DeviceController::logFramePictures()
{
    // Fast series are not logged picture by picture. The pictures are
    // encoded and written off the GUI thread.
    const bool fastSerie
            = m_worker->workMode() == DeviceWorker::SERIE && m_worker->seriesDelayTime() <= 999;
    if (!fastSerie) {
        DebugLogger::instance()->writeImageInBackground(m_image, QString());
        DebugLogger::instance()->writeImageInBackground(m_imageFiltered, QString());
    }
}

// Returns a grey picture that shares its pixels with a pool entry. A free entry of the right size
// is preferred, then the first empty or free one of another size, and last an entry still in use.
QImage DeviceController::greyPicture(const QByteArray &frame, int width, int height)
{
    // The pictures that the log writer, the finger parameters or a caller
    // still hold stay as they are; one that only the pool holds is filled
    // again. The current picture of the property being set is released first.
    QImage *picture = nullptr;
    QImage *spare = nullptr;
    for (QImage &candidate : m_pictures) {
        // A null QImage also reports itself as not detached, so an unused entry has to be
        // recognised inside this branch.
        if (!candidate.isDetached()) {
            if (!spare && candidate.isNull())
                spare = &candidate;
            continue;
        }
        if (candidate.width() == width && candidate.height() == height) {
            picture = &candidate;
            break;
        }
        if (!spare)
            spare = &candidate;
    }
    if (!picture) {
        // All held elsewhere: the next in turn is replaced by a new picture
        // (its holders keep theirs).
        if (!spare) {
            // Taking the entries in rotation spreads the replacement over the pool when every
            // picture is still held.
            spare = &m_pictures[m_nextPicture];
            m_nextPicture = (m_nextPicture + 1) % PictureCount;
        }
        *spare = QImage(width, height, QImage::Format_Indexed8);
        setGrayColorTable(*spare);
        picture = spare;
    }
    // Copied row by row because QImage pads each row to a multiple of 4 bytes: a width of 370
    // takes 372 bytes per row, and one block copy would shift every row after the first.
    for (int y = 0; y < height; ++y)
        std::memcpy(picture->scanLine(y), frame.constData() + qsizetype(y) * width, size_t(width));
    return *picture;
}

// Publishes the record: the parameters are filled before imageReady, so a listener to that signal
// finds pictures and parameters of the same frame.
void DeviceController::finishFrame(const GlowResult &record)
{
    // The controller's own object is refilled frame after frame; one set from
    // outside belongs to whoever set it and is left as it is.
    if (!m_fingerParameters || m_fingerParameters->parent() != this)
        m_fingerParameters = new FingerParam(this);
    m_fingerParameters->setFromGlowResult(record, m_imageFiltered);
    // Emitted although the pointer is usually the same, because the object's contents were
    // replaced.
    emit fingerParametersChanged();

    emit imageReady(m_currentScanId);

    // Every frame that arrives while the fan is on renews its full run time and repeats the
    // command, so the fan stops only after frames have ceased for that long.
    if (m_fanOn) {
        bool open = false;
        int runTime = 0;
        {
            QMutexLocker locker(&m_worker->deviceMutex);
            if (LumexDevice *device = m_worker->currentDevice()) {
                open = true;
                runTime = device->fanTimeout();
            }
        }
        if (open) {
            setFanTimer(runTime);
            DeviceWorker *worker = m_worker;
            worker->enqueueRequest([worker] {
                if (LumexDevice *device = worker->currentDevice())
                    device->turnFan(true);
            });
        }
    }
}

// Feeds a picture into the same path as device frames, but returns before it is analysed. With
// customEllipse set the ellipse must stay alive until then and is deleted afterwards; with the
// flag off it stays with the caller.
void DeviceController::postImages(const QByteArray &image, int width, int height,
                                  const QDateTime &dt, bool customEllipse, Ellipse *ellipse,
                                  int currentScanId)
{
    m_currentScanId = currentScanId;
    const QSize size(width, height);
    setImageSize(size);
    // The frame is analysed on a later turn of the event loop; a connection
    // refresh or a device frame in between changes imageSize, so the size
    // travels with the frame and is set again just before the analysis.
    const QByteArrayList images{image};
    // The byte array is captured by value, so the caller may drop its own copy; the ellipse is
    // captured only as a pointer.
    QMetaObject::invokeMethod(
            this,
            [this, images, size, dt, customEllipse, ellipse] {
                setImageSize(size);
                imageReceived(images, dt, customEllipse, ellipse);
            },
            Qt::QueuedConnection);
}

void DeviceController::processImage(const QImage &image, const QDateTime &dt, bool customEllipse,
                                    Ellipse *ellipse, int currentScanId)
{
    // Its grey levels, whatever form the picture came in (a palette's
    // indices are not greys).
    const QImage grey = pictureAsGreys(image);
    // The size is taken from the converted picture, so that it matches the bytes sent with it.
    postImages(imageBytes(grey), grey.width(), grey.height(), dt, customEllipse, ellipse,
               currentScanId);
}

// Posts a frame of noise that needs no device and no ellipse.
void DeviceController::postTestImage(int currentScanId)
{
    TestNoise &noise = testNoise();
    QByteArray frame(testImageWidth * testImageHeight, '\0');
    for (char &byte : frame) {
        byte = char(noise.table[noise.position]);
        // The position is kept between images: one image reads 370 x 285 = 105450 values, so
        // starting from 0 the next begins at 450 and does not repeat the same picture.
        noise.position = (noise.position + 1) % noiseTableSize;
    }
    postImages(frame, testImageWidth, testImageHeight, QDateTime::currentDateTime(), false, nullptr,
               currentScanId);
}
