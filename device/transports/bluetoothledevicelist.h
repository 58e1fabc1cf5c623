#pragma once

#include <QString>
#include <QVector>
#include <QtGlobal>

// The system's list of the present Bluetooth LE devices, as the Bluetooth
// transport shows them for choosing a device.
class BluetoothLeDeviceList
{
public:
    struct Device
    {
        // Interface path: the device's address is the 12 characters that
        // follow "#dev_" (in any letter case).
        QString interfacePath;
        QString friendlyName;
        QString classGuid; // the device's setup class, as text
        QString manufacturer;
        QString description;
    };

    virtual ~BluetoothLeDeviceList() = default;

    // The present devices in enumeration order; false with a system error
    // code when the devices cannot be listed at all.
    virtual bool presentDevices(QVector<Device> *devices, quint32 *error) = 0;
};
