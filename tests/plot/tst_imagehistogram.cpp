/*
 * Checks the painting and hover logic of an intensity histogram by drawing it into images, without
 * a widget on screen. A test sets the font and the 256 counts, then paints through histogramPaint.
 * Painting also works out the frame, so histogramRect and the hover mapping are useful only after
 * it. The tests take their probe points from that frame and judge the pixels by colour, with
 * tolerances where scaling can blur or shift an edge.
 */
#include "tests/support/testmain.h"

#include "plot/imagehistogramwidget_p.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

// A size in pixels rather than points keeps the text metrics independent of the screen resolution.
// The histogram and the expected values must use this same font, or the frame positions will not
// agree.
QFont histogramFont()
{
    QFont font = QApplication::font();
    font.setPixelSize(10);
    return font;
}

QImage histogramPaint(ImageHistogramWidgetPrivate &histogram, const QSize &size, bool dark,
                      const QRect &rect = QRect())
{
    QImage image(size, QImage::Format_ARGB32);
    // A new QImage has undefined content, so it is filled first, with a background that suits the
    // theme.
    image.fill(dark ? QColor(0x1E1E1E) : QColor(Qt::white));
    QPainter painter(&image);
    // A null rectangle stands for the whole image.
    histogram.paint(&painter, rect.isNull() ? image.rect() : rect, dark);
    // The painter has to let go of the image before it is returned.
    painter.end();
    return image;
}

// The left edge of the frame for a painted rectangle starting at x 0: the
// width of the largest count's label plus 2.
int histogramFrameLeft(int maxCount)
{
    // The image is never looked at; it only supplies font metrics for the same kind of paint
    // device as in histogramPaint.
    QImage image(10, 10, QImage::Format_ARGB32);
    QPainter painter(&image);
    painter.setFont(histogramFont());
    return painter.fontMetrics().horizontalAdvance(QString::number(maxCount)) + 2;
}

// Accepts the blue of the columns, including somewhat blended pixels. White and light greys fail
// on red, dark greys on blue.
bool histogramBlue(QRgb pixel)
{
    return qBlue(pixel) > 100 && qRed(pixel) < 60 && qGreen(pixel) < 110;
}

QVector<QRgb> histogramPalette(int n, QRgb rgb)
{
    return QVector<QRgb>(n, rgb);
}

} // namespace

class TestImageHistogram : public QObject
{
    Q_OBJECT

private slots:
    void countsAndPalette();
    void emptyImage();
    void columnWidths_data();
    void columnWidths();
    void hoverMapping();
    void hoverColumn();
    void themeColours();
};

void TestImageHistogram::countsAndPalette()
{
    ImageHistogramWidgetPrivate histogram;
    // State before any data or painting: no hovered intensity, no frame and no valid colour.
    QCOMPARE(histogram.hoverIndex(), -1);
    QVERIFY(histogram.histogramRect().isNull());
    QVERIFY(!histogram.color(0).isValid());
    int counts[256];
    for (int i = 0; i < 256; ++i)
        counts[i] = i * 2;
    histogram.setData(histogramPalette(256, qRgb(10, 20, 30)), counts);
    QCOMPARE(histogram.count(0), 0);
    QCOMPARE(histogram.count(255), 510);
    // Indices just outside 0 to 255 must give 0 and not read past the table.
    QCOMPARE(histogram.count(-1), 0);
    QCOMPARE(histogram.count(256), 0);
    QCOMPARE(histogram.color(200), QColor(10, 20, 30));

    // A shorter palette replaces only its first entries.
    histogram.setColorTable(histogramPalette(16, qRgb(200, 0, 0)));
    // 15 is the last entry replaced by the 16 new colours, and 16 the first that keeps its old
    // one.
    QCOMPARE(histogram.color(15), QColor(200, 0, 0));
    QCOMPARE(histogram.color(16), QColor(10, 20, 30));
    // A palette longer than the 256 intensities is accepted, and entry 255 still receives its
    // colour.
    QVector<QRgb> longer = histogramPalette(300, qRgb(0, 0, 200));
    histogram.setColorTable(longer);
    QCOMPARE(histogram.color(255), QColor(0, 0, 200));
}

