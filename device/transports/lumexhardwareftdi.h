#pragma once

#include "device/lumexhardware.h"
#include "device/transports/ftdidriver.h"

#include <memory>

// The "FTDI" transport: a camera whose USB interface is the family's
// USB-to-serial chip, reached through the chip driver. Lists the chips whose
// USB description is the family's, opens one by its USB serial number at
// 921600 baud with RTS/CTS flow control and reads the device's chip id from
// two EEPROM words on every open.
class LumexHardwareFTDI : public LumexHardware
{
    Q_OBJECT

public:
    // Without a driver the system's driver is used.
    explicit LumexHardwareFTDI(std::shared_ptr<FtdiDriver> driver = nullptr,
                               QObject *parent = nullptr);
    ~LumexHardwareFTDI() override;

    void close() override;
    qint64 bytesAvailable() const override;

    QString name() const override;
    bool autoDetect() const override;
    bool listDevices() override;
    bool isAlive() override;
    bool setTimeout(int msecs) override;
    bool openDevice() override;

    FtdiDriver::Handle handle() const { return m_handle; }

    // The family's chip-id unscrambling: the bits of each of the four bytes
    // are moved by ChipIdBitPermutation (bit i goes to bit
    // ChipIdBitPermutation[i]), the bytes are put in reverse order and the
    // result is XORed with ChipIdMask. The EEPROM words of the devices are
    // written with the inverse of it.
    static quint32 unscrambleChipId(quint32 value);
    static const quint8 ChipIdBitPermutation[8];
    static const quint32 ChipIdMask;

    // EEPROM words that hold the scrambled chip id: low and high half.
    static constexpr quint32 ChipIdWordLow = 67;
    static constexpr quint32 ChipIdWordHigh = 68;
    static constexpr quint32 BaudRate = 921600;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 len) override;

private:
    bool selectFirstDevice();
    bool readChipId();
    // Closes the handle after a failed open; the error text stays.
    void releaseHandle();

    std::shared_ptr<FtdiDriver> m_driver;
    FtdiDriver::Handle m_handle = 0;
};
