/*
 * Checks, without a device, which bytes the Lumex commands send and how they decode replies. A
 * request is four bytes: a code, two arguments and the XOR of those three. A reply is a payload
 * followed by one checksum byte. The request table goes through the LumexCommand base class, while
 * the decoding tests parse hex replies into concrete commands and compare their fields and
 * describe() texts.
 */
#include "tests/support/testmain.h"

#include "device/protocols/getcoilvoltagecommand.h"
#include "device/protocols/getdevicestate2command.h"
#include "device/protocols/getdevicestatecommand.h"
#include "device/protocols/getenvironmentcommand.h"
#include "device/protocols/getfirmwarecommand.h"
#include "device/protocols/getimagesizecommand.h"
#include "device/protocols/getprotocolversioncommand.h"
#include "device/protocols/getserialnumber2command.h"
#include "device/protocols/setdischargeenergycommand.h"
#include "device/protocols/setpulseparameterscommand.h"
#include "device/protocols/setvideocameraparameterscommand.h"
#include "device/protocols/startcommand.h"
#include "device/xorchecksum.h"
#include "tests/device/protocolsimulators.h"

#include <memory>

namespace {

// Returns a copy, so the bytes outlive the local buffer. A request longer than four bytes would
// need a larger buffer here.
QByteArray request(const LumexCommand &command)
{
    quint8 buffer[4] = {};
    int length = 0;
    command.build(buffer, length);
    return QByteArray(reinterpret_cast<const char *>(buffer), length);
}

bool parse(LumexCommand &command, const QByteArray &bytes)
{
    return command.parse(reinterpret_cast<const quint8 *>(bytes.constData()), bytes.size());
}

} // namespace

// Qt Test stores column values by metatype, so the shared pointer type is declared before use, and
// outside the anonymous namespace.
Q_DECLARE_METATYPE(std::shared_ptr<LumexCommand>)

class TestLumexCommands : public QObject
{
    Q_OBJECT

private slots:
    void requests_data();
    void requests();
    void buildFrame();
    void deviceStateDecodes();
    void badResponsesChangeNothing();
    void imageSizeNeedsNonZeroSizes();
    void firmwareForms();
    void endianness();
    void serialNumber2();
    void describeTexts();
};

// Qt Test feeds these rows to requests() through the _data suffix. The response length includes
// the checksum, e.g. 10 for nine image size bytes plus one.
void TestLumexCommands::requests_data()
{
    QTest::addColumn<std::shared_ptr<LumexCommand>>("command");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("responseLength");
    QTest::addColumn<QString>("name");

    // Takes ownership of the raw command pointer, which the shared pointer later frees.
    auto row = [](const char *tag, LumexCommand *command, const char *hex, int length,
                  const char *name) {
        QTest::newRow(tag) << std::shared_ptr<LumexCommand>(command) << QByteArray::fromHex(hex)
                           << length << QString(name);
    };
    row("image size", new GetImageSizeCommand, "cf0000cf", 10, "GetImageSizeCommand");
    row("state", new GetDeviceStateCommand, "c10000c1", 7, "GetDeviceStateCommand");
    row("state 2", new GetDeviceState2Command, "c10100c0", 6, "GetDeviceState2Command");
    row("protocol", new GetProtocolVersionCommand, "c00100c1", 2, "GetProtocolVersionCommand");
    row("firmware", new GetFirmwareCommand, "c00200c2", 17, "GetFirmwareCommand");
    row("serial 2", new GetSerialNumber2Command, "c00300c3", 13, "GetSerialNumber2Command");
    row("coil", new GetCoilVoltageCommand, "c50000c5", 3, "GetCoilVoltageCommand");
    row("environment", new GetEnvironmentCommand, "c30000c3", 7, "GetEnvironmentCommand");
    // From here on the commands expect no reply, hence length 0. The checksum is c9 ^ 40 ^ 00 =
    // 89.
    row("discharge", new SetDischargeEnergyCommand(0x40), "c9400089", 0,
        "SetDischargeEnergyCommand");
    // The constructor takes black level, then gain, but the frame carries gain first: ce ^ c8
    // (200) ^ 0a (10) = 0c.
    row("camera", new SetVideoCameraParametersCommand(10, 200), "cec80a0c", 0,
        "SetVideoCameraParametersCommand");
    row("pulse", new SetPulseParametersCommand(3, 7), "ca0307ce", 0, "SetPulseParametersCommand");
    // The argument is not sent as it stands: 2 becomes 03 in the frame.
    row("start", new StartCommand(2), "c20003c1", 0, "StartCommand");
}

