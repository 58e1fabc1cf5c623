/*
 * Exercises the serial transport and the port class beneath it against pseudo-terminals, so that
 * no hardware is needed. A test plays the device on one end of the pseudo-terminal, while the
 * transport opens the other end by its path and learns about ports from a fake list. The earlier
 * tests drive the transport or the port directly; the last two hand a transport to a device worker
 * and watch it accept or refuse a device. Bytes sent from the test's end take a moment to reach
 * the line, so the tests wait for them to show up there before reading.
 */
#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "app/debuglogger.h"
#include "device/lumexdevice.h"
#include "device/transports/lumexhardwareserial.h"
#include "device/transports/serialportwin.h"
#include "tests/device/devicefakes.h"
#include "tests/device/workerfixture.h"
#include "tests/support/fakeserialportlist.h"
#include "tests/support/pseudoterminal.h"

#include <cerrno>
#include <cstring>
#include <future>
#include <memory>
#include <thread>

#include <termios.h>

namespace {

// Byte i is (i + offset) * 7 + 1 cut to a char, so pattern(3) holds 1, 8, 15. The values repeat
// only after 256 bytes, which makes a lost or swapped byte show. The offset continues a sequence:
// pattern(60) followed by pattern(40, 60) equals pattern(100).
QByteArray pattern(int size, int offset = 0)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i + offset) * 7 + 1);
    return bytes;
}

// A serial transport over a pseudo-terminal that the port list shows as a
// port of the camera family.
struct SerialLine
{
    // One path serves both as the listed port's name and as the device name, which lets open()
    // find the serial number "SER-9" in the list. The line is left closed; each test opens it
    // itself.
    SerialLine()
    {
        auto ports = std::make_unique<FakeSerialPortList>();
        // Taken before the move below, after which the transport owns the list; the pointer is
        // good only as long as that owner lives.
        list = ports.get();
        list->setPorts({FakeSerialPortList::cameraPort(pty.slavePath(), "SER-9")});
        transport = std::make_unique<LumexHardwareSerial>(std::move(ports));
        transport->setDeviceName(pty.slavePath());
    }

    // Declared ahead of the transport, so that the transport is destroyed first, while its
    // terminal still exists.
    PseudoTerminal pty;
    FakeSerialPortList *list = nullptr;
    std::unique_ptr<LumexHardwareSerial> transport;
};

// Whether the worker's connection state is `connected`. The device lock is
// only tried: the worker holds it while it waits for the device, which is
// answered from this thread.

} // namespace

// QtTest runs the private slots in the order of their declaration. A slot whose name ends in _data
// supplies the rows for the slot of the same name without that ending.
class TestSerialTransport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void listsTheFamilysPorts();
    void openFailures();
    void openConfiguresTheLine();
    void portSettings_data();
    void portSettings();
    void unsupportedSettingsFailTheOpen();
    void devicePath_data();
    void devicePath();
    void readTakesNoMoreThanAsked();
    void readEndsAtTheTimeout();
    void readCollectsLaterArrivals();
    void stopDuringAReadGivesNothing();
    void writes();
    void aliveUntilTheLineHangsUp();
    void errorCodes_data();
    void errorCodes();
    void errorTexts();

    void identifiedThroughTheWorker();
    void firstGenerationNeedsTheDriverFix();

private:
    // Kept out of the slots, or QtTest would take it for a test of its own.
    void waitUntilWaiting(PseudoTerminal &pty, int count);
};

void TestSerialTransport::initTestCase()
{
    AppConfig::instance()->load(TestSupport::testDataDir() + "config.ini");
    DebugLogger::instance()->init("logs");
    // Tried once up front: a failure in initTestCase() keeps QtTest from running the tests, so a
    // system without pseudo-terminals gives one clear message instead of a failure in each of
    // them.
    PseudoTerminal pty;
    QVERIFY2(pty.isValid(), "no pseudo-terminal");
}

// Polls for up to 10 seconds until `count` bytes lie on the line unread. The macro returns from
// this helper alone: on a timeout the test is marked as failed, but its caller goes on with the
// next line.
void TestSerialTransport::waitUntilWaiting(PseudoTerminal &pty, int count)
{
    QTRY_COMPARE_WITH_TIMEOUT(pty.waitingForProgram(), count, 10000);
}

