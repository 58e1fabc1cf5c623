#pragma once

// The uniformity of a record after its equal sectors are counted: varS,
// varI, varR, the whole-contour measures, innerArea, normArea and the inner
// noise.
// Private to the glow analysis: its sources include this header for helpers
// that stay in an unnamed namespace, so that the passes calling them see
// them whole and inline the hot ones.

#include "glow/glowcontourmeasures_p.h"
#include "glow/glowmath.h"
#include "glow/glowresult.h"

#include <algorithm>
#include <vector>

namespace {

using GlowAngles::FourPi;

// Steps 2 to 7 of computeSectorUniformity, after the equal sectors are
// counted; measures is the table of the record's contour.
int uniformityMeasures(GlowResult &result, const ContourMeasureTable &table)
{
    const ContourMeasureTable *measures = &table;
    double values[GlowResult::ContourCapacity];
    double mean = 0.0;
    double deviation = 0.0;

    const int sectorCount = static_cast<int>(result.stats.size());
    // The 16 sectors fit on the stack; more take the heap.
    double stackValues[32] = {};
    std::vector<double> heapValues;
    double *sectorValues = stackValues;
    if (sectorCount > 32) {
        heapValues.resize(sectorCount);
        sectorValues = heapValues.data();
    }
    for (int i = 0; i < sectorCount; ++i)
        sectorValues[i] = result.stats[i].area;
    meanAndDeviation(sectorValues, sectorCount, deviation, mean);
    result.varS = percentOf(mean, deviation);

    for (int i = 0; i < sectorCount; ++i)
        sectorValues[i] = result.stats[i].midIntensity;
    meanAndDeviation(sectorValues, sectorCount, deviation, mean);
    result.varI = percentOf(mean, deviation);

    const int count
            = std::clamp(result.contourSize, 0, static_cast<int>(GlowResult::ContourCapacity));
    for (int i = 0; i < count; ++i)
        values[i] = result.contour[i].innerRadius;
    meanAndDeviation(values, count, deviation, mean);
    result.varR = percentOf(mean, deviation);

    double innerLength = 0.0;
    double outerLength = 0.0;
    measures->wholeLengths(innerLength, outerLength);
    result.outerContourLength = outerLength;
    result.outerContourArea = measures->wholeArea(1);
    result.innerContourRadius = measures->wholeMeanRadius(0);
    result.outerContourRadius = measures->wholeMeanRadius(1);
    result.outerFormCoeff = result.outerContourArea > 0
                                    ? result.outerContourLength * result.outerContourLength
                                              / (result.outerContourArea * FourPi)
                                    : 0.0;
    result.innerContourLength = innerLength;
    result.coeffEntropy = result.innerContourLength > 0.0
                                  ? result.outerContourLength / result.innerContourLength
                                  : 0.0;

    const int inner = measures->wholeArea(0);
    result.innerArea = inner;
    result.normArea = inner >= 1 ? static_cast<double>(result.area) / inner : 0.0;

    int noise = 0;
    for (const GlowSector &sector : result.sectors)
        noise += sector.innerNoiseArea;
    result.innerNoiseArea = noise;
    result.innerNoiseAreaPercent = inner >= 1 ? std::min(100.0, noise * 100.0 / inner) : 0.0;
    return inner;
}

// uniformityMeasures with a table of its own.
int uniformityMeasures(GlowResult &result)
{
    int cx = 0;
    int cy = 0;
    glowCentre(result, cx, cy);
    SectorFrame frame = frameOf(result);
    frame.contourSize
            = std::clamp(result.contourSize, 0, static_cast<int>(GlowResult::ContourCapacity));
    const ContourMeasureTable measures(frame, cx, cy);
    return uniformityMeasures(result, measures);
}

} // namespace
