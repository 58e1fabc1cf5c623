#include "display/qplotwidget.h"

#include "app/thememanager.h"
#include "plot/plotrange.h"
#include "plot/qplotwidget_p.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

QPlotWidget::QPlotWidget(const QString &title, QWidget *parent)
    : QFrame(parent)
    , m_d(new QPlotWidgetPrivate)
{
    m_d->setTitle(title);
    setMouseTracking(true);
}

QPlotWidget::~QPlotWidget()
{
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
    m_lastPlot = nullptr;
    m_lastValue = PlotValue();
    update();
}

void QPlotWidget::resetHover()
{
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
    if (!m_d->plotAt(position.x(), position.y(), &value, &plot))
        return;
    const double scale = qMax(std::fabs(value.value), std::fabs(m_lastValue.value));
    const bool sameValue = std::fabs(value.value - m_lastValue.value) <= 1e-12 * scale;
    if (plot == m_lastPlot && value.rect == m_lastValue.rect && sameValue)
        return;
    m_lastValue = value;
    m_lastPlot = plot;
    emit hoverPoint(value, plot);
}

void QPlotWidget::leaveEvent(QEvent *event)
{
    QFrame::leaveEvent(event);
    if (!m_hoverEnabled || !m_lastPlot)
        return;
    m_lastValue = PlotValue();
    m_lastPlot = nullptr;
    emit hoverPoint(m_lastValue, m_lastPlot);
}
