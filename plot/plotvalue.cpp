/*
 * Registers two types with Qt's meta-type system through a static that is initialised on the first
 * call.
 */
#include "plot/plotvalue.h"

#include "plot/qplotbase.h"

void registerPlotValueType()
{
    static const int ids[] = {qRegisterMetaType<PlotValue>("PlotValue"),
                              qRegisterMetaType<const QPlotBase *>("const QPlotBase*")};
    Q_UNUSED(ids)
}
