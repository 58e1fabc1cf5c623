// A two-sample tests module left over from another release: its entry point
// says it was built for an older interface, and its backend answers 0.5 to
// every test, so that a caller that used it anyway would show.

#include "glow/sampletestsbackend.h"

#include <QtGlobal>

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

extern "C" Q_DECL_EXPORT SampleTestsBackend *velmoraSampleTestsBackend(int *interfaceVersion)
{
    *interfaceVersion = SampleTestsBackendInterface - 1;
    static StaleSampleTestsBackend backend;
    return &backend;
}
