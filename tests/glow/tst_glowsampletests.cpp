/*
 * Checks studentTTest and mannWhitneyUTest against reference p-values and at the edges where a
 * sample is too short, not finite or nothing but ties. Each _data slot fills a table, and Qt Test
 * runs the slot of the same name once per row, so a new case is usually just a new row. Both
 * functions answer through pointers: the two-sided p-value first, then the two one-sided ones.
 */
#include "glow/glowsampletests.h"
#include "tests/support/testmain.h"

#include <QtTest>

#include <cmath>
#include <limits>

// The reference p-values were computed apart from the library: the t-test's
// from the regularized incomplete beta function of the t statistic, the
// U-test's by enumerating every assignment of the ranks to the samples.
class TestGlowSampleTests : public QObject
{
    Q_OBJECT

private slots:
    void tTest_data();
    void tTest();
    void uTest_data();
    void uTest();
    void shortSamples_data();
    void shortSamples();
    void nullOutputsAreSkipped();
};

namespace {

using SampleTestSample = QVector<double>;

// Low and high do not overlap, while odd and even interleave, which gives one clear difference and
// one that is hardly there.
const SampleTestSample sampleTestLow{1, 2, 3, 4, 5};
const SampleTestSample sampleTestHigh{6, 7, 8, 9, 10};
const SampleTestSample sampleTestOdd{1, 3, 5, 7, 9};
const SampleTestSample sampleTestEven{2, 4, 6, 8, 10};
const SampleTestSample sampleTestA{2.1, 3.4, 1.9, 5.6, 4.2, 3.3};
const SampleTestSample sampleTestB{6.1, 5.2, 7.4, 4.9, 6.6};
const SampleTestSample sampleTestC{10.2, 11.5, 9.8, 12.1, 10.9, 11.7, 10.4};
const SampleTestSample sampleTestD{12.8, 13.1, 11.9, 12.5, 14.0, 13.6, 12.2};

// Returns count consecutive values: (100, 50) gives 100 to 149, so neither range used below
// contains a tie.
SampleTestSample sampleTestRange(int from, int count)
{
    SampleTestSample values;
    for (int i = 0; i < count; ++i)
        values.append(from + i);
    return values;
}

} // namespace

void TestGlowSampleTests::tTest_data()
{
    // The streamed values must have exactly the column's type, which is why whole p-values are
    // written 1.0 and not 1.
    QTest::addColumn<SampleTestSample>("a");
    QTest::addColumn<SampleTestSample>("b");
    QTest::addColumn<double>("p");
    QTest::addColumn<double>("pLower");

    // t = -5 with 8 degrees of freedom.
    QTest::newRow("separated") << sampleTestLow << sampleTestHigh << 0.001052825793
                               << 0.001052825793 / 2;
    // Swapping the samples turns t into +5: the two-sided value stays, and the lower tail becomes
    // the complement of the small one.
    QTest::newRow("swapped") << sampleTestHigh << sampleTestLow << 0.001052825793
                             << 1 - 0.001052825793 / 2;
    // Means 5 and 6, variance 10 in both: the standard error is sqrt(10 * (1/5 + 1/5)) = 2, so t =
    // -0.5.
    QTest::newRow("interleaved") << sampleTestOdd << sampleTestEven << 0.6305360756
                                 << 0.6305360756 / 2;
    // The variances are pooled: 6 + 5 - 2 = 9 degrees of freedom and t of about -3.52.
    QTest::newRow("unequal sizes")
            << sampleTestA << sampleTestB << 0.006472305392 << 0.006472305392 / 2;
    QTest::newRow("seven each") << sampleTestC << sampleTestD << 0.000747940625
                                << 0.000747940625 / 2;
    // The smallest sizes in this table, with 2 degrees of freedom. The variance is 0.5 in both, so
    // t = -2 / sqrt(0.5) and p = 1 - sqrt(0.8) = 0.1056.
    QTest::newRow("two each") << SampleTestSample{1, 2} << SampleTestSample{3, 4} << 0.105572809
                              << 0.105572809 / 2;
    // Equal means with spread put t at 0, so the lower tail is 0.5; the constant, equal row below
    // expects 1.0 there instead.
    QTest::newRow("same values") << sampleTestLow << sampleTestLow << 1.0 << 0.5;
    // Without spread the means alone decide.
    QTest::newRow("constant, equal")
            << SampleTestSample(6, 5.0) << SampleTestSample(4, 5.0) << 1.0 << 1.0;
    QTest::newRow("constant, a lower")
            << SampleTestSample(6, 5.0) << SampleTestSample(4, 7.0) << 0.0 << 0.0;
    QTest::newRow("constant, a higher")
            << SampleTestSample(6, 7.0) << SampleTestSample(4, 5.0) << 0.0 << 1.0;
}

void TestGlowSampleTests::tTest()
{
    QFETCH(SampleTestSample, a);
    QFETCH(SampleTestSample, b);
    QFETCH(double, p);
    QFETCH(double, pLower);
    // No p-value is negative, so an output left unwritten cannot match the expected one.
    double both = -1;
    double lower = -1;
    double upper = -1;
    studentTTest(a, b, &both, &lower, &upper);
    // The absolute part keeps the check usable for p = 0, where a purely relative tolerance would
    // allow nothing.
    QVERIFY2(std::abs(both - p) <= 1e-7 + 1e-6 * p, qPrintable(QString::number(both, 'g', 12)));
    QVERIFY2(std::abs(lower - pLower) <= 1e-7, qPrintable(QString::number(lower, 'g', 12)));
    // The tails add up to 1 only where a t statistic exists; rows with a p-value of exactly 0 or
    // 1, such as the constant ones, are left out.
    if (std::abs(both) > 0 && both < 1)
        QVERIFY(std::abs(upper - (1 - lower)) <= 1e-9);
}

