#pragma once

// The contour measures of the sectors: the stretch of the contour within a
// sector, and a table of sums over the whole contour that gives the measures
// of any stretch.
// Private to the glow analysis: its sources include this header for helpers
// that stay in an unnamed namespace, so that the passes calling them see
// them whole and inline the hot ones.

#include "glow/glowcontour.h"
#include "glow/glowfastangle.h"
#include "glow/glowmath.h"
#include "glow/glowsector.h"
#include "glow/glowsectorframe_p.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cmath>

namespace {

using GlowAngles::FourPi;

// Whether the contour's angles increase strictly from point to point.
bool anglesAscending(const GlowContourPoint *contour, int count)
{
    for (int i = 1; i < count; ++i)
        if (!(contour[i - 1].angle < contour[i].angle))
            return false;
    return true;
}

// The first index from `from` on whose angle is not below a (the angles
// ascending).
inline int firstAngleFrom(const GlowContourPoint *contour, int count, double a)
{
    int lo = 0;
    int hi = count;
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (contour[mid].angle < a)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

// contourIndexRange for a contour whose angles ascend: the points within
// (or, for a wrapping sector, outside) the sector are one stretch, found by
// binary search.
void ascendingIndexRange(const GlowContourPoint *contour, int count, double startAngle,
                         double endAngle, int &first, int &last)
{
    const double start = normalizeAngle(startAngle);
    const double end = normalizeAngle(endAngle);
    if (count < 1 || std::isnan(start) || std::isnan(end)) {
        contourIndexRange(contour, count, startAngle, endAngle, first, last);
        return;
    }
    first = -1;
    last = -1;
    if (start <= end) {
        // start <= angle < end
        const int lo = firstAngleFrom(contour, count, start);
        const int hi = firstAngleFrom(contour, count, end);
        if (lo < hi) {
            first = lo;
            last = hi - 1;
        }
        return;
    }
    // The points outside are those with end <= angle < start.
    const int p = firstAngleFrom(contour, count, end);
    const int q = firstAngleFrom(contour, count, start) - 1;
    if (p > q)
        return;
    first = (q + 1) % count;
    last = (p - 1 + count) % count;
}

// The form coefficient and the entropy coefficient of a sector from its
// contour lengths and its outer area.
inline void setContourFormMeasures(GlowSector &sector)
{
    sector.outerFormCoeff = sector.outerContourArea >= 1
                                    ? sector.outerContourLength * sector.outerContourLength
                                              / (sector.outerContourArea * FourPi)
                                    : 0.0;
    sector.coeffEntropy = sector.innerContourLength > 0.0
                                  ? sector.outerContourLength / sector.innerContourLength
                                  : 0.0;
}

// The measures of the sector's stretch of the contour.
void sectorContourMeasures(GlowSector &sector, const SectorFrame &frame, int cx, int cy)
{
    const double a0 = sector.startAngle + frame.theta;
    const double a1 = sector.endAngle + frame.theta;
    const int count = frame.contourSize;
    const GlowContourPoint *contour = frame.contour;
    int first = -1;
    int last = -1;
    contourIndexRange(contour, count, a0, a1, first, last);
    if (first < 0)
        return;
    sector.startContourIndex = first;
    sector.endContourIndex = last;
    sector.innerArea = contourPolygonArea(contour, count, first, last, cx, cy, true, true);
    sector.innerContourLength = contourPolygonLength(contour, count, first, last, true);
    sector.outerContourLength = contourPolygonLength(contour, count, first, last, false);
    sector.outerContourArea = contourPolygonArea(contour, count, first, last, cx, cy, false, true);
    sector.innerContourRadius = contourMeanRadius(contour, count, first, last, true);
    sector.outerContourRadius = contourMeanRadius(contour, count, first, last, false);
    setContourFormMeasures(sector);
}

// The contour measures of sector ranges from sums kept for the whole
// contour: the cross products and edge lengths of consecutive points and the
// radii. The integer sums are exact; the lengths are added one by one in the
// order of polygonPerimeter, so every measure is the one the range functions
// give.
class ContourMeasureTable
{
public:
    ContourMeasureTable(const SectorFrame &frame, int cx, int cy)
        : m_frame(frame)
        , m_count(frame.contourSize)
        , m_cx(cx)
        , m_cy(cy)
    {
        const GlowContourPoint *c = frame.contour;
        Side &in = m_sides[0];
        Side &out = m_sides[1];
        in.crossSum[0] = 0;
        in.radiusSum[0] = 0;
        out.crossSum[0] = 0;
        out.radiusSum[0] = 0;
        long long crossIn = 0;
        long long crossOut = 0;
        long long radiusIn = 0;
        long long radiusOut = 0;
#if defined(__SSE2__)
        // The inner and the outer point of a ray as (x, y) in doubles, each
        // converted once; both edge lengths by one square root.
        auto points = [&](int i, __m128d &inner, __m128d &outer) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(&c[i].innerX));
            inner = _mm_cvtepi32_pd(v);
            outer = _mm_cvtepi32_pd(_mm_unpackhi_epi64(v, v));
        };
        __m128d pointIn = _mm_setzero_pd();
        __m128d pointOut = _mm_setzero_pd();
        if (m_count > 0)
            points(0, pointIn, pointOut);
#endif
        // The edge from point i to point j (the next, or 0 after the last).
        auto edge = [&](int i, int j) {
            const GlowContourPoint &p = c[i];
            const GlowContourPoint &q = c[j];
            crossIn += static_cast<long long>(p.innerX) * q.innerY
                       - static_cast<long long>(q.innerX) * p.innerY;
            crossOut += static_cast<long long>(p.outerX) * q.outerY
                        - static_cast<long long>(q.outerX) * p.outerY;
            in.crossSum[i + 1] = crossIn;
            out.crossSum[i + 1] = crossOut;
            radiusIn += p.innerRadius;
            radiusOut += p.outerRadius;
            in.radiusSum[i + 1] = radiusIn;
            out.radiusSum[i + 1] = radiusOut;
#if defined(__SSE2__)
            __m128d nextIn;
            __m128d nextOut;
            points(j, nextIn, nextOut);
            const __m128d dIn = _mm_sub_pd(nextIn, pointIn);
            const __m128d dOut = _mm_sub_pd(nextOut, pointOut);
            const __m128d sIn = _mm_mul_pd(dIn, dIn);
            const __m128d sOut = _mm_mul_pd(dOut, dOut);
            // (dx^2 + dy^2) of the inner and of the outer edge.
            const __m128d lengths = _mm_sqrt_pd(
                    _mm_add_pd(_mm_unpacklo_pd(sIn, sOut), _mm_unpackhi_pd(sIn, sOut)));
            _mm_store_sd(&in.edge[i], lengths);
            _mm_storeh_pd(&out.edge[i], lengths);
            pointIn = nextIn;
            pointOut = nextOut;
#else
            for (int side = 0; side < 2; ++side) {
                const bool inner = side == 0;
                const double xi = inner ? p.innerX : p.outerX;
                const double yi = inner ? p.innerY : p.outerY;
                const double xj = inner ? q.innerX : q.outerX;
                const double yj = inner ? q.innerY : q.outerY;
                const double dx = xj - xi;
                const double dy = yj - yi;
                m_sides[side].edge[i] = std::sqrt(dx * dx + dy * dy);
            }
#endif
        };
        for (int i = 0; i + 1 < m_count; ++i)
            edge(i, i + 1);
        if (m_count > 0)
            edge(m_count - 1, 0);
        m_ascending = anglesAscending(c, m_count);
    }

