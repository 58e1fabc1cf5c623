/*
 * Data, option and view requests go to the painter half m_d, and paintEvent() later draws its
 * state through paintTo(). A mouse press starts a range selection or a pan, moves continue it and
 * the release ends it; the three handlers share m_selecting, m_panning and the last pointer
 * position. The legend's current row picks the current series, so updateLegend() has to follow
 * changes to the series list. A manual value range is set in openScaleDialog() and switches off
 * the wheel zoom.
 */
#include "display/lineplotwidget.h"

#include "app/thememanager.h"
#include "display/legendwidget.h"
#include "display/loneplotscaledialog.h"
#include "plot/lineplotwidget_p.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <cmath>

namespace {

// The painter's value functions see one source list; the second list and the
// extra value travel in the closure.
LinePlotValueFunction linePlotAdapter(const QVector<LinePlotPoint> &second, const QVariant &extra,
                                      LinePlotComputeFunction function)
{
    // An empty function object stands for "no function"; wrapping the null pointer would give a
    // callable that crashes when used.
    if (!function)
        return LinePlotValueFunction();
    // The second list and the extra value are captured by value, so the closure does not depend on
    // the caller's objects. The two unnamed integers are ignored; only the list and the point
    // index matter.
    return [second, extra, function](const QVector<LinePlotPoint> &first, int, int, int index) {
        return function(first, second, extra, index);
    };
}

bool linePlotNear(double a, double b)
{
    // The tolerance is absolute and meant for values that were set, not computed: 100.0 matches
    // 100.0, but 99.999 does not.
    return std::fabs(a - b) <= 1e-12;
}

} // namespace

LinePlotWidget::LinePlotWidget(QWidget *parent)
    : QFrame(parent)
    , m_d(new LinePlotWidgetPrivate)
{
    setFrameShape(QFrame::NoFrame);
    setCursor(Qt::CrossCursor);
    // The signal sent here reaches no outside slot, because nobody can connect before the
    // constructor ends. The legend pointer is still null, so only the painter half and the drag
    // state are reset.
    clear(true);
}

LinePlotWidget::~LinePlotWidget()
{
    delete m_d;
}

// The series go first, then the view and any drag, and the legend rows last. The legend itself
// stays connected.
void LinePlotWidget::clear(bool notify)
{
    m_d->clearAll();
    clearValues(notify);
    if (m_legend)
        m_legend->clear();
}

void LinePlotWidget::clearValues(bool notify)
{
    m_d->resetView();
    // Dropping both flags ends a drag in progress: moves with the button still held are ignored
    // until the next press.
    m_selecting = false;
    m_panning = false;
    m_lastX = -1;
    m_lastY = -1;
    update();
    if (notify)
        emit selectionChanged();
}

void LinePlotWidget::addSeries(const QString &name)
{
    m_d->addSeries(name);
    update();
}

void LinePlotWidget::addStoredSeries(const QString &name, const QString &base64)
{
    // Unlike addSeries(), this requests no repaint, so several stored series can be added before
    // one update.
    m_d->addSeriesWithData(name, base64);
}

void LinePlotWidget::addComputedSeries(const QString &name, const QVector<LinePlotPoint> &first,
                                       const QVector<LinePlotPoint> &second, const QVariant &extra,
                                       LinePlotComputeFunction function)
{
    // The series must be added first, since the fill works on the last series. With a null
    // function the new series stays in the list without computed points.
    m_d->addSeries(name);
    if (function)
        m_d->fillLastSeries(first, 0, 0, linePlotAdapter(second, extra, function), false);
    update();
}

void LinePlotWidget::refillComputedSeries(const QVector<LinePlotPoint> &first,
                                          const QVector<LinePlotPoint> &second,
                                          const QVariant &extra, LinePlotComputeFunction function,
                                          bool clearFirst)
{
    // Without a series there is nothing to refill, and without a function nothing to fill it with;
    // existing points are then left alone even if clearFirst is set.
    if (m_d->seriesCount() == 0 || !function)
        return;
    m_d->fillLastSeries(first, 0, 0, linePlotAdapter(second, extra, function), clearFirst);
    update();
}

