/*
 * Turns one projection's node into values ready for display. load() reads the summary values, the
 * crop rectangle, the ellipse and contour, the sectors and then the pictures; a missing node, a
 * bad rectangle or an unreadable main picture ends it with false, and what was set before stays.
 * The crop rectangle ties the parts together: the pictures are cut to it, and the ellipse centre
 * is moved into its coordinates. Since load() appends sectors, clear() has to run before it and
 * adoptSectors() after it.
 */
#include "document/auraparam.h"

#include "app/imagehelpers.h"
#include "display/imagepalette.h"
#include "document/heldcount.h"
#include "document/storedpicture.h"
#include "document/vdfnode.h"
#include "document/vdfnumbers.h"

#include <QRect>
#include <QVariantMap>
#include <QtGlobal>

#include <algorithm>
#include <limits>

namespace {

// Initialised at namespace scope, so the list type is registered before the first object is built.
const int registeredAuraSectorList
        = qRegisterMetaType<QQmlListProperty<AuraSector>>("QQmlListProperty<AuraSector>");

// The same keys that AuraSector::load() puts together, with the sector's index between the two
// parts, as in "sec0_angle1". A key added there belongs here too.
const QVector<HeldCount::KeyPattern> sectorKeys = {
        {QStringLiteral("sec"), QStringLiteral("_angle1")},
        {QStringLiteral("sec"), QStringLiteral("_angle2")},
        {QStringLiteral("sec"), QStringLiteral("_finger")},
        {QStringLiteral("sec"), QStringLiteral("_finger_sec")},
};

// The grey levels of an 8-bit picture (its colour indexes when indexed).
QVector<QRgb> spectrumPaletteOf(const QImage &picture)
{
    const QVector<quint32> histogram = grayHistogram(picture);
    int counts[256] = {};
    // Levels beyond the histogram's end keep the count 0, and a count too large for int is held at
    // the int maximum instead of turning negative.
    for (int level = 0; level < 256 && level < histogram.size(); ++level)
        counts[level] = int(
                std::min<quint32>(histogram.at(level), quint32(std::numeric_limits<int>::max())));
    return makeSpectrumPaletteTable(counts, false);
}

} // namespace

AuraParam::AuraParam(QObject *parent)
    : QObject(parent)
    , m_ellipse(new Ellipse(this))
{
    Q_UNUSED(registeredAuraSectorList)
}

AuraParam::~AuraParam()
{
    // Sectors not adopted yet have no parent.
    deleteSectors();
}

