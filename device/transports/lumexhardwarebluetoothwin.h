#pragma once

#include "device/transports/bluetoothledevicelist.h"
#include "device/transports/lumexhardwarebluetoothbase.h"

#include <QByteArray>
#include <QMutex>

#include <memory>

class QLibrary;

// The "Bluetooth" transport through the bridge library Vorn, loaded by name
// from the program's folder when the transport is made. The bridge finds and
// opens the device, subscribes to its notifications and calls back with every
// notification's bytes on a thread of its own; the callback only queues the
// bytes to this object, which keeps them in a buffer until a read takes them.
// The present devices are listed through the system's Bluetooth LE device list.
//
// Without the library, or without one of its functions, the transport stays
// unusable for the whole run: it lists nothing, opens nothing, reads and
// writes nothing.
class LumexHardwareBluetoothWin : public LumexHardwareBluetoothBase
{
    Q_OBJECT

public:
    explicit LumexHardwareBluetoothWin(QObject *parent = nullptr);
    // With the library file (as QLibrary takes it) and the device list given.
    LumexHardwareBluetoothWin(const QString &libraryFileName,
                              std::unique_ptr<BluetoothLeDeviceList> deviceList,
                              QObject *parent = nullptr);
    // Ends an open connection, so that no callback reaches a destroyed object.
    ~LumexHardwareBluetoothWin() override;

    void close() override;
    bool autoDetect() const override;
    bool listDevices() override;
    bool isAlive() override;
    bool openDevice() override;

    bool isLibraryLoaded() const;

    // The data callback handed to the bridge; `context` is the transport.
    static void onBridgeData(const void *data, int size, void *context);

public slots:
    void receiveData(const QByteArray &data);

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 len) override;

private:
    using DataCallback = void (*)(const void *data, int size, void *ctx);
    using ConnectFunction = bool (*)(const char *name, const char *mac, const char *serviceUuid,
                                     const char *notifyUuid, const char *writeUuid,
                                     DataCallback onData, void *ctx);
    using SendFunction = bool (*)(const void *data, int size);
    using CloseFunction = void (*)();
    using TextFunction = const char *(*)();

    void bindLibrary(const QString &fileName);

    QLibrary *m_library = nullptr;
    ConnectFunction m_connect = nullptr;
    SendFunction m_send = nullptr;
    CloseFunction m_close = nullptr;
    TextFunction m_lastError = nullptr;
    TextFunction m_connectedAddress = nullptr;
    std::unique_ptr<BluetoothLeDeviceList> m_deviceList;

    QMutex m_bufferMutex; // guards m_receiveBuffer
    QByteArray m_receiveBuffer;
};
