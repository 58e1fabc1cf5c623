/*
 * Checks how a GlowResult starts out, what reset and release leave behind once an image has been
 * segmented into it, and the rules its sector names and contour points follow. Synthetic discs in
 * a 60 x 40 frame go through segmentGlow to fill a record before it is cleared. The tests share no
 * state; each one builds its own frames and records.
 */
#include "glow/glowcalibration.h"
#include "glow/glowresult.h"
#include "glow/glowsectorlist.h"
#include "glow/glowsegmentation.h"
#include "tests/glow/glowtestframes.h"
#include "tests/support/testmain.h"

class TestGlowRecords : public QObject
{
    Q_OBJECT

private slots:
    void freshRecord();
    void resetStartsOver();
    void releaseFreesEverything();
    void sectorNames();
    void contourPointLayout();
};

void TestGlowRecords::freshRecord()
{
    const GlowResult r(7);
    QCOMPARE(r.finger, 7);
    QCOMPARE(int(r.threshold), 255);
    QCOMPARE(r.contourSize, 0);
    QCOMPARE(r.blobCount, 0);
    QVERIFY(r.blobs.empty());
    // QCOMPARE on doubles uses a relative tolerance, so a comparison with 0.0 passes only for an
    // exact zero.
    QCOMPARE(r.axisA, 0.0);
    QCOMPARE(r.axisB, 0.0);
    QCOMPARE(r.theta, 0.0);
    QCOMPARE(r.area, 0);
    QCOMPARE(r.energy, 0.0);
    QCOMPARE(r.varSCal, 0.0);
    QCOMPARE(r.stress, 0.0);
    QVERIFY(r.sectors.empty());
    QVERIFY(r.stats.empty());
    for (int i = 0; i < 256; ++i) {
        QCOMPARE(r.spectrum[i], 0);
        QCOMPARE(r.filtered[i], 0);
    }
    // The two halves meet without a gap: the bottom covers 0 to pi, the top pi to 2 pi.
    QCOMPARE(r.sectorTop.startAngle, 3.141592653589793);
    QCOMPARE(r.sectorTop.endAngle, 2 * 3.141592653589793);
    QCOMPARE(r.sectorBottom.startAngle, 0.0);
    QCOMPARE(r.sectorBottom.endAngle, 3.141592653589793);
    QCOMPARE(r.sectorTop.name[0], '\0');
    QCOMPARE(r.sectorTop.startContourIndex, -1);
    QCOMPARE(r.sectorBottom.endContourIndex, -1);
    QCOMPARE(r.sectorBottom.area, 0);
}

void TestGlowRecords::resetStartsOver()
{
    GlowTest::Frame f(60, 40);
    GlowTest::drawDisc(f, 30, 20, 8, 100);
    GlowResult r(1);
    r.sectors = GlowSectorList(1);
    segmentGlow(f.data(), f.width, f.height, 1, r, 0);
    // Values planted by hand, so that the zeros expected after the reset come from clearing and
    // not from untouched fields.
    r.contourSize = 360;
    r.axisA = 12;
    r.sectorTop.area = 5;
    QVERIFY(r.area > 0);

    r.reset(4);
    QCOMPARE(r.finger, 4);
    QCOMPARE(r.area, 0);
    QCOMPARE(r.sumX, 0);
    QCOMPARE(r.blobCount, 0);
    QVERIFY(r.blobs.empty());
    QCOMPARE(r.contourSize, 0);
    QCOMPARE(r.axisA, 0.0);
    QCOMPARE(int(r.threshold), 255);
    QCOMPARE(r.spectrum[100], 0);
    QVERIFY(r.sectors.empty());
    QCOMPARE(r.sectorTop.area, 0);
    QCOMPARE(r.sectorTop.startAngle, 3.141592653589793);

    // The same frame measured into the reset record gives the same sums as
    // into a new one: nothing of the first image is left to add to.
    GlowTest::Frame g(60, 40);
    GlowTest::drawDisc(g, 30, 20, 8, 100);
    // Copied before segmentation, so both runs start from the same pixels even if the first
    // changes its frame.
    GlowTest::Frame h = g;
    segmentGlow(g.data(), g.width, g.height, 1, r, 0);
    GlowResult fresh(4);
    segmentGlow(h.data(), h.width, h.height, 1, fresh, 0);
    QCOMPARE(r.area, fresh.area);
    QCOMPARE(r.intensity, fresh.intensity);
    QCOMPARE(r.cx, fresh.cx);
}

void TestGlowRecords::releaseFreesEverything()
{
    GlowResult empty;
    empty.release();
    QVERIFY(empty.blobs.empty());
    QCOMPARE(empty.blobCount, 0);
    empty.release(); // twice is harmless

    GlowTest::Frame f(60, 40);
    // Radius 5 around columns 20 and 45 leaves a gap from about 25 to 40, which gives two separate
    // blobs.
    GlowTest::drawDisc(f, 20, 20, 5, 100);
    GlowTest::drawDisc(f, 45, 20, 5, 100);
    GlowResult r(2);
    r.sectors = GlowSectorList(2);
    segmentGlow(f.data(), f.width, f.height, 1, r, 0);
    QCOMPARE(r.blobCount, 2);
    r.contourSize = 360;
    r.release();
    QCOMPARE(r.blobCount, 0);
    QVERIFY(r.blobs.empty());
    // A plain clear() would keep the allocation, so empty() alone cannot show that the memory was
    // given back.
    QCOMPARE(r.blobs.capacity(), std::size_t(0));
    QCOMPARE(r.contourSize, 0);
    QVERIFY(r.sectors.empty());
    QVERIFY(r.stats.empty());
}

void TestGlowRecords::sectorNames()
{
    GlowSector s;
    s.setName("Liver");
    QCOMPARE(QByteArray(s.name), QByteArray("Liver"));
    // One character too many: 99 are kept and index 99 holds the terminator.
    const QByteArray longName(100, 'a');
    s.setName(longName.constData());
    QCOMPARE(QByteArray(s.name), longName.left(99));
    s.setNameW(QByteArray(250, 'b').constData());
    QCOMPARE(int(qstrlen(s.nameW)), 99);
    QCOMPARE(s.nameW[99], '\0');
    // Null is accepted and clears the name, here replacing the 99 letters set before.
    s.setName(nullptr);
    QCOMPARE(s.name[0], '\0');
}

void TestGlowRecords::contourPointLayout()
{
    // Four int coordinates, two int radii and the angle: the record that
    // the document's contour copies.
    QCOMPARE(sizeof(GlowContourPoint), std::size_t(32));
    const GlowContourPoint p;
    QCOMPARE(p.innerRadius, -1);
    QCOMPARE(p.outerRadius, -1);
}

VELMORA_TEST_MAIN(TestGlowRecords)
#include "tst_glowrecords.moc"
