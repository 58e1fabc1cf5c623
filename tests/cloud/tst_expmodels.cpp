#include "tests/cloud/listmodelfixture.h"

#include "app/filehelpers.h"
#include "app/iconsource.h"
#include "app/texthelpers.h"
#include "cloud/downloadsource.h"
#include "cloud/items/expitem.h"
#include "cloud/items/explastmodel.h"
#include "cloud/items/explistmodel.h"
#include "cloud/items/exprecvmodel.h"
#include "cloud/items/recvexpitem.h"
#include "widgets/nofocusdelegate.h"

#include <QJsonArray>
#include <QListView>
#include <QStandardItemModel>
#include <memory>

using Answer = CloudStandIn::Answer;
using Fault = CloudStandIn::Fault;
using RpcCall = CloudStandIn::RpcCall;
using namespace ListModelFixture;

namespace {

// Builds one record of a list reply. The birthday "0000-00-00" is no valid date and must be read
// as a null QDate. Tests that need other values overwrite a key with insert(), which replaces the
// existing entry.
QJsonObject experiment(int id, int type = ExperimentTypes::FULL_SCAN)
{
    return QJsonObject{{"id", id},
                       {"exptype", type},
                       {"dt", 1600000000},
                       {"length", 90},
                       {"comments", "note"},
                       {"expdata", ""},
                       {"label", 0},
                       {"cardid", 7},
                       {"name", "Anna"},
                       {"sex", 1},
                       {"birthday", "0000-00-00"}};
}

// Wraps records in the reply format of the list methods. The total is independent of the list's
// size, so a test can announce 100 records while sending one. A non-zero errorcode makes the
// models refuse the reply, even if it carries rows.
Answer expList(int total, const QJsonArray &list, int errorcode = 0)
{
    return Answer(QJsonObject{{"errorcode", errorcode}, {"total", total}, {"explist", list}});
}

} // namespace

// Qt Test runs initTestCase() once, and init() and cleanup() around each test function and each
// data row, so no test sees the calls or answers of another. Since the Q_OBJECT class is declared
// in a .cpp file, its moc output has to be included at the end.
class TestExpModels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void listParametersOfEachModel();
    void sortingSendsTheColumnKey();
    void cardModelWaitsForACard();
    void typeAndDateFilters();
    void listReplyBuildsItemsOfTheModelsClass();
    void listReplyClampsThePage();
    void refusedListLeavesNoRows();
    void busyServiceIsNoLostConnection_data();
    void busyServiceIsNoLostConnection();
    void columnsAndIcons();
    void rolesFollowTheItemClass();
    void queuedDownloadShowsOnTheRow();
    void downloadSignalsUpdateTheRow();
    void delegateDrawsTheDownloadCircle();
    void editDeleteAndMoveCalls();
    void pagingEditOfMeditationDoesNotReload();
    void fetchMoreEditsAndDeletesLocally();

private:
    // Lives from init() to cleanup() and is null outside that span.
    CloudStandIn *m_service = nullptr;
};

void TestExpModels::initTestCase()
{
    initProcess();
    // Registers an icon for full scans alone. columnsAndIcons() relies on calibration scans having
    // none, so registering one for them here would break that test.
    IconSource::setIcon(ExperimentTypes::FULL_SCAN, QStringLiteral(":/images/icons/aura.svg"));
}

void TestExpModels::init()
{
    m_service = startService(this);
    QVERIFY(m_service);
    // The download tests fetch this source from the manager, and queuedDownloadShowsOnTheRow()
    // needs it in place before its model loads.
    ContentSourceManager::instance()->createDownloadSource(
            dataSubDirPath("cache"), ContentSourceManager::EXP_DOWNLOAD_SOURCE);
    // Default rows: 11 is a full scan in row 0, 12 a meditation in row 1. Many tests depend on
    // these ids, their order and the two types, for instance where editing a meditation differs
    // from editing a full scan.
    const Answer list
            = expList(2, {experiment(11), experiment(12, ExperimentTypes::MEDITATION_SCAN)});
    for (const char *method : {"exp_getExpList", "exp_getLastExpList", "exp_getReceivedExpList"})
        m_service->addMethod(QLatin1String(method), list);
}

