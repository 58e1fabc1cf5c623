/*
 * Checks the numeric helpers of the glow measurement against hand-worked values, plain reference
 * loops and rules that must hold over a whole range of inputs. Qt Test calls the private slots as
 * tests, and a slot whose name ends in _data fills the table from which its namesake is run once
 * per row. The random source is state shared between the slots, so each slot that draws numbers
 * seeds it first. Fast structures, such as the range queries over rays, are compared with a slow
 * search over the same data.
 */
#include "glow/glowcleartest.h"
#include "glow/glowfastangle.h"
#include "glow/glowmath.h"
#include "glow/glowraybins.h"
#include "glow/glowrayrange.h"
#include "tests/support/testmain.h"

#include <QThread>

#include <limits>

class TestGlowMath : public QObject
{
    Q_OBJECT

private slots:
    void meansAndSpreads();
    void medians();
    void sharesAndBalances_data();
    void sharesAndBalances();
    void relativeDeviation();
    void angleNormalisation();
    void randomSourceRange();
    void gaussianPairs();
    void gaussianDistribution();
    void randomStateIsPerThread();
    void distanceToEllipse_data();
    void distanceToEllipse();
    void distanceMatchesASearch();
    void distanceWithoutConvergence();
    void fastAngleStaysWithinItsTolerance();
    void rayRangesOfEveryStretch();
    void rayIntervalsMoveOneWayAlongARow();
    void floorRootAroundSquares_data();
    void floorRootAroundSquares();
    void intervalRadiiOfEveryStretch();
};

void TestGlowMath::meansAndSpreads()
{
    // The mean is 40 / 8 = 5 and the squared distances from it add up to 32. The deviation divides
    // by one less than the count: sqrt(32 / 7) = 2.138, where dividing by 8 would give 2.
    const double values[] = {2, 4, 4, 4, 5, 5, 7, 9};
    QCOMPARE(meanValue(values, 8), 5.0);
    QCOMPARE(standardDeviation(values, 8), 2.138089935299395);
    QCOMPARE(standardDeviation(values, 1), 0.0);
    QCOMPARE(standardDeviation(values, 0), 0.0);
    QCOMPARE(meanValue(values, 0), 0.0);

    double deviation = -1;
    double mean = -1;
    const double five[] = {5};
    meanAndDeviation(five, 1, deviation, mean);
    QCOMPARE(mean, 5.0);
    QCOMPARE(deviation, 0.0);
    meanAndDeviation(values, 0, deviation, mean);
    QCOMPARE(mean, 0.0);
    QCOMPARE(deviation, 0.0);
    meanAndDeviation(values, 8, deviation, mean);
    QCOMPARE(mean, 5.0);
    QCOMPARE(deviation, 2.138089935299395);

    const int ints[] = {1, 2, 4};
    QCOMPARE(meanIntValue(ints, 3), 7.0 / 3.0);
    QCOMPARE(meanIntValue(ints, 0), 0.0);
    // Summed in double: no overflow of large values.
    const int large[] = {2000000000, 2000000000};
    QCOMPARE(meanIntValue(large, 2), 2000000000.0);
}

void TestGlowMath::medians()
{
    const double even[] = {1, 2, 3, 4};
    const double odd[] = {1, 2, 3};
    // The range is half open: 0 to 4 takes all four values and averages the middle two, (2 + 3) /
    // 2 = 2.5. From 1 to 4 the values are 2, 3, 4 with 3 in the middle.
    QCOMPARE(sortedMedian(even, 0, 4), 2.5);
    QCOMPARE(sortedMedian(odd, 0, 3), 2.0);
    QCOMPARE(sortedMedian(even, 1, 4), 3.0);
    QCOMPARE(sortedMedian(even, 2, 3), 3.0);
}

