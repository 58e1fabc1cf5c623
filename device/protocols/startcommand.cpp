/*
 * Builds the 0xC2 request from a zero-based mode; no direct answer is expected, so parse() always
 * succeeds.
 */
#include "device/protocols/startcommand.h"

StartCommand::StartCommand()
    : LumexCommand(QStringLiteral("StartCommand"))
{}

StartCommand::StartCommand(int mode)
    : LumexCommand(QStringLiteral("StartCommand"))
    , mode(mode)
{}

QString StartCommand::describe() const
{
    return QString();
}

void StartCommand::build(quint8 *buffer, int &length) const
{
    // The mode is sent one higher than it is stored: mode 0 goes out as 1.
    length = buildFrame(buffer, 0xC2, 0, quint8(mode + 1));
}

int StartCommand::responseLength() const
{
    return 0;
}

bool StartCommand::parse(const quint8 *buffer, int count)
{
    Q_UNUSED(buffer)
    Q_UNUSED(count)
    return true;
}

void StartCommand::reset()
{
    mode = 0;
}
