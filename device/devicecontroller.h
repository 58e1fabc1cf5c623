#pragma once

#include "calibration/ellipsepossettings.h"
#include "device/deviceparametersmodel.h"
#include "device/devicetype.h"
#include "document/ellipse.h"
#include "document/fingerparam.h"
#include "scan/fingertype.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QDateTime>
#include <QImage>
#include <QList>
#include <QObject>
#include <QSize>
#include <QString>
#include <QTimer>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <memory>

class DeviceWorker;
class GlowFrameAnalysis;
class LumexHardware;
class QThread;
struct GlowResult;

// The device layer's facade on the GUI thread: owns the device thread and its
// worker, mirrors the connection, identity, series and fan state into
// properties, analyses every received frame and hands the requests of the
// scanning pages, the calibration and the device dialogs to the worker.
class DeviceController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool connected READ connected NOTIFY connectedChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(DeviceType::Type deviceType READ deviceType NOTIFY deviceChanged)
    Q_PROPERTY(QString deviceName READ deviceName NOTIFY deviceChanged)
    Q_PROPERTY(QString deviceStringState READ deviceStringState NOTIFY deviceChanged)
    Q_PROPERTY(QString prefferedHardware READ prefferedHardware WRITE setPrefferedHardware NOTIFY
                       prefferedHardwareChanged)
    Q_PROPERTY(QString prefferedHardwareName READ prefferedHardwareName WRITE
                       setPrefferedHardwareName NOTIFY prefferedHardwareNameChanged)
    Q_PROPERTY(QString chipId READ chipId NOTIFY chipIdChanged)
    Q_PROPERTY(QString serialNumber READ serialNumber NOTIFY serialNumberChanged)
    Q_PROPERTY(QSize imageSize READ imageSize WRITE setImageSize NOTIFY imageSizeChanged)
    Q_PROPERTY(QImage image READ image NOTIFY imageReady)
    Q_PROPERTY(QImage imageFiltered READ imageFiltered NOTIFY imageReady)
    Q_PROPERTY(QDateTime imageDateTime READ imageDateTime NOTIFY imageReady)
    Q_PROPERTY(DeviceParametersModel *parameters READ parameters CONSTANT)
    Q_PROPERTY(EllipsePosSettings *ellipsePosSettings READ ellipsePosSettings CONSTANT)
    Q_PROPERTY(FingerParam *fingerParameters READ fingerParameters WRITE setFingerParameters NOTIFY
                       fingerParametersChanged)
    Q_PROPERTY(FingerType::Type currentFinger READ currentFinger WRITE setCurrentFinger NOTIFY
                       currentFingerChanged)
    Q_PROPERTY(bool autoClean READ autoClean WRITE setAutoClean NOTIFY autoCleanChanged)
    Q_PROPERTY(bool manualClean READ manualClean WRITE setManualClean NOTIFY manualCleanChanged)
    Q_PROPERTY(bool fixedNoiseLevel READ fixedNoiseLevel WRITE setFixedNoiseLevel NOTIFY
                       fixedNoiseLevelChanged)
    Q_PROPERTY(int noiseLevel READ noiseLevel WRITE setNoiseLevel NOTIFY noiseLevelChanged)
    Q_PROPERTY(bool isSerie READ isSerie NOTIFY isSerieChanged)
    Q_PROPERTY(int serieCounter READ serieCounter NOTIFY serieCounterChanged)
    Q_PROPERTY(int serieMaxCounter READ serieMaxCounter NOTIFY serieMaxCounterChanged)
    Q_PROPERTY(bool isCustomEllipse READ isCustomEllipse NOTIFY isCustomEllipseChanged)
    Q_PROPERTY(Ellipse *customEllipse READ customEllipse NOTIFY customEllipseChanged)
    Q_PROPERTY(bool fanSupported READ fanSupported NOTIFY fanSupportedChanged)
    Q_PROPERTY(bool fanOn READ fanOn NOTIFY fanOnChanged)
    Q_PROPERTY(int fanTimer READ fanTimer NOTIFY fanTimerChanged)

