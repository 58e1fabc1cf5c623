/*
 * Checks how OrgansParams turns the "energy/organs" section of a document into lists of organs,
 * systems, meridians, teeth and the like, with their means, texts and links to organs. Small
 * helpers assemble the section as XML text, the fixture's loader puts user data before it and
 * loads the result as a DataFile, and each test reads the set through organsParams(). Most
 * documents start from the same three organs, because loading stops when the section has no organ
 * node. Some tests then call load() on the set again to see what a second or failed load keeps,
 * replaces or signals.
 */
#include "tests/support/testmain.h"

#include "document/datafile.h"
#include "interpretation/organsparams.h"
#include "tests/document/vdftestfiles.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

using VdfTestFiles::item;

namespace {

// One group entry: name, both sides equal to value, and optional extras.
QByteArray entry(int index, const QByteArray &name, double value,
                 const QByteArray &extra = QByteArray())
{
    // The index becomes the suffix of each element name, so entry(0, "Heart", 10) gives Name0,
    // Left_value0 and Right_value0. Extras are appended as they are and must carry the same index
    // themselves, as ShowInOrgans0 does.
    const QByteArray i = QByteArray::number(index);
    return item("Name" + i, name) + item("Left_value" + i, QByteArray::number(value))
           + item("Right_value" + i, QByteArray::number(value)) + extra;
}

QByteArray group(const QByteArray &name, const QByteArray &items)
{
    return "<" + name + ">" + items + "</" + name + ">";
}

// The nesting fixes the path "energy/organs", which the tests that call load() on the set again
// rely on. The organ group is itself named "organs", so it sits at "energy/organs/organs".
QByteArray organsSection(const QByteArray &groups)
{
    return "<energy><organs>" + groups + "</organs></energy>";
}

// The positions matter: 0 is Heart, 1 is Liver and 2 is Kidneys, and the link lists in
// organLookups() refer to them. Liver has no ShowInOrgans flag, so lookups with -1 leave it out.
QByteArray threeOrgans()
{
    return group("organs", entry(0, "Heart", 10, item("ShowInOrgans0", 1)) + entry(1, "Liver", 20)
                                   + entry(2, "Kidneys", 30, item("ShowInOrgans2", 1)));
}

QStringList names(const QList<System *> &items)
{
    QStringList result;
    for (const System *system : items)
        result.append(system->name());
    return result;
}

// A separate helper is needed because QList<Organ *> does not convert to QList<System *>, whatever
// the relation between the two classes.
QStringList organNames(const QList<Organ *> &organs)
{
    QStringList result;
    for (const Organ *organ : organs)
        result.append(organ->name());
    return result;
}

// The order is tied to controlLines in meridianDescriptions(), which is read with the same index.
// Moving a title here means moving its count there.
const QStringList meridianTitles{"Yin of Heart",
                                 "Yin of Lungs",
                                 "Yin of Liver",
                                 "Yin of Spleen",
                                 "Yin of Kidneys",
                                 "Yin of Pericardium",
                                 "Yang of Small intestine",
                                 "Yang of Large intestine",
                                 "Yang of Gallbladder",
                                 "Yang of Stomach",
                                 "Yang of Triple warmer",
                                 "Yang of Bladder"};

} // namespace

class TestOrgansParams : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void freshSet();
    void organsAndSkippedEntries();
    void groupMeans();
    void femaleGroups();
    void doshaMeans();
    void meridianOrder();
    void elevenMeridiansKeepOrder();
    void meridianDescriptions();
    void teethMeridianNumbers();
    void missingTeethStillSignals();
    void organLookups();
    void missingSectionsKeepLists();
    void reloadReplacesItems();
    void listProperties();

private:
    // The sex goes into the user data ahead of the sections; femaleGroups() shows that 1 selects
    // the groups ending in W. Tests check the returned pointer before they use it.
    DataFile *load(const QByteArray &sections, int sex = 0)
    {
        return m_loader->load(VdfTestFiles::userInfo(sex) + sections);
    }

    std::unique_ptr<VdfTestFiles::SectionLoader> m_loader;
};

void TestOrgansParams::init()
{
    // Qt Test calls init() before each test function, so every test gets a new loader and no
    // document carries over from the test before. A failed check here makes Qt Test skip the test
    // function.
    m_loader.reset(new VdfTestFiles::SectionLoader);
    QVERIFY(m_loader->isValid());
}

