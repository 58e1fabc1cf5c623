/*
 * Checks the items that are read from numbered entries of a document node: organs, systems, doshas
 * and teeth. An entry is a group of keys sharing a number at the end, such as "Name2" and
 * "Left_value2", and load() takes the node and that number. The tests fill a node by hand, load an
 * item from it and compare values, lists, names and signals. They fix how absent sides, odd lists,
 * empty names and misspelt tooth names are treated. Names are translated during load(), so a
 * language has to be installed before it.
 */
#include "tests/support/testmain.h"

#include "document/vdfnode.h"
#include "interpretation/dosha.h"
#include "interpretation/organ.h"
#include "interpretation/organnames.h"
#include "interpretation/organsparams.h"
#include "interpretation/system.h"
#include "interpretation/tooth.h"
#include "tests/interpretation/interpretationtranslator.h"
#include "tests/support/cataloguelanguage.h"

#include <QSignalSpy>

namespace {

// A node with one entry at index 2 made of the given items (values as text).
void fill(VDFNode &node, const QList<QPair<QString, QString>> &items)
{
    // Appends the entry number to each key, so "Name" becomes "Name2"; the tests then have to call
    // load() with 2.
    for (const auto &entry : items)
        node.setString(entry.first + QLatin1Char('2'), entry.second);
}

} // namespace

class TestOrganItems : public QObject
{
    Q_OBJECT

private slots:
    void sides_data();
    void sides();
    void emptyNameFails();
    void translatedName();
    void teethShownWithoutTheDocumentsSlips_data();
    void teethShownWithoutTheDocumentsSlips();
    void organProjection_data();
    void organProjection();
    void systemOrganList_data();
    void systemOrganList();
    void doshaShift();
    void tooth();
    void writableProperties();
    void propertyAccessByName();
    void namesOfTheCatalogue();
};

void TestOrganItems::sides_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("disbalance");
    QTest::addColumn<double>("leftValue");
    QTest::addColumn<double>("rightValue");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("isPair");
    QTest::addColumn<double>("balance");

    // The value is the mean of both sides. The balance is 100 minus the difference times 200 over
    // the sum: here 100 - 20 * 200 / 40 = 0.
    QTest::newRow("30 and 10") << "30"
                               << "10" << QString() << 30.0 << 10.0 << 20.0 << true << 0.0;
    // The same rule with a remainder: 100 - 10 * 200 / 30 is about 33.3.
    QTest::newRow("20 and 10") << "20"
                               << "10" << QString() << 20.0 << 10.0 << 15.0 << true
                               << 100.0 - 10.0 * 200 / 30;
    // A large negative number marks a side without a reading. It shows as 0 and is left out of the
    // mean, so the value is 50 and not 25. The organ still counts as a pair, and its balance is 0.
    QTest::newRow("left absent, still a pair")
            << "-100000"
            << "50" << QString() << 0.0 << 50.0 << 50.0 << true << 0.0;
    // Ten times further down, the mark also means that the item has no second side: it is no pair,
    // and its balance is 100.
    QTest::newRow("left far absent, no pair")
            << "-1000000"
            << "50" << QString() << 0.0 << 50.0 << 50.0 << false << 100.0;
    // The mark need not be exactly -100000; -95000 is treated as absent too.
    QTest::newRow("right absent") << "40"
                                  << "-95000" << QString() << 40.0 << 0.0 << 40.0 << true << 0.0;
    // With neither side there is nothing to average, so the value is 0.
    QTest::newRow("both absent") << "-1000000"
                                 << "-1000000" << QString() << 0.0 << 0.0 << 0.0 << false << 100.0;
    // Zeros are real readings, so this is a pair. The sum is 0 and the balance rule would divide
    // by it; the expected balance is 0.
    QTest::newRow("both zero") << "0"
                               << "0" << QString() << 0.0 << 0.0 << 0.0 << true << 0.0;
    // A stored disbalance takes the place of the one worked out from the sides: 100 - 12.5 = 87.5,
    // where 30 and 10 alone would give 0.
    QTest::newRow("disbalance wins") << "30"
                                     << "10"
                                     << "12.5" << 30.0 << 10.0 << 20.0 << true << 87.5;
    // Null strings mean that the keys are not written at all. The sides then read 0, with the same
    // result as for two stored zeros.
    QTest::newRow("no sides") << QString() << QString() << QString() << 0.0 << 0.0 << 0.0 << true
                              << 0.0;
}

