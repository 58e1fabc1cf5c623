/*
 * Encodes text or bytes into a QR symbol and draws its dark modules as SVG or as pixels. The
 * convenience methods encode first and pass the symbol to renderSvg() or renderImage(). Both
 * renderers lay out the same grid, the symbol plus a border on all sides, but the SVG counts in
 * modules while the image scales them to whole pixels.
 */
#include "cloud/qrcodegenerator.h"

#include <QPainter>

#include <vector>

QrCodeGenerator::QrCodeGenerator(QObject *parent)
    : QObject(parent)
{}

QrCodeGenerator::~QrCodeGenerator() = default;

QrCodeGenerator::QrCode QrCodeGenerator::encodeText(const QString &text, Ecc level)
{
    const QByteArray utf8 = text.toUtf8();
    return QrCode::encodeText(utf8.constData(), level);
}

QrCodeGenerator::QrCode QrCodeGenerator::encodeBytes(const QByteArray &data, Ecc level)
{
    const std::vector<std::uint8_t> bytes(data.cbegin(), data.cend());
    return QrCode::encodeBinary(bytes, level);
}

QString QrCodeGenerator::textToSvg(const QString &text, quint16 border, Ecc level) const
{
    return renderSvg(encodeText(text, level), border);
}

QImage QrCodeGenerator::textToImage(const QString &text, quint16 size, quint16 border,
                                    Ecc level) const
{
    return renderImage(encodeText(text, level), border, size);
}

QImage QrCodeGenerator::bytesToImage(const QByteArray &data, quint16 size, quint16 border,
                                     Ecc level) const
{
    return renderImage(encodeBytes(data, level), border, size);
}

QString QrCodeGenerator::renderSvg(const QrCode &symbol, quint16 border) const
{
    const int modules = symbol.getSize();
    // The border counts on both sides: 21 modules with a border of 4 make 29.
    const int total = modules + 2 * int(border);
    QString svg;
    svg += QLatin1String("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    svg += QLatin1String("<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" "
                         "\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">");
    svg += QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" "
                          "viewBox=\"0 0 %1 %1\" stroke=\"none\">")
                   .arg(total);
    svg += QLatin1String("<rect width=\"100%\" height=\"100%\" fill=\"#FFFFFF\"/>");
    svg += QLatin1String("<path d=\"");
    for (int y = 0; y < modules; ++y) {
        for (int x = 0; x < modules; ++x) {
            if (!symbol.getModule(x, y))
                continue;
            // Separates the subpaths. The top left corner belongs to a finder pattern and is dark,
            // so it comes first and needs no space before it.
            if (x != 0 || y != 0)
                svg += QLatin1Char(' ');
            // A closed unit square: with a border of 4 the module at 0,0 becomes "M4,4h1v1h-1z".
            svg += QStringLiteral("M%1,%2h1v1h-1z").arg(x + border).arg(y + border);
        }
    }
    svg += QLatin1String("\" fill=\"#000000\"/>");
    svg += QLatin1String("</svg>");
    return svg;
}

QImage QrCodeGenerator::renderImage(const QrCode &symbol, quint16 border, quint16 size) const
{
    const int modules = symbol.getSize();
    const int total = modules + 2 * int(border);
    // Integer division rounds down, so the image can be smaller than asked: size 100 with 29
    // modules gives scale 3 and 87 pixels. Size 28 gives 0 and thus a null image.
    const int scale = int(size) / total;
    if (scale <= 0)
        return QImage();

    QImage image(total * scale, total * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Without smoothing or an outline the squares fill exactly their pixels, and neighbouring dark
    // modules join without seams.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(Qt::black, Qt::SolidPattern));
    for (int y = 0; y < modules; ++y) {
        for (int x = 0; x < modules; ++x) {
            if (symbol.getModule(x, y))
                painter.drawRect((border + x) * scale, (border + y) * scale, scale, scale);
        }
    }
    painter.end();
    return image;
}
