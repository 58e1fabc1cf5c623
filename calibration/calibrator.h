#pragma once

#include <QObject>
#include <QString>

// The calibration of the device with the metal test cylinder. So far it holds
// the class-level lookup of the stored energy multiplier.
class Calibrator : public QObject
{
    Q_OBJECT

public:
    explicit Calibrator(QObject *parent = nullptr);
    ~Calibrator() override;

    // The multiplier stored by the last calibration of the chip ("calibration/
    // multiplier_" + chip id), 1.0 when there is none.
    static double calibrationMultiplier(const QString &chipId);
};
