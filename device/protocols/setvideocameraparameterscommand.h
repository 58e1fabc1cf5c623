#pragma once

#include "device/protocols/lumexcommand.h"

// Sets the camera's black level and gain (0xCE gain blackLevel, no response;
// the request carries the gain first).
class SetVideoCameraParametersCommand : public LumexCommand
{
public:
    SetVideoCameraParametersCommand();
    SetVideoCameraParametersCommand(quint8 blackLevel, quint8 gain);

    QString describe() const override;
    void build(quint8 *buffer, int &length) const override;
    int responseLength() const override;
    bool parse(const quint8 *buffer, int count) override;
    void reset() override;

    quint8 blackLevel = 0;
    quint8 gain = 0;
};
