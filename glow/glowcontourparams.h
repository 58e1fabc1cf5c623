#pragma once

// The settings of the contour tracing. The defaults are those of the first
// pass of the capture pipeline; the second pass sets useEllipse.
struct GlowContourParams
{
    // Beyond gapFreeDistance, a non-zero pixel at or below this level is dim:
    // it extends the outer edge but does not count as bright.
    unsigned char dimLevel = 30;
    // Beyond gapFreeDistance, a bright pixel more than this far (along the ray)
    // from the previous bright pixel ends the outer scan.
    int maxJump = 3;
    // Beyond gapFreeDistance, more than this many zero pixels in a row end the
    // outer scan.
    int maxGap = 3;
    // Distance from the inner edge within which gaps and jumps never end the
    // outer scan.
    int gapFreeDistance = 25;
    bool smooth = true;        // smooth the inner edge
    int smoothPasses = 2;      // smoothing passes
    int smoothHalfWindow = 15; // half width of the smoothing window, in rays
    // Relative deviation, in percent, above which an inner radius is replaced
    // by the window mean.
    int smoothTolerance = 1;
    bool smoothOutwardOnly = true; // replace only radii above the window mean
    // The inner edge must lie at least on the record's ellipse shrunk by
    // ellipseMargin pixels on both semi-axes.
    bool useEllipse = false;
    int ellipseMargin = 4;
};
