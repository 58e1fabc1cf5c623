/*
 * Reduces stretches of a ray-by-ray contour to integer areas, lengths and mean radii, and tests
 * pixels against its radii. A stretch is a pair of inclusive indices; last below first means that
 * it runs over the end of the array and on from index 0. contourIndexRange produces such pairs
 * from angles, the gather functions unroll them into plain arrays, and the polygon and mean
 * functions work on those arrays without knowing of the wrap. The -1 pair for an empty sector can
 * be passed on unchecked, since the gather functions then copy nothing. No state is kept between
 * calls.
 */
#include "glow/glowcontourgeometry.h"

#include "glow/glowfastangle.h"
#include "glow/glowmath.h"
#include "glow/glowresult.h"
#include "glow/glowsectorstatistics.h"

#include <algorithm>
#include <cmath>

// The geometry of a traced contour: which points lie in a sector, the areas,
// lengths and mean radii of a stretch, and whether a pixel lies inside.

namespace {

using GlowAngles::TwoPi;
constexpr double RadToDeg = 57.29577951308232;

// Valid range of a contour of count points: both ends inside.
inline bool validRange(int count, int first, int last)
{
    return count > 0 && first >= 0 && last >= 0 && first < count && last < count;
}

inline int rangeLength(int count, int first, int last)
{
    // A wrapped range counts the tail and then the head: with count 360, first 350 and last 9 it
    // is 10 + 10 = 20. The result never exceeds count for a valid range.
    return first <= last ? last - first + 1 : (count - first) + (last + 1);
}

} // namespace

bool insideOuterContour(const GlowContourPoint *contour, int count, int dx, int dy)
{
    if (count < 1 || !contour)
        return false;
    const double degrees
            = normalizeAngle(std::atan2(static_cast<double>(dy), static_cast<double>(dx)))
              * RadToDeg;
    const double r = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
    const int k = static_cast<int>(degrees);
    // The index comes from the angle alone, so the rays must be evenly spaced from angle 0; the
    // stored angles are not read. With 360 points and 90.25 degrees, k is 90, i is 90 and f is
    // 0.25, so ray 91 weighs a quarter.
    const int i = (k * count) / 360;
    int first;
    int second;
    // The last ray's neighbour is ray 0. The else branch also keeps the index in bounds should
    // rounding bring degrees to 360, where i would equal count.
    if (i < count - 1) {
        first = i;
        second = i + 1;
    } else {
        first = count - 1;
        second = 0;
    }
    const double f = degrees - k;
    return f * contour[second].outerRadius + (1.0 - f) * contour[first].outerRadius >= r;
}

void contourIndexRange(const GlowContourPoint *contour, int count, double startAngle,
                       double endAngle, int &first, int &last)
{
    first = -1;
    last = -1;
    if (count < 1 || !contour)
        return;
    const double start = normalizeAngle(startAngle);
    const double end = normalizeAngle(endAngle);
    if (start <= end) {
        for (int i = 0; i < count; ++i) {
            if (angleInSector(start, end, contour[i].angle)) {
                if (first < 0)
                    first = i;
                last = i;
            } else if (first >= 0) {
                // Only the first run of matching points is taken, so the angles are expected in
                // ascending order.
                break;
            }
        }
        return;
    }
    // The sector wraps through 0: find the first run of points outside it.
    int p = -1;
    int q = -1;
    for (int i = 0; i < count; ++i) {
        // Swapped bounds select the complement, which does not wrap. For 350 to 10 degrees on 360
        // one-degree rays, the points outside are p = 10 to q = 349, giving first = 350 and last =
        // 9.
        const bool outside = angleInSector(end, start, contour[i].angle);
        if (outside) {
            if (p < 0)
                p = i;
            q = i;
        } else if (p >= 0) {
            break;
        }
    }
    if (p < 0)
        return;
    first = (q + 1) % count;
    last = (p - 1 + count) % count;
}

int gatherContourPoints(int *xs, int *ys, const GlowContourPoint *contour, int count, int first,
                        int last, bool inner)
{
    if (!contour || !validRange(count, first, last))
        return 0;
    const int n = rangeLength(count, first, last);
    int index = first;
    for (int k = 0; k < n; ++k) {
        const GlowContourPoint &p = contour[index];
        xs[k] = inner ? p.innerX : p.outerX;
        ys[k] = inner ? p.innerY : p.outerY;
        index = index + 1 == count ? 0 : index + 1;
    }
    return n;
}

int gatherContourRadii(int *radii, const GlowContourPoint *contour, int count, int first, int last,
                       bool inner)
{
    if (!contour || !validRange(count, first, last))
        return 0;
    const int n = rangeLength(count, first, last);
    int index = first;
    for (int k = 0; k < n; ++k) {
        radii[k] = inner ? contour[index].innerRadius : contour[index].outerRadius;
        index = index + 1 == count ? 0 : index + 1;
    }
    return n;
}

