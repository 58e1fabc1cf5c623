#include "display/simpleimagepanel.h"

#include <QMouseEvent>
#include <QPainter>

SimpleImagePanel::SimpleImagePanel(QWidget *parent)
    : QFrame(parent)
{
    setFrameShape(QFrame::NoFrame);
}

void SimpleImagePanel::setPixmap(const QPixmap &pixmap)
{
    m_pixmap = pixmap;
    update();
}

QSize SimpleImagePanel::sizeHint() const
{
    if (minimumSize() == maximumSize())
        return minimumSize();
    if (m_pixmap.isNull())
        return QFrame::sizeHint();
    return m_pixmap.size() / m_pixmap.devicePixelRatio();
}

void SimpleImagePanel::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    if (m_pixmap.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect area = contentsRect();
    QSize size = m_pixmap.size() / m_pixmap.devicePixelRatio();
    size.scale(area.size(), Qt::KeepAspectRatio);
    const QRect target(area.left() + (area.width() - size.width()) / 2,
                       area.top() + (area.height() - size.height()) / 2, size.width(),
                       size.height());
    painter.drawPixmap(target, m_pixmap);
}

void SimpleImagePanel::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    emit clicked();
}
