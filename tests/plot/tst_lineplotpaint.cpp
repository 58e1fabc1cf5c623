#include "tests/support/contrastprobe.h"
#include "tests/support/testmain.h"
#include "tests/support/textrecorder.h"

#include "app/drawhelpers.h"
#include "display/lineplotwidget.h"
#include "plot/lineplotwidget_p.h"

#include <QPainter>
#include <QSignalSpy>

#include <memory>

namespace {

const QRect drawing(0, 0, 600, 300);
// The plot area of `drawing` without a title: DejaVu Sans at 10 pixels has an
// ascent of 10 and a "0" 6 pixels wide; "99999.00" is 48 pixels wide.
const QRect plotArea(QPoint(52, 16), QPoint(588, 275));

inline QImage paintPlot(LinePlotWidgetPrivate &plot, bool dark = false, bool printing = false,
                        const QRect &rect = drawing)
{
    QImage image(rect.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(printing ? Qt::transparent : (dark ? Qt::black : Qt::white));
    QPainter painter(&image);
    plot.paint(&painter, rect, dark, printing);
    return image;
}

inline void fillConstant(LinePlotSeries *series, int n, double value, int firstTime = 1000)
{
    for (int i = 0; i < n; ++i)
        series->appendValue(value, firstTime + i);
}

inline QColor pixel(const QImage &image, int x, int y)
{
    return QColor(image.pixel(x, y));
}

// Rows of a column whose pixel has the colour.
inline QVector<int> rowsOf(const QImage &image, int x, const QColor &color)
{
    QVector<int> rows;
    for (int y = 0; y < image.height(); ++y)
        if (pixel(image, x, y) == color)
            rows.append(y);
    return rows;
}

inline int countPixels(const QImage &image, const QRect &area, const QColor &color)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (pixel(image, x, y) == color)
                ++n;
    return n;
}

// A series of two values whose statistics lines are drawn in blue.
inline void statisticsPlot(LinePlotWidgetPrivate &plot)
{
    plot.addSeries("a");
    plot.series(0)->appendValue(2.0, 1);
    plot.series(0)->appendValue(4.0, 2);
    plot.setShowHighlightTime(false);
    plot.setAddNumbersColor(Qt::blue);
}

inline bool onlyWhite(const QImage &image, const QRect &area)
{
    return countPixels(image, area, Qt::white) == area.width() * area.height();
}

} // namespace

