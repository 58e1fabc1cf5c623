/*
 * Draws a box, whiskers and a centre dot per value, upright or lying, depending on which axis
 * holds the text categories. addBox() collects the values and widens the data bounds; draw() maps
 * them to pixels, paints through the virtual drawBox(), drawWhisker() and drawOutlier(), and
 * writes the box rectangles back into m_boxes. hitTest() reads those rectangles, so its answers
 * reflect the last painting.
 */
#include "plot/qplotboxwhiskers.h"

#include "app/drawhelpers.h"
#include "plot/qplotnumericaxis.h"

#include <QPainter>

#include <cmath>

QPlotBoxWhiskers::QPlotBoxWhiskers(const QString &name, const QPen &pen)
    : QPlotBase(name, pen, BarKind)
{}

void QPlotBoxWhiskers::addBox(double value, double boxUp, double boxDown, double whiskerUp,
                              double whiskerDown, const QColor &color, const QVariantMap &data)
{
    // The bounds must cover the longer of box and whisker: value 10 with boxDown 2 and whiskerDown
    // 3 reaches down to 7.
    const double lo = value - qMax(boxDown, whiskerDown);
    const double hi = value + qMax(boxUp, whiskerUp);
    // The first box replaces the default bounds 0 to 1 of the base class, which would otherwise be
    // merged into the data range.
    if (m_boxes.isEmpty()) {
        m_minX = m_maxX = 0.0;
        m_minY = lo;
        m_maxY = hi;
    } else {
        // Runs before the append, so the second box gives 1 + 1 = 2, the new number of boxes.
        m_maxX = m_boxes.size() + 1;
        m_minY = qMin(m_minY, lo);
        m_maxY = qMax(m_maxY, hi);
    }
    QPlotBox box;
    box.value.value = value;
    box.value.color = color;
    box.value.data = data;
    box.boxUp = boxUp;
    box.boxDown = boxDown;
    box.whiskerUp = whiskerUp;
    box.whiskerDown = whiskerDown;
    m_boxes.append(box);
}

QPen QPlotBoxWhiskers::whiskerPen() const
{
    // Black stands in for an unset whisker colour. The value labels are drawn with this pen too.
    return QPen(m_whiskerColor.isValid() ? m_whiskerColor : QColor(Qt::black));
}

void QPlotBoxWhiskers::drawBox(QPainter *painter, int x1, int y1, int x2, int y2)
{
    painter->drawRect(QRect(QPoint(x1, y1), QPoint(x2, y2)));
}

void QPlotBoxWhiskers::drawWhisker(QPainter *painter, int x1, int y1, int x2, int y2)
{
    painter->drawLine(x1, y1, x2, y2);
}

void QPlotBoxWhiskers::drawOutlier(QPainter *painter, int x, int y, int radius)
{
    painter->drawEllipse(x - radius, y - radius, 2 * radius, 2 * radius);
}

void QPlotBoxWhiskers::drawLegendIcon(QPainter *painter, int x1, int y1, int x2, int y2)
{
    if (!painter)
        return;
    // The icon is a lying box over the middle half with a whisker on either side: for x from 0 to
    // 19, q is 5 and the box covers 5 to 14. It uses the virtual drawing methods, so a subclass's
    // style shows in the legend as well.
    const int q = (x2 - x1 + 1) / 4;
    const int ym = (y1 + y2) / 2;
    painter->setPen(m_pen);
    painter->setBrush(QBrush(m_pen.color()));
    drawBox(painter, x1 + q, y1 + 1, x1 + q + (x2 - x1 + 1 - 2 * q) - 1, y2 - 1);
    drawWhisker(painter, x2, y1, x2, y2);
    drawWhisker(painter, x1, y1, x1, y2);
    drawWhisker(painter, x2 - q, ym, x2, ym);
    drawWhisker(painter, x1, ym, x1 + q, ym);
    drawOutlier(painter, (x1 + x2) / 2, ym, 3);
}

