#pragma once

#include "glow/glowsectorlist.h"

#include <cstddef>

// The organ sector tables of the ten fingers and the equal sectors. Table
// angles are degrees from the ellipse orientation; sectors store radians.

// Appends a sector with both angles converted to radians, the name copied
// and nameW the female name, or name when none is given.
void addGlowSector(GlowSectorList &list, double startDegrees, double endDegrees, const char *name,
                   const char *nameW = nullptr);

// Empties the list and appends the organ sectors of the finger
// (FingerType::Type 0-9); any other value leaves the list empty.
void buildOrganSectors(GlowSectorList &list, int finger);

// For n >= 1 empties the list and appends n equal sectors named "1" .. "n",
// sector i spanning 360 * i / n to (i + 1) * 360 / n degrees. n < 1 leaves
// the list as it was.
void buildEqualSectors(GlowSectorList &list, int n);

// printf-style formatting into a caller buffer of the given size (always
// zero-terminated when size > 0); returns the length the full text needs.
int formatString(char *buffer, std::size_t size, const char *format, ...)
#if defined(__GNUC__)
        __attribute__((format(printf, 3, 4)))
#endif
        ;
