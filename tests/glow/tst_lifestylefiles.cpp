/*
 * Checks how finger records, chakra rows and organ rows become the lifestyle scores and the
 * enneagram values, and how both are written to INI files. The fixtures supply inputs that score
 * 100, and a test then lowers chosen inputs and compares the result with arithmetic written out
 * beside it. Finger data is passed as an array of raw pointers, so the fixture owning the records
 * has to outlive the call. The file tests write into one temporary directory, look at the raw
 * lines and parse the same file again for the numbers.
 */
#include "glow/export/inifile.h"
#include "glow/export/lifestylefiles.h"
#include "glow/export/organtables.h"
#include "glow/glowcalibration.h"
#include "glow/glowresult.h"

#include "tests/support/testmain.h"

#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// Quadratic mean, the rule that joins two partial scores. Equal inputs come back unchanged and the
// larger one weighs more: qm(40, 100) is sqrt(11600 / 2), about 76.2, where the plain mean would
// be 70.
double qm(double a, double b)
{
    return std::sqrt(a * a + b * b) / std::sqrt(2.0);
}

// Ten finger records: no inner noise, and varS that gives the stress index
// 2.5 (score 100) with a first-generation calibration.
struct Fingers
{
    // Each record has its own heap block, so growing the vector moves the owners but keeps the
    // addresses in pointers valid.
    std::vector<std::unique_ptr<GlowResult>> owned;
    const GlowResult *pointers[10];

    Fingers()
    {
        for (int f = 0; f < 10; ++f) {
            owned.push_back(std::make_unique<GlowResult>(f));
            owned.back()->area = 1000;
            owned.back()->varS = 15; // 75 per hand: r = l = 0.75, index 2.5
            pointers[f] = owned.back().get();
        }
    }
    GlowResult &operator[](int f) { return *owned[f]; }
};

// The organ list of a sex with every organ at value 5, both sides 5 (one side
// for the one-sided rows) and no disbalance: every organ score is 100.
OrganProjectionList healthyOrgans(bool female)
{
    OrganProjectionList organs;
    OrganGroupList s, m, d, v, t;
    // One call fills six lists; the five group lists are needed as arguments and dropped on
    // return.
    buildOrganTables(organs, s, m, d, v, t, female);
    for (OrganProjection &o : organs) {
        o.value = 5;
        o.leftValue = o.rightValue = 5;
        o.disbalance = 0;
    }
    return organs;
}

// Sets the two inputs of an organ score and leaves the side values alone. The value score climbs
// 20 per unit to 100 at 5 and falls as fast above it; the disbalance score is 100 - disbalance,
// with a divisor for larger disbalances.
void setScore(OrganProjection &o, double value, double disbalance)
{
    o.value = value;
    o.disbalance = disbalance;
}

// Rows with one common align and value; the default align of 100 keeps the align part of
// psychology full.
struct Chakras
{
    ChakraRow rows[ChakraCount];
    explicit Chakras(double align = 100.0, double value = 5.0)
    {
        for (ChakraRow &r : rows) {
            r.align = align;
            r.value = value;
        }
    }
};

// With this device type the stress index comes from varS of the fingers and not from their stress
// field, so the 15 set in Fingers takes effect.
GlowCalibration firstGeneration()
{
    GlowCalibration c;
    c.deviceType.setType(DeviceType::VELMORA);
    return c;
}

} // namespace

