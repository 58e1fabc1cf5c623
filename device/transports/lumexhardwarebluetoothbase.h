#pragma once

#include "device/lumexhardware.h"

#include <QBluetoothUuid>
#include <QByteArray>

// What every Bluetooth LE form of the "Bluetooth" transport shares: the
// friendly-name prefix of the camera family's devices, the UUIDs of its GATT
// service and of its notify and write characteristics, the icon and the long
// read time-out of the radio link.
class LumexHardwareBluetoothBase : public LumexHardware
{
    Q_OBJECT

public:
    explicit LumexHardwareBluetoothBase(QObject *parent = nullptr);
    ~LumexHardwareBluetoothBase() override;

    QString name() const override;

    QByteArray namePrefix() const { return m_namePrefix; }
    QBluetoothUuid serviceUuid() const { return m_serviceUuid; }
    QBluetoothUuid notifyUuid() const { return m_notifyUuid; }
    QBluetoothUuid writeUuid() const { return m_writeUuid; }

protected:
    QByteArray m_namePrefix;
    QBluetoothUuid m_serviceUuid;
    QBluetoothUuid m_notifyUuid;
    QBluetoothUuid m_writeUuid;
};
