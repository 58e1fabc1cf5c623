/*
 * Lays out and paints the plot canvas into off-screen images, then checks the rectangles it
 * reports and single pixels of the result. The canvas works out its layout while painting and
 * keeps it until the rectangle changes or the layout is invalidated, and the plot items get their
 * screen rectangles from painting too. So a test sets up axes and items, paints, and then reads
 * geometry or asks for a hit. The widget test at the end drives the same path with synthetic mouse
 * events. The expected numbers hold for one fixed font.
 */
#include "tests/support/contrastprobe.h"
#include "tests/support/testmain.h"

#include "display/colorbyindex.h"

#include "app/drawhelpers.h"
#include "display/qplotwidget.h"
#include "plot/qplothistogram.h"
#include "plot/qplotnumericaxis.h"
#include "plot/qplotpointsarray.h"
#include "plot/qplotsymbolicaxis.h"
#include "plot/qplotwidget_p.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>

namespace {

// The canvas font in a light picture of the given size, as paint() sets it.
inline QFontMetrics canvasMetrics()
{
    // The metrics are taken for the pixmap as paint device, so they follow its resolution and not
    // that of a screen. QFontMetrics is a value and outlives the painter and pixmap used to build
    // it.
    QPixmap pixmap(10, 10);
    QPainter painter(&pixmap);
    return QFontMetrics(painterFontForPixels(&painter, 10), &pixmap);
}

// The image reaches from (0, 0) to the rectangle's bottom right corner, so canvas coordinates are
// also image coordinates, even when the rectangle starts elsewhere: (10, 20) with size 500 x 400
// gives an image of 510 x 420. Painting is also what fills the layout getters, so tests call this
// before reading them.
inline QImage paintToImage(QPlotWidgetPrivate &canvas, const QRect &rect, bool dark = false)
{
    QImage image(rect.right() + 1, rect.bottom() + 1, QImage::Format_ARGB32);
    image.fill(dark ? Qt::black : Qt::white);
    QPainter painter(&image);
    canvas.paint(&painter, rect, dark);
    return image;
}

// Builds a heap item with one bar per entry of values, meant to be handed to a canvas or widget
// with addPlot(); the tests do not delete it themselves.
inline QPlotHistogram *histogram(const QString &name, const QColor &color,
                                 const QVector<double> &values)
{
    auto *bars = new QPlotHistogram(name, QPen(color), QBrush(color), 1);
    for (double v : values)
        bars->addValue(v);
    // Items that are not hoverable refuse hit tests, so without this plotAt() and the hover test
    // would find nothing.
    bars->setHoverable(true);
    return bars;
}

// The labels run from "Category 0" to "Category n-1". With fewer than ten they are equally wide in
// the pinned font, which the width checks below use by measuring one of them.
inline QPlotSymbolicAxis *textAxis(int n)
{
    QStringList labels;
    for (int i = 0; i < n; ++i)
        labels << QString("Category %1").arg(i);
    return new QPlotSymbolicAxis(QString(), labels);
}

// The tick count includes both ends of the range: -10 to 10 with 5 ticks puts them at -10, -5, 0,
// 5 and 10.
inline QPlotNumericAxis *valueAxis(double minimum, double maximum, int ticks)
{
    return new QPlotNumericAxis(QString(), minimum, maximum, ticks, 0, 1, false);
}

} // namespace

// Qt Test calls the private slots in the order they are declared, with initTestCase() first, and
// feeds a test from the slot of the same name ending in _data. Each test builds its own canvas or
// widget, so the font is the one thing they share.
class TestPlotCanvas : public QObject
{
    Q_OBJECT

private slots:
    // This has to happen before any text is measured, since caption heights, label widths and the
    // plot area all follow from the font.
    void initTestCase() { QApplication::setFont(QFont("DejaVu Sans")); }

    // QFontInfo names the font that was really matched, while QFont would just return the
    // requested name. A machine without the font therefore fails here, with a clear reason, and
    // not just through odd numbers in the layout tests.
    void fontIsPinned()
    {
        // The geometry below is that of DejaVu Sans at 10 pixels.
        QCOMPARE(QFontInfo(QApplication::font()).family(), QString("DejaVu Sans"));
        // emptyCanvasLayout() uses this 13 as its caption height.
        QCOMPARE(canvasMetrics().height(), 13);
    }

