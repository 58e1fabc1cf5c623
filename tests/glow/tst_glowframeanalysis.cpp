// The measurement of a frame by GlowFrameAnalysis, whose steps share what
// they found, against the standalone functions called one after the other:
// every field of the record and every pixel of the cleaned frame must be the
// same. And the capture's run against the stored picture's on the same
// frames: the same but for what the stored picture's settings change.

#include "tests/glow/glowframeellipsetype.h"
#include "tests/glow/glowplainpipeline.h"
#include "tests/glow/glowtestframes.h"
#include "tests/support/allocationcount.h"
#include "tests/support/testmain.h"

#include "device/transports/lumexemulator.h"
#include "glow/export/imageanalysisrun.h"
#include "glow/glowcalibration.h"

#include <QByteArrayList>

#include <cstdlib>
#include <limits>

using GlowTest::Frame;

Q_DECLARE_METATYPE(GlowTest::Frame)

namespace {

struct AnalysisCase
{
    QByteArray name;
    Frame frame;
    int finger = 3;
    GlowTest::PipelineSettings settings;
};

Frame analysisEmulatorFrame(int frames)
{
    seedGlowRandom(977);
    LumexEmulator emulator;
    QByteArrayList images;
    for (int k = 0; k < frames; ++k) {
        images.clear();
        bool flag = false;
        emulator.scan(images, &flag, 0, false);
    }
    Frame f(370, 285);
    const QByteArray &image = images.value(0);
    std::memcpy(f.data(), image.constData(), std::min<std::size_t>(f.pixels.size(), image.size()));
    return f;
}

// Frames of every kind the pipeline meets, with the settings it may run with.
QVector<AnalysisCase> analysisCases()
{
    QVector<AnalysisCase> cases;
    auto add = [&](const QByteArray &name, const Frame &frame, int finger) -> AnalysisCase & {
        AnalysisCase c;
        c.name = name;
        c.frame = frame;
        c.finger = finger;
        c.settings.eraseRadius = std::max(frame.width, frame.height);
        cases.append(c);
        return cases.last();
    };
    for (int seed = 1; seed <= 24; ++seed) {
        const bool big = seed % 3 == 0;
        const QByteArray tag = QByteArray::number(seed);
        add("camera " + tag, GlowTest::cameraLikeFrame(big ? 640 : 370, big ? 480 : 285, seed),
            seed % 10);
        AnalysisCase &ring = add("ring " + tag, GlowTest::wideRingFrame(370, 285, seed), seed % 10);
        ring.settings.clean = seed % 4 != 0;
        ring.settings.multiplier = 0.5 + seed * 0.1;
        // Rings around centres on and off the pixel grid, so that the centre
        // of the fitted ellipse both stays in the centroid's pixel and leaves it.
        Frame tilted(370, 285);
        const double cx = 180 + seed * 0.37;
        const double cy = 140 - seed * 0.29;
        GlowTest::drawEllipseRing(tilted, cx, cy, 60 + seed % 7, 45 + seed % 5, 30 + seed % 9,
                                  seed * 0.4, 200, 50);
        GlowTest::addBackgroundNoise(tilted, static_cast<std::uint32_t>(seed));
        AnalysisCase &t = add("tilted " + tag, tilted, (seed + 3) % 10);
        t.settings.eraseRadius = seed % 2 ? 90 + seed : std::max(tilted.width, tilted.height);
        t.settings.threshold = seed % 5 == 0 ? static_cast<unsigned char>(15 + seed) : 255;
        Frame round(370, 285);
        GlowTest::drawRing(round, 185.5, 142.5, 48 + seed % 6, 85 + seed % 11, 210, 45);
        GlowTest::addBackgroundNoise(round, static_cast<std::uint32_t>(seed + 100));
        add("round " + tag, round, seed % 10);
    }
    Frame speckled = GlowTest::cameraLikeFrame(370, 285, 9);
    for (int k = 0; k < 40; ++k)
        GlowTest::fillRect(speckled, 10 + (k * 37) % 340, 10 + (k * 53) % 260, 1 + k % 4, 1 + k % 3,
                           static_cast<unsigned char>(60 + k * 4));
    add("speckles", speckled, 4);
    add("speckles uncleaned", speckled, 4).settings.clean = false;
    Frame noise(370, 285);
    GlowTest::addBackgroundNoise(noise, 23);
    add("noise, low threshold", noise, 0).settings.threshold = 12;
    Frame border(370, 285);
    GlowTest::drawRing(border, 120, 150, 60, 135, 220, 50);
    add("ring across the border", border, 9);
    add("empty", Frame(370, 285), 2);
    Frame small(40, 30);
    GlowTest::drawRing(small, 20, 15, 5, 12, 200, 80);
    add("small", small, 1);
    add("single row", Frame(50, 1, 100), 1);
    for (int frames : {1, 12, 40})
        add("emulator " + QByteArray::number(frames), analysisEmulatorFrame(frames), frames % 10);
    return cases;
}

// The two prescribed differences of the stored picture's run, applied to the
// record of the capture's run over the same frame: the stored picture's run
// erases nothing (the capture's erase circle covers the frame) and replaces an
// invalid ellipse by the quarter-axes one (the capture is then given that
// one). What is left is what the stored picture's settings make of the same
// sequence: no spectrum, the organ sectors counted on the finger ellipse, and
// the energies only with a calibration. Those are taken here by the
// standalone functions, on the record and the picture the capture ended with.
GlowResult storedPictureExpected(const GlowResult &captured, const Frame &picture, int finger,
                                 const GlowCalibration *calibration)
{
    GlowResult expected = captured;
    std::memset(expected.spectrum, 0, sizeof expected.spectrum);
    const GlowResult fresh(finger);
    expected.sectorTop = fresh.sectorTop;
    expected.sectorBottom = fresh.sectorBottom;
    buildOrganSectors(expected.sectors, finger);
    expected.energy = 0.0;
    computeSectorStatistics(picture.data(), picture.width, picture.height, expected, false);
    computeSectorUniformity(picture.data(), picture.width, picture.height, expected);
    if (calibration) {
        for (GlowSector &sector : expected.sectors)
            calibration->computeSectorEnergy(expected, sector, 3.0);
        calibration->computeSectorEnergy(expected, expected.sectorTop, 3.0);
        calibration->computeSectorEnergy(expected, expected.sectorBottom, 3.0);
        computeAreaSpreadCal(expected, *calibration);
        for (GlowSector &sector : expected.stats)
            calibration->computeSectorEnergy(expected, sector, 3.0);
        calibration->computeEnergy(expected);
        if (calibration->deviceType.type() > DeviceType::VELMORA)
            computeContourStress(picture.data(), picture.width, picture.height, expected,
                                 *calibration);
    }
    return expected;
}

// A ring whose inner edge is ragged: teeth of glow reach into the finger by
// very different depths from ray to ray, and patches of glow lie on the
// finger itself, over the background noise.
Frame raggedRingFrame(int width, int height, int seed, int teeth, double depth, int patches)
{
    Frame f(width, height);
    const double scale = std::min(width, height) / 285.0;
    const double cx = width / 2.0 + 2.5;
    const double cy = height / 2.0 - 1.5;
    const double rIn = 58.0 * scale;
    GlowTest::drawRing(f, cx, cy, rIn, rIn + 45.0 * scale, 205, 55);
    seedGlowRandom(static_cast<std::uint32_t>(seed));
    for (int t = 0; t < teeth; ++t) {
        // A wedge from the inner edge inwards, a few degrees wide.
        const double angle = (glowRandom() % 3600) * GlowTest::Pi / 1800.0;
        const double halfWidth = (1 + glowRandom() % 4) * GlowTest::Pi / 180.0;
        const double reach = rIn - depth * scale * (0.2 + 0.8 * (glowRandom() % 100) / 100.0);
        const auto value = static_cast<unsigned char>(120 + glowRandom() % 100);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const double d = std::hypot(x - cx, y - cy);
                if (d < reach || d >= rIn + 1.0)
                    continue;
                const double off
                        = std::remainder(std::atan2(y - cy, x - cx) - angle, 2.0 * GlowTest::Pi);
                if (std::abs(off) <= halfWidth)
                    f.at(x, y) = value;
            }
    }
    for (int k = 0; k < patches; ++k) {
        // Wide and flat patches on the finger, some of them across the teeth.
        const double angle = (glowRandom() % 3600) * GlowTest::Pi / 1800.0;
        const double d = rIn * (0.3 + 0.65 * (glowRandom() % 100) / 100.0);
        const int w = 6 + glowRandom() % 14;
        const int h = 2 + glowRandom() % 4;
        const int x0 = static_cast<int>(cx + d * std::cos(angle)) - w / 2;
        const int y0 = static_cast<int>(cy + d * std::sin(angle)) - h / 2;
        if (x0 >= 0 && y0 >= 0 && x0 + w <= width && y0 + h <= height)
            GlowTest::fillRect(f, x0, y0, w, h,
                               static_cast<unsigned char>(90 + glowRandom() % 120));
    }
    GlowTest::addBackgroundNoise(f, static_cast<std::uint32_t>(seed + 1));
    return f;
}

} // namespace