// A set that never loaded must answer every query with an empty list or 0, including the special
// index -1 and a null system.
void TestOrgansParams::freshSet()
{
    OrgansParams set;
    QVERIFY(!set.loaded());
    QVERIFY(set.organs().isEmpty());
    QVERIFY(set.teeths().isEmpty());
    QCOMPARE(set.midBalanceSystems(), 0.0);
    QVERIFY(set.organsOfSystem(-1).isEmpty());
    QVERIFY(set.systemOrgans(nullptr).isEmpty());
}

// An empty name skips one entry, but a missing number ends the group. Liver at 2 is therefore
// still read after the empty Name1, while Spleen at 4 is lost because there is no 3, and "c" at 3
// is lost because there is no 2.
void TestOrgansParams::organsAndSkippedEntries()
{
    // Entry 1 has an empty name and is skipped; entry 3 is never reached.
    DataFile *file = load(organsSection(
            group("organs", entry(0, "Heart", 10) + item("Name1", "") + entry(2, "Liver", 20)
                                    + entry(4, "Spleen", 5))
            + group("systems", entry(0, "a", 1) + entry(1, "b", 2) + entry(3, "c", 3))));
    QVERIFY(file);
    const OrgansParams *set = file->organsParams();
    QVERIFY(set->loaded());
    QCOMPARE(organNames(set->organs()), (QStringList{"Heart", "Liver"}));
    QCOMPARE(names(set->systems()), (QStringList{"a", "b"}));
    // The set is the QObject parent of its items, so they are deleted with it at the latest.
    QCOMPARE(set->organs().at(0)->parent(), set);
}

void TestOrgansParams::groupMeans()
{
    DataFile *file
            = load(organsSection(threeOrgans()
                                 + group("systems", item("middisbalance", 12) + entry(0, "a", 10)
                                                            + entry(1, "b", 20) + entry(2, "c", 60))
                                 + group("vertebras", entry(0, "Coccyx", 8))));
    QVERIFY(file);
    const OrgansParams *set = file->organsParams();
    // The energy is the mean over the entries, (10 + 20 + 60) / 3 = 30. The balance does not come
    // from the entries: it is 100 less "middisbalance", 100 - 12 = 88.
    QCOMPARE(set->midEnergySystems(), 30.0);
    QCOMPARE(set->midBalanceSystems(), 88.0);
    // Without "middisbalance" the mean balance is 100.
    QCOMPARE(set->midBalanceVertebras(), 100.0);
    QCOMPARE(set->midEnergyVertebras(), 8.0);
    // Absent groups: nothing, both means 0.
    QCOMPARE(set->midBalanceMeridians(), 0.0);
    QCOMPARE(set->midEnergyMeridians(), 0.0);
    QVERIFY(set->meridians().isEmpty());
}

// With sex 1 a group with the suffix W takes the place of the plain one, and where there is none,
// as for vertebras, the plain group is used. With sex 0 the W groups are ignored. The same
// sections are loaded both times, so only the user data makes the difference.
void TestOrgansParams::femaleGroups()
{
    const QByteArray sections = organsSection(
            group("organs", entry(0, "Prostate (for men)", 1))
            + group("organsW", entry(0, "Mammary glands (for women), Respiratory system", 2))
            + group("systems", entry(0, "plain", 1)) + group("systemsW", entry(0, "female", 2))
            + group("vertebras", entry(0, "only plain", 3)));
    for (int sex : {0, 1}) {
        DataFile *file = load(sections, sex);
        QVERIFY(file);
        const OrgansParams *set = file->organsParams();
        QCOMPARE(organNames(set->organs()),
                 QStringList{sex ? "Mammary glands (for women), Respiratory system"
                                 : "Prostate (for men)"});
        QCOMPARE(names(set->systems()), QStringList{sex ? "female" : "plain"});
        QCOMPARE(names(set->vertebras()), QStringList{"only plain"});
    }
}

