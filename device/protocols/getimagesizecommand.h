#pragma once

#include "device/protocols/lumexcommand.h"

// Image geometry: the size the device sends, the size built from it and the
// border cut away on each side (0xCF 0 0, 10 response bytes).
class GetImageSizeCommand : public LumexCommand
{
public:
    GetImageSizeCommand();

    QString describe() const override;
    void build(quint8 *buffer, int &length) const override;
    int responseLength() const override;
    bool parse(const quint8 *buffer, int count) override;
    void reset() override;

    int inputWidth = -1;
    int inputHeight = -1;
    int outputWidth = -1;
    int outputHeight = -1;
    int border = 0;
};
