#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "app/debuglogger.h"
#include "device/lumexdevice.h"
#include "device/transports/lumexhardwareemulator.h"
#include "device/transports/lumexhardwareweb.h"
#include "tests/device/devicefakes.h"
#include "tests/device/workerfixture.h"
#include "tests/support/relaystandin.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>

#include <memory>

namespace {

// The relay transport with the stand-in's address in place of the cloud's.
class LoopbackWeb : public LumexHardwareWeb
{
public:
    explicit LoopbackWeb(const QUrl &url)
        : m_url(url)
    {}
    // Replaces nothing but the address, so connecting, polling and waiting run as in the real
    // transport.
    QUrl relayUrl() const override { return m_url; }

private:
    QUrl m_url;
};

using TestSupport::logText;

// Whether the worker's connection state is `connected`. The device lock is
// only tried: a waiting request holds it, and the relay stand-in on this
// thread must go on answering meanwhile.

QString compact(const QJsonObject &object)
{
    // QJsonObject keeps its keys sorted, so the same object always gives the same text, whatever
    // order it was written in.
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// A remote camera that answers the identification request as the emulator.
RelayStandIn::RemoteDevice remoteCamera()
{
    RelayStandIn::RemoteDevice device;
    device.text = QStringLiteral("Lumex Camera");
    // Four different values, so that a parameter stored under the wrong name shows up in the
    // checks.
    device.params = {{"processImage", true},
                     {"processImageBrightness", 12},
                     {"processImageContrast", 34},
                     {"processImageLowIntencity", 5}};
    // Compares with the whole request, since one relay message carries one write. Other bytes get
    // an empty reply and leave nothing waiting.
    device.responder = [](const QByteArray &written) {
        return written == identificationRequest ? identificationReply("emulator") : QByteArray();
    };
    return device;
}

// A relay stand-in and a transport connected to it, both on the test's thread.
struct RelayLink
{
    // The address is read after listen(). A constructor cannot use QVERIFY, so the result of
    // listen() is kept for the test to check.
    RelayLink()
    {
        listening = relay.listen();
        transport = std::make_unique<LoopbackWeb>(relay.url());
    }

    bool connect()
    {
        // The slot is called by its name as text, so renaming it would fail at run time and not
        // when compiling. Being queued, the call runs once the wait below turns the event loop.
        QMetaObject::invokeMethod(transport.get(), "connectToHost", Qt::QueuedConnection);
        return QTest::qWaitFor([this] { return transport->isAlive() && relay.hasClient(); }, 10000);
    }

    // Opens the remote device as identification does.
    bool open(const QString &name)
    {
        transport->setChipId(name);
        transport->setDeviceName(name);
        return transport->open(QIODevice::ReadWrite);
    }

    // From now on every request is answered with the next of these texts.
    void script(const QStringList &answers)
    {
        relay.answering = false;
        pending = answers;
        QObject::connect(&relay, &RelayStandIn::messageReceived, &relay,
                         [this](const QJsonObject &message) {
                             // List requests come from a timer and not from the test, and must not
                             // use up an answer. Once the texts run out, requests stay unanswered.
                             if (message.value("command").toString() == "list" || pending.isEmpty())
                                 return;
                             relay.sendText(pending.takeFirst());
                         });
    }

    // Declared ahead of the transport, so that the transport is destroyed first, while its other
    // end still exists.
    RelayStandIn relay;
    bool listening = false;
    std::unique_ptr<LoopbackWeb> transport;
    // Answers still to be sent, next one first.
    QStringList pending;
};

} // namespace

class TestWebTransport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void idleUntilConnected();
    void listReplies_data();
    void listReplies();
    void openAsksForTheParameters();
    void requestTexts();
    void readAheadServesTheNextRead();
    void longerAnswerIsCut();
    void readAheadIsBoundedByTheRead();
    void answerWithoutValue();
    void strayAnswerDoesNotEndTheNextWait();
    void stopEndsTheWait();
    void noAnswerWithinTheTimeout();
    void unreadableMessagesAreIgnored();
    void reconnectsAfterALoss();

    void identifiedThroughTheRelay();
};

void TestWebTransport::initTestCase()
{
    AppConfig::instance()->load(TestSupport::testDataDir() + "config.ini");
    DebugLogger::instance()->init("logs");
}

