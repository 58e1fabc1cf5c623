#include "glow/glowmath.h"

#include <cmath>
#include <limits>
#include <utility>

namespace {

using GlowAngles::TwoPi;
constexpr double DoubleEpsilon = 2.220446049250313e-16;
// The distance reported when the Newton iteration does not converge.
constexpr double NoConvergence = -1.7976931348623157e308;

// Per-thread state of the random source: the generator and the cached second
// value of the last polar pair.
struct RandomState
{
    std::uint32_t state = 1;
    bool hasCached = false;
    double cached = 0.0;
};

thread_local RandomState randomState;

// The point of the ellipse (a, b) on the ray from the origin through (x, y);
// (a, 0) for the origin itself.
void radialEllipsePoint(double x, double y, double a, double b, double &px, double &py)
{
    const double q = (a != 0.0 ? (x * x) / (a * a) : 0.0) + (b != 0.0 ? (y * y) / (b * b) : 0.0);
    if (!(q > 0.0) || !std::isfinite(q)) {
        px = a;
        py = 0.0;
        return;
    }
    const double k = 1.0 / std::sqrt(q);
    px = x * k;
    py = y * k;
}

} // namespace

double meanIntValue(const int *values, int n)
{
    if (n < 1 || !values)
        return 0.0;
    double sum = 0.0;
    for (int i = 0; i < n; ++i)
        sum += values[i];
    return sum / n;
}

double meanValue(const double *values, int n)
{
    if (n < 1 || !values)
        return 0.0;
    double sum = 0.0;
    for (int i = 0; i < n; ++i)
        sum += values[i];
    return sum / n;
}

double standardDeviation(const double *values, int n)
{
    if (n <= 1 || !values)
        return 0.0;
    const double mean = meanValue(values, n);
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        const double d = values[i] - mean;
        sum += d * d;
    }
    return std::sqrt(sum / (n - 1));
}

void meanAndDeviation(const double *values, int n, double &deviation, double &mean)
{
    if (n <= 0 || !values) {
        deviation = 0.0;
        mean = 0.0;
        return;
    }
    mean = meanValue(values, n);
    deviation = n == 1 ? 0.0 : standardDeviation(values, n);
}

double sortedMedian(const double *values, int begin, int end)
{
    if (!values || end <= begin)
        return 0.0;
    const int mid = begin + (end - begin) / 2;
    if ((end - begin) % 2 != 0)
        return values[mid];
    return (values[mid - 1] + values[mid]) * 0.5;
}

double percentOf(double base, double value)
{
    if (std::fabs(base) < DoubleEpsilon)
        return 100.0;
    return value * 100.0 / base;
}

double sharePercent(double a, double b)
{
    if (a + b <= 1e-6)
        return 100.0;
    return a * 100.0 / (a + b);
}

double disbalancePercent(double a, double b, bool absolute)
{
    if (a + b <= 1e-6)
        return 100.0;
    if (absolute) {
        const double d = std::fabs(a - b) * 200.0 / (a + b);
        return d > 100.0 ? 100.0 : d;
    }
    const double d = (a - b) * 200.0 / (a + b);
    if (d > 100.0)
        return 100.0;
    if (d < -100.0)
        return -100.0;
    return d;
}

bool relativeDeviationExceeds(double value, double reference, double tolerance)
{
    if (reference <= 1e-6)
        return false;
    return std::fabs((value - reference) / reference) > tolerance;
}

double normalizeAngle(double angle)
{
    if (!std::isfinite(angle))
        return angle;
    if (angle < 0.0 || angle > TwoPi) {
        // Whole turns at once for far-off values, then the last steps one by one.
        if (angle < -16.0 * TwoPi || angle > 16.0 * TwoPi) {
            angle -= std::floor(angle / TwoPi) * TwoPi;
            // Beyond about 2^53 turns the product is off by more than whole
            // turns, and the steps below would never end; the exact
            // remainder then.
            if (angle < -16.0 * TwoPi || angle > 16.0 * TwoPi)
                angle = std::fmod(angle, TwoPi);
        }
        while (angle < 0.0)
            angle += TwoPi;
        while (angle > TwoPi)
            angle -= TwoPi;
    }
    return angle;
}

int glowRandom()
{
    RandomState &r = randomState;
    r.state = r.state * 1103515245u + 12345u;
    return static_cast<int>((r.state >> 16) & 0x7fffu);
}

