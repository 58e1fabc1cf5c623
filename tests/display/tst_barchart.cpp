#include "tests/support/testmain.h"

#include "display/barchartwidget.h"
#include "display/colorbyindex.h"
#include "display/legendwidget.h"
#include "plot/barchartwidget_p.h"

#include <QTemporaryDir>

#include <limits>

namespace {

// The rows of the rendered chart that hold the zero line: full-width runs of
// the text colour.
QList<int> barChartZeroRows(const QImage &image, const QColor &color)
{
    QList<int> rows;
    for (int y = 0; y < image.height(); ++y) {
        bool all = true;
        for (int x = 0; x < image.width() && all; x += 7)
            all = image.pixelColor(x, y) == color;
        if (all)
            rows.append(y);
    }
    return rows;
}

// The last row of the run of non-white pixels that starts next to the row
// in column x, going up (step -1) or down (step 1).
int barChartRun(const QImage &image, int x, int from, int step)
{
    int y = from + step;
    while (y >= 0 && y < image.height() && image.pixelColor(x, y) != QColor(Qt::white))
        y += step;
    return y - step;
}

} // namespace

class TestBarChart : public QObject
{
    Q_OBJECT

private slots:
    void bars();
    void setBarValue();
    void legendCoupling();
    void renderSizes();
    void zeroLine_data();
    void zeroLine();
    void barHeights();
    void nothingToDraw();
    void barWithoutValue();
    void valuesSwitchedOff();
    void gridLines();
};

void TestBarChart::bars()
{
    BarChartWidget chart;
    QCOMPARE(chart.frameShape(), QFrame::NoFrame);
    chart.addBar(QStringLiteral("left"), 3, QStringLiteral("first"));
    chart.addBar(QStringLiteral("right"), 7);
    BarChartWidgetPrivate *d = chart.chartPrivate();
    QCOMPARE(d->count(), 2);
    QCOMPARE(d->currentIndex(), 1);
    QCOMPARE(d->bar(0)->color, colorByIndex(0));
    QCOMPARE(d->bar(1)->color, colorByIndex(1));
    QCOMPARE(d->bar(0)->description, QStringLiteral("first"));
    chart.setTitle(QStringLiteral("Energy"));
    chart.setPrecision(2);
    chart.setRoundRange(false);
    chart.setIncludeZero(true);
    QCOMPARE(d->title(), QStringLiteral("Energy"));
    QCOMPARE(d->precision(), 2);
    QVERIFY(!d->niceLimits());
    QVERIFY(d->zeroBased());
    chart.clear();
    QCOMPARE(d->count(), 0);
    QCOMPARE(d->currentIndex(), -1);
}

void TestBarChart::setBarValue()
{
    BarChartWidget chart;
    chart.addBar(QStringLiteral("a"), 1);
    chart.addBar(QStringLiteral("b"), 2);
    chart.setBarValue(9);
    QCOMPARE(chart.chartPrivate()->bar(1)->value, 9.0);
    chart.setBarValue(5, 0);
    QCOMPARE(chart.chartPrivate()->bar(0)->value, 5.0);
    chart.setBarValue(4, 2);
    chart.setBarValue(4, -2);
    QCOMPARE(chart.chartPrivate()->bar(0)->value, 5.0);
    QCOMPARE(chart.chartPrivate()->bar(1)->value, 9.0);
}

void TestBarChart::legendCoupling()
{
    BarChartWidget chart;
    LegendWidget legend;
    chart.setLegendWidget(&legend);
    QCOMPARE(chart.legendWidget(), &legend);
    chart.addBar(QStringLiteral("a"), 1, QStringLiteral("one"));
    chart.addBar(QStringLiteral("b"), 2, QStringLiteral("two"));
    chart.addBar(QStringLiteral("c"), 3);
    chart.refreshLegend();
    QCOMPARE(legend.count(), 3);
    QCOMPARE(legend.currentRow(), 2);
    QCOMPARE(legend.rowColor(1), colorByIndex(1));
    QCOMPARE(legend.item(0)->text(), QStringLiteral("a"));
    QCOMPARE(chart.chartPrivate()->currentIndex(), 2);

    legend.setCurrentRow(0);
    QCOMPARE(chart.chartPrivate()->currentIndex(), 0);
    chart.clear();
    QCOMPARE(legend.count(), 0);
}

void TestBarChart::renderSizes()
{
    BarChartWidget chart;
    chart.addBar(QStringLiteral("a"), 3);
    QCOMPARE(chart.renderPixmap(-1, 200).size(), QSize(500, 500));
    QCOMPARE(chart.renderPixmap(300, 120).size(), QSize(300, 120));

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("chart.png"));
    QVERIFY(chart.saveImage(file, 320, 240));
    QImage saved(file);
    QCOMPARE(saved.size(), QSize(320, 240));
    QVERIFY(!chart.saveImage(dir.filePath(QStringLiteral("missing/chart.png")), 10, 10));
}

