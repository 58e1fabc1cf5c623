/*
 * Paints a picture centred in a rectangle or into a pixmap of its own. Each call fetches the
 * parsed renderer from SVGCacheInternal, fits the picture's default size to the wanted size, then
 * lets the renderer paint.
 */
#include "app/svgcache.h"

#include "app/svgcacheinternal.h"

#include <QPainter>
#include <QSvgRenderer>

void SVGCache::render(const QString &fileName, QPainter *painter, const QRectF &rect,
                      Qt::AspectRatioMode mode)
{
    QSvgRenderer *renderer = SVGCacheInternal::instance()->renderer(fileName);
    const QSize defaultSize = renderer->defaultSize();
    // A picture without a size of its own (also one that could not be read)
    // fills the rectangle.
    QSizeF target = rect.size();
    if (!defaultSize.isEmpty())
        target = QSizeF(defaultSize).scaled(rect.size(), mode);
    // A 100x50 picture kept in proportion in a 200x200 rect becomes 200x100 and starts 50 below
    // the top.
    const QRectF bounds(rect.left() + rect.width() / 2 - target.width() / 2,
                        rect.top() + rect.height() / 2 - target.height() / 2, target.width(),
                        target.height());
    renderer->render(painter, bounds);
}

QPixmap SVGCache::pixmap(const QString &fileName, const QSize &size, Qt::AspectRatioMode mode)
{
    QSvgRenderer *renderer = SVGCacheInternal::instance()->renderer(fileName);
    const QSize defaultSize = renderer->defaultSize();
    QSize pixmapSize = size;
    if (!defaultSize.isEmpty())
        pixmapSize = defaultSize.scaled(size, mode);
    QPixmap result(pixmapSize);
    if (result.isNull())
        return result;
    // A new pixmap holds undefined pixels, which would show wherever the picture paints nothing.
    result.fill(Qt::transparent);
    QPainter painter(&result);
    renderer->render(&painter);
    painter.end();
    return result;
}
