/*
 * Draws rows of balls, one row per sphere and one ball per series, on a horizontal scale that a
 * power curve bends, with a picture at the left of each row. The widget stores series and scale
 * settings in its private part and asks for a repaint; the same paint routine then serves the
 * screen and the off-screen pictures. Painting first fixes the geometry and the page's pen, then
 * draws scale, row pictures and balls, with the current series last. A legend, when set, picks the
 * current series by its row number, so its rows have to follow the order of the series.
 */
#include "pictures/ballchart.h"

#include "app/bidihelpers.h"
#include "app/drawhelpers.h"
#include "app/imagehelpers.h"
#include "app/sharedcolors.h"
#include "app/texthelpers.h"
#include "app/thememanager.h"
#include "app/windowhelpers.h"
#include "display/colorbyindex.h"
#include "display/legendwidget.h"
#include "display/picturelegend.h"
#include "document/datafile.h"
#include "interpretation/lifestyleparams.h"
#include "widgets/readablecolors.h"

#include <QLayout>
#include <QPainter>
#include <QSplitter>

#include <cmath>

namespace {

// Ticks drawn at most: a tiny step must not run away.
constexpr int ballMaxTicks = 1000;

} // namespace

// False means no file or no values. Without values the series is still appended and becomes the
// current one; without a file nothing changes.
bool BallChartPrivate::addExperiment(const DataFile *file, const QString &name)
{
    if (!file)
        return false;
    const LifestyleParams *params = file->lifestyleParams();
    // Series i and colour i name the i-th experiment in every picture of a
    // comparison: an experiment without the set keeps its place, unfilled.
    BallChartSeries series;
    // The size is read before the append, so it equals the index this series is about to get.
    series.color = colorByIndex(quint32(m_series.size()));
    series.name = name;
    series.tooltip = file->comments();
    series.hasValues = params && params->loaded();
    if (series.hasValues) {
        for (int i = 0; i < LifestyleParams::SphereCount; ++i)
            series.values.append(params->value(i));
    }
    addSeries(series);
    return series.hasValues;
}

// True also when series exist but none of them has values.
bool BallChartPrivate::isEmpty() const
{
    for (const BallChartSeries &series : m_series) {
        if (series.hasValues)
            return false;
    }
    return true;
}

void BallChartPrivate::addSeries(const BallChartSeries &series)
{
    m_series.append(series);
    m_currentIndex = m_series.size() - 1;
}

void BallChartPrivate::clear()
{
    m_series.clear();
    m_currentIndex = -1;
}

// Both page variants share one map, the dark one shifted by darkKeyOffset, so row numbers must
// stay below that offset. The largest size covers both variants and never shrinks here; paint uses
// its width to cap the picture column.
void BallChartPrivate::setBallPixmap(int row, const QPixmap &pixmap, bool dark)
{
    m_ballPixmaps.insert(dark ? row + darkKeyOffset : row, pixmap);
    m_largestBallPixmapSize.setWidth(qMax(m_largestBallPixmapSize.width(), pixmap.width()));
    m_largestBallPixmapSize.setHeight(qMax(m_largestBallPixmapSize.height(), pixmap.height()));
}

// Without decimals the value is rounded by floor(value + 0.5), so halves go up: 2.5 gives 3 and
// -2.5 gives -2.
QString BallChartPrivate::valueText(double value) const
{
    // A percentage in the language's own form ("82 %" in German and French).
    if (m_valueSuffix == QLatin1String("%"))
        return numbersInText(
                percentValueText(m_decimals == 0 ? std::floor(value + 0.5) : value, m_decimals));
    const QString number
            = numberValueText(m_decimals == 0 ? std::floor(value + 0.5) : value, m_decimals);
    return numbersInText(number + m_valueSuffix);
}

// Offset in pixels from the scale's start. The exponent 1.3 squeezes the low end: on a scale of 0
// to 100 with span 400, the value 50 lands at 162 instead of 200, and 10 at 20 instead of 40.
// Values above the maximum are not clamped and land beyond the span.
int BallChartPrivate::valueToX(int span, double value) const
{
    const double width = m_maximum - m_minimum;
    // An empty scale, or a value below it (where the curve has no value), sits
    // at the start.
    if (!(width > 0.0))
        return 0;
    const double p = qMax(0.0, (value - m_minimum) / width);
    return int(std::pow(p, 1.3) * span);
}