    // sectorContourMeasures of the sector.
    void measure(GlowSector &sector) const
    {
        const double a0 = sector.startAngle + m_frame.theta;
        const double a1 = sector.endAngle + m_frame.theta;
        int first = -1;
        int last = -1;
        if (m_ascending)
            ascendingIndexRange(m_frame.contour, m_count, a0, a1, first, last);
        else
            contourIndexRange(m_frame.contour, m_count, a0, a1, first, last);
        if (first < 0)
            return;
        sector.startContourIndex = first;
        sector.endContourIndex = last;
        sector.innerArea = area(0, first, last, true);
        lengths(first, last, sector.innerContourLength, sector.outerContourLength);
        sector.outerContourArea = area(1, first, last, true);
        sector.innerContourRadius = meanRadius(0, first, last);
        sector.outerContourRadius = meanRadius(1, first, last);
        setContourFormMeasures(sector);
    }

    // The whole contour's measures (range 0 .. count - 1, not closed at the
    // centre), 0 without contour: contourPolygonArea, contourPolygonLength
    // and contourMeanRadius of the inner (side 0) or outer points.
    int wholeArea(int side) const
    {
        return m_count > 0 ? area(side, 0, m_count - 1, false) : 0;
    }
    // wholeLength of both sides.
    void wholeLengths(double &inner, double &outer) const
    {
        inner = 0.0;
        outer = 0.0;
        if (m_count > 0)
            lengths(0, m_count - 1, inner, outer);
    }
    double wholeMeanRadius(int side) const
    {
        return m_count > 0 ? meanRadius(side, 0, m_count - 1) : 0.0;
    }

private:
    struct Side
    {
        long long crossSum[GlowResult::ContourCapacity + 1];
        long long radiusSum[GlowResult::ContourCapacity + 1];
        double edge[GlowResult::ContourCapacity]; // from point i to point i + 1 (the last to 0)
    };

