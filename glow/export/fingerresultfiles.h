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

// The writers below store their file whole or leave an old file of the name
// as it was; false (error, when given, gets the reason) when it could not be
// stored. The readers are false when the file could not be opened or read:
// a file that is not there is no file of zeros.

// Writes the whole record (the file created or replaced).
bool writeGlowResultIni(const GlowResult &result, const QString &path, QString *error = nullptr);
// Reads such a file into an existing record: its organ sectors are rebuilt for
// the stored finger and take their stored values; as many stat sectors are read
// as the record holds. Missing keys give 0; a contour of more points than the
// record has room for is cut to that room.
bool readGlowResultIni(GlowResult &result, const QString &path, QString *error = nullptr);

// The calibration values file: section "common" with "MidIntensity",
// "EnergyMultiplier", "DeviceType" and "TestObjectArea". Missing values read
// as 130, -1, VELMORA and 11070; so does a file that is not there, which the
// reader takes as no calibration (true). A file that is there and cannot be
// read is false.
bool writeCalibrationIni(const GlowCalibration &calibration, const QString &path,
                         QString *error = nullptr);
bool readCalibrationIni(GlowCalibration &calibration, const QString &path,
                        QString *error = nullptr);

// The chakra of a left and a right finger from their upper (upperHalf) or
// lower half-picture sectors.
ChakraRow chakraFromFingers(const GlowResult *const results[10], int leftFinger, int rightFinger,
                            bool upperHalf);
// Computes the seven chakra rows, writes them to path and copies them to out
// (also when the file could not be stored).
bool writeChakraIni(const GlowResult *const results[10], const QString &path,
                    ChakraRow out[ChakraCount], QString *error = nullptr);

// Writes the energy diagram file: 25 places per hand with their sector energy
// and intensity energy, and the summary value "hs". False, with nothing
// written and error untouched, when a place's sector is missing in its
// finger's organ sectors; false with the reason when the file could not be
// stored.
bool writeEnergyDiagramFile(const GlowResult *const results[10], const GlowCalibration &calibration,
                            const QString &path, QString *error = nullptr);

// For each contour point, the width of the glow at the grey level: the
// distance from the inner point to the first pixel at or above the level met
// on the walk from the outer point inward. Both points are first kept to the
// width x height picture (each coordinate clamped to it). Empty without contour.
std::vector<double> glowWidthProfile(const unsigned char *pixels, int width, int height,
                                     const GlowResult &result, int level);

// Region code of (x, y) against the rectangle 0..width x 0..height: 1 left of
// it, 2 right of it, plus 4 above or 8 below it; 0 inside.
int regionCode(int x, int y, int width, int height);
