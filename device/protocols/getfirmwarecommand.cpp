/*
 * Requests the firmware description and decodes one of two layouts, chosen by the first byte of
 * the answer.
 */
#include "device/protocols/getfirmwarecommand.h"

GetFirmwareCommand::GetFirmwareCommand()
    : LumexCommand(QStringLiteral("GetFirmwareCommand"))
{}

QString GetFirmwareCommand::describe() const
{
    return QStringLiteral(
                   "Firmware: version %1  build %2  platform %3  options %4  camera %5  name %6")
            .arg(version)
            .arg(buildNumber)
            .arg(platform)
            .arg(options)
            .arg(camera)
            .arg(firmwareName);
}

void GetFirmwareCommand::build(quint8 *buffer, int &length) const
{
    length = buildFrame(buffer, 0xC0, 2, 0);
}

int GetFirmwareCommand::responseLength() const
{
    return 17;
}

bool GetFirmwareCommand::parse(const quint8 *buffer, int count)
{
    if (!checkResponse(buffer, count))
        return false;
    // Needed because the name is appended to and the text layout sets no numbers: a second parse()
    // would otherwise mix old and new data. It comes after the checksum test, so a bad answer
    // keeps the old fields.
    reset();
    if (buffer[0] != 0) {
        // The first byte is itself a character here, so the text takes all 16 data bytes.
        for (int i = 0; i < 16; ++i)
            firmwareName.append(QChar::fromLatin1(char(buffer[i])));
        return true;
    }
    version = uint(bigEndian16(buffer + 1));
    buildNumber = buffer[3];
    platform = uint(bigEndian16(buffer + 4));
    options = uint(bigEndian16(buffer + 6));
    camera = buffer[8];
    // Seven name characters, bytes 9 to 15; byte 16 is the checksum.
    for (int i = 9; i < 16; ++i)
        firmwareName.append(QChar::fromLatin1(char(buffer[i])));
    return true;
}

void GetFirmwareCommand::reset()
{
    version = 0;
    buildNumber = 0;
    platform = 0;
    options = 0;
    camera = 0;
    firmwareName.clear();
}
