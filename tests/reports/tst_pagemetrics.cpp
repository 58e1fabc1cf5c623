/*
 * Tests the conversion of millimetres to pixels and inches, the page size names, the default
 * values and a picture that sits in the margins of a report page. The expected pixel numbers rest
 * on 96 dots per inch, which initTestCase sets and checks first. The painting tests fill a white
 * QImage, paint a picture of one colour on it and compare the bounding box of the coloured pixels
 * with a box worked out by hand. The storing tests share one AppConfig instance and use a
 * different prefix each, so they don't meet.
 */
#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "app/drawhelpers.h"
#include "app/filehelpers.h"
#include "app/imagehelpers.h"
#include "reports/pagemetrics.h"
#include "reports/pagepicture.h"

#include <QPainter>

namespace {

QImage solidImage(int width, int height, const QColor &color)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

// The bounding box of the pixels that are not white.
QRect inkBox(const QImage &image)
{
    // Starts as a null rectangle, which adds nothing when united with another. A page that stayed
    // white therefore gives a null box, and paintNothing relies on that.
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        // Reading a line as QRgb values needs a format with 32 bits per pixel, so the pages are
        // created as Format_ARGB32.
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // The comparison is exact: a pale pixel on a smoothed edge counts as ink and would
            // widen the box.
            if (line[x] != qRgb(255, 255, 255))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// For conversions whose result is not a round number. The difference has to be strictly below the
// tolerance.
bool near(double a, double b, double tolerance = 0.01)
{
    return qAbs(a - b) < tolerance;
}

// A4 with the margins 10, 25, 10, 10 mm, in pixels.
QMarginsF headerPageMargins()
{
    // At 96 dots per inch this is about 37.80 on three sides and 94.49 at the top.
    return PageMetrics(QPageSize::A4, QMarginsF(10, 25, 10, 10)).marginsPixels();
}

// About 793.70 x 1122.52 pixels. The fractions are kept, and they matter for where the painting
// tests expect the picture.
QRectF a4Page()
{
    return QRectF(QPointF(0, 0), PageMetrics(QPageSize::A4).pageSizePixels());
}

} // namespace

class TestPageMetrics : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void mmToPixels();
    void pageSizeName_data();
    void pageSizeName();
    void pageSizeFromName_data();
    void pageSizeFromName();
    void mmToInches();
    void defaults();
    void pageMetricsA4();
    void pageMetricsNewSize();

    void pictureDefaults();
    void pictureMargins();
    void nullImage();
    void setImageCopies();
    void saveAndLoad();
    void saveUnchangedKeepsStoredPicture();
    void loadWithEmptyPrefix();
    void loadBadValues();

    void paintHeader();
    void paintLogo();
    void paintBands_data();
    void paintBands();
    void paintOnScaledPainter();
    void paintAtPixelRatioTwo();
    void paintNothing();
    void scaledCopyFollowsSizeAndImage();
};

void TestPageMetrics::initTestCase()
{
    // Millimetres are converted at 96 dots per inch in this test.
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi, true);
    // The expected pixel values below assume this number. QtTest skips the test functions when
    // initTestCase fails, so a wrong resolution gives one clear failure instead of many puzzling
    // ones.
    QCOMPARE(screenDpi(false), 96);
    AppConfig::instance()->load(configFilePath());
}

void TestPageMetrics::cleanupTestCase()
{
    AppConfig::release();
}

// The leading :: is needed in this and some other tests because the slot has the same name as the
// free function and would hide it. 25.4 mm are one inch, so 96 pixels for either value of the
// flag.
void TestPageMetrics::mmToPixels()
{
    QCOMPARE(::mmToPixels(25.4, true), 96.0);
    QCOMPARE(::mmToPixels(25.4, false), 96.0);
    QCOMPARE(::mmToPixels(190.5, true), 720.0); // 7.5 inches
    QVERIFY(near(::mmToPixels(14.11111111, true), 53.333));
    QCOMPARE(::mmToPixels(0, false), 0.0);
}

