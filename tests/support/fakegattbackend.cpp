/*
 * Plays the GATT layer for tests of the bridge from a tree of devices, services and
 * characteristics. The bridge lists interface paths, opens one and gets a numbered handle; later
 * calls lead that handle back through its path to a device or service, then find entries by
 * attribute handle. Opens, writes and registrations are recorded under m_mutex, while notify()
 * runs the registered callbacks under m_dispatchMutex. Where both are needed, m_dispatchMutex is
 * taken first. The device tree, failures and count skew are set without a lock, so set them before
 * other threads use the object.
 */
#include "tests/support/fakegattbackend.h"

#include <QMutexLocker>
#include <QStringList>

#include <thread>

namespace {

// Leaves isShort at its default; presentInterfaces() matches only services whose UUID is not
// short.
GattUuid longUuid(const QUuid &uuid)
{
    GattUuid value;
    value.longUuid = uuid;
    return value;
}

GattUuid shortUuid(quint16 uuid)
{
    GattUuid value;
    value.isShort = true;
    value.shortUuid = uuid;
    return value;
}

} // namespace

// The reference points into m_devices and may dangle once another device is added, so finish with
// one device before adding the next.
FakeGattBackend::Device &FakeGattBackend::addDevice(const QString &path,
                                                    const QString &friendlyName)
{
    Device device;
    device.path = path;
    device.friendlyName = friendlyName;
    m_devices.append(device);
    return m_devices.last();
}

// The attribute handles are the same for each camera device. Lookups stay unambiguous because they
// first pick the device and then search only its services.
FakeGattBackend::Device &FakeGattBackend::addCameraDevice(const QString &address,
                                                          const QString &friendlyName,
                                                          const QUuid &service, const QUuid &notify,
                                                          const QUuid &write)
{
    // Both %1 markers take the address, so it must differ between devices: handles are traced back
    // to their device by path.
    Device &device = addDevice(
            QStringLiteral(
                    "\\\\?\\bthle#dev_%1#7&1a2b3c4d&0&%1#{781aee18-7733-4ce4-add0-91f41c67b592}")
                    .arg(address),
            friendlyName);

    Service gattService;
    gattService.info.uuid = longUuid(service);
    gattService.info.attributeHandle = 0x10;
    // Here %1 is the service UUID and %2 the address, which keeps the paths of the same service on
    // two devices apart.
    gattService.interfacePath
            = QStringLiteral(
                      "\\\\?\\bthledevice#%1_dev_vid&02000a_pid&0000_rev&0001_%2#8&2f&0&0010#%1")
                      .arg(service.toString(), address);

    Characteristic notifyCharacteristic;
    notifyCharacteristic.info.serviceHandle = 0x10;
    notifyCharacteristic.info.uuid = longUuid(notify);
    // Lookups and records go by attributeHandle; valueHandle is only passed on to the bridge.
    notifyCharacteristic.info.attributeHandle = 0x11;
    notifyCharacteristic.info.valueHandle = 0x12;
    notifyCharacteristic.info.isReadable = true;
    notifyCharacteristic.info.isNotifiable = true;
    GattDescriptorInfo configuration;
    configuration.serviceHandle = 0x10;
    // Ties the descriptor to the notify characteristic, whose attribute handle is 0x11, not to its
    // value handle 0x12.
    configuration.characteristicHandle = 0x11;
    configuration.uuid = shortUuid(0x2902);
    configuration.attributeHandle = 0x13;
    notifyCharacteristic.descriptors.append(configuration);

    Characteristic writeCharacteristic;
    writeCharacteristic.info.serviceHandle = 0x10;
    writeCharacteristic.info.uuid = longUuid(write);
    writeCharacteristic.info.attributeHandle = 0x14;
    writeCharacteristic.info.valueHandle = 0x15;
    writeCharacteristic.info.isWritable = true;

    // The lists take copies, so both characteristics must be complete here, and the service before
    // it is appended.
    gattService.characteristics = {notifyCharacteristic, writeCharacteristic};
    device.services.append(gattService);
    return device;
}

// A copy of the handles not yet closed; an empty result means that each opened handle was closed.
QVector<FakeGattBackend::OpenedHandle> FakeGattBackend::openHandles() const
{
    QMutexLocker locker(&m_mutex);
    return m_open;
}