void TestOrgansParams::doshaMeans()
{
    DataFile *file = load(organsSection(
            threeOrgans()
            + group("doshas", entry(0, "Vata", 6) + entry(1, "Pitta", 7) + entry(2, "Kapha", 8))));
    QVERIFY(file);
    const OrgansParams *set = file->organsParams();
    QCOMPARE(set->doshas().size(), 3);
    // Dosha values are stored 5 lower than in the document: 6, 7 and 8 become 1, 2 and 3. The mean
    // is that of the lowered values, (1 + 2 + 3) / 3 = 2, not 7.
    QCOMPARE(set->doshas().at(0)->value(), 1.0);
    QCOMPARE(set->doshas().at(1)->value(), 2.0);
    QCOMPARE(set->doshas().at(2)->value(), 3.0);
    QCOMPARE(set->midEnergyDoshas(), 2.0);
}

// A full group of twelve is rearranged into a fixed order after reading. Each entry is named after
// its place in the document, so the expected list reads as the order itself: the entry at 1 comes
// first, the one at 7 second, and the one at 0 fifth.
void TestOrgansParams::meridianOrder()
{
    QByteArray meridians;
    for (int i = 0; i < 12; ++i)
        meridians += entry(i, "m" + QByteArray::number(i), i);
    DataFile *file = load(organsSection(threeOrgans() + group("meridians", meridians)));
    QVERIFY(file);
    QCOMPARE(names(file->organsParams()->meridians()),
             (QStringList{"m1", "m7", "m9", "m3", "m0", "m6", "m11", "m4", "m5", "m10", "m8",
                          "m2"}));
    // Rearranging must not change the mean: the values 0 to 11 add up to 66, and 66 / 12 = 5.5.
    QCOMPARE(file->organsParams()->midEnergyMeridians(), 5.5);
}

// The fixed order applies to twelve entries; with one fewer the group stays in document order.
void TestOrgansParams::elevenMeridiansKeepOrder()
{
    QByteArray meridians;
    QStringList expected;
    for (int i = 0; i < 11; ++i) {
        meridians += entry(i, "m" + QByteArray::number(i), i);
        expected.append(QStringLiteral("m%1").arg(i));
    }
    DataFile *file = load(organsSection(threeOrgans() + group("meridians", meridians)));
    QVERIFY(file);
    QCOMPARE(names(file->organsParams()->meridians()), expected);
}

void TestOrgansParams::meridianDescriptions()
{
    QByteArray meridians;
    for (int i = 0; i < 12; ++i)
        meridians += entry(i, meridianTitles.at(i).toUtf8(), i);
    // Swapping one title in the finished XML gives a meridian whose name has no text. The group
    // still has twelve entries, and this one must end up with an empty description.
    meridians.replace("Yang of Bladder", "Yang of Nothing");
    DataFile *file = load(organsSection(threeOrgans() + group("meridians", meridians)));
    QVERIFY(file);
    const OrgansParams *set = file->organsParams();
    for (const System *meridian : set->meridians()) {
        if (meridian->name() == QLatin1String("Yang of Nothing")) {
            QVERIFY(meridian->description().isEmpty());
            continue;
        }
        const QString text = meridian->description();
        QCOMPARE(text, set->meridianText(meridian->name()));
        // Two parts for the yin-yang view, the first with its control lines.
        const QStringList parts = text.split(QStringLiteral("<!-- sep -->"));
        QCOMPARE(parts.size(), 2);
        QVERIFY2(parts.at(0).startsWith(QStringLiteral("Phase: ")), qPrintable(meridian->name()));
        QVERIFY(parts.at(0).contains(QStringLiteral("<br />Control:<br />- ")));
        QVERIFY(parts.at(0).endsWith(QStringLiteral("<br />")));
        QVERIFY(parts.at(1).contains(QStringLiteral("Physical Imbalances:")));
    }
    // The text is looked up by title alone and does not depend on the loaded meridians: "Yang of
    // Bladder" still has its text although the document no longer contains it.
    QVERIFY(set->meridianText("Yin of Heart").contains(QStringLiteral("11-13 h")));
    QVERIFY(set->meridianText("Yang of Bladder").contains(QStringLiteral("3pm to 5pm")));
    QVERIFY(!set->meridianText("Yang of Triple warmer").contains(QStringLiteral("Emotional")));
    // The control lines before the hours line, per title.
    const QList<int> controlLines{5, 4, 5, 5, 4, 3, 3, 2, 2, 2, 3, 1};
    for (int i = 0; i < 12; ++i) {
        const QString head = set->meridianText(meridianTitles.at(i)).section("<!-- sep -->", 0, 0);
        // The hours line starts with the same "<br />- " as the control lines, hence the extra 1.
        // For "Yin of Heart" that makes 5 + 1 = 6 matches, for "Yang of Bladder" 1 + 1 = 2.
        QCOMPARE(head.count(QStringLiteral("<br />- ")), controlLines.at(i) + 1);
    }
}

