/*
 * Shows an enlarged part of a picture under a round mask and follows a point of the source widget.
 * setPosition() moves the window, stores the picture point and repaints at once; paintEvent() cuts
 * the picture around that point and draws the rim over it.
 */
#include "display/lenswidget.h"

#include <QPainter>
#include <QRegion>

LensWidget::LensWidget(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LensWidget::setPosition(int x, int y)
{
    // The raw arguments are compared, so a new pixmap or zoom at an unchanged point causes no
    // repaint here.
    if (QPoint(x, y) == m_lastPosition)
        return;
    int px = x;
    int py = y;
    if (m_source) {
        const QRect contents = m_source->contentsRect();
        px = qBound(contents.left(), x - contents.left(), contents.right());
        py = qBound(contents.top(), y - contents.top(), contents.bottom());
        const QPoint centre = m_source->mapToGlobal(QPoint(px, py));
        move(centre - QPoint((width() - 1) / 2, (height() - 1) / 2));
    }
    // With zoom 2 the source point (30, 40) becomes (60, 80), so the pixmap has to be zoom times
    // the source's size.
    m_offset = QPoint(px * m_zoom, py * m_zoom);
    m_lastPosition = QPoint(x, y);
    repaint();
}

void LensWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect contents = contentsRect();
    painter.fillRect(contents, palette().color(QPalette::Window));
    if (!m_pixmap.isNull()) {
        const qreal ratio = m_pixmap.devicePixelRatio();
        // Offsets are logical, the source rectangle counts pixmap pixels: offset 60, width 100 and
        // ratio 2 give left (60 - 50) * 2 = 20 and width 200.
        const QRectF source((m_offset.x() - contents.width() / 2.0) * ratio,
                            (m_offset.y() - contents.height() / 2.0) * ratio,
                            contents.width() * ratio, contents.height() * ratio);
        painter.drawPixmap(QRectF(contents), m_pixmap, source);
    }
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal r = contents.width() / 2.0 + 0.5;
    const QPointF centre(r, r);
    painter.setBrush(Qt::NoBrush);
    QPen wide(Qt::white, 5, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter.setPen(wide);
    painter.drawEllipse(centre, r - 3, r - 3);
    wide.setColor(QColor(0xc4, 0xc4, 0xc4));
    wide.setWidth(3);
    painter.setPen(wide);
    painter.drawEllipse(centre, r - 1, r - 1);
    painter.setPen(QPen(QColor(0xc4, 0xc4, 0xc4), 1));
    painter.drawEllipse(centre, r - 5, r - 5);
}

void LensWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int side = qMin(width(), height());
    // A 120 x 100 window keeps a circle of side 100 starting at x = 10.
    setMask(QRegion((width() - side) / 2, (height() - side) / 2, side, side, QRegion::Ellipse));
}
