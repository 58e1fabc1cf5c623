/*
 * Drives the device from one long-running loop in run. A pass serves queued requests, looks for a
 * device if none is open, advances the tick clock and performs one step of the current work mode.
 * Other threads steer the loop through values and a request queue guarded by handOverMutex, while
 * deviceMutex guards the open device and stays locked during detection and scans. Where both are
 * held, deviceMutex is taken first. A lost connection ends in closeDevice, and a later pass starts
 * detection again.
 */
#include "device/deviceworker.h"

#include "app/debuglogger.h"
#include "app/logstream.h"
#include "app/texthelpers.h"
#include "device/devicelog.h"
#include "device/lumexdevice.h"
#include "device/lumexhardware.h"
#include "device/protocols/lumexvelmora.h"
#include "device/protocols/lumexvelmora2.h"
#include "device/protocols/lumexvelmora3.h"
#include "device/transports/lumexemulator.h"
#include "device/transports/lumexhardwarebluetoothwin.h"
#include "device/transports/lumexhardwareemulator.h"
#include "device/transports/lumexhardwareftdi.h"
#include "device/transports/lumexhardwareserial.h"
#include "device/transports/lumexhardwareweb.h"
#include "device/xorchecksum.h"

#include <QMetaObject>
#include <QStringList>

namespace {

// Each id has exactly eight characters, the length that identifyDevice cuts out of the reply; an
// id of another length could never match.
const char *const typeIdVelmora = "05vidcam";
const char *const typeIdVelmora2 = "tvelbase";
const char *const typeIdVelmora3 = "velmora3";
const char *const typeIdEmulator = "emulator";

// Milliseconds by which the loop clock advances per step; ticks and series captures are timed on
// this grid.
constexpr qint64 loopStep = 40;
constexpr int identificationReplyLength = 12;

// A hand-over value read under its lock.
template <typename T>
T readLocked(QMutex &mutex, const T &member)
{
    // The copy for the caller is made before the lock is released.
    QMutexLocker locker(&mutex);
    return member;
}

// Stores a hand-over value under its lock; false when it was unchanged.
template <typename T>
bool storeLocked(QMutex &mutex, T &member, const T &value)
{
    QMutexLocker locker(&mutex);
    if (member == value)
        return false;
    member = value;
    return true;
}

using DeviceLog::log;

bool isWebTransport(const LumexHardware *transport)
{
    return transport && transport->inherits("LumexHardwareWeb");
}

} // namespace

DeviceWorker::DeviceWorker(QObject *parent)
    : QObject(parent)
    , m_transportFactory(&DeviceWorker::createTransports)
    , m_deviceFactory(&DeviceWorker::createDevice)
{
    // Signals queued to another thread carry copies of their arguments, which Qt can only make for
    // types registered under these names.
    qRegisterMetaType<DeviceWorker::WorkMode>("DeviceWorker::WorkMode");
    qRegisterMetaType<Ellipse *>("Ellipse*");
    qRegisterMetaType<QByteArrayList>("QByteArrayList");
}

DeviceWorker::~DeviceWorker()
{
    // Normally the loop has released everything; this covers a loop that never ran.
    delete m_device;
    qDeleteAll(m_transports);
}

QList<LumexHardware *> DeviceWorker::createTransports()
{
    // Detection order: FTDI, Serial, Emulator, Web, Bluetooth.
    return {new LumexHardwareFTDI, new LumexHardwareSerial, new LumexHardwareEmulator,
            new LumexHardwareWeb, new LumexHardwareBluetoothWin};
}

LumexDevice *DeviceWorker::createDevice(const QString &typeId)
{
    if (typeId == QLatin1String(typeIdVelmora))
        return new LumexVelmora;
    if (typeId == QLatin1String(typeIdVelmora2))
        return new LumexVelmora2;
    if (typeId == QLatin1String(typeIdVelmora3))
        return new LumexVelmora3;
    if (typeId == QLatin1String(typeIdEmulator))
        return new LumexEmulator;
    return nullptr;
}

