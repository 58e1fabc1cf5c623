/*
 * Checks horizontal bars that place values on a scale made of zones, and the container that stacks
 * five such bars and can share one legend among them. The bar tests add zones first and values
 * after, then read colours from the rows, positions and ticks after recalculate(), and row
 * rectangles after a grab(). The container tests fill data files through one helper and pass them
 * to setBarData(), which spreads a file's parameters over the bars. The picture tests compare
 * sizes, and finally whole images, with values worked out from row counts and the page box.
 */
#include "tests/support/testmain.h"

#include "app/drawhelpers.h"
#include "display/colorbyindex.h"
#include "display/hzonesbarwidget.h"
#include "display/legendwidget.h"
#include "display/sebcontainerwidget.h"
#include "document/datafile.h"
#include "interpretation/analysisparams.h"
#include "interpretation/analysiszone.h"
#include "plot/hzonesbarwidget_p.h"
#include "plot/hzonesbarzone.h"

#include <QScrollArea>
#include <QSplitter>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace {

// Zones -1 .. 1 (with a sub-zone 0.5 .. 0.75 of it) and 1 .. 3.
void zoneBarsAddZones(HZonesBarWidget *bar)
{
    AnalysisZone low;
    low.setMin(-1);
    low.setMax(1);
    low.setSizek(1);
    // Each zone is 2 units wide and takes half of the bar, so the scale runs evenly from -1 to 3.
    low.setPercentMin(0);
    low.setPercentMax(0.5);
    low.setName(QStringLiteral("Low"));
    low.setZoneColor(QColor(10, 10, 10));
    // Position and width are fractions of the zone, not scale values: 0.5 and 0.25 of -1 .. 1
    // cover the values 0 .. 0.5.
    low.setSubZonePos(0.5);
    low.setSubZoneWidth(0.25);
    low.setSubZoneColor(QColor(20, 20, 20));
    AnalysisZone high;
    high.setMin(1);
    high.setMax(3);
    high.setSizek(1);
    high.setPercentMin(0.5);
    high.setPercentMax(1);
    high.setName(QStringLiteral("High"));
    high.setZoneColor(QColor(30, 30, 30));
    bar->addZone(&low, 0.5);
    bar->addZone(&high, 1.0);
}

// Only stress and the two balance sides vary between tests; the other parameters are fixed. The
// left side is passed as a positive number.
void zoneBarsSetAnalysis(DataFile *file, double stress, double left, double right)
{
    AnalysisParams *params = file->analysisParams();
    params->setStress(stress);
    params->setEnergy(50);
    params->setLeftBalanceEnergyDomination(left);
    params->setRightBalanceEnergyDomination(right);
    params->setResilience(70);
    params->setEnergyReserve(30);
    params->setLoaded(true);
}

} // namespace

// No widget or file is shared between the slots, so each test can run alone.
class TestZoneBars : public QObject
{
    Q_OBJECT

private slots:
    void rowColours();
    void ticksAndZero_data();
    void ticksAndZero();
    void missingData();
    void sizesAndPictures();
    void clicksAndLegend();
    void containerBars();
    void containerData();
    void containerPictures();
    void containerReportPictureIsItsBarsJoined();
};

void TestZoneBars::rowColours()
{
    HZonesBarWidget bar;
    zoneBarsAddZones(&bar);
    bar.addValue(QStringLiteral("a"), 0.2, QString(), QColor());
    // (0.2 + 1) / 2 = 0.6 lies in the sub-zone.
    QCOMPARE(bar.barPrivate()->row(0)->color, QColor(20, 20, 20));
    // clear() drops the rows but keeps the zones: the value 2 added next still gets the colour of
    // the upper zone.
    bar.clear();
    bar.addValue(QStringLiteral("a"), 2, QString(), QColor());
    QCOMPARE(bar.barPrivate()->row(0)->color, QColor(30, 30, 30));
    // A second row switches both rows to colours by index. The first loses its zone colour, and
    // the red given for the second isn't used.
    bar.addValue(QStringLiteral("b"), 2, QString(), Qt::red);
    QCOMPARE(bar.barPrivate()->row(0)->color, colorByIndex(0));
    QCOMPARE(bar.barPrivate()->row(1)->color, colorByIndex(1));

    bar.clear();
    // For a single row, a given colour wins over the zone's.
    bar.addValue(QStringLiteral("given"), 2, QString(), Qt::red);
    QCOMPARE(bar.barPrivate()->row(0)->color, QColor(Qt::red));
    // The range is the second row, so both of its halves take the colour for index 1, although its
    // ends lie in different zones.
    bar.addRange(QStringLiteral("range"), -0.5, 2, QString(), QColor(), QColor());
    QCOMPARE(bar.barPrivate()->row(1)->color, colorByIndex(1));
    QCOMPARE(bar.barPrivate()->row(1)->color2, colorByIndex(1));
    // The texts go to row 1, the one just added: the first to the suffix of the left value, the
    // second to that of the right.
    bar.setValueTexts(QStringLiteral("L"), QStringLiteral("R"));
    QCOMPARE(bar.barPrivate()->row(1)->suffix, QStringLiteral("L"));
    QCOMPARE(bar.barPrivate()->row(1)->suffix2, QStringLiteral("R"));
    bar.clear();
    // With no row to receive the texts, the call must do nothing and not create one.
    bar.setValueTexts(QStringLiteral("x"), QStringLiteral("y"));
    QCOMPARE(bar.barPrivate()->rowCount(), 0);
}

