/*
 * Checks the first steps taken on a glow frame: counting its grey levels, deriving a threshold
 * from the counts, grouping the pixels above it into 4-connected blobs and erasing what lies
 * beyond a radius. segmentGlow works in place: it clears the background and the blobs below the
 * smallest area, and puts sums, centroid and blob list into a GlowResult. A histogram can be
 * handed on from segmentGlow to eraseOutsideRadius and must match the image after each step.
 * Results are compared with numbers worked out by hand or with plain loops over the pixels, on
 * frame widths chosen around multiples of 16.
 */
#include "glow/glowhistogram.h"
#include "glow/glowresult.h"
#include "glow/glowsegmentation.h"
#include "tests/glow/glowtestframes.h"
#include "tests/support/testmain.h"

#include <algorithm>
#include <cstdint>
#include <vector>

using GlowTest::Frame;

namespace {

// A histogram from (level, count) pairs.
QVector<int> histogramOf(std::initializer_list<std::pair<int, int>> levels)
{
    // Levels that are not named stay 0. Naming a level twice would keep the last count, not the
    // sum.
    QVector<int> h(256, 0);
    for (const auto &entry : levels)
        h[entry.first] = entry.second;
    return h;
}

// The areas of the 4-connected groups of non-zero pixels, by flood fill.
std::vector<int> groupAreas(const Frame &f)
{
    std::vector<int> areas;
    // A pixel is marked when it is pushed and not when it is popped, so it enters the stack once
    // and is counted once even if several neighbours reach it.
    std::vector<unsigned char> seen(f.pixels.size(), 0);
    std::vector<int> stack;
    for (int start = 0; start < static_cast<int>(f.pixels.size()); ++start) {
        if (!f.pixels[start] || seen[start])
            continue;
        int area = 0;
        seen[start] = 1;
        stack.push_back(start);
        while (!stack.empty()) {
            const int i = stack.back();
            stack.pop_back();
            ++area;
            const int x = i % f.width;
            const int y = i / f.width;
            // No diagonal steps, matching what diagonalNeighboursAreTwoBlobs expects of the
            // segmentation.
            const int next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
            for (const auto &n : next) {
                // The column has to be checked by itself. At width 5 the right neighbour of index
                // 4 would otherwise be index 5, the first pixel of the next row.
                if (n[0] < 0 || n[0] >= f.width || n[1] < 0 || n[1] >= f.height)
                    continue;
                const int j = n[1] * f.width + n[0];
                if (f.pixels[j] && !seen[j]) {
                    seen[j] = 1;
                    stack.push_back(j);
                }
            }
        }
        areas.push_back(area);
    }
    // Sorted because the blob list may have another order; the caller sorts its areas in the same
    // way before comparing.
    std::sort(areas.begin(), areas.end());
    return areas;
}

} // namespace

// The slots autoThreshold and eraseOutsideRadius hide the functions of the same name within the
// class, so the tests have to call those with a leading ::.
class TestGlowSegmentation : public QObject
{
    Q_OBJECT

private slots:
    void histogramCountsEveryPixel();
    void histogramMatchesAPlainCount_data();
    void histogramMatchesAPlainCount();
    void histogramQueries();
    void autoThreshold_data();
    void autoThreshold();
    void discIsOneBlobWithItsCentroid();
    void blobsBelowAndAtTheMinimumArea();
    void diagonalNeighboursAreTwoBlobs();
    void uShapedBlobIsMerged();
    void mergeKeepsTheListOrder();
    void allPixelsAtTheThreshold();
    void emptyFrame();
    void automaticThresholdSeparatesGlowFromNoise();
    void checkerboardStaysWithinTheListCapacity();
    void repeatedFramesGiveTheSameResult();
    void eraseOutsideRadius();
    void histogramKeptThroughSegmentationAndErase_data();
    void histogramKeptThroughSegmentationAndErase();
    void everyPixelAboveTheThresholdIsKept_data();
    void everyPixelAboveTheThresholdIsKept();
};

