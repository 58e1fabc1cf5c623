/*
 * Compares recordings as clouds of points, pairing each value with the scatter of the values just
 * before it. setExperiments() copies the area and intensity series, derives the energy from them,
 * computes deviations and ranges, and stores three parameters in the order of the combo box.
 * Filling or changing the combo box then leads through currentIndexChanged() to rebuildPlot(),
 * which draws the chosen parameter. The position of a recording links its legend row to its plot,
 * and m_currentRow carries the selection from one rebuild to the next.
 */
#include "plot/environmentcloudwidget.h"

#include "app/imagehelpers.h"
#include "app/texthelpers.h"
#include "display/legendwidget.h"
#include "display/lineplotwidget.h"
#include "display/qplotwidget.h"
#include "glow/glowmath.h"
#include "plot/lineplotseries.h"
#include "plot/qplotnumericaxis.h"
#include "plot/qplotpointsarray.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int cloudWindow = 20;

// The margin rule of the ranges: a tenth of the span, or of the upper bound
// when there is no span.
void cloudWidenRange(double *minimum, double *maximum)
{
    // The range 10 to 30 gets a margin of 2 and becomes 8 to 32. A lone value of 5 has no span, so
    // a tenth of it is used: 4.5 to 5.5.
    double margin = (*maximum - *minimum) / 10.0;
    if (std::fabs(margin) <= 1e-12)
        margin = *maximum / 10.0;
    *maximum += margin;
    *minimum -= margin;
    // Equal negative numbers give a negative margin: keep the bounds in order.
    if (*minimum > *maximum)
        std::swap(*minimum, *maximum);
}

// A range from the numbers: the defaults 0..10 when there are none, and the
// value plus and minus 1 when all of them are 0.
void cloudRange(const QVector<const QVector<double> *> &lists, double *minimum, double *maximum)
{
    // The bounds start the wrong way round, so lo stays above hi exactly when no finite number was
    // found.
    double lo = std::numeric_limits<double>::max();
    double hi = -std::numeric_limits<double>::max();
    for (const QVector<double> *list : lists) {
        for (double v : *list) {
            if (!std::isfinite(v))
                continue;
            lo = qMin(lo, v);
            hi = qMax(hi, v);
        }
    }
    if (lo > hi) {
        *minimum = 0.0;
        *maximum = 10.0;
        return;
    }
    // Widening comes before the rounding to axis limits, so the final bounds are rounded ones.
    cloudWidenRange(&lo, &hi);
    lo = niceAxisLimit(lo, false, 1.0);
    hi = niceAxisLimit(hi, true, 1.0);
    if (!(hi > lo)) {
        lo -= 1.0;
        hi += 1.0;
    }
    *minimum = lo;
    *maximum = hi;
}

} // namespace

// Each call drops another window of values, so it must run once per entry. With fewer values than
// the window, they stay and deviations is left empty.
void CloudEntry::computeDeviations(int window)
{
    deviations.clear();
    const int n = values.size();
    if (window < 1 || n <= window) {
        // Exactly one window leaves no later value to pair with it, so both lists end up empty.
        if (window >= 1 && n == window)
            values.clear();
        return;
    }
    deviations.reserve(n - window);
    // With 25 values and a window of 20 there are 5 deviations. The first covers values 0 to 19
    // and belongs to value 20, which moves to index 0 afterwards.
    for (int k = 0; k < n - window; ++k)
        deviations.append(standardDeviation(values.constData() + k, window));
    // The values can only be removed after the loop, which still reads them for the first windows.
    values.remove(0, window);
}

void CloudParameter::updateBounds()
{
    // The lists are gathered by pointer to avoid copies, and all recordings share one range so
    // that their clouds can be compared.
    QVector<const QVector<double> *> valueLists;
    QVector<const QVector<double> *> deviationLists;
    for (const CloudEntry &entry : entries) {
        valueLists.append(&entry.values);
        deviationLists.append(&entry.deviations);
    }
    cloudRange(valueLists, &valueMin, &valueMax);
    cloudRange(deviationLists, &deviationMin, &deviationMax);
}

