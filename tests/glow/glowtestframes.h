#pragma once

// Synthetic glow frames for the glow analysis tests and the benchmark, and
// the measurement of one frame in the order of the capture pipeline.

#include "glow/glowcalibration.h"
#include "glow/glowcontour.h"
#include "glow/glowellipsefit.h"
#include "glow/glowhistogram.h"
#include "glow/glowmath.h"
#include "glow/glowresult.h"
#include "glow/glowsectorstatistics.h"
#include "glow/glowsectortables.h"
#include "glow/glowsegmentation.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace GlowTest {

constexpr double Pi = 3.141592653589793;

struct Frame
{
    int width = 0;
    int height = 0;
    std::vector<unsigned char> pixels;

    Frame() = default;
    Frame(int w, int h, unsigned char value = 0)
        : width(w)
        , height(h)
        , pixels(static_cast<std::size_t>(w) * h, value)
    {}
    unsigned char *data() { return pixels.data(); }
    const unsigned char *data() const { return pixels.data(); }
    unsigned char &at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    unsigned char at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    int count(unsigned char value) const
    {
        return static_cast<int>(std::count(pixels.begin(), pixels.end(), value));
    }
    int nonZero() const { return static_cast<int>(pixels.size()) - count(0); }
};

// A ring around (cx, cy) between the radii rIn (included) and rOut
// (excluded), brightest at its inner edge: the value falls linearly from
// inner to outer.
inline void drawRing(Frame &f, double cx, double cy, double rIn, double rOut, int inner = 200,
                     int outer = 60)
{
    for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < f.width; ++x) {
            const double d = std::hypot(x - cx, y - cy);
            if (d < rIn || d >= rOut)
                continue;
            const double t = (d - rIn) / (rOut - rIn);
            f.at(x, y) = static_cast<unsigned char>(inner + (outer - inner) * t);
        }
}

// A ring between the ellipse with semi-axes a (along the direction angle)
// and b, and the same ellipse grown by thickness, brightest inside.
inline void drawEllipseRing(Frame &f, double cx, double cy, double a, double b, double thickness,
                            double angle, int inner = 200, int outer = 60)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < f.width; ++x) {
            const double dx = x - cx;
            const double dy = y - cy;
            const double u = dx * c + dy * s;
            const double v = -dx * s + dy * c;
            // Distance along the ray, in units of the inner ellipse.
            const double q = std::sqrt((u * u) / (a * a) + (v * v) / (b * b));
            const double r = std::hypot(dx, dy);
            if (q < 1.0 || r == 0.0)
                continue;
            // The inner ellipse's radius on this ray, and the ring's width there.
            const double rInner = r / q;
            const double depth = r - rInner;
            if (depth >= thickness)
                continue;
            const double t = depth / thickness;
            f.at(x, y) = static_cast<unsigned char>(inner + (outer - inner) * t);
        }
}

inline void drawDisc(Frame &f, int cx, int cy, int radius, unsigned char value)
{
    for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < f.width; ++x) {
            const int dx = x - cx;
            const int dy = y - cy;
            if (dx * dx + dy * dy < radius * radius)
                f.at(x, y) = value;
        }
}

inline void fillRect(Frame &f, int x0, int y0, int w, int h, unsigned char value)
{
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            f.at(x, y) = value;
}

// Background noise of the emulator's kind: gaussian values around 10 with
// spread 5, cut to 0..20, written where the frame is dark.
inline void addBackgroundNoise(Frame &f, std::uint32_t seed)
{
    seedGlowRandom(seed);
    for (unsigned char &p : f.pixels) {
        if (p != 0)
            continue;
        const int v = static_cast<int>(gaussianRandom() * 5.0 + 10.0);
        p = static_cast<unsigned char>(std::clamp(v, 0, 20));
    }
}

