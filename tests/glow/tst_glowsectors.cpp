/*
 * Checks how glow pixels are shared out among angular sectors around a centre, and the areas,
 * noise counts and uniformity values derived from that. The tests build a Frame and a GlowResult,
 * run the sector functions on them and compare the sector sums with the totals in the record. Two
 * fast passes are held against slower references: the pixel pass against fillTriangle with
 * countSectorSpan, and the frame clean-up against a decision taken for each pixel by
 * GlowTest::PlainCleanUp. A record has to hold its centre, contour, ellipse and sector angles
 * before the statistics are computed, which is why ringRecord and raggedRecord prepare it in one
 * place.
 */
#include "glow/glowcleartest.h"
#include "glow/glowcontour.h"
#include "glow/glowhistogram.h"
#include "glow/glowresult.h"
#include "glow/glowsectorlist.h"
#include "glow/glowsectorstatistics.h"
#include "glow/glowsectortables.h"
#include "tests/glow/glowtestframes.h"
#include "tests/support/testmain.h"

#include "glow/glowmath.h"
#include <QRandomGenerator>

using GlowTest::Frame;

namespace {

using GlowAngles::Pi;
// Pi / 180, for writing expected angles in degrees. QCOMPARE compares doubles with a relative
// tolerance, so these products need not match the tables to the last bit.
constexpr double DegToRad = 0.017453292519943295;
using GlowAngles::Up;

// Serves both r.sectors and r.stats. The halves sectorTop and sectorBottom are kept outside these
// lists and have to be added separately.
int totalArea(const GlowSectorList &list)
{
    int sum = 0;
    for (const GlowSector &s : list)
        sum += s.area;
    return sum;
}

int totalIntensity(const GlowSectorList &list)
{
    int sum = 0;
    for (const GlowSector &s : list)
        sum += s.intensity;
    return sum;
}

// A ring frame measured up to its contour, with a round ellipse pointing up.
GlowResult ringRecord(Frame &f, int finger)
{
    // Centre (185, 142), radii 40 and 70: the centre suits the 370 x 285 frames the callers pass
    // in. The expected radii and areas in the tests come from these numbers.
    GlowTest::drawRing(f, 185, 142, 40, 70);
    GlowResult r(finger);
    buildOrganSectors(r.sectors, finger);
    // The segmentation comes before the contour because it puts the centroid, area and intensity
    // into r, and the contour is then analysed with that same record. Threshold 0 makes each
    // non-zero pixel glow. The frame is changed in place, and callers go on working with it.
    segmentGlow(f.data(), f.width, f.height, 30, r, 0);
    analyzeGlowContour(f.data(), f.width, f.height, r, GlowContourParams());
    // The ellipse is set by hand. Equal axes make it round, so theta alone decides where the
    // sectors lie.
    r.axisA = 40;
    r.axisB = 40;
    r.theta = Up;
    return r;
}

// A record whose outer contour around (cx, cy) follows the radii given per
// ray (-1: a ray that found no edge), the inner edge halfway out.
GlowResult raggedRecord(double cx, double cy, const std::vector<int> &outer)
{
    GlowResult r;
    r.cx = cx;
    r.cy = cy;
    // The loop below reads outer up to this index, so the vector needs at least ContourCapacity
    // entries; raggedRadii delivers 360, one per degree.
    r.contourSize = GlowResult::ContourCapacity;
    int x = 0;
    int y = 0;
    // The contour points are laid out from the whole-pixel centre, not from the fractional cx and
    // cy.
    glowCentreOf(cx, cy, x, y);
    for (int i = 0; i < r.contourSize; ++i) {
        GlowContourPoint &p = r.contour[i];
        p.angle = i * 2 * Pi / 360.0;
        p.outerRadius = outer[i];
        // Integer division: 25 gives 12, and the -1 of a missing ray gives 0, so such a ray has
        // outer radius -1 but inner radius 0.
        p.innerRadius = outer[i] / 2;
        // A missing ray is clamped to 0, which puts its contour points on the centre itself.
        const int reach = std::max(outer[i], 0);
        // The casts cut towards zero, so a point never lies farther out than its radius. A radius
        // of 50 at 45 degrees gives 35.36, cut to (35, 35), which is 49.5 from the centre.
        p.outerX = x + static_cast<int>(std::cos(p.angle) * reach);
        p.outerY = y + static_cast<int>(std::sin(p.angle) * reach);
        p.innerX = x + static_cast<int>(std::cos(p.angle) * (reach / 2));
        p.innerY = y + static_cast<int>(std::sin(p.angle) * (reach / 2));
        r.maxDistance = std::max(r.maxDistance, outer[i]);
    }
    return r;
}

// The outer radii of a ragged contour by name.
std::vector<int> raggedRadii(const QString &shape, int seed)
{
    std::vector<int> radii(360, 60);
    // Seeding here makes the random shapes the same on each run, whatever drew from the generator
    // before.
    seedGlowRandom(seed);
    for (int i = 0; i < 360; ++i) {
        // In the alternating shape the division by 3 gives groups of three rays: 0 to 2 reach 130,
        // 3 to 5 only 40, and so on. A name that matches no branch leaves the radius at 60.
        if (shape == "alternating")
            radii[i] = (i / 3) % 2 ? 40 : 130;
        else if (shape == "every other ray")
            radii[i] = i % 2 ? 25 : 110;
        else if (shape == "spikes")
            radii[i] = i == 100 ? 190 : (i == 290 ? 12 : (i == 200 || i == 201 ? 150 : 60));
        else if (shape == "random" || shape == "missing rays")
            radii[i] = 10 + static_cast<int>(glowRandom() % 150);
        else if (shape == "pixels on the contour")
            // The rays around (36, 48), (48, 36) and their mirror images end
            // at 60, a distance those pixels have; the ones between stay
            // nearer or reach farther, and the rays at multiples of 45
            // degrees end at a whole pixel.
            radii[i] = i % 45 == 0 ? 50 : ((i / 5) % 2 ? 45 : 75);
    }
    // 36 * 36 + 48 * 48 = 60 * 60, and those pixels lie at 36.87 and 53.13 degrees, hence the rays
    // on either side of each. The loop above gave these rays 45 or 75, so this has to run after
    // it. The last index is 3 * 90 + 54 = 324.
    if (shape == "pixels on the contour")
        for (int quarter = 0; quarter < 4; ++quarter)
            for (int k : {36, 37, 53, 54})
                radii[quarter * 90 + k] = 60;
    // Set after the radii are drawn, so a missing ray still uses up its random number and the
    // other rays keep theirs. It hits 0, 17, 34 and so on to 357, which makes 22 rays.
    if (shape == "missing rays")
        for (int i = 0; i < 360; i += 17)
            radii[i] = -1;
    return radii;
}

// Span callback that records spans reaching outside the picture.
int spanWidth = 0;
// The callback's signature has no room for test data, so the width and the counters live here. A
// test must set spanWidth and reset spansOutside before it calls fillTriangle.
int spansOutside = 0;
int spanPixels = 0;
void checkSpan(const unsigned char *, unsigned char *, GlowSector &, const GlowResult &, int x, int,
               int count)
{
    // An empty span counts as a mistake too. With a width of 37, a span from 30 with 7 pixels ends
    // exactly at the edge and passes, while 8 pixels are outside.
    if (x < 0 || count < 1 || x + count > spanWidth)
        ++spansOutside;
    spanPixels += count;
}

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data is not a test itself: it fills
// the table of rows with which the slot of the same name is then run.
class TestGlowSectors : public QObject
{
    Q_OBJECT

private slots:
    void organTablesCoverTheCircle();
    void organTableNames();
    void unknownFingerGivesNoSectors();
    void equalSectors();
    void angleHelpers();
    void sectorsShareEveryGlowPixelOnce();
    void sharedBorderGoesToTheFirstSector();
    void centreRowBelongsToTheTop();
    void invalidEllipseLeavesTheSectorsAlone();
    void recordWithoutContour();
    void triangleFill();
    void triangleSpansStayInsideThePicture();
    void uniformityOfARing();
    void innerNoiseInsideTheFinger();
    void pixelPassMatchesTheSpanCallback();
    void frameCleanUpMatchesThePixelDecisions_data();
    void frameCleanUpMatchesThePixelDecisions();
};

// Two checks complement each other: the sum of the spans alone could hide a gap made up for by an
// overlap, so single angles are tested as well.
void TestGlowSectors::organTablesCoverTheCircle()
{
    for (int finger = 0; finger < 10; ++finger) {
        const GlowSectorList list(finger);
        QVERIFY(!list.empty());
        double covered = 0;
        for (std::size_t i = 0; i < list.size(); ++i) {
            const GlowSector &s = list[i];
            covered += angleSpan(s.startAngle, s.endAngle);
            // A fresh table starts with nothing counted, and -1 stands for no contour point
            // assigned yet.
            QCOMPARE(s.area, 0);
            QCOMPARE(s.startContourIndex, -1);
            QCOMPARE(s.endContourIndex, -1);
            // Only the last row wraps through 0.
            QCOMPARE(s.startAngle > s.endAngle, i + 1 == list.size());
        }
        QVERIFY2(std::abs(covered - 2 * Pi) < 1e-9, qPrintable(QString::number(finger)));
        // Each degree of the circle lies in exactly one sector.
        for (int degree = 0; degree < 360; ++degree) {
            // Sampling at half degrees keeps clear of borders at whole degrees, such as the
            // thumb's 280 and 315, where rounding could put the sample into the neighbouring
            // sector.
            const double a = (degree + 0.5) * DegToRad;
            int hits = 0;
            for (const GlowSector &s : list)
                hits += angleInSector(s.startAngle, s.endAngle, a) ? 1 : 0;
            QCOMPARE(hits, 1);
        }
    }
}

// Pins down single table entries by name and angle, and checks that finger 5 shares the names and
// start angles of finger 0.
void TestGlowSectors::organTableNames()
{
    const GlowSectorList thumb(0);
    const GlowSectorList leftThumb(5);
    QCOMPARE(thumb.size(), std::size_t(8));
    QCOMPARE(leftThumb.size(), thumb.size());
    for (std::size_t i = 0; i < thumb.size(); ++i) {
        QCOMPARE(QByteArray(thumb[i].name), QByteArray(leftThumb[i].name));
        QCOMPARE(thumb[i].startAngle, leftThumb[i].startAngle);
    }
    QCOMPARE(QByteArray(thumb[0].name), QByteArray("Right eye"));
    QCOMPARE(thumb[0].startAngle, 280 * DegToRad);
    QCOMPARE(thumb[0].endAngle, 315 * DegToRad);
    QCOMPARE(QByteArray(thumb[7].name), QByteArray("Cerebral zone (cortex)"));
    // Without a female name nameW is the name.
    QCOMPARE(QByteArray(thumb[3].nameW), QByteArray(thumb[3].name));

    const GlowSectorList rightIndex(1);
    QCOMPARE(rightIndex.size(), std::size_t(9));
    QCOMPARE(QByteArray(rightIndex[3].name), QByteArray("Sacrum, Prostate"));
    QCOMPARE(QByteArray(rightIndex[3].nameW), QByteArray("Sacrum"));
    QCOMPARE(QByteArray(rightIndex[8].name), QByteArray("Transverse colon"));

    // Indexed by finger number. The counts of 5 to 9 repeat those of 0 to 4, one hand after the
    // other.
    const int sizes[10] = {8, 9, 7, 9, 6, 8, 9, 7, 9, 6};
    for (int finger = 0; finger < 10; ++finger)
        QCOMPARE(GlowSectorList(finger).size(), std::size_t(sizes[finger]));

    const GlowSectorList rightLittle(4);
    QCOMPARE(QByteArray(rightLittle[2].nameW), QByteArray("Mammary glands, Respiratory system"));
    const GlowSectorList leftMiddle(7);
    QCOMPARE(QByteArray(leftMiddle[0].name), QByteArray("Cardiovascular system"));
    QCOMPARE(leftMiddle[0].startAngle, 210 * DegToRad);
    QCOMPARE(leftMiddle[0].endAngle, 330 * DegToRad);
    const GlowSectorList leftLittle(9);
    QCOMPARE(QByteArray(leftLittle[0].name), QByteArray("Left part of heart"));
    QCOMPARE(QByteArray(leftLittle[4].name), QByteArray("Right part of heart"));
}

// The list is filled with a valid finger before each bad number, so an empty result shows that
// buildOrganSectors drops the old sectors and does not merely add none.
void TestGlowSectors::unknownFingerGivesNoSectors()
{
    GlowSectorList list(3);
    QVERIFY(!list.empty());
    buildOrganSectors(list, 10);
    QVERIFY(list.empty());
    buildOrganSectors(list, 2);
    buildOrganSectors(list, -1);
    QVERIFY(list.empty());
    QVERIFY(GlowSectorList(11).empty());
}

void TestGlowSectors::equalSectors()
{
    GlowSectorList list;
    buildEqualSectors(list, 16);
    QCOMPARE(list.size(), std::size_t(16));
    for (int i = 0; i < 16; ++i) {
        QCOMPARE(QByteArray(list[i].name), QByteArray::number(i + 1));
        QCOMPARE(QByteArray(list[i].nameW), QByteArray::number(i + 1));
        // Each of the 16 sectors spans 22.5 degrees, so number 16 at index 15 starts at 337.5.
        QCOMPARE(list[i].startAngle, 360.0 * i / 16 * DegToRad);
    }
    QCOMPARE(list[15].startAngle, 337.5 * DegToRad);
    // The last end stays at 360 degrees and is not folded back to 0. With 0 the start would exceed
    // the end and the sector would be read as one that wraps.
    QCOMPARE(list[15].endAngle, 360.0 * DegToRad);
    QVERIFY(list[15].startAngle < list[15].endAngle); // does not wrap

    // n < 1 leaves the list as it was.
    buildEqualSectors(list, 0);
    QCOMPARE(list.size(), std::size_t(16));
    // A valid count replaces the list, it does not append: 3 sectors remain, not 19.
    buildEqualSectors(list, 3);
    QCOMPARE(list.size(), std::size_t(3));

    // Sector names are cut to 99 characters and the terminating zero.
    GlowSectorList named;
    const QByteArray longName(150, 'x');
    // addGlowSector takes degrees, while the sectors store radians. No second name is passed, so
    // nameW receives the same shortened text.
    addGlowSector(named, 0, 10, longName.constData());
    QCOMPARE(int(qstrlen(named[0].name)), 99);
    QCOMPARE(int(qstrlen(named[0].nameW)), 99);
    char buffer[4];
    // The return value is the length the full text would have, 6, even though only three digits
    // and the terminating zero fit into the four bytes.
    QCOMPARE(formatString(buffer, sizeof(buffer), "%d", 123456), 6);
    QCOMPARE(QByteArray(buffer), QByteArray("123"));
}

void TestGlowSectors::angleHelpers()
{
    // A sector whose start exceeds its end runs through 0, so both 6.0 and 0.3 lie in it. The
    // start belongs to the sector and the end does not, which gives a border angle to exactly one
    // of two neighbours.
    QVERIFY(angleInSector(5.5, 0.8, 6.0));
    QVERIFY(angleInSector(5.5, 0.8, 0.3));
    QVERIFY(!angleInSector(5.5, 0.8, 0.8));
    QVERIFY(angleInSector(5.5, 0.8, 5.5));
    QVERIFY(angleInSector(1.0, 2.0, 1.0));
    QVERIFY(!angleInSector(1.0, 2.0, 2.0));
    QCOMPARE(angleSpan(5.5, 0.8), 0.8 - 5.5 + 2 * Pi);
    // A full circle must keep its span of 2 * Pi, while equal angles span 0. The two cases would
    // be mixed up if the difference were simply reduced modulo a full turn.
    QCOMPARE(angleSpan(0.0, 2 * Pi), 2 * Pi);
    QCOMPARE(angleSpan(1.0, 1.0), 0.0);
    // Whole turns are taken off: five turns plus 1 radian leave 1. The tolerance allows for
    // rounding in that reduction.
    QVERIFY(std::abs(angleSpan(0.0, 5 * 2 * Pi + 1.0) - 1.0) < 1e-9);
}

void TestGlowSectors::sectorsShareEveryGlowPixelOnce()
{
    // These four fingers have tables of 8, 7, 9 and 6 sectors, so each table size occurs once.
    for (int finger : {0, 2, 6, 9}) {
        Frame f(370, 285);
        GlowResult r = ringRecord(f, finger);
        computeSectorStatistics(f.data(), f.width, f.height, r, false);
        // At most once: where two sector triangles meet, a pixel may fall
        // between their rounded edges. The halves cover every row.
        QVERIFY(totalArea(r.sectors) <= r.area);
        // The ring has about Pi * (70 * 70 - 40 * 40) = 10367 pixels, so roughly 52 of them may be
        // lost along the sector borders.
        QVERIFY(totalArea(r.sectors) > 0.995 * r.area);
        QVERIFY(totalIntensity(r.sectors) <= r.intensity);
        QCOMPARE(r.sectorTop.area + r.sectorBottom.area, r.area);
        QCOMPARE(r.sectorTop.intensity + r.sectorBottom.intensity, r.intensity);
        for (const GlowSector &s : r.sectors) {
            QVERIFY(s.area > 0);
            QVERIFY(s.startContourIndex >= 0);
            QVERIFY(s.innerArea > 0);
            QVERIFY(s.outerContourArea > s.innerArea);
            // The ring was drawn with radii 40 and 70; the measured means may be up to a pixel
            // off.
            QVERIFY(s.innerContourRadius >= 40 && s.innerContourRadius <= 41);
            QVERIFY(s.outerContourRadius >= 69 && s.outerContourRadius <= 70);
            // For the whole record this value is the outer contour length divided by the inner
            // one, see uniformityOfARing. Two circles of 70 and 40 give 1.75, and the limits leave
            // room for the stepped outlines.
            QVERIFY(s.coeffEntropy > 1.3 && s.coeffEntropy < 2.0);
            QCOMPARE(s.midIntensity, double(s.intensity) / s.area);
            QCOMPARE(s.normArea, double(s.area) / s.innerArea);
            // The finger itself (inside the inner contour) is dark.
            QVERIFY(s.innerNoiseArea <= s.area / 50);
        }
        // The sector's share of the glow follows its angle: the glow is even.
        for (const GlowSector &s : r.sectors) {
            // The thumb's first sector spans 35 of 360 degrees, so about 1008 of the 10367 pixels
            // are expected. The tolerance is three percent of the whole ring, not of the sector.
            const double share = angleSpan(s.startAngle, s.endAngle) / (2 * Pi);
            QVERIFY(std::abs(s.area - share * r.area) < 0.03 * r.area);
        }
    }
}

void TestGlowSectors::sharedBorderGoesToTheFirstSector()
{
    // A glow line straight down from the centre lies on the border between
    // a sector ending at 90 degrees and one starting there.
    Frame f(100, 100);
    // Rows 51 to 89 give 39 pixels. The centre pixel itself stays dark. Rows grow downwards, so
    // with theta 0 the line lies at 90 degrees.
    for (int y = 51; y < 90; ++y)
        f.at(50, y) = 100;
    // Both orders are tried: the line goes to index 0 each time, so the position in the list
    // decides and not the angle.
    for (bool lowerFirst : {true, false}) {
        GlowResult r;
        r.cx = 50;
        r.cy = 50;
        r.theta = 0;
        addGlowSector(r.sectors, 0, 90, "lower");
        addGlowSector(r.sectors, 90, 180, "upper");
        if (!lowerFirst)
            std::swap(r.sectors[0], r.sectors[1]);
        computeSectorStatistics(f.data(), f.width, f.height, r, false);
        QCOMPARE(r.sectors[0].area, 39);
        QCOMPARE(r.sectors[1].area, 0);
    }
}

void TestGlowSectors::centreRowBelongsToTheTop()
{
    Frame f(80, 60);
    for (int x = 10; x < 70; ++x)
        f.at(x, 30) = 50;
    GlowResult r;
    // The fractional centre lies in the pixel row 30, the one that is lit. All 60 pixels must go
    // to the top half, none to both halves and none to neither.
    r.cx = 40.7;
    r.cy = 30.2;
    addGlowSector(r.sectors, 0, 360, "all");
    computeSectorStatistics(f.data(), f.width, f.height, r, false);
    QCOMPARE(r.sectorTop.area, 60);
    QCOMPARE(r.sectorBottom.area, 0);
    QCOMPARE(r.sectorTop.intensity, 60 * 50);
    QCOMPARE(r.sectorTop.midIntensity, 50.0);
}

void TestGlowSectors::invalidEllipseLeavesTheSectorsAlone()
{
    Frame f(370, 285);
    GlowResult r = ringRecord(f, 3);
    // Only the axes are spoilt. The frame still holds the ring and the record its contour, so the
    // zeros below can only come from the ellipse being refused.
    r.axisA = -1;
    r.axisB = -1;
    computeSectorStatistics(f.data(), f.width, f.height, r, false);
    QCOMPARE(totalArea(r.sectors), 0);
    QCOMPARE(r.sectors[0].startContourIndex, -1);
    QCOMPARE(r.sectorTop.area, 0);
    // The uniformity pass refuses the ellipse as well: nothing is counted in r.stats, and varS and
    // varI read 100, far from the values below 3 that an even ring gives.
    computeSectorUniformity(f.data(), f.width, f.height, r);
    QCOMPARE(totalArea(r.stats), 0);
    QCOMPARE(r.varS, 100.0);
    QCOMPARE(r.varI, 100.0);
}

void TestGlowSectors::recordWithoutContour()
{
    Frame f(200, 100);
    GlowTest::drawDisc(f, 150, 60, 10, 80);
    GlowResult r(2);
    buildOrganSectors(r.sectors, 2);
    // analyzeGlowContour is left out on purpose, so the record has a centre and totals but no
    // contour points.
    segmentGlow(f.data(), f.width, f.height, 30, r, 0);
    QCOMPARE(r.contourSize, 0);
    computeSectorStatistics(f.data(), f.width, f.height, r, false);
    // The pixels are still counted, within the farthest corner's distance.
    QVERIFY(totalArea(r.sectors) <= r.area);
    // The limit is looser than for the ring because a disc of radius 10 has only about 314 pixels,
    // and a few lost along the borders weigh more.
    QVERIFY(totalArea(r.sectors) > 0.95 * r.area);
    for (const GlowSector &s : r.sectors) {
        QCOMPARE(s.startContourIndex, -1);
        QCOMPARE(s.endContourIndex, -1);
        QCOMPARE(s.innerArea, 0);
        QCOMPARE(s.innerContourLength, 0.0);
        QCOMPARE(s.innerNoiseArea, 0);
    }
    computeSectorUniformity(f.data(), f.width, f.height, r);
    QCOMPARE(r.varR, 100.0);
    QCOMPARE(r.innerArea, 0.0);
    // normArea divides by the inner area and outerFormCoeff by the outer contour area. Without a
    // contour both divisors are missing, and the results have to be 0 and not infinite.
    QCOMPARE(r.normArea, 0.0);
    QCOMPARE(r.innerNoiseArea, 0);
    QCOMPARE(r.outerFormCoeff, 0.0);
    QVERIFY(totalArea(r.stats) <= r.area);
}

void TestGlowSectors::triangleFill()
{
    // A frame of ones makes each pixel count as glow, so the area equals the number of pixels
    // filled.
    Frame ones(20, 20, 1);
    std::vector<unsigned char> mask(400, 0);
    GlowResult r;
    GlowSector s;
    // The sector and the mask are shared by the calls: the area adds up, and a pixel marked by one
    // triangle is not counted again by the next.
    auto fill = [&](int x0, int y0, int x1, int y1, int x2, int y2) {
        fillTriangle(x0, y0, x1, y1, x2, y2, s, r, ones.data(), mask.data(), 20, 20,
                     countSectorSpan);
    };
    // Three vertices on one row, or on one column: nothing.
    fill(2, 5, 8, 5, 15, 5);
    fill(3, 1, 3, 9, 3, 15);
    // Wholly left of, above, below or right of the picture: nothing.
    fill(-10, 2, -2, 8, -5, 15);
    fill(2, -10, 8, -3, 15, -1);
    fill(2, 25, 8, 21, 15, 30);
    fill(20, 2, 25, 8, 30, 15);
    // One check covers the six calls above, as a pixel counted by one of them would still be in
    // the sum.
    QCOMPARE(s.area, 0);

    // Two halves of a square share their diagonal: every pixel once.
    fill(0, 0, 9, 0, 9, 9);
    fill(0, 0, 0, 9, 9, 9);
    // Edges and corners belong to a triangle. Each half has 55 pixels, and the 10 on the diagonal
    // are in both: 55 + 55 - 10 = 100.
    QCOMPARE(s.area, 100);

    // A triangle larger than the picture covers all of it.
    std::fill(mask.begin(), mask.end(), 0);
    // The square's 100 pixels were marked, so without the cleared mask they would be skipped here.
    // A new sector starts from 0, and the expected count is 20 * 20.
    GlowSector all;
    fillTriangle(-40, 100, 10, -100, 60, 100, all, r, ones.data(), mask.data(), 20, 20,
                 countSectorSpan);
    QCOMPARE(all.area, 400);
}

void TestGlowSectors::triangleSpansStayInsideThePicture()
{
    QRandomGenerator random(12345);
    const int w = 37;
    const int h = 23;
    Frame ones(w, h, 1);
    std::vector<unsigned char> mask(w * h, 0);
    GlowResult r;
    GlowSector s;
    // Must be set before the first triangle, because checkSpan compares each span with it.
    spanWidth = w;
    spansOutside = 0;
    for (int i = 0; i < 20000; ++i) {
        // Half of the triangles inside the picture, half reaching far out.
        const int reach = i % 2 ? w : 4 * w;
        // Coordinates run from 0 to 36 for odd i. For even i they run from -37 to 110, so corners
        // fall on either side of the picture.
        const int offset = i % 2 ? 0 : -w;
        int v[6];
        for (int k = 0; k < 6; ++k)
            v[k] = offset + random.bounded(reach);
        fillTriangle(v[0], v[1], v[2], v[3], v[4], v[5], s, r, ones.data(), mask.data(), w, h,
                     checkSpan);
    }
    QCOMPARE(spansOutside, 0);
    // Shows that the callback was reached; with no spans at all the check above would pass without
    // proving anything.
    QVERIFY(spanPixels > 0);
}

void TestGlowSectors::uniformityOfARing()
{
    Frame f(370, 285);
    GlowResult r = ringRecord(f, 1);
    // The call builds the 16 sectors in r.stats itself and returns the inner area in pixels, which
    // it also stores in r.innerArea.
    const int inner = computeSectorUniformity(f.data(), f.width, f.height, r);
    QCOMPARE(r.stats.size(), std::size_t(16));
    QVERIFY(totalArea(r.stats) <= r.area);
    QVERIFY(totalArea(r.stats) > 0.995 * r.area);
    QVERIFY2(r.varS < 3.0, qPrintable(QString::number(r.varS)));
    QVERIFY(r.varI < 3.0);
    QVERIFY(r.varR < 2.0);
    QCOMPARE(r.innerArea, double(inner));
    // The ideal inner area is about 5027 pixels and the outer one 15394, so the six percent allow
    // for some 302 and 924 pixels.
    QVERIFY(std::abs(inner - Pi * 40 * 40) < 0.06 * Pi * 40 * 40);
    QVERIFY(std::abs(r.outerContourArea - Pi * 70 * 70) < 0.06 * Pi * 70 * 70);
    // The polygons through truncated points step around the circles.
    QVERIFY2(r.innerContourLength > 2 * Pi * 40 && r.innerContourLength < 1.3 * 2 * Pi * 40,
             qPrintable(QString::number(r.innerContourLength)));
    QVERIFY2(r.outerContourLength > 2 * Pi * 69 && r.outerContourLength < 1.2 * 2 * Pi * 70,
             qPrintable(QString::number(r.outerContourLength)));
    QCOMPARE(r.coeffEntropy, r.outerContourLength / r.innerContourLength);
    // The squared length divided by 4 * Pi times the area. For a true circle this is (2 * Pi *
    // R)^2 / (4 * Pi * Pi * R^2) = 1.
    QCOMPARE(r.outerFormCoeff,
             r.outerContourLength * r.outerContourLength / (r.outerContourArea * 4 * Pi));
    // The stepped outer polygon is longer than a circle: above 1.
    QVERIFY2(r.outerFormCoeff > 1.0 && r.outerFormCoeff < 1.5,
             qPrintable(QString::number(r.outerFormCoeff)));
    QCOMPARE(r.normArea, double(r.area) / inner);
    QVERIFY(r.innerContourRadius >= 40 && r.innerContourRadius <= 41);
}

void TestGlowSectors::innerNoiseInsideTheFinger()
{
    // Glow pixels within the inner contour (noise on the finger) count as
    // inner noise of their sector and of the record.
    Frame f(370, 285);
    GlowResult r = ringRecord(f, 0);
    // Drawn after ringRecord, so neither the centroid nor the contour is affected by it. The
    // corner farthest from the centre, (180, 110), is about 32.4 away and thus well within the
    // inner radius of 40.
    GlowTest::fillRect(f, 180, 110, 10, 10, 90); // 100 pixels on the finger, above the centre
    computeSectorStatistics(f.data(), f.width, f.height, r, false);
    computeSectorUniformity(f.data(), f.width, f.height, r);
    int noise = 0;
    for (const GlowSector &s : r.sectors)
        noise += s.innerNoiseArea;
    // A lower limit only, since pixels of the ring close to the inner contour may be counted along
    // with the patch.
    QVERIFY(noise >= 100);
    QCOMPARE(r.innerNoiseArea, noise);
    // The share is capped at 100. With 100 noise pixels on an inner area near 5027 it is about 2
    // percent.
    QCOMPARE(r.innerNoiseAreaPercent, std::min(100.0, noise * 100.0 / r.innerArea));
    // theta points up: the patch lies in the thumb's cerebral zone (315..45
    // degrees from theta).
    QVERIFY(r.sectors[7].innerNoiseArea >= 100);
    QVERIFY(r.sectorTop.innerNoiseArea >= 100);
    QVERIFY(r.sectors[7].innerNoiseAreaPercent > 0);
}

void TestGlowSectors::pixelPassMatchesTheSpanCallback()
{
    // The pixel pass decides most pixels from a fast angle estimate; the
    // span callback asks insideContourAt for every one. Both must count the
    // same pixels, sector by sector, on frames with noise on the finger.
    for (int seed = 1; seed <= 6; ++seed) {
        Frame f = GlowTest::cameraLikeFrame(seed % 2 ? 370 : 640, seed % 2 ? 285 : 480, seed);
        GlowResult r(seed);
        GlowTest::measureFrame(f.data(), f.width, f.height, seed, r);
        seedGlowRandom(seed);
        // The noise is added after measureFrame, so the contour stays that of the undisturbed
        // frame and noise falls on both sides of it.
        for (int i = 0; i < 2000; ++i)
            f.at(glowRandom() % f.width, glowRandom() % f.height) = 1 + glowRandom() % 200;
        // A different turn for each seed moves the sector borders to other pixels.
        r.theta += 0.3 * seed;

        GlowSectorList fast = r.sectors;
        // Only the angles are carried over, so counts left by measureFrame cannot add to those
        // compared below.
        for (GlowSector &sector : fast)
            sector = GlowSector{sector.startAngle, sector.endAngle};
        r.sectors = fast;
        computeSectorStatistics(f.data(), f.width, f.height, r, false);

        int cx = 0;
        int cy = 0;
        glowCentre(r, cx, cy);
        const double R = r.maxDistance * 1.1;
        // One mask for all sectors, filled in list order, so a pixel on a shared border goes to
        // the earlier sector here too.
        std::vector<unsigned char> mask(f.pixels.size(), 0);
        for (std::size_t i = 0; i < fast.size(); ++i) {
            GlowSector exact{fast[i].startAngle, fast[i].endAngle};
            const double a0 = exact.startAngle + r.theta;
            const double a1 = exact.endAngle + r.theta;
            // The far side of a triangle comes closest to the centre in its middle, at reach *
            // cos(half the angle). Dividing by the cosine moves that side out to R: for 60 degrees
            // reach is 1.155 * R. A wrapping sector from 315 to 45 has a half difference of -135
            // degrees, and the absolute value gives the same 0.707 as 45. For a half circle the
            // cosine is 0, hence the limit.
            const double c = std::abs(std::cos((a1 - a0) / 2));
            const double reach = c > 1e-6 ? R / c : R;
            fillTriangle(cx, cy, cx + int(reach * std::cos(a0)), cy + int(reach * std::sin(a0)),
                         cx + int(reach * std::cos(a1)), cy + int(reach * std::sin(a1)), exact, r,
                         f.data(), mask.data(), f.width, f.height, countSectorSpan);
            QCOMPARE(r.sectors[i].area, exact.area);
            QCOMPARE(r.sectors[i].intensity, exact.intensity);
            QCOMPARE(r.sectors[i].innerNoiseArea, exact.innerNoiseArea);
        }
        // The noise on the finger is inner noise.
        int noise = 0;
        for (const GlowSector &sector : r.sectors)
            noise += sector.innerNoiseArea;
        // Makes sure that pixels inside the contour took part; otherwise the comparison would
        // leave that decision untested.
        QVERIFY(noise > 50);
    }
}

void TestGlowSectors::frameCleanUpMatchesThePixelDecisions_data()
{
    // Column names and types have to match the QFETCH lines of the test. The fractional centres
    // exercise the step to a whole-pixel centre.
    QTest::addColumn<QString>("shape");
    QTest::addColumn<int>("seed");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<double>("cx");
    QTest::addColumn<double>("cy");

    QTest::newRow("alternating") << "alternating" << 1 << 640 << 480 << 320.0 << 240.0;
    QTest::newRow("every other ray") << "every other ray" << 2 << 640 << 480 << 301.5 << 250.7;
    QTest::newRow("spikes") << "spikes" << 3 << 640 << 480 << 330.0 << 235.0;
    QTest::newRow("random") << "random" << 4 << 640 << 480 << 320.25 << 240.75;
    // Random radii reach 159 at most. Around row 170 of 340 they end between rows 11 and 329,
    // which keeps the contour inside the picture as the test demands.
    QTest::newRow("random small") << "random" << 5 << 370 << 340 << 185.0 << 170.0;
    QTest::newRow("missing rays") << "missing rays" << 6 << 640 << 480 << 318.0 << 242.0;
    QTest::newRow("pixels on the contour")
            << "pixels on the contour" << 7 << 370 << 285 << 185.0 << 142.0;
    // The centre columns are ignored for camera frames, where measureFrame finds the centre.
    QTest::newRow("camera-like 370") << "camera" << 1 << 370 << 285 << 0.0 << 0.0;
    QTest::newRow("camera-like 640") << "camera" << 2 << 640 << 480 << 0.0 << 0.0;
}

void TestGlowSectors::frameCleanUpMatchesThePixelDecisions()
{
    // The frame pass decides whole stretches of a row at once where it can;
    // image and histogram must be those of the decision taken pixel by
    // pixel with insideOuterContour, with glow noise inside and outside
    // the contour.
    QFETCH(QString, shape);
    QFETCH(int, seed);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(double, cx);
    QFETCH(double, cy);

    Frame f(width, height);
    GlowResult r;
    if (shape == "camera") {
        f = GlowTest::cameraLikeFrame(width, height, seed);
        r = GlowResult(seed);
        GlowTest::PipelineSettings settings;
        settings.clean = false;
        GlowTest::measureFrame(f.data(), f.width, f.height, seed, r, settings);
        QCOMPARE(r.contourSize, 360);
        seedGlowRandom(seed);
        for (int i = 0; i < 20000; ++i)
            f.at(glowRandom() % f.width, glowRandom() % f.height) = 1 + glowRandom() % 200;
    } else {
        r = raggedRecord(cx, cy, raggedRadii(shape, seed));
        // raggedRecord measures no ellipse, so one with positive axes is supplied.
        r.axisA = 50;
        r.axisB = 40;
        r.theta = Up;
        // Another seed than the one used for the radii, so the noise does not repeat the numbers
        // that shaped the contour.
        seedGlowRandom(seed + 100);
        for (unsigned char &p : f.pixels)
            p = glowRandom() % 5 < 3 ? static_cast<unsigned char>(1 + glowRandom() % 255) : 0;
    }

    const GlowTest::PlainCleanUp plain(r, f.width, f.height);
    // The box around the contour must leave at least one pixel free on each side, so that no case
    // is cut off by the picture's edge.
    QVERIFY(plain.minX > 0 && plain.maxX < f.width - 1 && plain.minY > 0
            && plain.maxY < f.height - 1);
    const GlowClear::ClearBounds bounds(r, f.width, f.height);
    QVERIFY(bounds.active());
    // The box is compared first: a wrong limit shows up here by name and not only as a wrong pixel
    // later.
    QCOMPARE(bounds.minX(), plain.minX);
    QCOMPARE(bounds.maxX(), plain.maxX);
    QCOMPARE(bounds.minY(), plain.minY);
    QCOMPARE(bounds.maxY(), plain.maxY);
    Frame expected = f;
    int kept = 0;
    int cleared = 0;
    for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < f.width; ++x) {
            const bool stays = plain.keeps(x, y);
            if (!stays && f.at(x, y) != 0) {
                expected.at(x, y) = 0;
                const int dx = x - plain.cx;
                const int dy = y - plain.cy;
                // Only cleared pixels within the largest radius are counted. Those in the far
                // corners are easy to decide and would satisfy the check below on their own.
                cleared += dx * dx + dy * dy <= plain.rMax * plain.rMax;
            }
            kept += stays && f.at(x, y) != 0;
        }
    // Both decisions occur between the smallest and the largest radius.
    QVERIFY(kept > 0);
    QVERIFY(cleared > 0);
    int expectedHistogram[256];
    computeHistogram(expected.data(), expected.width, expected.height, expectedHistogram);

