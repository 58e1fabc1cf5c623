#include "glow/glowsegmentation.h"

#include "glow/glowhistogram.h"
#include "glow/glowpixelscan.h"
#include "glow/glowresult.h"

#include <algorithm>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// Working storage of the labelling, kept per thread so that a frame costs no
// allocation once the buffers have grown to the frame size.
struct SegmentationScratch
{
    std::vector<int> labels;            // one blob id per pixel, 0 for background
    std::vector<GlowBlob> blobs;        // blob statistics by id (entry 0 unused)
    std::vector<int> parents;           // merge forest: the surviving blob of each id
    std::vector<unsigned char> removed; // per id: its blob was removed as too small
};

thread_local SegmentationScratch segmentationScratch;

// Sets every pixel at or below the threshold to 0.
inline void clearBackground(unsigned char *image, int n, unsigned char threshold)
{
    int i = 0;
#if defined(__SSE2__)
    if (threshold < 255) {
        // v > threshold exactly when max(v, threshold + 1) == v.
        const __m128i above = _mm_set1_epi8(static_cast<char>(threshold + 1));
        for (; i + 16 <= n; i += 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(image + i));
            const __m128i keep = _mm_cmpeq_epi8(_mm_max_epu8(v, above), v);
            _mm_storeu_si128(reinterpret_cast<__m128i *>(image + i), _mm_and_si128(v, keep));
        }
    }
#endif
    for (; i < n; ++i)
        image[i] = image[i] > threshold ? image[i] : 0;
}

inline int findBlob(int *parents, int id)
{
    while (parents[id] != id) {
        parents[id] = parents[parents[id]];
        id = parents[id];
    }
    return id;
}

inline void addPixel(GlowBlob &blob, int x, int y, int value, int index)
{
    ++blob.area;
    blob.intensity += value;
    if (x < blob.minX)
        blob.minX = x;
    if (x > blob.maxX)
        blob.maxX = x;
    if (y < blob.minY)
        blob.minY = y;
    if (y > blob.maxY)
        blob.maxY = y;
    blob.sumX += x;
    blob.sumY += y;
    if (index > blob.lastIndex)
        blob.lastIndex = index;
}

// The surviving blob takes in the statistics of the absorbed one.
inline void absorb(GlowBlob &survivor, const GlowBlob &absorbed)
{
    survivor.area += absorbed.area;
    survivor.intensity += absorbed.intensity;
    survivor.sumX += absorbed.sumX;
    survivor.sumY += absorbed.sumY;
    survivor.minX = std::min(survivor.minX, absorbed.minX);
    survivor.maxX = std::max(survivor.maxX, absorbed.maxX);
    survivor.minY = std::min(survivor.minY, absorbed.minY);
    survivor.maxY = std::max(survivor.maxY, absorbed.maxY);
    survivor.lastIndex = std::max(survivor.lastIndex, absorbed.lastIndex);
}

void setCentre(GlowResult &result, int width, int height)
{
    if (result.area < 1) {
        result.midIntensity = 0.0;
        result.cx = width * 0.5;
        result.cy = height * 0.5;
    } else {
        result.midIntensity = static_cast<double>(result.intensity) / result.area;
        result.cx = static_cast<double>(result.sumX) / result.area;
        result.cy = static_cast<double>(result.sumY) / result.area;
    }
}

} // namespace