class TestGlowFrameAnalysis : public QObject
{
    Q_OBJECT

private slots:
    void pipelineMatchesTheStepByStepFunctions();
    void captureAndStoredPictureRunsAgree_data();
    void captureAndStoredPictureRunsAgree();
    void framesAfterTheFirstAllocateNothing();
    void plainRulesGiveTheSameMeasurement();
    void innerNoiseOfRaggedInnerContours_data();
    void innerNoiseOfRaggedInnerContours();
};

void TestGlowFrameAnalysis::pipelineMatchesTheStepByStepFunctions()
{
    // One record and one analysis for all frames, as the capture pipeline
    // keeps them.
    GlowResult shared;
    GlowFrameAnalysis analysis;
    int centreKept = 0;
    int centreMoved = 0;
    int cleared = 0;
    for (const AnalysisCase &c : analysisCases()) {
        Frame byAnalysis = c.frame;
        Frame stepByStep = c.frame;
        GlowResult expected;
        GlowTest::measureFrameStepByStep(stepByStep.data(), stepByStep.width, stepByStep.height,
                                         c.finger, expected, c.settings);
        GlowTest::measureFrameStages(
                byAnalysis.data(), byAnalysis.width, byAnalysis.height, c.finger, shared,
                c.settings, [](GlowTest::Stage) {}, analysis);
        const std::string difference = GlowTest::resultDifference(shared, expected);
        QVERIFY2(difference.empty(),
                 qPrintable(QString("%1: %2").arg(QString::fromLatin1(c.name),
                                                  QString::fromStdString(difference))));
        QVERIFY2(byAnalysis.pixels == stepByStep.pixels, c.name.constData());

        // Which way the second contour pass went: around the centroid's
        // pixel (rays taken over) or around another one.
        Frame segmented = c.frame;
        GlowResult centroid;
        segmentGlow(segmented.data(), segmented.width, segmented.height, 30, centroid,
                    c.settings.threshold);
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        glowCentre(centroid, x1, y1);
        glowCentre(expected, x2, y2);
        if (expected.contourSize > 0)
            ++(x1 == x2 && y1 == y2 ? centreKept : centreMoved);
        cleared += c.settings.clean && segmented.nonZero() > stepByStep.nonZero();
    }
    QVERIFY(centreKept >= 5);
    QVERIFY(centreMoved >= 5);
    QVERIFY(cleared >= 5);
}

