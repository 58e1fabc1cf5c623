/*
 * Draws two rings of sectors, left and right, lays the visible diagrams over them as closed lines,
 * and finds the sector under the mouse. Zones, rings, names and values go through paintHalf into a
 * cached pixmap, which paint rebuilds when it is null or its size, theme or pixel ratio no longer
 * fits; the hover wedge and the lines are drawn on top at every paint. A change to the static
 * picture therefore has to empty that cache. Hit testing needs an earlier paint, because itemAt
 * reads the centres and radius stored there, and hoveredItem reports the sector itemAt stored
 * last.
 */
#include "pictures/diagramwidget_p.h"

#include "app/bidihelpers.h"
#include "app/drawhelpers.h"
#include "display/colorbyindex.h"
#include "document/datafile.h"
#include "widgets/readablecolors.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QTransform>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// A sector's value on its spoke, with its sign in front in every language.
QString sectorValueText(double value)
{
    return numbersInText(QString::number(value, 'f', 2));
}

const QColor organGrey(0x55, 0x55, 0x55);
const QColor organWhite(0xFF, 0xFF, 0xFF);
const QColor organBlue(0x00, 0x96, 0xD6);
const QColor organRed(0xD3, 0x11, 0x45);

// The given pixmap where it has that size (the given one is taken), else a
// new one.
QPixmap diagramGivenOrNew(QPixmap &given, const QSize &size)
{
    // Sizes are compared in device pixels. A pixmap from here still holds old or undefined
    // contents, so the callers fill it before they paint.
    QPixmap pixmap;
    if (given.size() == size)
        pixmap.swap(given);
    else
        pixmap = QPixmap(size);
    // The given handle is emptied in both cases. After a swap the returned pixmap is then not
    // shared with it, and a pixmap of the wrong size is let go instead of being kept for a later
    // call.
    given = QPixmap();
    return pixmap;
}

} // namespace

DiagramWidgetPrivate::DiagramWidgetPrivate()
{
    clear();
}

// The stops run from the outermost zone inwards, because paintHalf paints them as full discs over
// one another: in the opposite order the largest disc would hide the rest. The choice of scale is
// remembered for adjustScaleForAge, which moves the stop at index 2 of the second scale and leaves
// the energy scale alone.
void DiagramWidgetPrivate::buildColorScale(bool energy)
{
    m_energyScale = energy;
    m_colorScale.clear();
    if (energy) {
        m_colorScale = {{QColor(0xFCF5A5), 10.0},
                        {QColor(0xFBF9D2), 8.0},
                        {QColor(0xB3D79C), 6.0},
                        {QColor(0xF0BA8A), 4.0},
                        {QColor(0xE6859F), 2.0}};
        m_optimalValue = 5.0;
    } else {
        m_colorScale = {{QColor(0xFCF5A5), 3.0},
                        {QColor(0xFBF9D2), 2.0},
                        {QColor(0xB3D79C), 0.6},
                        {QColor(0xF0BA8A), -0.6},
                        {QColor(0xE6859F), -2.0}};
        m_optimalValue = 0.2;
    }
}

// Accepts the limits in either order and keeps the maximum above the minimum, since scaleRadius
// divides by their difference. Limits of 4 and 4 become 4 and 5.
void DiagramWidgetPrivate::setValueRange(int low, int high)
{
    if (low > high)
        std::swap(low, high);
    if (low == high)
        high = low + 1;
    m_minValue = low;
    m_maxValue = high;
    invalidateCache();
}

// Sets the outer edge of the third zone by age: 1.3 below 21, 1.0 from 21 to 59, and 0.6 from 60
// on. It runs before the static layer is painted, so on this scale the 0.6 that buildColorScale
// puts there is replaced by the value for the current diagram's age.
void DiagramWidgetPrivate::adjustScaleForAge(int age)
{
    if (m_energyScale || m_colorScale.size() < 3)
        return;
    double value = 1.0;
    if (age > 59)
        value = 0.6;
    else if (age < 21)
        value = 1.3;
    m_colorScale[2].value = value;
}

// Copies the values out of the file's parameters into a record of its own, so later painting and
// rescaling work on the copy. With no file, or parameters that are missing or not loaded, it
// returns false and leaves the list, the selection and the cache as they were.
bool DiagramWidgetPrivate::addExperiment(const DataFile *file, const QString &name,
                                         bool energyValues, bool after)
{
    const DiagramParams *params = file ? file->diagramParams(after) : nullptr;
    if (!params || !params->loaded())
        return false;
    DiagramRecord record;
    record.leftValue = energyValues ? params->leftValueI() : params->leftValue();
    record.rightValue = energyValues ? params->rightValueI() : params->rightValue();
    record.hs = params->hs();
    record.age = file->age();
    // Taken before the record is appended, so the first diagram gets the colour of index 0, the
    // second that of index 1.
    record.color = colorByIndex(quint32(m_diagrams.size()));
    record.name = name;
    record.description = file->comments();
    record.penWidth = 1;
    record.visible = true;
    const auto append
            = [energyValues](const QList<DiagramParam *> &source, QVector<DiagramSector> &target) {
                  for (const DiagramParam *param : source) {
                      DiagramSector sector;
                      sector.name = param->name();
                      sector.value = energyValues ? param->valueI() : param->value();
                      sector.finger = param->finger();
                      sector.sector = param->sector();
                      target.append(sector);
                  }
              };
    append(params->leftValues(), record.leftSectors);
    append(params->rightValues(), record.rightSectors);
    m_diagrams.append(record);
    m_currentIndex = m_diagrams.size() - 1;
    // The new diagram is the current one, whose names, title and boxes the
    // static layer shows.
    invalidateCache();
    return true;
}

// Besides the diagrams and marks, this puts the display switches named here back to their
// defaults. The switches for the zones and the parameter boxes are not among them and keep their
// setting, as do the value range and the colour scale.
void DiagramWidgetPrivate::clear()
{
    m_diagrams.clear();
    m_leftMarks.clear();
    m_rightMarks.clear();
    m_currentIndex = -1;
    m_showLabels = true;
    m_showTitle = false;
    m_showValues = true;
    m_showMarks = false;
    m_showOptimalCircle = false;
    invalidateCache();
}

