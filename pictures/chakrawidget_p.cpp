/*
 * Draws seven discs per stored entry over a body silhouette, placed by asymmetry and sized by
 * value, in a simple or a full look. paint() drives it: it stores the area, picks the fonts, runs
 * computeLayout() and only then draws from back to front, because bands, discs and hit tests read
 * the layout members. chakraAt() therefore needs an earlier paint. Silhouette, background and glow
 * images are kept between paints; the silhouette is checked there by height alone, so setters that
 * change its look must drop it.
 */
#include "pictures/chakrawidget_p.h"

#include "app/appconfig.h"
#include "app/bidihelpers.h"
#include "app/drawhelpers.h"
#include "app/imagehelpers.h"
#include "app/svgcache.h"
#include "app/texthelpers.h"
#include "display/colorbyindex.h"
#include "document/datafile.h"
#include "interpretation/chakrainfo.h"
#include "interpretation/chakrainformation.h"
#include "widgets/readablecolors.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>

namespace {

// Rounds halves upwards, also below zero: 2.5 gives 3 and -2.5 gives -2.
int chakraNearest(double x)
{
    return int(std::floor(x + 0.5));
}

// k counts from 0; a chakra without information gets grey, so drawing goes on without a null check
// at each caller.
QColor chakraColour(int k)
{
    const ChakraInfo *info = ChakraInformation::instance()->chakra(k);
    return info ? info->color() : QColor(Qt::gray);
}

QColor chakraAltColour(int k)
{
    const ChakraInfo *info = ChakraInformation::instance()->chakra(k);
    return info ? info->altColor() : QColor(Qt::gray);
}

// A painter without a device counts as ratio 1, so sizes in device pixels then equal logical ones.
double chakraPixelRatio(const QPainter *painter)
{
    return painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
}

} // namespace

// Builds the ball brushes once. ObjectBoundingMode makes the gradient coordinates fractions of the
// shape being filled, so one brush per chakra fits every disc radius. The focal point at (0.3,
// 0.3) puts the highlight up and to the left of the centre.
ChakraWidgetPrivate::ChakraWidgetPrivate()
{
    for (int k = 0; k < 7; ++k) {
        const QColor c = chakraColour(k);
        QRadialGradient gradient(QPointF(0.5, 0.5), 1.0, QPointF(0.3, 0.3));
        gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
        gradient.setColorAt(0.0, c.lighter(150));
        gradient.setColorAt(0.3, c);
        gradient.setColorAt(0.5, c.darker(200));
        gradient.setColorAt(0.8, QColor(0, 0, 0));
        gradient.setColorAt(1.0, QColor(0, 0, 0));
        m_ballBrushes[size_t(k)] = QBrush(gradient);
    }
}

// Returns false and leaves the entries untouched when the file is null or its parameters are
// missing or not loaded. On success the new entry becomes the current one.
bool ChakraWidgetPrivate::addExperiment(const DataFile *file, const QString &name, bool after)
{
    const ChakraParams *params = file ? file->chakraParams(after) : nullptr;
    if (!params || !params->loaded())
        return false;
    ChakraEntry entry;
    // The size is read before the append, so the first entry takes colour 0, the second colour 1,
    // and so on.
    entry.colour = colorByIndex(quint32(m_entries.size()));
    entry.name = name;
    entry.sex = file->userSex();
    entry.comments = file->comments();
    entry.midValue = params->midValue();
    entry.midAlign = params->midAlign();
    for (int k = 0; k < 7; ++k) {
        // A missing chakra keeps the zeros that ChakraEntry starts with: it is still drawn, at the
        // smallest radius and on the middle line.
        const ChakraParam *chakra = params->chakra(k);
        if (!chakra)
            continue;
        entry.values[size_t(k)] = chakra->value();
        entry.asymmetries[size_t(k)] = chakra->asymmetry();
        entry.alignments[size_t(k)] = chakra->align();
    }
    m_entries.append(entry);
    m_currentEntry = m_entries.size() - 1;
    // The new current entry may have another sex, which selects a different silhouette.
    m_bodyCache = QPixmap();
    return true;
}

