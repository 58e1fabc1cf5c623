#include "tests/cards/listpagedata.h"

#include "app/thememanager.h"
#include "cards/cardlistjsontable.h"
#include "cards/cardlistwidget.h"
#include "cards/explastwidget.h"
#include "cards/explistcontainer.h"
#include "cards/explistwidget.h"
#include "cards/exprecvwidget.h"
#include "cards/jsontableview.h"
#include "cards/jsontablewidget.h"
#include "cloud/items/cardsjsonmodel.h"
#include "cloud/items/explistmodel.h"
#include "cloud/items/exprecvmodel.h"
#include "cloud/rpcworker.h"
#include "ui_explistcontainer.h"
#include "widgets/informationlabel.h"

#include <QHeaderView>

using namespace ListModelFixture;
using namespace ListPageData;

// Lets the request type travel as a QVariant, which addColumn() and QFETCH need.
Q_DECLARE_METATYPE(JSONRequest::JSONRequestType)

namespace {

// Returns false at the first stage that fails. The service answers, and for the database page the
// card id, must be set beforehand, because a list without lines never meets the second condition.
bool showPage(ExpListWidgetBase &page)
{
    page.resize(330, 480);
    page.show();
    if (!QTest::qWaitForWindowExposed(&page))
        return false;
    // Lines are awaited before idleness, since a model that has not begun loading could also count
    // as idle.
    if (!waitUntil([&page] { return page.model->numLines() > 0; }))
        return false;
    return waitIdle(*page.model);
}

// Replaces the selection with the given rows, added in the order given; the current index stays as
// it was, since select() does not move it.
void pickRows(JSONTableView *table, const QVector<int> &rows)
{
    QItemSelectionModel *selection = table->selectionModel();
    selection->clearSelection();
    for (int row : rows)
        selection->select(table->model()->index(row, 1),
                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// A null item becomes -1, so it shows up as a mismatch in the comparison instead of crashing the
// test.
QList<int> experimentIds(const QVector<QSharedPointer<ExpItem>> &items)
{
    QList<int> ids;
    for (const QSharedPointer<ExpItem> &item : items)
        ids.append(item ? item->id() : -1);
    return ids;
}

} // namespace

class TestExpListPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Runs once, before any spy exists: QSignalSpy can record an argument only if its type is
        // registered, and the compare signal hands over an action.
        initProcess();
        qRegisterMetaType<QAction *>("QAction*");
    }
    void init();
    void cleanup();

    void requestResultsBecomeSignals_data();
    void requestResultsBecomeSignals();
    void failedDeleteStillSignals();
    void failedListOfAnotherCardShowsNoOldRows_data();
    void failedListOfAnotherCardShowsNoOldRows();
    void pagesAreBuiltForTheirLists();
    void databaseCompareNeedsACard();
    void lastCompareAlwaysEmits();
    void doubleClickTakesTheFirstSelected();
    void receivedRowsRenderInBothThemes();

private:
    // Valid from init() to cleanup(); tests use it to swap answers or inject faults midway.
    CloudStandIn *m_service = nullptr;
};

void TestExpListPages::init()
{
    m_service = startService(this);
    QVERIFY(m_service);
    setEditRight(true);
    QJsonArray rows;
    // Ids 21 to 24 land on rows 0 to 3, so row 2 is experiment 23. Later checks count on this
    // mapping.
    for (int id = 21; id <= 24; ++id)
        rows.append(experiment(id, id == 22 ? 5 : 0, QStringLiteral("Client %1").arg(id),
                               QStringLiteral("sender%1").arg(id)));
    // The three list methods share one set of rows, so the same row numbers and ids hold on each
    // page.
    for (const char *method : {"exp_getExpList", "exp_getLastExpList", "exp_getReceivedExpList"})
        m_service->addMethod(QString::fromLatin1(method), expPage(rows));
    m_service->addMethod(QStringLiteral("cards_getCards"),
                         cardPage(QJsonArray{card(7, "Anna Berg"), card(8, "Bert Sand")}));
    m_service->addMethod(QStringLiteral("cards_findCard"),
                         Answer(QJsonObject{{"errorcode", 0}, {"pagenum", 0}}));
}

void TestExpListPages::cleanup()
{
    delete m_service;
    m_service = nullptr;
    ContentSourceManager::destroyInstance();
}