void TestZoneBars::ticksAndZero_data()
{
    QTest::addColumn<bool>("absolute");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("signed") << false << QStringList{"-1", "-0.5", "0", "0.5", "1"};
    // The absolute scale only drops the minus signs from the labels; the order and number of ticks
    // stay the same.
    QTest::newRow("absolute") << true << QStringList{"1", "0.5", "0", "0.5", "1"};
}

void TestZoneBars::ticksAndZero()
{
    QFETCH(bool, absolute);
    QFETCH(QStringList, labels);
    HZonesBarWidget bar;
    AnalysisZone only;
    only.setMin(-1);
    only.setMax(1);
    only.setPercentMin(0);
    only.setPercentMax(1);
    // The second argument is the tick step: 0.5 over -1 .. 1 gives the five expected ticks.
    bar.addZone(&only, 0.5);
    bar.setAbsoluteScale(absolute);
    bar.addValue(QStringLiteral("v"), 0.5, QString(), QColor());
    bar.recalculate();
    QStringList shown;
    for (const HZonesBarTick &tick : bar.barPrivate()->zones().first()->ticks())
        shown << tick.text;
    QCOMPARE(shown, labels);
    // The zone fills the whole bar, so a value v sits at (v + 1) / 2: zero at 0.5 and the value
    // 0.5 at 0.75.
    QCOMPARE(bar.barPrivate()->zeroPosition(), 0.5);
    QCOMPARE(bar.barPrivate()->row(0)->position, 0.75);

    // A zone without width places every value at its start.
    HZonesBarWidget flat;
    AnalysisZone point;
    // With equal limits the usual (value - min) / (max - min) would divide by zero. The expected
    // place is the zone's start, 0.25.
    point.setMin(2);
    point.setMax(2);
    point.setPercentMin(0.25);
    point.setPercentMax(0.75);
    point.setZoneColor(QColor(0, 0, 255));
    flat.addZone(&point, 1.0);
    flat.addValue(QStringLiteral("v"), 2, QString(), QColor());
    flat.recalculate();
    QCOMPARE(flat.barPrivate()->row(0)->position, 0.25);
    // On screen: the value sits at the zone's start, where a bar has no
    // length (none is drawn); the only zone's band reaches to three quarters.
    flat.resize(400, flat.sizeHint().height());
    const QImage shot = flat.grab().toImage();
    QVERIFY(flat.barPrivate()->row(0)->rect.isNull());
    // Searches down the middle column, which lies inside the zone's 0.25 .. 0.75, for the first
    // pixel in the zone colour. It stays -1 if there is none.
    int band = -1;
    for (int y = 0; y < shot.height() && band < 0; ++y)
        if (shot.pixelColor(200, y) == QColor(0, 0, 255))
            band = y;
    QVERIFY(band > 0);
    // Pixel 5 lies left of the zone's start at 100, yet is coloured: the band of the first zone
    // begins at the bar's left edge.
    QCOMPARE(shot.pixelColor(5, band), QColor(0, 0, 255));
    // The zone ends at 0.75 x 400 = 300, so 297 and 303 test both sides of that edge with a little
    // room for rounding.
    QCOMPARE(shot.pixelColor(297, band), QColor(0, 0, 255));
    QVERIFY(shot.pixelColor(303, band) != QColor(0, 0, 255));
}

