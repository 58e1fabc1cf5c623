/*
 * Sets up a glow record with its two half sectors, recycles it for the next image and frees its
 * lists.
 */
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
    // The lists keep their storage for the next image.
    std::vector<GlowBlob> keptBlobs = std::move(blobs);
    GlowSectorList keptSectors = std::move(sectors);
    GlowSectorList keptStats = std::move(stats);
    // The lists must be moved out before this record is assigned, since the assignment replaces
    // their storage with that of the empty new record.
    GlowResult fresh(fingerIndex);
    *this = std::move(fresh);
    keptBlobs.clear();
    keptSectors.clear();
    keptStats.clear();
    blobs = std::move(keptBlobs);
    sectors = std::move(keptSectors);
    stats = std::move(keptStats);
}

void GlowResult::release()
{
    // Swapping with an empty temporary gives the memory back, whereas clear() would keep the
    // capacity.
    std::vector<GlowBlob>().swap(blobs);
    blobCount = 0;
    contourSize = 0;
    GlowSectorList().swap(sectors);
    GlowSectorList().swap(stats);
}
