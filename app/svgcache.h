#pragma once

#include <QObject>
#include <QPixmap>
#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;

// Draws SVG pictures (body outlines, finger and dosha images, note
// backgrounds) scaled into rectangles or pixmaps. Each file is parsed once and
// kept while it is among the 100 most recently drawn file names; a file that
// cannot be read draws nothing. GUI thread only.
class SVGCache : public QObject
{
    Q_OBJECT

public:
    // Draws the picture into rect: its own size scaled to the size of rect
    // with mode (rect's size when the picture has none), centred in rect.
    static void render(const QString &fileName, QPainter *painter, const QRectF &rect,
                       Qt::AspectRatioMode mode);

    // The picture in a new transparent pixmap of its own size scaled to size
    // with mode (size itself when the picture has none).
    static QPixmap pixmap(const QString &fileName, const QSize &size, Qt::AspectRatioMode mode);

private:
    SVGCache() = delete;
};
