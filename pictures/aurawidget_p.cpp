/*
 * Paints the glow around a body in three columns (left, front, right) for one or several
 * experiments, and finds the sector under the pointer. addExperiment() copies what is needed from
 * a DataFile into an entry; paint() lays out the columns and draws the entries, the current one
 * last. drawProjection() keeps in the projection the transform it drew with, and sectorAt()
 * inverts that transform, so picking a sector relies on an earlier drawing. toPixmap() uses the
 * same drawing code and replaces the same columns, transforms and cached pixmaps. Indexes 0, 1 and
 * 2 stand for left, front and right.
 */
#include "pictures/aurawidget_p.h"

#include "app/drawhelpers.h"
#include "app/imagehelpers.h"
#include "app/svgcache.h"
#include "app/texthelpers.h"
#include "display/colorbyindex.h"
#include "document/datafile.h"
#include "glow/glowmath.h"
#include "glow/glowsectorstatistics.h"
#include "widgets/readablecolors.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QRegion>

#include <cmath>

namespace {

// The picture with its white pixels made transparent.
QPixmap withoutWhite(const QPixmap &pixmap)
{
    // In this format a line is an array of QRgb, which the cast below needs. Alpha is left out of
    // the test, and a near-white such as (254, 255, 255) stays.
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] & 0xffffffu) == 0xffffffu)
                line[x] = 0;
    }
    QPixmap result = QPixmap::fromImage(image);
    result.setDevicePixelRatio(pixmap.devicePixelRatio());
    return result;
}

// x rounded to the nearest integer, halves upward.
int auraNearest(double x)
{
    return int(std::floor(x + 0.5));
}

// The point of the ellipse at parametric angle t and the point 1000 pixels
// of projection space outside it along the ellipse's outward normal.
void auraWedgePoints(double a, double b, double t, QPoint &inner, QPoint &outer)
{
    // The gradient (x / a^2, y / b^2) gives the normal its slope m, and dividing by s = sqrt(1 +
    // m^2) makes the step 1000 long. On the left half s turns negative so that the step points
    // outward; this needs t within 0 to 2 pi. With a = 100, b = 200 and t = pi/4, inner is (70,
    // 141), m about 0.504 and outer (963, 590). A point with x = 0 has a vertical normal and no
    // slope, hence the branch of its own.
    inner = QPoint(int(a * std::cos(t)), int(b * std::sin(t)));
    if (inner.x() != 0) {
        const double m = double(inner.y()) * a * a / (double(inner.x()) * b * b);
        double s = std::sqrt(1.0 + m * m);
        if (t > M_PI / 2.0 && t < 3.0 * M_PI / 2.0)
            s = -s;
        outer = QPoint(int(inner.x() + 1000.0 / s), int(inner.y() + 1000.0 * m / s));
    } else {
        outer = QPoint(0, inner.y() >= 0 ? inner.y() + 1000 : inner.y() - 1000);
    }
}

} // namespace

AuraWidgetPrivate::AuraWidgetPrivate() = default;

