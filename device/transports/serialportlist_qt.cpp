// The serial port list of Qt SerialPort.

#include "device/transports/serialportlist.h"

#include <QSerialPortInfo>

namespace {

class QtSerialPortList : public SerialPortList
{
public:
    QList<Port> availablePorts() override
    {
        QList<Port> ports;
        const QList<QSerialPortInfo> infos = QSerialPortInfo::availablePorts();
        for (const QSerialPortInfo &info : infos) {
            Port port;
            port.portName = info.portName();
            port.systemLocation = info.systemLocation();
            port.description = info.description();
            port.manufacturer = info.manufacturer();
            port.serialNumber = info.serialNumber();
            port.hasVendorIdentifier = info.hasVendorIdentifier();
            port.vendorIdentifier = info.vendorIdentifier();
            port.hasProductIdentifier = info.hasProductIdentifier();
            port.productIdentifier = info.productIdentifier();
            ports.append(port);
        }
        return ports;
    }
};

} // namespace

std::unique_ptr<SerialPortList> SerialPortList::createSystemList()
{
    return std::make_unique<QtSerialPortList>();
}
