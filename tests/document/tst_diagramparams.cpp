/*
 * Checks how a set of diagram parameters is filled from the energy section of an XML data file and
 * what it reports while that happens. Most tests build a small XML fragment, write and load it
 * through a shared loader, then read the set back from the loaded file. Two tests use their own
 * file object instead, so that signal spies are attached before the first load. The expectations
 * cover entry lists, per-side means, the choice and translation of names, damaged counts, reloads
 * and the separate before and after sets.
 */
#include "tests/support/testmain.h"

#include "document/datafile.h"
#include "document/diagramparams.h"
#include "tests/document/tabletranslator.h"
#include "tests/document/vdftestfiles.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

using VdfTestFiles::item;

namespace {

// Builds the five numbered items of one entry, so entry(2, "Lungs", "5", "8", 9, 6) gives Name2,
// Value2, ValueI2, Finger2 and Sector2. It does not write the side's "count" item; callers add
// that themselves, which lets them leave it out or make it disagree with the entries.
QByteArray entry(int index, const QByteArray &name, const QByteArray &value,
                 const QByteArray &valueI, int finger = 0, int sector = 0)
{
    const QByteArray i = QByteArray::number(index);
    return item("Name" + i, name) + item("Value" + i, value) + item("ValueI" + i, valueI)
           + item("Finger" + i, finger) + item("Sector" + i, sector);
}

// Reduces the entries to their names in list order, so one comparison checks number, order and
// text together.
QStringList names(const QList<DiagramParam *> &entries)
{
    QStringList result;
    for (const DiagramParam *param : entries)
        result.append(param->name());
    return result;
}

} // namespace

// Qt Test runs the private slots as tests, except init(), which it calls before each test and each
// data row, and damagedCount_data(), which supplies the rows for damagedCount().
class TestDiagramParams : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void freshSet();
    void entriesAndMeans();
    void missingSideAndCommon();
    void femaleNames();
    void damagedCount_data();
    void damagedCount();
    void reloadRecreatesEntries();
    void missingSectionKeepsEntries();
    void namesAreTranslated();
    void beforeAndAfter();
    void listProperties();

private:
    // Wraps the fragment in the energy and diagram elements, so callers pass just the common,
    // right and left parts. The result is used as a success flag; the tests reach the loaded set
    // through m_loader->file().
    DataFile *load(const QByteArray &diagram, int sex = 0)
    {
        return loadSections("<energy><diagram>" + diagram + "</diagram></energy>", sex);
    }
    // Takes whole sections instead, for tests that need another layout, such as before and after,
    // or no energy section. The sex goes into the user info placed ahead of them.
    DataFile *loadSections(const QByteArray &sections, int sex = 0)
    {
        return m_loader->load(VdfTestFiles::userInfo(sex) + sections);
    }

    std::unique_ptr<VdfTestFiles::SectionLoader> m_loader;
};

void TestDiagramParams::init()
{
    // A new loader for each run keeps entries and hs from one test or data row from leaking into
    // the next, which matters because several tests rely on values surviving a load.
    m_loader.reset(new VdfTestFiles::SectionLoader);
    QVERIFY(m_loader->isValid());
}

void TestDiagramParams::freshSet()
{
    DataFile file;
    const DiagramParams *set = file.diagramParams();
    // The two sets must be distinct objects, otherwise loading one would overwrite the other.
    QVERIFY(set != file.diagramParams(true));
    // -100 is the value hs has before anything is loaded, while the means start at 0.
    QCOMPARE(set->hs(), -100.0);
    QCOMPARE(set->leftValue(), 0.0);
    QCOMPARE(set->rightValueI(), 0.0);
    QVERIFY(set->leftValues().isEmpty());
    QVERIFY(set->rightValues().isEmpty());
    QVERIFY(!set->loaded());
}

