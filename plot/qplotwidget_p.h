#pragma once

#include "plot/plotvalue.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QVector>

class QPainter;
class QPlotAxis;
class QPlotBase;

// The painter half of the plot canvas: owns the plot items and the two axes,
// lays out title, captions, tick labels, legend and plot area in a rectangle,
// paints them, answers which value lies under a point and renders off screen.
// Setters only store; a layout is made again when the painted rectangle
// changes or after invalidateLayout().
class QPlotWidgetPrivate
{
    Q_DECLARE_TR_FUNCTIONS(QPlotWidgetPrivate)

public:
    QPlotWidgetPrivate();
    virtual ~QPlotWidgetPrivate();
    QPlotWidgetPrivate(const QPlotWidgetPrivate &) = delete;
    QPlotWidgetPrivate &operator=(const QPlotWidgetPrivate &) = delete;

    // -1 restores the default font (10 pixels high).
    void setFontPointSize(int size) { m_fontPointSize = size; }
    int fontPointSize() const { return m_fontPointSize; }
    void setTitle(const QString &title) { m_title = title; }
    QString title() const { return m_title; }
    void setTitleVisible(bool visible) { m_titleVisible = visible; }
    bool titleVisible() const { return m_titleVisible; }
    void setLegendVisible(bool visible) { m_legendVisible = visible; }
    bool legendVisible() const { return m_legendVisible; }
    void setBarsOverlaid(bool overlaid) { m_barsOverlaid = overlaid; }
    bool barsOverlaid() const { return m_barsOverlaid; }
    int spacing() const { return m_spacing; }

    // Accepted for 0 <= tick <= the axis tick count.
    void setYBaseTick(int tick);
    int yBaseTick() const { return m_yBaseTick; }
    void setXBaseTick(int tick);
    int xBaseTick() const { return m_xBaseTick; }

    // Ownership passes; null is ignored, the axis in place is deleted.
    void setXAxis(QPlotAxis *axis);
    void setYAxis(QPlotAxis *axis);
    QPlotAxis *xAxis() const { return m_xAxis; }
    QPlotAxis *yAxis() const { return m_yAxis; }

    // Ownership passes; null or an item already present is ignored.
    void addPlot(QPlotBase *plot);
    void removePlot(QPlotBase *plot);
    void clearPlots();
    int plotCount() const { return m_plots.size(); }
    int visiblePlotCount() const;
    QPlotBase *plot(int index) const;
    void setSelectedPlot(int index);

    // The first item (in list order) whose hit test finds a value at (x, y).
    bool plotAt(int x, int y, PlotValue *out, const QPlotBase **item) const;
    void invalidateLayout() { m_layoutRect = QRect(); }
    void updateDataBounds();
    double minX() const { return m_minX; }
    double maxX() const { return m_maxX; }
    double minY() const { return m_minY; }
    double maxY() const { return m_maxY; }

    void paint(QPainter *painter, const QRect &rect, bool dark);
    // A white picture of the plot in its light colours; a negative width or
    // height gives 900 x 650.
    QPixmap toPixmap(int width, int height, double ratio);
    bool saveToFile(const QString &fileName, int width, int height);

    // The layout of the last paint.
    QRect plotRect() const { return m_plotRect; }
    QRect layoutRect() const { return m_layoutRect; }
    QRect titleRect() const { return m_titleRect; }
    QRect xTitleRect() const { return m_xTitleRect; }
    QRect yTitleRect() const { return m_yTitleRect; }
    int xLabelWidth() const { return m_xLabelWidth; }
    int xLabelHeight() const { return m_xLabelHeight; }
    int yLabelWidth() const { return m_yLabelWidth; }
    int yLabelHeight() const { return m_yLabelHeight; }
    int legendX() const { return m_legendX; }
    int legendY() const { return m_legendY; }
    int legendWidth() const { return m_legendWidth; }
    int legendHeight() const { return m_legendHeight; }
    int legendRowHeight() const { return m_legendRowHeight; }
    QVector<int> legendEntryWidths() const { return m_legendEntryWidths; }

private:
    void layout(QPainter *painter, const QRect &rect);
    void drawFrameAxesAndLegend(QPainter *painter, bool dark);

    QVector<QPlotBase *> m_plots;
    int m_fontPointSize = -1;
    QString m_title;
    bool m_titleVisible = true;
    QPlotAxis *m_xAxis;
    QPlotAxis *m_yAxis;
    int m_spacing = 4;
    QRect m_plotRect;
    int m_xLabelWidth = 0;
    int m_yLabelWidth = 0;
    int m_xLabelHeight = 0;
    int m_yLabelHeight = 0;
    int m_legendHeight = 0;
    int m_legendRowHeight = 0;
    int m_legendWidth = 0;
    int m_legendX = 0;
    int m_legendY = 0;
    QRect m_xTitleRect;
    QRect m_yTitleRect;
    QRect m_titleRect;
    bool m_legendVisible = true;
    bool m_barsOverlaid = false;
    QVector<int> m_legendEntryWidths;
    int m_yBaseTick = 0;
    int m_xBaseTick = 0;
    double m_minX = 0.0;
    double m_maxX = 1.0;
    double m_minY = 0.0;
    double m_maxY = 1.0;
    QRect m_layoutRect;
};