void LinePlotWidget::appendValue(double value, int time, bool scrollToEnd)
{
    m_d->appendValueToAll(value, time);
    if (scrollToEnd) {
        // The content width is read after the append, so it includes the new value. As a scroll
        // position it lies beyond the end, and the clamping flag brings it back to the last page.
        // Without scrollToEnd no repaint is requested.
        m_d->setScrollX(m_d->contentRect().width(), true);
        update();
    }
}

void LinePlotWidget::appendComputedValue(const QVector<LinePlotPoint> &first,
                                         const QVector<LinePlotPoint> &second,
                                         const QVariant &extra, LinePlotComputeFunction function,
                                         bool scrollToEnd)
{
    // An empty list has no last point, and both the index and constLast() below need one. With 5
    // points the function is asked for index 4 and the value gets that point's time.
    if (first.isEmpty() || !function)
        return;
    appendValue(function(first, second, extra, first.size() - 1), first.constLast().time,
                scrollToEnd);
}

void LinePlotWidget::padTo(int index, bool repaint, double value)
{
    m_d->padAll(index, value);
    if (repaint)
        update();
}

int LinePlotWidget::seriesCount() const
{
    return m_d->seriesCount();
}

LinePlotSeries *LinePlotWidget::series(int i) const
{
    return m_d->series(i);
}

QVector<LinePlotPoint> *LinePlotWidget::seriesPoints(int i) const
{
    return m_d->seriesPoints(i);
}

LinePlotSeries *LinePlotWidget::lastSeries() const
{
    return m_d->lastSeries();
}

QVector<LinePlotPoint> *LinePlotWidget::lastSeriesPoints() const
{
    return m_d->lastSeriesPoints();
}

LinePlotSeries *LinePlotWidget::currentSeries() const
{
    return m_d->currentOrLastSeries();
}

QVector<LinePlotPoint> *LinePlotWidget::currentPoints() const
{
    return m_d->currentPoints();
}

const LinePlotPoint *LinePlotWidget::lastPoint() const
{
    return m_d->lastPointOfCurrent();
}

int LinePlotWidget::maxSeriesLength() const
{
    return m_d->maxSeriesLength();
}

int LinePlotWidget::minSeriesLength() const
{
    return m_d->minSeriesLength();
}

void LinePlotWidget::setLabel(const QString &text, int index, bool repaint)
{
    m_d->setLabelOnAll(text, index);
    if (repaint)
        update();
}

void LinePlotWidget::setCurrentSeriesLabel(const QString &text, int index, bool repaint)
{
    m_d->setLabelOnCurrent(text, index);
    if (repaint)
        update();
}

QString LinePlotWidget::labelAt(int index) const
{
    return m_d->labelAt(index);
}

int LinePlotWidget::labelCount() const
{
    return m_d->labelCount();
}

// Each use defines a setter that passes the value on and repaints, even for an unchanged value,
// and its getter. std::decay_t turns a const QColor & parameter into a plain QColor result, which
// must match the declaration in the header.
#define LINEPLOT_OPTION(setter, getter, type, dsetter, dgetter)                                    \
    void LinePlotWidget::setter(type value)                                                        \
    {                                                                                              \
        m_d->dsetter(value);                                                                       \
        update();                                                                                  \
    }                                                                                              \
    auto LinePlotWidget::getter() const->std::decay_t<type>                                        \
    {                                                                                              \
        return m_d->dgetter();                                                                     \
    }

// The names on the two sides may differ: block view is the painter's segment view, min/max its add
// numbers, the time caption its x-axis title and the unit its y-axis title.
LINEPLOT_OPTION(setLabelColor, labelColor, const QColor &, setLabelColor, labelColor)
LINEPLOT_OPTION(setBlockColor, blockColor, const QColor &, setBlockColor, blockColor)
LINEPLOT_OPTION(setAddNumbersColor, addNumbersColor, const QColor &, setAddNumbersColor,
                addNumbersColor)
