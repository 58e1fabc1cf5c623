/*
 * Paints three body views by looking up, for each output pixel, one point in one finger's glow
 * image, and stores each view as a colour picture, a grey picture and an INI file of measurements.
 * writeProjectionPictures builds the ProjectionTables once, then calls renderProjectionView per
 * view with the same three buffers. The renderer turns a map entry into finger, angle and radius,
 * reads the pixel there and collects area, bounds and outline on the way. An empty failure text
 * means a skipped view, a filled one stops the run. The line drawing and the bilinear sampling at
 * the end stand apart from this path.
 */
#include "glow/export/projectionpictures.h"

#include "glow/export/imagepixels.h"
#include "glow/export/inifile.h"
#include "glow/export/projectiontables.h"
#include "glow/glowmath.h"
#include "glow/glowresult.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

// The top byte of these values is 0, as it is in the black entry 0 of the output palette. The last
// two colours are equal, so the last two bands look the same.
const QRgb ProjectionBandColours[Projection::BandCount] = {
        0xF9D158, 0xF6B26C, 0xF39181, 0xFA5890, 0xBD58D0, 0x8700D5,
        0x060BFF, 0x2284FF, 0x3EC6FF, 0x3EF1FF, 0x3EF1FF,
};

namespace {

using GlowAngles::Pi;
using GlowAngles::ThreeHalvesPi;
constexpr double Epsilon = 2.220446049250313e-16;
constexpr int NearestPointIterations = 1000;

// The outline ellipse of the field, centred in the picture.
constexpr int OutlineCentreX = 300;
constexpr int OutlineCentreY = 475;
constexpr int OutlineAxisA = 100;
constexpr int OutlineAxisB = 275;
constexpr int OutlineWidth = 200;

// The angle index offset of a finger: its orientation against straight up,
// in tenths of a degree (truncated), within one turn. -1 for a finger whose
// orientation is no number.
bool angleOffset(const GlowResult &result, int &offset)
{
    // A theta 10.05 degrees past three halves of Pi gives an offset of 100. Below that direction
    // the offset is negative, as fmod keeps the sign, so callers must wrap the index after adding
    // it.
    const double tenths = (result.theta - ThreeHalvesPi) * 180.0 / Pi * 10.0;
    // Converting a NaN or an infinity to int is undefined, so this test has to come before the
    // cast.
    if (!std::isfinite(tenths))
        return false;
    offset = static_cast<int>(std::fmod(tenths, double(Projection::AngleSteps)));
    return true;
}

// Reads the map whole. False when it is not there or too short, and false
// with failure set when a read failed (or a map that is there cannot be
// opened).
bool readMap(const QString &path, unsigned char *map, QString *failure)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // A missing file leaves failure empty, which writeProjectionPictures takes as a view to
        // skip rather than an error.
        if (file.exists())
            *failure = QStringLiteral("the map %1 could not be opened: %2")
                               .arg(path, file.errorString());
        return false;
    }
    const qint64 read = file.read(reinterpret_cast<char *>(map), Projection::MapSize);
    if (read < 0 || file.error() != QFileDevice::NoError) {
        *failure = QStringLiteral("the map %1 could not be read: %2").arg(path, file.errorString());
        return false;
    }
    // A short file gives false with failure still empty, so its view is skipped too. In a longer
    // file the bytes past MapSize are ignored.
    return read == Projection::MapSize;
}

QString withViewLetter(QString pattern, int view)
{
    return pattern.replace(QStringLiteral("%s"), QString::fromLatin1(projectionViewLetter(view)));
}

} // namespace

