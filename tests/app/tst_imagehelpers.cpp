/*
 * Checks the image helpers: raw pixel bytes, gray histograms, noise, the choice of files for high
 * pixel ratios, cached loading, Base64 and saving to disk. Most byte tests use widths whose lines
 * end in padding, or formats wider than a byte, since there the image width and the line length
 * differ. Several test methods bear the name of the function they test and therefore call it with
 * a leading "::", because the member name hides the free function inside the class.
 */
#include "tests/support/testmain.h"

#include "app/filehelpers.h"
#include "app/imagehelpers.h"
#include "tests/support/failedwrite.h"

#include <QBuffer>
#include <QPixmapCache>
#include <QTemporaryDir>

class TestImageHelpers : public QObject
{
    Q_OBJECT

private slots:
    void imageBytesLeavesPaddingOut();
    void imageBytes32Bit();
    void grayColorTable();
    void grayHistogram();
    void grayHistogramOfOtherDepths();
    void noiseValuesAndContinuation();
    void noiseOnWideImageTouchesOnlyWidthBytes();
    void highDpiFilePath_data();
    void highDpiFilePath();
    void highDpiFilePathAtRatioOne();
    void loadCachedPixmapLoadsOnce();
    void base64RoundTrip();
    void base64Failures();
    void pictureFileWholeOrNotAtAll_data();
    void pictureFileWholeOrNotAtAll();

private:
    // Shared by the whole test object and removed with it. Tests that need an empty folder create
    // their own.
    QTemporaryDir m_dir;
};

void TestImageHelpers::imageBytesLeavesPaddingOut()
{
    QImage image(3, 2, QImage::Format_Indexed8);
    // Lines of a QImage are aligned to 4 bytes, so 3 one-byte pixels take 4. The test is pointless
    // without that spare byte.
    QCOMPARE(image.bytesPerLine(), 4);
    for (int y = 0; y < 2; ++y) {
        uchar *line = image.scanLine(y);
        for (int x = 0; x < 4; ++x)
            line[x] = uchar(10 * y + x); // the 4th byte is padding
    }
    // The padding bytes 3 and 13 must be missing. The length is given explicitly because the data
    // starts with a zero byte, where a plain C string would end.
    QCOMPARE(imageBytes(image), QByteArray("\x00\x01\x02\x0a\x0b\x0c", 6));
    QCOMPARE(imageBytes(QImage()), QByteArray());
}

void TestImageHelpers::imageBytes32Bit()
{
    QImage image(2, 2, QImage::Format_ARGB32);
    image.fill(qRgba(1, 2, 3, 4));
    const QByteArray bytes = imageBytes(image);
    QCOMPARE(bytes.size(), 16);
    // The bytes are compared with the image's own memory, so they follow the byte order of the
    // machine and not a fixed order of the channels.
    QCOMPARE(bytes.left(4), QByteArray(reinterpret_cast<const char *>(image.constBits()), 4));
}

void TestImageHelpers::grayColorTable()
{
    QImage image(4, 4, QImage::Format_Indexed8);
    setGrayColorTable(image);
    QCOMPARE(image.colorCount(), 256);
    QCOMPARE(image.color(0), qRgb(0, 0, 0));
    QCOMPARE(image.color(128), qRgb(128, 128, 128));
    QCOMPARE(image.color(255), qRgba(255, 255, 255, 255));
}

void TestImageHelpers::grayHistogram()
{
    QImage image(10, 10, QImage::Format_Grayscale8);
    image.fill(7);
    // One pixel of the 100 differs, which leaves 99 in the first bin.
    image.scanLine(9)[9] = 200;
    const QVector<quint32> counts = ::grayHistogram(image);
    QCOMPARE(counts.size(), 256);
    QCOMPARE(counts.at(7), quint32(99));
    QCOMPARE(counts.at(200), quint32(1));
    quint32 total = 0;
    for (quint32 c : counts)
        total += c;
    // The sum shows that no pixel landed in a third bin or was counted twice.
    QCOMPARE(total, quint32(100));

    // Line padding is not counted (width 3, lines of 4 bytes).
    QImage narrow(3, 2, QImage::Format_Indexed8);
    // The bins then have to hold 3 * 2 = 6 zeros and no 5, as the fives are written only into the
    // fourth byte of each line.
    narrow.fill(0);
    narrow.scanLine(0)[3] = 5;
    narrow.scanLine(1)[3] = 5;
    QCOMPARE(::grayHistogram(narrow).at(0), quint32(6));
    QCOMPARE(::grayHistogram(narrow).at(5), quint32(0));
}

