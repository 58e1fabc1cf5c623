#pragma once

#include "bridge/gattbackend.h"

#include <QHash>
#include <QMutex>
#include <QString>
#include <QVector>

// A GATT layer without a radio, for tests of the bridge: a list of devices
// with their services, characteristics and descriptors, failures that a test
// sets per kind of call, and a record of what the bridge opened, wrote and
// registered. notify() delivers a value from a thread of its own, as the
// system's notification thread does.
class FakeGattBackend : public GattBackend
{
public:
    struct Characteristic
    {
        GattCharacteristicInfo info;
        QVector<GattDescriptorInfo> descriptors;
    };

    struct Service
    {
        GattServiceInfo info;
        QString interfacePath; // the service interface of the device
        QVector<Characteristic> characteristics;
    };

    struct Device
    {
        QString path;
        QString friendlyName;
        quint32 nameError = 0;
        quint32 readWriteOpenError = 0; // system error of a read-write open, 0 = opens
        quint32 readOnlyOpenError = 0;
        QVector<Service> services;
    };

    enum class Call {
        DeviceList,
        ServiceList,
        ServiceCount,
        ServiceRead,
        CharacteristicCount,
        CharacteristicRead,
        DescriptorCount,
        DescriptorRead,
        DescriptorWrite,
        RegisterEvent,
        WriteValue
    };

    struct OpenedHandle
    {
        GattHandle handle = 0;
        QString path;
        Access access = Access::ReadWrite;
        Sharing sharing = Sharing::None;
    };

    struct Write
    {
        GattHandle service = 0;
        quint16 characteristic = 0;
        QByteArray value;
    };

    static constexpr GattStatus InvalidHandle = 0x80070006;

    // A device of the camera family at a 12-digit address: one service
    // (handle 0x10) with a readable, notifiable characteristic (0x11) that
    // has one client configuration descriptor (0x13), and a writable
    // characteristic (0x14).
    Device &addCameraDevice(const QString &address, const QString &friendlyName,
                            const QUuid &service, const QUuid &notify, const QUuid &write);
    Device &addDevice(const QString &path, const QString &friendlyName);
    Device &device(int index) { return m_devices[index]; }

    // The status a kind of call answers from now on (for the two listings:
    // any value but GattOk makes them fail).
    void failCall(Call call, GattStatus status) { m_failures.insert(call, status); }
    // Added to every descriptor count, to make count and read disagree.
    void setDescriptorCountSkew(int skew) { m_descriptorCountSkew = skew; }

    QVector<OpenedHandle> openHandles() const;
    QStringList openAttempts() const;
    QVector<Write> writes() const;
    QVector<quint16> descriptorWrites() const;
    int registrationCount() const;
    int badCloseCount() const;

    // Delivers the value to every registration from another thread and
    // returns when the callbacks have run.
    void notify(const QByteArray &value);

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

private:
    struct Registration
    {
        GattHandle service = 0;
        quint16 characteristic = 0;
        ValueChangedCallback callback = nullptr;
        void *context = nullptr;
    };

    GattStatus failure(Call call) const { return m_failures.value(call, GattOk); }
    // The device an open device handle stands for, or -1.
    int deviceOf(GattHandle handle) const;
    bool isServiceHandle(GattHandle handle) const;
    const Service *findService(int device, quint16 attributeHandle) const;
    const Characteristic *findCharacteristic(int device, quint16 attributeHandle) const;

    QVector<Device> m_devices;
    QHash<Call, GattStatus> m_failures;
    int m_descriptorCountSkew = 0;

    QMutex m_dispatchMutex; // held while callbacks run and while one is unregistered
    mutable QMutex m_mutex; // guards everything below
    QVector<OpenedHandle> m_open;
    QStringList m_openAttempts;
    GattHandle m_nextHandle = 100;
    QVector<Write> m_writes;
    QVector<quint16> m_descriptorWrites;
    QHash<GattEventHandle, Registration> m_registrations;
    GattEventHandle m_nextEvent = 1;
    int m_badCloses = 0;
};

inline uint qHash(FakeGattBackend::Call call, uint seed = 0)
{
    return ::qHash(int(call), seed);
}
