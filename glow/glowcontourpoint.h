#pragma once

// One ray of the glow contour, cast from the glow centre at one angle.
struct GlowContourPoint
{
    int innerX = 0; // inner edge of the glow on this ray (the finger's outline)
    int innerY = 0;
    int outerX = 0; // outer edge of the glow on this ray
    int outerY = 0;
    int innerRadius = -1; // distance of the inner edge from the centre; -1 while not found
    int outerRadius = -1; // distance of the outer edge from the centre; -1 while not found
    double angle = 0.0;   // the ray's angle: index * 2 * pi / 360
};
