#pragma once

// The pixel counts of the sector lists in one pass over the glow: the
// triangles of a list as row spans, the owner of each pixel (the first sector
// of the list whose triangle covers it), and the sweep of the triangle parts
// row by row that cuts each row into pieces of one owner, counted whole where
// the inner contour test decides a piece at once.
// Private to the glow analysis: its sources include this header for helpers
// that stay in an unnamed namespace, so that the passes calling them see
// them whole and inline the hot ones.

#include "glow/glowinnercontourtest_p.h"
#include "glow/glowpixelintegers_p.h"
#include "glow/glowpixelscan.h"
#include "glow/glowrayrange.h"
#include "glow/glowtrianglefill_p.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// One row span of a sector triangle: the pixels x .. x + count - 1 of row y
// belong to the triangle of the sector with the index sector.
struct SectorSpan
{
    int y;
    int x;
    int count;
    int sector;
};

// The triangles of one sector list as row spans, sorted by row; within a
// row the spans keep the order of the list.
struct SectorSpans
{
    std::vector<SectorSpan> collected; // in the order of the list
    std::vector<SectorSpan> byRow;
    std::vector<int> rowStart; // height + 1 offsets into byRow
};

// A stretch of a row owned by one sector of a list: pixels from .. to - 1.
struct OwnerPiece
{
    int from;
    int to;
    int owner;
};

// The parts of the triangles of a list met row by row, top down: order holds
// them by their first row, active those begun (in the order of the list),
// next the first in order not yet begun; rowFrom .. rowTo the rows of them all.
struct PartSweep
{
    std::vector<std::uint16_t> order;
    std::vector<std::uint16_t> active;
    int activeCount = 0;
    int next = 0;
    int lastRow = 0; // the last row of every active part
    int rowFrom = 0;
    int rowTo = -1;
};

struct SectorCounts
{
    int area = 0;
    int intensity = 0;
    int innerNoise = 0;
};

// Working storage of the pixel passes, kept per thread.
struct StatisticsScratch
{
    std::vector<unsigned char> mask; // 0 free, 1 claimed (the one-sector pass)
    SectorSpans lists[3];  // the organ or equal sectors; the two halves; the equal sectors of a
                           // frame pass
    std::vector<int> cuts; // where one row is cut into pieces
    std::vector<SectorCounts> counts;     // the pixel counts of the sectors of a list
    std::vector<unsigned char> owners[3]; // one row: the first sector covering each pixel
    std::vector<TrianglePart> parts[3];   // the triangles of the lists of a frame pass
    PartSweep sweeps[3];                  // the parts of each list met row by row
    std::vector<OwnerPiece> pieces[3];    // the owner pieces of one row of each list
    GlowRayRange reaches[2];              // the inner contour tests' of a frame pass
};

thread_local StatisticsScratch statisticsScratch;

// This thread's scratch, through a call the compiler cannot see into: the
// frame pass keeps the address instead of looking the thread's copy up again
// wherever register pressure drops it.
__attribute__((noinline)) StatisticsScratch &localScratch()
{
    return statisticsScratch;
}

// The largest index below end whose pixel is not 0, or begin - 1 when there
// is none.
inline int lastGlowPixel(const unsigned char *pixels, int begin, int end)
{
    int i = end;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    // Sixty-four dark pixels at a time first.
    for (; i - 64 >= begin; i -= 64) {
        const __m128i *p = reinterpret_cast<const __m128i *>(pixels + i - 64);
        const __m128i v
                = _mm_or_si128(_mm_or_si128(_mm_loadu_si128(p), _mm_loadu_si128(p + 1)),
                               _mm_or_si128(_mm_loadu_si128(p + 2), _mm_loadu_si128(p + 3)));
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(v, zero)) != 0xffff)
            break;
    }
    for (; i - 16 >= begin; i -= 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(pixels + i - 16));
        const int dark = _mm_movemask_epi8(_mm_cmpeq_epi8(v, zero));
        if (dark != 0xffff)
            return i - 16 + (31 - __builtin_clz(~dark & 0xffff));
    }
#endif
    while (i - 8 >= begin) {
        std::uint64_t word;
        std::memcpy(&word, pixels + i - 8, sizeof(word));
        if (word)
            break;
        i -= 8;
    }
    while (i > begin && pixels[i - 1] == 0)
        --i;
    return i - 1;
}