void TestGlowSampleTests::uTest_data()
{
    QTest::addColumn<SampleTestSample>("a");
    QTest::addColumn<SampleTestSample>("b");
    QTest::addColumn<double>("exact");
    QTest::addColumn<double>("tolerance");

    // 2 of the 252 ways to share out the ranks are as extreme.
    QTest::newRow("separated") << sampleTestLow << sampleTestHigh << 2.0 / 252 << 1e-5;
    QTest::newRow("swapped") << sampleTestHigh << sampleTestLow << 2.0 / 252 << 1e-5;
    // Only 5.6 in a exceeds values of b, namely 4.9 and 5.2, so U = 2. Of the 462 ways to share
    // out the ranks, 4 reach that in each direction: 8 / 462 = 0.017316.
    QTest::newRow("unequal sizes") << sampleTestA << sampleTestB << 0.017316 << 0.0005;
    // One pair is out of order, 12.1 above 11.9, so U = 1 and the exact value is 4 / 3432.
    QTest::newRow("seven each") << sampleTestC << sampleTestD << 0.001166 << 0.00005;
    // Far apart: the approximation's floor, 0.0001 in each tail.
    QTest::newRow("fifty each") << sampleTestRange(0, 50) << sampleTestRange(100, 50) << 0.0002
                                << 1e-12;
}

void TestGlowSampleTests::uTest()
{
    QFETCH(SampleTestSample, a);
    QFETCH(SampleTestSample, b);
    QFETCH(double, exact);
    QFETCH(double, tolerance);
    double p = -1;
    double q1 = -1;
    double q2 = -1;
    mannWhitneyUTest(a, b, &p, &q1, &q2);
    QVERIFY2(std::abs(p - exact) <= tolerance, qPrintable(QString::number(p, 'g', 8)));
    // Taking the smaller tail makes the check hold whichever sample is the higher one, as in the
    // swapped row.
    QCOMPARE(p, 2 * std::min(q1, q2));
    QVERIFY(q1 >= 0.0001 && q2 >= 0.0001);

    // No difference to speak of: far from significant, never above 1.
    mannWhitneyUTest(sampleTestOdd, sampleTestEven, &p, &q1, &q2);
    QVERIFY(p > 0.25 && p <= 1.0);
}

void TestGlowSampleTests::shortSamples_data()
{
    QTest::addColumn<SampleTestSample>("a");
    QTest::addColumn<SampleTestSample>("b");
    QTest::addColumn<bool>("tTestRuns");
    QTest::addColumn<bool>("uTestRuns");

    QTest::newRow("empty") << SampleTestSample() << sampleTestLow << false << false;
    QTest::newRow("one value") << SampleTestSample{1} << SampleTestSample{9, 10} << false << false;
    QTest::newRow("one value, other side")
            << sampleTestHigh << SampleTestSample{1} << false << false;
    // The two limits differ: four values against five are enough for the t-test but not for the
    // U-test, which runs with five on each side.
    QTest::newRow("four values") << SampleTestSample{1, 2, 3, 4} << sampleTestHigh << true << false;
    QTest::newRow("five values") << sampleTestLow << sampleTestHigh << true << true;
    // One value that is not finite, in either sample, rules out both tests whatever the sizes.
    QTest::newRow("not a number") << SampleTestSample{1, 2, std::nan(""), 4, 5} << sampleTestHigh
                                  << false << false;
    QTest::newRow("infinite") << sampleTestLow
                              << SampleTestSample{6, 7, std::numeric_limits<double>::infinity(), 9,
                                                  10}
                              << false << false;
    // Only ties: the U-test sees no difference (the library alone would
    // give its smallest p-value); the t-test's means are equal.
    QTest::newRow("all tied") << SampleTestSample(8, 0.0) << SampleTestSample(8, 0.0) << true
                              << false;
}

void TestGlowSampleTests::shortSamples()
{
    QFETCH(SampleTestSample, a);
    QFETCH(SampleTestSample, b);
    QFETCH(bool, tTestRuns);
    QFETCH(bool, uTestRuns);
    double p = -1;
    double lower = -1;
    double upper = -1;
    studentTTest(a, b, &p, &lower, &upper);
    if (tTestRuns) {
        // A test that ran has to bring some output below 1. Identical samples are exempt, since
        // the all tied row has equal means and no spread.
        QVERIFY(p < 1.0 || lower < 1.0 || upper < 1.0 || a == b);
    } else {
        // A test that cannot run reports 1.0 in all three outputs, that is, no significance, and
        // does not leave the caller's values in place.
        QCOMPARE(p, 1.0);
        QCOMPARE(lower, 1.0);
        QCOMPARE(upper, 1.0);
    }
    mannWhitneyUTest(a, b, &p, &lower, &upper);
    if (uTestRuns) {
        QVERIFY(p < 1.0);
    } else {
        QCOMPARE(p, 1.0);
        QCOMPARE(lower, 1.0);
        QCOMPARE(upper, 1.0);
    }
}

void TestGlowSampleTests::nullOutputsAreSkipped()
{
    double p = -1;
    studentTTest(sampleTestLow, sampleTestHigh, &p, nullptr, nullptr);
    QVERIFY(p > 0.001 && p < 0.0011);
    p = -1;
    mannWhitneyUTest(sampleTestLow, sampleTestHigh, &p, nullptr, nullptr);
    // The expected value is 2 / 252 = 0.00794, the same as in the separated row.
    QVERIFY(p > 0.0079 && p < 0.008);
}

VELMORA_TEST_MAIN(TestGlowSampleTests)
#include "tst_glowsampletests.moc"
