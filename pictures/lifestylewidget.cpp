/*
 * Draws a body picture with six spheres around it, each with a percentage, a ring if its status is
 * not normal, and a title bubble while hovered. paint() serves both the screen and toPixmap(); it
 * also sets each sphere's rect, which the mouse handlers test, so there is nothing to hit before
 * the first paint. Pictures pass through three stages: the image as read, a copy scaled to a power
 * of two, and one in the exact size drawn. The last two live in QPixmapCache, which may drop them
 * at any time.
 */
#include "pictures/lifestylewidget.h"

#include "app/bidihelpers.h"
#include "app/imagehelpers.h"
#include "app/sharedcolors.h"
#include "app/texthelpers.h"
#include "app/thememanager.h"
#include "app/windowhelpers.h"
#include "document/datafile.h"
#include "widgets/readablecolors.h"

#include <QHash>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>

namespace {

double lifestyleDeviceRatio(const QPaintDevice *device)
{
    return device ? device->devicePixelRatioF() : 1.0;
}

// Gives the first power of two, from 8 up to 16384, that covers the longer side in device pixels.
// 300 x 200 at a ratio of 2 gives 600 and so 1024. Nearby sizes share one step, so resizing the
// window seldom needs a new scaling of the large source.
int lifestyleCacheSide(const QSize &size, double ratio)
{
    const int m = int(qMax(size.width() * ratio, size.height() * ratio));
    int side = 8;
    while (m > side && side < (1 << 14))
        side *= 2;
    return side;
}

QString lifestyleSpherePath(int sphere, bool dark, bool hover)
{
    // The first call fills both leading places at once and leaves %3 for the number: dark, hovered
    // and 3 give "sphere_dark_hover/icon3.png".
    return QStringLiteral("://images/lifestyle/sphere_%1%2/icon%3.png")
            .arg(dark ? QStringLiteral("dark") : QStringLiteral("white"),
                 hover ? QStringLiteral("_hover") : QString())
            .arg(sphere);
}

// The picture as read, in the form of a pixmap's image, kept for the sizes to
// come: reading one takes longer than all else of a painting, and the pixmap
// cache may have given it up for the scaled ones. A picture that could not be
// read is tried again next time.
QImage lifestyleSource(const QString &path)
{
    // Shared by all widgets and kept until the program ends. No lock guards it, so calls have to
    // come from one thread.
    static QHash<QString, QImage> sources;
    const auto found = sources.constFind(path);
    if (found != sources.constEnd())
        return found.value();
    // Converted in place, so that the picture read is not copied into its
    // pixmap: these pictures are large.
    const QImage source = QPixmap::fromImage(QImageReader(path).read()).toImage();
    if (!source.isNull())
        sources.insert(path, source);
    return source;
}

} // namespace

LifeStyleWidget::LifeStyleWidget(QWidget *parent)
    : QWidget(parent)
{
    setAutoFillBackground(false);
    // Without tracking, move events would come only while a button is held, and hovering would not
    // show.
    setMouseTracking(true);
    // index is the number in the icon's file name, from 1; x and y place the sphere's centre as
    // fractions of the body picture. Elsewhere a sphere is known by its position in m_spheres,
    // from 0, so the order here must match that of LifestyleParams.
    const struct
    {
        int index;
        double x;
        double y;
    } places[] = {{1, 0.09, 0.17}, {2, 0.91, 0.17}, {3, 0.01, 0.5},
                  {4, 0.99, 0.5},  {5, 0.09, 0.83}, {6, 0.91, 0.83}};
    for (const auto &place : places) {
        LifestyleSphere sphere;
        sphere.index = place.index;
        sphere.x = place.x;
        sphere.y = place.y;
        m_spheres.append(sphere);
    }
}

// On false the spheres keep what they showed before.
bool LifeStyleWidget::setParams(const DataFile *file)
{
    const LifestyleParams *params = file ? file->lifestyleParams() : nullptr;
    if (!params || !params->loaded())
        return false;
    for (int i = 0; i < m_spheres.size(); ++i) {
        m_spheres[i].title = params->title(i);
        m_spheres[i].value = params->value(i);
        m_spheres[i].status = params->status(i);
    }
    update();
    return true;
}

void LifeStyleWidget::clear()
{
    for (LifestyleSphere &sphere : m_spheres) {
        sphere.title.clear();
        sphere.value = 0.0;
        sphere.status = LifestyleParams::STATUS_NORMAL;
    }
    update();
}

// An index out of range gives an empty sphere with STATUS_LOW, unlike clear(), which sets
// STATUS_NORMAL.
LifestyleSphere LifeStyleWidget::sphere(int i) const
{
    if (i < 0 || i >= m_spheres.size()) {
        LifestyleSphere none;
        none.status = LifestyleParams::STATUS_LOW;
        return none;
    }
    return m_spheres.at(i);
}

QPixmap LifeStyleWidget::sphereIcon(int sphere, const QSize &size, double ratio, bool dark,
                                    bool hover)
{
    return cachedPixmap(lifestyleSpherePath(sphere, dark, hover), size, ratio, hover);
}

