/*
 * Connects the zone bar to Qt and leaves its data, layout and drawing to the private half, m_d.
 * Methods that change the rows ask for a new geometry and a repaint themselves, while most option
 * setters only pass the value on. The legend works in both directions: refreshLegend() fills it
 * from the rows, and its current row comes back through currentLegendRowChanged(). This relies on
 * legend row i being bar row i.
 */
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
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Without tracking, move events arrive only while a button is held, and the row tooltips would
    // not follow the mouse.
    setMouseTracking(true);
    clear();
}

HZonesBarWidget::~HZonesBarWidget()
{
    // The legend is not deleted, because the bar does not own it.
    delete m_d;
}

void HZonesBarWidget::addZone(const AnalysisZone *zone, double tickStep)
{
    if (!zone)
        return;
    // The copy has this widget as parent, so later changes to the caller's zone do not reach the
    // bar. Unlike addValue(), this method requests neither a repaint nor a new geometry.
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
    copy->setStep(tickStep);
    m_d->addZone(copy);
}

void HZonesBarWidget::setCaption(const QString &caption)
{
    m_d->setTitle(caption);
    update();
}

QString HZonesBarWidget::caption() const
{
    return m_d->title();
}

void HZonesBarWidget::addValue(const QString &name, double value, const QString &description,
                               const QColor &color)
{
    m_d->addValue(name, value, description, color);
    updateGeometry();
    update();
}

void HZonesBarWidget::addRange(const QString &name, double value1, double value2,
                               const QString &description, const QColor &color1,
                               const QColor &color2)
{
    m_d->addValuePair(name, value1, value2, description, color1, color2);
    updateGeometry();
    update();
}

void HZonesBarWidget::setValueTexts(const QString &text1, const QString &text2)
{
    // The texts belong to the last row, so call this after addValue() or addRange(); without rows
    // it does nothing.
    if (m_d->rowCount() == 0)
        return;
    m_d->setValueSuffixes(text1, text2);
    updateGeometry();
    update();
}

void HZonesBarWidget::clear()
{
    m_d->clear();
    // Reset by hand because LegendWidget::clear() blocks its selection signals and so does not
    // report the lost row.
    m_d->setCurrentIndex(-1);
    if (m_legend)
        m_legend->clear();
    updateGeometry();
    update();
}

void HZonesBarWidget::recalculate()
{
    m_d->updateScale();
}

void HZonesBarWidget::setAbsoluteValues(bool on)
{
    m_d->setAbsoluteValues(on);
}

void HZonesBarWidget::setAbsoluteScale(bool on)
{
    m_d->setAbsoluteTicks(on);
}

void HZonesBarWidget::setShowZoneName(bool on)
{
    m_d->setZoneNameInTitle(on);
}

void HZonesBarWidget::setShowZones(bool on)
{
    m_d->setZonesVisible(on);
    // The size hint comes from m_d, so layouts have to ask for it again after the zones are
    // switched.
    updateGeometry();
}

void HZonesBarWidget::setShowValueLine(bool on)
{
    m_d->setStartLineVisible(on);
}

void HZonesBarWidget::setCaptionCentered(bool on)
{
    m_d->setTitleCentered(on);
}

void HZonesBarWidget::setPrecision(int precision)
{
    m_d->setPrecision(precision);
}

void HZonesBarWidget::setLegendWidget(LegendWidget *legend)
{
    // Detaches the old legend first, so it can no longer move this bar's current row, and setting
    // the same legend twice does not connect it twice. The pointer is kept without ownership: the
    // legend must stay alive while it is set.
    if (m_legend)
        disconnect(m_legend, nullptr, this, nullptr);
    m_legend = legend;
    if (m_legend)
        connect(m_legend, &LegendWidget::currentRowChanged, this,
                &HZonesBarWidget::currentLegendRowChanged);
}

void HZonesBarWidget::refreshLegend()
{
    if (!m_legend)
        return;
    m_legend->clear();
    for (int i = 0; i < m_d->rowCount(); ++i) {
        const ZoneBarItem *row = m_d->row(i);
        m_legend->addRow(row->color, row->name, row->description);
    }
    // The legend has no current row after the clear, so choosing row 0 emits currentRowChanged and
    // makes it the bar's current row too. With no rows the call is ignored.
    m_legend->setCurrentRow(0);
}

bool HZonesBarWidget::isEmpty() const
{
    if (m_d->zones().isEmpty())
        return false;
    return m_d->isBlank();
}

int HZonesBarWidget::currentRow() const
{
    return m_d->currentIndex();
}

QPixmap HZonesBarWidget::renderPixmap(int width, int height, double ratio)
{
    // A zero width leaves nothing to paint on.
    if (width == 0 && height >= 0)
        return QPixmap();
    return m_d->toPixmap(width, height, ratio);
}

QSize HZonesBarWidget::sizeHint() const
{
    return m_d->sizeHint();
}

QSize HZonesBarWidget::minimumSizeHint() const
{
    // Equal to the size hint, so that layouts do not squeeze the bar below the size its content
    // asks for.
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
    // An empty text only prevents the next tooltip; one already on screen has to be hidden
    // explicitly.
    if (text.isEmpty())
        QToolTip::hideText();
    event->accept();
}

void HZonesBarWidget::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    // Only the height of the click counts, and the result of rowAt() is passed on without a check.
    emit clicked(m_d->rowAt(qRound(event->localPos().y())));
}
