/*
 * Carries out the bridge's GATT calls over D-Bus through the BlueZ daemon. Nearly every call
 * fetches a fresh snapshot of BlueZ's object tree and finds its target there by parent path and by
 * the attribute handle in the object's name. A caller lists interfaces, opens one, and passes the
 * handle on: device handles serve discovery, service handles serve writes and notifications. Value
 * changes arrive as bus signals at a receiver on the backend's own thread, which runs the
 * registered callbacks. Open handles and registrations are tables guarded by one mutex each.
 */
#include "bridge/gattbackend_bluez.h"

#include <QBluetoothUuid>
#include <QDBusArgument>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QMutexLocker>
#include <QObject>

#include <algorithm>

namespace {

const QString BluezService = QStringLiteral("org.bluez");
const QString ObjectManagerInterface = QStringLiteral("org.freedesktop.DBus.ObjectManager");
const QString PropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
const QString DeviceInterface = QStringLiteral("org.bluez.Device1");
const QString ServiceInterface = QStringLiteral("org.bluez.GattService1");
const QString CharacteristicInterface = QStringLiteral("org.bluez.GattCharacteristic1");
const QString DescriptorInterface = QStringLiteral("org.bluez.GattDescriptor1");

// System error codes, as the layer reports them.
constexpr quint32 ErrorFileNotFound = 2;
constexpr quint32 ErrorAccessDenied = 5;
constexpr quint32 ErrorInvalidHandle = 6;
constexpr quint32 ErrorGenFailure = 31;
constexpr quint32 ErrorNotSupported = 50;
constexpr quint32 ErrorInvalidParameter = 87;
constexpr quint32 ErrorSemTimeout = 121;
constexpr quint32 ErrorBusy = 170;
constexpr quint32 ErrorDeviceNotConnected = 1167;
constexpr quint32 ErrorNotFound = 1168;

// The reply limit of the blocking Connect call. Opening a device can block for this long and then
// again for the service wait below.
constexpr int ConnectTimeoutMs = 30000;
constexpr int ServicesResolvedTimeoutMs = 20000;
constexpr int ServicesResolvedPollMs = 100;

// Puts a system error code into the HRESULT form: 5 becomes 0x80070005 and 1168, which is 0x490,
// becomes 0x80070490. 0 stays GattOk.
constexpr GattStatus statusFromSystemError(quint32 code)
{
    return code == 0 ? GattOk : (0x80070000u | (code & 0xffffu));
}

// The attribute handle that BlueZ puts at the end of an object's name
// ("/org/bluez/hci0/dev_.../service000a/char000b" gives 0x000b).
quint16 handleFromPath(const QString &path, const QString &prefix)
{
    const QString name = path.section(QLatin1Char('/'), -1);
    // 0 stands for no handle, as ATT does not use it for an attribute. The prefix keeps kinds
    // apart: "service000a" asked for as "char" gives 0, as do digits that are not hexadecimal.
    if (!name.startsWith(prefix))
        return 0;
    bool ok = false;
    const uint handle = name.mid(prefix.size()).toUInt(&ok, 16);
    return ok ? quint16(handle) : 0;
}

GattUuid gattUuid(const QString &text)
{
    GattUuid uuid;
    const QBluetoothUuid bluetoothUuid(text);
    bool isShort = false;
    // Succeeds only for a UUID in the Bluetooth base range: 0000180f-0000-1000-8000-00805f9b34fb
    // becomes the short 0x180f. For other UUIDs the full value is kept.
    const quint16 shortUuid = bluetoothUuid.toUInt16(&isShort);
    uuid.isShort = isShort;
    if (isShort)
        uuid.shortUuid = shortUuid;
    else
        uuid.longUuid = bluetoothUuid;
    return uuid;
}

QString objectPathProperty(const QVariantMap &properties, const QString &name)
{
    // A missing property falls through the default values to an empty string, which equals no real
    // object path.
    return properties.value(name).value<QDBusObjectPath>().path();
}

QVariantMap variantMap(const QVariant &value)
{
    // A map nested in a D-Bus message arrives still encoded, as a QDBusArgument inside the
    // variant, and must be streamed out. A map that is already decoded takes the plain conversion
    // below.
    if (value.canConvert<QDBusArgument>()) {
        QVariantMap map;
        value.value<QDBusArgument>() >> map;
        return map;
    }
    return value.toMap();
}

} // namespace

