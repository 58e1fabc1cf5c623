/*
 * Holds the series of a time-line plot with its view state and selection, and paints them as
 * curves or as bars of segment means. Values arrive by appending, by a function run over a source
 * series or from stored streams, and a cut or its undoing is applied to each series in turn.
 * paint() first settles the layout and stores spacing, plot area and visible part, then calls one
 * of the two view painters, which stores the content size. Scroll limits and indexAt() work from
 * these stored sizes, so they follow the last paint.
 */
#include "plot/lineplotwidget_p.h"

#include "app/appconfig.h"
#include "app/drawhelpers.h"
#include "app/sharedcolors.h"
#include "app/texthelpers.h"
#include "display/colorbyindex.h"
#include "document/datafile.h"
#include "widgets/readablecolors.h"

#include <QBuffer>
#include <QDataStream>
#include <QDateTime>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace {

// Round limits for the value axis that never cut data off: a negative limit
// is rounded on its magnitude the other way, so both ends move outwards.
double upperAxisLimit(double max)
{
    return max < 0 ? -niceAxisLimit(-max, false, 10) : niceAxisLimit(max, true, 10);
}

double lowerAxisLimit(double min)
{
    return min < 0 ? -niceAxisLimit(-min, true, 10) : niceAxisLimit(min, false, 10);
}

// Room of the time texts under one tick.
int timeTextWidth(const QFontMetrics &metrics)
{
    return 11 * metrics.horizontalAdvance(QStringLiteral("00:00:00")) / 10;
}

// The fewest decimals from least on (at most four) that write value exactly.
int exactPrecision(double value, int least)
{
    // Scales the value until it is whole to within a small tolerance: 2.5 with least 0 fails at 0
    // decimals and passes at 1, as 25. A value such as 1/3 passes nowhere and gets four. A least
    // above four skips the loop and is returned as it is.
    const int most = qMax(least, 4);
    for (int precision = least; precision < most; ++precision) {
        const double scaled = value * std::pow(10.0, precision);
        if (std::fabs(scaled - std::round(scaled)) <= 1e-6 * qMax(1.0, std::fabs(scaled)))
            return precision;
    }
    return most;
}

// Whether time labels labelStep points apart need their seconds to read
// apart: two of them lie less than a minute from each other.
bool timeLabelsNeedSeconds(const QVector<LinePlotPoint> &points, int labelStep)
{
    // Compares each labelled point with the next one. At one point per second and a step of 12
    // they lie 12 seconds apart, so the answer is true; times that run backwards count as close,
    // too. The step has to be above 0 or the loop would not end.
    for (int i = 0; i + labelStep < points.size(); i += labelStep)
        if (qint64(points.at(i + labelStep).time) - qint64(points.at(i).time) < 60)
            return true;
    return false;
}

} // namespace

LinePlotWidgetPrivate::LinePlotWidgetPrivate()
    : m_labelColor(colorRed)
    , m_blockColor(colorLightGreen)
    , m_addNumbersColor(colorLightBlue)
{}

void LinePlotWidgetPrivate::setValueRange(double a, double b)
{
    if (std::fabs(m_rangeMin - a) <= 1e-12 && std::fabs(m_rangeMax - b) <= 1e-12)
        return;
    m_rangeMax = qMax(a, b);
    m_rangeMin = qMin(a, b);
}

void LinePlotWidgetPrivate::writeSettings(const QString &group) const
{
    AppConfig *config = AppConfig::instance();
    config->beginGroup(group);
    config->setValue(QStringLiteral("LabelColor"), m_labelColor);
    config->setValue(QStringLiteral("BlockColor"), m_blockColor);
    config->setValue(QStringLiteral("AddNumbersColor"), m_addNumbersColor);
    config->setValue(QStringLiteral("Graduation"), m_graduation);
    // readSettings() looks the value up under the same spelling; a change on one side would lose
    // the setting.
    config->setValue(QStringLiteral("Precission"), m_precision);
    config->setValue(QStringLiteral("FontSize"), m_fontSize);
    config->setValue(QStringLiteral("TitleFontSize"), m_titleFontSize);
    config->setValue(QStringLiteral("ShowSeconds"), m_showSeconds);
    config->setValue(QStringLiteral("ShowPoints"), m_showPoints);
    config->setValue(QStringLiteral("ShowHighlightTime"), m_showHighlightTime);
    config->endGroup();
}

void LinePlotWidgetPrivate::readSettings(const QString &group)
{
    AppConfig *config = AppConfig::instance();
    config->beginGroup(group);
    m_labelColor = config->colorValue(QStringLiteral("LabelColor"), colorRed);
    m_blockColor = config->colorValue(QStringLiteral("BlockColor"), colorLightGreen);
    m_addNumbersColor = config->colorValue(QStringLiteral("AddNumbersColor"), colorLightBlue);
    m_fontSize = config->intValue(QStringLiteral("FontSize"), 10);
    m_titleFontSize = config->intValue(QStringLiteral("TitleFontSize"), 15);
    m_graduation = config->intValue(QStringLiteral("Graduation"), 10);
    m_precision = config->intValue(QStringLiteral("Precission"), 2);
    m_showSeconds = config->boolValue(QStringLiteral("ShowSeconds"), false);
    m_showPoints = config->boolValue(QStringLiteral("ShowPoints"), true);
    m_showHighlightTime = config->boolValue(QStringLiteral("ShowHighlightTime"), true);
    config->endGroup();
}

// Brings back an empty plot on automatic range, but leaves titles, fonts, colours and the display
// switches as they are. Pointers got from series() or seriesPoints() are dangling afterwards.
void LinePlotWidgetPrivate::clearAll()
{
    m_autoRange = true;
    m_rangeMax = 100.0;
    m_rangeMin = 0.0;
    resetView();
    m_currentSeries = -1;
    m_pointSpacing = 0;
    m_series.clear();
}

