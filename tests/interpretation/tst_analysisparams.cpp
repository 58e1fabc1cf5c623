/*
 * Checks how an AnalysisParams set takes its values from the sections of a scan document and how
 * it reports changes. The loading tests build the document text with item() and fullScan(), pass
 * it through load(), which puts the user info in front, and read the set back from
 * DataFile::analysisParams(), where the argument true picks the second set of a before/after scan.
 * The reload tests then load or set values on that same set with signal spies attached. Captions
 * and property order are tested without a document.
 */
#include "tests/support/testmain.h"

#include "app/texthelpers.h"
#include "document/datafile.h"
#include "interpretation/analysisparams.h"
#include "tests/document/vdftestfiles.h"
#include "tests/interpretation/interpretationtranslator.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

using VdfTestFiles::item;

namespace {

// extra goes inside energy but beside params, which is where the energy reserve tests put their
// diagram section.
QByteArray fullScan(const QByteArray &common, const QByteArray &extra = QByteArray())
{
    return "<energy><params><common>" + common + "</common></params>" + extra + "</energy>";
}

// Every value signal of a set, counted together.
struct ValueSpies
{
    // The braced list works only because its entries share one pointer type; loadedChanged belongs
    // to ParamsBase and gets a spy of its own. A new value property needs its signal added here,
    // or total() misses its changes.
    explicit ValueSpies(AnalysisParams *set)
    {
        for (auto signal :
             {&AnalysisParams::stressChanged, &AnalysisParams::energyChanged,
              &AnalysisParams::leftBalanceEnergyDominationChanged,
              &AnalysisParams::rightBalanceEnergyDominationChanged,
              &AnalysisParams::leftDisbalanceOrgansCountChanged,
              &AnalysisParams::rightDisbalanceOrgansCountChanged,
              &AnalysisParams::energyReserveChanged, &AnalysisParams::resilienceChanged})
            spies.emplace_back(new QSignalSpy(set, signal));
    }
    int total() const
    {
        int sum = 0;
        for (const auto &spy : spies)
            sum += spy->count();
        return sum;
    }
    void clear()
    {
        for (const auto &spy : spies)
            spy->clear();
    }
    std::vector<std::unique_ptr<QSignalSpy>> spies;
};

} // namespace

class TestAnalysisParams : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void freshSet();
    void defaultsOfEmptyCommon();
    void valuesOfFullScan();
    void femaleVariants_data();
    void femaleVariants();
    void energyReserveSources_data();
    void energyReserveSources();
    void stressTestSection();
    void beforeAndAfter();
    void reloadSignalsChangesOnly();
    void missingSectionUnloads();
    void captions();
    void propertyOrder();

private:
    // Sex 0 is the default, so tests that do not pass it read the plain items. Callers check the
    // result for null and do not delete it.
    DataFile *load(const QByteArray &sections, int sex = 0)
    {
        return m_loader->load(VdfTestFiles::userInfo(sex) + sections);
    }

    std::unique_ptr<VdfTestFiles::SectionLoader> m_loader;
};

// Qt Test calls this before each test function and each data row, so no row sees a document loaded
// by an earlier one. A failed check here keeps the test itself from running.
void TestAnalysisParams::init()
{
    m_loader.reset(new VdfTestFiles::SectionLoader);
    QVERIFY(m_loader->isValid());
}

// A DataFile has two distinct sets before any load, and the first is a child of the file, so
// callers must not delete it. While unloaded, the organ count is 0; the default of 20 appears only
// once a section has been read.
void TestAnalysisParams::freshSet()
{
    DataFile file;
    AnalysisParams *set = file.analysisParams();
    QVERIFY(set != file.analysisParams(true));
    QCOMPARE(set->parent(), &file);
    QVERIFY(!set->loaded());
    QCOMPARE(set->stress(), 0.0);
    QCOMPARE(set->leftDisbalanceOrgansCount(), 0);
    QCOMPARE(set->resilience(), 0.0);
}

// An empty common node is enough for the set to count as loaded. Absent items then get their
// defaults: 20 for the organ counts, 4.0 for the two dominations and 0.0 for the rest.
void TestAnalysisParams::defaultsOfEmptyCommon()
{
    DataFile *file = load(fullScan(QByteArray()));
    QVERIFY(file);
    const AnalysisParams *set = file->analysisParams();
    QVERIFY(set->loaded());
    QCOMPARE(set->stress(), 0.0);
    QCOMPARE(set->energy(), 0.0);
    QCOMPARE(set->leftDisbalanceOrgansCount(), 20);
    QCOMPARE(set->rightDisbalanceOrgansCount(), 20);
    QCOMPARE(set->leftBalanceEnergyDomination(), 4.0);
    QCOMPARE(set->rightBalanceEnergyDomination(), 4.0);
    QCOMPARE(set->resilience(), 0.0);
    QCOMPARE(set->energyReserve(), 0.0);
    QVERIFY(!file->analysisParams(true)->loaded());
}

