/*
 * Turns mouse input over an enlarged picture into brush strokes on the unscaled picture. A left
 * press starts a stroke and puts a copy of the picture on the undo stack, each move draws a
 * segment from the last point, and the release draws the final one. The private object holds the
 * picture, zoom, brush and cursor position and does the drawing; undo commands bring pictures back
 * through setImage.
 */
#include "scan/imageareawidget.h"

#include "app/imagehelpers.h"
#include "scan/imageareawidget_p.h"
#include "scan/imageundocommand.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <QUndoStack>

ImageAreaWidget::ImageAreaWidget(QWidget *parent)
    : QWidget(parent)
    , d(new ImageAreaWidgetPrivate)
    , m_undoStack(new QUndoStack(this))
{
    // Each command holds whole pictures, so the limit bounds the memory; beyond 50 strokes the
    // oldest can no longer be undone.
    m_undoStack->setUndoLimit(50);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The brush outline drawn by paint() stands in for the hidden cursor, and must follow the
    // mouse with no button pressed too.
    setMouseTracking(true);
    setCursor(Qt::BlankCursor);
}

ImageAreaWidget::~ImageAreaWidget()
{
    // The commands refer to this widget: drop them before the state goes.
    delete m_undoStack;
    m_undoStack = nullptr;
    delete d;
}

void ImageAreaWidget::setImage(const QImage &image)
{
    d->image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    setFixedSize(sizeHint());
    update();
}

QImage ImageAreaWidget::image() const
{
    return d->image.copy();
}

QImage ImageAreaWidget::grayImage() const
{
    if (d->image.isNull())
        return QImage();
    QImage gray(d->image.width(), d->image.height(), QImage::Format_Indexed8);
    setGrayColorTable(gray);
    for (int y = 0; y < d->image.height(); ++y) {
        const QRgb *src = reinterpret_cast<const QRgb *>(d->image.constScanLine(y));
        uchar *dst = gray.scanLine(y);
        for (int x = 0; x < d->image.width(); ++x)
            dst[x] = uchar(src[x] & 0xff);
    }
    return gray;
}

double ImageAreaWidget::zoom() const
{
    return d->zoom;
}

// The zoom must be above 0, since drawStroke divides positions by it.
void ImageAreaWidget::setZoom(double zoom)
{
    d->zoom = zoom;
    setFixedSize(d->zoomedSize());
    update();
}

QSize ImageAreaWidget::sizeHint() const
{
    return d->zoomedSize();
}

bool ImageAreaWidget::isModified() const
{
    return d->modified;
}

QColor ImageAreaWidget::paintColor() const
{
    return d->paintColor;
}

int ImageAreaWidget::brushSize() const
{
    return d->brushSize;
}

QUndoStack *ImageAreaWidget::undoStack() const
{
    return m_undoStack;
}

void ImageAreaWidget::setBrushSize(int size)
{
    d->brushSize = size;
}

void ImageAreaWidget::setPaintColor(QColor clr)
{
    d->paintColor = clr;
}

void ImageAreaWidget::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    d->drawing = true;
    d->lastPoint = ImageAreaWidgetPrivate::roundedPoint(event->localPos());
    d->endPoint = d->lastPoint;
    // Taken before anything is drawn, so undo returns to this picture. push() calls redo() at
    // once, which sets the same picture again.
    m_undoStack->push(new ImageUndoCommand(d->image.copy(), this));
}

void ImageAreaWidget::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (!d->drawing)
        return;
    d->endPoint = ImageAreaWidgetPrivate::roundedPoint(event->localPos());
    // After a click without a move both points are equal, and the stroke is a single dot.
    d->drawStroke();
    d->drawing = false;
    update();
    emit changed();
}

void ImageAreaWidget::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    d->cursorPos = ImageAreaWidgetPrivate::roundedPoint(event->localPos());
    if (d->drawing) {
        d->endPoint = d->cursorPos;
        d->drawStroke();
        d->lastPoint = d->cursorPos;
        emit changed();
    }
    update();
}

void ImageAreaWidget::leaveEvent(QEvent *event)
{
    d->cursorPos = QPoint(-100, -100);
    update();
    QWidget::leaveEvent(event);
}

void ImageAreaWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    d->paint(&painter, contentsRect());
}
