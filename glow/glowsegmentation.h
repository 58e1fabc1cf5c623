#pragma once

struct GlowResult;

// Segments the glow: histogram into result.spectrum, threshold (255 asks for
// the automatic threshold) into result.threshold, 4-connected labelling of
// the pixels above the threshold and removal of the blobs smaller than
// minBlobArea. Background pixels and the pixels of removed blobs become 0 in
// image. Adds to result.area, intensity, sumX, sumY and removedArea, replaces
// result.blobs (at most width * height / 4 entries) and blobCount, and sets
// midIntensity and the centroid cx, cy (the picture's middle without glow).
void segmentGlow(unsigned char *image, int width, int height, int minBlobArea, GlowResult &result,
                 unsigned char threshold);
// The same, and the histogram of the image as the segmentation leaves it
// (computeHistogram of it) into segmented.
void segmentGlow(unsigned char *image, int width, int height, int minBlobArea, GlowResult &result,
                 unsigned char threshold, int *segmented);

// Sets to 0 every pixel (x, y) with (cx - x)^2 + (cy - y)^2 >= radius^2.
void eraseOutsideRadius(unsigned char *image, int width, int height, int cx, int cy, int radius);
// The same, keeping histogram (the histogram of the image) up to date with
// the pixels erased.
void eraseOutsideRadius(unsigned char *image, int width, int height, int cx, int cy, int radius,
                        int *histogram);