void TestGlowMath::sharesAndBalances_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("result");

    // The difference is taken relative to the mean of both values: 3 and 1 give 2 / 2 = 100
    // percent, 2 and 1 give 1 / 1.5 = 66.67 percent. The sign tells which one is larger.
    QTest::newRow("disbalance 3 1") << "disbalance" << 3.0 << 1.0 << 100.0;
    QTest::newRow("disbalance 1 3") << "disbalance" << 1.0 << 3.0 << -100.0;
    QTest::newRow("disbalance 2 1") << "disbalance" << 2.0 << 1.0 << 66.66666666666667;
    // With two zeros there is nothing to divide by; the answer is then 100, as in the absolute
    // form and the share.
    QTest::newRow("disbalance 0 0") << "disbalance" << 0.0 << 0.0 << 100.0;
    QTest::newRow("absolute 1 2") << "absolute" << 1.0 << 2.0 << 66.66666666666667;
    QTest::newRow("absolute 1 3") << "absolute" << 1.0 << 3.0 << 100.0;
    QTest::newRow("absolute 0 0") << "absolute" << 0.0 << 0.0 << 100.0;
    QTest::newRow("share 1 3") << "share" << 1.0 << 3.0 << 25.0;
    QTest::newRow("share 0 0") << "share" << 0.0 << 0.0 << 100.0;
    // The first value is the base, so 5 of 50 is 10 percent. A base of 0, or one as tiny as 1e-17,
    // gives 100 instead of an enormous quotient.
    QTest::newRow("percent of 0") << "percent" << 0.0 << 5.0 << 100.0;
    QTest::newRow("percent of 50") << "percent" << 50.0 << 5.0 << 10.0;
    QTest::newRow("percent of a tiny base") << "percent" << 1e-17 << 5.0 << 100.0;
}

void TestGlowMath::sharesAndBalances()
{
    QFETCH(QString, function);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, result);
    double value = 0;
    if (function == "disbalance")
        value = disbalancePercent(a, b, false);
    else if (function == "absolute")
        value = disbalancePercent(a, b, true);
    else if (function == "share")
        value = sharePercent(a, b);
    else
        value = percentOf(a, b);
    QCOMPARE(value, result);
}

void TestGlowMath::relativeDeviation()
{
    QVERIFY(relativeDeviationExceeds(102, 100, 0.01));
    QVERIFY(!relativeDeviationExceeds(100.5, 100, 0.01));
    QVERIFY(relativeDeviationExceeds(98, 100, 0.01));
    QVERIFY(!relativeDeviationExceeds(5, 0, 0.01));
    QVERIFY(!relativeDeviationExceeds(5, -3, 0.01));
}

void TestGlowMath::angleNormalisation()
{
    const double twoPi = 6.283185307179586;
    // Both ends of the range stay as they are: a full turn is not turned into 0, so callers have
    // to allow for that upper end.
    QCOMPARE(normalizeAngle(1.0), 1.0);
    QCOMPARE(normalizeAngle(twoPi), twoPi);
    QCOMPARE(normalizeAngle(0.0), 0.0);
    QCOMPARE(normalizeAngle(-1.0), -1.0 + twoPi);
    QCOMPARE(normalizeAngle(1.0 + twoPi), 1.0 + twoPi - twoPi);
    const double far = normalizeAngle(1e6);
    QVERIFY(far >= 0 && far <= twoPi);
    // Angles so large that whole turns taken at once leave a remainder of
    // many turns: they end in range too.
    for (double huge : {2.2376740572754927e307, -8.051264443229331e307, -8.68134591616036e300,
                        1e300, -std::numeric_limits<double>::max()}) {
        // At 1e300 a single turn is far below the spacing of doubles, so subtracting one turn at a
        // time would change nothing and never end. The remainder must come into range some other
        // way.
        const double a = normalizeAngle(huge);
        QVERIFY2(a >= 0 && a <= twoPi, qPrintable(QString::number(huge)));
    }
    QVERIFY(std::isnan(normalizeAngle(std::numeric_limits<double>::quiet_NaN())));
}

