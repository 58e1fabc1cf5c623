/*
 * Checks how CaptureTimes settles its timing values from built-in defaults, the options of the
 * signed-in account and the values stored in a config group. Options pass through the UserData
 * singleton and groups through AppConfig, so both are filled before the object under test is built
 * and loaded. One relation runs through the expected numbers: numSkipPoints is numSkipTime divided
 * by captureDelayTime, so 180000 / 5000 gives 36. Options are cleared before each test function
 * and data row, while a written group stays in the config and therefore needs a name of its own.
 */
#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "calibration/capturetimes.h"
#include "cloud/userdata.h"

#include <QJsonObject>
#include <QSignalSpy>

namespace {

// The signed-in account's "scan" options; an empty object for none.
void setScanOptions(const QJsonObject &options)
{
    // An empty options object leaves the "scan" key out altogether instead of inserting an empty
    // one. The loaded functions stay in force for later CaptureTimes objects until the next call.
    QJsonObject functions;
    if (!options.isEmpty())
        functions.insert(QStringLiteral("scan"), options);
    UserData::instance()->loadFunctions(QJsonObject{{QStringLiteral("functions"), functions}});
}

void storeGroup(const QString &group, const QVariantMap &values)
{
    // The AppConfig instance is shared, so the group has to be closed again; left open, it would
    // still apply to whoever uses the config next.
    AppConfig *config = AppConfig::instance();
    config->beginGroup(group);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        config->setValue(it.key(), it.value());
    config->endGroup();
}

QStringList keysOf(const QString &group)
{
    AppConfig *config = AppConfig::instance();
    config->beginGroup(group);
    QStringList keys = config->childKeys();
    config->endGroup();
    // Sorting makes the result independent of the order childKeys() reports, so a list compared
    // with it must be in alphabetical order.
    keys.sort();
    return keys;
}

} // namespace

class TestCaptureTimes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void constructionTakesTheAccountOptions();
    void missingGroupGivesDefaults();
    void storedValuesAndTheirFallbacks_data();
    void storedValuesAndTheirFallbacks();
    void generationProfiles_data();
    void generationProfiles();
    void delaySignalsAndSkipPoints();
    void delayBelowOneIsRefused();
    void saveWritesTheStoredMembersOnly();
};

void TestCaptureTimes::initTestCase()
{
    AppConfig::instance()->load(TestSupport::testDataDir() + "config.ini");
}

// Qt Test runs this before each test function and before each row of a data-driven one, so an
// account option set by one cannot reach the next.
void TestCaptureTimes::init()
{
    setScanOptions({});
}

void TestCaptureTimes::constructionTakesTheAccountOptions()
{
    CaptureTimes plain;
    QCOMPARE(plain.captureDelayTime(), 5000);
    QCOMPARE(plain.numSkipTime(), 180000);
    QCOMPARE(plain.numSkipPoints(), 36);
    QCOMPARE(plain.oneFingerMinImages(), 4);
    QCOMPARE(plain.energyWaitTime(), 5000);
    QCOMPARE(plain.captureDelayTimeVM2(), 1000);
    QCOMPARE(plain.numSkipPreviewPointsEnvironment(), 5);

    // The options are read when an object is constructed, hence a second object after the change.
    // Its skip points follow from the shorter time: 60000 / 5000 = 12.
    setScanOptions({{"environment_skip_time", 60000}, {"one_finger_min_images", 7}});
    CaptureTimes account;
    QCOMPARE(account.numSkipTime(), 60000);
    QCOMPARE(account.numSkipPoints(), 12);
    QCOMPARE(account.oneFingerMinImages(), 7);
}

void TestCaptureTimes::missingGroupGivesDefaults()
{
    CaptureTimes times;
    // A delay of 300 gives the load something to change. It is set before the spy exists, so the
    // single signal counted at the end is the step from 300 to 5000.
    times.setCaptureDelayTime(300);
    QSignalSpy delay(&times, &CaptureTimes::captureDelayTimeChanged);
    times.loadFromConfig("nocaptimes");
    QCOMPARE(times.captureDelayTimeVM1(), 5000);
    QCOMPARE(times.energyWaitTimeVM1(), 5000);
    QCOMPARE(times.energyWaitTimeVM2(), 0);
    QCOMPARE(times.captureDelayTimeVM2(), 1000);
    QCOMPARE(times.numSkipPreviewPointsEnvironment(), 5);
    QCOMPARE(times.numSkipTime(), 180000);
    QCOMPARE(times.oneFingerMinImages(), 4);
    // The load ends with the first generation's profile.
    QCOMPARE(times.captureDelayTime(), 5000);
    QCOMPARE(times.energyWaitTime(), 5000);
    QCOMPARE(times.numSkipPoints(), 36);
    QCOMPARE(delay.count(), 1);
}

