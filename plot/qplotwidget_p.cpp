/*
 * Measures, places and paints a plot with its axes, zones, legend and items. paint() sets the
 * font, calls layout() when the rectangle differs from the last one, draws frame, axes and legend,
 * and then the visible items, clipped to the plot area. layout() leaves rectangles and text sizes
 * in members which the drawing code reads, so a changed title, font or axis moves the geometry
 * only after invalidateLayout(). Pictures made off screen take the same path and leave their own
 * layout in those members.
 */
#include "plot/qplotwidget_p.h"

#include "app/drawhelpers.h"
#include "app/imagehelpers.h"
#include "app/sharedcolors.h"
#include "plot/qplotbase.h"
#include "plot/qplotnumericaxis.h"
#include "plot/qplotsymbolicaxis.h"
#include "widgets/readablecolors.h"

#include <QPainter>
#include <QTextOption>

#include <algorithm>
#include <limits>

QPlotWidgetPrivate::QPlotWidgetPrivate()
    : m_xAxis(new QPlotNumericAxis(QStringLiteral("X"), 0.0, 1.0, 10, 0, 1, false))
    , m_yAxis(new QPlotNumericAxis(QStringLiteral("Y"), 0.0, 1.0, 10, 0, 1, true))
{
    registerPlotValueType();
}

QPlotWidgetPrivate::~QPlotWidgetPrivate()
{
    qDeleteAll(m_plots);
    delete m_xAxis;
    delete m_yAxis;
}

// The tick count itself is accepted, as a text axis with 5 categories has the edges 0 to 5. The
// check uses the axis in place now and is not repeated when the axis is exchanged.
void QPlotWidgetPrivate::setYBaseTick(int tick)
{
    if (tick >= 0 && tick <= m_yAxis->tickCount())
        m_yBaseTick = tick;
}

void QPlotWidgetPrivate::setXBaseTick(int tick)
{
    if (tick >= 0 && tick <= m_xAxis->tickCount())
        m_xBaseTick = tick;
}

void QPlotWidgetPrivate::setXAxis(QPlotAxis *axis)
{
    // The axis in place is refused too: it would be deleted below and then kept.
    if (!axis || axis == m_xAxis)
        return;
    delete m_xAxis;
    m_xAxis = axis;
}

void QPlotWidgetPrivate::setYAxis(QPlotAxis *axis)
{
    if (!axis || axis == m_yAxis)
        return;
    delete m_yAxis;
    m_yAxis = axis;
}

void QPlotWidgetPrivate::addPlot(QPlotBase *plot)
{
    // With a second entry for the same item the destructor would delete it twice.
    if (!plot || m_plots.contains(plot))
        return;
    m_plots.append(plot);
    // Takes in the points the item has now; those added later need another updateDataBounds().
    updateDataBounds();
}

void QPlotWidgetPrivate::removePlot(QPlotBase *plot)
{
    const int index = m_plots.indexOf(plot);
    if (index < 0)
        return;
    m_plots.remove(index);
    delete plot;
    updateDataBounds();
}

void QPlotWidgetPrivate::clearPlots()
{
    qDeleteAll(m_plots);
    m_plots.clear();
    m_minX = m_minY = 0.0;
    m_maxX = m_maxY = 1.0;
}

int QPlotWidgetPrivate::visiblePlotCount() const
{
    return int(std::count_if(m_plots.cbegin(), m_plots.cend(),
                             [](const QPlotBase *plot) { return plot->isVisible(); }));
}

QPlotBase *QPlotWidgetPrivate::plot(int index) const
{
    return index >= 0 && index < m_plots.size() ? m_plots.at(index) : nullptr;
}

// Selects at most one item; an index outside the list, such as -1, deselects all.
void QPlotWidgetPrivate::setSelectedPlot(int index)
{
    for (int i = 0; i < m_plots.size(); ++i)
        m_plots.at(i)->setSelected(i == index);
}

// Goes by list order, not painting order: where two items match, the earlier answers even if a
// selected one is painted over it. *item is written only on a hit.
bool QPlotWidgetPrivate::plotAt(int x, int y, PlotValue *out, const QPlotBase **item) const
{
    for (const QPlotBase *plot : m_plots) {
        if (plot->hitTest(x, y, out)) {
            if (item)
                *item = plot;
            return true;
        }
    }
    return false;
}