void TestImageHistogram::emptyImage()
{
    ImageHistogramWidgetPrivate histogram;
    histogram.setFont(histogramFont());
    int counts[256] = {0};
    // Only background pixels: intensity 0 never counts.
    counts[0] = 5000;
    QVector<QRgb> palette;
    // Green equals the intensity, so the green of a painted pixel tells which palette entry it
    // came from.
    for (int i = 0; i < 256; ++i)
        palette << qRgb(255, i, 0);
    histogram.setData(palette, counts);
    const QImage image = histogramPaint(histogram, QSize(600, 260), false);
    const QRect frame = histogram.histogramRect();
    // The frame starts after the label "0". If the 5000 background pixels counted, the label would
    // be wider and the frame would start further right.
    QCOMPARE(frame.left(), histogramFrameLeft(0));
    const int fh = QFontMetrics(histogramFont()).height();
    // 259 is the last row of the image, and two and a half text lines are kept free below the
    // frame. With a line height of 12 that is 30 rows, so the bottom would be 229.
    QCOMPARE(frame.bottom(), 259 - fh * 5 / 2);
    // Only the inside is scanned, without the frame lines; no column may show there.
    for (int y = frame.top() + 1; y < frame.bottom(); ++y) {
        for (int x = frame.left() + 1; x < frame.right(); ++x)
            QVERIFY(!histogramBlue(image.pixel(x, y)));
    }
    // The two bands: the palette, then the grey scale.
    const int bandTop = frame.bottom() + 3 * fh / 2;
    // The x position of intensity 200 in the bands, which span the same width as the frame.
    const int x = frame.left() + (frame.width() - 1) * 200 / 256 + 1;
    const QRgb band = image.pixel(x, bandTop + fh / 4);
    // The pixel may belong to a neighbouring intensity after scaling, so the green is allowed to
    // be a little off 200.
    QVERIFY2(qRed(band) > 240 && qAbs(qGreen(band) - 200) < 8 && qBlue(band) < 10,
             qPrintable(QColor(band).name()));
    // Each band is half a text line high, so the same offset half a line further down hits the
    // middle of the grey one.
    const QRgb grey = image.pixel(x, bandTop + fh / 2 + fh / 4);
    QVERIFY2(qAbs(qRed(grey) - 200) < 8 && qRed(grey) == qBlue(grey),
             qPrintable(QColor(grey).name()));
    // The label "0" at the top left.
    bool label = false;
    // Searches only left of the frame, where the frame lines cannot be mistaken for dark text.
    for (int y = 0; y < frame.top() + fh && !label; ++y) {
        for (int lx = 0; lx < frame.left() - 1 && !label; ++lx)
            label = qGray(image.pixel(lx, y)) < 180;
    }
    QVERIFY(label);
}

void TestImageHistogram::columnWidths_data()
{
    QTest::addColumn<int>("frameWidth");
    QTest::addColumn<int>("columnWidth");
    // The column width is the whole part of frame width / 256: 600 / 256 is 2.34, so 2.
    QTest::newRow("600 wide") << 600 << 2;
    // 200 / 256 would round down to 0, but a column is at least 1 pixel wide.
    QTest::newRow("200 wide") << 200 << 1;
    QTest::newRow("1024 wide") << 1024 << 4;
}

