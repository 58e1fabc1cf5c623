/*
 * Analyses a stored finger picture: the pixels are loaded, a calibration and an ellipse text are
 * read if given, GlowFrameAnalysis fills the record, the contour is checked and the record is
 * written to a file. The functions after that work on a filled record and a calibration, giving
 * energies, area spread and stress. For the stress, a grey level taken from the filtered histogram
 * yields a profile of glow widths around the contour, whose unevenness is measured;
 * computeStressIndex then combines several fingers into one number.
 */
#include "glow/export/imageanalysisrun.h"

#include "glow/export/analysisfunctions.h"
#include "glow/export/clocalenumbers.h"
#include "glow/export/fingerresultfiles.h"
#include "glow/export/imagepixels.h"
#include "glow/glowcalibration.h"
#include "glow/glowframeanalysis.h"
#include "glow/glowmath.h"
#include "glow/glowresult.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

constexpr char EllipseSeparator = '|';
constexpr int WideGlowLimit = 60;
constexpr int EdgeMargin = 2;

bool isBlank(char c)
{
    // strchr also finds the terminating zero of its list, so without the first test the end of a
    // text would count as blank.
    return c != 0 && std::strchr(" \t\n\v\f\r", c) != nullptr;
}

// Reads the five numbers of an ellipse text, each by the C library's
// conversion and each starting one character after the end of the one
// before. The text is read only when it is exactly that: a decimal number
// right at each place (the conversion would skip blanks before it), finite, a
// separator after each of the first four (separator, or any character but
// a blank when it is 0) and nothing after the fifth.
bool readEllipseNumbers(const char *text, char separator, GlowFrameEllipse &ellipse)
{
    if (!text)
        return false;
    double values[5] = {0, 0, 0, 0, 0};
    const char *pos = text;
    for (int k = 0; k < 5; ++k) {
        if (*pos == 0 || isBlank(*pos))
            return false;
        const char *end = pos;
        // In "0x10" strtod may take all 4 characters, but strspn accepts only the leading 0; 1 is
        // less than 4, so the text is refused.
        values[k] = parseDoubleC(pos, &end);
        // A decimal number, finite: no hexadecimal, infinity or not-a-number.
        if (end == pos || !std::isfinite(values[k])
            || std::strspn(pos, "0123456789+-.eE") < static_cast<std::size_t>(end - pos))
            return false;
        if (k == 4) {
            if (*end != 0)
                return false;
            break;
        }
        if (*end == 0 || isBlank(*end) || (separator && *end != separator))
            return false;
        pos = end + 1;
    }
    // Assigned only after all five numbers were accepted; a refused text leaves the caller's
    // ellipse as it was.
    ellipse.cx = values[0];
    ellipse.cy = values[1];
    ellipse.axisA = values[2];
    ellipse.axisB = values[3];
    ellipse.theta = values[4];
    return true;
}

// The first point that fails decides the code, and at one point the width is tested before the
// edge. With width 320, outer x values from 2 to 317 pass. The given status comes back only when
// no point fails.
int contourCheck(const GlowResult &result, int width, int height, int status)
{
    const int points = std::clamp(result.contourSize, 0, GlowResult::ContourCapacity);
    for (int i = 0; i < points; ++i) {
        const GlowContourPoint &p = result.contour[i];
        if (p.outerRadius - p.innerRadius > WideGlowLimit)
            return AnalysisGlowTooWide;
        if (p.outerX < EdgeMargin || p.outerX >= width - EdgeMargin || p.outerY < EdgeMargin
            || p.outerY >= height - EdgeMargin)
            return AnalysisContourAtEdge;
    }
    return status;
}

} // namespace

bool readEllipseText(const char *text, GlowFrameEllipse &ellipse)
{
    return readEllipseNumbers(text, 0, ellipse);
}

QString ellipseOfExtraData(const QString &extraData)
{
    const QLatin1String opening("ellipse{");
    const int start = extraData.indexOf(opening);
    if (start < 0)
        return QString();
    const int end = extraData.indexOf(QLatin1Char('}'), start);
    if (end < 0)
        return QString();
    const QString values = extraData.mid(start + opening.size(), end - start - opening.size());
    // Exactly what the run reads, with the "|" of the extra data's form
    // between the numbers: a text the run would read otherwise, or not at
    // all, is none.
    GlowFrameEllipse ellipse;
    // Characters outside Latin-1 do not survive the conversion, so the comparison with the
    // original refuses them. From "ellipse{160|120|80|60|0}" the result is "160|120|80|60|0".
    const QByteArray latin = values.toLatin1();
    if (QString::fromLatin1(latin) != values
        || !readEllipseNumbers(latin.constData(), EllipseSeparator, ellipse))
        return QString();
    return values;
}

