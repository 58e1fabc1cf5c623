/*
 * Turns a running number into a colour by table lookup, plus a lightening step for numbers past
 * the table's end. The two-argument form passes that result through graphicColorOn for the page it
 * is drawn on.
 */
#include "display/colorbyindex.h"

#include "widgets/readablecolors.h"

namespace {

const QRgb colorIndexTable[]
        = {0xea7f1e, 0x46166b, 0x0ba14b, 0xd31145, 0x0397d6, 0x9e2380, 0xdb8c28, 0x084694, 0x9acb45,
           0x0096d6, 0xfff452, 0xff0000, 0x0000ff, 0x99cc32, 0xcc7f32, 0x32cc32, 0xcc3299, 0x6f4242,
           0xa52a2a, 0x5f9f9f, 0xff7f00, 0x3232cc, 0x2f4f2f, 0xb000ff, 0x9932cc, 0x00ffff, 0x8e6b23,
           0x3299cc, 0x007fff, 0x00ff7f, 0x236b8e, 0xdb9370, 0xd8bfd8, 0xadeaea, 0x4f2f4f, 0xd8d8bf,
           0xffff00, 0x238e6b, 0x2f2f2f, 0x4f4f2f, 0x9f5f9f, 0x6b238e, 0x2f4f4f, 0x7093db, 0x545454,
           0x8e2323, 0x238e23, 0xdbdb70, 0x808080, 0x00ff00, 0x93db70, 0x4f2f2f, 0x9f9f5f, 0xbfd8d8,
           0xc0c0c0, 0x8f8fbc, 0xff00ff, 0x8e236b, 0x32cc99, 0x646464, 0x6b8e23, 0xeaeaad, 0x9370db,
           0x426f42, 0x7f00ff, 0x7fff00, 0x70dbdb, 0xdb7093, 0x2f2f4f, 0x23238e, 0xcc3232, 0xff007f,
           0xdb70db, 0x8fbc8f, 0xffc0cb, 0x70db93, 0xeaadea, 0x42426f, 0xff00ff};
const quint32 colorIndexCount = quint32(sizeof(colorIndexTable) / sizeof(colorIndexTable[0]));
static_assert(sizeof(colorIndexTable) / sizeof(colorIndexTable[0]) == 79,
              "the colour index table has 79 entries");

} // namespace

QColor colorByIndex(quint32 index)
{
    // The modulo keeps the lookup inside the table for any index: 80 gives entry 1, 0x46166b, with
    // one lightening turn to follow.
    QColor color(QRgb(0xff000000u | colorIndexTable[index % colorIndexCount]));
    // Without the early exit a huge index would loop for millions of turns: 4294967295 / 79 is
    // over 54 million.
    for (quint32 turn = index / colorIndexCount; turn > 0; --turn) {
        const QColor lighter = color.lighter(150);
        if (lighter == color)
            break; // white already: further turns change nothing
        color = lighter;
    }
    return color;
}

QColor colorByIndex(quint32 index, bool dark)
{
    return graphicColorOn(colorByIndex(index), dark);
}