// Each entry takes the first contour point, in list order, whose angle reaches that tenth of a
// degree. Points at 0.35 and 0.52 degrees fill entries 0 to 3 and then 4 to 5. A point whose angle
// falls behind the filled part adds nothing. Without a usable point all entries keep radius 0,
// which the renderer skips.
void ProjectionTables::buildContourAngles(const GlowResult &result,
                                          ContourEntry table[Projection::AngleSteps])
{
    std::fill(table, table + Projection::AngleSteps, ContourEntry());
    const int points = std::clamp(result.contourSize, 0, GlowResult::ContourCapacity);
    int filled = 0;
    for (int k = 0; k < points && filled < Projection::AngleSteps; ++k) {
        const GlowContourPoint &p = result.contour[k];
        const double tenths = 1800.0 * p.angle / Pi;
        if (!(tenths >= 0.0))
            continue; // a negative or unreadable angle fills nothing
        // The limit is applied to the double, so a huge angle never reaches the int conversion.
        const int j = tenths >= Projection::AngleSteps - 1 ? Projection::AngleSteps - 1
                                                           : static_cast<int>(tenths);
        while (filled <= j)
            table[filled++] = {p.innerRadius, p.outerRadius, k};
    }
    // The angles after the last point repeat its entry, so a finger with at least one usable point
    // has no gap in its table.
    if (filled > 0)
        while (filled < Projection::AngleSteps) {
            table[filled] = table[filled - 1];
            ++filled;
        }
}

void ProjectionTables::build(const GlowResult *const results[10])
{
    for (int f = 0; f < 10; ++f) {
        if (results[f]) {
            buildFingerBandPalette(*results[f], palettes[f]);
            buildContourAngles(*results[f], contour[f]);
        } else {
            // A missing finger gets cleared tables, so nothing undefined or left from an earlier
            // build stays in them.
            std::fill(palettes[f], palettes[f] + 256, 0u);
            std::fill(contour[f], contour[f] + Projection::AngleSteps, ContourEntry());
        }
    }
    for (int i = 0; i < Projection::AngleSteps; ++i) {
        cosines[i] = std::cos(i * Pi / 1800.0);
        sines[i] = std::sin(i * Pi / 1800.0);
    }
}

// Level 0 is background and never counted. With an empty histogram start stays 256 and the whole
// palette is black.
void buildFingerBandPalette(const GlowResult &result, QRgb palette[256])
{
    const int *h = result.filtered;
    int start = 256;
    if (h[1] > 0) {
        start = 1;
    } else {
        for (int level = 2; level < 256; ++level)
            if (h[level] > 0) {
                start = level;
                break;
            }
    }
    long long total = 0;
    for (int level = start; level < 256; ++level)
        total += h[level];
    // The step is at least 1. With fewer than 11 pixels it would otherwise be 0, and even
    // unpopulated levels would move on to the next band.
    const long long step = std::max(total, 11LL) / 11;
    int band = 0;
    long long acc = 0;
    for (int level = 0; level < 256; ++level) {
        if (level < start) {
            palette[level] = 0;
            continue;
        }
        acc += h[level];
        // The level that completes a band already takes the next colour, and its surplus is
        // dropped. With a step of 100 and counts 60 and 50, the first level gets colour 0 and the
        // second colour 1.
        if (acc >= step) {
            ++band;
            acc = 0;
        }
        // Past the eleventh band the last colour goes on.
        palette[level] = ProjectionBandColours[std::min(band, Projection::BandCount - 1)];
    }
}

int projectionPaletteIndex(QRgb palette[256], int &count, QRgb colour)
{
    for (int i = 0; i < count; ++i)
        if (palette[i] == colour)
            return i;
    // Indices therefore stay within 0 to 254 and fit the one-byte picture. The tables from
    // buildFingerBandPalette hold only ten distinct colours besides black, far from this limit.
    if (count < 255) {
        palette[count] = colour;
        return count++;
    }
    return 0;
}

