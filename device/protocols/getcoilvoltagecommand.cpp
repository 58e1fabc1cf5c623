/*
 * Requests the coil voltage and, once the checksum holds, decodes the two data bytes in front of
 * it.
 */
#include "device/protocols/getcoilvoltagecommand.h"

GetCoilVoltageCommand::GetCoilVoltageCommand()
    : LumexCommand(QStringLiteral("GetCoilVoltageCommand"))
{}

QString GetCoilVoltageCommand::describe() const
{
    return QStringLiteral("Coil voltage: %1").arg(voltage, 0, 'g');
}

void GetCoilVoltageCommand::build(quint8 *buffer, int &length) const
{
    length = buildFrame(buffer, 0xC5, 0, 0);
}

int GetCoilVoltageCommand::responseLength() const
{
    return 3;
}

bool GetCoilVoltageCommand::parse(const quint8 *buffer, int count)
{
    if (!checkResponse(buffer, count))
        return false;
    // The low byte comes first and nothing is scaled: 0x2C 0x01 is 0x012C, so 300.
    voltage = littleEndian16(buffer);
    return true;
}

void GetCoilVoltageCommand::reset()
{
    voltage = 0.0;
}
