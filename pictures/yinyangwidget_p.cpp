/*
 * Paints the circle from one unit outline, drawn black and then, turned by half a circle, white.
 * Dots, percentages and names are laid over it in pixels, all derived from the diameter d. The
 * values set beforehand are read at each painting, and toPixmap uses the same paint as the widget.
 */
#include "pictures/yinyangwidget_p.h"

#include "app/bidihelpers.h"
#include "app/drawhelpers.h"
#include "app/texthelpers.h"

#include <QPainter>

namespace {

void yinYangDrawDot(QPainter *painter, const QRect &dot, const QColor &dotColor,
                    const QColor &textColor, const QString &text)
{
    painter->setPen(Qt::NoPen);
    painter->setBrush(QBrush(dotColor, Qt::SolidPattern));
    painter->drawEllipse(dot);
    painter->setPen(textColor);
    drawTextFitted(painter, dot.adjusted(5, 5, -5, -5), Qt::AlignHCenter | Qt::AlignVCenter, text);
}

} // namespace

YinYangWidgetPrivate::YinYangWidgetPrivate()
{
    // The path runs down the right half of the circle, back up to the centre around the left of
    // the lower small circle, and to the top around the right of the upper one. It is closed and
    // centred on 0, so turning it by 180 degrees gives exactly the other part.
    m_outline.moveTo(0, -0.5);
    m_outline.arcTo(QRectF(-0.5, -0.5, 1, 1), 90, -180);
    m_outline.arcTo(QRectF(-0.25, 0, 0.5, 0.5), -90, -180);
    m_outline.arcTo(QRectF(-0.25, -0.5, 0.5, 0.5), -90, 180);
}

void YinYangWidgetPrivate::setValues(double first, double second)
{
    m_firstValue = first;
    m_secondValue = second;
}

void YinYangWidgetPrivate::paint(QPainter *painter, const QRect &rect)
{
    const int x1 = rect.left();
    const int y1 = rect.top();
    const int x2 = rect.right();
    const int y2 = rect.bottom();
    const int side = qMin(x2 - x1, y2 - y1);
    if (!painter || side < 10)
        return;

    // Leaves about 5 pixels around the circle for its pen: a 500 x 500 rectangle at 0 gives left =
    // 5 and d = 490.
    const int s = side - 10;
    const int left = (x1 + x2) / 2 - s / 2;
    const int top = (y1 + y2) / 2 - s / 2;
    const int d = s + 1;
    const QRect square(left, top, d, d);
    const int cx = square.center().x();
    const int cy = square.center().y();

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    // A pen would be scaled by d together with the unit outline.
    painter->setPen(Qt::NoPen);

    QTransform transform;
    transform.translate(cx, cy);
    transform.scale(d, d);
    painter->setTransform(transform);
    painter->setBrush(QBrush(Qt::black, Qt::SolidPattern));
    painter->drawPath(m_outline);

    transform.rotate(180);
    painter->setTransform(transform);
    painter->setBrush(QBrush(Qt::white, Qt::SolidPattern));
    painter->drawPath(m_outline);

    painter->resetTransform();
    painter->setPen(QPen(Qt::black, 3));
    painter->setBrush(Qt::NoBrush);
    painter->drawEllipse(square);

    QFont font = painter->font();
    const int dw = qRound(d / 4.0);
    const int dh = qRound(d / 4.0);
    const int resolution = painter->device() ? painter->device()->logicalDpiY() : 0;
    // Half the dot's height, converted from pixels to points: with dh = 123 at 96 dpi, 123 * 72 /
    // 96 gives 92 and the size is 46.
    const int pointSize = resolution < 1 ? dh / 2 : (dh * 72 / resolution) / 2;
    // A font has at least one point; a smaller size would keep the old one.
    font.setPointSize(qMax(1, pointSize));
    painter->setFont(font);

    const int dotLeft = cx - (dw - 1) / 2;
    const QRect upper(dotLeft, top + d / 4 - (dh - 1) / 2, dw, dh);
    const QRect lower(dotLeft, top + d - 1 - d / 4 - (dh - 1) / 2, dw, dh);
    // The fraction is cut off and the other part is the rest, so both always add up to 100: 54.7
    // shows as 54 and 46.
    const int yang = int(m_secondValue);
    const int yin = 100 - yang;
    yinYangDrawDot(painter, upper, Qt::black, Qt::white, numbersInText(percentValueText(yang)));
    yinYangDrawDot(painter, lower, Qt::white, Qt::black, numbersInText(percentValueText(yin)));

    painter->setFont(font);
    painter->setPen(Qt::black);
    painter->drawText(QRect(left, top + d / 4, d / 2, d / 4), Qt::AlignHCenter | Qt::AlignVCenter,
                      tr("Yang"));
    painter->setPen(Qt::white);
    painter->drawText(QRect(cx, cy, d / 2, d / 4), Qt::AlignHCenter | Qt::AlignVCenter, tr("Yin"));
    painter->restore();
}

QPixmap YinYangWidgetPrivate::toPixmap(int width, int height, double pixelRatio)
{
    if (width < 0 || height < 0) {
        width = 500;
        height = 500;
    }
    QPixmap pixmap(qRound(width * pixelRatio), qRound(height * pixelRatio));
    pixmap.fill(Qt::white);
    pixmap.setDevicePixelRatio(pixelRatio);
    QPainter painter(&pixmap);
    paint(&painter, QRect(0, 0, width, height));
    // The painter has to finish before the pixmap is handed out.
    painter.end();
    return pixmap;
}
