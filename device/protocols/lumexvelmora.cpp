/*
 * Drives a scanner through blocking request and acknowledgement exchanges and turns one raw
 * transfer into a finished grey frame. The exchanges go through sendCommand(), which writes the
 * request, waits for a checksummed acknowledgement and then reads and parses a response if the
 * command has one. open() must succeed first, because it stores the geometry that receiveImage()
 * later uses to size, crop and rescale the frame. A capture then runs in a fixed order: camera
 * check, exposure, image transfer.
 */
#include "device/protocols/lumexvelmora.h"

#include "app/debuglogger.h"
#include "device/devicelog.h"
#include "device/deviceparameter.h"
#include "device/lumexhardware.h"
#include "device/protocols/getdevicestatecommand.h"
#include "device/protocols/setdischargeenergycommand.h"
#include "device/protocols/setvideocameraparameterscommand.h"
#include "device/protocols/startcommand.h"
#include "device/xorchecksum.h"

#include <QElapsedTimer>
#include <QThread>
#include <QVector>

#include <cstring>

namespace {

constexpr int exchangeBufferSize = 200000;
constexpr quint8 acknowledgeSync = 0x45;
constexpr int dropLength = 1024;

using DeviceLog::log;

// The object is created without a parent, so the caller has to hand it on; the constructor passes
// it straight to addParameter().
DeviceParameter *makeIntegerParameter(const QString &name, const QString &description, int value,
                                      int min, int max, bool readOnly)
{
    auto *p = new DeviceParameter;
    p->setType(DeviceParameter::Integer);
    p->setName(name);
    p->setDescription(description);
    p->setValue(value);
    p->setMin(min);
    p->setMax(max);
    p->setReadOnly(readOnly);
    return p;
}

} // namespace

LumexVelmora::LumexVelmora(QObject *parent)
    : LumexDevice(parent)
{
    setDeviceType(DeviceType::VELMORA);
    addParameter(makeIntegerParameter(QStringLiteral("blacklevel"), tr("Black level [0..255]"), 0,
                                      0, 255, false));
    addParameter(
            makeIntegerParameter(QStringLiteral("gain"), tr("Gain [0..255]"), 0, 0, 255, false));
    addParameter(makeIntegerParameter(QStringLiteral("voltage"), tr("Discharge energy [0..255]"), 0,
                                      0, 255, false));
    addParameter(makeIntegerParameter(QStringLiteral("frequency"), tr("Frequency, x100 Hz"), 5, 5,
                                      100, true));
}

LumexVelmora::~LumexVelmora() = default;

// Returns true only when the whole exchange worked. A command whose responseLength() is 0 is
// complete once its acknowledgement has arrived.
bool LumexVelmora::sendCommand(LumexCommand &command)
{
    LumexHardware *transport = hardware();
    if (!transport)
        return false;

    // The same buffer holds the request and later the response, so the request bytes are gone once
    // the read has started.
    QVector<quint8> buffer(exchangeBufferSize, 0);
    int length = 0;
    command.build(buffer.data(), length);
    log(QStringLiteral("Sending %1 %2")
                .arg(command.name(),
                     hexDump(reinterpret_cast<const char *>(buffer.constData()), length)));

    if (transport->write(reinterpret_cast<const char *>(buffer.constData()), length) <= 0)
        return false;
    if (!readAcknowledge())
        return false;

    const int responseLength = command.responseLength();
    if (responseLength == 0)
        return true;

    // The read is capped at the buffer size whatever length the command announces. A shorter
    // answer is still passed on with its real length, and parse() decides whether it is enough.
    const qint64 got = transport->read(reinterpret_cast<char *>(buffer.data()),
                                       qMin(responseLength, exchangeBufferSize));
    if (got <= 0)
        return false;
    log(QStringLiteral("Read response: %1")
                .arg(hexDump(reinterpret_cast<const char *>(buffer.constData()), int(got))));
    if (!command.parse(buffer.constData(), int(got)))
        return false;
    log(command.describe());
    return true;
}

// Reads byte by byte so that nothing behind the message is consumed; those bytes belong to the
// next read. On failure the buffer may be partly filled.
bool LumexVelmora::syncToByte(quint8 *buffer, int count, quint8 syncByte)
{
    LumexHardware *transport = hardware();
    if (!transport || count <= 0)
        return false;

    QByteArray noise;
    int filled = 0;
    while (filled < count) {
        char byte = 0;
        if (transport->read(&byte, 1) != 1)
            return false;
        // The sync byte is looked for only at the first position. Later bytes of the same value
        // are stored as ordinary message data.
        if (filled == 0 && quint8(byte) != syncByte) {
            // The limit keeps a line that sends endless garbage from blocking the caller: 4096
            // noise bytes are skipped, and the 4097th makes the read fail.
            if (noise.size() >= MaxNoiseBytes) {
                log(QStringLiteral("More than %1 noise bytes without a sync byte; first: %2")
                            .arg(MaxNoiseBytes)
                            .arg(hexDump(noise.left(16))));
                return false;
            }
            noise.append(byte);
            continue;
        }
        buffer[filled++] = quint8(byte);
    }
    if (!noise.isEmpty())
        log(QStringLiteral("Noise bytes: %1").arg(hexDump(noise)));
    return true;
}

