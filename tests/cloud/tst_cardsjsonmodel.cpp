#include "tests/cloud/listmodelfixture.h"

#include "app/debuglogger.h"
#include "cloud/items/carditem.h"
#include "cloud/items/cardsjsonmodel.h"
#include "cloud/items/labelitem.h"

#include <QFile>
#include <QJsonArray>
#include <QMimeData>

using Answer = CloudStandIn::Answer;
using RpcCall = CloudStandIn::RpcCall;
using namespace ListModelFixture;

namespace {

// Birthdays travel as ISO text, so a test that reads this card back expects QDate(1980, 2, 3).
// Label 0 stands for a card without a label.
QJsonObject card(int id, const QString &name, int label = 0)
{
    return QJsonObject{{"id", id},       {"name", name},  {"sex", 1}, {"birthday", "1980-02-03"},
                       {"comments", ""}, {"label", label}};
}

// A card list reply of total cards, holding the given cards.
Answer cardList(int total, const QJsonArray &cards, const QString &alphabet = QStringLiteral("AB"))
{
    // total is independent of the cards in the reply and drives the paging: a total of 100 with
    // one card still makes 10 pages of 10. An errorcode of 0 marks success.
    return Answer(QJsonObject{
            {"errorcode", 0}, {"total", total}, {"cardslist", cards}, {"alphabet", alphabet}});
}

using TestSupport::logText;

} // namespace

class TestCardsJSONModel : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test, whereas init and cleanup wrap each test and each data row.
    void initTestCase() { initProcess(); }
    void init();
    void cleanup();

    void zeroPageSizeClearsWithoutACall();
    void listCallCarriesPagingFilterSortAndLabels();
    void pagingRefusesPagesOutsideTheList();
    void newPageSizeClampsThePage();
    void filterReloadsFromTheFirstPageOnlyWhenChanged();
    void queuedRequestsGoOutOneAtATimeInOrder();
    void transportErrorKeepsRowsAndReportsConnection();
    void busyServiceIsNoLostConnection();
    void refusedListEmptiesRowsAndReportsInvalidValue();
    void statusFollowsTheRequestKinds();
    void sortOutOfRangeClearsTheColumnWithoutReload();
    void findValuesMatchLoadedRows_data();
    void findValuesMatchLoadedRows();
    void findReplySwitchesToThePageOfTheCard();
    void addedCardIsFoundAndShown();
    void editCallsSendTheCardRecord();
    void editdiffSendsOnlyChangedFields();
    void getFillsTheFetchedItemOnlyForOneCard();
    void fetchMoreAppendsNextPagesAndDeletesLocally();
    void fetchMoreEditUpdatesInPlaceOrReloads();
    void labelFilterAndLabelTable();
    void labelTintAndTextColour_data();
    void labelTintAndTextColour();
    void columnsAndComputedRoles();
    void dropOnACardRowAnnouncesEachId();

private:
    // Valid from init to cleanup and null in between. It is also read by lambdas connected to a
    // model, so the model must not outlive the test body.
    CloudStandIn *m_service = nullptr;
};

void TestCardsJSONModel::init()
{
    m_service = startService(this);
    // When this fails, Qt Test skips the test body, so the tests use the pointer without checking
    // it.
    QVERIFY(m_service);
    m_service->addMethod(QStringLiteral("cards_getCards"),
                         cardList(2, {card(1, "Anna"), card(2, "Bert")}));
}

void TestCardsJSONModel::cleanup()
{
    delete m_service;
    m_service = nullptr;
    // The manager is a process-wide singleton, so it is destroyed here to keep the sources of one
    // test from reaching the next.
    ContentSourceManager::destroyInstance();
}

// Until a page size is set there is nothing sensible to ask for, so a refresh only empties the
// rows. The page count is 1 even then, not 0.
void TestCardsJSONModel::zeroPageSizeClearsWithoutACall()
{
    CardsJSONModel model;
    model.appendItem(QVariantMap{{"id", 5}, {"name", "x"}});
    QCOMPARE(model.getTotalPages(), 1);
    model.refreshData();
    QCOMPARE(model.count(), 0);
    QCOMPARE(model.queuedRequestCount(), 0);
    // Gives a request that was sent by mistake the chance to arrive; without it the empty call
    // list would prove little.
    QCoreApplication::processEvents();
    QVERIFY(m_service->calls().isEmpty());
}

