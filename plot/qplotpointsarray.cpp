/*
 * Draws a curve of single points with optional markers, drop lines, error bars and value texts.
 * addPoint() settles the error lengths and the extents. draw() goes through the points in index
 * order, saves each drawn marker's square in its point, which hitTest() later goes through, and
 * writes the value texts in a second pass. A NaN value keeps its index but breaks the line and
 * shows nothing.
 */
#include "plot/qplotpointsarray.h"

#include "app/drawhelpers.h"
#include "plot/qplotnumericaxis.h"

#include <QPainter>

#include <cmath>

QPlotPointsArray::QPlotPointsArray(const QString &name, const QPen &pen, const QPen &errorBarPen)
    : QPlotCurve(name, pen, LineKind)
    , m_errorBarPen(errorBarPen)
{}

// The error bars follow just the colour; their pen keeps its own width and style.
void QPlotPointsArray::setPen(const QPen &pen)
{
    QPlotCurve::setPen(pen);
    m_errorBarPen.setColor(pen.color());
}

void QPlotPointsArray::addPoint(double y, double x, double e1, double e2, const QVariantMap &data)
{
    double up;
    double down;
    // Two negative errors mean no bar. If just one is negative, or one is zero, the larger serves
    // both sides: 0.5 and -1 give 0.5 up and down.
    if (e1 < 0 && e2 < 0) {
        up = down = 0.0;
    } else if (e1 * e2 <= 0) {
        up = down = qMax(e1, e2);
    } else {
        up = e1;
        down = e2;
    }
    // A point without a value (not a number) is drawn as a gap and takes no
    // part in the y extent, which stays not a number until a value comes.
    if (m_points.isEmpty() || (std::isnan(m_minY) && !std::isnan(y))) {
        m_minX = m_maxX = x;
        // The extent takes in the error bar: y = 5 with 1 up and 2 down gives 3 to 6.
        m_minY = y - down;
        m_maxY = y + up;
    } else if (!std::isnan(y)) {
        m_minX = qMin(m_minX, x);
        m_maxX = qMax(m_maxX, x);
        m_minY = qMin(m_minY, y - down);
        m_maxY = qMax(m_maxY, y + up);
    }
    QPlotPoint point;
    point.value.value = y;
    point.value.data = data;
    point.x = x;
    point.up = up;
    point.down = down;
    m_points.append(point);
}

// Ignores an index outside the list. The extents stay as they were.
void QPlotPointsArray::removeAt(int index)
{
    if (index >= 0 && index < m_points.size())
        m_points.remove(index);
}

void QPlotPointsArray::draw(QPainter *painter, const QPlotAxis *xAxis, const QPlotAxis *yAxis, int,
                            int, QRect plotRect, int, int)
{
    Placement place;
    if (!painter || !placement(xAxis, yAxis, plotRect, place))
        return;
    const int B = plotRect.bottom();
    const int H = plotRect.height();
    // Not zero here, since placement() returns false for an axis without width.
    const double ySpan = place.y->maximum() - place.y->minimum();
    const QPen pen = drawnPen(painter, m_pen);
    const QColor color = pen.color();

    painter->setPen(pen);
    bool havePrevious = false;
    QPoint previous;
    bool barDrawn = false;
    int lastBarX = 0;
    for (int i = 0; i < m_points.size(); ++i) {
        QPlotPoint &point = m_points[i];
        if (!place.hasColumn(i))
            break;
        if (std::isnan(point.value.value)) {
            // Clears the square that an earlier draw may have stored, so that the gap keeps no
            // marker place.
            point.value.rect = QRect();
            havePrevious = false;
            continue;
        }
        const int y = place.yOf(point.value.value);
        const int x = place.xOf(i, point.x);
        if (havePrevious && linesVisible()) {
            painter->setPen(pen);
            painter->drawLine(previous, QPoint(x, y));
        }
        if (m_markersVisible && plotRect.contains(x, y)) {
            QRect square;
            drawMarker(painter, x, y, m_markerShape, m_markerSize, QPen(color), QBrush(color),
                       &square);
            point.value.rect = square;
        }
        if (m_dropLinesVisible) {
            painter->setPen(QPen(color));
            painter->drawLine(x, y, x, B);
        }
        // The spacing is measured from the last bar drawn, not the last point: with 10, points at
        // x 0, 4, 8 and 12 get bars at 0 and 12. A spacing below 1 leaves no bar out.
        if (m_errorBarsVisible && (std::fabs(point.up) > 1e-12 || std::fabs(point.down) > 1e-12)
            && (!barDrawn || m_errorBarSpacing < 1
                || std::abs(x - lastBarX) >= m_errorBarSpacing)) {
            painter->setPen(drawnPen(painter, m_errorBarPen));
            // Turns the error into pixels: 1.5 on a span of 10 over 200 pixels reaches 30 pixels
            // from the point.
            const int yu = qRound(y - H * point.up / ySpan);
            const int yd = qRound(y + H * point.down / ySpan);
            painter->drawLine(x, y, x, yu);
            painter->drawLine(x - 3, yu, x + 3, yu);
            painter->drawLine(x, y, x, yd);
            painter->drawLine(x - 3, yd, x + 3, yd);
            barDrawn = true;
            lastBarX = x;
        }
        painter->setPen(pen);
        previous = QPoint(x, y);
        havePrevious = true;
    }
    // The values over the whole line, so that no later stretch of it crosses
    // an earlier value.
    if (!m_valuesShown)
        return;
    for (int i = 0; i < m_points.size() && place.hasColumn(i); ++i) {
        const QPlotPoint &point = m_points.at(i);
        // A missing value is a gap: no text either.
        if (std::isnan(point.value.value))
            continue;
        drawValueText(painter, place.xOf(i, point.x), place.yOf(point.value.value),
                      point.value.value, place.precision);
    }
    // Leaves the painter with the curve's pen, as the early return above does.
    painter->setPen(pen);
}

bool QPlotPointsArray::hitTest(int x, int y, PlotValue *out) const
{
    if (!m_hoverable)
        return false;
    for (const QPlotPoint &point : m_points)
        if (hitValue(point.value, x, y, out))
            return true;
    return false;
}
