/*
 * Checks the Bluetooth transport from loading its bridge library through listing, connecting,
 * reading, writing and closing. The test loads the same library file as the transport, so the
 * functions it resolves there act on the state the transport sees: they add cameras, send
 * notifications, make writes fail and count handles. That state is shared by the whole process, so
 * init() resets it before each test whose name starts with "withBridge", and skips those tests
 * when the library could not be loaded. Device listings come from a separate list object, either a
 * fake one or the BlueZ one on a mocked bus.
 */
#include "app/debuglogger.h"
#include "device/transports/bluetoothledevicelist_bluez.h"
#include "device/transports/lumexhardwarebluetoothwin.h"
#include "tests/bridge/fakevorncontrol.h"
#include "tests/support/bluezmock.h"
#include "tests/support/fakebluetoothledevicelist.h"
#include "tests/support/testmain.h"

#include <QLibrary>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

namespace {

// Lower case without separators, the form in which the transport is expected to report addresses.
const QByteArray Address("d4f513f1a4b2");

// The folder of this test, where the build puts the test form of the bridge
// (the bridge over a fake GATT layer) as "Vorn".
QString testDir()
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/');
}

} // namespace

// Qt Test runs only the private slots, so the helpers stay in the plain private section. The
// function pointers are null until initTestCase() has resolved them.
class TestBluetoothTransport : public QObject
{
    Q_OBJECT

private:
    // init() clears the log before each test, so a message found here is not left over from an
    // earlier one.
    QString log() const { return DebugLogger::instance()->lastLogLines(200); }

    // One pointer can stand for all: either the library did not load and all are null, or
    // initTestCase() insists on every one of them.
    bool fakeBridgeBuilt() const { return m_reset != nullptr; }

    void addCamera(const LumexHardwareBluetoothBase &transport, const char *name = "VM-1234")
    {
        // The UUIDs are taken from the transport itself, so the camera offers exactly the service
        // and characteristics it looks for. The temporary byte arrays live until the call returns,
        // which keeps the constData() pointers valid during it.
        m_addCamera(Address.constData(), name, transport.serviceUuid().toByteArray().constData(),
                    transport.notifyUuid().toByteArray().constData(),
                    transport.writeUuid().toByteArray().constData());
    }

    void notify(const QByteArray &bytes) { m_notify(bytes.constData(), bytes.size()); }

    QByteArray lastWrite() const
    {
        char buffer[256];
        const int size = m_lastWrite(buffer, int(sizeof(buffer)));
        // The library may report more bytes than fit: a size of 300 gives the first 256. A
        // negative size becomes an empty array.
        return size < 0 ? QByteArray() : QByteArray(buffer, qMin(size, int(sizeof(buffer))));
    }

    // A transport that found the test form of the bridge, open on the camera.
    std::unique_ptr<LumexHardwareBluetoothWin> openTransport()
    {
        auto transport = std::make_unique<LumexHardwareBluetoothWin>();
        addCamera(*transport);
        // QVERIFY returns without a value and so cannot be used in this function; the warning puts
        // the reason into the test output, and the caller gets the transport even if it is not
        // open.
        if (!transport->open(QIODevice::ReadWrite))
            qWarning() << "open failed:" << transport->errorText();
        return transport;
    }

    QLibrary m_control;
    FakeVornResetFunction m_reset = nullptr;
    FakeVornAddCameraFunction m_addCamera = nullptr;
    FakeVornNotifyFunction m_notify = nullptr;
    FakeVornFailWritesFunction m_failWrites = nullptr;
    FakeVornLastWriteFunction m_lastWrite = nullptr;
    FakeVornCountFunction m_writeCount = nullptr;
    FakeVornCountFunction m_openHandleCount = nullptr;
    FakeVornCountFunction m_registrationCount = nullptr;

private slots:
    void initTestCase()
    {
        DebugLogger::instance()->init(QStringLiteral("logs"));
        // No prefix or suffix is given, as QLibrary tries those of the platform.
        m_control.setFileName(testDir() + QStringLiteral("Vorn"));
        // A library that does not load is no failure: m_reset stays null, init() skips the tests
        // that need it and the others still run.
        if (!m_control.load())
            return;
        m_reset = reinterpret_cast<FakeVornResetFunction>(m_control.resolve("fakeVornReset"));
        m_addCamera = reinterpret_cast<FakeVornAddCameraFunction>(
                m_control.resolve("fakeVornAddCamera"));
        m_notify = reinterpret_cast<FakeVornNotifyFunction>(m_control.resolve("fakeVornNotify"));
        m_failWrites = reinterpret_cast<FakeVornFailWritesFunction>(
                m_control.resolve("fakeVornFailWrites"));
        m_lastWrite = reinterpret_cast<FakeVornLastWriteFunction>(
                m_control.resolve("fakeVornLastWrite"));
        m_writeCount
                = reinterpret_cast<FakeVornCountFunction>(m_control.resolve("fakeVornWriteCount"));
        m_openHandleCount = reinterpret_cast<FakeVornCountFunction>(
                m_control.resolve("fakeVornOpenHandleCount"));
        m_registrationCount = reinterpret_cast<FakeVornCountFunction>(
                m_control.resolve("fakeVornRegistrationCount"));
        // Once the library is there, a missing function is an error and not a reason to skip; when
        // initTestCase() fails, Qt Test runs none of the tests.
        QVERIFY(m_reset && m_addCamera && m_notify && m_failWrites && m_lastWrite && m_writeCount
                && m_openHandleCount && m_registrationCount);
    }