void TestExpModels::cleanup()
{
    // The manager goes before the service, so that its download source is gone by the time the
    // service it may still be talking to is deleted.
    ContentSourceManager::destroyInstance();
    delete m_service;
    m_service = nullptr;
}

// Compares whole parameter objects, so a missing key, an extra key or a changed JSON type fails
// the test.
void TestExpModels::listParametersOfEachModel()
{
    ExpListModel card;
    // Without a card this must not send anything. The single exp_getExpList call counted below is
    // the one caused by setCardId(), and it already carries the limit of 20.
    card.setNumLines(20);
    card.setCardId(7);
    QVERIFY(waitIdle(card));
    ExpLastModel last;
    last.setNumLines(10);
    QVERIFY(waitIdle(last));
    ExpRecvModel received;
    // The filter is set before the number of lines, and the first recorded call must already
    // contain it.
    received.setFilter(QStringLiteral("bo"), false);
    received.setNumLines(5);
    QVERIFY(waitIdle(received));

    // The values of an unfiltered, unsorted first page. Note the types: typefilter is the number
    // -1, while labelfilter is the string "-1". The limit and the model's own keys are added
    // below.
    const QJsonObject common{{"frompos", 0},
                             {"typefilter", -1},
                             {"ymdfilter", ""},
                             {"orderfield", ""},
                             {"labelfilter", "-1"}};
    QJsonObject cardParams = common;
    cardParams.insert("cardid", 7);
    cardParams.insert("limit", 20);
    QCOMPARE(callsOf(*m_service, "exp_getExpList").size(), 1);
    QCOMPARE(callsOf(*m_service, "exp_getExpList").at(0).params, cardParams);
    QJsonObject lastParams = common;
    lastParams.insert("qfilter", "");
    lastParams.insert("adddata", "");
    lastParams.insert("limit", 10);
    QCOMPARE(callsOf(*m_service, "exp_getLastExpList").at(0).params, lastParams);
    QJsonObject recvParams = lastParams;
    recvParams.insert("qfilter", "bo");
    recvParams.insert("limit", 5);
    QCOMPARE(callsOf(*m_service, "exp_getReceivedExpList").at(0).params, recvParams);
    QVERIFY(callsOf(*m_service, "exp_getReceivedExpList").at(0).loginValid);
}

// Waiting after each step keeps the requests apart, so call 0 is the first load, call 1 the sort
// and call 2 the label filter.
void TestExpModels::sortingSendsTheColumnKey()
{
    ExpRecvModel model;
    model.setNumLines(10);
    QVERIFY(waitIdle(model));
    // Column 3 of the received list is the creation time with length. The request names it by its
    // key, not its number, and the descending order appears as the suffix "|1".
    model.sort(3, Qt::DescendingOrder);
    QVERIFY(waitIdle(model));
    model.appendLabelFilter(4);
    QVERIFY(waitIdle(model));
    const QList<RpcCall> calls = callsOf(*m_service, "exp_getReceivedExpList");
    QCOMPARE(calls.size(), 3);
    QCOMPARE(calls.at(1).params.value("orderfield").toString(), QStringLiteral("createdlength|1"));
    QCOMPARE(calls.at(2).params.value("labelfilter").toString(), QStringLiteral("4"));
}

