/*
 * Turns two stored bytes into a 0xCA request that has no answer: parse() ignores its input and
 * reports success, and reset() zeroes both bytes.
 */
#include "device/protocols/setpulseparameterscommand.h"

SetPulseParametersCommand::SetPulseParametersCommand()
    : LumexCommand(QStringLiteral("SetPulseParametersCommand"))
{}

SetPulseParametersCommand::SetPulseParametersCommand(quint8 frequencyCode, quint8 pulseWidth)
    : LumexCommand(QStringLiteral("SetPulseParametersCommand"))
    , frequencyCode(frequencyCode)
    , pulseWidth(pulseWidth)
{}

QString SetPulseParametersCommand::describe() const
{
    return QStringLiteral("Frequency code: %1 Pulse width: %2").arg(frequencyCode).arg(pulseWidth);
}

void SetPulseParametersCommand::build(quint8 *buffer, int &length) const
{
    // The frequency code goes first and the width second: code 3 with width 20 is passed on as 3,
    // 20.
    length = buildFrame(buffer, 0xCA, frequencyCode, pulseWidth);
}

int SetPulseParametersCommand::responseLength() const
{
    return 0;
}

bool SetPulseParametersCommand::parse(const quint8 *buffer, int count)
{
    Q_UNUSED(buffer)
    Q_UNUSED(count)
    return true;
}

void SetPulseParametersCommand::reset()
{
    frequencyCode = 0;
    pulseWidth = 0;
}
