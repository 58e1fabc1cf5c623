/*
 * Checks the numbers that MonStatwindow's static functions compute from a curve, without opening a
 * window or painting a report. Small helpers build a curve from a list of values and "index:text"
 * labels, and the data slot holds each curve with its expected areas, means, deviations and
 * samples. The main test passes one curve to segmentStatsList and segmentComparisons, first proves
 * that both lists describe the same areas, and then checks them area by area. Further tests cover
 * activityLevels, the colour chosen for a level and the text of a time span.
 */
#include "tests/support/testmain.h"

#include "windows/detail/monstatwindow.h"

#include <QtTest>

#include <cmath>

// The arithmetic of the statistics window on one table of curves: the areas
// that the labels cut, their statistics with and without a window, their
// backgrounds and tests; then the activity level and its classes.
class TestMonStatCalculation : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls a slot ending in _data before the test of the same name and then runs that test
    // once per row, so the two names have to change together.
    void curves_data();
    void curves();
    void activityLevel();
    void activityColor_data();
    void activityColor();
    void spanText_data();
    void spanText();
};

namespace {

using MonStatCalcValues = QVector<double>;

// Points one second apart from a fixed time; labels as "index:text".
LinePlotPoints monStatCalcCurve(const MonStatCalcValues &values, const QStringList &labels)
{
    // The label text is all that follows the first colon. The index before it has to be a valid
    // position in values, since it is used to address a point directly.
    LinePlotPoints points;
    for (int i = 0; i < values.size(); ++i) {
        LinePlotPoint point;
        point.value = values.at(i);
        point.time = 1600000000 + i;
        points.append(point);
    }
    for (const QString &label : labels) {
        const int colon = label.indexOf(QLatin1Char(':'));
        points[label.left(colon).toInt()].label = label.mid(colon + 1);
    }
    return points;
}

MonStatCalcValues monStatCalcIndexes(int count)
{
    // Each value equals its own index, so the values in a sample tell which points were taken:
    // "0,1,2|3,4,5,6" is points 0 to 2 against points 3 to 6.
    MonStatCalcValues values;
    for (int i = 0; i < count; ++i)
        values.append(i);
    return values;
}

QString monStatCalcJoin(const QVector<double> &values)
{
    // Ten significant digits print whole numbers plainly: 5 stays "5", and -2000000 is not turned
    // into exponent form, so the expected samples can be written as short strings.
    QStringList texts;
    for (double value : values)
        texts.append(QString::number(value, 'g', 10));
    return texts.join(QLatin1Char(','));
}

// Sample standard deviation of the whole numbers from..to.
double monStatCalcRunDeviation(int from, int to)
{
    // The squared distances of n consecutive whole numbers from their mean add up to n(n² - 1)/12;
    // divided by n - 1 that leaves n(n + 1)/12. For 0 to 359, n is 360 and the result is the
    // square root of 10830, about 104.07. Only the length of the run matters, not where it starts.
    const int n = to - from + 1;
    return std::sqrt(double(n) * (n + 1) / 12.0);
}

} // namespace

