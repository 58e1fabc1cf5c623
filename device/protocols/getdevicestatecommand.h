/*
 * Keeps the decoded state of the last valid answer, with flags already split into separate fields.
 */
#pragma once

#include "device/protocols/lumexcommand.h"

// State bits and camera settings (0xC1 0 0, 7 response bytes).
class GetDeviceStateCommand : public LumexCommand
{
public:
    GetDeviceStateCommand();

    QString describe() const override;
    void build(quint8 *buffer, int &length) const override;
    int responseLength() const override;
    bool parse(const quint8 *buffer, int count) override;
    void reset() override;

    bool discharge = false;
    bool testMode = false;
    bool cameraOn = false;
    bool resetNoConnection = false;
    bool acc = false;
    bool resetAfterDischarge = false;
    // 0 to 3, the top two bits of the first byte.
    quint8 energyLevel = 0;
    // In milliseconds, a multiple of 50 up to 12750.
    int dischargeTime = 0;
    quint8 voltageCode = 0;
    quint8 impulseLengthCode = 0;
    quint8 gain = 0;
    quint8 blackLevel = 0;
};