void TestImageHelpers::grayHistogramOfOtherDepths()
{
    QImage image(10, 10, QImage::Format_ARGB32);
    image.fill(Qt::black);
    const QVector<quint32> counts = ::grayHistogram(image);
    QCOMPARE(counts.size(), 256);
    // Images that do not have 8 bits per pixel are not converted: the result still has 256 bins,
    // all zero, although each pixel here is black.
    QCOMPARE(counts, QVector<quint32>(256, 0));
}

void TestImageHelpers::noiseValuesAndContinuation()
{
    QImage first(30, 30, QImage::Format_Indexed8);
    QImage second(40, 40, QImage::Format_Indexed8);
    // 99 lies outside the range of the noise, so a pixel that was not overwritten fails the check
    // below.
    first.fill(99);
    second.fill(99);
    fillWithNoise(first);
    fillWithNoise(second);
    // 900 and 1600 pixels make 2500 bytes. Lines of the first image have 2 padding bytes, which
    // imageBytes drops; if the noise used up values for them, the period checked below would
    // break.
    const QByteArray stream = imageBytes(first) + imageBytes(second);
    QCOMPARE(stream.size(), 2500);
    for (char byte : stream)
        QVERIFY(uchar(byte) <= 20);
    // The table holds 1000 values handed out cyclically, and the position
    // carries over from the first image to the second.
    for (int i = 0; i + 1000 < stream.size(); ++i)
        QCOMPARE(stream.at(i), stream.at(i + 1000));
    // A normal deviate around 10: not a constant.
    QVERIFY(stream.count(stream.at(0)) < 1000);
}

void TestImageHelpers::noiseOnWideImageTouchesOnlyWidthBytes()
{
    QImage image(5, 3, QImage::Format_RGB32);
    // The alpha of qRgb is 255 as well, so each byte of the image starts as 255 and any byte
    // touched by the noise shows.
    image.fill(qRgb(255, 255, 255));
    fillWithNoise(image);
    for (int y = 0; y < 3; ++y) {
        const uchar *line = image.constScanLine(y);
        for (int x = 0; x < 5; ++x)
            QVERIFY(line[x] <= 20);
        // Five RGB32 pixels take 20 bytes. Only the first 5 get noise, one per pixel of width, and
        // the other 15 must stay as they were.
        for (int x = 5; x < image.bytesPerLine(); ++x)
            QCOMPARE(line[x], uchar(255));
    }
}

void TestImageHelpers::highDpiFilePath_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QString>("expected");
    QTest::newRow("1.5 prefers @2x above")
            << QStringList{"a.png", "a@2x.png"} << "a.png" << 1.5 << "a@2x.png";
    QTest::newRow("1.5 exact @15x")
            << QStringList{"a.png", "a@15x.png", "a@2x.png"} << "a.png" << 1.5 << "a@15x.png";
    QTest::newRow("2 falls back to @15x")
            << QStringList{"a.png", "a@15x.png"} << "a.png" << 2.0 << "a@15x.png";
    QTest::newRow("3 with only the plain file")
            << QStringList{"a.png"} << "a.png" << 3.0 << "a.png";
    // Nothing exists at 3 or above, so the search goes down and stops at the nearest lower file,
    // 2.5 before 1.5.
    QTest::newRow("3 finds @25x downwards")
            << QStringList{"a.png", "a@25x.png", "a@15x.png"} << "a.png" << 3.0 << "a@25x.png";
    // The suffix holds the ratio in tenths: 1.25 * 10 = 12.5, rounded up to 13.
    QTest::newRow("1.25 rounds to 13")
            << QStringList{"a.png", "a@13x.png"} << "a.png" << 1.25 << "a@13x.png";
    QTest::newRow("9 tries only downwards")
            << QStringList{"a.png", "a@85x.png", "a@9x.png"} << "a.png" << 9.0 << "a@85x.png";
    QTest::newRow("no dot") << QStringList{"plain", "plain@2x"} << "plain" << 2.0 << "plain";
    // The dot belongs to the folder name, so the file counts as having no extension and its path
    // comes back unchanged.
    QTest::newRow("dot only in the folder")
            << QStringList{"d.x/plain"} << "d.x/plain" << 2.0 << "d.x/plain";
    QTest::newRow("last dot") << QStringList{"a.b.png", "a.b@2x.png"} << "a.b.png" << 2.0
                              << "a.b@2x.png";
}

