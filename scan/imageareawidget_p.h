#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>

class QPainter;

// The state of an ImageAreaWidget; paints the widget and draws the strokes.
class ImageAreaWidgetPrivate
{
public:
    QImage image; // always QImage::Format_ARGB32_Premultiplied
    double zoom = 1.0;
    QColor paintColor = Qt::black;
    int brushSize = 1;
    bool drawing = false;
    bool modified = false;
    QPoint lastPoint;
    QPoint endPoint;
    QPoint cursorPos = QPoint(-100, -100);

    // The image size times the zoom, each side rounded (halves up).
    QSize zoomedSize() const;
    // Paints the white background, the zoomed image and the brush outline.
    void paint(QPainter *painter, const QRect &rect) const;
    // Draws the segment from lastPoint to endPoint (widget positions) into the image.
    void drawStroke();

    // A widget position rounded to the nearest pixel, halves up.
    static QPoint roundedPoint(const QPointF &point);
};
