/*
 * Tests the device worker in its own thread, mostly against the emulator, by requesting work modes
 * and comparing the signals that follow. A log connected directly to those signals records them as
 * text in the order of emission, and the test thread polls that log until an expected entry
 * appears. The log has to be attached before the worker starts, or the first connection could be
 * missed. Other tests swap in device or transport factories to provoke bad images and a lost
 * device, or use the worker without starting its loop.
 */
#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "app/debuglogger.h"
#include "device/deviceparameter.h"
#include "device/lumexdevice.h"
#include "device/transports/lumexhardwareemulator.h"
#include "tests/device/devicefakes.h"
#include "tests/device/workerfixture.h"

#include <QFile>
#include <QMutex>
#include <QMutexLocker>

#include <atomic>
#include <limits>

#include <sys/resource.h>
#include <unistd.h>

namespace {

// Limits the address space of the process to what it maps now plus extra
// bytes, for as long as it lives.
class AddressSpaceLimit
{
public:
    // If the size cannot be read or the old limit cannot be fetched, the object stays inactive and
    // the process keeps its limit. The limit holds for the whole process, so the worker thread is
    // bound by it too.
    explicit AddressSpaceLimit(qint64 extra)
    {
        QFile statm(QStringLiteral("/proc/self/statm"));
        if (!statm.open(QIODevice::ReadOnly) || getrlimit(RLIMIT_AS, &m_saved) != 0)
            return;
        // The first field of statm is the total mapped size, counted in pages and not in bytes,
        // hence the multiplication by the page size.
        const qint64 pages = statm.readAll().split(' ').value(0).toLongLong();
        // Only the soft limit is changed. The hard limit stays as it was, which is what allows an
        // unprivileged process to raise the soft one again in the destructor.
        rlimit limit = m_saved;
        limit.rlim_cur = rlim_t(pages * sysconf(_SC_PAGESIZE) + extra);
        m_active = setrlimit(RLIMIT_AS, &limit) == 0;
    }
    ~AddressSpaceLimit()
    {
        // Without this check a failed constructor could lead to a zeroed m_saved being set as the
        // limit.
        if (m_active)
            setrlimit(RLIMIT_AS, &m_saved);
    }
    // A copy would restore the saved limit a second time, possibly while the other object still
    // relies on the lowered one.
    AddressSpaceLimit(const AddressSpaceLimit &) = delete;
    AddressSpaceLimit &operator=(const AddressSpaceLimit &) = delete;

    bool active() const { return m_active; }

private:
    rlimit m_saved{};
    bool m_active = false;
};

using TestSupport::logText;

// The worker's signals in the order of their emission, from either thread.
class EventLog
{
public:
    // Declare the log before the worker's fixture, so that it outlives the thread.
    void attach(DeviceWorker *worker)
    {
        // Runs in whichever thread emits the signal, hence the mutex. The lambda is copied into
        // every connection and holds a pointer to this log.
        auto add = [this](const QString &event) {
            QMutexLocker locker(&m_mutex);
            m_events.append(event);
        };
        // The direct connection matters here: the slot reads the counter during the emission. A
        // queued one would read it later, when the worker may have moved on, and the order of
        // events would be lost. The same holds for the mode below.
        QObject::connect(
                worker, &DeviceWorker::serieCounterChanged, worker,
                [add, worker] { add(QStringLiteral("counter:%1").arg(worker->serieCounter())); },
                Qt::DirectConnection);
        QObject::connect(
                worker, &DeviceWorker::workModeChanged, worker,
                [add, worker] { add(QStringLiteral("mode:%1").arg(int(worker->workMode()))); },
                Qt::DirectConnection);
        QObject::connect(
                worker, &DeviceWorker::endSerie, worker, [add] { add(QStringLiteral("endSerie")); },
                Qt::DirectConnection);
        // An entry such as "image:1:0" means one image in the list, and neither the custom flag
        // nor an ellipse set; either of them would turn the last number into 1.
        QObject::connect(
                worker, &DeviceWorker::imageReceived, worker,
                [add](const QByteArrayList &images, const QDateTime &, bool custom, Ellipse *e) {
                    add(QStringLiteral("image:%1:%2").arg(images.size()).arg(custom || e));
                },
                Qt::DirectConnection);
        QObject::connect(
                worker, &DeviceWorker::ticker, worker,
                [add](int counter) { add(QStringLiteral("tick:%1").arg(counter)); },
                Qt::DirectConnection);
        QObject::connect(
                worker, &DeviceWorker::connectionChanged, worker,
                [add] { add(QStringLiteral("connection")); }, Qt::DirectConnection);
        QObject::connect(
                worker, &DeviceWorker::paramsSent, worker, [add] { add(QStringLiteral("sent")); },
                Qt::DirectConnection);
        QObject::connect(
                worker, &DeviceWorker::paramsReceived, worker,
                [add] { add(QStringLiteral("received")); }, Qt::DirectConnection);
    }