// A card id of zero or below means that no card is chosen: the model then holds no rows and queues
// no requests, whatever else is called on it.
void TestExpModels::cardModelWaitsForACard()
{
    ExpListModel model;
    QCOMPARE(model.cardId(), 0);
    model.setNumLines(10);
    model.refreshData();
    model.fullRefresh();
    QCOMPARE(model.queuedRequestCount(), 0);

    // Both signals write to one list, so their relative order is tested too: loading has already
    // begun when a listener hears cardIdChanged. Setting the same id again must add neither entry.
    QList<QString> order;
    connect(&model, &JSONModel::beginLoading, this, [&] { order.append("load"); });
    connect(&model, &ExpListModel::cardIdChanged, this, [&] { order.append("changed"); });
    model.setCardId(3);
    QCOMPARE(order, (QList<QString>{"load", "changed"}));
    QVERIFY(waitIdle(model));
    QCOMPARE(model.count(), 2);
    model.setCardId(3);
    QCOMPARE(order.size(), 2);

    // Dropping the card empties the list at once, without waiting for the service. The call count
    // stays at 1, so the next card's request is found at index 1.
    model.setCardId(-4);
    QCOMPARE(model.count(), 0);
    QCOMPARE(model.queuedRequestCount(), 0);
    QCOMPARE(callsOf(*m_service, "exp_getExpList").size(), 1);
    QVERIFY(model.setProperty("cardId", 9));
    QVERIFY(waitIdle(model));
    QCOMPARE(callsOf(*m_service, "exp_getExpList").at(1).params.value("cardid").toInt(), 9);
}

// Setting a filter to the value it already has sends nothing, so the four setter calls in the
// first half give two requests. They are queued without a wait between them and must still arrive
// separately and in order.
void TestExpModels::typeAndDateFilters()
{
    ExpLastModel model;
    model.setNumLines(10);
    QVERIFY(waitIdle(model));
    m_service->clearRecords();

    model.setTypeFilter(ExperimentTypes::FULL_SCAN);
    model.setTypeFilter(ExperimentTypes::FULL_SCAN);
    QVERIFY(model.isTypeFiltered());
    // The date is sent as zero-padded year, month and day followed by the UTC offset: 2023, 5, 0
    // becomes "2023|05|00|" plus the offset. A zero day alone still counts as a filter.
    model.setYMDFilter(2023, 5, 0);
    model.setYMDFilter(2023, 5, 0);
    QVERIFY(model.isYMDFiltered());
    QVERIFY(waitIdle(model));
    QList<RpcCall> calls = m_service->calls();
    QCOMPARE(calls.size(), 2);
    QCOMPARE(calls.at(0).params.value("typefilter").toInt(), 2);
    QCOMPARE(calls.at(1).params.value("ymdfilter").toString(),
             QStringLiteral("2023|05|00|") + utcOffsetText());

    model.setYMDFilter(999, 1, 2);
    QCOMPARE(model.ymdFilter(), QStringLiteral("0999|01|02|") + utcOffsetText());
    // Only when year, month and day are all zero is the filter off.
    model.setYMDFilter(0, 0, 0);
    QVERIFY(!model.isYMDFiltered());
    model.setTypeFilter(-1);
    QVERIFY(!model.isTypeFiltered());
    QCOMPARE(model.getTypeFilter(), -1);
    QVERIFY(waitIdle(model));
    // Two requests from the first half plus three from here: the year 999 filter, its removal, and
    // the removal of the type filter.
    QCOMPARE(m_service->calls().size(), 5);
}