// An index outside the list is ignored and the old selection stays. A valid one empties the cache,
// since names, values and title in the static layer belong to the selected diagram.
void DiagramWidgetPrivate::setSelectedDiagram(int index)
{
    if (index < 0 || index >= m_diagrams.size())
        return;
    m_currentIndex = index;
    invalidateCache();
}

// Colour, pen width and visibility affect the lines alone, which paint draws afresh over the
// static layer, so these three setters leave the cache in place. An index outside the list is
// ignored.
void DiagramWidgetPrivate::setDiagramColor(int index, const QColor &color)
{
    if (index >= 0 && index < m_diagrams.size())
        m_diagrams[index].color = color;
}

void DiagramWidgetPrivate::setDiagramPenWidth(int index, int width)
{
    if (index >= 0 && index < m_diagrams.size())
        m_diagrams[index].penWidth = width;
}

void DiagramWidgetPrivate::setDiagramVisible(int index, bool visible)
{
    if (index >= 0 && index < m_diagrams.size())
        m_diagrams[index].visible = visible;
}

// Multiplies first, then adds the offset, then holds the result within the value range. With
// limits of -3 and 3, a factor of 2 and an offset of 0.5, a value of 1 becomes 2.5 and a value of
// 2 is held at 3. A value that was held at a limit cannot be brought back by the inverse call. The
// record's overall left and right values are not changed.
void DiagramWidgetPrivate::rescaleDiagram(int index, double offset, double factor)
{
    if (index < 0 || index >= m_diagrams.size())
        return;
    DiagramRecord &record = m_diagrams[index];
    for (QVector<DiagramSector> *ring : {&record.leftSectors, &record.rightSectors})
        for (DiagramSector &sector : *ring)
            sector.value = qBound(double(m_minValue), factor * sector.value + offset,
                                  double(m_maxValue));
}

namespace {
// Empties the cache on a real change alone, so setting a switch to the value it already has does
// not cost a new static layer.
void organSetFlag(bool &flag, bool value, QPixmap &cache)
{
    if (flag == value)
        return;
    flag = value;
    cache = QPixmap();
}
} // namespace

void DiagramWidgetPrivate::setShowZones(bool show)
{
    organSetFlag(m_showZones, show, m_cache);
}

void DiagramWidgetPrivate::setShowLabels(bool show)
{
    organSetFlag(m_showLabels, show, m_cache);
}

void DiagramWidgetPrivate::setShowTitle(bool show)
{
    organSetFlag(m_showTitle, show, m_cache);
}

void DiagramWidgetPrivate::setShowParams(bool show)
{
    organSetFlag(m_showParams, show, m_cache);
}

void DiagramWidgetPrivate::setShowValues(bool show)
{
    organSetFlag(m_showValues, show, m_cache);
}

void DiagramWidgetPrivate::setShowMarks(bool show)
{
    organSetFlag(m_showMarks, show, m_cache);
}

void DiagramWidgetPrivate::setShowOptimalCircle(bool show)
{
    organSetFlag(m_showOptimalCircle, show, m_cache);
}

void DiagramWidgetPrivate::setMarks(const QVector<DiagramMark> &marks, bool left)
{
    if (left)
        m_leftMarks = marks;
    else
        m_rightMarks = marks;
    invalidateCache();
}

// Fits a ring into its half of the picture. With side labels, room for the names is taken from the
// width and the centre moves towards the other ring, which leaves more space on the outer side.
// For a left half from (0, 0) to (399, 299) with labels, w is 400, m is 53 and a is 267; the
// height allows 260, so the radius is 130 and the centre's x is 199 + 26 = 225.
DiagramWidgetPrivate::Ring DiagramWidgetPrivate::ringGeometry(const QRect &half, bool left,
                                                              bool sideLabels) const
{
    const int x1 = half.left();
    const int y1 = half.top();
    const int x2 = half.right();
    const int y2 = half.bottom();
    Ring ring;
    ring.w = x2 - x1 + 1;
    const int cx0 = (x1 + x2) / 2;
    const int cy = (y1 + y2) / 2;
    const int m = sideLabels ? int(ring.w / 7.5) : 0;
    const int a = sideLabels ? int(ring.w - 2.5 * m) : ring.w;
    ring.centre = QPoint(left ? cx0 + m / 2 : cx0 - m / 2, cy);
    // The 39 pixels kept free of the height leave space above and below the ring, for the caption
    // among other things. The smaller of width and height decides, so the ring stays a circle.
    const int d = std::min(a, (y2 - y1) - 39);
    ring.lineRadius = d / 2;
    // Without side labels the painted ring is two pixels smaller in radius than the one the value
    // lines are scaled to; with them both are equal.
    ring.drawRadius = sideLabels ? d / 2 : d / 2 - 2;
    return ring;
}

// Maps the minimum to the centre and the maximum to the full radius, linearly between: with a
// range of 0 to 10 and a radius of 130, a value of 5 lands at 65. Nothing is clamped here, so a
// value below the minimum gives a negative radius, and callers that draw circles test for that.
int DiagramWidgetPrivate::scaleRadius(int radius, double value) const
{
    return int(radius * (value - m_minValue) / double(m_maxValue - m_minValue));
}

// Gives the spoke's angle in degrees as QPainter counts them, clockwise with 0 to the right.
// Sector 0 points straight up on both rings; the left ring then runs counterclockwise and the
// right one clockwise, as mirror images. With 8 sectors, sector 2 is at -180 on the left ring and
// at 0 on the right, each pointing outwards. The left angles thus lie between -450 and -90, the
// right ones between -90 and 270, and the tests for turned text rely on these ranges.
double DiagramWidgetPrivate::sectorAngle(int k, int n, bool left) const
{
    const double step = 360.0 / n;
    return left ? -90.0 - k * step : -90.0 + k * step;
}

