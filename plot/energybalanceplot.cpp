/*
 * Shows energy values as bars over coloured level zones, either as left and right pairs or as one
 * bar per label. The constructor builds the two axes and the zones once. Each call of
 * setBalanceValues() or setEnergyValues() then clears the plot, sets the labels, builds new
 * histograms while tracking the largest value, and fits the energy axis to it through
 * updateEnergyAxis(). Both modes share the same axes, so a caller can switch between them freely.
 */
#include "plot/energybalanceplot.h"

#include "plot/qplotgradienthistogram.h"
#include "plot/qplothistogram.h"
#include "plot/qplotnumericaxis.h"
#include "plot/qplotsymbolicaxis.h"

#include <QtMath>

#include <cmath>

namespace {

QColor balanceAlpha(const QColor &color, int alpha)
{
    QColor result = color;
    result.setAlpha(alpha);
    return result;
}

} // namespace

EnergyBalancePlot::EnergyBalancePlot(QWidget *parent)
    : QPlotWidget(QString(), parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setShowLegend(true);

    m_organAxis = new QPlotSymbolicAxis(tr("Organ"), QStringList());
    m_organAxis->setGridVisible(true);
    m_organAxis->setLabelsVisible(true);
    setXAxis(m_organAxis);

    m_energyAxis = new QPlotNumericAxis(QStringLiteral("%1, %2").arg(tr("Energy"), tr("J")), 0.0,
                                        10.0, 11, 4, 1, false);
    m_energyAxis->setGridVisible(true);
    m_energyAxis->setLabelsVisible(true);
    m_energyAxis->setStep(4.0);

    // The zones adjoin and run upwards, each starting where the one before ends. The highest must
    // stay last in the table, because updateEnergyAxis() stretches the last zone to the top of the
    // axis.
    const struct
    {
        QString name;
        double from;
        double to;
        QColor color;
    } zones[] = {
            {tr("Very low"), 0.0, 2.0, QColor(230, 133, 159)},
            {tr("Low"), 2.0, 4.0, QColor(240, 186, 138)},
            {tr("Normal", "Organs"), 4.0, 6.0, QColor(179, 215, 156)},
            {tr("High", "Organs"), 6.0, 8.0, QColor(251, 249, 210)},
            {tr("Very high", "Organs"), 8.0, 10.0, QColor(252, 245, 165)},
    };
    for (const auto &zone : zones) {
        m_energyAxis->addZone(QPlotZone(
                zone.from, zone.to,
                QPlotZoneStyle(zone.name, balanceAlpha(zone.color, 128), QColor(Qt::white))));
    }
    setYAxis(m_energyAxis);
}

// Entry k of values belongs to label k; the lengths are not compared here.
void EnergyBalancePlot::setBalanceValues(const QStringList &labels,
                                         const QVector<OrganBalanceValue> &values)
{
    clear();
    m_organAxis->setLabels(labels);

    const QColor green(108, 179, 62);
    const QColor blue(0, 150, 214);
    auto *left = new QPlotGradientHistogram(tr("left"), green, green.darker(200), 0);
    auto *right = new QPlotGradientHistogram(tr("right"), blue, blue.darker(200), 0);
    const QColor fadedGreen = balanceAlpha(green, 64);
    const QColor fadedBlue = balanceAlpha(blue, 64);

    double maximum = 0.0;
    for (const OrganBalanceValue &value : values) {
        maximum = qMax(maximum, qMax(value.left, value.right));
        // Both branches add one value to each histogram, so that the bars stay in step with the
        // labels. A balance of 79.9 keeps the full colours; 80 fades both sides of the pair.
        if (value.balance < 80.0) {
            left->addValue(value.left);
            right->addValue(value.right);
        } else {
            // 80 or more, or no number: the organ is drawn faded.
            left->addValue(value.left, fadedGreen);
            right->addValue(value.right, fadedBlue);
        }
    }
    updateEnergyAxis(maximum);
    addPlot(left);
    addPlot(right);
}

void EnergyBalancePlot::setEnergyValues(const QStringList &labels, const QVector<double> &values)
{
    clear();
    m_organAxis->setLabels(labels);

    const QColor blue(0, 150, 214);
    auto *energy = new QPlotHistogram(tr("energy"), QPen(blue), QBrush(blue), 0);
    // Starting from 0 means that negative values never lower the top of the axis.
    double maximum = 0.0;
    for (double value : values) {
        maximum = qMax(maximum, value);
        energy->addValue(value);
    }
    updateEnergyAxis(maximum);
    addPlot(energy);
}

// The top is the next whole number, with two ticks per unit and one for the start: a maximum of
// 12.4 gives a top of 13 and 27 ticks.
void EnergyBalancePlot::updateEnergyAxis(double maximum)
{
    const double top = std::ceil(maximum);
    m_energyAxis->setMaximum(top);
    m_energyAxis->setTickCount(int(2.0 * top) + 1);
    // This must stay a reference, so that setTo() changes the axis's own zone and not a copy.
    QVector<QPlotZone> &zones = m_energyAxis->zones();
    if (!zones.isEmpty())
        zones.last().setTo(top);
}

void EnergyBalancePlot::setOrganLabelsVisible(bool visible)
{
    m_organAxis->setLabelsVisible(visible);
}

void EnergyBalancePlot::setOrganLabelsOverlapAllowed(bool allowed)
{
    m_organAxis->setLabelsOverlapAllowed(allowed);
}

// The axis holds the title; this class keeps no second copy that could go out of step.
QString EnergyBalancePlot::organAxisTitle() const
{
    return m_organAxis->title();
}

void EnergyBalancePlot::setOrganAxisTitle(const QString &title)
{
    m_organAxis->setTitle(title);
}

QString EnergyBalancePlot::energyAxisTitle() const
{
    return m_energyAxis->title();
}

void EnergyBalancePlot::setEnergyAxisTitle(const QString &title)
{
    m_energyAxis->setTitle(title);
}
