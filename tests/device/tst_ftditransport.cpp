/*
 * Exercises the FTDI transport against an in-memory driver, so that listing, opening, chip id
 * decoding, reading, writing, time-outs and unplugging are tested without USB hardware. Each test
 * gets a fresh FakeFtdiDriver from init(), plugs chips into it, arms failures where needed and
 * hands it to a LumexHardwareFTDI. It then compares two sides: what the transport reports and what
 * the driver recorded. The last two tests put the same transport under the worker of a
 * WorkerFixture and poll for the connection state. systemDriverReportsAMissingDevice() is the
 * exception that uses the transport's default driver.
 */
#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "app/debuglogger.h"
#include "device/lumexdevice.h"
#include "device/transports/lumexhardwareftdi.h"
#include "tests/device/devicefakes.h"
#include "tests/device/workerfixture.h"
#include "tests/support/fakeftdidriver.h"

#include <QRandomGenerator>
#include <QSet>

#include <memory>

namespace {

FakeFtdiDriver::Chip cameraChip(const QByteArray &serial, quint32 chipId)
{
    FakeFtdiDriver::Chip chip;
    chip.serialNumber = serial;
    // The chip holds the id in its scrambled form, so a test that reads the same id back has gone
    // through the transport's unscrambling.
    FakeFtdiDriver::storeChipId(&chip, chipId);
    return chip;
}

// A chip that answers the identification request as a device of the type id.
FakeFtdiDriver::Chip answeringChip(const QByteArray &serial, quint32 chipId,
                                   const QByteArray &typeId)
{
    FakeFtdiDriver::Chip chip = cameraChip(serial, chipId);
    // The type id is captured by value because the responder runs long after this function has
    // returned. Any other request gets an empty reply, so a read after it finds nothing.
    chip.responder = [typeId](const QByteArray &written) {
        return written == identificationRequest ? identificationReply(typeId) : QByteArray();
    };
    return chip;
}

// Whether the worker's connection state is `connected`. The device lock is
// only tried: the worker holds it while it waits for the device, which is
// answered from this thread.

} // namespace

class TestFtdiTransport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void listsOnlyTheFamilysDevices();
    void listingFailures();
    void openWithoutNameTakesTheFirstListed();
    void openByName();
    void openWithoutDevices();
    void failedOpenStepsReleaseTheHandle_data();
    void failedOpenStepsReleaseTheHandle();
    void chipIdRoundTrip_data();
    void chipIdRoundTrip();
    void chipIdOfEmptyWordsIsTheMask();
    void unscramblingIsABijection();
    void readsAndWrites();
    void timeoutIsStoredWhateverTheDriverSays();
    void closeAndUnplug();
    void systemDriverReportsAMissingDevice();

    void identifiedThroughTheWorker();
    void unpluggingClosesTheDevice();

private:
    // Replaced before each test. The worker tests copy the pointer into their transport factories,
    // so a driver lives on for as long as such a factory does.
    std::shared_ptr<FakeFtdiDriver> m_driver;
};

// Runs once before all tests. The configuration comes from the test data directory, and the log
// folder is given relative to the working directory.
void TestFtdiTransport::initTestCase()
{
    AppConfig::instance()->load(TestSupport::testDataDir() + "config.ini");
    DebugLogger::instance()->init("logs");
}

// Qt Test calls this before each test function and again before each data row, so plugged chips,
// armed failures and recorded calls never carry over.
void TestFtdiTransport::init()
{
    m_driver = std::make_shared<FakeFtdiDriver>();
}

