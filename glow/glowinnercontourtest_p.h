#pragma once

// The inner contour test of the sector statistics: whether a pixel lies
// inside the inner contour of a record, pixel by pixel or a stretch of a row
// at once.
// Private to the glow analysis: its sources include this header for helpers
// that stay in an unnamed namespace, so that the passes calling them see
// them whole and inline the hot ones.

#include "glow/glowcontour.h"
#include "glow/glowfastangle.h"
#include "glow/glowmath.h"
#include "glow/glowraybins.h"
#include "glow/glowrayrange.h"
#include "glow/glowsectorframe_p.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using GlowAngles::TwoPi;

// insideContourAt on the inner contour of one record, with the cheap answers
// first: beyond the largest inner radius nothing is inside, within the
// smallest everything is (the contour's angles start at 0 and cover the
// circle, so every angle finds its interval). Between the two, the ray
// interval of the pixel (found by GlowRayBins, or else from a fast angle
// estimate clear of the interval's bounds) gives the answer; only pixels
// close to a ray's direction take the exact way. hint carries the ray
// interval from one pixel to the next along a row.
//
// With stretches (for a pass that counts whole rows), a stretch of a row is
// decided at once where it can be: along a row other than the centre's the
// pixels' intervals run one way from the first pixel's to the last one's, so
// the lowest and the highest reach of those intervals bound the answer of
// every pixel between.
class InnerContourTest
{
public:
    // With ranges (room for the ranges of the reaches), for stretches.
    InnerContourTest(const SectorFrame &frame, int cx, int cy, GlowRayRange *ranges = nullptr)
        : m_contour(frame.contour)
        , m_count(frame.contourSize)
        , m_cx(cx)
        , m_cy(cy)
    {
        if (m_count <= 0)
            return;
        // The rays of a traced contour: one per degree, at i * 2 * pi / 360.
        static const struct StandardAngles
        {
            double angle[GlowResult::ContourCapacity];
            StandardAngles()
            {
                for (int i = 0; i < GlowResult::ContourCapacity; ++i)
                    angle[i] = i * TwoPi / 360.0;
            }
        } standard;
        // One pass: the smallest and the largest radius, whether the rays are
        // the standard ones, and for each ray interval twice its reach (the
        // sum of the radii of its two rays, the last closing back to ray 0)
        // squared, -1 when negative, against 4 r2.
        bool standardRays = m_count == GlowResult::ContourCapacity;
        // Each interval has one reach: its low and high value in the ranges.
        std::int16_t *reaches = ranges ? ranges->lows() : nullptr;
        std::int16_t *reachesHigh = ranges ? ranges->highs() : nullptr;
        int rMin = m_contour[0].innerRadius;
        int rMax = rMin;
        auto ray = [&](int k, int next) {
            const int r = m_contour[k].innerRadius;
            rMin = std::min(rMin, r);
            rMax = std::max(rMax, r);
            standardRays &= m_contour[k].angle == standard.angle[k];
            const int twice = r + next;
            m_reach4[k] = twice >= 0 ? static_cast<long long>(twice) * twice : -1;
            // Twice the reach, -1 for any negative sum (no pixel is inside
            // such an interval); within 16 bits where the table is in use
            // (the radii within its reach), and only read then.
            if (reaches)
                reaches[k] = reachesHigh[k] = static_cast<std::int16_t>(std::max(twice, -1));
        };
        for (int k = 0; k + 1 < m_count; ++k)
            ray(k, m_contour[k + 1].innerRadius);
        ray(m_count - 1, m_contour[0].innerRadius);
        m_rMax2 = rMax < 0 ? -1 : static_cast<long long>(rMax) * rMax;
        m_rMin2 = (rMin >= 0 && m_contour[0].angle == 0.0) ? static_cast<long long>(rMin) * rMin
                                                           : -1;
        m_standardRays = standardRays;
        if (m_standardRays) {
            GlowRayBinTable &table = GlowRayBinTable::local();
            if (rMax >= 0 && table.cover(rMax))
                m_table = &table;
        }
        // The ranges pay for their building where the band between the radii
        // is wide enough for long stretches within it.
        if (ranges && m_table && rMax - rMin >= WideBand) {
            ranges->build();
            m_reaches = ranges;
            m_stretchFrom = FewPixels + 1;
        }
    }