// Must list the same ids as createDevice. identifyDevice asks here first, so an id known only to a
// device factory is still rejected.
bool DeviceWorker::isKnownTypeId(const QString &typeId)
{
    return typeId == QLatin1String(typeIdVelmora) || typeId == QLatin1String(typeIdVelmora2)
           || typeId == QLatin1String(typeIdVelmora3) || typeId == QLatin1String(typeIdEmulator);
}

void DeviceWorker::setTransportFactory(TransportFactory factory)
{
    m_transportFactory = std::move(factory);
}

void DeviceWorker::setDeviceFactory(DeviceFactory factory)
{
    m_deviceFactory = std::move(factory);
}

void DeviceWorker::setRetryPause(int msecs)
{
    m_retryPause = msecs;
}

void DeviceWorker::setTickInterval(int msecs)
{
    // runTicker divides by this interval, so zero or a negative number becomes 1.
    m_tickInterval = qMax(1, msecs);
}

// ---- hand-over values -------------------------------------------------------

int DeviceWorker::scanFingerNumber() const
{
    return readLocked(handOverMutex, m_scanFingerNumber);
}

void DeviceWorker::setScanFingerNumber(int finger)
{
    // The signal goes out after storeLocked has released the lock, so a directly connected slot
    // can call the getters. The other setters keep to the same rule.
    if (storeLocked(handOverMutex, m_scanFingerNumber, finger))
        emit scanFingerNumberChanged();
}

int DeviceWorker::seriesDelayTime() const
{
    return readLocked(handOverMutex, m_seriesDelayTime);
}

void DeviceWorker::setSeriesDelayTime(int msecs)
{
    if (storeLocked(handOverMutex, m_seriesDelayTime, msecs))
        emit seriesDelayTimeChanged();
}

int DeviceWorker::serieCounter() const
{
    return readLocked(handOverMutex, m_serieCounter);
}

void DeviceWorker::setSerieCounter(int counter)
{
    if (storeLocked(handOverMutex, m_serieCounter, counter))
        emit serieCounterChanged(counter);
}

int DeviceWorker::maxBadImages() const
{
    return readLocked(handOverMutex, m_maxBadImages);
}

void DeviceWorker::setMaxBadImages(int count)
{
    if (storeLocked(handOverMutex, m_maxBadImages, count))
        emit maxBadImagesChanged();
}

DeviceWorker::WorkMode DeviceWorker::workMode() const
{
    return readLocked(handOverMutex, m_workMode);
}

void DeviceWorker::setWorkMode(WorkMode mode)
{
    {
        QMutexLocker locker(&handOverMutex);
        if (m_workMode == mode)
            return;
        // Ticks are counted per mode, so the counter restarts at 0 together with the change.
        m_tickCounter = 0;
        m_workMode = mode;
    }
    emit workModeChanged();
}

int DeviceWorker::serieMaxCounter() const
{
    return readLocked(handOverMutex, m_serieMaxCounter);
}

void DeviceWorker::setSerieMaxCounter(int count)
{
    {
        // Count and limit change under one lock. Otherwise the loop could compare the old count
        // with the new limit: after 5 captures, a new series of 3 would end before its first
        // image.
        QMutexLocker locker(&handOverMutex);
        m_serieCounter = 0;
        m_serieMaxCounter = count;
    }
    emit serieCounterChanged(0);
}

void DeviceWorker::setStartDelay(int msecs)
{
    QMutexLocker locker(&handOverMutex);
    // The due time lies on the time axis of m_elapsed, which the loop clock follows in steps of 40
    // ms. With 10000 ms elapsed and a delay of 500, the time is 10500, and the capture becomes due
    // when the loop clock reaches 10520.
    const qint64 now = m_elapsed.isValid() ? m_elapsed.elapsed() : 0;
    m_nextCaptureTime = now + msecs;
}

void DeviceWorker::setPreferredHardware(const QString &hardware, const QString &name)
{
    QMutexLocker locker(&handOverMutex);
    if (m_preferredHardware == hardware && m_preferredName == name)
        return;
    m_preferredHardware = hardware;
    m_preferredName = name;
    // Only noted here; connectDevice closes the current device and searches again on the loop's
    // next pass.
    m_reconnectRequested = true;
}

QString DeviceWorker::preferredHardware() const
{
    QMutexLocker locker(&handOverMutex);
    return m_preferredHardware;
}

