/*
 * Tests how a FingerSector gets its values, either from the keys of a VDFNode through load() or
 * from a computed GlowSector through setFromGlowSector(). A key is a word, an optional suffix and
 * the sector index, so "Area", "Stat" and 2 give "AreaStat2". The name goes through a choice of
 * keys, a numbered default and a translation, and the tests take these steps one by one. The last
 * test walks the meta-object to check that values and descriptions are declared in pairs.
 */
#include "tests/support/testmain.h"

#include "document/fingersector.h"
#include "document/vdfnode.h"
#include "glow/glowsector.h"
#include "tests/document/tabletranslator.h"

#include <QSignalSpy>

class TestFingerSector : public QObject
{
    Q_OBJECT

private slots:
    void emptyNodeGivesDefaults();
    void loadAllValues();
    void energyAbsDefault();
    void femaleNames_data();
    void femaleNames();
    void namesAreTranslated();
    void hasSector();
    void fromGlowSector();
    void descriptions();
};

void TestFingerSector::emptyNodeGivesDefaults()
{
    VDFNode node;
    FingerSector sector;
    QSignalSpy spy(&sector, &FingerSector::nameChanged);
    // With no name key the sector is called by its number counted from one: index 0 gives "1" and
    // index 4, further down, gives "5".
    sector.load(&node, 0, false, QString());
    QCOMPARE(sector.name(), QStringLiteral("1"));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(sector.area(), 0);
    // There is no intensity to derive a default from here, and the result must be 0 rather than
    // the outcome of a division by zero. See energyAbsDefault() for the other case.
    QCOMPARE(sector.energyAbs(), 0.0);
    QCOMPARE(sector.startContourIndex(), 0);
    sector.load(&node, 4, false, QStringLiteral("Stat"));
    QCOMPARE(sector.name(), QStringLiteral("5"));
}

void TestFingerSector::loadAllValues()
{
    VDFNode node;
    // The suffix and the index joined, as load() is expected to join the "Stat" and 2 it gets
    // separately below.
    const QString s = QStringLiteral("Stat2");
    // These are the key spellings load() reads, which differ from the getter names in places:
    // "MidIntencity" fills midIntensity(). Correcting a spelling here would make the value go
    // unread.
    const char *doubles[] = {"StartAngle",
                             "EndAngle",
                             "InnerNoiseAreaPercent",
                             "MidIntencity",
                             "NormArea",
                             "CoeffEntropy",
                             "OuterFormCoeff",
                             "InnerContourLength",
                             "OuterContourLength",
                             "InnerContourRadius",
                             "OuterContourRadius",
                             "Energy",
                             "EnergyI",
                             "EnergyAbs"};
    // Each key gets a different number, 0.5 for the first up to 13.5 for the last, so two fields
    // read from each other's keys would be noticed. The expected values below depend on the order
    // of the array.
    double value = 0.5;
    for (const char *word : doubles) {
        node.setDouble(QLatin1String(word) + s, value);
        value += 1.0;
    }
    const char *ints[] = {"Area",           "InnerArea",        "InnerNoiseArea",
                          "Intencity",      "OuterContourArea", "StartContourIndex",
                          "EndContourIndex"};
    // The same for the whole numbers, which run from 10 to 16.
    int number = 10;
    for (const char *word : ints)
        node.setInt(QLatin1String(word) + s, number++);
    node.setString(QStringLiteral("Name") + s, QStringLiteral("Liver"));
    // Keys of another sector do not leak in.
    node.setInt(QStringLiteral("AreaStat3"), 999);
    // This key has the right index but no "Stat", and the one before has the suffix but index 3.
    // Neither may end up in area(), which must be 10.
    node.setInt(QStringLiteral("Area2"), 998);

    FingerSector sector;
    sector.load(&node, 2, false, QStringLiteral("Stat"));
    QCOMPARE(sector.startAngle(), 0.5);
    QCOMPARE(sector.endAngle(), 1.5);
    QCOMPARE(sector.innerNoiseAreaPercent(), 2.5);
    QCOMPARE(sector.midIntensity(), 3.5);
    QCOMPARE(sector.normArea(), 4.5);
    QCOMPARE(sector.coeffEntropy(), 5.5);
    QCOMPARE(sector.outerFormCoeff(), 6.5);
    QCOMPARE(sector.innerContourLength(), 7.5);
    QCOMPARE(sector.outerContourLength(), 8.5);
    QCOMPARE(sector.innerContourRadius(), 9.5);
    QCOMPARE(sector.outerContourRadius(), 10.5);
    QCOMPARE(sector.energy(), 11.5);
    // areaC() has no key of its own in this node; it returns the value of "Energy", the same 11.5
    // as energy().
    QCOMPARE(sector.areaC(), 11.5);
    QCOMPARE(sector.energyI(), 12.5);
    // A stored "EnergyAbs" is taken as it is. Deriving it from the intensity of 13 would give
    // about 0.077.
    QCOMPARE(sector.energyAbs(), 13.5);
    QCOMPARE(sector.area(), 10);
    QCOMPARE(sector.innerArea(), 11);
    QCOMPARE(sector.innerNoiseArea(), 12);
    QCOMPARE(sector.intensity(), 13);
    QCOMPARE(sector.outerContourArea(), 14);
    QCOMPARE(sector.startContourIndex(), 15);
    QCOMPARE(sector.endContourIndex(), 16);
    QCOMPARE(sector.name(), QStringLiteral("Liver"));
    QCOMPARE(sector.property("areaC").toDouble(), sector.energy());
}

