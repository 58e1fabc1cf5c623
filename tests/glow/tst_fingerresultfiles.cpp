/*
 * Writes finger records, calibrations, chakra rows and energy diagrams to ini files, then reads
 * them back or compares their keys and text. The helpers ahead of the test class build the input:
 * filledRecord() gives the fields of one record distinct values for the round trip, and TenRecords
 * holds one record per finger for the functions that combine both hands. The width profile and
 * region code tests need no file and work on a small picture and on plain coordinates. The file
 * tests share one temporary directory, so each uses file names of its own.
 */
#include "glow/export/fingerresultfiles.h"
#include "glow/export/inifile.h"
#include "glow/glowcalibration.h"
#include "glow/glowresult.h"
#include "glow/glowsectortables.h"

#include "tests/support/testmain.h"

#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

namespace {

// Returns an empty array when the file cannot be opened, so a missing file looks like an empty one
// to the callers.
QByteArray readAll(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QList<QByteArray> lines(const QString &file)
{
    QList<QByteArray> result = readAll(file).split('\n');
    // The newline at the end of the file makes split() return one empty element too many. Only
    // that one is dropped; an empty line elsewhere stays and would show up in the layout
    // comparison.
    if (!result.isEmpty() && result.last().isEmpty())
        result.removeLast();
    return result;
}

// The key names (or "[section]") of a file in order.
QList<QByteArray> keys(const QString &file)
{
    QList<QByteArray> result;
    // Section headers are kept whole, so the result also shows which section a key belongs to.
    for (const QByteArray &line : lines(file))
        result << (line.startsWith('[') ? line : line.left(line.indexOf('=')));
    return result;
}

// Derives the measured fields from one seed, with a different factor for nearly each of them, so
// that two keys mixed up in the writer or reader give a wrong value. For seed 10 the area is 100
// and the inner area 110. Names and angles are left alone, as they come from the functions that
// build the sectors.
void fillSector(GlowSector &s, double seed)
{
    s.area = int(seed * 10);
    s.innerArea = int(seed * 11);
    s.innerNoiseArea = int(seed * 3);
    s.innerNoiseAreaPercent = seed / 7;
    s.intensity = int(seed * 1000);
    s.midIntensity = seed * 1.25;
    s.normArea = seed / 3;
    s.coeffEntropy = seed / 11;
    s.innerContourLength = seed * 2.5;
    s.outerContourLength = seed * 3.5;
    s.innerContourRadius = seed * 0.75;
    s.outerContourRadius = seed * 0.8;
    s.outerContourArea = int(seed * 13);
    s.outerFormCoeff = seed / 17;
    // Negative for seeds below 19, so the sign has to survive the file too: seed 10 gives about
    // -0.47.
    s.energy = seed / 19 - 1;
    s.energyI = seed / 23;
    s.energyAbs = seed / 29;
    s.startContourIndex = int(seed) % 360;
    // The modulo keeps both indices within the 360 contour points.
    s.endContourIndex = (int(seed) + 20) % 360;
}

// A failing QCOMPARE leaves only this helper. The calling test is marked as failed but carries on
// with its next statement.
void compareSectors(const GlowSector &a, const GlowSector &b)
{
    // Wrapping the names in QByteArray compares their characters; two char pointers would be
    // compared differently.
    QCOMPARE(QByteArray(a.name), QByteArray(b.name));
    QCOMPARE(QByteArray(a.nameW), QByteArray(b.nameW));
    QCOMPARE(a.startAngle, b.startAngle);
    QCOMPARE(a.endAngle, b.endAngle);
    QCOMPARE(a.area, b.area);
    QCOMPARE(a.innerArea, b.innerArea);
    QCOMPARE(a.innerNoiseArea, b.innerNoiseArea);
    // QCOMPARE compares doubles with a relative tolerance, so values such as seed / 7 may lose
    // their last digits in the file.
    QCOMPARE(a.innerNoiseAreaPercent, b.innerNoiseAreaPercent);
    QCOMPARE(a.intensity, b.intensity);
    QCOMPARE(a.midIntensity, b.midIntensity);
    QCOMPARE(a.normArea, b.normArea);
    QCOMPARE(a.coeffEntropy, b.coeffEntropy);
    QCOMPARE(a.innerContourLength, b.innerContourLength);
    QCOMPARE(a.outerContourLength, b.outerContourLength);
    QCOMPARE(a.innerContourRadius, b.innerContourRadius);
    QCOMPARE(a.outerContourRadius, b.outerContourRadius);
    QCOMPARE(a.outerContourArea, b.outerContourArea);
    QCOMPARE(a.outerFormCoeff, b.outerFormCoeff);
    QCOMPARE(a.energy, b.energy);
    QCOMPARE(a.energyI, b.energyI);
    QCOMPARE(a.energyAbs, b.energyAbs);
    QCOMPARE(a.startContourIndex, b.startContourIndex);
    QCOMPARE(a.endContourIndex, b.endContourIndex);
}

// A record of the finger with every field set; values that survive 15
// decimals exactly (binary fractions) where doubles are compared.
std::unique_ptr<GlowResult> filledRecord(int finger)
{
    auto r = std::make_unique<GlowResult>(finger);
    r->intensity = 123456;
    r->midIntensity = 87.5;
    r->energy = 4.25;
    r->area = 5432;
    r->removedArea = 17;
    r->innerNoiseArea = 33;
    r->innerNoiseAreaPercent = 1.5;
    r->sumX = 987654;
    r->sumY = 876543;
    r->coeffEntropy = 1.125;
    r->innerArea = 7000.5;
    r->normArea = 0.75;
    r->maxDistance = 140;
    r->contourSize = 360;
    for (int i = 0; i < 360; ++i) {
        GlowContourPoint &p = r->contour[i];
        p.innerX = 100 + i;
        p.innerY = 200 - i;
        p.outerX = 300 + i;
        // Negative from the second point on, so the contour lists are also tested with minus
        // signs.
        p.outerY = -i;
        p.innerRadius = 50 + i % 7;
        p.outerRadius = 90 + i % 11;
        // Not a binary fraction, which is why the round trip compares the angles with a tolerance.
        p.angle = i * 6.283185307179586 / 360;
    }
    r->innerContourLength = 345.25;
    r->outerContourLength = 612.5;
    r->innerContourRadius = 55.5;
    r->outerContourRadius = 97.75;
    r->outerContourArea = 30001;
    r->outerFormCoeff = 1.0625;
    r->cx = 185.5;
    r->cy = 142.25;
    r->axisA = 61.5;
    r->axisB = 48.25;
    r->theta = 4.71238898038469;
    for (int i = 0; i < 256; ++i) {
        // The two arrays run in opposite directions, so swapping them cannot go unnoticed.
        r->spectrum[i] = i * 3;
        r->filtered[i] = 1000 - i;
    }
    // The sectors must exist before the loops below can fill them; these calls also set what
    // fillSector() leaves out.
    buildOrganSectors(r->sectors, finger);
    buildEqualSectors(r->stats, 16);
    // Organ sectors count up from seed 10, stat sectors from 40 to 55, and the two halves use 70
    // and 80. A block read from the wrong place therefore has the wrong numbers.
    for (size_t i = 0; i < r->sectors.size(); ++i)
        fillSector(r->sectors[i], 10.0 + i);
    for (size_t i = 0; i < r->stats.size(); ++i)
        fillSector(r->stats[i], 40.0 + i);
    fillSector(r->sectorTop, 70.0);
    fillSector(r->sectorBottom, 80.0);
    r->varS = 12.5;
    r->varSCal = 250.25;
    r->varI = 3.75;
    r->varR = 7.5;
    r->stress = 2.5;
    return r;
}

// One record for each finger, owned here, together with the plain pointer array that the chakra
// and diagram functions take. The pointers are valid only as long as this object lives.
struct TenRecords
{
    std::vector<std::unique_ptr<GlowResult>> owned;
    // Indexed by finger number: 0 to 4 for the right hand, 5 to 9 for the left.
    const GlowResult *pointers[10];

    TenRecords()
    {
        for (int f = 0; f < 10; ++f) {
            owned.push_back(std::make_unique<GlowResult>(f));
            buildOrganSectors(owned.back()->sectors, f);
            // Points at the record itself, not at the vector's element, so it stays valid when the
            // vector grows and moves its unique_ptrs.
            pointers[f] = owned.back().get();
        }
    }
    GlowResult &operator[](int f) { return *owned[f]; }
    // Changes the organ sectors only; the stat sectors and the top and bottom halves keep their
    // values.
    void setAllSectors(double energy, double energyI)
    {
        for (auto &r : owned)
            for (GlowSector &s : r->sectors) {
                s.energy = energy;
                s.energyI = energyI;
            }
    }
};

} // namespace

class TestFingerResultFiles : public QObject
{
    Q_OBJECT

private:
    // Created once for the whole run and removed with its files when the test object is destroyed.
    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    // Qt Test calls this slot before the others and skips them if it fails, so they can rely on
    // the directory.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void resultRoundTrip_data()
    {
        QTest::addColumn<int>("finger");
        for (int f = 0; f < 10; ++f)
            QTest::newRow(qPrintable(QString("finger %1").arg(f))) << f;
    }