// Receives the property changes of subscribed characteristics on the
// backend's thread.
class BluezValueReceiver : public QObject
{
    Q_OBJECT

public:
    // The receiver has no QObject parent, since Qt does not move an object with a parent to
    // another thread. The backend deletes it instead.
    explicit BluezValueReceiver(BluezGattBackend *backend)
        : m_backend(backend)
    {}

public slots:
    void propertiesChanged(const QDBusMessage &message)
    {
        // PropertiesChanged carries the interface name, the map of changed values and the names of
        // invalidated ones. The name is checked because an object may have properties on several
        // interfaces.
        const QVariantList arguments = message.arguments();
        if (arguments.size() < 2 || arguments.at(0).toString() != CharacteristicInterface)
            return;
        const QVariantMap changed = variantMap(arguments.at(1));
        const auto value = changed.constFind(QStringLiteral("Value"));
        // Other properties of a characteristic, such as Notifying, change through the same signal
        // and bring no value to deliver.
        if (value == changed.constEnd())
            return;
        // One slot serves all subscriptions, so the path of the signal's sender tells which
        // characteristic changed.
        m_backend->deliverValue(message.path(), value->toByteArray());
    }

private:
    BluezGattBackend *m_backend;
};

BluezGattBackend::BluezGattBackend(const QDBusConnection &bus)
    : m_bus(bus)
{
    m_receiver = new BluezValueReceiver(this);
    // Qt runs the slot on the thread the receiver lives in. This keeps callbacks off the
    // registering thread, and lets them run while that thread is blocked in a bus call.
    m_receiver->moveToThread(&m_thread);
    m_thread.setObjectName(QStringLiteral("VornNotifications"));
    m_thread.start();
}

BluezGattBackend::~BluezGattBackend()
{
    // The keys are copied because unregistering removes entries from the map. Both tables are read
    // here without their mutexes, so no other thread may still be using the backend.
    const QList<GattEventHandle> events = m_registrations.keys();
    for (GattEventHandle event : events)
        unregisterValueChanged(event);
    // Handles follow the registrations: closing a device handle may disconnect the device, while
    // StopNotify still wants it connected.
    const QList<GattHandle> handles = m_handles.keys();
    for (GattHandle handle : handles)
        closeHandle(handle);
    // The receiver may be deleted from this thread only after its own thread has ended; before
    // that its slot could still be running.
    m_thread.quit();
    m_thread.wait();
    delete m_receiver;
}

// Joins the address form the bridge expects with the object path needed to find the object again:
// 00:11:22:AA:BB:CC gives "bluez#dev_001122aabbcc#" followed by the path.
QString BluezGattBackend::interfacePath(const QString &address, const QString &objectPath)
{
    QString digits = address;
    digits.remove(QLatin1Char(':'));
    return QStringLiteral("bluez#dev_%1#%2").arg(digits.toLower(), objectPath);
}

QString BluezGattBackend::objectPathOf(const QString &interfacePath)
{
    // A D-Bus object path cannot contain "#", so the part after the last one is the whole path.
    return interfacePath.section(QLatin1Char('#'), -1);
}

