#pragma once

#include <QColor>
#include <QFuture>
#include <QPixmap>
#include <QSize>
#include <QVector>

#include <functional>

class QPainter;

// Pictures one below the other, as joinPixmaps(parts, true, 0, background,
// alignment) joins them. A part can also be painted straight into the joined
// picture: a large part then costs no picture of its own, filled, painted
// and copied. A painted part is what painting it on a white picture of its
// size at its pixel ratio would give: its painter starts at the part's top
// left corner, in the pixel ratio's units, and keeps inside the part.
class PictureStack
{
public:
    using Painter = std::function<void(QPainter *)>;

    void addPixmap(const QPixmap &pixmap);
    // pixels: the part's size in pixels; ratio: the pixel ratio it is
    // painted at.
    void addPainted(const QSize &pixels, double ratio, Painter paint);

    // The joined picture's size in pixels.
    QSize size() const;
    // into: a pixmap of the joined size, not shared, that the picture is
    // painted into and taken from (one made on the thread whose memory it
    // should take); else the picture is a new one.
    QPixmap join(const QColor &background, Qt::Alignment alignment, QPixmap *into = nullptr) const;
    // The joined picture smoothly scaled to that width, painted on a worker
    // thread where the platform makes pixmaps off the GUI thread, else at
    // once. The painted parts' painters must outlive the painting.
    QFuture<QPixmap> joinScaledToWidthConcurrently(const QColor &background,
                                                   Qt::Alignment alignment, int width) const;

private:
    struct Part
    {
        QPixmap pixmap;
        QSize pixels;
        double ratio = 1.0;
        Painter paint;
    };
    QVector<Part> m_parts;
};
