#pragma once

#include <QVector>

// The two-sample tests of the monitoring statistics, backed by ALGLIB's
// studentttest2 and mannwhitneyutest in a module of their own. Pure functions
// of their samples. Where the module is missing or refused (built for another
// interface), the tests are not available: a test that needs it returns false
// with NaN in its outputs, and the caller shows that it has no answer; it
// never stands for "no difference".

// Whether the module of the tests is there (loaded on the first call).
bool sampleTestsAvailable();

// Pooled two-sample Student's t-test of a against b: p is the two-sided
// p-value, pLower the probability of the t statistic or below (the
// distribution function at t), pUpper one minus it. Both samples constant:
// p = 1 for equal means and 0 otherwise, pLower = 1 when mean a >= mean b
// (else 0), pUpper = 1 when mean b >= mean a (else 0). All three are 1 when
// either sample has fewer than 2 values or holds a value that is not finite.
// False, the outputs NaN, when the test is not available.
bool studentTTest(const QVector<double> &a, const QVector<double> &b, double *p, double *pLower,
                  double *pUpper);

// Mann-Whitney U-test of a against b: p is the two-sided p-value, q1 and q2
// the two one-sided ones (left and right tail); each is at least 0.0001 and,
// as the library approximates them, a one-sided one at most 0.25. All three
// are 1 when either sample has fewer than 5 values or holds a value that is
// not finite, and when every value of both samples is the same. False, the
// outputs NaN, when the test is not available.
bool mannWhitneyUTest(const QVector<double> &a, const QVector<double> &b, double *p, double *q1,
                      double *q2);