void TestCardsJSONModel::listCallCarriesPagingFilterSortAndLabels()
{
    m_service->addMethod(QStringLiteral("cards_getCards"), cardList(100, {card(1, "Anna")}));
    CardsJSONModel model;
    // Setting a page size starts the first load by itself, so no refresh is needed.
    model.setNumLines(20);
    QVERIFY(waitIdle(model));
    // The false arguments change filter, labels and page without a reload, so the sort sends one
    // request that carries all of them. That makes two list calls in the whole test.
    model.setFilter(QStringLiteral("an"), false);
    model.appendLabelFilter(2, false);
    model.setPageNum(3, false);
    model.sort(1, Qt::DescendingOrder);
    QVERIFY(waitIdle(model));

    const QList<RpcCall> calls = callsOf(*m_service, QStringLiteral("cards_getCards"));
    QCOMPARE(calls.size(), 2);
    QVERIFY(calls.at(1).loginValid);
    // Page 3 of 20 lines starts at (3 - 1) * 20 = 40. The sort travels as role name and direction,
    // where 1 is descending and 0 ascending.
    const QJsonObject expected{{"frompos", 40},          {"limit", 20},
                               {"qfilter", "an"},        {"qlabelfilter", "2"},
                               {"orderfield", "name|1"}, {"adddata", ""}};
    QCOMPARE(calls.at(1).params, expected);
    // The first call went out before any of the settings: no order, and "-1" as the text for no
    // label filter.
    QCOMPARE(calls.at(0).params.value("orderfield").toString(), QString());
    QCOMPARE(calls.at(0).params.value("qlabelfilter").toString(), QStringLiteral("-1"));
    QCOMPARE(model.alphabet(), QStringLiteral("AB"));
}

void TestCardsJSONModel::pagingRefusesPagesOutsideTheList()
{
    m_service->addMethod(QStringLiteral("cards_getCards"), cardList(100, {card(1, "Anna")}));
    CardsJSONModel model;
    model.setNumLines(10);
    QVERIFY(waitIdle(model));
    QCOMPARE(model.getTotalPages(), 10);
    m_service->clearRecords();

    // With 100 records and 10 lines there are pages 1 to 10. Page 11 and page 0 are outside the
    // list, and page 1 is already shown, so none of the three queues a request.
    model.setPageNum(11);
    model.setPageNum(0);
    model.setPageNum(1);
    QCOMPARE(model.queuedRequestCount(), 0);
    // The page changes at once even without a reload, so page number and rows can disagree until
    // the next request.
    model.setPageNum(3, false);
    QCOMPARE(model.getPageNum(), 3);
    QCOMPARE(model.queuedRequestCount(), 0);

    // The steps visit page 10, then 9, then 1, which start at positions 90, 80 and 0.
    model.toLast();
    QVERIFY(waitIdle(model));
    QCOMPARE(model.getPageNum(), 10);
    model.decPage();
    QVERIFY(waitIdle(model));
    model.toFirst();
    QVERIFY(waitIdle(model));
    const QList<RpcCall> calls = callsOf(*m_service, QStringLiteral("cards_getCards"));
    QCOMPARE(calls.size(), 3);
    QCOMPARE(calls.at(0).params.value("frompos").toInt(), 90);
    QCOMPARE(calls.at(1).params.value("frompos").toInt(), 80);
    QCOMPARE(calls.at(2).params.value("frompos").toInt(), 0);
}

void TestCardsJSONModel::newPageSizeClampsThePage()
{
    m_service->addMethod(QStringLiteral("cards_getCards"), cardList(100, {card(1, "Anna")}));
    CardsJSONModel model;
    model.setNumLines(10);
    QVERIFY(waitIdle(model));
    model.toLast();
    QVERIFY(waitIdle(model));
    m_service->clearRecords();
    QSignalSpy sizeChanged(&model, &JSONModel::numLinesChanged);
    // 100 records in pages of 25 make 4 pages, so page 10 is pulled back to 4 before any reply
    // arrives. The single reload then starts at 3 * 25 = 75; without the clamp it would ask for
    // position 225, past the end.
    model.setNumLines(25);
    QCOMPARE(model.getPageNum(), 4);
    QVERIFY(waitIdle(model));
    QCOMPARE(sizeChanged.count(), 1);
    const QList<RpcCall> calls = callsOf(*m_service, QStringLiteral("cards_getCards"));
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.at(0).params.value("frompos").toInt(), 75);
    QCOMPARE(calls.at(0).params.value("limit").toInt(), 25);
    // Setting the size already in use must not cost a request.
    model.setNumLines(25);
    QCOMPARE(model.queuedRequestCount(), 0);
}

void TestCardsJSONModel::filterReloadsFromTheFirstPageOnlyWhenChanged()
{
    m_service->addMethod(QStringLiteral("cards_getCards"), cardList(100, {card(1, "Anna")}));
    CardsJSONModel model;
    model.setNumLines(10);
    QVERIFY(waitIdle(model));
    model.setPageNum(5);
    QVERIFY(waitIdle(model));
    m_service->clearRecords();
    QSignalSpy filterChanged(&model, &JSONModel::filterChanged);

    // The filter is empty from the start, so setting an empty one is no change.
    model.setFilter(QString());
    QCOMPARE(model.queuedRequestCount(), 0);
    // Going through the property covers the path used by bindings. The page drops from 5 to 1 at
    // once, because the old position may not exist in the filtered list.
    QVERIFY(model.setProperty("filter", QStringLiteral("bo")));
    QCOMPARE(model.getPageNum(), 1);
    QVERIFY(waitIdle(model));
    QCOMPARE(filterChanged.count(), 1);
    model.setFilterUpdate(QStringLiteral("bo"));
    QCOMPARE(model.queuedRequestCount(), 0);
    const QList<RpcCall> calls = callsOf(*m_service, QStringLiteral("cards_getCards"));
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.at(0).params.value("qfilter").toString(), QStringLiteral("bo"));
    QCOMPARE(calls.at(0).params.value("frompos").toInt(), 0);
}

