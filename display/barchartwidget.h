#pragma once

#include <QFrame>
#include <QPixmap>

class BarChartWidgetPrivate;
class LegendWidget;

// One value per compared experiment as a vertical bar chart, coupled to a
// legend whose current row selects the current bar.
class BarChartWidget : public QFrame
{
    Q_OBJECT

public:
    explicit BarChartWidget(QWidget *parent = nullptr);
    ~BarChartWidget() override;

    // Removes the bars and clears the legend; does not repaint.
    void clear();
    // Appends a bar in the next index colour and makes it current. A value
    // that is not a number (NaN) keeps the slot and the legend row of an
    // entry without a value and draws no bar.
    void addBar(const QString &name, double value, const QString &description = QString());
    // Index -1 is the last bar; other indices out of range are ignored.
    void setBarValue(double value, int index = -1);
    void setTitle(const QString &title);
    void setPrecision(int precision);
    void setRoundRange(bool on);
    void setIncludeZero(bool on);
    // The value texts over the bars; on by default.
    void setShowValues(bool on);
    // Lines at round values across the chart, labelled at the left; off by
    // default.
    void setShowGrid(bool on);
    void setLegendWidget(LegendWidget *legend);
    LegendWidget *legendWidget() const { return m_legend; }
    void refreshLegend();

    // On white in the light theme's text colour; 500 x 500 for a negative
    // size.
    QPixmap renderPixmap(int width, int height);
    bool saveImage(const QString &fileName, int width, int height);

    BarChartWidgetPrivate *chartPrivate() const { return m_d; }

public slots:
    void currentLegendRowChanged(int currentRow);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    LegendWidget *m_legend = nullptr;
    BarChartWidgetPrivate *m_d;
};
