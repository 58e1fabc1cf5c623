/*
 * Holds one device setting and reports its changes. A setter compares first and stays silent when
 * nothing changed, so copying or refreshing a parameter notifies real differences only. Limiting
 * and storing are separate steps: setValue keeps whatever it is given, and a caller that wants the
 * bounds respected passes the value through clampedValue first.
 */
#include "device/deviceparameter.h"

#include <QtGlobal>

#include <algorithm>

DeviceParameter::DeviceParameter(QObject *parent)
    : QObject(parent)
{}

void DeviceParameter::setType(Type type)
{
    if (m_type == type)
        return;
    m_type = type;
    emit typeChanged();
}

void DeviceParameter::setName(const QString &name)
{
    if (m_name == name)
        return;
    m_name = name;
    emit nameChanged();
}

void DeviceParameter::setDescription(const QString &description)
{
    if (m_description == description)
        return;
    m_description = description;
    emit descriptionChanged();
}

void DeviceParameter::setValue(const QVariant &value)
{
    // QVariant compares numbers across types, so 5 equals 5.0; the extra type check makes a change
    // from int to double count as a change.
    if (m_value == value && m_value.userType() == value.userType())
        return;
    m_value = value;
    emit valueChanged();
}

void DeviceParameter::setMin(const QVariant &min)
{
    if (m_min == min && m_min.userType() == min.userType())
        return;
    m_min = min;
    emit minChanged();
}

void DeviceParameter::setMax(const QVariant &max)
{
    if (m_max == max && m_max.userType() == max.userType())
        return;
    m_max = max;
    emit maxChanged();
}

void DeviceParameter::setReadOnly(bool readOnly)
{
    if (m_readOnly == readOnly)
        return;
    m_readOnly = readOnly;
    emit readOnlyChanged();
}

void DeviceParameter::setDetails(const QString &description, const QVariant &min,
                                 const QVariant &max, bool readOnly)
{
    setDescription(description);
    setMin(min);
    setMax(max);
    setReadOnly(readOnly);
}

QVariant DeviceParameter::clampedValue(const QVariant &value) const
{
    // Two invalid variants are equal as well, so a parameter without bounds leaves here too, its
    // value unconverted.
    if (m_type == String || m_min == m_max)
        return value;
    // A bound that is missing does not limit the value.
    if (m_type == Integer) {
        // Text that is no number counts as 0. With bounds 10 and 50, 70 becomes 50 and 3 becomes
        // 10.
        int v = value.toInt();
        if (m_max.isValid())
            v = std::min(v, m_max.toInt());
        if (m_min.isValid())
            v = std::max(v, m_min.toInt());
        return QVariant(v);
    }
    double v = value.toDouble();
    if (m_max.isValid())
        v = std::min(v, m_max.toDouble());
    if (m_min.isValid())
        v = std::max(v, m_min.toDouble());
    return QVariant(v);
}

bool DeviceParameter::differsFromValue(const QVariant &value) const
{
    switch (m_type) {
    case Integer:
        return value.toInt() != m_value.toInt();
    case Float:
        // The tolerance is relative: when one side is 0, only another 0 counts as equal.
        return !qFuzzyCompare(value.toDouble(), m_value.toDouble());
    case String:
        break;
    }
    return value != m_value;
}

void DeviceParameter::copyFrom(const DeviceParameter &other)
{
    setType(other.type());
    setName(other.name());
    setDescription(other.description());
    setValue(other.value());
    setMin(other.min());
    setMax(other.max());
    setReadOnly(other.readOnly());
}

QString DeviceParameter::describe() const
{
    QString text = m_name + QStringLiteral(" (") + QString::fromLatin1(m_value.typeName())
                   + QStringLiteral("): ") + m_value.toString();
    if (m_min.isValid() && m_max.isValid())
        text += QStringLiteral(" (") + m_min.toString() + QStringLiteral(", ") + m_max.toString()
                + QStringLiteral(")");
    return text;
}