void BallChartPrivate::paint(QPainter *painter, const QRect &rect, bool dark)
{
    const int n = m_rowCount;
    if (n <= 0 || m_maximum < m_minimum)
        return;
    // Kept for drawSeries, which chooses its colours by it.
    m_darkPage = dark;
    const int s = m_spacing;
    painter->setFont(painterFontForPixels(painter, 10));
    const int fontHeight = painter->fontMetrics().height();
    const int L = rect.left() + s;
    const int R = rect.right() - s;
    // Leaves one text line and half a spacing above the rows for the scale's labels.
    const int T = rect.top() + s + fontHeight + s / 2;
    const int B = rect.bottom() - s;
    if (R < L || B < T)
        return;
    // QRect's right and bottom are inclusive, hence the + 1. With 430 pixels, 8 rows and a spacing
    // of 10, the 7 gaps take 70 and each row gets 360 / 8 = 45.
    const int h = ((B - T) + 1 - (n - 1) * s) / n;
    if (h < 1)
        return;
    // The ball's radius: a ball is about half as high as its row.
    const int r = h / 4;
    const int w = qMin(qMin(((R - L) + 1) / 2 - s, m_largestBallPixmapSize.width()), h);

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    // The gutter is at least one radius wide, so a ball at the minimum does not cover the row's
    // picture.
    const int X0 = L + w + qMax(s, r);
    // A ball at the maximum reaches r beyond X1, and the outer margin already takes s of that.
    // With r = 11 and s = 10 the scale ends 1 pixel before R, and the ball ends at the rectangle's
    // edge.
    const int X1 = R - qMax(r - s, 0);
    if (X1 < X0) {
        painter->restore();
        return;
    }
    m_chartPen = QPen(dark ? colorWhite : colorDarkGray, 1, Qt::SolidLine);
    painter->setPen(m_chartPen);

    const QFontMetrics metrics = painter->fontMetrics();
    const int Ys = T - s / 2;
    const QString minText = valueText(m_minimum);
    const QString maxText = valueText(m_maximum);
    const int minLeft = X0 - metrics.horizontalAdvance(minText) / 2;
    const int maxLeft = X1 - metrics.horizontalAdvance(maxText);
    painter->drawText(minLeft, Ys, minText);
    painter->drawText(maxLeft, Ys, maxText);

    if (m_tickStep > 0.0 && std::isfinite(m_tickStep)) {
        // The curved scale sets its low ticks close together: a label that
        // would stand nearer than two figures to the one before it, or to
        // the scale's end, is left out ("0 % 10 %" read as one row), and
        // its tick stays.
        const int room = metrics.horizontalAdvance(QStringLiteral("00"));
        int freeFrom = minLeft + metrics.horizontalAdvance(minText) + room;
        int k = 1;
        // Each tick is computed from its number, not by adding to the last one, so rounding errors
        // do not pile up. The strict comparison leaves the maximum to the frame and its own label.
        for (double v = m_minimum + m_tickStep; v < m_maximum && k < ballMaxTicks;
             v = m_minimum + (++k) * m_tickStep) {
            const int x = X0 + valueToX(X1 - X0 + 1, v);
            painter->setPen(colorLightGray);
            painter->drawLine(x, T, x, B);
            painter->setPen(m_chartPen);
            const QString text = valueText(v);
            const int width = metrics.horizontalAdvance(text);
            const int left = x - width / 2;
            if (left < freeFrom || left + width + room > maxLeft)
                continue;
            painter->drawText(left, Ys, text);
            // Moves on for drawn labels only. If one ends at 150 and room is 12, the next may
            // start at 162; one starting at 160 is skipped and the limit stays.
            freeFrom = left + width + room;
        }
    }
    painter->setPen(m_chartPen);
    // Without a brush the frame does not paint over the ticks inside it.
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(QRect(QPoint(X0, T), QPoint(X1, B)));

    for (int i = 0; i < n; ++i) {
        const int key = dark ? i + darkKeyOffset : i;
        // A row without a picture for this page loses its centre line too, but its balls are still
        // drawn.
        const auto found = m_ballPixmaps.constFind(key);
        if (found == m_ballPixmaps.constEnd())
            continue;
        QSize size = found->size();
        // Pictures are only scaled down, in proportion: 80 x 40 in a cell of 40 x 45 becomes 40 x
        // 20. Smaller ones keep their size and are centred.
        if (size.width() > w || size.height() > h)
            size.scale(w, h, Qt::KeepAspectRatio);
        const QRect target(L + (w - size.width()) / 2, T + (h - size.height()) / 2 + i * (s + h),
                           size.width(), size.height());
        painter->drawPixmap(target, *found);
        // The same height as the ball centres in drawSeries; change both together.
        const int yc = T + h / 2 + i * (s + h);
        painter->setPen(m_chartPen);
        painter->drawLine(X0, yc, X1, yc);
    }

    painter->setFont(painterFontForPixels(painter, 16));
    // The current series is left for last so that its filled balls lie on top of the outlines.
    for (int i = 0; i < m_series.size(); ++i) {
        if (i != m_currentIndex)
            drawSeries(painter, i, false, X0, X1, T, h, r);
    }
    if (m_currentIndex >= 0 && m_currentIndex < m_series.size())
        drawSeries(painter, m_currentIndex, true, X0, X1, T, h, r);
    painter->restore();
}

