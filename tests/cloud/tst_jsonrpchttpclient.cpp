#include "tests/support/testmain.h"

#include "app/debuglogger.h"
#include "cloud/qjsonrpchttpclient.h"
#include "cloud/qjsonrpchttpreply.h"
#include "tests/support/cloudstandin.h"

#include <QNetworkAccessManager>
#include <QPointer>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>

#include <functional>

using Fault = CloudStandIn::Fault;
using Framing = CloudStandIn::Framing;

namespace {

// The client with a look at every reply it makes, so that a test can act on the
// reply while a blocking send waits for it.
class ObservedClient : public QJsonRpcHttpClient
{
public:
    using QJsonRpcHttpClient::QJsonRpcHttpClient;

    // Runs inside sendMessage, before the caller gets the reply. It may stay empty, and its
    // argument is null whenever the base class returns no reply.
    std::function<void(QJsonRpcServiceReply *)> onSent;

    // The blocking send makes its reply through this virtual method, which is how
    // blockingWaitFollowsUploadProgress gets at a reply that it is never handed.
    QJsonRpcServiceReply *sendMessage(const QJsonRpcMessage &message) override
    {
        QJsonRpcServiceReply *reply = QJsonRpcHttpClient::sendMessage(message);
        if (onSent)
            onSent(reply);
        return reply;
    }
};

using TestSupport::logText;

// A file that cannot be opened gives an empty array, not an error. The TLS test notices this
// through its checks on the number of certificates and on the key.
QByteArray readTestFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A server that answers every request with the same bytes and closes.
class CannedHttpServer : public QTcpServer
{
public:
    // Takes the complete response: status line, headers, blank line and body. It is sent as it
    // stands, so its Content-Length has to fit its body.
    explicit CannedHttpServer(QByteArray answer)
        : m_answer(std::move(answer))
    {
        // One signal can stand for several waiting connections, hence the loop until none is left.
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection()) {
                // A request may arrive in pieces, so each piece is appended and the handler
                // returns until head and body are complete. With the socket as context the handler
                // goes when the socket does.
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    m_request += socket->readAll();
                    const int end = m_request.indexOf("\r\n\r\n");
                    if (end < 0)
                        return;
                    // The name is sought in lower case because header names ignore case; the
                    // positions fit the original text too. The name with its colon is 15
                    // characters long, so for "Content-Length: 42" the slice up to the line's end
                    // is " 42", which trims to 42. The request must carry this header.
                    const int at = m_request.toLower().indexOf("content-length:");
                    const int length = m_request.mid(at + 15, m_request.indexOf('\r', at) - at - 15)
                                               .trimmed()
                                               .toInt();
                    // The 4 is the blank line's "\r\n\r\n". With the head ending at 200 and a
                    // length of 42, the request is complete at 246 bytes. Answering earlier would
                    // close the connection on a client that is still sending.
                    if (m_request.size() < end + 4 + length)
                        return;
                    // The buffer belongs to the server, not to the socket, so it must be empty
                    // before the next connection's request. For the same reason requests have to
                    // come one after another.
                    m_request.clear();
                    socket->write(m_answer);
                    // Closes only after the pending bytes are written, so the answer still goes
                    // out whole.
                    socket->disconnectFromHost();
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

private:
    QByteArray m_answer;
    // What has arrived of the current request, shared by the handlers of all sockets.
    QByteArray m_request;
};

} // namespace

// Qt Test runs the private slots by name: init and cleanup surround each test and each data row,
// and a slot ending in _data fills the table for the test of the same name.
class TestJsonRpcHttpClient : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void postsTheRequestAsJson();
    void everyAnswerBecomesOneMessage_data();
    void everyAnswerBecomesOneMessage();
    void failedAnswerWithAKeyTwiceIsNoMessage();
    void busyAnswerIsToldApart_data();
    void busyAnswerIsToldApart();
    void timeOutAbortsAnAsynchronousTransfer();
    void timeOutAbortsABlockingTransfer();
    void slowAnswerBeyondTheTimeOutFails();
    void uploadProgressRestartsTheTimeOut();
    void blockingWaitFollowsUploadProgress();
    void largeUploadReportsProgress();
    void withoutEndpointNothingIsSent();
    void positionalArgumentsSkipThoseWithoutValue();
    void notificationGetsNoReply();
    void newEndpointTakesOnlyLaterMessages();
    void sendingLogLeavesOutCredentials();
    void tlsErrorsAreNeverIgnored();

private:
    // Without an argument the request still has a "params" member, an empty object, and "echo"
    // returns just that. Tests keep the message when they need its id to compare with the reply's.
    QJsonRpcMessage request(const QJsonObject &params = QJsonObject()) const
    {
        return QJsonRpcMessage::createRequest(QStringLiteral("echo"), params);
    }

