/*
 * Turns a folder of per-finger result files into the derived files of a scan, and separately into
 * a short summary. exportResultFiles reads the finger files and the calibration first and then
 * runs the writers in a fixed order, because the chakra rows and organ lists handed to earlier
 * writers are passed on to later ones. writeSummaryIni works out energy and stress anew and picks
 * up further values from organs.ini and diagram.ini, so these have to be in the folder before it
 * runs if their values are wanted.
 */
#include "glow/export/resultexport.h"

#include "glow/export/fingerresultfiles.h"
#include "glow/export/imageanalysisrun.h"
#include "glow/export/imagepixels.h"
#include "glow/export/inifile.h"
#include "glow/export/lifestylefiles.h"
#include "glow/export/organfiles.h"
#include "glow/export/projectionpictures.h"
#include "glow/glowcalibration.h"
#include "glow/glowresult.h"

#include <QFileInfo>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Indexed by finger number 0 to 9; three chars hold the two characters and the terminating null.
// The order also fixes which slot of results, pixels, widths and heights a finger takes.
const char FingerFileNames[10][3] = {"R1", "R2", "R3", "R4", "R5", "L1", "L2", "L3", "L4", "L5"};

QString resultPath(const QString &dir, const char *name, const char *extension)
{
    return dir + QLatin1String(name) + QLatin1String(extension);
}

} // namespace

const char *fingerFileName(int finger)
{
    return finger >= 0 && finger < 10 ? FingerFileNames[finger] : nullptr;
}

bool exportResultFiles(const QString &dir, const QString &calibPath, const QString &chakraPath,
                       const QString &diagramPath, const QString &pictureMapPattern,
                       const QString &pictureOutputPattern, const QString &organsPath,
                       const QString &lifestylePath, const QString &enneagramPath, QString *error)
{
    // Returns false itself, so that a failing step can set the reason and leave in one return
    // statement.
    const auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    // With either pattern empty no picture is loaded, and the pixel pointers stay null and the
    // sizes 0.
    const bool pictures = !pictureMapPattern.isEmpty() && !pictureOutputPattern.isEmpty();
    // records owns the results, while results holds plain pointers to them. These stay valid as
    // the vector grows, since only the unique_ptr moves and not the object it owns. buffers has to
    // live just as long, because pixels points into it.
    std::vector<std::unique_ptr<GlowResult>> records;
    const GlowResult *results[10] = {};
    std::vector<unsigned char> buffers[10];
    const unsigned char *pixels[10] = {};
    int widths[10] = {};
    int heights[10] = {};
    QString reason;
    for (int f = 0; f < 10; ++f) {
        const QString file = resultPath(dir, FingerFileNames[f], ".ini");
        if (!QFileInfo::exists(file))
            return fail(QStringLiteral("%1 is missing").arg(file));
        records.push_back(std::make_unique<GlowResult>(f));
        if (!readGlowResultIni(*records.back(), file, &reason))
            return fail(QStringLiteral("%1 could not be read: %2").arg(file, reason));
        results[f] = records.back().get();
        if (pictures) {
            const QString picture = resultPath(dir, FingerFileNames[f], ".png");
            if (!loadImagePixels(picture, buffers[f], widths[f], heights[f]))
                return fail(QStringLiteral("%1 could not be read").arg(picture));
            pixels[f] = buffers[f].data();
        }
    }

    ChakraRow chakras[ChakraCount];
    OrganProjectionList maleOrgans;
    OrganProjectionList femaleOrgans;
    OrganBalance maleBalance;
    OrganBalance femaleBalance;
    GlowCalibration calibration;
    if (!readCalibrationIni(calibration, calibPath, &reason))
        return fail(QStringLiteral("%1 could not be read: %2").arg(calibPath, reason));

    // Each output whole, or the run ends with its reason; values that could
    // not be computed (a writer false without a reason) leave their output
    // out and make the run false after the others.
    QString incomplete;
    // The writer call is an argument and so has finished before this runs, which lets the outcome
    // be judged by reason. False with an empty reason is noted in incomplete and the run carries
    // on; a later note replaces an earlier one. False with a reason gets the path put in front and
    // stops the run.
    const auto store = [&](bool written, const QString &path, const char *what) {
        if (written)
            return true;
        if (reason.isEmpty()) {
            incomplete = QStringLiteral("the %1 could not be computed").arg(QLatin1String(what));
            return true;
        }
        reason = QStringLiteral("%1 could not be stored: %2").arg(path, reason);
        return false;
    };
    // Cleared before each writer, since a text left from an earlier step would make store take a
    // value that could not be computed for a failed write.
    reason.clear();
    if (!chakraPath.isEmpty()
        && !store(writeChakraIni(results, chakraPath, chakras, &reason), chakraPath, "chakras"))
        return fail(reason);
    reason.clear();
    if (!diagramPath.isEmpty()
        && !store(writeEnergyDiagramFile(results, calibration, diagramPath, &reason), diagramPath,
                  "energy diagram"))
        return fail(reason);
    reason.clear();
    // The pictures do not go through store: a false here ends the run even when reason is empty.
    if (pictures
        && !writeProjectionPictures(results, pixels, widths, heights, pictureMapPattern,
                                    pictureOutputPattern, &reason))
        return fail(reason);
    reason.clear();
    // The organ lists and balances passed here are the same objects the lifestyle writer gets
    // next, so this step has to stay in front of it.
    if (!organsPath.isEmpty()
        && !store(writeOrgansIni(results, organsPath, maleOrgans, femaleOrgans, maleBalance,
                                 femaleBalance, &reason),
                  organsPath, "organ values"))
        return fail(reason);
    reason.clear();
    if (!lifestylePath.isEmpty()
        && !store(writeLifestyleIni(results, chakras, maleOrgans, femaleOrgans, maleBalance,
                                    femaleBalance, calibration, lifestylePath, &reason),
                  lifestylePath, "lifestyle values"))
        return fail(reason);
    reason.clear();
    if (!enneagramPath.isEmpty()
        && !store(writeEnneagramFile(chakras, enneagramPath, &reason), enneagramPath,
                  "enneagram values"))
        return fail(reason);
    // fail returns false, so a noted gap makes the whole expression false, but only after the
    // other outputs were written.
    return incomplete.isEmpty() || fail(incomplete);
}