// Of four ports two are kept: one for its description, one for its manufacturer. The built-in port
// has neither text, and the lower-case one shows that both are compared with regard to case.
void TestSerialTransport::listsTheFamilysPorts()
{
    auto ports = std::make_unique<FakeSerialPortList>();
    SerialPortList::Port camera = FakeSerialPortList::cameraPort("ttyUSB0", "A1B2");
    // Another maker's name, so that the description has to be what admits this port.
    camera.manufacturer = "Maker";
    SerialPortList::Port bare;
    bare.portName = "ttyUSB1";
    bare.systemLocation = "/dev/ttyUSB1";
    // No description, serial number or identifiers are set, so the manufacturer alone has to admit
    // this port.
    bare.manufacturer = "FTDI";
    SerialPortList::Port otherCase = FakeSerialPortList::cameraPort("ttyUSB2", "X");
    otherCase.description = "lumex camera";
    otherCase.manufacturer = "ftdi";
    SerialPortList::Port builtIn;
    builtIn.portName = "ttyS0";
    builtIn.systemLocation = "/dev/ttyS0";
    ports->setPorts({builtIn, camera, otherCase, bare});

    LumexHardwareSerial transport(std::move(ports));
    QCOMPARE(transport.name(), QString("Serial"));
    QCOMPARE(transport.iconName(), QString("serial-port.svg"));
    QVERIFY(transport.autoDetect());
    // The value before any setTimeout(); tests that wait for a read to end replace it with their
    // own.
    QCOMPARE(transport.timeout(), 2000);
    QVERIFY(transport.listDevices());
    const DeviceList items = transport.items();
    QCOMPARE(items.size(), 2);
    QCOMPARE(items.at(0).title, QString("ttyUSB0"));
    QCOMPARE(items.at(0).name, QString("ttyUSB0"));
    QCOMPARE(items.at(0).id, QString("A1B2"));
    QCOMPARE(items.at(0).description, QString("Port: ttyUSB0\n"
                                              " Location: /dev/ttyUSB0\n"
                                              " Description: Lumex Camera\n"
                                              " Manufacturer: Maker\n"
                                              " Serial number: A1B2\n"
                                              " Vendor Identifier: 403\n"
                                              " Product Identifier: 6001\n"));
    QCOMPARE(items.at(1).name, QString("ttyUSB1"));
    QVERIFY(items.at(1).id.isEmpty());
    // Missing fields read N/A in the description, whereas the id above stays empty and so can be
    // told from a real serial number.
    QCOMPARE(items.at(1).description, QString("Port: ttyUSB1\n"
                                              " Location: /dev/ttyUSB1\n"
                                              " Description: N/A\n"
                                              " Manufacturer: FTDI\n"
                                              " Serial number: N/A\n"
                                              " Vendor Identifier: N/A\n"
                                              " Product Identifier: N/A\n"));
}

// Takes open() through three failures in turn: an empty port list, a list without a chosen device
// name, and a chosen port that does not exist. Each has its own error text, and the first has
// none.
void TestSerialTransport::openFailures()
{
    auto ports = std::make_unique<FakeSerialPortList>();
    FakeSerialPortList *list = ports.get();
    LumexHardwareSerial transport(std::move(ports));

    // No port of the family: nothing to say.
    transport.setDeviceName("ttyUSB0");
    QVERIFY(!transport.open(QIODevice::ReadWrite));
    QVERIFY(transport.errorText().isEmpty());

    // With a port listed, the empty device name becomes the reason for the failure, and this time
    // it is reported.
    list->setPorts({FakeSerialPortList::cameraPort("/nonexistent/port", "S")});
    transport.setDeviceName(QString());
    QVERIFY(!transport.open(QIODevice::ReadWrite));
    QCOMPARE(transport.errorText(), QString("Preffered port not selected"));

    transport.setDeviceName("/nonexistent/port");
    QVERIFY(!transport.open(QIODevice::ReadWrite));
    QCOMPARE(transport.errorText(),
             QString("Failed to open port /nonexistent/port, error: No such file or directory"));
    // The system's reason is kept twice: as text within the transport's message and as a code on
    // the port, which can still be asked after the failed open.
    QCOMPARE(transport.port()->error(), int(SerialPortWin::DeviceNotFoundError));
    QVERIFY(!transport.isOpen());
}

