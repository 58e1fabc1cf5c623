/*
 * Passes the decoded bytes through an in-memory buffer to an image reader; every failure on the
 * way ends in a null image.
 */
#include "document/storedpicture.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

namespace StoredPicture {

QImage decode(const QString &base64Text)
{
    if (base64Text.isEmpty())
        return QImage();
    QByteArray bytes = QByteArray::fromBase64(base64Text.toLocal8Bit());
    if (bytes.isEmpty())
        return QImage();

    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return QImage();
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    // A small file can declare a huge picture; a side of exactly 16384 still passes.
    if (!size.isValid() || size.width() > MaxSide || size.height() > MaxSide)
        return QImage();
    QImage image;
    if (!reader.read(&image))
        return QImage();
    return image;
}

} // namespace StoredPicture
