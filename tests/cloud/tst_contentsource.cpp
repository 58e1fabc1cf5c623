#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "app/debuglogger.h"
#include "cloud/networkmanager.h"
#include "cloud/qjsonrpchttpclient.h"
#include "cloud/remotecontentsource.h"
#include "cloud/stringcipher.h"
#include "tests/support/cloudstandin.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

using Fault = CloudStandIn::Fault;
using Answer = CloudStandIn::Answer;
using RpcCall = CloudStandIn::RpcCall;

namespace {

// The account in init() is created without the blanks around the password, and logins with this
// digest are still accepted, so blanks at the ends must not change the digest. The value is
// computed during static initialisation, so passwordDigest() has to work without an application
// object.
const QString spacedPasswordDigest = CloudStandIn::passwordDigest(QStringLiteral("  open sesame "));

using TestSupport::logText;

} // namespace

class TestContentSource : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void loginDataReachesTheServiceEnciphered();
    void loginDataIsFreshEveryTime();
    void withoutLoginTheLoginDataIsEmpty();
    void separatorsInsideTheFieldsStayAsTheyAre();
    void requestsAlwaysCarryTheLoginData();
    void idsAreSharedByAllContentSources();
    void callBlockingIntReadsTheResult_data();
    void callBlockingIntReadsTheResult();
    void callBlockingObjectAlwaysAssigns();
    void failuresAreLogged();
    void asynchronousCallsAnswerThroughReady();
    void asynchronousFailuresAnswerThroughReady_data();
    void asynchronousFailuresAnswerThroughReady();
    void asynchronousTimeOutAnswersThroughReady();
    void blockingTimeOutFails();
    void destroyedSourceDeliversNothing();
    void regionChangeRetargetsExistingSources();
    void logNeverShowsTheLoginDataOrItsKey();

private:
    // The source is a child of the test object, so it is still freed in the end when a failed
    // check returns before the delete. The second argument is the digest, not the plain password.
    RemoteContentSource *makeSource()
    {
        auto *source = new RemoteContentSource(this);
        source->setLoginPassword(QStringLiteral("anna"), spacedPasswordDigest);
        return source;
    }

    CloudStandIn *m_service = nullptr;
};

void TestContentSource::initTestCase()
{
    // Done once per run: init() relies on the loaded configuration, and logText() on the logger
    // being started.
    AppConfig::instance()->load(TestSupport::testDataDir() + QStringLiteral("config.ini"));
    DebugLogger::instance()->init(QStringLiteral("logs"));
}

void TestContentSource::init()
{
    m_service = new CloudStandIn(this);
    QVERIFY(m_service->start());
    m_service->applyToSettings();
    NetworkManager::instance()->setRegion(QStringLiteral("en"));
    m_service->addAccount(QStringLiteral("anna"), QStringLiteral("open sesame"));
    // Answers with the parameters it received, login data included, so a test can see from the
    // result what was really sent.
    m_service->addMethod(QStringLiteral("echo"),
                         [](const RpcCall &call) { return Answer(call.message.value("params")); });
    m_service->addMethod(QStringLiteral("user_getInfo"), [](const RpcCall &call) {
        return Answer(QJsonObject{{"errorcode", 0}, {"login", call.login}});
    });
}

void TestContentSource::cleanup()
{
    delete m_service;
    m_service = nullptr;
}

void TestContentSource::loginDataReachesTheServiceEnciphered()
{
    RemoteContentSource *source = makeSource();
    QVERIFY(source->isValid());
    QCOMPARE(source->login(), QStringLiteral("anna"));
    QCOMPARE(source->password(), spacedPasswordDigest);

    QJsonObject result;
    QVERIFY(source->callBlockingObject(QStringLiteral("user_getInfo"), QJsonObject(), result));
    QCOMPARE(result.value("login"), QJsonValue("anna"));

    const RpcCall call = m_service->calls().last();
    QVERIFY(call.loginValid);
    // The plain text is login, digest and a fixed last part, joined by "|||".
    QCOMPARE(call.loginText, "anna|||" + spacedPasswordDigest + "|||ostrela");
    QCOMPARE(call.loginData, source->loginData());

    // The cipher text: version 3, flags 0x02 (checksum, never compressed), n + 5 bytes.
    const QByteArray raw = QByteArray::fromBase64(source->loginData().toLatin1());
    QCOMPARE(quint8(raw.at(0)), quint8(3));
    QCOMPARE(quint8(raw.at(1)), quint8(0x02));
    // The length is taken in UTF-8 bytes. Here the text has 4 + 3 + digest + 3 + 7 bytes, and two
    // of the 5 added bytes are the version and flags checked above.
    QCOMPARE(raw.size(), call.loginText.toUtf8().size() + 5);
    delete source;
}