void TestGlowSegmentation::histogramCountsEveryPixel()
{
    Frame f(7, 5, 3);
    f.at(0, 0) = 0;
    f.at(6, 4) = 255;
    int h[256];
    computeHistogram(f.data(), f.width, f.height, h);
    QCOMPARE(h[0], 1);
    // 7 * 5 = 35 pixels, less the two that were changed.
    QCOMPARE(h[3], 33);
    QCOMPARE(h[255], 1);

    // No pixel is counted for an empty size, and the old counts are gone.
    computeHistogram(f.data(), 0, 5, h);
    QCOMPARE(std::accumulate(h, h + 256, 0), 0);
}

void TestGlowSegmentation::histogramMatchesAPlainCount_data()
{
    // The kind picks the way the frame is filled in the test; kinds 0, 4 and 6 come ready made,
    // the others start from an empty frame.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("camera-like frame") << 0 << 370 << 285;
    QTest::newRow("noise, odd size") << 1 << 37 << 29;
    QTest::newRow("levels around 31 and 32") << 2 << 101 << 7;
    QTest::newRow("dark with a few glow pixels") << 3 << 640 << 48;
    QTest::newRow("fewer pixels than a stretch") << 1 << 5 << 3;
    // 641 = 40 * 16 + 1 leaves a single pixel over, and the width 47 below leaves 15.
    QTest::newRow("noise, width not a multiple of 16") << 1 << 641 << 7;
    QTest::newRow("noise, a few stretches and a rest") << 1 << 47 << 5;
    // All 307200 pixels fall on one level, more than a 16-bit counter can hold.
    QTest::newRow("one dim level over a whole frame") << 4 << 640 << 480;
    QTest::newRow("levels around 20 and 24") << 5 << 333 << 11;
    QTest::newRow("wide ring frame") << 6 << 640 << 480;
}

void TestGlowSegmentation::histogramMatchesAPlainCount()
{
    QFETCH(int, kind);
    QFETCH(int, width);
    QFETCH(int, height);
    Frame f = kind == 0   ? GlowTest::cameraLikeFrame(width, height)
              : kind == 4 ? Frame(width, height, 10)
              : kind == 6 ? GlowTest::wideRingFrame(width, height)
                          : Frame(width, height);
    if (kind == 1)
        GlowTest::addBackgroundNoise(f, 9);
    // Levels 0 to 31 in a scattered order, with 32 at every seventh pixel, so that both sides of
    // that border occur close together.
    if (kind == 2)
        for (int i = 0; i < width * height; ++i)
            f.pixels[i] = static_cast<unsigned char>(i % 7 == 3 ? 32 : (i * 13) % 32);
    // The sum gives 19 to 23, and 24 appears once in 97 pixels.
    if (kind == 5)
        for (int i = 0; i < width * height; ++i)
            f.pixels[i]
                    = static_cast<unsigned char>(i % 97 == 5 ? 24 : 19 + (i * 3) % 4 + (i / 7) % 2);
    // Forty pixels with levels from 1 to 39 * 6 + 1 = 235; the rest of the frame stays at 0.
    if (kind == 3)
        for (int k = 0; k < 40; ++k)
            f.at((k * 97) % width, (k * 7) % height) = static_cast<unsigned char>(k * 6 + 1);
    int expected[256] = {};
    for (unsigned char v : f.pixels)
        ++expected[v];
    int h[256];
    computeHistogram(f.data(), f.width, f.height, h);
    QCOMPARE(QVector<int>(h, h + 256), QVector<int>(expected, expected + 256));
}

