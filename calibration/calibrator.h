#pragma once

#include "calibration/calibrationdata.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>

#include <functional>

class DeviceController;
class RPCWorker;

// The calibration of the device with the metal test cylinder in place of a
// finger. It photographs the cylinder in series and brings the mean glow area
// into its band by changing the device's power (first generation: its
// voltage); on later generations it also brings the filtered spectrum of
// single images to its minimum and width through the black level and the
// image-processing contrast. The mean intensity of the last series gives the
// calibration value and the multiplier, which go to the cloud service or, when
// offline, into an offline calibration file. The same object can reset the
// device's tuning parameters.
//
// The procedure is a chain of reactions to the device controller's signals on
// the GUI thread. Its pauses keep processing events, so a stop, a disconnection
// or the deletion of the object can happen inside them: every run has its own
// number, and a reaction continues after a pause only while the same run is
// still working.
class Calibrator : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool offline READ offline WRITE setOffline NOTIFY offlineChanged)
    Q_PROPERTY(bool working READ working NOTIFY workingChanged)
    Q_PROPERTY(bool waiting READ waiting NOTIFY waitingChanged)
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)

public:
    enum Step {
        STEP_VOLTAGE_SERIE = 0,
        STEP_WAIT = 1,
        STEP_START_PARAMS = 2,
        STEP_FIRST_SERIE = 3,
        STEP_FIRST_POWER = 4,
        STEP_SPECTRUM = 5,
        STEP_START_LEVELS = 6,
        STEP_FINAL_SERIE = 7,
        STEP_RESTORE_POWER = 8
    };
    Q_ENUM(Step)

    // The settings group of the interval and the stored results.
    static const char *const SettingsGroup; // "calibration"

    // Seconds since 1970-01-01 UTC.
    using Clock = std::function<qint64()>;

    explicit Calibrator(QObject *parent = nullptr);
    // Ends a running calibration quietly, then stores the interval and the
    // parameters.
    ~Calibrator() override;

    bool offline() const { return m_offline; }
    void setOffline(bool offline);
    bool working() const { return m_working; }
    bool waiting() const { return m_waiting; }
    // Whether the last run ended because the device has no power to adjust
    // (the device emulator): nothing failed, there was nothing to calibrate.
    bool nothingToAdjust() const { return m_nothingToAdjust; }
    double progress() const { return m_progress; }
    Step step() const { return m_step; }
    RPCWorker *rpcWorker() const { return m_rpcWorker; }

    Q_INVOKABLE int calibrationInterval() const { return m_interval; }

    // Whether a calibration must come before a scan: the device requires one
    // and the stored date of the chip (online or offline) is not today (UTC).
    static bool isCalibrationDue(bool offline, const QString &chipId);
    // The multiplier stored by the last calibration of the chip, 1.0 when
    // there is none.
    static double calibrationMultiplier(const QString &chipId);
    // Writes "date_", "dateOffline_" and "multiplier_" + chip id.
    static void saveCalibration(const QString &chipId, qint64 date, qint64 dateOffline,
                                double multiplier);
    // The clock of the stored dates and the due check; an empty function
    // restores the system clock.
    static void setClock(Clock clock);
    static qint64 currentTime();

public slots:
    void start();
    void stop();
    void reset();

signals:
    void offlineChanged();
    void workingChanged();
    void waitingChanged();
    void progressChanged();
    void wait(int seconds);
    void uploadCalibration();
    void endUploadCalibration();
    void downloadParams();
    void endDownloadParams();
    void complete(bool ok);
    void error(const QString &error);
    void endReset();

private slots:
    void connectionChanged();
    void serieCounterChanged();
    void imageReady(int currentScanId);
    void endSerie();
    void paramsSent();
    void ticker(int counter);
    void busyChanged();

private:
    DeviceController *controller() const;
    void connectController(bool allSignals);
    void disconnectController();
    void setWorking(bool working);
    void setWaiting(bool waiting);
    void setProgress(double progress);
    // True when the run is still the current one and working; after a pause.
    static bool runGoesOn(const QPointer<Calibrator> &self, quint64 run);
    // Emits the error and stops, unless a listener deleted the object.
    void fail(const QString &text);
    // Hands a request (a write, an image, a series) to the device controller
    // once it is idle, in the order asked, and only while the run that asked
    // goes on. The device thread reports the end of a series or a write
    // before it is idle again and drops or overwrites what comes in between.
    void whenIdle(std::function<void()> request);
    void writeParameters();
    bool checkParameters();

    QString powerName() const;
    QString blackLevelName() const;
    int powerParameter() const;
    void setPower(int value, bool write);
    int blackLevel() const;
    void setBlackLevel(int value);
    void setProcessLevels(int brightness, int contrast);
    void changeProcessLevels(int dBrightness, int dContrast);
    bool checkSpectrumMin();
    bool checkSpectrumWidth();
    // False when the run ended during the pause.
    bool takeImage();
    bool runSerie(int count, bool wait);
    void setStartParams();
    bool checkMidArea(Step nextStep, bool first);
    bool adjustVoltage();
    // Takes back the power added at the start (the device must be connected).
    void removePowerDelta();
    void cancelPendingPowerWrite();
    void onCalibrationComplete();

    int intParameter(const char *name) const;
    double doubleParameter(const char *name) const;

    bool m_offline = false;
    bool m_working = false;
    bool m_waiting = false;
    bool m_nothingToAdjust = false;
    double m_progress = 0.0;
    Step m_step = STEP_VOLTAGE_SERIE;
    QVector<int> m_areas;
    QVector<double> m_intensities;
    CalibrationData m_data;
    int m_interval = 30;
    int m_retries = 0;
    bool m_resetMode = false;
    RPCWorker *m_rpcWorker = nullptr;

    // The number of the current run; every start, reset, stop and completion
    // begins a new one.
    quint64 m_run = 0;
    // The power actually added by the start parameters (after the device's
    // clamping), taken back before the result or when the run ends.
    int m_appliedPowerDelta = 0;
    // The run's own series and writes under way: an end of series or a
    // write confirmation that the run did not ask for (a series stopped by
    // an earlier run, another writer's parameters) is not taken as its own.
    bool m_serieRunning = false;
    int m_writesUnderWay = 0;
    // Requests waiting for the device to become idle.
    QList<std::function<void()>> m_requests;
    // A power write waiting for the device to become idle.
    QPointer<QObject> m_pendingPowerWrite;
    QPointer<DeviceController> m_controller;
};
