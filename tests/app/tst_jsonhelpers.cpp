/*
 * Checks the reader for JSON text that comes from outside: what it accepts, the message it gives
 * for a refusal and the document it returns. A data table pairs each text with these three
 * results. A separate test reads a refused text many times and watches the heap, because refusing
 * a repeated key before Qt's parser sees it is what keeps memory from piling up.
 */
#include "tests/support/testmain.h"

#include "app/jsonhelpers.h"
#include "tests/support/heapgrowth.h"

#include <QJsonArray>

class TestJsonHelpers : public QObject
{
    Q_OBJECT

private slots:
    void outsideText_data();
    void outsideText();
    void refusedTextLeavesNothing();
};

void TestJsonHelpers::outsideText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("json");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QJsonDocument>("document");

    // A null document, expected both for refused texts and for JSON whose top value is neither an
    // object nor an array.
    const QJsonDocument none;
    QTest::newRow("object") << QByteArray(R"( {"a":[1,{"b":null}]} )") << true << QString()
                            << QJsonDocument(QJsonObject{
                                       {"a", QJsonArray{1, QJsonObject{{"b", QJsonValue()}}}}});
    QTest::newRow("array") << QByteArray("[1,\"\xc3\xa4\"]") << true << QString()
                           << QJsonDocument(QJsonArray{1, QStringLiteral("ä")});
    // One value that is neither an object nor an array: JSON, no document.
    QTest::newRow("number") << QByteArray("5") << true << QString() << none;
    QTest::newRow("string") << QByteArray(R"("text")") << true << QString() << none;
    QTest::newRow("key twice") << QByteArray(R"({"":[1],"":2})") << false
                               << QStringLiteral("the key \"\" twice in one object") << none;
    QTest::newRow("key twice, nested")
            << QByteArray(R"({"p":{"q":[0],"q":[0]}})") << false
            << QStringLiteral("the key \"q\" twice in one object") << none;
    QTest::newRow("key twice, once escaped")
            << QByteArray(R"({"id":1,"\u0069d":2})") << false
            << QStringLiteral("the key \"id\" twice in one object") << none;
    // The byte 0xff occurs nowhere in valid UTF-8.
    QTest::newRow("no UTF-8") << QByteArray("{\"a\":\"\xff\"}") << false
                              << QStringLiteral("a string that is no UTF-8") << none;
    // The text ends after the comma, where another array element has to follow, hence the same
    // message as for an empty text.
    QTest::newRow("cut short") << QByteArray(R"({"a":[1,)") << false
                               << QStringLiteral("a value is missing") << none;
    QTest::newRow("text after the value")
            << QByteArray("{} {}") << false << QStringLiteral("text after the value") << none;
    QTest::newRow("empty") << QByteArray() << false << QStringLiteral("a value is missing") << none;
    QTest::newRow("HTML") << QByteArray("<html></html>") << false << QStringLiteral("not a value")
                          << none;
}

void TestJsonHelpers::outsideText()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, json);
    QFETCH(QString, error);
    QFETCH(QJsonDocument, document);

    const OutsideJson read = readOutsideJson(text);
    QCOMPARE(read.isJson(), json);
    QCOMPARE(read.error, error);
    QCOMPARE(read.document, document);
    // Compared separately so that a null document and an empty one cannot be taken for each other.
    QCOMPARE(read.document.isNull(), document.isNull());
}

void TestJsonHelpers::refusedTextLeavesNothing()
{
    // Qt's parser never frees the earlier value of a key that comes again;
    // the text is refused before it gets there.
    QByteArray list = "[";
    for (int i = 0; i < 400; ++i)
        list += QByteArray::number(i) + ",";
    list += "0]";
    // The key v comes three times, first with a long list, then with an object holding that list,
    // then with a number, so the values a parser would drop are large.
    const QByteArray text = R"({"v":)" + list + R"(,"v":{"w":)" + list + R"(},"v":0})";
    qint64 growth = 0;
    // A QVERIFY inside the lambda returns only from the lambda, but Qt Test still records the
    // failure for the running test.
    QVERIFY2(TestSupport::keepsNothingOnTheHeap(
                     500, 512 * 1024, [&] { QVERIFY(!readOutsideJson(text).isJson()); }, &growth),
             qPrintable(QString::number(growth)));
}

VELMORA_TEST_MAIN(TestJsonHelpers)
#include "tst_jsonhelpers.moc"
