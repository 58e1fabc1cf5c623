#include "glow/glowcalibration.h"
#include "glow/glowresult.h"
#include "glow/glowsectortables.h"
#include "tests/support/testmain.h"

#include "glow/glowmath.h"
namespace {
using GlowAngles::Pi;
}

class TestGlowEnergy : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void energyOfTheImage_data();
    void energyOfTheImage();
    void ellipseSectorArea();
    void referenceRing_data();
    void referenceRing();
    void sectorEnergy();
    void sectorEnergyEdgeCases();
};

void TestGlowEnergy::defaults()
{
    const GlowCalibration c;
    QCOMPARE(c.calValue, 0.0);
    QCOMPARE(c.multiplier, -1.0);
    QCOMPARE(c.deviceType.type(), DeviceType::UNKNOWN);
    QCOMPARE(c.testObjectArea, 11070.0);
}

void TestGlowEnergy::energyOfTheImage_data()
{
    QTest::addColumn<double>("calValue");
    QTest::addColumn<double>("multiplier");
    QTest::addColumn<double>("energy");

    QTest::newRow("no calibration") << 0.0 << -1.0 << 4.0;
    QTest::newRow("calibration value") << 65.0 << -1.0 << 8.0;
    QTest::newRow("multiplier wins") << 65.0 << 2.5 << 10.0;
    QTest::newRow("multiplier 0 is unset") << 65.0 << 0.0 << 8.0;
}

void TestGlowEnergy::energyOfTheImage()
{
    QFETCH(double, calValue);
    QFETCH(double, multiplier);
    QFETCH(double, energy);
    GlowCalibration c;
    c.calValue = calValue;
    c.setMultiplier(multiplier);
    GlowResult r;
    r.intensity = 1000000;
    c.computeEnergy(r);
    QCOMPARE(r.energy, energy);
}

void TestGlowEnergy::ellipseSectorArea()
{
    // A quarter of a circle of radius 100 in half-degree steps.
    const double quarter = ::ellipseSectorArea(100, 100, 0, Pi / 2, Pi / 360);
    QVERIFY(quarter < Pi * 100 * 100 / 4);
    QVERIFY(quarter > 0.97 * Pi * 100 * 100 / 4);
    // The same sector given through 0 and turned by whole turns.
    const double turned = ::ellipseSectorArea(100, 100, -2 * Pi, -1.5 * Pi, Pi / 360);
    QVERIFY(std::abs(turned - quarter) < 0.005 * quarter);
    // A wrapping sector equals the two pieces.
    const double wrapped = ::ellipseSectorArea(60, 40, 1.5 * Pi, 0.5 * Pi, Pi / 360);
    QVERIFY(std::abs(wrapped - Pi * 60 * 40 / 2) < 0.03 * Pi * 60 * 40 / 2);
    // Equal bounds: the centre alone.
    QCOMPARE(::ellipseSectorArea(60, 40, 1.0, 1.0, Pi / 360), 0.0);
    QCOMPARE(::ellipseSectorArea(60, 40, 0, 1.0, 0.0), 0.0);
}

void TestGlowEnergy::referenceRing_data()
{
    QTest::addColumn<int>("device");
    QTest::addColumn<double>("ringArea");

    // 0.9 times the test object's area: 12000 pixels for the first
    // generation (and an unknown device), testObjectArea for the others.
    QTest::newRow("unknown") << int(DeviceType::UNKNOWN) << 0.9 * 12000;
    QTest::newRow("first generation") << int(DeviceType::VELMORA) << 0.9 * 12000;
    QTest::newRow("second generation") << int(DeviceType::VELMORA2) << 0.9 * 11070;
    QTest::newRow("emulator") << int(DeviceType::EMULATOR) << 0.9 * 11070;
}

void TestGlowEnergy::referenceRing()
{
    QFETCH(int, device);
    QFETCH(double, ringArea);
    GlowCalibration c;
    c.deviceType.setType(static_cast<DeviceType::Type>(device));
    GlowResult r;
    r.axisA = 60;
    r.axisB = 45;
    GlowSectorList full;
    addGlowSector(full, 0, 360, "full");
    const double area = c.sectorReferenceArea(r, full[0]);
    QVERIFY2(std::abs(area - ringArea) < 0.02 * ringArea, qPrintable(QString::number(area)));

    // Sectors of the ring add up to the ring.
    GlowSectorList quarters;
    buildEqualSectors(quarters, 4);
    double sum = 0;
    for (const GlowSector &s : quarters)
        sum += c.sectorReferenceArea(r, s);
    QVERIFY(std::abs(sum - area) < 0.01 * area);
}

void TestGlowEnergy::sectorEnergy()
{
    GlowCalibration c;
    GlowResult r;
    r.axisA = 60;
    r.axisB = 45;
    GlowSectorList list;
    buildEqualSectors(list, 4);
    GlowSector &s = list[0];
    const double reference = c.sectorReferenceArea(r, s);

    // Exactly the reference area: energy 0.
    s.area = static_cast<int>(reference);
    s.intensity = 250000;
    c.computeSectorEnergy(r, s, 3.0);
    QVERIFY(std::abs(s.energy - (3.0 * s.area / reference - 3.0)) < 1e-12);
    QVERIFY(std::abs(s.energy) < 0.01);
    // The intensity energy of the quarter, and scaled to the whole circle.
    QCOMPARE(s.energyAbs, 1.0);
    QVERIFY(std::abs(s.energyI - 4.0) < 1e-9);

    // Far above the reference: limited by the cap.
    s.area = static_cast<int>(reference * 5);
    c.computeSectorEnergy(r, s, 3.0);
    QCOMPARE(s.energy, 3.0);
    c.computeSectorEnergy(r, s, -2.0);
    QCOMPARE(s.energy, 2.0);
    // Half the reference: 3 * 0.5 - 3.
    s.area = static_cast<int>(reference / 2);
    c.computeSectorEnergy(r, s, 1.0);
    QCOMPARE(s.energy, -1.0);
}

void TestGlowEnergy::sectorEnergyEdgeCases()
{
    GlowCalibration c;
    GlowResult r;
    r.axisA = 60;
    r.axisB = 45;

    // No glow: -cap, and the intensity energies stay as they were.
    GlowSectorList list;
    addGlowSector(list, 0, 90, "empty");
    c.computeSectorEnergy(r, list[0], 3.0);
    QCOMPARE(list[0].energy, -3.0);
    QCOMPARE(list[0].energyI, 0.0);
    QCOMPARE(list[0].energyAbs, 0.0);

    // Equal bounds: an empty reference, so glow gives +cap.
    addGlowSector(list, 45, 45, "line");
    list[1].area = 10;
    list[1].intensity = 1000;
    c.computeSectorEnergy(r, list[1], 3.0);
    QCOMPARE(list[1].energy, 3.0);

    // The whole circle: energyI equals energyAbs.
    addGlowSector(list, 0, 360, "full");
    list[2].area = 5000;
    list[2].intensity = 1000000;
    c.computeSectorEnergy(r, list[2], 3.0);
    QCOMPARE(list[2].energyAbs, 4.0);
    QCOMPARE(list[2].energyI, list[2].energyAbs);
}

VELMORA_TEST_MAIN(TestGlowEnergy)
#include "tst_glowenergy.moc"
