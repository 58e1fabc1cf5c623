#include "interpretation/chakraparams.h"

#include "document/datafile.h"

ChakraParams::ChakraParams(QObject *parent)
    : ParamsBase(parent)
{}

void ChakraParams::load(const QString &path, ExperimentTypes::Type type)
{
    Q_UNUSED(type)
    setLoaded(owner() && owner()->node(path));
}