void TestGlowFrameAnalysis::captureAndStoredPictureRunsAgree_data()
{
    QTest::addColumn<Frame>("frame");
    QTest::addColumn<int>("finger");
    // Empty: the ellipse is fitted.
    QTest::addColumn<QByteArray>("ellipseText");
    // The ellipse the capture is given for the same text.
    QTest::addColumn<GlowFrameEllipse>("given");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("calibrated");
    const GlowFrameEllipse none;
    const Frame emulator = analysisEmulatorFrame(12);
    const Frame camera = GlowTest::cameraLikeFrame(370, 285, 5);
    const Frame ring = GlowTest::wideRingFrame(370, 285, 3);
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("emulator, fitted") << emulator << 3 << QByteArray() << none << true << false;
    QTest::newRow("emulator, calibrated") << emulator << 8 << QByteArray() << none << true << true;
    QTest::newRow("camera, fitted") << camera << 0 << QByteArray() << none << true << false;
    QTest::newRow("camera 640, fitted")
            << GlowTest::cameraLikeFrame(640, 480, 8) << 6 << QByteArray() << none << true << true;
    QTest::newRow("ring, fitted") << ring << 4 << QByteArray() << none << true << false;
    QTest::newRow("ring, given") << ring << 2 << QByteArray("186.5|141.25|60|45|0.3")
                                 << GlowFrameEllipse{186.5, 141.25, 60, 45, 0.3} << true << true;
    QTest::newRow("emulator, given") << emulator << 9 << QByteArray("180|150|70.5|52|4.7")
                                     << GlowFrameEllipse{180, 150, 70.5, 52, 4.7} << true << false;
    QTest::newRow("negative axis") << ring << 1 << QByteArray("185|142|-2|40|0")
                                   << GlowFrameEllipse{185, 142, -2, 40, 0} << false << true;
    QTest::newRow("out of the frame") << camera << 5 << QByteArray("369|142|60|45|0")
                                      << GlowFrameEllipse{369, 142, 60, 45, 0} << false << false;
    QTest::newRow("above the frame") << emulator << 7 << QByteArray("185|0.5|60|45|0")
                                     << GlowFrameEllipse{185, 0.5, 60, 45, 0} << false << false;
    QTest::newRow("infinite axis") << ring << 3 << QByteArray("185|142|inf|45|0")
                                   << GlowFrameEllipse{185, 142, inf, 45, 0} << false << true;
    QTest::newRow("infinite angle") << camera << 0 << QByteArray("185|142|60|45|-inf")
                                    << GlowFrameEllipse{185, 142, 60, 45, -inf} << false << true;
    QTest::newRow("centre not a number") << emulator << 2 << QByteArray("nan|142|60|45|0")
                                         << GlowFrameEllipse{nan, 142, 60, 45, 0} << false << true;
}