    void init()
    {
        DebugLogger::instance()->clear();
        // The name decides, so a new test that uses the m_ functions must start with "withBridge";
        // otherwise it gets neither the skip nor the reset and may call null pointers. Qt Test
        // calls init() for every data row as well.
        if (QByteArray(QTest::currentTestFunction()).startsWith("withBridge")) {
            if (!fakeBridgeBuilt())
                QSKIP("the test form of the bridge library is not built (folder bridge)");
            m_reset();
        }
    }

    void withoutTheLibraryTheTransportIsUnusable()
    {
        // A fresh empty folder guarantees that there is no library at that path.
        QTemporaryDir empty;
        const QString fileName = empty.path() + QStringLiteral("/Vorn");
        LumexHardwareBluetoothWin transport(fileName,
                                            std::make_unique<FakeBluetoothLeDeviceList>());
        QVERIFY(log().contains(QStringLiteral("|Error loading library: ") + fileName));
        // After a failed load no function may be looked up, so the log holds the load error alone.
        QVERIFY(!log().contains(QStringLiteral("Cant resolve function")));
        QVERIFY(!transport.isLibraryLoaded());
        // Listing counts as successful without the library, while opening fails and leaves the
        // error text empty.
        QVERIFY(transport.listDevices());
        QVERIFY(transport.items().isEmpty());
        QVERIFY(!transport.open(QIODevice::ReadWrite));
        QCOMPARE(transport.errorText(), QString());
    }

    void missingFunctionsAreLoggedByName()
    {
        auto list = std::make_unique<FakeBluetoothLeDeviceList>();
        list->devices.append({QStringLiteral("x#dev_d4f513f1a4b2#y"), QStringLiteral("VM-1"),
                              QString(), QString(), QString()});
        LumexHardwareBluetoothWin transport(testDir() + QStringLiteral("partialvorn/Vorn"),
                                            std::move(list));
        // Loaded refers to the file only; it stays true although functions are missing.
        QVERIFY(transport.isLibraryLoaded());
        const QString text = log();
        for (const char *missing : {"sendVORN", "closeVORN", "getConnectedDeviceMAC"})
            QVERIFY2(text.contains(QStringLiteral("|Cant resolve function: ")
                                   + QLatin1String(missing)),
                     missing);
        // Functions that were found must not turn up in the log at all.
        for (const char *present : {"connectVORN", "getLastErrorVORN"})
            QVERIFY2(!text.contains(QLatin1String(present)), present);

        // What needs a missing function fails without a word; the rest works.
        QVERIFY(!transport.open(QIODevice::ReadWrite));
        QCOMPARE(transport.errorText(), QString());
        QVERIFY(transport.listDevices());
        // The device comes from the list object handed to the constructor, so listing does not
        // depend on the missing functions.
        QCOMPARE(transport.items().size(), 1);
    }

    void withBridgeConnectsByPrefixOrByAddress_data()
    {
        QTest::addColumn<QString>("deviceName");
        QTest::addColumn<QString>("serialNumber");
        // With no device name the serial number is the address of the camera that was found; with
        // one, it is that name as given, here still in upper case.
        QTest::newRow("by prefix") << QString() << QString::fromLatin1(Address);
        QTest::newRow("by address")
                << QStringLiteral("D4F513F1A4B2") << QStringLiteral("D4F513F1A4B2");
    }

    void withBridgeConnectsByPrefixOrByAddress()
    {
        QFETCH(QString, deviceName);
        QFETCH(QString, serialNumber);
        LumexHardwareBluetoothWin transport;
        // In milliseconds, so a read may wait for a minute and a half unless a test sets less.
        QCOMPARE(transport.timeout(), 90000);
        // The name is in lower case on purpose: the search for the prefix "VM-" must ignore case.
        // The second row does the same for the address.
        addCamera(transport, "vm-7");
        transport.setDeviceName(deviceName);
        QVERIFY2(transport.open(QIODevice::ReadWrite), qPrintable(transport.errorText()));
        QCOMPARE(transport.serialNumber(), serialNumber);
        QCOMPARE(m_registrationCount(), 1);
    }

