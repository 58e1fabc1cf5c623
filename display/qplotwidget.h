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

    void setTitle(const QString &title);
    void setShowTitle(bool show);
    void setShowLegend(bool show);
    void setSelectedPlot(int index);
    // The canvas takes ownership and deletes the previous axis.
    void setXAxis(QPlotAxis *axis);
    void setYAxis(QPlotAxis *axis);
    QPlotAxis *xAxis() const;
    QPlotAxis *yAxis() const;
    // The canvas takes ownership; an item already present is ignored.
    void addPlot(QPlotBase *plot);
    void clear();
    void resetHover();

    // Hover values (off by default).
    void setHoverEnabled(bool enabled) { m_hoverEnabled = enabled; }
    bool hoverEnabled() const { return m_hoverEnabled; }

    // A negative width or height gives 900 x 650.
    QPixmap renderPixmap(int width, int height, double ratio) const;

    static void niceRange(double *minimum, bool keepMinimum, double *maximum, bool keepMaximum,
                          int *ticks, bool clampLow, double lowLimit, bool clampHigh,
                          double highLimit);

    QPlotWidgetPrivate *plotPrivate() const { return m_d; }

signals:
    void hoverPoint(PlotValue v, const QPlotBase *plot);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QPlotWidgetPrivate *m_d;
    bool m_hoverEnabled = false;
    PlotValue m_lastValue;
    const QPlotBase *m_lastPlot = nullptr;
};
