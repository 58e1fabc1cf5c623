#pragma once

#include "device/protocols/lumexcommand.h"

// Firmware description (0xC0 2 0, 17 response bytes): numbers and a name, or
// a plain text when the first byte is not 0.
class GetFirmwareCommand : public LumexCommand
{
public:
    GetFirmwareCommand();

    QString describe() const override;
    void build(quint8 *buffer, int &length) const override;
    int responseLength() const override;
    bool parse(const quint8 *buffer, int count) override;
    void reset() override;

    uint version = 0;
    quint8 buildNumber = 0;
    uint platform = 0;
    uint options = 0;
    quint8 camera = 0;
    QString firmwareName;
};
