/*
 * Checks the registry that maps scan types to icons, and the SVG cache that draws pictures from
 * files or resources. The registry is a single shared instance, so it is released after each test.
 * The cache tests write small one-colour SVG files into temporary folders, draw them and read
 * pixels back; the colour tells which version of a file was used. No test empties the renderer
 * cache, but each temporary folder has a new path, so entries of different tests do not meet.
 */
#include "app/iconsource.h"
#include "app/svgcache.h"
#include "app/svgcacheinternal.h"

#include "tests/support/testmain.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>

namespace {

// A square (or w x h) SVG file of one colour.
bool writeSvg(const QString &path, const QColor &color, int w = 10, int h = 10)
{
    QFile file(path);
    // Truncating lets a test write the same path again in another colour, which is how the cache
    // test tells a cached picture from one read again.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // Each arg() call replaces all places with the lowest remaining number, so the width fills
    // each %1 at once, then the height %2 and the colour, as #rrggbb, %3.
    file.write(
            QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" "
                           "viewBox=\"0 0 %1 %2\"><rect width=\"%1\" height=\"%2\" "
                           "fill=\"%3\"/></svg>")
                    .arg(w)
                    .arg(h)
                    .arg(color.name())
                    .toUtf8());
    return true;
}

// The bounding rectangle of the painted pixels of an image.
QRect paintedArea(const QImage &image)
{
    // Uniting a null rectangle with another gives the other one, so no start value is needed. An
    // image with nothing painted returns the null rectangle, which isEmpty() reports as empty.
    QRect area;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0)
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

// Draws through the public cache interface, so each call also counts as a use of the file's
// renderer. The cache test calls it just for that effect, too.
QColor drawnColor(const QString &fileName)
{
    const QPixmap pixmap = SVGCache::pixmap(fileName, QSize(10, 10), Qt::KeepAspectRatio);
    return pixmap.toImage().pixelColor(5, 5);
}

} // namespace

class TestIconSource : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls the slot of this name after each test function and data row, so no
    // registration reaches the next one.
    void cleanup() { IconSource::release(); }

    void registeringAgainReplaces();
    void qrcUrlLoadsTheResource();
    void unknownTypeHasNoIcon();
    void pathThroughMetaObject();
    void releaseEmptiesTheSource();

    void renderCentresScaledPicture();
    void pixmapKeepsAspectRatio_data();
    void pixmapKeepsAspectRatio();
    void unreadableFileDrawsNothing();
    void leastRecentlyUsedRendererGoes();
    void twoSpellingsAreTwoEntries();
};

void TestIconSource::registeringAgainReplaces()
{
    IconSource::setIcon(ExperimentTypes::FULL_SCAN, QStringLiteral(":/images/icons/fingers.svg"));
    IconSource::setIcon(ExperimentTypes::FULL_SCAN, QStringLiteral(":/images/icons/aura.svg"));
    QCOMPARE(IconSource::instance()->path(ExperimentTypes::FULL_SCAN),
             QStringLiteral(":/images/icons/aura.svg"));
    const QImage shown
            = IconSource::instance()->icon(ExperimentTypes::FULL_SCAN).pixmap(32, 32).toImage();
    QCOMPARE(shown, QIcon(QStringLiteral(":/images/icons/aura.svg")).pixmap(32, 32).toImage());
    // Makes sure that the two pictures differ when drawn; otherwise the comparison above would
    // also pass with the icon registered first.
    QVERIFY(shown != QIcon(QStringLiteral(":/images/icons/fingers.svg")).pixmap(32, 32).toImage());
}

void TestIconSource::qrcUrlLoadsTheResource()
{
    IconSource::setIcon(ExperimentTypes::BA_SCAN,
                        QStringLiteral("qrc:/images/icons/aura_double.svg"));
    IconSource::setIcon(ExperimentTypes::MEDITATION_SCAN,
                        QStringLiteral(":/images/icons/aura_double.svg"));
    // The path comes back as it was registered, with its qrc: prefix; only loading the icon deals
    // with the prefix.
    QCOMPARE(IconSource::instance()->path(ExperimentTypes::BA_SCAN),
             QStringLiteral("qrc:/images/icons/aura_double.svg"));
    const QImage viaUrl
            = IconSource::instance()->icon(ExperimentTypes::BA_SCAN).pixmap(24, 24).toImage();
    // Two null images compare equal, so without this check the next comparison would pass even if
    // neither icon loaded.
    QVERIFY(!viaUrl.isNull());
    QCOMPARE(viaUrl, IconSource::instance()
                             ->icon(ExperimentTypes::MEDITATION_SCAN)
                             .pixmap(24, 24)
                             .toImage());
}