    Frame pass = f;
    int histogram[256];
    // Counted before the pass, which has to keep it up to date: each pixel it clears must move
    // from its old level to level 0.
    computeHistogram(pass.data(), pass.width, pass.height, histogram);
    computeFrameSectorStatistics(pass.data(), pass.width, pass.height, r, nullptr, true, histogram);
    for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < f.width; ++x)
            if (pass.at(x, y) != expected.at(x, y))
                QFAIL(qPrintable(QStringLiteral("frame pass, pixel (%1, %2)").arg(x).arg(y)));
    for (int v = 0; v < 256; ++v)
        QCOMPARE(histogram[v], expectedHistogram[v]);

    // A new copy of the untouched frame, since pass has been cleaned already. The clean-up on its
    // own must give the same image as the combined pass.
    Frame alone = f;
    clearOutsideGlowBounds(alone.data(), alone.width, alone.height, r);
    for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < f.width; ++x)
            if (alone.at(x, y) != expected.at(x, y))
                QFAIL(qPrintable(QStringLiteral("clean-up, pixel (%1, %2)").arg(x).arg(y)));
}

// The class uses Q_OBJECT inside a .cpp file, so the moc output is included after it.
VELMORA_TEST_MAIN(TestGlowSectors)
#include "tst_glowsectors.moc"