LINEPLOT_OPTION(setFontSize, fontSize, int, setFontSize, fontSize)
LINEPLOT_OPTION(setTitleFontSize, titleFontSize, int, setTitleFontSize, titleFontSize)
LINEPLOT_OPTION(setGraduation, graduation, int, setGraduation, graduation)
LINEPLOT_OPTION(setShowSeconds, showSeconds, bool, setShowSeconds, showSeconds)
LINEPLOT_OPTION(setShowPoints, showPoints, bool, setShowPoints, showPoints)
LINEPLOT_OPTION(setBlockView, blockView, bool, setSegmentView, isSegmentView)
LINEPLOT_OPTION(setShowMinMax, showMinMax, bool, setShowAddNumbers, showAddNumbers)
LINEPLOT_OPTION(setTimeCaption, timeCaption, const QString &, setXAxisTitle, xAxisTitle)
LINEPLOT_OPTION(setUnit, unit, const QString &, setYAxisTitle, yAxisTitle)
LINEPLOT_OPTION(setTitle, title, const QString &, setTitle, title)

#undef LINEPLOT_OPTION

void LinePlotWidget::setPrecision(int precision)
{
    // No repaint is requested here, unlike the options above; the new precision shows with the
    // next paint.
    m_d->setPrecision(precision);
}

int LinePlotWidget::precision() const
{
    return m_d->precision();
}

void LinePlotWidget::setHorizontalZoom(int level)
{
    // An unchanged level costs no repaint, so a control that echoes the level back does no harm.
    if (level == m_d->horizontalZoom())
        return;
    m_d->setHorizontalZoom(level);
    update();
}

int LinePlotWidget::horizontalZoom() const
{
    return m_d->horizontalZoom();
}

void LinePlotWidget::zoomIn(int maxLevel)
{
    m_d->zoomInHorizontal(maxLevel);
    update();
}

void LinePlotWidget::zoomOut()
{
    m_d->zoomOutHorizontal();
    update();
}

void LinePlotWidget::setVerticalZoom(int level)
{
    if (level == m_d->verticalZoom())
        return;
    m_d->setVerticalZoom(level);
    update();
}

int LinePlotWidget::verticalZoom() const
{
    return m_d->verticalZoom();
}

void LinePlotWidget::zoomInVertical(int maxLevel)
{
    m_d->zoomInVertical(maxLevel);
    update();
}

void LinePlotWidget::zoomOutVertical()
{
    m_d->zoomOutVertical();
    update();
}

void LinePlotWidget::setScrollPosition(int x, bool clamp)
{
    m_d->setScrollX(x, clamp);
    // Clamping runs after the new position is stored, so it works on that position and not on the
    // old one.
    if (clamp)
        m_d->clampScroll();
    update();
}

int LinePlotWidget::scrollPosition() const
{
    return m_d->scrollX();
}

int LinePlotWidget::scrollPositionY() const
{
    return m_d->scrollY();
}

int LinePlotWidget::pointStep() const
{
    return m_d->pointSpacing();
}

QRect LinePlotWidget::contentRect() const
{
    return m_d->contentRect();
}

QRect LinePlotWidget::visibleRect() const
{
    return m_d->visibleRect();
}

QRect LinePlotWidget::plotRect() const
{
    return m_d->plotAreaRect();
}

bool LinePlotWidget::hasSelection() const
{
    return m_d->hasSelection();
}

void LinePlotWidget::setSelectionStart(int index)
{
    m_d->setSelectionStart(index);
    update();
}

int LinePlotWidget::selectionStart() const
{
    return m_d->selectionStart();
}

void LinePlotWidget::setSelectionEnd(int index)
{
    m_d->setSelectionEnd(index);
    update();
}

int LinePlotWidget::selectionEnd() const
{
    return m_d->selectionEnd();
}

void LinePlotWidget::clearSelection(bool notify)
{
    // Without a selection neither the repaint nor the signal happens, so listeners may call this
    // from their own handler without an endless loop.
    if (!m_d->hasSelection())
        return;
    m_d->clearSelection();
    update();
    if (notify)
        emit selectionChanged();
}

void LinePlotWidget::cutSelection(bool notify)
{
    if (!m_d->hasSelection())
        return;
    m_d->cutSelection();
    update();
    if (notify)
        emit selectionChanged();
}

void LinePlotWidget::cropToSelection(bool notify)
{
    if (!m_d->hasSelection())
        return;
    m_d->cropToSelection();
    if (notify)
        emit selectionChanged();
}

