/*
 * Keeps the data, options and view state of a line plot and declares the operations that draw it
 * with a QPainter handed in by the caller. Points come in as single values, through a callback
 * that computes them, or from stored text and streams, and they go out to streams, Base64 text or
 * a document. Painting, navigation and selection share one set of zoom, scroll, index and layout
 * fields, so a change to one of these fields reaches all three. The layout rectangles start out
 * null, so code that relies on them needs a paint first.
 */
#pragma once

#include "plot/lineplotseries.h"

#include <QColor>
#include <QCoreApplication>
#include <QRect>
#include <QVector>

#include <functional>

// Forward declarations are enough because these types appear here only as pointers and references.
// LinePlotSeries needs its full header, as m_series stores it by value.
class DataFile;
class QDataStream;
class QPainter;
class QPen;

// A value function of the plot's owner: (source points, two pass-through
// parameters, point index) -> the value to plot.
using LinePlotValueFunction
        = std::function<double(const QVector<LinePlotPoint> &source, int p1, int p2, int index)>;

// The painter half of the time-line plot: the series of timed values with
// their labels and segments, captions, colours, fonts and options, the zoom,
// scroll and selection state and the layout of the last paint. Setters only
// store; the owning widget repaints.
class LinePlotWidgetPrivate
{
    // Supplies tr() with the class name as translation context, since the class is not a QObject.
    // The macro ends in a private section, so the public label after it is required.
    Q_DECLARE_TR_FUNCTIONS(LinePlotWidgetPrivate)

public:
    LinePlotWidgetPrivate();

    // Settings and options.
    QColor labelColor() const { return m_labelColor; }
    void setLabelColor(const QColor &color) { m_labelColor = color; }
    QColor blockColor() const { return m_blockColor; }
    void setBlockColor(const QColor &color) { m_blockColor = color; }
    QColor addNumbersColor() const { return m_addNumbersColor; }
    void setAddNumbersColor(const QColor &color) { m_addNumbersColor = color; }
    int fontSize() const { return m_fontSize; }
    void setFontSize(int size) { m_fontSize = size; }
    int titleFontSize() const { return m_titleFontSize; }
    void setTitleFontSize(int size) { m_titleFontSize = size; }
    int graduation() const { return m_graduation; }
    // Stored as given, zero and negative numbers included; unlike the zoom setters there is no
    // lower limit. Code that divides by the graduation has to rule out zero itself.
    void setGraduation(int graduation) { m_graduation = graduation; }
    int precision() const { return m_precision; }
    void setPrecision(int precision) { m_precision = precision; }
    QString xAxisTitle() const { return m_xAxisTitle; }
    void setXAxisTitle(const QString &title) { m_xAxisTitle = title; }
    QString yAxisTitle() const { return m_yAxisTitle; }
    void setYAxisTitle(const QString &title) { m_yAxisTitle = title; }
    QString title() const { return m_title; }
    void setTitle(const QString &title) { m_title = title; }
    bool isSegmentView() const { return m_segmentView; }
    void setSegmentView(bool on) { m_segmentView = on; }
    bool showAddNumbers() const { return m_showAddNumbers; }
    void setShowAddNumbers(bool on) { m_showAddNumbers = on; }
    bool showSeconds() const { return m_showSeconds; }
    void setShowSeconds(bool on) { m_showSeconds = on; }
    bool showPoints() const { return m_showPoints; }
    void setShowPoints(bool on) { m_showPoints = on; }
    bool showHighlightTime() const { return m_showHighlightTime; }
    void setShowHighlightTime(bool on) { m_showHighlightTime = on; }
    bool isAutoRange() const { return m_autoRange; }
    // Leaves m_rangeMin and m_rangeMax untouched, so a fixed range survives while the automatic
    // one is on and is there again when it is switched off.
    void setAutoRange(bool on) { m_autoRange = on; }
    // The fixed range used while autoRange is off, in either order.
    void setValueRange(double a, double b);
    double rangeMin() const { return m_rangeMin; }
    double rangeMax() const { return m_rangeMax; }
    int currentSeries() const { return m_currentSeries; }
    // The index is not compared with the number of series: with two series, 5 is stored and
    // currentSeries() returns 5. Check it against seriesCount() before using it as an index.
    void setCurrentSeries(int index) { m_currentSeries = index; }
    void writeSettings(const QString &group) const;
    void readSettings(const QString &group);