// nextGlowPixel(pixels, 0, end), skipping sixty-four dark pixels at a time.
inline int firstGlowPixel(const unsigned char *pixels, int end)
{
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; i + 64 <= end; i += 64) {
        const __m128i *p = reinterpret_cast<const __m128i *>(pixels + i);
        const __m128i v
                = _mm_or_si128(_mm_or_si128(_mm_loadu_si128(p), _mm_loadu_si128(p + 1)),
                               _mm_or_si128(_mm_loadu_si128(p + 2), _mm_loadu_si128(p + 3)));
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(v, zero)) != 0xffff)
            break;
    }
#endif
    return static_cast<int>(nextGlowPixel(pixels, i, end));
}

// The row spans of the triangles of n sectors (sector(k) names the k-th),
// sorted by row with the list order kept within each row.
template <typename Triangles>
void collectSectorSpans(SectorSpans &spans, int n, int height, Triangles &&triangles)
{
    spans.collected.clear();
    for (int k = 0; k < n; ++k)
        triangles(k, [&](int x, int y, int count) {
            spans.collected.push_back(SectorSpan{y, x, count, k});
        });
    spans.rowStart.assign(static_cast<std::size_t>(height) + 1, 0);
    for (const SectorSpan &span : spans.collected)
        ++spans.rowStart[span.y + 1];
    for (int y = 0; y < height; ++y)
        spans.rowStart[y + 1] += spans.rowStart[y];
    spans.byRow.resize(spans.collected.size());
    // Row starts move forward as the spans are placed, then back.
    for (const SectorSpan &span : spans.collected)
        spans.byRow[spans.rowStart[span.y]++] = span;
    for (int y = height; y > 0; --y)
        spans.rowStart[y] = spans.rowStart[y - 1];
    spans.rowStart[0] = 0;
}

constexpr int NoSector = -1;

// The first sector of the row's spans that covers the pixel x, NoSector
// when none does.
inline int rowOwner(const SectorSpans &spans, int y, int x)
{
    for (int k = spans.rowStart[y]; k < spans.rowStart[y + 1]; ++k) {
        const SectorSpan &span = spans.byRow[k];
        if (x >= span.x && x < span.x + span.count)
            return span.sector;
    }
    return NoSector;
}

// The glow pixels of p[0 .. n - 1]: their number and the sum of their values.
// Bytes up to limit may be read (but are not counted) beyond the last one.
inline void sumGlowPixels(const unsigned char *p, int n, const unsigned char *limit, int &count,
                          int &sum)
{
    int i = 0;
    int c = 0;
    long long total = 0;
#if defined(__SSE2__)
    // 16 bytes of 0xff, then 16 of 0: a load at 16 - k keeps the first k bytes.
    alignas(16) static const unsigned char keep[32]
            = {0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff,
               0xff, 0xff, 0xff, 0xff, 0xff, 0,    0,    0,    0,    0,    0};
    const __m128i zero = _mm_setzero_si128();
    const __m128i one = _mm_set1_epi8(1);
    __m128i sums = _mm_setzero_si128();
    __m128i counts = _mm_setzero_si128();
    auto add = [&](__m128i v) {
        sums = _mm_add_epi64(sums, _mm_sad_epu8(v, zero));
        // 1 for every glow pixel, summed by the same instruction.
        const __m128i glow = _mm_andnot_si128(_mm_cmpeq_epi8(v, zero), one);
        counts = _mm_add_epi64(counts, _mm_sad_epu8(glow, zero));
    };
    for (; i + 16 <= n; i += 16)
        add(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i)));
    if (i < n && p + i + 16 <= limit) {
        const __m128i mask
                = _mm_loadu_si128(reinterpret_cast<const __m128i *>(keep + 16 - (n - i)));
        add(_mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i)), mask));
        i = n;
    }
    long long parts[2];
    _mm_storeu_si128(reinterpret_cast<__m128i *>(parts), sums);
    total = parts[0] + parts[1];
    _mm_storeu_si128(reinterpret_cast<__m128i *>(parts), counts);
    c = static_cast<int>(parts[0] + parts[1]);
#else
    (void)limit;
#endif
    for (; i < n; ++i) {
        c += p[i] != 0;
        total += p[i];
    }
    count = c;
    sum = static_cast<int>(total);
}