// The last byte must match the checksum of the first two. The middle byte is logged but not
// compared, so callers learn that a message came, not which one.
bool LumexVelmora::readAcknowledge()
{
    quint8 message[3] = {0, 0, 0};
    if (!syncToByte(message, 3, acknowledgeSync))
        return false;
    log(QStringLiteral("Receive inbound command: %1")
                .arg(hexDump(reinterpret_cast<const char *>(message), 3)));
    return message[2] == xorChecksum(message, 2);
}

bool LumexVelmora::isUsableGeometry(const GetImageSizeCommand &g)
{
    const auto inRange = [](int side) { return side > 0 && side <= MaxImageSide; };
    if (!inRange(g.inputWidth) || !inRange(g.inputHeight) || !inRange(g.outputWidth)
        || !inRange(g.outputHeight) || g.border < 0)
        return false;
    // A border is cut from both sides, so an input height of 80 with a border of 40 leaves nothing
    // and is refused, while a border of 39 leaves two rows. The 64-bit product keeps a huge border
    // from overflowing.
    return qint64(g.inputWidth) > 2 * qint64(g.border)
           && qint64(g.inputHeight) > 2 * qint64(g.border);
}

bool LumexVelmora::open()
{
    // Clears the geometry of an earlier session, so that a failed request cannot leave old sizes
    // behind for receiveImage().
    m_imageSizeCommand.reset();
    const bool ok = sendCommand(m_imageSizeCommand);
    if (ok && m_imageSizeCommand.outputWidth > 0 && m_imageSizeCommand.outputHeight > 0) {
        if (!isUsableGeometry(m_imageSizeCommand)) {
            // A size beyond the sensor or a border that leaves nothing would
            // make every transfer meaningless; the device is not used.
            log(QStringLiteral("Wrong image size"));
            log(QStringLiteral("Unusable image geometry: input %1x%2, output %3x%4, border %5")
                        .arg(m_imageSizeCommand.inputWidth)
                        .arg(m_imageSizeCommand.inputHeight)
                        .arg(m_imageSizeCommand.outputWidth)
                        .arg(m_imageSizeCommand.outputHeight)
                        .arg(m_imageSizeCommand.border));
            return false;
        }
        setImageSize(QSize(m_imageSizeCommand.outputWidth, m_imageSizeCommand.outputHeight));
        // This call is virtual: a derived class reads its own parameters here, before its own
        // open() continues.
        return readParams();
    }
    log(QStringLiteral("Wrong image size"));
    return false;
}

// Listeners are told once, after the last value is set, so they do not see a half-updated set.
bool LumexVelmora::readParams()
{
    GetDeviceStateCommand state;
    if (!sendCommand(state))
        return false;
    setParameterValue(QStringLiteral("blacklevel"), int(state.blackLevel));
    setParameterValue(QStringLiteral("gain"), int(state.gain));
    setParameterValue(QStringLiteral("voltage"), int(state.voltageCode));
    setParameterValue(QStringLiteral("frequency"), int(state.impulseLengthCode));
    emit parametersChanged();
    return true;
}

bool LumexVelmora::fanSupported()
{
    return false;
}

int LumexVelmora::fanTimeout()
{
    return 0;
}

// Reports success although nothing is sent, since there is no fan to switch.
bool LumexVelmora::turnFan(bool on)
{
    Q_UNUSED(on)
    return true;
}

// Names that match none of the settings handled here are ignored and still give true. The
// discharge energy goes out first, and its failure keeps the camera settings from being sent.
bool LumexVelmora::writeDeviceParams(const QStringList &names)
{
    const auto intValue = [this](const char *name) {
        const DeviceParameter *p = findParameter(QLatin1String(name));
        // The protocol carries one byte per setting, so just the low eight bits survive: 255 stays
        // 255, but 256 would become 0. An absent parameter is sent as 0.
        return p ? quint8(p->value().toInt() & 0xFF) : quint8(0);
    };

    if (names.contains(QStringLiteral("voltage"))) {
        SetDischargeEnergyCommand energy(intValue("voltage"));
        if (!sendCommand(energy))
            return false;
    }
    // Black level and gain share one command, so changing either one also resends the stored value
    // of the other.
    if (names.contains(QStringLiteral("blacklevel")) || names.contains(QStringLiteral("gain"))) {
        SetVideoCameraParametersCommand camera(intValue("blacklevel"), intValue("gain"));
        return sendCommand(camera);
    }
    return true;
}