// Removes the entries and what refers to them by index. Title, view modes and the background and
// glow images stay, as they don't depend on the entries.
void ChakraWidgetPrivate::clear()
{
    m_entries.clear();
    m_circlesVisible = false;
    m_hoveredChakra = -1;
    m_currentEntry = -1;
    m_bodyCache = QPixmap();
}

// The index is stored unchecked. One out of range means no current entry: currentEntryData()
// fails, chakraAt() finds nothing and paint() draws outlines only.
void ChakraWidgetPrivate::setCurrentEntry(int index)
{
    m_currentEntry = index;
    m_bodyCache = QPixmap();
}

// Copies the current entry out; when it returns false, the caller's entry is left as it was.
bool ChakraWidgetPrivate::currentEntryData(ChakraEntry &entry) const
{
    if (m_currentEntry < 0 || m_currentEntry >= m_entries.size())
        return false;
    entry = m_entries.at(m_currentEntry);
    return true;
}

// Each view uses its own silhouette image at the same height, so paint() would keep showing the
// old one if the cache were not dropped here. An unchanged value returns early and saves a
// rebuild.
void ChakraWidgetPrivate::setSimpleView(bool simple)
{
    if (simple == m_simpleView)
        return;
    m_simpleView = simple;
    m_bodyCache = QPixmap();
}

void ChakraWidgetPrivate::setOnlyCenters(bool onlyCenters)
{
    if (onlyCenters == m_onlyCenters)
        return;
    m_onlyCenters = onlyCenters;
    m_bodyCache = QPixmap();
}

// Both values are read before the group is closed, then passed through the setters so that the
// silhouette is dropped if a mode really changes. The keys must match those in writeSettings().
void ChakraWidgetPrivate::readSettings(const QString &group)
{
    AppConfig *config = AppConfig::instance();
    config->beginGroup(group);
    const bool simple = config->boolValue(QStringLiteral("simpleview"), true);
    const bool onlyCenters = config->boolValue(QStringLiteral("onlyCenters"), false);
    config->endGroup();
    setSimpleView(simple);
    setOnlyCenters(onlyCenters);
}

void ChakraWidgetPrivate::writeSettings(const QString &group) const
{
    AppConfig *config = AppConfig::instance();
    config->beginGroup(group);
    config->setValue(QStringLiteral("simpleview"), m_simpleView);
    config->setValue(QStringLiteral("onlyCenters"), m_onlyCenters);
    config->endGroup();
}

// Changes the last added entry, which need not be the current one. Values are stored as given,
// since chakraCentre() and chakraRadius() limit them when drawing. The silhouette doesn't depend
// on them, so its cache stays.
void ChakraWidgetPrivate::setChakraValues(int k, double value, double asymmetry, double align)
{
    if (m_entries.isEmpty() || k < 0 || k > 6)
        return;
    ChakraEntry &entry = m_entries.last();
    entry.values[size_t(k)] = value;
    entry.asymmetries[size_t(k)] = asymmetry;
    entry.alignments[size_t(k)] = align;
}

// Turns the area into the row step, the radius limits and the horizontal scale. It measures with
// m_numberFont, so that font must be set first.
void ChakraWidgetPrivate::computeLayout(const QRect &area, QPainter *painter)
{
    const int h = area.height();
    // Seven rows in 7.5 steps leave half a step above the top row: a height of 750 gives a step of
    // 100, with rows 100 to 700 above the bottom.
    m_step = int(h / 7.5);
    m_minRadius = 5;
    // Half a step at most for normal word spacing, so discs in neighbouring rows can touch but not
    // overlap. A step of 100 gives 50.
    m_maxRadius = int(m_step / 2 - 2.0 * m_numberFont.wordSpacing());
    const QRect zero = painter ? QFontMetrics(m_numberFont, painter->device()).boundingRect('0')
                               : QFontMetrics(m_numberFont).boundingRect('0');
    const int labelWidth = zero.right() - zero.left() + 5;
    // The scale ends are inset by the label and one full radius, so the largest disc at either
    // extreme stays clear of the row numbers.
    m_leftX = area.left() + labelWidth + m_maxRadius;
    m_rightX = area.right() - labelWidth - m_maxRadius;
    m_span = m_rightX - m_leftX;
    m_centreX = (area.left() + area.right()) / 2;
}

