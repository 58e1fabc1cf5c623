/*
 * Stores the analysis of a finger image as sections of keys and values through IniFile, and reads
 * it back. The writers return what closing the file reports; the readers load first and then fetch
 * values by section and key, so the key names on both sides must agree. The chakra rows and the
 * energy diagram are computed from ten finger records picked by fixed tables, and the diagram's
 * places are checked before its file is opened. The glow width profile and the region code work in
 * memory and touch no file.
 */
#include "glow/export/fingerresultfiles.h"

#include "glow/export/inifile.h"
#include "glow/glowcalibration.h"
#include "glow/glowresult.h"
#include "glow/glowsectortables.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

QByteArray numbered(const char *name, int i)
{
    return QByteArray(name) + QByteArray::number(i);
}

// The contour points as the four lists of the contour section: x and y pairs
// of the inner and outer points, inner and outer radius pairs, the angles.
struct ContourLists
{
    // Copies the record's present points, so the lists start with valid values for reading as well
    // as for writing. A negative count gives empty lists; the count must not exceed
    // ContourCapacity, because the contour is indexed without a check.
    ContourLists(const GlowResult &result, int points)
        : inner(2 * static_cast<size_t>(std::max(points, 0)))
        , outer(inner.size())
        , dist(inner.size())
        , angle(static_cast<size_t>(std::max(points, 0)))
    {
        // Filled through plain pointers: a contour has thousands of points.
        int *innerAt = inner.data();
        int *outerAt = outer.data();
        int *distAt = dist.data();
        double *angleAt = angle.data();
        for (int i = 0; i < points; ++i) {
            const GlowContourPoint &p = result.contour[i];
            *innerAt++ = p.innerX;
            *innerAt++ = p.innerY;
            *outerAt++ = p.outerX;
            *outerAt++ = p.outerY;
            *distAt++ = p.innerRadius;
            *distAt++ = p.outerRadius;
            *angleAt++ = p.angle;
        }
    }

    // The inverse of the constructor: entry 2 * i holds the x or inner radius of point i and 2 * i
    // + 1 its y or outer radius. The count must not be larger than the one the lists were built
    // with.
    void storeInto(GlowResult &result, int points) const
    {
        for (int i = 0; i < points; ++i) {
            GlowContourPoint &p = result.contour[i];
            p.innerX = inner[2 * i];
            p.innerY = inner[2 * i + 1];
            p.outerX = outer[2 * i];
            p.outerY = outer[2 * i + 1];
            p.innerRadius = dist[2 * i];
            p.outerRadius = dist[2 * i + 1];
            p.angle = angle[i];
        }
    }

    // inner must stay declared first: members are initialised in this order, and outer and dist
    // take their size from inner.
    std::vector<int> inner, outer, dist;
    std::vector<double> angle;
};

// Limits the size to the contour array, so that loops over the points cannot run past it whatever
// contourSize holds.
int storedPointCount(const GlowResult &result)
{
    return std::clamp(result.contourSize, 0, GlowResult::ContourCapacity);
}

// One place of the energy diagram: a finger and a 1-based organ sector number,
// optionally a second one averaged with it (second finger -1 when none).
struct DiagramPlace
{
    int finger;
    int sector;
    // Any negative value means that there is no second sector; secondSector is then not looked at.
    int secondFinger;
    int secondSector;
};

// Both tables and the loops over them use this count. A table with fewer rows would be filled up
// with zeros, and sector number 0 makes diagramPlacesPresent fail.
constexpr int DiagramPlaceCount = 25;

// The row's position is the number in the written keys, so reordering rows changes the file. Row
// 11, {2, 5, 4, 4}, averages sector 5 of finger 2 with sector 4 of finger 4.
const DiagramPlace RightDiagram[DiagramPlaceCount] = {
        {4, 6, -1, 0}, {2, 7, -1, 0}, {0, 3, -1, 0}, {0, 4, -1, 0}, {2, 6, -1, 0},
        {1, 9, -1, 0}, {1, 8, -1, 0}, {1, 7, -1, 0}, {1, 6, -1, 0}, {4, 1, -1, 0},
        {2, 4, -1, 0}, {2, 5, 4, 4},  {1, 1, -1, 0}, {1, 2, -1, 0}, {1, 3, -1, 0},
        {1, 4, -1, 0}, {3, 5, -1, 0}, {3, 7, -1, 0}, {2, 2, -1, 0}, {3, 2, -1, 0},
        {3, 9, -1, 0}, {3, 1, -1, 0}, {3, 8, -1, 0}, {3, 6, -1, 0}, {4, 3, -1, 0},
};