void TestMonStatCalculation::curves_data()
{
    // Each row has to stream one value per column, in this order and of exactly the column's type.
    // This is why empty lists are written out as MonStatCalcValues() or QStringList().
    QTest::addColumn<MonStatCalcValues>("values");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<int>("window");
    // "first-last start>end": the areas with their names.
    QTest::addColumn<QStringList>("areas");
    // Means and deviations need one entry per area, as they are read with at(). The lists of
    // p-values may be shorter, because a missing entry counts as -1.
    QTest::addColumn<MonStatCalcValues>("means");
    QTest::addColumn<MonStatCalcValues>("deviations");
    // Per area its background and area sample ("background|area"), its
    // t-test and U-test p-value; not checked when empty or -1.
    QTest::addColumn<QStringList>("samples");
    QTest::addColumn<MonStatCalcValues>("tTests");
    QTest::addColumn<MonStatCalcValues>("uTests");

    // S depends only on the number of consecutive values, so each constant serves every run of
    // that length: 7, 8 and 0, 1 both give the root of (0.25 + 0.25) / 1.
    const double s3 = 1.0;                // S of 0, 1, 2
    const double s4 = std::sqrt(5.0 / 3); // S of 3 .. 6
    const double s2 = std::sqrt(0.5);     // S of 7, 8
    // An area includes the point of its starting label but not that of its ending one, and the
    // curve's last point belongs to no area. So "7-9" holds 7 and 8, with mean 7.5, and its
    // background is the two points before it, 5 and 6.
    QTest::newRow("labels on 3 and 7")
            << monStatCalcIndexes(10) << QStringList{"3:A", "7:B"} << -1
            << QStringList{"0-3 Begin>A", "3-7 A>B", "7-9 B>End"} << MonStatCalcValues{1, 4.5, 7.5}
            << MonStatCalcValues{s3, s4, s2} << QStringList{"|0,1,2", "0,1,2|3,4,5,6", "5,6|7,8"}
            << MonStatCalcValues() << MonStatCalcValues{-1, -1, 1};
    // No empty area is expected before point 0; the label replaces the name "Begin" instead.
    QTest::newRow("label on the first point names the first area")
            << monStatCalcIndexes(8) << QStringList{"0:Start", "5:X"} << -1
            << QStringList{"0-5 Start>X", "5-7 X>End"} << MonStatCalcValues{2, 5.5}
            << MonStatCalcValues{std::sqrt(2.5), s2} << QStringList() << MonStatCalcValues()
            << MonStatCalcValues();
    // The label on the last point replaces the name "End" and opens no further area: "2-5"
    // averages 2, 3 and 4 to 3.
    QTest::newRow("label on the last point")
            << monStatCalcIndexes(6) << QStringList{"2:A", "5:Z"} << -1
            << QStringList{"0-2 Begin>A", "2-5 A>Z"} << MonStatCalcValues{0.5, 3}
            << MonStatCalcValues{s2, 1} << QStringList() << MonStatCalcValues()
            << MonStatCalcValues();
    QTest::newRow("no labels") << monStatCalcIndexes(5) << QStringList() << -1
                               << QStringList{"0-4 Begin>End"} << MonStatCalcValues{1.5}
                               << MonStatCalcValues{std::sqrt(5.0 / 3)} << QStringList{"|0,1,2,3"}
                               << MonStatCalcValues() << MonStatCalcValues();
    // The mean is 0.5, from points 0 and 1, as the last point is left out here too.
    QTest::newRow("only a label on the first point")
            << monStatCalcIndexes(3) << QStringList{"0:Here"} << -1 << QStringList{"0-2 Here>End"}
            << MonStatCalcValues{0.5} << MonStatCalcValues{s2} << QStringList()
            << MonStatCalcValues() << MonStatCalcValues();
    // An area needs a point besides the curve's last one, so a single point gives no area even
    // when it has a label.
    QTest::newRow("one point") << MonStatCalcValues{4} << QStringList{"0:A"} << -1 << QStringList()
                               << MonStatCalcValues() << MonStatCalcValues() << QStringList()
                               << MonStatCalcValues() << MonStatCalcValues();
    QTest::newRow("no points") << MonStatCalcValues() << QStringList() << -1 << QStringList()
                               << MonStatCalcValues() << MonStatCalcValues() << QStringList()
                               << MonStatCalcValues() << MonStatCalcValues();
    // A single value has S = 0 rather than a division by zero, and both of its p-values are 1.
    QTest::newRow("adjacent labels: an area of one point")
            << monStatCalcIndexes(6) << QStringList{"2:A", "3:B"} << -1
            << QStringList{"0-2 Begin>A", "2-3 A>B", "3-5 B>End"} << MonStatCalcValues{0.5, 2, 3.5}
            << MonStatCalcValues{s2, 0, s2} << QStringList{"|0,1", "1|2", "1,2|3,4"}
            << MonStatCalcValues{-1, 1, -1} << MonStatCalcValues{-1, 1, 1};
    // An area from point 2 with 5 points has only two points before it.
    QTest::newRow("background before the curve's start")
            << MonStatCalcValues{10, 11, 20, 21, 22, 23, 24, 30} << QStringList{"2:In", "7:Out"}
            << -1 << QStringList{"0-2 Begin>In", "2-7 In>Out"} << MonStatCalcValues{10.5, 22}
            << MonStatCalcValues{s2, std::sqrt(2.5)}
            << QStringList{"|10,11", "10,11|20,21,22,23,24"} << MonStatCalcValues()
            << MonStatCalcValues();
    // Eight points with six before them: tested against those six.
    QTest::newRow("part of the background before the recording")
            << monStatCalcIndexes(15) << QStringList{"6:A"} << -1
            << QStringList{"0-6 Begin>A", "6-14 A>End"} << MonStatCalcValues{2.5, 9.5}
            << MonStatCalcValues{std::sqrt(3.5), std::sqrt(6.0)}
            << QStringList{"|0,1,2,3,4,5", "0,1,2,3,4,5|6,7,8,9,10,11,12,13"}
            << MonStatCalcValues{-1, -1} << MonStatCalcValues{-1, -1};
    // Constant stretches: equal means give 1, different ones 0.
    QTest::newRow("constant areas")
            << MonStatCalcValues{5, 5, 5, 5, 5, 5, 7, 7, 7, 7, 7, 7, 7}
            << QStringList{"3:Same", "6:Up"} << -1
            << QStringList{"0-3 Begin>Same", "3-6 Same>Up", "6-12 Up>End"}
            << MonStatCalcValues{5, 5, 7} << MonStatCalcValues{0, 0, 0}
            << QStringList{"|5,5,5", "5,5,5|5,5,5", "5,5,5,5,5,5|7,7,7,7,7,7"}
            << MonStatCalcValues{-1, 1, 0} << MonStatCalcValues{-1, 1, -1};
    // A point without a value stays out of mean and S, not out of the tests.
    QTest::newRow("point without a value")
            << MonStatCalcValues{1, 2, 3, -2000000, 5, 6} << QStringList{"2:A"} << -1
            << QStringList{"0-2 Begin>A", "2-5 A>End"} << MonStatCalcValues{1.5, 4}
            << MonStatCalcValues{s2, std::sqrt(2.0)} << QStringList{"|1,2", "1,2|3,-2000000,5"}
            << MonStatCalcValues() << MonStatCalcValues();
    // A curve without any value ends before its first point: its area lies
    // past its end and is compared with nothing.
    QTest::newRow("only points without a value")
            << MonStatCalcValues{-2000000, -2000000, -2000000} << QStringList() << -1
            << QStringList{"0-2 Begin>End"} << MonStatCalcValues{0} << MonStatCalcValues{0}
            << QStringList{"|"} << MonStatCalcValues() << MonStatCalcValues();
    // Missing values at the end of a curve (where a shorter recording was
    // evened out): the area ends with the last value.
    QTest::newRow("points without a value at the end")
            << MonStatCalcValues{1, 2, 3, 4, 5, -2000000, -2000000} << QStringList{"2:A"} << -1
            << QStringList{"0-2 Begin>A", "2-6 A>End"} << MonStatCalcValues{1.5, 4}
            << MonStatCalcValues{s2, 1} << QStringList{"|1,2", "1,2|3,4,5"} << MonStatCalcValues()
            << MonStatCalcValues();
    // A window of 360 points centred in the area; the odd extra point lies
    // after it.
    QTest::newRow("window in 361 points")
            << monStatCalcIndexes(362) << QStringList() << 360 << QStringList{"0-361 Begin>End"}
            << MonStatCalcValues{179.5} << MonStatCalcValues{monStatCalcRunDeviation(0, 359)}
            << QStringList() << MonStatCalcValues() << MonStatCalcValues();
    // Of the 362 points in the area, two are too many: one is dropped on each side, so points 1 to
    // 360 remain, with mean 180.5.
    QTest::newRow("window in 362 points")
            << monStatCalcIndexes(363) << QStringList() << 360 << QStringList{"0-362 Begin>End"}
            << MonStatCalcValues{180.5} << MonStatCalcValues{monStatCalcRunDeviation(1, 360)}
            << QStringList() << MonStatCalcValues() << MonStatCalcValues();
    // Five points are too many here: two are dropped before the window and three after it, which
    // leaves points 2 to 361.
    QTest::newRow("window in 365 points")
            << monStatCalcIndexes(366) << QStringList() << 360 << QStringList{"0-365 Begin>End"}
            << MonStatCalcValues{181.5} << MonStatCalcValues{monStatCalcRunDeviation(2, 361)}
            << QStringList() << MonStatCalcValues() << MonStatCalcValues();
    // 360 points on the curve make an area of only 359, one short of the window, so mean and S are
    // both 0 and no shorter window is used.
    QTest::newRow("window longer than 359 points")
            << monStatCalcIndexes(360) << QStringList() << 360 << QStringList{"0-359 Begin>End"}
            << MonStatCalcValues{0} << MonStatCalcValues{0} << QStringList() << MonStatCalcValues()
            << MonStatCalcValues();
    // One point more than in the row above makes the area exactly as long as the window, and all
    // 360 values count.
    QTest::newRow("window of exactly the area")
            << monStatCalcIndexes(361) << QStringList() << 360 << QStringList{"0-360 Begin>End"}
            << MonStatCalcValues{179.5} << MonStatCalcValues{monStatCalcRunDeviation(0, 359)}
            << QStringList() << MonStatCalcValues() << MonStatCalcValues();
}

