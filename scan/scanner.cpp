/*
 * Runs a scan from its first picture to a calculated or saved experiment, and mirrors the device's
 * state in properties with change signals. startExperiment sets the mode and resets the flags;
 * scan, startSerie and import then open the experiment on first use through
 * ensureExperimentStarted. Frames arrive in imageReady, which uploads a finger picture or records
 * an environment sample and then schedules importImage, so a queue of files drains one picture per
 * frame. Finger pictures gather in m_imageSet, with m_uploaded telling which ones the server has,
 * and environment samples in m_envData. calculate closes the scan on the server or in an offline
 * file, and clears m_expStarted only when one of these has worked.
 */
#include "scan/scanner.h"

#include "app/appconfig.h"
#include "app/debuglogger.h"
#include "app/filehelpers.h"
#include "calibration/calibrator.h"
#include "calibration/capturetimes.h"
#include "calibration/ellipsepossettings.h"
#include "cloud/rpcworker.h"
#include "cloud/userdata.h"
#include "device/devicecontroller.h"
#include "device/deviceparametersmodel.h"
#include "device/devicetype.h"
#include "document/contour.h"
#include "document/datafile.h"
#include "document/ellipse.h"
#include "document/fingerparam.h"
#include "document/scanimageset.h"
#include "glow/fingerpositioncheck.h"
#include "scan/unfinishedscan.h"
#include "scan/videoencoder.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTimer>

#include <cmath>

namespace {

const char *const scannerCaptimesSection = "captimes";
const double scannerUprightTheta = 4.71238898038469; // 3 pi / 2

struct ScannerIntervalRow
{
    int seconds;
    const char *name;
};

// QT_TRANSLATE_NOOP only marks the names for the translation tools and leaves them unchanged; the
// constructor translates them through scannerTr. The order here is the order of the list positions
// that findFPSIndex and fpsInterval use, and the 5 second row is the fallback when an interval has
// no exact match.
const ScannerIntervalRow scannerIntervalRows[] = {
        {1, QT_TRANSLATE_NOOP("Scanner", "Every 1 second")},
        {2, QT_TRANSLATE_NOOP("Scanner", "Every 2 seconds")},
        {3, QT_TRANSLATE_NOOP("Scanner", "Every 3 seconds")},
        {4, QT_TRANSLATE_NOOP("Scanner", "Every 4 seconds")},
        {5, QT_TRANSLATE_NOOP("Scanner", "Every 5 seconds")},
        {10, QT_TRANSLATE_NOOP("Scanner", "Every 10 seconds")},
        {20, QT_TRANSLATE_NOOP("Scanner", "Every 20 seconds")},
        {30, QT_TRANSLATE_NOOP("Scanner", "Every 30 seconds")},
        {60, QT_TRANSLATE_NOOP("Scanner", "Every 60 seconds")},
};

// The context has to be the same "Scanner" that the QT_TRANSLATE_NOOP marks use, otherwise the
// lookup finds nothing and the source text comes back.
QString scannerTr(const char *text)
{
    return QCoreApplication::translate("Scanner", text);
}

// "cx|cy|axisA|axisB|theta", each printed as C's "%lf" does.
QString scannerEllipseText(const Ellipse *e)
{
    // "%lf" gives six decimals, so the values 100.5, 80, 40, 30 and 0 become
    // "100.500000|80.000000|40.000000|30.000000|0.000000".
    QStringList parts;
    for (double v : {e->cx(), e->cy(), e->axisA(), e->axisB(), e->theta()})
        parts << QString::asprintf("%lf", v);
    return parts.join(QLatin1Char('|'));
}

// The picture as PNG, as QImage::save writes it with the default quality;
// empty when it cannot be encoded.
QByteArray scannerPngBytes(const QImage &image)
{
    QByteArray bytes;
    if (image.isNull())
        return bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A failed save can leave part of a stream in the array; clearing it keeps the result either a
    // whole PNG or empty.
    if (!image.save(&buffer, "PNG", -1))
        bytes.clear();
    return bytes;
}

// These modes store and upload pictures. ENVIRONMENT_SCAN is left out because it records numbers
// per frame instead.
bool scannerIsFingerMode(ExperimentTypes::Type mode)
{
    return mode == ExperimentTypes::FULL_SCAN || mode == ExperimentTypes::STRESSTEST_SCAN
           || mode == ExperimentTypes::ONEFINGER_SCAN;
}

} // namespace

// The member is stored before the signal goes out, so a slot that reads the property sees the new
// value. An equal value emits nothing, which also ends loops between properties that update each
// other.
template <typename T>
void Scanner::assign(T &member, const T &value, void (Scanner::*signal)())
{
    if (member == value)
        return;
    member = value;
    emit(this->*signal)();
}

Scanner::Scanner(QObject *parent)
    : QObject(parent)
{
    for (int i = 0; i < FingerType::Count; ++i)
        m_fingerStates[i] = NO_STATE;
    m_captureTimes = new CaptureTimes(this);
    m_captureTimes->loadFromConfig(QString::fromLatin1(scannerCaptimesSection));
    m_startTime = QDateTime::currentDateTime();

    m_rpc = new RPCWorker(this);
    m_imageSet = new ScanImageSet;

    m_device = DeviceController::instance();
    DeviceController *d = m_device;
    // A change of connection is more than a copied value: deviceConnected also resets the scan
    // flags and rebuilds the list of intervals.
    connect(d, &DeviceController::connectedChanged, this, &Scanner::deviceConnected);
    // The device is asked for its value when its signal arrives, and assign passes the change on
    // only if the copy kept here really differs.
    connect(d, &DeviceController::busyChanged, this,
            [this] { assign(m_busy, m_device->busy(), &Scanner::busyChanged); });
    connect(d, &DeviceController::isSerieChanged, this,
            [this] { assign(m_isSerie, m_device->isSerie(), &Scanner::isSerieChanged); });
    connect(d, &DeviceController::serieCounterChanged, this, [this] {
        assign(m_serieCounter, m_device->serieCounter(), &Scanner::serieCounterChanged);
    });
    connect(d, &DeviceController::serieMaxCounterChanged, this, [this] {
        assign(m_serieMaxCounter, m_device->serieMaxCounter(), &Scanner::serieMaxCounterChanged);
    });
    connect(d, &DeviceController::autoCleanChanged, this, &Scanner::autoCleanChanged);
    connect(d, &DeviceController::imageReady, this, &Scanner::imageReady);
    connect(d, &DeviceController::endSerie, this, &Scanner::endSerie);
    connect(d, &DeviceController::ticker, this, &Scanner::ticker);
    DeviceParametersModel *model = d->parameters();
    connect(model, &QAbstractItemModel::modelReset, this, &Scanner::parametersReload);
    connect(model, &QAbstractItemModel::dataChanged, this, &Scanner::parametersDataChanged);
    // Carries the chosen finger to the device. It is connected before setCurrentFinger is called
    // below, so a change made there reaches the device too, and the comparison avoids setting a
    // finger the device already has.
    connect(this, &Scanner::currentFingerChanged, this, [this] {
        if (m_device->currentFinger() != m_currentFinger)
            m_device->setCurrentFinger(m_currentFinger);
    });

    // The device signals only report changes, so the state it is in already has to be read once by
    // hand.
    assign(m_connected, d->connected(), &Scanner::connectedChanged);
    assign(m_busy, d->busy(), &Scanner::busyChanged);
    assign(m_isSerie, d->isSerie(), &Scanner::isSerieChanged);
    assign(m_serieCounter, d->serieCounter(), &Scanner::serieCounterChanged);
    assign(m_serieMaxCounter, d->serieMaxCounter(), &Scanner::serieMaxCounterChanged);
    setCurrentFinger(FingerType::FINGER_1R);

    parametersReload();

    m_recordVideo = AppConfig::instance()->value(QStringLiteral("video/record"), false).toBool();
    m_isVideoRecording = false;
    m_video = new VideoEncoder(this);

    // Each row stands for one frame every so many seconds, with the interval in milliseconds
    // beside it: 5 seconds gives frames 1, seconds 5, interval 5000.
    for (const ScannerIntervalRow &row : scannerIntervalRows) {
        CaptureInterval entry;
        entry.frames = 1;
        entry.seconds = row.seconds;
        entry.interval = row.seconds * 1000;
        entry.name = scannerTr(row.name);
        m_fullIntervals << entry;
    }
    // The whole list is offered until deviceConnected filters it by the type of the device.
    m_intervals = m_fullIntervals;
}