void TestGlowMath::randomSourceRange()
{
    seedGlowRandom(42);
    int low = 32767;
    int high = 0;
    for (int i = 0; i < 100000; ++i) {
        const int v = glowRandom();
        QVERIFY(v >= 0 && v <= 32767);
        low = std::min(low, v);
        high = std::max(high, v);
    }
    // An even spread over 32768 values puts about 150 of the 100000 draws below 50 and about 200
    // above 32700, so both ends are practically certain to be reached.
    QVERIFY(low < 50);
    QVERIFY(high > 32700);

    // The same seed repeats the same numbers.
    seedGlowRandom(99);
    const int first = glowRandom();
    const int second = glowRandom();
    seedGlowRandom(99);
    QCOMPARE(glowRandom(), first);
    QCOMPARE(glowRandom(), second);
}

void TestGlowMath::gaussianPairs()
{
    // The polar method over the same source, step by step: the first
    // accepted pair of uniform numbers gives two normal numbers.
    for (std::uint32_t seed : {1u, 7u, 12345u}) {
        seedGlowRandom(seed);
        double u1 = 0;
        double u2 = 0;
        double s = 0;
        do {
            // Maps 0 .. 32767 onto -1 .. 1. As 32767 is odd, no draw lands exactly on 0, so s is
            // above 0 and the logarithm below stays finite.
            u1 = 2.0 * glowRandom() / 32767 - 1;
            u2 = 2.0 * glowRandom() / 32767 - 1;
            s = u1 * u1 + u2 * u2;
        } while (s >= 1);
        const double f = std::sqrt(-2 * std::log(s) / s);
        const int next = glowRandom();

        seedGlowRandom(seed);
        QCOMPARE(gaussianRandom(), u1 * f);
        QCOMPARE(gaussianRandom(), u2 * f);
        // The second call drew nothing: the source stands right after the pair.
        QCOMPARE(glowRandom(), next);

        // Seeding drops the cached value: a fresh pair begins.
        seedGlowRandom(seed);
        // Leaves u2 * f waiting. If it outlived the seeding, the next call would return it instead
        // of u1 * f.
        gaussianRandom();
        seedGlowRandom(seed);
        QCOMPARE(gaussianRandom(), u1 * f);
    }
}

void TestGlowMath::gaussianDistribution()
{
    seedGlowRandom(2024);
    // With 40000 values the mean of a standard normal source scatters by about 1 / 200 = 0.005 and
    // its variance by about 0.007, so the limits below leave room for six or seven times that.
    const int n = 40000;
    double sum = 0;
    double sumSquares = 0;
    for (int i = 0; i < n; ++i) {
        const double v = gaussianRandom();
        QVERIFY(std::isfinite(v));
        sum += v;
        sumSquares += v * v;
    }
    const double mean = sum / n;
    const double variance = sumSquares / n - mean * mean;
    QVERIFY2(std::abs(mean) < 0.03, qPrintable(QString::number(mean)));
    QVERIFY2(std::abs(variance - 1.0) < 0.05, qPrintable(QString::number(variance)));
}

void TestGlowMath::randomStateIsPerThread()
{
    // This thread draws the first value of a pair and keeps the second.
    seedGlowRandom(5);
    const double first = gaussianRandom();

    // Another thread starts from its own seed (1), neither sees nor takes
    // the kept value, and its seeding does not touch this thread.
    QVector<int> otherInts;
    QVector<double> other;
    QThread *thread = QThread::create([&] {
        otherInts << glowRandom() << glowRandom();
        seedGlowRandom(5);
        other << gaussianRandom() << gaussianRandom();
    });
    thread->start();
    // The lambda writes through references to locals of this slot, so they may be read only after
    // the thread has ended.
    QVERIFY(thread->wait(10000));
    delete thread;

    // Must come before the next seeding here, which would drop the kept value.
    const double second = gaussianRandom();
    QCOMPARE(other, (QVector<double>{first, second}));
    seedGlowRandom(1);
    const int fresh1 = glowRandom();
    const int fresh2 = glowRandom();
    QCOMPARE(otherInts, (QVector<int>{fresh1, fresh2}));
}