    // Squares of the smallest and the largest inner radius as the quick
    // answers use them: within the first everything is inside, beyond the
    // second nothing is (-1: no such answer).
    long long innerRadius2() const { return m_count > 0 ? m_rMin2 : -1; }
    long long outerRadius2() const { return m_count > 0 ? m_rMax2 : -1; }

    // The table row of the offsets dy, indexed by dx (within the largest
    // inner radius); null without table.
    const std::uint16_t *tableRow(long long dy) const
    {
        if (!m_table || dy < -m_table->reach() || dy > m_table->reach())
            return nullptr;
        return m_table->row(static_cast<int>(dy)) + m_table->reach();
    }
    // Inside the ray interval k (from the table): the squared reach against r2.
    bool insideInterval(unsigned k, long long r2) const { return 4 * r2 <= m_reach4[k]; }

    // How many of the pixels x = from .. to - 1 of row y lie inside; bins is
    // the row's table row (tableRow) or null, hint as for at().
    int countInside(int from, int to, int y, const std::uint16_t *bins, int &hint) const
    {
        int inside = 0;
        if (!bins) {
            for (int x = from; x < to; ++x)
                inside += at(x, y, hint) ? 1 : 0;
            return inside;
        }
        return countPixels(from, to, y, y - m_cy, bins, hint);
    }

    // The length from which a stretch is worth countStretches: larger than
    // any stretch without the stretches.
    int stretchFrom() const { return m_stretchFrom; }

    // countInside for a stretch at least stretchFrom() long.
    __attribute__((noinline)) int countStretches(int from, int to, int y, const std::uint16_t *bins,
                                                 int &hint) const
    {
        if (!bins || y == m_cy)
            return countInside(from, to, y, bins, hint);
        return countStretch(from, to, y, y - m_cy, bins, hint);
    }

    bool operator()(int x, int y) const
    {
        int hint = -1;
        return at(x, y, hint);
    }

    // Out of line: the loops over a row call it only for the few pixels the
    // table leaves undecided.
    __attribute__((noinline)) bool at(int x, int y, int &hint) const
    {
        if (m_count <= 0)
            return false;
        const long long dx = x - m_cx;
        const long long dy = y - m_cy;
        const long long r2 = dx * dx + dy * dy;
        if (r2 > m_rMax2)
            return false;
        if (r2 <= m_rMin2)
            return true;
        if (m_table) {
            // Within the largest radius: inside the table's square.
            const unsigned k = m_table->row(static_cast<int>(dy))[dx + m_table->reach()];
            if (k != GlowRayBinTable::Undecided)
                return 4 * r2 <= m_reach4[k];
            // The table holds what GlowRayBins finds for the offset from any
            // hint: no interval. Its search is not taken again.
            return decide(x, y, dx, dy, r2, hint, false);
        }
        return decide(x, y, dx, dy, r2, hint, true);
    }

private:
    static_assert(GlowResult::ContourCapacity == GlowRayRange::Rays,
                  "the standard rays are the intervals of the ranges");
    static_assert(2 * GlowRayBinTable::MaxReach < 32768, "twice a reach fits 16 bits");

    // (2 reach)^2 as m_reach4 holds it, from twice the reach.
    static long long reach4Of(int twice)
    {
        return twice >= 0 ? static_cast<long long>(twice) * twice : -1;
    }

    // Stretches of at most this many pixels are counted pixel by pixel.
    static constexpr int FewPixels = 6;
    // The least difference of the largest and the smallest inner radius for
    // the stretches.
    static constexpr int WideBand = 8;

    // countInside for a row with a table row, pixel by pixel.
    int countPixels(int from, int to, int y, long long dy, const std::uint16_t *bins,
                    int &hint) const
    {
        int inside = 0;
        long long dx = from - m_cx;
        // 4 r^2, moved on from pixel to pixel: (dx + 1)^2 = dx^2 + 2 dx + 1.
        long long r4 = 4 * (dx * dx + dy * dy);
        for (int x = from; x < to; ++x, ++dx) {
            const unsigned k = bins[dx];
            if (k != GlowRayBinTable::Undecided)
                inside += r4 <= m_reach4[k] ? 1 : 0;
            else
                inside += at(x, y, hint) ? 1 : 0;
            r4 += 8 * dx + 4;
        }
        return inside;
    }