void TestImageHelpers::highDpiFilePath()
{
    QFETCH(QStringList, files);
    QFETCH(QString, name);
    QFETCH(double, ratio);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const QString &file : files) {
        const QString path = dir.filePath(file);
        // Needed for the row whose file lies in a subfolder, as opening a file does not create its
        // folder.
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        // Opening for writing creates an empty file; that is enough, as only the existence of the
        // files matters.
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QCOMPARE(::highDpiFilePath(dir.filePath(name), ratio), dir.filePath(expected));
}

void TestImageHelpers::highDpiFilePathAtRatioOne()
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("a.png"));
    QFile(dir.filePath(QStringLiteral("a@2x.png"))).open(QIODevice::WriteOnly);
    // At ratio 1 the name is returned as it is, although only the @2x file exists.
    QCOMPARE(::highDpiFilePath(name, 1.0), name);
    // The test application runs at ratio 1.
    QCOMPARE(qApp->devicePixelRatio(), 1.0);
    QCOMPARE(::highDpiFilePath(name), name);
}

void TestImageHelpers::loadCachedPixmapLoadsOnce()
{
    QVERIFY(m_dir.isValid());
    const QString path = m_dir.filePath(QStringLiteral("cached.png"));
    QImage image(6, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(path));

    const QPixmap first = loadCachedPixmap(path);
    QCOMPARE(first.size(), QSize(6, 4));
    // A second call does not read the file again: it is gone, the pixmap stays.
    QVERIFY(QFile::remove(path));
    const QPixmap second = loadCachedPixmap(path);
    QCOMPARE(second.size(), QSize(6, 4));
    QCOMPARE(second.toImage().pixelColor(0, 0), QColor(Qt::red));

    // A file that cannot be loaded is cached as a null pixmap.
    const QString missing = m_dir.filePath(QStringLiteral("missing.png"));
    QVERIFY(loadCachedPixmap(missing).isNull());
    // Starts as a valid pixmap, so that a null one afterwards must have come from the cache.
    QPixmap cached(1, 1);
    QVERIFY(QPixmapCache::find(missing, &cached));
    QVERIFY(cached.isNull());
}

void TestImageHelpers::base64RoundTrip()
{
    QImage image(5, 3, QImage::Format_ARGB32);
    image.fill(qRgba(10, 200, 30, 255));
    // A single odd pixel in the last corner reveals a picture that comes back mirrored, shifted or
    // cut. Both colours are opaque, because converting translucent ones to a pixmap can round
    // them.
    image.setPixel(4, 2, qRgba(1, 2, 3, 255));

    const QString text = imageToBase64(image, "PNG", -1);
    QVERIFY(!text.isEmpty());
    // Standard Base64 of a PNG file.
    const QByteArray bytes = QByteArray::fromBase64(text.toLatin1());
    QVERIFY(bytes.startsWith("\x89PNG"));
    // Encoding the decoded bytes again must give the same text, which rules out line breaks and
    // other additions that a decoder would skip.
    QCOMPARE(text.toLatin1(), bytes.toBase64());

    const QImage back = imageFromBase64(text);
    QCOMPARE(back.size(), image.size());
    QCOMPARE(back.pixel(4, 2), image.pixel(4, 2));
    QCOMPARE(back.pixel(0, 0), image.pixel(0, 0));

    const QString pixText = pixmapToBase64(QPixmap::fromImage(image), "PNG", -1);
    const QPixmap pixmap = pixmapFromBase64(pixText);
    QCOMPARE(pixmap.size(), image.size());
    QCOMPARE(pixmap.toImage().pixel(4, 2), image.pixel(4, 2));

    // Another format and a quality are passed on.
    const QString jpeg = imageToBase64(image, "JPG", 90);
    QVERIFY(QByteArray::fromBase64(jpeg.toLatin1()).startsWith("\xFF\xD8"));
    // JPEG loses detail, so only the size is compared and not the pixels.
    QCOMPARE(imageFromBase64(jpeg).size(), image.size());
}

