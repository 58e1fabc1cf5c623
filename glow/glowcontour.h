#pragma once

#include "glow/glowcontourparams.h"
#include "glow/glowcontourgeometry.h"
#include "glow/glowcontourpoint.h"

struct GlowResult;

// The glow contour: 360 rays cast from the glow centre C = (trunc(cx),
// trunc(cy)) of the record find the inner edge of the glow (the finger's
// outline) and its outer edge. A contour index range (first, last) names
// the points first..last; when first > last it wraps through index 0.

// The centre C of the record, truncated toward zero.
void glowCentre(const GlowResult &result, int &x, int &y);
// The same for a centre (cx, cy) kept apart from its record.
void glowCentreOf(double cx, double cy, int &x, int &y);

// Traces the contour of the image around the record's centre. Reads cx, cy,
// axisA, axisB and theta of the record; writes filtered (the histogram of the
// image), contour, contourSize (360, or 0 when fewer than two rays find an
// inner edge farther than 10 pixels) and maxDistance. The image is not changed.
void analyzeGlowContour(const unsigned char *image, int width, int height, GlowResult &result,
                        const GlowContourParams &params);

// What a contour pass found on one image, so that a later pass over the same,
// unchanged image takes over what does not change: the histogram and its mean
// level, and for each ray its end point, its first pixel above the level and
// its outer edge. A later pass around the same centre walks only the rays
// whose search starts before what was found (the ellipse lies beyond the
// first pixel above the level) and whose outer walk starts elsewhere (the
// smoothing moved the inner edge); around another centre every ray is walked
// again. The results are those of a pass without trace.
struct GlowContourTrace
{
    struct Ray
    {
        int endX = 0; // the ray's end point, clipped to the picture
        int endY = 0;
        int searchFrom = 0; // the first step searched for a pixel above the level
        int aboveStep = -1; // the first such step from searchFrom on; -1 for none
        int outerFromX = 0; // where the outer walk started (the inner edge)
        int outerFromY = 0;
        int outerX = 0; // the last glow pixel it kept (the start when none)
        int outerY = 0;
    };

    bool valid = false; // the image, its histogram and level are known
    const unsigned char *image = nullptr;
    int width = 0;
    int height = 0;
    int level = 0;
    int histogram[256] = {};
    bool raysValid = false; // the rays around this centre are known
    int cx = 0;
    int cy = 0;
    int darkSquare = -1;
    bool outerValid = false; // their outer walks ran, with these settings:
    GlowContourParams outerParams;
    Ray rays[360];

    // Before the image changes, or for another image.
    void forget()
    {
        valid = false;
        raysValid = false;
        outerValid = false;
    }
};

// analyzeGlowContour, taking over what the trace of an earlier pass over the
// same image found, and leaving its own findings in the trace. histogram,
// when given, is the histogram of the image (from a pass that read it
// already); it is taken instead of counting the image again.
void analyzeGlowContour(const unsigned char *image, int width, int height, GlowResult &result,
                        const GlowContourParams &params, GlowContourTrace &trace,
                        const int *histogram = nullptr);

// Moves the end (x1, y1) of the segment from (x0, y0), which lies inside,
// onto the border of the rectangle 0..width x 0..height (bounds included).
void clipRayEnd(int x0, int y0, int &x1, int &y1, int width, int height);

// Erases the image outside the record's outer contour; does nothing without
// contour or when the outer contour reaches the last row or column.
void clearOutsideGlowBounds(unsigned char *image, int width, int height, const GlowResult &result);
