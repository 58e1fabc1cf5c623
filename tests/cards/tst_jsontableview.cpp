/*
 * Checks how a table over a paged card model behaves when replies arrive: which row becomes
 * current, when an empty page is asked for again, what the label over the list says, and how page
 * size and paging controls follow. A local service answers the requests, and tests swap its
 * answers between two loads. Setting the number of lines, by hand or through the height of a shown
 * view, starts the first load. After that a test triggers a request and waits until the model is
 * idle before looking at the view. Models are declared before the views that use them, so they are
 * destroyed after them.
 */
#include "tests/cloud/listmodelfixture.h"

#include "app/thememanager.h"
#include "cards/cardlistjsontable.h"
#include "cards/jsontableview.h"
#include "cards/jsontablewidget.h"
#include "cloud/items/cardsjsonmodel.h"
#include "cloud/items/labelitem.h"
#include "cloud/rpcworker.h"
#include "cloud/userdata.h"
#include "widgets/informationlabel.h"
#include "widgets/pagednavigationwidget.h"
#include "widgets/readablecolors.h"

#include <QAction>
#include <QJsonArray>

using namespace ListModelFixture;

namespace {

// Just the id, the name and the label vary; the other fields are fixed because no test here looks
// at them.
QJsonObject tableCard(int id, const QString &name, int label = 0)
{
    return QJsonObject{{"id", id},       {"name", name},  {"sex", 1}, {"birthday", "1980-02-03"},
                       {"comments", ""}, {"label", label}};
}

// A card page of the given ids (names "C<id>") out of total cards.
CloudStandIn::Answer tablePage(int total, const QVector<int> &ids)
{
    // The total is independent of the ids, so a page can claim more cards than it carries. The
    // answer is also fixed: whatever page is requested, the same cards come back. Tests that need
    // an answer by position install a function instead.
    QJsonArray cards;
    for (int id : ids)
        cards.append(tableCard(id, QStringLiteral("C%1").arg(id)));
    return CloudStandIn::Answer(QJsonObject{
            {"errorcode", 0}, {"total", total}, {"cardslist", cards}, {"alphabet", "C"}});
}

// Both ends are included, so idRange(11, 15) gives five ids. A last id below the first gives an
// empty list.
QVector<int> idRange(int first, int last)
{
    QVector<int> ids;
    for (int id = first; id <= last; ++id)
        ids.append(id);
    return ids;
}

// How the loading label's text stands out from its half-transparent fill as
// it lies over the list.
double loadingLabelContrast(JSONTableView &view)
{
    InformationLabel *label = view.loadingLabel();
    // The fill is mixed with the list's base colour by its opacity, channel by channel. A red of
    // 214 at an alpha of 128 over white gives 214 * 0.502 + 255 * 0.498, about 234, which is much
    // lighter than the fill alone and changes the contrast of the text.
    const QColor fill = label->backgroundColor();
    const QColor base = view.viewport()->palette().color(QPalette::Base);
    const qreal a = fill.alphaF();
    const QColor seen = QColor::fromRgbF(fill.redF() * a + base.redF() * (1 - a),
                                         fill.greenF() * a + base.greenF() * (1 - a),
                                         fill.blueF() * a + base.blueF() * (1 - a));
    return contrastRatio(label->palette().color(QPalette::WindowText), seen);
}

} // namespace

class TestJSONTableView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initProcess(); }
    void init();
    void cleanup();

    void selectionAfterReload_data();
    void selectionAfterReload();
    void reloadFromFirstPageSelectsTheFirstRow();
    void findReplySelectsTheFoundCard();
    void otherRepliesKeepTheFindValue();
    void emptyPageBeyondTheCountStepsBack();
    void emptyPageWithRecordsIsRetriedOnce();
    void errorReplyShowsTheTextUntilTheNextRequest();
    void failedListTextStaysOverALaterFind_data();
    void failedListTextStaysOverALaterFind();
    void pageSizeFollowsTheHeight();
    void cardTableFindsTheOwnCardOnce();
    void pagingBarFollowsThePage();

private:
    CloudStandIn *m_service = nullptr;
};

void TestJSONTableView::init()
{
    m_service = startService(this);
    QVERIFY(m_service);
    // The default is a single full page where row n holds card n + 1. Calling addMethod() again
    // for the same method replaces it.
    m_service->addMethod(QStringLiteral("cards_getCards"), tablePage(10, idRange(1, 10)));
}