    // Series and points.
    void clearAll();
    void resetView();
    void addSeries(const QString &name);
    void addSeriesWithData(const QString &name, const QString &base64);
    int seriesCount() const { return m_series.size(); }
    LinePlotSeries *series(int i);
    const LinePlotSeries *series(int i) const;
    QVector<LinePlotPoint> *seriesPoints(int i);
    LinePlotSeries *lastSeries();
    QVector<LinePlotPoint> *lastSeriesPoints();
    LinePlotSeries *currentOrLastSeries();
    const LinePlotSeries *currentOrLastSeries() const;
    QVector<LinePlotPoint> *currentPoints();
    const LinePlotPoint *lastPointOfCurrent() const;
    int maxSeriesLength() const;
    int minSeriesLength() const;
    int maxSegmentCount() const;
    // Largest maxValue and smallest minValue of all series; 0 and 0 when no
    // series has a value.
    void dataRange(double *max, double *min) const;
    void appendValueToAll(double value, qint32 time);
    // The source is a const reference, not a copy. If it refers to points of a series in this same
    // plot, appending to that series changes the list being read. An empty std::function throws
    // std::bad_function_call when called.
    void appendComputedValueToAll(const QVector<LinePlotPoint> &source, int p1, int p2,
                                  const LinePlotValueFunction &fn);
    void fillLastSeries(const QVector<LinePlotPoint> &source, int p1, int p2,
                        const LinePlotValueFunction &fn, bool clearFirst);
    void addComputedSeries(const QString &name, const QVector<LinePlotPoint> &source, int p1,
                           int p2, const LinePlotValueFunction &fn);
    void padAll(int index, double value = 0.0);
    void truncateAll(int index);
    void setLabelOnCurrent(const QString &text, int index);
    void setLabelOnAll(const QString &text, int index);
    QString labelAt(int i) const;
    int labelCount() const;
    void undoAll();
    void copyFrom(const LinePlotWidgetPrivate &other);

    // Stored point lists.
    void loadSeries(int i, const QString &text);
    void loadSeriesFromStream(int i, QDataStream &stream);
    void loadSingleSeries(QDataStream &stream);
    void loadSingleSeriesBase64(const QString &text);
    void writeAllPoints(QDataStream &stream) const;
    void writeSelection(QDataStream &stream) const;
    QString selectionToBase64() const;
    QString seriesToBase64() const;
    // Stores the selection or the series in the document; false only
    // without a document.
    bool storeValues(DataFile *file, const QString &path, const QString &key,
                     bool selectionOnly) const;

    // Painting. Nothing happens for an inverted rectangle.
    void paint(QPainter *painter, int x1, int y1, int x2, int y2, bool dark, bool printing);
    void paint(QPainter *painter, const QRect &rect, bool dark, bool printing);
    void drawStatisticLine(QPainter *painter, QRect rect, const QString &name, double value,
                           const QPen &pen) const;
    static void drawPixelPolyline(QPainter *painter, const QVector<QPoint> &points);

