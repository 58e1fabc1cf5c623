/*
 * Checks the calibration parameters of a device: load picks defaults by device type, lets values
 * stored for that type and chip replace them, and save writes them back to the settings. The
 * settings are one AppConfig instance shared by all tests here, so what one test saves stays
 * visible to later ones. The tests therefore keep apart by using different type and chip id pairs
 * wherever defaults are expected. Parameters are read through typed getters, and invalidParameters
 * names those whose values cannot be used.
 */
#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "calibration/calibrationdata.h"

namespace {

const QString chip = QStringLiteral("CHIP42");

// Reads a setting directly, without CalibrationData, so that a test sees what save really wrote. A
// missing key gives an invalid variant.
QVariant stored(const QString &group, const QString &key)
{
    AppConfig *config = AppConfig::instance();
    config->beginGroup(group);
    const QVariant value = config->contains(key) ? config->value(key) : QVariant();
    // The open group is state of the shared instance. Left open, it would prefix the keys of every
    // later access.
    config->endGroup();
    return value;
}

} // namespace

class TestCalibrationData : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void defaultsPerGeneration_data();
    void defaultsPerGeneration();
    void everyTypeHasAllParameters();
    void storedValueWins();
    void overrideSaveAndReload();
    void extraKeysAreSavedButNotLoaded();
    void saveBeforeLoadWritesNothing();
    void conversions();
    void invalidValues_data();
    void invalidValues();
};

void TestCalibrationData::initTestCase()
{
    // Runs once before the other tests and loads the shared settings from a file in the test data
    // directory.
    AppConfig::instance()->load(TestSupport::testDataDir() + "config.ini");
}

// The maps list only some of the parameters for each generation. The C++ type of a literal
// matters: 1.0 is checked with the double getter, 1 would be checked with the int getter.
void TestCalibrationData::defaultsPerGeneration_data()
{
    QTest::addColumn<DeviceType::Type>("type");
    QTest::addColumn<QVariantMap>("expected");
    const QVariantMap first{
            {"delayTime", 5000},      {"numImages", 10},         {"lowAreaBound", 13000},
            {"highAreaBound", 14000}, {"pulseK", 200},           {"lowPowerLevel", 100},
            {"midPowerLevel", 155},   {"highPowerLevel", 210},   {"powerDelta", 0},
            {"spectrumWidth", 227},   {"blackLevelStep", 1.0},   {"delay", 0},
            {"startBlackLevel", 32},  {"numImagesFirstCheck", 2}};
    const QVariantMap second{{"delayTime", 1000},     {"numImages", 4},
                             {"lowAreaBound", 12049}, {"highAreaBound", 12551},
                             {"pulseK", 500},         {"lowPowerLevel", 18},
                             {"midPowerLevel", 30},   {"highPowerLevel", 45},
                             {"contrastStep", 1.3},   {"blackLevelStepContrast", 2.0}};
    const QVariantMap third{{"delay", 18},           {"startBlackLevel", 140},
                            {"spectrumWidth", 180},  {"contrastStep", 1.1},
                            {"pulseK", 75},          {"lowPowerLevel", 160},
                            {"midPowerLevel", 300},  {"highPowerLevel", 500},
                            {"powerDelta", 15},      {"delayTime", 1000},
                            {"lowAreaBound", 12049}, {"highAreaBound", 12551},
                            {"blackLevelStep", 1.3}, {"blackLevelStepContrast", 2.2}};
    QTest::newRow("VELMORA") << DeviceType::VELMORA << first;
    QTest::newRow("VELMORA2") << DeviceType::VELMORA2 << second;
    // An unknown type gets the defaults of the second generation, while the emulator and the two
    // types after it get those of the third.
    QTest::newRow("UNKNOWN") << DeviceType::UNKNOWN << second;
    QTest::newRow("VELMORA3") << DeviceType::VELMORA3 << third;
    QTest::newRow("EMULATOR") << DeviceType::EMULATOR << third;
    QTest::newRow("OSTRELA") << DeviceType::OSTRELA << third;
    QTest::newRow("VINTARO") << DeviceType::VINTARO << third;
}

