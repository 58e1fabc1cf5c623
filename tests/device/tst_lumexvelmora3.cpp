/*
 * Drives the LumexVelmora3 camera driver against a simulated link and checks the bytes sent, the
 * parsed parameters and frames, the log text and the signals. Nearly every test builds a rig,
 * gives the simulated camera a parameter block or a queue of exposure replies, opens the device on
 * the transport and then compares what both sides recorded. Opening reads the parameter block,
 * which fixes the frame size and device type that later exposures depend on. The log and the
 * settings are process-wide singletons: the log is cleared before every test run, while settings
 * changed by a test stay changed. The last two tests reach the driver through DeviceWorker, one of
 * them on its own thread.
 */
#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "app/debuglogger.h"
#include "device/deviceparameter.h"
#include "device/deviceworker.h"
#include "device/protocols/checksumdevice.h"
#include "device/protocols/lumexvelmora3.h"
#include "tests/device/protocolsimulators.h"
#include "tests/device/workerfixture.h"

#include <QBuffer>
#include <QFile>
#include <QSignalSpy>

namespace {

using TestSupport::logText;

// Faulty frames kept in the log folder since the log was last cleared.
int badImageCount()
{
    // The count comes from the log text, not from the folder, so it relies on one "Image: bad_"
    // entry being logged for a kept frame.
    return logText().count(QStringLiteral("Image: bad_"));
}

// The smallest parameter set that opens, since a device without a usable width and height is
// refused. The second field of a record is its type code: 0 for text, 1 for an integer, 2 for a
// float. The default size of 5 x 1 makes a full frame just five bytes, short enough to spell out
// in hex.
QList<BlockRecord> basicRecords(int width = 5, int height = 1)
{
    return {{"chip_id", 0, QByteArray("CHIP-3")},
            {"width", 1, width},
            {"height", 1, height},
            {"hi_volt", 1, 300},
            {"advance", 1, 100}};
}

// Builds an exposure reply: one byte with the number of frames, then the frames back to back with
// no separators or lengths. The count must therefore stay within 255, and the reader has to find
// the end of a frame from the image size.
QByteArray exposure(const QByteArrayList &images)
{
    QByteArray reply(1, char(images.size()));
    for (const QByteArray &image : images)
        reply += image;
    return reply;
}

// A third-generation camera on its simulated link.
struct Velmora3Rig
{
    Velmora3Rig()
        : transport(camera.responder())
    {
        // Set before the open, because the open itself requests this block. Tests that need other
        // records replace the whole set, so they usually start again from basicRecords().
        camera.setRecords(basicRecords());
    }

    bool open() { return device.openOn(&transport); }
    const DeviceParameter *parameter(const char *name) const
    {
        return device.findParameter(QLatin1String(name));
    }

    // The order of these members matters. The transport's initialiser calls the camera's
    // responder(), so the camera must be constructed first, and the device comes last so that it
    // is destroyed while the transport it was opened on still exists.
    Velmora3Camera camera;
    SimulatedTransport transport;
    LumexVelmora3 device;
};

} // namespace

// QTest runs the private slots as tests in the order they are declared. A slot ending in _data
// fills the table for the test of the same name, which then runs once per row; initTestCase() runs
// once at the start and init() before every run, rows included. The Q_OBJECT macro in a .cpp file
// is why the .moc file has to be included at the end.
class TestLumexVelmora3 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void checksumDeviceKeepsBothSums();
    void writeBlocks_data();
    void writeBlocks();
    void skippedNamesStillSendTheEmptyBlock();
    void readRecordsOfEveryType();
    void emptyBlockAndMissingChecksum();
    void checksumMismatchIsLoggedOnly();
    void badRecordsFailTheRead_data();
    void badRecordsFailTheRead();
    void overlongStringFailsTheRead();
    void endlessBlockFailsTheRead();
    void unknownTypeReadsAsText();
    void openTakesTheIdentity();
    void deviceTypeFromTheBlock_data();
    void deviceTypeFromTheBlock();
    void rereadLeavesTheIdentityAlone();
    void unusableGeometryRefusesTheOpen_data();
    void unusableGeometryRefusesTheOpen();
    void failedReadEmptiesTheList();
    void rawAndRunLengthFrames();
    void runErrors_data();
    void runErrors();
    void shortRawFrameIsKeptAndRetried();
    void oversizedExposureIsRefused_data();
    void oversizedExposureIsRefused();
    void waitTimesFromTheSettings();
    void exposureOpcodes_data();
    void exposureOpcodes();
    void allAttemptsFail();
    void failedResynchronisationEndsTheScan();
    void fanThroughTheParameterBlock();
    void batteryRefreshBeforeExposures();
    void identificationOpensTheThirdGeneration();
    void workerLoopCapturesWithRetries();
};

void TestLumexVelmora3::initTestCase()
{
    // The settings must be loaded before a device is constructed, because the driver takes its
    // wait times from them at that moment.
    AppConfig::instance()->load(TestSupport::testDataDir() + "config.ini");
    DebugLogger::instance()->init("logs");
}

void TestLumexVelmora3::init()
{
    // Many tests search the whole log for a message, so text left from an earlier test or row
    // could satisfy them wrongly. The test's name is written afterwards to mark whose log this is.
    DebugLogger::instance()->clear();
    DebugLogger::instance()->write(QString::fromLatin1(QTest::currentTestFunction()));
}

