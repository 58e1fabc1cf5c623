/*
 * Adds a tooth's own number and links to the group entry, read from keys that end in the entry's
 * index.
 */
#include "interpretation/tooth.h"

#include "document/vdfnode.h"
#include "interpretation/organsides.h"

Tooth::Tooth(QObject *parent)
    : System(parent)
{}

bool Tooth::load(const VDFNode *node, int index)
{
    // When the base part fails, nothing further is read and the tooth's own members stay as they
    // were.
    if (!System::load(node, index))
        return false;
    const QString suffix = QString::number(index);
    m_index = node->getInt(QStringLiteral("index") + suffix, 0);
    m_meridians = organIndexList(node, QStringLiteral("meridians") + suffix);
    m_vertebra = organIndexList(node, QStringLiteral("vertebra") + suffix);
    return true;
}

void Tooth::setMeridians(const QVector<int> &meridians)
{
    if (m_meridians == meridians)
        return;
    m_meridians = meridians;
    emit meridiansChanged();
}