void TestGlowFrameAnalysis::captureAndStoredPictureRunsAgree()
{
    // The capture's entry (GlowFrameAnalysis::measure with the device
    // controller's settings) and the stored picture's (analyzeImagePixels)
    // on the same frame: every field the same, the prescribed differences
    // aside.
    QFETCH(Frame, frame);
    QFETCH(int, finger);
    QFETCH(QByteArray, ellipseText);
    QFETCH(GlowFrameEllipse, given);
    QFETCH(bool, valid);
    QFETCH(bool, calibrated);
    const int width = frame.width;
    const int height = frame.height;
    GlowCalibration calibration;
    calibration.setMultiplier(1.25);
    calibration.deviceType.setType(DeviceType::VELMORA2);

    Frame stored = frame;
    GlowResult exported(finger);
    const int status = analyzeImagePixels(
            stored.data(), width, height, finger, calibrated ? &calibration : nullptr,
            ellipseText.isEmpty() ? nullptr : ellipseText.constData(), exported);

    GlowFrameSettings settings;
    settings.eraseRadius = width + height; // the stored picture's run erases nothing
    settings.clean = false;
    settings.multiplier = calibration.multiplier;
    settings.ellipseGiven = !ellipseText.isEmpty();
    settings.ellipse = given;
    GlowFrameAnalysis analysis;
    Frame captureFrame = frame;
    GlowResult captured;
    QCOMPARE(analysis.measure(captureFrame.data(), width, height, finger, captured, settings),
             valid);
    QVERIFY(std::isfinite(captured.cx) && std::isfinite(captured.axisA)
            && std::isfinite(captured.theta));
    if (valid) {
        QVERIFY(status != AnalysisEllipseReplaced);
    } else {
        // The two default ellipses, then the capture given the stored
        // picture's default for the rest of the comparison.
        QCOMPARE(status, int(AnalysisEllipseReplaced));
        const double quarter = std::min(width, height) / 4;
        QCOMPARE(captured.cx, double(width / 2));
        QCOMPARE(captured.cy, double(height / 2));
        QCOMPARE(captured.axisA, 0.0);
        QCOMPARE(captured.axisB, 0.0);
        QCOMPARE(captured.theta, 4.71238898038469);
        QCOMPARE(exported.cx, double(width / 2));
        QCOMPARE(exported.cy, double(height / 2));
        QCOMPARE(exported.axisA, quarter);
        QCOMPARE(exported.axisB, quarter);
        QCOMPARE(exported.theta, 4.71238898038469);
        settings.ellipseGiven = true;
        settings.ellipse = GlowFrameEllipse{double(width / 2), double(height / 2), quarter, quarter,
                                            4.71238898038469};
        captureFrame = frame;
        QVERIFY(analysis.measure(captureFrame.data(), width, height, finger, captured, settings));
    }
    QVERIFY(captured.area > 0);
    QVERIFY(captureFrame.pixels == stored.pixels);
    const GlowResult expected = storedPictureExpected(captured, captureFrame, finger,
                                                      calibrated ? &calibration : nullptr);
    const std::string difference = GlowTest::resultDifference(exported, expected);
    QVERIFY2(difference.empty(), difference.c_str());
    if (calibrated)
        QVERIFY(exported.stress > 0.0 && exported.varSCal > 0.0);
}