void TestBarChart::zeroLine_data()
{
    // The chart area of a 400-pixel render runs from two title lines below
    // the top to half a line above the bottom; the zero line sits at the
    // fraction max / range of it.
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<bool>("roundRange");
    QTest::addColumn<bool>("includeZero");
    QTest::addColumn<double>("fraction");
    QTest::newRow("3 and 7 round to 0..10") << QVector<double>{3, 7} << true << false << 1.0;
    QTest::newRow("single zero in the middle") << QVector<double>{0} << true << false << 0.5;
    QTest::newRow("-4 and -2 with zero") << QVector<double>{-4, -2} << false << true << 0.0;
    QTest::newRow("-5 and 5") << QVector<double>{-5, 5} << false << false << 0.5;
    // Anchored at zero, a bar below zero keeps its room.
    QTest::newRow("-5 and 5 with zero") << QVector<double>{-5, 5} << false << true << 0.5;
    QTest::newRow("9766 and 10434 with zero")
            << QVector<double>{9766, 10434} << true << true << 1.0;
}

void TestBarChart::zeroLine()
{
    QFETCH(QVector<double>, values);
    QFETCH(bool, roundRange);
    QFETCH(bool, includeZero);
    QFETCH(double, fraction);
    BarChartWidget chart;
    chart.setRoundRange(roundRange);
    chart.setIncludeZero(includeZero);
    for (double value : values)
        chart.addBar(QStringLiteral("bar"), value);
    const QImage image = chart.renderPixmap(400, 400).toImage();
    const QList<int> rows = barChartZeroRows(image, QColor(0x55, 0x55, 0x55));
    QCOMPARE(rows.size(), 1);
    const int y = rows.first();
    // The area runs from two 12-pixel title lines below the top to half a
    // line above the bottom: about 30 .. 392 here.
    const int expected = fraction == 0.0 ? 30 : fraction == 1.0 ? 392 : 211;
    QVERIFY2(qAbs(y - expected) < 12, qPrintable(QString::number(y)));
}

void TestBarChart::barHeights()
{
    BarChartWidget chart;
    chart.addBar(QStringLiteral("a"), 3);
    chart.addBar(QStringLiteral("b"), 7);
    chart.addBar(QStringLiteral("c"), -2);
    chart.setRoundRange(false);
    const QImage image = chart.renderPixmap(300, 400).toImage();
    const QList<int> rows = barChartZeroRows(image, QColor(0x55, 0x55, 0x55));
    QCOMPARE(rows.size(), 1);
    const int zero = rows.first();
    const int up0 = zero - barChartRun(image, 50, zero, -1);
    const int up1 = zero - barChartRun(image, 150, zero, -1);
    const int down2 = barChartRun(image, 250, zero, 1) - zero;
    // Range -2 .. 7: the bars stand in the ratio of their values.
    QVERIFY2(qAbs(up1 * 3.0 / 7.0 - up0) <= 2,
             qPrintable(QStringLiteral("%1 %2").arg(up0).arg(up1)));
    QVERIFY2(qAbs(up1 * 2.0 / 7.0 - down2) <= 2, qPrintable(QString::number(down2)));
    // The last bar added is current: outlined in its inverted colour.
    const QColor border = QColor::fromRgba(~colorByIndex(2).rgba());
    bool outlined = false;
    for (int x = 200; x < 300 && !outlined; ++x)
        outlined = image.pixelColor(x, zero + down2 / 2).rgb() == border.rgb();
    QVERIFY(outlined);
}

void TestBarChart::nothingToDraw()
{
    BarChartWidget chart;
    const QImage empty = chart.renderPixmap(100, 100).toImage();
    QVERIFY(barChartZeroRows(empty, QColor(0x55, 0x55, 0x55)).isEmpty());
    chart.addBar(QStringLiteral("a"), 2);
    QVERIFY(chart.renderPixmap(100, 0).isNull());
    QVERIFY(chart.renderPixmap(0, 100).isNull());
    QTemporaryDir dir;
    QVERIFY(!chart.saveImage(dir.filePath(QStringLiteral("flat.png")), 100, 0));

    // A bar chart shown on screen uses the palette's text colour.
    chart.resize(200, 200);
    QPalette palette = chart.palette();
    palette.setColor(QPalette::WindowText, QColor(1, 200, 3));
    chart.setPalette(palette);
    const QImage shown = chart.grab().toImage().convertToFormat(QImage::Format_RGB32);
    bool found = false;
    for (int y = 0; y < shown.height() && !found; ++y)
        found = shown.pixelColor(100, y) == QColor(1, 200, 3);
    QVERIFY(found);
}