// The capture times go back to the config section they were loaded from. The image set is created
// without a parent and has to be deleted here; the objects created with this as parent are deleted
// by QObject.
Scanner::~Scanner()
{
    m_captureTimes->saveToConfig(QString::fromLatin1(scannerCaptimesSection));
    delete m_imageSet;
}

// --- properties -------------------------------------------------------------

bool Scanner::autoClean() const
{
    return m_device->autoClean();
}

QImage Scanner::image() const
{
    return m_device->image();
}

QImage Scanner::imageFiltered() const
{
    return m_device->imageFiltered();
}

QDateTime Scanner::imageDateTime() const
{
    return m_device->imageDateTime();
}

uint Scanner::imageDateTimeT() const
{
    return uint(m_device->imageDateTime().toSecsSinceEpoch());
}

FingerParam *Scanner::fingerParameters() const
{
    return m_device->fingerParameters();
}

void Scanner::setOffline(bool offline)
{
    assign(m_offline, offline, &Scanner::offlineChanged);
}

void Scanner::setIncrementFingerIndex(bool on)
{
    assign(m_incrementFingerIndex, on, &Scanner::incrementFingerIndexChanged);
}

void Scanner::setRecordVideo(bool on)
{
    assign(m_recordVideo, on, &Scanner::recordVideoChanged);
}

// No signal is emitted here: autoCleanChanged is forwarded from the device, which holds the value.
void Scanner::setAutoClean(bool on)
{
    m_device->setAutoClean(on);
}

void Scanner::setCardId(int id)
{
    assign(m_cardId, id, &Scanner::cardIdChanged);
}

void Scanner::setUserName(const QString &name)
{
    assign(m_userName, name, &Scanner::userNameChanged);
}

void Scanner::setUserSex(int sex)
{
    assign(m_userSex, sex, &Scanner::userSexChanged);
}

void Scanner::setUserBirthday(const QDate &date)
{
    assign(m_userBirthday, date, &Scanner::userBirthdayChanged);
}

void Scanner::setComments(const QString &comments)
{
    assign(m_comments, comments, &Scanner::commentsChanged);
}

void Scanner::setCurrentFinger(FingerType::Type finger)
{
    assign(m_currentFinger, finger, &Scanner::currentFingerChanged);
}

// An index of -1 means that no place is chosen. Any other value directs the next one-finger
// picture to that slot, and uploadSlot sets it back to -1 once used.
void Scanner::setCurrentFingerIndex(int index)
{
    assign(m_currentFingerIndex, index, &Scanner::currentFingerIndexChanged);
}

int Scanner::deviceType() const
{
    return m_device->deviceType();
}

bool Scanner::isVM3() const
{
    return m_device->isVM3();
}

// In a full scan the slot is the finger's number, in a stress test it is 0 or 1. A slot outside
// the array gives NO_STATE, so callers need no range check of their own.
Scanner::FingerCheckState Scanner::fingerState(int slot) const
{
    return slot >= 0 && slot < FingerType::Count ? m_fingerStates[slot] : NO_STATE;
}

Scanner::FingerPositionData Scanner::positionData(int slot) const
{
    return slot >= 0 && slot < FingerType::Count ? m_positions[slot] : FingerPositionData();
}

// --- state ------------------------------------------------------------------

void Scanner::setCanScan(bool value)
{
    assign(m_canScan, value, &Scanner::canScanChanged);
    // Worked out on each call, even when m_canScan keeps its value, because the mode, the offline
    // flag or the connected chip may have changed since the last one.
    const bool due = m_device->connected() && scannerIsFingerMode(m_currentMode)
                     && Calibrator::isCalibrationDue(m_offline, m_device->chipId());
    assign(m_needToCalibrate, due, &Scanner::needToCalibrateChanged);
}

// Puts the flags back to a fresh state for the given mode. The mode is set first because
// setCanScan looks at it to decide about calibration. Images and records of the last scan are not
// dropped here but in ensureExperimentStarted, when the next scan really begins.
void Scanner::startExperiment(ExperimentTypes::Type type)
{
    assign(m_currentMode, type, &Scanner::currentModeChanged);
    assign(m_isError, false, &Scanner::isErrorChanged);
    assign(m_errorString, QString(), &Scanner::errorStringChanged);
    assign(m_isErrorFingers, false, &Scanner::isErrorFingersChanged);
    assign(m_errorFingersString, QString(), &Scanner::errorFingersStringChanged);
    assign(m_expStarted, false, &Scanner::expStartedChanged);

    setCanScan(true);
    assign(m_canStop, false, &Scanner::canStopChanged);
    assign(m_canReset, true, &Scanner::canResetChanged);
    assign(m_canAnalyze, false, &Scanner::canAnalyzeChanged);
    assign(m_scanning, false, &Scanner::scanningChanged);
    assign(m_isWaiting, false, &Scanner::isWaitingChanged);
    assign(m_waitSeconds, 0, &Scanner::waitSecondsChanged);
    assign(m_autoCleanEnabled, true, &Scanner::autoCleanEnabledChanged);
    assign(m_cleanImagesEnabled, false, &Scanner::cleanImagesEnabledChanged);

    // Replaces the setCanScan(true) above with the real state of the connection and filters the
    // intervals for the device.
    deviceConnected();

    if (type == ExperimentTypes::FULL_SCAN || type == ExperimentTypes::ONEFINGER_SCAN
        || type == ExperimentTypes::STRESSTEST_SCAN) {
        // Set directly and signalled without a comparison, so that listeners are told of the
        // starting finger even if it was already the current one.
        m_currentFinger = type == ExperimentTypes::STRESSTEST_SCAN ? FingerType::FINGER_4L
                                                                   : FingerType::FINGER_1R;
        emit currentFingerChanged();
    }
    setCurrentFingerIndex(-1);
    // Emitted last, so that listeners find all flags already reset.
    emit prepare();
}

void Scanner::reset()
{
    startExperiment(m_currentMode);
}

