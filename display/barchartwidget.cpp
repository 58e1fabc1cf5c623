/*
 * Wraps a private chart object as a frame widget: the setters pass their value on and schedule a
 * repaint, and paintEvent lets the chart draw itself. The current bar index lives in the chart
 * object, and an optional legend changes it through currentLegendRowChanged. Bars added later
 * reach the legend only when refreshLegend rebuilds its rows.
 */
#include "display/barchartwidget.h"

#include "app/imagehelpers.h"
#include "display/legendwidget.h"
#include "plot/barchartwidget_p.h"

#include <QPainter>

BarChartWidget::BarChartWidget(QWidget *parent)
    : QFrame(parent)
    , m_d(new BarChartWidgetPrivate())
{
    setFrameShape(QFrame::NoFrame);
    clear();
}

BarChartWidget::~BarChartWidget()
{
    delete m_d;
}

void BarChartWidget::clear()
{
    m_d->clear();
    m_d->setCurrentIndex(-1);
    if (m_legend)
        m_legend->clear();
}

void BarChartWidget::addBar(const QString &name, double value, const QString &description)
{
    m_d->addBar(name, value, description);
    m_d->setCurrentIndex(m_d->count() - 1);
    update();
}

void BarChartWidget::setBarValue(double value, int index)
{
    m_d->setBarValue(value, index);
    update();
}

void BarChartWidget::setTitle(const QString &title)
{
    m_d->setTitle(title);
    update();
}

void BarChartWidget::setPrecision(int precision)
{
    m_d->setPrecision(precision);
    update();
}

void BarChartWidget::setRoundRange(bool on)
{
    m_d->setNiceLimits(on);
    update();
}

void BarChartWidget::setIncludeZero(bool on)
{
    m_d->setZeroBased(on);
    update();
}

void BarChartWidget::setShowValues(bool on)
{
    m_d->setValuesShown(on);
    update();
}

void BarChartWidget::setShowGrid(bool on)
{
    m_d->setGridShown(on);
    update();
}

void BarChartWidget::setLegendWidget(LegendWidget *legend)
{
    if (m_legend)
        disconnect(m_legend, &LegendWidget::currentRowChanged, this,
                   &BarChartWidget::currentLegendRowChanged);
    m_legend = legend;
    if (m_legend)
        connect(m_legend, &LegendWidget::currentRowChanged, this,
                &BarChartWidget::currentLegendRowChanged);
}

void BarChartWidget::refreshLegend()
{
    if (!m_legend)
        return;
    // Saved first, because a row change emitted while the legend is emptied and refilled would
    // come back through currentLegendRowChanged and overwrite the index.
    const int current = m_d->currentIndex();
    m_legend->clear();
    for (int i = 0; i < m_d->count(); ++i) {
        const BarChartItem *bar = m_d->bar(i);
        m_legend->addRow(bar->color, bar->name, bar->description);
    }
    m_d->setCurrentIndex(current);
    m_legend->setCurrentRow(current);
    update();
}

void BarChartWidget::currentLegendRowChanged(int currentRow)
{
    m_d->setCurrentIndex(currentRow);
    update();
}

// A size of 0 x 300 gives a null pixmap, while a negative width or height goes through to the
// chart, which then picks its default size.
QPixmap BarChartWidget::renderPixmap(int width, int height)
{
    // An empty picture has nothing to paint on.
    if ((width == 0 || height == 0) && width >= 0 && height >= 0)
        return QPixmap();
    return m_d->toPixmap(width, height);
}

bool BarChartWidget::saveImage(const QString &fileName, int width, int height)
{
    const QPixmap picture = renderPixmap(width, height);
    // A null picture returns false before any file is touched.
    return !picture.isNull() && savePictureFile(fileName, picture);
}

void BarChartWidget::paintEvent(QPaintEvent *event)
{
    // The frame is drawn first; the chart then stays inside contentsRect and takes its text colour
    // from the widget's palette.
    QFrame::paintEvent(event);
    QPainter painter(this);
    m_d->paint(&painter, contentsRect(), palette().color(QPalette::WindowText));
}
