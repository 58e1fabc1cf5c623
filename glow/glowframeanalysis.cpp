/*
 * Runs one frame through segmentation, erase, two contour passes, ellipse placement, a closing
 * pixel pass and the energies, writing into the caller's image and record. The steps share one
 * histogram and one contour trace held by the object, so what an early step counted is handed to
 * the later ones. That sharing holds as long as each step that changes pixels either updates the
 * histogram or marks it stale. The free functions check and place the ellipse and work on the
 * record alone.
 */
#include "glow/glowframeanalysis.h"

#include "glow/export/imageanalysisrun.h"
#include "glow/glowcalibration.h"
#include "glow/glowellipsefit.h"
#include "glow/glowhistogram.h"
#include "glow/glowresult.h"
#include "glow/glowsectortables.h"
#include "glow/glowsegmentation.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// The finger ellipse of a frame without a valid one points up (3 pi / 2).
constexpr double frameCentreTheta = 4.71238898038469;
// The largest centre offset for which the erase test (squared distances in
// 32-bit integers) cannot overflow on any frame the devices deliver.
constexpr double maxFrameEraseCentre = 32767.0;

inline void frameStageDone(GlowFrameStageObserver *observer, GlowFrameStage stage)
{
    if (observer)
        observer->stageDone(stage);
}

} // namespace

GlowContourParams frameContourParams()
{
    // The defaults of the settings are the first pass's.
    return GlowContourParams();
}

// The fields not set here keep their defaults, so the caller may still give an ellipse afterwards.
GlowFrameSettings GlowFrameSettings::storedPicture(const GlowCalibration *calibration)
{
    GlowFrameSettings settings;
    settings.threshold = 255;
    settings.minBlobArea = 30;
    settings.erase = false;
    settings.defaultEllipse = GlowDefaultEllipse::QuarterAxes;
    settings.keepSpectrum = false;
    settings.organSectorsOnEllipse = true;
    settings.clean = false;
    // Without this, a null calibration would send measure to the branch that computes energies
    // from the multiplier.
    settings.energies = calibration != nullptr;
    settings.calibration = calibration;
    return settings;
}

bool frameEllipseValid(const GlowResult &result, int width, int height)
{
    // The comparisons below already fail for NaN, but an infinite semi-axis would pass them, and
    // theta is tested nowhere else.
    const bool finite = std::isfinite(result.cx) && std::isfinite(result.cy)
                        && std::isfinite(result.axisA) && std::isfinite(result.axisB)
                        && std::isfinite(result.theta);
    // On a 640 pixel wide picture cx may run from 1 to just below 639. A picture 2 pixels wide or
    // less has no valid centre. Semi-axes of -1, the mark of a failed fit, are turned down here
    // too.
    return finite && result.axisA >= 0 && result.axisB >= 0 && result.cx >= 1 && result.cy >= 1
           && result.cx < width - 1 && result.cy < height - 1;
}

bool checkFrameEllipse(GlowResult &result, int width, int height, GlowDefaultEllipse defaultEllipse)
{
    if (frameEllipseValid(result, width, height))
        return true;
    // Integer division: a width of 641 gives 320.
    result.cx = width / 2;
    result.cy = height / 2;
    // A 640 x 480 picture gets semi-axes of 120 with QuarterAxes, and 0 otherwise.
    const int axes
            = defaultEllipse == GlowDefaultEllipse::QuarterAxes ? std::min(width, height) / 4 : 0;
    result.axisA = axes;
    result.axisB = axes;
    result.theta = frameCentreTheta;
    return false;
}

// A given ellipse goes through the same check as a fitted one, so a bad choice by the caller is
// replaced as well.
bool placeFrameEllipse(GlowResult &result, const GlowFrameSettings &settings, int width, int height)
{
    if (settings.ellipseGiven) {
        result.cx = settings.ellipse.cx;
        result.cy = settings.ellipse.cy;
        result.axisA = settings.ellipse.axisA;
        result.axisB = settings.ellipse.axisB;
        result.theta = settings.ellipse.theta;
    } else {
        // With too few contour points the fit leaves the record alone, and the check then judges
        // the values already there.
        fitContourEllipse(result);
    }
    return checkFrameEllipse(result, width, height, settings.defaultEllipse);
}

void computeFrameEnergy(GlowResult &result, double multiplier)
{
    GlowCalibration calibration;
    calibration.setMultiplier(multiplier);
    calibration.computeEnergy(result);
    for (GlowSector &sector : result.sectors)
        calibration.computeSectorEnergy(result, sector, 3.0);
    for (GlowSector &sector : result.stats)
        calibration.computeSectorEnergy(result, sector, 3.0);
}

