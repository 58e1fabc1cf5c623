/*
 * Tests both generations of the Velmora protocol against a simulated camera. The device sends
 * four-byte requests over a simulated transport, whose responder passes them to the camera; the
 * camera records them and answers. Tests then compare the recorded requests, the device's
 * parameters and frames, and the log text with what is expected. Camera geometry has to be set
 * before the open, which reads it, and tests of later traffic clear the recorded requests after
 * the open.
 */
#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "app/debuglogger.h"
#include "device/deviceparameter.h"
#include "device/deviceworker.h"
#include "device/protocols/lumexvelmora.h"
#include "device/protocols/lumexvelmora2.h"
#include "device/protocols/startcommand.h"
#include "tests/device/protocolsimulators.h"

#include <QFile>
#include <QSignalSpy>

#include <memory>

namespace {

using TestSupport::logText;

// Builds an expected request: the operation, two arguments and the XOR of all three. For example,
// (0xC2, 0, 3) gives c2 00 03 c1.
QByteArray requestFrame(quint8 op, quint8 a1, quint8 a2)
{
    QByteArray r;
    r.append(char(op));
    r.append(char(a1));
    r.append(char(a2));
    r.append(char(op ^ a1 ^ a2));
    return r;
}

// An unknown name gives an invalid QVariant, whose toInt() is 0. The values expected through this
// helper are not 0, so a missing parameter still fails the comparison.
QVariant parameterValue(const LumexDevice &device, const char *name)
{
    const DeviceParameter *p = device.findParameter(QLatin1String(name));
    return p ? p->value() : QVariant();
}

// A camera of one generation on its simulated link, opened as identification
// opens it.
struct Rig
{
    explicit Rig(bool second)
        : camera(second ? "tvelbase" : "05vidcam")
        , transport(camera.responder())
    {
        if (second)
            device.reset(new LumexVelmora2);
        else
            device.reset(new LumexVelmora);
        // Removes the wait after switching the camera on, which would slow down the capture that
        // starts with the camera off.
        device->setCameraOnPause(0);
    }

    bool open() { return device->openOn(&transport); }

    // The order of these members matters. They are initialised from top to bottom, and the
    // transport takes its responder from the camera. Destruction runs the other way, so the device
    // goes before the transport it was opened on.
    Velmora12Camera camera;
    SimulatedTransport transport;
    // Holds either generation, since LumexVelmora2 derives from LumexVelmora.
    std::unique_ptr<LumexVelmora> device;
};

} // namespace

// Tests build their own Rig or device, so recorded requests, refused operations and parameter
// values do not carry over from one test to the next. The configuration and the log are shared.
class TestLumexVelmora : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void parameterTables();
    void openReadsGeometryAndState();
    void secondGenerationOpenTakesTheControllerId();
    void secondGenerationOpenFailures_data();
    void secondGenerationOpenFailures();
    void unusableGeometryRefusesTheOpen_data();
    void unusableGeometryRefusesTheOpen();
    void acknowledgements_data();
    void acknowledgements();
    void noiseBeforeTheAcknowledgementIsLogged();
    void cropAndRescale_data();
    void cropAndRescale();
    void shortImageIsZeroFilled();
    void captureSequences_data();
    void captureSequences();
    void lostExposureMessageDoesNotStopTheCapture();
    void captureFromBufferOnlyTransfers();
    void cameraSettingsCarryBothValues();
    void failedEnergyStopsTheWrite();
    void pulseSettingsCarryTheFrequency();
    void frequencyWritableOnlyOnTheSecondGeneration();
    void tickerPollsOnlyTheFirstGeneration();
    void identificationCreatesTheProtocolDevices_data();
    void identificationCreatesTheProtocolDevices();
};

void TestLumexVelmora::initTestCase()
{
    AppConfig::instance()->load(TestSupport::testDataDir() + "config.ini");
    DebugLogger::instance()->init("logs");
}

// Qt Test calls this before each test function and each data row. Clearing the log keeps a
// logText() check from matching a message left by an earlier one.
void TestLumexVelmora::init()
{
    DebugLogger::instance()->clear();
    DebugLogger::instance()->write(QString::fromLatin1(QTest::currentTestFunction()));
}

