#pragma once

#include <QMetaType>
#include <QString>
#include <QVector>

// One sample of a time-line series. A value of -1000000 or less means the
// point has no value.
struct LinePlotPoint
{
    static constexpr double NoValue = -1000000.0;

    double value = 0.0;
    // Seconds since 1970-01-01 UTC (unsigned when turned into a date).
    qint32 time = 0;
    // Empty for ordinary points, the text of a time label otherwise.
    QString label;

    bool hasValue() const { return value > NoValue; }
};

Q_DECLARE_TYPEINFO(LinePlotPoint, Q_MOVABLE_TYPE);

using LinePlotPoints = QVector<LinePlotPoint>;
