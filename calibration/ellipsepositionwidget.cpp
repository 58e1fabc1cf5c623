/*
 * Shows a camera frame and lets the mouse move, resize and turn the ellipse held by the settings
 * object. The ellipse and its handles are kept in image pixels: mouse positions are divided by the
 * scale on the way in, and painting multiplies by it on the way out. A drag writes through the
 * Ellipse's setters, whose signals lead back to ellipseChanged(), which clamps the values,
 * recomputes the handles, repaints and sets the changed flag. Setting an image or a scale clears
 * that flag again.
 */
#include "calibration/ellipsepositionwidget.h"

#include "app/drawhelpers.h"
#include "app/imagehelpers.h"
#include "app/sharedcolors.h"
#include "calibration/ellipsepossettings.h"
#include "document/ellipse.h"
#include "glow/glowsectorstatistics.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStyleOption>

#include <cmath>

namespace {

const double ellipseWidgetPi = 3.14159265358979323846;
const double ellipseWidgetTwoPi = 6.283185307179586;
// Three quarters of a turn. As y grows downwards, this angle points to the top of the image: its
// cosine is 0 and its sine -1.
const double ellipseWidgetUp = 4.71238898038469;

// A widget position rounded to whole pixels, halves upwards.
QPoint ellipseWidgetRounded(const QPointF &point)
{
    // Unlike std::round, a negative half also goes up: -2.5 gives -2, not -3, so the step between
    // neighbouring pixels is the same on both sides of zero.
    return QPoint(int(std::floor(point.x() + 0.5)), int(std::floor(point.y() + 0.5)));
}

int ellipseWidgetRound(double value)
{
    return int(std::floor(value + 0.5));
}

} // namespace

EllipsePositionWidget::EllipsePositionWidget(EllipsePosSettings *settings, const QSize &imageSize,
                                             QWidget *parent)
    : QWidget(parent)
    , m_settings(settings)
{
    // Without tracking, move events come only while a button is held, and the cursor could not
    // change over a handle before the press.
    setAttribute(Qt::WA_MouseTracking);
    // The erase radius affects painting alone, so a repaint is enough and the changed flag stays
    // as it is.
    connect(m_settings, &EllipsePosSettings::eraseRadiusChanged, this,
            QOverload<>::of(&QWidget::update));
    // The connections go to the ellipse that the settings hold at this moment, so the ellipse to
    // be edited has to be assigned before the widget is built.
    if (Ellipse *ellipse = m_settings->ellipse()) {
        connect(ellipse, &Ellipse::cxChanged, this, &EllipsePositionWidget::ellipseChanged);
        connect(ellipse, &Ellipse::cyChanged, this, &EllipsePositionWidget::ellipseChanged);
        connect(ellipse, &Ellipse::axisAChanged, this, &EllipsePositionWidget::ellipseChanged);
        connect(ellipse, &Ellipse::axisBChanged, this, &EllipsePositionWidget::ellipseChanged);
        connect(ellipse, &Ellipse::thetaChanged, this, &EllipsePositionWidget::ellipseChanged);
    }
    // Until a captured frame arrives, an image of the expected size gives the size hint and the
    // clamping limits something to work with.
    QImage frame(imageSize, QImage::Format_Indexed8);
    setGrayColorTable(frame);
    fillWithNoise(frame);
    setImage(frame);
    // setImage() reaches the handles only if clamping corrects a value, so they are computed here
    // in any case. This sets the changed flag, which is therefore cleared afterwards.
    ellipseChanged();
    setChanged(false);
}

EllipsePositionWidget::~EllipsePositionWidget() = default;

void EllipsePositionWidget::setChanged(bool changed)
{
    if (m_changed == changed)
        return;
    m_changed = changed;
    emit changedChanged();
}

void EllipsePositionWidget::setShowSectors(bool show)
{
    if (m_showSectors == show)
        return;
    m_showSectors = show;
    emit showSectorsChanged();
    update();
}

void EllipsePositionWidget::setShowEraseRadius(bool show)
{
    if (m_showEraseRadius == show)
        return;
    m_showEraseRadius = show;
    emit showEraseRadiusChanged();
    update();
}