QString DeviceWorker::preferredName() const
{
    QMutexLocker locker(&handOverMutex);
    return m_preferredName;
}

QList<LumexHardware *> DeviceWorker::hardwareList() const
{
    QMutexLocker locker(&handOverMutex);
    // The list is a copy, but the transports still belong to the worker and are deleted when the
    // loop ends.
    return m_transports;
}

bool DeviceWorker::isConnected() const
{
    // Waits while the loop holds the device, which can last for a whole scan or detection round.
    QMutexLocker locker(&deviceMutex);
    return m_device != nullptr;
}

LumexDevice *DeviceWorker::currentDevice() const
{
    QMutexLocker locker(&deviceMutex);
    return m_device;
}

LumexHardware *DeviceWorker::currentTransport() const
{
    // An atomic read, so unlike currentDevice it does not wait for a running scan.
    return m_transport.load();
}

// ---- requests ---------------------------------------------------------------

void DeviceWorker::enqueueRequest(std::function<void()> request)
{
    {
        QMutexLocker locker(&handOverMutex);
        if (m_loopRunning) {
            m_requestQueue.append(std::move(request));
            return;
        }
    }
    // No loop runs (not started yet, or already ended): nothing is open, and
    // the request finds no device or transport.
    QMutexLocker locker(&deviceMutex);
    // Runs on the caller's own thread, before enqueueRequest returns.
    request();
}

void DeviceWorker::serveRequests()
{
    QList<std::function<void()>> requests;
    {
        QMutexLocker locker(&handOverMutex);
        // Taking the whole list at once leaves handOverMutex free while the requests run, so other
        // threads can queue more; those wait for the next pass.
        requests.swap(m_requestQueue);
    }
    for (const auto &request : qAsConst(requests)) {
        // Locked per request rather than for the batch, which lets a thread waiting for the device
        // in between two requests.
        QMutexLocker locker(&deviceMutex);
        request();
    }
}

void DeviceWorker::setProcessImageLevels(int brightness, int contrast)
{
    enqueueRequest([this, brightness, contrast] {
        if (!m_device)
            return;
        m_device->setProcessImageLevels(brightness, contrast);
        // The relay transport forwards the settings to the remote device.
        if (auto *web = qobject_cast<LumexHardwareWeb *>(m_transport.load()))
            web->sendParams(m_device->saveProcessImageSettings());
    });
}

qint64 DeviceWorker::writeBytes(const QByteArray &bytes)
{
    return callAndWait<qint64>([this, bytes]() -> qint64 {
        // The transport is looked up when the request runs, not when it is made, because the
        // connection may have changed in between.
        LumexHardware *transport = m_transport.load();
        if (!transport)
            return 0;
        LogStream() << "Write bytes directly" << bytes;
        return transport->write(bytes);
    });
}

QByteArray DeviceWorker::readBytes(int maxSize)
{
    return callAndWait<QByteArray>([this, maxSize]() -> QByteArray {
        LumexHardware *transport = m_transport.load();
        if (!transport || maxSize <= 0)
            return QByteArray();
        // QIODevice::read allocates the size asked for before reading.
        const QByteArray bytes = transport->read(qMin(maxSize, MaxDirectRead));
        LogStream() << "Read bytes directly" << bytes;
        return bytes;
    });
}

qint64 DeviceWorker::bytesAvailable()
{
    return callAndWait<qint64>([this]() -> qint64 {
        LumexHardware *transport = m_transport.load();
        return transport ? transport->bytesAvailable() : 0;
    });
}

bool DeviceWorker::connectRelay()
{
    for (LumexHardware *transport : hardwareList()) {
        // The call is queued and runs on the transport's thread. True therefore means that the
        // call was placed, not that the host was reached.
        if (isWebTransport(transport))
            return QMetaObject::invokeMethod(transport, "connectToHost", Qt::QueuedConnection);
    }
    return false;
}

// Only requests the end. The loop sees the flag at the start of a pass, closes the device and
// deletes the transports itself.
void DeviceWorker::stop()
{
    if (LumexHardware *transport = m_transport.load())
        transport->stop();
    m_quitRequested.store(true);
}

// ---- slots ------------------------------------------------------------------

