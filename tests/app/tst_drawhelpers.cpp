/*
 * Checks the shared colours and the drawing helpers: circle and line geometry, colour levels,
 * gradients, pixmap joining, font fitting and document scaling. Table-driven tests get their rows
 * from the function of the same name ending in _data, while the others build their input inline.
 * Painting tests draw into a small in-memory image and then read single pixels or the bounding box
 * of the ink, so expected values are worked out from sizes and offsets. Checks on painter state
 * come before the painter is ended, and pixel checks mostly after it. The objects are local to
 * each test, but the screen resolution test changes an application-wide attribute and puts it
 * back.
 */
#include "tests/support/testmain.h"

#include "app/drawhelpers.h"
#include "app/sharedcolors.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QScreen>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

// Qt Test finds the tests through the private slots and runs a slot's _data function before it, so
// the two names must stay in step. Several slots share their name with the free function they
// test. Inside the class the member hides that function, which is why such calls carry a leading
// "::"; without it the slot would be named instead.
class TestDrawHelpers : public QObject
{
    Q_OBJECT

private slots:
    void sharedColors_data();
    void sharedColors();
    void colorStepLists();

    void pointOnCircle_data();
    void pointOnCircle();
    void pointOnCircleVariants();
    void lineRectIntersection_data();
    void lineRectIntersection();

    void lighterColor_data();
    void lighterColor();
    void levelColors_data();
    void levelColors();

    void gradientRectBorder_data();
    void gradientRectBorder();
    void gradientCircleIsFilledTopToBottom();

    void joinPixmapsVertical();
    void joinPixmapsSideBySide();
    void joinPixmapsEmpty();
    void colorDotPixmap();

    void painterFontForPixels();
    void drawTextFittedKeepsFittingText();
    void drawTextFittedShrinksText();
    void drawTextFittedNeverFits();
    void drawLabelTextVertical();

    void screenDpi();
    void scaleDocumentImages();
    void scaleDocumentTables();
    void scaleDocumentIgnoresBadResolution();
};

void TestDrawHelpers::sharedColors_data()
{
    // The expected values carry no alpha byte. That is harmless because QColor built from a QRgb
    // ignores the alpha bits and is fully opaque.
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QRgb>("value");
    QTest::newRow("blue") << colorBlue << QRgb(0x004693);
    QTest::newRow("red") << colorRed << QRgb(0xD31145);
    QTest::newRow("violet") << colorViolet << QRgb(0x4516A0);
    QTest::newRow("lightBlue") << colorLightBlue << QRgb(0x0096D6);
    QTest::newRow("orange") << colorOrange << QRgb(0xE87D1D);
    QTest::newRow("lightGray") << colorLightGray << QRgb(0xE7E7E7);
    QTest::newRow("yellow") << colorYellow << QRgb(0xFFF353);
    QTest::newRow("white") << colorWhite << QRgb(0xFFFFFF);
    QTest::newRow("lightGreen") << colorLightGreen << QRgb(0x6CB33E);
    QTest::newRow("green") << colorGreen << QRgb(0x00A14B);
    QTest::newRow("darkGray") << colorDarkGray << QRgb(0x555555);
    QTest::newRow("mediumBlue") << colorMediumBlue << QRgb(0x428BCA);
    QTest::newRow("purple") << colorPurple << QRgb(0x660099);
    QTest::newRow("levelLowered") << colorLevelLowered << QRgb(0xF0BA8A);
    QTest::newRow("levelLow") << colorLevelLow << QRgb(0xE6859F);
    QTest::newRow("levelOptimal") << colorLevelOptimal << QRgb(0xB3D79C);
    QTest::newRow("levelIncreased") << colorLevelIncreased << QRgb(0xFBF9D2);
    QTest::newRow("levelHigh") << colorLevelHigh << QRgb(0xFCF5A5);
    QTest::newRow("lightOrange") << colorLightOrange << QRgb(0xFCD8A5);
}

void TestDrawHelpers::sharedColors()
{
    QFETCH(QColor, color);
    QFETCH(QRgb, value);
    QCOMPARE(color, QColor(value));
    // States the opacity directly, so a shared colour given an alpha of its own is reported as
    // such.
    QCOMPARE(color.alpha(), 255);
}