// Checks the parameter tables as constructed, before a camera is linked. The order of names is
// part of the check, and the second generation adds its own parameter after the four inherited
// ones.
void TestLumexVelmora::parameterTables()
{
    LumexVelmora first;
    QCOMPARE(first.type(), DeviceType::VELMORA);
    QStringList names;
    for (const DeviceParameter *p : first.parameters())
        names << p->name();
    QCOMPARE(names, QStringList({"blacklevel", "gain", "voltage", "frequency"}));
    const DeviceParameter *frequency = first.findParameter("frequency");
    QCOMPARE(frequency->description(), QStringLiteral("Frequency, x100 Hz"));
    QCOMPARE(frequency->value().toInt(), 5);
    QCOMPARE(frequency->min().toInt(), 5);
    QCOMPARE(frequency->max().toInt(), 100);
    QVERIFY(frequency->readOnly());
    QCOMPARE(first.findParameter("voltage")->description(),
             QStringLiteral("Discharge energy [0..255]"));
    QVERIFY(!first.fanSupported());
    QCOMPARE(first.fanTimeout(), 0);
    // Switching the fan succeeds even though this device reports no fan, so callers need not treat
    // it as an error.
    QVERIFY(first.turnFan(true));

    LumexVelmora2 second;
    QCOMPARE(second.type(), DeviceType::VELMORA2);
    QVERIFY(second.processImage());
    QCOMPARE(second.parameters().size(), 5);
    const DeviceParameter *pulse = second.parameters().last();
    QCOMPARE(pulse->name(), QStringLiteral("pulsewidth"));
    QCOMPARE(pulse->description(), QStringLiteral("Power level [0..100]"));
    QCOMPARE(pulse->value().toInt(), 255);
    QCOMPARE(pulse->max().toInt(), 255);
    QVERIFY(!second.findParameter("frequency")->readOnly());
}

void TestLumexVelmora::openReadsGeometryAndState()
{
    Rig rig(false);
    // Input 10 x 8 with a border of 1 leaves 8 x 6, the same as the output size. imageSize() must
    // report the output, not the input.
    rig.camera.setGeometry(10, 8, 8, 6, 1);
    QSignalSpy sizeSpy(rig.device.get(), &LumexDevice::imageSizeChanged);
    QSignalSpy paramsSpy(rig.device.get(), &LumexDevice::parametersChanged);
    QVERIFY(rig.open());
    QCOMPARE(rig.device->imageSize(), QSize(8, 6));
    QVERIFY(sizeSpy.count() >= 1);
    QCOMPARE(paramsSpy.count(), 1);
    // Geometry has to come first, because an unusable size ends the open before the state is read.
    QCOMPARE(rig.camera.requests.at(0), requestFrame(0xCF, 0, 0));
    QCOMPARE(rig.camera.requests.at(1), requestFrame(0xC1, 0, 0));
    QCOMPARE(parameterValue(*rig.device, "blacklevel").toInt(), 10);
    QCOMPARE(parameterValue(*rig.device, "gain").toInt(), 20);
    QCOMPARE(parameterValue(*rig.device, "voltage").toInt(), 40);
    // The impulse code 7 lies inside 5..100.
    QCOMPARE(parameterValue(*rig.device, "frequency").toInt(), 7);
    // The first generation has no chip id of its own: it comes from the chip.
    QVERIFY(rig.device->chipId().isEmpty());
    QVERIFY(logText().contains("Sending GetImageSizeCommand [0xcf, 0x00, 0x00, 0xcf]"));
}

// The second generation reads the geometry, then two 0xC1 requests, then version, firmware and
// chip id through 0xC0 with arguments 1, 2 and 3. Comparing the whole list pins both the order and
// the absence of extra requests.
void TestLumexVelmora::secondGenerationOpenTakesTheControllerId()
{
    Rig rig(true);
    QSignalSpy chipSpy(rig.device.get(), &LumexDevice::chipIdChanged);
    QVERIFY(rig.open());
    QCOMPARE(rig.device->chipId(), QStringLiteral("0123456789ABCDEF00112233"));
    QCOMPARE(chipSpy.count(), 1);
    QCOMPARE(parameterValue(*rig.device, "pulsewidth").toInt(), 99);
    QList<QByteArray> expected{requestFrame(0xCF, 0, 0), requestFrame(0xC1, 1, 0),
                               requestFrame(0xC1, 0, 0), requestFrame(0xC0, 1, 0),
                               requestFrame(0xC0, 2, 0), requestFrame(0xC0, 3, 0)};
    QCOMPARE(rig.camera.requests, expected);
}