    // Navigation and selection.
    int horizontalZoom() const { return m_horizontalZoom; }
    // Raises anything below 1 to 1, so 0 and -3 both become 1 and the zoom can serve as a factor
    // or divisor. There is no upper limit here; zoomInHorizontal() takes one as its argument.
    void setHorizontalZoom(int zoom) { m_horizontalZoom = qMax(1, zoom); }
    void zoomInHorizontal(int maximum);
    void zoomOutHorizontal();
    int verticalZoom() const { return m_verticalZoom; }
    // Same lower limit as the horizontal zoom: 0 is stored as 1.
    void setVerticalZoom(int zoom) { m_verticalZoom = qMax(1, zoom); }
    void zoomInVertical(int maximum);
    void zoomOutVertical();
    int scrollX() const { return m_scrollX; }
    int scrollY() const { return m_scrollY; }
    void setScrollX(int x, bool clamp);
    void setScrollY(int y);
    void clampScroll();
    int pointSpacing() const { return m_pointSpacing; }
    // This and the next two getters return copies, so changing the result does not move the plot.
    // Until a rectangle is assigned it is a null QRect with width 0, left() 0 and right() -1.
    QRect contentRect() const { return m_contentRect; }
    QRect visibleRect() const { return m_visibleRect; }
    QRect plotAreaRect() const { return m_plotAreaRect; }
    int indexAt(int x) const;
    // Both ends must be set: start 4 with end -1 is no selection yet, while start 4 with end 4 is
    // one. The order of the two ends is not tested here.
    bool hasSelection() const { return m_selectionStart != -1 && m_selectionEnd != -1; }
    void setSelectionStart(int i);
    void setSelectionEnd(int i);
    // Gives the raw index, which is -1 while this end is unset, so ask hasSelection() before using
    // it to reach a point.
    int selectionStart() const { return m_selectionStart; }
    int selectionEnd() const { return m_selectionEnd; }
    void clearSelection();
    void cutSelection();
    void cropToSelection();

private:
    bool acceptsSelectionIndex(int i) const;
    // Not const, unlike drawStatisticLine(), so the view painters may update members while they
    // draw.
    void paintPointView(QPainter *painter, int left, int top, int right, int bottom, int x1, int x2,
                        int y1, int y2, double max, double span, bool dark, const QPen &gridPen,
                        const QPen &textPen, const QPen &labelPen);
    void paintSegmentView(QPainter *painter, int left, int top, int right, int bottom, int x1,
                          int x2, int y2, double max, double min, double span, const QPen &gridPen,
                          const QPen &textPen, const QPen &labelPen);
    void paintValueGrid(QPainter *painter, int left, int top, int bottom, int x1, int x2,
                        double min, double span, double s, int base, const QPen &gridPen,
                        const QPen &textPen);

    // Adding or removing series can move the elements in memory. A pointer to an element must
    // therefore not be kept across such a change.
    QVector<LinePlotSeries> m_series;
    int m_fontSize = 10;
    int m_titleFontSize = 14;
    // A default QColor is invalid, and these colours have no initial value here, so they stay
    // invalid until one is assigned.
    QColor m_labelColor;
    QColor m_blockColor;
    QColor m_addNumbersColor;
    // What the last paint drew them with.
    QColor m_drawnAddNumbersColor;
    QColor m_drawnLabelTextColor;
    bool m_darkPage = false;
    QString m_xAxisTitle;
    QString m_yAxisTitle;
    QString m_title;
    int m_horizontalZoom = 10;
    int m_verticalZoom = 1;
    bool m_segmentView = false;
    bool m_showAddNumbers = false;
    bool m_showSeconds = false;
    bool m_showPoints = true;
    bool m_showHighlightTime = true;
    bool m_autoRange = true;
    int m_graduation = 10;
    int m_precision = 2;
    double m_rangeMax = 100.0;
    double m_rangeMin = 0.0;
    int m_scrollX = 0;
    int m_scrollY = 0;
    // Starts at -1, which is no valid position in m_series.
    int m_currentSeries = -1;
    QRect m_contentRect;
    QRect m_visibleRect;
    QRect m_plotAreaRect;
    // Zero until a spacing is stored, so a division by it needs a check first.
    int m_pointSpacing = 0;
    // For both ends -1 means unset, the value hasSelection() tests for. Index 0 is a real point,
    // so a test for zero or for truth would be wrong.
    int m_selectionStart = -1;
    int m_selectionEnd = -1;
};