void QPlotWidgetPrivate::updateDataBounds()
{
    // lowest() is the most negative double; min() would be the smallest positive one and hide
    // negative maxima.
    double minX = std::numeric_limits<double>::max();
    double minY = std::numeric_limits<double>::max();
    double maxX = std::numeric_limits<double>::lowest();
    double maxY = std::numeric_limits<double>::lowest();
    bool any = false;
    for (const QPlotBase *plot : m_plots) {
        // Empty items are left out so as not to distort the range; hidden items with points count.
        if (plot->count() <= 0)
            continue;
        any = true;
        minX = qMin(minX, plot->minX());
        maxX = qMax(maxX, plot->maxX());
        minY = qMin(minY, plot->minY());
        maxY = qMax(maxY, plot->maxY());
    }
    if (!any) {
        minX = minY = 0.0;
        maxX = maxY = 1.0;
    }
    m_minX = minX;
    m_maxX = maxX;
    m_minY = minY;
    m_maxY = maxY;
}

void QPlotWidgetPrivate::paint(QPainter *painter, const QRect &rect, bool dark)
{
    if (!painter)
        return;
    painter->save();
    // The items read the page from the painter's background (their data
    // colours stand out from the dark page).
    painter->setBackground(QBrush(pageColor(dark)));
    // The font must be set before layout(), which measures the texts with the painter's metrics.
    if (m_fontPointSize == -1) {
        painter->setFont(painterFontForPixels(painter, 10));
    } else {
        QFont font = painter->font();
        font.setStyleStrategy(QFont::PreferAntialias);
        font.setPointSize(m_fontPointSize);
        painter->setFont(font);
    }
    // Labels are measured again only for a new rectangle. invalidateLayout() stores a null one,
    // which differs from a real rectangle and so forces the layout.
    if (rect != m_layoutRect) {
        m_layoutRect = rect;
        layout(painter, rect);
    }
    if (painter->device() && painter->device()->devicePixelRatioF() > 1.0)
        painter->setRenderHint(QPainter::Antialiasing, true);

    // Comes before the clip, because labels, titles and legend lie outside the plot area, and
    // before the items, so that these cover grid and zones.
    drawFrameAxesAndLegend(painter, dark);

    QVector<QPlotBase *> order;
    for (QPlotBase *plot : qAsConst(m_plots))
        if (plot->isVisible())
            order.append(plot);
    // Selected items move to the end and are painted on top; the stable form keeps list order
    // otherwise.
    std::stable_partition(order.begin(), order.end(),
                          [](const QPlotBase *plot) { return !plot->isSelected(); });

    painter->setClipRect(m_plotRect);
    for (int i = 0; i < order.size(); ++i) {
        QPlotBase *plot = order.at(i);
        // Counts the visible items of the same kind and this item's place among them. In the order
        // bar, curve, bar the last item gets a count of 2 and an index of 1.
        int groupCount = 0;
        int groupIndex = 0;
        for (int j = 0; j < order.size(); ++j) {
            if (order.at(j)->groupKind() != plot->groupKind())
                continue;
            ++groupCount;
            if (j < i)
                ++groupIndex;
        }
        if (plot->groupKind() == QPlotBase::BarKind && m_barsOverlaid) {
            groupCount = 1;
            groupIndex = 0;
        }
        plot->draw(painter, m_xAxis, m_yAxis, m_yBaseTick, m_xBaseTick, m_plotRect, groupCount,
                   groupIndex);
    }
    painter->restore();
}

