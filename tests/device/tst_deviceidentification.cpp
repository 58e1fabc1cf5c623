/*
 * Tests how DeviceWorker finds and identifies a device on its own thread, with scripted transports
 * and fake protocol devices in place of hardware. A test fills a Scripts object, hands its factory
 * to the worker, attaches recorders and then starts the fixture. The worker lists and opens the
 * transports, and the type id in the reply decides which device object is made. Results are read
 * from recorded signals, the log, atomic counters and, under deviceMutex, the current device.
 * Scripts is declared before the fixture so that it outlives the worker that uses it.
 */
#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "app/debuglogger.h"
#include "device/lumexdevice.h"
#include "device/transports/lumexhardwareemulator.h"
#include "tests/device/devicefakes.h"
#include "tests/device/workerfixture.h"

#include <QFile>

#include <atomic>
#include <memory>

namespace {

using TestSupport::logText;

// The transports of one test, built by the worker on its thread; pointers
// stay valid until the worker's loop ends.
struct Scripts
{
    // Has to be filled before the worker starts, because the factory reads it on the worker's
    // thread.
    QList<TransportScript> transports;
    bool withEmulator = false;
    // Holds the scripted transports in the order of the scripts. The emulator is not entered, so
    // index 0 is the first script with or without it. Tests read the list after waiting for
    // something the worker does later.
    QList<ScriptedTransport *> made;
    // Listings of the scripted transports: one per detection pass and transport.
    std::atomic_int listings{0};

    // The returned function keeps a pointer to this object, so the object must stay in place while
    // the worker can call it.
    DeviceWorker::TransportFactory factory()
    {
        return [this] {
            QList<LumexHardware *> list;
            // Taken by value, so the counter can be attached to the copy without changing the
            // stored script.
            for (TransportScript script : qAsConst(transports)) {
                script.listCounter = &listings;
                auto *t = new ScriptedTransport(script);
                made.append(t);
                list.append(t);
            }
            // The emulator goes to index 2, its place in the program's list, or to the end if
            // fewer are scripted: with one transport it lands at index 1.
            if (withEmulator)
                list.insert(qMin(2, list.size()), new LumexHardwareEmulator);
            return list;
        };
    }
};

} // namespace

class TestDeviceIdentification : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void automaticDetectionTakesTheFirstTransport();
    void emulatorOnlyWhenChosen();
    void unmatchedPreferredNameRepeats();
    void refusedReplies_data();
    void refusedReplies();
    void protocol1OutsideFtdiNeedsDriverFix();
    void protocol1OnFtdiTakesTheChipId();
    void fanOffForThirdGeneration_data();
    void fanOffForThirdGeneration();
    void missingChipIdIsRefused();
    void changingThePreferredNameReconnects();

private:
    // Must be called before the fixture starts, so that the first identification already gets the
    // fakes.
    void makeDevices(WorkerFixture &fixture);

    // Atomic because the fake devices count on the worker's thread while the test reads it.
    std::atomic_int m_fanOffCalls{0};
    // Read by the device factory on the worker's thread; a test that changes it does so before
    // starting the worker.
    QString m_fakeChip = QStringLiteral("C0FFEE");
};

void TestDeviceIdentification::initTestCase()
{
    // The configuration and the log must be ready before a worker runs, as the tests search the
    // log for its messages.
    AppConfig::instance()->load(TestSupport::testDataDir() + "config.ini");
    DebugLogger::instance()->init("logs");
}

void TestDeviceIdentification::init()
{
    // Runs before each test and each data row, so a search in the log finds messages of the
    // current one. Outside a data row the tag is null and adds nothing to the line below.
    DebugLogger::instance()->clear();
    // A line of its own, so that no message of this test folds into an earlier one.
    DebugLogger::instance()->write(QString::fromLatin1(QTest::currentTestFunction())
                                   + QLatin1Char(' ')
                                   + QString::fromLatin1(QTest::currentDataTag()));
    // Both are reset because a test may change them; a chip id cleared in one test would make the
    // next one fail.
    m_fanOffCalls = 0;
    m_fakeChip = QStringLiteral("C0FFEE");
}

