/*
 * Exercises the transport base class LumexHardware and the device base class LumexDevice through
 * two in-memory fakes. The transport tests cover opening, closing, renaming and writing. The
 * device tests follow parameter writes down to the protocol call, scanned frames through
 * brightness, contrast and low cut, and image settings in and out of the configuration. AppConfig
 * is a shared singleton loaded once before the tests, and settings are grouped by chip ID, so the
 * tests that store them use IDs of their own.
 */
#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "device/deviceparameter.h"
#include "device/lumexdevice.h"
#include "device/lumexhardware.h"
#include "tests/device/devicefakes.h"

#include <QSignalSpy>

namespace {

// A transport that counts its opens and keeps bytes waiting to be read.
class CountingTransport : public LumexHardware
{
public:
    QString name() const override { return QStringLiteral("Counting"); }
    bool autoDetect() const override { return false; }
    bool isAlive() override { return true; }
    // Failed attempts are counted too, so the counter shows whether open() got as far as the
    // hardware step.
    bool openDevice() override
    {
        ++opens;
        if (!openOk)
            setErrorText(QStringLiteral("no such device"));
        return openOk;
    }
    qint64 bytesAvailable() const override { return waiting.size(); }
    // Gives the tests a public way to the base class write; the qualified call bypasses any
    // override.
    qint64 writeViaBase(const QByteArray &bytes)
    {
        return LumexHardware::writeData(bytes.constData(), bytes.size());
    }

    int opens = 0;
    bool openOk = true;
    QByteArray waiting;

protected:
    // Hands out at most maxSize bytes and drops them from the queue: "stale" read with a limit of
    // 3 gives "sta" and leaves "le". An empty queue gives 0, not an error.
    qint64 readData(char *data, qint64 maxSize) override
    {
        const int n = int(qMin<qint64>(maxSize, waiting.size()));
        memcpy(data, waiting.constData(), size_t(n));
        waiting.remove(0, n);
        return n;
    }
};

// A device with two writable parameters and one read-only one; it records
// what its protocol was asked to send.
class RecordingDevice : public LumexDevice
{
public:
    explicit RecordingDevice(const QString &chip = QStringLiteral("CHIP1"))
        : m_chip(chip)
    {
        setDeviceType(DeviceType::VELMORA2);
        addParameter(make(DeviceParameter::Integer, "gain", 5, 0, 255, false));
        addParameter(make(DeviceParameter::Float, "freq", 1.0, 0.5, 2.0, false));
        addParameter(make(DeviceParameter::Integer, "battery", 50, 0, 100, true));
    }

    static DeviceParameter *make(DeviceParameter::Type type, const char *name,
                                 const QVariant &value, const QVariant &min, const QVariant &max,
                                 bool readOnly)
    {
        auto *p = new DeviceParameter;
        p->setType(type);
        p->setName(name);
        p->setValue(value);
        p->setMin(min);
        p->setMax(max);
        p->setReadOnly(readOnly);
        return p;
    }

    bool readParams() override { return true; }
    bool fanSupported() override { return false; }
    int fanTimeout() override { return 0; }
    bool turnFan(bool) override { return true; }
    // The chip ID is set even when the open is made to fail. It selects the group the image
    // settings are loaded from.
    bool open() override
    {
        ++opens;
        setChipId(m_chip);
        return openOk;
    }
    bool scan(QByteArrayList &images, bool *, int, bool) override
    {
        images = frames;
        return scanOk;
    }
    // Adds one entry per call, so a test sees both which names were sent and how they were
    // grouped.
    bool writeDeviceParams(const QStringList &names) override
    {
        sent.append(names);
        return true;
    }
    void processTicker(int) override {}

    QList<QStringList> sent;
    QByteArrayList frames;
    bool scanOk = true;
    bool openOk = true;
    int opens = 0;

private:
    QString m_chip;
};

// Takes int because a braced list of char would reject constants such as 200 as narrowing where
// char is signed. The cast keeps the bit pattern.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

} // namespace

class TestLumexDevice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void transportOpenAndClose();
    void setDeviceNameReopensOnlyOnChange();
    void baseWriteDiscardsWaitingBytes();
    void writeParamsSendsOnlyChanges();
    void writeParamsClampsAndSkipsReadOnly();
    void postProcessing_data();
    void postProcessing();
    void postProcessingOnlyWhenSwitchedOn();
    void storedSettingsAreClampedOnOpen();
    void settingsAreStoredPerChip();
    void openOnResetsIdentity();
    void hexDump();
};