void TestJSONTableView::cleanup()
{
    delete m_service;
    m_service = nullptr;
    ContentSourceManager::destroyInstance();
}

void TestJSONTableView::selectionAfterReload_data()
{
    QTest::addColumn<int>("selectBefore"); // -1: nothing
    QTest::addColumn<QVector<int>>("nextPage");
    QTest::addColumn<int>("expectedRow");
    // Row 7 held card 8, which is not on the new page, and a page of five has no row 7, so the
    // last row, 4, is taken.
    QTest::newRow("row beyond a shorter page") << 7 << QVector<int>{21, 22, 23, 24, 25} << 4;
    QTest::newRow("nothing selected") << -1 << QVector<int>{21, 22, 23} << 0;
    // Row 2 held card 3. In the new page that card stands in row 1 and the selection follows it.
    // In the next case card 3 is missing, so row 2 stays selected and now shows card 23.
    QTest::newRow("item moved") << 2 << QVector<int>{9, 3, 1, 2} << 1;
    QTest::newRow("item gone, row kept") << 2 << QVector<int>{21, 22, 23, 24} << 2;
}

void TestJSONTableView::selectionAfterReload()
{
    QFETCH(int, selectBefore);
    QFETCH(QVector<int>, nextPage);
    QFETCH(int, expectedRow);
    CardsJSONModel model;
    JSONTableView view(&model);
    // The view is not shown and thus gets no height to count rows from. Setting the page size by
    // hand starts the first load.
    model.setNumLines(10);
    QVERIFY(waitIdle(model));
    QCOMPARE(view.currentRow(), 0);
    // The view selects row 0 by itself after the first load. Clearing the current index is
    // therefore needed to get a state without one; it leaves the selected rows as they are.
    if (selectBefore >= 0)
        view.selectWholeRow(selectBefore);
    else
        view.selectionModel()->clearCurrentIndex();
    m_service->addMethod(QStringLiteral("cards_getCards"), tablePage(10, nextPage));
    model.refreshData();
    QVERIFY(waitIdle(model));
    QCOMPARE(view.currentRow(), expectedRow);
    // The current row and the selection have to agree, so a row selected before the reload must
    // not remain selected next to the new one.
    QCOMPARE(view.selectedRows(), QVector<int>{expectedRow});
    QCOMPARE(view.currentId(), nextPage.at(expectedRow));
    QCOMPARE(view.selectedIds(), QVector<int>{nextPage.at(expectedRow)});
    QVERIFY(view.loadingLabel()->isHidden());
}

void TestJSONTableView::reloadFromFirstPageSelectsTheFirstRow()
{
    // 30 cards at 10 lines make three pages, so page 2 exists and can be left again.
    m_service->addMethod(QStringLiteral("cards_getCards"), tablePage(30, idRange(1, 10)));
    CardsJSONModel model;
    JSONTableView view(&model);
    model.setNumLines(10);
    QVERIFY(waitIdle(model));
    model.setPageNum(2);
    QVERIFY(waitIdle(model));
    view.selectWholeRow(5);
    m_service->clearRecords();
    // Page 1 comes back with the same ids as page 2, so a plain refresh would stay on the card in
    // row 5. Ending on row 0 shows that the old selection was dropped on purpose.
    view.reloadFromFirstPage();
    QVERIFY(waitIdle(model));
    QCOMPARE(model.getPageNum(), 1);
    QCOMPARE(view.currentRow(), 0);
    const QList<CloudStandIn::RpcCall> calls
            = callsOf(*m_service, QStringLiteral("cards_getCards"));
    // Going to page 1 and reloading must take a single request, which starts at position 0.
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.at(0).params.value("frompos").toInt(), 0);
}

void TestJSONTableView::findReplySelectsTheFoundCard()
{
    m_service->addMethod(QStringLiteral("cards_findCard"),
                         CloudStandIn::Answer(QJsonObject{{"errorcode", 0}, {"pagenum", 0}}));
    CardsJSONModel model;
    JSONTableView view(&model);
    model.setNumLines(10);
    QVERIFY(waitIdle(model));
    // Moves away from the row selected by default, so that ending on row 6 is clearly the work of
    // the find.
    view.selectWholeRow(1);
    model.setFindFieldValue(QStringLiteral("###7+++"));
    QVERIFY(waitIdle(model));
    // Card 7 is in row 6 of the page already loaded. The find value is emptied once it is used,
    // otherwise later reloads would keep jumping back to this card.
    QCOMPARE(view.currentId(), 7);
    QCOMPARE(view.currentRow(), 6);
    QCOMPARE(model.getFindFieldValue(), QString());
    // The next reload keeps the found card.
    model.refreshData();
    QVERIFY(waitIdle(model));
    QCOMPARE(view.currentId(), 7);
}

