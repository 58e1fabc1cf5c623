#pragma once

#include <QColor>
#include <QHash>
#include <QList>
#include <QPen>
#include <QPixmap>
#include <QSize>
#include <QString>

class DataFile;
class QPainter;

// One compared experiment of the ball chart: the six lifestyle values.
struct BallChartSeries
{
    QList<double> values;
    QString name;
    QColor color;
    QString tooltip;
    // False for an experiment without the lifestyle set: it keeps its place
    // and colour among the series, and draws no balls.
    bool hasValues = true;
};

// The painter of the comparison ball chart: one row per sphere, one ball per
// series and row on a common curved scale.
class BallChartPrivate
{
public:
    static constexpr int darkKeyOffset = 1000000;

    bool addExperiment(const DataFile *file, const QString &name);
    void addSeries(const BallChartSeries &series);
    void clear();
    const QList<BallChartSeries> &series() const { return m_series; }
    // True when no series has values to draw.
    bool isEmpty() const;

    void setBallPixmap(int row, const QPixmap &pixmap, bool dark);
    QSize largestBallPixmapSize() const { return m_largestBallPixmapSize; }

    int spacing() const { return m_spacing; }
    // Appended to every value text; "%" makes the values percentages, written
    // in the language's percent form.
    QString valueSuffix() const { return m_valueSuffix; }
    void setValueSuffix(const QString &suffix) { m_valueSuffix = suffix; }
    int rowCount() const { return m_rowCount; }
    void setRowCount(int count) { m_rowCount = count; }
    int currentIndex() const { return m_currentIndex; }
    void setCurrentIndex(int index) { m_currentIndex = index; }
    double minimum() const { return m_minimum; }
    void setMinimum(double minimum) { m_minimum = minimum; }
    double maximum() const { return m_maximum; }
    void setMaximum(double maximum) { m_maximum = maximum; }
    double tickStep() const { return m_tickStep; }
    void setTickStep(double step) { m_tickStep = step; }
    int decimals() const { return m_decimals; }
    void setDecimals(int decimals) { m_decimals = decimals; }

    QString valueText(double value) const;
    int valueToX(int span, double value) const;

    void paint(QPainter *painter, const QRect &rect, bool dark);
    QPixmap toPixmap(int width, int height, double ratio);
    bool saveToFile(const QString &file, int width, int height);

private:
    void drawSeries(QPainter *painter, int index, bool highlighted, int x0, int x1, int top, int h,
                    int r);

    int m_spacing = 8;
    // The last paint was for the dark page.
    bool m_darkPage = false;
    QString m_valueSuffix;
    int m_rowCount = 1;
    int m_currentIndex = -1;
    double m_minimum = 0.0;
    double m_maximum = 100.0;
    double m_tickStep = 10.0;
    int m_decimals = 0;
    QPen m_chartPen;
    QSize m_largestBallPixmapSize = QSize(-1, -1);
    QHash<int, QPixmap> m_ballPixmaps;
    QList<BallChartSeries> m_series;
};