void TestCardsJSONModel::queuedRequestsGoOutOneAtATimeInOrder()
{
    CardsJSONModel model;
    QList<int> begun;
    QList<int> ended;
    connect(&model, &JSONModel::beginLoading, this,
            [&](JSONRequest::JSONRequestType type) { begun.append(type); });
    connect(&model, &JSONModel::endLoading, this,
            [&](bool, const QString &, JSONRequest::JSONRequestType type) {
                // When the reply to request n is handled, the service must have seen exactly n
                // calls. Sending the next request before endLoading would make the first number
                // larger.
                ended.append(type);
                // Only the request whose reply is being handled is out.
                QCOMPARE(m_service->calls().size(), ended.size());
            });
    model.setNumLines(10); // one reload
    model.refreshData();
    model.remove(7);
    // The count includes the request already on its way: three are queued, yet beginLoading has
    // been raised only once.
    QCOMPARE(model.queuedRequestCount(), 3);
    QCOMPARE(begun.size(), 1);
    // The delete is still waiting behind two list requests, so its answer can be registered this
    // late.
    m_service->addMethod(QStringLiteral("cards_deleteCard"), Answer(0));
    QVERIFY(waitIdle(model));
    // Three requests were made and four ended: in paging mode a successful delete queues a reload
    // to fill the page again.
    QCOMPARE(ended, (QList<int>{JSONRequest::List, JSONRequest::List, JSONRequest::Delete,
                                JSONRequest::List}));
    QCOMPARE(begun, ended);
    const QList<RpcCall> calls = m_service->calls();
    QCOMPARE(calls.size(), 4);
    QCOMPARE(calls.at(2).method, QStringLiteral("cards_deleteCard"));
    QCOMPARE(calls.at(2).params, (QJsonObject{{"id", 7}}));
    QCOMPARE(model.count(), 2);
}

void TestCardsJSONModel::transportErrorKeepsRowsAndReportsConnection()
{
    CardsJSONModel model;
    model.setNumLines(10);
    QVERIFY(waitIdle(model));
    QCOMPARE(model.count(), 2);

    // The call itself fails here, in contrast to a proper reply that carries an error code. The
    // rows must survive, since nothing is known about the list on the service.
    m_service->addMethod(QStringLiteral("cards_getCards"), Answer::error(-32000, "broken"));
    QSignalSpy ended(&model, &JSONModel::endLoading);
    QSignalSpy errorChanged(&model, &JSONModel::loadingErrorStringChanged);
    model.refreshData();
    QVERIFY(waitIdle(model));
    QCOMPARE(ended.count(), 1);
    QCOMPARE(ended.at(0).at(0).toBool(), true);
    QCOMPARE(ended.at(0).at(1).toString(),
             QStringLiteral("Error connect to server. Please check internet connection."));
    QCOMPARE(ended.at(0).at(2).value<JSONRequest::JSONRequestType>(), JSONRequest::List);
    QCOMPARE(model.count(), 2);
    QCOMPARE(model.loadingStatus(), JSONModel::Idle);
    QCOMPARE(model.loadingErrorString(), ended.at(0).at(1).toString());
    QCOMPARE(errorChanged.count(), 1);
    // The service's own message and code go to the log only; the user gets the general text.
    QVERIFY(logText().contains(QStringLiteral("Err: broken (-32000)")));

    // A success clears the error text again.
    m_service->addMethod(QStringLiteral("cards_getCards"), cardList(1, {card(3, "Cleo")}));
    model.refreshData();
    QVERIFY(waitIdle(model));
    QCOMPARE(model.loadingErrorString(), QString());
    // One change when the error text was set and one when the success cleared it.
    QCOMPARE(errorChanged.count(), 2);
    QCOMPARE(model.count(), 1);
}

// A service that answers 503 busy is there: the list says so, not that the
// connection is gone, and keeps its rows.
void TestCardsJSONModel::busyServiceIsNoLostConnection()
{
    CardsJSONModel model;
    model.setNumLines(10);
    // Rows are loaded first, because an empty list could not show that they are kept.
    QVERIFY(waitIdle(model));
    QCOMPARE(model.count(), 2);

    m_service->addMethod(QStringLiteral("cards_getCards"), Answer::busy());
    QSignalSpy ended(&model, &JSONModel::endLoading);
    model.refreshData();
    QVERIFY(waitIdle(model));
    QCOMPARE(ended.count(), 1);
    QCOMPARE(ended.at(0).at(0).toBool(), true);
    QCOMPARE(ended.at(0).at(1).toString(),
             QStringLiteral("The service is busy, try again in a moment."));
    QCOMPARE(model.loadingErrorString(), ended.at(0).at(1).toString());
    QCOMPARE(model.count(), 2);
    QCOMPARE(model.loadingStatus(), JSONModel::Idle);
}

