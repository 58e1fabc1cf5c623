/*
 * Gives a scanning page the properties it binds to and the slots that drive a scan, and reports
 * progress through signals. startExperiment() takes the kind of scan, then scan() asks for a
 * single picture and startSerie() for a run of them, while imageReady() and ticker() take
 * notifications from outside. The received, upload and panel signals carry an index that tells
 * which picture or slot they are about. The per-finger arrays and the set of uploaded slots near
 * the end of the class hold what is known of the slots. Imported pictures wait in a queue of their
 * own, and environment series gather text records.
 */
#pragma once

#include "document/experimenttypes.h"
#include "glow/fingercheckrecord.h"
#include "scan/fingertype.h"

#include <QDate>
#include <QDateTime>
#include <QImage>
#include <QList>
#include <QModelIndex>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

// Only pointers to these classes appear below, so their names are enough here; code that uses
// their members has to include their headers itself.
class CaptureTimes;
class DeviceController;
class Ellipse;
class FingerParam;
class RPCWorker;
class ScanImageSet;
class VideoEncoder;

// The controller of the scans made on one scanning page: it keeps the state
// of the current scan, forwards captures to the device controller, stores
// every processed image in the scan's image set, posts it to the cloud
// service and judges it.
class Scanner : public QObject
{
    Q_OBJECT

