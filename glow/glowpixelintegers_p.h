#pragma once

// Integer helpers of the contour pass and the sector passes: picture
// coordinates from doubles and integer square roots of squared distances.
// Private to the glow analysis: they stay in an unnamed namespace, so that
// the passes calling them see them whole and inline them.

#include <cmath>

namespace {

// A double truncated toward zero into the range a picture coordinate may
// take here; not-a-number gives the lower bound.
inline int truncCoordinate(double v)
{
    constexpr double Limit = 1 << 24;
    if (!(v > -Limit))
        return -static_cast<int>(Limit);
    if (v > Limit)
        return static_cast<int>(Limit);
    return static_cast<int>(v);
}

// Largest d with d * d <= s (s >= 0).
inline int integerSqrt(long long s)
{
    long long d = static_cast<long long>(std::sqrt(static_cast<double>(s)));
    while (d * d > s)
        --d;
    while ((d + 1) * (d + 1) <= s)
        ++d;
    return static_cast<int>(d);
}

} // namespace
