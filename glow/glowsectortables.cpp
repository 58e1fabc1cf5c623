/*
 * Turns fixed degree tables, or an equal division of the circle, into lists of sectors with radian
 * angles and two names each. A finger number picks one static table, whose rows pass one by one
 * through the same append function that the equal division uses, so the unit conversion and the
 * name fallback happen in one place. Both builders empty the caller's list before filling it,
 * while the append function only adds to the end. No state is kept between calls.
 */
#include "glow/glowsectortables.h"

#include <QtGlobal>

#include <cstdarg>
#include <cstdio>

namespace {

// Pi / 180, so 180 degrees become 3.14159... radians.
constexpr double DegToRad = 0.017453292519943295;

// One table row, still in degrees. It holds only pointers to string literals, so the tables need
// no construction or cleanup.
struct SectorRow
{
    // A start greater than the end means that the sector runs through 0 degrees: 315 to 45 covers
    // 90 degrees. Within a table each bound is the end of one row and the start of another, so
    // moving one means changing both rows, or a gap or overlap appears.
    double start;
    double end;
    const char *name;
    // Set only in rows whose text differs for women; the fallback to name is applied when the row
    // is appended.
    const char *nameW; // null: the same as name
};

// The tables in the order in which their sectors are appended; the last row
// of each wraps through 0 degrees. The names are the source texts under which
// the display translates them.
const SectorRow thumbSectors[] = {
        {280, 315, QT_TRANSLATE_NOOP("Finger names", "Right eye"), nullptr},
        {260, 280, QT_TRANSLATE_NOOP("Finger names", "Right ear, Nose, Maxillary sinus"), nullptr},
        {225, 260, QT_TRANSLATE_NOOP("Finger names", "Jaw, Teeth right side"), nullptr},
        {135, 225, QT_TRANSLATE_NOOP("Finger names", "Thyroid gland, Throat, Larynx, Trachea"),
         nullptr},
        {100, 135, QT_TRANSLATE_NOOP("Finger names", "Jaw, Teeth left side"), nullptr},
        {80, 100, QT_TRANSLATE_NOOP("Finger names", "Left ear, Nose, Maxillary sinus"), nullptr},
        {45, 80, QT_TRANSLATE_NOOP("Finger names", "Left eye"), nullptr},
        {315, 45, QT_TRANSLATE_NOOP("Finger names", "Cerebral zone (cortex)"), nullptr},
};

// The wrapping row is wider here than in the thumb table: 315 to 80 spans 45 + 80 = 125 degrees.
const SectorRow rightIndexSectors[] = {
        {280, 315, QT_TRANSLATE_NOOP("Finger names", "Spine - cervical zone"), nullptr},
        {260, 280, QT_TRANSLATE_NOOP("Finger names", "Spine - thorax zone"), nullptr},
        {220, 260, QT_TRANSLATE_NOOP("Finger names", "Spine - lumbar zone"), nullptr},
        {190, 220, QT_TRANSLATE_NOOP("Finger names", "Sacrum, Prostate"),
         QT_TRANSLATE_NOOP("Finger names", "Sacrum")},
        {170, 190, QT_TRANSLATE_NOOP("Finger names", "Coccyx, Pelvis minor zone, Prostate"),
         QT_TRANSLATE_NOOP("Finger names", "Coccyx, Pelvis minor zone")},
        {130, 170, QT_TRANSLATE_NOOP("Finger names", "Blind gut"), nullptr},
        {100, 130, QT_TRANSLATE_NOOP("Finger names", "Appendix"), nullptr},
        {80, 100, QT_TRANSLATE_NOOP("Finger names", "Ascending colon"), nullptr},
        {315, 80, QT_TRANSLATE_NOOP("Finger names", "Transverse colon"), nullptr},
};

// Here the wrapping row starts at 330 and ends at 30, so the rows beside it reach to 330 and begin
// at 30 instead of 315 and 45.
const SectorRow rightMiddleSectors[] = {
        {280, 330, QT_TRANSLATE_NOOP("Finger names", "Thorax zone, Respiratory system"), nullptr},
        {260, 280, QT_TRANSLATE_NOOP("Finger names", "Immune system"), nullptr},
        {210, 260, QT_TRANSLATE_NOOP("Finger names", "Gallbladder"), nullptr},
        {180, 210, QT_TRANSLATE_NOOP("Finger names", "Liver"), nullptr},
        {150, 180, QT_TRANSLATE_NOOP("Finger names", "Right kidney"), nullptr},
        {30, 150, QT_TRANSLATE_NOOP("Finger names", "Cardiovascular system"), nullptr},
        {330, 30, QT_TRANSLATE_NOOP("Finger names", "Cerebral zone (vessels)"), nullptr},
};

// The left ring table mirrors this one: a row from a to b appears there from 360 - b to 360 - a
// under the same name, as 250 to 280 becomes 80 to 110. A change to one bound needs its
// counterpart there to keep the symmetry.
const SectorRow rightRingSectors[] = {
        {280, 315, QT_TRANSLATE_NOOP("Finger names", "Pituitary gland"), nullptr},
        {250, 280, QT_TRANSLATE_NOOP("Finger names", "Thyroid gland"), nullptr},
        {230, 250, QT_TRANSLATE_NOOP("Finger names", "Pancreas"), nullptr},
        {210, 230, QT_TRANSLATE_NOOP("Finger names", "Adrenal"), nullptr},
        {135, 210, QT_TRANSLATE_NOOP("Finger names", "Urogenital system"), nullptr},
        {100, 135, QT_TRANSLATE_NOOP("Finger names", "Spleen"), nullptr},
        {80, 100, QT_TRANSLATE_NOOP("Finger names", "Nervous system"), nullptr},
        {45, 80, QT_TRANSLATE_NOOP("Finger names", "Hypothalamus"), nullptr},
        {315, 45, QT_TRANSLATE_NOOP("Finger names", "Epiphysis"), nullptr},
};

const SectorRow rightLittleSectors[] = {
        {270, 315, QT_TRANSLATE_NOOP("Finger names", "Duodenum"), nullptr},
        {225, 270, QT_TRANSLATE_NOOP("Finger names", "Ileum"), nullptr},
        {135, 225, QT_TRANSLATE_NOOP("Finger names", "Respiratory system"),
         QT_TRANSLATE_NOOP("Finger names", "Mammary glands, Respiratory system")},
        {90, 135, QT_TRANSLATE_NOOP("Finger names", "Right kidney"), nullptr},
        {45, 90, QT_TRANSLATE_NOOP("Finger names", "Heart"), nullptr},
        {315, 45, QT_TRANSLATE_NOOP("Finger names", "Coronary vessels"), nullptr},
};

// Not an exact mirror of the right index table: the spine rows are reflected, but the colon rows
// have bounds of their own.
const SectorRow leftIndexSectors[] = {
        {260, 280, QT_TRANSLATE_NOOP("Finger names", "Descending colon"), nullptr},
        {220, 260, QT_TRANSLATE_NOOP("Finger names", "Sigmoid colon"), nullptr},
        {190, 220, QT_TRANSLATE_NOOP("Finger names", "Rectum, Prostate"),
         QT_TRANSLATE_NOOP("Finger names", "Rectum")},
        {170, 190, QT_TRANSLATE_NOOP("Finger names", "Coccyx, Pelvis minor zone, Prostate"),
         QT_TRANSLATE_NOOP("Finger names", "Coccyx, Pelvis minor zone")},
        {140, 170, QT_TRANSLATE_NOOP("Finger names", "Sacrum, Prostate"),
         QT_TRANSLATE_NOOP("Finger names", "Sacrum")},
        {100, 140, QT_TRANSLATE_NOOP("Finger names", "Spine - lumbar zone"), nullptr},
        {80, 100, QT_TRANSLATE_NOOP("Finger names", "Spine - thorax zone"), nullptr},
        {45, 80, QT_TRANSLATE_NOOP("Finger names", "Spine - cervical zone"), nullptr},
        {280, 45, QT_TRANSLATE_NOOP("Finger names", "Transverse colon"), nullptr},
};

const SectorRow leftMiddleSectors[] = {
        {210, 330, QT_TRANSLATE_NOOP("Finger names", "Cardiovascular system"), nullptr},
        {180, 210, QT_TRANSLATE_NOOP("Finger names", "Left kidney"), nullptr},
        {150, 180, QT_TRANSLATE_NOOP("Finger names", "Liver"), nullptr},
        {100, 150, QT_TRANSLATE_NOOP("Finger names", "Abdominal zone"), nullptr},
        {80, 100, QT_TRANSLATE_NOOP("Finger names", "Immune system"), nullptr},
        {30, 80, QT_TRANSLATE_NOOP("Finger names", "Thorax zone, Respiratory system"), nullptr},
        {330, 30, QT_TRANSLATE_NOOP("Finger names", "Cerebral zone (vessels)"), nullptr},
};

const SectorRow leftRingSectors[] = {
        {280, 315, QT_TRANSLATE_NOOP("Finger names", "Hypothalamus"), nullptr},
        {260, 280, QT_TRANSLATE_NOOP("Finger names", "Nervous system"), nullptr},
        {225, 260, QT_TRANSLATE_NOOP("Finger names", "Spleen"), nullptr},
        {150, 225, QT_TRANSLATE_NOOP("Finger names", "Urogenital system"), nullptr},
        {130, 150, QT_TRANSLATE_NOOP("Finger names", "Adrenal"), nullptr},
        {110, 130, QT_TRANSLATE_NOOP("Finger names", "Pancreas"), nullptr},
        {80, 110, QT_TRANSLATE_NOOP("Finger names", "Thyroid gland"), nullptr},
        {45, 80, QT_TRANSLATE_NOOP("Finger names", "Pituitary gland"), nullptr},
        {315, 45, QT_TRANSLATE_NOOP("Finger names", "Epiphysis"), nullptr},
};

// The angles are the same as in the right little finger table, row for row; only names differ.
const SectorRow leftLittleSectors[] = {
        {270, 315, QT_TRANSLATE_NOOP("Finger names", "Left part of heart"), nullptr},
        {225, 270, QT_TRANSLATE_NOOP("Finger names", "Left kidney"), nullptr},
        {135, 225, QT_TRANSLATE_NOOP("Finger names", "Respiratory system"),
         QT_TRANSLATE_NOOP("Finger names", "Mammary glands, Respiratory system")},
        {90, 135, QT_TRANSLATE_NOOP("Finger names", "Jejunum"), nullptr},
        {45, 90, QT_TRANSLATE_NOOP("Finger names", "Right part of heart"), nullptr},
        {315, 45, QT_TRANSLATE_NOOP("Finger names", "Coronary vessels"), nullptr},
};

// Taking the array by reference lets the compiler deduce the row count, so a table can grow
// without a separate length or an end marker.
template <std::size_t Count>
void appendTable(GlowSectorList &list, const SectorRow (&rows)[Count])
{
    // Row order carries over to the list, and it matters: a pixel covered by two neighbouring
    // triangles is counted for the sector that comes first.
    for (const SectorRow &row : rows)
        addGlowSector(list, row.start, row.end, row.name, row.nameW);
}

} // namespace

