#include "glow/glowsectorstatistics.h"

#include "glow/glowcleartest.h"
#include "glow/glowcontour.h"
#include "glow/glowcontourmeasures_p.h"
#include "glow/glowfastangle.h"
#include "glow/glowhistogram.h"
#include "glow/glowinnercontourtest_p.h"
#include "glow/glowmath.h"
#include "glow/glowownersweep_p.h"
#include "glow/glowpixelscan.h"
#include "glow/glowresult.h"
#include "glow/glowsectorframe_p.h"
#include "glow/glowsectortables.h"
#include "glow/glowtrianglefill_p.h"
#include "glow/glowuniformity_p.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

// The sector statistics: the single-sector pass, the pass of one list, and
// the frame pass that counts the organ sectors, clears outside the glow
// bounds and counts the equal sectors row by row. The stages live beside:
// the triangles in glowtrianglefill_p.h, the inner contour test in
// glowinnercontourtest_p.h, the owner sweep in glowownersweep_p.h, the
// contour measures in glowcontourmeasures_p.h and the uniformity in
// glowuniformity_p.h.

namespace {

// Adds the pixel counts of the sector and derives its shares.
void finishSector(GlowSector &sector, int area, int intensity, int innerNoise)
{
    sector.area += area;
    sector.intensity += intensity;
    sector.innerNoiseArea += innerNoise;

    if (sector.area > 0)
        sector.midIntensity = static_cast<double>(sector.intensity) / sector.area;
    if (sector.innerArea < 1) {
        sector.innerNoiseAreaPercent = 0.0;
        return;
    }
    sector.normArea = static_cast<double>(sector.area) / sector.innerArea;
    sector.innerNoiseAreaPercent
            = std::min(100.0, sector.innerNoiseArea * 100.0 / sector.innerArea);
}

void sectorStatistics(GlowSector &sector, const SectorFrame &frame, const unsigned char *image,
                      unsigned char *mask, int width, int height, int cx, int cy, double R,
                      bool halfPlane, int direction, const InnerContourTest &innerTest)
{
    sectorContourMeasures(sector, frame, cx, cy);
    int area = 0;
    int intensity = 0;
    int innerNoise = 0;
    auto span = [&](int x, int y, int n) {
        const long long offset = static_cast<long long>(y) * width + x;
        const unsigned char *pixels = image + offset;
        unsigned char *claims = mask + offset;
        for (int k = static_cast<int>(nextGlowPixel(pixels, 0, n)); k < n;
             k = static_cast<int>(nextGlowPixel(pixels, k + 1, n))) {
            if (claims[k])
                continue;
            const int v = pixels[k];
            claims[k] = 1;
            ++area;
            intensity += v;
            if (innerTest(x + k, y))
                ++innerNoise;
        }
    };
    sectorTriangleSpans(sector, frame.theta, width, height, cx, cy, R, halfPlane, direction, span);
    finishSector(sector, area, intensity, innerNoise);
}

// The sector statistics of a list (and of the two halves when given) for a
// frame, as computeSectorStatistics counts them.
void sectorListStatistics(const unsigned char *image, int width, int height,
                          const SectorFrame &frame, GlowSectorList &list, GlowSector *top,
                          GlowSector *bottom)
{
    if (frame.axisA < 0.0 || frame.axisB < 0.0)
        return;
    if (list.empty() || !image || width < 1 || height < 1)
        return;

    int cx = 0;
    int cy = 0;
    frameCentre(frame, cx, cy);
    const double R = triangleRadius(frame, width, height, cx, cy);
    const InnerContourTest innerTest(frame, cx, cy);
    StatisticsScratch &s = statisticsScratch;

    const int n = static_cast<int>(list.size());
    const bool withHalves = top && bottom;
    // The triangles of the sectors (and the two half planes) as row spans;
    // then one pass over the glow counts each pixel for the first sector of
    // each list that covers it.
    const int listCount = withHalves ? 2 : 1;
    collectSectorSpans(s.lists[0], n, height, [&](int k, auto &&span) {
        sectorTriangleSpans(list[k], frame.theta, width, height, cx, cy, R, false, 0, span);
    });
    GlowSector *halves[2] = {top, bottom};
    if (withHalves)
        collectSectorSpans(s.lists[1], 2, height, [&](int k, auto &&span) {
            sectorTriangleSpans(*halves[k], frame.theta, width, height, cx, cy, R, true,
                                k == 0 ? -1 : 1, span);
        });
    std::vector<SectorCounts> &listCounts = s.counts;
    listCounts.assign(n, SectorCounts());
    SectorCounts halfCounts[2];
    SectorCounts *counts[2] = {listCounts.data(), halfCounts};
    if (n < NoOwner)
        countSectorPixelsByOwner(image, width, height, s.lists, listCount, counts, innerTest, cx,
                                 cy);
    else
        countSectorPixels(image, width, height, s.lists, listCount, counts, innerTest, cx, cy);

    const ContourMeasureTable measures(frame, cx, cy);
    for (int k = 0; k < n; ++k) {
        measures.measure(list[k]);
        finishSector(list[k], listCounts[k].area, listCounts[k].intensity,
                     listCounts[k].innerNoise);
    }
    if (withHalves)
        for (int k = 0; k < 2; ++k) {
            measures.measure(*halves[k]);
            finishSector(*halves[k], halfCounts[k].area, halfCounts[k].intensity,
                         halfCounts[k].innerNoise);
        }
}

// The clean-up of one row (the glow of row[first .. end - 1]), as
// clearOutsideGlowBounds does it, counting the values of the pixels cleared.
void clearRow(unsigned char *row, int y, int first, int end, int width,
              const GlowClear::ClearBounds &bounds, int *cleared)
{
    const GlowClear::ClearBounds::RowCuts cuts = bounds.row(y);
    auto clear = [&](int from, int to) {
        for (int x = std::max(from, first); x < std::min(to, end); ++x) {
            ++cleared[row[x]];
            row[x] = 0;
        }
    };
    const bool band = bounds.bandRow(cuts);
    auto test = [&](int from, int to) {
        from = std::max(from, first);
        to = std::min(to, end);
        if (band) {
            if (from < to)
                bounds.clearBand(row, from, to, cuts, cleared);
            return;
        }
        for (int a = static_cast<int>(nextGlowPixel(row, from, to)); a < to;
             a = static_cast<int>(nextGlowPixel(row, a, to))) {
            // A dark pixel at or after to ends the run as well.
            const int e = std::min(nextDarkPixel(row, a, width), to);
            bounds.clearRun(row, a, e, cuts, cleared);
            a = e;
        }
    };
    clear(0, cuts.clearFrom);
    test(cuts.clearFrom, cuts.keepFrom);
    test(cuts.keepTo, cuts.clearTo);
    clear(cuts.clearTo, end);
}

} // namespace