void TestGlowFrameAnalysis::framesAfterTheFirstAllocateNothing()
{
    // Once the storage has grown to the frame sizes, measuring a frame
    // allocates nothing: not the record's lists, not the working storage.
    const Frame frames[] = {GlowTest::cameraLikeFrame(370, 285), GlowTest::wideRingFrame(640, 480),
                            analysisEmulatorFrame(12)};
    GlowResult record;
    GlowFrameAnalysis analysis;
    GlowTest::PipelineSettings settings;
    settings.eraseRadius = 640;
    for (int round = 0; round < 3; ++round)
        for (const Frame &original : frames) {
            Frame f = original;
            TestSupport::startCountingAllocations();
            GlowTest::measureFrameStages(
                    f.data(), f.width, f.height, 7, record, settings, [](GlowTest::Stage) {},
                    analysis);
            const long allocations = TestSupport::stopCountingAllocations();
            // The first round fills the analysis's storage.
            if (round > 0)
                QCOMPARE(allocations, 0L);
        }
    QVERIFY(record.area > 0);
}

void TestGlowFrameAnalysis::plainRulesGiveTheSameMeasurement()
{
    // The measurement of the capture pipeline against the plain per-pixel
    // rules (the benchmark's baseline), on the analysis cases and with a
    // given finger ellipse: every field and every pixel the same.
    QVector<AnalysisCase> cases = analysisCases();
    for (int k = 0; k < 6; ++k) {
        AnalysisCase c = cases.at(k * 7);
        c.name += " given ellipse";
        c.settings.ellipseGiven = true;
        c.settings.ellipse
                = GlowFrameEllipse{c.frame.width / 2.0 + k * 3.5, c.frame.height / 2.0 - k * 2.25,
                                   60.0 + k, 45.0, 0.3 * k};
        cases.append(c);
    }
    GlowFrameAnalysis analysis;
    GlowResult measured;
    for (const AnalysisCase &c : qAsConst(cases)) {
        Frame byAnalysis = c.frame;
        Frame plain = c.frame;
        GlowResult expected;
        GlowTest::measureFramePlain(plain, c.finger, expected, c.settings);
        analysis.measure(byAnalysis.data(), byAnalysis.width, byAnalysis.height, c.finger, measured,
                         c.settings);
        const std::string difference = GlowTest::resultDifference(measured, expected);
        QVERIFY2(difference.empty(),
                 qPrintable(QString("%1: %2").arg(QString::fromLatin1(c.name),
                                                  QString::fromStdString(difference))));
        QVERIFY2(byAnalysis.pixels == plain.pixels, c.name.constData());
    }
}

