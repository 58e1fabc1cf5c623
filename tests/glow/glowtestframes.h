#pragma once

// Synthetic glow frames for the glow analysis tests and the benchmark, and
// the measurement of one frame in the order of the capture pipeline.

#include "glow/glowcalibration.h"
#include "glow/glowcontour.h"
#include "glow/glowellipsefit.h"
#include "glow/glowframeanalysis.h"
#include "glow/glowhistogram.h"
#include "glow/glowmath.h"
#include "glow/glowresult.h"
#include "glow/glowsectorstatistics.h"
#include "glow/glowsectortables.h"
#include "glow/glowsegmentation.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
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

// The clean-up outside the outer contour of a record, decided pixel by pixel
// the plain way: a pixel stays within the box of the outer points when it is
// nearer than the smallest outer radius or inside the outer contour.
struct PlainCleanUp
{
    PlainCleanUp(const GlowResult &record, int width, int height)
        : contour(record.contour)
        , minX(width - 1)
        , minY(height - 1)
        , rMin(width)
    {
        glowCentre(record, cx, cy);
        for (const GlowContourPoint &p : record.contour) {
            minX = std::min(minX, p.outerX);
            maxX = std::max(maxX, p.outerX);
            minY = std::min(minY, p.outerY);
            maxY = std::max(maxY, p.outerY);
            rMin = std::min(rMin, p.outerRadius);
            rMax = std::max(rMax, p.outerRadius);
        }
    }

    bool keeps(int x, int y) const
    {
        if (y < minY || y >= maxY || x < minX || x >= maxX)
            return false;
        const int dx = x - cx;
        const int dy = y - cy;
        const int r2 = dx * dx + dy * dy;
        return r2 < rMin * rMin || (r2 <= rMax * rMax && insideOuterContour(contour, 360, dx, dy));
    }

    const GlowContourPoint *contour;
    int cx = 0;
    int cy = 0;
    int minX;
    int maxX = 0;
    int minY;
    int maxY = 0;
    int rMin;
    int rMax = 0;
};

// The first difference between the contours of two records (size, largest
// outer radius, histogram of the traced image, every field of every ray);
// empty when there is none.
inline std::string contourDifference(const GlowResult &a, const GlowResult &b)
{
    auto text = [](const char *what, long long x, long long y) {
        return std::string(what) + ": " + std::to_string(x) + " against " + std::to_string(y);
    };
    if (a.contourSize != b.contourSize)
        return text("contourSize", a.contourSize, b.contourSize);
    if (a.maxDistance != b.maxDistance)
        return text("maxDistance", a.maxDistance, b.maxDistance);
    for (int level = 0; level < 256; ++level)
        if (a.filtered[level] != b.filtered[level])
            return text(("filtered[" + std::to_string(level) + "]").c_str(), a.filtered[level],
                        b.filtered[level]);
    for (int i = 0; i < GlowResult::ContourCapacity; ++i) {
        const GlowContourPoint &p = a.contour[i];
        const GlowContourPoint &q = b.contour[i];
        const int fields[2][6]
                = {{p.innerX, p.innerY, p.outerX, p.outerY, p.innerRadius, p.outerRadius},
                   {q.innerX, q.innerY, q.outerX, q.outerY, q.innerRadius, q.outerRadius}};
        static const char *const names[6]
                = {"innerX", "innerY", "outerX", "outerY", "innerRadius", "outerRadius"};
        for (int k = 0; k < 6; ++k)
            if (fields[0][k] != fields[1][k])
                return text(("ray " + std::to_string(i) + " " + names[k]).c_str(), fields[0][k],
                            fields[1][k]);
        if (p.angle != q.angle)
            return "ray " + std::to_string(i) + " angle";
    }
    return std::string();
}

