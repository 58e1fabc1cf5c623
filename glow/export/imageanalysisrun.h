#pragma once

#include <QString>

#include <vector>

struct GlowCalibration;
struct GlowFrameEllipse;
struct GlowResult;

// The result-file export's way through the glow analysis: one stored finger
// picture analysed from file to per-finger result file, and the stress values
// derived from the results.

// The result of analyzeImageFile.
enum AnalysisStatus {
    AnalysisFileFailed = -2,     // the calibration file was not read or the result file not stored
    AnalysisImageNotRead = -1,   // the picture file was not read
    AnalysisEllipseValid = 0,    // analysed; the ellipse was valid
    AnalysisEllipseReplaced = 1, // analysed; the ellipse was replaced by the default ellipse
    AnalysisGlowTooWide = 2,     // analysed; on some ray the glow is wider than 60 pixels
    AnalysisContourAtEdge = 3    // analysed; the outer contour comes within 2 pixels of the edge
};

// Analyses the picture file of a finger (FingerType::Type 0-9) into result
// (initialised by the caller) and writes the per-finger result file outPath.
// With a non-empty calibPath the energies, varSCal and (for the later device
// generations) the contour stress are computed from that calibration file.
// ellipseText, when given, holds the ellipse as readEllipseText reads it (a
// text it does not read gives an invalid ellipse); otherwise the ellipse is
// fitted. Returns an AnalysisStatus; a negative one is a failure, whose
// reason error (when given) gets for AnalysisFileFailed. The result file is
// stored whole or not at all.
int analyzeImageFile(const QString &imagePath, int finger, const QString &outPath,
                     const QString &calibPath, const char *ellipseText, GlowResult &result,
                     QString *error = nullptr);

// analyzeImageFile on a picture in memory, without a result file: the
// width x height bytes (rows of width bytes, written into by the analysis),
// with the energies, varSCal and stress computed only when a calibration is
// given. It is the capture's measurement (GlowFrameAnalysis::measure) with
// GlowFrameSettings::storedPicture. Returns an AnalysisStatus other than
// AnalysisImageNotRead.
int analyzeImagePixels(unsigned char *pixels, int width, int height, int finger,
                       const GlowCalibration *calibration, const char *ellipseText,
                       GlowResult &result);

// Reads the ellipse text of a picture: five numbers cx, cy, axisA, axisB and
// theta, each by the C library's decimal conversion and each starting one
// character after the end of the one before (a separator, "|" in the extra
// data's form). A text is read only when it is exactly that: no blank before
// a number or as a separator, nothing after the fifth, and every number a
// finite decimal one (no hexadecimal, infinity or not-a-number). False (and
// the ellipse unchanged) otherwise.
bool readEllipseText(const char *text, GlowFrameEllipse &ellipse);

// The five values "cx|cy|a|b|theta" of the ellipse placed on a picture, from
// the text of its extra data ("... ellipse{cx|cy|a|b|theta} ..."): what
// analyzeImageFile and analyzeImagePixels take as ellipseText. Empty when the
// text holds no such five numbers, that is whenever readEllipseText would
// not read them.
QString ellipseOfExtraData(const QString &extraData);

// The energies of the stored picture's run by the calibration: the organ
// sectors, sectorTop and sectorBottom (cap 3), varSCal, the equal sectors,
// the record, and for the later device generations the contour stress on
// the width x height picture.
void computeStoredPictureEnergy(const unsigned char *pixels, int width, int height,
                                GlowResult &result, const GlowCalibration &calibration);

// varSCal: the spread of the stat sector areas about their mean reference area.
void computeAreaSpreadCal(GlowResult &result, const GlowCalibration &calibration);

// The grey level at which the intensity-weighted count of the levels below
// it reaches 41 % of the total (filtered histogram); 1 for VELMORA3 and for
// dark pictures, -1 when no level qualifies.
int stressLevelThreshold(const GlowResult &result, const GlowCalibration &calibration);

// result.stress from the glow width profile of the width x height picture.
void computeContourStress(const unsigned char *pixels, int width, int height, GlowResult &result,
                          const GlowCalibration &calibration);

// The "Stress" value of n results (n >= 1; 0 for none).
double computeStressIndex(const GlowResult *const *results, int n,
                          const GlowCalibration &calibration);

// Circular moving average of the window over the n values, in place.
void circularMovingAverage(double *values, int n, int window);
