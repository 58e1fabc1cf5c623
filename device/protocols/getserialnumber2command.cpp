/*
 * Requests the controller id and turns its raw bytes into text once the checksum holds.
 */
#include "device/protocols/getserialnumber2command.h"

#include <QByteArray>

GetSerialNumber2Command::GetSerialNumber2Command()
    : LumexCommand(QStringLiteral("GetSerialNumber2Command"))
{}

QString GetSerialNumber2Command::describe() const
{
    return QStringLiteral("STM32 Device ID: %1").arg(deviceId);
}

void GetSerialNumber2Command::build(quint8 *buffer, int &length) const
{
    length = buildFrame(buffer, 0xC0, 3, 0);
}

int GetSerialNumber2Command::responseLength() const
{
    return 13;
}

bool GetSerialNumber2Command::parse(const quint8 *buffer, int count)
{
    if (!checkResponse(buffer, count))
        return false;
    // The explicit length 12 leaves out the checksum and lets zero bytes through. Each byte gives
    // two digits, so 0x0A 0xF3 becomes "0AF3".
    deviceId = QString::fromLatin1(
            QByteArray(reinterpret_cast<const char *>(buffer), 12).toHex().toUpper());
    return true;
}

void GetSerialNumber2Command::reset()
{
    deviceId.clear();
}