class TestLinePlotPaint : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setFont(QFont("DejaVu Sans")); }

    void fontIsPinned()
    {
        QImage image(10, 10, QImage::Format_ARGB32);
        QPainter painter(&image);
        const QFontMetrics metrics(painterFontForPixels(&painter, 10), &image);
        QCOMPARE(metrics.ascent(), 10);
        QCOMPARE(metrics.horizontalAdvance('0'), 6);
        QCOMPARE(metrics.horizontalAdvance("99999.00"), 48);
        QCOMPARE(metrics.horizontalAdvance("00:00:00"), 45);
    }

    void layout()
    {
        LinePlotWidgetPrivate plot;
        plot.clearAll();
        plot.addSeries("a");
        fillConstant(plot.series(0), 50, 5.0);
        paintPlot(plot);
        QCOMPARE(plot.plotAreaRect(), plotArea);
        QCOMPARE(plot.pointSpacing(), 10); // font factor 1 at 10 pixels
        QCOMPARE(plot.contentRect(), QRect(0, 0, 500, plotArea.height()));
        QCOMPARE(plot.visibleRect(), QRect(0, 0, plotArea.width(), plotArea.height()));

        // A title bar 5/4 of the 14-pixel title font's height (17) high.
        plot.setTitle("Area");
        plot.setVerticalZoom(3);
        paintPlot(plot);
        QCOMPARE(plot.plotAreaRect(), plotArea.adjusted(0, 21, 0, 0));
        QCOMPARE(plot.contentRect().height(), 3 * plotArea.adjusted(0, 21, 0, 0).height());

        // More decimals make more room for the value labels; a larger font a
        // larger point spacing.
        plot.setTitle(QString());
        plot.setPrecision(4);
        plot.setFontSize(30); // "0" is 18 pixels wide: factor 2
        paintPlot(plot);
        QCOMPARE(plot.pointSpacing(), 20);
        QVERIFY(plot.plotAreaRect().left() > plotArea.left());

        // An inverted rectangle draws nothing and keeps the layout.
        const QRect before = plot.plotAreaRect();
        QImage image(10, 10, QImage::Format_ARGB32);
        QPainter painter(&image);
        plot.paint(&painter, 50, 50, 40, 60, false, false);
        QCOMPARE(plot.plotAreaRect(), before);
    }

    // On either page the texts stand out 4.5 : 1 from what they are drawn on
    // (the title on its bar, a label, the statistics), and on the dark page
    // the curves of the compared series 3 : 1 from the page.
    void textsAndCurvesOnBothPages_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    void textsAndCurvesOnBothPages()
    {
        QFETCH(bool, dark);
        using namespace TestSupport::Contrast;
        LinePlotWidgetPrivate plot;
        plot.addSeries("a");
        plot.addSeries("b"); // the table's dark purple
        fillConstant(plot.series(0), 40, 20.0);
        fillConstant(plot.series(1), 40, 60.0);
        plot.series(1)->setLabel("Start", 3);
        plot.setCurrentSeries(1);
        plot.setShowHighlightTime(false);
        plot.setValueRange(0, 100);
        plot.setTitle("Area");
        const QColor page = dark ? QColor(0x1E1E1E) : QColor(Qt::white);
        // Twice the pixels, as on a high-density screen: the 10-pixel texts'
        // stems then cover whole pixels, which show the text's own colour.
        QImage image(drawing.size() * 2, QImage::Format_RGB32);
        image.setDevicePixelRatio(2.0);
        image.fill(page);
        {
            QPainter painter(&image);
            plot.paint(&painter, drawing, dark, false);
        }
        const auto twice = [](const QRect &r) {
            return QRect(2 * r.left(), 2 * r.top(), 2 * r.width(), 2 * r.height());
        };
        const QRect area = plot.plotAreaRect();
        const Reading title = inkIn(image, twice(QRect(0, 0, drawing.width(), 15)));
        QVERIFY2(title.pixels > 10 && title.ratio >= text, qPrintable(title.describe()));
        // The label's text above the plot area, right of its line.
        const Reading label = inkIn(image, twice(QRect(area.left() + 32, area.top() - 14, 40, 12)));
        QVERIFY2(label.pixels > 10 && label.ratio >= text, qPrintable(label.describe()));
        // Min, Max and Mid at the right end of the plot area.
        const Reading numbers = inkIn(image, twice(QRect(area.right() - 40, area.top(), 40, 40)));
        QVERIFY2(numbers.pixels > 10 && numbers.ratio >= text, qPrintable(numbers.describe()));
        if (dark) {
            // The second curve's strongest pixel in a column across the plot.
            const int x = 2 * (area.left() + 200);
            double strongest = 1.0;
            for (int y = 2 * area.top(); y <= 2 * area.bottom(); ++y) {
                const QColor curve = pixel(image, x, y);
                if (curve.blue() > curve.green() + 40)
                    strongest = qMax(strongest, ratio(curve, page));
            }
            QVERIFY2(strongest >= graphic, qPrintable(QString::number(strongest)));
        }
    }

    void titleBarColours()
    {
        LinePlotWidgetPrivate plot;
        plot.setTitle("Area");
        const QImage light = paintPlot(plot);
        QCOMPARE(pixel(light, 2, 2), QColor(0x0096D6));
        const QImage dark = paintPlot(plot, true);
        QCOMPARE(pixel(dark, 2, 2), QColor(0x555555));
    }

    void emptyPlot()
    {
        LinePlotWidgetPrivate plot;
        QImage image = paintPlot(plot);
        QCOMPARE(plot.contentRect().width(), 0);
        // Inside the axes, clear of the antialiased arrow of the time axis.
        const QRect inside = plotArea.adjusted(1, 0, -3, -5);
        QVERIFY(onlyWhite(image, inside));
        // The axes with their arrows are there.
        QCOMPARE(pixel(image, plotArea.left(), plotArea.center().y()), QColor(0x555555));
        QCOMPARE(pixel(image, plotArea.center().x(), plotArea.bottom()), QColor(0x555555));

        // A fixed range draws its grid even without data.
        plot.setAutoRange(false);
        image = paintPlot(plot);
        QCOMPARE(plot.contentRect().width(), 0);
        QVERIFY(!onlyWhite(image, inside));
        // Dotted grid lines at 0, 10, ... 100: ten of them above the time axis.
        QVector<int> rows;
        for (int y = plotArea.top(); y < plotArea.bottom(); ++y)
            if (countPixels(image, QRect(inside.left(), y, inside.width(), 1), QColor(0x555555))
                > 20)
                rows.append(y);
        QCOMPARE(rows.size(), 10);
        QCOMPARE(rows.first(), plotArea.top());
        QCOMPARE(rows.at(1), plotArea.top() + 26);

        // Without grid and time bands the area stays empty.
        plot.setGraduation(0);
        plot.setShowHighlightTime(false);
        image = paintPlot(plot);
        QVERIFY(onlyWhite(image, inside));
    }

    void autoRange_data()
    {
        QTest::addColumn<QVector<double>>("values");
        QTest::addColumn<int>("row");
        // The curve of the constant value, drawn pixel by pixel at zoom 2.
        // H = 260: 37 in 30..40 lies 3 tenths below the top.
        QTest::newRow("37 in 30..40") << QVector<double>({37.0}) << 16 + 3 * 26;
        // Negative data: -37 in -40..-30, 7 tenths below the top.
        QTest::newRow("-37 in -40..-30") << QVector<double>({-37.0}) << 16 + 7 * 26;
        QTest::newRow("3.5 in 3..4") << QVector<double>({3.5}) << 16 + 130;
        QTest::newRow("-3.5 in -4..-3") << QVector<double>({-3.5}) << 16 + 130;
    }
    void autoRange()
    {
        QFETCH(QVector<double>, values);
        QFETCH(int, row);
        LinePlotWidgetPrivate plot;
        plot.addSeries("a");
        plot.series(0)->setColor(Qt::red);
        for (int i = 0; i < 40; ++i)
            plot.series(0)->appendValue(values.at(i % values.size()), i);
        plot.setHorizontalZoom(2);
        plot.setShowHighlightTime(false);
        plot.setGraduation(0);
        const QImage image = paintPlot(plot);
        QCOMPARE(rowsOf(image, plotArea.left() + 20, Qt::red), QVector<int>({row}));
    }

    void negativeDataStaysInTheArea()
    {
        LinePlotWidgetPrivate plot;
        plot.addSeries("a");
        plot.series(0)->setColor(Qt::red);
        for (int i = 0; i < 40; ++i)
            plot.series(0)->appendValue(i % 2 ? -35.0 : -5.0, i);
        plot.setHorizontalZoom(2);
        plot.setShowHighlightTime(false);
        plot.setGraduation(0);
        const QImage image = paintPlot(plot);
        const int inside = countPixels(image, plotArea, Qt::red);
        QVERIFY(inside > 0);
        QCOMPARE(countPixels(image, QRect(0, 0, 600, 300), Qt::red), inside);
        // -35 in -40..-5 lies 5/35 of the height above the bottom.
        int lowest = 0;
        for (int x = plotArea.left(); x < plotArea.right(); ++x)
            lowest = qMax(lowest, rowsOf(image, x, Qt::red).value(0, 0) > 0
                                          ? rowsOf(image, x, Qt::red).last()
                                          : 0);
        const double s = 260.0 / 35;
        QCOMPARE(lowest, int(int(s * -5 + 16) - s * -35));
    }

    void missingValueBreaksTheCurve()
    {
        LinePlotWidgetPrivate plot;
        plot.addSeries("a");
        plot.series(0)->setColor(Qt::red);
        for (int i = 0; i < 20; ++i)
            plot.series(0)->appendValue(i == 10 ? -1000000.0 : 50.0, i);
        plot.setShowHighlightTime(false);
        plot.setGraduation(0);
        plot.setCurrentSeries(-1);
        const QImage image = paintPlot(plot);
        // 50 in 40..60: the middle row 146. No line at that height across the gap.
        const int x10 = plotArea.left() + 100;
        auto reddish = [](const QColor &c) { return c.red() > 200 && c.green() < 200; };
        QVERIFY(reddish(pixel(image, plotArea.left() + 50, 145))
                || reddish(pixel(image, plotArea.left() + 50, 146)));
        QVERIFY(reddish(pixel(image, plotArea.left() + 150, 145))
                || reddish(pixel(image, plotArea.left() + 150, 146)));
        for (int x = x10 - 2; x <= x10 + 2; ++x)
            QCOMPARE(pixel(image, x, 146), QColor(Qt::white));
        // Nothing of the missing value is drawn: the curve does not run down
        // towards the bottom edge beside the gap.
        int low = 0;
        for (int x = x10 - 10; x <= x10 + 10; ++x)
            for (int y = 150; y <= plotArea.bottom(); ++y)
                if (reddish(pixel(image, x, y)))
                    ++low;
        QCOMPARE(low, 0);
    }

    void curveEvenedOutEndsWithItsValues()
    {
        // A shorter recording evened out with points without a value, beside
        // a longer one, looks as the shorter recording alone.
        const auto twoCurves = [](int padding) {
            auto *plot = new LinePlotWidgetPrivate;
            plot->addSeries("long");
            plot->addSeries("short");
            plot->series(1)->setColor(Qt::red);
            for (int i = 0; i < 40; ++i)
                plot->series(0)->appendValue(45.0 + i % 7, i);
            for (int i = 0; i < 25; ++i)
                plot->series(1)->appendValue(52.0 + i % 5, i);
            for (int i = 0; i < padding; ++i)
                plot->series(1)->appendValue(-2000000.0, 25 + i);
            plot->setShowHighlightTime(false);
            plot->setCurrentSeries(0);
            return plot;
        };
        const std::unique_ptr<LinePlotWidgetPrivate> evened(twoCurves(15));
        const std::unique_ptr<LinePlotWidgetPrivate> alone(twoCurves(0));
        const QImage image = paintPlot(*evened);
        // The short curve is drawn.
        int reddish = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = pixel(image, x, y);
                if (c.red() > 200 && c.green() < 120 && c.blue() < 120)
                    ++reddish;
            }
        QVERIFY2(reddish > 20, qPrintable(QString::number(reddish)));
        QCOMPARE(image, paintPlot(*alone));
    }

    void pixelPolyline()
    {
        QImage image(20, 20, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setPen(QPen(Qt::black, 1));
        LinePlotWidgetPrivate::drawPixelPolyline(&painter, {QPoint(0, 0)});
        LinePlotWidgetPrivate::drawPixelPolyline(&painter,
                                                 {QPoint(0, 0), QPoint(5, 2), QPoint(5, 6)});
        painter.end();
        QCOMPARE(countPixels(image, image.rect(), Qt::black), 5 + 4);
        QCOMPARE(pixel(image, 0, 0), QColor(Qt::black));
        QCOMPARE(pixel(image, 5, 2), QColor(Qt::black));
        QCOMPARE(pixel(image, 5, 5), QColor(Qt::black));
        QCOMPARE(pixel(image, 5, 6), QColor(Qt::white)); // the very last point
        for (int x = 0; x < 5; ++x)
            QCOMPARE(countPixels(image, QRect(x, 0, 1, 20), Qt::black), 1);
    }

    void timeLabelsAndTicksOfTheCurrentSeries()
    {
        LinePlotWidgetPrivate plot;
        plot.addSeries("a");
        fillConstant(plot.series(0), 40, 50.0);
        plot.series(0)->setLabel("Start", 3);
        plot.setShowHighlightTime(false);
        plot.setGraduation(0);
        plot.setLabelColor(Qt::magenta);

        plot.setCurrentSeries(-1);
        QImage image = paintPlot(plot);
        const int x3 = plotArea.left() + 30;
        const int x12 = plotArea.left() + 120; // the label step is 12 points
        QVERIFY(rowsOf(image, x3, Qt::magenta).isEmpty());
        QVERIFY(rowsOf(image, x12, QColor(0x555555)).size() <= 2);

        plot.setCurrentSeries(0);
        image = paintPlot(plot);
        const QVector<int> labelRows = rowsOf(image, x3, Qt::magenta);
        QCOMPARE(labelRows.first(), plotArea.top());
        QVERIFY(labelRows.contains(plotArea.bottom() - 1)); // the time axis covers the last row
        // The label text stands above the plot area.
        int ink = 0;
        for (int y = 0; y < plotArea.top(); ++y)
            for (int x = x3; x < x3 + 40; ++x)
                if (pixel(image, x, y).green() < 120 && pixel(image, x, y).red() > 150)
                    ++ink;
        QVERIFY(ink > 10);
        // A dotted tick at the 12th point, from the top down to the bottom.
        const int ticks = rowsOf(image, x12, QColor(0x555555)).size();
        QVERIFY(ticks > plotArea.height() / 3);
        // Time texts under the axis at ticks 0, 12, 24, 36 ("00:00:12": the
        // labels lie seconds apart).
        QVERIFY(!onlyWhite(image, QRect(x12, plotArea.bottom() + 2, 30, 20)));
        QVERIFY(onlyWhite(image, QRect(x12 + 60, plotArea.bottom() + 2, 30, 20)));
    }

    // A label at the first point starts after the value axis's title, and a
    // label's line does not cross the statistics in the plot's corner (the
    // right one, the left one right to left).
    void labelsClearTheAxisTitleAndTheStatistics_data()
    {
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("left to right") << false;
        QTest::newRow("right to left") << true;
    }
    void labelsClearTheAxisTitleAndTheStatistics()
    {
        QFETCH(bool, rightToLeft);
        LinePlotWidgetPrivate plot;
        plot.addSeries("a");
        fillConstant(plot.series(0), 54, 50.0);
        plot.series(0)->setLabel("Start", 0);
        plot.series(0)->setLabel("Next", 1); // its line at the left corner
        plot.series(0)->setLabel("End", 53); // its line at the right corner
        plot.setYAxisTitle("px");
        plot.setShowAddNumbers(true);
        plot.setShowHighlightTime(false);
        plot.setLabelColor(Qt::magenta);
        plot.setCurrentSeries(0);
        const auto paintOn = [&](QPaintDevice *device) {
            QPainter painter(device);
            painter.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
            plot.paint(&painter, drawing, false, false);
        };
        TextRecorder texts(drawing.size());
        paintOn(&texts);
        const QStringList strings = texts.strings();
        const TextRecorder::Text title = texts.texts().at(strings.indexOf("px"));
        const TextRecorder::Text start = texts.texts().at(strings.indexOf("Start"));
        QCOMPARE(start.position.y(), title.position.y());
        QFont font("DejaVu Sans");
        font.setPixelSize(10);
        QVERIFY2(start.position.x()
                         >= title.position.x() + QFontMetrics(font).horizontalAdvance("px"),
                 qPrintable(QStringLiteral("%1 after %2")
                                    .arg(start.position.x())
                                    .arg(title.position.x())));

        QImage image(drawing.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        paintOn(&image);
        // The line of the label in the statistics' corner, in their rows.
        const int x = plotArea.left() + (rightToLeft ? 10 : 530);
        const QVector<int> rows = rowsOf(image, x, Qt::magenta);
        QVERIFY(!rows.isEmpty());
        for (int y = plotArea.top() + 1; y < plotArea.top() + 30; ++y)
            QVERIFY2(!rows.contains(y), qPrintable(QString::number(y)));
    }

    // The time labels read apart: seconds where two of them share a minute,
    // minutes alone where they do not (unless seconds are asked for).
    void timeLabelsReadApart_data()
    {
        QTest::addColumn<int>("secondsApart");
        QTest::addColumn<bool>("showSeconds");
        QTest::addColumn<QStringList>("elapsed");
        QTest::newRow("one a second")
                << 1 << false << QStringList{"00:00:00", "00:00:12", "00:00:24", "00:00:36"};
        QTest::newRow("one in ten seconds")
                << 10 << false << QStringList{"00:00", "00:02", "00:04", "00:06"};
        QTest::newRow("seconds asked for")
                << 10 << true << QStringList{"00:00:00", "00:02:00", "00:04:00", "00:06:00"};
        QTest::newRow("minutes") << 5 << false << QStringList{"00:00", "00:01", "00:02", "00:03"};
    }
    void timeLabelsReadApart()
    {
        QFETCH(int, secondsApart);
        QFETCH(bool, showSeconds);
        QFETCH(QStringList, elapsed);
        LinePlotWidgetPrivate plot;
        plot.addSeries("a");
        for (int i = 0; i < 40; ++i)
            plot.series(0)->appendValue(50.0, 1000 + i * secondsApart);
        plot.setShowSeconds(showSeconds);
        plot.setGraduation(0);
        plot.setCurrentSeries(0);
        TextRecorder device(drawing.size());
        {
            QPainter painter(&device);
            plot.paint(&painter, drawing, false, false);
        }
        // Under each tick the time since the start, then the clock time.
        QStringList below;
        QStringList clocks;
        for (const TextRecorder::Text &text : device.texts()) {
            if (text.position.y() < plotArea.bottom())
                continue;
            (below.size() == clocks.size() ? below : clocks).append(text.text);
        }
        QCOMPARE(below, elapsed);
        QCOMPARE(QSet<QString>(clocks.cbegin(), clocks.cend()).size(), clocks.size());
        QCOMPARE(clocks.size(), elapsed.size());
    }

    // A narrow range of whole values: the value lines take the decimals that
    // tell them apart, not one text for several lines.
    void valueLabelsReadApart_data()
    {
        QTest::addColumn<int>("precision");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("whole values, quarter steps")
                << 0 << 3.0 << 5.0 << QStringList{"3.00", "3.25", "3.50", "3.75", "4.00",
                                                  "4.25", "4.50", "4.75", "5.00"};
        QTest::newRow("whole steps")
                << 0 << 0.0 << 80.0
                << QStringList{"0", "10", "20", "30", "40", "50", "60", "70", "80"};
        QTest::newRow("precision kept")
                << 2 << 0.0 << 80.0 << QStringList{"0.00",  "10.00", "20.00", "30.00", "40.00",
                                                   "50.00", "60.00", "70.00", "80.00"};
    }
    void valueLabelsReadApart()
    {
        QFETCH(int, precision);
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(QStringList, labels);
        LinePlotWidgetPrivate plot;
        plot.addSeries("a");
        fillConstant(plot.series(0), 40, (low + high) / 2);
        plot.setShowHighlightTime(false);
        plot.setAutoRange(false);
        plot.setValueRange(low, high);
        plot.setGraduation(8);
        plot.setPrecision(precision);
        plot.setCurrentSeries(-1);
        TextRecorder device(drawing.size());
        {
            QPainter painter(&device);
            plot.paint(&painter, drawing, false, false);
        }
        QStringList left;
        for (const TextRecorder::Text &text : device.texts())
            if (text.position.x() < plotArea.left())
                left.append(text.text);
        std::sort(left.begin(), left.end(),
                  [](const QString &a, const QString &b) { return a.toDouble() < b.toDouble(); });
        QCOMPARE(left, labels);
    }

    void pointCirclesOnlyOnTheCurrentSeries()
    {
        LinePlotWidgetPrivate plot;
        plot.addSeries("a");
        plot.addSeries("b");
        plot.series(0)->setColor(Qt::red);
        plot.series(1)->setColor(Qt::blue);
        fillConstant(plot.series(0), 20, 30.0);
        fillConstant(plot.series(1), 20, 70.0);
        plot.setShowHighlightTime(false);
        plot.setGraduation(0);
        plot.setHorizontalZoom(8);
        plot.setCurrentSeries(1);
        plot.setAutoRange(false); // 0..100: 70 at y 94, 30 at y 198
        const int high = 94;
        const int low = 198;
        // Point 5 of each series lies at x left + 40.
        const int x = plotArea.left() + 40;
        auto ink = [](const QColor &c) { return c != QColor(Qt::white); };
        QImage image = paintPlot(plot);
        QVERIFY(ink(pixel(image, x, high - 2)));
        QVERIFY(!ink(pixel(image, x, low - 2)));
        plot.setCurrentSeries(0);
        image = paintPlot(plot);
        QVERIFY(!ink(pixel(image, x, high - 2)));
        QVERIFY(ink(pixel(image, x, low - 2)));
        plot.setShowPoints(false);
        image = paintPlot(plot);
        QVERIFY(!ink(pixel(image, x, low - 2)));
        plot.setShowPoints(true);
        plot.setHorizontalZoom(7);
        image = paintPlot(plot);
        QVERIFY(!ink(pixel(image, plotArea.left() + 35, low - 2)));
    }

    void statistics()
    {
        LinePlotWidgetPrivate plot;
        statisticsPlot(plot);
        QImage image = paintPlot(plot);
        const QRect corner(plotArea.right() - 60, plotArea.top(), 61, 40);
        QCOMPARE(countPixels(image, corner, Qt::blue), 0);
        plot.setShowAddNumbers(true);
        image = paintPlot(plot);
        int bluish = 0;
        for (int y = corner.top(); y <= corner.bottom(); ++y)
            for (int x = corner.left(); x <= corner.right(); ++x)
                if (pixel(image, x, y).blue() > 200 && pixel(image, x, y).red() < 100)
                    ++bluish;
        QVERIFY(bluish > 20);
    }

    // A curve with points without a value (a computed curve before its
    // window is full, a shorter recording evened out): Mid is the mean of
    // the values there are, as the statistics and the comparison show it.
    void midOfTheValuesThereAre()
    {
        LinePlotWidgetPrivate plot;
        plot.addSeries("entropy");
        for (int i = 0; i < 10; ++i)
            plot.series(0)->appendValue(-2000000.0, i);
        plot.series(0)->appendValue(-20.0, 10);
        plot.series(0)->appendValue(-21.02, 11);
        for (int i = 0; i < 5; ++i)
            plot.series(0)->appendValue(-2000000.0, 12 + i);
        plot.setShowHighlightTime(false);
        plot.setShowAddNumbers(true);
        TextRecorder texts(drawing.size());
        {
            QPainter painter(&texts);
            plot.paint(&painter, drawing, false, false);
        }
        const QStringList strings = texts.strings();
        const int mid = strings.indexOf(QStringLiteral("Mid:"));
        QVERIFY2(mid >= 0, qPrintable(strings.join(QLatin1Char('|'))));
        // The value is drawn just before its name.
        QVERIFY2(strings.contains(QStringLiteral("-20.51")),
                 qPrintable(strings.join(QLatin1Char('|'))));
        QVERIFY(strings.contains(QStringLiteral("-21.02")));
        QVERIFY(strings.contains(QStringLiteral("-20.00")));
    }

    // Each statistics line keeps its name beside its value, before it in the
    // reading direction: right to left the line moves to the left corner.
    void statisticsNameBesideValue_data()
    {
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("left to right") << false;
        QTest::newRow("right to left") << true;
    }

    void statisticsNameBesideValue()
    {
        QFETCH(bool, rightToLeft);
        LinePlotWidgetPrivate plot;
        statisticsPlot(plot);
        plot.setShowAddNumbers(true);
        QImage image(drawing.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        plot.paint(&painter, drawing, false, false);
        painter.end();

        // The first line, "Min: 2.00": the value's columns (blue) and the
        // name's columns (dark grey) apart, the name on the reading side.
        int valueLeft = image.width(), valueRight = -1, nameLeft = image.width(), nameRight = -1;
        // (below the grid line of the top value, clear of the axes)
        for (int y = plotArea.top() + 3; y < plotArea.top() + 10; ++y)
            for (int x = plotArea.left() + 3; x <= plotArea.right() - 3; ++x) {
                const QColor c = pixel(image, x, y);
                if (c.blue() > 200 && c.red() < 100) {
                    valueLeft = qMin(valueLeft, x);
                    valueRight = qMax(valueRight, x);
                } else if (qAbs(c.red() - c.blue()) < 30 && c.lightness() < 140) {
                    nameLeft = qMin(nameLeft, x);
                    nameRight = qMax(nameRight, x);
                }
            }
        QVERIFY(valueRight >= 0 && nameRight >= 0);
        if (rightToLeft) {
            QVERIFY2(valueRight < nameLeft,
                     qPrintable(QStringLiteral("%1 %2").arg(valueRight).arg(nameLeft)));
            QVERIFY(valueLeft < plotArea.left() + 60);
        } else {
            QVERIFY2(nameRight < valueLeft,
                     qPrintable(QStringLiteral("%1 %2").arg(nameRight).arg(valueLeft)));
            QVERIFY(valueRight > plotArea.right() - 60);
        }
    }

    void selectedBlock()
    {
        LinePlotWidgetPrivate plot;
        plot.addSeries("a");
        plot.series(0)->setColor(Qt::white);
        fillConstant(plot.series(0), 40, 50.0);
        plot.setShowHighlightTime(false);
        plot.setGraduation(0);
        plot.setBlockColor(Qt::green);
        plot.setSelectionStart(8);
        plot.setSelectionEnd(3);
        QImage image = paintPlot(plot);
        // Filled from the x of point 3 to that of point 8, one pixel up.
        const QColor fill = pixel(image, plotArea.left() + 55, 100);
        QVERIFY(fill.green() == 255 && fill.red() < 255 && fill.red() > 100);
        QCOMPARE(pixel(image, plotArea.left() + 20, 100), QColor(Qt::white));
        QCOMPARE(pixel(image, plotArea.left() + 90, 100), QColor(Qt::white));
        QCOMPARE(pixel(image, plotArea.left() + 81, 100), QColor(Qt::green)); // end line
        QCOMPARE(pixel(image, plotArea.left() + 30, 100), QColor(Qt::green)); // start line

        // A half-set selection spans from one spacing left of point 0 to its
        // end and is not filled.
        plot.setSelectionEnd(-1);
        image = paintPlot(plot);
        QCOMPARE(pixel(image, plotArea.left() + 55, 100), QColor(Qt::white));
    }

    void printing()
    {
        LinePlotWidgetPrivate plot;
        plot.setAutoRange(false);
        plot.setShowHighlightTime(false);
        QImage image = paintPlot(plot, false, true);
        QCOMPARE(qAlpha(image.pixel(plotArea.center())), 0);
        // Solid pale grid lines.
        const int y = plotArea.top();
        int drawn = 0;
        for (int x = plotArea.left() + 1; x < plotArea.right(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                ++drawn;
        QCOMPARE(drawn, plotArea.width() - 2);
        const QColor grid = QColor::fromRgba(image.pixel(plotArea.center().x(), y));
        QVERIFY(grid.alpha() < 255);

        image = paintPlot(plot);
        int dotted = 0;
        for (int x = plotArea.left() + 1; x < plotArea.right(); ++x)
            if (pixel(image, x, y) == QColor(0x555555))
                ++dotted;
        QVERIFY(dotted < (plotArea.width() - 2) * 2 / 3);
    }

    void zoom()
    {
        LinePlotWidgetPrivate plot;
        plot.setHorizontalZoom(1);
        plot.zoomOutHorizontal();
        QCOMPARE(plot.horizontalZoom(), 1);
        plot.zoomInHorizontal(3);
        plot.zoomInHorizontal(3);
        plot.zoomInHorizontal(3);
        QCOMPARE(plot.horizontalZoom(), 3);
        plot.setVerticalZoom(10);
        plot.zoomInVertical(10);
        QCOMPARE(plot.verticalZoom(), 10);
        plot.zoomOutVertical();
        QCOMPARE(plot.verticalZoom(), 9);
        plot.setVerticalZoom(1);
        plot.zoomOutVertical();
        QCOMPARE(plot.verticalZoom(), 1);
        // Factors below 1 would leave no room between points.
        plot.setHorizontalZoom(0);
        QCOMPARE(plot.horizontalZoom(), 1);
        plot.setHorizontalZoom(-5);
        QCOMPARE(plot.horizontalZoom(), 1);
        plot.setVerticalZoom(0);
        QCOMPARE(plot.verticalZoom(), 1);
        plot.addSeries("a");
        fillConstant(plot.series(0), 10, 1.0);
        paintPlot(plot);
        QCOMPARE(plot.pointSpacing(), 1);
    }

    void indexAt()
    {
        LinePlotWidgetPrivate plot;
        QCOMPARE(plot.indexAt(100), -1);
        plot.addSeries("a");
        plot.addSeries("b");
        fillConstant(plot.series(0), 30, 1.0);
        fillConstant(plot.series(1), 50, 1.0);
        QCOMPARE(plot.indexAt(100), -1); // not painted yet
        paintPlot(plot);
        QCOMPARE(plot.indexAt(0), 0);
        QCOMPARE(plot.indexAt(plotArea.left() + 25), 2);
        QCOMPARE(plot.indexAt(plotArea.left() + 9), 0);
        QCOMPARE(plot.indexAt(5000), 49);
        plot.setScrollX(40, false);
        QCOMPARE(plot.indexAt(plotArea.left() + 25), 6);
    }

    void scrolling()
    {
        LinePlotWidgetPrivate plot;
        plot.setScrollX(-5, true);
        QCOMPARE(plot.scrollX(), 0);
        plot.setScrollY(-3);
        QCOMPARE(plot.scrollY(), 0);
        plot.addSeries("a");
        fillConstant(plot.series(0), 100, 1.0); // 1000 pixels of content
        paintPlot(plot);
        plot.setScrollX(5000, false);
        QCOMPARE(plot.scrollX(), 5000);
        paintPlot(plot); // pulled back at the next paint
        QCOMPARE(plot.scrollX(), 1000 - plotArea.width());
        plot.setScrollX(5000, true);
        QCOMPARE(plot.scrollX(), 1000 - plotArea.width());
        plot.setScrollY(50); // the content is one plot area high
        QCOMPARE(plot.scrollY(), 0);
        plot.setVerticalZoom(2);
        paintPlot(plot);
        plot.setScrollY(1000);
        QCOMPARE(plot.scrollY(), plotArea.height());

        // Content narrower than the window scrolls to 0 (the clamp takes the
        // content of the paint before).
        plot.resetView();
        fillConstant(plot.series(0), 10, 1.0);
        paintPlot(plot);
        plot.setScrollX(30, false);
        paintPlot(plot);
        QCOMPARE(plot.scrollX(), 0);
        // Printing leaves the scroll position alone.
        plot.setScrollX(30, false);
        paintPlot(plot, false, true);
        QCOMPARE(plot.scrollX(), 30);
    }

    void selection()
    {
        LinePlotWidgetPrivate plot;
        plot.setSelectionStart(0);
        QCOMPARE(plot.selectionStart(), -1); // no series
        plot.addSeries("a");
        plot.addSeries("b");
        fillConstant(plot.series(0), 5, 1.0);
        fillConstant(plot.series(1), 3, 1.0);
        plot.setSelectionStart(5);
        QCOMPARE(plot.selectionStart(), -1);
        plot.setSelectionStart(4);
        QCOMPARE(plot.selectionStart(), 4);
        plot.setSelectionStart(-7);
        QCOMPARE(plot.selectionStart(), 4);
        QVERIFY(!plot.hasSelection());
        plot.clearSelection(); // a half-set selection stays
        QCOMPARE(plot.selectionStart(), 4);
        plot.setSelectionStart(-1);
        QCOMPARE(plot.selectionStart(), -1);
        plot.setSelectionStart(1);
        plot.setSelectionEnd(2);
        QVERIFY(plot.hasSelection());
        plot.clearSelection();
        QCOMPARE(plot.selectionStart(), -1);
        QCOMPARE(plot.selectionEnd(), -1);
    }

    void cutCropAndUndo()
    {
        LinePlotWidgetPrivate plot;
        plot.addSeries("a");
        plot.addSeries("b");
        for (int i = 0; i < 20; ++i)
            plot.series(0)->appendValue(i, i);
        for (int i = 0; i < 5; ++i)
            plot.series(1)->appendValue(i, i);
        plot.cutSelection(); // nothing selected
        QCOMPARE(plot.series(0)->count(), 20);

        plot.setSelectionStart(8);
        plot.setSelectionEnd(3);
        plot.cutSelection();
        QCOMPARE(plot.series(0)->count(), 14);
        QCOMPARE(plot.series(0)->points().at(3).value, 9.0);
        QCOMPARE(plot.series(1)->values(), QVector<double>({0, 1, 2}));
        QVERIFY(!plot.hasSelection());
        plot.undoAll();
        QCOMPARE(plot.series(0)->count(), 20);
        QCOMPARE(plot.series(1)->count(), 5);
        QCOMPARE(plot.series(0)->points().at(5).value, 5.0);

        plot.setSelectionStart(3);
        plot.setSelectionEnd(8);
        plot.cropToSelection();
        QCOMPARE(plot.series(0)->values(), QVector<double>({3, 4, 5, 6, 7, 8}));
        QCOMPARE(plot.series(1)->values(), QVector<double>({3, 4}));
        QVERIFY(!plot.hasSelection());
        // Undo brings back only what lay before the selection.
        plot.undoAll();
        QCOMPARE(plot.series(0)->count(), 9);
        QCOMPARE(plot.series(0)->points().at(0).value, 0.0);
        QCOMPARE(plot.series(0)->points().constLast().value, 8.0);
    }

    void segmentView()
    {
        LinePlotWidgetPrivate plot;
        plot.setSegmentView(true);
        paintPlot(plot);
        QCOMPARE(plot.contentRect().width(), 0);

        const QColor colors[] = {Qt::red, Qt::blue, Qt::darkGreen};
        for (int j = 0; j < 3; ++j) {
            plot.addSeries(QString::number(j));
            plot.series(j)->setColor(colors[j]);
            fillConstant(plot.series(j), 900, 50.0);
        }
        plot.setCurrentSeries(0);
        plot.setShowHighlightTime(false);
        plot.setGraduation(0);
        const QImage image = paintPlot(plot);
        // w = 49 ("00:00:00" is 45 wide), bars 14 apart, columns 49 wide.
        const int C = 49;
        QCOMPARE(plot.contentRect(), QRect(0, 0, 3 * C, plotArea.height()));
        const int y = plotArea.bottom() - 20;
        // The current series in its own colour, the others with alpha 196.
        QCOMPARE(pixel(image, plotArea.left() + 3 + 5, y), QColor(Qt::red));
        const QColor blue = pixel(image, plotArea.left() + 3 + 14 + 5, y);
        QVERIFY(blue != QColor(Qt::blue) && blue.blue() > 240 && blue.red() > 40);
        const QColor green = pixel(image, plotArea.left() + 3 + 28 + 7, y);
        QVERIFY(green.green() > 100 && green.red() > 40);
        QCOMPARE(pixel(image, plotArea.left() + 3 + 5 + C, y), QColor(Qt::red));
        QCOMPARE(pixel(image, plotArea.left() + 3 + 5 + 3 * C, y), QColor(Qt::white));
        // Bars reach from below the plot area (the value 0) up to the mean in
        // the middle of the 40..60 range.
        const QVector<int> bar = rowsOf(image, plotArea.left() + 8, Qt::red);
        QCOMPARE(pixel(image, plotArea.left() + 8, 146).rgb(), QColor(Qt::red).darker(120).rgb());
        QCOMPARE(bar.first(), 147);
        QCOMPARE(bar.last(), plotArea.bottom() - 1);
        // Ticks of the current series at each column's right border.
        for (int g = 1; g <= 3; ++g)
            QVERIFY(rowsOf(image, plotArea.left() + g * C, QColor(0x555555)).size()
                    > plotArea.height() / 3);
        // Elapsed times under the ticks; nothing under a fourth column.
        QVERIFY(!onlyWhite(image,
                           QRect(plotArea.left() + 3 * C - 10, plotArea.bottom() + 2, 20, 20)));
        QVERIFY(onlyWhite(image,
                          QRect(plotArea.left() + 4 * C - 10, plotArea.bottom() + 2, 20, 20)));
    }

    void segmentLabelRoom()
    {
        LinePlotWidgetPrivate plot;
        plot.setSegmentView(true);
        plot.addSeries("a");
        fillConstant(plot.series(0), 1500, 50.0);
        plot.setShowHighlightTime(false);
        plot.setGraduation(0);
        plot.setLabelColor(Qt::magenta);
        const QString label = "A very long label that does not fit";
        plot.series(0)->setLabel(label, 10);
        plot.series(0)->setLabel("Next", 310);
        plot.series(0)->setLabel(label, 610); // runs on over the label-less columns
        const int C = 49;
        const int textTop = plotArea.top();
        const QImage image = paintPlot(plot);
        auto labelInk = [&](int from, int to) {
            int n = 0;
            for (int y = textTop; y < textTop + 12; ++y)
                for (int x = from; x <= to; ++x) {
                    const QColor c = pixel(image, x, y);
                    if (c.red() > 150 && c.blue() > 150 && c.green() < 120)
                        ++n;
                }
            return n;
        };
        const int x0 = plotArea.left();
        // The first label is cut at its column, before the next label's line.
        QVERIFY(labelInk(x0 + 2, x0 + C - 1) > 0);
        QVERIFY(labelInk(x0 + C - 1, x0 + C) == 0 || labelInk(x0 + C + 2, x0 + C + 2) == 0);
        // The third runs on into the fourth and fifth columns.
        QVERIFY(labelInk(x0 + 3 * C + 2, x0 + 5 * C - 1) > 0);
    }

    void widgetReportsTheVisibleArea()
    {
        LinePlotWidget widget;
        widget.resize(500, 250);
        QCOMPARE(widget.seriesCount(), 0);
        QVERIFY(!widget.series(0));
        widget.plotPrivate()->addSeries("a");
        fillConstant(widget.series(0), 100, 1.0);
        QSignalSpy spy(&widget, &LinePlotWidget::visibleAreaChanged);
        widget.grab();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(2).toInt(), 1000);
        QCOMPARE(spy.at(0).at(3).toInt(), widget.plotPrivate()->plotAreaRect().width());
        widget.grab();
        QCOMPARE(spy.count(), 1);
        widget.currentLegendRowChanged(0);
        QCOMPARE(widget.plotPrivate()->currentSeries(), 0);
    }
};

VELMORA_TEST_MAIN(TestLinePlotPaint)
#include "tst_lineplotpaint.moc"
