/*
 * Checks how IsolinePlot turns the rays of a contour into curves of distance over angle, and how
 * it scales its axes. The helpers load a Contour with glow samples and fetch a curve back from the
 * plot; in between, setContours takes the contour, a fallback distance and a rotation. Results are
 * read from the axes and from the plot's items, whose order (inner, outer, width) the tests rely
 * on. Each test builds its own plot, so they share no state.
 */
#include "tests/support/testmain.h"

#include "document/contour.h"
#include "glow/glowcontourpoint.h"
#include "plot/isolineplot.h"
#include "plot/qplotnumericaxis.h"
#include "plot/qplotpointsarray.h"
#include "tests/plot/plottestitems.h"

#include <QtMath>

namespace {

// A contour whose ray i has the angle, inner and outer distance given.
void isolineFill(Contour *contour, const QVector<double> &angles, const QVector<int> &inner,
                 const QVector<int> &outer)
{
    QVector<GlowContourPoint> samples(angles.size());
    for (int i = 0; i < angles.size(); ++i) {
        samples[i].angle = angles.at(i);
        // QVector::value() gives 0 past the end, so a distance list shorter than the angles yields
        // rays of distance 0.
        samples[i].innerRadius = inner.value(i);
        samples[i].outerRadius = outer.value(i);
    }
    contour->setFromGlowContour(samples.constData(), samples.size());
}

QPlotPointsArray *isolineCurve(const IsolinePlot &plot, int index)
{
    // Null when the index is out of range or the item is not a points array.
    return dynamic_cast<QPlotPointsArray *>(PlotTestItems::itemsOf(plot).value(index));
}

} // namespace

class TestIsolinePlot : public QObject
{
    Q_OBJECT

private slots:
    void construction();
    void distanceScale_data();
    void distanceScale();
    void curvesSortedByRotatedAngle();
    void emptyContourGivesEmptyCurves();
};

void TestIsolinePlot::construction()
{
    IsolinePlot plot;
    auto *x = dynamic_cast<QPlotNumericAxis *>(plot.xAxis());
    QVERIFY(x);
    QCOMPARE(x->title(), QStringLiteral("Angle (degree)"));
    QCOMPARE(x->minimum(), 0.0);
    QCOMPARE(x->maximum(), 360.0);
    // Both ends count: a tick every 30 degrees gives 360 / 30 + 1 = 13.
    QCOMPARE(x->tickCount(), 13);
    QCOMPARE(x->step(), 3.6);
    auto *y = dynamic_cast<QPlotNumericAxis *>(plot.yAxis());
    QVERIFY(y);
    QCOMPARE(y->title(), QStringLiteral("Distance"));
    QCOMPARE(y->maximum(), 10.0);
}

// Qt Test runs this first, then distanceScale() once for each row.
void TestIsolinePlot::distanceScale_data()
{
    QTest::addColumn<int>("largestOuter");
    QTest::addColumn<int>("fallback");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<int>("ticks");

    // Ticks lie 10 apart from 0 to the maximum: 110 / 10 + 1 = 12, and 60 / 10 + 1 = 7 in the next
    // row.
    QTest::newRow("100") << 100 << 5 << 110.0 << 12;
    QTest::newRow("50") << 50 << 5 << 60.0 << 7;
    QTest::newRow("no outer distance: fallback") << 0 << 100 << 110.0 << 12;
}

void TestIsolinePlot::distanceScale()
{
    QFETCH(int, largestOuter);
    QFETCH(int, fallback);
    QFETCH(double, maximum);
    QFETCH(int, ticks);

    Contour contour;
    // The inner distances stay 1 and 2 even when both outer ones are 0, so the fallback row also
    // shows that inner distances do not set the scale.
    isolineFill(&contour, {0.1, 0.2}, {1, 2}, {largestOuter / 2, largestOuter});
    IsolinePlot plot;
    plot.setContours(&contour, fallback, 0.0);
    auto *y = dynamic_cast<QPlotNumericAxis *>(plot.yAxis());
    QCOMPARE(y->minimum(), 0.0);
    QCOMPARE(y->maximum(), maximum);
    QCOMPARE(y->tickCount(), ticks);
    QCOMPARE(y->step(), maximum / 100.0);
}

void TestIsolinePlot::curvesSortedByRotatedAngle()
{
    // Ray 1 lies on the rotation (plotted at 360, not 0); rays 2 and 3 share
    // an angle and keep their order.
    const double rotation = 1.0;
    Contour contour;
    // Less the rotation, the angles are 0.5, 0, -0.5, -0.5 and 2.0 radians. A full turn is added
    // to those not above 0, so the order becomes ray 0, 4, 2, 3, 1.
    isolineFill(&contour, {1.5, 1.0, 0.5, 0.5, 3.0}, {10, 20, 30, 40, 50}, {15, 25, 45, 41, 60});
    IsolinePlot plot;
    plot.setContours(&contour, 0, rotation);

    const QVector<QPlotBase *> items = PlotTestItems::itemsOf(plot);
    QCOMPARE(items.size(), 3);
    QCOMPARE(items.at(0)->name(), QStringLiteral("Inner contour"));
    QCOMPARE(items.at(1)->name(), QStringLiteral("Outer contour"));
    QCOMPARE(items.at(2)->name(), QStringLiteral("Glow width"));
    QCOMPARE(items.at(0)->pen().color(), QColor(0, 150, 214));
    QCOMPARE(items.at(1)->pen().color(), QColor(211, 17, 69));
    QCOMPARE(items.at(2)->pen().color(), QColor(0, 161, 75));

    const QVector<QPlotPoint> inner = isolineCurve(plot, 0)->points();
    const QVector<QPlotPoint> width = isolineCurve(plot, 2)->points();
    QCOMPARE(inner.size(), 5);
    const double degree = 57.29577951308232;
    QVector<double> xs;
    QVector<double> ys;
    for (const QPlotPoint &p : inner) {
        xs.append(p.x);
        ys.append(p.value.value);
    }
    QVERIFY(qFuzzyCompare(xs.at(0), (0.5) * degree));
    // The inner distances name the rays, so this one comparison proves the whole order, including
    // the tie of 30 before 40.
    QCOMPARE(ys, (QVector<double>{10, 50, 30, 40, 20}));
    QVERIFY(qFuzzyCompare(xs.at(1), 2.0 * degree));
    // qFuzzyCompare is relative and useless against 0; none of the angles compared here is 0.
    QVERIFY(qFuzzyCompare(xs.at(4), 360.0));
    // Outer less inner distance: 45 - 30 for ray 2, then 41 - 40 for ray 3. The widths follow the
    // same sorting as the inner curve.
    QCOMPARE(width.at(2).value.value, 15.0);
    QCOMPARE(width.at(3).value.value, 1.0);
}

void TestIsolinePlot::emptyContourGivesEmptyCurves()
{
    Contour contour;
    IsolinePlot plot;
    plot.setContours(&contour, 7, 0.0);
    auto *y = dynamic_cast<QPlotNumericAxis *>(plot.yAxis());
    QCOMPARE(y->maximum(), 8.0);
    const QVector<QPlotBase *> items = PlotTestItems::itemsOf(plot);
    QCOMPARE(items.size(), 3);
    for (QPlotBase *item : items)
        QCOMPARE(item->count(), 0);
    // Without a contour the three curves remain; a second call neither adds to them nor removes
    // them.
    plot.setContours(nullptr, 7, 0.0);
    QCOMPARE(PlotTestItems::itemsOf(plot).size(), 3);
}

VELMORA_TEST_MAIN(TestIsolinePlot)
#include "tst_isolineplot.moc"