void TestContentSource::loginDataIsFreshEveryTime()
{
    RemoteContentSource *source = makeSource();
    QSet<QString> seen{source->loginData()};
    for (int i = 0; i < 8; ++i) {
        // The login data is enciphered when the login is set and then stays the same, which is why
        // other tests can compare a sent value with loginData() afterwards. Only setting the login
        // again gives a new text.
        source->setLoginPassword(QStringLiteral("anna"), spacedPasswordDigest);
        seen.insert(source->loginData());
        StringCipher cipher(StringCipher::loginDataKey());
        QCOMPARE(cipher.decryptToString(source->loginData()),
                 "anna|||" + spacedPasswordDigest + "|||ostrela");
    }
    // Up to 9 different texts are possible. Asking for more than one leaves room for a chance
    // repeat, while a text that never changed would leave just one in the set.
    QVERIFY(seen.size() > 1);

    // The service refuses a digest that does not match.
    source->setLoginPassword(QStringLiteral("anna"), CloudStandIn::passwordDigest("wrong"));
    QCOMPARE(source->callBlockingInt(QStringLiteral("user_getInfo"), QJsonObject()), 1);
    QVERIFY(!m_service->calls().last().loginValid);
    delete source;
}

void TestContentSource::withoutLoginTheLoginDataIsEmpty()
{
    RemoteContentSource source;
    QCOMPARE(source.loginData(), QString());
    QJsonValue result;
    QVERIFY(source.callBlocking(QStringLiteral("echo"), QJsonObject(), result));
    const RpcCall call = m_service->calls().last();
    // The member is sent as an empty string rather than left out; a missing key would read as
    // Undefined and not compare equal.
    QCOMPARE(call.message.value("params").toObject().value("logindata"), QJsonValue(QString()));
    QVERIFY(!call.loginValid);
    QCOMPARE(result, QJsonValue(1)); // the stand-in's answer to an unknown login
}

void TestContentSource::separatorsInsideTheFieldsStayAsTheyAre()
{
    RemoteContentSource source;
    source.setLoginPassword(QStringLiteral("a|||b"), QStringLiteral("c|||d"));
    m_service->setLoginCheck(false);
    QJsonValue result;
    QVERIFY(source.callBlocking(QStringLiteral("echo"), QJsonObject(), result));
    // The fields are joined without escaping, so this text has five parts where an ordinary login
    // has three.
    QCOMPARE(m_service->calls().last().loginText, QStringLiteral("a|||b|||c|||d|||ostrela"));
}

void TestContentSource::requestsAlwaysCarryTheLoginData()
{
    RemoteContentSource *source = makeSource();
    QJsonValue result;

    // A call without parameters sends "params" with "logindata" alone.
    QVERIFY(source->callBlocking(QStringLiteral("echo"), QJsonObject(), result));
    QCOMPARE(result.toObject().keys(), QStringList{"logindata"});

    // A caller's own "logindata" is replaced; the other members are kept.
    QVERIFY(source->callBlocking(QStringLiteral("echo"),
                                 QJsonObject{{"logindata", "forged"}, {"cardid", 3}}, result));
    QCOMPARE(result.toObject().value("logindata"), QJsonValue(source->loginData()));
    QCOMPARE(result.toObject().value("cardid"), QJsonValue(3));
    QVERIFY(m_service->calls().last().loginValid);

    // buildRequest() sends nothing, so this looks at the message itself, without the service.
    const QJsonRpcMessage built = source->buildRequest(QStringLiteral("m"), QJsonObject());
    QCOMPARE(built.type(), QJsonRpcMessage::Request);
    QCOMPARE(built.method(), QStringLiteral("m"));
    QCOMPARE(built.params().toObject().value("logindata"), QJsonValue(source->loginData()));
    delete source;
}

