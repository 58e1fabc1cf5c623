#include "glow/export/imagepixels.h"

#include "app/filehelpers.h"
#include "app/imagehelpers.h"

#include <QBuffer>
#include <QImage>
#include <QMutex>
#include <QMutexLocker>
#include <QVector>

#include <cstring>
#include <deque>

namespace {

// An indexed picture and its PNG bytes.
struct EncodedPicture
{
    int width = 0;
    int height = 0;
    QVector<QRgb> colours;
    std::vector<unsigned char> pixels;
    QByteArray png;
};

// The PNG bytes of the pictures encoded last, newest first. Encoding is by
// far the costliest part of writing a projection picture, and the analyses
// of the same results draw the same pictures: the bytes are those that
// encoding the same pixels and colours gives again. Room for the pictures of
// a before/after scan's two analyses (2 x 3 views x 2 pictures).
constexpr size_t KeptEncodedPictures = 12;
QMutex encodedPicturesMutex;
std::deque<EncodedPicture> encodedPictures;

QByteArray keptPng(const unsigned char *pixels, int width, int height, const QVector<QRgb> &colours)
{
    const size_t size = static_cast<size_t>(width) * static_cast<size_t>(height);
    QMutexLocker lock(&encodedPicturesMutex);
    for (auto it = encodedPictures.begin(); it != encodedPictures.end(); ++it) {
        if (it->width != width || it->height != height || it->colours != colours
            || std::memcmp(it->pixels.data(), pixels, size) != 0)
            continue;
        const QByteArray png = it->png;
        if (it != encodedPictures.begin()) {
            EncodedPicture found = std::move(*it);
            encodedPictures.erase(it);
            encodedPictures.push_front(std::move(found));
        }
        return png;
    }
    return QByteArray();
}

void keepPng(const unsigned char *pixels, int width, int height, const QVector<QRgb> &colours,
             const QByteArray &png)
{
    EncodedPicture kept;
    kept.width = width;
    kept.height = height;
    kept.colours = colours;
    kept.pixels.assign(pixels, pixels + static_cast<size_t>(width) * static_cast<size_t>(height));
    kept.png = png;
    QMutexLocker lock(&encodedPicturesMutex);
    encodedPictures.push_front(std::move(kept));
    while (encodedPictures.size() > KeptEncodedPictures)
        encodedPictures.pop_back();
}

} // namespace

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
    QVector<QRgb> colours(256);
    QRgb *const colour = colours.data();
    for (int k = 0; k < 256; ++k)
        colour[k] = palette[k] | 0xff000000u;
    QByteArray png = keptPng(pixels, width, height, colours);
    if (png.isEmpty()) {
        const QImage wrapped(pixels, width, height, width, QImage::Format_Indexed8);
        QImage image = wrapped.copy(); // the colour table goes to our own copy
        image.setColorTable(colours);
        // Encoded as savePictureFile encodes; a picture that does not encode
        // is left to it, which says so.
        QBuffer buffer(&png);
        if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG", -1) || png.isEmpty())
            return savePictureFile(path, image, "PNG", -1, error);
        buffer.close();
        keepPng(pixels, width, height, colours, png);
    }
    return writeFileSafely(
            path, [&png](QIODevice *file) { return file->write(png) == png.size(); }, error);
}
