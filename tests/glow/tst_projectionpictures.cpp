/*
 * Checks how ten finger pictures are spread over one 600 by 950 picture per view, following a
 * binary map that names a finger, an angle and a radius offset for an output pixel. MapFile builds
 * such maps and PictureFingers supplies contours and source pixels with predictable values. Most
 * rendering tests go through renderAll, which saves one map under the three view letters, calls
 * writeProjectionPictures and leaves the pictures and INI files in a temporary folder to be read
 * back. Other tests call the sector, palette, contour, line and sampling functions directly.
 */
#include "glow/export/inifile.h"
#include "glow/export/projectionpictures.h"
#include "glow/export/projectiontables.h"
#include "glow/glowresult.h"

#include "tests/support/testmain.h"

#include "glow/glowmath.h"
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using GlowAngles::Pi;
// The source pictures are square, and this side length also serves as the row stride when a source
// pixel is looked up.
constexpr int SourceSize = 100;

// A projection map: every pixel outside the field until set.
struct MapFile
{
    // Filling with 255 puts finger number 15 into the upper half of an entry's first byte. Fingers
    // run from 0 to 9, so an entry that was not set paints nothing.
    QByteArray bytes = QByteArray(Projection::MapSize, char(255));

    // Packs one entry into three bytes: finger in the upper four bits of the first, the angle's
    // top four bits below it, the angle's low byte second and the offset third. Finger 3 at angle
    // 900 (0x384) with offset 10 becomes 0x33, 0x84, 0x0a. The angle has twelve bits, so it may go
    // up to 4095.
    void set(int X, int Y, int finger, int angle, int offset)
    {
        // Entries lie row by row, three bytes apiece. X and Y must be inside the picture, because
        // nothing here checks them.
        char *m = bytes.data() + 3 * (Y * Projection::Width + X);
        m[0] = char((finger << 4) | (angle >> 8));
        m[1] = char(angle & 255);
        m[2] = char(offset);
    }
    // A smaller size writes a truncated map, which is how the test for short maps gets its input.
    // The size must not exceed the bytes held.
    bool save(const QString &path, int size = Projection::MapSize) const
    {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(bytes.constData(), size) == size;
    }
};

// Ten fingers with a round contour (inner radius 30, outer radius 45 around
// the picture's centre) and a source picture whose pixel (x, y) holds
// 1 + (x + 2 * y) % 250.
struct PictureFingers
{
    // The records live on the heap, so the addresses stored in results stay valid while this
    // vector grows.
    std::vector<std::unique_ptr<GlowResult>> owned;
    const GlowResult *results[10];
    std::vector<std::vector<unsigned char>> buffers;
    // Plain pointers into buffers, in the form the renderer takes. A test that replaces a buffer's
    // contents has to set the matching pointer again.
    const unsigned char *pixels[10];
    int widths[10];
    int heights[10];

    PictureFingers()
    {
        for (int f = 0; f < 10; ++f) {
            owned.push_back(std::make_unique<GlowResult>(f));
            GlowResult &r = *owned.back();
            r.cx = 50;
            r.cy = 50;
            // At this theta the map angles are used unturned. A test that adds 0.1 radians to it
            // sees the angles move by 57 tenths of a degree.
            r.theta = 3 * Pi / 2;
            r.contourSize = 360;
            // One contour point per degree, all with the same radii, so the expected source pixel
            // depends on the angle only through its direction from the centre.
            for (int i = 0; i < 360; ++i) {
                r.contour[i].angle = i * 2 * Pi / 360;
                r.contour[i].innerRadius = 30;
                r.contour[i].outerRadius = 45;
            }
            // The whole histogram sits at level 100, so the band palette is black below that level
            // and has the second band colour from there on.
            r.filtered[100] = 500;
            results[f] = &r;
            std::vector<unsigned char> b(SourceSize * SourceSize);
            // The values run from 1 to 250 and are never 0, so a mapped pixel cannot be mistaken
            // for an unpainted one. Pixel (85, 50) holds 1 + (85 + 100) % 250 = 186.
            for (int y = 0; y < SourceSize; ++y)
                for (int x = 0; x < SourceSize; ++x)
                    b[y * SourceSize + x] = static_cast<unsigned char>(1 + (x + 2 * y) % 250);
            buffers.push_back(b);
            widths[f] = heights[f] = SourceSize;
        }
        // The pointers are taken in a second pass, after the outer vector has stopped growing.
        for (int f = 0; f < 10; ++f)
            pixels[f] = buffers[f].data();
    }
    GlowResult &operator[](int f) { return *owned[f]; }

