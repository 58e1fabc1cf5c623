#pragma once

#include "display/qplotwidget.h"

#include <QVector>

class QPlotNumericAxis;
class QPlotPointsArray;
class QPlotSymbolicAxis;

// The values of one parameter of a one-finger series, numbered in capture
// order, over the level zones of that parameter.
class OneFingerStatPlot : public QPlotWidget
{
    Q_OBJECT

public:
    explicit OneFingerStatPlot(QWidget *parent = nullptr);

    void setAutoFit(bool autoFit) { m_autoFit = autoFit; }
    bool autoFit() const { return m_autoFit; }
    // 0 or less: no limit.
    void setMaxPoints(int maxPoints) { m_maxPoints = maxPoints; }
    int maxPoints() const { return m_maxPoints; }

    void addCaptureValues(double value);
    void setExperiments(const QVector<double> &values, const QString &parameter);
    void reset();

    // Appends the five level zones of the energy scale (true) or the
    // deviation scale (false) to the plot's numeric y axis.
    static void applyLevelZones(QPlotWidget *plot, bool energyScale);

    QPlotNumericAxis *valueAxis() const { return m_yAxis; }
    QPlotSymbolicAxis *numberAxis() const { return m_xAxis; }
    QPlotPointsArray *points() const { return m_points; }

private:
    bool m_autoFit = true;
    int m_maxPoints = 0;
    QPlotNumericAxis *m_yAxis;
    QPlotSymbolicAxis *m_xAxis;
    QPlotPointsArray *m_points;
};