    // Writes a filled record, reads it into a fresh one and compares the two field by field. It
    // runs once for each finger because the organ sectors depend on the finger.
    void resultRoundTrip()
    {
        QFETCH(int, finger);
        const auto written = filledRecord(finger);
        const QString file = path(QString("R%1.ini").arg(finger));
        writeGlowResultIni(*written, file);

        GlowResult read(finger);
        // The organ sectors need no such preparation: the reader creates them, as the comparison
        // of their number further down shows.
        buildEqualSectors(read.stats, 16); // the reader fills the stat sectors it finds
        readGlowResultIni(read, file);

        QCOMPARE(read.intensity, written->intensity);
        QCOMPARE(read.midIntensity, written->midIntensity);
        QCOMPARE(read.energy, written->energy);
        QCOMPARE(read.area, written->area);
        QCOMPARE(read.removedArea, written->removedArea);
        QCOMPARE(read.innerNoiseArea, written->innerNoiseArea);
        QCOMPARE(read.innerNoiseAreaPercent, written->innerNoiseAreaPercent);
        QCOMPARE(read.sumX, written->sumX);
        QCOMPARE(read.sumY, written->sumY);
        QCOMPARE(read.finger, finger);
        QCOMPARE(read.coeffEntropy, written->coeffEntropy);
        QCOMPARE(read.innerArea, written->innerArea);
        QCOMPARE(read.normArea, written->normArea);
        QCOMPARE(read.maxDistance, written->maxDistance);
        QCOMPARE(read.contourSize, 360);
        for (int i = 0; i < 360; ++i) {
            const GlowContourPoint &a = read.contour[i];
            const GlowContourPoint &b = written->contour[i];
            QCOMPARE(a.innerX, b.innerX);
            QCOMPARE(a.innerY, b.innerY);
            QCOMPARE(a.outerX, b.outerX);
            QCOMPARE(a.outerY, b.outerY);
            QCOMPARE(a.innerRadius, b.innerRadius);
            QCOMPARE(a.outerRadius, b.outerRadius);
            // The file keeps 15 decimals, so an angle may come back with a tiny rounding error.
            QVERIFY(std::fabs(a.angle - b.angle) < 1e-15);
        }
        QCOMPARE(read.innerContourLength, written->innerContourLength);
        QCOMPARE(read.outerContourLength, written->outerContourLength);
        QCOMPARE(read.innerContourRadius, written->innerContourRadius);
        QCOMPARE(read.outerContourRadius, written->outerContourRadius);
        QCOMPARE(read.outerContourArea, written->outerContourArea);
        QCOMPARE(read.outerFormCoeff, written->outerFormCoeff);
        QCOMPARE(read.cx, written->cx);
        QCOMPARE(read.cy, written->cy);
        QCOMPARE(read.axisA, written->axisA);
        QCOMPARE(read.axisB, written->axisB);
        QVERIFY(std::fabs(read.theta - written->theta) < 1e-15);
        // Compares all 256 entries at once; sizeof gives the size of the whole array because the
        // member is an array and not a pointer.
        QVERIFY(std::memcmp(read.spectrum, written->spectrum, sizeof read.spectrum) == 0);
        QVERIFY(std::memcmp(read.filtered, written->filtered, sizeof read.filtered) == 0);
        QCOMPARE(read.sectors.size(), written->sectors.size());
        for (size_t i = 0; i < read.sectors.size(); ++i) {
            // Angles are stored to 15 decimals.
            QVERIFY(std::fabs(read.sectors[i].startAngle - written->sectors[i].startAngle) < 1e-14);
            // Once checked, the angle is replaced by the written one, so that compareSectors()
            // does not judge the rounding a second time.
            read.sectors[i].startAngle = written->sectors[i].startAngle;
            QVERIFY(std::fabs(read.sectors[i].endAngle - written->sectors[i].endAngle) < 1e-14);
            read.sectors[i].endAngle = written->sectors[i].endAngle;
            compareSectors(read.sectors[i], written->sectors[i]);
        }
        QCOMPARE(read.stats.size(), size_t(16));
        for (size_t i = 0; i < 16; ++i) {
            // The angles are taken over here as well, so the comparison is about the other fields.
            // The same goes for the top and bottom halves below.
            read.stats[i].startAngle = written->stats[i].startAngle;
            read.stats[i].endAngle = written->stats[i].endAngle;
            compareSectors(read.stats[i], written->stats[i]);
        }
        read.sectorTop.startAngle = written->sectorTop.startAngle;
        read.sectorTop.endAngle = written->sectorTop.endAngle;
        compareSectors(read.sectorTop, written->sectorTop);
        read.sectorBottom.startAngle = written->sectorBottom.startAngle;
        read.sectorBottom.endAngle = written->sectorBottom.endAngle;
        compareSectors(read.sectorBottom, written->sectorBottom);
        QCOMPARE(read.varS, written->varS);
        QCOMPARE(read.varSCal, written->varSCal);
        QCOMPARE(read.varI, written->varI);
        QCOMPARE(read.varR, written->varR);
        QCOMPARE(read.stress, written->stress);
    }

