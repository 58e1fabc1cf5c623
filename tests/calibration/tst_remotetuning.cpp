/*
 * Runs a TuneDeviceDialog and its RemoteDeviceTuner against a small WebSocket relay on the local
 * host, with the emulated device behind them. The relay sends JSON commands and collects the
 * answers, while the dialog's event list tells what the tuner did; the tests wait on one or the
 * other, since the traffic needs the event loop. Configuration, log and device are set up once for
 * the whole run, but relay and dialog are made anew for each test and are already connected when
 * it starts. The last test replaces both to watch the retries.
 */
#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "app/debuglogger.h"
#include "app/filehelpers.h"
#include "calibration/remotedevicetuner.h"
#include "calibration/tunedevicedialog.h"
#include "device/devicecontroller.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QPointer>
#include <QScrollBar>
#include <QUrlQuery>
#include <QWebSocket>
#include <QWebSocketServer>

namespace {

// The relay's end: the one device connection and the answers it sent.
struct TuningRelay
{
    QWebSocketServer server{QStringLiteral("relay"), QWebSocketServer::NonSecureMode};
    // Becomes null when the socket is deleted, so waiting on this pointer is waiting for a
    // connection.
    QPointer<QWebSocket> device;
    QUrl requestUrl;
    QList<QJsonObject> answers;
    // The messages as they came, in step with the parsed answers: a text that is no JSON still
    // adds an empty object there.
    QStringList answerTexts;

    // Port 0 lets the system pick a free port, which address() then reports. A fixed port is given
    // only to come back at an address used before.
    bool listen(quint16 port = 0)
    {
        if (!server.listen(QHostAddress::LocalHost, port))
            return false;
        // The server is also the context object, so the handlers end with it. They capture this,
        // which stays valid because a struct holding a QObject cannot be copied or moved.
        QObject::connect(&server, &QWebSocketServer::newConnection, &server, [this] {
            // A later connection takes the place of the earlier one; the answers of both would go
            // into the same lists.
            device = server.nextPendingConnection();
            requestUrl = device->requestUrl();
            QObject::connect(device, &QWebSocket::textMessageReceived, &server,
                             [this](const QString &text) {
                                 answerTexts << text;
                                 answers << QJsonDocument::fromJson(text.toUtf8()).object();
                             });
        });
        return true;
    }
    QUrl address() const
    {
        return QUrl(QStringLiteral("ws://127.0.0.1:%1/").arg(server.serverPort()));
    }
    void send(const QJsonObject &message)
    {
        device->sendTextMessage(
                QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact)));
    }
};

QStringList eventTexts(const TuneDeviceDialog &dialog)
{
    QStringList texts;
    const QListWidget *list = dialog.findChild<QListWidget *>(QStringLiteral("EventsList"));
    // An entry starts with weekday, month, day, time and year, five fields parted by blanks, and
    // the message is what follows. An entry without the date would come out cut or empty.
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text().section(QLatin1Char(' '), 5); // after the date
    return texts;
}

} // namespace

class TestRemoteTuning : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void connectsWithTheDeviceQuery();
    void readsAndWrites();
    void imageSettings();
    void ignoredMessages();
    void closingEndsTheConnection();
    void longLinesBreakWithinTheDialog();
    void eventListKeepsTheNewest();
    void unreachableRelayIsSaidOnce();

private:
    std::unique_ptr<TuningRelay> m_relay;
    // The dialog deletes itself when closed, and this pointer then turns null by itself.
    QPointer<TuneDeviceDialog> m_dialog;
};

void TestRemoteTuning::initTestCase()
{
    AppConfig::instance()->load(configFilePath());
    // Needed by ignoredMessages, which looks for the dropped messages in the log.
    DebugLogger::instance()->init(QStringLiteral("logs"));
    // The emulator is chosen before the controller is first asked for here. It connects in its own
    // time, hence the long wait; the tests rely on a connected device.
    AppConfig::instance()->setValue("device/hardware", "Emulator");
    AppConfig::instance()->setValue("device/hardwarename", QString());
    QTRY_VERIFY_WITH_TIMEOUT(DeviceController::instance()->connected(), 30000);
}

