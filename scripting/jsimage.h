#pragma once

#include <QImage>
#include <QObject>
#include <QString>

// A picture of an experiment document as a script sees it: its size, its
// pixels and, for a grey picture, a colour table that recolours every pixel of
// one grey level at once. The engine owns these objects; the script window
// that made one shows it on request.
class JSImage : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int width READ width CONSTANT)
    Q_PROPERTY(int height READ height CONSTANT)

public:
    explicit JSImage(QObject *owner, QObject *parent = nullptr);

    int width() const { return img.width(); }
    int height() const { return img.height(); }

    // 0 outside the picture, else the colour as 0xAARRGGBB (for an indexed
    // picture the colour-table entry of the pixel's index).
    Q_INVOKABLE quint32 pixel(int x, int y) const;
    // Colour-table entry index becomes the opaque colour of the low 8 bits of
    // r, g and b; an index outside the table changes nothing.
    Q_INVOKABLE void setColor(int index, int r, int g, int b);
    // The same with hue (degrees), saturation and value (0 to 255); values
    // out of range give opaque black, hue -1 a grey.
    Q_INVOKABLE void setHSVColor(int index, int h, int s, int v);
    // Opens a picture window of the owning script window.
    Q_INVOKABLE void show();

    // For the window's own use, not visible to scripts.
    QImage image() const { return img; }
    // The picture decoded from Base64 text (null when empty or no picture); an
    // 8-bit grey picture becomes indexed with the grey ramp as its table.
    void loadBase64(const QString &text);

private:
    void setTableColor(int index, QRgb color);

    QImage img;
    QObject *owner;
};
