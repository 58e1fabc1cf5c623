#pragma once

#include "glow/glowcontourpoint.h"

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

// The span callback of the pixel pass: claims the unclaimed glow pixels of a
// row span for the sector.
void countSectorSpan(const unsigned char *image, unsigned char *mask, GlowSector &sector,
                     const GlowResult &result, int x, int y, int count);

// Callback of the triangle fill: receives the first pixel of a row span in the
// image and in the mask, the two user values, the span's x, y and pixel count.
using GlowSpanCallback
        = void (*)(const unsigned char *image, unsigned char *mask, GlowSector &sector,
                   const GlowResult &result, int x, int y, int count);

// Scanline fill of a triangle, clipped to the picture, handing every covered
// row span to the callback.
void fillTriangle(int x0, int y0, int x1, int y1, int x2, int y2, GlowSector &sector,
                  const GlowResult &result, const unsigned char *image, unsigned char *mask,
                  int width, int height, GlowSpanCallback callback);
// The part with a horizontal top edge (x0, y) .. (x1, y) down to (x2, y2).
void fillFlatTopTriangle(int x0, int x1, int y, int x2, int y2, GlowSector &sector,
                         const GlowResult &result, const unsigned char *image, unsigned char *mask,
                         int width, int height, GlowSpanCallback callback);
// The part from the top vertex (x0, y0) down to a horizontal bottom edge
// (x1, y) .. (x2, y).
void fillFlatBottomTriangle(int x0, int y0, int x1, int x2, int y, GlowSector &sector,
                            const GlowResult &result, const unsigned char *image,
                            unsigned char *mask, int width, int height, GlowSpanCallback callback);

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
