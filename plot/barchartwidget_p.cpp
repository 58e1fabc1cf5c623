/*
 * Turns a list of named values into a titled bar chart drawn with a QPainter. addBar() and
 * setBarValue() only change the stored list; paint() then works out the scale, the grid and the
 * bar slots afresh from the list and the settings at each call. saveToFile() goes through
 * toPixmap() to the same paint(), so a saved picture follows the same layout rules as a chart
 * painted elsewhere. Besides drawing, paint() stores the grid values it used, which gridValues()
 * reports.
 */
#include "plot/barchartwidget_p.h"

#include "app/drawhelpers.h"
#include "app/imagehelpers.h"
#include "app/sharedcolors.h"
#include "app/texthelpers.h"
#include "display/colorbyindex.h"
#include "widgets/readablecolors.h"

#include <QPainter>
#include <QtMath>

#include <cmath>

namespace {

// The round step (1, 2 or 5 times a power of ten) at or above the given one.
double barChartGridStep(double wanted)
{
    // The negated test also catches NaN, which would otherwise pass through log10 and leave the
    // grid loop in paint() without a usable step.
    if (!(wanted > 0.0) || !std::isfinite(wanted))
        return 1.0;
    const double power = std::pow(10.0, std::floor(std::log10(wanted)));
    // A wanted step of 7.4 has power 1 and gives 10; 0.3 has power 0.1 and gives 0.5. The
    // tolerance keeps 2.0000000001 at 2 instead of jumping to 5.
    for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
        if (factor * power >= wanted * (1.0 - 1e-9))
            return factor * power;
    }
    return 10.0 * power;
}

} // namespace

BarChartWidgetPrivate::BarChartWidgetPrivate() = default;

// The colour follows from the bar's position, taken before the append, and the new bar becomes the
// current one.
void BarChartWidgetPrivate::addBar(const QString &name, double value, const QString &description)
{
    BarChartItem item;
    item.color = colorByIndex(quint32(m_bars.size()));
    item.name = name;
    item.value = value;
    item.description = description;
    m_bars.append(item);
    m_currentIndex = m_bars.size() - 1;
}

void BarChartWidgetPrivate::setBarValue(double value, int index)
{
    // In an empty list this gives -1 again, and the range check below drops the call.
    if (index == -1)
        index = m_bars.size() - 1;
    if (index >= 0 && index < m_bars.size())
        m_bars[index].value = value;
}

void BarChartWidgetPrivate::clear()
{
    m_bars.clear();
    m_currentIndex = -1;
}

// The pointer leads into m_bars, so it holds only until the list is next changed.
const BarChartItem *BarChartWidgetPrivate::bar(int index) const
{
    if (index < 0 || index >= m_bars.size())
        return nullptr;
    return &m_bars.at(index);
}

