#pragma once

#include "document/ellipse.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QDateTime>
#include <QElapsedTimer>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QRecursiveMutex>
#include <QString>
#include <QThread>
#include <QVariantMap>

#include <atomic>
#include <functional>
#include <future>
#include <memory>

class LumexDevice;
class LumexHardware;

// The one object on the device thread: owns the transports, keeps a device
// connected (detection and identification), runs the polling loop with its
// one-second ticker and alive check, and carries out the work modes that the
// device controller sets. Results go back only as signals.
//
// Locks: handOverMutex guards the values that the GUI thread hands over (work
// mode, series values, preferred hardware, parameter map, request queue);
// deviceMutex (recursive) guards the current device and transport and is held
// by the device thread for every exchange with them. Lock order: deviceMutex
// before handOverMutex. Operations that exchange data with the device or its
// transport are queued as requests and served by the loop on the device thread.
class DeviceWorker : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int scanFingerNumber READ scanFingerNumber WRITE setScanFingerNumber NOTIFY
                       scanFingerNumberChanged)
    Q_PROPERTY(int seriesDelayTime READ seriesDelayTime WRITE setSeriesDelayTime NOTIFY
                       seriesDelayTimeChanged)
    Q_PROPERTY(int serieCounter READ serieCounter WRITE setSerieCounter NOTIFY serieCounterChanged)
    Q_PROPERTY(int maxBadImages READ maxBadImages WRITE setMaxBadImages NOTIFY maxBadImagesChanged)

public:
    enum WorkMode {
        IDLE = 0,
        GET_IMAGE = 1,
        SERIE = 2,
        END_SERIE = 3,
        READ_PARAMS = 4,
        WRITE_PARAMS = 5
    };
    Q_ENUM(WorkMode)

    // Makes the transports when the loop starts, in the order of the list.
    using TransportFactory = std::function<QList<LumexHardware *>()>;
    // Makes the device object for an identification type id; null when this
    // build has no class for it.
    using DeviceFactory = std::function<LumexDevice *(const QString &typeId)>;

    explicit DeviceWorker(QObject *parent = nullptr);
    ~DeviceWorker() override;

    // The transports of the program, in detection order.
    static QList<LumexHardware *> createTransports();
    // The device class of a type id ("05vidcam", "tvelbase", "velmora3", "emulator").
    static LumexDevice *createDevice(const QString &typeId);
    // Whether the type id names one of the known device generations.
    static bool isKnownTypeId(const QString &typeId);

    // Set before the thread starts; tests put scripted transports and devices here.
    void setTransportFactory(TransportFactory factory);
    void setDeviceFactory(DeviceFactory factory);
    // The pause after a failed connection attempt (1000 ms).
    void setRetryPause(int msecs);
    // The period of the ticker and the alive check (1000 ms).
    void setTickInterval(int msecs);

    // Hand-over values (any thread).
    int scanFingerNumber() const;
    void setScanFingerNumber(int finger);
    int seriesDelayTime() const;
    void setSeriesDelayTime(int msecs);
    int serieCounter() const;
    void setSerieCounter(int counter);
    int maxBadImages() const;
    void setMaxBadImages(int count);
    WorkMode workMode() const;
    void setWorkMode(WorkMode mode);
    int serieMaxCounter() const;
    void setSerieMaxCounter(int count);
    void setStartDelay(int msecs);
    void setPreferredHardware(const QString &hardware, const QString &name);
    QString preferredHardware() const;
    QString preferredName() const;

    // A copy of the transport list (empty until the loop has started). Reading
    // a transport's name or items from it needs deviceMutex.
    QList<LumexHardware *> hardwareList() const;
    // Under deviceMutex from the GUI thread.
    bool isConnected() const;
    LumexDevice *currentDevice() const;
    LumexHardware *currentTransport() const;

    // Device operations carried out on the device thread. The callers of the
    // waiting ones must not hold deviceMutex.
    void setProcessImageLevels(int brightness, int contrast);
    qint64 writeBytes(const QByteArray &bytes);
    // At most maxSize bytes, and never more than MaxDirectRead in one call.
    QByteArray readBytes(int maxSize);
    static constexpr int MaxDirectRead = 16 * 1024 * 1024;
    qint64 bytesAvailable();
    bool connectRelay();
    // Aborts the current transport's waits and ends the loop; takes no lock.
    void stop();

    // Appends an operation to the request queue; it runs on the device thread
    // under deviceMutex. Without a running loop it runs at once.
    void enqueueRequest(std::function<void()> request);

    // Detection and identification (device thread, under deviceMutex).
    bool connectDevice();
    bool identifyDevice(LumexHardware *transport, const QString &name);

    mutable QMutex handOverMutex;
    mutable QRecursiveMutex deviceMutex;

