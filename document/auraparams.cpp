#include "document/auraparams.h"

#include "document/datafile.h"

AuraParams::AuraParams(QObject *parent)
    : ParamsBase(parent)
{}

void AuraParams::load(const QString &path, ExperimentTypes::Type type)
{
    Q_UNUSED(type)
    setLoaded(owner() && owner()->node(path));
}
