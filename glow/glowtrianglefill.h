#pragma once

// The scanline fill of a triangle clipped to the picture, row span by row
// span, as the sector statistics count one sector.

struct GlowResult;
struct GlowSector;

// The span callback of the pixel pass: claims the unclaimed glow pixels of a
// row span for the sector.
void countSectorSpan(const unsigned char *image, unsigned char *mask, GlowSector &sector,
                     const GlowResult &result, int x, int y, int count);

// Callback of the triangle fill: receives the first pixel of a row span in the
// image and in the mask, the two user values, the span's x, y and pixel count.
using GlowSpanCallback
        = void (*)(const unsigned char *image, unsigned char *mask, GlowSector &sector,
                   const GlowResult &result, int x, int y, int count);

// Scanline fill of a triangle, clipped to the picture, handing every covered
// row span to the callback.
void fillTriangle(int x0, int y0, int x1, int y1, int x2, int y2, GlowSector &sector,
                  const GlowResult &result, const unsigned char *image, unsigned char *mask,
                  int width, int height, GlowSpanCallback callback);
// The part with a horizontal top edge (x0, y) .. (x1, y) down to (x2, y2).
void fillFlatTopTriangle(int x0, int x1, int y, int x2, int y2, GlowSector &sector,
                         const GlowResult &result, const unsigned char *image, unsigned char *mask,
                         int width, int height, GlowSpanCallback callback);
// The part from the top vertex (x0, y0) down to a horizontal bottom edge
// (x1, y) .. (x2, y).
void fillFlatBottomTriangle(int x0, int y0, int x1, int x2, int y, GlowSector &sector,
                            const GlowResult &result, const unsigned char *image,
                            unsigned char *mask, int width, int height, GlowSpanCallback callback);
