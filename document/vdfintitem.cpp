/*
 * Holds an int and converts whatever is set to that kind at once, so a fraction is lost on
 * setting, not on reading.
 */
#include "document/vdfintitem.h"

#include "document/vdfnumbers.h"

VDFIntItem::VDFIntItem(int value)
    : m_value(value)
{}

VDFItem *VDFIntItem::clone() const
{
    return new VDFIntItem(m_value);
}

int VDFIntItem::toInt() const
{
    return m_value;
}

double VDFIntItem::toDouble() const
{
    return m_value;
}

QString VDFIntItem::toString() const
{
    return QString::number(m_value);
}

QVariant VDFIntItem::toVariant() const
{
    return QVariant(m_value);
}

void VDFIntItem::setInt(int value)
{
    m_value = value;
}

void VDFIntItem::setDouble(double value)
{
    // 2.9 is stored as 2, and -2.9 as -2.
    m_value = VDFNumbers::truncateToInt(value);
}

void VDFIntItem::setString(const QString &value)
{
    // Text such as "2.9" is no integer and stores 0.
    m_value = VDFNumbers::parseInt(value);
}
