#pragma once

#include "device/protocols/lumexvelmora.h"

// The second device generation: the first generation's exchanges plus the
// pulse settings, protocol version, firmware and controller id requests.
class LumexVelmora2 : public LumexVelmora
{
    Q_OBJECT

public:
    explicit LumexVelmora2(QObject *parent = nullptr);
    ~LumexVelmora2() override;

    bool readParams() override;
    bool open() override;
    // Captures without the state check before the exposure.
    bool scan(QByteArrayList &images, bool *flag, int finger, bool fromBuffer) override;
    bool writeDeviceParams(const QStringList &names) override;
};
