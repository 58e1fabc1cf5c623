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
// A run of glow pixels x0 .. x1 - 1 of one row, with a blob id of its pixels
// (resolved to the surviving blob through the merge forest).
struct GlowRun
{
    int x0;
    int x1;
    int id;
};

struct SegmentationScratch
{
    std::vector<GlowRun> runs;          // the runs of the frame, row by row
    std::vector<int> rowStart;          // height + 1 offsets into runs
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

// The pixels x0 .. x1 - 1 of row y added to the blob at once, as addPixel
// would add them one by one.
inline void addPixels(GlowBlob &blob, const unsigned char *row, int x0, int x1, int y, int width)
{
    if (x0 >= x1)
        return;
    int sum = 0;
    int x = x0;
#if defined(__SSE2__)
    if (x1 - x0 >= 16) {
        // Sixteen pixels at a time: the sums of absolute differences from 0
        // are the sums of the bytes.
        const __m128i zero = _mm_setzero_si128();
        __m128i sums = _mm_setzero_si128();
        for (; x + 16 <= x1; x += 16)
            sums = _mm_add_epi64(
                    sums, _mm_sad_epu8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(row + x)),
                                       zero));
        sum = _mm_cvtsi128_si32(sums) + _mm_cvtsi128_si32(_mm_srli_si128(sums, 8));
    }
#endif
    for (; x < x1; ++x)
        sum += row[x];
    const int n = x1 - x0;
    blob.area += n;
    blob.intensity += sum;
    if (x0 < blob.minX)
        blob.minX = x0;
    if (x1 - 1 > blob.maxX)
        blob.maxX = x1 - 1;
    if (y < blob.minY)
        blob.minY = y;
    if (y > blob.maxY)
        blob.maxY = y;
    blob.sumX += static_cast<int>((static_cast<long long>(x0) + x1 - 1) * n / 2);
    blob.sumY += y * n;
    const int index = y * width + x1 - 1;
    if (index > blob.lastIndex)
        blob.lastIndex = index;
}

inline int findBlob(int *parents, int id)
{
    while (parents[id] != id) {
        parents[id] = parents[parents[id]];
        id = parents[id];
    }
    return id;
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
    segmentGlow(image, width, height, minBlobArea, result, threshold, nullptr);
}