void TestOrganItems::sides()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(QString, disbalance);
    QFETCH(double, leftValue);
    QFETCH(double, rightValue);
    QFETCH(double, value);
    QFETCH(bool, isPair);
    QFETCH(double, balance);

    VDFNode node;
    node.setString(QStringLiteral("Name2"), QStringLiteral("Heart"));
    // isNull() and not isEmpty(): a null string stands for an absent key, an empty one would be
    // written to the node.
    if (!left.isNull())
        node.setString(QStringLiteral("Left_value2"), left);
    if (!right.isNull())
        node.setString(QStringLiteral("Right_value2"), right);
    if (!disbalance.isNull())
        node.setString(QStringLiteral("Disbalance2"), disbalance);

    Organ organ;
    QVERIFY(organ.load(&node, 2));
    System system;
    QVERIFY(system.load(&node, 2));
    // Organ and System are read through their property names, so one loop can hold both to the
    // same rules.
    for (QObject *item : {static_cast<QObject *>(&organ), static_cast<QObject *>(&system)}) {
        QCOMPARE(item->property("name").toString(), QStringLiteral("Heart"));
        QCOMPARE(item->property("leftValue").toDouble(), leftValue);
        QCOMPARE(item->property("rightValue").toDouble(), rightValue);
        QCOMPARE(item->property("value").toDouble(), value);
        QCOMPARE(item->property("isPair").toBool(), isPair);
        // The balance of 20 and 10 is not a round number, so a small tolerance is allowed.
        QVERIFY2(qAbs(item->property("balance").toDouble() - balance) < 1e-9,
                 qPrintable(item->property("balance").toString()));
    }
}

void TestOrganItems::emptyNameFails()
{
    VDFNode node;
    // The entry has values and organs but an empty name. Refusing it must leave the items
    // untouched, so the other keys are there to show up if they were read.
    node.setString(QStringLiteral("Name0"), QString());
    node.setDouble(QStringLiteral("Left_value0"), 10);
    node.setString(QStringLiteral("Organs0"), QStringLiteral("1|2"));
    Organ organ;
    QVERIFY(!organ.load(&node, 0));
    QCOMPARE(organ.leftValue(), 0.0);
    System system;
    QVERIFY(!system.load(&node, 0));
    QVERIFY(system.organs().isEmpty());
    Dosha dosha;
    QVERIFY(!dosha.load(&node, 0));
    // 0 and not -5: the shift that a dosha applies to its value has not run either.
    QCOMPARE(dosha.value(), 0.0);
    Tooth tooth;
    // Entry 1 has no keys at all, and an absent name is refused like an empty one.
    QVERIFY(!tooth.load(&node, 1));
}

void TestOrganItems::translatedName()
{
    VDFNode node;
    node.setString(QStringLiteral("Name0"), QStringLiteral("Yin of Heart"));
    node.setString(QStringLiteral("Name1"), QStringLiteral("Something new"));
    InterpretationTranslator translator;
    // The context must be spelled exactly like this, since names are looked up in it.
    translator.add("Organs and systems names", "Yin of Heart", "Yin des Herzens");
    // Installed just for the two loads. The translated name remains after the removal, so it was
    // stored and is not looked up again.
    QCoreApplication::installTranslator(&translator);
    System known;
    System unknown;
    QVERIFY(known.load(&node, 0));
    QVERIFY(unknown.load(&node, 1));
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(known.name(), QStringLiteral("Yin des Herzens"));
    // A name without a translation is kept as it stands in the document.
    QCOMPARE(unknown.name(), QStringLiteral("Something new"));
}

