#pragma once

#include "glow/glowcontourparams.h"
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

// Whether the offset (dx, dy) from C lies within the outer contour,
// interpolating the outer radius between the two neighbouring rays.
bool insideOuterContour(const GlowContourPoint *contour, int count, int dx, int dy);

// The contour points of the sector startAngle .. endAngle (radians);
// first = last = -1 when none.
void contourIndexRange(const GlowContourPoint *contour, int count, double startAngle,
                       double endAngle, int &first, int &last);

// Copies the inner (inner true) or outer points of the range into xs, ys,
// which have room for count entries; returns the number of points (0 for a
// range outside 0..count - 1).
int gatherContourPoints(int *xs, int *ys, const GlowContourPoint *contour, int count, int first,
                        int last, bool inner);
// Copies innerRadius or outerRadius of the range into radii (room for count
// entries); returns the number of values.
int gatherContourRadii(int *radii, const GlowContourPoint *contour, int count, int first, int last,
                       bool inner);

// polygonArea of the range's points, with (cx, cy) appended as the last
// vertex when closeAtCentre is set. Counts above GlowResult::ContourCapacity
// are cut to it.
int contourPolygonArea(const GlowContourPoint *contour, int count, int first, int last, int cx,
                       int cy, bool inner, bool closeAtCentre);
// polygonPerimeter of the range's points (closed from the last back to the first).
double contourPolygonLength(const GlowContourPoint *contour, int count, int first, int last,
                            bool inner);
// Mean inner or outer radius of the range.
double contourMeanRadius(const GlowContourPoint *contour, int count, int first, int last,
                         bool inner);

// |shoelace sum / 2| in 32-bit integers; 0 for n < 1.
int polygonArea(const int *xs, const int *ys, int n);
// Length of the closed polygon; 0 for n < 1.
double polygonPerimeter(const int *xs, const int *ys, int n);

// The index i (0 <= i <= count - 2) with angle(i) <= angle <= angle(i + 1),
// by binary search; -1 when there is none or count < 2.
int findContourInterval(const GlowContourPoint *contour, int count, double angle);

// Whether the pixel (x, y) lies within the inner (inner true) or outer
// contour around (cx, cy); false without contour.
bool insideContourAt(const GlowContourPoint *contour, int count, int cx, int cy, int x, int y,
                     bool inner);
