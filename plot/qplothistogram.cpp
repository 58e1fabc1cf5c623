/*
 * Keeps a list of values and draws them as bars, each in the category of its index: upright when
 * the x axis has text categories, lying when just the y axis has. Along a numeric axis, draw()
 * turns a value into pixel corners, stores them in the entry's rect and hands them to the virtual
 * drawBar(), which a subclass can replace. With two text axes the value is a category number
 * instead of a measure. hitTest() goes through the same entries in index order.
 */
#include "plot/qplothistogram.h"

#include "app/drawhelpers.h"
#include "plot/qplotnumericaxis.h"

#include <QPainter>

#include <cmath>

namespace {

// Doubles of this size lie far more than 1e-12 apart, so in effect just GapValue itself matches;
// NaN does not.
bool isGap(double value)
{
    return std::fabs(value - QPlotHistogram::GapValue) <= 1e-12;
}

} // namespace

QPlotHistogram::QPlotHistogram(const QString &name, const QPen &pen, const QBrush &brush,
                               int precision)
    : QPlotBase(name, pen, BarKind)
    , m_brush(brush)
    , m_precision(precision)
{}

void QPlotHistogram::addValue(double value, const QColor &color, const QVariantMap &data)
{
    if (m_values.isEmpty()) {
        m_minX = m_maxX = 0.0;
        m_minY = m_maxY = value;
    } else {
        m_maxX = m_values.size() + 1;
        m_minY = qMin(m_minY, value);
        m_maxY = qMax(m_maxY, value);
    }
    PlotValue entry;
    entry.value = value;
    entry.color = color;
    entry.data = data;
    m_values.append(entry);
}

// Ignores an index outside the list. The y extent widens for the new value but does not narrow:
// changing a 9 to 3 leaves 9 in it.
void QPlotHistogram::setValue(int index, double value, const QColor &color)
{
    if (index < 0 || index >= m_values.size())
        return;
    m_values[index].value = value;
    m_values[index].color = color;
    m_minY = qMin(m_minY, value);
    m_maxY = qMax(m_maxY, value);
}

double QPlotHistogram::value(int index) const
{
    return index >= 0 && index < m_values.size() ? m_values.at(index).value : 0.0;
}

// Leaves its pen and brush set on the painter. A null value or an invalid colour takes the item's
// own.
void QPlotHistogram::drawBar(QPainter *painter, int x1, int y1, int x2, int y2,
                             const PlotValue *value)
{
    if (value && value->color.isValid()) {
        const QColor colour = drawnColor(painter, value->color);
        painter->setPen(QPen(colour));
        painter->setBrush(QBrush(colour));
    } else {
        painter->setPen(m_pen);
        painter->setBrush(m_brush);
    }
    painter->drawRect(QRect(QPoint(x1, y1), QPoint(x2, y2)));
}

void QPlotHistogram::drawLegendIcon(QPainter *painter, int x1, int y1, int x2, int y2)
{
    if (!painter)
        return;
    painter->setPen(m_pen);
    painter->setBrush(m_brush);
    painter->drawRect(QRect(QPoint(x1, y1 + 1), QPoint(x2, y2 - 1)));
}