void TestDrawHelpers::colorStepLists()
{
    QCOMPARE(paletteColorSteps.size(), 11);
    // The last two palette steps are equal, so the list has eleven entries but the top step
    // repeats. The lower spectrum below is exactly the first nine entries, leaving out that
    // repeated pair; a change to the palette must be carried over to it.
    QCOMPARE(paletteColorSteps.at(9), paletteColorSteps.at(10));
    QCOMPARE(paletteColorSteps.first(), qRgb(0xF9, 0xD1, 0x58));
    QCOMPARE(spectrumLowerColorSteps, paletteColorSteps.mid(0, 9));
    QCOMPARE(spectrumUpperColorSteps.size(), 6);
    QCOMPARE(spectrumUpperColorSteps.last(), qRgb(0xFF, 0, 0));
    // These are raw QRgb numbers, where the alpha byte counts in comparisons and in drawing. An
    // entry written as plain 0xRRGGBB would have alpha 0 and fail here, whereas qRgb() sets it to
    // 255.
    for (QRgb rgb : paletteColorSteps + spectrumUpperColorSteps)
        QCOMPARE(qAlpha(rgb), 255);
}

void TestDrawHelpers::pointOnCircle_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("radius");
    QTest::addColumn<QPoint>("expected");
    // The centre is (100, 100) in these rows. The offset is truncated toward zero before it is
    // added: at 180 degrees -10.9 becomes -10 and gives 90, while truncating the sum 89.1 would
    // give 89. In the same way -0.7 becomes 0 and leaves 100, not 99. Angles grow clockwise on
    // screen because y points down.
    QTest::newRow("0 degrees, truncated") << 0.0 << 10.9 << QPoint(110, 100);
    QTest::newRow("90 degrees points down") << 90.0 << 10.9 << QPoint(100, 110);
    QTest::newRow("180 degrees") << 180.0 << 10.9 << QPoint(90, 100);
    QTest::newRow("-0.7 truncates to 0") << 180.0 << 0.7 << QPoint(100, 100);
    QTest::newRow("-90 degrees points up") << -90.0 << 5.0 << QPoint(100, 95);
}

void TestDrawHelpers::pointOnCircle()
{
    QFETCH(double, angle);
    QFETCH(double, radius);
    QFETCH(QPoint, expected);
    QCOMPARE(::pointOnCircle(QPoint(100, 100), angle, radius), expected);
    // The radian variant must agree with the degree one, truncation included, so both are held to
    // the same table.
    QCOMPARE(pointOnCircleRad(QPoint(100, 100), angle * M_PI / 180, radius), expected);
}

void TestDrawHelpers::pointOnCircleVariants()
{
    // The floating-point variant takes radians and keeps the fraction: 2.5 + 10.9 = 13.4. The
    // tolerance is needed because the cosine of M_PI / 2 is a tiny number and not exactly zero.
    const QPointF p = pointOnCircleF(QPointF(1.5, 2.5), M_PI / 2, 10.9);
    QVERIFY(qAbs(p.x() - 1.5) < 1e-9);
    QVERIFY(qAbs(p.y() - 13.4) < 1e-9);
}

void TestDrawHelpers::lineRectIntersection_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QPoint>("expected");
    // The rectangle is (0, 0, 101, 51): right edge 100, bottom edge 50.
    QTest::newRow("centre to beyond right edge")
            << QPoint(50, 25) << QPoint(200, 25) << QPoint(100, 25);
    QTest::newRow("centre to beyond top edge")
            << QPoint(50, 25) << QPoint(50, -40) << QPoint(50, 0);
    // A segment that crosses no edge yields a default point instead of an end point of the
    // segment.
    QTest::newRow("inside gives origin") << QPoint(10, 10) << QPoint(20, 20) << QPoint(0, 0);
    // The line is y = x - 50, so it meets the right edge x = 100 and the bottom edge y = 50 in the
    // same point.
    QTest::newRow("through a corner reports the bottom edge")
            << QPoint(90, 40) << QPoint(110, 60) << QPoint(100, 50);
    // This line is y = 15 - x. It enters through the left edge at (0, 15) and leaves through the
    // top at (15, 0). The expected answer is the top one, so the order in which edges are tested
    // decides, not the distance from the start.
    QTest::newRow("crossing two edges reports top first")
            << QPoint(-10, 25) << QPoint(50, -35) << QPoint(15, 0);
    // The start (0, 1) already touches the left edge, so this row too relies on the top edge being
    // tried first.
    QTest::newRow("rounded half upwards")
            << QPoint(0, 1) << QPoint(101, -1) << QPoint(51, 0); // crossing at x = 50.5
}