void TestGlowFrameAnalysis::innerNoiseOfRaggedInnerContours_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("seed");
    QTest::addColumn<int>("teeth");
    QTest::addColumn<double>("depth");
    QTest::addColumn<int>("patches");
    QTest::addColumn<int>("finger");
    QTest::newRow("few deep teeth") << 370 << 285 << 1 << 6 << 40.0 << 20 << 3;
    QTest::newRow("many shallow teeth") << 370 << 285 << 2 << 40 << 12.0 << 30 << 0;
    QTest::newRow("many deep teeth") << 370 << 285 << 3 << 30 << 45.0 << 40 << 7;
    QTest::newRow("patches only") << 370 << 285 << 4 << 0 << 0.0 << 60 << 5;
    QTest::newRow("large, few teeth") << 640 << 480 << 5 << 8 << 35.0 << 40 << 9;
    QTest::newRow("large, many teeth") << 640 << 480 << 6 << 50 << 30.0 << 80 << 1;
    QTest::newRow("large, many shallow teeth") << 640 << 480 << 7 << 70 << 10.0 << 60 << 4;
}

void TestGlowFrameAnalysis::innerNoiseOfRaggedInnerContours()
{
    // The frame pass counts the glow pixels on the finger by stretches of a
    // row where the inner radii differ widely; the step-by-step functions
    // and insideContourAt for each pixel must count the same ones.
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, seed);
    QFETCH(int, teeth);
    QFETCH(double, depth);
    QFETCH(int, patches);
    QFETCH(int, finger);
    const Frame original = raggedRingFrame(width, height, seed, teeth, depth, patches);
    GlowTest::PipelineSettings settings;
    settings.eraseRadius = std::max(width, height);

    Frame stepByStep = original;
    GlowResult expected;
    GlowTest::measureFrameStepByStep(stepByStep.data(), width, height, finger, expected, settings);
    Frame byAnalysis = original;
    GlowResult result;
    GlowFrameAnalysis analysis;
    GlowTest::measureFrameStages(
            byAnalysis.data(), width, height, finger, result, settings, [](GlowTest::Stage) {},
            analysis);
    const std::string difference = GlowTest::resultDifference(result, expected);
    QVERIFY2(difference.empty(), difference.c_str());
    QVERIFY(byAnalysis.pixels == stepByStep.pixels);

    // The inner contour is ragged indeed.
    QCOMPARE(result.contourSize, int(GlowResult::ContourCapacity));
    int rMin = result.contour[0].innerRadius;
    int rMax = rMin;
    for (int k = 0; k < result.contourSize; ++k) {
        rMin = std::min(rMin, result.contour[k].innerRadius);
        rMax = std::max(rMax, result.contour[k].innerRadius);
    }
    QVERIFY2(rMax - rMin >= 10, qPrintable(QString("%1 .. %2").arg(rMin).arg(rMax)));

    // The equal sectors share every glow pixel of the cleaned frame: their
    // inner noise is every glow pixel inside the record's inner contour.
    int cx = 0;
    int cy = 0;
    glowCentre(result, cx, cy);
    int inside = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (byAnalysis.at(x, y) != 0
                && insideContourAt(result.contour, result.contourSize, cx, cy, x, y, true))
                ++inside;
    int noise = 0;
    for (const GlowSector &sector : result.stats)
        noise += sector.innerNoiseArea;
    QCOMPARE(noise, inside);
    QVERIFY(inside > 0);
}

VELMORA_TEST_MAIN(TestGlowFrameAnalysis)
#include "tst_glowframeanalysis.moc"