// Runs on connecting, on disconnecting and at each startExperiment. It ends a running wait and
// turns the scanning flag off, but leaves m_expStarted and the collected pictures alone.
void Scanner::deviceConnected()
{
    const bool connected = m_device->connected();
    assign(m_connected, connected, &Scanner::connectedChanged);
    setCanScan(connected);
    assign(m_canReset, true, &Scanner::canResetChanged);
    assign(m_scanning, false, &Scanner::scanningChanged);
    assign(m_isWaiting, false, &Scanner::isWaitingChanged);
    assign(m_waitSeconds, 0, &Scanner::waitSecondsChanged);
    assign(m_onPreview, false, &Scanner::onPreviewChanged);

    const bool firstGeneration = m_device->deviceType() == DeviceType::VELMORA;
    // Without a device there is no type to choose defaults by, so the capture times keep their
    // present values.
    if (connected)
        m_captureTimes->applyDefaults(firstGeneration ? 1 : 2);
    m_intervals.clear();
    // For VELMORA the intervals below 5000 ms are dropped, which leaves 5, 10, 20, 30 and 60
    // seconds. Position 0 then means 5 seconds instead of 1, so a list position must not be kept
    // across a change of device.
    for (const CaptureInterval &entry : qAsConst(m_fullIntervals)) {
        if (!firstGeneration || entry.interval >= 5000)
            m_intervals << entry;
    }
}

// Turns the seconds counted by the device into the remaining waiting time. Before an experiment
// has started there is nothing to wait for.
void Scanner::ticker(int counter)
{
    if (!m_expStarted)
        return;
    if (m_currentMode == ExperimentTypes::ENVIRONMENT_SCAN) {
        // With a skip time of 10000 ms, counter 4 leaves 6 seconds; from counter 10 on the result
        // is below 1 and the waiting flag goes off.
        const int w = m_captureTimes->numSkipTime() / 1000 - counter;
        assign(m_waitSeconds, w, &Scanner::waitSecondsChanged);
        assign(m_isWaiting, w >= 1, &Scanner::isWaitingChanged);
    } else if (scannerIsFingerMode(m_currentMode)) {
        // Here the wait is the pause after a single capture that imageReady began; in a series, or
        // with no pause running, the tick means nothing.
        if (m_isSerie || !m_isWaiting)
            return;
        // With an energy wait of 5000 ms, counter 4 still shows 1 second, while counter 5 gives 0,
        // ends the pause and allows the next scan if the device is still connected.
        const int w = m_captureTimes->energyWaitTime() / 1000 - counter;
        if (w < 1) {
            assign(m_isWaiting, false, &Scanner::isWaitingChanged);
            setCanScan(m_device->connected());
        } else {
            assign(m_waitSeconds, w, &Scanner::waitSecondsChanged);
        }
    }
}

void Scanner::parametersReload()
{
    DeviceParametersModel *model = m_device->parameters();
    const bool present = model->parameterExists(m_batteryName);
    assign(m_batteryPresent, present, &Scanner::batteryPresentChanged);
    // A device without a battery value reports level 0, so the low battery flag also asks for
    // presence. The limit is exclusive: 29 is low, 30 is not.
    const int level = present ? model->parameter(m_batteryName).toInt() : 0;
    assign(m_battery, level, &Scanner::batteryChanged);
    assign(m_lowBattery, present && level < 30, &Scanner::lowBatteryChanged);
}

void Scanner::parametersDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                    const QVector<int> &roles)
{
    if (!roles.contains(DeviceParametersModel::ValueRole))
        return;
    DeviceParametersModel *model = m_device->parameters();
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        const QModelIndex index = model->index(row, 0);
        // The battery is found by its name and not by a fixed row, and the first match ends the
        // search.
        if (model->data(index, DeviceParametersModel::NameRole).toString() != m_batteryName)
            continue;
        const int level = model->data(index, DeviceParametersModel::ValueRole).toInt();
        assign(m_battery, level, &Scanner::batteryChanged);
        assign(m_lowBattery, level < 30, &Scanner::lowBatteryChanged);
        return;
    }
}

int Scanner::captureDelayTime() const
{
    return m_captureTimes->captureDelayTime();
}

void Scanner::setCaptureDelayTime(int interval)
{
    if (m_device->deviceType() == DeviceType::VELMORA) {
        m_captureTimes->setCaptureDelayTime(interval);
    } else {
        // Other device types have a setting of their own. applyDefaults(2), which deviceConnected
        // also calls for them, follows once the new value is stored.
        m_captureTimes->setCaptureDelayTimeVM2(interval);
        m_captureTimes->applyDefaults(2);
    }
}

// Prefers an exact match, then the 5 second entry, then position 0. With the full list 7000 ms has
// no match and gives index 4; with the list filtered for VELMORA it gives 0. An empty list also
// gives 0, for which fpsInterval answers 1000.
int Scanner::findFPSIndex(int interval_ms) const
{
    int fallback = -1;
    for (int i = 0; i < m_intervals.size(); ++i) {
        if (m_intervals.at(i).interval == interval_ms)
            return i;
        if (m_intervals.at(i).interval == 5000)
            fallback = i;
    }
    return fallback < 0 ? 0 : fallback;
}

QStringList Scanner::fpsList() const
{
    QStringList names;
    for (const CaptureInterval &entry : m_intervals)
        names << entry.name;
    return names;
}

int Scanner::fpsInterval(int index) const
{
    if (index < 0 || index >= m_intervals.size())
        return 1000;
    return m_intervals.at(index).interval;
}

QImage Scanner::fingerImage(int index) const
{
    QImage image;
    // A picture that cannot be loaded is reported as a null image, whatever loadImage left in the
    // variable.
    if (!m_imageSet->loadImage(index, image))
        return QImage();
    return image;
}

// --- capture and upload -----------------------------------------------------

void Scanner::setError(const QString &text)
{
    // The text comes before the flag, so that a listener woken by isErrorChanged already reads the
    // new message.
    assign(m_errorString, text, &Scanner::errorStringChanged);
    assign(m_isError, true, &Scanner::isErrorChanged);
}

// Lowers the flag before it empties the text, the reverse of setError, so that no listener sees an
// error whose message has just gone.
void Scanner::clearError()
{
    // The service answered: what the last failure said holds no more.
    assign(m_isError, false, &Scanner::isErrorChanged);
    assign(m_errorString, QString(), &Scanner::errorStringChanged);
}

bool Scanner::serviceBusy() const
{
    return m_rpc->lastCallBusy();
}

// Opens the experiment when the first picture or series needs it, and returns at once while one is
// running, so callers may ask before each picture. On failure the message is set here and callers
// only have to restore their own flags.
bool Scanner::ensureExperimentStarted()
{
    if (m_expStarted)
        return true;
    // What the last scan left behind is dropped only now, so its pictures remain readable until a
    // new scan begins.
    m_envData.clear();
    m_envFirstTime = 0;
    m_envLastTime = 0;
    m_envCount = 0;
    m_endLabelAdded = false;
    m_imageSet->clear();
    m_uploaded.clear();
    m_startTime = QDateTime::currentDateTime();

    // These scans need no experiment id yet: an offline scan is saved to a file, and an
    // environment scan is uploaded as a whole by calculate.
    if (m_offline || m_currentMode == ExperimentTypes::ENVIRONMENT_SCAN) {
        assign(m_expStarted, true, &Scanner::expStartedChanged);
        return true;
    }

    int id = -1;
    const int result
            = m_rpc->startExperiment(m_cardId, id, m_currentMode, QString(), m_device->chipId());
    // Stored on failure as well, so the id of an earlier experiment does not stay behind for this
    // one.
    m_expId = id;
    // Both conditions are needed. A result of 0 with the id still at -1 means that the call worked
    // but no experiment exists, which is reported by case 0 below.
    if (result == 0 && id >= 0) {
        assign(m_expStarted, true, &Scanner::expStartedChanged);
        emit expIdChanged();
        return true;
    }
    QString text;
    switch (result) {
    case 0:
        text = scannerTr(QT_TRANSLATE_NOOP(
                "Scanner", "Can't create experiment on server, please contact administrator."));
        break;
    case -1:
        text = RPCWorker::failedCallText(
                m_rpc->lastCallBusy(),
                scannerTr(QT_TRANSLATE_NOOP("Scanner", "Please check internet connection.")));
        break;
    case 1:
        text = scannerTr(
                QT_TRANSLATE_NOOP("Scanner", "Invalid login or password. Please try again."));
        break;
    case 2:
        text = scannerTr(QT_TRANSLATE_NOOP("Scanner", "Incorrect password, please try again."));
        break;
    case 6:
        text = scannerTr(QT_TRANSLATE_NOOP("Scanner", "Access denied."));
        break;
    default:
        break;
    }
    setError(text);
    emit expIdChanged();
    return false;
}

