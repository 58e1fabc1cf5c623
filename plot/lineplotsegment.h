#pragma once

#include <QStringList>

// One run of segmentSize consecutive points of a time-line series.
struct LinePlotSegment
{
    // Mean of the points that have a value; 0 when none has.
    double mean = 0.0;
    int firstIndex = 0;
    // Time of the first point.
    int time = 0;
    // The non-empty labels of the segment's points, in point order.
    QStringList labels;
};