    Q_PROPERTY(bool offline READ offline WRITE setOffline NOTIFY offlineChanged)
    Q_PROPERTY(ExperimentTypes::Type currentMode READ currentMode NOTIFY currentModeChanged)
    Q_PROPERTY(bool connected READ connected NOTIFY connectedChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(bool expStarted READ expStarted NOTIFY expStartedChanged)
    Q_PROPERTY(int expId READ expId NOTIFY expIdChanged)
    Q_PROPERTY(bool canScan READ canScan NOTIFY canScanChanged)
    Q_PROPERTY(bool canStop READ canStop NOTIFY canStopChanged)
    Q_PROPERTY(bool canReset READ canReset NOTIFY canResetChanged)
    Q_PROPERTY(bool canAnalyze READ canAnalyze NOTIFY canAnalyzeChanged)
    Q_PROPERTY(bool scanning READ scanning NOTIFY scanningChanged)
    Q_PROPERTY(bool isSerie READ isSerie NOTIFY isSerieChanged)
    Q_PROPERTY(int serieCounter READ serieCounter NOTIFY serieCounterChanged)
    Q_PROPERTY(int serieMaxCounter READ serieMaxCounter NOTIFY serieMaxCounterChanged)
    Q_PROPERTY(bool incrementFingerIndex READ incrementFingerIndex WRITE setIncrementFingerIndex
                       NOTIFY incrementFingerIndexChanged)
    Q_PROPERTY(bool isWaiting READ isWaiting NOTIFY isWaitingChanged)
    Q_PROPERTY(int waitSeconds READ waitSeconds NOTIFY waitSecondsChanged)
    Q_PROPERTY(bool onPreview READ onPreview NOTIFY onPreviewChanged)
    Q_PROPERTY(bool isVideoRecording READ isVideoRecording NOTIFY isVideoRecordingChanged)
    Q_PROPERTY(bool recordVideo READ recordVideo WRITE setRecordVideo NOTIFY recordVideoChanged)
    Q_PROPERTY(bool needToCalibrate READ needToCalibrate NOTIFY needToCalibrateChanged)
    Q_PROPERTY(bool autoCleanEnabled READ autoCleanEnabled NOTIFY autoCleanEnabledChanged)
    Q_PROPERTY(bool autoClean READ autoClean WRITE setAutoClean NOTIFY autoCleanChanged)
    Q_PROPERTY(bool cleanImagesEnabled READ cleanImagesEnabled NOTIFY cleanImagesEnabledChanged)
    Q_PROPERTY(int cardId READ cardId WRITE setCardId NOTIFY cardIdChanged)
    Q_PROPERTY(QString userName READ userName WRITE setUserName NOTIFY userNameChanged)
    Q_PROPERTY(int userSex READ userSex WRITE setUserSex NOTIFY userSexChanged)
    Q_PROPERTY(
            QDate userBirthday READ userBirthday WRITE setUserBirthday NOTIFY userBirthdayChanged)
    Q_PROPERTY(QString comments READ comments WRITE setComments NOTIFY commentsChanged)
    Q_PROPERTY(FingerType::Type currentFinger READ currentFinger WRITE setCurrentFinger NOTIFY
                       currentFingerChanged)
    Q_PROPERTY(int currentFingerIndex READ currentFingerIndex WRITE setCurrentFingerIndex NOTIFY
                       currentFingerIndexChanged)
    Q_PROPERTY(bool isError READ isError NOTIFY isErrorChanged)
    Q_PROPERTY(QString errorString READ errorString NOTIFY errorStringChanged)
    Q_PROPERTY(bool isErrorFingers READ isErrorFingers NOTIFY isErrorFingersChanged)
    Q_PROPERTY(QString errorFingersString READ errorFingersString NOTIFY errorFingersStringChanged)
    Q_PROPERTY(bool batteryPresent READ batteryPresent NOTIFY batteryPresentChanged)
    Q_PROPERTY(int battery READ battery NOTIFY batteryChanged)
    Q_PROPERTY(bool lowBattery READ lowBattery NOTIFY lowBatteryChanged)
    Q_PROPERTY(QImage image READ image NOTIFY imageReceived)
    Q_PROPERTY(QImage imageFiltered READ imageFiltered NOTIFY imageReceived)
    Q_PROPERTY(QDateTime imageDateTime READ imageDateTime NOTIFY imageReceived)
    Q_PROPERTY(uint imageDateTimeT READ imageDateTimeT NOTIFY imageReceived)
    Q_PROPERTY(FingerParam *fingerParameters READ fingerParameters NOTIFY imageReceived)

public:
    // There is no value for a refused picture, so NO_STATE must not be read as a failure: it says
    // only that nothing has been judged.
    enum FingerCheckState {
        NO_STATE = 0,    // no judgement yet
        IMG_WARNING = 1, // accepted but flagged
        IMG_OK = 2       // accepted without remarks
    };
    // Registers the names with Qt's meta-object system, so that QML and debug output can use them
    // instead of bare numbers.
    Q_ENUM(FingerCheckState)

    // The position data of a finger slot, the input of the position check.
    using FingerPositionData = FingerCheckRecord;

    // One entry of the frame interval lists.
    struct CaptureInterval
    {
        int frames = 1;
        int seconds = 0;
        int interval = 0; // ms
        QString name;
    };

    // An image waiting to go through the device pipeline.
    struct ImportItem
    {
        QString path;
        int finger = 0;
        int index = 0;
        // Null by default, so image.isNull() tells an entry that carries no pixels.
        QImage image;
        // Needed beside the numbers below because they all start at 0.0: without the flag, an
        // entry with no ellipse of its own would look like one with an ellipse of no size at the
        // origin.
        bool customEllipse = false;
        // The same five values, in the same order, as in the text
        // "ellipse{cx|cy|axisA|axisB|theta}" that StoredFingerAnalysis reads. They are plain
        // numbers, so a queued entry does not depend on an Ellipse object staying alive.
        double cx = 0.0;
        double cy = 0.0;
        double axisA = 0.0;
        double axisB = 0.0;
        double theta = 0.0;
    };

    explicit Scanner(QObject *parent = nullptr);
    // Virtual through QObject, so deleting the scanner by way of its parent or a QObject pointer
    // still runs this destructor.
    ~Scanner() override;

    bool offline() const { return m_offline; }
    // Whether the last call to the service that failed was told the service
    // is busy (rather than finding no service).
    bool serviceBusy() const;
    ExperimentTypes::Type currentMode() const { return m_currentMode; }
    bool connected() const { return m_connected; }
    bool busy() const { return m_busy; }
    bool expStarted() const { return m_expStarted; }
    int expId() const { return m_expId; }
    bool canScan() const { return m_canScan; }
    bool canStop() const { return m_canStop; }
    bool canReset() const { return m_canReset; }
    bool canAnalyze() const { return m_canAnalyze; }
    // How many more pictures a one-finger series needs before it can be
    // analysed (online, a picture counts once the service has it); 0 in the
    // other modes and once enough are there.
    int picturesStillNeeded() const;
    bool scanning() const { return m_scanning; }
    bool isSerie() const { return m_isSerie; }
    int serieCounter() const { return m_serieCounter; }
    int serieMaxCounter() const { return m_serieMaxCounter; }
    bool incrementFingerIndex() const { return m_incrementFingerIndex; }
    bool isWaiting() const { return m_isWaiting; }
    int waitSeconds() const { return m_waitSeconds; }
    bool onPreview() const { return m_onPreview; }
    bool isVideoRecording() const { return m_isVideoRecording; }
    // The choice made from outside through setRecordVideo(). isVideoRecording() is the state
    // itself and has no public setter, so the two can differ, for instance when recording is
    // chosen but no series runs.
    bool recordVideo() const { return m_recordVideo; }
    bool needToCalibrate() const { return m_needToCalibrate; }
    bool autoCleanEnabled() const { return m_autoCleanEnabled; }
    // The class has a field for autoCleanEnabled() but none for this value, so it can't be
    // returned inline from a member as its neighbours are.
    bool autoClean() const;
    bool cleanImagesEnabled() const { return m_cleanImagesEnabled; }
    int cardId() const { return m_cardId; }
    QString userName() const { return m_userName; }
    int userSex() const { return m_userSex; }
    QDate userBirthday() const { return m_userBirthday; }
    QString comments() const { return m_comments; }
    FingerType::Type currentFinger() const { return m_currentFinger; }
    int currentFingerIndex() const { return m_currentFingerIndex; }
    bool isError() const { return m_isError; }
    QString errorString() const { return m_errorString; }
    bool isErrorFingers() const { return m_isErrorFingers; }
    QString errorFingersString() const { return m_errorFingersString; }
    // Read this before battery(): the charge starts at 0 while no battery is known, so 0 alone
    // does not mean an empty battery.
    bool batteryPresent() const { return m_batteryPresent; }
    int battery() const { return m_battery; }
    bool lowBattery() const { return m_lowBattery; }
    // This getter and the next four have no field of their own. Their properties share
    // imageReceived() as the notify signal, so one emission makes bindings read all five again.
    QImage image() const;
    QImage imageFiltered() const;
    QDateTime imageDateTime() const;
    uint imageDateTimeT() const;
    FingerParam *fingerParameters() const;

    void setOffline(bool offline);
    void setIncrementFingerIndex(bool on);
    void setRecordVideo(bool on);
    void setAutoClean(bool on);
    void setCardId(int id);
    void setUserName(const QString &name);
    void setUserSex(int sex);
    void setUserBirthday(const QDate &date);
    void setComments(const QString &comments);
    void setCurrentFinger(FingerType::Type finger);
    void setCurrentFingerIndex(int index);

    // Forwarded from the device controller.
    int deviceType() const;
    bool isVM3() const;

    // The captured images of the current scan.
    const ScanImageSet *imageSet() const { return m_imageSet; }
    // The stored judgement and position data of a finger slot (0-9).
    FingerCheckState fingerState(int slot) const;
    // Returned by value: changing the result leaves the stored position data as it was.
    FingerPositionData positionData(int slot) const;
    // The queued images that wait for the device pipeline.
    QList<ImportItem> importQueue() const { return m_importQueue; }
    // Handed out without const, unlike imageSet(), so a caller can change the object behind it.
    CaptureTimes *captureTimes() const { return m_captureTimes; }
    // The file the next environment series is recorded to.
    QString videoFilePath() const;

    Q_INVOKABLE int captureDelayTime() const;
    Q_INVOKABLE void setCaptureDelayTime(int interval);
    // Goes from milliseconds to a list index, the opposite direction of fpsInterval(), which takes
    // an index.
    Q_INVOKABLE int findFPSIndex(int interval_ms) const;
    Q_INVOKABLE QStringList fpsList() const;
    Q_INVOKABLE int fpsInterval(int index) const;
    Q_INVOKABLE QImage fingerImage(int index) const;
    // The finger is a FingerType value and the index a plain number, the same pair that ImportItem
    // keeps. QML sees both as numbers, so swapped arguments are easy to miss there.
    Q_INVOKABLE void editFinger(FingerType::Type finger, int index, const QImage &image,
                                bool customEllipse, Ellipse *ellipse);
    Q_INVOKABLE bool removeFinger(int index);
    Q_INVOKABLE void recalcFingers();
    Q_INVOKABLE void import(const QString &directory);
    Q_INVOKABLE void addLabel(const QString &label);
    // The label of an environment recording's first recorded value, as the
    // recording stores it and the live plots show it.
    static QString startLabelText();

    // The environment records of the current scan, each preceded by the
    // record separator.
    QString environmentData() const { return m_envData; }
    // Kept beside the text so that nobody has to count separators in it. The text and this count
    // describe the same records and must change together.
    int environmentRecordCount() const { return m_envCount; }

public slots:
    void deviceConnected();
    void imageReady(int currentScanId);
    void ticker(int counter);
    void importImage();
    void parametersReload();
    // Has the arguments of QAbstractItemModel::dataChanged(), so a model's signal can be connected
    // to it directly. By Qt's convention an empty roles list means that all roles may have
    // changed.
    void parametersDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                               const QVector<int> &roles = QVector<int>());
    void startExperiment(ExperimentTypes::Type type);
    // The default -1 lies outside the slots 0-9, so a call without an argument names no finger.
    void scan(int finger = -1);
    void calculate();
    void reset();
    void cleanImages();
    void ellipseUp();
    // The first two arguments are both plain ints, so swapping them still compiles. The limit of
    // bad images can be left out: startSerie(500, 20) is the same call as startSerie(500, 20, 5).
    void startSerie(int interval, int numimages, int maxbadimages = 5);
    void stopSerie();
    void endSerie();

signals:
    void offlineChanged();
    void currentModeChanged();
    void connectedChanged();
    void busyChanged();
    void expStartedChanged();
    void expIdChanged();
    void canScanChanged();
    void canStopChanged();
    void canResetChanged();
    void canAnalyzeChanged();
    void scanningChanged();
    void isSerieChanged();
    void serieCounterChanged();
    void serieMaxCounterChanged();
    void incrementFingerIndexChanged();
    void isWaitingChanged();
    void waitSecondsChanged();
    void onPreviewChanged();
    void isVideoRecordingChanged();
    void recordVideoChanged();
    void needToCalibrateChanged();
    void autoCleanEnabledChanged();
    void autoCleanChanged();
    void cleanImagesEnabledChanged();
    void cardIdChanged();
    void userNameChanged();
    void userSexChanged();
    void userBirthdayChanged();
    void commentsChanged();
    void currentFingerChanged();
    void currentFingerIndexChanged();
    void isErrorChanged();
    void errorStringChanged();
    void isErrorFingersChanged();
    void errorFingersStringChanged();
    void batteryPresentChanged();
    void batteryChanged();
    void lowBatteryChanged();