// Takes a single picture. The controls are locked before the experiment is opened, so a second
// scan cannot be offered while the server is asked; imageReady unlocks them when the picture
// arrives.
void Scanner::scan(int finger)
{
    setCanScan(false);
    assign(m_canReset, false, &Scanner::canResetChanged);
    assign(m_scanning, true, &Scanner::scanningChanged);
    if (!ensureExperimentStarted()) {
        setCanScan(true);
        assign(m_canReset, true, &Scanner::canResetChanged);
        assign(m_scanning, false, &Scanner::scanningChanged);
        return;
    }
    assign(m_canAnalyze, false, &Scanner::canAnalyzeChanged);
    m_device->getImage(0, finger);
}

// Goes through the event loop so that the current slot returns first. A direct call could nest
// importImage, processImage and imageReady once more for each queued picture.
void Scanner::scheduleImport()
{
    QTimer::singleShot(0, this, &Scanner::importImage);
}

void Scanner::imageReady(int currentScanId)
{
    // Frames with another scan id are ignored altogether: they are not stored and do not move the
    // import queue on.
    if (currentScanId != 0)
        return;
    const FingerParam *param = m_device->fingerParameters();
    // A frame without a recognised finger, that is without parameters or with zero area or
    // intensity, is not uploaded in finger modes. Environment frames are handed on regardless.
    const bool valid = param && param->midIntensity() > 0 && param->area() > 0;

    if (m_isSerie) {
        if (m_currentMode == ExperimentTypes::ENVIRONMENT_SCAN)
            environmentFrame();
        else if (m_currentMode == ExperimentTypes::ONEFINGER_SCAN && valid)
            uploadFinger();
    } else if (scannerIsFingerMode(m_currentMode)) {
        assign(m_canStop, false, &Scanner::canStopChanged);
        assign(m_canReset, true, &Scanner::canResetChanged);
        assign(m_scanning, false, &Scanner::scanningChanged);
        assign(m_autoCleanEnabled, false, &Scanner::autoCleanEnabledChanged);
        // m_isWaiting has to be set before uploadFinger runs, because that method allows scanning
        // again at its end unless the flag is set. A wait of 5000 ms shows as 5 seconds and is
        // counted down by ticker.
        if (m_captureTimes->energyWaitTime() > 0) {
            assign(m_isWaiting, true, &Scanner::isWaitingChanged);
            setCanScan(false);
            assign(m_waitSeconds, m_captureTimes->energyWaitTime() / 1000,
                   &Scanner::waitSecondsChanged);
        } else {
            setCanScan(m_device->connected());
        }
        if (valid) {
            uploadFinger();
            if (!isComplete()) {
                assign(m_cleanImagesEnabled, false, &Scanner::cleanImagesEnabledChanged);
                assign(m_canAnalyze, false, &Scanner::canAnalyzeChanged);
            } else {
                // Cleaning by hand is offered only when the set is complete, no import is pending
                // and the device does not clean by itself.
                assign(m_cleanImagesEnabled, m_importQueue.isEmpty() && !m_device->autoClean(),
                       &Scanner::cleanImagesEnabledChanged);
                assign(m_canAnalyze, true, &Scanner::canAnalyzeChanged);
                // The number of slots whose positions are compared with each other. In one-finger
                // mode it is 0, which leaves out the check.
                const int n = m_currentMode == ExperimentTypes::FULL_SCAN         ? 10
                              : m_currentMode == ExperimentTypes::STRESSTEST_SCAN ? 2
                                                                                  : 0;
                if (!m_offline && n > 0) {
                    // Each panel first gets the state its upload earned, then the flagged ones are
                    // shown as warnings. m_fingerStates keeps the upload result, so a warning
                    // vanishes once a later check no longer flags that finger.
                    for (int i = 0; i < n; ++i)
                        emit panelStateChanged(i, m_fingerStates[i]);
                    QVector<int> flagged;
                    QString message;
                    if (!checkFingerPositions(m_positions, n, flagged, message)) {
                        for (int index : qAsConst(flagged))
                            emit panelStateChanged(index, IMG_WARNING);
                        assign(m_errorFingersString, message, &Scanner::errorFingersStringChanged);
                        assign(m_isErrorFingers, true, &Scanner::isErrorFingersChanged);
                    } else {
                        assign(m_errorFingersString, QString(),
                               &Scanner::errorFingersStringChanged);
                        assign(m_isErrorFingers, false, &Scanner::isErrorFingersChanged);
                    }
                }
            }
        }
    }
    // Reached for unusable frames too, so that one bad picture does not stall the rest of an
    // import.
    scheduleImport();
}

// Picks the place in the image set for the current picture. It uses up m_currentFingerIndex, so it
// may be called only once per picture; a second call would give a different slot.
int Scanner::uploadSlot()
{
    switch (m_currentMode) {
    case ExperimentTypes::FULL_SCAN:
        return m_currentFinger;
    case ExperimentTypes::STRESSTEST_SCAN:
        return m_currentFinger == FingerType::FINGER_4L ? 0 : 1;
    case ExperimentTypes::ONEFINGER_SCAN:
        if (m_currentFingerIndex != -1) {
            const int slot = m_currentFingerIndex;
            setCurrentFingerIndex(-1);
            return slot;
        }
        // A new picture goes behind the highest index in use: with 0, 1 and 3 taken it gets 4, so
        // the gap left by a removed picture is not filled. An empty set starts at 0.
        return m_imageSet->count() ? m_imageSet->maxIndex() + 1 : 0;
    default:
        return -1;
    }
}

QString Scanner::additionalData(int slot) const
{
    // The parts follow each other without a separator: slot 3 in one-finger mode with an ellipse
    // gives "3ellipse{...}" followed by the device state. In the other modes the slot number is
    // left out.
    QString text;
    if (m_currentMode == ExperimentTypes::ONEFINGER_SCAN)
        text += QString::number(slot);
    const EllipsePosSettings *placement = m_device->ellipsePosSettings();
    // A custom ellipse of the picture itself takes precedence over the manual placement setting;
    // with automatic placement no ellipse is written.
    if (m_device->isCustomEllipse() && m_device->customEllipse())
        text += QStringLiteral("ellipse{") + scannerEllipseText(m_device->customEllipse())
                + QLatin1Char('}');
    else if (placement && !placement->isAuto() && placement->ellipse())
        text += QStringLiteral("ellipse{") + scannerEllipseText(placement->ellipse())
                + QLatin1Char('}');
    text += m_device->deviceStringState();
    return text;
}

