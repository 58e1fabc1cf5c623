/*
 * Checks the widget that plots measured values against their recent scatter, built from an area
 * plot and an intensity plot. The tests fill two line plots through cloudAddSeries and pass them
 * to setExperiments, which derives three parameters: area, intensity and an energy computed from
 * both. From 20 values on, a point pairs a value with the sample deviation of the 20 values before
 * it. The results are read from parameters(), the axes, the combo box, the legend and the plot
 * items. One test works on CloudParameter alone to pin its bounds for empty and constant data.
 */
#include "tests/support/testmain.h"

#include "display/legendwidget.h"
#include "display/lineplotwidget.h"
#include "plot/environmentcloudwidget.h"
#include "plot/lineplotseries.h"
#include "plot/lineplotwidget_p.h"
#include "plot/qplotnumericaxis.h"
#include "plot/qplotpointsarray.h"
#include "tests/plot/plottestitems.h"

#include <QComboBox>
#include <QTemporaryDir>

#include <cmath>

namespace {

// Appends a series of the values (one second apart) to the plot.
void cloudAddSeries(LinePlotWidget *plot, const QString &name, const QColor &color,
                    const QVector<double> &values)
{
    // The series has to be added first, because lastSeries is then the one just created and takes
    // the colour, tip and values.
    plot->plotPrivate()->addSeries(name);
    LinePlotSeries *series = plot->plotPrivate()->lastSeries();
    series->setColor(color);
    series->setToolTip(name + QStringLiteral(" tip"));
    for (int i = 0; i < values.size(); ++i)
        series->appendValue(values.at(i), i);
}

// Gives n values rising by 1, so expected numbers can be read off: (30, 100.0) runs from 100 to
// 129.
QVector<double> cloudCounting(int n, double start = 1.0)
{
    QVector<double> values;
    for (int i = 0; i < n; ++i)
        values.append(start + i);
    return values;
}

// Reference for the deviations of the widget: the mean first, then the squared distances divided
// by n - 1. It needs n of at least 2 and from + n within the list.
double cloudSampleDeviation(const QVector<double> &values, int from, int n)
{
    double mean = 0.0;
    for (int i = from; i < from + n; ++i)
        mean += values.at(i);
    mean /= n;
    double sum = 0.0;
    for (int i = from; i < from + n; ++i)
        sum += (values.at(i) - mean) * (values.at(i) - mean);
    return std::sqrt(sum / (n - 1));
}

} // namespace

class TestEnvironmentCloud : public QObject
{
    Q_OBJECT

private slots:
    void deviationWindow_data();
    void deviationWindow();
    void parametersFromBothPlots();
    void boundsNeverStartFromLargestDouble();
    void plotFollowsComboAndLegend();
    void saveImageReportsResult();
};

void TestEnvironmentCloud::deviationWindow_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("points");
    // With fewer than 20 values no window can be filled, so the values are kept whole and there
    // are no deviations.
    QTest::newRow("19 values keep all") << 19 << 19;
    // Twenty values fill one window but leave no value after it, so nothing remains. From here on
    // the number of points is count - 20.
    QTest::newRow("20 values: empty") << 20 << 0;
    QTest::newRow("21 values: one") << 21 << 1;
    QTest::newRow("25 values") << 25 << 5;
}

