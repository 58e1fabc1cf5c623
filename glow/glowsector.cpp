/*
 * Keeps sector names in fixed buffers and carries a sector to and from the keys of a result file.
 * Writing and reading form each key from the same base name and suffix, so several sectors can
 * share a section as long as their suffixes differ. Writing takes no section and relies on the one
 * current in the ini object, while reading is told its section.
 */
#include "glow/glowsector.h"

#include "glow/export/inifile.h"

#include <cstring>

namespace {

QByteArray keyed(const char *name, const QByteArray &suffix)
{
    // For example, "Area" with the suffix "3" gives "Area3".
    return QByteArray(name) + suffix;
}

// The target must hold NameSize bytes, as both name fields do; the size is not passed in.
void copyName(char *target, const char *text)
{
    if (!text) {
        target[0] = '\0';
        return;
    }
    std::size_t length = std::strlen(text);
    // Leaves room for the terminator: a text of 120 bytes is cut to 99 and the zero goes to index
    // 99. The cut counts bytes, not characters.
    if (length > GlowSector::NameSize - 1)
        length = GlowSector::NameSize - 1;
    std::memcpy(target, text, length);
    target[length] = '\0';
}

} // namespace

void GlowSector::setName(const char *text)
{
    copyName(name, text);
}

void GlowSector::setNameW(const char *text)
{
    copyName(nameW, text);
}

void GlowSector::writeIni(IniFile &ini, const QByteArray &suffix) const
{
    ini.writeString(keyed("Name", suffix), name, true);
    // Leaving out an equal NameW loses nothing, because readIni falls back to the stored Name.
    if (std::strcmp(name, nameW) != 0)
        ini.writeString(keyed("NameW", suffix), nameW, true);
    ini.writeDouble(keyed("StartAngle", suffix), startAngle);
    ini.writeDouble(keyed("EndAngle", suffix), endAngle);
    ini.writeInt(keyed("Area", suffix), area);
    ini.writeInt(keyed("InnerNoiseArea", suffix), innerNoiseArea);
    ini.writeDouble(keyed("InnerNoiseAreaPercent", suffix), innerNoiseAreaPercent);
    ini.writeInt(keyed("InnerArea", suffix), innerArea);
    // The spelling of this key and of MidIntencity must match readIni; a change on one side alone
    // would make the values read back as 0.
    ini.writeInt(keyed("Intencity", suffix), intensity);
    ini.writeDouble(keyed("MidIntencity", suffix), midIntensity);
    ini.writeDouble(keyed("NormArea", suffix), normArea);
    ini.writeDouble(keyed("CoeffEntropy", suffix), coeffEntropy);
    ini.writeDouble(keyed("OuterFormCoeff", suffix), outerFormCoeff);
    ini.writeDouble(keyed("InnerContourLength", suffix), innerContourLength);
    ini.writeDouble(keyed("OuterContourLength", suffix), outerContourLength);
    ini.writeDouble(keyed("InnerContourRadius", suffix), innerContourRadius);
    ini.writeDouble(keyed("OuterContourRadius", suffix), outerContourRadius);
    ini.writeInt(keyed("OuterContourArea", suffix), outerContourArea);
    ini.writeDouble(keyed("Energy", suffix), energy);
    ini.writeDouble(keyed("EnergyI", suffix), energyI);
    ini.writeDouble(keyed("EnergyAbs", suffix), energyAbs);
    ini.writeInt(keyed("StartContourIndex", suffix), startContourIndex);
    ini.writeInt(keyed("EndContourIndex", suffix), endContourIndex);
}

void GlowSector::readIni(IniFile &ini, const QByteArray &section, const QByteArray &suffix)
{
    // The local keeps the bytes alive while setName copies them, and it serves again below as the
    // default for NameW.
    const QByteArray storedName = ini.getString(section, keyed("Name", suffix), "", true);
    setName(storedName.constData());
    const QByteArray storedNameW = ini.getString(section, keyed("NameW", suffix), storedName, true);
    setNameW(storedNameW.constData());
    // From here on each remaining field is assigned, with 0 for a missing key, so no value from
    // the sector's earlier contents survives a read.
    startAngle = ini.getDouble(section, keyed("StartAngle", suffix), 0.0);
    endAngle = ini.getDouble(section, keyed("EndAngle", suffix), 0.0);
    area = ini.getInt(section, keyed("Area", suffix), 0);
    innerNoiseArea = ini.getInt(section, keyed("InnerNoiseArea", suffix), 0);
    innerNoiseAreaPercent = ini.getDouble(section, keyed("InnerNoiseAreaPercent", suffix), 0.0);
    innerArea = ini.getInt(section, keyed("InnerArea", suffix), 0);
    intensity = ini.getInt(section, keyed("Intencity", suffix), 0);
    midIntensity = ini.getDouble(section, keyed("MidIntencity", suffix), 0.0);
    normArea = ini.getDouble(section, keyed("NormArea", suffix), 0.0);
    coeffEntropy = ini.getDouble(section, keyed("CoeffEntropy", suffix), 0.0);
    outerFormCoeff = ini.getDouble(section, keyed("OuterFormCoeff", suffix), 0.0);
    innerContourLength = ini.getDouble(section, keyed("InnerContourLength", suffix), 0.0);
    outerContourLength = ini.getDouble(section, keyed("OuterContourLength", suffix), 0.0);
    innerContourRadius = ini.getDouble(section, keyed("InnerContourRadius", suffix), 0.0);
    outerContourRadius = ini.getDouble(section, keyed("OuterContourRadius", suffix), 0.0);
    outerContourArea = ini.getInt(section, keyed("OuterContourArea", suffix), 0);
    energy = ini.getDouble(section, keyed("Energy", suffix), 0.0);
    energyI = ini.getDouble(section, keyed("EnergyI", suffix), 0.0);
    energyAbs = ini.getDouble(section, keyed("EnergyAbs", suffix), 0.0);
    // A missing index reads as 0, unlike the -1 that a newly constructed sector holds.
    startContourIndex = ini.getInt(section, keyed("StartContourIndex", suffix), 0);
    endContourIndex = ini.getInt(section, keyed("EndContourIndex", suffix), 0);
}
