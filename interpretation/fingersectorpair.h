/*
 * Holds a finger type and a sector number as Qt properties, each written through a slot and
 * announced by its own change signal.
 */
#pragma once

#include "scan/fingertype.h"

#include <QObject>

// One finger and sector of an organ's projection onto the finger images.
class FingerSectorPair : public QObject
{
    Q_OBJECT
    Q_PROPERTY(FingerType::Type finger READ finger WRITE setFinger NOTIFY fingerChanged)
    Q_PROPERTY(int sector READ sector WRITE setSector NOTIFY sectorChanged)

public:
    explicit FingerSectorPair(QObject *parent = nullptr);

    FingerType::Type finger() const { return m_finger; }
    int sector() const { return m_sector; }

public slots:
    void setFinger(FingerType::Type finger);
    void setSector(int sector);

signals:
    void fingerChanged();
    void sectorChanged();

private:
    FingerType::Type m_finger = FingerType::FINGER_1R;
    // Stays -1 until a sector is set; setSector stores what it gets without a range check.
    int m_sector = -1;
};
