/*
 * Pins down the zone sets that AnalysisZonesList holds and the AnalysisZones and AnalysisZone
 * classes they are built from. The data tables give each set's title, bands, value bounds, bar
 * positions and colours; setByName() fetches the set, and the lookup tests then send single values
 * through it. These sets come from one shared instance, which cleanup() releases after each test,
 * so the next one starts with newly built bands. The tests of empty sets, weights and setters use
 * objects of their own. The language test reloads the shared instance with a translator installed
 * and compares it with its earlier state.
 */
#include "tests/support/testmain.h"

#include "app/sharedcolors.h"
#include "app/texthelpers.h"
#include "interpretation/analysiszoneslist.h"
#include "tests/interpretation/interpretationtranslator.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>

namespace {

// A name that is no property of the holder gives null instead of an error, hence the check in
// tables().
AnalysisZones *setByName(const QString &name)
{
    return AnalysisZonesList::instance()
            ->property(name.toLatin1().constData())
            .value<AnalysisZones *>();
}

QStringList bandNames(const AnalysisZones *set)
{
    QStringList names;
    for (const AnalysisZone *zone : set->zones())
        names.append(zone->name());
    return names;
}

// Base shade of the green bands. In the stress set, Optimal is lighter(110) with this plain shade
// as its sub-band, and Increased is darker(110) with darker(120) as its sub-band.
const QColor green(0xB3D79C);

} // namespace

class TestAnalysisZones : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void tables_data();
    void tables();
    void lookups_data();
    void lookups();
    void bounds_data();
    void bounds();
    void emptySet();
    void weightsAreCutToWholeNumbers();
    void zoneSetters();
    void zonesListProperty();
    void languageSwitchRenewsBands();
    void instanceAndRelease();
};

// Runs after each test function and data row, even where no holder was created, so release() has
// to cope with there being none.
void TestAnalysisZones::cleanup()
{
    AnalysisZonesList::release();
}

// bounds has one entry more than names, since band i runs from bounds[i] to bounds[i + 1]. barEnds
// gives the end of each band as a share of the whole bar, added up from the left.
void TestAnalysisZones::tables_data()
{
    QTest::addColumn<QString>("set");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QVector<double>>("bounds");
    QTest::addColumn<QVector<double>>("barEnds");
    QTest::addColumn<QVector<QColor>>("colors");

    // Bar width does not follow the value range here. The bands take 2, 3, 3, 2, 2 and 2 parts of
    // 14, so Optimal gets 3/14 of the bar for a range of 1, while Low gets 2/14 for a range of 2.
    QTest::newRow("stress") << "stress"
                            << "Stress" << QStringList{"Low",  "Optimal",   "Increased",
                                                       "High", "Very high", "Excessive"}
                            << QVector<double>{0, 2, 3, 4, 6, 8, 10}
                            << QVector<double>{2 / 14.0,  5 / 14.0,  8 / 14.0,
                                               10 / 14.0, 12 / 14.0, 1.0}
                            << QVector<QColor>{QColor(0xFBF9D2),  green.lighter(110),
                                               green.darker(110), QColor(0xFCD8A5),
                                               QColor(0xF0BA8A),  QColor(0xE6859F)};
    const QStringList energyNames{"Low", "Lowered", "Optimal", "Heightened", "High"};
    const QVector<double> fifths{0.2, 0.4, 0.6, 0.8, 1.0};
    const QVector<QColor> energyColors{QColor(0xE6859F), QColor(0xF0BA8A), QColor(0xB3D79C),
                                       QColor(0xFBF9D2), QColor(0xFCF5A5)};
    QTest::newRow("energy") << "energy"
                            << "Energy" << energyNames << QVector<double>{0, 20, 40, 60, 80, 100}
                            << fifths << energyColors;
    QTest::newRow("energyOne") << "energyOne"
                               << "Energy" << energyNames << QVector<double>{0, 2, 4, 6, 8, 10}
                               << fifths << energyColors;
    // Here the bar does follow the values: the range is 8 wide, so the first band takes 1.7 / 8 =
    // 0.2125 and the second 0.8 / 8 = 0.1, which ends at 0.3125.
    QTest::newRow("balance") << "organsDisbalanceDomination"
                             << "Balance Sympathetic/Parasympathetic," + energyUnitText(false)
                             << QStringList{"High", "Medium", "Optimal", "Medium", "High"}
                             << QVector<double>{-4, -2.3, -1.5, 1.5, 2.3, 4}
                             << QVector<double>{0.2125, 0.3125, 0.6875, 0.7875, 1.0}
                             << QVector<QColor>{QColor(0xE6859F), QColor(0xFCF5A5),
                                                QColor(0xB3D79C), QColor(0xFCF5A5),
                                                QColor(0xE6859F)};
    QTest::newRow("resilience") << "resilience"
                                << "Resilience" << QStringList{"Low", "Optimal"}
                                << QVector<double>{0, 50, 100} << QVector<double>{0.5, 1.0}
                                << QVector<QColor>{QColor(0xFCF5A5), QColor(0xB3D79C)};
    QTest::newRow("energyReserve")
            << "energyReserve"
            << "Energy reserve" << QStringList{"Low", "Lowered", "Averaged", "Normal", "High"}
            << QVector<double>{0, 20, 40, 60, 80, 100} << fifths
            << QVector<QColor>{QColor(0xE6859F), QColor(0xF0BA8A), QColor(0xFCF5A5),
                               green.lighter(110), green.darker(110)};
    QTest::newRow("doshas") << "doshas"
                            << "Doshas" << energyNames << QVector<double>{-5, -3, -1, 1, 3, 5}
                            << fifths
                            << QVector<QColor>{QColor(0xE6859F), QColor(0xFCF5A5), QColor(0xB3D79C),
                                               QColor(0xFCF5A5), QColor(0xE6859F)};
}

