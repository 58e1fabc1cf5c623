/*
 * Copies the device type and two numbers from the calibration's common node into members, signals
 * the changes and reports success last, when the values are in place.
 */
#include "document/calibrationparams.h"

#include "document/datafile.h"
#include "document/vdfnode.h"

#include <QtGlobal>

CalibrationParams::CalibrationParams(QObject *parent)
    : ParamsBase(parent)
    , m_device(new DeviceInfo(this))
{}

void CalibrationParams::load(const QString &path, ExperimentTypes::Type type)
{
    Q_UNUSED(type)
    const VDFNode *common = owner() ? owner()->node(path + QStringLiteral("/common")) : nullptr;
    if (!common) {
        setLoaded(false);
        return;
    }

    // The bytes need a named variable, because the pointer passed on the next line points into
    // them.
    const QByteArray typeName
            = common->getString(QStringLiteral("DeviceType"), QString()).toLocal8Bit();
    m_device->deviceType().fromName(typeName.constData());
    // Emitted on the device's behalf after each successful read, even if the type is the same as
    // before.
    emit m_device->deviceChanged();

    const double energyMultiplier = common->getDouble(QStringLiteral("EnergyMultiplier"), 0.0);
    // An absent item gives 0.0, not the member's initial value.
    if (!qFuzzyCompare(m_energyMultiplier, energyMultiplier)) {
        m_energyMultiplier = energyMultiplier;
        emit energyMultiplierChanged();
    }
    const double midIntensity = common->getDouble(QStringLiteral("MidIntensity"), 0.0);
    if (!qFuzzyCompare(m_midIntensity, midIntensity)) {
        m_midIntensity = midIntensity;
        emit midIntensityChanged();
    }

    setLoaded(true);
}
