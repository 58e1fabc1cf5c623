#include "glow/glowcalibration.h"

#include "glow/glowcontour.h"
#include "glow/glowmath.h"
#include "glow/glowresult.h"

#include <cmath>
#include <cstdlib>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

using GlowAngles::Pi;
using GlowAngles::TwoPi;
// 0.9 * 12000 * 4 / pi: the reference of the first device generation.
constexpr double FirstGenerationReference = 13750.987083139758;

// The cos and sin of the vertex angles of a sector polygon: t from start in
// steps of step while below end, at most room - 1 of them.
struct SectorAngles
{
    double start = 0.0;
    double end = 0.0;
    double step = 0.0;
    std::size_t room = 0;
    std::vector<double> cosSin; // cos t, sin t of each angle in turn

    std::size_t count() const { return cosSin.size() / 2; }
};

// The angles of the sectors measured lately, kept per thread: every frame
// measures the same few sectors (the organ sectors of the finger and the
// equal sectors), whose angles need the cos and sin of a few hundred angles
// each.
const SectorAngles &sectorAngles(double start, double end, double step, std::size_t room)
{
    constexpr std::size_t Kept = 64;
    thread_local std::vector<SectorAngles> kept;
    thread_local std::size_t next = 0;
    // Every frame asks for the sectors in the same order: the entry after
    // the one found last is tried first.
    thread_local std::size_t found = 0;
    auto matches = [&](const SectorAngles &a) {
        return a.start == start && a.end == end && a.step == step && a.room == room;
    };
    if (found + 1 < kept.size() && matches(kept[found + 1]))
        return kept[++found];
    for (std::size_t k = 0; k < kept.size(); ++k)
        if (matches(kept[k])) {
            found = k;
            return kept[k];
        }
    SectorAngles *slot;
    if (kept.size() < Kept) {
        kept.reserve(Kept);
        kept.emplace_back();
        slot = &kept.back();
    } else {
        // Full: the oldest entry makes room.
        slot = &kept[next];
        next = (next + 1) % Kept;
    }
    found = static_cast<std::size_t>(slot - kept.data());
    SectorAngles &a = *slot;
    a.start = start;
    a.end = end;
    a.step = step;
    a.room = room;
    a.cosSin.clear();
    for (double t = start; t < end && a.count() + 1 < room; t += step) {
        a.cosSin.push_back(std::cos(t));
        a.cosSin.push_back(std::sin(t));
    }
    return a;
}

// The doubled signed area of a polygon built vertex by vertex, as
// polygonArea sums it. The polygon is closed at the origin, so the two edges
// that touch the origin add nothing: only the edges between consecutive
// vertices count.
struct ShoelaceSum
{
    long long sum = 0;
    int lastX = 0;
    int lastY = 0;

    // The first vertex.
    void start(int x, int y)
    {
        lastX = x;
        lastY = y;
    }
    // The next vertex.
    void add(int x, int y)
    {
        sum += static_cast<long long>(lastX) * y - static_cast<long long>(x) * lastY;
        lastX = x;
        lastY = y;
    }
    // polygonArea of the vertices and the origin.
    double area() const { return static_cast<double>(static_cast<int>(std::llabs(sum / 2))); }
};

