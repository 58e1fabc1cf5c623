/*
 * Holds what the transports share: the open and close sequence, the stop flag and the device list.
 * open() clears the old error and stop request, lets the subclass connect in openDevice(), and
 * only then marks the QIODevice open, so isOpen() is still false while openDevice() runs. The list
 * has its own mutex, which lets items() copy it while another thread changes it.
 */
#include "device/lumexhardware.h"

#include <QMutexLocker>

LumexHardware::LumexHardware(QObject *parent)
    : QIODevice(parent)
{}

LumexHardware::~LumexHardware() = default;

bool LumexHardware::open(OpenMode mode)
{
    Q_UNUSED(mode)
    if (isOpen())
        return false;
    m_errorText.clear();
    // close() leaves the flag set, so without this the next session would begin with a stop
    // already requested.
    m_stopRequested.store(false);
    if (!openDevice())
        return false;
    return QIODevice::open(QIODevice::ReadWrite | QIODevice::Unbuffered);
}

void LumexHardware::close()
{
    stop();
    m_errorText.clear();
    m_chipId.clear();
    m_serialNumber.clear();
    QIODevice::close();
}

bool LumexHardware::listDevices()
{
    clearItems();
    return true;
}

bool LumexHardware::setTimeout(int msecs)
{
    m_timeout = msecs;
    return true;
}

DeviceList LumexHardware::items() const
{
    QMutexLocker locker(&m_itemsMutex);
    return m_items;
}

void LumexHardware::setDeviceName(const QString &name)
{
    if (name == m_deviceName)
        return;
    m_deviceName = name;
    // An open transport keeps its old connection until it is reopened under the new name.
    if (isOpen()) {
        close();
        open(QIODevice::ReadWrite);
    }
}

void LumexHardware::setChipId(const QString &id)
{
    m_chipId = id;
}

void LumexHardware::stop()
{
    m_stopRequested.store(true);
}

qint64 LumexHardware::writeData(const char *data, qint64 len)
{
    Q_UNUSED(data)
    Q_UNUSED(len)
    if (bytesAvailable() > 0)
        readAll();
    return 0;
}

void LumexHardware::clearItems()
{
    QMutexLocker locker(&m_itemsMutex);
    m_items.clear();
}

void LumexHardware::appendItem(const DeviceListEntry &entry)
{
    QMutexLocker locker(&m_itemsMutex);
    m_items.append(entry);
}

void LumexHardware::setItems(const DeviceList &items)
{
    QMutexLocker locker(&m_itemsMutex);
    m_items = items;
}
