#pragma once

#include "glow/glowcontour.h"
#include "glow/glowcontourparams.h"
#include "glow/glowsectorstatistics.h"

struct GlowCalibration;
struct GlowResult;

// The finger ellipse that the caller chose for a frame.
struct GlowFrameEllipse
{
    double cx = 0.0;
    double cy = 0.0;
    double axisA = 0.0;
    double axisB = 0.0;
    double theta = 0.0;
};

// The ellipse that replaces an invalid finger ellipse: the image centre,
// pointing up (3 pi / 2), without axes (the capture's) or with semi-axes of a
// quarter of the smaller picture side (the stored picture's).
enum class GlowDefaultEllipse { NoAxes, QuarterAxes };

// The settings of the measurement of one frame; the defaults are the capture
// pipeline's, storedPicture() gives the stored picture's run.
struct GlowFrameSettings
{
    unsigned char threshold = 255; // 255: the automatic threshold
    int minBlobArea = 30;
    // The erase outside the finger radius around the centre below.
    bool erase = true;
    int eraseRadius = 120;
    // With an ellipse given, the erase is around its centre and the record
    // takes it as the finger ellipse; without, the erase is around the glow
    // centre of the segmentation and the ellipse is fitted to the contour.
    bool ellipseGiven = false;
    GlowFrameEllipse ellipse;
    GlowDefaultEllipse defaultEllipse = GlowDefaultEllipse::NoAxes;
    // The spectrum (histogram of the frame as it came in) is kept, or left
    // empty.
    bool keepSpectrum = true;
    // The organ sectors are counted around the record's ellipse as it is
    // after the first contour pass (the capture's), or around the placed
    // finger ellipse and the contour traced with it.
    bool organSectorsOnEllipse = false;
    bool clean = true; // clear outside the glow bounds
    // The energies: without a calibration, those of the record, the organ
    // and the equal sectors with the device's calibration multiplier; with
    // one, the stored picture's: the organ sectors, both halves, varSCal,
    // the equal sectors, the record and (for the later device generations)
    // the contour stress, by that calibration.
    bool energies = true;
    double multiplier = 1.0;
    const GlowCalibration *calibration = nullptr;

    // The run of a stored picture: the automatic threshold, no erase, the
    // default ellipse with quarter axes, no spectrum, the organ sectors on
    // the finger ellipse, no clean-up, and the energies only with a
    // calibration.
    static GlowFrameSettings storedPicture(const GlowCalibration *calibration);
};

// The stages of GlowFrameAnalysis::measure, in their order.
enum class GlowFrameStage {
    Segment,
    Erase,
    Contour,
    Sectors,
    EllipseFit,
    EllipseContour,
    Finish,
    Energy,
    Count
};

// Told of each stage of GlowFrameAnalysis::measure when it is done.
class GlowFrameStageObserver
{
public:
    virtual void stageDone(GlowFrameStage stage) = 0;

protected:
    ~GlowFrameStageObserver() = default;
};

// The contour settings of both contour passes of the capture pipeline (the
// second sets useEllipse).
GlowContourParams frameContourParams();

// Whether the finger ellipse of the record is valid on a picture of that
// size: finite, no negative semi-axis, its centre at least a pixel inside
// the border.
bool frameEllipseValid(const GlowResult &result, int width, int height);

// The check of the finger ellipse after its placement: an invalid ellipse
// becomes the default one of that kind. Returns whether it was valid.
bool checkFrameEllipse(GlowResult &result, int width, int height,
                       GlowDefaultEllipse defaultEllipse = GlowDefaultEllipse::NoAxes);

// The finger ellipse of the frame after its first contour pass: the one the
// settings give, or the one fitted to the contour; then checked as above.
// Returns whether it was valid.
bool placeFrameEllipse(GlowResult &result, const GlowFrameSettings &settings, int width,
                       int height);

// The energies of the record and of its sectors (organ and equal ones) with
// the device's calibration multiplier.
void computeFrameEnergy(GlowResult &result, double multiplier);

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
    // The whole measurement of one frame (width x height bytes, changed into
    // the cleaned image) into the record, in the capture pipeline's order:
    // the record is reset for the finger and gets its organ sectors, then
    // segment, erase outside the finger radius, the first contour pass, the
    // organ sector statistics, the finger ellipse (given or fitted, then
    // checked), the contour pass with the ellipse, finish, and the energies;
    // the erase, the place of the organ sector statistics and the energies as
    // the settings ask. The settings decide what differs between the
    // capture and the stored picture's run. The observer, when there is
    // one, is told of each stage when it is done. Returns whether the
    // finger ellipse was valid as placed (otherwise the default replaced it).
    bool measure(unsigned char *image, int width, int height, int finger, GlowResult &result,
                 const GlowFrameSettings &settings, GlowFrameStageObserver *observer = nullptr);

private:
    // The steps of measure, which alone puts them together.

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