// Goes further than the view: each series also loses its points and its undo buffer, while the
// series themselves stay with name and colour. The selection goes with them, since its indexes
// would refer to points that are gone.
void LinePlotWidgetPrivate::resetView()
{
    m_horizontalZoom = 10;
    m_verticalZoom = 1;
    m_scrollX = 0;
    m_scrollY = 0;
    for (LinePlotSeries &series : m_series)
        series.clear();
    m_selectionStart = -1;
    m_selectionEnd = -1;
}

// The colour follows the position, taken before the append, so the first series gets index 0. The
// new series becomes the current one. Growing the list may move the series in memory, which ends
// the life of pointers handed out before.
void LinePlotWidgetPrivate::addSeries(const QString &name)
{
    m_series.append(LinePlotSeries(name, colorByIndex(quint32(m_series.size()))));
    m_currentSeries = m_series.size() - 1;
}

void LinePlotWidgetPrivate::addSeriesWithData(const QString &name, const QString &base64)
{
    addSeries(name);
    m_series.last().loadBase64(base64);
}

LinePlotSeries *LinePlotWidgetPrivate::series(int i)
{
    return i >= 0 && i < m_series.size() ? &m_series[i] : nullptr;
}

const LinePlotSeries *LinePlotWidgetPrivate::series(int i) const
{
    return i >= 0 && i < m_series.size() ? &m_series.at(i) : nullptr;
}

// Gives direct access past the bookkeeping of the series: after a change through this pointer its
// statistics and segments are out of date until its rebuild() runs.
QVector<LinePlotPoint> *LinePlotWidgetPrivate::seriesPoints(int i)
{
    LinePlotSeries *s = series(i);
    return s ? &s->points() : nullptr;
}

LinePlotSeries *LinePlotWidgetPrivate::lastSeries()
{
    return m_series.isEmpty() ? nullptr : &m_series.last();
}

QVector<LinePlotPoint> *LinePlotWidgetPrivate::lastSeriesPoints()
{
    LinePlotSeries *s = lastSeries();
    return s ? &s->points() : nullptr;
}

// A current index that names no series, such as -1 after clearAll(), falls back to the last one.
// setLabelOnCurrent() and labelAt() go without this fallback.
LinePlotSeries *LinePlotWidgetPrivate::currentOrLastSeries()
{
    if (LinePlotSeries *s = series(m_currentSeries))
        return s;
    return lastSeries();
}

const LinePlotSeries *LinePlotWidgetPrivate::currentOrLastSeries() const
{
    if (const LinePlotSeries *s = series(m_currentSeries))
        return s;
    return m_series.isEmpty() ? nullptr : &m_series.constLast();
}

QVector<LinePlotPoint> *LinePlotWidgetPrivate::currentPoints()
{
    LinePlotSeries *s = currentOrLastSeries();
    return s ? &s->points() : nullptr;
}

const LinePlotPoint *LinePlotWidgetPrivate::lastPointOfCurrent() const
{
    const LinePlotSeries *s = currentOrLastSeries();
    return s ? s->lastPoint() : nullptr;
}

int LinePlotWidgetPrivate::maxSeriesLength() const
{
    int n = 0;
    for (const LinePlotSeries &s : m_series)
        n = qMax(n, s.count());
    return n;
}

int LinePlotWidgetPrivate::minSeriesLength() const
{
    if (m_series.isEmpty())
        return 0;
    int n = m_series.constFirst().count();
    for (const LinePlotSeries &s : m_series)
        n = qMin(n, s.count());
    return n;
}

int LinePlotWidgetPrivate::maxSegmentCount() const
{
    int n = 0;
    for (const LinePlotSeries &s : m_series)
        n = qMax(n, s.segments().size());
    return n;
}

// A series without values reports -1000000 as maximum and 1000000 as minimum and so does not
// affect the result. If none has a value the two stay crossed, and both become 0. Either pointer
// may be null.
void LinePlotWidgetPrivate::dataRange(double *max, double *min) const
{
    double hi = -1000000.0;
    double lo = 1000000.0;
    for (const LinePlotSeries &s : m_series) {
        hi = qMax(hi, s.maxValue());
        lo = qMin(lo, s.minValue());
    }
    if (lo > hi)
        hi = lo = 0.0;
    if (max)
        *max = hi;
    if (min)
        *min = lo;
}

void LinePlotWidgetPrivate::appendValueToAll(double value, qint32 time)
{
    for (LinePlotSeries &s : m_series)
        s.appendValue(value, time);
}

void LinePlotWidgetPrivate::appendComputedValueToAll(const QVector<LinePlotPoint> &source, int p1,
                                                     int p2, const LinePlotValueFunction &fn)
{
    if (source.isEmpty() || !fn)
        return;
    const double value = fn(source, p1, p2, source.size() - 1);
    appendValueToAll(value, source.constLast().time);
}

// Calls the function once per source index and passes p1 and p2 through untouched; time and label
// are copied from the source point. The source must not be the last series's own point list, which
// is cleared or grown here while the loop reads it.
void LinePlotWidgetPrivate::fillLastSeries(const QVector<LinePlotPoint> &source, int p1, int p2,
                                           const LinePlotValueFunction &fn, bool clearFirst)
{
    LinePlotSeries *s = lastSeries();
    if (!s || !fn)
        return;
    if (clearFirst)
        s->clear();
    for (int i = 0; i < source.size(); ++i) {
        LinePlotPoint point;
        point.value = fn(source, p1, p2, i);
        point.time = source.at(i).time;
        point.label = source.at(i).label;
        s->appendPoint(point);
    }
}

// The source must not belong to a series of this plot, because addSeries() may move the series and
// leave the reference dangling; a copy of the points will do.
void LinePlotWidgetPrivate::addComputedSeries(const QString &name,
                                              const QVector<LinePlotPoint> &source, int p1, int p2,
                                              const LinePlotValueFunction &fn)
{
    addSeries(name);
    fillLastSeries(source, p1, p2, fn, false);
}