// The wrapper keeps separate XOR sums for the two directions, so reading a block and writing one
// do not disturb each other's checksum.
void TestLumexVelmora3::checksumDeviceKeepsBothSums()
{
    QByteArray storage = QByteArray::fromHex("F00F");
    QBuffer inner(&storage);
    QVERIFY(inner.open(QIODevice::ReadWrite));
    ChecksumDevice wrapper(&inner);
    QVERIFY(wrapper.open(QIODevice::ReadWrite));
    QVERIFY(wrapper.isSequential());

    char byte = 0;
    QCOMPARE(wrapper.read(&byte, 1), qint64(1));
    QCOMPARE(wrapper.readSum(), quint8(0xF0));
    // Unbuffered: the wrapper took only the byte asked for.
    QCOMPARE(inner.pos(), qint64(1));

    // 01 ^ 02 ^ 03 is 0, which an untouched sum would also show. The single byte 80 written
    // afterwards proves that written bytes are counted, while the read sum stays at F0.
    QCOMPARE(wrapper.write(QByteArray::fromHex("010203")), qint64(3));
    QCOMPARE(wrapper.writeSum(), quint8(0x00));
    QCOMPARE(wrapper.readSum(), quint8(0xF0));
    QCOMPARE(wrapper.write(QByteArray::fromHex("80")), qint64(1));
    QCOMPARE(wrapper.writeSum(), quint8(0x80));

    // Closing the wrapper must leave the inner device open: the link outlives the single block
    // that was summed through it.
    wrapper.close();
    QVERIFY(!wrapper.isOpen());
    QVERIFY(inner.isOpen());
}

void TestLumexVelmora3::writeBlocks_data()
{
    QTest::addColumn<QList<BlockRecord>>("records");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QByteArray>("block");

    // A record is the name's length, the name, the type code and the value, and a zero byte ends
    // the block. Here 07 and "advance" are followed by type 01 and 2c010000, which is 300 as a
    // four-byte little-endian integer (0x012c), then the closing 00.
    QTest::newRow("integer") << QList<BlockRecord>{} << "advance" << QVariant(300)
                             << QByteArray::fromHex("07616476616e6365012c01000000");
    // 1.5 is 0x3fc00000 as a 32-bit float and goes out low byte first as 0000c03f.
    QTest::newRow("float") << QList<BlockRecord>{{"level", 2, 0.5}} << "level" << QVariant(1.5)
                           << QByteArray::fromHex("056c6576656c020000c03f00");
    // Text is ended by its own zero byte, so the block finishes with two zeros: one closes "ab",
    // the other closes the block.
    QTest::newRow("string") << QList<BlockRecord>{{"tag", 0, QByteArray("x")}} << "tag"
                            << QVariant(QStringLiteral("ab"))
                            << QByteArray::fromHex("037461670061620000");
}

void TestLumexVelmora3::writeBlocks()
{
    QFETCH(QList<BlockRecord>, records);
    QFETCH(QString, name);
    QFETCH(QVariant, value);
    QFETCH(QByteArray, block);

    Velmora3Rig rig;
    // The parameter has to be in the block read at the open, because the driver skips names it
    // does not know and encodes a value by the type the camera reported. "advance" is already in
    // the basic set, so its row adds no records.
    rig.camera.setRecords(basicRecords() + records);
    QVERIFY(rig.open());
    // Drops the requests sent by the open, so that the counts and positions below cover the write
    // alone.
    rig.transport.writes.clear();
    QVERIFY(rig.device.writeParams({{name, value}}));

    // One write each for the opcode, the block and the checksum. The checksum is the XOR of the
    // whole block, including its closing zero, and does not cover the CE opcode.
    QCOMPARE(rig.transport.writes.size(), 3);
    QCOMPARE(rig.transport.writes.at(0), QByteArray::fromHex("CE"));
    QCOMPARE(rig.camera.writtenBlocks.value(0), block);
    const quint8 sum = xorChecksum(block.constData(), block.size());
    QCOMPARE(rig.camera.writtenChecksums.value(0), QByteArray(1, char(sum)));
    QVERIFY(logText().contains(QStringLiteral("Writing checksum 0x%1").arg(uint(sum), 0, 16)));
    QVERIFY(logText().contains("Start writing parameters..."));
    QVERIFY(logText().contains("Sending 0xce"));
}

// Names that cannot be written are passed over without failing the call. The exchange still takes
// place, with a block that is just the closing zero, whose XOR checksum is zero as well.
void TestLumexVelmora3::skippedNamesStillSendTheEmptyBlock()
{
    Velmora3Rig rig;
    QVERIFY(rig.open());
    rig.transport.writes.clear();
    // "width" is read-only after the open; "nothing" does not exist.
    QVERIFY(rig.device.writeDeviceParams({"width", "nothing"}));
    QCOMPARE(rig.camera.writtenBlocks.value(0), QByteArray(1, '\0'));
    QCOMPARE(rig.camera.writtenChecksums.value(0), QByteArray(1, '\0'));
}

