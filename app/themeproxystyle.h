#pragma once

#include <QProxyStyle>

// The program's widget style: a named base style (Fusion) whose generated
// icon variants follow the theme. Single-colour icons are drawn grey
// (#A6A6A6) in the dark theme and white when active or selected there; in
// the light theme they turn white when selected. Every other icon is left to
// the base style.
class ThemeProxyStyle : public QProxyStyle
{
    Q_OBJECT

public:
    explicit ThemeProxyStyle(const QString &key);

    QPixmap generatedIconPixmap(QIcon::Mode iconMode, const QPixmap &pixmap,
                                const QStyleOption *option) const override;

    // Whether every pixel has equal red, green and blue (alpha not looked at).
    static bool isSingleColor(const QImage &image);
    // The image with the colour's red, green and blue in every pixel and each
    // pixel's own alpha.
    static QImage recolored(const QImage &image, const QColor &color);
};