// The sum of the values of p[0 .. n - 1]; bytes up to limit may be read (but
// are not counted) beyond the last one.
inline int sumPixels(const unsigned char *p, int n, const unsigned char *limit)
{
    int i = 0;
    long long total = 0;
#if defined(__SSE2__)
    alignas(16) static const unsigned char keep[32]
            = {0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff,
               0xff, 0xff, 0xff, 0xff, 0xff, 0,    0,    0,    0,    0,    0};
    const __m128i zero = _mm_setzero_si128();
    __m128i sums = _mm_setzero_si128();
    for (; i + 16 <= n; i += 16)
        sums = _mm_add_epi64(
                sums,
                _mm_sad_epu8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i)), zero));
    if (i < n && p + i + 16 <= limit) {
        const __m128i mask
                = _mm_loadu_si128(reinterpret_cast<const __m128i *>(keep + 16 - (n - i)));
        sums = _mm_add_epi64(
                sums, _mm_sad_epu8(_mm_and_si128(_mm_loadu_si128(
                                                         reinterpret_cast<const __m128i *>(p + i)),
                                                 mask),
                                   zero));
        i = n;
    }
    total = _mm_cvtsi128_si64(sums) + _mm_cvtsi128_si64(_mm_unpackhi_epi64(sums, sums));
#else
    (void)limit;
#endif
    for (; i < n; ++i)
        total += p[i];
    return static_cast<int>(total);
}

// Whether row y has glow pixels that a span of the lists may cover: the
// rows that no span of any list reaches, and the rows without glow, are
// passed over. first .. end - 1 are then the row's glow, its first pixel to
// its last.
inline bool glowRowToCount(const SectorSpans *lists, int listCount, const unsigned char *row, int y,
                           int width, int &first, int &end)
{
    bool covered = false;
    for (int l = 0; l < listCount; ++l)
        covered = covered || lists[l].rowStart[y + 1] > lists[l].rowStart[y];
    if (!covered)
        return false;
    first = firstGlowPixel(row, width);
    if (first >= width)
        return false;
    end = lastGlowPixel(row, first, width) + 1;
    return true;
}

// The pixel counts of one or two sector lists in one pass over the glow:
// each glow pixel counts for the first sector of each list whose triangle
// covers it. Each row is cut where a span begins or ends and where the
// distance from the centre crosses the smallest or the largest inner radius:
// within a piece the sectors are the same, and only a piece between the two
// radii tests its pixels against the inner contour one by one.
void countSectorPixels(const unsigned char *image, int width, int height, const SectorSpans *lists,
                       int listCount, SectorCounts *const *counts,
                       const InnerContourTest &innerTest, int cx, int cy)
{
    std::vector<int> &cuts = statisticsScratch.cuts;
    const unsigned char *imageEnd = image + static_cast<long long>(width) * height;
    const long long rMin2 = innerTest.innerRadius2();
    const long long rMax2 = innerTest.outerRadius2();
    for (int y = 0; y < height; ++y) {
        const unsigned char *row = image + static_cast<long long>(y) * width;
        int first = 0;
        int end = 0;
        if (!glowRowToCount(lists, listCount, row, y, width, first, end))
            continue;

        cuts.clear();
        auto cut = [&](long long x) {
            if (x > first && x < end)
                cuts.push_back(static_cast<int>(x));
        };
        cuts.push_back(first);
        cuts.push_back(end);
        for (int l = 0; l < listCount; ++l)
            for (int k = lists[l].rowStart[y]; k < lists[l].rowStart[y + 1]; ++k) {
                const SectorSpan &span = lists[l].byRow[k];
                cut(span.x);
                cut(static_cast<long long>(span.x) + span.count);
            }
        const long long dy = y - cy;
        const long long dy2 = dy * dy;
        // |dx| <= inner: within the smallest radius; |dx| <= outer: within the largest.
        const int inner = rMin2 >= dy2 ? integerSqrt(rMin2 - dy2) : -1;
        const int outer = rMax2 >= dy2 ? integerSqrt(rMax2 - dy2) : -1;
        cut(static_cast<long long>(cx) - outer);
        cut(static_cast<long long>(cx) - inner);
        cut(static_cast<long long>(cx) + inner + 1);
        cut(static_cast<long long>(cx) + outer + 1);
        // A handful of cuts: insertion sort.
        for (std::size_t i = 1; i < cuts.size(); ++i) {
            const int v = cuts[i];
            std::size_t j = i;
            for (; j > 0 && cuts[j - 1] > v; --j)
                cuts[j] = cuts[j - 1];
            cuts[j] = v;
        }

        int hint = -1;
        for (std::size_t c = 0; c + 1 < cuts.size(); ++c) {
            const int from = cuts[c];
            const int to = cuts[c + 1];
            if (from >= to)
                continue;
            const long long dx = from - cx;
            const long long r2 = dx * dx + dy2;
            int area = 0;
            int intensity = 0;
            int noise = 0;
            if (r2 <= rMin2 || r2 > rMax2) {
                sumGlowPixels(row + from, to - from, imageEnd, area, intensity);
                noise = r2 <= rMin2 ? area : 0;
            } else {
                for (int x = static_cast<int>(nextGlowPixel(row, from, to)); x < to;
                     x = static_cast<int>(nextGlowPixel(row, x + 1, to))) {
                    ++area;
                    intensity += row[x];
                    noise += innerTest.at(x, y, hint) ? 1 : 0;
                }
            }
            if (area == 0)
                continue;
            int owners[2] = {NoSector, NoSector};
            for (int l = 0; l < listCount; ++l)
                owners[l] = rowOwner(lists[l], y, from);
            for (int l = 0; l < listCount; ++l) {
                if (owners[l] == NoSector)
                    continue;
                SectorCounts &sc = counts[l][owners[l]];
                sc.area += area;
                sc.intensity += intensity;
                sc.innerNoise += noise;
            }
        }
    }
}

