#pragma once

#include <QColor>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QVector>

class QPainter;

// One bar of a bar chart.
struct BarChartItem
{
    QColor color;
    QString name;
    double value = 0.0;
    QString description;
};

// The painter of the bar chart: a titled row of coloured bars with their
// values, a zero line and the current bar outlined. A bar whose value is not
// a number (NaN) stands for an entry without a value: it keeps its slot, its
// colour and its legend row and draws nothing.
class BarChartWidgetPrivate
{
public:
    BarChartWidgetPrivate();

    void addBar(const QString &name, double value, const QString &description);
    // Index -1 is the last bar; an index out of range changes nothing.
    void setBarValue(double value, int index);
    void clear();
    int count() const { return m_bars.size(); }
    const BarChartItem *bar(int index) const;

    int currentIndex() const { return m_currentIndex; }
    void setCurrentIndex(int index) { m_currentIndex = index; }
    QString title() const { return m_title; }
    void setTitle(const QString &title) { m_title = title; }
    int barSpacing() const { return m_barSpacing; }
    int precision() const { return m_precision; }
    void setPrecision(int precision) { m_precision = precision; }
    bool niceLimits() const { return m_niceLimits; }
    void setNiceLimits(bool on) { m_niceLimits = on; }
    bool zeroBased() const { return m_zeroBased; }
    void setZeroBased(bool on) { m_zeroBased = on; }
    // The value texts over the bars (on by default).
    bool valuesShown() const { return m_valuesShown; }
    void setValuesShown(bool on) { m_valuesShown = on; }
    // Lines across the bars at round values, labelled at the left (off by
    // default).
    bool gridShown() const { return m_gridShown; }
    void setGridShown(bool on) { m_gridShown = on; }
    // The values of the grid lines of the last paint, lowest first.
    QVector<double> gridValues() const { return m_gridValues; }

    void paint(QPainter *painter, const QRect &rect, const QColor &textColor);
    QPixmap toPixmap(int width, int height);
    bool saveToFile(const QString &fileName, int width, int height);

private:
    int m_currentIndex = -1;
    QVector<BarChartItem> m_bars;
    QString m_title;
    int m_barSpacing = 16;
    int m_precision = 0;
    bool m_niceLimits = true;
    bool m_zeroBased = false;
    bool m_valuesShown = true;
    bool m_gridShown = false;
    QVector<double> m_gridValues;
};
