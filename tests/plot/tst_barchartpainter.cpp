#include "tests/support/contrastprobe.h"
#include "tests/support/testmain.h"

#include "app/drawhelpers.h"
#include "display/colorbyindex.h"
#include "plot/barchartwidget_p.h"
#include "widgets/readablecolors.h"

#include <QPainter>
#include <QTemporaryDir>

namespace {

const QColor barChartText(0x55, 0x55, 0x55);

QImage barChartPaint(BarChartWidgetPrivate &chart, const QSize &size, const QRect &rect = QRect())
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    chart.paint(&painter, rect.isNull() ? image.rect() : rect, barChartText);
    painter.end();
    return image;
}

// The height of the 12-pixel title font on an image like the painted ones.
int barChartTitleHeight()
{
    QImage image(10, 10, QImage::Format_ARGB32);
    QPainter painter(&image);
    painter.setFont(painterFontForPixels(&painter, 12));
    return painter.fontMetrics().height();
}

struct BarChartArea
{
    int top;
    int bottom;
    int height() const { return bottom - top + 1; }
};

BarChartArea barChartArea(int imageHeight)
{
    const int fh = barChartTitleHeight();
    return BarChartArea{2 * fh, imageHeight - 1 - fh / 2};
}

// The row of the zero line: the one row in which every pixel is the text
// colour.
int barChartZeroRow(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        bool line = true;
        for (int x = 0; x < image.width() && line; ++x)
            line = image.pixel(x, y) == barChartText.rgb();
        if (line)
            return y;
    }
    return -1;
}

bool barChartIsWhite(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return false;
        }
    }
    return true;
}

// Whether a pixel lies between the bar colour's lighter and darker shades.
bool barChartShade(QRgb pixel, const QColor &color)
{
    const QColor light = color.lighter(120);
    const QColor dark = color.darker(120);
    auto between = [](int v, int a, int b) { return v >= qMin(a, b) - 1 && v <= qMax(a, b) + 1; };
    return between(qRed(pixel), light.red(), dark.red())
           && between(qGreen(pixel), light.green(), dark.green())
           && between(qBlue(pixel), light.blue(), dark.blue());
}

} // namespace

class TestBarChartPainter : public QObject
{
    Q_OBJECT

private slots:
    void barsAndCurrent();
    void zeroLineAndTop_data();
    void zeroLineAndTop();
    void slotsAndBarWidths();
    void negativeBarsHangDown();
    void currentBarOutlined();
    void nothingToDraw();
    void pictures();
    void barsStandOutOnTheDarkPage();
};

void TestBarChartPainter::barsAndCurrent()
{
    BarChartWidgetPrivate chart;
    QCOMPARE(chart.currentIndex(), -1);
    QCOMPARE(chart.barSpacing(), 16);
    QCOMPARE(chart.precision(), 0);
    QVERIFY(chart.niceLimits());
    QVERIFY(!chart.zeroBased());
    chart.addBar(QStringLiteral("a"), 1, QStringLiteral("first"));
    chart.addBar(QStringLiteral("b"), 2, QString());
    chart.addBar(QStringLiteral("c"), 3, QString());
    QCOMPARE(chart.count(), 3);
    QCOMPARE(chart.currentIndex(), 2);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(chart.bar(i)->color, colorByIndex(quint32(i)));
    QCOMPARE(chart.bar(0)->description, QStringLiteral("first"));
    QVERIFY(!chart.bar(-1));
    QVERIFY(!chart.bar(3));

    chart.setBarValue(9, -1);
    QCOMPARE(chart.bar(2)->value, 9.0);
    chart.setBarValue(7, 0);
    QCOMPARE(chart.bar(0)->value, 7.0);
    chart.setBarValue(5, 3);
    chart.setBarValue(5, -2);
    QCOMPARE(chart.bar(1)->value, 2.0);

    chart.clear();
    QCOMPARE(chart.count(), 0);
    QCOMPARE(chart.currentIndex(), -1);
    chart.setBarValue(1, -1);
    QCOMPARE(chart.count(), 0);
}

void TestBarChartPainter::zeroLineAndTop_data()
{
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<bool>("nice");
    QTest::addColumn<bool>("zeroBased");
    QTest::addColumn<double>("top");    // axis maximum
    QTest::addColumn<double>("bottom"); // axis minimum

    QTest::newRow("3 7 12") << QVector<double>{3, 7, 12} << true << false << 20.0 << 0.0;
    QTest::newRow("round top widened") << QVector<double>{5, 20} << true << false << 30.0 << 0.0;
    QTest::newRow("all zero") << QVector<double>{0, 0} << true << false << 5.0 << -5.0;
    QTest::newRow("plain limits") << QVector<double>{-2, 8} << false << false << 8.0 << -2.0;
    QTest::newRow("zero based") << QVector<double>{4, 8} << false << true << 8.0 << 0.0;
    QTest::newRow("zero based, far from zero")
            << QVector<double>{9766, 10434} << true << true << 11000.0 << 0.0;
    QTest::newRow("zero based, both sides")
            << QVector<double>{-2, 8} << false << true << 8.0 << -2.0;
    QTest::newRow("zero based, below zero")
            << QVector<double>{-8, -4} << false << true << 0.0 << -8.0;
    QTest::newRow("equal values") << QVector<double>{7, 7} << false << false << 7.0 << 0.0;
    QTest::newRow("around zero") << QVector<double>{-5, 15} << true << false << 20.0 << -10.0;
}