void TestDiagramParams::entriesAndMeans()
{
    // Index 1 of the right side has no name: two entries, no gap.
    const QByteArray right = "<right>" + item("count", 3) + entry(0, "Heart", "2", "4", 70000, 1)
                             + item("Value1", "100") + entry(2, "Lungs", "5", "8", 9, 6)
                             + "</right>";
    const QByteArray left
            = "<left>" + item("count", 1) + entry(0, "Liver", "1.5", "2.5") + "</left>";
    // A separate file object is used so the spies exist before its first load; m_loader only lends
    // its directory here.
    DataFile file;
    DiagramParams *set = file.diagramParams();
    QSignalSpy leftValue(set, &DiagramParams::leftValueChanged);
    QSignalSpy rightValue(set, &DiagramParams::rightValueChanged);
    QSignalSpy hs(set, &DiagramParams::hsChanged);
    const QString path = VdfTestFiles::write(
            m_loader->dir(), QStringLiteral("diagram.vdf"),
            VdfTestFiles::experiment("<energy><diagram><common>" + item("hs", "12.5") + "</common>"
                                     + right + left + "</diagram></energy>"));
    QVERIFY(file.load(path));

    QVERIFY(set->loaded());
    QCOMPARE(set->hs(), 12.5);
    QCOMPARE(hs.count(), 1);
    QCOMPARE(names(set->rightValues()), QStringList({"Heart", "Lungs"}));
    QCOMPARE(names(set->leftValues()), QStringList({"Liver"}));
    const DiagramParam *lungs = set->rightValues().at(1);
    QCOMPARE(lungs->value(), 5.0);
    QCOMPARE(lungs->valueI(), 8.0);
    // The XML holds 9 for this finger, and the loaded value must equal the matching enumerator.
    QCOMPARE(lungs->finger(), FingerType::FINGER_5L);
    // A finger code outside the ten is kept as read.
    QCOMPARE(int(set->rightValues().at(0)->finger()), 70000);
    QCOMPARE(lungs->sector(), 6);
    QCOMPARE(lungs->parent(), set);
    // The mean covers the named entries only: (2 + 5) / 2 = 3.5 and, for the second value, (4 + 8)
    // / 2 = 6. Counting the nameless Value1 of 100 would give about 35.7.
    QCOMPARE(set->rightValue(), 3.5);
    QCOMPARE(set->rightValueI(), 6.0);
    QCOMPARE(set->leftValue(), 1.5);
    QCOMPARE(set->leftValueI(), 2.5);
    QCOMPARE(leftValue.count(), 1);
    // One signal for two entries means the mean is published once it is complete, not after each
    // entry, where 2 and then 3.5 would be seen.
    QCOMPARE(rightValue.count(), 1);
}

void TestDiagramParams::missingSideAndCommon()
{
    DataFile file;
    DiagramParams *set = file.diagramParams();
    QSignalSpy leftValues(set, &DiagramParams::leftValuesChanged);
    QSignalSpy rightValues(set, &DiagramParams::rightValuesChanged);
    QSignalSpy leftValue(set, &DiagramParams::leftValueChanged);
    QSignalSpy hs(set, &DiagramParams::hsChanged);
    const QString path = VdfTestFiles::write(
            m_loader->dir(), QStringLiteral("diagram.vdf"),
            VdfTestFiles::experiment("<energy><diagram><right>" + item("count", 1)
                                     + entry(0, "Heart", "2", "4")
                                     + "</right></diagram></energy>"));
    QVERIFY(file.load(path));
    QVERIFY(set->loaded());
    QVERIFY(set->leftValues().isEmpty());
    QCOMPARE(set->leftValue(), 0.0);
    QCOMPARE(set->leftValueI(), 0.0);
    QCOMPARE(set->hs(), -100.0);
    // The list signal is expected even though the left side was empty before and stays empty,
    // whereas the value signals below fire only on a real change: the left mean stays 0 and hs
    // stays -100.
    QCOMPARE(leftValues.count(), 1);
    QCOMPARE(rightValues.count(), 1);
    QCOMPARE(leftValue.count(), 0);
    QCOMPARE(hs.count(), 0);

    // "common" without "hs" gives -100 again.
    QVERIFY(load("<common>" + item("hs", "3") + "</common>"));
    QCOMPARE(m_loader->file()->diagramParams()->hs(), 3.0);
    QVERIFY(load("<common/>"));
    QCOMPARE(m_loader->file()->diagramParams()->hs(), -100.0);
    // Without "common" the value stays.
    QVERIFY(load("<common>" + item("hs", "3") + "</common>"));
    QVERIFY(load("<left/>"));
    QCOMPARE(m_loader->file()->diagramParams()->hs(), 3.0);
}