// Fills a four-cornered shape centred on the spoke of sector s: the ring's centre, the spoke's
// end, and the two points at radius r half a sector to either side. Two straight edges stand in
// for the arc. With 8 sectors the half angle h is 22.5 degrees. The check on n also guards the
// divisions, as a ring without sectors can reach this call.
void DiagramWidgetPrivate::drawSectorWedge(QPainter *painter, const QPoint &centre, int r, int s,
                                           int n, bool left, const QColor &color) const
{
    if (n <= 0)
        return;
    painter->save();
    painter->translate(centre);
    painter->rotate(left ? -90.0 - s * 360.0 / n : s * 360.0 / n - 90.0);
    painter->setBrush(color);
    painter->setPen(Qt::NoPen);
    const double h = (180.0 / n) * M_PI / 180.0;
    const QPointF points[4] = {QPointF(0.0, 0.0), QPointF(r * std::cos(h), -r * std::sin(h)),
                               QPointF(r, 0.0), QPointF(r * std::cos(h), r * std::sin(h))};
    painter->drawConvexPolygon(points, 4);
    painter->restore();
}

// Places one name outside the ring in three steps: an anchor ten pixels beyond the ring, a box
// that depends on the direction, and then the first layout from sectorLabelFits that misses the
// names already recorded in m_labelRects. The box of the drawn name is appended there, so the
// order of the calls decides which names get their first choice, and the left ring, painted first,
// goes before the right one.
void DiagramWidgetPrivate::drawSectorLabel(QPainter *painter, const QRect &half, bool left,
                                           const QPoint &centre, int R, double angle,
                                           const QString &name, int sectors) const
{
    // Brings the angle into whole degrees from 0 up, so that -90 becomes 270, straight up, and 90
    // is straight down. The exact comparisons below depend on this truncated value.
    int ia = int(angle);
    while (ia < 0)
        ia += 360;
    while (ia > 360)
        ia -= 360;
    const QFontMetrics metrics(m_labelFont, painter->device());
    const QRect b = metrics.boundingRect(name);
    const int lw = b.right() - b.left();
    const int lh = b.bottom() - b.top();
    // Half the text height, used to slide the box smoothly along the anchor: centred on it at the
    // sides, wholly below it at the bottom, wholly above it at the top. With lh at 12 this is 6,
    // and at 45 degrees the box starts 45 * 6 / 90 = 3 pixels above the anchor.
    const int half2 = (lh + 1) / 2;
    const QPoint p = pointOnCircle(centre, ia, R + 10);
    QRect rect(QPoint(0, 0), b.size());
    if (ia == 0) {
        rect.moveTopLeft(QPoint(p.x(), p.y() - half2));
    } else if (ia < 90) {
        rect.moveTopLeft(QPoint(p.x(), p.y() - (90 - ia) * half2 / 90));
    } else if (ia == 90) {
        rect.moveTopLeft(QPoint(p.x() - lw / 2, p.y() + half2 - lh / 2));
    } else if (ia < 180) {
        rect.moveRight(p.x());
        rect.moveTop(p.y() - (ia - 90) * half2 / 90);
    } else if (ia == 180) {
        rect.moveRight(p.x());
        rect.moveTop(p.y() - half2);
    } else if (ia < 270) {
        rect.moveRight(p.x());
        rect.moveBottom(p.y() + (270 - ia) * half2 / 90);
    } else if (ia == 270) {
        rect.moveTopLeft(QPoint(p.x() - lw / 2, p.y() - half2 - lh / 2));
    } else {
        rect.moveLeft(p.x());
        rect.moveBottom(p.y() + (ia - 270) * half2 / 90);
    }

    const int x1 = half.left();
    const int x2 = half.right();
    // Where the two rings' names meet, between the rings, each keeps an em
    // from the middle: names of the two hands on one line, closer than
    // that, read as one.
    const int innerMargin = metrics.horizontalAdvance(QLatin1Char('M'));
    int alignment = Qt::AlignLeft | Qt::AlignTop;
    // On the left ring the names that face the other ring are left out. The right ring's test for
    // 136 to 229 degrees is the exact mirror of this range, as 44 mirrors to 136 and 311 to 229,
    // so changing one limit calls for changing the other.
    if (left && (ia < 45 || ia > 310))
        return;
    if (!left && ia >= 136 && ia <= 229) {
        // Mirrors the right edge about x1, the line the two halves share, so the name is centred
        // between the rings. With x1 at 400 and a right edge at 430, the left edge goes to 370.
        rect.setLeft(2 * x1 - rect.right());
        alignment = Qt::AlignHCenter | Qt::AlignTop;
    } else if (ia == 90) {
        // Straight down: centred under the ring. (Straight left, on the left
        // ring, keeps to the ring's side like its neighbours instead of being
        // centred over the ring's middle.)
        rect.setLeft(x1);
        rect.setRight(x2);
        alignment = Qt::AlignHCenter | Qt::AlignTop;
    } else if (ia <= 90 || ia >= 270) {
        rect.setRight(left ? x2 - innerMargin : x2);
        alignment = Qt::AlignLeft | Qt::AlignTop;
    } else {
        rect.setLeft(left ? x1 : x1 + innerMargin);
        alignment = Qt::AlignRight | Qt::AlignTop;
    }
    // A name wider than the room beside the ring stands whole: on two lines,
    // in a smaller face down to three quarters of the label font where that
    // is what it takes, in the first of these ways that keeps clear of the
    // names drawn before it; cut only where no way keeps it whole.
    const int room = rect.right() - rect.left() + 1;
    // Straight up or down, a name stands centred on its spoke between its two
    // neighbours' names, which end at their anchors: it takes no more than
    // the room between those where it can.
    const bool straight = ia == 90 || ia == 270;
    // The neighbours' anchors lie one sector to either side on the circle of radius R + 10, so
    // they are 2 * (R + 10) * sin(2 * pi / sectors) apart horizontally. With R at 130 and 8
    // sectors that is 197 pixels, less a blank on each side. With one or two sectors the sine is
    // about zero and there are no two neighbours to keep clear of, hence the plain room.
    const int between = straight && sectors > 2
                                ? int(2.0 * (R + 10) * std::sin(2.0 * M_PI / sectors))
                                          - 2 * metrics.horizontalAdvance(QLatin1Char(' '))
                                : room;
    const QRect single = rect;
    const int singleAlignment = alignment;
    // Works out the box and flags for one candidate and tells whether its letters miss the names
    // drawn so far. Both are written even when the answer is false, which the fallback below uses.
    // It starts from the single-line box each time, so one attempt does not carry over into the
    // next.
    const auto layOut = [&](const DiagramLabelFit &candidate, QRect &box, int &flags) {
        const QFontMetrics fitMetrics(candidate.font, painter->device());
        box = single;
        flags = singleAlignment;
        if (straight) {
            int widest = 0;
            for (const QString &line : candidate.lines)
                widest = std::max(widest, fitMetrics.horizontalAdvance(line));
            // A straight name is centred on its anchor whatever box was chosen above, so the
            // half's full width in that box counts for the room and not for the position.
            box.setLeft(p.x() - widest / 2);
            box.setWidth(widest + 1);
            flags = Qt::AlignHCenter | Qt::AlignTop;
        }
        if (candidate.lines.size() > 1) {
            // The second line grows away from the ring's middle line.
            const int extra = fitMetrics.lineSpacing() * (candidate.lines.size() - 1);
            if (ia > 180 && ia < 360)
                box.setTop(box.top() - extra);
            else if (ia == 0 || ia == 180)
                box.setTop(box.top() - extra / 2);
            box.setHeight(box.height() + extra);
        }
        // A pixel is taken off at the top and the bottom, so names on neighbouring lines whose
        // boxes merely touch do not count as colliding.
        const QRect letters
                = fitMetrics.boundingRect(box, flags, candidate.lines.join(QLatin1Char('\n')))
                          .adjusted(0, 1, 0, -1);
        return std::none_of(m_labelRects.cbegin(), m_labelRects.cend(),
                            [&letters](const QRect &other) { return other.intersects(letters); });
    };
    DiagramLabelFit fit;
    bool chosen = false;
    QVector<DiagramLabelFit> fallback;
    // The first pass keeps a straight name between its neighbours, the second lets it use the
    // whole room. For other names both widths are the same.
    for (const int width : {std::min(room, between), room}) {
        const QVector<DiagramLabelFit> candidates = sectorLabelFits(name, width, painter->device());
        if (fallback.isEmpty())
            fallback = candidates;
        for (const DiagramLabelFit &candidate : candidates) {
            QRect box;
            int flags = 0;
            if (layOut(candidate, box, flags)) {
                fit = candidate;
                rect = box;
                alignment = flags;
                chosen = true;
                break;
            }
        }
        if (chosen)
            break;
    }
    QString text;
    // No layout was free of collisions, but the name fits the width: the first candidate, in the
    // largest face that fits, is drawn whole although it touches another name.
    if (!chosen && !fallback.isEmpty()) {
        fit = fallback.first();
        layOut(fit, rect, alignment);
        chosen = true;
    }
    if (chosen) {
        text = fit.lines.join(QLatin1Char('\n'));
    } else {
        // Not even the smallest face on two lines fits the width. The name is shortened in the
        // normal font within the single-line box, and the cut is counted.
        fit.font = m_labelFont;
        text = metrics.elidedText(name, Qt::ElideRight, room);
        ++m_elidedLabels;
    }
    const QFont font = painter->font();
    painter->setFont(fit.font);
    QRect drawn;
    painter->drawText(rect, alignment, text, &drawn);
    painter->setFont(font);
    m_labelRects.append(drawn);
}

