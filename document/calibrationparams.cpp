#include "document/calibrationparams.h"

#include "document/datafile.h"

CalibrationParams::CalibrationParams(QObject *parent)
    : ParamsBase(parent)
{}

void CalibrationParams::load(const QString &path, ExperimentTypes::Type type)
{
    Q_UNUSED(type)
    setLoaded(owner() && owner()->node(path));
}