void TestJSONTableView::otherRepliesKeepTheFindValue()
{
    m_service->addMethod(QStringLiteral("cards_findCard"),
                         CloudStandIn::Answer(QJsonObject{{"errorcode", 0}, {"pagenum", 0}}));
    CardsJSONModel model;
    JSONTableView view(&model);
    model.setNumLines(10);
    QVERIFY(waitIdle(model));
    view.selectWholeRow(3);
    // The find value is set at once, its reply comes later; an edit reply in
    // between must not take it.
    model.setFindFieldValue(QStringLiteral("###8+++"));
    QCOMPARE(model.getFindFieldValue(), QStringLiteral("###8+++"));
    // The replies are simulated by calling the slot directly. No events are processed since the
    // find value was set, so the real reply cannot have come in between.
    view.on_endLoading(false, QString(), JSONRequest::Edit);
    QCOMPARE(view.currentRow(), 3);
    QCOMPARE(model.getFindFieldValue(), QStringLiteral("###8+++"));
    // A reply of the right kind uses up the value and selects card 8. The real one, awaited below,
    // then finds no value left and must keep that selection.
    view.on_endLoading(false, QString(), JSONRequest::Find);
    QCOMPARE(view.currentId(), 8);
    QCOMPARE(model.getFindFieldValue(), QString());
    QVERIFY(waitIdle(model));
    QCOMPARE(view.currentId(), 8);
}

void TestJSONTableView::emptyPageBeyondTheCountStepsBack()
{
    // 25 cards at 10 lines give three pages, so page 3 can be opened before the count shrinks.
    m_service->addMethod(QStringLiteral("cards_getCards"), tablePage(25, idRange(1, 10)));
    CardsJSONModel model;
    JSONTableView view(&model);
    model.setNumLines(10);
    QVERIFY(waitIdle(model));
    model.setPageNum(3);
    QVERIFY(waitIdle(model));
    // Cards were deleted meanwhile: page 3 comes back empty and counts two
    // pages.
    m_service->clearRecords();
    m_service->addMethod(QStringLiteral("cards_getCards"), [](const CloudStandIn::RpcCall &call) {
        // Page 3 starts at position (3 - 1) * 10 = 20 and gets no cards and a total of 15. That
        // leaves two pages, so the model has to go to page 2, whose request starts at 10 and
        // brings cards 11 to 15.
        if (call.params.value("frompos").toInt() >= 20)
            return CloudStandIn::Answer(
                    QJsonObject{{"errorcode", 0}, {"total", 15}, {"cardslist", QJsonArray()}});
        return tablePage(15, idRange(11, 15));
    });
    model.refreshData();
    QVERIFY(waitIdle(model));
    // The step back happens without any help from the test. Five rows show that page 2 was really
    // loaded, and its first row is selected.
    QCOMPARE(model.getPageNum(), 2);
    QCOMPARE(model.rowCount(), 5);
    QCOMPARE(view.currentRow(), 0);
}

void TestJSONTableView::emptyPageWithRecordsIsRetriedOnce()
{
    CardsJSONModel model;
    JSONTableView view(&model);
    model.setNumLines(10);
    QVERIFY(waitIdle(model));
    m_service->clearRecords();
    // The server counts cards but sends none, every time.
    m_service->addMethod(QStringLiteral("cards_getCards"),
                         CloudStandIn::Answer(QJsonObject{
                                 {"errorcode", 0}, {"total", 4}, {"cardslist", QJsonArray()}}));
    model.refreshData();
    QVERIFY(waitIdle(model));
    // The repeated request may be started from the event loop, after the model has already looked
    // idle. Processing the events and waiting again makes sure it is counted.
    QCoreApplication::processEvents();
    QVERIFY(waitIdle(model));
    // The refresh and one retry. Without a limit the view would ask forever, as the service keeps
    // sending the same contradiction.
    QCOMPARE(callsOf(*m_service, QStringLiteral("cards_getCards")).size(), 2);
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(view.currentRow(), -1);
    QVERIFY(view.loadingLabel()->isHidden());

    // A page with rows arms the retry again.
    m_service->addMethod(QStringLiteral("cards_getCards"), tablePage(4, idRange(1, 4)));
    model.refreshData();
    QVERIFY(waitIdle(model));
    m_service->addMethod(QStringLiteral("cards_getCards"),
                         CloudStandIn::Answer(QJsonObject{
                                 {"errorcode", 0}, {"total", 4}, {"cardslist", QJsonArray()}}));
    // Cleared after the good page has loaded, so the two requests counted below are the failing
    // refresh and its new retry.
    m_service->clearRecords();
    model.refreshData();
    QVERIFY(waitIdle(model));
    QCOMPARE(callsOf(*m_service, QStringLiteral("cards_getCards")).size(), 2);

    // An empty list without records is not reloaded at all.
    m_service->addMethod(QStringLiteral("cards_getCards"), tablePage(0, {}));
    // The first refresh brings the list to the empty state and the second one is measured. A total
    // of 0 agrees with an empty page, so there is no reason to ask twice.
    model.refreshData();
    QVERIFY(waitIdle(model));
    m_service->clearRecords();
    model.refreshData();
    QVERIFY(waitIdle(model));
    QCOMPARE(callsOf(*m_service, QStringLiteral("cards_getCards")).size(), 1);
}

