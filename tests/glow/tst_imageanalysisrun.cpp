/*
 * Qt Test cases that run the finger picture analysis on synthetic pictures and check the numbers
 * it leaves in a GlowResult. A test writes its picture to a shared temporary folder, passes it
 * through the file entry (analyzeImageFile), the pixel entry (analyzeImagePixels) or the
 * measurement itself, and compares status, ellipse, sectors and stress. Others call the numeric
 * helpers directly with values small enough to work out by hand. Tests with a _data partner run
 * once per row. File names recur between tests, so a test writes the picture it needs before
 * reading it.
 */
#include "exportfixtures.h"
#include "tests/glow/glowframeellipsetype.h"

#include "app/imagehelpers.h"
#include "glow/export/analysisfunctions.h"
#include "glow/export/fingerresultfiles.h"
#include "glow/export/imageanalysisrun.h"
#include "glow/export/imagepixels.h"
#include "glow/export/inifile.h"
#include "glow/glowcalibration.h"
#include "glow/glowframeanalysis.h"
#include "glow/glowmath.h"
#include "glow/glowresult.h"
#include "glow/glowsectortables.h"

#include "tests/support/lowdepthpng.h"
#include "tests/support/testmain.h"

#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace {

using GlowAngles::Pi;

// The list owns the records, numbered 0 to n - 1; tests may overwrite the finger number
// afterwards.
std::vector<std::unique_ptr<GlowResult>> records(int n)
{
    std::vector<std::unique_ptr<GlowResult>> list;
    for (int i = 0; i < n; ++i)
        list.push_back(std::make_unique<GlowResult>(i));
    return list;
}

// Borrowed pointers in list order, for functions that take an array of record pointers. They
// dangle once the owning list is gone, so the list has to stay in a named variable.
std::vector<const GlowResult *> pointers(const std::vector<std::unique_ptr<GlowResult>> &list)
{
    std::vector<const GlowResult *> p;
    for (const auto &r : list)
        p.push_back(r.get());
    return p;
}

// A record whose 360 contour rays run from an outer point 20 pixels right of
// the inner point; pixels of the given column are bright on some rays.
struct ProfileFixture
{
    // The width leaves columns on both sides of the rays, which span x 5 to 25. The height gives
    // each of the 360 rays a row of its own.
    static constexpr int W = 40;
    static constexpr int H = 360;
    std::vector<unsigned char> pixels = std::vector<unsigned char>(W * H, 0);
    GlowResult result{0};

    ProfileFixture()
    {
        result.contourSize = 360;
        for (int i = 0; i < 360; ++i) {
            GlowContourPoint &p = result.contour[i];
            p.innerX = 5;
            p.outerX = 25;
            // Ray i lies wholly in row i, so a bright pixel set for one ray cannot change the
            // width of a neighbour.
            p.innerY = p.outerY = i;
        }
    }
    // Rays whose outer pixel is bright have the width 20; the others 1.
    void setWide(int ray) { pixels[ray * W + 25] = 255; }
};

} // namespace

// Qt Test calls the private slots as tests and fills the rows of a test from the slot of the same
// name with _data appended. Apart from the folder, the tests share no state through the object.
class TestImageAnalysisRun : public QObject
{
    Q_OBJECT

private:
    // The folder and its contents are removed together with the test object, so tests need no
    // cleanup of their own.
    QTemporaryDir m_dir;
    // Joins names and creates nothing: a name such as no/folder/x.png points into a folder that
    // does not exist, which the failure tests rely on.
    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    // Runs before the tests; when it fails, Qt Test skips them instead of letting each one fail on
    // a missing folder.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // The first row's device is written to the calibration file but has no effect, because that
    // row passes an empty calibration path.
    void analysesAPictureFile_data()
    {
        QTest::addColumn<int>("device");
        QTest::addColumn<bool>("withCalibration");
        QTest::newRow("no calibration") << int(DeviceType::VELMORA) << false;
        QTest::newRow("first generation") << int(DeviceType::VELMORA) << true;
        QTest::newRow("second generation") << int(DeviceType::VELMORA2) << true;
    }