void TestZoneBars::missingData()
{
    HZonesBarWidget bar;
    // A bar without zones doesn't count as empty; one with zones but no rows does.
    QVERIFY(!bar.isEmpty());
    zoneBarsAddZones(&bar);
    QVERIFY(bar.isEmpty());
    // A value at the very bottom of the scale, here -1, stands for missing data, and so does a
    // range over the whole scale, -1 .. 3. Such rows leave the bar empty.
    bar.addValue(QStringLiteral("missing"), -1, QString(), QColor());
    QVERIFY(bar.isEmpty());
    bar.addRange(QStringLiteral("whole"), -1, 3, QString(), QColor(), QColor());
    QVERIFY(bar.isEmpty());
    // One real value is enough, even with the two missing rows still in place.
    bar.addValue(QStringLiteral("real"), 0, QString(), QColor());
    QVERIFY(!bar.isEmpty());
}

void TestZoneBars::sizesAndPictures()
{
    HZonesBarWidget bar;
    zoneBarsAddZones(&bar);
    for (int i = 0; i < 3; ++i)
        bar.addValue(QStringLiteral("r%1").arg(i), i, QString(), QColor());
    // The height is (rows + 2) x 30 + 20, so three rows need 170. A width of -1 states no
    // preference.
    QCOMPARE(bar.sizeHint(), QSize(-1, 170));
    QCOMPARE(bar.minimumSizeHint(), QSize(-1, 170));
    bar.setShowZones(false);
    // Hiding the zones saves 30 pixels.
    QCOMPARE(bar.sizeHint(), QSize(-1, 140));
    bar.setShowZones(true);
    bar.recalculate();
    // The width -1 falls back to 700, and the height 10 is raised to the needed 170. At a ratio of
    // 2 that makes 1400 x 340 pixels.
    const QPixmap picture = bar.renderPixmap(-1, 10, 2.0);
    QCOMPARE(picture.size(), QSize(1400, 340));
    QCOMPARE(bar.renderPixmap(300, 5, 1.0).size(), QSize(300, 170));
    // Unlike -1, a width of 0 isn't replaced by a default and yields a null picture.
    QVERIFY(bar.renderPixmap(0, 5, 1.0).isNull());
    QCOMPARE(bar.sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
    QVERIFY(bar.hasMouseTracking());
}

void TestZoneBars::clicksAndLegend()
{
    HZonesBarWidget bar;
    zoneBarsAddZones(&bar);
    bar.setCaption(QStringLiteral("Scale"));
    QCOMPARE(bar.caption(), QStringLiteral("Scale"));
    bar.addValue(QStringLiteral("first"), 0.5, QStringLiteral("one"), QColor());
    bar.addValue(QStringLiteral("second"), 2.5, QStringLiteral("two"), QColor());
    bar.recalculate();
    bar.resize(500, bar.sizeHint().height());
    // Painting gives the rows the rectangles that the clicks below aim at.
    bar.grab();

    LegendWidget legend;
    bar.setLegendWidget(&legend);
    bar.refreshLegend();
    QCOMPARE(legend.count(), 2);
    QCOMPARE(bar.currentRow(), 0);
    // The choice also runs from the legend to the bar: selecting a legend row changes the bar's
    // current row.
    legend.setCurrentRow(1);
    QCOMPARE(bar.currentRow(), 1);

    QSignalSpy clicks(&bar, &HZonesBarWidget::clicked);
    const QRect second = bar.barPrivate()->row(1)->rect;
    QTest::mouseClick(&bar, Qt::LeftButton, {}, second.center());
    // Two pixels above the bottom edge there is no row, so the click is reported as -1.
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(250, bar.height() - 2));
    QCOMPARE(TestSupport::firstArgumentInts(clicks), (QList<int>{1, -1}));

    // Clearing the bar also empties the connected legend and leaves no current row.
    bar.clear();
    QCOMPARE(legend.count(), 0);
    QCOMPARE(bar.currentRow(), -1);
}

