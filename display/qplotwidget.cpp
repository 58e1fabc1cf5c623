/*
 * Shows a plot canvas whose state and painting live in the painter half m_d. Setters change m_d
 * first and then call update(), so the repaint that Qt runs later sees the new state. Mouse moves
 * look up the item under the cursor in m_d and emit hoverPoint only when the result differs from
 * m_lastValue and m_lastPlot. A click left of the plot area edits the range of a numeric y axis.
 */
#include "display/qplotwidget.h"

#include "app/imagehelpers.h"
#include "app/thememanager.h"
#include "display/loneplotscaledialog.h"
#include "plot/plotrange.h"
#include "plot/qplotnumericaxis.h"
#include "plot/qplotwidget_p.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

QPlotWidget::QPlotWidget(const QString &title, QWidget *parent)
    : QFrame(parent)
    , m_d(new QPlotWidgetPrivate)
{
    setFrameShape(QFrame::NoFrame);
    // Without tracking Qt sends move events only while a button is held, and hovering would report
    // nothing.
    setAttribute(Qt::WA_MouseTracking);
    m_d->setTitle(title);
}

void QPlotWidget::setFontPointSize(int size)
{
    m_d->setFontPointSize(size);
    update();
}

QString QPlotWidget::title() const
{
    return m_d->title();
}

bool QPlotWidget::legendShown() const
{
    return m_d->legendVisible();
}

void QPlotWidget::setBarsOverlaid(bool overlaid)
{
    m_d->setBarsOverlaid(overlaid);
    update();
}

bool QPlotWidget::barsOverlaid() const
{
    return m_d->barsOverlaid();
}

void QPlotWidget::setSelectedXTick(int index)
{
    m_d->setXBaseTick(index);
    update();
}

int QPlotWidget::selectedXTick() const
{
    return m_d->xBaseTick();
}

void QPlotWidget::setSelectedYTick(int index)
{
    m_d->setYBaseTick(index);
    update();
}

int QPlotWidget::selectedYTick() const
{
    return m_d->yBaseTick();
}

void QPlotWidget::removePlot(QPlotBase *plot)
{
    // The hover pointer must not outlive the item, which m_d deletes. With it null, leaveEvent()
    // stays quiet until another item has been reported.
    if (plot && plot == m_lastPlot)
        m_lastPlot = nullptr;
    m_d->removePlot(plot);
    update();
}

int QPlotWidget::plotCount() const
{
    return m_d->plotCount();
}

int QPlotWidget::visiblePlotCount() const
{
    return m_d->visiblePlotCount();
}

QPlotBase *QPlotWidget::plot(int index) const
{
    return m_d->plot(index);
}

double QPlotWidget::dataMinX() const
{
    return m_d->minX();
}

double QPlotWidget::dataMaxX() const
{
    return m_d->maxX();
}

double QPlotWidget::dataMinY() const
{
    return m_d->minY();
}

double QPlotWidget::dataMaxY() const
{
    return m_d->maxY();
}

void QPlotWidget::render(QPainter *painter, const QRect &rect, bool dark)
{
    if (painter)
        m_d->paint(painter, rect, dark);
}

bool QPlotWidget::saveImage(const QString &file, int width, int height) const
{
    // Ratio 1.0 keeps width and height equal to the pixels in the file.
    return savePictureFile(file, renderPixmap(width, height, 1.0));
}

void QPlotWidget::niceTickCount(double minimum, double maximum, int *count)
{
    qplotNiceTickCount(minimum, maximum, count);
}

void QPlotWidget::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    // The cast gives null for a missing axis as well as for one of another kind, and neither has a
    // range to edit here.
    auto *axis = dynamic_cast<QPlotNumericAxis *>(m_d->yAxis());
    if (!axis || event->button() != Qt::LeftButton)
        return;
    // Only the strip left of the plot area opens the dialog; a click exactly on its left edge
    // already belongs to the plot.
    if (qRound(event->localPos().x()) >= m_d->plotRect().left())
        return;
    LonePlotScaleDialog dialog(this);
    dialog.manualScaleCheck()->hide();
    dialog.yMinEdit()->setValue(axis->minimum());
    dialog.yMaxEdit()->setValue(axis->maximum());
    if (dialog.exec() != QDialog::Accepted)
        return;
    axis->setRange(dialog.yMinEdit()->value(), dialog.yMaxEdit()->value());
    // The layout was made for the old range, so it is dropped before the repaint is asked for.
    m_d->invalidateLayout();
    update();
}