// Each row names the first argument of the 0xC0 request that stays unanswered and the log message
// this must produce.
void TestLumexVelmora::secondGenerationOpenFailures_data()
{
    QTest::addColumn<int>("arg");
    QTest::addColumn<QString>("message");
    QTest::newRow("version") << 1 << "Can't get protocol version number";
    QTest::newRow("firmware") << 2 << "Can't get firmware information";
    QTest::newRow("chip id") << 3 << "Can't get chip id";
}

void TestLumexVelmora::secondGenerationOpenFailures()
{
    QFETCH(int, arg);
    QFETCH(QString, message);
    Rig rig(true);
    // The camera stops answering at the given request of the open.
    SimulatedTransport transport([&](const QByteArray &request) -> QByteArray {
        // The size test comes first so that at(0) and at(1) stay within the array. The quint8 cast
        // is needed because 0xC0 in a signed char is negative and would not compare equal.
        if (request.size() == 4 && quint8(request.at(0)) == 0xC0 && quint8(request.at(1)) == arg)
            return QByteArray();
        return rig.camera.responder()(request);
    });
    QVERIFY(!rig.device->openOn(&transport));
    QVERIFY(logText().contains(message));
    QVERIFY(rig.device->chipId().isEmpty());
}

// A border is taken off on both sides. Width 10 with border 5 leaves 10 - 2 * 5 = 0, and height 8
// with border 4 also leaves 0; in both rows the other dimension is large enough, so just one is at
// fault.
void TestLumexVelmora::unusableGeometryRefusesTheOpen_data()
{
    QTest::addColumn<int>("inW");
    QTest::addColumn<int>("inH");
    QTest::addColumn<int>("outW");
    QTest::addColumn<int>("outH");
    QTest::addColumn<int>("border");
    QTest::newRow("zero output") << 10 << 8 << 0 << 6 << 1;
    QTest::newRow("zero input") << 0 << 8 << 8 << 6 << 1;
    QTest::newRow("input too wide") << 5000 << 8 << 8 << 6 << 1;
    QTest::newRow("output too high") << 10 << 8 << 8 << 4097 << 1;
    QTest::newRow("border eats the width") << 10 << 80 << 8 << 6 << 5;
    QTest::newRow("border eats the height") << 100 << 8 << 8 << 6 << 4;
}

void TestLumexVelmora::unusableGeometryRefusesTheOpen()
{
    QFETCH(int, inW);
    QFETCH(int, inH);
    QFETCH(int, outW);
    QFETCH(int, outH);
    QFETCH(int, border);
    Rig rig(false);
    rig.camera.setGeometry(inW, inH, outW, outH, border);
    QVERIFY(!rig.open());
    QVERIFY(logText().contains("Wrong image size"));
    // A refused geometry must not be stored; (-1, -1) is the size of a device that has none.
    QCOMPARE(rig.device->imageSize(), QSize(-1, -1));
    // Nothing was read after the geometry.
    QCOMPARE(rig.camera.requests.size(), 1);
}

// An acknowledgement is the sync byte 0x45, a code and the XOR of both: 45 ^ 07 = 42. The code
// itself is not judged, so 7 is accepted as long as the checksum matches.
void TestLumexVelmora::acknowledgements_data()
{
    QTest::addColumn<QByteArray>("ack");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("any code with its checksum") << QByteArray::fromHex("450742") << true;
    QTest::newRow("wrong checksum") << QByteArray::fromHex("450741") << false;
    QTest::newRow("cut short") << QByteArray::fromHex("4507") << false;
    QTest::newRow("no sync byte") << QByteArray::fromHex("000742") << false;
}

void TestLumexVelmora::acknowledgements()
{
    QFETCH(QByteArray, ack);
    QFETCH(bool, accepted);
    LumexVelmora device;
    // Gives the same bytes in reply to whatever is sent, so one row drives both the open and the
    // command after it.
    SimulatedTransport transport([&](const QByteArray &) { return ack; });
    // The open fails for want of the geometry response, but links the device.
    QVERIFY(!device.openOn(&transport));
    // A request without a response: the acknowledgement alone decides.
    StartCommand start(1);
    QCOMPARE(device.sendCommand(start), accepted);
}