// The polygon areas of ellipseSectorArea for two ellipses (a1, b1) and
// (a2, b2) over the same angles, sharing the cos and sin of each angle.
void ellipseSectorAreas(double a1, double b1, double a2, double b2, double startAngle,
                        double endAngle, double step, double &area1, double &area2)
{
    area1 = 0.0;
    area2 = 0.0;
    const double start = normalizeAngle(startAngle);
    double end = normalizeAngle(endAngle);
    if (start > end)
        end += TwoPi;
    // Every vertex is a pair of ints and the area of the polygon is an int:
    // axes that are not finite, or so long (above 2^14 pixels, far beyond
    // any picture) that the area would not fit, make no polygon.
    constexpr double AxisLimit = 16384.0;
    auto fits = [](double axis) { return std::fabs(axis) <= AxisLimit; };
    if (!(step > 0.0) || !std::isfinite(start) || !std::isfinite(end) || !fits(a1) || !fits(b1)
        || !fits(a2) || !fits(b2))
        return;
    const double steps = (end - start) / step;
    if (steps > 1e7)
        return;
    const std::size_t room = static_cast<std::size_t>(steps) + 10;

    // The areas are summed as the vertices come: no vertex is stored.
    ShoelaceSum first;
    ShoelaceSum second;
    constexpr std::size_t KeptRoom = 1024;
    if (room <= KeptRoom) {
        // The usual sectors (the usual step, pi / 360, needs at most 730
        // vertices): their angles are kept.
        const SectorAngles &angles = sectorAngles(start, end, step, room);
        const std::size_t n = angles.count();
        const double *cs = angles.cosSin.data();
#if defined(__SSE2__)
        // Both polygons at once, x and y of the first in the low halves. With
        // vertices below 2^20 every product and sum of the area is an integer
        // below 2^53: exact in doubles, as in polygonArea's integers.
        constexpr double Exact = 1048576.0;
        if (n > 0 && std::fabs(a1) < Exact && std::fabs(b1) < Exact && std::fabs(a2) < Exact
            && std::fabs(b2) < Exact) {
            const __m128d a = _mm_set_pd(a2, a1);
            const __m128d b = _mm_set_pd(b2, b1);
            auto vertex = [&](std::size_t k, __m128d &x, __m128d &y) {
                const __m128d v = _mm_loadu_pd(cs + 2 * k);
                x = _mm_cvtepi32_pd(_mm_cvttpd_epi32(_mm_mul_pd(_mm_unpacklo_pd(v, v), a)));
                y = _mm_cvtepi32_pd(_mm_cvttpd_epi32(_mm_mul_pd(_mm_unpackhi_pd(v, v), b)));
            };
            __m128d lastX;
            __m128d lastY;
            vertex(0, lastX, lastY);
            __m128d sum = _mm_setzero_pd();
            for (std::size_t k = 1; k < n; ++k) {
                __m128d x;
                __m128d y;
                vertex(k, x, y);
                sum = _mm_add_pd(sum, _mm_sub_pd(_mm_mul_pd(lastX, y), _mm_mul_pd(x, lastY)));
                lastX = x;
                lastY = y;
            }
            first.sum = static_cast<long long>(_mm_cvtsd_f64(sum));
            second.sum = static_cast<long long>(_mm_cvtsd_f64(_mm_unpackhi_pd(sum, sum)));
            area1 = first.area();
            area2 = second.area();
            return;
        }
#endif
        if (n > 0) {
            first.start(static_cast<int>(cs[0] * a1), static_cast<int>(cs[1] * b1));
            second.start(static_cast<int>(cs[0] * a2), static_cast<int>(cs[1] * b2));
        }
        for (std::size_t k = 1; k < n; ++k) {
            const double c = cs[2 * k];
            const double s = cs[2 * k + 1];
            first.add(static_cast<int>(c * a1), static_cast<int>(s * b1));
            second.add(static_cast<int>(c * a2), static_cast<int>(s * b2));
        }
    } else {
        std::size_t n = 0;
        for (double t = start; t < end && n + 1 < room; t += step) {
            const double c = std::cos(t);
            const double s = std::sin(t);
            if (n == 0) {
                first.start(static_cast<int>(c * a1), static_cast<int>(s * b1));
                second.start(static_cast<int>(c * a2), static_cast<int>(s * b2));
            } else {
                first.add(static_cast<int>(c * a1), static_cast<int>(s * b1));
                second.add(static_cast<int>(c * a2), static_cast<int>(s * b2));
            }
            ++n;
        }
    }
    area1 = first.area();
    area2 = second.area();
}

} // namespace

double GlowCalibration::energyOf(double intensity) const
{
    double e = intensity * 4.0 / 1000000.0;
    if (multiplier > 0.0)
        e = e * multiplier;
    else if (calValue > 0.0)
        e = e * 130.0 / calValue;
    return e;
}

void GlowCalibration::computeEnergy(GlowResult &result) const
{
    result.energy = energyOf(result.intensity);
}

double GlowCalibration::sectorReferenceArea(const GlowResult &result,
                                            const GlowSector &sector) const
{
    const double k = deviceType.type() < DeviceType::VELMORA2 ? FirstGenerationReference
                                                              : 0.9 * testObjectArea * 4.0 / Pi;
    const double a = result.axisA;
    const double b = result.axisB;
    const double s = a + b;
    const double d = (std::sqrt(s * s + k) - s) / 2.0;
    // Both polygons take their vertices at the same angles: one pass.
    double outer = 0.0;
    double inner = 0.0;
    ellipseSectorAreas(a + d, b + d, a, b, sector.startAngle, sector.endAngle, Pi / 360.0, outer,
                       inner);
    return outer - inner;
}

void GlowCalibration::computeSectorEnergy(const GlowResult &result, GlowSector &sector,
                                          double cap) const
{
    const double limit = std::fabs(cap);
    if (sector.area < 1) {
        sector.energy = -limit;
        return;
    }
    const double reference = sectorReferenceArea(result, sector);
    if (!(reference > 0.0)) {
        sector.energy = limit;
        return;
    }
    double energy = 3.0 * sector.area / reference - 3.0;
    if (energy > limit)
        energy = limit;
    else if (energy < -limit)
        energy = -limit;
    sector.energy = energy;

    const double start = normalizeAngle(sector.startAngle);
    double end = normalizeAngle(sector.endAngle);
    if (start > end)
        end += TwoPi;
    const double span = end - start;
    if (span <= 1e-5) {
        sector.energyI = 0.0;
        sector.energyAbs = 0.0;
        return;
    }
    sector.energyAbs = energyOf(sector.intensity);
    sector.energyI = energyOf(sector.intensity * TwoPi / span);
}

double ellipseSectorArea(double a, double b, double startAngle, double endAngle, double step)
{
    double area = 0.0;
    double unused = 0.0;
    ellipseSectorAreas(a, b, 0.0, 0.0, startAngle, endAngle, step, area, unused);
    return area;
}
