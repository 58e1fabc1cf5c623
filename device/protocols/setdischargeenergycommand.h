/*
 * Holds the one byte that build() puts into the request; the field is public, so it can be changed
 * between builds, and reset() zeroes it.
 */
#pragma once

#include "device/protocols/lumexcommand.h"

// Sets the discharge voltage code (0xC9 code 0, no response).
class SetDischargeEnergyCommand : public LumexCommand
{
public:
    SetDischargeEnergyCommand();
    SetDischargeEnergyCommand(quint8 voltageCode);

    QString describe() const override;
    void build(quint8 *buffer, int &length) const override;
    int responseLength() const override;
    bool parse(const quint8 *buffer, int count) override;
    void reset() override;

    quint8 voltageCode = 0;
};
