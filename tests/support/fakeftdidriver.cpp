/*
 * Plays the FTDI driver for tests from chips held in memory. A test prepares a Chip, plugs it in
 * and may set failures; the transport then builds the device list, reads its entries, opens a chip
 * by serial number and works through the returned handle. A write goes through the chip's
 * responder, whose answer lands in the receive buffer that read() drains. Opens, settings, reads
 * and writes leave their traces in one Record. One non-recursive mutex guards chips, failures and
 * record.
 */
#include "tests/support/fakeftdidriver.h"

#include "device/transports/lumexhardwareftdi.h"

#include <QMutexLocker>

#include <algorithm>
#include <cstring>

namespace {

// Moves bit ChipIdBitPermutation[i] back to bit i.
quint8 unpermuteBits(quint8 byte)
{
    quint8 result = 0;
    for (int bit = 0; bit < 8; ++bit) {
        // An entry of 5 at index 0 turns input 0x20 into 0x01.
        if (byte & (1u << LumexHardwareFTDI::ChipIdBitPermutation[bit]))
            result |= quint8(1u << bit);
    }
    return result;
}

// Longer text is cut to size bytes. Text that fills the whole buffer gets no terminator, so a
// reader must bound its scan by the size.
void copyText(const QByteArray &text, char *buffer, int size)
{
    const int n = std::min(int(text.size()), size);
    std::memcpy(buffer, text.constData(), size_t(n));
    if (n < size)
        buffer[n] = '\0';
}

} // namespace

quint32 FakeFtdiDriver::scrambleChipId(quint32 chipId)
{
    // The mask covers the finished chip id, so it is removed before bytes and bits are moved.
    const quint32 masked = chipId ^ LumexHardwareFTDI::ChipIdMask;
    quint32 result = 0;
    for (int i = 0; i < 4; ++i) {
        // The highest byte of the chip id came from byte 0 of the stored value.
        const quint8 byte = quint8(masked >> (8 * (3 - i)));
        // A masked value of 0x11223344 puts the unpermuted 0x11 into the lowest byte and the
        // unpermuted 0x44 into the highest.
        result |= quint32(unpermuteBits(byte)) << (8 * i);
    }
    return result;
}

// Call it before plug(), which copies the chip. A scrambled value of 0xAABBCCDD is split into
// 0xCCDD for the low word and 0xAABB for the high word.
void FakeFtdiDriver::storeChipId(Chip *chip, quint32 chipId)
{
    const quint32 stored = scrambleChipId(chipId);
    chip->eeprom[LumexHardwareFTDI::ChipIdWordLow] = quint16(stored & 0xFFFF);
    chip->eeprom[LumexHardwareFTDI::ChipIdWordHigh] = quint16(stored >> 16);
}

// Chips are never taken out of m_chips, only marked unplugged, so the returned index and those in
// m_listed stay valid.
int FakeFtdiDriver::plug(const Chip &chip)
{
    QMutexLocker locker(&m_mutex);
    Plugged plugged;
    plugged.chip = chip;
    m_chips.append(plugged);
    return m_chips.size() - 1;
}

// Marks each chip with this serial number. An open handle stays known, so reads and writes answer
// IoError and close() still works.
void FakeFtdiDriver::unplug(const QByteArray &serialNumber)
{
    QMutexLocker locker(&m_mutex);
    for (Plugged &plugged : m_chips) {
        if (plugged.chip.serialNumber == serialNumber)
            plugged.chip.unplugged = true;
    }
}

// Queue after the chip is opened: openEx() empties the receive buffer.
void FakeFtdiDriver::queue(const QByteArray &serialNumber, const QByteArray &bytes)
{
    QMutexLocker locker(&m_mutex);
    for (Plugged &plugged : m_chips) {
        if (plugged.chip.serialNumber == serialNumber)
            plugged.receive.append(bytes);
    }
}

// Replaces the whole set, so a default Failures clears earlier ones.
void FakeFtdiDriver::setFailures(const Failures &failures)
{
    QMutexLocker locker(&m_mutex);
    m_failures = failures;
}

FakeFtdiDriver::Record FakeFtdiDriver::record() const
{
    QMutexLocker locker(&m_mutex);
    return m_record;
}

