#include "calibration/calibrator.h"

#include "app/appconfig.h"

Calibrator::Calibrator(QObject *parent)
    : QObject(parent)
{}

Calibrator::~Calibrator() = default;

double Calibrator::calibrationMultiplier(const QString &chipId)
{
    // Read as one path, without entering the group.
    return AppConfig::instance()->doubleValue(QStringLiteral("calibration/multiplier_") + chipId,
                                              1.0);
}