// Returns false and changes nothing when the file is null or its parameters for this value of
// after are not loaded. Otherwise the pictures, contour, ellipse and sectors are copied into a new
// entry, which becomes the current one.
bool AuraWidgetPrivate::addExperiment(const DataFile *file, const QString &name, bool after)
{
    const AuraParams *params = file ? file->auraParams(after) : nullptr;
    if (!params || !params->loaded())
        return false;

    m_referenceSize = params->expandedTo(QSize(-1, -1));
    m_paletteSupported = params->paletteSupported();
    if (!m_paletteSupported)
        m_displayMode = 1;

    QString word;
    // Age comes before sex: a 14-year-old gets the child picture whatever userSex() says, a
    // 15-year-old with userSex() 0 the man. The %1 stays in the pattern until the side is known,
    // giving for example :/images/child-left.svg.
    if (file->age() <= 14)
        word = QStringLiteral("child");
    else if (file->userSex() != 0)
        word = QStringLiteral("woman");
    else
        word = QStringLiteral("man");
    const QString pattern = QStringLiteral(":/images/") + word + QStringLiteral("-%1.svg");
    static const char *const sides[3] = {"left", "front", "right"};

    AuraEntry entry;
    entry.visible = true;
    entry.colour = colorByIndex(quint32(m_entries.size()));
    entry.name = name;
    entry.comments = file->comments();
    entry.selectedProjection = 1;

    const AuraParam *const sources[3] = {params->left(), params->front(), params->right()};
    for (int k = 0; k < 3; ++k) {
        const AuraParam *source = sources[k];
        AuraProjection &projection = entry.projections[size_t(k)];
        projection.sectors.clear();
        for (const AuraSector *sector : source->sectors()) {
            AuraSectorMark mark;
            mark.finger = sector->finger();
            mark.startAngle = sector->startAngle();
            mark.endAngle = sector->endAngle();
            mark.sector = sector->sector();
            mark.name = sector->name();
            projection.sectors.append(mark);
        }
        const Ellipse *ellipse = source->ellipse();
        projection.centreX = ellipse->cx();
        projection.centreY = ellipse->cy();
        projection.halfAxisA = ellipse->axisA();
        projection.halfAxisB = ellipse->axisB();
        projection.theta = ellipse->theta();
        projection.ellipseWidth = source->ellipseWidth();
        projection.contour = source->contourPoints();
        projection.area = source->area();
        projection.intensity = source->intencity();
        projection.symmetry = source->symmetry();
        projection.value = source->intencity() * 4.0 * 0.000001;
        // Kept as images; drawProjection() turns one into a pixmap when its display mode is first
        // drawn.
        projection.plainImage = source->imageOriginal();
        projection.paletteImage = source->image();
        projection.newPaletteImage = source->imageNewPalette();
        projection.silhouettePath = pattern.arg(QLatin1String(sides[k]));
    }

    m_entries.append(entry);
    m_currentEntry = m_entries.size() - 1;
    return true;
}

// The invalid reference size makes renderProjection() return a null pixmap until an experiment is
// added again.
void AuraWidgetPrivate::clear()
{
    m_entries.clear();
    m_currentEntry = -1;
    m_referenceSize = QSize(-1, -1);
}

AuraProjection *AuraWidgetPrivate::projection(int entry, int index)
{
    if (entry < 0 || entry >= m_entries.size() || index < 0 || index > 2)
        return nullptr;
    return &m_entries[entry].projections[size_t(index)];
}

QRect AuraWidgetPrivate::column(int index) const
{
    return index >= 0 && index < 3 ? m_columns[size_t(index)] : QRect();
}

void AuraWidgetPrivate::setEntryColour(int entry, const QColor &colour)
{
    if (entry >= 0 && entry < m_entries.size())
        m_entries[entry].colour = colour;
}

void AuraWidgetPrivate::setEntryVisible(int entry, bool visible)
{
    if (entry < 0 || entry >= m_entries.size())
        return;
    m_entries[entry].visible = visible;
}

void AuraWidgetPrivate::showAllEntries()
{
    for (AuraEntry &entry : m_entries)
        entry.visible = true;
}

void AuraWidgetPrivate::hideAllEntries()
{
    for (AuraEntry &entry : m_entries)
        entry.visible = false;
}

// An index out of range falls back to 0, also with no entries at all, so callers test for an empty
// list first.
int AuraWidgetPrivate::validEntry() const
{
    return m_currentEntry >= 0 && m_currentEntry < m_entries.size() ? m_currentEntry : 0;
}

bool AuraWidgetPrivate::currentSelection(FingerType::Type &finger, int &sector) const
{
    if (m_entries.isEmpty())
        return false;
    const AuraEntry &entry = m_entries.at(validEntry());
    if (entry.selectedProjection < 0 || entry.selectedProjection > 2)
        return false;
    const AuraProjection &projection = entry.projections[size_t(entry.selectedProjection)];
    if (projection.selectedSector < 0 || projection.selectedSector >= projection.sectors.size())
        return false;
    const AuraSectorMark &mark = projection.sectors.at(projection.selectedSector);
    finger = mark.finger;
    sector = mark.sector;
    return true;
}

