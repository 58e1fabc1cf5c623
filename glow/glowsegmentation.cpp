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
    std::vector<GlowRun> runs;          // the runs of the frame, row by row (storage)
    std::vector<int> rowStart;          // height + 1 offsets into runs
    std::vector<GlowBlob> blobs;        // blob statistics by id (entry 0 unused)
    std::vector<int> parents;           // merge forest: the surviving blob of each id
    std::vector<unsigned char> removed; // per id: its blob was removed as too small
};

thread_local SegmentationScratch segmentationScratch;

// The scratch of this thread, looked up once per frame: without the call the
// compiler looks the thread-local storage up again at every use in the row
// loop.
__attribute__((noinline)) SegmentationScratch &threadScratch()
{
    return segmentationScratch;
}

// The runs of glow pixels of one row as a clearing pass finds them, from the
// masks of glow pixels of its stretches.
struct RowRuns
{
    GlowRun *runs;
    int count = 0;
    int start = 0; // the first pixel of the open run
    bool open = false;

    explicit RowRuns(GlowRun *out)
        : runs(out)
    {}

    // The glow mask (bit k: pixel base + k) of sixteen pixels, from bit
    // `from` on.
    void take(unsigned mask, int base, int from)
    {
        int p = from;
        for (;;) {
            if (open) {
                const unsigned dark = (~mask & 0xffffu) >> p;
                if (!dark)
                    return;
                p += __builtin_ctz(dark);
                runs[count++] = GlowRun{start, base + p, 0};
                open = false;
            } else {
                const unsigned glow = mask >> p;
                if (!glow)
                    return;
                p += __builtin_ctz(glow);
                start = base + p;
                open = true;
            }
        }
    }
    // One pixel, glow or not.
    void takePixel(bool glow, int x)
    {
        if (glow == open)
            return;
        if (glow)
            start = x;
        else
            runs[count++] = GlowRun{start, x, 0};
        open = glow;
    }
    // The end of the row at x.
    int finish(int x)
    {
        if (open)
            runs[count++] = GlowRun{start, x, 0};
        open = false;
        return count;
    }
};

// Sets every pixel of the row at or below the threshold to 0 and writes the
// runs of glow pixels left (x0 .. x1 - 1, id 0) to runs, at most
// (width + 1) / 2 of them; returns their number.
inline int clearRowBackground(unsigned char *row, int width, unsigned char threshold, GlowRun *runs)
{
    if (threshold == 255) {
        std::memset(row, 0, width);
        return 0;
    }
    RowRuns found(runs);
    int x = 0;
#if defined(__SSE2__)
    if (width >= 16) {
        // v > threshold exactly when max(v, threshold + 1) == v.
        const __m128i above = _mm_set1_epi8(static_cast<char>(threshold + 1));
        auto clear16 = [&](int at) {
            __m128i *p = reinterpret_cast<__m128i *>(row + at);
            const __m128i v = _mm_loadu_si128(p);
            const __m128i keep = _mm_cmpeq_epi8(_mm_max_epu8(v, above), v);
            _mm_storeu_si128(p, _mm_and_si128(v, keep));
            return static_cast<unsigned>(_mm_movemask_epi8(keep));
        };
        // The usual stretch is all dark outside a run or all glow inside one.
        unsigned usual = 0;
        for (; x + 16 <= width; x += 16) {
            const unsigned mask = clear16(x);
            if (mask == usual)
                continue;
            found.take(mask, x, 0);
            usual = found.open ? 0xffffu : 0u;
        }
        if (x < width) {
            // The last sixteen pixels of the row; clearing again the first
            // of them, already cleared, changes nothing.
            const int base = width - 16;
            found.take(clear16(base), base, x - base);
            x = width;
        }
    }
#endif
    for (; x < width; ++x) {
        const unsigned char v = row[x] > threshold ? row[x] : 0;
        row[x] = v;
        found.takePixel(v != 0, x);
    }
    return found.finish(width);
}