// Maps BlueZ and bus errors by name. The result is nonzero for every input, an unset error
// included, so a failure passed through here cannot turn into success.
quint32 BluezGattBackend::systemErrorOf(const QDBusError &error)
{
    const QString name = error.name();
    if (name == QLatin1String("org.bluez.Error.NotPermitted")
        || name == QLatin1String("org.bluez.Error.NotAuthorized")
        || name == QLatin1String("org.freedesktop.DBus.Error.AccessDenied"))
        return ErrorAccessDenied;
    if (name == QLatin1String("org.bluez.Error.NotSupported")
        || name == QLatin1String("org.freedesktop.DBus.Error.UnknownMethod"))
        return ErrorNotSupported;
    if (name == QLatin1String("org.bluez.Error.InvalidArguments")
        || name == QLatin1String("org.bluez.Error.InvalidValueLength")
        || name == QLatin1String("org.bluez.Error.InvalidOffset")
        || name == QLatin1String("org.freedesktop.DBus.Error.InvalidArgs"))
        return ErrorInvalidParameter;
    if (name == QLatin1String("org.bluez.Error.NotConnected"))
        return ErrorDeviceNotConnected;
    if (name == QLatin1String("org.bluez.Error.InProgress"))
        return ErrorBusy;
    // These are the names under which a missing reply shows up, for instance after the timeout
    // given to callMethod.
    if (name == QLatin1String("org.freedesktop.DBus.Error.NoReply")
        || name == QLatin1String("org.freedesktop.DBus.Error.Timeout")
        || name == QLatin1String("org.freedesktop.DBus.Error.TimedOut"))
        return ErrorSemTimeout;
    // An object that has vanished and a bus without a BlueZ daemon are both reported as not found.
    if (name == QLatin1String("org.freedesktop.DBus.Error.UnknownObject")
        || name == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown")
        || name == QLatin1String("org.bluez.Error.DoesNotExist"))
        return ErrorFileNotFound;
    return ErrorGenFailure;
}

GattStatus BluezGattBackend::statusOf(const QDBusError &error)
{
    return statusFromSystemError(systemErrorOf(error));
}

// Blocks until the reply or the timeout. Success is an error object whose isValid() is false, so
// callers test that; values in the reply are dropped.
QDBusError BluezGattBackend::callMethod(const QString &path, const QString &interface,
                                        const QString &method, const QVariantList &arguments,
                                        int timeout) const
{
    QDBusMessage message = QDBusMessage::createMethodCall(BluezService, path, interface, method);
    message.setArguments(arguments);
    const QDBusMessage reply = m_bus.call(message, QDBus::Block, timeout);
    if (reply.type() == QDBusMessage::ErrorMessage)
        return QDBusError(reply);
    return QDBusError();
}

// Fetches the whole tree in one call, as object path to interface name to properties. On failure
// *objects keeps its old content, and error may be null when the reason is not wanted.
bool BluezGattBackend::managedObjects(Objects *objects, QDBusError *error) const
{
    const QDBusMessage message = QDBusMessage::createMethodCall(
            BluezService, QStringLiteral("/"), ObjectManagerInterface,
            QStringLiteral("GetManagedObjects"));
    const QDBusMessage reply = m_bus.call(message);
    // A reply without arguments has nothing to decode. It gives an unset error, which
    // systemErrorOf turns into the general failure code.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        if (error)
            *error = QDBusError(reply);
        return false;
    }
    objects->clear();
    reply.arguments().at(0).value<QDBusArgument>() >> *objects;
    return true;
}

bool BluezGattBackend::presentInterfaces(const QUuid &interfaceClass,
                                         QVector<DeviceInterfaceInfo> *interfaces)
{
    interfaces->clear();
    Objects objects;
    if (!managedObjects(&objects))
        return false;

    // The one device class lists devices; any other class is taken as the UUID of the services
    // wanted.
    const bool devices = interfaceClass == leDeviceInterfaceClass();
    // The map is sorted by object path, which makes that the enumeration order.
    for (auto it = objects.constBegin(); it != objects.constEnd(); ++it) {
        const QString path = it.key().path();
        if (devices) {
            const auto device = it->constFind(DeviceInterface);
            if (device == it->constEnd())
                continue;
            DeviceInterfaceInfo info;
            info.path = interfacePath(device->value(QStringLiteral("Address")).toString(), path);
            info.friendlyName = device->value(QStringLiteral("Alias")).toString();
            // The alias has precedence, and the plain name steps in when it is empty. nameError
            // stays 0, since both come from the snapshot and need no further call.
            if (info.friendlyName.isEmpty())
                info.friendlyName = device->value(QStringLiteral("Name")).toString();
            interfaces->append(info);
            continue;
        }
        const auto service = it->constFind(ServiceInterface);
        if (service == it->constEnd()
            || QUuid(service->value(QStringLiteral("UUID")).toString()) != interfaceClass)
            continue;
        // A service object has no address of its own. Its Device property leads to the device
        // object in the same snapshot, which has one.
        const QString devicePath = objectPathProperty(*service, QStringLiteral("Device"));
        const Interfaces owner = objects.value(QDBusObjectPath(devicePath));
        const QString address
                = owner.value(DeviceInterface).value(QStringLiteral("Address")).toString();
        // Without its device in the snapshot a service is left out, because its interface path
        // could not name an address.
        if (address.isEmpty())
            continue;
        DeviceInterfaceInfo info;
        info.path = interfacePath(address, path);
        interfaces->append(info);
    }
    return true;
}