// The same layout for fingers 5 to 9; here row 11 averages sector 2 of finger 7 with sector 2 of
// finger 9.
const DiagramPlace LeftDiagram[DiagramPlaceCount] = {
        {9, 6, -1, 0}, {7, 7, -1, 0}, {5, 5, -1, 0}, {5, 4, -1, 0}, {7, 1, -1, 0},
        {6, 9, -1, 0}, {6, 1, -1, 0}, {6, 2, -1, 0}, {6, 3, -1, 0}, {7, 3, -1, 0},
        {9, 5, -1, 0}, {7, 2, 9, 2},  {6, 8, -1, 0}, {6, 7, -1, 0}, {6, 6, -1, 0},
        {6, 5, -1, 0}, {8, 4, -1, 0}, {8, 2, -1, 0}, {7, 5, -1, 0}, {8, 7, -1, 0},
        {8, 9, -1, 0}, {8, 8, -1, 0}, {8, 1, -1, 0}, {8, 3, -1, 0}, {9, 3, -1, 0},
};

// Looks a sector up by its 1-based number and gives null for a finger outside 0..9, a finger
// without a record or a number outside the list. The pointer refers into the record's own list, so
// it holds only while that list is not rebuilt.
const GlowSector *diagramSector(const GlowResult *const results[10], int finger, int number)
{
    if (finger < 0 || finger > 9 || !results[finger])
        return nullptr;
    const GlowSectorList &sectors = results[finger]->sectors;
    if (number < 1 || number > static_cast<int>(sectors.size()))
        return nullptr;
    return &sectors[static_cast<size_t>(number - 1)];
}

// Must succeed for a table before writeDiagramHand uses it, since that function dereferences the
// sectors without a check of its own.
bool diagramPlacesPresent(const GlowResult *const results[10], const DiagramPlace *places)
{
    for (int i = 0; i < DiagramPlaceCount; ++i) {
        const DiagramPlace &p = places[i];
        if (!diagramSector(results, p.finger, p.sector))
            return false;
        if (p.secondFinger >= 0 && !diagramSector(results, p.secondFinger, p.secondSector))
            return false;
    }
    return true;
}

// Writes one hand's section; adds its energy and intensity kinds to the sums.
void writeDiagramHand(IniFile &ini, const GlowResult *const results[10], const char *section,
                      const DiagramPlace *places, double &energySum, double &intensitySum)
{
    ini.writeSection(section);
    ini.writeInt("count", DiagramPlaceCount);
    for (int i = 0; i < DiagramPlaceCount; ++i) {
        const DiagramPlace &p = places[i];
        const GlowSector *first = diagramSector(results, p.finger, p.sector);
        double energy = first->energy;
        double intensity = first->energyI;
        // A pair counts as one place: its mean goes into the file and into the sums, so energies 2
        // and 4 add 3, not 6.
        if (p.secondFinger >= 0) {
            const GlowSector *second = diagramSector(results, p.secondFinger, p.secondSector);
            energy = (energy + second->energy) * 0.5;
            intensity = (intensity + second->energyI) * 0.5;
        }
        energySum += energy;
        intensitySum += intensity;
        ini.writeString(numbered("Name", i), first->name, true);
        // The second name is stored only when it differs from the first, so a file without this
        // key means that both are the same.
        if (std::strcmp(first->name, first->nameW) != 0)
            ini.writeString(numbered("NameW", i), first->nameW, true);
        ini.writeDouble(numbered("Value", i), energy);
        ini.writeDouble(numbered("ValueI", i), intensity);
        // For a pair, the name, finger and sector written are those of the first sector only.
        ini.writeInt(numbered("Finger", i), p.finger);
        // The tables count sectors from 1, the file from 0: table number 6 is stored as 5, the
        // index that the sector also has in the record's list.
        ini.writeInt(numbered("Sector", i), p.sector - 1);
    }
}

