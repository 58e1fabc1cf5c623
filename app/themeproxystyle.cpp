/*
 * Recolours icon variants to fit the theme that ThemeManager has applied. generatedIconPixmap()
 * picks a colour from the theme and the icon mode, and a pixmap that isSingleColor() accepts then
 * goes through recolored(); everything else falls to the base style.
 */
#include "app/themeproxystyle.h"

#include "app/thememanager.h"

#include <QImage>

ThemeProxyStyle::ThemeProxyStyle(const QString &key)
    : QProxyStyle(key)
{}

bool ThemeProxyStyle::isSingleColor(const QImage &image)
{
    // In this format a line is an array of QRgb whose colours are not multiplied by alpha.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb pixel = line[x];
            // The grey may differ between pixels: (40, 40, 40) beside (200, 200, 200) passes,
            // while (40, 40, 41) ends the search.
            if (qRed(pixel) != qGreen(pixel) || qGreen(pixel) != qBlue(pixel))
                return false;
        }
    }
    return true;
}

QImage ThemeProxyStyle::recolored(const QImage &image, const QColor &color)
{
    QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const int r = color.red();
    const int g = color.green();
    const int b = color.blue();
    for (int y = 0; y < argb.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(argb.scanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            line[x] = qRgba(r, g, b, qAlpha(line[x]));
    }
    return argb;
}

QPixmap ThemeProxyStyle::generatedIconPixmap(QIcon::Mode iconMode, const QPixmap &pixmap,
                                             const QStyleOption *option) const
{
    const bool dark = ThemeManager::isDarkApplied();
    // Stays invalid for the modes left to the base style, such as Disabled.
    QColor color;
    if (dark) {
        if (iconMode == QIcon::Normal)
            color = QColor(0xA6, 0xA6, 0xA6);
        else if (iconMode == QIcon::Active || iconMode == QIcon::Selected)
            color = Qt::white;
    } else if (iconMode == QIcon::Selected) {
        color = Qt::white;
    }

    if (color.isValid()) {
        const QImage image = pixmap.toImage();
        if (isSingleColor(image)) {
            QPixmap result = QPixmap::fromImage(recolored(image, color));
            // Keeps the logical size: 32 pixels at ratio 2 still draw as 16.
            result.setDevicePixelRatio(pixmap.devicePixelRatio());
            return result;
        }
    }
    return QProxyStyle::generatedIconPixmap(iconMode, pixmap, option);
}
