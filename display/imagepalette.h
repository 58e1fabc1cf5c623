#pragma once

#include <QRgb>
#include <QVector>

// Colour tables for the 8-bit finger pictures, built from the picture's 256
// grey-level counts (histogram[0] .. histogram[255]). Setting such a table on
// the indexed grey picture recolours it without touching its pixels. Levels
// below the lowest occupied level from 1 get the background: white, or with
// stripes alternately #ffffff (even levels) and #fafafa (odd levels). Both
// return exactly 256 entries and may be called from any thread.

// The "Energy palette": the occupied levels spread over the energy scale in
// bands of about equal pixel counts.
QVector<QRgb> makePaletteTable(const int *histogram, bool stripes);

// The "Contrast palette": about nine tenths of the pixels over the contrast
// scale from dark to bright, the brightest part over the top scale from the
// top level down.
QVector<QRgb> makeSpectrumPaletteTable(const int *histogram, bool stripes);