void TestDeviceIdentification::makeDevices(WorkerFixture &fixture)
{
    // Stand-ins for the protocol generations of the hardware.
    fixture.worker->setDeviceFactory([this](const QString &typeId) -> LumexDevice * {
        // The first generation gets no chip id of its own; its tests show that the id has to come
        // from the transport.
        if (typeId == "05vidcam")
            return new FakeProtocolDevice(DeviceType::VELMORA, QString(), &m_fanOffCalls);
        if (typeId == "tvelbase")
            return new FakeProtocolDevice(DeviceType::VELMORA2, m_fakeChip, &m_fanOffCalls);
        if (typeId == "velmora3")
            return new FakeProtocolDevice(DeviceType::VELMORA3, m_fakeChip, &m_fanOffCalls);
        // Ids without a fake go to the program's own function, so the refusal of an unknown id is
        // tested on real code.
        return DeviceWorker::createDevice(typeId);
    });
}

void TestDeviceIdentification::automaticDetectionTakesTheFirstTransport()
{
    Scripts scripts;
    TransportScript ftdi;
    ftdi.reply = identificationReply("tvelbase");
    ftdi.serialNumber = "SER-1";
    // The copy answers just as well as the first transport, so its staying untouched shows that
    // the order decided.
    TransportScript bluetooth = ftdi;
    bluetooth.name = "Bluetooth";
    scripts.transports = {ftdi, bluetooth};
    scripts.withEmulator = true;

    WorkerFixture fixture;
    fixture.worker->setTransportFactory(scripts.factory());
    makeDevices(fixture);
    // Recorders are attached before start(); signals sent earlier than that would be lost.
    QueuedRecorder connected(fixture.worker, &DeviceWorker::connectionChanged);
    QueuedRecorder connecting(fixture.worker, &DeviceWorker::connecting);
    QueuedRecorder listed(fixture.worker, &DeviceWorker::hardwareItemListChanged);
    fixture.start();
    QVERIFY(connected.waitFor(1));

    {
        // The device belongs to the worker, which may delete it on its own thread, so it is used
        // under the mutex. The block gives the mutex back before the remaining checks.
        QMutexLocker locker(&fixture.worker->deviceMutex);
        LumexDevice *device = fixture.worker->currentDevice();
        QVERIFY(device);
        QCOMPARE(device->type(), DeviceType::VELMORA2);
        // The serial number comes from the transport, the chip id from the device object.
        QCOMPARE(device->serialNumber(), QString("SER-1"));
        QCOMPARE(device->chipId(), QString("C0FFEE"));
        QCOMPARE(fixture.worker->currentTransport(), scripts.made.at(0));
    }
    // These four bytes are all that was written to the transport up to the connection.
    QCOMPARE(scripts.made.at(0)->written(), QByteArray::fromHex("c00000c0"));
    // Detection stops at the first match: the second transport was not even asked for its list.
    QCOMPARE(scripts.made.at(1)->listCount.load(), 0);
    QCOMPARE(listed.count(), 1);
    QCOMPARE(listed.arg(0).toString(), QString("FTDI"));
    QCOMPARE(connecting.count(), 2);
    // The argument tells the start of an attempt, true, from its end, false.
    QCOMPARE(connecting.arg(0).toBool(), true);
    QCOMPARE(connecting.arg(1).toBool(), false);
    QCOMPARE(m_fanOffCalls.load(), 0); // second generation: the fan stays as it is
    QTRY_VERIFY(logText().contains("Device VELMORA2 opened. ChipID: C0FFEE Serial: SER-1"));
    // The whole pass is one log entry.
    QVERIFY(logText().contains("FTDI hardware device list:\nScripted device-1\nDevice opened"));
    // Automatic detection leaves the emulator out, although it is in the transport list.
    QVERIFY(!logText().contains("Emulator hardware device list:"));
    QVERIFY(fixture.stop());
}

