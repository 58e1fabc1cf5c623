#include "interpretation/dosha.h"

#include "document/vdfnode.h"

Dosha::Dosha(QObject *parent)
    : System(parent)
{}

bool Dosha::load(const VDFNode *node, int index)
{
    if (!System::load(node, index))
        return false;
    // Documents keep the dosha value on a scale from 0; the zones are centred on 0.
    setValue(value() - 5.0);
    const QString suffix = QString::number(index);
    m_dev = node->getDouble(QStringLiteral("dev") + suffix, 0.0);
    m_perc = node->getDouble(QStringLiteral("perc") + suffix, 0.0);
    return true;
}
