#pragma once

#include "plot/qplotcurve.h"

#include <QVector>

// One column of a QPlotMultiPointsArray: any number of y values.
struct QPlotColumn
{
    PlotValue head;
    QVector<PlotValue> values;
};

// A series of columns, one per category of a text x axis; every value gets a
// marker and the columns' mean heights are joined by lines.
class QPlotMultiPointsArray : public QPlotCurve
{
public:
    QPlotMultiPointsArray(const QString &name, const QPen &pen);

    int count() const override { return m_columns.size(); }
    void draw(QPainter *painter, const QPlotAxis *xAxis, const QPlotAxis *yAxis, int yBaseTick,
              int xBaseTick, QRect plotRect, int groupCount, int groupIndex) override;
    bool hitTest(int x, int y, PlotValue *out) const override;

    void addColumn(const QVector<double> &values,
                   const QVector<QVariantMap> &data = QVector<QVariantMap>());
    void reserve(int n) { m_columns.reserve(n); }
    void clear() { m_columns.clear(); }
    const QVector<QPlotColumn> &columns() const { return m_columns; }

private:
    QVector<QPlotColumn> m_columns;
};
