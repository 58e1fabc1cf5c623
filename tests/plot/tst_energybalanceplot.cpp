/*
 * Checks how an energy balance plot turns organ labels and energies into bars, colours and the
 * range of its energy axis. The tests share no state: they build plots locally, fill them through
 * setEnergyValues or setBalanceValues and read the axes back. Bars are fetched through
 * PlotTestItems and cast to the expected histogram class, since the plot hands out base pointers.
 * The last test renders to an image and searches it for bar pixels instead.
 */
#include "tests/support/testmain.h"

#include "plot/energybalanceplot.h"
#include "plot/qplotgradienthistogram.h"
#include "plot/qplothistogram.h"
#include "plot/qplotnumericaxis.h"
#include "plot/qplotsymbolicaxis.h"
#include "tests/plot/plottestitems.h"

#include <cmath>

// Qt Test runs the private slots as tests, except that a slot ending in _data supplies the rows
// for the slot of the same name.
class TestEnergyBalancePlot : public QObject
{
    Q_OBJECT

private slots:
    void construction();
    void axisFollowsLargestValue_data();
    void axisFollowsLargestValue();
    void balanceFadesDisbalancedOrgans();
    void energyFillReplacesBalanceItems();
    void rendersBars();
};

void TestEnergyBalancePlot::construction()
{
    EnergyBalancePlot plot;
    QCOMPARE(plot.energyAxisTitle(), QStringLiteral("Energy, J"));
    QCOMPARE(plot.organAxisTitle(), QStringLiteral("Organ"));
    QCOMPARE(plot.energyAxis()->minimum(), 0.0);
    QCOMPARE(plot.energyAxis()->maximum(), 10.0);
    // Before a fill the axis has one tick per unit, 0 to 10 giving 11. After a fill the expected
    // count is two per unit plus one.
    QCOMPARE(plot.energyAxis()->tickCount(), 11);
    QCOMPARE(plot.energyAxis()->step(), 4.0);
    const QVector<QPlotZone> &zones = plot.energyAxis()->zones();
    QCOMPARE(zones.size(), 5);
    QCOMPARE(zones.at(0).style().name(), QStringLiteral("Very low"));
    QCOMPARE(zones.at(0).style().color(), QColor(230, 133, 159, 128));
    QCOMPARE(zones.at(4).style().name(), QStringLiteral("Very high"));
    QCOMPARE(zones.at(4).from(), 8.0);
    QCOMPARE(zones.at(4).to(), 10.0);
    QCOMPARE(zones.at(2).style().textColor(), QColor(Qt::white));

    // An empty title is kept as empty, not replaced by the default, and the two titles change
    // independently.
    plot.setOrganAxisTitle(QString());
    plot.setEnergyAxisTitle(QStringLiteral("E"));
    QVERIFY(plot.organAxisTitle().isEmpty());
    QCOMPARE(plot.energyAxisTitle(), QStringLiteral("E"));
}

void TestEnergyBalancePlot::axisFollowsLargestValue_data()
{
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<double>("lastZoneTo");

    // 7.2 goes up to the next whole number, 8, and 2 * 8 + 1 gives 17 ticks.
    QTest::newRow("7.2 rounds up") << QVector<double>{1.0, 7.2, 3.0} << 8.0 << 17 << 8.0;
    // A whole number is already a limit and gets no extra unit: 12 stays, with 25 ticks.
    QTest::newRow("12 stays 12") << QVector<double>{12.0} << 12.0 << 25 << 12.0;
    // The -3 is ignored because the axis starts at 0; 0.4 rounds up to 1, with 3 ticks.
    QTest::newRow("negatives do not lower") << QVector<double>{-3.0, 0.4} << 1.0 << 3 << 1.0;
}

void TestEnergyBalancePlot::axisFollowsLargestValue()
{
    QFETCH(QVector<double>, values);
    QFETCH(double, maximum);
    QFETCH(int, ticks);
    QFETCH(double, lastZoneTo);

    EnergyBalancePlot energy;
    // The label count need not match the value count: the first row has three values for two
    // labels, the second only one. The maximum comes from the values.
    energy.setEnergyValues({QStringLiteral("a"), QStringLiteral("b")}, values);
    QCOMPARE(energy.energyAxis()->maximum(), maximum);
    QCOMPARE(energy.energyAxis()->tickCount(), ticks);
    // The start of the last zone is fixed at 8 while its end moves with the axis maximum.
    QCOMPARE(energy.energyAxis()->zones().last().from(), 8.0);
    QCOMPARE(energy.energyAxis()->zones().last().to(), lastZoneTo);

    // The balance fill takes the larger of both sides.
    EnergyBalancePlot balance;
    QVector<OrganBalanceValue> pairs;
    // Left gets half of the value and right the full one, so for 7.2 the pair is 3.6 and 7.2 and
    // the right side decides the maximum.
    for (double v : values)
        pairs.append({v / 2.0, v, 0.0});
    balance.setBalanceValues({QStringLiteral("1")}, pairs);
    QCOMPARE(balance.energyAxis()->maximum(), maximum);
    QCOMPARE(balance.energyAxis()->zones().last().to(), lastZoneTo);
}

