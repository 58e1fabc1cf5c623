/*
 * Stores the axis title and type and defines the virtual destructor.
 */
#include "plot/qplotaxis.h"

QPlotAxis::QPlotAxis(const QString &title, int type)
    : m_title(title)
    , m_type(type)
{}

QPlotAxis::~QPlotAxis() = default;