// A chip belongs to the family only if its description matches exactly: lower case and a trailing
// space are both refused. The refused chips still take up entries 0 and 1 of the driver's list,
// which is why the camera's text says "Device: 2" although it is the first item.
void TestFtdiTransport::listsOnlyTheFamilysDevices()
{
    FakeFtdiDriver::Chip other = cameraChip("OTHER1", 1);
    other.description = "lumex camera";
    m_driver->plug(other);
    FakeFtdiDriver::Chip trailing = cameraChip("OTHER2", 2);
    trailing.description = "Lumex Camera ";
    m_driver->plug(trailing);
    FakeFtdiDriver::Chip camera = cameraChip("LX000123", 3);
    // Distinct values show which field each line of the description text comes from. The ID is
    // printed without leading zeros, so 0x04036014 becomes 0x4036014, while the handle is padded
    // to eight digits.
    camera.flags = 0x2;
    camera.type = 0x8;
    camera.id = 0x04036014;
    camera.locId = 0x0;
    m_driver->plug(camera);
    // A full 16-byte serial number buffer without its terminating zero.
    m_driver->plug(cameraChip("ABCDEFGHIJKLMNOP", 4));

    LumexHardwareFTDI transport(m_driver);
    QVERIFY(transport.listDevices());
    const DeviceList items = transport.items();
    QCOMPARE(items.size(), 2);
    QCOMPARE(items.at(0).title, QString("Lumex Camera"));
    QCOMPARE(items.at(0).name, QString("LX000123"));
    // The serial number serves as both name and id, and it is also what setDeviceName() takes
    // further down.
    QCOMPARE(items.at(0).id, QString("LX000123"));
    QCOMPARE(items.at(0).description, QString("Device: 2\n"
                                              " Flags: 0x2\n"
                                              " Type: 0x8\n"
                                              " ID: 0x4036014\n"
                                              " LocId: 0x0\n"
                                              " SerialNumber: LX000123\n"
                                              " Description: Lumex Camera\n"
                                              " ftHandle: 0x00000000\n"));
    QCOMPARE(items.at(1).name, QString("ABCDEFGHIJKLMNOP"));

    // An open device shows its handle.
    transport.setDeviceName("LX000123");
    QVERIFY(transport.open(QIODevice::ReadWrite));
    // The first listing was made while the device was closed and shows a zero handle, so a new
    // listing is needed to pick up the open one.
    QVERIFY(transport.listDevices());
    // Section 7, counted from zero, is the eighth line of the text. With handle 0x1000 it reads
    // "ftHandle: 0x00001000".
    QCOMPARE(transport.items().at(0).description.section('\n', 7, 7),
             QStringLiteral(" ftHandle: 0x%1").arg(transport.handle(), 8, 16, QLatin1Char('0')));
    QCOMPARE(transport.handle(), 0x1000u);
}

// Covers two levels of failure: one unreadable entry costs just that entry and the listing still
// succeeds, while a failed list makes the whole listing fail and leaves no items.
void TestFtdiTransport::listingFailures()
{
    m_driver->plug(cameraChip("FIRST", 1));
    m_driver->plug(cameraChip("SECOND", 2));
    LumexHardwareFTDI transport(m_driver);

    // An entry the driver cannot describe is skipped.
    FakeFtdiDriver::Failures failures;
    failures.info = FakeFtdiDriver::IoError;
    // Entry 0 is FIRST, the chip plugged first, so SECOND is what remains.
    failures.infoFailsFor = {0};
    m_driver->setFailures(failures);
    QVERIFY(transport.listDevices());
    QCOMPARE(transport.items().size(), 1);
    QCOMPARE(transport.items().at(0).name, QString("SECOND"));

    // Without a list there is nothing, and an open without a name fails
    // without a text of its own.
    failures = FakeFtdiDriver::Failures();
    failures.list = FakeFtdiDriver::ListFailed;
    m_driver->setFailures(failures);
    QVERIFY(!transport.listDevices());
    QVERIFY(transport.items().isEmpty());
    // An open without a name depends on a listing of its own, so the armed list failure stops it
    // before a device is chosen.
    QVERIFY(!transport.open(QIODevice::ReadWrite));
    QVERIFY(transport.errorText().isEmpty());
    QVERIFY(m_driver->record().openedSerials.isEmpty());
}

// Without a device name, open() lists the devices and takes the first one. The test also pins down
// the line settings that an open sends to the driver.
void TestFtdiTransport::openWithoutNameTakesTheFirstListed()
{
    m_driver->plug(cameraChip("LX-A", 0xA1A2A3A4));
    m_driver->plug(cameraChip("LX-B", 0xB1B2B3B4));
    LumexHardwareFTDI transport(m_driver);
    QCOMPARE(transport.iconName(), QString("chip.svg"));
    QCOMPARE(transport.name(), QString("FTDI"));
    QVERIFY(transport.autoDetect());

    QVERIFY(transport.open(QIODevice::ReadOnly));
    // The caller asked for ReadOnly, but the transport opens in both directions and unbuffered, so
    // QIODevice keeps no read-ahead of its own that could hide what the driver holds.
    QCOMPARE(transport.openMode(), QIODevice::ReadWrite | QIODevice::Unbuffered);
    QCOMPARE(transport.serialNumber(), QString("LX-A"));
    QCOMPARE(transport.chipId(), QString("A1A2A3A4"));
    QVERIFY(transport.handle() != 0);

    const FakeFtdiDriver::Record record = m_driver->record();
    // A single entry shows that LX-B was not tried as well.
    QCOMPARE(record.openedSerials, QList<QByteArray>{"LX-A"});
    QCOMPARE(record.openHow, quint32(FtdiDriver::OpenBySerialNumber));
    QCOMPARE(record.baudRate, 921600u);
    QCOMPARE(record.flowMode, quint16(0x0100));
    QCOMPARE(record.xon, quint8(0));
    QCOMPARE(record.xoff, quint8(0));
    // No setTimeout() call came before, so 2000 is the transport's default, used for reading and
    // writing alike.
    QCOMPARE(record.readTimeout, 2000u);
    QCOMPARE(record.writeTimeout, 2000u);
    QVERIFY(transport.isAlive());
}