// Maps asymmetry -3..3 to the scale from right to left, so positive values lie on the left. With
// m_rightX 540 and m_span 480, asymmetry 1 gives q = 4 and x = 540 - 320 = 220. Values beyond the
// range stick to the ends. Chakra 0 sits one step above the bottom. Bad indexes give a null point.
QPoint ChakraWidgetPrivate::chakraCentre(int entry, int k) const
{
    if (entry < 0 || entry >= m_entries.size() || k < 0 || k > 6)
        return QPoint();
    const double asymmetry = m_entries.at(entry).asymmetries[size_t(k)];
    double q = 3.0 + asymmetry;
    if (asymmetry < -3.0)
        q = 0.0;
    else if (asymmetry > 3.0)
        q = 6.0;
    return QPoint(m_rightX - int(q * m_span / 6.0), m_area.bottom() - m_step * (k + 1));
}

// Grows linearly from m_minRadius at value 0 to m_maxRadius at value 8, with values outside
// limited to that range. For radii 5 and 50, value 4 gives 5 + int(22.5) = 27.
int ChakraWidgetPrivate::chakraRadius(int entry, int k) const
{
    if (entry < 0 || entry >= m_entries.size() || k < 0 || k > 6)
        return 0;
    const double v = qBound(0.0, m_entries.at(entry).values[size_t(k)], 8.0);
    return m_minRadius + int(v * (m_maxRadius - m_minRadius) * 0.125);
}

// Tests the discs of the current entry alone, lowest first, and returns the first hit; a point
// exactly on the edge counts as inside.
int ChakraWidgetPrivate::chakraAt(int x, int y) const
{
    if (m_currentEntry < 0 || m_currentEntry >= m_entries.size())
        return -1;
    for (int k = 0; k < 7; ++k) {
        const QPoint centre = chakraCentre(m_currentEntry, k);
        const double dx = x - centre.x();
        const double dy = y - centre.y();
        if (chakraRadius(m_currentEntry, k) >= std::sqrt(dx * dx + dy * dy))
            return k;
    }
    return -1;
}

// Works in device pixels; the caller sets the pixel ratio on the result. Any sex other than 0
// selects the woman's image.
QPixmap ChakraWidgetPrivate::buildBody(const QSize &deviceSize, int sex) const
{
    const int wd = deviceSize.width();
    const int hd = deviceSize.height();
    const QString word = sex != 0 ? QStringLiteral("woman") : QStringLiteral("man");
    if (!m_onlyCenters) {
        const QString path
                = QStringLiteral(":/images/%1-chakra%2.svg")
                          .arg(word, m_simpleView ? QString() : QStringLiteral("-black"));
        return SVGCache::pixmap(path, deviceSize, Qt::KeepAspectRatio);
    }
    // The front image is requested at 9/5 of the box and its top 5/9 kept, which brings the height
    // back to the box: 500 grows to 900 and is cut to 500. The figure thus appears larger, without
    // its lower part.
    const QSize bodySize(chakraNearest(chakraNearest(9.0 * wd) / 5.0),
                         chakraNearest(chakraNearest(9.0 * hd) / 5.0));
    const QPixmap whole = SVGCache::pixmap(QStringLiteral(":/images/%1-front.svg").arg(word),
                                           bodySize, Qt::KeepAspectRatio);
    QPixmap body = whole.copy(0, 0, whole.width(), (5 * whole.height()) / 9);
    const QSize spineSize(chakraNearest(chakraNearest(4.0 * wd) / 5.0),
                          chakraNearest(chakraNearest(4.0 * hd) / 5.0));
    const QPixmap spine = SVGCache::pixmap(QStringLiteral(":/images/vertebras-front.svg"),
                                           spineSize, Qt::KeepAspectRatio);
    if (!body.isNull() && !spine.isNull()) {
        QPainter painter(&body);
        // The spine is centred across and starts at 18% of the body height, 90 pixels down for a
        // height of 500.
        painter.drawPixmap((body.width() - spine.width()) / 2, body.height() * 9 / 50, spine);
    }
    return body;
}

