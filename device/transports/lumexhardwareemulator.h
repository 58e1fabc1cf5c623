#pragma once

#include "device/lumexhardware.h"

// The transport of the built-in emulator: one device, which answers the
// identification request as "emulator". Used only when chosen by name.
class LumexHardwareEmulator : public LumexHardware
{
    Q_OBJECT

public:
    explicit LumexHardwareEmulator(QObject *parent = nullptr);
    ~LumexHardwareEmulator() override;

    void close() override;

    QString name() const override;
    bool autoDetect() const override;
    bool listDevices() override;
    bool isAlive() override;
    bool openDevice() override;

    // The emulated device's chip id.
    static const char *const ChipId;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 len) override;
};
