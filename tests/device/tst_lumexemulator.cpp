/*
 * Exercises the Lumex emulator device and its transport without hardware. The transport answers an
 * identification request and lists one device; the emulator is opened on it and then delivers
 * frames through scan(). A frame shows a ring filled from a 30 by 360 glow grid, a bright square,
 * and noise elsewhere. Test functions build their own objects, so the state they share is the
 * AppConfig and DebugLogger singletons, which initTestCase() prepares first.
 */
#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "app/debuglogger.h"
#include "device/deviceparameter.h"
#include "device/transports/lumexemulator.h"
#include "device/transports/lumexhardwareemulator.h"

#include <QSignalSpy>

// Qt Test runs the private slots as tests; a slot ending in _data supplies the rows for the slot
// of the same name and is not a test itself.
class TestLumexEmulator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void transportAnswersIdentification_data();
    void transportAnswersIdentification();
    void transportListsOneDevice();
    void deviceIdentity();
    void pixelMapOfTheRing_data();
    void pixelMapOfTheRing();
    void gridBordersStayDark();
    void frameContents();
    void frameShowsTheFlameBeforeItsStep();
    void batteryRefresh();
    void fanAndReadOnlyBattery();
};

// Qt Test calls this once before the first test, so the configuration and the log are in place
// before a device is built.
void TestLumexEmulator::initTestCase()
{
    AppConfig::instance()->load(TestSupport::testDataDir() + "config.ini");
    DebugLogger::instance()->init("logs");
}

// The answer is given for a read of exactly 12 bytes. One byte less or more yields an empty array,
// not a shortened answer.
void TestLumexEmulator::transportAnswersIdentification_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QByteArray>("answer");
    QTest::newRow("12 bytes") << 12 << QByteArray::fromHex("450045656d756c61746f7219");
    QTest::newRow("11 bytes") << 11 << QByteArray();
    QTest::newRow("13 bytes") << 13 << QByteArray();
}

void TestLumexEmulator::transportAnswersIdentification()
{
    QFETCH(int, size);
    QFETCH(QByteArray, answer);
    LumexHardwareEmulator transport;
    QVERIFY(transport.open(QIODevice::ReadWrite));
    // The last byte of the request is the XOR of the first three: c0 ^ 00 ^ 00 = c0.
    QCOMPARE(transport.write(QByteArray::fromHex("c00000c0")), qint64(4));
    QCOMPARE(transport.read(size), answer);
    QVERIFY(transport.isAlive());
}

void TestLumexEmulator::transportListsOneDevice()
{
    LumexHardwareEmulator transport;
    QCOMPARE(transport.name(), QString("Emulator"));
    QVERIFY(!transport.autoDetect());
    QCOMPARE(transport.iconName(), QString("memory.svg"));
    QVERIFY(transport.listDevices());
    // Listing twice must not add a second entry; the size check below would then see 2.
    QVERIFY(transport.listDevices());
    const DeviceList items = transport.items();
    QCOMPARE(items.size(), 1);
    QCOMPARE(items.at(0).title, QString("Emulator"));
    QCOMPARE(items.at(0).name, QString("Emulator"));
    QCOMPARE(items.at(0).id, QString("490048000351373135383134"));
    QCOMPARE(items.at(0).description, QString("Lumex device emulator"));
}

void TestLumexEmulator::deviceIdentity()
{
    LumexHardwareEmulator transport;
    LumexEmulator emulator;
    QCOMPARE(emulator.type(), DeviceType::EMULATOR);
    QVERIFY(!emulator.processImage());
    QCOMPARE(emulator.parameters().size(), 3);
    QCOMPARE(emulator.findParameter("battery")->value().toInt(), 0);

    // A spy records signals from its construction on, so both must exist before openOn() emits.
    QSignalSpy chip(&emulator, &LumexDevice::chipIdChanged);
    QSignalSpy params(&emulator, &LumexDevice::parametersChanged);
    QVERIFY(emulator.openOn(&transport));
    QCOMPARE(emulator.chipId(), QString("490048000351373135383134"));
    QCOMPARE(emulator.imageSize(), QSize(370, 285));
    QVERIFY(emulator.serialNumber().isEmpty());
    QCOMPARE(chip.count(), 1);
    QCOMPARE(params.count(), 1);
    // The battery was 0 before the open, so a value in 20..99 shows that the open filled it in.
    const int battery = emulator.findParameter("battery")->value().toInt();
    QVERIFY(battery >= 20 && battery <= 99);
    QVERIFY(emulator.calibrationRequired());
}