void TestContentSource::idsAreSharedByAllContentSources()
{
    RemoteContentSource *first = makeSource();
    RemoteContentSource *second = makeSource();
    const int a = first->buildRequest(QStringLiteral("m"), QJsonObject()).id();
    const int b = second->buildRequest(QStringLiteral("m"), QJsonObject()).id();
    QJsonValue result;
    QVERIFY(first->callBlocking(QStringLiteral("echo"), QJsonObject(), result));
    // Building a request uses up an id even if it is never sent. With a = 7, b is 8 and the
    // blocking call goes out as 9. Only differences are compared, since earlier tests have already
    // moved the counter.
    QCOMPARE(b, a + 1);
    QCOMPARE(m_service->calls().last().id, QJsonValue(b + 1));
    delete first;
    delete second;
}

void TestContentSource::callBlockingIntReadsTheResult_data()
{
    QTest::addColumn<QJsonValue>("result");
    QTest::addColumn<int>("value");

    QTest::newRow("integer") << QJsonValue(5) << 5;
    QTest::newRow("zero") << QJsonValue(0) << 0;
    QTest::newRow("negative") << QJsonValue(-3) << -3;
    // QJsonValue::toInt() gives its default for a number that is not whole, so 2.75 would become 0
    // there; callBlockingInt() has to cut the fraction itself.
    QTest::newRow("fraction is cut") << QJsonValue(2.75) << 2;
    // This row and the next two are successful calls without a number as result. They give 0,
    // while -1 is what a failed call returns.
    QTest::newRow("digits as a string are no number") << QJsonValue("5") << 0;
    QTest::newRow("null") << QJsonValue() << 0;
    QTest::newRow("object") << QJsonValue(QJsonObject{{"errorcode", 0}}) << 0;
}

void TestContentSource::callBlockingIntReadsTheResult()
{
    QFETCH(QJsonValue, result);
    QFETCH(int, value);
    m_service->addMethod(QStringLiteral("answer"), result);
    RemoteContentSource *source = makeSource();
    QCOMPARE(source->callBlockingInt(QStringLiteral("answer"), QJsonObject()), value);
    delete source;
}

void TestContentSource::callBlockingObjectAlwaysAssigns()
{
    RemoteContentSource *source = makeSource();
    m_service->addMethod(QStringLiteral("number"), QJsonValue(7));

    // The stale member shows whether the output object is really overwritten and not just left
    // untouched.
    QJsonObject result{{"stale", true}};
    QVERIFY(!source->callBlockingObject(QStringLiteral("missing_method"), QJsonObject(), result));
    QCOMPARE(result, QJsonObject());

    result = QJsonObject{{"stale", true}};
    // The call succeeded, so it returns true although the result is a number and the object comes
    // back empty. A true return alone does not mean that there are members to read.
    QVERIFY(source->callBlockingObject(QStringLiteral("number"), QJsonObject(), result));
    QCOMPARE(result, QJsonObject());

    // callBlocking leaves its result alone on failure.
    QJsonValue value(42);
    QVERIFY(!source->callBlocking(QStringLiteral("missing_method"), QJsonObject(), value));
    QCOMPARE(value, QJsonValue(42));
    QCOMPARE(source->callBlockingInt(QStringLiteral("missing_method"), QJsonObject()), -1);

    // A reply without "id" is no valid reply.
    m_service->injectFault(Fault::MissingId);
    QCOMPARE(source->callBlockingInt(QStringLiteral("number"), QJsonObject()), -1);
    delete source;
}

void TestContentSource::failuresAreLogged()
{
    RemoteContentSource *source = makeSource();
    // The service's own error code and message reach the log unchanged, in the form "Err: message
    // (code)". The int result is -1 for every kind of failure, so the log is where the cause can
    // be told.
    m_service->addMethod(QStringLiteral("refuse"),
                         Answer::error(6, QStringLiteral("access denied")));
    QCOMPARE(source->callBlockingInt(QStringLiteral("refuse"), QJsonObject()), -1);
    QVERIFY(logText().contains(QStringLiteral("Err: access denied (6)")));

    m_service->injectFault(Fault::EmptyBody);
    QCOMPARE(source->callBlockingInt(QStringLiteral("echo"), QJsonObject()), -1);
    // An empty body carries no error of its own; the client reports it as -32700, the JSON-RPC
    // code for a parse error.
    QVERIFY(logText().contains(
            QStringLiteral("Err: unable to process incoming JSON data (-32700)")));
    delete source;
}

