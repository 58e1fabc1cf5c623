#include "glow/fingerpositioncheck.h"
#include "tests/glow/glowtestframes.h"
#include "tests/support/testmain.h"

#include "glow/glowmath.h"
using GlowTest::Frame;

namespace {

using GlowAngles::Up;

bool sameRecord(const GlowResult &a, const GlowResult &b)
{
    if (a.area != b.area || a.intensity != b.intensity || a.contourSize != b.contourSize
        || a.cx != b.cx || a.cy != b.cy || a.axisA != b.axisA || a.theta != b.theta
        || a.varS != b.varS || a.energy != b.energy || a.innerNoiseArea != b.innerNoiseArea)
        return false;
    for (int i = 0; i < a.contourSize; ++i)
        if (a.contour[i].outerRadius != b.contour[i].outerRadius
            || a.contour[i].innerRadius != b.contour[i].innerRadius)
            return false;
    for (std::size_t i = 0; i < a.sectors.size(); ++i)
        if (a.sectors[i].area != b.sectors[i].area || a.sectors[i].energy != b.sectors[i].energy)
            return false;
    return true;
}

} // namespace

class TestGlowPipeline : public QObject
{
    Q_OBJECT

private slots:
    void measuresACameraFrame_data();
    void measuresACameraFrame();
    void measuringIsRepeatable();
    void emptyFrame();
    void allPixelsAtTheThreshold();
    void glowTouchingTheBorder();
    void fullScanOfMeasuredFingers();
};

void TestGlowPipeline::measuresACameraFrame_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("370 x 285") << 370 << 285;
    QTest::newRow("640 x 480") << 640 << 480;
}

void TestGlowPipeline::measuresACameraFrame()
{
    QFETCH(int, width);
    QFETCH(int, height);
    Frame f = GlowTest::cameraLikeFrame(width, height);
    GlowResult r;
    GlowTest::PipelineSettings settings;
    settings.eraseRadius = std::max(width, height);
    GlowTest::measureFrame(f.data(), width, height, 3, r, settings);

    QCOMPARE(r.finger, 3);
    QVERIFY(r.threshold >= 20 && r.threshold < 60);
    QCOMPARE(r.blobCount, 1);
    QCOMPARE(r.contourSize, 360);
    // The finger points up; its outline is the inner edge of the glow.
    const double scale = std::min(width, height) / 285.0;
    QVERIFY2(std::abs(r.cx - (width / 2.0 + 3)) < 3, qPrintable(QString::number(r.cx)));
    QVERIFY2(std::abs(r.cy - (height / 2.0 - 2)) < 3, qPrintable(QString::number(r.cy)));
    QVERIFY2(std::abs(r.axisA - 62 * scale) < 4 * scale, qPrintable(QString::number(r.axisA)));
    QVERIFY2(std::abs(r.axisB - 48 * scale) < 4 * scale, qPrintable(QString::number(r.axisB)));
    QVERIFY2(std::abs(r.theta - Up) < 0.1, qPrintable(QString::number(r.theta)));

    // Nothing but the glow is left in the cleaned frame; the clean-up takes
    // at most a thin fringe beyond the outer contour.
    const int cleaned = width * height - r.filtered[0];
    QCOMPARE(cleaned, f.nonZero());
    QVERIFY(cleaned <= r.area);
    QVERIFY(cleaned > 0.97 * r.area);
    QVERIFY(r.maxDistance > 62 * scale);
    QCOMPARE(r.energy, r.intensity * 4.0 / 1000000.0);
    QCOMPARE(r.stats.size(), std::size_t(16));
    int statsArea = 0;
    for (const GlowSector &s : r.stats) {
        statsArea += s.area;
        QVERIFY(s.energy >= -3 && s.energy <= 3);
        QVERIFY(s.energyAbs > 0);
    }
    // Every glow pixel is counted by at most one sector; where two sector
    // triangles meet, a pixel may fall between their rounded edges.
    QVERIFY(statsArea <= cleaned);
    QVERIFY(statsArea > 0.998 * cleaned);
    int organArea = 0;
    for (const GlowSector &s : r.sectors) {
        organArea += s.area;
        QVERIFY(s.startContourIndex >= 0);
        QVERIFY(s.energy >= -3 && s.energy <= 3);
    }
    QVERIFY(organArea <= r.area);
    QVERIFY(organArea > 0.995 * r.area);
    QCOMPARE(r.sectorTop.area + r.sectorBottom.area, r.area);
    // The glow is uneven around the finger (three lobes), but not wildly so.
    QVERIFY(r.varS > 1 && r.varS < 60);
    QVERIFY(r.varR < 30);
    QVERIFY(r.outerContourArea > r.innerArea);
    QVERIFY(r.coeffEntropy > 1);
    QVERIFY(r.normArea > 0);
}