// Runs before each test. Several tests search the log for a line, and one left by an earlier test
// would satisfy them too soon.
void TestWebTransport::init()
{
    DebugLogger::instance()->clear();
}

void TestWebTransport::idleUntilConnected()
{
    RelayLink link;
    QVERIFY(link.listening);
    // Offered in descending order, so that the ascending order checked below cannot come about by
    // chance.
    link.relay.offer("remote-2", remoteCamera());
    link.relay.offer("remote-1", remoteCamera());
    LumexHardwareWeb &transport = *link.transport;
    QCOMPARE(transport.name(), QString("Web"));
    QCOMPARE(transport.iconName(), QString("web.svg"));
    QVERIFY(!transport.autoDetect());

    // Gives an attempt to connect, had one been started, the chance to show before the checks.
    QCoreApplication::processEvents();
    QVERIFY(!transport.isAlive());
    QCOMPARE(link.relay.connectionCount(), 0);
    // Having no connection makes the list empty, not the listing a failure.
    QVERIFY(transport.listDevices());
    QVERIFY(transport.items().isEmpty());
    // Without a connection a request fails at once and nothing is sent.
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!link.open("remote-1"));
    QVERIFY(timer.elapsed() < LumexHardwareWeb::AnswerTimeout);
    // Lets a message that was sent against the rule arrive, so the check that follows cannot pass
    // just by being early.
    QCoreApplication::processEvents();
    QVERIFY(link.relay.received.isEmpty());

    QVERIFY(link.connect());
    QTRY_COMPARE_WITH_TIMEOUT(transport.items().size(), 2, 10000);
    QCOMPARE(link.relay.receivedTexts.first(), QString(R"({"command":"list"})"));
    const DeviceList items = transport.items();
    QCOMPARE(items.at(0).title, QString("remote-1"));
    QCOMPARE(items.at(0).name, QString("remote-1"));
    // The relay's list maps device names to texts: the name becomes the title and name of an
    // entry, the text its id.
    QCOMPARE(items.at(0).id, QString("Lumex Camera"));
    QCOMPARE(items.at(0).description, QString("Web device"));
    QCOMPARE(items.at(1).name, QString("remote-2"));

    // Polling goes on while no device is open.
    QTRY_VERIFY_WITH_TIMEOUT(link.relay.countOf("list") >= 3, 10000);
    QVERIFY(logText().contains("\"Send list message\""));
    QVERIFY(logText().contains(
            QStringLiteral("\"Connected to: \" \"%1\"").arg(link.relay.url().toDisplayString())));
}

void TestWebTransport::listReplies_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("ids");
    QTest::newRow("keys in descending order")
            << R"({"command":"list","value":{"zeta":"z","beta":"b","alpha":"a"}})"
            << QStringList{"alpha", "beta", "zeta"} << QStringList{"a", "b", "z"};
    // An entry with an unusable text is kept under its name with an empty id; the rest of the list
    // is unaffected.
    QTest::newRow("value that is no text") << R"({"command":"list","value":{"one":7,"two":"x"}})"
                                           << QStringList{"one", "two"} << QStringList{"", "x"};
    // A list answer without a usable object still counts as an answer: it empties the list instead
    // of leaving the old entries in place.
    QTest::newRow("value that is no object")
            << R"({"command":"list","value":["a","b"]})" << QStringList() << QStringList();
    QTest::newRow("no value") << R"({"command":"list"})" << QStringList() << QStringList();
}

void TestWebTransport::listReplies()
{
    QFETCH(QString, reply);
    QFETCH(QStringList, names);
    QFETCH(QStringList, ids);

    RelayLink link;
    // Fills the list with a known entry first, so that the arrival of the reply under test can be
    // seen as a change, even when that reply empties the list.
    link.relay.offer("previous", remoteCamera());
    QVERIFY(link.connect());
    QTRY_COMPARE_WITH_TIMEOUT(link.transport->items().size(), 1, 10000);
    link.relay.answering = false;

    link.relay.sendText(reply);
    QTRY_VERIFY_WITH_TIMEOUT(link.transport->items().isEmpty()
                                     || link.transport->items().first().name != "previous",
                             10000);
    QStringList gotNames;
    QStringList gotIds;
    for (const DeviceListEntry &entry : link.transport->items()) {
        gotNames << entry.name;
        gotIds << entry.id;
    }
    QCOMPARE(gotNames, names);
    QCOMPARE(gotIds, ids);
}