    // Full run from picture file to result file with no ellipse given, so the centre and axes are
    // found from the picture. The record is then read back from the file and compared with the one
    // in memory.
    void analysesAPictureFile()
    {
        QFETCH(int, device);
        QFETCH(bool, withCalibration);
        const QString picture = path("R3.png");
        QVERIFY(ExportFixture::writeFingerPicture(picture, 3));
        const QString calib = path("calib.ini");
        ExportFixture::writeCalibration(calib, DeviceType::Type(device));
        const QString out = path("R3.ini");
        // All rows write the same name; a file left by the row before could otherwise pass for the
        // output of this run.
        QFile::remove(out);

        GlowResult result(0);
        // An empty calibration path means measuring without calibration, and a null ellipse text
        // means that the run finds the ellipse itself.
        const int status = analyzeImageFile(picture, 3, out, withCalibration ? calib : QString(),
                                            nullptr, result);
        QCOMPARE(status, int(AnalysisEllipseValid));
        QCOMPARE(result.finger, 3);
        QCOMPARE(result.sectors.size(), size_t(9));
        QCOMPARE(result.stats.size(), size_t(16));
        QCOMPARE(result.contourSize, 360);
        QVERIFY(result.area > 5000);
        for (int level : result.spectrum)
            QCOMPARE(level, 0); // cleared after the segmentation
        // The centre is measured, not given, so it is allowed to miss the drawn one at (185, 142)
        // by just under 3 pixels.
        QVERIFY(std::fabs(result.cx - 185) < 3);
        QVERIFY(std::fabs(result.cy - 142) < 3);
        QVERIFY(result.axisA > result.axisB); // upright finger
        // Holds for angles in the lower half turn, such as 3/2 Pi = 4.712, whose sine is -1.
        QVERIFY(std::sin(result.theta) <= 0);
        if (withCalibration) {
            QVERIFY(result.energy > 0);
            // The 4.0 comes early in the product, so the whole chain is computed in floating point
            // and 130 / 120 is not cut to 1. An intensity of 1000000 gives 4.333.
            QCOMPARE(result.energy, result.intensity * 4.0 / 1000000 * 130 / 120);
            QVERIFY(result.varSCal > 0);
            QVERIFY(result.sectorTop.energyI > 0);
            QVERIFY(result.sectorBottom.energyI > 0);
            for (const GlowSector &s : result.sectors)
                QVERIFY(s.energyI > 0);
            for (const GlowSector &s : result.stats)
                QVERIFY(s.energy >= -3 && s.energy <= 3);
            // The per-record stress depends on the device type: the second generation stores a
            // positive value, while the first leaves 0 even with a calibration.
            if (device == DeviceType::VELMORA2)
                QVERIFY(result.stress > 0);
            else
                QCOMPARE(result.stress, 0.0);
        } else {
            // Without a calibration the calibrated values stay at exactly 0, although area,
            // contour and sectors are still measured.
            QCOMPARE(result.energy, 0.0);
            QCOMPARE(result.varSCal, 0.0);
            QCOMPARE(result.stress, 0.0);
            QCOMPARE(result.sectors[0].energyI, 0.0);
        }

        // The result file holds the record.
        GlowResult back(3);
        // The sectors are built before the read, so the reader meets a record whose 16 stat
        // sectors are already in place.
        buildEqualSectors(back.stats, 16);
        readGlowResultIni(back, out);
        QCOMPARE(back.area, result.area);
        QCOMPARE(back.intensity, result.intensity);
        QCOMPARE(back.contourSize, 360);
        QCOMPARE(back.contour[100].outerX, result.contour[100].outerX);
        // An absolute tolerance, because these values are 0 in some rows, and the relative
        // comparison of QCOMPARE would reject a tiny remainder against 0.
        QVERIFY(std::fabs(back.energy - result.energy) < 1e-12);
        QVERIFY(std::fabs(back.sectors[4].energyI - result.sectors[4].energyI) < 1e-12);
        QVERIFY(std::fabs(back.stress - result.stress) < 1e-12);
    }

    // The text holds cx, cy, axisA, axisB and the angle, in that order. Rows marked as replaced
    // expect the default ellipse: centre 185 and axis 71 for the 370 by 285 picture.
    void ellipseFromText_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("replaced");
        QTest::addColumn<double>("cx");
        QTest::addColumn<double>("axisA");

