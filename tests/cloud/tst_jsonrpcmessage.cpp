/*
 * Tests how JSON-RPC messages are built, numbered, parsed and classified. Request ids come from
 * one counter that lasts as long as the process, so the first test, which expects id 1, relies on
 * Qt Test running the slots in the order of their declaration. The other tests that build requests
 * compare ids only with each other. Classification runs over a table of raw JSON texts; the
 * remaining tests look at the object or the accessors of single messages.
 */
#include "tests/support/testmain.h"

#include "cloud/qjsonrpcmessage.h"

class TestJsonRpcMessage : public QObject
{
    Q_OBJECT

private slots:
    // Must stay the first test: no request may be built before it.
    void firstRequestOfTheProcessHasIdOne();
    void idsComeFromOneCounter();
    void classification_data();
    void classification();
    void errorMembers();
    void parametersOfRequests();
    void responsesCarryTheRequestId();
};

void TestJsonRpcMessage::firstRequestOfTheProcessHasIdOne()
{
    const QJsonRpcMessage first =
            QJsonRpcMessage::createRequest(QStringLiteral("user_getInfo"), QJsonObject());
    // Checked in the JSON object and again through id(): an id written as the string "1" would
    // fail the first comparison.
    QCOMPARE(first.toObject().value("id"), QJsonValue(1));
    QCOMPARE(first.id(), 1);
}

void TestJsonRpcMessage::idsComeFromOneCounter()
{
    // The start value depends on the requests built earlier, so only distances are checked. In a
    // full run a is 2, b must be 3 and c 4. Object, array and missing parameters all draw from the
    // same counter.
    const int a = QJsonRpcMessage::createRequest(QStringLiteral("a"), QJsonObject()).id();
    // A request built and never sent uses up its number as well.
    const int b = QJsonRpcMessage::createRequest(QStringLiteral("b"), QJsonArray()).id();
    const QJsonRpcMessage notification =
            QJsonRpcMessage::createNotification(QStringLiteral("n"), QJsonObject());
    const int c = QJsonRpcMessage::createRequest(QStringLiteral("c")).id();
    QCOMPARE(b, a + 1);
    QCOMPARE(c, b + 1); // notifications draw no id
    QVERIFY(!notification.hasId());
    QCOMPARE(notification.type(), QJsonRpcMessage::Notification);
}

void TestJsonRpcMessage::classification_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<int>("type");

    QTest::newRow("response") << QByteArray(R"({"jsonrpc":"2.0","result":5,"id":3})")
                              << int(QJsonRpcMessage::Response);
    // The key decides, not its value: a null result with an id is still a response.
    QTest::newRow("response with null result")
            << QByteArray(R"({"result":null,"id":3})") << int(QJsonRpcMessage::Response);
    // A null error does not make the message an error, and the id is enough to take it as a
    // response although there is no result key.
    QTest::newRow("null error counts as response")
            << QByteArray(R"({"error":null,"id":3})") << int(QJsonRpcMessage::Response);
    QTest::newRow("error") << QByteArray(R"({"error":{"code":1,"message":"m"},"id":3})")
                           << int(QJsonRpcMessage::Error);
    // With both keys present a non-null error decides, so a caller never takes the result of a
    // failed call.
    QTest::newRow("error wins over result")
            << QByteArray(R"({"result":1,"error":{"code":1,"message":"m"},"id":3})")
            << int(QJsonRpcMessage::Error);
    QTest::newRow("request") << QByteArray(R"({"method":"m","params":{},"id":3})")
                             << int(QJsonRpcMessage::Request);
    QTest::newRow("notification") << QByteArray(R"({"method":"m"})")
                                  << int(QJsonRpcMessage::Notification);
    // Without an id the result cannot be matched to a request, so it is not even a response. The
    // same goes for the error in the next row.
    QTest::newRow("result without id")
            << QByteArray(R"({"result":5})") << int(QJsonRpcMessage::Invalid);
    QTest::newRow("error without id")
            << QByteArray(R"({"error":{"code":1}})") << int(QJsonRpcMessage::Invalid);
    QTest::newRow("id alone") << QByteArray(R"({"id":3})") << int(QJsonRpcMessage::Invalid);
    QTest::newRow("empty object") << QByteArray("{}") << int(QJsonRpcMessage::Invalid);
    QTest::newRow("array") << QByteArray("[]") << int(QJsonRpcMessage::Invalid);
    QTest::newRow("no JSON") << QByteArray("<html></html>") << int(QJsonRpcMessage::Invalid);
    // A default-constructed QByteArray is null, so this row covers null input as well as empty
    // input.
    QTest::newRow("empty") << QByteArray() << int(QJsonRpcMessage::Invalid);
    // Text that names a key twice is no message (Qt's parser would keep the last).
    QTest::newRow("result twice") << QByteArray(R"({"result":[1],"result":5,"id":1})")
                                  << int(QJsonRpcMessage::Invalid);
    QTest::newRow("error twice, once escaped")
            << QByteArray(R"({"error":{"code":1},"\u0065rror":{"code":2},"id":1})")
            << int(QJsonRpcMessage::Invalid);
}

