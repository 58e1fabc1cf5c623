/*
 * Hands out one parsed renderer per file name from a bounded QCache shared by the whole program.
 */
#include "app/svgcacheinternal.h"

#include <QSvgRenderer>

SVGCacheInternal::SVGCacheInternal()
    : QObject(nullptr)
    , m_renderers(MaxRenderers)
{}

SVGCacheInternal::~SVGCacheInternal() = default;

SVGCacheInternal *SVGCacheInternal::instance()
{
    static SVGCacheInternal cache;
    return &cache;
}

QSvgRenderer *SVGCacheInternal::renderer(const QString &fileName)
{
    if (QSvgRenderer *cached = m_renderers.object(fileName))
        return cached;
    auto *renderer = new QSvgRenderer(fileName);
    // QCache drops the least recently used entries to make room first.
    m_renderers.insert(fileName, renderer, 1);
    // The pointer holds only until a later insert evicts the entry, so use it before asking for
    // another file.
    return renderer;
}