void TestGlowSegmentation::histogramQueries()
{
    const QVector<int> h = histogramOf({{0, 900}, {5, 40}, {9, 70}, {12, 70}, {200, 3}});
    QCOMPARE(histogramLastLevel(h.data()), 200);
    // The 900 pixels at level 0 are left out here and in the mean, whose divisor is 40 + 70 + 70 +
    // 3 = 183.
    QCOMPARE(histogramMaxCount(h.data()), 70);
    QCOMPARE(histogramFirstLevel(h.data(), true), 0);
    QCOMPARE(histogramFirstLevel(h.data(), false), 5);
    // (5*40 + 9*70 + 12*70 + 200*3) / 183 = 2270 / 183 = 12.4...
    QCOMPARE(histogramMeanLevel(h.data()), 12);
    // Equal highest counts: the lower level wins; level 0 only with includeZero.
    QCOMPARE(histogramPeakLevel(h.data(), false), 9);
    QCOMPARE(histogramPeakLevel(h.data(), true), 0);

    // Without a single pixel the queries answer 0; the mean in particular must not divide by the
    // empty count.
    const QVector<int> empty(256, 0);
    QCOMPARE(histogramLastLevel(empty.data()), 0);
    QCOMPARE(histogramMaxCount(empty.data()), 0);
    QCOMPARE(histogramFirstLevel(empty.data(), true), 0);
    QCOMPARE(histogramMeanLevel(empty.data()), 0);
    QCOMPARE(histogramPeakLevel(empty.data(), true), 0);

    // The mean and the peak without level 0 find nothing to work on, although the histogram is not
    // empty.
    const QVector<int> onlyZero = histogramOf({{0, 10}});
    QCOMPARE(histogramLastLevel(onlyZero.data()), 0);
    QCOMPARE(histogramMeanLevel(onlyZero.data()), 0);
    QCOMPARE(histogramPeakLevel(onlyZero.data(), false), 0);
}

void TestGlowSegmentation::autoThreshold_data()
{
    QTest::addColumn<QVector<int>>("histogram");
    QTest::addColumn<int>("threshold");

    // One percent of these 10000 pixels is 100. Level 120 with 50 pixels is too little, level 100
    // with 500 is enough, and the threshold is one above that level: 101.
    QTest::newRow("rise at 100") << histogramOf({{0, 9450}, {100, 500}, {120, 50}}) << 101;
    // Levels above 157 are not told apart: 180 and 200 here, like the single 200 further down,
    // lead to 157 + 1 = 158.
    QTest::newRow("rise above 157") << histogramOf({{0, 9450}, {180, 500}, {200, 50}}) << 158;
    QTest::newRow("all at 255") << histogramOf({{255, 10000}}) << 0;
    QTest::newRow("empty") << QVector<int>(256, 0) << 0;
    // A rise of less than one percent of the pixels does not count.
    QTest::newRow("small rise") << histogramOf({{0, 9950}, {100, 40}, {120, 10}}) << 1;
    // A single bright level rises over nothing and counts from 157 down.
    QTest::newRow("bright level") << histogramOf({{0, 10}, {50, 500}, {200, 9490}}) << 158;
    // The first level taken in rises over nothing.
    QTest::newRow("one level") << histogramOf({{60, 10000}}) << 61;
    // Levels of less than one percent each (level 255 counts in the total
    // but is never taken in): no rise at all.
    QVector<int> flat(256, 0);
    // 101 levels of 99 pixels and the 5000 at level 255 make 14999, so one percent is about 150
    // and no level reaches it. The threshold is then 0.
    for (int level = 0; level <= 100; ++level)
        flat[level] = 99;
    flat[255] = 5000;
    QTest::newRow("flat") << flat << 0;
}

void TestGlowSegmentation::autoThreshold()
{
    QFETCH(QVector<int>, histogram);
    QFETCH(int, threshold);
    QCOMPARE(::autoThreshold(histogram.data()), threshold);
}