void Scanner::uploadFinger()
{
    if (!scannerIsFingerMode(m_currentMode))
        return;
    // In a full scan the finger number becomes the slot and later an array index, so a value
    // outside the range has to stop here.
    if (m_currentMode == ExperimentTypes::FULL_SCAN
        && (m_currentFinger < 0 || m_currentFinger >= FingerType::Count))
        return;
    const int slot = uploadSlot();
    if (slot < 0)
        return;
    // Must not be null, which imageReady has checked before calling. It is read again after the
    // upload.
    const FingerParam *param = m_device->fingerParameters();
    const QString adddata = additionalData(slot);

    // From here on each way out emits exactly one endUploadFinger for this slot, true for failure
    // and false for success; listeners can rely on the pair.
    emit startUploadFinger(slot);
    setCanScan(false);
    assign(m_canReset, false, &Scanner::canResetChanged);

    // The picture is encoded once, for the set's file and for the upload.
    const QImage filtered = m_device->imageFiltered();
    const QByteArray png = scannerPngBytes(filtered);
    // A picture that is not kept whole is not sent either: the scan stops
    // here, and the finger is captured again once there is room.
    if (!m_imageSet->addEncodedImage(slot, m_currentFinger, param->ellipse(), png, adddata)) {
        DebugLogger::instance()->write(QStringLiteral("The finger picture %1 could not be stored")
                                               .arg(m_imageSet->imagePath(slot)));
        setError(scannerTr(QT_TRANSLATE_NOOP("Scanner",
                                             "The finger picture could not be saved on this "
                                             "computer. Please free some disk space and scan "
                                             "the finger again.")));
        emit endUploadFinger(slot, true);
        setCanScan(m_device->connected() && !m_isWaiting);
        assign(m_canReset, true, &Scanner::canResetChanged);
        return;
    }

    // A copy, because the ellipse returned by the service may replace it while the device's
    // parameters stay as they are.
    Ellipse e;
    e.assign(param->ellipse());
    FingerCheckState state = IMG_OK;
    bool failed = false;
    if (!m_offline) {
        Ellipse fitted;
        // Only whole pixels of the centre are sent, cut towards zero: 120.7 becomes 120.
        const int result = m_rpc->postNewFinger(
                m_expId, m_currentMode, m_device->chipId(), m_currentFinger, png,
                QPointF(std::trunc(e.cx()), std::trunc(e.cy())), &fitted, adddata);
        // -1 means the call failed. 1 is a warning that keeps the ellipse found here. 0 is a good
        // picture and any other value a warning, both with the ellipse from the service.
        if (result == -1) {
            setError(RPCWorker::failedCallText(
                    m_rpc->lastCallBusy(),
                    scannerTr(QT_TRANSLATE_NOOP(
                            "Scanner",
                            "Error connect to server.\nPlease check internet connection."))));
            failed = true;
            // An earlier picture of this slot may have been uploaded, but the set now holds a
            // newer one the server lacks. Without this line isComplete would count the slot as
            // done.
            m_uploaded.remove(slot);
            // A one-finger image that did not reach the server leaves the
            // set, so that panels and slots stay in step with the server.
            if (m_currentMode == ExperimentTypes::ONEFINGER_SCAN)
                m_imageSet->removeImage(slot);
            emit endUploadFinger(slot, true);
        } else if (result == 1) {
            clearError();
            state = IMG_WARNING;
        } else {
            clearError();
            state = result == 0 ? IMG_OK : IMG_WARNING;
            e.assign(&fitted);
        }
    }

    if (!failed) {
        // Filled offline as well, although isComplete consults it only when online.
        m_uploaded.insert(slot);
        emit panelStateChanged(slot, state);
        emit endUploadFinger(slot, false);
        emit imageReceived(slot);
        if (m_currentMode == ExperimentTypes::FULL_SCAN
            || m_currentMode == ExperimentTypes::STRESSTEST_SCAN) {
            if (slot < FingerType::Count) {
                // Kept for imageReady, which repaints the panels from these states and compares
                // the positions once the set is complete.
                m_fingerStates[slot] = state;
                FingerPositionData &data = m_positions[slot];
                data.finger = m_currentFinger;
                data.ellipse = {e.cx(), e.cy(), e.axisA(), e.axisB(), e.theta()};
                data.innerContourLength = param->innerContourLength();
                data.contour
                        = param->contour() ? param->contour()->outerPoints() : QVector<QPoint>();
                data.width = m_device->imageSize().width();
                data.height = m_device->imageSize().height();
            }
            // The step to the next finger happens only after a success, so a failed finger stays
            // selected for another try. It also has to follow the block above, which records the
            // finger just scanned. A full scan goes up to FINGER_5L and stays there; a stress test
            // goes from FINGER_4L to FINGER_4R.
            if (m_incrementFingerIndex) {
                if (m_currentMode == ExperimentTypes::FULL_SCAN) {
                    if (m_currentFinger < FingerType::FINGER_5L)
                        setCurrentFinger(FingerType::Type(m_currentFinger + 1));
                } else if (m_currentFinger != FingerType::FINGER_4R) {
                    setCurrentFinger(FingerType::FINGER_4R);
                }
            }
        }
    }
    setCanScan(m_device->connected() && !m_isWaiting);
    assign(m_canReset, true, &Scanner::canResetChanged);
}

bool Scanner::isComplete() const
{
    // Online, a picture counts only once the service has it.
    if (!m_offline && scannerIsFingerMode(m_currentMode)) {
        for (int index : m_imageSet->indexes()) {
            if (!m_uploaded.contains(index))
                return false;
        }
    }
    // A full scan needs ten pictures, a stress test two and a one-finger scan the configured
    // minimum; an environment scan needs at least one record.
    switch (m_currentMode) {
    case ExperimentTypes::ENVIRONMENT_SCAN:
        return !m_envData.isEmpty();
    case ExperimentTypes::FULL_SCAN:
        return m_imageSet->count() > 9;
    case ExperimentTypes::STRESSTEST_SCAN:
        return m_imageSet->count() >= 2;
    case ExperimentTypes::ONEFINGER_SCAN:
        return m_imageSet->count() >= m_captureTimes->oneFingerMinImages();
    default:
        return true;
    }
}

int Scanner::picturesStillNeeded() const
{
    if (m_currentMode != ExperimentTypes::ONEFINGER_SCAN)
        return 0;
    // The pictures of an earlier series stay in the set until the next one
    // takes its first.
    if (!m_expStarted)
        return m_captureTimes->oneFingerMinImages();
    // Online only the uploaded pictures count: with a minimum of 5 and three pictures in the set,
    // two of them uploaded, the result is 3. Surplus pictures give 0, not a negative number.
    int counted = 0;
    for (int index : m_imageSet->indexes()) {
        if (m_offline || m_uploaded.contains(index))
            ++counted;
    }
    return qMax(0, m_captureTimes->oneFingerMinImages() - counted);
}

// Sends an existing picture through the device's processing again. The target has to be chosen
// first, because uploadSlot reads it when the result is uploaded. In one-finger mode only the
// index counts and the finger argument is ignored.
void Scanner::editFinger(FingerType::Type finger, int index, const QImage &image,
                         bool customEllipse, Ellipse *ellipse)
{
    if (m_currentMode == ExperimentTypes::ONEFINGER_SCAN)
        setCurrentFingerIndex(index);
    else
        setCurrentFinger(finger);
    m_device->processImage(image, QDateTime::currentDateTime(), customEllipse, ellipse, 0);
}

// The server is asked first and a refusal leaves the local set untouched, so both sides keep the
// same pictures. Offline there is nobody to ask.
bool Scanner::removeFinger(int index)
{
    if (m_currentMode != ExperimentTypes::ONEFINGER_SCAN)
        return false;
    if (!m_offline && !m_rpc->removeFinger(m_expId, index))
        return false;
    m_imageSet->removeImage(index);
    m_uploaded.remove(index);
    // With one picture fewer the set may have dropped below the required minimum.
    assign(m_canAnalyze, isComplete(), &Scanner::canAnalyzeChanged);
    return true;
}

