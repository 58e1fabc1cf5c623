#pragma once

#include "plot/qplotboxwhiskers.h"

#include <QBrush>

// A box-and-whisker item whose boxes are filled with a two-colour gradient.
class QGradienPlotBoxWhiskers : public QPlotBoxWhiskers
{
public:
    QGradienPlotBoxWhiskers(const QString &name, const QColor &color1, const QColor &color2);

    void drawBox(QPainter *painter, int x1, int y1, int x2, int y2) override;
    void drawOutlier(QPainter *painter, int x, int y, int radius) override;

    // Stores both colours; outliers get a plain pen of color2 and a white fill.
    void setColors(const QColor &color1, const QColor &color2);
    QColor color1() const { return m_color1; }
    QColor color2() const { return m_color2; }
    QPen outlierPen() const { return m_outlierPen; }
    QBrush outlierBrush() const { return m_outlierBrush; }

private:
    QColor m_color1;
    QColor m_color2;
    QPen m_outlierPen;
    QBrush m_outlierBrush;
};