void TestGlowSegmentation::discIsOneBlobWithItsCentroid()
{
    Frame f(100, 80);
    GlowTest::drawDisc(f, 50, 40, 20, 100);
    f.at(3, 3) = 40; // at the threshold: background
    // Counted from the drawn frame, so the expected area does not depend on how drawDisc rounds
    // its edge.
    const int discPixels = f.count(100);

    GlowResult r;
    segmentGlow(f.data(), f.width, f.height, 30, r, 40);
    QCOMPARE(int(r.threshold), 40);
    QCOMPARE(r.spectrum[100], discPixels);
    // The spectrum describes the frame as it came in: the pixel at level 40 is still counted
    // there, although it is cleared from the image.
    QCOMPARE(r.spectrum[40], 1);
    QCOMPARE(r.blobCount, 1);
    QCOMPARE(int(r.blobs.size()), 1);
    QCOMPARE(r.area, discPixels);
    QCOMPARE(r.intensity, discPixels * 100);
    QCOMPARE(r.removedArea, 0);
    QCOMPARE(r.midIntensity, 100.0);
    QCOMPARE(r.cx, 50.0);
    QCOMPARE(r.cy, 40.0);
    const GlowBlob &blob = r.blobs[0];
    // The disc holds the pixels nearer than 20, so it reaches 19 to each side: 50 - 19 = 31 and 50
    // + 19 = 69. In its bottom row 19 * 19 + 6 * 6 = 397 is still below 400, while 7 columns out
    // gives 410.
    QCOMPARE(blob.minX, 31);
    QCOMPARE(blob.maxX, 69);
    QCOMPARE(blob.minY, 21);
    QCOMPARE(blob.maxY, 59);
    // The row-major index of the blob's last pixel, y * width + x.
    QCOMPARE(blob.lastIndex, 59 * 100 + 56); // the bottom row spans 44..56
    QCOMPARE(f.at(3, 3), 0);
    QCOMPARE(f.count(100), discPixels);
}

void TestGlowSegmentation::blobsBelowAndAtTheMinimumArea()
{
    Frame f(60, 40);
    GlowTest::fillRect(f, 5, 5, 5, 6, 90);  // 30 pixels: stays
    GlowTest::fillRect(f, 30, 5, 5, 6, 70); // 30 pixels less one: removed
    // Takes a corner off the second rectangle, which leaves 29 connected pixels, one below the
    // smallest area.
    f.at(34, 10) = 0;
    GlowTest::fillRect(f, 20, 30, 1, 1, 200); // a single bright pixel: removed

    GlowResult r;
    segmentGlow(f.data(), f.width, f.height, 30, r, 0);
    QCOMPARE(r.blobCount, 1);
    QCOMPARE(r.area, 30);
    QCOMPARE(r.intensity, 30 * 90);
    // The 29 pixels of the second rectangle and the single bright one. Brightness does not save a
    // blob, only its area counts.
    QCOMPARE(r.removedArea, 30);
    // The sums add plain coordinates without weighting by intensity: 210 / 30 = 7.0 and 225 / 30 =
    // 7.5 give the centroid.
    QCOMPARE(r.sumX, 6 * (5 + 6 + 7 + 8 + 9));
    QCOMPARE(r.sumY, 5 * (5 + 6 + 7 + 8 + 9 + 10));
    QCOMPARE(r.cx, 7.0);
    QCOMPARE(r.cy, 7.5);
    // The removed blobs are erased from the image, the kept one is not.
    QCOMPARE(f.nonZero(), 30);
    QCOMPARE(f.count(90), 30);
}

void TestGlowSegmentation::diagonalNeighboursAreTwoBlobs()
{
    Frame f(10, 10);
    f.at(4, 4) = 50;
    f.at(5, 5) = 60;
    GlowResult r;
    // With a smallest area of 1 no blob is removed, so two entries show that touching corners do
    // not connect.
    segmentGlow(f.data(), f.width, f.height, 1, r, 0);
    QCOMPARE(r.blobCount, 2);
    QCOMPARE(r.blobs[0].area, 1);
    QCOMPARE(r.blobs[0].intensity, 50);
    QCOMPARE(r.blobs[1].intensity, 60);

    // With the smallest area 2 both are noise.
    Frame g(10, 10);
    g.at(4, 4) = 50;
    g.at(5, 5) = 60;
    GlowResult r2;
    segmentGlow(g.data(), g.width, g.height, 2, r2, 0);
    QCOMPARE(r2.blobCount, 0);
    QCOMPARE(r2.removedArea, 2);
    QCOMPARE(g.nonZero(), 0);
}

