/*
 * Stores the rows and zones of a horizontal bar chart and paints them as a title, one line per
 * row, a band of zones and tick labels. A row without a colour of its own may take that of its
 * zone when it is added, so the zones have to be there first. updateScale fills the ticks and
 * turns values into fractions of the width, which paint only reads; it must run again after zones
 * or rows change. paint leaves each drawn bar's rectangle in its row, and the hit tests answer
 * from the latest of these.
 */
#include "plot/hzonesbarwidget_p.h"

#include "app/bidihelpers.h"
#include "app/drawhelpers.h"
#include "app/sharedcolors.h"
#include "app/texthelpers.h"
#include "display/colorbyindex.h"
#include "plot/hzonesbarzone.h"
#include "widgets/readablecolors.h"

#include <QPainter>

#include <cmath>

namespace {

// Ticks a zone may hold at most: a tiny step must not run away.
constexpr int zoneBarMaxTicks = 10000;

// Lets a pen be given in device pixels: 2.0 / ratio at ratio 2 is 1.0 logical unit, which is two
// pixels on the device.
double zoneBarDevicePixelRatio(const QPainter *painter)
{
    const QPaintDevice *device = painter->device();
    if (!device)
        return 1.0;
    return device->devicePixelRatioF();
}

// A zone's name is drawn over its band and, where the name meets it, over
// its sub-zone: the fixed grey where it reads on both, else black or white.
QColor zoneBarNameColor(const HZonesBarZone *zone)
{
    QVector<QColor> fills{zone->zoneColor()};
    if (std::fabs(zone->subZoneWidth()) > 1e-12 && zone->subZoneColor().isValid())
        fills.append(zone->subZoneColor());
    const auto worst = [&fills](const QColor &text) {
        // Starts at 21, the contrast of black on white, so a fill can only lower it; the result is
        // the contrast on the least favourable fill.
        double lowest = 21.0;
        for (const QColor &fill : qAsConst(fills))
            lowest = qMin(lowest, contrastRatio(text, fill));
        return lowest;
    };
    if (worst(colorDarkGray) >= textContrastMinimum)
        return colorDarkGray;
    return worst(Qt::black) >= worst(Qt::white) ? QColor(Qt::black) : QColor(Qt::white);
}

} // namespace

// Null is dropped here, so the loops over m_zones can dereference without a check. Zones must be
// added in ascending order, because zoneForValue takes the first one whose end reaches the value.
void HZonesBarWidgetPrivate::addZone(HZonesBarZone *zone)
{
    if (zone)
        m_zones.append(zone);
}

// Must run before the new row is appended, since m_rows.size() then equals the new row's index. A
// lone row shows its given colour or that of its zone; from the second row on colours tell rows
// apart, so given ones are ignored. The first row is recoloured to index 0 at that moment, and a
// third row gets index 2.
QColor HZonesBarWidgetPrivate::rowColor(const QColor &color, double value)
{
    if (!m_rows.isEmpty()) {
        m_rows.first().color = colorByIndex(0);
        m_rows.first().color2 = colorByIndex(0);
        return colorByIndex(quint32(m_rows.size()));
    }
    if (color.isValid())
        return color;
    const HZonesBarZone *zone = zoneForValue(value);
    if (!zone)
        return colorByIndex(0);
    // Sub-zone position and width are fractions of the zone. In a zone from 0 to 10 with position
    // 0.4 and width 0.2, the value 5 gives r = 0.5 and takes the sub-zone's colour, while 7 gives
    // 0.7 and takes the zone's.
    if (std::fabs(zone->subZoneWidth()) > 1e-12) {
        const double r = (value - zone->min()) / (zone->max() - zone->min());
        if (r >= zone->subZonePos() && r <= zone->subZonePos() + zone->subZoneWidth())
            return zone->subZoneColor();
    }
    return zone->zoneColor();
}

void HZonesBarWidgetPrivate::addValue(const QString &name, double value, const QString &description,
                                      const QColor &color)
{
    ZoneBarItem item;
    item.name = name;
    item.value = value;
    item.description = description;
    item.color = rowColor(color, value);
    m_rows.append(item);
}