void TestDiagramParams::femaleNames()
{
    // Only index 0 has a NameW item, so for a woman it replaces "Prostate" while index 1 falls
    // back to its plain name. Value0 belongs to the entry whichever name is chosen.
    const QByteArray right = "<right>" + item("count", 2) + entry(0, "Prostate", "2", "3")
                             + item("NameW0", "Uterus") + entry(1, "Heart", "4", "5") + "</right>";
    QVERIFY(load(right, 1));
    QCOMPARE(names(m_loader->file()->diagramParams()->rightValues()),
             QStringList({"Uterus", "Heart"}));
    QCOMPARE(m_loader->file()->diagramParams()->rightValues().first()->value(), 2.0);
    QVERIFY(load(right, 0));
    QCOMPARE(names(m_loader->file()->diagramParams()->rightValues()),
             QStringList({"Prostate", "Heart"}));

    // Only a female name: the entry exists for a woman only.
    const QByteArray onlyFemale = "<left>" + item("count", 1) + item("NameW0", "Uterus")
                                  + item("Value0", "7") + "</left>";
    // Sex 2 must select female names just as 1 does above; 0 selects the plain ones.
    QVERIFY(load(onlyFemale, 2));
    QCOMPARE(names(m_loader->file()->diagramParams()->leftValues()), QStringList({"Uterus"}));
    QVERIFY(load(onlyFemale, 0));
    QVERIFY(m_loader->file()->diagramParams()->leftValues().isEmpty());
}

void TestDiagramParams::damagedCount_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("expected");

    // -1 is a marker that makes damagedCount() leave the item out, so a written count of -1 is not
    // covered; -7 stands for the negative case.
    QTest::newRow("missing") << -1 << QStringList();
    QTest::newRow("zero") << 0 << QStringList();
    QTest::newRow("negative") << -7 << QStringList();
    // A count of 6 covers indexes 0 to 5, so "B" at 9 is cut off; 10 is the smallest count that
    // reaches it.
    QTest::newRow("below the entries") << 6 << QStringList({"A"});
    QTest::newRow("as written") << 10 << QStringList({"A", "B"});
    // The largest 32-bit int must still yield just the two entries present, so the count cannot be
    // taken as the number of entries to create.
    QTest::newRow("far too large") << 2147483647 << QStringList({"A", "B"});
}

void TestDiagramParams::damagedCount()
{
    QFETCH(int, count);
    QFETCH(QStringList, expected);

    // Entries at 0 and 9; the indexes between hold no name.
    QByteArray right = "<right>" + entry(0, "A", "1", "1") + entry(9, "B", "3", "3");
    if (count != -1)
        right += item("count", count);
    QVERIFY(load(right + "</right>"));
    QCOMPARE(names(m_loader->file()->diagramParams()->rightValues()), expected);
}

void TestDiagramParams::reloadRecreatesEntries()
{
    const QByteArray diagram = "<common>" + item("hs", "1") + "</common><right>" + item("count", 1)
                               + entry(0, "Heart", "2", "4") + "</right><left>" + item("count", 1)
                               + entry(0, "Liver", "6", "8") + "</left>";
    QVERIFY(load(diagram));
    DiagramParams *set = m_loader->file()->diagramParams();
    // QPointer turns null when its object is destroyed, so it can be tested after the reload,
    // where a raw pointer would dangle.
    QPointer<DiagramParam> old = set->rightValues().first();

    QSignalSpy leftValues(set, &DiagramParams::leftValuesChanged);
    QSignalSpy rightValues(set, &DiagramParams::rightValuesChanged);
    QSignalSpy leftValue(set, &DiagramParams::leftValueChanged);
    QSignalSpy rightValueI(set, &DiagramParams::rightValueIChanged);
    QSignalSpy hs(set, &DiagramParams::hsChanged);
    // The same content is loaded again into the same set. The entries are replaced, so both list
    // signals fire, but the means and hs come out equal and must stay silent.
    QVERIFY(load(diagram));
    QVERIFY(old.isNull());
    QCOMPARE(names(set->rightValues()), QStringList({"Heart"}));
    QCOMPARE(leftValues.count(), 1);
    QCOMPARE(rightValues.count(), 1);
    QCOMPARE(leftValue.count(), 0);
    QCOMPARE(rightValueI.count(), 0);
    QCOMPARE(hs.count(), 0);
}