void TestJSONTableView::errorReplyShowsTheTextUntilTheNextRequest()
{
    CardsJSONModel model;
    JSONTableView view(&model);
    view.resize(300, 300);
    model.setNumLines(10);
    QVERIFY(waitIdle(model));
    // A row other than the default, to show that an error leaves both the rows and the selection
    // as they were.
    view.selectWholeRow(2);
    m_service->addMethod(QStringLiteral("cards_getCards"),
                         CloudStandIn::Answer::error(-32000, QStringLiteral("broken")));
    model.refreshData();
    QVERIFY(waitIdle(model));
    InformationLabel *label = view.loadingLabel();
    QVERIFY(!label->isHidden());
    QVERIFY(!label->text().isEmpty());
    QVERIFY(label->text() != JSONTableView::tr("Please wait..."));
    // The label has to show the model's own error text, on the red fill that sets it apart from
    // the waiting text.
    QCOMPARE(label->text(), model.loadingErrorString());
    QCOMPARE(label->backgroundColor(), QColor(214, 92, 79, 128));
    QCOMPARE(model.rowCount(), 10);
    QCOMPARE(view.currentRow(), 2);
    // Centred over the list. The integer division matters when the difference is odd: 300 - 201 =
    // 99 gives 49.
    QCOMPARE(label->x(), (view.width() - label->width()) / 2);
    QVERIFY2(loadingLabelContrast(view) >= textContrastMinimum,
             qPrintable(QString::number(loadingLabelContrast(view))));

    QSignalSpy begun(&model, &JSONModel::beginLoading);
    m_service->addMethod(QStringLiteral("cards_getCards"), tablePage(10, idRange(1, 10)));
    model.refreshData();
    // The signal may be emitted inside refreshData() or later. wait() notices just later ones and
    // would run into its timeout in the first case, so the count is looked at first.
    QVERIFY(begun.count() > 0 || begun.wait(5000));
    // Looked at before waiting for the reply, because the good answer hides the label again.
    QCOMPARE(label->text(), JSONTableView::tr("Please wait..."));
    QCOMPARE(label->backgroundColor(), QColor(80, 171, 194, 128));
    QVERIFY2(loadingLabelContrast(view) >= textContrastMinimum,
             qPrintable(QString::number(loadingLabelContrast(view))));
    QVERIFY(waitIdle(model));
    QVERIFY(label->isHidden());
}

void TestJSONTableView::failedListTextStaysOverALaterFind_data()
{
    QTest::addColumn<bool>("busy");
    QTest::addColumn<int>("width");
    // The wide list and the narrow one differ in whether the failure text has to wrap.
    QTest::newRow("busy, wide list") << true << 400;
    QTest::newRow("busy, narrow list") << true << 130;
    QTest::newRow("connection lost, narrow list") << false << 130;
}

