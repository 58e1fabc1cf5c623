/*
 * Requests the protocol version and takes it from the single data byte in front of the checksum.
 */
#include "device/protocols/getprotocolversioncommand.h"

GetProtocolVersionCommand::GetProtocolVersionCommand()
    : LumexCommand(QStringLiteral("GetProtocolVersionCommand"))
{}

QString GetProtocolVersionCommand::describe() const
{
    return QStringLiteral("Protocol version: %1").arg(version);
}

void GetProtocolVersionCommand::build(quint8 *buffer, int &length) const
{
    length = buildFrame(buffer, 0xC0, 1, 0);
}

int GetProtocolVersionCommand::responseLength() const
{
    return 2;
}

bool GetProtocolVersionCommand::parse(const quint8 *buffer, int count)
{
    if (!checkResponse(buffer, count))
        return false;
    // One byte, so 0 to 255; a failed checksum keeps the earlier version.
    version = buffer[0];
    return true;
}

void GetProtocolVersionCommand::reset()
{
    version = 0;
}