void TestFtdiTransport::openByName()
{
    m_driver->plug(cameraChip("LX-A", 1));
    m_driver->plug(cameraChip("LX-B", 0x00C0FFEE));
    LumexHardwareFTDI transport(m_driver);
    transport.setDeviceName("LX-B");
    QVERIFY(transport.open(QIODevice::ReadWrite));
    QCOMPARE(transport.serialNumber(), QString("LX-B"));
    // The chip id text is padded to eight upper-case digits, so the leading zeros of 0x00C0FFEE
    // stay.
    QCOMPARE(transport.chipId(), QString("00C0FFEE"));
    // The name is opened as given, without a listing.
    QCOMPARE(m_driver->record().openedSerials, QList<QByteArray>{"LX-B"});

    // Another name reopens the transport on that device.
    transport.setDeviceName("LX-A");
    // No open() call follows the new name: setDeviceName() on an open transport reopens it by
    // itself.
    QVERIFY(transport.isOpen());
    QCOMPARE(transport.serialNumber(), QString("LX-A"));
    QCOMPARE(transport.chipId(), QString("00000001"));
    // One open handle means that the handle of LX-B was given back during the switch.
    QCOMPARE(m_driver->record().openHandles, 1);
}

void TestFtdiTransport::openWithoutDevices()
{
    LumexHardwareFTDI transport(m_driver);
    QVERIFY(!transport.open(QIODevice::ReadWrite));
    // Here the listing works but is empty, which has a text of its own. A listing that fails
    // leaves the text empty, as listingFailures() shows.
    QCOMPARE(transport.errorText(), QString("FTDI Device not found."));
    QVERIFY(transport.serialNumber().isEmpty());

    // A named device that is not there.
    transport.setDeviceName("GONE");
    QVERIFY(!transport.open(QIODevice::ReadWrite));
    // A named open skips the listing, so the driver itself refuses, and the number at the end is
    // the status it returned.
    QCOMPARE(transport.errorText(), QString("FTDI Device open error: 1"));
    // Neither attempt got a handle, so the driver must not be asked to close one.
    QCOMPARE(m_driver->record().closes, 0);
}

// The rows follow the steps of an open in their order. A failed open or EEPROM read puts the
// driver's status into the text, while the three settings steps have fixed texts without a number.
void TestFtdiTransport::failedOpenStepsReleaseTheHandle_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("error");
    QTest::newRow("open") << 0 << QString("FTDI Device open error: 2");
    QTest::newRow("baud rate") << 1 << QString("FTDI Set baud rate error");
    QTest::newRow("flow control") << 2 << QString("FTDI Set flow control error");
    QTest::newRow("time-outs") << 3 << QString("FTDI Set timeouts error");
    QTest::newRow("EEPROM word 67") << 4 << QString("FTDI Error: 6");
    // The chip id is spread over words 67 and 68. Failing at the second word checks that a
    // half-read id is not kept.
    QTest::newRow("EEPROM word 68") << 5 << QString("FTDI Error: 6");
}