void TestDrawHelpers::lineRectIntersection()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QPoint, expected);
    QCOMPARE(::lineRectIntersection(from, to, QRect(0, 0, 101, 51)), expected);
}

void TestDrawHelpers::lighterColor_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<int>("percent");
    QTest::addColumn<QColor>("expected");
    // Each channel moves toward 255 by the given share of the remaining distance, in integers: 255
    // * 50 / 100 = 127. Alpha moves likewise, so 100 percent turns a transparent colour into
    // opaque white.
    QTest::newRow("black by 50") << QColor(0, 0, 0) << 50 << QColor(127, 127, 127, 255);
    QTest::newRow("transparent by 100")
            << QColor(10, 20, 30, 0) << 100 << QColor(255, 255, 255, 255);
    // For 33 percent, red is 100 + 155 * 33 / 100 = 100 + 51 = 151 and green is 255 * 33 / 100 =
    // 84. Blue is at 255 already and stays there.
    QTest::newRow("0 keeps") << QColor(10, 20, 30, 40) << 0 << QColor(10, 20, 30, 40);
    QTest::newRow("integer division")
            << QColor(100, 0, 255, 255) << 33 << QColor(151, 84, 255, 255);
}

void TestDrawHelpers::lighterColor()
{
    QFETCH(QColor, color);
    QFETCH(int, percent);
    QFETCH(QColor, expected);
    QCOMPARE(::lighterColor(color, percent), expected);
}

void TestDrawHelpers::levelColors_data()
{
    // Rows may pass plain string literals for this column, since Qt Test stores a const char * as
    // a QString.
    QTest::addColumn<QString>("function");
    QTest::addColumn<double>("value");
    QTest::addColumn<QColor>("expected");
    // The energy limit at 2 belongs to the lower band, whereas 4, 6 and 8 each open the next band.
    // The values just beside a limit pin down which side is inclusive.
    QTest::newRow("energy 2") << "energy" << 2.0 << colorLevelLow;
    QTest::newRow("energy 2.01") << "energy" << 2.01 << colorLevelLowered;
    QTest::newRow("energy 4") << "energy" << 4.0 << colorLevelOptimal;
    QTest::newRow("energy 6") << "energy" << 6.0 << colorLevelIncreased;
    QTest::newRow("energy 7.99") << "energy" << 7.99 << colorLevelIncreased;
    QTest::newRow("energy 8") << "energy" << 8.0 << colorLevelHigh;
    // Percentages have just three bands, and both limits, 40 and 70, belong to the upper side.
    QTest::newRow("percent 39.9") << "percent" << 39.9 << colorLevelLow;
    QTest::newRow("percent 40") << "percent" << 40.0 << colorLevelLowered;
    QTest::newRow("percent 69.9") << "percent" << 69.9 << colorLevelLowered;
    QTest::newRow("percent 70") << "percent" << 70.0 << colorLevelOptimal;
    // Here -2 is already "lowered" and only values below it are "low". On the positive side 1 and
    // 2 each open the next band.
    QTest::newRow("deviation -2.1") << "deviation" << -2.1 << colorLevelLow;
    QTest::newRow("deviation -2") << "deviation" << -2.0 << colorLevelLowered;
    QTest::newRow("deviation -0.8") << "deviation" << -0.8 << colorLevelLowered;
    QTest::newRow("deviation -0.6") << "deviation" << -0.6 << colorLevelOptimal;
    QTest::newRow("deviation 1") << "deviation" << 1.0 << colorLevelIncreased;
    QTest::newRow("deviation 1.5") << "deviation" << 1.5 << colorLevelIncreased;
    QTest::newRow("deviation 2") << "deviation" << 2.0 << colorLevelHigh;
    QTest::newRow("area -2.1") << "area" << -2.1 << colorLevelLow;
    QTest::newRow("area -1.5") << "area" << -1.5 << colorLevelLowered;
    // The area scale is more tolerant below zero than the deviation scale: -0.8 is optimal here
    // but lowered there. The positive values tested, 1.5 and 2, get the same colours in both.
    QTest::newRow("area -0.8") << "area" << -0.8 << colorLevelOptimal;
    QTest::newRow("area -1") << "area" << -1.0 << colorLevelOptimal;
    QTest::newRow("area 1.5") << "area" << 1.5 << colorLevelIncreased;
    QTest::newRow("area 2") << "area" << 2.0 << colorLevelHigh;
}

