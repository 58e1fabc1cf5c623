#include "display/hzonesbarwidget.h"

#include "app/thememanager.h"
#include "app/windowhelpers.h"
#include "display/legendwidget.h"
#include "plot/hzonesbarwidget_p.h"
#include "plot/hzonesbarzone.h"

#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

HZonesBarWidget::HZonesBarWidget(QWidget *parent)
    : QWidget(parent)
    , m_d(new HZonesBarWidgetPrivate)
{
    setMouseTracking(true);
}

HZonesBarWidget::~HZonesBarWidget()
{
    delete m_d;
}

void HZonesBarWidget::addZone(const AnalysisZone *zone, double step)
{
    if (!zone)
        return;
    auto *copy = new HZonesBarZone(this);
    copy->setMin(zone->min());
    copy->setMax(zone->max());
    copy->setSizek(zone->sizek());
    copy->setPercentMin(zone->percentMin());
    copy->setPercentMax(zone->percentMax());
    copy->setName(zone->name());
    copy->setValueName(zone->valueName());
    copy->setZoneColor(zone->zoneColor());
    copy->setSubZonePos(zone->subZonePos());
    copy->setSubZoneWidth(zone->subZoneWidth());
    copy->setSubZoneColor(zone->subZoneColor());
    copy->setStep(step);
    m_d->addZone(copy);
}

void HZonesBarWidget::setTitle(const QString &title)
{
    m_d->setTitle(title);
    update();
}

QString HZonesBarWidget::title() const
{
    return m_d->title();
}

void HZonesBarWidget::setTitleCentered(bool centered)
{
    m_d->setTitleCentered(centered);
    update();
}

void HZonesBarWidget::setZoneNameInTitle(bool on)
{
    m_d->setZoneNameInTitle(on);
    update();
}

void HZonesBarWidget::addValue(const QString &name, double value, const QString &description,
                               const QColor &color)
{
    m_d->addValue(name, value, description, color);
    updateGeometry();
    update();
}

void HZonesBarWidget::clear()
{
    m_d->clear();
    if (m_legend)
        m_legend->clear();
    updateGeometry();
    update();
}

void HZonesBarWidget::updateScale()
{
    m_d->updateScale();
}

void HZonesBarWidget::setLegend(LegendWidget *legend)
{
    if (m_legend)
        disconnect(m_legend, nullptr, this, nullptr);
    m_legend = legend;
    if (m_legend)
        connect(m_legend, &LegendWidget::currentRowChanged, this,
                &HZonesBarWidget::currentLegendRowChanged);
}

void HZonesBarWidget::fillLegend()
{
    if (!m_legend)
        return;
    m_legend->clear();
    for (int i = 0; i < m_d->rowCount(); ++i) {
        const ZoneBarItem *row = m_d->row(i);
        m_legend->addRow(row->color, row->name, row->description);
    }
    m_legend->setCurrentRow(0);
}

int HZonesBarWidget::currentIndex() const
{
    return m_d->currentIndex();
}

QPixmap HZonesBarWidget::toPixmap(int width, int height, double ratio)
{
    return m_d->toPixmap(width, height, ratio);
}

QSize HZonesBarWidget::sizeHint() const
{
    return m_d->sizeHint();
}

QSize HZonesBarWidget::minimumSizeHint() const
{
    return m_d->sizeHint();
}

void HZonesBarWidget::currentLegendRowChanged(int currentRow)
{
    m_d->setCurrentIndex(currentRow);
    update();
}

void HZonesBarWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    paintStyleBackground(this, &painter);
    m_d->paint(&painter, contentsRect(), ThemeManager::instance()->isDark());
}

void HZonesBarWidget::mouseMoveEvent(QMouseEvent *event)
{
    const QString text = m_d->toolTipAt(event->localPos().toPoint());
    setToolTip(text);
    if (text.isEmpty())
        QToolTip::hideText();
}

void HZonesBarWidget::mousePressEvent(QMouseEvent *event)
{
    emit clicked(m_d->rowAt(qRound(event->localPos().y())));
}
