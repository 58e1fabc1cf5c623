/*
 * Checks LifeStyleWidget, which shows six values as spheres placed over a body picture. Documents
 * supply the values, and the tests read the spheres back or paint the widget into images and text
 * recorders. The spheres' rectangles are read only after a paint, so tests that sample pixels or
 * aim the mouse paint or grab first. Two shared objects outlive a test: the pixmap cache, cleared
 * before it is examined, and the theme manager, set back to light at the end.
 */
#include "tests/support/cataloguelanguage.h"
#include "tests/support/contrastprobe.h"
#include "tests/support/testmain.h"
#include "tests/support/textrecorder.h"

#include "app/thememanager.h"

#include "pictures/lifestylewidget.h"
#include "tests/pictures/analysispicturefiles.h"

#include <QPainter>
#include <QPixmapCache>

using AnalysisPictureFiles::lifestyleSection;

namespace {

// Paints over the whole image, which also lays out the spheres for this size; layoutPicksBody()
// calls it for that alone.
QImage lifestylePaint(LifeStyleWidget &widget, const QSize &size, bool dark)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    widget.paint(&painter, image.rect(), dark);
    return image;
}

// The square of sphere i for a picture of the size, as the layout rule
// places it over a body picture of the given pixel size.
QRect lifestyleExpectedRect(const QSize &area, const QSize &body, double x, double y)
{
    // A quarter of the height is kept free in the width for the spheres that reach over the body's
    // sides. For an area of 500 x 400 and a square body, the body is fitted into 400 x 400, so bx
    // is 50, by is 0 and s is 100; a sphere at x 0.5 starts at 200 + 50 - 50 = 200. The casts cut
    // off fractions, and since the result is compared exactly, the order of the operations
    // matters.
    QSize fitted = body;
    fitted.scale(area.width() - int(0.25 * area.height()), area.height(), Qt::KeepAspectRatio);
    const int bx = (area.width() - fitted.width()) / 2;
    const int by = (area.height() - fitted.height()) / 2;
    const int s = int(0.25 * fitted.height());
    return QRect(int(fitted.width() * x + bx - s / 2), int(fitted.height() * y + by - s / 2), s, s);
}

// Each channel is compared on its own, so that smoothed edges in the painted picture do not fail
// the check.
bool lifestyleNear(const QColor &a, const QColor &b, int tolerance)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
           && qAbs(a.blue() - b.blue()) <= tolerance;
}

} // namespace

class TestLifeStyleWidget : public QObject
{
    Q_OBJECT

private slots:
    void valuesFromDocument();
    void percentagesAsTheLanguageWritesThem_data();
    void percentagesAsTheLanguageWritesThem();
    void cachedPixmapSizes();
    void layoutPicksBody_data();
    void layoutPicksBody();
    void statusRings();
    void hoverAndClick();
    void offscreenPicture();
    void ringsAndValuesOnBothPages_data();
    void ringsAndValuesOnBothPages();
};

void TestLifeStyleWidget::valuesFromDocument()
{
    AnalysisPictureFiles::Documents docs;
    DataFile *file = docs.load(lifestyleSection({10, 66.4, 49.5, 95, 50, 60}));
    DataFile *none = docs.load(AnalysisPictureFiles::enneagramSection({1, 2, 3}));
    QVERIFY(file && none);

    LifeStyleWidget widget;
    // The field index counts from 1, while the argument of sphere() counts from 0.
    QCOMPARE(widget.sphere(0).index, 1);
    QCOMPARE(widget.sphere(3).x, 0.99);
    // A document without the lifestyle section is refused. Before any data this leaves the titles
    // empty; after a good document, as checked below, it leaves the earlier values standing.
    QVERIFY(!widget.setParams(none));
    QVERIFY(widget.sphere(0).title.isEmpty());
    QVERIFY(widget.setParams(file));
    QCOMPARE(widget.sphere(0).title, QStringLiteral("Physical activity"));
    QCOMPARE(widget.sphere(5).title, QStringLiteral("Hormonal activity"));
    QCOMPARE(widget.sphere(1).value, 66.4);
    QCOMPARE(widget.sphere(0).status, file->lifestyleParams()->status(0));
    QVERIFY(!widget.setParams(none));
    QCOMPARE(widget.sphere(1).value, 66.4);

    // Position 6 is one past the last. The result is a blank sphere whose index is 0, where the
    // first real one has 1.
    const LifestyleSphere outside = widget.sphere(6);
    QVERIFY(outside.rect.isNull());
    QCOMPARE(outside.index, 0);
    QCOMPARE(int(outside.status), 0);
    QVERIFY(outside.title.isEmpty());
}