    void prepare();
    // Pairs with endUploadFinger(). Both carry the index, so a listener can match an end to its
    // start even when another picture's signals come in between.
    void startUploadFinger(int index);
    void endUploadFinger(int index, bool iserror);
    // The enum is written with its class name because string-based connections compare the type
    // names as text, and outside the class the short name would not match.
    void panelStateChanged(int index, Scanner::FingerCheckState state);
    // Being the notify signal of five picture properties, it makes bindings read them while it is
    // emitted. The new picture and its values therefore have to be in place first, or the page
    // would show the old ones.
    void imageReceived(int index);
    void beginCalculate();
    // Closes what beginCalculate() opened for both outcomes, with the flag telling them apart; a
    // listener that shows progress needs only this one signal to end it.
    void endCalculate(bool error);
    void beginRecalcFingers();
    void endRecalcFingers(bool error);

private:
    // Takes a field, its new value and its notify signal together. Both values deduce the same T,
    // so their types must match exactly: passing the literal 0 for a bool field does not compile.
    // The signal must have no arguments, which leaves out imageReceived(int).
    template <typename T>
    void assign(T &member, const T &value, void (Scanner::*signal)());

    void setCanScan(bool value);
    bool ensureExperimentStarted();
    void uploadFinger();
    bool isComplete() const;
    void importFingerFile(int finger, const QString &directory);
    int uploadSlot();
    QString additionalData(int slot) const;
    void setError(const QString &text);
    // A recording that could not be kept: logged with the encoder's reason,
    // and the user told.
    void videoFailed(const QString &what);
    void clearError();
    void scheduleImport();
    bool prepareSerie();
    void environmentFrame();
    // For loadUnfinishedScan() to work out the length of a recording, a value's record needs its
    // time as a whole number before the first ";", and it must not begin with "lbl", which marks
    // the records skipped there.
    void addEnvironmentValue(const QDateTime &time, int area, double midIntensity);
    // The path is a non-const reference because the return value is already taken by the outcome;
    // the caller's string can be changed by the call.
    bool saveOffline(QString &path);

