#pragma once

// Tick count for the range a..b: the largest of 10..2 that divides its width
// (within 1e-12), else 1. Nothing when ticks is null.
void qplotNiceTickCount(double a, double b, int *ticks);

// Widens the range held in *minimum and *maximum to tidy limits (a limit with
// its keep flag set stays), optionally within lowLimit and highLimit, and
// stores a fitting tick count. Nothing when a pointer is null.
void qplotNiceRange(double *minimum, bool keepMinimum, double *maximum, bool keepMaximum,
                    int *ticks, bool clampLow, double lowLimit, bool clampHigh, double highLimit);
