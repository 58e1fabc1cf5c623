/*
 * Reads one sector's angles and finger from numbered items and builds its display name from them.
 */
#include "document/aurasector.h"

#include "document/vdfnode.h"

AuraSector::AuraSector(QObject *parent)
    : QObject(parent)
{}

void AuraSector::load(const VDFNode *node, int index)
{
    if (!node)
        return;
    // Index 3 reads "sec3_angle1" and its siblings.
    const QString prefix = QStringLiteral("sec") + QString::number(index);
    m_startAngle = node->getDouble(prefix + QStringLiteral("_angle1"), 0.0);
    m_endAngle = node->getDouble(prefix + QStringLiteral("_angle2"), 0.0);
    // Stored as read, without a range check.
    m_finger = static_cast<FingerType::Type>(node->getInt(prefix + QStringLiteral("_finger"), 0));
    m_sector = node->getInt(prefix + QStringLiteral("_finger_sec"), 0);
    // Sectors count from 0 but are shown from 1; the 64-bit sum keeps the largest int from
    // overflowing.
    m_name = tr("%1 (sector: %2)")
                     .arg(FingerType::name(m_finger), QString::number(qint64(m_sector) + 1));
}
