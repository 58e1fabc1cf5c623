#include "glow/glowhistogram.h"

#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Eight pixels counted into the eight partial histograms, or one dark word.
inline void countWord(int (&parts)[8][256], const unsigned char *p, long long &darkWords)
{
    std::uint64_t word;
    std::memcpy(&word, p, sizeof(word));
    if (!word) {
        ++darkWords;
        return;
    }
    ++parts[0][p[0]];
    ++parts[1][p[1]];
    ++parts[2][p[2]];
    ++parts[3][p[3]];
    ++parts[4][p[4]];
    ++parts[5][p[5]];
    ++parts[6][p[6]];
    ++parts[7][p[7]];
}

} // namespace

void computeHistogram(const unsigned char *image, int width, int height, int *histogram)
{
    std::memset(histogram, 0, 256 * sizeof(int));
    if (width < 1 || height < 1 || !image)
        return;
    // Eight partial histograms, one per byte of a word, break the
    // store-to-load chain of runs of equal pixels; stretches of eight dark
    // pixels (most of a cleaned frame) are only counted.
    int parts[8][256];
    std::memset(parts, 0, sizeof(parts));
    const long long n = static_cast<long long>(width) * height;
    long long darkWords = 0;
    long long i = 0;
#if defined(__SSE2__)
    // The background of a raw frame is dim noise: sixteen pixels all below
    // DimLevels are counted as eight neighbouring pairs, one count per pair,
    // in two partial tables, cleared when the first dim pixels come. A pair
    // is counted at its two bytes read as one 16-bit number (first + 256 *
    // second), so a table has rows of PairRow counts of which the first
    // DimLevels are used; the tables lie PairRow + 32 counts apart, so that
    // their rows fall into different sets of the level-one cache.
    constexpr int DimLevels = 32;
    constexpr int PairRow = 256;
    constexpr int PairTable = DimLevels * PairRow + 32;
    alignas(64) std::int32_t pairTables[2 * PairTable];
    std::int32_t *const pairs[2] = {pairTables, pairTables + PairTable};
    bool anyPair = false;
    const __m128i zero = _mm_setzero_si128();
    auto clearPairs = [&] {
        if (anyPair)
            return;
        anyPair = true;
        for (std::int32_t *table : pairs)
            for (int second = 0; second < DimLevels; ++second) {
                __m128i *at = reinterpret_cast<__m128i *>(table + second * PairRow);
                for (int k = 0; k < DimLevels / 4; ++k)
                    _mm_store_si128(at + k, zero);
            }
    };
    const __m128i dimTop = _mm_set1_epi8(DimLevels - 1);
    auto countPairs = [&](const unsigned char *p) {
#if defined(__x86_64__)
        // The eight pairs through two 64-bit reads and shifts.
        std::uint64_t low;
        std::uint64_t high;
        std::memcpy(&low, p, sizeof(low));
        std::memcpy(&high, p + 8, sizeof(high));
        ++pairs[0][low & 0xffff];
        ++pairs[1][(low >> 16) & 0xffff];
        ++pairs[0][(low >> 32) & 0xffff];
        ++pairs[1][low >> 48];
        ++pairs[0][high & 0xffff];
        ++pairs[1][(high >> 16) & 0xffff];
        ++pairs[0][(high >> 32) & 0xffff];
        ++pairs[1][high >> 48];
#else
        for (int k = 0; k < 16; k += 2)
            ++pairs[(k / 2) & 1][p[k] + PairRow * p[k + 1]];
#endif
    };
    auto isDim = [&](__m128i v) {
        return _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_subs_epu8(v, dimTop), zero)) == 0xffff;
    };
    // Stretches of 64 pixels: dark ones are only counted, dim ones counted
    // as pairs without a test of each sixteen.
    for (; i + 64 <= n; i += 64) {
        const __m128i *p = reinterpret_cast<const __m128i *>(image + i);
        const __m128i v[4] = {_mm_loadu_si128(p), _mm_loadu_si128(p + 1), _mm_loadu_si128(p + 2),
                              _mm_loadu_si128(p + 3)};
        const __m128i top = _mm_max_epu8(_mm_max_epu8(v[0], v[1]), _mm_max_epu8(v[2], v[3]));
        if (isDim(top)) {
            if (_mm_movemask_epi8(_mm_cmpeq_epi8(top, zero)) == 0xffff) {
                darkWords += 8;
                continue;
            }
            clearPairs();
            countPairs(image + i);
            countPairs(image + i + 16);
            countPairs(image + i + 32);
            countPairs(image + i + 48);
            continue;
        }
        for (int b = 0; b < 4; ++b) {
            if (isDim(v[b])) {
                clearPairs();
                countPairs(image + i + 16 * b);
                continue;
            }
            const long long j = i + 16 * b;
            countWord(parts, image + j, darkWords);
            countWord(parts, image + j + 8, darkWords);
        }
    }
    if (anyPair) {
        // The count of each pair goes to its second level (row sums) and to
        // its first level (column sums).
        __m128i columns[DimLevels / 4];
        for (__m128i &c : columns)
            c = zero;
        for (int second = 0; second < DimLevels; ++second) {
            __m128i row = zero;
            for (int q = 0; q < DimLevels / 4; ++q) {
                const int k = second * PairRow + 4 * q;
                __m128i count = zero;
                for (const std::int32_t *table : pairs)
                    count = _mm_add_epi32(
                            count, _mm_load_si128(reinterpret_cast<const __m128i *>(table + k)));
                columns[q] = _mm_add_epi32(columns[q], count);
                row = _mm_add_epi32(row, count);
            }
            row = _mm_add_epi32(row, _mm_srli_si128(row, 8));
            row = _mm_add_epi32(row, _mm_srli_si128(row, 4));
            parts[0][second] += _mm_cvtsi128_si32(row);
        }
        for (int q = 0; q < DimLevels / 4; ++q) {
            __m128i *at = reinterpret_cast<__m128i *>(&parts[1][4 * q]);
            _mm_storeu_si128(at, _mm_add_epi32(_mm_loadu_si128(at), columns[q]));
        }
    }