void TestGlowMath::distanceToEllipse_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("distance");
    QTest::addColumn<double>("nearestX");
    QTest::addColumn<double>("nearestY");

    QTest::newRow("on the minor axis") << 0.0 << 10.0 << 5.0 << 3.0 << 7.0 << 0.0 << 3.0;
    QTest::newRow("on the major axis") << 10.0 << 0.0 << 5.0 << 3.0 << 5.0 << 5.0 << 0.0;
    QTest::newRow("below the minor axis") << 0.0 << -10.0 << 5.0 << 3.0 << 7.0 << 0.0 << -3.0;
    QTest::newRow("left on the major axis") << -10.0 << 0.0 << 5.0 << 3.0 << 5.0 << -5.0 << 0.0;
    QTest::newRow("tall ellipse") << 10.0 << 0.0 << 3.0 << 5.0 << 7.0 << 3.0 << 0.0;
    QTest::newRow("circle") << 6.0 << 8.0 << 5.0 << 5.0 << 5.0 << 3.0 << 4.0;
    // Every point of the circle is equally near; the one on the positive x axis is the answer
    // expected here.
    QTest::newRow("centre of a circle") << 0.0 << 0.0 << 5.0 << 5.0 << 5.0 << 5.0 << 0.0;
}

void TestGlowMath::distanceToEllipse()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, distance);
    QFETCH(double, nearestX);
    QFETCH(double, nearestY);
    // Neither -5 nor NaN is an expected result in the table, so an output that the call leaves
    // unwritten is noticed.
    int iterations = -5;
    double nx = std::numeric_limits<double>::quiet_NaN();
    double ny = nx;
    const double d
            = distancePointEllipse(x, y, a, b, 2.220446049250313e-16, 1000, iterations, nx, ny);
    QCOMPARE(d, distance);
    QCOMPARE(nx, nearestX);
    QCOMPARE(ny, nearestY);
    QCOMPARE(iterations, 0);
}

void TestGlowMath::distanceMatchesASearch()
{
    struct Case
    {
        double x;
        double y;
        double a;
        double b;
    };
    const Case cases[] = {{3, 2, 5, 3},          {-7, 4, 5, 3},  {1, -1, 100, 275},
                          {-60, -300, 100, 275}, {2, 0.5, 5, 3}, {4.9, 0.1, 5, 1}};
    for (const Case &c : cases) {
        int iterations = 0;
        double nx = 0;
        double ny = 0;
        const double d = distancePointEllipse(c.x, c.y, c.a, c.b, 2.220446049250313e-16, 1000,
                                              iterations, nx, ny);
        // The nearest point lies on the ellipse, in the point's quadrant.
        QVERIFY(std::abs(nx * nx / (c.a * c.a) + ny * ny / (c.b * c.b) - 1) < 1e-9);
        QVERIFY(nx * c.x >= 0 && ny * c.y >= 0);
        QVERIFY(std::abs(d - std::hypot(c.x - nx, c.y - ny)) < 1e-9);
        // No point of the ellipse is nearer.
        double best = std::numeric_limits<double>::max();
        for (int i = 0; i < 200000; ++i) {
            const double t = i * 2 * 3.141592653589793 / 200000;
            best = std::min(best, std::hypot(c.x - c.a * std::cos(t), c.y - c.b * std::sin(t)));
        }
        // The samples can only miss the nearest point, so the search may end slightly too far out
        // but not too near. That is why the upper limit is tight and the lower one a thousand
        // times wider.
        QVERIFY2(d <= best + 1e-6 && d >= best - 1e-3,
                 qPrintable(QStringLiteral("%1 %2").arg(d).arg(best)));
        QVERIFY(iterations >= 0);
    }
}

