/*
 * Checks how a FingerDeviceInfo reads the device child of a finger node: type, chip id and numeric
 * settings. The type matters first, because it decides under which item names the energy and
 * frequency are looked up. The type lives in a separate DeviceInfo object with its own change
 * signal, which the tests watch through a spy. A missing node and a missing item have different
 * effects: the first resets the type alone, the second gives -1 for a number.
 */
#include "tests/support/testmain.h"

#include "document/fingerdeviceinfo.h"
#include "document/vdfnode.h"

#include <QSignalSpy>

class TestFingerDeviceInfo : public QObject
{
    Q_OBJECT

private slots:
    void freshObject();
    void missingNode();
    void itemNamesPerGeneration_data();
    void itemNamesPerGeneration();
    void chipIdMarker_data();
    void chipIdMarker();
    void onlyType();
    void loadingTwiceSignalsTwice();
};

void TestFingerDeviceInfo::freshObject()
{
    FingerDeviceInfo info;
    // The device object exists from construction on and belongs to the info as its child, so
    // receivers can connect to it before the first load.
    QVERIFY(info.device());
    QCOMPARE(info.device()->parent(), &info);
    QCOMPARE(info.device()->type(), DeviceType::UNKNOWN);
    QVERIFY(info.chipId().isNull());
    // Numbers are 0 until something is loaded; a loaded node without the items gives -1 instead.
    QCOMPARE(info.blackLevel(), 0);
    QCOMPARE(info.advance(), 0);
    QCOMPARE(info.property("energyLevel").toInt(), 0);
}

void TestFingerDeviceInfo::missingNode()
{
    VDFNode finger;
    FingerDeviceInfo info;
    QSignalSpy spy(info.device(), &DeviceInfo::deviceChanged);
    info.load(&finger, QStringLiteral("device"));
    QCOMPARE(spy.count(), 0); // UNKNOWN already
    QVERIFY(info.chipId().isEmpty());
    QCOMPARE(info.gain(), 0);

    VDFNode *device = finger.addChild(QStringLiteral("device"));
    device->setString(QStringLiteral("type"), QStringLiteral("VELMORA3"));
    device->setInt(QStringLiteral("gain"), 12);
    info.load(&finger, QStringLiteral("device"));
    QCOMPARE(info.device()->type(), DeviceType::VELMORA3);
    QCOMPARE(spy.count(), 1);

    VDFNode other;
    // Without the node the type falls back to UNKNOWN, but the other values survive. After such a
    // load the gain of 12 still comes from the earlier device, so type and numbers no longer
    // belong together.
    info.load(&other, QStringLiteral("device"));
    QCOMPARE(info.device()->type(), DeviceType::UNKNOWN);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(info.gain(), 12); // everything else stays
    // A null parent acts like a missing child; the type is UNKNOWN already, so no third signal
    // follows.
    info.load(nullptr, QStringLiteral("device"));
    QCOMPARE(spy.count(), 2);
}

void TestFingerDeviceInfo::itemNamesPerGeneration_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("energy");
    QTest::addColumn<int>("frequency");
    // The node in the test holds both sets of names with different numbers, so the result shows
    // which set was read: 800 and 3 come from "hi_volt" and "freq", 500 and 7 from "energy" and
    // "frequency".
    QTest::newRow("newer generation") << "EMULATOR" << int(DeviceType::EMULATOR) << 800 << 3;
    QTest::newRow("third generation") << "VELMORA3" << int(DeviceType::VELMORA3) << 800 << 3;
    QTest::newRow("older generation") << "VELMORA2" << int(DeviceType::VELMORA2) << 500 << 7;
    QTest::newRow("first generation") << "VELMORA" << int(DeviceType::VELMORA) << 500 << 7;
    // The null text stores no type item at all; the type is then UNKNOWN, which reads the older
    // names.
    QTest::newRow("no type") << QString() << int(DeviceType::UNKNOWN) << 500 << 7;
    // Type names are matched with their case, so this one is not recognised and also falls back to
    // the older names.
    QTest::newRow("lower case name") << "velmora3" << int(DeviceType::UNKNOWN) << 500 << 7;
}

