#pragma once

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QVector>

// The pixel bytes of all scan lines, top line first, without line padding.
QByteArray imageBytes(const QImage &image);
// The 256-entry grey colour table (entry i is the opaque grey i, i, i).
void setGrayColorTable(QImage &image);
// 256 counts, one per byte value, for an 8-bit image; 256 zeros for any other.
QVector<quint32> grayHistogram(const QImage &image);
// Overwrites the first width bytes of every scan line with values 0 to 20 of
// the process-wide noise table; the table position carries over from call to
// call. Call from one thread at a time.
void fillWithNoise(QImage &image);

// The high-resolution variant of an image file that suits the application's
// device pixel ratio ("name@2x.png", "name@15x.png", ...), or the name itself.
QString highDpiFilePath(const QString &fileName);
// The same for a given device pixel ratio.
QString highDpiFilePath(const QString &fileName, qreal devicePixelRatio);
// The pixmap of the file, through the pixmap cache.
QPixmap loadCachedPixmap(const QString &fileName);
// The image scaled smoothly to the size (as QImage::scaled). A large smooth
// scaling called elsewhere is shared out among the global thread pool with a
// semaphore on the caller's stack, which this Qt's workers still write to
// after the caller's wait has returned: the caller's next frames get a bit
// of theirs cleared (the stack smashing seen while painting pictures).
// Scaled in a thread of that pool, Qt does the work in that thread alone;
// the wait here holds nothing on a stack.
QImage smoothScaledImage(const QImage &image, const QSize &size,
                         Qt::AspectRatioMode mode = Qt::IgnoreAspectRatio);

QPixmap pixmapFromBase64(const QString &text);
QImage imageFromBase64(const QString &text);
QString pixmapToBase64(const QPixmap &pixmap, const char *format = "PNG", int quality = -1);
QString imageToBase64(const QImage &image, const char *format = "PNG", int quality = -1);

// Writes the picture as a file in the format (PNG unless given) at the image
// writer's quality, whole or not at all: the picture is encoded in memory
// first and the bytes are stored as writeFileSafely stores them. An image
// writer that writes into the file itself says nothing of the last bytes
// that a full disk did not take. False, with the reason in error when given,
// when the picture is null, cannot be encoded or the file cannot be written
// whole; an old file of the name then stays as it was.
bool savePictureFile(const QString &path, const QImage &image, const char *format = "PNG",
                     int quality = -1, QString *error = nullptr);
bool savePictureFile(const QString &path, const QPixmap &pixmap, const char *format = "PNG",
                     int quality = -1, QString *error = nullptr);