void TestFingerSector::energyAbsDefault()
{
    VDFNode node;
    // Without an "EnergyAbs" key the value is the reciprocal of the intensity: 1 / 500 = 0.002.
    // Reading the other spelling would give 1 / 7 instead.
    node.setInt(QStringLiteral("Intencity0"), 500);
    node.setInt(QStringLiteral("Intensity0"), 7); // the finger's spelling is not read here
    FingerSector sector;
    sector.load(&node, 0, false, QString());
    QCOMPARE(sector.intensity(), 500);
    QCOMPARE(sector.energyAbs(), 0.002);
}

void TestFingerSector::femaleNames_data()
{
    QTest::addColumn<bool>("female");
    QTest::addColumn<bool>("withName");
    QTest::addColumn<bool>("withNameW");
    QTest::addColumn<QString>("name");
    // For a female, "NameW" wins when it is present and "Name" is the fallback. For a male,
    // "NameW" is ignored even when it is the sole name, so the last row ends at the numbered
    // default.
    QTest::newRow("female, only Name") << true << true << false << "Heart";
    QTest::newRow("female, both") << true << true << true << "Uterus";
    QTest::newRow("male, both") << false << true << true << "Heart";
    QTest::newRow("male, only NameW") << false << false << true << "1";
}

void TestFingerSector::femaleNames()
{
    QFETCH(bool, female);
    QFETCH(bool, withName);
    QFETCH(bool, withNameW);
    QFETCH(QString, name);
    VDFNode node;
    // A key is set just when the row asks for it, because a key that is absent is the case under
    // test.
    if (withName)
        node.setString(QStringLiteral("Name0"), QStringLiteral("Heart"));
    if (withNameW)
        node.setString(QStringLiteral("NameW0"), QStringLiteral("Uterus"));
    FingerSector sector;
    sector.load(&node, 0, female, QString());
    QCOMPARE(sector.name(), name);
}

void TestFingerSector::namesAreTranslated()
{
    // Names are looked up in the context "Finger names". The table leaves out "Spleen" on purpose
    // of the check below, where a name without a translation must come through unchanged.
    TableTranslator translator("Finger names", {{QStringLiteral("Heart"), QStringLiteral("Herz")},
                                                {QStringLiteral("1"), QStringLiteral("Eins")}});
    QCoreApplication::installTranslator(&translator);
    VDFNode node;
    node.setString(QStringLiteral("Name0"), QStringLiteral("Heart"));
    node.setString(QStringLiteral("Name1"), QStringLiteral("Spleen"));
    FingerSector sector;
    sector.load(&node, 0, false, QString());
    QCOMPARE(sector.name(), QStringLiteral("Herz"));
    sector.load(&node, 1, false, QString());
    QCOMPARE(sector.name(), QStringLiteral("Spleen"));
    VDFNode empty;
    // The numbered default passes through the same translation as a stored name, so "1" becomes
    // "Eins".
    sector.load(&empty, 0, false, QString());
    QCOMPARE(sector.name(), QStringLiteral("Eins"));

    GlowSector glow;
    glow.setName("Heart");
    glow.setNameW("Other");
    // The second way in translates as well, and it takes the name from setName(), not the "Other"
    // from setNameW().
    sector.setFromGlowSector(glow);
    QCOMPARE(sector.name(), QStringLiteral("Herz"));
    QCoreApplication::removeTranslator(&translator);
}

void TestFingerSector::hasSector()
{
    VDFNode node;
    // "Area" is the key these checks turn on: the node has it for indexes 0 and 1 without a
    // suffix, but with "Stat" for index 0 alone.
    node.setInt(QStringLiteral("Area0"), 1);
    node.setInt(QStringLiteral("Area1"), 1);
    node.setInt(QStringLiteral("AreaStat0"), 1);
    QVERIFY(FingerSector::hasSector(&node, 0, QString()));
    QVERIFY(FingerSector::hasSector(&node, 1, QString()));
    QVERIFY(!FingerSector::hasSector(&node, 2, QString()));
    QVERIFY(FingerSector::hasSector(&node, 0, QStringLiteral("Stat")));
    QVERIFY(!FingerSector::hasSector(&node, 1, QStringLiteral("Stat")));
    // A null node is allowed and has no sectors.
    QVERIFY(!FingerSector::hasSector(nullptr, 0, QString()));

    VDFNode statOnly;
    statOnly.setInt(QStringLiteral("AreaStat0"), 1);
    // The suffix must match exactly: a node holding just "AreaStat0" has no plain sector 0, and
    // there is no fallback from one kind to the other.
    QVERIFY(!FingerSector::hasSector(&statOnly, 0, QString()));
    QVERIFY(FingerSector::hasSector(&statOnly, 0, QStringLiteral("Stat")));
}