void TestEnvironmentCloud::deviationWindow()
{
    QFETCH(int, count);
    QFETCH(int, points);

    QVector<double> values = cloudCounting(count);
    // Squares make the spread grow along the series. A plain count has the same deviation in every
    // window, so a shifted window would go unnoticed.
    for (int i = 0; i < values.size(); ++i)
        values[i] = values.at(i) * values.at(i) / 7.0;
    LinePlotWidget area;
    LinePlotWidget intensity;
    cloudAddSeries(&area, QStringLiteral("a"), Qt::red, values);
    cloudAddSeries(&intensity, QStringLiteral("a"), Qt::red, values);
    EnvironmentCloudWidget cloud;
    cloud.setExperiments(&area, &intensity, true);

    const CloudEntry &entry = cloud.parameters().at(0).entries.at(0);
    QCOMPARE(entry.values.size(), points);
    // Too short for a window: the points are still drawn, with 0 standing in for the missing
    // deviation on the x axis.
    if (count < 20) {
        QVERIFY(entry.deviations.isEmpty());
        auto *item = dynamic_cast<QPlotPointsArray *>(PlotTestItems::itemsOf(*cloud.plot()).at(0));
        QVERIFY(item);
        QCOMPARE(item->count(), count);
        for (const QPlotPoint &p : item->points())
            QCOMPARE(p.x, 0.0);
        // There are no deviations to compare in this case, and the loop below would index an empty
        // list.
        return;
    }
    QCOMPARE(entry.deviations.size(), points);
    for (int k = 0; k < points; ++k) {
        // Point k belongs to value k + 20 and its window covers values k to k + 19, so the value
        // itself is not part of its own deviation. With 21 values, value 20 meets the deviation of
        // values 0 to 19.
        QCOMPARE(entry.values.at(k), values.at(k + 20));
        // The two sides may sum in a different order, so a small tolerance replaces exact
        // equality.
        QVERIFY(qAbs(entry.deviations.at(k) - cloudSampleDeviation(values, k, 20)) < 1e-9);
    }
}

void TestEnvironmentCloud::parametersFromBothPlots()
{
    LinePlotWidget area;
    LinePlotWidget intensity;
    // The starts 100 here and 10 for the first intensity series make the values at index 20 equal
    // to 120 and 30, the factors of the energy check further down.
    cloudAddSeries(&area, QStringLiteral("rec1"), Qt::red, cloudCounting(30, 100.0));
    cloudAddSeries(&area, QStringLiteral("rec2"), Qt::blue, cloudCounting(22, 50.0));
    // The third area series has no intensity series at its position, so it must not appear in any
    // parameter.
    cloudAddSeries(&area, QStringLiteral("only area"), Qt::green, cloudCounting(25));
    cloudAddSeries(&intensity, QStringLiteral("i1"), Qt::darkRed, cloudCounting(24, 10.0));
    cloudAddSeries(&intensity, QStringLiteral("i2"), Qt::darkBlue, cloudCounting(40, 20.0));

    EnvironmentCloudWidget cloud;
    cloud.setExperiments(&area, &intensity, true);
    const QVector<CloudParameter> &parameters = cloud.parameters();
    QCOMPARE(parameters.size(), 3);
    QCOMPARE(parameters.at(0).unit, QStringLiteral("px"));
    QCOMPARE(parameters.at(1).unit, QStringLiteral("r.u."));
    QCOMPARE(parameters.at(2).unit, QStringLiteral("10E-2 J"));
    QCOMPARE(parameters.at(2).valuePrecision, 2);
    for (const CloudParameter &parameter : parameters) {
        // Series are paired by position and not by name: rec1 goes with i1 and rec2 with i2.
        QCOMPARE(parameter.entries.size(), 2);
        QCOMPARE(parameter.deviationPrecision, 3);
    }
    // Area and intensity keep their own lengths; energy stops at the shorter.
    QCOMPARE(parameters.at(0).entries.at(0).values.size(), 10);
    // 24 intensity values less the 20 of the window leave 4. The area has 30 - 20 = 10, and the
    // energy can use only the first 24 of both, again 4.
    QCOMPARE(parameters.at(1).entries.at(0).values.size(), 4);
    QCOMPARE(parameters.at(2).entries.at(0).values.size(), 4);
    QCOMPARE(parameters.at(0).entries.at(1).name, QStringLiteral("rec2"));
    QCOMPARE(parameters.at(1).entries.at(1).name, QStringLiteral("i2"));
    // Energy entries take name, colour and tip from the area series, while intensity entries keep
    // their own names.
    QCOMPARE(parameters.at(2).entries.at(1).name, QStringLiteral("rec2"));
    QCOMPARE(parameters.at(2).entries.at(1).color, QColor(Qt::blue));
    QCOMPARE(parameters.at(2).entries.at(1).toolTip, QStringLiteral("rec2 tip"));
    // Energy point 0 of recording 1 is the product of values 21.
    QVERIFY(qFuzzyCompare(parameters.at(2).entries.at(0).values.at(0),
                          120.0 * 30.0 * 4.0 * 0.000001));

    QCOMPARE(cloud.comboBox()->count(), 3);
    QCOMPARE(cloud.currentParameterName(), QStringLiteral("Area"));
    QCOMPARE(PlotTestItems::itemsOf(*cloud.plot()).size(), 2);
    // The axis bounds lie around the data on tidy limits.
    const CloudParameter &a = parameters.at(0);
    // The kept area points are 120 to 129 and 70 to 71, so the bounds have to enclose 70 and 129.
    // The checks are one-sided because rounding may widen the range.
    QVERIFY(a.valueMin <= 50.0 + 20);
    QVERIFY(a.valueMax >= 129.0);
    // The axis takes the bounds of the shown parameter unchanged.
    QCOMPARE(cloud.valueAxis()->minimum(), a.valueMin);
    QCOMPARE(cloud.valueAxis()->maximum(), a.valueMax);
    QCOMPARE(cloud.valueAxis()->title(), QStringLiteral("px"));
    QCOMPARE(cloud.deviationAxis()->precision(), 3);
}