// Each row breaks one step of open(), checks that the transport is back in its closed state with
// no handle left open, and then opens the same object again without the failure.
void TestFtdiTransport::failedOpenStepsReleaseTheHandle()
{
    QFETCH(int, step);
    QFETCH(QString, error);

    m_driver->plug(cameraChip("LX-1", 0x12345678));
    FakeFtdiDriver::Failures failures;
    // One failure is armed per row, so the steps before it succeed and the error text can come
    // from that step alone.
    switch (step) {
    case 0:
        failures.open = FakeFtdiDriver::DeviceNotOpened;
        break;
    case 1:
        failures.baudRate = FakeFtdiDriver::InvalidParameter;
        break;
    case 2:
        failures.flowControl = FakeFtdiDriver::IoError;
        break;
    case 3:
        failures.timeouts = FakeFtdiDriver::IoError;
        break;
    case 4:
        failures.eeprom = FakeFtdiDriver::EepromReadFailed;
        failures.eepromFailsAt = 67;
        break;
    case 5:
        failures.eeprom = FakeFtdiDriver::EepromReadFailed;
        failures.eepromFailsAt = 68;
        break;
    }
    m_driver->setFailures(failures);

    LumexHardwareFTDI transport(m_driver);
    transport.setDeviceName("LX-1");
    QVERIFY(!transport.open(QIODevice::ReadWrite));
    QVERIFY(!transport.isOpen());
    QCOMPARE(transport.errorText(), error);
    QCOMPARE(transport.handle(), 0u);
    QVERIFY(transport.chipId().isEmpty());
    // A device that did not open leaves the serial number it was asked by.
    QCOMPARE(transport.serialNumber(), step == 0 ? QString("LX-1") : QString());
    QCOMPARE(m_driver->record().openHandles, 0);
    // Nothing is closed when nothing was opened.
    QCOMPARE(m_driver->record().closes, step == 0 ? 0 : 1);

    // The same device opens at the next attempt.
    m_driver->setFailures(FakeFtdiDriver::Failures());
    // The name is not set again: it survives the failed attempt even in the rows where
    // serialNumber() was cleared.
    QVERIFY(transport.open(QIODevice::ReadWrite));
    QCOMPARE(transport.chipId(), QString("12345678"));
    // A successful open also removes the error text of the failed one.
    QVERIFY(transport.errorText().isEmpty());
}

void TestFtdiTransport::chipIdRoundTrip_data()
{
    QTest::addColumn<quint32>("chipId");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0u << QString("00000000");
    QTest::newRow("small") << 0x1Fu << QString("0000001F");
    QTest::newRow("all bits") << 0xFFFFFFFFu << QString("FFFFFFFF");
    QTest::newRow("mixed") << 0xDEADBEEFu << QString("DEADBEEF");
    // This is the id whose stored form is all zero bits, the reverse of
    // chipIdOfEmptyWordsIsTheMask().
    QTest::newRow("the mask") << LumexHardwareFTDI::ChipIdMask << QString("0B5E3A71");
}

void TestFtdiTransport::chipIdRoundTrip()
{
    QFETCH(quint32, chipId);
    QFETCH(QString, text);
    m_driver->plug(cameraChip("LX-1", chipId));
    LumexHardwareFTDI transport(m_driver);
    // No name is set, so the only plugged chip is opened as the first listed.
    QVERIFY(transport.open(QIODevice::ReadWrite));
    QCOMPARE(transport.chipId(), text);
}

// Writes the two words directly instead of through storeChipId(), so the expected id does not
// depend on the fake's scrambling. A stored zero stays zero under the permutation, and the final
// XOR leaves the mask itself.
void TestFtdiTransport::chipIdOfEmptyWordsIsTheMask()
{
    FakeFtdiDriver::Chip chip;
    chip.serialNumber = "LX-0";
    chip.eeprom[67] = 0x0000;
    chip.eeprom[68] = 0x0000;
    m_driver->plug(chip);
    LumexHardwareFTDI transport(m_driver);
    QVERIFY(transport.open(QIODevice::ReadWrite));
    QCOMPARE(transport.chipId(), QString("0B5E3A71"));
}

void TestFtdiTransport::unscramblingIsABijection()
{
    // Every permuted byte is hit once, so no two stored values share a chip id.
    QSet<quint32> images;
    // The values 0 to 255 vary the lowest byte while the other three stay zero. XOR with the mask
    // takes the constant part away and leaves the permuted value, and 256 different results from
    // 256 inputs mean no collision.
    for (quint32 byte = 0; byte < 256; ++byte)
        images.insert(LumexHardwareFTDI::unscrambleChipId(byte) ^ LumexHardwareFTDI::ChipIdMask);
    QCOMPARE(images.size(), 256);

    // The fixed seed gives the same 10000 ids in each run, so a failure can be repeated. This part
    // covers whole 32-bit values, where the loop above covers one byte.
    QRandomGenerator random(20261217);
    for (int i = 0; i < 10000; ++i) {
        const quint32 chipId = random.generate();
        QCOMPARE(LumexHardwareFTDI::unscrambleChipId(FakeFtdiDriver::scrambleChipId(chipId)),
                 chipId);
    }
}