bool LumexVelmora::scan(QByteArrayList &images, bool *flag, int finger, bool fromBuffer)
{
    Q_UNUSED(finger)
    if (flag)
        *flag = false;
    images.clear();
    QByteArray frame;
    if (!captureImage(frame, fromBuffer, true))
        return false;
    images.append(frame);
    return true;
}

// With `fromBuffer` set, no new exposure is made and the transfer is requested directly. The
// result of prepareCamera() is not used, so the exposure is tried even if the camera could not be
// switched on.
bool LumexVelmora::captureImage(QByteArray &frame, bool fromBuffer, bool prepare)
{
    if (!fromBuffer) {
        if (prepare)
            prepareCamera();
        if (!startExposure())
            return false;
    }
    return receiveImage(frame);
}

// An unanswered state request counts as ready; the camera is started only when the device itself
// reports it as off.
bool LumexVelmora::prepareCamera()
{
    GetDeviceStateCommand state;
    if (sendCommand(state) && !state.cameraOn)
        return turnCameraOn();
    return true;
}

bool LumexVelmora::turnCameraOn()
{
    StartCommand start(1);
    if (!sendCommand(start))
        return false;
    // sendCommand() has already consumed the acknowledgement of the request. This is a further
    // message from the device and must be taken off the line before the next exchange.
    if (!readAcknowledge())
        return false;
    // The camera needs its time to start; a stop request ends the wait.
    QElapsedTimer timer;
    timer.start();
    // Sleeping in 20 ms steps lets a stop request be noticed quickly instead of after the full
    // pause. An interrupted wait still returns true.
    while (timer.elapsed() < m_cameraOnPause && !hardware()->stopRequested())
        QThread::msleep(20);
    return true;
}

// False means that the start request itself failed; a missing announcement does not count as
// failure.
bool LumexVelmora::startExposure()
{
    StartCommand start(2);
    if (!sendCommand(start))
        return false;
    // The discharge is announced by two device messages (0x60, then 0x33).
    // A lost message does not stop the capture: what waits is dropped.
    if (!readAcknowledge() || !readAcknowledge()) {
        // Left on the line, late bytes could be taken for the acknowledgement of the next command.
        // One read of up to 1024 bytes removes them.
        char drop[dropLength];
        if (hardware())
            hardware()->read(drop, dropLength);
    }
    return true;
}

bool LumexVelmora::receiveImage(QByteArray &frame)
{
    LumexHardware *transport = hardware();
    if (!transport)
        return false;
    const GetImageSizeCommand &g = m_imageSizeCommand;
    // The divisions and buffer sizes below rely on this check: sides from 1 to 4096 give at most
    // 16777216 bytes, which fits an int.
    if (!isUsableGeometry(g))
        return false;

    StartCommand start(3);
    if (!sendCommand(start))
        return false;

    const qint64 inW = g.inputWidth;
    const qint64 inH = g.inputHeight;
    const qint64 outW = g.outputWidth;
    const qint64 outH = g.outputHeight;
    const qint64 border = g.border;
    frame = QByteArray(int(outW * outH), '\0');
    QByteArray received(int(inW * inH), '\0');
    log(QStringLiteral("Start receive image"));
    const qint64 got = transport->read(received.data(), received.size());
    if (got <= 0)
        return false;
    log(QStringLiteral("End receive image"));

    const qint64 areaW = inW - 2 * border;
    const qint64 areaH = inH - 2 * border;
    // Points at the first pixel inside the border. With rows of 10 pixels and a border of 2 the
    // offset is 2 * 10 + 2 = 22, the third pixel of the third row.
    const char *area = received.constData() + border * inW + border;
    char *out = frame.data();
    // Without scaling, whole rows can be copied. The source still advances by the full input
    // width, because its rows include the border.
    if (areaW == outW && areaH == outH) {
        for (qint64 y = 0; y < outH; ++y)
            std::memcpy(out + y * outW, area + y * inW, size_t(outW));
    } else {
        // Nearest-pixel scaling that rounds down. An area 6 wide and an output 3 wide take columns
        // 0, 2 and 4. Since x stays below outW, the column stays below areaW and never reaches the
        // border.
        for (qint64 y = 0; y < outH; ++y) {
            const char *row = area + (y * areaH / outH) * inW;
            for (qint64 x = 0; x < outW; ++x)
                out[y * outW + x] = row[x * areaW / outW];
        }
    }
    return true;
}

// Polls the state on every fifth tick, for this exact device type only; a derived class that sets
// another type gets no polling. The reply is not copied into the parameters.
void LumexVelmora::processTicker(int counter)
{
    if (type() != DeviceType::VELMORA || counter % 5 != 0)
        return;
    GetDeviceStateCommand state;
    sendCommand(state);
}