// A usable stored value comes first, then the account option, then the built-in default. What
// counts as usable differs by value: 0 is kept for energyWaitTimeVM2 but replaced for the two
// delays, energyWaitTimeVM1, the preview points and the minimum image count.
void TestCaptureTimes::storedValuesAndTheirFallbacks_data()
{
    QTest::addColumn<QVariantMap>("stored");
    QTest::addColumn<QVariantMap>("account");
    QTest::addColumn<QString>("property");
    QTest::addColumn<int>("expected");

    const QVariantMap none;
    QTest::newRow("wait VM2 of 0 stays")
            << QVariantMap{{"energyWaitTimeVM2", 0}} << none << "energyWaitTimeVM2" << 0;
    QTest::newRow("negative wait VM2")
            << QVariantMap{{"energyWaitTimeVM2", -3}} << none << "energyWaitTimeVM2" << 0;
    QTest::newRow("delay VM2 of 0")
            << QVariantMap{{"captureDelayTimeVM2", 0}} << none << "captureDelayTimeVM2" << 1000;
    QTest::newRow("delay VM2 stored")
            << QVariantMap{{"captureDelayTimeVM2", 700}} << none << "captureDelayTimeVM2" << 700;
    QTest::newRow("delay VM1 of 0")
            << QVariantMap{{"captureDelayTimeVM1", 0}} << none << "captureDelayTimeVM1" << 5000;
    QTest::newRow("wait VM1 of 0")
            << QVariantMap{{"energyWaitTimeVM1", 0}} << none << "energyWaitTimeVM1" << 5000;
    QTest::newRow("preview points of 0") << QVariantMap{{"numSkipPreviewPointsEnvironment", 0}}
                                         << none << "numSkipPreviewPointsEnvironment" << 5;
    QTest::newRow("negative skip time, account option")
            << QVariantMap{{"numSkipTime", -5}} << QVariantMap{{"environment_skip_time", 90000}}
            << "numSkipTime" << 90000;
    QTest::newRow("negative skip time, no option")
            << QVariantMap{{"numSkipTime", -5}} << none << "numSkipTime" << 180000;
    // Checked through the derived value: the stored 60000 gives 60000 / 5000 = 12 points, whereas
    // the account's 90000 would give 18.
    QTest::newRow("stored skip time wins over the account")
            << QVariantMap{{"numSkipTime", 60000}} << QVariantMap{{"environment_skip_time", 90000}}
            << "numSkipPoints" << 12;
    QTest::newRow("min images of 0, account option")
            << QVariantMap{{"oneFingerMinImages", 0}} << QVariantMap{{"one_finger_min_images", 9}}
            << "oneFingerMinImages" << 9;
    QTest::newRow("min images absent, account option")
            << none << QVariantMap{{"one_finger_min_images", 9}} << "oneFingerMinImages" << 9;
}

void TestCaptureTimes::storedValuesAndTheirFallbacks()
{
    QFETCH(QVariantMap, stored);
    QFETCH(QVariantMap, account);
    QFETCH(QString, property);
    QFETCH(int, expected);

    // The row's tag makes the group name unique, so values stored by an earlier row are not picked
    // up here.
    const QString group = QStringLiteral("captimes_") + QTest::currentDataTag();
    storeGroup(group, stored);
    setScanOptions(QJsonObject::fromVariantMap(account));
    CaptureTimes times;
    times.loadFromConfig(group);
    // These three are read through their getters and the others by property name.
    // QObject::property() returns an invalid value for an unknown name, which converts to 0 and
    // could pass for an expected 0.
    const QMap<QString, int> read{{"energyWaitTimeVM2", times.energyWaitTimeVM2()},
                                  {"captureDelayTimeVM1", times.captureDelayTimeVM1()},
                                  {"energyWaitTimeVM1", times.energyWaitTimeVM1()}};
    const int value = read.contains(property) ? read.value(property)
                                              : times.property(property.toLatin1()).toInt();
    QCOMPARE(value, expected);
}

void TestCaptureTimes::generationProfiles_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("delay");
    QTest::addColumn<int>("wait");
    QTest::addColumn<int>("points");
    QTest::newRow("first generation") << 1 << 5000 << 5000 << 36;
    // The skip time stays at 180000, so the shorter delay alone raises the points to 180000 / 1000
    // = 180. Version 3 gets the same profile as version 2.
    QTest::newRow("second generation") << 2 << 1000 << 0 << 180;
    QTest::newRow("third generation") << 3 << 1000 << 0 << 180;
}

void TestCaptureTimes::generationProfiles()
{
    QFETCH(int, version);
    QFETCH(int, delay);
    QFETCH(int, wait);
    QFETCH(int, points);
    CaptureTimes times;
    times.loadFromConfig("nocaptimes");
    times.applyDefaults(version);
    QCOMPARE(times.captureDelayTime(), delay);
    QCOMPARE(times.energyWaitTime(), wait);
    QCOMPARE(times.numSkipPoints(), points);
    // Back to the first generation.
    times.applyDefaults(1);
    QCOMPARE(times.captureDelayTime(), 5000);
    QCOMPARE(times.numSkipPoints(), 36);
}

