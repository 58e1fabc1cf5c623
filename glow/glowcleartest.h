#pragma once

// The decision of clearOutsideGlowBounds for each pixel, shared by the
// clean-up itself and by the capture pipeline's last pass over a frame,
// which clears the frame while it counts the sectors.

#include "glow/glowcontour.h"
#include "glow/glowfastangle.h"
#include "glow/glowraybins.h"
#include "glow/glowrayrange.h"
#include "glow/glowresult.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace GlowClear {

constexpr int Rays = GlowResult::ContourCapacity;
static_assert(Rays == GlowRayRange::Rays, "one interval range per ray interval");

// Largest d with d * d <= s (s >= 0).
inline long long floorRoot(long long s)
{
    long long d = static_cast<long long>(std::sqrt(static_cast<double>(s)));
    while (d * d > s)
        --d;
    while ((d + 1) * (d + 1) <= s)
        ++d;
    return d;
}

// insideOuterContour over the 360 rays of a traced contour, deciding from a
// fast angle estimate wherever the estimate's error cannot change the answer:
// the interpolated radius moves by at most the largest step between two
// neighbouring rays per degree.
class OuterContourTest
{
public:
    OuterContourTest(const GlowContourPoint *contour, int count)
        : OuterContourTest(contour, count, largestStep(contour, count))
    {}

    // step: the largest difference of the outer radii of two neighbouring
    // rays (largestStep).
    OuterContourTest(const GlowContourPoint *contour, int count, int step)
        : m_contour(contour)
        , m_count(count)
    {
        constexpr double RadToDeg = 57.29577951308232;
        m_margin = FastAtan2Tolerance * RadToDeg * step + 1e-9;
    }

    static int largestStep(const GlowContourPoint *contour, int count)
    {
        int step = 0;
        for (int i = 0; i + 1 < count; ++i)
            step = std::max(step, std::abs(contour[i + 1].outerRadius - contour[i].outerRadius));
        if (count > 0)
            step = std::max(step,
                            std::abs(contour[0].outerRadius - contour[count - 1].outerRadius));
        return step;
    }

    bool operator()(int dx, int dy) const
    {
        constexpr double RadToDeg = 57.29577951308232;
        constexpr double TwoPi = 6.283185307179586;
        if (m_count != Rays)
            return insideOuterContour(m_contour, Rays, dx, dy);
        double a = fastAtan2(dy, dx);
        if (a < 0.0)
            a += TwoPi;
        const double degrees = a * RadToDeg;
        int k = static_cast<int>(degrees);
        if (k > Rays - 1)
            k = Rays - 1;
        const int second = k < Rays - 1 ? k + 1 : 0;
        const double f = degrees - k;
        const double reach
                = f * m_contour[second].outerRadius + (1.0 - f) * m_contour[k].outerRadius;
        const double r = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
        if (reach - m_margin >= r)
            return true;
        if (reach + m_margin < r)
            return false;
        return insideOuterContour(m_contour, Rays, dx, dy);
    }

private:
    const GlowContourPoint *m_contour;
    int m_count;
    double m_margin = 0.0;
};

// Which pixels the clean-up outside the outer contour of a record keeps. The
// record's contour must stay as it is while the bounds are used.
//
// A row is cut into five stretches by the columns of RowCuts: before
// clearFrom and from clearTo on everything goes; between keepFrom and keepTo
// (nearer than the smallest outer radius) everything stays; the two
// stretches between are decided pixel by pixel with keeps().
//
// Why a stretch of a row can be decided from its two ends (clearBand): on a
// row other than the centre's (dy != 0) the angle atan2(dy, dx) moves one way
// as x grows and stays within one half of the circle (below the centre for
// dy > 0, above for dy < 0), so it never passes ray 0 and the pixels of the
// stretch lie in the ray intervals from that of its first pixel to that of
// its last. Their squared distances dx^2 + dy^2 lie between the two ends'
// (from dy^2 where the stretch crosses the centre's column). Nearer than the
// nearest outer radius of those intervals keeps every pixel, farther than
// the farthest clears every one; both are comparisons of integer squares, so
// the stretch comes out as its pixels' own tests would. The lowest and the
// highest radius of the intervals come from a GlowRayRange in two reads.
class ClearBounds
{
public:
    struct RowCuts
    {
        int clearFrom = 0;
        int keepFrom = 0;
        int keepTo = 0;
        int clearTo = 0;
        long long dy = 0;
        const std::uint16_t *bins = nullptr; // ray intervals of the row, indexed by dx
    };