void DeviceWorker::closeDevice()
{
    // Locks again when the caller already holds deviceMutex, as the loop does, so that mutex has
    // to be recursive.
    QMutexLocker locker(&deviceMutex);
    if (m_device) {
        // The device goes before the transport it was opened on. The transport itself is only
        // closed, not deleted, because the next detection round uses it again.
        delete m_device;
        m_device = nullptr;
        emit parametersChanged();
    }
    if (LumexHardware *transport = m_transport.load()) {
        transport->close();
        m_transport.store(nullptr);
    }
    emit connectionChanged();
    log(QStringLiteral("Device closed"));
}

void DeviceWorker::readParams()
{
    setWorkMode(READ_PARAMS);
}

void DeviceWorker::writeParams(const QVariantMap &params)
{
    {
        QMutexLocker locker(&handOverMutex);
        // A write is accepted only when idle; during a capture, a series or another transfer it is
        // dropped without a signal. The check shares one lock with the change, so no other thread
        // can set a mode in between.
        if (m_workMode != IDLE)
            return;
        m_paramsToWrite = params;
        m_tickCounter = 0;
        m_workMode = WRITE_PARAMS;
    }
    emit workModeChanged();
}

// ---- the loop ---------------------------------------------------------------

void DeviceWorker::run()
{
    // The transports are created here rather than in the constructor, so that these objects belong
    // to the thread that runs the loop.
    const QList<LumexHardware *> transports
            = m_transportFactory ? m_transportFactory() : QList<LumexHardware *>();
    {
        QMutexLocker locker(&handOverMutex);
        m_transports = transports;
        m_tickCounter = 0;
        // A work mode or start delay set before the loop starts is dropped here.
        m_workMode = IDLE;
        m_elapsed.start();
        m_nextCaptureTime = 0;
        m_loopRunning = true;
    }
    // The quit flag is not cleared here: a stop that came before the loop
    // started must still end it.
    m_loopClock = 0;
    m_stepsCounted = 0;
    m_lastSecond = 0;
    m_lastRequestTime = QDateTime();

    for (;;) {
        if (m_quitRequested.load()) {
            // Cleared so that a later call of run does not end at once.
            m_quitRequested.store(false);
            closeDevice();
            // Requests that came meanwhile find nothing open; waiting callers
            // get their neutral answers.
            QList<std::function<void()>> requests;
            QList<LumexHardware *> owned;
            {
                QMutexLocker locker(&handOverMutex);
                requests.swap(m_requestQueue);
                // The flag falls under the same lock that takes the last requests. A request
                // therefore either is in this list or sees the flag and runs on its caller's
                // thread; none stays behind with a caller waiting for it.
                m_loopRunning = false;
            }
            for (const auto &request : qAsConst(requests)) {
                QMutexLocker locker(&deviceMutex);
                request();
            }
            {
                // Same lock order as in connectDevice; the reverse order could deadlock. The list
                // is emptied under both locks, so hardwareList stops handing out the transports
                // before they are deleted.
                QMutexLocker deviceLocker(&deviceMutex);
                QMutexLocker locker(&handOverMutex);
                owned.swap(m_transports);
            }
            qDeleteAll(owned);
            return;
        }

        pumpEventsBriefly();
        serveRequests();

        bool connected;
        {
            // The lock covers the attempt only, so that the pause after a failure does not keep
            // other threads away from the device.
            QMutexLocker locker(&deviceMutex);
            connected = connectDevice();
        }
        if (!connected) {
            pause(m_retryPause);
            continue;
        }

        QMutexLocker locker(&deviceMutex);
        // Set by capture when it gave up the connection. The new connection gets one try to
        // deliver that image, with true as the last argument of scanImages where capture passes
        // false, and the frame carries the time of the original request. The flag is cleared
        // first, so a failure here is not repeated.
        if (m_pendingImage) {
            m_pendingImage = false;
            log(QStringLiteral("Try to receive image from buffer after disconnect..."));
            QByteArrayList frames;
            bool flag = false;
            if (m_device && m_device->scanImages(frames, &flag, scanFingerNumber(), true)) {
                emit imageReceived(frames, m_lastRequestTime, false, nullptr);
            } else {
                closeDevice();
                log(QStringLiteral("Operation failed send empty frame..."));
                continue;
            }
        }
        // The ticker comes first because it advances the loop clock by which a series decides
        // whether a capture is due. It may also close a dead connection, so the work modes check
        // m_device themselves.
        runTicker();
        runWorkMode();
    }
}

