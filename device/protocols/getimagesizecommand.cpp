/*
 * Requests the image geometry and decodes four 2-byte sizes and a border, then accepts the answer
 * only if no size is zero.
 */
#include "device/protocols/getimagesizecommand.h"

GetImageSizeCommand::GetImageSizeCommand()
    : LumexCommand(QStringLiteral("GetImageSizeCommand"))
{}

QString GetImageSizeCommand::describe() const
{
    return QStringLiteral("Input image size = (%1, %2); Output image size = (%3, %4); Borders: %5")
            .arg(inputWidth)
            .arg(inputHeight)
            .arg(outputWidth)
            .arg(outputHeight)
            .arg(border);
}

void GetImageSizeCommand::build(quint8 *buffer, int &length) const
{
    length = buildFrame(buffer, 0xCF, 0, 0);
}

int GetImageSizeCommand::responseLength() const
{
    return 10;
}

bool GetImageSizeCommand::parse(const quint8 *buffer, int count)
{
    if (!checkResponse(buffer, count))
        return false;
    // High byte first: 0x02 0x80 gives 640. The fields are written before the zero test, so a
    // false result leaves them unchanged only when the checksum test failed.
    inputWidth = bigEndian16(buffer);
    inputHeight = bigEndian16(buffer + 2);
    outputWidth = bigEndian16(buffer + 4);
    outputHeight = bigEndian16(buffer + 6);
    border = buffer[8];
    // A zero size is kept but not accepted.
    return inputWidth != 0 && inputHeight != 0 && outputWidth != 0 && outputHeight != 0;
}

void GetImageSizeCommand::reset()
{
    // Decoded sizes are never negative, so -1 means that none has been read yet.
    inputWidth = -1;
    inputHeight = -1;
    outputWidth = -1;
    outputHeight = -1;
    border = 0;
}
