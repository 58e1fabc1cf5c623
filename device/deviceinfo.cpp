/*
 * Adds change signals and a Qt string name to the plain device type it wraps.
 */
#include "device/deviceinfo.h"

DeviceInfo::DeviceInfo(QObject *parent)
    : QObject(parent)
{}

void DeviceInfo::setType(DeviceType::Type type)
{
    if (m_device.type() == type)
        return;
    m_device.setType(type);
    emit deviceChanged();
}

QString DeviceInfo::name() const
{
    return QString::fromStdString(m_device.name());
}