// The caller must hold m_mutex, and the pointer is good only while it does, since plug() may move
// the list's elements.
FakeFtdiDriver::Plugged *FakeFtdiDriver::byHandle(Handle handle)
{
    // Closed chips carry handle 0, so without this test a zero handle would match one of them.
    if (!handle)
        return nullptr;
    for (Plugged &plugged : m_chips) {
        if (plugged.handle == handle)
            return &plugged;
    }
    return nullptr;
}

FtdiDriver::Status FakeFtdiDriver::createDeviceInfoList(quint32 *count)
{
    QMutexLocker locker(&m_mutex);
    *count = 0;
    if (m_failures.list != Ok)
        return m_failures.list;
    // A failed listing returns before this point and keeps the previous list. With chips 0, 1 and
    // 2 and chip 1 unplugged, the new list is {0, 2}, so device index 1 means chip 2.
    m_listed.clear();
    for (int i = 0; i < m_chips.size(); ++i) {
        if (!m_chips.at(i).chip.unplugged)
            m_listed.append(i);
    }
    *count = quint32(m_listed.size());
    return Ok;
}

FtdiDriver::Status FakeFtdiDriver::deviceInfo(quint32 index, DeviceInfo *info, char *serialNumber,
                                              char *description)
{
    QMutexLocker locker(&m_mutex);
    if (index >= quint32(m_listed.size()))
        return InvalidParameter;
    // Both parts are needed: a status in info has no effect until infoFailsFor names the list
    // index.
    if (m_failures.info != Ok && m_failures.infoFailsFor.contains(index))
        return m_failures.info;
    const Plugged &plugged = m_chips.at(m_listed.at(int(index)));
    info->flags = plugged.chip.flags;
    info->type = plugged.chip.type;
    info->id = plugged.chip.id;
    info->locId = plugged.chip.locId;
    info->handle = plugged.handle;
    copyText(plugged.chip.serialNumber, serialNumber, SerialNumberSize);
    copyText(plugged.chip.description, description, DescriptionSize);
    return Ok;
}

FtdiDriver::Status FakeFtdiDriver::openEx(const char *arg, quint32 how, Handle *handle)
{
    QMutexLocker locker(&m_mutex);
    *handle = 0;
    // Recorded before any check, so failed attempts show up too. The value of how is only
    // recorded; the lookup goes by serial number regardless.
    m_record.openedSerials.append(QByteArray(arg));
    m_record.openHow = how;
    if (m_failures.open != Ok)
        return m_failures.open;
    for (Plugged &plugged : m_chips) {
        // Skipping unplugged chips lets a test unplug a chip and plug in another with the same
        // serial number.
        if (plugged.chip.unplugged || plugged.chip.serialNumber != QByteArray(arg))
            continue;
        if (plugged.handle)
            return DeviceNotOpened;
        // Handles count up from 0x1000 and are not reused, so one kept from before a close does
        // not match the reopened chip.
        plugged.handle = m_nextHandle++;
        plugged.receive.clear();
        *handle = plugged.handle;
        ++m_record.openHandles;
        return Ok;
    }
    return DeviceNotFound;
}

FtdiDriver::Status FakeFtdiDriver::setBaudRate(Handle handle, quint32 baudRate)
{
    QMutexLocker locker(&m_mutex);
    if (!byHandle(handle))
        return InvalidHandle;
    // Recorded even when the configured status is a failure, unlike the time-outs in
    // setTimeouts().
    m_record.baudRate = baudRate;
    return m_failures.baudRate;
}

FtdiDriver::Status FakeFtdiDriver::setFlowControl(Handle handle, quint16 mode, quint8 xon,
                                                  quint8 xoff)
{
    QMutexLocker locker(&m_mutex);
    if (!byHandle(handle))
        return InvalidHandle;
    m_record.flowMode = mode;
    m_record.xon = xon;
    m_record.xoff = xoff;
    return m_failures.flowControl;
}

