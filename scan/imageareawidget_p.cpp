/*
 * Converts between widget positions and picture pixels for the paint canvas. The picture is shown
 * multiplied by the zoom, and strokes go into it at positions divided by the zoom, so a stroke
 * appears where the mouse is.
 */
#include "scan/imageareawidget_p.h"

#include <QPainter>
#include <QtMath>

QPoint ImageAreaWidgetPrivate::roundedPoint(const QPointF &point)
{
    return QPoint(qFloor(point.x() + 0.5), qFloor(point.y() + 0.5));
}

QSize ImageAreaWidgetPrivate::zoomedSize() const
{
    if (image.isNull())
        return QSize(0, 0);
    return QSize(qFloor(image.width() * zoom + 0.5), qFloor(image.height() * zoom + 0.5));
}

void ImageAreaWidgetPrivate::paint(QPainter *painter, const QRect &rect) const
{
    painter->fillRect(rect, Qt::white);
    if (!image.isNull()) {
        const QRect target(0, 0, int(image.width() * zoom), int(image.height() * zoom));
        painter->drawImage(target, image);
    }

    // Half the brush width in widget pixels: brush 10 at zoom 3 gives radius 15.
    const int r = int(brushSize * zoom * 0.5);
    painter->save();
    // Inverts the pixels beneath, so the outline shows on black and on white alike.
    painter->setCompositionMode(QPainter::RasterOp_NotDestination);
    painter->setPen(QPen());
    painter->setBrush(Qt::NoBrush);
    painter->drawEllipse(QRect(cursorPos.x() - r, cursorPos.y() - r, 2 * r, 2 * r));
    painter->restore();
}

void ImageAreaWidgetPrivate::drawStroke()
{
    // At zoom 4 the widget position 10 becomes 2.5 and is rounded to pixel 3.
    const QPoint start = roundedPoint(QPointF(lastPoint) / zoom);
    const QPoint end = roundedPoint(QPointF(endPoint) / zoom);
    if (!image.isNull()) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(
                QPen(QBrush(paintColor), brushSize, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        if (start != end)
            painter.drawLine(start, end);
        else
            painter.drawPoint(start);
    }
    modified = true;
}