// open() sends a getparams request and returns once the answer is in, so the parameters can be
// read right after it. They belong to the open device: close() drops them, and the polling of the
// list resumes.
void TestWebTransport::openAsksForTheParameters()
{
    RelayLink link;
    link.relay.offer("remote-1", remoteCamera());
    QVERIFY(link.connect());
    QVERIFY(link.open("remote-1"));
    QVERIFY(link.transport->isOpen());
    QCOMPARE(link.relay.receivedTexts.last(),
             QString(R"({"command":"getparams","device":"remote-1"})"));
    QVERIFY(logText().contains(R"(sending: {"command":"getparams","device":"remote-1"})"));
    const QVariantMap params = link.transport->relayParameters();
    QCOMPARE(params.value("processImage"), QVariant(true));
    QCOMPARE(params.value("processImageBrightness").toInt(), 12);
    QCOMPARE(params.value("processImageContrast").toInt(), 34);
    QCOMPARE(params.value("processImageLowIntencity").toInt(), 5);

    // While the device is open, no list requests go out; a request in
    // between shows that the connection carries on.
    const int lists = link.relay.countOf("list");
    // The return value of 1 means that the relay has answered, so a list request sent before it
    // would have been counted by now.
    QCOMPARE(link.transport->write("x", 1), qint64(1));
    QCOMPARE(link.relay.countOf("list"), lists);

    link.transport->close();
    QVERIFY(link.transport->relayParameters().isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(link.relay.countOf("list") > lists, 10000);
}

// Compares whole texts, which pins the protocol down to the order of its keys. A write carries its
// bytes as base64 text, a read carries the number of bytes it wants.
void TestWebTransport::requestTexts()
{
    RelayLink link;
    link.relay.offer("remote-1", remoteCamera());
    QVERIFY(link.connect());
    QVERIFY(link.open("remote-1"));

    QCOMPARE(link.transport->write(identificationRequest), qint64(4));
    QCOMPARE(link.relay.receivedTexts.last(),
             QString(R"({"action":"w","command":"send","device":"remote-1","value":"wAAAwA=="})"));
    // Known from the answer to the write, which reports how much the device has waiting; asking
    // for it sends no request.
    QCOMPARE(link.transport->bytesAvailable(), 12);

    QCOMPARE(link.transport->read(12), identificationReply("emulator"));
    QCOMPARE(link.relay.receivedTexts.last(),
             QString(R"({"action":"r","command":"send","device":"remote-1","value":12})"));

    link.transport->sendParams({{"processImage", false},
                                {"processImageBrightness", -20},
                                {"processImageContrast", 40},
                                {"processImageLowIntencity", 0}});
    QCOMPARE(link.relay.receivedTexts.last(),
             QString(R"({"command":"setparams","device":"remote-1","params":{)"
                     R"("processImage":false,"processImageBrightness":-20,)"
                     R"("processImageContrast":40,"processImageLowIntencity":0}})"));

    // Nothing is sent for nothing.
    const int sent = link.relay.received.size();
    QCOMPARE(link.transport->write("", 0), qint64(0));
    char buffer[1];
    QCOMPARE(link.transport->read(buffer, 0), qint64(0));
    QCOMPARE(link.relay.received.size(), sent);
}

// Of the 9 bytes queued, the first answer carries 6 and reports 3 more. The transport asks for
// those at once and holds them, which makes two requests for one read. A following read(3) is then
// served without asking the relay.
void TestWebTransport::readAheadServesTheNextRead()
{
    RelayLink link;
    link.relay.offer("remote-1", remoteCamera());
    QVERIFY(link.connect());
    QVERIFY(link.open("remote-1"));
    link.relay.queue("remote-1", "abcdefghi");
    link.relay.chunkSize = 6;

    const int before = link.relay.countOf("send");
    QCOMPARE(link.transport->read(6), QByteArray("abcdef"));
    // The answer reported 3 more: they were fetched at once.
    QCOMPARE(link.relay.countOf("send"), before + 2);
    QCOMPARE(link.relay.received.last().value("value").toInt(), 3);
    QCOMPARE(link.relay.waiting("remote-1"), QByteArray());
    QCOMPARE(link.transport->bytesAvailable(), 3);

    // New bytes on the remote side must not get ahead of the 3 already held, nor cause a request
    // while those are enough.
    link.relay.queue("remote-1", "XY");
    QCOMPARE(link.transport->read(3), QByteArray("ghi"));
    QCOMPARE(link.relay.countOf("send"), before + 2);

    // What was fetched ahead comes first, the rest is asked for.
    link.relay.queue("remote-1", "Z");
    // A write in between must not lose or reorder what the device has waiting.
    QCOMPARE(link.transport->write("w", 1), qint64(1));
    QCOMPARE(link.transport->read(2), QByteArray("XY"));
}

void TestWebTransport::longerAnswerIsCut()
{
    RelayLink link;
    link.relay.offer("remote-1", remoteCamera());
    QVERIFY(link.connect());
    QVERIFY(link.open("remote-1"));
    const QByteArray twenty = "0123456789abcdefghij";
    // 20 bytes in answer to a request for 12: a relay that sends too much must not write past the
    // caller's buffer.
    link.script({compact({{"command", "answer"}, {"value", QString(twenty.toBase64())}})});
    QCOMPARE(link.transport->read(12), twenty.left(12));
}

void TestWebTransport::readAheadIsBoundedByTheRead()
{
    RelayLink link;
    link.relay.offer("remote-1", remoteCamera());
    QVERIFY(link.connect());
    QVERIFY(link.open("remote-1"));
    // A relay that always brings a byte and reports ever more waiting.
    const QString endless = compact({{"command", "answer"}, {"value", "QUI="}, {"bytes", 1 << 30}});
    // Far more answers than the two needed, so a transport that trusted the reported amount would
    // keep asking and be caught by the count.
    QStringList answers;
    for (int i = 0; i < 40; ++i)
        answers << endless;
    link.script(answers);
    const int before = link.relay.countOf("send");
    QCOMPARE(link.transport->read(1), QByteArray("A"));
    // One byte fetched ahead of a one-byte read, asked for as one byte.
    QCOMPARE(link.relay.countOf("send"), before + 2);
    QCOMPARE(link.relay.received.last().value("value").toInt(), 1);
    // The answer holds "AB", yet the next byte is "A" and not "B": what exceeds the request is
    // thrown away, and this byte comes from the answer fetched ahead.
    QCOMPARE(link.transport->read(1), QByteArray("A"));
    QCOMPARE(link.relay.countOf("send"), before + 2);
    // A short answer is returned as it is; the read does not go on asking until it has 4 bytes.
    QCOMPARE(link.transport->read(4), QByteArray("AB"));
}

void TestWebTransport::answerWithoutValue()
{
    RelayLink link;
    link.relay.offer("remote-1", remoteCamera());
    QVERIFY(link.connect());
    QVERIFY(link.open("remote-1"));
    // Used up in this order by the three calls below: the write meets an answer with neither
    // member, the first read one whose byte count is no number, the second read one with broken
    // base64.
    link.script({R"({"command":"answer"})", R"({"command":"answer","bytes":"many"})",
                 R"({"command":"answer","value":"not base64 !!"})"});

    QElapsedTimer timer;
    timer.start();
    // An answer without a byte count confirms nothing, so none of the 4 bytes counts as written.
    QCOMPARE(link.transport->write("abcd", 4), qint64(0));
    QCOMPARE(link.transport->read(4), QByteArray());
    QCOMPARE(link.transport->bytesAvailable(), 0);
    // Invalid text decodes to what it holds of the alphabet.
    QCOMPARE(link.transport->read(40), QByteArray::fromBase64("not base64 !!"));
    // Answered, not timed out.
    QVERIFY(timer.elapsed() < LumexHardwareWeb::AnswerTimeout);
}

void TestWebTransport::strayAnswerDoesNotEndTheNextWait()
{
    RelayLink link;
    link.relay.offer("remote-1", remoteCamera());
    QVERIFY(link.connect());
    QVERIFY(link.open("remote-1"));

    // An answer that comes while nothing waits is not taken by the next request.
    link.relay.sendText(R"({"command":"answer","value":"c3RyYXk=","bytes":0})");
    // The log line proves that the stray answer was received and handled before the next request
    // goes out. Without this wait it could arrive during that request and pass for its answer.
    QTRY_VERIFY_WITH_TIMEOUT(logText().contains("c3RyYXk="), 10000);
    link.relay.queue("remote-1", "real");
    QCOMPARE(link.transport->read(4), QByteArray("real"));
}

void TestWebTransport::stopEndsTheWait()
{
    RelayLink link;
    link.relay.offer("remote-1", remoteCamera());
    QVERIFY(link.connect());
    QVERIFY(link.open("remote-1"));
    link.relay.answering = false;
    LumexHardwareWeb *transport = link.transport.get();
    // Connected after open(), or the getparams request would already set off stop().
    QObject::connect(&link.relay, &RelayStandIn::messageReceived, transport,
                     [transport] { transport->stop(); });

    QElapsedTimer timer;
    timer.start();
    QCOMPARE(transport->read(4), QByteArray());
    QVERIFY(timer.elapsed() < LumexHardwareWeb::AnswerTimeout);
    // A stopped read is not repeated.
    QCOMPARE(link.relay.countOf("send"), 1);
}

// The silent relay is the counterpart of the missing connection in idleUntilConnected(): there the
// request fails at once, here it lasts the full timeout. In both cases the transport ends up
// closed and without parameters.
void TestWebTransport::noAnswerWithinTheTimeout()
{
    RelayLink link;
    link.relay.offer("remote-1", remoteCamera());
    QVERIFY(link.connect());
    // Set after connecting, so that the request alone is unanswered while the connection stands.
    link.relay.answering = false;

    QElapsedTimer timer;
    timer.start();
    QVERIFY(!link.open("remote-1"));
    QVERIFY(timer.elapsed() >= LumexHardwareWeb::AnswerTimeout);
    QVERIFY(!link.transport->isOpen());
    QVERIFY(link.transport->relayParameters().isEmpty());
    QCOMPARE(link.relay.countOf("getparams"), 1);
}

void TestWebTransport::unreadableMessagesAreIgnored()
{
    RelayLink link;
    link.relay.offer("remote-1", remoteCamera());
    QVERIFY(link.connect());
    // The entry has to be there first, since the test checks that it survives the dropped
    // messages.
    QTRY_COMPARE_WITH_TIMEOUT(link.transport->items().size(), 1, 10000);
    link.relay.answering = false;

    // A member named twice: dropped with its reason, the list stays.
    link.relay.sendText(R"({"p":[0],"p":[0]})");
    link.relay.sendText(R"({"command":"list","value":{"twice":"y"},"value":{"twice":"y"}})");
    QTRY_VERIFY_WITH_TIMEOUT(logText().contains(R"(message dropped: the key "value" twice)"),
                             10000);
    // Needs no wait of its own: messages arrive in the order sent, and the later one has been
    // logged.
    QVERIFY(logText().contains(R"(message dropped: the key "p" twice)"));
    QCOMPARE(link.transport->items().first().name, QString("remote-1"));

    const QString longMessage
            = QStringLiteral(R"({"command":"other","pad":")") + QString(3000, 'p') + "\"}";
    // Text that is no JSON, an array in place of an object and an unknown command must each pass
    // without effect. The list sent last shows that the transport still listens afterwards.
    link.relay.sendText("not json");
    link.relay.sendText("[1,2,3]");
    link.relay.sendText(longMessage);
    link.relay.sendText(R"({"command":"list","value":{"last":"x"}})");
    // Makes sure there is an entry, since first() on an empty list is not allowed.
    QTRY_COMPARE_WITH_TIMEOUT(link.transport->items().size(), 1, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(link.transport->items().first().name, QString("last"), 10000);

    const QString log = logText();
    QVERIFY(log.contains("received: not json"));
    // The log keeps the first 2000 characters of a message: that many must be found, and one more
    // must not.
    QVERIFY(log.contains("received: " + longMessage.left(2000)));
    QVERIFY(!log.contains(longMessage.left(2001)));
}

void TestWebTransport::reconnectsAfterALoss()
{
    RelayLink link;
    link.relay.offer("remote-1", remoteCamera());
    QVERIFY(link.connect());
    QVERIFY(link.open("remote-1"));

    // Asking again while connected changes nothing.
    QMetaObject::invokeMethod(link.transport.get(), "connectToHost", Qt::QueuedConnection);
    QCoreApplication::processEvents();

    link.relay.dropClients();
    // The steps are awaited in turn. Waiting straight for a live connection could be satisfied by
    // the old one before its loss is noticed.
    QTRY_VERIFY_WITH_TIMEOUT(!link.transport->isAlive(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(logText().contains("\"Disconnected\""), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(link.transport->isAlive() && link.relay.hasClient(), 10000);
    // One connection from the start and one after the loss. A third would mean that the repeated
    // connectToHost() had opened its own.
    QCOMPARE(link.relay.connectionCount(), 2);

    // Polling starts again with the connection, though the device is still open.
    link.transport->close();
    const int lists = link.relay.countOf("list");
    QTRY_VERIFY_WITH_TIMEOUT(link.relay.countOf("list") > lists, 10000);
}

void TestWebTransport::identifiedThroughTheRelay()
{
    RelayStandIn relay;
    QVERIFY(relay.listen());
    relay.offer("remote-1", remoteCamera());
    const QUrl url = relay.url();

    WorkerFixture fixture;
    fixture.worker->setTransportFactory([url] {
        // Both transports can lead to an emulator device, so the preference for "Web" below
        // decides which is used, and the test checks the transport's name later on.
        return QList<LumexHardware *>{new LumexHardwareEmulator, new LoopbackWeb(url)};
    });
    fixture.worker->setPreferredHardware("Web", QString());
    fixture.start();
    // The list fills once the worker has created its transports; connectRelay() needs the web
    // transport among them.
    QTRY_VERIFY_WITH_TIMEOUT(!fixture.worker->hardwareList().isEmpty(), 10000);
    QVERIFY(fixture.worker->connectRelay());
    QTRY_VERIFY_WITH_TIMEOUT(connectionIs(fixture, true), 30000);
    {
        // Held while the device is looked at, and released before the next steps, for which the
        // worker needs it.
        QMutexLocker locker(&fixture.worker->deviceMutex);
        LumexDevice *device = fixture.worker->currentDevice();
        QVERIFY(device);
        QCOMPARE(device->type(), DeviceType::EMULATOR);
        QCOMPARE(fixture.worker->currentTransport()->name(), QString("Web"));
        // The remote device's image settings.
        QVERIFY(device->processImage());
        QCOMPARE(device->processImageBrightness(), 12);
        QCOMPARE(device->processImageContrast(), 34);
        QCOMPARE(device->processImageLowIntencity(), 5);
    }
    QVERIFY(relay.receivedTexts.contains(R"({"command":"getparams","device":"remote-1"})"));
    QVERIFY(relay.receivedTexts.contains(
            R"({"action":"w","command":"send","device":"remote-1","value":"wAAAwA=="})"));
    QVERIFY(relay.receivedTexts.contains(
            R"({"action":"r","command":"send","device":"remote-1","value":12})"));

    // New image levels reach the remote device.
    fixture.worker->setProcessImageLevels(20, 30);
    // The levels are set on this side but sent by the worker, so the message has to be awaited.
    QTRY_COMPARE_WITH_TIMEOUT(relay.countOf("setparams"), 1, 10000);
    QJsonObject params;
    for (const QJsonObject &message : qAsConst(relay.received)) {
        if (message.value("command").toString() == "setparams")
            params = message.value("params").toObject();
    }
    // The call changed just the two levels, yet the message carries the full set: the switch and
    // the value 5 come from what the remote device reported.
    QCOMPARE(params.value("processImage").toBool(), true);
    QCOMPARE(params.value("processImageBrightness").toInt(), 20);
    QCOMPARE(params.value("processImageContrast").toInt(), 30);
    QCOMPARE(params.value("processImageLowIntencity").toInt(), 5);

    // A lost relay connection closes the device; it is found again after
    // the reconnection.
    const int opens = relay.countOf("getparams");
    relay.dropClients();
    // The loss has to be seen first, or the next wait could be met by the state from before it.
    QTRY_VERIFY_WITH_TIMEOUT(connectionIs(fixture, false), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(connectionIs(fixture, true), 30000);
    // Another getparams shows that the device was opened anew and not merely kept.
    QVERIFY(relay.countOf("getparams") > opens);
    QVERIFY(fixture.stop());
}

// Q_OBJECT in a source file calls for the include that follows, as in the serial test.
VELMORA_TEST_MAIN(TestWebTransport)
#include "tst_webtransport.moc"
