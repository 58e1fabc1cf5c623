#pragma once

#include "document/fingerproperty.h"

// A finger energy value: its colour is the five-step energy legend colour.
class FingerPropertyEnergy : public FingerProperty
{
    Q_OBJECT

public:
    using FingerProperty::FingerProperty;

    QColor color(double value) const override;
};