// The two flags say whether dataChanged and listChanged are expected for a request type.
void TestExpListPages::requestResultsBecomeSignals_data()
{
    QTest::addColumn<JSONRequest::JSONRequestType>("rtype");
    QTest::addColumn<bool>("data");
    QTest::addColumn<bool>("list");
    QTest::newRow("List") << JSONRequest::List << false << true;
    QTest::newRow("ListAppend") << JSONRequest::ListAppend << true << true;
    QTest::newRow("Append") << JSONRequest::Append << true << true;
    QTest::newRow("Edit") << JSONRequest::Edit << true << false;
    QTest::newRow("Delete") << JSONRequest::Delete << true << true;
    QTest::newRow("Get") << JSONRequest::Get << false << false;
    QTest::newRow("SetSomeFields") << JSONRequest::SetSomeFields << true << false;
    QTest::newRow("Find") << JSONRequest::Find << false << false;
    QTest::newRow("Move") << JSONRequest::Move << true << false;
}

void TestExpListPages::requestResultsBecomeSignals()
{
    // endLoading() is called directly, so neither a shown page nor a service answer is involved.
    QFETCH(JSONRequest::JSONRequestType, rtype);
    QFETCH(bool, data);
    QFETCH(bool, list);
    ExpRecvWidget page;
    QStringList order;
    // Both signals write to one list, which checks their order as well as their number: Append
    // must give "data", "list", while Get must leave it empty.
    connect(&page, &ExpListWidgetBase::dataChanged, [&order] { order.append("data"); });
    connect(&page, &ExpListWidgetBase::listChanged, [&order] { order.append("list"); });
    // The expectation ignores isError: a failed request has to signal just as a successful one
    // does.
    for (const bool isError : {false, true}) {
        order.clear();
        page.endLoading(isError, QString(), rtype);
        QStringList expected;
        if (data)
            expected.append("data");
        if (list)
            expected.append("list");
        QCOMPARE(order, expected);
    }
}

void TestExpListPages::failedDeleteStillSignals()
{
    m_service->addMethod(QStringLiteral("exp_deleteExp"), Answer(3));
    ExpLastWidget page;
    QVERIFY(showPage(page));
    // The spies are created after the first load, so signals from that load are not counted.
    QSignalSpy data(&page, &ExpListWidgetBase::dataChanged);
    QSignalSpy list(&page, &ExpListWidgetBase::listChanged);
    page.model->remove(22);
    QVERIFY(waitIdle(*page.model));
    QCOMPARE(data.count(), 1);
    QCOMPARE(list.count(), 1);
}

void TestExpListPages::failedListOfAnotherCardShowsNoOldRows_data()
{
    QTest::addColumn<bool>("busy");
    QTest::newRow("service busy") << true;
    QTest::newRow("connection lost") << false;
}

void TestExpListPages::failedListOfAnotherCardShowsNoOldRows()
{
    QFETCH(bool, busy);
    // The label is later compared with this text in full, so a change of wording in the
    // application has to be repeated here.
    const QString failure = busy ? RPCWorker::busyText()
                                 : QStringLiteral("Error connect to server. Please check "
                                                  "internet connection.");
    // One branch replaces the answer of a single method, the other puts a fault on the service.
    // Recovery therefore takes both clearFaults() and a new addMethod().
    const auto fail = [this, busy] {
        if (busy)
            m_service->addMethod(QStringLiteral("exp_getExpList"), Answer::busy());
        else
            m_service->injectFault(CloudStandIn::Fault::Disconnect, -1);
    };
    CardListWidget cards(true);
    ExpListWidget page(&cards);
    auto *model = qobject_cast<ExpListModel *>(page.model);
    // The card is set before showPage(), which waits for that card's rows.
    model->setCardId(7);
    QVERIFY(showPage(page));
    QCOMPARE(page.model->rowCount(), 4);
    // A current row is set first so that its loss can be seen; the spy created afterwards records
    // only later changes.
    page.table->selectWholeRow(1);
    QCOMPARE(page.table->currentRow(), 1);
    QSignalSpy current(page.table->selectionModel(), &QItemSelectionModel::currentRowChanged);
    QAction *refresh = page.tableWidget->refreshAction();
    QVERIFY(!refresh->isVisible());

    // Another card chosen, its list refused: none of the first card's rows
    // stand under it, the current row is gone with them, and the list says
    // why and offers to ask again.
    fail();
    model->setCardId(8);
    QVERIFY(waitIdle(*page.model));
    QCOMPARE(page.model->rowCount(), 0);
    QVERIFY(!page.table->currentIndex().isValid());
    QVERIFY(!current.isEmpty());
    // The first argument of currentRowChanged is the new index; an invalid one tells listeners
    // that no row is current any more.
    QVERIFY(!current.last().at(0).toModelIndex().isValid());
    QVERIFY(page.table->loadingLabel()->isVisible());
    QCOMPARE(page.table->loadingLabel()->text(), failure);
    QVERIFY(refresh->isVisible());
    QVERIFY(refresh->isEnabled());

    // Asked again with the service back: the second card's rows.
    m_service->clearFaults();
    // Two rows with new ids cannot be confused with the four rows of the first card.
    m_service->addMethod(QStringLiteral("exp_getExpList"),
                         expPage(QJsonArray{experiment(31), experiment(32)}));
    refresh->trigger();
    QVERIFY(waitIdle(*page.model));
    QCOMPARE(page.model->rowCount(), 2);
    QVERIFY(!page.table->loadingLabel()->isVisible());
    QVERIFY(!refresh->isVisible());

    // The same list failing again keeps its own rows, with the text.
    fail();
    // The card id is still 8, so this failure concerns the list already on screen, and rows 31 and
    // 32 must survive it.
    model->refreshData();
    QVERIFY(waitIdle(*page.model));
    QCOMPARE(page.model->rowCount(), 2);
    QCOMPARE(page.model->getIdByRow(0), 31);
    QCOMPARE(page.table->loadingLabel()->text(), failure);
    m_service->clearFaults();
}

