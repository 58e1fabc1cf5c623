#pragma once

#include "device/devicetype.h"

struct GlowResult;
struct GlowSector;

// The factors that turn intensity sums into energy: the calibration value
// (mean intensity of the test object at calibration), the stored energy
// multiplier of the device, the device generation and the glow area of the
// calibration test object.
//
// Energy of an intensity I: e = I * 4 / 1000000, times multiplier when that
// is above 0, otherwise times 130 / calValue when calValue is above 0.
struct GlowCalibration
{
    double calValue = 0.0;           // 0 means none
    double multiplier = -1.0;        // -1 means unset
    DeviceType deviceType;           // UNKNOWN
    double testObjectArea = 11070.0; // pixels

    GlowCalibration() = default;

    void setMultiplier(double m) { multiplier = m; }

    // The device generation as its integer code (DeviceType::Type).
    int deviceCode() const { return static_cast<int>(deviceType.type()); }

    // The energy of an intensity value (a sum of pixel values, possibly scaled).
    double energyOf(double intensity) const;

    // result.energy = energy of result.intensity.
    void computeEnergy(GlowResult &result) const;

    // The area of the sector's share of the reference ring around the
    // record's ellipse (axisA, axisB), whose whole area is 0.9 times the test
    // object's glow area (12000 pixels for the first device generation).
    double sectorReferenceArea(const GlowResult &result, const GlowSector &sector) const;

    // The sector's energy (relative area deviation from its reference area,
    // limited to -|cap| .. |cap|), energyAbs and energyI.
    void computeSectorEnergy(const GlowResult &result, GlowSector &sector, double cap) const;
};

// The area of the polygon through the points (trunc(cos t * a), trunc(sin t * b))
// for t from startAngle in steps of step while below endAngle, closed at the
// origin. A start above the end wraps through 0. 0 when an axis is not finite
// or longer than 16384 pixels.
double ellipseSectorArea(double a, double b, double startAngle, double endAngle, double step);
