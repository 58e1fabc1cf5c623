// The velmora_sampletests module: the two-sample tests computed by ALGLIB
// (glow/sampletestsbackend.h).

#include "glow/sampletestsbackend.h"

#include <libalglib/statistics.h>

namespace {

alglib::real_1d_array sampleTestsArray(const QVector<double> &values)
{
    alglib::real_1d_array array;
    // Copies the values into ALGLIB's own storage, so the array does not depend on the vector
    // afterwards.
    array.setcontent(values.size(), values.constData());
    return array;
}

class AlglibSampleTestsBackend : public SampleTestsBackend
{
public:
    bool studentTTest(const QVector<double> &a, const QVector<double> &b, double *both,
                      double *left, double *right) override
    {
        try {
            alglib::studentttest2(sampleTestsArray(a), a.size(), sampleTestsArray(b), b.size(),
                                  *both, *left, *right);
        } catch (const alglib::ap_error &) {
            // ALGLIB throws when it refuses the samples; the exception ends here, and on false the
            // caller must not rely on the outputs.
            return false;
        }
        return true;
    }

    bool mannWhitneyUTest(const QVector<double> &a, const QVector<double> &b, double *both,
                          double *left, double *right) override
    {
        try {
            alglib::mannwhitneyutest(sampleTestsArray(a), a.size(), sampleTestsArray(b), b.size(),
                                     *both, *left, *right);
        } catch (const alglib::ap_error &) {
            return false;
        }
        return true;
    }
};

} // namespace

// A plain const would have internal linkage; extern "C" exports it under its unmangled name, which
// the lookup by name needs.
extern "C" Q_DECL_EXPORT const int velmoraSampleTestsInterface = SampleTestsBackendInterface;

extern "C" Q_DECL_EXPORT SampleTestsBackend *velmoraSampleTestsBackend()
{
    // Built on the first call and owned by the module, so callers must not delete it.
    static AlglibSampleTestsBackend backend;
    return &backend;
}