bool writeSummaryIni(const QString &dir, const QString &outPath, bool allFingers,
                     const QString &calibPath, QString *error)
{
    const auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    QString reason;
    const int n = allFingers ? 10 : 2;
    std::vector<std::unique_ptr<GlowResult>> records;
    std::vector<const GlowResult *> results;
    for (int i = 0; i < n; ++i) {
        // With two fingers index 0 is the left file and 1 the right, unlike the ten-finger order,
        // where the right hand comes first.
        const QString file
                = allFingers ? resultPath(dir, FingerFileNames[i], ".ini")
                             : dir + (i == 0 ? QLatin1String("L.ini") : QLatin1String("R.ini"));
        if (!QFileInfo::exists(file))
            return fail(QStringLiteral("%1 is missing").arg(file));
        records.push_back(std::make_unique<GlowResult>(i));
        if (!readGlowResultIni(*records.back(), file, &reason))
            return fail(QStringLiteral("%1 could not be read: %2").arg(file, reason));
        results.push_back(records.back().get());
    }

    GlowCalibration calibration;
    if (!readCalibrationIni(calibration, calibPath, &reason))
        return fail(QStringLiteral("%1 could not be read: %2").arg(calibPath, reason));

    double energy = 0.0;
    for (const GlowResult *r : results)
        energy += r->energy;
    // Brings two fingers to the scale of a ten-finger sum: values of 5 and 6 average 5.5 and give
    // 55.
    if (n == 2)
        energy = energy * 0.5 * 10.0;
    // For this device type an energy outside 50 to 69 moves by 7: 45 becomes 52 and 75 becomes 68,
    // while 50 and 69 themselves stay. The shifted value is both written and used for the
    // resilience below.
    if (calibration.deviceType.type() == DeviceType::BREVO) {
        if (energy < 50.0)
            energy += 7.0;
        else if (energy > 69.0)
            energy -= 7.0;
    }
    const double stress = computeStressIndex(results.data(), n, calibration);

    // The single writes are not checked; the close at the end tells whether the file was stored,
    // and the failure returns in between leave without calling it.
    IniFile out(outPath, false);
    out.writeSection("common");
    out.writeDouble("Stress", stress);
    out.writeDouble("Energy", energy);

    const QString organsFile = dir + QLatin1String("organs.ini");
    // An absent organs.ini is no error and just leaves its values out, while one that is there but
    // does not load fails the call.
    if (allFingers && QFileInfo::exists(organsFile)) {
        IniFile organs(organsFile, true);
        if (!organs.load())
            return fail(QStringLiteral("%1 could not be read: %2")
                                .arg(organsFile, organs.errorString()));
        // The two suffixes select the sections organs and organsW and end the written key the same
        // way. A value that is not found is written as 0.
        for (const char *suffix : {"", "W"})
            out.writeDouble(QByteArray("LeftBalanceEnergyDomination") + suffix,
                            organs.getDouble(QByteArray("organs") + suffix,
                                             "leftbalanceenergydomination", 0.0));
        for (const char *suffix : {"", "W"})
            out.writeDouble(QByteArray("RightBalanceEnergyDomination") + suffix,
                            organs.getDouble(QByteArray("organs") + suffix,
                                             "rightbalanceenergydomination", 0.0));
        for (const char *suffix : {"", "W"})
            out.writeInt(
                    QByteArray("LeftDisbalanceOrgansCount") + suffix,
                    organs.getInt(QByteArray("organs") + suffix, "leftdisbalanceorganscount", 0));
        for (const char *suffix : {"", "W"})
            out.writeInt(
                    QByteArray("RightDisbalanceOrgansCount") + suffix,
                    organs.getInt(QByteArray("organs") + suffix, "rightdisbalanceorganscount", 0));
        const double reserve = energy - stress * 10.0;
        for (const char *suffix : {"", "W"}) {
            // With energy 55, stress 3 and k 10 the reserve is 25, and (25 - 10 + 11) / 55 * 100
            // gives about 47.3. A reserve 11 or more below k gives 0, one 44 or more above it
            // gives 100.
            const double k = organs.getDouble(QByteArray("organs") + suffix, "resiliencek", 0.0);
            out.writeDouble(QByteArray("Resilience") + suffix,
                            std::clamp((reserve - k + 11.0) / 55.0 * 100.0, 0.0, 100.0));
        }
        organs.close();

        const QString diagramFile = dir + QLatin1String("diagram.ini");
        // Looked for only inside the organs.ini branch, so EnergyReserve needs both files.
        if (QFileInfo::exists(diagramFile)) {
            IniFile diagram(diagramFile, true);
            if (!diagram.load())
                return fail(QStringLiteral("%1 could not be read: %2")
                                    .arg(diagramFile, diagram.errorString()));
            out.writeDouble("EnergyReserve", diagram.getDouble("common", "hs", 0.0));
            diagram.close();
        }
    }
    if (!out.close(&reason))
        return fail(QStringLiteral("%1 could not be stored: %2").arg(outPath, reason));
    return true;
}
