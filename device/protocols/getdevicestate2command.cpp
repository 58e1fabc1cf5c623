/*
 * Requests the pulse settings and unpacks them from fixed positions, but only after the checksum
 * holds, so a damaged answer changes no field.
 */
#include "device/protocols/getdevicestate2command.h"

GetDeviceState2Command::GetDeviceState2Command()
    : LumexCommand(QStringLiteral("GetDeviceState2Command"))
{}

QString GetDeviceState2Command::describe() const
{
    return QStringLiteral(
                   "State2 decoding: PulseWidth=%1  TimeAfterCapture=%2  VLow=%3  ICommand=%4")
            .arg(pulseWidth)
            .arg(timeAfterCapture)
            .arg(vLow)
            .arg(iCommand);
}

void GetDeviceState2Command::build(quint8 *buffer, int &length) const
{
    length = buildFrame(buffer, 0xC1, 1, 0);
}

int GetDeviceState2Command::responseLength() const
{
    // Five data bytes and the checksum.
    return 6;
}

bool GetDeviceState2Command::parse(const quint8 *buffer, int count)
{
    if (!checkResponse(buffer, count))
        return false;
    pulseWidth = buffer[0];
    timeAfterCapture = buffer[1];
    vLow = buffer[2];
    // The one 2-byte field, low byte first, from bytes 3 and 4: 0x10 0x02 gives 528.
    iCommand = littleEndian16(buffer + 3);
    return true;
}

void GetDeviceState2Command::reset()
{
    pulseWidth = 0;
    timeAfterCapture = 0;
    vLow = 0;
    iCommand = 0;
}