void TestDrawHelpers::levelColors()
{
    QFETCH(QString, function);
    QFETCH(double, value);
    QFETCH(QColor, expected);
    QColor actual;
    // The last branch takes whatever name is left, so a row for another function needs a branch of
    // its own or it would be judged by the area scale.
    if (function == QLatin1String("energy"))
        actual = fingerEnergyColor(value);
    else if (function == QLatin1String("percent"))
        actual = percentLevelColor(value);
    else if (function == QLatin1String("deviation"))
        actual = deviationLevelColor(value);
    else
        actual = areaDeviationColor(value);
    QCOMPARE(actual, expected);
}

void TestDrawHelpers::gradientRectBorder_data()
{
    QTest::addColumn<QColor>("border");
    QTest::addColumn<bool>("outlined");
    // Only the exact value Qt::transparent, which is black with alpha 0, switches the outline off.
    // Red with alpha 0 is just as invisible but still sets a pen, so the choice does not rest on
    // alpha alone.
    QTest::newRow("transparent") << QColor(Qt::transparent) << false;
    QTest::newRow("red with alpha 0") << QColor(255, 0, 0, 0) << true;
    QTest::newRow("black") << QColor(Qt::black) << true;
}

void TestDrawHelpers::gradientRectBorder()
{
    QFETCH(QColor, border);
    QFETCH(bool, outlined);
    QImage image(40, 40, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    drawGradientRect(&painter, QRect(5, 5, 30, 30), Qt::red, Qt::blue, border);
    // The helper leaves its pen and brush set on the painter, and the test reads them from there.
    // This has to happen while the painter is still active.
    QCOMPARE(painter.pen().style() != Qt::NoPen, outlined);
    if (outlined)
        QCOMPARE(painter.pen().color(), border);
    // In this mode the gradient's coordinates run from 0 to 1 over the filled shape, so they need
    // not know its position. gradient() returns null for a brush without one, so this line also
    // depends on the gradient brush still being set.
    QCOMPARE(painter.brush().gradient()->coordinateMode(), QGradient::ObjectBoundingMode);
    painter.end();

    // Vertical gradient: red at the top, blue at the bottom.
    const QColor top = image.pixelColor(20, 7);
    // The fill covers rows 5 to 34. Row 7 is about 8 percent of the way down, giving red near 234
    // and blue near 21; row 33 is about as close to the other end. The limits below leave room for
    // rounding, and both rows are clear of the border.
    const QColor bottom = image.pixelColor(20, 33);
    QVERIFY(top.red() > 200 && top.blue() < 60);
    QVERIFY(bottom.blue() > 200 && bottom.red() < 60);
    QCOMPARE(image.pixelColor(2, 2), QColor(Qt::white));
}

void TestDrawHelpers::gradientCircleIsFilledTopToBottom()
{
    QImage image(41, 41, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // A conspicuous pen is set first to show that the helper replaces it: the circle must come out
    // without an outline, and the pen stays off afterwards.
    painter.setPen(QPen(Qt::green, 3));
    drawGradientCircle(&painter, 20, 20, 20, Qt::black, Qt::white);
    QCOMPARE(painter.pen().style(), Qt::NoPen);
    painter.end();
    // The circle spans rows 0 to 40. Row 2 is about 6 percent down, a lightness near 16, and row
    // 38 is about 96 percent down, near 245.
    QVERIFY(image.pixelColor(20, 2).lightness() < 40);
    QVERIFY(image.pixelColor(20, 38).lightness() > 215);
    // Outside the circle nothing is drawn.
    QCOMPARE(image.pixelColor(1, 1), QColor(Qt::white));
    // No green outline.
    QVERIFY(image.pixelColor(20, 0).green() <= image.pixelColor(20, 0).red() + 5);
}

void TestDrawHelpers::joinPixmapsVertical()
{
    QPixmap narrow(10, 10);
    narrow.fill(Qt::red);
    QPixmap wide(20, 20);
    wide.fill(Qt::blue);

    QPixmap joined = joinPixmaps({narrow, wide}, true, 4, Qt::white, Qt::AlignHCenter);
    // The height is 10 + 4 + 20 = 34 and the width is that of the widest pixmap. Centring puts the
    // narrow one at (20 - 10) / 2 = 5, so it fills columns 5 to 14, and the pixels on both sides
    // of each edge are checked.
    QCOMPARE(joined.size(), QSize(20, 34));
    QImage image = joined.toImage();
    QCOMPARE(image.pixelColor(4, 5), QColor(Qt::white));
    QCOMPARE(image.pixelColor(5, 5), QColor(Qt::red));
    QCOMPARE(image.pixelColor(14, 5), QColor(Qt::red));
    QCOMPARE(image.pixelColor(15, 5), QColor(Qt::white));
    QCOMPARE(image.pixelColor(5, 12), QColor(Qt::white)); // spacing
    // Row 14 is the first one after 10 rows of red and 4 of spacing.
    QCOMPARE(image.pixelColor(0, 14), QColor(Qt::blue));

    image = joinPixmaps({narrow, wide}, true, 0, Qt::white, Qt::AlignRight).toImage();
    // With no spacing the heights simply add up, and right alignment moves the narrow pixmap to
    // column 20 - 10 = 10.
    QCOMPARE(image.height(), 30);
    QCOMPARE(image.pixelColor(10, 0), QColor(Qt::red));
    QCOMPARE(image.pixelColor(9, 0), QColor(Qt::white));

    image = joinPixmaps({narrow, wide}, true, 0, Qt::white, Qt::AlignBottom).toImage();
    QCOMPARE(image.pixelColor(0, 0), QColor(Qt::red)); // no horizontal flag: left
}

void TestDrawHelpers::joinPixmapsSideBySide()
{
    QPixmap small(10, 10);
    small.fill(Qt::red);
    QPixmap big(20, 20);
    big.fill(Qt::blue);
    const QImage image = joinPixmaps({small, big}, false, 2, Qt::white, Qt::AlignBottom).toImage();
    // Side by side the roles swap: widths and spacing add to 10 + 2 + 20 = 32, and the tallest
    // pixmap sets the height. Bottom alignment starts the small one at row 10, the gap takes
    // columns 10 and 11, and blue begins at column 12.
    QCOMPARE(image.size(), QSize(32, 20));
    QCOMPARE(image.pixelColor(0, 9), QColor(Qt::white));
    QCOMPARE(image.pixelColor(0, 10), QColor(Qt::red));
    QCOMPARE(image.pixelColor(11, 0), QColor(Qt::white));
    QCOMPARE(image.pixelColor(12, 0), QColor(Qt::blue));

    const QImage centred
            = joinPixmaps({small, big}, false, 0, Qt::white, Qt::AlignVCenter).toImage();
    // Vertical centring leaves (20 - 10) / 2 = 5 background rows above and below, so red covers
    // rows 5 to 14.
    QCOMPARE(centred.pixelColor(0, 4), QColor(Qt::white));
    QCOMPARE(centred.pixelColor(0, 5), QColor(Qt::red));
    QCOMPARE(centred.pixelColor(0, 14), QColor(Qt::red));
    QCOMPARE(centred.pixelColor(0, 15), QColor(Qt::white));
}

void TestDrawHelpers::joinPixmapsEmpty()
{
    // With nothing to join the result is a null pixmap, not one filled with the background, so a
    // caller can test isNull().
    QVERIFY(joinPixmaps({}, true, 4, Qt::white, Qt::AlignLeft).isNull());
}

void TestDrawHelpers::colorDotPixmap()
{
    const QImage square = ::colorDotPixmap(colorRed, 16, false).toImage();
    QCOMPARE(square.size(), QSize(16, 16));
    // Opposite corners prove that the square form is filled right to its edges.
    QCOMPARE(square.pixelColor(0, 0), colorRed);
    QCOMPARE(square.pixelColor(15, 15), colorRed);

    const QImage round = ::colorDotPixmap(colorRed, 64, true).toImage();
    QCOMPARE(round.size(), QSize(64, 64));
    // The round form keeps its corners transparent, so it can lie on any background. Near the left
    // edge only some coverage is asked for, because the rim may be partly transparent while the
    // dot still has to span nearly the whole size.
    QCOMPARE(round.pixelColor(0, 0).alpha(), 0);
    QCOMPARE(round.pixelColor(32, 32), colorRed);
    QVERIFY(round.pixelColor(1, 32).alpha() > 0);

    const QIcon icon = colorSwatchIcon(colorGreen, 16);
    QCOMPARE(icon.pixmap(16, 16).toImage().pixelColor(8, 8), colorGreen);
}

void TestDrawHelpers::painterFontForPixels()
{
    QImage image(10, 10, QImage::Format_ARGB32);
    // At 144 dpi, 40 pixels are 40 * 72 / 144 = 20 points. At 96 dpi the answer would be 30, the
    // same as the base font's size, and the test could not tell a converted font from an
    // unconverted one.
    image.setDotsPerMeterY(qRound(144 / 0.0254)); // 144 dpi
    QPainter painter(&image);
    QFont base = painter.font();
    base.setPointSize(30);
    painter.setFont(base);
    const QFont font = ::painterFontForPixels(&painter, 40);
    QCOMPARE(font.pointSize(), 40 * 72 / image.logicalDpiY());
    QCOMPARE(font.styleStrategy() & QFont::PreferAntialias, QFont::PreferAntialias);
    QCOMPARE(painter.font().pointSize(), 30); // the painter is not changed
}

void TestDrawHelpers::drawTextFittedKeepsFittingText()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(12);
    bool fontKept = false;
    // Draws the same text through the helper or through plain drawText(). Equal images show that
    // text which already fits keeps its size and its alignment.
    auto render = [&](bool fitted) {
        QImage image(300, 60, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(font);
        if (fitted) {
            // The comparison uses the font as the painter returns it, since the painter may adapt
            // the font it was given to its device.
            const QFont before = painter.font();
            drawTextFitted(&painter, QRect(0, 0, 300, 60), Qt::AlignCenter, QStringLiteral("OK"));
            fontKept = painter.font() == before;
        } else {
            painter.drawText(QRect(0, 0, 300, 60), Qt::AlignCenter, QStringLiteral("OK"));
        }
        return image;
    };
    QCOMPARE(render(true), render(false));
    QVERIFY(fontKept);
}

void TestDrawHelpers::drawTextFittedShrinksText()
{
    // On a screen and on a page of three times its resolution, each drawn
    // twice (the second time from the size found the first time): the text
    // stays inside the target, and the second drawing is the first.
    const QRect target(20, 20, 60, 14);
    const QString text = QStringLiteral("A rather long caption");
    // The list returns to each resolution after the other has been used. A point size found at 96
    // dpi covers three times as many pixels at 288 dpi, so carrying it over would push the text
    // out of the target.
    for (const int dpi : {96, 288, 96, 288}) {
        QImage first;
        for (int round = 0; round < 2; ++round) {
            QImage image(200, 60, QImage::Format_ARGB32);
            image.setDotsPerMeterX(qRound(dpi / 0.0254));
            image.setDotsPerMeterY(qRound(dpi / 0.0254));
            image.fill(Qt::white);
            QPainter painter(&image);
            QFont font(QStringLiteral("DejaVu Sans"));
            // Such a font reports a point size of -1, so the helper cannot start from the point
            // size; here it starts from 45.
            font.setPixelSize(30); // a font set in pixels starts from 1.5 x its pixel size
            painter.setFont(font);
            const QFont before = painter.font();
            // Unclipped, so that text that does not fit would show outside the target.
            drawTextFitted(&painter, target, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                           text);
            QCOMPARE(painter.font(), before);
            painter.end();

            // Counting the ink guards against an empty image, which would pass the check for stray
            // pixels. The target covers columns 20 to 79 and rows 20 to 33.
            int ink = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    if (image.pixelColor(x, y) == QColor(Qt::white))
                        continue;
                    ++ink;
                    QVERIFY2(target.contains(x, y),
                             qPrintable(QStringLiteral("%1 dpi: ink at %2,%3")
                                                .arg(dpi)
                                                .arg(x)
                                                .arg(y)));
                }
            }
            QVERIFY(ink > 20);
            if (round == 0)
                first = image;
            else
                QCOMPARE(image, first);
        }
    }
}

