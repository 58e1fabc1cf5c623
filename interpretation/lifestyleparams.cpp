#include "interpretation/lifestyleparams.h"

#include "document/datafile.h"

LifestyleParams::LifestyleParams(QObject *parent)
    : ParamsBase(parent)
{}

void LifestyleParams::load(const QString &path, ExperimentTypes::Type type)
{
    Q_UNUSED(type)
    setLoaded(owner() && owner()->node(path));
}