void TestGlowSegmentation::uShapedBlobIsMerged()
{
    // Two arms of 10 x 2 pixels that meet in a bottom row of 8 x 2: 56 pixels.
    Frame f(20, 20);
    GlowTest::fillRect(f, 2, 2, 2, 10, 100);
    GlowTest::fillRect(f, 8, 2, 2, 10, 100);
    GlowTest::fillRect(f, 2, 12, 8, 2, 100);
    const int pixels = f.count(100);
    QCOMPARE(pixels, 2 * 20 + 16);

    // Each arm alone is below the smallest area: only the merged blob survives.
    GlowResult r;
    // The smallest area is set to the full 56 pixels. Each arm has 20, so the area may only be
    // judged once the bottom row has joined them.
    segmentGlow(f.data(), f.width, f.height, pixels, r, 0);
    QCOMPARE(r.blobCount, 1);
    QCOMPARE(r.blobs[0].area, pixels);
    // The merged box takes its left side from one arm, its right side 8 + 2 - 1 = 9 from the
    // other, and its lower side 12 + 2 - 1 = 13 from the row that joins them.
    QCOMPARE(r.blobs[0].minX, 2);
    QCOMPARE(r.blobs[0].maxX, 9);
    QCOMPARE(r.blobs[0].minY, 2);
    QCOMPARE(r.blobs[0].maxY, 13);
    QCOMPARE(r.removedArea, 0);
    QCOMPARE(f.count(100), pixels);
}

void TestGlowSegmentation::mergeKeepsTheListOrder()
{
    // Blob A (top left) is created first, the comb B/C next; C joins B at
    // the bottom. A stays first in the list, the merged comb second, D last.
    Frame f(30, 12);
    GlowTest::fillRect(f, 0, 0, 2, 2, 10);   // A: 4 pixels
    GlowTest::fillRect(f, 10, 1, 1, 6, 20);  // B: left tooth
    GlowTest::fillRect(f, 14, 0, 1, 7, 20);  // C: right tooth, starts a row higher
    GlowTest::fillRect(f, 10, 7, 5, 1, 20);  // joins B and C
    GlowTest::fillRect(f, 25, 10, 3, 1, 30); // D
    GlowResult r;
    segmentGlow(f.data(), f.width, f.height, 1, r, 0);
    // Four shapes are begun, and the bar in row 7 turns two of them into one. The merged entry
    // must not leave a gap in the list before D.
    QCOMPARE(r.blobCount, 3);
    QCOMPARE(r.blobs[0].intensity, 40);
    QCOMPARE(r.blobs[1].area, 6 + 7 + 5);
    QCOMPARE(r.blobs[2].intensity, 90);
}

void TestGlowSegmentation::allPixelsAtTheThreshold()
{
    Frame f(101, 51, 77);
    GlowResult r;
    // A pixel has to be above the threshold to be glow, so a frame that lies exactly on it is
    // cleared completely.
    segmentGlow(f.data(), f.width, f.height, 30, r, 77);
    QCOMPARE(f.nonZero(), 0);
    QCOMPARE(r.blobCount, 0);
    QCOMPARE(r.area, 0);
    QCOMPARE(r.midIntensity, 0.0);
    // With no glow there is no centroid, and half the frame size takes its place: 101 / 2 and 51 /
    // 2. The mean intensity is 0, not a division by an area of 0.
    QCOMPARE(r.cx, 50.5);
    QCOMPARE(r.cy, 25.5);
    QCOMPARE(r.spectrum[77], 101 * 51);
}

void TestGlowSegmentation::emptyFrame()
{
    Frame f(40, 30);
    GlowResult r;
    // Passing 255 asks for the automatic threshold; other values are used as they are.
    segmentGlow(f.data(), f.width, f.height, 30, r, 255);
    // Level 0 rises over nothing: the threshold is 1.
    QCOMPARE(int(r.threshold), 1);
    QCOMPARE(r.blobCount, 0);
    QCOMPARE(r.area, 0);
    QCOMPARE(r.cx, 20.0);
    QCOMPARE(r.cy, 15.0);

    // No pixels at all.
    GlowResult none;
    // With a size of 0 the image must not be read, as there is none. The centre is then half of
    // nothing, 0.
    segmentGlow(nullptr, 0, 0, 30, none, 255);
    QCOMPARE(none.blobCount, 0);
    QCOMPARE(none.cx, 0.0);
}

