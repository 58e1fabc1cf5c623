#pragma once

#include "plot/qplotbase.h"

#include <QBrush>
#include <QVector>

// One bar per value (group kind 1). Several histograms on one canvas stand side
// by side in each category.
class QPlotHistogram : public QPlotBase
{
public:
    // The value that leaves a gap in the bars.
    static constexpr double GapValue = 9.9e+100;

    QPlotHistogram(const QString &name, const QPen &pen, const QBrush &brush, int precision);

    int count() const override { return m_values.size(); }
    void drawLegendIcon(QPainter *painter, int x1, int y1, int x2, int y2) override;
    void draw(QPainter *painter, const QPlotAxis *xAxis, const QPlotAxis *yAxis, int yBaseTick,
              int xBaseTick, QRect plotRect, int groupCount, int groupIndex) override;
    bool hitTest(int x, int y, PlotValue *out) const override;
    // Paints one bar from (x1, y1) to (x2, y2).
    virtual void drawBar(QPainter *painter, int x1, int y1, int x2, int y2, const PlotValue *value);

    void addValue(double value, const QColor &color = QColor(),
                  const QVariantMap &data = QVariantMap());
    void setValue(int index, double value, const QColor &color);
    double value(int index) const;
    const QVector<PlotValue> &values() const { return m_values; }

    QBrush brush() const { return m_brush; }
    void setBrush(const QBrush &brush) { m_brush = brush; }
    void setShowValueLabels(bool show) { setValuesShown(show); }
    bool valuesAboveBars() const { return m_valuesAboveBars; }
    void setValuesAboveBars(bool above) { m_valuesAboveBars = above; }
    int precision() const { return m_precision; }
    void setPrecision(int precision) { m_precision = precision; }
    int barSpacing() const { return m_barSpacing; }
    void setBarSpacing(int spacing) { m_barSpacing = qMax(1, spacing); }

protected:
    QBrush m_brush;
    bool m_valuesAboveBars = false;
    int m_precision;
    QVector<PlotValue> m_values;
    int m_barSpacing = 3;
};
