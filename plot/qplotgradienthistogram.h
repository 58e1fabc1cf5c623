/*
 * Fills the bars placed by QPlotHistogram with a gradient between two colours, and the legend icon
 * in the same way.
 */
#pragma once

#include "plot/qplothistogram.h"

// A histogram whose bars are filled with a two-colour gradient.
class QPlotGradientHistogram : public QPlotHistogram
{
public:
    QPlotGradientHistogram(const QString &name, const QColor &color1, const QColor &color2,
                           int precision);

    void drawBar(QPainter *painter, int x1, int y1, int x2, int y2,
                 const PlotValue *value) override;
    void drawLegendIcon(QPainter *painter, int x1, int y1, int x2, int y2) override;

    void setColors(const QColor &color1, const QColor &color2);
    QColor color1() const { return m_color1; }
    QColor color2() const { return m_color2; }

private:
    // Used for bars whose value has no valid colour of its own; equal colours give a flat fill.
    QColor m_color1;
    QColor m_color2;
};