void EllipsePositionWidget::setImage(const QImage &image)
{
    m_image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    setFixedSize(sizeHint());
    // A smaller frame can leave the ellipse beyond the new limits. The corrections pass through
    // ellipseChanged() and set the changed flag, so clearing it has to come last.
    clampEllipse();
    update();
    setChanged(false);
}

void EllipsePositionWidget::setScale(double scale)
{
    m_scale = scale;
    // Goes through setImage() for the new fixed size, which also clears the changed flag. The
    // scale must not be zero, since mouse positions are divided by it.
    setImage(m_image);
}

void EllipsePositionWidget::setSectors(const GlowSectorList &sectors)
{
    m_sectors = sectors;
    update();
}

QSize EllipsePositionWidget::sizeHint() const
{
    return QSize(ellipseWidgetRound(m_image.width() * m_scale),
                 ellipseWidgetRound(m_image.height() * m_scale));
}

void EllipsePositionWidget::ellipseChanged()
{
    // Clamping comes first so that the handles are computed from the corrected values. Signals
    // raised by a correction run this method nested, and the outer call then finishes with the
    // final state.
    clampEllipse();
    updateHandles();
    update();
    setChanged(true);
}

void EllipsePositionWidget::resetEllipse()
{
    const double w = m_image.width();
    const double h = m_image.height();
    // The radius is reset even when there is no ellipse. A 370 x 285 image then gets a circle
    // around (185, 142.5) with half axes of 285 / 5 = 57, its first axis pointing up.
    m_settings->setEraseRadius(120);
    Ellipse *ellipse = m_settings->ellipse();
    if (!ellipse)
        return;
    ellipse->setCx(w * 0.5);
    ellipse->setCy(h * 0.5);
    ellipse->setAxisA(qMin(w, h) / 5.0);
    ellipse->setAxisB(qMin(w, h) / 5.0);
    ellipse->setTheta(ellipseWidgetUp);
}

void EllipsePositionWidget::clampEllipse()
{
    // Each correction signals the ellipse and comes back here; the nested
    // call is skipped, so that an image smaller than twice the margin (where
    // the upper bound lies below the lower one) ends after one pass instead
    // of swinging between the two.
    Ellipse *ellipse = m_settings->ellipse();
    if (!ellipse || m_clamping)
        return;
    const QScopedValueRollback<bool> guard(m_clamping, true);
    const double w = m_image.width();
    const double h = m_image.height();
    const double m = m_margin;
    // The upper limits are applied before the lower ones, so the lower one wins where both cannot
    // hold. With a width of 15 and a margin of 10, a cx of 12 becomes 5 and then 10.
    if (ellipse->cx() > w - m)
        ellipse->setCx(w - m);
    if (ellipse->cy() > h - m)
        ellipse->setCy(h - m);
    if (ellipse->cx() < m)
        ellipse->setCx(m);
    if (ellipse->cy() < m)
        ellipse->setCy(m);
    // The half axes are limited by the width and the height separately, whatever the angle and the
    // centre are.
    if (ellipse->axisA() > w - m)
        ellipse->setAxisA(w - m);
    if (ellipse->axisB() > h - m)
        ellipse->setAxisB(h - m);
    if (ellipse->axisA() < m)
        ellipse->setAxisA(m);
    if (ellipse->axisB() < m)
        ellipse->setAxisB(m);
}

void EllipsePositionWidget::updateHandles()
{
    Ellipse *ellipse = m_settings->ellipse();
    if (!ellipse)
        return;
    const QPointF c(ellipse->cx(), ellipse->cy());
    const double a = ellipse->axisA();
    const double b = ellipse->axisB();
    const double t = ellipse->theta();
    // The order of the handles is relied on by dragHandle(): 0 and 1 are the ends of axis A, 2 and
    // 3 the ends of axis B a quarter turn further, and 4 is the centre.
    m_handles[0] = c + a * QPointF(std::cos(t), std::sin(t));
    m_handles[1] = c + a * QPointF(std::cos(t + ellipseWidgetPi), std::sin(t + ellipseWidgetPi));
    m_handles[2]
            = c + b * QPointF(std::cos(t + ellipseWidgetPi / 2), std::sin(t + ellipseWidgetPi / 2));
    m_handles[3] = c
                   + b
                             * QPointF(std::cos(t + 3 * ellipseWidgetPi / 2),
                                       std::sin(t + 3 * ellipseWidgetPi / 2));
    m_handles[4] = c;
}