// The first difference between two records, every field compared exactly
// (doubles bit for bit); empty when there is none.
inline std::string resultDifference(const GlowResult &a, const GlowResult &b)
{
    std::string difference;
    auto same = [&](const char *what, const void *x, const void *y, std::size_t size) {
        if (difference.empty() && std::memcmp(x, y, size) != 0)
            difference = what;
    };
#define VELMORA_SAME(field) same(#field, &a.field, &b.field, sizeof a.field)
    VELMORA_SAME(blobCount);
    VELMORA_SAME(midIntensity);
    VELMORA_SAME(intensity);
    VELMORA_SAME(energy);
    VELMORA_SAME(area);
    VELMORA_SAME(removedArea);
    VELMORA_SAME(innerNoiseArea);
    VELMORA_SAME(innerNoiseAreaPercent);
    VELMORA_SAME(sumX);
    VELMORA_SAME(sumY);
    VELMORA_SAME(maxDistance);
    VELMORA_SAME(contourSize);
    VELMORA_SAME(innerContourLength);
    VELMORA_SAME(outerContourLength);
    VELMORA_SAME(innerContourRadius);
    VELMORA_SAME(outerContourRadius);
    VELMORA_SAME(outerContourArea);
    VELMORA_SAME(outerFormCoeff);
    VELMORA_SAME(coeffEntropy);
    VELMORA_SAME(innerArea);
    VELMORA_SAME(normArea);
    VELMORA_SAME(cx);
    VELMORA_SAME(cy);
    VELMORA_SAME(axisA);
    VELMORA_SAME(axisB);
    VELMORA_SAME(theta);
    VELMORA_SAME(spectrum);
    VELMORA_SAME(filtered);
    VELMORA_SAME(threshold);
    VELMORA_SAME(finger);
    VELMORA_SAME(varS);
    VELMORA_SAME(varSCal);
    VELMORA_SAME(varI);
    VELMORA_SAME(varR);
    VELMORA_SAME(stress);
#undef VELMORA_SAME
    if (!difference.empty())
        return difference;
    const std::string contour = contourDifference(a, b);
    if (!contour.empty())
        return "contour: " + contour;
    if (a.blobs.size() != b.blobs.size())
        return "blobs";
    for (std::size_t k = 0; k < a.blobs.size(); ++k)
        if (std::memcmp(&a.blobs[k], &b.blobs[k], sizeof(GlowBlob)) != 0)
            return "blob " + std::to_string(k);
    auto sameSector = [](const GlowSector &x, const GlowSector &y) {
        auto bits = [](double v) {
            std::uint64_t u = 0;
            std::memcpy(&u, &v, sizeof u);
            return u;
        };
        const double dx[] = {x.startAngle,
                             x.endAngle,
                             x.innerNoiseAreaPercent,
                             x.midIntensity,
                             x.normArea,
                             x.coeffEntropy,
                             x.innerContourLength,
                             x.outerContourLength,
                             x.innerContourRadius,
                             x.outerContourRadius,
                             x.outerFormCoeff,
                             x.energy,
                             x.energyI,
                             x.energyAbs};
        const double dy[] = {y.startAngle,
                             y.endAngle,
                             y.innerNoiseAreaPercent,
                             y.midIntensity,
                             y.normArea,
                             y.coeffEntropy,
                             y.innerContourLength,
                             y.outerContourLength,
                             y.innerContourRadius,
                             y.outerContourRadius,
                             y.outerFormCoeff,
                             y.energy,
                             y.energyI,
                             y.energyAbs};
        for (std::size_t k = 0; k < sizeof dx / sizeof dx[0]; ++k)
            if (bits(dx[k]) != bits(dy[k]))
                return false;
        const int ix[] = {x.area,           x.innerArea,        x.innerNoiseArea,
                          x.intensity,      x.outerContourArea, x.startContourIndex,
                          x.endContourIndex};
        const int iy[] = {y.area,           y.innerArea,        y.innerNoiseArea,
                          y.intensity,      y.outerContourArea, y.startContourIndex,
                          y.endContourIndex};
        return std::memcmp(ix, iy, sizeof ix) == 0 && std::strcmp(x.name, y.name) == 0
               && std::strcmp(x.nameW, y.nameW) == 0;
    };
    if (a.sectors.size() != b.sectors.size() || a.stats.size() != b.stats.size())
        return "sector lists";
    for (std::size_t k = 0; k < a.sectors.size(); ++k)
        if (!sameSector(a.sectors[k], b.sectors[k]))
            return "organ sector " + std::to_string(k);
    for (std::size_t k = 0; k < a.stats.size(); ++k)
        if (!sameSector(a.stats[k], b.stats[k]))
            return "equal sector " + std::to_string(k);
    if (!sameSector(a.sectorTop, b.sectorTop))
        return "sectorTop";
    if (!sameSector(a.sectorBottom, b.sectorBottom))
        return "sectorBottom";
    return std::string();
}