void TestDrawHelpers::drawTextFittedNeverFits()
{
    // A target far too small for any size: the text is drawn at the smallest
    // size the loop tries (about 1.1 points), not at the starting size.
    const QRect target(20, 20, 2, 2);
    QImage image(400, 100, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(20);
    painter.setFont(font);
    const QFont before = painter.font();
    const QString text = QStringLiteral("A rather long caption");
    // Measured before the helper runs, this is the width at the starting size of 20 points and
    // serves as the yardstick for the shrunken text.
    const int fullWidth = painter.fontMetrics().horizontalAdvance(text);
    drawTextFitted(&painter, target, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
    // The caller's font must come back even when no size fits.
    QCOMPARE(painter.font(), before);
    painter.end();

    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Uniting a null rectangle with a pixel gives just that pixel, so the box needs no
            // special start value and stays null if nothing was drawn.
            if (image.pixelColor(x, y) != QColor(Qt::white))
                ink |= QRect(x, y, 1, 1);
        }
    }
    QVERIFY(!ink.isNull());
    // 1.1 points is about an eighteenth of 20 points.
    QVERIFY2(ink.width() * 10 < fullWidth,
             qPrintable(QStringLiteral("%1 of %2").arg(ink.width()).arg(fullWidth)));
    QVERIFY2(ink.height() <= 4, qPrintable(QString::number(ink.height())));
}