void TestAnalysisZones::tables()
{
    QFETCH(QString, set);
    QFETCH(QString, title);
    QFETCH(QStringList, names);
    QFETCH(QVector<double>, bounds);
    QFETCH(QVector<double>, barEnds);
    QFETCH(QVector<QColor>, colors);

    const AnalysisZones *zones = setByName(set);
    QVERIFY(zones);
    QCOMPARE(zones->name(), title);
    // Equal name lists also mean equal lengths, so this check has to stay ahead of the loop, which
    // indexes the expected lists by band number.
    QCOMPARE(bandNames(zones), names);
    const QList<AnalysisZone *> bands = zones->zones();
    double previousEnd = 0.0;
    for (int i = 0; i < bands.size(); ++i) {
        const AnalysisZone *band = bands.at(i);
        QCOMPARE(band->parent(), zones);
        QCOMPARE(band->min(), bounds.at(i));
        QCOMPARE(band->max(), bounds.at(i + 1));
        // Each band starts where the one before it ended, the first at 0.0, so the bar has no
        // gaps.
        QCOMPARE(band->percentMin(), previousEnd);
        QVERIFY2(qAbs(band->percentMax() - barEnds.at(i)) < 1e-12, qPrintable(band->name()));
        QCOMPARE(band->zoneColor(), colors.at(i));
        QVERIFY(band->valueName().isEmpty());
        // Only the stress set has sub-bands.
        const bool sub = set == QLatin1String("stress") && (i == 1 || i == 2);
        // Both numbers are shares of the band: in the stress band from 2 to 3 the sub-band starts
        // at 2 + 0.5 * 1 = 2.5 and fills the upper half.
        QCOMPARE(band->subZoneWidth(), sub ? 0.5 : 0.0);
        QCOMPARE(band->subZonePos(), sub ? 0.5 : 0.0);
        if (!sub)
            QCOMPARE(band->subZoneColor(), QColor(Qt::transparent));
        previousEnd = band->percentMax();
    }
}

