#pragma once

#include <QColor>
#include <QMetaType>
#include <QRect>
#include <QVariantMap>

// One plotted value: the number, an optional colour of its own, the screen
// rectangle it got at its last painting (null until painted; hit tests use it)
// and free data of the caller, handed back with the hover signal.
struct PlotValue
{
    double value = 0.0;
    QColor color;
    QRect rect;
    QVariantMap data;
};

Q_DECLARE_METATYPE(PlotValue)

// Registers PlotValue (and the item pointer that travels with it) for queued
// signal connections; safe to call more than once.
void registerPlotValueType();
