/*
 * Supplies translated captions for energy, asymmetry and alignment, and routes the three setters
 * through one helper that signals only when a value really changes.
 */
#include "interpretation/chakraparam.h"

#include <QtGlobal>

namespace {

template <typename Signal>
void storeDouble(ChakraParam *param, double &field, double value, Signal signal)
{
    // The tolerance is relative: 50.0 and 50.00000000000001 count as equal, while zero equals only
    // zero.
    if (qFuzzyCompare(field, value))
        return;
    // Stored before the signal so that slots already read the new value.
    field = value;
    emit(param->*signal)();
}

} // namespace

ChakraParam::ChakraParam(QObject *parent)
    : QObject(parent)
{}

QString ChakraParam::valueDescription() const
{
    return tr("Energy");
}

QString ChakraParam::asymmetryDescription() const
{
    return tr("Asymmetry");
}

QString ChakraParam::alignDescription() const
{
    return tr("Alignment");
}

void ChakraParam::setValue(double value)
{
    storeDouble(this, m_value, value, &ChakraParam::valueChanged);
}

void ChakraParam::setAsymmetry(double asymmetry)
{
    storeDouble(this, m_asymmetry, asymmetry, &ChakraParam::asymmetryChanged);
}

void ChakraParam::setAlign(double align)
{
    storeDouble(this, m_align, align, &ChakraParam::alignChanged);
}