// Paints three pairs of bands mirrored about the centre line. A sixth of the span is one unit of
// asymmetry, so the bands cover deviations up to 1, up to 2 and beyond 2.
void ChakraWidgetPrivate::drawBands(QPainter *painter, bool darkTheme)
{
    const int s = m_span / 6;
    // a is the distance from the centre to the left edge of the left band, b the distance to the
    // right edge of the right band, and wz their common width.
    struct Zone
    {
        int a;
        int b;
        int wz;
        QColor colour;
    };
    // The outer pair reaches one radius past the scale ends so that it also lies under discs at
    // the extremes. For a span of 480 and a radius of 50 the widths are 80, 80 and 240 - 160 + 50
    // = 130.
    const Zone zones[3] = {
            {s, s, s, QColor(179, 215, 156)},
            {2 * s, 2 * s, s, QColor(252, 245, 165)},
            {m_maxRadius + m_centreX - m_leftX, m_rightX + m_maxRadius - m_centreX,
             m_span / 2 - 2 * s + m_maxRadius, QColor(230, 133, 159)},
    };
    // The simple view tints the full height; the full view shows an opaque strip 20 pixels high at
    // the bottom.
    const int top = m_simpleView ? m_area.top() : m_area.bottom() - 19;
    const int bottom = m_area.bottom();
    painter->setPen(Qt::NoPen);
    for (const Zone &zone : zones) {
        QColor colour = zone.colour;
        if (m_simpleView)
            colour.setAlpha(darkTheme ? 60 : 30);
        painter->setBrush(colour);
        // QRect built from two points includes both corners, hence the -1 that keeps adjacent
        // bands from overlapping and darkening where they are translucent.
        painter->drawRect(QRect(QPoint(m_centreX - zone.a, top),
                                QPoint(m_centreX - zone.a + zone.wz - 1, bottom)));
        painter->drawRect(QRect(QPoint(m_centreX + zone.b - zone.wz, top),
                                QPoint(m_centreX + zone.b - 1, bottom)));
    }
}

// Returns a disc with a fading halo and a white symbol. One image is kept per chakra, and another
// size replaces it, so the returned reference should be used before the next call for the same k.
const QImage &ChakraWidgetPrivate::glowImage(int k, int radius, double ratio)
{
    const int rr = int(radius * ratio);
    const int g = int(m_glowWidth * ratio);
    const int R = rr + g;
    QImage &cached = m_glowImages[size_t(k)];
    if (!cached.isNull() && cached.width() == 2 * R)
        return cached;

    // Only the top left quarter is computed, with the disc centre at its lower right corner. Its
    // format is not premultiplied because the loop writes plain colour and alpha separately.
    const QColor fill = chakraAltColour(k);
    QImage quarter(R, R, QImage::Format_ARGB32);
    quarter.fill(fill);
    for (int j = 0; j < R; ++j) {
        QRgb *line = reinterpret_cast<QRgb *>(quarter.scanLine(j));
        const int y = j - R;
        for (int i = 0; i < R; ++i) {
            const int x = i - R;
            const double d = std::sqrt(double(x) * x + double(y) * y);
            // Inside the disc the solid fill stays.
            if (d <= rr)
                continue;
            const double t = d - rr;
            int alpha = 0;
            if (t <= g && g > 0) {
                // The halo fades with the square of the remaining distance: halfway through a 20
                // pixel glow f is 0.5 and alpha int(63.75) = 63. Testing g > 0 first avoids a
                // division by zero.
                const double f = 1.0 - t / g;
                alpha = int(f * f * 255.0);
            }
            line[i] = qRgba(fill.red(), fill.green(), fill.blue(), alpha);
        }
    }
    QImage full(2 * R, 2 * R, QImage::Format_ARGB32_Premultiplied);
    full.fill(Qt::transparent);
    {
        QPainter painter(&full);
        painter.drawImage(0, 0, quarter);
        painter.drawImage(R, 0, quarter.mirrored(true, false));
        painter.drawImage(0, R, quarter.mirrored(false, true));
        painter.drawImage(R, R, quarter.mirrored(true, true));
        // The symbol's square has a side of 5/4 of the radius, so its corners stay inside the
        // disc: radius 40 gives a side of 50 and corners about 35 from the centre.
        const int offset = R - (5 * rr) / 8;
        const int side = (5 * rr) / 4;
        SVGCache::render(QStringLiteral(":/images/chakra_%1_white.svg").arg(k + 1), &painter,
                         QRectF(offset, offset, side, side), Qt::KeepAspectRatio);
    }
    // Set after the painting, so the drawing above could use device pixels throughout.
    full.setDevicePixelRatio(ratio);
    cached = full;
    return cached;
}