GattHandle BluezGattBackend::openInterface(const QString &path, Access access, Sharing sharing,
                                           quint32 *error)
{
    // BlueZ has no access modes or sharing for its objects.
    Q_UNUSED(access)
    Q_UNUSED(sharing)
    *error = 0;
    Objects objects;
    QDBusError busError;
    if (!managedObjects(&objects, &busError)) {
        *error = systemErrorOf(busError);
        return 0;
    }
    // The interface path may come from an older listing, so the object is looked up again in the
    // new snapshot.
    const QString objectPath = objectPathOf(path);
    const auto object = objects.constFind(QDBusObjectPath(objectPath));
    if (object == objects.constEnd()) {
        *error = ErrorFileNotFound;
        return 0;
    }

    OpenHandle handle;
    handle.objectPath = objectPath;
    // The interface an object carries decides the kind of handle. An object that is neither a
    // device nor a service is answered as not found.
    const auto device = object->constFind(DeviceInterface);
    if (device != object->constEnd()) {
        handle.isDevice = true;
        if (!device->value(QStringLiteral("Connected")).toBool()) {
            const QDBusError connectError = callMethod(
                    objectPath, DeviceInterface, QStringLiteral("Connect"), {}, ConnectTimeoutMs);
            // The device may have connected since the snapshot was taken. AlreadyConnected
            // therefore counts as success, but connectedHere stays false, so closing the handle
            // will not cut a connection that was made elsewhere.
            if (connectError.isValid()
                && connectError.name() != QLatin1String("org.bluez.Error.AlreadyConnected")) {
                *error = systemErrorOf(connectError);
                return 0;
            }
            handle.connectedHere = !connectError.isValid();
        }
        // A connected device waits here too: its services are complete in the object tree only
        // once BlueZ has resolved them, and discovery reads them from there.
        if (!waitForServices(objectPath)) {
            // On failure only a connection made by this call is taken down again.
            if (handle.connectedHere)
                callMethod(objectPath, DeviceInterface, QStringLiteral("Disconnect"));
            *error = ErrorSemTimeout;
            return 0;
        }
    } else if (!object->contains(ServiceInterface)) {
        *error = ErrorFileNotFound;
        return 0;
    }

    // A service handle gets here without any attempt to connect its device. The lock covers just
    // the table, so the slow calls above do not hold up the use of other handles.
    QMutexLocker locker(&m_handlesMutex);
    const GattHandle id = m_nextHandle++;
    m_handles.insert(id, handle);
    return id;
}

// Polls the device's ServicesResolved property until it is true. The property is asked for before
// the deadline is checked, so there is at least one query, and a device already resolved costs no
// sleep.
bool BluezGattBackend::waitForServices(const QString &devicePath)
{
    QDeadlineTimer deadline(ServicesResolvedTimeoutMs);
    for (;;) {
        QDBusMessage message = QDBusMessage::createMethodCall(
                BluezService, devicePath, PropertiesInterface, QStringLiteral("Get"));
        message.setArguments({DeviceInterface, QStringLiteral("ServicesResolved")});
        const QDBusMessage reply = m_bus.call(message);
        // A failed query ends the wait at once, for example when the device object is gone.
        // openInterface reports it with the same code as a timeout.
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return false;
        // Properties.Get wraps its answer in a D-Bus variant, so the bool must be unwrapped before
        // it is read.
        if (reply.arguments().at(0).value<QDBusVariant>().variant().toBool())
            return true;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(ServicesResolvedPollMs);
    }
}