// The index is the last one that has to exist: for index 9 a series of 7 points gets 3 more, one
// second apart, and longer series stay as they are.
void LinePlotWidgetPrivate::padAll(int index, double value)
{
    for (LinePlotSeries &s : m_series)
        if (s.count() < index + 1)
            s.appendPadding(value, index + 1 - s.count());
}

// Keeps the points before index. The second bound lies one past the end and is limited by
// cutRange(), which also puts the removed points into the undo buffer of their series, so
// undoAll() can bring them back.
void LinePlotWidgetPrivate::truncateAll(int index)
{
    for (LinePlotSeries &s : m_series)
        s.cutRange(index, s.count());
}

void LinePlotWidgetPrivate::setLabelOnCurrent(const QString &text, int index)
{
    if (LinePlotSeries *s = series(m_currentSeries))
        s->setLabel(text, index);
}

void LinePlotWidgetPrivate::setLabelOnAll(const QString &text, int index)
{
    for (LinePlotSeries &s : m_series)
        s.setLabel(text, index);
}

QString LinePlotWidgetPrivate::labelAt(int i) const
{
    const LinePlotSeries *s = series(m_currentSeries);
    return s ? s->labelAt(i) : QString();
}

int LinePlotWidgetPrivate::labelCount() const
{
    const LinePlotSeries *s = series(m_currentSeries);
    return s ? s->labelCount() : 0;
}

void LinePlotWidgetPrivate::undoAll()
{
    for (LinePlotSeries &s : m_series)
        s.undoCut();
}

void LinePlotWidgetPrivate::copyFrom(const LinePlotWidgetPrivate &other)
{
    // Copying onto itself would lose the data, as clearAll() runs before the source is read.
    if (&other == this)
        return;
    clearAll();
    for (const LinePlotSeries &s : other.m_series) {
        // Going through the stored form makes the copy build its own statistics and segments; undo
        // buffers do not come along.
        addSeriesWithData(s.name(), s.toBase64());
        m_series.last().setToolTip(s.toolTip());
    }
    m_fontSize = other.m_fontSize;
    setScrollX(other.m_scrollX, true);
    setScrollY(other.m_scrollY);
    m_segmentView = other.m_segmentView;
    m_showAddNumbers = other.m_showAddNumbers;
    m_showSeconds = other.m_showSeconds;
    m_showPoints = other.m_showPoints;
    m_graduation = other.m_graduation;
    m_precision = other.m_precision;
    setHorizontalZoom(other.m_horizontalZoom);
    setVerticalZoom(other.m_verticalZoom);
    m_labelColor = other.m_labelColor;
    m_blockColor = other.m_blockColor;
    m_xAxisTitle = other.m_xAxisTitle;
    m_yAxisTitle = other.m_yAxisTitle;
    m_title = other.m_title;
    m_autoRange = other.m_autoRange;
    setValueRange(other.m_rangeMin, other.m_rangeMax);
    // Set after the loop, in which addSeries() made each copied series current in turn. The
    // selection likewise has to wait for the points, as its setters refuse an index past the
    // longest series.
    m_currentSeries = other.m_currentSeries;
    setSelectionStart(other.m_selectionStart);
    setSelectionEnd(other.m_selectionEnd);
}

void LinePlotWidgetPrivate::loadSeries(int i, const QString &text)
{
    if (LinePlotSeries *s = series(i))
        s->loadBase64(text);
}

void LinePlotWidgetPrivate::loadSeriesFromStream(int i, QDataStream &stream)
{
    if (LinePlotSeries *s = series(i))
        s->readPoints(stream);
}

void LinePlotWidgetPrivate::loadSingleSeries(QDataStream &stream)
{
    clearAll();
    addSeries(QString());
    m_series.last().readPoints(stream);
}

void LinePlotWidgetPrivate::loadSingleSeriesBase64(const QString &text)
{
    if (text.isEmpty())
        return;
    QByteArray bytes = QByteArray::fromBase64(text.toLatin1());
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream stream(&buffer);
    stream.setVersion(QDataStream::Qt_5_15);
    loadSingleSeries(stream);
}

// The lists follow one another without a count of series, so a reader has to know how many there
// are and read them in this order.
void LinePlotWidgetPrivate::writeAllPoints(QDataStream &stream) const
{
    for (const LinePlotSeries &s : m_series)
        s.writePoints(stream);
}

// A series too short for the selection still writes a list, with a count of 0, so the number of
// lists matches the number of series. Without a selection nothing is written at all.
void LinePlotWidgetPrivate::writeSelection(QDataStream &stream) const
{
    if (!hasSelection())
        return;
    for (const LinePlotSeries &s : m_series)
        s.writeRange(stream, m_selectionStart, m_selectionEnd);
}

QString LinePlotWidgetPrivate::selectionToBase64() const
{
    if (!hasSelection())
        return QString();
    const QByteArray bytes
            = linePlotStreamBytes([this](QDataStream &stream) { writeSelection(stream); });
    return QString::fromLatin1(bytes.toBase64());
}

QString LinePlotWidgetPrivate::seriesToBase64() const
{
    QString text;
    for (const LinePlotSeries &s : m_series)
        text = s.toBase64();
    return text;
}

bool LinePlotWidgetPrivate::storeValues(DataFile *file, const QString &path, const QString &key,
                                        bool selectionOnly) const
{
    if (!file)
        return false;
    file->setString(path, key, selectionOnly ? selectionToBase64() : seriesToBase64());
    return true;
}

// Navigation and selection.

void LinePlotWidgetPrivate::zoomInHorizontal(int maximum)
{
    if (m_horizontalZoom < maximum)
        ++m_horizontalZoom;
}