void TestJsonRpcMessage::classification()
{
    QFETCH(QByteArray, json);
    QFETCH(int, type);
    const QJsonRpcMessage message = QJsonRpcMessage::fromJson(json);
    QCOMPARE(int(message.type()), type);
    // isValid() has to agree with the type in each row: false for Invalid, true for the other four
    // types.
    QCOMPARE(message.isValid(), type != QJsonRpcMessage::Invalid);
}

void TestJsonRpcMessage::errorMembers()
{
    const QJsonRpcMessage numeric = QJsonRpcMessage::fromJson(
            R"({"error":{"code":-32601,"message":"Method not found","data":[1]},"id":"7"})");
    QCOMPARE(numeric.errorCode(), -32601);
    QCOMPARE(numeric.errorMessage(), QStringLiteral("Method not found"));
    QCOMPARE(numeric.errorData(), QJsonValue(QJsonArray {1}));
    QCOMPARE(numeric.id(), 7); // an id sent as a string of digits

    // A code sent as a string of digits is converted.
    const QJsonRpcMessage text =
            QJsonRpcMessage::fromJson(R"({"error":{"code":"6","message":"access denied"},"id":1})");
    QCOMPARE(text.errorCode(), 6);

    // Neither response nor error: empty text and code 0.
    const QJsonRpcMessage invalid;
    QCOMPARE(invalid.errorCode(), 0);
    QCOMPARE(invalid.errorMessage(), QString());
    QCOMPARE(invalid.id(), 0);
    // QJsonValue() is null, which is not equal to the Undefined value that looking up a missing
    // key gives.
    QCOMPARE(invalid.result(), QJsonValue());
}

void TestJsonRpcMessage::parametersOfRequests()
{
    const QJsonObject positional =
            QJsonRpcMessage::createRequest(QStringLiteral("m"), QJsonArray {5, 7}).toObject();
    QCOMPARE(positional.value("params"), QJsonValue(QJsonArray {5, 7}));
    QCOMPARE(positional.value("jsonrpc"), QJsonValue("2.0"));
    QCOMPARE(positional.value("method"), QJsonValue("m"));

    // No "params" for an empty positional list; named parameters are always there.
    QVERIFY(!QJsonRpcMessage::createRequest(QStringLiteral("m")).toObject().contains("params"));
    const QJsonObject named =
            QJsonRpcMessage::createRequest(QStringLiteral("m"), QJsonObject()).toObject();
    // A missing key would give Undefined here and fail, so this proves that an empty object is
    // really written.
    QCOMPARE(named.value("params"), QJsonValue(QJsonObject()));

    // The JSON text round-trips.
    const QJsonRpcMessage request =
            QJsonRpcMessage::createRequest(QStringLiteral("m"), QJsonObject {{"cardid", 12}});
    QCOMPARE(QJsonRpcMessage::fromJson(request.toJson()), request);
    QCOMPARE(request.params().toObject().value("cardid"), QJsonValue(12));
}

void TestJsonRpcMessage::responsesCarryTheRequestId()
{
    const QJsonRpcMessage request =
            QJsonRpcMessage::createRequest(QStringLiteral("m"), QJsonObject());

    const QJsonRpcMessage response = request.createResponse(QJsonValue(42));
    QCOMPARE(response.type(), QJsonRpcMessage::Response);
    QCOMPARE(response.id(), request.id());
    QCOMPARE(response.result(), QJsonValue(42));

    const QJsonRpcMessage error = request.createErrorResponse(QJsonRpc::TimeoutError,
                                                              QStringLiteral("request timed out"));
    QCOMPARE(error.type(), QJsonRpcMessage::Error);
    QCOMPARE(error.id(), request.id());
    QCOMPARE(error.errorCode(), -32100);
    // Without a third argument the key is left out, not written as null.
    QVERIFY(!error.toObject().value("error").toObject().contains("data"));

    const QJsonRpcMessage withData =
            request.createErrorResponse(QJsonRpc::ParseError, QStringLiteral("x"), QString());
    // A null QString passed as data still counts as data: it arrives as an empty JSON string,
    // which differs from the null of QJsonValue().
    QCOMPARE(withData.errorData(), QJsonValue(QString()));
}

VELMORA_TEST_MAIN(TestJsonRpcMessage)
#include "tst_jsonrpcmessage.moc"