// Covers how a reply becomes items: which class each model creates, how repeated ids are dropped,
// and how absent or invalid fields read.
void TestExpModels::listReplyBuildsItemsOfTheModelsClass()
{
    QJsonObject withSender = experiment(21);
    withSender.insert("fromlogin", "bert");
    withSender.insert("birthday", "1970-01-02");
    m_service->addMethod("exp_getReceivedExpList",
                         expList(3, {withSender, experiment(22), experiment(22)}));
    ExpRecvModel model;
    model.setNumLines(10);
    QVERIFY(waitIdle(model));
    QCOMPARE(model.count(), 2); // the repeated id is listed once
    const auto first = model.getItemByRow(0).objectCast<RecvExpItem>();
    QVERIFY(first);
    QCOMPARE(first->fromlogin(), QStringLiteral("bert"));
    QCOMPARE(first->birthday(), QDate(1970, 1, 2));
    QCOMPARE(first->exptype(), ExperimentTypes::FULL_SCAN);
    QCOMPARE(first->cardid(), 7);
    const auto second = model.getItemByRow(1).objectCast<RecvExpItem>();
    // This record has no fromlogin key, which gives an empty string in the item and in column 1
    // rather than a failed load.
    QCOMPARE(second->fromlogin(), QString());
    QVERIFY(second->birthday().isNull());
    QCOMPARE(model.data(model.index(1, 1)).toString(), QString());
    QCOMPARE(model.data(model.index(0, 1)).toString(), QStringLiteral("bert"));
    QCOMPARE(model.data(model.index(0, 3)).toString(),
             formatDateTimeWithDuration(1600000000, 90, false));

    ExpListModel cards;
    cards.setNumLines(10);
    cards.setCardId(1);
    QVERIFY(waitIdle(cards));
    // The pairs of casts pin down the exact level: a card's items are ExpItem but not LastExpItem,
    // and the last list's items are LastExpItem but not RecvExpItem.
    QVERIFY(cards.getItemByRow(0).objectCast<ExpItem>());
    QVERIFY(!cards.getItemByRow(0).objectCast<LastExpItem>());
    ExpLastModel last;
    last.setNumLines(10);
    QVERIFY(waitIdle(last));
    QVERIFY(last.getItemByRow(0).objectCast<LastExpItem>());
    QVERIFY(!last.getItemByRow(0).objectCast<RecvExpItem>());

    // A ListAppend adds only the ids not listed yet.
    m_service->addMethod("exp_getLastExpList", expList(20, {experiment(12), experiment(13)}));
    // The total of 20 leaves more to fetch than the two rows shown. The reload replaces rows 11
    // and 12 by 12 and 13. fetchMore() then receives 12 and 13 again and adds neither, so the
    // count stays 2 with 13 in row 1.
    last.setFetchMode(JSONModel::FetchMore);
    last.setNumLines(2);
    QVERIFY(waitIdle(last));
    last.fetchMore(QModelIndex());
    QVERIFY(waitIdle(last));
    QCOMPARE(last.count(), 2);
    QCOMPARE(last.getIdByRow(1), 13);
}

// The total can shrink between two requests, which may leave the requested page beyond the end.
// The model then has to move to the last page that exists.
void TestExpModels::listReplyClampsThePage()
{
    m_service->addMethod("exp_getLastExpList", expList(100, {experiment(1)}));
    ExpLastModel model;
    model.setNumLines(20);
    QVERIFY(waitIdle(model));
    model.setPageNum(4);
    // With 20 rows a page, 45 records fill ceil(45 / 20) = 3 pages. Pages count from 1, so the
    // requested page 4 becomes 3.
    m_service->addMethod("exp_getLastExpList", expList(45, {experiment(1)}));
    QVERIFY(waitIdle(model));
    QCOMPARE(model.getPageNum(), 3);
    QCOMPARE(model.getTotalRecords(), 45);

    // A result that is no object reads as an empty one.
    m_service->addMethod("exp_getLastExpList", Answer(QJsonArray{1, 2}));
    QSignalSpy ended(&model, &JSONModel::endLoading);
    model.refreshData();
    QVERIFY(waitIdle(model));
    // The first argument of endLoading tells whether the request failed. An odd result type is no
    // failure here, but it does clear the rows and the total.
    QCOMPARE(ended.at(0).at(0).toBool(), false);
    QCOMPARE(model.count(), 0);
    QCOMPARE(model.getTotalRecords(), 0);
}