void HZonesBarWidgetPrivate::addValuePair(const QString &name, double value1, double value2,
                                          const QString &description, const QColor &color1,
                                          const QColor &color2)
{
    ZoneBarItem item;
    item.name = name;
    item.value = value1;
    item.value2 = value2;
    item.paired = true;
    item.description = description;
    // Both colours are fetched before the append, so from the second row on the two halves of a
    // pair get the same index colour.
    item.color2 = rowColor(color2, value2);
    item.color = rowColor(color1, value1);
    m_rows.append(item);
}

// Acts on the row added last, so it has to follow its addValue or addValuePair before the next row
// is added.
void HZonesBarWidgetPrivate::setValueSuffixes(const QString &suffix1, const QString &suffix2)
{
    if (m_rows.isEmpty())
        return;
    m_rows.last().suffix = suffix1;
    m_rows.last().suffix2 = suffix2;
}

// Zones and settings stay. The current index is reset because it would point at a row that is
// gone.
void HZonesBarWidgetPrivate::clear()
{
    m_rows.clear();
    m_currentIndex = -1;
}

// Without zones there is no scale, and ticks, zero and row positions keep what they had.
void HZonesBarWidgetPrivate::updateScale()
{
    if (m_zones.isEmpty())
        return;
    m_zeroPosition = 0.0;
    // Under a right-to-left layout a negative tick would read "5-".
    const bool rightToLeft = rightToLeftLanguage();
    for (HZonesBarZone *zone : qAsConst(m_zones)) {
        QVector<HZonesBarTick> &ticks = zone->ticks();
        ticks.clear();
        const double step = zone->step();
        // A step that cannot advance gives the zone only its first tick.
        const bool stepping = step > 0.0 && std::isfinite(step);
        double v = zone->min();
        // The zone's end is included: 0 to 10 with step 5 gives ticks at 0, 5 and 10. paint relies
        // on this when it leaves out the last tick of a zone in favour of the next zone's first.
        for (int k = 0; k < zoneBarMaxTicks && v <= zone->max(); ++k) {
            const double w = m_absoluteTicks ? std::fabs(v) : v;
            // Six significant digits hide the rounding error of the repeated addition:
            // 0.30000000000000004 is written as 0.3.
            const QString text = QString::number(w, 'g', 6);
            // The position comes from the signed value even where the label shows the absolute
            // one.
            ticks.append({rightToLeft ? isolateLeftToRightPieces(text, false) : text, v,
                          zone->scalePosition(v)});
            if (!stepping)
                break;
            v += step;
        }
        // If no zone contains 0, the zero stays at 0.0 and the bars grow from the start of the
        // scale. Where two zones meet at 0, the later one decides.
        if (zone->min() <= 0.0 && 0.0 <= zone->max())
            m_zeroPosition = zone->scalePosition(0.0);
    }
    for (ZoneBarItem &item : m_rows) {
        item.position = scalePosition(item.value);
        if (item.paired)
            item.position2 = scalePosition(item.value2);
    }
}

// The pointer leads into m_rows and is void once a row is added or the rows are cleared.
const ZoneBarItem *HZonesBarWidgetPrivate::row(int index) const
{
    if (index < 0 || index >= m_rows.size())
        return nullptr;
    return &m_rows.at(index);
}

// Only the upper ends are compared. With zones 0 to 5 and 5 to 10, the value 5 belongs to the
// first and 5.1 to the second; -3 falls to the first and 12 to the last. The result is null only
// when there are no zones.
HZonesBarZone *HZonesBarWidgetPrivate::zoneForValue(double value) const
{
    for (HZonesBarZone *zone : m_zones) {
        if (zone->max() >= value)
            return zone;
    }
    return m_zones.isEmpty() ? nullptr : m_zones.last();
}

QString HZonesBarWidgetPrivate::zoneNameForValue(double value) const
{
    const HZonesBarZone *zone = zoneForValue(value);
    if (!zone)
        return QString();
    return zone->valueName().isEmpty() ? zone->name() : zone->valueName();
}

double HZonesBarWidgetPrivate::scalePosition(double value) const
{
    const HZonesBarZone *zone = zoneForValue(value);
    return zone ? zone->scalePosition(value) : 0.0;
}

// Three rows with the zone band make 3 + 1 + 1 = 5 lines, so the height is 5 * 30 + 20 = 170. The
// width of -1 states no preference, and the picture methods use only the height.
QSize HZonesBarWidgetPrivate::sizeHint() const
{
    const int lines = m_rows.size() + 1 + (m_zonesVisible ? 1 : 0);
    return QSize(-1, lines * lineHeight + bottomMargin);
}