void TestGlowSegmentation::automaticThresholdSeparatesGlowFromNoise()
{
    Frame f = GlowTest::cameraLikeFrame(370, 285);
    GlowResult r;
    segmentGlow(f.data(), f.width, f.height, 30, r, 255);
    // The noise (at most 20) lies at or below the threshold, the ring above it.
    QVERIFY(r.threshold >= 20);
    QVERIFY(r.threshold < 60);
    QCOMPARE(r.blobCount, 1);
    // The expected centre is that of the frame moved by (3, -2). The tolerances allow for the
    // uneven ring.
    QVERIFY(std::abs(r.cx - (185.0 + 3.0)) < 2.0);
    QVERIFY(std::abs(r.cy - (142.5 - 2.0)) < 4.0);
    // What is left of the image is either background at 0 or above the threshold, so no noise
    // level survives.
    for (unsigned char p : f.pixels)
        QVERIFY(p == 0 || p > r.threshold);
}

void TestGlowSegmentation::checkerboardStaysWithinTheListCapacity()
{
    // Every other pixel bright: width * height / 2 isolated blobs, twice the
    // room of the blob list.
    const int w = 40;
    const int h = 30;
    Frame f(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if ((x + y) % 2 == 0)
                f.at(x, y) = 100;

    // Each run gets its own copy, because segmentGlow changes the image it is given.
    Frame kept = f;
    GlowResult r;
    segmentGlow(kept.data(), w, h, 1, r, 0);
    // The list has room for 40 * 30 / 4 = 300 blobs, while the pattern holds 600. blobCount stops
    // at the same limit as the list.
    QCOMPARE(r.blobCount, w * h / 4);
    QCOMPARE(int(r.blobs.size()), w * h / 4);
    // Every pixel still counts, listed or not.
    QCOMPARE(r.area, w * h / 2);
    QCOMPARE(r.intensity, w * h / 2 * 100);
    QCOMPARE(kept.count(100), w * h / 2);

    Frame removed = f;
    GlowResult r2;
    segmentGlow(removed.data(), w, h, 2, r2, 0);
    QCOMPARE(r2.blobCount, 0);
    QCOMPARE(r2.area, 0);
    // Every blob is noise, also those beyond the list's room.
    QCOMPARE(r2.removedArea, w * h / 2);
    QCOMPARE(removed.nonZero(), 0);
}

void TestGlowSegmentation::repeatedFramesGiveTheSameResult()
{
    // The labelling keeps working storage between frames: a small frame
    // after a large one must not see its old labels.
    Frame big = GlowTest::cameraLikeFrame(640, 480);
    GlowResult r1;
    // Only here to leave labels of a large frame behind; its result is not looked at.
    segmentGlow(big.data(), big.width, big.height, 30, r1, 255);

    Frame small(50, 40);
    GlowTest::drawDisc(small, 25, 20, 10, 120);
    // Copied before the segmentation, so both small runs start from the same pixels: the first
    // follows the large frame, the second a small one.
    Frame smallCopy = small;
    GlowResult r2;
    segmentGlow(small.data(), small.width, small.height, 30, r2, 0);
    GlowResult r3;
    segmentGlow(smallCopy.data(), small.width, small.height, 30, r3, 0);
    QCOMPARE(r2.area, r3.area);
    QCOMPARE(r2.blobCount, 1);
    QCOMPARE(r2.cx, 25.0);
    QVERIFY(small.pixels == smallCopy.pixels);
}

void TestGlowSegmentation::eraseOutsideRadius()
{
    const int w = 50;
    const int h = 40;
    struct Case
    {
        int cx;
        int cy;
        int radius;
    };
    // Besides a plain circle there are a centre in a corner, a centre outside the frame and tiny
    // radii. Around (49, 39) even 60 does not reach the pixel (0, 0), as 49 * 49 + 39 * 39 = 3922
    // exceeds 3600. The centre at -5 with radius 8 keeps columns 0 to 2.
    const Case cases[]
            = {{25, 20, 12}, {0, 0, 10}, {49, 39, 60}, {-5, 20, 8}, {25, 20, 0}, {25, 20, 1}};
    for (const Case &c : cases) {
        Frame f(w, h, 9);
        ::eraseOutsideRadius(f.data(), w, h, c.cx, c.cy, c.radius);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const int d2 = (c.cx - x) * (c.cx - x) + (c.cy - y) * (c.cy - y);
                // A pixel exactly at the radius is erased. Radius 0 therefore clears the whole
                // frame, and radius 1 leaves just the centre pixel.
                const unsigned char expected = d2 >= c.radius * c.radius ? 0 : 9;
                if (f.at(x, y) != expected)
                    QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) for centre (%3, %4) radius %5")
                                             .arg(x)
                                             .arg(y)
                                             .arg(c.cx)
                                             .arg(c.cy)
                                             .arg(c.radius)));
            }
    }
    // Nothing happens without rows.
    Frame f(5, 1, 9);
    ::eraseOutsideRadius(f.data(), 5, 0, 0, 0, 0);
    QCOMPARE(f.count(9), 5);
}