#endif
    for (; i + 8 <= n; i += 8)
        countWord(parts, image + i, darkWords);
    for (; i < n; ++i)
        ++parts[0][image[i]];
    for (int level = 0; level < 256; ++level)
        histogram[level] = parts[0][level] + parts[1][level] + parts[2][level] + parts[3][level]
                           + parts[4][level] + parts[5][level] + parts[6][level] + parts[7][level];
    histogram[0] += static_cast<int>(darkWords * 8);
}

int autoThreshold(const int *histogram)
{
    long long total = 0;
    for (int level = 0; level < 256; ++level)
        total += histogram[level];
    const long long onePercent = total / 100;

    long long last = 0;
    long long before = 0;
    for (int level = 255; level >= 0; --level) {
        if (before < last && last >= onePercent && level <= 157)
            return level + 1;
        if (level == 0)
            return 0;
        if (histogram[level - 1] > 0) {
            before = last;
            last = histogram[level - 1];
        }
    }
    return 0;
}

int histogramLastLevel(const int *histogram)
{
    for (int level = 255; level >= 1; --level) {
        if (histogram[level] > 0)
            return level;
    }
    return 0;
}

int histogramMaxCount(const int *histogram)
{
    int maxCount = 0;
    for (int level = 1; level < 256; ++level) {
        if (histogram[level] > maxCount)
            maxCount = histogram[level];
    }
    return maxCount;
}

int histogramFirstLevel(const int *histogram, bool includeZero)
{
    for (int level = includeZero ? 0 : 1; level < 256; ++level) {
        if (histogram[level] > 0)
            return level;
    }
    return 0;
}

int histogramMeanLevel(const int *histogram)
{
    long long weighted = 0;
    long long count = 0;
    for (int level = 1; level < 256; ++level) {
        if (histogram[level] > 0) {
            weighted += static_cast<long long>(histogram[level]) * level;
            count += histogram[level];
        }
    }
    if (count == 0)
        return 0;
    return static_cast<int>(weighted / count);
}

int histogramPeakLevel(const int *histogram, bool includeZero)
{
    int peak = 0;
    int peakCount = 0;
    for (int level = includeZero ? 0 : 1; level < 256; ++level) {
        if (histogram[level] > peakCount) {
            peakCount = histogram[level];
            peak = level;
        }
    }
    return peak;
}