void TestLifeStyleWidget::percentagesAsTheLanguageWritesThem_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("value");
    QTest::newRow("fr") << "fr" << QStringLiteral("47\u00A0%");
    QTest::newRow("ko") << "ko" << QStringLiteral("47%");
}

// Each sphere's value is written with the language's percent sign ("47 %"
// in French), as the reports write it.
void TestLifeStyleWidget::percentagesAsTheLanguageWritesThem()
{
    QFETCH(QString, language);
    QFETCH(QString, value);
    const TestSupport::CatalogueLanguage catalogue(language);
    QVERIFY(catalogue.isInstalled());
    AnalysisPictureFiles::Documents docs;
    LifeStyleWidget widget;
    // All six values are 47, so filtering the drawn strings for "47" has to give exactly one
    // string for each sphere.
    QVERIFY(widget.setParams(docs.load(lifestyleSection({47, 47, 47, 47, 47, 47}))));
    TextRecorder recorder(QSize(800, 600));
    {
        // The inner block ends the painting before the strings are read.
        QPainter painter(&recorder);
        widget.paint(&painter, QRect(0, 0, 800, 600), false);
    }
    const QStringList values = recorder.strings().filter(QStringLiteral("47"));
    QCOMPARE(values.size(), 6);
    for (const QString &text : values)
        QCOMPARE(text, value);
}

void TestLifeStyleWidget::cachedPixmapSizes()
{
    // Starts from an empty cache, so that the find() below can only meet what this test put there.
    QPixmapCache::clear();
    const QString path = QStringLiteral("://images/lifestyle/sphere_white/icon1.png");
    // The size wanted is 100 x 1.5 = 150 pixels, and the icon comes in the next step up, 256.
    const QPixmap icon = LifeStyleWidget::cachedPixmap(path, QSize(100, 100), 1.5, false);
    QCOMPARE(icon.size(), QSize(256, 256));
    QCOMPARE(icon.devicePixelRatio(), 1.5);
    const QString key = LifeStyleWidget::cacheKey(path, QSize(100, 100), 1.5, false);
    QCOMPARE(key, QStringLiteral("__lifestyle_%1_256_0").arg(path));
    // The larger side decides: 129 x 10 falls into the same step as 256 x 256, and 257 is the
    // first size to need another. Nearby sizes thus share one cached pixmap.
    QCOMPARE(LifeStyleWidget::cacheKey(path, QSize(129, 10), 1.0, false), key);
    QCOMPARE(LifeStyleWidget::cacheKey(path, QSize(256, 256), 1.0, false), key);
    QVERIFY(LifeStyleWidget::cacheKey(path, QSize(257, 256), 1.0, false) != key);
    QPixmap cached;
    QVERIFY(QPixmapCache::find(key, &cached));
    // Equal cache keys mean that both pixmaps share the same data, so the icon was stored and not
    // loaded a second time.
    QCOMPARE(cached.cacheKey(), icon.cacheKey());

    // The hovered icon has to be a different picture; the plain one below has to be the very
    // pixmap cached above.
    const QPixmap hover = LifeStyleWidget::sphereIcon(1, QSize(100, 100), 1.5, false, true);
    QVERIFY(!hover.isNull());
    QVERIFY(hover.cacheKey() != icon.cacheKey());
    QCOMPARE(LifeStyleWidget::sphereIcon(1, QSize(100, 100), 1.5, false, false).cacheKey(),
             icon.cacheKey());
    QVERIFY(LifeStyleWidget::cachedPixmap(QStringLiteral(":/no/such.png"), QSize(10, 10), 1.0,
                                          false)
                    .isNull());
}