    // active() is false when the clean-up does nothing: no contour, or an
    // outer contour that reaches the last row or column.
    ClearBounds(const GlowResult &result, int width, int height)
        : m_contour(result.contour)
        , m_count(std::min(result.contourSize, Rays))
        , m_outerTest(result.contour, m_count, 0)
    {
        if (result.contourSize < 1 || width < 1 || height < 1)
            return;
        int minX = width - 1;
        int minY = height - 1;
        int maxX = 0;
        int maxY = 0;
        int rMin = width;
        int rMax = 0;
        int step = 0;
        // The radii for the table (taken when there are Rays of them).
        std::int16_t radii[Rays + 1];
        for (int i = 0; i < m_count; ++i) {
            const GlowContourPoint &p = m_contour[i];
            minX = std::min(minX, p.outerX);
            maxX = std::max(maxX, p.outerX);
            minY = std::min(minY, p.outerY);
            maxY = std::max(maxY, p.outerY);
            rMin = std::min(rMin, p.outerRadius);
            rMax = std::max(rMax, p.outerRadius);
            const int next = m_contour[i + 1 < m_count ? i + 1 : 0].outerRadius;
            step = std::max(step, std::abs(next - p.outerRadius));
            radii[i] = static_cast<std::int16_t>(std::max(p.outerRadius, -1));
        }
        m_minX = minX;
        m_minY = minY;
        m_maxX = maxX;
        m_maxY = maxY;
        m_outerTest = OuterContourTest(m_contour, m_count, step);
        if (!(0 <= m_minX && m_maxX < width - 1 && m_minX < width - 1 && 0 <= m_minY
              && m_minY < height - 1 && m_maxY < height - 1))
            return;
        m_active = true;
        glowCentre(result, m_cx, m_cy);
        m_rMin2 = static_cast<long long>(rMin) * rMin;
        m_rMax2 = static_cast<long long>(rMax) * rMax;
        // Within a ray interval (the table names it for most offsets) the
        // outer radius lies between those of its two rays: nearer than both
        // keeps a pixel, farther than both clears it; only the pixels between
        // the two take the test.
        if (m_count == Rays && rMax >= 0) {
            GlowRayBinTable &bins = GlowRayBinTable::local();
            if (bins.cover(rMax)) {
                m_table = &bins;
                // Every radius is at most rMax (within the table's reach);
                // one below 0 (no edge) counts as -1.
                radii[Rays] = radii[0];
                m_radii.buildFromRays(radii);
                squares(m_radii.lows(), m_near2);
                squares(m_radii.highs(), m_far2);
                // Neither nearer than the near bound nor beyond the far one:
                // an undecided pixel takes the test.
                m_near2[IntervalMask] = std::numeric_limits<std::int32_t>::min();
                m_far2[IntervalMask] = std::numeric_limits<std::int32_t>::max();
            }
        }
    }

    bool active() const { return m_active; }
    int minY() const { return m_minY; }
    int maxY() const { return m_maxY; }
    int minX() const { return m_minX; }
    int maxX() const { return m_maxX; }

    // The cuts of row y (active bounds only); a row outside minY .. maxY - 1
    // is cleared whole.
    RowCuts row(int y) const
    {
        RowCuts cuts;
        if (y < m_minY || y >= m_maxY) {
            cuts.clearFrom = cuts.keepFrom = cuts.keepTo = cuts.clearTo = m_minX;
            return cuts;
        }
        const long long dy = y - m_cy;
        cuts.dy = dy;
        const bool tableRow = m_table && std::llabs(dy) <= m_table->reach();
        cuts.bins = tableRow ? m_table->row(static_cast<int>(dy)) + m_table->reach() : nullptr;
        // Nearer than the smallest outer radius (|dx| <= inner) everything
        // stays, beyond the largest (|dx| > outer) everything goes.
        const long long dy2 = dy * dy;
        const long long inner = m_rMin2 - 1 - dy2 >= 0 ? floorRoot(m_rMin2 - 1 - dy2) : -1;
        const long long outer = m_rMax2 - dy2 >= 0 ? floorRoot(m_rMax2 - dy2) : -1;
        if (outer < 0) {
            cuts.clearFrom = cuts.keepFrom = cuts.keepTo = cuts.clearTo = m_minX;
            return cuts;
        }
        const long long clearFrom = std::clamp<long long>(m_cx - outer, m_minX, m_maxX);
        const long long clearTo = std::clamp<long long>(m_cx + outer + 1, m_minX, m_maxX);
        cuts.clearFrom = static_cast<int>(std::min(clearFrom, clearTo));
        cuts.clearTo = static_cast<int>(clearTo);
        if (inner < 0) {
            cuts.keepFrom = cuts.keepTo = cuts.clearTo;
        } else {
            cuts.keepFrom = static_cast<int>(
                    std::clamp<long long>(m_cx - inner, cuts.clearFrom, cuts.clearTo));
            cuts.keepTo = static_cast<int>(
                    std::clamp<long long>(m_cx + inner + 1, cuts.keepFrom, cuts.clearTo));
        }
        return cuts;
    }