    // The source pixel a map entry points at, as the projection finds it.
    int source(int finger, int angle, int offset) const
    {
        const GlowResult &r = *results[finger];
        // Map angles are tenths of a degree, so 1800 stands for half a turn. Theta is not applied
        // here: a caller that has turned a finger must pass the turned angle.
        const double a = angle * Pi / 1800;
        const int radius = 30 + offset;
        // The conversion cuts off the fraction instead of rounding, and the expected pixel depends
        // on that. Finger 0 at angle 0 with offset 5 has radius 35 and gives x = 85, y = 50.
        const int x = int(std::cos(a) * radius + r.cx);
        const int y = int(std::sin(a) * radius + r.cy);
        return buffers[finger][y * SourceSize + x];
    }
};

// A file that cannot be read yields a null image, which a check of the size then reveals.
QImage load(const QString &path)
{
    return QImage(path);
}

// The grey level of a pixel of the grey picture (loaded as grey or indexed).
int greyAt(const QImage &image, int x, int y)
{
    // For equal red, green and blue qGray returns that same level, so the comparison does not
    // depend on the pixel format chosen at loading.
    return qGray(image.pixel(x, y));
}

} // namespace

// The tests share one temporary folder, so each rendering uses its own name prefix to keep its
// files apart from the others.
class TestProjectionPictures : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }

    // Renders the views with the same map for every view letter.
    void renderAll(PictureFingers &fingers, const MapFile &map, const QString &name)
    {
        // A failed QVERIFY leaves only this helper. The calling test goes on and then meets
        // missing output files.
        for (const char *v : {"r", "f", "l"})
            QVERIFY(map.save(path(name + "_map_" + v + ".bin")));
        // The %s in both patterns is replaced by the view letter, so one call reads three maps and
        // writes three sets of outputs.
        writeProjectionPictures(fingers.results, fingers.pixels, fingers.widths, fingers.heights,
                                path(name + "_map_%s.bin"), path(name + "_out_%s"));
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // Pins the row counts of the three sector tables, the turning of their angles and the lookup
    // by angle. An unknown view index gives an empty table.
    void sectorTables()
    {
        QCOMPARE(projectionSectorDegrees(0).size(), size_t(26));
        QCOMPARE(projectionSectorDegrees(1).size(), size_t(33));
        QCOMPARE(projectionSectorDegrees(2).size(), size_t(25));
        QVERIFY(projectionSectorDegrees(3).empty());
        // The listed degrees are turned by 270 and kept within one circle: 8 to 22 becomes 278 to
        // 292, in radians 4.8520 to 5.0964.
        const ProjectionSectorRow r0 = projectionSectorTable(0)[0];
        QVERIFY(std::fabs(r0.angle1 - 278 * Pi / 180) < 1e-12);
        QVERIFY(std::fabs(r0.angle2 - 292 * Pi / 180) < 1e-12);
        QVERIFY(std::fabs(r0.angle1 - 4.8520) < 1e-4);
        QVERIFY(std::fabs(r0.angle2 - 5.0964) < 1e-4);
        QCOMPARE(r0.finger, 3);
        QCOMPARE(r0.fingerSector, 0);
        // "f" row 32 (348-0) becomes 258-270; "l" row 24 (352-8) wraps.
        const ProjectionSectorRow f32 = projectionSectorTable(1)[32];
        QVERIFY(std::fabs(f32.angle1 - 258 * Pi / 180) < 1e-12);
        QVERIFY(std::fabs(f32.angle2 - 270 * Pi / 180) < 1e-12);
        // A sector listed as 352 to 8 crosses zero, but after the turn it is 262 to 278, with its
        // first angle below its second.
        const ProjectionSectorRow l24 = projectionSectorTable(2)[24];
        QCOMPARE(l24.finger, 8);
        QVERIFY(std::fabs(l24.angle1 - 262 * Pi / 180) < 1e-12);
        QVERIFY(std::fabs(l24.angle2 - 278 * Pi / 180) < 1e-12);
        // Rows 0 (deg 8-22 -> 278-292) and the gap 161-199 of "r".
        QCOMPARE(findProjectionSector(projectionSectorTable(0), 280 * Pi / 180), 0);
        // 90 degrees corresponds to 180 in the listed degrees, which lies in the gap, so the
        // lookup answers -1.
        QCOMPARE(findProjectionSector(projectionSectorTable(0), 90 * Pi / 180), -1);
        QCOMPARE(QByteArray(projectionViewLetter(1)), QByteArray("f"));
    }

    // The palette adds up the histogram from level 1 and moves to the next of eleven colours
    // whenever another eleventh of the total is reached. Level 0 is left out of the total.
    void bandPalette()
    {
        GlowResult r(0);
        QRgb palette[256];
        r.filtered[0] = 1000; // only level 0: all black
        buildFingerBandPalette(r, palette);
        for (QRgb c : palette)
            QCOMPARE(c, QRgb(0));

        // 22 levels of one pixel each: bands of two levels.
        for (int level = 1; level <= 22; ++level)
            r.filtered[level] = 1;
        // The total is 22, so a band is two pixels. Level 1 has a sum of 1 and stays in band 0,
        // level 2 reaches 2 and starts band 1, level 20 starts band 10.
        buildFingerBandPalette(r, palette);
        QCOMPARE(palette[0], QRgb(0));
        QCOMPARE(palette[1], ProjectionBandColours[0]);
        QCOMPARE(palette[2], ProjectionBandColours[1]);
        QCOMPARE(palette[3], ProjectionBandColours[1]);
        QCOMPARE(palette[4], ProjectionBandColours[2]);
        QCOMPARE(palette[20], ProjectionBandColours[10]);
        // The eleventh band is passed at level 22; the last colour goes on.
        QCOMPARE(palette[22], ProjectionBandColours[10]);
        QCOMPARE(palette[255], ProjectionBandColours[10]);

        // Glow starting at level 10.
        GlowResult s(0);
        s.filtered[10] = 100;
        // All 100 pixels arrive at one level, yet the palette moves on by a single band there, so
        // level 10 gets colour 1 and not the last colour.
        buildFingerBandPalette(s, palette);
        QCOMPARE(palette[9], QRgb(0));
        QCOMPARE(palette[10], ProjectionBandColours[1]);
        QCOMPARE(palette[200], ProjectionBandColours[1]);
    }

    // Looks a colour up in the palette and appends it if it is new. The count starts at 1 because
    // entry 0 is already black.
    void paletteIndex()
    {
        QRgb palette[256] = {};
        int count = 1;
        QCOMPARE(projectionPaletteIndex(palette, count, 0), 0); // black is entry 0
        QCOMPARE(projectionPaletteIndex(palette, count, 0x123456), 1);
        QCOMPARE(projectionPaletteIndex(palette, count, 0x654321), 2);
        QCOMPARE(projectionPaletteIndex(palette, count, 0x123456), 1);
        QCOMPARE(count, 3);
        // The generated colours differ from one another and from the two above, so each call adds
        // one entry until the count is 255.
        for (QRgb c = 1; count < 255; ++c)
            projectionPaletteIndex(palette, count, 0x010000 + c);
        // With 255 entries in use a new colour falls back to black, and the count stays as it is.
        QCOMPARE(projectionPaletteIndex(palette, count, 0xabcdef), 0); // full
        QCOMPARE(count, 255);
    }

    // Places a few single pixels and traces them through the pictures and the INI file. The
    // expected grey levels come from PictureFingers::source, so the test follows the fixture if
    // its numbers change.
    void rendersMappedPixels()
    {
        PictureFingers fingers;
        // 0.1 radians is 5.73 degrees, cut to 57 tenths. The entry with angle 1800 is therefore
        // expected to read the source at 1857.
        fingers[7].theta = 3 * Pi / 2 + 0.1; // turns its angles by 57 tenths
        MapFile map;
        map.set(100, 200, 0, 0, 5);    // finger 0, angle 0
        map.set(101, 200, 3, 900, 10); // finger 3, 90 degrees (down)
        map.set(400, 300, 7, 1800, 2); // finger 7, 180 degrees + 57 tenths
        map.set(450, 300, 9, 3000, 0); // finger 9 at 300 degrees
        map.set(10, 10, 10, 0, 0);     // no finger 10: outside
        // 4000 still fits the twelve bits of the map but exceeds the 3600 steps of a circle, so
        // 400 is used.
        map.set(500, 900, 2, 4000, 3); // index above 3599 wraps to 400
        renderAll(fingers, map, "mapped");

        for (const char *v : {"r", "f", "l"}) {
            const QString base = path(QString("mapped_out_") + v);
            QImage grey = load(base + "_bw.png");
            QImage indexed = load(base + ".png");
            QCOMPARE(grey.size(), QSize(600, 950));
            QCOMPARE(indexed.format(), QImage::Format_Indexed8);
            QCOMPARE(greyAt(grey, 100, 200), fingers.source(0, 0, 5));
            QCOMPARE(greyAt(grey, 101, 200), fingers.source(3, 900, 10));
            QCOMPARE(greyAt(grey, 400, 300), fingers.source(7, 1857, 2));
            QCOMPARE(greyAt(grey, 450, 300), fingers.source(9, 3000, 0));
            QCOMPARE(greyAt(grey, 500, 900), fingers.source(2, 400, 3));
            QCOMPARE(greyAt(grey, 10, 10), 0);
            QCOMPARE(greyAt(grey, 0, 0), 0);
            // Every finger has the same band palette: level > 100 is band 1.
            QCOMPARE(indexed.pixelIndex(10, 10), 0);
            // The loaded colour is opaque, while the band colour is compared after its alpha bits
            // are set.
            QCOMPARE(indexed.pixel(100, 200), ProjectionBandColours[1] | 0xff000000u);

            IniFile ini(base + ".ini", true);
            ini.load();
            // The area counts the five painted pixels; the entry for finger 10 adds nothing. The
            // default of -1 makes a missing key fail the comparison.
            QCOMPARE(ini.getInt("common", "area", -1), 5);
            int sum = fingers.source(0, 0, 5) + fingers.source(3, 900, 10)
                      + fingers.source(7, 1857, 2) + fingers.source(9, 3000, 0)
                      + fingers.source(2, 400, 3);
            QCOMPARE(ini.getInt("common", "intencity", -1), sum);
            QCOMPARE(ini.getDouble("common", "midintencity", -1), sum / 5.0);
            // Two pixels lie left of the middle column 300 and three right of it. Twice the
            // smaller count over the total gives 2 * 2 / 5, or 80 percent.
            QCOMPARE(ini.getDouble("common", "symm", -1), 2.0 * 2 / 5 * 100);
            // The crop rectangle holds the smallest and largest coordinates of painted pixels,
            // both inclusive.
            QCOMPARE(ini.getInt("croprect", "left", -1), 100);
            QCOMPARE(ini.getInt("croprect", "top", -1), 200);
            QCOMPARE(ini.getInt("croprect", "right", -1), 500);
            QCOMPARE(ini.getInt("croprect", "bottom", -1), 900);
            QCOMPARE(ini.getInt("contour", "awidth", -1), 200);
            QCOMPARE(ini.getInt("contour", "acenterx", -1), 300);
            // The centre is that of the whole picture, 950 / 2 = 475. The middle of the crop
            // rectangle would be 550.
            QCOMPARE(ini.getInt("contour", "acentery", -1), 475);
            QCOMPARE(ini.getInt("contour", "axisa", -1), 100);
            QCOMPARE(ini.getInt("contour", "axisb", -1), 275);
            // None of the offsets used here is 15, the distance between the two contour radii, so
            // the outline has no points.
            QCOMPARE(ini.getString("contour", "contour", "x", true), QByteArray(""));
        }
        IniFile r(path("mapped_out_r.ini"), true);
        r.load();
        QCOMPARE(r.getInt("sectors", "count", 0), 26);
        QVERIFY(std::fabs(r.getDouble("sectors", "sec0_angle1", 0) - 4.8520) < 1e-4);
        QVERIFY(std::fabs(r.getDouble("sectors", "sec0_angle2", 0) - 5.0964) < 1e-4);
        QCOMPARE(r.getInt("sectors", "sec0_finger", -1), 3);
        QCOMPARE(r.getInt("sectors", "sec25_finger_sec", -1), 7);
        IniFile f(path("mapped_out_f.ini"), true);
        f.load();
        QCOMPARE(f.getInt("sectors", "count", 0), 33);
        IniFile l(path("mapped_out_l.ini"), true);
        l.load();
        QCOMPARE(l.getInt("sectors", "count", 0), 25);
        QCOMPARE(l.getInt("sectors", "sec24_finger", -1), 8);
    }

    void outlinePoints()
    {
        // Pixels fed from the outer contour (offset 15 = outer - inner) are
        // outline points, ordered by their angle on the outline ellipse and
        // kept once per key.
        PictureFingers fingers;
        MapFile map;
        map.set(300, 100, 1, 0, 15); // above the centre
        map.set(300, 101, 1, 0, 15); // the same key: not kept
        map.set(400, 475, 1, 0, 15); // right of the centre
        map.set(300, 850, 1, 0, 15); // below
        map.set(200, 475, 1, 0, 15); // left
        map.set(250, 475, 1, 0, 14); // not on the outer contour
        renderAll(fingers, map, "outline");
        IniFile ini(path("outline_out_r.ini"), true);
        ini.load();
        int points[12];
        // Slots beyond the points read keep this -1, so the comparison also shows that no fifth
        // point was written.
        for (int &p : points)
            p = -1;
        ini.getIntList("contour", "contour", points, 12);
        // Keys grow clockwise from the left: left, top, right, bottom.
        const QVector<int> expected = {200, 475, 300, 100, 400, 475, 300, 850, -1, -1, -1, -1};
        QCOMPARE(QVector<int>(points, points + 12), expected);
        // The duplicate outline pixel and the one at offset 14 still count as painted, so the area
        // is 6 although the outline has four points.
        QCOMPARE(ini.getInt("common", "area", 0), 6);
    }

    void symmetry()
    {
        PictureFingers fingers;
        MapFile map;
        // Four pixels on the left and none on the right make the smaller count 0, and so the
        // symmetry 0.
        for (int x = 0; x < 4; ++x)
            map.set(10 + x, 20, 0, 100 * x, 1);
        renderAll(fingers, map, "leftonly");
        IniFile left(path("leftonly_out_f.ini"), true);
        left.load();
        QCOMPARE(left.getDouble("common", "symm", -1), 0.0);

        // These columns are not the mirror images of 10 to 13, and their angles differ too. The
        // symmetry is still 100, because it compares the number of pixels per side: 2 * 4 / 8.
        map.set(590, 20, 0, 0, 1);
        map.set(591, 20, 0, 0, 1);
        map.set(592, 20, 0, 0, 1);
        map.set(593, 20, 0, 0, 1);
        renderAll(fingers, map, "both");
        IniFile both(path("both_out_f.ini"), true);
        both.load();
        QCOMPARE(both.getDouble("common", "symm", -1), 100.0);
    }

    // Four fingers that cannot contribute are mapped to one pixel each, and the statistics must
    // come out as for an empty picture.
    void fingersThatPaintNothing()
    {
        PictureFingers fingers;
        fingers[4].contourSize = 0;                            // no contour: no angle table
        fingers.pixels[5] = nullptr;                           // no picture
        fingers.buffers[6].assign(SourceSize * SourceSize, 0); // a dark picture
        // The pointer is taken again because assign may move the buffer.
        fingers.pixels[6] = fingers.buffers[6].data();
        // At angle 0 and offset 5 the ray ends at x = 95 + 35 = 130, beyond the picture width of
        // 100.
        fingers[8].cx = 95; // rays leave the picture
        MapFile map;
        map.set(100, 100, 4, 0, 0);
        map.set(101, 100, 5, 0, 0);
        map.set(102, 100, 6, 0, 0);
        map.set(103, 100, 8, 0, 5);
        renderAll(fingers, map, "nothing");
        IniFile ini(path("nothing_out_l.ini"), true);
        ini.load();
        QCOMPARE(ini.getInt("common", "area", -1), 0);
        // With no painted pixel the mean and the symmetry are written as 0, although both are
        // otherwise quotients by the area.
        QCOMPARE(ini.getDouble("common", "midintencity", -1), 0.0);
        QCOMPARE(ini.getDouble("common", "symm", -1), 0.0);
        // An empty picture keeps the starting values of the search for extremes, so left and top
        // exceed right and bottom.
        QCOMPARE(ini.getInt("croprect", "left", -1), 600);
        QCOMPARE(ini.getInt("croprect", "top", -1), 950);
        QCOMPARE(ini.getInt("croprect", "right", -1), 0);
        QCOMPARE(ini.getInt("croprect", "bottom", -1), 0);
    }

    // One view has a whole map, one lacks the last byte and one has no map file. A view that fails
    // must not stop the others or leave outputs of its own.
    void shortMapFailsItsViewOnly()
    {
        PictureFingers fingers;
        MapFile map;
        map.set(100, 200, 0, 0, 5);
        QVERIFY(map.save(path("short_map_r.bin")));
        QVERIFY(map.save(path("short_map_f.bin"), Projection::MapSize - 1));
        // no map for "l"
        writeProjectionPictures(fingers.results, fingers.pixels, fingers.widths, fingers.heights,
                                path("short_map_%s.bin"), path("short_out_%s"));
        QVERIFY(QFile::exists(path("short_out_r.png")));
        QVERIFY(QFile::exists(path("short_out_r_bw.png")));
        QVERIFY(QFile::exists(path("short_out_r.ini")));
        for (const char *v : {"f", "l"}) {
            QVERIFY(!QFile::exists(path(QString("short_out_") + v + ".png")));
            QVERIFY(!QFile::exists(path(QString("short_out_") + v + ".ini")));
        }

        // A view whose pictures cannot be written reports false and has no INI.
        auto tables = std::make_unique<ProjectionTables>();
        tables->build(fingers.results);
        // The caller provides the working memory: one buffer for the raw map and two with a byte
        // per output pixel.
        std::vector<unsigned char> buffer(Projection::MapSize), a(Projection::PixelCount),
                b(Projection::PixelCount);
        QVERIFY(renderProjectionView(*tables, fingers.results, fingers.pixels, fingers.widths,
                                     fingers.heights, buffer.data(), a.data(), b.data(),
                                     path("short_map_r.bin"), path("direct"), 0));
        // The inputs match the successful call before it. Only the output folder does not exist,
        // so the false result comes from writing the pictures.
        QVERIFY(!renderProjectionView(*tables, fingers.results, fingers.pixels, fingers.widths,
                                      fingers.heights, buffer.data(), a.data(), b.data(),
                                      path("short_map_r.bin"), path("no/folder/x"), 0));
        QVERIFY(!QFile::exists(path("no/folder/x.ini")));
    }

    // The table has one entry per tenth of a degree. An entry takes the first contour point at or
    // after its angle, with the angles cut to whole tenths: 0.15 degrees is step 1 and 90.05
    // degrees is step 900.
    void contourAngleTable()
    {
        GlowResult r(0);
        r.contourSize = 3;
        r.contour[0] = {0, 0, 0, 0, 10, 20, 0.0};
        r.contour[1] = {0, 0, 0, 0, 11, 21, 0.15 * Pi / 180};  // tenth 1
        r.contour[2] = {0, 0, 0, 0, 12, 22, 90.05 * Pi / 180}; // tenth 900
        ProjectionTables::ContourEntry table[Projection::AngleSteps];
        ProjectionTables::buildContourAngles(r, table);
        QCOMPARE(table[0].innerRadius, 10);
        QCOMPARE(table[1].innerRadius, 11);
        QCOMPARE(table[1].point, 1);
        // Step 2 already lies past point 1, so steps 2 to 900 take the radii of point 2.
        QCOMPARE(table[2].innerRadius, 12);
        QCOMPARE(table[900].outerRadius, 22);
        QCOMPARE(table[900].point, 2);
        QCOMPARE(table[3599].innerRadius, 12); // the last entry goes on
        GlowResult empty(0);
        // The table still holds the values from above, so zeros here mean that a record without
        // contour points overwrites old entries.
        ProjectionTables::buildContourAngles(empty, table);
        QCOMPARE(table[0].innerRadius, 0);
        QCOMPARE(table[3599].outerRadius, 0);
    }

    void lineAndSampling()
    {
        std::vector<unsigned char> canvas(Projection::PixelCount, 0);
        // The line goes from (2, 3) to (6, 5). It advances along x, the longer direction, and
        // paints one pixel in each of the columns 2 to 6, five in total.
        drawProjectionLine(canvas.data(), 2, 3, 6, 5, 9);
        QCOMPARE(int(canvas[3 * 600 + 2]), 9);
        QCOMPARE(int(canvas[5 * 600 + 6]), 9); // both ends
        int painted = 0;
        for (unsigned char c : canvas)
            painted += c == 9;
        QCOMPARE(painted, 5);
        drawProjectionLine(canvas.data(), -5, 0, 2, 0, 7); // clipped, no crash
        QCOMPARE(int(canvas[0]), 7);

        // A 2 by 2 picture with rows 0, 100 and 200, 40. Halfway along the top row gives 50, and
        // the centre gives the mean 340 / 4 = 85.
        const unsigned char image[] = {0, 100, 200, 40};
        QCOMPARE(bilinearSample(image, 2, 2, 0.5, 0), 50);
        QCOMPARE(bilinearSample(image, 2, 2, 0.5, 0.5), 85);
        // The last pixel itself can still be sampled, while a position beyond it gives 0.
        QCOMPARE(bilinearSample(image, 2, 2, 1, 1), 40);
        QCOMPARE(bilinearSample(image, 2, 2, 1.5, 0), 0);
    }
};

// The class uses Q_OBJECT inside a .cpp file, so the generated .moc file has to be included after
// it.
VELMORA_TEST_MAIN(TestProjectionPictures)
#include "tst_projectionpictures.moc"
