#pragma once

#include "device/lumexdevice.h"
#include "device/protocols/getimagesizecommand.h"

class LumexCommand;

// The first device generation: request/acknowledgement/response exchanges of
// 4-byte frames, one raw frame per capture that is cropped by the announced
// border and rescaled to the announced output size.
class LumexVelmora : public LumexDevice
{
    Q_OBJECT

public:
    explicit LumexVelmora(QObject *parent = nullptr);
    ~LumexVelmora() override;

    bool readParams() override;
    bool fanSupported() override;
    int fanTimeout() override;
    bool turnFan(bool on) override;
    bool open() override;
    bool scan(QByteArrayList &images, bool *flag, int finger, bool fromBuffer) override;
    bool writeDeviceParams(const QStringList &names) override;

    // One complete exchange: request, acknowledgement and, when the command
    // has one, its response.
    bool sendCommand(LumexCommand &command);
    // Reads `count` bytes that start with `syncByte`; bytes before it are noise.
    bool syncToByte(quint8 *buffer, int count, quint8 syncByte);
    // One 3-byte acknowledgement or device message with a valid checksum.
    bool readAcknowledge();

    // Capture steps.
    bool prepareCamera();
    bool turnCameraOn();
    bool startExposure();
    bool receiveImage(QByteArray &frame);
    bool captureImage(QByteArray &frame, bool fromBuffer, bool prepare);

    const GetImageSizeCommand &imageSizeCommand() const { return m_imageSizeCommand; }

    // The pause after switching the camera on (3000 ms); tests shorten it.
    void setCameraOnPause(int msecs) { m_cameraOnPause = msecs; }

    // Whether an announced geometry describes a usable image: every size
    // positive and at most 4096, and an area left inside the border.
    static bool isUsableGeometry(const GetImageSizeCommand &geometry);

    static constexpr int MaxImageSide = 4096;
    // The most bytes skipped while waiting for a sync byte before a read fails.
    static constexpr int MaxNoiseBytes = 4096;

public slots:
    void processTicker(int counter) override;

private:
    GetImageSizeCommand m_imageSizeCommand;
    int m_cameraOnPause = 3000;
};
