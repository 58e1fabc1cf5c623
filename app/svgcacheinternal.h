#pragma once

#include <QCache>
#include <QObject>
#include <QString>

class QSvgRenderer;

// The renderers behind SVGCache: one per file name exactly as given, at most
// 100, the least recently used one deleted first.
class SVGCacheInternal : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaxRenderers = 100;

    // The single cache, created on first use and destroyed at program exit.
    static SVGCacheInternal *instance();

    // The renderer of fileName, created (and cached) when missing, also for a
    // file that cannot be read; never null. The cache keeps ownership.
    QSvgRenderer *renderer(const QString &fileName);

private:
    SVGCacheInternal();
    ~SVGCacheInternal() override;

    QCache<QString, QSvgRenderer> m_renderers;
};