void TestLifeStyleWidget::layoutPicksBody_data()
{
    QTest::addColumn<QSize>("area");
    QTest::addColumn<QString>("body");
    // The two areas have the same height, so the width alone decides which body picture is used.
    QTest::newRow("wide") << QSize(650, 400)
                          << QStringLiteral("://images/lifestyle/body_white_fullexpand.png");
    QTest::newRow("normal") << QSize(500, 400)
                            << QStringLiteral("://images/lifestyle/body_white.png");
}

void TestLifeStyleWidget::layoutPicksBody()
{
    QFETCH(QSize, area);
    QFETCH(QString, body);
    LifeStyleWidget widget;
    // The image is not needed; the paint is what gives the spheres their rectangles.
    lifestylePaint(widget, area, false);
    // Mostly the proportions of this pixmap matter, because the expected rectangle scales it to
    // the area anyway.
    const QSize bodySize
            = LifeStyleWidget::cachedPixmap(body, QSize(area.height(), area.height()), 1.0, false)
                      .size();
    for (int i = 0; i < 6; ++i) {
        const LifestyleSphere sphere = widget.sphere(i);
        QCOMPARE(sphere.rect, lifestyleExpectedRect(area, bodySize, sphere.x, sphere.y));
    }
}

void TestLifeStyleWidget::statusRings()
{
    AnalysisPictureFiles::Documents docs;
    // Below, within and above the norms of the first three spheres.
    const double low = LifestyleParams::norms[0][0] - 5;
    const double normal = (LifestyleParams::norms[1][0] + LifestyleParams::norms[1][1]) / 2;
    // Five above the upper norm could pass 100, so the value is capped there when the document is
    // written.
    const double high = LifestyleParams::norms[2][1] + 5;
    DataFile *file = docs.load(lifestyleSection({low, normal, qMin(high, 100.0), 50, 50, 50}));
    LifeStyleWidget widget;
    QVERIFY(widget.setParams(file));
    QCOMPARE(int(widget.sphere(0).status), 0);
    QCOMPARE(int(widget.sphere(1).status), 1);
    QCOMPARE(int(widget.sphere(2).status), 2);

    const QImage image = lifestylePaint(widget, QSize(800, 600), false);
    // Samples the ring at the top of a sphere, straight above its centre. The ring's distance from
    // the edge grows with the sphere: at a width of 150, k is 150 x 41 / 744 = 8, and the sample
    // lies 10 pixels below the top.
    auto ringPixel = [&](int i) {
        const QRect r = widget.sphere(i).rect;
        const int k = r.width() * 41 / 744;
        return image.pixelColor(r.center().x(), r.top() + k + 2);
    };
    QVERIFY(lifestyleNear(ringPixel(0), QColor(0xE6859F), 40));
    // The sphere within its norm must show neither the colour for low nor the one for high.
    QVERIFY(!lifestyleNear(ringPixel(1), QColor(0xE6859F), 40));
    QVERIFY(!lifestyleNear(ringPixel(1), QColor(0x660099), 40));
    QVERIFY(lifestyleNear(ringPixel(2), QColor(0x660099), 40));
}

void TestLifeStyleWidget::hoverAndClick()
{
    LifeStyleWidget widget;
    widget.resize(650, 400);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    // Forces a paint, so that the rectangles used as mouse targets below are filled in.
    widget.grab();
    const QRect second = widget.sphere(1).rect;
    QVERIFY(!second.isNull());

    QSignalSpy clicks(&widget, &LifeStyleWidget::clicked);
    QTest::mouseMove(&widget, second.center());
    QVERIFY(widget.sphere(1).hovered);
    QVERIFY(!widget.sphere(0).hovered);
    // Of the three clicks only the second counts: the first uses the right button and the third
    // lands beside the spheres. The 1 reported is the position as passed to sphere(), counted from
    // 0.
    QTest::mouseClick(&widget, Qt::RightButton, Qt::NoModifier, second.center());
    QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, second.center());
    QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(325, 5));
    QCOMPARE(TestSupport::firstArgumentInts(clicks), QList<int>{1});

    QEvent leave(QEvent::Leave);
    // sendEvent() delivers at once, so the hover state can be checked on the next line.
    QApplication::sendEvent(&widget, &leave);
    QVERIFY(!widget.sphere(1).hovered);
}