void TestLumexDevice::initTestCase()
{
    AppConfig::instance()->load(TestSupport::testDataDir() + "config.ini");
}

void TestLumexDevice::transportOpenAndClose()
{
    CountingTransport transport;
    transport.openOk = false;
    QVERIFY(!transport.open(QIODevice::ReadOnly));
    QCOMPARE(transport.errorText(), QString("no such device"));
    QVERIFY(!transport.isOpen());

    transport.openOk = true;
    QVERIFY(transport.open(QIODevice::ReadOnly));
    QVERIFY(transport.errorText().isEmpty());
    // The mode asked for was ReadOnly; the transport replaces it with its own.
    QCOMPARE(transport.openMode(), QIODevice::ReadWrite | QIODevice::Unbuffered);
    QVERIFY(!transport.stopRequested());
    QVERIFY(!transport.open(QIODevice::ReadWrite)); // already open
    // One failed and one successful attempt; the call on the open transport was refused before
    // reaching openDevice().
    QCOMPARE(transport.opens, 2);

    transport.setChipId("ABC");
    transport.close();
    QVERIFY(!transport.isOpen());
    QVERIFY(transport.stopRequested());
    QVERIFY(transport.chipId().isEmpty());
    QVERIFY(transport.isSequential());
    QCOMPARE(transport.timeout(), 2000);
    QCOMPARE(transport.deviceDescription(), QString("Lumex Camera"));
}

void TestLumexDevice::setDeviceNameReopensOnlyOnChange()
{
    CountingTransport transport;
    transport.setDeviceName("one");
    QVERIFY(transport.open(QIODevice::ReadWrite));
    QCOMPARE(transport.opens, 1);
    transport.setDeviceName("one");
    QCOMPARE(transport.opens, 1);
    // A new name on an open transport reopens it at once, whereas naming the closed one above
    // opened nothing.
    transport.setDeviceName("two");
    QCOMPARE(transport.opens, 2);
    QVERIFY(transport.isOpen());
    QCOMPARE(transport.deviceName(), QString("two"));
}

void TestLumexDevice::baseWriteDiscardsWaitingBytes()
{
    CountingTransport transport;
    QVERIFY(transport.open(QIODevice::ReadWrite));
    transport.waiting = "stale";
    // The base write accepts no bytes itself, but it drains old input first, so that a stale reply
    // is not taken for the answer to the next command. In this fake, bytes leave the queue only
    // through readData().
    QCOMPARE(transport.writeViaBase("abc"), qint64(0));
    QVERIFY(transport.waiting.isEmpty());
}

void TestLumexDevice::writeParamsSendsOnlyChanges()
{
    RecordingDevice device;
    // The frequency differs from the stored 1.0 by about 1e-13. An exact comparison would send it;
    // here it has to count as unchanged.
    QVERIFY(device.writeParams({{"gain", 5}, {"freq", 1.0000000000001}}));
    QVERIFY(device.sent.isEmpty());

    QSignalSpy gainChanged(device.findParameter("gain"), &DeviceParameter::valueChanged);
    // The unknown name is skipped without making the call fail.
    QVERIFY(device.writeParams({{"gain", 7}, {"freq", 1.0}, {"unknown", 3}}));
    QCOMPARE(device.sent, QList<QStringList>{QStringList{"gain"}});
    QCOMPARE(gainChanged.count(), 1);
}

void TestLumexDevice::writeParamsClampsAndSkipsReadOnly()
{
    RecordingDevice device;
    // Values are limited before sending: 3 becomes 2.0 and 300 becomes 255. The read-only battery
    // is left out, yet the call still succeeds.
    QVERIFY(device.writeParams({{"battery", 10}, {"freq", 3}, {"gain", 300}}));
    QCOMPARE(device.sent, QList<QStringList>{(QStringList{"freq", "gain"})});
    QCOMPARE(device.findParameter("battery")->value().toInt(), 50);
    QCOMPARE(device.findParameter("freq")->value().toDouble(), 2.0);
    QCOMPARE(device.findParameter("gain")->value().toInt(), 255);

    device.setParameterValue("gain", -5);
    QCOMPARE(device.findParameter("gain")->value().toInt(), 0);
    device.setParameterValue("battery", 99); // the protocol itself may set read-only values
    QCOMPARE(device.findParameter("battery")->value().toInt(), 99);
    device.setParameterValue("missing", 1);
}

