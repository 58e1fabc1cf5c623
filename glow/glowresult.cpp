#include "glow/glowresult.h"
#include "glow/glowmath.h"

#include <utility>

namespace {
using GlowAngles::Pi;
}

GlowResult::GlowResult(int fingerIndex)
    : finger(fingerIndex)
{
    sectorTop.startAngle = Pi;
    sectorTop.endAngle = 2.0 * Pi;
    sectorBottom.startAngle = 0.0;
    sectorBottom.endAngle = Pi;
}

void GlowResult::reset(int fingerIndex)
{
    GlowResult fresh(fingerIndex);
    *this = std::move(fresh);
}

void GlowResult::release()
{
    std::vector<GlowBlob>().swap(blobs);
    blobCount = 0;
    contourSize = 0;
    GlowSectorList().swap(sectors);
    GlowSectorList().swap(stats);
}
