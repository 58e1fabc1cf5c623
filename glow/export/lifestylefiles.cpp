/*
 * Turns organ, chakra and balance values computed earlier into six lifestyle scores and seven
 * enneagram values and stores them as INI files. The common building block is organScore, which
 * joins how near an organ's value is to 5 with how even its two sides are; meanOfTwoSmallest then
 * lets the weakest members of a group decide. Organs are addressed by fixed row numbers, so the
 * lists must keep the row order that buildOrganTables gives them.
 */
#include "glow/export/lifestylefiles.h"

#include "glow/export/analysisfunctions.h"
#include "glow/export/imageanalysisrun.h"
#include "glow/export/inifile.h"
#include "glow/glowmath.h"
#include "glow/glowresult.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace {

// A side value above this is present (the one-sided marker is -1000000).
constexpr double SideValueLimit = -90000.0;

// Null for a row number outside the list, so an emptied organ list leads to scores of 0 instead of
// a read past its end. The pointer holds only while the list is unchanged.
const OrganProjection *row(const OrganProjectionList &organs, int i)
{
    return i >= 0 && i < static_cast<int>(organs.size()) ? &organs[static_cast<size_t>(i)]
                                                         : nullptr;
}

// A tent with its peak of 100 at 50, 0 outside 0..100.
double tent(double v)
{
    if (v > 100.0 || v < 0.0)
        return 0.0;
    if (v <= 50.0)
        return 2.0 * v;
    return 2.0 * (100.0 - v);
}

// Lowers a balance score below 80 (divided by 1.1) and more below 60 (1.2).
double balanceScore(double q)
{
    // The result steps at both limits: 80 stays 80, 79 becomes about 71.8 and 59 about 49.2.
    if (q < 60.0)
        return q / 1.2;
    if (q < 80.0)
        return q / 1.1;
    return q;
}

// Value 5 is the best: 10 * 5 = 50 scores 100, while 7 scores 60 and anything below 0 or above 10
// scores 0.
double valueScore(const OrganProjectionList &organs, int i)
{
    const OrganProjection *o = row(organs, i);
    return o ? tent(10.0 * o->value) : 0.0;
}

// Disbalance 10 keeps a score of 90; 25 gives 75 / 1.1, about 68.2.
double disbalanceScore(const OrganProjectionList &organs, int i)
{
    const OrganProjection *o = row(organs, i);
    return o ? balanceScore(100.0 - o->disbalance) : 0.0;
}

double organScore(const OrganProjectionList &organs, int i)
{
    // A missing row scores 0, which groupScore counts as a weak member rather than skipping it.
    if (!row(organs, i))
        return 0.0;
    return quadraticMean(valueScore(organs, i), disbalanceScore(organs, i));
}

// The mean of the two smallest scores (the single score of a list of one).
double meanOfTwoSmallest(std::vector<double> scores)
{
    if (scores.empty())
        return 0.0;
    // The list was taken by value, so sorting leaves the caller's order alone.
    std::sort(scores.begin(), scores.end());
    if (scores.size() == 1)
        return scores[0];
    return (scores[0] + scores[1]) * 0.5;
}

// Organ scores of 90, 60 and 80 give (60 + 80) / 2 = 70; the best one has no effect.
double groupScore(const OrganProjectionList &organs, std::initializer_list<int> rows)
{
    std::vector<double> scores;
    for (int i : rows)
        scores.push_back(organScore(organs, i));
    return meanOfTwoSmallest(scores);
}

double sideMean(const OrganProjectionList &organs, std::initializer_list<int> rows, bool left)
{
    double sum = 0.0;
    int count = 0;
    for (int i : rows) {
        const OrganProjection *o = row(organs, i);
        if (!o)
            continue;
        const double v = left ? o->leftValue : o->rightValue;
        // The marker of an absent side must stay out of the sum: averaged with a 5 it would give
        // about -500000.
        if (v > SideValueLimit) {
            sum += v;
            ++count;
        }
    }
    // With no side present the mean is 0, which callers cannot tell from a real 0.
    return count > 0 ? sum / count : 0.0;
}

double noiseScore(const GlowResult &result)
{
    const double p = result.innerNoiseAreaPercent;
    // Up to 40 percent costs nothing, then each percent costs 2 points: 65 gives 50, and 90 or
    // more gives 0.
    if (p < 40.0)
        return 100.0;
    return std::clamp(100.0 - 2.0 * (p - 40.0), 0.0, 100.0);
}

double nutritionScore(const OrganProjectionList &organs)
{
    // These row numbers lie before the prostate row, so they name the same organs in both sexes'
    // lists.
    const std::initializer_list<int> digestive = {2, 3, 4, 5, 6, 7, 8, 9, 10, 26, 40};
    // The factor 10 brings the mean of both sides to the scale of tent: left 4 and right 5 give
    // 45, and tent makes that 90.
    const double v
            = (sideMean(organs, digestive, true) + sideMean(organs, digestive, false)) * 0.5 * 10.0;
    const double p = tent(v);
    // The next two lists hold organs with places on one hand only, left and then right. Row 7 has
    // places on both hands and is in neither.
    const double a = sideMean(organs, {2, 3, 4, 10, 40}, true);
    const double b = sideMean(organs, {5, 6, 8, 9, 26}, false);
    const double q = balanceScore(100.0 - disbalancePercent(a, b, true));

    std::vector<double> scores{quadraticMean(p, q)};
    for (int i : {11, 12, 13, 23}) {
        // Unlike in groupScore, a missing row is left out here and does not pull the result down.
        if (!row(organs, i))
            continue;
        // The gallbladder counts with its value alone.
        scores.push_back(i == 13 ? valueScore(organs, i) : organScore(organs, i));
    }
    return meanOfTwoSmallest(scores);
}

