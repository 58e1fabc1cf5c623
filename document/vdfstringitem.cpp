/*
 * Holds text as it was given and parses it anew on each numeric read, so unreadable text survives
 * and merely reads as 0.
 */
#include "document/vdfstringitem.h"

#include "document/vdfnumbers.h"

VDFStringItem::VDFStringItem(const QString &value)
    : m_value(value)
{}

VDFItem *VDFStringItem::clone() const
{
    return new VDFStringItem(m_value);
}

int VDFStringItem::toInt() const
{
    // The whole text must be an integer: "3.7" gives 0, not 3.
    return VDFNumbers::parseInt(m_value);
}

double VDFStringItem::toDouble() const
{
    return VDFNumbers::parseDouble(m_value);
}

QString VDFStringItem::toString() const
{
    return m_value;
}

QVariant VDFStringItem::toVariant() const
{
    return QVariant(m_value);
}

void VDFStringItem::setInt(int value)
{
    m_value = QString::number(value);
}

void VDFStringItem::setDouble(double value)
{
    // Writes 15 decimals, where VDFDoubleItem's text has 10.
    m_value = QString::number(value, 'f', 15);
}

void VDFStringItem::setString(const QString &value)
{
    m_value = value;
}
