/*
 * Fills a group entry from a document node by way of OrganSides, and lets the description and the
 * value be changed later, each with a signal on a real change.
 */
#include "interpretation/system.h"

#include "document/vdfnode.h"
#include "interpretation/organsides.h"

#include <QtGlobal>

System::System(QObject *parent)
    : QObject(parent)
{}

bool System::load(const VDFNode *node, int index)
{
    // All sides are read into a local first, so a failed load leaves the members as they were.
    OrganSides sides;
    if (!node || !sides.load(node, index))
        return false;
    m_name = sides.name;
    m_leftValue = sides.leftValue;
    m_rightValue = sides.rightValue;
    m_value = sides.value;
    m_balance = sides.balance;
    m_isPair = sides.isPair;
    m_organs = organIndexList(node, QStringLiteral("Organs") + QString::number(index));
    return true;
}

void System::setDescription(const QString &description)
{
    if (m_description == description)
        return;
    m_description = description;
    emit descriptionChanged();
}

void System::setValue(double value)
{
    if (qFuzzyCompare(m_value, value))
        return;
    m_value = value;
    emit valueChanged();
}
