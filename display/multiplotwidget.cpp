/*
 * Stacks line plots over a common time axis and passes settings, scrolling, selections and cuts on
 * to them. A plot without a value function holds data given to it; one with a function is computed
 * from the area and intensity plots. Values arrive live through addEnvironmentValue or as series
 * through setDataFile, while cutting and undoing end in recomputeDerivedPlots. The measured plots
 * must stand before the computed ones, because the filling loops run in list order. An entry's
 * name is also its key in data files and settings.
 */
#include "display/multiplotwidget.h"

#include "app/appconfig.h"
#include "app/drawhelpers.h"
#include "app/htmltable.h"
#include "app/imagehelpers.h"
#include "app/windowhelpers.h"
#include "display/legendwidget.h"
#include "display/picturelegend.h"
#include "document/datafile.h"
#include "plot/lineplotseries.h"
#include "widgets/baseoutfile.h"

#include <QAction>
#include <QDateTime>
#include <QMenu>
#include <QPainter>
#include <QSharedPointer>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Marks a point that has no value. Readers test for less than -1000000 instead of comparing for
// equality, so a replacement has to stay below that limit.
constexpr double multiPlotNoValue = -2000000.0;
const QString multiPlotEntropyName = QStringLiteral("plotm");
// Key in an entry's extra data for the point index from which entropyValue counts.
const QString multiPlotStartIndex = QStringLiteral("startindex");

} // namespace