void TestRemoteTuning::cleanupTestCase()
{
    // The controller goes while the configuration still exists.
    DeviceController::release();
    AppConfig::release();
}

void TestRemoteTuning::init()
{
    m_relay.reset(new TuningRelay);
    // The relay listens before the dialog is shown, and the tuner has its address by then, so the
    // first attempt already succeeds.
    QVERIFY(m_relay->listen());
    m_dialog = new TuneDeviceDialog;
    m_dialog->tuner()->setRelayAddress(m_relay->address());
    m_dialog->show();
    QTRY_VERIFY_WITH_TIMEOUT(m_relay->device, 10000);
    // The two ends learn of the connection separately. Waiting for both means a test can send at
    // once and find the three opening events in the list.
    QTRY_VERIFY(eventTexts(*m_dialog).contains(QStringLiteral("Remote connection established")));
}

void TestRemoteTuning::cleanup()
{
    // The dialog goes before the relay, so it never sees the connection lost and starts no new
    // attempts. After a test that closed it the pointer is null, and deleting null does nothing.
    delete m_dialog;
    m_relay.reset();
}

void TestRemoteTuning::connectsWithTheDeviceQuery()
{
    const QStringList events = eventTexts(*m_dialog);
    // Only the first three events are compared, and their order counts.
    QCOMPARE(events.mid(0, 3), (QStringList{"Device connected", "Connecting to host",
                                            "Remote connection established"}));
    const QUrlQuery query(m_relay->requestUrl);
    QCOMPARE(query.queryItemValue("device"), DeviceController::instance()->chipId());
    QVERIFY(query.hasQueryItem("login"));
    QVERIFY(!query.hasQueryItem("pass") && !query.hasQueryItem("password"));
    // The current image settings travel in the query as well, one item for each key.
    const QStringList keys = DeviceController::instance()->processImageSettings().keys();
    for (const QString &key : keys)
        QVERIFY2(query.hasQueryItem(key), qPrintable(key));
}

void TestRemoteTuning::readsAndWrites()
{
    // A read of no bytes is still answered: the value is an empty string, and the id comes back so
    // that the sender can match the answer.
    m_relay->send({{"command", "send"}, {"action", "r"}, {"value", 0}, {"resourceId", 7}});
    QTRY_COMPARE(m_relay->answers.size(), 1);
    const QJsonObject read = m_relay->answers.first();
    QCOMPARE(read.value("command").toString(), QStringLiteral("answer"));
    QCOMPARE(read.value("resourceId").toInt(), 7);
    QCOMPARE(read.value("value").toString(), QString());
    QVERIFY(read.value("bytes").isDouble());
    // Checked on the raw text, since the parsed object no longer shows the layout: compact, with
    // "bytes" as the first key.
    QVERIFY(m_relay->answerTexts.first().startsWith(QStringLiteral("{\"bytes\":")));

    // Characters outside the Base64 alphabet are skipped; a request without
    // an id is answered with 0.
    m_relay->send({{"command", "send"}, {"action", "w"}, {"value", "wAAA\nwA=="}});
    QTRY_COMPARE(m_relay->answers.size(), 2);
    const QJsonObject written = m_relay->answers.at(1);
    QCOMPARE(written.value("resourceId").toInt(), 0);
    // The count is taken from the answer and then looked for in the event list, so the test does
    // not depend on how many bytes the device accepts.
    const int count = written.value("value").toInt();
    QTRY_VERIFY(eventTexts(*m_dialog).contains(QStringLiteral("Write bytes... %1").arg(count)));

    // Reads are bounded: far more asked, at most the bound read.
    m_relay->send({{"command", "send"}, {"action", "r"}, {"value", 100000000}, {"resourceId", 8}});
    QTRY_COMPARE(m_relay->answers.size(), 3);
    // The bound holds for the decoded bytes; the Base64 text is about a third longer. The event
    // below still names the number asked for.
    QVERIFY(QByteArray::fromBase64(m_relay->answers.at(2).value("value").toString().toLatin1())
                    .size()
            <= RemoteDeviceTuner::MaxTransferBytes);
    QVERIFY(eventTexts(*m_dialog).contains(QStringLiteral("Read bytes... 100000000")));

    // A write above the bound is refused.
    m_relay->send({{"command", "send"},
                   {"action", "w"},
                   {"value", QString::fromLatin1(QByteArray(70000, 'x').toBase64())},
                   {"resourceId", 9}});
    QTRY_COMPARE(m_relay->answers.size(), 4);
    // -1 cannot be mistaken for a count of bytes written.
    QCOMPARE(m_relay->answers.at(3).value("value").toInt(), -1);
}

