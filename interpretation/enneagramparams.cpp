#include "interpretation/enneagramparams.h"

#include "document/datafile.h"

EnneagramParams::EnneagramParams(QObject *parent)
    : ParamsBase(parent)
{}

void EnneagramParams::load(const QString &path, ExperimentTypes::Type type)
{
    Q_UNUSED(type)
    setLoaded(owner() && owner()->node(path));
}