// A cell index is row * 360 + column. The centre is (185, 142) and the ring covers radii 50 to 79,
// with row 29 at the inner edge and row 0 at the outer one. Radius 60 therefore gives row 29 - 10
// = 19. Angle 0 starts at column 5, and a quarter turn adds 87 columns, not 90.
void TestLumexEmulator::pixelMapOfTheRing_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("cell");
    QTest::newRow("inner edge, angle 0") << 235 << 142 << 29 * 360 + 5;
    QTest::newRow("outer edge, angle 0") << 264 << 142 << 0 * 360 + 5;
    // x = 265 is radius 80, one pixel past the last row of the grid.
    QTest::newRow("beyond the ring") << 265 << 142 << int(LumexEmulator::NoCell);
    QTest::newRow("the centre") << 185 << 142 << int(LumexEmulator::NoCell);
    QTest::newRow("straight down") << 185 << 142 + 60 << (29 - 10) * 360 + 5 + 87;
}

void TestLumexEmulator::pixelMapOfTheRing()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, cell);
    LumexEmulator emulator;
    QCOMPARE(int(emulator.cellIndexOfPixel(x, y)), cell);
}

// Checks the grid as constructed and again after one and two further steps. Row 0 and the side
// columns of rows 0 to 28 must stay 0.
void TestLumexEmulator::gridBordersStayDark()
{
    LumexEmulator emulator;
    for (int step = 0; step < 3; ++step) {
        for (int c = 0; c < 360; ++c)
            QCOMPARE(int(emulator.glowCell(0, c)), 0);
        // The bottom row is new random bytes every step, edges included.
        for (int r = 0; r < 29; ++r) {
            QCOMPARE(int(emulator.glowCell(r, 0)), 0);
            QCOMPARE(int(emulator.glowCell(r, 359)), 0);
        }
        emulator.advanceGlow();
    }
}

void TestLumexEmulator::frameContents()
{
    LumexEmulator emulator;
    // The stale entry and the true flag show that scan() replaces the list and resets the flag,
    // since neither would otherwise change.
    QByteArrayList images{QByteArray("old")};
    bool flag = true;
    QVERIFY(emulator.scan(images, &flag, 3, false));
    QVERIFY(!flag);
    QCOMPARE(images.size(), 1);
    const QByteArray frame = images.at(0);
    QCOMPARE(frame.size(), 105450);
    // Pixels are stored row by row, 370 per row. Without uchar a signed char would turn 200 into
    // -56.
    auto at = [&](int x, int y) { return int(uchar(frame.at(y * 370 + x))); };
    for (int y = 140; y < 160; ++y) {
        for (int x = 280; x < 300; ++x)
            QCOMPARE(at(x, y), 200);
    }
    // At least one horizontal neighbour must differ, so the square cannot run on to both sides.
    QVERIFY(at(279, 150) != 200 || at(300, 150) != 200);
    // Outside the ring and the square every pixel is noise of 0 to 20.
    for (int y = 0; y < 285; y += 7) {
        // Steps of 7 and 3 sample the frame instead of testing all 105450 pixels.
        for (int x = 0; x < 370; x += 3) {
            if (emulator.cellIndexOfPixel(x, y) != LumexEmulator::NoCell
                || (x >= 280 && x < 300 && y >= 140 && y < 160))
                continue;
            QVERIFY2(at(x, y) <= 20, qPrintable(QString("%1,%2").arg(x).arg(y)));
        }
    }
    for (int i = 0; i < 5000; ++i)
        QVERIFY(LumexEmulator::nextNoiseByte() <= 20);
}

