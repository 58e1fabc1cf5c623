#pragma once

#include "plot/qplotcurve.h"

#include <QVector>

// One point of a QPlotPointsArray: the plotted y value (with its marker square
// of the last painting and the caller's data), the x value and the error
// extents up and down.
struct QPlotPoint
{
    PlotValue value;
    double x = 0.0;
    double up = 0.0;
    double down = 0.0;
};

// One series of points, drawn as a polyline with optional markers, drop lines,
// error bars and value texts.
class QPlotPointsArray : public QPlotCurve
{
public:
    QPlotPointsArray(const QString &name, const QPen &pen, const QPen &errorBarPen);

    int count() const override { return m_points.size(); }
    // Sets the pen; the error-bar pen takes its colour.
    void setPen(const QPen &pen) override;
    void draw(QPainter *painter, const QPlotAxis *xAxis, const QPlotAxis *yAxis, int yBaseTick,
              int xBaseTick, QRect plotRect, int groupCount, int groupIndex) override;
    bool hitTest(int x, int y, PlotValue *out) const override;

    // e1 is the upward, e2 the downward error extent.
    void addPoint(double y, double x, double e1, double e2,
                  const QVariantMap &data = QVariantMap());
    void reserve(int n) { m_points.reserve(n); }
    void removeAt(int index);
    void clear() { m_points.clear(); }
    const QVector<QPlotPoint> &points() const { return m_points; }

    QPen errorBarPen() const { return m_errorBarPen; }
    bool errorBarsVisible() const { return m_errorBarsVisible; }
    void setErrorBarsVisible(bool visible) { m_errorBarsVisible = visible; }
    int errorBarSpacing() const { return m_errorBarSpacing; }
    void setErrorBarSpacing(int spacing) { m_errorBarSpacing = spacing; }

private:
    QVector<QPlotPoint> m_points;
    QPen m_errorBarPen;
    bool m_errorBarsVisible = false;
    int m_errorBarSpacing = 0;
};