void TestBarChartPainter::zeroLineAndTop()
{
    QFETCH(QVector<double>, values);
    QFETCH(bool, nice);
    QFETCH(bool, zeroBased);
    QFETCH(double, top);
    QFETCH(double, bottom);
    BarChartWidgetPrivate chart;
    for (double v : values)
        chart.addBar(QStringLiteral("x"), v, QString());
    chart.setCurrentIndex(-1);
    chart.setNiceLimits(nice);
    chart.setZeroBased(zeroBased);
    const QImage image = barChartPaint(chart, QSize(300, 300));
    const BarChartArea area = barChartArea(300);
    const double range = top - bottom;
    const int zeroY = area.top + qRound(area.height() * top / range);
    QCOMPARE(barChartZeroRow(image), zeroY);

    // The largest bar's top edge.
    int largest = 0;
    for (int i = 1; i < values.size(); ++i) {
        if (values.at(i) > values.at(largest))
            largest = i;
    }
    const int slotW = 300 / values.size();
    const int barW = slotW * 100 / 132;
    const int x = largest * slotW + 16 * barW / 100 + barW / 2;
    const int barTop = qMax(area.top, zeroY - qRound(area.height() * values.at(largest) / range));
    const QColor color = chart.bar(largest)->color;
    if (barTop < zeroY) {
        QVERIFY(barChartShade(image.pixel(x, barTop), color));
        QVERIFY(!barChartShade(image.pixel(x, barTop - 1), color));
    } else {
        // A bar of 0 is the one pixel row of the zero line.
        QVERIFY(!barChartShade(image.pixel(x, zeroY - 1), color));
    }
}

void TestBarChartPainter::slotsAndBarWidths()
{
    BarChartWidgetPrivate chart;
    for (double v : {4.0, 6.0, 8.0})
        chart.addBar(QStringLiteral("x"), v, QString());
    chart.setCurrentIndex(-1);
    const QImage image = barChartPaint(chart, QSize(500, 300));
    const int y = barChartArea(300).bottom - 5;
    // Slots of 166 pixels, bars of 125 (plus the edge pixel) 20 pixels in.
    for (int i = 0; i < 3; ++i) {
        const int left = i * 166 + 20;
        // As drawn on the light page: a pale colour darker.
        const QColor color = graphicColorOn(chart.bar(i)->color, false);
        QVERIFY(!barChartShade(image.pixel(left - 1, y), color));
        QVERIFY(barChartShade(image.pixel(left, y), color));
        QVERIFY(barChartShade(image.pixel(left + 125, y), color));
        QVERIFY(!barChartShade(image.pixel(left + 126, y), color));
    }
    // The gradient runs from the lighter colour at the top to the darker one.
    // (bar 2: value 8 on an axis of 0 to 10)
    const int top2 = barChartZeroRow(image) - qRound(barChartArea(300).height() * 8.0 / 10.0) + 1;
    QVERIFY(qGray(image.pixel(2 * 166 + 80, top2)) > qGray(image.pixel(2 * 166 + 80, y)));
}

void TestBarChartPainter::negativeBarsHangDown()
{
    BarChartWidgetPrivate chart;
    chart.addBar(QStringLiteral("up"), 7, QString());
    chart.addBar(QStringLiteral("down"), -7, QString());
    chart.setCurrentIndex(-1);
    const QImage image = barChartPaint(chart, QSize(400, 300));
    const BarChartArea area = barChartArea(300);
    // The axis runs from -10 to 10: the zero line in the middle, the
    // negative bar below it.
    const int zeroY = area.top + qRound(area.height() * 10.0 / 20.0);
    QCOMPARE(barChartZeroRow(image), zeroY);
    const int x = 200 + 100;
    const QColor color = chart.bar(1)->color;
    const int barBottom = zeroY + qRound(area.height() * 7.0 / 20.0);
    QVERIFY(barChartShade(image.pixel(x, zeroY + 5), color));
    QVERIFY(barChartShade(image.pixel(x, barBottom), color));
    QVERIFY(!barChartShade(image.pixel(x, barBottom + 1), color));
    QVERIFY(!barChartShade(image.pixel(x, zeroY - 5), color));
    // Darker at the top, lighter at the bottom.
    QVERIFY(qGray(image.pixel(x, zeroY + 2)) < qGray(image.pixel(x, barBottom - 1)));
    // Its value text sits below it.
    bool text = false;
    for (int y = barBottom + 1; y < barBottom + barChartTitleHeight() && !text; ++y) {
        for (int tx = 220; tx < 380 && !text; ++tx)
            text = qGray(image.pixel(tx, y)) < 160;
    }
    QVERIFY(text);

    // Zero-based, the scale already holds zero: the negative bar keeps its
    // room below the zero line instead of being cut away.
    chart.setZeroBased(true);
    const QImage based = barChartPaint(chart, QSize(400, 300));
    QCOMPARE(barChartZeroRow(based), zeroY);
    QVERIFY(barChartShade(based.pixel(x, barBottom), color));
    QVERIFY(!barChartShade(based.pixel(x, barBottom + 1), color));
}

