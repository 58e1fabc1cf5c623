#include "glow/glowcontour.h"

#include "glow/glowcleartest.h"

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
        if (hit(v0) | hit(v1) | hit(v2) | hit(v3)) {
            // The first of the four looked for, picked without a branch on
            // which one it is.
            const unsigned hits
                    = static_cast<unsigned>(hit(v0)) | static_cast<unsigned>(hit(v1)) << 1
                      | static_cast<unsigned>(hit(v2)) << 2 | static_cast<unsigned>(hit(v3)) << 3;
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

// Valid range of a contour of count points: both ends inside.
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

inline bool validRange(int count, int first, int last)
{
    return count > 0 && first >= 0 && last >= 0 && first < count && last < count;
}

inline int rangeLength(int count, int first, int last)
{
    return first <= last ? last - first + 1 : (count - first) + (last + 1);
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
    if (n < 3)
        return 0; // the terms of one or two points cancel
    // The shoelace sum regrouped as the sum of x_i (y_{i+1} - y_{i-1}): one
    // product a point, the same integer.
    long long s = static_cast<long long>(xs[0]) * (static_cast<long long>(ys[1]) - ys[n - 1])
                  + static_cast<long long>(xs[n - 1]) * (static_cast<long long>(ys[0]) - ys[n - 2]);
    long long t = 0;
    int i = 1;
    for (; i + 2 < n; i += 2) {
        s += static_cast<long long>(xs[i]) * (static_cast<long long>(ys[i + 1]) - ys[i - 1]);
        t += static_cast<long long>(xs[i + 1]) * (static_cast<long long>(ys[i + 2]) - ys[i]);
    }
    if (i < n - 1)
        s += static_cast<long long>(xs[i]) * (static_cast<long long>(ys[i + 1]) - ys[i - 1]);
    s += t;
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