// Applies a change of finger to all pictures of a one-finger scan. Offline it only relabels the
// stored pictures; online the server recalculates, with the manual ellipse as text or an empty
// text when placement is automatic.
void Scanner::recalcFingers()
{
    if (m_currentMode != ExperimentTypes::ONEFINGER_SCAN || !m_expStarted)
        return;
    if (m_offline) {
        m_imageSet->setAllTags(m_currentFinger);
        return;
    }
    emit beginRecalcFingers();
    const EllipsePosSettings *placement = m_device->ellipsePosSettings();
    QString text;
    if (placement && !placement->isAuto() && placement->ellipse())
        text = scannerEllipseText(placement->ellipse());
    const bool ok = m_rpc->recalcFingers(m_expId, m_currentFinger, text);
    emit endRecalcFingers(!ok);
}

// --- import -----------------------------------------------------------------

void Scanner::importFingerFile(int finger, const QString &directory)
{
    // Takes one file per finger. The listing is unsorted, so with several matches the choice
    // depends on the directory; a finger without a file is simply skipped.
    const QStringList files = QDir(directory).entryList(
            QStringList{FingerType::shortCode(finger) + QStringLiteral("*.bmp")}, QDir::Files,
            QDir::NoSort);
    if (files.isEmpty())
        return;
    ImportItem item;
    item.path = QDir(directory).filePath(files.first());
    item.finger = finger;
    m_importQueue << item;
}

// Fills the queue from the bitmaps of a folder according to the mode and lets importImage work it
// off. Entries left from an earlier import are dropped, and nothing happens while scanning is not
// allowed.
void Scanner::import(const QString &directory)
{
    if (!m_canScan)
        return;
    m_importQueue.clear();
    m_importSerie = false;
    switch (m_currentMode) {
    case ExperimentTypes::FULL_SCAN:
        for (int finger = 0; finger < FingerType::Count; ++finger)
            importFingerFile(finger, directory);
        break;
    case ExperimentTypes::STRESSTEST_SCAN:
        importFingerFile(FingerType::FINGER_4L, directory);
        importFingerFile(FingerType::FINGER_4R, directory);
        break;
    case ExperimentTypes::ONEFINGER_SCAN: {
        const QDir dir(directory);
        for (const QString &name :
             dir.entryList(QStringList{QStringLiteral("*.bmp")}, QDir::Files, QDir::Name)) {
            ImportItem item;
            item.path = dir.filePath(name);
            m_importQueue << item;
        }
        break;
    }
    case ExperimentTypes::ENVIRONMENT_SCAN: {
        const QDir dir(directory);
        const QStringList names
                = dir.entryList(QStringList{QStringLiteral("*.bmp")}, QDir::Files, QDir::Name);
        for (int i = 0; i < names.size(); ++i) {
            ImportItem item;
            item.path = dir.filePath(names.at(i));
            // The skipped first frames of the series are taken from the
            // first file.
            const int copies = i == 0 ? 1 + qMax(0, m_captureTimes->numSkipPoints()) : 1;
            // With three frames to skip and ten files, the first file is queued four times, 13
            // entries in all. environmentFrame drops the first three, so each of the ten files
            // gives one record.
            for (int c = 0; c < copies; ++c)
                m_importQueue << item;
        }
        if (!m_importQueue.isEmpty()) {
            if (!prepareSerie()) {
                m_importQueue.clear();
                break;
            }
            // The device is not running a series of its own, so the flag is raised by hand;
            // without it imageReady would not pass the frames to environmentFrame.
            m_importSerie = true;
            assign(m_isSerie, true, &Scanner::isSerieChanged);
        }
        break;
    }
    default:
        break;
    }
    scheduleImport();
}

// Handles one queued picture per call. When its frame arrives, imageReady schedules the next call;
// where no frame will come, as with an unreadable file, the method has to schedule it itself.
void Scanner::importImage()
{
    if (m_importQueue.isEmpty()) {
        // An imported series ends once its last frame has been recorded
        // (this call follows that frame), not when it is handed over.
        if (m_importSerie) {
            // Cleared before the series is stopped, so that a later call on the empty queue does
            // not end it a second time.
            m_importSerie = false;
            assign(m_isSerie, false, &Scanner::isSerieChanged);
            m_device->stopSerie();
        }
        // Ends the manual cleaning that cleanImages switched on, now that the last picture is
        // through.
        m_device->setManualClean(false);
        return;
    }
    const bool started = ensureExperimentStarted();
    if (!started && !m_offline) {
        // Without a server experiment nothing of the queue can be posted.
        DebugLogger::instance()->write(
                QStringLiteral("Import stopped: the experiment could not be opened."));
        m_importQueue.clear();
        m_device->setManualClean(false);
        return;
    }
    if (m_currentMode == ExperimentTypes::ONEFINGER_SCAN
        || m_currentMode == ExperimentTypes::ENVIRONMENT_SCAN) {
        const ImportItem item = m_importQueue.takeFirst();
        // An item that already carries its picture was taken from the image set and returns to its
        // own slot. An item with only a path is new.
        if (m_currentMode == ExperimentTypes::ONEFINGER_SCAN && !item.image.isNull()) {
            editFinger(FingerType::Type(item.finger), item.index, item.image, false, nullptr);
            return;
        }
        QImage image(item.path);
        if (image.isNull()) {
            DebugLogger::instance()->write(
                    QStringLiteral("Import: can't read the image file %1").arg(item.path));
            scheduleImport();
            return;
        }
        QDateTime time = m_startTime;
        // Imported frames get evenly spaced times: with a delay of 5000 ms the frame handled at
        // counter 3 is dated 15 seconds after the start.
        if (m_currentMode == ExperimentTypes::ENVIRONMENT_SCAN)
            time = time.addMSecs(qint64(m_frameCounter) * m_captureTimes->captureDelayTime());
        m_device->processImage(image, time, false, nullptr, 0);
    } else if (m_currentMode == ExperimentTypes::FULL_SCAN
               || m_currentMode == ExperimentTypes::STRESSTEST_SCAN) {
        const ImportItem item = m_importQueue.takeFirst();
        QImage image = item.image.isNull() ? QImage(item.path) : item.image;
        if (image.isNull()) {
            DebugLogger::instance()->write(
                    QStringLiteral("Import: can't read the image file %1").arg(item.path));
            scheduleImport();
            return;
        }
        // The pipeline owns a custom ellipse from here on; otherwise the
        // ellipse stays ours for the call only.
        Ellipse *ellipse = new Ellipse;
        ellipse->set(item.cx, item.cy, item.axisA, item.axisB, item.theta);
        editFinger(FingerType::Type(item.finger), item.index, image, item.customEllipse, ellipse);
        if (!item.customEllipse)
            delete ellipse;
    }
}

void Scanner::cleanImages()
{
    // Switched off first, so that the same pictures cannot be queued twice.
    assign(m_cleanImagesEnabled, false, &Scanner::cleanImagesEnabledChanged);
    // Stays on while the queue is worked off; importImage switches it off when nothing is left.
    m_device->setManualClean(true);
    for (int index : m_imageSet->indexes()) {
        QImage image;
        int tag = 0;
        if (!m_imageSet->loadImage(index, image) || !m_imageSet->tagOf(index, tag))
            continue;
        // All pictures are copied into the queue before the first is processed, because processing
        // writes its results back into the same set.
        ImportItem item;
        item.finger = tag;
        item.index = index;
        item.image = image;
        m_importQueue << item;
    }
    scheduleImport();
}

