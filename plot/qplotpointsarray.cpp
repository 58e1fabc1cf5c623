#include "plot/qplotpointsarray.h"

#include "app/drawhelpers.h"
#include "plot/qplotnumericaxis.h"

#include <QPainter>

#include <cmath>

QPlotPointsArray::QPlotPointsArray(const QString &name, const QPen &pen, const QPen &errorBarPen)
    : QPlotCurve(name, pen, LineKind)
    , m_errorBarPen(errorBarPen)
{}

void QPlotPointsArray::setPen(const QPen &pen)
{
    QPlotCurve::setPen(pen);
    m_errorBarPen.setColor(pen.color());
}

void QPlotPointsArray::addPoint(double y, double x, double e1, double e2, const QVariantMap &data)
{
    double up;
    double down;
    if (e1 < 0 && e2 < 0) {
        up = down = 0.0;
    } else if (e1 * e2 <= 0) {
        up = down = qMax(e1, e2);
    } else {
        up = e1;
        down = e2;
    }
    if (m_points.isEmpty()) {
        m_minX = m_maxX = x;
        m_minY = y - down;
        m_maxY = y + up;
    } else {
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

void QPlotPointsArray::removeAt(int index)
{
    if (index >= 0 && index < m_points.size())
        m_points.remove(index);
}

void QPlotPointsArray::draw(QPainter *painter, const QPlotAxis *xAxis, const QPlotAxis *yAxis, int,
                            int, QRect plotRect, int, int)
{
    if (!painter || !xAxis || !yAxis || yAxis->type() != QPlotAxis::Numeric)
        return;
    const auto *ny = static_cast<const QPlotNumericAxis *>(yAxis);
    const QPlotNumericAxis *nx = xAxis->type() == QPlotAxis::Numeric
                                         ? static_cast<const QPlotNumericAxis *>(xAxis)
                                         : nullptr;
    // A range without width has no place for any value.
    if (ny->isEmptySpan() || (nx && nx->isEmptySpan()))
        return;
    const int L = plotRect.left();
    const int B = plotRect.bottom();
    const int W = plotRect.width();
    const int H = plotRect.height();
    const double yMin = ny->minimum();
    const double ySpan = ny->maximum() - yMin;
    const int categories = nx ? 0 : xAxis->tickCount();
    const int precision = ny->valuePrecision();
    const QColor color = m_pen.color();

    painter->setPen(m_pen);
    bool havePrevious = false;
    QPoint previous;
    bool barDrawn = false;
    int lastBarX = 0;
    for (int i = 0; i < m_points.size(); ++i) {
        QPlotPoint &point = m_points[i];
        const int y = qRound(B - (point.value.value - yMin) * H / ySpan);
        int x;
        if (!nx) {
            if (i >= categories)
                break;
            x = L + i * W / categories + (W / categories) / 2;
        } else {
            x = qRound(L + W * (point.x - nx->minimum()) / (nx->maximum() - nx->minimum()));
        }
        if (havePrevious && linesVisible()) {
            painter->setPen(m_pen);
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
        if (m_errorBarsVisible && (std::fabs(point.up) > 1e-12 || std::fabs(point.down) > 1e-12)
            && (!barDrawn || m_errorBarSpacing < 1
                || std::abs(x - lastBarX) >= m_errorBarSpacing)) {
            painter->setPen(m_errorBarPen);
            const int yu = qRound(y - H * point.up / ySpan);
            const int yd = qRound(y + H * point.down / ySpan);
            painter->drawLine(x, y, x, yu);
            painter->drawLine(x - 3, yu, x + 3, yu);
            painter->drawLine(x, y, x, yd);
            painter->drawLine(x - 3, yd, x + 3, yd);
            barDrawn = true;
            lastBarX = x;
        }
        if (m_valuesShown) {
            const QPen saved = painter->pen();
            painter->setPen(m_pen);
            const QString text = qplotFormatValue(point.value.value, m_valueFormat, precision);
            const QSize size = singleLineTextSize(painter->fontMetrics(), text);
            drawLabelText(painter, x - size.width() / 2, y - size.height() - 2, size.width(), text,
                          false);
            painter->setPen(saved);
        }
        painter->setPen(m_pen);
        previous = QPoint(x, y);
        havePrevious = true;
    }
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
