/*
 * Joins the diagram painter m_d to Qt: setters pass their values on to it and mostly ask for a
 * repaint, and paintEvent hands it the widget's area and the theme. Mouse events ask it for the
 * item under the pointer and turn the answer into a tooltip or a clickOnDiagram signal. The two
 * context menu actions mirror the label and title flags, so the slots that set a flag also set its
 * check mark. Adding data does not touch the legend; refreshLegend has to follow to rebuild its
 * rows, whose changes come back through setSelectedDiagram.
 */
#include "display/diagramwidget.h"

#include "app/drawhelpers.h"
#include "app/imagehelpers.h"
#include "app/thememanager.h"
#include "app/windowhelpers.h"
#include "display/legendwidget.h"
#include "display/picturelegend.h"
#include "pictures/diagramwidget_p.h"

#include <QAction>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QtConcurrent>

#include <memory>

DiagramWidget::DiagramWidget(bool scale0to10, QWidget *parent)
    : QWidget(parent)
    , m_d(new DiagramWidgetPrivate)
{
    // Registered under this name so that clickOnDiagram can carry a finger through a queued
    // connection.
    qRegisterMetaType<FingerType::Type>("FingerType::Type");
    setAutoFillBackground(false);
    // Without tracking, move events arrive only while a button is held, and hovering would show no
    // tooltip.
    setMouseTracking(true);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    m_showLabelsAction = new QAction(tr("Show labels"), this);
    m_showLabelsAction->setCheckable(true);
    m_showLabelsAction->setChecked(m_d->labelsVisible());
    connect(m_showLabelsAction, &QAction::toggled, this, &DiagramWidget::setShowLabels);
    addAction(m_showLabelsAction);
    m_showTitleAction = new QAction(tr("Show title"), this);
    m_showTitleAction->setCheckable(true);
    m_showTitleAction->setChecked(false);
    connect(m_showTitleAction, &QAction::toggled, this, &DiagramWidget::setShowTitle);
    addAction(m_showTitleAction);
    // Needs both actions to exist, as it sets their check marks.
    clear();
    m_d->buildColorScale(scale0to10);
    if (scale0to10)
        m_d->setValueRange(0, 10);
}

DiagramWidget::~DiagramWidget()
{
    delete m_d;
}

DiagramWidget *DiagramWidget::createWithLegend(bool scale0to10, QWidget *parent, bool withLegend,
                                               int index)
{
    auto *widget = new DiagramWidget(scale0to10, parent);
    widget->setShowParams(!scale0to10);
    LegendWidget *legend = PictureLegend::place(widget, parent, withLegend, index);
    if (legend)
        widget->setLegendWidget(legend);
    return widget;
}

bool DiagramWidget::setDiagramData(DataFile *document, const QString &title, bool useValueI,
                                   bool after)
{
    // On failure the selection stays as it was and no repaint is asked for.
    if (!document || !m_d->addExperiment(document, title, useValueI, after))
        return false;
    m_d->setSelectedDiagram(m_d->diagrams().size() - 1);
    update();
    return true;
}

void DiagramWidget::clear()
{
    m_d->clear();
    // The blockers keep setChecked from calling setShowLabels and setShowTitle through toggled, so
    // the flags stay as m_d->clear() left them.
    const QSignalBlocker labels(m_showLabelsAction);
    const QSignalBlocker title(m_showTitleAction);
    m_showLabelsAction->setChecked(true);
    m_showTitleAction->setChecked(false);
    if (m_legend)
        m_legend->clear();
    update();
}

void DiagramWidget::refreshLegend()
{
    m_d->invalidateCache();
    if (m_legend) {
        m_legend->clear();
        for (const DiagramRecord &record : m_d->diagrams())
            m_legend->addRow(record.color, record.name, record.description);
        // Set after the rows exist. A row change reported by the legend reaches setSelectedDiagram
        // through the connection made in setLegendWidget.
        m_legend->setCurrentRow(0);
    }
    update();
}

const QVector<DiagramRecord> &DiagramWidget::dataSets() const
{
    return m_d->diagrams();
}

void DiagramWidget::setDataSetVisible(int index, bool visible)
{
    m_d->setDiagramVisible(index, visible);
    update();
}

void DiagramWidget::setDataSetColor(int index, const QColor &color)
{
    m_d->setDiagramColor(index, color);
    update();
}

void DiagramWidget::setDataSetPenWidth(int index, int width)
{
    m_d->setDiagramPenWidth(index, width);
    update();
}

void DiagramWidget::rescaleDataSet(int index, double offset, double factor)
{
    m_d->rescaleDiagram(index, offset, factor);
    update();
}

void DiagramWidget::setSectorColors(const QList<QPair<QColor, int>> &colors, bool left)
{
    QVector<DiagramMark> marks;
    for (const auto &entry : colors) {
        DiagramMark mark;
        mark.color = entry.first;
        mark.sector = entry.second;
        marks.append(mark);
    }
    m_d->setMarks(marks, left);
    update();
}

void DiagramWidget::setShowScaleValues(bool on)
{
    m_d->setShowValues(on);
    update();
}

void DiagramWidget::setShowSectorColors(bool on)
{
    m_d->setShowMarks(on);
    update();
}

