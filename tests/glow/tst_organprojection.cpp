/*
 * Checks the organ tables of both sexes and the arithmetic that turns finger sector energies into
 * organ, group and dosha values. buildOrganTables makes the rows and groups, computeOrganValues
 * fills the rows from the ten finger records, and computeGroupValues then averages the rows, so
 * the calls have to run in that order. Groups name their organs by position, which is why counts
 * and the renumbering between the sexes are pinned. A side without sectors holds MissingSideValue,
 * and sides are compared with PresentSideLimit to keep that marker out of the means.
 */
#include "glow/export/organtables.h"
#include "glow/export/organvalues.h"
#include "glow/glowresult.h"

#include "tests/support/testmain.h"

#include <cstring>
#include <vector>

namespace {

// Organ sector counts of the ten fingers (thumb, fore, middle, ring, little).
const int SectorCounts[10] = {8, 9, 7, 9, 6, 8, 9, 7, 9, 6};

// The lists of one sex, built together so that the member indexes fit the organ list. Groups must
// not be combined with the organs of the other sex, because the rows differ from 42 on.
struct Tables
{
    OrganProjectionList organs;
    OrganGroupList systems, meridians, doshas, vertebras, teeth;

    explicit Tables(bool female)
    {
        buildOrganTables(organs, systems, meridians, doshas, vertebras, teeth, female);
    }
};

// Adds up the places of the rows; a sector used by two organs counts twice.
int placeCount(const OrganProjectionList &organs)
{
    int n = 0;
    for (const OrganProjection &o : organs)
        n += static_cast<int>(o.fingerSectors.size());
    return n;
}

// Repeated members count each time, as organ 3 does in "Vata".
int memberCount(const OrganGroupList &groups)
{
    int n = 0;
    for (const OrganGroup &g : groups)
        n += static_cast<int>(g.organs.size());
    return n;
}

// Returns the first group with this text, or null, which the check for the absent female "L4"
// relies on. The pointer leads into the list, so the list must outlive it.
const OrganGroup *groupNamed(const OrganGroupList &groups, const char *name)
{
    for (const OrganGroup &g : groups)
        if (std::strcmp(g.name, name) == 0)
            return &g;
    return nullptr;
}

// Same contract as groupNamed; null shows that the female list has no "Prostate" row.
const OrganProjection *organNamed(const OrganProjectionList &organs, const char *name)
{
    for (const OrganProjection &o : organs)
        if (std::strcmp(o.name, name) == 0)
            return &o;
    return nullptr;
}

// Ten finger records with the organ sector counts of the fingers; every
// sector's energyI is finger + sector / 10 unless a value is given.
struct ProjectionFingers
{
    // Sized once in the constructor and not resized later, because pointers holds addresses into
    // it. Resizing the sectors inside a record is fine.
    std::vector<GlowResult> records;
    const GlowResult *pointers[10];

    // A negative argument selects the pattern, so 0 is a usable fixed energy. In the pattern a
    // value tells where it came from: finger 9, sector 4 holds 9.4. Fingers 0 to 4 count as the
    // right side and 5 to 9 as the left, which puts the left side 5 higher.
    explicit ProjectionFingers(double fixed = -1.0)
        : records(10)
    {
        for (int f = 0; f < 10; ++f) {
            records[f].finger = f;
            records[f].sectors.resize(SectorCounts[f]);
            for (int s = 0; s < SectorCounts[f]; ++s)
                records[f].sectors[s].energyI = fixed >= 0 ? fixed : f + s / 10.0;
            pointers[f] = &records[f];
        }
    }
    // The sector has to be below SectorCounts[finger]; the index is not checked here.
    void set(int finger, int sector, double energyI)
    {
        records[finger].sectors[sector].energyI = energyI;
    }
};

// One row outside the tables with exactly these places, so a test controls each input. An empty
// list gives an organ with neither side.
OrganProjection organWith(std::initializer_list<FingerSectorPlace> places)
{
    OrganProjection organ;
    organ.setName("test");
    organ.showInOrgans = true;
    organ.fingerSectors.assign(places.begin(), places.end());
    return organ;
}

} // namespace

