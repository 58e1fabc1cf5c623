// A two-sample tests module left over from another release: it says it was
// built for an older interface, and its backend answers 0.5 to every test, so
// that a caller that used it anyway would show. Its entry point must never
// run: it ends the process.

#include "glow/sampletestsbackend.h"

#include <QtGlobal>

#include <cstdlib>

namespace {

class StaleSampleTestsBackend : public SampleTestsBackend
{
public:
    bool studentTTest(const QVector<double> &, const QVector<double> &, double *both, double *left,
                      double *right) override
    {
        *both = *left = *right = 0.5;
        return true;
    }
    bool mannWhitneyUTest(const QVector<double> &, const QVector<double> &, double *both,
                          double *left, double *right) override
    {
        *both = *left = *right = 0.5;
        return true;
    }
};

} // namespace

extern "C" Q_DECL_EXPORT const int velmoraSampleTestsInterface = SampleTestsBackendInterface - 1;

extern "C" Q_DECL_EXPORT SampleTestsBackend *velmoraSampleTestsBackend()
{
    std::abort();
    static StaleSampleTestsBackend backend;
    return &backend;
}
