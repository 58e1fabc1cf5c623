#include "app/picturestack.h"

#include <QPainter>

#include <cmath>

namespace {

// A place in pixels that is a whole number of the pixel ratio's units: a
// part painted there lies on the same pixels as in a picture of its own.
bool onWholeUnits(int pixels, double ratio)
{
    const double units = pixels / ratio;
    return units == std::floor(units) && units * ratio == pixels;
}

} // namespace

void PictureStack::addPixmap(const QPixmap &pixmap)
{
    Part part;
    part.pixmap = pixmap;
    part.pixels = pixmap.size();
    m_parts.append(part);
}

void PictureStack::addPainted(const QSize &pixels, double ratio, Painter paint)
{
    Part part;
    part.pixels = pixels;
    part.ratio = ratio;
    part.paint = std::move(paint);
    m_parts.append(part);
}

QPixmap PictureStack::join(const QColor &background, Qt::Alignment alignment) const
{
    if (m_parts.isEmpty())
        return QPixmap();
    int width = 0;
    int height = 0;
    for (const Part &part : m_parts) {
        height += part.pixels.height();
        width = qMax(width, part.pixels.width());
    }

    QPixmap result(width, height);
    result.fill(background);
    int offset = 0;
    for (const Part &part : m_parts) {
        int x = 0;
        if (alignment & Qt::AlignRight)
            x = width - part.pixels.width();
        else if (alignment & Qt::AlignHCenter)
            x = (width - part.pixels.width()) / 2;
        if (!part.paint) {
            QPainter painter(&result);
            painter.drawPixmap(x, offset, part.pixmap);
        } else if (onWholeUnits(x, part.ratio) && onWholeUnits(offset, part.ratio)) {
            {
                QPainter painter(&result);
                painter.fillRect(QRect(QPoint(x, offset), part.pixels), Qt::white);
            }
            // The joined picture is not shared yet: its ratio changes in
            // place.
            result.setDevicePixelRatio(part.ratio);
            {
                QPainter painter(&result);
                painter.translate(x / part.ratio, offset / part.ratio);
                part.paint(&painter);
            }
            result.setDevicePixelRatio(1.0);
        } else {
            QPixmap own(part.pixels);
            own.fill(Qt::white);
            own.setDevicePixelRatio(part.ratio);
            {
                QPainter painter(&own);
                part.paint(&painter);
            }
            own.setDevicePixelRatio(1.0);
            QPainter painter(&result);
            painter.drawPixmap(x, offset, own);
        }
        offset += part.pixels.height();
    }
    return result;
}