    QStringList events() const
    {
        // Returns a snapshot, so callers can search and compare it without holding the lock while
        // the worker goes on logging.
        QMutexLocker locker(&m_mutex);
        return m_events;
    }
    // The events without the ticker.
    QStringList work() const
    {
        QStringList out;
        for (const QString &e : events())
            if (!e.startsWith("tick:"))
                out.append(e);
        return out;
    }
    bool waitFor(const QString &event, int times = 1, int msecs = 10000)
    {
        // Counts all matching entries since the last clear(), not just those after the call, so a
        // second "mode:0" needs times = 2. qWaitFor() keeps processing events of the test thread
        // while it polls.
        return QTest::qWaitFor([&] { return events().count(event) >= times; }, msecs);
    }
    void clear()
    {
        QMutexLocker locker(&m_mutex);
        m_events.clear();
    }

private:
    mutable QMutex m_mutex;
    QStringList m_events;
};

// The tail of the list starting with the first occurrence of the given event, which is included.
// It is empty as long as the event is missing, so a polling condition can use it without a check
// of its own.
QStringList after(const QStringList &events, const QString &first)
{
    const int at = events.indexOf(first);
    return at < 0 ? QStringList() : events.mid(at);
}

} // namespace

// initTestCase() runs once before the first test and init() before each one. Every test creates
// its own log and fixture, in that order, so that the fixture is destroyed first.
class TestDeviceWorker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void singleImage();
    void seriesWithMaximum();
    void seriesWithoutMaximumRunsUntilStopped();
    void parameterWritesOnlyWhenIdle();
    void parameterRead();
    void tickerRestartsWithEveryModeChange();
    void badImagesCloseAndCollectTheBufferedFrame();
    void imageRequestWaitsForADevice();
    void failedAliveCheckCloses();
    void closeAndRawBytesWithoutDevice();
    void rawBytesThroughTheEmulator();

private:
    void startEmulator(WorkerFixture &fixture, EventLog &log);
};

void TestDeviceWorker::initTestCase()
{
    AppConfig::instance()->load(TestSupport::testDataDir() + "config.ini");
    DebugLogger::instance()->init("logs");
}

void TestDeviceWorker::init()
{
    // Messages of earlier tests are dropped, since several tests search the log text for a phrase
    // and must not find an old one.
    DebugLogger::instance()->clear();
    // A line of its own, so that no message of this test folds into an earlier one.
    DebugLogger::instance()->write(QString::fromLatin1(QTest::currentTestFunction())
                                   + QLatin1Char(' ')
                                   + QString::fromLatin1(QTest::currentDataTag()));
}

// Brings the worker to a connected emulator. The log must already be attached, because the wait
// relies on the connection event.
void TestDeviceWorker::startEmulator(WorkerFixture &fixture, EventLog &log)
{
    fixture.worker->setPreferredHardware("Emulator", QString());
    fixture.start();
    QVERIFY(log.waitFor("connection"));
    QVERIFY(fixture.worker->isConnected());
}

void TestDeviceWorker::singleImage()
{
    EventLog log;
    WorkerFixture fixture;
    log.attach(fixture.worker);
    startEmulator(fixture, log);
    // Drops the events of the connection phase, so the comparison below can demand the exact
    // sequence from the request on.
    log.clear();
    QStringList transports;
    for (const LumexHardware *transport : fixture.worker->hardwareList())
        transports << transport->name();
    QCOMPARE(transports, (QStringList{"FTDI", "Serial", "Emulator", "Web", "Bluetooth"}));

    fixture.worker->setScanFingerNumber(4);
    fixture.worker->setWorkMode(DeviceWorker::GET_IMAGE);
    // The worker falls back to mode 0 by itself after the image, so this entry marks the end of
    // the request. GET_IMAGE shows up as mode:1.
    QVERIFY(log.waitFor("mode:0"));
    QCOMPARE(log.work(), (QStringList{"mode:1", "image:1:0", "mode:0"}));
    QVERIFY(fixture.stop());
}

