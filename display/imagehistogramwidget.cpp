/*
 * Passes colours, counts and mouse positions to the private half, which draws the histogram, and
 * turns hover changes into histogramSelected(). Mouse moves and leaving the widget both go through
 * hoverAt().
 */
#include "display/imagehistogramwidget.h"

#include "app/thememanager.h"
#include "app/windowhelpers.h"
#include "plot/imagehistogramwidget_p.h"

#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

ImageHistogramWidget::ImageHistogramWidget(QWidget *parent)
    : QFrame(parent)
    , m_d(new ImageHistogramWidgetPrivate())
{
    setFrameShape(QFrame::NoFrame);
    setMouseTracking(true);
    m_d->setFont(widgetFontForPixels(this, 10));
}

ImageHistogramWidget::~ImageHistogramWidget()
{
    delete m_d;
}

void ImageHistogramWidget::setColorTable(const QVector<QRgb> &colors, bool repaint)
{
    m_d->setColorTable(colors);
    if (repaint)
        update();
}

void ImageHistogramWidget::setHistogram(const QVector<QRgb> &colors, const int counts[256])
{
    m_d->setData(colors, counts);
    update();
}

int ImageHistogramWidget::binValue(int intensity) const
{
    return intensity < 0 || intensity > 255 ? 0 : m_d->count(intensity);
}

void ImageHistogramWidget::hoverAt(int x)
{
    // Stops here when the private half reports no change, which saves repaints and repeated
    // signals while the mouse stays on one column.
    if (!m_d->setHoverPosition(x))
        return;
    update(m_d->histogramRect());
    emit histogramSelected(m_d->hoverIndex());
}

void ImageHistogramWidget::mouseMoveEvent(QMouseEvent *event)
{
    // Rounds to the nearest pixel: 12.4 gives 12 and 12.5 gives 13.
    hoverAt(qFloor(event->localPos().x() + 0.5));
    event->accept();
}

void ImageHistogramWidget::leaveEvent(QEvent *event)
{
    // The position -1 stands for no column, which ends the highlight.
    hoverAt(-1);
    event->accept();
}

void ImageHistogramWidget::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    m_d->paint(&painter, contentsRect(), ThemeManager::isDarkApplied());
}
