#pragma once

#include "device/devicelistentry.h"

#include <QIODevice>
#include <QMutex>
#include <QString>

#include <atomic>

// A byte transport to the camera: a sequential, unbuffered QIODevice that can
// list the devices reachable through it, open one by name, tell whether the
// link is alive and abort its own waits. Lives on the device thread.
class LumexHardware : public QIODevice
{
    Q_OBJECT

public:
    explicit LumexHardware(QObject *parent = nullptr);
    ~LumexHardware() override;

    bool isSequential() const override { return true; }

    // Opens the device named by deviceName(), always ReadWrite | Unbuffered.
    bool open(OpenMode mode) override;
    void close() override;

    virtual QString name() const = 0;
    virtual bool autoDetect() const = 0;
    // Refills items(); the base version only empties the list.
    virtual bool listDevices();
    virtual bool isAlive() = 0;
    virtual bool setTimeout(int msecs);
    virtual bool openDevice() = 0;

    int timeout() const { return m_timeout; }
    QString deviceDescription() const { return m_deviceDescription; }
    bool stopRequested() const { return m_stopRequested.load(); }
    QString deviceName() const { return m_deviceName; }
    QString errorText() const { return m_errorText; }
    QString serialNumber() const { return m_serialNumber; }
    QString chipId() const { return m_chipId; }
    QString iconName() const { return m_iconName; }
    // A copy of the last listing; safe to call from any thread.
    DeviceList items() const;

    void setDeviceName(const QString &name);
    void setChipId(const QString &id);

public slots:
    virtual void stop();

protected:
    // Discards whatever still waits to be read and writes nothing.
    qint64 writeData(const char *data, qint64 len) override;

    void setErrorText(const QString &text) { m_errorText = text; }
    void setSerialNumber(const QString &serial) { m_serialNumber = serial; }
    void setIconName(const QString &icon) { m_iconName = icon; }
    void clearItems();
    void appendItem(const DeviceListEntry &entry);
    // Replaces the whole list in one step.
    void setItems(const DeviceList &items);
    void clearStopRequest() { m_stopRequested.store(false); }

    int m_timeout = 2000;
    QString m_deviceDescription = QStringLiteral("Lumex Camera");

private:
    std::atomic_bool m_stopRequested{false};
    QString m_deviceName;
    QString m_errorText;
    QString m_serialNumber;
    QString m_chipId;
    QString m_iconName;
    mutable QMutex m_itemsMutex;
    DeviceList m_items;
};
