/*
 * Reaches a USB serial chip through a driver interface and keeps one driver handle, where 0 means
 * closed. Opening settles on a serial number, either the given device name or the first listed
 * match, then opens the chip, configures it and reads its id. Any failure after the chip is open
 * closes the handle again, so a failed open leaves none behind. Reads and writes are single driver
 * calls whose status becomes the error text. The id is stored scrambled in the EEPROM and is
 * decoded here.
 */
#include "device/transports/lumexhardwareftdi.h"

#include <QByteArray>

#include <algorithm>
#include <climits>

const quint8 LumexHardwareFTDI::ChipIdBitPermutation[8] = {5, 2, 7, 0, 3, 6, 1, 4};
const quint32 LumexHardwareFTDI::ChipIdMask = 0x0B5E3A71u;

namespace {

// Moves each set bit to its place in the table and leaves the others 0. For 0x03, bit 0 goes to
// bit 5 and bit 1 to bit 2, which gives 0x24. The table must hold each of 0 to 7 once, or two bits
// would land on one place and information would be lost.
quint8 permuteBits(quint8 byte)
{
    quint8 result = 0;
    for (int bit = 0; bit < 8; ++bit) {
        if (byte & (1u << bit))
            result |= quint8(1u << LumexHardwareFTDI::ChipIdBitPermutation[bit]);
    }
    return result;
}

QString hex(quint32 value)
{
    return QStringLiteral("0x") + QString::number(value, 16);
}

} // namespace

LumexHardwareFTDI::LumexHardwareFTDI(std::shared_ptr<FtdiDriver> driver, QObject *parent)
    : LumexHardware(parent)
    , m_driver(driver ? std::move(driver) : FtdiDriver::createSystemDriver())
{
    setIconName(QStringLiteral("chip.svg"));
}

LumexHardwareFTDI::~LumexHardwareFTDI()
{
    // Closes only the driver's handle, so that it is not leaked when the object is destroyed while
    // open.
    if (m_handle)
        m_driver->close(m_handle);
}

// For 1, the lowest byte 0x01 becomes 0x20 and moves to the top, giving 0x20000000; the XOR with
// the mask then yields 0x2B5E3A71. An input of 0 yields the mask itself.
quint32 LumexHardwareFTDI::unscrambleChipId(quint32 value)
{
    quint32 result = 0;
    for (int i = 0; i < 4; ++i) {
        const quint8 byte = quint8(value >> (8 * i));
        // Byte 0 ends up highest, byte 3 lowest.
        result |= quint32(permuteBits(byte)) << (8 * (3 - i));
    }
    return result ^ ChipIdMask;
}

void LumexHardwareFTDI::close()
{
    if (m_handle) {
        m_driver->close(m_handle);
        // Zeroing the handle keeps a second close() or the destructor from closing it again.
        m_handle = 0;
    }
    LumexHardware::close();
}

qint64 LumexHardwareFTDI::bytesAvailable() const
{
    // A closed device or a failed query counts as an empty driver queue. Bytes that QIODevice has
    // already buffered are added, because they have left that queue but not yet reached the
    // caller.
    quint32 queued = 0;
    if (!m_handle || m_driver->receiveQueueStatus(m_handle, &queued) != FtdiDriver::Ok)
        queued = 0;
    return qint64(queued) + QIODevice::bytesAvailable();
}

QString LumexHardwareFTDI::name() const
{
    return QStringLiteral("FTDI");
}

bool LumexHardwareFTDI::autoDetect() const
{
    return true;
}

bool LumexHardwareFTDI::listDevices()
{
    LumexHardware::listDevices();
    quint32 count = 0;
    if (m_driver->createDeviceInfoList(&count) != FtdiDriver::Ok)
        return false;
    for (quint32 index = 0; index < count; ++index) {
        char serial[FtdiDriver::SerialNumberSize] = {};
        char description[FtdiDriver::DescriptionSize] = {};
        FtdiDriver::DeviceInfo info;
        // A chip that cannot be queried is left out, and the search goes on with the next one.
        if (m_driver->deviceInfo(index, &info, serial, description) != FtdiDriver::Ok)
            continue;
        // The driver's texts are NUL-terminated; a full buffer is cut at its end.
        const QString serialText
                = QString::fromLatin1(serial, int(qstrnlen(serial, sizeof serial)));
        const QString descriptionText
                = QString::fromLatin1(description, int(qstrnlen(description, sizeof description)));
        // The description must match exactly, including case; chips with another description are
        // not offered.
        if (descriptionText != m_deviceDescription)
            continue;
        DeviceListEntry entry;
        entry.title = descriptionText;
        entry.name = serialText;
        entry.id = serialText;
        entry.description
                = QStringLiteral("Device: %1\n").arg(index)
                  + QStringLiteral(" Flags: %1\n").arg(hex(info.flags))
                  + QStringLiteral(" Type: %1\n").arg(hex(info.type))
                  + QStringLiteral(" ID: %1\n").arg(hex(info.id))
                  + QStringLiteral(" LocId: %1\n").arg(hex(info.locId))
                  + QStringLiteral(" SerialNumber: %1\n").arg(serialText)
                  + QStringLiteral(" Description: %1\n").arg(descriptionText)
                  + QStringLiteral(" ftHandle: 0x%1\n").arg(info.handle, 8, 16, QLatin1Char('0'));
        appendItem(entry);
    }
    return true;
}