void TestMonStatCalculation::curves()
{
    QFETCH(MonStatCalcValues, values);
    QFETCH(QStringList, labels);
    QFETCH(int, window);
    QFETCH(QStringList, areas);
    QFETCH(MonStatCalcValues, means);
    QFETCH(MonStatCalcValues, deviations);
    QFETCH(QStringList, samples);
    QFETCH(MonStatCalcValues, tTests);
    QFETCH(MonStatCalcValues, uTests);
    const LinePlotPoints points = monStatCalcCurve(values, labels);
    const LinePlotPoints before = points;

    // The list starts with an entry and the comparisons with two, so a function that appended to
    // its output instead of replacing it would fail the size checks below.
    QVector<SegmentStats> stats{SegmentStats{QStringLiteral("stale"), 1, 1, 1, 1}};
    MonStatwindow::segmentStatsList(points, stats, window);
    QVector<StatisticsSeries> comparisons(2);
    MonStatwindow::segmentComparisons(points, comparisons);
    QCOMPARE(points.size(), before.size());

    // Derives an area's first point from the counts of the areas before it: with counts 3, 4 and
    // 2, area 2 starts at point 7. It reads stats by reference, so it is usable only once that
    // list is filled.
    const auto areaStart = [&stats](int k) {
        int first = 0;
        for (int j = 0; j < k; ++j)
            first += stats.at(j).count;
        return first;
    };
    // Names come from the comparisons and bounds from the counts in stats, so the text matches
    // only if both functions cut the curve alike.
    QStringList seen;
    for (int k = 0; k < comparisons.size(); ++k) {
        const StatisticsSeries &c = comparisons.at(k);
        // Areas follow each other without a gap.
        int start = 0;
        for (int j = 0; j < k; ++j)
            start += stats.at(j).count;
        // Passing both names in one arg() call keeps a percent sign within a name from being taken
        // for a placeholder.
        seen.append(QStringLiteral("%1-%2 %3>%4")
                            .arg(start)
                            .arg(start + stats.value(k).count)
                            .arg(c.startName, c.endName));
    }
    // Together these two checks prove that stats, comparisons and the expected areas have the same
    // length, on which the indexing in the loop below relies.
    QCOMPARE(seen, areas);
    QCOMPARE(stats.size(), areas.size());

    for (int k = 0; k < stats.size(); ++k) {
        const SegmentStats &area = stats.at(k);
        QCOMPARE(area.name, comparisons.at(k).startName);
        // One second a point; a curve that ends within the area ends its
        // span at its last value.
        int measured = points.size();
        // Afterwards measured is one past the last point that has a value. Gaps further forward do
        // not shorten it; a curve without any value gives 0.
        while (measured > 0 && points.at(measured - 1).value < MonStatwindow::LowestValue)
            --measured;
        const int first = areaStart(k);
        // For 1, 2, 3, 4, 5 and two missing values, measured is 5; the area from point 2 with 4
        // points ends at min(6, 4), a span of 2 seconds. With no value at all the difference is
        // negative, and the outer max makes it 0.
        QCOMPARE(area.span, std::max(0, std::min(first + area.count, measured - 1) - first));
        // The background lies within the recording: as many points as the
        // area, fewer where the recording starts later, tested then only
        // with enough of them.
        const StatisticsSeries &compared = comparisons.at(k);
        // Within the loop, before is the number of points that precede the area and hides the copy
        // of the curve of the same name.
        const int before = areaStart(k);
        QCOMPARE(compared.backgroundSample.size(), std::min(compared.areaSample.size(), before));
        // An area without measured values counts as Whole. Otherwise 6 points before an area of 8
        // are Partial, while 3 before an area of 4 are Missing, although backgroundSample still
        // holds those three.
        if (compared.areaSample.isEmpty()
            || compared.backgroundSample.size() == compared.areaSample.size())
            QCOMPARE(compared.background, StatisticsSeries::Background::Whole);
        else
            QCOMPARE(compared.background, compared.backgroundSample.size() >= 5
                                                  ? StatisticsSeries::Background::Partial
                                                  : StatisticsSeries::Background::Missing);
        // Untested p-values have to be NaN, so that they cannot be taken for a result such as 0 or
        // 1.
        if (!compared.tested() && !compared.areaSample.isEmpty())
            QVERIFY(std::isnan(compared.tTestP) && std::isnan(compared.uTestP));
        // segmentComparisons takes no window, so in the window rows the sample still has all
        // points of the area, 361 for instance, while mean and S use 360.
        if (samples.isEmpty())
            QCOMPARE(comparisons.at(k).areaSample.size(), area.count);
        // The absolute tolerance also works where 0 is expected; QCOMPARE's relative one would
        // leave no room there.
        QVERIFY2(std::abs(area.mean - means.at(k)) < 1e-9,
                 qPrintable(QStringLiteral("area %1: mean %2").arg(k).arg(area.mean)));
        QVERIFY2(std::abs(area.deviation - deviations.at(k)) < 1e-9,
                 qPrintable(QStringLiteral("area %1: S %2").arg(k).arg(area.deviation)));
        if (!samples.isEmpty())
            QCOMPARE(monStatCalcJoin(comparisons.at(k).backgroundSample) + QLatin1Char('|')
                             + monStatCalcJoin(comparisons.at(k).areaSample),
                     samples.at(k));
        // A p-value of 0 is a real expectation, as for the constant areas 5 and 7; only negative
        // or absent entries skip the check.
        if (tTests.value(k, -1) >= 0)
            QCOMPARE(comparisons.at(k).tTestP, tTests.at(k));
        if (uTests.value(k, -1) >= 0)
            QCOMPARE(comparisons.at(k).uTestP, uTests.at(k));
    }

    // One area alone, as the report asks for it: no names, span or count.
    if (!stats.isEmpty()) {
        // The single-area functions get the start and count directly and have to agree with the
        // first entry of the lists, window included.
        const SegmentStats one
                = MonStatwindow::segmentStats(points, 0, stats.first().count, window);
        QVERIFY(one.name.isEmpty());
        QCOMPARE(one.span, 0);
        QCOMPARE(one.count, 0);
        QCOMPARE(one.mean, stats.first().mean);
        const StatisticsSeries series
                = MonStatwindow::compareSegments(points, 0, stats.first().count);
        QVERIFY(series.startName.isEmpty() && series.endName.isEmpty());
        // The p-value is compared only for a tested area, since an untested one holds NaN.
        QCOMPARE(series.tested(), comparisons.first().tested());
        if (series.tested())
            QCOMPARE(series.tTestP, comparisons.first().tTestP);
    }
}