    // Both objects live from init to cleanup and are made again for the next test or row.
    CloudStandIn *m_service = nullptr;
    QJsonRpcHttpClient *m_client = nullptr;
};

// Runs once, before any test. Some tests search the log text, so the logger has to be set up by
// then.
void TestJsonRpcHttpClient::initTestCase()
{
    DebugLogger::instance()->init(QStringLiteral("logs"));
}

void TestJsonRpcHttpClient::init()
{
    m_service = new CloudStandIn(this);
    QVERIFY(m_service->start());
    // Most requests here carry no login data, so the service must not ask for any.
    m_service->setLoginCheck(false);
    // Returns "params" from the message itself, whatever its JSON type. That way an array of
    // positional arguments comes back as an array, which positionalArgumentsSkipThoseWithoutValue
    // compares.
    m_service->addMethod(QStringLiteral("echo"), [](const CloudStandIn::RpcCall &call) {
        return CloudStandIn::Answer(call.message.value("params"));
    });
    // Answers with the number of characters in "data", and 0 when there is none. The answer stays
    // short however large the upload is, and it repeats nothing of what was sent.
    m_service->addMethod(QStringLiteral("length"), [](const CloudStandIn::RpcCall &call) {
        return CloudStandIn::Answer(call.params.value("data").toString().size());
    });
    m_client = new QJsonRpcHttpClient(m_service->url(QStringLiteral("/svc/rpc.php")).toString(),
                                      this);
}

// The client goes first, so that a transfer still open at the end of a test is dropped while its
// service exists.
void TestJsonRpcHttpClient::cleanup()
{
    delete m_client;
    m_client = nullptr;
    delete m_service;
    m_service = nullptr;
}

void TestJsonRpcHttpClient::postsTheRequestAsJson()
{
    QVERIFY(m_client->isValid());
    QSignalSpy received(m_client, &QJsonRpcAbstractSocket::messageReceived);
    // The "Ö" lies outside ASCII, so the comparisons below fail if the text is not encoded as
    // UTF-8 on the way out or not decoded on the way back.
    const QJsonRpcMessage sent = request(QJsonObject{{"cardid", 12}, {"name", "Anna Ö."}});
    QJsonRpcServiceReply *reply = m_client->sendMessage(sent);
    QVERIFY(reply);
    // Attaching the spy after sending misses nothing: the transfer goes on only in the event loop,
    // which runs in wait().
    QSignalSpy finished(reply, &QJsonRpcServiceReply::finished);
    QVERIFY(finished.wait(10000));

    QCOMPARE(reply->response().type(), QJsonRpcMessage::Response);
    QCOMPARE(reply->response().id(), sent.id());
    QCOMPARE(reply->response().result(), sent.toObject().value("params"));
    // The client announces the answer as well as the reply, and does so once.
    QCOMPARE(received.count(), 1);
    // A reply from an asynchronous send belongs to the caller.
    delete reply;

    const QList<CloudStandIn::HttpRequest> requests = m_service->requests();
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().method, QByteArray("POST"));
    QCOMPARE(requests.first().path, QStringLiteral("/svc/rpc.php"));
    QCOMPARE(requests.first().header("Content-Type"), QByteArray("application/json"));
    QCOMPARE(requests.first().header("Accept"), QByteArray("application/json-rpc"));
    // The body is the indented JSON text of the message, UTF-8.
    QVERIFY(requests.first().body.contains('\n'));
    QCOMPARE(QJsonDocument::fromJson(requests.first().body).object(), sent.toObject());
}

