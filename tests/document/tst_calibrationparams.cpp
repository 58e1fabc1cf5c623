/*
 * Tests how the calibration values of a document are found, read and signalled. Each test writes
 * an experiment to a temporary directory, loads it into a DataFile and looks at the
 * CalibrationParams that the file owns. Three states are told apart throughout: the initial
 * values, the values of a "common" node, in which missing items count as 0, and values kept from
 * an earlier document when the new one has no such node. The set and its device outlive a reload,
 * so pointers and spies taken before a load stay usable.
 */
#include "tests/support/testmain.h"

#include "document/calibrationparams.h"
#include "document/datafile.h"
#include "tests/document/vdftestfiles.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

using VdfTestFiles::item;

class TestCalibrationParams : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void freshDocumentWithoutSection();
    void loadValues();
    void deviceNames_data();
    void deviceNames();
    void reloadSignalsOnlyTheDevice();
    void commonWithDeviceTypeOnly();
    void sectionWithoutCommonKeepsValues();
    void sectionPerType_data();
    void sectionPerType();
    void propertiesByName();

private:
    QString write(const QByteArray &sections)
    {
        return VdfTestFiles::write(*m_dir, QStringLiteral("exp%1.vdf").arg(++m_count),
                                   VdfTestFiles::experiment(sections));
    }
    // Wraps the items in the path of a full scan, energy/calibration/common. sectionPerType covers
    // the other places.
    static QByteArray fullScan(const QByteArray &common)
    {
        return "<energy><calibration><common>" + common + "</common></calibration></energy>";
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    int m_count = 0;
};

void TestCalibrationParams::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

void TestCalibrationParams::freshDocumentWithoutSection()
{
    DataFile file;
    QVERIFY(file.load(write("<energy><params/></energy>")));
    const CalibrationParams *set = file.calibrationParams();
    QVERIFY(!set->loaded());
    QVERIFY(set->device());
    QCOMPARE(set->device()->type(), DeviceType::UNKNOWN);
    // The initial values are 1 and 130, not 0; this is how later tests tell a set that was never
    // read from one whose items were missing.
    QCOMPARE(set->energyMultiplier(), 1.0);
    QCOMPARE(set->midIntensity(), 130.0);
    QCOMPARE(set->device()->parent(), set);
}

void TestCalibrationParams::loadValues()
{
    DataFile file;
    CalibrationParams *set = file.calibrationParams();
    // The spies are attached before the first load, since the file creates the set and the device
    // together with itself.
    QSignalSpy device(set->device(), &DeviceInfo::deviceChanged);
    QSignalSpy multiplier(set, &CalibrationParams::energyMultiplierChanged);
    QSignalSpy intensity(set, &CalibrationParams::midIntensityChanged);
    QSignalSpy loaded(set, &ParamsBase::loadedChanged);

    QVERIFY(file.load(
            write(fullScan(item("DeviceType", "VELMORA3") + item("EnergyMultiplier", "1.25")
                           + item("MidIntensity", "121.5")))));
    QVERIFY(set->loaded());
    QCOMPARE(set->device()->type(), DeviceType::VELMORA3);
    QCOMPARE(set->energyMultiplier(), 1.25);
    QCOMPARE(set->midIntensity(), 121.5);
    QCOMPARE(device.count(), 1);
    QCOMPARE(multiplier.count(), 1);
    QCOMPARE(intensity.count(), 1);
    QCOMPARE(loaded.count(), 1);
}

void TestCalibrationParams::deviceNames_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("type");

    QTest::newRow("first generation") << QByteArray("VELMORA") << int(DeviceType::VELMORA);
    QTest::newRow("emulator") << QByteArray("EMULATOR") << int(DeviceType::EMULATOR);
    QTest::newRow("last generation") << QByteArray("VINTARO") << int(DeviceType::VINTARO);
    // Names must match exactly. Other case or a trailing blank gives UNKNOWN, and a number is not
    // taken as the value of the enumeration.
    QTest::newRow("other case") << QByteArray("Velmora2") << int(DeviceType::UNKNOWN);
    QTest::newRow("with a blank") << QByteArray("VELMORA2 ") << int(DeviceType::UNKNOWN);
    QTest::newRow("number") << QByteArray("2") << int(DeviceType::UNKNOWN);
    QTest::newRow("empty") << QByteArray("") << int(DeviceType::UNKNOWN);
}

void TestCalibrationParams::deviceNames()
{
    QFETCH(QByteArray, name);
    QFETCH(int, type);

    DataFile file;
    QVERIFY(file.load(write(fullScan(item("DeviceType", name)))));
    QCOMPARE(int(file.calibrationParams()->device()->type()), type);
    // An unknown device does not count as a failed load: the flag depends on the "common" node and
    // not on the name.
    QVERIFY(file.calibrationParams()->loaded());
}