void TestDeviceIdentification::emulatorOnlyWhenChosen()
{
    Scripts scripts;
    TransportScript ftdi;
    ftdi.reply = identificationReply("tvelbase");
    scripts.transports = {ftdi};
    scripts.withEmulator = true;

    WorkerFixture fixture;
    fixture.worker->setTransportFactory(scripts.factory());
    // Set before start(), so that the first pass already looks for the emulator. No fakes are
    // installed; the program's own device class is made.
    fixture.worker->setPreferredHardware("Emulator", QString());
    QueuedRecorder connected(fixture.worker, &DeviceWorker::connectionChanged);
    fixture.start();
    QVERIFY(connected.waitFor(1));
    {
        QMutexLocker locker(&fixture.worker->deviceMutex);
        QVERIFY(fixture.worker->currentDevice());
        QCOMPARE(fixture.worker->currentDevice()->type(), DeviceType::EMULATOR);
        QCOMPARE(fixture.worker->currentDevice()->chipId(), QString("490048000351373135383134"));
    }
    // The FTDI transport would have answered correctly, yet a fixed choice keeps it from being
    // listed.
    QCOMPARE(scripts.made.at(0)->listCount.load(), 0);
    QTRY_VERIFY(logText().contains("Preffered hardware: Emulator ()"));
    QVERIFY(fixture.stop());
}

void TestDeviceIdentification::unmatchedPreferredNameRepeats()
{
    Scripts scripts;
    TransportScript ftdi;
    ftdi.reply = identificationReply("tvelbase");
    scripts.transports = {ftdi};

    WorkerFixture fixture;
    fixture.worker->setTransportFactory(scripts.factory());
    fixture.worker->setPreferredHardware("FTDI", "no-such-device");
    fixture.start();
    // With a single transport, three listings mean three passes: a failed search is repeated and
    // not given up.
    QTRY_VERIFY_WITH_TIMEOUT(scripts.listings.load() >= 3, 10000);
    QTRY_VERIFY(logText().contains("No suitable devices found."));
    // The name is compared with the listing before opening, so a device that does not match is
    // left alone.
    QCOMPARE(scripts.made.at(0)->openCount.load(), 0);
    QVERIFY(!fixture.worker->isConnected());
    QVERIFY(fixture.stop());
}

void TestDeviceIdentification::refusedReplies_data()
{
    // A row breaks one step, either listing, opening or the reply, and names the log message that
    // step must leave.
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("openOk");
    QTest::addColumn<bool>("listOk");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("message");

    const QStringList one{"device-1"};
    QByteArray wrongSum = identificationReply("05vidcam");
    // XOR with 1 flips the lowest bit, so the byte differs whatever it was: 0x30 becomes 0x31.
    wrongSum[11] = char(wrongSum.at(11) ^ 0x01);
    QByteArray wrongHeader = identificationReply("tvelbase");
    // A changed second byte is reported with the same message as a wrong checksum.
    wrongHeader[1] = 0x01;
    QTest::newRow("checksum") << wrongSum << true << true << one
                              << "Can't get serial number: invalid checksum";
    QTest::newRow("header") << wrongHeader << true << true << one
                            << "Can't get serial number: invalid checksum";
    // Cutting to 11 bytes leaves the reply incomplete. The message is compared up to the colon, so
    // the reason after it is left open.
    QTest::newRow("short") << identificationReply("tvelbase").left(11) << true << true << one
                           << "Can't get serial number: ";
    // The reply is well formed, so it passes the checksum and is refused for its id, which the
    // message repeats.
    QTest::newRow("unknown id") << identificationReply("toaster1") << true << true << one
                                << "Wrong serial number: toaster1";
    // The text after the colon is the error given by the scripted transport, passed on into the
    // log.
    QTest::newRow("no open") << identificationReply("tvelbase") << false << true << one
                             << "Can't open FTDI device: scripted open failure";
    QTest::newRow("no list") << identificationReply("tvelbase") << true << false << one
                             << "Error list devices";
    // A listing that succeeds without entries has a message different from a listing that fails.
    QTest::newRow("empty list") << identificationReply("tvelbase") << true << true << QStringList()
                                << "List empty";
}

