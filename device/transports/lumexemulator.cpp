/*
 * Stands in for a capture device by simulating a glowing ring. Two grids of ring and sector cells
 * take turns as current and next state; each step feeds random values in at the innermost ring and
 * lets them spread outwards and fade. A map built once in the constructor assigns each pixel a
 * cell or none, so scan() only looks up cells, mixes in noise and returns one frame. The battery
 * level is random and re-read from scan() when it is old enough.
 */
#include "device/transports/lumexemulator.h"

#include "app/debuglogger.h"
#include "device/deviceparameter.h"
#include "device/transports/lumexhardwareemulator.h"
#include "glow/glowmath.h"

#include <cmath>

namespace {

constexpr int NoiseTableSize = 1000;

struct EmulatorNoise
{
    quint8 table[NoiseTableSize];
    int position = 0;
};

EmulatorNoise buildNoise()
{
    // A random value of 0.5 gives 12.5 and is stored as 12; one of -2.5 gives -2.5, truncates to
    // -2, wraps to 254 and is stored as 20.
    EmulatorNoise noise;
    for (int k = 0; k < NoiseTableSize; ++k) {
        // The low byte of the truncated value; negative values wrap high and
        // end as 20 like everything above 20.
        const qint16 value = qint16(gaussianRandom() * 5.0 + 10.0);
        quint8 byte = quint8(value & 0xFF);
        if (byte > 20)
            byte = 20;
        noise.table[k] = byte;
    }
    return noise;
}

// Built once for the process on first use (the static's initialisation is
// guarded); only the device thread reads it.
EmulatorNoise &emulatorNoise()
{
    static EmulatorNoise noise = buildNoise();
    return noise;
}

DeviceParameter *makeParameter(const QString &name, const QString &description, int max,
                               bool readOnly)
{
    auto *p = new DeviceParameter;
    p->setType(DeviceParameter::Integer);
    p->setName(name);
    p->setDescription(description);
    p->setMin(0);
    p->setMax(max);
    p->setValue(0);
    p->setReadOnly(readOnly);
    return p;
}

} // namespace

LumexEmulator::LumexEmulator(QObject *parent)
    : LumexDevice(parent)
{
    setDeviceType(DeviceType::EMULATOR);
    initProcessImage(false);
    // Both grids start at zero because advanceGlow() leaves ring 0 and the outer columns of the
    // other rings unwritten; those cells stay 0.
    m_glowGrid[0].fill(0, cellCount);
    m_glowGrid[1].fill(0, cellCount);
    m_frame.fill(0, pixelCount);
    addParameter(makeParameter(QStringLiteral("battery"), tr("Battery"), 100, true));
    addParameter(makeParameter(QStringLiteral("fan_on"), tr("Fan on"), 1, false));
    addParameter(makeParameter(QStringLiteral("fan_timeout"), tr("Fan timeout"), 255, false));
    buildCellMap();
    // Values move one ring per step, so ringCount steps and a few more let the glow reach the
    // outer rings before the first scan.
    for (int i = 0; i < ringCount + 5; ++i)
        advanceGlow();
}

LumexEmulator::~LumexEmulator() = default;

void LumexEmulator::buildCellMap()
{
    m_cellMap.fill(NoCell, pixelCount);
    const double twoPi = 2.0 * M_PI;
    for (int y = -outerRadius; y < outerRadius; ++y) {
        for (int x = -outerRadius; x < outerRadius; ++x) {
            const int d = int(std::sqrt(double(x * x + y * y)));
            // Only pixels from the inner radius up to, but not including, the outer one get a
            // cell; the rest keep NoCell.
            if (d < innerRadius || d >= outerRadius)
                continue;
            // atan2 gives angles from -pi to pi; the loops bring them into the range from 0 to 2
            // pi that the column formula needs.
            double theta = std::atan2(double(y), double(x));
            while (theta < 0)
                theta += twoPi;
            while (theta > twoPi)
                theta -= twoPi;
            // Ring numbers run inwards: distance innerRadius gives the last ring, where
            // advanceGlow() feeds in new values, and each pixel further out gives one ring less.
            const int ring = (ringCount - 1) - (d - innerRadius);
            // The full turn is spread over sectorCount - 10 columns starting at 5, which keeps the
            // edge columns, where the glow is not computed, out of the picture.
            const int column = 5 + int((sectorCount - 10) * theta / twoPi);
            const int pixel = (centerY + y) * imageWidth + centerX + x;
            // The index is stored in 16 bits, so the grid must stay small enough for that and no
            // real cell may equal NoCell.
            m_cellMap[pixel] = quint16(ring * sectorCount + column);
        }
    }
}

void LumexEmulator::advanceGlow()
{
    // Plain pointers: the grids are not asked per cell whether they are
    // shared.
    const quint8 *const current = m_glowGrid[m_current].constData();
    quint8 *const next = m_glowGrid[1 - m_current].data();
    const int last = ringCount - 1;
    for (int c = 0; c < sectorCount; ++c)
        next[last * sectorCount + c] = quint8(glowRandom() % 256);
    for (int r = ringCount - 2; r >= 1; --r) {
        // The integer division yields 0 to 4, so the decay lies between 1 and 5 and is larger for
        // rings further out.
        const int decay = 5 - (5 * r) / ringCount;
        for (int c = 1; c <= sectorCount - 2; ++c) {
            const int below = (r + 1) * sectorCount;
            // Averages the cell with three neighbours one ring further in, all from the old grid,
            // so the loop order does not affect the result. Values 200, 100, 120 and 80 sum to
            // 500; a quarter is 125, and a decay of 3 leaves 122. The result cannot exceed 254.
            const int s = current[r * sectorCount + c] + current[below + c - 1] + current[below + c]
                          + current[below + c + 1];
            const int v = s / 4 - decay;
            next[r * sectorCount + c] = quint8(v < 0 ? 0 : v);
        }
    }
    m_current = 1 - m_current;
}