void LinePlotWidgetPrivate::zoomOutHorizontal()
{
    // The zoom is a factor of the point spacing, by which the point view divides, so it must not
    // reach 0.
    if (m_horizontalZoom > 1)
        --m_horizontalZoom;
}

void LinePlotWidgetPrivate::zoomInVertical(int maximum)
{
    if (m_verticalZoom < maximum)
        ++m_verticalZoom;
}

void LinePlotWidgetPrivate::zoomOutVertical()
{
    if (m_verticalZoom > 1)
        --m_verticalZoom;
}

void LinePlotWidgetPrivate::setScrollX(int x, bool clamp)
{
    if (x == m_scrollX)
        return;
    m_scrollX = x;
    if (clamp)
        clampScroll();
}

void LinePlotWidgetPrivate::setScrollY(int y)
{
    if (y == m_scrollY)
        return;
    m_scrollY = y;
    clampScroll();
}

// The upper limit comes first and 0 second: content 500 wide in a view of 800 gives -300, which
// the second step turns into 0. In the other order the scroll would end up negative. While either
// rectangle is null just the lower limit applies.
void LinePlotWidgetPrivate::clampScroll()
{
    if (!m_contentRect.isNull() && !m_visibleRect.isNull()) {
        m_scrollX = qMin(m_scrollX, m_contentRect.width() - m_visibleRect.width());
        m_scrollY = qMin(m_scrollY, m_contentRect.height() - m_visibleRect.height());
    }
    m_scrollX = qMax(0, m_scrollX);
    m_scrollY = qMax(0, m_scrollY);
}

// Inverts the mapping of the point view. With the plot starting at 60, a scroll of 100 and a
// spacing of 10, x = 95 gives 135 / 10 = 13. Positions beside the points land on the first or last
// one; -1 stands for no points or no spacing set yet.
int LinePlotWidgetPrivate::indexAt(int x) const
{
    const int n = maxSeriesLength();
    if (n == 0 || m_pointSpacing < 1)
        return -1;
    const int i = (x + m_scrollX - m_plotAreaRect.left()) / m_pointSpacing;
    return qBound(0, i, n - 1);
}

// Here -1 stands for an end that is not set. The length of the longest series counts, so an index
// may lie beyond the end of shorter ones; cutRange() and writeRange() limit it for each series.
bool LinePlotWidgetPrivate::acceptsSelectionIndex(int i) const
{
    return i == -1 || (i >= 0 && i < maxSeriesLength());
}

void LinePlotWidgetPrivate::setSelectionStart(int i)
{
    if (acceptsSelectionIndex(i))
        m_selectionStart = i;
}

void LinePlotWidgetPrivate::setSelectionEnd(int i)
{
    if (acceptsSelectionIndex(i))
        m_selectionEnd = i;
}

void LinePlotWidgetPrivate::clearSelection()
{
    if (!hasSelection())
        return;
    m_selectionStart = m_selectionEnd = -1;
}

void LinePlotWidgetPrivate::cutSelection()
{
    if (!hasSelection())
        return;
    for (LinePlotSeries &s : m_series)
        s.cutRange(m_selectionStart, m_selectionEnd);
    m_selectionStart = m_selectionEnd = -1;
}

void LinePlotWidgetPrivate::cropToSelection()
{
    if (!hasSelection())
        return;
    const int lo = qMin(m_selectionStart, m_selectionEnd);
    const int hi = qMax(m_selectionStart, m_selectionEnd);
    for (LinePlotSeries &s : m_series) {
        const int c = s.count();
        // The tail goes first, as cutting the front would shift the indexes: of 10 points with 3
        // to 6 selected, 7 to 9 go, then 0 to 2. Both tests are needed because cutRange() takes
        // its ends in either order: with hi on the last point, hi + 1 and c - 1 would cut that
        // point, and 0 and -1 would cut the first.
        if (c - 1 > hi)
            s.cutRange(hi + 1, c - 1);
        if (lo > 0)
            s.cutRange(0, lo - 1);
    }
    m_selectionStart = m_selectionEnd = -1;
}

// Painting.

void LinePlotWidgetPrivate::paint(QPainter *painter, const QRect &rect, bool dark, bool printing)
{
    paint(painter, rect.left(), rect.top(), rect.right(), rect.bottom(), dark, printing);
}

