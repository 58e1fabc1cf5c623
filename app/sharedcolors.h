#pragma once

#include <QColor>
#include <QVector>

// The fixed, theme-independent colours of the program's pictures, plots,
// legends and message overlays. They are constants of every translation unit
// that includes this header, so they are usable from the first static
// initialiser on.

const QColor colorBlue = QColor(0x004693);
const QColor colorRed = QColor(0xD31145);
const QColor colorViolet = QColor(0x4516A0);
const QColor colorLightBlue = QColor(0x0096D6);
const QColor colorOrange = QColor(0xE87D1D);
const QColor colorLightGray = QColor(0xE7E7E7);
const QColor colorYellow = QColor(0xFFF353);
const QColor colorWhite = QColor(0xFFFFFF);
const QColor colorLightGreen = QColor(0x6CB33E);
const QColor colorGreen = QColor(0x00A14B);
const QColor colorDarkGray = QColor(0x555555);
const QColor colorMediumBlue = QColor(0x428BCA);
const QColor colorPurple = QColor(0x660099);

// The five steps of every value legend, from the lowest band to the highest:
// colorLevelLow, colorLevelLowered, colorLevelOptimal, colorLevelIncreased,
// colorLevelHigh.
const QColor colorLevelLowered = QColor(0xF0BA8A);
const QColor colorLevelLow = QColor(0xE6859F);
const QColor colorLevelOptimal = QColor(0xB3D79C);
const QColor colorLevelIncreased = QColor(0xFBF9D2);
const QColor colorLevelHigh = QColor(0xFCF5A5);

const QColor colorLightOrange = QColor(0xFCD8A5);

// Colour steps from which the finger-image palettes are derived. Their entry
// counts take part in the palette computations: paletteColorSteps has 11
// entries (the last colour twice), spectrumLowerColorSteps its first 9,
// spectrumUpperColorSteps 6.
extern const QVector<QRgb> paletteColorSteps;
extern const QVector<QRgb> spectrumLowerColorSteps;
extern const QVector<QRgb> spectrumUpperColorSteps;
