#pragma once

#include <cstdint>

// Angles in radians, shared by the glow analysis and its exports.
namespace GlowAngles {
inline constexpr double Pi = 3.141592653589793;
inline constexpr double ThreeHalvesPi = 4.71238898038469;
inline constexpr double TwoPi = 6.283185307179586;
inline constexpr double FourPi = 12.566370614359172;
// Straight up in a picture whose rows run downwards.
inline constexpr double Up = ThreeHalvesPi;
} // namespace GlowAngles

// Small numeric functions of the glow analysis: means, spreads, medians,
// shares and balances, normal random numbers and the distance from a point
// to an ellipse. All are pure functions of their arguments except the random
// numbers, whose generator state is kept per thread.

// Arithmetic mean, summed in double; 0 when n < 1.
double meanIntValue(const int *values, int n);
// Arithmetic mean; 0 when n < 1.
double meanValue(const double *values, int n);
// Sample standard deviation (divisor n - 1); 0 when n <= 1.
double standardDeviation(const double *values, int n);
// Mean and sample standard deviation; both 0 when n <= 0, the deviation 0
// when n = 1.
void meanAndDeviation(const double *values, int n, double &deviation, double &mean);
// Median of values[begin] .. values[end - 1], which are sorted ascending; the
// caller passes at least one value.
double sortedMedian(const double *values, int begin, int end);
// value * 100 / base; 100 when |base| is below the double epsilon.
double percentOf(double base, double value);
// a * 100 / (a + b); 100 when a + b <= 1e-6.
double sharePercent(double a, double b);
// 100 when a + b <= 1e-6; absolute: |a - b| * 200 / (a + b), at most 100;
// otherwise (a - b) * 200 / (a + b) limited to -100 .. 100.
double disbalancePercent(double a, double b, bool absolute);
// False when reference <= 1e-6; otherwise |(value - reference) / reference| > tolerance.
bool relativeDeviationExceeds(double value, double reference, double tolerance);

// The angle brought into [0, 2*pi] by adding or subtracting 2*pi as often as
// needed (exactly 2*pi stays 2*pi).
double normalizeAngle(double angle);

// The pseudo-random source of the glow analysis and the device emulator: a
// linear congruential generator with the 15-bit range 0 .. 32767, its state
// kept per thread (each thread starts with seed 1).
int glowRandom();
// Seeds the calling thread's generator and drops the thread's cached normal
// value, so that the following numbers repeat for the same seed.
void seedGlowRandom(std::uint32_t seed);

// A standard normal random number (polar method over glowRandom). Every second
// call returns the cached second value of the pair drawn by the call before;
// the cache is kept per thread.
double gaussianRandom();

// Distance from (x, y) to the axis-aligned ellipse with semi-axes a (along x)
// and b (along y) centred at the origin, and the nearest point of the ellipse.
// iterations receives the Newton iterations used (0 where none were needed).
// When the iteration does not converge within maxIterations, iterations is -1
// and the result is the most negative double (-1.7976931348623157e308); the
// nearest point is then the last estimate, so it is written in every case.
double distancePointEllipse(double x, double y, double a, double b, double epsilon,
                            int maxIterations, int &iterations, double &nearestX, double &nearestY);
// The Newton iteration of distancePointEllipse for x > 0, y > 0, a >= b.
// Same conventions: iterations -1 and the most negative double when it did
// not converge, the nearest point then the last estimate.
double distancePointEllipseNewton(double x, double y, double a, double b, double epsilon,
                                  int maxIterations, int &iterations, double &nearestX,
                                  double &nearestY);
