#include "plot/plotvalue.h"

void registerPlotValueType()
{
    static const int id = qRegisterMetaType<PlotValue>("PlotValue");
    Q_UNUSED(id)
}