void TestDrawHelpers::drawLabelTextVertical()
{
    QImage image(60, 120, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    const QTransform before = painter.transform();
    // A caption turned upright takes up one line height across, so this is the width of the column
    // allowed for it.
    const int h = painter.fontMetrics().height();
    drawLabelText(&painter, 10, 110, 100, QStringLiteral("WWWWWW"), true);
    // The helper has to undo its rotation, or whatever the caller draws next would be turned too.
    QCOMPARE(painter.transform(), before);
    painter.end();
    // Upright caption: ink only in the column right of x = 10, above y = 110.
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != QColor(Qt::white))
                ink |= QRect(x, y, 1, 1);
    QVERIFY(!ink.isNull());
    QVERIFY(ink.left() >= 10 && ink.right() < 10 + h);
    // The text starts at y = 110 and runs upward for at most 100 pixels, hence the upper limit of
    // 10. A box taller than wide shows that the string of six letters really was turned.
    QVERIFY(ink.bottom() < 110 && ink.top() >= 10);
    QVERIFY(ink.height() > ink.width());
}

void TestDrawHelpers::screenDpi()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    QVERIFY(screen);
    // True selects the vertical resolution and false the horizontal one, each rounded to a whole
    // number.
    QCOMPARE(::screenDpi(true), qRound(screen->logicalDotsPerInchY()));
    QCOMPARE(::screenDpi(false), qRound(screen->logicalDotsPerInchX()));
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi, true);
    QCOMPARE(::screenDpi(true), 96);
    QCOMPARE(::screenDpi(false), 96);
    // The attribute belongs to the whole application, so it is cleared again for tests that run
    // later.
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi, false);
}