void LinePlotWidget::cutFrom(int index, bool repaint)
{
    // Each series is cut on its own, as lengths can differ. For index 7 a series of 10 points
    // loses the range 7 to 9, while one of 7 points or fewer stays whole; a negative index cuts
    // nothing.
    for (int i = 0; i < m_d->seriesCount(); ++i) {
        LinePlotSeries *s = m_d->series(i);
        if (s && s->count() > index && index >= 0)
            s->cutRange(index, s->count() - 1);
    }
    if (repaint)
        update();
}

void LinePlotWidget::undo()
{
    m_d->undoAll();
    update();
}

// The legend is not owned: it has to outlive its use here or be detached with a null pointer
// first.
void LinePlotWidget::setLegend(LegendWidget *legend)
{
    // The old connection goes first, or the former legend would keep switching series here. It
    // also means that setting the same legend twice leaves one connection, not two.
    if (m_legend)
        disconnect(m_legend, &LegendWidget::currentRowChanged, this,
                   &LinePlotWidget::currentLegendRowChanged);
    m_legend = legend;
    if (m_legend)
        connect(m_legend, &LegendWidget::currentRowChanged, this,
                &LinePlotWidget::currentLegendRowChanged);
}

// Rows are added in series order, so row number and series index are the same;
// currentLegendRowChanged() relies on this.
void LinePlotWidget::updateLegend()
{
    if (!m_legend)
        return;
    m_legend->clear();
    for (int i = 0; i < m_d->seriesCount(); ++i) {
        const LinePlotSeries *s = m_d->series(i);
        m_legend->addRow(s->color(), s->name(), s->toolTip());
    }
    // The current row can only be set once the rows exist, since setCurrentRow() ignores a row
    // that is not there.
    m_legend->setCurrentRow(m_d->currentSeries());
}

void LinePlotWidget::paintTo(QPainter *painter, int x1, int y1, int x2, int y2, bool dark,
                             bool printing)
{
    // Painting can change the content and the visible part, so both are read before it and
    // compared afterwards. Listeners hear of a real change only, and a print layout is not
    // reported to them. The signal goes out during the paint event, so directly connected slots
    // run inside it.
    const QRect content = m_d->contentRect();
    const QRect visible = m_d->visibleRect();
    m_d->paint(painter, x1, y1, x2, y2, dark, printing);
    if (!printing && (content != m_d->contentRect() || visible != m_d->visibleRect()))
        emit visibleAreaChanged(m_d->scrollX(), m_d->scrollY(), m_d->contentRect().width(),
                                m_d->plotAreaRect().width());
}

bool LinePlotWidget::exportValues(DataFile *file, const QString &path, const QString &key,
                                  bool selectionOnly)
{
    m_d->storeValues(file, path, key, selectionOnly);
    return true;
}

void LinePlotWidget::saveSettings(const QString &group)
{
    m_d->writeSettings(group);
}

void LinePlotWidget::loadSettings(const QString &group)
{
    m_d->readSettings(group);
    update();
}

void LinePlotWidget::copyFrom(const LinePlotWidget &other)
{
    // The clear() below would otherwise wipe the very data to be copied.
    if (&other == this)
        return;
    clear(false);
    m_d->copyFrom(*other.m_d);
    // Both plots now share one legend, and its current row drives both. Clearing has to come
    // before this step, or it would empty the rows of the legend just taken over.
    setLegend(other.m_legend);
    m_selectionEnabled = other.m_selectionEnabled;
    update();
}

bool LinePlotWidget::automaticScale() const
{
    return m_d->isAutoRange();
}

double LinePlotWidget::manualMinimum() const
{
    return m_d->rangeMin();
}

double LinePlotWidget::manualMaximum() const
{
    return m_d->rangeMax();
}

void LinePlotWidget::currentLegendRowChanged(int currentrow)
{
    // The row is used as the series index without translation, so the rows have to match the
    // series list.
    m_d->setCurrentSeries(currentrow);
    update();
}

void LinePlotWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawFrame(&painter);
    const QRect r = contentsRect();
    // QRect's right and bottom are inclusive: a contents width of 200 starting at 0 passes x2 =
    // 199.
    paintTo(&painter, r.left(), r.top(), r.right(), r.bottom(), ThemeManager::isDarkApplied(),
            false);
}

