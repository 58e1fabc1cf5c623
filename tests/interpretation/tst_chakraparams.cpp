/*
 * Checks how a ChakraParams set takes its seven entries from the "energy/chakras" section,
 * averages them, signals changes and hands out texts. The loading tests wrap item lines in that
 * section, pass them through the loader and read the set back from the DataFile; the tests of
 * bounds, list access and captions use a bare set with no document. The loader is replaced before
 * each test, so no document carries over from one test to the next. Within a test, a second load
 * refills the same set, which the signal checks depend on.
 */
#include "tests/support/testmain.h"

#include "document/datafile.h"
#include "interpretation/chakrainformation.h"
#include "interpretation/chakraparams.h"
#include "tests/document/vdftestfiles.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

using VdfTestFiles::item;

namespace {

// The nesting gives the path "energy/chakras" that the tests later pass to load(); the items
// themselves sit one level deeper, in "common".
QByteArray chakraScan(const QByteArray &common)
{
    return "<energy><chakras><common>" + common + "</common></chakras></energy>";
}

} // namespace

class TestChakraParams : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void freshSet();
    void valuesAndMeans();
    void keysFromOneAreNotRead();
    void reloadSignals();
    void missingSectionUnloads();
    void beforeAndAfter();
    void descriptions();
    void descriptionsOutOfRange_data();
    void descriptionsOutOfRange();
    void listProperty();
    void captions();

private:
    DataFile *load(const QByteArray &sections) { return m_loader->load(sections); }

    std::unique_ptr<VdfTestFiles::SectionLoader> m_loader;
};

void TestChakraParams::init()
{
    // QTest calls init() before each test function, and reset() drops the previous loader together
    // with whatever it holds.
    m_loader.reset(new VdfTestFiles::SectionLoader);
    QVERIFY(m_loader->isValid());
}

void TestChakraParams::freshSet()
{
    DataFile file;
    ChakraParams *set = file.chakraParams();
    // The scans before and after are two separate sets, so filling one must leave the other alone.
    QVERIFY(set != file.chakraParams(true));
    QVERIFY(!set->loaded());
    QCOMPARE(set->chakras().size(), 7);
    for (const ChakraParam *chakra : set->chakras()) {
        // The set is the QObject parent of its entries, so they are deleted with it and callers
        // must not delete them.
        QCOMPARE(chakra->parent(), set);
        QCOMPARE(chakra->value(), 0.0);
    }
    QCOMPARE(set->midValue(), 0.0);
}

void TestChakraParams::valuesAndMeans()
{
    // Each of the first three keys touches a different chakra and a different quantity, so a
    // mixed-up index or field shows at once. "Value0W" is a decoy: entry 0 must keep 7, not take
    // 99.
    DataFile *file = load(chakraScan(item("Value0", 7) + item("Align6", 14)
                                     + item("Asymmetry3", "-2.5") + item("Value0W", 99)));
    QVERIFY(file);
    const ChakraParams *set = file->chakraParams();
    QVERIFY(set->loaded());
    QCOMPARE(set->chakras().at(0)->value(), 7.0);
    QCOMPARE(set->chakras().at(6)->align(), 14.0);
    QCOMPARE(set->chakras().at(3)->asymmetry(), -2.5);
    // The entries without a key must read 0, which also proves that no value spilled into a
    // neighbour.
    for (int i = 0; i < 7; ++i) {
        if (i != 0)
            QCOMPARE(set->chakras().at(i)->value(), 0.0);
        if (i != 6)
            QCOMPARE(set->chakras().at(i)->align(), 0.0);
        if (i != 3)
            QCOMPARE(set->chakras().at(i)->asymmetry(), 0.0);
    }
    // The means divide by all seven entries, including those at zero: 7 / 7 = 1 for the values and
    // 14 / 7 = 2 for the alignments.
    QCOMPARE(set->midValue(), 1.0);
    QCOMPARE(set->midAlign(), 2.0);
}

