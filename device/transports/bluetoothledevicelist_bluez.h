#pragma once

#include "device/transports/bluetoothledevicelist.h"

#include <QDBusConnection>

// The present Bluetooth LE devices from BlueZ's D-Bus interface ("org.bluez"):
// the devices BlueZ knows, in the order of their object paths. Interface paths
// have the form "bluez#dev_<12 hex digits>#<object path>"; the class is
// Bluetooth's setup class; BlueZ has no manufacturer text, and the
// description is the name the device gives itself.
class BluezBluetoothLeDeviceList : public BluetoothLeDeviceList
{
public:
    explicit BluezBluetoothLeDeviceList(const QDBusConnection &bus = QDBusConnection::systemBus());

    bool presentDevices(QVector<Device> *devices, quint32 *error) override;

private:
    QDBusConnection m_bus;
};