void TestPageMetrics::pageSizeName_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");
    QTest::newRow("A4") << int(QPageSize::A4) << "A4";
    QTest::newRow("A0") << int(QPageSize::A0) << "A0";
    QTest::newRow("A1") << int(QPageSize::A1) << "A1";
    QTest::newRow("A2") << int(QPageSize::A2) << "A2";
    QTest::newRow("A3") << int(QPageSize::A3) << "A3";
    QTest::newRow("A5") << int(QPageSize::A5) << "A5";
    QTest::newRow("A6") << int(QPageSize::A6) << "A6";
    // A7 and Letter are valid Qt sizes without a name here. They give an empty string, not the
    // name of a near size.
    QTest::newRow("A7") << int(QPageSize::A7) << "";
    QTest::newRow("Letter") << int(QPageSize::Letter) << "";
}

void TestPageMetrics::pageSizeName()
{
    QFETCH(int, id);
    QFETCH(QString, name);
    QCOMPARE(::pageSizeName(QPageSize::PageSizeId(id)), name);
}

void TestPageMetrics::pageSizeFromName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("id");
    // The -1 asks for the way there and back instead of a fixed id: "A3" is turned into an id, and
    // that id has to give "A3" again.
    for (const char *name : {"A0", "A1", "A2", "A3", "A4", "A5", "A6"})
        QTest::newRow(name) << QString::fromLatin1(name) << -1;
    // Names are matched with their case, and an unknown name falls back to A4. "a3" therefore
    // gives A4, not A3.
    QTest::newRow("lower case") << "a3" << int(QPageSize::A4);
    QTest::newRow("A7") << "A7" << int(QPageSize::A4);
    QTest::newRow("empty") << "" << int(QPageSize::A4);
    QTest::newRow("Letter") << "Letter" << int(QPageSize::A4);
}

void TestPageMetrics::pageSizeFromName()
{
    // -1: the named sizes go there and back.
    QFETCH(QString, name);
    QFETCH(int, id);
    const QPageSize::PageSizeId found = ::pageSizeFromName(name);
    if (id < 0)
        QCOMPARE(::pageSizeName(found), name);
    else
        QCOMPARE(int(found), id);
}

void TestPageMetrics::mmToInches()
{
    QCOMPARE(::mmToInches(25.4), 1.0);
    QCOMPARE(::mmToInches(190.5), 7.5);
    QCOMPARE(::mmToInches(0.0), 0.0);
}

// The positions and alignments are Qt alignment flags added up: 0x24 is top (0x20) with horizontal
// centre (0x04), 0x44 is bottom with horizontal centre, 0x42 is bottom right, 0x82 is right with
// vertical centre, and 0x84 is the centre both ways.
void TestPageMetrics::defaults()
{
    QCOMPARE(defaultPageMargins(), QMarginsF(10, 25, 10, 10));
    QCOMPARE(defaultShowPageNumbers(), true);
    QCOMPARE(defaultPageNumbersAlignment(), 0x42);
    QCOMPARE(defaultPageNumbersFontSize(), 9);
    QCOMPARE(defaultHeaderPagePosition(), 0x24);
    QCOMPARE(defaultHeaderAlignment(), 0x84);
    QCOMPARE(defaultHeaderSize(), QSizeF(190.5, 21.16666667));
    QCOMPARE(defaultHeaderImage().size(), QSize(1080, 120));
    QCOMPARE(defaultFooterPagePosition(), 0x44);
    QCOMPARE(defaultFooterAlignment(), 0x84);
    QCOMPARE(defaultFooterSize(), QSizeF(0, 0));
    QVERIFY(defaultFooterImage().isNull());
    QCOMPARE(defaultLogoPagePosition(), 0x24);
    QCOMPARE(defaultLogoAlignment(), 0x82);
    // 14.11111111 / 25.4 * 96 is about 53.33 pixels, the edge length that paintLogo expects.
    QCOMPARE(defaultLogoSize(), QSizeF(14.11111111, 14.11111111));
    QCOMPARE(defaultLogoImage().size(), QSize(80, 80));
    // At 96 dots per inch the header is 720 x 80 pixels, the shape of its
    // picture.
    QCOMPARE(qRound(::mmToPixels(defaultHeaderSize().width(), true)), 720);
    // 21.16666667 / 25.4 * 96 is a hair over 80, hence the rounding. 720 x 80 and the picture's
    // 1080 x 120 are both nine to one, so the header is not distorted.
    QCOMPARE(qRound(::mmToPixels(defaultHeaderSize().height(), false)), 80);
}