constexpr unsigned char NoOwner = 0xff;

// Writes into owners[first .. end - 1] the first sector of the row's spans
// that covers each pixel, NoOwner where none does.
inline void paintRowOwners(const SectorSpans &spans, int y, int first, int end,
                           unsigned char *owners)
{
    std::memset(owners + first, NoOwner, end - first);
    // Later sectors first, so that the earlier ones keep what they share.
    for (int k = spans.rowStart[y + 1] - 1; k >= spans.rowStart[y]; --k) {
        const SectorSpan &span = spans.byRow[k];
        const int from = std::max(span.x, first);
        const int to = std::min(span.x + span.count, end);
        if (from < to)
            std::memset(owners + from, span.sector, to - from);
    }
}

// The first index from j on (below t) whose owners differ from oa and ob
// (ob ignored without ownersB); the owner rows have room for width bytes.
inline int ownerStretchEnd(const unsigned char *ownersA, const unsigned char *ownersB,
                           unsigned char oa, unsigned char ob, int j, int t, int width)
{
    int i = j + 1;
#if defined(__SSE2__)
    const __m128i wantA = _mm_set1_epi8(static_cast<char>(oa));
    const __m128i wantB = _mm_set1_epi8(static_cast<char>(ob));
    for (; i < t && i + 16 <= width; i += 16) {
        __m128i same = _mm_cmpeq_epi8(
                _mm_loadu_si128(reinterpret_cast<const __m128i *>(ownersA + i)), wantA);
        if (ownersB)
            same = _mm_and_si128(
                    same,
                    _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(ownersB + i)),
                                   wantB));
        const int mask = _mm_movemask_epi8(same);
        if (mask != 0xffff)
            return std::min(t, i + __builtin_ctz(~mask & 0xffff));
    }
#endif
    while (i < t && ownersA[i] == oa && (!ownersB || ownersB[i] == ob))
        ++i;
    return std::min(i, t);
}