void TestBarChart::barWithoutValue()
{
    // The middle entry has no value: its slot stays empty, the others keep
    // the scale and the colours of their own index.
    BarChartWidget chart;
    LegendWidget legend;
    chart.setLegendWidget(&legend);
    chart.setRoundRange(false);
    chart.setIncludeZero(true);
    chart.addBar(QStringLiteral("a"), 3);
    chart.addBar(QStringLiteral("b"), std::numeric_limits<double>::quiet_NaN());
    chart.addBar(QStringLiteral("c"), 6);
    chart.refreshLegend();
    QCOMPARE(legend.count(), 3);
    QCOMPARE(legend.rowColor(2), colorByIndex(2));
    const QImage image = chart.renderPixmap(300, 400).toImage();
    const QList<int> rows = barChartZeroRows(image, QColor(0x55, 0x55, 0x55));
    QCOMPARE(rows.size(), 1);
    const int zero = rows.first();
    const int up0 = zero - barChartRun(image, 50, zero, -1);
    const int up2 = zero - barChartRun(image, 250, zero, -1);
    QVERIFY2(qAbs(up2 - 2 * up0) <= 2, qPrintable(QStringLiteral("%1 %2").arg(up0).arg(up2)));
    QVERIFY(up0 > 20);
    // Nothing stands in the middle slot above the zero line.
    for (int y = 40; y < zero; ++y)
        QCOMPARE(image.pixelColor(150, y), QColor(Qt::white));
    // Only entries without values: an empty chart with its zero line.
    BarChartWidget none;
    none.addBar(QStringLiteral("x"), std::numeric_limits<double>::quiet_NaN());
    QCOMPARE(barChartZeroRows(none.renderPixmap(200, 200).toImage(), QColor(0x55, 0x55, 0x55))
                     .size(),
             1);
}

void TestBarChart::valuesSwitchedOff()
{
    BarChartWidget chart;
    chart.setRoundRange(false);
    chart.setIncludeZero(true);
    chart.addBar(QStringLiteral("a"), 4);
    chart.addBar(QStringLiteral("b"), 8);
    const QImage with = chart.renderPixmap(300, 400).toImage();
    chart.setShowValues(false);
    const QImage without = chart.renderPixmap(300, 400).toImage();
    // The text line just above the lower bar holds its value, then nothing.
    const int zero = barChartZeroRows(with, QColor(0x55, 0x55, 0x55)).first();
    const int top = barChartRun(with, 75, zero, -1);
    const auto inkAbove = [top](const QImage &image) {
        int dark = 0;
        for (int y = top - 16; y < top - 1; ++y)
            for (int x = 10; x < 140; ++x)
                dark += qGray(image.pixel(x, y)) < 160 ? 1 : 0;
        return dark;
    };
    QVERIFY(inkAbove(with) > 5);
    QCOMPARE(inkAbove(without), 0);
    // The bars themselves stay.
    QCOMPARE(barChartRun(without, 75, zero, -1), top);
}

void TestBarChart::gridLines()
{
    BarChartWidget chart;
    chart.addBar(QStringLiteral("a"), 3);
    chart.addBar(QStringLiteral("b"), 7);
    const QImage plain = chart.renderPixmap(400, 400).toImage();
    QVERIFY(chart.chartPrivate()->gridValues().isEmpty());
    chart.setShowGrid(true);
    const QImage grid = chart.renderPixmap(400, 400).toImage();
    // 3 and 7 on a scale of 0 to 10: a line every 2.
    QCOMPARE(chart.chartPrivate()->gridValues(), (QVector<double>{0, 2, 4, 6, 8, 10}));
    const int zero = barChartZeroRows(plain, QColor(0x55, 0x55, 0x55)).first();
    // Lines between the bars, where the plain chart is white, at the heights
    // of the values 4 and 8 (the area is about 30 .. 392).
    for (const double value : {4.0, 8.0}) {
        const int y = zero - qRound((zero - 30) * value / 10.0);
        bool line = false;
        for (int dy = -3; dy <= 3 && !line; ++dy) {
            int marks = 0;
            for (int x = 200; x < 230; ++x)
                marks += grid.pixelColor(x, y + dy) != QColor(Qt::white) ? 1 : 0;
            line = marks >= 5 && plain.pixelColor(215, y + dy) == QColor(Qt::white);
        }
        QVERIFY2(line, qPrintable(QString::number(value)));
    }
    // The labels stand at the left, where the first bar began before.
    int labelInk = 0;
    for (int y = 30; y < zero; ++y)
        for (int x = 0; x < 12; ++x)
            labelInk += qGray(grid.pixel(x, y)) < 160 ? 1 : 0;
    QVERIFY(labelInk > 5);
}

VELMORA_TEST_MAIN(TestBarChart)
#include "tst_barchart.moc"