// A single value counts as blank when it lies on the start of the scale, a pair when it spans the
// scale from end to end. qFuzzyCompare is relative, so against a bound of 0 only 0 itself matches.
bool HZonesBarWidgetPrivate::isRowBlank(const ZoneBarItem &row) const
{
    if (m_zones.isEmpty())
        return false;
    const double first = m_zones.first()->min();
    if (!row.paired)
        return qFuzzyCompare(row.value, first);
    return qFuzzyCompare(row.value, first) && qFuzzyCompare(row.value2, m_zones.last()->max());
}

// With zones but no rows the loop finds nothing to object to and the result is true; without zones
// it is false.
bool HZonesBarWidgetPrivate::isBlank() const
{
    if (m_zones.isEmpty())
        return false;
    for (const ZoneBarItem &item : m_rows) {
        if (!isRowBlank(item))
            return false;
    }
    return true;
}

// Only the height counts, so a point beside a short bar still finds its row. Blank rows have no
// rectangle and are not found, nor are the two pixels left free under each bar.
int HZonesBarWidgetPrivate::rowAt(int y) const
{
    for (int i = 0; i < m_rows.size(); ++i) {
        const ZoneBarItem &item = m_rows.at(i);
        if (!item.rect.isNull() && item.rect.top() <= y && y <= item.rect.bottom())
            return i;
        if (item.paired && !item.rect2.isNull() && item.rect2.top() <= y
            && y <= item.rect2.bottom())
            return i;
    }
    return -1;
}

// Unlike rowAt, the point must lie on the bar itself; a label drawn beside the bar does not count.
QString HZonesBarWidgetPrivate::toolTipAt(const QPoint &point) const
{
    for (const ZoneBarItem &item : m_rows) {
        if (!item.rect.isNull() && item.rect.contains(point))
            return item.name;
        if (item.paired && !item.rect2.isNull() && item.rect2.contains(point))
            return item.name;
    }
    return QString();
}

namespace {

// A negative width or height selects the default width. The height has no other effect, as the
// picture's height follows from the number of lines.
int zoneBarPictureWidth(int width, int height)
{
    return (width < 0 || height < 0) ? 700 : width;
}

} // namespace

QPixmap HZonesBarWidgetPrivate::toPixmap(int width, int height, double ratio)
{
    QPixmap pixmap(pixmapSize(width, height, ratio));
    pixmap.fill(Qt::white);
    // Set before the painter is opened, so that it works in logical units: at ratio 2 a width of
    // 700 fills 1400 pixels.
    pixmap.setDevicePixelRatio(ratio);
    {
        // The inner block ends the painter before the pixmap is handed out.
        QPainter painter(&pixmap);
        paintPicture(&painter, width, height);
    }
    return pixmap;
}

QSize HZonesBarWidgetPrivate::pixmapSize(int width, int height, double ratio) const
{
    return QSize(qRound(zoneBarPictureWidth(width, height) * ratio),
                 qRound(sizeHint().height() * ratio));
}

void HZonesBarWidgetPrivate::paintPicture(QPainter *painter, int width, int height)
{
    // The picture shows no current row. It is laid out as the screen lays
    // the bar out: from the right in a right-to-left language, whatever
    // painter the picture or report hands over.
    const int saved = m_currentIndex;
    m_currentIndex = -1;
    painter->save();
    // paint takes its direction from the painter, not from the language, so it has to be set here.
    painter->setLayoutDirection(rightToLeftLanguage() ? Qt::RightToLeft : Qt::LeftToRight);
    paint(painter, QRect(0, 0, zoneBarPictureWidth(width, height), sizeHint().height()), false);
    painter->restore();
    m_currentIndex = saved;
}

