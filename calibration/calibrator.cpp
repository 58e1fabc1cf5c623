/*
 * Calibrates the connected device with a step machine that the controller's signals drive. start()
 * loads and checks the parameters and asks for the first series or write; after that paramsSent()
 * reacts to confirmed writes, imageReady() collects or judges images, and endSerie() evaluates a
 * finished series, each choosing the next action by m_step. Device commands pass through
 * whenIdle(), which holds them back while the device is busy. m_run changes whenever a run starts
 * or ends, so work that waited can tell that its run is over. onCalibrationComplete() turns the
 * last series into a multiplier and uploads it or saves it for later.
 */
#include "calibration/calibrator.h"

#include "app/appconfig.h"
#include "app/debuglogger.h"
#include "app/filehelpers.h"
#include "app/logstream.h"
#include "app/texthelpers.h"
#include "cloud/contentsourcemanager.h"
#include "cloud/downloadsource.h"
#include "cloud/rpcworker.h"
#include "device/devicecontroller.h"
#include "document/datafile.h"
#include "document/ellipse.h"
#include "document/experimenttypes.h"
#include "document/fingerparam.h"
#include "document/spectrum.h"
#include "glow/glowmath.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSize>

#include <cmath>

namespace {

const QString groupName = QStringLiteral("calibration");
const QString keyInterval = QStringLiteral("interval");
// The chip id is appended to this key and the two below, so each device has its own dates and
// multiplier.
const QString keyDate = QStringLiteral("date_");
const QString keyDateOffline = QStringLiteral("dateOffline_");
const QString keyMultiplier = QStringLiteral("multiplier_");

constexpr int defaultInterval = 30;
constexpr int fixedResetPower = 240;
constexpr int fixedResetBlackLevel = 135;
constexpr int fixedResetFilterMode = 2;
// Both axes of the fitted ellipse must lie between these limits, and may differ by no more than
// maxAxisDifference.
constexpr double minAxis = 45.0;
constexpr double maxAxis = 75.0;
constexpr double maxAxisDifference = 10.0;
constexpr int minArea = 100;
// A mean area below this ends the run at once; no power correction is tried.
constexpr double lowestMidArea = 1000.0;
// The multiplier is this value divided by the measured mean intensity.
constexpr double referenceIntensity = 130.0;

// A static inside the function exists from its first use, whatever the order in which other
// statics are built. It stays empty until setClock() fills it.
Calibrator::Clock &clockFunction()
{
    static Calibrator::Clock clock;
    return clock;
}

void log(const QString &text)
{
    DebugLogger::instance()->write(text);
}

// Keeps the worker alive through a blocking call even when its owner is
// deleted meanwhile: the worker is detached for the call and either given back
// or deleted afterwards.
class WorkerHold
{
public:
    WorkerHold(RPCWorker *worker, QObject *owner)
        : m_worker(worker)
        , m_owner(owner)
    {
        m_worker->setParent(nullptr);
    }
    ~WorkerHold()
    {
        if (m_owner)
            m_worker->setParent(m_owner);
        else
            m_worker->deleteLater();
    }
    // A copy would give back or delete the same worker twice.
    WorkerHold(const WorkerHold &) = delete;
    WorkerHold &operator=(const WorkerHold &) = delete;

private:
    RPCWorker *m_worker;
    // Turns null when the owner is destroyed, which is how the destructor knows which of the two
    // ways to take.
    QPointer<QObject> m_owner;
};

} // namespace

// Same text as groupName above; the two have to change together.
const char *const Calibrator::SettingsGroup = "calibration";

Calibrator::Calibrator(QObject *parent)
    : QObject(parent)
    , m_rpcWorker(new RPCWorker(this))
{
    AppConfig *config = AppConfig::instance();
    config->beginGroup(groupName);
    m_interval = config->intValue(keyInterval, defaultInterval);
    config->endGroup();
}

// Does by hand what stop() does, because stop() emits signals and receivers should not be called
// from an object being destroyed.
Calibrator::~Calibrator()
{
    if (m_working) {
        // The run ends with the object, without signals.
        ++m_run;
        m_working = false;
        if (m_controller) {
            // Comes before stopSerie(), so that signals caused by stopping no longer reach this
            // object.
            disconnect(m_controller, nullptr, this, nullptr);
            if (!m_resetMode)
                m_controller->stopSerie();
            removePowerDelta();
        }
    }
    AppConfig *config = AppConfig::instance();
    config->beginGroup(groupName);
    config->setValue(keyInterval, m_interval);
    config->endGroup();
    m_data.save();
}

// ---- properties ----------------------------------------------------------------

void Calibrator::setOffline(bool offline)
{
    if (m_offline == offline)
        return;
    m_offline = offline;
    emit offlineChanged();
}

void Calibrator::setWorking(bool working)
{
    if (m_working == working)
        return;
    m_working = working;
    emit workingChanged();
}

void Calibrator::setWaiting(bool waiting)
{
    if (m_waiting == waiting)
        return;
    m_waiting = waiting;
    emit waitingChanged();
}

