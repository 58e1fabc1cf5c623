#pragma once

#include "plot/qplotzonestyle.h"

// A coloured band of values on a numeric axis. `from` may be larger than `to`;
// painting takes the smaller as the lower bound.
class QPlotZone
{
public:
    QPlotZone() = default;
    QPlotZone(double from, double to, const QPlotZoneStyle &style);

    double from() const { return m_from; }
    void setFrom(double from) { m_from = from; }
    double to() const { return m_to; }
    void setTo(double to) { m_to = to; }
    const QPlotZoneStyle &style() const { return m_style; }
    QPlotZoneStyle &style() { return m_style; }
    void setStyle(const QPlotZoneStyle &style) { m_style = style; }

    // Both bounds within 1e-12 and equal styles.
    bool operator==(const QPlotZone &other) const;
    bool operator!=(const QPlotZone &other) const { return !(*this == other); }

private:
    double m_from = 0.0;
    double m_to = 0.0;
    QPlotZoneStyle m_style;
};
