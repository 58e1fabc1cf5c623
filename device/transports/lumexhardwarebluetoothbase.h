#pragma once

#include "device/lumexhardware.h"

#include <QByteArray>
#include <QUuid>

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
    QUuid serviceUuid() const { return m_serviceUuid; }
    QUuid notifyUuid() const { return m_notifyUuid; }
    QUuid writeUuid() const { return m_writeUuid; }

protected:
    QByteArray m_namePrefix;
    QUuid m_serviceUuid;
    QUuid m_notifyUuid;
    QUuid m_writeUuid;
};
