#pragma once

#include "device/protocols/lumexcommand.h"

// Starts a capture (0xC2 0 mode+1, no response); the device then reports the
// progress of the capture in acknowledgement-shaped messages.
class StartCommand : public LumexCommand
{
public:
    StartCommand();
    explicit StartCommand(int mode);

    QString describe() const override;
    void build(quint8 *buffer, int &length) const override;
    int responseLength() const override;
    bool parse(const quint8 *buffer, int count) override;
    void reset() override;

    int mode = 0;
};
