/*
 * Forwards reads and writes to the inner device and folds the bytes that really moved into one
 * running XOR per direction. Neither open() nor close() clears the sums.
 */
#include "device/protocols/checksumdevice.h"

ChecksumDevice::ChecksumDevice(QIODevice *inner, QObject *parent)
    : QIODevice(parent)
    , m_inner(inner)
{}

ChecksumDevice::~ChecksumDevice() = default;

bool ChecksumDevice::open(OpenMode mode)
{
    if (!m_inner)
        return false;
    if (!m_inner->isOpen() && !m_inner->open(mode))
        return false;
    return QIODevice::open(mode | QIODevice::Unbuffered);
}

void ChecksumDevice::close()
{
    QIODevice::close();
}

qint64 ChecksumDevice::readData(char *data, qint64 maxSize)
{
    const qint64 got = m_inner->read(data, maxSize);
    // A result of 0 or -1 leaves the sum alone; 0x12 then 0x34 turn 0 into 0x26.
    for (qint64 i = 0; i < got; ++i)
        m_readSum ^= quint8(data[i]);
    return got;
}

qint64 ChecksumDevice::writeData(const char *data, qint64 len)
{
    const qint64 written = m_inner->write(data, len);
    for (qint64 i = 0; i < written; ++i)
        m_writeSum ^= quint8(data[i]);
    return written;
}