// Selecting takes two steps: a position in another column only makes that projection the selected
// one, and a further one in the same column looks for the sector. A position outside the columns
// drops the selection. The result is true when something changed and a sector is selected
// afterwards, so moving to a projection that still has its sector from before reports that sector
// at once; the same sector hit again gives false.
bool AuraWidgetPrivate::sectorAt(const QPoint &pos, FingerType::Type &finger, int &sector)
{
    if (m_entries.isEmpty())
        return false;
    AuraEntry &entry = m_entries[validEntry()];

    int k = -1;
    if (m_columns[2].contains(pos))
        k = 2;
    else if (m_columns[1].contains(pos))
        k = 1;
    else if (m_columns[0].contains(pos))
        k = 0;

    bool changed = false;
    if (k == -1) {
        if (entry.selectedProjection >= 0 && entry.selectedProjection <= 2) {
            entry.projections[size_t(entry.selectedProjection)].selectedSector = -1;
            entry.selectedProjection = -1;
            changed = true;
        }
    } else if (k != entry.selectedProjection) {
        entry.selectedProjection = k;
        changed = true;
    } else {
        AuraProjection &projection = entry.projections[size_t(k)];
        bool invertible = false;
        // Takes the position back into projection space, where the ellipse is centred on the
        // origin. A scale of zero, from a column without room, cannot be inverted and leaves the
        // selection alone.
        const QTransform inverse = projection.transform.inverted(&invertible);
        if (invertible) {
            const QPointF p = inverse.map(QPointF(pos));
            const double a = projection.halfAxisA;
            const double b = projection.halfAxisB;
            int iterations = 0;
            double x0 = 0.0;
            double y0 = 0.0;
            const double d = distancePointEllipse(p.x(), p.y(), a, b, 2.220446049250313e-16, 1000,
                                                  iterations, x0, y0);
            // A search that did not converge gives no distance at all.
            if (iterations >= 0 && projection.ellipseWidth > d) {
                // For a point (a cos t, b sin t) this recovers t, the parametric angle that
                // auraWedgePoints() also takes, not the angle seen from the centre. With a = 100,
                // b = 200 and the nearest point (70.7, 141.4), both arguments are about 14140, so
                // t is pi/4; atan2(y0, x0) would give about 1.11.
                const double t = normalizeAngle(std::atan2(a * y0, b * x0));
                int selected = projection.selectedSector;
                // The first matching sector in list order wins; without a match the previous one
                // stays selected.
                for (int i = 0; i < projection.sectors.size(); ++i) {
                    const AuraSectorMark &mark = projection.sectors.at(i);
                    if (angleInSector(mark.startAngle, mark.endAngle, t)) {
                        selected = i;
                        break;
                    }
                }
                if (selected != projection.selectedSector) {
                    projection.selectedSector = selected;
                    changed = true;
                }
            }
        }
    }

    if (!changed)
        return false;
    if (entry.selectedProjection < 0 || entry.selectedProjection > 2)
        return false;
    const AuraProjection &projection = entry.projections[size_t(entry.selectedProjection)];
    if (projection.selectedSector < 0 || projection.selectedSector >= projection.sectors.size())
        return false;
    const AuraSectorMark &mark = projection.sectors.at(projection.selectedSector);
    finger = mark.finger;
    sector = mark.sector;
    return true;
}

bool AuraWidgetPrivate::clearSelection()
{
    for (AuraEntry &entry : m_entries) {
        if (entry.selectedProjection == -1)
            continue;
        if (entry.selectedProjection >= 0 && entry.selectedProjection <= 2)
            entry.projections[size_t(entry.selectedProjection)].selectedSector = -1;
        entry.selectedProjection = -1;
        return true;
    }
    return false;
}

// Replaces the totals of the entry added last with sums over its sectors, so it belongs right
// after addExperiment(). It needs at least ten fingers and does nothing with fewer. A sector whose
// finger or index is not found adds nothing to the sums.
void AuraWidgetPrivate::setSectorValues(const FingerParams *fingers, double frontValue)
{
    if (!fingers || fingers->fingerList().size() <= 9 || m_entries.isEmpty())
        return;
    AuraEntry &entry = m_entries.last();
    for (AuraProjection &projection : entry.projections) {
        int area = 0;
        int intensity = 0;
        double value = 0.0;
        for (const AuraSectorMark &mark : qAsConst(projection.sectors)) {
            const FingerParam *finger = fingers->get(mark.finger);
            if (!finger)
                continue;
            const QList<FingerSector *> sectors = finger->sectorList();
            if (mark.sector < 0 || mark.sector >= sectors.size() || !sectors.at(mark.sector))
                continue;
            const FingerSector *sector = sectors.at(mark.sector);
            area += sector->area();
            intensity += sector->intensity();
            value += sector->energyI();
        }
        projection.area = area;
        projection.intensity = intensity;
        projection.value = value;
    }
    // A negative value suppresses the number above a column in paintEntry(): given a front value,
    // the side columns show none.
    if (frontValue >= 0.0) {
        entry.projections[0].value = -1.0;
        entry.projections[2].value = -1.0;
        entry.projections[1].value = frontValue;
    }
}

