#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

class IniFile;
struct GlowCalibration;
struct GlowResult;
struct GlowSector;

// The result files of single fingers and of the calibration, written and read
// through IniFile: the complete analysis of one finger image, the calibration
// values, the seven chakra values of a scan and its energy diagram. Arrays of
// 10 records are indexed by finger number (0-4 right thumb to little finger,
// 5-9 the left hand).

// One chakra row of the chakra values file.
struct ChakraRow
{
    double value = 0.0;
    double asymmetry = 0.0;
    double align = 0.0;
};

constexpr int ChakraCount = 7;

// Writes the whole record (created or truncated).
void writeGlowResultIni(const GlowResult &result, const QString &path);
// Reads such a file into an existing record: its organ sectors are rebuilt for
// the stored finger and take their stored values; as many stat sectors are read
// as the record holds. Missing keys give 0; a contour of more points than the
// record has room for is cut to that room.
void readGlowResultIni(GlowResult &result, const QString &path);

// The calibration values file: section "common" with "MidIntensity",
// "EnergyMultiplier", "DeviceType" and "TestObjectArea". Missing values read
// as 130, -1, VELMORA and 11070.
void writeCalibrationIni(const GlowCalibration &calibration, const QString &path);
void readCalibrationIni(GlowCalibration &calibration, const QString &path);

// The chakra of a left and a right finger from their upper (upperHalf) or
// lower half-picture sectors.
ChakraRow chakraFromFingers(const GlowResult *const results[10], int leftFinger, int rightFinger,
                            bool upperHalf);
// Computes the seven chakra rows, writes them to path and copies them to out.
void writeChakraIni(const GlowResult *const results[10], const QString &path,
                    ChakraRow out[ChakraCount]);

// Writes the energy diagram file: 25 places per hand with their sector energy
// and intensity energy, and the summary value "hs". False, with nothing
// written, when a place's sector is missing in its finger's organ sectors.
bool writeEnergyDiagramFile(const GlowResult *const results[10], const GlowCalibration &calibration,
                            const QString &path);

// For each contour point, the width of the glow at the grey level: the
// distance from the inner point to the first pixel at or above the level met
// on the walk from the outer point inward. Both points are first kept to the
// width x height picture (each coordinate clamped to it). Empty without contour.
std::vector<double> glowWidthProfile(const unsigned char *pixels, int width, int height,
                                     const GlowResult &result, int level);

// Region code of (x, y) against the rectangle 0..width x 0..height: 1 left of
// it, 2 right of it, plus 4 above or 8 below it; 0 inside.
int regionCode(int x, int y, int width, int height);