// Covers the three known types in one block: the five basic records and two more give seven
// parameters. The code 2 must come back as Float and the text without its closing zero.
void TestLumexVelmora3::readRecordsOfEveryType()
{
    Velmora3Rig rig;
    rig.camera.setRecords(basicRecords()
                          + QList<BlockRecord>{{"ratio", 2, 1.5}, {"note", 0, QByteArray("hi")}});
    QVERIFY(rig.open());
    QCOMPARE(rig.device.parameters().size(), 7);
    QCOMPARE(rig.parameter("ratio")->type(), DeviceParameter::Float);
    QCOMPARE(rig.parameter("ratio")->value().toDouble(), 1.5);
    QCOMPARE(rig.parameter("note")->value().toString(), QStringLiteral("hi"));
    QCOMPARE(rig.parameter("advance")->value().toInt(), 100);
    QVERIFY(logText().contains("advance (int): 100"));
    QVERIFY(logText().contains("Sending 0xc1"));
}

void TestLumexVelmora3::emptyBlockAndMissingChecksum()
{
    Velmora3Rig rig;
    // A block of just the closing zero is valid and yields an empty list. It carries no width or
    // height, so the result of the open is not checked here.
    rig.camera.block = QByteArray(1, '\0');
    rig.device.openOn(&rig.transport); // links the device; the size is missing
    QVERIFY(rig.device.readDeviceParams());
    QVERIFY(rig.device.parameters().isEmpty());

    // An override of -2 makes the camera leave the checksum out. Unlike a wrong checksum, an
    // absent one fails the read.
    rig.camera.checksumOverride = -2;
    QVERIFY(!rig.device.readDeviceParams());
    QVERIFY(logText().contains("Cant read checksum."));
}

void TestLumexVelmora3::checksumMismatchIsLoggedOnly()
{
    Velmora3Rig rig;
    const quint8 right = xorChecksum(rig.camera.block.constData(), rig.camera.block.size());
    // XOR with a non-zero constant always changes the byte, so the checksum is wrong whatever the
    // block contains.
    rig.camera.checksumOverride = right ^ 0x5A;
    QVERIFY(rig.open());
    // All five records are kept although the sums differ: a mismatch leaves a log line and nothing
    // else.
    QCOMPARE(rig.device.parameters().size(), 5);
    QVERIFY(logText().contains(QStringLiteral("Parameter block checksum mismatch: received 0x%1, "
                                              "computed 0x%2")
                                       .arg(uint(right ^ 0x5A), 0, 16)
                                       .arg(uint(right), 0, 16)));
}

void TestLumexVelmora3::badRecordsFailTheRead_data()
{
    QTest::addColumn<QByteArray>("tail");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("kept");
    // After one good record "a" = 1.
    QTest::newRow("integer cut short") << QByteArray::fromHex("0162010102") << false << 1;
    // The tail 01 62 00 00 00 is a text record "b" whose closing zero comes at once. An empty text
    // is not accepted as a value, so "b" is not in the list.
    QTest::newRow("empty string") << QByteArray::fromHex("0162000000") << false << 1;
    // A record cut in its name ends the block, which then lacks its checksum.
    QTest::newRow("name cut short") << QByteArray::fromHex("036263") << false << 1;
}

void TestLumexVelmora3::badRecordsFailTheRead()
{
    QFETCH(QByteArray, tail);
    QFETCH(bool, ok);
    QFETCH(int, kept);
    LumexVelmora3 device;
    const QByteArray good = QByteArray::fromHex("01610101000000");
    // Answers the parameter request alone and stays silent otherwise, so the device runs out of
    // bytes exactly where the tail ends.
    SimulatedTransport transport([&](const QByteArray &bytes) -> QByteArray {
        if (bytes == QByteArray::fromHex("C1"))
            return good + tail;
        return QByteArray();
    });
    QVERIFY(!device.openOn(&transport)); // links the device
    QCOMPARE(device.readDeviceParams(), ok);
    // A read cut short keeps the records completed before the fault when readDeviceParams() is
    // called directly. The readParams() path, by contrast, leaves an empty list after a failure.
    QCOMPARE(device.parameters().size(), kept);
}

// The limit protects against a block that never sends its closing zero. It is inclusive: exactly
// MaxParameterRecords are read, and one more fails the read and leaves no parameters at all,
// unlike a record that is merely cut short.
void TestLumexVelmora3::endlessBlockFailsTheRead()
{
    QList<BlockRecord> records;
    for (int i = 0; i < LumexVelmora3::MaxParameterRecords; ++i)
        records.append({QByteArray("p") + QByteArray::number(i), 1, i});
    Velmora3Rig rig;
    rig.camera.setRecords(records);
    rig.device.openOn(&rig.transport); // links the device; the size is missing
    QVERIFY(rig.device.readDeviceParams());
    QCOMPARE(rig.device.parameters().size(), LumexVelmora3::MaxParameterRecords);

    records.append({"one-more", 1, 0});
    rig.camera.setRecords(records);
    QVERIFY(!rig.device.readDeviceParams());
    QVERIFY(rig.device.parameters().isEmpty());
    QVERIFY(logText().contains(QStringLiteral("More than %1 parameter records")
                                       .arg(LumexVelmora3::MaxParameterRecords)));
}

// Type 7 is none of the known codes. The value is then read up to its zero byte as text, which
// keeps the reader in step with the records and the checksum that follow.
void TestLumexVelmora3::unknownTypeReadsAsText()
{
    Velmora3Rig rig;
    rig.camera.setRecords(basicRecords() + QList<BlockRecord>{{"odd", 7, QByteArray("x7")}});
    QVERIFY(rig.open());
    QCOMPARE(rig.parameter("odd")->type(), DeviceParameter::String);
    QCOMPARE(rig.parameter("odd")->value().toString(), QStringLiteral("x7"));
}

