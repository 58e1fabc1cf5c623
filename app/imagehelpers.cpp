/*
 * Turns pictures into other forms and back: scaled images, raw bytes, grey counts, Base64 text and
 * files. A pixmap asked for by name comes from Qt's pixmap cache or, on a miss, goes through
 * highDpiFilePath(), which picks a variant that exists on disk, and readPixmapFile(). Saving
 * encodes into memory before writeFileSafely() gets the path. The noise table is kept between
 * calls, and its position moves on with each byte that fillWithNoise() writes.
 */
#include "app/imagehelpers.h"

#include "app/filehelpers.h"
#include "glow/glowmath.h"

#include <QBuffer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QMutex>
#include <QPixmapCache>
#include <QThread>
#include <QThreadPool>
#include <QWaitCondition>

#include <cmath>
#include <memory>

QImage smoothScaledImage(const QImage &image, const QSize &size, Qt::AspectRatioMode mode)
{
    QThreadPool *pool = QThreadPool::globalInstance();
    // A pool thread scales directly: if it waited for a task of its own pool while the other
    // threads did the same, none would be left to run the tasks.
    if (image.isNull() || size.isEmpty() || pool->contains(QThread::currentThread()))
        return image.scaled(size, mode, Qt::SmoothTransformation);
    // Shared with the task, so that neither side writes to what the other
    // has left.
    struct Scaling
    {
        QMutex mutex;
        QWaitCondition done;
        bool finished = false;
        QImage result;
    };
    const auto scaling = std::make_shared<Scaling>();
    pool->start([scaling, image, size, mode] {
        QImage scaled = image.scaled(size, mode, Qt::SmoothTransformation);
        const QMutexLocker locker(&scaling->mutex);
        scaling->result = std::move(scaled);
        scaling->finished = true;
        scaling->done.wakeAll();
    });
    QMutexLocker locker(&scaling->mutex);
    // The flag is tested under the mutex, so a task that finished before this wait began is not
    // missed, and a wake-up without a result only leads to another wait.
    while (!scaling->finished)
        scaling->done.wait(&scaling->mutex);
    return std::move(scaling->result);
}

QByteArray imageBytes(const QImage &image)
{
    QByteArray bytes;
    if (image.isNull())
        return bytes;
    // Qt pads scan lines to a multiple of 4 bytes: an 8-bit image 5 pixels wide usually takes 8
    // bytes a line, of which 5 are copied.
    const int lineBytes = image.width() * image.depth() / 8;
    bytes.reserve(lineBytes * image.height());
    for (int y = 0; y < image.height(); ++y)
        bytes.append(reinterpret_cast<const char *>(image.constScanLine(y)), lineBytes);
    return bytes;
}

void setGrayColorTable(QImage &image)
{
    QVector<QRgb> table(256);
    for (int i = 0; i < 256; ++i)
        table[i] = qRgb(i, i, i);
    image.setColorTable(table);
}

QVector<quint32> grayHistogram(const QImage &image)
{
    QVector<quint32> counts(256, 0);
    if (image.depth() != 8)
        return counts;
    // Counted through a plain pointer: the vector is not asked per pixel
    // whether it is shared.
    quint32 *const count = counts.data();
    const int width = image.width();
    const int height = image.height();
    for (int y = 0; y < height; ++y) {
        const uchar *line = image.constScanLine(y);
        for (int x = 0; x < width; ++x)
            ++count[line[x]];
    }
    return counts;
}

namespace {

struct NoiseTable
{
    static constexpr int size = 1000;
    quint8 values[size];
    int position = 0;

    NoiseTable()
    {
        for (quint8 &value : values) {
            // The cast drops the fraction, and the low byte of a negative draw is large: 27 is
            // capped to 20, and -3 becomes 253 and then 20.
            const qint16 drawn = static_cast<qint16>(static_cast<int>(gaussianRandom() * 5 + 10));
            const quint8 byte = static_cast<quint8>(drawn & 0xFF);
            value = byte > 20 ? 20 : byte;
        }
    }

    quint8 next()
    {
        if (position < size)
            return values[position++];
        // All values are used up: the first is returned again, so the next call must go on at
        // index 1.
        position = 1;
        return values[0];
    }
};

NoiseTable &noiseTable()
{
    // Built once, on first use; the initialisation is thread-safe.
    static NoiseTable table;
    return table;
}

} // namespace

void fillWithNoise(QImage &image)
{
    if (image.isNull())
        return;
    NoiseTable &table = noiseTable();
    // An image with less than 8 bits a pixel can have fewer bytes than pixels in a line; the
    // smaller number keeps the writes inside the line.
    const int count = qMin(image.width(), image.bytesPerLine());
    for (int y = 0; y < image.height(); ++y) {
        uchar *line = image.scanLine(y);
        for (int x = 0; x < count; ++x)
            line[x] = table.next();
    }
}

