/*
 * Draws single plot items straight into a small image, without the canvas around them, and checks
 * their value bounds, the rectangles they store, hit tests and pixels. draw() turns values into
 * pixels using the two axes and the plot rectangle, and leaves in each value the rectangle it
 * covered, or a null one if nothing was drawn; hitTest() works from those rectangles, so it has to
 * follow a drawing. The plot areas have round sizes such as 200 x 200, so the expected positions
 * can be worked out by hand: a value counts up from the bottom row.
 */
#include "tests/support/testmain.h"

#include "plot/qgradienplotboxwhiskers.h"
#include "plot/qplotboxwhiskers.h"
#include "plot/qplotcurve.h"
#include "plot/qplotgradienthistogram.h"
#include "plot/qplothistogram.h"
#include "plot/qplotmultipointsarray.h"
#include "plot/qplotnumericaxis.h"
#include "plot/qplotpointsarray.h"
#include "plot/qplotsymbolicaxis.h"

#include <QImage>
#include <QPainter>

namespace {

const QRect nullRect(0, 0, 0, 0);

// A white picture the items are drawn into, without antialiasing.
struct Canvas
{
    // Large enough for the widest plot area used here, which ends at column 499.
    QImage image{500, 300, QImage::Format_ARGB32};
    Canvas() { image.fill(Qt::white); }

    // Forwards to the item's draw() with defaults for a lone item without base ticks. Note the
    // different order: here the base ticks come last, while the item takes them before the
    // rectangle. The painter lives just for this call, so the image can be read afterwards and
    // several items can be drawn over each other.
    void draw(QPlotBase &item, const QPlotAxis &x, const QPlotAxis &y, const QRect &plotRect,
              int groupCount = 1, int groupIndex = 0, int yBaseTick = 0, int xBaseTick = 0)
    {
        QPainter painter(&image);
        painter.setFont(QFont("DejaVu Sans", 7));
        item.draw(&painter, &x, &y, yBaseTick, xBaseTick, plotRect, groupCount, groupIndex);
    }
    // Forces the pixel to be opaque so that it can be compared with qRgb(), which sets full alpha.
    QRgb at(int x, int y) const { return image.pixel(x, y) | 0xff000000; }
    // Counts the pixels of a rectangle, edges included, that pass the test. The rectangle has to
    // lie inside the image.
    template <typename Test>
    int count(const QRect &rect, Test test) const
    {
        int n = 0;
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                if (test(QColor(image.pixel(x, y))))
                    ++n;
        return n;
    }
    // Rows of column x that have the colour.
    QVector<int> rowsWithColor(int x, QRgb color) const
    {
        QVector<int> rows;
        for (int y = 0; y < image.height(); ++y)
            if (at(x, y) == (color | 0xff000000))
                rows.append(y);
        return rows;
    }
    // Searches the whole image, for tests where a wrongly drawn item could land anywhere.
    bool hasColor(QRgb color) const
    {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (at(x, y) == (color | 0xff000000))
                    return true;
        return false;
    }
};

// Equal within the rounding of a gradient.
bool close(QRgb pixel, const QColor &color)
{
    // Allows 3 steps per channel and ignores alpha.
    return qAbs(qRed(pixel) - color.red()) <= 3 && qAbs(qGreen(pixel) - color.green()) <= 3
           && qAbs(qBlue(pixel) - color.blue()) <= 3;
}

// The axis divides its length into n equal slots and places items at their centres: three
// categories on 300 pixels have them at 50, 150 and 250.
QPlotSymbolicAxis categories(int n)
{
    QStringList labels;
    for (int i = 0; i < n; ++i)
        labels << QString::number(i);
    return QPlotSymbolicAxis("C", labels);
}

} // namespace

