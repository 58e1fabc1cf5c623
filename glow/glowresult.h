#pragma once

#include "glow/glowblob.h"
#include "glow/glowcontourpoint.h"
#include "glow/glowsector.h"
#include "glow/glowsectorlist.h"

#include <vector>

// Everything measured on one 8-bit glow image of one fingertip.
//
// Image convention of the glow analysis: one byte per pixel, width x height
// bytes, rows from the top without gaps, pixel (x, y) at y * width + x; 0
// means no glow. Angles are atan2(dy, dx) around the centre in image
// coordinates (0 right, pi/2 down), brought into [0, 2*pi].
//
// A record is filled once, for one image: several steps add to their fields,
// so it is initialised anew (reset) before it is used for another image.
struct GlowResult
{
    // Room of the contour: one ray per degree.
    static constexpr int ContourCapacity = 360;

    // The blobs kept by the segmentation, in list order. The list holds at
    // most width * height / 4 entries (its capacity); blobCount is the number
    // of entries.
    std::vector<GlowBlob> blobs;
    int blobCount = 0;
    double midIntensity = 0.0; // intensity / area; 0 when area is 0
    int intensity = 0;         // sum of the pixel values of the kept blobs
    double energy = 0.0;
    int area = 0;           // glow pixels (pixels of kept blobs)
    int removedArea = 0;    // pixels of the blobs removed as too small
    int innerNoiseArea = 0; // glow pixels inside the inner contour, over the organ sectors
    double innerNoiseAreaPercent = 0.0;
    int sumX = 0;        // sum of the x coordinates of the glow pixels
    int sumY = 0;        // sum of the y coordinates of the glow pixels
    int maxDistance = 0; // largest outer contour radius
    int contourSize = 0; // valid entries of contour: ContourCapacity, or 0 without contour
    GlowContourPoint contour[ContourCapacity];
    double innerContourLength = 0.0;
    double outerContourLength = 0.0;
    double innerContourRadius = 0.0;
    double outerContourRadius = 0.0;
    int outerContourArea = 0;
    double outerFormCoeff = 0.0;
    double coeffEntropy = 0.0;
    double innerArea = 0.0;
    double normArea = 0.0;
    double cx = 0.0; // glow centre: the centroid, later the ellipse centre
    double cy = 0.0;
    double axisA = 0.0;            // ellipse semi-axis along theta; -1 marks an invalid ellipse
    double axisB = 0.0;            // ellipse semi-axis across theta; -1 marks an invalid ellipse
    double theta = 0.0;            // ellipse orientation, radians (the direction of axisA)
    int spectrum[256] = {};        // histogram of the image as it came in
    int filtered[256] = {};        // histogram of the cleaned image
    unsigned char threshold = 255; // pixels at or below it are background
    int finger = 0;                // FingerType::Type, 0-9
    GlowSectorList sectors;        // organ sectors of the finger
    GlowSectorList stats;          // the 16 equal sectors of the uniformity analysis
    GlowSector sectorTop;          // upper half of the picture (pi .. 2*pi)
    GlowSector sectorBottom;       // lower half of the picture (0 .. pi)
    double varS = 0.0;             // spread of the 16 sector areas, percent
    double varSCal = 0.0;          // area spread of the result-file export (0 here)
    double varI = 0.0;             // spread of the 16 sector mean intensities, percent
    double varR = 0.0;             // spread of the inner contour radii, percent
    double stress = 0.0;           // stress index of the result-file export (0 here)

    explicit GlowResult(int finger = 0);

    // Back to the initial state for a new image of the given finger: every
    // counter, sum, measure, ellipse value and histogram bin 0, no blobs,
    // threshold 255, empty sector lists, contourSize 0 and the two half
    // sectors spanning pi .. 2*pi and 0 .. pi.
    void reset(int finger);

    // Frees the blobs and the sector lists; blobCount and contourSize become 0.
    void release();
};