    int x(int side, int i) const
    {
        return side == 0 ? m_frame.contour[i].innerX : m_frame.contour[i].outerX;
    }
    int y(int side, int i) const
    {
        return side == 0 ? m_frame.contour[i].innerY : m_frame.contour[i].outerY;
    }
    // The sum over the pairs (i, i + 1) for i = first .. last - 1 (wrapping).
    static long long pairSum(const long long *sums, int count, int first, int last)
    {
        if (first <= last)
            return sums[last] - sums[first];
        return (sums[count] - sums[first]) + sums[last];
    }
    static long long valueSum(const long long *sums, int count, int first, int last)
    {
        if (first <= last)
            return sums[last + 1] - sums[first];
        return (sums[count] - sums[first]) + sums[last + 1];
    }
    int rangeCount(int first, int last) const
    {
        return first <= last ? last - first + 1 : (m_count - first) + (last + 1);
    }
    int area(int side, int first, int last, bool closeAtCentre) const
    {
        const Side &t = m_sides[side];
        long long s = pairSum(t.crossSum, m_count, first, last);
        const long long xf = x(side, first);
        const long long yf = y(side, first);
        const long long xl = x(side, last);
        const long long yl = y(side, last);
        if (closeAtCentre)
            s += (xl * m_cy - static_cast<long long>(m_cx) * yl)
                 + (static_cast<long long>(m_cx) * yf - xf * m_cy);
        else
            s += xl * yf - xf * yl;
        return static_cast<int>(std::llabs(s / 2));
    }
    // The lengths of the inner and the outer polygon of the range (closed from
    // last back to first), the edges of each added in the order of
    // polygonPerimeter, the two sides side by side.
    void lengths(int first, int last, double &inner, double &outer) const
    {
        const double *edgeIn = m_sides[0].edge;
        const double *edgeOut = m_sides[1].edge;
        double totalIn = 0.0;
        double totalOut = 0.0;
        auto add = [&](int from, int to) {
            for (int i = from; i < to; ++i) {
                totalIn += edgeIn[i];
                totalOut += edgeOut[i];
            }
        };
        if (first <= last) {
            add(first, last);
        } else {
            add(first, m_count);
            add(0, last);
        }
        for (int side = 0; side < 2; ++side) {
            const double dx = static_cast<double>(x(side, first)) - x(side, last);
            const double dy = static_cast<double>(y(side, first)) - y(side, last);
            (side == 0 ? inner : outer)
                    = (side == 0 ? totalIn : totalOut) + std::sqrt(dx * dx + dy * dy);
        }
    }
    double meanRadius(int side, int first, int last) const
    {
        const long long sum = valueSum(m_sides[side].radiusSum, m_count, first, last);
        return static_cast<double>(sum) / rangeCount(first, last);
    }

    SectorFrame m_frame;
    int m_count;
    int m_cx;
    int m_cy;
    bool m_ascending = false;
    Side m_sides[2];
};

} // namespace