void TestMonStatCalculation::activityLevel()
{
    // Three areas of 400, 300 and 360 points: values alternate around a level
    // so that S of any 360 points in a row is known.
    MonStatCalcValues values;
    // 1061 points are needed for a last area of 360: it starts at 700 and ends before the last
    // point, 1060.
    QStringList labels{"400:B", "700:C"};
    for (int i = 0; i < 1061; ++i)
        values.append(i % 2 ? 100.0 : 0.0);
    const LinePlotPoints points = monStatCalcCurve(values, labels);
    QVector<SegmentStats> levels;
    QVERIFY(MonStatwindow::activityLevels(points, levels));
    // The area that is too short for a level keeps its place in the list, so the entries still
    // match the areas by index.
    QCOMPARE(levels.size(), 3);
    // 180 of each value: S = 50 * sqrt(360 / 359).
    const double level = 50 * std::sqrt(360.0 / 359) / 2.96;
    QVERIFY(std::abs(levels.at(0).deviation - level) < 1e-9);
    QCOMPARE(levels.at(1).count, 300);
    // An area of fewer than 360 points has the level 0 while its count stays, so the two have to
    // be read together.
    QCOMPARE(levels.at(1).deviation, 0.0);
    QCOMPARE(levels.at(2).count, 360);
    QVERIFY(std::abs(levels.at(2).deviation - level) < 1e-9);
    QCOMPARE(activityLevelColor(level), QColor("#004693"));

    // No area of 360 points: no result.
    const LinePlotPoints shorter = monStatCalcCurve(values.mid(0, 701), {"359:B"});
    QVERIFY(!MonStatwindow::activityLevels(shorter, levels));
    // Even when the result is false the list is replaced: it holds the two new areas, not the
    // three from the call before.
    QCOMPARE(levels.size(), 2);
}

