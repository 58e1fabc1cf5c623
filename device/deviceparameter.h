#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

// One adjustable or read-only setting of a device (voltage, gain, fan, battery
// and the like). The device keeps its own objects on the device thread; the
// parameter model on the GUI thread holds copies.
class DeviceParameter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Type type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY descriptionChanged)
    Q_PROPERTY(QVariant value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(QVariant min READ min WRITE setMin NOTIFY minChanged)
    Q_PROPERTY(QVariant max READ max WRITE setMax NOTIFY maxChanged)
    Q_PROPERTY(bool readOnly READ readOnly WRITE setReadOnly NOTIFY readOnlyChanged)

public:
    enum Type { String = 0, Integer = 1, Float = 2 };
    Q_ENUM(Type)

    explicit DeviceParameter(QObject *parent = nullptr);

    Type type() const { return m_type; }
    QString name() const { return m_name; }
    QString description() const { return m_description; }
    QVariant value() const { return m_value; }
    QVariant min() const { return m_min; }
    QVariant max() const { return m_max; }
    bool readOnly() const { return m_readOnly; }

    void setType(Type type);
    void setName(const QString &name);
    void setDescription(const QString &description);
    void setValue(const QVariant &value);
    void setMin(const QVariant &min);
    void setMax(const QVariant &max);
    void setReadOnly(bool readOnly);

    // Sets description, bounds and the read-only flag at once, each with its
    // own signal when it changed.
    void setDetails(const QString &description, const QVariant &min, const QVariant &max,
                    bool readOnly);

    // The value limited to the bounds as the parameter's type asks: Integer
    // and Float values are clamped when min and max differ; String values and
    // parameters whose min equals max take the value unchanged.
    QVariant clampedValue(const QVariant &value) const;

    // Whether the value differs from the current one: integers by value,
    // doubles unless equal within a relative 1e-12, strings as variants.
    bool differsFromValue(const QVariant &value) const;

    // Copies type, name, description, value, bounds and the read-only flag.
    void copyFrom(const DeviceParameter &other);

    // The log text: name (type): value, then (min, max) when both bounds exist.
    QString describe() const;

signals:
    void typeChanged();
    void nameChanged();
    void descriptionChanged();
    void valueChanged();
    void minChanged();
    void maxChanged();
    void readOnlyChanged();

private:
    Type m_type = String;
    QString m_name;
    QString m_description;
    QVariant m_value;
    QVariant m_min;
    QVariant m_max;
    bool m_readOnly = false;
};