void DeviceWorker::pause(int msecs)
{
    // Sliced so that a stop request ends the pause early.
    QElapsedTimer timer;
    timer.start();
    while (!m_quitRequested.load()) {
        const qint64 left = msecs - timer.elapsed();
        if (left <= 0)
            break;
        // The last slice shrinks to the time left: a pause of 50 ms sleeps about 20, 20 and 10.
        QThread::msleep(ulong(qMin<qint64>(left, 20)));
    }
}

void DeviceWorker::runTicker()
{
    qint64 steps;
    {
        QMutexLocker locker(&handOverMutex);
        steps = m_elapsed.elapsed() / loopStep;
    }
    // Catches up step by step after a long scan, so no tick is lost. With an interval of 1000, a
    // first call after 2100 ms makes 52 steps up to 2080 and emits two ticks, at 1000 and 2000.
    while (m_stepsCounted < steps) {
        m_loopClock += loopStep;
        const qint64 second = m_loopClock / m_tickInterval;
        const bool newSecond = second != m_lastSecond;
        ++m_stepsCounted;
        m_lastSecond = second;
        if (!newSecond)
            continue;
        int counter;
        {
            QMutexLocker locker(&handOverMutex);
            counter = m_tickCounter++;
        }
        emit ticker(counter);
        LumexHardware *transport = m_transport.load();
        // Checked once per tick. The steps not yet counted are made up on the next call.
        if (transport && !transport->isAlive()) {
            closeDevice();
            return;
        }
    }
}

void DeviceWorker::changeWorkMode(WorkMode mode)
{
    {
        QMutexLocker locker(&handOverMutex);
        if (m_workMode == mode)
            return;
        m_tickCounter = 0;
        m_workMode = mode;
    }
    emit workModeChanged();
}

void DeviceWorker::runWorkMode()
{
    switch (workMode()) {
    case IDLE:
        break;
    case GET_IMAGE:
        // One try per request: the mode returns to IDLE whether or not a frame arrived.
        capture(QDateTime::currentDateTime());
        if (workMode() != IDLE)
            changeWorkMode(IDLE);
        break;
    case SERIE: {
        bool due = false;
        bool finished = false;
        int counter = 0;
        {
            QMutexLocker locker(&handOverMutex);
            // A limit of 0 means no limit, and the series runs until the mode changes. With a
            // limit of 3, the captures are numbered 1 to 3 and the next pass ends the series. The
            // number rises before the capture, so failed ones count too.
            if (m_serieMaxCounter != 0 && m_serieCounter >= m_serieMaxCounter) {
                finished = true;
            } else if (m_loopClock >= m_nextCaptureTime) {
                counter = ++m_serieCounter;
                // The delay runs from the start of a capture, not from its end. With a delay of
                // 500 and a scan that takes 700 ms, the next capture is due on the following pass.
                m_nextCaptureTime = m_loopClock + m_seriesDelayTime;
                due = true;
            }
        }
        if (finished) {
            changeWorkMode(END_SERIE);
        } else if (due) {
            emit serieCounterChanged(counter);
            capture(QDateTime::currentDateTime());
        }
        break;
    }
    case END_SERIE:
        // Reset before the signal, so a listener that asks for the counter on endSerie gets 0.
        resetSerie();
        emit endSerie();
        changeWorkMode(IDLE);
        break;
    case READ_PARAMS:
        if (m_device && m_device->readParams()) {
            emit paramsReceived();
            changeWorkMode(IDLE);
        } else {
            // The mode stays READ_PARAMS, so the read is repeated once a device is connected
            // again.
            closeDevice();
        }
        break;
    case WRITE_PARAMS: {
        QVariantMap params;
        {
            QMutexLocker locker(&handOverMutex);
            // Copied so that handOverMutex is not held during the transfer. The original stays
            // until the device has accepted it, so after a lost connection the same values are
            // sent again.
            params = m_paramsToWrite;
        }
        if (m_device && m_device->writeParams(params)) {
            emit paramsSent();
            changeWorkMode(IDLE);
            QMutexLocker locker(&handOverMutex);
            m_paramsToWrite.clear();
        } else {
            closeDevice();
        }
        break;
    }
    }
}