    // Whether the clean-up keeps the pixel x of a row between the smallest
    // and the largest outer radius.
    bool keeps(const RowCuts &cuts, int x) const
    {
        const long long dx = x - m_cx;
        const long long r2 = dx * dx + cuts.dy * cuts.dy;
        if (cuts.bins) {
            // r2 <= rMax2: the offset lies within the table's square.
            const unsigned k = cuts.bins[dx];
            if (k != GlowRayBinTable::Undecided) {
                if (r2 < m_near2[k])
                    return true;
                if (r2 > m_far2[k])
                    return false;
            }
        }
        return r2 < m_rMin2 || m_outerTest(static_cast<int>(dx), static_cast<int>(cuts.dy));
    }

    // Clears the pixels x = from .. to - 1 of a row (between the smallest
    // and the largest outer radius) that the clean-up does not keep, adding
    // each cleared value to cleared[value] when cleared is given.
    void clearRun(unsigned char *row, int from, int to, const RowCuts &cuts, int *cleared) const
    {
        if (cleared)
            clearRunCounting<true>(row, from, to, cuts, cleared);
        else
            clearRunCounting<false>(row, from, to, cuts, cleared);
    }

    // Whether clearBand serves the row: a row of the table other than the
    // centre's.
    bool bandRow(const RowCuts &cuts) const { return cuts.bins && cuts.dy != 0; }

    // The clean-up of x = from .. to - 1 of a row between the smallest and
    // the largest outer radius (bandRow(cuts)), dark pixels included: what
    // clearRun does to each run of glow pixels there, decided for stretches
    // of pixels at once where that is possible. cleared[0] counts dark
    // pixels of stretches cleared whole (when cleared is given).
    void clearBand(unsigned char *row, int from, int to, const RowCuts &cuts, int *cleared) const
    {
        if (cleared)
            clearBandCounting<true>(row, from, to, cuts, cleared);
        else
            clearBandCounting<false>(row, from, to, cuts, cleared);
    }

private:
    // What a stretch of pixels comes to.
    enum class Stretch { Kept, Cleared, Mixed };

    // Along a row other than the centre's the angle moves one way, so the
    // pixels of a stretch lie in the intervals from that of its first pixel
    // to that of its last. A pixel next to a ray inside the stretch lies
    // between two pixels of those intervals: the exact test takes it into
    // one of them as well (its angle is farther from the rays beyond them
    // than the margin of the table), interpolating between two rays of the
    // stretch. Nearer than every ray of those intervals keeps the pixel,
    // farther than every one clears it. An end pixel next to a ray leaves
    // the stretch undecided.
    Stretch decide(int a, int b, const RowCuts &cuts) const
    {
        int nearest = -1;
        return decide(a, b, cuts, nearest);
    }

    // decide, giving the nearest radius of the stretch's intervals as well
    // when it is known (else -1).
    Stretch decide(int a, int b, const RowCuts &cuts, int &nearest) const
    {
        const long long da = a - m_cx;
        const long long db = b - 1 - m_cx;
        const unsigned ka = cuts.bins[da];
        const unsigned kb = cuts.bins[db];
        if (ka == GlowRayBinTable::Undecided || kb == GlowRayBinTable::Undecided)
            return Stretch::Mixed;
        const int first = static_cast<int>(std::min(ka, kb));
        const int last = static_cast<int>(std::max(ka, kb));
        nearest = m_radii.lowest(first, last);
        const long long dy2 = cuts.dy * cuts.dy;
        const long long a2 = da * da;
        const long long b2 = db * db;
        const long long highest = std::max(a2, b2) + dy2;
        if (nearest >= 0 && highest < static_cast<long long>(nearest) * nearest)
            return Stretch::Kept;
        const long long lowest = (da <= 0 && db >= 0 ? 0 : std::min(a2, b2)) + dy2;
        const int farthest = m_radii.highest(first, last);
        if (farthest < 0 || lowest > static_cast<long long>(farthest) * farthest)
            return Stretch::Cleared;
        return Stretch::Mixed;
    }