void TestFingerDeviceInfo::itemNamesPerGeneration()
{
    QFETCH(QString, type);
    QFETCH(int, code);
    QFETCH(int, energy);
    QFETCH(int, frequency);

    VDFNode finger;
    VDFNode *device = finger.addChild(QStringLiteral("device"));
    if (!type.isNull())
        device->setString(QStringLiteral("type"), type);
    device->setInt(QStringLiteral("hi_volt"), 800);
    device->setInt(QStringLiteral("freq"), 3);
    device->setInt(QStringLiteral("energy"), 500);
    device->setInt(QStringLiteral("frequency"), 7);
    device->setInt(QStringLiteral("blacklevel"), 4);
    device->setInt(QStringLiteral("gain"), 5);
    device->setInt(QStringLiteral("pulsewidth"), 6);
    // delay() reads "delay2"; the 99 under "delay" is there to show up if the wrong item is used.
    device->setInt(QStringLiteral("delay2"), 8);
    device->setInt(QStringLiteral("delay"), 99);
    device->setInt(QStringLiteral("advance"), 9);

    FingerDeviceInfo info;
    info.load(&finger, QStringLiteral("device"));
    QCOMPARE(int(info.device()->type()), code);
    QCOMPARE(info.energyLevel(), energy);
    QCOMPARE(info.frequencyCode(), frequency);
    QCOMPARE(info.blackLevel(), 4);
    QCOMPARE(info.gain(), 5);
    QCOMPARE(info.pulseWidth(), 6);
    QCOMPARE(info.delay(), 8);
    QCOMPARE(info.advance(), 9);
}

void TestFingerDeviceInfo::chipIdMarker_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("chipId");
    // The marker "%cid%" is cut off the front only in this exact lower-case spelling; other texts
    // are kept whole, and the marker alone leaves an empty id.
    QTest::newRow("marker") << "%cid%00A1"
                            << "00A1";
    QTest::newRow("no marker") << "00A1"
                               << "00A1";
    QTest::newRow("marker in capitals") << "%CID%00A1"
                                        << "%CID%00A1";
    QTest::newRow("marker alone") << "%cid%"
                                  << "";
}

void TestFingerDeviceInfo::chipIdMarker()
{
    QFETCH(QString, stored);
    QFETCH(QString, chipId);
    VDFNode finger;
    // The node has no type, so cutting off the marker does not depend on a known device.
    finger.addChild(QStringLiteral("device"))->setString(QStringLiteral("chipid"), stored);
    FingerDeviceInfo info;
    info.load(&finger, QStringLiteral("device"));
    QCOMPARE(info.chipId(), chipId);
}

void TestFingerDeviceInfo::onlyType()
{
    VDFNode finger;
    finger.addChild(QStringLiteral("device"))
            ->setString(QStringLiteral("type"), QStringLiteral("OSTRELA"));
    FingerDeviceInfo info;
    info.load(&finger, QStringLiteral("device"));
    QCOMPARE(info.device()->type(), DeviceType::OSTRELA);
    QVERIFY(info.chipId().isEmpty());
    // Missing numbers read as -1, which keeps them apart from a stored 0. Reading by property name
    // also checks the names themselves: an undeclared one would give 0 and fail.
    for (const char *name :
         {"blackLevel", "gain", "energyLevel", "frequencyCode", "pulseWidth", "delay", "advance"})
        QCOMPARE(info.property(name).toInt(), -1);
}

// Loading an existing node signals even if the type stays the same, here BREVO twice, so
// deviceChanged does not prove a different type. Falling back to UNKNOWN for a missing node
// signals only when the type was something else.
void TestFingerDeviceInfo::loadingTwiceSignalsTwice()
{
    VDFNode finger;
    finger.addChild(QStringLiteral("device"))
            ->setString(QStringLiteral("type"), QStringLiteral("BREVO"));
    FingerDeviceInfo info;
    QSignalSpy spy(info.device(), &DeviceInfo::deviceChanged);
    info.load(&finger, QStringLiteral("device"));
    info.load(&finger, QStringLiteral("device"));
    QCOMPARE(spy.count(), 2);
}

VELMORA_TEST_MAIN(TestFingerDeviceInfo)
#include "tst_fingerdeviceinfo.moc"