// Lists the ways a name fits the given width, the preferred ones first: from the full font size
// down in half points, and at one size the single line before the two lines. An empty list means
// that the name has to be cut. With a base of 8 points the sizes tried are 8, 7.5, 7, 6.5 and 6.
QVector<DiagramWidgetPrivate::DiagramLabelFit>
DiagramWidgetPrivate::sectorLabelFits(const QString &name, int room, QPaintDevice *device) const
{
    QVector<DiagramLabelFit> fits;
    // pointSizeF is -1 for a font that was set in pixels, so a size is assumed there to count down
    // from.
    const qreal base = m_labelFont.pointSizeF() > 0 ? m_labelFont.pointSizeF() : 7.0;
    const qreal floor = base * 0.75;
    // The places where a name may break: after a blank, or after a hyphen
    // within a word.
    QVector<int> breaks;
    // The first and last characters are left out, so a break has text on both sides and the look
    // at the next character stays inside the name.
    for (int i = 1; i < name.size() - 1; ++i) {
        const QChar c = name.at(i);
        if (c.isSpace() || (c == QLatin1Char('-') && !name.at(i + 1).isSpace()))
            breaks.append(i);
    }
    QFont font = m_labelFont;
    // The small tolerance keeps the last step from being lost to rounding when the size lands on
    // the floor.
    for (qreal size = base; size >= floor - 0.01; size -= 0.5) {
        font.setPointSizeF(size);
        const QFontMetrics metrics(font, device);
        if (metrics.horizontalAdvance(name) <= room)
            fits.append({font, QStringList{name}});
        // Two lines, broken where the longer of them is shortest.
        int bestWidth = INT_MAX;
        QStringList bestLines;
        for (int at : breaks) {
            const bool blank = name.at(at).isSpace();
            // A blank at the break is dropped, while a hyphen stays at the end of the first line:
            // "upper-left" becomes "upper-" and "left".
            const QString first = name.left(blank ? at : at + 1).trimmed();
            const QString second = name.mid(at + 1).trimmed();
            const int width
                    = std::max(metrics.horizontalAdvance(first), metrics.horizontalAdvance(second));
            if (width < bestWidth) {
                bestWidth = width;
                bestLines = QStringList{first, second};
            }
        }
        if (!bestLines.isEmpty() && bestWidth <= room)
            fits.append({font, bestLines});
    }
    return fits;
}

