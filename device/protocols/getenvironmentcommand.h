/*
 * Keeps the readings of the last valid answer as the raw numbers sent.
 */
#pragma once

#include "device/protocols/lumexcommand.h"

// Temperature, humidity and pressure (0xC3 0 0, 7 response bytes).
class GetEnvironmentCommand : public LumexCommand
{
public:
    GetEnvironmentCommand();

    QString describe() const override;
    void build(quint8 *buffer, int &length) const override;
    int responseLength() const override;
    bool parse(const quint8 *buffer, int count) override;
    void reset() override;

    // Each reading is unsigned on the wire, so parse() yields 0 to 65535.
    int temperature = 0;
    int humidity = 0;
    int pressure = 0;
};
