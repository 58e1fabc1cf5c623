#pragma once

// A grey PNG file of fewer than 8 bits a pixel (1, 2 or 4), written byte for
// byte as the format lays it down, since Qt writes none: each pixel's level
// (0 .. 2^depth - 1) is taken from the top bits of an 8-bit grey picture.

#include <QByteArray>
#include <QImage>
#include <QtEndian>

namespace TestSupport {

inline QByteArray lowDepthGreyPng(const QImage &picture, int depth)
{
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    const auto crc = [](const QByteArray &bytes) {
        quint32 c = 0xffffffffu;
        for (const char byte : bytes) {
            c ^= quint8(byte);
            for (int k = 0; k < 8; ++k)
                c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
        }
        return c ^ 0xffffffffu;
    };
    const auto be32 = [](quint32 value) {
        QByteArray bytes(4, '\0');
        qToBigEndian(value, bytes.data());
        return bytes;
    };
    const auto chunk = [&](const char *type, const QByteArray &data) {
        const QByteArray body = QByteArray(type) + data;
        return be32(quint32(data.size())) + body + be32(crc(body));
    };
    QByteArray header = be32(quint32(grey.width())) + be32(quint32(grey.height()));
    header += char(depth);
    header += char(0); // grey
    header += QByteArray(3, '\0');
    QByteArray rows;
    const int perByte = 8 / depth;
    for (int y = 0; y < grey.height(); ++y) {
        rows += char(0); // no filter
        const uchar *line = grey.constScanLine(y);
        for (int x = 0; x < grey.width(); x += perByte) {
            uchar packed = 0;
            for (int k = 0; k < perByte; ++k) {
                const int level = x + k < grey.width() ? line[x + k] >> (8 - depth) : 0;
                packed |= uchar(level << (8 - depth * (k + 1)));
            }
            rows += char(packed);
        }
    }
    // qCompress puts the length before the zlib stream.
    const QByteArray compressed = qCompress(rows).mid(4);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", compressed)
           + chunk("IEND", QByteArray());
}

// The 8-bit grey picture of the levels such a file holds: level l of d bits
// is the grey l * 255 / (2^d - 1).
inline QImage lowDepthGreyLevels(const QImage &picture, int depth)
{
    QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    const int top = (1 << depth) - 1;
    for (int y = 0; y < grey.height(); ++y) {
        uchar *line = grey.scanLine(y);
        for (int x = 0; x < grey.width(); ++x)
            line[x] = uchar((line[x] >> (8 - depth)) * 255 / top);
    }
    return grey;
}

} // namespace TestSupport
