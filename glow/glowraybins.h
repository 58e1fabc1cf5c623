#pragma once

#include "glow/glowfastangle.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

// Where a pixel lies among the 360 rays of a traced contour (ray k at k
// degrees, i * 2 * pi / 360 radians): the ray interval k with k degrees <
// angle < k + 1 degrees, found from the signs of two cross products. Pixels
// within a wide margin of a ray (and the centre itself) are reported as
// undecided, so that a caller takes the exact way (std::atan2) for them; for
// every other pixel the interval is the one the exact angle gives.
//
// Neighbouring pixels lie in the same or a neighbouring interval: the hint
// carries the interval of the last pixel from one call to the next, so that a
// walk along a row takes a step or none per pixel.
class GlowRayBins
{
public:
    static constexpr int Rays = 360;

    GlowRayBins()
    {
        constexpr double TwoPi = 6.283185307179586;
        for (int i = 0; i < Rays; ++i) {
            const double a = i * TwoPi / 360.0;
            m_cos[i] = std::cos(a);
            m_sin[i] = std::sin(a);
        }
        m_cos[Rays] = m_cos[0];
        m_sin[Rays] = m_sin[0];
    }

    // The interval of the offset (dx, dy) from the centre, or -1 when the
    // offset lies next to a ray. hint: the interval of a pixel nearby, or -1
    // for none; it is updated.
    int locate(double dx, double dy, int &hint) const
    {
        // The cross products are exact to a few units of 1e-16 of |dx| + |dy|;
        // the margin is far wider than that and than the rounding of the exact
        // angle and of the ray angles.
        const double margin = 1e-9 * (std::fabs(dx) + std::fabs(dy));
        int k = hint;
        if (k < 0 || k >= Rays) {
            constexpr double TwoPi = 6.283185307179586;
            double a = fastAtan2(dy, dx);
            if (a < 0.0)
                a += TwoPi;
            k = static_cast<int>(a * (Rays / TwoPi));
            k = k < 0 ? 0 : (k >= Rays ? Rays - 1 : k);
        }
        for (int step = 0; step < Rays; ++step) {
            // Positive: the offset lies beyond the ray (a larger angle, by
            // less than pi); negative: before it.
            const double before = m_cos[k] * dy - m_sin[k] * dx;
            if (before > margin) {
                const double after = m_cos[k + 1] * dy - m_sin[k + 1] * dx;
                if (after < -margin) {
                    hint = k;
                    return k;
                }
                if (after <= margin) {
                    hint = k;
                    return -1;
                }
                k = k + 1 == Rays ? 0 : k + 1;
            } else if (before < -margin) {
                k = k == 0 ? Rays - 1 : k - 1;
            } else {
                hint = k;
                return -1;
            }
        }
        hint = -1;
        return -1;
    }

    static const GlowRayBins &table()
    {
        static const GlowRayBins bins;
        return bins;
    }

private:
    double m_cos[Rays + 1];
    double m_sin[Rays + 1];
};

// The ray intervals of every offset within a square around the centre, as
// GlowRayBins::locate gives them (Undecided for the offsets next to a ray).
// The intervals depend on the offset alone: one table per thread serves
// every frame, grown when a frame needs a larger square.
class GlowRayBinTable
{
public:
    static constexpr std::uint16_t Undecided = 0xFFFF;
    // The largest square the table grows to: offsets up to this far.
    static constexpr int MaxReach = 512;

    // Makes the table cover the offsets with |dx|, |dy| <= reach; false when
    // reach is beyond MaxReach (the table is then left as it was).
    bool cover(int reach)
    {
        if (reach <= m_reach)
            return true;
        if (reach > MaxReach)
            return false;
        const int grown = std::max(reach, std::min(MaxReach, 2 * m_reach));
        const int side = 2 * grown + 1;
        m_bins.resize(static_cast<std::size_t>(side) * side);
        const GlowRayBins &rays = GlowRayBins::table();
        for (int dy = -grown; dy <= grown; ++dy) {
            std::uint16_t *row = m_bins.data() + static_cast<std::size_t>(dy + grown) * side;
            int hint = -1;
            for (int dx = -grown; dx <= grown; ++dx) {
                const int k = rays.locate(dx, dy, hint);
                row[dx + grown] = k < 0 ? Undecided : static_cast<std::uint16_t>(k);
            }
        }
        m_reach = grown;
        m_side = side;
        return true;
    }

    int reach() const { return m_reach; }

    // The row of offsets dy, indexed by dx + reach().
    const std::uint16_t *row(int dy) const
    {
        return m_bins.data() + static_cast<std::size_t>(dy + m_reach) * m_side;
    }

    static GlowRayBinTable &local()
    {
        thread_local GlowRayBinTable table;
        return table;
    }

private:
    std::vector<std::uint16_t> m_bins;
    int m_reach = -1;
    int m_side = 0;
};