void TestOrgansParams::teethMeridianNumbers()
{
    DataFile *file = load(organsSection(
            threeOrgans()
            + group("teeth", entry(0, "Canine (Cuspid)", 4,
                                   item("meridians0", "0|1|12") + item("index0", 13))
                                     + entry(1, "Other", 2, item("meridians1", "7")))));
    QVERIFY(file);
    const OrgansParams *set = file->organsParams();
    QCOMPARE(set->teeths().size(), 2);
    // Meridian numbers are translated from places in the document to places in the fixed order
    // that meridianOrder() checks: 0 becomes 4 and 1 becomes 0, and in the next tooth 7 becomes 1.
    // The 12 lies outside 0 to 11 and is dropped. This works even though the document has no
    // meridians group.
    QCOMPARE(set->teeths().at(0)->meridians(), (QVector<int>{4, 0}));
    QCOMPARE(set->teeths().at(1)->meridians(), QVector<int>{1});
    QCOMPARE(set->teeths().at(0)->index(), 13);
    QCOMPARE(set->midEnergyTeeth(), 3.0);
}

void TestOrgansParams::missingTeethStillSignals()
{
    // The test uses a DataFile of its own instead of load(), because the spies must be connected
    // before the first load to count its signals.
    DataFile file;
    OrgansParams *set = file.organsParams();
    QSignalSpy balance(set, &OrgansParams::midBalanceTeethChanged);
    QSignalSpy energy(set, &OrgansParams::midEnergyTeethChanged);
    QSignalSpy list(set, &OrgansParams::teethsChanged);
    QSignalSpy organs(set, &OrgansParams::organsChanged);
    QSignalSpy systems(set, &OrgansParams::systemsChanged);
    const QString path
            = VdfTestFiles::write(m_loader->dir(), QStringLiteral("a.vdf"),
                                  VdfTestFiles::experiment(organsSection(threeOrgans())));
    QVERIFY(file.load(path));
    QVERIFY(set->teeths().isEmpty());
    QCOMPARE(set->midBalanceTeeth(), 0.0);
    // The signals for teeth come once per load even though the group is absent and the list stays
    // empty, so listeners cannot take a signal as proof of a change.
    QCOMPARE(balance.count(), 1);
    QCOMPARE(energy.count(), 1);
    QCOMPARE(list.count(), 1);
    QCOMPARE(organs.count(), 1);
    QCOMPARE(systems.count(), 1);
    // The same document again: the signals come on every load.
    QVERIFY(file.load(path));
    QCOMPARE(balance.count(), 2);
    QCOMPARE(organs.count(), 2);
}

// Each item lists its organs as places in the organ list, separated by "|". Index -1 stands for no
// single item and gives the organs flagged ShowInOrgans; other indices outside the group give an
// empty list.
void TestOrgansParams::organLookups()
{
    DataFile *file = load(
            organsSection(threeOrgans()
                          + group("systems", entry(0, "s0", 1, item("Organs0", "-1|5|1"))
                                                     + entry(1, "s1", 1, item("Organs1", "2|0|2")))
                          + group("vertebras", entry(0, "v0", 1, item("Organs0", "1")))
                          + group("doshas", entry(0, "d0", 6, item("Organs0", "0")))
                          + group("teeth", entry(0, "t0", 1, item("Organs0", "2")))
                          + group("meridians", entry(0, "m0", 1))));
    QVERIFY(file);
    const OrgansParams *set = file->organsParams();
    // Of "-1|5|1" only 1 is a place among the three organs. The -1 is dropped here and does not
    // have the meaning it has as an argument.
    QCOMPARE(organNames(set->organsOfSystem(0)), QStringList{"Liver"});
    // The order of the list and its duplicates are kept, so "2|0|2" gives Kidneys twice.
    QCOMPARE(organNames(set->organsOfSystem(1)), (QStringList{"Kidneys", "Heart", "Kidneys"}));
    QCOMPARE(organNames(set->organsOfSystem(-1)), (QStringList{"Heart", "Kidneys"}));
    QVERIFY(set->organsOfSystem(2).isEmpty());
    QVERIFY(set->organsOfSystem(-2).isEmpty());
    QCOMPARE(organNames(set->organsOfVertebra(0)), QStringList{"Liver"});
    QCOMPARE(organNames(set->organsOfDosha(0)), QStringList{"Heart"});
    QCOMPARE(organNames(set->organsOfTooth(0)), QStringList{"Kidneys"});
    // No organ list: no organs (never the first one).
    QVERIFY(set->organsOfMeridian(0).isEmpty());
    QCOMPARE(organNames(set->organsOfMeridian(-1)), (QStringList{"Heart", "Kidneys"}));
    QVERIFY(set->organsOfTooth(1).isEmpty());
}