// Paints one ring of the static layer, from the bottom up: caption, zones, optimal circle, rings,
// marks, ring values, then spokes with their values and names. The places of the values are worked
// out before any line is drawn, because rings and spokes are clipped around them. It appends to
// the lists of boxes, which paint clears beforehand, once for both rings.
void DiagramWidgetPrivate::paintHalf(QPainter *painter, const QRect &half, bool left,
                                     const QVector<DiagramSector> &sectors,
                                     const QVector<DiagramMark> &marks, bool dark, bool sideLabels)
{
    const Ring ring = ringGeometry(half, left, sideLabels);
    const int R = ring.drawRadius;
    const QPoint c = ring.centre;
    (left ? m_leftCenter : m_rightCenter) = c;
    m_radius = R;
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setRenderHint(QPainter::TextAntialiasing, true);

    // Caption, in blue where that reads on the page.
    painter->setFont(m_captionFont);
    painter->setPen(readableColor(organBlue, pageColor(dark)));
    const int h = QFontMetrics(m_captionFont, painter->device()).height();
    // A ring that fills the height leaves less than a line above it; the
    // caption then keeps one line at the top instead of leaving the picture.
    const int captionBottom = std::max(c.y() - R - 6 - R / 10 - h, half.top() + h - 1);
    const QRect captionBox(QPoint(c.x() - ring.w / 2, half.top()),
                           QPoint(c.x() - ring.w / 2 + ring.w - 1, captionBottom));
    painter->drawText(captionBox, Qt::AlignHCenter | Qt::AlignBottom,
                      left ? tr("Left") : tr("Right"));

    if (m_showZones) {
        for (const ColorStop &stop : qAsConst(m_colorScale)) {
            const int r = scaleRadius(R, stop.value);
            // A stop at or below the minimum has no disc to show.
            if (r <= 0)
                continue;
            painter->setPen(stop.color);
            painter->setBrush(stop.color);
            painter->drawEllipse(c, r, r);
        }
    }

    if (m_showOptimalCircle) {
        const int r = scaleRadius(R, m_optimalValue);
        if (r > 0) {
            painter->setBrush(Qt::NoBrush);
            painter->setPen(QPen(QColor(0, 255, 0, 190), 7));
            painter->drawEllipse(c, r, r);
        }
    }

    painter->setFont(m_labelFont);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(organGrey);
    const QFontMetrics labelMetrics(m_labelFont, painter->device());
    const int n = sectors.size();
    // The text of a wide value serves as the common width, so the values of the sectors start at
    // the same distance from the centre.
    const int tw = labelMetrics.horizontalAdvance(QStringLiteral("+9.99"));
    const int fh = labelMetrics.height();
    // Where each sector's value stands along its spoke, turned with it: the
    // box it is drawn in, and whether it is turned over to read upright.
    const auto sectorValueBox = [&](int k, QTransform *turn, bool *facingLeft) {
        const double a = sectorAngle(k, n, left);
        QTransform t;
        t.translate(c.x(), c.y());
        t.rotate(a);
        QRect box(QPoint(R - tw, -2 - fh), QPoint(R - 1, fh - 3));
        *facingLeft = left ? (a > -270.0 && a < -90.0) : a > 90.0;
        if (*facingLeft) {
            t.rotate(180.0);
            t.translate(tw - 2 * R, 0);
            box.translate(0, fh + 2);
        }
        *turn = t;
        return box;
    };
    const bool sectorValues = sideLabels && m_showValues;
    QVector<QRect> sectorValueRects;
    // The values' own texts, turned with their spokes: the rings do not run
    // through their digits ("3.30" read "3 30" with an arc over its point).
    QRegion sectorValueRoom;
    if (sectorValues) {
        for (int k = 0; k < n; ++k) {
            QTransform turn;
            bool facingLeft = false;
            const QRect box = sectorValueBox(k, &turn, &facingLeft);
            sectorValueRects.append(turn.mapRect(box));
            const QRect text = labelMetrics.boundingRect(
                    box, (facingLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop,
                    sectorValueText(sectors.at(k).value));
            const QPolygon shape = turn.map(QPolygon(text.adjusted(-1, 0, 1, 0), true));
            m_sectorValueShapes.append(shape);
            sectorValueRoom += QRegion(shape);
        }
    }
    // From the outer ring inwards, each ring's value left of the centre; the
    // rings near the centre stand closer than their values are wide, so a
    // value that would run into the one before it is left out, and so is
    // one that the outer sectors' values would stand on.
    int freeFrom = INT_MIN;
    struct RingValue
    {
        QPoint base;
        QString text;
    };
    QVector<RingValue> ringValues;
    // Where the rings and spokes are drawn: around the ring, but for the
    // values, which stand on their zones alone.
    QRegion lineRoom(QRect(c.x() - R - 20, c.y() - R - 20, 2 * R + 41, 2 * R + 41));
    lineRoom -= sectorValueRoom;
    const bool lineGaps = !sectorValueRoom.isEmpty();
    // The rings at the minimum and the maximum get no value. Going from the outside in, x grows as
    // the radius shrinks, so a single bound, freeFrom, is enough to keep the values apart.
    for (int v = m_maxValue - 1; v >= m_minValue + 1 && sideLabels && m_showValues; --v) {
        const int r = scaleRadius(R, v);
        const QString text = QString::number(double(v), 'f', 1);
        const int x = int(c.x() - r + 3.0);
        if (x < freeFrom)
            continue;
        const QPoint base(x, c.y() + labelMetrics.ascent() / 2);
        const QRect valueRect(base.x() - 2, base.y() - labelMetrics.ascent() - 1,
                              labelMetrics.horizontalAdvance(text) + 4, labelMetrics.height() + 2);
        if (std::any_of(sectorValueRects.cbegin(), sectorValueRects.cend(),
                        [&valueRect](const QRect &box) { return box.intersects(valueRect); }))
            continue;
        ringValues.append({base, text});
        const QRect box(base.x(), base.y() - labelMetrics.ascent(),
                        labelMetrics.horizontalAdvance(text), labelMetrics.height());
        m_ringValueRects.append(box);
        // One more pixel on each side is kept free of lines, the same margin that paint uses when
        // it lays these values back over the diagram lines.
        lineRoom -= box.adjusted(-1, -1, 1, 1);
        // A value's width of room before the next value at least: closer,
        // with only a ring between them, the values read as one row of
        // numbers, so every other one is left out (at every size the
        // diagram is drawn, in the window and in both reports).
        freeFrom = x + 2 * labelMetrics.horizontalAdvance(text);
    }
    // The clip is undone right after the rings, so the outer circle, the marks and the values'
    // texts are drawn whole.
    painter->save();
    if (!ringValues.isEmpty() || lineGaps)
        painter->setClipRegion(lineRoom, Qt::IntersectClip);
    for (int v = m_maxValue - 1; v >= m_minValue + 1; --v) {
        const int r = scaleRadius(R, v);
        if (r > 0)
            painter->drawEllipse(c, r, r);
    }
    painter->restore();

    if (R > 0) {
        painter->setPen(QPen(m_lineColor, 2));
        painter->drawEllipse(c, R, R);
    }

    if (m_showMarks)
        for (const DiagramMark &mark : marks)
            drawSectorWedge(painter, c, R - 1, mark.sector, n, left, mark.color);

    // The values over the marks; the spokes, which crowd towards the
    // centre, break off around them too.
    painter->setPen(organGrey);
    for (const RingValue &value : qAsConst(ringValues))
        painter->drawText(value.base, value.text);

    if (n == 0)
        return;
    // Each spoke starts 15 pixels from the centre, which keeps the lines from running together
    // there. The painter is moved and turned per spoke, so save and restore have to enclose this
    // part.
    for (int k = 0; k < n; ++k) {
        const double a = sectorAngle(k, n, left);
        painter->save();
        if (!ringValues.isEmpty() || lineGaps)
            painter->setClipRegion(lineRoom, Qt::IntersectClip);
        painter->translate(c);
        painter->rotate(a);
        painter->setPen(m_lineColor);
        if (!sideLabels) {
            painter->drawLine(15, 0, R, 0);
        } else {
            painter->drawLine(15, 0, R + 3, 0);
            // The spoke's clip leaves out the very place where the value stands, so it has to be
            // switched off before the dot and the value are drawn.
            painter->setClipping(false);
            painter->setBrush(m_lineColor);
            painter->drawEllipse(QRect(QPoint(R + 6, -2), QPoint(R + 9, 1)));
            if (m_showValues) {
                painter->setFont(m_labelFont);
                // On the zone rings, or, without them, on the page.
                painter->setPen(m_showZones ? organRed : readableColor(organRed, pageColor(dark)));
                painter->setBrush(Qt::NoBrush);
                QRect box(QPoint(R - tw, -2 - fh), QPoint(R - 1, fh - 3));
                int alignment = Qt::AlignLeft | Qt::AlignTop;
                const bool facingLeft = left ? (a > -270.0 && a < -90.0) : a > 90.0;
                if (facingLeft) {
                    painter->rotate(180.0);
                    painter->translate(tw - 2 * R, 0);
                    box.translate(0, fh + 2);
                    alignment = Qt::AlignRight | Qt::AlignTop;
                }
                const QString text = sectorValueText(sectors.at(k).value);
                painter->drawText(box, alignment, text);
                // The painter's transform holds the spoke's turn and also the shift paint gave the
                // layer, so these boxes are upright ones counted from the top left corner of the
                // picture.
                m_sectorValueRects.append(
                        painter->transform().mapRect(painter->boundingRect(box, alignment, text)));
            }
        }
        painter->restore();
        // The name is placed in unturned coordinates, hence after the restore. That also brought
        // back the earlier font and pen, so both are set again.
        if (sideLabels) {
            painter->setFont(m_labelFont);
            painter->setPen(dark ? organWhite : organGrey);
            drawSectorLabel(painter, half, left, c, R, a, sectors.at(k).name, n);
        }
    }
}

// Joins the sector values of one side into a closed line, in the same geometry as the ring below
// it. The current diagram's line is three times as wide when highlighting is on. A side without
// sectors draws nothing, which also protects the closing step that reads the first point.
void DiagramWidgetPrivate::drawDiagramLine(QPainter *painter, const QRect &half, bool left,
                                           const QVector<DiagramSector> &sectors, bool highlighted,
                                           const QColor &color, int penWidth, bool sideLabels)
{
    const Ring ring = ringGeometry(half, left, sideLabels);
    (left ? m_leftCenter : m_rightCenter) = ring.centre;
    m_radius = ring.lineRadius;
    const int n = sectors.size();
    if (n == 0)
        return;
    const int width = highlighted && m_highlightSelected ? 3 * penWidth : penWidth;
    painter->setPen(QPen(color, width));
    painter->setBrush(Qt::NoBrush);
    QPolygon points;
    for (int k = 0; k < n; ++k) {
        const double a = sectorAngle(k, n, left) * M_PI / 180.0;
        // A value above the maximum is drawn on the outer ring. With a range of 0 to 10 and a line
        // radius of 130, a 12 is taken as 10 and lands at 130.
        const int r
                = scaleRadius(ring.lineRadius, std::min(sectors.at(k).value, double(m_maxValue)));
        points << QPoint(ring.centre.x() + int(r * std::cos(a)),
                         ring.centre.y() + int(r * std::sin(a)));
    }
    points << points.first();
    painter->drawPolyline(points);
}

// The box is eight pixels wider than the text, centred below its ring, and filled with a colour
// chosen from the value.
void DiagramWidgetPrivate::drawSummaryBox(QPainter *painter, const QPoint &centre, int top,
                                          double value) const
{
    const QString text = tr("HS = %1").arg(value, 0, 'f', 2);
    painter->setFont(m_titleFont);
    const QRect b = QFontMetrics(m_titleFont, painter->device()).boundingRect(text);
    const QRect box(centre.x() - (b.width() + 7) / 2, top, b.width() + 8, b.height());
    painter->setPen(organGrey);
    painter->setBrush(deviationLevelColor(value));
    painter->drawRects(&box, 1);
    painter->drawText(box, Qt::AlignCenter, text);
}

// Draws the whole diagram into the given rectangle: it renews the static layer if needed, copies
// it, and then adds hover wedge and lines. The fonts are derived from the painter first, since the
// space for the summary boxes is measured with one of them. Without diagrams nothing is drawn.
void DiagramWidgetPrivate::paint(QPainter *painter, const QRect &rect, bool dark)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    m_labelFont = painterFontForPixels(painter, 10);
    m_captionFont = painterFontForPixels(painter, 12);
    m_titleFont = painterFontForPixels(painter, 14);
    painter->setFont(m_labelFont);

    const int x1 = rect.left();
    const int y1 = rect.top();
    const int x2 = rect.right();
    const int y2 = rect.bottom();
    int bottom = y2;
    if (m_showParams)
        bottom = y2 - (3 * QFontMetrics(m_captionFont, painter->device()).height()) / 2;

    if (m_diagrams.isEmpty())
        return;
    const int current
            = m_currentIndex >= 0 && m_currentIndex < m_diagrams.size() ? m_currentIndex : 0;
    const DiagramRecord &record = m_diagrams.at(current);
    // The right edge of a QRect is its left plus its width less one, so this asks for at least 540
    // by 270 pixels. The flag governs more than the names: without it the values on rings and
    // spokes are left out as well.
    const bool sideLabels = x2 - x1 > 538 && y2 - y1 > 268 && m_showLabels;
    const int xm = (x1 + x2) / 2;
    // Both halves contain the column xm, which makes the right half's left edge the middle line
    // that drawSectorLabel mirrors names about.
    const QRect leftHalf(QPoint(x1, y1), QPoint(xm, bottom));
    const QRect rightHalf(QPoint(xm, y1), QPoint(x2, bottom));

    // The geometry of the value lines, which the hover wedge and the hit test
    // use, is that of this paint even when the static layer is reused.
    const Ring leftRing = ringGeometry(leftHalf, true, sideLabels);
    const Ring rightRing = ringGeometry(rightHalf, false, sideLabels);

    const double ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    // The pixmap counts device pixels, so its size is divided by its own ratio before it is
    // compared with the rectangle. A 1200 pixel wide layer at a ratio of 2 covers 600.
    const QSize cachedSize
            = m_cache.isNull() ? QSize()
                               : QSize(qRound(m_cache.width() / m_cache.devicePixelRatioF()),
                                       qRound(m_cache.height() / m_cache.devicePixelRatioF()));
    // The layer's texts take their colours from the page: a change of theme
    // (or a picture for paper) paints it anew, and so does another pixel
    // ratio (a report's picture of the size the view has, at three pixels a
    // point).
    if (m_cache.isNull() || cachedSize != rect.size() || m_cacheDark != dark
        || !qFuzzyCompare(m_cache.devicePixelRatioF(), ratio)) {
        m_cacheDark = dark;
        // A layer handed over through givePixmaps is used up here if its size in device pixels is
        // right.
        m_cache = diagramGivenOrNew(
                m_givenLayer, QSize(qRound(rect.width() * ratio), qRound(rect.height() * ratio)));
        m_cache.setDevicePixelRatio(ratio);
        m_cache.fill(Qt::transparent);
        QPainter layer(&m_cache);
        // The halves are given in the painter's coordinates, while the pixmap starts at (0, 0).
        layer.translate(-x1, -y1);
        // These lists describe the layer now being painted and are appended to while that happens.
        // They are kept with the cache, as later paints that reuse it still need the places of the
        // ring values.
        m_labelRects.clear();
        m_ringValueRects.clear();
        m_sectorValueRects.clear();
        m_sectorValueShapes.clear();
        m_elidedLabels = 0;
        adjustScaleForAge(record.age);
        paintHalf(&layer, leftHalf, true, record.leftSectors, m_leftMarks, dark, sideLabels);
        paintHalf(&layer, rightHalf, false, record.rightSectors, m_rightMarks, dark, sideLabels);
        if (m_showTitle) {
            layer.setFont(m_titleFont);
            layer.setPen(readableColor(organBlue, pageColor(dark)));
            layer.drawText(rect, Qt::AlignHCenter | Qt::AlignTop, record.name);
        }
        if (m_showParams) {
            drawSummaryBox(&layer, leftRing.centre, bottom, record.leftValue);
            drawSummaryBox(&layer, rightRing.centre, bottom, record.rightValue);
        }
        // Painting on the pixmap has to end before the pixmap itself is drawn below.
        layer.end();
    }
    painter->drawPixmap(QPoint(x1, y1), m_cache);

    // Replaces what paintHalf left in these members. There the radius is that of the painted ring,
    // which is two pixels smaller when there are no side labels.
    m_leftCenter = leftRing.centre;
    m_rightCenter = rightRing.centre;
    m_radius = rightRing.lineRadius;

    const bool anyVisible = std::any_of(m_diagrams.cbegin(), m_diagrams.cend(),
                                        [](const DiagramRecord &d) { return d.visible; });
    if (!anyVisible)
        return;
    if (m_hoverSector >= 0 && (m_hoverLeft || m_hoverRight)) {
        const int n = m_hoverLeft ? record.leftSectors.size() : record.rightSectors.size();
        drawSectorWedge(painter, m_hoverLeft ? m_leftCenter : m_rightCenter, m_radius - 1,
                        m_hoverSector, n, m_hoverLeft, QColor(255, 255, 255, 120));
    }
    // The other diagrams come first, so the current one lies on top of them.
    for (int i = 0; i < m_diagrams.size(); ++i) {
        const DiagramRecord &d = m_diagrams.at(i);
        if (i == current || !d.visible)
            continue;
        drawDiagramLine(painter, leftHalf, true, d.leftSectors, false, d.color, d.penWidth,
                        sideLabels);
        drawDiagramLine(painter, rightHalf, false, d.rightSectors, false, d.color, d.penWidth,
                        sideLabels);
    }
    if (record.visible) {
        drawDiagramLine(painter, leftHalf, true, record.leftSectors, true, record.color,
                        record.penWidth, sideLabels);
        drawDiagramLine(painter, rightHalf, false, record.rightSectors, true, record.color,
                        record.penWidth, sideLabels);
    }
    // The rings' values stand over the lines: a line that crosses one (the
    // lines of a comparison cross them near the centres, and the current
    // line is three times as wide) runs under it: the static layer, where
    // the value stands alone on its zone, is laid back over the lines there.
    if (!m_ringValueRects.isEmpty()) {
        QRegion patches;
        for (const QRect &box : qAsConst(m_ringValueRects))
            patches += box.adjusted(-1, -1, 1, 1);
        painter->save();
        painter->setClipRegion(patches, Qt::IntersectClip);
        painter->drawPixmap(QPoint(x1, y1), m_cache);
        // The layer just laid back covers the wedge in these patches, so it is drawn again, within
        // the clip.
        if (m_hoverSector >= 0 && (m_hoverLeft || m_hoverRight)) {
            const int n = m_hoverLeft ? record.leftSectors.size() : record.rightSectors.size();
            drawSectorWedge(painter, m_hoverLeft ? m_leftCenter : m_rightCenter, m_radius - 1,
                            m_hoverSector, n, m_hoverLeft, QColor(255, 255, 255, 120));
        }
        painter->restore();
    }
}