void TestGlowSegmentation::histogramKeptThroughSegmentationAndErase_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("threshold");
    QTest::addColumn<int>("radius");
    // The corner farthest from the centre (185, 140) is about 234 away, so a radius of 1000 erases
    // nothing.
    QTest::newRow("camera, automatic, nothing erased") << 0 << 255 << 1000;
    QTest::newRow("camera, automatic, erased") << 0 << 255 << 90;
    QTest::newRow("noise, low threshold, many blobs removed") << 1 << 12 << 150;
    // With radius 0 the histogram must end with each pixel at level 0.
    QTest::newRow("noise, everything erased") << 1 << 12 << 0;
    QTest::newRow("speckles, fixed threshold") << 2 << 40 << 120;
}

void TestGlowSegmentation::histogramKeptThroughSegmentationAndErase()
{
    // The histogram the segmentation and the erase keep is that of the image
    // they leave.
    QFETCH(int, kind);
    QFETCH(int, threshold);
    QFETCH(int, radius);
    Frame f = kind == 0 ? GlowTest::cameraLikeFrame(370, 285) : Frame(370, 285);
    if (kind == 1)
        GlowTest::addBackgroundNoise(f, 5);
    if (kind == 2) {
        f = GlowTest::cameraLikeFrame(370, 285, 3);
        // Rectangles of 2 to 6 pixels with levels 50 to 79: above the threshold of 40, but below
        // the smallest area of 30 when they stand alone.
        for (int k = 0; k < 30; ++k)
            GlowTest::fillRect(f, 5 + k * 12, 10 + (k * 31) % 260, 2, 1 + k % 3, 50 + k);
    }
    GlowResult r;
    int kept[256];
    // kept receives the histogram of the image after the segmentation, unlike r.spectrum, which
    // holds that of the incoming frame. The erase then carries on with the same array, so it has
    // to be correct at this point.
    segmentGlow(f.data(), f.width, f.height, 30, r, static_cast<unsigned char>(threshold), kept);
    int counted[256];
    computeHistogram(f.data(), f.width, f.height, counted);
    QCOMPARE(QVector<int>(kept, kept + 256), QVector<int>(counted, counted + 256));
    ::eraseOutsideRadius(f.data(), f.width, f.height, 185, 140, radius, kept);
    computeHistogram(f.data(), f.width, f.height, counted);
    QCOMPARE(QVector<int>(kept, kept + 256), QVector<int>(counted, counted + 256));
    // Shows that blobs were removed for the noise and the speckles, the case in which counts have
    // to move to level 0. The camera-like frame may have none.
    QVERIFY(r.removedArea > 0 || kind == 0);
}

