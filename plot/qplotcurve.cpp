/*
 * Provides the drawing parts for curve items: markers in several shapes, the mapping from values
 * to pixels and the text beside a point. placement() checks the axes and fills a Placement, whose
 * xOf() and yOf() then convert without further checks, so they may be used only after it has
 * returned true. Colours pass through drawnColor() or drawnPen() to suit the page.
 */
#include "plot/qplotcurve.h"

#include "app/drawhelpers.h"
#include "widgets/readablecolors.h"

#include <QPainter>
#include <QPolygon>

QPlotCurve::QPlotCurve(const QString &name, const QPen &pen, int groupKind)
    : QPlotBase(name, pen, groupKind)
{}

void QPlotCurve::drawLegendIcon(QPainter *painter, int x1, int y1, int x2, int y2)
{
    if (!painter)
        return;
    const int yc = (y1 + y2) / 2;
    const QPen pen = drawnPen(painter, m_pen);
    if (linesVisible()) {
        painter->setPen(pen);
        painter->drawLine(x1, yc, x2, yc);
    }
    if (m_markersVisible) {
        const QColor color = pen.color();
        // The marker gets a plain pen of the line's colour, so a wide or dashed line pen does not
        // distort its outline. The icon needs no hit area, hence the null rectangle.
        drawMarker(painter, (x1 + x2) / 2, yc, m_markerShape, m_markerSize, QPen(color),
                   QBrush(color), nullptr);
    }
}

void QPlotCurve::drawMarker(QPainter *painter, int x, int y, int shape, int size, const QPen &pen,
                            const QBrush &brush, QRect *outRect)
{
    if (!painter)
        return;
    // s is the reach from the centre, and some shapes use half of it: size 4 gives a square 8
    // pixels wide but a diamond reaching only 2 pixels each way.
    const int s = size;
    const int h = s / 2;
    painter->setPen(pen);
    painter->setBrush(brush);
    QRect bounds;
    switch (shape) {
    case MarkerSquare:
        bounds = QRect(x - s, y - s, 2 * s, 2 * s);
        painter->drawRect(bounds);
        break;
    case MarkerDiamond: {
        const QPolygon polygon(
                {QPoint(x, y - h), QPoint(x + h, y), QPoint(x, y + h), QPoint(x - h, y)});
        painter->drawPolygon(polygon);
        bounds = polygon.boundingRect();
        break;
    }
    case MarkerTriangleUp: {
        // The offsets are fixed, so this shape ignores size.
        const QPolygon polygon({QPoint(x - 4, y + 2), QPoint(x - 1, y - 4), QPoint(x, y - 4),
                                QPoint(x + 3, y + 2), QPoint(x + 3, y + 3), QPoint(x - 4, y + 3)});
        painter->drawPolygon(polygon);
        bounds = polygon.boundingRect();
        break;
    }
    case MarkerTriangleDown: {
        const QPolygon polygon(
                {QPoint(x - h, y - h), QPoint(x - 1 + h, y - h), QPoint(x - 1, y + h)});
        painter->drawPolygon(polygon);
        bounds = polygon.boundingRect();
        break;
    }
    case MarkerPlus:
        // Two adjacent lines per bar make it two pixels thick. For s = 4 a bar runs from -3 to +4,
        // which is even about the pixel pair 0 and 1.
        painter->drawLine(x, y - s + 1, x, y + s);
        painter->drawLine(x + 1, y - s + 1, x + 1, y + s);
        painter->drawLine(x - s + 1, y, x + s, y);
        painter->drawLine(x - s + 1, y + 1, x + s, y + 1);
        bounds = QRect(x - s + 1, y - s + 1, 2 * s - 1, 2 * s - 1);
        break;
    case MarkerCross:
        painter->drawLine(x - s + 1, y - s + 1, x + s, y + s);
        painter->drawLine(x - s + 1, y - h, x + s, y + s - 1);
        painter->drawLine(x - s + 1, y + s, x + s, y - s + 1);
        painter->drawLine(x - s + 1, y + s - 1, x + s, y - h);
        bounds = QRect(x - s + 1, y - s + 1, 2 * s - 1, 2 * s - 1);
        break;
    case MarkerStar:
        painter->drawLine(x - s, y - h, x + s, y + h);
        painter->drawLine(x - s, y + h, x + s, y - h);
        painter->drawLine(x, y - s, x, y + s);
        bounds = QRect(x - s, y - s, 2 * s, 2 * s);
        break;
    case MarkerBall: {
        // The ball takes its shades from the pen colour alone. The smaller circle swaps dark and
        // light, which sets it off from the rim around it.
        const QColor c = pen.color();
        const QColor dark = c.darker(200);
        const QColor light = c.lighter(150);
        drawGradientCircle(painter, x, y, s + 1, dark, light);
        drawGradientCircle(painter, x, y, s - 1, light, dark);
        bounds = QRect(x - s - 1, y - s - 1, 2 * s + 2, 2 * s + 2);
        break;
    }
    // An unknown shape number is drawn as a circle, so bounds is set in every case.
    case MarkerCircle:
    default:
        bounds = QRect(x - s, y - s, 2 * s, 2 * s);
        painter->drawEllipse(bounds);
        break;
    }
    // Hands back the area the marker covers; pass null when it is not needed.
    if (outRect)
        *outRect = bounds;
}

