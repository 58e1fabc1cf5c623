/*
 * Drives the bridge through its C functions while a fake GATT layer supplies devices, injects
 * failures and counts what is left open. Each test adds cameras, adjusts them, connects, and then
 * compares the result, the error text and the calls the fake recorded. The bridge and its error
 * text are shared by the whole process, so every test gets a new fake and closes the connection at
 * the end, when handles and registrations must be back to zero.
 */
#include "bridge/vorn.h"
#include "bridge/vornbridge.h"
#include "tests/support/fakegattbackend.h"
#include "tests/support/testmain.h"

#include <QMutex>
#include <QThread>

#include <memory>

namespace {

const QUuid ServiceUuid(QStringLiteral("{331a36f5-2459-45ea-9d95-6142f0c4b307}"));
const QUuid NotifyUuid(QStringLiteral("{a73e9a10-628f-4494-a099-12efaf72258f}"));
const QUuid WriteUuid(QStringLiteral("{a9da6040-0823-4995-94ec-9ce41ca28833}"));
// These depend on the UUIDs above, which works because globals within one source file are
// initialised in order. They also keep the text alive for the plain pointers passed to
// connectVORN.
const QByteArray ServiceText = ServiceUuid.toByteArray();
const QByteArray NotifyText = NotifyUuid.toByteArray();
const QByteArray WriteText = WriteUuid.toByteArray();

// Some error texts print this in hexadecimal and others as a signed number, where it reads
// -2147024891.
constexpr GattStatus AccessDenied = 0x80070005;

// What the data callback saw.
struct Received
{
    // Guards the lists, which are filled on the notifying thread. The three lists grow together,
    // so one index describes one call.
    QMutex mutex;
    QList<QByteArray> values;
    QList<Qt::HANDLE> threads;
    QList<void *> contexts;
};

// ctx serves twice: it finds the Received object, and it is recorded so that a test can check it
// arrived unchanged.
void collect(const void *data, int size, void *ctx)
{
    auto *received = static_cast<Received *>(ctx);
    QMutexLocker locker(&received->mutex);
    received->values.append(QByteArray(static_cast<const char *>(data), size));
    received->threads.append(QThread::currentThreadId());
    received->contexts.append(ctx);
}

} // namespace

// Lets the enum be a column type in a Qt Test table; it has to stand outside any namespace and
// before the first use.
Q_DECLARE_METATYPE(FakeGattBackend::Call)

class TestVornBridge : public QObject
{
    Q_OBJECT

private:
    // A null address selects the search by name. Without a Received object no callback is passed,
    // so these tests also cover a connection that has none.
    bool connectByName(const char *name, Received *received = nullptr)
    {
        return connectVORN(name, nullptr, ServiceText.constData(), NotifyText.constData(),
                           WriteText.constData(), received ? collect : nullptr, received);
    }
    // The counterpart with a null name, which selects the search by address.
    bool connectByAddress(const char *mac, Received *received = nullptr)
    {
        return connectVORN(nullptr, mac, ServiceText.constData(), NotifyText.constData(),
                           WriteText.constData(), received ? collect : nullptr, received);
    }
    // Returns a reference into the fake, so a test can change the device before it connects.
    FakeGattBackend::Device &addCamera(const QString &address = QStringLiteral("d4f513f1a4b2"),
                                       const QString &name = QStringLiteral("VM-1234"))
    {
        return m_gatt->addCameraDevice(address, name, ServiceUuid, NotifyUuid, WriteUuid);
    }
    // The first characteristic of a camera is the one that notifies, with handle 0x11 and a
    // descriptor at 0x13; the one for writing follows at 0x14.
    FakeGattBackend::Characteristic &notifyCharacteristic(int device = 0)
    {
        return m_gatt->device(device).services[0].characteristics[0];
    }
    QString lastError() const { return QString::fromLocal8Bit(getLastErrorVORN()); }

    std::unique_ptr<FakeGattBackend> m_gatt;

private slots:
    // Also runs before each row of a table, so devices and failures from one row don't reach the
    // next.
    void init()
    {
        m_gatt = std::make_unique<FakeGattBackend>();
        VornBridge::instance()->setGattBackend(m_gatt.get());
    }