// A value on a boundary between two bands belongs to the lower one, so stress 2.0 is still Low.
// Values out of range go to the nearest end band, at bar position 0.0 or 1.0.
void TestAnalysisZones::lookups_data()
{
    QTest::addColumn<QString>("set");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("band");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("position");
    QTest::addColumn<QColor>("color");

    QTest::newRow("stress 2 boundary")
            << "stress" << 2.0 << 0 << "Low" << 2 / 14.0 << QColor(0xFBF9D2);
    QTest::newRow("stress 3 in sub-band") << "stress" << 3.0 << 1 << "Optimal" << 5 / 14.0 << green;
    // Inside a band the position is linear: 2.4 lies 0.4 into Optimal, which has 3 of the 14 parts
    // and starts after 2, hence (2 + 0.4 * 3) / 14. Entering the sub-band at 2.5 changes the
    // colour but not the band or its name.
    QTest::newRow("stress 2.4 before sub-band")
            << "stress" << 2.4 << 1 << "Optimal" << (2 + 0.4 * 3) / 14.0 << green.lighter(110);
    QTest::newRow("stress 2.5 starts sub-band")
            << "stress" << 2.5 << 1 << "Optimal" << 3.5 / 14.0 << green;
    QTest::newRow("stress 3.6 in sub-band")
            << "stress" << 3.6 << 2 << "Increased" << (5 + 0.6 * 3) / 14.0 << green.darker(120);
    QTest::newRow("stress 3.2 before sub-band")
            << "stress" << 3.2 << 2 << "Increased" << (5 + 0.2 * 3) / 14.0 << green.darker(110);
    QTest::newRow("stress below range")
            << "stress" << -1.0 << 0 << "Low" << 0.0 << QColor(0xFBF9D2);
    QTest::newRow("stress above range")
            << "stress" << 12.0 << 5 << "Excessive" << 1.0 << QColor(0xE6859F);
    // NaN ends up in the last band. The position 0.0 is only a filler, as lookups() skips that
    // check for NaN.
    QTest::newRow("stress NaN") << "stress" << qQNaN() << 5 << "Excessive" << 0.0
                                << QColor(0xE6859F);
    QTest::newRow("balance 0") << "organsDisbalanceDomination" << 0.0 << 2 << "Optimal" << 0.5
                               << QColor(0xB3D79C);
    QTest::newRow("balance -2.3") << "organsDisbalanceDomination" << -2.3 << 0 << "High" << 0.2125
                                  << QColor(0xE6859F);
    QTest::newRow("balance 5") << "organsDisbalanceDomination" << 5.0 << 4 << "High" << 1.0
                               << QColor(0xE6859F);
    QTest::newRow("energy 50") << "energy" << 50.0 << 2 << "Optimal" << 0.5 << QColor(0xB3D79C);
    QTest::newRow("energyOne 5") << "energyOne" << 5.0 << 2 << "Optimal" << 0.5 << QColor(0xB3D79C);
    QTest::newRow("energyReserve 70")
            << "energyReserve" << 70.0 << 3 << "Normal" << 0.7 << green.lighter(110);
    QTest::newRow("resilience 50") << "resilience" << 50.0 << 0 << "Low" << 0.5 << QColor(0xFCF5A5);
    // -2 is halfway through the band from -3 to -1, which covers 0.2 to 0.4 of the bar, so it sits
    // at 0.2 + 0.5 * 0.2 = 0.3.
    QTest::newRow("doshas -2") << "doshas" << -2.0 << 1 << "Lowered" << 0.3 << QColor(0xFCF5A5);
}

void TestAnalysisZones::lookups()
{
    QFETCH(QString, set);
    QFETCH(double, value);
    QFETCH(int, band);
    QFETCH(QString, name);
    QFETCH(double, position);
    QFETCH(QColor, color);

    const AnalysisZones *zones = setByName(set);
    // Comparing pointers tells apart bands that share a name, such as the two High bands of the
    // balance set.
    QCOMPARE(zones->findZoneByValue(value), zones->zones().at(band));
    QCOMPARE(zones->findZoneNameByValue(value), name);
    QCOMPARE(zones->findZoneColorByValue(value), color);
    QCOMPARE(zones->zones().at(band)->valueColor(value), color);
    if (!qIsNaN(value)) {
        QVERIFY2(qAbs(zones->calcValPos(value) - position) < 1e-12,
                 qPrintable(QString::number(zones->calcValPos(value))));
    }
}

// Two of the sets start below zero, so a lower bound of 0 cannot be assumed.
void TestAnalysisZones::bounds_data()
{
    QTest::addColumn<QString>("set");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::newRow("stress") << "stress" << 0.0 << 10.0;
    QTest::newRow("balance") << "organsDisbalanceDomination" << -4.0 << 4.0;
    QTest::newRow("doshas") << "doshas" << -5.0 << 5.0;
    QTest::newRow("energyOne") << "energyOne" << 0.0 << 10.0;
}

void TestAnalysisZones::bounds()
{
    QFETCH(QString, set);
    QFETCH(double, min);
    QFETCH(double, max);
    QCOMPARE(setByName(set)->minBound(), min);
    QCOMPARE(setByName(set)->maxBound(), max);
}