// The slots share no state. The compute functions write into the lists they are given, so a slot
// builds its own tables and fingers.
class TestOrganProjection : public QObject
{
    Q_OBJECT

private slots:
    void tablesAreComplete_data()
    {
        QTest::addColumn<bool>("female");
        QTest::addColumn<int>("organs");
        QTest::addColumn<int>("places");
        QTest::addColumn<int>("vertebras");
        QTest::addColumn<int>("systemMembers");
        QTest::addColumn<int>("vertebraMembers");
        QTest::addColumn<int>("doshaMembers");
        QTest::addColumn<int>("toothMembers");
        QTest::addColumn<int>("diagramVertebras");

        // The female tables have one organ and one vertebra fewer, and one member fewer in the
        // systems, vertebras and doshas. The totals catch a row lost or doubled by an edit, so
        // they change together with the tables.
        QTest::newRow("male") << false << 51 << 99 << 26 << 46 << 38 << 43 << 240 << 143;
        QTest::newRow("female") << true << 50 << 94 << 25 << 45 << 37 << 42 << 234 << 135;
    }

    void tablesAreComplete()
    {
        QFETCH(bool, female);
        QFETCH(int, organs);
        QFETCH(int, places);
        QFETCH(int, vertebras);
        QFETCH(int, systemMembers);
        QFETCH(int, vertebraMembers);
        QFETCH(int, doshaMembers);
        QFETCH(int, toothMembers);
        QFETCH(int, diagramVertebras);
        Tables t(female);
        QCOMPARE(int(t.organs.size()), organs);
        QCOMPARE(placeCount(t.organs), places);
        QCOMPARE(int(t.systems.size()), OrganTables::SystemCount);
        QCOMPARE(int(t.meridians.size()), OrganTables::MeridianCount);
        QCOMPARE(int(t.doshas.size()), OrganTables::DoshaCount);
        QCOMPARE(int(t.vertebras.size()), vertebras);
        QCOMPARE(int(t.teeth.size()), OrganTables::ToothCount);
        QCOMPARE(memberCount(t.systems), systemMembers);
        // Meridian members are the same in number for both sexes, so the count is fixed here and
        // not a column.
        QCOMPARE(memberCount(t.meridians), 28);
        QCOMPARE(memberCount(t.vertebras), vertebraMembers);
        QCOMPARE(memberCount(t.doshas), doshaMembers);
        QCOMPARE(memberCount(t.teeth), toothMembers);

        const std::vector<ToothDiagramRow> diagram = buildToothDiagram(female);
        QCOMPARE(int(diagram.size()), OrganTables::ToothCount);
        int diagramVertebraCount = 0;
        int meridianCount = 0;
        for (const ToothDiagramRow &row : diagram) {
            diagramVertebraCount += int(row.vertebras.size());
            meridianCount += int(row.meridians.size());
            for (int m : row.meridians)
                QVERIFY(m >= 0 && m < OrganTables::MeridianCount);
            // The bound is the vertebra count of the same sex: index 25 is valid for the male
            // diagram and out of range for the female one.
            for (int v : row.vertebras)
                QVERIFY(v >= 0 && v < vertebras);
        }
        QCOMPARE(diagramVertebraCount, diagramVertebras);
        QCOMPARE(meridianCount, 38);

        // Every place lies within its finger's organ sectors; every member
        // index within the organ list of the same sex.
        for (const OrganProjection &o : t.organs)
            for (const FingerSectorPlace &p : o.fingerSectors) {
                // Has to come before the next line, which uses the finger as an array index; a
                // failed QVERIFY leaves the test function.
                QVERIFY(p.finger >= 0 && p.finger < 10);
                QVERIFY2(p.sector >= 0 && p.sector < SectorCounts[p.finger], o.name);
            }
        // Members are positions in the organ list, and a single one outside it makes
        // computeGroupValues fail as a whole.
        for (const OrganGroupList *list :
             {&t.systems, &t.meridians, &t.doshas, &t.vertebras, &t.teeth})
            for (const OrganGroup &g : *list)
                for (int k : g.organs)
                    QVERIFY2(k >= 0 && k < organs, g.name);
        // Rows start with zero values.
        for (const OrganProjection &o : t.organs)
            QVERIFY(o.value == 0 && o.leftValue == 0 && o.rightValue == 0 && o.disbalance == 0);
    }