    // The order matters: the connection is closed while the fake still exists, the counts are
    // checked, and the bridge gives up its pointer before the fake is destroyed.
    void cleanup()
    {
        closeVORN();
        // Whatever the test did, nothing stays open or subscribed.
        QCOMPARE(m_gatt->openHandles().size(), 0);
        QCOMPARE(m_gatt->registrationCount(), 0);
        QCOMPARE(m_gatt->badCloseCount(), 0);
        VornBridge::instance()->setGattBackend(nullptr);
        m_gatt.reset();
    }

    // A name matches when the device's name begins with it, whatever the case; a match further
    // inside the name doesn't count.
    void connectsByNamePrefix_data()
    {
        QTest::addColumn<QString>("friendlyName");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<bool>("connects");

        QTest::newRow("prefix") << "VM-1234" << QByteArray("VM-") << true;
        QTest::newRow("other case") << "vm-1234" << QByteArray("VM-") << true;
        QTest::newRow("whole name") << "VM-1234" << QByteArray("vm-1234") << true;
        QTest::newRow("longer than the name") << "VM-1234" << QByteArray("VM-12345") << false;
        QTest::newRow("prefix elsewhere") << "Camera VM-1" << QByteArray("VM-") << false;
    }

    void connectsByNamePrefix()
    {
        QFETCH(QString, friendlyName);
        QFETCH(QByteArray, name);
        QFETCH(bool, connects);
        addCamera(QStringLiteral("d4f513f1a4b2"), friendlyName);

        QCOMPARE(connectByName(name.constData()), connects);
        if (connects) {
            QCOMPARE(QByteArray(getConnectedDeviceMAC()), QByteArray("d4f513f1a4b2"));
            QCOMPARE(lastError(), QString());
            // One handle for the device and one for its service.
            QCOMPARE(m_gatt->openHandles().size(), 2);
        } else {
            QCOMPARE(lastError(),
                     QStringLiteral("No device with name \"%1\" found.").arg(QString(name)));
            QCOMPARE(m_gatt->openHandles().size(), 0);
        }
    }

    // The search settles on the first device whose name matches. When that one can't be opened the
    // attempt ends, although a second match would open, and the error is the one from the
    // read-only try: 5, not 32.
    void firstMatchingDeviceIsTakenEvenWhenItCannotBeOpened()
    {
        FakeGattBackend::Device &locked
                = addCamera(QStringLiteral("111111111111"), QStringLiteral("VM-locked"));
        locked.readWriteOpenError = 32;
        locked.readOnlyOpenError = 5;
        addCamera(QStringLiteral("222222222222"), QStringLiteral("VM-free"));

        QVERIFY(!connectByName("vm-"));
        QCOMPARE(lastError(), QStringLiteral("CreateFile error: 5"));
        // Read-write first, then read-only, and nothing of the second device.
        const QStringList attempts = m_gatt->openAttempts();
        QCOMPARE(attempts.size(), 2);
        QCOMPARE(attempts.at(0), m_gatt->device(0).path);
        QCOMPARE(attempts.at(1), m_gatt->device(0).path);
    }

    // Only the device handle falls back to read-only. The service handle, opened second, still
    // asks for read and write access, and unlike the device handle it allows sharing.
    void readOnlyOpenIsTheFallback()
    {
        addCamera().readWriteOpenError = 32;
        QVERIFY(connectByName("VM-"));
        const QVector<FakeGattBackend::OpenedHandle> handles = m_gatt->openHandles();
        QCOMPARE(handles.size(), 2);
        QCOMPARE(handles.at(0).access, GattBackend::Access::ReadOnly);
        QCOMPARE(handles.at(0).sharing, GattBackend::Sharing::None);
        QCOMPARE(handles.at(1).access, GattBackend::Access::ReadWrite);
        QCOMPARE(handles.at(1).sharing, GattBackend::Sharing::ReadWrite);
    }

    // The address is the part of the device path after "dev_", up to the next '#', and is compared
    // without regard to case. The last column is what getConnectedDeviceMAC() returns, in the case
    // used by the path and not that of the request.
    void connectsByAddress_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("mac");
        QTest::addColumn<bool>("connects");
        QTest::addColumn<QByteArray>("address");