    // Pins the order and spelling of sections and keys, so that a renamed or moved key is noticed
    // even if writer and reader still agree with each other.
    void fileLayout()
    {
        GlowResult r(-1); // no organ sectors, no stat sectors, no contour
        r.energy = 0.5;
        const QString file = path("layout.ini");
        writeGlowResultIni(r, file);
        // Spellings such as Intencity here and CountourSize below are the real key names.
        // Correcting them only in this list would make the test fail.
        const QList<QByteArray> sectorKeys = {"Name",
                                              "StartAngle",
                                              "EndAngle",
                                              "Area",
                                              "InnerNoiseArea",
                                              "InnerNoiseAreaPercent",
                                              "InnerArea",
                                              "Intencity",
                                              "MidIntencity",
                                              "NormArea",
                                              "CoeffEntropy",
                                              "OuterFormCoeff",
                                              "InnerContourLength",
                                              "OuterContourLength",
                                              "InnerContourRadius",
                                              "OuterContourRadius",
                                              "OuterContourArea",
                                              "Energy",
                                              "EnergyI",
                                              "EnergyAbs",
                                              "StartContourIndex",
                                              "EndContourIndex"};
        // The contour section has no point lists here because this record has no contour; the
        // spectrum lists are written regardless.
        QList<QByteArray> expected = {"[common]",
                                      "Intensity",
                                      "MidIntensity",
                                      "Energy",
                                      "Area",
                                      "RemovedArea",
                                      "InnerNoiseArea",
                                      "InnerNoiseAreaPercent",
                                      "SumX",
                                      "SumY",
                                      "Finger",
                                      "CoeffEntropy",
                                      "InnerArea",
                                      "NormArea",
                                      "[contour]",
                                      "MaxDistance",
                                      "CountourSize",
                                      "InnerContourLength",
                                      "OuterContourLength",
                                      "InnerContourRadius",
                                      "OuterContourRadius",
                                      "OuterContourArea",
                                      "OuterFormCoeff",
                                      "[ellipse]",
                                      "CX",
                                      "CY",
                                      "AxisA",
                                      "AxisB",
                                      "Theta",
                                      "[spectrum]",
                                      "spectrum",
                                      "filtered",
                                      "[sectors]"};
        // The suffix is appended to each key, as in NameSectorTop. All 22 keys of the top half
        // come before those of the bottom half.
        for (const char *suffix : {"SectorTop", "SectorBottom"})
            for (const QByteArray &k : sectorKeys)
                expected << k + suffix;
        expected << "[stat]"
                 << "VarS"
                 << "VarSCal"
                 << "VarI"
                 << "VarR"
                 << "Stress";
        QCOMPARE(keys(file), expected);
        const QList<QByteArray> text = lines(file);
        QCOMPARE(text[3], QByteArray("Energy=0.500000000000000"));
        QCOMPARE(text[10], QByteArray("Finger=-1"));
        QVERIFY(text.contains("NameSectorTop=\"\""));
    }

