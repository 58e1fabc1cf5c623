#pragma once

#include "glow/glowcontourpoint.h"
#include "glow/glowtrianglefill.h"

struct GlowResult;
struct GlowSector;

// Sector statistics: every glow pixel is counted by at most one sector of a
// list (the first whose triangle from the centre covers it), and each sector
// takes the measures of its stretch of the contour.

// use-stats false: the organ sectors, then sectorTop and sectorBottom;
// use-stats true: the equal sectors only. Nothing happens for an invalid
// ellipse (axisA or axisB below 0) or an empty list.
void computeSectorStatistics(const unsigned char *image, int width, int height, GlowResult &result,
                             bool useStats);

// The statistics of one sector; mask (width x height bytes, 0 free) is shared
// by the sectors of one list. R is the radius of the sector triangles; a half
// plane (the upper half for direction -1, the lower for +1) replaces the
// triangle when halfPlane is set.
void computeOneSectorStatistics(GlowSector &sector, const GlowResult &result,
                                const unsigned char *image, unsigned char *mask, int width,
                                int height, int cx, int cy, double R, bool halfPlane,
                                int direction);

// The 16 equal sectors with their statistics, varS, varI, varR, the whole
// contour measures, innerArea, normArea and the inner noise of the record.
// Returns the inner polygon area.
int computeSectorUniformity(const unsigned char *image, int width, int height, GlowResult &result);

// What the sector statistics read of a record (its contour, centre, ellipse
// and largest outer radius), kept so that they can be counted after the
// record has moved on: the capture pipeline counts the organ sectors of its
// first contour in the pass that counts the uniformity of the second.
struct GlowSectorBasis
{
    static constexpr int ContourCapacity = 360;
    GlowContourPoint contour[ContourCapacity];
    int contourSize = 0;
    double cx = 0.0;
    double cy = 0.0;
    double theta = 0.0;
    double axisA = 0.0;
    double axisB = 0.0;
    int maxDistance = 0;

    void take(const GlowResult &result);
};

// The capture pipeline's last pass over a frame, in one pass over its glow:
// - when organ is given, the organ sectors and the halves of the record as
//   computeSectorStatistics (use-stats false) counts them for that basis on
//   the image as it is on entry;
// - when clean is set, clearOutsideGlowBounds;
// - computeSectorUniformity on the image after the clean-up.
// histogram holds the histogram of the image on entry and receives that of
// the image after the clean-up.
void computeFrameSectorStatistics(unsigned char *image, int width, int height, GlowResult &result,
                                  const GlowSectorBasis *organ, bool clean, int *histogram);

// to - from brought into [0, 2*pi].
double angleSpan(double from, double to);
// start <= end: start <= angle < end; start > end (wrapping): angle >= start
// or angle < end. No normalisation.
bool angleInSector(double start, double end, double angle);
