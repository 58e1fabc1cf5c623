/*
 * Builds and compares zone looks; the second text starts empty and has to be set with setText().
 */
#include "plot/qplotzonestyle.h"

QPlotZoneStyle::QPlotZoneStyle(const QString &name, const QColor &color, const QColor &textColor)
    : m_name(name)
    , m_color(color)
    , m_textColor(textColor)
{}

bool QPlotZoneStyle::operator==(const QPlotZoneStyle &other) const
{
    return m_name == other.m_name && m_color == other.m_color && m_textColor == other.m_textColor;
}