// scan() must draw the grid first and advance it afterwards, so the frame is compared with a copy
// taken before the call.
void TestLumexEmulator::frameShowsTheFlameBeforeItsStep()
{
    LumexEmulator emulator;
    // Remember the grid as the 35 warm-up steps left it.
    QVector<int> before(10800);
    for (int r = 0; r < 30; ++r)
        for (int c = 0; c < 360; ++c)
            before[r * 360 + c] = emulator.glowCell(r, c);

    QByteArrayList images;
    QVERIFY(emulator.scan(images, nullptr, -1, false));
    const QByteArray frame = images.at(0);
    int compared = 0;
    for (int y = 0; y < 285; ++y) {
        for (int x = 0; x < 370; ++x) {
            const quint16 cell = emulator.cellIndexOfPixel(x, y);
            if (cell == LumexEmulator::NoCell)
                continue;
            const int shown = uchar(frame.at(y * 370 + x));
            const int glow = before.at(cell);
            // Noise reaches at most 20, so a glow of 30 or more must appear unchanged. Below that,
            // noise may lift the pixel but not lower it: glow 12 may show as 12 to 20, while glow
            // 25 must show as 25.
            if (glow >= 30) {
                QCOMPARE(shown, glow);
                ++compared;
            } else {
                QVERIFY(shown >= glow && shown <= qMax(glow, 20));
            }
        }
    }
    // Guards against a dark grid, for which the exact comparison would not run even once.
    QVERIFY(compared > 0);
    // The scan made one step: the grid moved on.
    int differing = 0;
    // Only inner cells count: the bottom row is refilled at each step and would differ even if the
    // flame stood still.
    for (int r = 1; r < 29; ++r)
        for (int c = 1; c < 359; ++c)
            differing += emulator.glowCell(r, c) != before.at(r * 360 + c);
    QVERIFY(differing > 0);
}

void TestLumexEmulator::batteryRefresh()
{
    LumexHardwareEmulator transport;
    LumexEmulator emulator;
    QVERIFY(emulator.openOn(&transport));
    DeviceParameter *battery = emulator.findParameter("battery");
    // Created after the open so that the signal from opening is not counted.
    QSignalSpy params(&emulator, &LumexDevice::parametersChanged);
    QByteArrayList images;
    QVERIFY(emulator.scan(images, nullptr, 0, false));
    QVERIFY(emulator.scan(images, nullptr, 0, false));
    QCOMPARE(params.count(), 0);

    // With an interval of -1 the very next scan refreshes the battery, whereas the two scans
    // before it did not.
    emulator.setBatteryRefreshInterval(-1);
    QVERIFY(emulator.scan(images, nullptr, 0, false));
    QCOMPARE(params.count(), 1);
    const int value = battery->value().toInt();
    QVERIFY(value >= 20 && value <= 99);
}

void TestLumexEmulator::fanAndReadOnlyBattery()
{
    LumexHardwareEmulator transport;
    LumexEmulator emulator;
    QVERIFY(emulator.openOn(&transport));
    QVERIFY(emulator.fanSupported());
    QCOMPARE(emulator.fanTimeout(), 0);
    QVERIFY(emulator.turnFan(true));
    QCOMPARE(emulator.findParameter("fan_on")->value().toInt(), 1);
    QVERIFY(emulator.turnFan(false));
    QCOMPARE(emulator.findParameter("fan_on")->value().toInt(), 0);

    const int battery = emulator.findParameter("battery")->value().toInt();
    // The write succeeds as a whole although the read-only battery is skipped and the timeout of
    // 300 is clamped to 255. The value 5 lies outside 20..99, so it could not be mistaken for the
    // old reading.
    QVERIFY(emulator.writeParams({{"battery", 5}, {"fan_timeout", 300}}));
    QCOMPARE(emulator.findParameter("battery")->value().toInt(), battery);
    QCOMPARE(emulator.fanTimeout(), 255);
}

// The moc include that follows is needed because the Q_OBJECT class is defined in a .cpp file.
VELMORA_TEST_MAIN(TestLumexEmulator)
#include "tst_lumexemulator.moc"