void LinePlotWidget::openScaleDialog()
{
    LonePlotScaleDialog dialog(this);
    dialog.setModal(true);
    double minimum = m_d->rangeMin();
    double maximum = m_d->rangeMax();
    bool manual = !m_d->isAutoRange();
    // An automatic scale still at 0 to 100 gets the data's own range as a proposal, with the
    // manual box ticked. An automatic range of 20 to 80 is shown as it is, with the box clear.
    if (m_d->isAutoRange() && linePlotNear(minimum, 0.0) && linePlotNear(maximum, 100.0)) {
        // The maximum comes first in this call; swapping the arguments would turn the proposed
        // range upside down.
        m_d->dataRange(&maximum, &minimum);
        manual = true;
    }
    dialog.yMinEdit()->setValue(minimum);
    dialog.yMaxEdit()->setValue(maximum);
    // This has to follow both setValue() calls, because a changed limit ticks the box through the
    // dialog's own slots and would override the state chosen above.
    dialog.manualScaleCheck()->setChecked(manual);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The limits are stored even when the box is clear. Leaving the dialog without accepting it
    // changes nothing.
    m_d->setValueRange(dialog.yMinEdit()->value(), dialog.yMaxEdit()->value());
    m_d->setAutoRange(!dialog.manualScaleCheck()->isChecked());
    update();
}

void LinePlotWidget::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    const QPoint pos = event->localPos().toPoint();
    if (event->button() == Qt::RightButton) {
        if (m_d->isSegmentView())
            return;
        // An index of -1 means that no point lies there; the selection still restarts, but
        // rightClicked() is not sent.
        const int index = m_d->indexAt(pos.x());
        if (m_selectionEnabled) {
            // The old end is dropped before the new start is set, so the fresh selection does not
            // stretch to the former end. The end is set by the next move or release.
            m_d->setSelectionEnd(-1);
            m_d->setSelectionStart(index);
            m_selecting = true;
            update();
            emit selectionChanged();
        }
        if (index != -1)
            emit rightClicked(index);
    } else if (event->button() == Qt::LeftButton) {
        // A press within or to the right of the plot area starts a pan; left of it, beside the
        // value axis, it opens the scale dialog.
        if (pos.x() >= m_d->plotAreaRect().left()) {
            m_lastX = pos.x();
            m_lastY = pos.y();
            setCursor(Qt::ClosedHandCursor);
            m_panning = true;
        } else {
            openScaleDialog();
        }
    }
}

void LinePlotWidget::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    const QPoint pos = event->localPos().toPoint();
    // The flag is checked as well as the button, so a right drag selects only if its press began a
    // selection here.
    if ((event->buttons() & Qt::RightButton) && m_selecting) {
        m_d->setSelectionEnd(m_d->indexAt(pos.x()));
        update();
        emit selectionChanged();
    }
    if ((event->buttons() & Qt::LeftButton) && m_panning) {
        // Only the distance since the last event is added: from x = 100 to x = 90 the scroll
        // position grows by 10 and the picture follows the pointer. The last position must
        // therefore be renewed after each step.
        m_d->setScrollX(m_d->scrollX() + m_lastX - pos.x(), true);
        m_d->setScrollY(m_d->scrollY() + m_lastY - pos.y());
        update();
        m_lastX = pos.x();
        m_lastY = pos.y();
    }
}

void LinePlotWidget::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() == Qt::RightButton && m_selecting) {
        // The release sets the end once more, so a click without any move still gets one.
        m_d->setSelectionEnd(m_d->indexAt(event->localPos().toPoint().x()));
        m_selecting = false;
        update();
        emit selectionChanged();
    } else if (event->button() == Qt::LeftButton) {
        setCursor(Qt::CrossCursor);
        m_panning = false;
    }
}

void LinePlotWidget::wheelEvent(QWheelEvent *event)
{
    event->accept();
    // A manual range is fixed by its limits, so the wheel leaves it alone. The event is accepted
    // beforehand, which keeps a surrounding scroll area from moving.
    if (!m_d->isAutoRange())
        return;
    const int delta = event->angleDelta().y();
    // One event makes one step, whatever the size of delta, and zooming in is limited to level 10.
    // A purely horizontal wheel movement has delta 0 and does nothing.
    if (delta > 0)
        zoomInVertical(10);
    else if (delta < 0)
        zoomOutVertical();
}
