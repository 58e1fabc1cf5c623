/*
 * Finds one Bluetooth LE device among those the GATT backend reports, opens it and one of its
 * services, subscribes to a notify characteristic and remembers a write characteristic for send().
 * The steps build on each other: the device's path yields the address by which the service
 * interface is found, and the service handle is needed for descriptor writes, registration and
 * sending. Values travel from the backend through notifyCallback to the caller's function.
 * Failures leave a text in m_lastError, and releaseConnection undoes whatever part of the sequence
 * was reached.
 */
#include "bridge/vornbridge.h"

#include "bridge/gattbackend_bluez.h"

#include <QByteArray>

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

// System error code for a call given a bad buffer.
constexpr int ErrorInvalidParameter = 87;

// A null text gives the null UUID, which isLongUuid refuses, so a UUID the caller left out matches
// nothing.
QUuid uuidFromString(const char *text)
{
    if (!text)
        return QUuid();
    return QUuid(QByteArray(text));
}

bool isLongUuid(const GattUuid &uuid, const QUuid &wanted)
{
    return !uuid.isShort && !wanted.isNull() && uuid.longUuid == wanted;
}

// Position of `needle` in `haystack` ignoring letter case, or -1.
int indexOfIgnoringCase(const QByteArray &haystack, const char *needle)
{
    // Both sides are lowered, so "#DEV_" also finds the "#dev_" of a BlueZ path.
    return haystack.toLower().indexOf(QByteArray(needle).toLower());
}

} // namespace

VornBridge *VornBridge::instance()
{
    // Created on first use and never deleted, so a pointer into the object stays valid until the
    // process ends.
    static VornBridge *bridge = new VornBridge;
    return bridge;
}

VornBridge::VornBridge() = default;

void VornBridge::setGattBackend(GattBackend *backend)
{
    // Must come before the new backend is set: the open handles belong to the old one, and
    // releaseConnection closes them through backend().
    releaseConnection();
    clearCallback();
    m_backend = backend;
}

GattBackend *VornBridge::backend()
{
    if (m_backend)
        return m_backend;
    // Built only when no other backend was set and one is really needed, since constructing it by
    // default takes the system bus.
    if (!m_systemBackend)
        m_systemBackend = std::make_unique<BluezGattBackend>();
    return m_systemBackend.get();
}

bool VornBridge::connect(const char *name, const char *mac, const char *serviceUuid,
                         const char *notifyUuid, const char *writeUuid, VornDataCallback onData,
                         void *ctx)
{
    // A connection the caller left open is ended, subscription first, so
    // that neither a handle nor a callback of it outlives this attempt.
    releaseConnection();
    // Stored before anything is registered, because a value can arrive on the backend's thread
    // while connect is still running.
    m_onData.store(onData);
    m_context.store(ctx);

    if (!openBleDevice(name, mac)) {
        // openBleDevice empties the text before it searches, so a text found here is a more
        // specific reason, such as a failed open, and is kept.
        if (!m_lastError[0]) {
            if (name)
                setError("No device with name \"%s\" found.", name);
            else
                setError("No device with MAC \"%s\" found.", mac ? mac : "");
        }
        clearCallback();
        return false;
    }

    m_serviceUuid = uuidFromString(serviceUuid);
    m_notifyUuid = uuidFromString(notifyUuid);
    m_writeUuid = uuidFromString(writeUuid);

    // Success is told by the result alone: a text may remain from a step that failed without
    // ending the attempt, such as a descriptor write.
    if (subscribeCharacteristics())
        return true;

    // Device, service and even the subscription may exist here, for instance when only the write
    // characteristic was not found. Releasing leaves m_lastError alone, so the reason survives for
    // the check below.
    releaseConnection();
    clearCallback();
    if (!m_lastError[0])
        setError("No suitable characteristics found.");
    return false;
}