// The items live on the stack here because no canvas takes them over. A test creates its own
// items, axes and image, so the tests do not depend on each other's drawings.
class TestPlotItems : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setFont(QFont("DejaVu Sans")); }

    // A null rectangle marks a value that has not been drawn. QRect computes right as left + width
    // - 1, so the default one ends at -1 and contains no point.
    void plotValueDefaults()
    {
        const PlotValue value;
        QCOMPARE(value.value, 0.0);
        QVERIFY(!value.color.isValid());
        QVERIFY(value.rect.isNull());
        QCOMPARE(value.rect.right(), -1);
        QCOMPARE(value.rect.bottom(), -1);
        QVERIFY(value.data.isEmpty());
    }

    void plotValueTravelsThroughQueuedSignals()
    {
        // Looking a type up by name works after registration, and a queued signal needs that to
        // copy its arguments into the event.
        registerPlotValueType();
        QVERIFY(QMetaType::type("PlotValue") != QMetaType::UnknownType);
        PlotValue value;
        value.value = 2.5;
        value.data.insert("id", 7);
        const QVariant carried = QVariant::fromValue(value);
        QCOMPARE(carried.value<PlotValue>().data.value("id").toInt(), 7);
        QCOMPARE(carried.value<PlotValue>().value, 2.5);
    }

    // Without a format the precision sets the number of decimals. A format follows the printf
    // rules and makes the precision irrelevant: "%5.2lf" yields two decimals although the
    // precision is 0, and "%%" prints one percent sign.
    void formatValue_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("precision");
        QTest::addColumn<QString>("text");
        QTest::newRow("default format") << 1.5 << QString() << 3 << "1.500";
        QTest::newRow("precision 0") << 2.4 << QString() << 0 << "2";
        QTest::newRow("own format") << 1.5 << QString("%.1f %%") << 3 << "1.5 %";
        QTest::newRow("own format wins") << 12.345 << QString("%5.2lf") << 0 << "12.35";
    }
    void formatValue()
    {
        QFETCH(double, value);
        QFETCH(QString, format);
        QFETCH(int, precision);
        QFETCH(QString, text);
        QCOMPARE(qplotFormatValue(value, format, precision), text);
    }

    // The size is not the width of the figure. A circle of size 6 reaches 6 pixels to the left and
    // up and covers 12, a diamond reaches half the size to either side, and the upward triangle
    // keeps its own fixed extent. Shape numbers outside the table fall back to the circle.
    void markerBounds_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<QRect>("bounds");
        // Around (50, 40) with size 6 (h = 3).
        QTest::newRow("circle") << 0 << QRect(44, 34, 12, 12);
        QTest::newRow("square") << 1 << QRect(44, 34, 12, 12);
        QTest::newRow("diamond") << 2 << QRect(QPoint(47, 37), QPoint(53, 43));
        QTest::newRow("triangle up, fixed size") << 3 << QRect(QPoint(46, 36), QPoint(53, 43));
        QTest::newRow("triangle down") << 4 << QRect(QPoint(47, 37), QPoint(52, 43));
        QTest::newRow("plus") << 5 << QRect(45, 35, 11, 11);
        QTest::newRow("cross") << 6 << QRect(45, 35, 11, 11);
        QTest::newRow("star") << 7 << QRect(44, 34, 12, 12);
        QTest::newRow("ball") << 8 << QRect(43, 33, 14, 14);
        QTest::newRow("9 is a circle") << 9 << QRect(44, 34, 12, 12);
        QTest::newRow("-1 is a circle") << -1 << QRect(44, 34, 12, 12);
    }
    void markerBounds()
    {
        QFETCH(int, shape);
        QFETCH(QRect, bounds);
        QImage image(100, 100, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QRect out;
        QPlotCurve::drawMarker(&painter, 50, 40, shape, 6, QPen(Qt::red), QBrush(Qt::red), &out);
        QCOMPARE(out, bounds);
        // drawMarker() leaves its pen set on the painter, except for the ball, so a caller that
        // needs its former pen has to set it again.
        if (shape != QPlotCurve::MarkerBall)
            QCOMPARE(painter.pen().color(), QColor(Qt::red));
        // The rectangle is optional; passing null must draw the same figure.
        QPlotCurve::drawMarker(&painter, 50, 40, shape, 6, QPen(Qt::red), QBrush(Qt::red), nullptr);
        // The painter has to be finished before the pixels are read.
        painter.end();
        // The figure stays inside its square (the pen of a filled square or
        // circle reaches its right and bottom edges).
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
                if ((image.pixel(x, y) & 0xffffff) != 0xffffff)
                    QVERIFY2(bounds.adjusted(0, 0, 1, 1).contains(x, y),
                             qPrintable(QString("pixel %1,%2").arg(x).arg(y)));
    }

    // Two positive extents are used as up and down. If one is zero or negative, the other counts
    // in both directions; if both are negative, the point has none.
    void pointExtents_data()
    {
        QTest::addColumn<double>("e1");
        QTest::addColumn<double>("e2");
        QTest::addColumn<double>("up");
        QTest::addColumn<double>("down");
        QTest::newRow("both negative") << -1.0 << -2.0 << 0.0 << 0.0;
        QTest::newRow("one negative") << 2.0 << -1.0 << 2.0 << 2.0;
        QTest::newRow("one zero") << 0.0 << 3.0 << 3.0 << 3.0;
        QTest::newRow("both positive") << 1.0 << 3.0 << 1.0 << 3.0;
    }
    void pointExtents()
    {
        QFETCH(double, e1);
        QFETCH(double, e2);
        QFETCH(double, up);
        QFETCH(double, down);
        QPlotPointsArray points("p", QPen(Qt::black), QPen(Qt::gray));
        // The y value comes first, then x, then the extents. With 1 up and 3 down, the point at 10
        // makes the y bounds 7 to 11; x has no extent.
        points.addPoint(10.0, 5.0, e1, e2);
        QCOMPARE(points.points().at(0).up, up);
        QCOMPARE(points.points().at(0).down, down);
        QCOMPARE(points.minY(), 10.0 - down);
        QCOMPARE(points.maxY(), 10.0 + up);
        QCOMPARE(points.minX(), 5.0);
        QCOMPARE(points.maxX(), 5.0);
    }

    // An empty array reports 0 to 1. The first point replaces that range, and later points widen
    // it by their value and extents: 4 with an extent of 1 brings the minimum to 3.
    void pointBoundsWidenAndSurviveRemoval()
    {
        QPlotPointsArray points("p", QPen(Qt::black), QPen(Qt::gray));
        QCOMPARE(points.minX(), 0.0);
        QCOMPARE(points.maxY(), 1.0);
        points.addPoint(10.0, 5.0, 0, 0);
        points.addPoint(4.0, 9.0, 1, 1);
        points.addPoint(12.0, -1.0, 0, 0);
        QCOMPARE(points.minX(), -1.0);
        QCOMPARE(points.maxX(), 9.0);
        QCOMPARE(points.minY(), 3.0);
        QCOMPARE(points.maxY(), 12.0);
        // Indices without a point are ignored.
        points.removeAt(5);
        points.removeAt(-1);
        QCOMPARE(points.count(), 3);
        // This takes out the point at x -1, but the bounds keep it. Removal can therefore leave a
        // range wider than the data; clear() starts afresh, as the next point shows.
        points.removeAt(2);
        QCOMPARE(points.count(), 2);
        QCOMPARE(points.minX(), -1.0); // not recomputed
        points.clear();
        points.addPoint(100.0, 50.0, 0, 0);
        QCOMPARE(points.minX(), 50.0);
        QCOMPARE(points.minY(), 100.0);
    }

    // The error bars take over the colour of the new pen and keep their own width.
    void setPenRecoloursErrorBars()
    {
        QPlotPointsArray points("p", QPen(Qt::black), QPen(QBrush(Qt::gray), 3));
        points.setPen(QPen(Qt::blue));
        QCOMPARE(points.errorBarPen().color(), QColor(Qt::blue));
        QCOMPARE(points.errorBarPen().width(), 3);
    }

    // On this 200 x 200 area the point 50 at x 5 lands at 100 + 200 * 5 / 10 = 200 and 249 - 200 *
    // 50 / 100 = 149. A marker of size 3 then covers columns 197 to 202 and rows 146 to 151.
    void pointsOnNumericAxes()
    {
        QPlotNumericAxis x("x", 0.0, 10.0, 3, 0, 1, false);
        QPlotNumericAxis y("y", 0.0, 100.0, 3, 0, 1, false);
        QPlotPointsArray points("p", QPen(Qt::black), QPen(Qt::gray));
        points.setMarkersVisible(true);
        points.setMarkerSize(3);
        points.setHoverable(true);
        points.addPoint(50.0, 5.0, 0, 0, {{"id", 1}});
        points.addPoint(0.0, 0.0, 0, 0, {{"id", 2}});
        points.addPoint(150.0, 10.0, 0, 0, {{"id", 3}}); // above the plot area
        Canvas canvas;
        const QRect plotRect(QPoint(100, 50), QPoint(299, 249)); // 200 x 200
        canvas.draw(points, x, y, plotRect);
        QCOMPARE(points.points().at(0).value.rect, QRect(197, 146, 6, 6)); // (200, 149)
        QCOMPARE(points.points().at(1).value.rect, QRect(97, 246, 6, 6));  // (100, 249)
        // The value 150 lies above the axis maximum, so the point gets no marker rectangle and
        // cannot be hit.
        QCOMPARE(points.points().at(2).value.rect, QRect());

        PlotValue hit;
        QVERIFY(points.hitTest(200, 149, &hit));
        QCOMPARE(hit.data.value("id").toInt(), 1);
        QVERIFY(points.hitTest(197, 146, &hit)); // corners included
        QVERIFY(points.hitTest(202, 151, &hit));
        // Column 203 is the first one beyond the marker.
        QVERIFY(!points.hitTest(203, 149, &hit));
        QVERIFY(!points.hitTest(300, 50, &hit));
        // Switching hovering off refuses the hit even though the rectangle is still stored.
        points.setHoverable(false);
        QVERIFY(!points.hitTest(200, 150, &hit));
    }

    // Markers are off by default. The point is drawn without one, stores no rectangle and so
    // offers nothing to hit, even when the item is hoverable.
    void hiddenMarkersCannotBeHovered()
    {
        QPlotNumericAxis x("x", 0.0, 10.0, 3, 0, 1, false);
        QPlotNumericAxis y("y", 0.0, 100.0, 3, 0, 1, false);
        QPlotPointsArray points("p", QPen(Qt::black), QPen(Qt::gray));
        points.setHoverable(true);
        points.addPoint(50.0, 5.0, 0, 0);
        Canvas canvas;
        canvas.draw(points, x, y, QRect(QPoint(100, 50), QPoint(299, 249)));
        QVERIFY(points.points().at(0).value.rect.isNull());
        QVERIFY(!points.hitTest(200, 150, nullptr));
    }

    void pointsOnATextAxisStopAtTheLastCategory()
    {
        const QPlotSymbolicAxis x = categories(3);
        QPlotNumericAxis y("y", 0.0, 10.0, 3, 0, 1, false);
        QPlotPointsArray points("p", QPen(Qt::red), QPen(Qt::gray));
        points.setMarkersVisible(true);
        points.setMarkerSize(2);
        // Five points meet three categories. The first three sit at the category centres 50, 150
        // and 250; the last two have no category and must be left out together with the line to
        // them.
        for (int i = 0; i < 5; ++i)
            points.addPoint(5.0, i, 0, 0);
        Canvas canvas;
        const QRect plotRect(QPoint(0, 0), QPoint(299, 99));
        canvas.draw(points, x, y, plotRect);
        QCOMPARE(points.points().at(0).value.rect, QRect(48, 47, 4, 4)); // at (50, 49)
        QCOMPARE(points.points().at(2).value.rect, QRect(248, 47, 4, 4));
        QVERIFY(points.points().at(3).value.rect.isNull());
        QVERIFY(points.points().at(4).value.rect.isNull());
        // No line beyond the third category's centre.
        QCOMPARE(canvas.at(280, 50), qRgb(255, 255, 255));
        QCOMPARE(canvas.at(150, 50), qRgb(255, 0, 0));
    }

    void errorBarSpacing()
    {
        // 26 points 4 pixels apart on a 101-pixel axis.
        QPlotNumericAxis x("x", 0.0, 101.0, 3, 0, 1, false);
        QPlotNumericAxis y("y", 0.0, 100.0, 3, 0, 1, false);
        QPlotPointsArray points("p", QPen(Qt::white), QPen(Qt::green));
        points.setLinesVisible(false);
        points.setErrorBarsVisible(true);
        // An error bar is drawn when it is at least this far from the last one drawn. After column
        // 0, the points at 4 and 8 are too close and 12 is the next, which gives steps of 12 and
        // not 10.
        points.setErrorBarSpacing(10);
        for (int i = 0; i < 26; ++i)
            points.addPoint(50.0, 4.0 * i, 10, 10);
        Canvas canvas;
        canvas.draw(points, x, y, QRect(QPoint(0, 0), QPoint(100, 199)));
        // Stems at 0, 12, 24, ... (every third point).
        QVector<int> columns;
        // Row 90 lies between the upper cap at 79 and the point at 99, so it is crossed by stems
        // and not by caps.
        for (int px = 0; px <= 100; ++px)
            if (canvas.at(px, 90) == qRgb(0, 255, 0))
                columns.append(px);
        QCOMPARE(columns, QVector<int>({0, 12, 24, 36, 48, 60, 72, 84, 96}));
        // The caps lie 20 pixels above and below the point (y = 99).
        QCOMPARE(canvas.at(3, 79), qRgb(0, 255, 0));
        QCOMPARE(canvas.at(3, 119), qRgb(0, 255, 0));
        QCOMPARE(canvas.at(4, 79), qRgb(255, 255, 255));
        QCOMPARE(canvas.at(0, 78), qRgb(255, 255, 255));

        // A fresh image, because the stems of the first drawing would be counted again.
        Canvas every;
        // A spacing of 0 thins nothing out, so the 26 points get 26 stems.
        points.setErrorBarSpacing(0);
        every.draw(points, x, y, QRect(QPoint(0, 0), QPoint(100, 199)));
        int stems = 0;
        for (int px = 0; px <= 100; ++px)
            if (every.at(px, 90) == qRgb(0, 255, 0))
                ++stems;
        QCOMPARE(stems, 26);
    }

    // The values equal the one value of the flat axis, so no range check would sort them out; the
    // items have to notice that the span is zero before dividing by it. Points and bars are tried
    // with the flat axis in either direction.
    void zeroSpanDrawsNothing()
    {
        QPlotNumericAxis x("x", 0.0, 10.0, 3, 0, 1, false);
        QPlotNumericAxis flat("y", 5.0, 5.0, 3, 0, 1, false);
        QPlotPointsArray points("p", QPen(Qt::red), QPen(Qt::red));
        points.setMarkersVisible(true);
        points.setHoverable(true);
        points.addPoint(5.0, 2.0, 0, 0);
        points.addPoint(5.0, 4.0, 0, 0);
        QPlotHistogram bars("h", QPen(Qt::red), QBrush(Qt::red), 1);
        bars.addValue(5.0);
        QPlotBoxWhiskers boxes("b", QPen(Qt::red));
        boxes.addBox(5.0, 1, 1, 2, 2, Qt::red);
        QPlotMultiPointsArray columns("m", QPen(Qt::red));
        columns.setMarkersVisible(true);
        columns.addColumn({5.0, 5.0});
        const QPlotSymbolicAxis text = categories(2);
        Canvas canvas;
        const QRect plotRect(QPoint(10, 10), QPoint(209, 109));
        canvas.draw(points, x, flat, plotRect);
        canvas.draw(points, flat, x, plotRect);
        canvas.draw(bars, text, flat, plotRect);
        canvas.draw(bars, flat, text, plotRect);
        canvas.draw(boxes, text, flat, plotRect);
        canvas.draw(columns, text, flat, plotRect);
        QVERIFY(!canvas.hasColor(qRgb(255, 0, 0)));
        QVERIFY(points.points().at(0).value.rect.isNull());
        QVERIFY(bars.values().at(0).rect.isNull());
        QVERIFY(boxes.boxes().at(0).value.rect.isNull());
        // No rectangle was stored, so hovering finds nothing either.
        QVERIFY(!points.hitTest(10, 110, nullptr));
    }

    void multiPointsBounds()
    {
        QPlotMultiPointsArray columns("m", QPen(Qt::black));
        // A column without values is counted but leaves the y bounds at 0.
        columns.addColumn({});
        QCOMPARE(columns.minY(), 0.0);
        QCOMPARE(columns.maxY(), 0.0);
        // One data map is given for three values. The first value takes it and the other two stay
        // without data.
        columns.addColumn({3.0, -2.0, 7.0}, {{{"a", 1}}});
        QCOMPARE(columns.minY(), -2.0);
        QCOMPARE(columns.maxY(), 7.0);
        // The third column is empty: count() becomes 3, while maxX stays at 1, the index of the
        // last column that has values.
        columns.addColumn({});
        QCOMPARE(columns.minY(), -2.0);
        QCOMPARE(columns.maxX(), 1.0);
        QCOMPARE(columns.count(), 3);
        QCOMPARE(columns.columns().at(1).values.at(0).data.value("a").toInt(), 1);
        QVERIFY(columns.columns().at(1).values.at(1).data.isEmpty());

        // The first values replace the initial 0, otherwise the minimum would stay at 0 and not
        // become 4.
        QPlotMultiPointsArray fresh("n", QPen(Qt::black));
        fresh.addColumn({4.0, 6.0});
        QCOMPARE(fresh.minY(), 4.0);
        QCOMPARE(fresh.maxY(), 6.0);
    }

    // Each column with values contributes the mean of its markers to one joining line. The empty
    // middle column has no mean and is skipped; treating it as 0 would pull the line down to the
    // bottom.
    void multiPointsJoinMeansOverEmptyColumns()
    {
        const QPlotSymbolicAxis x = categories(3);
        QPlotNumericAxis y("y", 0.0, 100.0, 3, 0, 1, false);
        QPlotMultiPointsArray columns("m", QPen(Qt::blue));
        columns.setMarkersVisible(true);
        columns.setMarkerSize(2);
        columns.setHoverable(true);
        columns.addColumn({20.0, 40.0}, {{{"n", 1}}, {{"n", 2}}});
        columns.addColumn({});
        columns.addColumn({30.0}, {{{"n", 3}}});
        Canvas canvas;
        const QRect plotRect(QPoint(0, 0), QPoint(299, 99)); // H = 100
        canvas.draw(columns, x, y, plotRect);
        // Markers at x 50 and 250; the means at y 69 ((79 + 59) / 2) and 69.
        QCOMPARE(columns.columns().at(0).values.at(0).rect, QRect(48, 77, 4, 4));
        QCOMPARE(columns.columns().at(0).values.at(1).rect, QRect(48, 57, 4, 4));
        QCOMPARE(columns.columns().at(2).values.at(0).rect, QRect(248, 67, 4, 4));
        // One line from the first mean straight to the third.
        QCOMPARE(canvas.at(149, 69), qRgb(0, 0, 255));
        PlotValue hit;
        QVERIFY(columns.hitTest(249, 69, &hit));
        QCOMPARE(hit.data.value("n").toInt(), 3);
    }

    // The upper x bound is 0 after the first bar and from the second bar on equals the number of
    // bars. The y bounds start with the first value, so 3 alone gives 3 to 3.
    void histogramBounds()
    {
        QPlotHistogram bars("h", QPen(Qt::black), QBrush(Qt::gray), 2);
        bars.addValue(3.0);
        QCOMPARE(bars.minX(), 0.0);
        QCOMPARE(bars.maxX(), 0.0);
        QCOMPARE(bars.minY(), 3.0);
        QCOMPARE(bars.maxY(), 3.0);
        bars.addValue(-1.0);
        QCOMPARE(bars.maxX(), 2.0);
        QCOMPARE(bars.minY(), -1.0);
        bars.addValue(2.0);
        QCOMPARE(bars.maxX(), 3.0);

        // Writing to an index without a bar changes nothing, bounds included, and reading one
        // gives 0.
        bars.setValue(-1, 50.0, Qt::red);
        bars.setValue(3, 50.0, Qt::red);
        QCOMPARE(bars.maxY(), 3.0);
        QCOMPARE(bars.value(3), 0.0);
        QCOMPARE(bars.value(-1), 0.0);
        // Replacing a value widens the bounds just as adding one does.
        bars.setValue(1, 10.0, Qt::red);
        QCOMPARE(bars.value(1), 10.0);
        QCOMPARE(bars.values().at(1).color, QColor(Qt::red));
        QCOMPARE(bars.maxY(), 10.0);

        // The spacing is held at 1 or more.
        bars.setBarSpacing(0);
        QCOMPARE(bars.barSpacing(), 1);
        // Sets the flag that valuesShown() reports, the same one that setValuesShown() sets.
        bars.setShowValueLabels(true);
        QVERIFY(bars.valuesShown());
    }

    // A bar takes a third of its category, or less when more than three share it: 100 / 3 = 33
    // pixels, and 100 / 4 = 25 in a group of four. The first one starts one pixel right of the
    // category's edge. A lone bar stands exactly where the middle one of three would.
    void verticalBars_data()
    {
        QTest::addColumn<int>("groupCount");
        QTest::addColumn<int>("groupIndex");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        // Plot area from x 100, 400 wide, 4 categories of 100 pixels.
        QTest::newRow("alone") << 1 << 0 << 134 << 166;
        QTest::newRow("first of three") << 3 << 0 << 101 << 133;
        QTest::newRow("middle of three") << 3 << 1 << 134 << 166;
        QTest::newRow("last of three") << 3 << 2 << 167 << 199;
        QTest::newRow("first of four") << 4 << 0 << 101 << 125;
    }
    void verticalBars()
    {
        QFETCH(int, groupCount);
        QFETCH(int, groupIndex);
        QFETCH(int, left);
        QFETCH(int, right);
        const QPlotSymbolicAxis x = categories(4);
        QPlotNumericAxis y("y", 0.0, 10.0, 3, 0, 1, false);
        QPlotHistogram bars("h", QPen(Qt::black), QBrush(Qt::gray), 2);
        // The values cover half height, the axis maximum, zero and a quarter.
        for (double v : {5.0, 10.0, 0.0, 2.5})
            bars.addValue(v);
        Canvas canvas;
        const QRect plotRect(QPoint(100, 0), QPoint(499, 199)); // 400 x 200
        canvas.draw(bars, x, y, plotRect, groupCount, groupIndex);
        const QRect first = bars.values().at(0).rect;
        QCOMPARE(first.left(), left);
        QCOMPARE(first.right(), right);
        QCOMPARE(first.top(), 99);     // 199 - 200 * 5 / 10
        QCOMPARE(first.bottom(), 198); // down to B - 1
        QCOMPARE(bars.values().at(1).rect.left(), left + 100);
        // The maximum would reach row 199 - 200 = -1, so the top is held at the first row of the
        // plot area.
        QCOMPARE(bars.values().at(1).rect.top(), 0);
        QCOMPARE(bars.values().at(2).rect.top(), 199); // a zero bar is the bottom row
        QCOMPARE(bars.values().at(2).rect.bottom(), 199);
        QCOMPARE(bars.values().at(3).rect.top(), 149);
    }

    // The base tick moves the foot of the bars to the row of value 0. Positive bars end one row
    // above it and negative ones start one row below, so 5 covers rows 49 to 98 and -5 covers 100
    // to 149, and row 99 stays free for the base line. A bar of 0 covers just that row.
    void barsFromABaseTick()
    {
        const QPlotSymbolicAxis x = categories(3);
        QPlotNumericAxis y("y", -10.0, 10.0, 3, 0, 1, false); // tick 1 is the value 0
        QPlotHistogram bars("h", QPen(Qt::black), QBrush(Qt::gray), 2);
        bars.addValue(5.0);
        bars.addValue(-5.0);
        bars.addValue(0.0);
        Canvas canvas;
        const QRect plotRect(QPoint(0, 0), QPoint(299, 199)); // base y = 199 - 100 = 99
        canvas.draw(bars, x, y, plotRect, 1, 0, 1);
        QCOMPARE(bars.values().at(0).rect.top(), 49);
        QCOMPARE(bars.values().at(0).rect.bottom(), 98);
        QCOMPARE(bars.values().at(1).rect.top(), 100);
        QCOMPARE(bars.values().at(1).rect.bottom(), 149);
        QCOMPARE(bars.values().at(2).rect.top(), 99);
        QCOMPARE(bars.values().at(2).rect.bottom(), 99);
    }

    // With the text axis on the left the bars grow to the right, and the categories count from the
    // bottom. 50 maps to column 100 and the bar ends one before it. Its height is 50 / 3 = 16
    // rows.
    void horizontalBars()
    {
        QPlotNumericAxis x("x", 0.0, 100.0, 3, 0, 1, false);
        const QPlotSymbolicAxis y = categories(2);
        QPlotHistogram bars("h", QPen(Qt::black), QBrush(Qt::gray), 2);
        bars.addValue(50.0);
        bars.addValue(100.0);
        bars.addValue(70.0); // beyond the categories
        Canvas canvas;
        const QRect plotRect(QPoint(0, 0), QPoint(199, 99)); // 200 x 100
        canvas.draw(bars, x, y, plotRect);
        // Category 0 is the lower half (rows 50..99), its bar a third of it.
        const QRect first = bars.values().at(0).rect;
        QCOMPARE(first.left(), 1);
        QCOMPARE(first.right(), 99);
        QCOMPARE(first.top(), 66);
        QCOMPARE(first.height(), 16);
        const QRect second = bars.values().at(1).rect;
        // 100 maps to column 200, which is held at the last column, 199, before one is taken off.
        QCOMPARE(second.right(), 198); // at most R, then to x - 1
        QCOMPARE(second.top(), 16);
        QVERIFY(bars.values().at(2).rect.isNull());
    }

    // The vertical base line is at column 100. 50 maps to column 150 and fills 101 to 149; -50
    // maps to 50 and fills 50 to 98, so neither bar paints over the line.
    void horizontalBarsFromABaseTick()
    {
        QPlotNumericAxis x("x", -100.0, 100.0, 3, 0, 1, false); // tick 1 at x 100
        const QPlotSymbolicAxis y = categories(2);
        QPlotHistogram bars("h", QPen(Qt::black), QBrush(Qt::gray), 2);
        bars.addValue(50.0);
        bars.addValue(-50.0);
        Canvas canvas;
        canvas.draw(bars, x, y, QRect(QPoint(0, 0), QPoint(199, 99)), 1, 0, 0, 1);
        QCOMPARE(bars.values().at(0).rect.left(), 101);
        QCOMPARE(bars.values().at(0).rect.right(), 149);
        QCOMPARE(bars.values().at(1).rect.left(), 50);
        QCOMPARE(bars.values().at(1).rect.right(), 98);
    }

    // The gap value keeps its category, so the third bar still stands at 250 and does not move up
    // to 150. The gap itself gets no rectangle, no pixel and no hit.
    void gapValuesLeaveAGap()
    {
        const QPlotSymbolicAxis x = categories(3);
        QPlotNumericAxis y("y", 0.0, 10.0, 3, 0, 1, false);
        QPlotHistogram bars("h", QPen(Qt::red), QBrush(Qt::red), 2);
        bars.setHoverable(true);
        bars.addValue(5.0);
        bars.addValue(QPlotHistogram::GapValue);
        bars.addValue(5.0);
        Canvas canvas;
        canvas.draw(bars, x, y, QRect(QPoint(0, 0), QPoint(299, 99)));
        QVERIFY(!bars.values().at(0).rect.isNull());
        QVERIFY(bars.values().at(1).rect.isNull());
        QVERIFY(!bars.values().at(2).rect.isNull());
        // Row 80 is well inside a bar of value 5, which starts at row 49, so a bar drawn by
        // mistake would show.
        QCOMPARE(canvas.at(150, 80), qRgb(255, 255, 255));
        QVERIFY(!bars.hitTest(150, 80, nullptr));
        PlotValue hit;
        QVERIFY(bars.hitTest(250, 80, &hit));
        QCOMPARE(hit.value, 5.0);
    }

    void hoverNeedsHoverableAndTakesTheFirstValue()
    {
        const QPlotSymbolicAxis x = categories(1);
        QPlotNumericAxis y("y", 0.0, 10.0, 3, 0, 1, false);
        QPlotHistogram bars("h", QPen(Qt::black), QBrush(Qt::gray), 2);
        bars.addValue(8.0, QColor(), {{"n", 1}});
        bars.addValue(6.0, QColor(), {{"n", 2}});
        Canvas canvas;
        // Two values on one category: only the first is drawn; the second
        // value's index reaches the category count and stops the drawing.
        canvas.draw(bars, x, y, QRect(QPoint(0, 0), QPoint(299, 99)));
        // The bar has its rectangle by now; the item just is not hoverable yet.
        QVERIFY(!bars.hitTest(150, 90, nullptr));
        bars.setHoverable(true);
        PlotValue hit;
        QVERIFY(bars.hitTest(150, 90, &hit));
        QCOMPARE(hit.data.value("n").toInt(), 1);
    }

    // The bars are filled white with a blue pen, so blue inside a bar, away from its outline, can
    // come from the text alone. The plot area starts at row 20, which leaves room for a text over
    // the tall bar, whose top is row 39.
    void valueTextsInsideOrAboveTheBar()
    {
        const QPlotSymbolicAxis x = categories(2);
        QPlotNumericAxis y("y", 0.0, 100.0, 3, 0, 1, false);
        y.setValuePrecision(0);
        QPlotHistogram bars("h", QPen(Qt::blue), QBrush(Qt::white), 2);
        bars.setValuesShown(true);
        bars.addValue(90.0); // tall bar: text inside
        bars.addValue(4.0);  // low bar: text above
        Canvas canvas;
        canvas.draw(bars, x, y, QRect(QPoint(0, 20), QPoint(299, 219)));
        // Text is smoothed, so this accepts strong blues and not just the exact pen colour.
        auto bluePixelsIn = [&](const QRect &rect) {
            return canvas.count(rect,
                                [](const QColor &c) { return c.red() < 128 && c.blue() > 200; });
        };
        const QRect tall = bars.values().at(0).rect;
        const QRect low = bars.values().at(1).rect;
        QVERIFY(bluePixelsIn(tall.adjusted(2, 2, -2, -2)) > 0);
        // The low bar is 8 rows high, too little for the text. The searched strip ends a few rows
        // above the bar so that its outline is not counted.
        QVERIFY(bluePixelsIn(QRect(low.left(), low.top() - 30, low.width(), 26)) > 0);
        QCOMPARE(bluePixelsIn(low.adjusted(2, 1, -2, -1)), 0);

        // Forces the text above the bar even where it would fit inside.
        bars.setValuesAboveBars(true);
        Canvas above;
        above.draw(bars, x, y, QRect(QPoint(0, 20), QPoint(299, 219)));
        // The lambda refers to canvas, so the new picture is put there to be searched by the same
        // code.
        canvas.image = above.image;
        QCOMPARE(bluePixelsIn(tall.adjusted(2, 2, -2, -2)), 0);
    }

    // With text on both axes a value names a row, counted from 1: 2 is the row with index 1 and 4
    // the one with index 3, while 0 would be row -1. The bar ends at the middle of its row, which
    // is 50 pixels high here.
    void bothTextAxes()
    {
        const QPlotSymbolicAxis x = categories(3);
        const QPlotSymbolicAxis y = categories(4);
        QPlotHistogram bars("h", QPen(Qt::black), QBrush(Qt::gray), 2);
        bars.addValue(2.0);
        bars.addValue(0.0); // row -1: skipped
        bars.addValue(4.0);
        Canvas canvas;
        canvas.draw(bars, x, y, QRect(QPoint(0, 0), QPoint(299, 199)));
        // w = 100 / 3 = 33; row 1: top = 199 - 50 - 25.
        QCOMPARE(bars.values().at(0).rect, QRect(QPoint(34, 124), QPoint(66, 198)));
        QVERIFY(bars.values().at(1).rect.isNull());
        QCOMPARE(bars.values().at(2).rect.top(), 24); // row 3 of 4
    }

    void gradientBars()
    {
        QPlotGradientHistogram bars("g", QColor(Qt::red), QColor(Qt::blue), 2);
        QCOMPARE(bars.pen().color(), QColor(Qt::black));
        QCOMPARE(bars.brush().style(), Qt::DiagCrossPattern);
        QImage image(60, 60, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        const QPen pen(Qt::green);
        painter.setPen(pen);
        PlotValue plain;
        // The bars are drawn directly with their corner pixels, without axes. A value without a
        // colour gets the two colours of the item.
        bars.drawBar(&painter, 0, 0, 19, 49, &plain);
        PlotValue own;
        own.color = QColor(Qt::yellow);
        bars.drawBar(&painter, 30, 0, 49, 49, &own);
        QCOMPARE(painter.pen().color(), QColor(Qt::green)); // restored
        // Two equal colours make a flat fill, so this bar can be compared exactly. It also shows
        // that new colours take effect for the next bar drawn.
        bars.setColors(Qt::magenta, Qt::magenta);
        bars.drawBar(&painter, 55, 0, 59, 49, &plain);
        painter.end();
        // Outer edge: color2 at the top, color1 at the bottom; inside reversed.
        QVERIFY(qBlue(image.pixel(10, 0)) > 200 && qRed(image.pixel(10, 0)) < 60);
        QVERIFY(qRed(image.pixel(10, 49)) > 200 && qBlue(image.pixel(10, 49)) < 60);
        QVERIFY(qRed(image.pixel(10, 1)) > 200);
        QVERIFY(qBlue(image.pixel(10, 48)) > 200);
        // A bar's own colour and that colour darker.
        QVERIFY(close(image.pixel(40, 49), QColor(Qt::yellow)));
        QVERIFY(close(image.pixel(40, 0), QColor(Qt::yellow).darker(200)));
        QCOMPARE(image.pixel(57, 25) & 0xffffff, QColor(Qt::magenta).rgb() & 0xffffff);
    }

    // The arguments are the centre, the box extents up and down, then the whisker extents up and
    // down. The bounds reach to the whisker ends: 10 - 5 = 5 and 10 + 3 = 13.
    void boxBounds()
    {
        QPlotBoxWhiskers boxes("b", QPen(Qt::black));
        boxes.addBox(10.0, 2.0, 1.0, 3.0, 5.0);
        QCOMPARE(boxes.minY(), 5.0);
        QCOMPARE(boxes.maxY(), 13.0);
        QCOMPARE(boxes.maxX(), 0.0);
        // Negative whisker extents mean no whiskers, so the upper bound comes from the box: 20 + 1
        // = 21.
        boxes.addBox(20.0, 1.0, 1.0, -1.0, -1.0);
        QCOMPARE(boxes.maxY(), 21.0);
        QCOMPARE(boxes.maxX(), 2.0);
        boxes.setBoxWidth(-3);
        QCOMPARE(boxes.boxWidth(), 1);
    }

    // The centre 50 lies on row 199 - 100 = 99, and one unit is two pixels. The box therefore runs
    // from 99 - 20 = 79 down to 99 + 40 = 139, with whisker ends at 39 and 179.
    void verticalBoxes()
    {
        const QPlotSymbolicAxis x = categories(2);
        QPlotNumericAxis y("y", 0.0, 100.0, 3, 0, 1, false);
        QPlotBoxWhiskers boxes("b", QPen(Qt::black));
        boxes.setHoverable(true);
        boxes.setWhiskerColor(Qt::green);
        boxes.addBox(50.0, 10.0, 20.0, 30.0, 40.0, Qt::red, {{"n", 1}});
        // A single negative box extent is enough to drop the whole box, although the other one is
        // valid.
        boxes.addBox(50.0, -1.0, 20.0, 30.0, 40.0, Qt::red, {{"n", 2}});
        Canvas canvas;
        const QRect plotRect(QPoint(0, 0), QPoint(199, 199)); // 200 x 200
        canvas.draw(boxes, x, y, plotRect);
        // b = 100 / 3 - 4 = 29, cx = 100 - 50 = 50, box 36..64.
        QCOMPARE(boxes.boxes().at(0).value.rect, QRect(QPoint(36, 79), QPoint(64, 139)));
        // Whisker caps 30 up and 40 down in green, stems from the box.
        QCOMPARE(canvas.at(50, 39), qRgb(0, 255, 0));
        // Between the upper whisker end at 39 and the top of the box at 79, so this is the stem.
        QCOMPARE(canvas.at(50, 60), qRgb(0, 255, 0));
        QCOMPARE(canvas.at(50, 179), qRgb(0, 255, 0));
        // The second has no box: no rectangle, no hover, but whiskers and dot.
        QVERIFY(boxes.boxes().at(1).value.rect.isNull());
        QCOMPARE(canvas.at(150, 60), qRgb(0, 255, 0));
        QCOMPARE(canvas.at(150, 99), qRgb(255, 0, 0));
        PlotValue hit;
        QVERIFY(!boxes.hitTest(150, 99, &hit));
        QVERIFY(boxes.hitTest(50, 99, &hit));
        QCOMPARE(hit.data.value("n").toInt(), 1);
    }

    // The same box turned on its side: up becomes right and down becomes left. The centre is at
    // column 100, the box spans 100 - 40 = 60 to 100 + 20 = 120, and the whiskers end at 20 and
    // 160. Without a whisker colour of their own they use the item's black pen.
    void horizontalBoxes()
    {
        QPlotNumericAxis x("x", 0.0, 100.0, 3, 0, 1, false);
        const QPlotSymbolicAxis y = categories(1);
        QPlotBoxWhiskers boxes("b", QPen(Qt::black));
        boxes.addBox(50.0, 10.0, 20.0, 30.0, 40.0, Qt::red);
        Canvas canvas;
        canvas.draw(boxes, x, y, QRect(QPoint(0, 0), QPoint(199, 89))); // 200 x 90
        // t = 30, b = 26, cy = 89 - 90 + 45 = 44; box from x 60 to 120.
        QCOMPARE(boxes.boxes().at(0).value.rect, QRect(QPoint(60, 31), QPoint(120, 56)));
        QCOMPARE(canvas.at(20, 44), qRgb(0, 0, 0)); // stem to the left whisker (x 20)
        QCOMPARE(canvas.at(160, 44), qRgb(0, 0, 0));
    }

    // The second colour is also the outlines' colour for outliers, and setColors() has to carry it
    // over to that pen.
    void gradientBoxes()
    {
        QGradienPlotBoxWhiskers boxes("g", Qt::red, Qt::blue);
        QCOMPARE(boxes.pen().color(), QColor(Qt::black));
        QCOMPARE(boxes.outlierPen().color(), QColor(Qt::blue));
        QCOMPARE(boxes.outlierBrush().color(), QColor(Qt::white));
        boxes.setColors(Qt::green, Qt::yellow);
        QCOMPARE(boxes.outlierPen().color(), QColor(Qt::yellow));
        QImage image(40, 40, QImage::Format_ARGB32);
        // The picture is black here so that the white centre of the outlier is known to come from
        // its brush and not from the page.
        image.fill(Qt::black);
        QPainter painter(&image);
        boxes.drawOutlier(&painter, 20, 20, 6);
        painter.end();
        QCOMPARE(image.pixel(20, 20) & 0xffffff, 0xffffffu);
    }

    // The icon's corner pixels belong to it. A line item draws one row at half height, (0 + 9) / 2
    // = 4, and a histogram fills its box except for a margin of one row at the top and bottom.
    void legendIcons()
    {
        QImage image(60, 20, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QPlotPointsArray points("p", QPen(Qt::blue), QPen(Qt::gray));
        points.drawLegendIcon(&painter, 0, 0, 49, 9); // line at y 4
        QPlotHistogram bars("h", QPen(Qt::red), QBrush(Qt::red), 2);
        bars.drawLegendIcon(&painter, 0, 10, 49, 19); // rows 11..18
        painter.end();
        QCOMPARE(image.pixel(25, 4) & 0xffffff, 0x0000ffu);
        // The rows just outside the line and the bar must stay white, which fixes the line's
        // thickness and the bar's margin.
        QCOMPARE(image.pixel(25, 3) & 0xffffff, 0xffffffu);
        QCOMPARE(image.pixel(25, 10) & 0xffffff, 0xffffffu);
        QCOMPARE(image.pixel(25, 15) & 0xffffff, 0xff0000u);
    }
};

VELMORA_TEST_MAIN(TestPlotItems)
#include "tst_plotitems.moc"
