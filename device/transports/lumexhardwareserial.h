#pragma once

#include "device/lumexhardware.h"
#include "device/transports/serialportlist.h"

#include <memory>

class SerialPortWin;

// The "Serial" transport: a camera whose USB adapter the system shows as a
// serial port, with the family's description or made by the chip maker.
// Opens the port named by deviceName() at 921600 baud, 8N1, RTS/CTS; reads
// poll the port until the asked count has arrived or nothing came for the
// time-out. The serial number is the port adapter's; there is no chip id.
class LumexHardwareSerial : public LumexHardware
{
    Q_OBJECT

public:
    // Without a port list the system's list is used.
    explicit LumexHardwareSerial(std::unique_ptr<SerialPortList> ports = nullptr,
                                 QObject *parent = nullptr);
    ~LumexHardwareSerial() override;

    void close() override;
    qint64 bytesAvailable() const override;

    QString name() const override;
    bool autoDetect() const override;
    bool listDevices() override;
    bool isAlive() override;
    bool setTimeout(int msecs) override;
    bool openDevice() override;

    SerialPortWin *port() const { return m_port; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 len) override;

private:
    std::unique_ptr<SerialPortList> m_ports;
    SerialPortWin *m_port;
};