    void emptyContourIsNotWritten()
    {
        GlowResult r(2);
        r.contourSize = 0;
        const QString file = path("nocontour.ini");
        writeGlowResultIni(r, file);
        const QList<QByteArray> k = keys(file);
        for (const char *list : {"inner", "outer", "dist", "angle"})
            QVERIFY(!k.contains(list));

        GlowResult read(2);
        // Values set beforehand show that reading a file without point lists leaves the points as
        // they are instead of clearing them.
        read.contour[5].innerX = 42;
        read.contour[5].angle = 1.5;
        readGlowResultIni(read, file);
        QCOMPARE(read.contourSize, 0);
        QCOMPARE(read.contour[5].innerX, 42);
        QCOMPARE(read.contour[5].angle, 1.5);
    }

    void oversizedOrShortContourInFile()
    {
        // A file that claims more points than the record holds is cut to the
        // record's room; a short list leaves the remaining fields as they were.
        const QString file = path("bigcontour.ini");
        QByteArray inner = "\"";
        // Each point takes two numbers, x then y, separated by a bar. The list runs from 0 to 999,
        // so point i is (2i, 2i + 1).
        for (int i = 0; i < 2 * 500; ++i)
            inner += (i ? "|" : "") + QByteArray::number(i);
        inner += "\"";
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[contour]\nCountourSize=500\ninner=" + inner + "\nouter=\"1|2|3\"\n");
        f.close();
        GlowResult read(0);
        // The first marker must be overwritten, as the short list reaches this field; the second
        // lies beyond its end and must survive.
        read.contour[1].outerX = -5;
        read.contour[359].outerY = -6;
        readGlowResultIni(read, file);
        QCOMPARE(read.contourSize, 360);
        // Point 359 is the last one that fits: 2 * 359 = 718 and 719. The numbers after it are
        // dropped.
        QCOMPARE(read.contour[359].innerX, 718);
        QCOMPARE(read.contour[359].innerY, 719);
        QCOMPARE(read.contour[0].outerX, 1);
        QCOMPARE(read.contour[0].outerY, 2);
        // The third and last number of the outer list is the x of point 1.
        QCOMPARE(read.contour[1].outerX, 3);
        QCOMPARE(read.contour[359].outerY, -6);
    }