void TestImageHelpers::base64Failures()
{
    QVERIFY(imageFromBase64(QString()).isNull());
    QVERIFY(pixmapFromBase64(QString()).isNull());
    // Valid Base64 with the wrong content: decoding succeeds, and the failure has to come from
    // reading the image.
    const QString notAnImage = QString::fromLatin1(QByteArray("just some text").toBase64());
    QVERIFY(imageFromBase64(notAnImage).isNull());
    QVERIFY(pixmapFromBase64(notAnImage).isNull());
    QVERIFY(imageFromBase64(QStringLiteral("%%%not base64%%%")).isNull());
    QCOMPARE(pixmapToBase64(QPixmap(), "PNG", -1), QString());
    QCOMPARE(imageToBase64(QImage(), "PNG", -1), QString());
    QImage image(2, 2, QImage::Format_RGB32);
    QCOMPARE(imageToBase64(image, "NOSUCHFORMAT", -1), QString());
}

void TestImageHelpers::pictureFileWholeOrNotAtAll_data()
{
    QTest::addColumn<bool>("pixmap");
    QTest::newRow("image") << false;
    QTest::newRow("pixmap") << true;
}

// A picture file is the picture's whole encoding or, when the disk takes all
// but its last kilobytes, an error with the old file of the name kept.
void TestImageHelpers::pictureFileWholeOrNotAtAll()
{
    QFETCH(bool, pixmap);
    QImage image(240, 200, QImage::Format_RGB32);
    // Noise, so that the encoding is large.
    quint32 seed = 12345;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            seed = seed * 1103515245u + 12345u;
            image.setPixel(x, y, QRgb(seed >> 8));
        }
    }
    QByteArray encoded;
    QBuffer buffer(&encoded);
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    QVERIFY(image.save(&buffer, "PNG"));
    QVERIFY(encoded.size() > 16 * 1024);
    // Runs the same checks on either overload. The pixmap must give the same bytes as the image it
    // was made from.
    const auto save = [&](const QString &path) {
        return pixmap ? savePictureFile(path, QPixmap::fromImage(image))
                      : savePictureFile(path, image);
    };

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("picture.png"));
    QVERIFY(save(path));
    QCOMPARE(TestSupport::fileBytes(path), encoded);

    const QByteArray old("the old picture");
    QVERIFY(writeFileBytes(path, old));
    {
        const FileSizeLimit limit(rlim_t(encoded.size() - failedWriteShortBy));
        // Confirms that the limit takes effect in this folder; otherwise a save that succeeds
        // would say nothing about failed writes.
        QVERIFY(limit.refusesWritesIn(folder.path()));
        QVERIFY(!save(path));
    }
    QCOMPARE(TestSupport::fileBytes(path), old);
    // Hidden files are listed as well, so a temporary file left behind by the failed save would be
    // found.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList(QStringLiteral("picture.png")));

    // Nothing to write: no file.
    QVERIFY(!savePictureFile(folder.filePath(QStringLiteral("null.png")), QImage()));
    QVERIFY(!QFileInfo::exists(folder.filePath(QStringLiteral("null.png"))));
}

VELMORA_TEST_MAIN(TestImageHelpers)
#include "tst_imagehelpers.moc"
