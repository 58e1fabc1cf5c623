#pragma once

#include "device/deviceinfo.h"

#include <QObject>
#include <QString>

class VDFNode;

// The device settings under which one finger picture was captured, as the
// finger's node "device" of an experiment document holds them. The numbers
// read -1 when the document does not hold them (0 before any load).
class FingerDeviceInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(DeviceInfo *device READ device CONSTANT)
    Q_PROPERTY(QString chipId READ chipId CONSTANT)
    Q_PROPERTY(int blackLevel READ blackLevel CONSTANT)
    Q_PROPERTY(int gain READ gain CONSTANT)
    Q_PROPERTY(int energyLevel READ energyLevel CONSTANT)
    Q_PROPERTY(int frequencyCode READ frequencyCode CONSTANT)
    Q_PROPERTY(int pulseWidth READ pulseWidth CONSTANT)
    Q_PROPERTY(int delay READ delay CONSTANT)
    Q_PROPERTY(int advance READ advance CONSTANT)

public:
    explicit FingerDeviceInfo(QObject *parent = nullptr);

    // Reads the child node `name` of the parent node. Without that node only
    // the device type goes back to UNKNOWN.
    void load(const VDFNode *parentNode, const QString &name);

    DeviceInfo *device() const { return m_device; }
    QString chipId() const { return m_chipId; }
    int blackLevel() const { return m_blackLevel; }
    int gain() const { return m_gain; }
    int energyLevel() const { return m_energyLevel; }
    int frequencyCode() const { return m_frequencyCode; }
    int pulseWidth() const { return m_pulseWidth; }
    int delay() const { return m_delay; }
    int advance() const { return m_advance; }

private:
    DeviceInfo *m_device;
    QString m_chipId;
    int m_blackLevel = 0;
    int m_gain = 0;
    int m_energyLevel = 0;
    int m_frequencyCode = 0;
    int m_pulseWidth = 0;
    int m_delay = 0;
    int m_advance = 0;
};