void TestEnvironmentCloud::boundsNeverStartFromLargestDouble()
{
    // No recording at all.
    CloudParameter none;
    // Without entries there is no smallest or largest value to find, so both ranges fall back to 0
    // to 10.
    none.updateBounds();
    QCOMPARE(none.valueMin, 0.0);
    QCOMPARE(none.valueMax, 10.0);
    QCOMPARE(none.deviationMin, 0.0);
    QCOMPARE(none.deviationMax, 10.0);

    // Short recordings: values but no deviations; all values 0.
    CloudParameter zeros;
    // The last two lists are the values and the deviations. Their ranges are worked out
    // separately: the values get a range of their own while the empty deviations fall back to 0 to
    // 10.
    zeros.entries.append({QString(), QColor(), QString(), {0.0, 0.0, 0.0}, {}});
    zeros.updateBounds();
    // A tenth of 0 would give a range of no width, hence the fixed -1 to 1.
    QCOMPARE(zeros.valueMin, -1.0);
    QCOMPARE(zeros.valueMax, 1.0);
    QCOMPARE(zeros.deviationMin, 0.0);
    QCOMPARE(zeros.deviationMax, 10.0);

    // Equal values: a tenth of the value on each side before the rounding.
    CloudParameter equal;
    equal.entries.append({QString(), QColor(), QString(), {50.0, 50.0}, {}});
    equal.updateBounds();
    // A tenth of 50 is 5, so the range is at least 45 to 55. Rounding may only push it outwards,
    // and the outer limits keep it from growing too far.
    QVERIFY(equal.valueMin < 45.0 + 1e-9 && equal.valueMin > 30.0);
    QVERIFY(equal.valueMax > 55.0 - 1e-9 && equal.valueMax < 70.0);

    // Equal negative values keep their bounds in order.
    CloudParameter negative;
    negative.entries.append({QString(), QColor(), QString(), {-50.0, -50.0}, {}});
    negative.updateBounds();
    // A tenth of -50 is -5, and subtracting that with its sign would put the lower bound at -45,
    // above the data.
    QVERIFY(negative.valueMin < -50.0);
    QVERIFY(negative.valueMax > -50.0);
}