bool AuraParam::load(const VDFNode *node)
{
    // AuraParams passes null when the section lacks this projection's child.
    if (!node)
        return false;

    const VDFNode *common = node->child(QStringLiteral("common"));
    if (!common)
        return false;
    setArea(common->getInt(QStringLiteral("area"), 0));
    setIntencity(common->getInt(QStringLiteral("intencity"), 0));
    setMidIntencity(common->getDouble(QStringLiteral("midintencity"), 0.0));
    setSymmetry(common->getDouble(QStringLiteral("symm"), 0.0));
    // Uses the member, so the intensity has to be set first. An intensity of 250000 gives an
    // energy of 1.0.
    setEnergy(m_intencity * 4.0 * 0.000001);

    const VDFNode *cropNode = node->child(QStringLiteral("croprect"));
    if (!cropNode)
        return false;
    const int bottom = cropNode->getInt(QStringLiteral("bottom"), 0);
    const int right = cropNode->getInt(QStringLiteral("right"), 0);
    const int top = cropNode->getInt(QStringLiteral("top"), 0);
    const int left = cropNode->getInt(QStringLiteral("left"), 0);
    // Equal edges are accepted, because they describe a rectangle one pixel wide or high.
    if (right < left || bottom < top)
        return false;
    // Both ends belong to the rectangle. A damaged file must not ask for a
    // picture of any size, so the sides are limited.
    const qint64 width = qint64(right) - qint64(left) + 1;
    // The 64-bit sum cannot overflow even for edges at the ends of the int range. With top 10 and
    // bottom 19 the height is 10.
    const qint64 height = qint64(bottom) - qint64(top) + 1;
    if (width > MaxCropSide || height > MaxCropSide)
        return false;
    const QRect cropRect(left, top, int(width), int(height));

    const VDFNode *contourNode = node->child(QStringLiteral("contour"));
    if (!contourNode)
        return false;
    // The points stay in a local list in picture coordinates until the end of the load; a failure
    // on the way leaves the stored contour untouched.
    QVector<QPoint> points
            = contourNode->getPointList(QStringLiteral("contour"), std::numeric_limits<int>::max());
    const int axisB = contourNode->getInt(QStringLiteral("axisb"), 0);
    const int axisA = contourNode->getInt(QStringLiteral("axisa"), 0);
    const int centreY = contourNode->getInt(QStringLiteral("acentery"), 0);
    const int centreX = contourNode->getInt(QStringLiteral("acenterx"), 0);
    m_ellipse->set(centreX, centreY, axisA, axisB, 0.0);
    setEllipseWidth(contourNode->getInt(QStringLiteral("awidth"), 0));

    const VDFNode *sectorsNode = node->child(QStringLiteral("sectors"));
    if (!sectorsNode)
        return false;
    // The count comes from the document, so it is limited by means of the sector keys before it
    // drives the allocations below.
    const int count = HeldCount::capped(
            sectorsNode, sectorsNode->getInt(QStringLiteral("count"), 0), sectorKeys);
    for (int i = 0; i < count; ++i) {
        auto *sector = new AuraSector;
        // The sector is created on a pool thread and belongs to it at first. It can be moved only
        // from that thread and only while it has no parent, which is why it is built without one.
        sector->moveToThread(thread());
        sector->load(sectorsNode, i);
        m_sectors.append(sector);
    }
    emit sectorsChanged();

    const QImage picture
            = StoredPicture::decode(node->getString(QStringLiteral("picture"), QString()));
    // The colour picture is required, while the black-and-white one may be missing. The sectors
    // read so far stay in the list on this return, and adoptSectors() or deleteSectors() takes
    // care of them.
    if (picture.isNull())
        return false;
    const QImage pictureBw
            = StoredPicture::decode(node->getString(QStringLiteral("picturebw"), QString()));

    // Pixels of the rectangle outside the picture come out as 0.
    setImageOriginal(pictureBw.isNull() ? QImage() : pictureBw.copy(cropRect));
    setImage(picture.copy(cropRect));

    if (!m_imageOriginal.isNull()) {
        // Shared until it changes: the conversion or the new colour table
        // makes its own pixels.
        QImage recoloured = m_imageOriginal;
        // Grey pictures read as grey-scale images, which draw without a
        // colour table; as indexed images each level keeps its number.
        if (recoloured.format() == QImage::Format_Grayscale8)
            recoloured = recoloured.convertToFormat(QImage::Format_Indexed8);
        // Only the colour table changes; the pixels keep their grey levels as indexes, so a pixel
        // of level 90 takes the table's entry 90.
        recoloured.setColorTable(spectrumPaletteOf(recoloured));
        setImageNewPalette(recoloured);
    } else {
        // Without a black-and-white picture the colour picture stands in, so a successful load
        // sets this image in both cases.
        setImageNewPalette(m_image);
    }

    // Moves the centre from picture to crop coordinates, for an ellipse with two positive axes.
    // With left 100 a centre at 130 becomes 30.
    if (m_ellipse->axisA() > 0.0 && m_ellipse->axisB() > 0.0) {
        m_ellipse->setCx(m_ellipse->cx() - left);
        m_ellipse->setCy(m_ellipse->cy() - top);
    }

    // The contour is kept relative to the ellipse centre.
    const double cx = m_ellipse->cx();
    // Read after the shift above, so the loop has to subtract the crop edge as well as the centre.
    const double cy = m_ellipse->cy();
    for (QPoint &point : points) {
        // With left 100 and a shifted centre of 30, a point at 120 becomes -10, ten pixels left of
        // the centre.
        point.setX(VDFNumbers::truncateToInt(double(point.x()) - left - cx));
        point.setY(VDFNumbers::truncateToInt(double(point.y()) - top - cy));
    }
    setContourPoints(points);
    return true;
}

