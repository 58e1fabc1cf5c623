#include "display/imagepalette.h"

#include <algorithm>
#include <cmath>

namespace {

const QRgb energyScale[] = {0xfff9d158, 0xfff6b26c, 0xfff39181, 0xfffa5890, 0xffbd58d0, 0xff8700d5,
                            0xff060bff, 0xff2284ff, 0xff3ec6ff, 0xff3ef1ff, 0xff3ef1ff};
const int energyScaleSize = int(sizeof(energyScale) / sizeof(energyScale[0]));

// The energy scale without its last two colours.
const int contrastScaleSize = 9;

const QRgb contrastTopScale[]
        = {0xff3ef1ff, 0xff82f6ff, 0xffe6d6d9, 0xffffa3b7, 0xffff5076, 0xffff0000};
// Share of the upper pass's pixels left to fall below each top position.
const float contrastTopFractions[] = {0.0f, 0.63f, 0.80f, 0.87f, 0.93f, 0.97f};

struct PaletteStart
{
    int first = 256;  // lowest occupied level from 1; 256 when none
    qint64 total = 0; // counts of the levels first .. 255
};

PaletteStart fillBackground(const int *histogram, bool stripes, QVector<QRgb> &table)
{
    PaletteStart start;
    for (int level = 1; level < 256; ++level) {
        if (histogram[level] > 0) {
            start.first = level;
            break;
        }
    }
    for (int level = start.first; level < 256; ++level)
        start.total += histogram[level];
    for (int level = 0; level < start.first && level < 256; ++level) {
        const int grey = (stripes && (level % 2) != 0) ? 250 : 255;
        table[level] = qRgb(grey, grey, grey);
    }
    return start;
}

// Counts of a damaged picture may add up beyond the int range.
qint64 roundHalfUp(float value)
{
    return qint64(std::floor(value + 0.5f));
}

} // namespace

QVector<QRgb> makePaletteTable(const int *histogram, bool stripes)
{
    QVector<QRgb> table(256);
    const PaletteStart start = fillBackground(histogram, stripes, table);
    const qint64 step = std::max<qint64>(start.total, energyScaleSize) / energyScaleSize;
    int position = 0;
    qint64 accumulated = 0;
    for (int level = start.first; level < 256; ++level) {
        accumulated += histogram[level];
        if (accumulated >= step) {
            position = std::min(position + 1, energyScaleSize - 1);
            accumulated = 0;
        }
        table[level] = energyScale[position];
    }
    return table;
}

QVector<QRgb> makeSpectrumPaletteTable(const int *histogram, bool stripes)
{
    QVector<QRgb> table(256);
    const PaletteStart start = fillBackground(histogram, stripes, table);
    const qint64 step = std::max<qint64>(start.total, contrastScaleSize) / (contrastScaleSize + 1);

    // Lower pass: equal shares over the contrast scale, from dark to bright.
    int position = 0;
    qint64 accumulated = 0;
    qint64 threshold = step;
    int stopLevel = -1;
    for (int level = start.first; level < 256; ++level) {
        accumulated += histogram[level];
        if (accumulated >= threshold) {
            ++position;
            threshold += step;
        }
        if (position >= contrastScaleSize) {
            stopLevel = level;
            break;
        }
        table[level] = energyScale[position];
    }
    if (stopLevel < 0)
        return table;

    // Upper pass: the top scale from level 255 down to where the lower pass
    // stopped.
    qint64 rest = 0;
    for (int level = stopLevel; level < 256; ++level)
        rest += histogram[level];
    const float restF = float(rest);
    int top = 5;
    qint64 topThreshold = roundHalfUp(restF * contrastTopFractions[top]);
    qint64 remaining = rest;
    for (int level = 255; level >= stopLevel; --level) {
        table[level] = contrastTopScale[top];
        remaining -= histogram[level];
        if (remaining < topThreshold) {
            --top;
            if (top <= 0) {
                top = 0;
                topThreshold = 0;
            } else {
                topThreshold = roundHalfUp(restF * contrastTopFractions[top]);
            }
        }
    }
    return table;
}