// Without bands the lookups give a null zone, an empty name, an invalid colour and position 0.0,
// so callers must check the zone pointer. clearZones() signals even when there is nothing to
// clear.
void TestAnalysisZones::emptySet()
{
    AnalysisZones set;
    QSignalSpy changes(&set, &AnalysisZones::zonesChanged);
    set.clearZones();
    QCOMPARE(changes.count(), 1);
    QCOMPARE(set.minBound(), 0.0);
    QCOMPARE(set.maxBound(), 0.0);
    QVERIFY(!set.findZoneByValue(1.0));
    QCOMPARE(set.calcValPos(1.0), 0.0);
    QVERIFY(set.findZoneNameByValue(1.0).isEmpty());
    QVERIFY(!set.findZoneColorByValue(1.0).isValid());
    // Nothing to compare here: the call only has to return, although there is no weight to divide
    // by.
    set.recalcPercents();
}

void TestAnalysisZones::weightsAreCutToWholeNumbers()
{
    AnalysisZones set;
    set.addZone(0, 1, 2.7, QStringLiteral("a"), Qt::red);
    set.addZone(1, 2, 2, QStringLiteral("b"), Qt::blue);
    set.recalcPercents();
    // The total is int(int(0 + 2.7) + 2) = 4, not 4.7.
    QCOMPARE(set.zones().at(0)->percentMax(), 2.7 / 4);
    // Only the total is cut, while each share uses the full weight: the first band ends at 2.7 / 4
    // = 0.675 and the second at 0.675 + 2 / 4 = 1.175.
    QCOMPARE(set.zones().at(1)->percentMin(), 2.7 / 4);
    QCOMPARE(set.zones().at(1)->percentMax(), 2.7 / 4 + 0.5);

    // A second run changes nothing and signals nothing.
    QSignalSpy maxChanges(set.zones().at(1), &AnalysisZone::percentMaxChanged);
    set.recalcPercents();
    QCOMPARE(maxChanges.count(), 0);
}

void TestAnalysisZones::zoneSetters()
{
    AnalysisZone zone;
    QSignalSpy minChanges(&zone, &AnalysisZone::minChanged);
    QSignalSpy nameChanges(&zone, &AnalysisZone::nameChanged);
    QSignalSpy colorChanges(&zone, &AnalysisZone::zoneColorChanged);
    zone.setMin(0.0);
    QCOMPARE(minChanges.count(), 0);
    zone.setMin(1e-20);
    QCOMPARE(minChanges.count(), 1);
    // Changes are judged relative to the size of the value: going from 0.0 to 1e-20 counts, but a
    // factor of 1 + 1e-14 does not and sends no signal.
    zone.setMin(1e-20 * (1 + 1e-14));
    QCOMPARE(minChanges.count(), 1);
    zone.setName(QStringLiteral("x"));
    zone.setName(QStringLiteral("x"));
    QCOMPARE(nameChanges.count(), 1);
    zone.setZoneColor(Qt::red);
    zone.setZoneColor(Qt::red);
    QCOMPARE(colorChanges.count(), 1);

    zone.setMin(2);
    zone.setMax(6);
    QCOMPARE(zone.delta(), 4.0);

    // Reachable by name, as zone bars and scripts use them.
    QCOMPARE(zone.property("max").toDouble(), 6.0);
    double delta = 0.0;
    QVERIFY(QMetaObject::invokeMethod(&zone, "delta", Q_RETURN_ARG(double, delta)));
    QCOMPARE(delta, 4.0);
}

// This is the view of the bands that QML gets. An index outside 0 to 5 gives null, and with append
// and clear unset QML can read the list but not change it.
void TestAnalysisZones::zonesListProperty()
{
    AnalysisZones *stress = AnalysisZonesList::instance()->stress();
    QQmlListProperty<AnalysisZone> list
            = stress->property("zones").value<QQmlListProperty<AnalysisZone>>();
    QCOMPARE(list.count(&list), 6);
    QCOMPARE(list.at(&list, 5), stress->zones().at(5));
    QVERIFY(!list.at(&list, 6));
    QVERIFY(!list.at(&list, -1));
    QVERIFY(!list.append);
    QVERIFY(!list.clear);
}