void TestGlowSegmentation::everyPixelAboveTheThresholdIsKept_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("glowShare"); // percent of the pixels above the threshold
    QTest::addColumn<int>("threshold");
    // The widths lie around 16 and 32, so that rows end before, at and just after a full stretch
    // of 16 pixels.
    QTest::newRow("one column") << 1 << 40 << 50 << 12;
    QTest::newRow("narrower than a stretch") << 5 << 30 << 40 << 12;
    QTest::newRow("one pixel short of a stretch") << 15 << 20 << 60 << 12;
    QTest::newRow("one stretch") << 16 << 20 << 60 << 12;
    QTest::newRow("one pixel past a stretch") << 17 << 20 << 60 << 12;
    QTest::newRow("two stretches and one") << 33 << 25 << 70 << 12;
    QTest::newRow("sparse, frame width") << 370 << 40 << 10 << 12;
    QTest::newRow("dense, frame width") << 370 << 40 << 90 << 12;
    QTest::newRow("threshold 0") << 47 << 31 << 50 << 0;
    // Only level 255 is left for glow here, just as threshold 0 leaves only level 0 for the
    // background.
    QTest::newRow("threshold 254") << 47 << 31 << 30 << 254;
}

void TestGlowSegmentation::everyPixelAboveTheThresholdIsKept()
{
    // Without blobs removed, the segmentation keeps exactly the pixels above
    // the threshold, counts all of them and finds their 4-connected groups,
    // whatever the row width and wherever runs start and end.
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, glowShare);
    QFETCH(int, threshold);
    Frame f(width, height);
    // A small generator of its own, seeded from the row's width and share, gives the same frame on
    // each run. Overflow of the unsigned state simply wraps.
    std::uint32_t state = 12345u + static_cast<std::uint32_t>(width * 31 + glowShare);
    auto next = [&] {
        state = state * 1103515245u + 12345u;
        // The lowest bits of such a generator repeat after a few steps, so they are shifted away.
        return static_cast<int>((state >> 8) % 1000u);
    };
    // Runs of glow and background of random lengths, with levels on both
    // sides of the threshold.
    for (std::size_t i = 0; i < f.pixels.size();) {
        const bool glow = next() % 100 < glowShare;
        // Runs of 1 to 24 pixels are laid over the pixel array as a whole, so they may cross from
        // one row into the next. The inner loop stops at the end of the frame.
        const std::size_t length = 1 + static_cast<std::size_t>(next() % 24);
        for (std::size_t k = 0; k < length && i < f.pixels.size(); ++k, ++i)
            f.pixels[i] = static_cast<unsigned char>(
                    glow ? threshold + 1 + next() % (255 - threshold) : next() % (threshold + 1));
    }
    Frame expected = f;
    int area = 0;
    int intensity = 0;
    int sumX = 0;
    int sumY = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            unsigned char &v = expected.at(x, y);
            // The same rule as in the segmentation: a level equal to the threshold is background.
            if (v <= threshold) {
                v = 0;
                continue;
            }
            ++area;
            intensity += v;
            sumX += x;
            sumY += y;
        }
    // Guards against a frame without glow, for which the comparisons would prove little.
    QVERIFY(area > 0);

    GlowResult r;
    // A smallest area of 1 keeps each group, so differences can only come from the threshold or
    // the grouping.
    segmentGlow(f.data(), width, height, 1, r, static_cast<unsigned char>(threshold));
    QVERIFY(f.pixels == expected.pixels);
    QCOMPARE(r.area, area);
    QCOMPARE(r.intensity, intensity);
    QCOMPARE(r.sumX, sumX);
    QCOMPARE(r.sumY, sumY);
    QCOMPARE(r.removedArea, 0);
    const std::vector<int> groups = groupAreas(expected);
    // The blob list has room for width * height / 4 entries, 10 for the single column of 40. With
    // more groups the two lists could not match.
    QVERIFY(static_cast<int>(groups.size()) <= width * height / 4);
    std::vector<int> blobs;
    for (const GlowBlob &blob : r.blobs)
        blobs.push_back(blob.area);
    std::sort(blobs.begin(), blobs.end());
    QCOMPARE(r.blobCount, static_cast<int>(groups.size()));
    QVERIFY(blobs == groups);
}

VELMORA_TEST_MAIN(TestGlowSegmentation)
#include "tst_glowsegmentation.moc"