    // These pointers start as null, so a getter such as captureTimes() gives null rather than a
    // stray address until they are set.
    DeviceController *m_device = nullptr;
    RPCWorker *m_rpc = nullptr;
    ScanImageSet *m_imageSet = nullptr;
    CaptureTimes *m_captureTimes = nullptr;
    VideoEncoder *m_video = nullptr;

    bool m_offline = false;
    ExperimentTypes::Type m_currentMode = ExperimentTypes::UNKNOWN_SCAN;
    bool m_connected = false;
    bool m_busy = false;
    bool m_expStarted = false;
    int m_expId = 0;
    bool m_canScan = false;
    bool m_canStop = false;
    bool m_canReset = false;
    bool m_canAnalyze = false;
    bool m_scanning = false;
    bool m_isSerie = false;
    int m_serieCounter = 0;
    int m_serieMaxCounter = 0;
    // The only flag of the class that is on from the start.
    bool m_incrementFingerIndex = true;
    bool m_isWaiting = false;
    int m_waitSeconds = 0;
    bool m_onPreview = false;
    bool m_isVideoRecording = false;
    bool m_recordVideo = false;
    bool m_needToCalibrate = false;
    bool m_autoCleanEnabled = false;
    bool m_cleanImagesEnabled = false;
    int m_cardId = 0;
    QString m_userName;
    int m_userSex = 0;
    QDate m_userBirthday;
    QString m_comments;
    FingerType::Type m_currentFinger = FingerType::FINGER_1R;
    // No slot is chosen at first, although m_currentFinger already names a finger. Code that uses
    // the index must allow for -1 before it reaches into an array.
    int m_currentFingerIndex = -1;
    bool m_isError = false;
    QString m_errorString;
    // Separate from m_isError and its text, so a message about the fingers and a general one can
    // stand at the same time without overwriting each other.
    bool m_isErrorFingers = false;
    QString m_errorFingersString;
    bool m_batteryPresent = false;
    int m_battery = 0;
    bool m_lowBattery = false;

