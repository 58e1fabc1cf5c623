#pragma once

// The walks of the contour pass along the 360 rays from C: the ray table,
// the Bresenham walk of one ray, and the two walks to the outer edge from the
// inner edge (pixel by pixel, or by the products of a short walk's steps).
// Private to the glow analysis: the helpers stay in an unnamed namespace, so
// that the contour pass calling them sees them whole and inlines the hot ones.

#include "glow/glowcontourparams.h"
#include "glow/glowfastangle.h"
#include "glow/glowmath.h"
#include "glow/glowpixelintegers_p.h"
#include "glow/glowresult.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr int Rays = GlowResult::ContourCapacity;
using GlowAngles::TwoPi;

// Walks shorter than this many steps along their major axis take their minor
// steps from a product instead of a division: floor(n / (2 major)) is
// (n * reciprocal[major]) >> ReciprocalShift for every n the walk asks for
// (n < 2^21, so that n * 2 major stays far below 2^40).
constexpr int ReciprocalMajors = 1024;
constexpr int ReciprocalShift = 40;

// cos and sin of the 360 ray angles, computed as the rays use them, and the
// reciprocals of the short walks: ceil(2^40 / (2 major)).
struct RayTable
{
    double angle[Rays];
    double cosA[Rays];
    double sinA[Rays];
    // max(|cos|, |sin|): about the share of a distance along the ray that
    // falls on its major axis.
    double majorShare[Rays];
    std::uint64_t reciprocal[ReciprocalMajors];
    RayTable()
    {
        for (int i = 0; i < Rays; ++i) {
            angle[i] = i * TwoPi / 360.0;
            cosA[i] = std::cos(angle[i]);
            sinA[i] = std::sin(angle[i]);
            majorShare[i] = std::max(std::fabs(cosA[i]), std::fabs(sinA[i]));
        }
        reciprocal[0] = 0;
        for (int major = 1; major < ReciprocalMajors; ++major) {
            const std::uint64_t d = 2 * static_cast<std::uint64_t>(major);
            reciprocal[major] = ((std::uint64_t(1) << ReciprocalShift) + d - 1) / d;
        }
    }
};