void TestCalibrationData::defaultsPerGeneration()
{
    QFETCH(DeviceType::Type, type);
    QFETCH(QVariantMap, expected);
    CalibrationData data;
    // The data tag makes a chip id of its own for each row, such as fresh-VELMORA2. Nothing is
    // stored under it, so the defaults show through.
    data.load(type, QStringLiteral("fresh-") + QTest::currentDataTag(), "calibration");
    QCOMPARE(data.type(), type);
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        if (it.value().type() == QVariant::Double)
            QCOMPARE(data.doubleParameter(it.key()), it.value().toDouble());
        else
            QCOMPARE(data.intParameter(it.key()), it.value().toInt());
    }
}

void TestCalibrationData::everyTypeHasAllParameters()
{
    CalibrationData data;
    // The group stays empty until a load; save depends on this, as saveBeforeLoadWritesNothing
    // shows.
    QVERIFY(data.group().isEmpty());
    data.load(DeviceType::VELMORA3, chip, "calibration");
    QCOMPARE(data.group(), QString("calibration_VELMORA3_CHIP42"));
    QCOMPARE(data.parameterNames().size(), 24);
    // The parameters are dynamic properties of the object. The lists are compared in order, so
    // load has to set the properties in the order of parameterNames.
    QStringList names;
    for (const QByteArray &name : data.dynamicPropertyNames())
        names << QString::fromLatin1(name);
    QCOMPARE(names, data.parameterNames());
    QVERIFY(data.invalidParameters().isEmpty());
    // The double parameters are doubles, the others ints.
    QCOMPARE(data.property("contrastStep").type(), QVariant::Double);
    QCOMPARE(data.property("pulseK").type(), QVariant::Int);
}

void TestCalibrationData::storedValueWins()
{
    // No group is open here, so the full path is written out: calibration, type name and chip id
    // joined by underscores, then the key. The stored 90 must win over the second generation's
    // default of 500.
    AppConfig::instance()->setValue("calibration_VELMORA2_STORED/pulseK", 90);
    AppConfig::instance()->setValue("calibration_VELMORA2_STORED/contrastStep", 0.7);
    CalibrationData data;
    data.load(DeviceType::VELMORA2, "STORED", "calibration");
    QCOMPARE(data.intParameter("pulseK"), 90);
    QCOMPARE(data.doubleParameter("contrastStep"), 0.7);
    // Another generation with the same chip id has a group of its own.
    data.load(DeviceType::VELMORA3, "STORED", "calibration");
    // The same object is loaded again, so this also shows that the 90 from the first load is
    // replaced by the third generation's default.
    QCOMPARE(data.intParameter("pulseK"), 75);
}

void TestCalibrationData::overrideSaveAndReload()
{
    CalibrationData data;
    data.load(DeviceType::OSTRELA, chip, "calibration");
    data.setProperties({{"targetArea", 12000}, {"blackLevelStep", 1.7}});
    data.save();
    const QString group = "calibration_OSTRELA_CHIP42";
    QCOMPARE(stored(group, "targetArea").toInt(), 12000);
    // powerDelta was not changed, yet it is stored: save writes the defaults along with the
    // overrides. Once saved, they are read back as stored values.
    QCOMPARE(stored(group, "powerDelta").toInt(), 15);

    CalibrationData again;
    // A second object has no properties from the first, so its values can only have come through
    // the settings.
    again.load(DeviceType::OSTRELA, chip, "calibration");
    QCOMPARE(again.intParameter("targetArea"), 12000);
    QCOMPARE(again.doubleParameter("blackLevelStep"), 1.7);
}

void TestCalibrationData::extraKeysAreSavedButNotLoaded()
{
    CalibrationData data;
    data.load(DeviceType::BREVO, chip, "calibration");
    // setProperties accepts a name outside the parameter table and keeps it as a further property,
    // which save writes too. Load reads only the names in the table, so a new object does not get
    // it back.
    data.setProperties({{"serviceNote", "x7"}});
    data.save();
    QCOMPARE(stored("calibration_BREVO_CHIP42", "serviceNote").toString(), QString("x7"));
    CalibrationData again;
    again.load(DeviceType::BREVO, chip, "calibration");
    QVERIFY(!again.property("serviceNote").isValid());
    // A load rewrites the table but keeps what was set before.
    data.load(DeviceType::BREVO, chip, "calibration");
    QCOMPARE(data.property("serviceNote").toString(), QString("x7"));
}