void DeviceWorker::resetSerie()
{
    QMutexLocker locker(&handOverMutex);
    m_tickCounter = 0;
    m_nextCaptureTime = 0;
    m_serieCounter = 0;
}

void DeviceWorker::capture(const QDateTime &requestTime)
{
    m_lastRequestTime = requestTime;
    // Only failures in a row count, as a success sets the counter back to 0. With a limit of 3,
    // three failed scans are just logged; the fourth call does not scan but closes the device and
    // leaves the image to the loop, which tries for it after reconnecting.
    if (m_device && m_badImageCount < maxBadImages()) {
        QByteArrayList frames;
        bool flag = false;
        if (m_device->scanImages(frames, &flag, scanFingerNumber(), false)) {
            m_badImageCount = 0;
            emit imageReceived(frames, requestTime, false, nullptr);
        } else {
            log(QStringLiteral("Error receiving image..."));
            ++m_badImageCount;
        }
        return;
    }
    closeDevice();
    m_pendingImage = true;
}

// ---- detection and identification -------------------------------------------

bool DeviceWorker::connectDevice()
{
    QMutexLocker deviceLocker(&deviceMutex);
    bool reconnect;
    QString hardware;
    QString preferredName;
    {
        QMutexLocker locker(&handOverMutex);
        // The flag is taken and cleared together with the names it refers to. A change that
        // arrives during the search sets it again and is handled on the next pass.
        reconnect = m_reconnectRequested;
        m_reconnectRequested = false;
        hardware = m_preferredHardware;
        preferredName = m_preferredName;
    }
    if (reconnect)
        closeDevice();
    if (m_device)
        return true;

    DebugLogger *logger = DebugLogger::instance();
    // Comes after the early return for an open device; each way out below has to flush the buffer.
    logger->startBuffering();
    if (!hardware.isEmpty())
        log(QStringLiteral("Preffered hardware: %1 (%2)").arg(hardware, preferredName));

    for (LumexHardware *transport : hardwareList()) {
        // A preferred transport is searched even if it is excluded from automatic detection, and
        // the others are then skipped.
        const bool takesPart
                = hardware.isEmpty() ? transport->autoDetect() : transport->name() == hardware;
        if (!takesPart)
            continue;
        log(QStringLiteral("%1 hardware device list:").arg(transport->name()));
        if (!transport->listDevices()) {
            log(QStringLiteral("Error list devices"));
            continue;
        }
        emit hardwareItemListChanged(transport->name());
        const DeviceList entries = transport->items();
        if (entries.isEmpty()) {
            log(QStringLiteral("List empty"));
            continue;
        }
        for (const DeviceListEntry &entry : entries) {
            log(entry.description);
            // An empty preferred name accepts any entry, and the first one that identifies itself
            // wins.
            if (!preferredName.isEmpty() && preferredName != entry.name)
                continue;
            if (identifyDevice(transport, entry.name)) {
                logger->flushBuffer();
                m_badImageCount = 0;
                return true;
            }
        }
    }
    log(QStringLiteral("No suitable devices found."));
    logger->flushBuffer();
    return false;
}

