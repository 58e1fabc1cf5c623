#include "tests/app/modaldialog.h"
#include "tests/cards/listpagedata.h"

#include "app/thememanager.h"
#include "cards/alphabetwidget.h"
#include "cards/cardeditdialog.h"
#include "cards/cardlabelsdialog.h"
#include "cards/cardlistjsontable.h"
#include "cards/cardlistwidget.h"
#include "cloud/items/cardsjsonmodel.h"
#include "cloud/items/labeljsonmodel.h"
#include "ui_cardlistwidget.h"

#include <QClipboard>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QToolBar>

using namespace ListModelFixture;
using namespace ListPageData;

namespace {

// Four cards with the first letters A, B, C and B. The repeated B lets the letter jump show that
// the first match wins: id 2 in row 1, not id 4 in row 3. The third argument is the label id;
// cards 1 and 3 are made without one.
QJsonArray pageCards()
{
    return QJsonArray{card(1, "Anna Berg"), card(2, "Bert Sand", 5), card(3, "Carla Roth"),
                      card(4, "Bea Moor", 6)};
}

QJsonArray pageLabels()
{
    return QJsonArray{label(5, "Family", QColor("#d31145")), label(6, "Work", QColor("#6cb33e"))};
}

// The entry of a menu with that action data.
QAction *entryWithData(QMenu *menu, int data)
{
    const QList<QAction *> actions = menu->actions();
    for (QAction *action : actions) {
        // A separator without data would read as 0, since an empty QVariant converts to 0. In the
        // filter menu a separator stands before "No label", whose data is 0, so a search for 0
        // would otherwise end at the separator.
        if (!action->isSeparator() && action->data().toInt() == data)
            return action;
    }
    return nullptr;
}

QStringList checkedTexts(QMenu *menu)
{
    QStringList texts;
    const QList<QAction *> actions = menu->actions();
    for (QAction *action : actions) {
        if (action->isChecked())
            texts.append(action->text());
    }
    return texts;
}

// Collects the label filter of each recorded list request, oldest first, so last() is the newest.
// The value is a text of comma-separated label ids, such as "0,6"; "-1" asks for all cards and 0
// stands for cards without a label.
QStringList sentLabelFilters(const CloudStandIn &service)
{
    QStringList filters;
    for (const CloudStandIn::RpcCall &call : callsOf(service, QStringLiteral("cards_getCards")))
        filters.append(call.params.value("qlabelfilter").toString());
    return filters;
}

} // namespace

class TestCardListWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initProcess(); }
    void init();
    void cleanup();

    void actionsFollowRightAndRows_data();
    void actionsFollowRightAndRows();
    void readOnlyPageSearchesWithoutToolBar();
    void letterJumpSearchesTheWholeList();
    void labelFilterMenu();
    void labellingSelectedCards();
    void cardAndLabelDialogsOpen();
    void deleteAsksWithTheNameAsText();
    void pasteNeedsTheEditRight();
    void selectCardByIdFindsTheCard();
    void rendersInBothThemes();

private:
    // Shows the page, lets it size its page and loads cards and labels.
    bool loadPage(CardListWidget &page);

    CloudStandIn *m_service = nullptr;
};

void TestCardListWidget::init()
{
    m_service = startService(this);
    QVERIFY(m_service);
    setEditRight(true);
    m_service->addMethod(QStringLiteral("cards_getCards"), cardPage(pageCards()));
    // Page 0 is the page already loaded, so a jump can select its card without another list
    // request; the letter test relies on this.
    m_service->addMethod(QStringLiteral("cards_findCard"),
                         Answer(QJsonObject{{"errorcode", 0}, {"pagenum", 0}}));
    m_service->addMethod(QStringLiteral("cards_editCard"), Answer(0));
    m_service->addMethod(QStringLiteral("cards_deleteCard"), Answer(0));
    m_service->addMethod(QStringLiteral("labels_getLabels"), labelPage(pageLabels()));
}

// The clipboard outlasts a test, so cut data left there would enable pasting in the next one.
// Deleting the service is harmless when init() failed to get one, because delete accepts null.
void TestCardListWidget::cleanup()
{
    QGuiApplication::clipboard()->clear();
    delete m_service;
    m_service = nullptr;
    ContentSourceManager::destroyInstance();
}