int analyzeImageFile(const QString &imagePath, int finger, const QString &outPath,
                     const QString &calibPath, const char *ellipseText, GlowResult &result,
                     QString *error)
{
    std::vector<unsigned char> buffer;
    int width = 0;
    int height = 0;
    if (!loadImagePixels(imagePath, buffer, width, height))
        return AnalysisImageNotRead;
    GlowCalibration calibration;
    QString reason;
    // Read before the analysis, so a calibration that fails to load ends the run with result and
    // output file untouched.
    if (!calibPath.isEmpty() && !readCalibrationIni(calibration, calibPath, &reason)) {
        if (error)
            *error = QStringLiteral("the calibration %1 could not be read: %2")
                             .arg(calibPath, reason);
        return AnalysisFileFailed;
    }
    const int status
            = analyzeImagePixels(buffer.data(), width, height, finger,
                                 calibPath.isEmpty() ? nullptr : &calibration, ellipseText, result);
    // The record is stored even when the contour check found fault with it; the status is returned
    // only once the file is there.
    if (!writeGlowResultIni(result, outPath, &reason)) {
        if (error)
            *error = QStringLiteral("the result file %1 could not be stored: %2")
                             .arg(outPath, reason);
        return AnalysisFileFailed;
    }
    return status;
}

int analyzeImagePixels(unsigned char *pixels, int width, int height, int finger,
                       const GlowCalibration *calibration, const char *ellipseText,
                       GlowResult &result)
{
    // The capture's measurement with the stored picture's settings. A text
    // that does not read as an ellipse gives an invalid one, replaced by the
    // default ellipse.
    GlowFrameSettings settings = GlowFrameSettings::storedPicture(calibration);
    if (ellipseText) {
        // Set for an unreadable text too, so that the measurement sees the invalid ellipse and
        // reports it as replaced.
        settings.ellipseGiven = true;
        if (!readEllipseText(ellipseText, settings.ellipse))
            settings.ellipse = GlowFrameEllipse{0.0, 0.0, -1.0, -1.0, 0.0};
    }
    // One object per thread, kept between calls: threads do not share its state, and a later call
    // on the same thread reuses it.
    thread_local GlowFrameAnalysis analysis;
    const bool valid = analysis.measure(pixels, width, height, finger, result, settings);
    // A contour finding takes the place of the ellipse status, so the caller then cannot tell
    // whether the ellipse was replaced.
    return contourCheck(result, width, height,
                        valid ? AnalysisEllipseValid : AnalysisEllipseReplaced);
}

void computeStoredPictureEnergy(const unsigned char *pixels, int width, int height,
                                GlowResult &result, const GlowCalibration &calibration)
{
    for (GlowSector &sector : result.sectors)
        calibration.computeSectorEnergy(result, sector, 3.0);
    calibration.computeSectorEnergy(result, result.sectorTop, 3.0);
    calibration.computeSectorEnergy(result, result.sectorBottom, 3.0);
    computeAreaSpreadCal(result, calibration);
    for (GlowSector &sector : result.stats)
        calibration.computeSectorEnergy(result, sector, 3.0);
    calibration.computeEnergy(result);
    // For other device types result.stress is left unchanged; computeStressIndex does not read it
    // for them but uses varS.
    if (calibration.deviceType.type() > DeviceType::VELMORA)
        computeContourStress(pixels, width, height, result, calibration);
}

void computeAreaSpreadCal(GlowResult &result, const GlowCalibration &calibration)
{
    const int n = static_cast<int>(result.stats.size());
    if (n == 0)
        return;
    std::vector<double> areas;
    double referenceSum = 0.0;
    for (const GlowSector &sector : result.stats) {
        areas.push_back(sector.area);
        referenceSum += calibration.sectorReferenceArea(result, sector);
    }
    // The spread is taken about the mean reference area, not the mean of the areas themselves:
    // areas 90 and 110 about 95 give sqrt(25 + 225), about 15.8. A single sector gives 0.
    result.varSCal = standardDeviationAbout(areas.data(), n, referenceSum / n);
}