    // countInside for a row other than the centre's (dy != 0), with the
    // reaches. The end pixels' intervals ka and kb (when decided) bound those
    // of every pixel between: the angles move one way along the row and stay
    // within one half of the circle, so no interval outside ka .. kb is
    // passed. A pixel left undecided by the table lies between the two end
    // pixels in angle as well, and these are clear of their intervals' rays
    // by the table's margin (about 1e-9 of a radian), far more than the
    // rounding of any angle the exact way computes; so the interval that way
    // finds for it (at a ray j, either of the two next to j) is among
    // ka .. kb too, and its answer is 4 r^2 <= (2 reach)^2 of that interval
    // like everyone else's. 4 r^2 along the row is largest at an end and
    // smallest at an end or at dx = 0. So when even the largest 4 r^2 is
    // within the lowest reach every pixel is inside, when the smallest is
    // beyond the highest none is, and otherwise the halves are taken on their
    // own.
    int countStretch(int from, int to, int y, long long dy, const std::uint16_t *bins,
                     int &hint) const
    {
        const int n = to - from;
        if (n <= FewPixels)
            return countPixels(from, to, y, dy, bins, hint);
        const long long da = from - m_cx;
        const long long db = to - 1 - m_cx;
        const unsigned ka = bins[da];
        const unsigned kb = bins[db];
        if (ka == GlowRayBinTable::Undecided || kb == GlowRayBinTable::Undecided)
            return countPixels(from, to, y, dy, bins, hint);
        const int first = static_cast<int>(std::min(ka, kb));
        const int last = static_cast<int>(std::max(ka, kb));
        // The smallest and the largest |dx| of the stretch (da <= db).
        const long long nearDx = da > 0 ? da : (db < 0 ? -db : 0);
        const long long farDx = std::max(-da, db);
        const long long dy2 = dy * dy;
        const long long near4 = 4 * (nearDx * nearDx + dy2);
        if (near4 > reach4Of(m_reaches->highest(first, last)))
            return 0;
        const long long far4 = 4 * (farDx * farDx + dy2);
        if (far4 <= reach4Of(m_reaches->lowest(first, last)))
            return n;
        const int mid = from + n / 2;
        return countStretch(from, mid, y, dy, bins, hint)
               + countStretch(mid, to, y, dy, bins, hint);
    }

    // locate: whether GlowRayBins may find the interval (false where the
    // table said it does not).
    bool decide(int x, int y, long long dx, long long dy, long long r2, int &hint,
                bool locate) const
    {
        constexpr double StepsPerRadian = 360.0 / TwoPi;
        constexpr double Margin = FastAtan2Tolerance * StepsPerRadian * 2.0;
        if (m_standardRays && r2 < (1LL << 40)) {
            // 4 r2 and (2 reach)^2 are exact integers here and compare as the
            // distance and the reach do.
            const int k = locate ? GlowRayBins::table().locate(static_cast<double>(dx),
                                                               static_cast<double>(dy), hint)
                                 : -1;
            if (k >= 0)
                return 4 * r2 <= m_reach4[k];
            double a = fastAtan2(static_cast<double>(dy), static_cast<double>(dx));
            if (a < 0.0)
                a += TwoPi;
            const double q = a * StepsPerRadian;
            const int j = static_cast<int>(q);
            const double f = q - j;
            if (j >= 0 && j < m_count && f > Margin && f < 1.0 - Margin)
                return 4 * r2 <= m_reach4[j];
            // Within the margin of the ray j (f small) or j + 1: the fast
            // angle's tolerance puts the exact angle within a few thousandths
            // of a degree of that ray, so the exact way takes one of the two
            // intervals beside it. Where both give the same answer, that is
            // its answer.
            if (j >= 0 && j <= m_count) {
                const int ray = f <= Margin ? j : j + 1;
                const bool before = 4 * r2 <= m_reach4[(ray + m_count - 1) % m_count];
                const bool after = 4 * r2 <= m_reach4[ray % m_count];
                if (before == after)
                    return before;
            }
        }
        return insideContourAt(m_contour, m_count, m_cx, m_cy, x, y, true);
    }

    const GlowContourPoint *m_contour;
    int m_count;
    int m_cx;
    int m_cy;
    long long m_rMax2 = -1;
    long long m_rMin2 = -1;
    bool m_standardRays = false;
    const GlowRayBinTable *m_table = nullptr;
    // Written for every ray of a contour (read only for standard rays).
    long long m_reach4[GlowResult::ContourCapacity];
    // With stretches and the table in use: FewPixels + 1, and the ranges of
    // twice the reaches (built only then).
    int m_stretchFrom = std::numeric_limits<int>::max();
    const GlowRayRange *m_reaches = nullptr;
};

} // namespace