void TestCaptureTimes::delaySignalsAndSkipPoints()
{
    CaptureTimes times;
    QSignalSpy delay(&times, &CaptureTimes::captureDelayTimeChanged);
    QSignalSpy skip(&times, &CaptureTimes::numSkipTimeChanged);
    QSignalSpy points(&times, &CaptureTimes::numSkipPointsChanged);
    QList<QString> order;
    connect(&times, &CaptureTimes::numSkipPointsChanged, this, [&] { order << "points"; });
    connect(&times, &CaptureTimes::captureDelayTimeChanged, this, [&] { order << "delay"; });

    times.setCaptureDelayTime(5000);
    QCOMPARE(delay.count(), 0);

    // The time really changes and is announced, but 180001 / 5000 is still 36 in whole numbers, so
    // numSkipPointsChanged must stay silent.
    times.setNumSkipTime(180001);
    QCOMPARE(times.numSkipPoints(), 36);
    QCOMPARE(skip.count(), 1);
    QCOMPARE(points.count(), 0);

    // Now 180001 / 1000 gives 180. The points are announced before the delay, so a listener of
    // captureDelayTimeChanged already reads points that fit the new delay.
    times.setCaptureDelayTime(1000);
    QCOMPARE(times.numSkipPoints(), 180);
    QCOMPARE(order, (QList<QString>{"points", "delay"}));

    // A direct write holds until the next change of an operand.
    times.setNumSkipPoints(3);
    QCOMPARE(times.numSkipPoints(), 3);
    times.setNumSkipTime(60000);
    QCOMPARE(times.numSkipPoints(), 60);

    QSignalSpy vm2(&times, &CaptureTimes::captureDelayTimeVM2Changed);
    // The second, equal write must not signal. The new value also leaves the current delay alone
    // until applyDefaults(2) copies it over.
    times.setProperty("captureDelayTimeVM2", 800);
    times.setProperty("captureDelayTimeVM2", 800);
    QCOMPARE(vm2.count(), 1);
    times.applyDefaults(2);
    QCOMPARE(times.captureDelayTime(), 800);
}

void TestCaptureTimes::delayBelowOneIsRefused()
{
    CaptureTimes times;
    QSignalSpy delay(&times, &CaptureTimes::captureDelayTimeChanged);
    QSignalSpy points(&times, &CaptureTimes::numSkipPointsChanged);
    // The delay is the divisor of numSkipPoints, so a value below 1 must leave both delays and the
    // points as they were, without a signal.
    for (int value : {0, -1}) {
        times.setCaptureDelayTime(value);
        times.setCaptureDelayTimeVM2(value);
    }
    QCOMPARE(times.captureDelayTime(), 5000);
    QCOMPARE(times.captureDelayTimeVM2(), 1000);
    QCOMPARE(times.numSkipPoints(), 36);
    QCOMPARE(delay.count(), 0);
    QCOMPARE(points.count(), 0);
    // Nor does the profile bring a refused delay in.
    times.applyDefaults(2);
    QCOMPARE(times.captureDelayTime(), 1000);
}

void TestCaptureTimes::saveWritesTheStoredMembersOnly()
{
    {
        CaptureTimes times;
        times.loadFromConfig("nocaptimes");
        times.setNumSkipTime(120000);
        times.setCaptureDelayTimeVM2(600);
        // The current delay and wait get values that differ from their profile, so a save that
        // wrote them would show up as extra keys or as 250 and 42 after loading.
        times.setCaptureDelayTime(250);
        times.setEnergyWaitTime(42);
        times.saveToConfig("savedtimes");
    }
    QCOMPARE(keysOf("savedtimes"),
             (QStringList{"captureDelayTimeVM1", "captureDelayTimeVM2", "energyWaitTimeVM1",
                          "energyWaitTimeVM2", "numSkipPreviewPointsEnvironment", "numSkipTime",
                          "oneFingerMinImages"}));
    // A fresh object can only know the values through the config. Its load ends in the first
    // profile, hence 120000 / 5000 = 24 points.
    CaptureTimes loaded;
    loaded.loadFromConfig("savedtimes");
    QCOMPARE(loaded.numSkipTime(), 120000);
    QCOMPARE(loaded.captureDelayTimeVM2(), 600);
    QCOMPARE(loaded.captureDelayTime(), 5000); // the current delay is never stored
    QCOMPARE(loaded.energyWaitTime(), 5000);
    QCOMPARE(loaded.numSkipPoints(), 24);
}

VELMORA_TEST_MAIN(TestCaptureTimes)
#include "tst_capturetimes.moc"
