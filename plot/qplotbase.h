#pragma once

#include "plot/plotvalue.h"

#include <QPen>
#include <QRect>
#include <QString>

class QPainter;
class QPlotAxis;

// A plot item of the canvas: curves, histograms, box-and-whisker items.
// Setters only store; the owner repaints the canvas. The subclasses keep the
// four data bounds up to date as values are added.
class QPlotBase
{
public:
    enum GroupKind { LineKind = 0, BarKind = 1 };

    QPlotBase(const QString &name, const QPen &pen, int groupKind);
    virtual ~QPlotBase();

    virtual int count() const = 0;
    virtual void setPen(const QPen &pen) { m_pen = pen; }
    virtual void drawLegendIcon(QPainter *painter, int x1, int y1, int x2, int y2) = 0;
    // Paints the item into the plot rectangle and stores the screen rectangle
    // of every drawn value. The base version draws nothing.
    virtual void draw(QPainter *painter, const QPlotAxis *xAxis, const QPlotAxis *yAxis,
                      int yBaseTick, int xBaseTick, QRect plotRect, int groupCount, int groupIndex);
    virtual bool linesVisible() const { return m_linesVisible; }
    virtual void setLinesVisible(bool visible) { m_linesVisible = visible; }
    // With `hoverable` on, copies the first value whose last drawn rectangle
    // contains the point (edges included) into out.
    virtual bool hitTest(int x, int y, PlotValue *out) const = 0;

    QPen pen() const { return m_pen; }
    // A data colour as drawn: on the dark page (the plot canvas paints with
    // the page as the painter's background) a dark colour is lightened until
    // it stands out as a line; elsewhere the colour itself.
    static QColor drawnColor(const QPainter *painter, const QColor &colour);
    static QPen drawnPen(const QPainter *painter, const QPen &pen);
    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    int groupKind() const { return m_groupKind; }
    int markerShape() const { return m_markerShape; }
    void setMarkerShape(int shape) { m_markerShape = shape; }
    int markerSize() const { return m_markerSize; }
    void setMarkerSize(int size) { m_markerSize = size; }
    bool markersVisible() const { return m_markersVisible; }
    void setMarkersVisible(bool visible) { m_markersVisible = visible; }
    bool dropLinesVisible() const { return m_dropLinesVisible; }
    void setDropLinesVisible(bool visible) { m_dropLinesVisible = visible; }
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    void hide() { m_visible = false; }
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected) { m_selected = selected; }
    bool showInLegend() const { return m_showInLegend; }
    void setShowInLegend(bool show) { m_showInLegend = show; }
    bool valuesShown() const { return m_valuesShown; }
    void setValuesShown(bool shown) { m_valuesShown = shown; }
    QString valueFormat() const { return m_valueFormat; }
    void setValueFormat(const QString &format) { m_valueFormat = format; }
    bool isHoverable() const { return m_hoverable; }
    void setHoverable(bool hoverable) { m_hoverable = hoverable; }

    double minX() const { return m_minX; }
    double maxX() const { return m_maxX; }
    double minY() const { return m_minY; }
    double maxY() const { return m_maxY; }

protected:
    // The value precision of an axis, 2 for a text axis.
    static int valuePrecisionOf(const QPlotAxis *axis);
    // Tries the values in order, as every item's hit test does.
    static bool hitValue(const PlotValue &value, int x, int y, PlotValue *out);

    QPen m_pen;
    QString m_name;
    int m_groupKind;
    int m_markerShape = 0;
    int m_markerSize = 4;
    bool m_markersVisible = false;
    bool m_linesVisible = true;
    bool m_dropLinesVisible = false;
    bool m_visible = true;
    bool m_selected = false;
    bool m_showInLegend = true;
    double m_maxX = 1.0;
    double m_minX = 0.0;
    double m_maxY = 1.0;
    double m_minY = 0.0;
    bool m_valuesShown = false;
    QString m_valueFormat;
    bool m_hoverable = false;
};

// The text of a value: the format, or "%0.<precision>lf" when it is empty.
QString qplotFormatValue(double value, const QString &format, int precision);

// The item pointer of the canvas hover signal.
Q_DECLARE_METATYPE(const QPlotBase *)