void TestLumexVelmora::noiseBeforeTheAcknowledgementIsLogged()
{
    Rig rig(false);
    rig.camera.noise = QByteArray::fromHex("0012");
    QVERIFY(rig.open());
    QVERIFY(logText().contains("Noise bytes: [0x00, 0x12]"));

    // Noise is skipped up to its limit, then the read fails.
    Rig most(false);
    // Exactly MaxNoiseBytes of noise is still tolerated and one more is not, which pins the limit
    // from both sides. The filler 0x12 differs from the sync byte 0x45, so it cannot end the
    // search early.
    most.camera.noise = QByteArray(LumexVelmora::MaxNoiseBytes, '\x12');
    QVERIFY(most.open());
    Rig endless(false);
    endless.camera.noise = QByteArray(LumexVelmora::MaxNoiseBytes + 1, '\x12');
    QVERIFY(!endless.open());
    QVERIFY(logText().contains(QStringLiteral("More than %1 noise bytes without a sync byte")
                                       .arg(LumexVelmora::MaxNoiseBytes)));
}

// With a border of 1, the 10 x 8 input leaves columns 1 to 8 and rows 1 to 6. At half size, output
// (x, y) takes input (1 + 2x, 1 + 2y), so the first row is 11, 13, 15, 17 and the next starts at
// 31. Pixels are picked, not averaged.
void TestLumexVelmora::cropAndRescale_data()
{
    QTest::addColumn<int>("outW");
    QTest::addColumn<int>("outH");
    QTest::addColumn<QByteArray>("expected");

    // Pixel (x, y) of the 10 x 8 input is 10 * y + x.
    QByteArray inner;
    for (int y = 1; y <= 6; ++y)
        for (int x = 1; x <= 8; ++x)
            inner.append(char(10 * y + x));
    QTest::newRow("same size: inner rows") << 8 << 6 << inner;

    QByteArray half;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            half.append(char(10 * (1 + 2 * y) + 1 + 2 * x));
    QTest::newRow("half size: every second pixel") << 4 << 3 << half;
}

void TestLumexVelmora::cropAndRescale()
{
    QFETCH(int, outW);
    QFETCH(int, outH);
    QFETCH(QByteArray, expected);
    Rig rig(false);
    rig.camera.setGeometry(10, 8, outW, outH, 1);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 10; ++x)
            rig.camera.image.append(char(10 * y + x));
    QVERIFY(rig.open());
    // Processing could change pixel values, and the frame is compared byte by byte with the
    // cropped input.
    rig.device->setProcessImage(false);

    QByteArrayList frames;
    bool flag = true;
    QVERIFY(rig.device->scanImages(frames, &flag, 0, false));
    QVERIFY(!flag);
    QCOMPARE(frames.size(), 1);
    QCOMPARE(frames.at(0), expected);
}

// A 4 x 2 image needs 8 bytes but the camera sends 5. The scan still succeeds, and the last three
// pixels become 0.
void TestLumexVelmora::shortImageIsZeroFilled()
{
    Rig rig(false);
    rig.camera.setGeometry(4, 2, 4, 2, 0);
    rig.camera.image = QByteArray::fromHex("0102030405");
    QVERIFY(rig.open());
    QByteArrayList frames;
    bool flag = false;
    QVERIFY(rig.device->scan(frames, &flag, 0, false));
    QCOMPARE(frames.at(0), QByteArray::fromHex("0102030405000000"));
    QVERIFY(logText().contains("End receive image"));

    // No image byte at all fails the capture.
    rig.camera.image.clear();
    QVERIFY(!rig.device->scan(frames, &flag, 0, false));
    QVERIFY(frames.isEmpty());
}

// The first generation asks for the state before each capture and sends the switch-on request only
// if the camera is off. The second goes straight to exposure and transfer, even though its row
// leaves the camera-on bit clear.
void TestLumexVelmora::captureSequences_data()
{
    QTest::addColumn<bool>("second");
    QTest::addColumn<bool>("cameraOn");
    QTest::addColumn<QList<QByteArray>>("expected");

    const QByteArray state = requestFrame(0xC1, 0, 0);
    const QByteArray on = requestFrame(0xC2, 0, 2);
    const QByteArray expose = requestFrame(0xC2, 0, 3);
    const QByteArray transfer = requestFrame(0xC2, 0, 4);
    QTest::newRow("first generation, camera on")
            << false << true << QList<QByteArray>{state, expose, transfer};
    QTest::newRow("first generation, camera off")
            << false << false << QList<QByteArray>{state, on, expose, transfer};
    QTest::newRow("second generation") << true << false << QList<QByteArray>{expose, transfer};
}

