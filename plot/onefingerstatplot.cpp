#include "plot/onefingerstatplot.h"

#include "app/sharedcolors.h"
#include "app/texthelpers.h"
#include "display/colorbyindex.h"
#include "plot/qplotnumericaxis.h"
#include "plot/qplotpointsarray.h"
#include "plot/qplotsymbolicaxis.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

double oneFingerStep(double lo, double hi)
{
    const double step = (hi - lo) / 10.0;
    return std::fabs(step) <= 1e-12 ? hi / 10.0 : step;
}

// A range around lo..hi with a margin of step on each side that is never
// empty: a step of 0 (all values 0) gives the value plus and minus 1.
void oneFingerSetRange(QPlotNumericAxis *axis, double lo, double hi)
{
    const double step = std::fabs(oneFingerStep(lo, hi));
    if (step <= 1e-12)
        axis->setRange(lo - 1.0, hi + 1.0);
    else
        axis->setRange(lo - step, hi + step);
}

} // namespace

OneFingerStatPlot::OneFingerStatPlot(QWidget *parent)
    : QPlotWidget(tr("Statistics"), parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setShowLegend(false);
    setShowTitle(true);

    m_yAxis = new QPlotNumericAxis(QString(), 0.0, 10.0, 11, 0, 2, false);
    m_yAxis->setGridVisible(true);
    m_yAxis->setLabelsVisible(true);
    setYAxis(m_yAxis);

    m_xAxis = new QPlotSymbolicAxis(QString(), QStringList());
    m_xAxis->setGridVisible(true);
    m_xAxis->setLabelsVisible(true);
    setXAxis(m_xAxis);

    m_points = new QPlotPointsArray(
            QString(), QPen(colorByIndex(0)),
            QPen(QBrush(Qt::black), 1.0, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin));
    m_points->setMarkersVisible(true);
    m_points->setValuesShown(true);
    addPlot(m_points);
}

void OneFingerStatPlot::addCaptureValues(double value)
{
    if (m_maxPoints > 0) {
        while (m_points->count() >= m_maxPoints) {
            m_points->removeAt(0);
            m_xAxis->removeLabel(0);
        }
    }
    // A value that is missing (not a number) is a gap at its number: it
    // moves neither the range nor the decimals.
    const bool missing = std::isnan(value);
    if (m_autoFit && !missing) {
        const double lo = m_yAxis->minimum();
        const double hi = m_yAxis->maximum();
        const double step = oneFingerStep(lo, hi);
        const QVector<QPlotPoint> &points = m_points->points();
        const bool firstValue
                = std::all_of(points.cbegin(), points.cend(),
                              [](const QPlotPoint &p) { return std::isnan(p.value.value); });
        if (firstValue) {
            if (std::fabs(step) <= 1e-12)
                m_yAxis->setRange(value - 1.0, value + 1.0);
            else
                m_yAxis->setRange(value - std::fabs(step), value + std::fabs(step));
        } else {
            if (value < lo)
                m_yAxis->setMinimum(lo - step);
            if (value > hi)
                m_yAxis->setMaximum(hi + step);
        }
    }
    m_points->addPoint(value, 0.0, -1.0, -1.0);
    if (!missing) {
        // The value keeps the decimals it needs, and the tick labels take as
        // many as tell the ticks apart: a range widened to 0.2 a tick has no
        // room for the whole numbers a series of integers left behind.
        const int precision = qMax(m_yAxis->valuePrecision(), decimalsNeeded(value, 4));
        m_yAxis->setValuePrecision(precision);
        m_yAxis->setPrecision(m_yAxis->distinctLabelPrecision(precision, 4));
    }

    const QStringList labels = m_xAxis->labels();
    const int next = labels.isEmpty() ? 1 : labels.last().toInt() + 1;
    m_xAxis->appendLabel(QString::number(next));
    resetHover();
}

void OneFingerStatPlot::setExperiments(const QVector<double> &values, const QString &parameter)
{
    m_points->clear();
    const int count = values.size();
    const int first = m_maxPoints > 0 ? qMax(0, count - m_maxPoints) : 0;
    double lo = std::numeric_limits<double>::max();
    double hi = -std::numeric_limits<double>::max();
    int precision = 0;
    QStringList labels;
    for (int i = first; i < count; ++i) {
        const double value = values.at(i);
        m_points->addPoint(value, 0.0, -1.0, -1.0);
        labels.append(QString::number(i + 1));
        if (std::isnan(value))
            continue;
        lo = qMin(lo, value);
        hi = qMax(hi, value);
        precision = qMax(precision, decimalsNeeded(value, 4));
    }
    // Without values the range stays as it is.
    if (m_autoFit && lo <= hi)
        oneFingerSetRange(m_yAxis, lo, hi);
    m_xAxis->setLabels(labels);
    // The values keep the decimals they need; the tick labels take as many
    // as tell neighbouring ticks apart.
    m_yAxis->setPrecision(m_yAxis->distinctLabelPrecision(precision, 4));
    m_yAxis->setValuePrecision(precision);
    m_yAxis->clearZones();
    if (parameter == QLatin1String("areaC"))
        applyLevelZones(this, false);
    else if (parameter == QLatin1String("energyI"))
        applyLevelZones(this, true);
    resetHover();
}

void OneFingerStatPlot::reset()
{
    m_points->clear();
    m_xAxis->setLabels(QStringList());
    m_yAxis->setRange(0.0, 10.0);
    m_yAxis->clearZones();
    resetHover();
}

void OneFingerStatPlot::applyLevelZones(QPlotWidget *plot, bool energyScale)
{
    auto *axis = plot ? dynamic_cast<QPlotNumericAxis *>(plot->yAxis()) : nullptr;
    if (!axis)
        return;
    const char *context = "OneFingerStatPlot";
    const struct
    {
        QString name;
        double energyFrom, energyTo, deviationFrom, deviationTo;
        QColor color;
    } zones[] = {
            {QCoreApplication::translate(context, "Very low"), 0, 2, -3, -2, colorLevelLow},
            {QCoreApplication::translate(context, "Low"), 2, 4, -2, -0.6, colorLevelLowered},
            {QCoreApplication::translate(context, "Normal", "Organs"), 4, 6, -0.6, 1,
             colorLevelOptimal},
            {QCoreApplication::translate(context, "High", "Organs"), 6, 8, 1, 2,
             colorLevelIncreased},
            {QCoreApplication::translate(context, "Very high", "Organs"), 8, 10, 2, 3,
             colorLevelHigh},
    };
    for (const auto &zone : zones) {
        QColor fill = zone.color;
        fill.setAlpha(96);
        axis->addZone(QPlotZone(energyScale ? zone.energyFrom : zone.deviationFrom,
                                energyScale ? zone.energyTo : zone.deviationTo,
                                QPlotZoneStyle(zone.name, fill, QColor(Qt::white))));
    }
}
