#pragma once

#include "plot/lineplotpoint.h"
#include "plot/lineplotsegment.h"

#include <QColor>
#include <QVector>

#include <functional>

class QDataStream;

// The bytes that write puts into a stream of the version the plot stores.
QByteArray linePlotStreamBytes(const std::function<void(QDataStream &)> &write);

// One curve of a time-line plot: its points, their statistics, the segments
// of segmentSize points and the undo buffer of the last cut.
class LinePlotSeries
{
public:
    static constexpr int DefaultSegmentSize = 300;

    LinePlotSeries() = default;
    explicit LinePlotSeries(const QString &name, const QColor &color = QColor());

    // Points.
    void appendPoint(const LinePlotPoint &point);
    void appendValue(double value, qint32 time);
    // n points of the value, one second apart after the last point.
    void appendPadding(double value, int n);
    // Index -1 labels the last point.
    void setLabel(const QString &text, int index);
    void removePoint(int index, bool rebuildAfter);
    // Ignores an index outside the points.
    void removePointChecked(int index, bool rebuildAfter);
    // Moves the points between a and b (either order) into the undo buffer.
    void cutRange(int a, int b);
    void undoCut();
    void clear();
    void clearUndo();
    void rebuild();
    void recomputeSegment(int k);
    // Ignores a segment index outside the list.
    void recomputeSegmentChecked(int k);

    const LinePlotPoint *lastPoint() const;
    double mean() const;
    QString labelAt(int i) const;
    int labelCount() const;
    QVector<double> values() const;
    int count() const { return m_points.size(); }

    // The stored form: a count, then value, label and time of each point.
    void writePoints(QDataStream &stream) const;
    // Empties the series and reads a point list; a count that does not fit
    // the remaining bytes or a failing stream leaves the series empty. False
    // in that case.
    bool readPoints(QDataStream &stream);
    QString toBase64() const;
    // Nothing for an empty text.
    void loadBase64(const QString &text);
    // Points a..b (either order), limited to the series.
    void writeRange(QDataStream &stream, int a, int b) const;
    QString rangeToBase64(int a, int b) const;

    const QVector<LinePlotPoint> &points() const { return m_points; }
    QVector<LinePlotPoint> &points() { return m_points; }
    const QVector<LinePlotSegment> &segments() const { return m_segments; }
    const QVector<LinePlotPoint> &undoPoints() const { return m_undoPoints; }
    int undoPosition() const { return m_undoPosition; }
    int segmentSize() const { return m_segmentSize; }
    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    QColor color() const { return m_color; }
    void setColor(const QColor &color) { m_color = color; }
    QString toolTip() const { return m_toolTip; }
    void setToolTip(const QString &toolTip) { m_toolTip = toolTip; }
    double minValue() const { return m_minValue; }
    double maxValue() const { return m_maxValue; }
    double sum() const { return m_sum; }

private:
    void addToStatistics(const LinePlotPoint &point);

    int m_undoPosition = -1;
    QVector<LinePlotPoint> m_undoPoints;
    QVector<LinePlotPoint> m_points;
    int m_segmentSize = DefaultSegmentSize;
    QVector<LinePlotSegment> m_segments;
    QString m_name;
    QColor m_color;
    QString m_toolTip;
    double m_minValue = 1000000.0;
    double m_maxValue = -1000000.0;
    double m_sum = 0.0;
    // The points with a value, over which the sum and the mean are taken.
    int m_valueCount = 0;
};