void TestRemoteTuning::imageSettings()
{
    DeviceController *controller = DeviceController::instance();
    const QVariantMap before = controller->processImageSettings();
    m_relay->send(
            {{"command", "setparams"},
             {"params", QJsonObject{{"processImage", "yes"}, {"processImageBrightness", 300}}}});
    // setparams is followed through the event list here, not through an answer. The settings must
    // be the same as before in full, so no part of a refused set is taken over.
    QTRY_VERIFY(eventTexts(*m_dialog).contains(QStringLiteral("Image process parameters refused")));
    QCOMPARE(controller->processImageSettings(), before);
    // Comes after the refusal check, which therefore runs even when the emulator has no such
    // settings.
    if (!before.contains("processImageBrightness"))
        QSKIP("the emulator keeps no image-processing settings");
    m_relay->send(
            {{"command", "setparams"},
             {"params", QJsonObject{{"processImage", true}, {"processImageBrightness", 12}}}});
    QTRY_VERIFY(eventTexts(*m_dialog).contains(QStringLiteral("Set image process parameters...")));
    QCOMPARE(controller->processImageSettings().value("processImageBrightness").toInt(), 12);
}

void TestRemoteTuning::ignoredMessages()
{
    m_relay->device->sendTextMessage(QStringLiteral("not json"));
    m_relay->send({{"command", "send"}, {"action", "x"}, {"resourceId", 1}});
    m_relay->send({{"command", "dance"}, {"resourceId", 2}});
    // A key named twice: no JSON, however the rest of the request reads.
    m_relay->device->sendTextMessage(QStringLiteral(
            R"({"command":"send","action":"r","value":0,"resourceId":[4],"resourceId":5})"));
    // Messages on one connection keep their order. If the first answer to arrive carries id 3,
    // none of the requests before it was answered.
    m_relay->send({{"command", "send"}, {"action", "r"}, {"value", 0}, {"resourceId", 3}});
    QTRY_COMPARE(m_relay->answers.size(), 1);
    QCOMPARE(m_relay->answers.first().value("resourceId").toInt(), 3);
    QVERIFY(TestSupport::logText().contains(QStringLiteral("received: not json")));
    QVERIFY(TestSupport::logText().contains(
            QStringLiteral(R"(message dropped: the key "resourceId" twice)")));
}

void TestRemoteTuning::closingEndsTheConnection()
{
    // Watches the relay's end of the connection and has to be in place before the dialog closes.
    QSignalSpy gone(m_relay->device.data(), &QWebSocket::disconnected);
    m_dialog->close();
    QTRY_COMPARE(gone.count(), 1);
    QVERIFY(!m_dialog); // deleted on close
}