// Qt Test runs the private slots as tests; a slot ending in _data fills the table for the slot of
// the same stem, which then runs once per row.
class TestLifestyleFiles : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    // Runs before the other slots. If it fails, Qt Test does not run them, so no file test works
    // without its directory.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void healthyScanScoresFull()
    {
        Fingers fingers;
        Chakras chakras;
        OrganBalance balance;
        const LifestyleValues v
                = computeLifestyleValues(fingers.pointers, chakras.rows, healthyOrgans(false),
                                         balance, firstGeneration(), false);
        QCOMPARE(v.physical, 100.0);
        QCOMPARE(v.nutrition, 100.0);
        QCOMPARE(v.sleeping, 100.0);
        QCOMPARE(v.hormonal, 100.0);
        QCOMPARE(v.environment, 100.0);
        QCOMPARE(v.psychology, 100.0);
    }

    void organScores_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("disbalance");
        QTest::addColumn<double>("score");

        QTest::newRow("peak") << 5.0 << 0.0 << 100.0;
        // Both slopes and both clamps: 2 * 20 = 40 and 200 - 7.5 * 20 = 50, while 10.5 would give
        // -10 and -0.1 would give -2, and both become 0.
        QTest::newRow("value 2") << 2.0 << 0.0 << qm(40, 100);
        QTest::newRow("value 7.5") << 7.5 << 0.0 << qm(50, 100);
        QTest::newRow("value 10.5") << 10.5 << 0.0 << qm(0, 100);
        QTest::newRow("negative value") << -0.1 << 0.0 << qm(0, 100);
        QTest::newRow("disbalance 20") << 5.0 << 20.0 << qm(100, 80);
        // The divisor grows with the disbalance: none at 20, 1.1 at 30 and 40, 1.2 at 50.
        QTest::newRow("disbalance 30") << 5.0 << 30.0 << qm(100, 70 / 1.1);
        QTest::newRow("disbalance 40") << 5.0 << 40.0 << qm(100, 60 / 1.1);
        QTest::newRow("disbalance 50") << 5.0 << 50.0 << qm(100, 50 / 1.2);
    }

    void organScores()
    {
        // "physical" of four equal organs is that organ score.
        QFETCH(double, value);
        QFETCH(double, disbalance);
        QFETCH(double, score);
        OrganProjectionList organs = healthyOrgans(false);
        // These four rows feed the physical score; setting them alike makes the result independent
        // of which of them the group rule picks.
        for (int row : {19, 20, 21, 32})
            setScore(organs[row], value, disbalance);
        Fingers fingers;
        Chakras chakras;
        OrganBalance balance;
        const LifestyleValues v = computeLifestyleValues(fingers.pointers, chakras.rows, organs,
                                                         balance, firstGeneration(), false);
        QCOMPARE(v.physical, score);
    }

    void groupTakesTheTwoSmallest()
    {
        // Organ scores 80, 20, 60 and 40 (value score = disbalance score).
        OrganProjectionList organs = healthyOrgans(false);
        // Each pair is chosen so that both halves are equal, since qm(x, x) is x.
        setScore(organs[19], 4.0, 20); // 80
        setScore(organs[20], 1.0, 76); // 20: q 24 / 1.2
        setScore(organs[21], 3.0, 34); // 60: q 66 / 1.1
        setScore(organs[32], 2.0, 52); // 40: q 48 / 1.2
        Fingers fingers;
        Chakras chakras;
        OrganBalance balance;
        const LifestyleValues v = computeLifestyleValues(fingers.pointers, chakras.rows, organs,
                                                         balance, firstGeneration(), false);
        // (20 + 40) / 2. The mean of the four scores would be 50 and the minimum 20, so 30 tells
        // these rules apart.
        QCOMPARE(v.physical, 30.0);
    }

    void nutrition()
    {
        Fingers fingers;
        Chakras chakras;
        OrganBalance balance;
        OrganProjectionList organs = healthyOrgans(false);
        // The gallbladder counts with its value score alone.
        setScore(organs[13], 2.0, 90);
        LifestyleValues v = computeLifestyleValues(fingers.pointers, chakras.rows, organs, balance,
                                                   firstGeneration(), false);
        // The other 100 is the digestion part. Had the disbalance of 90 counted, the gallbladder
        // part would be below 40.
        QCOMPARE(v.nutrition, (40.0 + 100.0) / 2);

        // Side means skip the one-sided marker; an unbalanced digestion lowers
        // the first score.
        organs = healthyOrgans(false);
        // Changes leftValue alone. The score still moves although value and disbalance stay at 5
        // and 0, because the digestion part is worked out from the side values.
        for (int row : {2, 3, 4, 10, 40})
            organs[row].leftValue = 7;
        organs[2].rightValue = -1000000.0;
        // Left mean over rows 2-10, 26 and 40: rows 2, 3, 4, 10 and 40 at 7, the
        // six others at 5; the right mean skips row 2 and is 5.
        const double leftMean = (5 * 7.0 + 6 * 5.0) / 11;
        // Half the sum of the side means 65 / 11 and 5, times 10, is about 54.5. That is past the
        // peak at 50, so the falling slope applies and p is about 90.9.
        const double tentInput = (leftMean + 5.0) * 0.5 * 10;
        const double p = 2 * (100 - tentInput);
        // Rows 2, 3, 4, 10, 40 on the left (7) against 5, 6, 8, 9, 26 on the right (5).
        const double q = (100.0 - 2.0 * 200 / 12) / 1.1;
        v = computeLifestyleValues(fingers.pointers, chakras.rows, organs, balance,
                                   firstGeneration(), false);
        // q is about 60.6, so the digestion part is about 77.3 and nutrition about 88.6.
        QCOMPARE(v.nutrition, (qm(p, q) + 100.0) / 2);
    }

    void hormonalBySex()
    {
        Fingers fingers;
        Chakras chakras;
        OrganBalance balance;
        OrganProjectionList male = healthyOrgans(false);
        OrganProjectionList female = healthyOrgans(true);
        // Row 22 counts for both sexes. Row 42 counts for the male list alone, so the last
        // argument of computeLifestyleValues has to match the list passed in.
        setScore(male[22], 2.0, 0); // qm(40, 100)
        setScore(female[22], 2.0, 0);
        setScore(male[42], 7.5, 0);     // "Prostate": qm(50, 100)
        setScore(female[42], 0.0, 100); // a one-sided row for a female subject: not used
        const LifestyleValues m = computeLifestyleValues(fingers.pointers, chakras.rows, male,
                                                         balance, firstGeneration(), false);
        const LifestyleValues f = computeLifestyleValues(fingers.pointers, chakras.rows, female,
                                                         balance, firstGeneration(), true);
        QCOMPARE(m.hormonal, (qm(40, 100) + qm(50, 100)) / 2);
        // Row 42 would score 0 here, so reading it would halve the result.
        QCOMPARE(f.hormonal, qm(40, 100));
    }

    void environmentNoise_data()
    {
        QTest::addColumn<double>("noisePercent");
        QTest::addColumn<double>("noiseScore");
        QTest::newRow("39.9") << 39.9 << 100.0;
        QTest::newRow("40") << 40.0 << 100.0;
        // Above 40 percent each percent costs 2 points: 100 - 2 * 5 = 90. At 95 the line gives
        // -10, which is clamped to 0.
        QTest::newRow("45") << 45.0 << 90.0;
        QTest::newRow("95") << 95.0 << 0.0;
    }

    void environmentNoise()
    {
        QFETCH(double, noisePercent);
        QFETCH(double, noiseScore);
        Fingers fingers;
        for (int f : {2, 3, 7, 8})
            fingers[f].innerNoiseAreaPercent = noisePercent;
        fingers[0].innerNoiseAreaPercent = 100; // other fingers do not count
        Chakras chakras;
        OrganBalance balance;
        const LifestyleValues v
                = computeLifestyleValues(fingers.pointers, chakras.rows, healthyOrgans(false),
                                         balance, firstGeneration(), false);
        // The 100 is the organ half, full with healthy organs; 45 percent noise gives qm(100, 90),
        // about 95.1.
        QCOMPARE(v.environment, qm(100, noiseScore));
    }

    // Psychology is the mean of the two lowest among the align, balance, stress and adrenals
    // scores. A row lowers at most one of them, so the expected value is (lowered score + 100) /
    // 2.
    void psychology_data()
    {
        QTest::addColumn<int>("device");
        QTest::addColumn<double>("varS");   // per finger, first generation
        QTest::addColumn<double>("stress"); // per finger, later generations
        QTest::addColumn<double>("totalDisbalance");
        QTest::addColumn<double>("align");
        QTest::addColumn<double>("psychology");

        const int v1 = DeviceType::VELMORA;
        QTest::newRow("all full") << v1 << 15.0 << 0.0 << 0.0 << 100.0 << 100.0;
        // Index 4 (r = l = 1.5): s = 40 gives 100 - 15 / 0.75 = 80.
        QTest::newRow("stress 40") << v1 << 30.0 << 0.0 << 0.0 << 100.0 << 90.0;
        // Index capped at 10: s = 100 gives 0.
        QTest::newRow("stress 100") << v1 << 200.0 << 0.0 << 0.0 << 100.0 << 50.0;
        // Stress scores best at 25 and loses 1 / 0.75 points per unit away from it. A stress of -1
        // gives the same 66.7 as a stress of 0.
        QTest::newRow("stress below 0") << int(DeviceType::BREVO) << 0.0 << -1.0 << 0.0 << 100.0
                                        << (66.66666666666666 + 100) / 2;
        QTest::newRow("stress 0") << int(DeviceType::VELMORA2) << 0.0 << 0.0 << 0.0 << 100.0
                                  << (100 - 25 / 0.75 + 100) / 2;
        // The balance score loses 4 points per percent whatever the sign: 10 leaves 60, hence 80,
        // and 15 leaves 40, hence 70.
        QTest::newRow("disbalance 10") << v1 << 15.0 << 0.0 << -10.0 << 100.0 << 80.0;
        QTest::newRow("disbalance 15") << v1 << 15.0 << 0.0 << 15.0 << 100.0 << 70.0;
        QTest::newRow("align 50") << v1 << 15.0 << 0.0 << 0.0 << 50.0 << 75.0;
    }

    void psychology()
    {
        QFETCH(int, device);
        QFETCH(double, varS);
        QFETCH(double, stress);
        QFETCH(double, totalDisbalance);
        QFETCH(double, align);
        QFETCH(double, psychology);
        Fingers fingers;
        for (int f = 0; f < 10; ++f) {
            // Both fields are filled for each device; the calibration decides which one is read.
            fingers[f].varS = varS;
            fingers[f].stress = stress;
        }
        Chakras chakras(align);
        OrganBalance balance;
        balance.totalDisbalance = totalDisbalance;
        GlowCalibration c;
        c.deviceType.setType(DeviceType::Type(device));
        const LifestyleValues v = computeLifestyleValues(fingers.pointers, chakras.rows,
                                                         healthyOrgans(false), balance, c, false);
        QCOMPARE(v.psychology, psychology);
    }

    void emptyOrganLists()
    {
        Fingers fingers;
        for (int f : {2, 3, 7, 8})
            fingers[f].innerNoiseAreaPercent = 45; // noise score 90
        Chakras chakras;
        OrganBalance balance;
        const LifestyleValues v
                = computeLifestyleValues(fingers.pointers, chakras.rows, OrganProjectionList(),
                                         balance, firstGeneration(), false);
        QCOMPARE(v.physical, 0.0);
        QCOMPARE(v.nutrition, 0.0);
        QCOMPARE(v.sleeping, 0.0);
        QCOMPARE(v.hormonal, 0.0);
        // The noise half survives without organs: qm(0, 90) is about 63.6.
        QCOMPARE(v.environment, qm(0, 90));
        // Align 100, balance 100, stress 100, adrenals 0.
        QCOMPARE(v.psychology, 50.0);
    }

    void lifestyleFile()
    {
        Fingers fingers;
        Chakras chakras;
        OrganBalance balance;
        OrganProjectionList male = healthyOrgans(false);
        OrganProjectionList female = healthyOrgans(true);
        setScore(female[19], 5.0, 50); // lowers the female physical value only
        const QString file = m_dir.filePath("lifestyle.ini");
        writeLifestyleIni(fingers.pointers, chakras.rows, male, female, balance, balance,
                          firstGeneration(), file);
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QList<QByteArray> keys;
        // Section lines are kept whole and key lines cut at the first '='. The raw text is used
        // because a lookup by name would not show the order of the keys.
        for (const QByteArray &line : f.readAll().split('\n'))
            if (!line.isEmpty())
                keys << (line.startsWith('[') ? line : line.left(line.indexOf('=')));
        QCOMPARE(keys,
                 QList<QByteArray>({"[common]", "physical", "nutrition", "sleeping", "hormonal",
                                    "environment", "psychology", "physicalW", "nutritionW",
                                    "sleepingW", "hormonalW", "environmentW", "psychologyW"}));
        IniFile ini(file, true);
        ini.load();
        QCOMPARE(ini.getDouble("common", "physical", 0), 100.0);
        // Female row 19 scores about 76.6 and the next lowest is 100, giving about 88.3. The male
        // value staying at 100 shows that the two lists are not mixed up.
        QCOMPARE(ini.getDouble("common", "physicalW", 0), (qm(100, 50 / 1.2) + 100) / 2);
    }

    void enneagram_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("align");
        QTest::addColumn<double>("expected");
        // The value is capped at 8, multiplied by 12.5 and scaled by align / 100, so 9 gives the
        // same 100 as 8.
        QTest::newRow("6 at full align") << 6.0 << 100.0 << 75.0;
        QTest::newRow("9 at full align") << 9.0 << 100.0 << 100.0;
        QTest::newRow("8 exactly") << 8.0 << 100.0 << 100.0;
        QTest::newRow("half align") << 6.0 << 50.0 << 37.5;
    }

    void enneagram()
    {
        QFETCH(double, value);
        QFETCH(double, align);
        QFETCH(double, expected);
        ChakraRow row;
        row.value = value;
        row.align = align;
        QCOMPARE(enneagramValue(row), expected);
    }

    void enneagramFile()
    {
        Chakras chakras;
        // Values 1 to 7 give seven different results below the cap, so a swapped key shows up as a
        // wrong number.
        for (int k = 0; k < ChakraCount; ++k)
            chakras.rows[k].value = k + 1;
        const QString file = m_dir.filePath("enneagram.ini");
        writeEnneagramFile(chakras.rows, file);
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = f.readAll().split('\n');
        QCOMPARE(lines.size(), 9); // header, seven types, the empty end
        QCOMPARE(lines[0], QByteArray("[common]"));
        // Listed in file order and matched byte for byte, so a key changed in the writer has to
        // change here too.
        const char *const keys[] = {"reformer",     "helper",   "archiever", "individualist",
                                    "investigator", "loyalist", "enthusiast"};
        IniFile ini(file, true);
        ini.load();
        for (int k = 0; k < ChakraCount; ++k) {
            QVERIFY(lines[k + 1].startsWith(QByteArray(keys[k]) + '='));
            QCOMPARE(ini.getDouble("common", keys[k], -1), (k + 1) * 12.5);
        }
    }
};

// A Q_OBJECT class defined in a .cpp file needs its moc output included after the class.
VELMORA_TEST_MAIN(TestLifestyleFiles)
#include "tst_lifestylefiles.moc"