void TestOrganItems::teethShownWithoutTheDocumentsSlips_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    // The stored text says "First Incisor" for the lateral tooth, and the shown name must say
    // "Second".
    QTest::newRow("left upper lateral") << "en"
                                        << "First Incisor (Left Upper Lateral)"
                                        << "Second Incisor (Left Upper Lateral)";
    QTest::newRow("bicuspid") << "en"
                              << "First Premolar (Left Lower Biscupid)"
                              << "First Premolar (Left Lower Bicuspid)";
    QTest::newRow("right") << "en"
                           << "Second Incisor (Righ Lower Lateral)"
                           << "Second Incisor (Right Lower Lateral)";
    // A name without a slip has to pass through unchanged.
    QTest::newRow("right upper lateral") << "en"
                                         << "Second Incisor (Right Upper Lateral)"
                                         << "Second Incisor (Right Upper Lateral)";
    // The corrected name is what gets translated, so the German text says "Zweiter" although the
    // document says "First".
    QTest::newRow("de") << "de"
                        << "First Incisor (Left Upper Lateral)"
                        << QStringLiteral("Zweiter Schneidezahn (links oben, seitlicher)");
    QTest::newRow("ru") << "ru"
                        << "First Incisor (Left Upper Lateral)"
                        << QStringLiteral("Второй резец (левый верхний боковой)");
    QTest::newRow("ar") << "ar"
                        << "First Incisor (Left Upper Lateral)"
                        << QStringLiteral("القاطع الثاني (العلوي الأيسر الجانبي)");
}

// A tooth's name as a person reads it, in the item and in the text's own
// language, without the documents' slips; the document keeps its name.
void TestOrganItems::teethShownWithoutTheDocumentsSlips()
{
    QFETCH(QString, code);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    // Set up before the item is loaded, because the name is fixed at that point.
    const TestSupport::CatalogueLanguage language(code);
    QVERIFY(language.isInstalled());
    QCOMPARE(shownOrganName(stored), shown);
    VDFNode node;
    node.setString(QStringLiteral("Name0"), stored);
    node.setDouble(QStringLiteral("Left_value0"), 10);
    Tooth tooth;
    QVERIFY(tooth.load(&node, 0));
    QCOMPARE(tooth.name(), shown);
    // The correction is for display; the node must keep the spelling it was given.
    QCOMPARE(node.getString(QStringLiteral("Name0"), QString()), stored);
    // The catalogue lists the stored spelling, slip included, so correcting its entries would
    // break the match with documents.
    QVERIFY(organAndSystemNames().contains(stored));
}

void TestOrganItems::organProjection_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVector<int>>("pairs");
    // Numbers are taken two at a time as finger and sector: 1|3 and 6|2 make two pairs, and the 9
    // left over is dropped.
    QTest::newRow("odd count") << "1|3|6|2|9" << QVector<int>{1, 3, 6, 2};
    QTest::newRow("empty") << "" << QVector<int>();
    QTest::newRow("absent") << QString() << QVector<int>();
    QTest::newRow("one pair") << "9|0" << QVector<int>{9, 0};
}

void TestOrganItems::organProjection()
{
    QFETCH(QString, text);
    QFETCH(QVector<int>, pairs);
    VDFNode node;
    fill(node, {{"Name", "Liver"}, {"ShowInOrgans", "1"}});
    // The row "absent" leaves the key out, the row "empty" writes it with no text; both must give
    // no pairs.
    if (!text.isNull())
        node.setString(QStringLiteral("FingersSectors2"), text);
    Organ organ;
    QSignalSpy spy(&organ, &Organ::fingersSectorsChanged);
    QVERIFY(organ.load(&node, 2));
    // Sent once per load, even when the list stays empty.
    QCOMPARE(spy.count(), 1);
    QVERIFY(organ.showInOrgans());
    QCOMPARE(organ.fingersSectors().size(), pairs.size() / 2);
    for (int i = 0; i < organ.fingersSectors().size(); ++i) {
        const FingerSectorPair *pair = organ.fingersSectors().at(i);
        // The pairs belong to the organ and are deleted with it.
        QCOMPARE(pair->parent(), &organ);
        // The expected list is flat: pair i has its finger at 2 * i and its sector right after it.
        QCOMPARE(int(pair->finger()), pairs.at(2 * i));
        QCOMPARE(pair->sector(), pairs.at(2 * i + 1));
    }
    QQmlListProperty<FingerSectorPair> list
            = organ.property("fingersSectors").value<QQmlListProperty<FingerSectorPair>>();
    QCOMPARE(list.count(&list), pairs.size() / 2);
    // The size itself is the first index past the end, which for an empty list is 0.
    QVERIFY(!list.at(&list, pairs.size() / 2));
    QVERIFY(!list.at(&list, -1));
}