// Contrast scales the distance from 128 by F = 259 * (c + 255) / (255 * (259 - c)). For c = 100
// the value 100 gives 128 - 28 * F, about 64.5, which rounds to 65, and 200 gives about 291, which
// is cut to 255.
void TestLumexDevice::postProcessing_data()
{
    QTest::addColumn<int>("brightness");
    QTest::addColumn<int>("contrast");
    QTest::addColumn<int>("lowCut");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("output");

    const QByteArray ramp = bytes({0, 10, 100, 128, 200, 250, 255});
    QTest::newRow("nothing to do") << 0 << 0 << 0 << ramp << ramp;
    QTest::newRow("brightness saturates")
            << 10 << 0 << 0 << ramp << bytes({10, 20, 110, 138, 210, 255, 255});
    QTest::newRow("negative brightness")
            << -20 << 0 << 0 << ramp << bytes({0, 0, 80, 108, 180, 230, 235});
    // F = 259 * 355 / (255 * 159) = 2.2676...
    QTest::newRow("contrast 100") << 0 << 100 << 0 << ramp << bytes({0, 0, 65, 128, 255, 255, 255});
    // At -255 the factor is 0, so just the middle value 128 remains.
    QTest::newRow("contrast -255 flattens")
            << 0 << -255 << 0 << ramp << bytes({128, 128, 128, 128, 128, 128, 128});
    // Values below the limit become 0 and the others stay: 100 is cleared, 128 is kept.
    QTest::newRow("low cut") << 0 << 0 << 101 << ramp << bytes({0, 0, 0, 128, 200, 250, 255});
    // Values from outside the range (a remote relay) are limited, never divided by zero.
    QTest::newRow("contrast 259") << 0 << 259 << 0 << ramp << bytes({0, 0, 0, 128, 255, 255, 255});
    // At contrast 255 the factor would already be 259 * 510 / (255 * 4) = 129.5, which drives all
    // ramp values except 128 to 0 or 255.
    QTest::newRow("contrast 100000")
            << 0 << 100000 << 0 << ramp << bytes({0, 0, 0, 128, 255, 255, 255});
    QTest::newRow("huge brightness")
            << 2000000000 << 0 << 0 << ramp << bytes({255, 255, 255, 255, 255, 255, 255});
}

void TestLumexDevice::postProcessing()
{
    QFETCH(int, brightness);
    QFETCH(int, contrast);
    QFETCH(int, lowCut);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, output);

    RecordingDevice device;
    device.setProcessImage(true);
    device.setProcessImageBrightness(brightness);
    device.setProcessImageContrast(contrast);
    device.setProcessImageLowIntencity(lowCut);
    // Both entries share one buffer, as QByteArray copies do. Processing has to detach them;
    // applying brightness 10 twice to the same bytes would add 20.
    device.frames = {input, input};
    QByteArrayList frames;
    bool flag = false;
    QVERIFY(device.scanImages(frames, &flag, 0, false));
    QCOMPARE(frames.size(), 2);
    QCOMPARE(frames.at(0).toHex(' '), output.toHex(' '));
    QCOMPARE(frames.at(1).toHex(' '), output.toHex(' '));
}

void TestLumexDevice::postProcessingOnlyWhenSwitchedOn()
{
    RecordingDevice device;
    device.setProcessImage(false);
    // Setting the brightness alone does not switch processing on, unlike setProcessImageLevels().
    device.setProcessImageBrightness(50);
    device.frames = {bytes({1, 2, 3})};
    QByteArrayList frames;
    QVERIFY(device.scanImages(frames, nullptr, 0, false));
    QCOMPARE(frames.at(0), bytes({1, 2, 3}));

    device.scanOk = false;
    QVERIFY(!device.scanImages(frames, nullptr, 0, false));
}

