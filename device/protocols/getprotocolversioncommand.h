#pragma once

#include "device/protocols/lumexcommand.h"

// Protocol version of the second generation (0xC0 1 0, 2 response bytes).
class GetProtocolVersionCommand : public LumexCommand
{
public:
    GetProtocolVersionCommand();

    QString describe() const override;
    void build(quint8 *buffer, int &length) const override;
    int responseLength() const override;
    bool parse(const quint8 *buffer, int count) override;
    void reset() override;

    int version = 0;
};
