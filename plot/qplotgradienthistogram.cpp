/*
 * Paints a histogram's bars as two-colour gradients by replacing the drawBar() that
 * QPlotHistogram::draw() calls for bars along a numeric axis; the legend icon goes through the
 * same drawBar().
 */
#include "plot/qplotgradienthistogram.h"

#include "app/drawhelpers.h"

#include <QPainter>

QPlotGradientHistogram::QPlotGradientHistogram(const QString &name, const QColor &color1,
                                               const QColor &color2, int precision)
    : QPlotHistogram(name, QPen(Qt::black), QBrush(Qt::black, Qt::DiagCrossPattern), precision)
{
    setColors(color1, color2);
}

void QPlotGradientHistogram::setColors(const QColor &color1, const QColor &color2)
{
    m_color1 = color1;
    m_color2 = color2;
}

void QPlotGradientHistogram::drawBar(QPainter *painter, int x1, int y1, int x2, int y2,
                                     const PlotValue *value)
{
    painter->save();
    QColor c1 = m_color1;
    QColor c2 = m_color2;
    // A value's own valid colour replaces both, paired with a darker(200) shade of half its
    // brightness.
    if (value && value->color.isValid()) {
        c1 = value->color;
        c2 = value->color.darker(200);
    }
    const QRect rect(QPoint(x1, y1), QPoint(x2, y2));
    if (c1 == c2) {
        painter->fillRect(rect, c1);
    } else {
        drawGradientRect(painter, rect, c2, c1, Qt::transparent);
        // Inset by one pixel on each side, so that the reversed gradient above shows as a thin
        // rim.
        drawGradientRect(painter, rect.adjusted(1, 1, -1, -1), c1, c2, Qt::transparent);
    }
    painter->restore();
}

void QPlotGradientHistogram::drawLegendIcon(QPainter *painter, int x1, int y1, int x2, int y2)
{
    if (!painter)
        return;
    const PlotValue plain;
    drawBar(painter, x1, y1, x2, y2, &plain);
}