int stressLevelThreshold(const GlowResult &result, const GlowCalibration &calibration)
{
    if (calibration.deviceType.type() == DeviceType::VELMORA3)
        return 1;
    const int *h = result.filtered;
    // 64-bit sums: 41 times the weighted sum leaves the int range for large,
    // bright pictures.
    const std::int64_t total = 41 * histogramWeightedSum(h, 1, 255);
    // Below 100 the division by 100 in the loop would give 0, so such dark histograms get level 1
    // directly.
    if (total <= 99)
        return 1;
    // On entering step k, below holds the weighted sum of the levels under k. The result is the
    // first k whose lower levels hold 41 percent of the whole. With 100 pixels at level 10 and 5
    // at level 200 the whole is 2000 and the limit 820; level 10 alone gives 1000, so 11 is
    // returned.
    std::int64_t below = h[1];
    for (int k = 2; k <= 255; ++k) {
        if (total / 100 <= below)
            return k;
        below += static_cast<std::int64_t>(k) * h[k];
    }
    return -1;
}

void computeContourStress(const unsigned char *pixels, int width, int height, GlowResult &result,
                          const GlowCalibration &calibration)
{
    // -1 (no level) is taken as the level 255.
    const int level = static_cast<unsigned char>(stressLevelThreshold(result, calibration));
    std::vector<double> profile = glowWidthProfile(pixels, width, height, result, level);
    const int n = static_cast<int>(profile.size());
    if (n < 1) {
        result.stress = 0.0;
        return;
    }
    // The light smoothing comes before the copy, so both curves share it and their difference
    // keeps only what varies faster than the 60-point average.
    circularMovingAverage(profile.data(), n, 3);
    std::vector<double> smooth = profile;
    circularMovingAverage(smooth.data(), n, 60);
    std::vector<double> deviation(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        deviation[i] = profile[i] - smooth[i];
    double stress = standardDeviation(deviation.data(), n);

    // Long runs of thin glow add to the stress.
    int i = 0;
    while (i < n) {
        if (profile[i] >= 10.0) {
            ++i;
            continue;
        }
        // A run starts below 10 and lasts until a width above 10, or the last point; a width of
        // exactly 10 does not end it. A length of 72 adds 2.0, while 36 adds nothing.
        const int start = i;
        int end = start;
        while (end < n - 1) {
            ++end;
            if (profile[end] > 10.0)
                break;
        }
        if (end - start > 36)
            stress += (end - start) / 36.0;
        i = end + 1;
    }
    result.stress = stress;
}

double computeStressIndex(const GlowResult *const *results, int n,
                          const GlowCalibration &calibration)
{
    if (n < 1)
        return 0.0;
    const DeviceType::Type type = calibration.deviceType.type();
    if (type > DeviceType::VELMORA) {
        double sum = 0.0;
        for (int i = 0; i < n; ++i)
            sum += results[i]->stress;
        double mean = sum / n;
        if (type == DeviceType::BREVO)
            mean /= 1.2;
        return mean;
    }
    double right = 0.0;
    double left = 0.0;
    for (int i = 0; i < n; ++i) {
        const GlowResult &r = *results[i];
        // A finger without area adds nothing but still counts in n, which the scaling below uses.
        if (r.area <= 0)
            continue;
        if (r.finger >= 0 && r.finger <= 4)
            right += r.varS;
        else if (r.finger >= 5 && r.finger <= 9)
            left += r.varS;
    }
    // Scales fewer than ten fingers up to ten: with 5 records the sums are doubled.
    if (n >= 1 && n <= 9) {
        right *= 10.0 / n;
        left *= 10.0 / n;
    }
    const double r = right / 100.0;
    const double l = left / 100.0;
    // The sum equals twice the larger hand plus 1, cut at 10: sums of 150 and 100 give 1.0 + 1.5 +
    // 0.5 + 1.0 = 4.0.
    return std::min(l + r + std::fabs(r - l) + 1.0, 10.0);
}

void circularMovingAverage(double *values, int n, int window)
{
    if (n < 1 || window < 1)
        return;
    // The averages are taken from a copy, since values is overwritten while later windows still
    // need the old numbers.
    const std::vector<double> input(values, values + n);
    const int half = window / 2;
    // An odd window is centred: 3 covers -1..1. An even one reaches one further ahead than back:
    // 60 covers -29..30.
    const int first = window % 2 ? -half : -half + 1;
    for (int i = 0; i < n; ++i) {
        double sum = 0.0;
        for (int j = first; j < first + window; ++j) {
            // Indices wrap around the n values (also windows wider than n).
            int k = (i + j) % n;
            // The remainder of a negative number is negative or 0 in C++: with n = 10, index -1
            // stays -1 and becomes 9 here.
            if (k < 0)
                k += n;
            sum += input[static_cast<size_t>(k)];
        }
        values[i] = sum / window;
    }
}