// The corners are inclusive. The order matters: the fonts give the metrics, these the margins and
// these the plot area, and the view painters read the members set here. Those members describe the
// last paint, on paper as well as on screen.
void LinePlotWidgetPrivate::paint(QPainter *painter, int x1, int y1, int x2, int y2, bool dark,
                                  bool printing)
{
    if (!painter || x2 < x1 || y2 < y1)
        return;
    painter->save();
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    const QFont axisFont = painterFontForPixels(painter, m_fontSize);
    const QFont titleFont = painterFontForPixels(painter, m_titleFontSize);
    painter->setFont(axisFont);
    const QFontMetrics metrics(axisFont, painter->device());
    const int a = metrics.ascent();
    const int d = metrics.horizontalAdvance(QLatin1Char('0'));
    // Sizes grow with the device's resolution, judged by the width of a digit: 28 pixels give k =
    // 4 and, at zoom 10, a spacing of 40. For narrow digits k stays at 1, so the spacing does not
    // vanish.
    const int k = d >= 7 ? d / 7 : 1;
    m_pointSpacing = k * m_horizontalZoom;

    QRect area(QPoint(x1, y1), QPoint(x2, y2));
    if (!printing && !dark)
        painter->fillRect(area, colorWhite);

    if (!m_title.isEmpty()) {
        painter->setFont(titleFont);
        const int h = QFontMetrics(titleFont, painter->device()).height();
        const QRect bar(area.left(), area.top(), area.width(), 5 * h / 4);
        const QColor titleFill = dark ? colorDarkGray : colorLightBlue;
        painter->fillRect(bar, titleFill);
        painter->setPen(textColorOn(titleFill, colorWhite));
        painter->drawText(bar, Qt::AlignCenter | Qt::TextSingleLine, m_title);
        area.setTop(area.top() + 5 * h / 4);
        painter->setFont(axisFont);
    }

    // The margins make room for what is drawn outside the plot area: label texts above, the arrow
    // on the right and two rows of time texts below. With an ascent a of 12 and a digit width d of
    // 8, q is 2 and they are 6 on the left, before the value texts add theirs, 20 on top, 14 on
    // the right and 30 at the bottom.
    const int q = d / 4;
    area.setLeft(area.left() + d / 2 + q);
    area.setTop(area.top() + q + 3 * a / 2);
    area.setRight(area.right() - q - a);
    area.setBottom(area.bottom() - q - d / 2 - 2 * a);
    area.setLeft(area.left()
                 + metrics.horizontalAdvance(QString::number(99999.0, 'f', m_precision)));

    double max;
    double min;
    if (m_autoRange) {
        dataRange(&max, &min);
        max = upperAxisLimit(max);
        min = lowerAxisLimit(min);
    } else {
        max = m_rangeMax;
        min = m_rangeMin;
    }
    const double span = max - min;

    QColor gridColor = dark ? colorLightGray : colorDarkGray;
    QPen gridPen;
    if (printing) {
        gridColor = lighterColor(gridColor, 45);
        gridColor.setAlpha(150);
        gridPen = QPen(gridColor, 1, Qt::SolidLine);
    } else {
        gridPen = QPen(gridColor, 1, Qt::DotLine);
        gridPen.setCosmetic(true);
    }
    const QPen textPen(gridColor, 1, Qt::SolidLine);
    // Label and statistics texts in their own colours where these read on
    // the page (the dark page, or the white one of the widget and of paper).
    const QColor page = pageColor(dark && !printing);
    const QPen labelPen(graphicColorOn(m_labelColor, dark && !printing), 1, Qt::SolidLine);
    m_drawnLabelTextColor = readableColor(m_labelColor, page);
    m_drawnAddNumbersColor = readableColor(m_addNumbersColor, page);
    m_darkPage = dark && !printing;
    // Works with the content size of the previous paint, since the view painters set the new one
    // later. It has to come before m_visibleRect takes over the scroll position. For printing the
    // position stays as it was set.
    if (!printing)
        clampScroll();

    m_plotAreaRect = area;
    const int W = area.width();
    const int H = area.height();
    m_visibleRect = QRect(m_scrollX, m_scrollY, W, H);
    const int left = area.left();
    const int top = area.top();
    const int right = area.right();
    const int bottom = area.bottom();

    if (m_segmentView)
        paintSegmentView(painter, left, top, right, bottom, x1, x2, y2, max, min, span, gridPen,
                         textPen, labelPen);
    else
        paintPointView(painter, left, top, right, bottom, x1, x2, y1, y2, max, span, dark, gridPen,
                       textPen, labelPen);

    // The two axes with their arrows and captions.
    painter->setClipping(false);
    painter->setPen(textPen);
    painter->setBrush(QBrush(textPen.color()));
    painter->drawLine(left, top - 3 * a / 4, left, bottom);
    painter->drawLine(left, bottom, right, bottom);
    painter->setRenderHint(QPainter::Antialiasing, true);
    const double third = a / 3.0;
    painter->drawPolygon(
            QPolygonF({QPointF(left, top - 3 * a / 4), QPointF(left + third, top - a / 4),
                       QPointF(left - third, top - a / 4)}));
    painter->drawPolygon(QPolygonF({QPointF(right + a / 2, bottom), QPointF(right, bottom + third),
                                    QPointF(right, bottom - third)}));
    // The unit a blank clear of the arrow's side: Arabic letters, which
    // reach to the edge of their box, touched it.
    if (!m_yAxisTitle.isEmpty())
        painter->drawText(left
                                  + std::max(4 * d / 5,
                                             int(std::ceil(third))
                                                     + metrics.horizontalAdvance(QLatin1Char(' '))),
                          top - a / 4, m_yAxisTitle);
    if (!m_xAxisTitle.isEmpty())
        painter->drawText(right - a / 5 - metrics.horizontalAdvance(m_xAxisTitle), bottom - a / 3,
                          m_xAxisTitle);
    painter->restore();
}

// Draws m_graduation steps and so one line more: 10 steps over a span of 100 from 0 give lines at
// 0, 10 and so on to 100. base is the y of value 0 and s the pixels per unit, so with base 300 and
// s = 2 the value 50 lies at y = 200.
void LinePlotWidgetPrivate::paintValueGrid(QPainter *painter, int left, int top, int bottom, int x1,
                                           int x2, double min, double span, double s, int base,
                                           const QPen &gridPen, const QPen &textPen)
{
    if (m_graduation <= 0)
        return;
    const QFontMetrics metrics(painter->font(), painter->device());
    const int a = metrics.ascent();
    const int d = metrics.horizontalAdvance(QLatin1Char('0'));
    // Half a text height beyond the plot keeps the top and bottom labels whole, while lines and
    // labels scrolled out by a vertical zoom are cut off. The left edge is x1, as the texts stand
    // before the axis.
    painter->setClipRect(QRect(QPoint(x1, top - a / 2), QPoint(x2, bottom + (a - a / 2))));
    // Labels on each line need a gap larger than the text's ascent. With a span of 100 in 10
    // steps, s = 2 gives 20 pixels and s = 1 gives 10; at an ascent of 12 the latter labels just
    // the two ends.
    const bool labelAll = int(span / m_graduation * s) > a;
    // The labels keep the set precision, or take the decimals that the lines'
    // step and the lowest line need (a narrow range of whole values would
    // otherwise repeat one text on several lines).
    const int precision = qMax(exactPrecision(span / m_graduation, m_precision),
                               exactPrecision(min, m_precision));
    for (int i = 0; i <= m_graduation; ++i) {
        const double v = i * span / m_graduation + min;
        const int y = int(base - s * v);
        if (y < bottom) {
            painter->setPen(gridPen);
            painter->drawLine(left, y, x2, y);
        }
        if (labelAll || i == 0 || i == m_graduation) {
            const QString text = QString::number(v, 'f', precision);
            painter->setPen(textPen);
            painter->drawText(left - d / 2 - metrics.horizontalAdvance(text), y + a / 2, text);
        }
    }
}

