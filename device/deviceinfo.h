#pragma once

#include "device/devicetype.h"

#include <QObject>
#include <QString>

// A DeviceType as an observable object, embedded in the parameter sets of an
// experiment document. Starts as UNKNOWN.
class DeviceInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(DeviceType::Type type READ type WRITE setType NOTIFY deviceChanged)
    Q_PROPERTY(QString name READ name NOTIFY deviceChanged)
    Q_PROPERTY(bool isUnknown READ isUnknown NOTIFY deviceChanged)
    Q_PROPERTY(bool isVM2 READ isVM2 NOTIFY deviceChanged)

public:
    explicit DeviceInfo(QObject *parent = nullptr);

    DeviceType::Type type() const { return m_device.type(); }
    // Stores a different value and emits deviceChanged; the same value does nothing.
    void setType(DeviceType::Type type);

    QString name() const;
    bool isUnknown() const { return m_device.type() == DeviceType::UNKNOWN; }
    bool isVM2() const { return m_device.isVM2(); }

    // The held value, for owners that set it directly (they emit
    // deviceChanged themselves afterwards).
    DeviceType &deviceType() { return m_device; }
    const DeviceType &deviceType() const { return m_device; }

signals:
    void deviceChanged();

private:
    DeviceType m_device;
};