quint8 LumexEmulator::nextNoiseByte()
{
    EmulatorNoise &noise = emulatorNoise();
    const quint8 byte = noise.table[noise.position];
    // The position is shared by all emulators in the process and wraps after 1000 bytes.
    noise.position = (noise.position + 1) % NoiseTableSize;
    return byte;
}

quint8 LumexEmulator::glowCell(int ring, int sector) const
{
    return m_glowGrid[m_current].at(ring * sectorCount + sector);
}

quint16 LumexEmulator::cellIndexOfPixel(int x, int y) const
{
    return m_cellMap.at(y * imageWidth + x);
}

bool LumexEmulator::readParams()
{
    DebugLogger::instance()->write(QStringLiteral("Emulator: read params"));
    // A non-negative random number lands between 20 and 99, within the parameter's maximum of 100:
    // 1234 leaves 34 and gives 54.
    setParameterValue(QStringLiteral("battery"), glowRandom() % 80 + 20);
    emit parametersChanged();
    return true;
}

bool LumexEmulator::fanSupported()
{
    return findParameter(QStringLiteral("fan_on")) != nullptr;
}

int LumexEmulator::fanTimeout()
{
    const DeviceParameter *p = findParameter(QStringLiteral("fan_timeout"));
    return p ? p->value().toInt() : 0;
}

bool LumexEmulator::turnFan(bool on)
{
    // Without the parameter there is nothing to switch, which counts as success.
    if (!fanSupported())
        return true;
    QVariantMap map;
    map.insert(QStringLiteral("fan_on"), on ? 1 : 0);
    return writeParams(map);
}

bool LumexEmulator::open()
{
    const QString chip = QString::fromLatin1(LumexHardwareEmulator::ChipId);
    setChipId(chip);
    setImageSize(QSize(imageWidth, imageHeight));
    DebugLogger::instance()->write(QStringLiteral("Emulator opened: %1 (%2x%3)")
                                           .arg(chipId())
                                           .arg(imageWidth)
                                           .arg(imageHeight));
    // Started here so that scan() measures the battery's age from opening; before that the timer
    // is invalid and scan() skips the refresh.
    m_batteryTimer.start();
    return readParams();
}

bool LumexEmulator::scan(QByteArrayList &images, bool *flag, int finger, bool fromBuffer)
{
    Q_UNUSED(finger)
    Q_UNUSED(fromBuffer)
    if (flag)
        *flag = false;
    if (m_batteryTimer.isValid() && m_batteryTimer.elapsed() > m_batteryRefreshInterval) {
        m_batteryTimer.restart();
        readParams();
    }
    DebugLogger::instance()->write(QStringLiteral("Emulator: scanning"));

    // The frame shows the flame as it stood before this step.
    const int shown = m_current;
    // The step writes only the other grid and then swaps the index, so the grid remembered in
    // shown stays unchanged while the frame is drawn.
    advanceGlow();
    const quint8 *const grid = m_glowGrid[shown].constData();
    const quint16 *const cells = m_cellMap.constData();
    // The noise bytes in their order, as nextNoiseByte gives them, read
    // through a pointer for the frame's many pixels.
    EmulatorNoise &noise = emulatorNoise();
    const quint8 *const noiseTable = noise.table;
    int noisePosition = noise.position;
    const auto noiseByte = [noiseTable, &noisePosition] {
        const quint8 byte = noiseTable[noisePosition];
        if (++noisePosition == NoiseTableSize)
            noisePosition = 0;
        return byte;
    };

    uchar *frame = reinterpret_cast<uchar *>(m_frame.data());
    for (int i = 0; i < pixelCount; ++i) {
        const quint16 cell = cells[i];
        if (cell == NoCell) {
            frame[i] = noiseByte();
            continue;
        }
        quint8 v = grid[cell];
        // Noise can only lift dark cells: 12 with noise 17 becomes 17, while 25 stays, as noise
        // ends at 20. Cells from 30 up use no noise byte.
        if (v < 30)
            v = qMax(v, noiseByte());
        frame[i] = v;
    }
    // The lambda advanced a local copy; without this, each frame would start at the same noise
    // byte.
    noise.position = noisePosition;
    // A bright 20 by 20 square is drawn last, so it covers whatever glow or noise was there.
    for (int y = 140; y < 160; ++y) {
        for (int x = 280; x < 300; ++x)
            frame[y * imageWidth + x] = 200;
    }

    images.clear();
    // Built from pointer and size to get a deep copy, so the caller's image does not share the
    // buffer that the next scan overwrites.
    images.append(QByteArray(m_frame.constData(), m_frame.size()));
    return true;
}

bool LumexEmulator::writeDeviceParams(const QStringList &names)
{
    Q_UNUSED(names)
    DebugLogger::instance()->write(QStringLiteral("Emulator: write params"));
    // There is no hardware to send to, so each write is logged and reported as done.
    return true;
}

void LumexEmulator::processTicker(int counter)
{
    Q_UNUSED(counter)
}