void BluezGattBackend::closeHandle(GattHandle handle)
{
    // The entry is taken out under the lock and used after it is released. A second close of the
    // same handle finds nothing and returns.
    OpenHandle closed;
    {
        QMutexLocker locker(&m_handlesMutex);
        if (!m_handles.contains(handle))
            return;
        closed = m_handles.take(handle);
    }
    // Disconnects only when this handle made the connection.
    if (closed.isDevice && closed.connectedHere) {
        QDBusMessage message = QDBusMessage::createMethodCall(
                BluezService, closed.objectPath, DeviceInterface, QStringLiteral("Disconnect"));
        // Sent without waiting for the reply, so closing does not block on the device and its
        // outcome is not reported.
        m_bus.call(message, QDBus::NoBlock);
    }
}

// Returns a copy of the path, so a call can go on with it after the lock is released. Empty means
// an unknown handle or one of the other kind: a service handle given to a device call is as
// invalid as a closed one.
QString BluezGattBackend::handlePath(GattHandle handle, bool device) const
{
    QMutexLocker locker(&m_handlesMutex);
    const auto it = m_handles.constFind(handle);
    if (it == m_handles.constEnd() || it->isDevice != device)
        return QString();
    return it->objectPath;
}

// The object of an interface whose owner property names the given parent and
// whose path ends in the given kind and attribute handle ("service002a").
static QString childObjectPath(const QMap<QDBusObjectPath, QMap<QString, QVariantMap>> &objects,
                               const QString &interface, const QString &ownerProperty,
                               const QString &ownerPath, const QString &kind,
                               quint16 attributeHandle)
{
    for (auto it = objects.constBegin(); it != objects.constEnd(); ++it) {
        const auto properties = it->constFind(interface);
        // The parent is compared as well as the handle, because handles are unique only within one
        // device: two devices may each have a "service000a".
        if (properties != it->constEnd()
            && objectPathProperty(*properties, ownerProperty) == ownerPath
            && handleFromPath(it.key().path(), kind) == attributeHandle)
            return it.key().path();
    }
    return QString();
}

QString BluezGattBackend::servicePath(const Objects &objects, const QString &devicePath,
                                      quint16 attributeHandle) const
{
    return childObjectPath(objects, ServiceInterface, QStringLiteral("Device"), devicePath,
                           QStringLiteral("service"), attributeHandle);
}

QString BluezGattBackend::characteristicPath(const Objects &objects, const QString &servicePath,
                                             quint16 attributeHandle) const
{
    // Works on the snapshot the caller passes in, so a service and its characteristic are found in
    // the same state of the tree.
    return childObjectPath(objects, CharacteristicInterface, QStringLiteral("Service"), servicePath,
                           QStringLiteral("char"), attributeHandle);
}

QString BluezGattBackend::descriptorPath(const Objects &objects, const QString &characteristicPath,
                                         quint16 attributeHandle) const
{
    return childObjectPath(objects, DescriptorInterface, QStringLiteral("Characteristic"),
                           characteristicPath, QStringLiteral("desc"), attributeHandle);
}

// The common start of the calls that take a handle and need the tree. The device flag says which
// kind of handle is expected.
GattStatus BluezGattBackend::lookUp(GattHandle handle, bool device, QString *path,
                                    Objects *objects) const
{
    *path = handlePath(handle, device);
    // Checked before the bus is asked, so a wrong handle costs no D-Bus call.
    if (path->isEmpty())
        return statusFromSystemError(ErrorInvalidHandle);
    QDBusError error;
    if (!managedObjects(objects, &error))
        return statusOf(error);
    return GattOk;
}

GattStatus BluezGattBackend::collectServices(GattHandle device,
                                             QVector<GattServiceInfo> *services) const
{
    services->clear();
    QString devicePath;
    Objects objects;
    if (const GattStatus status = lookUp(device, true, &devicePath, &objects); status != GattOk)
        return status;
    // Keeps the primary services of this device. A service without the Primary property counts as
    // primary.
    for (auto it = objects.constBegin(); it != objects.constEnd(); ++it) {
        const auto service = it->constFind(ServiceInterface);
        if (service == it->constEnd()
            || objectPathProperty(*service, QStringLiteral("Device")) != devicePath
            || !service->value(QStringLiteral("Primary"), true).toBool())
            continue;
        GattServiceInfo info;
        info.uuid = gattUuid(service->value(QStringLiteral("UUID")).toString());
        info.attributeHandle = handleFromPath(it.key().path(), QStringLiteral("service"));
        services->append(info);
    }
    // Callers get the services in attribute order, whatever order the object paths have.
    std::sort(services->begin(), services->end(),
              [](const GattServiceInfo &a, const GattServiceInfo &b) {
                  return a.attributeHandle < b.attributeHandle;
              });
    return GattOk;
}