void TestIconSource::unknownTypeHasNoIcon()
{
    // Another type is registered first, so the empty answers below come from a filled source and
    // not just from an empty one.
    IconSource::setIcon(ExperimentTypes::FULL_SCAN, QStringLiteral(":/images/icons/aura.svg"));
    QVERIFY(IconSource::instance()->icon(ExperimentTypes::QUILLET_SCAN).isNull());
    QCOMPARE(IconSource::instance()->path(ExperimentTypes::UNKNOWN_SCAN), QString());
}

void TestIconSource::pathThroughMetaObject()
{
    IconSource::setIcon(ExperimentTypes::ONEFINGER_SCAN,
                        QStringLiteral(":/images/icons/one_finger.svg"));
    QString path;
    // The call by name succeeds only if path() is known to the meta-object system and its
    // parameter type has exactly the name given to Q_ARG.
    QVERIFY(QMetaObject::invokeMethod(
            IconSource::instance(), "path", Q_RETURN_ARG(QString, path),
            Q_ARG(ExperimentTypes::Type, ExperimentTypes::ONEFINGER_SCAN)));
    QCOMPARE(path, QStringLiteral(":/images/icons/one_finger.svg"));
    QVERIFY(QMetaType::type("ExperimentTypes::Type") != QMetaType::UnknownType);
}

void TestIconSource::releaseEmptiesTheSource()
{
    IconSource::setIcon(ExperimentTypes::FULL_SCAN, QStringLiteral(":/images/icons/aura.svg"));
    IconSource::release();
    // The second call finds nothing left to release and must do no harm. After it instance() still
    // has to give a usable, empty source.
    IconSource::release();
    QCOMPARE(IconSource::instance()->path(ExperimentTypes::FULL_SCAN), QString());
}

void TestIconSource::renderCentresScaledPicture()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("square.svg"));
    QVERIFY(writeSvg(file, Qt::red));

    QImage canvas(100, 50, QImage::Format_ARGB32);
    // A new QImage has undefined pixels; without the fill, leftovers could count as painted.
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    SVGCache::render(file, &painter, QRectF(0, 0, 100, 50), Qt::KeepAspectRatio);
    painter.end();
    // The square grows to the smaller side, 50, and the spare width is split evenly: (100 - 50) /
    // 2 = 25 on the left.
    QCOMPARE(paintedArea(canvas), QRect(25, 0, 50, 50));
    QCOMPARE(canvas.pixelColor(50, 25), QColor(Qt::red));
}

void TestIconSource::pixmapKeepsAspectRatio_data()
{
    QTest::addColumn<QSize>("pictureSize");
    QTest::addColumn<QSize>("asked");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QSize>("expected");
    // The smaller factor decides: 32 / 10 = 3.2 against 64 / 10 = 6.4 gives 32 x 32. The pixmap is
    // not padded to the size asked for.
    QTest::newRow("square into tall")
            << QSize(10, 10) << QSize(32, 64) << int(Qt::KeepAspectRatio) << QSize(32, 32);
    QTest::newRow("wide into square")
            << QSize(20, 10) << QSize(40, 40) << int(Qt::KeepAspectRatio) << QSize(40, 20);
    QTest::newRow("ignore ratio") << QSize(20, 10) << QSize(40, 40) << int(Qt::IgnoreAspectRatio)
                                  << QSize(40, 40);
    // Here the larger factor decides: 40 / 20 = 2 against 40 / 10 = 4 gives 80 x 40, wider than
    // asked for.
    QTest::newRow("expanding") << QSize(20, 10) << QSize(40, 40)
                               << int(Qt::KeepAspectRatioByExpanding) << QSize(80, 40);
}

