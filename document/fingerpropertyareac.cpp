/*
 * Colours a value by handing it unchanged to areaDeviationColor.
 */
#include "document/fingerpropertyareac.h"

#include "app/drawhelpers.h"

QColor FingerPropertyAreaC::color(double value) const
{
    return areaDeviationColor(value);
}
