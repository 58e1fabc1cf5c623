#pragma once

#include <QColor>
#include <QObject>
#include <QString>

// One finger value offered for display, comparison and export: the name of a
// FingerParam property and its translated title. `color` gives the legend
// colour of a value; the plain entry has none (transparent).
class FingerProperty : public QObject
{
    Q_OBJECT
    Q_PROPERTY(
            QString propertyName READ propertyName WRITE setPropertyName NOTIFY propertyNameChanged)
    Q_PROPERTY(QString propertyDescription READ propertyDescription WRITE setPropertyDescription
                       NOTIFY propertyDescriptionChanged)

public:
    explicit FingerProperty(const QString &propertyName, QObject *parent = nullptr);

    Q_INVOKABLE virtual QColor color(double value) const;

    QString propertyName() const { return m_propertyName; }
    void setPropertyName(const QString &propertyName);
    QString propertyDescription() const { return m_propertyDescription; }
    void setPropertyDescription(const QString &propertyDescription);

signals:
    void propertyNameChanged();
    void propertyDescriptionChanged();

private:
    QString m_propertyName;
    QString m_propertyDescription;
};
