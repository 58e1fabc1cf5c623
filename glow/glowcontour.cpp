#include "glow/glowcontour.h"

#include "glow/glowfastangle.h"
#include "glow/glowhistogram.h"
#include "glow/glowmath.h"
#include "glow/glowpixelscan.h"
#include "glow/glowraybins.h"
#include "glow/glowresult.h"
#include "glow/glowsectorstatistics.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int Rays = GlowResult::ContourCapacity;
using GlowAngles::TwoPi;
constexpr double RadToDeg = 57.29577951308232;

// cos and sin of the 360 ray angles, computed as the rays use them.
struct RayTable
{
    double angle[Rays];
    double cosA[Rays];
    double sinA[Rays];
    RayTable()
    {
        for (int i = 0; i < Rays; ++i) {
            angle[i] = i * TwoPi / 360.0;
            cosA[i] = std::cos(angle[i]);
            sinA[i] = std::sin(angle[i]);
        }
    }
};

const RayTable &rayTable()
{
    static const RayTable table;
    return table;
}

// A double truncated toward zero into the range a picture coordinate may
// take here; not-a-number gives the lower bound.
inline int truncCoordinate(double v)
{
    constexpr double Limit = 1 << 24;
    if (!(v > -Limit))
        return -static_cast<int>(Limit);
    if (v > Limit)
        return static_cast<int>(Limit);
    return static_cast<int>(v);
}

// Largest d with d * d <= s (s >= 0).
inline int integerSqrt(long long s)
{
    long long d = static_cast<long long>(std::sqrt(static_cast<double>(s)));
    while (d * d > s)
        --d;
    while ((d + 1) * (d + 1) <= s)
        ++d;
    return static_cast<int>(d);
}

// a / b truncated toward zero (b != 0), by a 32-bit division where both fit
// (the same quotient, a fraction of the time).
inline long long divideTruncated(long long a, long long b)
{
    constexpr long long Small = 1LL << 30;
    if (a > -Small && a < Small && b > -Small && b < Small)
        return static_cast<int>(a) / static_cast<int>(b);
    return a / b;
}

// Bresenham walk from (x0, y0) toward (x1, y1), which lies within
// 0..width x 0..height: visits the start pixel and the following pixels of the
// line but not the last two positions. visit(x, y, value) returns false to stop
// the walk. A walk that leaves the picture never comes back (both coordinates
// move one way), so it ends at the first position outside; a start outside
// visits nothing.
//
// firstStep > 0 starts the walk at that step of the line, where the walk
// from the start would have arrived.
template <typename Visit>
inline void walkRay(const unsigned char *image, int width, int height, int x0, int y0, int x1,
                    int y1, int firstStep, Visit &&visit)
{
    if (x0 < 0 || y0 < 0 || x0 >= width || y0 >= height)
        return;
    int dx = x1 - x0;
    int dy = y1 - y0;
    const int sx = dx < 0 ? -1 : 1;
    const int sy = dy < 0 ? -1 : 1;
    dx = std::abs(dx);
    dy = std::abs(dy);
    const int major = std::max(dx, dy);
    const int minor = std::min(dx, dy);
    // After k steps the error is -major + 2 k minor less 2 major for every
    // minor step taken, and lies in (-2 major, 0].
    const int first = std::clamp(firstStep, 0, std::max(major - 1, 0));
    const long long raw = -static_cast<long long>(major) + 2LL * first * minor;
    const int minorSteps
            = raw > 0 ? static_cast<int>(divideTruncated(raw + 2LL * major - 1, 2LL * major)) : 0;
    int err = static_cast<int>(raw - 2LL * major * minorSteps);
    int x = x0 + sx * (dx >= dy ? first : minorSteps);
    int y = y0 + sy * (dx >= dy ? minorSteps : first);
    if (x < 0 || y < 0 || x >= width || y >= height)
        return;
    long long index = static_cast<long long>(y) * width + x;
    if (dx >= dy) {
        // x moves toward x1 and stops two short of it: it stays inside.
        for (int k = first; k <= dx - 2; ++k) {
            if (!visit(x, y, image[index]))
                return;
            x += sx;
            index += sx;
            err += 2 * dy;
            if (err > 0) {
                y += sy;
                if (y < 0 || y >= height)
                    return;
                index += sy * static_cast<long long>(width);
                err -= 2 * dx;
            }
        }
    } else {
        for (int k = first; k <= dy - 2; ++k) {
            if (!visit(x, y, image[index]))
                return;
            y += sy;
            index += sy * static_cast<long long>(width);
            err += 2 * dx;
            if (err > 0) {
                x += sx;
                if (x < 0 || x >= width)
                    return;
                index += sx;
                err -= 2 * dy;
            }
        }
    }
}

