/*
 * Hands out whatever list of ports was last put in, under a mutex, so that one thread can change
 * it while another asks.
 */
#include "tests/support/fakeserialportlist.h"

#include <QMutexLocker>

void FakeSerialPortList::setPorts(const QList<Port> &ports)
{
    QMutexLocker locker(&m_mutex);
    m_ports = ports;
}

QList<SerialPortList::Port> FakeSerialPortList::availablePorts()
{
    QMutexLocker locker(&m_mutex);
    return m_ports;
}

SerialPortList::Port FakeSerialPortList::cameraPort(const QString &portName,
                                                    const QString &serialNumber)
{
    Port port;
    port.portName = portName;
    // "ttyUSB0" becomes "/dev/ttyUSB0", while a name that starts with a slash is taken as the full
    // path.
    port.systemLocation
            = portName.startsWith(QLatin1Char('/')) ? portName : QStringLiteral("/dev/") + portName;
    port.description = QStringLiteral("Lumex Camera");
    port.manufacturer = QStringLiteral("FTDI");
    port.serialNumber = serialNumber;
    port.hasVendorIdentifier = true;
    port.vendorIdentifier = 0x0403;
    port.hasProductIdentifier = true;
    port.productIdentifier = 0x6001;
    return port;
}