    // Starts with the defaults of a canvas nobody has configured, then paints it and checks how
    // the space is shared out. The default axes have captions but no labels, so the label sizes
    // and the legend take nothing.
    void emptyCanvasLayout()
    {
        QPlotWidgetPrivate canvas;
        QCOMPARE(canvas.xAxis()->title(), QString("X"));
        QCOMPARE(canvas.yAxis()->title(), QString("Y"));
        QCOMPARE(canvas.yAxis()->tickCount(), 10);
        QVERIFY(!canvas.xAxis()->labelsVisible());
        // The static casts rely on both default axes being numeric. With another axis class as
        // default they would be undefined behaviour, not a failed check.
        QVERIFY(static_cast<QPlotNumericAxis *>(canvas.yAxis())->showsPlusSign());
        QVERIFY(!static_cast<QPlotNumericAxis *>(canvas.xAxis())->showsPlusSign());

        const QImage image = paintToImage(canvas, QRect(0, 0, 400, 300));
        const int fh = 13; // caption height
        const int s = canvas.spacing();
        QCOMPARE(canvas.layoutRect(), QRect(0, 0, 400, 300));
        QCOMPARE(canvas.xLabelWidth(), 0);
        QCOMPARE(canvas.yLabelWidth(), 0);
        QCOMPARE(canvas.legendHeight(), 0);
        // h = 299 + 1 - s - fh - s; left = the turned caption and a gap.
        const int h = 299 + 1 - s - fh - s;
        // With a spacing of 4, h is 300 - 4 - 13 - 4 = 279 and the plot area runs from (17, 5) to
        // (398, 283). The right side stops one pixel before the last column, 399, where the
        // frame's right line lies.
        QCOMPARE(canvas.plotRect(), QRect(QPoint(fh + s, s + 1), QPoint(398, s + h)));
        QCOMPARE(canvas.xTitleRect().top(), 299 - s - fh);
        QCOMPARE(canvas.xTitleRect().height(), fh);
        QCOMPARE(canvas.yTitleRect().left(), 0);
        QVERIFY(canvas.titleRect().isEmpty());
        // The frame in the light frame colour, nothing inside.
        const QRect plot = canvas.plotRect();
        QCOMPARE(QColor(image.pixel(plot.left(), plot.center().y())), QColor(0x555555));
        QCOMPARE(QColor(image.pixel(plot.center())), QColor(Qt::white));
        // An inner tick mark of the y axis (tick 5 of 10) crosses the left edge.
        const int y5 = plot.top() + plot.height() * 4 / 9;
        // The two probes bracket the length of the mark: it covers the pixel 3 to the right of the
        // edge and has ended by 6.
        QCOMPARE(QColor(image.pixel(plot.left() + 3, y5)), QColor(0x555555));
        QCOMPARE(QColor(image.pixel(plot.left() + 6, y5)), QColor(Qt::white));
    }

    // The same probe on the left frame line as in the light test, with the dark flag passed to
    // paint().
    void darkFrame()
    {
        QPlotWidgetPrivate canvas;
        const QImage image = paintToImage(canvas, QRect(0, 0, 300, 200), true);
        const QRect plot = canvas.plotRect();
        QCOMPARE(QColor(image.pixel(plot.left(), plot.center().y())), QColor(0xE7E7E7));
    }