void TestCalibrationData::saveBeforeLoadWritesNothing()
{
    AppConfig *config = AppConfig::instance();
    // The keys at the root are compared before and after, because without a group name pulseK
    // would land there.
    const QStringList before = config->childKeys();
    CalibrationData data;
    data.setParameter("pulseK", 3);
    data.save();
    QCOMPARE(config->childKeys(), before);
    QVERIFY(!config->contains("pulseK"));
}

void TestCalibrationData::conversions()
{
    CalibrationData data;
    // No load is needed for the getters. Text that holds a number is converted, while other text
    // and missing names give 0, so a caller cannot tell these from a real zero.
    data.setProperties({{"a", "12"}, {"b", "word"}, {"c", 2.5}});
    QCOMPARE(data.intParameter("a"), 12);
    QCOMPARE(data.intParameter("b"), 0);
    QCOMPARE(data.doubleParameter("b"), 0.0);
    QCOMPARE(data.doubleParameter("c"), 2.5);
    QCOMPARE(data.intParameter("missing"), 0);
    QCOMPARE(data.doubleParameter("missing"), 0.0);
}

// Each row lays its values over the second generation's defaults. The expected names are compared
// as a list, so their order counts as well.
void TestCalibrationData::invalidValues_data()
{
    QTest::addColumn<QVariantMap>("values");
    QTest::addColumn<QStringList>("invalid");
    QTest::newRow("usable") << QVariantMap{{"pulseK", 1}, {"contrastStep", 0.01}} << QStringList();
    QTest::newRow("pulseK 0") << QVariantMap{{"pulseK", 0}} << QStringList{"pulseK"};
    QTest::newRow("pulseK no number") << QVariantMap{{"pulseK", "abc"}} << QStringList{"pulseK"};
    // As an int, 0.4 rounds to 0, so it fails just as a plain 0 does although the raw value is
    // positive.
    QTest::newRow("pulseK below one half") << QVariantMap{{"pulseK", 0.4}} << QStringList{"pulseK"};
    QTest::newRow("negative step")
            << QVariantMap{{"blackLevelStep", -1.0}} << QStringList{"blackLevelStep"};
    QTest::newRow("contrast step 0")
            << QVariantMap{{"contrastStep", 0}} << QStringList{"contrastStep"};
    // The text nan converts to a double that is not a number. Any ordered comparison with it is
    // false, so a test for values of zero or less would let it through.
    QTest::newRow("step not a number") << QVariantMap{{"blackLevelStepContrast", "nan"}}
                                       << QStringList{"blackLevelStepContrast"};
    QTest::newRow("no images") << QVariantMap{{"numImages", 0}, {"numImagesFirstCheck", -2}}
                               << QStringList{"numImages", "numImagesFirstCheck"};
    // When a pair is crossed both names are reported, since either bound may be the wrong one.
    // Equal bounds, as in the next row, are accepted.
    QTest::newRow("area bounds crossed")
            << QVariantMap{{"lowAreaBound", 13000}, {"highAreaBound", 12000}}
            << QStringList{"lowAreaBound", "highAreaBound"};
    QTest::newRow("equal bounds") << QVariantMap{{"lowAreaBoundFirst", 12000},
                                                 {"highAreaBoundFirst", 12000}}
                                  << QStringList();
    // midPowerLevel keeps its default of 30 and lies below the low level of 50, but only the
    // crossed low and high levels are reported.
    QTest::newRow("power levels crossed")
            << QVariantMap{{"lowPowerLevel", 50}, {"highPowerLevel", 40}}
            << QStringList{"lowPowerLevel", "highPowerLevel"};
}

void TestCalibrationData::invalidValues()
{
    QFETCH(QVariantMap, values);
    QFETCH(QStringList, invalid);
    CalibrationData data;
    // Nothing is saved under this chip id, so every row starts from the defaults.
    data.load(DeviceType::VELMORA2, "validation", "calibration");
    data.setProperties(values);
    QCOMPARE(data.invalidParameters(), invalid);
    // Both names of a crossed pair need the reset. With bounds 13000 and 12000, resetting only the
    // low one gives 12049, still above 12000; resetting the high one to 12551 puts the pair in
    // order.
    for (const QString &name : invalid)
        data.resetToDefault(name);
    QVERIFY(data.invalidParameters().isEmpty());
}

VELMORA_TEST_MAIN(TestCalibrationData)
#include "tst_calibrationdata.moc"
