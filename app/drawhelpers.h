#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QFuture>
#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>

class QPainter;
class QThreadPool;
class QTextDocument;

// Geometry. Angles grow clockwise on screen (the y axis points down).
QPoint pointOnCircle(const QPoint &center, double angleDegrees, double radius);
QPoint pointOnCircleRad(const QPoint &center, double angleRadians, double radius);
QPointF pointOnCircleF(const QPointF &center, double angleRadians, double radius);
// Where the segment from -> to crosses the rectangle's edges (top, bottom,
// left, right are tried in that order); (0, 0) when it crosses none.
QPoint lineRectIntersection(const QPoint &from, const QPoint &to, const QRect &rect);

// Text and fonts.
void drawLabelText(QPainter *painter, int x, int y, int width, const QString &text, bool vertical);
QSize singleLineTextSize(const QFontMetrics &metrics, const QString &text);
QFont painterFontForPixels(QPainter *painter, int pixels);
// Draws the text into the rectangle with the painter's font shrunk until it
// fits; the painter keeps its font.
void drawTextFitted(QPainter *painter, const QRect &rect, int flags, const QString &text);

// Shapes filled with a vertical gradient from top to bottom.
void drawGradientCircle(QPainter *painter, int centerX, int centerY, int radius, const QColor &top,
                        const QColor &bottom);
void drawGradientRect(QPainter *painter, const QRect &rect, const QColor &top, const QColor &bottom,
                      const QColor &border);

// Colours.
QColor lighterColor(const QColor &color, int percent);
QColor fingerEnergyColor(double energy);
QColor percentLevelColor(double percent);
QColor deviationLevelColor(double deviation);
QColor areaDeviationColor(double deviation);
QPixmap colorDotPixmap(const QColor &color, int size, bool round);
QIcon colorSwatchIcon(const QColor &color, int size);

// Other.
QPixmap joinPixmaps(const QList<QPixmap> &pixmaps, bool vertical, int spacing,
                    const QColor &background, Qt::Alignment alignment);
int screenDpi(bool vertical);
// Whether the platform makes and paints pixmaps on threads other than the
// GUI thread.
bool pixmapsOffGuiThread();
// The threads that paint pictures off the GUI thread: a few that stay, so
// that their font and glyph caches serve the next picture too. Owned by
// the application object.
QThreadPool *picturePainters();
// A picture that is already there, as the future of one painted off the GUI
// thread would give it.
QFuture<QPixmap> finishedPicture(const QPixmap &picture);
// Turns the point sizes of the document's images and top-level tables into
// pixels of a device with the given resolution.
void scaleDocumentToResolution(QTextDocument *document, int dpiX, int dpiY, bool limitToPage);