void TestExpListPages::pagesAreBuiltForTheirLists()
{
    CardListWidget cards(true);
    ExpListWidget database(&cards);
    ExpLastWidget last;
    ExpRecvWidget received;
    QCOMPARE(database.windowTitle(), ExpListWidget::tr("Energy scans"));
    QCOMPARE(last.windowTitle(), ExpLastWidget::tr("Last scans"));
    QCOMPARE(received.windowTitle(), ExpRecvWidget::tr("Received scans"));
    QCOMPARE(database.cardList(), &cards);
    QVERIFY(qobject_cast<ExpListModel *>(database.model));
    QVERIFY(qobject_cast<ExpRecvModel *>(received.model));
    QCOMPARE(database.container->model(), database.model);
    QCOMPARE(database.table->parentWidget()->parentWidget(), database.tableWidget);
    // The casts give the braced list a single element type; three different pointer types could
    // not be deduced.
    for (ExpListWidgetBase *page :
         {static_cast<ExpListWidgetBase *>(&database), static_cast<ExpListWidgetBase *>(&last),
          static_cast<ExpListWidgetBase *>(&received)}) {
        QVERIFY(!page->table->showGrid());
        QCOMPARE(page->table->selectionMode(), QAbstractItemView::ExtendedSelection);
    }
    // isVisible() is false for any child of a hidden window, so both pages are shown before their
    // actions and search bars are checked.
    database.show();
    last.show();
    QVERIFY(!database.tableWidget->refreshAction()->isVisible());
    QVERIFY(last.tableWidget->refreshAction()->isVisible());
    QVERIFY(!database.container->searchBar()->isVisible());
    QVERIFY(last.container->searchBar()->isVisible());
    // Two text lines per received row.
    QCOMPARE(received.table->rowHeight(),
             last.table->rowHeight() + received.fontMetrics().height() + 4);
}

void TestExpListPages::databaseCompareNeedsACard()
{
    CardListWidget cards(true);
    ExpListWidget page(&cards);
    qobject_cast<ExpListModel *>(page.model)->setCardId(7);
    QVERIFY(showPage(page));
    QSignalSpy compare(&page, &ExpListWidgetBase::compareClicked);
    // Experiments are selected here, so the missing signal can only be due to the card.
    pickRows(page.table, {2, 0});
    page.onCompareClicked();
    QCOMPARE(compare.count(), 0); // no card row current

    cards.resize(300, 300);
    cards.show();
    QVERIFY(QTest::qWaitForWindowExposed(&cards));
    QVERIFY(waitUntil([&cards] { return cards.cardsModel->numLines() > 0; }));
    QVERIFY(waitIdle(*cards.cardsModel));
    // Row 1 is card 8, while the page's own list belongs to card 7; the id checked below thus
    // shows that the card comes from the card list.
    cards.cardsTable->selectWholeRow(1);
    pickRows(page.table, {2, 0});
    // trigger() does nothing on a disabled action, so it is enabled by hand first.
    page.container->form()->actionCompare->setEnabled(true);
    page.container->form()->actionCompare->trigger();
    QCOMPARE(compare.count(), 1);
    QCOMPARE(qvariant_cast<QObject *>(compare.at(0).at(0)),
             static_cast<QObject *>(page.container->form()->actionCompare));
    const auto card = compare.at(0).at(1).value<QSharedPointer<CardItem>>();
    QVERIFY(card);
    QCOMPARE(card->id(), 8);
    // Rows 2 and 0 were picked in that order, so the ids must arrive as 23, 21 and not sorted by
    // row.
    QCOMPARE(experimentIds(compare.at(0).at(2).value<QVector<QSharedPointer<ExpItem>>>()),
             (QList<int>{23, 21}));
}