// The map is read before anything else, so a skipped view leaves its output files untouched. The
// files are written in turn, and a failure at a later one leaves the earlier ones in place.
bool renderProjectionView(const ProjectionTables &tables, const GlowResult *const results[10],
                          const unsigned char *const pixels[10], const int widths[10],
                          const int heights[10], unsigned char *map, unsigned char *indexed,
                          unsigned char *grey, const QString &mapPath, const QString &outputBase,
                          int view, QString *error)
{
    QString failure;
    // The text is copied even when empty, which clears an old message in error and lets the caller
    // tell a skip from a failure.
    const auto fail = [error, &failure] {
        if (error)
            *error = failure;
        return false;
    };
    if (!readMap(mapPath, map, &failure))
        return fail();

    QRgb palette[256] = {};
    int paletteCount = 1; // entry 0 is black
    int left = 0;
    int right = 0;
    int sum = 0;
    int minX = Projection::Width;
    int minY = Projection::Height;
    int maxX = 0;
    int maxY = 0;
    std::map<int, std::pair<int, int>> outline; // first point kept per key

    bool usable[10];
    int offsets[10];
    // The order matters: angleOffset dereferences the record, so the null tests come first. An
    // offset is set only for a usable finger, and only those are read below.
    for (int f = 0; f < 10; ++f)
        usable[f] = results[f] && pixels[f] && angleOffset(*results[f], offsets[f]);

    // Pixels outside the field stay 0. The loop reads the map and writes
    // the pictures through plain pointers, every pixel of every view.
    std::fill(indexed, indexed + Projection::PixelCount, static_cast<unsigned char>(0));
    std::fill(grey, grey + Projection::PixelCount, static_cast<unsigned char>(0));
    QRgb lastColour = 0;
    int lastIndex = -1; // the palette index of lastColour, once looked up
    const unsigned char *m = map;
    for (int Y = 0; Y < Projection::Height; ++Y) {
        for (int X = 0; X < Projection::Width; ++X, m += 3) {
            if (m[0] == 255)
                continue;
            const int f = m[0] >> 4;
            if (f > 9 || !usable[f])
                continue;
            // The 12-bit angle can exceed 3599 and the offset can be negative, hence both the
            // remainder and the correction. Bytes 0x32 and 0x10 mean finger 3 and angle 528; with
            // an offset of -600 that gives -72, which becomes 3528.
            int a = ((((m[0] & 15) << 8) | m[1]) + offsets[f]) % Projection::AngleSteps;
            if (a < 0)
                a += Projection::AngleSteps;
            const ProjectionTables::ContourEntry &entry = tables.contour[f][a];
            if (entry.innerRadius < 1)
                continue;
            const GlowResult &result = *results[f];
            const int r = entry.innerRadius + m[2];
            const double fx = tables.cosines[a] * r + result.cx;
            const double fy = tables.sines[a] * r + result.cy;
            // Keeps the point off the outermost rows and columns of the glow image. The negated
            // form also rejects NaN, and testing the doubles first keeps the int conversions in
            // range.
            if (!(fx >= 1.0 && fy >= 1.0 && fx < widths[f] - 1 && fy < heights[f] - 1))
                continue;
            const int x = static_cast<int>(fx);
            const int y = static_cast<int>(fy);
            const unsigned char p
                    = pixels[f][static_cast<size_t>(y) * static_cast<size_t>(widths[f]) + x];
            // A background point paints nothing and counts in neither the area nor the bounds.
            if (p == 0)
                continue;

            // Only a pixel lying exactly on the finger's outer contour gives an outline point. Its
            // position is taken relative to the ellipse centre, and the nearest point on the
            // ellipse decides the direction it is filed under.
            if (r == entry.outerRadius) {
                int iterations = 0;
                double nx = 0.0;
                double ny = 0.0;
                distancePointEllipse(X - OutlineCentreX, Y - OutlineCentreY, OutlineAxisA,
                                     OutlineAxisB, Epsilon, NearestPointIterations, iterations, nx,
                                     ny);
                // A point whose nearest-point search did not converge has no
                // place on the outline.
                if (iterations >= 0) {
                    double t = std::atan2(ny, nx) + ThreeHalvesPi;
                    while (t < 0.0)
                        t += 2.0 * Pi;
                    while (t > 2.0 * Pi)
                        t -= 2.0 * Pi;
                    // The key counts fifths of a degree, 0 to 1800; a nearest point straight to
                    // the right lies at 270 degrees, about key 1350. As emplace keeps the first
                    // point, the topmost and then leftmost pixel wins for each key.
                    const int key = static_cast<int>(t * 180.0 / Pi * 5.0);
                    outline.emplace(key, std::make_pair(X, Y));
                }
            }

            // Entries once in the palette keep their place: the index of the
            // colour met last is taken again without a search.
            const QRgb colour = tables.palettes[f][p];
            // The -1 forces a lookup for the first painted pixel, whose colour could equal the
            // initial lastColour of 0.
            if (lastIndex < 0 || colour != lastColour) {
                lastIndex = projectionPaletteIndex(palette, paletteCount, colour);
                lastColour = colour;
            }
            const int index = Y * Projection::Width + X;
            indexed[index] = static_cast<unsigned char>(lastIndex);
            grey[index] = p;
            if (X < Projection::Width / 2)
                ++left;
            else
                ++right;
            // The sum fits an int: 570,000 pixels of 255 make about 145 million.
            sum += p;
            if (X < minX)
                minX = X;
            if (Y < minY)
                minY = Y;
            if (X > maxX)
                maxX = X;
            if (Y > maxY)
                maxY = Y;
        }
    }

    QRgb greyPalette[256];
    for (int i = 0; i < 256; ++i)
        greyPalette[i] = qRgb(i, i, i);
    // The palette is chosen by comparing buffer addresses, so indexed and grey must be two
    // different buffers.
    for (const auto &picture : {std::make_pair(QStringLiteral(".png"), indexed),
                                std::make_pair(QStringLiteral("_bw.png"), grey)}) {
        const QString path = outputBase + picture.first;
        if (!saveIndexedPng(path, picture.second, Projection::Width, Projection::Height,
                            picture.second == grey ? greyPalette : palette, &failure)) {
            failure = QStringLiteral("%1 could not be stored: %2").arg(path, failure);
            return fail();
        }
    }

    IniFile ini(outputBase + QStringLiteral(".ini"), false);
    const int area = left + right;
    ini.writeSection("common");
    ini.writeInt("area", area);
    ini.writeInt("intencity", sum);
    ini.writeDouble("midintencity", area > 0 ? double(sum) / area : 0.0);
    // Twice the smaller half as a percentage of the area: 300 pixels left and 100 right give 50,
    // and equal halves give 100.
    ini.writeDouble("symm", area > 0 ? 2.0 * std::min(left, right) / area * 100.0 : 0.0);
    ini.writeSection("croprect");
    // If no pixel was painted, the start values are written: left 600, top 950, right 0 and bottom
    // 0.
    ini.writeInt("left", minX);
    ini.writeInt("top", minY);
    ini.writeInt("right", maxX);
    ini.writeInt("bottom", maxY);
    ini.writeSection("contour");
    ini.writeInt("awidth", OutlineWidth);
    ini.writeInt("acenterx", OutlineCentreX);
    ini.writeInt("acentery", OutlineCentreY);
    ini.writeInt("axisa", OutlineAxisA);
    ini.writeInt("axisb", OutlineAxisB);
    std::vector<int> points;
    // The map is ordered by key, so the points come out by angle around the ellipse and not in
    // scan order. They are stored flat as x, y, x, y.
    for (const auto &entry : outline) {
        points.push_back(entry.second.first);
        points.push_back(entry.second.second);
    }
    ini.writeIntList("contour", points.data(), static_cast<int>(points.size()));
    const std::vector<ProjectionSectorRow> &sectors = projectionSectorTable(view);
    ini.writeSection("sectors");
    ini.writeInt("count", static_cast<int>(sectors.size()));
    for (size_t i = 0; i < sectors.size(); ++i) {
        const QByteArray prefix = "sec" + QByteArray::number(static_cast<int>(i));
        ini.writeDouble(prefix + "_angle1", sectors[i].angle1);
        ini.writeDouble(prefix + "_angle2", sectors[i].angle2);
        ini.writeInt(prefix + "_finger", sectors[i].finger);
        ini.writeInt(prefix + "_finger_sec", sectors[i].fingerSector);
    }
    // The result of close alone decides whether the INI file counts as stored, so it has to run
    // before success is reported.
    if (!ini.close(&failure)) {
        failure = QStringLiteral("%1 could not be stored: %2")
                          .arg(outputBase + QStringLiteral(".ini"), failure);
        return fail();
    }
    return true;
}