public:
    // Creates the controller on first use (GUI thread only); the constructor
    // starts the device thread.
    static DeviceController *instance();
    // Stops the device thread and deletes the controller.
    static void release();
    // A set-up that every controller created from now on applies to its worker
    // before the device thread starts (tests: scripted transports and devices,
    // a faster ticker); an empty function for none.
    static void setWorkerSetup(std::function<void(DeviceWorker *)> setup);

    bool connected() const { return m_connected; }
    bool busy() const { return m_busy; }
    DeviceType::Type deviceType() const { return m_deviceType.type(); }
    bool isVM3() const { return m_deviceType.isVM3(); }
    QString deviceName() const;
    QString deviceStringState() const;
    QString prefferedHardware() const { return m_prefferedHardware; }
    QString prefferedHardwareName() const { return m_prefferedHardwareName; }
    QString chipId() const { return m_chipId; }
    QString serialNumber() const { return m_serialNumber; }
    QSize imageSize() const { return m_imageSize; }
    QImage image() const { return m_image; }
    QImage imageFiltered() const { return m_imageFiltered; }
    QDateTime imageDateTime() const { return m_imageDateTime; }
    DeviceParametersModel *parameters() const { return m_parameters; }
    EllipsePosSettings *ellipsePosSettings() const { return m_ellipsePosSettings; }
    FingerParam *fingerParameters() const { return m_fingerParameters; }
    FingerType::Type currentFinger() const { return m_currentFinger; }
    bool autoClean() const { return m_autoClean; }
    bool manualClean() const { return m_manualClean; }
    bool fixedNoiseLevel() const { return m_fixedNoiseLevel; }
    int noiseLevel() const { return m_noiseLevel; }
    bool isSerie() const { return m_isSerie; }
    int serieCounter() const { return m_serieCounter; }
    int serieMaxCounter() const { return m_serieMaxCounter; }
    bool isCustomEllipse() const { return m_isCustomEllipse; }
    Ellipse *customEllipse() const { return m_customEllipse; }
    bool fanSupported() const { return m_fanSupported; }
    bool fanOn() const { return m_fanOn; }
    int fanTimer() const { return m_fanTimer; }

    void setPrefferedHardware(const QString &hardware);
    void setPrefferedHardwareName(const QString &name);
    void setImageSize(const QSize &size);
    // Replaces the pointer only.
    void setFingerParameters(FingerParam *fingerParameters);
    void setCurrentFinger(FingerType::Type finger);
    void setAutoClean(bool on);
    void setManualClean(bool on);
    void setFixedNoiseLevel(bool on);
    void setNoiseLevel(int level);

    // Answers about the open device; neutral without one.
    bool calibrationRequired() const;
    QVariantMap processImageSettings() const;
    void loadProcessImageSettings(const QVariantMap &map);
    void processImageLevels(int &brightness, int &contrast) const;
    void setProcessImageLevels(int brightness, int contrast);

    // Raw bytes to and from the current transport (remote tuning). Carried out
    // on the device thread; the caller waits.
    qint64 writeBytes(const QByteArray &data);
    QByteArray readBytes(int maxSize);
    qint64 bytesAvailable();
    // Asks every relay transport to connect to its host (queued on the device
    // thread).
    void connectWebHardware();

    // The worker's transports in detection order; empty until its loop runs.
    QList<LumexHardware *> hardwareList() const;

    // Outside frames fed into the analysis.
    void postImages(const QByteArray &image, int width, int height, const QDateTime &dt,
                    bool customEllipse, Ellipse *ellipse, int currentScanId);
    void processImage(const QImage &image, const QDateTime &dt, bool customEllipse,
                      Ellipse *ellipse, int currentScanId);
    void postTestImage(int currentScanId);

    // The step of the fan countdown (1000 ms); tests shorten it.
    void setFanCountdownInterval(int msecs);

    Q_INVOKABLE void turnFan(bool on);
    Q_INVOKABLE bool parameterExists(const QString &name) const;
    Q_INVOKABLE QVariant parameter(const QString &name) const;
    Q_INVOKABLE void setParameter(const QString &name, const QVariant &value);
    Q_INVOKABLE void setPrefferedHardwareAndName(const QString &hardware, const QString &name);