    void femaleNames()
    {
        // Finger 1 (right index) has female names for two sectors.
        GlowResult r(1);
        buildOrganSectors(r.sectors, 1);
        const QString file = path("names.ini");
        writeGlowResultIni(r, file);
        const QList<QByteArray> text = lines(file);
        QVERIFY(text.contains("Name3=\"Sacrum, Prostate\""));
        QVERIFY(text.contains("NameW3=\"Sacrum\""));
        QVERIFY(text.contains("NameW4=\"Coccyx, Pelvis minor zone\""));
        // NameW is written only where it differs from Name. Sector 0 has a single name, so the key
        // is absent.
        QVERIFY(!keys(file).contains("NameW0"));
        GlowResult read(1);
        readGlowResultIni(read, file);
        // Without a NameW key the reader uses Name for both, so nameW is filled for each sector.
        QCOMPARE(QByteArray(read.sectors[0].nameW), QByteArray("Spine - cervical zone"));
        QCOMPARE(QByteArray(read.sectors[3].nameW), QByteArray("Sacrum"));
    }

    void longNamesAreCut()
    {
        const QString file = path("longsector.ini");
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The key is made of the field name and the suffix given to readIni(), here Name and x.
        f.write("[s]\nNamex=\"" + QByteArray(150, 'a') + "\"\n");
        f.close();
        IniFile ini(file, true);
        ini.load();
        GlowSector s;
        s.readIni(ini, "s", "x");
        QCOMPARE(QByteArray(s.name), QByteArray(99, 'a'));
        // The file has no NameWx key, so nameW takes the name, cut to 99 characters as well.
        QCOMPARE(QByteArray(s.nameW), QByteArray(99, 'a'));
    }

    // Checks the exact text of a calibration file, the way back, and what an empty file gives.
    void calibrationFile()
    {
        GlowCalibration c;
        c.calValue = 64.5;
        c.multiplier = 2.25;
        c.deviceType.setType(DeviceType::BREVO);
        c.testObjectArea = 12345;
        const QString file = path("calib.ini");
        writeCalibrationIni(c, file);
        // The keys differ from the member names: calValue is stored as MidIntensity and multiplier
        // as EnergyMultiplier. The device type is written by name, and the area with 15 decimals
        // although it is a whole number here.
        QCOMPARE(readAll(file), QByteArray("[common]\n"
                                           "MidIntensity=64.500000000000000\n"
                                           "EnergyMultiplier=2.250000000000000\n"
                                           "DeviceType=BREVO\n"
                                           "TestObjectArea=12345.000000000000000\n"));
        GlowCalibration back;
        readCalibrationIni(back, file);
        QCOMPARE(back.calValue, 64.5);
        QCOMPARE(back.multiplier, 2.25);
        QCOMPARE(back.deviceType.type(), DeviceType::BREVO);
        QCOMPARE(back.deviceCode(), 6);
        QCOMPARE(back.testObjectArea, 12345.0);

        QFile empty(path("empty.ini"));
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.close();
        GlowCalibration defaults;
        // Set to another type first, so the VELMORA expected below can only come from the reader,
        // which assigns a default when the key is missing.
        defaults.deviceType.setType(DeviceType::VELMORA3);
        readCalibrationIni(defaults, path("empty.ini"));
        QCOMPARE(defaults.calValue, 130.0);
        QCOMPARE(defaults.multiplier, -1.0);
        QCOMPARE(defaults.deviceType.type(), DeviceType::VELMORA);
        QCOMPARE(defaults.testObjectArea, 11070.0);
    }