// A frame as the camera delivers it: a glowing ring around a dark finger,
// with an uneven brightness around the circle, over background noise.
inline Frame cameraLikeFrame(int width, int height, std::uint32_t seed = 7)
{
    Frame f(width, height);
    const double cx = width / 2.0 + 3.0;
    const double cy = height / 2.0 - 2.0;
    const double scale = std::min(width, height) / 285.0;
    const double a = 62.0 * scale;
    const double b = 48.0 * scale;
    const double thickness = 34.0 * scale;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const double dx = x - cx;
            const double dy = y - cy;
            // The finger points up: the long axis is vertical.
            const double q = std::sqrt((dx * dx) / (b * b) + (dy * dy) / (a * a));
            const double r = std::hypot(dx, dy);
            if (q < 1.0 || r == 0.0)
                continue;
            const double depth = r - r / q;
            const double angle = std::atan2(dy, dx);
            const double reach = thickness * (0.8 + 0.25 * std::sin(3.0 * angle));
            if (depth >= reach)
                continue;
            const double t = depth / reach;
            f.at(x, y)
                    = static_cast<unsigned char>(210.0 - 150.0 * t + 15.0 * std::cos(5.0 * angle));
        }
    addBackgroundNoise(f, seed);
    return f;
}

// A ring frame with about twice the glow pixels of the camera-like frame of
// the same size: a wide ring, brightest inside, over the background noise.
inline Frame wideRingFrame(int width, int height, std::uint32_t seed = 11)
{
    Frame f(width, height);
    const double scale = std::min(width, height) / 285.0;
    drawRing(f, width / 2.0 + 3.0, height / 2.0 - 2.0, 50.0 * scale, 110.0 * scale, 210, 40);
    addBackgroundNoise(f, seed);
    return f;
}

// The settings the capture pipeline uses for one frame.
struct PipelineSettings
{
    unsigned char threshold = 255; // automatic
    int minBlobArea = 30;
    int eraseRadius = 120;
    bool clean = true;
    double multiplier = 1.0;
};

// The stages of the measurement of one frame, in their order.
enum class Stage {
    Segment,
    Erase,
    Contour,
    Sectors,
    EllipseFit,
    EllipseContour,
    Clear,
    Histogram,
    Uniformity,
    Energy,
    Count
};

inline const char *stageName(Stage stage)
{
    static const char *const names[] = {"segment",  "erase", "contour",   "sectors",    "fit",
                                        "contour2", "clear", "histogram", "uniformity", "energy"};
    return names[static_cast<int>(stage)];
}

// The measurement of one frame in the capture pipeline's order, with the
// automatic finger ellipse. The frame is changed (it becomes the cleaned
// image). done(stage) is called after each stage.
template <typename StageDone>
void measureFrameStages(unsigned char *frame, int width, int height, int finger, GlowResult &result,
                        const PipelineSettings &settings, StageDone &&done)
{
    result.reset(finger);
    buildOrganSectors(result.sectors, finger);
    segmentGlow(frame, width, height, settings.minBlobArea, result, settings.threshold);
    done(Stage::Segment);
    eraseOutsideRadius(frame, width, height, static_cast<int>(result.cx),
                       static_cast<int>(result.cy), settings.eraseRadius);
    done(Stage::Erase);
    GlowContourParams params;
    analyzeGlowContour(frame, width, height, result, params);
    done(Stage::Contour);
    computeSectorStatistics(frame, width, height, result, false);
    done(Stage::Sectors);
    fitContourEllipse(result);
    if (result.axisA < 0 || result.axisB < 0 || result.cx < 1 || result.cy < 1
        || result.cx >= width - 1 || result.cy >= height - 1) {
        result.cx = width / 2;
        result.cy = height / 2;
        result.axisA = 0;
        result.axisB = 0;
        result.theta = 4.71238898038469;
    }
    done(Stage::EllipseFit);
    params.useEllipse = true;
    analyzeGlowContour(frame, width, height, result, params);
    done(Stage::EllipseContour);
    if (settings.clean)
        clearOutsideGlowBounds(frame, width, height, result);
    done(Stage::Clear);
    computeHistogram(frame, width, height, result.filtered);
    done(Stage::Histogram);
    computeSectorUniformity(frame, width, height, result);
    done(Stage::Uniformity);
    GlowCalibration calibration;
    calibration.setMultiplier(settings.multiplier);
    calibration.computeEnergy(result);
    for (GlowSector &sector : result.sectors)
        calibration.computeSectorEnergy(result, sector, 3.0);
    for (GlowSector &sector : result.stats)
        calibration.computeSectorEnergy(result, sector, 3.0);
    done(Stage::Energy);
}

inline void measureFrame(unsigned char *frame, int width, int height, int finger,
                         GlowResult &result, const PipelineSettings &settings = PipelineSettings())
{
    measureFrameStages(frame, width, height, finger, result, settings, [](Stage) {});
}

} // namespace GlowTest
