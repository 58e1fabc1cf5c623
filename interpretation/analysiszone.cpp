/*
 * Places a value on a drawn bar and picks its colour from the bounds, bar share and sub-band of
 * one band. The setters pass through two helpers that store a value and signal only on a real
 * change, so bindings are not woken for nothing. The bounds and shares must be set before a
 * position or colour is asked for.
 */
#include "interpretation/analysiszone.h"

#include <QtGlobal>

#include <cmath>

namespace {

// The comparison is relative, about one part in 10^12, so rounding noise sends no signal. A field
// at 0 still accepts any other number, however small.
template <typename Signal>
void storeDouble(AnalysisZone *zone, double &field, double value, Signal signal)
{
    if (qFuzzyCompare(field, value))
        return;
    field = value;
    emit(zone->*signal)();
}

template <typename T, typename Signal>
void store(AnalysisZone *zone, T &field, const T &value, Signal signal)
{
    if (field == value)
        return;
    field = value;
    emit(zone->*signal)();
}

} // namespace

AnalysisZone::AnalysisZone(QObject *parent)
    : QObject(parent)
{}

double AnalysisZone::delta() const
{
    return m_max - m_min;
}

// A band from 2 to 3 with shares 0.2 to 0.4 puts 2.5 at 0.3. The width is the divisor, so max must
// differ from min. The result is limited to the whole bar, not to this band's share.
double AnalysisZone::calcValPos(double value) const
{
    const double x
            = m_percentMin + (m_percentMax - m_percentMin) * (value - m_min) / (m_max - m_min);
    if (x > 1.0)
        return 1.0;
    if (x < 0.0)
        return 0.0;
    return x;
}

// Sub-band position and width are fractions of the band, both ends included: 0.5 and 0.5 on a band
// from 2 to 3 cover 2.5 to 3. A width of about zero means there is no sub-band.
QColor AnalysisZone::valueColor(double value) const
{
    if (std::fabs(m_subZoneWidth) > 1e-12) {
        const double rel = (value - m_min) / (m_max - m_min);
        if (m_subZonePos <= rel && rel <= m_subZonePos + m_subZoneWidth)
            return m_subZoneColor;
    }
    return m_zoneColor;
}

void AnalysisZone::setMin(double min)
{
    storeDouble(this, m_min, min, &AnalysisZone::minChanged);
}

void AnalysisZone::setMax(double max)
{
    storeDouble(this, m_max, max, &AnalysisZone::maxChanged);
}

void AnalysisZone::setSizek(double sizek)
{
    storeDouble(this, m_sizek, sizek, &AnalysisZone::sizekChanged);
}

void AnalysisZone::setPercentMin(double percentMin)
{
    storeDouble(this, m_percentMin, percentMin, &AnalysisZone::percentMinChanged);
}

void AnalysisZone::setPercentMax(double percentMax)
{
    storeDouble(this, m_percentMax, percentMax, &AnalysisZone::percentMaxChanged);
}

void AnalysisZone::setName(const QString &name)
{
    store(this, m_name, name, &AnalysisZone::nameChanged);
}

void AnalysisZone::setValueName(const QString &valueName)
{
    store(this, m_valueName, valueName, &AnalysisZone::valueNameChanged);
}

void AnalysisZone::setZoneColor(const QColor &zoneColor)
{
    store(this, m_zoneColor, zoneColor, &AnalysisZone::zoneColorChanged);
}

void AnalysisZone::setSubZonePos(double subZonePos)
{
    storeDouble(this, m_subZonePos, subZonePos, &AnalysisZone::subZonePosChanged);
}

void AnalysisZone::setSubZoneWidth(double subZoneWidth)
{
    storeDouble(this, m_subZoneWidth, subZoneWidth, &AnalysisZone::subZoneWidthChanged);
}

void AnalysisZone::setSubZoneColor(const QColor &subZoneColor)
{
    store(this, m_subZoneColor, subZoneColor, &AnalysisZone::subZoneColorChanged);
}