void Calibrator::setProgress(double progress)
{
    // Values that are practically equal cause no signal; going from 0 to any ordinary value still
    // counts as a change.
    if (qFuzzyCompare(m_progress, progress))
        return;
    m_progress = progress;
    emit progressChanged();
}

// ---- class-level results ---------------------------------------------------------

void Calibrator::setClock(Clock clock)
{
    // An empty clock brings the system time back, see currentTime().
    clockFunction() = std::move(clock);
}

qint64 Calibrator::currentTime()
{
    const Clock &clock = clockFunction();
    return clock ? clock() : QDateTime::currentSecsSinceEpoch();
}

// Compares calendar days in UTC, not elapsed hours: a calibration at 23:50 is due again at 00:10.
// A device without a stored date reads as 1 January 1970 and is therefore due. Online and offline
// dates are separate; an offline calibration stores 0 as the online date, so the online one stays
// due.
bool Calibrator::isCalibrationDue(bool offline, const QString &chipId)
{
    const QString key
            = groupName + QLatin1Char('/') + (offline ? keyDateOffline : keyDate) + chipId;
    const qint64 stored = AppConfig::instance()->int64Value(key, 0);
    if (!DeviceController::instance()->calibrationRequired())
        return false;
    const QDate storedDay = QDateTime::fromSecsSinceEpoch(stored, Qt::UTC).date();
    const QDate today = QDateTime::fromSecsSinceEpoch(currentTime(), Qt::UTC).date();
    return storedDay != today;
}

double Calibrator::calibrationMultiplier(const QString &chipId)
{
    // Read as one path, without entering the group.
    return AppConfig::instance()->doubleValue(groupName + QLatin1Char('/') + keyMultiplier + chipId,
                                              1.0);
}

void Calibrator::saveCalibration(const QString &chipId, qint64 date, qint64 dateOffline,
                                 double multiplier)
{
    // This also runs after the object was deleted during an upload, so it must not touch any
    // member.
    AppConfig *config = AppConfig::instance();
    config->beginGroup(groupName);
    config->setValue(keyDate + chipId, date);
    config->setValue(keyDateOffline + chipId, dateOffline);
    config->setValue(keyMultiplier + chipId, multiplier);
    config->endGroup();
}

// ---- device controller -------------------------------------------------------------

DeviceController *Calibrator::controller() const
{
    // Before the first connection, or after the remembered controller is gone, the shared instance
    // is used.
    return m_controller ? m_controller.data() : DeviceController::instance();
}

// The unique connections keep a second start() or a reset() from having slots called twice per
// signal. A reset takes no images, so it leaves out the series, image and ticker signals.
void Calibrator::connectController(bool allSignals)
{
    DeviceController *dc = DeviceController::instance();
    m_controller = dc;
    connect(dc, &DeviceController::connectedChanged, this, &Calibrator::connectionChanged,
            Qt::UniqueConnection);
    connect(dc, &DeviceController::busyChanged, this, &Calibrator::busyChanged,
            Qt::UniqueConnection);
    if (allSignals) {
        connect(dc, &DeviceController::serieCounterChanged, this, &Calibrator::serieCounterChanged,
                Qt::UniqueConnection);
        connect(dc, &DeviceController::imageReady, this, &Calibrator::imageReady,
                Qt::UniqueConnection);
        connect(dc, &DeviceController::endSerie, this, &Calibrator::endSerie, Qt::UniqueConnection);
    }
    connect(dc, &DeviceController::paramsSent, this, &Calibrator::paramsSent, Qt::UniqueConnection);
    if (allSignals)
        connect(dc, &DeviceController::ticker, this, &Calibrator::ticker, Qt::UniqueConnection);
}

void Calibrator::disconnectController()
{
    // Dropping the queue matters as much as the disconnection: these requests belong to the run
    // that ends here. m_controller is kept, because removePowerDelta() still needs it afterwards.
    m_requests.clear();
    m_serieRunning = false;
    m_writesUnderWay = 0;
    if (m_controller)
        disconnect(m_controller, nullptr, this, nullptr);
}

// Runs the request now or queues it until the device is idle. A queue that is not empty also
// delays it, so commands reach the device in the order they were asked for.
void Calibrator::whenIdle(std::function<void()> request)
{
    const quint64 run = m_run;
    // The request remembers the run it was made in and does nothing once that run has ended or
    // another has begun.
    auto guarded = [this, run, request] {
        if (m_run == run && m_working)
            request();
    };
    if (m_requests.isEmpty() && !controller()->busy()) {
        guarded();
        return;
    }
    m_requests.append(guarded);
}

// Works off the queue until one of the requests makes the device busy again; the rest wait for the
// next signal.
void Calibrator::busyChanged()
{
    QPointer<Calibrator> self(this);
    while (self && !m_requests.isEmpty() && !controller()->busy()) {
        // Taken out before the call, because the request may end the run and clear the list. It
        // may even lead to the deletion of this object, hence the check of self in the loop.
        const std::function<void()> request = m_requests.takeFirst();
        request();
    }
}