    // The pixmap has width and height times the ratio, while the layout stays at the unscaled
    // size. That separation is what the last two columns pin down.
    void toPixmapSizes_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<QRect>("layout");
        QTest::newRow("ratio 1") << 400 << 300 << 1.0 << QSize(400, 300) << QRect(0, 0, 400, 300);
        QTest::newRow("ratio 2") << 400 << 300 << 2.0 << QSize(800, 600) << QRect(0, 0, 400, 300);
        QTest::newRow("ratio 3") << 500 << 500 << 3.0 << QSize(1500, 1500) << QRect(0, 0, 500, 500);
        // A width of -1 makes the whole request fall back to 900 x 650; the valid height of 100 is
        // dropped as well. The ratio still applies: 1800 x 1300 pixels.
        QTest::newRow("default size")
                << -1 << 100 << 2.0 << QSize(1800, 1300) << QRect(0, 0, 900, 650);
        // 101 * 1.5 = 151.5 and 33 * 1.5 = 49.5 are rounded up to 152 and 50, not cut off, so no
        // part of the last logical pixel is lost.
        QTest::newRow("rounded") << 101 << 33 << 1.5 << QSize(152, 50) << QRect(0, 0, 101, 33);
    }
    void toPixmapSizes()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(double, ratio);
        QFETCH(QSize, pixels);
        QFETCH(QRect, layout);
        QPlotWidgetPrivate canvas;
        canvas.setTitle("Title");
        // Title and labels are set before the first painting, because a later change would not
        // reach a layout that is already kept.
        canvas.yAxis()->setLabelsVisible(true);
        const QPixmap pixmap = canvas.toPixmap(width, height, ratio);
        QCOMPARE(pixmap.size(), pixels);
        QCOMPARE(pixmap.devicePixelRatio(), ratio);
        QCOMPARE(canvas.layoutRect(), layout);
        const QImage image = pixmap.toImage();
        QCOMPARE(QColor(image.pixel(0, 0)), QColor(Qt::white));
        QCOMPARE(QColor(image.pixel(pixels.width() - 1, pixels.height() - 1)), QColor(Qt::white));
        // The layout is in logical pixels: the frame's right line (one pixel
        // right of the plot area) scales with the ratio.
        const int midY = qRound(canvas.plotRect().center().y() * ratio);
        // Walks one row of device pixels and keeps the last column that is not white. Beside the
        // plot area's middle nothing lies right of the frame, so this is the frame's right line.
        int lastInk = -1;
        for (int x = 0; x < image.width(); ++x)
            if (QColor(image.pixel(x, midY)) != QColor(Qt::white))
                lastInk = x;
        const double frameX = (canvas.plotRect().right() + 1) * ratio;
        // The line may be off by one logical pixel, which is ratio device pixels. A plot area
        // ending at 398 with ratio 2 expects the ink at 798, give or take 2.
        QVERIFY2(qAbs(lastInk - frameX) <= ratio, qPrintable(QString::number(lastInk)));
    }

    // Writes a PNG and reads it back, so the check covers the file on disk and not just the return
    // value.
    void saveToFile()
    {
        QPlotWidgetPrivate canvas;
        const QString name = TestSupport::testDataDir() + "canvas.png";
        QVERIFY(canvas.saveToFile(name, 320, 240));
        QImage saved(name, "PNG");
        QCOMPARE(saved.size(), QSize(320, 240));
        // The folder does not exist. The call has to report the failed write through its result
        // and not create the folders.
        QVERIFY(!canvas.saveToFile(TestSupport::testDataDir() + "missing/dir/x.png", 10, 10));
    }

    // Turns on title, labels, captions and legend together and recomputes the layout by hand. The
    // rectangle does not start at the origin, so a position that forgets the left or top offset
    // shows up.
    void labelsTitleAndLegendLayout()
    {
        QPlotWidgetPrivate canvas;
        canvas.setTitle("Energy");
        // The last two arguments are the decimals and the plus sign. Here they give plain labels
        // such as "100", for the y axis below signed ones such as "+10.0".
        auto *x = new QPlotNumericAxis("Time", 0.0, 100.0, 5, 0, 0, false);
        x->setLabelsVisible(true);
        canvas.setXAxis(x);
        auto *y = new QPlotNumericAxis(QString(), -10.0, 10.0, 3, 0, 1, true);
        y->setLabelsVisible(true);
        canvas.setYAxis(y);
        canvas.addPlot(new QPlotPointsArray("Left hand", QPen(Qt::red), QPen(Qt::red)));
        canvas.addPlot(new QPlotPointsArray("Right", QPen(Qt::blue), QPen(Qt::blue)));
        paintToImage(canvas, QRect(10, 20, 500, 400)); // (10, 20) .. (509, 419)

        const QFontMetrics fm = canvasMetrics();
        const int s = canvas.spacing();
        auto width = [&](const QString &text) { return singleLineTextSize(fm, text).width(); };
        QCOMPARE(canvas.xLabelWidth(), width("100"));
        QCOMPARE(canvas.xLabelHeight(), fm.height());
        // The widest of "-10.0", "+0.0" and "+10.0".
        QCOMPARE(canvas.yLabelWidth(), qMax(width("-10.0"), width("+10.0")));
        QCOMPARE(canvas.yLabelHeight(), fm.height());
        // An entry is its text, 50 fixed pixels and a spacing on both sides.
        const QVector<int> entries = {width("Left hand") + 50 + 2 * s, width("Right") + 50 + 2 * s};
        QCOMPARE(canvas.legendEntryWidths(), entries);
        QCOMPARE(canvas.legendWidth(), entries[0] + entries[1]);
        QCOMPARE(canvas.legendHeight(), fm.height());
        // The legend is centred on the whole rectangle, (10 + 509) / 2 = 259, whereas the title
        // further down is centred on the plot area.
        QCOMPARE(canvas.legendX(), (10 + 509) / 2 - canvas.legendWidth() / 2);
        QCOMPARE(canvas.legendY(), 419 - fm.height() - s);

        const int titleH = fm.height();
        const int captionH = fm.height();
        // Taken off the height from top to bottom: title, gap, x caption, gap, x labels, gap,
        // legend, gap. With a font height of 13 and a spacing of 4 this leaves 332 rows, from 38
        // to 369.
        const int h
                = (419 - 20) - titleH + 1 - s - captionH - s - fm.height() - s - fm.height() - s;
        // Two things compete for the left margin: the column of y labels with its gap, and the
        // half of the widest x label that may stick out to the left of the plot area. The larger
        // one wins. The right side below gives up half an x label for the same reason.
        const int left = 10 + qMax(canvas.yLabelWidth() + s, canvas.xLabelWidth() / 2);
        const QRect expected(QPoint(left, 20 + titleH + s + 1),
                             QPoint(508 - canvas.xLabelWidth() / 2, 20 + titleH + s + h));
        QCOMPARE(canvas.plotRect(), expected);
        const int c = (expected.left() + expected.right()) / 2;
        QCOMPARE(canvas.titleRect(),
                 QRect(QPoint(c - width("Energy") / 2, 20), QSize(width("Energy"), titleH)));
        QCOMPARE(canvas.xTitleRect().top(), 419 - s - captionH - canvas.legendHeight());
        QVERIFY(canvas.yTitleRect().isEmpty());
    }

    // Two counts of 6 appear here, and they count different items. The visible ones are the five
    // series and the unlisted one; the legend lists the five series and the hidden one. Hiding an
    // item therefore keeps its legend entry, and setShowInLegend(false) does not hide it from the
    // plot.
    void legendRowsWrap()
    {
        QPlotWidgetPrivate canvas;
        for (int i = 0; i < 5; ++i)
            canvas.addPlot(histogram(QString("Series %1").arg(i), Qt::red, {1.0}));
        auto *hidden = histogram("Hidden", Qt::red, {1.0});
        hidden->hide();
        canvas.addPlot(hidden);
        auto *unlisted = histogram("Unlisted", Qt::red, {1.0});
        unlisted->setShowInLegend(false);
        canvas.addPlot(unlisted);
        QCOMPARE(canvas.visiblePlotCount(), 6);
        QCOMPARE(canvas.plotCount(), 7);

        // 58 stands for the 50 fixed pixels and two spacings of 4. The rows become series 0 and 1,
        // 2 and 3, then 4 with the narrower "Hidden", so the widest row is two full entries.
        const int entry = singleLineTextSize(canvasMetrics(), "Series 0").width() + 58;
        // Room for two entries per row: six entries in three rows.
        paintToImage(canvas, QRect(0, 0, 2 * entry + 10, 300));
        QCOMPARE(canvas.legendEntryWidths().size(), 6);
        const int rowHeight = canvas.legendRowHeight();
        // Three rows have two gaps between them.
        QCOMPARE(canvas.legendHeight(), 3 * rowHeight + 2 * canvas.spacing());
        QCOMPARE(canvas.legendWidth(), 2 * entry);

        canvas.setLegendVisible(false);
        // The second painting uses the same rectangle, so without this call it could reuse the
        // layout that still has room for the legend.
        canvas.invalidateLayout();
        paintToImage(canvas, QRect(0, 0, 2 * entry + 10, 300));
        QCOMPARE(canvas.legendHeight(), 0);
        QCOMPARE(canvas.legendWidth(), 0);
    }

    void textAxisLabels()
    {
        QPlotWidgetPrivate canvas;
        auto *x = textAxis(3);
        x->setLabelsVisible(true);
        // The first colour is invalid, which leaves category 0 without a red label; the second
        // makes category 1 red. The third category has no entry, so the list may be shorter than
        // the axis.
        x->setLabelColors({QColor(), QColor(Qt::red)});
        canvas.setXAxis(x);
        const QImage image = paintToImage(canvas, QRect(0, 0, 600, 200));
        const QFontMetrics fm = canvasMetrics();
        QCOMPARE(canvas.xLabelWidth(), singleLineTextSize(fm, "Category 0").width());
        // On a text x axis the right edge keeps no room for half a label.
        QCOMPARE(canvas.plotRect().right(), 598);
        const QRect plot = canvas.plotRect();
        const int W = plot.width();
        // Counts pixels that are mostly red. The limits are loose because smoothed text blends
        // with the white page; black, grey and white pixels do not pass.
        auto reddish = [&](const QRect &area) {
            int n = 0;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x) {
                    const QColor c(image.pixel(x, y));
                    if (c.red() > 150 && c.green() < 100)
                        ++n;
                }
            return n;
        };
        // The labels lie one spacing below the plot area, each in its category's third of the
        // width.
        const int top = plot.bottom() + canvas.spacing();
        const QRect column0(plot.left(), top, W / 3, fm.height());
        const QRect column1(plot.left() + W / 3, top, W / 3, fm.height());
        QCOMPARE(reddish(column0), 0);
        QVERIFY(reddish(column1) > 0);
    }

    void zonesFillTheirBands()
    {
        QPlotWidgetPrivate canvas;
        auto *y = valueAxis(0.0, 100.0, 3);
        // The limits are given in reverse, and the band must still run from 20 to 60. The next
        // zone lies wholly above the axis, and the x zone starts at -5 and is cut off at 0.
        y->addZone(QPlotZone(60.0, 20.0, QPlotZoneStyle("a", QColor(Qt::green), Qt::black)));
        y->addZone(QPlotZone(150.0, 200.0, QPlotZoneStyle("out", QColor(Qt::red), Qt::black)));
        canvas.setYAxis(y);
        auto *x = valueAxis(0.0, 10.0, 3);
        x->addZone(QPlotZone(-5.0, 1.0, QPlotZoneStyle("b", QColor(Qt::blue), Qt::black)));
        canvas.setXAxis(x);
        const QImage image = paintToImage(canvas, QRect(0, 0, 400, 300));
        const QRect plot = canvas.plotRect();
        const int H = plot.height();
        const int W = plot.width();
        // The distances are counted upwards from the bottom row. With H = 200 they are 40 and 120,
        // and the band covers the 80 rows from bottom - 119 to bottom - 40; the four probes below
        // sit on both sides of these two edges.
        const int p1 = qRound(H * 0.2);
        const int p2 = qRound(H * 0.6);
        const int xRight = qRound(W * 0.1);
        // The middle column lies far to the right of the x zone, which covers the first tenth of
        // the width, so the y zone can be probed there undisturbed.
        const int midX = plot.left() + W / 2;
        QCOMPARE(QColor(image.pixel(midX, plot.bottom() - p1)), QColor(Qt::green));
        QCOMPARE(QColor(image.pixel(midX, plot.bottom() - p2 + 1)), QColor(Qt::green));
        QCOMPARE(QColor(image.pixel(midX, plot.bottom() - p2)), QColor(Qt::white));
        QCOMPARE(QColor(image.pixel(midX, plot.bottom() - p1 + 1)), QColor(Qt::white));
        // The x zone starts one pixel inside the frame and ends before its
        // upper position; drawn after the y zones, it covers them.
        QCOMPARE(QColor(image.pixel(plot.left() + 1, plot.top() + 5)), QColor(Qt::blue));
        QCOMPARE(QColor(image.pixel(plot.left() + xRight - 1, plot.top() + 5)), QColor(Qt::blue));
        QCOMPARE(QColor(image.pixel(plot.left() + xRight, plot.top() + 5)), QColor(Qt::white));
        // The zone above the range is not drawn.
        for (int yy = plot.top() + 1; yy < plot.bottom(); ++yy)
            QVERIFY(QColor(image.pixel(midX, yy)) != QColor(Qt::red));
    }

    // Both zones contain the single value of their axis, 5 and 2, so they would be candidates for
    // drawing. The whole image is searched because a band computed from a zero span could end up
    // anywhere.
    void zonesOnAZeroSpan()
    {
        // An axis without width places every value at its start: no band.
        QPlotWidgetPrivate canvas;
        auto *y = valueAxis(5.0, 5.0, 3);
        y->addZone(QPlotZone(0.0, 10.0, QPlotZoneStyle("a", QColor(Qt::green), Qt::black)));
        canvas.setYAxis(y);
        auto *x = valueAxis(2.0, 2.0, 3);
        x->addZone(QPlotZone(0.0, 10.0, QPlotZoneStyle("b", QColor(Qt::blue), Qt::black)));
        canvas.setXAxis(x);
        const QImage image = paintToImage(canvas, QRect(0, 0, 400, 300));
        for (int yy = 0; yy < image.height(); ++yy)
            for (int xx = 0; xx < image.width(); ++xx) {
                const QColor c(image.pixel(xx, yy));
                QVERIFY(c != QColor(Qt::green) && c != QColor(Qt::blue));
            }
    }

    // The curve stands between the two histograms in the list on purpose. If it took a place in
    // the group, b would no longer start right beside a.
    void barsStandSideBySide()
    {
        QPlotWidgetPrivate canvas;
        canvas.setXAxis(textAxis(2));
        canvas.setYAxis(valueAxis(0.0, 10.0, 3));
        auto *a = histogram("a", Qt::red, {5.0, 6.0});
        auto *b = histogram("b", Qt::blue, {5.0, 6.0});
        auto *curve = new QPlotPointsArray("c", QPen(Qt::black), QPen(Qt::black));
        // addPoint() takes the y value first and the x position second.
        curve->addPoint(1.0, 0.0, 0, 0);
        canvas.addPlot(a);
        canvas.addPlot(curve);
        canvas.addPlot(b);
        paintToImage(canvas, QRect(0, 0, 400, 300));
        const QRect ra = a->values().at(0).rect;
        const QRect rb = b->values().at(0).rect;
        // Two bars of a third of the category each, next to each other.
        const int slot = canvas.plotRect().width() / 2;
        QCOMPARE(ra.width(), slot / 3);
        QCOMPARE(rb.left(), ra.right() + 1);

        // Overlaid bars share one place in the category, so the later item covers the earlier one
        // when both are painted.
        canvas.setBarsOverlaid(true);
        paintToImage(canvas, QRect(0, 0, 400, 300));
        QCOMPARE(a->values().at(0).rect, b->values().at(0).rect);
    }

    // On the dark page the compared experiments' points and bars (the
    // table's dark purple and blue) stand out 3 : 1 from the page; in a
    // picture for paper they keep their colours.
    void itemsStandOutOnTheDarkPage()
    {
        using namespace TestSupport::Contrast;
        QPlotWidgetPrivate canvas;
        canvas.setXAxis(textAxis(2));
        canvas.setYAxis(valueAxis(0.0, 10.0, 3));
        auto *bars = new QPlotHistogram("a", QPen(Qt::gray), QBrush(Qt::gray), 1);
        // The colour given with a value replaces the grey of the histogram's own brush for that
        // bar.
        bars->addValue(6.0, colorByIndex(7));
        bars->addValue(7.0, colorByIndex(7));
        auto *points = new QPlotPointsArray("b", QPen(colorByIndex(1)), QPen(colorByIndex(1)));
        points->setMarkersVisible(true);
        // Above the bars.
        points->addPoint(8.5, 0.0, 0, 0);
        points->addPoint(9.0, 0.0, 0, 0);
        canvas.addPlot(bars);
        canvas.addPlot(points);
        const QColor page(0x1E1E1E);
        // paintToImage() would put black behind the dark canvas, so this test fills in the page
        // colour itself and measures contrast against it.
        QImage image(400, 300, QImage::Format_RGB32);
        image.fill(page);
        {
            // The block ends the painter before the image is read.
            QPainter painter(&image);
            canvas.paint(&painter, QRect(0, 0, 400, 300), true);
        }
        const QRect bar = bars->values().at(0).rect;
        const QColor fill = image.pixelColor(bar.center());
        QVERIFY2(ratio(fill, page) >= graphic, qPrintable(fill.name()));
        const QRect marker = points->points().at(0).value.rect;
        // Without a marker rectangle the centre would be a meaningless pixel, and the contrast
        // check could pass or fail by accident.
        QVERIFY(!marker.isNull());
        const QColor dot = image.pixelColor(marker.center());
        QVERIFY2(ratio(dot, page) >= graphic, qPrintable(dot.name()));

        // Painting the same items again on white must bring back the exact table colour: the
        // adjustment for dark pages belongs to one painting and is not stored in the item.
        const QImage paper = paintToImage(canvas, QRect(0, 0, 400, 300));
        QCOMPARE(paper.pixelColor(bars->values().at(0).rect.center()).rgb(), colorByIndex(7).rgb());
    }

    // Both bars have the same height and place, so the colour in the middle tells which one was
    // painted last. Without a selection that is the later one in the list.
    void selectedItemsAreDrawnLast()
    {
        QPlotWidgetPrivate canvas;
        canvas.setXAxis(textAxis(1));
        canvas.setYAxis(valueAxis(0.0, 10.0, 3));
        canvas.setBarsOverlaid(true);
        auto *a = histogram("a", Qt::red, {8.0});
        auto *b = histogram("b", Qt::blue, {8.0});
        canvas.addPlot(a);
        canvas.addPlot(b);
        QImage image = paintToImage(canvas, QRect(0, 0, 300, 200));
        const QPoint middle = a->values().at(0).rect.center();
        QCOMPARE(QColor(image.pixel(middle)), QColor(Qt::blue));

        canvas.setSelectedPlot(0);
        QVERIFY(a->isSelected());
        QVERIFY(!b->isSelected());
        image = paintToImage(canvas, QRect(0, 0, 300, 200));
        QCOMPARE(QColor(image.pixel(middle)), QColor(Qt::red));
        canvas.setSelectedPlot(1);
        QVERIFY(!a->isSelected());
        // An index without an item clears the selection; the previous one does not stay.
        canvas.setSelectedPlot(7);
        QVERIFY(!b->isSelected());

        // The hit test asks in list order, whatever the paint order.
        canvas.setSelectedPlot(1);
        // Bar b is selected and painted on top here, yet the hit belongs to a, which comes first
        // in the list and has the same rectangle.
        paintToImage(canvas, QRect(0, 0, 300, 200));
        PlotValue value;
        const QPlotBase *item = nullptr;
        QVERIFY(canvas.plotAt(middle.x(), middle.y(), &value, &item));
        QCOMPARE(item, a);
        QCOMPARE(value.value, 8.0);
    }

    // Painting skips a hidden item and leaves its stored rectangle alone. plotAt() does not look
    // at visibility, so it still finds the bar where it was last drawn, and the legend still lists
    // it. Code that must ignore hidden items has to check for that itself.
    void hiddenItemsKeepTheirLastRectangles()
    {
        QPlotWidgetPrivate canvas;
        canvas.setXAxis(textAxis(1));
        canvas.setYAxis(valueAxis(0.0, 10.0, 3));
        auto *a = histogram("a", Qt::red, {8.0});
        canvas.addPlot(a);
        paintToImage(canvas, QRect(0, 0, 300, 200));
        const QPoint middle = a->values().at(0).rect.center();
        a->hide();
        const QImage image = paintToImage(canvas, QRect(0, 0, 300, 200));
        QCOMPARE(QColor(image.pixel(middle)), QColor(Qt::white));
        const QPlotBase *item = nullptr;
        QVERIFY(canvas.plotAt(middle.x(), middle.y(), nullptr, &item));
        QCOMPARE(item, a);
        QCOMPARE(canvas.legendEntryWidths().size(), 1);
        QVERIFY(!canvas.plotAt(1, 1, nullptr, &item));
    }

    void baseTicks()
    {
        QPlotWidgetPrivate canvas;
        canvas.setYAxis(valueAxis(-10.0, 10.0, 5));
        // The axis has 5 ticks. 6 and -1 are refused and leave the 0 in place, while 5 is
        // accepted, so the upper limit is the tick count itself and not the last index. The
        // default x axis behaves alike with 10 and 11.
        canvas.setYBaseTick(6);
        QCOMPARE(canvas.yBaseTick(), 0);
        canvas.setYBaseTick(-1);
        QCOMPARE(canvas.yBaseTick(), 0);
        canvas.setYBaseTick(5);
        QCOMPARE(canvas.yBaseTick(), 5);
        canvas.setYBaseTick(2);
        canvas.setXBaseTick(11);
        QCOMPARE(canvas.xBaseTick(), 0);
        canvas.setXBaseTick(10);
        QCOMPARE(canvas.xBaseTick(), 10);

        // The base tick gets a full line across the plot.
        const QImage image = paintToImage(canvas, QRect(0, 0, 300, 200));
        const QRect plot = canvas.plotRect();
        // Tick 2 of 0 to 4 is the middle one, value 0, so its line lies at half the height.
        const int y2 = plot.top() + plot.height() * 2 / 4;
        QCOMPARE(QColor(image.pixel(plot.center().x(), y2)), QColor(0x555555));
    }

    void axesAndItemsAreOwned()
    {
        QPlotWidgetPrivate canvas;
        QPlotAxis *x = canvas.xAxis();
        // Null is ignored, so the canvas keeps a usable axis. Passing the current axis again must
        // not delete it, which a plain "delete old, store new" would do.
        canvas.setXAxis(nullptr);
        QCOMPARE(canvas.xAxis(), x);
        canvas.setXAxis(x);
        QCOMPARE(canvas.xAxis(), x);
        auto *text = textAxis(2);
        canvas.setYAxis(text);
        QCOMPARE(canvas.yAxis(), text);

        // The bounds are the union over the items, hidden ones included: b lies at y 7 with an
        // extent of 1 and at x 4, which gives the maxima 8 and 4, and the bar of -3 gives the
        // minimum.
        auto *a = histogram("a", Qt::red, {2.0, -3.0});
        auto *b = new QPlotPointsArray("b", QPen(Qt::red), QPen(Qt::red));
        b->addPoint(7.0, 4.0, 1.0, 1.0);
        b->hide();
        auto *empty = new QPlotPointsArray("e", QPen(Qt::red), QPen(Qt::red));
        canvas.addPlot(a);
        // Adding an item twice would delete it twice later, so the repeat is dropped, as is the
        // null below.
        canvas.addPlot(a);
        canvas.addPlot(nullptr);
        canvas.addPlot(b);
        canvas.addPlot(empty);
        QCOMPARE(canvas.plotCount(), 3);
        QCOMPARE(canvas.plot(0), a);
        QCOMPARE(canvas.plot(3), nullptr);
        QCOMPARE(canvas.plot(-1), nullptr);
        QCOMPARE(canvas.minX(), 0.0);
        QCOMPARE(canvas.maxX(), 4.0);
        QCOMPARE(canvas.minY(), -3.0);
        QCOMPARE(canvas.maxY(), 8.0);

        // An item on the stack that was never added. Removing it must change nothing; deleting it
        // would be undefined behaviour.
        QPlotPointsArray foreign("f", QPen(Qt::red), QPen(Qt::red));
        canvas.removePlot(&foreign);
        QCOMPARE(canvas.plotCount(), 3);
        canvas.removePlot(b);
        QCOMPARE(canvas.plotCount(), 2);
        QCOMPARE(canvas.maxY(), 2.0);
        canvas.removePlot(a);
        // The empty array is the one item left, and it reports the default range 0 to 1. A canvas
        // with no items ends at 1 too.
        QCOMPARE(canvas.minY(), 0.0);
        QCOMPARE(canvas.maxY(), 1.0);
        canvas.addPlot(histogram("c", Qt::red, {5.0}));
        canvas.clearPlots();
        QCOMPARE(canvas.plotCount(), 0);
        QCOMPARE(canvas.maxX(), 1.0);
    }

    // The kept layout belongs to a rectangle. A new title alone does not reach it;
    // invalidateLayout() does, and so does another size, which is why the last painting is 401
    // wide and needs no call.
    void layoutIsCachedUntilInvalidated()
    {
        QPlotWidgetPrivate canvas;
        canvas.setTitle("Short");
        paintToImage(canvas, QRect(0, 0, 400, 300));
        const QRect before = canvas.titleRect();
        canvas.setTitle("A much longer title");
        paintToImage(canvas, QRect(0, 0, 400, 300));
        QCOMPARE(canvas.titleRect(), before);
        canvas.invalidateLayout();
        paintToImage(canvas, QRect(0, 0, 400, 300));
        QVERIFY(canvas.titleRect().width() > before.width());
        canvas.setTitleVisible(false);
        paintToImage(canvas, QRect(0, 0, 401, 300));
        QVERIFY(canvas.titleRect().isEmpty());
    }

    void widgetReportsHoverValues()
    {
        QPlotWidget widget("Plot");
        widget.resize(300, 200);
        widget.setXAxis(textAxis(1));
        widget.setYAxis(valueAxis(0.0, 10.0, 3));
        auto *a = histogram("a", Qt::red, {8.0});
        widget.addPlot(a);
        widget.grab(); // paints and lays out
        const QPoint inside = a->values().at(0).rect.center();
        QSignalSpy spy(&widget, &QPlotWidget::hoverPoint);

        // sendEvent() delivers at once, so the spy can be read right after the call. A failing
        // QVERIFY leaves just this lambda, not the test.
        auto move = [&](const QPoint &position) {
            QMouseEvent event(QEvent::MouseMove, position, Qt::NoButton, Qt::NoButton,
                              Qt::NoModifier);
            QApplication::sendEvent(&widget, &event);
            QVERIFY(event.isAccepted());
        };
        move(inside);
        QCOMPARE(spy.count(), 0); // hover is off by default

        widget.setHoverEnabled(true);
        move(inside);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<PlotValue>().value, 8.0);
        QCOMPARE(spy.at(0).at(1).value<const QPlotBase *>(), a);
        // Still inside the same bar, so nothing new is reported.
        move(inside + QPoint(1, 1)); // the same value
        QCOMPARE(spy.count(), 1);
        move(QPoint(2, 2)); // a miss reports nothing
        QCOMPARE(spy.count(), 1);

        // Leaving the widget sends one empty value with a null item, so listeners can drop their
        // tooltip. The second leave finds nothing hovered and stays silent.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&widget, &leave);
        QCOMPARE(spy.count(), 2);
        QVERIFY(spy.at(1).at(0).value<PlotValue>().rect.isNull());
        QCOMPARE(spy.at(1).at(1).value<const QPlotBase *>(), nullptr);
        QApplication::sendEvent(&widget, &leave);
        QCOMPARE(spy.count(), 2);

        QCOMPARE(widget.renderPixmap(-1, -1, 1.0).size(), QSize(900, 650));
        // The pointers carry values in and out: the data range 3 to 38 goes in, and the upper end
        // comes back rounded to 40 with a matching tick count.
        double minimum = 3.0;
        double maximum = 38.0;
        int ticks = 0;
        QPlotWidget::niceRange(&minimum, false, &maximum, false, &ticks, false, 0, false, 0);
        QCOMPARE(maximum, 40.0);
        QCOMPARE(ticks, 10);
    }
};

// The .moc file is included below because a Q_OBJECT class defined in a .cpp file needs its
// generated meta-object code in the same translation unit.
VELMORA_TEST_MAIN(TestPlotCanvas)
#include "tst_plotcanvas.moc"