// Each item gets a different number, none of them a default, so a value read into the wrong field
// fails the test.
void TestAnalysisParams::valuesOfFullScan()
{
    DataFile *file = load(fullScan(
            item("Stress", "3.25") + item("Energy", "61.5") + item("LeftDisbalanceOrgansCount", 4)
            + item("RightDisbalanceOrgansCount", "7") + item("LeftBalanceEnergyDomination", "-1.2")
            + item("RightBalanceEnergyDomination", "2.5") + item("Resilience", "55")
            + item("EnergyReserve", "71.5")));
    QVERIFY(file);
    const AnalysisParams *set = file->analysisParams();
    QCOMPARE(set->stress(), 3.25);
    QCOMPARE(set->energy(), 61.5);
    QCOMPARE(set->leftDisbalanceOrgansCount(), 4);
    QCOMPARE(set->rightDisbalanceOrgansCount(), 7);
    QCOMPARE(set->leftBalanceEnergyDomination(), -1.2);
    QCOMPARE(set->rightBalanceEnergyDomination(), 2.5);
    QCOMPARE(set->resilience(), 55.0);
    QCOMPARE(set->energyReserve(), 71.5);
    // Scripts read the same values by name.
    QCOMPARE(set->property("stress").toDouble(), 3.25);
    QCOMPARE(set->property("rightDisbalanceOrgansCount").toInt(), 7);
}

// Sex 1 and sex 2 both prefer the item with the W suffix and fall back to the plain one:
// Resilience 30 with ResilienceW 60 gives 60, Resilience 30 alone gives 30. Sex 0 ignores the W
// item, so ResilienceW 60 alone leaves the default 0.0.
void TestAnalysisParams::femaleVariants_data()
{
    QTest::addColumn<int>("sex");
    QTest::addColumn<QByteArray>("common");
    QTest::addColumn<QString>("property");
    QTest::addColumn<double>("expected");

    const QByteArray both = item("Resilience", "30") + item("ResilienceW", "60");
    QTest::newRow("woman, both") << 1 << both << "resilience" << 60.0;
    QTest::newRow("man, both") << 0 << both << "resilience" << 30.0;
    QTest::newRow("woman, plain only") << 1 << item("Resilience", "30") << "resilience" << 30.0;
    QTest::newRow("woman, variant only") << 1 << item("ResilienceW", "60") << "resilience" << 60.0;
    QTest::newRow("man, variant only") << 0 << item("ResilienceW", "60") << "resilience" << 0.0;
    QTest::newRow("woman, count") << 2
                                  << item("LeftDisbalanceOrgansCount", 3)
                                             + item("LeftDisbalanceOrgansCountW", 9)
                                  << "leftDisbalanceOrgansCount" << 9.0;
    QTest::newRow("woman, right count")
            << 1 << item("RightDisbalanceOrgansCount", 3) + item("RightDisbalanceOrgansCountW", 5)
            << "rightDisbalanceOrgansCount" << 5.0;
    QTest::newRow("woman, left domination") << 1
                                            << item("LeftBalanceEnergyDomination", "1.5")
                                                       + item("LeftBalanceEnergyDominationW", "2.5")
                                            << "leftBalanceEnergyDomination" << 2.5;
    QTest::newRow("woman, right domination")
            << 1
            << item("RightBalanceEnergyDomination", "1.5")
                       + item("RightBalanceEnergyDominationW", "-2.5")
            << "rightBalanceEnergyDomination" << -2.5;
    // The last three rows cover items without a female variant: StressW 9 is ignored and the plain
    // 2 is kept.
    QTest::newRow("woman, stress has no variant")
            << 1 << item("Stress", "2") + item("StressW", "9") << "stress" << 2.0;
    QTest::newRow("woman, energy has no variant")
            << 1 << item("Energy", "40") + item("EnergyW", "90") << "energy" << 40.0;
    QTest::newRow("woman, reserve has no variant")
            << 1 << item("EnergyReserve", "40") + item("EnergyReserveW", "90") << "energyReserve"
            << 40.0;
}