void TestFtdiTransport::readsAndWrites()
{
    FakeFtdiDriver::Chip chip = cameraChip("LX-1", 7);
    // The echo with one byte added makes the lengths tell: three bytes written give four to read.
    chip.responder = [](const QByteArray &written) { return written + QByteArray("!"); };
    m_driver->plug(chip);
    LumexHardwareFTDI transport(m_driver);
    QVERIFY(transport.open(QIODevice::ReadWrite));

    // Bytes left over from before a write are dropped first.
    m_driver->queue("LX-1", "stale");
    QCOMPARE(transport.bytesAvailable(), 5);
    QCOMPARE(transport.write("abc", 3), 3);
    QCOMPARE(m_driver->record().written, QByteArray("abc"));
    // Four bytes are the reply "abc!" alone. With the five stale bytes kept there would be nine.
    QCOMPARE(transport.bytesAvailable(), 4);

    // A read that ends at the driver's time-out gives what came.
    char buffer[12];
    QCOMPARE(transport.read(buffer, 12), 4);
    QCOMPARE(QByteArray(buffer, 4), QByteArray("abc!"));
    QVERIFY(transport.errorText().isEmpty());
    // The driver is asked for all twelve bytes in one call, not just for the four that were
    // waiting.
    QCOMPARE(m_driver->record().readCounts.last(), 12u);

    FakeFtdiDriver::Failures failures;
    failures.read = FakeFtdiDriver::IoError;
    failures.write = FakeFtdiDriver::InvalidHandle;
    m_driver->setFailures(failures);
    // A failed read returns 0 and not -1, so the error text is what tells a failure from a read
    // that timed out with no data.
    QCOMPARE(transport.read(buffer, 12), 0);
    QCOMPARE(transport.errorText(), QString("Failed to read the data, error: 5"));
    QCOMPARE(transport.write("abc", 3), 0);
    QCOMPARE(transport.errorText(), QString("Failed to write the data, error: 3"));
}

// The return value of setTimeout() tells whether the driver took the value, and timeout() tells
// what the transport will use. The two are independent: a refused value is stored all the same.
void TestFtdiTransport::timeoutIsStoredWhateverTheDriverSays()
{
    m_driver->plug(cameraChip("LX-1", 7));
    LumexHardwareFTDI transport(m_driver);

    // Closed: the driver refuses, the value is kept for the next open.
    QVERIFY(!transport.setTimeout(500));
    QCOMPARE(transport.timeout(), 500);
    QVERIFY(transport.open(QIODevice::ReadWrite));
    // The 500 stored while closed replaces the default of 2000 in both directions.
    QCOMPARE(m_driver->record().readTimeout, 500u);
    QCOMPARE(m_driver->record().writeTimeout, 500u);

    QVERIFY(transport.setTimeout(300));
    QCOMPARE(m_driver->record().readTimeout, 300u);

    FakeFtdiDriver::Failures failures;
    failures.timeouts = FakeFtdiDriver::IoError;
    m_driver->setFailures(failures);
    QVERIFY(!transport.setTimeout(900));
    QCOMPARE(transport.timeout(), 900);
}

void TestFtdiTransport::closeAndUnplug()
{
    m_driver->plug(cameraChip("LX-1", 7));
    LumexHardwareFTDI transport(m_driver);
    QVERIFY(!transport.isAlive());
    QVERIFY(transport.open(QIODevice::ReadWrite));
    QVERIFY(transport.isAlive());

    m_driver->unplug("LX-1");
    // The transport was not closed, so the loss shows only because isAlive() reflects the state of
    // the driver's device.
    QVERIFY(!transport.isAlive());
    QCOMPARE(transport.bytesAvailable(), 0);

    transport.close();
    QVERIFY(!transport.isOpen());
    QCOMPARE(transport.handle(), 0u);
    QVERIFY(transport.chipId().isEmpty());
    QVERIFY(transport.serialNumber().isEmpty());
    // Closing must still reach the driver after the device has gone, or its handle would stay
    // open.
    QCOMPARE(m_driver->record().closes, 1);
    QCOMPARE(m_driver->record().openHandles, 0);
}