// Holds each path passed to openInterface(), including those that failed to open.
QStringList FakeGattBackend::openAttempts() const
{
    QMutexLocker locker(&m_mutex);
    return m_openAttempts;
}

// Holds only writes that succeeded, in call order.
QVector<FakeGattBackend::Write> FakeGattBackend::writes() const
{
    QMutexLocker locker(&m_mutex);
    return m_writes;
}

// Holds attribute handles of the descriptors, including writes that answered a configured failure.
QVector<quint16> FakeGattBackend::descriptorWrites() const
{
    QMutexLocker locker(&m_mutex);
    return m_descriptorWrites;
}

int FakeGattBackend::registrationCount() const
{
    QMutexLocker locker(&m_mutex);
    return m_registrations.size();
}

// Counts closes of handles that were not open, such as a second close of the same handle.
int FakeGattBackend::badCloseCount() const
{
    QMutexLocker locker(&m_mutex);
    return m_badCloses;
}

// The value reaches each registration, whatever its characteristic, in no fixed order. The caller
// waits for the thread, so it must not hold a lock that a callback needs.
void FakeGattBackend::notify(const QByteArray &value)
{
    std::thread notificationThread([this, value] {
        // Held until the last callback returns, which makes unregisterValueChanged() wait. A
        // callback must therefore not unregister or call notify() itself, or it would deadlock.
        QMutexLocker dispatch(&m_dispatchMutex);
        QVector<Registration> registrations;
        {
            // Only the copying happens under m_mutex. Callbacks run after it is released, so they
            // may call methods that lock it, such as writeValue().
            QMutexLocker locker(&m_mutex);
            for (const Registration &registration : qAsConst(m_registrations))
                registrations.append(registration);
        }
        for (const Registration &registration : qAsConst(registrations))
            registration.callback(value, registration.context);
    });
    notificationThread.join();
}

bool FakeGattBackend::presentInterfaces(const QUuid &interfaceClass,
                                        QVector<DeviceInterfaceInfo> *interfaces)
{
    interfaces->clear();
    // The device class lists devices; any other class is taken as a service UUID. The two listings
    // fail through separate Call values.
    if (interfaceClass == leDeviceInterfaceClass()) {
        if (failure(Call::DeviceList) != GattOk)
            return false;
        for (const Device &device : qAsConst(m_devices)) {
            DeviceInterfaceInfo info;
            info.path = device.path;
            info.friendlyName = device.friendlyName;
            info.nameError = device.nameError;
            interfaces->append(info);
        }
        return true;
    }
    if (failure(Call::ServiceList) != GattOk)
        return false;
    for (const Device &device : qAsConst(m_devices)) {
        for (const Service &service : device.services) {
            // A class that no service has gives an empty list and still returns true.
            if (!service.info.uuid.isShort && service.info.uuid.longUuid == interfaceClass) {
                DeviceInterfaceInfo info;
                info.path = service.interfacePath;
                interfaces->append(info);
            }
        }
    }
    return true;
}

GattHandle FakeGattBackend::openInterface(const QString &path, Access access, Sharing sharing,
                                          quint32 *error)
{
    QMutexLocker locker(&m_mutex);
    // Recorded before the lookup, so failed opens are seen as well.
    m_openAttempts.append(path);
    *error = 2; // not found
    for (const Device &device : qAsConst(m_devices)) {
        bool known = device.path == path;
        // The configured open errors apply to the device path only; service interfaces open
        // without them.
        if (known) {
            const quint32 openError = access == Access::ReadWrite ? device.readWriteOpenError
                                                                  : device.readOnlyOpenError;
            if (openError != 0) {
                *error = openError;
                return 0;
            }
        }
        for (const Service &service : device.services)
            known = known || service.interfacePath == path;
        if (known) {
            *error = 0;
            OpenedHandle opened;
            // Handles start at 100, so 0 can mean failure. Opening the same path twice gives two
            // handles, since sharing is recorded but not enforced.
            opened.handle = m_nextHandle++;
            opened.path = path;
            opened.access = access;
            opened.sharing = sharing;
            m_open.append(opened);
            return opened.handle;
        }
    }
    return 0;
}