// Processes those pictures again whose ellipse does not stand upright. Centre and axes are kept
// and only the angle is replaced; pictures that are already upright stay untouched.
void Scanner::ellipseUp()
{
    for (int index : m_imageSet->indexes()) {
        QImage image;
        int tag = 0;
        Ellipse stored;
        if (!m_imageSet->loadImage(index, image) || !m_imageSet->tagOf(index, tag)
            || !m_imageSet->ellipseOf(index, &stored))
            continue;
        // A relative comparison, since an exact one would fail on rounding: near 4.71 the
        // tolerance is about 4.7e-12. Angles are not reduced by full turns before they are
        // compared.
        if (std::abs(stored.theta() - scannerUprightTheta)
            <= 1e-12 * std::max(std::abs(stored.theta()), scannerUprightTheta))
            continue;
        ImportItem item;
        item.finger = tag;
        item.index = index;
        item.image = image;
        item.customEllipse = true;
        item.cx = stored.cx();
        item.cy = stored.cy();
        item.axisA = stored.axisA();
        item.axisB = stored.axisB();
        item.theta = scannerUprightTheta;
        m_importQueue << item;
    }
    scheduleImport();
}

// --- finishing --------------------------------------------------------------

bool Scanner::prepareSerie()
{
    // Does what a device series and an imported one have in common, without starting the device.
    // On false the experiment could not be opened and the controls are free again.
    setCanScan(false);
    assign(m_canReset, false, &Scanner::canResetChanged);
    assign(m_canStop, true, &Scanner::canStopChanged);
    assign(m_canAnalyze, false, &Scanner::canAnalyzeChanged);
    if (!ensureExperimentStarted()) {
        setCanScan(true);
        assign(m_canReset, true, &Scanner::canResetChanged);
        assign(m_canStop, false, &Scanner::canStopChanged);
        return false;
    }
    if (m_currentMode == ExperimentTypes::ENVIRONMENT_SCAN) {
        m_frameCounter = 0;
        assign(m_onPreview, true, &Scanner::onPreviewChanged);
        // Has to follow ensureExperimentStarted, which sets m_startTime. The records added during
        // the series are appended to this unfinished scan, and saveOffline removes it once the
        // data is in a file.
        beginUnfinishedScan(UserData::instance()->login(), m_cardId, m_userName, m_userSex,
                            m_userBirthday, m_device->chipId(), m_startTime, m_currentMode);
        if (m_recordVideo) {
            const int delay = captureDelayTime();
            const CaptureInterval *rate = nullptr;
            // The same choice as in findFPSIndex: the exact delay, otherwise 5 seconds, otherwise
            // the first entry.
            for (const CaptureInterval &entry : qAsConst(m_intervals)) {
                if (entry.interval == delay) {
                    rate = &entry;
                    break;
                }
            }
            if (!rate) {
                for (const CaptureInterval &entry : qAsConst(m_intervals)) {
                    if (entry.interval == 5000)
                        rate = &entry;
                }
            }
            if (!rate && !m_intervals.isEmpty())
                rate = &m_intervals.first();
            const QSize size = m_device->imageSize();
            // A video that cannot be started is reported but does not stop the series; the
            // measurements go on without it.
            if (rate
                && m_video->start(videoFilePath(), rate->frames, rate->seconds, size.width(),
                                  size.height()))
                assign(m_isVideoRecording, true, &Scanner::isVideoRecordingChanged);
            else
                videoFailed(QStringLiteral("Can't start video recording"));
        }
    }
    assign(m_isWaiting, true, &Scanner::isWaitingChanged);
    assign(m_waitSeconds, m_captureTimes->numSkipTime() / 1000, &Scanner::waitSecondsChanged);
    return true;
}

void Scanner::startSerie(int interval, int numimages, int maxbadimages)
{
    if (!prepareSerie())
        return;
    m_device->startSerie(interval, numimages, 0, 0, maxbadimages);
}

// Only asks the device to stop. The flags change when its endSerie signal arrives, so the series
// is closed in one place however it ended.
void Scanner::stopSerie()
{
    m_device->stopSerie();
}

void Scanner::environmentFrame()
{
    const FingerParam *param = m_device->fingerParameters();
    // Compared before the counter goes up: with three preview points the frames at counters 0, 1
    // and 2 are preview.
    assign(m_onPreview, m_frameCounter < m_captureTimes->numSkipPreviewPointsEnvironment(),
           &Scanner::onPreviewChanged);
    ++m_frameCounter;
    const int skip = m_captureTimes->numSkipPoints();
    // The counter is now the number of this frame, starting at 1. With a skip of 2, frames 1 and 2
    // are dropped and frame 3 is the first one recorded.
    if (m_frameCounter > skip && param) {
        addEnvironmentValue(m_device->imageDateTime(), param->area(), param->midIntensity());
        // The label must follow the value, since addLabel points to the latest record and refuses
        // to work without one.
        if (m_frameCounter == skip + 1)
            addLabel(startLabelText());
    }
    // In this mode the signal carries the running frame number and not a slot, and it goes out for
    // skipped frames too.
    emit imageReceived(m_frameCounter);
    if (m_isVideoRecording) {
        // The encoder takes rows of exactly the frame width.
        const QImage grey = m_device->image().convertToFormat(QImage::Format_Grayscale8);
        const QSize size = m_device->imageSize();
        bool added = false;
        if (grey.size() == size) {
            QByteArray rows;
            rows.reserve(size.width() * size.height());
            // QImage pads its lines to a multiple of four bytes, so a line of 350 pixels takes
            // 352. Copying only the width of each line leaves the padding out.
            for (int y = 0; y < grey.height(); ++y)
                rows.append(reinterpret_cast<const char *>(grey.constScanLine(y)), grey.width());
            added = m_video->addFrame(reinterpret_cast<const unsigned char *>(rows.constData()));
        }
        if (!added) {
            // One rejected frame ends the video for the rest of the series. With the flag lowered,
            // endSerie does not try to stop it again.
            m_video->stop();
            assign(m_isVideoRecording, false, &Scanner::isVideoRecordingChanged);
            videoFailed(QStringLiteral("Can't add frame to video"));
        }
    }
}

// The log gets the technical reason, while the user sees a general sentence.
void Scanner::videoFailed(const QString &what)
{
    // The encoder has removed what it wrote: no file of the video's name
    // looks whole without being so.
    const QString reason = m_video->errorString();
    DebugLogger::instance()->write(reason.isEmpty() ? what + QLatin1Char('.')
                                                    : QStringLiteral("%1: %2.").arg(what, reason));
    setError(scannerTr(QT_TRANSLATE_NOOP(
            "Scanner", "The video of this scan could not be written and is not kept.")));
}

QString Scanner::videoFilePath() const
{
    // The readable part goes down to the minute only; the seconds since 1970 tell apart scans
    // begun within the same minute. Everything comes from m_startTime, so the path stays the same
    // during a scan.
    const QString name
            = QStringLiteral("%1_%2_%3.%4")
                      .arg(m_startTime.toLocalTime().toString(QStringLiteral("yyyy-MM-dd-hh-mm")),
                           scannerTr(QT_TRANSLATE_NOOP("Scanner", "Dynamic")))
                      .arg(m_startTime.toSecsSinceEpoch())
                      .arg(VideoEncoder::fileExtension());
    return dataSubDirPath(QStringLiteral("video")) + name;
}