bool TestCardListWidget::loadPage(CardListWidget &page)
{
    page.resize(360, 420);
    page.show();
    if (!QTest::qWaitForWindowExposed(&page))
        return false;
    // The model gets its line count from the shown page. Before that, waiting for idle could
    // succeed with nothing loaded.
    if (!waitUntil([&page] { return page.cardsModel->numLines() > 0; }))
        return false;
    page.labelsModel->refreshData();
    return waitIdle(*page.cardsModel) && waitIdle(*page.labelsModel);
}

void TestCardListWidget::actionsFollowRightAndRows_data()
{
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("withCards");
    QTest::addColumn<bool>("addAndFilter");
    QTest::addColumn<bool>("cardActions");
    QTest::newRow("right, cards") << true << true << true << true;
    QTest::newRow("right, empty list") << true << false << true << false;
    QTest::newRow("no right, cards") << false << true << false << false;
}

// The right and the empty reply have to be in place before the page is built, because showing it
// starts the first load. Three letters are expected in all rows, even for the empty list, so they
// come from the reply and are not worked out from the cards.
void TestCardListWidget::actionsFollowRightAndRows()
{
    QFETCH(bool, right);
    QFETCH(bool, withCards);
    QFETCH(bool, addAndFilter);
    QFETCH(bool, cardActions);
    setEditRight(right);
    if (!withCards)
        m_service->addMethod(QStringLiteral("cards_getCards"), cardPage(QJsonArray()));
    CardListWidget page(true);
    QSignalSpy updates(&page, &CardListWidget::onUpdateCardList);
    QVERIFY(loadPage(page));
    QVERIFY(updates.count() > 0);
    QCOMPARE(page.form()->actionAddCard->isEnabled(), addAndFilter);
    QCOMPARE(page.form()->actionFilter->isEnabled(), addAndFilter);
    QCOMPARE(page.form()->actionEditCard->isEnabled(), cardActions);
    QCOMPARE(page.form()->actionDeleteCard->isEnabled(), cardActions);
    QCOMPARE(page.form()->actionCardLabel->isEnabled(), cardActions);
    // The letters of the reply stand in the letter bar.
    QCOMPARE(page.alphabet()->letters().size(), 3);
}

// The edit right is on here, so the hidden tool bar and the missing context menu come from the
// constructor's false and not from a missing right.
void TestCardListWidget::readOnlyPageSearchesWithoutToolBar()
{
    setEditRight(true);
    CardListWidget page(false);
    QVERIFY(loadPage(page));
    QVERIFY(!page.toolBar()->isVisible());
    QVERIFY(page.contextMenuPolicy() != Qt::CustomContextMenu);
    QCOMPARE(page.form()->QFilterEdit->property("class").toString(), QStringLiteral("searchedit"));

    m_service->clearRecords();
    page.form()->QFilterEdit->setText(QStringLiteral("Car"));
    QVERIFY(waitIdle(*page.cardsModel));
    const QList<CloudStandIn::RpcCall> lists
            = callsOf(*m_service, QStringLiteral("cards_getCards"));
    QCOMPARE(lists.size(), 1);
    QCOMPARE(lists.at(0).params.value("qfilter").toString(), QStringLiteral("Car"));

    m_service->clearRecords();
    emit page.alphabet()->letterClicked(QLatin1Char('C'));
    QVERIFY(waitIdle(*page.cardsModel));
    QCOMPARE(callsOf(*m_service, QStringLiteral("cards_findCard")).value(0).params.value("fname"),
             QJsonValue(QStringLiteral("###C***")));
}