void TestGlowPipeline::measuringIsRepeatable()
{
    const Frame original = GlowTest::cameraLikeFrame(370, 285, 11);
    Frame first = original;
    GlowResult a;
    GlowTest::measureFrame(first.data(), 370, 285, 0, a);

    // A larger frame in between leaves nothing behind for the next one.
    Frame big = GlowTest::cameraLikeFrame(640, 480, 3);
    GlowResult b;
    GlowTest::measureFrame(big.data(), 640, 480, 0, b);

    Frame second = original;
    GlowResult c;
    GlowTest::measureFrame(second.data(), 370, 285, 0, c);
    QVERIFY(sameRecord(a, c));
    QVERIFY(first.pixels == second.pixels);
}

void TestGlowPipeline::emptyFrame()
{
    Frame f(370, 285);
    GlowResult r;
    GlowTest::measureFrame(f.data(), 370, 285, 5, r);
    QCOMPARE(r.area, 0);
    QCOMPARE(r.contourSize, 0);
    // Without contour the ellipse is not fitted: the picture's middle with
    // the empty ellipse of a new record.
    QCOMPARE(r.cx, 185.0);
    QCOMPARE(r.cy, 142.5);
    QCOMPARE(r.axisA, 0.0);
    QCOMPARE(r.theta, 0.0);
    QCOMPARE(r.energy, 0.0);
    QCOMPARE(r.varS, 100.0);
    for (const GlowSector &s : r.sectors) {
        QCOMPARE(s.area, 0);
        QCOMPARE(s.energy, -3.0);
    }
}

void TestGlowPipeline::allPixelsAtTheThreshold()
{
    Frame f(370, 285, 40);
    GlowResult r;
    GlowTest::PipelineSettings settings;
    settings.threshold = 40;
    GlowTest::measureFrame(f.data(), 370, 285, 1, r, settings);
    QCOMPARE(f.nonZero(), 0);
    QCOMPARE(r.area, 0);
    QCOMPARE(r.contourSize, 0);
    QCOMPARE(r.axisA, 0.0);
    QCOMPARE(r.spectrum[40], 370 * 285);
}

void TestGlowPipeline::glowTouchingTheBorder()
{
    // The glow runs out of the picture at the bottom: the clean-up leaves
    // the frame alone, everything else is measured.
    Frame f(370, 285);
    GlowTest::drawRing(f, 185, 240, 40, 75);
    Frame before = f;
    GlowResult r;
    GlowTest::PipelineSettings settings;
    settings.threshold = 0;
    GlowTest::measureFrame(f.data(), 370, 285, 2, r, settings);
    QCOMPARE(r.contourSize, 360);
    QVERIFY(f.pixels == before.pixels);
    QVERIFY(r.axisA > 30);

    FingerCheckRecord record;
    record.finger = 2;
    record.width = 370;
    record.height = 285;
    for (int i = 0; i < r.contourSize; ++i)
        record.contour << QPoint(r.contour[i].outerX, r.contour[i].outerY);
    QVERIFY(!contourInsideFrame(record.contour, 370, 285));
}

void TestGlowPipeline::fullScanOfMeasuredFingers()
{
    // Ten measured fingers of one frame pass the position check together.
    QVector<FingerCheckRecord> records(10);
    for (int k = 0; k < 10; ++k) {
        Frame f = GlowTest::cameraLikeFrame(370, 285, 100 + k);
        GlowResult r;
        GlowTest::measureFrame(f.data(), 370, 285, k, r);
        FingerCheckRecord &c = records[k];
        c.finger = k;
        c.ellipse = {r.cx, r.cy, r.axisA, r.axisB, r.theta};
        c.innerContourLength = r.innerContourLength;
        c.width = 370;
        c.height = 285;
        for (int i = 0; i < r.contourSize; ++i)
            c.contour << QPoint(r.contour[i].outerX, r.contour[i].outerY);
    }
    QVector<int> flagged;
    QString message;
    QVERIFY2(checkFingerPositions(records.constData(), 10, flagged, message), qPrintable(message));
    QVERIFY(flagged.isEmpty());
}

VELMORA_TEST_MAIN(TestGlowPipeline)
#include "tst_glowpipeline.moc"