void TestJsonRpcHttpClient::everyAnswerBecomesOneMessage_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("framing");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QJsonValue>("data");
    // How often messageReceived is expected, the same number for the reply and for the client.
    QTest::addColumn<int>("received");

    // Stands for "no expectation about the error data"; the test skips that comparison when it
    // finds this value.
    const QJsonValue none(QJsonValue::Undefined);
    const int error = QJsonRpcMessage::Error;
    const QString unreadable = QStringLiteral("unable to process incoming JSON data");
    const QString badId = QStringLiteral("invalid response id");

    // Each fault is tried with both ways of marking the end of a body, since the client must reach
    // the same outcome with either.
    for (const Framing framing : {Framing::ContentLength, Framing::Chunked}) {
        const QByteArray suffix = framing == Framing::Chunked ? ", chunked" : ", content length";
        // Adds the framing to the name so that rows stay distinct. newRow copies the name, so the
        // temporary array may go right after the call.
        auto row = [&](const char *name) -> QTestData & {
            return QTest::newRow((QByteArray(name) + suffix).constData());
        };
        const int f = int(framing);
        row("answer") << int(Fault::None) << f << int(QJsonRpcMessage::Response) << 0 << QString()
                      << none << 1;
        row("slow answer") << int(Fault::Slow) << f << int(QJsonRpcMessage::Response) << 0
                           << QString() << none << 1;
        // 404 with an HTML page: the network error (203) with its text.
        row("404 with HTML") << int(Fault::NotFoundHtml) << f << error << -32603
                             << QStringLiteral("error with http request: 203") << none << 0;
        // The service's own error passes through, also with status 500.
        row("500 with a JSON-RPC error") << int(Fault::ServerErrorRpc) << f << error << -32000
                                         << QStringLiteral("internal service failure") << none << 1;
        row("empty body") << int(Fault::EmptyBody) << f << error << -32700 << unreadable
                          << QJsonValue(QString()) << 0;
        // "[]" is valid JSON but no object, so it counts as unreadable (-32700), and the error
        // data holds the body's text. No message is announced, as there is none to hand on.
        row("array body") << int(Fault::ArrayBody) << f << error << -32700 << unreadable
                          << QJsonValue("[]") << 0;
        row("object without members") << int(Fault::EmptyObjectBody) << f << error << -32700
                                      << unreadable << QJsonValue("{}") << 0;
        // A member named twice: Qt's parser would take the last and leak the first.
        row("result twice") << int(Fault::KeyTwice) << f << error << -32700 << unreadable << none
                            << 0;
        // The call fails, yet one message is announced: the body was a readable message, only not
        // the answer to this request. Compare the last row, where the status is 500 and a foreign
        // id leaves nothing to announce.
        row("wrong id") << int(Fault::WrongId) << f << error << -32603 << badId << none << 1;
        row("missing id") << int(Fault::MissingId) << f << error << -32603 << badId << none << 1;
        // The connection closes without an answer (network error 2).
        row("dropped connection") << int(Fault::Disconnect) << f << error << -32603
                                  << QStringLiteral("error with http request: 2") << none << 0;
        // A whole result in a body cut short of its announced length: the
        // transfer failed, and so did the call. (A chunked body that stops
        // inside a chunk is taken by the network layer as complete: it
        // reports no failure to tell.)
        if (framing == Framing::ContentLength)
            row("answer cut short") << int(Fault::CutShort) << f << error << -32603
                                    << QStringLiteral("error with http request: 2") << none << 0;
        // A failed transfer is an error whatever its body holds (500: 401).
        row("500 with a result") << int(Fault::ServerErrorResult) << f << error << -32603
                                 << QStringLiteral("error with http request: 401") << none << 0;
        // The service's error is checked for the request's id as an answer is.
        row("500 with an error for another id")
                << int(Fault::ServerErrorRpcWrongId) << f << error << -32603 << badId << none << 0;
    }
}

void TestJsonRpcHttpClient::everyAnswerBecomesOneMessage()
{
    QFETCH(int, fault);
    QFETCH(int, framing);
    QFETCH(int, type);
    QFETCH(int, code);
    QFETCH(QString, message);
    QFETCH(QJsonValue, data);
    QFETCH(int, received);

    m_service->setFraming(Framing(framing));
    // A dropped connection may be retried by the network layer: drop every attempt.
    m_service->injectFault(Fault(fault), Fault(fault) == Fault::Disconnect ? -1 : 1);

    const QJsonRpcMessage sent = request(QJsonObject{{"a", 1}});
    QSignalSpy clientReceived(m_client, &QJsonRpcAbstractSocket::messageReceived);
    auto *reply = qobject_cast<QJsonRpcHttpReply *>(m_client->sendMessage(sent));
    QVERIFY(reply);
    QSignalSpy finished(reply, &QJsonRpcServiceReply::finished);
    QSignalSpy replyReceived(reply, &QJsonRpcHttpReply::messageReceived);
    QVERIFY(finished.wait(10000));
    // Gives a second finished signal, if one were still queued, the chance to arrive before the
    // count is checked.
    QCoreApplication::processEvents();
    QCOMPARE(finished.count(), 1);

    const QJsonRpcMessage response = reply->response();
    QCOMPARE(int(response.type()), type);
    // Holds for errors too, even when the answer named another id or none, so a caller can match
    // any outcome to its request.
    QCOMPARE(response.id(), sent.id());
    QCOMPARE(replyReceived.count(), received);
    QCOMPARE(clientReceived.count(), received);

    if (type == QJsonRpcMessage::Response) {
        QCOMPARE(response.result(), QJsonValue(QJsonObject{{"a", 1}}));
    } else {
        QCOMPARE(response.errorCode(), code);
        // The rows name only the start of such a message, because the text in brackets comes from
        // the network layer. It is taken from the error data, checked not to be empty, and used to
        // build the full message.
        if (message.startsWith(QLatin1String("error with http request: "))) {
            // "%1 (%2)": the network error's number and its text, which is the data too.
            const QString text = response.errorData().toString();
            QVERIFY(!text.isEmpty());
            QCOMPARE(response.errorMessage(), message + QStringLiteral(" (") + text + ')');
        } else {
            QCOMPARE(response.errorMessage(), message);
            if (!data.isUndefined())
                QCOMPARE(response.errorData(), data);
        }
    }

    if (Fault(fault) == Fault::WrongId || Fault(fault) == Fault::MissingId) {
        // The data is the body as received, and messageReceived carried that reply.
        const QJsonObject body
                = QJsonDocument::fromJson(response.errorData().toString().toUtf8()).object();
        // The first argument of the first recorded signal.
        const QJsonRpcMessage asReceived = replyReceived.first().first().value<QJsonRpcMessage>();
        QCOMPARE(asReceived.toObject(), body);
        if (Fault(fault) == Fault::WrongId)
            QCOMPARE(asReceived.id(), sent.id() + 1000);
        else
            QVERIFY(!asReceived.hasId());
        QCOMPARE(asReceived.result(), QJsonValue(QJsonObject{{"a", 1}}));
    }
    delete reply;
}

