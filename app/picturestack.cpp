#include "app/picturestack.h"

#include "app/drawhelpers.h"

#include <QPainter>
#include <QtConcurrent>

#include <cmath>
#include <memory>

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

QSize PictureStack::size() const
{
    QSize size(0, 0);
    for (const Part &part : m_parts)
        size = QSize(qMax(size.width(), part.pixels.width()), size.height() + part.pixels.height());
    return size;
}

QPixmap PictureStack::join(const QColor &background, Qt::Alignment alignment, QPixmap *into) const
{
    if (m_parts.isEmpty())
        return QPixmap();
    const QSize joined = size();
    const int width = joined.width();

    QPixmap result;
    if (into && into->size() == joined && into->devicePixelRatio() == 1.0)
        result.swap(*into);
    else
        result = QPixmap(joined);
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

QFuture<QPixmap> PictureStack::joinScaledToWidthConcurrently(const QColor &background,
                                                             Qt::Alignment alignment,
                                                             int width) const
{
    if (!pixmapsOffGuiThread())
        return finishedPicture(
                join(background, alignment).scaledToWidth(width, Qt::SmoothTransformation));
    // The worker paints into a pixmap made here: memory of a worker thread's
    // own heap goes back when the heap empties, and each picture would take
    // it anew. Held by pointer: copies of the task share no pixmap with it.
    const auto into = std::make_shared<QPixmap>(size());
    const PictureStack stack = *this;
    return QtConcurrent::run(picturePainters(), [stack, background, alignment, width, into] {
        return stack.join(background, alignment, into.get())
                .scaledToWidth(width, Qt::SmoothTransformation);
    });
}