void Calibrator::writeParameters()
{
    whenIdle([this] {
        // Counted when the write goes out, not when it is asked for, and before the call, so that
        // a confirmation arriving at once is already expected by paramsSent().
        ++m_writesUnderWay;
        controller()->writeParameters();
    });
}

bool Calibrator::runGoesOn(const QPointer<Calibrator> &self, quint64 run)
{
    // The pointer has to be tested first; the members behind it may no longer exist. Used after
    // each wait that processes events.
    return self && self->m_run == run && self->m_working;
}

// The error goes out first and complete(false) follows from stop(), unless the receiver of the
// error deleted this object.
void Calibrator::fail(const QString &text)
{
    QPointer<Calibrator> self(this);
    emit error(text);
    if (self)
        stop();
}

int Calibrator::intParameter(const char *name) const
{
    return m_data.intParameter(QLatin1String(name));
}

double Calibrator::doubleParameter(const char *name) const
{
    return m_data.doubleParameter(QLatin1String(name));
}

// Returns false even when the values have been repaired: the caller ends the run, and the repaired
// set is what m_data.save() stores later.
bool Calibrator::checkParameters()
{
    const QStringList invalid = m_data.invalidParameters();
    if (invalid.isEmpty())
        return true;
    for (const QString &name : invalid) {
        LogStream().noquote() << "Invalid calibration parameter" << name << "="
                              << m_data.property(name.toUtf8().constData()).toString();
    }
    // A set with unusable values is not kept: the values of the settings come
    // back, and what is unusable there too takes the built-in default.
    const DeviceController *dc = controller();
    m_data.load(dc->deviceType(), dc->chipId(), groupName);
    // The loop walks a list made before the first reset, so resetting values does not disturb it.
    for (const QString &name : m_data.invalidParameters())
        m_data.resetToDefault(name);
    return false;
}

// ---- device parameters ---------------------------------------------------------------

QString Calibrator::powerName() const
{
    // The power sits under a different parameter name on these devices; reading and writing both
    // go through this name.
    return controller()->isVM3() ? QStringLiteral("hi_volt") : QStringLiteral("pulsewidth");
}

QString Calibrator::blackLevelName() const
{
    return controller()->isVM3() ? QStringLiteral("gain") : QStringLiteral("blacklevel");
}

int Calibrator::powerParameter() const
{
    return controller()->parameter(powerName()).toInt();
}

// With write false the value is set in the controller and the caller sends it later, so several
// changes share one write and one confirmation.
void Calibrator::setPower(int value, bool write)
{
    LogStream().noquote() << "Set new power:" << powerParameter() << "->" << value;
    DeviceController *dc = controller();
    dc->setParameter(powerName(), value);
    if (write)
        writeParameters();
}

int Calibrator::blackLevel() const
{
    return controller()->parameter(blackLevelName()).toInt();
}

void Calibrator::setBlackLevel(int value)
{
    LogStream().noquote() << "Set black level:" << value;
    DeviceController *dc = controller();
    dc->setParameter(blackLevelName(), value);
    // The confirmation of this write is what moves the procedure on, so each call leads to one
    // paramsSent().
    writeParameters();
}

void Calibrator::setProcessLevels(int brightness, int contrast)
{
    log(QStringLiteral("Set brightness %1 and contrast %2").arg(brightness).arg(contrast));
    controller()->setProcessImageLevels(brightness, contrast);
}

// Both levels are held within 0 to 255: a contrast of 250 raised by 20 becomes 255. At the limits
// nothing is set, and the procedure still goes on through the black-level write that the caller
// makes next.
void Calibrator::changeProcessLevels(int dBrightness, int dContrast)
{
    int brightness = 0;
    int contrast = 0;
    controller()->processImageLevels(brightness, contrast);
    const int newBrightness = qBound(0, brightness + dBrightness, 255);
    const int newContrast = qBound(0, contrast + dContrast, 255);
    if (newBrightness == brightness && newContrast == contrast) {
        log(QStringLiteral("Nothing changed"));
        return;
    }
    setProcessLevels(newBrightness, newContrast);
}

bool Calibrator::checkSpectrumMin()
{
    const FingerParam *finger = controller()->fingerParameters();
    // Without finger parameters the minimum counts as 0. With a target of 23 and a delta of 2,
    // values from 21 to 25 pass.
    const int minimum = finger ? finger->spectrumFiltered()->minIntencity() : 0;
    const int target = intParameter("spectrumMin");
    const int delta = intParameter("spectrumMinDelta");
    log(QStringLiteral("Spectrum min: %1 [%2, %3])")
                .arg(minimum)
                .arg(target - delta)
                .arg(target + delta));
    return minimum >= target - delta && minimum <= target + delta;
}

