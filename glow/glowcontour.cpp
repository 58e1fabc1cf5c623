#include "glow/glowcontour.h"

#include "glow/glowcleartest.h"

#include "glow/glowfastangle.h"
#include "glow/glowhistogram.h"
#include "glow/glowmath.h"
#include "glow/glowpixelscan.h"
#include "glow/glowraybins.h"
#include "glow/glowraywalk_p.h"
#include "glow/glowresult.h"
#include "glow/glowsectorstatistics.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

using GlowAngles::TwoPi;

// How many pixels from p[0] on, up to n, are at most level.
inline int darkRunForward(const unsigned char *p, int n, int level)
{
    int i = 0;
#if defined(__SSE2__)
    // v <= level exactly when max(v, level) == level.
    const __m128i top = _mm_set1_epi8(static_cast<char>(level));
    for (; i + 16 <= n; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i));
        const int dark = _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_max_epu8(v, top), top));
        if (dark != 0xffff)
            return i + __builtin_ctz(~dark & 0xffff);
    }
#endif
    while (i < n && p[i] <= level)
        ++i;
    return i;
}

// How many pixels from p[0] backwards (p[0], p[-1], ...), up to n, are at
// most level.
inline int darkRunBackward(const unsigned char *p, int n, int level)
{
    int i = 0;
#if defined(__SSE2__)
    const __m128i top = _mm_set1_epi8(static_cast<char>(level));
    for (; i + 16 <= n; i += 16) {
        // The 16 pixels p[-i - 15] .. p[-i]; bit 15 is p[-i].
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p - i - 15));
        const int dark = _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_max_epu8(v, top), top));
        if (dark != 0xffff)
            return i + (15 - (31 - __builtin_clz(~dark & 0xffff)));
    }
#endif
    while (i < n && p[-i] <= level)
        ++i;
    return i;
}

// The largest k such that every pixel (x, y) with |x - cx| <= k and
// |y - cy| <= k lies in the picture and is at most level; -1 when C itself
// is not such a pixel. Each row is taken once: the square of half width n is
// dark exactly when every row within n of C is dark from cx - n to cx + n.
int darkSquareAround(const unsigned char *image, int width, int height, int cx, int cy, int level)
{
    const int limit = std::min(std::min(cx, width - 1 - cx), std::min(cy, height - 1 - cy));
    // The largest j <= limit with row y dark from cx - j to cx + j; -1 when
    // (cx, y) is not dark.
    auto reach = [&](int y) {
        const unsigned char *centre = image + static_cast<long long>(y) * width + cx;
        if (centre[0] > level)
            return -1;
        const int right = darkRunForward(centre + 1, limit, level);
        if (right == 0)
            return 0;
        return std::min(right, darkRunBackward(centre - 1, limit, level));
    };
    int narrowest = reach(cy);
    if (narrowest < 0)
        return -1;
    int k = 0;
    while (k < limit) {
        const int n = k + 1;
        if (narrowest < n)
            break;
        const int above = reach(cy - n);
        if (above < n)
            break;
        const int below = reach(cy + n);
        if (below < n)
            break;
        narrowest = std::min(narrowest, std::min(above, below));
        k = n;
    }
    return k;
}

// relativeDeviationExceeds, for the smoothing of every ray.
inline bool deviationExceeds(double value, double reference, double tolerance)
{
    if (reference <= 1e-6)
        return false;
    return std::fabs((value - reference) / reference) > tolerance;
}

