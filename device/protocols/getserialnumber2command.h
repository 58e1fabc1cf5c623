#pragma once

#include "device/protocols/lumexcommand.h"

// The 12-byte controller id of the second generation (0xC0 3 0, 13 response
// bytes), as 24 upper-case hexadecimal digits.
class GetSerialNumber2Command : public LumexCommand
{
public:
    GetSerialNumber2Command();

    QString describe() const override;
    void build(quint8 *buffer, int &length) const override;
    int responseLength() const override;
    bool parse(const quint8 *buffer, int count) override;
    void reset() override;

    QString deviceId;
};