    void chakraRow_data()
    {
        QTest::addColumn<double>("leftNorm");
        QTest::addColumn<double>("rightNorm");
        QTest::addColumn<double>("asymmetry");
        QTest::addColumn<double>("align");

        // The asymmetry is right minus left, limited to 2 either way: 4.5 - 1.0 = 3.5 becomes 2.
        // The alignment loses a third of 100 for each unit of it, so 2 gives 100 - 200 / 3, about
        // 33.3.
        QTest::newRow("capped") << 1.0 << 4.5 << 2.0 << 100.0 - 200.0 / 3.0;
        QTest::newRow("negative capped") << 4.5 << 1.0 << -2.0 << 100.0 - 200.0 / 3.0;
        // A difference of 0.3 is below the limit and costs 0.3 * 100 / 3 = 10, which leaves 90.
        QTest::newRow("small") << 1.3 << 1.0 << 1.0 - 1.3 << 90.0;
        QTest::newRow("equal") << 2.0 << 2.0 << 0.0 << 100.0;
    }

    void chakraRow()
    {
        QFETCH(double, leftNorm);
        QFETCH(double, rightNorm);
        QFETCH(double, asymmetry);
        QFETCH(double, align);
        TenRecords r;
        r[6].sectorBottom.normArea = leftNorm;
        r[1].sectorBottom.normArea = rightNorm;
        r[6].sectorBottom.energyI = 3.0;
        r[1].sectorBottom.energyI = 5.0;
        r[6].sectorTop.energyI = 100.0; // the other half is not used
        // The left finger is passed first, then the right one; false selects the bottom half. The
        // value is the mean of the two energyI, (3 + 5) / 2 = 4.
        const ChakraRow row = chakraFromFingers(r.pointers, 6, 1, false);
        QCOMPARE(row.value, 4.0);
        QCOMPARE(row.asymmetry, asymmetry);
        QCOMPARE(row.align, align);
    }

    void chakraFile()
    {
        TenRecords r;
        for (int f = 0; f < 10; ++f) {
            // The finger number is the energy, ten times larger in the top half, so a mean tells
            // which fingers and which half it came from.
            r[f].sectorBottom.energyI = f;
            r[f].sectorTop.energyI = 10 * f;
        }
        const QString file = path("chakras.ini");
        ChakraRow out[ChakraCount];
        writeChakraIni(r.pointers, file, out);
        const QList<QByteArray> text = lines(file);
        // One section header and three lines for each of the seven rows.
        QCOMPARE(text.size(), 22);
        QCOMPARE(text[0], QByteArray("[common]"));
        QCOMPARE(text[1], QByteArray("Value0=3.500000000000000")); // (6 + 1) / 2
        QCOMPARE(text[2], QByteArray("Asymmetry0=0.000000000000000"));
        QCOMPARE(text[3], QByteArray("Align0=100.000000000000000"));
        // The first five rows use bottom halves. 25 and 55 are too large for those and come from
        // top halves: 10 * (0 + 5) / 2 = 25.
        const double expected[ChakraCount] = {3.5, 5.5, 4.5, 6.5, 2.5, 25.0, 55.0};
        for (int k = 0; k < ChakraCount; ++k) {
            QCOMPARE(out[k].value, expected[k]);
            QCOMPARE(text[1 + 3 * k].left(text[1 + 3 * k].indexOf('=')),
                     "Value" + QByteArray::number(k));
            QCOMPARE(text[2 + 3 * k].left(10), "Asymmetry" + QByteArray::number(k));
            QCOMPARE(text[3 + 3 * k].left(6), "Align" + QByteArray::number(k));
        }
    }

    void energyDiagram_data()
    {
        QTest::addColumn<int>("device");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("hs");

        // With 25 places per hand and 1.0 everywhere, both sums are 50. For the first generation
        // hs is the energy sum plus a third of the energyI sum, and an unknown device is treated
        // the same way.
        QTest::newRow("unknown") << int(DeviceType::UNKNOWN) << 1.0 << 50.0 + 50.0 / 3.0;
        QTest::newRow("first generation") << int(DeviceType::VELMORA) << 1.0 << 50.0 + 50.0 / 3.0;
        // Later devices add only a quarter of the energyI sum: 50 + 50 / 4 = 62.5.
        QTest::newRow("later generation") << int(DeviceType::VELMORA2) << 1.0 << 62.5;
        // 150 + 150 / 4 = 187.5 is limited to 100; the negative counterpart in the next row ends
        // at 0.
        QTest::newRow("capped") << int(DeviceType::BREVO) << 3.0 << 100.0;
        QTest::newRow("not below 0") << int(DeviceType::BREVO) << -3.0 << 0.0;
    }

    void energyDiagram()
    {
        QFETCH(int, device);
        QFETCH(double, value);
        QFETCH(double, hs);
        TenRecords r;
        r.setAllSectors(value, value);
        GlowCalibration c;
        c.deviceType.setType(DeviceType::Type(device));
        const QString file = path("diagram.ini");
        QVERIFY(writeEnergyDiagramFile(r.pointers, c, file));
        IniFile ini(file, true);
        ini.load();
        QCOMPARE(ini.getDouble("common", "hs", -1), hs);
        for (const char *hand : {"right", "left"}) {
            QCOMPARE(ini.getInt(hand, "count", 0), 25);
            for (int i = 0; i < 25; ++i) {
                // Places that average two sectors also give the plain value here, as all sectors
                // are equal.
                QCOMPARE(ini.getDouble(hand, "Value" + QByteArray::number(i), 0), value);
                QCOMPARE(ini.getDouble(hand, "ValueI" + QByteArray::number(i), 0), value);
            }
        }
    }

