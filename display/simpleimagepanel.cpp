/*
 * Shows a picture enlarged by a whole factor: both setters fix the widget to the scaled size and
 * schedule a repaint, which stretches the picture over the contents rectangle.
 */
#include "display/simpleimagepanel.h"

#include <QMouseEvent>
#include <QPainter>

SimpleImagePanel::SimpleImagePanel(QWidget *parent)
    : QFrame(parent)
{
    setFrameShape(QFrame::NoFrame);
    // Qt does not erase the background before a paint, which avoids flicker.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SimpleImagePanel::setPixmap(const QPixmap &pixmap)
{
    m_pixmap = pixmap.copy();
    setFixedSize(sizeHint());
    update();
}

void SimpleImagePanel::setScaleFactor(int factor)
{
    if (factor == m_scaleFactor || factor < 1)
        return;
    m_scaleFactor = factor;
    setFixedSize(sizeHint());
    update();
}

QSize SimpleImagePanel::sizeHint() const
{
    return m_pixmap.size() * m_scaleFactor;
}

void SimpleImagePanel::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    if (m_pixmap.isNull())
        return;
    QPainter painter(this);
    // The rectangle does the scaling: 100 x 50 pixels at factor 3 fill 300 x 150.
    painter.drawPixmap(contentsRect(), m_pixmap);
}

void SimpleImagePanel::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    emit clicked();
}