// The scale is kept as max, the value at the top of the area, and range, the span down to its
// bottom; after those are settled min is no longer used.
void BarChartWidgetPrivate::paint(QPainter *painter, const QRect &rect, const QColor &textColor)
{
    if (!painter)
        return;
    const int x1 = rect.left();
    const int y1 = rect.top();
    const int x2 = rect.right();
    const int y2 = rect.bottom();

    painter->save();
    painter->setPen(QPen(textColor, 1, Qt::SolidLine));
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    const QFont titleFont = painterFontForPixels(painter, 12);
    const QFont valueFont = painterFontForPixels(painter, 10);
    painter->setFont(titleFont);

    if (x2 < x1 || y2 < y1 || m_bars.isEmpty()) {
        painter->restore();
        return;
    }

    const int fh = painter->fontMetrics().height();
    painter->drawText(QRect(QPoint(x1, y1), QPoint(x2, y1 + fh - 1)),
                      Qt::AlignHCenter | Qt::AlignVCenter, m_title);
    // The row under the title stays free for the value text of the tallest bar: with fh 14 the
    // area starts 28 rows below y1.
    QRect area(QPoint(x1, y1 + 2 * fh), QPoint(x2, y2 - fh / 2));
    painter->setFont(valueFont);

    double max = -1000000;
    double min = 1000000;
    bool anyValue = false;
    for (const BarChartItem &item : qAsConst(m_bars)) {
        if (std::isnan(item.value))
            continue;
        anyValue = true;
        max = qMax(max, item.value);
        min = qMin(min, item.value);
    }
    // Entries without values only: an empty scale around zero.
    if (!anyValue) {
        max = 0.0;
        min = 0.0;
    }
    if (m_niceLimits) {
        // The limits widen away from the values: a negative limit is widened
        // on its magnitude, so that bars below zero keep their room.
        max = max < 0 ? -niceAxisLimit(-max, false, 1.0) : niceAxisLimit(max, true, 1.0);
        min = min < 0 ? -niceAxisLimit(-min, true, 1.0) : niceAxisLimit(min, false, 1.0);
    }
    // Anchored at zero: the scale reaches zero on the side away from the
    // values, so bars stand in proportion; bars on both sides of zero keep
    // their room.
    if (m_zeroBased) {
        max = qMax(max, 0.0);
        min = qMin(min, 0.0);
    }
    double range;
    // Values this close to zero would make range almost nothing as a divisor. The fixed scale from
    // -5 to 5 puts the zero line in the middle.
    if (qAbs(max) <= 0.0001 && qAbs(min) <= 0.0001) {
        range = 10;
        max = 5;
    } else {
        range = max - min;
    }
    if (range <= 0.0) {
        // All bars equal (and not near 0) without widened limits: the scale
        // runs from 0 to that value, so the bars fill the area from the zero
        // line.
        if (max > 0) {
            min = 0;
            range = max;
        } else {
            max = 0;
            range = -min;
        }
    }

    m_gridValues.clear();
    if (m_gridShown) {
        // About five lines at round steps; their labels take the room at the
        // left of the bars.
        const double step = barChartGridStep(range / 5.0);
        const int decimals = decimalsNeeded(step, 4);
        QStringList labels;
        // max - range is the bottom of the scale. With max 5 and range 10 the step is 2, and the
        // lines run from -4 to 4. The tolerances keep a line that falls exactly on either end
        // despite rounding.
        for (double v = std::ceil((max - range) / step - 1e-9) * step; v <= max + step * 1e-9;
             v += step) {
            const double value = std::fabs(v) < step * 1e-9 ? 0.0 : v;
            m_gridValues.append(value);
            labels.append(QString::number(value, 'f', decimals));
        }
        int labelWidth = 0;
        for (const QString &label : qAsConst(labels))
            labelWidth = qMax(labelWidth, painter->fontMetrics().horizontalAdvance(label));
        // Labels that would take half the width or more get no room of their own, so that the bars
        // are not squeezed away.
        if (labelWidth + 4 < area.width() / 2)
            area.setLeft(area.left() + labelWidth + 4);
        const int h = area.bottom() - area.top() + 1;
        // This is the row of value 0, by the same formula as zeroY below; only the left edge has
        // moved, so the grid line for 0 meets the zero line.
        const int top = area.top() + qRound(h * max / range);
        QColor line = textColor;
        line.setAlpha(70);
        for (int i = 0; i < m_gridValues.size(); ++i) {
            const int y = top - qRound(h * m_gridValues.at(i) / range);
            painter->setPen(QPen(line, 1, Qt::DotLine));
            painter->drawLine(area.left(), y, area.right(), y);
            painter->setPen(textColor);
            painter->drawText(QRect(QPoint(x1, y - fh / 2), QPoint(area.left() - 4, y + fh / 2)),
                              Qt::AlignRight | Qt::AlignVCenter, labels.at(i));
        }
    }

    const int h = area.bottom() - area.top() + 1;
    const int zeroY = area.top() + qRound(h * max / range);
    const int left = area.left();
    const int slotW = (area.right() - left + 1) / m_bars.size();
    // The slot is split into gap, bar and gap, with the gap in percent of the bar. At spacing 16 a
    // slot of 132 pixels gives a bar of 100 and gaps of 16.
    const int barW = slotW * 100 / (2 * m_barSpacing + 100);
    const int gapW = m_barSpacing * barW / 100;

    for (int i = 0; i < m_bars.size(); ++i) {
        const BarChartItem &item = m_bars.at(i);
        if (std::isnan(item.value))
            continue;
        const int xs = left + i * slotW;
        // A negative value puts the first corner below the zero line, which normalized() puts in
        // order. The zero line can lie outside the area when the scale does not reach 0, so the
        // bar is clipped.
        const QRect barRect = QRect(QPoint(xs + gapW, zeroY - qRound(h * item.value / range)),
                                    QPoint(xs + gapW + barW, zeroY))
                                      .normalized()
                                      .intersected(area);
        if (barRect.isNull() || barRect.isEmpty())
            continue;
        // Light text means a dark page, on which a dark bar is drawn lighter.
        const QColor fill = graphicColorOn(item.color, !isDarkBackground(textColor));
        const QColor light = fill.lighter(120);
        const QColor dark = fill.darker(120);
        QRect textLine;
        QColor top;
        QColor bottom;
        // The value text stands beyond the end of the bar, and the darker shade stays at the zero
        // line on both sides.
        if (item.value >= 0) {
            textLine = QRect(QPoint(xs, barRect.top() - fh),
                             QPoint(xs + slotW - 1, barRect.top() - 1));
            top = light;
            bottom = dark;
        } else {
            textLine = QRect(QPoint(xs, barRect.bottom()),
                             QPoint(xs + slotW - 1, barRect.bottom() + fh - 1));
            top = dark;
            bottom = light;
        }
        QColor border = Qt::transparent;
        QFont font = valueFont;
        if (i == m_currentIndex) {
            // The complement sets the outline off from the bar: red gives cyan. It also flips
            // alpha, turning an opaque colour transparent, so alpha is set back to 255.
            border = QColor::fromRgba(~item.color.rgba());
            border.setAlpha(255);
            font.setWeight(75);
        } else {
            font.setWeight(50);
        }
        drawGradientRect(painter, barRect, top, bottom, border);
        if (!m_valuesShown)
            continue;
        painter->setFont(font);
        painter->setPen(textColor);
        painter->drawText(textLine, Qt::AlignHCenter | Qt::AlignVCenter,
                          QString::number(item.value, 'f', m_precision));
    }

    painter->setPen(textColor);
    painter->drawLine(left, zeroY, x2, zeroY);
    painter->restore();
}

QPixmap BarChartWidgetPrivate::toPixmap(int width, int height)
{
    // One negative side replaces both: -1 by 300 becomes 500 by 500.
    if (width < 0 || height < 0) {
        width = 500;
        height = 500;
    }
    QPixmap pixmap(width, height);
    pixmap.setDevicePixelRatio(1.0);
    pixmap.fill(colorWhite);
    QPainter painter(&pixmap);
    paint(&painter, QRect(0, 0, width, height), colorDarkGray);
    painter.end();
    return pixmap;
}

bool BarChartWidgetPrivate::saveToFile(const QString &fileName, int width, int height)
{
    return savePictureFile(fileName, toPixmap(width, height));
}