void segmentGlow(unsigned char *image, int width, int height, int minBlobArea, GlowResult &result,
                 unsigned char threshold, int *segmented)
{
    computeHistogram(image, width, height, result.spectrum);
    if (threshold == 255)
        threshold = static_cast<unsigned char>(autoThreshold(result.spectrum) & 0xff);
    result.threshold = threshold;

    result.blobs.clear();
    result.blobCount = 0;
    if (segmented) {
        // The background becomes 0; the removed blobs are taken out below.
        std::memcpy(segmented, result.spectrum, 256 * sizeof(int));
        for (int level = 1; level <= threshold && level < 256; ++level) {
            segmented[0] += segmented[level];
            segmented[level] = 0;
        }
    }
    if (width < 1 || height < 1 || !image) {
        setCentre(result, width, height);
        return;
    }

    const int n = width * height;
    // The record's list holds at most this many blobs.
    const int listCapacity = n / 4;

    SegmentationScratch &s = segmentationScratch;
    s.blobs.clear();
    s.parents.clear();
    s.runs.clear();
    s.rowStart.assign(static_cast<std::size_t>(height) + 1, 0);
    // The storage grows with the blobs found (kept for the next frame); a
    // frame of many isolated pixels grows it instead of writing past it.
    s.blobs.emplace_back();
    s.parents.push_back(0);

    // Background first: pixels at or below the threshold become 0. From here
    // on a pixel is glow exactly when it is not 0.
    clearBackground(image, n, threshold);

    // One raster pass over the runs of glow pixels, with the decisions a
    // pass pixel by pixel would take: a run whose first pixel has glow above
    // joins that blob, otherwise it starts a new one; wherever the pixel above
    // belongs to another blob, the two touching blobs are merged into the
    // larger one as counted up to that pixel (the upper one on equal areas).
    // A run's pixels are added in pieces between those points.
    for (int y = 0; y < height; ++y) {
        const unsigned char *row = image + static_cast<long long>(y) * width;
        const int prevBegin = y > 0 ? s.rowStart[y - 1] : 0;
        const int prevEnd = static_cast<int>(s.runs.size());
        s.rowStart[y] = prevEnd;
        int u = prevBegin; // the first run above that may touch the current run
        for (int a = static_cast<int>(nextGlowPixel(row, 0, width)); a < width;) {
            const int e = nextDarkPixel(row, a, width);
            while (u < prevEnd && s.runs[u].x1 <= a)
                ++u;
            int *parents = s.parents.data();
            int c;
            int k = u;
            if (k < prevEnd && s.runs[k].x0 <= a) {
                c = findBlob(parents, s.runs[k].id);
                ++k;
            } else {
                c = static_cast<int>(s.blobs.size());
                s.blobs.emplace_back();
                s.parents.push_back(c);
                parents = s.parents.data();
            }
            GlowBlob *blobs = s.blobs.data();
            int from = a;
            for (; k < prevEnd && s.runs[k].x0 < e; ++k) {
                const int at = s.runs[k].x0;
                const int upper = findBlob(parents, s.runs[k].id);
                if (upper == c)
                    continue;
                addPixels(blobs[c], row, from, at, y, width);
                from = at;
                const bool leftSurvives = blobs[c].area > blobs[upper].area;
                const int id = leftSurvives ? c : upper;
                const int other = leftSurvives ? upper : c;
                absorb(blobs[id], blobs[other]);
                parents[other] = id;
                c = id;
            }
            addPixels(blobs[c], row, from, e, y, width);
            s.runs.push_back(GlowRun{a, e, c});
            a = e < width ? static_cast<int>(nextGlowPixel(row, e, width)) : width;
        }
    }
    s.rowStart[height] = static_cast<int>(s.runs.size());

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
        // The runs of the removed blobs become dark.
        for (int y = 0; y < height; ++y) {
            unsigned char *row = image + static_cast<long long>(y) * width;
            for (int k = s.rowStart[y]; k < s.rowStart[y + 1]; ++k) {
                const GlowRun &run = s.runs[k];
                if (s.removed[findBlob(s.parents.data(), run.id)]) {
                    if (segmented)
                        for (int x = run.x0; x < run.x1; ++x) {
                            --segmented[row[x]];
                            ++segmented[0];
                        }
                    std::memset(row + run.x0, 0, run.x1 - run.x0);
                }
            }
        }
    }

    setCentre(result, width, height);
}

void eraseOutsideRadius(unsigned char *image, int width, int height, int cx, int cy, int radius)
{
    eraseOutsideRadius(image, width, height, cx, cy, radius, nullptr);
}

void eraseOutsideRadius(unsigned char *image, int width, int height, int cx, int cy, int radius,
                        int *histogram)
{
    if (height < 1 || width < 1 || !image)
        return;
    // A circle around every corner of the picture erases nothing.
    {
        auto farther = [&](long long x, long long y) {
            const long long dx = static_cast<long long>(cx) - x;
            const long long dy = static_cast<long long>(cy) - y;
            return dx * dx + dy * dy;
        };
        const long long r2 = static_cast<long long>(radius) * radius;
        if (farther(0, 0) < r2 && farther(width - 1, 0) < r2 && farther(0, height - 1) < r2
            && farther(width - 1, height - 1) < r2)
            return;
    }
    // The glow of row[from .. to - 1] leaves the histogram.
    auto count = [&](const unsigned char *row, long long from, long long to) {
        if (!histogram)
            return;
        for (long long i = nextGlowPixel(row, from, to); i < to;
             i = nextGlowPixel(row, i + 1, to)) {
            --histogram[row[i]];
            ++histogram[0];
        }
    };
    const long long r2 = static_cast<long long>(radius) * radius;
    for (int y = 0; y < height; ++y) {
        unsigned char *row = image + static_cast<long long>(y) * width;
        const long long dy = static_cast<long long>(cy) - y;
        const long long rest = r2 - dy * dy; // a pixel stays when dx^2 < rest
        if (rest <= 0) {
            count(row, 0, width);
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
            count(row, 0, width);
            std::memset(row, 0, width);
            continue;
        }
        count(row, 0, first);
        count(row, last + 1, width);
        std::memset(row, 0, first);
        std::memset(row + last + 1, 0, width - 1 - last);
    }
}