// Unlike the database page, this one emits without a card or a selection. The card argument is
// then a non-null item with an empty name, and the experiment list is empty.
void TestExpListPages::lastCompareAlwaysEmits()
{
    ExpLastWidget page;
    QVERIFY(showPage(page));
    QSignalSpy compare(&page, &ExpListWidgetBase::compareClicked);
    page.table->selectionModel()->clearSelection();
    page.onCompareClicked();
    QCOMPARE(compare.count(), 1);
    const auto card = compare.at(0).at(1).value<QSharedPointer<CardItem>>();
    QVERIFY(card);
    QVERIFY(card->name().isEmpty());
    QVERIFY(compare.at(0).at(2).value<QVector<QSharedPointer<ExpItem>>>().isEmpty());
}

void TestExpListPages::doubleClickTakesTheFirstSelected()
{
    ExpRecvWidget page;
    QVERIFY(showPage(page));
    QSignalSpy clicked(&page, &ExpRecvWidget::doubleClicked);
    pickRows(page.table, {3, 1, 2});
    const QRect cell = page.table->visualRect(page.model->index(0, 4));
    QTest::mouseClick(page.table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QTest::mouseDClick(page.table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QVERIFY(clicked.count() >= 1);
    // The double click's own press selected the clicked row first.
    const auto first = clicked.last().at(0).value<QSharedPointer<ExpItem>>();
    QVERIFY(first);
    // The expected item is read from the selection after the clicks, since the mouse press has
    // replaced the three picked rows.
    QCOMPARE(first->id(), page.container->selectedExperiments().first()->id());

    clicked.clear();
    pickRows(page.table, {3, 1, 2});
    // Called directly, the slot leaves the selection alone: the index points at row 0 (id 21), yet
    // id 24 from row 3 is sent because that row was picked first.
    page.expListDoubleClicked(page.model->index(0, 4));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).value<QSharedPointer<ExpItem>>()->id(), 24);

    clicked.clear();
    page.table->selectionModel()->clearSelection();
    // With nothing selected, a valid index alone must not produce a signal.
    page.expListDoubleClicked(page.model->index(0, 4));
    QCOMPARE(clicked.count(), 0);
}

void TestExpListPages::receivedRowsRenderInBothThemes()
{
    ThemeManager::instance()->init(QStringLiteral(":/theme"), QStringLiteral("light"),
                                   QStringLiteral("dark"));
    ThemeManager::instance()->setAuto(false);
    for (const bool dark : {false, true}) {
        // The theme is switched before the pages are constructed, so each pass builds them under
        // the theme it captures.
        ThemeManager::instance()->setDark(dark);
        ExpRecvWidget page;
        QVERIFY(showPage(page));
        // Runs the event loop briefly so that pending painting can finish before the screenshot.
        QTest::qWait(20);
        saveShot(&page, dark ? QStringLiteral("exprecv_dark") : QStringLiteral("exprecv_light"));
        // Each row holds two whole text lines.
        QVERIFY(page.table->rowHeight() >= 2 * page.table->fontMetrics().height());
        QCOMPARE(page.model->rowCount(), 4);
        // The last of the four rows must end above the viewport's lower edge, so all of them fit
        // at the size set by showPage().
        QVERIFY(page.table->visualRect(page.model->index(3, 4)).bottom()
                < page.table->viewport()->height());

        CardListWidget cards(true);
        ExpListWidget database(&cards);
        qobject_cast<ExpListModel *>(database.model)->setCardId(7);
        QVERIFY(showPage(database));
        QTest::qWait(20);
        saveShot(&database,
                 dark ? QStringLiteral("explist_dark") : QStringLiteral("explist_light"));
        QVERIFY(database.table->visualRect(database.model->index(3, 1)).isValid());
    }
    // The theme manager is one instance for the whole process, so the light theme is put back.
    ThemeManager::instance()->setDark(false);
}

VELMORA_TEST_MAIN(TestExpListPages)
#include "tst_explistpages.moc"
