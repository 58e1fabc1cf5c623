#pragma once

#include <QObject>
#include <QString>

// The timing values of a scan, in milliseconds: the delay between captures,
// the wait before the next capture of a finger scan, the time skipped at the
// start of an environment recording with the frame count it covers, and the
// least number of images of a one-finger series. A stored pair of delay and
// wait is kept for the first device generation and one for every later
// generation; applyDefaults copies the pair of the connected generation into
// the current values, which are never stored themselves.
class CaptureTimes : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int captureDelayTime READ captureDelayTime WRITE setCaptureDelayTime NOTIFY
                       captureDelayTimeChanged)
    Q_PROPERTY(int captureDelayTimeVM2 READ captureDelayTimeVM2 WRITE setCaptureDelayTimeVM2 NOTIFY
                       captureDelayTimeVM2Changed)
    Q_PROPERTY(int energyWaitTime READ energyWaitTime WRITE setEnergyWaitTime NOTIFY
                       energyWaitTimeChanged)
    Q_PROPERTY(int numSkipTime READ numSkipTime WRITE setNumSkipTime NOTIFY numSkipTimeChanged)
    Q_PROPERTY(
            int numSkipPoints READ numSkipPoints WRITE setNumSkipPoints NOTIFY numSkipPointsChanged)
    Q_PROPERTY(int numSkipPreviewPointsEnvironment READ numSkipPreviewPointsEnvironment WRITE
                       setNumSkipPreviewPointsEnvironment NOTIFY
                               numSkipPreviewPointsEnvironmentChanged)
    Q_PROPERTY(int oneFingerMinImages READ oneFingerMinImages WRITE setOneFingerMinImages NOTIFY
                       oneFingerMinImagesChanged)

public:
    static const char *const DefaultSection; // "captimes"

    explicit CaptureTimes(QObject *parent = nullptr);

    int captureDelayTime() const { return m_captureDelayTime; }
    int captureDelayTimeVM2() const { return m_captureDelayTimeVM2; }
    int energyWaitTime() const { return m_energyWaitTime; }
    int numSkipTime() const { return m_numSkipTime; }
    int numSkipPoints() const { return m_numSkipPoints; }
    int numSkipPreviewPointsEnvironment() const { return m_numSkipPreviewPointsEnvironment; }
    int oneFingerMinImages() const { return m_oneFingerMinImages; }

    // The stored pairs of the two generations (read only).
    int captureDelayTimeVM1() const { return m_captureDelayTimeVM1; }
    int energyWaitTimeVM1() const { return m_energyWaitTimeVM1; }
    int energyWaitTimeVM2() const { return m_energyWaitTimeVM2; }

    // A delay is a divisor of numSkipTime: a value below 1 is refused (the
    // held value stays). A new delay recomputes numSkipPoints.
    void setCaptureDelayTime(int msecs);
    void setCaptureDelayTimeVM2(int msecs);
    void setEnergyWaitTime(int msecs);
    // Recomputes numSkipPoints.
    void setNumSkipTime(int msecs);
    // Written directly; the next change of the delay or the skip time
    // recomputes it.
    void setNumSkipPoints(int points);
    void setNumSkipPreviewPointsEnvironment(int points);
    void setOneFingerMinImages(int count);

    Q_INVOKABLE void loadFromConfig(const QString &section);
    Q_INVOKABLE void loadFromConfig();
    Q_INVOKABLE void saveToConfig(const QString &section);
    Q_INVOKABLE void saveToConfig();
    // 1: the first generation's stored pair becomes current; any other value:
    // the pair of the later generations.
    Q_INVOKABLE void applyDefaults(int deviceVersion);

signals:
    void captureDelayTimeVM2Changed();
    void energyWaitTimeChanged();
    void numSkipPointsChanged();
    void numSkipPreviewPointsEnvironmentChanged();
    void oneFingerMinImagesChanged();
    void captureDelayTimeChanged();
    void numSkipTimeChanged();

private:
    void updateNumSkipPoints();

    int m_captureDelayTime = 5000;
    int m_numSkipTime = 180000;
    int m_captureDelayTimeVM1 = 5000;
    int m_energyWaitTimeVM1 = 5000;
    int m_energyWaitTimeVM2 = 0;
    int m_captureDelayTimeVM2 = 1000;
    int m_energyWaitTime = 5000;
    int m_numSkipPoints = 0;
    int m_numSkipPreviewPointsEnvironment = 5;
    int m_oneFingerMinImages = 4;
};