void TestLumexVelmora::captureSequences()
{
    QFETCH(bool, second);
    QFETCH(bool, cameraOn);
    QFETCH(QList<QByteArray>, expected);
    Rig rig(second);
    rig.camera.setGeometry(4, 2, 4, 2, 0);
    rig.camera.image = QByteArray(8, char(50));
    QVERIFY(rig.open());
    // Set after the open, so the capture has to read the state afresh. Bit 0x04 is the one the
    // device takes as camera on.
    rig.camera.stateBits = cameraOn ? 0x04 : 0x00;
    rig.camera.requests.clear();

    QByteArrayList frames;
    bool flag = true;
    QVERIFY(rig.device->scan(frames, &flag, 3, false));
    QCOMPARE(rig.camera.requests, expected);
    QCOMPARE(frames, QByteArrayList{QByteArray(8, char(50))});
    QVERIFY(!flag);
}

// Separates two failures: trouble with the exposure messages is tolerated and the image is still
// fetched, while a refused start command ends the capture.
void TestLumexVelmora::lostExposureMessageDoesNotStopTheCapture()
{
    Rig rig(true);
    rig.camera.setGeometry(4, 2, 4, 2, 0);
    rig.camera.image = QByteArray(8, char(7));
    QVERIFY(rig.open());
    rig.camera.exposureMessages = 1;
    QByteArrayList frames;
    QVERIFY(rig.device->scan(frames, nullptr, 0, false));
    QCOMPARE(frames.at(0), QByteArray(8, char(7)));

    // A refused exposure start does stop it.
    rig.camera.refused.insert(0xC2);
    QVERIFY(!rig.device->scan(frames, nullptr, 0, false));
}

void TestLumexVelmora::captureFromBufferOnlyTransfers()
{
    Rig rig(false);
    rig.camera.setGeometry(4, 2, 4, 2, 0);
    rig.camera.image = QByteArray(8, char(9));
    QVERIFY(rig.open());
    rig.camera.requests.clear();
    QByteArrayList frames;
    // The last argument asks for the image already held by the camera, so neither the state nor an
    // exposure is requested.
    QVERIFY(rig.device->scan(frames, nullptr, 0, true));
    QCOMPARE(rig.camera.requests, QList<QByteArray>{requestFrame(0xC2, 0, 4)});
    QCOMPARE(frames.size(), 1);
}

// Gain and black level travel in one request, so changing one must resend the known value of the
// other, or the camera would lose it.
void TestLumexVelmora::cameraSettingsCarryBothValues()
{
    Rig rig(false);
    QVERIFY(rig.open());
    rig.camera.requests.clear();
    QVERIFY(rig.device->writeParams({{"gain", 33}}));
    // Gain first, then the black level that was read (10).
    QCOMPARE(rig.camera.requests, QList<QByteArray>{requestFrame(0xCE, 33, 10)});

    // Values beyond the range are clamped before they are sent.
    rig.camera.requests.clear();
    QVERIFY(rig.device->writeParams({{"blacklevel", 300}}));
    QCOMPARE(rig.camera.requests, QList<QByteArray>{requestFrame(0xCE, 33, 255)});

    // Unchanged values send nothing.
    rig.camera.requests.clear();
    // These equal the values stored by the two writes before. The black level is compared as 255,
    // which shows that the clamped value was kept and not the 300 that was asked for.
    QVERIFY(rig.device->writeParams({{"blacklevel", 255}, {"gain", 33}}));
    QVERIFY(rig.camera.requests.isEmpty());
}

void TestLumexVelmora::failedEnergyStopsTheWrite()
{
    Rig rig(false);
    QVERIFY(rig.open());
    rig.camera.requests.clear();
    rig.camera.refused.insert(0xC9);
    // The energy is sent before the gain. Once it is refused the write returns false, and the 0xCE
    // request for the gain does not follow.
    QVERIFY(!rig.device->writeParams({{"voltage", 90}, {"gain", 33}}));
    QCOMPARE(rig.camera.requests, QList<QByteArray>{requestFrame(0xC9, 90, 0)});

    rig.camera.refused.clear();
    rig.camera.requests.clear();
    // 91 differs from both the value read at open (40) and the refused 90, so a request is due
    // whichever of them the device holds.
    QVERIFY(rig.device->writeParams({{"voltage", 91}}));
    QCOMPARE(rig.camera.requests, QList<QByteArray>{requestFrame(0xC9, 91, 0)});
}

