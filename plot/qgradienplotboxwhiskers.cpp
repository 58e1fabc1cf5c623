/*
 * Replaces the box and dot drawing of QPlotBoxWhiskers; placement, whiskers and labels stay with
 * the base class, whose draw() and drawLegendIcon() call the overrides below.
 */
#include "plot/qgradienplotboxwhiskers.h"

#include "app/drawhelpers.h"

#include <QPainter>

QGradienPlotBoxWhiskers::QGradienPlotBoxWhiskers(const QString &name, const QColor &color1,
                                                 const QColor &color2)
    : QPlotBoxWhiskers(name, QPen(Qt::black))
{
    setColors(color1, color2);
}

void QGradienPlotBoxWhiskers::setColors(const QColor &color1, const QColor &color2)
{
    m_color1 = color1;
    m_color2 = color2;
    m_outlierPen = QPen(color2);
    m_outlierBrush = QBrush(Qt::white);
}

void QGradienPlotBoxWhiskers::drawBox(QPainter *painter, int x1, int y1, int x2, int y2)
{
    const QRect rect(QPoint(x1, y1), QPoint(x2, y2));
    drawGradientRect(painter, rect, m_color1, m_color2, Qt::transparent);
    // The reversed gradient is inset by one pixel, so a rim of the first one stays visible around
    // it and sets off the edge.
    drawGradientRect(painter, rect.adjusted(1, 1, -1, -1), m_color2, m_color1, Qt::transparent);
}

void QGradienPlotBoxWhiskers::drawOutlier(QPainter *painter, int x, int y, int radius)
{
    // Replaces the pen and brush set by the caller, so the dot does not take the value's own
    // colour.
    painter->setPen(m_outlierPen);
    painter->setBrush(m_outlierBrush);
    painter->drawEllipse(x - radius, y - radius, 2 * radius, 2 * radius);
}
