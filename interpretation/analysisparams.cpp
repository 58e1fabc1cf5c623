#include "interpretation/analysisparams.h"

#include "document/datafile.h"

AnalysisParams::AnalysisParams(QObject *parent)
    : ParamsBase(parent)
{}

void AnalysisParams::load(const QString &path, ExperimentTypes::Type type)
{
    Q_UNUSED(type)
    setLoaded(owner() && owner()->node(path));
}