// right() and bottom() are inclusive edges. For an area 620 wide starting at 0, w is (619 - 19) /
// 3 = 200 and the columns run from 1 to 198, 209 to 407 and 417 to 615.
void AuraWidgetPrivate::computeColumns(const QRect &area, bool showCaptions)
{
    const int x1 = area.left();
    const int y1 = area.top();
    const int x2 = area.right();
    const int y2 = area.bottom();
    const int w = (x2 - x1 - 19) / 3;
    m_columns[0] = QRect(QPoint(x1 + 1, y1), QPoint(x1 + w - 2, y2));
    m_columns[1] = QRect(QPoint(x1 + w + 9, y1), QPoint(x1 + 2 * w + 7, y2));
    m_columns[2] = QRect(QPoint(x1 + 2 * w + 17, y1), QPoint(x1 + 3 * w + 15, y2));
    if (showCaptions) {
        // The texts take their room from the columns, three value lines above and two caption
        // lines below. The heights come from fonts that paint() sets, so it must have set them
        // before.
        const int h10 = QFontMetrics(m_captionFont).height();
        const int h12 = QFontMetrics(m_valueFont).height();
        for (QRect &column : m_columns) {
            if (m_valuesVisible)
                column.setTop(column.top() + 3 * h12);
            column.setBottom(column.bottom() - 2 * h10);
        }
    }
}

void AuraWidgetPrivate::paint(QPainter *painter, const QRect &area, bool darkTheme,
                              bool showCaptions, int displayMode)
{
    if (m_entries.isEmpty())
        return;
    m_captionFont = painterFontForPixels(painter, 10);
    m_valueFont = painterFontForPixels(painter, 12);
    painter->setFont(m_captionFont);
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    const bool lightText = darkTheme || m_displayMode == 0;
    // Read later by drawProjection(), which has no parameter for the page.
    m_darkPage = darkTheme;

    // The current entry comes last so that it lies over the others; hidden entries are skipped,
    // the current one too.
    const int current = validEntry();
    for (int i = 0; i < m_entries.size(); ++i)
        if (i != current && m_entries.at(i).visible)
            paintEntry(painter, i, area, false, showCaptions, lightText, displayMode);
    if (m_entries.at(current).visible)
        paintEntry(painter, current, area, true, showCaptions, lightText, displayMode);
}

void AuraWidgetPrivate::paintEntry(QPainter *painter, int entryIndex, const QRect &area,
                                   bool current, bool showCaptions, bool lightText, int displayMode)
{
    computeColumns(area, showCaptions);
    AuraEntry &entry = m_entries[entryIndex];

    // Texts belong to the current entry alone; drawn for the others too, they would overprint each
    // other in the same columns.
    if (current && showCaptions) {
        const QFontMetrics captionMetrics(m_captionFont, painter->device());
        const QFontMetrics valueMetrics(m_valueFont, painter->device());
        const int h10 = captionMetrics.height();
        const int h12 = valueMetrics.height();
        if (m_valuesVisible) {
            // Blue where it reads on the page, else a lighter or darker blue.
            const QColor page = lightText
                                        ? (m_displayMode == 0 ? QColor(Qt::black) : pageColor(true))
                                        : QColor(Qt::white);
            painter->setPen(readableColor(QColor(0, 150, 214), page));
            painter->setFont(m_valueFont);
            for (int k = 0; k < 3; ++k) {
                const double value = entry.projections[size_t(k)].value;
                if (value < 0.0)
                    continue;
                const QRect &column = m_columns[size_t(k)];
                const QRect box(QPoint(column.left(), area.top() + h12 / 2),
                                QPoint(column.right(), area.top() + h12 / 2 + 3 * h10 - 1));
                painter->drawText(box, Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip,
                                  energyText(value, true, false));
            }
        }
        painter->setFont(m_captionFont);
        painter->setPen(lightText ? QColor(255, 255, 255) : QColor(85, 85, 85));
        const QString captions[3] = {tr("Left"), tr("Front"), tr("Right")};
        for (int k = 0; k < 3; ++k) {
            const QRect &column = m_columns[size_t(k)];
            const QRect box(QPoint(column.left(), column.bottom() + h10 / 2),
                            QPoint(column.right(), column.bottom() + h10 / 2 + (3 * h10) / 2 - 1));
            painter->drawText(box, Qt::AlignCenter | Qt::TextDontClip, captions[k]);
        }
    }

    for (int k = 0; k < 3; ++k)
        drawProjection(painter, entry, k, m_columns[size_t(k)], current, m_imagesVisible,
                       m_entries.size() > 1, displayMode);
}

