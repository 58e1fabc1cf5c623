#pragma once

#include <QColor>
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

    QPixmap join(const QColor &background, Qt::Alignment alignment) const;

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
