/*
 * Asks BlueZ over D-Bus for its whole object tree in one blocking call and turns each object that
 * has a Device1 interface into a list entry. A failed call is translated into a numeric system
 * error instead.
 */
#include "device/transports/bluetoothledevicelist_bluez.h"

#include <QDBusArgument>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QMap>
#include <QVariantMap>

namespace {

using Interfaces = QMap<QString, QVariantMap>;
using Objects = QMap<QDBusObjectPath, Interfaces>;

// The setup class of Bluetooth devices.
const QString BluetoothClassGuid = QStringLiteral("{e0cbf06c-cd8b-4647-bb8a-263b43f0f974}");

// System error codes for a failed listing.
quint32 systemErrorOf(const QDBusError &error)
{
    // Errors without a case of their own end as 31, and so does a reply that is no error but
    // carries no arguments.
    switch (error.type()) {
    case QDBusError::ServiceUnknown:
    case QDBusError::UnknownObject:
        return 2; // not found: BlueZ is not running
    case QDBusError::AccessDenied:
        return 5;
    case QDBusError::NoReply:
    case QDBusError::Timeout:
        return 121;
    default:
        return 31;
    }
}

} // namespace

BluezBluetoothLeDeviceList::BluezBluetoothLeDeviceList(const QDBusConnection &bus)
    : m_bus(bus)
{}

bool BluezBluetoothLeDeviceList::presentDevices(QVector<Device> *devices, quint32 *error)
{
    // The output is emptied first, so after a failure the caller holds no devices from an earlier
    // listing.
    devices->clear();
    *error = 0;
    const QDBusMessage message
            = QDBusMessage::createMethodCall(QStringLiteral("org.bluez"), QStringLiteral("/"),
                                             QStringLiteral("org.freedesktop.DBus.ObjectManager"),
                                             QStringLiteral("GetManagedObjects"));
    const QDBusMessage reply = m_bus.call(message);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        *error = systemErrorOf(QDBusError(reply));
        return false;
    }
    Objects objects;
    // The reply is a nested map: object path to interface name to property name and value.
    reply.arguments().at(0).value<QDBusArgument>() >> objects;

    for (auto it = objects.constBegin(); it != objects.constEnd(); ++it) {
        // Adapters and other BlueZ objects have no Device1 interface and are passed over.
        const auto properties = it->constFind(QStringLiteral("org.bluez.Device1"));
        if (properties == it->constEnd())
            continue;
        // The colons go and the letters become lower case: an address that begins 0A:1B begins
        // 0a1b in the interface path.
        QString digits = properties->value(QStringLiteral("Address")).toString();
        digits.remove(QLatin1Char(':'));
        Device device;
        device.interfacePath
                = QStringLiteral("bluez#dev_%1#%2").arg(digits.toLower(), it.key().path());
        device.friendlyName = properties->value(QStringLiteral("Alias")).toString();
        device.classGuid = BluetoothClassGuid;
        device.description = properties->value(QStringLiteral("Name")).toString();
        devices->append(device);
    }
    return true;
}