void TestEnergyBalancePlot::balanceFadesDisbalancedOrgans()
{
    EnergyBalancePlot plot;
    const QStringList labels{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                             QStringLiteral("4")};
    // The members are left energy, right energy and the number that decides fading. 80 fades and
    // 79.99 does not, which pins the limit as inclusive; NaN fades too, as it would under a "not
    // below 80" condition.
    plot.setBalanceValues(
            labels,
            {{4.0, 5.0, 80.0}, {3.0, 2.0, 79.99}, {6.0, 6.5, std::nan("")}, {1.0, 1.5, 10.0}});
    QCOMPARE(plot.organAxis()->labels(), labels);
    const QVector<QPlotBase *> items = PlotTestItems::itemsOf(plot);
    QCOMPARE(items.size(), 2);
    auto *left = dynamic_cast<QPlotGradientHistogram *>(items.at(0));
    auto *right = dynamic_cast<QPlotGradientHistogram *>(items.at(1));
    // A failed cast gives null, so this must come before the pointers are used.
    QVERIFY(left && right);
    QCOMPARE(left->name(), QStringLiteral("left"));
    QCOMPARE(right->name(), QStringLiteral("right"));
    QCOMPARE(left->color1(), QColor(108, 179, 62));
    QCOMPARE(left->color2(), QColor(108, 179, 62).darker(200));
    QCOMPARE(right->color1(), QColor(0, 150, 214));
    QCOMPARE(left->count(), 4);
    QCOMPARE(left->value(0), 4.0);
    QCOMPARE(right->value(0), 5.0);

    // Faded bars keep the base colour of their side and only drop to alpha 64, about a quarter of
    // full opacity.
    const QColor fadedGreen(108, 179, 62, 64);
    const QColor fadedBlue(0, 150, 214, 64);
    QCOMPARE(left->values().at(0).color, fadedGreen);
    QCOMPARE(right->values().at(0).color, fadedBlue);
    // An organ that is not faded has no colour of its own, which is stored as an invalid QColor.
    QVERIFY(!left->values().at(1).color.isValid());
    QVERIFY(!right->values().at(1).color.isValid());
    QCOMPARE(left->values().at(2).color, fadedGreen);
    QVERIFY(!left->values().at(3).color.isValid());
    // The largest energy is 6.5, on a faded organ, and it still counts: the axis goes up to 7.
    QCOMPARE(plot.energyAxis()->maximum(), 7.0);
}

void TestEnergyBalancePlot::energyFillReplacesBalanceItems()
{
    EnergyBalancePlot plot;
    plot.setBalanceValues({QStringLiteral("1")}, {{1.0, 2.0, 0.0}});
    plot.setEnergyValues({QStringLiteral("C1"), QStringLiteral("C2"), QStringLiteral("C3")},
                         {2.0, 3.0});
    const QVector<QPlotBase *> items = PlotTestItems::itemsOf(plot);
    QCOMPARE(items.size(), 1);
    auto *energy = dynamic_cast<QPlotHistogram *>(items.first());
    QVERIFY(energy);
    // A cast to a base class also succeeds for classes derived from it, so the plain histogram
    // needs this second check.
    QVERIFY(!dynamic_cast<QPlotGradientHistogram *>(items.first()));
    QCOMPARE(energy->name(), QStringLiteral("energy"));
    QCOMPARE(energy->count(), 2);
    QCOMPARE(energy->brush().color(), QColor(0, 150, 214));
    // Three labels with two values: the axis keeps the third label although it has no bar.
    QCOMPARE(plot.organAxis()->labels().size(), 3);
}

void TestEnergyBalancePlot::rendersBars()
{
    EnergyBalancePlot plot;
    // The second organ is at 90 and therefore faded, so the solid green has to come from the first
    // one.
    plot.setBalanceValues({QStringLiteral("1"), QStringLiteral("2")},
                          {{4.0, 6.0, 0.0}, {7.0, 3.0, 90.0}});
    const QImage image = plot.renderPixmap(600, 400, 1.0).toImage();
    QCOMPARE(image.size(), QSize(600, 400));
    // Somewhere the green of the left bars is painted.
    bool green = false;
    for (int y = 0; y < image.height() && !green; y += 2) {
        for (int x = 0; x < image.width() && !green; x += 2) {
            const QColor c = image.pixelColor(x, y);
            // The limits admit the light green (108, 179, 62) but not its darker(200) partner,
            // whose green is only about 90. Finding one such pixel ends both loops.
            green = c.green() > 150 && c.red() < 130 && c.blue() < 90;
        }
    }
    QVERIFY(green);
}

// The class with Q_OBJECT sits in a source file, so the moc output has to be included after it.
VELMORA_TEST_MAIN(TestEnergyBalancePlot)
#include "tst_energybalanceplot.moc"
