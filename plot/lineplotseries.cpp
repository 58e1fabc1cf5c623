/*
 * Keeps one curve's points together with two things derived from them: running statistics and a
 * list of segments, each with the mean and labels of a run of points. Appending updates both in
 * step, while cutting, undoing and reading go through rebuild(), because a minimum or maximum
 * cannot be taken back point by point. Cut points wait in an undo buffer that holds a single cut.
 * The stored form is a count followed by the points, written whole or as a range and carried as
 * Base64 text where needed.
 */
#include "plot/lineplotseries.h"

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>
#include <QIODevice>

#include <algorithm>
#include <functional>

namespace {

// The smallest stored point: a double, an empty string's length and the time.
constexpr qint64 minimumPointBytes = 8 + 4 + 4;

} // namespace

// The fixed version keeps the byte layout independent of the Qt release in use; code that reads
// these bytes has to set the same one.
QByteArray linePlotStreamBytes(const std::function<void(QDataStream &)> &write)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_5_15);
    write(stream);
    return bytes;
}

LinePlotSeries::LinePlotSeries(const QString &name, const QColor &color)
    : m_name(name)
    , m_color(color)
{}

// Adds to the statistics and cannot subtract, so a changed or removed value calls for rebuild().
// Before the first value the minimum, 1000000, lies above the maximum, -1000000, which the
// painting code takes as a sign of no values.
void LinePlotSeries::addToStatistics(const LinePlotPoint &point)
{
    if (!point.hasValue())
        return;
    m_maxValue = qMax(m_maxValue, point.value);
    m_minValue = qMin(m_minValue, point.value);
    m_sum += point.value;
    ++m_valueCount;
}

void LinePlotSeries::appendPoint(const LinePlotPoint &point)
{
    addToStatistics(point);
    m_points.append(point);
    const int i = m_points.size() - 1;
    if (m_segmentSize < 1)
        return;
    // With 300 points a segment, point 299 belongs to segment 0 and point 300 gives k = 1, equal
    // to the list's size, which opens a new one. This relies on segments in step with the points:
    // after a change through points(), rebuild() has to run before the next append.
    const int k = i / m_segmentSize;
    if (k == m_segments.size()) {
        LinePlotSegment segment;
        segment.firstIndex = i;
        segment.time = point.time;
        m_segments.append(segment);
    }
    recomputeSegment(k);
}

void LinePlotSeries::appendValue(double value, qint32 time)
{
    LinePlotPoint point;
    point.value = value;
    point.time = time;
    appendPoint(point);
}

void LinePlotSeries::appendPadding(double value, int n)
{
    for (int i = 0; i < n; ++i) {
        const qint32 last = m_points.isEmpty() ? 0 : m_points.constLast().time;
        appendValue(value, last + 1);
    }
}

void LinePlotSeries::setLabel(const QString &text, int index)
{
    if (m_points.isEmpty() || m_segments.isEmpty())
        return;
    if (index == -1) {
        m_points.last().label = text;
        m_segments.last().labels.append(text);
        return;
    }
    if (index < 0 || index >= m_points.size())
        return;
    m_points[index].label = text;
    // Collects the segment's labels anew from its points, so a replaced or emptied label drops out
    // of the list.
    if (m_segmentSize >= 1)
        recomputeSegmentChecked(index / m_segmentSize);
}

void LinePlotSeries::removePoint(int index, bool rebuildAfter)
{
    // Guarded as well: an index outside the points would corrupt the vector.
    removePointChecked(index, rebuildAfter);
}

void LinePlotSeries::removePointChecked(int index, bool rebuildAfter)
{
    if (index < 0 || index >= m_points.size())
        return;
    m_points.remove(index);
    // Without the rebuild a caller can remove several points in a row, but statistics and segments
    // stay out of date until rebuild() runs.
    if (rebuildAfter)
        rebuild();
}

// Takes both ends with the cut and limits them to the series: of 10 points, 7 to 20 removes points
// 7 to 9. The undo buffer is emptied first, so even a cut that meets no point ends the chance to
// undo the one before.
void LinePlotSeries::cutRange(int a, int b)
{
    clearUndo();
    const int lo = qMin(a, b);
    const int hi = qMax(a, b);
    if (lo >= m_points.size())
        return;
    const int from = qMax(0, lo);
    const int to = qMin(hi, m_points.size() - 1);
    if (to < from)
        return;
    m_undoPosition = from;
    m_undoPoints = m_points.mid(from, to - from + 1);
    m_points.remove(from, to - from + 1);
    rebuild();
}

void LinePlotSeries::undoCut()
{
    if (m_undoPosition == -1 || m_undoPoints.isEmpty())
        return;
    const int at = qMin(m_undoPosition, m_points.size());
    for (int k = 0; k < m_undoPoints.size(); ++k)
        m_points.insert(at + k, m_undoPoints.at(k));
    clearUndo();
    rebuild();
}

void LinePlotSeries::clear()
{
    m_points.clear();
    m_segments.clear();
    clearUndo();
    m_minValue = 1000000.0;
    m_maxValue = -1000000.0;
    m_sum = 0.0;
    m_valueCount = 0;
}

void LinePlotSeries::clearUndo()
{
    m_undoPoints.clear();
    m_undoPosition = -1;
}