void TestDrawHelpers::scaleDocumentImages()
{
    QTextDocument document;
    QTextCursor cursor(&document);
    cursor.insertText(QStringLiteral("before "));
    QTextImageFormat sized;
    sized.setName(QStringLiteral("a.png"));
    sized.setWidth(100);
    sized.setHeight(50);
    cursor.insertImage(sized);
    cursor.insertText(QStringLiteral(" middle "));
    QTextImageFormat unsized;
    unsized.setName(QStringLiteral("b.png"));
    cursor.insertImage(unsized);
    QTextImageFormat odd;
    odd.setName(QStringLiteral("c.png"));
    odd.setWidth(10.5);
    odd.setHeight(0);
    cursor.insertImage(odd);

    // Image sizes count as 72 per inch. Width uses the first resolution, 100 * 144 / 72 = 200, and
    // height the second, 50 * 96 / 72 = 66.67, cut to 66. A width of 10.5 gives 21, so the
    // fraction is dropped after scaling and not before.
    scaleDocumentToResolution(&document, 144, 96, false);

    QList<QTextImageFormat> images;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                images.append(it.fragment().charFormat().toImageFormat());
    QCOMPARE(images.size(), 3);
    QCOMPARE(images.at(0).width(), 200.0);
    QCOMPARE(images.at(0).height(), qreal(int(50 * 96 / 72.0))); // 66, truncated
    // width() returns 0 for a missing property as well, so only hasProperty() shows that an image
    // without a size was not given one. The third image's explicit height of 0 stays 0.
    QVERIFY(!images.at(1).hasProperty(QTextFormat::ImageWidth));
    QVERIFY(!images.at(1).hasProperty(QTextFormat::ImageHeight));
    QCOMPARE(images.at(2).width(), 21.0);
    QCOMPARE(images.at(2).height(), 0.0);
    QCOMPARE(document.toPlainText().left(7), QStringLiteral("before "));
}