void TestDeviceWorker::seriesWithMaximum()
{
    EventLog log;
    WorkerFixture fixture;
    log.attach(fixture.worker);
    startEmulator(fixture, log);
    log.clear();

    fixture.worker->setSeriesDelayTime(20);
    fixture.worker->setSerieMaxCounter(3);
    fixture.worker->setMaxBadImages(5);
    fixture.worker->setWorkMode(DeviceWorker::SERIE);
    QVERIFY(log.waitFor("mode:0"));
    // The counter is reset before the mode changes to 2, and each count is announced before its
    // image. After the third image the worker passes through mode 3, signals endSerie and returns
    // to 0.
    QCOMPARE(log.work(),
             (QStringList{"counter:0", "mode:2", "counter:1", "image:1:0", "counter:2", "image:1:0",
                          "counter:3", "image:1:0", "mode:3", "endSerie", "mode:0"}));
    // The counter reads 0 again after the series, although the sequence above has no second
    // counter:0 entry.
    QCOMPARE(fixture.worker->serieCounter(), 0);
    QVERIFY(fixture.stop());
}

void TestDeviceWorker::seriesWithoutMaximumRunsUntilStopped()
{
    EventLog log;
    WorkerFixture fixture;
    log.attach(fixture.worker);
    startEmulator(fixture, log);

    fixture.worker->setSeriesDelayTime(10);
    // A maximum of 0 means no limit. Reaching counter:6 without an endSerie shows that 0 is not
    // taken as a count already reached.
    fixture.worker->setSerieMaxCounter(0);
    fixture.worker->setWorkMode(DeviceWorker::SERIE);
    QVERIFY(log.waitFor("counter:6"));
    QVERIFY(!log.events().contains("endSerie"));
    // Stopping by hand goes through the same mode as a series that reaches its maximum, and so
    // ends with endSerie, mode 0 and a cleared counter.
    fixture.worker->setWorkMode(DeviceWorker::END_SERIE);
    QVERIFY(log.waitFor("endSerie"));
    QVERIFY(log.waitFor("mode:0"));
    QCOMPARE(fixture.worker->serieCounter(), 0);
    QVERIFY(fixture.stop());
}

void TestDeviceWorker::parameterWritesOnlyWhenIdle()
{
    EventLog log;
    WorkerFixture fixture;
    log.attach(fixture.worker);
    startEmulator(fixture, log);

    fixture.worker->setSeriesDelayTime(10);
    fixture.worker->setSerieMaxCounter(0);
    fixture.worker->setWorkMode(DeviceWorker::SERIE);
    // A write requested during a series must not interrupt it: the mode is still SERIE right after
    // the call.
    fixture.worker->writeParams({{"fan_timeout", 9}});
    QCOMPARE(fixture.worker->workMode(), DeviceWorker::SERIE);
    fixture.worker->setWorkMode(DeviceWorker::END_SERIE);
    QVERIFY(log.waitFor("mode:0"));

    fixture.worker->writeParams({{"fan_timeout", 7}, {"battery", 1}});
    QVERIFY(log.waitFor("sent"));
    // The first mode:0 came from the end of the series and is still in the log, so the one after
    // the write is the second.
    QVERIFY(log.waitFor("mode:0", 2));
    // The device belongs to the worker thread, which could close or replace it, so the pointer is
    // fetched and used under the mutex.
    QMutexLocker locker(&fixture.worker->deviceMutex);
    LumexDevice *device = fixture.worker->currentDevice();
    QVERIFY(device);
    QCOMPARE(device->findParameter("fan_timeout")->value().toInt(), 7);
    // The written 1 does not reach battery, whose value stays at 20 or more, while fan_timeout
    // from the same call takes its 7.
    QVERIFY(device->findParameter("battery")->value().toInt() >= 20);
    // Released before stop(), so that the worker is not held up by this lock while it winds down.
    locker.unlock();
    QVERIFY(fixture.stop());
}

void TestDeviceWorker::parameterRead()
{
    EventLog log;
    WorkerFixture fixture;
    log.attach(fixture.worker);
    // Created before the worker starts, because the first of the two expected signals already
    // comes with the connection.
    QueuedRecorder parameters(fixture.worker, &DeviceWorker::parametersChanged);
    startEmulator(fixture, log);
    QVERIFY(parameters.waitFor(1)); // the emulator reads its parameters when it opens
    fixture.worker->readParams();
    QVERIFY(log.waitFor("received"));
    QVERIFY(parameters.waitFor(2));
    QVERIFY(log.waitFor("mode:0"));
    QVERIFY(logText().contains("Emulator: read params"));
    QVERIFY(fixture.stop());
}

