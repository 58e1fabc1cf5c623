#pragma once

#include <QVector>

// The two-sample tests of the monitoring statistics, backed by ALGLIB's
// studentttest2 and mannwhitneyutest. Pure functions of their samples.

// Pooled two-sample Student's t-test of a against b: p is the two-sided
// p-value, pLower the probability of the t statistic or below (the
// distribution function at t), pUpper one minus it. Both samples constant:
// p = 1 for equal means and 0 otherwise, pLower = 1 when mean a >= mean b
// (else 0), pUpper = 1 when mean b >= mean a (else 0). All three are 1 when
// either sample has fewer than 2 values or holds a value that is not finite.
void studentTTest(const QVector<double> &a, const QVector<double> &b, double *p, double *pLower,
                  double *pUpper);

// Mann-Whitney U-test of a against b: p is the two-sided p-value, q1 and q2
// the two one-sided ones (left and right tail); each is at least 0.0001 and,
// as the library approximates them, a one-sided one at most 0.25. All three
// are 1 when either sample has fewer than 5 values or holds a value that is
// not finite, and when every value of both samples is the same.
void mannWhitneyUTest(const QVector<double> &a, const QVector<double> &b, double *p, double *q1,
                      double *q2);