void TestCardsJSONModel::refusedListEmptiesRowsAndReportsInvalidValue()
{
    CardsJSONModel model;
    model.setNumLines(10);
    QVERIFY(waitIdle(model));
    // A well-formed reply with a non-zero errorcode counts as an answer, so the old rows, total
    // and alphabet are dropped. The total of 9 that comes with it must not be used.
    m_service->addMethod(QStringLiteral("cards_getCards"),
                         Answer(QJsonObject{{"errorcode", 3}, {"total", 9}}));
    QSignalSpy ended(&model, &JSONModel::endLoading);
    model.refreshData();
    QVERIFY(waitIdle(model));
    QCOMPARE(ended.count(), 1);
    QCOMPARE(ended.at(0).at(0).toBool(), true);
    QCOMPARE(ended.at(0).at(1).toString(), QStringLiteral("Invalid return value"));
    QCOMPARE(model.count(), 0);
    QCOMPARE(model.getTotalRecords(), 0);
    QCOMPARE(model.alphabet(), QString());
}

void TestCardsJSONModel::statusFollowsTheRequestKinds()
{
    CardsJSONModel model;
    QList<int> statuses;
    connect(&model, &JSONModel::loadingStatusChanged, this,
            [&](JSONModel::LoadingStatus status) { statuses.append(status); });
    // The outcome of this request does not matter, only that it ends, so a refusal will do.
    m_service->addMethod(QStringLiteral("cards_getCard"), Answer(QJsonObject{{"errorcode", 1}}));
    model.setNumLines(10);
    model.fetch(4);
    QVERIFY(waitIdle(model));
    // The status moves straight from the list load to the single request. Idle appears only when
    // the queue is empty, so an indicator bound to it does not flicker between two requests.
    QCOMPARE(statuses, (QList<int>{JSONModel::FullReloadProcessing, JSONModel::ReqProcessing,
                                   JSONModel::Idle}));
}

void TestCardsJSONModel::sortOutOfRangeClearsTheColumnWithoutReload()
{
    CardsJSONModel model;
    model.setNumLines(10);
    QVERIFY(waitIdle(model));
    model.sort(3, Qt::AscendingOrder);
    QVERIFY(waitIdle(model));
    // The sort column is kept as the role name of the column, not as its number or title.
    QCOMPARE(model.sortColumn(), QStringLiteral("birthdaystring"));
    m_service->clearRecords();
    // There are five columns, 0 to 4. A column outside them clears the name and also resets the
    // order to ascending, whatever order was passed. No request follows, so the rows keep the
    // order they have.
    model.sort(5, Qt::DescendingOrder);
    QCOMPARE(model.sortColumn(), QString());
    QCOMPARE(model.sortOrder(), Qt::AscendingOrder);
    model.sort(-1, Qt::DescendingOrder);
    QCOMPARE(model.queuedRequestCount(), 0);
    QCoreApplication::processEvents();
    QVERIFY(m_service->calls().isEmpty());
}

void TestCardsJSONModel::findValuesMatchLoadedRows_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("id");
    // A find value has three forms: ###A*** looks for a first letter, ###12+++ for an id, and
    // other text for a name. Anna and alex both begin with that letter, and the earlier row, 11,
    // is the one expected.
    QTest::newRow("letter A") << "###A***" << 11;
    // The name of card 13 starts with two spaces, so leading blanks must be skipped before the
    // letter is compared.
    QTest::newRow("letter lower b") << "###b***" << 13;
    QTest::newRow("letter none") << "###Z***" << -1;
    QTest::newRow("id present") << "###12+++" << 12;
    QTest::newRow("id absent") << "###42+++" << -1;
    // Text that is no number in the id form finds nothing and must not be read as some default id.
    QTest::newRow("id not a number") << "###x+++" << -1;
    QTest::newRow("plain name") << "alex" << 12;
    QTest::newRow("plain name is case-sensitive") << "Alex" << -1;
}

void TestCardsJSONModel::findValuesMatchLoadedRows()
{
    QFETCH(QString, value);
    QFETCH(int, id);
    // Setting a find value also asks the service, so that call needs an answer although the test
    // does not look at it.
    m_service->addMethod(QStringLiteral("cards_findCard"),
                         Answer(QJsonObject{{"errorcode", 0}, {"pagenum", 0}}));
    CardsJSONModel model;
    model.appendItem(QVariantMap{{"id", 11}, {"name", "Anna"}});
    model.appendItem(QVariantMap{{"id", 12}, {"name", "alex"}});
    model.appendItem(QVariantMap{{"id", 13}, {"name", "  bob"}});
    QCOMPARE(model.getIdByFindValue(), -1);
    model.setFindFieldValue(value);
    // Read before waiting on purpose: the match comes from the loaded rows, not from the reply.
    QCOMPARE(model.getIdByFindValue(), id);
    QVERIFY(waitIdle(model));
}