void TestLumexCommands::requests()
{
    QFETCH(std::shared_ptr<LumexCommand>, command);
    QFETCH(QByteArray, bytes);
    QFETCH(int, responseLength);
    QFETCH(QString, name);
    QCOMPARE(request(*command).toHex(), bytes.toHex());
    QCOMPARE(command->responseLength(), responseLength);
    QCOMPARE(command->name(), name);
    // A command without a reply must accept a null buffer of length 0, so its parse() must not
    // read from it.
    if (responseLength == 0)
        QVERIFY(command->parse(nullptr, 0));
}

void TestLumexCommands::buildFrame()
{
    quint8 buffer[4];
    QCOMPARE(LumexCommand::buildFrame(buffer, 0xC0, 0, 0), 4);
    QCOMPARE(QByteArray(reinterpret_cast<char *>(buffer), 4).toHex(), QByteArray("c00000c0"));
}

// After two leading bytes come voltage code 7f = 127, impulse length code 05, gain 40 = 64 and
// black level 20 = 32. The XOR of the six payload bytes is the closing 9c.
void TestLumexCommands::deviceStateDecodes()
{
    GetDeviceStateCommand state;
    QVERIFY(parse(state, QByteArray::fromHex("8402"
                                             "7f054020"
                                             "9c")));
    QVERIFY(state.cameraOn);
    QVERIFY(!state.discharge);
    QVERIFY(!state.acc);
    QCOMPARE(int(state.energyLevel), 2);
    QCOMPARE(state.dischargeTime, 100);
    QCOMPARE(int(state.voltageCode), 127);
    QCOMPARE(int(state.impulseLengthCode), 5);
    QCOMPARE(int(state.gain), 64);
    QCOMPARE(int(state.blackLevel), 32);
    // The text shows the energy level one higher than the field: 3 for 2.
    QVERIFY(state.describe().startsWith(
            "State decoding: ACC=0  Discharge=0  VoltageCode=127  EnergyLevel=3  Discharge Time "
            "= 100 msec\nImpulse length code = 5  Black level=32  Gain=64"));
    QVERIFY(state.describe().endsWith("Camera is on=1  Test mode: 0"));
    state.reset();
    QVERIFY(!state.cameraOn);
    QCOMPARE(state.dischargeTime, 0);
}

// A good reply goes first so that there are known values to lose. The rejected ones start with ff
// instead of 84, so flags stored before the checks could show up in acc.
void TestLumexCommands::badResponsesChangeNothing()
{
    GetDeviceStateCommand state;
    QVERIFY(parse(state, QByteArray::fromHex("8402"
                                             "7f054020"
                                             "9c")));
    QVERIFY(!parse(state, QByteArray::fromHex("ff02"
                                              "7f054020"
                                              "9d"))); // wrong checksum
    QVERIFY(!parse(state, QByteArray::fromHex("ff027f0540"
                                              "25"))); // one byte short
    QCOMPARE(int(state.gain), 64);
    QVERIFY(state.cameraOn);
    QVERIFY(!state.acc);
}

// Sizes are 16 bits, high byte first: 0180 = 384, 0120 = 288, 0172 = 370.
void TestLumexCommands::imageSizeNeedsNonZeroSizes()
{
    GetImageSizeCommand size;
    QCOMPARE(size.inputWidth, -1);
    QVERIFY(parse(size, withChecksum(QByteArray::fromHex("0180012001720120"
                                                         "05"))));
    QCOMPARE(size.inputWidth, 384);
    QCOMPARE(size.inputHeight, 288);
    QCOMPARE(size.outputWidth, 370);
    QCOMPARE(size.outputHeight, 288);
    QCOMPARE(size.border, 5);
    QCOMPARE(size.describe(), QString("Input image size = (384, 288); Output image size = (370, "
                                      "288); Borders: 5"));
    // The checksum is right, so the zero output width causes the refusal. The fields are already
    // overwritten by then, so callers must check the result of parse() before using them.
    QVERIFY(!parse(size, withChecksum(QByteArray::fromHex("0180012000000120"
                                                          "05"))));
    QCOMPARE(size.outputWidth, 0); // kept, but not accepted
}