// Differs from the "result twice" rows in the status. There the transfer succeeds and the body is
// at fault (-32700); here the transfer itself failed, so the code is -32603 and the body adds
// nothing.
void TestJsonRpcHttpClient::failedAnswerWithAKeyTwiceIsNoMessage()
{
    // Status 500 with the service's error, its "error" member named twice: the
    // body is not read as the service's message, the transfer's error stands.
    m_service->addMethod(
            QStringLiteral("fails"),
            CloudStandIn::Answer::error(-32000, QStringLiteral("internal service failure"))
                    .withHttpStatus(500));
    m_service->injectFault(Fault::KeyTwice);
    auto *reply = qobject_cast<QJsonRpcHttpReply *>(
            m_client->sendMessage(QJsonRpcMessage::createRequest(QStringLiteral("fails"))));
    QVERIFY(reply);
    QSignalSpy finished(reply, &QJsonRpcServiceReply::finished);
    QSignalSpy received(reply, &QJsonRpcHttpReply::messageReceived);
    QVERIFY(finished.wait(10000));
    QCOMPARE(reply->response().type(), QJsonRpcMessage::Error);
    QCOMPARE(reply->response().errorCode(), -32603);
    QVERIFY2(reply->response().errorMessage().startsWith(
                     QLatin1String("error with http request: 401")),
             qPrintable(reply->response().errorMessage()));
    // The service's own error text was in the body, but it is neither used as the response nor
    // announced.
    QCOMPARE(received.count(), 0);
    delete reply;
}

void TestJsonRpcHttpClient::timeOutAbortsAnAsynchronousTransfer()
{
    // sendMessage is given no limit of its own, so the default one applies; it has to be set
    // before the send.
    m_client->setDefaultTimeout(150);
    m_service->injectFault(Fault::Stall);
    // Must exist before the request goes out, or an early signal would be lost.
    QSignalSpy abandoned(m_service, &CloudStandIn::requestAbandoned);

    const QJsonRpcMessage sent = request();
    QJsonRpcServiceReply *reply = m_client->sendMessage(sent);
    QSignalSpy finished(reply, &QJsonRpcServiceReply::finished);
    QVERIFY(finished.wait(10000));
    QCOMPARE(reply->response().type(), QJsonRpcMessage::Error);
    QCOMPARE(reply->response().errorCode(), -32100);
    QCOMPARE(reply->response().errorMessage(), QStringLiteral("request timed out"));
    QCOMPARE(reply->response().id(), sent.id());
    QVERIFY(reply->response().errorData().isUndefined());

    // The transfer was aborted: a request that the service had read (on a loaded
    // machine the client may give up before) is seen abandoned by its client.
    QTRY_VERIFY_WITH_TIMEOUT(m_service->waitingRequests() == 0
                                     && abandoned.count() == m_service->heldRequests(),
                             10000);
    // None if the client gave up before the service had read the request, otherwise exactly the
    // one request.
    QVERIFY(abandoned.count() <= 1);
    if (abandoned.count() == 1)
        QCOMPARE(abandoned.first().first().toString(), QStringLiteral("/svc/rpc.php"));
    QCOMPARE(finished.count(), 1);
    delete reply;

    // The client is fine for the next call (a stall that the stand-in never
    // read, as the client gave up first, goes).
    m_service->clearFaults();
    // Takes back the 150 ms, which could cut off an ordinary call on a loaded machine.
    m_client->setDefaultTimeout(QJsonRpcHttpClient::DefaultTimeout);
    QCOMPARE(m_client->sendMessageBlocking(request()).type(), QJsonRpcMessage::Response);
}