void TestLumexVelmora3::overlongStringFailsTheRead()
{
    Velmora3Rig rig;
    // The record is 04, "text" and type 00, then 10000 characters, which is one more than the
    // reader takes. The two zeros would close the text and the block.
    QByteArray block = QByteArray::fromHex("047465787400") + QByteArray(10000, 'x');
    block += QByteArray(2, '\0');
    // The reply is captured by reference, so assigning a new block below changes what the next
    // read receives.
    SimulatedTransport transport([&](const QByteArray &bytes) -> QByteArray {
        return bytes == QByteArray::fromHex("C1") ? block : QByteArray();
    });
    rig.device.openOn(&transport);
    QVERIFY(!rig.device.readDeviceParams());

    // 9999 characters are still a value.
    block = QByteArray::fromHex("047465787400") + QByteArray(9999, 'x') + QByteArray(2, '\0');
    // This byte stands in the checksum's place. The block actually XORs to 0x61, since the 9999
    // equal characters reduce to one, but a mismatch does not fail the read, so a zero is enough
    // here.
    block.append('\0');
    QVERIFY(rig.device.readDeviceParams());
    QCOMPARE(rig.device.parameters().value(0)->value().toString().size(), 9999);
}

void TestLumexVelmora3::openTakesTheIdentity()
{
    Velmora3Rig rig;
    rig.camera.setRecords(basicRecords(640, 480)
                          + QList<BlockRecord>{{"mystery", 1, 4}, {"battery", 1, 80}});
    // The spies are attached before the open, since the signals under test are emitted during it.
    QSignalSpy sizeSpy(&rig.device, &LumexDevice::imageSizeChanged);
    QSignalSpy chipSpy(&rig.device, &LumexDevice::chipIdChanged);
    QSignalSpy listSpy(&rig.device, &LumexDevice::parametersChanged);
    QVERIFY(rig.open());
    QCOMPARE(rig.device.chipId(), QStringLiteral("CHIP-3"));
    QCOMPARE(rig.device.imageSize(), QSize(640, 480));
    QVERIFY(sizeSpy.count() >= 1);
    QCOMPARE(chipSpy.count(), 1);
    QCOMPARE(listSpy.count(), 1);
    // Without a "device_type" record the type falls back to VELMORA3, which requires calibration
    // and limits "hi_volt" to 500. The battery is detected simply from the presence of its record.
    QCOMPARE(rig.device.type(), DeviceType::VELMORA3);
    QVERIFY(rig.device.calibrationRequired());
    QVERIFY(rig.device.hasBattery());

    const DeviceParameter *width = rig.parameter("width");
    QVERIFY(width->readOnly());
    QCOMPARE(width->description(), QStringLiteral("Width"));
    const DeviceParameter *chip = rig.parameter("chip_id");
    QVERIFY(chip->readOnly());
    QCOMPARE(chip->description(), QStringLiteral("Chip ID"));
    const DeviceParameter *hiVolt = rig.parameter("hi_volt");
    QCOMPARE(hiVolt->description(), QStringLiteral("Power level"));
    QCOMPARE(hiVolt->max().toInt(), 500);
    QVERIFY(!hiVolt->readOnly());
    // A name the program does not know arrives read-only and becomes writable.
    const DeviceParameter *mystery = rig.parameter("mystery");
    QVERIFY(!mystery->readOnly());
    QVERIFY(mystery->description().isEmpty());
    QVERIFY(!mystery->min().isValid());
    QVERIFY(!mystery->max().isValid());
    QVERIFY(rig.parameter("battery")->readOnly());
}

void TestLumexVelmora3::deviceTypeFromTheBlock_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("hiVoltMax");
    QTest::addColumn<bool>("calibration");
    // The type decides more than a label: Ostrela raises the limit of "hi_volt" to 10000 and needs
    // no calibration, while the other rows keep 500 and require it.
    QTest::newRow("ostrela") << QByteArray("Velmora Ostrela") << int(DeviceType::OSTRELA) << 10000
                             << false;
    QTest::newRow("brevo") << QByteArray("Velmora Brevo") << int(DeviceType::BREVO) << 500 << true;
    QTest::newRow("brevo, small b")
            << QByteArray("Velmora brevo") << int(DeviceType::BREVO) << 500 << true;
    QTest::newRow("vintaro") << QByteArray("Velmora Vintaro") << int(DeviceType::VINTARO) << 500
                             << true;
    // Matching is case-sensitive. The small b of "brevo" is an accepted spelling, but a small
    // "ostrela" is not recognised and gives the general type.
    QTest::newRow("other case") << QByteArray("velmora ostrela") << int(DeviceType::VELMORA3) << 500
                                << true;
}

void TestLumexVelmora3::deviceTypeFromTheBlock()
{
    QFETCH(QByteArray, text);
    QFETCH(int, type);
    QFETCH(int, hiVoltMax);
    QFETCH(bool, calibration);
    Velmora3Rig rig;
    rig.camera.setRecords(basicRecords() + QList<BlockRecord>{{"device_type", 0, text}});
    QVERIFY(rig.open());
    QCOMPARE(int(rig.device.type()), type);
    QCOMPARE(rig.parameter("hi_volt")->max().toInt(), hiVoltMax);
    QCOMPARE(rig.device.calibrationRequired(), calibration);
    QVERIFY(rig.parameter("device_type")->readOnly());
}

