/*
 * Draws a series of columns as markers for the single values and a line through the columns' mean
 * heights. addColumn() stores the values and widens the y extent; draw() places them and saves
 * each drawn marker's square in its value, and hitTest() goes through those values in column
 * order.
 */
#include "plot/qplotmultipointsarray.h"

#include "app/drawhelpers.h"
#include "plot/qplotnumericaxis.h"

#include <QPainter>

#include <algorithm>

QPlotMultiPointsArray::QPlotMultiPointsArray(const QString &name, const QPen &pen)
    : QPlotCurve(name, pen, LineKind)
{}

// An empty column is stored as well, so that later ones keep their category. Values beyond the end
// of data are stored without any.
void QPlotMultiPointsArray::addColumn(const QVector<double> &values,
                                      const QVector<QVariantMap> &data)
{
    if (!values.isEmpty()) {
        const auto range = std::minmax_element(values.cbegin(), values.cend());
        if (m_columns.isEmpty()) {
            m_minY = *range.first;
            m_maxY = *range.second;
        } else {
            m_minY = qMin(m_minY, *range.first);
            m_maxY = qMax(m_maxY, *range.second);
        }
    } else if (m_columns.isEmpty()) {
        m_minY = m_maxY = 0.0;
    }
    QPlotColumn column;
    column.values.reserve(values.size());
    for (int i = 0; i < values.size(); ++i) {
        PlotValue value;
        value.value = values.at(i);
        if (i < data.size())
            value.data = data.at(i);
        column.values.append(value);
    }
    m_columns.append(column);
}

void QPlotMultiPointsArray::draw(QPainter *painter, const QPlotAxis *xAxis, const QPlotAxis *yAxis,
                                 int, int, QRect plotRect, int, int)
{
    Placement place;
    if (!painter || !placement(xAxis, yAxis, plotRect, place))
        return;
    const QColor color = m_pen.color();

    bool havePrevious = false;
    QPoint previous;
    for (int c = 0; c < m_columns.size(); ++c) {
        if (!place.hasColumn(c))
            break;
        const int x = place.xOf(c, 0.0);
        QPlotColumn &column = m_columns[c];
        // Adds up pixel rows, not values, and those outside the plot rectangle count too. Rows 100
        // and 103 give a mean of 101 by whole-number division.
        int sum = 0;
        for (PlotValue &value : column.values) {
            const int y = place.yOf(value.value);
            sum += y;
            if (m_markersVisible && plotRect.contains(x, y)) {
                QRect square;
                drawMarker(painter, x, y, m_markerShape, m_markerSize, QPen(color), QBrush(color),
                           &square);
                value.rect = square;
            }
            if (m_valuesShown)
                drawValueText(painter, x, y, value.value, place.precision);
        }
        // Must come before the division by the column's size. The previous point stays as it was,
        // so the line runs on across an empty column.
        if (column.values.isEmpty())
            continue;
        const QPoint mean(x, sum / column.values.size());
        if (havePrevious && linesVisible()) {
            // Markers and value texts may have changed the pen since the last line.
            painter->setPen(m_pen);
            painter->drawLine(previous, mean);
        }
        previous = mean;
        havePrevious = true;
    }
}

bool QPlotMultiPointsArray::hitTest(int x, int y, PlotValue *out) const
{
    if (!m_hoverable)
        return false;
    for (const QPlotColumn &column : m_columns)
        for (const PlotValue &value : column.values)
            if (hitValue(value, x, y, out))
                return true;
    return false;
}
