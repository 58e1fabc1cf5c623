/*
 * Keeps the voltage of the last valid answer; a failed parse() leaves it alone.
 */
#pragma once

#include "device/protocols/lumexcommand.h"

// Coil voltage (0xC5 0 0, 3 response bytes, little-endian).
class GetCoilVoltageCommand : public LumexCommand
{
public:
    GetCoilVoltageCommand();

    QString describe() const override;
    void build(quint8 *buffer, int &length) const override;
    int responseLength() const override;
    bool parse(const quint8 *buffer, int count) override;
    void reset() override;

    // A whole number from 0 to 65535, despite the type.
    double voltage = 0.0;
};
