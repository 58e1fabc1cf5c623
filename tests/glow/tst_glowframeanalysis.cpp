// The measurement of a frame by GlowFrameAnalysis, whose steps share what
// they found, against the standalone functions called one after the other:
// every field of the record and every pixel of the cleaned frame must be the
// same, in the capture pipeline's order and in the export's.

#include "tests/glow/glowtestframes.h"
#include "tests/support/testmain.h"

#include "device/transports/lumexemulator.h"

#include <QByteArrayList>

#include <atomic>
#include <cstdlib>
#include <new>

using GlowTest::Frame;

namespace {

// Allocations of the calling thread while counting is on.
thread_local bool t_countAllocations = false;
thread_local int t_allocations = 0;

} // namespace

void *operator new(std::size_t size)
{
    if (t_countAllocations)
        ++t_allocations;
    if (void *p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

void operator delete(void *p) noexcept
{
    std::free(p);
}

void operator delete(void *p, std::size_t) noexcept
{
    std::free(p);
}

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

// The export's order by the standalone functions: no erase and no clean-up,
// the sector statistics after the second contour.
void exportStepByStep(Frame &f, int finger, GlowResult &r)
{
    unsigned char *pixels = f.data();
    segmentGlow(pixels, f.width, f.height, 30, r, 255);
    GlowContourParams params;
    analyzeGlowContour(pixels, f.width, f.height, r, params);
    fitContourEllipse(r);
    GlowTest::checkFrameEllipse(r, f.width, f.height);
    params.useEllipse = true;
    analyzeGlowContour(pixels, f.width, f.height, r, params);
    buildOrganSectors(r.sectors, finger);
    computeSectorStatistics(pixels, f.width, f.height, r, false);
    computeSectorUniformity(pixels, f.width, f.height, r);
}

void exportByAnalysis(Frame &f, int finger, GlowResult &r, GlowFrameAnalysis &analysis)
{
    unsigned char *pixels = f.data();
    analysis.begin(pixels, f.width, f.height, r);
    analysis.segment(30, 255);
    GlowContourParams params;
    analysis.traceContour(params);
    fitContourEllipse(r);
    GlowTest::checkFrameEllipse(r, f.width, f.height);
    params.useEllipse = true;
    analysis.traceContour(params);
    buildOrganSectors(r.sectors, finger);
    analysis.sectorStatistics();
    analysis.finish(false);
}

} // namespace

class TestGlowFrameAnalysis : public QObject
{
    Q_OBJECT

private slots:
    void pipelineMatchesTheStepByStepFunctions();
    void exportOrderMatchesTheStepByStepFunctions();
    void framesAfterTheFirstAllocateNothing();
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

void TestGlowFrameAnalysis::exportOrderMatchesTheStepByStepFunctions()
{
    GlowResult shared;
    GlowFrameAnalysis analysis;
    for (const AnalysisCase &c : analysisCases()) {
        Frame byAnalysis = c.frame;
        Frame stepByStep = c.frame;
        GlowResult expected;
        exportStepByStep(stepByStep, c.finger, expected);
        shared.reset(0);
        exportByAnalysis(byAnalysis, c.finger, shared, analysis);
        const std::string difference = GlowTest::resultDifference(shared, expected);
        QVERIFY2(difference.empty(),
                 qPrintable(QString("%1: %2").arg(QString::fromLatin1(c.name),
                                                  QString::fromStdString(difference))));
        QVERIFY2(byAnalysis.pixels == stepByStep.pixels, c.name.constData());
    }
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
            t_allocations = 0;
            t_countAllocations = round > 0;
            GlowTest::measureFrameStages(
                    f.data(), f.width, f.height, 7, record, settings, [](GlowTest::Stage) {},
                    analysis);
            t_countAllocations = false;
            QCOMPARE(t_allocations, 0);
        }
    QVERIFY(record.area > 0);
}

VELMORA_TEST_MAIN(TestGlowFrameAnalysis)
#include "tst_glowframeanalysis.moc"
