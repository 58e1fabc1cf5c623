/*
 * Maps a value linearly from its zone to the whole scale.
 */
#include "plot/hzonesbarzone.h"

#include <QtGlobal>

#include <cmath>

HZonesBarZone::HZonesBarZone(QObject *parent)
    : AnalysisZone(parent)
{}

double HZonesBarZone::scalePosition(double value) const
{
    const double span = max() - min();
    double p = percentMin();
    if (span != 0.0 && std::isfinite(span))
        p += (percentMax() - percentMin()) * (value - min()) / span;
    // The negated comparison also sends NaN to 0.
    if (!(p >= 0.0))
        return 0.0;
    return qMin(p, 1.0);
}
