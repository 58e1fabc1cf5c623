#pragma once

#include "device/deviceinfo.h"
#include "document/paramsbase.h"

// The calibration with which an experiment was measured: the device
// generation, the energy multiplier and the mean intensity. Read from the node
// "common" of the calibration section.
class CalibrationParams : public ParamsBase
{
    Q_OBJECT
    Q_PROPERTY(DeviceInfo *device READ device CONSTANT)
    Q_PROPERTY(double energyMultiplier READ energyMultiplier NOTIFY energyMultiplierChanged)
    Q_PROPERTY(double midIntensity READ midIntensity NOTIFY midIntensityChanged)

public:
    explicit CalibrationParams(QObject *parent = nullptr);

    // Reads path + "/common"; without that node only `loaded` goes false and
    // every value stays. The type is not used.
    void load(const QString &path, ExperimentTypes::Type type) override;

    DeviceInfo *device() const { return m_device; }
    double energyMultiplier() const { return m_energyMultiplier; }
    double midIntensity() const { return m_midIntensity; }

signals:
    void energyMultiplierChanged();
    void midIntensityChanged();

private:
    DeviceInfo *m_device;
    double m_energyMultiplier = 1.0;
    double m_midIntensity = 130.0;
};