void LinePlotWidgetPrivate::paintPointView(QPainter *painter, int left, int top, int right,
                                           int bottom, int x1, int x2, int y1, int y2, double max,
                                           double span, bool dark, const QPen &gridPen,
                                           const QPen &textPen, const QPen &labelPen)
{
    Q_UNUSED(right)
    const QFontMetrics metrics(painter->font(), painter->device());
    const int a = metrics.ascent();
    const int d = metrics.horizontalAdvance(QLatin1Char('0'));
    const int k = d >= 7 ? d / 7 : 1;
    const int W = m_plotAreaRect.width();
    const int H = m_plotAreaRect.height();
    const int spacing = m_pointSpacing;
    const int n = maxSeriesLength();
    m_contentRect = QRect(0, 0, n * spacing, m_verticalZoom * H);
    // Written this way the test also catches a span that is not a number, before the division by
    // it.
    if (!(span > 0))
        return;

    // The indexes that can show, with some to spare so that the line leaving the right edge has
    // its far end. A scroll of 105, a spacing of 10 and a width of 200 give 10 to 31.
    const int first = m_scrollX / spacing;
    const int last = int(first + std::ceil(double(W) / spacing) + 1);
    const double s = m_verticalZoom * H / span;
    const int base = int(s * max + top - m_scrollY);
    const double min = max - span;
    auto yOf = [&](double v) { return int(base - s * v); };
    auto xOf = [&](int i) { return i * spacing + left - m_scrollX; };
    // At least 12 points lie between time texts, more where the text needs them: 55 pixels at a
    // spacing of 2 take 28 points; at a spacing of 10 they would take 6 and get 12.
    const int labelStep = qMax(12, int(std::ceil(double(timeTextWidth(metrics)) / spacing)));

    // Alternate time bands.
    if (m_showHighlightTime) {
        painter->setClipRect(QRect(QPoint(left, y1), QPoint(x2, y2)));
        QColor band = colorLightBlue;
        band.setAlpha(12);
        for (int u = first / labelStep; u <= last / labelStep; ++u) {
            if (u % 2 != 0)
                continue;
            const int bx = xOf(u * labelStep);
            painter->fillRect(QRect(QPoint(bx, top), QPoint(bx + labelStep * spacing - 1, bottom)),
                              band);
        }
    }

    // The selected block.
    if (m_selectionStart != -1 || m_selectionEnd != -1) {
        const int xs = xOf(m_selectionStart);
        const int xe = xOf(m_selectionEnd);
        QRect block = QRect(QPoint(qMin(xs, xe), top), QPoint(qMax(xs, xe), bottom))
                              .intersected(QRect(QPoint(left, top), QPoint(x2, bottom)));
        if (!block.isEmpty()) {
            block.translate(0, -1);
            painter->setClipping(false);
            if (hasSelection()) {
                QColor fill = m_blockColor;
                fill.setAlpha(100);
                painter->fillRect(block, fill);
            }
            painter->setPen(QPen(m_blockColor, 1));
            if (m_selectionStart != -1)
                painter->drawLine(block.left(), block.top(), block.left(), block.bottom());
            if (m_selectionEnd != -1)
                painter->drawLine(block.right() + 1, block.top(), block.right() + 1,
                                  block.bottom());
        }
    }

    paintValueGrid(painter, left, top, bottom, x1, x2, min, span, s, base, gridPen, textPen);
    // The grid's clip spans the drawing rectangle's width.
    painter->setClipping(false);

    for (int j = 0; j < m_series.size(); ++j) {
        const LinePlotSeries &series = m_series.at(j);
        const QVector<LinePlotPoint> &points = series.points();
        QVector<QPoint> screen;
        QVector<int> indexes;
        for (int i = qMax(0, first); i <= last && i < points.size(); ++i) {
            const LinePlotPoint &point = points.at(i);
            // A point without a value gets a place half a span below the range, so that screen and
            // indexes stay in step. The curve leaves it out, but its x is still needed for labels
            // and time texts.
            const double v = point.hasValue() ? point.value : min - span / 2;
            screen.append(QPoint(xOf(i), yOf(v)));
            indexes.append(i);
        }
        painter->setRenderHint(QPainter::Antialiasing, m_horizontalZoom > 2);
        painter->setClipRect(QRect(QPoint(left, top - 4 * k), QPoint(x2, bottom)));
        const QPen pen(graphicColorOn(series.color(), m_darkPage), 1);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        // The line runs through the points with a value; a point without one
        // (a shorter recording evened out) breaks it and is not drawn.
        QVector<QPoint> run;
        // Draws and empties the collected run. A run of one point has no line and would be lost,
        // so it becomes a dot. At zoom 2 and below the points lie so close that the line is set
        // pixel by pixel without smoothing.
        const auto drawRun = [&] {
            if (run.size() == 1)
                painter->drawPoint(run.first());
            else if (m_horizontalZoom <= 2)
                drawPixelPolyline(painter, run);
            else
                painter->drawPolyline(run.constData(), run.size());
            run.clear();
        };
        for (int c = 0; c < screen.size(); ++c) {
            if (points.at(indexes.at(c)).hasValue())
                run.append(screen.at(c));
            else if (!run.isEmpty())
                drawRun();
        }
        if (!run.isEmpty())
            drawRun();
        const bool current = j == m_currentSeries;
        // From zoom 8 the points lie at least 8 * k pixels apart, twice the width of a circle.
        if (current && m_horizontalZoom > 7 && m_showPoints) {
            painter->setBrush(dark ? colorDarkGray : colorWhite);
            for (int c = 0; c < screen.size(); ++c) {
                if (!points.at(indexes.at(c)).hasValue())
                    continue;
                const QPoint &p = screen.at(c);
                painter->drawEllipse(QRect(p.x() - 2 * k, p.y() - 2 * k, 4 * k, 4 * k));
            }
            painter->setBrush(Qt::NoBrush);
        }
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setClipRect(QRect(QPoint(left, y1), QPoint(x2, y2)));
        // Labels, time texts and statistics come from the current series alone; the others would
        // draw theirs over the same places.
        if (!current)
            continue;

        // Time labels and time ticks of the current series. A label's text
        // starts after the value axis's title, which stands on its line.
        const int labelTextStart
                = m_yAxisTitle.isEmpty()
                          ? left
                          : left + 4 * d / 5 + metrics.horizontalAdvance(m_yAxisTitle) + d / 2;
        const qint32 firstTime = points.isEmpty() ? 0 : points.constFirst().time;
        const bool withSeconds = m_showSeconds || timeLabelsNeedSeconds(points, labelStep);
        const QString timeFormat
                = withSeconds ? QStringLiteral("hh:mm:ss") : QStringLiteral("hh:mm");
        for (int c = 0; c < screen.size(); ++c) {
            const LinePlotPoint &point = points.at(indexes.at(c));
            const int x = screen.at(c).x();
            if (!point.label.isEmpty()) {
                painter->setPen(labelPen);
                painter->drawLine(x, top, x, bottom);
                painter->setPen(m_drawnLabelTextColor);
                painter->drawText(qMax(x, labelTextStart), top - a / 4, point.label);
            }
            if (indexes.at(c) % labelStep == 0) {
                // The unsigned reading carries times past 2147483647, stored as negative numbers,
                // on to later dates: -1 becomes 4294967295.
                const QDateTime time
                        = QDateTime::fromSecsSinceEpoch(qint64(quint32(point.time)), Qt::LocalTime);
                painter->setPen(gridPen);
                painter->drawLine(x, top, x, bottom);
                painter->setPen(textPen);
                painter->drawText(x, bottom + a,
                                  formatDuration(quint32(point.time - firstTime), withSeconds));
                painter->drawText(x, bottom + 2 * a, time.toString(timeFormat));
            }
        }

        // Min, Max and Mid of the current series.
        if (!points.isEmpty() && m_showAddNumbers && !(series.minValue() > series.maxValue())) {
            // A minimum above the maximum marks a series without values, which has no statistics
            // to show. Each line starts one text height below the one before.
            QRect rect = m_plotAreaRect;
            drawStatisticLine(painter, rect, tr("Min"), series.minValue(), textPen);
            rect.setTop(rect.top() + metrics.height());
            drawStatisticLine(painter, rect, tr("Max"), series.maxValue(), textPen);
            rect.setTop(rect.top() + metrics.height());
            drawStatisticLine(painter, rect, tr("Mid"), series.mean(), textPen);
        }
    }
}

