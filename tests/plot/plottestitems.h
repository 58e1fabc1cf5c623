/*
 * Collects a plot widget's items through its private half, in index order, so that tests can
 * inspect them as a list.
 */
#pragma once

// Helpers that several plot tests share.

#include "display/qplotwidget.h"
#include "plot/qplotbase.h"
#include "plot/qplotwidget_p.h"

#include <QVector>

namespace PlotTestItems {

inline QVector<QPlotBase *> itemsOf(const QPlotWidget &plot)
{
    QVector<QPlotBase *> items;
    for (int i = 0; i < plot.plotPrivate()->plotCount(); ++i)
        items.append(plot.plotPrivate()->plot(i));
    return items;
}

} // namespace PlotTestItems