int contourPolygonArea(const GlowContourPoint *contour, int count, int first, int last, int cx,
                       int cy, bool inner, bool closeAtCentre)
{
    int xs[GlowResult::ContourCapacity + 1];
    int ys[GlowResult::ContourCapacity + 1];
    // The cut comes before the range check, so the local arrays cannot overflow; a range reaching
    // past the cut count gathers no points.
    count = std::min(count, static_cast<int>(GlowResult::ContourCapacity));
    int n = gatherContourPoints(xs, ys, contour, count, first, last, inner);
    // The extra array slot is for this vertex, which turns the stretch into a slice whose straight
    // sides meet at the centre.
    if (closeAtCentre) {
        xs[n] = cx;
        ys[n] = cy;
        ++n;
    }
    return polygonArea(xs, ys, n);
}

double contourPolygonLength(const GlowContourPoint *contour, int count, int first, int last,
                            bool inner)
{
    int xs[GlowResult::ContourCapacity];
    int ys[GlowResult::ContourCapacity];
    count = std::min(count, static_cast<int>(GlowResult::ContourCapacity));
    const int n = gatherContourPoints(xs, ys, contour, count, first, last, inner);
    return polygonPerimeter(xs, ys, n);
}

double contourMeanRadius(const GlowContourPoint *contour, int count, int first, int last,
                         bool inner)
{
    int radii[GlowResult::ContourCapacity];
    count = std::min(count, static_cast<int>(GlowResult::ContourCapacity));
    const int n = gatherContourRadii(radii, contour, count, first, last, inner);
    return meanIntValue(radii, n);
}

int polygonArea(const int *xs, const int *ys, int n)
{
    if (n < 1 || !xs || !ys)
        return 0;
    // The return also protects the reads of ys[1] and ys[n - 2] below.
    if (n < 3)
        return 0; // the terms of one or two points cancel
    // The shoelace sum regrouped as the sum of x_i (y_{i+1} - y_{i-1}): one
    // product a point, the same integer.
    long long s = static_cast<long long>(xs[0]) * (static_cast<long long>(ys[1]) - ys[n - 1])
                  + static_cast<long long>(xs[n - 1]) * (static_cast<long long>(ys[0]) - ys[n - 2]);
    // Vertices 0 and n - 1 are already in s because their neighbours wrap; the loop takes the
    // others in pairs, split over two sums.
    long long t = 0;
    int i = 1;
    for (; i + 2 < n; i += 2) {
        s += static_cast<long long>(xs[i]) * (static_cast<long long>(ys[i + 1]) - ys[i - 1]);
        t += static_cast<long long>(xs[i + 1]) * (static_cast<long long>(ys[i + 2]) - ys[i]);
    }
    // An odd n leaves one inner vertex unpaired.
    if (i < n - 1)
        s += static_cast<long long>(xs[i]) * (static_cast<long long>(ys[i + 1]) - ys[i - 1]);
    s += t;
    // The sum's sign depends on the direction of travel, and halving drops a remainder: 7 and -7
    // both give 3.
    return static_cast<int>(std::llabs(s / 2));
}

double polygonPerimeter(const int *xs, const int *ys, int n)
{
    if (n < 1 || !xs || !ys)
        return 0.0;
    double length = 0.0;
    // The pass with i = n adds the closing edge, so two points count their distance twice and one
    // point gives 0.
    for (int i = 1; i <= n; ++i) {
        const int from = i - 1;
        const int to = i % n;
        const double dx = static_cast<double>(xs[to]) - xs[from];
        const double dy = static_cast<double>(ys[to]) - ys[from];
        length += std::sqrt(dx * dx + dy * dy);
    }
    return length;
}

int findContourInterval(const GlowContourPoint *contour, int count, double angle)
{
    if (count < 2 || !contour)
        return -1;
    int lo = 0;
    // The search stops at count - 2 so that mid + 1 stays valid. It relies on ascending angles.
    int hi = count - 2;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        if (contour[mid].angle <= angle && angle <= contour[mid + 1].angle)
            return mid;
        if (contour[mid].angle > angle)
            hi = mid - 1;
        else
            lo = mid + 1;
    }
    return -1;
}

bool insideContourAt(const GlowContourPoint *contour, int count, int cx, int cy, int x, int y,
                     bool inner)
{
    if (count <= 0 || !contour)
        return false;
    const double dx = static_cast<double>(x) - cx;
    const double dy = static_cast<double>(y) - cy;
    const double a = normalizeAngle(std::atan2(dy, dx));
    const double r = std::sqrt(dx * dx + dy * dy);
    int i = findContourInterval(contour, count, a);
    int first;
    int second;
    if (i >= 0) {
        first = i;
        second = i + 1;
    } else if (a >= contour[0].angle && a < contour[0].angle + TwoPi) {
        // Past the last ray the neighbours are the last and the first; with a single point both
        // are index 0.
        first = count - 1;
        second = 0;
    } else {
        return false;
    }
    const double r1 = inner ? contour[first].innerRadius : contour[first].outerRadius;
    const double r2 = inner ? contour[second].innerRadius : contour[second].outerRadius;
    // The plain mean serves the whole interval, wherever the pixel's angle falls in it: radii 40
    // and 43 admit distances up to 41.5. Two radii of -1 admit nothing.
    return (r1 + r2) * 0.5 >= r;
}