MultiPlotWidget::MultiPlotWidget(QWidget *parent)
    : QWidget(parent)
    , m_layout(new QVBoxLayout(this))
    , m_menu(new QMenu(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    // The order matters: the area and intensity plots come first so that the computed ones find
    // their new points, and the area plot is the one firstPlot returns.
    addPlot(tr("Area"), tr("px"), QStringLiteral("plots"), nullptr, true);
    addPlot(tr("Intensity"), tr("r.u."), QStringLiteral("plote"), nullptr, true);
    addPlot(tr("Energy"), tr("10E-2 J"), QStringLiteral("ploten"), &MultiPlotWidget::energyValue,
            true);
    addPlot(tr("Area deviation"), tr("px"), QStringLiteral("plotdev"),
            &MultiPlotWidget::areaDeviationValue, true);
    addPlot(tr("Entropy"), tr("%"), multiPlotEntropyName, &MultiPlotWidget::entropyValue, true);
}

MultiPlotWidget::~MultiPlotWidget()
{
    // Frees the entry records alone; the plots and actions are children of this widget and are
    // deleted by Qt.
    qDeleteAll(m_entries);
}

double MultiPlotWidget::energyValue(const QVector<LinePlotPoint> &area,
                                    const QVector<LinePlotPoint> &intensity, const QVariant &,
                                    int index)
{
    // A document may hold lists of different lengths.
    if (index < 0 || index >= area.size() || index >= intensity.size())
        return multiPlotNoValue;
    // An area of 5000 and an intensity of 100 give 5000 * 100 * 4 * 0.000001 = 2.
    return area.at(index).value * intensity.at(index).value * 4 * 0.000001;
}

// Sample standard deviation of the count points that end at index. The values 2, 4 and 6 have the
// mean 4 and squared differences of 8 in sum, so the result is sqrt(8 / 2) = 2.
double MultiPlotWidget::areaDeviation(const QVector<LinePlotPoint> &points, int count, int index)
{
    // The index must be at least count, so a window of 20 gives its first result at index 20, from
    // points 1 to 20. A count below 2 would divide by zero in the last line.
    if (index < count || count > points.size() || count < 2 || index >= points.size())
        return multiPlotNoValue;
    double sum = 0;
    for (int k = index - count + 1; k <= index; ++k)
        sum += points.at(k).value;
    const double mean = sum / count;
    // A mean at or near zero, or below it, counts as no measurement, so no deviation is given.
    if (mean <= 0.000001)
        return multiPlotNoValue;
    double squares = 0;
    for (int k = index - count + 1; k <= index; ++k)
        squares += (points.at(k).value - mean) * (points.at(k).value - mean);
    return std::sqrt(squares / (count - 1));
}

double MultiPlotWidget::areaDeviationValue(const QVector<LinePlotPoint> &area,
                                           const QVector<LinePlotPoint> &, const QVariant &,
                                           int index)
{
    return areaDeviation(area, 20, index);
}

// Compares the spread of the last 180 points with that of the last 20, as a percentage. Deviations
// of 1 and 4 give (1 - 1 / 4) * 100 = 75; equal ones give 0, and a larger long-term deviation
// gives a negative result.
double MultiPlotWidget::entropyValue(const QVector<LinePlotPoint> &area,
                                     const QVector<LinePlotPoint> &, const QVariant &extra,
                                     int index)
{
    const QVariantMap map = extra.toMap();
    // Without a start index there is no entropy yet. This is the state after clearValues, until
    // startEntropy or a recomputation sets one.
    if (!map.contains(multiPlotStartIndex))
        return multiPlotNoValue;
    const int start = map.value(multiPlotStartIndex).toInt();
    // The long window has to lie wholly after the start point. With a start of 0 the first index
    // that passes is 180, whose window covers points 1 to 180.
    if (index <= start + 179)
        return multiPlotNoValue;
    const double sd180 = areaDeviation(area, 180, index);
    const double sd20 = areaDeviation(area, 20, index);
    // Catches the no-value mark from either deviation, and a short-term deviation of practically
    // zero, which the next line would divide by.
    if (sd180 < -1000000 || sd20 < -1000000 || std::fabs(sd20) <= 1e-12)
        return multiPlotNoValue;
    return (1 - sd180 / sd20) * 100;
}

double MultiPlotWidget::midAreaValue(const QVector<LinePlotPoint> &area,
                                     const QVector<LinePlotPoint> &, const QVariant &, int index)
{
    if (index < 0 || index >= area.size())
        return multiPlotNoValue;
    // The window is cut off at the first point and the sum divided by the real number of points:
    // index 4 averages the five points 0 to 4, index 30 the twenty points 11 to 30.
    const int from = qMax(0, index - 19);
    double sum = 0;
    for (int k = from; k <= index; ++k)
        sum += area.at(k).value;
    const double mean = sum / (index - from + 1);
    return mean <= 0.000001 ? multiPlotNoValue : mean;
}

// Creates the plot, its menu action and the entry that ties them together. A null valueFunction
// marks the plot as one that is given its values rather than computing them. actionVisible affects
// the menu action alone; the plot is shown either way.
void MultiPlotWidget::addPlot(const QString &title, const QString &unit, const QString &name,
                              LinePlotComputeFunction valueFunction, bool actionVisible)
{
    auto *entry = new PlotEntry;
    entry->title = title;
    entry->name = name;
    entry->valueFunction = valueFunction;
    entry->plot = new LinePlotWidget(this);
    entry->plot->setTimeCaption(tr("Time"));
    entry->plot->setUnit(unit.toUpper());
    entry->plot->setTitle(title);
    entry->plot->setHorizontalZoom(10);
    entry->plot->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(entry->plot, &LinePlotWidget::visibleAreaChanged, this,
            &MultiPlotWidget::onPlotVisibleAreaChanged);
    connect(entry->plot, &LinePlotWidget::selectionChanged, this,
            &MultiPlotWidget::onPlotBlockSelectionChanged);
    connect(entry->plot, &LinePlotWidget::rightClicked, this, &MultiPlotWidget::onRightClicked);
    m_layout->addWidget(entry->plot);
    // A second plot of a name (the stored entropy beside the measured one)
    // shows what the first shows, or nothing: the View menu lists a name once.
    const bool repeated = findPlot(name) != nullptr;
    entry->action = new QAction(title, this);
    entry->action->setVisible(actionVisible && !repeated);
    entry->action->setCheckable(true);
    entry->action->setChecked(true);
    // The action carries the entry's position in the list, which actionViewTriggered reads back.
    // It is taken before the append below, so it equals the new entry's index, and entries must
    // not be reordered later.
    entry->action->setData(m_entries.size());
    connect(entry->action, &QAction::triggered, this, &MultiPlotWidget::actionViewTriggered);
    m_menu->addAction(entry->action);
    m_entries.append(entry);
}

void MultiPlotWidget::addEntropyPlots()
{
    // This plot has no function, so addEnvironmentValue leaves it alone and setDataFile fills it
    // just when the file holds text under its name. findPlot still returns the computed plot of
    // that name, as it was added earlier.
    addPlot(tr("Entropy"), tr("%"), multiPlotEntropyName, nullptr, true);
    addPlot(tr("Mid area"), tr("px"), QStringLiteral("plotmids"), &MultiPlotWidget::midAreaValue,
            false);
}

// Generates a setter that hands its one argument to the plot of each entry in turn.
#define MULTIPLOT_FORWARD(method, type)                                                            \
    void MultiPlotWidget::method(type value)                                                       \
    {                                                                                              \
        for (PlotEntry * entry : qAsConst(m_entries))                                              \
            entry->plot->method(value);                                                            \
    }

// Because these give the plots the same value, the getters further down can ask the first plot for
// it.
MULTIPLOT_FORWARD(setFontSize, int)
MULTIPLOT_FORWARD(setGraduation, int)
MULTIPLOT_FORWARD(setPrecision, int)
MULTIPLOT_FORWARD(setLabelColor, const QColor &)
MULTIPLOT_FORWARD(setBlockColor, const QColor &)
MULTIPLOT_FORWARD(setShowSeconds, bool)
MULTIPLOT_FORWARD(setShowPoints, bool)
MULTIPLOT_FORWARD(setBlockView, bool)
MULTIPLOT_FORWARD(setShowMinMax, bool)
MULTIPLOT_FORWARD(setSelectionEnabled, bool)
MULTIPLOT_FORWARD(setHorizontalZoom, int)
MULTIPLOT_FORWARD(zoomIn, int)
MULTIPLOT_FORWARD(zoomInVertical, int)
MULTIPLOT_FORWARD(setLegend, LegendWidget *)
MULTIPLOT_FORWARD(addSeries, const QString &)

#undef MULTIPLOT_FORWARD

void MultiPlotWidget::zoomOut()
{
    for (PlotEntry *entry : qAsConst(m_entries))
        entry->plot->zoomOut();
}

void MultiPlotWidget::zoomOutVertical()
{
    for (PlotEntry *entry : qAsConst(m_entries))
        entry->plot->zoomOutVertical();
}

void MultiPlotWidget::clear()
{
    for (PlotEntry *entry : qAsConst(m_entries))
        entry->plot->clear(true);
}

void MultiPlotWidget::scrollTo(int x, bool clamp)
{
    for (PlotEntry *entry : qAsConst(m_entries))
        entry->plot->setScrollPosition(x, clamp);
}

void MultiPlotWidget::padTo(int index, bool repaint, double value)
{
    for (PlotEntry *entry : qAsConst(m_entries))
        entry->plot->padTo(index, repaint, value);
}

void MultiPlotWidget::addLabel(const QString &text, int index)
{
    for (PlotEntry *entry : qAsConst(m_entries))
        entry->plot->setLabel(text, index, true);
}

void MultiPlotWidget::setCurrentSeriesLabel(const QString &text, int index)
{
    for (PlotEntry *entry : qAsConst(m_entries))
        entry->plot->setCurrentSeriesLabel(text, index, true);
}

LinePlotWidget *MultiPlotWidget::firstPlot() const
{
    return m_entries.isEmpty() ? nullptr : m_entries.first()->plot;
}

int MultiPlotWidget::horizontalZoom() const
{
    return firstPlot() ? firstPlot()->horizontalZoom() : 0;
}

int MultiPlotWidget::verticalZoom() const
{
    return firstPlot() ? firstPlot()->verticalZoom() : 0;
}

bool MultiPlotWidget::hasSelection() const
{
    return firstPlot() && firstPlot()->hasSelection();
}

bool MultiPlotWidget::blockView() const
{
    return firstPlot() && firstPlot()->blockView();
}

bool MultiPlotWidget::showSeconds() const
{
    return firstPlot() && firstPlot()->showSeconds();
}

bool MultiPlotWidget::showPoints() const
{
    return firstPlot() && firstPlot()->showPoints();
}

int MultiPlotWidget::pointCount() const
{
    // The longest series of the first plot; minPointCount gives the shortest.
    return firstPlot() ? firstPlot()->maxSeriesLength() : 0;
}

int MultiPlotWidget::minPointCount() const
{
    return firstPlot() ? firstPlot()->minSeriesLength() : 0;
}

QColor MultiPlotWidget::labelColor() const
{
    return firstPlot() ? firstPlot()->labelColor() : QColor(Qt::black);
}

QColor MultiPlotWidget::blockColor() const
{
    return firstPlot() ? firstPlot()->blockColor() : QColor(Qt::black);
}

int MultiPlotWidget::fontSize() const
{
    return firstPlot() ? firstPlot()->fontSize() : 0;
}

int MultiPlotWidget::graduation() const
{
    return firstPlot() ? firstPlot()->graduation() : 0;
}

int MultiPlotWidget::precision() const
{
    return firstPlot() ? firstPlot()->precision() : 0;
}

int MultiPlotWidget::currentLabelCount() const
{
    return firstPlot() ? firstPlot()->labelCount() : 0;
}

int MultiPlotWidget::durationSeconds(int startIndex) const
{
    const QVector<LinePlotPoint> *points = firstPlot() ? firstPlot()->currentPoints() : nullptr;
    // The range check also rejects an empty list, so constLast below has a point to return. Times
    // of 100 at the start index and 160 at the end give 60.
    if (!points || startIndex < 0 || startIndex >= points->size())
        return 0;
    return points->constLast().time - points->at(startIndex).time;
}

void MultiPlotWidget::updateLegend()
{
    if (firstPlot())
        firstPlot()->updateLegend();
}

// isHidden tells whether the plot itself was hidden, not whether it is on screen, so this also
// works while the window around it is not shown yet.
MultiPlotWidget::PlotEntry *MultiPlotWidget::firstVisiblePlot() const
{
    for (PlotEntry *entry : m_entries)
        if (!entry->plot->isHidden())
            return entry;
    return nullptr;
}

// Returns the first entry of a name; a later one with the same name is not reachable this way.
MultiPlotWidget::PlotEntry *MultiPlotWidget::findPlot(const QString &name) const
{
    for (PlotEntry *entry : m_entries)
        if (entry->name == name)
            return entry;
    return nullptr;
}

int MultiPlotWidget::scrollPosition() const
{
    // Scroll position and widths are taken from a plot that is shown, because a hidden one does
    // not follow changes of size.
    const PlotEntry *entry = firstVisiblePlot();
    return entry ? entry->plot->scrollPosition() : 0;
}

int MultiPlotWidget::totalWidth() const
{
    const PlotEntry *entry = firstVisiblePlot();
    return entry ? entry->plot->contentRect().width() : 0;
}

int MultiPlotWidget::pageWidth() const
{
    const PlotEntry *entry = firstVisiblePlot();
    return entry ? entry->plot->visibleRect().width() : 0;
}

QString MultiPlotWidget::labelAt(int index) const
{
    const PlotEntry *entry = firstVisiblePlot();
    return entry ? entry->plot->labelAt(index) : QString();
}

void MultiPlotWidget::scrollToIndex(int index)
{
    const PlotEntry *entry = firstVisiblePlot();
    if (!entry)
        return;
    // Converts a point index to a scroll position: index 50 with a step of 10 scrolls the plots to
    // 500.
    scrollTo(index * entry->plot->pointStep(), true);
}

// Returns the points of the plot's last series, the one that live values and computed plots work
// on, or an empty list if the plot or series is missing. The result is a copy, so later changes to
// the plot do not reach it.
QVector<LinePlotPoint> MultiPlotWidget::measuredPoints(const QString &name) const
{
    const PlotEntry *entry = findPlot(name);
    const QVector<LinePlotPoint> *points = entry ? entry->plot->lastSeriesPoints() : nullptr;
    return points ? *points : QVector<LinePlotPoint>();
}

QVariant MultiPlotWidget::initialExtra(const PlotEntry *entry)
{
    // The entropy of a whole series counts from its first point, which puts its earliest possible
    // value at index 180.
    if (entry->name == multiPlotEntropyName)
        return QVariantMap{{multiPlotStartIndex, 0}};
    return QVariant();
}

void MultiPlotWidget::addEnvironmentValue(double area, double intensity, int time, bool scrollToEnd)
{
    // The measured plots come first, so every computed value sees the new point.
    for (PlotEntry *entry : qAsConst(m_entries)) {
        if (entry->valueFunction)
            entry->plot->appendComputedValue(measuredPoints(QStringLiteral("plots")),
                                             measuredPoints(QStringLiteral("plote")), entry->extra,
                                             entry->valueFunction, scrollToEnd);
        else if (entry->name == QLatin1String("plots"))
            entry->plot->appendValue(area, time, scrollToEnd);
        else if (entry->name == QLatin1String("plote"))
            entry->plot->appendValue(intensity, time, scrollToEnd);
    }
}

void MultiPlotWidget::addValue(const QString &name, double value, int time, bool scrollToEnd)
{
    if (PlotEntry *entry = findPlot(name))
        entry->plot->appendValue(value, time, scrollToEnd);
}

double MultiPlotWidget::lastValue(const QString &name) const
{
    const PlotEntry *entry = findPlot(name);
    const LinePlotPoint *point = entry ? entry->plot->lastPoint() : nullptr;
    // Zero stands for a missing plot or an empty series as well as for a real value of zero.
    return point ? point->value : 0.0;
}

void MultiPlotWidget::startEntropy()
{
    PlotEntry *entry = findPlot(multiPlotEntropyName);
    if (!entry)
        return;
    QVariantMap map = entry->extra.toMap();
    const QVector<LinePlotPoint> *points = entry->plot->lastSeriesPoints();
    // The last existing point becomes the start. With 50 points it is 49, so the first entropy
    // value can appear at index 229, computed from points 50 to 229. With no points it is -1. The
    // entropy plot's own length serves as the index because addEnvironmentValue extends it
    // together with the area plot.
    map.insert(multiPlotStartIndex, points ? points->size() - 1 : -1);
    // The map is a copy of what the variant holds, so it has to be stored back.
    entry->extra = map;
}

void MultiPlotWidget::recomputeDerivedPlots()
{
    const QVector<LinePlotPoint> area = measuredPoints(QStringLiteral("plots"));
    const QVector<LinePlotPoint> intensity = measuredPoints(QStringLiteral("plote"));
    for (PlotEntry *entry : qAsConst(m_entries)) {
        if (!entry->valueFunction)
            continue;
        // Goes back to the initial start index, replacing one set by startEntropy, since the
        // series is refilled as a whole.
        entry->extra = initialExtra(entry);
        entry->plot->refillComputedSeries(area, intensity, entry->extra, entry->valueFunction,
                                          true);
    }
}

void MultiPlotWidget::clearValues()
{
    for (PlotEntry *entry : qAsConst(m_entries)) {
        // Drops the entropy start too: it is an index into points that are about to go.
        entry->extra = QVariant();
        entry->plot->clearValues(true);
    }
}

void MultiPlotWidget::onPlotBlockSelectionChanged()
{
    // The plot that sent the signal supplies the range for the others. Called directly, without a
    // sender, the method just emits its own signal.
    auto *source = qobject_cast<LinePlotWidget *>(sender());
    if (source) {
        const int start = source->selectionStart();
        const int end = source->selectionEnd();
        for (PlotEntry *entry : qAsConst(m_entries)) {
            entry->plot->setSelectionStart(start);
            entry->plot->setSelectionEnd(end);
        }
    }
    emit selectionChanged();
}

void MultiPlotWidget::clearSelection(bool notify)
{
    for (int i = 0; i < m_entries.size(); ++i)
        m_entries.at(i)->plot->clearSelection(notify && i == m_entries.size() - 1);
}

void MultiPlotWidget::cropToSelection(bool notify)
{
    for (int i = 0; i < m_entries.size(); ++i)
        m_entries.at(i)->plot->cropToSelection(notify && i == m_entries.size() - 1);
}

void MultiPlotWidget::cutSelection()
{
    for (int i = 0; i < m_entries.size(); ++i)
        m_entries.at(i)->plot->cutSelection(i == m_entries.size() - 1);
    // Computed values depend on a window of earlier points, so a cut also changes values behind
    // the gap; they are worked out again from the shortened measured series.
    recomputeDerivedPlots();
}

void MultiPlotWidget::cutFrom(int index, bool repaint)
{
    for (PlotEntry *entry : qAsConst(m_entries))
        entry->plot->cutFrom(index, repaint);
    recomputeDerivedPlots();
}

void MultiPlotWidget::undo()
{
    for (PlotEntry *entry : qAsConst(m_entries))
        if (!entry->valueFunction)
            entry->plot->undo();
    recomputeDerivedPlots();
}

// Keeps the menu check mark and the plot in the same state, which paint and renderPixmap rely on.
// setChecked does not emit triggered, so this does not come back through actionViewTriggered.
void MultiPlotWidget::setPlotVisible(int index, bool visible, bool allowNone)
{
    if (index < 0 || index >= m_entries.size())
        return;
    PlotEntry *entry = m_entries.at(index);
    // A plot that was hidden did not follow the others' scrolling with its
    // own width: it takes up their position as it appears.
    const PlotEntry *shown = visible && entry->plot->isHidden() ? firstVisiblePlot() : nullptr;
    entry->action->setChecked(visible);
    entry->plot->setVisible(visible);
    if (shown)
        entry->plot->setScrollPosition(shown->plot->scrollPosition(), false);
    // Hiding the last shown plot is undone at once unless allowNone is set, and its check mark
    // returns with it.
    if (!allowNone && !firstVisiblePlot()) {
        entry->action->setChecked(true);
        entry->plot->setVisible(true);
    }
}

void MultiPlotWidget::setAllPlotsVisible(bool visible, bool allowNone)
{
    for (int i = 0; i < m_entries.size(); ++i)
        setPlotVisible(i, visible, allowNone);
}

void MultiPlotWidget::setPlotVisibleByName(const QString &name, bool visible, bool allowNone)
{
    if (PlotEntry *entry = findPlot(name))
        setPlotVisible(m_entries.indexOf(entry), visible, allowNone);
}

// Sets the plot and its check mark without taking over a scroll position and without making sure
// that a plot stays visible.
void MultiPlotWidget::setEntryVisible(PlotEntry *entry, bool visible)
{
    if (!entry)
        return;
    if (entry->action)
        entry->action->setChecked(visible);
    entry->plot->setVisible(visible);
}

void MultiPlotWidget::actionViewTriggered()
{
    auto *action = qobject_cast<QAction *>(sender());
    // Qt has already toggled the check mark when triggered arrives, so isChecked is the wanted
    // state.
    if (action)
        setPlotVisible(action->data().toInt(), action->isChecked(), false);
}

void MultiPlotWidget::onPlotVisibleAreaChanged(int positionx, int positiony, int totalwidth,
                                               int pagewidth)
{
    emit visibleAreaChanged(positionx, positiony, totalwidth, pagewidth);
}

void MultiPlotWidget::onRightClicked(int idx)
{
    emit rightClicked(idx);
}

void MultiPlotWidget::saveSettings(const QString &group)
{
    if (m_entries.isEmpty())
        return;
    // One plot's settings are saved for the group, and loadSettings gives them to each plot; just
    // the visibility is stored per entry.
    firstPlot()->saveSettings(group);
    AppConfig *config = AppConfig::instance();
    config->beginGroup(group);
    for (const PlotEntry *entry : qAsConst(m_entries))
        config->setValue(entry->name + QStringLiteral("_visible"), entry->action->isChecked());
    config->endGroup();
}

void MultiPlotWidget::loadSettings(const QString &group)
{
    for (PlotEntry *entry : qAsConst(m_entries))
        entry->plot->loadSettings(group);
    AppConfig *config = AppConfig::instance();
    QList<bool> visible;
    config->beginGroup(group);
    for (const PlotEntry *entry : qAsConst(m_entries))
        visible.append(
                config->value(entry->name + QStringLiteral("_visible"), entry->action->isChecked())
                        .toBool());
    config->endGroup();
    // allowNone is true because the plots are switched one after another: for a moment none may be
    // shown, and the fallback would otherwise bring back a plot that was saved as hidden.
    for (int i = 0; i < m_entries.size(); ++i)
        setPlotVisible(i, visible.at(i), true);
}

bool MultiPlotWidget::setDataFile(DataFile *file, const QString &path, const QString &seriesName)
{
    // Both measured series are required. The check comes before the loop, so a refusal leaves the
    // plots unchanged.
    if (!file || file->getString(path, QStringLiteral("plots")).isEmpty()
        || file->getString(path, QStringLiteral("plote")).isEmpty())
        return false;
    for (PlotEntry *entry : qAsConst(m_entries)) {
        entry->extra = initialExtra(entry);
        const QString text = file->getString(path, entry->name);
        bool added = false;
        // Stored text takes precedence over computing. A computed plot uses the last area and
        // intensity series, which are the ones this loop has just added, as those entries come
        // first.
        if (!text.isEmpty()) {
            entry->plot->addStoredSeries(seriesName, text);
            added = true;
        } else if (entry->valueFunction) {
            entry->plot->addComputedSeries(seriesName, measuredPoints(QStringLiteral("plots")),
                                           measuredPoints(QStringLiteral("plote")), entry->extra,
                                           entry->valueFunction);
            added = true;
        }
        // Without a new series, lastSeries would be one from an earlier call, and its tool tip
        // must stay.
        if (added)
            if (LinePlotSeries *series = entry->plot->lastSeries())
                series->setToolTip(file->comments());
        entry->plot->update();
    }
    return true;
}

bool MultiPlotWidget::exportValues(DataFile *file, const QString &path, bool selectionOnly)
{
    for (const PlotEntry *entry : qAsConst(m_entries))
        if (!entry->valueFunction
            && !entry->plot->exportValues(file, path, entry->name, selectionOnly))
            return false;
    return true;
}

void MultiPlotWidget::copyFrom(const MultiPlotWidget &other)
{
    // Entries are matched by position, so both widgets need the same number of plots: one with
    // addEntropyPlots has seven and does not match one with five.
    if (&other == this || m_entries.isEmpty() || m_entries.size() != other.m_entries.size())
        return;
    for (int i = 0; i < m_entries.size(); ++i) {
        PlotEntry *entry = m_entries.at(i);
        const PlotEntry *source = other.m_entries.at(i);
        entry->title = source->title;
        entry->name = source->name;
        entry->extra = source->extra;
        entry->valueFunction = source->valueFunction;
        if (!entry->action) {
            entry->action = new QAction(source->action->text(), source->action->parent());
            entry->action->setCheckable(true);
        }
        entry->action->setChecked(source->action->isChecked());
        entry->plot->copyFrom(*source->plot);
        entry->plot->setVisible(!source->plot->isHidden());
    }
}

void MultiPlotWidget::paint(QPainter *painter, int x1, int y1, int x2, int y2, bool dark,
                            bool printing)
{
    QList<PlotEntry *> checked;
    for (PlotEntry *entry : qAsConst(m_entries))
        if (entry->action && entry->action->isChecked())
            checked.append(entry);
    if (checked.isEmpty())
        return;
    // Splits the height evenly among the checked plots. With y from 0 to 299 and three plots, h is
    // 100 and the strips are 0 to 99, 100 to 199 and 200 to 299. A remainder of the division stays
    // unpainted at the bottom.
    const int h = (y2 - y1 + 1) / checked.size();
    for (int k = 0; k < checked.size(); ++k)
        checked.at(k)->plot->paintTo(painter, x1, y1 + k * h, x2, y1 + (k + 1) * h - 1, dark,
                                     printing);
}

QPixmap MultiPlotWidget::renderPixmap(bool wrap)
{
    int count = 0;
    PlotEntry *last = nullptr;
    for (PlotEntry *entry : qAsConst(m_entries))
        if (!entry->plot->isHidden()) {
            ++count;
            last = entry;
        }
    if (!last)
        return QPixmap();
    // The last visible plot gives the size for each strip. The pixmap height is a multiple of it,
    // so paint divides it back into strips of exactly that height.
    const int w = last->plot->width();
    const int h = last->plot->height();
    QPixmap pixmap(w, h * count);
    pixmap.fill(Qt::white);
    {
        QPainter painter(&pixmap);
        paint(&painter, 0, 0, w - 1, h * count - 1, false, false);
    }
    return PictureLegend::join(pixmap, last->plot->legend(), 1.0, wrap);
}

bool MultiPlotWidget::saveImage(const QString &fileName, bool wrap)
{
    return savePictureFile(fileName, renderPixmap(wrap));
}

bool MultiPlotWidget::exportToCsv(QWidget *parent, const QString &suggestedName)
{
    if (m_entries.isEmpty())
        return true;
    int s = 0;
    // Plots can hold different numbers of series, so the largest decides how many blocks are
    // exported.
    for (const PlotEntry *entry : qAsConst(m_entries))
        s = qMax(s, entry->plot->seriesCount());
    if (s == 0)
        return true;
    QSharedPointer<BaseOutFile> out;
    // A cancelled choice leaves out empty; a file that cannot be opened
    // leaves the unopened writer in it.
    if (!chooseExportFile(out, parent, suggestedName))
        return out.isNull();
    HtmlTable table(0, 0);
    // A single series needs no name row; several are placed side by side, each under its name.
    if (s == 1) {
        fillExportTable(table, 0, false, false);
    } else {
        for (int j = 0; j < s; ++j)
            fillExportTable(table, j, true, true);
    }
    for (int row = 0; row < table.rowCount(); ++row) {
        // The writer is moved on before each row and column but the first, so nothing is skipped
        // after the last cell.
        if (row > 0)
            out->skipRows(1);
        for (int column = 0; column < table.columnCount(); ++column) {
            if (column > 0)
                out->skipColumns(1);
            out->writeVariant(table.cell(row, column));
        }
    }
    return out->finish();
}

void MultiPlotWidget::fillExportTable(HtmlTable &table, int j, bool sideBySide, bool withSeriesName)
{
    QList<const PlotEntry *> withSeries;
    for (const PlotEntry *entry : qAsConst(m_entries))
        if (entry->plot->series(j))
            withSeries.append(entry);
    if (withSeries.isEmpty())
        return;
    // A new block starts right of the columns already there. With five plots a block takes seven
    // columns, date or time, label and five values, so the next one starts at column 7.
    const int c0 = sideBySide ? table.columnCount() : 0;
    // With a name, row 0 holds it, row 1 stays empty, the headings are in row 2 and the values
    // start in row 3; without one, the headings are in row 0.
    const int r = withSeriesName ? 2 : 0;
    const LinePlotSeries *first = withSeries.first()->plot->series(j);
    if (withSeriesName) {
        table.ensureSize(1, c0 + 1);
        table.setCell(0, c0, first->name());
    }
    // The shortest series sets the number of rows, because one row index reads from each of them.
    // The -1 means that no count has been seen yet.
    int n = -1;
    for (const PlotEntry *entry : qAsConst(withSeries)) {
        const int count = entry->plot->series(j)->count();
        n = n < 0 ? count : qMin(n, count);
    }
    if (n <= 0)
        return;
    table.ensureSize(r + 1 + n, c0 + 2 + withSeries.size());
    const QVector<LinePlotPoint> &points = first->points();
    // The date of the first point heads the time column; the rows below give the time of day
    // alone, both in local time.
    table.setCell(r, c0,
                  QDateTime::fromSecsSinceEpoch(points.first().time)
                          .toLocalTime()
                          .toString(QStringLiteral("dd.MM.yyyy")));
    table.setCell(r, c0 + 1, tr("Label"));
    for (int k = 0; k < withSeries.size(); ++k)
        table.setCell(r, c0 + 2 + k, withSeries.at(k)->title);
    for (int i = 0; i < n; ++i) {
        const int row = r + 1 + i;
        table.setCell(row, c0,
                      QDateTime::fromSecsSinceEpoch(points.at(i).time)
                              .toLocalTime()
                              .toString(QStringLiteral("hh:mm:ss")));
        table.setCell(row, c0 + 1, points.at(i).label);
        for (int k = 0; k < withSeries.size(); ++k) {
            const double value = withSeries.at(k)->plot->series(j)->points().at(i).value;
            // Points without a value are exported as 0 instead of the internal mark.
            table.setCell(row, c0 + 2 + k, value < -1000000 ? 0.0 : value);
        }
    }
}