// The largest k such that every pixel (x, y) with |x - cx| <= k and
// |y - cy| <= k lies in the picture and is at most level; -1 when C itself
// is not such a pixel.
int darkSquareAround(const unsigned char *image, int width, int height, int cx, int cy, int level)
{
    auto dark = [&](int x, int y) { return image[static_cast<long long>(y) * width + x] <= level; };
    if (!dark(cx, cy))
        return -1;
    const int limit = std::min(std::min(cx, width - 1 - cx), std::min(cy, height - 1 - cy));
    int k = 0;
    while (k < limit) {
        const int n = k + 1;
        bool clear = true;
        for (int x = cx - n; clear && x <= cx + n; ++x)
            clear = dark(x, cy - n) && dark(x, cy + n);
        for (int y = cy - k; clear && y <= cy + k; ++y)
            clear = dark(cx - n, y) && dark(cx + n, y);
        if (!clear)
            break;
        k = n;
    }
    return k;
}

// A first step for the walk from (x0, y0) toward (x1, y1) before which every
// step lies nearer than sqrt(r2) to the start: the walk's distance grows with
// each step, so the step found from the line's slope is checked on the step
// before it. fallback (such a step too) when the check fails or gains nothing.
int firstStepBeyond(int x0, int y0, int x1, int y1, long long r2, int fallback)
{
    const long long dx = std::llabs(static_cast<long long>(x1) - x0);
    const long long dy = std::llabs(static_cast<long long>(y1) - y0);
    const long long major = std::max(dx, dy);
    const long long minor = std::min(dx, dy);
    if (major == 0 || r2 <= 0 || major > (1LL << 24))
        return fallback;
    // The position of step k as the walk computes it.
    auto distance2 = [&](long long k) {
        const long long raw = -major + 2 * k * minor;
        const long long m = raw > 0 ? divideTruncated(raw + 2 * major - 1, 2 * major) : 0;
        return k * k + m * m;
    };
    const double length = std::sqrt(static_cast<double>(major * major + minor * minor));
    long long k = static_cast<long long>(std::sqrt(static_cast<double>(r2)) * major / length) - 1;
    k = std::min(k, major);
    if (k <= fallback || distance2(k - 1) >= r2)
        return fallback;
    return static_cast<int>(k);
}

// Valid range of a contour of count points: both ends inside.
inline bool validRange(int count, int first, int last)
{
    return count > 0 && first >= 0 && last >= 0 && first < count && last < count;
}

inline int rangeLength(int count, int first, int last)
{
    return first <= last ? last - first + 1 : (count - first) + (last + 1);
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
        int step = 0;
        for (int i = 0; i < count; ++i) {
            const int next = contour[i + 1 == count ? 0 : i + 1].outerRadius;
            step = std::max(step, std::abs(next - contour[i].outerRadius));
        }
        m_margin = FastAtan2Tolerance * RadToDeg * step + 1e-9;
    }

    bool operator()(int dx, int dy) const
    {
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

} // namespace

void glowCentre(const GlowResult &result, int &x, int &y)
{
    x = truncCoordinate(result.cx);
    y = truncCoordinate(result.cy);
}

void clipRayEnd(int x0, int y0, int &x1, int &y1, int width, int height)
{
    // Cohen-Sutherland on the end point only; products first, then the
    // division truncating toward zero. Four rounds reach every side once.
    for (int round = 0; round < 4; ++round) {
        const long long dx = static_cast<long long>(x1) - x0;
        const long long dy = static_cast<long long>(y1) - y0;
        if (y1 > height && dy != 0) {
            x1 = static_cast<int>(x0 + divideTruncated(dx * (height - y0), dy));
            y1 = height;
        } else if (y1 < 0 && dy != 0) {
            x1 = static_cast<int>(x0 + divideTruncated(dx * (0 - y0), dy));
            y1 = 0;
        } else if (x1 > width && dx != 0) {
            y1 = static_cast<int>(y0 + divideTruncated(dy * (width - x0), dx));
            x1 = width;
        } else if (x1 < 0 && dx != 0) {
            y1 = static_cast<int>(y0 + divideTruncated(dy * (0 - x0), dx));
            x1 = 0;
        } else {
            break;
        }
    }
    // A start outside the rectangle may leave the end outside: clamp it.
    x1 = std::clamp(x1, 0, std::max(width, 0));
    y1 = std::clamp(y1, 0, std::max(height, 0));
}