void TestLifeStyleWidget::offscreenPicture()
{
    LifeStyleWidget widget;
    const QPixmap pixmap = widget.toPixmap(-1, -1, 2.0);
    // Without a size the picture is 650 x 400, here at two pixels to one.
    QCOMPARE(pixmap.size(), QSize(1300, 800));
    QCOMPARE(pixmap.devicePixelRatio(), 2.0);
    QVERIFY(widget.toPixmap(300, 0, 1.0).isNull());

    AnalysisPictureFiles::Documents docs;
    const QString file = docs.path(QStringLiteral("lifestyle.png"));
    QVERIFY(widget.saveToFile(file, 500, 300));
    QCOMPARE(QImage(file).size(), QSize(500, 300));
    QVERIFY(!widget.saveToFile(docs.path(QStringLiteral("none/x.png")), -1, -1));
}

void TestLifeStyleWidget::ringsAndValuesOnBothPages_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

// In the theme's own look the spheres' values stand out 4.5 : 1 from the
// sphere, and on the dark page the ideal sphere's purple ring stands out
// 3 : 1 from the sphere around it; a picture for paper painted while the
// dark theme is on has dark values on white.
void TestLifeStyleWidget::ringsAndValuesOnBothPages()
{
    QFETCH(bool, dark);
    using namespace TestSupport::Contrast;
    ThemeManager::instance()->init(QStringLiteral(":/theme"), QStringLiteral("light"),
                                   QStringLiteral("dark"));
    // Automatic mode is switched off before the test chooses light or dark itself.
    ThemeManager::instance()->setAuto(false);
    ThemeManager::instance()->setDark(dark);
    AnalysisPictureFiles::Documents docs;
    const double high = qMin(LifestyleParams::norms[0][1] + 5, 100.0);
    DataFile *file = docs.load(lifestyleSection({high, 50, 50, 50, 50, 50}));
    LifeStyleWidget widget;
    QVERIFY(widget.setParams(file));
    QCOMPARE(int(widget.sphere(0).status), 2);
    // The page is dark only when both flags are set. In the dark row the first pass therefore
    // paints a paper picture while the dark theme is on; in the light row both passes are on
    // white.
    for (const bool onScreen : {false, true}) {
        const bool darkPage = dark && onScreen;
        QImage image(800, 600, QImage::Format_RGB32);
        image.fill(darkPage ? QColor(0x1E1E1E) : QColor(Qt::white));
        {
            QPainter painter(&image);
            widget.paint(&painter, image.rect(), darkPage);
        }
        for (int i = 0; i < 6; ++i) {
            const QRect r = widget.sphere(i).rect;
            // The value in the lower part of the sphere.
            const QRect value(r.left() + r.width() / 3, r.top() + r.height() * 6 / 10,
                              r.width() / 3, r.height() * 3 / 10);
            const Reading reading = inkIn(image, value);
            // The pixel count comes first because a ratio means little if hardly any ink was
            // found. Here text is the contrast limit from the Contrast namespace, not a string.
            QVERIFY2(reading.pixels > 10 && reading.ratio >= text,
                     qPrintable(QStringLiteral("sphere %1: %2").arg(i).arg(reading.describe())));
        }
        if (darkPage) {
            // Sphere 0 was given a value above its norm, so its ring is the purple one. The second
            // sample lies ten pixels further in, on the sphere's own surface.
            const QRect r = widget.sphere(0).rect;
            const int k = r.width() * 41 / 744;
            const QColor ring = image.pixelColor(r.center().x(), r.top() + k + 2);
            const QColor inside = image.pixelColor(r.center().x(), r.top() + k + 12);
            QVERIFY2(ratio(ring, inside) >= graphic,
                     qPrintable(ring.name() + QStringLiteral(" on ") + inside.name()));
        }
    }
    // The theme manager is shared by the whole program, so the dark setting would otherwise stay
    // on after this test.
    ThemeManager::instance()->setDark(false);
}

VELMORA_TEST_MAIN(TestLifeStyleWidget)
#include "tst_lifestylewidget.moc"
