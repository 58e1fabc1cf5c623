/*
 * Requests the three environment readings and decodes them as consecutive 2-byte numbers after the
 * checksum test.
 */
#include "device/protocols/getenvironmentcommand.h"

GetEnvironmentCommand::GetEnvironmentCommand()
    : LumexCommand(QStringLiteral("GetEnvironmentCommand"))
{}

QString GetEnvironmentCommand::describe() const
{
    return QStringLiteral("Environment decoding: Temperature=%1  Humidity=%2  Pressure=%3")
            .arg(temperature)
            .arg(humidity)
            .arg(pressure);
}

void GetEnvironmentCommand::build(quint8 *buffer, int &length) const
{
    length = buildFrame(buffer, 0xC3, 0, 0);
}

int GetEnvironmentCommand::responseLength() const
{
    // Three 2-byte values and the checksum.
    return 7;
}

bool GetEnvironmentCommand::parse(const quint8 *buffer, int count)
{
    if (!checkResponse(buffer, count))
        return false;
    // The high byte comes first, the reverse of the coil voltage answer: 0x00 0xFA gives 250. No
    // scaling is applied.
    temperature = bigEndian16(buffer);
    humidity = bigEndian16(buffer + 2);
    pressure = bigEndian16(buffer + 4);
    return true;
}

void GetEnvironmentCommand::reset()
{
    temperature = 0;
    humidity = 0;
    pressure = 0;
}