// Other entries appear as bare outlines in their own colour; the current one is filled in a style
// set by the view mode. The centres-only mode is tested first and so wins over the simple view.
// entryIndex must be valid.
void ChakraWidgetPrivate::drawDiscs(QPainter *painter, int entryIndex, bool current)
{
    const ChakraEntry &entry = m_entries.at(entryIndex);
    const double ratio = chakraPixelRatio(painter);
    for (int k = 0; k < 7; ++k) {
        const QPoint centre = chakraCentre(entryIndex, k);
        const int r = chakraRadius(entryIndex, k);
        const QRect circle(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
        if (!current) {
            painter->setBrush(Qt::NoBrush);
            painter->setPen(entry.colour);
            painter->drawEllipse(circle);
            continue;
        }
        if (m_onlyCenters) {
            QColor colour = chakraColour(k);
            colour.setAlpha(196);
            painter->setPen(Qt::NoPen);
            painter->setBrush(colour);
            painter->drawEllipse(circle);
        } else if (m_simpleView) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(m_ballBrushes[size_t(k)]);
            painter->drawEllipse(circle);
        } else {
            // The target includes the glow on each side, matching the margin built into the image,
            // so the disc itself keeps radius r.
            const int outer = r + m_glowWidth;
            painter->drawImage(QRect(centre.x() - outer, centre.y() - outer, 2 * outer, 2 * outer),
                               glowImage(k, r, ratio));
        }
        // The hover ring lies 3 pixels outside the disc and belongs to the simple view.
        if (m_simpleView && m_hoveredChakra == k) {
            painter->setBrush(Qt::NoBrush);
            painter->setPen(QPen(chakraColour(k).darker(200), 2.0, Qt::SolidLine, Qt::SquareCap,
                                 Qt::BevelJoin));
            painter->drawEllipse(circle.adjusted(-3, -3, 3, 3));
        }
    }
}