// Removes one open entry, or counts a bad close when the handle is unknown, zero included.
void FakeGattBackend::closeHandle(GattHandle handle)
{
    QMutexLocker locker(&m_mutex);
    for (int i = 0; i < m_open.size(); ++i) {
        if (m_open.at(i).handle == handle) {
            m_open.removeAt(i);
            return;
        }
    }
    ++m_badCloses;
}

// Only device paths are compared, so a service handle gives -1. It locks m_mutex itself; a caller
// that already holds the mutex would deadlock.
int FakeGattBackend::deviceOf(GattHandle handle) const
{
    QMutexLocker locker(&m_mutex);
    for (const OpenedHandle &opened : m_open) {
        if (opened.handle != handle)
            continue;
        for (int i = 0; i < m_devices.size(); ++i) {
            if (m_devices.at(i).path == opened.path)
                return i;
        }
    }
    return -1;
}

// The counterpart of deviceOf(): true only for an open handle whose path is a service interface.
// It takes m_mutex too, so callers lock after it returns.
bool FakeGattBackend::isServiceHandle(GattHandle handle) const
{
    QMutexLocker locker(&m_mutex);
    for (const OpenedHandle &opened : m_open) {
        if (opened.handle != handle)
            continue;
        for (const Device &device : m_devices) {
            for (const Service &service : device.services) {
                if (service.interfacePath == opened.path)
                    return true;
            }
        }
    }
    return false;
}

// The index must come from a deviceOf() result that is not negative. The pointer is good only
// while the device tree stays unchanged.
const FakeGattBackend::Service *FakeGattBackend::findService(int device,
                                                             quint16 attributeHandle) const
{
    for (const Service &service : m_devices.at(device).services) {
        if (service.info.attributeHandle == attributeHandle)
            return &service;
    }
    return nullptr;
}

// Searches all services of the device, so attribute handles must be unique within a device, or the
// first match wins.
const FakeGattBackend::Characteristic *
FakeGattBackend::findCharacteristic(int device, quint16 attributeHandle) const
{
    for (const Service &service : m_devices.at(device).services) {
        for (const Characteristic &characteristic : service.characteristics) {
            if (characteristic.info.attributeHandle == attributeHandle)
                return &characteristic;
        }
    }
    return nullptr;
}

GattStatus FakeGattBackend::serviceCount(GattHandle device, int *count)
{
    *count = 0;
    // The handle is checked before the configured failure, so a bad handle answers InvalidHandle
    // even when a failure is set.
    const int index = deviceOf(device);
    if (index < 0)
        return InvalidHandle;
    if (failure(Call::ServiceCount) != GattOk)
        return failure(Call::ServiceCount);
    *count = m_devices.at(index).services.size();
    return GattOk;
}

GattStatus FakeGattBackend::readServices(GattHandle device, QVector<GattServiceInfo> *services)
{
    services->clear();
    const int index = deviceOf(device);
    if (index < 0)
        return InvalidHandle;
    // Has its own Call value, so a test can let the count succeed and the read fail.
    if (failure(Call::ServiceRead) != GattOk)
        return failure(Call::ServiceRead);
    for (const Service &service : m_devices.at(index).services)
        services->append(service.info);
    return GattOk;
}

GattStatus FakeGattBackend::characteristicCount(GattHandle device, const GattServiceInfo &service,
                                                int *count)
{
    *count = 0;
    const int index = deviceOf(device);
    if (index < 0)
        return InvalidHandle;
    if (failure(Call::CharacteristicCount) != GattOk)
        return failure(Call::CharacteristicCount);
    // An unknown service counts as empty, not as an error.
    const Service *found = findService(index, service.attributeHandle);
    *count = found ? found->characteristics.size() : 0;
    return GattOk;
}

GattStatus FakeGattBackend::readCharacteristics(GattHandle device, const GattServiceInfo &service,
                                                QVector<GattCharacteristicInfo> *characteristics)
{
    characteristics->clear();
    const int index = deviceOf(device);
    if (index < 0)
        return InvalidHandle;
    if (failure(Call::CharacteristicRead) != GattOk)
        return failure(Call::CharacteristicRead);
    // Agrees with characteristicCount(): an unknown service gives an empty list and GattOk.
    if (const Service *found = findService(index, service.attributeHandle)) {
        for (const Characteristic &characteristic : found->characteristics)
            characteristics->append(characteristic.info);
    }
    return GattOk;
}

