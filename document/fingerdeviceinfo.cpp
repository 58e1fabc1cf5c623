/*
 * Copies the capture settings of one finger out of a document node. The device type is read first,
 * because the key names of the energy level and the frequency code depend on it. Only the device
 * object signals a change; the other values are plain members to be read after load().
 */
#include "document/fingerdeviceinfo.h"

#include "document/vdfnode.h"

FingerDeviceInfo::FingerDeviceInfo(QObject *parent)
    : QObject(parent)
    , m_device(new DeviceInfo(this))
{}

void FingerDeviceInfo::load(const VDFNode *parentNode, const QString &name)
{
    const VDFNode *node = parentNode ? parentNode->child(name) : nullptr;
    if (!node) {
        // The signal is held back when the type already is UNKNOWN.
        if (m_device->type() != DeviceType::UNKNOWN) {
            m_device->deviceType().setType(DeviceType::UNKNOWN);
            emit m_device->deviceChanged();
        }
        return;
    }

    const QByteArray typeName = node->getString(QStringLiteral("type"), QString()).toLocal8Bit();
    m_device->deviceType().fromName(typeName.constData());
    emit m_device->deviceChanged();

    static const QString marker = QStringLiteral("%cid%");
    const QString chipId = node->getString(QStringLiteral("chipid"), QString());
    // "%cid%12AB" is kept as "12AB"; a text without the marker is kept whole.
    m_chipId = chipId.startsWith(marker) ? chipId.mid(marker.size()) : chipId;

    // The default -1 keeps a missing entry apart from a stored 0.
    m_blackLevel = node->getInt(QStringLiteral("blacklevel"), -1);
    m_gain = node->getInt(QStringLiteral("gain"), -1);
    // The older generations store the energy level and the frequency code
    // under other names than the newer ones.
    const bool olderGeneration = int(m_device->type()) <= int(DeviceType::VELMORA2);
    // The choice rests on the numeric order of the DeviceType values, so a new type needs a number
    // on the proper side of VELMORA2.
    m_energyLevel = node->getInt(
            olderGeneration ? QStringLiteral("energy") : QStringLiteral("hi_volt"), -1);
    m_frequencyCode = node->getInt(
            olderGeneration ? QStringLiteral("frequency") : QStringLiteral("freq"), -1);
    m_pulseWidth = node->getInt(QStringLiteral("pulsewidth"), -1);
    m_delay = node->getInt(QStringLiteral("delay2"), -1);
    m_advance = node->getInt(QStringLiteral("advance"), -1);
}