// Finds the sector under the mouse in the current diagram, stores it as the hover state and puts
// its name into the tool tip. The result tells whether that state changed, not whether a sector
// was hit: moving from a sector to the empty page gives true with an empty tool tip.
bool DiagramWidgetPrivate::itemAt(QMouseEvent *event, QString *toolTip)
{
    if (toolTip)
        toolTip->clear();
    if (m_currentIndex < 0 || m_currentIndex >= m_diagrams.size() || !event)
        return false;
    const int oldSector = m_hoverSector;
    const bool oldLeft = m_hoverLeft;
    const bool oldRight = m_hoverRight;
    clearHover();
    const QPoint p = event->localPos().toPoint();
    const DiagramRecord &record = m_diagrams.at(m_currentIndex);

    double theta = 0.0;
    const QVector<DiagramSector> *sectors = nullptr;
    const double dl
            = std::hypot(double(p.x() - m_leftCenter.x()), double(p.y() - m_leftCenter.y()));
    // The hit area reaches 15 pixels beyond the ring, over the dots at the ends of the spokes.
    // Where the two areas overlap, the left ring is taken.
    if (dl < m_radius + 15) {
        // A point exactly on the centre has no direction and so belongs to no sector.
        if (dl == 0.0)
            return false;
        // The angle is measured from straight up, counterclockwise here and clockwise on the right
        // ring, the same way sectorAngle numbers the sectors. The x difference is therefore
        // reversed between the two.
        theta = std::atan2(double(m_leftCenter.x() - p.x()), double(m_leftCenter.y() - p.y()));
        sectors = &record.leftSectors;
        m_hoverLeft = true;
    } else {
        const double dr
                = std::hypot(double(p.x() - m_rightCenter.x()), double(p.y() - m_rightCenter.y()));
        if (dr < m_radius + 15) {
            if (dr == 0.0)
                return false;
            theta = std::atan2(double(p.x() - m_rightCenter.x()),
                               double(m_rightCenter.y() - p.y()));
            sectors = &record.rightSectors;
            m_hoverRight = true;
        }
    }

    if (sectors) {
        const int n = sectors->size();
        if (n == 0) {
            m_hoverLeft = false;
            m_hoverRight = false;
        } else {
            const double step = 2.0 * M_PI / n;
            // Half a step is added because a sector lies around its spoke and does not start at
            // it. With 8 sectors, a point straight to the right of the right centre is at 90
            // degrees; 112.5 divided by 45 is 2.5, which gives sector 2.
            theta += step / 2.0;
            while (theta < 0.0)
                theta += 2.0 * M_PI;
            while (theta > 2.0 * M_PI)
                theta -= 2.0 * M_PI;
            int index = int(theta / step);
            // An angle of exactly a full turn, or one rounded up to it, belongs to sector 0 again.
            if (index >= n)
                index = 0;
            m_hoverSector = index;
            if (toolTip)
                *toolTip = sectors->at(index).name;
        }
    }
    return m_hoverSector != oldSector || m_hoverLeft != oldLeft || m_hoverRight != oldRight;
}