// Size, chip ID and type are taken at the open and then stay fixed, even if a later block
// disagrees. Frames are measured against the size, so a re-read must not change it under a running
// capture.
void TestLumexVelmora3::rereadLeavesTheIdentityAlone()
{
    Velmora3Rig rig;
    rig.camera.setRecords(basicRecords(640, 480)
                          + QList<BlockRecord>{{"device_type", 0, QByteArray("Velmora Brevo")}});
    QVERIFY(rig.open());
    rig.camera.setRecords({{"chip_id", 0, QByteArray("OTHER")},
                           {"width", 1, 320},
                           {"height", 1, 200},
                           {"device_type", 0, QByteArray("Velmora Ostrela")}});
    // Created after the open, so its single signal belongs to the re-read.
    QSignalSpy listSpy(&rig.device, &LumexDevice::parametersChanged);
    QVERIFY(rig.device.readParams());
    QCOMPARE(listSpy.count(), 1);
    QCOMPARE(rig.device.imageSize(), QSize(640, 480));
    QCOMPARE(rig.device.chipId(), QStringLiteral("CHIP-3"));
    QCOMPARE(rig.device.type(), DeviceType::BREVO);
    // The re-read replaces the parameter objects, and the description and read-only mark that the
    // open put on "width" are not applied again. "device_type" is still read-only.
    QVERIFY(!rig.parameter("width")->readOnly());
    QVERIFY(rig.parameter("width")->description().isEmpty());
    QVERIFY(rig.parameter("device_type")->readOnly());
}

void TestLumexVelmora3::unusableGeometryRefusesTheOpen_data()
{
    QTest::addColumn<QList<BlockRecord>>("records");
    QTest::newRow("no size") << QList<BlockRecord>{{"chip_id", 0, QByteArray("C")}};
    QTest::newRow("zero width") << basicRecords(0, 10);
    QTest::newRow("negative height") << basicRecords(10, -3);
    // A side of 4097 is already too large. In the next row, 10 x 2000000000 would not fit in a
    // 32-bit integer, so the sides have to be checked before they are multiplied.
    QTest::newRow("too wide") << basicRecords(4097, 10);
    QTest::newRow("far too high") << basicRecords(10, 2000000000);
}

void TestLumexVelmora3::unusableGeometryRefusesTheOpen()
{
    QFETCH(QList<BlockRecord>, records);
    Velmora3Rig rig;
    rig.camera.setRecords(records);
    QVERIFY(!rig.open());
    QVERIFY(logText().contains("Wrong image size"));
}

// A failed readParams() clears the old list and still announces the change once, so listeners do
// not go on showing values that are no longer held.
void TestLumexVelmora3::failedReadEmptiesTheList()
{
    Velmora3Rig rig;
    QVERIFY(rig.open());
    rig.camera.checksumOverride = -2;
    QSignalSpy listSpy(&rig.device, &LumexDevice::parametersChanged);
    QVERIFY(!rig.device.readParams());
    QVERIFY(rig.device.parameters().isEmpty());
    QCOMPARE(listSpy.count(), 1);
}

void TestLumexVelmora3::rawAndRunLengthFrames()
{
    Velmora3Rig rig;
    QVERIFY(rig.open());
    // With processing off the frames come out exactly as decoded and can be compared byte for
    // byte.
    rig.device.setProcessImage(false);
    // The first byte of a frame is its format. 00 is followed by the five raw bytes; 01 is
    // followed by pairs of count and value, so 03 10 02 20 unfolds to 10 10 10 20 20, again five
    // bytes.
    rig.camera.exposures
            = {exposure({QByteArray::fromHex("000102030405"), QByteArray::fromHex("0103100220")})};
    QByteArrayList frames;
    bool flag = false;
    QVERIFY(rig.device.scanImages(frames, &flag, 0, false));
    QCOMPARE(frames.size(), 2);
    QCOMPARE(frames.at(0), QByteArray::fromHex("0102030405"));
    QCOMPARE(frames.at(1), QByteArray::fromHex("1010102020"));
    QVERIFY(flag);
    QCOMPARE(rig.camera.exposureRequests, QByteArrayList{QByteArray::fromHex("C2")});
    const QString log = logText();
    QVERIFY(log.contains("Receive image 0/2"));
    QVERIFY(log.contains("Receive image 1/2"));
    QVERIFY(log.contains("Uncompressed image"));
    QVERIFY(log.contains("Received bytes 5/5"));
    QVERIFY(log.contains("Compressed image"));
    // The frame ended with its last run: nothing more was read.
    QVERIFY(rig.transport.pending().isEmpty());
}

void TestLumexVelmora3::runErrors_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("badImages");
    // Three bytes are decoded from 03 10, then a count of zero ends the frame at 3 of 5. A frame
    // that is too short is kept as a bad image.
    QTest::newRow("zero count") << QByteArray::fromHex("01031000") << "Image too small: 3/5" << 1;
    // The runs 03 10 and 04 20 add up to 7 bytes where 5 fit. An overflowing frame is dropped
    // without being kept, as is one with an unknown format.
    QTest::newRow("overflow") << QByteArray::fromHex("0103100420") << "To many image bytes 7/5"
                              << 0;
    QTest::newRow("unknown format") << QByteArray::fromHex("07") << "Wrong image format: 7" << 0;
}

