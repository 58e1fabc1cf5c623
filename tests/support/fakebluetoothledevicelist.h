#pragma once

#include "device/transports/bluetoothledevicelist.h"

// A Bluetooth LE device list that answers what a test put into it.
class FakeBluetoothLeDeviceList : public BluetoothLeDeviceList
{
public:
    QVector<Device> devices;
    quint32 failure = 0; // when not 0, the listing fails with this system error

    bool presentDevices(QVector<Device> *present, quint32 *error) override;
};