bool Calibrator::checkSpectrumWidth()
{
    const FingerParam *finger = controller()->fingerParameters();
    const int width = finger ? finger->spectrumFiltered()->width() : 0;
    const int least = intParameter("spectrumWidth");
    log(QStringLiteral("Spectrum width: %1 [%2]").arg(width).arg(least));
    // There is no upper limit; a wider spectrum is accepted as it is.
    return width >= least;
}

// ---- device actions ----------------------------------------------------------------------

bool Calibrator::takeImage()
{
    const quint64 run = m_run;
    QPointer<Calibrator> self(this);
    // Events are handled during this wait, so a stop, a disconnection or the deletion of this
    // object can happen inside it.
    waitProcessingEvents(intParameter("delayTime"));
    if (!runGoesOn(self, run))
        return false;
    whenIdle([this] { controller()->getImage(0, -1); });
    return true;
}

// Returns false when the run ended during the wait. True means that the series was asked for; it
// may still be queued behind a busy device.
bool Calibrator::runSerie(int count, bool wait)
{
    const int delay = intParameter("delayTime");
    if (wait) {
        const quint64 run = m_run;
        QPointer<Calibrator> self(this);
        log(QStringLiteral("Wait %1 msec").arg(delay));
        waitProcessingEvents(delay);
        if (!runGoesOn(self, run))
            return false;
    }
    log(QStringLiteral("Start serie: %1").arg(count));
    // The lists start with the series itself, so that no image asked for
    // before it counts in it.
    whenIdle([this, delay, count] {
        m_areas.clear();
        m_intensities.clear();
        setProgress(0.0);
        // From here on endSerie() accepts the end of a series as belonging to this run.
        m_serieRunning = true;
        controller()->startSerie(delay, count, 0, delay, 1);
    });
    return true;
}

void Calibrator::removePowerDelta()
{
    const int delta = m_appliedPowerDelta;
    // Cleared before anything else, so a second call finds nothing left to take back.
    m_appliedPowerDelta = 0;
    DeviceController *dc = m_controller;
    if (delta == 0 || !dc || !dc->connected())
        return;
    LogStream().noquote() << "Remove power delta" << delta;
    dc->setParameter(powerName(), powerParameter() - delta);
    // An older write still waiting would be superfluous, since the one made below sends the
    // current parameters.
    cancelPendingPowerWrite();
    if (!dc->busy()) {
        dc->writeParameters();
        return;
    }
    // The device takes a write only while idle: it follows the end of the
    // current work, also when this object is gone by then.
    auto *pending = new QObject(dc);
    // The helper is a child of the controller and the context of this connection, so the write
    // does not depend on the Calibrator and the connection dies with either end.
    connect(dc, &DeviceController::busyChanged, pending, [dc, pending] {
        if (dc->busy())
            return;
        // The write makes the device busy and then idle again; without this disconnection those
        // signals would trigger another write before the helper is deleted.
        QObject::disconnect(dc, nullptr, pending, nullptr);
        pending->deleteLater();
        dc->writeParameters();
    });
    m_pendingPowerWrite = pending;
}

void Calibrator::cancelPendingPowerWrite()
{
    // Deleting the helper also removes its connection, so the delayed write does not happen.
    // Deleting null is harmless.
    delete m_pendingPowerWrite.data();
    m_pendingPowerWrite = nullptr;
}

// ---- public slots ----------------------------------------------------------------------

void Calibrator::start()
{
    // A run that still works ends first, handing back the power it added.
    if (m_working) {
        QPointer<Calibrator> self(this);
        stop();
        if (!self)
            return;
    }
    // Comes after stop(), which raises the number too; the value kept here is the one this run is
    // compared with.
    const quint64 run = ++m_run;
    m_resetMode = false;
    m_nothingToAdjust = false;
    m_appliedPowerDelta = 0;
    m_serieRunning = false;
    m_writesUnderWay = 0;
    connectController(true);
    DeviceController *dc = controller();
    if (!dc->connected()) {
        // Nothing has been set up yet, but stop() still reports complete(false) to whoever waits
        // for the result.
        stop();
        return;
    }
    const QString chipId = dc->chipId();
    // Fills in defaults and stored settings first; the downloaded set overrides them below.
    m_data.load(dc->deviceType(), chipId, groupName);

    QPointer<Calibrator> self(this);
    if (!m_offline) {
        // The receiver of this signal may stop the run or delete the object, so both are checked
        // after it and again after the download.
        emit downloadParams();
        if (!self || m_run != run)
            return;
        QVariantMap params;
        bool ok;
        {
            // The inner block ends the hold before self is tested, so the worker is already handed
            // back or scheduled for deletion when this function goes on.
            WorkerHold hold(m_rpcWorker, this);
            ok = m_rpcWorker->calibrationParams(chipId, params);
        }
        if (!self)
            return;
        emit endDownloadParams();
        // A stop, a disconnection or another start during the download ended
        // this run.
        if (!self || m_run != run)
            return;
        if (!ok) {
            const bool busy = m_rpcWorker->lastCallBusy();
            // The run was not yet marked as working, so it ends here with an error and without
            // complete().
            disconnectController();
            emit error(RPCWorker::failedCallText(busy,
                                                 tr("Error calculating data. Please try again.")));
            return;
        }
        m_data.setProperties(params);
    }
    if (!checkParameters()) {
        disconnectController();
        emit error(tr("Error calculating data. Please try again."));
        return;
    }

    log(QStringLiteral("Calibration started"));
    // Has to come before the first device command, because whenIdle() drops requests while
    // m_working is false.
    setWorking(true);
    setProgress(0.0);
    if (!runGoesOn(self, run))
        return;
    // Two procedures exist. These devices repeat a series, a voltage change and a pause until the
    // area fits; VELMORA2 and the VM3 devices adjust power, black level and contrast in turn.
    if (dc->deviceType() != DeviceType::VELMORA2 && !dc->isVM3()) {
        m_step = STEP_VOLTAGE_SERIE;
        runSerie(intParameter("numImages"), false);
    } else {
        setStartParams();
    }
}

