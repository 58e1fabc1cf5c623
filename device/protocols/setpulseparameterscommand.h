#pragma once

#include "device/protocols/lumexcommand.h"

// Sets the pulse frequency code and width (0xCA code width, no response).
class SetPulseParametersCommand : public LumexCommand
{
public:
    SetPulseParametersCommand();
    SetPulseParametersCommand(quint8 frequencyCode, quint8 pulseWidth);

    QString describe() const override;
    void build(quint8 *buffer, int &length) const override;
    int responseLength() const override;
    bool parse(const quint8 *buffer, int count) override;
    void reset() override;

    quint8 frequencyCode = 0;
    quint8 pulseWidth = 0;
};