void TestGlowMath::distanceWithoutConvergence()
{
    // No iteration allowed: the caller learns it from the iteration count and
    // the most negative double, and the nearest point is still written (an
    // estimate in the point's quadrant, never the value it held before).
    constexpr double Failed = -1.7976931348623157e308;
    int iterations = 0;
    double nx = std::numeric_limits<double>::quiet_NaN();
    double ny = nx;
    double d = distancePointEllipse(3, 2, 5, 3, 2.220446049250313e-16, 0, iterations, nx, ny);
    QCOMPARE(iterations, -1);
    QCOMPARE(d, Failed);
    QVERIFY(std::isfinite(nx) && std::isfinite(ny));
    QVERIFY(nx >= 0 && ny >= 0);

    // One iteration is not enough from this start: the estimate of the last
    // step, folded back into the point's quadrant.
    nx = ny = std::numeric_limits<double>::quiet_NaN();
    d = distancePointEllipse(-40, 250, 100, 275, 2.220446049250313e-16, 1, iterations, nx, ny);
    QCOMPARE(iterations, -1);
    QCOMPARE(d, Failed);
    QVERIFY(std::isfinite(nx) && std::isfinite(ny));
    QVERIFY(nx <= 0 && ny >= 0);

    int direct = 0;
    nx = ny = std::numeric_limits<double>::quiet_NaN();
    QCOMPARE(distancePointEllipseNewton(3, 2, 5, 3, 2.220446049250313e-16, 0, direct, nx, ny),
             Failed);
    QCOMPARE(direct, -1);
    QVERIFY(std::isfinite(nx) && std::isfinite(ny));
}

void TestGlowMath::fastAngleStaysWithinItsTolerance()
{
    // The pixel passes trust the estimate only beyond its tolerance: check
    // it over every pixel offset of a large picture, with room to spare.
    double worst = 0;
    // This covers 1401 x 1401 offsets. The plain difference works because both functions jump at
    // the same place: an answer of -pi where atan2 gives pi would count as an error of a whole
    // turn.
    for (int dy = -700; dy <= 700; ++dy)
        for (int dx = -700; dx <= 700; ++dx)
            worst = std::max(worst,
                             std::abs(fastAtan2(dy, dx) - std::atan2(double(dy), double(dx))));
    QVERIFY2(worst < FastAtan2Tolerance / 4, qPrintable(QString::number(worst)));
    QCOMPARE(fastAtan2(0, 0), 0.0);
    QVERIFY(std::abs(fastAtan2(0, -5) - 3.141592653589793) < 1e-12);
    QVERIFY(std::abs(fastAtan2(-1e-3, 1e6)) < 1e-8);
}

void TestGlowMath::rayRangesOfEveryStretch()
{
    constexpr int Rays = GlowRayRange::Rays;
    GlowRayRange range;
    seedGlowRandom(99);
    for (int k = 0; k < Rays; ++k) {
        // Gives -16384 .. 16383, which fits 16 bits. Lows and highs are drawn independently, so a
        // low may lie above its high; the two queries have to work on separate data.
        range.lows()[k] = static_cast<std::int16_t>(glowRandom() - 16384);
        range.highs()[k] = static_cast<std::int16_t>(glowRandom() - 16384);
    }
    range.lows()[17] = std::numeric_limits<std::int16_t>::min();
    range.highs()[300] = std::numeric_limits<std::int16_t>::max();
    range.build();
    for (int first = 0; first < Rays; ++first) {
        int low = range.lows()[first];
        int high = range.highs()[first];
        for (int last = first; last < Rays; ++last) {
            // Taking one more interval into the running extremes gives the expected answer for
            // first .. last, both ends included.
            low = std::min<int>(low, range.lows()[last]);
            high = std::max<int>(high, range.highs()[last]);
            if (range.lowest(first, last) != low || range.highest(first, last) != high)
                QFAIL(qPrintable(QStringLiteral("intervals %1 .. %2").arg(first).arg(last)));
        }
    }
}

void TestGlowMath::rayIntervalsMoveOneWayAlongARow()
{
    // Along a row below the centre the angle falls from pi to 0, above it
    // it rises from pi to 2 pi: the decided intervals never turn back.
    GlowRayBinTable &table = GlowRayBinTable::local();
    QVERIFY(table.cover(300));
    for (int dy = -300; dy <= 300; ++dy) {
        // On the row of the centre the angle jumps from pi to 0 at the centre itself, so it has no
        // one-way run to check.
        if (dy == 0)
            continue;
        const std::uint16_t *row = table.row(dy);
        int last = -1;
        for (int i = 0; i <= 2 * table.reach(); ++i) {
            const int k = row[i];
            // Undecided entries hold a marker, not an interval, and must not become the last value
            // seen.
            if (k == GlowRayBinTable::Undecided)
                continue;
            QVERIFY2(dy > 0 ? k < 180 : k >= 180, qPrintable(QString::number(dy)));
            if (last >= 0 && (dy > 0 ? k > last : k < last))
                QFAIL(qPrintable(QStringLiteral("row %1 turns back at %2").arg(dy).arg(i)));
            last = k;
        }
    }
}

