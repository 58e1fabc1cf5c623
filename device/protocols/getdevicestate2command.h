/*
 * Keeps the pulse settings of the last valid answer until the next parse() or reset().
 */
#pragma once

#include "device/protocols/lumexcommand.h"

// Pulse settings of the second generation (0xC1 1 0, 6 response bytes).
class GetDeviceState2Command : public LumexCommand
{
public:
    GetDeviceState2Command();

    QString describe() const override;
    void build(quint8 *buffer, int &length) const override;
    int responseLength() const override;
    bool parse(const quint8 *buffer, int count) override;
    void reset() override;

    quint8 pulseWidth = 0;
    quint8 timeAfterCapture = 0;
    quint8 vLow = 0;
    // Built from two bytes, so it needs more than a quint8: 0 to 65535.
    int iCommand = 0;
};