// Peaks with 100 at 25 and falls by 4 points for every 3 of s on either side, reaching 0 at 100.
// Below 0 the score stays at its value for s = 0, about 66.7.
double stressScore(double s)
{
    if (s > 100.0)
        return 0.0;
    if (s < 0.0)
        return 66.66666666666666;
    if (s <= 25.0)
        return 100.0 - (25.0 - s) / 0.75;
    return 100.0 - (s - 25.0) / 0.75;
}

double psychologyScore(const GlowResult *const results[10], const ChakraRow chakras[ChakraCount],
                       const OrganProjectionList &organs, const OrganBalance &balance,
                       const GlowCalibration &calibration)
{
    double alignSum = 0.0;
    for (int k = 0; k < ChakraCount; ++k)
        alignSum += chakras[k].align;
    // The balance is signed by side; only its size counts. The score falls from 100 by 4 per
    // percent and rests at 40 from 15 on, where both branches meet.
    const double t = std::fabs(balance.totalDisbalance);
    const double s = 10.0 * computeStressIndex(results, 10, calibration);
    return meanOfTwoSmallest({alignSum / ChakraCount, t < 15.0 ? 100.0 - 4.0 * t : 40.0,
                              stressScore(s), organScore(organs, 16)});
}

// Both sexes share one section, so the suffix is what keeps their keys apart.
void writeValues(IniFile &ini, const LifestyleValues &v, const char *suffix)
{
    ini.writeDouble(QByteArray("physical") + suffix, v.physical);
    ini.writeDouble(QByteArray("nutrition") + suffix, v.nutrition);
    ini.writeDouble(QByteArray("sleeping") + suffix, v.sleeping);
    ini.writeDouble(QByteArray("hormonal") + suffix, v.hormonal);
    ini.writeDouble(QByteArray("environment") + suffix, v.environment);
    ini.writeDouble(QByteArray("psychology") + suffix, v.psychology);
}

// Entry k labels chakras[k], so the order here must follow the chakra rows.
const char *const EnneagramKeys[EnneagramTypeCount]
        = {"reformer",     "helper",   "archiever", "individualist",
           "investigator", "loyalist", "enthusiast"};

} // namespace

LifestyleValues computeLifestyleValues(const GlowResult *const results[10],
                                       const ChakraRow chakras[ChakraCount],
                                       const OrganProjectionList &organs,
                                       const OrganBalance &balance,
                                       const GlowCalibration &calibration, bool female)
{
    LifestyleValues v;
    v.physical = groupScore(organs, {19, 20, 21, 32});
    v.nutrition = nutritionScore(organs);
    v.sleeping = groupScore(organs, {29, 31, 39, 41, 0});
    // Row 42 is the prostate in the male list only; in the female list that number belongs to
    // another organ.
    v.hormonal = female ? groupScore(organs, {22}) : groupScore(organs, {22, 42});
    // The records of these four fingers are dereferenced here and must not be null.
    const double noise = noiseScore(*results[2]) + noiseScore(*results[3]) + noiseScore(*results[7])
                         + noiseScore(*results[8]);
    v.environment = quadraticMean(organScore(organs, 25), 0.25 * noise);
    v.psychology = psychologyScore(results, chakras, organs, balance, calibration);
    return v;
}

bool writeLifestyleIni(const GlowResult *const results[10], const ChakraRow chakras[ChakraCount],
                       const OrganProjectionList &maleOrgans,
                       const OrganProjectionList &femaleOrgans, const OrganBalance &maleBalance,
                       const OrganBalance &femaleBalance, const GlowCalibration &calibration,
                       const QString &path, QString *error)
{
    const LifestyleValues male
            = computeLifestyleValues(results, chakras, maleOrgans, maleBalance, calibration, false);
    const LifestyleValues female = computeLifestyleValues(results, chakras, femaleOrgans,
                                                          femaleBalance, calibration, true);
    IniFile ini(path, false);
    ini.writeSection("common");
    writeValues(ini, male, "");
    writeValues(ini, female, "W");
    return ini.close(error);
}

double enneagramValue(const ChakraRow &chakra)
{
    // Value 5 with align 80 gives e = 4 and a result of 50; e of 8 or more gives 100. Only the
    // upper end is capped, so neither input may be negative.
    const double e = chakra.value * 0.01 * chakra.align;
    return e <= 8.0 ? e * 100.0 / 8.0 : 100.0;
}

bool writeEnneagramFile(const ChakraRow chakras[ChakraCount], const QString &path, QString *error)
{
    IniFile ini(path, false);
    ini.writeSection("common");
    for (int k = 0; k < EnneagramTypeCount; ++k)
        ini.writeDouble(EnneagramKeys[k], enneagramValue(chakras[k]));
    return ini.close(error);
}
