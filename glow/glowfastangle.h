#pragma once

#include <cmath>

// A fast estimate of atan2 for the pixel passes of the glow analysis. The
// passes use it only where the estimate decides a test beyond doubt, and
// compute the exact std::atan2 answer everywhere else, so their results are
// those of std::atan2.

// Bound of |fastAtan2(y, x) - std::atan2(y, x)|, with a wide safety factor
// over the polynomial's error (below 2e-6).
constexpr double FastAtan2Tolerance = 1e-5;

inline double fastAtan2(double y, double x)
{
    constexpr double HalfPi = 1.5707963267948966;
    constexpr double Pi = 3.141592653589793;
    const double ax = std::fabs(x);
    const double ay = std::fabs(y);
    const double big = ax > ay ? ax : ay;
    if (big == 0.0)
        return 0.0;
    const double a = (ax > ay ? ay : ax) / big;
    const double s = a * a;
    double r = a
               * (0.99997726
                  + s
                            * (-0.33262347
                               + s
                                         * (0.19354346
                                            + s
                                                      * (-0.11643287
                                                         + s * (0.05265332 + s * -0.01172120)))));
    if (ay > ax)
        r = HalfPi - r;
    if (x < 0.0)
        r = Pi - r;
    return y < 0.0 ? -r : r;
}