void TestJSONTableView::failedListTextStaysOverALaterFind()
{
    QFETCH(bool, busy);
    QFETCH(int, width);
    // The card list at sign-in: the list refused, the search for the own
    // card answered.
    UserData::instance()->setLogin(QStringLiteral("anna"));
    m_service->addMethod(QStringLiteral("cards_findCard"),
                         CloudStandIn::Answer(QJsonObject{{"errorcode", 0}, {"pagenum", 0}}));
    // The busy answer affects the list alone, so the search for the own card still succeeds. The
    // lost connection affects the path of all the calls, so there the search fails along with the
    // list.
    if (busy)
        m_service->addMethod(QStringLiteral("cards_getCards"), CloudStandIn::Answer::busy());
    else
        m_service->injectFault(CloudStandIn::Fault::Disconnect, -1, QStringLiteral("/svc/rpc.php"));
    CardsJSONModel model;
    CardListJSONTable view(&model, QString());
    view.resize(width, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The view derives the page size from its height some time after it is shown, and the first
    // request follows from that.
    QTRY_VERIFY(model.numLines() > 0);
    QVERIFY(waitIdle(model));
    if (!busy) {
        // The find goes through once the connection is back.
        m_service->clearFaults();
        // A successful find must not remove the failure text, since the rows are still missing.
        view.setFindValue(QStringLiteral("###3+++"));
        QVERIFY(waitIdle(model));
    }
    // Without a find that reached the service, the checks below would prove nothing about its
    // effect on the label.
    QVERIFY(!callsOf(*m_service, QStringLiteral("cards_findCard")).isEmpty());
    QCOMPARE(model.rowCount(), 0);
    InformationLabel *label = view.loadingLabel();
    const QString failure = busy ? RPCWorker::busyText()
                                 : QStringLiteral("Error connect to server. Please check "
                                                  "internet connection.");
    QVERIFY(label->isVisible());
    QCOMPARE(label->text(), failure);
    // Whole within the list: wrapped between words where it is narrow.
    QVERIFY(label->x() >= 0);
    // QRect::right() is the last column inside the label, so in a list 130 wide it may be 129 at
    // most.
    QVERIFY(label->geometry().right() < view.width());
    const int lineWidth = label->fontMetrics().horizontalAdvance(failure);
    // The width of the text depends on the font, so two lines are demanded only where one line
    // with its margins does not fit.
    if (lineWidth + 2 * label->labelMargin() > view.width())
        QVERIFY(label->height() >= 2 * label->fontMetrics().lineSpacing());
    // The label must be at least as high as its wrapped text needs at this width, or lines would
    // be cut off.
    QVERIFY(label->heightForWidth(label->width()) <= label->height());
    const QString shots = qEnvironmentVariable("VELMORA_SHOT_DIR");
    // Pictures are saved only when the variable names a directory; a normal run skips this block.
    // The first arg() fills two places at once and the others the next free one, giving names such
    // as cardlist_failed_busy_130_dark_rtl.png.
    if (!shots.isEmpty()) {
        ThemeManager::instance()->init(QStringLiteral(":/theme"), QStringLiteral("light"),
                                       QStringLiteral("dark"));
        ThemeManager::instance()->setAuto(false);
        for (const bool dark : {false, true}) {
            ThemeManager::instance()->setDark(dark);
            for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
                view.setLayoutDirection(direction);
                QCoreApplication::processEvents();
                view.grab().save(
                        QStringLiteral("%1/cardlist_failed_%2_%3_%4_%5.png")
                                .arg(shots, QLatin1String(busy ? "busy" : "lost"))
                                .arg(width)
                                .arg(QLatin1String(dark ? "dark" : "light"))
                                .arg(QLatin1String(direction == Qt::RightToLeft ? "rtl" : "ltr")));
            }
        }
        // Puts theme and direction back, so the checks below run in the same state with and
        // without pictures.
        ThemeManager::instance()->setDark(false);
        view.setLayoutDirection(Qt::LeftToRight);
    }

    // The list's own good answer takes the text away.
    m_service->clearFaults();
    // Replaces the busy answer, while clearFaults() covers the case of the lost connection. Only a
    // good reply to the list request itself may hide the label.
    m_service->addMethod(QStringLiteral("cards_getCards"), tablePage(3, idRange(1, 3)));
    model.refreshData();
    QVERIFY(waitIdle(model));
    QCOMPARE(model.rowCount(), 3);
    QVERIFY(label->isHidden());
}

void TestJSONTableView::pageSizeFollowsTheHeight()
{
    CardsJSONModel model;
    JSONTableView view(&model);
    view.setRowHeight(25);
    // With rows of 25, a height of 10 holds 10 / 25 = 0 whole rows, so no page may be requested.
    view.resize(200, 10);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Lower than one row: no page size yet.
    QTRY_VERIFY(!model.queuedRequestCount());
    // Gives a page size computed with a delay time to turn up before the check for 0.
    QTest::qWait(120);
    QCOMPARE(model.numLines(), 0);

    // The height it gets later is counted.
    view.resize(200, 10 + 25 * 4 + (view.height() - view.viewport()->height()));
    QTRY_COMPARE(model.numLines(), view.viewport()->height() / 25);
    QVERIFY(waitIdle(model));
    // The page size has to reach the service as well, as the limit of the newest list request.
    QCOMPARE(callsOf(*m_service, QStringLiteral("cards_getCards"))
                     .last()
                     .params.value("limit")
                     .toInt(),
             model.numLines());
}