bool VornBridge::openBleDevice(const char *name, const char *mac)
{
    releaseConnection();
    m_lastError[0] = '\0';

    QVector<DeviceInterfaceInfo> interfaces;
    if (!backend()->presentInterfaces(GattBackend::leDeviceInterfaceClass(), &interfaces)) {
        setError("No devices present");
        return false;
    }

    const QByteArray nameText = name ? QByteArray(name) : QByteArray();
    for (const DeviceInterfaceInfo &info : interfaces) {
        // Reset for each device, so that a path without the marker does not keep the address of
        // the device before it.
        m_connectedAddress[0] = '\0';
        const QByteArray path = info.path.toLocal8Bit();
        const int marker = indexOfIgnoringCase(path, "#DEV_");
        // In "bluez#dev_D4F513F1A4B2#/org/bluez" the marker is at 5; skipping the five characters
        // of "#dev_" starts the address at 10 and gives "D4F513F1A4B2".
        if (marker >= 0) {
            // The path may end before the 12 digits; take what is there.
            const QByteArray address = path.mid(marker + 5, AddressLength);
            std::memcpy(m_connectedAddress, address.constData(), size_t(address.size()));
            m_connectedAddress[address.size()] = '\0';
        }

        // An empty address would match every device without one.
        bool match = mac && mac[0] && qstricmp(mac, m_connectedAddress) == 0;

        // A name is an alternative to the address, not a further condition: either match is
        // enough. The name matches as a prefix without regard to case, so "sensor" finds
        // "Sensor-12".
        if (name) {
            if (info.nameError != 0) {
                setError("Error reading device name: %d", int(info.nameError));
            } else {
                const QByteArray friendly = info.friendlyName.toLocal8Bit();
                if (friendly.size() >= nameText.size()
                    && qstrnicmp(friendly.constData(), nameText.constData(), uint(nameText.size()))
                               == 0)
                    match = true;
            }
        }
        if (!match)
            continue;

        quint32 error = 0;
        // Exclusive read and write access is tried first, then read-only access. Both tries share
        // one error variable, and a text is set only when neither gives a handle.
        m_device = backend()->openInterface(info.path, GattBackend::Access::ReadWrite,
                                            GattBackend::Sharing::None, &error);
        if (!m_device)
            m_device = backend()->openInterface(info.path, GattBackend::Access::ReadOnly,
                                                GattBackend::Sharing::None, &error);
        if (!m_device)
            setError("CreateFile error: %u", error);
        // Only the first match is tried, even if it fails to open. Stopping here also keeps
        // m_connectedAddress at this device, which openServiceDevice relies on.
        break;
    }
    return m_device != 0;
}

bool VornBridge::openServiceDevice()
{
    // Every matching service of the device leads to the same service
    // interface (the first one of the device's address), so a handle opened
    // for an earlier service of this subscription is kept.
    if (m_service)
        return true;

    QVector<DeviceInterfaceInfo> interfaces;
    if (!backend()->presentInterfaces(m_serviceUuid, &interfaces)) {
        setError("No service device present");
        return false;
    }

    // The service interfaces of all present devices are listed together; the address inside the
    // path is what ties one to the opened device. Both are lowered because the case of the digits
    // may differ.
    const QByteArray address = QByteArray(m_connectedAddress).toLower();
    for (const DeviceInterfaceInfo &info : interfaces) {
        // An empty address is contained in every path: it names no device.
        if (address.isEmpty() || !info.path.toLocal8Bit().toLower().contains(address))
            continue;
        quint32 error = 0;
        // Unlike the device handle, the service is opened shared, with the same fall-back to
        // read-only access.
        m_service = backend()->openInterface(info.path, GattBackend::Access::ReadWrite,
                                             GattBackend::Sharing::ReadWrite, &error);
        if (!m_service)
            m_service = backend()->openInterface(info.path, GattBackend::Access::ReadOnly,
                                                 GattBackend::Sharing::Read, &error);
        if (!m_service)
            setError("CreateFile error: %u", error);
        break;
    }
    return m_service != 0;
}

bool VornBridge::subscribeCharacteristics()
{
    GattBackend *gatt = backend();

    int serviceCount = 0;
    GattStatus status = gatt->serviceCount(m_device, &serviceCount);
    if (status != GattOk) {
        setError("BluetoothGATTGetServices error 0x%08x\n", status);
        return false;
    }
    QVector<GattServiceInfo> services;
    status = gatt->readServices(m_device, &services);
    if (status != GattOk) {
        setError("BluetoothGATTGetServices error 0x%08x\n", status);
        return false;
    }

    // Both flags span all matching services, so the two characteristics may come from different
    // ones. The first suitable one of each kind is taken and later duplicates are ignored.
    bool notifyTaken = false;
    bool writeTaken = false;
    for (const GattServiceInfo &service : qAsConst(services)) {
        if (!isLongUuid(service.uuid, m_serviceUuid))
            continue;
        if (!openServiceDevice())
            continue;

        int characteristicCount = 0;
        status = gatt->characteristicCount(m_device, service, &characteristicCount);
        // A failed count ends the whole attempt, whereas a failed read below only moves on to the
        // next service.
        if (status != GattOk) {
            setError("BluetoothGATTGetCharacteristics error sz 0x%08x", status);
            return false;
        }
        QVector<GattCharacteristicInfo> characteristics;
        status = gatt->readCharacteristics(m_device, service, &characteristics);
        if (status != GattOk) {
            setError("BluetoothGATTGetCharacteristics error 0x%08x", status);
            continue;
        }

        for (const GattCharacteristicInfo &characteristic : qAsConst(characteristics)) {
            // A characteristic that is only readable gets its descriptors written but never counts
            // as taken, so the search goes on. After anything but PassedOver the write test
            // follows, which lets one characteristic serve both purposes.
            if (!notifyTaken && isLongUuid(characteristic.uuid, m_notifyUuid)
                && (characteristic.isReadable || characteristic.isNotifiable)) {
                const Subscription result = subscribeNotifications(characteristic);
                if (result == Subscription::PassedOver)
                    continue; // for the write test too
                if (result == Subscription::Registered)
                    notifyTaken = true;
            }
            if (!writeTaken && isLongUuid(characteristic.uuid, m_writeUuid)
                && (characteristic.isWritable || characteristic.isWritableWithoutResponse
                    || characteristic.isSignedWritable)) {
                // Kept as a copy, since the list it comes from ends with this pass of the loop
                // while send() needs it later.
                m_writeCharacteristic = characteristic;
                writeTaken = true;
            }
        }
    }
    return notifyTaken && writeTaken;
}

