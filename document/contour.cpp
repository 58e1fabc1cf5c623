/*
 * Keeps a fingertip's two outlines as five parallel lists, filled either from a document node or
 * from freshly traced samples. Both ways replace the earlier contents. Only the traced samples
 * guarantee lists of equal length, since each stored list is read on its own.
 */
#include "document/contour.h"

#include "document/vdfnode.h"
#include "glow/glowcontourpoint.h"

#include <QVariantMap>

namespace {

int registerContourTypes()
{
    // The names match the spelling of the property types, by which Qt looks them up.
    qRegisterMetaType<QVector<QPoint>>("QVector<QPoint>");
    qRegisterMetaType<QVector<int>>("QVector<int>");
    qRegisterMetaType<QVector<qreal>>("QVector<qreal>");
    return 0;
}

// The int exists only so that its initialiser runs the registration at start-up.
const int registeredContourTypes = registerContourTypes();

} // namespace

Contour::Contour(QObject *parent)
    : QObject(parent)
{
    Q_UNUSED(registeredContourTypes)
}

void Contour::load(const VDFNode *contourNode)
{
    // A null node leaves the old lists in place, unlike null samples in setFromGlowContour().
    if (!contourNode)
        return;
    m_innerPoints = contourNode->getPointList(QStringLiteral("inner"), MaxStoredNumbers);
    m_outerPoints = contourNode->getPointList(QStringLiteral("outer"), MaxStoredNumbers);
    // The distances are stored in pairs and read as points: x is the inner distance and y the
    // outer, so (40, 55) gives 40 and 55.
    const QVector<QPoint> distances
            = contourNode->getPointList(QStringLiteral("dist"), MaxStoredNumbers);
    m_iDist.clear();
    m_oDist.clear();
    m_iDist.reserve(distances.size());
    m_oDist.reserve(distances.size());
    for (const QPoint &pair : distances) {
        m_iDist.append(pair.x());
        m_oDist.append(pair.y());
    }
    m_angles = contourNode->getDoubleList(QStringLiteral("angle"), MaxStoredNumbers);
}

void Contour::clear()
{
    m_innerPoints.clear();
    m_outerPoints.clear();
    m_iDist.clear();
    m_oDist.clear();
    m_angles.clear();
}

void Contour::setFromGlowContour(const GlowContourPoint *samples, int count)
{
    // Comes before the check, so null samples or a count of 0 leave an empty contour.
    clear();
    if (!samples || count <= 0)
        return;
    m_innerPoints.reserve(count);
    m_outerPoints.reserve(count);
    m_iDist.reserve(count);
    m_oDist.reserve(count);
    m_angles.reserve(count);
    for (int i = 0; i < count; ++i) {
        // Each sample adds one entry to every list, which keeps equal indexes together.
        const GlowContourPoint &sample = samples[i];
        m_innerPoints.append(QPoint(sample.innerX, sample.innerY));
        m_outerPoints.append(QPoint(sample.outerX, sample.outerY));
        m_iDist.append(sample.innerRadius);
        m_oDist.append(sample.outerRadius);
        m_angles.append(sample.angle);
    }
}

QVariantList Contour::pointsToVariantList(const QVector<QPoint> &points)
{
    QVariantList list;
    list.reserve(points.size());
    for (const QPoint &point : points) {
        QVariantMap map;
        map.insert(QStringLiteral("x"), point.x());
        map.insert(QStringLiteral("y"), point.y());
        list.append(map);
    }
    return list;
}
