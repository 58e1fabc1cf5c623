#pragma once

#include "plot/qplotbase.h"

#include <QBrush>

// A line-like plot item (group kind 0) with point markers.
class QPlotCurve : public QPlotBase
{
public:
    enum MarkerShape {
        MarkerCircle = 0,
        MarkerSquare = 1,
        MarkerDiamond = 2,
        MarkerTriangleUp = 3,
        MarkerTriangleDown = 4,
        MarkerPlus = 5,
        MarkerCross = 6,
        MarkerStar = 7,
        MarkerBall = 8
    };

    QPlotCurve(const QString &name, const QPen &pen, int groupKind);

    // A line across the cell when lines are visible, a marker in its middle
    // when markers are.
    void drawLegendIcon(QPainter *painter, int x1, int y1, int x2, int y2) override;

    // Draws a marker around (x, y) with the pen and brush set on the painter
    // and stores its bounding square in *outRect (when not null). An unknown
    // shape draws the circle.
    static void drawMarker(QPainter *painter, int x, int y, int shape, int size, const QPen &pen,
                           const QBrush &brush, QRect *outRect);
};