// Checks the settings at the terminal itself and not at the transport's own fields, so they must
// really have reached the line: 921600 baud, 8 data bits, no parity, one stop bit, hardware flow
// control and raw input.
void TestSerialTransport::openConfiguresTheLine()
{
    SerialLine line;
    QVERIFY(line.transport->open(QIODevice::ReadWrite));
    QCOMPARE(line.transport->serialNumber(), QString("SER-9"));
    QVERIFY(line.transport->chipId().isEmpty());

    termios settings;
    QVERIFY(line.pty.lineSettings(&settings));
    QCOMPARE(cfgetospeed(&settings), speed_t(B921600));
    QCOMPARE(cfgetispeed(&settings), speed_t(B921600));
    QCOMPARE(settings.c_cflag & CSIZE, tcflag_t(CS8));
    QCOMPARE(settings.c_cflag & (PARENB | CSTOPB), tcflag_t(0));
    QVERIFY(settings.c_cflag & CRTSCTS);
    QCOMPARE(settings.c_lflag & (ICANON | ECHO), tcflag_t(0));

    // Nobody else may open the port while it is open, and anybody after.
    QVERIFY(line.pty.isExclusive());
    line.transport->close();
    QVERIFY(!line.pty.isExclusive());

    // A port that exists but is not listed opens without a serial number.
    QVERIFY(line.transport->serialNumber().isEmpty());
    // The list still holds the first terminal and is therefore not empty; an empty one would make
    // open() give up before trying the path, as openFailures() shows.
    PseudoTerminal other;
    line.transport->setDeviceName(other.slavePath());
    QVERIFY(line.transport->open(QIODevice::ReadWrite));
    QVERIFY(line.transport->serialNumber().isEmpty());
}

// Each row gives four port settings and four masks: flags that must be present and flags that must
// be absent, for c_cflag and c_iflag. A mask of 0 checks nothing, so a row names just the flags it
// is about.
void TestSerialTransport::portSettings_data()
{
    QTest::addColumn<int>("dataBits");
    QTest::addColumn<int>("parity");
    QTest::addColumn<int>("stopBits");
    QTest::addColumn<int>("flow");
    QTest::addColumn<uint>("cflagSet");
    QTest::addColumn<uint>("cflagClear");
    QTest::addColumn<uint>("iflagSet");
    QTest::addColumn<uint>("iflagClear");

    // On Linux PARENB turns parity on, PARODD picks odd, and CMSPAR makes the parity bit constant:
    // mark together with PARODD, space without it. The rows for the codes 2 to 5 spell out these
    // combinations.
    const uint parityBits = PARENB | PARODD | CMSPAR;
    const uint soft = IXON | IXOFF;
    QTest::newRow("8N1 none") << 8 << 0 << 1 << 0 << uint(CS8)
                              << uint(parityBits | CSTOPB | CRTSCTS) << 0u << soft;
    QTest::newRow("parity code 1 is none")
            << 8 << 1 << 1 << 0 << uint(CS8) << parityBits << 0u << 0u;
    QTest::newRow("parity code 6 is none")
            << 8 << 6 << 1 << 0 << uint(CS8) << parityBits << 0u << 0u;
    QTest::newRow("even") << 8 << 2 << 1 << 0 << uint(PARENB) << uint(PARODD | CMSPAR) << 0u << 0u;
    QTest::newRow("odd") << 8 << 3 << 1 << 0 << uint(PARENB | PARODD) << uint(CMSPAR) << 0u << 0u;
    QTest::newRow("space") << 8 << 4 << 1 << 0 << uint(PARENB | CMSPAR) << uint(PARODD) << 0u << 0u;
    QTest::newRow("mark") << 8 << 5 << 1 << 0 << uint(PARENB | CMSPAR | PARODD) << 0u << 0u << 0u;
    QTest::newRow("two stop bits") << 7 << 0 << 2 << 0 << uint(CS7 | CSTOPB) << 0u << 0u << 0u;
    // A code other than 1 and 2 falls back to one stop bit and is not refused, unlike the 9 data
    // bits in unsupportedSettingsFailTheOpen().
    QTest::newRow("other stop code is one")
            << 8 << 0 << 9 << 0 << uint(CS8) << uint(CSTOPB) << 0u << 0u;
    QTest::newRow("hardware flow") << 8 << 0 << 1 << 1 << uint(CRTSCTS) << 0u << 0u << soft;
    QTest::newRow("software flow") << 8 << 0 << 1 << 2 << 0u << uint(CRTSCTS) << soft << 0u;
}

