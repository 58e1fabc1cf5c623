/*
 * Runs a real engine and records the order in which the shared text holders are rebuilt on a
 * language switch and deleted at shutdown. Lambdas connected to their signals append a word to a
 * list, which is then compared as a whole. QPointers tell the two cases apart: in a switch the
 * records die and the holders stay, at shutdown the holders go too.
 */
#include "app/appenginewidgets.h"
#include "cloud/items/exptypesmodel.h"
#include "document/fingerpropertylist.h"
#include "interpretation/analysiszoneslist.h"
#include "interpretation/chakrainformation.h"
#include "interpretation/doshainformation.h"

#include "tests/support/fakesystemtheme.h"
#include "tests/support/testmain.h"

#include <QPointer>
#include <QSignalSpy>

namespace {

class Engine : public AppEngineWidgets
{
public:
    Engine()
        : AppEngineWidgets({QStringLiteral("Velmora-Ostrela")})
    {}
};

} // namespace

// The engine's part in the life of the interpretation texts: rebuilt on a
// language switch in their place of the order, released at the end.
class TestInterpretationEngine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void languageSwitchRebuildsInOrder();
    void releasedInOrder();
};

void TestInterpretationEngine::initTestCase()
{
    // Done once, before either test builds an engine.
    FakeSystemTheme::install(false, false);
}

void TestInterpretationEngine::languageSwitchRebuildsInOrder()
{
    Engine engine;
    AnalysisZonesList *zones = AnalysisZonesList::instance();
    AnalysisZones *stress = zones->stress();
    ChakraInformation *chakras = ChakraInformation::instance();

    QStringList order;
    // A record is deleted during the rebuild, so its destroyed signal marks the moment when its
    // holder takes its turn.
    QPointer<ChakraInfo> record = chakras->chakras().at(0);
    connect(record, &QObject::destroyed, this, [&order] { order.append("chakras"); });
    // The signal may come more than once in a rebuild, so just the first is noted; repeats would
    // spoil the comparison of the order.
    QMetaObject::Connection zonesSeen
            = connect(stress, &AnalysisZones::zonesChanged, this, [&order] {
                  if (!order.contains("zones"))
                      order.append("zones");
              });
    connect(FingerPropertyList::instance(), &FingerPropertyList::propertiesChanged, this,
            [&order] { order.append("finger properties"); });
    // Expected last, so that whoever reacts to the new language already finds the new texts.
    connect(&engine, &AppEngine::currentLangIndexChanged, this,
            [&order] { order.append("announced"); });
    QPointer<DoshaInfo> dosha = DoshaInformation::instance()->doshas().at(0);
    connect(dosha, &QObject::destroyed, this, [&order] { order.append("doshas"); });
    QPointer<AnalysisZone> band = stress->zones().at(0);

    // Picks an index that differs from the current one, so the call is a real change: from 0 to 1,
    // from anything else to 0.
    const int other = engine.currentLanguageIndex() == 0 ? 1 : 0;
    engine.setCurrentLangIndex(other);

    QCOMPARE(order, (QStringList{"chakras", "zones", "finger properties", "doshas", "announced"}));
    QVERIFY(record.isNull());
    QVERIFY(band.isNull());
    QVERIFY(dosha.isNull());
    // The holders stay.
    QCOMPARE(AnalysisZonesList::instance(), zones);
    QCOMPARE(zones->stress(), stress);
    QCOMPARE(ChakraInformation::instance(), chakras);
    // The rebuild replaces the records and does not add to them: still six zones and seven
    // chakras.
    QCOMPARE(stress->zones().size(), 6);
    QCOMPARE(chakras->chakras().size(), 7);
    // Locals are destroyed in reverse order, so "order" goes before "engine". This lambda refers
    // to "order" and must not be called while the engine shuts down.
    disconnect(zonesSeen);
}

void TestInterpretationEngine::releasedInOrder()
{
    // Declared outside the block, because the lambdas write to it while the engine is being
    // destroyed at the closing brace.
    QStringList order;
    QPointer<AnalysisZonesList> zones;
    QPointer<ChakraInformation> chakras;
    {
        Engine engine;
        // Taken while the engine is alive; the QPointers turn null when the holders are deleted
        // with it.
        zones = AnalysisZonesList::instance();
        chakras = ChakraInformation::instance();
        connect(ExpTypesModel::instance(), &QObject::destroyed, this,
                [&order] { order.append("experiment types"); });
        connect(chakras, &QObject::destroyed, this, [&order] { order.append("chakras"); });
        connect(zones, &QObject::destroyed, this, [&order] { order.append("zones"); });
        connect(FingerPropertyList::instance(), &QObject::destroyed, this,
                [&order] { order.append("finger properties"); });
    }
    QVERIFY(zones.isNull());
    QVERIFY(chakras.isNull());
    QCOMPARE(order, (QStringList{"experiment types", "chakras", "zones", "finger properties"}));
    // The dosha texts stay until the process ends.
    QCOMPARE(DoshaInformation::instance()->doshas().size(), 3);
}

VELMORA_TEST_MAIN(TestInterpretationEngine)
#include "tst_interpretationengine.moc"
