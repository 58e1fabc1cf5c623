/*
 * Stands in for a device without any input or output. Opening always succeeds, writes are accepted
 * and dropped, and a read gives the same fixed reply, whatever was written before. The transport
 * stays out of automatic detection and lists one constant entry.
 */
#include "device/transports/lumexhardwareemulator.h"

#include <cstring>

namespace {

// 'E', 0, 'E', the type id and the XOR of the eleven bytes before it.
const char identificationReply[12]
        = {0x45, 0x00, 0x45, 'e', 'm', 'u', 'l', 'a', 't', 'o', 'r', 0x19};

} // namespace

const char *const LumexHardwareEmulator::ChipId = "490048000351373135383134";

LumexHardwareEmulator::LumexHardwareEmulator(QObject *parent)
    : LumexHardware(parent)
{
    setIconName(QStringLiteral("memory.svg"));
}

LumexHardwareEmulator::~LumexHardwareEmulator() = default;

void LumexHardwareEmulator::close()
{
    LumexHardware::close();
}

QString LumexHardwareEmulator::name() const
{
    return QStringLiteral("Emulator");
}

bool LumexHardwareEmulator::autoDetect() const
{
    return false;
}

bool LumexHardwareEmulator::listDevices()
{
    LumexHardware::listDevices();
    DeviceListEntry entry;
    entry.title = QStringLiteral("Emulator");
    entry.name = QStringLiteral("Emulator");
    entry.id = QString::fromLatin1(ChipId);
    entry.description = QStringLiteral("Lumex device emulator");
    appendItem(entry);
    return true;
}

bool LumexHardwareEmulator::isAlive()
{
    return true;
}

bool LumexHardwareEmulator::openDevice()
{
    return true;
}

qint64 LumexHardwareEmulator::readData(char *data, qint64 maxSize)
{
    // The requested size alone decides: a read of exactly 12 bytes gets the reply, any other size
    // gets 0 bytes. Changing the reply's length therefore changes which reads are answered.
    if (maxSize != qint64(sizeof(identificationReply)))
        return 0;
    std::memcpy(data, identificationReply, sizeof(identificationReply));
    return sizeof(identificationReply);
}

qint64 LumexHardwareEmulator::writeData(const char *data, qint64 len)
{
    // Reporting the full length makes every write look complete to the caller.
    Q_UNUSED(data)
    return len;
}