void TestAnalysisParams::femaleVariants()
{
    QFETCH(int, sex);
    QFETCH(QByteArray, common);
    QFETCH(QString, property);
    QFETCH(double, expected);

    DataFile *file = load(fullScan(common), sex);
    QVERIFY(file);
    QCOMPARE(file->analysisParams()->property(property.toLatin1().constData()).toDouble(),
             expected);
}

void TestAnalysisParams::energyReserveSources_data()
{
    QTest::addColumn<QByteArray>("sections");
    QTest::addColumn<double>("expected");

    const QByteArray diagram = "<diagram><common>" + item("hs", "33.5") + "</common></diagram>";
    QTest::newRow("own item before diagram")
            << fullScan(item("EnergyReserve", "12"), diagram) << 12.0;
    QTest::newRow("own item 0 before diagram")
            << fullScan(item("EnergyReserve", "0"), diagram) << 0.0;
    QTest::newRow("diagram of a full scan") << fullScan(QByteArray(), diagram) << 33.5;
    QTest::newRow("full scan without diagram") << fullScan(QByteArray()) << 0.0;
    QTest::newRow("diagram without hs")
            << fullScan(QByteArray(), "<diagram><common/></diagram>") << 0.0;
}

void TestAnalysisParams::energyReserveSources()
{
    QFETCH(QByteArray, sections);
    QFETCH(double, expected);

    DataFile *file = load(sections);
    QVERIFY(file);
    QCOMPARE(file->expType(), ExperimentTypes::FULL_SCAN);
    QCOMPARE(file->analysisParams()->energyReserve(), expected);

    // The same document read as another type takes no value from the diagram.
    AnalysisParams *set = file->analysisParams();
    // Storing -1.0 first proves that the next load writes the property; a 0.0 left over from the
    // first load would look just like a newly written one.
    set->setEnergyReserve(-1.0);
    // The path stays the same, so the type alone turns the diagram off. The row with only hs 33.5
    // goes from 33.5 to -1.0 and then to 0.0, while an own item of 12 is read again as 12.
    set->load(QStringLiteral("energy/params"), ExperimentTypes::STRESSTEST_SCAN);
    const bool ownItem = sections.contains("EnergyReserve");
    QCOMPARE(set->energyReserve(), ownItem ? expected : 0.0);
}

// Here params stands at the top level instead of inside energy, and the file is then taken for a
// stress test scan.
void TestAnalysisParams::stressTestSection()
{
    DataFile *file = load("<params><common>" + item("Stress", "5.5") + item("Energy", "42")
                          + "</common></params>");
    QVERIFY(file);
    QCOMPARE(file->expType(), ExperimentTypes::STRESSTEST_SCAN);
    const AnalysisParams *set = file->analysisParams();
    QVERIFY(set->loaded());
    QCOMPARE(set->stress(), 5.5);
    QCOMPARE(set->energy(), 42.0);
    QCOMPARE(set->energyReserve(), 0.0);
}

// The two parts carry different stress values, so swapped sets would show. Without an argument,
// analysisParams() returns the before set.
void TestAnalysisParams::beforeAndAfter()
{
    DataFile *file
            = load("<before><energy><params><common>" + item("Stress", "2")
                   + "</common></params></energy></before>" + "<after><energy><params><common>"
                   + item("Stress", "7") + "</common></params></energy></after>");
    QVERIFY(file);
    QCOMPARE(file->expType(), ExperimentTypes::BA_SCAN);
    QCOMPARE(file->analysisParams()->stress(), 2.0);
    QCOMPARE(file->analysisParams(true)->stress(), 7.0);
    QVERIFY(file->analysisParams(true)->loaded());
}

