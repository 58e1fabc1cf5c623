#pragma once

#include "scan/fingertype.h"

#include <QObject>
#include <QString>

class VDFNode;

// One bar of the left/right energy diagram: a named entry tied to a finger
// and one of its sectors, with its two values.
class DiagramParam : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(double value READ value CONSTANT)
    Q_PROPERTY(double valueI READ valueI CONSTANT)
    Q_PROPERTY(FingerType::Type finger READ finger CONSTANT)
    Q_PROPERTY(int sector READ sector CONSTANT)

public:
    explicit DiagramParam(QObject *parent = nullptr);

    // Fills the entry from the items "Name" (or "NameW" when female and
    // present), "Value", "ValueI", "Finger" and "Sector" followed by the
    // index; false, with nothing read, when the entry has no name.
    bool load(const VDFNode *node, int index, bool female);

    QString name() const { return m_name; }
    double value() const { return m_value; }
    double valueI() const { return m_valueI; }
    FingerType::Type finger() const { return m_finger; }
    int sector() const { return m_sector; }

private:
    QString m_name;
    double m_value = 0.0;
    double m_valueI = 0.0;
    FingerType::Type m_finger = FingerType::FINGER_1R;
    int m_sector = 0;
};