void Calibrator::stop()
{
    // Raised first, so that queued requests and waits of the run find themselves outdated whatever
    // happens below.
    ++m_run;
    disconnectController();
    QPointer<Calibrator> self(this);
    setWorking(false);
    setWaiting(false);
    if (!self)
        return;
    // A reset has no series to stop and no added power to take back, and it reports through
    // endReset() instead of complete().
    if (m_resetMode) {
        log(QStringLiteral("Device was reset."));
        return;
    }
    log(QStringLiteral("Calibration stopped"));
    // The slots are already disconnected, so the end of this series is not evaluated.
    controller()->stopSerie();
    removePowerDelta();
    emit complete(false);
}

void Calibrator::reset()
{
    ++m_run;
    m_resetMode = true;
    // The power gets a fixed value below, so an amount added earlier must not be subtracted from
    // it.
    m_appliedPowerDelta = 0;
    m_serieRunning = false;
    m_writesUnderWay = 0;
    connectController(false);
    setWorking(true);
    LogStream().noquote() << "Reset device";
    setProcessLevels(0, 0);
    setPower(fixedResetPower, false);
    controller()->setParameter(QStringLiteral("filter_mode"), fixedResetFilterMode);
    // This call sends the write, which carries the power and filter mode set just before. Its
    // confirmation emits endReset() and ends the reset.
    setBlackLevel(fixedResetBlackLevel);
}

// ---- the procedure -----------------------------------------------------------------------

void Calibrator::setStartParams()
{
    // Set before the write below, because paramsSent() looks at the step to start the first
    // series.
    m_step = STEP_START_PARAMS;
    DeviceController *dc = controller();
    const int powerDelta = intParameter("powerDelta");
    if (powerDelta != 0) {
        // The device's range limits the added power; what was really added is
        // taken back later.
        const int before = powerParameter();
        // If the device stops at 500, a power of 490 with a delta of 15 ends at 500 and 10 is
        // remembered.
        setPower(before + powerDelta, false);
        m_appliedPowerDelta = powerParameter() - before;
    }
    // With a lower level of 160 and a middle level of 300, a power of 135 is replaced by 300
    // before the first series.
    if (powerParameter() < intParameter("lowPowerLevel"))
        setPower(intParameter("midPowerLevel"), false);
    dc->setParameter(QStringLiteral("delay2"), intParameter("delay"));
    if (dc->fanSupported())
        dc->setParameter(QStringLiteral("fan_on"), 1);
    writeParameters();
}

// True means that the mean area lies within the bounds. On false the caller has nothing left to
// do: either a corrected power is on its way and nextStep is set for its confirmation, or the run
// has failed. The first series has bounds of its own.
bool Calibrator::checkMidArea(Step nextStep, bool first)
{
    const double mid = meanIntValue(m_areas.constData(), m_areas.size());
    const int low = intParameter(first ? "lowAreaBoundFirst" : "lowAreaBound");
    const int high = intParameter(first ? "highAreaBoundFirst" : "highAreaBound");
    LogStream().noquote() << "End serie. Mid Area" << mid << " (" << low << ", " << high << ")";
    const QString failed = tr("Calibration has failed. Please check the connection of the "
                              "calibration cable and try again. If the problem persists - contact "
                              "your local representative.");
    if (mid < lowestMidArea) {
        log(QStringLiteral("Very low mid area."));
        fail(failed);
        return false;
    }
    if (low <= mid && mid <= high) {
        log(QStringLiteral("Area in bounds."));
        return true;
    }
    const int power = powerParameter();
    // A larger area means less power. With a target of 12300 and a pulseK of 75, a mean of 13050
    // is 750 too high and lowers the power by 10. A deviation under half of pulseK rounds to no
    // change.
    int next = power - qRound((mid - intParameter("targetArea")) / double(intParameter("pulseK")));
    // Limiting from above and then from below gives a value inside the range because
    // checkParameters() has made sure that the lower level is not above the higher one.
    next = qMin(next, intParameter("highPowerLevel"));
    next = qMax(next, intParameter("lowPowerLevel"));
    if (next != power) {
        setPower(next, false);
        // The device's own range may hold the power where it is.
        if (powerParameter() != power) {
            // The step must be in place before the write, whose confirmation is judged by it.
            m_step = nextStep;
            writeParameters();
            return false;
        }
    }
    log(QStringLiteral("Cant change power."));
    // The device emulator has no power to adjust: its glow is what it is, and
    // no cable is to blame.
    if (!controller()->parameterExists(powerName())) {
        // Set before fail(), so that it already holds when the receivers of the error signal run.
        m_nothingToAdjust = true;
        fail(tr("The device emulator needs no calibration: it has no power to adjust."));
        return false;
    }
    fail(failed);
    return false;
}