void TestMonStatCalculation::activityColor_data()
{
    QTest::addColumn<double>("level");
    QTest::addColumn<QString>("color");
    // Each class includes its upper limit: 25 still has the first colour and 25.01 the second.
    // Fractions between whole numbers belong to the higher class, as 40.5 and 55.5 show.
    QTest::newRow("0") << 0.0 << "#004693";
    QTest::newRow("25") << 25.0 << "#004693";
    QTest::newRow("25.01") << 25.01 << "#00a14b";
    QTest::newRow("40") << 40.0 << "#00a14b";
    QTest::newRow("40.5") << 40.5 << "#6cb33e";
    QTest::newRow("55.5") << 55.5 << "#fff353";
    QTest::newRow("75") << 75.0 << "#fff353";
    QTest::newRow("100") << 100.0 << "#e87d1d";
    QTest::newRow("100.01") << 100.01 << "#d31145";
}

void TestMonStatCalculation::activityColor()
{
    QFETCH(double, level);
    QFETCH(QString, color);
    // QColor::name() writes lower-case hexadecimal digits, so the expected colours have to be in
    // lower case.
    QCOMPARE(activityLevelColor(level).name(), color);
}

void TestMonStatCalculation::spanText_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");
    // Hours appear only when there are some: 300 seconds give "05:00", 3900 give "01:05:00".
    QTest::newRow("none") << 0 << "00:00";
    QTest::newRow("seconds") << 59 << "00:59";
    QTest::newRow("minutes") << 300 << "05:00";
    QTest::newRow("an hour and more") << 3900 << "01:05:00";
    QTest::newRow("last of a day") << 86399 << "23:59:59";
    // The hours do not start again after a day, as a time of day would. 360061 seconds are 100 *
    // 3600 + 60 + 1, and the hours grow to three digits.
    QTest::newRow("a day") << 86400 << "24:00:00";
    QTest::newRow("more than a day") << 90000 << "25:00:00";
    QTest::newRow("many days") << 360061 << "100:01:01";
}

void TestMonStatCalculation::spanText()
{
    QFETCH(int, seconds);
    QFETCH(QString, text);
    QCOMPARE(MonStatwindow::spanText(seconds), text);
}

// The moc file is included below because the Q_OBJECT class is defined in this source file and not
// in a header; without it the class would lack its meta-object code at link time.
VELMORA_TEST_MAIN(TestMonStatCalculation)
#include "tst_monstatcalculation.moc"