void seedGlowRandom(std::uint32_t seed)
{
    RandomState &r = randomState;
    r.state = seed;
    r.hasCached = false;
    r.cached = 0.0;
}

double gaussianRandom()
{
    RandomState &r = randomState;
    if (r.hasCached) {
        r.hasCached = false;
        return r.cached;
    }
    double u1 = 0.0;
    double u2 = 0.0;
    double s = 0.0;
    do {
        u1 = 2.0 * glowRandom() / 32767.0 - 1.0;
        u2 = 2.0 * glowRandom() / 32767.0 - 1.0;
        s = u1 * u1 + u2 * u2;
    } while (s >= 1.0 || s <= 0.0);
    const double f = std::sqrt(-2.0 * std::log(s) / s);
    r.cached = u2 * f;
    r.hasCached = true;
    return u1 * f;
}

double distancePointEllipseNewton(double x, double y, double a, double b, double epsilon,
                                  int maxIterations, int &iterations, double &nearestX,
                                  double &nearestY)
{
    double t = b * (y - b);
    const double a2 = a * a;
    const double b2 = b * b;
    for (int i = 0; i < maxIterations; ++i) {
        const double p = t + a2;
        const double q = t + b2;
        const double xa = a * x / p;
        const double yb = b * y / q;
        const double f = xa * xa + yb * yb - 1.0;
        if (f < epsilon) {
            nearestX = xa * a;
            nearestY = yb * b;
            iterations = i;
            return std::hypot(x - nearestX, y - nearestY);
        }
        const double fd = 2.0 * (xa * xa / p + yb * yb / q);
        const double r = f / fd;
        if (r < epsilon) {
            nearestX = xa * a;
            nearestY = yb * b;
            iterations = i;
            return std::hypot(x - nearestX, y - nearestY);
        }
        t += r;
    }
    // No convergence within maxIterations: the caller learns it from the
    // iteration count -1 and the most negative double as the distance, and
    // still gets a written nearest point: the estimate of the last t, or the
    // radial point of the ellipse when that estimate is not usable.
    iterations = -1;
    const double px = a2 * x / (t + a2);
    const double py = b2 * y / (t + b2);
    if (std::isfinite(px) && std::isfinite(py)) {
        nearestX = px;
        nearestY = py;
    } else {
        radialEllipsePoint(x, y, a, b, nearestX, nearestY);
    }
    return NoConvergence;
}

double distancePointEllipse(double x, double y, double a, double b, double epsilon,
                            int maxIterations, int &iterations, double &nearestX, double &nearestY)
{
    if (std::fabs(a - b) < epsilon) {
        // A circle: the nearest point lies on the ray through the point.
        iterations = 0;
        radialEllipsePoint(x, y, a, a, nearestX, nearestY);
        return std::fabs(std::sqrt(x * x + y * y) - a);
    }

    // Fold the point into the first quadrant.
    bool negX = false;
    bool negY = false;
    if (x > epsilon) {
    } else if (x < -epsilon) {
        x = -x;
        negX = true;
    } else {
        x = 0.0;
    }
    if (y > epsilon) {
    } else if (y < -epsilon) {
        y = -y;
        negY = true;
    } else {
        y = 0.0;
    }

    bool swapped = false;
    if (a < b) {
        std::swap(a, b);
        std::swap(x, y);
        swapped = true;
    }

    double distance = 0.0;
    double nx = 0.0;
    double ny = 0.0;
    if (x != 0.0 && y != 0.0) {
        distance = distancePointEllipseNewton(x, y, a, b, epsilon, maxIterations, iterations, nx,
                                              ny);
    } else if (x != 0.0) {
        iterations = 0;
        if (x < a - b * b / a) {
            nx = a * a * x / (a * a - b * b);
            ny = b * std::sqrt(std::fabs(1.0 - (nx / a) * (nx / a)));
            distance = std::hypot(nx - x, ny);
        } else {
            nx = a;
            ny = 0.0;
            distance = std::fabs(x - a);
        }
    } else {
        iterations = 0;
        nx = 0.0;
        ny = b;
        distance = std::fabs(y - b);
    }

    if (swapped)
        std::swap(nx, ny);
    if (negY)
        ny = -ny;
    if (negX)
        nx = -nx;
    nearestX = nx;
    nearestY = ny;
    return distance;
}
