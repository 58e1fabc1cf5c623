/*
 * Tests the device type with its conversions to and from text, the object that exposes it through
 * Qt properties, and the XOR checksum over a byte buffer. The type is checked first as a plain
 * value, then through the info object, which adds a change signal on top of it. Names, enum keys
 * and numbers are compared with a fixed table, so a renamed or renumbered type makes a row fail.
 */
#include "device/deviceinfo.h"
#include "device/devicetype.h"
#include "device/xorchecksum.h"
#include "tests/support/testmain.h"

class TestDeviceType : public QObject
{
    Q_OBJECT

private slots:
    void names_data();
    void names();
    void fromNameIsExact_data();
    void fromNameIsExact();
    void generations();
    void deviceInfo();
    void checksum();
};

void TestDeviceType::names_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("name");

    // The numbers are written out, not taken from the enum, to pin the value of each type.
    QTest::newRow("0") << 0 << QByteArray("UNKNOWN");
    QTest::newRow("1") << 1 << QByteArray("VELMORA");
    QTest::newRow("2") << 2 << QByteArray("VELMORA2");
    QTest::newRow("3") << 3 << QByteArray("VELMORA3");
    QTest::newRow("4") << 4 << QByteArray("EMULATOR");
    QTest::newRow("5") << 5 << QByteArray("OSTRELA");
    QTest::newRow("6") << 6 << QByteArray("BREVO");
    QTest::newRow("7") << 7 << QByteArray("VINTARO");
}

void TestDeviceType::names()
{
    QFETCH(int, type);
    QFETCH(QByteArray, name);
    DeviceType t;
    QCOMPARE(t.type(), DeviceType::UNKNOWN);
    t.setType(static_cast<DeviceType::Type>(type));
    QCOMPARE(QByteArray::fromStdString(t.name()), name);
    QCOMPARE(QByteArray::fromStdString(DeviceType::name(t.type())), name);
    // Back from the name.
    DeviceType back;
    // Starts from another type so that fromName() has to change something; in the row for UNKNOWN
    // it must actively set the type back.
    back.setType(DeviceType::VINTARO);
    back.fromName(t.name());
    QCOMPARE(int(back.type()), type);
    // The enumerators are spelled exactly like the names, so the key from the meta-object has to
    // match as well.
    QCOMPARE(QMetaEnum::fromType<DeviceType::Type>().valueToKey(type), name.constData());
}

void TestDeviceType::fromNameIsExact_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("type");

    QTest::newRow("exact") << QByteArray("VELMORA2") << 2;
    QTest::newRow("lower case") << QByteArray("velmora2") << 0;
    QTest::newRow("trailing blank") << QByteArray("VELMORA2 ") << 0;
    // VELMORA is a full name of its own and gives 1; it is not taken as the start of VELMORA2 or
    // VELMORA3.
    QTest::newRow("prefix") << QByteArray("VELMORA") << 1;
    QTest::newRow("empty") << QByteArray("") << 0;
    QTest::newRow("unknown") << QByteArray("CAMERA") << 0;
}

void TestDeviceType::fromNameIsExact()
{
    QFETCH(QByteArray, text);
    QFETCH(int, type);
    DeviceType t;
    // BREVO is set again before each call, so a text that matches nothing must reset the type to
    // UNKNOWN and not leave the old one.
    t.setType(DeviceType::BREVO);
    t.fromName(text.toStdString());
    QCOMPARE(int(t.type()), type);
    t.setType(DeviceType::BREVO);
    t.fromName(text.constData());
    QCOMPARE(int(t.type()), type);
    t.setType(DeviceType::BREVO);
    // A null pointer is accepted and gives UNKNOWN, just like an unmatched text.
    t.fromName(static_cast<const char *>(nullptr));
    QCOMPARE(t.type(), DeviceType::UNKNOWN);
}

void TestDeviceType::generations()
{
    DeviceType t;
    QVERIFY(!t.isVM2());
    QVERIFY(!t.isVM3());
    t.setType(DeviceType::VELMORA);
    QVERIFY(!t.isVM2());
    t.setType(DeviceType::VELMORA2);
    QVERIFY(t.isVM2());
    QVERIFY(!t.isVM3());
    // The two checks do not exclude each other: EMULATOR answers true to both, while VELMORA2
    // answers true only to isVM2().
    t.setType(DeviceType::EMULATOR);
    QVERIFY(t.isVM2());
    QVERIFY(t.isVM3());
    t.setType(DeviceType::VINTARO);
    QVERIFY(t.isVM3());
}

void TestDeviceType::deviceInfo()
{
    DeviceInfo info;
    QCOMPARE(info.type(), DeviceType::UNKNOWN);
    QVERIFY(info.isUnknown());
    QVERIFY(!info.isVM2());
    QCOMPARE(info.name(), QStringLiteral("UNKNOWN"));

    QSignalSpy changed(&info, &DeviceInfo::deviceChanged);
    // setProperty() returns true only for a declared, writable property that accepts the value, so
    // this also covers the property's registration. The name and the flags read below follow from
    // the type alone.
    QVERIFY(info.setProperty("type", QVariant::fromValue(DeviceType::EMULATOR)));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(info.property("name").toString(), QStringLiteral("EMULATOR"));
    QVERIFY(info.property("isVM2").toBool());
    QVERIFY(!info.property("isUnknown").toBool());
    QCOMPARE(info.property("type").value<DeviceType::Type>(), DeviceType::EMULATOR);

    // The same value again: no signal.
    info.setType(DeviceType::EMULATOR);
    QCOMPARE(changed.count(), 1);
    info.setType(DeviceType::VELMORA);
    QCOMPARE(changed.count(), 2);
    QVERIFY(!info.isVM2());

    // An owner sets the type directly and signals itself.
    info.deviceType().fromName("OSTRELA");
    QCOMPARE(changed.count(), 2);
    QCOMPARE(info.name(), QStringLiteral("OSTRELA"));
}

void TestDeviceType::checksum()
{
    const unsigned char frame[] = {0xC0, 0x00, 0x00};
    QCOMPARE(int(xorChecksum(frame, 3)), 0xC0);
    // A length of 0 and a null pointer both give 0, even when the length passed with the null
    // pointer is 5.
    QCOMPARE(int(xorChecksum(frame, 0)), 0);
    QCOMPARE(int(xorChecksum(nullptr, 5)), 0);
    // Each of the eight bytes has one different bit set, so the XOR collects all bits to 0xFF.
    const QByteArray bytes = QByteArray::fromHex("0102040810204080");
    QCOMPARE(int(xorChecksum(bytes.constData(), bytes.size())), 0xFF);
    // A buffer that carries its checksum XORs to 0.
    QByteArray withSum = QByteArray::fromHex("5a3c7e11");
    // 5a ^ 3c = 66, ^ 7e = 18, ^ 11 = 09. With 09 appended, the XOR over all five bytes ends at 09
    // ^ 09 = 0.
    withSum.append(char(xorChecksum(withSum.constData(), withSum.size())));
    QCOMPARE(int(xorChecksum(withSum.constData(), withSum.size())), 0);
}

VELMORA_TEST_MAIN(TestDeviceType)
#include "tst_devicetype.moc"