// Relies on paint having set m_darkPage, m_chartPen and the font. It leaves pen and brush changed,
// which paint's final restore undoes. The index must be valid.
void BallChartPrivate::drawSeries(QPainter *painter, int index, bool highlighted, int x0, int x1,
                                  int top, int h, int r)
{
    const BallChartSeries &series = m_series.at(index);
    const int s = m_spacing;
    if (!series.hasValues) {
        // The selected experiment without the set: a dash in its colour in
        // every row instead of balls, before the scale's frame, where no
        // value stands (on the scale it would read as a low value).
        if (!highlighted)
            return;
        painter->setPen(graphicColorOn(series.color, m_darkPage));
        // The same width as the gap paint leaves before X0, so the dash stays between picture and
        // frame.
        const int gutter = qMax(s, r);
        for (int j = 0; j < m_rowCount; ++j) {
            const QRect cell(x0 - gutter, top + j * (s + h), gutter, h);
            painter->drawText(cell, Qt::AlignCenter, QString(QChar(0x2013)));
        }
        return;
    }
    // A dark colour is drawn lighter on the dark page; the value in white
    // where that reads on the ball, else in black.
    const QColor colour = graphicColorOn(series.color, m_darkPage);
    if (highlighted)
        painter->setBrush(QBrush(colour, Qt::SolidPattern));
    else {
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(colour, 1, Qt::SolidLine));
    }
    for (int j = 0; j < m_rowCount; ++j) {
        // Rows beyond the stored values count as 0.
        const double v = j < series.values.size() ? series.values.at(j) : 0.0;
        const int x = x0 + valueToX(x1 - x0, v);
        const QRect ball(x - r, top + h / 2 - r + j * (s + h), 2 * r, 2 * r);
        if (!highlighted) {
            painter->drawEllipse(ball);
            continue;
        }
        // The pen is set twice per ball, as the outline and the text need different colours.
        painter->setPen(m_chartPen);
        painter->drawEllipse(ball);
        painter->setPen(textColorOn(colour, Qt::white));
        drawTextFitted(painter, ball, Qt::AlignCenter, valueText(v));
    }
}

// If either side is negative, both are replaced by 900 x 650; a zero side gives a null pixmap. The
// picture is made for the light page whatever the theme.
QPixmap BallChartPrivate::toPixmap(int width, int height, double ratio)
{
    if (width < 0 || height < 0) {
        width = 900;
        height = 650;
    }
    if (width == 0 || height == 0)
        return QPixmap();
    QPixmap pixmap(qRound(width * ratio), qRound(height * ratio));
    pixmap.fill(Qt::white);
    // Set before the painter starts, so that painting uses logical coordinates: at ratio 2 a 900 x
    // 650 picture has 1800 x 1300 pixels but is laid out as 900 x 650.
    pixmap.setDevicePixelRatio(ratio);
    QPainter painter(&pixmap);
    paint(&painter, QRect(0, 0, width, height), false);
    return pixmap;
}

bool BallChartPrivate::saveToFile(const QString &file, int width, int height)
{
    return savePictureFile(file, toPixmap(width, height, 1.0));
}

BallChart::BallChart(QWidget *parent)
    : QWidget(parent)
    , m_d(new BallChartPrivate)
{}