void ChakraWidgetPrivate::paint(QPainter *painter, const QRect &area, bool darkTheme)
{
    // Stored before any drawing because chakraCentre() and drawBands() read it, and kept
    // afterwards for hit tests.
    m_area = area;
    painter->save();
    painter->setClipRect(area, Qt::ReplaceClip);
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);

    m_numberFont = painterFontForPixels(painter, 10);
    m_captionFont = painterFontForPixels(painter, 12);
    if (!m_simpleView)
        m_captionFont.setWeight(75);
    painter->setFont(m_numberFont);
    computeLayout(area, painter);
    const double ratio = chakraPixelRatio(painter);

    const int x1 = area.left();
    const int y1 = area.top();
    const int x2 = area.right();
    const int y2 = area.bottom();
    const int w = area.width();
    const int h = area.height();
    const int s = m_span / 6;
    const int c1 = m_centreX + s;
    const int c2 = m_centreX - s;

    // Background photograph of the full view.
    if (!m_simpleView) {
        // Loading and smooth scaling the photograph is costly, so it is redone only when the
        // area's size changes.
        if (QSize(w, h) != m_backgroundSize) {
            QPixmap source(QStringLiteral(":/images/chakrasbg.jpg"));
            m_background = source.scaled(QSize(chakraNearest(w * ratio), chakraNearest(h * ratio)),
                                         Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
            m_background.setDevicePixelRatio(ratio);
            m_backgroundSize = QSize(w, h);
        }
        // The scaled photograph covers the area and may exceed it in one direction. Centring gives
        // a negative offset there, and the clip cuts the rest: 600 high in an area of 400 starts
        // at -100.
        const double lw = m_background.width() / m_background.devicePixelRatioF();
        const double lh = m_background.height() / m_background.devicePixelRatioF();
        painter->drawPixmap(QPoint(x1 + int((w - lw) * 0.5), y1 + int((h - lh) * 0.5)),
                            m_background);
    }

    drawBands(painter, darkTheme);

    // Body silhouette of the current entry.
    const int bodyEntry
            = m_currentEntry >= 0 && m_currentEntry < m_entries.size() ? m_currentEntry : 0;
    // Without a valid current entry the first one decides the figure; without entries it is 0, the
    // man.
    const int sex = m_entries.isEmpty() ? 0 : m_entries.at(bodyEntry).sex;
    // One step shorter than the area and drawn half a step down, which leaves equal margins above
    // and below.
    const int bodyHeight = h - m_step;
    if (bodyHeight > 0) {
        if (m_bodyCache.isNull()
            || int(m_bodyCache.height() / m_bodyCache.devicePixelRatioF()) != bodyHeight) {
            m_bodyCache = buildBody(
                    QSize(chakraNearest(w * ratio), chakraNearest(bodyHeight * ratio)), sex);
            m_bodyCache.setDevicePixelRatio(ratio);
        }
        const double logicalWidth = m_bodyCache.width() / m_bodyCache.devicePixelRatioF();
        painter->drawPixmap(QPoint(int(x1 + (w - logicalWidth) * 0.5), y1 + m_step / 2),
                            m_bodyCache);
    }

    // Guide lines.
    QColor guide = !darkTheme && m_simpleView ? QColor(231, 231, 231) : QColor(255, 255, 255, 128);
    QPen guidePen(guide, m_simpleView ? 1 : 2, Qt::DashLine);
    painter->setPen(guidePen);
    // These mark asymmetry 1 on both sides and the ends of the scale; the full view adds the lines
    // for 2.
    QVector<int> guides{c2, c1, m_leftX, m_rightX};
    if (!m_simpleView)
        guides << c1 + s << c2 - s;
    for (int x : qAsConst(guides))
        painter->drawLine(x, y1, x, y2);
    if (m_simpleView) {
        painter->setPen(
                QPen(darkTheme ? QColor(255, 255, 255) : QColor(85, 85, 85), 1, Qt::DashLine));
        painter->drawLine(m_centreX, y1, m_centreX, y2);
    }

    // Row numbers and row lines of the simple view.
    const QRect zero = QFontMetrics(m_numberFont, painter->device()).boundingRect('0');
    // Must stay the same formula as in computeLayout(), or the row lines would no longer end where
    // the discs may begin.
    const int labelWidth = zero.right() - zero.left() + 5;
    if (m_simpleView) {
        const int ascent = QFontMetrics(m_numberFont, painter->device()).ascent();
        for (int k = 1; k <= 7; ++k) {
            // The same height as chakraCentre() gives for k - 1, so each line runs through its
            // disc centres.
            const int y = y2 - k * m_step;
            painter->setPen(darkTheme ? QColor(255, 255, 255) : QColor(85, 85, 85));
            painter->drawText(QPoint(x1 + 2, y + ascent / 2), QString::number(k));
            painter->drawText(QPoint(x2 - labelWidth + 2, y + ascent / 2), QString::number(k));
            painter->setPen(QPen(chakraColour(k - 1), 1, Qt::DashLine));
            painter->drawLine(x1 + labelWidth, y, x2 - labelWidth, y);
        }
    }

    // Interpretation captions of both sides.
    painter->setFont(m_captionFont);
    painter->setPen(darkTheme || !m_simpleView ? QColor(255, 255, 255) : QColor(85, 85, 85));
    const int captionTop = y2 - 7 * m_step;
    // The captions span three rows in the simple view and one in the full view.
    const int captionBottom = m_simpleView ? y2 - 4 * m_step - 1 : y2 - 6 * m_step - 1;
    const QString pattern = QStringLiteral("%1\n%2\n%3\n%4");
    const QString leftText
            = pattern.arg(tr("Extravert"), tr("Social life"), tr("Toward others"), tr("Work"));
    const QString rightText
            = pattern.arg(tr("Introvert"), tr("Inner emotions"), tr("Toward oneself"), tr("Home"));
    // The picture keeps its sides in every language (the left side is the
    // social one), so the captions keep to the outer edges right to left too.
    painter->drawText(QRect(QPoint(m_leftX + 2, captionTop), QPoint(c2 + 1, captionBottom)),
                      Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter | Qt::TextWordWrap
                              | Qt::TextDontClip,
                      leftText);
    // The right box has the width of the left one, c2 - m_leftX, so both captions wrap alike.
    // TextDontClip lets longer translations run past the box instead of being cut.
    painter->drawText(
            QRect(QPoint(c1 - 2, captionTop), QPoint(c1 - 2 + (c2 - m_leftX) - 1, captionBottom)),
            Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter | Qt::TextWordWrap
                    | Qt::TextDontClip,
            rightText);

    // Discs: the other entries first, the current one on top.
    painter->setFont(m_numberFont);
    painter->setRenderHint(QPainter::Antialiasing, true);
    const bool currentValid = m_currentEntry >= 0 && m_currentEntry < m_entries.size();
    for (int i = 0; i < m_entries.size(); ++i)
        if (i != m_currentEntry)
            drawDiscs(painter, i, false);
    if (currentValid)
        drawDiscs(painter, m_currentEntry, true);

    // Translucent reference circles over the discs, sized and placed as chakraRadius() and
    // chakraCentre() would for value 5 and asymmetry 0. With radii 5 and 50 that is 5 +
    // int(28.125) = 33.
    if (m_circlesVisible) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor(255, 255, 255, 190));
        const int r = m_minRadius + int((m_maxRadius - m_minRadius) * 5 * 0.125);
        const int cx = m_rightX - int(m_span * 3.0 / 6.0);
        for (int k = 1; k <= 7; ++k)
            painter->drawEllipse(QPoint(cx, y2 - k * m_step), r, r);
    }

    if (m_titleVisible) {
        painter->setPen(readableColor(Qt::black, pageColor(darkTheme)));
        painter->drawText(area, Qt::AlignHCenter | Qt::AlignBottom, m_title);
    }

    if (m_alignmentVisible && currentValid) {
        painter->setFont(m_captionFont);
        // Over the outer (pink) band of the simple view, laid over the page.
        const QColor page = pageColor(darkTheme);
        const double a = (darkTheme ? 60 : 30) / 255.0;
        // Mixes the band colour with the page as its alpha does on screen, so that the text colour
        // is chosen against what is really behind it. On a white page this gives roughly (252,
        // 241, 244). Colour and alphas must follow drawBands().
        const QColor band = QColor::fromRgbF(230 / 255.0 * a + page.redF() * (1 - a),
                                             133 / 255.0 * a + page.greenF() * (1 - a),
                                             159 / 255.0 * a + page.blueF() * (1 - a));
        painter->setPen(m_simpleView ? readableColor(QColor(0, 150, 214), band)
                                     : QColor(255, 255, 255));
        // The cast drops the fraction, so 87.9 is shown as 87.
        const QString text = numbersInText(QStringLiteral("%1 %2").arg(
                tr("Alignment"), percentValueText(int(m_entries.at(m_currentEntry).midAlign))));
        painter->drawText(area.translated(10, 0), Qt::AlignLeft | Qt::AlignTop, text);
    }

    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setClipping(false);
    painter->restore();
}

// A negative width or height replaces both by 900 x 650. The picture uses the light theme on
// white. It goes through paint(), so the stored layout is afterwards that of this picture.
QPixmap ChakraWidgetPrivate::toPixmap(int width, int height, double pixelRatio)
{
    if (width < 0 || height < 0) {
        width = 900;
        height = 650;
    }
    QPixmap pixmap(chakraNearest(width * pixelRatio), chakraNearest(height * pixelRatio));
    pixmap.fill(Qt::white);
    // Set before the painter is created, so paint() works in logical units: 900 x 650 at ratio 2
    // fills 1800 x 1300 pixels.
    pixmap.setDevicePixelRatio(pixelRatio);
    QPainter painter(&pixmap);
    paint(&painter, QRect(0, 0, width, height), false);
    painter.end();
    return pixmap;
}

// At ratio 1 the given size is the file's size in pixels; negative sizes take the default of
// toPixmap().
bool ChakraWidgetPrivate::saveToFile(const QString &path, int width, int height)
{
    return savePictureFile(path, toPixmap(width, height, 1.0));
}