void TestIconSource::pixmapKeepsAspectRatio()
{
    QFETCH(QSize, pictureSize);
    QFETCH(QSize, asked);
    QFETCH(int, mode);
    QFETCH(QSize, expected);

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("picture.svg"));
    QVERIFY(writeSvg(file, Qt::green, pictureSize.width(), pictureSize.height()));
    const QPixmap pixmap = SVGCache::pixmap(file, asked, Qt::AspectRatioMode(mode));
    QCOMPARE(pixmap.size(), expected);
    QCOMPARE(pixmap.devicePixelRatio(), 1.0);
    QCOMPARE(pixmap.toImage().pixelColor(expected.width() / 2, expected.height() / 2),
             QColor(Qt::green));
}

void TestIconSource::unreadableFileDrawsNothing()
{
    const QString missing = QStringLiteral("/nonexistent/velmora/missing.svg");
    // A file that cannot be read still gives a renderer, only an invalid one, so callers have to
    // ask isValid() rather than compare with null.
    QSvgRenderer *renderer = SVGCacheInternal::instance()->renderer(missing);
    QVERIFY(renderer);
    QVERIFY(!renderer->isValid());
    // The same renderer stays cached.
    QCOMPARE(SVGCacheInternal::instance()->renderer(missing), renderer);

    // Without a size of its own the picture takes the size asked for.
    const QPixmap pixmap = SVGCache::pixmap(missing, QSize(30, 20), Qt::KeepAspectRatio);
    QCOMPARE(pixmap.size(), QSize(30, 20));
    // The pixmap has its full size but must be wholly transparent, not left with undefined pixels.
    QVERIFY(paintedArea(pixmap.toImage()).isEmpty());

    QImage canvas(40, 40, QImage::Format_ARGB32);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    SVGCache::render(missing, &painter, QRectF(5, 5, 30, 20), Qt::KeepAspectRatio);
    painter.end();
    QVERIFY(paintedArea(canvas).isEmpty());
}

void TestIconSource::leastRecentlyUsedRendererGoes()
{
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("first.svg"));
    QVERIFY(writeSvg(first, Qt::red));
    QCOMPARE(drawnColor(first), QColor(Qt::red));

    // Cached: a changed file is not read again.
    QVERIFY(writeSvg(first, Qt::blue));
    QCOMPARE(drawnColor(first), QColor(Qt::red));

    // 99 other files keep it among the 100 most recent ...
    for (int i = 0; i < SVGCacheInternal::MaxRenderers - 1; ++i) {
        const QString other = dir.filePath(QStringLiteral("other%1.svg").arg(i));
        QVERIFY(writeSvg(other, Qt::black));
        drawnColor(other);
    }
    // This draw is also a use: it makes the first file the most recent again, so the next loop has
    // to bring the full 100 others to push it out.
    QCOMPARE(drawnColor(first), QColor(Qt::red));

    // ... and after 100 newer ones it is gone and its file is read again.
    for (int i = 0; i < SVGCacheInternal::MaxRenderers; ++i) {
        const QString other = dir.filePath(QStringLiteral("newer%1.svg").arg(i));
        QVERIFY(writeSvg(other, Qt::black));
        drawnColor(other);
    }
    QCOMPARE(drawnColor(first), QColor(Qt::blue));
}

void TestIconSource::twoSpellingsAreTwoEntries()
{
    const QString resource = QStringLiteral(":/images/icons/aura.svg");
    QSvgRenderer *plain = SVGCacheInternal::instance()->renderer(resource);
    // Gives "qrc:/images/icons/aura.svg", the same resource in another spelling. The cache goes by
    // the text of the name, so each spelling gets its own renderer.
    QSvgRenderer *url = SVGCacheInternal::instance()->renderer(QStringLiteral("qrc") + resource);
    QVERIFY(plain != url);
    QVERIFY(plain->isValid());
    // Loading the second spelling has not replaced the first entry.
    QCOMPARE(SVGCacheInternal::instance()->renderer(resource), plain);
}

VELMORA_TEST_MAIN(TestIconSource)
#include "tst_iconsource.moc"
