#pragma once

// The anchor points of the vertebrae on the spine picture
// (":/images/vertebras.svg"), written together with the picture by
// scripts/pictures/make-maps.py.

// A point in picture units (190 x 1264, y downwards) and the colour of its
// spine section.
struct VertebraAnchorPoint
{
    int x;
    int y;
    int red;
    int green;
    int blue;
};

constexpr int vertebraAnchorCount = 26;

extern const VertebraAnchorPoint vertebraAnchorPoints[vertebraAnchorCount];