void QPlotWidgetPrivate::layout(QPainter *painter, const QRect &rect)
{
    const QFontMetrics metrics = painter->fontMetrics();
    const int L = rect.left();
    const int T = rect.top();
    const int R = rect.right();
    const int B = rect.bottom();
    const int s = m_spacing;

    // Keeps one size per axis, the widest and the highest label, so that drawing can judge the fit
    // for the whole axis. Hidden labels measure 0 and claim no gap.
    auto measureLabels = [&](const QPlotAxis *axis, int *width, int *height) {
        *width = 0;
        *height = 0;
        if (!axis->labelsVisible())
            return;
        for (int i = 0; i < axis->tickCount(); ++i) {
            const QSize size = singleLineTextSize(metrics, axis->label(i));
            *width = qMax(*width, size.width());
            *height = qMax(*height, size.height());
        }
    };
    measureLabels(m_xAxis, &m_xLabelWidth, &m_xLabelHeight);
    measureLabels(m_yAxis, &m_yLabelWidth, &m_yLabelHeight);

    auto captionSize = [&](const QString &text) {
        return text.isEmpty() ? QSize(0, 0) : singleLineTextSize(metrics, text);
    };
    const QSize xTitle = captionSize(m_xAxis->title());
    const QSize yTitle = captionSize(m_yAxis->title());
    const QSize title = m_titleVisible ? captionSize(m_title) : QSize(0, 0);

    // Legend rows.
    m_legendEntryWidths.clear();
    m_legendWidth = m_legendHeight = m_legendRowHeight = 0;
    if (m_legendVisible) {
        // Rows are filled until the next entry no longer fits. In a rectangle 900 wide, three
        // entries of 400 give a row of 800 and one of 400; widest is 800.
        int rows = 0;
        int rowWidth = 0;
        int widest = 0;
        for (const QPlotBase *plot : qAsConst(m_plots)) {
            if (!plot->showInLegend())
                continue;
            const int w = singleLineTextSize(metrics, plot->name()).width() + 50 + 2 * s;
            m_legendEntryWidths.append(w);
            if (rows == 0) {
                rows = 1;
                rowWidth = w;
            } else if (rowWidth + w > R - L) {
                ++rows;
                rowWidth = w;
            } else {
                rowWidth += w;
            }
            widest = qMax(widest, rowWidth);
        }
        if (rows > 0) {
            m_legendWidth = widest;
            m_legendRowHeight = metrics.height();
            m_legendHeight = rows * m_legendRowHeight + (rows - 1) * s;
        }
    }

    const bool xNumeric = m_xAxis->type() == QPlotAxis::Numeric;
    // h is the height left for the plot area after each part and its gap. With T 0, B 649, gap 4
    // and title, x title, x labels and one legend row each 13 high, h ends at 582 and bottom at
    // 599; the labels then start at 603, the x title at 619 and the legend at 632.
    int h = (B - T) - title.height() + 1 - s - xTitle.height();
    if (xTitle.height() > 0)
        h -= s;
    h -= m_xLabelHeight;
    if (m_xLabelHeight > 0)
        h -= s;
    // Nothing below the plot area (no x labels, as on a text axis without
    // any, and no x title): the lowest y label, centred on the bottom line,
    // still needs its lower half.
    if (m_xLabelHeight == 0 && m_xAxis->title().isEmpty() && m_yAxis->labelsVisible())
        h -= m_yLabelHeight / 2;
    h -= m_legendHeight;
    if (m_legendHeight > 0)
        h -= s;

    int left = L + yTitle.height();
    if (!m_yAxis->title().isEmpty())
        left += s;
    // The first x label is centred on the left edge and half of it reaches beyond, into the strip
    // of the y labels. The larger need decides: y labels 40 wide plus gap 4 against an x label 100
    // wide give 50.
    int labelRoom = m_yLabelWidth + (m_yLabelWidth > 0 ? s : 0);
    if (xNumeric)
        labelRoom = qMax(labelRoom, m_xLabelWidth / 2);
    left += labelRoom;
    const int top = T + title.height() + s + 1;
    const int bottom = T + title.height() + s + h;
    int right = R - 1;
    if (xNumeric)
        right -= m_xLabelWidth / 2;
    m_plotRect = QRect(QPoint(left, top), QPoint(right, bottom));

    const int c = (left + right) / 2;
    m_xTitleRect = QRect(QPoint(c - xTitle.width() / 2, B - s - xTitle.height() - m_legendHeight),
                         xTitle);
    // The stored point is the lower end of the turned text, half its width below the middle.
    m_yTitleRect = QRect(QPoint(L, (top + bottom) / 2 + yTitle.width() / 2), yTitle);
    m_titleRect = QRect(QPoint(c - title.width() / 2, T), title);

    m_legendX = (L + R) / 2 - m_legendWidth / 2;
    m_legendY = B - m_legendHeight - (m_legendHeight > 0 ? s : 0);
}