void TestRemoteTuning::longLinesBreakWithinTheDialog()
{
    const QString text = QDateTime::currentDateTime().toString(Qt::TextDate)
                         + QStringLiteral(" The tuning relay cannot be reached. The program keeps "
                                          "trying, less and less often.");
    // Too narrow for the text on one line, so it has to wrap.
    m_dialog->resize(320, 240);
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog));
    m_dialog->textEvent(text);
    auto *list = m_dialog->findChild<QListWidget *>(QStringLiteral("EventsList"));
    // The list lays out its items later, from the event loop; until then the rectangle of the new
    // item is not valid.
    QTRY_VERIFY(list->visualItemRect(list->item(list->count() - 1)).isValid());
    const QRect shown = list->visualItemRect(list->item(list->count() - 1));
    QVERIFY(!list->horizontalScrollBar()->isVisible());
    QVERIFY2(shown.right() <= list->viewport()->width(),
             qPrintable(
                     QStringLiteral("%1 > %2").arg(shown.right()).arg(list->viewport()->width())));
    // The line is whole: broken over lines of the list's width.
    QVERIFY(shown.height() >= 2 * list->fontMetrics().height());
}

void TestRemoteTuning::eventListKeepsTheNewest()
{
    for (int i = 0; i < 150; ++i)
        m_dialog->textEvent(QStringLiteral("line %1").arg(i));
    const QListWidget *list = m_dialog->findChild<QListWidget *>(QStringLiteral("EventsList"));
    // The list holds 101 entries and drops the oldest first. Of the 150 lines added, 49 to 149
    // remain, and the events from the start of the connection are gone too.
    QCOMPARE(list->count(), 101);
    QCOMPARE(list->item(100)->text(), QStringLiteral("line 149"));
    QCOMPARE(list->item(0)->text(), QStringLiteral("line 49"));
}

// A relay that refuses is said once, and the attempts slow down: not three
// lines every second for as long as the dialog is open.
void TestRemoteTuning::unreachableRelayIsSaidOnce()
{
    // A port on which nothing listens any more.
    const QUrl refusing = m_relay->address();
    // The address was read first, because the port is known only while the relay lives. With the
    // relay gone, connecting to it is refused.
    delete m_dialog;
    m_relay.reset();
    m_dialog = new TuneDeviceDialog;
    RemoteDeviceTuner *tuner = m_dialog->tuner();
    tuner->setRelayAddress(refusing);
    m_dialog->show();
    // The wait between attempts doubles, 2000 and then 4000 ms. By the second value several
    // attempts have failed, yet the list below holds each message once.
    QTRY_COMPARE_WITH_TIMEOUT(tuner->retryInterval(), 2000, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(tuner->retryInterval(), 4000, 10000);
    const QStringList events = eventTexts(*m_dialog);
    QCOMPARE(events.count(QStringLiteral("Connecting to host")), 1);
    QCOMPARE(events.filter(QStringLiteral("Connection error: ")).size(), 1);
    QCOMPARE(events.count(QStringLiteral("The tuning relay cannot be reached. The program keeps "
                                         "trying, less and less often.")),
             1);

    // A relay that answers again is taken at the next attempt, and a lost
    // connection is tried again after a second.
    TuningRelay relay;
    // The same port as before, so the tuner finds the relay without being given a new address. Ten
    // seconds are enough for a wait of four.
    QVERIFY(relay.listen(quint16(refusing.port())));
    QTRY_VERIFY_WITH_TIMEOUT(relay.device, 10000);
    QTRY_VERIFY(eventTexts(*m_dialog).last() == QStringLiteral("Remote connection established"));
    relay.device->close();
    QTRY_VERIFY(eventTexts(*m_dialog).last() == QStringLiteral("Remote connection closed"));
    // The success has reset the wait: after a lost connection it starts at one second again and
    // not at the 4000 ms reached before.
    QCOMPARE(tuner->retryInterval(), 1000);
    // Deleted here, while the local relay still exists. The pointer is then null and cleanup() has
    // nothing left to delete.
    delete m_dialog;
}

VELMORA_TEST_MAIN(TestRemoteTuning)
#include "tst_remotetuning.moc"