// The counts of the glow pixels of row[first .. end - 1] (row y) for one or
// two owner rows (ownersB null for one), pixel by pixel over the runs of glow;
// the inner test is taken only between the smallest and the largest inner
// radius of the test.
void countRowByOwner(const unsigned char *row, int y, int first, int end,
                     const unsigned char *ownersA, const unsigned char *ownersB,
                     SectorCounts *const *counts, const InnerContourTest &innerTest, int cx, int cy,
                     const unsigned char *imageEnd, int width)
{
    const long long rMin2 = innerTest.innerRadius2();
    const long long rMax2 = innerTest.outerRadius2();
    const long long dy = y - cy;
    const long long dy2 = dy * dy;
    // |dx| <= inner: within the smallest radius; |dx| > outer: beyond the largest.
    const long long inner = rMin2 >= dy2 ? integerSqrt(rMin2 - dy2) : -1;
    const long long outer = rMax2 >= dy2 ? integerSqrt(rMax2 - dy2) : -1;
    const std::uint16_t *bins = innerTest.tableRow(dy);
    int hint = -1;
    // The distance classes change at these columns: within the smallest
    // radius, between the two, beyond the largest.
    long long cuts[4];
    int cutCount = 0;
    if (outer >= 0) {
        cuts[cutCount++] = cx - outer;
        if (inner >= 0) {
            cuts[cutCount++] = cx - inner;
            cuts[cutCount++] = cx + inner + 1;
        }
        cuts[cutCount++] = cx + outer + 1;
    }
    for (int a = static_cast<int>(nextGlowPixel(row, first, end)); a < end;) {
        // A run of glow pixels a .. e - 1, cut into pieces of one distance
        // class and those into stretches of one owner pair.
        const int e = nextDarkPixel(row, a, end);
        for (int x = a; x < e;) {
            int next = e;
            for (int c = 0; c < cutCount; ++c)
                if (cuts[c] > x && cuts[c] < next)
                    next = static_cast<int>(cuts[c]);
            const long long dx = x - cx;
            const long long adx = dx < 0 ? -dx : dx;
            // 1 inside, 0 outside, -1 between the two radii.
            const int inside = adx <= inner ? 1 : (adx > outer ? 0 : -1);
            for (int j = x; j < next;) {
                const unsigned char oa = ownersA[j];
                const unsigned char ob = ownersB ? ownersB[j] : NoOwner;
                const int k = ownerStretchEnd(ownersA, ownersB, oa, ob, j, next, width);
                if (oa != NoOwner || ob != NoOwner) {
                    int n = 0;
                    int sum = 0;
                    sumGlowPixels(row + j, k - j, imageEnd, n, sum);
                    int noise = inside > 0 ? n : 0;
                    if (inside < 0)
                        noise = innerTest.countInside(j, k, y, bins, hint);
                    if (oa != NoOwner) {
                        SectorCounts &sc = counts[0][oa];
                        sc.area += n;
                        sc.intensity += sum;
                        sc.innerNoise += noise;
                    }
                    if (ob != NoOwner) {
                        SectorCounts &sc = counts[1][ob];
                        sc.area += n;
                        sc.intensity += sum;
                        sc.innerNoise += noise;
                    }
                }
                j = k;
            }
            x = next;
        }
        a = e < end ? static_cast<int>(nextGlowPixel(row, e, end)) : end;
    }
}

// countSectorPixels for lists of fewer than 255 sectors, pixel by pixel over
// the runs of glow: the owners of a row are painted from its spans, the
// inner test is taken only between the smallest and the largest inner radius.
void countSectorPixelsByOwner(const unsigned char *image, int width, int height,
                              const SectorSpans *lists, int listCount, SectorCounts *const *counts,
                              const InnerContourTest &innerTest, int cx, int cy)
{
    StatisticsScratch &scratch = statisticsScratch;
    unsigned char *owners[2];
    for (int l = 0; l < listCount; ++l) {
        if (static_cast<int>(scratch.owners[l].size()) < width)
            scratch.owners[l].resize(width);
        owners[l] = scratch.owners[l].data();
    }
    const unsigned char *imageEnd = image + static_cast<long long>(width) * height;
    for (int y = 0; y < height; ++y) {
        const unsigned char *row = image + static_cast<long long>(y) * width;
        int first = 0;
        int end = 0;
        if (!glowRowToCount(lists, listCount, row, y, width, first, end))
            continue;
        for (int l = 0; l < listCount; ++l)
            paintRowOwners(lists[l], y, first, end, owners[l]);
        countRowByOwner(row, y, first, end, owners[0], listCount > 1 ? owners[1] : nullptr, counts,
                        innerTest, cx, cy, imageEnd, width);
    }
}