void TestEnvironmentCloud::plotFollowsComboAndLegend()
{
    LinePlotWidget area;
    LinePlotWidget intensity;
    cloudAddSeries(&area, QStringLiteral("r1"), Qt::red, cloudCounting(25));
    cloudAddSeries(&area, QStringLiteral("r2"), Qt::blue, cloudCounting(25, 3.0));
    cloudAddSeries(&intensity, QStringLiteral("i1"), Qt::red, cloudCounting(25));
    cloudAddSeries(&intensity, QStringLiteral("i2"), Qt::blue, cloudCounting(25, 3.0));

    EnvironmentCloudWidget cloud;
    LegendWidget legend;
    cloud.setLegend(&legend);
    // Filling the legend before there is data must be harmless and add no rows.
    cloud.fillLegend();
    QCOMPARE(legend.count(), 0);

    cloud.setExperiments(&area, &intensity, true);
    QCOMPARE(PlotTestItems::itemsOf(*cloud.plot()).size(), 2);
    cloud.fillLegend();
    QCOMPARE(legend.count(), 2);
    QCOMPARE(legend.currentRow(), 0);
    QCOMPARE(legend.item(1)->text(), QStringLiteral("r2"));
    QCOMPARE(cloud.currentRow(), 0);

    // The row change reaches the cloud through the legend passed to setLegend, and the plot item
    // with the same index becomes selected.
    legend.setCurrentRow(1);
    QCOMPARE(cloud.currentRow(), 1);
    QVERIFY(PlotTestItems::itemsOf(*cloud.plot()).at(1)->isSelected());
    QVERIFY(!PlotTestItems::itemsOf(*cloud.plot()).at(0)->isSelected());
    // Row 5 lies beyond the two recordings, so no item takes over and the earlier selection is
    // dropped.
    cloud.currentLegendRowChanged(5);
    QVERIFY(!PlotTestItems::itemsOf(*cloud.plot()).at(1)->isSelected());

    // Choosing a parameter in the combo box also switches the title and the precision of the value
    // axis.
    cloud.comboBox()->setCurrentIndex(2);
    QCOMPARE(cloud.currentParameterName(), QStringLiteral("Energy"));
    QCOMPARE(cloud.valueAxis()->precision(), 2);
    QCOMPARE(cloud.valueAxis()->title(), QStringLiteral("10E-2 J"));

    // Without a reset the shown parameter stays.
    cloud.setExperiments(&area, &intensity, false);
    // With false as the last argument the chosen parameter survives new data, but the current row
    // still goes back to 0.
    QCOMPARE(cloud.comboBox()->currentIndex(), 2);
    QCOMPARE(cloud.currentRow(), 0);
    cloud.setExperiments(&area, &intensity, true);
    QCOMPARE(cloud.comboBox()->currentIndex(), 0);

    // Clearing also empties the attached legend, although that widget belongs to the test.
    cloud.clear();
    QVERIFY(cloud.parameters().isEmpty());
    QCOMPARE(cloud.comboBox()->count(), 0);
    QCOMPARE(legend.count(), 0);
}

void TestEnvironmentCloud::saveImageReportsResult()
{
    LinePlotWidget area;
    LinePlotWidget intensity;
    cloudAddSeries(&area, QStringLiteral("r1"), Qt::red, cloudCounting(30));
    cloudAddSeries(&intensity, QStringLiteral("i1"), Qt::red, cloudCounting(30));
    EnvironmentCloudWidget cloud;
    cloud.setExperiments(&area, &intensity, true);

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("cloud.png"));
    QVERIFY(cloud.saveImage(file));
    QImage image(file);
    // The caller gives no size, so the saved picture has the fixed 900 by 650 pixels.
    QCOMPARE(image.size(), QSize(900, 650));
    // Missing folders are not created; the failed write shows only in the return value.
    QVERIFY(!cloud.saveImage(dir.filePath(QStringLiteral("missing/folder/cloud.png"))));
    // The size is given in logical pixels and multiplied by the ratio: 300 x 200 at 2.0 gives 600
    // x 400.
    QCOMPARE(cloud.renderPixmap(300, 200, 2.0).size(), QSize(600, 400));
}

VELMORA_TEST_MAIN(TestEnvironmentCloud)
#include "tst_environmentcloud.moc"