    void energyDiagramPlaces()
    {
        TenRecords r;
        for (int f = 0; f < 10; ++f)
            for (size_t s = 0; s < r[f].sectors.size(); ++s) {
                // The value encodes its origin: 45 is finger 4, sector 5. For energyI the finger
                // counts hundreds, so the two energies cannot be confused.
                r[f].sectors[s].energy = f * 10 + double(s);
                r[f].sectors[s].energyI = f * 100 + double(s);
            }
        GlowCalibration c;
        const QString file = path("places.ini");
        QVERIFY(writeEnergyDiagramFile(r.pointers, c, file));
        const QList<QByteArray> k = keys(file);
        QCOMPARE(k.first(), QByteArray("[right]"));
        // Shows the key order within one place, directly followed by the name of the next.
        QCOMPARE(k.mid(1, 7), QList<QByteArray>({"count", "Name0", "Value0", "ValueI0", "Finger0",
                                                 "Sector0", "Name1"}));
        QCOMPARE(k.indexOf("[left]") < k.indexOf("[common]"), true);
        QCOMPARE(k.last(), QByteArray("hs"));

        IniFile ini(file, true);
        ini.load();
        // Right place 0 is 4/6, left place 2 is 5/5.
        QCOMPARE(ini.getInt("right", "Finger0", -1), 4);
        // The pairs in the comments here count sectors from 1, while the file and the array count
        // from 0: 4/6 is stored as sector 5 and has the energy 45.
        QCOMPARE(ini.getInt("right", "Sector0", -1), 5);
        QCOMPARE(ini.getDouble("right", "Value0", 0), 45.0);
        QCOMPARE(ini.getString("right", "Name0", "", true), QByteArray(r[4].sectors[5].name));
        QCOMPARE(ini.getInt("left", "Finger2", -1), 5);
        QCOMPARE(ini.getInt("left", "Sector2", -1), 4);
        QCOMPARE(ini.getDouble("left", "ValueI2", 0), 504.0);
        // Place 11 averages two sectors: right 2/5 + 4/4, left 7/2 + 9/2.
        QCOMPARE(ini.getDouble("right", "Value11", 0), (24.0 + 43.0) / 2);
        QCOMPARE(ini.getDouble("right", "ValueI11", 0), (204.0 + 403.0) / 2);
        // For an averaged place, the finger of the first of its two sectors is stored.
        QCOMPARE(ini.getInt("right", "Finger11", -1), 2);
        QCOMPARE(ini.getDouble("left", "Value11", 0), (71.0 + 91.0) / 2);
        // Right place 15 is 1/4 "Sacrum, Prostate" with its female name.
        QCOMPARE(ini.getString("right", "Name15", "", true), QByteArray("Sacrum, Prostate"));
        QCOMPARE(ini.getString("right", "NameW15", "", true), QByteArray("Sacrum"));
        QVERIFY(!k.contains("NameW0"));
        double s = 0, si = 0;
        for (const char *hand : {"right", "left"})
            for (int i = 0; i < 25; ++i) {
                s += ini.getDouble(hand, "Value" + QByteArray::number(i), 0);
                si += ini.getDouble(hand, "ValueI" + QByteArray::number(i), 0);
            }
        // A default calibration uses the divisor 3 of the first generation. The sums are far above
        // 100 with these energies, so the expected hs is the upper limit.
        QCOMPARE(ini.getDouble("common", "hs", -1), qBound(0.0, s + si / 3, 100.0));
    }

    void energyDiagramWithMissingSector()
    {
        TenRecords r;
        r[3].sectors.resize(4); // the ring finger's places 5-9 are missing
        GlowCalibration c;
        const QString file = path("baddiagram.ini");
        // A place whose sector does not exist makes the function return false, and it must not
        // leave a partial file behind.
        QVERIFY(!writeEnergyDiagramFile(r.pointers, c, file));
        QVERIFY(!QFile::exists(file));
    }