bool GlowFrameAnalysis::measure(unsigned char *image, int width, int height, int finger,
                                GlowResult &result, const GlowFrameSettings &settings,
                                GlowFrameStageObserver *observer)
{
    result.reset(finger);
    // Takes the finger from the record, so the reset has to come first.
    buildOrganSectors(result.sectors, result.finger);
    begin(image, width, height, result);

    segment(settings.minBlobArea, settings.threshold);
    if (!settings.keepSpectrum)
        std::memset(result.spectrum, 0, sizeof result.spectrum);
    frameStageDone(observer, GlowFrameStage::Segment);

    if (settings.erase) {
        double centreX = settings.ellipseGiven ? settings.ellipse.cx : result.cx;
        double centreY = settings.ellipseGiven ? settings.ellipse.cy : result.cy;
        // A centre that is not a finite number (or far outside any frame) is
        // replaced by the image centre before it becomes an integer.
        if (!std::isfinite(centreX) || !std::isfinite(centreY)
            || std::fabs(centreX) > maxFrameEraseCentre
            || std::fabs(centreY) > maxFrameEraseCentre) {
            centreX = width / 2;
            centreY = height / 2;
        }
        // The cast drops the fraction (100.9 becomes 100); the range test above keeps it defined.
        eraseOutsideRadius(static_cast<int>(centreX), static_cast<int>(centreY),
                           settings.eraseRadius);
    }
    // Reported even when the erase was skipped: an observer gets all eight stages for every frame,
    // in order.
    frameStageDone(observer, GlowFrameStage::Erase);

    GlowContourParams params = frameContourParams();
    traceContour(params);
    frameStageDone(observer, GlowFrameStage::Contour);

    // Has to run before placeFrameEllipse overwrites the ellipse in the record, from which the
    // sector basis is taken.
    if (!settings.organSectorsOnEllipse)
        sectorStatistics();
    frameStageDone(observer, GlowFrameStage::Sectors);

    const bool valid = placeFrameEllipse(result, settings, width, height);
    frameStageDone(observer, GlowFrameStage::EllipseFit);

    // The other settings stay those of the first pass, so the trace kept from it can be reused.
    params.useEllipse = true;
    traceContour(params);
    if (settings.organSectorsOnEllipse)
        sectorStatistics();
    frameStageDone(observer, GlowFrameStage::EllipseContour);

    // The clean-up, the histogram of the cleaned frame, the uniformity and
    // the organ sectors asked for above, in one pass.
    finish(settings.clean);
    frameStageDone(observer, GlowFrameStage::Finish);

    if (settings.energies) {
        // The calibration is looked at only when energies are on.
        if (settings.calibration)
            computeStoredPictureEnergy(image, width, height, result, *settings.calibration);
        else
            computeFrameEnergy(result, settings.multiplier);
    }
    frameStageDone(observer, GlowFrameStage::Energy);
    return valid;
}

// Keeps plain pointers to the image and the record, which stay the caller's and must outlive the
// steps. Clearing the flags and the trace keeps the previous frame's findings out of this one.
void GlowFrameAnalysis::begin(unsigned char *image, int width, int height, GlowResult &result)
{
    m_image = image;
    m_width = width;
    m_height = height;
    m_result = &result;
    m_counted = false;
    m_organAsked = false;
    m_trace.forget();
}

void GlowFrameAnalysis::segment(int minBlobArea, unsigned char threshold)
{
    segmentGlow(m_image, m_width, m_height, minBlobArea, *m_result, threshold, m_histogram);
    // segmentGlow has filled m_histogram, so histogram() need not count the pixels again.
    m_counted = true;
}

// Before any count there is nothing to update, so null is passed and a later histogram() counts
// the erased image.
void GlowFrameAnalysis::eraseOutsideRadius(int cx, int cy, int radius)
{
    ::eraseOutsideRadius(m_image, m_width, m_height, cx, cy, radius,
                         m_counted ? m_histogram : nullptr);
}

// Counts on first need. The pointer leads to the member array, whose contents the next count or
// erase changes.
const int *GlowFrameAnalysis::histogram()
{
    if (!m_counted) {
        computeHistogram(m_image, m_width, m_height, m_histogram);
        m_counted = true;
    }
    return m_histogram;
}

void GlowFrameAnalysis::traceContour(const GlowContourParams &params)
{
    analyzeGlowContour(m_image, m_width, m_height, *m_result, params, m_trace, histogram());
}

// Captures the basis from the record at this moment; later changes to the ellipse do not reach it.
void GlowFrameAnalysis::sectorStatistics()
{
    m_organ.take(*m_result);
    m_organAsked = true;
}

void GlowFrameAnalysis::finish(bool clean)
{
    GlowResult &result = *m_result;
    // Copied before the pass below, which may clear pixels and is handed this array to bring it in
    // line with the cleaned frame.
    std::memcpy(result.filtered, histogram(), sizeof result.filtered);
    computeFrameSectorStatistics(m_image, m_width, m_height, result,
                                 m_organAsked ? &m_organ : nullptr, clean, result.filtered);
    // The image has changed: nothing found so far holds for it.
    m_counted = false;
    m_trace.forget();
}