    // Stretches this short go pixel by pixel.
    static constexpr int ShortStretch = 8;

    // The decision for the pixel dx of a row at r2 from the centre; sure
    // tells whether the pixel's own interval keeps it without the test.
    bool keepsPixel(long long dx, long long r2, const RowCuts &cuts, bool &sure) const
    {
        const unsigned k = cuts.bins[dx] & IntervalMask;
        sure = r2 < m_near2[k];
        if (sure)
            return true;
        if (r2 > m_far2[k])
            return false;
        return r2 < m_rMin2 || m_outerTest(static_cast<int>(dx), static_cast<int>(cuts.dy));
    }

    // The glow of a row ends at the outer contour, so a band is mostly
    // kept but for a few pixels at its outer end: those are decided one by
    // one from either end up to a pixel that its own interval keeps, then
    // the rest at once where it can be.
    template <bool Counting>
    void clearBandCounting(unsigned char *row, int from, int to, const RowCuts &cuts,
                           int *cleared) const
    {
        if (to - from <= ShortStretch) {
            decidePixels<Counting>(row, from, to, cuts, cleared);
            return;
        }
        const long long dy2 = cuts.dy * cuts.dy;
        auto peel = [&](int x) {
            const unsigned v = row[x];
            if (!v)
                return false;
            const long long dx = x - m_cx;
            bool sure = false;
            if (!keepsPixel(dx, dx * dx + dy2, cuts, sure)) {
                if (Counting)
                    ++cleared[v];
                row[x] = 0;
            }
            return sure;
        };
        while (from < to && !peel(from))
            ++from;
        // from is kept (or the band is done).
        while (to - 1 > from && !peel(to - 1))
            --to;
        if (to - from <= ShortStretch) {
            decidePixels<Counting>(row, from, to, cuts, cleared);
            return;
        }
        settle<Counting>(row, from, to, cuts, cleared);
    }

    // A stretch nearer than the nearest radius of its intervals stays: when
    // the stretch as a whole is undecided, the part of it that lies nearer
    // (the inner part, found from the root) is kept and the rest, with
    // fewer intervals, decided again.
    template <bool Counting>
    void settle(unsigned char *row, int from, int to, const RowCuts &cuts, int *cleared) const
    {
        const long long dy2 = cuts.dy * cuts.dy;
        while (to - from > ShortStretch) {
            int nearest = -1;
            const Stretch s = decide(from, to, cuts, nearest);
            if (s == Stretch::Kept)
                return;
            if (s == Stretch::Cleared) {
                clearPixels<Counting>(row, from, to, cleared);
                return;
            }
            const long long inner2 = static_cast<long long>(nearest) * nearest - 1 - dy2;
            if (nearest <= 0 || inner2 < 0)
                break;
            // |dx| <= inner is nearer than every ray of the stretch.
            const long long inner = floorRoot(inner2);
            const int keepFrom = static_cast<int>(std::max<long long>(from, m_cx - inner));
            const int keepTo = static_cast<int>(std::min<long long>(to, m_cx + inner + 1));
            if (keepFrom >= keepTo)
                break;
            if (keepFrom > from)
                settle<Counting>(row, from, keepFrom, cuts, cleared);
            if (keepTo >= to)
                return;
            from = keepTo;
        }
        splitStretch<Counting>(row, from, to, cuts, cleared);
    }

    template <bool Counting>
    void splitStretch(unsigned char *row, int from, int to, const RowCuts &cuts, int *cleared) const
    {
        while (to - from > ShortStretch) {
            const int middle = from + (to - from) / 2;
            const Stretch s = decide(from, middle, cuts);
            if (s == Stretch::Cleared) {
                clearPixels<Counting>(row, from, middle, cleared);
            } else if (s == Stretch::Mixed) {
                splitStretch<Counting>(row, from, middle, cuts, cleared);
            }
            from = middle;
            const Stretch t = decide(from, to, cuts);
            if (t == Stretch::Kept)
                return;
            if (t == Stretch::Cleared) {
                clearPixels<Counting>(row, from, to, cleared);
                return;
            }
        }
        decidePixels<Counting>(row, from, to, cuts, cleared);
    }