void DiagramWidgetPrivate::clearHover()
{
    m_hoverSector = -1;
    m_hoverLeft = false;
    m_hoverRight = false;
}

// Answers for the sector that itemAt stored, without looking at the event's position. The event
// must come from the left button, which a plain move does not. When the result is false the output
// arguments are left untouched.
bool DiagramWidgetPrivate::hoveredItem(QMouseEvent *event, QString &name, double &value,
                                       FingerType::Type &finger, int &sector) const
{
    if (m_currentIndex < 0 || m_currentIndex >= m_diagrams.size() || !event
        || event->button() != Qt::LeftButton || m_hoverSector < 0 || !(m_hoverLeft || m_hoverRight))
        return false;
    const DiagramRecord &record = m_diagrams.at(m_currentIndex);
    const QVector<DiagramSector> &sectors = m_hoverLeft ? record.leftSectors : record.rightSectors;
    // The hover state can come from a time when another diagram with more sectors was selected.
    if (m_hoverSector >= sectors.size())
        return false;
    const DiagramSector &hovered = sectors.at(m_hoverSector);
    name = hovered.name;
    value = hovered.value;
    finger = hovered.finger;
    sector = hovered.sector;
    return true;
}

// Paints the diagram on white in the light colours, whatever theme the view has. A negative width
// or height selects 1400 by 600 for both. The static layer in the cache is then that of this
// picture, and the next paint of the view renews it if size, theme or ratio differ.
QPixmap DiagramWidgetPrivate::toPixmap(int width, int height, double ratio)
{
    if (width < 0 || height < 0) {
        width = 1400;
        height = 600;
    }
    QPixmap pixmap = diagramGivenOrNew(m_givenPicture, pixmapSize(width, height, ratio));
    pixmap.fill(Qt::white);
    // The ratio has to be set before the painter is opened, so that paint can work in logical
    // coordinates and the fonts and lines are scaled with them.
    pixmap.setDevicePixelRatio(ratio);
    QPainter painter(&pixmap);
    paint(&painter, QRect(0, 0, width, height), false);
    painter.end();
    // If the cached layer still fitted, paint had no use for the given one, so it is released
    // here.
    m_givenLayer = QPixmap();
    return pixmap;
}

// The size in device pixels that toPixmap uses, with the same default, so a caller can prepare a
// pixmap that will be accepted. 1400 by 600 at a ratio of 3 gives 4200 by 1800.
QSize DiagramWidgetPrivate::pixmapSize(int width, int height, double ratio)
{
    if (width < 0 || height < 0) {
        width = 1400;
        height = 600;
    }
    return QSize(qRound(width * ratio), qRound(height * ratio));
}

// Hands over pixmaps for the next picture and its static layer, to spare new ones of the same
// size. What was held before goes away with the parameters. The caller should not keep copies:
// QPixmap shares its data, and filling a shared one allocates new data, which loses the saving.
void DiagramWidgetPrivate::givePixmaps(QPixmap picture, QPixmap layer)
{
    m_givenPicture.swap(picture);
    m_givenLayer.swap(layer);
}