void analyzeGlowContour(const unsigned char *image, int width, int height, GlowResult &result,
                        const GlowContourParams &params)
{
    computeHistogram(image, width, height, result.filtered);
    const int level = histogramMeanLevel(result.filtered);
    result.maxDistance = 0;

    int cx = 0;
    int cy = 0;
    glowCentre(result, cx, cy);
    if (width < 1 || height < 1 || !image || cx < 0 || cy < 0 || cx >= width || cy >= height) {
        // Without a centre inside the picture no ray can be cast.
        result.contourSize = 0;
        return;
    }

    const RayTable &rays = rayTable();
    GlowContourPoint *contour = result.contour;
    const int reach = width + height;
    // The walks from C first cross a square around it without any pixel
    // above the level: they can begin beyond it.
    const int darkSquare = darkSquareAround(image, width, height, cx, cy, level);
    // The ellipse radius of each ray from the ray table where the ellipse is
    // of a size and turn for which that is safe.
    const double margin = params.ellipseMargin;
    const bool quickEllipse = params.useEllipse && std::fabs(result.theta) <= 100.0
                              && std::fabs(result.axisA - margin) <= 1e5
                              && std::fabs(result.axisB - margin) <= 1e5;
    const double cosTheta = quickEllipse ? std::cos(result.theta) : 0.0;
    const double sinTheta = quickEllipse ? std::sin(result.theta) : 0.0;

    // Inner edges: the first pixel above the mean level at least rMin from C.
    for (int i = 0; i < Rays; ++i) {
        const double a = rays.angle[i];
        int ex = cx + static_cast<int>(rays.cosA[i] * reach);
        int ey = cy + static_cast<int>(rays.sinA[i] * reach);
        clipRayEnd(cx, cy, ex, ey, width, height);
        GlowContourPoint &p = contour[i];
        p.angle = a;
        p.outerX = ex;
        p.outerY = ey;
        p.innerRadius = -1;
        p.outerRadius = -1;
        p.innerX = 0;
        p.innerY = 0;

        long long rMin2 = 0;
        int firstStep = 0;
        if (params.useEllipse) {
            const double m = params.ellipseMargin;
            long long r = -1;
            if (quickEllipse) {
                // cos and sin of a - theta from those of a and theta: off by
                // far less than 1e-6 in the radius, which decides its integer
                // part wherever the radius is not that close to an integer.
                const double c = rays.cosA[i] * cosTheta + rays.sinA[i] * sinTheta;
                const double s = rays.sinA[i] * cosTheta - rays.cosA[i] * sinTheta;
                const double u = (result.axisA - m) * c;
                const double v = (result.axisB - m) * s;
                const double estimate = std::sqrt(u * u + v * v);
                const double f = estimate - std::floor(estimate);
                if (f > 1e-6 && f < 1.0 - 1e-6)
                    r = static_cast<long long>(estimate);
            }
            if (r < 0) {
                const double u = (result.axisA - m) * std::cos(a - result.theta);
                const double v = (result.axisB - m) * std::sin(a - result.theta);
                const double rMin = std::sqrt(u * u + v * v);
                r = std::isfinite(rMin) ? static_cast<long long>(std::min(rMin, 1e9)) : 0;
            }
            rMin2 = r * r;
            // A pixel k steps along the ray lies at most k * sqrt(2) from C:
            // the steps before r / sqrt(2) cannot reach rMin.
            firstStep = std::max(0, static_cast<int>(r / 1.4142135623730951) - 1);
            // The steps before the one that reaches rMin along this very
            // line are passed over as well (the walk would pass on).
            firstStep = firstStepBeyond(cx, cy, ex, ey, rMin2, firstStep);
        }
        // The pixel k steps along the ray lies k pixels from C in one
        // direction and at most k in the other: within the dark square for k
        // up to its half width, where the walk would only pass on.
        firstStep = std::max(firstStep, darkSquare + 1);
        walkRay(image, width, height, cx, cy, ex, ey, firstStep, [&](int x, int y, int v) {
            if (v <= level)
                return true;
            const long long dx = x - cx;
            const long long dy = y - cy;
            const long long s = dx * dx + dy * dy;
            if (s < rMin2)
                return true;
            p.innerX = x;
            p.innerY = y;
            p.innerRadius = integerSqrt(s);
            return false;
        });
    }

    bool good[Rays];
    int goodCount = 0;
    int firstGood = -1;
    for (int i = 0; i < Rays; ++i) {
        good[i] = contour[i].innerRadius > 10;
        if (good[i]) {
            ++goodCount;
            if (firstGood < 0)
                firstGood = i;
        }
    }
    if (goodCount < 2) {
        result.contourSize = 0;
        return;
    }

    // Gaps between good rays: radii interpolated in integer steps.
    int prevStep = 0;
    int prev = firstGood;
    for (int step = 1; step <= Rays; ++step) {
        const int index = (firstGood + step) % Rays;
        if (!good[index])
            continue;
        const int gap = step - prevStep;
        if (gap > 1) {
            const int rp = contour[prev].innerRadius;
            const int rq = contour[index].innerRadius;
            for (int k = 1; k < gap; ++k) {
                const int j = (prev + k) % Rays;
                const int r = rp + (k * (rq - rp)) / gap;
                contour[j].innerRadius = r;
                contour[j].innerX = cx + static_cast<int>(rays.cosA[j] * r);
                contour[j].innerY = cy + static_cast<int>(rays.sinA[j] * r);
            }
        }
        prevStep = step;
        prev = index;
    }

    result.contourSize = Rays;

    // Smoothing of the inner edge; each new radius already counts in the
    // windows of the following rays.
    const int h = params.smoothHalfWindow;
    if (params.smooth && goodCount > 15 && h >= 0) {
        const double tolerance = params.smoothTolerance / 100.0;
        const int window = 2 * h + 1;
        auto wrap = [](int i) { return ((i % Rays) + Rays) % Rays; };
        for (int pass = 0; pass < params.smoothPasses; ++pass) {
            // The window sum follows the rays; a window wider than the
            // circle (which counts rays twice) is summed anew for each ray.
            const bool running = window <= Rays;
            long long sum = 0;
            if (running)
                for (int k = -h; k <= h; ++k)
                    sum += contour[wrap(k)].innerRadius;
            for (int i = 0; i < Rays; ++i) {
                if (!running) {
                    sum = 0;
                    for (int k = -h; k <= h; ++k)
                        sum += contour[wrap(i + k)].innerRadius;
                }
                const double mean = static_cast<double>(sum) / window;
                GlowContourPoint &p = contour[i];
                if ((!params.smoothOutwardOnly || p.innerRadius > mean)
                    && relativeDeviationExceeds(p.innerRadius, mean, tolerance)) {
                    const int smoothed = static_cast<int>(mean);
                    sum += smoothed - p.innerRadius;
                    p.innerRadius = smoothed;
                    p.innerX = cx + static_cast<int>(rays.cosA[i] * mean);
                    p.innerY = cy + static_cast<int>(rays.sinA[i] * mean);
                }
                if (running) {
                    // -h <= i - h and i + h + 1 <= Rays + h with h < Rays: one
                    // turn brings either into the circle.
                    const int leaving = i - h < 0 ? i - h + Rays : i - h;
                    const int entering = i + h + 1 >= Rays ? i + h + 1 - Rays : i + h + 1;
                    sum -= contour[leaving].innerRadius;
                    sum += contour[entering].innerRadius;
                }
            }
        }
    }

    // Outer edges: from the inner edge outward across small gaps.
    const long long gapFree = params.gapFreeDistance;
    // d <= gapFree exactly when s < nearGapFree2 (d is the integer root of s).
    const long long nearGapFree2 = gapFree >= 0 ? (gapFree + 1) * (gapFree + 1) : 0;
    // The integer square root: from the double square root, exact for these
    // magnitudes.
    auto rootOf = [](long long s) -> long long {
        return s < (1LL << 40) ? static_cast<long long>(std::sqrt(static_cast<double>(s)))
                               : integerSqrt(s);
    };
    for (int i = 0; i < Rays; ++i) {
        GlowContourPoint &p = contour[i];
        const int sx = p.innerX;
        const int sy = p.innerY;
        int ox = sx;
        int oy = sy;
        int zeroRun = 0;
        long long lastD = 0;
        long long lastS = -1; // s of the last glow pixel within gapFree, until its d is needed
        walkRay(image, width, height, sx, sy, p.outerX, p.outerY, 0, [&](int x, int y, int v) {
            const long long dx = x - sx;
            const long long dy = y - sy;
            const long long s = dx * dx + dy * dy;
            if (s < nearGapFree2) {
                // Within gapFree nothing ends the walk: only the last glow
                // pixel and the zeros after it are kept.
                if (v == 0) {
                    ++zeroRun;
                } else {
                    ox = x;
                    oy = y;
                    zeroRun = 0;
                    lastS = s;
                }
                return true;
            }
            if (lastS >= 0) {
                lastD = rootOf(lastS);
                lastS = -1;
            }
            // d: the distance from S, truncated.
            const long long d = rootOf(s);
            if (v == 0) {
                ++zeroRun;
                return !(d > gapFree && zeroRun > params.maxGap);
            }
            ox = x;
            oy = y;
            if (d <= gapFree) {
                zeroRun = 0;
                lastD = d;
            } else if (v <= params.dimLevel) {
                zeroRun = 0;
            } else if (d - lastD > params.maxJump) {
                return false;
            } else {
                zeroRun = 0;
                lastD = d;
            }
            return true;
        });
        const double dx = ox - cx;
        const double dy = oy - cy;
        const int r = static_cast<int>(std::sqrt(dx * dx + dy * dy)) + 1;
        p.outerRadius = r;
        p.outerX = cx + static_cast<int>(rays.cosA[i] * r);
        p.outerY = cy + static_cast<int>(rays.sinA[i] * r);
        if (r > result.maxDistance)
            result.maxDistance = r;
    }
}

