#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>
#include <QVector>
#include <QWidget>

class LegendWidget;
class LinePlotWidget;
class QComboBox;
class QPlotNumericAxis;
class QPlotWidget;

// One recording's cloud of one parameter: each value against the scatter of
// the values before it.
struct CloudEntry
{
    QString name;
    QColor color;
    QString toolTip;
    QVector<double> values;
    QVector<double> deviations;

    // Deviation k is the sample standard deviation of values k..k+window-1;
    // the first window values are dropped so that value k pairs with it.
    void computeDeviations(int window);
};

// One plotted parameter: its unit, one cloud per recording and its ranges.
struct CloudParameter
{
    QString unit;
    QVector<CloudEntry> entries;
    int deviationPrecision = 3;
    int valuePrecision = 0;
    double deviationMin = 0.0;
    double deviationMax = 0.0;
    double valueMin = 0.0;
    double valueMax = 0.0;

    void updateBounds();
};

// Environment recordings compared as clouds of value against deviation, for
// the glow area, the intensity or the energy chosen in a combo box.
class EnvironmentCloudWidget : public QWidget
{
    Q_OBJECT

public:
    explicit EnvironmentCloudWidget(QWidget *parent = nullptr);
    ~EnvironmentCloudWidget() override;

    void setExperiments(const LinePlotWidget *areaPlot, const LinePlotWidget *intensityPlot,
                        bool resetParameter);
    void clear();
    void setLegend(LegendWidget *legend);
    void fillLegend();
    // False when the picture could not be written.
    bool saveImage(const QString &fileName);
    QString currentParameterName() const;
    QPixmap renderPixmap(int width, int height, double ratio);

    const QVector<CloudParameter> &parameters() const { return m_parameters; }
    QComboBox *comboBox() const { return m_combo; }
    QPlotWidget *plot() const { return m_plot; }
    QPlotNumericAxis *valueAxis() const { return m_valueAxis; }
    QPlotNumericAxis *deviationAxis() const { return m_deviationAxis; }
    int currentRow() const { return m_currentRow; }

public slots:
    void currentIndexChanged(int index);
    void currentLegendRowChanged(int currentRow);

private:
    void rebuildPlot();

    QVector<CloudParameter> m_parameters;
    QComboBox *m_combo;
    QPlotWidget *m_plot;
    QPlotNumericAxis *m_valueAxis;
    QPlotNumericAxis *m_deviationAxis;
    LegendWidget *m_legend = nullptr;
    int m_currentRow = 0;
};