void TestOrganItems::systemOrganList_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVector<int>>("organs");
    QTest::newRow("three") << "4|0|7" << QVector<int>{4, 0, 7};
    // A part that is not a number becomes 0 and is not skipped, so the list keeps its length.
    QTest::newRow("no number") << "3|x" << QVector<int>{3, 0};
    // An absent or empty list links no organ (as a number it would read 0).
    QTest::newRow("empty") << "" << QVector<int>();
    QTest::newRow("absent") << QString() << QVector<int>();
}

void TestOrganItems::systemOrganList()
{
    QFETCH(QString, text);
    QFETCH(QVector<int>, organs);
    VDFNode node;
    fill(node, {{"Name", "Digestive system"}});
    if (!text.isNull())
        node.setString(QStringLiteral("Organs2"), text);
    System system;
    QVERIFY(system.load(&node, 2));
    QCOMPARE(system.organs(), organs);
    // Read by name as QML would, which needs the property to have exactly this list type.
    QCOMPARE(system.property("organs").value<QVector<int>>(), organs);
}

void TestOrganItems::doshaShift()
{
    VDFNode node;
    fill(node, {{"Name", "Vata"},
                {"Left_value", "6"},
                {"Right_value", "8"},
                {"dev", "1.5"},
                {"perc", "40"}});
    node.setString(QStringLiteral("Name0"), QStringLiteral("Pitta"));
    Dosha dosha;
    QSignalSpy spy(&dosha, &System::valueChanged);
    QVERIFY(dosha.load(&node, 2));
    // A dosha takes 5 off the mean of its sides: (6 + 8) / 2 - 5 = 2.
    QCOMPARE(dosha.value(), 2.0);
    // One signal, for the final 2; listeners must not see the unshifted 7 on the way.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(dosha.dev(), 1.5);
    QCOMPARE(dosha.perc(), 40.0);

    Dosha empty;
    QVERIFY(empty.load(&node, 0));
    // Without sides the mean is 0, and the shift still applies, giving -5. A negative value is
    // therefore normal for a dosha.
    QCOMPARE(empty.value(), -5.0);
    QCOMPARE(empty.dev(), 0.0);
}

void TestOrganItems::tooth()
{
    VDFNode node;
    fill(node, {{"Name", "Canine (Cuspid)"},
                {"index", "13"},
                {"meridians", "0|1|12"},
                {"vertebra", "3"},
                {"Left_value", "10"},
                {"Right_value", "10"}});
    Tooth tooth;
    QVERIFY(tooth.load(&node, 2));
    QCOMPARE(tooth.index(), 13);
    QCOMPARE(tooth.meridians(), (QVector<int>{0, 1, 12}));
    // A single number without a separator makes a list of one.
    QCOMPARE(tooth.vertebra(), QVector<int>{3});
    QCOMPARE(tooth.value(), 10.0);
    // The entry has no "Organs2" key, so the list inherited from System stays empty.
    QVERIFY(tooth.organs().isEmpty());

    // An entry with nothing but a name loads: the index falls back to 0, and the lists are empty
    // rather than holding a 0.
    node.setString(QStringLiteral("Name3"), QStringLiteral("Other"));
    Tooth bare;
    QVERIFY(bare.load(&node, 3));
    QCOMPARE(bare.index(), 0);
    QVERIFY(bare.meridians().isEmpty());
    QVERIFY(bare.vertebra().isEmpty());
}

