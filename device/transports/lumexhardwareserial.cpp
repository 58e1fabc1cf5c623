/*
 * Runs a camera over a serial port, using one port object that is configured at construction and
 * opened later by name. Listing filters the system's ports, and opening lists them again to find
 * the serial number that belongs to the chosen name. Reading polls the port and keeps its own
 * time-out, while writing hands the data over in one call. The port is a QObject child of the
 * transport and is destroyed with it.
 */
#include "device/transports/lumexhardwareserial.h"

#include "device/transports/serialportwin.h"

#include <QElapsedTimer>
#include <QThread>

namespace {

QString orNotAvailable(const QString &value)
{
    return value.isEmpty() ? QStringLiteral("N/A") : value;
}

QString identifier(bool present, quint16 value)
{
    // The number is plain lower-case hex without prefix or padding, so 0x00AB shows as "ab". The
    // flag is needed because 0 is a possible value and cannot mean that it is absent.
    return present ? QString::number(value, 16) : QStringLiteral("N/A");
}

} // namespace

LumexHardwareSerial::LumexHardwareSerial(std::unique_ptr<SerialPortList> ports, QObject *parent)
    : LumexHardware(parent)
    , m_ports(ports ? std::move(ports) : SerialPortList::createSystemList())
    , m_port(new SerialPortWin(this))
{
    setIconName(QStringLiteral("serial-port.svg"));
    m_port->setStopBits(SerialPortWin::OneStop);
    m_port->setParity(SerialPortWin::NoParity);
    m_port->setDataBits(8);
    m_port->setFlowControl(SerialPortWin::HardwareControl);
    m_port->setBaudRate(921600);
}

LumexHardwareSerial::~LumexHardwareSerial() = default;

void LumexHardwareSerial::close()
{
    m_port->close();
    LumexHardware::close();
}

qint64 LumexHardwareSerial::bytesAvailable() const
{
    // Adds what QIODevice has already taken from the port into its own buffer, so those bytes are
    // not overlooked.
    return m_port->bytesAvailable() + QIODevice::bytesAvailable();
}

QString LumexHardwareSerial::name() const
{
    return QStringLiteral("Serial");
}

bool LumexHardwareSerial::autoDetect() const
{
    return true;
}

bool LumexHardwareSerial::listDevices()
{
    LumexHardware::listDevices();
    const QList<SerialPortList::Port> ports = m_ports->availablePorts();
    for (const SerialPortList::Port &port : ports) {
        // Either match is enough: a port with a different description is still listed if its
        // manufacturer is exactly "FTDI".
        if (port.description != m_deviceDescription && port.manufacturer != QLatin1String("FTDI"))
            continue;
        DeviceListEntry entry;
        entry.title = port.portName;
        // The port name serves as the key: openDevice opens by it and looks the entry up again
        // through it.
        entry.name = port.portName;
        entry.id = port.serialNumber;
        entry.description
                = QStringLiteral("Port: %1\n").arg(port.portName)
                  + QStringLiteral(" Location: %1\n").arg(port.systemLocation)
                  + QStringLiteral(" Description: %1\n").arg(orNotAvailable(port.description))
                  + QStringLiteral(" Manufacturer: %1\n").arg(orNotAvailable(port.manufacturer))
                  + QStringLiteral(" Serial number: %1\n").arg(orNotAvailable(port.serialNumber))
                  + QStringLiteral(" Vendor Identifier: %1\n")
                            .arg(identifier(port.hasVendorIdentifier, port.vendorIdentifier))
                  + QStringLiteral(" Product Identifier: %1\n")
                            .arg(identifier(port.hasProductIdentifier, port.productIdentifier));
        appendItem(entry);
    }
    return true;
}

bool LumexHardwareSerial::isAlive()
{
    // Clears any older error first, so that only the query on the next line can make the check
    // fail. That query's answer is not used, only the error it may leave.
    m_port->clearError();
    m_port->isDataTerminalReady();
    return m_port->error() == SerialPortWin::NoError;
}

bool LumexHardwareSerial::setTimeout(int msecs)
{
    // Nothing is passed on to the port, because readData compares the elapsed time with timeout()
    // itself.
    return LumexHardware::setTimeout(msecs);
}

bool LumexHardwareSerial::openDevice()
{
    // The list is renewed on every open, since ports may have come or gone. With no matching port
    // at all, opening ends here, even if a name was given.
    if (!listDevices())
        return false;
    const DeviceList list = items();
    if (list.isEmpty())
        return false;
    // No port is picked automatically; the name must have been chosen beforehand.
    if (deviceName().isEmpty()) {
        setErrorText(QStringLiteral("Preffered port not selected"));
        return false;
    }
    m_port->setPortName(deviceName());
    if (!m_port->open(SerialPortWin::ReadWrite)) {
        setErrorText(QStringLiteral("Failed to open port %1, error: %2")
                             .arg(m_port->portName(), m_port->errorString()));
        return false;
    }
    // Takes the serial number from the entry with the opened port's name. If no entry has that
    // name, the port stays open and the serial number is left unchanged.
    for (const DeviceListEntry &entry : list) {
        if (entry.name == m_port->portName()) {
            setSerialNumber(entry.id);
            break;
        }
    }
    return true;
}

qint64 LumexHardwareSerial::readData(char *data, qint64 maxSize)
{
    if (maxSize <= 0)
        return 0;
    QElapsedTimer timer;
    timer.start();
    qint64 total = 0;
    for (;;) {
        // On a time-out the bytes collected so far are returned, possibly 0. A stop request
        // returns 0 even when some bytes were already copied to data.
        if (timer.elapsed() > timeout())
            return total;
        if (stopRequested())
            return 0;
        const qint64 waiting = m_port->bytesAvailable();
        if (waiting > 0) {
            // Never asks for more than is waiting or than still fits. For 10 wanted with 4
            // waiting, it takes 4; if 8 are waiting next, it takes the missing 6 and leaves 2 in
            // the port.
            const qint64 wanted = qMin(waiting, maxSize - total);
            const qint64 got = m_port->read(data + total, wanted);
            total += got;
            // A failed read leaves only what arrived before it.
            if (got < wanted)
                return total;
            if (total == maxSize)
                return total;
            // The time-out counts from the last arrival.
            timer.restart();
        }
        // The pause keeps the polling from using a whole processor core; the calling thread is
        // blocked meanwhile and handles no events.
        QThread::msleep(1);
        QThread::yieldCurrentThread();
    }
}

qint64 LumexHardwareSerial::writeData(const char *data, qint64 len)
{
    LumexHardware::writeData(data, len);
    const qint64 written = m_port->write(data, len);
    // Anything but the full length sets the error text, yet the port's own result is still
    // returned, so the caller can see how much was taken.
    if (written == len)
        return written;
    setErrorText(QStringLiteral("Failed to write all the data to port %1, error: %2")
                         .arg(m_port->portName(), m_port->errorString()));
    return written;
}