// A refusal by errorcode discards the old rows as well as the row and the total of 9 in the
// refused reply. This differs from a busy service, where the rows stay.
void TestExpModels::refusedListLeavesNoRows()
{
    ExpLastModel model;
    model.setNumLines(10);
    QVERIFY(waitIdle(model));
    QCOMPARE(model.count(), 2);
    m_service->addMethod("exp_getLastExpList", expList(9, {experiment(1)}, 5));
    QSignalSpy ended(&model, &JSONModel::endLoading);
    model.refreshData();
    QVERIFY(waitIdle(model));
    QCOMPARE(ended.at(0).at(1).toString(), QStringLiteral("Invalid return value"));
    QCOMPARE(model.count(), 0);
    QCOMPARE(model.getTotalRecords(), 0);
}

// Each experiment list tells a busy service (503) from a lost connection
// and keeps its rows.
void TestExpModels::busyServiceIsNoLostConnection_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("card's experiments") << 0;
    QTest::newRow("last experiments") << 1;
    QTest::newRow("received experiments") << 2;
}

// Runs once per data row. The model is first filled with the default two rows, because only a list
// that has rows can show that they survive the failed refresh.
void TestExpModels::busyServiceIsNoLostConnection()
{
    QFETCH(int, kind);
    std::unique_ptr<JSONModel> model;
    if (kind == 0) {
        auto *card = new ExpListModel;
        // Needed for this kind only: without a card the model would send no request and never meet
        // the busy answer.
        card->setCardId(7);
        model.reset(card);
    } else if (kind == 1) {
        model = std::make_unique<ExpLastModel>();
    } else {
        model = std::make_unique<ExpRecvModel>();
    }
    model->setNumLines(10);
    QVERIFY(waitIdle(*model));
    QCOMPARE(model->count(), 2);

    for (const char *method : {"exp_getExpList", "exp_getLastExpList", "exp_getReceivedExpList"})
        m_service->addMethod(QLatin1String(method), Answer::busy());
    QSignalSpy ended(model.get(), &JSONModel::endLoading);
    model->refreshData();
    QVERIFY(waitIdle(*model));
    QCOMPARE(ended.count(), 1);
    QCOMPARE(ended.at(0).at(0).toBool(), true);
    QCOMPARE(ended.at(0).at(1).toString(),
             QStringLiteral("The service is busy, try again in a moment."));
    QCOMPARE(model->count(), 2);
}