void DiagramWidget::setShowZones(bool on)
{
    m_d->setShowZones(on);
}

void DiagramWidget::setOptimalValue(double value)
{
    m_d->optimalValue() = value;
}

void DiagramWidget::setShowOptimalCircle(bool on)
{
    m_d->setShowOptimalCircle(on);
    update();
}

void DiagramWidget::setHighlightSelected(bool on)
{
    m_d->setHighlightSelected(on);
    update();
}

bool DiagramWidget::showLabels() const
{
    return m_d->labelsVisible();
}

bool DiagramWidget::showTitle() const
{
    return m_d->titleVisible();
}

bool DiagramWidget::showParams() const
{
    return m_d->paramsVisible();
}

int DiagramWidget::selectedDiagram() const
{
    return m_d->selectedDiagram();
}

void DiagramWidget::setLegendWidget(LegendWidget *legend)
{
    // Cuts the old legend off so that its rows no longer move the selection; passing the same
    // legend twice leaves one connection, not two.
    if (m_legend)
        disconnect(m_legend, nullptr, this, nullptr);
    m_legend = legend;
    if (m_legend)
        connect(m_legend, &LegendWidget::currentRowChanged, this,
                &DiagramWidget::setSelectedDiagram);
}

// A zero side gives a null pixmap when neither side is negative: 0 x 600 stops here, while -1 x 0
// goes on to toPixmap. The legend is joined to the finished picture, at the same scale.
QPixmap DiagramWidget::renderPixmap(int width, int height, double scale, bool withLegend, bool wrap)
{
    // An empty picture has nothing to paint on.
    if ((width == 0 || height == 0) && width >= 0 && height >= 0)
        return QPixmap();
    const QPixmap picture = m_d->toPixmap(width, height, scale);
    return withLegend ? PictureLegend::join(picture, m_legend, scale, wrap) : picture;
}

QFuture<QPixmap> DiagramWidget::renderPixmapConcurrently(int width, int height, double scale) const
{
    // An empty picture has nothing to paint on.
    const bool empty = (width == 0 || height == 0) && width >= 0 && height >= 0;
    // The copy shares the diagram's data until one of them changes it.
    auto copy = std::make_shared<DiagramWidgetPrivate>(*m_d);
    // Holds the copy by shared pointer, so it lives as long as a task still needs it, whatever
    // becomes of the widget meanwhile.
    const auto paint = [copy, width, height, scale, empty] {
        return empty ? QPixmap() : copy->toPixmap(width, height, scale);
    };
    if (!empty && pixmapsOffGuiThread()) {
        // The worker paints into pixmaps made here: memory of a worker
        // thread's own heap goes back when the heap empties, and each report
        // would take it anew.
        const QSize pixels = DiagramWidgetPrivate::pixmapSize(width, height, scale);
        copy->givePixmaps(QPixmap(pixels), QPixmap(pixels));
        return QtConcurrent::run(picturePainters(), paint);
    }
    // Here paint() runs on the calling thread before the future is returned.
    return finishedPicture(paint());
}

bool DiagramWidget::saveImage(const QString &fileName, int width, int height, bool wrap)
{
    return savePictureFile(fileName, renderPixmap(width, height, 1.0, true, wrap));
}

void DiagramWidget::setSelectedDiagram(int index)
{
    m_d->setSelectedDiagram(index);
    update();
}

void DiagramWidget::setShowLabels(bool val)
{
    m_d->setShowLabels(val);
    // The check mark follows calls from code as well; blocked, it does not call this slot again.
    const QSignalBlocker blocker(m_showLabelsAction);
    m_showLabelsAction->setChecked(val);
    update();
}

void DiagramWidget::setShowTitle(bool val)
{
    m_d->setShowTitle(val);
    const QSignalBlocker blocker(m_showTitleAction);
    m_showTitleAction->setChecked(val);
    update();
}

void DiagramWidget::setShowParams(bool val)
{
    m_d->setShowParams(val);
    update();
}

void DiagramWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    paintStyleBackground(this, &painter);
    m_d->paint(&painter, contentsRect(), ThemeManager::isDarkApplied());
}

void DiagramWidget::mouseMoveEvent(QMouseEvent *event)
{
    QString toolTip;
    // Repaints only when itemAt asks for it, while the tooltip is updated on each move and hidden
    // as soon as its text is empty.
    if (m_d->itemAt(event, &toolTip))
        update();
    if (toolTip.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(event->globalPos(), toolTip, this);
    event->accept();
}

void DiagramWidget::mousePressEvent(QMouseEvent *event)
{
    QString name;
    double value = 0.0;
    FingerType::Type finger = FingerType::FINGER_1R;
    int sector = 0;
    // hoveredItem fills the four variables; the signal goes out only for the left button and when
    // it returns true, so a click beside the items says nothing.
    if (event->button() == Qt::LeftButton && m_d->hoveredItem(event, name, value, finger, sector))
        emit clickOnDiagram(name, value, finger, sector);
    event->accept();
}

void DiagramWidget::leaveEvent(QEvent *event)
{
    // No move event comes after the pointer has left, so the hover state and the tooltip have to
    // be cleared here.
    m_d->clearHover();
    QToolTip::hideText();
    update();
    event->accept();
}
