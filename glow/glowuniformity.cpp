/*
 * Splits the glow into 16 equal sectors, counts them over the image and derives the uniformity
 * measures from those counts.
 */
#include "glow/glowsectorstatistics.h"

#include "glow/glowresult.h"
#include "glow/glowsectortables.h"
#include "glow/glowuniformity_p.h"

int computeSectorUniformity(const unsigned char *image, int width, int height, GlowResult &result)
{
    buildEqualSectors(result.stats, 16);
    computeSectorStatistics(image, width, height, result, true);
    return uniformityMeasures(result);
}