// Here the limit is an argument of the call and the outcome is the returned message. It must look
// the same as in the asynchronous case, with the same code, text and the request's id.
void TestJsonRpcHttpClient::timeOutAbortsABlockingTransfer()
{
    m_service->injectFault(Fault::Stall);
    QSignalSpy abandoned(m_service, &CloudStandIn::requestAbandoned);

    const QJsonRpcMessage sent = request();
    const QJsonRpcMessage outcome = m_client->sendMessageBlocking(sent, 150);
    QCOMPARE(outcome.type(), QJsonRpcMessage::Error);
    QCOMPARE(outcome.errorCode(), -32100);
    QCOMPARE(outcome.errorMessage(), QStringLiteral("request timed out"));
    QCOMPARE(outcome.id(), sent.id());
    QTRY_VERIFY_WITH_TIMEOUT(m_service->waitingRequests() == 0
                                     && abandoned.count() == m_service->heldRequests(),
                             10000);
}

void TestJsonRpcHttpClient::slowAnswerBeyondTheTimeOutFails()
{
    // The answer trickles for far longer than the limit; only upload progress counts.
    m_service->setSlowPace(2, 60);
    m_service->injectFault(Fault::Slow);
    QSignalSpy abandoned(m_service, &CloudStandIn::requestAbandoned);
    // The echo brings the 200 characters back, so the slow answer is long enough to outlast the
    // 300 ms. Bytes that keep arriving must not extend the limit.
    const QJsonRpcMessage outcome
            = m_client->sendMessageBlocking(request(QJsonObject{{"text", QString(200, 'x')}}), 300);
    QCOMPARE(outcome.errorCode(), -32100);
    QTRY_VERIFY_WITH_TIMEOUT(m_service->waitingRequests() == 0
                                     && abandoned.count() == m_service->heldRequests(),
                             10000);
}

void TestJsonRpcHttpClient::uploadProgressRestartsTheTimeOut()
{
    // Progress every 40 ms for 1 s keeps a 400 ms limit from running out; once
    // progress stops, the limit runs out.
    m_client->setDefaultTimeout(400);
    m_service->injectFault(Fault::Stall);
    // The cast is needed because progress() and working() belong to the HTTP reply, not to the
    // base class.
    auto *reply = qobject_cast<QJsonRpcHttpReply *>(m_client->sendMessage(request()));
    QVERIFY(reply);
    QSignalSpy finished(reply, &QJsonRpcServiceReply::finished);
    QSignalSpy working(reply, &QJsonRpcHttpReply::working);

    int ticks = 0;
    bool finishedWhileProgressing = false;
    QTimer ticker;
    ticker.setInterval(40);
    // Reports progress by hand on ticks 1 to 25; tick 26 only stops the timer. That is 25 x 40 ms
    // = 1 s, well beyond the 400 ms limit, while each gap is a tenth of it and leaves room for a
    // slow machine. The state is read before reporting, so a reply that ended too early is
    // noticed.
    connect(&ticker, &QTimer::timeout, reply, [&] {
        finishedWhileProgressing |= reply->isFinished();
        if (++ticks > 25) {
            ticker.stop();
            return;
        }
        reply->progress(ticks, 100);
    });
    ticker.start();

    QVERIFY(finished.wait(20000));
    QVERIFY(!finishedWhileProgressing);
    // 25 reports and the stopping tick. The time-out comes after the last report, so the count is
    // final here.
    QCOMPARE(ticks, 26);
    QVERIFY(working.count() >= 25); // the real upload reports its progress as well
    QCOMPARE(reply->response().errorCode(), -32100);
    delete reply;
}

