#pragma once

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The first index from `from` on whose pixel is not 0, or `end` when there is
// none: the pixel passes of the glow analysis skip the dark stretches of a
// frame (most of it) sixteen pixels at a time.
inline long long nextGlowPixel(const unsigned char *pixels, long long from, long long end)
{
    long long i = from;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; i + 16 <= end; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(pixels + i));
        const int dark = _mm_movemask_epi8(_mm_cmpeq_epi8(v, zero));
        if (dark != 0xffff)
            return i + __builtin_ctz(~dark & 0xffff);
    }
#endif
    for (; i + 8 <= end; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, pixels + i, sizeof(word));
        if (word)
            break;
    }
    while (i < end && pixels[i] == 0)
        ++i;
    return i;
}

// The first index from `from` on whose pixel is 0, or `end` when there is
// none: the end of a run of glow pixels.
inline int nextDarkPixel(const unsigned char *pixels, int from, int end)
{
    int i = from;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; i + 16 <= end; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(pixels + i));
        const int dark = _mm_movemask_epi8(_mm_cmpeq_epi8(v, zero));
        if (dark)
            return i + __builtin_ctz(dark);
    }
#endif
    while (i < end && pixels[i] != 0)
        ++i;
    return i;
}
