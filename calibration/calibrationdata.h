#pragma once

#include "device/devicetype.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

// The tuning parameters of the calibration for one device, as dynamic
// properties addressed by name: built-in defaults of the device generation,
// overridden by the settings group of the device's chip, overridden in turn by
// the set that the cloud service returns for the chip.
class CalibrationData : public QObject
{
    Q_OBJECT

public:
    explicit CalibrationData(QObject *parent = nullptr);

    DeviceType::Type type() const { return m_type; }
    // prefix + "_" + the type's name + "_" + chip id; empty before any load.
    QString group() const { return m_group; }

    // Stores the type, sets the group and reads the 24 parameters of the table
    // from it, each with the type's default. Properties set earlier stay.
    void load(DeviceType::Type type, const QString &chipId, const QString &prefix);
    // One property per key, the values as they come.
    void setProperties(const QVariantMap &values);
    // The property converted; 0 when it is absent or no number.
    int intParameter(const QString &name) const;
    double doubleParameter(const QString &name) const;
    void setParameter(const QString &name, const QVariant &value);
    // Writes every dynamic property into the group; nothing while it is empty.
    void save() const;

    // The parameters whose values the procedure cannot work with: divisors
    // not above 0, image counts below 1, a lower bound above its upper bound
    // (both names of the pair). Empty when all are usable.
    QStringList invalidParameters() const;
    // Sets the parameter to the default of the held type (parameters of the
    // table only).
    void resetToDefault(const QString &name);

    // The names of the 24 parameters, in the order of the table.
    static QStringList parameterNames();
    // The built-in default of a parameter for a device type; an invalid value
    // for a name outside the table.
    static QVariant defaultValue(DeviceType::Type type, const QString &name);

private:
    DeviceType::Type m_type = DeviceType::UNKNOWN;
    QString m_group;
};