        const QString upper = QStringLiteral("\\\\?\\BTHLE#DEV_D4F513F1A4B2#7&1a&0#{guid}");
        const QString lower = QStringLiteral("\\\\?\\bthle#dev_d4f513f1a4b2#7&1a&0#{guid}");
        QTest::newRow("upper-case path")
                << upper << QByteArray("d4f513f1a4b2") << true << QByteArray("D4F513F1A4B2");
        QTest::newRow("lower-case path")
                << lower << QByteArray("D4F513F1A4B2") << true << QByteArray("d4f513f1a4b2");
        // The lookup fails, but the address of the device it looked at can still be read
        // afterwards.
        QTest::newRow("other address")
                << lower << QByteArray("D4F513F1A4B3") << false << QByteArray("d4f513f1a4b2");
        QTest::newRow("path without address")
                << QStringLiteral("\\\\?\\bthle#other") << QByteArray("d4f513f1a4b2") << false
                << QByteArray();
        // With no '#' after it, the address runs to the end of the path.
        QTest::newRow("path ends early")
                << QStringLiteral("x#dev_d4f5") << QByteArray("d4f5") << true << QByteArray("d4f5");
        // An empty request must not match a path without an address, although both would be empty
        // text.
        QTest::newRow("empty address")
                << QStringLiteral("\\\\?\\bthle#other") << QByteArray() << false << QByteArray();
    }

    void connectsByAddress()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, mac);
        QFETCH(bool, connects);
        QFETCH(QByteArray, address);
        FakeGattBackend::Device &device = addCamera();
        device.path = path;
        // The service path has no "dev_" part, so the address reported below can come only from
        // the device path.
        device.services[0].interfacePath = QStringLiteral("svc#") + QString(address);

        QCOMPARE(connectByAddress(mac.constData()), connects);
        QCOMPARE(QByteArray(getConnectedDeviceMAC()), address);
        if (!connects)
            QCOMPARE(lastError(),
                     QStringLiteral("No device with MAC \"%1\" found.").arg(QString(mac)));
    }

    void failuresOfTheDeviceLookup()
    {
        m_gatt->failCall(FakeGattBackend::Call::DeviceList, AccessDenied);
        QVERIFY(!connectByName("VM-"));
        QCOMPARE(lastError(), QStringLiteral("No devices present"));

        // Setting the status to GattOk switches the failure off again, so the next attempt gets as
        // far as reading the name.
        m_gatt->failCall(FakeGattBackend::Call::DeviceList, GattOk);
        addCamera().nameError = 13;
        QVERIFY(!connectByName("VM-"));
        QCOMPARE(lastError(), QStringLiteral("Error reading device name: 13"));
        // Without a name the friendly name is not needed.
        QVERIFY(connectByAddress("d4f513f1a4b2"));
    }

    // Fails one call of the connecting sequence per row. The descriptor write is the one step
    // whose failure does not end the attempt; its text stays readable although the connection
    // succeeds.
    void failuresOfTheSubscription_data()
    {
        using Call = FakeGattBackend::Call;
        QTest::addColumn<Call>("call");
        QTest::addColumn<bool>("connects");
        QTest::addColumn<QString>("error");

        QTest::newRow("service listing")
                << Call::ServiceList << false << "No service device present";
        QTest::newRow("service count")
                << Call::ServiceCount << false << "BluetoothGATTGetServices error 0x80070005\n";
        QTest::newRow("characteristic count")
                << Call::CharacteristicCount << false
                << "BluetoothGATTGetCharacteristics error sz 0x80070005";
        QTest::newRow("characteristic read") << Call::CharacteristicRead << false
                                             << "BluetoothGATTGetCharacteristics error 0x80070005";
        QTest::newRow("descriptor count") << Call::DescriptorCount << false
                                          << "BluetoothGATTGetDescriptors - Buffer Size 0x80070005";
        QTest::newRow("descriptor read") << Call::DescriptorRead << false
                                         << "BluetoothGATTGetDescriptors - Actual Data 0x80070005";
        QTest::newRow("descriptor write")
                << Call::DescriptorWrite << true
                << "BluetoothGATTSetDescriptorValue - Actual Data 0x80070005";
        // This text prints the status as a signed decimal: 0x80070005 less 2^32 is -2147024891.
        QTest::newRow("event registration")
                << Call::RegisterEvent << false << "BluetoothGATTRegisterEvent error: -2147024891";
    }

    void failuresOfTheSubscription()
    {
        QFETCH(FakeGattBackend::Call, call);
        QFETCH(bool, connects);
        QFETCH(QString, error);
        addCamera();
        m_gatt->failCall(call, AccessDenied);

        Received received;
        QCOMPARE(connectByName("VM-", &received), connects);
        // The text of a step that did not end the attempt stays after a success.
        QCOMPARE(lastError(), error);
        // Checked before cleanup() calls closeVORN(), so the failed attempt itself must have
        // released everything.
        if (!connects) {
            QCOMPARE(m_gatt->openHandles().size(), 0);
            QCOMPARE(m_gatt->registrationCount(), 0);
        }
    }

    void descriptorCountAndReadDisagree()
    {
        addCamera();
        // Makes the descriptor count and the descriptors read differ by one; the attempt must end
        // before a descriptor is written.
        m_gatt->setDescriptorCountSkew(1);
        QVERIFY(!connectByName("VM-"));
        QCOMPARE(lastError(), QStringLiteral("buffer size and buffer size actual size mismatch"));
        QCOMPARE(m_gatt->descriptorWrites().size(), 0);
    }

    // The UUID still matches with the flag cleared, so this shows that a matching UUID alone
    // doesn't make a characteristic usable for notifications.
    void readableNotifyCharacteristicIsNotEnough()
    {
        addCamera();
        notifyCharacteristic().info.isNotifiable = false;
        QVERIFY(!connectByName("VM-"));
        QCOMPARE(lastError(), QStringLiteral("No suitable characteristics found."));
        // It still had its descriptors written.
        QCOMPARE(m_gatt->descriptorWrites(), QVector<quint16>{0x13});
    }

    // Adds a copy of the descriptor that differs in its handle alone. The limit excludes 255
    // itself, so 0x13 is the single handle written.
    void descriptorsFromHandle255AreLeftAlone()
    {
        addCamera();
        GattDescriptorInfo high = notifyCharacteristic().descriptors.first();
        high.attributeHandle = 255;
        notifyCharacteristic().descriptors.append(high);
        QVERIFY(connectByName("VM-"));
        QCOMPARE(m_gatt->descriptorWrites(), QVector<quint16>{0x13});
    }

    void oneCharacteristicCanNotifyAndTakeWrites()
    {
        addCamera();
        FakeGattBackend::Service &service = m_gatt->device(0).services[0];
        service.characteristics.removeLast();
        service.characteristics[0].info.isWritable = true;
        // The same UUID is passed for both roles, and the separate write characteristic has been
        // removed, so the write must go to handle 0x11.
        QVERIFY(connectVORN("VM-", nullptr, ServiceText.constData(), NotifyText.constData(),
                            NotifyText.constData(), nullptr, nullptr));
        QVERIFY(sendVORN("x", 1));
        QCOMPARE(m_gatt->writes().first().characteristic, quint16(0x11));
    }

    // The long UUID in the record is still the right one, but once it is marked as short the
    // service no longer counts as a match.
    void shortServiceUuidsAreNotCompared()
    {
        addCamera().services[0].info.uuid.isShort = true;
        QVERIFY(!connectByName("VM-"));
        QCOMPARE(lastError(), QStringLiteral("No suitable characteristics found."));
    }

    // Each call makes one write, and an empty buffer is sent as an empty value rather than
    // refused. The write has to use the second handle, which belongs to the service, not the
    // device's.
    void sendWritesOneValueOnTheServiceHandle()
    {
        addCamera();
        QVERIFY(connectByName("VM-"));
        QVERIFY(sendVORN("\x01\x02\x03", 3));
        QVERIFY(sendVORN("", 0));

        const QVector<FakeGattBackend::Write> writes = m_gatt->writes();
        QCOMPARE(writes.size(), 2);
        QCOMPARE(writes.at(0).value, QByteArray("\x01\x02\x03", 3));
        QCOMPARE(writes.at(0).characteristic, quint16(0x14));
        QCOMPARE(writes.at(1).value, QByteArray());
        const FakeGattBackend::OpenedHandle service = m_gatt->openHandles().at(1);
        QCOMPARE(service.path, m_gatt->device(0).services[0].interfacePath);
        QCOMPARE(writes.at(0).service, service.handle);
    }

    void sendReportsTheWriteCallsOwnError()
    {
        addCamera();
        QVERIFY(connectByName("VM-"));
        m_gatt->failCall(FakeGattBackend::Call::WriteValue, 0x8007001f);
        QVERIFY(!sendVORN("abc", 3));
        // The status is printed as a signed number: 0x8007001f less 2^32 is -2147024865.
        QCOMPARE(lastError(), QStringLiteral("Write error: -2147024865"));
    }

    // A negative size and a null buffer with a size above zero are refused before they reach the
    // GATT layer, even with a connection open.
    void sendRefusesBadBuffers()
    {
        addCamera();
        QVERIFY(connectByName("VM-"));
        QVERIFY(!sendVORN("abc", -1));
        QCOMPARE(lastError(), QStringLiteral("Write error: 87"));
        QVERIFY(!sendVORN(nullptr, 4));
        QCOMPARE(m_gatt->writes().size(), 0);
    }

    // Sending without a connection fails but leaves the error text as it was: first the text of
    // the failed connect, then, after closeVORN, the empty text.
    void sendWithoutConnectionKeepsTheErrorText()
    {
        addCamera();
        QVERIFY(!sendVORN("abc", 3));
        QVERIFY(!connectByName("nothing"));
        const QString error = lastError();
        QVERIFY(!sendVORN("abc", 3));
        QCOMPARE(lastError(), error);

        QVERIFY(connectByName("VM-"));
        closeVORN();
        QVERIFY(!sendVORN("abc", 3));
        QCOMPARE(lastError(), QString());
        QCOMPARE(m_gatt->writes().size(), 0);
    }

    void notificationsReachTheCallbackOnAnotherThread()
    {
        addCamera();
        Received received;
        QVERIFY(connectByName("VM-", &received));
        m_gatt->notify(QByteArray("hello"));
        m_gatt->notify(QByteArray()); // empty values are not handed on
        m_gatt->notify(QByteArray("\x00\x01", 2));

        // The lists are compared without waiting because notify() has delivered by the time it
        // returns. Two values remain of three, and the embedded zero byte survives since sizes are
        // passed along. The outer parentheses keep the comma inside the braces from splitting the
        // macro's arguments.
        QCOMPARE(received.values, (QList<QByteArray>{"hello", QByteArray("\x00\x01", 2)}));
        QCOMPARE(received.contexts.first(), static_cast<void *>(&received));
        QVERIFY(received.threads.first() != QThread::currentThreadId());
    }

    void closeEndsTheSubscriptionAndEmptiesTheError()
    {
        addCamera();
        // A failing descriptor write gives a connection that works and yet has an error text, so
        // the test can see closeVORN empty it.
        m_gatt->failCall(FakeGattBackend::Call::DescriptorWrite, AccessDenied);
        Received received;
        QVERIFY(connectByName("VM-", &received));
        QVERIFY(!lastError().isEmpty());
        QCOMPARE(m_gatt->registrationCount(), 1);

        closeVORN();
        QCOMPARE(lastError(), QString());
        QCOMPARE(m_gatt->registrationCount(), 0);
        QCOMPARE(m_gatt->openHandles().size(), 0);
        // Sent after the registration is gone, so it must not reach the old callback.
        m_gatt->notify(QByteArray("late"));
        QVERIFY(received.values.isEmpty());
    }

    // Handles and registrations stay at two and one instead of doubling, and the next value goes
    // to the second receiver alone.
    void connectingAgainClosesTheEarlierConnection()
    {
        addCamera();
        Received first;
        Received second;
        QVERIFY(connectByName("VM-", &first));
        QVERIFY(connectByName("VM-", &second));
        QCOMPARE(m_gatt->openHandles().size(), 2);
        QCOMPARE(m_gatt->registrationCount(), 1);
        m_gatt->notify(QByteArray("x"));
        QVERIFY(first.values.isEmpty());
        QCOMPARE(second.values.size(), 1);
    }

    // With 3000 characters in the request the message is longer than the buffer. It keeps its
    // beginning and ends one short of the buffer size, which leaves room for the closing zero;
    // both kinds of search are held to this.
    void longTextsAreCutAtTheBuffer()
    {
        const QByteArray name(3000, 'N');
        QVERIFY(!connectByName(name.constData()));
        const QByteArray error(getLastErrorVORN());
        QCOMPARE(error.size(), VornBridge::ErrorBufferSize - 1);
        QVERIFY(error.startsWith("No device with name \"NNN"));

        const QByteArray mac(3000, 'a');
        QVERIFY(!connectByAddress(mac.constData()));
        QCOMPARE(int(qstrlen(getLastErrorVORN())), VornBridge::ErrorBufferSize - 1);
    }
};

VELMORA_TEST_MAIN(TestVornBridge)
#include "tst_vornbridge.moc"