    // Clears x = from .. to - 1, adding each value to cleared when counting.
    template <bool Counting>
    static void clearPixels(unsigned char *row, int from, int to, int *cleared)
    {
        for (int x = from; x < to; ++x) {
            if (Counting)
                ++cleared[row[x]];
            row[x] = 0;
        }
    }

    template <bool Counting>
    void decidePixels(unsigned char *row, int from, int to, const RowCuts &cuts, int *cleared) const
    {
        long long dx = from - m_cx;
        long long r2 = dx * dx + cuts.dy * cuts.dy;
        for (int x = from; x < to; ++x, ++dx) {
            const unsigned v = row[x];
            bool sure = false;
            if (v && !keepsPixel(dx, r2, cuts, sure)) {
                if (Counting)
                    ++cleared[v];
                row[x] = 0;
            }
            r2 += 2 * dx + 1;
        }
    }

    // The interval of a table entry as an index into m_near2 and m_far2:
    // Undecided lands on the last entry, which decides nothing.
    static constexpr unsigned IntervalMask = 511;
    static_assert(Rays <= IntervalMask
                          && (GlowRayBinTable::Undecided & IntervalMask) == IntervalMask,
                  "the rays and the undecided entry take distinct slots");

    template <bool Counting>
    void clearRunCounting(unsigned char *row, int from, int to, const RowCuts &cuts,
                          int *cleared) const
    {
        long long dx = from - m_cx;
        long long r2 = dx * dx + cuts.dy * cuts.dy;
        const int dy = static_cast<int>(cuts.dy);
        if (!cuts.bins) {
            for (int x = from; x < to; ++x, ++dx) {
                if (!(r2 < m_rMin2 || m_outerTest(static_cast<int>(dx), dy))) {
                    if (Counting)
                        ++cleared[row[x]];
                    row[x] = 0;
                }
                r2 += 2 * dx + 1;
            }
            return;
        }
        for (int x = from; x < to; ++x, ++dx) {
            const unsigned k = cuts.bins[dx] & IntervalMask;
            bool keep;
            if (r2 < m_near2[k])
                keep = true;
            else if (r2 > m_far2[k])
                keep = false;
            else
                keep = r2 < m_rMin2 || m_outerTest(static_cast<int>(dx), dy);
            if (!keep) {
                if (Counting)
                    ++cleared[row[x]];
                row[x] = 0;
            }
            r2 += 2 * dx + 1;
        }
    }

    // to[k] = r[k] * r[k] for the Rays radii r[k] >= 0, -1 for r[k] = -1.
    static void squares(const std::int16_t *r, std::int32_t *to)
    {
        int k = 0;
#if defined(__SSE2__)
        const __m128i zero = _mm_setzero_si128();
        for (; k < Rays; k += 8) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(r + k));
            // Each radius sign-extended to 32 bits: its square, plus one
            // from the upper half when it is -1, which the sign then covers.
            const __m128i low = _mm_srai_epi32(_mm_unpacklo_epi16(v, v), 16);
            const __m128i high = _mm_srai_epi32(_mm_unpackhi_epi16(v, v), 16);
            const __m128i lowSquares
                    = _mm_or_si128(_mm_madd_epi16(low, low), _mm_cmpgt_epi32(zero, low));
            const __m128i highSquares
                    = _mm_or_si128(_mm_madd_epi16(high, high), _mm_cmpgt_epi32(zero, high));
            _mm_storeu_si128(reinterpret_cast<__m128i *>(to + k), lowSquares);
            _mm_storeu_si128(reinterpret_cast<__m128i *>(to + k + 4), highSquares);
        }
#endif
        for (; k < Rays; ++k)
            to[k] = r[k] >= 0 ? r[k] * r[k] : -1;
    }

    const GlowContourPoint *m_contour;
    int m_count;
    bool m_active = false;
    int m_minX = 0;
    int m_minY = 0;
    int m_maxX = 0;
    int m_maxY = 0;
    int m_cx = 0;
    int m_cy = 0;
    long long m_rMin2 = 0;
    long long m_rMax2 = 0;
    OuterContourTest m_outerTest;
    const GlowRayBinTable *m_table = nullptr;
    // Written for every ray and for the undecided slot when there is a table
    // (read only then).
    std::int32_t m_near2[IntervalMask + 1];
    std::int32_t m_far2[IntervalMask + 1];
    // The nearest and the farthest outer radius of a stretch of intervals
    // (built with the table only).
    GlowRayRange m_radii; // the nearer and the farther radius of each interval
};

} // namespace GlowClear
