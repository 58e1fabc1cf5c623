/*
 * Computes the organ and group values of both sexes and writes them to one INI file. For each sex
 * writeSex builds the tables, computes the organ values, then the group values over them, and
 * writes only when all of that succeeded. The section writers share one open IniFile, and some add
 * keys without opening a section, so the order of their calls decides where those keys land.
 * Numbered keys tie the rows together: the number at the end of a key is the row index from 0.
 */
#include "glow/export/organfiles.h"

#include "glow/export/inifile.h"
#include "glow/export/organtables.h"
#include "glow/export/organvalues.h"

#include <vector>

namespace {

// Row 3 of "Name" becomes "Name3". The cast picks one overload of number() whatever integer type
// size_t is.
QByteArray numbered(const char *name, size_t i)
{
    return QByteArray(name) + QByteArray::number(static_cast<qulonglong>(i));
}

// One sex's pass: tables, values and, when they could be computed, its sections.
bool writeSex(IniFile &ini, const GlowResult *const fingers[10], bool female,
              OrganProjectionList &organs, OrganBalance &balance)
{
    OrganGroupList systems, meridians, doshas, vertebras, teeth;
    // Must come first: it fills the organ rows with the places that the values are computed from.
    buildOrganTables(organs, systems, meridians, doshas, vertebras, teeth, female);
    double systemsMid = 0.0, meridiansMid = 0.0, doshasMid = 0.0, vertebrasMid = 0.0,
           teethMid = 0.0;
    // The organs come before the groups, which are computed over them. The chain stops at the
    // first failure. The balance is added to, so it must arrive zeroed.
    const bool computed = computeOrganValues(fingers, organs, balance)
                          && computeGroupValues(systems, organs, systemsMid)
                          && computeGroupValues(meridians, organs, meridiansMid)
                          && computeGroupValues(doshas, organs, doshasMid)
                          && computeGroupValues(vertebras, organs, vertebrasMid)
                          && computeGroupValues(teeth, organs, teethMid);
    // Nothing has been written yet at this point, so a failed sex leaves no partial sections in
    // the file. Emptying the list also keeps callers from using half-computed rows.
    if (!computed) {
        organs.clear();
        balance = OrganBalance();
        return false;
    }
    const char *suffix = female ? "W" : "";
    writeOrganSection(ini, organs, balance, QByteArray("organs") + suffix);
    writeGroupSection(ini, systems, systemsMid, QByteArray("systems") + suffix);
    writeGroupSection(ini, meridians, meridiansMid, QByteArray("meridians") + suffix);
    writeGroupSection(ini, vertebras, vertebrasMid, QByteArray("vertebras") + suffix);
    writeGroupSection(ini, teeth, teethMid, QByteArray("teeth") + suffix);
    // Opens no section of its own, so it must directly follow the teeth section to put its keys
    // there.
    writeToothDiagram(ini, female);
    writeGroupSection(ini, doshas, doshasMid, QByteArray("doshas") + suffix);
    // These keys join the doshas section just written, for the same reason.
    writeDoshaDeviations(ini, doshas);
    return true;
}

} // namespace

bool writeOrgansIni(const GlowResult *const fingers[10], const QString &path,
                    OrganProjectionList &maleOrgans, OrganProjectionList &femaleOrgans,
                    OrganBalance &maleBalance, OrganBalance &femaleBalance, QString *error)
{
    IniFile ini(path, false);
    // Both sexes are run before the results are combined, so a failure of the male pass does not
    // keep the female sections out of the file.
    const bool male = writeSex(ini, fingers, false, maleOrgans, maleBalance);
    const bool female = writeSex(ini, fingers, true, femaleOrgans, femaleBalance);
    // close stands first on purpose: after male or female the && could skip it, and the sections
    // of the sex that did succeed would not be stored.
    return ini.close(error) && male && female;
}

void writeOrganSection(IniFile &ini, const OrganProjectionList &organs, const OrganBalance &balance,
                       const QByteArray &section)
{
    ini.writeSection(section);
    for (size_t i = 0; i < organs.size(); ++i) {
        const OrganProjection &o = organs[i];
        ini.writeString(numbered("Name", i), o.name, true);
        ini.writeDouble(numbered("Value", i), o.value);
        ini.writeDouble(numbered("Left_value", i), o.leftValue);
        ini.writeDouble(numbered("Right_value", i), o.rightValue);
        ini.writeDouble(numbered("Disbalance", i), o.disbalance);
        ini.writeInt(numbered("ShowInOrgans", i), o.showInOrgans ? 1 : 0);
        // The places are flattened to finger, sector pairs: the heart's {9, 0}, {9, 4}, {4, 4} are
        // written as 9, 0, 9, 4, 4, 4.
        std::vector<int> places;
        for (const FingerSectorPlace &p : o.fingerSectors) {
            places.push_back(p.finger);
            places.push_back(p.sector);
        }
        ini.writeIntList(numbered("FingersSectors", i), places.data(),
                         static_cast<int>(places.size()));
    }
    // The totals carry no row number. totalDisbalance is not among them; it stays in the balance
    // for later use, as by psychologyScore.
    ini.writeDouble("leftbalanceenergydomination", balance.leftDomination);
    ini.writeDouble("rightbalanceenergydomination", balance.rightDomination);
    ini.writeInt("leftdisbalanceorganscount", balance.leftDisbalanceCount);
    ini.writeInt("rightdisbalanceorganscount", balance.rightDisbalanceCount);
    ini.writeDouble("resiliencek", balance.resilienceK);
}

void writeGroupSection(IniFile &ini, const OrganGroupList &groups, double midDisbalance,
                       const QByteArray &section)
{
    ini.writeSection(section);
    for (size_t i = 0; i < groups.size(); ++i) {
        const OrganGroup &g = groups[i];
        ini.writeString(numbered("Name", i), g.name, true);
        ini.writeDouble(numbered("Value", i), g.value);
        ini.writeDouble(numbered("Left_value", i), g.leftValue);
        ini.writeDouble(numbered("Right_value", i), g.rightValue);
        ini.writeDouble(numbered("Disbalance", i), g.disbalance);
        // The indices count rows of the same sex's organ section; those of a female group are
        // already renumbered.
        ini.writeIntList(numbered("Organs", i), g.organs.data(), static_cast<int>(g.organs.size()));
    }
    ini.writeDouble("middisbalance", midDisbalance);
}

void writeToothDiagram(IniFile &ini, bool female)
{
    // Row i here is the same tooth as row i of the teeth groups, since both are built from one
    // table in its order.
    const std::vector<ToothDiagramRow> rows = buildToothDiagram(female);
    for (size_t i = 0; i < rows.size(); ++i) {
        ini.writeInt(numbered("index", i), rows[i].toothNumber);
        ini.writeIntList(numbered("meridians", i), rows[i].meridians.data(),
                         static_cast<int>(rows[i].meridians.size()));
        ini.writeIntList(numbered("vertebra", i), rows[i].vertebras.data(),
                         static_cast<int>(rows[i].vertebras.size()));
    }
}

void writeDoshaDeviations(IniFile &ini, const OrganGroupList &doshas)
{
    std::vector<double> deviations, shares;
    computeDoshaDeviations(doshas, deviations, shares);
    // The two lists are walked separately, each to its own length.
    for (size_t i = 0; i < deviations.size(); ++i)
        ini.writeDouble(numbered("dev", i), deviations[i]);
    for (size_t i = 0; i < shares.size(); ++i)
        ini.writeDouble(numbered("perc", i), shares[i]);
}