QPlotWidget::~QPlotWidget()
{
    // Pointers handed out by plotPrivate() end here with the widget.
    delete m_d;
}

void QPlotWidget::setTitle(const QString &title)
{
    m_d->setTitle(title);
    update();
}

void QPlotWidget::setShowTitle(bool show)
{
    m_d->setTitleVisible(show);
    update();
}

void QPlotWidget::setShowLegend(bool show)
{
    m_d->setLegendVisible(show);
    update();
}

void QPlotWidget::setSelectedPlot(int index)
{
    m_d->setSelectedPlot(index);
    update();
}

void QPlotWidget::setXAxis(QPlotAxis *axis)
{
    m_d->setXAxis(axis);
    update();
}

void QPlotWidget::setYAxis(QPlotAxis *axis)
{
    m_d->setYAxis(axis);
    update();
}

QPlotAxis *QPlotWidget::xAxis() const
{
    return m_d->xAxis();
}

QPlotAxis *QPlotWidget::yAxis() const
{
    return m_d->yAxis();
}

void QPlotWidget::addPlot(QPlotBase *plot)
{
    m_d->addPlot(plot);
    update();
}

void QPlotWidget::clear()
{
    m_d->clearPlots();
    // Both hover fields are reset together, so the first item hit after refilling is reported as
    // new.
    m_lastPlot = nullptr;
    m_lastValue = PlotValue();
    update();
}

void QPlotWidget::resetHover()
{
    // Only the layout is dropped; the last reported item and value stay, and a move over the same
    // unchanged item emits nothing.
    m_d->invalidateLayout();
    update();
}

QPixmap QPlotWidget::renderPixmap(int width, int height, double ratio) const
{
    return m_d->toPixmap(width, height, ratio);
}

void QPlotWidget::niceRange(double *minimum, bool keepMinimum, double *maximum, bool keepMaximum,
                            int *ticks, bool clampLow, double lowLimit, bool clampHigh,
                            double highLimit)
{
    qplotNiceRange(minimum, keepMinimum, maximum, keepMaximum, ticks, clampLow, lowLimit, clampHigh,
                   highLimit);
}

void QPlotWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawFrame(&painter);
    m_d->paint(&painter, contentsRect(), ThemeManager::isDarkApplied());
}

void QPlotWidget::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    if (!m_hoverEnabled)
        return;
    const QPoint position(qRound(event->localPos().x()), qRound(event->localPos().y()));
    PlotValue value;
    const QPlotBase *plot = nullptr;
    // A move over empty canvas emits nothing and keeps the last report; the empty one comes from
    // leaveEvent().
    if (!m_d->plotAt(position.x(), position.y(), &value, &plot))
        return;
    // Equal within a relative 1e-12, measured on the smaller value: 1000 and 1000.0000000001 count
    // as the same, 1000 and 1000.00001 do not. Two zeros match, since 0 <= 0, but zero never
    // matches another value.
    const bool sameValue = std::fabs(value.value - m_lastValue.value) * 1e12
                           <= qMin(std::fabs(value.value), std::fabs(m_lastValue.value));
    if (plot == m_lastPlot && value.rect == m_lastValue.rect && sameValue)
        return;
    m_lastValue = value;
    m_lastPlot = plot;
    emit hoverPoint(value, plot);
}

void QPlotWidget::leaveEvent(QEvent *event)
{
    QFrame::leaveEvent(event);
    // The empty value with a null item tells listeners that the mouse has gone, and is sent only
    // after an item was reported.
    if (!m_hoverEnabled || !m_lastPlot)
        return;
    m_lastValue = PlotValue();
    m_lastPlot = nullptr;
    emit hoverPoint(m_lastValue, m_lastPlot);
}