void clearOutsideGlowBounds(unsigned char *image, int width, int height, const GlowResult &result)
{
    if (result.contourSize < 1 || !image || width < 1 || height < 1)
        return;
    const int count = std::min(result.contourSize, static_cast<int>(GlowResult::ContourCapacity));
    const GlowContourPoint *contour = result.contour;

    int minX = width - 1;
    int minY = height - 1;
    int maxX = 0;
    int maxY = 0;
    int rMin = width;
    int rMax = 0;
    for (int i = 0; i < count; ++i) {
        const GlowContourPoint &p = contour[i];
        minX = std::min(minX, p.outerX);
        maxX = std::max(maxX, p.outerX);
        minY = std::min(minY, p.outerY);
        maxY = std::max(maxY, p.outerY);
        rMin = std::min(rMin, p.outerRadius);
        rMax = std::max(rMax, p.outerRadius);
    }
    if (!(0 <= minX && maxX < width - 1 && minX < width - 1 && 0 <= minY && minY < height - 1
          && maxY < height - 1))
        return;

    int cx = 0;
    int cy = 0;
    glowCentre(result, cx, cy);
    const long long rMin2 = static_cast<long long>(rMin) * rMin;
    const long long rMax2 = static_cast<long long>(rMax) * rMax;
    const OuterContourTest outerTest(contour, count);

    // Within a ray interval (the table names it for most offsets) the outer
    // radius lies between those of its two rays: nearer than both keeps a
    // pixel, farther than both clears it; only the pixels between the two
    // take the test.
    const GlowRayBinTable *table = nullptr;
    long long near2[Rays];
    long long far2[Rays];
    if (count == Rays && rMax >= 0) {
        GlowRayBinTable &bins = GlowRayBinTable::local();
        if (bins.cover(rMax)) {
            table = &bins;
            for (int k = 0; k < Rays; ++k) {
                const int a = contour[k].outerRadius;
                const int b = contour[k + 1 == Rays ? 0 : k + 1].outerRadius;
                const long long lo = std::min(a, b);
                const long long hi = std::max(a, b);
                near2[k] = lo >= 0 ? lo * lo : -1;
                far2[k] = hi >= 0 ? hi * hi : -1;
            }
        }
    }

    std::memset(image, 0, static_cast<std::size_t>(minY) * width);
    for (int y = minY; y < maxY; ++y) {
        unsigned char *row = image + static_cast<long long>(y) * width;
        std::memset(row, 0, minX);
        const long long dy = y - cy;
        const bool tableRow = table && std::llabs(dy) <= table->reach();
        const std::uint16_t *bins
                = tableRow ? table->row(static_cast<int>(dy)) + table->reach() : nullptr;
        // Nearer than the smallest outer radius (|dx| <= inner) everything
        // stays, beyond the largest (|dx| > outer) everything goes; dark
        // pixels stay dark either way, so only the glow between is looked at.
        const long long dy2 = dy * dy;
        const long long inner = rMin2 - 1 - dy2 >= 0 ? integerSqrt(rMin2 - 1 - dy2) : -1;
        const long long outer = rMax2 - dy2 >= 0 ? integerSqrt(rMax2 - dy2) : -1;
        const long long clearLeft = std::clamp<long long>(cx - outer, minX, maxX);
        const long long clearRight = std::clamp<long long>(cx + outer + 1, minX, maxX);
        std::memset(row + minX, 0, clearLeft - minX);
        std::memset(row + clearRight, 0, maxX - clearRight);
        auto test = [&](long long from, long long to) {
            const int stop = static_cast<int>(to);
            for (int a = static_cast<int>(nextGlowPixel(row, from, to)); a < stop;
                 a = static_cast<int>(nextGlowPixel(row, a, to))) {
                // One run of glow pixels; pixels cleared in it are not
                // looked at again.
                const int e = nextDarkPixel(row, a, stop);
                for (int x = a; x < e; ++x) {
                    const long long dx = x - cx;
                    const long long r2 = dx * dx + dy2;
                    if (bins) {
                        // r2 <= rMax2: the offset lies within the table's square.
                        const unsigned k = bins[dx];
                        if (k != GlowRayBinTable::Undecided) {
                            if (r2 < near2[k])
                                continue;
                            if (r2 > far2[k]) {
                                row[x] = 0;
                                continue;
                            }
                        }
                    }
                    if (r2 >= rMin2 && !outerTest(static_cast<int>(dx), static_cast<int>(dy)))
                        row[x] = 0;
                }
                a = e;
            }
        };
        if (outer < 0) {
            // The whole row lies beyond the largest radius: cleared above.
        } else if (inner < 0) {
            test(clearLeft, clearRight);
        } else {
            test(clearLeft, std::clamp<long long>(cx - inner, clearLeft, clearRight));
            test(std::clamp<long long>(cx + inner + 1, clearLeft, clearRight), clearRight);
        }
        std::memset(row + maxX, 0, width - maxX);
    }
    std::memset(image + static_cast<long long>(maxY) * width, 0,
                static_cast<std::size_t>(height - maxY) * width);
}