void TestCardsJSONModel::findReplySwitchesToThePageOfTheCard()
{
    m_service->addMethod(QStringLiteral("cards_getCards"), cardList(100, {card(1, "Anna")}));
    // The service counts pages from 0 and the model from 1, so 4 here means page 5.
    m_service->addMethod(QStringLiteral("cards_findCard"),
                         Answer(QJsonObject{{"errorcode", 0}, {"pagenum", 4}}));
    CardsJSONModel model;
    model.setNumLines(10);
    QVERIFY(waitIdle(model));
    model.setPageNum(5);
    QVERIFY(waitIdle(model));
    m_service->clearRecords();

    model.sort(1, Qt::AscendingOrder);
    QVERIFY(waitIdle(model));
    // The sort caused a reload of its own, which must not be counted with the find that follows.
    m_service->clearRecords();
    model.setFindFieldValue(QStringLiteral("###42+++"));
    QVERIFY(waitIdle(model));
    QCOMPARE(m_service->calls().size(), 1); // page 5 already shown
    // The service can only work out the page when it knows the sort order and page size, so both
    // go along with the value.
    QCOMPARE(m_service->calls().at(0).params,
             (QJsonObject{{"fname", "###42+++"}, {"orderfield", "name|0"}, {"pagesize", 10}}));

    // Repeating the current value or clearing it asks nothing.
    model.setFindFieldValue(QStringLiteral("###42+++"));
    QCOMPARE(model.queuedRequestCount(), 0);
    model.setFindFieldValue(QString());
    QCOMPARE(model.queuedRequestCount(), 0);

    model.setPageNum(2);
    QVERIFY(waitIdle(model));
    m_service->clearRecords();
    // Starting from page 2 the reply does move the model: page 5 is loaded with one list call from
    // (5 - 1) * 10 = 40.
    model.setFindFieldValue(QStringLiteral("###7+++"));
    QVERIFY(waitIdle(model));
    QCOMPARE(model.getPageNum(), 5);
    const QList<RpcCall> lists = callsOf(*m_service, QStringLiteral("cards_getCards"));
    QCOMPARE(lists.size(), 1);
    QCOMPARE(lists.at(0).params.value("frompos").toInt(), 40);
}

void TestCardsJSONModel::addedCardIsFoundAndShown()
{
    m_service->addMethod(QStringLiteral("cards_addCard"), Answer(0));
    m_service->addMethod(QStringLiteral("cards_findCard"),
                         Answer(QJsonObject{{"errorcode", 0}, {"pagenum", 0}}));
    CardsJSONModel model;
    model.setNumLines(10);
    QVERIFY(waitIdle(model));
    m_service->clearRecords();
    QSignalSpy ended(&model, &JSONModel::endLoading);

    // The map has no id, so the record goes out with -1. The QDate must be turned into ISO text on
    // the way.
    model.append(QVariantMap{{"name", "Dora"}, {"sex", 1}, {"birthday", QDate(1990, 5, 6)}});
    QVERIFY(waitIdle(model));
    const QList<RpcCall> calls = m_service->calls();
    // The find answer names the page already shown, and it is still reloaded, unlike after an
    // ordinary find; otherwise the new card would not appear.
    QCOMPARE(calls.size(), 3); // add, find, reload of the same page
    QCOMPARE(calls.at(0).method, QStringLiteral("cards_addCard"));
    const QJsonObject record = calls.at(0).params.value("fieldsarray").toObject();
    QCOMPARE(record.value("name").toString(), QStringLiteral("Dora"));
    QCOMPARE(record.value("birthday").toString(), QStringLiteral("1990-05-06"));
    QCOMPARE(record.value("id").toInt(), -1);
    QCOMPARE(calls.at(1).method, QStringLiteral("cards_findCard"));
    QCOMPARE(calls.at(1).params.value("fname").toString(), QStringLiteral("Dora"));
    QCOMPARE(calls.at(2).method, QStringLiteral("cards_getCards"));
    // The first request to end is the add itself, reported without an error and before the find
    // and the reload.
    QCOMPARE(ended.at(0).at(0).toBool(), false);
    QCOMPARE(ended.at(0).at(2).value<JSONRequest::JSONRequestType>(), JSONRequest::Append);

    // A refused add leaves everything as it was.
    m_service->clearRecords();
    m_service->addMethod(QStringLiteral("cards_addCard"), Answer(4));
    model.append(QVariantMap{{"name", "Emil"}});
    QVERIFY(waitIdle(model));
    // Only the add was sent; after a refusal neither the find nor the reload follows.
    QCOMPARE(m_service->calls().size(), 1);
}

void TestCardsJSONModel::editCallsSendTheCardRecord()
{
    m_service->addMethod(QStringLiteral("cards_editCard"), Answer(0));
    CardsJSONModel model;
    model.setNumLines(10);
    QVERIFY(waitIdle(model));
    m_service->clearRecords();
    // edit builds a whole record from the map, so fields left out are sent as 0 or empty text,
    // here sex, birthday and comments. Callers that know only some fields should go through
    // editdiff.
    model.edit(QVariantMap{{"id", 2}, {"name", "Bert"}, {"label", 3}});
    QVERIFY(waitIdle(model));
    const QList<RpcCall> calls = m_service->calls();
    QCOMPARE(calls.size(), 2); // the edit, then the page reload of paging mode
    const QJsonObject expected{{"id", 2},        {"name", "Bert"}, {"sex", 0},
                               {"birthday", ""}, {"comments", ""}, {"label", 3}};
    QCOMPARE(calls.at(0).params, (QJsonObject{{"fieldsarray", expected}}));
    QCOMPARE(calls.at(1).method, QStringLiteral("cards_getCards"));
}