void TestImageHistogram::columnWidths()
{
    QFETCH(int, frameWidth);
    QFETCH(int, columnWidth);
    ImageHistogramWidgetPrivate histogram;
    histogram.setFont(histogramFont());
    int counts[256] = {0};
    // Two columns with empty neighbours, so a run of blue pixels belongs to exactly one intensity.
    counts[128] = 1000;
    counts[64] = 500;
    histogram.setData(histogramPalette(256, qRgb(128, 128, 128)), counts);
    const int left = histogramFrameLeft(1000);
    // Adding the label space to the image width makes the frame exactly frameWidth wide, which the
    // check after painting confirms.
    const QImage image = histogramPaint(histogram, QSize(left + frameWidth, 300), false);
    const QRect frame = histogram.histogramRect();
    QCOMPARE(frame.width(), frameWidth);

    // The picture of 256 columns of columnWidth pixels is stretched over the
    // frame: a column of intensity i starts at i * columnWidth * scale.
    const double scale = double(frameWidth) / (256 * columnWidth);
    const int y = frame.bottom() - 20;
    // Starts at the expected centre of a column and walks left and right as long as the pixels are
    // blue. The result says whether the centre itself was blue; without it a missed column would
    // look like a run one pixel wide.
    auto blueRun = [&](int intensity, int *first, int *last) {
        const int centre
                = frame.left() + int((intensity * columnWidth + columnWidth / 2.0) * scale);
        *first = *last = centre;
        while (histogramBlue(image.pixel(*first - 1, y)))
            --*first;
        while (histogramBlue(image.pixel(*last + 1, y)))
            ++*last;
        return histogramBlue(image.pixel(centre, y));
    };
    int first = 0;
    int last = 0;
    QVERIFY(blueRun(128, &first, &last));
    // For 600 pixels the scale is 600 / 512 = 1.17, so a column is about 2.34 pixels wide and that
    // of intensity 128 starts 300 pixels into the frame. Such edges fall between pixels, hence the
    // tolerance of 2.
    const double expectedWidth = columnWidth * scale;
    QVERIFY2(qAbs((last - first + 1) - expectedWidth) <= 2.0,
             qPrintable(QStringLiteral("%1..%2").arg(first).arg(last)));
    QVERIFY(qAbs(first - (frame.left() + 128 * columnWidth * scale)) <= 2.0);

    // Heights scale to the largest count: half of it reaches half the height.
    const int height = frame.bottom() - frame.top() + 1;
    const int x64 = frame.left() + int((64 * columnWidth + columnWidth / 2.0) * scale);
    // Climbs from just above the bottom line to the top of the column. Intensity 64 has 500 of the
    // largest 1000, so it should end at half the frame height.
    int top = frame.bottom() - 1;
    while (histogramBlue(image.pixel(x64, top - 1)))
        --top;
    QVERIFY2(qAbs((frame.bottom() - top) - height / 2) <= 2, qPrintable(QString::number(top)));
}

void TestImageHistogram::hoverMapping()
{
    ImageHistogramWidgetPrivate histogram;
    // No frame before the first paint.
    QVERIFY(!histogram.setHoverPosition(10));
    QCOMPARE(histogram.hoverIndex(), -1);
    histogram.setFont(histogramFont());
    int counts[256] = {0};
    // The mapping needs neither colours nor counts, so an empty palette and zeros will do.
    histogram.setData(QVector<QRgb>(), counts);
    const int left = histogramFrameLeft(0);
    // Painted only to set the frame; the returned image is not needed.
    histogramPaint(histogram, QSize(left + 512, 200), false);
    const QRect frame = histogram.histogramRect();
    QCOMPARE(frame.width(), 512);

    // 512 pixels for 256 intensities make 2 pixels each, so offset 256 is intensity 128.
    QVERIFY(histogram.setHoverPosition(frame.left() + 256));
    QCOMPARE(histogram.hoverIndex(), 128);
    // Offset 257 is still intensity 128. The return value tells whether the index changed, not
    // whether the position was valid.
    QVERIFY(!histogram.setHoverPosition(frame.left() + 257));
    QVERIFY(histogram.setHoverPosition(frame.left()));
    QCOMPARE(histogram.hoverIndex(), 0);
    // The right edge is offset 511, which gives 511 / 2 = 255 and stays within the table.
    QVERIFY(histogram.setHoverPosition(frame.right()));
    QCOMPARE(histogram.hoverIndex(), 255);
    QVERIFY(!histogram.setHoverPosition(frame.right()));
    // Leaving: once -1, then no change.
    QVERIFY(histogram.setHoverPosition(-1));
    QCOMPARE(histogram.hoverIndex(), -1);
    QVERIFY(!histogram.setHoverPosition(-1));
    // Positions past the right edge also mean no hover, and since the index is already -1 nothing
    // changes.
    QVERIFY(!histogram.setHoverPosition(frame.right() + 10));
    QCOMPARE(histogram.hoverIndex(), -1);
}

