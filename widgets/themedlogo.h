#pragma once

#include <QObject>
#include <QPixmap>

#include <functional>

class QLabel;

// The program's logo in a label, in the variant that suits the theme: the
// dark theme's variant (the same file name with "_dark" before ".png") has
// lighter lettering, which the dark page lets one read. The label follows
// later theme changes.
class ThemedLogo : public QObject
{
    Q_OBJECT

public:
    // Turns the pixmap as loaded into the one the label shows (scaled, say).
    using Shape = std::function<QPixmap(const QPixmap &)>;

    // Shows the logo of the light theme's file (or its dark variant) in the
    // label from now on; the follower lives as long as the label.
    static void follow(QLabel *label, const QString &lightPath, const Shape &shape = Shape());
    // The file of the logo for a theme.
    static QString pathFor(const QString &lightPath, bool dark);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ThemedLogo(QLabel *label, const QString &lightPath, const Shape &shape);
    void show();

    QLabel *m_label;
    QString m_lightPath;
    Shape m_shape;
    bool m_shownDark = false;
};
