#pragma once

#include <algorithm>
#include <cstdint>

// The smallest or the largest of one value per ray interval of a traced
// contour (360 of them) over any stretch of intervals first .. last, each
// answer from two entries of a table of the stretches of 2^j intervals.
//
// The pixels of a stretch of one row (a row other than the centre's) lie at
// angles that move one way along the row without passing 0: their intervals
// are those from the first pixel's to the last one's. A bound that holds for
// every interval of that stretch holds for every pixel of it, so that a run
// of pixels can be decided at once.
template <bool Highest>
class GlowRayRange
{
public:
    static constexpr int Rays = 360;

    // values[0 .. Rays - 1], one per interval.
    explicit GlowRayRange(const long long *values)
    {
        std::copy(values, values + Rays, m_table[0]);
        for (int j = 1; j < Levels; ++j) {
            const int half = 1 << (j - 1);
            for (int i = 0; i + 2 * half <= Rays; ++i)
                m_table[j][i] = pick(m_table[j - 1][i], m_table[j - 1][i + half]);
        }
    }

    // The smallest (Highest false) or the largest value of the intervals
    // first .. last, 0 <= first <= last < Rays.
    long long over(int first, int last) const
    {
        const int j = 31 - __builtin_clz(static_cast<unsigned>(last - first + 1));
        return pick(m_table[j][first], m_table[j][last + 1 - (1 << j)]);
    }

private:
    // 2^8 <= Rays < 2^9.
    static constexpr int Levels = 9;
    static long long pick(long long a, long long b)
    {
        return Highest ? std::max(a, b) : std::min(a, b);
    }

    // m_table[j][i]: the intervals i .. i + 2^j - 1 (written where they exist).
    long long m_table[Levels][Rays];
};