void TestCalibrationParams::reloadSignalsOnlyTheDevice()
{
    const QString path
            = write(fullScan(item("DeviceType", "VELMORA2") + item("EnergyMultiplier", "0.75")
                             + item("MidIntensity", "140")));
    DataFile file;
    QVERIFY(file.load(path));
    CalibrationParams *set = file.calibrationParams();
    QSignalSpy device(set->device(), &DeviceInfo::deviceChanged);
    QSignalSpy multiplier(set, &CalibrationParams::energyMultiplierChanged);
    QSignalSpy intensity(set, &CalibrationParams::midIntensityChanged);

    QVERIFY(file.load(path));
    QVERIFY(set->loaded());
    // Loading the same document again signals the device although its type is unchanged, while the
    // two numbers signal only a real change. Listeners of deviceChanged must expect repeats.
    QCOMPARE(device.count(), 1);
    QCOMPARE(multiplier.count(), 0);
    QCOMPARE(intensity.count(), 0);
    QCOMPARE(set->energyMultiplier(), 0.75);
}

void TestCalibrationParams::commonWithDeviceTypeOnly()
{
    DataFile file;
    QVERIFY(file.load(write(fullScan(item("DeviceType", "VELMORA3")))));
    const CalibrationParams *set = file.calibrationParams();
    QVERIFY(set->loaded());
    // Once there is a "common" node, missing items are read as 0 and replace the initial 1 and
    // 130.
    QCOMPARE(set->energyMultiplier(), 0.0);
    QCOMPARE(set->midIntensity(), 0.0);
}

void TestCalibrationParams::sectionWithoutCommonKeepsValues()
{
    DataFile file;
    QVERIFY(file.load(
            write(fullScan(item("DeviceType", "OSTRELA") + item("EnergyMultiplier", "2")))));
    CalibrationParams *set = file.calibrationParams();
    QVERIFY(set->loaded());

    // The values stay when a later document has no "common" node; only the
    // flag goes.
    QSignalSpy device(set->device(), &DeviceInfo::deviceChanged);
    // The device type stands directly under the calibration node here, where it is not looked for,
    // so OSTRELA must stay.
    QVERIFY(file.load(write("<energy><calibration><DeviceType value=\"VELMORA\"/></calibration>"
                            "</energy>")));
    QVERIFY(!set->loaded());
    QCOMPARE(set->device()->type(), DeviceType::OSTRELA);
    QCOMPARE(set->energyMultiplier(), 2.0);
    QCOMPARE(device.count(), 0);
}

// A full scan, a stress test and a one finger document each keep the calibration in a section of
// their own. For the other two types it is not read even if the node is there, and midIntensity
// stays at its initial 130 instead of 99.
void TestCalibrationParams::sectionPerType_data()
{
    QTest::addColumn<QByteArray>("sections");
    QTest::addColumn<bool>("loaded");

    const QByteArray common
            = "<calibration><common>" + item("MidIntensity", "99") + "</common>" + "</calibration>";
    QTest::newRow("full scan") << "<energy>" + common + "</energy>" << true;
    QTest::newRow("stress test") << "<params>" + common + "</params>" << true;
    QTest::newRow("one finger") << "<fingerlist>" + common + "</fingerlist>" << true;
    QTest::newRow("before and after")
            << "<before><energy>" + common + "</energy></before>" << false;
    QTest::newRow("meditation") << "<meddata>" + common + "</meddata>" << false;
}

void TestCalibrationParams::sectionPerType()
{
    QFETCH(QByteArray, sections);
    QFETCH(bool, loaded);

    DataFile file;
    QVERIFY(file.load(write(sections)));
    QCOMPARE(file.calibrationParams()->loaded(), loaded);
    QCOMPARE(file.calibrationParams()->midIntensity(), loaded ? 99.0 : 130.0);
}

void TestCalibrationParams::propertiesByName()
{
    DataFile file;
    QVERIFY(file.load(
            write(fullScan(item("DeviceType", "BREVO") + item("EnergyMultiplier", "1.5")))));
    const CalibrationParams *set = file.calibrationParams();
    QCOMPARE(set->property("energyMultiplier").toDouble(), 1.5);
    // Left out of the document, so it reads 0 and not the initial 130.
    QCOMPARE(set->property("midIntensity").toDouble(), 0.0);
    auto *device = set->property("device").value<DeviceInfo *>();
    QCOMPARE(device, set->device());
    QCOMPARE(device->property("name").toString(), QStringLiteral("BREVO"));
    // Scripts cannot write the values.
    QVERIFY(!set->metaObject()
                     ->property(set->metaObject()->indexOfProperty("energyMultiplier"))
                     .isWritable());
    QVERIFY(qobject_cast<const ParamsBase *>(set));
    QVERIFY(set->inherits("CalibrationParams"));
}

VELMORA_TEST_MAIN(TestCalibrationParams)
#include "tst_calibrationparams.moc"