void TestDrawHelpers::scaleDocumentTables()
{
    QTextDocument document;
    document.setPageSize(QSizeF(800, 1000));
    QTextFrameFormat root = document.rootFrame()->frameFormat();
    // The margins leave a body of 800 - 30 - 20 = 750 for the page limit.
    root.setLeftMargin(30);
    root.setRightMargin(20);
    document.rootFrame()->setFrameFormat(root);

    QTextCursor cursor(&document);
    QTextTableFormat full;
    full.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    QTextTable *wide = cursor.insertTable(1, 1, full);
    // Inserting a table leaves the cursor in its first cell. Moving to the end takes it out again,
    // otherwise the next table would be nested inside this one.
    cursor.movePosition(QTextCursor::End);
    QTextTableFormat fixed;
    fixed.setWidth(QTextLength(QTextLength::FixedLength, 100));
    QTextTable *narrow = cursor.insertTable(1, 1, fixed);
    cursor.movePosition(QTextCursor::End);
    QTextTable *variable = cursor.insertTable(1, 1);

    scaleDocumentToResolution(&document, 144, 144, true);
    QCOMPARE(wide->format().width().type(), QTextLength::FixedLength);
    // Limited to the page body (750) less the border, spacing and padding
    // by which the cells stand in on either side (1 + 2 + 0 by default).
    const qreal inset = full.border() + full.cellSpacing() + full.cellPadding();
    QCOMPARE(wide->format().width().rawValue(), 750.0 - 2 * inset);
    // The fixed width doubles from 100 to 200 and stays below the limit. The table with no width
    // set ends up at the limit, 750 - 2 * 3 = 744, just like the full-width one.
    QCOMPARE(narrow->format().width().rawValue(), 200.0);
    QCOMPARE(variable->format().width().rawValue(), 750.0 - 2 * inset);
    // As laid out, the limited tables end within the body.
    for (QTextTable *table : {wide, variable}) {
        const QRectF box = document.documentLayout()->frameBoundingRect(table);
        QVERIFY2(box.right() <= 800 - 20, qPrintable(QString::number(box.right())));
    }

    // Without the page limit the percentage is read as a share of 1000.
    QTextDocument second;
    QTextCursor c2(&second);
    QTextTable *half = c2.insertTable(1, 1, [] {
        QTextTableFormat f;
        f.setWidth(QTextLength(QTextLength::PercentageLength, 50));
        return f;
    }());
    // Half of 1000 is 500, and 144 / 72 doubles it to 1000. No page limit applies, so the value
    // stands.
    scaleDocumentToResolution(&second, 144, 144, false);
    QCOMPARE(half->format().width().rawValue(), 1000.0);
}

void TestDrawHelpers::scaleDocumentIgnoresBadResolution()
{
    QTextDocument document;
    QTextCursor cursor(&document);
    QTextImageFormat image;
    image.setName(QStringLiteral("a.png"));
    image.setWidth(100);
    cursor.insertImage(image);
    // One zero resolution is enough for the width to be left alone; scaling by it would shrink the
    // image to nothing.
    scaleDocumentToResolution(&document, 0, 96, false);
    const QTextCharFormat format = document.begin().begin().fragment().charFormat();
    QCOMPARE(format.toImageFormat().width(), 100.0);
}

// The moc file comes last because the class is defined in this source file and the generated code
// needs its full definition.
VELMORA_TEST_MAIN(TestDrawHelpers)
#include "tst_drawhelpers.moc"