public slots:
    void run();
    void closeDevice();
    void readParams();
    void writeParams(const QVariantMap &params);

signals:
    void scanFingerNumberChanged();
    void seriesDelayTimeChanged();
    // The counter as it was when it changed: it is reset when the series
    // ends, perhaps before a queued receiver reads it.
    void serieCounterChanged(int counter);
    void maxBadImagesChanged();
    void connectionChanged();
    void workModeChanged();
    void imageReceived(QByteArrayList images, QDateTime dt, bool customEllipse, Ellipse *ellipse);
    void ticker(int counter);
    void endSerie();
    void paramsReceived();
    void paramsSent();
    void needToFixDriver();
    void needToUnFixDriver();
    void parametersChanged();
    void hardwareItemListChanged(QString hardwareName);
    void dataReceived(QByteArray data);
    void connecting(bool connecting);

private:
    template <typename T>
    T callAndWait(std::function<T()> call);

    void serveRequests();
    void runTicker();
    void runWorkMode();
    void capture(const QDateTime &requestTime);
    // The end of a series: counter, next capture time and tick count back to 0.
    void resetSerie();
    // Sets the mode from the loop: restarts the ticker count and signals.
    void changeWorkMode(WorkMode mode);
    void failIdentification(LumexHardware *transport, bool closeTransportOnly);
    void pause(int msecs);

    // Hand-over values (handOverMutex).
    int m_scanFingerNumber = -1;
    int m_seriesDelayTime = 5000;
    int m_serieCounter = 0;
    int m_maxBadImages = 5;
    WorkMode m_workMode = IDLE;
    int m_tickCounter = 0;
    int m_serieMaxCounter = 0;
    qint64 m_nextCaptureTime = 0;
    QString m_preferredHardware;
    QString m_preferredName;
    bool m_reconnectRequested = false;
    QVariantMap m_paramsToWrite;
    QList<std::function<void()>> m_requestQueue;
    bool m_loopRunning = false;
    QElapsedTimer m_elapsed;
    QList<LumexHardware *> m_transports;

    // Device and transport (deviceMutex).
    LumexDevice *m_device = nullptr;
    std::atomic<LumexHardware *> m_transport{nullptr};

    // Loop state (device thread only).
    qint64 m_loopClock = 0;
    qint64 m_stepsCounted = 0;
    qint64 m_lastSecond = 0;
    QDateTime m_lastRequestTime;
    bool m_pendingImage = false;
    int m_badImageCount = 0;

    std::atomic_bool m_quitRequested{false};
    TransportFactory m_transportFactory;
    DeviceFactory m_deviceFactory;
    int m_retryPause = 1000;
    int m_tickInterval = 1000;
};

Q_DECLARE_METATYPE(DeviceWorker::WorkMode)

template <typename T>
T DeviceWorker::callAndWait(std::function<T()> call)
{
    if (QThread::currentThread() == thread()) {
        QMutexLocker locker(&deviceMutex);
        return call();
    }
    auto promise = std::make_shared<std::promise<T>>();
    std::future<T> result = promise->get_future();
    enqueueRequest([promise, call] { promise->set_value(call()); });
    return result.get();
}