void TestDeviceIdentification::refusedReplies()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, openOk);
    QFETCH(bool, listOk);
    QFETCH(QStringList, entries);
    QFETCH(QString, message);

    Scripts scripts;
    TransportScript ftdi;
    ftdi.reply = reply;
    ftdi.openOk = openOk;
    ftdi.listOk = listOk;
    ftdi.entries = entries;
    scripts.transports = {ftdi};

    WorkerFixture fixture;
    fixture.worker->setTransportFactory(scripts.factory());
    makeDevices(fixture);
    QueuedRecorder connecting(fixture.worker, &DeviceWorker::connecting);
    fixture.start();
    // The second listing begins after the first pass has finished, so the messages of one full
    // pass have been produced.
    QTRY_VERIFY_WITH_TIMEOUT(scripts.listings.load() >= 2, 10000);
    QTRY_VERIFY(logText().contains("No suitable devices found."));
    // On a failure the whole log is printed, which shows what the worker reported instead.
    QVERIFY2(logText().contains(message), qPrintable(logText()));
    QVERIFY(!fixture.worker->isConnected());
    // The worker is stopped before counting, as a running attempt would have a start without an
    // end. Events are then processed so that recorded calls still in the queue arrive.
    QVERIFY(fixture.stop());
    // Every attempt that started also ended.
    QCoreApplication::processEvents();
    int started = 0;
    int ended = 0;
    // The conditional picks the variable itself, so ++ raises one of the two: true, false, true,
    // false gives 2 and 2.
    for (const QVariantList &args : qAsConst(connecting.calls))
        (args.at(0).toBool() ? started : ended)++;
    QCOMPARE(started, ended);
}

void TestDeviceIdentification::protocol1OutsideFtdiNeedsDriverFix()
{
    Scripts scripts;
    TransportScript serial;
    serial.name = "Serial";
    serial.reply = identificationReply("05vidcam");
    // The transport does offer a chip id, but outside FTDI it is not used for this generation, and
    // the driver signal is sent instead.
    serial.chipId = "SERIALCHIP";
    scripts.transports = {serial};

    WorkerFixture fixture;
    fixture.worker->setTransportFactory(scripts.factory());
    makeDevices(fixture);
    QueuedRecorder fix(fixture.worker, &DeviceWorker::needToFixDriver);
    fixture.start();
    // Waiting for two signals shows that the request is repeated and not sent just once.
    QVERIFY(fix.waitFor(2)); // on every pass
    QVERIFY(!fixture.worker->isConnected());
    QVERIFY(logText().contains("Can't get ChipID on serial device. Need to fix driver."));
    QVERIFY(fixture.stop());
}

void TestDeviceIdentification::protocol1OnFtdiTakesTheChipId()
{
    Scripts scripts;
    TransportScript ftdi;
    ftdi.reply = identificationReply("05vidcam");
    // Same reply as in the serial case, but here the id of the transport is accepted, as the fake
    // device has none.
    ftdi.chipId = "EEPROMCHIP";
    ftdi.serialNumber = "FT123";
    scripts.transports = {ftdi};

    WorkerFixture fixture;
    fixture.worker->setTransportFactory(scripts.factory());
    makeDevices(fixture);
    QueuedRecorder connected(fixture.worker, &DeviceWorker::connectionChanged);
    fixture.start();
    QVERIFY(connected.waitFor(1));
    // Declared after the fixture, so if a check fails and the test returns early, the mutex is
    // released before the fixture is destroyed.
    QMutexLocker locker(&fixture.worker->deviceMutex);
    LumexDevice *device = fixture.worker->currentDevice();
    QVERIFY(device);
    QCOMPARE(device->type(), DeviceType::VELMORA);
    QCOMPARE(device->chipId(), QString("EEPROMCHIP"));
    QCOMPARE(device->serialNumber(), QString("FT123"));
    // This locker would otherwise live to the end of the function and hold the mutex during
    // stop(), while the worker may need it to finish.
    locker.unlock();
    QVERIFY(fixture.stop());
}