// Adds to the sorted, disjoint pieces of a row (n of them) the pixels of
// a .. b - 1 that no piece holds yet, for the sector owner: a sector earlier
// in the list keeps what it shares with a later one. Returns the new count;
// a piece placed before the first moves pieces back by one, so the buffer has
// room on both sides for every piece the row's spans can make.
inline int addOwnerSpan(OwnerPiece *&pieces, int n, int a, int b, int owner)
{
    if (n == 0 || a >= pieces[n - 1].to) {
        // Beyond every piece so far (the usual case from one side of the row).
        if (n > 0 && pieces[n - 1].to == a && pieces[n - 1].owner == owner)
            pieces[n - 1].to = b;
        else
            pieces[n++] = OwnerPiece{a, b, owner};
        return n;
    }
    if (a >= pieces[n - 1].from) {
        // From within the last piece (neighbouring triangles share their
        // edge pixels) to beyond it, or inside it.
        OwnerPiece &last = pieces[n - 1];
        if (b <= last.to)
            return n;
        if (last.owner == owner) {
            last.to = b;
            return n;
        }
        pieces[n] = OwnerPiece{last.to, b, owner};
        return n + 1;
    }
    if (b <= pieces[0].to) {
        // Before the first piece, or reaching into it.
        const int to = std::min(b, pieces[0].from);
        if (a >= to)
            return n;
        if (pieces[0].owner == owner && to == pieces[0].from) {
            pieces[0].from = a;
            return n;
        }
        *--pieces = OwnerPiece{a, to, owner};
        return n + 1;
    }
    // Fills the gaps of a .. b - 1 between the pieces, left to right.
    int j = 0;
    while (pieces[j].to <= a)
        ++j;
    int cur = a;
    while (cur < b) {
        const int to = j == n ? b : std::min(pieces[j].from, b);
        if (cur < to) {
            for (int k = n; k > j; --k)
                pieces[k] = pieces[k - 1];
            pieces[j] = OwnerPiece{cur, to, owner};
            ++n;
            ++j;
        }
        if (j == n)
            break;
        cur = pieces[j].to;
        ++j;
    }
    return n;
}

// Walks the pieces of a row from left to right: the owner at x and where it
// changes next (x never moves back).
struct OwnerCursor
{
    const OwnerPiece *pieces = nullptr;
    int count = 0;
    int i = 0;

    // The owner at x (NoSector in a gap); next is lowered to the column
    // where that changes.
    int at(int x, int &next)
    {
        while (i < count && pieces[i].to <= x)
            ++i;
        if (i == count)
            return NoSector;
        if (pieces[i].from <= x) {
            next = std::min(next, pieces[i].to);
            return pieces[i].owner;
        }
        next = std::min(next, pieces[i].from);
        return NoSector;
    }
};

