#include "glow/export/imagepixels.h"

#include "app/imagehelpers.h"

#include <QImage>
#include <QVector>

#include <cstring>

bool picturePixelsAreGreys(const QImage &picture)
{
    if (picture.format() == QImage::Format_Grayscale8)
        return true;
    if (picture.format() != QImage::Format_Indexed8)
        return false;
    const QVector<QRgb> colours = picture.colorTable();
    for (int k = 0; k < colours.size(); ++k)
        if ((colours.at(k) & 0x00ffffffu) != (qRgb(k, k, k) & 0x00ffffffu))
            return false;
    return true;
}

QImage pictureAsGreys(const QImage &picture)
{
    if (picture.isNull() || picturePixelsAreGreys(picture))
        return picture;
    return picture.convertToFormat(QImage::Format_Grayscale8);
}

bool loadImagePixels(const QString &path, std::vector<unsigned char> &pixels, int &width,
                     int &height)
{
    QImage image;
    if (path.isEmpty() || !image.load(path)) {
        pixels.clear();
        width = 0;
        height = 0;
        return false;
    }
    return imagePixels(image, pixels, width, height);
}

bool imagePixels(const QImage &picture, std::vector<unsigned char> &pixels, int &width, int &height)
{
    pixels.clear();
    width = 0;
    height = 0;
    if (picture.isNull())
        return false;
    const QImage image = pictureAsGreys(picture);
    if (image.isNull())
        return false;
    const int w = image.width();
    const int h = image.height();
    const size_t row = static_cast<size_t>(w);
    pixels.resize(row * static_cast<size_t>(h));
    for (int y = 0; y < h; ++y)
        std::memcpy(pixels.data() + row * static_cast<size_t>(y), image.constScanLine(y), row);
    width = w;
    height = h;
    return true;
}

bool saveIndexedPng(const QString &path, const unsigned char *pixels, int width, int height,
                    const QRgb palette[256], QString *error)
{
    if (!pixels || width < 1 || height < 1 || path.isEmpty()) {
        if (error)
            *error = QStringLiteral("no picture");
        return false;
    }
    const QImage wrapped(pixels, width, height, width, QImage::Format_Indexed8);
    QImage image = wrapped.copy(); // the colour table goes to our own copy
    QVector<QRgb> colours(256);
    for (int k = 0; k < 256; ++k)
        colours[k] = palette[k] | 0xff000000u;
    image.setColorTable(colours);
    return savePictureFile(path, image, "PNG", -1, error);
}