// The same proof as uploadProgressRestartsTheTimeOut for the blocking send, whose wait has to be
// extended by progress as well.
void TestJsonRpcHttpClient::blockingWaitFollowsUploadProgress()
{
    ObservedClient client(m_service->url(QStringLiteral("/svc/rpc.php")).toString());
    m_service->injectFault(Fault::Stall);

    int ticks = 0;
    bool finishedWhileProgressing = false;
    QTimer ticker;
    ticker.setInterval(40);
    // Turns null by itself when the blocking send deletes the reply, so the ticker never touches a
    // deleted object.
    QPointer<QJsonRpcHttpReply> observed;
    connect(&ticker, &QTimer::timeout, this, [&] {
        if (!observed)
            return;
        finishedWhileProgressing |= observed->isFinished();
        if (++ticks > 25) {
            ticker.stop();
            return;
        }
        observed->progress(ticks, 100);
    });
    // Called before the wait begins. The ticker then fires from the event loop that the blocking
    // send runs while it waits.
    client.onSent = [&](QJsonRpcServiceReply *reply) {
        observed = qobject_cast<QJsonRpcHttpReply *>(reply);
        ticker.start();
    };

    const QJsonRpcMessage outcome = client.sendMessageBlocking(request(), 400);
    QVERIFY(!finishedWhileProgressing);
    // Also catches a wait that ended early: the reply is then deleted, the ticker finds none, and
    // the count stays below 26.
    QCOMPARE(ticks, 26); // the wait outlasted 25 progress reports, 1 s in all
    QCOMPARE(outcome.errorCode(), -32100);
    QVERIFY(!observed); // the blocking send deleted its reply
}

void TestJsonRpcHttpClient::largeUploadReportsProgress()
{
    // 4,194,304 ASCII characters, one byte each in the body. The service returns this number,
    // which shows that the upload arrived whole.
    const QString data(4 * 1024 * 1024, QLatin1Char('p'));
    auto *reply = qobject_cast<QJsonRpcHttpReply *>(m_client->sendMessage(
            QJsonRpcMessage::createRequest(QStringLiteral("length"), QJsonObject{{"data", data}})));
    QVERIFY(reply);
    QSignalSpy working(reply, &QJsonRpcHttpReply::working);
    QSignalSpy finished(reply, &QJsonRpcServiceReply::finished);
    QVERIFY(finished.wait(30000));
    QCOMPARE(reply->response().result(), QJsonValue(data.size()));
    // How many reports come depends on how the network layer splits the upload, so only a minimum
    // is checked.
    QVERIFY(working.count() >= 1);
    delete reply;
}

void TestJsonRpcHttpClient::withoutEndpointNothingIsSent()
{
    QJsonRpcHttpClient client;
    QVERIFY(!client.isValid());
    QVERIFY(client.accessManager());
    // Without an endpoint there is no reply at all: an asynchronous caller gets null and must
    // check for it.
    QVERIFY(!client.sendMessage(request()));
    QVERIFY(logText().contains(QStringLiteral("invalid endpoint specified")));

    // A blocking send waits out its time and reports the time-out.
    const QJsonRpcMessage sent = request();
    const QJsonRpcMessage outcome = client.sendMessageBlocking(sent, 30);
    QCOMPARE(outcome.errorCode(), -32100);
    QCOMPARE(outcome.id(), sent.id());
    QVERIFY(m_service->requests().isEmpty());

    // An address without a scheme is accepted and becomes an http one. The same client then works
    // without being built again.
    client.setEndpoint(QStringLiteral("127.0.0.1:%1/svc/rpc.php").arg(m_service->port()));
    QVERIFY(client.isValid());
    QCOMPARE(client.endpoint().scheme(), QStringLiteral("http"));
    QCOMPARE(client.sendMessageBlocking(request()).type(), QJsonRpcMessage::Response);
}

void TestJsonRpcHttpClient::positionalArgumentsSkipThoseWithoutValue()
{
    // The 10000 is the time limit, not an argument for the service. The default-constructed
    // QVariant is left out and not sent as null, so 5, nothing, 7 arrives as [5, 7] and the 7
    // moves up to second place.
    const QJsonRpcMessage outcome = m_client->invokeRemoteMethodBlocking(
            QStringLiteral("echo"), 10000, QVariant(5), QVariant(), QVariant(7));
    QCOMPARE(outcome.result(), QJsonValue(QJsonArray{5, 7}));
    QCOMPARE(m_service->calls().last().message.value("params"), QJsonValue(QJsonArray{5, 7}));

    // Without arguments there is no "params" member.
    QJsonRpcServiceReply *reply = m_client->invokeRemoteMethod(QStringLiteral("echo"));
    QSignalSpy finished(reply, &QJsonRpcServiceReply::finished);
    QVERIFY(finished.wait(10000));
    QVERIFY(!m_service->calls().last().message.contains("params"));
    delete reply;

    // The form without a limit: the value after the method's name is already the first argument.
    QCOMPARE(m_client->invokeRemoteMethodBlocking(QStringLiteral("echo"), QVariant("x")).result(),
             QJsonValue(QJsonArray{"x"}));
}