void TestDiagramParams::missingSectionKeepsEntries()
{
    QVERIFY(load("<right>" + item("count", 1) + entry(0, "Heart", "2", "4") + "</right>"));
    DiagramParams *set = m_loader->file()->diagramParams();
    QVERIFY(set->loaded());

    QSignalSpy loaded(set, &ParamsBase::loadedChanged);
    // Calling load() directly with a path that is not in the file clears the loaded flag but
    // leaves the entries and their mean of 2 in place.
    set->load(QStringLiteral("energy/nothing"), ExperimentTypes::FULL_SCAN);
    QVERIFY(!set->loaded());
    QCOMPARE(loaded.count(), 1);
    QCOMPARE(names(set->rightValues()), QStringList({"Heart"}));
    QCOMPARE(set->rightValue(), 2.0);

    // A stress test leaves the set alone (not loaded, entries kept).
    QVERIFY(loadSections("<params/>"));
    QVERIFY(!set->loaded());
    QCOMPARE(set->rightValues().size(), 1);
}

void TestDiagramParams::namesAreTranslated()
{
    TableTranslator translator("Diagram names",
                               {{QStringLiteral("Heart"), QStringLiteral("Herz")}});
    QCoreApplication::installTranslator(&translator);
    // The result is kept and checked after the translator is removed, because a failing QVERIFY
    // returns from the function at once.
    const bool ok = load("<right>" + item("count", 2) + entry(0, "Heart", "1", "1")
                         + entry(1, "Spleen", "1", "1") + "</right>");
    QCoreApplication::removeTranslator(&translator);
    QVERIFY(ok);
    // The names are read with the translator already gone, so "Herz" shows that the translation
    // was fixed during loading. "Spleen" has no table entry and keeps its source text.
    QCOMPARE(names(m_loader->file()->diagramParams()->rightValues()),
             QStringList({"Herz", "Spleen"}));
}

void TestDiagramParams::beforeAndAfter()
{
    const QByteArray before = "<diagram><right>" + item("count", 1) + entry(0, "A", "1", "2")
                              + "</right></diagram>";
    const QByteArray after = "<diagram><right>" + item("count", 1) + entry(0, "B", "3", "4")
                             + "</right></diagram>";
    // The same diagram path sits under both before and after; the default set must take the first
    // and diagramParams(true) the second.
    QVERIFY(loadSections("<before><energy>" + before + "</energy></before><after><energy>" + after
                         + "</energy></after>"));
    QCOMPARE(names(m_loader->file()->diagramParams()->rightValues()), QStringList({"A"}));
    QCOMPARE(names(m_loader->file()->diagramParams(true)->rightValues()), QStringList({"B"}));
    QVERIFY(m_loader->file()->diagramParams(true)->loaded());
    QCOMPARE(m_loader->file()->diagramParams(true)->rightValueI(), 4.0);
}

void TestDiagramParams::listProperties()
{
    QVERIFY(load("<left>" + item("count", 2) + entry(0, "A", "1", "2", 4, 3)
                 + entry(1, "B", "3", "4") + "</left>"));
    DiagramParams *set = m_loader->file()->diagramParams();
    // Reading through property() uses the registered property names, as QML does, so a renamed or
    // missing property fails here although the C++ getters still compile.
    auto left = set->property("leftValues").value<QQmlListProperty<DiagramParam>>();
    QCOMPARE(left.count(&left), 2);
    QCOMPARE(left.at(&left, 1), set->leftValues().at(1));
    // Null append and clear functions make the list read-only for QML, leaving changes to the set
    // itself.
    QVERIFY(!left.append);
    QVERIFY(!left.clear);
    auto right = set->property("rightValues").value<QQmlListProperty<DiagramParam>>();
    QCOMPARE(right.count(&right), 0);

    const DiagramParam *a = left.at(&left, 0);
    QCOMPARE(a->property("name").toString(), QStringLiteral("A"));
    QCOMPARE(a->property("valueI").toDouble(), 2.0);
    // The entry was written with finger code 4, which must match this enumerator.
    QCOMPARE(a->property("finger").toInt(), int(FingerType::FINGER_5R));
    QCOMPARE(a->property("sector").toInt(), 3);
    // The left mean is (1 + 3) / 2 = 2, and hs keeps its default because the fragment has no
    // common element.
    QCOMPARE(set->property("leftValue").toDouble(), 2.0);
    QCOMPARE(set->property("hs").toDouble(), -100.0);
}

// The Q_OBJECT class is defined in a source file, so the moc output is included after it; without
// that include its meta-object code would be missing at link time.
VELMORA_TEST_MAIN(TestDiagramParams)
#include "tst_diagramparams.moc"
