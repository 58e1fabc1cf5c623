#pragma once

#include <QByteArray>
#include <QString>
#include <QUuid>
#include <QVector>
#include <QtGlobal>

// The operating system's Bluetooth LE services as the bridge uses them: a
// listing of the present device interfaces of a class (the Bluetooth LE
// devices, or the GATT services with one UUID), opening an interface path,
// and the GATT calls on an opened device or service (services,
// characteristics, descriptors, notifications, value writes).
//
// Interface paths name their device's address as the 12 hexadecimal digits
// that follow "#dev_" (in any letter case); a service interface's path holds
// the address of the device it belongs to.
//
// Status codes: GATT calls answer GattOk or an HRESULT-style failure code;
// opening and name reads answer a system error code (0 = none).

using GattHandle = quintptr;      // 0 = none
using GattEventHandle = quintptr; // 0 = none
using GattStatus = quint32;

constexpr GattStatus GattOk = 0;

struct GattUuid
{
    bool isShort = false;  // a 16-bit UUID of the Bluetooth base range
    quint16 shortUuid = 0; // when isShort
    QUuid longUuid;        // when not isShort
};

struct GattServiceInfo
{
    GattUuid uuid;
    quint16 attributeHandle = 0;
};

struct GattCharacteristicInfo
{
    quint16 serviceHandle = 0;
    GattUuid uuid;
    quint16 attributeHandle = 0;
    quint16 valueHandle = 0;
    bool isReadable = false;
    bool isWritable = false;
    bool isWritableWithoutResponse = false;
    bool isSignedWritable = false;
    bool isNotifiable = false;
    bool isIndicatable = false;
};

struct GattDescriptorInfo
{
    quint16 serviceHandle = 0;
    quint16 characteristicHandle = 0;
    GattUuid uuid;
    quint16 attributeHandle = 0;
};

struct DeviceInterfaceInfo
{
    QString path;
    QString friendlyName;
    quint32 nameError = 0; // system error code when the friendly name could not be read
};

class GattBackend
{
public:
    // Called for every changed value of a registered characteristic, on a
    // thread of the backend (never the caller's); the value is valid only
    // during the call.
    using ValueChangedCallback = void (*)(const QByteArray &value, void *context);

    enum class Access { ReadWrite, ReadOnly };
    enum class Sharing { None, Read, ReadWrite };

    // The interface class of the Bluetooth LE devices.
    static QUuid leDeviceInterfaceClass()
    {
        return QUuid(0x781aee18, 0x7733, 0x4ce4, 0xad, 0xd0, 0x91, 0xf4, 0x1c, 0x67, 0xb5, 0x92);
    }

    virtual ~GattBackend() = default;

    // The present interfaces of a class, in enumeration order; false when the
    // class cannot be enumerated at all.
    virtual bool presentInterfaces(const QUuid &interfaceClass,
                                   QVector<DeviceInterfaceInfo> *interfaces)
            = 0;
    // Opens an interface path; 0 with *error set when it cannot be opened.
    virtual GattHandle openInterface(const QString &path, Access access, Sharing sharing,
                                     quint32 *error)
            = 0;
    virtual void closeHandle(GattHandle handle) = 0;

    // On a device handle: the primary services, the characteristics of one
    // service and the descriptors of one characteristic. The count queries
    // answer how many entries the matching read will give.
    virtual GattStatus serviceCount(GattHandle device, int *count) = 0;
    virtual GattStatus readServices(GattHandle device, QVector<GattServiceInfo> *services) = 0;
    virtual GattStatus characteristicCount(GattHandle device, const GattServiceInfo &service,
                                           int *count)
            = 0;
    virtual GattStatus readCharacteristics(GattHandle device, const GattServiceInfo &service,
                                           QVector<GattCharacteristicInfo> *characteristics)
            = 0;
    virtual GattStatus descriptorCount(GattHandle device,
                                       const GattCharacteristicInfo &characteristic, int *count)
            = 0;
    virtual GattStatus readDescriptors(GattHandle device,
                                       const GattCharacteristicInfo &characteristic,
                                       QVector<GattDescriptorInfo> *descriptors)
            = 0;

    // On a service handle: sets a client characteristic configuration value
    // on a descriptor (notifications on or off).
    virtual GattStatus writeClientConfiguration(GattHandle service,
                                                const GattDescriptorInfo &descriptor,
                                                bool subscribeToNotification)
            = 0;
    // On a service handle: delivers every changed value of the characteristic
    // to the callback until unregisterValueChanged.
    virtual GattStatus
    registerValueChanged(GattHandle service, const GattCharacteristicInfo &characteristic,
                         ValueChangedCallback callback, void *context, GattEventHandle *event)
            = 0;
    // When this returns, the callback of the registration is not running and
    // is never called again.
    virtual void unregisterValueChanged(GattEventHandle event) = 0;
    // On a service handle: writes one value to the characteristic.
    virtual GattStatus writeValue(GattHandle service, const GattCharacteristicInfo &characteristic,
                                  const QByteArray &value)
            = 0;
};