// Returns true when the cycles are over, either because the area fits or because the voltage
// cannot move further. False means that a new voltage was written and its confirmation starts the
// pause before the next series.
bool Calibrator::adjustVoltage()
{
    const int mid = int(meanIntValue(m_areas.constData(), m_areas.size()));
    m_areas.clear();
    DeviceController *dc = controller();
    const QString voltage = QStringLiteral("voltage");
    const int old = dc->parameter(voltage).toInt();
    const int low = intParameter("lowAreaBound");
    const int high = intParameter("highAreaBound");
    int next = old;
    // Aims at the middle of the bounds in whole steps. With bounds of 13000 and 14000 and a pulseK
    // of 200, a mean of 12700 is 800 below the middle and raises the voltage by 4.
    if (mid < low || mid > high)
        next = old + ((low + high) / 2 - mid) / intParameter("pulseK");
    log(QStringLiteral("midarea: %1, old voltage: %2, new voltage: %3")
                .arg(mid)
                .arg(old)
                .arg(next));
    if (next == old)
        return true;
    // Each limit counts in the direction of the move alone, so a voltage that is already above the
    // upper level can still be lowered.
    if ((next > old && next > intParameter("highPowerLevel"))
        || (next < old && next < intParameter("lowPowerLevel"))) {
        log(QStringLiteral("Voltage out of bounds."));
        return true;
    }
    log(QStringLiteral("Set new params: %1 -> %2").arg(old).arg(next));
    dc->setParameter(voltage, next);
    // A voltage that the device's own range keeps unchanged ends the cycles
    // as one out of bounds does.
    if (dc->parameter(voltage).toInt() == old) {
        log(QStringLiteral("Voltage out of bounds."));
        return true;
    }
    writeParameters();
    return false;
}

void Calibrator::connectionChanged()
{
    DeviceController *dc = controller();
    if (dc->connected()) {
        m_data.load(dc->deviceType(), dc->chipId(), groupName);
        return;
    }
    QPointer<Calibrator> self(this);
    stop();
    // Saved after the run has ended, and only if the object survived the signals that stop()
    // sends.
    if (self)
        m_data.save();
}

void Calibrator::serieCounterChanged()
{
    if (!m_working)
        return;
    const DeviceController *dc = controller();
    // The test avoids a division by zero; image 3 of 4 gives 75 percent.
    if (dc->serieMaxCounter() > 0)
        setProgress(dc->serieCounter() * 100.0 / dc->serieMaxCounter());
}

