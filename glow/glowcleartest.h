#pragma once

// The decision of clearOutsideGlowBounds for each pixel, shared by the
// clean-up itself and by the capture pipeline's last pass over a frame,
// which clears the frame while it counts the sectors.

#include "glow/glowcontour.h"
#include "glow/glowfastangle.h"
#include "glow/glowraybins.h"
#include "glow/glowresult.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace GlowClear {

constexpr int Rays = GlowResult::ContourCapacity;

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
        : m_contour(contour)
        , m_count(count)
    {
        constexpr double RadToDeg = 57.29577951308232;
        int step = 0;
        for (int i = 0; i + 1 < count; ++i)
            step = std::max(step, std::abs(contour[i + 1].outerRadius - contour[i].outerRadius));
        if (count > 0)
            step = std::max(step,
                            std::abs(contour[0].outerRadius - contour[count - 1].outerRadius));
        m_margin = FastAtan2Tolerance * RadToDeg * step + 1e-9;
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
        , m_outerTest(result.contour, std::min(result.contourSize, Rays))
    {
        if (result.contourSize < 1 || width < 1 || height < 1)
            return;
        m_minX = width - 1;
        m_minY = height - 1;
        m_maxX = 0;
        m_maxY = 0;
        int rMin = width;
        int rMax = 0;
        for (int i = 0; i < m_count; ++i) {
            const GlowContourPoint &p = m_contour[i];
            m_minX = std::min(m_minX, p.outerX);
            m_maxX = std::max(m_maxX, p.outerX);
            m_minY = std::min(m_minY, p.outerY);
            m_maxY = std::max(m_maxY, p.outerY);
            rMin = std::min(rMin, p.outerRadius);
            rMax = std::max(rMax, p.outerRadius);
        }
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
                auto bounds = [&](int k, int a, int b) {
                    const long long lo = std::min(a, b);
                    const long long hi = std::max(a, b);
                    m_near2[k] = lo >= 0 ? lo * lo : -1;
                    m_far2[k] = hi >= 0 ? hi * hi : -1;
                };
                for (int k = 0; k + 1 < Rays; ++k)
                    bounds(k, m_contour[k].outerRadius, m_contour[k + 1].outerRadius);
                bounds(Rays - 1, m_contour[Rays - 1].outerRadius, m_contour[0].outerRadius);
                // Neither nearer than the near bound nor beyond the far one:
                // an undecided pixel takes the test.
                m_near2[IntervalMask] = std::numeric_limits<long long>::min();
                m_far2[IntervalMask] = std::numeric_limits<long long>::max();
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

private:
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
    long long m_near2[IntervalMask + 1];
    long long m_far2[IntervalMask + 1];
};

} // namespace GlowClear