// Works on a termios structure in memory; no terminal is opened, so settings that a
// pseudo-terminal might not keep can be checked too.
void TestSerialTransport::portSettings()
{
    QFETCH(int, dataBits);
    QFETCH(int, parity);
    QFETCH(int, stopBits);
    QFETCH(int, flow);
    QFETCH(uint, cflagSet);
    QFETCH(uint, cflagClear);
    QFETCH(uint, iflagSet);
    QFETCH(uint, iflagClear);

    SerialPortWin port;
    port.setBaudRate(115200);
    port.setDataBits(dataBits);
    port.setParity(parity);
    port.setStopBits(stopBits);
    port.setFlowControl(flow);

    // Every flag set beforehand, so that what is cleared shows.
    termios settings;
    std::memset(&settings, 0xFF, sizeof settings);
    QVERIFY(port.applySettings(&settings));
    QCOMPARE(cfgetospeed(&settings), speed_t(B115200));
    QCOMPARE(cfgetispeed(&settings), speed_t(B115200));
    // CSIZE is a field of several bits and has to be compared whole. The bits of CS7 are part of
    // those of CS8, so the mask check below would accept 8 data bits in a row that asks for 7.
    QCOMPARE(uint(settings.c_cflag) & uint(CSIZE), uint(dataBits == 7 ? CS7 : CS8));
    QCOMPARE(uint(settings.c_cflag) & cflagSet, cflagSet);
    QCOMPARE(uint(settings.c_cflag) & cflagClear, 0u);
    QCOMPARE(uint(settings.c_iflag) & iflagSet, iflagSet);
    QCOMPARE(uint(settings.c_iflag) & iflagClear, 0u);
    // Raw bytes: no line editing, echo or translation.
    QCOMPARE(uint(settings.c_lflag) & uint(ICANON | ECHO | ISIG), 0u);
    QCOMPARE(uint(settings.c_oflag) & uint(OPOST), 0u);
    QCOMPARE(uint(settings.c_iflag) & uint(ICRNL | INLCR | ISTRIP), 0u);
    // CLOCAL makes the line usable without a carrier signal, and CREAD lets input arrive at all.
    QVERIFY(settings.c_cflag & CLOCAL);
    QVERIFY(settings.c_cflag & CREAD);
}

// A setting the port cannot apply makes open() fail, not the setter. The failed attempt must leave
// nothing behind, so one port object goes through two refusals and then opens.
void TestSerialTransport::unsupportedSettingsFailTheOpen()
{
    PseudoTerminal pty;
    SerialPortWin port;
    port.setPortName(pty.slavePath());
    port.setBaudRate(12345);
    QVERIFY(!port.open(SerialPortWin::ReadWrite));
    QCOMPARE(port.error(), int(SerialPortWin::UnsupportedOperationError));
    QVERIFY(!port.isOpen());
    // The terminal exists and could be opened, so a failed open has to give up its exclusive hold
    // as well.
    QVERIFY(!pty.isExclusive());

    // With the rate now valid, the second refusal can come from the 9 data bits alone.
    port.setBaudRate(9600);
    port.setDataBits(9);
    QVERIFY(!port.open(SerialPortWin::ReadWrite));
    QCOMPARE(port.error(), int(SerialPortWin::UnsupportedOperationError));

    port.setDataBits(8);
    QVERIFY(port.open(SerialPortWin::ReadWrite));
    // A successful open also wipes the error left by the attempts before it.
    QCOMPARE(port.error(), int(SerialPortWin::NoError));
    QCOMPARE(port.errorString(), QString());
}

void TestSerialTransport::devicePath_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("path");
    QTest::newRow("port name") << "ttyUSB0"
                               << "/dev/ttyUSB0";
    QTest::newRow("below /dev") << "pts/3"
                                << "/dev/pts/3";
    QTest::newRow("device path") << "/dev/serial/by-id/usb-x"
                                 << "/dev/serial/by-id/usb-x";
}

// A plain text mapping that needs no existing device. A slash within the name does not make it a
// full path: "pts/3" still gets /dev/ in front, while a path that begins with /dev/ stays as it
// is.
void TestSerialTransport::devicePath()
{
    QFETCH(QString, name);
    QFETCH(QString, path);
    QCOMPARE(SerialPortWin::devicePath(name), path);
}