    void rowsOfBothSexes()
    {
        Tables male(false);
        Tables female(true);
        QCOMPARE(QByteArray(male.organs[0].name), QByteArray("Cardiovascular system"));
        QCOMPARE(QByteArray(male.organs[42].name), QByteArray("Prostate"));
        QCOMPARE(QByteArray(male.organs[50].name), QByteArray("Thorax zone (right)"));
        // Without the prostate row, the male rows after 42 move down by one, so the right thorax
        // zone is row 50 for the male and row 49 for the female.
        QCOMPARE(QByteArray(female.organs[42].name), QByteArray("Urogenital system (left)"));
        QCOMPARE(QByteArray(female.organs[49].name), QByteArray("Thorax zone (right)"));
        QCOMPARE(QByteArray(male.organs[28].name), QByteArray("Respiratory system"));
        QCOMPARE(QByteArray(female.organs[28].name),
                 QByteArray("Mammary glands, Respiratory system"));
        // QCOMPARE needs the same type on both sides, hence size_t.
        QCOMPARE(female.organs[28].fingerSectors.size(), size_t(2));
        QVERIFY(!organNamed(female.organs, "Prostate"));
        for (int i = 0; i < 51; ++i)
            QCOMPARE(male.organs[i].showInOrgans, i <= 42);
        for (int i = 0; i < 50; ++i)
            QCOMPARE(female.organs[i].showInOrgans, i <= 41);

        // The female renumbering of the groups.
        QCOMPARE(groupNamed(male.systems, "Urogenital system")->organs,
                 std::vector<int>({22, 23, 42}));
        QCOMPARE(groupNamed(female.systems, "Urogenital system")->organs,
                 std::vector<int>({22, 23}));
        QCOMPARE(groupNamed(male.doshas, "Vata")->organs,
                 std::vector<int>(
                         {38, 39, 17, 18, 19, 20, 21, 42, 2, 3, 5, 6, 7, 26, 33, 44, 4, 3}));
        // Male member 42 is gone and 44 has become 43, while indexes below 42 keep their numbers.
        // Organ 3 stays listed twice and so keeps its double weight in the group mean.
        QCOMPARE(groupNamed(female.doshas, "Vata")->organs,
                 std::vector<int>({38, 39, 17, 18, 19, 20, 21, 2, 3, 5, 6, 7, 26, 33, 43, 4, 3}));
        QCOMPARE(groupNamed(female.doshas, "Kapha")->organs,
                 std::vector<int>({24, 25, 28, 30, 11, 23, 34, 32, 31, 14, 42, 15, 16, 35}));
        QCOMPARE(male.teeth[0].organs, std::vector<int>({22, 23, 24, 31, 42, 46}));
        // The same shift in a tooth group: 42 is dropped and 46 becomes 45.
        QCOMPARE(female.teeth[0].organs, std::vector<int>({22, 23, 24, 31, 45}));
        QCOMPARE(female.teeth[3].organs,
                 std::vector<int>({2, 3, 4, 5, 6, 7, 11, 12, 14, 15, 24, 26, 40, 41, 47, 49}));
        QCOMPARE(male.teeth[29].organs, std::vector<int>({5, 6, 7, 14, 14, 26}));
        // Names are compared letter for letter as the table spells them, so a changed spelling
        // there has to be changed here too.
        QCOMPARE(QByteArray(male.teeth[24].name), QByteArray("Incisor (Righ Lower Central)"));
        QCOMPARE(QByteArray(male.teeth[19].name),
                 QByteArray("First Premolar (Left Lower Biscupid)"));

        QCOMPARE(QByteArray(male.vertebras[22].name), QByteArray("L4"));
        // With "L4" absent, "L5" takes its position, and the vertebra indexes of the diagram shift
        // with it.
        QCOMPARE(QByteArray(female.vertebras[22].name), QByteArray("L5"));
        QCOMPARE(QByteArray(female.vertebras[24].name), QByteArray("Coccyx"));
        QVERIFY(!groupNamed(female.vertebras, "L4"));

        const std::vector<ToothDiagramRow> maleDiagram = buildToothDiagram(false);
        const std::vector<ToothDiagramRow> femaleDiagram = buildToothDiagram(true);
        // The numbers fit quadrant * 10 + position with eight teeth to a quadrant: row 16 is
        // position 1 of quadrant 3, hence 31, and row 31 is position 8 of quadrant 4, hence 48.
        QCOMPARE(maleDiagram[0].toothNumber, 11);
        QCOMPARE(maleDiagram[31].toothNumber, 48);
        QCOMPARE(maleDiagram[16].toothNumber, 31);
        QCOMPARE(maleDiagram[3].vertebras, std::vector<int>({4, 5, 6, 7, 9, 10, 23, 22}));
        // Male index 22 is dropped and male 23 becomes 22.
        QCOMPARE(femaleDiagram[3].vertebras, std::vector<int>({4, 5, 6, 7, 9, 10, 22}));
        QCOMPARE(femaleDiagram[0].vertebras, std::vector<int>({20, 21, 23, 24}));
        QCOMPARE(femaleDiagram[0].meridians, std::vector<int>({4, 11}));
    }