bool writeProjectionPictures(const GlowResult *const results[10],
                             const unsigned char *const pixels[10], const int widths[10],
                             const int heights[10], const QString &mapPattern,
                             const QString &outputPattern, QString *error)
{
    std::vector<unsigned char> map(Projection::MapSize);
    std::vector<unsigned char> indexed(Projection::PixelCount);
    std::vector<unsigned char> grey(Projection::PixelCount);
    // The tables take roughly half a megabyte, too much to put on the stack lightly.
    auto tables = std::make_unique<ProjectionTables>();
    tables->build(results);
    for (int view = 0; view < ProjectionViewCount; ++view) {
        QString failure;
        // A false result with an empty failure is a skipped view and the loop goes on. With a text
        // the run ends there, and the files of earlier views remain.
        if (!renderProjectionView(*tables, results, pixels, widths, heights, map.data(),
                                  indexed.data(), grey.data(), withViewLetter(mapPattern, view),
                                  withViewLetter(outputPattern, view), view, &failure)
            && !failure.isEmpty()) {
            if (error)
                *error = failure;
            return false;
        }
    }
    return true;
}

// An integer error term decides at each point whether to step in x, in y or in both. From (0,0) to
// (3,1) it sets (0,0), (1,0), (2,1) and (3,1).
void drawProjectionLine(unsigned char *canvas, int x0, int y0, int x1, int y1, unsigned char value)
{
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    while (true) {
        // Clipping point by point keeps the visible part of a line whose ends lie outside the
        // canvas.
        if (x0 >= 0 && y0 >= 0 && x0 < Projection::Width && y0 < Projection::Height)
            canvas[y0 * Projection::Width + x0] = value;
        if (x0 == x1 && y0 == y1)
            break;
        // Both tests must use the same e2, taken before either changes error, otherwise diagonal
        // steps would go wrong.
        const int e2 = 2 * error;
        if (e2 >= dy) {
            error += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            error += dx;
            y0 += sy;
        }
    }
}

int bilinearSample(const unsigned char *image, int width, int height, double x, double y)
{
    // The negated comparisons also catch NaN. A width or height of 0 returns here as well, because
    // no position at or above 0 is within -1.
    if (!image || !(x >= 0.0) || !(y >= 0.0) || x > width - 1 || y > height - 1)
        return 0;
    const int x0 = static_cast<int>(x);
    const int y0 = static_cast<int>(y);
    const int x1 = std::min(x0 + 1, width - 1);
    const int y1 = std::min(y0 + 1, height - 1);
    const double fx = x - x0;
    const double fy = y - y0;
    auto at = [&](int px, int py) { return double(image[static_cast<size_t>(py) * width + px]); };
    const double top = at(x0, y0) * (1.0 - fx) + at(x1, y0) * fx;
    const double bottom = at(x0, y1) * (1.0 - fx) + at(x1, y1) * fx;
    // Neighbours 10 and 20 above 30 and 40, with fractions 0.5 in x and 0.25 in y, give 15 and 35
    // and then 20.
    return static_cast<int>(top * (1.0 - fy) + bottom * fy);
}
