#pragma once

#include "plot/qplotbase.h"
#include "plot/qplotnumericaxis.h"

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

protected:
    // Where a curve's values go in the plot rectangle: along a numeric value
    // axis, and along a numeric axis or the categories of a text axis.
    struct Placement
    {
        const QPlotNumericAxis *x = nullptr; // null for a text axis
        const QPlotNumericAxis *y = nullptr;
        QRect rect;
        int categories = 0; // of a text axis
        int precision = 0;  // of the value axis's labels

        // False past the last category of a text axis.
        bool hasColumn(int index) const { return x || index < categories; }
        // The middle of category index, or the place of value on the axis.
        int xOf(int index, double value) const;
        int yOf(double value) const;
    };

    // False when the value axis is not numeric or an axis has no width, so
    // that there is no place for any value.
    static bool placement(const QPlotAxis *xAxis, const QPlotAxis *yAxis, QRect plotRect,
                          Placement &out);
    // The value's text centred above (x, y), in the item's pen.
    void drawValueText(QPainter *painter, int x, int y, double value, int precision) const;
};