void TestChakraParams::keysFromOneAreNotRead()
{
    // Keys count from 0. With Value1 to Value7 holding 10 to 70, entry 0 finds no key and stays 0,
    // entry 6 takes Value6 = 60, and the 70 of Value7 is ignored.
    QByteArray common;
    for (int i = 1; i <= 7; ++i)
        common += item("Value" + QByteArray::number(i), 10 * i);
    DataFile *file = load(chakraScan(common));
    QVERIFY(file);
    const ChakraParams *set = file->chakraParams();
    QCOMPARE(set->chakras().at(0)->value(), 0.0);
    QCOMPARE(set->chakras().at(6)->value(), 60.0);
    // The sum is 210, so the mean is 30; had Value7 been read, it would be 40.
    QCOMPARE(set->midValue(), (10 + 20 + 30 + 40 + 50 + 60) / 7.0);
}

void TestChakraParams::reloadSignals()
{
    DataFile *file = load(chakraScan(item("Value2", "3.5") + item("Align2", "40")));
    QVERIFY(file);
    ChakraParams *set = file->chakraParams();
    QSignalSpy valueSpy(set->chakras().at(2), &ChakraParam::valueChanged);
    QSignalSpy alignSpy(set->chakras().at(2), &ChakraParam::alignChanged);
    QSignalSpy meanSpy(set, &ChakraParams::midValueChanged);
    QSignalSpy midAlignSpy(set, &ChakraParams::midAlignChanged);
    QSignalSpy listSpy(set, &ChakraParams::chakrasChanged);
    QSignalSpy loadedSpy(set, &ParamsBase::loadedChanged);

    // A copy of the pointers, so that the later comparisons show the entries were updated in place
    // and not recreated.
    const QList<ChakraParam *> entries = set->chakras();
    // Loading the same section again changes no number, so the value and mean signals stay silent.
    // The list signal is still sent once for each successful load.
    set->load(QStringLiteral("energy/chakras"), ExperimentTypes::FULL_SCAN);
    QCOMPARE(valueSpy.count(), 0);
    QCOMPARE(alignSpy.count(), 0);
    QCOMPARE(meanSpy.count(), 0);
    QCOMPARE(midAlignSpy.count(), 0);
    QCOMPARE(listSpy.count(), 1);
    QCOMPARE(loadedSpy.count(), 0);
    QCOMPARE(set->chakras(), entries);

    // A changed document changes the same entries.
    load(chakraScan(item("Value2", "4.5")));
    QCOMPARE(set->chakras(), entries);
    QCOMPARE(valueSpy.count(), 1);
    // The second document has no Align2, so the alignment falls from 40 back to 0. An absent key
    // counts as a change here and does not keep the old value.
    QCOMPARE(alignSpy.count(), 1);
    QCOMPARE(meanSpy.count(), 1);
    // The other six entries are 0, so the mean is simply a seventh of 4.5.
    QCOMPARE(set->midValue(), 4.5 / 7.0);
    QCOMPARE(set->midAlign(), 0.0);
}

void TestChakraParams::missingSectionUnloads()
{
    DataFile *file = load(chakraScan(item("Value1", 5)));
    QVERIFY(file);
    ChakraParams *set = file->chakraParams();
    QSignalSpy loadedSpy(set, &ParamsBase::loadedChanged);
    QSignalSpy listSpy(set, &ChakraParams::chakrasChanged);
    // A path that is not in the document clears the loaded flag and stops there: no list signal,
    // and the 5 read earlier stays. Callers have to check loaded() before they trust the values.
    set->load(QStringLiteral("energy/nothing"), ExperimentTypes::FULL_SCAN);
    QVERIFY(!set->loaded());
    QCOMPARE(loadedSpy.count(), 1);
    QCOMPARE(listSpy.count(), 0);
    QCOMPARE(set->chakras().at(1)->value(), 5.0);
}

void TestChakraParams::beforeAndAfter()
{
    // The same key is stored under both branches with different values, so reading the wrong
    // branch gives 8 for 1 or 1 for 8.
    DataFile *file
            = load("<before><energy><chakras><common>" + item("Value0", 1)
                   + "</common></chakras></energy></before>" + "<after><energy><chakras><common>"
                   + item("Value0", 8) + "</common></chakras></energy></after>");
    QVERIFY(file);
    QCOMPARE(file->chakraParams()->chakras().at(0)->value(), 1.0);
    QCOMPARE(file->chakraParams(true)->chakras().at(0)->value(), 8.0);
    QVERIFY(file->chakraParams(true)->loaded());
}