void TestGlowMath::floorRootAroundSquares_data()
{
    QTest::addColumn<qlonglong>("root");

    // The roots sit around known limits: 46341 squared no longer fits 31 bits, 1 << 26 squared is
    // 2^52, and the root of 2^53 lies between 94906265 and 94906266. 3037000498 is the largest
    // root whose d * d + 2 * d fits a signed 64-bit integer, so a larger row would overflow the
    // test itself.
    for (qlonglong d : {1LL, 2LL, 3LL, 7LL, 512LL, 725LL, 46341LL, 3037000LL, (1LL << 26) - 1,
                        1LL << 26, (1LL << 26) + 1, 94906265LL, 94906266LL, 3037000498LL})
        QTest::newRow(qPrintable(QString::number(d))) << d;
}

void TestGlowMath::floorRootAroundSquares()
{
    // Just below a square, at it and just below the next one, on either side
    // of 2^52, where the root of a double starts to round up.
    QFETCH(qlonglong, root);
    const long long d = root;
    // For d = 7 the inputs are 48, 49, 50 and 63 with the roots 6, 7, 7 and 7; 64 would be the
    // next square.
    QCOMPARE(GlowClear::floorRoot(d * d - 1), d - 1);
    QCOMPARE(GlowClear::floorRoot(d * d), d);
    QCOMPARE(GlowClear::floorRoot(d * d + 1), d);
    QCOMPARE(GlowClear::floorRoot(d * d + 2 * d), d);
    QCOMPARE(GlowClear::floorRoot(0), 0LL);
}

void TestGlowMath::intervalRadiiOfEveryStretch()
{
    // Radii of every size, rays without an edge (-1) among them, and the
    // last interval reaching back to ray 0.
    constexpr int Rays = GlowRayRange::Rays;
    // One more than there are rays: interval k lies between rays k and k + 1, so the last one
    // needs a copy of ray 0 after it.
    std::int16_t radii[Rays + 1];
    seedGlowRandom(7);
    for (int i = 0; i < Rays; ++i)
        radii[i] = static_cast<std::int16_t>(i % 29 == 3 ? -1 : glowRandom() % 600);
    // Fixed after the random fill, so the closing interval spans 2 .. 599. The copy into
    // radii[Rays] has to follow the change of radii[0].
    radii[Rays - 1] = 599;
    radii[0] = 2;
    radii[Rays] = radii[0];
    GlowRayRange range;
    range.buildFromRays(radii);
    for (int k = 0; k < Rays; ++k) {
        // A ray without an edge takes part as the plain number -1, so both intervals that touch it
        // have -1 as their low.
        QCOMPARE(int(range.lows()[k]), int(std::min(radii[k], radii[k + 1])));
        QCOMPARE(int(range.highs()[k]), int(std::max(radii[k], radii[k + 1])));
    }
    for (int first = 0; first < Rays; ++first) {
        int lowest = std::numeric_limits<int>::max();
        int highest = std::numeric_limits<int>::min();
        for (int last = first; last < Rays; ++last) {
            lowest = std::min<int>(lowest, std::min(radii[last], radii[last + 1]));
            highest = std::max<int>(highest, std::max(radii[last], radii[last + 1]));
            if (range.lowest(first, last) != lowest || range.highest(first, last) != highest)
                QFAIL(qPrintable(QStringLiteral("intervals %1 .. %2").arg(first).arg(last)));
        }
    }
}

VELMORA_TEST_MAIN(TestGlowMath)
#include "tst_glowmath.moc"