void TestZoneBars::containerBars()
{
    SEBContainerWidget container(true);
    for (int i = 0; i < SEBContainerWidget::BarCount; ++i) {
        QVERIFY(container.bar(i));
        QVERIFY(container.isBarExpanded(i));
        QVERIFY(!container.bar(i)->caption().isEmpty());
    }
    // Valid indexes end at 4. For 5 the getters answer null and false, and setting 7 below must be
    // ignored.
    QVERIFY(!container.bar(5));
    QVERIFY(!container.isBarExpanded(5));
    container.setBarExpanded(7, false);
    // Stress steps: 1 for zones wider than 1, else 0.5; energy 10.
    const auto stressZones = container.bar(0)->barPrivate()->zones();
    QCOMPARE(stressZones.first()->step(), 1.0);
    QCOMPARE(container.bar(1)->barPrivate()->zones().first()->step(), 10.0);
    const auto balance = container.bar(2)->barPrivate()->zones();
    // The first two zones are 1.7 and 0.8 wide, and their steps are half of that. The middle zone,
    // 3 wide, has a step of 0.5.
    QCOMPARE(balance.at(0)->step(), 0.85); // -4 .. -2.3
    QCOMPARE(balance.at(1)->step(), 0.4);  // -2.3 .. -1.5
    QCOMPARE(balance.at(2)->step(), 0.5);  // -1.5 .. 1.5

    // With false the energy scale is ten times smaller: steps of 1 instead of 10, ending at 10.
    SEBContainerWidget tenths(false);
    QCOMPARE(tenths.bar(1)->barPrivate()->zones().first()->step(), 1.0);
    QCOMPARE(tenths.bar(1)->barPrivate()->zones().last()->max(), 10.0);

    container.setAllBarsExpanded(false);
    QVERIFY(!container.isBarExpanded(3));
    // The container is never shown, so isVisible() would be false for every bar. isHidden() tells
    // whether this bar was hidden explicitly.
    QVERIFY(container.bar(3)->isHidden());
    container.setBarExpanded(3, true);
    QVERIFY(!container.bar(3)->isHidden());
}

void TestZoneBars::containerData()
{
    SEBContainerWidget container(true);
    DataFile empty;
    // A file without analysis data is refused and leaves no row behind.
    QVERIFY(!container.setBarData(&empty, QStringLiteral("none"), false));
    QCOMPARE(container.bar(0)->barPrivate()->rowCount(), 0);

    DataFile file;
    file.setComments(QStringLiteral("note"));
    zoneBarsSetAnalysis(&file, 5, 0.5, 1.0);
    QVERIFY(container.setBarData(&file, QStringLiteral("one"), false));
    for (int i = 0; i < SEBContainerWidget::BarCount; ++i) {
        QCOMPARE(container.bar(i)->barPrivate()->rowCount(), 1);
        QVERIFY(container.isBarExpanded(i));
    }
    const ZoneBarItem *range = container.bar(2)->barPrivate()->row(0);
    QVERIFY(range->paired);
    // The left balance is stored negated, so 0.5 and 1.0 become a range from -0.5 to 1.0 around
    // zero.
    QCOMPARE(range->value, -0.5);
    QCOMPARE(range->value2, 1.0);
    QCOMPARE(range->suffix, QStringLiteral("L"));
    QCOMPARE(range->suffix2, QStringLiteral("R"));
    QCOMPARE(range->description, QStringLiteral("note"));

    // A balance over the whole scale is missing data: the bar collapses.
    SEBContainerWidget second(true);
    DataFile whole;
    zoneBarsSetAnalysis(&whole, 5, 4, 4);
    // The file is still accepted; only the balance bar collapses, and the next one stays open.
    QVERIFY(second.setBarData(&whole, QStringLiteral("whole"), false));
    QVERIFY(!second.isBarExpanded(2));
    QVERIFY(second.isBarExpanded(3));
    QVERIFY(second.bar(2)->isHidden());
}

