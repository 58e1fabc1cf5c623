/*
 * Builds and compares value bands; bounds count in their order, so 2 to 5 differs from 5 to 2.
 */
#include "plot/qplotzone.h"

#include <cmath>

QPlotZone::QPlotZone(double from, double to, const QPlotZoneStyle &style)
    : m_from(from)
    , m_to(to)
    , m_style(style)
{}

bool QPlotZone::operator==(const QPlotZone &other) const
{
    return std::fabs(m_from - other.m_from) <= 1e-12 && std::fabs(m_to - other.m_to) <= 1e-12
           && m_style == other.m_style;
}
