#pragma once

#include "document/fingerproperty.h"

// A deviation of the finger area: its colour is the five-step area deviation
// legend colour.
class FingerPropertyAreaC : public FingerProperty
{
    Q_OBJECT

public:
    using FingerProperty::FingerProperty;

    QColor color(double value) const override;
};
