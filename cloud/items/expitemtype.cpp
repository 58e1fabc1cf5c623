#include "cloud/items/expitemtype.h"

ExpItemType::ExpItemType(QObject *parent)
    : BaseItem(parent)
{}

ExpItemType::ExpItemType(ExperimentTypes::Type type, const QString &name, bool visible,
                         QObject *parent)
    : BaseItem(parent)
    , m_type(type)
    , m_name(name)
    , m_visible(visible)
{}

void ExpItemType::setType(ExperimentTypes::Type value)
{
    if (m_type == value)
        return;
    m_type = value;
    emit typeChanged();
}

void ExpItemType::setName(const QString &value)
{
    if (m_name == value)
        return;
    m_name = value;
    emit nameChanged();
}

void ExpItemType::setVisible(bool value)
{
    if (m_visible == value)
        return;
    m_visible = value;
    emit visibleChanged();
}