void TestDeviceWorker::tickerRestartsWithEveryModeChange()
{
    EventLog log;
    WorkerFixture fixture;
    fixture.worker->setTickInterval(30);
    log.attach(fixture.worker);
    startEmulator(fixture, log);
    QVERIFY(log.waitFor("tick:3"));

    fixture.worker->readParams();
    QVERIFY(log.waitFor("received"));
    // Waits for three ticks after the read, so that at least two are left for the check below even
    // if one falls between "received" and the return to idle.
    QVERIFY(QTest::qWaitFor(
            [&] { return after(log.events(), "received").filter("tick:").size() >= 3; }, 10000));
    // After the mode went back to idle the count starts again at 0 and runs on.
    const QStringList events = log.events();
    // Cuts at the last mode:0, so that ticks counted in earlier modes drop out. The rest has to
    // read tick:0, tick:1 and so on without a gap.
    const QStringList ticks = events.mid(events.lastIndexOf("mode:0")).filter("tick:");
    QVERIFY(ticks.size() >= 2);
    for (int i = 0; i < ticks.size(); ++i)
        QCOMPARE(ticks.at(i), QString("tick:%1").arg(i));
    QVERIFY(fixture.stop());
}

void TestDeviceWorker::badImagesCloseAndCollectTheBufferedFrame()
{
    // Both are declared before the fixture because the emulator made by the factory keeps their
    // addresses, and atomic because the worker's thread uses them too.
    std::atomic_int failures{2};
    std::atomic_int bufferReads{0};
    EventLog log;
    WorkerFixture fixture;
    fixture.worker->setDeviceFactory([&](const QString &typeId) -> LumexDevice * {
        if (typeId == "emulator")
            return new FlakyEmulator(&failures, &bufferReads);
        return nullptr;
    });
    log.attach(fixture.worker);
    startEmulator(fixture, log);
    log.clear();

    fixture.worker->setSeriesDelayTime(10);
    fixture.worker->setSerieMaxCounter(4);
    // With a limit of 2, counts 1 and 2 fail without an image and the worker still carries on;
    // count 3 is the one that closes the device. Failed captures use up counts, so after the frame
    // from the buffer only count 4 remains.
    fixture.worker->setMaxBadImages(2);
    fixture.worker->setWorkMode(DeviceWorker::SERIE);
    QVERIFY(log.waitFor("endSerie"));
    // Two failures, then the third capture closes the device; after the new
    // connection the buffered frame is collected and the series goes on.
    QCOMPARE(log.work(), (QStringList{"counter:0", "mode:2", "counter:1", "counter:2", "counter:3",
                                      "connection", "connection", "image:1:0", "counter:4",
                                      "image:1:0", "mode:3", "endSerie", "mode:0"}));
    // The buffer is read once, for the capture that was cut off; count 4 is a normal capture
    // again.
    QCOMPARE(bufferReads.load(), 1);
    QVERIFY(logText().contains("Error receiving image..."));
    QVERIFY(logText().contains("Try to receive image from buffer after disconnect..."));
    QVERIFY(fixture.stop());
}

void TestDeviceWorker::imageRequestWaitsForADevice()
{
    EventLog log;
    WorkerFixture fixture;
    log.attach(fixture.worker);
    // The emulator is listed on every pass, but its entry has another name.
    QueuedRecorder passes(fixture.worker, &DeviceWorker::hardwareItemListChanged);
    fixture.worker->setPreferredHardware("Emulator", "nope");
    fixture.start();
    // Two full searches without a match come first, so the request below meets a worker that is
    // already looking for a device. The two further passes then show that the request survives the
    // search and is not dropped.
    QVERIFY(passes.waitFor(2));
    fixture.worker->setWorkMode(DeviceWorker::GET_IMAGE);
    QVERIFY(passes.waitFor(4));
    QCOMPARE(fixture.worker->workMode(), DeviceWorker::GET_IMAGE);
    QVERIFY(logText().contains("No suitable devices found."));

    // Only the preference changes here. The image arrives without a second setWorkMode(), so it
    // answers the request that was still pending.
    fixture.worker->setPreferredHardware("Emulator", QString());
    QVERIFY(log.waitFor("image:1:0"));
    QVERIFY(log.waitFor("mode:0"));
    QVERIFY(fixture.stop());
}