EnvironmentCloudWidget::EnvironmentCloudWidget(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(4);

    // The plot is created without a parent; adding it to the layout below makes this widget its
    // parent and owner.
    m_plot = new QPlotWidget(QString(), nullptr);
    m_plot->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_plot->setShowLegend(false);
    m_plot->setShowTitle(true);

    m_deviationAxis = new QPlotNumericAxis(tr("Deviation"), 0.0, 10.0, 11, 4, 1, false);
    m_deviationAxis->setPrecision(0);
    m_deviationAxis->setValuePrecision(0);
    m_deviationAxis->setGridVisible(true);
    m_deviationAxis->setLabelsVisible(true);
    m_plot->setXAxis(m_deviationAxis);

    m_valueAxis = new QPlotNumericAxis(QString(), 0.0, 10.0, 11, 4, 1, false);
    m_valueAxis->setPrecision(0);
    m_valueAxis->setValuePrecision(0);
    m_valueAxis->setGridVisible(true);
    m_valueAxis->setLabelsVisible(true);
    m_valueAxis->setStep(4.0);
    m_plot->setYAxis(m_valueAxis);

    layout->addWidget(m_plot, 0);
    auto *row = new QHBoxLayout;
    row->addStretch();
    m_combo = new QComboBox(this);
    m_combo->setMinimumWidth(200);
    m_combo->setFocusPolicy(Qt::NoFocus);
    row->addWidget(m_combo);
    row->addStretch();
    layout->addLayout(row);
    connect(m_combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &EnvironmentCloudWidget::currentIndexChanged);

    resize(900, 650);
}

EnvironmentCloudWidget::~EnvironmentCloudWidget() = default;

void EnvironmentCloudWidget::setExperiments(const LinePlotWidget *areaPlot,
                                            const LinePlotWidget *intensityPlot,
                                            bool resetParameter)
{
    m_parameters.clear();
    m_currentRow = 0;
    // The choice is read before the combo box is emptied, which would lose it. An empty combo box
    // reports -1 and starts at the first parameter.
    const int shown = (resetParameter || m_combo->currentIndex() < 0) ? 0 : m_combo->currentIndex();

    CloudParameter area;
    area.unit = tr("px");
    area.valuePrecision = 0;
    CloudParameter intensity;
    intensity.unit = tr("r.u.");
    intensity.valuePrecision = 0;
    // Energies are small numbers, so they get two decimals: an area of 1000 at intensity 50 gives
    // 0.2, which would show as 0 without them.
    CloudParameter energy;
    energy.unit = tr("10E-2 J");
    energy.valuePrecision = 2;
    const QStringList names{tr("Area"), tr("Intensity"), tr("Energy")};

    // Without both plots the three parameters are still made, with no entries and the default
    // ranges.
    const int n = (areaPlot && intensityPlot)
                          ? qMin(areaPlot->seriesCount(), intensityPlot->seriesCount())
                          : 0;
    for (int i = 0; i < n; ++i) {
        const LinePlotSeries *a = areaPlot->series(i);
        const LinePlotSeries *b = intensityPlot->series(i);
        // A recording missing on one side is left out of all three parameters, so that entry k
        // means the same recording in each of them.
        if (!a || !b)
            continue;
        CloudEntry areaEntry{a->name(), a->color(), a->toolTip(), a->values(), {}};
        CloudEntry intensityEntry{b->name(), b->color(), b->toolTip(), b->values(), {}};
        CloudEntry energyEntry{a->name(), a->color(), a->toolTip(), {}, {}};
        // The energy pairs raw values by position up to the shorter list. It has to be computed
        // before the deviations, which drop values from the front.
        const int m = qMin(areaEntry.values.size(), intensityEntry.values.size());
        energyEntry.values.reserve(m);
        for (int j = 0; j < m; ++j)
            energyEntry.values.append(areaEntry.values.at(j) * intensityEntry.values.at(j) * 4.0
                                      * 0.000001);
        for (CloudEntry *entry : {&areaEntry, &intensityEntry, &energyEntry}) {
            if (entry->values.size() > cloudWindow - 1)
                entry->computeDeviations(cloudWindow);
        }
        area.entries.append(areaEntry);
        intensity.entries.append(intensityEntry);
        energy.entries.append(energyEntry);
    }
    // The bounds need the finished deviations of all entries, and must be set before the parameter
    // is copied into the member.
    for (CloudParameter *parameter : {&area, &intensity, &energy}) {
        parameter->updateBounds();
        m_parameters.append(*parameter);
    }

    {
        // Signals are blocked only while emptying. The block ends before addItems(), whose signal
        // is needed to draw the plot and finds m_parameters already filled.
        const QSignalBlocker blocker(m_combo);
        m_combo->clear();
    }
    // The first item becomes current and rebuilds the plot.
    m_combo->addItems(names);
    m_combo->setCurrentIndex(shown);
}

