#pragma once

#include "plot/plotvalue.h"

#include <QFrame>
#include <QPixmap>

class QPlotAxis;
class QPlotBase;
class QPlotWidgetPrivate;

// The plot canvas widget: forwards its operations to its painter half
// (QPlotWidgetPrivate), paints it into the contents rectangle in the current
// theme and reports the value under the mouse while hovering is on.
class QPlotWidget : public QFrame
{
    Q_OBJECT

public:
    explicit QPlotWidget(const QString &title = QString(), QWidget *parent = nullptr);
    ~QPlotWidget() override;

    // -1: the painter's font at 10 device pixels.
    void setFontPointSize(int size);
    void setTitle(const QString &title);
    QString title() const;
    void setShowTitle(bool show);
    void setShowLegend(bool show);
    bool legendShown() const;
    void setBarsOverlaid(bool overlaid);
    bool barsOverlaid() const;
    // Taken only for 0 <= index <= the axis tick count.
    void setSelectedXTick(int index);
    int selectedXTick() const;
    void setSelectedYTick(int index);
    int selectedYTick() const;
    void setSelectedPlot(int index);
    // The canvas takes ownership and deletes the previous axis.
    void setXAxis(QPlotAxis *axis);
    void setYAxis(QPlotAxis *axis);
    QPlotAxis *xAxis() const;
    QPlotAxis *yAxis() const;
    // The canvas takes ownership; an item already present is ignored.
    void addPlot(QPlotBase *plot);
    // Deletes a listed item.
    void removePlot(QPlotBase *plot);
    void clear();
    int plotCount() const;
    int visiblePlotCount() const;
    // Null outside 0 .. count - 1.
    QPlotBase *plot(int index) const;
    double dataMinX() const;
    double dataMaxX() const;
    double dataMinY() const;
    double dataMaxY() const;
    void resetHover();

    // Hover values (off by default).
    void setHoverEnabled(bool enabled) { m_hoverEnabled = enabled; }
    bool hoverEnabled() const { return m_hoverEnabled; }

    // Paints the plot into a rectangle of any painter (printing).
    void render(QPainter *painter, const QRect &rect, bool dark);
    // A negative width or height gives 900 x 650; white, light colours.
    QPixmap renderPixmap(int width, int height, double ratio) const;
    bool saveImage(const QString &file, int width, int height) const;

    static void niceTickCount(double minimum, double maximum, int *count);
    static void niceRange(double *minimum, bool keepMinimum, double *maximum, bool keepMaximum,
                          int *ticks, bool clampLow, double lowLimit, bool clampHigh,
                          double highLimit);

    QPlotWidgetPrivate *plotPrivate() const { return m_d; }

signals:
    void hoverPoint(PlotValue v, const QPlotBase *plot);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QPlotWidgetPrivate *m_d;
    bool m_hoverEnabled = false;
    PlotValue m_lastValue;
    const QPlotBase *m_lastPlot = nullptr;
};
