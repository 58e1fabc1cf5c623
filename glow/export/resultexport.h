#pragma once

#include <QString>

// The result-file export of a whole scan, from a folder of the 10 per-finger
// result files ("R1.ini" .. "R5.ini", "L1.ini" .. "L5.ini") and, for the
// projection pictures, their finger pictures ("R1.png" ...).

// The file name of a finger's files (FingerType::Type 0-9): "R1" .. "R5" for
// the right thumb to little finger, "L1" .. "L5" for the left; null outside.
const char *fingerFileName(int finger);

// Runs the export. dir is a prefix to which the file names are appended as
// they are (it ends with a path separator); calibPath is the calibration
// values file read; pictureMapPattern and pictureOutputPattern are the map
// and output patterns of the projection pictures; the other paths are the
// outputs, an empty one skipping its output. False, with nothing written,
// when a per-finger result file (or, with pictures, a finger picture) is
// missing or cannot be read, or the calibration file is there and cannot be
// read; false when an output could not be stored whole (the outputs after it
// are not written) or when the organ values or the energy diagram could not
// be computed from the files. error (when given) gets the reason of a false.
bool exportResultFiles(const QString &dir, const QString &calibPath, const QString &chakraPath,
                       const QString &diagramPath, const QString &pictureMapPattern,
                       const QString &pictureOutputPattern, const QString &organsPath,
                       const QString &lifestylePath, const QString &enneagramPath,
                       QString *error = nullptr);

// Writes the summary file outPath: "Stress" and "Energy" of the 10 fingers
// (allFingers) or of a stress test's two fingers ("L.ini" and "R.ini"), and
// with all fingers the balance, resilience and energy reserve values of the
// "organs.ini" and "diagram.ini" beside them. False, before anything is
// written, when a result file is missing or an input that is there cannot be
// read; false when the summary could not be stored whole. error (when given)
// gets the reason.
bool writeSummaryIni(const QString &dir, const QString &outPath, bool allFingers,
                     const QString &calibPath, QString *error = nullptr);
