/*
 * Extends the first-generation exchanges with pulse settings and with identification requests made
 * at opening. The work is layered: a method handles what is new here and leaves the rest to the
 * base class, so the base geometry, acknowledgement and transfer code stays in use. Because the
 * base open() calls readParams() virtually, the pulse width is already loaded before the
 * identification requests start.
 */
#include "device/protocols/lumexvelmora2.h"

#include "app/debuglogger.h"
#include "device/devicelog.h"
#include "device/deviceparameter.h"
#include "device/protocols/getdevicestate2command.h"
#include "device/protocols/getfirmwarecommand.h"
#include "device/protocols/getprotocolversioncommand.h"
#include "device/protocols/getserialnumber2command.h"
#include "device/protocols/setpulseparameterscommand.h"

namespace {

using DeviceLog::log;

} // namespace

// The base constructor has already added "frequency" as read-only and set its own device type.
// Both are changed here, because this generation can write the frequency together with the pulse
// width.
LumexVelmora2::LumexVelmora2(QObject *parent)
    : LumexVelmora(parent)
{
    initProcessImage(true);
    setDeviceType(DeviceType::VELMORA2);
    if (DeviceParameter *frequency = findParameter(QStringLiteral("frequency")))
        frequency->setReadOnly(false);

    auto *pulse = new DeviceParameter;
    pulse->setType(DeviceParameter::Integer);
    pulse->setName(QStringLiteral("pulsewidth"));
    pulse->setDescription(tr("Power level [0..100]"));
    pulse->setValue(255);
    pulse->setMin(0);
    pulse->setMax(255);
    pulse->setReadOnly(false);
    addParameter(pulse);
}

LumexVelmora2::~LumexVelmora2() = default;

// Each request has to be answered or the device is refused. The version and firmware replies serve
// just as proof of an answer; from the serial number reply the device id is kept as chip id.
bool LumexVelmora2::open()
{
    if (!LumexVelmora::open())
        return false;

    GetProtocolVersionCommand version;
    if (!sendCommand(version)) {
        log(QStringLiteral("Can't get protocol version number"));
        return false;
    }
    GetFirmwareCommand firmware;
    if (!sendCommand(firmware)) {
        log(QStringLiteral("Can't get firmware information"));
        return false;
    }
    GetSerialNumber2Command serial;
    if (!sendCommand(serial)) {
        log(QStringLiteral("Can't get chip id"));
        return false;
    }
    setChipId(serial.deviceId);
    return true;
}

bool LumexVelmora2::readParams()
{
    GetDeviceState2Command state;
    if (!sendCommand(state))
        return false;
    // Set before the base call, which emits parametersChanged() at its end, so listeners find the
    // new pulse width too.
    setParameterValue(QStringLiteral("pulsewidth"), int(state.pulseWidth));
    return LumexVelmora::readParams();
}

bool LumexVelmora2::scan(QByteArrayList &images, bool *flag, int finger, bool fromBuffer)
{
    Q_UNUSED(finger)
    if (flag)
        *flag = false;
    images.clear();
    QByteArray frame;
    // Passing false for `prepare` means the camera is never switched on from here; the exposure
    // command is the first thing sent.
    if (!captureImage(frame, fromBuffer, false))
        return false;
    images.append(frame);
    return true;
}

bool LumexVelmora2::writeDeviceParams(const QStringList &names)
{
    if (names.contains(QStringLiteral("frequency"))
        || names.contains(QStringLiteral("pulsewidth"))) {
        const DeviceParameter *frequency = findParameter(QStringLiteral("frequency"));
        const DeviceParameter *pulse = findParameter(QStringLiteral("pulsewidth"));
        // Frequency and pulse width travel in one command, so changing one resends the stored
        // value of the other. Each is cut to its low eight bits, and an absent parameter goes out
        // as 0.
        SetPulseParametersCommand command(frequency ? quint8(frequency->value().toInt() & 0xFF) : 0,
                                          pulse ? quint8(pulse->value().toInt() & 0xFF) : 0);
        if (!sendCommand(command))
            return false;
    }
    // The base class ignores the two pulse names and writes voltage, black level and gain. It is
    // reached only if the pulse command, when needed, succeeded.
    return LumexVelmora::writeDeviceParams(names);
}