void TestLumexVelmora3::runErrors()
{
    QFETCH(QByteArray, image);
    QFETCH(QString, message);
    QFETCH(int, badImages);
    Velmora3Rig rig;
    QVERIFY(rig.open());
    const int before = badImageCount();
    // The faulty reply is used up by the first attempt and the good one by the second, so the scan
    // succeeds after exactly one re-synchronisation and returns a single frame.
    rig.camera.exposures = {exposure({image}), exposure({QByteArray::fromHex("000102030405")})};
    QByteArrayList frames;
    bool flag = false;
    QVERIFY(rig.device.scan(frames, &flag, 0, false));
    QVERIFY(logText().contains(message));
    QVERIFY(logText().contains("Try to make scan again 0/5"));
    QCOMPARE(badImageCount() - before, badImages);
    QCOMPARE(rig.camera.identificationRequests, 1);
    QCOMPARE(frames.size(), 1);
}

void TestLumexVelmora3::shortRawFrameIsKeptAndRetried()
{
    Velmora3Rig rig;
    QVERIFY(rig.open());
    const int before = badImageCount();
    // Format 00 promises five raw bytes but two arrive. Calling receiveImages() directly shows the
    // result of the exchange itself, without the repeats that scan() adds.
    rig.camera.exposures = {exposure({QByteArray::fromHex("000102")})};
    QByteArrayList frames;
    QVERIFY(!rig.device.receiveImages(frames, nullptr, 0));
    QVERIFY(logText().contains("Received bytes 2/5"));
    QCOMPARE(badImageCount() - before, 1);
    QVERIFY(frames.isEmpty());

    // No images in the answer.
    rig.camera.exposures = {QByteArray(1, '\0')};
    QVERIFY(!rig.device.receiveImages(frames, nullptr, 0));
    QVERIFY(logText().contains("Wrong number of images"));
}

void TestLumexVelmora3::oversizedExposureIsRefused_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("accepted");
    // The limit applies to the whole exposure, not to one frame: four frames of the largest side
    // are accepted and five are refused.
    QTest::newRow("four frames of the largest size") << 4 << true;
    QTest::newRow("five") << 5 << false;
    QTest::newRow("255") << 255 << false;
}

void TestLumexVelmora3::oversizedExposureIsRefused()
{
    QFETCH(int, count);
    QFETCH(bool, accepted);
    Velmora3Rig rig;
    const int side = LumexVelmora3::MaxImageSide;
    rig.camera.setRecords(basicRecords(side, side));
    QVERIFY(rig.open());
    rig.device.setProcessImage(false);
    // Each frame run-length coded in runs of 255 bytes, a few bytes on the wire
    // for 16 MB in memory.
    QByteArray frame(1, '\x01');
    const qint64 total = qint64(side) * side;
    // For a side of 4096 the total is 16777216, which is 65793 runs of 255 and one byte left over.
    // The last run is therefore written as a count of 01; a side whose square leaves another
    // remainder would need a different last count.
    for (qint64 filled = 0; filled < total; filled += 255)
        frame += QByteArray::fromHex(filled + 255 <= total ? "ff07" : "0107");
    // At most five frames follow (enough to tell a refusal from a read).
    const QByteArray reply = exposure(QByteArrayList{frame}) + frame.repeated(qMin(count, 5) - 1);
    // Replaces the count byte that exposure() set to 1 with the count under test. For 255 the
    // reply announces far more frames than it carries.
    rig.camera.exposures = {QByteArray(1, char(count)) + reply.mid(1)};
    QByteArrayList frames;
    QCOMPARE(rig.device.receiveImages(frames, nullptr, 0), accepted);
    if (accepted) {
        QCOMPARE(frames.size(), count);
        QCOMPARE(frames.at(3).size(), int(total));
    } else {
        QVERIFY(frames.isEmpty());
        QVERIFY(logText().contains(QStringLiteral("Exposure too large: %1 images").arg(count)));
        // Refused at the frame count, before any frame was read.
        QCOMPARE(rig.transport.pending(), reply.mid(1));
    }
}

void TestLumexVelmora3::waitTimesFromTheSettings()
{
    // The settings are changed before the rig exists, because the device reads them in its
    // constructor.
    AppConfig *config = AppConfig::instance();
    config->beginGroup("device3");
    config->setValue("firstByteWaitTime", 700);
    config->setValue("imageWaitTime", 3100);
    config->endGroup();
    {
        Velmora3Rig rig;
        QCOMPARE(rig.device.firstByteWaitTime(), 700);
        QCOMPARE(rig.device.imageWaitTime(), 3100);
        QCOMPARE(rig.device.scanAttempts(), 5);
        QVERIFY(rig.open());
        rig.camera.exposures = {exposure({QByteArray::fromHex("000102030405")})};
        rig.transport.timeouts.clear();
        QByteArrayList frames;
        QVERIFY(rig.device.scan(frames, nullptr, 0, false));
        // One exposure waits twice: first with the short time for the camera to begin answering,
        // then with the longer one for the image data.
        QCOMPARE(rig.transport.timeouts, QList<int>({700, 3100}));
    }
    // The value may be set only after the rig above has gone out of scope. Its device writes back
    // 700 and 3100 on destruction and would overwrite the 1.
    config->beginGroup("device3");
    config->setValue("firstByteWaitTime", 1);
    config->endGroup();
    {
        // The destructor writes the values it holds back.
        LumexVelmora3 device;
    }
    config->beginGroup("device3");
    QCOMPARE(config->intValue("firstByteWaitTime", 0), 1);
    QCOMPARE(config->intValue("imageWaitTime", 0), 3100);
    // The settings are shared by the whole run, so ordinary wait times are put back; otherwise
    // later tests would work with a first-byte wait of 1.
    config->setValue("firstByteWaitTime", 500);
    config->setValue("imageWaitTime", 2500);
    config->endGroup();
}