void TestPageMetrics::pageMetricsA4()
{
    const PageMetrics metrics(QPageSize::A4, QMarginsF(10, 25, 10, 10));
    QCOMPARE(metrics.pageSizeId(), QPageSize::A4);
    QCOMPARE(metrics.pageSize(), QSizeF(210, 297));
    QCOMPARE(metrics.margins(), QMarginsF(10, 25, 10, 10));
    // 210 / 25.4 * 96 = 793.70, and likewise 25 mm give 94.49 for the top margin. The pixel sizes
    // are not rounded to whole pixels.
    QVERIFY(near(metrics.pageSizePixels().width(), 793.70));
    QVERIFY(near(metrics.pageSizePixels().height(), 1122.52));
    QVERIFY(near(metrics.marginsPixels().left(), 37.80));
    QVERIFY(near(metrics.marginsPixels().top(), 94.49));
    QVERIFY(near(metrics.marginsPixels().right(), 37.80));
    QVERIFY(near(metrics.marginsPixels().bottom(), 37.80));

    // Without arguments the page is A4 and has no margins, which is why a4Page() can leave the
    // margins out.
    const PageMetrics defaults;
    QCOMPARE(defaults.pageSize(), QSizeF(210, 297));
    QCOMPARE(defaults.marginsPixels(), QMarginsF());
}

void TestPageMetrics::pageMetricsNewSize()
{
    PageMetrics metrics(QPageSize::A4, QMarginsF(10, 25, 10, 10));
    // Size and margins are replaced together, and the pixel values have to follow; nothing of the
    // A4 page may linger in them.
    metrics.setPageSize(QPageSize::A3, QMarginsF(5, 5, 5, 5));
    QCOMPARE(metrics.pageSizeId(), QPageSize::A3);
    QCOMPARE(metrics.pageSize(), QSizeF(297, 420)); // portrait
    QVERIFY(near(metrics.pageSizePixels().width(), 297 / 25.4 * 96));
    QVERIFY(near(metrics.marginsPixels().top(), 5 / 25.4 * 96));
}

void TestPageMetrics::pictureDefaults()
{
    const PagePicture picture(QStringLiteral("Header"));
    QCOMPARE(picture.name(), QStringLiteral("Header"));
    QCOMPARE(picture.pagePosition(), 0x21);
    QCOMPARE(picture.alignment(), 0x84);
    // A size that was never set is -1 x -1, while a null image sets it to 0 x 0, as nullImage
    // shows. No margins come from it, although the position 0x21 names the top and the left edge.
    QCOMPARE(picture.size(), QSizeF(-1, -1));
    QVERIFY(picture.image().isNull());
    QCOMPARE(picture.margins(), QMarginsF());
}

// A picture asks for room at the edges its position names: its height at the top or bottom, its
// width at the left or right. The header at 0x24 names the top alone, so it needs 21.17 mm there
// and nothing at the sides.
void TestPageMetrics::pictureMargins()
{
    PagePicture header(QStringLiteral("Header"));
    header.setImage(solidImage(1080, 120, Qt::red));
    header.setPagePosition(0x24);
    header.setSize(QSizeF(190.5, 21.17));
    QCOMPARE(header.margins(), QMarginsF(0, 21.17, 0, 0));
    QCOMPARE(header.marginsPixels(), QMarginsF(0, ::mmToPixels(21.17, false), 0, 0));

    PagePicture side(QStringLiteral("Side"));
    side.setImage(solidImage(10, 10, Qt::red));
    side.setSize(QSizeF(30, 40));
    // Left and right together reserve the width of 30 twice, and the bottom reserves the height of
    // 40.
    side.setPagePosition(Qt::AlignLeft | Qt::AlignRight | Qt::AlignBottom);
    QCOMPARE(side.margins(), QMarginsF(30, 0, 30, 40));
    // Centre flags name no edge, so the picture takes no room from the page.
    side.setPagePosition(Qt::AlignCenter);
    QCOMPARE(side.margins(), QMarginsF());
}