void TestFingerSector::fromGlowSector()
{
    GlowSector glow;
    glow.startAngle = 0.25;
    glow.endAngle = 6.0;
    glow.setName("Kidney");
    glow.setNameW("KidneyW");
    glow.area = 100;
    glow.innerArea = 50;
    glow.innerNoiseArea = 5;
    glow.innerNoiseAreaPercent = 10.0;
    glow.intensity = 2000;
    glow.midIntensity = 20.0;
    glow.normArea = 2.0;
    glow.coeffEntropy = 1.5;
    glow.innerContourLength = 30.0;
    glow.outerContourLength = 45.0;
    glow.innerContourRadius = 7.0;
    glow.outerContourRadius = 9.0;
    glow.outerContourArea = 80;
    glow.outerFormCoeff = 1.1;
    // A negative energy must arrive with its sign, and the contour indexes of -1 below must not be
    // turned into 0.
    glow.energy = -0.5;
    glow.energyI = 0.7;
    // The given value is copied, not derived from the intensity, where 1 / 2000 would give 0.0005.
    glow.energyAbs = 0.8;
    glow.startContourIndex = -1;
    glow.endContourIndex = -1;

    FingerSector sector;
    sector.setFromGlowSector(glow);
    QCOMPARE(sector.name(), QStringLiteral("Kidney"));
    QCOMPARE(sector.startAngle(), 0.25);
    QCOMPARE(sector.endAngle(), 6.0);
    QCOMPARE(sector.area(), 100);
    QCOMPARE(sector.innerArea(), 50);
    QCOMPARE(sector.innerNoiseArea(), 5);
    QCOMPARE(sector.innerNoiseAreaPercent(), 10.0);
    QCOMPARE(sector.intensity(), 2000);
    QCOMPARE(sector.midIntensity(), 20.0);
    QCOMPARE(sector.normArea(), 2.0);
    QCOMPARE(sector.coeffEntropy(), 1.5);
    QCOMPARE(sector.innerContourLength(), 30.0);
    QCOMPARE(sector.outerContourLength(), 45.0);
    QCOMPARE(sector.innerContourRadius(), 7.0);
    QCOMPARE(sector.outerContourRadius(), 9.0);
    QCOMPARE(sector.outerContourArea(), 80);
    QCOMPARE(sector.outerFormCoeff(), 1.1);
    QCOMPARE(sector.energy(), -0.5);
    QCOMPARE(sector.areaC(), -0.5);
    QCOMPARE(sector.energyI(), 0.7);
    QCOMPARE(sector.energyAbs(), 0.8);
    QCOMPARE(sector.startContourIndex(), -1);
    QCOMPARE(sector.endContourIndex(), -1);
}

void TestFingerSector::descriptions()
{
    FingerSector sector;
    QCOMPARE(sector.midIntensityDescription(), QString());
    QVERIFY(sector.midIntensityDescription().isEmpty());
    // energy and energyAbs share one title, so a title does not identify a value.
    QCOMPARE(sector.energyDescription(), QStringLiteral("Energy"));
    QCOMPARE(sector.energyAbsDescription(), QStringLiteral("Energy"));
    QCOMPARE(sector.energyIDescription(), QStringLiteral("Energy (C)"));
    QCOMPARE(sector.property("areaCDescription").toString(), QStringLiteral("Area (C)"));
    QCOMPARE(sector.property("endContourIndexDescription").toString(),
             QStringLiteral("End contour index"));

    // Every value is followed by its description, and only the name is writable.
    const QMetaObject *meta = sector.metaObject();
    // Starts after the properties inherited from QObject and goes in steps of two: i is the value,
    // i + 1 its description. A property declared without its description shifts the later pairs
    // and fails the name comparison.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); i += 2) {
        const QString value = QLatin1String(meta->property(i).name());
        QCOMPARE(QLatin1String(meta->property(i + 1).name()),
                 value + QStringLiteral("Description"));
        QCOMPARE(meta->property(i).isWritable(), value == QLatin1String("name"));
    }
    // 46 properties are 23 pairs: the 14 doubles and 7 whole numbers of loadAllValues(), plus name
    // and areaC. Adding a value means raising this by two.
    QCOMPARE(meta->propertyCount() - meta->propertyOffset(), 46);
}

VELMORA_TEST_MAIN(TestFingerSector)
#include "tst_fingersector.moc"