    void organValuesFromSectors()
    {
        Tables t(false);
        ProjectionFingers fingers;
        OrganBalance balance;
        QVERIFY(computeOrganValues(fingers.pointers, t.organs, balance));

        // "Heart": 9/0, 9/4 left, 4/4 right.
        const OrganProjection &heart = t.organs[1];
        QCOMPARE(heart.leftValue, (9.0 + 9.4) / 2);
        QCOMPARE(heart.rightValue, 4.4);
        // The mean of the two side means, 6.8. The plain mean of the three sectors would be 7.6,
        // so a side with more sectors gets no extra weight.
        QCOMPARE(heart.value, (9.2 + 4.4) / 2);
        // The difference in percent of the mean of both sides: 4.8 * 200 / 13.6, about 70.6.
        QCOMPARE(heart.disbalance, (9.2 - 4.4) * 200 / (9.2 + 4.4));
        // One-sided organs.
        const OrganProjection &descending = t.organs[2]; // 6/0
        QCOMPARE(descending.leftValue, 6.0);
        QCOMPARE(descending.rightValue, MissingSideValue);
        // With one side present the value is that side alone. The marker is not averaged in, and
        // there is no disbalance for lack of a second side.
        QCOMPARE(descending.value, 6.0);
        QCOMPARE(descending.disbalance, 0.0);
        const OrganProjection &duodenum = t.organs[8]; // 4/0
        QCOMPARE(duodenum.leftValue, MissingSideValue);
        QCOMPARE(duodenum.rightValue, 4.0);
        QCOMPARE(duodenum.value, 4.0);

        // Left is finger + 5 above right everywhere: every two-sided organ is
        // left-dominated.
        int twoSided = 0;
        // The balance is rebuilt here from the organ results, so its fields are checked against
        // separate arithmetic.
        double excess = 0.0, k = 0.0, sumL = 0.0, sumR = 0.0;
        for (const OrganProjection &o : t.organs) {
            // One-sided organs stay out of the balance; their marker would swamp the sums.
            if (o.leftValue > PresentSideLimit && o.rightValue > PresentSideLimit) {
                ++twoSided;
                if (o.disbalance > 20) {
                    QVERIFY(o.leftValue > o.rightValue);
                    excess += o.leftValue - o.rightValue;
                }
                sumL += o.leftValue;
                sumR += o.rightValue;
                // resilienceK adds up how far organ values lie outside the range 4 to 6; the
                // limits themselves add nothing.
                if (o.value < 4)
                    k += 4 - o.value;
                else if (o.value > 6)
                    k += o.value - 6;
            }
        }
        QVERIFY(twoSided > 20);
        QCOMPARE(balance.rightDisbalanceCount, 0);
        // Has to hold before the next line divides by this count.
        QVERIFY(balance.leftDisbalanceCount > 0);
        QCOMPARE(balance.leftDomination, excess / balance.leftDisbalanceCount);
        QCOMPARE(balance.rightDomination, 0.0);
        QCOMPARE(balance.resilienceK, k);
        // Right minus left, so the sign names the heavier side: this pattern is heavier on the
        // left and gives a negative total, cut off at -100. The disbalance of a single organ has
        // no sign.
        QCOMPARE(balance.totalDisbalance, qMax(-100.0, (sumR - sumL) * 200 / (sumR + sumL)));
    }

