/*
 * Keeps a finger and a sector; a setter emits its signal after storing and only when the value
 * differs.
 */
#include "interpretation/fingersectorpair.h"

#include <QMetaType>

namespace {

// Runs at static initialisation, so the type name is registered without an explicit call.
const int registeredFingerType = qRegisterMetaType<FingerType::Type>("FingerType::Type");

} // namespace

FingerSectorPair::FingerSectorPair(QObject *parent)
    : QObject(parent)
{
    Q_UNUSED(registeredFingerType)
}

void FingerSectorPair::setFinger(FingerType::Type finger)
{
    if (m_finger == finger)
        return;
    m_finger = finger;
    emit fingerChanged();
}

void FingerSectorPair::setSector(int sector)
{
    if (m_sector == sector)
        return;
    m_sector = sector;
    emit sectorChanged();
}