    // A default QDateTime is invalid, so isValid() tells whether a start has been noted.
    QDateTime m_startTime;
    // Environment record state.
    QString m_envData;
    // 64 bits wide, like the times that loadUnfinishedScan() reads back; there only the difference
    // of two times is narrowed to an int.
    qint64 m_envFirstTime = 0;
    qint64 m_envLastTime = 0;
    int m_envCount = 0;
    // The recording's closing label is written once, also when saving it
    // is tried again.
    bool m_endLabelAdded = false;
    int m_frameCounter = 0;

    // An array of plain enum values gets no default from this declaration, unlike the fields
    // above, so its elements must be written before fingerState() may read them.
    FingerCheckState m_fingerStates[FingerType::Count];
    FingerPositionData m_positions[FingerType::Count];
    // This list and the next have the same element type but need not have the same length, so an
    // index found in one must not be used on the other.
    QList<CaptureInterval> m_fullIntervals;
    QList<CaptureInterval> m_intervals;
    // importQueue() returns this by value. Qt's implicit sharing keeps that cheap, and a change to
    // the returned list does not reach the queue.
    QList<ImportItem> m_importQueue;
    // A set, so a picture sent again for the same slot does not count twice: slots 3, 3 and 7 give
    // a size of 2.
    QSet<int> m_uploaded;       // slots whose picture the service accepted
    // One flag for the whole queue, not for single entries, so pictures of an environment series
    // and other imports can't be told apart within one queue.
    bool m_importSerie = false; // the queue is an environment series
    const QString m_batteryName = QStringLiteral("battery");
};
