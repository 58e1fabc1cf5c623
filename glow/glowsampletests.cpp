/*
 * Guards two-sample tests that are computed by a separately loaded module. Each test first sets
 * its outputs to 1, returns early for samples it cannot judge, and only then asks for the backend,
 * so such input gets its answer even without the module. A missing backend turns the outputs into
 * NaN and the result into false, while a backend call that reports failure leaves the 1s in place
 * and still returns true.
 */
#include "glow/glowsampletests.h"

#include "app/librarymodule.h"
#include "glow/sampletestsbackend.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double sampleTestsLowestP = 0.0001;

// An empty sample passes, as all_of is true for it; the tests check the sizes first.
bool sampleTestsFinite(const QVector<double> &values)
{
    return std::all_of(values.cbegin(), values.cend(), [](double v) { return std::isfinite(v); });
}

// Every value of both samples the same: the ranks are all tied and the
// normal statistic of the U-test has no spread.
bool sampleTestsAllTied(const QVector<double> &a, const QVector<double> &b)
{
    // first() needs a value to be there, which the size check in mannWhitneyUTest ensures.
    const double v = a.first();
    auto same = [v](double w) { return w == v; };
    return std::all_of(a.cbegin(), a.cend(), same) && std::all_of(b.cbegin(), b.cend(), same);
}

void sampleTestsSet(double *out, double value)
{
    // A null output is skipped, so a caller can ask for just the values it wants.
    if (out)
        *out = value;
}

void sampleTestsSetAll(double *a, double *b, double *c, double value)
{
    sampleTestsSet(a, value);
    sampleTestsSet(b, value);
    sampleTestsSet(c, value);
}

} // namespace

SampleTestsBackend *sampleTestsBackend()
{
    // The static is initialised on the first call, so a null result is kept as well and later
    // calls do not try to load again.
    static SampleTestsBackend *const backend = loadLibraryModule<SampleTestsBackend>(
            QStringLiteral("velmora_sampletests"), "velmoraSampleTestsInterface",
            "velmoraSampleTestsBackend", SampleTestsBackendInterface);
    return backend;
}

bool sampleTestsAvailable()
{
    return sampleTestsBackend() != nullptr;
}

bool studentTTest(const QVector<double> &a, const QVector<double> &b, double *p, double *pLower,
                  double *pUpper)
{
    sampleTestsSetAll(p, pLower, pUpper, 1.0);
    if (a.size() < 2 || b.size() < 2 || !sampleTestsFinite(a) || !sampleTestsFinite(b))
        return true;
    SampleTestsBackend *backend = sampleTestsBackend();
    if (!backend) {
        sampleTestsSetAll(p, pLower, pUpper, std::nan(""));
        return false;
    }
    // The backend writes into locals, so a failed call cannot disturb the 1s already in the
    // outputs.
    double both = 1.0;
    double left = 1.0;
    double right = 1.0;
    if (!backend->studentTTest(a, b, &both, &left, &right))
        return true;
    sampleTestsSet(p, both);
    sampleTestsSet(pLower, left);
    sampleTestsSet(pUpper, right);
    return true;
}

bool mannWhitneyUTest(const QVector<double> &a, const QVector<double> &b, double *p, double *q1,
                      double *q2)
{
    sampleTestsSetAll(p, q1, q2, 1.0);
    if (a.size() < 5 || b.size() < 5 || !sampleTestsFinite(a) || !sampleTestsFinite(b))
        return true;
    // Two samples of one and the same value do not differ (the library
    // would report its smallest p-value for them).
    if (sampleTestsAllTied(a, b))
        return true;
    SampleTestsBackend *backend = sampleTestsBackend();
    if (!backend) {
        sampleTestsSetAll(p, q1, q2, std::nan(""));
        return false;
    }
    double both = 1.0;
    double left = 1.0;
    double right = 1.0;
    if (!backend->mannWhitneyUTest(a, b, &both, &left, &right))
        return true;
    // Raises tiny values to the floor: 0.00002 becomes 0.0001, while 0.03 stays as it is.
    sampleTestsSet(p, std::max(both, sampleTestsLowestP));
    sampleTestsSet(q1, std::max(left, sampleTestsLowestP));
    sampleTestsSet(q2, std::max(right, sampleTestsLowestP));
    return true;
}