// The counts of the glow pixels of row[first .. end - 1] (row y) by the
// owners of one or two lists (TwoLists false for one), stretch by stretch of one owner
// pair and one distance class: within the smallest inner radius every glow
// pixel is inside, beyond the largest none is, and only the pixels between
// the two take the inner test.
// Inlined into the frame pass, which calls each of the two once per row.
//
// Why a piece of one owner is counted whole where the inner test allows it:
// on a row other than the centre's the angle moves one way along the row
// within one half of the circle, so the pixels of a piece lie in the ray
// intervals from its first pixel's to its last one's, and their squared
// distances between the two ends' (or from dy^2 when the piece crosses the
// centre's column). When every one of them is nearer than the smallest inner
// reach of those intervals (a GlowRayRange read), all the piece's glow
// pixels are inside; farther than the largest, none is; otherwise the piece
// is halved (InnerContourTest::countStretch). 4 r^2 and (2 reach)^2 are
// compared as integers, so the counts are those of the pixel-by-pixel test.
template <bool TwoLists>
inline __attribute__((always_inline)) void
countRowByPieces(const unsigned char *row, int y, int first, int end, const OwnerPiece *a, int na,
                 const OwnerPiece *b, int nb, SectorCounts *countsA, SectorCounts *countsB,
                 const InnerContourTest &innerTest, int cx, int cy, const unsigned char *imageEnd,
                 int width)
{
    const long long rMin2 = innerTest.innerRadius2();
    const long long rMax2 = innerTest.outerRadius2();
    const long long dy = y - cy;
    const long long dy2 = dy * dy;
    // |dx| <= inner: within the smallest radius; |dx| > outer: beyond the largest.
    const long long inner = rMin2 >= dy2 ? integerSqrt(rMin2 - dy2) : -1;
    const long long outer = rMax2 >= dy2 ? integerSqrt(rMax2 - dy2) : -1;
    // The columns where the distance class changes, ascending, and the class
    // before each (1 inside, 0 outside, -1 between the two radii).
    long long cuts[5];
    int classes[5];
    int cutCount = 0;
    if (outer >= 0) {
        cuts[cutCount] = cx - outer;
        classes[cutCount++] = 0;
        if (inner >= 0) {
            cuts[cutCount] = cx - inner;
            classes[cutCount++] = -1;
            cuts[cutCount] = cx + inner + 1;
            classes[cutCount++] = 1;
        }
        cuts[cutCount] = cx + outer + 1;
        classes[cutCount++] = -1;
    }
    cuts[cutCount] = static_cast<long long>(end) + 1;
    classes[cutCount++] = 0;
    int c = 0;
    while (cuts[c] <= first)
        ++c;
    const std::uint16_t *bins = nullptr;
    bool binsLooked = false;
    const int stretchFrom = innerTest.stretchFrom();
    int hint = -1;
    OwnerCursor cursorA{a, na, 0};
    OwnerCursor cursorB{b, nb, 0};
    for (int x = first; x < end;) {
        // The run of glow pixels x .. e - 1, stretch by stretch. The pixel at
        // end (when inside the row) is dark, and there is glow before end
        // after every run but the last: the scans may run to the row's end,
        // sixteen pixels at a time.
        const int e = std::min(nextDarkPixel(row, x, width), end);
        while (x < e) {
            while (cuts[c] <= x)
                ++c;
            int next = static_cast<int>(std::min<long long>(cuts[c], e));
            const int oa = cursorA.at(x, next);
            const int ob = TwoLists ? cursorB.at(x, next) : NoSector;
            if (oa != NoSector || ob != NoSector) {
                const int n = next - x;
                const int sum = sumPixels(row + x, n, imageEnd);
                const int inside = classes[c];
                int noise = inside > 0 ? n : 0;
                if (inside < 0) {
                    if (!binsLooked) {
                        bins = innerTest.tableRow(dy);
                        binsLooked = true;
                    }
                    noise = n >= stretchFrom ? innerTest.countStretches(x, next, y, bins, hint)
                                             : innerTest.countInside(x, next, y, bins, hint);
                }
                if (oa != NoSector) {
                    SectorCounts &sc = countsA[oa];
                    sc.area += n;
                    sc.intensity += sum;
                    sc.innerNoise += noise;
                }
                if (TwoLists && ob != NoSector) {
                    SectorCounts &sc = countsB[ob];
                    sc.area += n;
                    sc.intensity += sum;
                    sc.innerNoise += noise;
                }
            }
            x = next;
        }
        x = e < end ? static_cast<int>(nextGlowPixel(row, e, width)) : end;
    }
}

// The owner pieces of row y of a list, built from the middle of the buffer
// (row receives the first); returns their count. The parts that begin by
// this row join the active ones of the sweep, which stay in the order of the
// list; those that ended above it leave.
inline int sweepRowPieces(PartSweep &sweep, const TrianglePart *parts, OwnerPiece *buffer, int y,
                          int first, int end, const OwnerPiece *&row)
{
    OwnerPiece *pieces = buffer;
    std::uint16_t *active = sweep.active.data();
    int activeCount = sweep.activeCount;
    if (y > sweep.lastRow) {
        // Some active part ended above this row.
        int kept = 0;
        int lastRow = std::numeric_limits<int>::max();
        for (int i = 0; i < activeCount; ++i) {
            const int rowTo = parts[active[i]].rowTo;
            if (rowTo < y)
                continue;
            active[kept++] = active[i];
            lastRow = std::min(lastRow, rowTo);
        }
        activeCount = kept;
        sweep.lastRow = lastRow;
    }
    const int orderCount = static_cast<int>(sweep.order.size());
    while (sweep.next < orderCount && parts[sweep.order[sweep.next]].rowFrom <= y) {
        const std::uint16_t k = sweep.order[sweep.next++];
        const int rowTo = parts[k].rowTo;
        if (rowTo < y)
            continue; // ended above this row as well
        sweep.lastRow = std::min(sweep.lastRow, rowTo);
        int i = activeCount++;
        for (; i > 0 && active[i - 1] > k; --i)
            active[i] = active[i - 1];
        active[i] = k;
    }
    sweep.activeCount = activeCount;
    int n = 0;
    for (int i = 0; i < activeCount; ++i) {
        const TrianglePart &part = parts[active[i]];
        int from = 0;
        int to = 0;
        part.clipped(y, first, end, from, to);
        if (from < to)
            n = addOwnerSpan(pieces, n, from, to, part.sector);
    }
    row = pieces;
    return n;
}

} // namespace