void AuraParam::clear()
{
    setArea(0);
    setIntencity(0);
    setMidIntencity(0.0);
    setSymmetry(0.0);
    setEnergy(0.0);
    setEllipseWidth(0);
    m_ellipse->reset();
    deleteSectors();
    m_contourPoints.clear();
    setImageOriginal(QImage());
    setImage(QImage());
    setImageNewPalette(QImage());
}

void AuraParam::adoptSectors()
{
    // Qt lets an object take a parent only in its own thread, so this waits until the pool thread
    // is done.
    for (AuraSector *sector : qAsConst(m_sectors))
        sector->setParent(this);
}

void AuraParam::deleteSectors()
{
    // Works for adopted and unadopted sectors alike: a deleted child removes itself from its
    // parent, so the QObject destructor does not delete it a second time.
    qDeleteAll(m_sectors);
    m_sectors.clear();
}

QQmlListProperty<AuraSector> AuraParam::sectorsProperty()
{
    // With just the count and at functions given, QML can read the list but not append to it or
    // clear it. Both functions get the AuraParam back from the object pointer passed here.
    return QQmlListProperty<AuraSector>(this, nullptr, &AuraParam::sectorsCount,
                                        &AuraParam::sectorsAt);
}

int AuraParam::sectorsCount(QQmlListProperty<AuraSector> *list)
{
    return static_cast<AuraParam *>(list->object)->m_sectors.size();
}

AuraSector *AuraParam::sectorsAt(QQmlListProperty<AuraSector> *list, int index)
{
    // Scripts may pass any index.
    const auto &items = static_cast<AuraParam *>(list->object)->m_sectors;
    return index >= 0 && index < items.size() ? items.at(index) : nullptr;
}

QVariantList AuraParam::contour() const
{
    QVariantList list;
    list.reserve(m_contourPoints.size());
    for (const QPoint &point : m_contourPoints) {
        // Each point becomes a map, so that scripts can read its x and y by name.
        QVariantMap map;
        map.insert(QStringLiteral("x"), point.x());
        map.insert(QStringLiteral("y"), point.y());
        list.append(map);
    }
    return list;
}

void AuraParam::setArea(int value)
{
    if (m_area == value)
        return;
    m_area = value;
    emit areaChanged();
}

void AuraParam::setIntencity(int value)
{
    if (m_intencity == value)
        return;
    m_intencity = value;
    emit intencityChanged();
}

void AuraParam::setMidIntencity(double value)
{
    // The comparison is relative, so rounding noise raises no signal. Against 0.0 only another
    // zero counts as equal, so a reset to zero is noticed for any other old value.
    if (qFuzzyCompare(m_midIntencity, value))
        return;
    m_midIntencity = value;
    emit midIntencityChanged();
}

void AuraParam::setSymmetry(double value)
{
    if (qFuzzyCompare(m_symmetry, value))
        return;
    m_symmetry = value;
    emit symmetryChanged();
}

void AuraParam::setEnergy(double value)
{
    if (qFuzzyCompare(m_energy, value))
        return;
    m_energy = value;
    emit energyChanged();
}

void AuraParam::setEllipseWidth(int value)
{
    if (m_ellipseWidth == value)
        return;
    m_ellipseWidth = value;
    emit ellipseWidthChanged();
}

void AuraParam::setContourPoints(const QVector<QPoint> &points)
{
    if (m_contourPoints == points)
        return;
    m_contourPoints = points;
    emit contourPointsChanged();
}

void AuraParam::setImageOriginal(const QImage &picture)
{
    // QImage compares contents, not just identity, so an equal picture decoded anew raises no
    // signal; for large pictures this can cost a walk over the pixels.
    if (m_imageOriginal == picture)
        return;
    m_imageOriginal = picture;
    emit imageOriginalChanged();
}

void AuraParam::setImage(const QImage &picture)
{
    if (m_image == picture)
        return;
    m_image = picture;
    emit imageChanged();
}

void AuraParam::setImageNewPalette(const QImage &picture)
{
    if (m_imageNewPalette == picture)
        return;
    m_imageNewPalette = picture;
    emit imageNewPaletteChanged();
}