void TestCardsJSONModel::editdiffSendsOnlyChangedFields()
{
    m_service->addMethod(QStringLiteral("cards_editCard"), Answer(0));
    CardsJSONModel model;
    const QVariantMap before{{"id", 2}, {"name", "Bert"}, {"birthday", QDate(1970, 1, 2)}};
    // Equal maps return false and queue nothing, so the result tells whether an edit is on its
    // way.
    QVERIFY(!model.editdiff(before, before));
    QCOMPARE(model.queuedRequestCount(), 0);

    QVariantMap after = before;
    after.insert("birthday", QDate(1971, 3, 4));
    after.insert("id", 99); // the id of the previous values is sent
    QVERIFY(model.editdiff(before, after));
    QVERIFY(waitIdle(model));
    const QList<RpcCall> calls = callsOf(*m_service, QStringLiteral("cards_editCard"));
    QCOMPARE(calls.size(), 1);
    // The comparison is exact, so the unchanged name must be absent from the record and not merely
    // equal.
    QCOMPARE(calls.at(0).params.value("fieldsarray").toObject(),
             (QJsonObject{{"id", 2}, {"birthday", "1971-03-04"}}));

    m_service->clearRecords();
    // Setting a label sends the same kind of partial record. Card 5 is not loaded, which shows
    // that the call does not need its row.
    model.setLabel(5, 8);
    QVERIFY(waitIdle(model));
    QCOMPARE(m_service->calls().at(0).params.value("fieldsarray").toObject(),
             (QJsonObject{{"id", 5}, {"label", 8}}));
}

void TestCardsJSONModel::getFillsTheFetchedItemOnlyForOneCard()
{
    CardsJSONModel model;
    QSignalSpy fetched(&model, &JSONModel::fetchedItemChanged);
    QSignalSpy ended(&model, &JSONModel::endLoading);
    // A single fetch expects exactly one card. Two cards count as an invalid reply even with
    // errorcode 0, and the fetched item stays the placeholder with id -1.
    m_service->addMethod(QStringLiteral("cards_getCard"),
                         cardList(2, {card(4, "Four"), card(5, "Five")}));
    model.fetch(4);
    QVERIFY(waitIdle(model));
    QCOMPARE(ended.at(0).at(1).toString(), QStringLiteral("Invalid return value"));
    QCOMPARE(fetched.count(), 0);
    QCOMPARE(model.fetchedItem().value("id").toInt(), -1);

    m_service->addMethod(QStringLiteral("cards_getCard"), cardList(1, {card(4, "Four")}));
    model.fetch(4);
    QVERIFY(waitIdle(model));
    // The records were not cleared, so position 1 is the second fetch.
    QCOMPARE(callsOf(*m_service, "cards_getCard").at(1).params, (QJsonObject{{"id", 4}}));
    QCOMPARE(fetched.count(), 1);
    QCOMPARE(model.fetchedItem().value("name").toString(), QStringLiteral("Four"));
    QCOMPARE(model.fetchedItem().value("birthday").toDate(), QDate(1980, 2, 3));
    // The fetched card is kept apart from the rows and does not join the list.
    QCOMPARE(model.count(), 0);
}

void TestCardsJSONModel::fetchMoreAppendsNextPagesAndDeletesLocally()
{
    // The answer depends on the requested position: position 0 gives card 1, position 1 gives card
    // 2, and so on. With a total of 3 and one line per page, each page brings a new id, so none is
    // skipped as a duplicate.
    m_service->addMethod(QStringLiteral("cards_getCards"), [](const RpcCall &call) {
        const int from = call.params.value("frompos").toInt();
        return cardList(3, {card(from + 1, QStringLiteral("c%1").arg(from + 1))});
    });
    m_service->addMethod(QStringLiteral("cards_deleteCard"), Answer(0));
    CardsJSONModel model;
    QVERIFY(!model.canFetchMore(QModelIndex()));
    // The mode is set before the page size, because setting the size already starts the first
    // load.
    model.setFetchMode(JSONModel::FetchMore);
    model.setNumLines(1);
    QVERIFY(waitIdle(model));
    QVERIFY(model.canFetchMore(QModelIndex()));
    model.fetchMore(QModelIndex());
    // The page number moves on as soon as the request is queued, not when its rows arrive.
    QCOMPARE(model.getPageNum(), 2);
    QCOMPARE(model.loadingStatus(), JSONModel::LoadMoreProcessing);
    QVERIFY(waitIdle(model));
    model.fetchMore(QModelIndex());
    QVERIFY(waitIdle(model));
    // Page 3 is the last for 3 records, so views stop asking. The earlier rows are still there:
    // new pages are appended instead of replacing them.
    QVERIFY(!model.canFetchMore(QModelIndex()));
    QCOMPARE(model.count(), 3);
    QCOMPARE(model.getIdByRow(2), 3);

    m_service->clearRecords();
    model.remove(2);
    QVERIFY(waitIdle(model));
    // In this mode the row is taken out locally once the delete succeeds. A reload would throw
    // away the pages gathered so far, so the delete is the only call.
    QCOMPARE(m_service->calls().size(), 1);
    QCOMPARE(model.count(), 2);
    QCOMPARE(model.getRowById(2), -1);
}