// Chakra rows: left finger, right finger, upper half.
struct ChakraSource
{
    // The first two are finger numbers into the ten records; upper selects sectorTop instead of
    // sectorBottom.
    int left;
    int right;
    bool upper;
};

// The position is the row number in the file and in the out array. Rows 4 and 5 use the same two
// fingers and differ only in the half, as do rows 1 and 6. Together the rows need the records of
// all ten fingers.
const ChakraSource ChakraSources[ChakraCount] = {
        {6, 1, false}, {8, 3, false}, {7, 2, false}, {9, 4, false},
        {5, 0, false}, {5, 0, true},  {8, 3, true},
};

} // namespace

bool writeGlowResultIni(const GlowResult &result, const QString &path, QString *error)
{
    IniFile ini(path, false);
    if (!ini.isOpen())
        return ini.close(error);

    ini.writeSection("common");
    ini.writeInt("Intensity", result.intensity);
    ini.writeDouble("MidIntensity", result.midIntensity);
    ini.writeDouble("Energy", result.energy);
    ini.writeInt("Area", result.area);
    ini.writeInt("RemovedArea", result.removedArea);
    ini.writeInt("InnerNoiseArea", result.innerNoiseArea);
    ini.writeDouble("InnerNoiseAreaPercent", result.innerNoiseAreaPercent);
    ini.writeInt("SumX", result.sumX);
    ini.writeInt("SumY", result.sumY);
    // The reader rebuilds the organ sectors from this number, so it decides which sectors the
    // stored values are put into.
    ini.writeInt("Finger", result.finger);
    ini.writeDouble("CoeffEntropy", result.coeffEntropy);
    ini.writeDouble("InnerArea", result.innerArea);
    ini.writeDouble("NormArea", result.normArea);

    ini.writeSection("contour");
    ini.writeInt("MaxDistance", result.maxDistance);
    // The reader looks for the key in exactly this spelling; changing it on one side alone would
    // make contours read as empty.
    ini.writeInt("CountourSize", result.contourSize);
    ini.writeDouble("InnerContourLength", result.innerContourLength);
    ini.writeDouble("OuterContourLength", result.outerContourLength);
    ini.writeDouble("InnerContourRadius", result.innerContourRadius);
    ini.writeDouble("OuterContourRadius", result.outerContourRadius);
    ini.writeInt("OuterContourArea", result.outerContourArea);
    ini.writeDouble("OuterFormCoeff", result.outerFormCoeff);
    // The size above is written as it stands, but the lists hold at most ContourCapacity points;
    // the reader applies the same limit to the size.
    const int points = storedPointCount(result);
    if (points > 0) {
        const ContourLists lists(result, points);
        ini.writeIntList("inner", lists.inner.data(), 2 * points);
        ini.writeIntList("outer", lists.outer.data(), 2 * points);
        ini.writeIntList("dist", lists.dist.data(), 2 * points);
        ini.writeDoubleList("angle", lists.angle.data(), points);
    }

    ini.writeSection("ellipse");
    ini.writeDouble("CX", result.cx);
    ini.writeDouble("CY", result.cy);
    ini.writeDouble("AxisA", result.axisA);
    ini.writeDouble("AxisB", result.axisB);
    ini.writeDouble("Theta", result.theta);

    ini.writeSection("spectrum");
    ini.writeIntList("spectrum", result.spectrum, 256);
    ini.writeIntList("filtered", result.filtered, 256);

    // Three kinds of sector share this section and are told apart by their key prefix: the plain
    // index for organ sectors, SectorTop and SectorBottom for the halves, and Stat with an index
    // for the stat sectors.
    ini.writeSection("sectors");
    for (size_t i = 0; i < result.sectors.size(); ++i)
        result.sectors[i].writeIni(ini, QByteArray::number(static_cast<int>(i)));
    result.sectorTop.writeIni(ini, "SectorTop");
    result.sectorBottom.writeIni(ini, "SectorBottom");
    for (size_t i = 0; i < result.stats.size(); ++i)
        result.stats[i].writeIni(ini, numbered("Stat", static_cast<int>(i)));

    ini.writeSection("stat");
    ini.writeDouble("VarS", result.varS);
    ini.writeDouble("VarSCal", result.varSCal);
    ini.writeDouble("VarI", result.varI);
    ini.writeDouble("VarR", result.varR);
    ini.writeDouble("Stress", result.stress);
    return ini.close(error);
}

