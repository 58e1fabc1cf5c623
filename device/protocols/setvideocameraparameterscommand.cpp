/*
 * Turns a black level and a gain into a 0xCE request without an answer, so parse() succeeds on any
 * input.
 */
#include "device/protocols/setvideocameraparameterscommand.h"

SetVideoCameraParametersCommand::SetVideoCameraParametersCommand()
    : LumexCommand(QStringLiteral("SetVideoCameraParametersCommand"))
{}

SetVideoCameraParametersCommand::SetVideoCameraParametersCommand(quint8 blackLevel, quint8 gain)
    : LumexCommand(QStringLiteral("SetVideoCameraParametersCommand"))
    , blackLevel(blackLevel)
    , gain(gain)
{}

QString SetVideoCameraParametersCommand::describe() const
{
    return QStringLiteral("Black level: %1 Gain: %2").arg(blackLevel).arg(gain);
}

void SetVideoCameraParametersCommand::build(quint8 *buffer, int &length) const
{
    // The order here is the reverse of the constructor's: a command made with black level 10 and
    // gain 4 passes on 4, then 10.
    length = buildFrame(buffer, 0xCE, gain, blackLevel);
}

int SetVideoCameraParametersCommand::responseLength() const
{
    return 0;
}

bool SetVideoCameraParametersCommand::parse(const quint8 *buffer, int count)
{
    Q_UNUSED(buffer)
    Q_UNUSED(count)
    return true;
}

void SetVideoCameraParametersCommand::reset()
{
    blackLevel = 0;
    gain = 0;
}
