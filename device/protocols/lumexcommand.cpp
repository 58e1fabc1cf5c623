/*
 * Frames requests and checks answers for the command classes, using the same XOR in both
 * directions.
 */
#include "device/protocols/lumexcommand.h"

#include "device/xorchecksum.h"

LumexCommand::LumexCommand(const QString &name)
    : m_name(name)
{}

LumexCommand::~LumexCommand() = default;

int LumexCommand::buildFrame(quint8 *buffer, quint8 opcode, quint8 arg1, quint8 arg2)
{
    buffer[0] = opcode;
    buffer[1] = arg1;
    buffer[2] = arg2;
    // For 0xC0 2 0 the checksum is 0xC2.
    buffer[3] = xorChecksum(buffer, 3);
    return RequestLength;
}

bool LumexCommand::checkResponse(const quint8 *buffer, int count) const
{
    // The second test protects the index count - 1 when responseLength() is 0.
    if (count < responseLength() || count < 1)
        return false;
    return buffer[count - 1] == xorChecksum(buffer, count - 1);
}