void TestBarChartPainter::currentBarOutlined()
{
    BarChartWidgetPrivate chart;
    for (double v : {3.0, 6.0, 9.0})
        chart.addBar(QStringLiteral("x"), v, QString());
    QCOMPARE(chart.currentIndex(), 2);
    const QImage image = barChartPaint(chart, QSize(500, 300));
    const int y = barChartArea(300).bottom - 10;
    QColor inverted = QColor::fromRgba(~chart.bar(2)->color.rgba());
    inverted.setAlpha(255);
    QCOMPARE(QColor(image.pixel(2 * 166 + 20, y)), inverted);
    // A drawn outline lies one pixel right of and below the filled area.
    QCOMPARE(QColor(image.pixel(2 * 166 + 20 + 126, y)), inverted);
    // The other bars have no outline.
    QVERIFY(barChartShade(image.pixel(166 + 20, y), chart.bar(1)->color));

    chart.setCurrentIndex(0);
    const QImage moved = barChartPaint(chart, QSize(500, 300));
    QVERIFY(barChartShade(moved.pixel(2 * 166 + 20, y), chart.bar(2)->color));
    QColor first = QColor::fromRgba(~chart.bar(0)->color.rgba());
    first.setAlpha(255);
    QCOMPARE(QColor(moved.pixel(20, y)), first);
}

void TestBarChartPainter::nothingToDraw()
{
    BarChartWidgetPrivate chart;
    chart.setTitle(QStringLiteral("Title"));
    QVERIFY(barChartIsWhite(barChartPaint(chart, QSize(200, 200))));
    chart.addBar(QStringLiteral("x"), 4, QString());
    QVERIFY(!barChartIsWhite(barChartPaint(chart, QSize(200, 200))));
    QVERIFY(barChartIsWhite(barChartPaint(chart, QSize(200, 200), QRect(50, 50, 0, 100))));
    QVERIFY(barChartIsWhite(barChartPaint(chart, QSize(200, 200), QRect(50, 50, 100, -3))));
}

void TestBarChartPainter::pictures()
{
    BarChartWidgetPrivate chart;
    chart.addBar(QStringLiteral("x"), 4, QString());
    const QPixmap standard = chart.toPixmap(-1, 100);
    QCOMPARE(standard.size(), QSize(500, 500));
    QCOMPARE(standard.devicePixelRatio(), 1.0);
    const QImage image = standard.toImage();
    QCOMPARE(image.pixel(2, 2), qRgb(255, 255, 255));
    QCOMPARE(barChartZeroRow(image), barChartArea(500).bottom + 1);
    QCOMPARE(chart.toPixmap(320, 200).size(), QSize(320, 200));

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("bars.png"));
    QVERIFY(chart.saveToFile(file, 300, 240));
    QImage saved(file, "PNG");
    QCOMPARE(saved.size(), QSize(300, 240));
    QVERIFY(!chart.saveToFile(dir.filePath(QStringLiteral("missing/bars.png")), 300, 240));
}

// With the dark theme's light text the page is dark: every bar, the table's
// dark purple and blue among them, stands out 3 : 1 from it (at the bar's
// middle, between its lighter top and darker bottom).
void TestBarChartPainter::barsStandOutOnTheDarkPage()
{
    using namespace TestSupport::Contrast;
    BarChartWidgetPrivate chart;
    for (int i = 0; i < 8; ++i)
        chart.addBar(QStringLiteral("b%1").arg(i), 5 + i, QString());
    chart.setCurrentIndex(-1);
    const QColor page(0x1E1E1E);
    QImage image(600, 300, QImage::Format_RGB32);
    image.fill(page);
    {
        QPainter painter(&image);
        chart.paint(&painter, image.rect(), QColor(0xEBEBEB));
    }
    // The zero line runs across the whole picture in the text colour.
    int zero = -1;
    for (int y = image.height() - 1; y >= 0 && zero < 0; --y)
        if (image.pixelColor(300, y) == QColor(0xEBEBEB)
            && image.pixelColor(599, y) == QColor(0xEBEBEB))
            zero = y;
    QVERIFY(zero > 100);
    const int slot = 600 / 8;
    for (int i = 0; i < 8; ++i) {
        // Up the middle of the slot from the zero line to the bar's top: the
        // bar's colour at half its height.
        const int x = i * slot + slot / 2;
        int top = zero - 1;
        while (top > 0 && image.pixelColor(x, top - 1) != page)
            --top;
        QVERIFY(zero - top > 20);
        const double strongest = ratio(image.pixelColor(x, (top + zero) / 2), page);
        QVERIFY2(strongest >= graphic,
                 qPrintable(QStringLiteral("bar %1: %2").arg(i).arg(strongest)));
    }
}

VELMORA_TEST_MAIN(TestBarChartPainter)
#include "tst_barchartpainter.moc"
