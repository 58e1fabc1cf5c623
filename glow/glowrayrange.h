#pragma once

#include <algorithm>
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The lowest and the highest of 16-bit values kept per ray interval of a
// traced contour (360 of them) over any stretch of intervals first .. last:
// a sparse table of range minima and maxima. Level j holds, for every
// interval i, the lowest and the highest value of the 2^j intervals from i
// on; a stretch of n intervals is covered by the two blocks of level
// floor(log2 n) that start at its first interval and end at its last. The
// two may overlap, which a minimum or a maximum does not mind, so every
// answer is two reads whatever the stretch's length, after 9 levels of
// building per contour.
//
// The pixels of a stretch of one row (a row other than the centre's) lie at
// angles that move one way along the row without passing 0: their intervals
// are those from the first pixel's to the last one's. A bound that holds for
// every interval of that stretch holds for every pixel of it, so that a
// stretch of pixels can be decided at once.
class GlowRayRange
{
public:
    static constexpr int Rays = 360;

    // The low and the high value of each interval, [0 .. Rays - 1], written
    // before build().
    std::int16_t *lows() { return m_low[0]; }
    std::int16_t *highs() { return m_high[0]; }
    const std::int16_t *lows() const { return m_low[0]; }
    const std::int16_t *highs() const { return m_high[0]; }

    // Each interval's low and high value from the values of its two rays:
    // rays[0 .. Rays], the last one that of ray 0 again; then build().
    void buildFromRays(const std::int16_t *rays)
    {
        int k = 0;
#if defined(__SSE2__)
        static_assert(Rays % 8 == 0, "whole blocks of eight intervals");
        for (; k < Rays; k += 8) {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(rays + k));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(rays + k + 1));
            _mm_store_si128(reinterpret_cast<__m128i *>(m_low[0] + k), _mm_min_epi16(a, b));
            _mm_store_si128(reinterpret_cast<__m128i *>(m_high[0] + k), _mm_max_epi16(a, b));
        }
#endif
        for (; k < Rays; ++k) {
            m_low[0][k] = std::min(rays[k], rays[k + 1]);
            m_high[0][k] = std::max(rays[k], rays[k + 1]);
        }
        build();
    }

    // The tables of the stretches from the values of the intervals.
    void build()
    {
        for (int j = 0; j < Levels; ++j)
            for (int i = Rays; i < Width; ++i) {
                m_low[j][i] = 0;
                m_high[j][i] = 0;
            }
        for (int j = 1; j < Levels; ++j) {
            const int half = 1 << (j - 1);
            // Entries i with i + 2 half <= Rays, eight at a time: the reads
            // past the last of them stay within what the row below wrote (or
            // its zeros past Rays).
            const int count = Rays - 2 * half + 1;
            for (int i = 0; i < count; i += 8)
                pair(m_low[j - 1] + i, m_high[j - 1] + i, half, m_low[j] + i, m_high[j] + i);
        }
    }

    // The lowest low and the highest high of the intervals first .. last,
    // 0 <= first <= last < Rays.
    int lowest(int first, int last) const
    {
        const int j = level(first, last);
        return std::min(m_low[j][first], m_low[j][last + 1 - (1 << j)]);
    }
    int highest(int first, int last) const
    {
        const int j = level(first, last);
        return std::max(m_high[j][first], m_high[j][last + 1 - (1 << j)]);
    }

private:
    // 2^8 <= Rays < 2^9.
    static constexpr int Levels = 9;
    // Rows with room for eight entries past Rays.
    static constexpr int Width = Rays + 8;

    static int level(int first, int last)
    {
        return 31 - __builtin_clz(static_cast<unsigned>(last - first + 1));
    }

    // Eight entries of the next row from the entries i and i + half below.
    static void pair(const std::int16_t *low, const std::int16_t *high, int half,
                     std::int16_t *lowOut, std::int16_t *highOut)
    {
#if defined(__SSE2__)
        const __m128i *l = reinterpret_cast<const __m128i *>(low);
        const __m128i *h = reinterpret_cast<const __m128i *>(high);
        _mm_store_si128(
                reinterpret_cast<__m128i *>(lowOut),
                _mm_min_epi16(_mm_load_si128(l),
                              _mm_loadu_si128(reinterpret_cast<const __m128i *>(low + half))));
        _mm_store_si128(
                reinterpret_cast<__m128i *>(highOut),
                _mm_max_epi16(_mm_load_si128(h),
                              _mm_loadu_si128(reinterpret_cast<const __m128i *>(high + half))));
#else
        for (int i = 0; i < 8; ++i) {
            lowOut[i] = std::min(low[i], low[i + half]);
            highOut[i] = std::max(high[i], high[i + half]);
        }
#endif
    }

    // m_low[j][i], m_high[j][i]: the intervals i .. i + 2^j - 1 (written
    // where they exist; zeros past Rays).
    alignas(16) std::int16_t m_low[Levels][Width];
    alignas(16) std::int16_t m_high[Levels][Width];
};