// Draws in layers from back to front: the highlight of the selected sector, the outlines, the body
// and the picture in the order the page needs, then the sector lines. Without a palette picture it
// draws nothing and leaves the stored transform as it was, whichever display mode is asked for.
void AuraWidgetPrivate::drawProjection(QPainter *painter, AuraEntry &entry, int index,
                                       const QRect &column, bool current, bool images, bool several,
                                       int displayMode)
{
    if (index < 0 || index > 2)
        return;
    AuraProjection &projection = entry.projections[size_t(index)];
    if (projection.paletteImage.isNull())
        return;

    QTransform transform;
    // Maps projection space, with the ellipse centre as origin, onto the column centre. The
    // reference size is shared by the entries, so they are drawn to the same scale. A reference of
    // 600 x 900 in a column of 199 x 400 fits as 199 x 298, a scale of about 0.33 both ways. With
    // no valid reference size the transform stays the identity.
    if (m_referenceSize.width() > 0 && m_referenceSize.height() > 0) {
        const QSize fitted = m_referenceSize.scaled(column.size(), Qt::KeepAspectRatio);
        const QPoint centre = column.center();
        transform.translate(centre.x(), centre.y());
        transform.scale(double(fitted.width()) / m_referenceSize.width(),
                        double(fitted.height()) / m_referenceSize.height());
    }
    projection.transform = transform;

    if (entry.selectedProjection == index)
        drawHighlight(painter, projection, column);

    const double a = projection.halfAxisA;
    const double b = projection.halfAxisB;
    QPen pen(graphicColorOn(entry.colour, m_darkPage));
    if (current)
        pen.setWidth(2);
    painter->setPen(pen);

    // Outlines tell several experiments apart when no pictures are shown; with a single one they
    // are not drawn. The transform is combined with the painter's own rather than replacing it.
    if (!images && several) {
        painter->save();
        painter->setWorldTransform(transform, true);
        painter->setBrush(Qt::NoBrush);
        painter->drawPolyline(projection.contour.constData(), projection.contour.size());
        if (a >= 0.0 && b >= 0.0)
            painter->drawEllipse(QRectF(-a, -b, 2.0 * a, 2.0 * b));
        painter->restore();
    }

    const double ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const auto drawSilhouette = [&] {
        // The body is inset by 35 units from the ellipse on each side: a = 135 and b = 235 give a
        // rectangle of 200 x 400 with its corner at (-100, -200).
        const QRect shrunk(int(35.0 - a), int(35.0 - b), int(2.0 * (a - 35.0)),
                           int(2.0 * (b - 35.0)));
        const QRectF mapped = transform.mapRect(QRectF(shrunk));
        const QSize deviceSize(auraNearest(mapped.width() * ratio),
                               auraNearest(mapped.height() * ratio));
        if (deviceSize.width() > 0 && deviceSize.height() > 0) {
            // Compares the requested size, not the pixmap's own: keeping the aspect ratio can make
            // the pixmap smaller than asked, and such a comparison would then render the SVG again
            // on each paint.
            if (deviceSize != projection.silhouetteSize) {
                projection.cachedSilhouette = SVGCache::pixmap(projection.silhouettePath,
                                                               deviceSize, Qt::KeepAspectRatio);
                projection.cachedSilhouette.setDevicePixelRatio(ratio);
                projection.silhouetteSize = deviceSize;
            }
            const QPixmap &silhouette = projection.cachedSilhouette;
            const int x = int(mapped.x() + (mapped.width() - silhouette.width() / ratio) * 0.5);
            const int y = int(mapped.y() + (mapped.height() - silhouette.height() / ratio) * 0.5);
            painter->drawPixmap(QPoint(x, y), silhouette);
        }
    };
    // The palette pictures lie on white, which the light page keeps: there
    // the body goes over the picture, or the white would hide it. The
    // unprocessed picture on black is the finger itself, over the body.
    const bool bodyOverPicture = images && displayMode != 0;
    if (current && !bodyOverPicture)
        drawSilhouette();

    if (images) {
        QRect imageRect = projection.paletteImage.rect();
        // Puts the ellipse centre at the origin: with the centre at (300, 450) in the picture, its
        // top left corner goes to (-300, -450).
        imageRect.moveTopLeft(QPoint(-int(projection.centreX), -int(projection.centreY)));
        const QRectF mapped = transform.mapRect(QRectF(imageRect));
        const QSize target = projection.paletteImage.size().scaled(
                QSize(auraNearest(mapped.width() * ratio), auraNearest(mapped.height() * ratio)),
                Qt::KeepAspectRatio);
        if (target.width() > 0 && target.height() > 0) {
            // The palette pictures lie on white: on the dark page that white
            // is left out, so that the field shows on the page around the
            // silhouette instead of in a white box.
            const bool clearWhite = m_darkPage && displayMode != 0;
            // The scaled picture is reused until its size, the display mode or the treatment of
            // white changes; whatever else comes to affect the pixels has to join this test.
            if (projection.cachedImage.size() != target
                || projection.cachedDisplayMode != displayMode
                || projection.cachedForDarkPage != clearWhite) {
                const int picture = displayMode == 0 || displayMode == 2 ? displayMode : 1;
                QPixmap &source = projection.pixmaps[size_t(picture)];
                if (source.isNull())
                    source = QPixmap::fromImage(picture == 0   ? projection.plainImage
                                                : picture == 2 ? projection.newPaletteImage
                                                               : projection.paletteImage);
                // Fast scaling copies pixels without blending, so white stays exactly white and
                // withoutWhite() finds it. Smooth scaling would leave a rim of near-white pixels.
                // The target already has the picture's proportions.
                projection.cachedImage
                        = source.scaled(target, Qt::IgnoreAspectRatio, Qt::FastTransformation);
                if (clearWhite)
                    projection.cachedImage = withoutWhite(projection.cachedImage);
                projection.cachedDisplayMode = displayMode;
                projection.cachedForDarkPage = clearWhite;
            }
            // Set on each drawing because the ratio is not part of the cache test above.
            projection.cachedImage.setDevicePixelRatio(ratio);
            painter->drawPixmap(mapped.topLeft(), projection.cachedImage);
        }
    }
    if (current && bodyOverPicture)
        drawSilhouette();

    if (current && m_sectorLinesVisible)
        drawSectorLines(painter, projection);
}