void TestCardsJSONModel::fetchMoreEditUpdatesInPlaceOrReloads()
{
    m_service->addMethod(QStringLiteral("cards_editCard"), Answer(0));
    CardsJSONModel model;
    model.setFetchMode(JSONModel::FetchMore);
    model.setNumLines(10);
    QVERIFY(waitIdle(model));
    // Sets the filter without loading, so the rows stay and only the later decision about a reload
    // is affected.
    model.appendLabelFilter(4, false);
    m_service->clearRecords();

    model.editdiff(model.getByRow(0), QVariantMap{{"id", 1}, {"name", "Anna"}, {"comments", "x"}});
    QVERIFY(waitIdle(model));
    // One call means the row was updated in place after the edit succeeded, without asking for the
    // list again.
    QCOMPARE(m_service->calls().size(), 1);
    QCOMPARE(model.getByRow(0).value("comments").toString(), QStringLiteral("x"));

    model.setLabel(1, 4); // the new label is filtered on: reload
    QVERIFY(waitIdle(model));
    // The records still hold the first edit, so three calls are that one plus the label edit and
    // its reload.
    QCOMPARE(m_service->calls().size(), 3);
    QCOMPARE(m_service->calls().at(2).method, QStringLiteral("cards_getCards"));

    m_service->clearRecords();
    model.setLabel(77, 1); // no such row: reload
    QVERIFY(waitIdle(model));
    QCOMPARE(m_service->calls().size(), 2);
}

void TestCardsJSONModel::labelFilterAndLabelTable()
{
    CardsJSONModel model;
    QCOMPARE(model.getLabelFilterString(), QStringLiteral("-1"));
    // Ids are kept in the order they were added and the second 3 is ignored, which gives 3, 0.
    // Here 0 is a real entry that selects by label id 0, not an empty value.
    model.appendLabelFilter(3, false);
    model.appendLabelFilter(0, false);
    model.appendLabelFilter(3, false);
    QCOMPARE(model.getLabelFilter(), (QVector<int>{3, 0}));
    QCOMPARE(model.getLabelFilterString(), QStringLiteral("3,0"));
    QVERIFY(model.containsLabelFilterId(0));
    // -1 stands for no filter and cannot share the list with other ids: adding it replaces 3 and
    // 0, and adding 3 afterwards replaces it again.
    model.appendLabelFilter(-1, false);
    QCOMPARE(model.getLabelFilter(), (QVector<int>{-1}));
    model.appendLabelFilter(3, false);
    model.removeLabelFilter(5, false);
    QCOMPARE(model.getLabelFilter(), (QVector<int>{3}));
    // Removing the last id brings -1 back, so the list is not left empty and its text form stays
    // usable in a request.
    model.removeLabelFilter(3, false);
    QCOMPARE(model.getLabelFilter(), (QVector<int>{-1}));
    QCOMPARE(model.queuedRequestCount(), 0);

    model.appendItem(QVariantMap{{"id", 1}, {"name", "a"}, {"label", 7}});
    model.appendItem(QVariantMap{{"id", 2}, {"name", "b"}, {"label", 8}});
    model.appendItem(QVariantMap{{"id", 3}, {"name", "c"}, {"label", 0}});
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // The new table knows only label 8. Row 0 had label 7 and falls back to 0, while row 1 keeps 8
    // and gains its name and colour. Three rows give two change signals.
    model.setLabels({QVariantMap{{"id", 8}, {"name", "Eight"}, {"color", QColor(Qt::red)}}});
    QCOMPARE(changed.count(), 2);
    QCOMPARE(model.getRowLabelId(0), 0);
    QCOMPARE(model.getRowLabelId(1), 8);
    // A row outside the list gives -1, which keeps it apart from 0 for a card without a label.
    QCOMPARE(model.getRowLabelId(-1), -1);
    QCOMPARE(model.getRowLabelId(3), -1);
    QCOMPARE(model.data(model.index(1, 4)).toString(), QStringLiteral("Eight"));
    QCOMPARE(model.data(model.index(0, 4)).toString(), QString());
    // The colour is asked for in column 0, so the role must answer for the whole row and not just
    // for the label column.
    QCOMPARE(model.data(model.index(1, 0), model.labelColorRole()).value<QColor>(),
             QColor(Qt::red));
    QCOMPARE(model.getLabelObject(8).value("name").toString(), QStringLiteral("Eight"));
    QCOMPARE(model.getLabelObject(9).value("id").toInt(), -1);
    // Without a label the background stays invalid, and the view paints its usual one.
    QVERIFY(!model.data(model.index(0, 1), Qt::BackgroundRole).isValid());
}

