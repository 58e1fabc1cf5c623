#pragma once

#include "scan/fingertype.h"

#include <QObject>
#include <QString>

class VDFNode;

// One angular sector of an energy-field projection: it shows one sector of
// one finger. Angles are radians; `sector` counts the finger's sectors from 0.
class AuraSector : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(double startAngle READ startAngle CONSTANT)
    Q_PROPERTY(double endAngle READ endAngle CONSTANT)
    Q_PROPERTY(FingerType::Type finger READ finger CONSTANT)
    Q_PROPERTY(int sector READ sector CONSTANT)

public:
    explicit AuraSector(QObject *parent = nullptr);

    // Fills the sector from the items "sec" + index + "_angle1", "_angle2",
    // "_finger" and "_finger_sec" of the projection's "sectors" node.
    void load(const VDFNode *node, int index);

    QString name() const { return m_name; }
    double startAngle() const { return m_startAngle; }
    double endAngle() const { return m_endAngle; }
    FingerType::Type finger() const { return m_finger; }
    int sector() const { return m_sector; }

private:
    QString m_name;
    double m_startAngle = 0.0;
    double m_endAngle = 0.0;
    FingerType::Type m_finger = FingerType::FINGER_1R;
    int m_sector = -1;
};
