/*
 * Turns sector triangles into row spans clipped to the picture and counts the glow under them. The
 * three fill functions take spans from the private header's templates, convert each span's
 * position into matching pointers into image and mask, and hand these to the callback.
 * countSectorSpan has the callback's signature: it adds to the sector and marks the mask, so where
 * triangles overlap a pixel goes to the sector filled first.
 */
#include "glow/glowtrianglefill.h"

#include "glow/glowcontour.h"
#include "glow/glowresult.h"
#include "glow/glowsector.h"
#include "glow/glowtrianglefill_p.h"

void countSectorSpan(const unsigned char *image, unsigned char *mask, GlowSector &sector,
                     const GlowResult &result, int x, int y, int count)
{
    int cx = 0;
    int cy = 0;
    glowCentre(result, cx, cy);
    // Caps the count so that a larger contourSize cannot make the contour test read past the
    // array.
    const int contourCount
            = std::min(result.contourSize, static_cast<int>(GlowResult::ContourCapacity));
    for (int k = 0; k < count; ++k) {
        const int v = image[k];
        // Background stays unmarked, and a marked pixel was already counted by an earlier span.
        if (v == 0 || mask[k])
            continue;
        ++sector.area;
        sector.intensity += v;
        if (insideContourAt(result.contour, contourCount, cx, cy, x + k, y, true))
            ++sector.innerNoiseArea;
        mask[k] = 1;
    }
}

void fillTriangle(int x0, int y0, int x1, int y1, int x2, int y2, GlowSector &sector,
                  const GlowResult &result, const unsigned char *image, unsigned char *mask,
                  int width, int height, GlowSpanCallback callback)
{
    fillTriangleSpans(x0, y0, x1, y1, x2, y2, width, height, [&](int x, int y, int n) {
        // Widened before multiplying, so the product cannot overflow int. With width 320, a span
        // at x 5 of row 2 starts at offset 645.
        const long long offset = static_cast<long long>(y) * width + x;
        callback(image + offset, mask + offset, sector, result, x, y, n);
    });
}

void fillFlatTopTriangle(int x0, int x1, int y, int x2, int y2, GlowSector &sector,
                         const GlowResult &result, const unsigned char *image, unsigned char *mask,
                         int width, int height, GlowSpanCallback callback)
{
    fillFlatTop(x0, x1, y, x2, y2, width, height, [&](int x, int row, int n) {
        const long long offset = static_cast<long long>(row) * width + x;
        callback(image + offset, mask + offset, sector, result, x, row, n);
    });
}

void fillFlatBottomTriangle(int x0, int y0, int x1, int x2, int y, GlowSector &sector,
                            const GlowResult &result, const unsigned char *image,
                            unsigned char *mask, int width, int height, GlowSpanCallback callback)
{
    fillFlatBottom(x0, y0, x1, x2, y, width, height, [&](int x, int row, int n) {
        const long long offset = static_cast<long long>(row) * width + x;
        callback(image + offset, mask + offset, sector, result, x, row, n);
    });
}