// The 16 payload bytes have two forms. This first one holds version 0102 = 258, build 03, platform
// 0405 = 1029, options 0607 = 1543, camera 08 and a seven-letter name.
void TestLumexCommands::firmwareForms()
{
    GetFirmwareCommand firmware;
    QVERIFY(parse(firmware, withChecksum(QByteArray::fromHex("00"
                                                             "0102"
                                                             "03"
                                                             "0405"
                                                             "0607"
                                                             "08")
                                         + QByteArray("VELFIRM"))));
    QCOMPARE(firmware.version, 258u);
    QCOMPARE(int(firmware.buildNumber), 3);
    QCOMPARE(firmware.platform, 1029u);
    QCOMPARE(firmware.options, 1543u);
    QCOMPARE(int(firmware.camera), 8);
    QCOMPARE(firmware.firmwareName, QString("VELFIRM"));

    // Here all 16 bytes are the name. Reusing the object shows that version, platform and camera
    // from the earlier reply are cleared.
    QVERIFY(parse(firmware, withChecksum(QByteArray("ABCDEFGHIJKLMNOP"))));
    QCOMPARE(firmware.firmwareName, QString("ABCDEFGHIJKLMNOP"));
    QCOMPARE(firmware.version, 0u);
    QCOMPARE(firmware.platform, 0u);
    QCOMPARE(int(firmware.camera), 0);
}

// Byte order differs between commands: 01 02 is 513 (2 * 256 + 1) for iCommand and coil voltage,
// but 258 (1 * 256 + 2) for temperature. Code shared between them must keep that difference.
void TestLumexCommands::endianness()
{
    GetDeviceState2Command state2;
    QVERIFY(parse(state2, withChecksum(QByteArray::fromHex("0a0b0c0102"))));
    QCOMPARE(state2.iCommand, 513);
    QCOMPARE(int(state2.pulseWidth), 10);

    GetEnvironmentCommand environment;
    QVERIFY(parse(environment, withChecksum(QByteArray::fromHex("010200300400"))));
    QCOMPARE(environment.temperature, 258);
    QCOMPARE(environment.humidity, 48);
    QCOMPARE(environment.pressure, 1024);

    GetCoilVoltageCommand coil;
    QVERIFY(parse(coil, withChecksum(QByteArray::fromHex("0102"))));
    QCOMPARE(coil.voltage, 513.0);
    QCOMPARE(coil.describe(), QString("Coil voltage: 513"));
}

// Twelve bytes become 24 hex digits. The first ID contains no letters, so the second is needed to
// show upper case.
void TestLumexCommands::serialNumber2()
{
    GetSerialNumber2Command serial;
    QVERIFY(parse(serial, withChecksum(QByteArray::fromHex("490048000351373135383134"))));
    QCOMPARE(serial.deviceId, QString("490048000351373135383134"));
    QVERIFY(parse(serial, withChecksum(QByteArray::fromHex("abcdef000000000000000001"))));
    QCOMPARE(serial.deviceId, QString("ABCDEF000000000000000001"));
    QCOMPARE(serial.describe(), QString("STM32 Device ID: ABCDEF000000000000000001"));
}

void TestLumexCommands::describeTexts()
{
    QCOMPARE(SetVideoCameraParametersCommand(10, 200).describe(),
             QString("Black level: 10 Gain: 200"));
    QCOMPARE(SetDischargeEnergyCommand(64).describe(), QString("Voltage code: 64"));
    QCOMPARE(SetPulseParametersCommand(3, 7).describe(),
             QString("Frequency code: 3 Pulse width: 7"));
    QCOMPARE(StartCommand(1).describe(), QString());
    GetProtocolVersionCommand version;
    QVERIFY(parse(version, withChecksum(QByteArray::fromHex("02"))));
    QCOMPARE(version.describe(), QString("Protocol version: 2"));
    // Nothing is parsed here, so the text also fixes zero as the starting value of these fields.
    GetDeviceState2Command state2;
    QCOMPARE(state2.describe(),
             QString("State2 decoding: PulseWidth=0  TimeAfterCapture=0  VLow=0  ICommand=0"));
}

// The include below brings in the moc output, which a Q_OBJECT class defined in a .cpp file needs
// in order to link.
VELMORA_TEST_MAIN(TestLumexCommands)
#include "tst_lumexcommands.moc"