void TestCardListWidget::letterJumpSearchesTheWholeList()
{
    CardListWidget page(true);
    QVERIFY(loadPage(page));
    page.form()->QFilterEdit->setText(QStringLiteral("Be"));
    QVERIFY(waitIdle(*page.cardsModel));
    page.cardsModel->appendLabelFilter(5, true);
    QVERIFY(waitIdle(*page.cardsModel));
    QCOMPARE(sentLabelFilters(*m_service).last(), QStringLiteral("5"));

    // The page that holds the card is the second one: the model loads it
    // without the filters.
    m_service->addMethod(QStringLiteral("cards_findCard"),
                         Answer(QJsonObject{{"errorcode", 0}, {"pagenum", 0}}));
    m_service->clearRecords();
    const AlphabetWidget::Letter letterB = page.alphabet()->letters().at(1);
    QCOMPARE(letterB.ch, QLatin1Char('B'));
    QTest::mouseClick(page.alphabet(), Qt::LeftButton, Qt::NoModifier, letterB.rect.center());
    QVERIFY(waitIdle(*page.cardsModel));

    const QList<CloudStandIn::RpcCall> finds
            = callsOf(*m_service, QStringLiteral("cards_findCard"));
    QCOMPARE(finds.size(), 1);
    QCOMPARE(finds.at(0).params.value("fname").toString(), QStringLiteral("###B***"));
    // With the old search text in the request, the page number could refer to the filtered list,
    // while the list on show is the whole one.
    QVERIFY(!finds.at(0).params.contains("qfilter"));
    QVERIFY(page.form()->QFilterEdit->text().isEmpty());
    QVERIFY(page.cardsModel->getFilter().isEmpty());
    QCOMPARE(page.cardsModel->getLabelFilter(), QVector<int>{-1});
    // Emptying the search box found the filter already empty: no reload.
    QVERIFY(callsOf(*m_service, QStringLiteral("cards_getCards")).isEmpty());
    QVERIFY(page.cardsTable->hasFocus());
    // Among the loaded cards the first one with B is selected.
    QCOMPARE(page.cardsTable->currentId(), 2);
}

// Each label or fixed entry carries its filter value as data: -1 for "All", 0 for "No label",
// otherwise the label id. Triggering toggles the check mark, so the result depends on the marks
// set last; the test calls the aboutToShow slot by hand because the menu is not opened.
void TestCardListWidget::labelFilterMenu()
{
    CardListWidget page(true);
    QVERIFY(loadPage(page));
    QMenu *menu = page.filterMenu();
    QCOMPARE(menu->actions().size(), 6); // All, -, No label, -, two labels
    QVERIFY(entryWithData(menu, 5)->icon().isNull() == false);

    page.labelsCardFilterMenuAboutToShow();
    QCOMPARE(checkedTexts(menu),
             (QStringList{"All", "No label", "Family", "Work"})); // no filter: all checked

    m_service->clearRecords();
    entryWithData(menu, 0)->trigger(); // clicked while all show checked: alone
    QVERIFY(waitIdle(*page.cardsModel));
    QCOMPARE(sentLabelFilters(*m_service), QStringList{"0"});
    page.labelsCardFilterMenuAboutToShow();
    QCOMPARE(checkedTexts(menu), QStringList{"No label"});

    entryWithData(menu, 6)->trigger(); // a second entry joins the first
    QVERIFY(waitIdle(*page.cardsModel));
    QCOMPARE(sentLabelFilters(*m_service).last(), QStringLiteral("0,6"));

    // The marks were last refreshed while "No label" was the only one on, so "All" is unchecked
    // and this trigger checks it.
    entryWithData(menu, -1)->trigger(); // "All" checked again
    QVERIFY(waitIdle(*page.cardsModel));
    QCOMPARE(sentLabelFilters(*m_service).last(), QStringLiteral("-1"));

    page.labelsCardFilterMenuAboutToShow();
    entryWithData(menu, -1)->trigger(); // unchecking "All" does nothing
    QVERIFY(waitIdle(*page.cardsModel));
    // Still the three requests "0", "0,6" and "-1": the trigger before sent nothing.
    QCOMPARE(sentLabelFilters(*m_service).size(), 3);

    page.labelsCardFilterMenuAboutToShow();
    entryWithData(menu, 5)->trigger();
    QVERIFY(waitIdle(*page.cardsModel));
    QCOMPARE(sentLabelFilters(*m_service).last(), QStringLiteral("5"));
    page.labelsCardFilterMenuAboutToShow();
    entryWithData(menu, 5)->trigger(); // the last checked entry goes: all cards
    QVERIFY(waitIdle(*page.cardsModel));
    QCOMPARE(sentLabelFilters(*m_service).last(), QStringLiteral("-1"));
}

