/*
 * Paints small pixmaps: a number on an icon, a progress circle and the text of a label. The
 * painters work in logical units while a pixmap's width counts device pixels, so sizes are
 * multiplied by the device pixel ratio when a pixmap is made here and divided by it when one is
 * measured. Progress circles are kept in the application-wide pixmap cache; badges and label
 * pixmaps are painted on each call.
 */
#include "app/iconbadges.h"

#include "app/sharedcolors.h"
#include "app/windowhelpers.h"

#include <QAction>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmapCache>

// Paints into the caller's own pixmap and returns it as well, so the passed pixmap carries the
// badge afterwards.
QPixmap drawNumberBadge(QPixmap &pixmap, int number, bool whiteText, bool smallFont)
{
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    QColor background = colorRed;
    background.setAlpha(200);
    painter.setBrush(background);
    QFont font = painter.font();
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setPixelSize(smallFont ? 7 : 9);
    painter.setFont(font);

    const QString text = QString::number(number);
    const QRect textRect = QFontMetrics(font).boundingRect(text);
    const qreal badgeWidth = textRect.width() + 4;
    const qreal badgeHeight = textRect.height() + 1;
    qreal right = pixmap.width() - 1;
    const qreal ratio = pixmap.devicePixelRatioF();
    // Converts the edge to the painter's logical units: a pixmap 32 device pixels wide at ratio 2
    // gives 31 / 2 = 15.5.
    if (ratio >= 1.0)
        right /= ratio;
    QRectF badge(right - badgeWidth, 0, badgeWidth, badgeHeight);
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(badge, 2.0, 2.0, Qt::AbsoluteSize);
    painter.setPen(whiteText ? Qt::white : Qt::black);
    badge.translate(0, -0.5);
    painter.drawText(badge, Qt::AlignHCenter | Qt::AlignVCenter, text);
    painter.end();
    return pixmap;
}

void setActionIconWithBadge(QAction *a, const QString &iconFile, const QSize &size, int number,
                            bool whiteText, bool smallFont)
{
    const QIcon icon(iconFile);
    // Zero and negative numbers get no badge, and the action receives the icon itself; a badged
    // icon holds just one pixmap.
    if (number < 1) {
        a->setIcon(icon);
        return;
    }
    QPixmap pixmap = icon.pixmap(size);
    a->setIcon(QIcon(drawNumberBadge(pixmap, number, whiteText, smallFont)));
}

QPixmap progressCirclePixmap(QWidget *fontSource, int size, int percent, bool lightForeground)
{
    const int p = qBound(0, percent, 100);
    // The key takes the clamped value, so 100 and 150 percent share one entry.
    const QString key
            = QStringLiteral("__dicon_%1_%2_%3").arg(size).arg(lightForeground ? 1 : 0).arg(p);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;

    const qreal dpr = qApp->devicePixelRatio();
    const int side = int(size * dpr);
    pixmap = QPixmap(side, side);
    pixmap.fill(Qt::transparent);
    pixmap.setDevicePixelRatio(dpr);

    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QRect rect(1, 1, size - 2, size - 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colorLightGreen);
    // Angles count sixteenths of a degree: the pie starts at twelve o'clock and the negative span
    // runs clockwise. Integer division drops fractions of a degree, so 33 percent gives -11880 /
    // 100 = -118 degrees.
    painter.drawPie(rect, 90 * 16, (-360 * p / 100) * 16);
    painter.setPen(lightForeground ? colorWhite : colorDarkGray);
    // Without a brush the ring leaves the pie visible beneath it.
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(rect);
    painter.setFont(widgetFontForPixels(fontSource, 7));
    painter.drawText(rect, Qt::AlignCenter, QString::number(p));
    painter.end();

    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

namespace {

// Shared by measuring and drawing, so both use the same alignment and wrapping.
int labelFlags(QLabel *label)
{
    int flags = int(label->alignment());
    if (label->wordWrap())
        flags |= Qt::TextWordWrap;
    return flags;
}

} // namespace

QSize labelTextSize(QLabel *label, int width)
{
    const QRect bounds = label->fontMetrics().boundingRect(QRect(0, 0, width, 10000),
                                                           labelFlags(label), label->text());
    const int margin = label->margin();
    // The width asked for is a minimum: with width 100 and margin 4, text bounds of 120 by 30 give
    // 128 by 38.
    return QSize(qMax(width, bounds.width() + 2 * margin), bounds.height() + 2 * margin);
}

QPixmap labelPixmap(QLabel *label, int width, double devicePixelRatio)
{
    const QSize size = labelTextSize(label, width);
    QPixmap pixmap(qRound(size.width() * devicePixelRatio),
                   qRound(size.height() * devicePixelRatio));
    pixmap.fill(Qt::transparent);
    // Must precede the painter, so that the drawing below can use the label's logical units.
    pixmap.setDevicePixelRatio(devicePixelRatio);
    QPainter painter(&pixmap);
    painter.setFont(label->font());
    painter.setPen(label->palette().color(QPalette::Text));
    const int margin = label->margin();
    painter.drawText(QRect(margin, margin, size.width() - margin, size.height() - margin),
                     labelFlags(label), label->text());
    painter.end();
    return pixmap;
}
