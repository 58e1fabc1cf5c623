#pragma once

class IniFile;
class QByteArray;

// One angular sector of a finger's glow: an organ or zone, a half of the
// picture or one of the equal sectors of the uniformity analysis, with its
// statistics. Angles are radians; a sector whose start is greater than its end
// wraps through 0.
struct GlowSector
{
    static constexpr int NameSize = 100;

    double startAngle = 0.0;
    double endAngle = 0.0;
    char name[NameSize] = {};  // English name (source text, context "Finger names")
    char nameW[NameSize] = {}; // the name for a female subject
    int area = 0;              // glow pixels claimed by this sector
    int innerArea = 0;         // polygon area between the centre and the inner contour
    int innerNoiseArea = 0;    // glow pixels of the sector inside the inner contour
    double innerNoiseAreaPercent = 0.0;
    int intensity = 0; // sum of the values of the claimed pixels
    double midIntensity = 0.0;
    double normArea = 0.0;
    double coeffEntropy = 0.0;
    double innerContourLength = 0.0;
    double outerContourLength = 0.0;
    double innerContourRadius = 0.0;
    double outerContourRadius = 0.0;
    int outerContourArea = 0;
    double outerFormCoeff = 0.0;
    double energy = 0.0;    // relative area deviation, -cap .. +cap
    double energyI = 0.0;   // intensity energy scaled to the full circle
    double energyAbs = 0.0; // intensity energy of the sector
    int startContourIndex = -1;
    int endContourIndex = -1;

    // Copy a name, cut to NameSize - 1 characters; null gives an empty name.
    void setName(const char *text);
    void setNameW(const char *text);

    // Writes the sector's keys into the current section of a result file,
    // each key name followed by suffix ("Name0", "AreaSectorTop", ...).
    // "NameW" is written only when the female name differs from the name.
    void writeIni(IniFile &ini, const QByteArray &suffix) const;
    // Reads the sector's keys from a section of a loaded result file; missing
    // keys give 0 and an empty name, a missing female name the name.
    void readIni(IniFile &ini, const QByteArray &section, const QByteArray &suffix);
};