void segmentGlow(unsigned char *image, int width, int height, int minBlobArea, GlowResult &result,
                 unsigned char threshold)
{
    computeHistogram(image, width, height, result.spectrum);
    if (threshold == 255)
        threshold = static_cast<unsigned char>(autoThreshold(result.spectrum) & 0xff);
    result.threshold = threshold;

    result.blobs.clear();
    result.blobCount = 0;
    if (width < 1 || height < 1 || !image) {
        setCentre(result, width, height);
        return;
    }

    const int n = width * height;
    // The record's list holds at most this many blobs.
    const int listCapacity = n / 4;

    SegmentationScratch &s = segmentationScratch;
    if (static_cast<int>(s.labels.size()) < n)
        s.labels.resize(n);
    s.blobs.clear();
    s.parents.clear();
    // The storage grows with the blobs found (kept for the next frame); a
    // frame of many isolated pixels grows it instead of writing past it.
    s.blobs.emplace_back();
    s.parents.push_back(0);

    int *labels = s.labels.data();

    // Background first: pixels at or below the threshold become 0. From here
    // on a pixel is glow exactly when it is not 0.
    clearBackground(image, n, threshold);

    // One raster pass over the glow pixels. A label is written for every
    // glow pixel and read only where the neighbour is glow, so the label
    // buffer needs no clearing. Two touching blobs are merged into the larger
    // one (the upper one on equal areas).
    GlowBlob *blobs = s.blobs.data();
    int *parents = s.parents.data();
    for (int y = 0; y < height; ++y) {
        const unsigned char *row = image + static_cast<long long>(y) * width;
        const unsigned char *upperPixels = y > 0 ? row - width : nullptr;
        int *labelRow = labels + static_cast<long long>(y) * width;
        const int *upperRow = y > 0 ? labelRow - width : nullptr;
        for (int x = static_cast<int>(nextGlowPixel(row, 0, width)); x < width;
             x = static_cast<int>(nextGlowPixel(row, x + 1, width))) {
            const int v = row[x];
            // The left label was stored as a surviving blob by the previous
            // pixel; the upper one may have been absorbed since.
            const int left = (x > 0 && row[x - 1]) ? labelRow[x - 1] : 0;
            int upper = (upperPixels && upperPixels[x]) ? upperRow[x] : 0;
            if (upper)
                upper = findBlob(parents, upper);
            int id;
            if (!left && !upper) {
                id = static_cast<int>(s.blobs.size());
                s.blobs.emplace_back();
                s.parents.push_back(id);
                blobs = s.blobs.data();
                parents = s.parents.data();
            } else if (!upper || left == upper) {
                id = left;
            } else if (!left) {
                id = upper;
            } else {
                const bool leftSurvives = blobs[left].area > blobs[upper].area;
                id = leftSurvives ? left : upper;
                const int other = leftSurvives ? upper : left;
                absorb(blobs[id], blobs[other]);
                parents[other] = id;
            }
            addPixel(blobs[id], x, y, v, y * width + x);
            labelRow[x] = id;
        }
    }

    // Noise removal, in list order (the order in which the surviving blobs
    // were created).
    const int blobIds = static_cast<int>(s.blobs.size());
    s.removed.assign(blobIds, 0);
    bool anyRemoved = false;
    for (int id = 1; id < blobIds; ++id) {
        if (s.parents[id] != id)
            continue;
        const GlowBlob &blob = s.blobs[id];
        if (blob.area < minBlobArea) {
            result.removedArea += blob.area;
            s.removed[id] = 1;
            anyRemoved = true;
            continue;
        }
        result.area += blob.area;
        result.intensity += blob.intensity;
        result.sumX += blob.sumX;
        result.sumY += blob.sumY;
        if (static_cast<int>(result.blobs.size()) < listCapacity)
            result.blobs.push_back(blob);
    }
    result.blobCount = static_cast<int>(result.blobs.size());

    if (anyRemoved) {
        // Resolve every id to its surviving blob once, then clear the pixels
        // of the removed blobs in one pass over the glow.
        for (int id = 1; id < blobIds; ++id)
            s.removed[id] = s.removed[findBlob(s.parents.data(), id)];
        for (long long i = nextGlowPixel(image, 0, n); i < n; i = nextGlowPixel(image, i + 1, n)) {
            if (s.removed[labels[i]])
                image[i] = 0;
        }
    }

    setCentre(result, width, height);
}

void eraseOutsideRadius(unsigned char *image, int width, int height, int cx, int cy, int radius)
{
    if (height < 1 || width < 1 || !image)
        return;
    const long long r2 = static_cast<long long>(radius) * radius;
    for (int y = 0; y < height; ++y) {
        unsigned char *row = image + static_cast<long long>(y) * width;
        const long long dy = static_cast<long long>(cy) - y;
        const long long rest = r2 - dy * dy; // a pixel stays when dx^2 < rest
        if (rest <= 0) {
            std::memset(row, 0, width);
            continue;
        }
        // d: the largest offset with d^2 < rest.
        long long d = static_cast<long long>(std::sqrt(static_cast<double>(rest - 1)));
        while ((d + 1) * (d + 1) <= rest - 1)
            ++d;
        while (d > 0 && d * d > rest - 1)
            --d;
        const long long first = std::max<long long>(0, cx - d);
        const long long last = std::min<long long>(width - 1, cx + d);
        if (first > last) {
            std::memset(row, 0, width);
            continue;
        }
        std::memset(row, 0, first);
        std::memset(row + last + 1, 0, width - 1 - last);
    }
}
