/*
 * Turns a ring of fading spokes with a timer. The timer id is also the running flag: -1 means
 * stopped, and then paintEvent draws nothing. Each tick moves the angle on and asks for a repaint,
 * while showing and hiding the widget start and stop the timer.
 */
#include "widgets/progressindicator.h"

#include <QPainter>
#include <QTimerEvent>

ProgressIndicator::ProgressIndicator(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFocusPolicy(Qt::NoFocus);
}

void ProgressIndicator::startAnimation()
{
    m_angle = 0;
    // Starting again while running only resets the angle; a second timer would lose the id of the
    // first, which could then not be stopped.
    if (m_timerId == -1)
        m_timerId = startTimer(m_delay, Qt::CoarseTimer);
}

void ProgressIndicator::stopAnimation()
{
    if (m_timerId != -1) {
        killTimer(m_timerId);
        m_timerId = -1;
    }
    // The repaint wipes the spokes, as nothing is drawn without a timer.
    update();
}

void ProgressIndicator::setAnimationDelay(int delay)
{
    // A running timer keeps the interval it was started with, so it is replaced; the angle carries
    // on.
    if (m_timerId != -1) {
        killTimer(m_timerId);
        m_delay = delay;
        m_timerId = startTimer(m_delay, Qt::CoarseTimer);
    } else {
        m_delay = delay;
    }
    emit animationDelayChanged();
}

void ProgressIndicator::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    if (visible)
        startAnimation();
    else
        stopAnimation();
}

QSize ProgressIndicator::sizeHint() const
{
    return QSize(24, 24);
}

int ProgressIndicator::heightForWidth(int w) const
{
    return w;
}

void ProgressIndicator::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timerId) {
        QWidget::timerEvent(event);
        return;
    }
    // Twelve steps make a full turn, 840 ms at the default delay of 70.
    m_angle = (m_angle + 30) % 360;
    update();
}

void ProgressIndicator::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    if (m_timerId == -1)
        return;

    // For a side of 24 the radii are 11 and 4, so a spoke is 7 long, 2 wide and has corners of
    // radius 1.
    const int side = qMin(width(), height());
    const int outerRadius = int((side - 1) * 0.5);
    const int innerRadius = int((side - 1) * 0.5 * 0.38);
    const int spokeLength = outerRadius - innerRadius;
    const int spokeWidth = side > 32 ? int(spokeLength * 0.23) : int(spokeLength * 0.35);
    const int cornerRadius = spokeWidth / 2;

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    const QColor base = palette().color(QPalette::WindowText);
    const QPoint centre = rect().center();
    for (int i = 0; i < 12; ++i) {
        QColor color = base;
        // The leading spoke is opaque and each one 30 degrees behind it is a twelfth weaker, down
        // to 1/12, so the tail trails the clockwise turn.
        color.setAlphaF(1.0 - i / 12.0);
        painter.setBrush(color);
        painter.save();
        painter.translate(centre);
        painter.rotate(m_angle - 30 * i);
        // The spoke is drawn pointing straight up from the centre; the rotation above puts it in
        // its place.
        painter.drawRoundedRect(
                QRectF(int(-spokeWidth * 0.5), -outerRadius, spokeWidth, spokeLength), cornerRadius,
                cornerRadius, Qt::AbsoluteSize);
        painter.restore();
    }
}