void EnvironmentCloudWidget::clear()
{
    m_parameters.clear();
    m_combo->clear();
    if (m_legend)
        m_legend->clear();
}

// The old legend is disconnected first, so that its rows no longer change the selection here.
// Passing null only detaches it. The pointer does not take ownership.
void EnvironmentCloudWidget::setLegend(LegendWidget *legend)
{
    if (m_legend)
        disconnect(m_legend, nullptr, this, nullptr);
    m_legend = legend;
    if (m_legend)
        connect(m_legend, &LegendWidget::currentRowChanged, this,
                &EnvironmentCloudWidget::currentLegendRowChanged);
}

void EnvironmentCloudWidget::fillLegend()
{
    if (!m_legend)
        return;
    m_legend->clear();
    if (m_parameters.isEmpty())
        return;
    // One parameter is enough for the rows, since all of them list the same recordings in the same
    // order.
    for (const CloudEntry &entry : m_parameters.first().entries)
        m_legend->addRow(entry.color, entry.name, entry.toolTip);
    m_legend->setCurrentRow(m_currentRow);
}

// The index is not needed because rebuildPlot() asks the combo box itself.
void EnvironmentCloudWidget::currentIndexChanged(int index)
{
    Q_UNUSED(index)
    rebuildPlot();
}

void EnvironmentCloudWidget::currentLegendRowChanged(int currentRow)
{
    // The row is remembered as well as applied, so that rebuildPlot() can select the same
    // recording under another parameter.
    m_currentRow = currentRow;
    m_plot->setSelectedPlot(currentRow);
}

bool EnvironmentCloudWidget::saveImage(const QString &fileName)
{
    return savePictureFile(fileName, m_plot->renderPixmap(-1, -1, 1.0));
}

QString EnvironmentCloudWidget::currentParameterName() const
{
    return m_combo->currentText();
}

QPixmap EnvironmentCloudWidget::renderPixmap(int width, int height, double ratio)
{
    return m_plot->renderPixmap(width, height, ratio);
}

void EnvironmentCloudWidget::rebuildPlot()
{
    const int index = m_combo->currentIndex();
    // An emptied combo box reports -1, and clear() empties the parameters before it; both cases
    // stop here before the plot is touched.
    if (index < 0 || index >= m_parameters.size())
        return;
    m_plot->clear();
    m_plot->setTitle(m_combo->currentText());

    const CloudParameter &parameter = m_parameters.at(index);
    m_valueAxis->setRange(parameter.valueMin, parameter.valueMax);
    m_valueAxis->setPrecision(parameter.valuePrecision);
    m_valueAxis->setValuePrecision(parameter.valuePrecision);
    m_valueAxis->setTitle(parameter.unit);
    m_deviationAxis->setRange(parameter.deviationMin, parameter.deviationMax);
    m_deviationAxis->setPrecision(parameter.deviationPrecision);
    m_deviationAxis->setValuePrecision(parameter.deviationPrecision);

    const QPen errorBarPen(QBrush(Qt::black, Qt::SolidPattern), 1.0, Qt::DotLine, Qt::SquareCap,
                           Qt::BevelJoin);
    for (const CloudEntry &entry : parameter.entries) {
        auto *points = new QPlotPointsArray(QString(), QPen(entry.color), errorBarPen);
        points->setMarkerSize(2);
        points->setMarkersVisible(true);
        points->setLinesVisible(false);
        points->reserve(entry.values.size());
        // A recording too short for a window has values but no deviations, so its points are
        // placed at deviation 0.
        for (int j = 0; j < entry.values.size(); ++j)
            points->addPoint(entry.values.at(j),
                             j < entry.deviations.size() ? entry.deviations.at(j) : 0.0, -1.0,
                             -1.0);
        m_plot->addPlot(points);
    }
    // The selection is set again once the new plots are in place, as the earlier ones were cleared
    // above.
    m_plot->setSelectedPlot(m_currentRow);
    m_plot->resetHover();
}
