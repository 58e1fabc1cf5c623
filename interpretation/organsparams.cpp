#include "interpretation/organsparams.h"

#include "document/datafile.h"

OrgansParams::OrgansParams(QObject *parent)
    : ParamsBase(parent)
{}

void OrgansParams::load(const QString &path, ExperimentTypes::Type type)
{
    Q_UNUSED(type)
    setLoaded(owner() && owner()->node(path));
}