void TestCardsJSONModel::labelTintAndTextColour_data()
{
    QTest::addColumn<QColor>("tint");
    QTest::addColumn<QColor>("text");
    QTest::newRow("yellow") << QColor(255, 255, 0) << QColor(Qt::black);
    QTest::newRow("dark blue") << QColor(0, 0, 128) << QColor(Qt::white);
    // These two tints differ by a single step of red and call for opposite text colours, so they
    // pin the brightness limit tightly. A small change to the limit or to how the colours are
    // weighed shows up here first.
    QTest::newRow("just below the limit") << QColor(1, 255, 0) << QColor(Qt::white);
    QTest::newRow("just above the limit") << QColor(2, 255, 0) << QColor(Qt::black);
}

void TestCardsJSONModel::labelTintAndTextColour()
{
    QFETCH(QColor, tint);
    QFETCH(QColor, text);
    CardsJSONModel model;
    model.appendItem(QVariantMap{{"id", 1}, {"label", 2}});
    auto label = QSharedPointer<LabelItem>::create();
    label->setId(2);
    label->setColor(tint);
    // The label table arrives after the row that uses it, so the colours must be looked up from
    // the current table. This entry point takes label items, where setLabels takes maps.
    model.setLabelsById({label});
    // The background is the label colour unchanged, and column 2 shows that it covers cells beyond
    // the label column.
    QCOMPARE(model.data(model.index(0, 2), Qt::BackgroundRole).value<QColor>(), tint);
    QCOMPARE(model.data(model.index(0, 2), Qt::ForegroundRole).value<QColor>(), text);
}

void TestCardsJSONModel::columnsAndComputedRoles()
{
    CardsJSONModel model;
    model.setIcon(QIcon(QStringLiteral(":/images/icons/aura.svg")));
    // The order matters outside this test too: other tests sort by column number and read the
    // label from column 4.
    const QStringList titles{"id", "Name", "Sex", "Birthday", "Label"};
    QCOMPARE(model.columnCount(), titles.size());
    for (int c = 0; c < titles.size(); ++c)
        QCOMPARE(model.headerData(c, Qt::Horizontal).toString(), titles.at(c));
    QCOMPARE(model.roleNames().value(model.sexNameRole()), QByteArray("sexname"));
    // Computed roles count up from 65791, so sexname is the third one registered and
    // birthdaystring the fourth.
    QCOMPARE(model.roleNames().value(65793), QByteArray("sexname"));
    QCOMPARE(model.roleNames().value(65794), QByteArray("birthdaystring"));

    model.appendItem(QVariantMap{{"id", 1}, {"name", "A"}, {"sex", 0}});
    model.appendItem(
            QVariantMap{{"id", 2}, {"name", "B"}, {"sex", 2}, {"birthday", QDate(2001, 2, 3)}});
    // Sex 0 is shown as M and 2 as F. A missing birthday gives empty text, not a formatted invalid
    // date, and a present one is written day first.
    QCOMPARE(model.data(model.index(0, 2)).toString(), QStringLiteral("M"));
    QCOMPARE(model.data(model.index(1, 2)).toString(), QStringLiteral("F"));
    QCOMPARE(model.data(model.index(0, 3)).toString(), QString());
    QCOMPARE(model.data(model.index(1, 3)).toString(), QStringLiteral("03.02.2001"));
    // The icon belongs to the name column alone, so column 0 has none.
    QCOMPARE(model.data(model.index(1, 1), Qt::DecorationRole).type(), QVariant::Icon);
    QVERIFY(!model.data(model.index(1, 0), Qt::DecorationRole).isValid());
    QVERIFY(model.flags(model.index(0, 0)) & Qt::ItemIsDragEnabled);
    QCOMPARE(model.flags(QModelIndex()), Qt::ItemFlags(Qt::ItemIsDropEnabled));

    QSignalSpy alphabet(&model, &CardsJSONModel::alphabetChanged);
    model.clearItems();
    QCOMPARE(alphabet.count(), 0); // it was empty already
}

void TestCardsJSONModel::dropOnACardRowAnnouncesEachId()
{
    CardsJSONModel model;
    model.appendItem(QVariantMap{{"id", 5}, {"name", "E"}});
    QSignalSpy dropped(&model, &CardsJSONModel::dropped);
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // QDataStream writes big-endian by default, so the ids land back to back in four bytes each,
    // the layout the model reads from a drag.
    stream << qint32(11) << qint32(12);
    QMimeData data;
    data.setData(model.mimeType(), bytes);
    // An invalid parent means a drop on the empty area. There is no card to assign to, so it is
    // refused and nothing is announced.
    QVERIFY(!model.dropMimeData(&data, Qt::MoveAction, -1, -1, QModelIndex()));
    QCOMPARE(dropped.count(), 0);
    // Qt passes row and column as -1 and the card as parent when something is dropped right on an
    // item. Each dragged id is announced on its own, in order, together with the id of the card:
    // 11 with 5, then 12 with 5.
    QVERIFY(model.dropMimeData(&data, Qt::MoveAction, -1, -1, model.index(0, 0)));
    QCOMPARE(dropped.count(), 2);
    QCOMPARE(dropped.at(0), (QList<QVariant>{11, 5}));
    QCOMPARE(dropped.at(1), (QList<QVariant>{12, 5}));
}

VELMORA_TEST_MAIN(TestCardsJSONModel)
#include "tst_cardsjsonmodel.moc"