void TestJsonRpcHttpClient::notificationGetsNoReply()
{
    // A notification gives the sender nothing to wait for, so the test waits for the service to
    // report the call.
    QSignalSpy calls(m_service, &CloudStandIn::callReceived);
    m_client->notify(QJsonRpcMessage::createNotification(QStringLiteral("echo"),
                                                         QJsonObject{{"seen", true}}));
    QVERIFY(calls.wait(10000));
    // The missing id is what makes the message a notification in JSON-RPC.
    QVERIFY(m_service->calls().last().id.isUndefined());
    QCOMPARE(m_service->calls().last().params.value("seen"), QJsonValue(true));
}

void TestJsonRpcHttpClient::newEndpointTakesOnlyLaterMessages()
{
    CloudStandIn other;
    QVERIFY(other.start());
    other.setLoginCheck(false);
    other.addMethod(QStringLiteral("echo"), QJsonValue("other"));
    // The slow answer keeps the first request under way while the endpoint changes beneath it.
    m_service->setSlowPace(8, 20);
    m_service->injectFault(Fault::Slow);

    QJsonRpcServiceReply *first = m_client->sendMessage(request());
    QSignalSpy firstFinished(first, &QJsonRpcServiceReply::finished);
    m_client->setEndpoint(other.url(QStringLiteral("/svc/rpc.php")));
    QJsonRpcServiceReply *second = m_client->sendMessage(request());
    QSignalSpy secondFinished(second, &QJsonRpcServiceReply::finished);

    // The order of the two answers is open. wait() only returns true for a new signal, so a reply
    // that finished during the other's wait has to be recognised by its count, or the test would
    // sit out the full 10 s and fail.
    QVERIFY(firstFinished.count() == 1 || firstFinished.wait(10000));
    QVERIFY(secondFinished.count() == 1 || secondFinished.wait(10000));
    QCOMPARE(first->response().result(), QJsonValue(QJsonObject()));
    QCOMPARE(second->response().result(), QJsonValue("other"));
    // One call each: the first request was neither repeated at the new address nor moved there.
    QCOMPARE(m_service->calls().size(), 1);
    QCOMPARE(other.calls().size(), 1);
    delete first;
    delete second;
}

void TestJsonRpcHttpClient::sendingLogLeavesOutCredentials()
{
    const QJsonObject params{{"logindata", "LOGIN-SECRET-1"},
                             {"hash", "TOKEN-SECRET-2"},
                             {"password", "PASSWORD-SECRET-3"},
                             {"cardid", 4711}};
    // "length" is used because "echo" would return the credentials in its answer, and the search
    // through the whole log below could then not tell which side had put them there.
    const QJsonRpcMessage outcome = m_client->sendMessageBlocking(
            QJsonRpcMessage::createRequest(QStringLiteral("length"), params));
    QCOMPARE(outcome.type(), QJsonRpcMessage::Response);

    // The request itself carries everything ...
    QCOMPARE(m_service->calls().last().loginData, QStringLiteral("LOGIN-SECRET-1"));
    QCOMPARE(m_service->calls().last().params.value("hash"), QJsonValue("TOKEN-SECRET-2"));

    // ... the log line shows the request without the credentials.
    const QString log = logText();
    // The log also holds the messages of earlier tests, so the last entry is the one for this
    // request. It is cut off where the answer's entry begins.
    const int sending = log.lastIndexOf(QStringLiteral("sending: "));
    QVERIFY(sending >= 0);
    const QString line
            = log.mid(sending, log.indexOf(QStringLiteral("received: "), sending) - sending);
    // Shows that the parameters are logged at all; without it an empty entry would pass the checks
    // that follow.
    QVERIFY(line.contains(QStringLiteral("4711")));
    QVERIFY(!line.contains(QStringLiteral("logindata")));
    // Searches the whole log and not just the entry, so a credential written at any other point
    // fails the test too.
    for (const char *secret : {"LOGIN-SECRET-1", "TOKEN-SECRET-2", "PASSWORD-SECRET-3"})
        QVERIFY2(!log.contains(QLatin1String(secret)), secret);
}