void TestAnalysisParams::reloadSignalsChangesOnly()
{
    const QByteArray common = item("Stress", "3") + item("Energy", "50") + item("Resilience", "20");
    DataFile *file = load(fullScan(common));
    QVERIFY(file);
    AnalysisParams *set = file->analysisParams();
    // The spies are attached after the first load, so its signals are not counted and any signal
    // seen comes from the reload.
    ValueSpies spies(set);
    QSignalSpy loadedSpy(set, &ParamsBase::loadedChanged);

    set->load(QStringLiteral("energy/params"), ExperimentTypes::FULL_SCAN);
    QCOMPARE(spies.total(), 0);
    QCOMPARE(loadedSpy.count(), 0);

    // A stored 0.0 is replaced by any other value, however small.
    QSignalSpy reserveSpy(set, &AnalysisParams::energyReserveChanged);
    set->setEnergyReserve(1e-20);
    QCOMPARE(reserveSpy.count(), 1);
    set->setEnergyReserve(1e-20);
    QCOMPARE(reserveSpy.count(), 1);
    QSignalSpy countSpy(set, &AnalysisParams::leftDisbalanceOrgansCountChanged);
    // The document has no organ counts, so 20 is already stored as the default and setting it is
    // no change.
    set->setLeftDisbalanceOrgansCount(20);
    QCOMPARE(countSpy.count(), 0);
    set->setLeftDisbalanceOrgansCount(21);
    QCOMPARE(countSpy.count(), 1);
}

void TestAnalysisParams::missingSectionUnloads()
{
    DataFile *file = load(fullScan(item("Stress", "3")));
    QVERIFY(file);
    AnalysisParams *set = file->analysisParams();
    QVERIFY(set->loaded());
    QSignalSpy loadedSpy(set, &ParamsBase::loadedChanged);
    ValueSpies spies(set);

    // A path that leads nowhere clears only the loaded flag. The values keep their last state, so
    // stress still reads 3.0; callers have to check loaded() before using a value.
    set->load(QStringLiteral("nothing/here"), ExperimentTypes::FULL_SCAN);
    QVERIFY(!set->loaded());
    QCOMPARE(loadedSpy.count(), 1);
    QCOMPARE(spies.total(), 0);
    QCOMPARE(set->stress(), 3.0);

    set->load(QStringLiteral("nothing/here"), ExperimentTypes::FULL_SCAN);
    QCOMPARE(loadedSpy.count(), 1);

    // A section without its common node does not count either.
    set->load(QStringLiteral("energy"), ExperimentTypes::FULL_SCAN);
    QVERIFY(!set->loaded());
}

// Captions depend on the installed translator and not on loaded data, so a bare set will do. They
// are looked up on each call: stressDescription() changes with the translator and goes back to the
// source text after its removal.
void TestAnalysisParams::captions()
{
    AnalysisParams set;
    QCOMPARE(set.property("stressDescription").toString(), QStringLiteral("Stress"));
    QCOMPARE(set.energyReserveDescription(), QStringLiteral("Energy reserve"));
    QCOMPARE(set.leftDisbalanceOrgansCountDescription(),
             QStringLiteral("Left disbalance organs count"));
    QCOMPARE(set.organsDisalanceEnergyDescription(),
             QStringLiteral("Balance Sympathetic/Parasympathetic,") + energyUnitText(false));
    QVERIFY(set.organsDisalanceEnergyDescription().contains(QStringLiteral(", Joules (")));

    InterpretationTranslator translator;
    translator.add("AnalysisParams", "Stress", "Stress (de)");
    translator.add("AnalysisParams", "Resilience", "Resilienz");
    QCoreApplication::installTranslator(&translator);
    // Both texts are fetched while the translator is installed but compared only after its
    // removal, since a failing QCOMPARE returns from the function at once.
    const QString stress = set.stressDescription();
    const QString resilience = set.property("resilienceDescription").toString();
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(stress, QStringLiteral("Stress (de)"));
    QCOMPARE(resilience, QStringLiteral("Resilienz"));
    QCOMPARE(set.stressDescription(), QStringLiteral("Stress"));
}

// The list follows the order of declaration, so adding, moving or renaming a property of
// AnalysisParams means changing it too. propertyOffset() skips the inherited properties.
void TestAnalysisParams::propertyOrder()
{
    const QMetaObject *meta = &AnalysisParams::staticMetaObject;
    QStringList names;
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
        names.append(QString::fromLatin1(meta->property(i).name()));
    QCOMPARE(names,
             (QStringList{"stress", "stressDescription", "energy", "energyDescription",
                          "leftBalanceEnergyDomination", "leftBalanceEnergyDominationDescription",
                          "rightBalanceEnergyDomination", "rightBalanceEnergyDominationDescription",
                          "leftDisbalanceOrgansCount", "leftDisbalanceOrgansCountDescription",
                          "rightDisbalanceOrgansCount", "rightDisbalanceOrgansCountDescription",
                          "energyReserve", "energyReserveDescription", "resilience",
                          "resilienceDescription", "organsDisalanceEnergyDescription"}));
}

VELMORA_TEST_MAIN(TestAnalysisParams)
#include "tst_analysisparams.moc"