void Scanner::addEnvironmentValue(const QDateTime &time, int area, double midIntensity)
{
    const qint64 t = time.toSecsSinceEpoch();
    // 0 stands for no record yet; ensureExperimentStarted resets it for each new experiment.
    if (m_envFirstTime == 0)
        m_envFirstTime = t;
    m_envLastTime = t;
    ++m_envCount;
    // The intensity keeps six significant digits: time 1000, area 5200 and intensity 87.123456
    // give "1000;5200;87.1235".
    const QString record = QStringLiteral("%1;%2;%3")
                                   .arg(t)
                                   .arg(area)
                                   .arg(QString::number(midIntensity, 'g', 6));
    // The marker stands before each record, so the data begins with one. The unfinished scan gets
    // the bare record.
    m_envData += ScanImageSet::EntryMarker + record;
    appendUnfinishedScanRecord(record);
}

QString Scanner::startLabelText()
{
    // A noun: the label names the moment at which the recording began.
    return scannerTr(QT_TRANSLATE_NOOP("Scanner", "Start"));
}

void Scanner::addLabel(const QString &label)
{
    // A label refers to a record, so without one there is nothing to attach it to.
    if (m_currentMode != ExperimentTypes::ENVIRONMENT_SCAN || m_envCount == 0)
        return;
    // The text must not break the record apart: no record or field
    // separators, no line breaks.
    QString text = label;
    text.remove(ScanImageSet::FieldMarker);
    text.remove(ScanImageSet::EntryMarker);
    text.replace(QLatin1Char(';'), QLatin1Char(','));
    text.replace(QRegularExpression(QStringLiteral("[\r\n\u2028\u2029]+")), QStringLiteral(" "));
    // The number is the zero-based position of the latest value: after 12 values the record begins
    // "lbl;11;". Labels do not raise m_envCount, so they do not shift later positions.
    const QString record = QStringLiteral("lbl;%1;%2").arg(m_envCount - 1).arg(text);
    m_envData += ScanImageSet::EntryMarker + record;
    appendUnfinishedScanRecord(record);
}

void Scanner::endSerie()
{
    setCanScan(m_device->connected());
    assign(m_canReset, true, &Scanner::canResetChanged);
    assign(m_canStop, false, &Scanner::canStopChanged);
    assign(m_isWaiting, false, &Scanner::isWaitingChanged);
    if (m_currentMode == ExperimentTypes::ENVIRONMENT_SCAN) {
        // The video is closed before calculate runs, so a failure to finish it is reported by
        // itself and does not hold back the measurements.
        if (m_isVideoRecording) {
            const bool kept = m_video->stop();
            assign(m_isVideoRecording, false, &Scanner::isVideoRecordingChanged);
            if (!kept)
                videoFailed(QStringLiteral("Can't stop video recording"));
        }
        assign(m_onPreview, false, &Scanner::onPreviewChanged);
        // An environment scan is calculated as soon as its series ends. If nothing was recorded,
        // the experiment is given up and the next series opens a new one; a one-finger series only
        // enables the analysis.
        if (isComplete())
            calculate();
        else
            assign(m_expStarted, false, &Scanner::expStartedChanged);
    } else if (m_currentMode == ExperimentTypes::ONEFINGER_SCAN) {
        assign(m_canAnalyze, isComplete(), &Scanner::canAnalyzeChanged);
    }
}

// Writes the scan to a new offline file and returns its path, which calculate needs for the
// upload. On false the recorded data is still in memory and saving can be tried again.
bool Scanner::saveOffline(QString &path)
{
    path = nextOfflineExperimentPath();
    if (path.isEmpty())
        return false;
    DataFile document;
    document.setFileName(path);
    document.setComments(m_comments);
    document.setCreated(m_startTime.toUTC());
    document.setModified(m_startTime.toUTC());
    document.setIsOffline(true);
    document.setUserName(m_userName);
    document.setUserSex(m_userSex);
    document.setUserBirthday(m_userBirthday);
    int length = 0;
    if (m_currentMode == ExperimentTypes::ENVIRONMENT_SCAN) {
        if (m_envData.isEmpty())
            return false;
        // Seconds from the first to the last record: 1000 to 1090 gives 90, a single record gives
        // 0. Finger scans keep a length of 0.
        length = int(m_envLastTime - m_envFirstTime);
        document.setOfflineDataString(m_envData);
    } else if (scannerIsFingerMode(m_currentMode)) {
        document.setOfflineDataString(m_imageSet->toOfflineDataString());
    } else {
        return false;
    }
    document.setChipId(m_device->chipId());
    document.setExpType(m_currentMode);
    document.setExpLength(length);
    if (!document.saveFile()) {
        DebugLogger::instance()->write(QStringLiteral("Can't save the offline scan %1").arg(path));
        return false;
    }
    // The recording is safe in the file now.
    if (m_currentMode == ExperimentTypes::ENVIRONMENT_SCAN)
        m_envData.clear();
    // Removed only after the file has been written, so a failed save does not take the unfinished
    // recording with it.
    removeUnfinishedScan();
    return true;
}

void Scanner::calculate()
{
    // Only the running scan is calculated, and only once its pictures or
    // records are complete: the experiment id of a finished scan stays
    // behind and must never be sent again.
    if (!m_expStarted || !isComplete()) {
        DebugLogger::instance()->write(
                QStringLiteral("Calculation ignored: no complete experiment is running."));
        return;
    }
    // From here on endCalculate follows on each path, with true meaning failure.
    emit beginCalculate();
    setCanScan(false);
    assign(m_canReset, false, &Scanner::canResetChanged);
    bool ok = false;
    // Whether the scan is kept somewhere: on the server, or in an offline
    // file. Until then the experiment stays running with its images, so that
    // the user can try again and nothing closes over them.
    bool kept = false;
    QString path;
    if (m_offline) {
        ok = saveOffline(path);
        kept = ok;
    } else if (m_currentMode != ExperimentTypes::ENVIRONMENT_SCAN) {
        // The two results differ when the calculation works but the comments cannot be sent: the
        // scan counts as kept and is closed, yet an error is reported. The comments are sent even
        // after a failed calculation, as the call stands before "&& ok".
        kept = m_rpc->calcExperiment(m_expId);
        ok = kept;
        if (!m_comments.isEmpty())
            ok = m_rpc->updateExpComments(m_expId, m_comments) && ok;
    } else {
        // An end label needs at least two values to mark a span. The flag remains set if saving
        // fails, so another try does not add a second label.
        if (m_envCount > 1 && !m_endLabelAdded) {
            addLabel(scannerTr(QT_TRANSLATE_NOOP("Scanner", "End")));
            m_endLabelAdded = true;
        }
        ok = saveOffline(path);
        // A failed upload leaves the file for the upload page.
        kept = ok;
        if (ok) {
            DataFile document;
            // The upload uses what was read back from the file. A file that cannot be loaded gives
            // -1 and counts as a failed upload.
            const int r = document.load(path)
                                  ? RPCWorker::uploadExperimentBlocking(document, m_cardId)
                                  : -1;
            ok = r == 0;
            // The file is deleted only once the server has accepted its contents.
            if (ok)
                QFile::remove(path);
        }
    }
    if (kept)
        assign(m_expStarted, false, &Scanner::expStartedChanged);
    setCanScan(m_device->connected());
    // After a success resetting stays locked; startExperiment or a change of connection allows it
    // again.
    if (!ok)
        assign(m_canReset, true, &Scanner::canResetChanged);
    emit endCalculate(!ok);
}