void QPlotHistogram::draw(QPainter *painter, const QPlotAxis *xAxis, const QPlotAxis *yAxis,
                          int yBaseTick, int xBaseTick, QRect plotRect, int groupCount,
                          int groupIndex)
{
    if (!painter || !xAxis || !yAxis)
        return;
    const bool xText = xAxis->type() == QPlotAxis::Symbolic;
    const bool yText = yAxis->type() == QPlotAxis::Symbolic;
    if (!xText && !yText)
        return;
    // Stays null with two text axes, so the code must not use it in that branch. An axis that is
    // not Symbolic is cast unchecked and must be a QPlotNumericAxis.
    const QPlotNumericAxis *valueAxis = nullptr;
    if (!xText)
        valueAxis = static_cast<const QPlotNumericAxis *>(xAxis);
    else if (!yText)
        valueAxis = static_cast<const QPlotNumericAxis *>(yAxis);
    // A value range without width has no place for any bar.
    if (valueAxis && valueAxis->isEmptySpan())
        return;

    const int L = plotRect.left();
    const int T = plotRect.top();
    const int R = plotRect.right();
    const int B = plotRect.bottom();
    const int W = plotRect.width();
    const int H = plotRect.height();
    const QPlotAxis *textAxis = xText ? xAxis : yAxis;
    const int n = textAxis->tickCount();
    if (n < 1)
        return;
    const int D = xText ? W : H;
    const int h = painter->fontMetrics().height();

    painter->setPen(m_pen);
    painter->setBrush(m_brush);
    for (int i = 0; i < m_values.size(); ++i) {
        if (i >= n)
            break;
        PlotValue &entry = m_values[i];
        if (isGap(entry.value))
            continue;
        // Both edges are worked out from the full length, so rounding does not add up: 100 pixels
        // in 3 categories give edges at 0, 33, 66 and 100.
        const int a = int(double(D) * (i + 1) / n);
        const int b = int(double(D) * i / n);
        const int slot = a - b;
        int x1, y1, x2, y2;
        if (xText && yText) {
            // The value is a category number counted from 1, so 3 gives row 2; anything below 1
            // gives a negative row and no bar.
            const int row = int(std::trunc(entry.value)) - 1;
            const int m = n > 0 ? yAxis->tickCount() : 0;
            if (row < 0 || row > m || m < 1)
                continue;
            const int w = slot / qMax(3, groupCount);
            x1 = L + a - slot / 2 - (groupCount - 1) * w / 2 + groupIndex * w - w / 2;
            x2 = x1 + w - 1;
            y1 = qBound(T, B - row * (H / m) - (H / m) / 2, B);
            y2 = B - 1;
            entry.rect = QRect(QPoint(x1, y1), QPoint(x2, y2));
            painter->setPen(m_pen);
            painter->setBrush(m_brush);
            painter->drawRect(entry.rect);
            continue;
        }
        const QString text = m_valuesShown ? qplotFormatValue(entry.value, m_valueFormat,
                                                              valueAxis->valuePrecision())
                                           : QString();
        if (xText) {
            // With a slot of 75, a spacing of 3 and two histograms, w is 25. For a = 150 the bars
            // cover L + 89 to L + 113 and L + 114 to L + 138, side by side around the slot's
            // middle.
            const int w = slot / qMax(groupCount, m_barSpacing);
            const int cx = L + a - slot / 2 - (groupCount - 1) * w / 2 + groupIndex * w;
            x1 = cx - w / 2;
            x2 = x1 + w - 1;
            const double yMin = valueAxis->minimum();
            const double span = std::fabs(valueAxis->maximum() - yMin);
            // With B = 250, H = 200 and a range of 0 to 10, a value of 4 lands on 250 - 80 = 170.
            int y = int(B - H * std::fabs(entry.value - yMin) / span);
            y = qBound(T, y, B);
            const int k = yBaseTick;
            if (k == 0) {
                y1 = y;
                // For a value at the very bottom, B - 1 would put the lower edge above the upper
                // one.
                y2 = y == B ? B : B - 1;
            } else {
                // The pixel row of tick k, from which the bars start: with 5 ticks and H = 200, k
                // = 2 gives B - 100. Bars stop one pixel short of this row on either side, and a
                // value on it gets a flat bar.
                const int yb = B - H * k / (qMax(2, valueAxis->tickCount()) - 1);
                if (y == yb) {
                    y1 = y2 = y;
                } else if (y < yb) {
                    y1 = y;
                    y2 = yb - 1;
                } else {
                    y1 = yb + 1;
                    y2 = y;
                }
            }
            entry.rect = QRect(QPoint(x1, y1), QPoint(x2, y2));
            drawBar(painter, x1, y1, x2, y2, &entry);
            if (m_valuesShown) {
                // drawBar() may have left the value's colour in the pen, while the label takes the
                // item's pen.
                const QPen saved = painter->pen();
                painter->setPen(m_pen);
                // Text goes inside a bar that is at least 10 pixels taller than it. With h = 14, a
                // bar from 100 to 130 has its text at 108, one from 100 to 120 has it above, at
                // 82.
                const int top = (h + 10 <= y2 - y1 && !m_valuesAboveBars) ? (y1 + y2) / 2 - h / 2
                                                                          : y1 - h - 4;
                drawLabelText(painter, x1, top, x2 - x1 + 1, text, false);
                painter->setPen(saved);
            }
        } else {
            const int t = slot / qMax(groupCount, m_barSpacing);
            // Categories count upwards from the bottom, and so do the histograms within one
            // category.
            const int cy = B - a + slot / 2 + (groupCount - 1) * t / 2 - groupIndex * t;
            y1 = cy - t / 2;
            y2 = y1 + t - 1;
            const double xMin = valueAxis->minimum();
            const double span = std::fabs(valueAxis->maximum() - xMin);
            int x = int(L + W * std::fabs(entry.value - xMin) / span);
            x = qMin(x, R);
            const int k = xBaseTick;
            if (k == 0) {
                x1 = L + 1;
                x2 = qMax(L + 1, x - 1);
            } else {
                const int xb = L + W * k / (qMax(2, valueAxis->tickCount()) - 1);
                if (x > xb) {
                    // Starts just right of the base column: xb = 250 and x = 300 give 251 to 299,
                    // and x = 251 still leaves one column.
                    x1 = xb + 1;
                    x2 = xb + qMax(1, x - xb - 1);
                } else {
                    x1 = x;
                    x2 = x + qMax(1, xb - x - 1) - 1;
                }
            }
            entry.rect = QRect(QPoint(x1, y1), QPoint(x2, y2));
            drawBar(painter, x1, y1, x2, y2, &entry);
            if (m_valuesShown) {
                const int w = singleLineTextSize(painter->fontMetrics(), text).width();
                const int top = y1 + (y2 - y1 + 1 - h) / 2;
                if (w + 10 > x2 - x1)
                    drawLabelText(painter, x2 + 4, top, w, text, false);
                else
                    drawLabelText(painter, x1, top, x2 - x1 + 1, text, false);
            }
        }
    }
}

bool QPlotHistogram::hitTest(int x, int y, PlotValue *out) const
{
    if (!m_hoverable)
        return false;
    for (const PlotValue &value : m_values)
        if (hitValue(value, x, y, out))
            return true;
    return false;
}