// The smoothing test of a radius r against the mean sum / window of its
// window, decided on the integers where the rounding of the mean and of the
// deviation cannot change it: 1 smooth, 0 keep, -1 undecided (close to the
// tolerance, or out of the range where the integer forms are exact).
constexpr int SmoothQuickWindows = 1 << 12;
inline int smoothingDecided(int r, long long sum, int window, double tolerance, bool outwardOnly)
{
    // A mean at most 0 is never deviated from.
    if (sum <= 0)
        return 0;
    if (sum >= (1LL << 40))
        return -1;
    // r * window and sum differ by at least 1 where they differ, far more
    // than the rounding of the mean (r * window < 2^43): the mean's
    // comparisons with r are those of the integers.
    const long long scaled = static_cast<long long>(r) * window;
    if (outwardOnly && scaled <= sum)
        return 0;
    // |r - mean| / mean against the tolerance as |r window - sum| against
    // tolerance * sum, with a margin far beyond the rounding of either form.
    const double deviation = static_cast<double>(scaled > sum ? scaled - sum : sum - scaled);
    const double s = static_cast<double>(sum);
    const double t = tolerance * s;
    if (deviation > t * (1.0 + 1e-9) + s * 1e-12)
        return 1;
    if (deviation < t * (1.0 - 1e-9) - s * 1e-12)
        return 0;
    return -1;
}

} // namespace

void glowCentre(const GlowResult &result, int &x, int &y)
{
    glowCentreOf(result.cx, result.cy, x, y);
}

void glowCentreOf(double cx, double cy, int &x, int &y)
{
    x = truncCoordinate(cx);
    y = truncCoordinate(cy);
}

namespace {

// clipRayEnd, for the rays of the contour pass.
inline void clipEnd(int x0, int y0, int &x1, int &y1, int width, int height)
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

} // namespace

void clipRayEnd(int x0, int y0, int &x1, int &y1, int width, int height)
{
    clipEnd(x0, y0, x1, y1, width, height);
}

