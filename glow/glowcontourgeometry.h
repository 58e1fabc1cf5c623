#pragma once

#include "glow/glowcontourpoint.h"

// The geometry of a traced contour (see glowcontour.h): its points in a
// sector, the areas, lengths and mean radii of an index range, and whether a
// pixel lies inside.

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
