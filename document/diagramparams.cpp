#include "document/diagramparams.h"

#include "document/datafile.h"

DiagramParams::DiagramParams(QObject *parent)
    : ParamsBase(parent)
{}

void DiagramParams::load(const QString &path, ExperimentTypes::Type type)
{
    Q_UNUSED(type)
    setLoaded(owner() && owner()->node(path));
}