void TestLumexDevice::storedSettingsAreClampedOnOpen()
{
    AppConfig *config = AppConfig::instance();
    // Written straight to the configuration to get past the setters. The group name is "device_"
    // plus the chip ID that open() reports.
    config->beginGroup("device_CLAMP");
    config->setValue("processImage", false);
    config->setValue("processImageBrightness", -500);
    config->setValue("processImageContrast", 400);
    config->setValue("processImageLowIntencity", 300);
    config->endGroup();

    // Declared before the device so that it is destroyed after it, since the device keeps a
    // pointer to it.
    CountingTransport transport;
    RecordingDevice device("CLAMP");
    QSignalSpy contrastChanged(&device, &LumexDevice::processImageContrastChanged);
    QVERIFY(device.openOn(&transport));
    QCOMPARE(device.hardware(), &transport);
    QCOMPARE(device.processImage(), false);
    QCOMPARE(device.processImageBrightness(), -100);
    QCOMPARE(device.processImageContrast(), 255);
    QCOMPARE(device.processImageLowIntencity(), 255);
    // Loading during openOn() is silent, even though the value changed.
    QCOMPARE(contrastChanged.count(), 0);

    // Given values are taken as they are.
    device.loadProcessImageSettings({{"processImageContrast", 400}});
    QCOMPARE(device.processImageContrast(), 400);
    QCOMPARE(contrastChanged.count(), 1);
    // The setter does not limit either, so image processing has to cope with such values itself.
    device.setProcessImageContrast(-300);
    QCOMPARE(device.processImageContrast(), -300);
}

void TestLumexDevice::settingsAreStoredPerChip()
{
    AppConfig *config = AppConfig::instance();
    {
        // The inner scope ends the device's life before the last stored value is read back.
        RecordingDevice device("STORE");
        QVERIFY(device.openOn(nullptr));
        QSignalSpy on(&device, &LumexDevice::processImageChanged);
        device.setProcessImage(false);
        // Setting both levels also switches processing back on, which accounts for the second
        // signal, and stores them at once.
        device.setProcessImageLevels(12, -34);
        QVERIFY(device.processImage());
        QCOMPARE(on.count(), 2);
        QCOMPARE(config->intValue("device_STORE/processImageBrightness", 0), 12);
        QCOMPARE(config->intValue("device_STORE/processImageContrast", 0), -34);
        QCOMPARE(device.saveProcessImageSettings(), (QVariantMap{{"processImage", true},
                                                                 {"processImageBrightness", 12},
                                                                 {"processImageContrast", -34},
                                                                 {"processImageLowIntencity", 0}}));
        device.setProcessImageLowIntencity(9);
    }
    // The destructor stores the last values.
    QCOMPARE(config->intValue("device_STORE/processImageLowIntencity", 0), 9);

    // Braces are needed: with parentheses this line would declare a function. Without a chip ID
    // there is no group to store under, so nothing may be written.
    RecordingDevice unnamed{QString()};
    QVERIFY(unnamed.openOn(nullptr));
    unnamed.setProcessImageLevels(1, 2);
    QVERIFY(!config->contains("device_/processImageBrightness"));
}

void TestLumexDevice::openOnResetsIdentity()
{
    RecordingDevice device("IDENT");
    device.setSerialNumber("S1");
    device.setImageSize(QSize(10, 10));
    device.openOk = false;
    // The spies start after the setters, so they count just the reset done by openOn(). That reset
    // must happen even though the open fails, or the old identity would remain.
    QSignalSpy serial(&device, &LumexDevice::serialNumberChanged);
    QSignalSpy size(&device, &LumexDevice::imageSizeChanged);
    QVERIFY(!device.openOn(nullptr));
    QVERIFY(device.serialNumber().isEmpty());
    QCOMPARE(device.imageSize(), QSize(-1, -1));
    QCOMPARE(serial.count(), 1);
    QCOMPARE(size.count(), 1);
    QVERIFY(device.calibrationRequired());
}

void TestLumexDevice::hexDump()
{
    // 0xC0 is negative where char is signed, so it must be treated as unsigned to print as two
    // digits and not be sign-extended.
    QCOMPARE(LumexDevice::hexDump(bytes({0xC0, 0x00, 0x00, 0xC0})),
             QString("[0xc0, 0x00, 0x00, 0xc0]"));
    QCOMPARE(LumexDevice::hexDump(QByteArray()), QString("[]"));
}

VELMORA_TEST_MAIN(TestLumexDevice)
#include "tst_lumexdevice.moc"
