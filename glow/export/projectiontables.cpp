/*
 * Maps angles around three outline views to the finger and sector that feed them. The rows are
 * written in whole degrees; projectionSectorDegrees copies them out as they are, while
 * projectionSectorTable returns lists that were turned and changed to radians on first use and are
 * then shared for the life of the process. findProjectionSector scans such a list and gives a row
 * index, so its angle has to be in the same unit and turn as the list.
 */
#include "glow/export/projectiontables.h"

#include "glow/glowsectorstatistics.h"

#include <cmath>

namespace {

struct DegreeRow
{
    int angle1;
    int angle2;
    int finger;
    int sector;
};

// Each row starts where the one before it ends, except for the open stretch from 161 to 199
// degrees, which no row covers. The last row runs from 352 through 0 to 8 and so closes the
// circle.
const DegreeRow RightView[] = {
        {8, 22, 3, 0},    {22, 31, 0, 0},   {31, 39, 0, 1},   {39, 46, 0, 2},   {46, 51, 0, 3},
        {51, 59, 4, 2},   {59, 66, 4, 5},   {66, 72, 4, 0},   {72, 79, 1, 8},   {79, 85, 1, 7},
        {85, 92, 4, 1},   {92, 106, 3, 4},  {106, 152, 2, 5}, {152, 161, 2, 1}, {199, 208, 2, 1},
        {208, 223, 3, 6}, {223, 261, 4, 5}, {261, 271, 1, 4}, {271, 280, 1, 3}, {280, 290, 1, 2},
        {290, 298, 1, 1}, {298, 307, 1, 0}, {307, 318, 2, 6}, {318, 337, 0, 7}, {337, 352, 3, 8},
        {352, 8, 3, 7},
};

const DegreeRow FrontView[] = {
        {0, 12, 5, 7},    {12, 23, 5, 6},   {23, 33, 5, 5},   {33, 41, 5, 3},   {41, 48, 8, 6},
        {48, 56, 9, 0},   {56, 63, 9, 4},   {63, 69, 8, 2},   {69, 75, 8, 4},   {75, 79, 7, 1},
        {79, 82, 9, 1},   {82, 90, 7, 3},   {90, 98, 8, 5},   {98, 115, 8, 3},  {115, 140, 7, 0},
        {140, 147, 8, 1}, {147, 154, 7, 4}, {206, 213, 2, 1}, {213, 219, 3, 6}, {219, 245, 2, 5},
        {245, 262, 3, 4}, {262, 270, 3, 2}, {270, 275, 4, 3}, {275, 279, 2, 4}, {279, 285, 3, 3},
        {285, 291, 2, 2}, {291, 297, 2, 3}, {297, 312, 4, 4}, {312, 318, 3, 1}, {318, 327, 0, 3},
        {327, 337, 0, 1}, {337, 348, 0, 0}, {348, 0, 0, 7},
};

const DegreeRow LeftView[] = {
        {8, 22, 8, 8},    {22, 41, 5, 7},   {41, 53, 7, 6},   {53, 62, 6, 7},   {62, 70, 6, 6},
        {70, 80, 6, 5},   {80, 89, 6, 4},   {89, 99, 6, 3},   {99, 136, 9, 5},  {136, 152, 8, 1},
        {152, 161, 7, 4}, {199, 208, 7, 4}, {208, 253, 7, 0}, {253, 267, 8, 3}, {267, 277, 6, 0},
        {277, 284, 6, 8}, {284, 292, 9, 3}, {292, 301, 7, 5}, {301, 308, 9, 2}, {308, 313, 5, 3},
        {313, 320, 5, 4}, {320, 328, 5, 5}, {328, 337, 5, 6}, {337, 352, 8, 7}, {352, 8, 8, 0},
};

static_assert(sizeof RightView / sizeof RightView[0] == 26, "view r table size");
static_assert(sizeof FrontView / sizeof FrontView[0] == 33, "view f table size");
static_assert(sizeof LeftView / sizeof LeftView[0] == 25, "view l table size");

template <size_t N>
std::vector<ProjectionSectorRow> rows(const DegreeRow (&table)[N])
{
    std::vector<ProjectionSectorRow> list;
    for (const DegreeRow &r : table)
        list.push_back({double(r.angle1), double(r.angle2), r.finger, r.sector});
    return list;
}

double turned(double degrees)
{
    // An angle of 8 gives -82, is brought to 278 and returned as about 4.852. The turn also moves
    // the wrap: a row from 85 to 92 becomes 355 to 2, so it wraps here although it did not as
    // stored.
    double a = degrees - 90.0;
    while (a < 0.0)
        a += 360.0;
    while (a >= 360.0)
        a -= 360.0;
    return a * 3.141592653589793 / 180.0;
}

std::vector<ProjectionSectorRow> converted(int view)
{
    std::vector<ProjectionSectorRow> list = projectionSectorDegrees(view);
    for (ProjectionSectorRow &row : list) {
        row.angle1 = turned(row.angle1);
        row.angle2 = turned(row.angle2);
    }
    return list;
}

} // namespace

const char *projectionViewLetter(int view)
{
    static const char *const letters[ProjectionViewCount] = {"r", "f", "l"};
    return view >= 0 && view < ProjectionViewCount ? letters[view] : "";
}

std::vector<ProjectionSectorRow> projectionSectorDegrees(int view)
{
    switch (view) {
    case 0:
        return rows(RightView);
    case 1:
        return rows(FrontView);
    case 2:
        return rows(LeftView);
    default:
        return {};
    }
}

const std::vector<ProjectionSectorRow> &projectionSectorTable(int view)
{
    // Function statics are built once, on the first call, and the returned reference stays valid
    // afterwards; none gives a view out of range something to refer to as well.
    static const std::vector<ProjectionSectorRow> tables[ProjectionViewCount]
            = {converted(0), converted(1), converted(2)};
    static const std::vector<ProjectionSectorRow> none;
    return view >= 0 && view < ProjectionViewCount ? tables[view] : none;
}

int findProjectionSector(const std::vector<ProjectionSectorRow> &table, double angle)
{
    // Row order decides when more than one range holds the angle.
    for (size_t i = 0; i < table.size(); ++i)
        if (angleInSector(table[i].angle1, table[i].angle2, angle))
            return static_cast<int>(i);
    return -1;
}