void TestDeviceWorker::failedAliveCheckCloses()
{
    // Set by the factory, which captures it by reference, so it may be used only after the
    // connection event. This test never deletes the transport.
    ScriptedTransport *transport = nullptr;
    EventLog log;
    WorkerFixture fixture;
    fixture.worker->setTickInterval(30);
    fixture.worker->setTransportFactory([&transport] {
        TransportScript script;
        script.reply = identificationReply("tvelbase");
        transport = new ScriptedTransport(script);
        return QList<LumexHardware *>{transport};
    });
    fixture.worker->setDeviceFactory([](const QString &) -> LumexDevice * {
        return new FakeProtocolDevice(DeviceType::VELMORA2, "CHIP", nullptr);
    });
    log.attach(fixture.worker);
    fixture.start();
    QVERIFY(log.waitFor("connection"));
    QVERIFY(log.waitFor("tick:1"));
    // The transport was alive over at least one tick. From here on its check fails, which makes
    // the worker close the device.
    transport->alive = false;
    // The count includes the first opening: open, close and open again make three connection
    // events.
    QVERIFY(log.waitFor("connection", 3)); // closed, and opened again
    QTRY_VERIFY(logText().contains("Device closed"));
    QVERIFY(fixture.stop());
}

void TestDeviceWorker::closeAndRawBytesWithoutDevice()
{
    WorkerFixture fixture; // the loop does not run
    // closeDevice() signals connectionChanged even if no device was open, so listeners must read
    // the state and not infer it from the signal.
    QueuedRecorder connection(fixture.worker, &DeviceWorker::connectionChanged);
    fixture.worker->closeDevice();
    QVERIFY(connection.waitFor(1));
    QTRY_VERIFY(logText().contains("Device closed"));
    QCOMPARE(fixture.worker->writeBytes("abc"), qint64(0));
    QCOMPARE(fixture.worker->readBytes(10), QByteArray());
    QCOMPARE(fixture.worker->bytesAvailable(), qint64(0));
    QVERIFY(!fixture.worker->connectRelay());
    // Calls without a device return empty results and also leave no transfer message in the log,
    // unlike in the next test.
    QVERIFY(!logText().contains("bytes directly"));
}

void TestDeviceWorker::rawBytesThroughTheEmulator()
{
    EventLog log;
    WorkerFixture fixture;
    log.attach(fixture.worker);
    startEmulator(fixture, log);
    // The request ends in C0, the XOR of its first three bytes. The twelve-byte reply likewise
    // ends in 19, the XOR of the eleven bytes before it.
    QCOMPARE(fixture.worker->writeBytes(QByteArray::fromHex("c00000c0")), qint64(4));
    // Nothing is reported as available here, yet the next read returns the full reply, so a zero
    // does not mean that a read would come back empty.
    QCOMPARE(fixture.worker->bytesAvailable(), qint64(0));
    QCOMPARE(fixture.worker->readBytes(12), QByteArray::fromHex("450045656d756c61746f7219"));
    // The reply is handed out once; a further read finds nothing left.
    QCOMPARE(fixture.worker->readBytes(5), QByteArray());
    QTRY_VERIFY(logText().contains("Write bytes directly"));
    QVERIFY(logText().contains("Read bytes directly"));

    // A huge size is not allocated up front: with the address space limited to
    // 1 GiB beyond what the process uses, a read of 2 GiB still answers (the
    // emulator has nothing of that length) and the worker goes on.
    {
        // The inner block ends the limit before stop() runs, so the shutdown has the normal
        // address space again.
        AddressSpaceLimit limit(qint64(1) << 30);
        // Without an active limit the huge read could succeed even if it allocated everything
        // first, and the check would prove nothing.
        QVERIFY(limit.active());
        QCOMPARE(fixture.worker->readBytes(std::numeric_limits<int>::max()), QByteArray());
        // Repeats the exchange from above to show that the huge read left neither the worker nor
        // the emulator in a broken state.
        QCOMPARE(fixture.worker->writeBytes(QByteArray::fromHex("c00000c0")), qint64(4));
        QCOMPARE(fixture.worker->readBytes(12), QByteArray::fromHex("450045656d756c61746f7219"));
    }
    QVERIFY(fixture.stop());
}

VELMORA_TEST_MAIN(TestDeviceWorker)
#include "tst_deviceworker.moc"