// Not const, because it stores the bar rectangles in the rows. Positions are used as updateScale
// left them.
void HZonesBarWidgetPrivate::paint(QPainter *painter, const QRect &rect, bool dark)
{
    painter->save();
    painter->setClipRect(rect);
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setRenderHint(QPainter::TextAntialiasing, true);

    QFont smallFont = painterFontForPixels(painter, 10);
    smallFont.setCapitalization(QFont::AllUppercase);
    QFont largeFont = painterFontForPixels(painter, 15);
    largeFont.setCapitalization(QFont::AllUppercase);
    const QColor textColor = dark ? colorWhite : colorDarkGray;
    const double ratio = zoneBarDevicePixelRatio(painter);
    const bool rtl = painter->layoutDirection() == Qt::RightToLeft;

    const int x1 = rect.left();
    const int y1 = rect.top();
    const int x2 = rect.right();
    const int y2 = rect.bottom();
    const int W = x2 - x1 + 1;
    const int H = y2 - y1 + 1;
    const int lines = m_rows.size() + 1 + (m_zonesVisible ? 1 : 0);
    // At the hinted height of 170 with five lines this is (170 - 20) / 5 = 30. The title makes
    // lines at least 1, so the division is defined; pixels lost in rounding go to the tick labels,
    // which reach down to y2.
    const int lineH = (H - bottomMargin) / lines;
    // Lines too low for the small font leave everything undrawn. The restore pairs with the save
    // above.
    if (QFontMetrics(smallFont).height() > lineH) {
        painter->restore();
        return;
    }

    // Title line.
    painter->setFont(largeFont);
    painter->setPen(textColor);
    QRect titleLine(x1, y1, W, lineH);
    const int hAlign = m_titleCentered ? Qt::AlignHCenter : Qt::AlignLeft;
    if (m_zoneNameInTitle && m_rows.size() == 1) {
        // The title with the language's colon, the zone's name after it.
        const QString head = labelledValueText(m_title, QString());
        QRect drawn;
        painter->drawText(titleLine,
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextIncludeTrailingSpaces, head,
                          &drawn);
        // A plain AlignLeft is mirrored by a right-to-left painter, so the head then stands on the
        // right and the rest of the line is cut from that side. Trailing spaces were measured too,
        // which keeps the gap before the zone's name.
        if (rtl)
            titleLine.setRight(titleLine.right() - drawn.width());
        else
            titleLine.setLeft(titleLine.left() + drawn.width());
        QFont zoneFont = largeFont;
        zoneFont.setCapitalization(QFont::MixedCase);
        painter->setFont(zoneFont);
        painter->setPen(readableColor(colorLightBlue, pageColor(dark)));
        painter->drawText(titleLine, Qt::AlignVCenter | hAlign,
                          zoneNameForValue(m_rows.first().value));
        painter->setPen(textColor);
    } else {
        painter->drawText(titleLine, Qt::AlignVCenter | Qt::TextIncludeTrailingSpaces | hAlign,
                          m_title);
    }

    // Rows.
    const int zx = qRound(m_zeroPosition * W);
    for (int i = 0; i < m_rows.size(); ++i) {
        ZoneBarItem &item = m_rows[i];
        const int top = y1 + (i + 1) * lineH;
        QRect line(QPoint(rtl ? x1 : x1 + zx, top), QPoint(rtl ? x2 - zx : x2, top + lineH - 1));
        // A blank row keeps its line but gets no bar and no rectangle.
        if (isRowBlank(item)) {
            // A row without a value among rows with one (a compared scan
            // without this section) says so instead of leaving a gap.
            if (m_rows.size() > 1) {
                painter->setPen(textColor);
                const QRect dash = line.adjusted(rtl ? 0 : 10, 0, rtl ? -10 : 0, -2);
                // Beside the zero, on the side the bars grow to.
                painter->drawText(dash,
                                  Qt::AlignVCenter | Qt::AlignAbsolute
                                          | (rtl ? Qt::AlignRight : Qt::AlignLeft),
                                  QStringLiteral("\u2013"));
            }
            continue;
        }
        const bool current = i == m_currentIndex;
        // Both bars of a pair start from the zero on the same line. The first is flagged, so that
        // it leaves the start line to the second.
        item.rect = drawValue(painter, x1, x2, line, W, rtl, current, item.value, item.position,
                              item.color, item.suffix, item.paired, dark);
        if (item.paired)
            item.rect2 = drawValue(painter, x1, x2, line, W, rtl, current, item.value2,
                                   item.position2, item.color2, item.suffix2, false, dark);
    }

    // Zone band and tick labels.
    painter->setFont(smallFont);
    const QFontMetrics small(smallFont);
    int y = y1 + (m_rows.size() + 1) * lineH;
    if (!m_zonesVisible) {
        painter->setPen(QPen(textColor, 2.0 / ratio, Qt::SolidLine));
        painter->drawLine(x1, y, x2, y);
    }
    const int tickTop = m_zonesVisible ? y + lineH : y;
    // Each band starts at the rounded end of the one before, so rounding opens no gaps. With W =
    // 400 and ends at 0.25 and 0.6 the edges lie at 100 and 240.
    int previousEdge = rtl ? x1 + W : x1;
    bool firstTick = true;
    for (int z = 0; z < m_zones.size(); ++z) {
        const HZonesBarZone *zone = m_zones.at(z);
        const bool lastZone = z == m_zones.size() - 1;
        if (m_zonesVisible) {
            const int zr = qRound(W * zone->percentMax());
            QRect band = rtl ? QRect(QPoint(x1 + W - zr, y), QPoint(previousEdge, y + lineH - 1))
                             : QRect(QPoint(previousEdge, y), QPoint(x1 + zr, y + lineH - 1));
            previousEdge = rtl ? x1 + W - zr : x1 + zr;
            painter->fillRect(band, zone->zoneColor());
            if (std::fabs(zone->subZoneWidth()) > 1e-12) {
                const int bandW = band.width();
                const int sw = qRound(zone->subZoneWidth() * bandW);
                const int so = qRound(bandW * zone->subZonePos());
                // The offset counts from the zone's start, which is its right edge in a
                // right-to-left layout. With a band of 100, position 0.2 and width 0.3, the
                // sub-zone begins 20 from the left, or its left side lies 50 from the right edge.
                const int left = rtl ? band.right() - sw - so : band.left() + so;
                painter->fillRect(QRect(left, band.top(), sw, band.height()), zone->subZoneColor());
            }
            painter->setPen(zoneBarNameColor(zone));
            painter->drawText(band, Qt::AlignCenter, zone->name());
        }

        painter->setPen(textColor);
        const QVector<HZonesBarTick> &ticks = zone->ticks();
        const int n = ticks.size();
        for (int k = 0; k < n; ++k) {
            const HZonesBarTick &tick = ticks.at(k);
            const int tw = small.horizontalAdvance(tick.text);
            const int cx = qRound(W * tick.position);
            // The next zone's first tick is expected at the same place, and drawing both would
            // print the label twice. A zone's single tick is kept.
            if (k == n - 1 && !lastZone && n > 1)
                continue;
            // The last label of the whole scale ends at its tick instead of being centred on it,
            // as half of it would otherwise run past the edge.
            if (k == n - 1 && lastZone && n > 1) {
                const int px = qRound(W * ticks.at(k - 1).position);
                const QRect box
                        = rtl ? QRect(QPoint(x1 + W - cx + 2, tickTop), QPoint(x1 + W - px, y2))
                              : QRect(QPoint(x1 + px, tickTop), QPoint(x1 + cx - 2, y2));
                painter->drawText(box, Qt::AlignRight | Qt::AlignVCenter, tick.text);
                continue;
            }
            // The box reaches to the next tick, or to the zone's end for a
            // zone that holds a single tick.
            const double nextPosition
                    = k + 1 < n ? ticks.at(k + 1).position : qBound(0.0, zone->percentMax(), 1.0);
            int nx = qRound(W * nextPosition);
            // Ticks that round to the same pixel would leave the box without width, so it is made
            // as wide as the text.
            if (nx <= cx)
                nx = cx + tw;
            QRect box = rtl ? QRect(QPoint(x1 + W - nx, tickTop), QPoint(x1 + W - cx - 1, y2))
                            : QRect(QPoint(x1 + cx, tickTop), QPoint(x1 + nx, y2));
            // Moving the box back by half the text centres the label on its tick: 20 pixels wide
            // at cx = 100, it covers 90 to 110. The very first label stays put, since its half
            // would leave the chart.
            if (!firstTick) {
                if (rtl)
                    box.setRight(box.right() + tw / 2);
                else
                    box.setLeft(box.left() - tw / 2);
            }
            firstTick = false;
            painter->drawText(box, Qt::AlignLeft | Qt::AlignVCenter, tick.text);
        }
    }
    painter->restore();
}