QString highDpiFilePath(const QString &fileName)
{
    return highDpiFilePath(fileName, qApp ? qApp->devicePixelRatio() : 1.0);
}

QString highDpiFilePath(const QString &fileName, qreal devicePixelRatio)
{
    if (devicePixelRatio <= 1.0)
        return fileName;
    // The dot must lie in the file name itself, not in a folder name.
    const int nameStart = fileName.lastIndexOf(QLatin1Char('/')) + 1;
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot < nameStart)
        return fileName;

    auto candidate = [&](int k) {
        // The scale is held in tenths and whole numbers lose their zero: 20 gives "@2x" and 15
        // gives "@15x".
        const int scale = k % 10 == 0 ? k / 10 : k;
        return fileName.left(dot) + QStringLiteral("@%1x").arg(scale) + fileName.mid(dot);
    };

    // Larger variants are tried first, then smaller ones, in steps of 0.5. A ratio of 2 gives n =
    // 20 and tries @2x, @25x, @3x and so on up to @85x, then goes down to 15, which is @15x. With
    // n above 89 only the downward search runs, from 85.
    const int n = qRound(devicePixelRatio * 10);
    int downFrom = 85;
    if (n <= 89) {
        for (int k = n; k <= 89; k += 5) {
            const QString path = candidate(k);
            if (QFileInfo::exists(path))
                return path;
        }
        downFrom = n - 5;
    }
    for (int k = downFrom; k >= 11; k -= 5) {
        const QString path = candidate(k);
        if (QFileInfo::exists(path))
            return path;
    }
    return fileName;
}

namespace {

// A file's pixmap as QPixmap::load() reads it. PNG files go straight to the
// toolkit's own PNG reader: QPixmap::load() would first load every image
// format plugin to ask whether one of them reads PNG, which none does.
QPixmap readPixmapFile(const QString &path)
{
    if (path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) {
        QImageReader reader(path, "png");
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        // A file that this reader cannot take, such as another format under a .png name, still
        // gets its chance with QPixmap::load() below.
        if (!image.isNull())
            return QPixmap::fromImage(image);
    }
    QPixmap pixmap;
    pixmap.load(path);
    return pixmap;
}

} // namespace

QPixmap loadCachedPixmap(const QString &fileName)
{
    QPixmap pixmap;
    if (QPixmapCache::find(fileName, &pixmap))
        return pixmap;
    pixmap = readPixmapFile(highDpiFilePath(fileName));
    // The key is the name as asked for, not the variant that was loaded, so a hit costs no search
    // on disk and does not look at the pixel ratio again.
    QPixmapCache::insert(fileName, pixmap);
    return pixmap;
}

QPixmap pixmapFromBase64(const QString &text)
{
    QPixmap pixmap;
    if (text.isEmpty())
        return pixmap;
    pixmap.loadFromData(QByteArray::fromBase64(text.toLocal8Bit()));
    return pixmap;
}

QImage imageFromBase64(const QString &text)
{
    QImage image;
    if (text.isEmpty())
        return image;
    image.loadFromData(QByteArray::fromBase64(text.toLocal8Bit()));
    return image;
}

QString pixmapToBase64(const QPixmap &pixmap, const char *format, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Failure gives the empty text, which pixmapFromBase64() turns back into a null pixmap.
    if (pixmap.isNull() || !pixmap.save(&buffer, format, quality))
        return QString();
    return QString::fromLatin1(bytes.toBase64());
}

QString imageToBase64(const QImage &image, const char *format, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (image.isNull() || !image.save(&buffer, format, quality))
        return QString();
    return QString::fromLatin1(bytes.toBase64());
}

namespace {

template <typename Picture>
bool savePictureFileAs(const QString &path, const Picture &picture, const char *format, int quality,
                       QString *error)
{
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        if (picture.isNull() || !buffer.open(QIODevice::WriteOnly)
            || !picture.save(&buffer, format, quality) || bytes.isEmpty()) {
            if (error)
                *error = QStringLiteral("the picture could not be encoded");
            return false;
        }
    }
    // A short write makes the callback return false. It refers to the local bytes, so it may only
    // be called before this function returns.
    return writeFileSafely(
            path, [&bytes](QIODevice *file) { return file->write(bytes) == bytes.size(); }, error);
}

} // namespace

bool savePictureFile(const QString &path, const QImage &image, const char *format, int quality,
                     QString *error)
{
    return savePictureFileAs(path, image, format, quality, error);
}

bool savePictureFile(const QString &path, const QPixmap &pixmap, const char *format, int quality,
                     QString *error)
{
    return savePictureFileAs(path, pixmap, format, quality, error);
}