void QPlotBoxWhiskers::draw(QPainter *painter, const QPlotAxis *xAxis, const QPlotAxis *yAxis, int,
                            int, QRect plotRect, int groupCount, int groupIndex)
{
    if (!painter || !xAxis || !yAxis)
        return;
    const bool xText = xAxis->type() == QPlotAxis::Symbolic;
    const bool yText = yAxis->type() == QPlotAxis::Symbolic;
    // Exactly one axis must hold text; the other is then known to be numeric, which makes the cast
    // below valid.
    if (xText == yText)
        return;
    const auto *valueAxis = static_cast<const QPlotNumericAxis *>(xText ? yAxis : xAxis);
    // Without a span the mapping below would divide by zero.
    if (valueAxis->isEmptySpan())
        return;
    const QPlotAxis *textAxis = xText ? xAxis : yAxis;
    const int n = textAxis->tickCount();
    if (n < 1)
        return;

    const int L = plotRect.left();
    const int B = plotRect.bottom();
    const int W = plotRect.width();
    const int H = plotRect.height();
    const int D = xText ? W : H;
    const double vMin = valueAxis->minimum();
    const double span = valueAxis->maximum() - vMin;
    const int h = painter->fontMetrics().height();
    const int precision = valueAxis->valuePrecision();

    painter->setPen(m_pen);
    for (int i = 0; i < m_boxes.size(); ++i) {
        // Boxes are matched to categories by index, so those beyond the last category are not
        // drawn.
        if (i >= n)
            break;
        // A reference, because the screen rectangle is stored in the box itself for hitTest().
        QPlotBox &box = m_boxes[i];
        const double value = box.value.value;
        // A value of 9.9e+100 is skipped but still uses up its category. At that magnitude the
        // tolerance amounts to equality.
        if (std::fabs(value - 9.9e+100) <= 1e-12)
            continue;
        // Both slot edges are computed from the full length, so rounding does not add up: 100
        // pixels over 3 categories give slots of 33, 33 and 34.
        const int a = int(double(D) * (i + 1) / n);
        const int b0 = int(double(D) * i / n);
        const int slot = a - b0;
        int textX, textY;
        if (xText) {
            auto p = [&](double v) { return B - qRound(H * (v - vMin) / span); };
            // Slot 60 with box width 3 and up to three groups gives 60 / 3 - 4 = 16 pixels. Two
            // groups are then centred 8 pixels left and right of the slot's middle, so their boxes
            // adjoin. The minimum of 2 keeps a box visible in narrow slots.
            const int b = qMax(2, slot / qMax(groupCount, m_boxWidth) - 4);
            const int cx = L + a - slot / 2 - (groupCount - 1) * b / 2 + groupIndex * b;
            const int left = cx - b / 2;
            const int right = left + b - 1;
            painter->setPen(QPen(drawnColor(painter, box.value.color)));
            painter->setBrush(Qt::NoBrush);
            int top = 0;
            int bottom = 0;
            const int centre = p(value);
            if (box.hasBox()) {
                top = p(value + box.boxUp);
                bottom = p(value - box.boxDown);
                // Set only when there is a box, so a value with just whiskers or a dot gets no
                // area for hitTest() here.
                box.value.rect = QRect(QPoint(left, top), QPoint(right, bottom));
                drawBox(painter, left, top, right, bottom);
                drawWhisker(painter, cx - b / 2, centre, cx + b / 2, centre);
            }
            if (box.hasWhiskers()) {
                const QPen saved = painter->pen();
                painter->setPen(whiskerPen());
                const int q = b / 4;
                int yu = p(value + box.whiskerUp);
                // A whisker ending on the box edge is moved up one pixel, so that its cap does not
                // merge with the outline.
                if (box.hasBox() && yu == top)
                    yu = top - 1;
                drawWhisker(painter, cx - q, yu, cx + q, yu);
                if (box.hasBox() && yu < top)
                    drawWhisker(painter, cx, yu, cx, top - 1);
                int yd = p(value - box.whiskerDown);
                // drawRect() with a one-pixel pen puts the lower outline at bottom + 1, so the cap
                // and the stem start at bottom + 2, the first free row. At the top the outline
                // lies on top itself, hence top - 1 there.
                if (box.hasBox() && yd == bottom)
                    yd += 2;
                drawWhisker(painter, cx - q, yd, cx + q, yd);
                if (box.hasBox() && yd > bottom)
                    drawWhisker(painter, cx, yd, cx, bottom + 2);
                // With no box in between, one stem joins both caps.
                if (!box.hasBox())
                    drawWhisker(painter, cx, yd, cx, yu);
                painter->setPen(saved);
            }
            // The brush is set only now, because the box was to stay hollow while the dot is
            // filled.
            painter->setBrush(QBrush(drawnColor(painter, box.value.color)));
            drawOutlier(painter, cx, centre, 3);
            textX = cx;
            textY = centre;
        } else {
            auto p = [&](double v) { return L + qRound(W * (v - vMin) / span); };
            // Here the groups step by t, not by b, which leaves a gap of 4 pixels: slot 60 with
            // two groups gives t = 20 and b = 16, with centres 10 pixels below and above the
            // middle. Category 0 and group 0 lie lowest.
            const int t = slot / qMax(groupCount, m_boxWidth);
            const int b = qMax(2, t - 4);
            const int cy = B - a + slot / 2 + (groupCount - 1) * t / 2 - groupIndex * t;
            const int top = cy - b / 2;
            painter->setPen(m_pen);
            painter->setBrush(Qt::NoBrush);
            int left = 0;
            int right = 0;
            const int centre = p(value);
            if (box.hasBox()) {
                left = p(value - box.boxDown);
                right = p(value + box.boxUp);
                box.value.rect = QRect(QPoint(left, top), QPoint(right, top + b - 1));
                drawBox(painter, left, top, right, top + b - 1);
                drawWhisker(painter, centre, cy - b / 2, centre, cy + b / 2);
            }
            if (box.hasWhiskers()) {
                const QPen saved = painter->pen();
                painter->setPen(whiskerPen());
                const int q = b / 4;
                const int xl = p(value - box.whiskerDown);
                const int xr = p(value + box.whiskerUp);
                drawWhisker(painter, xl, cy - q, xl, cy + q);
                drawWhisker(painter, xr, cy - q, xr, cy + q);
                if (box.hasBox()) {
                    // A stem is drawn only where the whisker reaches past the box, so no line
                    // crosses the hollow inside.
                    if (xl < left)
                        drawWhisker(painter, xl, cy, left, cy);
                    if (xr > right)
                        drawWhisker(painter, xr, cy, right, cy);
                } else {
                    drawWhisker(painter, xl, cy, xr, cy);
                }
                painter->setPen(saved);
            }
            painter->setBrush(QBrush(drawnColor(painter, box.value.color)));
            drawOutlier(painter, centre, cy, 3);
            textX = centre;
            textY = cy;
        }
        if (m_valuesShown) {
            const QPen saved = painter->pen();
            painter->setPen(whiskerPen());
            const QString text = qplotFormatValue(value, m_valueFormat, precision);
            // The measured width centres the text on the dot, with its top one text height plus 2
            // pixels above the dot's centre.
            const int w = singleLineTextSize(painter->fontMetrics(), text).width();
            drawLabelText(painter, textX - w / 2, textY - h - 2, w, text, false);
            painter->setPen(saved);
        }
    }
}

bool QPlotBoxWhiskers::hitTest(int x, int y, PlotValue *out) const
{
    if (!m_hoverable)
        return false;
    // Where boxes overlap, the one added first answers.
    for (const QPlotBox &box : m_boxes)
        if (hitValue(box.value, x, y, out))
            return true;
    return false;
}