// Draws one bar from the zero to the value with its label, and returns the bar's rectangle for the
// hit tests. An absolute value changes only the label; the bar still follows the signed position.
QRect HZonesBarWidgetPrivate::drawValue(QPainter *painter, int x1, int x2, const QRect &line,
                                        int width, bool rtl, bool current, double value,
                                        double position, const QColor &color, const QString &suffix,
                                        bool firstOfPair, bool dark)
{
    const QColor textColor = dark ? colorWhite : colorDarkGray;
    QString text = QString::number(m_absoluteValues ? std::fabs(value) : value, 'f', m_precision);
    if (!suffix.isEmpty())
        text += QLatin1Char(' ') + suffix;
    // Right to left, a value's sign would move behind its number ("1.50-").
    if (rtl)
        text = isolateLeftToRightPieces(text, false);
    // Measured in the font the title line left on the painter, which the rows share.
    const int tw = painter->fontMetrics().horizontalAdvance(text);

    const int mx = qRound(width * position);
    int left;
    int right;
    if (rtl) {
        right = line.right();
        left = x2 - mx;
        // An empty first bar is turned to the far side of the zero, so its label does not land on
        // that of the second. With left and right both at 200, right becomes 199 and the bar
        // counts as reversed below.
        if (right - left <= 0 && firstOfPair)
            ++left;
    } else {
        left = line.left();
        right = x1 + mx;
        if (right - left <= 0 && firstOfPair)
            --right;
    }
    QRect bar(QPoint(left, line.top()), QPoint(right, line.bottom() - 2));
    // True when the value lies on the other side of the zero; the label then has to be placed the
    // opposite way round.
    const bool normalised = right < left;
    if (normalised)
        bar = bar.normalized();
    const QRect inner = bar.adjusted(10, 0, -10, 0);
    // The label goes inside only if it leaves 10 pixels free at both ends of the bar.
    const bool inside = tw <= inner.width();
    QRect textBox;
    int alignment = Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip;
    // Inside, the label sits at the value's end of the bar; outside, it starts 10 pixels beyond
    // that end. Left and right in the alignment are mirrored by a right-to-left painter, while the
    // boxes are not and need both forms.
    if (!normalised) {
        if (inside) {
            textBox = inner;
            alignment |= Qt::AlignRight;
        } else {
            textBox = rtl ? QRect(QPoint(x1, bar.top()), QPoint(bar.left() - 10, bar.bottom()))
                          : QRect(QPoint(bar.right() + 10, bar.top()), QPoint(x2, bar.bottom()));
            alignment |= Qt::AlignLeft;
        }
    } else {
        if (inside) {
            textBox = inner;
            alignment |= Qt::AlignLeft;
        } else {
            textBox = rtl ? QRect(QPoint(bar.right() + 10, bar.top()), QPoint(x2, bar.bottom()))
                          : QRect(QPoint(x1, bar.top()), QPoint(bar.left() - 10, bar.bottom()));
            alignment |= Qt::AlignRight;
        }
    }

    // A dark data colour would vanish on the dark page: it is drawn lighter.
    const QColor fill = graphicColorOn(color, dark);
    // A bar whose ends fall on one pixel is not filled, but still gets its label.
    if (bar.right() - bar.left() > 0)
        painter->fillRect(bar, fill);
    if (current) {
        // XOR with white inverts the pixels beneath, so the dotted frame stands out without a
        // colour chosen for each fill. The mode must be set back, or the label would be inverted
        // too.
        painter->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        painter->setPen(QPen(Qt::white, 2, Qt::DotLine));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRect(QPoint(bar.left() + 1, bar.top() + 1),
                                QPoint(bar.right() - 1, bar.bottom() - 1)));
        painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    // Inside the bar: white on a dark bar, the text colour on a light one, and
    // black or white where that colour cannot be read on the bar.
    painter->setPen(inside ? textColorOn(fill, fill.lightnessF() < 0.5 ? colorWhite : textColor)
                           : textColor);
    painter->drawText(textBox, alignment, text);
    if (m_startLineVisible && !firstOfPair) {
        const double ratio = zoneBarDevicePixelRatio(painter);
        painter->setPen(QPen(colorDarkGray, 2.0 / ratio, Qt::SolidLine));
        const int x = rtl ? bar.right() : bar.left();
        painter->drawLine(x, bar.top(), x, bar.bottom());
    }
    return bar;
}