void TestChakraParams::descriptions()
{
    DataFile *file = load(chakraScan(item("Value0", "12.96") + item("Align0", "12.9")
                                     + item("Value4", "3") + item("Align4", "-3.7")));
    QVERIFY(file);
    const ChakraParams *set = file->chakraParams();
    ChakraInformation *texts = ChakraInformation::instance();
    // The expected text comes from the same text holder, so this checks which index, numbers and
    // flag the set passes on, not the wording.
    QCOMPARE(set->description(0, true), texts->getChakraDescriptionStr(0, 12.96, 12.9, true));
    QCOMPARE(set->description(0, false), texts->getChakraDescriptionStr(0, 12.96, 12.9, false));
    QVERIFY(set->description(0, false).contains(
            QStringLiteral("<b>Name of chakra:</b> Muladhara")));
    QCOMPARE(set->smallDescription(4, false),
             texts->getChakraSmallDescriptionTableStr(4, 3, -3.7, false));
    QCOMPARE(set->smallDescription(4, true),
             texts->getChakraSmallDescriptionTableStr(4, 3, -3.7, true));

    QString byName;
    // Calls by name as QML does, which works only while the method is known to the meta-object.
    // The const_cast is needed because invokeMethod() takes a non-const object.
    QVERIFY(QMetaObject::invokeMethod(const_cast<ChakraParams *>(set), "description",
                                      Q_RETURN_ARG(QString, byName), Q_ARG(int, 4),
                                      Q_ARG(bool, true)));
    // The alignment of -3.7 is cut towards zero, giving -3; rounding would give -4.
    QVERIFY(byName.contains(QStringLiteral("<b>Alignment:</b> -3%")));
}

void TestChakraParams::descriptionsOutOfRange_data()
{
    QTest::addColumn<int>("index");
    // The nearest indexes on either side of the valid range 0 to 6.
    QTest::newRow("-1") << -1;
    QTest::newRow("7") << 7;
}

void TestChakraParams::descriptionsOutOfRange()
{
    QFETCH(int, index);
    ChakraParams set;
    QVERIFY(set.description(index, false).isEmpty());
    QVERIFY(set.description(index, true).isEmpty());
    QVERIFY(set.smallDescription(index, false).isEmpty());
    QVERIFY(!set.chakra(index));
}

void TestChakraParams::listProperty()
{
    ChakraParams set;
    QQmlListProperty<ChakraParam> list
            = set.property("chakras").value<QQmlListProperty<ChakraParam>>();
    QCOMPARE(list.count(&list), 7);
    QCOMPARE(list.at(&list, 0), set.chakras().at(0));
    // The accessor checks both bounds itself and returns null, so a bad index from QML does not
    // reach the list.
    QVERIFY(!list.at(&list, 7));
    QVERIFY(!list.at(&list, -1));
    // Null function pointers make the list read-only for QML.
    QVERIFY(!list.append);
    QVERIFY(!list.replace);
    QVERIFY(!list.removeLast);
}

void TestChakraParams::captions()
{
    ChakraParams set;
    QCOMPARE(set.property("midValueDescription").toString(), QStringLiteral("Average energy"));
    QCOMPARE(set.midAlignDescription(), QStringLiteral("Alignment"));
    const ChakraParam *chakra = set.chakras().at(0);
    QCOMPARE(chakra->property("valueDescription").toString(), QStringLiteral("Energy"));
    QCOMPARE(chakra->asymmetryDescription(), QStringLiteral("Asymmetry"));
    QCOMPARE(chakra->alignDescription(), QStringLiteral("Alignment"));
}

// The Q_OBJECT class is defined in a source file and not in a header, so its moc output has to be
// included after it.
VELMORA_TEST_MAIN(TestChakraParams)
#include "tst_chakraparams.moc"