GattStatus FakeGattBackend::descriptorCount(GattHandle device,
                                            const GattCharacteristicInfo &characteristic,
                                            int *count)
{
    *count = 0;
    const int index = deviceOf(device);
    if (index < 0)
        return InvalidHandle;
    if (failure(Call::DescriptorCount) != GattOk)
        return failure(Call::DescriptorCount);
    // With a skew of 1, the notify characteristic of a camera device counts 2 descriptors while
    // readDescriptors() returns 1.
    const Characteristic *found = findCharacteristic(index, characteristic.attributeHandle);
    *count = (found ? found->descriptors.size() : 0) + m_descriptorCountSkew;
    return GattOk;
}

GattStatus FakeGattBackend::readDescriptors(GattHandle device,
                                            const GattCharacteristicInfo &characteristic,
                                            QVector<GattDescriptorInfo> *descriptors)
{
    descriptors->clear();
    const int index = deviceOf(device);
    if (index < 0)
        return InvalidHandle;
    if (failure(Call::DescriptorRead) != GattOk)
        return failure(Call::DescriptorRead);
    // The skew is not applied here, which is what makes the two calls disagree.
    if (const Characteristic *found = findCharacteristic(index, characteristic.attributeHandle))
        *descriptors = found->descriptors;
    return GattOk;
}

GattStatus FakeGattBackend::writeClientConfiguration(GattHandle service,
                                                     const GattDescriptorInfo &descriptor,
                                                     bool subscribeToNotification)
{
    // Only subscribing is supported; a call to unsubscribe answers InvalidHandle and is not
    // recorded. The handle check must precede the lock below, since it takes m_mutex itself.
    if (!isServiceHandle(service) || !subscribeToNotification)
        return InvalidHandle;
    QMutexLocker locker(&m_mutex);
    // Recorded before the configured status is returned, so a failed write still shows that it was
    // tried.
    m_descriptorWrites.append(descriptor.attributeHandle);
    return failure(Call::DescriptorWrite);
}

GattStatus FakeGattBackend::registerValueChanged(GattHandle service,
                                                 const GattCharacteristicInfo &characteristic,
                                                 ValueChangedCallback callback, void *context,
                                                 GattEventHandle *event)
{
    *event = 0;
    if (!isServiceHandle(service))
        return InvalidHandle;
    if (failure(Call::RegisterEvent) != GattOk)
        return failure(Call::RegisterEvent);
    // Locked only now because isServiceHandle() has taken and released the same mutex.
    QMutexLocker locker(&m_mutex);
    Registration registration;
    registration.service = service;
    registration.characteristic = characteristic.attributeHandle;
    registration.callback = callback;
    // The context is kept as a bare pointer, so its object must live until
    // unregisterValueChanged() returns.
    registration.context = context;
    *event = m_nextEvent++;
    m_registrations.insert(*event, registration);
    return GattOk;
}

void FakeGattBackend::unregisterValueChanged(GattEventHandle event)
{
    // Waits for a running notify() to finish. Once this method returns, no callback for the event
    // runs any more, and its context may be destroyed. The locking order matches notify();
    // reversing it could deadlock.
    QMutexLocker dispatch(&m_dispatchMutex);
    QMutexLocker locker(&m_mutex);
    m_registrations.remove(event);
}

GattStatus FakeGattBackend::writeValue(GattHandle service,
                                       const GattCharacteristicInfo &characteristic,
                                       const QByteArray &value)
{
    if (!isServiceHandle(service))
        return InvalidHandle;
    // A failed write leaves no record, unlike a failed descriptor write.
    if (failure(Call::WriteValue) != GattOk)
        return failure(Call::WriteValue);
    QMutexLocker locker(&m_mutex);
    Write write;
    write.service = service;
    // Stored as passed: the characteristic is not looked up, nor is isWritable checked.
    write.characteristic = characteristic.attributeHandle;
    write.value = value;
    m_writes.append(write);
    return GattOk;
}