const RayTable &rayTable()
{
    static const RayTable table;
    return table;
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
// 0..width x 0..height: it visits the start pixel and the following pixels of
// the line but not the last two positions. Both coordinates move one way, so
// a walk that leaves the picture never comes back: it ends before its first
// position outside; a start outside visits nothing. Steps are numbered from
// 0 (the start); step k lies k pixels along the major axis and minorAt(k)
// along the other, which is where the walk from the start arrives.
struct RayWalk
{
    const unsigned char *image = nullptr;
    int width = 0;
    int x0 = 0;
    int y0 = 0;
    int major = 0;
    int minor = 0;
    bool xMajor = true;
    bool small = true; // the error terms fit in 32 bits
    int majorSign = 1;
    int minorSign = 1;
    long long majorStep = 0; // index change of one step along the major axis
    long long minorStep = 0; // and along the minor axis
    int end = 0;             // steps 0 .. end - 1 are visited
    // ceil(2^40 / (2 major)) for a walk of fewer than ReciprocalMajors major
    // steps, else 0.
    std::uint64_t reciprocal = 0;

    RayWalk(const unsigned char *pixels, int w, int h, int fromX, int fromY, int toX, int toY,
            const std::uint64_t *reciprocals)
        : image(pixels)
        , width(w)
        , x0(fromX)
        , y0(fromY)
    {
        if (fromX < 0 || fromY < 0 || fromX >= w || fromY >= h)
            return;
        const int dx = toX - fromX;
        const int dy = toY - fromY;
        const int adx = dx < 0 ? -dx : dx;
        const int ady = dy < 0 ? -dy : dy;
        const int sx = dx < 0 ? -1 : 1;
        const int sy = dy < 0 ? -1 : 1;
        xMajor = adx >= ady;
        major = xMajor ? adx : ady;
        minor = xMajor ? ady : adx;
        small = major < (1 << 14);
        if (major < ReciprocalMajors)
            reciprocal = reciprocals[major];
        majorSign = xMajor ? sx : sy;
        minorSign = xMajor ? sy : sx;
        majorStep = xMajor ? sx : sy * static_cast<long long>(w);
        minorStep = xMajor ? sy * static_cast<long long>(w) : sx;
        int last = major > 0 ? major - 1 : 0;
        // Steps before either coordinate leaves the picture.
        const int majorFrom = xMajor ? fromX : fromY;
        const int majorSize = xMajor ? w : h;
        last = std::min(last, majorSign > 0 ? majorSize - majorFrom : majorFrom + 1);
        const int minorTo = xMajor ? toY : toX;
        const int minorSize = xMajor ? h : w;
        if (minor > 0 && (minorTo < 0 || minorTo >= minorSize)) {
            // minorAt(k) reaches the outside exactly from this step on.
            const int minorFrom = xMajor ? fromY : fromX;
            const long long outside = minorSign > 0 ? minorSize - minorFrom : minorFrom + 1;
            const long long leaves
                    = static_cast<long long>(major) * (2 * outside - 1) / (2LL * minor) + 1;
            last = static_cast<int>(std::min<long long>(last, leaves));
        }
        end = last;
    }

    // The steps taken along the minor axis after k steps.
    int minorAt(int k) const
    {
        if (reciprocal)
            return minorFromProduct(k);
        if (small) {
            const int raw = -major + 2 * k * minor;
            return raw > 0 ? (raw + 2 * major - 1) / (2 * major) : 0;
        }
        const long long raw = -static_cast<long long>(major) + 2LL * k * minor;
        return raw > 0 ? static_cast<int>((raw + 2LL * major - 1) / (2LL * major)) : 0;
    }
    // minorAt(k) of a walk with its reciprocal, 0 <= k <= end: the walk's
    // minor position after k steps is floor((2 k minor + major - 1) / (2 major)).
    int minorFromProduct(int k) const
    {
        const std::uint64_t n = static_cast<std::uint64_t>(k) * (2 * static_cast<unsigned>(minor))
                                + static_cast<unsigned>(major) - 1;
        return static_cast<int>((n * reciprocal) >> ReciprocalShift);
    }
    // The error term after k steps with m minor steps: in (-2 major, 0].
    int errorAt(int k, int m) const
    {
        return static_cast<int>(-static_cast<long long>(major) + 2LL * k * minor - 2LL * major * m);
    }
    static long long squared(int k, int m)
    {
        return static_cast<long long>(k) * k + static_cast<long long>(m) * m;
    }
    void position(int k, int m, int &x, int &y) const
    {
        const int a = majorSign * k;
        const int b = minorSign * m;
        x = x0 + (xMajor ? a : b);
        y = y0 + (xMajor ? b : a);
    }
    long long indexAt(int k, int m) const
    {
        int x = 0;
        int y = 0;
        position(k, m, x, y);
        return static_cast<long long>(y) * width + x;
    }
    // The first step (at most end) at least sqrt(r2) from the start, and
    // its minor steps, looked for from an estimate of the step: the distance
    // grows with every step, so that any estimate gives the same step, and a
    // near one a short walk to it.
    int firstStepFrom(long long r2, double estimate, int &m) const
    {
        m = 0;
        if (r2 <= 0 || end <= 0)
            return 0;
        int k = !(estimate > 0.0) ? 0 : estimate < end ? static_cast<int>(estimate) : end;
        m = minorAt(k);
        // The steps on from there move the error term as the walk does.
        const long long rise = 2LL * minor;
        const long long fall = 2LL * major;
        long long err = -static_cast<long long>(major) + rise * k - fall * m;
        if (squared(k, m) >= r2) {
            while (k > 0) {
                long long e = err - rise;
                int before = m;
                if (e <= -fall) {
                    e += fall;
                    --before;
                }
                if (squared(k - 1, before) < r2)
                    break;
                --k;
                m = before;
                err = e;
            }
        } else {
            while (k < end) {
                ++k;
                err += rise;
                if (err > 0) {
                    err -= fall;
                    ++m;
                }
                if (squared(k, m) >= r2)
                    break;
            }
        }
        return k;
    }

    // The first step from `from` (below end) whose pixel is above level
    // (Above) or at most level (!Above), of a walk with its reciprocal; -1
    // when there is none.
    template <bool Above>
    int firstByProducts(int from, int level, int &foundMinor) const;
    int firstAbove(int from, int m, int level, int &foundMinor) const
    {
        if (from >= end)
            return -1;
        if (reciprocal)
            return firstByProducts<true>(from, level, foundMinor);
        int err = errorAt(from, m);
        long long index = indexAt(from, m);
        const int rise = 2 * minor;
        const int fall = 2 * major;
        for (int k = from; k < end; ++k) {
            if (image[index] > level) {
                foundMinor = m;
                return k;
            }
            index += majorStep;
            err += rise;
            if (err > 0) {
                index += minorStep;
                err -= fall;
                ++m;
            }
        }
        return -1;
    }
};

// firstAbove (Above) or the first step at most level (!Above) of a walk with
// its reciprocal: four steps at a time, each placed from its step number
// alone, so that the steps of a block neither wait for one another nor branch
// on the error term.
template <bool Above>
int RayWalk::firstByProducts(int from, int level, int &foundMinor) const
{
    const std::uint64_t rise = 2 * static_cast<std::uint64_t>(minor);
    std::uint64_t n = static_cast<std::uint64_t>(from) * rise + static_cast<unsigned>(major) - 1;
    const std::uint64_t r = reciprocal;
    // The index of step k with no minor steps.
    long long along = static_cast<long long>(y0) * width + x0 + from * majorStep;
    const long long ms = minorStep;
    auto hit = [level](int v) { return Above ? v > level : v <= level; };
    int k = from;
    for (; k + 4 <= end; k += 4) {
        const long long m0 = static_cast<long long>((n * r) >> ReciprocalShift);
        const long long m1 = static_cast<long long>(((n + rise) * r) >> ReciprocalShift);
        const long long m2 = static_cast<long long>(((n + 2 * rise) * r) >> ReciprocalShift);
        const long long m3 = static_cast<long long>(((n + 3 * rise) * r) >> ReciprocalShift);
        const unsigned char *p = image + along;
        const int v0 = p[m0 * ms];
        const int v1 = p[majorStep + m1 * ms];
        const int v2 = p[2 * majorStep + m2 * ms];
        const int v3 = p[3 * majorStep + m3 * ms];
        // The four tests as bits, without a branch between them.
        const unsigned hits = static_cast<unsigned>(hit(v0)) | static_cast<unsigned>(hit(v1)) << 1
                              | static_cast<unsigned>(hit(v2)) << 2
                              | static_cast<unsigned>(hit(v3)) << 3;
        if (hits) {
            // The first of the four looked for, picked without a branch on
            // which one it is.
            const int j = __builtin_ctz(hits);
            foundMinor = static_cast<int>(((n + j * rise) * r) >> ReciprocalShift);
            return k + j;
        }
        n += 4 * rise;
        along += 4 * majorStep;
    }
    for (; k < end; ++k) {
        const long long m = static_cast<long long>((n * r) >> ReciprocalShift);
        if (hit(image[along + m * ms])) {
            foundMinor = static_cast<int>(m);
            return k;
        }
        n += rise;
        along += majorStep;
    }
    return -1;
}

// Why the walks' tests need no square root: the position of step k with m
// minor steps lies (k, m) whole pixels from the start, so its squared
// distance s = k^2 + m^2 (RayWalk::squared) is an exact integer. For an
// integer bound b the integer distance d = floor(sqrt(s)) reaches b exactly
// when s >= b^2, so the tests against gapFree and maxJump are made on s
// itself; the root is taken (integerSqrt, exact) only when a bright pixel's
// distance is kept as the reference of the next jump test, and not at all
// for the bright pixels right after another, which cannot jump when maxJump
// is at least 2 (one step moves the distance by at most sqrt(2)).

// The first step of a walk from the inner edge beyond gapFree of it, and its
// minor steps: the distance d (the integer root of s) is at most gapFree
// exactly when s < (gapFree + 1)^2; beyond, d > gapFree on every step.
inline int gapFreeEnd(const RayWalk &walk, const GlowContourParams &params, double majorShare,
                      int &minorSteps)
{
    const long long gapFree = params.gapFreeDistance;
    const long long nearGapFree = gapFree >= 0 ? gapFree + 1 : 0;
    return walk.firstStepFrom(nearGapFree * nearGapFree, nearGapFree * majorShare, minorSteps);
}

// The outer edge along a walk from the inner edge S: within gapFree of S
// every glow pixel extends it and nothing ends the walk; beyond, more than
// maxGap zero pixels in a row end it, a dim pixel extends it, and a bright
// pixel extends it unless it lies more than maxJump beyond the last bright one
// (then the walk ends on it). x, y: the last glow pixel kept, S when none.
// majorShare: about the share of a distance along the walk that falls on its
// major axis (the walk's step beyond gapFree is looked for from there).
void walkOuterEdge(const RayWalk &walk, const GlowContourParams &params, double majorShare, int &x,
                   int &y)
{
    x = walk.x0;
    y = walk.y0;
    if (walk.end <= 0)
        return;
    int phaseMinor = 0;
    const int phaseEnd = gapFreeEnd(walk, params, majorShare, phaseMinor);
    const int rise = 2 * walk.minor;
    const int fall = 2 * walk.major;
    const unsigned char *image = walk.image;
    // The walk's state at the end of the stretch within gapFree.
    const int phaseErr = walk.errorAt(phaseEnd, phaseMinor);
    const long long phaseIndex = walk.indexAt(phaseEnd, phaseMinor);
    // Within gapFree only the last glow pixel counts: it is looked for from
    // the end of the stretch backwards (the glow mostly reaches beyond it).
    int lastStep = phaseEnd; // the last glow pixel kept, and its minor steps
    int lastMinor = phaseMinor;
    {
        int err = phaseErr;
        long long index = phaseIndex;
        do {
            // One step back along the line.
            index -= walk.majorStep;
            err -= rise;
            if (err <= -fall) {
                err += fall;
                index -= walk.minorStep;
                --lastMinor;
            }
            --lastStep;
        } while (lastStep >= 0 && image[index] == 0);
    }
    int k = phaseEnd;
    if (k < walk.end) {
        // The zeros since the last glow pixel, and that pixel's distance.
        int zeroRun = lastStep >= 0 ? phaseEnd - 1 - lastStep : phaseEnd;
        long long lastD = 0;
        const int maxGap = params.maxGap;
        const int dimLevel = params.dimLevel;
        const long long maxJump = params.maxJump;
        // From one step to the next the distance grows by at most sqrt(2),
        // its integer part by at most 2: a bright pixel right after another
        // never jumps when maxJump allows 2. Its distance is then only kept
        // (as the squared distance), and taken when a later bright pixel
        // follows a gap.
        const bool stepsNeverJump = maxJump >= 2;
        // When >= 0, lastD is integerSqrt(pendingS): the root is taken only
        // when a bright pixel after a gap compares its distance with it.
        long long pendingS = lastStep >= 0 ? RayWalk::squared(lastStep, lastMinor) : -1;
        int m = phaseMinor;
        int err = phaseErr;
        long long index = phaseIndex;
        auto advance = [&] {
            index += walk.majorStep;
            err += rise;
            if (err > 0) {
                index += walk.minorStep;
                err -= fall;
                ++m;
            }
            ++k;
        };
        while (k < walk.end) {
            const int v = image[index];
            if (v == 0) {
                if (++zeroRun > maxGap)
                    break;
            } else {
                lastStep = k;
                lastMinor = m;
                zeroRun = 0;
                if (v > dimLevel) {
                    if (pendingS >= 0) {
                        lastD = integerSqrt(pendingS);
                        pendingS = -1;
                    }
                    // Beyond gapFree the distance is above it: d is the
                    // integer root of s itself, and d - lastD > maxJump
                    // exactly when s reaches (lastD + maxJump + 1)^2. s is
                    // taken here, at the bright pixels, not moved on with
                    // every step.
                    const long long s = RayWalk::squared(k, m);
                    const long long bound = lastD + maxJump + 1;
                    if (bound <= 0 || s >= bound * bound)
                        break;
                    pendingS = s;
                    if (stepsNeverJump) {
                        // The bright pixels right after it: none jumps, the
                        // last of them gives lastD when it is needed.
                        advance();
                        const int runFrom = k;
                        int runMinor = m;
                        while (k < walk.end && image[index] > dimLevel) {
                            runMinor = m;
                            advance();
                        }
                        if (k > runFrom) {
                            lastStep = k - 1;
                            lastMinor = runMinor;
                            pendingS = RayWalk::squared(lastStep, lastMinor);
                        }
                        continue;
                    }
                }
            }
            advance();
        }
    }
    if (lastStep >= 0)
        walk.position(lastStep, lastMinor, x, y);
}

// walkOuterEdge of a walk with its reciprocal: every step placed from its
// step number (no error term carried from step to step), and the bright runs
// beyond gapFree passed four steps at a time.
void walkOuterEdgeByProducts(const RayWalk &walk, const GlowContourParams &params,
                             double majorShare, int &x, int &y)
{
    x = walk.x0;
    y = walk.y0;
    if (walk.end <= 0)
        return;
    int phaseMinor = 0;
    const int phaseEnd = gapFreeEnd(walk, params, majorShare, phaseMinor);
    const unsigned char *image = walk.image;
    const std::uint64_t rise = 2 * static_cast<std::uint64_t>(walk.minor);
    const std::uint64_t first = static_cast<unsigned>(walk.major) - 1;
    const std::uint64_t r = walk.reciprocal;
    const long long start = static_cast<long long>(walk.y0) * walk.width + walk.x0;
    const long long majorStep = walk.majorStep;
    const long long minorStep = walk.minorStep;
    // Step k's minor steps from n = k rise + major - 1, its pixel from those
    // and along, the index of step k with no minor steps.
    auto minorOf = [&](std::uint64_t n) { return static_cast<int>((n * r) >> ReciprocalShift); };
    // Within gapFree only the last glow pixel counts: it is looked for from
    // the end of the stretch backwards (the glow mostly reaches beyond it).
    int lastStep = phaseEnd - 1;
    int lastMinor = 0;
    {
        std::uint64_t n = static_cast<std::uint64_t>(lastStep) * rise + first;
        long long along = start + lastStep * majorStep;
        while (lastStep >= 0) {
            lastMinor = minorOf(n);
            if (image[along + lastMinor * minorStep] != 0)
                break;
            --lastStep;
            n -= rise;
            along -= majorStep;
        }
    }
    int k = phaseEnd;
    if (k < walk.end) {
        int zeroRun = lastStep >= 0 ? phaseEnd - 1 - lastStep : phaseEnd;
        const int maxGap = params.maxGap;
        const int dimLevel = params.dimLevel;
        const long long maxJump = params.maxJump;
        const bool stepsNeverJump = maxJump >= 2;
        long long pendingS = lastStep >= 0 ? RayWalk::squared(lastStep, lastMinor) : -1;
        int pendingStep = lastStep; // the step pendingS is the squared distance of
        // From one step to the next the distance grows by at most sqrt(2): a
        // bright pixel g steps beyond the last one never jumps when
        // 2 g^2 <= maxJump^2 (its integer distance is less than g sqrt(2) + 1
        // beyond), so that the root of pendingS is not needed for it.
        const long long nearSteps2 = maxJump >= 0 ? maxJump * maxJump : -1;
        std::uint64_t n = static_cast<std::uint64_t>(k) * rise + first;
        long long along = start + k * majorStep;
        while (k < walk.end) {
            const int m = minorOf(n);
            const int v = image[along + m * minorStep];
            if (v == 0) {
                if (++zeroRun > maxGap)
                    break;
            } else {
                lastStep = k;
                lastMinor = m;
                zeroRun = 0;
                if (v > dimLevel) {
                    const long long s = RayWalk::squared(k, m);
                    const long long g = k - pendingStep;
                    if (pendingS < 0 || 2 * g * g > nearSteps2) {
                        // pendingS < 0: no glow within gapFree, no bright pixel yet.
                        const long long lastD = pendingS >= 0 ? integerSqrt(pendingS) : 0;
                        const long long bound = lastD + maxJump + 1;
                        if (bound <= 0 || s >= bound * bound)
                            break;
                    }
                    pendingS = s;
                    pendingStep = k;
                    if (stepsNeverJump) {
                        // The bright pixels right after it: none jumps, the
                        // last of them gives lastD when it is needed.
                        const int runFrom = k + 1;
                        int stopMinor = 0;
                        int stop = walk.firstByProducts<false>(runFrom, dimLevel, stopMinor);
                        if (stop < 0)
                            stop = walk.end;
                        if (stop > runFrom) {
                            lastStep = stop - 1;
                            lastMinor
                                    = minorOf(static_cast<std::uint64_t>(lastStep) * rise + first);
                            pendingS = RayWalk::squared(lastStep, lastMinor);
                            pendingStep = lastStep;
                        }
                        k = stop;
                        n = static_cast<std::uint64_t>(k) * rise + first;
                        along = start + k * majorStep;
                        continue;
                    }
                }
            }
            ++k;
            n += rise;
            along += majorStep;
        }
    }
    if (lastStep >= 0)
        walk.position(lastStep, lastMinor, x, y);
}

} // namespace
