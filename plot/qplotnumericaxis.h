#pragma once

#include "plot/qplotaxis.h"
#include "plot/qplotzone.h"

#include <QVector>

// A value range with evenly spaced ticks, numeric labels and optional value
// zones. The minimum maps to the start of the plot area (left for x, bottom
// for y), the maximum to its end.
class QPlotNumericAxis : public QPlotAxis
{
public:
    QPlotNumericAxis(const QString &title, double minimum, double maximum, int tickCount,
                     int minorTickCount, int precision, bool showsPlusSign);

    QPlotAxis *clone() const override;
    // The stored count, at least 2.
    int tickCount() const override;
    QString label(int i) const override;
    // The fewest decimals, from least up to most, at which the tick labels
    // read apart (most when none does): ticks closer than the labels'
    // precision would repeat one text.
    int distinctLabelPrecision(int least, int most) const;

    double minimum() const { return m_minimum; }
    void setMinimum(double minimum) { m_minimum = minimum; }
    double maximum() const { return m_maximum; }
    void setMaximum(double maximum) { m_maximum = maximum; }
    void setRange(double minimum, double maximum);
    void setTickCount(int count) { m_tickCount = count; }
    int minorTickCount() const { return m_minorTickCount; }
    void setMinorTickCount(int count) { m_minorTickCount = count; }
    int precision() const { return m_precision; }
    void setPrecision(int precision) { m_precision = precision; }
    int valuePrecision() const { return m_valuePrecision; }
    void setValuePrecision(int precision) { m_valuePrecision = precision; }
    bool showsPlusSign() const { return m_showsPlusSign; }
    void setShowsPlusSign(bool shows) { m_showsPlusSign = shows; }
    double step() const { return m_step; }
    void setStep(double step) { m_step = step; }

    // Pixel offset of the value along an axis `length` pixels long. A range of
    // zero width maps every value to the start (0).
    void position(int length, double value, int *out) const;
    // Value at a pixel offset; the minimum for a zero length.
    void valueAt(int length, int pixel, double *out) const;
    // True when the range has no width, so that nothing can be placed on it.
    bool isEmptySpan() const;

    void addZone(const QPlotZone &zone) { m_zones.append(zone); }
    void clearZones() { m_zones.clear(); }
    QVector<QPlotZone> &zones() { return m_zones; }
    const QVector<QPlotZone> &zones() const { return m_zones; }
    // First zone with from <= value <= to, -1 for none.
    int zoneIndex(double value) const;

private:
    double m_minimum;
    double m_maximum;
    int m_tickCount;
    int m_minorTickCount;
    int m_precision;
    int m_valuePrecision;
    bool m_showsPlusSign;
    double m_step = 0.1;
    QVector<QPlotZone> m_zones;
};