bool readGlowResultIni(GlowResult &result, const QString &path, QString *error)
{
    IniFile ini(path, true);
    // A failed load returns before any field is set, so the record keeps its former contents.
    if (!ini.load()) {
        ini.close(error);
        return false;
    }

    result.intensity = ini.getInt("common", "Intensity", 0);
    result.midIntensity = ini.getDouble("common", "MidIntensity", 0.0);
    result.energy = ini.getDouble("common", "Energy", 0.0);
    result.area = ini.getInt("common", "Area", 0);
    result.removedArea = ini.getInt("common", "RemovedArea", 0);
    result.innerNoiseArea = ini.getInt("common", "InnerNoiseArea", 0);
    result.innerNoiseAreaPercent = ini.getDouble("common", "InnerNoiseAreaPercent", 0.0);
    result.sumX = ini.getInt("common", "SumX", 0);
    result.sumY = ini.getInt("common", "SumY", 0);
    result.coeffEntropy = ini.getDouble("common", "CoeffEntropy", 0.0);
    result.innerArea = ini.getDouble("common", "InnerArea", 0.0);
    result.normArea = ini.getDouble("common", "NormArea", 0.0);

    result.maxDistance = ini.getInt("contour", "MaxDistance", 0);
    // The record has room for ContourCapacity points; a larger stored size
    // is cut to that room, a negative one means no contour.
    result.contourSize
            = std::clamp(ini.getInt("contour", "CountourSize", 0), 0, GlowResult::ContourCapacity);
    result.innerContourLength = ini.getDouble("contour", "InnerContourLength", 0.0);
    result.outerContourLength = ini.getDouble("contour", "OuterContourLength", 0.0);
    result.innerContourRadius = ini.getDouble("contour", "InnerContourRadius", 0.0);
    result.outerContourRadius = ini.getDouble("contour", "OuterContourRadius", 0.0);
    result.outerContourArea = ini.getInt("contour", "OuterContourArea", 0);
    result.outerFormCoeff = ini.getDouble("contour", "OuterFormCoeff", 0.0);
    const int points = result.contourSize;
    // The lists are made from the record's present points, overwritten by what the file holds and
    // then copied back. The sizes given to the calls are counts of values, two for each point
    // except for the angles.
    if (points > 0) {
        // Slots that the lists do not fill keep the values they held.
        ContourLists lists(result, points);
        ini.getIntList("contour", "inner", lists.inner.data(), 2 * points);
        ini.getIntList("contour", "outer", lists.outer.data(), 2 * points);
        ini.getIntList("contour", "dist", lists.dist.data(), 2 * points);
        ini.getDoubleList("contour", "angle", lists.angle.data(), points);
        lists.storeInto(result, points);
    }

    result.cx = ini.getDouble("ellipse", "CX", 0.0);
    result.cy = ini.getDouble("ellipse", "CY", 0.0);
    result.axisA = ini.getDouble("ellipse", "AxisA", 0.0);
    result.axisB = ini.getDouble("ellipse", "AxisB", 0.0);
    result.theta = ini.getDouble("ellipse", "Theta", 0.0);

    ini.getIntList("spectrum", "spectrum", result.spectrum, 256);
    ini.getIntList("spectrum", "filtered", result.filtered, 256);

    // The finger has to be known before the sectors are built, and the sectors have to exist
    // before their values are read, because the loop below runs over the rebuilt list.
    result.finger = ini.getInt("common", "Finger", 0);
    buildOrganSectors(result.sectors, result.finger);
    for (size_t i = 0; i < result.sectors.size(); ++i)
        result.sectors[i].readIni(ini, "sectors", QByteArray::number(static_cast<int>(i)));
    // The stat list is not rebuilt: its present size decides how many entries are read, so the
    // caller must have set it up beforehand.
    for (size_t i = 0; i < result.stats.size(); ++i)
        result.stats[i].readIni(ini, "sectors", numbered("Stat", static_cast<int>(i)));
    result.sectorTop.readIni(ini, "sectors", "SectorTop");
    result.sectorBottom.readIni(ini, "sectors", "SectorBottom");

    result.varS = ini.getDouble("stat", "VarS", 0.0);
    result.varSCal = ini.getDouble("stat", "VarSCal", 0.0);
    result.varI = ini.getDouble("stat", "VarI", 0.0);
    result.varR = ini.getDouble("stat", "VarR", 0.0);
    result.stress = ini.getDouble("stat", "Stress", 0.0);
    ini.close();
    return true;
}