FtdiDriver::Status FakeFtdiDriver::setTimeouts(Handle handle, quint32 readTimeout,
                                               quint32 writeTimeout)
{
    QMutexLocker locker(&m_mutex);
    if (!byHandle(handle))
        return InvalidHandle;
    // A failure leaves the recorded time-outs as they were. They are only recorded; read() does
    // not wait by them.
    if (m_failures.timeouts != Ok)
        return m_failures.timeouts;
    m_record.readTimeout = readTimeout;
    m_record.writeTimeout = writeTimeout;
    return Ok;
}

FtdiDriver::Status FakeFtdiDriver::readEepromWord(Handle handle, quint32 address, quint16 *word)
{
    QMutexLocker locker(&m_mutex);
    Plugged *plugged = byHandle(handle);
    if (!plugged)
        return InvalidHandle;
    // With eepromFailsAt at 67, word 66 still reads and word 67 fails. A word the test did not set
    // reads as 0xFFFF.
    if (m_failures.eeprom != Ok
        && (m_failures.eepromFailsAt < 0 || quint32(m_failures.eepromFailsAt) == address))
        return m_failures.eeprom;
    *word = plugged->chip.eeprom.value(address, 0xFFFF);
    return Ok;
}

FtdiDriver::Status FakeFtdiDriver::read(Handle handle, void *buffer, quint32 count,
                                        quint32 *bytesRead)
{
    QMutexLocker locker(&m_mutex);
    *bytesRead = 0;
    Plugged *plugged = byHandle(handle);
    if (!plugged)
        return InvalidHandle;
    // Counts requests on a valid handle, including those that fail below.
    m_record.readCounts.append(count);
    if (plugged->chip.unplugged)
        return IoError;
    if (m_failures.read != Ok)
        return m_failures.read;
    // Asking for 10 bytes with 4 queued returns Ok and 4 at once; the rest of a longer queue stays
    // for the next read.
    const quint32 n = std::min<quint32>(count, quint32(plugged->receive.size()));
    std::memcpy(buffer, plugged->receive.constData(), n);
    plugged->receive.remove(0, int(n));
    *bytesRead = n;
    return Ok;
}

FtdiDriver::Status FakeFtdiDriver::write(Handle handle, const void *buffer, quint32 count,
                                         quint32 *bytesWritten)
{
    QMutexLocker locker(&m_mutex);
    *bytesWritten = 0;
    Plugged *plugged = byHandle(handle);
    if (!plugged)
        return InvalidHandle;
    if (plugged->chip.unplugged)
        return IoError;
    if (m_failures.write != Ok)
        return m_failures.write;
    const QByteArray bytes(static_cast<const char *>(buffer), int(count));
    // One stream for all chips, holding successful writes only.
    m_record.written.append(bytes);
    // The responder runs with m_mutex held, so it must not call back into this driver, or it would
    // deadlock.
    if (plugged->chip.responder)
        plugged->receive.append(plugged->chip.responder(bytes));
    *bytesWritten = count;
    return Ok;
}

FtdiDriver::Status FakeFtdiDriver::receiveQueueStatus(Handle handle, quint32 *count)
{
    QMutexLocker locker(&m_mutex);
    *count = 0;
    Plugged *plugged = byHandle(handle);
    if (!plugged)
        return InvalidHandle;
    if (plugged->chip.unplugged)
        return IoError;
    *count = quint32(plugged->receive.size());
    return Ok;
}

FtdiDriver::Status FakeFtdiDriver::status(Handle handle, quint32 *receiveCount,
                                          quint32 *transmitCount, quint32 *eventStatus)
{
    QMutexLocker locker(&m_mutex);
    *receiveCount = 0;
    *transmitCount = 0;
    *eventStatus = 0;
    Plugged *plugged = byHandle(handle);
    if (!plugged)
        return InvalidHandle;
    if (plugged->chip.unplugged)
        return IoError;
    *receiveCount = quint32(plugged->receive.size());
    // The transmit count stays 0 because write() completes at once.
    return Ok;
}

FtdiDriver::Status FakeFtdiDriver::close(Handle handle)
{
    QMutexLocker locker(&m_mutex);
    Plugged *plugged = byHandle(handle);
    if (!plugged)
        return InvalidHandle;
    // A second close finds no chip and changes neither counter, so openHandles matches the chips
    // still open.
    plugged->handle = 0;
    --m_record.openHandles;
    ++m_record.closes;
    return Ok;
}
