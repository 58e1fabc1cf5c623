/*
 * Builds a finger's sector list by having buildOrganSectors fill the new, still empty list.
 */
#include "glow/glowsectorlist.h"

#include "glow/glowsectortables.h"

GlowSectorList::GlowSectorList(int finger)
{
    buildOrganSectors(*this, finger);
}