bool writeCalibrationIni(const GlowCalibration &calibration, const QString &path, QString *error)
{
    IniFile ini(path, false);
    ini.writeSection("common");
    ini.writeDouble("MidIntensity", calibration.calValue);
    ini.writeDouble("EnergyMultiplier", calibration.multiplier);
    // The device type is stored by name and turned back through fromName, so renaming a type
    // changes how existing files are read.
    ini.writeString("DeviceType", QByteArray::fromStdString(calibration.deviceType.name()), false);
    ini.writeDouble("TestObjectArea", calibration.testObjectArea);
    return ini.close(error);
}

// The fields are assigned whether or not the file could be read; only the return value tells a
// failed read from a missing file.
bool readCalibrationIni(GlowCalibration &calibration, const QString &path, QString *error)
{
    IniFile ini(path, true);
    // No file is no calibration: the defaults. One that is there is read.
    const bool read = ini.load() || !QFileInfo::exists(path);
    // The reason has to be fetched here, since the close at the end is not given the error string.
    if (!read)
        ini.close(error);
    calibration.calValue = ini.getDouble("common", "MidIntensity", 130.0);
    calibration.multiplier = ini.getDouble("common", "EnergyMultiplier", -1.0);
    calibration.deviceType.fromName(
            ini.getString("common", "DeviceType", "VELMORA", false).constData());
    calibration.testObjectArea = ini.getDouble("common", "TestObjectArea", 11070.0);
    ini.close();
    return read;
}

// Both fingers must have a record: the pointers are dereferenced without a check.
ChakraRow chakraFromFingers(const GlowResult *const results[10], int leftFinger, int rightFinger,
                            bool upperHalf)
{
    const GlowResult &l = *results[leftFinger];
    const GlowResult &r = *results[rightFinger];
    const GlowSector &ls = upperHalf ? l.sectorTop : l.sectorBottom;
    const GlowSector &rs = upperHalf ? r.sectorTop : r.sectorBottom;
    ChakraRow row;
    row.value = (ls.energyI + rs.energyI) * 0.5;
    // Right minus left, so a positive asymmetry means the larger normalised area on the right.
    // Differences beyond 2 either way are cut to 2.
    const double d = rs.normArea - ls.normArea;
    row.asymmetry = std::clamp(d, -2.0, 2.0);
    const double magnitude = std::fabs(row.asymmetry);
    // Falls linearly with the size of the asymmetry: 0 gives 100, 1.5 gives 50, and the cut at 2
    // leaves about 33.3 as the lowest value.
    row.align = magnitude > 3.0 ? 0.0 : 100.0 - magnitude * 100.0 / 3.0;
    return row;
}

bool writeChakraIni(const GlowResult *const results[10], const QString &path,
                    ChakraRow out[ChakraCount], QString *error)
{
    IniFile ini(path, false);
    ini.writeSection("common");
    for (int k = 0; k < ChakraCount; ++k) {
        const ChakraSource &source = ChakraSources[k];
        const ChakraRow row = chakraFromFingers(results, source.left, source.right, source.upper);
        ini.writeDouble(numbered("Value", k), row.value);
        ini.writeDouble(numbered("Asymmetry", k), row.asymmetry);
        ini.writeDouble(numbered("Align", k), row.align);
        // out may be null when only the file is wanted.
        if (out)
            out[k] = row;
    }
    return ini.close(error);
}

bool writeEnergyDiagramFile(const GlowResult *const results[10], const GlowCalibration &calibration,
                            const QString &path, QString *error)
{
    // Both hands are checked before the file is opened, so a missing sector leaves an existing
    // diagram file alone.
    if (!diagramPlacesPresent(results, RightDiagram) || !diagramPlacesPresent(results, LeftDiagram))
        return false;
    IniFile ini(path, false);
    double energySum = 0.0;
    double intensitySum = 0.0;
    // Both calls add to the same two sums, which therefore cover the 50 places of the two hands.
    writeDiagramHand(ini, results, "right", RightDiagram, energySum, intensitySum);
    writeDiagramHand(ini, results, "left", LeftDiagram, energySum, intensitySum);
    // The intensity part counts a third for device codes below 2 and a quarter for the others.
    // Sums of 40 and 60 give 60 in the first case and 55 in the second; the result is then kept
    // within 0..100.
    double hs = calibration.deviceCode() < 2 ? energySum + intensitySum / 3.0
                                             : energySum + intensitySum * 0.25;
    hs = std::clamp(hs, 0.0, 100.0);
    ini.writeSection("common");
    ini.writeDouble("hs", hs);
    return ini.close(error);
}