// Pulse width and frequency share request 0xCA, with the frequency first.
void TestLumexVelmora::pulseSettingsCarryTheFrequency()
{
    Rig rig(true);
    QVERIFY(rig.open());
    rig.camera.requests.clear();
    QVERIFY(rig.device->writeParams({{"pulsewidth", 120}}));
    // The frequency code read at open (7) goes with it; nothing else is sent.
    QCOMPARE(rig.camera.requests, QList<QByteArray>{requestFrame(0xCA, 7, 120)});

    rig.camera.requests.clear();
    rig.camera.refused.insert(0xCA);
    QVERIFY(!rig.device->writeParams({{"pulsewidth", 121}, {"gain", 1}}));
    // The one request is the refused 0xCA; the gain in the same write is not attempted.
    QCOMPARE(rig.camera.requests.size(), 1);
}

void TestLumexVelmora::frequencyWritableOnlyOnTheSecondGeneration()
{
    Rig first(false);
    QVERIFY(first.open());
    first.camera.requests.clear();
    // Writing a read-only parameter is not an error: the call returns true, sends nothing and
    // keeps the value read at open.
    QVERIFY(first.device->writeParams({{"frequency", 50}}));
    QVERIFY(first.camera.requests.isEmpty());
    QCOMPARE(parameterValue(*first.device, "frequency").toInt(), 7);

    Rig second(true);
    QVERIFY(second.open());
    second.camera.requests.clear();
    QVERIFY(second.device->writeParams({{"frequency", 50}}));
    // The counterpart of the pulse test: the new frequency of 50 goes out together with the pulse
    // width of 99 read at open.
    QCOMPARE(second.camera.requests, QList<QByteArray>{requestFrame(0xCA, 50, 99)});
}

// The first generation asks for its state on every fifth tick. The second sends nothing at all
// over the same twelve ticks.
void TestLumexVelmora::tickerPollsOnlyTheFirstGeneration()
{
    Rig first(false);
    QVERIFY(first.open());
    first.camera.requests.clear();
    for (int tick = 0; tick <= 11; ++tick)
        first.device->processTicker(tick);
    QCOMPARE(first.camera.count(0xC1, 0), 3); // ticks 0, 5 and 10

    Rig second(true);
    QVERIFY(second.open());
    second.camera.requests.clear();
    for (int tick = 0; tick <= 11; ++tick)
        second.device->processTicker(tick);
    QVERIFY(second.camera.requests.isEmpty());
}

// The chip id tells the two apart: the first generation reports the id of the transport's chip,
// the second the one read from the controller.
void TestLumexVelmora::identificationCreatesTheProtocolDevices_data()
{
    QTest::addColumn<QByteArray>("typeId");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("chipId");
    QTest::newRow("first generation")
            << QByteArray("05vidcam") << int(DeviceType::VELMORA) << "FTDI-CHIP";
    QTest::newRow("second generation")
            << QByteArray("tvelbase") << int(DeviceType::VELMORA2) << "0123456789ABCDEF00112233";
}

void TestLumexVelmora::identificationCreatesTheProtocolDevices()
{
    QFETCH(QByteArray, typeId);
    QFETCH(int, type);
    QFETCH(QString, chipId);
    Velmora12Camera camera(typeId);
    SimulatedTransport transport(camera.responder());
    // Must be set before identifyDevice(), which is where the first generation gets its chip id.
    transport.chip = "FTDI-CHIP";

    // The worker's own device classes; the 3000 ms camera pause is never
    // reached because the camera is on.
    DeviceWorker worker;
    QVERIFY(worker.identifyDevice(&transport, "sim"));
    LumexDevice *device = worker.currentDevice();
    QVERIFY(device);
    QCOMPARE(int(device->type()), type);
    QCOMPARE(device->chipId(), chipId);
    QCOMPARE(device->serialNumber(), QStringLiteral("SIM-SERIAL"));
    // No geometry is set in this test, so 6 x 2 is the simulated camera's default output size.
    QCOMPARE(device->imageSize(), QSize(6, 2));
    worker.closeDevice();
}

VELMORA_TEST_MAIN(TestLumexVelmora)
#include "tst_lumexvelmora.moc"