// Opens the transport, asks for the type id, creates the matching device and accepts it only if it
// opens and has a chip id. Each way out emits connecting(false), to balance the connecting(true)
// at the start.
bool DeviceWorker::identifyDevice(LumexHardware *transport, const QString &name)
{
    QMutexLocker deviceLocker(&deviceMutex);
    emit connecting(true);

    if (isWebTransport(transport))
        transport->setChipId(name);
    transport->setDeviceName(name);

    if (!transport->isOpen() && !transport->open(QIODevice::ReadWrite)) {
        log(QStringLiteral("Can't open %1 device: %2")
                    .arg(transport->name(), transport->errorText()));
        emit connecting(false);
        return false;
    }
    log(QStringLiteral("Device opened"));
    log(QStringLiteral("Check serial number..."));

    quint8 request[4];
    request[0] = 0xC0;
    request[1] = 0x00;
    request[2] = 0x00;
    request[3] = xorChecksum(request, 3);
    if (transport->write(reinterpret_cast<const char *>(request), sizeof(request))
        != qint64(sizeof(request))) {
        log(QStringLiteral("Can't get serial number: %1").arg(transport->errorText()));
        failIdentification(transport, true);
        return false;
    }

    char reply[identificationReplyLength];
    const qint64 got = transport->read(reply, identificationReplyLength);
    if (got != identificationReplyLength) {
        log(QStringLiteral("Can't get serial number: %1").arg(transport->errorText()));
        failIdentification(transport, true);
        return false;
    }
    log(QStringLiteral("Identification answer: ") + LumexDevice::hexDump(reply, int(got)));

    const auto *bytes = reinterpret_cast<const quint8 *>(reply);
    // The 12 bytes are a fixed header in 0 to 2, the type id in 3 to 10 and a checksum over those
    // eight in 11. A wrong header or checksum rejects the reply before the id is read.
    if (bytes[0] != 0x45 || bytes[1] != 0x00 || bytes[2] != 0x45
        || bytes[11] != xorChecksum(bytes + 3, 8)) {
        log(QStringLiteral("Can't get serial number: invalid checksum"));
        failIdentification(transport, true);
        return false;
    }

    const QString typeId = QString::fromLatin1(reply + 3, 8);
    // From here on closeDevice can find the transport, which is why later failures go through it.
    m_transport.store(transport);

    if (!isKnownTypeId(typeId)) {
        log(QStringLiteral("Wrong serial number: %1").arg(typeId));
        failIdentification(transport, false);
        return false;
    }
    LumexDevice *device = m_deviceFactory ? m_deviceFactory(typeId) : nullptr;
    if (!device) {
        log(QStringLiteral("No device class for %1").arg(typeId));
        failIdentification(transport, false);
        return false;
    }

    // Stored and connected before openOn, so that parameter changes signalled during opening are
    // passed on and a failed opening is cleaned up by closeDevice.
    m_device = device;
    connect(device, &LumexDevice::parametersChanged, this, &DeviceWorker::parametersChanged);
    connect(this, &DeviceWorker::ticker, device, &LumexDevice::processTicker);

    if (!device->openOn(transport)) {
        log(QStringLiteral("Can't open device: %1").arg(typeId));
        failIdentification(transport, false);
        return false;
    }

    // This type gets its chip id from the transport, and only FTDI is asked for it. On another
    // transport the device is closed before needToFixDriver goes out. Other types must have a chip
    // id by now, or the next check rejects them.
    if (device->type() == DeviceType::VELMORA) {
        if (transport->name() == QLatin1String("FTDI")) {
            device->setChipId(transport->chipId());
        } else {
            log(QStringLiteral("Can't get ChipID on serial device. Need to fix driver."));
            closeDevice();
            emit needToFixDriver();
            emit connecting(false);
            return false;
        }
    }

    if (device->chipId().isEmpty()) {
        log(QStringLiteral("ChipId is empty."));
        failIdentification(transport, false);
        return false;
    }

    device->setSerialNumber(transport->serialNumber());
    log(QStringLiteral("Device %1 opened. ChipID: %2 Serial: %3")
                .arg(QString::fromStdString(device->deviceType().name()), device->chipId(),
                     device->serialNumber()));

    if (device->deviceType().isVM3())
        device->turnFan(false);

    // A device on the relay takes the image settings that the relay last
    // reported.
    if (auto *web = qobject_cast<LumexHardwareWeb *>(transport))
        device->loadProcessImageSettings(web->relayParameters());

    // Sent last, when chip id, serial number and image settings are in place for listeners to
    // read.
    emit connectionChanged();
    emit connecting(false);
    return true;
}

void DeviceWorker::failIdentification(LumexHardware *transport, bool closeTransportOnly)
{
    // Before m_transport is set, closeDevice would not reach this transport, so it is closed
    // directly.
    if (closeTransportOnly)
        transport->close();
    else
        closeDevice();
    emit connecting(false);
}
