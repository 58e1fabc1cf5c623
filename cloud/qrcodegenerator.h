#pragma once

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QString>

#include <qrcodegen/qrcodegen.hpp>

// Turns a text or a byte array into a QR code symbol and renders it as SVG text or
// as an image. The symbol itself (segments, version, error-correction blocks, mask)
// is the qrcodegen library's; this class chooses what is encoded and draws the
// modules.
//
// A text or byte array too long for a version-40 symbol at the requested level makes
// the library throw qrcodegen::data_too_long; the encoding operations let it through
// to the caller.
class QrCodeGenerator : public QObject
{
public:
    using QrCode = qrcodegen::QrCode;
    using Ecc = qrcodegen::QrCode::Ecc;

    explicit QrCodeGenerator(QObject *parent = nullptr);
    ~QrCodeGenerator() override;

    // The symbol of the text's UTF-8 form.
    QString textToSvg(const QString &text, quint16 border, Ecc level) const;
    QImage textToImage(const QString &text, quint16 size, quint16 border, Ecc level) const;
    // The symbol of the raw bytes (byte mode).
    QImage bytesToImage(const QByteArray &data, quint16 size, quint16 border, Ecc level) const;

    // One line of SVG: a white background and one black path of every dark module,
    // border modules of quiet zone around the symbol.
    QString renderSvg(const QrCode &symbol, quint16 border) const;
    // A square RGB32 image at most size pixels wide with a whole number of pixels per
    // module; null when size is smaller than the symbol with its border.
    QImage renderImage(const QrCode &symbol, quint16 border, quint16 size) const;

    static QrCode encodeText(const QString &text, Ecc level);
    static QrCode encodeBytes(const QByteArray &data, Ecc level);
};