bool LumexHardwareFTDI::isAlive()
{
    quint32 receive = 0;
    quint32 transmit = 0;
    quint32 events = 0;
    // Only the status matters; the counts are there because the call needs somewhere to put them.
    return m_driver->status(m_handle, &receive, &transmit, &events) == FtdiDriver::Ok;
}

bool LumexHardwareFTDI::setTimeout(int msecs)
{
    LumexHardware::setTimeout(msecs);
    // The driver takes an unsigned value, so a negative time-out becomes 0 instead of wrapping to
    // a huge one. The same value is used for reading and writing.
    const quint32 ms = quint32(std::max(0, msecs));
    return m_driver->setTimeouts(m_handle, ms, ms) == FtdiDriver::Ok;
}

bool LumexHardwareFTDI::openDevice()
{
    if (!deviceName().isEmpty())
        setSerialNumber(deviceName());
    else if (!selectFirstDevice())
        return false;

    FtdiDriver::Handle handle = 0;
    const QByteArray serial = serialNumber().toLatin1();
    const FtdiDriver::Status opened
            = m_driver->openEx(serial.constData(), FtdiDriver::OpenBySerialNumber, &handle);
    if (opened != FtdiDriver::Ok) {
        setErrorText(QStringLiteral("FTDI Device open error: %1").arg(opened));
        return false;
    }
    // The member has to be set before the steps below, since setTimeout, readChipId and
    // releaseHandle all work on it.
    m_handle = handle;

    if (m_driver->setBaudRate(m_handle, BaudRate) != FtdiDriver::Ok) {
        setErrorText(QStringLiteral("FTDI Set baud rate error"));
        releaseHandle();
        return false;
    }
    if (m_driver->setFlowControl(m_handle, FtdiDriver::FlowRtsCts, 0, 0) != FtdiDriver::Ok) {
        setErrorText(QStringLiteral("FTDI Set flow control error"));
        releaseHandle();
        return false;
    }
    // A time-out chosen earlier has to be given to the newly opened handle, which does not know it
    // yet.
    if (!setTimeout(timeout())) {
        setErrorText(QStringLiteral("FTDI Set timeouts error"));
        releaseHandle();
        return false;
    }
    // No error text is set here because readChipId has already set one with the driver's status.
    if (!readChipId()) {
        releaseHandle();
        return false;
    }
    return true;
}

qint64 LumexHardwareFTDI::readData(char *data, qint64 maxSize)
{
    quint32 got = 0;
    // The driver counts in 32 bits, so a larger request is capped and not wrapped; the caller sees
    // the smaller count in the result.
    const quint32 wanted = quint32(std::min<qint64>(maxSize, UINT_MAX));
    const FtdiDriver::Status status = m_driver->read(m_handle, data, wanted, &got);
    if (status != FtdiDriver::Ok) {
        setErrorText(QStringLiteral("Failed to read the data, error: %1").arg(status));
        return 0;
    }
    return qint64(got);
}

qint64 LumexHardwareFTDI::writeData(const char *data, qint64 len)
{
    LumexHardware::writeData(data, len);
    quint32 written = 0;
    // Capped like the read, so a very long write is reported as partial.
    const quint32 count = quint32(std::min<qint64>(len, UINT_MAX));
    const FtdiDriver::Status status = m_driver->write(m_handle, data, count, &written);
    if (status != FtdiDriver::Ok) {
        setErrorText(QStringLiteral("Failed to write the data, error: %1").arg(status));
        return 0;
    }
    return qint64(written);
}

bool LumexHardwareFTDI::selectFirstDevice()
{
    // Cleared first, so that a failed search does not leave the serial number of an earlier
    // device.
    setSerialNumber(QString());
    if (!listDevices())
        return false;
    const DeviceList list = items();
    if (list.isEmpty()) {
        setErrorText(QStringLiteral("FTDI Device not found."));
        return false;
    }
    // The entry's id holds the USB serial number, which is what openDevice opens by.
    setSerialNumber(list.first().id);
    return true;
}

bool LumexHardwareFTDI::readChipId()
{
    setChipId(QString());
    quint16 low = 0;
    quint16 high = 0;
    FtdiDriver::Status status = m_driver->readEepromWord(m_handle, ChipIdWordLow, &low);
    // The second word is read only after the first succeeded, so the status reported below belongs
    // to the read that failed.
    if (status == FtdiDriver::Ok)
        status = m_driver->readEepromWord(m_handle, ChipIdWordHigh, &high);
    if (status != FtdiDriver::Ok) {
        setErrorText(QStringLiteral("FTDI Error: %1").arg(status));
        return false;
    }
    // The high word fills the upper 16 bits: 0x1234 and 0x5678 make 0x12345678.
    const quint32 value = (quint32(high) << 16) | low;
    // Padding to 8 digits keeps leading zeros: two words of 0 give "0B5E3A71". The upper case is
    // applied last, to the digits as well.
    setChipId(QStringLiteral("%1").arg(unscrambleChipId(value), 8, 16, QLatin1Char('0')).toUpper());
    return true;
}

void LumexHardwareFTDI::releaseHandle()
{
    m_driver->close(m_handle);
    m_handle = 0;
    // The identity goes with the handle, so a failed open does not look like a known device.
    setChipId(QString());
    setSerialNumber(QString());
}
