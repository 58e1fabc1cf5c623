/*
 * Colours a value by handing it unchanged to fingerEnergyColor.
 */
#include "document/fingerpropertyenergy.h"

#include "app/drawhelpers.h"

QColor FingerPropertyEnergy::color(double value) const
{
    return fingerEnergyColor(value);
}