void TestPageMetrics::nullImage()
{
    PagePicture picture(QStringLiteral("Footer"));
    picture.setSize(QSizeF(20, 20));
    picture.setPagePosition(0x44);
    // setImage() answers true here, where the null image resets the size to 0 x 0, and false for
    // the real image below, which leaves the size alone. After a null image the size has to be set
    // again before the picture can show.
    QVERIFY(picture.setImage(QImage()));
    QCOMPARE(picture.size(), QSizeF(0, 0));
    QCOMPARE(picture.margins(), QMarginsF());
    QVERIFY(!picture.setImage(solidImage(2, 2, Qt::red)));
    QCOMPARE(picture.size(), QSizeF(0, 0)); // a real image keeps the size
}

void TestPageMetrics::setImageCopies()
{
    QImage image = solidImage(4, 4, Qt::red);
    PagePicture picture(QStringLiteral("Copy"));
    picture.setImage(image);
    // The caller's image is changed after it was handed over. The picture has to go on showing
    // red.
    image.fill(Qt::blue);
    QCOMPARE(picture.image().pixelColor(0, 0), QColor(Qt::red));
}

void TestPageMetrics::saveAndLoad()
{
    const QImage image = solidImage(9, 3, Qt::green);
    {
        PagePicture picture(QStringLiteral("Header"));
        picture.setImage(image);
        picture.setSize(QSizeF(90, 30));
        // Alignment and position differ from the defaults 0x84 and 0x21, so the values read back
        // below can't be the ones a new picture starts with.
        picture.setAlignment(0x41);
        picture.setPagePosition(0x24);
        picture.save(QStringLiteral("report"));
    }
    AppConfig *config = AppConfig::instance();
    // The group is made of the prefix, an underscore and the picture's name: "report" and "Header"
    // give "report_Header".
    const QString stored = config->stringValue(QStringLiteral("report_Header/picture"));
    // The stored text is Base64 of a PNG file, recognised by the first bytes of the PNG signature.
    QVERIFY(QByteArray::fromBase64(stored.toLatin1()).startsWith("\x89PNG"));
    QCOMPARE(config->intValue(QStringLiteral("report_Header/alignment")), 0x41);
    QCOMPARE(config->intValue(QStringLiteral("report_Header/pagepos")), 0x24);

    PagePicture loaded(QStringLiteral("Header"));
    loaded.load(QStringLiteral("report"));
    QCOMPARE(loaded.size(), QSizeF(90, 30));
    QCOMPARE(loaded.alignment(), 0x41);
    QCOMPARE(loaded.pagePosition(), 0x24);
    // A decoded PNG may come in another pixel format, so it is brought to the format of the
    // original before the two are compared.
    QCOMPARE(loaded.image().convertToFormat(QImage::Format_ARGB32), image);

    // Another name is another group.
    PagePicture other(QStringLiteral("Footer"));
    // There is no group "report_Footer", so load() has to leave the alignment set here as it is.
    other.setAlignment(0x22);
    other.load(QStringLiteral("report"));
    QCOMPARE(other.alignment(), 0x22);
    QVERIFY(other.image().isNull());
}

