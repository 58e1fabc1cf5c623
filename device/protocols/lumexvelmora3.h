#pragma once

#include "device/lumexdevice.h"

#include <QElapsedTimer>

class QDataStream;
class QIODevice;

// The third device generation and its models (OSTRELA, BREVO, VINTARO): a
// self-describing parameter block read from the device, exposures that return
// one or more raw or run-length coded frames, retried after re-synchronising.
class LumexVelmora3 : public LumexDevice
{
    Q_OBJECT

public:
    explicit LumexVelmora3(QObject *parent = nullptr);
    // Stores the two wait times.
    ~LumexVelmora3() override;

    bool readParams() override;
    bool calibrationRequired() override;
    bool fanSupported() override;
    int fanTimeout() override;
    bool turnFan(bool on) override;
    bool open() override;
    bool scan(QByteArrayList &images, bool *flag, int finger, bool fromBuffer) override;
    bool writeDeviceParams(const QStringList &names) override;

    // Reads the parameters and lays the known descriptions, ranges and
    // read-only flags over them; at open also the identity.
    bool initParameters(bool open);
    // One exposure attempt.
    bool receiveImages(QByteArrayList &images, bool *flag, int finger);
    // Re-reads the parameters when the last read is more than a minute old.
    void refreshParamsIfDue();
    // Keeps a faulty frame in the log folder.
    void saveBadImage(const QByteArray &frame);

    bool sendOpcode(quint8 opcode);
    bool sendBytes(const char *bytes, int count);
    bool readDeviceParams();
    bool readParameterRecord(DeviceParameter *&parameter, QIODevice *device);
    static QString readTerminatedString(QDataStream &stream);

    int scanAttempts() const { return m_scanAttempts; }
    int firstByteWaitTime() const { return m_firstByteWaitTime; }
    int imageWaitTime() const { return m_imageWaitTime; }
    bool hasBattery() const { return m_hasBattery; }

    // The age after which parameters are re-read before an exposure
    // (60000 ms); tests shorten it.
    void setRefreshInterval(qint64 msecs) { m_refreshInterval = msecs; }

    static constexpr int MaxImageSide = 4096;
    // The most bytes all frames of one exposure may take together (four
    // frames of the largest size); a larger frame count is refused before
    // anything is allocated.
    // The most records one parameter block may hold.
    static constexpr int MaxParameterRecords = 1024;
    static constexpr qint64 MaxExposureBytes = qint64(4) * MaxImageSide * MaxImageSide;

public slots:
    void processTicker(int counter) override;

private:
    void applyMetadata(DeviceParameter *parameter, bool open, QSize &size);
    void clearParameters();

    int m_scanAttempts = 5;
    int m_firstByteWaitTime = 500;
    int m_imageWaitTime = 2500;
    bool m_hasBattery = false;
    QElapsedTimer m_refreshTimer;
    qint64 m_refreshInterval = 60000;
};