// Reading 100 of 150 bytes must leave the other 50 on the line. They are counted at the terminal,
// so a transport that fetched them early into a buffer of its own would fail here.
void TestSerialTransport::readTakesNoMoreThanAsked()
{
    SerialLine line;
    QVERIFY(line.transport->open(QIODevice::ReadWrite));
    const QByteArray sent = pattern(150);
    QVERIFY(line.pty.send(sent));
    waitUntilWaiting(line.pty, 150);
    QCOMPARE(line.transport->bytesAvailable(), 150);

    QCOMPARE(line.transport->read(100), sent.left(100));
    QCOMPARE(line.pty.waitingForProgram(), 50);
    QCOMPARE(line.transport->read(50), sent.mid(100));
}

// Running out of time is no error: the read returns what has come so far, be it nothing or 60 of
// the 100 bytes asked for, and the error text stays empty.
void TestSerialTransport::readEndsAtTheTimeout()
{
    SerialLine line;
    QVERIFY(line.transport->open(QIODevice::ReadWrite));
    QVERIFY(line.transport->setTimeout(100));

    QCOMPARE(line.transport->read(12), QByteArray());
    QVERIFY(line.transport->errorText().isEmpty());

    const QByteArray sent = pattern(60);
    QVERIFY(line.pty.send(sent));
    waitUntilWaiting(line.pty, 60);
    QCOMPARE(line.transport->read(100), sent);
    QVERIFY(line.transport->errorText().isEmpty());
}

void TestSerialTransport::readCollectsLaterArrivals()
{
    SerialLine line;
    QVERIFY(line.transport->open(QIODevice::ReadWrite));
    // Longer than the 30 second waits below, so a read that ends within them ended because its 100
    // bytes were complete and not because its time was up.
    QVERIFY(line.transport->setTimeout(60000));

    // The line hands sent bytes on a moment later: the first part is on the
    // line before the read begins, so that an empty line means it was taken.
    const QByteArray first = pattern(60);
    // The offset of 60 carries on where the first part stops, so a mix-up at the seam would show.
    const QByteArray second = pattern(40, 60);
    QVERIFY(line.pty.send(first));
    waitUntilWaiting(line.pty, 60);

    // The thread gets a plain pointer while `line` keeps the ownership. The future is destroyed
    // before `line`, and one made by std::async waits for its thread, so the transport outlives
    // the read even when a check returns early.
    LumexHardwareSerial *transport = line.transport.get();
    std::future<QByteArray> reading
            = std::async(std::launch::async, [transport] { return transport->read(100); });
    // The second part comes only after the reader has taken the first.
    QTRY_VERIFY_WITH_TIMEOUT(line.pty.waitingForProgram() == 0, 30000);
    // A wait of zero just looks at the state: with 60 of 100 bytes taken, the read must still be
    // running.
    QVERIFY(reading.wait_for(std::chrono::seconds(0)) == std::future_status::timeout);
    QVERIFY(line.pty.send(second));
    QVERIFY(reading.wait_for(std::chrono::seconds(30)) == std::future_status::ready);
    QCOMPARE(reading.get(), first + second);
}

void TestSerialTransport::stopDuringAReadGivesNothing()
{
    SerialLine line;
    QVERIFY(line.transport->open(QIODevice::ReadWrite));
    QVERIFY(line.transport->setTimeout(60000));

    QVERIFY(line.pty.send(pattern(60)));
    waitUntilWaiting(line.pty, 60);
    LumexHardwareSerial *transport = line.transport.get();
    // The overload with a buffer returns a count, which lets the test tell "stopped, 0" from "60
    // bytes so far".
    std::future<qint64> reading = std::async(std::launch::async, [transport] {
        char buffer[100];
        return transport->read(buffer, sizeof buffer);
    });
    // Taken, and the read waits for the rest.
    QTRY_VERIFY_WITH_TIMEOUT(line.pty.waitingForProgram() == 0, 30000);
    // Called from this thread while the other is inside read(). The 60 second timeout lies beyond
    // the wait below, so stop() has to be what ends the read.
    line.transport->stop();
    QVERIFY(reading.wait_for(std::chrono::seconds(30)) == std::future_status::ready);
    // The 60 bytes already taken are not reported: a stopped read gives nothing, whereas one that
    // times out gives what it has.
    QCOMPARE(reading.get(), qint64(0));
}