    void withBridgeFailedConnectNamesTheReason_data()
    {
        QTest::addColumn<QString>("deviceName");
        QTest::addColumn<QString>("error");
        // Qt Test stores the plain literals of these rows as QString, so they fit the columns.
        QTest::newRow("by prefix")
                << QString()
                << "Failed to open VORN device VM-, error: No device with name \"VM-\" found.";
        QTest::newRow("by address")
                << "001122334455"
                << "Failed to open VORN device 001122334455, error: No device with MAC "
                   "\"001122334455\" found.";
    }

    void withBridgeFailedConnectNamesTheReason()
    {
        QFETCH(QString, deviceName);
        QFETCH(QString, error);
        LumexHardwareBluetoothWin transport;
        // A camera is present, but neither its name nor its address fits either row, so the search
        // itself has to turn it down.
        addCamera(transport, "Headset");
        transport.setDeviceName(deviceName);
        QVERIFY(!transport.open(QIODevice::ReadWrite));
        QCOMPARE(transport.errorText(), error);
        // A connect that fails must not leave handles open.
        QCOMPARE(m_openHandleCount(), 0);
    }

    void withBridgeReadCollectsNotificationsUntilTheRequestIsComplete()
    {
        auto transport = openTransport();
        QVERIFY(transport->isOpen());
        notify(QByteArray("12345"));
        // The second notification comes while the read waits.
        QTimer::singleShot(0, this, [this] { notify(QByteArray("6789abc")); });
        // 5 bytes are there before the read and 7 come from the timer, which makes the 12 asked
        // for. The timer belongs to this same thread, so it fires only if the read handles events
        // while it waits.
        QCOMPARE(transport->read(12), QByteArray("123456789abc"));
    }

    void withBridgeReadGivesWhatArrivedWithinTheTimeout()
    {
        auto transport = openTransport();
        transport->setTimeout(20);
        notify(QByteArray("12345"));
        // Only 5 of the 12 bytes came within the 20 ms, and they are returned as a short read.
        // They are used up by it, so the next read runs into its timeout and gives nothing.
        QCOMPARE(transport->read(12), QByteArray("12345"));
        QCOMPARE(transport->read(12), QByteArray());
    }

    void withBridgeReadLeavesTheRestWhichTheNextWriteDrops()
    {
        auto transport = openTransport();
        transport->setTimeout(20);
        notify(QByteArray("0123456789"));
        // Takes 4 of the 10 bytes and leaves "456789" in the transport.
        QCOMPARE(transport->read(4), QByteArray("0123"));
        QCOMPARE(transport->write(QByteArray("\xc0\x01", 2)), qint64(2));
        QCOMPARE(lastWrite(), QByteArray("\xc0\x01", 2));
        // Without the write this would return the 6 bytes left over; dropping them keeps an old
        // answer from being taken for the reply to a new request.
        QCOMPARE(transport->read(6), QByteArray());
    }

    void withBridgeStopEndsAWaitingRead()
    {
        auto transport = openTransport();
        notify(QByteArray("abc"));
        // The stop comes before the read and still counts for it: the read gives nothing, not even
        // the 3 bytes that had arrived, instead of waiting for the other 9.
        transport->stop();
        QCOMPARE(transport->read(12), QByteArray());
    }

    void withBridgeFailedWriteNamesTheReason()
    {
        auto transport = openTransport();
        // The error text shows this code as a signed 32-bit number: 0x8007001f is 2147942431, and
        // less 4294967296 that makes -2147024865.
        m_failWrites(0x8007001f);
        // A failed write returns 0 here, not -1, so callers have to compare the result with the
        // length they sent.
        QCOMPARE(transport->write(QByteArray("abc")), qint64(0));
        QCOMPARE(transport->errorText(),
                 QStringLiteral("Failed to send to VORN device: Write error: -2147024865"));
        QCOMPARE(m_writeCount(), 0);
    }

    void withBridgeCloseAndDestructionEndTheConnection()
    {
        auto transport = openTransport();
        // One open connection holds two handles besides its one registration for notifications.
        QCOMPARE(m_openHandleCount(), 2);
        transport->close();
        QCOMPARE(m_openHandleCount(), 0);
        QCOMPARE(m_registrationCount(), 0);

        // The same transport can be opened again after close(), and the camera added earlier is
        // still known to the library.
        QVERIFY(transport->open(QIODevice::ReadWrite));
        QCOMPARE(m_registrationCount(), 1);
        // Destroyed while open, without close(): the destructor has to give back the handles and
        // the registration.
        transport.reset();
        QCOMPARE(m_openHandleCount(), 0);
        QCOMPARE(m_registrationCount(), 0);
        // Handling events afterwards would bring out a notification still queued for the destroyed
        // transport.
        notify(QByteArray("late")); // reaches nobody
        QCoreApplication::processEvents();
    }

