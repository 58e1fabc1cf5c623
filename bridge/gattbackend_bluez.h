#pragma once

#include "bridge/gattbackend.h"

#include <QDBusConnection>
#include <QHash>
#include <QMap>
#include <QMutex>
#include <QThread>
#include <QVariantMap>

class BluezValueReceiver;
class QDBusError;
class QDBusObjectPath;

// The GATT layer over BlueZ's D-Bus interface ("org.bluez"): the present
// devices are BlueZ's known devices, a GATT service interface is a BlueZ
// service object, opening a device connects it when it is not connected yet
// and waits until its services are resolved, and changed values arrive as
// property changes of the characteristic after StartNotify.
//
// Interface paths have the form "bluez#dev_<12 hex digits>#<object path>".
// BlueZ owns the client configuration descriptors (StartNotify writes them),
// so a descriptor write here only checks that the descriptor exists.
//
// The changed values are received on a thread of the backend's own, so
// callers need no event loop; every other call blocks on the bus.
class BluezGattBackend : public GattBackend
{
public:
    explicit BluezGattBackend(const QDBusConnection &bus = QDBusConnection::systemBus());
    ~BluezGattBackend() override;

    bool presentInterfaces(const QUuid &interfaceClass,
                           QVector<DeviceInterfaceInfo> *interfaces) override;
    GattHandle openInterface(const QString &path, Access access, Sharing sharing,
                             quint32 *error) override;
    void closeHandle(GattHandle handle) override;

    GattStatus serviceCount(GattHandle device, int *count) override;
    GattStatus readServices(GattHandle device, QVector<GattServiceInfo> *services) override;
    GattStatus characteristicCount(GattHandle device, const GattServiceInfo &service,
                                   int *count) override;
    GattStatus readCharacteristics(GattHandle device, const GattServiceInfo &service,
                                   QVector<GattCharacteristicInfo> *characteristics) override;
    GattStatus descriptorCount(GattHandle device, const GattCharacteristicInfo &characteristic,
                               int *count) override;
    GattStatus readDescriptors(GattHandle device, const GattCharacteristicInfo &characteristic,
                               QVector<GattDescriptorInfo> *descriptors) override;

    GattStatus writeClientConfiguration(GattHandle service, const GattDescriptorInfo &descriptor,
                                        bool subscribeToNotification) override;
    GattStatus registerValueChanged(GattHandle service,
                                    const GattCharacteristicInfo &characteristic,
                                    ValueChangedCallback callback, void *context,
                                    GattEventHandle *event) override;
    void unregisterValueChanged(GattEventHandle event) override;
    GattStatus writeValue(GattHandle service, const GattCharacteristicInfo &characteristic,
                          const QByteArray &value) override;

    // Hands a changed value to the registrations of a characteristic; runs
    // on the backend's thread.
    void deliverValue(const QString &characteristicPath, const QByteArray &value);

    // Interface path of a BlueZ object that belongs to the device with the
    // address ("D4:F5:13:F1:A4:B2"), and the object path inside one.
    static QString interfacePath(const QString &address, const QString &objectPath);
    static QString objectPathOf(const QString &interfacePath);

    // System error code and GATT status for a failed bus call.
    static quint32 systemErrorOf(const QDBusError &error);
    static GattStatus statusOf(const QDBusError &error);

private:
    using Interfaces = QMap<QString, QVariantMap>;
    using Objects = QMap<QDBusObjectPath, Interfaces>;

    struct OpenHandle
    {
        QString objectPath;
        bool isDevice = false;
        bool connectedHere = false;
    };

    struct Registration
    {
        QString characteristicPath;
        ValueChangedCallback callback = nullptr;
        void *context = nullptr;
    };

    bool managedObjects(Objects *objects, QDBusError *error = nullptr) const;
    bool waitForServices(const QString &devicePath);
    QString handlePath(GattHandle handle, bool device) const;
    // The object path of an open handle and the bus's objects, or the
    // status that stopped the look-up.
    GattStatus lookUp(GattHandle handle, bool device, QString *path, Objects *objects) const;
    QString servicePath(const Objects &objects, const QString &devicePath,
                        quint16 attributeHandle) const;
    QString characteristicPath(const Objects &objects, const QString &servicePath,
                               quint16 attributeHandle) const;
    QString descriptorPath(const Objects &objects, const QString &characteristicPath,
                           quint16 attributeHandle) const;
    GattStatus collectServices(GattHandle device, QVector<GattServiceInfo> *services) const;
    GattStatus collectCharacteristics(GattHandle device, const GattServiceInfo &service,
                                      QVector<GattCharacteristicInfo> *characteristics) const;
    GattStatus collectDescriptors(GattHandle device, const GattCharacteristicInfo &characteristic,
                                  QVector<GattDescriptorInfo> *descriptors) const;
    QDBusError callMethod(const QString &path, const QString &interface, const QString &method,
                          const QVariantList &arguments = QVariantList(), int timeout = -1) const;

    QDBusConnection m_bus;
    mutable QMutex m_handlesMutex;
    QHash<GattHandle, OpenHandle> m_handles;
    GattHandle m_nextHandle = 1;

    // Held while a callback runs and while a registration changes, so that a
    // registration that has been removed is never called.
    QMutex m_registrationsMutex;
    QHash<GattEventHandle, Registration> m_registrations;
    GattEventHandle m_nextEvent = 1;

    QThread m_thread;
    BluezValueReceiver *m_receiver = nullptr;
};