    void organDisbalanceEdges_data()
    {
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("right");
        QTest::addColumn<double>("disbalance");
        QTest::addColumn<int>("leftCount");
        QTest::addColumn<int>("rightCount");
        QTest::addColumn<double>("resilienceK");

        // Both sides 0: disbalance 100, counted for the right with excess 0.
        QTest::newRow("both zero") << 0.0 << 0.0 << 100.0 << 0 << 1 << 4.0;
        // 2 * 200 / 20 is exactly 20, and an organ counts as dominated just above that. Its mean
        // of 10 lies 4 above the upper limit, hence the K of 4.
        QTest::newRow("exactly 20 counts for neither") << 11.0 << 9.0 << 20.0 << 0 << 0 << 4.0;
        QTest::newRow("equal sides") << 5.0 << 5.0 << 0.0 << 0 << 0 << 0.0;
        QTest::newRow("mean exactly 4") << 4.0 << 4.0 << 0.0 << 0 << 0 << 0.0;
        QTest::newRow("mean exactly 6") << 6.0 << 6.0 << 0.0 << 0 << 0 << 0.0;
        // 6 * 200 / 10 = 120 is the figure before the cap; the test limits the expectation to 100.
        // The mean is 5, so K stays 0 however uneven the sides are.
        QTest::newRow("left dominates") << 8.0 << 2.0 << 120.0 << 1 << 0 << 0.0;
        QTest::newRow("right dominates") << 2.0 << 8.0 << 120.0 << 0 << 1 << 0.0;
        QTest::newRow("above 6") << 7.0 << 7.5 << 0.5 * 200 / 14.5 << 0 << 0 << 1.25;
    }

    void organDisbalanceEdges()
    {
        QFETCH(double, left);
        QFETCH(double, right);
        QFETCH(double, disbalance);
        QFETCH(int, leftCount);
        QFETCH(int, rightCount);
        QFETCH(double, resilienceK);
        ProjectionFingers fingers(1.0);
        // Finger 6 is on the left side and finger 1 on the right. With one sector each, the two
        // energies are the side means.
        fingers.set(6, 0, left);
        fingers.set(1, 0, right);
        OrganProjectionList organs{organWith({{6, 0}, {1, 0}})};
        OrganBalance balance;
        QVERIFY(computeOrganValues(fingers.pointers, organs, balance));
        QCOMPARE(organs[0].disbalance, qMin(disbalance, 100.0));
        QCOMPARE(balance.leftDisbalanceCount, leftCount);
        QCOMPARE(balance.rightDisbalanceCount, rightCount);
        QCOMPARE(balance.resilienceK, resilienceK);
        // With a single organ the mean excess is its own difference. When no organ counts, the
        // domination is 0 and not a division by zero.
        QCOMPARE(balance.leftDomination, leftCount ? left - right : 0.0);
        QCOMPARE(balance.rightDomination, rightCount ? right - left : 0.0);
    }

    void organWithoutPlaces()
    {
        ProjectionFingers fingers;
        OrganProjectionList organs{organWith({})};
        // A leftover value, to show that the computation overwrites it even when the organ has no
        // sectors.
        organs[0].value = 3;
        OrganBalance balance;
        QVERIFY(computeOrganValues(fingers.pointers, organs, balance));
        QCOMPARE(organs[0].value, 0.0);
        QCOMPARE(organs[0].leftValue, MissingSideValue);
        QCOMPARE(organs[0].rightValue, MissingSideValue);
        QCOMPARE(organs[0].disbalance, 0.0);
        // No two-sided organ: the summed means are 0, so the total is 100.
        QCOMPARE(balance.totalDisbalance, 100.0);
        QCOMPARE(balance.leftDomination, 0.0);
    }

    void tableErrorsStopTheComputation()
    {
        ProjectionFingers fingers;
        // The male table uses a sector of finger 4 beyond the three left here, so the call has to
        // check the sector count of the record itself and return false.
        fingers.records[4].sectors.resize(3); // the little finger lost sectors
        Tables t(false);
        OrganBalance balance;
        QVERIFY(!computeOrganValues(fingers.pointers, t.organs, balance));

        // Valid fingers are 0 to 9, so 10 is the first one out of range.
        OrganProjectionList organs{organWith({{10, 0}})};
        // The temporary lives until the end of the full expression, which is long enough for its
        // pointers during the call.
        QVERIFY(!computeOrganValues(ProjectionFingers().pointers, organs, balance));

        OrganGroupList groups(1);
        // The organ list has one row: member 0 is valid and 5 is not, and one bad member is enough
        // for failure.
        groups[0].organs = {0, 5};
        double mid = -1;
        QVERIFY(!computeGroupValues(groups, organs, mid));
    }