GattStatus
BluezGattBackend::collectCharacteristics(GattHandle device, const GattServiceInfo &service,
                                         QVector<GattCharacteristicInfo> *characteristics) const
{
    characteristics->clear();
    QString devicePath;
    Objects objects;
    if (const GattStatus status = lookUp(device, true, &devicePath, &objects); status != GattOk)
        return status;
    // The caller's service entry may stem from an earlier read, so its handle is resolved again. A
    // service that has gone since then gives not found.
    const QString ownerPath = servicePath(objects, devicePath, service.attributeHandle);
    if (ownerPath.isEmpty())
        return statusFromSystemError(ErrorNotFound);
    for (auto it = objects.constBegin(); it != objects.constEnd(); ++it) {
        const auto characteristic = it->constFind(CharacteristicInterface);
        if (characteristic == it->constEnd()
            || objectPathProperty(*characteristic, QStringLiteral("Service")) != ownerPath)
            continue;
        // BlueZ lists what a characteristic permits as words. Each bool below is true when its
        // word is in the list.
        const QStringList flags = characteristic->value(QStringLiteral("Flags")).toStringList();
        GattCharacteristicInfo info;
        info.serviceHandle = service.attributeHandle;
        info.uuid = gattUuid(characteristic->value(QStringLiteral("UUID")).toString());
        info.attributeHandle = handleFromPath(it.key().path(), QStringLiteral("char"));
        // In GATT the value attribute directly follows the characteristic's declaration:
        // "char000b" has attribute handle 0x000b and value handle 0x000c.
        info.valueHandle = quint16(info.attributeHandle + 1);
        info.isReadable = flags.contains(QStringLiteral("read"));
        info.isWritable = flags.contains(QStringLiteral("write"));
        info.isWritableWithoutResponse = flags.contains(QStringLiteral("write-without-response"));
        info.isSignedWritable = flags.contains(QStringLiteral("authenticated-signed-writes"));
        info.isNotifiable = flags.contains(QStringLiteral("notify"));
        info.isIndicatable = flags.contains(QStringLiteral("indicate"));
        characteristics->append(info);
    }
    std::sort(characteristics->begin(), characteristics->end(),
              [](const GattCharacteristicInfo &a, const GattCharacteristicInfo &b) {
                  return a.attributeHandle < b.attributeHandle;
              });
    return GattOk;
}

GattStatus BluezGattBackend::collectDescriptors(GattHandle device,
                                                const GattCharacteristicInfo &characteristic,
                                                QVector<GattDescriptorInfo> *descriptors) const
{
    descriptors->clear();
    QString devicePath;
    Objects objects;
    if (const GattStatus status = lookUp(device, true, &devicePath, &objects); status != GattOk)
        return status;
    // Goes down two levels, service and then characteristic. An unknown service gives an empty
    // path, which no characteristic names as its service, so either miss ends as not found.
    const QString ownerPath = characteristicPath(
            objects, servicePath(objects, devicePath, characteristic.serviceHandle),
            characteristic.attributeHandle);
    if (ownerPath.isEmpty())
        return statusFromSystemError(ErrorNotFound);
    for (auto it = objects.constBegin(); it != objects.constEnd(); ++it) {
        const auto descriptor = it->constFind(DescriptorInterface);
        if (descriptor == it->constEnd()
            || objectPathProperty(*descriptor, QStringLiteral("Characteristic")) != ownerPath)
            continue;
        GattDescriptorInfo info;
        info.serviceHandle = characteristic.serviceHandle;
        // writeClientConfiguration needs this handle to find the descriptor again, as it starts
        // from the service only.
        info.characteristicHandle = characteristic.attributeHandle;
        info.uuid = gattUuid(descriptor->value(QStringLiteral("UUID")).toString());
        info.attributeHandle = handleFromPath(it.key().path(), QStringLiteral("desc"));
        descriptors->append(info);
    }
    std::sort(descriptors->begin(), descriptors->end(),
              [](const GattDescriptorInfo &a, const GattDescriptorInfo &b) {
                  return a.attributeHandle < b.attributeHandle;
              });
    return GattOk;
}