void TestCardListWidget::labellingSelectedCards()
{
    CardListWidget page(true);
    QVERIFY(loadPage(page));
    QMenu *menu = page.labelMenu();
    QCOMPARE(menu->actions().size(), 6); // two labels, -, Empty label, -, Edit labels...
    QVERIFY(!entryWithData(menu, -100)->isCheckable());

    QItemSelectionModel *selection = page.cardsTable->selectionModel();
    selection->clearSelection();
    // Rows 0, 1 and 3 are cards 1, 2 and 4, with no label, label 5 and label 6. That puts a mark
    // on all three kinds of entry. The Rows flag widens the single index to the whole row.
    for (int row : {0, 1, 3})
        selection->select(page.cardsModel->index(row, 1),
                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    page.labelsMenuAboutToShow();
    QCOMPARE(checkedTexts(menu), (QStringList{"Family", "Work", "Empty label"}));

    m_service->clearRecords();
    // "Family" is already checked here, so the trigger unchecks it, and still label 5 goes to all
    // three cards, card 2 included, which has it already.
    entryWithData(menu, 5)->trigger();
    QVERIFY(waitIdle(*page.cardsModel));
    const QList<CloudStandIn::RpcCall> edits
            = callsOf(*m_service, QStringLiteral("cards_editCard"));
    QCOMPARE(edits.size(), 3);
    QList<int> ids;
    for (const CloudStandIn::RpcCall &call : edits) {
        const QJsonObject fields = call.params.value("fieldsarray").toObject();
        QCOMPARE(fields.value("label").toInt(), 5);
        ids.append(fields.value("id").toInt());
    }
    std::sort(ids.begin(), ids.end());
    QCOMPARE(ids, (QList<int>{1, 2, 4}));
}

// The dialogs run inside trigger(), which returns after they close. So the handler has to be
// registered before, once for each opening, and the captured title and name can be read right
// after.
void TestCardListWidget::cardAndLabelDialogsOpen()
{
    CardListWidget page(true);
    QVERIFY(loadPage(page));
    page.cardsTable->selectWholeRow(2);
    QString title;
    QString name;
    auto look = [&title, &name](cardEditDialog *dialog) {
        title = dialog->windowTitle();
        name = dialog->findChild<QLineEdit *>(QStringLiteral("NameEdit"))->text();
        dialog->reject();
    };
    whenModalShown<cardEditDialog>(look);
    page.form()->actionEditCard->trigger();
    QCOMPARE(title, cardEditDialog::tr("Edit Person"));
    QCOMPARE(name, QStringLiteral("Carla Roth"));
    whenModalShown<cardEditDialog>(look);
    page.form()->actionAddCard->trigger();
    QCOMPARE(title, cardEditDialog::tr("Add Person"));
    QVERIFY(name.isEmpty());

    bool labelsShown = false;
    whenModalShown<cardLabelsDialog>([&labelsShown](cardLabelsDialog *dialog) {
        labelsShown = dialog->table()->model()->rowCount() == 2;
        dialog->reject();
    });
    entryWithData(page.labelMenu(), -100)->trigger();
    QVERIFY(labelsShown);
    QVERIFY(page.findChildren<QDialog *>().isEmpty()); // deleted after use
}

// The card name holds markup on purpose. The question is itself rich text, so the angle brackets
// and the ampersand of the name must arrive as entities; otherwise the box would format the name
// instead of showing it.
void TestCardListWidget::deleteAsksWithTheNameAsText()
{
    m_service->addMethod(QStringLiteral("cards_getCards"),
                         cardPage(QJsonArray{card(9, "<b>Eve</b> & Co")}));
    CardListWidget page(true);
    QVERIFY(loadPage(page));
    QCOMPARE(page.cardsTable->currentId(), 9);
    m_service->clearRecords();

    QString question;
    whenModalShown<QMessageBox>([&question](QMessageBox *box) {
        question = box->text();
        box->button(QMessageBox::No)->click();
    });
    page.form()->actionDeleteCard->trigger();
    QCOMPARE(question, QStringLiteral("Delete user <b>&lt;b&gt;Eve&lt;/b&gt; &amp; Co</b> ?"));
    QVERIFY(waitIdle(*page.cardsModel));
    QVERIFY(callsOf(*m_service, QStringLiteral("cards_deleteCard")).isEmpty());

    whenModalShown<QMessageBox>([](QMessageBox *box) { box->button(QMessageBox::Yes)->click(); });
    page.form()->actionDeleteCard->trigger();
    QVERIFY(waitIdle(*page.cardsModel));
    const QList<CloudStandIn::RpcCall> deletes
            = callsOf(*m_service, QStringLiteral("cards_deleteCard"));
    QCOMPARE(deletes.size(), 1);
    QCOMPARE(deletes.at(0).params.value("id").toInt(), 9);
}

// The right is checked twice: when the menu opens, which disables the action, and again in the
// slot itself. The test calls the slot directly, since a disabled QAction ignores trigger().
void TestCardListWidget::pasteNeedsTheEditRight()
{
    CardListWidget page(true);
    QVERIFY(loadPage(page));
    page.cardsTable->selectWholeRow(2);
    QSignalSpy dropped(page.cardsModel, &CardsJSONModel::dropped);

    setEditRight(false);
    QGuiApplication::clipboard()->setMimeData(cutData({41, 42}));
    bool pasteEnabled = true;
    whenMenuShown([&page, &pasteEnabled](QMenu *) {
        pasteEnabled = page.form()->actionPaste->isEnabled();
    });
    page.showContextMenu(QPoint(10, 40));
    QVERIFY(!pasteEnabled);
    page.on_actionPaste_triggered();
    QCOMPARE(dropped.count(), 0);
    QVERIFY(QGuiApplication::clipboard()->mimeData()->hasFormat("application/jsondata.list"));

    setEditRight(true);
    whenMenuShown([&page, &pasteEnabled](QMenu *) {
        pasteEnabled = page.form()->actionPaste->isEnabled();
    });
    page.showContextMenu(QPoint(10, 40));
    QVERIFY(pasteEnabled);
    page.on_actionPaste_triggered();
    QCOMPARE(dropped.count(), 2);
    // One signal for each pasted id, carrying the id and the target card: 41 and 42 go to card 3,
    // which stands in row 2.
    QCOMPARE(dropped.at(0), (QList<QVariant>{41, 3}));
    QCOMPARE(dropped.at(1), (QList<QVariant>{42, 3}));
    const QMimeData *left = QGuiApplication::clipboard()->mimeData();
    QVERIFY(!left || !left->hasFormat("application/jsondata.list"));

    // Nothing to paste: disabled even with the right.
    whenMenuShown([&page, &pasteEnabled](QMenu *) {
        pasteEnabled = page.form()->actionPaste->isEnabled();
    });
    page.showContextMenu(QPoint(10, 40));
    QVERIFY(!pasteEnabled);
}

void TestCardListWidget::selectCardByIdFindsTheCard()
{
    CardListWidget page(true);
    QVERIFY(loadPage(page));
    m_service->clearRecords();
    // An id is looked up through the same call as a letter, but marked with plus signs: ###3+++.
    // The answer names page 0, so the card is selected among the rows already loaded.
    page.selectCardById(3);
    QVERIFY(waitIdle(*page.cardsModel));
    QCOMPARE(callsOf(*m_service, QStringLiteral("cards_findCard")).value(0).params.value("fname"),
             QJsonValue(QStringLiteral("###3+++")));
    QCOMPARE(page.cardsTable->currentId(), 3);
}

void TestCardListWidget::rendersInBothThemes()
{
    ThemeManager::instance()->init(QStringLiteral(":/theme"), QStringLiteral("light"),
                                   QStringLiteral("dark"));
    ThemeManager::instance()->setAuto(false);
    for (const bool dark : {false, true}) {
        ThemeManager::instance()->setDark(dark);
        CardListWidget page(true);
        QVERIFY(loadPage(page));
        // Lets pending layout and paint events run before the picture is taken.
        QTest::qWait(20);
        saveShot(&page, dark ? QStringLiteral("cardlist_dark") : QStringLiteral("cardlist_light"));
        // Search box, table and letter bar share the page without overlap.
        QVERIFY(page.toolBar()->geometry().bottom() < page.form()->TopCardsWidget->geometry().top()
                || page.toolBar()->geometry().bottom()
                           == page.form()->TopCardsWidget->geometry().top() - 1);
        QVERIFY(page.alphabet()->width() > 0);
        QVERIFY(page.alphabet()->isVisible());
        QCOMPARE(page.alphabet()->letters().value(0).visible, true);
    }
    ThemeManager::instance()->setDark(false);
}

VELMORA_TEST_MAIN(TestCardListWidget)
#include "tst_cardlistwidget.moc"
