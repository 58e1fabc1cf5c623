#pragma once

#include "plot/qplotbase.h"

#include <QVector>

// One box of a QPlotBoxWhiskers: the centre value (its colour outlines the box
// and fills the dot; its rectangle is the box drawn last) and the distances of
// the box and whisker ends from it. A negative box distance means no box, a
// negative whisker distance no whiskers.
struct QPlotBox
{
    PlotValue value;
    double boxUp = 0.0;
    double boxDown = 0.0;
    double whiskerUp = 0.0;
    double whiskerDown = 0.0;

    bool hasBox() const { return boxUp >= 0 && boxDown >= 0; }
    bool hasWhiskers() const { return whiskerUp >= 0 && whiskerDown >= 0; }
};

// A box with whiskers and a centre dot per value (group kind 1).
class QPlotBoxWhiskers : public QPlotBase
{
public:
    QPlotBoxWhiskers(const QString &name, const QPen &pen);

    int count() const override { return m_boxes.size(); }
    void drawLegendIcon(QPainter *painter, int x1, int y1, int x2, int y2) override;
    void draw(QPainter *painter, const QPlotAxis *xAxis, const QPlotAxis *yAxis, int yBaseTick,
              int xBaseTick, QRect plotRect, int groupCount, int groupIndex) override;
    bool hitTest(int x, int y, PlotValue *out) const override;
    virtual void drawBox(QPainter *painter, int x1, int y1, int x2, int y2);
    virtual void drawWhisker(QPainter *painter, int x1, int y1, int x2, int y2);
    virtual void drawOutlier(QPainter *painter, int x, int y, int radius);

    void addBox(double value, double boxUp, double boxDown, double whiskerUp, double whiskerDown,
                const QColor &color = QColor(), const QVariantMap &data = QVariantMap());
    const QVector<QPlotBox> &boxes() const { return m_boxes; }
    int boxWidth() const { return m_boxWidth; }
    void setBoxWidth(int width) { m_boxWidth = qMax(1, width); }
    QColor whiskerColor() const { return m_whiskerColor; }
    void setWhiskerColor(const QColor &color) { m_whiskerColor = color; }

protected:
    QVector<QPlotBox> m_boxes;
    int m_boxWidth = 3;
    QColor m_whiskerColor;

private:
    QPen whiskerPen() const;
};
