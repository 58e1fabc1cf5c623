#pragma once

// What the sector statistics read of a record (its contour, centre, ellipse
// and largest outer radius), and the radius of the sector triangles.
// Private to the glow analysis: its sources include this header for helpers
// that stay in an unnamed namespace, so that the passes calling them see
// them whole and inline the hot ones.

#include "glow/glowcontour.h"
#include "glow/glowfastangle.h"
#include "glow/glowresult.h"

#include <algorithm>
#include <cmath>

namespace {

// What the sector statistics read of a record: its contour, centre,
// ellipse orientation and axes, and the largest outer radius.
struct SectorFrame
{
    const GlowContourPoint *contour = nullptr;
    int contourSize = 0; // cut to the contour's capacity
    double cx = 0.0;
    double cy = 0.0;
    double theta = 0.0;
    double axisA = 0.0;
    double axisB = 0.0;
    int maxDistance = 0;
};

SectorFrame frameOf(const GlowResult &result)
{
    SectorFrame frame;
    frame.contour = result.contour;
    frame.contourSize = std::min(result.contourSize, static_cast<int>(GlowResult::ContourCapacity));
    frame.cx = result.cx;
    frame.cy = result.cy;
    frame.theta = result.theta;
    frame.axisA = result.axisA;
    frame.axisB = result.axisB;
    frame.maxDistance = result.maxDistance;
    return frame;
}

// C of a frame, as glowCentre gives it for a record.
void frameCentre(const SectorFrame &frame, int &x, int &y)
{
    glowCentreOf(frame.cx, frame.cy, x, y);
}

// Radius of the sector triangles: a little beyond the outer contour, or the
// distance to the farthest picture corner without contour.
double triangleRadius(const SectorFrame &frame, int width, int height, int cx, int cy)
{
    if (frame.maxDistance >= 1)
        return frame.maxDistance * 1.1;
    const long long dx = cx > width / 2 ? cx : width - cx;
    const long long dy = cy > height / 2 ? cy : height - cy;
    return static_cast<int>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
}

} // namespace