GattStatus BluezGattBackend::serviceCount(GattHandle device, int *count)
{
    // Counting does the full read and drops the entries, so count and list pass the same filter.
    // The list is empty after each failure, which makes the count 0. The tree may still change
    // between a count and the read that follows.
    QVector<GattServiceInfo> services;
    const GattStatus status = collectServices(device, &services);
    *count = services.size();
    return status;
}

GattStatus BluezGattBackend::readServices(GattHandle device, QVector<GattServiceInfo> *services)
{
    return collectServices(device, services);
}

GattStatus BluezGattBackend::characteristicCount(GattHandle device, const GattServiceInfo &service,
                                                 int *count)
{
    // The same scheme one level down: the size of a full read, or 0 when the service or the handle
    // is not found.
    QVector<GattCharacteristicInfo> characteristics;
    const GattStatus status = collectCharacteristics(device, service, &characteristics);
    *count = characteristics.size();
    return status;
}

GattStatus BluezGattBackend::readCharacteristics(GattHandle device, const GattServiceInfo &service,
                                                 QVector<GattCharacteristicInfo> *characteristics)
{
    return collectCharacteristics(device, service, characteristics);
}

GattStatus BluezGattBackend::descriptorCount(GattHandle device,
                                             const GattCharacteristicInfo &characteristic,
                                             int *count)
{
    // A characteristic without descriptors gives 0 with GattOk, while one that is not found gives
    // 0 with a failure code; the status tells them apart.
    QVector<GattDescriptorInfo> descriptors;
    const GattStatus status = collectDescriptors(device, characteristic, &descriptors);
    *count = descriptors.size();
    return status;
}

GattStatus BluezGattBackend::readDescriptors(GattHandle device,
                                             const GattCharacteristicInfo &characteristic,
                                             QVector<GattDescriptorInfo> *descriptors)
{
    return collectDescriptors(device, characteristic, descriptors);
}

GattStatus BluezGattBackend::writeClientConfiguration(GattHandle service,
                                                      const GattDescriptorInfo &descriptor,
                                                      bool subscribeToNotification)
{
    Q_UNUSED(subscribeToNotification)
    QString ownerPath;
    Objects objects;
    if (const GattStatus status = lookUp(service, false, &ownerPath, &objects); status != GattOk)
        return status;
    // Only the descriptor's presence is checked and nothing is written: BlueZ sets the client
    // configuration itself on StartNotify and StopNotify, which registerValueChanged and
    // unregisterValueChanged send.
    const QString path = descriptorPath(
            objects, characteristicPath(objects, ownerPath, descriptor.characteristicHandle),
            descriptor.attributeHandle);
    return path.isEmpty() ? statusFromSystemError(ErrorNotFound) : GattOk;
}

GattStatus BluezGattBackend::registerValueChanged(GattHandle service,
                                                  const GattCharacteristicInfo &characteristic,
                                                  ValueChangedCallback callback, void *context,
                                                  GattEventHandle *event)
{
    *event = 0;
    const QString ownerPath = handlePath(service, false);
    // Both checks come before any bus traffic, and a bad handle takes precedence over a null
    // callback.
    if (ownerPath.isEmpty() || !callback)
        return statusFromSystemError(ownerPath.isEmpty() ? ErrorInvalidHandle
                                                         : ErrorInvalidParameter);
    Objects objects;
    QDBusError error;
    if (!managedObjects(&objects, &error))
        return statusOf(error);
    const QString path = characteristicPath(objects, ownerPath, characteristic.attributeHandle);
    if (path.isEmpty())
        return statusFromSystemError(ErrorNotFound);

    GattEventHandle id = 0;
    {
        // Held over the search, the connect and the insert. Otherwise an unregister on another
        // thread could drop the signal connection between the search and the insert, and this
        // registration would stay silent.
        QMutexLocker locker(&m_registrationsMutex);
        // One signal connection per characteristic is enough, since deliverValue hands each value
        // to all registrations with that path.
        bool watched = false;
        for (const Registration &registration : qAsConst(m_registrations))
            watched = watched || registration.characteristicPath == path;
        if (!watched
            && !m_bus.connect(BluezService, path, PropertiesInterface,
                              QStringLiteral("PropertiesChanged"), m_receiver,
                              SLOT(propertiesChanged(QDBusMessage))))
            return statusFromSystemError(ErrorGenFailure);
        // Entered before StartNotify is sent, so that the first value already finds its callback.
        // The callback can therefore run before *event is set and before this method returns.
        id = m_nextEvent++;
        m_registrations.insert(id, Registration{path, callback, context});
    }

    const QDBusError notifyError
            = callMethod(path, CharacteristicInterface, QStringLiteral("StartNotify"));
    // BlueZ answers InProgress when this client's notifications are already on or being started,
    // for instance by an earlier registration. The new one then stands as it is.
    if (notifyError.isValid()
        && notifyError.name() != QLatin1String("org.bluez.Error.InProgress")) {
        // Undoes the entry and, if it was the last one for the path, the signal connection. The
        // mutex must be free here, as this call takes it again; the scope above has released it.
        unregisterValueChanged(id);
        return statusOf(notifyError);
    }
    *event = id;
    return GattOk;
}