void TestImageHistogram::hoverColumn()
{
    ImageHistogramWidgetPrivate histogram;
    histogram.setFont(histogramFont());
    int counts[256] = {0};
    counts[10] = 7;
    histogram.setData(histogramPalette(256, qRgb(0, 0, 0)), counts);
    const int left = histogramFrameLeft(7);
    // The first paint sets the frame that the hover position needs; only the second one below can
    // show the highlight.
    histogramPaint(histogram, QSize(left + 512, 200), false);
    const QRect frame = histogram.histogramRect();
    // Offset 201 is the second pixel of column 100, since 201 / 2 rounds down to 100.
    QVERIFY(histogram.setHoverPosition(frame.left() + 2 * 100 + 1));
    QCOMPARE(histogram.hoverIndex(), 100);
    const QImage image = histogramPaint(histogram, QSize(left + 512, 200), false);
    // Translucent red over the whole height of column 100, even without
    // a count there.
    const int x = frame.left() + 2 * 100 + 1;
    for (int y : {frame.top() + 3, (frame.top() + frame.bottom()) / 2, frame.bottom() - 3}) {
        const QRgb pixel = image.pixel(x, y);
        // Red over white keeps red high and lowers green. The range for green tells a translucent
        // fill from an opaque one, which would be near 0, and from untouched white at 255.
        QVERIFY2(qRed(pixel) > 200 && qGreen(pixel) < 150 && qGreen(pixel) > 100,
                 qPrintable(QColor(pixel).name()));
    }
    // Another empty column stays white, so the highlight is limited to the hovered one.
    QCOMPARE(image.pixel(frame.left() + 2 * 120 + 1, frame.top() + 3), qRgb(255, 255, 255));
}

void TestImageHistogram::themeColours()
{
    ImageHistogramWidgetPrivate histogram;
    histogram.setFont(histogramFont());
    int counts[256] = {0};
    // The only column stands at the far right, away from the points probed on the top and left
    // frame lines.
    counts[255] = 3;
    histogram.setData(histogramPalette(256, qRgb(0, 0, 0)), counts);
    // The same object is painted in both themes, so the second pass also shows that the colours
    // follow the argument and are not kept from the first.
    for (bool dark : {false, true}) {
        const QImage image = histogramPaint(histogram, QSize(400, 200), dark);
        const QRect frame = histogram.histogramRect();
        const QColor frameColour = dark ? QColor(0x555555) : QColor(0xE7E7E7);
        QCOMPARE(QColor(image.pixel(frame.left() + 40, frame.top())), frameColour);
        QCOMPARE(QColor(image.pixel(frame.left(), frame.top() + 40)), frameColour);
        // The text colour shows in the caption line under the frame.
        bool found = false;
        const int fh = QFontMetrics(histogramFont()).height();
        // The search ends a quarter line below the caption. The colour bands begin one and a half
        // lines below the frame, so their dark and light pixels cannot pass for text.
        for (int y = frame.bottom() + 1; y < frame.bottom() + fh * 5 / 4 && !found; ++y) {
            for (int x = frame.left(); x < frame.right() && !found; ++x)
                found = dark ? qGray(image.pixel(x, y)) > 170 : qGray(image.pixel(x, y)) < 130;
        }
        QVERIFY(found);
    }
    // A rectangle too narrow for the frame draws the labels only.
    const QImage narrow = histogramPaint(histogram, QSize(40, 200), false, QRect(0, 0, 5, 200));
    // With only 5 pixels the label space already exceeds the width, which leaves a rectangle whose
    // right edge lies left of its left edge.
    QVERIFY(histogram.histogramRect().right() < histogram.histogramRect().left());
    Q_UNUSED(narrow)
}

VELMORA_TEST_MAIN(TestImageHistogram)
#include "tst_imagehistogram.moc"