void TestJSONTableView::cardTableFindsTheOwnCardOnce()
{
    UserData::instance()->setLogin(QStringLiteral("anna"));
    m_service->addMethod(QStringLiteral("cards_findCard"),
                         CloudStandIn::Answer(QJsonObject{{"errorcode", 0}, {"pagenum", 0}}));
    CardsJSONModel model;
    CardListJSONTable view(&model, QString());
    // Of all the model's columns this table shows column 1 alone.
    QVERIFY(view.isColumnHidden(0));
    QVERIFY(!view.isColumnHidden(1));
    for (int column = 2; column < model.columnCount(); ++column)
        QVERIFY(view.isColumnHidden(column));
    view.resize(200, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QTRY_VERIFY(model.numLines() > 0);
    QVERIFY(waitIdle(model));
    QList<CloudStandIn::RpcCall> finds = callsOf(*m_service, QStringLiteral("cards_findCard"));
    // The login set above is searched for once, after the list has its page size.
    QCOMPARE(finds.size(), 1);
    QCOMPARE(finds.at(0).params.value("fname").toString(), QStringLiteral("anna"));

    // Changes the page size, which must not start the search for the own card again; otherwise
    // resizing would take the user away from the card they had chosen.
    view.resize(200, 150);
    QTRY_COMPARE(model.numLines(), view.viewport()->height() / view.rowHeight());
    QVERIFY(waitIdle(model));
    QCOMPARE(callsOf(*m_service, QStringLiteral("cards_findCard")).size(), 1);

    // An explicit find still works after the automatic one has been used up.
    view.setFindValue(QStringLiteral("###3+++"));
    QVERIFY(waitIdle(model));
    QCOMPARE(view.currentId(), 3);
}

void TestJSONTableView::pagingBarFollowsThePage()
{
    m_service->addMethod(QStringLiteral("cards_getCards"), tablePage(10, idRange(1, 10)));
    CardsJSONModel model;
    // Created on the heap because the widget takes it in as a child, while the model stays with
    // the test.
    auto *view = new JSONTableView(&model);
    JSONTableWidget widget(&model, view);
    QSignalSpy updated(&widget, &JSONTableWidget::onUpdateList);
    model.setNumLines(10);
    QVERIFY(waitIdle(model));
    QVERIFY(updated.count() >= 1);
    // Ten cards at ten lines fill one page, so there is nowhere to go, but refreshing stays
    // possible.
    QVERIFY(!widget.previousAction()->isEnabled());
    QVERIFY(!widget.nextAction()->isEnabled());
    QVERIFY(widget.refreshAction()->isEnabled());

    m_service->addMethod(QStringLiteral("cards_getCards"), tablePage(50, idRange(1, 10)));
    model.refreshData();
    QVERIFY(waitIdle(model));
    // Emitting the bar's signal stands for the user choosing page 3. It needs the reload before
    // it, because only a total of 50 gives the five pages.
    emit widget.navigation()->pageSelected(3);
    QVERIFY(waitIdle(model));
    QCOMPARE(model.getPageNum(), 3);
    QVERIFY(widget.previousAction()->isEnabled());
    QVERIFY(widget.nextAction()->isEnabled());
    QCOMPARE(widget.navigation()->pageCount(), 5);
    QCOMPARE(widget.navigation()->currentPage(), 3);

    // From page 3 to 4 and then to 5. The wait in between lets page 4 load, so that the second
    // step starts from there. Page 5 is the last one, which disables the action.
    widget.nextAction()->trigger();
    QVERIFY(waitIdle(model));
    widget.nextAction()->trigger();
    QVERIFY(waitIdle(model));
    QCOMPARE(model.getPageNum(), 5);
    QVERIFY(!widget.nextAction()->isEnabled());
    widget.setRefreshVisible(false);
    QVERIFY(!widget.refreshAction()->isVisible());
}

VELMORA_TEST_MAIN(TestJSONTableView)
#include "tst_jsontableview.moc"