void TestContentSource::asynchronousCallsAnswerThroughReady()
{
    RemoteContentSource *source = makeSource();
    m_service->addMethod(QStringLiteral("card"),
                         [](const RpcCall &call) { return Answer(call.params.value("cardid")); });
    QSignalSpy ready(source, &ContentSource::ready);

    // Two requests open at once, one of them answered slowly.
    m_service->setSlowPace(4, 20);
    m_service->injectFault(Fault::Slow);
    source->sendRequest(QStringLiteral("card"), QJsonObject{{"cardid", 1}});
    source->sendRequest(QStringLiteral("card"), QJsonObject{{"cardid", 2}});
    QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 2, 10000);

    // The answers may arrive in either order, so they are matched by id and not by position.
    QMap<int, int> cardOfId;
    for (const QList<QVariant> &arguments : ready) {
        const QJsonRpcMessage response = arguments.first().value<QJsonRpcMessage>();
        QCOMPARE(response.type(), QJsonRpcMessage::Response);
        cardOfId.insert(response.id(), response.result().toInt());
    }
    const QList<RpcCall> calls = m_service->calls();
    QCOMPARE(calls.size(), 2);
    for (const RpcCall &call : calls)
        QCOMPARE(cardOfId.value(call.id.toInt()), call.params.value("cardid").toInt());
    delete source;
}

void TestContentSource::asynchronousFailuresAnswerThroughReady_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("code");

    // An HTTP failure without a usable JSON-RPC body and an answer with a wrong id both become
    // -32603. With status 500 the error object in the body wins, so its -32000 is kept. An array
    // is valid JSON but no single reply, hence -32700.
    QTest::newRow("404 with HTML") << int(Fault::NotFoundHtml) << -32603;
    QTest::newRow("500 with a JSON-RPC error") << int(Fault::ServerErrorRpc) << -32000;
    QTest::newRow("array body") << int(Fault::ArrayBody) << -32700;
    QTest::newRow("wrong id") << int(Fault::WrongId) << -32603;
}

void TestContentSource::asynchronousFailuresAnswerThroughReady()
{
    QFETCH(int, fault);
    QFETCH(int, code);
    RemoteContentSource *source = makeSource();
    QSignalSpy ready(source, &ContentSource::ready);
    m_service->injectFault(Fault(fault));
    source->sendRequest(QStringLiteral("echo"), QJsonObject());
    QVERIFY(ready.wait(10000));
    const QJsonRpcMessage response = ready.first().first().value<QJsonRpcMessage>();
    QCOMPARE(response.type(), QJsonRpcMessage::Error);
    QCOMPARE(response.errorCode(), code);
    // Gives a second signal the chance to arrive, since each request must be answered exactly
    // once, even when it fails.
    QCoreApplication::processEvents();
    QCOMPARE(ready.count(), 1);
    delete source;
}

void TestContentSource::asynchronousTimeOutAnswersThroughReady()
{
    RemoteContentSource *source = makeSource();
    QCOMPARE(source->requestTimeout(), 60000);
    source->setRequestTimeout(150);
    // The new time-out, in milliseconds, is passed on to the client at once, so it holds for the
    // next request.
    QCOMPARE(source->client()->defaultTimeout(), 150);
    m_service->injectFault(Fault::Stall);
    QSignalSpy ready(source, &ContentSource::ready);
    // Both spies have to exist before the request is sent, or an early signal would be missed.
    QSignalSpy abandoned(m_service, &CloudStandIn::requestAbandoned);
    source->sendRequest(QStringLiteral("echo"), QJsonObject());
    QVERIFY(ready.wait(10000));
    const QJsonRpcMessage response = ready.first().first().value<QJsonRpcMessage>();
    QCOMPARE(response.errorCode(), -32100);
    QCOMPARE(response.errorMessage(), QStringLiteral("request timed out"));

    // The source goes on working (with a time-out that a loaded machine cannot
    // run out). A client that gave up before the stand-in read its request
    // left the stall for the next one: it goes.
    m_service->clearFaults();
    source->setRequestTimeout(60000);
    source->sendRequest(QStringLiteral("echo"), QJsonObject());
    QVERIFY(ready.wait(10000));
    // The spy still holds the time-out from before, so the new answer is the last entry, not the
    // first.
    QCOMPARE(ready.last().first().value<QJsonRpcMessage>().type(), QJsonRpcMessage::Response);

    // The timed-out request was dropped: if the service read it before the client
    // gave up (on a loaded machine it may not have), it sees its client go.
    QTRY_VERIFY_WITH_TIMEOUT(m_service->waitingRequests() == 0
                                     && abandoned.count() == m_service->heldRequests(),
                             10000);
    QVERIFY(abandoned.count() <= 1);
    delete source;
}