// Checks where the test object lies in each image, then treats the image by step. During a series
// it just records area and intensity for the later mean; in STEP_SPECTRUM it judges the single
// image and makes one correction, whose confirmation brings the next image.
void Calibrator::imageReady(int currentScanId)
{
    // The calibration asks for its images with scan id 0.
    if (!m_working || currentScanId != 0)
        return;
    DeviceController *dc = controller();
    const FingerParam *finger = dc->fingerParameters();
    // An image without evaluated parameters is skipped and does not end the run.
    if (!finger)
        return;
    const int area = finger->area();
    const Ellipse *ellipse = finger->ellipse();
    const double axisA = ellipse->axisA();
    const double axisB = ellipse->axisB();
    LogStream().noquote() << "AREA:" << area;

    const QSize size = dc->imageSize();
    const int w = size.width();
    const int h = size.height();
    const double cx = ellipse->cx();
    const double cy = ellipse->cy();
    // Converting NaN, infinity or a huge number to int is undefined, so the centre is tested
    // before the cast.
    const bool centreKnown
            = std::isfinite(cx) && std::isfinite(cy) && std::fabs(cx) < 1e9 && std::fabs(cy) < 1e9;
    const int x = centreKnown ? int(cx) : -1;
    const int y = centreKnown ? int(cy) : -1;
    // The centre must lie in the middle half of the image in both directions: at a width of 640, x
    // may run from 160 to 479.
    const bool placed = centreKnown && x >= w / 4 && x <= w / 4 + w / 2 - 1 && y >= h / 4
                        && y <= h / 4 + h / 2 - 1 && axisA >= minAxis && axisA <= maxAxis
                        && axisB >= minAxis && axisB <= maxAxis
                        && std::fabs(axisA - axisB) <= maxAxisDifference && area >= minArea;
    if (!placed) {
        fail(tr("Wrong position of titanium cylinder."));
        return;
    }

    if (m_step != STEP_SPECTRUM) {
        m_areas.append(area);
        m_intensities.append(finger->midIntensity());
        return;
    }

    const int minimum = finger->spectrumFiltered()->minIntencity();
    const int width = finger->spectrumFiltered()->width();
    // The minimum is brought into its range first; the width is looked at once that holds.
    if (checkSpectrumMin()) {
        if (checkSpectrumWidth()) {
            m_step = STEP_FINAL_SERIE;
            // The counter starts again, since the final series uses it for its own repetitions.
            m_retries = 0;
            runSerie(intParameter("numImages"), false);
            return;
        }
        // The confirmation of the black-level write asks for the next image
        // (one image per correction: a second request would come back in a
        // later step).
        const int d = intParameter("spectrumWidth") - width;
        // A spectrum that is too narrow gets more contrast and a lower black level. With a
        // required width of 227, a width of 201 lacks 26: at steps of 1.3 and 2.0 the contrast
        // rises by 20 and the black level falls by 13.
        changeProcessLevels(0, qRound(d / doubleParameter("contrastStep")));
        setBlackLevel(blackLevel() - qRound(d / doubleParameter("blackLevelStepContrast")));
        return;
    }
    // Bounds the corrections of the minimum, which would otherwise go on for a device that does
    // not respond.
    if (m_retries >= intParameter("maxRetriesCount")) {
        fail(tr("Can't calibrate device."));
        return;
    }
    ++m_retries;
    int brightness = 0;
    int contrast = 0;
    dc->processImageLevels(brightness, contrast);
    // The step size depends on whether contrast is already applied, as the two cases have separate
    // parameters.
    const double step = contrast > 0 ? doubleParameter("blackLevelStepContrast")
                                     : doubleParameter("blackLevelStep");
    // A minimum above the target raises the black level: 33 against 23 at a step of 2.0 adds 5.
    setBlackLevel(blackLevel() + qRound((minimum - intParameter("spectrumMin")) / step));
}

// Judges the finished series by the step it was taken in. Each branch starts the next series,
// sends a write that paramsSent() continues from, or ends the run.
void Calibrator::endSerie()
{
    // The end of a series that this run did not start, or one already handled, is ignored.
    if (!m_working || !m_serieRunning)
        return;
    m_serieRunning = false;
    switch (m_step) {
    case STEP_VOLTAGE_SERIE:
        if (adjustVoltage())
            onCalibrationComplete();
        break;
    case STEP_FIRST_SERIE:
        // On false checkMidArea() has already sent a new power or ended the run. After a new power
        // the first series is repeated.
        if (checkMidArea(STEP_FIRST_POWER, true)) {
            // Judged on the controller's present finger parameters. If they already fit, the whole
            // adjustment of levels is skipped.
            if (checkSpectrumMin() && checkSpectrumWidth()) {
                m_step = STEP_FINAL_SERIE;
                m_retries = 0;
                runSerie(intParameter("numImages"), false);
            } else {
                setProcessLevels(intParameter("startBrightness"), intParameter("startContrast"));
                m_step = STEP_START_LEVELS;
                setBlackLevel(intParameter("startBlackLevel"));
            }
        }
        break;
    case STEP_FINAL_SERIE:
        // Passing the same step means that a corrected power leads to another final series,
        // counted in paramsSent().
        if (checkMidArea(STEP_FINAL_SERIE, false)) {
            if (m_appliedPowerDelta != 0) {
                m_step = STEP_RESTORE_POWER;
                const int delta = m_appliedPowerDelta;
                // Cleared before the power is lowered, so that a stop() from here on does not
                // subtract the amount a second time.
                m_appliedPowerDelta = 0;
                setPower(powerParameter() - delta, true);
            } else {
                onCalibrationComplete();
            }
        }
        break;
    default:
        // No series is expected in the remaining steps, so one that ends there stops the run.
        stop();
        break;
    }
}

void Calibrator::paramsSent()
{
    // Confirmations of writes that this run did not send are ignored; they would push the
    // procedure on too early.
    if (!m_working || m_writesUnderWay == 0)
        return;
    --m_writesUnderWay;
    if (m_resetMode) {
        QPointer<Calibrator> self(this);
        emit endReset();
        if (self)
            stop();
        return;
    }
    switch (m_step) {
    case STEP_VOLTAGE_SERIE:
        // The pause ends in ticker(), which returns to STEP_VOLTAGE_SERIE.
        m_step = STEP_WAIT;
        setWaiting(true);
        break;
    case STEP_START_PARAMS:
    case STEP_FIRST_POWER:
        // Waits first only when the power has just been changed. The old step is read for that
        // before it is replaced, and it is replaced only if the run survived the wait.
        if (runSerie(intParameter("numImagesFirstCheck"), m_step == STEP_FIRST_POWER))
            m_step = STEP_FIRST_SERIE;
        break;
    case STEP_SPECTRUM:
        takeImage();
        break;
    case STEP_START_LEVELS:
        m_retries = 0;
        // Set before takeImage(), which handles events while it waits; the image has to arrive in
        // the new step.
        m_step = STEP_SPECTRUM;
        takeImage();
        break;
    case STEP_FINAL_SERIE:
        // Limits how often the final series may be repeated after a power correction.
        if (m_retries >= intParameter("maxRetriesCount")) {
            fail(tr("Can't calibrate device."));
        } else {
            ++m_retries;
            runSerie(intParameter("numImages"), true);
        }
        break;
    case STEP_RESTORE_POWER:
        onCalibrationComplete();
        break;
    case STEP_WAIT:
    case STEP_FIRST_SERIE:
        break;
    }
}

