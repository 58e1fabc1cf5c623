#pragma once

#include "glow/glowcontour.h"
#include "glow/glowcontourparams.h"
#include "glow/glowsectorstatistics.h"

struct GlowResult;

// The measurement of one frame in the order of the capture pipeline, with
// steps that take over what the steps before them found, so that no pixel
// pass is made twice: the histogram of the segmented frame serves both
// contour passes, the second contour pass around the same centre walks only
// the rays that the ellipse changes, and one last pass over the glow counts
// the organ sectors, clears outside the outer contour, counts the equal
// sectors and keeps the histogram. Each step gives the results of the
// standalone function it stands for, called at the same point.
//
// One object serves frame after frame: its storage is kept, so a frame costs
// no allocation once the first frames of a size have been measured.
class GlowFrameAnalysis
{
public:
    // Starts the measurement of the image (width x height bytes) into the
    // record. The image changes only through these steps, or before the
    // first contour pass.
    void begin(unsigned char *image, int width, int height, GlowResult &result);

    // segmentGlow, keeping the histogram of the segmented image.
    void segment(int minBlobArea, unsigned char threshold);
    // eraseOutsideRadius, keeping that histogram up to date.
    void eraseOutsideRadius(int cx, int cy, int radius);

    // analyzeGlowContour with these settings.
    void traceContour(const GlowContourParams &params);

    // computeSectorStatistics (use-stats false) of the record as it is now;
    // the pixels are counted by finish().
    void sectorStatistics();

    // clearOutsideGlowBounds when clean is set, then computeHistogram of the
    // image into the record's filtered histogram and computeSectorUniformity,
    // together with the sector statistics asked for, in one pass.
    void finish(bool clean);

private:
    const int *histogram();

    unsigned char *m_image = nullptr;
    int m_width = 0;
    int m_height = 0;
    GlowResult *m_result = nullptr;
    bool m_counted = false;
    int m_histogram[256] = {};
    bool m_organAsked = false;
    GlowContourTrace m_trace;
    GlowSectorBasis m_organ;
};
