#pragma once

#include "glow/glowsector.h"

#include <vector>

// The ordered sectors of a finger image. The order is that of the sector
// table; the sector statistics give shared border pixels to the sector that
// comes first.
class GlowSectorList : public std::vector<GlowSector>
{
public:
    GlowSectorList() = default;
    // The organ sectors of a finger (FingerType::Type, 0-9); empty for any
    // other value.
    explicit GlowSectorList(int finger);
};