void addGlowSector(GlowSectorList &list, double startDegrees, double endDegrees, const char *name,
                   const char *nameW)
{
    GlowSector sector;
    // The angles are scaled but not normalised, so a wrapping row keeps start > end (315 and 45
    // degrees become about 5.498 and 0.785), which is the form angleInSector recognises as
    // wrapping.
    sector.startAngle = startDegrees * DegToRad;
    sector.endAngle = endDegrees * DegToRad;
    sector.setName(name);
    sector.setNameW(nameW ? nameW : name);
    list.push_back(sector);
}

void buildOrganSectors(GlowSectorList &list, int finger)
{
    // Clearing before the switch keeps sectors of an earlier finger from surviving when the number
    // matches no case.
    list.clear();
    switch (finger) {
    // Both thumbs share one table; the other eight fingers have their own.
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
    // This check comes before the clearing, so a rejected n keeps the old sectors, and it also
    // keeps zero out of the divisions below.
    if (n < 1)
        return;
    list.clear();
    list.reserve(n);
    // One buffer serves all the names, since each sector takes its own copy before the next number
    // overwrites it.
    char name[GlowSector::NameSize];
    for (int i = 0; i < n; ++i) {
        formatString(name, sizeof(name), "%d", i + 1);
        // Multiplying before dividing gives the end of a sector and the start of the next the same
        // double, so no rounding gap opens between them. With n = 16 the first sector is 0 to 22.5
        // degrees and the last 337.5 to 360; that end stays 360 rather than 0, so the last sector
        // does not count as wrapping.
        addGlowSector(list, 360.0 * i / n, (i + 1) * 360.0 / n, name);
    }
}

int formatString(char *buffer, std::size_t size, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    // A result of size or more means that the text was cut: 12345 printed with "%d" into 4 bytes
    // stores "123" and returns 5. A negative result reports a formatting error.
    const int length = std::vsnprintf(buffer, size, format, args);
    va_end(args);
    return length;
}