void Calibrator::ticker(int counter)
{
    if (!m_working || m_step != STEP_WAIT)
        return;
    // With an interval of 30 and a counter of 12, 18 is reported; at 30 or more the next series
    // begins.
    const int remaining = m_interval - counter;
    if (remaining > 0) {
        emit wait(remaining);
        return;
    }
    setWaiting(false);
    m_step = STEP_VOLTAGE_SERIE;
    runSerie(intParameter("numImages"), false);
}

// ---- the result --------------------------------------------------------------------------

void Calibrator::onCalibrationComplete()
{
    log(QStringLiteral("Calibration complete"));
    // Ends the run as stop() does, but without stopping a series or reporting a failure.
    ++m_run;
    disconnectController();
    QPointer<Calibrator> self(this);
    setWorking(false);
    setWaiting(false);
    if (!self)
        return;

    // runSerie() empties this list when a series begins, so the mean covers the last series alone.
    const double calValue = meanValue(m_intensities.constData(), m_intensities.size());
    const double testObjectArea = meanIntValue(m_areas.constData(), m_areas.size());
    // A mean of 104 gives 130 / 104 = 1.25. Without a usable intensity the multiplier is the
    // neutral 1.0.
    const double multiplier = calValue > 0.0 ? referenceIntensity / calValue : 1.0;
    const DeviceController *dc = controller();
    // Fetched before the upload, so that the result stays with this device even if the connection
    // changes meanwhile.
    const QString chipId = dc->chipId();
    // The figures are stored as text with fixed decimals, a multiplier of 1.25 as 1.25000. The
    // same record serves the upload and the offline file.
    const QJsonObject record{
            {QStringLiteral("chipid"), chipId},
            {QStringLiteral("calvalue"), QString::number(calValue, 'f', 2)},
            {QStringLiteral("multiplier"), QString::number(multiplier, 'f', 5)},
            {QStringLiteral("devicetype"), dc->deviceName()},
            {QStringLiteral("testobjectarea"), QString::number(testObjectArea, 'f', 2)}};

    if (!m_offline) {
        emit uploadCalibration();
        if (!self)
            return;
        int code;
        {
            WorkerHold hold(m_rpcWorker, this);
            code = m_rpcWorker->setCalibration(record);
        }
        // The service has the result: its date and multiplier are kept even
        // when this object went away during the upload.
        if (!self) {
            if (code == 0)
                saveCalibration(chipId, currentTime(), currentTime(), multiplier);
            return;
        }
        emit endUploadCalibration();
        if (code == 0) {
            const qint64 now = currentTime();
            // An online calibration sets both dates, so the offline one is no longer due that day
            // either.
            saveCalibration(chipId, now, now, multiplier);
        }
        if (!self)
            return;
        if (code != 0) {
            emit error(RPCWorker::failedCallText(m_rpcWorker->lastCallBusy(),
                                                 tr("Error calculating data. Please try again.")));
            if (!self)
                return;
        }
        emit complete(code == 0);
        return;
    }

    DownloadSource *source = ContentSourceManager::instance()->getDownloadSource(
            ContentSourceManager::EXP_DOWNLOAD_SOURCE);
    // Stays false when there is no source to give a folder; the run then ends with complete(false)
    // and keeps the earlier date and multiplier.
    bool saved = false;
    QString path;
    if (source) {
        // A fresh name for each result, so that one still waiting in the folder is not
        // overwritten.
        path = uniqueFilePath(source->cacheDir(), QStringLiteral("off_"), QStringLiteral("vdf"));
        DataFile document;
        document.setFileName(path);
        document.setIsOffline(true);
        document.setChipId(chipId);
        document.setExpType(ExperimentTypes::CALIBRATION_SCAN);
        document.setOfflineDataString(
                QString::fromUtf8(QJsonDocument(record).toJson(QJsonDocument::Compact)));
        saved = document.saveFile();
    }
    // The date and multiplier count only once the file for the upload exists.
    if (saved)
        saveCalibration(chipId, 0, currentTime(), multiplier);
    else
        log(QStringLiteral("Offline calibration not saved: %1").arg(path));
    emit complete(saved);
}
