/*
 * Keeps the name and title of one finger value and signals a change only when the text differs.
 * Subclasses override color to give a legend colour.
 */
#include "document/fingerproperty.h"

// The title stays empty until setPropertyDescription supplies one.
FingerProperty::FingerProperty(const QString &propertyName, QObject *parent)
    : QObject(parent)
    , m_propertyName(propertyName)
{}

QColor FingerProperty::color(double value) const
{
    Q_UNUSED(value)
    return QColor(Qt::transparent);
}

void FingerProperty::setPropertyName(const QString &propertyName)
{
    if (m_propertyName == propertyName)
        return;
    m_propertyName = propertyName;
    emit propertyNameChanged();
}

void FingerProperty::setPropertyDescription(const QString &propertyDescription)
{
    if (m_propertyDescription == propertyDescription)
        return;
    m_propertyDescription = propertyDescription;
    emit propertyDescriptionChanged();
}