QString LifeStyleWidget::cacheKey(const QString &path, const QSize &size, double ratio, bool flag)
{
    return QStringLiteral("__lifestyle_%1_%2_%3")
            .arg(path)
            .arg(lifestyleCacheSide(size, ratio))
            .arg(flag ? 1 : 0);
}

// The result is as a rule larger than the size asked for, so callers that need exact pixels go
// through drawnPixmap(). A failed read gives a null pixmap and is not cached.
QPixmap LifeStyleWidget::cachedPixmap(const QString &path, const QSize &size, double ratio,
                                      bool flag)
{
    const int side = lifestyleCacheSide(size, ratio);
    const QString key = cacheKey(path, size, ratio, flag);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    const QImage source = lifestyleSource(path);
    if (source.isNull())
        return QPixmap();
    pixmap = QPixmap::fromImage(smoothScaledImage(source, QSize(side, side), Qt::KeepAspectRatio));
    pixmap.setDevicePixelRatio(ratio);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

// Scales the power-of-two copy to exact device pixels, at least one each way: 100 x 50 at a ratio
// of 1.5 gives 150 x 75. Repeated paints in one size then only look the pixmap up.
QPixmap LifeStyleWidget::drawnPixmap(const QString &path, const QSize &size, double ratio,
                                     bool flag)
{
    const QSize pixels(qMax(1, qRound(size.width() * ratio)),
                       qMax(1, qRound(size.height() * ratio)));
    const QString key = QStringLiteral("__lifestyle_drawn_%1_%2x%3_%4")
                                .arg(path)
                                .arg(pixels.width())
                                .arg(pixels.height())
                                .arg(flag ? 1 : 0);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    const QPixmap picture = cachedPixmap(path, size, ratio, flag);
    if (picture.isNull())
        return QPixmap();
    pixmap = QPixmap::fromImage(smoothScaledImage(picture.toImage(), pixels));
    pixmap.setDevicePixelRatio(ratio);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

void LifeStyleWidget::paint(QPainter *painter, const QRect &rect, bool dark)
{
    const QString variant = dark ? QStringLiteral("dark") : QStringLiteral("white");
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    const double r = lifestyleDeviceRatio(painter->device());
    const int W = rect.width();
    const int H = rect.height();
    if (W <= 0 || H <= 0)
        return;

    const QPixmap background = drawnPixmap(
            QStringLiteral("://images/lifestyle/bg_%1.png").arg(variant), QSize(W, H), r, false);
    if (!background.isNull())
        painter->drawPixmap(rect.topLeft(), background);

    const QString bodyPath
            = W <= 1.3 * H
                      ? QStringLiteral("://images/lifestyle/body_%1.png").arg(variant)
                      : QStringLiteral("://images/lifestyle/body_%1_fullexpand.png").arg(variant);
    const QPixmap body = cachedPixmap(bodyPath, QSize(H, H), r, false);
    // Only the proportions of this size matter, so it may stay in device pixels.
    QSize bodySize = body.isNull() ? QSize(H, H) : body.size();
    // The width held back leaves room for the outer spheres, which reach past the body. With a
    // square body and 650 x 400, the body gets 400 x 400 at bx = 125, s is 100, and sphere 3
    // starts at 0.01 * 400 + 125 - 50 = 79.
    bodySize.scale(W - int(0.25 * H), H, Qt::KeepAspectRatio);
    const int pw = bodySize.width();
    const int ph = bodySize.height();
    const int bx = (W - pw) / 2;
    const int by = (H - ph) / 2;
    if (!body.isNull())
        painter->drawPixmap(QPoint(bx, by), drawnPixmap(bodyPath, QSize(pw, ph), r, false));

    const int s = int(0.25 * ph);
    QFont font = this->font();
    font.setStyleStrategy(QFont::PreferAntialias);
    // Qt does not accept a pixel size of 0, which s / 10 would give below 10. drawSphere() reads
    // this size back from the painter.
    font.setPixelSize(s > 19 ? s / 10 : 1);
    painter->setFont(font);
    for (LifestyleSphere &sphere : m_spheres) {
        sphere.rect = QRect(int(pw * sphere.x + bx - s / 2), int(ph * sphere.y + by - s / 2), s, s);
        drawSphere(painter, sphere, r, dark);
    }
}

void LifeStyleWidget::drawSphere(QPainter *painter, const LifestyleSphere &sphere, double ratio,
                                 bool dark)
{
    const QRect &rect = sphere.rect;
    const int L = rect.left();
    const int T = rect.top();
    const int R = rect.right();
    const int B = rect.bottom();
    const int w = rect.width();
    const QPixmap icon = drawnPixmap(lifestyleSpherePath(sphere.index, dark, sphere.hovered),
                                     rect.size(), ratio, sphere.hovered);
    if (!icon.isNull())
        painter->drawPixmap(rect.topLeft(), icon);

    if (sphere.status != LifestyleParams::STATUS_NORMAL) {
        // The ring's inset grows with the sphere: a width of 100 gives k = 5, and the ring runs 7
        // in from the edge.
        const int k = w * 41 / 744;
        painter->setBrush(Qt::NoBrush);
        // On the dark page the purple of the ideal spheres is drawn lighter,
        // until it stands out from the sphere's inside (its picture under the
        // ring) as a line does.
        QColor ring = sphere.status == LifestyleParams::STATUS_LOW ? colorLevelLow : colorPurple;
        if (dark && !icon.isNull()) {
            const QImage picture = icon.toImage();
            // Samples the middle column ten units below the ring's top line, in the icon's device
            // pixels: k = 5 at a ratio of 2 reads row 34. The clamp keeps tiny icons in range.
            const QColor inside = picture.pixelColor(
                    picture.width() / 2, qMin(picture.height() - 1, int((k + 12) * ratio)));
            // A translucent pixel is not the colour seen on the page, so contrast is measured only
            // against an opaque one.
            if (inside.alpha() == 255)
                ring = readableColor(ring, inside, graphicContrastMinimum);
            else
                ring = graphicColorOn(ring, true);
        }
        painter->setPen(QPen(ring, 3));
        painter->drawEllipse(QRect(QPoint(L + k + 2, T + k + 2), QPoint(R - k - 2, B - k - 2)));
    }

    const int lh = painter->font().pixelSize() + 16;
    if (sphere.hovered && !sphere.title.isEmpty()) {
        const QRect b = painter->fontMetrics().boundingRect(
                QRect(QPoint(L, B - lh), QPoint(R, B - 1)), Qt::AlignHCenter | Qt::TextWordWrap,
                sphere.title);
        // The loop below takes 4 off each side again, which leaves lh / 2 beside the text for the
        // round ends, nothing above it and 8 below.
        QRect bubble = b.adjusted(-(4 + lh / 2), -4, 4 + lh / 2, 12);
        painter->setPen(Qt::NoPen);
        // Four shapes, each one unit smaller and a little less transparent, add up to a soft
        // shadow around the white bubble.
        for (int i = 0; i < 4; ++i) {
            painter->setBrush(QColor(0, 0, 0, 1 + 2 * i));
            const double radius = bubble.height() / 2.0 + 4 - i;
            painter->drawRoundedRect(bubble, radius, radius, Qt::AbsoluteSize);
            bubble.adjust(1, 1, -1, -1);
        }
        painter->setBrush(Qt::white);
        painter->drawRoundedRect(bubble, bubble.height() / 2.0, bubble.height() / 2.0);
        painter->setPen(Qt::black);
        painter->drawText(bubble, Qt::AlignCenter | Qt::TextWordWrap, sphere.title);
    }

    // The theme's text colour, or black where a picture for paper is painted
    // while the dark theme is on.
    painter->setPen(textColorOn(pageColor(dark), palette().color(QPalette::WindowText)));
    const QString text = numbersInText(percentValueText(qRound(sphere.value)));
    // Hovering lifts the value above the bubble. With a width of 100 and a font of 10, lh is 26,
    // so the text's box is 86 high, or 70 when hovered, while the bubble starts at 73.
    const int h = (B - T + 1) - lh + (sphere.hovered ? -4 : 12);
    painter->drawText(QRect(QPoint(L, T), QPoint(R, T + h - 1)), Qt::AlignHCenter | Qt::AlignBottom,
                      text);
}

// If either side is negative, both fall back to 650 x 400; a zero side gives a null pixmap. The
// light variant is painted whatever the theme.
QPixmap LifeStyleWidget::toPixmap(int width, int height, double ratio)
{
    if (width < 0 || height < 0) {
        width = 650;
        height = 400;
    }
    if (width == 0 || height == 0)
        return QPixmap();
    QPixmap pixmap(qRound(width * ratio), qRound(height * ratio));
    pixmap.fill(Qt::white);
    pixmap.setDevicePixelRatio(ratio);
    QPainter painter(&pixmap);
    paint(&painter, QRect(QPoint(0, 0), QPoint(width - 1, height - 1)), false);
    return pixmap;
}

bool LifeStyleWidget::saveToFile(const QString &file, int width, int height)
{
    return savePictureFile(file, toPixmap(width, height, 1.0));
}

void LifeStyleWidget::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint p = event->localPos().toPoint();
    for (int i = 0; i < m_spheres.size(); ++i) {
        if (m_spheres.at(i).rect.contains(p)) {
            // Sends the position from 0, not the icon number.
            emit clicked(i);
            return;
        }
    }
}

void LifeStyleWidget::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    const QPoint p = event->localPos().toPoint();
    for (LifestyleSphere &sphere : m_spheres) {
        const bool inside = sphere.rect.contains(p);
        if (inside != sphere.hovered) {
            sphere.hovered = inside;
            update(sphere.rect);
        }
    }
}

// No move event follows once the pointer has left, so the hover has to be ended here.
void LifeStyleWidget::leaveEvent(QEvent *event)
{
    for (LifestyleSphere &sphere : m_spheres) {
        if (sphere.hovered) {
            sphere.hovered = false;
            update(sphere.rect);
        }
    }
    event->accept();
}

void LifeStyleWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    // Must come before paint(), or it would cover the picture.
    paintStyleBackground(this, &painter);
    paint(&painter, contentsRect(), ThemeManager::instance()->isDark());
}