void QPlotWidgetPrivate::drawFrameAxesAndLegend(QPainter *painter, bool dark)
{
    const QColor frameColor = dark ? colorLightGray : colorDarkGray;
    const QPen framePen(frameColor, 1);
    QPen gridPen(frameColor, 1.0, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin);
    const int s = m_spacing;
    const int left = m_plotRect.left();
    const int top = m_plotRect.top();
    const int right = m_plotRect.right();
    const int bottom = m_plotRect.bottom();
    const int W = m_plotRect.width();
    const int H = m_plotRect.height();
    const int fontHeight = painter->fontMetrics().height();

    painter->setPen(framePen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(m_plotRect);

    if (m_titleVisible && !m_title.isEmpty())
        drawLabelText(painter, m_titleRect.x(), m_titleRect.y(), m_titleRect.width(), m_title,
                      false);
    if (!m_xAxis->title().isEmpty())
        drawLabelText(painter, m_xTitleRect.x(), m_xTitleRect.y(), m_xTitleRect.width(),
                      m_xAxis->title(), false);
    if (!m_yAxis->title().isEmpty())
        drawLabelText(painter, m_yTitleRect.x(), m_yTitleRect.y(), m_yTitleRect.width(),
                      m_yAxis->title(), true);

    // Value zones.
    if (m_xAxis->type() == QPlotAxis::Numeric) {
        const auto *axis = static_cast<const QPlotNumericAxis *>(m_xAxis);
        for (const QPlotZone &zone : axis->zones()) {
            int p1 = 0;
            int p2 = 0;
            axis->position(W, qMin(zone.from(), zone.to()), &p1);
            axis->position(W, qMax(zone.from(), zone.to()), &p2);
            if (p1 > W || p2 < 0)
                continue;
            // Clamped to 1 and W - 1 so that the band does not paint over the frame line.
            p1 = qMax(p1, 1);
            p2 = qMin(p2, W - 1);
            const QRect band(QPoint(left + p1, top + 1), QPoint(left + p2 - 1, bottom - 1));
            if (!band.isEmpty())
                painter->fillRect(band, zone.style().color());
        }
    }
    if (m_yAxis->type() == QPlotAxis::Numeric) {
        const auto *axis = static_cast<const QPlotNumericAxis *>(m_yAxis);
        for (const QPlotZone &zone : axis->zones()) {
            int p1 = 0;
            int p2 = 0;
            axis->position(H, qMin(zone.from(), zone.to()), &p1);
            axis->position(H, qMax(zone.from(), zone.to()), &p2);
            if (p1 > H - 1 || p2 < 1)
                continue;
            p1 = qMax(p1, 1);
            p2 = qMin(p2, H - 1);
            // Offsets count upwards from the bottom while y grows downwards: with bottom 200,
            // offsets 20 to 40 fill the rows 161 to 180.
            const QRect band(QPoint(left + 1, bottom - p2 + 1), QPoint(right - 1, bottom - p1));
            if (!band.isEmpty())
                painter->fillRect(band, zone.style().color());
        }
    }

    // A base tick gets a solid line through the plot area even where the grid is on, a grid tick a
    // dotted one, any other a short mark across the frame line. The frame pen is put back last,
    // since the minor ticks drawn afterwards rely on it.
    auto xInnerTick = [&](int x, bool base, bool grid) {
        if (base || grid) {
            painter->setPen(base ? framePen : gridPen);
            painter->drawLine(x, top, x, bottom);
        } else {
            painter->setPen(framePen);
            painter->drawLine(x, bottom - 4, x, bottom + 4);
        }
        painter->setPen(framePen);
    };
    auto yInnerTick = [&](int y, bool base, bool grid) {
        if (base || grid) {
            painter->setPen(base ? framePen : gridPen);
            painter->drawLine(left, y, right, y);
        } else {
            painter->setPen(framePen);
            painter->drawLine(left - 4, y, left + 4, y);
        }
        painter->setPen(framePen);
    };
    auto labelColor = [](const QPlotAxis *axis, int index, const QColor &fallback) {
        if (axis->type() != QPlotAxis::Symbolic)
            return fallback;
        // The type check above is what allows this cast; a label without a colour of its own takes
        // the fallback.
        const QVector<QColor> colors = static_cast<const QPlotSymbolicAxis *>(axis)->labelColors();
        return index >= 0 && index < colors.size() ? colors.at(index) : fallback;
    };

    // The x axis.
    painter->setPen(framePen);
    const int nx = m_xAxis->tickCount();
    if (m_xAxis->type() == QPlotAxis::Numeric) {
        const auto *axis = static_cast<const QPlotNumericAxis *>(m_xAxis);
        int previous = left;
        for (int i = 0; i < nx; ++i) {
            // Multiplied before dividing, so that rounding does not add up from tick to tick.
            const int x = left + W * i / (nx - 1);
            if (axis->labelsVisible() && (W / nx > m_xLabelWidth || axis->labelsOverlapAllowed()))
                drawLabelText(painter, x - m_xLabelWidth / 2, bottom + s, m_xLabelWidth,
                              axis->label(i), false);
            if (i > 0) {
                const int minor = axis->minorTickCount();
                for (int m = 1; m <= minor; ++m) {
                    // Splits the stretch since the last major tick into minor + 1 parts: from 100
                    // to 170 with 4 minor ticks the marks are at 114, 128, 142 and 156.
                    const int mx = previous + m * (x - previous) / (minor + 1);
                    painter->drawLine(mx, bottom - 4, mx, bottom);
                }
            }
            // The first and last ticks fall on the frame's edges, where a line already stands.
            if (i >= 1 && i <= nx - 2)
                xInnerTick(x, i == m_xBaseTick, axis->isGridVisible());
            previous = x;
        }
    } else if (nx > 0) {
        for (int i = 1; i <= nx; ++i) {
            // x is the right edge of category i - 1, whose label is centred half a cell to the
            // left: with left 50, W 600 and 3 categories the first edge is 250 and the label's
            // centre 150.
            const int x = left + W * i / nx;
            if (i < nx)
                xInnerTick(x, i == m_xBaseTick, m_xAxis->isGridVisible());
            if (!m_xAxis->labelsVisible())
                continue;
            const QString text = m_xAxis->label(i - 1);
            painter->setPen(QPen(labelColor(m_xAxis, i - 1, frameColor)));
            // The widest label decides for the whole axis. If it is too wide, texts are fitted
            // into their cells where overlap is allowed and left out otherwise.
            if (m_xLabelWidth < W / nx) {
                const int tw = singleLineTextSize(painter->fontMetrics(), text).width();
                drawLabelText(painter, x - W / (2 * nx) - tw / 2, bottom + s, tw, text, false);
            } else if (m_xAxis->labelsOverlapAllowed()) {
                drawTextFitted(painter,
                               QRect(QPoint(x - W / nx, bottom + s),
                                     QPoint(x - 1, bottom + s + fontHeight - 1)),
                               Qt::AlignCenter, text);
            }
            painter->setPen(framePen);
        }
    }

    // The y axis.
    const int ny = m_yAxis->tickCount();
    if (m_yAxis->type() == QPlotAxis::Numeric) {
        const auto *axis = static_cast<const QPlotNumericAxis *>(m_yAxis);
        // Where the ticks lie closer than a label is high, every second (or
        // third...) tick is labelled from the lowest: an axis without any
        // label says nothing of the values.
        const bool overlapAllowed = axis->labelsOverlapAllowed();
        // With H 200, 21 ticks and labels 13 high, 200 / 21 gives 9, too little, and 400 / 21
        // gives 19, so every second tick is labelled.
        int labelEvery = 1;
        while (!overlapAllowed && labelEvery < ny && H * labelEvery / ny <= m_yLabelHeight)
            ++labelEvery;
        const bool roomForLabels = overlapAllowed || H * labelEvery / ny > m_yLabelHeight;
        int previous = bottom + 1;
        for (int i = 0; i < ny; ++i) {
            // y grows downwards, so tick 0 gets the largest value, top + H.
            const int y = top + H * (ny - 1 - i) / (ny - 1);
            if (axis->labelsVisible() && roomForLabels && i % labelEvery == 0)
                drawLabelText(painter, left - s - m_yLabelWidth, y - m_yLabelHeight / 2,
                              m_yLabelWidth, axis->label(i), false);
            if (i > 0) {
                const int minor = axis->minorTickCount();
                for (int m = 1; m <= minor; ++m) {
                    const int my = previous + m * (y - previous) / (minor + 1);
                    painter->drawLine(left, my, left + 4, my);
                }
            }
            if (i >= 1 && i <= ny - 2)
                yInnerTick(y, i == m_yBaseTick, axis->isGridVisible());
            previous = y;
        }
    } else if (ny > 0) {
        const int x = m_yLabelWidth < H / ny ? left - s - m_yLabelHeight : left - s - m_yLabelWidth;
        for (int i = 1; i <= ny; ++i) {
            const int y = top + H * (ny - i) / ny;
            if (i < ny)
                yInnerTick(y, i == m_yBaseTick, m_yAxis->isGridVisible());
            if (!m_yAxis->labelsVisible())
                continue;
            const QString text = m_yAxis->label(i - 1);
            const int middle = y + H / (2 * ny);
            painter->setPen(QPen(labelColor(m_yAxis, i - 1, frameColor)));
            // Turned text comes first, if the widest label fits the category's height or overlap
            // is allowed; next upright text, if its height fits; otherwise the category stays
            // without a label.
            if (m_yLabelWidth < H / ny || m_yAxis->labelsOverlapAllowed()) {
                const int tw = singleLineTextSize(painter->fontMetrics(), text).width();
                drawLabelText(painter, x, middle + tw / 2, m_yLabelWidth, text, true);
            } else if (m_yLabelHeight < H / ny) {
                drawLabelText(painter, x, middle - m_yLabelHeight / 2, m_yLabelWidth, text, false);
            }
            painter->setPen(framePen);
        }
    }

    // The legend.
    if (m_legendVisible && !m_legendEntryWidths.isEmpty()) {
        int x = m_legendX;
        int y = m_legendY;
        int entry = 0;
        for (QPlotBase *plot : qAsConst(m_plots)) {
            if (!plot->showInLegend())
                continue;
            // layout() stored widths for the legend items alone, in list order, so entry counts
            // just those. An item added since then may find no width and gets 0.
            const int w = entry < m_legendEntryWidths.size() ? m_legendEntryWidths.at(entry) : 0;
            ++entry;
            if (m_layoutRect.right() < x + w) {
                x = m_legendX;
                y += m_legendRowHeight + s;
            }
            painter->save();
            plot->drawLegendIcon(painter, x + s, y, x + s + 49, y + m_legendRowHeight - 1);
            painter->restore();
            painter->setPen(framePen);
            const QSize size = singleLineTextSize(painter->fontMetrics(), plot->name());
            painter->drawText(QRectF(QPointF(x + 50 + 2 * s, y), QSizeF(size)), plot->name(),
                              QTextOption());
            x += w;
        }
    }
    painter->setPen(framePen);
}

QPixmap QPlotWidgetPrivate::toPixmap(int width, int height, double ratio)
{
    if (width < 0 || height < 0) {
        width = 900;
        height = 650;
    }
    // The pixmap is sized in device pixels but painted in logical ones: 900 x 650 at ratio 2 gives
    // 1800 x 1300 pixels.
    QPixmap pixmap(qRound(width * ratio), qRound(height * ratio));
    pixmap.setDevicePixelRatio(ratio);
    // paint() does not fill the page itself.
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    // Replaces the stored layout as well, so the next paint in another rectangle measures again.
    paint(&painter, QRect(0, 0, width, height), false);
    painter.end();
    return pixmap;
}

bool QPlotWidgetPrivate::saveToFile(const QString &fileName, int width, int height)
{
    return savePictureFile(fileName, toPixmap(width, height, 1.0));
}