        QTest::newRow("given") << QByteArray("186.5|141.25|60|45|4.71238898038469") << false
                               << 186.5 << 60.0;
        QTest::newRow("other separator")
                << QByteArray("186.5;141.25;60;45;4.71238898038469") << false << 186.5 << 60.0;
        // cx at width - 1 is outside; the default ellipse replaces it.
        QTest::newRow("cx at the last column")
                << QByteArray("369|141|60|45|4.7") << true << 185.0 << 71.0;
        // The lower bound is inclusive, unlike the upper one: cx 1 is kept, while 369 in a picture
        // 370 wide is replaced.
        QTest::newRow("cx exactly 1") << QByteArray("1|141|60|45|4.7") << false << 1.0 << 60.0;
        // The centre is valid here, so the axes alone cause the replacement.
        QTest::newRow("negative axis") << QByteArray("185|141|-1|-1|4.7") << true << 185.0 << 71.0;
        // A text that ends early: the missing numbers are 0, cy 0 is invalid.
        QTest::newRow("short text") << QByteArray("185") << true << 185.0 << 71.0;
        // An empty text differs from a null one: it counts as a given but invalid ellipse and
        // leads to the default, not to a search in the picture.
        QTest::newRow("empty text") << QByteArray("") << true << 185.0 << 71.0;
    }

    // Checks that a valid text reaches the result unchanged and that an invalid one is exchanged
    // as a whole, with no mixture of given and default numbers.
    void ellipseFromText()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, replaced);
        QFETCH(double, cx);
        QFETCH(double, axisA);
        const QString picture = path("L2.png");
        QVERIFY(ExportFixture::writeFingerPicture(picture, 6));
        GlowResult result(0);
        const int status
                = analyzeImageFile(picture, 6, path("L2.ini"), QString(), text.constData(), result);
        QCOMPARE(status == AnalysisEllipseReplaced, replaced);
        // A replaced ellipse is an outcome, not a failure: the run goes on and its status is not
        // negative.
        QVERIFY(status >= 0);
        QCOMPARE(result.cx, cx);
        QCOMPARE(result.axisA, axisA);
        if (replaced) {
            // Half the height in whole numbers: 285 / 2 = 142.
            QCOMPARE(result.cy, 142.0);
            QCOMPARE(result.axisB, 71.0); // min(370, 285) / 4
            QCOMPARE(result.theta, 4.71238898038469);
        } else if (cx > 100) {
            // The row with cx 1 is left out here, since an ellipse centred at the picture's left
            // edge may end in another status; for it the test asks just for a status that is
            // neither negative nor a replacement.
            QCOMPARE(status, int(AnalysisEllipseValid));
            QCOMPARE(result.cy, 141.25);
            QCOMPARE(result.axisB, 45.0);
        }
    }

    // Two verdicts per text. A text that the check takes is also read, but not the other way
    // round: the form with semicolons is read and still refused as extra data.
    void ellipseTextReadOneWay_data()
    {
        QTest::addColumn<QByteArray>("text");
        // The reader reads it, and the extra data's check takes it.
        QTest::addColumn<bool>("read");
        QTest::addColumn<bool>("checked");
        QTest::newRow("plain") << QByteArray("186.5|141.25|60|45|0.3") << true << true;
        QTest::newRow("signs and exponents")
                << QByteArray("1.865e2|+141.25|6E1|45.|-0.3") << true << true;
        // The reader's one separator may be another character; the extra
        // data's form has "|".
        QTest::newRow("other separator") << QByteArray("186.5;141.25;60;45;0.3") << true << false;
        // Blanks are refused wherever they stand. The C library's number readers skip leading
        // ones, so plain use of them would let some of the following rows through.
        QTest::newRow("blank after a number") << QByteArray("80|80 |30|40|0") << false << false;
        QTest::newRow("blank after the first") << QByteArray("186 |141|60|45|0") << false << false;
        QTest::newRow("blank before a number") << QByteArray("186| 141|60|45|0") << false << false;
        QTest::newRow("leading blank") << QByteArray(" 186|141|60|45|0") << false << false;
        QTest::newRow("trailing blank") << QByteArray("186|141|60|45|0 ") << false << false;
        QTest::newRow("blanks as separators") << QByteArray("186 141 60 45 0") << false << false;
        QTest::newRow("tab") << QByteArray("186|141|\t60|45|0") << false << false;
        // The C library's number readers also take inf, nan, nan(1) and hexadecimal, so the rows
        // down to the hexadecimal one need a refusal of their own. 1e400 is well formed but lies
        // above the largest double, about 1.8e308.
        QTest::newRow("inf") << QByteArray("186|141|inf|45|0") << false << false;
        QTest::newRow("negative infinity")
                << QByteArray("186|141|60|45|-INFINITY") << false << false;
        QTest::newRow("nan") << QByteArray("nan|141|60|45|0") << false << false;
        QTest::newRow("nan with payload") << QByteArray("186|nan(1)|60|45|0") << false << false;
        QTest::newRow("overflow") << QByteArray("186|141|1e400|45|0") << false << false;
        QTest::newRow("hexadecimal") << QByteArray("0x10|141|60|45|0") << false << false;
        // Exactly five numbers are required; a missing, additional or empty one refuses the whole
        // text.
        QTest::newRow("four numbers") << QByteArray("186|141|60|45") << false << false;
        QTest::newRow("six numbers") << QByteArray("186|141|60|45|0|1") << false << false;
        QTest::newRow("empty number") << QByteArray("186||60|45|0") << false << false;
        QTest::newRow("text after") << QByteArray("186|141|60|45|0x") << false << false;
        QTest::newRow("empty") << QByteArray("") << false << false;
    }

    void ellipseTextReadOneWay()
    {
        // The check of the extra data and the reader of the run take the
        // same texts: a text the reader would read otherwise than written
        // is refused by both.
        QFETCH(QByteArray, text);
        QFETCH(bool, read);
        QFETCH(bool, checked);
        // -7 is a marker no row contains: after a refused text, cx must still hold it, which shows
        // that the reader did not start filling the ellipse.
        GlowFrameEllipse ellipse{-7, -7, -7, -7, -7};
        QCOMPARE(readEllipseText(text.constData(), ellipse), read);
        if (read) {
            QVERIFY(std::isfinite(ellipse.cx) && std::isfinite(ellipse.theta));
            // Covers both spellings of the rows that are read, 186.5 and 1.865e2.
            QVERIFY(ellipse.cx > 186 && ellipse.cx < 187);
            QCOMPARE(ellipse.cy, 141.25);
            QCOMPARE(ellipse.axisA, 60.0);
            QCOMPARE(ellipse.axisB, 45.0);
            // One row writes the angle as -0.3, so the sign is dropped before comparing.
            QCOMPARE(std::fabs(ellipse.theta), 0.3);
        } else {
            QCOMPARE(ellipse.cx, -7.0);
        }
        // The text is wrapped as it stands in the extra data. An accepted one comes back character
        // for character, a refused one as an empty string.
        const QString extra = QStringLiteral("7ellipse{%1}EMU").arg(QString::fromLatin1(text));
        QCOMPARE(ellipseOfExtraData(extra), checked ? QString::fromLatin1(text) : QString());

        // The run takes a text it cannot read as an invalid ellipse.
        std::vector<unsigned char> pixels;
        int width = 0;
        int height = 0;
        const QString picture = path("R3.png");
        QVERIFY(ExportFixture::writeFingerPicture(picture, 3));
        QVERIFY(loadImagePixels(picture, pixels, width, height));
        GlowResult result(3);
        const int status = analyzeImagePixels(pixels.data(), width, height, 3, nullptr,
                                              text.constData(), result);
        // The run must follow the reader and not the stricter check: the semicolon row is not
        // replaced, although the extra data refuses it.
        QCOMPARE(status == AnalysisEllipseReplaced, !read);
        QVERIFY(std::isfinite(result.cx) && std::isfinite(result.cy) && std::isfinite(result.axisA)
                && std::isfinite(result.axisB) && std::isfinite(result.theta));
        if (read) {
            QCOMPARE(result.axisA, 60.0);
        } else {
            // Whole-number divisions, as in the default ellipse itself: 370 / 2 = 185, and 285 / 4
            // = 71.
            QCOMPARE(result.cx, double(width / 2));
            QCOMPARE(result.axisA, double(std::min(width, height) / 4));
        }
    }

    // The values go in as a struct, past the text reader that would already refuse them, so the
    // measurement's own check is what is tested.
    void runRefusesEllipsesNotFinite_data()
    {
        QTest::addColumn<GlowFrameEllipse>("ellipse");
        const double inf = std::numeric_limits<double>::infinity();
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("axis infinite") << GlowFrameEllipse{185, 142, inf, 45, 0};
        QTest::newRow("both axes infinite") << GlowFrameEllipse{185, 142, inf, inf, 0};
        QTest::newRow("angle infinite") << GlowFrameEllipse{185, 142, 60, 45, inf};
        QTest::newRow("angle not a number") << GlowFrameEllipse{185, 142, 60, 45, nan};
        QTest::newRow("axis not a number") << GlowFrameEllipse{185, 142, 60, nan, 0};
        // Comparisons with NaN are false, so a check that merely asks whether the centre is too
        // small or too large would let this row pass.
        QTest::newRow("centre not a number") << GlowFrameEllipse{nan, nan, 60, 45, 0};
    }

    void runRefusesEllipsesNotFinite()
    {
        // Given directly (as the capture is), an ellipse that is not finite
        // is invalid: the stored picture's default replaces it, and every
        // energy and measure is a finite number.
        QFETCH(GlowFrameEllipse, ellipse);
        std::vector<unsigned char> pixels;
        int width = 0;
        int height = 0;
        const QString picture = path("L4.png");
        QVERIFY(ExportFixture::writeFingerPicture(picture, 8));
        QVERIFY(loadImagePixels(picture, pixels, width, height));
        GlowCalibration calibration;
        // This device type makes the run compute a stress as well, so the finite check on it below
        // covers a calculated value.
        calibration.deviceType.setType(DeviceType::VELMORA2);
        GlowFrameSettings settings = GlowFrameSettings::storedPicture(&calibration);
        // Both settings are needed: the flag tells the measurement to take the ellipse from the
        // settings.
        settings.ellipseGiven = true;
        settings.ellipse = ellipse;
        GlowFrameAnalysis analysis;
        GlowResult result;
        // False reports that the given ellipse was not used; the record is filled all the same,
        // with the default one.
        QVERIFY(!analysis.measure(pixels.data(), width, height, 8, result, settings));
        QCOMPARE(result.axisA, double(std::min(width, height) / 4));
        QCOMPARE(result.theta, 4.71238898038469);
        for (const GlowSector &sector : result.sectors)
            QVERIFY(std::isfinite(sector.energy) && std::isfinite(sector.energyI));
        QVERIFY(std::isfinite(result.varSCal) && std::isfinite(result.stress));
        // Sectors full of zeros would pass the finite checks above; a positive area shows that the
        // picture was really measured.
        QVERIFY(result.sectors.front().area > 0);
    }

    // 1e6 still fits an int, 3e9 exceeds the 32-bit maximum of 2147483647, and at 1e300 even the
    // product of the two axes overflows a double.
    void referenceAreaOfHugeAxes_data()
    {
        QTest::addColumn<double>("axis");
        QTest::newRow("1e6") << 1e6;
        QTest::newRow("3e9") << 3e9;
        QTest::newRow("1e100") << 1e100;
        QTest::newRow("1e300") << 1e300;
    }

    void referenceAreaOfHugeAxes()
    {
        // Axes that are finite but far longer than a picture are valid; the
        // polygon of vertices that would not fit an int is not made, and the
        // sector energies stay within their cap.
        QFETCH(double, axis);
        QCOMPARE(ellipseSectorArea(axis, axis, 0, Pi / 2, Pi / 360), 0.0);
        // One axis that is too long is enough to give 0, whatever the other one is.
        QCOMPARE(ellipseSectorArea(axis, 40, 0, Pi / 2, 0.01), 0.0);
        // The counter-example: a quarter turn in 180 steps of half a degree is still computed for
        // axes of 16384. The limit therefore lies between this and 1e6.
        QVERIFY(ellipseSectorArea(16384, 16384, 0, Pi / 2, Pi / 360) > 0.0);
        std::vector<unsigned char> pixels;
        int width = 0;
        int height = 0;
        const QString picture = path("R5.png");
        QVERIFY(ExportFixture::writeFingerPicture(picture, 4));
        QVERIFY(loadImagePixels(picture, pixels, width, height));
        // 17 significant digits bring a double back unchanged from text, so the axis can be
        // compared with the row's value below.
        const QByteArray text = "185|142|" + QByteArray::number(axis, 'g', 17) + "|"
                                + QByteArray::number(axis, 'g', 17) + "|0";
        GlowCalibration calibration;
        GlowResult result(4);
        const int status = analyzeImagePixels(pixels.data(), width, height, 4, &calibration,
                                              text.constData(), result);
        // Other statuses are accepted here; what matters is that the ellipse is kept as given.
        QVERIFY(status != AnalysisEllipseReplaced);
        QCOMPARE(result.axisA, axis);
        for (const GlowSector &sector : result.sectors)
            QVERIFY(std::fabs(sector.energy) <= 3.0);
    }

    void hugeAnglesEnd()
    {
        // A finite angle is valid however large: the measurement turns it
        // into range and ends, its sector energies within their cap.
        std::vector<unsigned char> pixels;
        int width = 0;
        int height = 0;
        const QString picture = path("L6.png");
        QVERIFY(ExportFixture::writeFingerPicture(picture, 5));
        QVERIFY(loadImagePixels(picture, pixels, width, height));
        // Both angles are below the largest double, about 1.8e308. At this size neighbouring
        // doubles lie much further apart than 2 Pi, so taking off full turns one by one would not
        // change the value and the loop would not end.
        for (const char *text :
             {"185|142|60|45|2.2376740572754927e307", "185|142|60|45|-8.051264443229331e307"}) {
            // A fresh copy for each angle, so the second run does not depend on what the first did
            // with its buffer.
            std::vector<unsigned char> work = pixels;
            GlowCalibration calibration;
            GlowResult result(5);
            QCOMPARE(analyzeImagePixels(work.data(), width, height, 5, &calibration, text, result)
                             == AnalysisEllipseReplaced,
                     false);
            QVERIFY(result.sectors.front().area > 0);
            for (const GlowSector &sector : result.sectors)
                QVERIFY(std::fabs(sector.energy) <= 3.0);
        }
    }

    // Each row changes one thing in the drawn finger. The last moves the centre 130 pixels to the
    // right, to 55 pixels from the right border of the picture.
    void contourChecks_data()
    {
        QTest::addColumn<double>("glowWidth");
        QTest::addColumn<double>("cx");
        QTest::addColumn<int>("status");
        QTest::newRow("narrow glow") << 22.0 << 185.0 << int(AnalysisEllipseValid);
        QTest::newRow("glow wider than 60") << 70.0 << 185.0 << int(AnalysisGlowTooWide);
        QTest::newRow("glow at the picture edge") << 22.0 << 315.0 << int(AnalysisContourAtEdge);
    }

    // The ellipse is found from the picture here, and the status then reports what the contour
    // checks made of the glow.
    void contourChecks()
    {
        QFETCH(double, glowWidth);
        QFETCH(double, cx);
        QFETCH(int, status);
        const QString picture = path("check.png");
        QVERIFY(ExportFixture::fingerPicture(0, glowWidth, cx).save(picture, "PNG"));
        GlowResult result(0);
        QCOMPARE(analyzeImageFile(picture, 0, path("check.ini"), QString(), nullptr, result),
                 status);
    }

    // Two ways to an unreadable picture, an absent file and one that is no image, must give the
    // same status.
    void missingPicture()
    {
        GlowResult result(4);
        // A marker value: a run that cannot read its picture must leave the record as it was and
        // write no result file.
        result.area = 77;
        const QString out = path("never.ini");
        QCOMPARE(analyzeImageFile(path("none.png"), 4, out, QString(), nullptr, result),
                 int(AnalysisImageNotRead));
        QCOMPARE(result.area, 77);
        QCOMPARE(result.sectors.size(), size_t(0));
        QVERIFY(!QFile::exists(out));

        QFile text(path("text.png"));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("not a picture");
        // Closing writes the buffered bytes out before the run opens the same file.
        text.close();
        QCOMPARE(analyzeImageFile(path("text.png"), 4, out, QString(), nullptr, result),
                 int(AnalysisImageNotRead));
    }

    // A result file that cannot be stored is a failed run, with its reason:
    // the caller must not take the analysis as made.
    void unwritableOutputFailsTheRun()
    {
        // The picture is a good one, so the failure below can come only from storing the result.
        const QString picture = path("R1.png");
        QVERIFY(ExportFixture::writeFingerPicture(picture, 0));
        GlowResult result(0);
        QString reason;
        QCOMPARE(analyzeImageFile(picture, 0, path("no/folder/R1.ini"), QString(), nullptr, result,
                                  &reason),
                 int(AnalysisFileFailed));
        QVERIFY2(reason.contains("could not be stored"), qPrintable(reason));
        QVERIFY(!QFile::exists(path("no/folder/R1.ini")));
    }

    // Each row gives the records' stress, varS, area and finger, and the expected index. The first
    // two rows differ in the device alone: 1.8 is the mean of 1.2 and 2.4, while the other type
    // makes 1.5 of the same numbers.
    void stressIndex_data()
    {
        QTest::addColumn<int>("device");
        QTest::addColumn<QVector<double>>("stress");
        QTest::addColumn<QVector<double>>("varS");
        QTest::addColumn<QVector<int>>("area");
        QTest::addColumn<QVector<int>>("finger");
        QTest::addColumn<double>("index");

        QTest::newRow("brevo") << int(DeviceType::BREVO) << QVector<double>{1.2, 2.4}
                               << QVector<double>{0, 0} << QVector<int>{1, 1} << QVector<int>{8, 3}
                               << 1.5;
        QTest::newRow("velmora2") << int(DeviceType::VELMORA2) << QVector<double>{1.2, 2.4}
                                  << QVector<double>{0, 0} << QVector<int>{1, 1}
                                  << QVector<int>{8, 3} << 1.8;
        QTest::newRow("velmora two fingers")
                << int(DeviceType::VELMORA) << QVector<double>{9, 9} << QVector<double>{10, 30}
                << QVector<int>{1, 1} << QVector<int>{3, 8} << 4.0;
        QTest::newRow("area 0 takes no part")
                << int(DeviceType::VELMORA) << QVector<double>{0, 0} << QVector<double>{10, 30}
                << QVector<int>{1, 0} << QVector<int>{3, 8} << 0.5 + 0.0 + 0.5 + 1.0;
        QTest::newRow("unknown device")
                << int(DeviceType::UNKNOWN) << QVector<double>{0, 0} << QVector<double>{10, 30}
                << QVector<int>{1, 1} << QVector<int>{3, 8} << 4.0;
        // Ten values of 40 give 5.0. In proportion, ten of 100 would give 12.5, so the last row
        // shows the limit of 10.
        QVector<double> v200(10, 40.0), v500(10, 100.0);
        QVector<int> ones(10, 1), fingers;
        for (int f = 0; f < 10; ++f)
            fingers << f;
        QTest::newRow("ten fingers") << int(DeviceType::VELMORA) << QVector<double>(10, 0) << v200
                                     << ones << fingers << 5.0;
        QTest::newRow("ten fingers capped") << int(DeviceType::VELMORA) << QVector<double>(10, 0)
                                            << v500 << ones << fingers << 10.0;
    }

    void stressIndex()
    {
        QFETCH(int, device);
        QFETCH(QVector<double>, stress);
        QFETCH(QVector<double>, varS);
        QFETCH(QVector<int>, area);
        QFETCH(QVector<int>, finger);
        QFETCH(double, index);
        // The list stays alive for the whole test, while the pointer vector made in the last line
        // lives just until that call has returned.
        auto list = records(stress.size());
        for (int i = 0; i < stress.size(); ++i) {
            list[i]->stress = stress[i];
            list[i]->varS = varS[i];
            list[i]->area = area[i];
            // Replaces the number from records(), because the rows pair fingers such as 3 and 8
            // that do not match the position in the list.
            list[i]->finger = finger[i];
        }
        GlowCalibration c;
        c.deviceType.setType(DeviceType::Type(device));
        QCOMPARE(computeStressIndex(pointers(list).data(), stress.size(), c), index);
    }

    // The threshold is one above the level at which the running weighted sum reaches 41 % of the
    // total. The histogram is built up step by step, so each comparison depends on the counts set
    // before it.
    void stressLevel()
    {
        GlowResult r(0);
        GlowCalibration c;
        c.deviceType.setType(DeviceType::VELMORA2);
        QCOMPARE(stressLevelThreshold(r, c), 1); // empty histogram
        r.filtered[100] = 10;                    // weighted sum 1000, 41 % of it 410
        QCOMPARE(stressLevelThreshold(r, c), 101);
        // The sum is now 1 * 2000 + 100 * 10 = 3000, and 41 % of it is 1230. Level 1 brings 2000
        // and already passes it, so the threshold is 2.
        r.filtered[1] = 2000; // 41 % of 3000 lies within level 1
        QCOMPARE(stressLevelThreshold(r, c), 2);
        // With this type the same histogram gives 1, not 2: the threshold does not come from the
        // 41 % rule.
        c.deviceType.setType(DeviceType::VELMORA3);
        QCOMPARE(stressLevelThreshold(r, c), 1);

        // Counts whose weighted sum leaves the 32-bit range.
        GlowResult bright(0);
        bright.filtered[200] = 20000000; // weighted sum 4e9
        c.deviceType.setType(DeviceType::VELMORA2);
        QCOMPARE(stressLevelThreshold(bright, c), 201);
        bright.filtered[2] = 1;
        // Level 255 alone weighs 5.1e11. The levels below it bring about 4e9, far short of 41 % of
        // the total, about 2.1e11, and the search does not answer with level 255 itself, so the
        // result is -1.
        bright.filtered[255] = 2000000000;
        QCOMPARE(stressLevelThreshold(bright, c), -1); // no level reaches 41 %
    }

    void contourStressRuns_data()
    {
        QTest::addColumn<int>("thinRays"); // rays 0 .. thinRays - 1 are thin
        QTest::addColumn<double>("runBonus");
        // No wide ray ends the run, so it goes from ray 0 to ray 359 and its length counts as 359,
        // not 360.
        QTest::newRow("all thin") << 360 << 359 / 36.0;
        QTest::newRow("none thin") << 0 << 0.0;
        // After the 3-ray average the run ends on the first wide ray: e - s is the
        // number of thin rays.
        QTest::newRow("run of 36") << 36 << 0.0;
        // A run has to be longer than 36 rays to count: 37 adds 37 / 36 = 1.03, while 36 adds
        // nothing.
        QTest::newRow("run of 37") << 37 << 37 / 36.0;
    }

    // Rebuilds the first part of the stress from the public helpers and checks that the rest is
    // the bonus for long thin runs. With all rays thin the profile is constant, the deviation is 0
    // and the bonus of 9.97 remains.
    void contourStressRuns()
    {
        QFETCH(int, thinRays);
        QFETCH(double, runBonus);
        ProfileFixture f;
        for (int ray = thinRays; ray < 360; ++ray)
            f.setWide(ray);
        GlowCalibration c;
        c.deviceType.setType(DeviceType::VELMORA3); // level 1
        computeContourStress(f.pixels.data(), f.W, f.H, f.result, c);

        // The last argument must be the level that the device type above yields, or the two
        // profiles would be taken at different thresholds.
        std::vector<double> p = glowWidthProfile(f.pixels.data(), f.W, f.H, f.result, 1);
        circularMovingAverage(p.data(), 360, 3);
        // The 60-ray average is taken of the profile already smoothed over 3 rays, not of the raw
        // one, so the copy has to come after the first smoothing.
        std::vector<double> q = p;
        circularMovingAverage(q.data(), 360, 60);
        std::vector<double> d(360);
        // Taking off the wide average removes slow changes around the contour and leaves the local
        // ones.
        for (int i = 0; i < 360; ++i)
            d[i] = p[i] - q[i];
        QVERIFY(std::fabs(f.result.stress - standardDeviation(d.data(), 360) - runBonus) < 1e-9);
    }

    void contourStressWithoutContour()
    {
        GlowResult r(0);
        // A value left from before must be set to 0 when the record has no contour, not kept.
        r.stress = 5;
        GlowCalibration c;
        unsigned char pixel = 0;
        computeContourStress(&pixel, 1, 1, r, c);
        QCOMPARE(r.stress, 0.0);
    }

    // An odd window is centred and wraps around: the first value is (4 + 1 + 2) / 3. An even one
    // takes the value and, for 2, the next: the last is (4 + 1) / 2 = 2.5.
    void movingAverage_data()
    {
        QTest::addColumn<QVector<double>>("values");
        QTest::addColumn<int>("window");
        QTest::addColumn<QVector<double>>("expected");
        QTest::newRow("window 3") << QVector<double>{1, 2, 3, 4} << 3
                                  << QVector<double>{7.0 / 3, 2, 3, 8.0 / 3};
        QTest::newRow("window 2") << QVector<double>{1, 2, 3, 4} << 2
                                  << QVector<double>{1.5, 2.5, 3.5, 2.5};
        QTest::newRow("window 1") << QVector<double>{1, 2} << 1 << QVector<double>{1, 2};
        // A window wider than the values wraps more than once.
        QTest::newRow("window 5 over 2")
                << QVector<double>{1, 3} << 5
                << QVector<double>{(1 + 3 + 1 + 3 + 1) / 5.0, (3 + 1 + 3 + 1 + 3) / 5.0};
    }

    void movingAverage()
    {
        QFETCH(QVector<double>, values);
        QFETCH(int, window);
        QFETCH(QVector<double>, expected);
        // The average is written over its input but must use the original values: with 7/3 already
        // stored in front, the second result would be 2.44 and not 2.
        circularMovingAverage(values.data(), values.size(), window);
        QCOMPARE(values, expected);
    }

    // Three cases: no stat sectors leaves the field alone, one sector stores 0, and several store
    // the spread of their areas about the mean reference area.
    void areaSpreadCal()
    {
        GlowResult r(0);
        r.axisA = 60;
        r.axisB = 45;
        GlowCalibration c;
        computeAreaSpreadCal(r, c);
        QCOMPARE(r.varSCal, 0.0); // no stat sectors: nothing stored
        // The first check could not tell a stored 0 from an untouched field; the 9 can.
        r.varSCal = 9;
        computeAreaSpreadCal(r, c);
        QCOMPARE(r.varSCal, 9.0);

        buildEqualSectors(r.stats, 16);
        std::vector<double> areas;
        double refSum = 0;
        for (int i = 0; i < 16; ++i) {
            r.stats[i].area = 500 + 37 * i;
            areas.push_back(r.stats[i].area);
            refSum += c.sectorReferenceArea(r, r.stats[i]);
        }
        computeAreaSpreadCal(r, c);
        // The spread is taken about the mean of the reference areas, not about the mean of the
        // measured areas, so a uniform shift against the reference also counts.
        QCOMPARE(r.varSCal, standardDeviationAbout(areas.data(), 16, refSum / 16));
        double sum = 0;
        for (double a : areas)
            sum += (a - refSum / 16) * (a - refSum / 16);
        // The same value by hand, with the divisor n - 1 = 15 for 16 sectors.
        QCOMPARE(r.varSCal, std::sqrt(sum / 15));

        // With a single sector n - 1 would be 0, so the result is set to 0. Unlike the case
        // without sectors, this overwrites the old value.
        buildEqualSectors(r.stats, 1);
        computeAreaSpreadCal(r, c);
        QCOMPARE(r.varSCal, 0.0);
    }

    void smallFunctions()
    {
        int h[256] = {};
        h[0] = 5;
        h[3] = 2;
        h[10] = 1;
        h[20] = -4;
        // 3 * 2 + 10 * 1 = 16: the negative count at level 20 is left out of the weighted sum.
        QCOMPARE(histogramWeightedSum(h, 0, 255), std::int64_t(16));
        // A range whose end lies before its start is empty and gives 0.
        QCOMPARE(histogramWeightedSum(h, 11, 10), std::int64_t(0));
        QCOMPARE(histogramCountRange(h, 0, 10), std::int64_t(8));
        // 5 + 2 + 1 - 4 = 4: unlike the weighted sum, the plain count takes negative entries as
        // they are.
        QCOMPARE(histogramCountRange(h, 0, 20), std::int64_t(4));
        QCOMPARE(histogramCountRange(h, 5, 4), std::int64_t(0));
        // The flag decides whether level 0 is looked at; without it the search starts above it and
        // finds level 3.
        QCOMPARE(histogramFirstNonEmpty(h, true), 0);
        QCOMPARE(histogramFirstNonEmpty(h, false), 3);
        int empty[256] = {};
        empty[255] = 9;
        QCOMPARE(histogramFirstNonEmpty(empty, true), 255);

        const int values[] = {1, 9, 5, 4, 6};
        QCOMPARE(indexNearestMean(values, 5), 2); // mean 5
        const int ties[] = {4, 6};
        // The mean is 5 and both values are 1 away from it; the first one wins.
        QCOMPARE(indexNearestMean(ties, 2), 0);
        // No values also give index 0, so a caller must check the count before using the index.
        QCOMPARE(indexNearestMean(values, 0), 0);

        const double d[] = {2, 4};
        // The deviation is taken about 0, not about the mean: (4 + 16) / (2 - 1) = 20.
        QCOMPARE(standardDeviationAbout(d, 2, 0), std::sqrt(20.0));
        QCOMPARE(standardDeviationAbout(d, 1, 0), 0.0);
        QCOMPARE(absDifference(2, 7.5), 5.5);
        // A point on the border counts as inside. The next one gives 1 + 1 / 25 = 1.04, just
        // outside.
        QVERIFY(pointInEllipse(10, 0, 0, 0, 10, 5));
        QVERIFY(!pointInEllipse(10, 1, 0, 0, 10, 5));
        QCOMPARE(ellipseArea(2, 3), 6 * Pi);
        QCOMPARE(quadraticMean(3, 4), 5 / std::sqrt(2.0));
        QCOMPARE(quadraticMean(100, 100), 100.0);

        const double nan = std::numeric_limits<double>::quiet_NaN();
        // With NaN on either side these comparisons are false, except isNotEqual, which is true,
        // as for the language's own operators.
        QVERIFY(isEqual(1, 1) && !isEqual(nan, nan));
        QVERIFY(isNotEqual(1, 2) && isNotEqual(nan, 1));
        QVERIFY(isGreater(2, 1) && !isGreater(nan, 1));
        QVERIFY(isGreaterOrEqual(1, 1) && !isGreaterOrEqual(1, nan));
        QVERIFY(isLess(1, 2) && !isLess(nan, 2));
        QVERIFY(isLessOrEqual(2, 2) && !isLessOrEqual(nan, nan));
        QCOMPARE(largerInt(3, -4), 3);
        QCOMPARE(smallerInt(3, -4), -4);
        QCOMPARE(smallerDouble(2, 1), 1.0);
        QCOMPARE(largerDouble(2, 1), 2.0);
        QCOMPARE(floorToInt(-1.5), -2);
        // Halves go up, towards positive infinity: 2.5 becomes 3 and -2.5 becomes -2. std::lround
        // would give -3 for the second.
        QCOMPARE(nearestInt(2.5), 3);
        QCOMPARE(nearestInt(-2.5), -2);
    }

    void pictureFiles()
    {
        // An 8-bit grey picture comes back byte for byte.
        QImage grey = ExportFixture::fingerPicture(2);
        const QString greyPath = path("grey.png");
        QVERIFY(grey.save(greyPath, "PNG"));
        std::vector<unsigned char> pixels;
        int w = 0, h = 0;
        QVERIFY(loadImagePixels(greyPath, pixels, w, h));
        QCOMPARE(w, ExportFixture::Width);
        QCOMPARE(h, ExportFixture::Height);
        // The bytes are packed without row padding, unlike QImage, whose lines are aligned to 4
        // bytes: a line of 370 pixels takes 372 there.
        QCOMPARE(pixels.size(), size_t(w) * h);
        QCOMPARE(int(pixels[142 * w + 185]), 0);
        // Counting the mismatches gives one comparison that reports how many bytes differ, not one
        // check per pixel.
        int differences = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                differences += pixels[y * w + x] != grey.constScanLine(y)[x];
        QCOMPARE(differences, 0);

        // Other depths are converted to one grey byte per pixel.
        QImage mono(13, 7, QImage::Format_Mono);
        mono.fill(1);
        QVERIFY(mono.save(path("mono.png"), "PNG"));
        QVERIFY(loadImagePixels(path("mono.png"), pixels, w, h));
        // 13 pixels take two bytes of a mono line but 13 bytes here. The vector still held the
        // larger grey picture, so its content must be replaced and not appended to.
        QCOMPARE(pixels.size(), size_t(13 * 7));
        QImage rgb(5, 3, QImage::Format_RGB32);
        rgb.fill(QColor(90, 90, 90));
        QVERIFY(rgb.save(path("rgb.png"), "PNG"));
        QVERIFY(loadImagePixels(path("rgb.png"), pixels, w, h));
        QCOMPARE(pixels.size(), size_t(15));
        // Byte 7 is column 2 of row 1; equal colour channels keep their value as grey.
        QCOMPARE(int(pixels[7]), 90);

        // An indexed picture is read by its colours' greys: a palette whose
        // index i shows the grey 255 - i, and a 4-bit grey file (which loads
        // as indexed), give the greys a person sees; the camera's grey ramp
        // gives its bytes.
        const QImage shown = grey.convertToFormat(QImage::Format_Grayscale8);
        QImage reversed(shown.size(), QImage::Format_Indexed8);
        QImage ramp(shown.size(), QImage::Format_Indexed8);
        QVector<QRgb> colours;
        for (int k = 0; k < 256; ++k)
            colours << qRgb(255 - k, 255 - k, 255 - k);
        reversed.setColorTable(colours);
        setGrayColorTable(ramp);
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                // A grey of 200 is stored as index 55, which the palette shows as 200 again.
                // Reading the raw indices would give the negative picture.
                reversed.scanLine(y)[x] = uchar(255 - shown.constScanLine(y)[x]);
                ramp.scanLine(y)[x] = shown.constScanLine(y)[x];
            }
        QVERIFY(reversed.save(path("reversed.png"), "PNG"));
        QVERIFY(ramp.save(path("ramp.png"), "PNG"));
        QFile sixteen(path("sixteen.png"));
        QVERIFY(sixteen.open(QIODevice::WriteOnly));
        QVERIFY(sixteen.write(TestSupport::lowDepthGreyPng(shown, 4)) > 0);
        // The file has to be closed before QImage opens it by name, or part of it could still be
        // in the buffer.
        sixteen.close();
        // Secures the premise of the case: if the file did not load as indexed, the comparison
        // below would test another path.
        QCOMPARE(QImage(path("sixteen.png")).format(), QImage::Format_Indexed8);
        const struct
        {
            const char *file;
            QImage greys;
        } indexed[] = {{"reversed.png", shown},
                       {"ramp.png", shown},
                       {"sixteen.png", TestSupport::lowDepthGreyLevels(shown, 4)}};
        for (const auto &picture : indexed) {
            QVERIFY(loadImagePixels(path(picture.file), pixels, w, h));
            QCOMPARE(QSize(w, h), shown.size());
            int wrong = 0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    wrong += pixels[y * w + x] != picture.greys.constScanLine(y)[x];
            QVERIFY2(wrong == 0, picture.file);
        }

        // The variables still hold the last picture, so this shows that a failed load clears the
        // size and the pixels.
        QVERIFY(!loadImagePixels(path("absent.png"), pixels, w, h));
        QCOMPARE(w, 0);
        QCOMPARE(h, 0);
        QVERIFY(pixels.empty());

        // An indexed picture with an opaque palette.
        QRgb palette[256];
        // The entries have alpha 0, yet the pixel read back below has alpha 255: the writer makes
        // the palette opaque whatever alpha it is given.
        for (int k = 0; k < 256; ++k)
            palette[k] = qRgba(k, 255 - k, 7, 0);
        // 24 indices from 0 to 230 in steps of 10, so they all fit a byte and each pixel differs.
        std::vector<unsigned char> indices(6 * 4);
        for (size_t i = 0; i < indices.size(); ++i)
            indices[i] = static_cast<unsigned char>(i * 10);
        QVERIFY(saveIndexedPng(path("indexed.png"), indices.data(), 6, 4, palette));
        QImage back(path("indexed.png"));
        QCOMPARE(back.format(), QImage::Format_Indexed8);
        QCOMPARE(back.size(), QSize(6, 4));
        // Pixel (3, 2) is entry 2 * 6 + 3 = 15, index 150, colour (150, 105, 7). A width of 6 is
        // not a multiple of 4, so a mistake in the row stride would show up in this row.
        QCOMPARE(back.pixel(3, 2), qRgba(150, 105, 7, 255));
        QCOMPARE(back.pixelIndex(3, 2), 150);
        // A missing folder is reported as false and not created.
        QVERIFY(!saveIndexedPng(path("no/folder/x.png"), indices.data(), 6, 4, palette));
    }
};

// The class with Q_OBJECT is declared in a source file, so its generated meta-object code has to
// be included here, after the class; without it the program does not link.
VELMORA_TEST_MAIN(TestImageAnalysisRun)
#include "tst_imageanalysisrun.moc"