    void widthProfile_data()
    {
        QTest::addColumn<int>("outerX");
        QTest::addColumn<int>("outerY");
        QTest::addColumn<int>("innerX");
        QTest::addColumn<int>("innerY");
        QTest::addColumn<int>("brightX"); // -1: no bright pixel
        QTest::addColumn<int>("brightY");
        QTest::addColumn<double>("width");

        // The walk goes from the outer point towards the inner one and stops at the first bright
        // pixel. The width is the distance from there to the inner point: 15 - 10 = 5.
        QTest::newRow("stops at bright pixel") << 20 << 10 << 10 << 10 << 15 << 10 << 5.0;
        QTest::newRow("outer pixel bright") << 20 << 10 << 10 << 10 << 20 << 10 << 10.0;
        // The walk ends at x = 11, one step before the inner point, so the smallest width on a
        // horizontal ray is 1 and not 0.
        QTest::newRow("no bright pixel") << 20 << 10 << 10 << 10 << -1 << -1 << 1.0;
        QTest::newRow("inner pixel never tested") << 20 << 10 << 10 << 10 << 10 << 10 << 1.0;
        // Here y changes faster than x, so the steps have to follow y: 22 - 10 = 12.
        QTest::newRow("steep ray") << 10 << 30 << 10 << 10 << 10 << 22 << 12.0;
        // The distance is Euclidean, not a number of steps: 3 pixels in each direction give sqrt(9
        // + 9).
        QTest::newRow("diagonal") << 16 << 16 << 10 << 10 << 13 << 13 << std::sqrt(18.0);
        // A point past the picture's last row is taken to that row; without a
        // bright pixel the walk ends one step before the inner point.
        QTest::newRow("outer point beyond the picture")
                << 25 << 39 << 10 << 10 << -1 << -1 << std::sqrt(2.0);
        // Coordinates of a damaged file: no overflow, no walk of 2^31 steps.
        QTest::newRow("far corners") << std::numeric_limits<int>::min() << 5
                                     << std::numeric_limits<int>::max() << 5 << -1 << -1 << 1.0;
        // Both ends are brought into the 30 by 32 picture, to (29, 31) and (0, 0). The bright
        // pixel is at the first of them, so the width is the whole diagonal.
        QTest::newRow("far corners, bright pixel")
                << std::numeric_limits<int>::max() << std::numeric_limits<int>::max()
                << std::numeric_limits<int>::min() << std::numeric_limits<int>::min() << 29 << 31
                << std::sqrt(29.0 * 29.0 + 31.0 * 31.0);
    }

    void widthProfile()
    {
        QFETCH(int, outerX);
        QFETCH(int, outerY);
        QFETCH(int, innerX);
        QFETCH(int, innerY);
        QFETCH(int, brightX);
        QFETCH(int, brightY);
        QFETCH(double, width);
        const int w = 30, h = 32;
        // The background of 10 is below the threshold of 100 passed further down, and the bright
        // pixel of 200 is above it.
        std::vector<unsigned char> pixels(w * h, 10);
        if (brightX >= 0)
            pixels[brightY * w + brightX] = 200;
        GlowResult r(0);
        r.contourSize = 360;
        // All points get the same ray, so the first and the last entry of the profile must both
        // equal the expected width.
        for (int i = 0; i < 360; ++i) {
            r.contour[i].outerX = outerX;
            r.contour[i].outerY = outerY;
            r.contour[i].innerX = innerX;
            r.contour[i].innerY = innerY;
        }
        const std::vector<double> profile = glowWidthProfile(pixels.data(), w, h, r, 100);
        QCOMPARE(profile.size(), size_t(360));
        QCOMPARE(profile[0], width);
        QCOMPARE(profile[359], width);
    }

    // A record without contour points gives an empty profile instead of 360 zeros.
    void widthProfileWithoutContour()
    {
        GlowResult r(0);
        unsigned char pixel = 0;
        QVERIFY(glowWidthProfile(&pixel, 1, 1, r, 1).empty());
    }

    void regionCodes_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("code");
        QTest::newRow("inside") << 5 << 5 << 0;
        // The limits are the last valid coordinates, not sizes: with 10 and 8 the point (10, 8) is
        // still inside.
        QTest::newRow("on the far corner") << 10 << 8 << 0;
        QTest::newRow("left") << -1 << 5 << 1;
        QTest::newRow("right") << 11 << 5 << 2;
        QTest::newRow("above") << 5 << -1 << 4;
        QTest::newRow("below") << 5 << 9 << 8;
        // The sides are separate bits, 1 left, 2 right, 4 above and 8 below, and a corner combines
        // two of them: 1 + 4 = 5 here, 2 + 8 = 10 in the next row.
        QTest::newRow("left above") << -1 << -1 << 5;
        QTest::newRow("right below") << 11 << 9 << 10;
    }

    void regionCodes()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, code);
        QCOMPARE(regionCode(x, y, 10, 8), code);
    }
};

VELMORA_TEST_MAIN(TestFingerResultFiles)
#include "tst_fingerresultfiles.moc"
