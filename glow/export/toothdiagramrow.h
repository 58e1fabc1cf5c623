#pragma once

#include <vector>

// One tooth of the tooth diagram: its number in two-digit dental quadrant
// notation and the meridians and vertebras it relates to (indices into the
// meridians table and the vertebras table of the same sex).
struct ToothDiagramRow
{
    int toothNumber = 0;
    std::vector<int> meridians;
    std::vector<int> vertebras;
};
