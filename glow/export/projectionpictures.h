#pragma once

#include <QRgb>
#include <QString>

struct GlowResult;

// The energy field projection pictures: three views ("r", "f", "l") of
// 600 x 950 pixels in which every pixel of the body outline takes the grey
// value of one point of one finger's glow. A projection map file per view
// names, for each output pixel, the finger, the ray angle and the radial
// offset beyond the finger's inner contour.
//
// Map file: 3 bytes per output pixel in row order. b0 = 255 marks a pixel
// outside the field; otherwise the finger is b0 >> 4, the ray angle index
// ((b0 & 15) << 8) | b1 in tenths of a degree, and b2 the radial offset.

namespace Projection {
constexpr int Width = 600;
constexpr int Height = 950;
constexpr int PixelCount = Width * Height;
constexpr int MapSize = 3 * PixelCount; // 1,710,000 bytes
constexpr int AngleSteps = 3600;        // tenths of a degree
constexpr int BandCount = 11;
} // namespace Projection

// The 11 band colours (0xRRGGBB), in band order.
extern const QRgb ProjectionBandColours[Projection::BandCount];

// Renders the three views. results, pixels, widths and heights are indexed by
// finger number; a finger without pixels paints nothing. Every "%s" of the
// two patterns is replaced by the view letter: the map path and the output
// base of the view (the files written are base + ".png", base + "_bw.png"
// and base + ".ini"). A view whose map is not there or is too short is
// skipped. False (error gets the reason) when a map that is there could not
// be read or a file of a view could not be stored whole.
bool writeProjectionPictures(const GlowResult *const results[10],
                             const unsigned char *const pixels[10], const int widths[10],
                             const int heights[10], const QString &mapPattern,
                             const QString &outputPattern, QString *error = nullptr);

struct ProjectionTables;

// Renders one view (0-2) into the two 600 x 950 pictures and writes its
// files; the map buffer holds MapSize bytes. True when both pictures and the
// INI file were written. False with error empty when the map is not there or
// too short (the view is skipped); false with error set (when given) when the
// map could not be read or a file could not be stored.
bool renderProjectionView(const ProjectionTables &tables, const GlowResult *const results[10],
                          const unsigned char *const pixels[10], const int widths[10],
                          const int heights[10], unsigned char *map, unsigned char *indexed,
                          unsigned char *grey, const QString &mapPath, const QString &outputBase,
                          int view, QString *error = nullptr);

// The finger's band palette: 256 colours by grey level from its filtered
// histogram, black below the first populated level, then the band colours,
// each band taking about an eleventh of the glow pixels.
void buildFingerBandPalette(const GlowResult &result, QRgb palette[256]);

// The index of colour in the output palette of count colours (searched from
// index 0); a new colour is appended while the palette holds fewer than 255
// colours, otherwise the index is 0.
int projectionPaletteIndex(QRgb palette[256], int &count, QRgb colour);

// Draws a straight line (both end points included) with the value into a
// canvas of Projection::Width x Projection::Height bytes; points outside the
// canvas are skipped.
void drawProjectionLine(unsigned char *canvas, int x0, int y0, int x1, int y1, unsigned char value);

// Bilinear sample of the width x height image at (x, y): the four neighbours
// weighted by the fractional parts, truncated to an integer. Neighbours
// beyond the last row or column repeat the edge; positions outside give 0.
int bilinearSample(const unsigned char *image, int width, int height, double x, double y);

// The per-process tables of one rendering: the band palettes, the cosine and
// sine of every tenth of a degree and each finger's contour angle table.
struct ProjectionTables
{
    struct ContourEntry
    {
        int innerRadius = 0;
        int outerRadius = 0;
        int point = 0;
    };

    QRgb palettes[10][256];
    double cosines[Projection::AngleSteps];
    double sines[Projection::AngleSteps];
    ContourEntry contour[10][Projection::AngleSteps];

    // Builds every table from the 10 records (null records give empty tables).
    void build(const GlowResult *const results[10]);
    // The contour angle table of one finger.
    static void buildContourAngles(const GlowResult &result,
                                   ContourEntry table[Projection::AngleSteps]);
};