void TestSerialTransport::writes()
{
    SerialLine line;
    QVERIFY(line.transport->open(QIODevice::ReadWrite));
    QVERIFY(line.transport->setTimeout(50));

    // What still waits to be read is dropped before the bytes go out.
    QVERIFY(line.pty.send("stale"));
    // Without this wait the stale bytes could arrive after the write had emptied the input, and
    // the count of 0 below would fail.
    waitUntilWaiting(line.pty, 5);
    QCOMPARE(line.transport->write(identificationRequest), qint64(4));
    QCOMPARE(line.pty.waitingForProgram(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(line.pty.received(), identificationRequest, 10000);
    QVERIFY(line.transport->errorText().isEmpty());

    line.pty.hangUp();
    // After the hang-up the failed write gives 0 and not -1, so the error text is what tells the
    // caller the reason.
    QCOMPARE(line.transport->write(identificationRequest), qint64(0));
    QCOMPARE(line.transport->errorText(),
             QString("Failed to write all the data to port %1, error: Input/output error")
                     .arg(line.transport->deviceName()));
}

void TestSerialTransport::aliveUntilTheLineHangsUp()
{
    SerialLine line;
    QVERIFY(line.transport->open(QIODevice::ReadWrite));
    // A pseudo-terminal has no modem lines; that is no failure.
    QVERIFY(line.transport->isAlive());
    // Asking for the signals must give plain "off" values and leave no error that the second
    // isAlive() would take for a lost line.
    QVERIFY(!line.transport->port()->isDataTerminalReady());
    QCOMPARE(line.transport->port()->pinoutSignals(), 0);
    QVERIFY(line.transport->isAlive());

    line.pty.hangUp();
    QVERIFY(!line.transport->isAlive());
    QCOMPARE(line.transport->port()->error(), int(SerialPortWin::ResourceError));

    // Closing has to work on a dead line too. The port object stays after it and can still be
    // asked.
    line.transport->close();
    QVERIFY(!line.transport->port()->isOpen());
    QVERIFY(line.transport->serialNumber().isEmpty());
}

// The expected codes are written as numbers, which pins the values callers see. EAGAIN counts as
// no error, and numbers without a mapping of their own, such as E2BIG or 99999, end up at 11.
void TestSerialTransport::errorCodes_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("code");
    QTest::newRow("none") << 0 << 0;
    QTest::newRow("try again") << EAGAIN << 0;
    QTest::newRow("no such file") << ENOENT << 1;
    QTest::newRow("no such device") << ENODEV << 1;
    QTest::newRow("access") << EACCES << 2;
    QTest::newRow("busy") << EBUSY << 2;
    QTest::newRow("input/output") << EIO << 9;
    QTest::newRow("bad descriptor") << EBADF << 9;
    QTest::newRow("invalid") << EINVAL << 10;
    QTest::newRow("not a terminal") << ENOTTY << 10;
    QTest::newRow("timed out") << ETIMEDOUT << 12;
    QTest::newRow("other") << E2BIG << 11;
    QTest::newRow("unknown number") << 99999 << 11;
}

void TestSerialTransport::errorCodes()
{
    QFETCH(int, number);
    QFETCH(int, code);
    SerialPortWin port;
    port.setSystemError(number);
    QCOMPARE(port.error(), code);
    // The text belongs to the system's number, not to the code: ENOENT and ENODEV share code 1
    // without having to share a text.
    QCOMPARE(port.errorString(), SerialPortWin::systemErrorText(number));
    port.clearError();
    QCOMPARE(port.error(), 0);
    QVERIFY(port.errorString().isEmpty());
}

// Known numbers give the system's own text, unknown ones eight hexadecimal digits: 99999 is
// 0x1869f and is padded to 0001869f, and -5 appears in its 32-bit two's complement form, fffffffb.
void TestSerialTransport::errorTexts()
{
    QCOMPARE(SerialPortWin::systemErrorText(ENOENT), QString("No such file or directory"));
    QCOMPARE(SerialPortWin::systemErrorText(99999), QString("Unknown error 0x0001869f."));
    QCOMPARE(SerialPortWin::systemErrorText(-5), QString("Unknown error 0xfffffffb."));

    // -1 takes the thread's current error.
    SerialPortWin port;
    // Set right before the call, with the port already constructed, since library calls in between
    // may change errno.
    errno = EACCES;
    port.setSystemError(-1);
    QCOMPARE(port.error(), int(SerialPortWin::PermissionError));
    QCOMPARE(port.errorString(), QString("Permission denied"));
}

void TestSerialTransport::identifiedThroughTheWorker()
{
    PseudoTerminal pty;
    QByteArray heard;
    // What the transport writes may arrive in pieces, so it is gathered until it ends with the
    // whole request. Until then the device stays silent, and after a reply the gathering starts
    // afresh.
    pty.setResponder([&heard](const QByteArray &written) {
        heard += written;
        if (!heard.endsWith(identificationRequest))
            return QByteArray();
        heard.clear();
        return identificationReply("tvelbase");
    });
    // The serial number differs from the chip id "C0FFEE" below, which shows that the first comes
    // from the port list and the second from the device.
    const SerialPortList::Port port = FakeSerialPortList::cameraPort(pty.slavePath(), "SER-42");

    WorkerFixture fixture;
    fixture.worker->setTransportFactory([port] {
        auto list = std::make_unique<FakeSerialPortList>();
        list->setPorts({port});
        return QList<LumexHardware *>{new LumexHardwareSerial(std::move(list))};
    });
    fixture.worker->setDeviceFactory([](const QString &typeId) -> LumexDevice * {
        if (typeId == "tvelbase")
            return new FakeProtocolDevice(DeviceType::VELMORA2, "C0FFEE", nullptr);
        return nullptr;
    });
    fixture.worker->setPreferredHardware("Serial", pty.slavePath());
    fixture.start();
    // The retry macro keeps this thread's event loop running, so the terminal can answer the
    // worker meanwhile. A blocking wait here would leave the request unanswered.
    QTRY_VERIFY_WITH_TIMEOUT(connectionIs(fixture, true), 10000);
    {
        // The worker may replace its device, so the pointer is used under the lock. The block ends
        // before the hang-up, as the worker needs the lock to go on.
        QMutexLocker locker(&fixture.worker->deviceMutex);
        LumexDevice *device = fixture.worker->currentDevice();
        QVERIFY(device);
        QCOMPARE(device->type(), DeviceType::VELMORA2);
        QCOMPARE(device->serialNumber(), QString("SER-42"));
        QCOMPARE(device->chipId(), QString("C0FFEE"));
        QCOMPARE(fixture.worker->currentTransport()->name(), QString("Serial"));
    }
    // Exactly one request was written: the first attempt succeeded, and nothing else went out.
    QCOMPARE(pty.received(), identificationRequest);

    // Loss of the line closes the device.
    pty.hangUp();
    QTRY_VERIFY_WITH_TIMEOUT(connectionIs(fixture, false), 10000);
    QVERIFY(fixture.stop());
}

// A device that identifies itself as "05vidcam" is answered with the needToFixDriver signal and
// never becomes connected, although its reply is valid and the factory can build it.
void TestSerialTransport::firstGenerationNeedsTheDriverFix()
{
    PseudoTerminal pty;
    pty.setResponder([](const QByteArray &written) {
        return written.endsWith(identificationRequest) ? identificationReply("05vidcam")
                                                       : QByteArray();
    });
    const SerialPortList::Port port = FakeSerialPortList::cameraPort(pty.slavePath(), "SER-1");

    WorkerFixture fixture;
    fixture.worker->setTransportFactory([port] {
        auto list = std::make_unique<FakeSerialPortList>();
        list->setPorts({port});
        return QList<LumexHardware *>{new LumexHardwareSerial(std::move(list))};
    });
    fixture.worker->setDeviceFactory([](const QString &typeId) -> LumexDevice * {
        if (typeId == "05vidcam")
            return new FakeProtocolDevice(DeviceType::VELMORA, QString(), nullptr);
        return nullptr;
    });
    fixture.worker->setPreferredHardware("Serial", QString());
    // Attached before the worker starts, so that the first signal cannot be missed.
    QueuedRecorder needFix(fixture.worker, &DeviceWorker::needToFixDriver);
    fixture.start();
    // Every pass refuses the device again.
    QVERIFY(needFix.waitFor(2));
    QTRY_VERIFY_WITH_TIMEOUT(connectionIs(fixture, false), 10000);
    QVERIFY(fixture.stop());
}

// The include that follows is needed because a class with Q_OBJECT is declared in this source file
// and not in a header.
VELMORA_TEST_MAIN(TestSerialTransport)
#include "tst_serialtransport.moc"