void TestLumexVelmora3::exposureOpcodes_data()
{
    QTest::addColumn<QByteArray>("deviceType");
    QTest::addColumn<int>("finger");
    QTest::addColumn<QByteArray>("sent");
    // A Vintaro gets the finger number as a second byte after C3, for 0 to 9. Outside that range,
    // or on another type, the plain C2 exposure is sent without a finger.
    QTest::newRow("vintaro, finger 3")
            << QByteArray("Velmora Vintaro") << 3 << QByteArray::fromHex("C303");
    QTest::newRow("vintaro, finger 0")
            << QByteArray("Velmora Vintaro") << 0 << QByteArray::fromHex("C300");
    QTest::newRow("vintaro, finger 9")
            << QByteArray("Velmora Vintaro") << 9 << QByteArray::fromHex("C309");
    QTest::newRow("vintaro, finger -1")
            << QByteArray("Velmora Vintaro") << -1 << QByteArray::fromHex("C2");
    QTest::newRow("vintaro, finger 10")
            << QByteArray("Velmora Vintaro") << 10 << QByteArray::fromHex("C2");
    QTest::newRow("brevo, finger 3")
            << QByteArray("Velmora Brevo") << 3 << QByteArray::fromHex("C2");
}

void TestLumexVelmora3::exposureOpcodes()
{
    QFETCH(QByteArray, deviceType);
    QFETCH(int, finger);
    QFETCH(QByteArray, sent);
    Velmora3Rig rig;
    rig.camera.setRecords(basicRecords() + QList<BlockRecord>{{"device_type", 0, deviceType}});
    QVERIFY(rig.open());
    rig.camera.exposures = {exposure({QByteArray::fromHex("000102030405")})};
    QByteArrayList frames;
    QVERIFY(rig.device.scan(frames, nullptr, finger, false));
    QCOMPARE(rig.camera.exposureRequests, QByteArrayList{sent});
}

void TestLumexVelmora3::allAttemptsFail()
{
    Velmora3Rig rig;
    QVERIFY(rig.open());
    // No exposure reply is queued, so every request goes unanswered. Each of the five attempts is
    // followed by an identification request, the last one included, and the log numbers them from
    // 0 to 4.
    QByteArrayList frames;
    bool flag = false;
    QVERIFY(!rig.device.scan(frames, &flag, 0, false));
    QCOMPARE(rig.camera.exposureRequests.size(), 5);
    QCOMPARE(rig.camera.identificationRequests, 5);
    const QString log = logText();
    for (int i = 0; i < 5; ++i)
        QVERIFY(log.contains(QStringLiteral("Try to make scan again %1/5").arg(i)));
    QVERIFY(!log.contains("Try to make scan again 5/5"));
    QVERIFY(log.contains("Sending [0xc0, 0x00, 0x00, 0xc0]"));
}

void TestLumexVelmora3::failedResynchronisationEndsTheScan()
{
    Velmora3Rig rig;
    QVERIFY(rig.open());
    // Once the identification that follows a failed exposure is unanswered too, the link counts as
    // lost and the remaining attempts are given up after a single exposure request.
    rig.camera.answerIdentification = false;
    QByteArrayList frames;
    QVERIFY(!rig.device.scan(frames, nullptr, 0, false));
    QCOMPARE(rig.camera.exposureRequests.size(), 1);
    QVERIFY(logText().contains("Cant read answer."));
}

void TestLumexVelmora3::fanThroughTheParameterBlock()
{
    Velmora3Rig rig;
    QVERIFY(rig.open());
    // Fan support depends on the "fan_on" record. Without it, turnFan() reports success and sends
    // nothing, so callers need not ask first.
    QVERIFY(!rig.device.fanSupported());
    QCOMPARE(rig.device.fanTimeout(), 0);
    rig.transport.writes.clear();
    QVERIFY(rig.device.turnFan(true));
    QVERIFY(rig.transport.writes.isEmpty());

    rig.camera.setRecords(basicRecords()
                          + QList<BlockRecord>{{"fan_on", 1, 0}, {"fan_timeout", 1, 45}});
    QVERIFY(rig.device.readParams());
    QVERIFY(rig.device.fanSupported());
    QCOMPARE(rig.device.fanTimeout(), 45);
    QVERIFY(rig.device.turnFan(true));
    QCOMPARE(rig.camera.writtenBlocks, QByteArrayList{parameterBlock({{"fan_on", 1, 1}})});
    // Already on: nothing is sent.
    rig.transport.writes.clear();
    // The driver knows the fan is on without a new read, because the written value is also taken
    // over into its own parameter.
    QVERIFY(rig.device.turnFan(true));
    QVERIFY(rig.transport.writes.isEmpty());
}