// The pixels x0 .. x1 - 1 of row y added to the blob at once, as addPixel
// would add them one by one. readable: the bytes from the row's start on that
// may be read (to the end of the image).
inline void addPixels(GlowBlob &blob, const unsigned char *row, int x0, int x1, int y, int width,
                      long long readable)
{
    if (x0 >= x1)
        return;
    int sum = 0;
    int x = x0;
#if defined(__SSE2__)
    {
        // Sixteen pixels at a time: the sums of absolute differences from 0
        // are the sums of the bytes.
        const __m128i zero = _mm_setzero_si128();
        __m128i sums = _mm_setzero_si128();
        for (; x + 16 <= x1; x += 16)
            sums = _mm_add_epi64(
                    sums, _mm_sad_epu8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(row + x)),
                                       zero));
        if (x < x1 && x + 16 <= readable) {
            // The last few pixels, with the bytes after them masked off.
            const __m128i lanes
                    = _mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
            const __m128i keep = _mm_cmplt_epi8(lanes, _mm_set1_epi8(static_cast<char>(x1 - x)));
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(row + x));
            sums = _mm_add_epi64(sums, _mm_sad_epu8(_mm_and_si128(v, keep), zero));
            x = x1;
        }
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

    SegmentationScratch &s = threadScratch();
    s.blobs.clear();
    s.parents.clear();
    s.rowStart.assign(static_cast<std::size_t>(height) + 1, 0);
    // The storage grows with the blobs found (kept for the next frame); a
    // frame of many isolated pixels grows it instead of writing past it.
    s.blobs.emplace_back();
    s.parents.push_back(0);

    // Background first, row by row: pixels at or below the threshold become
    // 0, and from there on a pixel is glow exactly when it is not 0. The
    // clearing pass finds the runs of glow pixels of the row.
    //
    // Then one raster pass over those runs, with the decisions a pass pixel
    // by pixel would take: a run whose first pixel has glow above joins that
    // blob, otherwise it starts a new one; wherever the pixel above belongs
    // to another blob, the two touching blobs are merged into the larger one
    // as counted up to that pixel (the upper one on equal areas). A run's
    // pixels are added in pieces between those points.
    // The runs of each row are written by the clearing pass right after
    // those of the rows before it; the storage only grows.
    const std::size_t rowRoom = static_cast<std::size_t>(width) / 2 + 1;
    int *rowStart = s.rowStart.data();
    int runCount = 0;
    for (int y = 0; y < height; ++y) {
        unsigned char *row = image + static_cast<long long>(y) * width;
        const int prevBegin = y > 0 ? rowStart[y - 1] : 0;
        const int prevEnd = runCount;
        rowStart[y] = prevEnd;
        if (s.runs.size() < static_cast<std::size_t>(prevEnd) + rowRoom)
            s.runs.resize(std::max(static_cast<std::size_t>(prevEnd) + rowRoom, 2 * s.runs.size()));
        GlowRun *runs = s.runs.data();
        GlowRun *current = runs + prevEnd;
        const int rowRunCount = clearRowBackground(row, width, threshold, current);
        if (!rowRunCount)
            continue;
        const long long readable = static_cast<long long>(height - y) * width;
        int u = prevBegin; // the first run above that may touch the current run
        for (int r = 0; r < rowRunCount; ++r) {
            const int a = current[r].x0;
            const int e = current[r].x1;
            while (u < prevEnd && runs[u].x1 <= a)
                ++u;
            int *parents = s.parents.data();
            int c;
            int k = u;
            if (k < prevEnd && runs[k].x0 <= a) {
                c = findBlob(parents, runs[k].id);
                ++k;
            } else {
                c = static_cast<int>(s.blobs.size());
                s.blobs.emplace_back();
                s.parents.push_back(c);
                parents = s.parents.data();
            }
            GlowBlob *blobs = s.blobs.data();
            int from = a;
            for (; k < prevEnd && runs[k].x0 < e; ++k) {
                const int at = runs[k].x0;
                const int upper = findBlob(parents, runs[k].id);
                if (upper == c)
                    continue;
                addPixels(blobs[c], row, from, at, y, width, readable);
                from = at;
                const bool leftSurvives = blobs[c].area > blobs[upper].area;
                const int id = leftSurvives ? c : upper;
                const int other = leftSurvives ? upper : c;
                absorb(blobs[id], blobs[other]);
                parents[other] = id;
                c = id;
            }
            addPixels(blobs[c], row, from, e, y, width, readable);
            current[r].id = c;
        }
        runCount += rowRunCount;
    }
    rowStart[height] = runCount;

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