// loadItems() keeps the set objects and replaces their bands, so a pointer to a set survives a
// language switch and a pointer to a band does not.
void TestAnalysisZones::languageSwitchRenewsBands()
{
    AnalysisZonesList *holder = AnalysisZonesList::instance();
    QList<AnalysisZones *> sets;
    for (const char *name : {"stress", "energy", "energyOne", "organsDisbalanceDomination",
                             "energyReserve", "resilience", "doshas"})
        sets.append(holder->property(name).value<AnalysisZones *>());

    QList<QPointer<AnalysisZone>> oldBands;
    for (AnalysisZones *set : sets)
        for (AnalysisZone *zone : set->zones())
            oldBands.append(zone);

    QList<QSharedPointer<QSignalSpy>> zoneSpies;
    QList<QSharedPointer<QSignalSpy>> nameSpies;
    for (AnalysisZones *set : sets) {
        zoneSpies.append(QSharedPointer<QSignalSpy>::create(set, &AnalysisZones::zonesChanged));
        nameSpies.append(QSharedPointer<QSignalSpy>::create(set, &AnalysisZones::nameChanged));
    }

    InterpretationTranslator translator;
    // The stress title is looked up in the AnalysisParams context, the band names and the Doshas
    // title in AnalysisZonesList. The disambiguation lets one source word such as Low have a
    // different translation per set; energy and energyOne share theirs.
    translator.add("AnalysisParams", "Stress", "Belastung");
    translator.add("AnalysisZonesList", "Low", "Niedrig (Belastung)", "Stress");
    translator.add("AnalysisZonesList", "Low", "Niedrig", "Energy");
    translator.add("AnalysisZonesList", "Doshas", "Doschas");
    QCoreApplication::installTranslator(&translator);
    holder->loadItems();
    // The names were stored during loadItems(), so they stay translated after the translator is
    // gone.
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(holder->stress(), sets.at(0));
    QCOMPARE(holder->stress()->name(), QStringLiteral("Belastung"));
    QCOMPARE(holder->stress()->zones().at(0)->name(), QStringLiteral("Niedrig (Belastung)"));
    QCOMPARE(holder->energy()->zones().at(0)->name(), QStringLiteral("Niedrig"));
    QCOMPARE(holder->energyOne()->zones().at(0)->name(), QStringLiteral("Niedrig"));
    // No entry matches the Low of this set, so the translator returns a null string and Qt falls
    // back to the source text.
    QCOMPARE(holder->resilience()->zones().at(0)->name(), QStringLiteral("Low"));
    QCOMPARE(holder->doshas()->name(), QStringLiteral("Doschas"));
    QCOMPARE(holder->doshas()->zones().at(0)->name(), QStringLiteral("Low"));

    for (int i = 0; i < sets.size(); ++i) {
        const QString title = sets.at(i)->name();
        // One signal for the clear, one per band.
        QCOMPARE(zoneSpies.at(i)->count(), 1 + sets.at(i)->zones().size());
        // The other titles have no translation and stay the same, so loading them again must not
        // signal.
        const bool renamed
                = title == QLatin1String("Belastung") || title == QLatin1String("Doschas");
        QCOMPARE(nameSpies.at(i)->count(), renamed ? 1 : 0);
    }
    // No event loop has run since loadItems(), so the old bands must have been deleted directly
    // and not through deleteLater().
    for (const QPointer<AnalysisZone> &band : oldBands)
        QVERIFY(band.isNull());
}

// The holder has no parent, so release() is what ends its life, and its sets go with it; a second
// release() does nothing. The next instance() builds a new, filled holder, so pointers kept from
// before a release must not be used.
void TestAnalysisZones::instanceAndRelease()
{
    QPointer<AnalysisZonesList> first = AnalysisZonesList::instance();
    QCOMPARE(AnalysisZonesList::instance(), first.data());
    QVERIFY(!first->parent());
    QPointer<AnalysisZones> stress = first->stress();
    AnalysisZonesList::release();
    QVERIFY(first.isNull());
    QVERIFY(stress.isNull());
    AnalysisZonesList::release();
    QVERIFY(AnalysisZonesList::instance());
    QCOMPARE(AnalysisZonesList::instance()->stress()->zones().size(), 6);
}

// The Q_OBJECT class is defined in a .cpp file, so its moc output has to be included here, after
// the class.
VELMORA_TEST_MAIN(TestAnalysisZones)
#include "tst_analysiszones.moc"
