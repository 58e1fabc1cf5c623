#pragma once

#include "bridge/gattbackend.h"
#include "bridge/vorn.h"

#include <QUuid>

#include <atomic>
#include <memory>

// The one connection of the library and the work behind its five exports:
// finding the device among the present Bluetooth LE devices, opening its GATT
// service, subscribing to the notify characteristic, writing to the write
// characteristic and keeping the last error text.
//
// The exports are called from one thread at a time; only the notification
// callback runs on the backend's own thread, and it reads nothing but the
// data callback and its context, which are atomic.
class VornBridge
{
public:
    // The library's bridge, created on first use; it lives as long as the
    // library (nothing runs when the library is unloaded).
    static VornBridge *instance();

    // Puts another GATT layer in place of the system's (tests hand in a
    // fake; null goes back to the system's). An open connection is closed
    // first. The bridge does not own the layer.
    void setGattBackend(GattBackend *backend);

    bool connect(const char *name, const char *mac, const char *serviceUuid, const char *notifyUuid,
                 const char *writeUuid, VornDataCallback onData, void *ctx);
    bool send(const void *data, int size);
    void close();

    const char *lastError() const { return m_lastError; }
    const char *connectedAddress() const { return m_connectedAddress; }

    static constexpr int ErrorBufferSize = 1024;
    static constexpr int AddressBufferSize = 1000;
    static constexpr int AddressLength = 12;

private:
    VornBridge();

    GattBackend *backend();
    bool openBleDevice(const char *name, const char *mac);
    bool openServiceDevice();
    bool subscribeCharacteristics();
    enum class Subscription { PassedOver, NotRegistered, Registered };
    Subscription subscribeNotifications(const GattCharacteristicInfo &characteristic);
    // Ends the subscription, then closes the service and the device handle.
    void releaseConnection();
    void clearCallback();
    void setError(const char *format, ...) __attribute__((format(printf, 2, 3)));

    static void notifyCallback(const QByteArray &value, void *context);

    std::unique_ptr<GattBackend> m_systemBackend;
    GattBackend *m_backend = nullptr;

    GattHandle m_device = 0;
    GattHandle m_service = 0;
    GattEventHandle m_event = 0;
    char m_lastError[ErrorBufferSize] = {};
    char m_connectedAddress[AddressBufferSize] = {};
    std::atomic<VornDataCallback> m_onData{nullptr};
    std::atomic<void *> m_context{nullptr};
    QUuid m_serviceUuid;
    QUuid m_notifyUuid;
    QUuid m_writeUuid;
    GattCharacteristicInfo m_writeCharacteristic;
};