void TestDeviceIdentification::fanOffForThirdGeneration_data()
{
    QTest::addColumn<QByteArray>("typeId");
    QTest::addColumn<int>("fanOff");
    // Both rows take the same path and differ in the type id, so the generation alone decides
    // about the fan.
    QTest::newRow("VELMORA3") << QByteArray("velmora3") << 1;
    QTest::newRow("VELMORA2") << QByteArray("tvelbase") << 0;
}

void TestDeviceIdentification::fanOffForThirdGeneration()
{
    QFETCH(QByteArray, typeId);
    QFETCH(int, fanOff);
    Scripts scripts;
    TransportScript ftdi;
    ftdi.reply = identificationReply(typeId);
    scripts.transports = {ftdi};

    WorkerFixture fixture;
    fixture.worker->setTransportFactory(scripts.factory());
    makeDevices(fixture);
    QueuedRecorder connected(fixture.worker, &DeviceWorker::connectionChanged);
    fixture.start();
    QVERIFY(connected.waitFor(1));
    // Read without polling: the fan must have been turned off before the connection is announced.
    QCOMPARE(m_fanOffCalls.load(), fanOff);
    QVERIFY(fixture.stop());
}

void TestDeviceIdentification::missingChipIdIsRefused()
{
    // Cleared before the worker starts, so the fake device is created with an empty chip id.
    m_fakeChip.clear();
    Scripts scripts;
    TransportScript ftdi;
    ftdi.reply = identificationReply("tvelbase");
    scripts.transports = {ftdi};

    WorkerFixture fixture;
    fixture.worker->setTransportFactory(scripts.factory());
    makeDevices(fixture);
    QueuedRecorder parameters(fixture.worker, &DeviceWorker::parametersChanged);
    fixture.start();
    // As before, a second listing shows that the first pass is over, here with the device refused
    // after a valid reply.
    QTRY_VERIFY_WITH_TIMEOUT(scripts.listings.load() >= 2, 10000);
    QTRY_VERIFY(logText().contains("ChipId is empty."));
    QVERIFY(!fixture.worker->isConnected());
    QVERIFY(parameters.count() >= 1); // the refused device object was deleted
    QVERIFY(fixture.stop());
}

void TestDeviceIdentification::changingThePreferredNameReconnects()
{
    Scripts scripts;
    TransportScript ftdi;
    ftdi.reply = identificationReply("tvelbase");
    // Two entries on one transport; without a preferred name the first is taken.
    ftdi.entries = QStringList{"first", "second"};
    scripts.transports = {ftdi};

    WorkerFixture fixture;
    fixture.worker->setTransportFactory(scripts.factory());
    makeDevices(fixture);
    QueuedRecorder connected(fixture.worker, &DeviceWorker::connectionChanged);
    fixture.start();
    QVERIFY(connected.waitFor(1));
    {
        QMutexLocker locker(&fixture.worker->deviceMutex);
        // The transport is in use on the worker's thread, so its name is read under the mutex too.
        QCOMPARE(scripts.made.at(0)->deviceName(), QString("first"));
    }

    // The hardware stays open and the name alone is fixed, which the connected "first" does not
    // match. waitFor() counts from the start of the test, so 3 is the first connection plus the
    // two refreshes.
    fixture.worker->setPreferredHardware(QString(), "second");
    // One refresh for the closing, one for the new identification.
    QVERIFY(connected.waitFor(3));
    QVERIFY(fixture.worker->isConnected());
    {
        QMutexLocker locker(&fixture.worker->deviceMutex);
        // The same transport object is opened again with the other entry.
        QCOMPARE(scripts.made.at(0)->deviceName(), QString("second"));
    }
    QTRY_VERIFY(logText().contains("Device closed"));
    QVERIFY(fixture.stop());
}

// As this class is also defined in a .cpp file, its moc output follows as an include.
VELMORA_TEST_MAIN(TestDeviceIdentification)
#include "tst_deviceidentification.moc"