bool insideOuterContour(const GlowContourPoint *contour, int count, int dx, int dy)
{
    if (count < 1 || !contour)
        return false;
    const double degrees
            = normalizeAngle(std::atan2(static_cast<double>(dy), static_cast<double>(dx)))
              * RadToDeg;
    const double r = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
    const int k = static_cast<int>(degrees);
    const int i = (k * count) / 360;
    int first;
    int second;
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
                break;
            }
        }
        return;
    }
    // The sector wraps through 0: find the first run of points outside it.
    int p = -1;
    int q = -1;
    for (int i = 0; i < count; ++i) {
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
    count = std::min(count, static_cast<int>(GlowResult::ContourCapacity));
    int n = gatherContourPoints(xs, ys, contour, count, first, last, inner);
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
    long long s = 0;
    for (int i = 0; i < n; ++i) {
        const int j = i + 1 == n ? 0 : i + 1;
        s += static_cast<long long>(xs[i]) * ys[j] - static_cast<long long>(xs[j]) * ys[i];
    }
    return static_cast<int>(std::llabs(s / 2));
}

double polygonPerimeter(const int *xs, const int *ys, int n)
{
    if (n < 1 || !xs || !ys)
        return 0.0;
    double length = 0.0;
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
        first = count - 1;
        second = 0;
    } else {
        return false;
    }
    const double r1 = inner ? contour[first].innerRadius : contour[first].outerRadius;
    const double r2 = inner ? contour[second].innerRadius : contour[second].outerRadius;
    return (r1 + r2) * 0.5 >= r;
}