// One column per segment, with a bar for each series side by side. The scroll position counts in
// pixels of these columns here, so the content width differs from that of the point view.
void LinePlotWidgetPrivate::paintSegmentView(QPainter *painter, int left, int top, int right,
                                             int bottom, int x1, int x2, int y2, double max,
                                             double min, double span, const QPen &gridPen,
                                             const QPen &textPen, const QPen &labelPen)
{
    const QFontMetrics metrics(painter->font(), painter->device());
    const int a = metrics.ascent();
    const int H = m_plotAreaRect.height();
    const int w = timeTextWidth(metrics);
    const int c = m_series.size();
    // With w = 60 and 3 series the bars are 18 wide and the column 60. With 20 series 54 / 20
    // falls below the minimum of 5, so the column grows to 5 * 20 + 6 = 106.
    const int b = c >= 1 ? qMax(5, (w - 6) / c) : w - 6;
    const int C = qMax(w, b * c + 6);
    const int m = maxSegmentCount();
    m_contentRect = QRect(0, 0, m * C, m_verticalZoom * H);
    if (!(span > 0))
        return;

    const double s = m_verticalZoom * H / span;
    const int base = int(s * max + top - m_scrollY);
    paintValueGrid(painter, left, top, bottom, x1, x2, min, span, s, base, gridPen, textPen);
    painter->setClipping(false);
    const QString timeFormat = m_showSeconds ? QStringLiteral("hh:mm:ss") : QStringLiteral("hh:mm");

    for (int j = 0; j < c; ++j) {
        const LinePlotSeries &series = m_series.at(j);
        const QVector<LinePlotSegment> &segments = series.segments();
        const QVector<LinePlotPoint> &points = series.points();
        const qint32 t0 = points.isEmpty() ? 0 : points.constFirst().time;
        const bool current = j == m_currentSeries;
        for (int g = 0; g < segments.size(); ++g) {
            const int x0 = left - m_scrollX + g * C;
            if (x0 + C < left)
                continue;
            if (x0 > x2)
                break;
            QColor color = graphicColorOn(series.color(), m_darkPage);
            if (!current)
                color.setAlpha(196);
            QPen pen(color.darker(120));
            pen.setJoinStyle(Qt::MiterJoin);
            painter->setPen(pen);
            painter->setBrush(QBrush(color));
            // The bar stands on the zero line and hangs from it for a negative mean. With base 300
            // and s = 2, a mean of 40 runs from 220 over 81 pixels, a mean of -10 from 300 over
            // 21. The extra pixel keeps a mean of 0 visible as a thin line.
            const double yb = base - s * segments.at(g).mean;
            const int barTop = yb < base ? int(yb) : base;
            const int barHeight = int(std::fabs(base - yb) + 1);
            // The outline adds a pixel to the given width, so b - 1 covers b pixels and neighbours
            // meet without overlap; the last bar has no neighbour in its column.
            const int barWidth = j < c - 1 ? b - 1 : b + 1;
            const QRect bar(x0 + 3 + j * b, barTop, barWidth, barHeight);
            painter->setClipRect(QRect(QPoint(left, top - a / 2), QPoint(x2, bottom - 1)));
            painter->drawRects(&bar, 1);
            painter->setClipping(false);
            if (!current)
                continue;

            // A segment ends where the next begins; the last one ends at the last point. With 300
            // points one second apart the first tick stands at 300 seconds.
            const int te = g + 1 < segments.size()
                                   ? segments.at(g + 1).time
                                   : (points.isEmpty() ? 0 : points.constLast().time);
            const QDateTime endTime
                    = QDateTime::fromSecsSinceEpoch(qint64(quint32(te)), Qt::LocalTime);
            const int tick = x0 + C;
            painter->setPen(gridPen);
            painter->drawLine(tick, top, tick, bottom);
            painter->setPen(textPen);
            const QString elapsed = formatDuration(quint32(te - t0), m_showSeconds);
            const QString clock = endTime.toString(timeFormat);
            painter->drawText(tick - metrics.horizontalAdvance(elapsed) / 2, bottom + a, elapsed);
            painter->drawText(tick - metrics.horizontalAdvance(clock) / 2, bottom + 2 * a, clock);

            const QStringList &labels = segments.at(g).labels;
            if (labels.isEmpty())
                continue;
            painter->setClipRect(QRect(QPoint(left, top - a / 2), QPoint(x2, y2)));
            painter->setPen(labelPen);
            painter->drawLine(x0 + 1, top, x0 + 1, bottom);
            // The last pixel a label may fill. The text may run on over following columns without
            // labels, up to the next labelled one or the right edge. With x0 = 100, C = 60, two
            // columns without labels and then one with, room goes from 159 over 219 to 279 if the
            // plot reaches that far, which gives a width of 178.
            int room = x0 + C - 1;
            if (g == segments.size() - 1) {
                room = right;
            } else if (segments.at(g + 1).labels.isEmpty()) {
                room += C;
                int next = g + 1;
                while (room <= right) {
                    ++next;
                    if (next >= segments.size()) {
                        room = right;
                        break;
                    }
                    if (!segments.at(next).labels.isEmpty())
                        break;
                    room += C;
                }
            }
            const int width = room - (x0 + 2) + 1;
            int baseline = top + a - a / 4;
            painter->setPen(m_drawnLabelTextColor);
            for (const QString &label : labels) {
                painter->drawText(x0 + 2, baseline,
                                  metrics.elidedText(label, Qt::ElideRight, width));
                baseline += a;
            }
            painter->setClipping(false);
        }
    }
}

