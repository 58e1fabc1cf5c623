#pragma once

#include <climits>

// One 4-connected blob of glow pixels found by the segmentation.
struct GlowBlob
{
    // Bounding box; a new blob starts "inside out" until its first pixel.
    int minX = INT_MAX;
    int maxX = 0;
    int minY = INT_MAX;
    int maxY = 0;
    int sumX = 0;      // sum of the x coordinates of its pixels
    int sumY = 0;      // sum of the y coordinates of its pixels
    int area = 0;      // pixel count
    int intensity = 0; // sum of the pixel values
    int lastIndex = 0; // largest linear index y * width + x of its pixels
};