int EllipsePositionWidget::hitTest(const QPoint &point) const
{
    const QPointF p = QPointF(point) / m_scale;
    // The reach is in image pixels and so grows with the scale: a radius of 2 gives 4 image
    // pixels, or 12 widget pixels at scale 3. The area tested is a square, and the lowest index
    // wins where areas overlap.
    const double reach = 2 * m_handleRadius;
    for (int i = 0; i < 5; ++i) {
        if (std::abs(p.x() - m_handles[i].x()) <= reach
            && std::abs(p.y() - m_handles[i].y()) <= reach)
            return i;
    }
    return NoHandle;
}

void EllipsePositionWidget::dragHandle(const QPointF &point)
{
    Ellipse *ellipse = m_settings->ellipse();
    if (!ellipse)
        return;
    const double w = m_image.width();
    const double h = m_image.height();
    const double m = m_margin;
    double px = point.x();
    double py = point.y();
    // The pointer is held inside the margin first, so a drag beyond the edge continues along it.
    if (px > w - m)
        px = w - m;
    if (py > h - m)
        py = h - m;
    if (px < m)
        px = m;
    if (py < m)
        py = m;

    if (m_activeHandle >= 0 && m_activeHandle <= 3) {
        const double cx = ellipse->cx();
        const double cy = ellipse->cy();
        const double distance = std::hypot(px - cx, py - cy);
        double theta = std::atan2(py - cy, px - cx);
        if (m_activeHandle <= 1) {
            // Handle 1 lies opposite to the direction of axis A, so half a turn leads back to
            // theta.
            if (m_activeHandle == 1)
                theta += ellipseWidgetPi;
            // A pointer closer to the centre than the margin gives too short an axis, which
            // clampEllipse() raises to the margin when the ellipse signals the change.
            ellipse->setAxisA(distance);
        } else {
            // Handle 2 lies a quarter turn after theta; adding three quarters takes that off
            // again. Dragged to the right of the centre it has the angle 0, so theta becomes 3/2
            // pi, and a quarter turn later the handle is indeed on the right.
            theta += 3 * ellipseWidgetPi / 2;
            if (m_activeHandle == 3)
                theta += ellipseWidgetPi;
            ellipse->setAxisB(distance);
        }
        // Brings the angle back into 0..2 pi, since atan2 returns -pi..pi and the offsets above
        // can add more than a full turn.
        while (theta < 0)
            theta += ellipseWidgetTwoPi;
        while (theta > ellipseWidgetTwoPi)
            theta -= ellipseWidgetTwoPi;
        ellipse->setTheta(theta);
    } else if (m_activeHandle == 4) {
        ellipse->setCx(px);
        ellipse->setCy(py);
    }
    updateHandles();
}

void EllipsePositionWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || m_activeHandle != NoHandle)
        return;
    // Rounded in the same way as in mouseMoveEvent(), so a press grabs the handle that the cursor
    // announced.
    m_activeHandle = hitTest(ellipseWidgetRounded(event->localPos()));
    if (m_activeHandle != NoHandle)
        setCursor(Qt::SizeAllCursor);
}

void EllipsePositionWidget::mouseReleaseEvent(QMouseEvent *event)
{
    m_activeHandle = NoHandle;
    // The pointer may have left the handle behind at the margin, so the cursor is chosen from a
    // fresh hit test.
    const bool onHandle = hitTest(ellipseWidgetRounded(event->localPos())) != NoHandle;
    setCursor(onHandle ? Qt::SizeAllCursor : Qt::ArrowCursor);
}

void EllipsePositionWidget::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint position = ellipseWidgetRounded(event->localPos());
    if (m_activeHandle == NoHandle) {
        setCursor(hitTest(position) != NoHandle ? Qt::SizeAllCursor : Qt::ArrowCursor);
        return;
    }
    dragHandle(QPointF(position) / m_scale);
    update();
}

void EllipsePositionWidget::leaveEvent(QEvent *)
{
    m_activeHandle = NoHandle;
    setCursor(Qt::ArrowCursor);
}

void EllipsePositionWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    // A QWidget subclass that paints itself has to draw this primitive for a style sheet to take
    // effect. The black fill covers only the contents rectangle, so a border stays visible.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    painter.fillRect(contentsRect(), Qt::black);

    const double w = m_image.width();
    const double h = m_image.height();
    const int drawnWidth = int(w * m_scale);
    const int drawnHeight = int(h * m_scale);
    painter.drawImage(QRect(0, 0, drawnWidth, drawnHeight), m_image);
    if (painter.device()->devicePixelRatioF() > 1.0)
        painter.setRenderHint(QPainter::Antialiasing);

    Ellipse *ellipse = m_settings->ellipse();
    if (!ellipse)
        return;
    const QPointF centre(ellipse->cx(), ellipse->cy());
    if (m_showEraseRadius) {
        QColor blue(0, 0, 255);
        blue.setAlpha(128);
        painter.setPen(QPen(blue, 1));
        painter.setBrush(Qt::NoBrush);
        // Drawn before the transform is set, hence in widget pixels: a radius of 120 at scale 2 is
        // drawn as 240.
        const double radius = m_settings->eraseRadius() * m_scale;
        painter.drawEllipse(centre * m_scale, radius, radius);
    }

    // Points pass through these steps in reverse: turned by theta, moved to the centre, then
    // scaled. Below, the origin is therefore the ellipse's centre and the x axis its axis A.
    QTransform transform;
    transform.scale(m_scale, m_scale);
    transform.translate(centre.x(), centre.y());
    transform.rotateRadians(ellipse->theta());
    painter.setTransform(transform);
    // No point of the image is further than this from another, so a line of this length from a
    // centre inside the image reaches the edge.
    const double diagonal = std::sqrt(w * w + h * h);
    painter.setBrush(Qt::NoBrush);

    if (m_showSectors) {
        // The transform enlarges pens too; a width of 1 / scale comes out as one widget pixel.
        painter.setPen(QPen(colorRed, 1 / m_scale));
        const QFontMetrics metrics(font());
        const int w0 = metrics.horizontalAdvance(QLatin1Char('0'));
        const int h0 = metrics.height();
        // The numbers are placed on this inset rectangle to stay within the picture. The top inset
        // is larger because text is drawn upwards from its baseline.
        const QRect labelRect(QPoint(w0, 2 * h0),
                              QPoint(drawnWidth - 1 - 2 * w0, drawnHeight - 1 - h0));
        int number = 1;
        for (const GlowSector &sector : m_sectors) {
            // Sector angles count from axis A, as the line is drawn under the rotated transform.
            const double s = sector.startAngle;
            painter.drawLine(QPointF(0, 0), diagonal * QPointF(std::cos(s), std::sin(s)));
            const double mid = s + angleSpan(s, sector.endAngle) / 2;
            const QPoint origin = transform.map(QPointF(0, 0)).toPoint();
            const QPoint far = transform.map(QPointF(pointOnCircleRad(QPoint(0, 0), mid, diagonal)))
                                       .toPoint();
            const QPoint q = lineRectIntersection(far, origin, labelRect);
            // Under the transform the number would be turned and enlarged with the ellipse. It is
            // put back afterwards for the next sector's line.
            painter.resetTransform();
            painter.drawText(QPoint(q.x() - w0 / 2, q.y() + h0 / 2), QString::number(number));
            painter.setTransform(transform);
            ++number;
        }
    }

    const double a = ellipse->axisA();
    const double b = ellipse->axisB();
    painter.setPen(QPen(colorGreen, 1 / m_scale));
    painter.drawEllipse(QRectF(-a, -b, 2 * a, 2 * b));
    painter.setPen(QPen(colorBlue, 1 / m_scale));
    // Marks the direction theta, from the centre through handle 0.
    painter.drawLine(QPointF(0, 0), QPointF(diagonal, 0));

    painter.resetTransform();
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::yellow);
    const double handleRadius = m_handleRadius * m_scale;
    // The handles come last so that no line covers them.
    for (const QPointF &handle : m_handles)
        painter.drawEllipse(handle * m_scale, handleRadius, handleRadius);
}