void GlowSectorBasis::take(const GlowResult &result)
{
    contourSize = std::clamp(result.contourSize, 0, ContourCapacity);
    std::copy(result.contour, result.contour + ContourCapacity, contour);
    cx = result.cx;
    cy = result.cy;
    theta = result.theta;
    axisA = result.axisA;
    axisB = result.axisB;
    maxDistance = result.maxDistance;
}

void computeFrameSectorStatistics(unsigned char *image, int width, int height, GlowResult &result,
                                  const GlowSectorBasis *organ, bool clean, int *histogram)
{
    // buildEqualSectors (stats, 16), from a list built once.
    static thread_local const GlowSectorList equalSectors = [] {
        GlowSectorList list;
        buildEqualSectors(list, 16);
        return list;
    }();
    result.stats.assign(equalSectors.begin(), equalSectors.end());
    SectorFrame organFrame;
    if (organ) {
        organFrame.contour = organ->contour;
        organFrame.contourSize = std::min(organ->contourSize, GlowSectorBasis::ContourCapacity);
        organFrame.cx = organ->cx;
        organFrame.cy = organ->cy;
        organFrame.theta = organ->theta;
        organFrame.axisA = organ->axisA;
        organFrame.axisB = organ->axisB;
        organFrame.maxDistance = organ->maxDistance;
    }
    const SectorFrame equalFrame = frameOf(result);
    const bool picture = image && width >= 1 && height >= 1;
    const bool organRuns = organ && picture && !(organFrame.axisA < 0.0 || organFrame.axisB < 0.0)
                           && !result.sectors.empty();
    const bool equalRuns = picture && !(equalFrame.axisA < 0.0 || equalFrame.axisB < 0.0)
                           && !result.stats.empty();
    const GlowClear::ClearBounds bounds(result, width, height);
    const bool clears = clean && picture && bounds.active();

    if (!picture || (organRuns && static_cast<int>(result.sectors.size()) >= NoOwner)
        || static_cast<int>(result.stats.size()) >= NoOwner) {
        // The steps one after the other.
        if (organ)
            sectorListStatistics(image, width, height, organFrame, result.sectors,
                                 &result.sectorTop, &result.sectorBottom);
        if (clean) {
            clearOutsideGlowBounds(image, width, height, result);
            computeHistogram(image, width, height, histogram);
        }
        sectorListStatistics(image, width, height, equalFrame, result.stats, nullptr, nullptr);
        uniformityMeasures(result);
        return;
    }

    StatisticsScratch &s = localScratch();
    int organX = 0;
    int organY = 0;
    frameCentre(organFrame, organX, organY);
    int equalX = 0;
    int equalY = 0;
    frameCentre(equalFrame, equalX, equalY);

    // The spans of the organ sectors, the halves and the equal sectors; a
    // list that does not run has none.
    const int organCount = organRuns ? static_cast<int>(result.sectors.size()) : 0;
    const int equalCount = equalRuns ? static_cast<int>(result.stats.size()) : 0;
    GlowSector *halves[2] = {&result.sectorTop, &result.sectorBottom};
    const double organR
            = organRuns ? triangleRadius(organFrame, width, height, organX, organY) : 0.0;
    const double equalR
            = equalRuns ? triangleRadius(equalFrame, width, height, equalX, equalY) : 0.0;
    // The parts of the triangles of each list, and the rows they cover.
    auto collectParts = [&](int l, int n, auto &&triangle) {
        std::vector<TrianglePart> &parts = s.parts[l];
        parts.clear();
        for (int k = 0; k < n; ++k)
            triangle(k, [&](TrianglePart part) {
                part.sector = k;
                parts.push_back(part);
            });
        // The parts by their first row (an insertion sort, the list order
        // kept among parts of one first row), and the rows of them all.
        PartSweep &sweep = s.sweeps[l];
        sweep.order.clear();
        sweep.rowFrom = height;
        sweep.rowTo = -1;
        for (std::size_t k = 0; k < parts.size(); ++k) {
            const TrianglePart &part = parts[k];
            if (part.rowFrom > part.rowTo)
                continue;
            sweep.rowFrom = std::min(sweep.rowFrom, part.rowFrom);
            sweep.rowTo = std::max(sweep.rowTo, part.rowTo);
            sweep.order.push_back(static_cast<std::uint16_t>(k));
            for (std::size_t i = sweep.order.size() - 1;
                 i > 0 && parts[sweep.order[i - 1]].rowFrom > part.rowFrom; --i)
                std::swap(sweep.order[i], sweep.order[i - 1]);
        }
        sweep.next = 0;
        sweep.active.resize(sweep.order.size());
        sweep.activeCount = 0;
        sweep.lastRow = std::numeric_limits<int>::max();
        // Room for the owner pieces of a row that all parts cover.
        const std::size_t room = 4 * sweep.order.size() + 4;
        if (s.pieces[l].size() < room)
            s.pieces[l].resize(room);
    };
    collectParts(0, organCount, [&](int k, auto &&part) {
        sectorTriangleParts(result.sectors[k], organFrame.theta, width, height, organX, organY,
                            organR, false, 0, part);
    });
    collectParts(1, organRuns ? 2 : 0, [&](int k, auto &&part) {
        sectorTriangleParts(*halves[k], organFrame.theta, width, height, organX, organY, organR,
                            true, k == 0 ? -1 : 1, part);
    });
    collectParts(2, equalCount, [&](int k, auto &&part) {
        sectorTriangleParts(result.stats[k], equalFrame.theta, width, height, equalX, equalY,
                            equalR, false, 0, part);
    });
    // The sweeps, parts and piece buffers of the lists, looked up once.
    PartSweep *sweeps[3];
    const TrianglePart *partLists[3];
    OwnerPiece *pieceRows[3];
    for (int l = 0; l < 3; ++l) {
        sweeps[l] = &s.sweeps[l];
        partLists[l] = s.parts[l].data();
        pieceRows[l] = s.pieces[l].data() + s.pieces[l].size() / 2;
    }
    auto rowPieces = [&](int l, int y, int first, int end, const OwnerPiece *&row) {
        return sweepRowPieces(*sweeps[l], partLists[l], pieceRows[l], y, first, end, row);
    };
    // Whether row y lies within the rows of a list's parts (a row there that
    // no part covers has no pieces, and nothing is counted for it).
    auto covers = [&](int l, int y) { return y >= sweeps[l]->rowFrom && y <= sweeps[l]->rowTo; };
    s.counts.assign(static_cast<std::size_t>(organCount) + 2 + equalCount, SectorCounts());
    SectorCounts *organCounts = s.counts.data();
    SectorCounts *halfCounts = organCounts + organCount;
    SectorCounts *equalCounts = halfCounts + 2;

    // The inner contour tests: the organ frame's for the organ sectors and
    // the halves, the record's for the equal sectors.
    const InnerContourTest organTest(organFrame, organX, organY, &s.reaches[0]);
    const InnerContourTest equalTest(equalFrame, equalX, equalY, &s.reaches[1]);
    const unsigned char *imageEnd = image + static_cast<long long>(width) * height;
    int cleared[256] = {};

    // Row by row, while the row is at hand: the organ sectors and the halves
    // count it as it is, the clean-up clears it, the equal sectors count what
    // stays.
    for (int y = 0; y < height; ++y) {
        const bool organRow = organRuns && covers(1, y);
        const bool organSectorRow = organRuns && covers(0, y);
        const bool equalRow = equalRuns && covers(2, y);
        if (!organRow && !organSectorRow && !equalRow && !clears)
            continue;
        unsigned char *row = image + static_cast<long long>(y) * width;
        const int first = firstGlowPixel(row, width);
        if (first >= width)
            continue;
        const int end = lastGlowPixel(row, first, width) + 1;
        if (organRow || organSectorRow) {
            const OwnerPiece *a = nullptr;
            const OwnerPiece *b = nullptr;
            const int na = rowPieces(0, y, first, end, a);
            const int nb = rowPieces(1, y, first, end, b);
            countRowByPieces<true>(row, y, first, end, a, na, b, nb, organCounts, halfCounts,
                                   organTest, organX, organY, imageEnd, width);
        }
        if (clears)
            clearRow(row, y, first, end, width, bounds, cleared);
        if (equalRow) {
            const OwnerPiece *pieces = nullptr;
            const int n = rowPieces(2, y, first, end, pieces);
            countRowByPieces<false>(row, y, first, end, pieces, n, nullptr, 0, equalCounts, nullptr,
                                    equalTest, equalX, equalY, imageEnd, width);
        }
    }
    for (int v = 1; v < 256; ++v) {
        histogram[v] -= cleared[v];
        histogram[0] += cleared[v];
    }

    if (organRuns) {
        const ContourMeasureTable measures(organFrame, organX, organY);
        for (int k = 0; k < organCount; ++k) {
            measures.measure(result.sectors[k]);
            finishSector(result.sectors[k], organCounts[k].area, organCounts[k].intensity,
                         organCounts[k].innerNoise);
        }
        for (int k = 0; k < 2; ++k) {
            measures.measure(*halves[k]);
            finishSector(*halves[k], halfCounts[k].area, halfCounts[k].intensity,
                         halfCounts[k].innerNoise);
        }
    }
    // One table of the record's contour serves the equal sectors and the
    // whole-contour measures.
    const ContourMeasureTable measures(equalFrame, equalX, equalY);
    if (equalRuns)
        for (int k = 0; k < equalCount; ++k) {
            measures.measure(result.stats[k]);
            finishSector(result.stats[k], equalCounts[k].area, equalCounts[k].intensity,
                         equalCounts[k].innerNoise);
        }
    uniformityMeasures(result, measures);
}

void computeSectorStatistics(const unsigned char *image, int width, int height, GlowResult &result,
                             bool useStats)
{
    if (useStats)
        sectorListStatistics(image, width, height, frameOf(result), result.stats, nullptr, nullptr);
    else
        sectorListStatistics(image, width, height, frameOf(result), result.sectors,
                             &result.sectorTop, &result.sectorBottom);
}

void computeOneSectorStatistics(GlowSector &sector, const GlowResult &result,
                                const unsigned char *image, unsigned char *mask, int width,
                                int height, int cx, int cy, double R, bool halfPlane, int direction)
{
    if (!image || !mask || width < 1 || height < 1)
        return;
    const SectorFrame frame = frameOf(result);
    const InnerContourTest innerTest(frame, cx, cy);
    sectorStatistics(sector, frame, image, mask, width, height, cx, cy, R, halfPlane, direction,
                     innerTest);
}

double angleSpan(double from, double to)
{
    return normalizeAngle(to - from);
}

bool angleInSector(double start, double end, double angle)
{
    if (start <= end)
        return start <= angle && angle < end;
    return angle >= start || angle < end;
}