void LinePlotSeries::rebuild()
{
    m_sum = 0.0;
    m_valueCount = 0;
    m_minValue = 1000000.0;
    m_maxValue = -1000000.0;
    for (const LinePlotPoint &point : qAsConst(m_points))
        addToStatistics(point);
    m_segments.clear();
    if (m_segmentSize < 1)
        return;
    // The last segment may be short: 700 points in runs of 300 start segments at 0, 300 and 600,
    // the last with 100 points.
    for (int i = 0; i < m_points.size(); i += m_segmentSize) {
        LinePlotSegment segment;
        segment.firstIndex = i;
        segment.time = m_points.at(i).time;
        m_segments.append(segment);
        recomputeSegment(m_segments.size() - 1);
    }
}

void LinePlotSeries::recomputeSegment(int k)
{
    if (m_segmentSize < 1)
        return;
    LinePlotSegment &segment = m_segments[k];
    segment.mean = 0.0;
    segment.labels.clear();
    double sum = 0.0;
    int count = 0;
    const int end = qMin(segment.firstIndex + m_segmentSize, m_points.size());
    // Run over on each point appended: along the points themselves.
    const LinePlotPoint *const points = m_points.constData();
    for (const LinePlotPoint *point = points + segment.firstIndex; point < points + end; ++point) {
        if (point->hasValue()) {
            sum += point->value;
            ++count;
        }
        if (!point->label.isEmpty())
            segment.labels.append(point->label);
    }
    if (count > 0)
        segment.mean = sum / count;
}

void LinePlotSeries::recomputeSegmentChecked(int k)
{
    if (k >= 0 && k < m_segments.size())
        recomputeSegment(k);
}

const LinePlotPoint *LinePlotSeries::lastPoint() const
{
    return m_points.isEmpty() ? nullptr : &m_points.constLast();
}

double LinePlotSeries::mean() const
{
    // Points without a value (a computed curve before its window is full,
    // a shorter recording evened out) have no say in the mean.
    return m_valueCount > 0 ? m_sum / m_valueCount : 0.0;
}

QString LinePlotSeries::labelAt(int i) const
{
    return i >= 0 && i < m_points.size() ? m_points.at(i).label : QString();
}

int LinePlotSeries::labelCount() const
{
    return int(std::count_if(m_points.cbegin(), m_points.cend(),
                             [](const LinePlotPoint &point) { return !point.label.isEmpty(); }));
}

QVector<double> LinePlotSeries::values() const
{
    QVector<double> result;
    result.reserve(m_points.size());
    for (const LinePlotPoint &point : m_points)
        result.append(point.value);
    return result;
}

void LinePlotSeries::writePoints(QDataStream &stream) const
{
    stream << qint32(m_points.size());
    for (const LinePlotPoint &point : m_points)
        stream << point.value << point.label << point.time;
}

bool LinePlotSeries::readPoints(QDataStream &stream)
{
    clear();
    qint32 n = 0;
    stream >> n;
    bool ok = stream.status() == QDataStream::Ok && n >= 0;
    if (ok && stream.device()) {
        const qint64 available = stream.device()->bytesAvailable();
        // Tested before memory is reserved: with 160 bytes left, a count above 10 cannot be right,
        // since each point takes at least 16.
        ok = qint64(n) <= available / minimumPointBytes;
    }
    if (ok) {
        m_points.reserve(n);
        for (qint32 i = 0; i < n; ++i) {
            LinePlotPoint point;
            stream >> point.value >> point.label >> point.time;
            if (stream.status() != QDataStream::Ok) {
                ok = false;
                break;
            }
            m_points.append(point);
        }
    }
    if (!ok)
        m_points.clear();
    rebuild();
    return ok;
}

QString LinePlotSeries::toBase64() const
{
    const QByteArray bytes
            = linePlotStreamBytes([this](QDataStream &stream) { writePoints(stream); });
    return QString::fromLatin1(bytes.toBase64());
}

void LinePlotSeries::loadBase64(const QString &text)
{
    if (text.isEmpty())
        return;
    QByteArray bytes = QByteArray::fromBase64(text.toLatin1());
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream stream(&buffer);
    stream.setVersion(QDataStream::Qt_5_15);
    // A text that does not decode to a full point list leaves the series empty, as readPoints()
    // clears it first.
    readPoints(stream);
}

// Writes the same form as writePoints(), so readPoints() takes it back. Of 10 points, the range 12
// to 8 yields points 8 and 9; a range that misses the series yields a count of 0, which still
// reads as a valid empty list.
void LinePlotSeries::writeRange(QDataStream &stream, int a, int b) const
{
    const int lo = qMax(0, qMin(a, b));
    const int hi = qMin(m_points.size() - 1, qMax(a, b));
    if (hi < lo) {
        stream << qint32(0);
        return;
    }
    stream << qint32(hi - lo + 1);
    for (int i = lo; i <= hi; ++i) {
        const LinePlotPoint &point = m_points.at(i);
        stream << point.value << point.label << point.time;
    }
}

QString LinePlotSeries::rangeToBase64(int a, int b) const
{
    const QByteArray bytes
            = linePlotStreamBytes([this, a, b](QDataStream &stream) { writeRange(stream, a, b); });
    return QString::fromLatin1(bytes.toBase64());
}
