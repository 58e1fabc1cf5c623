#pragma once

#include "glow/glowsectorstatistics.h"

#include <cstdint>

// Small numeric and comparison functions of the result-file export.

// Sum of h[k] * k over k = from..to where h[k] > 0; 0 when from > to. Summed in
// 64 bits, so that large and bright pictures cannot overflow it.
std::int64_t histogramWeightedSum(const int *h, int from, int to);
// Sum of h[k] over k = from..to; 0 when from > to.
std::int64_t histogramCountRange(const int *h, int from, int to);
// The first k from 0 (includeZero) or 1 up to 254 with h[k] > 0; 255 when none.
int histogramFirstNonEmpty(const int *h, bool includeZero);
// Index of the value closest to the mean of the values, the first on ties;
// 0 when n < 1.
int indexNearestMean(const int *values, int n);
// Square root of the sum of (v - centre)^2 divided by n - 1; 0 when n < 2.
double standardDeviationAbout(const double *values, int n, double centre);
double absDifference(double a, double b);
// (x - cx)^2 / a^2 + (y - cy)^2 / b^2 <= 1, computed in doubles.
bool pointInEllipse(int x, int y, int cx, int cy, int a, int b);
// pi * a * b.
double ellipseArea(double a, double b);
// sqrt(a * a + b * b) / sqrt(2).
double quadraticMean(double a, double b);

// fillFlatTopTriangle unless the top edge lies on the third corner's row.
void fillFlatTopTriangleChecked(int x0, int x1, int y, int x2, int y2, GlowSector &sector,
                                const GlowResult &result, const unsigned char *image,
                                unsigned char *mask, int width, int height,
                                GlowSpanCallback callback);
// fillFlatBottomTriangle unless the bottom edge lies on the first corner's row.
void fillFlatBottomTriangleChecked(int x0, int y0, int x1, int x2, int y, GlowSector &sector,
                                   const GlowResult &result, const unsigned char *image,
                                   unsigned char *mask, int width, int height,
                                   GlowSpanCallback callback);

// Comparisons of doubles; an unordered pair (a NaN) gives false, except for
// isNotEqual, which gives true.
bool isEqual(double a, double b);
bool isNotEqual(double a, double b);
bool isGreater(double a, double b);
bool isGreaterOrEqual(double a, double b);
bool isLess(double a, double b);
bool isLessOrEqual(double a, double b);

int largerInt(int a, int b);
int smallerInt(int a, int b);
// b when a > b, else a.
double smallerDouble(double a, double b);
// a when a > b, else b.
double largerDouble(double a, double b);
// floor(x) as int.
int floorToInt(double x);
// floor(x + 0.5) as int.
int nearestInt(double x);