    void groupValues()
    {
        Tables t(false);
        ProjectionFingers fingers;
        OrganBalance balance;
        // Has to run first, because the groups average the side values that this call writes into
        // t.organs.
        QVERIFY(computeOrganValues(fingers.pointers, t.organs, balance));

        double mid = 0;
        QVERIFY(computeGroupValues(t.doshas, t.organs, mid));
        // "Vata" counts "Colon - sigmoid" (6/1, left only) twice.
        const OrganGroup &vata = t.doshas[0];
        double leftSum = 0, rightSum = 0;
        int leftN = 0, rightN = 0;
        for (int k : vata.organs) {
            // A member counts for a side when it has that side, so the left and right means can
            // have different divisors.
            if (t.organs[k].leftValue > PresentSideLimit) {
                leftSum += t.organs[k].leftValue;
                ++leftN;
            }
            if (t.organs[k].rightValue > PresentSideLimit) {
                rightSum += t.organs[k].rightValue;
                ++rightN;
            }
        }
        QCOMPARE(leftN, 14); // 18 members, 4 of them right-only (5, 6, 26, 44)
        QCOMPARE(vata.leftValue, leftSum / leftN);
        QCOMPARE(vata.rightValue, rightSum / rightN);
        // The mean of the two side means, not of the member values.
        QCOMPARE(vata.value, (vata.leftValue + vata.rightValue) / 2);
        double sum = 0;
        for (const OrganGroup &g : t.doshas)
            sum += g.disbalance;
        // mid is the mean of the group disbalances, here over the three doshas.
        QCOMPARE(mid, sum / 3);

        // One-sided and empty groups.
        OrganGroupList groups(3);
        groups[0].organs = {2, 3}; // left-only organs
        groups[1].organs = {8, 9}; // right-only organs
        groups[2].organs = {};
        QVERIFY(computeGroupValues(groups, t.organs, mid));
        // Rows 2 and 3 read sectors 6/0 and 6/1, so the left mean is 6.05, and with no right side
        // that is the group value as well.
        QCOMPARE(groups[0].leftValue, (6.0 + 6.1) / 2);
        QCOMPARE(groups[0].rightValue, MissingSideValue);
        QCOMPARE(groups[0].value, groups[0].leftValue);
        QCOMPARE(groups[1].leftValue, MissingSideValue);
        QCOMPARE(groups[1].value, (4.0 + 4.1) / 2);
        QCOMPARE(groups[2].value, 0.0);
        QCOMPARE(groups[2].leftValue, MissingSideValue);
        QCOMPARE(groups[2].rightValue, MissingSideValue);
        QCOMPARE(mid, 0.0); // no two-sided group
    }

    void doshaDeviationsAndShares()
    {
        OrganGroupList doshas(3);
        doshas[0].leftValue = 4;
        doshas[0].rightValue = 6; // M 5
        doshas[1].leftValue = 6;
        doshas[1].rightValue = 8; // M 7
        doshas[2].leftValue = MissingSideValue;
        // M is the plain mean of both fields: (-1000000 + 1000006) / 2 = 3. Unlike in the group
        // values, the marker is not filtered out.
        doshas[2].rightValue = 1000006; // M 3, the marker taken as it stands
        std::vector<double> dev, perc;
        computeDoshaDeviations(doshas, dev, perc);
        // The mean of the three M is 5, so one percent is 0.05. The deviations are 0, 40 and -40
        // and the shares 100, 140 and 60.
        QCOMPARE(dev, std::vector<double>({0.0, (7 - 5.0) / 0.05, (3 - 5.0) / 0.05}));
        QCOMPARE(perc, std::vector<double>({5 / 5.0 * 100, 7 / 5.0 * 100, 3 / 5.0 * 100}));

        for (OrganGroup &g : doshas)
            g.leftValue = g.rightValue = 0;
        // Both vectors still hold the first results, so comparing the whole of perc shows that it
        // is replaced and not extended. With a mean of 0 the shares are 0 and the deviation is
        // -100, with no division by the mean.
        computeDoshaDeviations(doshas, dev, perc);
        QCOMPARE(perc, std::vector<double>({0.0, 0.0, 0.0}));
        QCOMPARE(dev[0], -100.0);
    }
};

VELMORA_TEST_MAIN(TestOrganProjection)
#include "tst_organprojection.moc"
