/*
 * Small numeric helpers without state of their own: sums over histogram bins, statistics, ellipse
 * geometry, guarded triangle filling, comparisons and rounding. Bin ranges include both ends, and
 * the caller must keep them within the array.
 */
#include "glow/export/analysisfunctions.h"

#include <cmath>

std::int64_t histogramWeightedSum(const int *h, int from, int to)
{
    std::int64_t sum = 0;
    for (int k = from; k <= to; ++k)
        if (h[k] > 0)
            sum += static_cast<std::int64_t>(h[k]) * k;
    return sum;
}

std::int64_t histogramCountRange(const int *h, int from, int to)
{
    std::int64_t sum = 0;
    for (int k = from; k <= to; ++k)
        sum += h[k];
    return sum;
}

int histogramFirstNonEmpty(const int *h, bool includeZero)
{
    for (int k = includeZero ? 0 : 1; k <= 254; ++k)
        if (h[k] > 0)
            return k;
    // Bin 255 is never looked at: 255 means either that it is the first filled bin or that none
    // is.
    return 255;
}

// For 1, 2, 9 the mean is 4 and the distances are 3, 2, 5, so the result is 1. On a tie the
// earlier index stays. No values also give 0, so check n before using it as an index.
int indexNearestMean(const int *values, int n)
{
    if (n < 1)
        return 0;
    double sum = 0.0;
    for (int i = 0; i < n; ++i)
        sum += values[i];
    const double mean = sum / n;
    int best = 0;
    double bestDistance = std::fabs(values[0] - mean);
    for (int i = 1; i < n; ++i) {
        const double distance = std::fabs(values[i] - mean);
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

double standardDeviationAbout(const double *values, int n, double centre)
{
    if (n < 2)
        return 0.0;
    double sum = 0.0;
    for (int i = 0; i < n; ++i)
        sum += (values[i] - centre) * (values[i] - centre);
    // Divides by n - 1: values 1 and 3 about centre 2 give sqrt(2 / 1), about 1.41.
    return std::sqrt(sum / (n - 1));
}

double absDifference(double a, double b)
{
    return std::fabs(a - b);
}

bool pointInEllipse(int x, int y, int cx, int cy, int a, int b)
{
    const double dx = static_cast<double>(x) - cx;
    const double dy = static_cast<double>(y) - cy;
    const double aa = static_cast<double>(a) * a;
    const double bb = static_cast<double>(b) * b;
    // Points on the border count as inside. With a zero half-axis the division gives infinity or
    // NaN, and the comparison is false for every point.
    return dx * dx / aa + dy * dy / bb <= 1.0;
}

double ellipseArea(double a, double b)
{
    return 3.141592653589793 * a * b;
}

double quadraticMean(double a, double b)
{
    return std::sqrt(a * a + b * b) / std::sqrt(2.0);
}

void fillFlatTopTriangleChecked(int x0, int x1, int y, int x2, int y2, GlowSector &sector,
                                const GlowResult &result, const unsigned char *image,
                                unsigned char *mask, int width, int height,
                                GlowSpanCallback callback)
{
    // A triangle without height is skipped whole, leaving sector and mask untouched and the
    // callback uncalled.
    if (y == y2)
        return;
    fillFlatTopTriangle(x0, x1, y, x2, y2, sector, result, image, mask, width, height, callback);
}

void fillFlatBottomTriangleChecked(int x0, int y0, int x1, int x2, int y, GlowSector &sector,
                                   const GlowResult &result, const unsigned char *image,
                                   unsigned char *mask, int width, int height,
                                   GlowSpanCallback callback)
{
    if (y == y0)
        return;
    fillFlatBottomTriangle(x0, y0, x1, x2, y, sector, result, image, mask, width, height, callback);
}

bool isEqual(double a, double b)
{
    // Exact comparison without tolerance: 0.1 + 0.2 doesn't equal 0.3 here.
    return a == b;
}

bool isNotEqual(double a, double b)
{
    return a != b;
}

bool isGreater(double a, double b)
{
    return a > b;
}

bool isGreaterOrEqual(double a, double b)
{
    return a >= b;
}

bool isLess(double a, double b)
{
    return a < b;
}

bool isLessOrEqual(double a, double b)
{
    return a <= b;
}

int largerInt(int a, int b)
{
    return a > b ? a : b;
}

int smallerInt(int a, int b)
{
    return a < b ? a : b;
}

double smallerDouble(double a, double b)
{
    return a > b ? b : a;
}

double largerDouble(double a, double b)
{
    return a > b ? a : b;
}

int floorToInt(double x)
{
    // Rounds down, unlike a plain cast: -1.5 gives -2, not -1.
    return static_cast<int>(std::floor(x));
}

int nearestInt(double x)
{
    // Halves go up, also below zero: 2.5 gives 3, -2.5 gives -2.
    return static_cast<int>(std::floor(x + 0.5));
}