void TestContentSource::blockingTimeOutFails()
{
    RemoteContentSource *source = makeSource();
    source->setRequestTimeout(150);
    m_service->injectFault(Fault::Stall);
    QJsonValue result(3);
    QVERIFY(!source->callBlocking(QStringLiteral("echo"), QJsonObject(), result));
    // A time-out counts as a failure like the others: the caller's value stays as it was, and the
    // reason goes to the log.
    QCOMPARE(result, QJsonValue(3));
    QVERIFY(logText().contains(QStringLiteral("Err: request timed out (-32100)")));
    delete source;
}

void TestContentSource::destroyedSourceDeliversNothing()
{
    RemoteContentSource *source = makeSource();
    bool delivered = false;
    // The receiver is qApp, which outlives the source, so only the deletion of the source ends
    // this connection. The flag is a local captured by reference and must stay alive until the
    // events below have been processed.
    connect(source, &ContentSource::ready, qApp, [&delivered] { delivered = true; });
    m_service->setSlowPace(4, 20);
    m_service->injectFault(Fault::Slow);
    // The source will be gone by then, so the end of the transfer is watched on the shared network
    // manager.
    QSignalSpy transferEnded(NetworkManager::manager(false), &QNetworkAccessManager::finished);
    source->sendRequest(QStringLiteral("echo"), QJsonObject());
    // Waits until the service has read the request, so that the source is deleted while its slow
    // answer is still open.
    QTRY_COMPARE_WITH_TIMEOUT(m_service->calls().size(), 1, 10000);
    delete source;

    // The transfer still ends, and nothing reaches the gone receiver.
    QVERIFY(transferEnded.count() == 1 || transferEnded.wait(10000));
    QCoreApplication::processEvents();
    QVERIFY(!delivered);
}

void TestContentSource::regionChangeRetargetsExistingSources()
{
    CloudStandIn east;
    QVERIFY(east.start());
    // The same source logs in to both services, so this one needs the same account.
    east.addAccount(QStringLiteral("anna"), QStringLiteral("open sesame"));
    east.addMethod(QStringLiteral("where"), QJsonValue("east"));
    m_service->addMethod(QStringLiteral("where"), QJsonValue("main"));
    // The address must be in place before the switch to "ru" below, which picks it up.
    AppConfig::instance()->setValue(QStringLiteral("service/host_ru"), east.hostSetting());

    RemoteContentSource *source = makeSource();
    QJsonValue result;
    QVERIFY(source->callBlocking(QStringLiteral("where"), QJsonObject(), result));
    QCOMPARE(result, QJsonValue("main"));

    NetworkManager::instance()->setRegion(QStringLiteral("ru"));
    // The existing source follows the region at once, with no need to create it or set its login
    // again.
    QCOMPARE(source->client()->endpoint(), NetworkManager::instance()->rpcUrl());
    QVERIFY(source->callBlocking(QStringLiteral("where"), QJsonObject(), result));
    QCOMPARE(result, QJsonValue("east"));

    // Switching back shows that the change works in both directions.
    NetworkManager::instance()->setRegion(QStringLiteral("en"));
    QVERIFY(source->callBlocking(QStringLiteral("where"), QJsonObject(), result));
    QCOMPARE(result, QJsonValue("main"));
    delete source;
}

void TestContentSource::logNeverShowsTheLoginDataOrItsKey()
{
    // The log already holds text from earlier tests, so only what is added from here on is
    // searched.
    const int before = logText().size();
    RemoteContentSource *source = makeSource();
    QJsonValue result;
    QVERIFY(source->callBlocking(QStringLiteral("user_getInfo"), QJsonObject{{"lang", "en"}},
                                 result));
    const QString log = logText().mid(before);
    // These two checks prove that the request was logged at all; with an empty log the checks for
    // absent text would pass without meaning anything.
    QVERIFY(log.contains(QStringLiteral("sending: ")));
    QVERIFY(log.contains(QStringLiteral("user_getInfo")));
    QVERIFY(!log.contains(QStringLiteral("logindata")));
    QVERIFY(!log.contains(source->loginData()));
    // The key is searched without the first two characters of its setting and in either letter
    // case, so it is also found when written without that prefix.
    QVERIFY(!log.contains(m_service->loginDataKeySetting().mid(2), Qt::CaseInsensitive));
    QVERIFY(!log.contains(spacedPasswordDigest));
    delete source;
}

VELMORA_TEST_MAIN(TestContentSource)
#include "tst_contentsource.moc"