void TestZoneBars::containerPictures()
{
    QWidget host;
    // The layout installs itself on the host, and the splitter is then found as its first item.
    new QVBoxLayout(&host);
    SEBContainerWidget *container = SEBContainerWidget::createWithLegend(&host, true);
    auto *splitter = qobject_cast<QSplitter *>(host.layout()->itemAt(0)->widget());
    QVERIFY(splitter);
    QVERIFY(qobject_cast<QScrollArea *>(splitter->widget(0)));
    QVERIFY(container->legendWidget());
    for (int i = 0; i < SEBContainerWidget::BarCount; ++i)
        QCOMPARE(container->bar(i)->legendWidget(), container->legendWidget());

    DataFile first;
    first.setComments(QStringLiteral("first"));
    zoneBarsSetAnalysis(&first, 3, 1, 1);
    DataFile second;
    zoneBarsSetAnalysis(&second, 7, 2, 2);
    QVERIFY(container->setBarData(&first, QStringLiteral("one"), false));
    QVERIFY(container->setBarData(&second, QStringLiteral("two"), false));
    container->refreshLegend();
    // The legend has one line for each file, not one for each row in each bar.
    QCOMPARE(container->legendWidget()->count(), 2);

    // Five bars of two rows: (2 + 2) x 30 + 20 = 140 each, and the legend.
    const int legendHeight = container->legendWidget()->rowsHeight(-1, false);
    QCOMPARE(container->contentHeight(), 5 * 140 + legendHeight);
    // The height 10 is too small for the content and is raised; the width is kept.
    const QPixmap picture = container->renderPixmap(600, 10, 1.0, false);
    QCOMPARE(picture.width(), 600);
    QCOMPARE(picture.height(),
             5 * 140 + LegendWidget::paintLegend(container->legendWidget(), 1.0, false).height());

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("scales.png"));
    QVERIFY(container->saveImage(file, 500, 10, false));
    QCOMPARE(QImage(file).width(), 500);
    QVERIFY(!container->saveImage(dir.filePath(QStringLiteral("no/scales.png")), 500, -1, false));

    const QPixmap page = container->renderForSize(QSize(200, 100));
    // The picture is three times as wide as the box, 3 x 200.
    QCOMPARE(page.width(), 600);
    // A box of zero height has no usable proportions, so the result is a null picture.
    QVERIFY(container->renderForSize(QSize(200, 0)).isNull());

    container->setBarExpanded(4, false);
    // A collapsed bar gives up its whole 140 pixels, while the legend's share stays.
    QCOMPARE(container->contentHeight(), 4 * 140 + legendHeight);
}

// The report's picture of the bars, painted straight into one picture (on a
// worker thread where the platform allows), is the bars' own pictures joined
// and fitted to the page box, as they were made before; the bars on screen
// keep their current row.
void TestZoneBars::containerReportPictureIsItsBarsJoined()
{
    SEBContainerWidget container(true);
    DataFile first;
    zoneBarsSetAnalysis(&first, 3, 0.5, 1.0);
    DataFile second;
    zoneBarsSetAnalysis(&second, 7, 2, 2);
    QVERIFY(container.setBarData(&first, QStringLiteral("one"), false));
    QVERIFY(container.setBarData(&second, QStringLiteral("two"), false));
    // A current row other than the first makes it noticeable if rendering resets it.
    container.bar(0)->barPrivate()->setCurrentIndex(1);

    const QSize box(540, 240);
    const int height = container.contentHeight();
    QList<QPixmap> parts;
    for (int i = 0; i < SEBContainerWidget::BarCount; ++i) {
        // Collapsed bars are left out. Empty ones are left out only from index 2 on, so the first
        // two remain even without data.
        if (!container.isBarExpanded(i) || (i >= 2 && container.bar(i)->isEmpty()))
            continue;
        // The width gives the whole content the proportions of the box: a content height of 700
        // would give 540 x 700 / 240 = 1575. Multiplying first keeps the integer division from
        // losing precision early.
        QPixmap part
                = container.bar(i)->renderPixmap(box.width() * height / box.height(), height, 3.0);
        // With the ratio reset to 1, the parts are joined by their real pixels and not at a third
        // of their size.
        part.setDevicePixelRatio(1.0);
        parts.append(part);
    }
    const QImage expected = joinPixmaps(parts, true, 0, Qt::white, Qt::AlignLeft | Qt::AlignTop)
                                    .scaledToWidth(3 * box.width(), Qt::SmoothTransformation)
                                    .toImage();

    // result() waits until the picture is finished. The images must match pixel for pixel, so any
    // change to how bars are drawn has to reach both ways of painting.
    QCOMPARE(container.renderForSizeConcurrently(box).result().toImage(), expected);
    QCOMPARE(container.renderForSize(box).toImage(), expected);
    QCOMPARE(container.bar(0)->barPrivate()->currentIndex(), 1);
    QVERIFY(container.renderForSizeConcurrently(QSize(540, 0)).result().isNull());
}

VELMORA_TEST_MAIN(TestZoneBars)
#include "tst_zonebars.moc"
