/*
 * Holds a double and converts on access: to int by saturating truncation, to text with a fixed
 * number of decimals.
 */
#include "document/vdfdoubleitem.h"

#include "document/vdfnumbers.h"

VDFDoubleItem::VDFDoubleItem(double value)
    : m_value(value)
{}

VDFItem *VDFDoubleItem::clone() const
{
    return new VDFDoubleItem(m_value);
}

int VDFDoubleItem::toInt() const
{
    return VDFNumbers::truncateToInt(m_value);
}

double VDFDoubleItem::toDouble() const
{
    return m_value;
}

QString VDFDoubleItem::toString() const
{
    // 0.1 gives "0.1000000000"; digits past the tenth decimal are rounded away, so 1e-11 reads as
    // zero.
    return QString::number(m_value, 'f', 10);
}

QVariant VDFDoubleItem::toVariant() const
{
    return QVariant(m_value);
}

void VDFDoubleItem::setInt(int value)
{
    m_value = value;
}

void VDFDoubleItem::setDouble(double value)
{
    m_value = value;
}

void VDFDoubleItem::setString(const QString &value)
{
    // Text that is no number stores 0.0.
    m_value = VDFNumbers::parseDouble(value);
}