// The settings the capture pipeline uses for one frame, and its stages.
using PipelineSettings = GlowFrameSettings;
using Stage = GlowFrameStage;

inline const char *stageName(Stage stage)
{
    static const char *const names[]
            = {"segment", "erase", "contour", "sectors", "fit", "contour2", "finish", "energy"};
    return names[static_cast<int>(stage)];
}

using ::checkFrameEllipse;

// done(stage) after each stage of GlowFrameAnalysis::measure.
template <typename StageDone>
class StageCallback final : public GlowFrameStageObserver
{
public:
    explicit StageCallback(StageDone &done)
        : m_done(done)
    {}
    void stageDone(GlowFrameStage stage) override { m_done(stage); }

private:
    StageDone &m_done;
};

// The measurement of one frame as the capture pipeline runs it
// (GlowFrameAnalysis::measure, which the device controller calls). The frame
// is changed (it becomes the cleaned image). done(stage) is called after each
// stage.
template <typename StageDone>
void measureFrameStages(unsigned char *frame, int width, int height, int finger, GlowResult &result,
                        const PipelineSettings &settings, StageDone &&done,
                        GlowFrameAnalysis &analysis)
{
    StageCallback<std::remove_reference_t<StageDone>> callback(done);
    analysis.measure(frame, width, height, finger, result, settings, &callback);
}

template <typename StageDone>
void measureFrameStages(unsigned char *frame, int width, int height, int finger, GlowResult &result,
                        const PipelineSettings &settings, StageDone &&done)
{
    static thread_local GlowFrameAnalysis analysis;
    measureFrameStages(frame, width, height, finger, result, settings, done, analysis);
}

inline void measureFrame(unsigned char *frame, int width, int height, int finger,
                         GlowResult &result, const PipelineSettings &settings = PipelineSettings())
{
    static thread_local GlowFrameAnalysis analysis;
    analysis.measure(frame, width, height, finger, result, settings);
}

// The same measurement by the standalone functions, one after the other in
// the order of the capture pipeline.
inline void measureFrameStepByStep(unsigned char *frame, int width, int height, int finger,
                                   GlowResult &result,
                                   const PipelineSettings &settings = PipelineSettings())
{
    result.reset(finger);
    buildOrganSectors(result.sectors, finger);
    segmentGlow(frame, width, height, settings.minBlobArea, result, settings.threshold);
    const GlowFrameEllipse &given = settings.ellipse;
    eraseOutsideRadius(
            frame, width, height, static_cast<int>(settings.ellipseGiven ? given.cx : result.cx),
            static_cast<int>(settings.ellipseGiven ? given.cy : result.cy), settings.eraseRadius);
    GlowContourParams params;
    analyzeGlowContour(frame, width, height, result, params);
    computeSectorStatistics(frame, width, height, result, false);
    placeFrameEllipse(result, settings, width, height);
    params.useEllipse = true;
    analyzeGlowContour(frame, width, height, result, params);
    if (settings.clean)
        clearOutsideGlowBounds(frame, width, height, result);
    computeHistogram(frame, width, height, result.filtered);
    computeSectorUniformity(frame, width, height, result);
    computeFrameEnergy(result, settings.multiplier);
}

} // namespace GlowTest
