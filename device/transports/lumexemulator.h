#pragma once

#include "device/lumexdevice.h"

#include <QElapsedTimer>
#include <QVector>

// The emulated camera: synthesises each frame itself (a flickering glow ring
// around a dark finger area over Gaussian noise, with a grey test square) and
// offers the parameters battery, fan on and fan timeout.
class LumexEmulator : public LumexDevice
{
    Q_OBJECT

public:
    explicit LumexEmulator(QObject *parent = nullptr);
    ~LumexEmulator() override;

    bool readParams() override;
    bool fanSupported() override;
    int fanTimeout() override;
    bool turnFan(bool on) override;
    bool open() override;
    bool scan(QByteArrayList &images, bool *flag, int finger, bool fromBuffer) override;
    bool writeDeviceParams(const QStringList &names) override;

    // One step of the flame simulation.
    void advanceGlow();

    // The next byte of the process-wide noise table (0..20).
    static quint8 nextNoiseByte();

    // Read access for checks of the simulation.
    quint8 glowCell(int ring, int sector) const;
    quint16 cellIndexOfPixel(int x, int y) const;

    // The emulator's battery refresh interval (60000 ms); tests shorten it.
    void setBatteryRefreshInterval(qint64 msecs) { m_batteryRefreshInterval = msecs; }

    static constexpr quint16 NoCell = 0xFFFF;

public slots:
    void processTicker(int counter) override;

private:
    void buildCellMap();

    const int imageWidth = 370;
    const int imageHeight = 285;
    const int centerX = 185;
    const int centerY = 142;
    const int pixelCount = 105450;
    const int sectorCount = 360;
    const int ringCount = 30;
    const int cellCount = 10800;
    const int innerRadius = 50;
    const int outerRadius = 80;
    QVector<quint8> m_glowGrid[2];
    int m_current = 0;
    QByteArray m_frame;
    QVector<quint16> m_cellMap;
    QElapsedTimer m_batteryTimer;
    qint64 m_batteryRefreshInterval = 60000;
};