// The picture text is written when the image was changed since loading, while the other values are
// written anyway. Here a new size goes to the settings and the stored text stays the same to the
// last character.
void TestPageMetrics::saveUnchangedKeepsStoredPicture()
{
    AppConfig *config = AppConfig::instance();
    const QString storedText = imageToBase64(solidImage(5, 5, Qt::blue), "PNG", -1);
    config->setValue(QStringLiteral("keep_Logo/picture"), storedText);

    PagePicture picture(QStringLiteral("Logo"));
    picture.load(QStringLiteral("keep"));
    QCOMPARE(picture.image().pixelColor(0, 0), QColor(Qt::blue));
    picture.setSize(QSizeF(12, 12));
    picture.save(QStringLiteral("keep"));
    QCOMPARE(config->stringValue(QStringLiteral("keep_Logo/picture")), storedText);
    QCOMPARE(config->value(QStringLiteral("keep_Logo/size")).toSizeF(), QSizeF(12, 12));

    // Setting a null image counts as a change, so the save replaces the stored picture with an
    // empty text.
    picture.setImage(QImage());
    picture.save(QStringLiteral("keep"));
    QCOMPARE(config->stringValue(QStringLiteral("keep_Logo/picture")), QString());

    // An empty prefix stores nothing.
    picture.setAlignment(0x11);
    picture.save(QString());
    // This is the key that an empty prefix would lead to if the save went ahead.
    QVERIFY(!config->contains(QStringLiteral("_Logo/alignment")));
}

void TestPageMetrics::loadWithEmptyPrefix()
{
    PagePicture picture(QStringLiteral("Header"));
    picture.setImage(solidImage(3, 3, Qt::red));
    picture.setSize(QSizeF(10, 10));
    // With an empty prefix there is no group to read, and load() clears the picture instead of
    // keeping what was set before: no image and a size of 0 x 0.
    picture.load(QString());
    QVERIFY(picture.image().isNull());
    QCOMPARE(picture.size(), QSizeF(0, 0));
    // The changed mark is cleared: a save writes no picture.
    picture.save(QStringLiteral("emptyprefix"));
    QVERIFY(!AppConfig::instance()->contains(QStringLiteral("emptyprefix_Header/picture")));
    QVERIFY(AppConfig::instance()->contains(QStringLiteral("emptyprefix_Header/size")));
}

// Tells a damaged value from a missing one. A picture key that can't be decoded clears the image
// and the size, while a group that isn't there leaves both alone.
void TestPageMetrics::loadBadValues()
{
    AppConfig *config = AppConfig::instance();
    config->setValue(QStringLiteral("bad_Header/picture"), QStringLiteral("not a picture"));
    config->setValue(QStringLiteral("bad_Header/size"), QStringLiteral("wide"));
    PagePicture picture(QStringLiteral("Header"));
    picture.setImage(solidImage(3, 3, Qt::red));
    picture.setSize(QSizeF(10, 10));
    picture.load(QStringLiteral("bad"));
    QVERIFY(picture.image().isNull());
    QCOMPARE(picture.size(), QSizeF(0, 0));

    // A missing picture key keeps the picture given before.
    PagePicture kept(QStringLiteral("Kept"));
    kept.setImage(solidImage(3, 3, Qt::red));
    kept.setSize(QSizeF(10, 10));
    kept.load(QStringLiteral("bad"));
    QCOMPARE(kept.image().pixelColor(1, 1), QColor(Qt::red));
    QCOMPARE(kept.size(), QSizeF(10, 10));
}