// One line per sector start across the band in which the pointer selects
// sectors, over the image.
void AuraWidgetPrivate::drawSectorLines(QPainter *painter, const AuraProjection &projection) const
{
    const double a = projection.halfAxisA;
    const double b = projection.halfAxisB;
    if (a < 0.0 || b < 0.0 || projection.sectors.isEmpty())
        return;
    const double band = projection.ellipseWidth > 0 ? projection.ellipseWidth : 30.0;
    painter->save();
    QPen pen(QColor(211, 17, 69));
    pen.setCosmetic(true);
    painter->setPen(pen);
    painter->setRenderHint(QPainter::Antialiasing, true);
    for (const AuraSectorMark &mark : projection.sectors) {
        QPoint inner;
        QPoint outer;
        auraWedgePoints(a, b, mark.startAngle, inner, outer);
        const QPointF direction = QPointF(outer - inner);
        // Shortens the step of about 1000 units to the band's width: from (100, 0) towards (1100,
        // 0) with a band of 30 the line ends at (130, 0).
        const double length = std::hypot(direction.x(), direction.y());
        if (!(length > 0.0))
            continue;
        const QPointF end = QPointF(inner) + direction * (band / length);
        painter->drawLine(projection.transform.map(QLineF(QPointF(inner), end)));
    }
    painter->restore();
}

