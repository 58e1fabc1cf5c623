#pragma once

// The measurement of a frame by the plain per-pixel rules that the tests hold
// (the contour tracing position by position with a square root for every
// distance, the clean-up decided pixel by pixel, the histogram counted pixel
// by pixel, every sector counted by a pass of its own over its triangle), and
// by the standalone functions where the tests hold no plain rule (the
// segmentation, the erase, the ellipse fit and the uniformity). It gives the
// results of GlowFrameAnalysis::measure, and it is the baseline of the
// benchmark: the pipeline as it is written down, before any of its passes
// were made to share their work.

#include "tests/glow/glowtestframes.h"

#include "glow/glowcontour.h"
#include "glow/glowhistogram.h"
#include "glow/glowmath.h"
#include "glow/glowsectorstatistics.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace GlowTest {

// The contour tracing pixel by pixel, as plainly as it is described: every
// walk visits its positions one by one and takes each distance from a
// square root. The traced contour must be this one.
class ReferenceContour
{
public:
    ReferenceContour(const Frame &frame, const GlowContourParams &params)
        : m_f(frame)
        , m_params(params)
    {}

    void trace(GlowResult &r) const
    {
        computeHistogram(m_f.data(), m_f.width, m_f.height, r.filtered);
        const int level = histogramMeanLevel(r.filtered);
        r.maxDistance = 0;
        int cx = 0;
        int cy = 0;
        glowCentre(r, cx, cy);
        if (cx < 0 || cy < 0 || cx >= m_f.width || cy >= m_f.height) {
            r.contourSize = 0;
            return;
        }
        const int reach = m_f.width + m_f.height;
        for (int i = 0; i < 360; ++i) {
            const double a = i * 6.283185307179586 / 360;
            int ex = cx + static_cast<int>(std::cos(a) * reach);
            int ey = cy + static_cast<int>(std::sin(a) * reach);
            ::clipRayEnd(cx, cy, ex, ey, m_f.width, m_f.height);
            GlowContourPoint &p = r.contour[i];
            p.angle = a;
            p.outerX = ex;
            p.outerY = ey;
            p.innerRadius = p.outerRadius = -1;
            p.innerX = p.innerY = 0;
            long long rMin = 0;
            if (m_params.useEllipse) {
                const double m = m_params.ellipseMargin;
                const double u = (r.axisA - m) * std::cos(a - r.theta);
                const double v = (r.axisB - m) * std::sin(a - r.theta);
                rMin = static_cast<long long>(std::sqrt(u * u + v * v));
            }
            walk(cx, cy, ex, ey, [&](int x, int y, int value) {
                const int d = distance(x - cx, y - cy);
                if (value <= level || d < rMin)
                    return true;
                p.innerX = x;
                p.innerY = y;
                p.innerRadius = d;
                return false;
            });
        }
        int good = 0;
        int firstGood = -1;
        for (int i = 0; i < 360; ++i)
            if (r.contour[i].innerRadius > 10) {
                ++good;
                if (firstGood < 0)
                    firstGood = i;
            }
        if (good < 2) {
            r.contourSize = 0;
            return;
        }
        int p = firstGood;
        for (int step = 1; step <= 360; ++step) {
            const int q = (firstGood + step) % 360;
            if (r.contour[q].innerRadius <= 10 && step < 360)
                continue;
            const int gap = step - ((p - firstGood + 360) % 360);
            const int rp = r.contour[p].innerRadius;
            const int rq = r.contour[q].innerRadius;
            for (int k = 1; k < gap; ++k) {
                GlowContourPoint &g = r.contour[(p + k) % 360];
                g.innerRadius = rp + (k * (rq - rp)) / gap;
                g.innerX = cx + static_cast<int>(std::cos(g.angle) * g.innerRadius);
                g.innerY = cy + static_cast<int>(std::sin(g.angle) * g.innerRadius);
            }
            p = q;
        }
        r.contourSize = 360;
        const int h = m_params.smoothHalfWindow;
        if (m_params.smooth && good > 15)
            for (int pass = 0; pass < m_params.smoothPasses; ++pass)
                for (int i = 0; i < 360; ++i) {
                    long long sum = 0;
                    for (int k = -h; k <= h; ++k)
                        sum += r.contour[((i + k) % 360 + 360) % 360].innerRadius;
                    const double mean = static_cast<double>(sum) / (2 * h + 1);
                    GlowContourPoint &s = r.contour[i];
                    if ((!m_params.smoothOutwardOnly || s.innerRadius > mean)
                        && relativeDeviationExceeds(s.innerRadius, mean,
                                                    m_params.smoothTolerance / 100.0)) {
                        s.innerRadius = static_cast<int>(mean);
                        s.innerX = cx + static_cast<int>(std::cos(s.angle) * mean);
                        s.innerY = cy + static_cast<int>(std::sin(s.angle) * mean);
                    }
                }
        for (int i = 0; i < 360; ++i) {
            GlowContourPoint &s = r.contour[i];
            int ox = s.innerX;
            int oy = s.innerY;
            int zeroRun = 0;
            int lastD = 0;
            walk(s.innerX, s.innerY, s.outerX, s.outerY, [&](int x, int y, int value) {
                const int d = distance(x - s.innerX, y - s.innerY);
                if (value == 0) {
                    ++zeroRun;
                    return !(d > m_params.gapFreeDistance && zeroRun > m_params.maxGap);
                }
                ox = x;
                oy = y;
                if (d <= m_params.gapFreeDistance) {
                    zeroRun = 0;
                    lastD = d;
                } else if (value <= m_params.dimLevel) {
                    zeroRun = 0;
                } else if (d - lastD > m_params.maxJump) {
                    return false;
                } else {
                    zeroRun = 0;
                    lastD = d;
                }
                return true;
            });
            const int radius = distance(ox - cx, oy - cy) + 1;
            s.outerRadius = radius;
            s.outerX = cx + static_cast<int>(std::cos(s.angle) * radius);
            s.outerY = cy + static_cast<int>(std::sin(s.angle) * radius);
            r.maxDistance = std::max(r.maxDistance, radius);
        }
    }

private:
    static int distance(int dx, int dy)
    {
        return static_cast<int>(
                std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy));
    }

    // Bresenham from (x0, y0) toward (x1, y1): every position but the last
    // two, until one lies outside the picture.
    template <typename Visit>
    void walk(int x0, int y0, int x1, int y1, Visit &&visit) const
    {
        const int dx = std::abs(x1 - x0);
        const int dy = std::abs(y1 - y0);
        const int sx = x1 < x0 ? -1 : 1;
        const int sy = y1 < y0 ? -1 : 1;
        const int major = std::max(dx, dy);
        int x = x0;
        int y = y0;
        int err = -major;
        for (int k = 0; k <= major - 2; ++k) {
            if (x < 0 || y < 0 || x >= m_f.width || y >= m_f.height)
                return;
            if (!visit(x, y, m_f.at(x, y)))
                return;
            err += 2 * std::min(dx, dy);
            if (dx >= dy) {
                x += sx;
                if (err > 0) {
                    y += sy;
                    err -= 2 * dx;
                }
            } else {
                y += sy;
                if (err > 0) {
                    x += sx;
                    err -= 2 * dy;
                }
            }
        }
    }

    const Frame &m_f;
    GlowContourParams m_params;
};