BallChart::~BallChart()
{
    delete m_d;
}

// Returns the chart in both cases, although with a legend it is the splitter that goes into the
// parent's layout. Without a layout the caller has to place the widget.
BallChart *BallChart::createWithLegend(QWidget *parent, bool withLegend)
{
    auto *chart = new BallChart(parent);
    chart->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    QLayout *layout = parent ? parent->layout() : nullptr;
    if (!withLegend) {
        if (layout)
            layout->addWidget(chart);
        return chart;
    }
    auto *splitter = new QSplitter(parent);
    splitter->addWidget(chart);
    LegendWidget *legend = nullptr;
    // Fills the legend pointer, so it must run before setLegend.
    splitter->addWidget(LegendWidget::createPanel(&legend));
    chart->setLegend(legend);
    styleSplitter(splitter);
    if (layout)
        layout->addWidget(splitter);
    // Works as a ratio of 5 to 1, since the splitter shares out its real width by these weights.
    splitter->setSizes({1000, 200});
    return chart;
}

// The old legend is disconnected first, so that it no longer changes the current series. Null
// leaves the chart without a legend.
void BallChart::setLegend(LegendWidget *legend)
{
    if (m_legend)
        disconnect(m_legend, nullptr, this, nullptr);
    m_legend = legend;
    if (m_legend)
        connect(m_legend, &LegendWidget::currentRowChanged, this,
                &BallChart::currentLegendRowChanged);
}

bool BallChart::addExperiment(const DataFile *file, const QString &name)
{
    if (!m_d->addExperiment(file, name))
        return false;
    update();
    return true;
}

void BallChart::addSeries(const BallChartSeries &series)
{
    m_d->addSeries(series);
    update();
}

void BallChart::clear()
{
    m_d->clear();
    if (m_legend)
        m_legend->clear();
}

// Adds a row for every series, also those without values, so that a row number is a series index.
// Call it after adding the series, which does not touch the legend.
void BallChart::fillLegend()
{
    if (!m_legend)
        return;
    m_legend->clear();
    for (const BallChartSeries &series : m_d->series())
        m_legend->addRow(series.color,
                         series.hasValues ? series.name
                                          : LegendWidget::titleWithoutValue(series.name),
                         series.tooltip);
    m_legend->setCurrentRow(0);
}

void BallChart::setBallPixmap(int row, const QPixmap &pixmap, bool dark)
{
    m_d->setBallPixmap(row, pixmap, dark);
}

void BallChart::setValueSuffix(const QString &suffix)
{
    m_d->setValueSuffix(suffix);
    update();
}

void BallChart::setRowCount(int count)
{
    m_d->setRowCount(count);
    update();
}

// While the minimum exceeds the maximum nothing is painted, so the two can be set in either order.
void BallChart::setMinimum(double minimum)
{
    m_d->setMinimum(minimum);
    update();
}

void BallChart::setMaximum(double maximum)
{
    m_d->setMaximum(maximum);
    update();
}

// A step that is zero, negative or not finite draws no ticks.
void BallChart::setTickStep(double step)
{
    m_d->setTickStep(step);
    update();
}

void BallChart::setDecimals(int decimals)
{
    m_d->setDecimals(decimals);
    update();
}

// Width and height apply to the chart alone; the legend is joined to it afterwards.
QPixmap BallChart::toPixmap(int width, int height, double pixelRatio, bool wrapLegend,
                            bool withLegend)
{
    QPixmap chart = m_d->toPixmap(width, height, pixelRatio);
    if (!withLegend || !m_legend || chart.isNull())
        return chart;
    return PictureLegend::join(chart, m_legend, pixelRatio, wrapLegend);
}

bool BallChart::saveToFile(const QString &file, int width, int height, bool wrapLegend,
                           bool withLegend)
{
    return savePictureFile(file, toPixmap(width, height, 1.0, wrapLegend, withLegend));
}

// An index outside the series leaves all of them as outlines.
void BallChart::currentLegendRowChanged(int currentrow)
{
    m_d->setCurrentIndex(currentrow);
    update();
}

void BallChart::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    // Has to come first, since the chart's paint does not fill its background.
    paintStyleBackground(this, &painter);
    m_d->paint(&painter, contentsRect(), ThemeManager::instance()->isDark());
}
