/*
 * Requests the device state and splits the answer into flags, an energy level and single-byte
 * settings. Nothing is stored unless the checksum holds.
 */
#include "device/protocols/getdevicestatecommand.h"

GetDeviceStateCommand::GetDeviceStateCommand()
    : LumexCommand(QStringLiteral("GetDeviceStateCommand"))
{}

QString GetDeviceStateCommand::describe() const
{
    // The energy level is printed one higher than it is stored, so 0 to 3 appear as 1 to 4.
    return QStringLiteral("State decoding: ACC=%1  Discharge=%2  VoltageCode=%3  EnergyLevel=%4  "
                          "Discharge Time = %5 msec")
                   .arg(int(acc))
                   .arg(int(discharge))
                   .arg(voltageCode)
                   .arg(energyLevel + 1)
                   .arg(dischargeTime)
           + QLatin1Char('\n')
           + QStringLiteral("Impulse length code = %1  Black level=%2  Gain=%3  Reset after "
                            "discharge=%4  Reset no connection=%5  Camera is on=%6  Test mode: %7")
                     .arg(impulseLengthCode)
                     .arg(blackLevel)
                     .arg(gain)
                     .arg(int(resetAfterDischarge))
                     .arg(int(resetNoConnection))
                     .arg(int(cameraOn))
                     .arg(int(testMode));
}

void GetDeviceStateCommand::build(quint8 *buffer, int &length) const
{
    length = buildFrame(buffer, 0xC1, 0, 0);
}

int GetDeviceStateCommand::responseLength() const
{
    return 7;
}

bool GetDeviceStateCommand::parse(const quint8 *buffer, int count)
{
    if (!checkResponse(buffer, count))
        return false;
    // Six flags and a 2-bit level share this byte. For example, 0x95 (1001 0101) sets discharge,
    // cameraOn and acc, and leaves energyLevel at 2.
    const quint8 bits = buffer[0];
    discharge = bits & 0x01;
    testMode = bits & 0x02;
    cameraOn = bits & 0x04;
    resetNoConnection = bits & 0x08;
    acc = bits & 0x10;
    resetAfterDischarge = bits & 0x20;
    energyLevel = quint8(bits >> 6);
    // One step is 50 msec: 20 gives 1000, and the largest byte, 255, gives 12750, which is why the
    // field is an int.
    dischargeTime = buffer[1] * 50;
    voltageCode = buffer[2];
    impulseLengthCode = buffer[3];
    gain = buffer[4];
    blackLevel = buffer[5];
    return true;
}

// Assigns a new object, so the initial values are written only in the header; the constructor
// supplies the same name again.
void GetDeviceStateCommand::reset()
{
    *this = GetDeviceStateCommand();
}