void TestFtdiTransport::systemDriverReportsAMissingDevice()
{
    // The libftdi driver of this machine: whatever USB it sees, there is no
    // device with this serial number.
    LumexHardwareFTDI transport;
    // The result is ignored because it depends on the machine. The loop below may run over no
    // entries at all.
    transport.listDevices();
    for (const DeviceListEntry &entry : transport.items())
        QCOMPARE(entry.title, QString("Lumex Camera"));
    transport.setDeviceName("NO-SUCH-DEVICE");
    QVERIFY(!transport.open(QIODevice::ReadWrite));
    QVERIFY(transport.errorText().startsWith("FTDI Device open error: "));
    // Status 0 would mean that the driver reported success for an open that failed.
    QVERIFY(transport.errorText() != QString("FTDI Device open error: 0"));
    QVERIFY(!transport.isAlive());
    QVERIFY(!transport.setTimeout(100));
}

// Runs the whole path: the factory makes the transport, the preferred name picks the chip, the
// identification reply picks the device class, and the chip's EEPROM supplies the chip id.
void TestFtdiTransport::identifiedThroughTheWorker()
{
    m_driver->plug(answeringChip("LX-OLD", 0x11223344, "05vidcam"));
    m_driver->plug(answeringChip("LX-NEW", 0x55667788, "05vidcam"));
    // With a local copy the factory captures the shared pointer itself and not the test object.
    std::shared_ptr<FakeFtdiDriver> driver = m_driver;

    WorkerFixture fixture;
    fixture.worker->setTransportFactory(
            [driver] { return QList<LumexHardware *>{new LumexHardwareFTDI(driver)}; });
    // A first-generation device takes its chip id from the chip.
    fixture.worker->setDeviceFactory([](const QString &typeId) -> LumexDevice * {
        if (typeId == "05vidcam")
            return new FakeProtocolDevice(DeviceType::VELMORA, QString(), nullptr);
        return nullptr;
    });
    // The preferred chip is the second one plugged, so simply taking the first listed would fail
    // this test. Preference and factories are set before start(), ready for the worker's first
    // attempt.
    fixture.worker->setPreferredHardware("FTDI", "LX-NEW");
    fixture.start();
    QTRY_VERIFY_WITH_TIMEOUT(connectionIs(fixture, true), 10000);
    {
        // The worker uses the device under the same mutex. The lock ends with this block, so that
        // the worker is not held up when stop() is called.
        QMutexLocker locker(&fixture.worker->deviceMutex);
        LumexDevice *device = fixture.worker->currentDevice();
        QVERIFY(device);
        QCOMPARE(device->type(), DeviceType::VELMORA);
        QCOMPARE(device->chipId(), QString("55667788"));
        QCOMPARE(device->serialNumber(), QString("LX-NEW"));
    }
    // Exactly one identification request was written, and the next check shows that LX-OLD was
    // never opened for it.
    QCOMPARE(m_driver->record().written, identificationRequest);
    QCOMPARE(m_driver->record().openedSerials, QList<QByteArray>{"LX-NEW"});
    QVERIFY(fixture.stop());
}

void TestFtdiTransport::unpluggingClosesTheDevice()
{
    m_driver->plug(answeringChip("LX-1", 0x0BADCAFE, "emulator"));
    std::shared_ptr<FakeFtdiDriver> driver = m_driver;

    WorkerFixture fixture;
    // A short tick lets the worker notice the unplugged device soon.
    fixture.worker->setTickInterval(50);
    // No device factory is set here, so the "emulator" reply is turned into a device by the
    // worker's own default.
    fixture.worker->setTransportFactory(
            [driver] { return QList<LumexHardware *>{new LumexHardwareFTDI(driver)}; });
    fixture.start();
    QTRY_VERIFY_WITH_TIMEOUT(connectionIs(fixture, true), 10000);
    {
        QMutexLocker locker(&fixture.worker->deviceMutex);
        QVERIFY(fixture.worker->isConnected());
        QCOMPARE(fixture.worker->currentDevice()->type(), DeviceType::EMULATOR);
        QCOMPARE(fixture.worker->currentDevice()->serialNumber(), QString("LX-1"));
    }

    m_driver->unplug("LX-1");
    QTRY_VERIFY_WITH_TIMEOUT(connectionIs(fixture, false), 10000);
    // The handle is polled separately because the connection state may change before the transport
    // has given the handle back.
    QTRY_COMPARE_WITH_TIMEOUT(m_driver->record().openHandles, 0, 10000);
    QVERIFY(fixture.stop());
}

VELMORA_TEST_MAIN(TestFtdiTransport)
#include "tst_ftditransport.moc"