int QPlotCurve::Placement::xOf(int index, double value) const
{
    // A null x means a text axis, where the index decides and value is ignored. Multiplying before
    // dividing keeps rounding from adding up: left 10, width 100, 4 categories and index 1 give 10
    // + 25 + 12 = 47, the middle of the slot.
    if (!x)
        return rect.left() + index * rect.width() / categories + (rect.width() / categories) / 2;
    return qRound(rect.left()
                  + rect.width() * (value - x->minimum()) / (x->maximum() - x->minimum()));
}

int QPlotCurve::Placement::yOf(double value) const
{
    // Screen y grows downwards, so the value's share is subtracted from the bottom: bottom 199,
    // height 200 and an axis from 0 to 10 put 5 at 99.
    return qRound(rect.bottom()
                  - (value - y->minimum()) * rect.height() / (y->maximum() - y->minimum()));
}

bool QPlotCurve::placement(const QPlotAxis *xAxis, const QPlotAxis *yAxis, QRect plotRect,
                           Placement &out)
{
    // Values run along y, so that axis must be numeric, while x may be of either kind. After a
    // false return out may be partly filled and must not be used.
    if (!xAxis || !yAxis || yAxis->type() != QPlotAxis::Numeric)
        return false;
    out.y = static_cast<const QPlotNumericAxis *>(yAxis);
    out.x = xAxis->type() == QPlotAxis::Numeric ? static_cast<const QPlotNumericAxis *>(xAxis)
                                                : nullptr;
    // A range without width has no place for any value.
    if (out.y->isEmptySpan() || (out.x && out.x->isEmptySpan()))
        return false;
    out.rect = plotRect;
    // The category count matters only without a numeric x axis, where xOf() divides the width by
    // it.
    out.categories = out.x ? 0 : xAxis->tickCount();
    out.precision = out.y->valuePrecision();
    return true;
}

void QPlotCurve::drawValueText(QPainter *painter, int x, int y, double value, int precision) const
{
    const QPen saved = painter->pen();
    const QString text = qplotFormatValue(value, m_valueFormat, precision);
    const QFontMetrics metrics = painter->fontMetrics();
    const QSize size = singleLineTextSize(metrics, text);
    // On a patch of the page, so that neither a zone's fill nor the grid or
    // a line reads through it, in the series colour made dark (or light)
    // enough that the thin strokes of small digits still read.
    const QColor page = painter->background().style() == Qt::NoBrush
                                ? QColor(Qt::white)
                                : painter->background().color();
    const int pad = std::max(1, metrics.horizontalAdvance(QLatin1Char(' ')) / 3);
    // The patch is centred on x and ends 2 pixels above the point: a text 20 wide with pad 2 gets
    // 24 pixels from x - 12. It must be filled before the text is drawn, or it would cover it.
    const QRect patch(x - size.width() / 2 - pad, y - size.height() - 2, size.width() + 2 * pad,
                      size.height());
    painter->fillRect(patch, page);
    // The colour is adapted as for lines first and then held to a minimum of 7.0 instead of
    // graphicContrastMinimum.
    painter->setPen(readableColor(drawnColor(painter, m_pen.color()), page, 7.0));
    drawLabelText(painter, x - size.width() / 2, y - size.height() - 2, size.width() + 1, text,
                  false);
    // Gives the caller its pen back, so drawing can go on after a label.
    painter->setPen(saved);
}
