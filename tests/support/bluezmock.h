#pragma once

#include <QByteArray>
#include <QDBusConnection>
#include <QList>
#include <QPair>
#include <QProcess>
#include <QString>

// BlueZ stood in for by python-dbusmock on a private D-Bus daemon, for tests
// of the code that talks to BlueZ. The daemon and the mock run as child
// processes for the life of the object.
class BluezMock
{
public:
    BluezMock();
    ~BluezMock();

    BluezMock(const BluezMock &) = delete;
    BluezMock &operator=(const BluezMock &) = delete;

    // Starts the bus and the mock with an adapter "hci0"; false when
    // dbus-daemon or python3-dbusmock is not installed (see reason()).
    bool start();
    QString reason() const { return m_reason; }

    // A connection to the private bus.
    QDBusConnection bus() const;

    // A known device without GATT objects; returns its object path.
    QString addDevice(const QString &address, const QString &alias);
    // A device with one primary service (handle 0x0010), a notify
    // characteristic (0x0011, with its configuration descriptor) and a write
    // characteristic (0x0014), its services resolved; returns its object path.
    QString addGattDevice(const QString &address, const QString &alias, const QString &service,
                          const QString &notify, const QString &write);

    // Sends a changed value of a characteristic, as a notification would.
    bool notify(const QString &characteristicPath, const QByteArray &value);
    // The values written to a characteristic with their write type.
    QList<QPair<QByteArray, QString>> writtenValues(const QString &characteristicPath);
    // How often a method of an object was called.
    int callCount(const QString &path, const QString &method);

private:
    QDBusMessage callMock(const QString &path, const QString &method,
                          const QVariantList &arguments);

    QProcess m_daemon;
    QProcess m_mock;
    QString m_address;
    QString m_connectionName;
    QString m_reason;
};