    void withBridgeListsThePresentDevices()
    {
        auto list = std::make_unique<FakeBluetoothLeDeviceList>();
        // The fields are path, name, id, manufacturer and description, as the checks below show.
        // The list has to be filled before it is moved into the transport.
        list->devices.append(
                {QStringLiteral("\\\\?\\BTHLE#Dev_D4F513F1A4B2#7&2a1b&0&d4f513f1a4b2#{781aee18}"),
                 QStringLiteral("VM-1234"),
                 QStringLiteral("{e0cbf06c-cd8b-4647-bb8a-263b43f0f974}"), QStringLiteral("Maker"),
                 QStringLiteral("Bluetooth LE Device")});
        list->devices.append({QStringLiteral("bluez-other"), QStringLiteral("Headset"), QString(),
                              QString(), QString()});
        LumexHardwareBluetoothWin transport(testDir() + QStringLiteral("Vorn"), std::move(list));

        QVERIFY(transport.listDevices());
        const DeviceList items = transport.items();
        // The headset is listed too: the name prefix matters for connecting, not for listing.
        QCOMPARE(items.size(), 2);
        QCOMPARE(items.at(0).title, QStringLiteral("VM-1234"));
        // The path spells the address in upper case after "Dev_", yet the item carries it in lower
        // case.
        QCOMPARE(items.at(0).name, QStringLiteral("d4f513f1a4b2"));
        QCOMPARE(items.at(0).id, QStringLiteral("{e0cbf06c-cd8b-4647-bb8a-263b43f0f974}"));
        QCOMPARE(items.at(0).description,
                 QStringLiteral("Bluetooth device: VM-1234\n MAC Address: d4f513f1a4b2\n"
                                " Manufacturer: Maker\n Description: Bluetooth LE Device\n"));
        // A path without an address in it serves as the name unchanged.
        QCOMPARE(items.at(1).name, QStringLiteral("bluez-other"));
    }

    void withBridgeRefusedListingIsLogged()
    {
        auto list = std::make_unique<FakeBluetoothLeDeviceList>();
        list->devices.append({QStringLiteral("x#dev_d4f513f1a4b2"), QStringLiteral("VM-1"),
                              QString(), QString(), QString()});
        // The list does hold a device, so the empty result below comes from the failure and not
        // from a lack of devices.
        list->failure = 5;
        LumexHardwareBluetoothWin transport(testDir() + QStringLiteral("Vorn"), std::move(list));
        QVERIFY(!transport.listDevices());
        QVERIFY(transport.items().isEmpty());
        QVERIFY(log().contains(QStringLiteral("|SetupDiGetClassDevs error: 5")));
    }

    void withBridgeListsBluezDevices()
    {
        BluezMock bluez;
        // The mock cannot run everywhere; where it does not start, the test is skipped with the
        // mock's own reason.
        if (!bluez.start())
            QSKIP(qPrintable(bluez.reason()));
        const QString path
                = bluez.addDevice(QStringLiteral("D4:F5:13:F1:A4:B2"), QStringLiteral("VM-1234"));
        // Here the real BlueZ list is used, on the mock's bus, so the way from the bus to the
        // items is covered as well.
        LumexHardwareBluetoothWin transport(
                testDir() + QStringLiteral("Vorn"),
                std::make_unique<BluezBluetoothLeDeviceList>(bluez.bus()));
        QVERIFY(transport.listDevices());
        const DeviceList items = transport.items();
        QCOMPARE(items.size(), 1);
        QCOMPARE(items.at(0).title, QStringLiteral("VM-1234"));
        // The mock was given D4:F5:13:F1:A4:B2; colons and upper case must both be gone.
        QCOMPARE(items.at(0).name, QStringLiteral("d4f513f1a4b2"));
        QVERIFY(items.at(0).description.contains(QStringLiteral(" MAC Address: d4f513f1a4b2\n")));
        // An empty path would mean that the mock had not added the device.
        QVERIFY(!path.isEmpty());
    }
};

// The moc include below is needed because the class with Q_OBJECT is defined in this source file;
// without it the meta-object code would be missing when linking.
VELMORA_TEST_MAIN(TestBluetoothTransport)
#include "tst_bluetoothtransport.moc"
