#pragma once

#include "device/transports/serialportlist.h"

#include <QMutex>

// A serial port list that reports the ports a test put into it.
class FakeSerialPortList : public SerialPortList
{
public:
    void setPorts(const QList<Port> &ports);
    QList<Port> availablePorts() override;

    // A port as a USB adapter of the camera family shows it.
    static Port cameraPort(const QString &portName, const QString &serialNumber);

private:
    QMutex m_mutex;
    QList<Port> m_ports;
};
