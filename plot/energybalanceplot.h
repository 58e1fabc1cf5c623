#pragma once

#include "display/qplotwidget.h"

#include <QStringList>
#include <QVector>

class QPlotNumericAxis;
class QPlotSymbolicAxis;

// The left and right energy of a paired organ and its disbalance in percent.
struct OrganBalanceValue
{
    double left = 0.0;
    double right = 0.0;
    double balance = 0.0;
};

// Bars of energy values over the five energy level zones, one bar per label
// or a left and a right bar per paired organ.
class EnergyBalancePlot : public QPlotWidget
{
    Q_OBJECT

public:
    explicit EnergyBalancePlot(QWidget *parent = nullptr);

    void setBalanceValues(const QStringList &labels, const QVector<OrganBalanceValue> &values);
    void setEnergyValues(const QStringList &labels, const QVector<double> &values);

    void setOrganLabelsVisible(bool visible);
    void setOrganLabelsOverlapAllowed(bool allowed);
    QString organAxisTitle() const;
    void setOrganAxisTitle(const QString &title);
    QString energyAxisTitle() const;
    void setEnergyAxisTitle(const QString &title);

    QPlotNumericAxis *energyAxis() const { return m_energyAxis; }
    QPlotSymbolicAxis *organAxis() const { return m_organAxis; }

private:
    void updateEnergyAxis(double maximum);

    QPlotNumericAxis *m_energyAxis;
    QPlotSymbolicAxis *m_organAxis;
};