// Rows are appended by hand, so no request is involved. The same item class goes into all three
// models, which shows that columns and icons depend on the model and the experiment type.
void TestExpModels::columnsAndIcons()
{
    ExpListModel card;
    ExpLastModel last;
    ExpRecvModel received;
    const QIcon account(QStringLiteral(":/images/icons/aura.svg"));
    for (BaseListModel *model :
         {static_cast<BaseListModel *>(&card), static_cast<BaseListModel *>(&last),
          static_cast<BaseListModel *>(&received)}) {
        model->setIcon(account);
        auto item = QSharedPointer<RecvExpItem>::create();
        item->setId(1);
        item->setExptype(ExperimentTypes::FULL_SCAN);
        auto other = QSharedPointer<RecvExpItem>::create();
        other->setId(2);
        other->setExptype(ExperimentTypes::CALIBRATION_SCAN);
        model->appendItem(item);
        model->appendItem(other);
    }
    QCOMPARE(card.columnCount(), 3);
    QCOMPARE(last.columnCount(), 4);
    QCOMPARE(received.columnCount(), 5);
    QCOMPARE(card.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Created (length)"));
    QCOMPARE(card.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Created"));
    QCOMPARE(last.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Name"));
    QCOMPARE(received.headerData(1, Qt::Horizontal).toString(), QStringLiteral("From user"));
    QCOMPARE(received.headerData(0, Qt::Horizontal).toString(), QStringLiteral("id"));

    // Collects the columns that return any decoration for a row. A null QIcon inside a valid
    // QVariant counts as well, so whether an icon is really there is checked separately below.
    auto decorated = [](BaseListModel &model, int row) {
        QList<int> columns;
        for (int c = 0; c < model.columnCount(); ++c) {
            if (model.data(model.index(row, c), Qt::DecorationRole).isValid())
                columns.append(c);
        }
        return columns;
    };
    QCOMPARE(decorated(card, 0), QList<int>{1});
    QCOMPARE(decorated(last, 0), (QList<int>{1, 2}));
    // One further right than in the last list, because the received list has "From user" in column
    // 1.
    QCOMPARE(decorated(received, 0), (QList<int>{2, 3}));
    QVERIFY(!card.data(card.index(0, 1), Qt::DecorationRole).value<QIcon>().isNull());
    // A type without an icon shows none.
    QVERIFY(card.data(card.index(1, 1), Qt::DecorationRole).value<QIcon>().isNull());
    QCOMPARE(card.roleNames().value(card.createdLengthRole()), QByteArray("createdlength"));
    QCOMPARE(card.createdLengthRole(), 65793);
}

// Role numbers continue through the item classes: 265 is present in the card model, 266 first
// appears with the last list's items, and 270 is the sender's login of the received ones.
// Inserting a property in between would shift the later numbers and fail here.
void TestExpModels::rolesFollowTheItemClass()
{
    ExpRecvModel received;
    QCOMPARE(received.roleNames().value(270), QByteArray("fromlogin"));
    QCOMPARE(received.roleNames().value(267), QByteArray("name"));
    ExpListModel card;
    QCOMPARE(card.roleNames().value(265), QByteArray("downloadprogress"));
    QVERIFY(!card.roleNames().contains(266));
    card.appendItem(QVariantMap{{"id", 4}, {"downloadprogress", 30}});
    QCOMPARE(card.data(card.index(0, 0), 265).toInt(), 30);
    QVERIFY(!card.data(card.index(0, 0), 266).isValid());
    ExpLastModel last;
    QCOMPARE(last.roleNames().value(266), QByteArray("cardid"));
}

void TestExpModels::queuedDownloadShowsOnTheRow()
{
    // Stalling the download address keeps the download of 12 pending while the list loads.
    // Otherwise it could finish first, and the row would rightly show no download.
    m_service->injectFault(Fault::Stall, -1, QStringLiteral("/svc/expget.php"));
    DownloadSource *source = ContentSourceManager::instance()->getDownloadSource();
    // Queued before the model exists, so the model cannot learn of it from the added signal. It
    // has to ask the source about each experiment when the list arrives.
    source->append(12);
    ExpLastModel model;
    model.setNumLines(10);
    QVERIFY(waitIdle(model));
    QCOMPARE(model.getItemByRow(1)->property("downloading").toBool(), true);
    QCOMPARE(model.getItemByRow(0)->property("downloading").toBool(), false);
}

// Emits the source's signals by hand, so the sequence of added, progress and finished is exact and
// no real transfer takes part.
void TestExpModels::downloadSignalsUpdateTheRow()
{
    DownloadSource *source = ContentSourceManager::instance()->getDownloadSource();
    ExpLastModel model;
    model.setNumLines(10);
    QVERIFY(waitIdle(model));
    QSignalSpy progress(&model, &ExpModel::downloading);
    QSignalSpy finished(&model, &ExpModel::downloadFinished);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    emit source->added(11);
    QCOMPARE(model.getItemByRow(0)->property("downloading").toBool(), true);
    emit source->downloading(11, 40);
    QCOMPARE(model.getItemByRow(0)->property("downloadprogress").toInt(), 40);
    QCOMPARE(progress.count(), 1);
    QCOMPARE(progress.at(0), (QList<QVariant>{11, 40}));
    emit source->finished(11, true, QStringLiteral("gone"));
    QCOMPARE(model.getItemByRow(0)->property("downloading").toBool(), false);
    // Finishing resets the progress, here from 40 to 0, so that a later download of the same row
    // does not start with an old value.
    QCOMPARE(model.getItemByRow(0)->property("downloadprogress").toInt(), 0);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(2).toString(), QStringLiteral("gone"));
    // One dataChanged for each of the three signals.
    QCOMPARE(changed.count(), 3);

    // Another list's experiment: no row changes, the signals are still forwarded.
    emit source->downloading(99, 10);
    QCOMPARE(progress.count(), 2);
    QCOMPARE(changed.count(), 3);
}

// The delegate of the experiment lists paints a progress circle at the end of
// a row whose document is being downloaded, and only there.
void TestExpModels::delegateDrawsTheDownloadCircle()
{
    // Shows the model in a new view each time, so property changes made between two calls are
    // painted even without a change signal. The delegate is a child of the view and goes with it,
    // while the model stays with the caller.
    const auto render = [](QAbstractItemModel *model) {
        QListView view;
        view.setItemDelegate(new NoFocusDelegate(&view, true));
        view.setModel(model);
        view.resize(240, 80);
        view.show();
        QTest::qWait(0);
        return view.viewport()->grab().toImage();
    };
    // Whether anything but the background was painted in the circle's place.
    const auto circleShown = [](const QImage &image) {
        // The reference pixel lies left of the circle's place. For an image 238 pixels wide it is
        // at x = 208, and the scan covers x = 219 to 235 and y = 0 to 17. The rows used here have
        // no text that could reach either area.
        const QColor background = image.pixelColor(image.width() - 30, 8);
        for (int x = image.width() - 19; x < image.width() - 2; ++x)
            for (int y = 0; y < 18; ++y)
                if (image.pixelColor(x, y) != background)
                    return true;
        return false;
    };

    ExpListModel model;
    model.appendItem(QVariantMap{{"id", 4}});
    QVERIFY(!circleShown(render(&model)));
    model.getItemByRow(0)->setProperty("downloading", true);
    model.getItemByRow(0)->setProperty("downloadprogress", 40);
    QVERIFY(circleShown(render(&model)));

    // Another model with the same role names is no experiment list.
    QStandardItemModel other;
    // Right role names and values alone must not trigger the circle, as any model could happen to
    // use the same names.
    other.setItemRoleNames(
            {{Qt::UserRole + 1, "downloading"}, {Qt::UserRole + 2, "downloadprogress"}});
    auto *item = new QStandardItem;
    item->setData(true, Qt::UserRole + 1);
    item->setData(40, Qt::UserRole + 2);
    other.appendRow(item);
    QVERIFY(!circleShown(render(&other)));
}

// Checks the request format of each change and when the page is reloaded.
void TestExpModels::editDeleteAndMoveCalls()
{
    for (const char *method : {"exp_editExp", "exp_deleteExp", "exp_moveExp", "exp_editExpFields"})
        m_service->addMethod(QLatin1String(method), Answer(0));
    ExpListModel model;
    model.setNumLines(10);
    model.setCardId(7);
    QVERIFY(waitIdle(model));
    m_service->clearRecords();

    // The dt entry is given but not sent: this call transmits the id, the comments and expdata, as
    // the comparison below shows.
    model.edit(QVariantMap{{"id", 11}, {"comments", "new"}, {"expdata", "x"}, {"dt", 5}});
    model.remove(12);
    model.moveExperiments(11, 8);
    model.setLabel(11, 3);
    QVERIFY(waitIdle(model));
    QStringList methods;
    for (const RpcCall &call : m_service->calls())
        methods.append(call.method);
    // Paging mode: each success reloads the page.
    QCOMPARE(methods,
             (QStringList{"exp_editExp", "exp_deleteExp", "exp_moveExp", "exp_editExpFields",
                          "exp_getExpList", "exp_getExpList", "exp_getExpList", "exp_getExpList"}));
    const QList<RpcCall> calls = m_service->calls();
    QCOMPARE(calls.at(0).params,
             (QJsonObject{{"expid", 11}, {"comments", "new"}, {"expdata", "x"}}));
    QCOMPARE(calls.at(1).params, (QJsonObject{{"expid", 12}}));
    QCOMPARE(calls.at(2).params, (QJsonObject{{"expid", 11}, {"destcardid", 8}}));
    QCOMPARE(calls.at(3).params, (QJsonObject{{"fields", QJsonObject{{"id", 11}, {"label", 3}}}}));

    // A non-zero result means the move was refused. endLoading then reports an error, and its
    // third argument names the request type, so a listener can tell a failed move from a failed
    // load.
    m_service->addMethod("exp_moveExp", Answer(6));
    QSignalSpy ended(&model, &JSONModel::endLoading);
    model.moveExperiments(12, 9);
    QVERIFY(waitIdle(model));
    QCOMPARE(ended.at(0).at(0).toBool(), true);
    QCOMPARE(ended.at(0).at(2).value<JSONRequest::JSONRequestType>(), JSONRequest::Move);
}

// Row 12 is a meditation, so its edit costs one call. Editing the full scan 11 costs two, the edit
// and a reload. The records are not cleared in between, hence 1 and then 3.
void TestExpModels::pagingEditOfMeditationDoesNotReload()
{
    m_service->addMethod("exp_editExp", Answer(0));
    ExpLastModel model;
    model.setNumLines(10);
    QVERIFY(waitIdle(model));
    m_service->clearRecords();
    model.edit(QVariantMap{{"id", 12}, {"comments", "calm"}});
    QVERIFY(waitIdle(model));
    QCOMPARE(m_service->calls().size(), 1);
    model.edit(QVariantMap{{"id", 11}, {"comments", "full"}});
    QVERIFY(waitIdle(model));
    QCOMPARE(m_service->calls().size(), 3);
}

// In FetchMore mode a reload would throw away the rows gathered so far, so changes are applied to
// the local rows unless a filter might now give another result.
void TestExpModels::fetchMoreEditsAndDeletesLocally()
{
    for (const char *method : {"exp_editExpFields", "exp_deleteExp", "exp_moveExp"})
        m_service->addMethod(QLatin1String(method), Answer(0));
    ExpLastModel model;
    model.setFetchMode(JSONModel::FetchMore);
    model.setNumLines(10);
    QVERIFY(waitIdle(model));
    m_service->clearRecords();

    // editdiff() gets the old row and the new values. The comment differs from "note", so a single
    // exp_editExpFields call is sent and the row is updated in place.
    QVERIFY(model.editdiff(model.getByRow(0), QVariantMap{{"id", 11}, {"comments", "changed"}}));
    QVERIFY(waitIdle(model));
    QCOMPARE(m_service->calls().size(), 1);
    QCOMPARE(model.getByRow(0).value("comments").toString(), QStringLiteral("changed"));

    // With a date filter set, changing dt could move the experiment out of the filtered list. The
    // second call is the reload, which starts again at page 1.
    model.setYMDFilter(2020, 1, 1);
    QVERIFY(waitIdle(model));
    m_service->clearRecords();
    QVERIFY(model.editdiff(model.getByRow(0), QVariantMap{{"id", 11}, {"dt", 7}}));
    QVERIFY(waitIdle(model));
    QCOMPARE(m_service->calls().size(), 2); // the date filter is affected: reload
    QCOMPARE(model.getPageNum(), 1);

    m_service->clearRecords();
    model.remove(11);
    QVERIFY(waitIdle(model));
    model.moveExperiments(12, 3);
    QVERIFY(waitIdle(model));
    // One call for the removal and one for the move, with no reload. Moving an experiment to
    // another card also takes its row out, so both rows are gone.
    QCOMPARE(m_service->calls().size(), 2);
    QCOMPARE(model.count(), 0);
}

VELMORA_TEST_MAIN(TestExpModels)
#include "tst_expmodels.moc"