// Walks from each outer point towards its inner point in whole pixels, using integer line
// stepping, and stops at the first pixel bright enough. The profile has one entry for each stored
// point, in contour order, so its neighbours are neighbours on the contour.
std::vector<double> glowWidthProfile(const unsigned char *pixels, int width, int height,
                                     const GlowResult &result, int level)
{
    std::vector<double> profile;
    const int points = storedPointCount(result);
    if (points < 1)
        return profile;
    profile.reserve(static_cast<size_t>(points));
    // Without pixels, or outside the picture, the level counts as not reached and the walk goes on
    // to its end.
    auto reachesLevel = [&](int x, int y) {
        if (!pixels || x < 0 || y < 0 || x >= width || y >= height)
            return false;
        // The picture is one byte per pixel, row after row without padding; the index is formed in
        // size_t so that a large picture cannot overflow int.
        return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)]
               >= level;
    };
    // Coordinates may come from a result file: each is kept to the picture, so
    // that no difference overflows and no walk is longer than the picture.
    const int lastX = std::max(width - 1, 0);
    const int lastY = std::max(height - 1, 0);
    for (int i = 0; i < points; ++i) {
        const GlowContourPoint &p = result.contour[i];
        int x = std::clamp(p.outerX, 0, lastX);
        int y = std::clamp(p.outerY, 0, lastY);
        const int innerX = std::clamp(p.innerX, 0, lastX);
        const int innerY = std::clamp(p.innerY, 0, lastY);
        const int dx = innerX - x;
        const int dy = innerY - y;
        const int sx = dx < 0 ? -1 : 1;
        const int sy = dy < 0 ? -1 : 1;
        const int ax = std::abs(dx);
        const int ay = std::abs(dy);
        // The longer axis moves at every step and the shorter one only when the error term turns
        // positive, so the walk has no gaps.
        if (ax >= ay) {
            // From (0, 0) to an inner point (5, 2), e starts at -5 and the walk visits (1, 0), (2,
            // 1), (3, 1) and (4, 2), with e going to -1, 3 - 10 = -7, -3 and 1 - 10 = -9.
            int e = -ax;
            // At most ax - 1 steps, so the walk ends one step short of the inner point. If no
            // pixel reaches the level, the example above ends at (4, 2) with width 1; a width of 0
            // comes only from points that coincide after clamping.
            for (int step = 0; step < ax - 1; ++step) {
                if (reachesLevel(x, y))
                    break;
                x += sx;
                e += 2 * ay;
                if (e > 0) {
                    y += sy;
                    e -= 2 * ax;
                }
            }
        } else {
            // The same walk with the roles of x and y exchanged, for lines steeper than 45
            // degrees.
            int e = -ay;
            for (int step = 0; step < ay - 1; ++step) {
                if (reachesLevel(x, y))
                    break;
                y += sy;
                e += 2 * ax;
                if (e > 0) {
                    x += sx;
                    e -= 2 * ay;
                }
            }
        }
        // The width is the straight distance from where the walk stopped to the clamped inner
        // point, not the number of steps.
        const double ex = static_cast<double>(x - innerX);
        const double ey = static_cast<double>(y - innerY);
        profile.push_back(std::sqrt(ex * ex + ey * ey));
    }
    return profile;
}

// The borders x = width and y = height still count as inside. The x part is 0, 1 or 2 and the y
// part 0, 4 or 8, so their sum names one of nine regions: left of and below the rectangle gives 1
// + 8 = 9.
int regionCode(int x, int y, int width, int height)
{
    int code = 0;
    if (x < 0)
        code = 1;
    else if (x > width)
        code = 2;
    if (y < 0)
        code += 4;
    else if (y > height)
        code += 8;
    return code;
}
