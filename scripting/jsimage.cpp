/*
 * Keeps one decoded picture for scripts to read and recolour. Both colour setters end in
 * setTableColor, which checks the index; loadBase64 gives grey pictures the table that these
 * setters change.
 */
#include "scripting/jsimage.h"

#include "app/imagehelpers.h"
#include "scripting/calcscriptwindow.h"

#include <QColor>

JSImage::JSImage(QObject *owner, QObject *parent)
    : QObject(parent)
    , owner(owner)
{}

quint32 JSImage::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= img.width() || y >= img.height())
        return 0;
    return img.pixel(x, y);
}

void JSImage::setColor(int index, int r, int g, int b)
{
    // The mask wraps instead of clamping: 300 becomes 44 and -1 becomes 255.
    setTableColor(index, qRgb(r & 0xff, g & 0xff, b & 0xff));
}

void JSImage::setHSVColor(int index, int h, int s, int v)
{
    // QColor::setHsv takes these ranges; anything else is black here, without
    // the warning QColor would log.
    QRgb color = qRgb(0, 0, 0);
    if (h >= -1 && s >= 0 && s <= 255 && v >= 0 && v <= 255) {
        QColor hsv;
        hsv.setHsv(h, s, v, 255);
        color = hsv.rgb();
    }
    setTableColor(index, color);
}

void JSImage::setTableColor(int index, QRgb color)
{
    // A picture without a colour table has a count of 0, so every index is refused.
    if (index < 0 || index >= img.colorCount())
        return;
    img.setColor(index, color);
}

void JSImage::show()
{
    if (auto *window = qobject_cast<CalcScriptWindow *>(owner))
        window->showImage(this);
}

void JSImage::loadBase64(const QString &text)
{
    const QImage decoded = imageFromBase64(text);
    if (decoded.format() != QImage::Format_Grayscale8) {
        img = decoded;
        return;
    }
    QImage indexed(decoded.size(), QImage::Format_Indexed8);
    setGrayColorTable(indexed);
    // Both formats hold one byte per pixel, so grey level 90 becomes index 90; only the first
    // width bytes of a row are pixels.
    for (int y = 0; y < decoded.height(); ++y)
        memcpy(indexed.scanLine(y), decoded.constScanLine(y), size_t(decoded.width()));
    img = indexed;
}
