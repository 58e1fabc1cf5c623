#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

class QAction;
class QLabel;
class QWidget;

// Paints a number badge into the top-right corner of the pixmap and returns it.
QPixmap drawNumberBadge(QPixmap &pixmap, int number, bool whiteText, bool smallFont);
// Below 1 the action gets the plain icon of iconFile, else the icon with a badge.
void setActionIconWithBadge(QAction *a, const QString &iconFile, const QSize &size, int number,
                            bool whiteText, bool smallFont);
// A pie of the percentage (clamped to 0..100) with its number, cached in QPixmapCache.
QPixmap progressCirclePixmap(QWidget *fontSource, int size, int percent, bool lightForeground);
// The size that the label's text needs at the given width, with the label's margin.
QSize labelTextSize(QLabel *label, int width);
// The label's text drawn into a transparent pixmap.
QPixmap labelPixmap(QLabel *label, int width, double devicePixelRatio);