namespace {

// The outer edges of a pass, from the inner edges outward; sameOuter: the
// trace holds the outer walks of the same rays with the same settings. A
// function of its own: compiled apart from the inner searches, its loop keeps
// more of the walk's state in registers.
__attribute__((noinline)) void traceOuterEdges(const unsigned char *image, int width, int height,
                                               int cx, int cy, const GlowContourParams &params,
                                               bool sameOuter, GlowContourTrace *trace,
                                               GlowResult &result)
{
    const RayTable &rays = rayTable();
    GlowContourPoint *contour = result.contour;
    // The outer points' offsets from C, for the radii taken after the walks.
    alignas(16) int offsetX[Rays];
    alignas(16) int offsetY[Rays];
    for (int i = 0; i < Rays; ++i) {
        GlowContourPoint &p = contour[i];
        int ox = p.innerX;
        int oy = p.innerY;
        GlowContourTrace::Ray *traced = trace ? &trace->rays[i] : nullptr;
        if (sameOuter && traced->outerFromX == p.innerX && traced->outerFromY == p.innerY) {
            // The same walk as before: from the same inner edge along the same ray.
            ox = traced->outerX;
            oy = traced->outerY;
        } else {
            const RayWalk walk(image, width, height, p.innerX, p.innerY, p.outerX, p.outerY,
                               rays.reciprocal);
            if (walk.reciprocal)
                walkOuterEdgeByProducts(walk, params, rays.majorShare[i], ox, oy);
            else
                walkOuterEdge(walk, params, rays.majorShare[i], ox, oy);
            if (traced) {
                traced->outerFromX = p.innerX;
                traced->outerFromY = p.innerY;
                traced->outerX = ox;
                traced->outerY = oy;
            }
        }
        offsetX[i] = ox - cx;
        offsetY[i] = oy - cy;
    }
    // The radii in a loop of their own: the roots of one ray need not wait
    // for its walk, nor the next walk for them.
    int maxDistance = result.maxDistance;
    int i = 0;
#if defined(__SSE2__)
    static_assert(Rays % 2 == 0, "the rays are taken two at a time");
    const __m128i one = _mm_set1_epi32(1);
    for (; i < Rays; i += 2) {
        const __m128d dx
                = _mm_cvtepi32_pd(_mm_loadl_epi64(reinterpret_cast<const __m128i *>(offsetX + i)));
        const __m128d dy
                = _mm_cvtepi32_pd(_mm_loadl_epi64(reinterpret_cast<const __m128i *>(offsetY + i)));
        const __m128d d = _mm_sqrt_pd(_mm_add_pd(_mm_mul_pd(dx, dx), _mm_mul_pd(dy, dy)));
        const __m128i r = _mm_add_epi32(_mm_cvttpd_epi32(d), one);
        const __m128d rd = _mm_cvtepi32_pd(r);
        const __m128i x = _mm_cvttpd_epi32(_mm_mul_pd(_mm_loadu_pd(rays.cosA + i), rd));
        const __m128i y = _mm_cvttpd_epi32(_mm_mul_pd(_mm_loadu_pd(rays.sinA + i), rd));
        const int r0 = _mm_cvtsi128_si32(r);
        const int r1 = _mm_cvtsi128_si32(_mm_srli_si128(r, 4));
        GlowContourPoint &p = contour[i];
        GlowContourPoint &q = contour[i + 1];
        p.outerRadius = r0;
        q.outerRadius = r1;
        p.outerX = cx + _mm_cvtsi128_si32(x);
        q.outerX = cx + _mm_cvtsi128_si32(_mm_srli_si128(x, 4));
        p.outerY = cy + _mm_cvtsi128_si32(y);
        q.outerY = cy + _mm_cvtsi128_si32(_mm_srli_si128(y, 4));
        maxDistance = std::max(maxDistance, std::max(r0, r1));
    }
#endif
    for (; i < Rays; ++i) {
        const double dx = offsetX[i];
        const double dy = offsetY[i];
        const int r = static_cast<int>(std::sqrt(dx * dx + dy * dy)) + 1;
        GlowContourPoint &p = contour[i];
        p.outerRadius = r;
        p.outerX = cx + static_cast<int>(rays.cosA[i] * r);
        p.outerY = cy + static_cast<int>(rays.sinA[i] * r);
        maxDistance = std::max(maxDistance, r);
    }
    result.maxDistance = maxDistance;
}

// The contour pass; trace, when given, holds what an earlier pass over the
// same image found and receives what this one finds.
void traceGlowContour(const unsigned char *image, int width, int height, GlowResult &result,
                      const GlowContourParams &params, GlowContourTrace *trace,
                      const int *histogram)
{
    const bool sameImage = trace && trace->valid && trace->image == image && trace->width == width
                           && trace->height == height;
    if (sameImage)
        std::memcpy(result.filtered, trace->histogram, sizeof result.filtered);
    else if (histogram)
        std::memcpy(result.filtered, histogram, sizeof result.filtered);
    else
        computeHistogram(image, width, height, result.filtered);
    const int level = sameImage ? trace->level : histogramMeanLevel(result.filtered);
    if (trace && !sameImage) {
        trace->forget();
        trace->valid = true;
        trace->image = image;
        trace->width = width;
        trace->height = height;
        trace->level = level;
        std::memcpy(trace->histogram, result.filtered, sizeof trace->histogram);
    }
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
    const bool sameCentre = sameImage && trace->raysValid && trace->cx == cx && trace->cy == cy;
    if (trace && !sameCentre) {
        trace->raysValid = false;
        trace->outerValid = false;
    }
    // The walks from C first cross a square around it without any pixel
    // above the level: they can begin beyond it.
    // A pass with an ellipse of a few pixels or more begins its walks on the
    // ellipse anyway (the pixels before it are passed over either way).
    const bool ellipseStart
            = params.useEllipse
              && std::min(result.axisA, result.axisB) - params.ellipseMargin >= 10.0;
    const int darkSquare = sameCentre     ? trace->darkSquare
                           : ellipseStart ? -1
                                          : darkSquareAround(image, width, height, cx, cy, level);
    // The ellipse radius of each ray from the ray table where the ellipse is
    // of a size and turn for which that is safe.
    const double margin = params.ellipseMargin;
    const bool quickEllipse = params.useEllipse && std::fabs(result.theta) <= 100.0
                              && std::fabs(result.axisA - margin) <= 1e5
                              && std::fabs(result.axisB - margin) <= 1e5;
    const double cosTheta = quickEllipse ? std::cos(result.theta) : 0.0;
    const double sinTheta = quickEllipse ? std::sin(result.theta) : 0.0;

    // The rays' end points, in a loop of their own: nothing there waits for
    // the walks, so that the clipping of one ray overlaps that of the next.
    for (int i = 0; i < Rays; ++i) {
        int ex = 0;
        int ey = 0;
        if (sameCentre) {
            ex = trace->rays[i].endX;
            ey = trace->rays[i].endY;
        } else {
            ex = cx + static_cast<int>(rays.cosA[i] * reach);
            ey = cy + static_cast<int>(rays.sinA[i] * reach);
            clipEnd(cx, cy, ex, ey, width, height);
        }
        contour[i].outerX = ex;
        contour[i].outerY = ey;
    }
    // And so the radii of the ellipse the inner edges lie beyond.
    long long ellipseRadius[Rays];
    if (params.useEllipse) {
        for (int i = 0; i < Rays; ++i) {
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
                const double a = rays.angle[i];
                const double u = (result.axisA - m) * std::cos(a - result.theta);
                const double v = (result.axisB - m) * std::sin(a - result.theta);
                const double rMin = std::sqrt(u * u + v * v);
                r = std::isfinite(rMin) ? static_cast<long long>(std::min(rMin, 1e9)) : 0;
            }
            ellipseRadius[i] = r;
        }
    }
    // Inner edges: the first pixel above the mean level at least rMin from C;
    // the squared distance of each, -1 where none is found.
    long long innerSquared[Rays];
    for (int i = 0; i < Rays; ++i) {
        innerSquared[i] = -1;
        const double a = rays.angle[i];
        GlowContourPoint &p = contour[i];
        const int ex = p.outerX;
        const int ey = p.outerY;
        p.angle = a;
        p.innerRadius = -1;
        p.outerRadius = -1;
        p.innerX = 0;
        p.innerY = 0;

        const RayWalk walk(image, width, height, cx, cy, ex, ey, rays.reciprocal);
        // The pixel k steps along the ray lies k pixels from C in one
        // direction and at most k in the other: within the dark square for k
        // up to its half width, where the search would only pass on.
        int from = darkSquare + 1;
        int fromMinor = -1; // minor steps of `from`, when known
        if (params.useEllipse) {
            const long long r = ellipseRadius[i];
            // The steps nearer to C than rMin are passed over.
            int beyondMinor = 0;
            const int beyond = walk.firstStepFrom(r * r, r * rays.majorShare[i], beyondMinor);
            if (beyond >= from) {
                from = beyond;
                fromMinor = beyondMinor;
            }
        }
        int found = -1;
        int foundMinor = -1;
        GlowContourTrace::Ray *traced = trace ? &trace->rays[i] : nullptr;
        if (sameCentre && traced->searchFrom <= from
            && (traced->aboveStep < 0 || traced->aboveStep >= from)) {
            // The earlier search from nearer C found this pixel (or none).
            found = traced->aboveStep;
        } else {
            if (fromMinor < 0 && from < walk.end)
                fromMinor = walk.minorAt(from);
            found = walk.firstAbove(from, fromMinor, level, foundMinor);
            if (traced) {
                traced->endX = ex;
                traced->endY = ey;
                traced->searchFrom = from;
                traced->aboveStep = found;
            }
        }
        if (found >= 0) {
            const int minorSteps = foundMinor >= 0 ? foundMinor : walk.minorAt(found);
            walk.position(found, minorSteps, p.innerX, p.innerY);
            innerSquared[i] = RayWalk::squared(found, minorSteps);
        }
    }
    // The inner radii in a loop of their own: the root of one ray need not
    // wait for its search, nor the next search for the root.
    for (int i = 0; i < Rays; ++i)
        if (innerSquared[i] >= 0)
            contour[i].innerRadius = integerSqrt(innerSquared[i]);
    if (trace) {
        trace->raysValid = true;
        trace->cx = cx;
        trace->cy = cy;
        trace->darkSquare = darkSquare;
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

    // Gaps between good rays: radii interpolated in integer steps (none
    // when every ray is good).
    int prevStep = 0;
    int prev = firstGood;
    for (int step = 1; goodCount < Rays && step <= Rays; ++step) {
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
        const bool outwardOnly = params.smoothOutwardOnly;
        const bool quickTolerance
                = window < SmoothQuickWindows && tolerance >= 0.0 && tolerance < 1e100;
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
                GlowContourPoint &p = contour[i];
                const int decided = quickTolerance ? smoothingDecided(p.innerRadius, sum, window,
                                                                      tolerance, outwardOnly)
                                                   : -1;
                if (decided == 0) {
                    // Left as it is.
                } else if (const double mean = static_cast<double>(sum) / window;
                           decided > 0
                           || ((!outwardOnly || p.innerRadius > mean)
                               && deviationExceeds(p.innerRadius, mean, tolerance))) {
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
    const bool sameOuter = sameCentre && trace->outerValid
                           && trace->outerParams.dimLevel == params.dimLevel
                           && trace->outerParams.maxJump == params.maxJump
                           && trace->outerParams.maxGap == params.maxGap
                           && trace->outerParams.gapFreeDistance == params.gapFreeDistance;
    traceOuterEdges(image, width, height, cx, cy, params, sameOuter, trace, result);
    if (trace) {
        trace->outerValid = true;
        trace->outerParams = params;
    }
}

} // namespace

void analyzeGlowContour(const unsigned char *image, int width, int height, GlowResult &result,
                        const GlowContourParams &params)
{
    traceGlowContour(image, width, height, result, params, nullptr, nullptr);
}

void analyzeGlowContour(const unsigned char *image, int width, int height, GlowResult &result,
                        const GlowContourParams &params, GlowContourTrace &trace,
                        const int *histogram)
{
    traceGlowContour(image, width, height, result, params, &trace, histogram);
}

void clearOutsideGlowBounds(unsigned char *image, int width, int height, const GlowResult &result)
{
    if (result.contourSize < 1 || !image || width < 1 || height < 1)
        return;
    const GlowClear::ClearBounds bounds(result, width, height);
    if (!bounds.active())
        return;
    const int minY = bounds.minY();
    const int maxY = bounds.maxY();
    std::memset(image, 0, static_cast<std::size_t>(minY) * width);
    for (int y = minY; y < maxY; ++y) {
        unsigned char *row = image + static_cast<long long>(y) * width;
        const GlowClear::ClearBounds::RowCuts cuts = bounds.row(y);
        std::memset(row, 0, cuts.clearFrom);
        std::memset(row + cuts.clearTo, 0, width - cuts.clearTo);
        // Dark pixels stay dark either way: only the glow between the
        // smallest and the largest outer radius is looked at.
        const bool band = bounds.bandRow(cuts);
        auto test = [&](int from, int to) {
            if (band) {
                if (from < to)
                    bounds.clearBand(row, from, to, cuts, nullptr);
                return;
            }
            for (int a = static_cast<int>(nextGlowPixel(row, from, to)); a < to;
                 a = static_cast<int>(nextGlowPixel(row, a, to))) {
                // One run of glow pixels; pixels cleared in it are not
                // looked at again.
                const int e = nextDarkPixel(row, a, to);
                bounds.clearRun(row, a, e, cuts, nullptr);
                a = e;
            }
        };
        test(cuts.clearFrom, cuts.keepFrom);
        test(cuts.keepTo, cuts.clearTo);
    }
    std::memset(image + static_cast<long long>(maxY) * width, 0,
                static_cast<std::size_t>(height - maxY) * width);
}