void TestLumexVelmora3::batteryRefreshBeforeExposures()
{
    const QByteArray frame = QByteArray::fromHex("000102030405");
    {
        Velmora3Rig rig;
        QVERIFY(rig.open());
        // The time since the last read is at least 0 and so exceeds -1 at once. This makes a
        // refresh due without waiting for the real interval.
        rig.device.setRefreshInterval(-1); // every exposure would be due
        rig.camera.exposures = {exposure({frame})};
        QByteArrayList frames;
        QVERIFY(rig.device.scan(frames, nullptr, 0, false));
        QCOMPARE(rig.camera.paramReads, 1); // the open only: no battery
    }
    {
        Velmora3Rig rig;
        rig.camera.setRecords(basicRecords() + QList<BlockRecord>{{"battery", 1, 77}});
        QVERIFY(rig.open());
        QByteArrayList frames;
        rig.camera.exposures = {exposure({frame})};
        QVERIFY(rig.device.scan(frames, nullptr, 0, false));
        QCOMPARE(rig.camera.paramReads, 1); // read within the last minute

        rig.device.setRefreshInterval(-1);
        // The battery value differs from the one read at the open, so 76 in the list can come only
        // from the refresh.
        rig.camera.setRecords(basicRecords() + QList<BlockRecord>{{"battery", 1, 76}});
        rig.camera.exposures = {exposure({frame})};
        QVERIFY(rig.device.scan(frames, nullptr, 0, false));
        QCOMPARE(rig.camera.paramReads, 2);
        QCOMPARE(rig.parameter("battery")->value().toInt(), 76);
        // The re-read came before the exposure.
        const int read = rig.transport.writes.lastIndexOf(QByteArray::fromHex("C1"));
        const int expose = rig.transport.writes.lastIndexOf(QByteArray::fromHex("C2"));
        // lastIndexOf() gives -1 when nothing is found, which would pass the comparison with the
        // exposure's position; hence the separate check for 0.
        QVERIFY(read >= 0 && read < expose);
    }
}

// The worker has to recognise the camera from its identification answer and then open the matching
// driver. The device belongs to the worker, so it is checked before closeDevice().
void TestLumexVelmora3::identificationOpensTheThirdGeneration()
{
    Velmora3Camera camera;
    camera.setRecords(basicRecords()
                      + QList<BlockRecord>{{"fan_on", 1, 1},
                                           {"device_type", 0, QByteArray("Velmora Ostrela")}});
    SimulatedTransport transport(camera.responder(), QStringLiteral("Serial"));
    DeviceWorker worker;
    QVERIFY(worker.identifyDevice(&transport, "sim"));
    LumexDevice *device = worker.currentDevice();
    QVERIFY(device);
    QCOMPARE(device->type(), DeviceType::OSTRELA);
    QCOMPARE(device->chipId(), QStringLiteral("CHIP-3"));
    QCOMPARE(device->imageSize(), QSize(5, 1));
    // The fan is switched off right after connecting.
    QCOMPARE(camera.writtenBlocks, QByteArrayList{parameterBlock({{"fan_on", 1, 0}})});
    worker.closeDevice();
}

void TestLumexVelmora3::workerLoopCapturesWithRetries()
{
    // Declared before the worker's thread, so that it outlives it.
    Velmora3Camera camera;
    camera.setRecords(basicRecords()
                      + QList<BlockRecord>{{"device_type", 0, QByteArray("Velmora Vintaro")}});
    // The first exposure goes unanswered; the second brings a run-length frame.
    camera.exposures = {QByteArray(), exposure({QByteArray::fromHex("010520")})};

    WorkerFixture fixture;
    fixture.worker->setTransportFactory([&camera] {
        return QList<LumexHardware *>{
                new SimulatedTransport(camera.responder(), QStringLiteral("Serial"))};
    });
    fixture.worker->setPreferredHardware(QStringLiteral("Serial"), QString());
    // The recorder is connected before the worker starts, so the first connection signal cannot be
    // missed.
    QueuedRecorder connected(fixture.worker, &DeviceWorker::connectionChanged);
    QList<QByteArrayList> received;
    // The context object lives in the test's thread, so the queued lambda runs there and
    // "received" needs no lock. Being declared after "received", it is destroyed first, which cuts
    // the connection while the list still exists.
    QObject context;
    QObject::connect(
            fixture.worker, &DeviceWorker::imageReceived, &context,
            [&received](const QByteArrayList &images, const QDateTime &, bool, Ellipse *) {
                received.append(images);
            },
            Qt::QueuedConnection);
    fixture.start();
    QVERIFY(connected.waitFor(1));
    QVERIFY(fixture.worker->isConnected());

    fixture.worker->setScanFingerNumber(4);
    fixture.worker->setWorkMode(DeviceWorker::GET_IMAGE);
    // The macro keeps processing events while it waits, which the queued delivery needs. The time
    // limit has to cover the unanswered exposure and the re-synchronisation before the good frame.
    // That frame, 01 05 20, is one run of five bytes of 0x20.
    QTRY_COMPARE_WITH_TIMEOUT(received.size(), 1, 10000);
    QCOMPARE(received.at(0), QByteArrayList{QByteArray(5, char(0x20))});
    // The worker's thread changes the camera's records, so it is stopped before they are read
    // here.
    QVERIFY(fixture.stop());
    const QByteArray fingerRequest = QByteArray::fromHex("C304");
    // The repeated exposure asks for the same finger 4 as the one that went unanswered.
    QCOMPARE(camera.exposureRequests, QByteArrayList({fingerRequest, fingerRequest}));
    QCOMPARE(camera.identificationRequests, 2); // identification and one re-synchronisation
}

VELMORA_TEST_MAIN(TestLumexVelmora3)
#include "tst_lumexvelmora3.moc"
