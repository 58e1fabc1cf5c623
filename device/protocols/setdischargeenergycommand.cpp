/*
 * Packs a voltage code into a 0xC9 request and expects nothing back, so responseLength() is 0 and
 * parse() accepts whatever it is given.
 */
#include "device/protocols/setdischargeenergycommand.h"

SetDischargeEnergyCommand::SetDischargeEnergyCommand()
    : LumexCommand(QStringLiteral("SetDischargeEnergyCommand"))
{}

// In the initialiser the outer name is the member and the inner one the argument, which hides it.
SetDischargeEnergyCommand::SetDischargeEnergyCommand(quint8 voltageCode)
    : LumexCommand(QStringLiteral("SetDischargeEnergyCommand"))
    , voltageCode(voltageCode)
{}

QString SetDischargeEnergyCommand::describe() const
{
    return QStringLiteral("Voltage code: %1").arg(voltageCode);
}

void SetDischargeEnergyCommand::build(quint8 *buffer, int &length) const
{
    length = buildFrame(buffer, 0xC9, voltageCode, 0);
}

int SetDischargeEnergyCommand::responseLength() const
{
    return 0;
}

bool SetDischargeEnergyCommand::parse(const quint8 *buffer, int count)
{
    Q_UNUSED(buffer)
    Q_UNUSED(count)
    return true;
}

void SetDischargeEnergyCommand::reset()
{
    voltageCode = 0;
}