void BluezGattBackend::unregisterValueChanged(GattEventHandle event)
{
    QString path;
    bool stillWatched = false;
    {
        // deliverValue holds this mutex while it runs callbacks. Once it is obtained here no
        // callback is in progress, and with the entry gone none can start.
        QMutexLocker locker(&m_registrationsMutex);
        if (!m_registrations.contains(event))
            return;
        path = m_registrations.take(event).characteristicPath;
        // Other registrations of the same characteristic keep the signal connection and the
        // notifications alive; the last one to leave ends both.
        for (const Registration &registration : qAsConst(m_registrations))
            stillWatched = stillWatched || registration.characteristicPath == path;
        if (!stillWatched)
            m_bus.disconnect(BluezService, path, PropertiesInterface,
                             QStringLiteral("PropertiesChanged"), m_receiver,
                             SLOT(propertiesChanged(QDBusMessage)));
    }
    // Sent outside the lock, because the call blocks for its reply and would hold up deliveries.
    // Its error is dropped: the callback is out of reach whatever BlueZ answers.
    if (!stillWatched)
        callMethod(path, CharacteristicInterface, QStringLiteral("StopNotify"));
}

// Runs on the receiver's thread. Holding the mutex during the callbacks is what
// unregisterValueChanged relies on, and it makes registering and unregistering wait for a slow
// callback.
void BluezGattBackend::deliverValue(const QString &characteristicPath, const QByteArray &value)
{
    QMutexLocker locker(&m_registrationsMutex);
    // A signal that was already queued when its last registration went away matches no entry and
    // is dropped.
    for (const Registration &registration : qAsConst(m_registrations)) {
        if (registration.characteristicPath == characteristicPath)
            registration.callback(value, registration.context);
    }
}

GattStatus BluezGattBackend::writeValue(GattHandle service,
                                        const GattCharacteristicInfo &characteristic,
                                        const QByteArray &value)
{
    QString ownerPath;
    Objects objects;
    if (const GattStatus status = lookUp(service, false, &ownerPath, &objects); status != GattOk)
        return status;
    // The characteristic is searched under the opened service only, so a handle that belongs to
    // another service gives not found.
    const QString path = characteristicPath(objects, ownerPath, characteristic.attributeHandle);
    if (path.isEmpty())
        return statusFromSystemError(ErrorNotFound);
    // A plain write: with a response where the characteristic takes one.
    QVariantMap options;
    // With "request" the device acknowledges the write, with "command" it does not. A
    // characteristic that permits both is written with "request".
    options.insert(QStringLiteral("type"), characteristic.isWritable ? QStringLiteral("request")
                                                                     : QStringLiteral("command"));
    // The value travels as a D-Bus byte array. The call blocks until BlueZ replies, so a refused
    // write comes back as this method's status.
    const QDBusError writeError
            = callMethod(path, CharacteristicInterface, QStringLiteral("WriteValue"),
                         {QVariant::fromValue(value), options});
    return writeError.isValid() ? statusOf(writeError) : GattOk;
}

#include "gattbackend_bluez.moc"
