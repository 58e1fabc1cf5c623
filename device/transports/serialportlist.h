#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include <memory>

// The serial ports the system reports, with what it knows of each port's USB
// adapter. The system's list is made by createSystemList(); tests put a fake
// in its place.
class SerialPortList
{
public:
    struct Port
    {
        QString portName;
        QString systemLocation;
        QString description;
        QString manufacturer;
        QString serialNumber;
        bool hasVendorIdentifier = false;
        quint16 vendorIdentifier = 0;
        bool hasProductIdentifier = false;
        quint16 productIdentifier = 0;
    };

    virtual ~SerialPortList() = default;

    // The present ports, in the system's order.
    virtual QList<Port> availablePorts() = 0;

    static std::unique_ptr<SerialPortList> createSystemList();
};