void TestPageMetrics::paintHeader()
{
    PagePicture header(QStringLiteral("Header"));
    header.setImage(solidImage(1080, 120, Qt::red));
    header.setPagePosition(0x24);
    header.setSize(QSizeF(190.5, 21.16666667));
    // The page of 793.70 x 1122.52 pixels, rounded up to whole ones.
    QImage page(794, 1123, QImage::Format_ARGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    // The strip runs from 37.80 to 755.91, 718.11 wide and so slightly narrower than the picture.
    // Centring gives 37.80 + (718.11 - 720) / 2 = 36.85, drawn at 37, and (94.49 - 80) / 2 = 7.24
    // from the top, drawn at 7. The picture isn't shrunk to fit.
    header.paint(&painter, a4Page(), headerPageMargins());
    painter.end();
    // 720 x 80 pixels, centred in the strip between the side margins.
    QCOMPARE(inkBox(page), QRect(37, 7, 720, 80));
}

void TestPageMetrics::paintLogo()
{
    PagePicture logo(QStringLiteral("Logo"));
    logo.setImage(solidImage(80, 80, Qt::blue));
    logo.setPagePosition(0x24);
    logo.setAlignment(0x82);
    logo.setSize(QSizeF(14.11111111, 14.11111111));
    QImage page(794, 1123, QImage::Format_ARGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    // The strip ends at 755.91, so the left edge is 755.91 - 53.33 = 702.57, drawn at 703. The top
    // is (94.49 - 53.33) / 2 = 20.58, drawn at 21.
    logo.paint(&painter, a4Page(), headerPageMargins());
    painter.end();
    // Right end of the top strip, vertically centred in it.
    QCOMPARE(inkBox(page), QRect(703, 21, 53, 53));
}

// The position picks a band of the page and the alignment places the picture inside it. The first
// row takes the corner where the left and top margins meet, 120 x 100 pixels; centred there, the
// picture starts at (120 - 96) / 2 = 12 and (100 - 96) / 2 = 2.
void TestPageMetrics::paintBands_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QRect>("expected");
    // Page 400 x 300, margins 120, 100, 110, 105; a picture of 96 x 96 pixels.
    QTest::newRow("top-left corner box") << 0x21 << 0x84 << QRect(12, 2, 96, 96);
    // The bottom strip runs from 120 to 290 across and from 195 to 300 down, so the bottom right
    // corner puts the picture at 290 - 96 = 194 and 300 - 96 = 204.
    QTest::newRow("footer strip, bottom right") << 0x44 << 0x42 << QRect(194, 204, 96, 96);
    // The band is 110 wide from 290 on, but only 95 high between the top and bottom margins. The
    // top is 100 + (95 - 96) / 2 = 99.5, drawn at 100.
    QTest::newRow("right margin, centre") << 0x82 << 0x84 << QRect(297, 100, 96, 96);
    QTest::newRow("no flags: whole page, top left") << 0x00 << 0x00 << QRect(0, 0, 96, 96);
    // 0xC6 asks for centre and right as well as centre and bottom. Centre goes first in both
    // directions: 120 + (170 - 96) / 2 = 157 across and 2 down.
    QTest::newRow("centre wins") << 0x24 << 0xC6 << QRect(157, 2, 96, 96);
}

void TestPageMetrics::paintBands()
{
    QFETCH(int, position);
    QFETCH(int, alignment);
    QFETCH(QRect, expected);
    PagePicture picture(QStringLiteral("Band"));
    picture.setImage(solidImage(96, 96, Qt::black));
    // 25.4 mm are 96 pixels, the size of the image itself.
    picture.setSize(QSizeF(25.4, 25.4));
    picture.setPagePosition(position);
    picture.setAlignment(alignment);
    QImage page(400, 300, QImage::Format_ARGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    picture.paint(&painter, QRectF(0, 0, 400, 300), QMarginsF(120, 100, 110, 105));
    painter.end();
    QCOMPARE(inkBox(page), expected);
}

void TestPageMetrics::paintOnScaledPainter()
{
    PagePicture header(QStringLiteral("Header"));
    header.setImage(solidImage(1080, 120, Qt::red));
    header.setPagePosition(0x24);
    header.setSize(QSizeF(190.5, 21.16666667));
    QImage page(2400, 300, QImage::Format_ARGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.scale(3, 3);
    // The strip is 720 wide between the margins of 40, just the header's width, and 100 high, so
    // the header starts at 40, 10 in document pixels and at 120, 30 on the image.
    header.paint(&painter, QRectF(0, 0, 800, 100), QMarginsF(40, 100, 40, 0));
    painter.end();
    // Drawn at 720 x 80 document pixels, three device pixels each.
    const QRect box = inkBox(page);
    // Three device pixels are one document pixel, the slack allowed for rounding at the edges.
    QVERIFY2(qAbs(box.width() - 2160) <= 3, qPrintable(QString::number(box.width())));
    QVERIFY2(qAbs(box.height() - 240) <= 3, qPrintable(QString::number(box.height())));
    QVERIFY(qAbs(box.left() - 3 * 40) <= 3);
    QVERIFY(qAbs(box.top() - 3 * 10) <= 3);
}

void TestPageMetrics::paintAtPixelRatioTwo()
{
    PagePicture header(QStringLiteral("Header"));
    header.setImage(solidImage(1080, 120, Qt::red));
    header.setPagePosition(0x24);
    header.setSize(QSizeF(190.5, 21.16666667));
    QImage page(1600, 200, QImage::Format_ARGB32);
    // Has to come before the painter is created. The painter then works on 800 x 100 units, while
    // the image keeps its 1600 x 200 pixels.
    page.setDevicePixelRatio(2);
    page.fill(Qt::white);
    QPainter painter(&page);
    header.paint(&painter, QRectF(0, 0, 800, 100), QMarginsF(40, 100, 40, 0));
    painter.end();
    // inkBox() counts device pixels, so the box is twice the 40, 10, 720 x 80 of the document.
    QCOMPARE(inkBox(page), QRect(80, 20, 1440, 160));
}

// Three pictures that have nothing to show are painted on the same page: one without an image, one
// without height and one with the size -1 x -1. None may leave a mark or be drawn at the image's
// own size instead.
void TestPageMetrics::paintNothing()
{
    QImage page(200, 200, QImage::Format_ARGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    PagePicture empty(QStringLiteral("Empty"));
    empty.setSize(QSizeF(10, 10));
    empty.paint(&painter, QRectF(0, 0, 200, 200), QMarginsF(50, 50, 50, 50));
    PagePicture flat(QStringLiteral("Flat"));
    flat.setImage(solidImage(10, 10, Qt::black));
    flat.setSize(QSizeF(10, 0));
    flat.paint(&painter, QRectF(0, 0, 200, 200), QMarginsF(50, 50, 50, 50));
    flat.setSize(QSizeF(-1, -1));
    flat.paint(&painter, QRectF(0, 0, 200, 200), QMarginsF(50, 50, 50, 50));
    painter.end();
    QVERIFY(inkBox(page).isNull());
}

void TestPageMetrics::scaledCopyFollowsSizeAndImage()
{
    PagePicture picture(QStringLiteral("Cached"));
    picture.setImage(solidImage(200, 200, Qt::red));
    picture.setSize(QSizeF(25.4, 25.4)); // 96 pixels
    picture.setPagePosition(0x21);
    picture.setAlignment(0x21);
    // Paints the same picture object on a fresh page each time. A copy scaled for an earlier paint
    // is thus still held by the picture, while no old pixels remain on the page.
    auto paintOnce = [&picture] {
        QImage page(300, 300, QImage::Format_ARGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        // The margins give a corner box of 150 x 150, and the alignment 0x21 puts the picture at
        // its top left, so the box found shows the painted size directly.
        picture.paint(&painter, QRectF(0, 0, 300, 300), QMarginsF(150, 150, 0, 0));
        painter.end();
        return page;
    };
    QCOMPARE(inkBox(paintOnce()), QRect(0, 0, 96, 96));
    // A new size is honoured at the next paint although the copy is cached.
    picture.setSize(QSizeF(12.7, 12.7));
    QImage page = paintOnce();
    // 12.7 mm are half an inch, 48 pixels.
    QCOMPARE(inkBox(page), QRect(0, 0, 48, 48));
    QCOMPARE(page.pixelColor(20, 20), QColor(Qt::red));
    // A new image replaces the cached copy.
    picture.setImage(solidImage(200, 200, Qt::blue));
    // The size is the same as in the paint before, so a cache that looked at the size alone would
    // still show red.
    picture.setSize(QSizeF(12.7, 12.7));
    page = paintOnce();
    QCOMPARE(inkBox(page), QRect(0, 0, 48, 48));
    QCOMPARE(page.pixelColor(20, 20), QColor(Qt::blue));
}

VELMORA_TEST_MAIN(TestPageMetrics)
#include "tst_pagemetrics.moc"
