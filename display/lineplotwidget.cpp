#include "display/lineplotwidget.h"

#include "app/thememanager.h"
#include "plot/lineplotwidget_p.h"

#include <QPainter>

LinePlotWidget::LinePlotWidget(QWidget *parent)
    : QFrame(parent)
    , m_d(new LinePlotWidgetPrivate)
{
    m_d->clearAll();
}

LinePlotWidget::~LinePlotWidget()
{
    delete m_d;
}

int LinePlotWidget::seriesCount() const
{
    return m_d->seriesCount();
}

LinePlotSeries *LinePlotWidget::series(int i) const
{
    return m_d->series(i);
}

void LinePlotWidget::currentLegendRowChanged(int currentrow)
{
    m_d->setCurrentSeries(currentrow);
    update();
}

void LinePlotWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawFrame(&painter);
    const QRect before = m_d->contentRect();
    const QRect visibleBefore = m_d->visibleRect();
    m_d->paint(&painter, contentsRect(), ThemeManager::isDarkApplied(), false);
    if (m_d->contentRect() != before || m_d->visibleRect() != visibleBefore)
        emit visibleAreaChanged(m_d->scrollX(), m_d->scrollY(), m_d->contentRect().width(),
                                m_d->plotAreaRect().width());
}
