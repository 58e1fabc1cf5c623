#pragma once

#include <QVector>

// The library side of the two-sample tests (glowsampletests.h), backed by
// ALGLIB. It lives in a module of its own (velmora_sampletests, beside the
// library), which the program loads when it first tests two samples: the
// statistics library stays out of the start.
class SampleTestsBackend
{
public:
    virtual ~SampleTestsBackend() = default;
    // ALGLIB's studentttest2 and mannwhitneyutest of a against b: the
    // two-sided p-value and the left and right tails. False when the library
    // refused the samples.
    virtual bool studentTTest(const QVector<double> &a, const QVector<double> &b, double *both,
                              double *left, double *right)
            = 0;
    virtual bool mannWhitneyUTest(const QVector<double> &a, const QVector<double> &b, double *both,
                                  double *left, double *right)
            = 0;
};

// The module's two names (loadLibraryModule): the constant int
// "velmoraSampleTestsInterface", the version of this interface that the module
// was built with, and the entry point "velmoraSampleTestsBackend", which gives the
// backend of the process. Raise the version with every change of the class
// above.
constexpr int SampleTestsBackendInterface = 3;
using SampleTestsBackendEntry = SampleTestsBackend *(*)();

// The backend, the module loaded on the first call; null (and logged) when
// the module cannot be loaded.
SampleTestsBackend *sampleTestsBackend();
