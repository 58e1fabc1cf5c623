/*
 * Sets the values a Bluetooth LE subclass reads when it connects and waits for data; the time-out
 * is in milliseconds, so 90000 lets a read wait a minute and a half.
 */
#include "device/transports/lumexhardwarebluetoothbase.h"

LumexHardwareBluetoothBase::LumexHardwareBluetoothBase(QObject *parent)
    : LumexHardware(parent)
    , m_namePrefix("VM-")
    , m_serviceUuid(QStringLiteral("{331a36f5-2459-45ea-9d95-6142f0c4b307}"))
    , m_notifyUuid(QStringLiteral("{a73e9a10-628f-4494-a099-12efaf72258f}"))
    , m_writeUuid(QStringLiteral("{a9da6040-0823-4995-94ec-9ce41ca28833}"))
{
    setIconName(QStringLiteral("bluetooth.svg"));
    m_timeout = 90000;
}

LumexHardwareBluetoothBase::~LumexHardwareBluetoothBase() = default;

QString LumexHardwareBluetoothBase::name() const
{
    return QStringLiteral("Bluetooth");
}