void TestOrgansParams::missingSectionsKeepLists()
{
    DataFile *file = load(organsSection(threeOrgans() + group("systems", entry(0, "a", 4))));
    QVERIFY(file);
    OrgansParams *set = file->organsParams();
    QSignalSpy loaded(set, &ParamsBase::loadedChanged);
    // A path that is not in the document clears the loaded flag and signals it, but leaves the
    // lists and means of the earlier load in place. Callers have to look at loaded() to tell
    // whether the values are current.
    set->load(QStringLiteral("energy/nothing"), ExperimentTypes::FULL_SCAN);
    QVERIFY(!set->loaded());
    QCOMPARE(loaded.count(), 1);
    QCOMPARE(set->organs().size(), 3);
    QCOMPARE(set->midEnergySystems(), 4.0);

    // A section without its organ node stops as well.
    set->load(QStringLiteral("energy/organs/systems"), ExperimentTypes::FULL_SCAN);
    QVERIFY(!set->loaded());
    QCOMPARE(set->systems().size(), 1);

    // A failed load does not spoil the set: the right path loads it again from the same document.
    set->load(QStringLiteral("energy/organs"), ExperimentTypes::FULL_SCAN);
    QVERIFY(set->loaded());
}

void TestOrgansParams::reloadReplacesItems()
{
    DataFile *file = load(organsSection(threeOrgans() + group("systems", entry(0, "a", 4))));
    QVERIFY(file);
    OrgansParams *set = file->organsParams();
    // QPointer turns null when its object is destroyed. Since no event loop runs before the
    // checks, they require the old items to be deleted during load() itself, and pointers kept
    // from an earlier load must not be used afterwards.
    QPointer<Organ> organ = set->organs().at(0);
    QPointer<System> system = set->systems().at(0);
    set->load(QStringLiteral("energy/organs"), ExperimentTypes::FULL_SCAN);
    QVERIFY(organ.isNull());
    QVERIFY(system.isNull());
    QCOMPARE(set->organs().size(), 3);
}

void TestOrgansParams::listProperties()
{
    DataFile *file = load(organsSection(threeOrgans() + group("doshas", entry(0, "Vata", 6))
                                        + group("teeth", entry(0, "t", 1))));
    QVERIFY(file);
    OrgansParams *set = file->organsParams();
    // The lists are read through the property system, as QML does. The members of QQmlListProperty
    // are function pointers that take the property itself as first argument, hence the repeated
    // &organs.
    auto organs = set->property("organs").value<QQmlListProperty<Organ>>();
    QCOMPARE(organs.count(&organs), 3);
    QCOMPARE(organs.at(&organs, 2), set->organs().at(2));
    // An index past either end must give null instead of reading outside the list.
    QVERIFY(!organs.at(&organs, 3));
    QVERIFY(!organs.at(&organs, -1));
    // Without an append function QML cannot add items, so the list is read-only from there.
    QVERIFY(!organs.append);
    auto doshas = set->property("doshas").value<QQmlListProperty<Dosha>>();
    QCOMPARE(doshas.count(&doshas), 1);
    QVERIFY(!doshas.at(&doshas, 1));
    auto teeth = set->property("teeths").value<QQmlListProperty<Tooth>>();
    QCOMPARE(teeth.count(&teeth), 1);
    auto systems = set->property("systems").value<QQmlListProperty<System>>();
    // An absent group still gives a usable property, with a count of 0 and null at index 0.
    QCOMPARE(systems.count(&systems), 0);
    QVERIFY(!systems.at(&systems, 0));
}

// The Q_OBJECT class is defined in a source file, not a header, so the code moc generates for it
// has to be included below, after the class.
VELMORA_TEST_MAIN(TestOrgansParams)
#include "tst_organsparams.moc"