// The histogram of the frame, pixel by pixel.
inline void plainHistogram(const Frame &f, int *histogram)
{
    std::fill(histogram, histogram + 256, 0);
    for (unsigned char v : f.pixels)
        ++histogram[v];
}

// The clean-up outside the outer contour, pixel by pixel; nothing without
// contour or when the outer contour reaches the border.
inline void plainCleanUp(Frame &f, const GlowResult &record)
{
    if (record.contourSize < 1)
        return;
    const PlainCleanUp plain(record, f.width, f.height);
    if (!(0 <= plain.minX && plain.maxX < f.width - 1 && 0 <= plain.minY
          && plain.maxY < f.height - 1))
        return;
    for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < f.width; ++x)
            if (!plain.keeps(x, y))
                f.at(x, y) = 0;
}

// The sector statistics of a list (and of the two halves when given), one
// sector after the other over its own triangle: a pixel counts for the first
// sector of its list that covers it.
inline void plainSectorStatistics(const Frame &f, GlowResult &record, GlowSectorList &list,
                                  GlowSector *top, GlowSector *bottom)
{
    if (record.axisA < 0.0 || record.axisB < 0.0 || list.empty())
        return;
    int cx = 0;
    int cy = 0;
    glowCentre(record, cx, cy);
    // A little beyond the outer contour, or the farthest picture corner.
    double R = record.maxDistance * 1.1;
    if (record.maxDistance < 1) {
        const long long dx = cx > f.width / 2 ? cx : f.width - cx;
        const long long dy = cy > f.height / 2 ? cy : f.height - cy;
        R = static_cast<int>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
    }
    std::vector<unsigned char> mask(f.pixels.size(), 0);
    for (GlowSector &sector : list)
        computeOneSectorStatistics(sector, record, f.data(), mask.data(), f.width, f.height, cx, cy,
                                   R, false, 0);
    if (top && bottom) {
        std::fill(mask.begin(), mask.end(), 0);
        computeOneSectorStatistics(*top, record, f.data(), mask.data(), f.width, f.height, cx, cy,
                                   R, true, -1);
        computeOneSectorStatistics(*bottom, record, f.data(), mask.data(), f.width, f.height, cx,
                                   cy, R, true, 1);
    }
}

// The measurement of the frame (changed into the cleaned image) in the
// capture pipeline's order, by the plain rules.
inline void measureFramePlain(Frame &f, int finger, GlowResult &result,
                              const PipelineSettings &settings = PipelineSettings())
{
    const int width = f.width;
    const int height = f.height;
    result.reset(finger);
    buildOrganSectors(result.sectors, finger);
    segmentGlow(f.data(), width, height, settings.minBlobArea, result, settings.threshold);
    const GlowFrameEllipse &given = settings.ellipse;
    eraseOutsideRadius(
            f.data(), width, height, static_cast<int>(settings.ellipseGiven ? given.cx : result.cx),
            static_cast<int>(settings.ellipseGiven ? given.cy : result.cy), settings.eraseRadius);
    GlowContourParams params = frameContourParams();
    ReferenceContour(f, params).trace(result);
    plainSectorStatistics(f, result, result.sectors, &result.sectorTop, &result.sectorBottom);
    placeFrameEllipse(result, settings, width, height);
    params.useEllipse = true;
    ReferenceContour(f, params).trace(result);
    if (settings.clean)
        plainCleanUp(f, result);
    plainHistogram(f, result.filtered);
    computeSectorUniformity(f.data(), width, height, result);
    computeFrameEnergy(result, settings.multiplier);
}

} // namespace GlowTest
