/*
 * Turns a raw data range into axis limits on whole steps plus a tick count. qplotNiceRange()
 * settles the limits first and then passes them to qplotNiceTickCount(), so the ticks fit the
 * final width. A range without width takes its own path and gets a single tick.
 */
#include "plot/plotrange.h"

#include <cmath>

void qplotNiceTickCount(double a, double b, int *ticks)
{
    if (!ticks)
        return;
    const double d = std::fabs(b - a);
    if (d > 1e-12) {
        // Counting down finds the largest divisor first: width 12 fails for 10 to 7 and gives 6,
        // while 0.5 fails throughout and ends at 1.
        for (int n = 10; n >= 2; --n) {
            if (std::fabs(std::fmod(d, n)) <= 1e-12) {
                *ticks = n;
                return;
            }
        }
    }
    *ticks = 1;
}

void qplotNiceRange(double *minimum, bool keepMinimum, double *maximum, bool keepMaximum,
                    int *ticks, bool clampLow, double lowLimit, bool clampHigh, double highLimit)
{
    if (!minimum || !maximum || !ticks)
        return;
    const double d = std::fabs(*maximum - *minimum);
    if (d <= 1e-12) {
        const double v = *maximum;
        // The step is a tenth of the value, rounded up and at least 1: 25 gives c = 3, t = 27 and
        // the range 24 to 30, and 0 gives -1 to 1.
        double c = std::ceil(v / 10.0);
        if (c < 1)
            c = 1;
        const double t = c * std::ceil(v / c);
        double low = t - c;
        if (clampLow && low < lowLimit)
            low = lowLimit;
        double high = std::floor(t / c) * c + c;
        if (clampHigh && high > highLimit)
            high = highLimit;
        *minimum = low;
        *maximum = high;
        *ticks = 1;
        return;
    }
    // The step is a whole number of at least 1: 3 to 47 gives step 5, so 0 to 50 with both ends
    // free, or 3 to 48 when the minimum stays.
    const double s = std::ceil(d / 10.0);
    if (keepMinimum && keepMaximum) {
        // Both limits stay.
    } else if (keepMinimum) {
        *maximum = *minimum + s * std::ceil(d / s);
    } else if (keepMaximum) {
        *minimum = *maximum - s * std::ceil(d / s);
    } else {
        double high = s * std::ceil(*maximum / s);
        if (clampHigh && high > highLimit)
            high = highLimit;
        double low = s * std::floor(*minimum / s);
        if (clampLow && low < lowLimit)
            low = lowLimit;
        *maximum = high;
        *minimum = low;
    }
    qplotNiceTickCount(*minimum, *maximum, ticks);
}
