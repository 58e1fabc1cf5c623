#include "bridge/gattbackend_bluez.h"
#include "bridge/vorn.h"
#include "bridge/vornbridge.h"
#include "tests/support/bluezmock.h"
#include "tests/support/testmain.h"

#include <QMutex>
#include <QThread>

namespace {

const QString ServiceUuidText = QStringLiteral("331a36f5-2459-45ea-9d95-6142f0c4b307");
const QString NotifyUuidText = QStringLiteral("a73e9a10-628f-4494-a099-12efaf72258f");
const QString WriteUuidText = QStringLiteral("a9da6040-0823-4995-94ec-9ce41ca28833");

// Filled on the callback's thread and polled from the test's thread, hence the lock in count().
struct BluezReceived
{
    QMutex mutex;
    QList<QByteArray> values;
    Qt::HANDLE thread = nullptr;

    int count()
    {
        QMutexLocker locker(&mutex);
        return values.size();
    }
};

// ctx is the pointer given to connectVORN. The bytes are copied, so the list doesn't depend on the
// buffer after the callback returns.
void collectBluez(const void *data, int size, void *ctx)
{
    auto *received = static_cast<BluezReceived *>(ctx);
    QMutexLocker locker(&received->mutex);
    received->values.append(QByteArray(static_cast<const char *>(data), size));
    received->thread = QThread::currentThreadId();
}

} // namespace

// The bridge over the BlueZ layer, with BlueZ stood in for on a private bus.
class TestVornBluez : public QObject
{
    Q_OBJECT

private slots:
    void connectsSendsAndReceivesThroughBluez()
    {
        BluezMock bluez;
        // A machine where the mock can't start skips the test and shows the reason, rather than
        // failing.
        if (!bluez.start())
            QSKIP(qPrintable(bluez.reason()));
        // A device that doesn't match comes first, so the connection below must really choose by
        // name.
        bluez.addDevice(QStringLiteral("11:22:33:44:55:66"), QStringLiteral("Headset"));
        const QString device = bluez.addGattDevice(QStringLiteral("D4:F5:13:F1:A4:B2"),
                                                   QStringLiteral("VM-1234"), ServiceUuidText,
                                                   NotifyUuidText, WriteUuidText);
        QVERIFY(!device.isEmpty());
        const QString notifyPath = device + QStringLiteral("/service0010/char0011");
        const QString writePath = device + QStringLiteral("/service0010/char0014");

        BluezGattBackend backend(bluez.bus());
        QVector<DeviceInterfaceInfo> devices;
        QVERIFY(backend.presentInterfaces(GattBackend::leDeviceInterfaceClass(), &devices));
        QCOMPARE(devices.size(), 2);
        // The interface path carries the address in lower case without colons, followed by the
        // D-Bus object path.
        QCOMPARE(devices.at(1).path, QStringLiteral("bluez#dev_d4f513f1a4b2#") + device);
        QCOMPARE(devices.at(1).friendlyName, QStringLiteral("VM-1234"));

        VornBridge::instance()->setGattBackend(&backend);
        BluezReceived received;
        // Kept in named variables so that the pointers passed to connectVORN stay valid during the
        // call.
        const QByteArray service = QUuid(ServiceUuidText).toByteArray();
        const QByteArray notify = QUuid(NotifyUuidText).toByteArray();
        const QByteArray write = QUuid(WriteUuidText).toByteArray();
        // The null address makes this a search by name, and "vm-" has to match "VM-1234" in spite
        // of its case.
        QVERIFY2(connectVORN("vm-", nullptr, service.constData(), notify.constData(),
                             write.constData(), collectBluez, &received),
                 getLastErrorVORN());
        QCOMPARE(QByteArray(getConnectedDeviceMAC()), QByteArray("d4f513f1a4b2"));
        QCOMPARE(bluez.callCount(device, QStringLiteral("Connect")), 1);
        QCOMPARE(bluez.callCount(notifyPath, QStringLiteral("StartNotify")), 1);

        QVERIFY2(sendVORN("\x01\x02\x03", 3), getLastErrorVORN());
        const QList<QPair<QByteArray, QString>> written = bluez.writtenValues(writePath);
        QCOMPARE(written.size(), 1);
        QCOMPARE(written.at(0).first, QByteArray("\x01\x02\x03"));
        // "request" is BlueZ's write type that asks the device for a response.
        QCOMPARE(written.at(0).second, QStringLiteral("request"));

        QVERIFY(bluez.notify(notifyPath, QByteArray("abc")));
        // The value arrives on another thread, so the test waits for it instead of looking once.
        QTRY_COMPARE(received.count(), 1);
        QCOMPARE(received.values.first(), QByteArray("abc"));
        QVERIFY(received.thread != QThread::currentThreadId());

        closeVORN();
        QCOMPARE(bluez.callCount(notifyPath, QStringLiteral("StopNotify")), 1);
        // StopNotify must have happened when closeVORN returns, but Disconnect may come a little
        // later and is waited for.
        QTRY_COMPARE(bluez.callCount(device, QStringLiteral("Disconnect")), 1);
        // The backend is a local variable, so the bridge must drop its pointer before the function
        // ends.
        VornBridge::instance()->setGattBackend(nullptr);
    }
};

VELMORA_TEST_MAIN(TestVornBluez)
#include "tst_vornbluez.moc"