signals:
    void connectedChanged();
    void busyChanged();
    void chipIdChanged();
    void serialNumberChanged();
    void imageSizeChanged();
    void fingerParametersChanged();
    void currentFingerChanged();
    void autoCleanChanged();
    void manualCleanChanged();
    void fixedNoiseLevelChanged();
    void noiseLevelChanged();
    void isSerieChanged();
    void serieCounterChanged();
    void serieMaxCounterChanged();
    void isCustomEllipseChanged();
    void customEllipseChanged();
    void fanSupportedChanged();
    void fanOnChanged();
    void fanTimerChanged();
    void deviceChanged();
    void prefferedHardwareChanged();
    void prefferedHardwareNameChanged();
    void hardwareItemListChanged(QString hardwareName);
    void imageReady(int currentScanId);
    void endSerie();
    void paramsReceived();
    void paramsSent();
    void needToFixDriver();
    void needToUnFixDriver();
    void ticker(int counter);
    void connecting(bool connecting);

public slots:
    void connectionChanged();
    void serieCntChanged(int counter);
    void workModeChanged();
    void parametersChanged();
    void fanTimout();
    void closeDevice();
    void getImage(int currentScanId, int finger);
    void getImage(int currentScanId);
    void getImage();
    void startSerie(int delay, int maxCaptures, int currentScanId, int startDelayMsecs,
                    int maxbadimages);
    void startSerie(int delay, int maxCaptures, int currentScanId, int startDelayMsecs);
    void startSerie(int delay, int maxCaptures, int currentScanId);
    void startSerie(int delay, int maxCaptures);
    void stopSerie();
    void readParams();
    void writeParameters();
    void imageReceived(QByteArrayList images, QDateTime dt, bool customEllipse, Ellipse *ellipse);

public:
    // The measurement of one frame as imageReceived makes it, before the
    // frame's pictures are logged and the finger parameters are refilled:
    // image, imageFiltered and imageDateTime are set and the glow record is
    // filled, its energies with the calibration multiplier given. False when the frame is not
    // analysed (no pixels, or a size beyond any sensor); image and imageFiltered are then null.
    // Frames after the first of a size allocate nothing here.
    bool analyseFrame(const QByteArray &frame, const QDateTime &dt, bool customEllipse,
                      const Ellipse *ellipse, double multiplier);

private:
    DeviceController();
    ~DeviceController() override;

    void logFramePictures();
    void finishFrame(const GlowResult &record);
    // An 8-bit grey picture of the frame (width bytes a line) from the pool.
    QImage greyPicture(const QByteArray &frame, int width, int height);
    void setFanTimer(int value);
    void setFanOn(bool on);
    void setBusy(bool busy);
    void setIsSerie(bool isSerie);

    bool m_connected = false;
    bool m_busy = false;
    QString m_chipId;
    QString m_serialNumber;
    QSize m_imageSize{-1, -1};
    EllipsePosSettings *m_ellipsePosSettings = nullptr;
    FingerParam *m_fingerParameters = nullptr;
    FingerType::Type m_currentFinger = FingerType::FINGER_1R;
    bool m_autoClean = true;
    bool m_manualClean = false;
    bool m_fixedNoiseLevel = false;
    int m_noiseLevel = 0;
    bool m_isSerie = false;
    int m_serieCounter = 0;
    int m_serieMaxCounter = 0;
    bool m_isCustomEllipse = false;
    Ellipse *m_customEllipse = nullptr;
    bool m_fanSupported = false;
    bool m_fanOn = false;
    int m_fanTimer = 0;
    DeviceType m_deviceType;
    QString m_prefferedHardware;
    QString m_prefferedHardwareName;
    DeviceWorker *m_worker = nullptr;
    QThread *m_deviceThread = nullptr;
    QImage m_image;
    QImage m_imageFiltered;
    QDateTime m_imageDateTime;
    DeviceParametersModel *m_parameters = nullptr;
    QTimer m_fanCountdown;
    int m_currentScanId = 0;
    // The analysis of every frame reuses these: no allocation per frame.
    std::unique_ptr<GlowResult> m_record;
    std::unique_ptr<GlowFrameAnalysis> m_analysis;
    QByteArray m_workFrame;
    // The pictures of image and imageFiltered, reused once nobody else holds
    // them (the log writer keeps a few while it writes them).
    static constexpr int PictureCount = 8;
    QImage m_pictures[PictureCount];
    int m_nextPicture = 0;

    static DeviceController *s_instance;
    static std::function<void(DeviceWorker *)> s_workerSetup;
};