void AuraWidgetPrivate::drawHighlight(QPainter *painter, const AuraProjection &projection,
                                      const QRect &column) const
{
    const double a = projection.halfAxisA;
    const double b = projection.halfAxisB;
    if (projection.selectedSector < 0 || projection.selectedSector >= projection.sectors.size()
        || a < 0.0 || b < 0.0)
        return;
    const QTransform &transform = projection.transform;
    painter->save();
    // The wedge's inner edge is a straight chord that cuts through the ellipse. Clipping the
    // ellipse away makes the highlight begin at the curve itself, and the column's left and right
    // edges keep it out of the neighbouring columns; 200 more units are allowed above and below.
    const QRect band(QPoint(column.left(), column.top() - 200),
                     QPoint(column.right(), column.bottom() + 200));
    const QRect ellipseRect
            = transform.mapRect(QRect(int(-a), int(-b), int(2.0 * a), int(2.0 * b)));
    painter->setClipRegion(QRegion(band).subtracted(QRegion(ellipseRect, QRegion::Ellipse)),
                           Qt::ReplaceClip);

    const AuraSectorMark &mark = projection.sectors.at(projection.selectedSector);
    QPoint innerStart;
    QPoint outerStart;
    QPoint innerEnd;
    QPoint outerEnd;
    auraWedgePoints(a, b, mark.startAngle, innerStart, outerStart);
    auraWedgePoints(a, b, mark.endAngle, innerEnd, outerEnd);
    const QPolygonF wedge = transform.map(QPolygonF(QVector<QPointF>{
            QPointF(innerStart), QPointF(outerStart), QPointF(outerEnd), QPointF(innerEnd)}));
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(211, 17, 69, 80));
    painter->drawConvexPolygon(wedge);
    painter->restore();
}

QPixmap AuraWidgetPrivate::toPixmap(int width, int height, bool showCaptions, double pixelRatio,
                                    int displayMode)
{
    // One negative dimension is enough to replace both with the default.
    if (width < 0 || height < 0) {
        width = 1800;
        height = 900;
    }
    // 600 x 300 at a ratio of 2 makes 1200 x 600 device pixels. The ratio is set before the
    // painter opens, so paint() still works in the logical 600 x 300.
    QPixmap pixmap(auraNearest(width * pixelRatio), auraNearest(height * pixelRatio));
    pixmap.fill(Qt::white);
    pixmap.setDevicePixelRatio(pixelRatio);
    QPainter painter(&pixmap);
    paint(&painter, QRect(0, 0, width, height), false, showCaptions, displayMode);
    painter.end();
    return pixmap;
}

bool AuraWidgetPrivate::saveToFile(const QString &path, int width, int height, bool showCaptions,
                                   int displayMode)
{
    return savePictureFile(path, toPixmap(width, height, showCaptions, 1.0, displayMode));
}

QPixmap AuraWidgetPrivate::renderProjection(int entry, int index, bool current, bool images,
                                            bool contours, double pixelRatio, int displayMode,
                                            bool darkPage)
{
    // No ratio is set on this pixmap, so drawProjection() sees plain pixels and the enlargement
    // comes from its transform: 600 x 900 at a ratio of 2 gives 1200 x 1800 and a scale of 2.
    QPixmap pixmap(auraNearest(m_referenceSize.width() * pixelRatio),
                   auraNearest(m_referenceSize.height() * pixelRatio));
    if (pixmap.isNull())
        return pixmap;
    pixmap.fill(Qt::transparent);
    if (entry < 0 || entry >= m_entries.size())
        return pixmap;
    QPainter painter(&pixmap);
    painter.setFont(painterFontForPixels(&painter, 10));
    // A picture of its own, for a panel of the dark page (the white around
    // the glow left out) or of the light one.
    const bool paintedForDarkPage = m_darkPage;
    m_darkPage = darkPage;
    drawProjection(&painter, m_entries[entry], index, pixmap.rect(), current, images, contours,
                   displayMode);
    m_darkPage = paintedForDarkPage;
    painter.end();
    return pixmap;
}
