#pragma once

// The outlines of the 32 teeth of the teeth picture (":/images/teeth.svg"),
// written together with the picture by scripts/pictures/make-maps.py.

// One drawing step in picture units (160 x 256, y downwards): kind 0 moves to
// (v[0], v[1]), 1 draws a line to (v[0], v[1]), 2 draws a cubic curve with the
// control points (v[0], v[1]), (v[2], v[3]) to (v[4], v[5]).
struct TeethOutlineStep
{
    int kind;
    double v[6];
};

constexpr int teethOutlineCount = 32;

// All steps, tooth index 0 first; the steps of tooth index i run from
// teethOutlineFirstStep[i] up to teethOutlineFirstStep[i + 1] (exclusive).
extern const TeethOutlineStep teethOutlineSteps[];
extern const int teethOutlineFirstStep[teethOutlineCount + 1];