// Switches the notifications of a characteristic on through its descriptors
// and, when it is notifiable, registers for its changed values. A
// characteristic whose descriptors cannot be read is passed over; one whose
// registration fails is not taken, since no value of it would ever arrive.
VornBridge::Subscription
VornBridge::subscribeNotifications(const GattCharacteristicInfo &characteristic)
{
    GattBackend *gatt = backend();

    int descriptorCount = 0;
    GattStatus status = gatt->descriptorCount(m_device, characteristic, &descriptorCount);
    if (status != GattOk) {
        setError("BluetoothGATTGetDescriptors - Buffer Size 0x%08x", status);
        return Subscription::PassedOver;
    }
    // Having no descriptors is no failure; the characteristic goes straight on to registration.
    if (descriptorCount > 0) {
        QVector<GattDescriptorInfo> descriptors;
        status = gatt->readDescriptors(m_device, characteristic, &descriptors);
        if (status != GattOk) {
            setError("BluetoothGATTGetDescriptors - Actual Data 0x%08x", status);
            return Subscription::PassedOver;
        }
        // Count and list come from two separate calls, so they are compared before the list is
        // used.
        if (descriptors.size() != descriptorCount) {
            setError("buffer size and buffer size actual size mismatch");
            return Subscription::PassedOver;
        }
        for (const GattDescriptorInfo &descriptor : qAsConst(descriptors)) {
            if (descriptor.attributeHandle >= 255)
                continue;
            // A failed write only records a text: the remaining descriptors and the registration
            // still follow, and the characteristic can still be taken.
            status = gatt->writeClientConfiguration(m_service, descriptor, true);
            if (status != GattOk)
                setError("BluetoothGATTSetDescriptorValue - Actual Data 0x%08x", status);
        }
    }

    if (!characteristic.isNotifiable)
        return Subscription::NotRegistered;
    GattEventHandle event = 0;
    // The object itself travels as the context and comes back in notifyCallback, which is static
    // and has no other way to reach it.
    status = gatt->registerValueChanged(m_service, characteristic, &VornBridge::notifyCallback,
                                        this, &event);
    if (status != GattOk) {
        setError("BluetoothGATTRegisterEvent error: %d", int(status));
        return Subscription::NotRegistered;
    }
    // Set only after success, so a nonzero m_event means there is a registration for
    // releaseConnection to remove.
    m_event = event;
    return Subscription::Registered;
}

void VornBridge::notifyCallback(const QByteArray &value, void *context)
{
    auto *bridge = static_cast<VornBridge *>(context);
    // Loaded once, so that the test and the call use the same pointer even if another thread
    // clears the member in between. Empty values are not passed on.
    const VornDataCallback onData = bridge->m_onData.load();
    if (onData && !value.isEmpty())
        onData(value.constData(), value.size(), bridge->m_context.load());
}

bool VornBridge::send(const void *data, int size)
{
    // Without a connection the call fails and leaves the error text as it was.
    if (!m_device || !m_service)
        return false;
    // A null pointer is accepted only with size 0, which writes an empty value.
    if (size < 0 || (size > 0 && !data)) {
        setError("Write error: %d", ErrorInvalidParameter);
        return false;
    }
    const QByteArray value(static_cast<const char *>(data), size);
    const GattStatus status = backend()->writeValue(m_service, m_writeCharacteristic, value);
    if (status == GattOk)
        return true;
    setError("Write error: %d", int(status));
    return false;
}

void VornBridge::close()
{
    // The subscription ends before the callback is cleared, and the text is emptied after the
    // release so that nothing from the old connection remains.
    releaseConnection();
    m_lastError[0] = '\0';
    clearCallback();
}

void VornBridge::releaseConnection()
{
    // With nothing open, backend() is not called, so closing before any connect does not create
    // the system backend.
    if (!m_device && !m_service && !m_event)
        return;
    GattBackend *gatt = backend();
    // Undone in reverse order of set-up: the registration was made on the service handle, so it
    // goes first. Each member is zeroed, which makes a repeated call harmless.
    if (m_event) {
        gatt->unregisterValueChanged(m_event);
        m_event = 0;
    }
    if (m_service) {
        gatt->closeHandle(m_service);
        m_service = 0;
    }
    if (m_device) {
        gatt->closeHandle(m_device);
        m_device = 0;
    }
}

// Runs only when no registration is left, so no delivery can meet a cleared context.
void VornBridge::clearCallback()
{
    m_onData.store(nullptr);
    m_context.store(nullptr);
}

// Each call replaces the previous text in the same buffer, so after several failures the caller
// reads the latest one.
void VornBridge::setError(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    // Cut at the buffer's end: a long name or address cannot overrun it.
    std::vsnprintf(m_lastError, sizeof(m_lastError), format, args);
    va_end(args);
}
