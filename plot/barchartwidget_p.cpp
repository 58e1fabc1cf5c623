#include "plot/barchartwidget_p.h"

#include "app/drawhelpers.h"
#include "app/sharedcolors.h"
#include "app/texthelpers.h"
#include "display/colorbyindex.h"

#include <QPainter>
#include <QtMath>

BarChartWidgetPrivate::BarChartWidgetPrivate() = default;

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

const BarChartItem *BarChartWidgetPrivate::bar(int index) const
{
    if (index < 0 || index >= m_bars.size())
        return nullptr;
    return &m_bars.at(index);
}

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
    const QRect area(QPoint(x1, y1 + 2 * fh), QPoint(x2, y2 - fh / 2));
    painter->setFont(valueFont);

    double max = -1000000;
    double min = 1000000;
    for (const BarChartItem &item : qAsConst(m_bars)) {
        max = qMax(max, item.value);
        min = qMin(min, item.value);
    }
    if (m_niceLimits) {
        // The limits widen away from the values: a negative limit is widened
        // on its magnitude, so that bars below zero keep their room.
        max = max < 0 ? -niceAxisLimit(-max, false, 1.0) : niceAxisLimit(max, true, 1.0);
        min = min < 0 ? -niceAxisLimit(-min, true, 1.0) : niceAxisLimit(min, false, 1.0);
    }
    if (m_zeroBased) {
        if (max < 0)
            max = 0;
        else
            min = 0;
    }
    double range;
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

    const int h = area.bottom() - area.top() + 1;
    const int zeroY = area.top() + qRound(h * max / range);
    const int slotW = (x2 - x1 + 1) / m_bars.size();
    const int barW = slotW * 100 / (2 * m_barSpacing + 100);
    const int gapW = m_barSpacing * barW / 100;

    for (int i = 0; i < m_bars.size(); ++i) {
        const BarChartItem &item = m_bars.at(i);
        const int xs = x1 + i * slotW;
        const QRect barRect = QRect(QPoint(xs + gapW, zeroY - qRound(h * item.value / range)),
                                    QPoint(xs + gapW + barW, zeroY))
                                      .normalized()
                                      .intersected(area);
        if (barRect.isNull() || barRect.isEmpty())
            continue;
        const QColor light = item.color.lighter(120);
        const QColor dark = item.color.darker(120);
        QRect textLine;
        QColor top;
        QColor bottom;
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
            border = QColor::fromRgba(~item.color.rgba());
            border.setAlpha(255);
            font.setWeight(75);
        } else {
            font.setWeight(50);
        }
        drawGradientRect(painter, barRect, top, bottom, border);
        painter->setFont(font);
        painter->setPen(textColor);
        painter->drawText(textLine, Qt::AlignHCenter | Qt::AlignVCenter,
                          QString::number(item.value, 'f', m_precision));
    }

    painter->setPen(textColor);
    painter->drawLine(x1, zeroY, x2, zeroY);
    painter->restore();
}

QPixmap BarChartWidgetPrivate::toPixmap(int width, int height)
{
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
    return toPixmap(width, height).save(fileName, "PNG");
}