void LinePlotWidgetPrivate::drawStatisticLine(QPainter *painter, QRect rect, const QString &name,
                                              double value, const QPen &pen) const
{
    // The value stands at the trailing end of the line, the name before it:
    // at the right end left to right, at the left end right to left.
    const QString text = QString::number(value, 'f', m_precision);
    const QFontMetrics metrics(painter->font(), painter->device());
    // The width of a colon, a blank and the value. The name with its own colon is later placed
    // before this strip, so a gap as wide as colon and blank stays between the two.
    const int used = metrics.horizontalAdvance(QStringLiteral(": %1").arg(text));
    // On the page's colour: a label's line that passes the corner does not
    // cross the texts.
    const int whole = used + metrics.horizontalAdvance(QStringLiteral("%1:").arg(name));
    const QRect box
            = painter->layoutDirection() == Qt::RightToLeft
                      ? QRect(rect.left(), rect.top(), whole, metrics.height())
                      : QRect(rect.right() - whole + 1, rect.top(), whole, metrics.height());
    painter->fillRect(box, pageColor(m_darkPage));
    painter->setPen(m_drawnAddNumbersColor);
    painter->drawText(rect, Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine, text);
    if (painter->layoutDirection() == Qt::RightToLeft)
        rect.setLeft(rect.left() + used);
    else
        rect.setRight(rect.right() - used);
    painter->setPen(pen);
    painter->drawText(rect, Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine,
                      QStringLiteral("%1:").arg(name));
}

// Steps along the longer axis and gathers the error of the other one, moving there once the error
// exceeds half a pixel. From (0, 0) to (4, 2) the pixels are (0, 0), (1, 0), (2, 1) and (3, 1).
// The end point is left to the next segment, so joints are not painted twice; the pixels go out in
// a single call.
void LinePlotWidgetPrivate::drawPixelPolyline(QPainter *painter, const QVector<QPoint> &points)
{
    if (!painter || points.size() < 2)
        return;
    QVector<QPoint> pixels;
    for (int p = 0; p + 1 < points.size(); ++p) {
        int x = points.at(p).x();
        int y = points.at(p).y();
        const int dx = std::abs(points.at(p + 1).x() - x);
        const int dy = std::abs(points.at(p + 1).y() - y);
        const int sx = points.at(p + 1).x() >= x ? 1 : -1;
        const int sy = points.at(p + 1).y() >= y ? 1 : -1;
        const int steps = qMax(dx, dy);
        int error = 0;
        for (int i = 0; i < steps; ++i) {
            pixels.append(QPoint(x, y));
            if (dx >= dy) {
                x += sx;
                error += 2 * dy;
                if (error > dx) {
                    y += sy;
                    error -= 2 * dx;
                }
            } else {
                y += sy;
                error += 2 * dx;
                if (error > dy) {
                    x += sx;
                    error -= 2 * dy;
                }
            }
        }
    }
    painter->drawPoints(pixels.constData(), pixels.size());
}