void TestOrganItems::writableProperties()
{
    System system;
    QSignalSpy description(&system, &System::descriptionChanged);
    QSignalSpy value(&system, &System::valueChanged);
    system.setDescription(QStringLiteral("x"));
    // Setting the same text again must be silent, so the count stays at 1.
    system.setDescription(QStringLiteral("x"));
    QCOMPARE(description.count(), 1);
    system.setValue(0.0);
    QCOMPARE(value.count(), 0);
    // Even 1e-20 counts as a change from 0, so the setter must not treat tiny values as zero.
    system.setValue(1e-20);
    QCOMPARE(value.count(), 1);

    Tooth tooth;
    QSignalSpy meridians(&tooth, &Tooth::meridiansChanged);
    tooth.setMeridians({1, 2});
    tooth.setMeridians({1, 2});
    QCOMPARE(meridians.count(), 1);

    FingerSectorPair pair;
    // A new pair starts with finger 1R and sector -1. Setting these again sends nothing, and -1
    // cannot be confused with sector 0.
    QCOMPARE(pair.sector(), -1);
    QSignalSpy finger(&pair, &FingerSectorPair::fingerChanged);
    QSignalSpy sector(&pair, &FingerSectorPair::sectorChanged);
    pair.setFinger(FingerType::FINGER_1R);
    pair.setSector(-1);
    QCOMPARE(finger.count(), 0);
    QCOMPARE(sector.count(), 0);
    pair.setFinger(FingerType::FINGER_3L);
    pair.setSector(4);
    QCOMPARE(finger.count(), 1);
    QCOMPARE(sector.count(), 1);
}

void TestOrganItems::propertyAccessByName()
{
    // The enum must be registered under this full name, or it could not be looked up by its type
    // name.
    QVERIFY(QMetaType::type("FingerType::Type") != QMetaType::UnknownType);
    FingerSectorPair pair;
    pair.setFinger(FingerType::FINGER_2L);
    QCOMPARE(pair.property("finger").value<FingerType::Type>(), FingerType::FINGER_2L);

    const QMetaObject *meta = &Tooth::staticMetaObject;
    QStringList names;
    // Starting at propertyOffset() skips what Tooth inherits, so the list holds its own properties
    // in the order of their declaration.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
        names.append(QString::fromLatin1(meta->property(i).name()));
    QCOMPARE(names, (QStringList{"index", "meridians", "vertebra"}));
    // Both must derive from System directly; this also gives them its name, sides and value as
    // properties.
    QCOMPARE(Tooth::staticMetaObject.superClass(), &System::staticMetaObject);
    QCOMPARE(Dosha::staticMetaObject.superClass(), &System::staticMetaObject);
}

void TestOrganItems::namesOfTheCatalogue()
{
    const QStringList names = organAndSystemNames();
    QCOMPARE(names.size(), 110);
    // A set drops duplicates, so an equal size proves that the names are all different.
    QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 110);
    // The spellings of the documents, slips included.
    for (const char *name :
         {"Incisor (Righ Lower Central)", "Second Incisor (Righ Lower Lateral)",
          "First Premolar (Left Lower Biscupid)", "Coccyx, Pelvis minor zone, Prostate",
          "Mammary glands (for women), Respiratory system", "Vata", "Pitta", "Kapha"})
        QVERIFY2(names.contains(QLatin1String(name)), name);
    // Every meridian with a text is among them.
    OrgansParams set;
    // Counts the names that have a meridian text. A respelt name would lose its text and bring the
    // count below 12.
    int meridians = 0;
    for (const QString &name : names) {
        if (!set.meridianText(name).isEmpty())
            ++meridians;
    }
    QCOMPARE(meridians, 12);
}

VELMORA_TEST_MAIN(TestOrganItems)
#include "tst_organitems.moc"
