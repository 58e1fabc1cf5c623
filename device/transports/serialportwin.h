#pragma once

#include <QObject>
#include <QString>

struct termios;

// A small synchronous serial port: opens a port by name, configures baud
// rate, data bits, parity, stop bits and flow control in one go, tells how
// many bytes are waiting, reads and writes with single calls, reads the modem
// and line signals, and keeps an error code with the system's text.
//
// On this system the port is a terminal device set up through termios: a
// name that starts with "/" is the device path, any other name is taken
// below "/dev/" (the port names of the system's port list).
class SerialPortWin : public QObject
{
    Q_OBJECT

public:
    enum Parity { NoParity = 0, EvenParity = 2, OddParity = 3, SpaceParity = 4, MarkParity = 5 };
    enum StopBits { OneStop = 1, TwoStop = 2, OneAndHalfStop = 3 };
    enum FlowControl { NoFlowControl = 0, HardwareControl = 1, SoftwareControl = 2 };
    enum OpenMode { Read = 0x1, Write = 0x2, ReadWrite = Read | Write };

    enum Error {
        NoError = 0,
        DeviceNotFoundError = 1,
        PermissionError = 2,
        ResourceError = 9,
        UnsupportedOperationError = 10,
        UnknownError = 11,
        TimeoutError = 12
    };

    // Modem and line signals of pinoutSignals().
    enum PinoutSignal {
        DataTerminalReadySignal = 0x04,
        DataCarrierDetectSignal = 0x08,
        DataSetReadySignal = 0x10,
        RingIndicatorSignal = 0x20,
        RequestToSendSignal = 0x40,
        ClearToSendSignal = 0x80
    };

    explicit SerialPortWin(QObject *parent = nullptr);
    // Closes the port when it is still open.
    ~SerialPortWin() override;

    // The settings take effect at the next open().
    void setPortName(const QString &name) { m_portName = name; }
    QString portName() const { return m_portName; }
    void setBaudRate(int baudRate) { m_baudRate = baudRate; }
    void setDataBits(int dataBits) { m_dataBits = dataBits; }
    void setParity(int parity) { m_parity = parity; }
    void setStopBits(int stopBits) { m_stopBits = stopBits; }
    void setFlowControl(int flowControl) { m_flowControl = flowControl; }

    // `mode`: bit 0 read, bit 1 write.
    bool open(int mode);
    void close();
    bool isOpen() const { return m_handle >= 0; }

    qint64 bytesAvailable();
    qint64 read(char *data, qint64 maxSize);
    qint64 write(const char *data, qint64 size);

    int pinoutSignals();
    bool isDataTerminalReady();

    int error() const { return m_error; }
    QString errorString() const { return m_errorString; }
    void clearError();

    // Records a system error number (errno; -1 stands for the calling thread's
    // current errno): the code of error() and the text of errorString().
    void setSystemError(int number = -1);
    static QString systemErrorText(int number);
    static int errorCode(int number);

    // The device path that open() uses for a port name.
    static QString devicePath(const QString &name);
    // Changes terminal settings into those of this port: raw bytes, the
    // speed, character size, parity, stop bits and flow control. False when
    // the system knows no such speed or character size.
    bool applySettings(termios *settings) const;

private:
    QString m_portName = QStringLiteral("COM1");
    int m_dataBits = 8;
    int m_parity = NoParity;
    int m_stopBits = OneStop;
    int m_flowControl = NoFlowControl;
    int m_baudRate = 9600;
    int m_handle = -1;
    int m_error = NoError;
    QString m_errorString;
};
