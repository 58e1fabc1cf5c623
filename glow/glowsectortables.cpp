#include "glow/glowsectortables.h"

#include <cstdarg>
#include <cstdio>

namespace {

constexpr double DegToRad = 0.017453292519943295;

struct SectorRow
{
    double start;
    double end;
    const char *name;
    const char *nameW; // null: the same as name
};

// The tables in the order in which their sectors are appended; the last row
// of each wraps through 0 degrees.
const SectorRow thumbSectors[] = {
        {280, 315, "Right eye", nullptr},
        {260, 280, "Right ear, Nose, Maxillary sinus", nullptr},
        {225, 260, "Jaw, Teeth right side", nullptr},
        {135, 225, "Thyroid gland, Throat, Larynx, Trachea", nullptr},
        {100, 135, "Jaw, Teeth left side", nullptr},
        {80, 100, "Left ear, Nose, Maxillary sinus", nullptr},
        {45, 80, "Left eye", nullptr},
        {315, 45, "Cerebral zone (cortex)", nullptr},
};

const SectorRow rightIndexSectors[] = {
        {280, 315, "Spine - cervical zone", nullptr},
        {260, 280, "Spine - thorax zone", nullptr},
        {220, 260, "Spine - lumbar zone", nullptr},
        {190, 220, "Sacrum, Prostate", "Sacrum"},
        {170, 190, "Coccyx, Pelvis minor zone, Prostate", "Coccyx, Pelvis minor zone"},
        {130, 170, "Blind gut", nullptr},
        {100, 130, "Appendix", nullptr},
        {80, 100, "Ascending colon", nullptr},
        {315, 80, "Transverse colon", nullptr},
};

const SectorRow rightMiddleSectors[] = {
        {280, 330, "Thorax zone, Respiratory system", nullptr},
        {260, 280, "Immune system", nullptr},
        {210, 260, "Gallbladder", nullptr},
        {180, 210, "Liver", nullptr},
        {150, 180, "Right kidney", nullptr},
        {30, 150, "Cardiovascular system", nullptr},
        {330, 30, "Cerebral zone (vessels)", nullptr},
};

const SectorRow rightRingSectors[] = {
        {280, 315, "Pituitary gland", nullptr},   {250, 280, "Thyroid gland", nullptr},
        {230, 250, "Pancreas", nullptr},          {210, 230, "Adrenal", nullptr},
        {135, 210, "Urogenital system", nullptr}, {100, 135, "Spleen", nullptr},
        {80, 100, "Nervous system", nullptr},     {45, 80, "Hypothalamus", nullptr},
        {315, 45, "Epiphysis", nullptr},
};

const SectorRow rightLittleSectors[] = {
        {270, 315, "Duodenum", nullptr},
        {225, 270, "Ileum", nullptr},
        {135, 225, "Respiratory system", "Mammary glands, Respiratory system"},
        {90, 135, "Right kidney", nullptr},
        {45, 90, "Heart", nullptr},
        {315, 45, "Coronary vessels", nullptr},
};

const SectorRow leftIndexSectors[] = {
        {260, 280, "Descending colon", nullptr},
        {220, 260, "Sigmoid colon", nullptr},
        {190, 220, "Rectum, Prostate", "Rectum"},
        {170, 190, "Coccyx, Pelvis minor zone, Prostate", "Coccyx, Pelvis minor zone"},
        {140, 170, "Sacrum, Prostate", "Sacrum"},
        {100, 140, "Spine - lumbar zone", nullptr},
        {80, 100, "Spine - thorax zone", nullptr},
        {45, 80, "Spine - cervical zone", nullptr},
        {280, 45, "Transverse colon", nullptr},
};

const SectorRow leftMiddleSectors[] = {
        {210, 330, "Cardiovascular system", nullptr},
        {180, 210, "Left kidney", nullptr},
        {150, 180, "Liver", nullptr},
        {100, 150, "Abdominal zone", nullptr},
        {80, 100, "Immune system", nullptr},
        {30, 80, "Thorax zone, Respiratory system", nullptr},
        {330, 30, "Cerebral zone (vessels)", nullptr},
};

const SectorRow leftRingSectors[] = {
        {280, 315, "Hypothalamus", nullptr}, {260, 280, "Nervous system", nullptr},
        {225, 260, "Spleen", nullptr},       {150, 225, "Urogenital system", nullptr},
        {130, 150, "Adrenal", nullptr},      {110, 130, "Pancreas", nullptr},
        {80, 110, "Thyroid gland", nullptr}, {45, 80, "Pituitary gland", nullptr},
        {315, 45, "Epiphysis", nullptr},
};

const SectorRow leftLittleSectors[] = {
        {270, 315, "Left part of heart", nullptr},
        {225, 270, "Left kidney", nullptr},
        {135, 225, "Respiratory system", "Mammary glands, Respiratory system"},
        {90, 135, "Jejunum", nullptr},
        {45, 90, "Right part of heart", nullptr},
        {315, 45, "Coronary vessels", nullptr},
};

template <std::size_t N>
void appendTable(GlowSectorList &list, const SectorRow (&rows)[N])
{
    for (const SectorRow &row : rows)
        addGlowSector(list, row.start, row.end, row.name, row.nameW);
}

} // namespace

void addGlowSector(GlowSectorList &list, double startDegrees, double endDegrees, const char *name,
                   const char *nameW)
{
    GlowSector sector;
    sector.startAngle = startDegrees * DegToRad;
    sector.endAngle = endDegrees * DegToRad;
    sector.setName(name);
    sector.setNameW(nameW ? nameW : name);
    list.push_back(sector);
}

void buildOrganSectors(GlowSectorList &list, int finger)
{
    list.clear();
    switch (finger) {
    case 0:
    case 5:
        appendTable(list, thumbSectors);
        break;
    case 1:
        appendTable(list, rightIndexSectors);
        break;
    case 2:
        appendTable(list, rightMiddleSectors);
        break;
    case 3:
        appendTable(list, rightRingSectors);
        break;
    case 4:
        appendTable(list, rightLittleSectors);
        break;
    case 6:
        appendTable(list, leftIndexSectors);
        break;
    case 7:
        appendTable(list, leftMiddleSectors);
        break;
    case 8:
        appendTable(list, leftRingSectors);
        break;
    case 9:
        appendTable(list, leftLittleSectors);
        break;
    default:
        break;
    }
}

void buildEqualSectors(GlowSectorList &list, int n)
{
    if (n < 1)
        return;
    list.clear();
    list.reserve(n);
    char name[GlowSector::NameSize];
    for (int i = 0; i < n; ++i) {
        formatString(name, sizeof(name), "%d", i + 1);
        addGlowSector(list, 360.0 * i / n, (i + 1) * 360.0 / n, name);
    }
}

int formatString(char *buffer, std::size_t size, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    const int length = std::vsnprintf(buffer, size, format, args);
    va_end(args);
    return length;
}
