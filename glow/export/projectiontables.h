#pragma once

#include <vector>

// The sector tables of the three energy field projection views ("r", "f",
// "l"): which finger sector feeds which angular range of the body outline.

struct ProjectionSectorRow
{
    double angle1 = 0.0; // start of the range
    double angle2 = 0.0; // end of the range; below angle1 the range wraps through 0
    int finger = 0;
    int fingerSector = 0;
};

constexpr int ProjectionViewCount = 3;

// The view letters in view order: "r", "f", "l".
const char *projectionViewLetter(int view);

// The table of a view (0-2) as stored, angles in degrees; empty for any other view.
std::vector<ProjectionSectorRow> projectionSectorDegrees(int view);

// The table of a view with its angles in radians, turned by a quarter circle:
// a stored angle d becomes (d - 90) brought into 0 <= a < 360, times pi / 180.
// Converted once per process.
const std::vector<ProjectionSectorRow> &projectionSectorTable(int view);

// The first row of the table whose angle range (wrap-around aware) holds the
// angle in radians; -1 when none does.
int findProjectionSector(const std::vector<ProjectionSectorRow> &table, double angle);