void TestJsonRpcHttpClient::tlsErrorsAreNeverIgnored()
{
    if (!QSslSocket::supportsSsl())
        QSKIP("no TLS library available");
    // fromData reads PEM by default and gives an empty list for unreadable data, which the size
    // check below turns into a clear failure.
    const QList<QSslCertificate> certificates
            = QSslCertificate::fromData(readTestFile(QFINDTESTDATA("data/standin-cert.pem")));
    const QSslKey key(readTestFile(QFINDTESTDATA("data/standin-key.pem")), QSsl::Rsa);
    QCOMPARE(certificates.size(), 1);
    QVERIFY(!key.isNull());

    CloudStandIn secure;
    QVERIFY(secure.startTls(certificates.first(), key));
    secure.setLoginCheck(false);
    secure.addMethod(QStringLiteral("echo"), QJsonValue("over tls"));
    QVERIFY(secure.hostSetting().startsWith(QLatin1String("https://")));

    // A certificate that nobody vouches for ends the transfer (SSL handshake error 6).
    QJsonRpcHttpClient client(secure.url(QStringLiteral("/svc/rpc.php")).toString());
    const QJsonRpcMessage refused = client.sendMessageBlocking(request(), 20000);
    QCOMPARE(refused.errorCode(), -32603);
    QVERIFY2(refused.errorMessage().startsWith(QLatin1String("error with http request: 6 (")),
             qPrintable(refused.errorMessage()));
    // The transfer ended in the handshake, so the request never reached the service.
    QVERIFY(secure.calls().isEmpty());

    // Trusting the certificate through the client's TLS configuration works. (A new
    // client: the network layer keeps a host's connection with its first configuration.)
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setCaCertificates(certificates);
    QJsonRpcHttpClient trusting(secure.url(QStringLiteral("/svc/rpc.php")).toString());
    trusting.setSslConfiguration(configuration);
    const QJsonRpcMessage accepted = trusting.sendMessageBlocking(request(), 20000);
    QVERIFY2(accepted.type() == QJsonRpcMessage::Response, accepted.toJson().constData());
    QCOMPARE(accepted.result(), QJsonValue("over tls"));
}

void TestJsonRpcHttpClient::busyAnswerIsToldApart_data()
{
    // Status line and headers without the closing blank line; the test adds the length, the blank
    // line and the body.
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<bool>("busy");
    QTest::addColumn<int>("waitMs");
    const QByteArray busy = "HTTP/1.1 503 Service Unavailable\r\nContent-Type: text/plain\r\n";
    // Retry-After counts seconds, the client gives milliseconds: 3 becomes 3000.
    QTest::newRow("busy, come again in 3 s") << busy + "Retry-After: 3\r\n" << true << 3000;
    QTest::newRow("busy, at once") << busy + "Retry-After: 0\r\n" << true << 0;
    // Without a usable number of seconds the wait is 1000 ms. The next row gives a date, which is
    // not worked out and gets the same wait.
    QTest::newRow("busy, no wait named") << busy << true << 1000;
    QTest::newRow("busy until a date") << busy + "Retry-After: Wed, 21 Oct 2037 07:28:00 GMT\r\n"
                                       << true << 1000;
    // 3600 s would be 3,600,000 ms; the wait is limited to 30,000.
    QTest::newRow("busy for an hour") << busy + "Retry-After: 3600\r\n" << true << 30000;
    // Any other failure is a failure to reach the service.
    QTest::newRow("bad gateway") << QByteArray("HTTP/1.1 502 Bad Gateway\r\nRetry-After: 3\r\n")
                                 << false << 0;
    QTest::newRow("server error") << QByteArray("HTTP/1.1 500 Internal Server Error\r\n") << false
                                  << 0;
}

void TestJsonRpcHttpClient::busyAnswerIsToldApart()
{
    QFETCH(QByteArray, head);
    QFETCH(bool, busy);
    QFETCH(int, waitMs);
    // The length 4 matches the body "busy", and "Connection: close" matches a server that hangs up
    // after each answer.
    CannedHttpServer server(head + "Content-Length: 4\r\nConnection: close\r\n\r\nbusy");
    // With no port given the system picks a free one, which serverPort() then names.
    QVERIFY(server.listen(QHostAddress::LocalHost));
    QJsonRpcHttpClient client(
            QStringLiteral("http://127.0.0.1:%1/svc/rpc.php").arg(server.serverPort()));
    const QJsonRpcMessage sent = request();
    const QJsonRpcMessage response = client.sendMessageBlocking(sent, 20000);
    QCOMPARE(response.type(), QJsonRpcMessage::Error);
    QCOMPARE(response.id(), sent.id());
    // Both functions work on the message alone, so a caller of the blocking send, who never sees
    // the reply, can tell a busy service from an unreachable one. For the 502 row the wait is 0
    // despite its Retry-After: 3.
    QCOMPARE(QJsonRpcHttpReply::isBusy(response), busy);
    QCOMPARE(QJsonRpcHttpReply::retryAfterMs(response), waitMs);
    if (busy) {
        QCOMPARE(response.errorCode(), QJsonRpcHttpReply::ServiceBusyError);
        QCOMPARE(response.errorMessage(), QStringLiteral("service busy"));
    } else {
        QCOMPARE(response.errorCode(), -32603);
        QVERIFY(response.errorMessage().startsWith(QLatin1String("error with http request: ")));
    }
}

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// here, after the definition.
VELMORA_TEST_MAIN(TestJsonRpcHttpClient)
#include "tst_jsonrpchttpclient.moc"
