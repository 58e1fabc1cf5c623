#include "tests/app/modaldialog.h"
#include "tests/cards/listpagedata.h"
#include "tests/scripting/scriptwindowfixture.h"

#include "app/appconfig.h"
#include "app/thememanager.h"
#include "cards/cardlabelsdialog.h"
#include "cards/cardlistwidget.h"
#include "cards/datecombowidget.h"
#include "cards/datefilterpopup.h"
#include "cards/explastwidget.h"
#include "cards/explistcontainer.h"
#include "cards/explistwidget.h"
#include "cards/jsontableview.h"
#include "cloud/items/explastmodel.h"
#include "cloud/items/explistmodel.h"
#include "cloud/items/exptypesmodel.h"
#include "cloud/items/labeljsonmodel.h"
#include "scripting/calcscriptwindow.h"
#include "ui_explistcontainer.h"
#include "widgets/smalltexteditorwidget.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

using namespace ListModelFixture;
using namespace ListPageData;

namespace {

// Leaves out separators and entries that open a submenu. Neither needs data of its own, and
// without data they would read as 0, the same as "No label".
QAction *menuEntry(QMenu *menu, int data)
{
    const QList<QAction *> actions = menu->actions();
    for (QAction *action : actions) {
        if (!action->isSeparator() && !action->menu() && action->data().toInt() == data)
            return action;
    }
    return nullptr;
}

QStringList checkedEntries(QMenu *menu)
{
    QStringList texts;
    const QList<QAction *> actions = menu->actions();
    for (QAction *action : actions) {
        if (action->isChecked())
            texts.append(action->text());
    }
    return texts;
}

// Sets current row and selection apart. NoUpdate moves the current index without selecting it, and
// select() adds rows without moving it, so {0, 1, 2} with current 1 leaves three rows selected and
// the second one current.
void selectRows(JSONTableView *table, const QVector<int> &rows, int current)
{
    QItemSelectionModel *selection = table->selectionModel();
    selection->clearSelection();
    selection->setCurrentIndex(table->model()->index(current, 1), QItemSelectionModel::NoUpdate);
    for (int row : rows)
        selection->select(table->model()->index(row, 1),
                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// Values come in the order of the calls. A call without that parameter gives 0, so it shows up as
// a wrong number rather than being skipped.
QList<int> paramInts(const QList<CloudStandIn::RpcCall> &calls, const QString &name)
{
    QList<int> values;
    for (const CloudStandIn::RpcCall &call : calls)
        values.append(call.params.value(name).toInt());
    return values;
}

// The logins are kept in the shared configuration and would be offered in the next test.
// beginGroup() needs its endGroup() on this one object, or later keys would land inside the group.
void clearSendLogins()
{
    AppConfig *config = AppConfig::instance();
    config->beginGroup(QStringLiteral("sendlogins"));
    const QStringList keys = config->childKeys();
    for (const QString &key : keys)
        config->remove(key);
    config->endGroup();
}

} // namespace

class TestExpListContainer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initProcess(); }
    void init();
    void cleanup();

    void editActionsFollowRowsAndRight_data();
    void editActionsFollowRowsAndRight();
    void noteIsSentEvenUnchanged();
    void typedNoteStaysWithItsScan_data();
    void typedNoteStaysWithItsScan();
    void typeFilterMenu();
    void dateFilterAction();
    void searchReloadsOnEveryText();
    void scriptShortcutOpensTheScriptWindow();
    void sendStopsAtTheFirstFailure();
    void sendRemembersTheLogin();
    void cutOnOnePagePasteOnTheCardsPage();
    void pasteNeedsRightAndCard();
    void deleteTakesOnlyTheCurrentExperiment();
    void labelMenusAndFilter();
    void extraDataGoesToTheCurrentExperiment();
    void rendersInBothThemes();

private:
    // Takes the base class, so it serves the page of the latest experiments and that of a card
    // alike.
    bool loadPage(ExpListWidgetBase &page);

    CloudStandIn *m_service = nullptr;
};

void TestExpListContainer::init()
{
    m_service = startService(this);
    QVERIFY(m_service);
    ContentSourceManager::init();
    setEditRight(true);
    clearSendLogins();
    // Rows 0 to 3 are the experiments 11 to 14; row 0 has label 5, row 2 label 6, the others none.
    // Both list calls get the same reply, so the two pages show the same rows.
    const Answer rows = expPage(
            QJsonArray{experiment(11, 5), experiment(12), experiment(13, 6), experiment(14)});
    m_service->addMethod(QStringLiteral("exp_getLastExpList"), rows);
    m_service->addMethod(QStringLiteral("exp_getExpList"), rows);
    m_service->addMethod(QStringLiteral("exp_editExp"), Answer(0));
    m_service->addMethod(QStringLiteral("exp_editExpFields"), Answer(0));
    m_service->addMethod(QStringLiteral("exp_moveExp"), Answer(0));
    m_service->addMethod(QStringLiteral("exp_deleteExp"), Answer(0));
    m_service->addMethod(QStringLiteral("exp_sendExp"), Answer(0));
    m_service->addMethod(QStringLiteral("labels_getLabels"),
                         labelPage(QJsonArray{label(5, "Calm", QColor("#fff353")),
                                              label(6, "Tense", QColor("#d31145"))}));
}

// The manager made in init() is destroyed here, so the next test gets a new one. Deleting the
// service is harmless when init() failed to get one, because delete accepts null.
void TestExpListContainer::cleanup()
{
    QGuiApplication::clipboard()->clear();
    delete m_service;
    m_service = nullptr;
    ContentSourceManager::destroyInstance();
}

bool TestExpListContainer::loadPage(ExpListWidgetBase &page)
{
    page.resize(340, 520);
    page.show();
    if (!QTest::qWaitForWindowExposed(&page))
        return false;
    // Waits until the shown page has given the model its line count. Before that the model can be
    // idle with nothing loaded.
    if (!waitUntil([&page] { return page.model->numLines() > 0; }))
        return false;
    return waitIdle(*page.model);
}

void TestExpListContainer::editActionsFollowRowsAndRight_data()
{
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("withRows");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("right, rows") << true << true << true;
    QTest::newRow("right, empty list") << true << false << false;
    QTest::newRow("no right, rows") << false << true << false;
}

// The right and the reply are set before the page is built, since showing it starts the first
// load. Row 0 becomes current without a click. Its note is shown even without the right; the
// editor and the save button are disabled then.
void TestExpListContainer::editActionsFollowRowsAndRight()
{
    QFETCH(bool, right);
    QFETCH(bool, withRows);
    QFETCH(bool, enabled);
    setEditRight(right);
    if (!withRows)
        m_service->addMethod(QStringLiteral("exp_getLastExpList"), expPage(QJsonArray()));
    ExpLastWidget page;
    ExpListContainer *box = page.container;
    QVERIFY(!box->noteEditor()->isEnabled()); // no row current yet
    QVERIFY(loadPage(page));
    Ui::ExpListContainer *form = box->form();
    QCOMPARE(form->actionSend->isEnabled(), enabled);
    QCOMPARE(form->actionDelete->isEnabled(), enabled);
    QCOMPARE(form->actionCut->isEnabled(), enabled);
    QCOMPARE(form->actionExpLabel->isEnabled(), enabled);
    QVERIFY(!form->actionCompare->isVisible());
    QCOMPARE(box->isListEmpty(), !withRows);
    if (withRows) {
        QCOMPARE(page.table->currentRow(), 0);
        QCOMPARE(box->noteEditor()->isEnabled(), right);
        QCOMPARE(box->saveNoteButton()->isEnabled(), right);
        QVERIFY(box->noteEditor()->bodyHtml().contains(QStringLiteral("note 11")));
    } else {
        QVERIFY(!box->noteEditor()->isEnabled());
    }
}

// Saving does not look at whether the note was changed: the first click sends the loaded text of
// experiment 11 as it is, in one call.
void TestExpListContainer::noteIsSentEvenUnchanged()
{
    ExpLastWidget page;
    QVERIFY(loadPage(page));
    ExpListContainer *box = page.container;
    m_service->clearRecords();
    box->saveNoteButton()->click();
    QVERIFY(waitIdle(*page.model));
    QList<CloudStandIn::RpcCall> edits = callsOf(*m_service, QStringLiteral("exp_editExp"));
    QCOMPARE(edits.size(), 1);
    QCOMPARE(edits.at(0).params.value("expid").toInt(), 11);
    QVERIFY(edits.at(0).params.value("comments").toString().contains(QStringLiteral("note 11")));

    box->noteEditor()->setHtml(QStringLiteral("<p>new <b>text</b></p>"));
    m_service->clearRecords();
    box->saveNoteButton()->click();
    QVERIFY(waitIdle(*page.model));
    edits = callsOf(*m_service, QStringLiteral("exp_editExp"));
    QCOMPARE(edits.size(), 1);
    const QString sent = edits.at(0).params.value("comments").toString();
    // Qt writes bold as a font-weight style, so that word shows that the format survived. What is
    // sent is the inside of the body, without the body tag itself.
    QVERIFY(sent.contains(QStringLiteral("font-weight")));
    QVERIFY(sent.contains(QStringLiteral("text")));
    QVERIFY(!sent.contains(QStringLiteral("<body")));
}

void TestExpListContainer::typedNoteStaysWithItsScan_data()
{
    // How the note's scan was left: another row chosen, or the list
    // loaded again (a new page, another card, another filter).
    QTest::addColumn<bool>("reloaded");
    QTest::newRow("another scan chosen") << false;
    QTest::newRow("the list loaded again") << true;
}

// Typed text follows the experiment: row 1 shows note 12 unmodified, and back on row 0 the text
// reads "note 11 seen twice" and still counts as modified until it is saved. A reload in between
// makes no difference.
void TestExpListContainer::typedNoteStaysWithItsScan()
{
    QFETCH(bool, reloaded);
    ExpLastWidget page;
    QVERIFY(loadPage(page));
    ExpListContainer *box = page.container;
    auto *text = box->noteEditor()->findChild<QTextEdit *>();
    QVERIFY(text);
    page.table->selectRow(0);
    QTRY_COMPARE(page.table->currentRow(), 0);
    text->setFocus();
    // The cursor is put at the end so that typing extends the note to "note 11 seen twice" instead
    // of writing in front of it.
    text->moveCursor(QTextCursor::End);
    QTest::keyClicks(text, QStringLiteral(" seen twice"));
    QVERIFY(box->noteEditor()->isModified());

    if (reloaded) {
        page.model->refreshData();
        QVERIFY(waitIdle(*page.model));
        page.table->selectRow(1);
    } else {
        page.table->selectRow(1);
    }
    QTRY_COMPARE(page.table->currentRow(), 1);
    // The other scan shows its own note.
    QVERIFY(box->noteEditor()->bodyHtml().contains(QStringLiteral("note 12")));
    QVERIFY(!box->noteEditor()->bodyHtml().contains(QStringLiteral("seen twice")));
    QVERIFY(!box->noteEditor()->isModified());

    // Back under its scan the typed note is there, still to be saved.
    page.table->selectRow(0);
    QTRY_COMPARE(page.table->currentRow(), 0);
    QVERIFY(box->noteEditor()->bodyHtml().contains(QStringLiteral("note 11 seen twice")));
    QVERIFY(box->noteEditor()->isModified());
    m_service->clearRecords();
    box->saveNoteButton()->click();
    QVERIFY(waitIdle(*page.model));
    const QList<CloudStandIn::RpcCall> edits = callsOf(*m_service, QStringLiteral("exp_editExp"));
    QCOMPARE(edits.size(), 1);
    QVERIFY(edits.at(0)
                    .params.value("comments")
                    .toString()
                    .contains(QStringLiteral("note 11 seen twice")));
    QVERIFY(!box->noteEditor()->isModified());
}

void TestExpListContainer::typeFilterMenu()
{
    // No experiment types are loaded, so the menu holds -1 for all types and the four types known
    // to the program. The last entry opens the label filter menu and is left out of the list of
    // types.
    QCOMPARE(ExpTypesModel::instance()->rowCount(), 0);
    ExpLastWidget page;
    QVERIFY(loadPage(page));
    ExpListContainer *box = page.container;
    QMenu *menu = box->typeFilterMenu();
    QList<int> types;
    for (QAction *action : menu->actions()) {
        if (!action->menu())
            types.append(action->data().toInt());
    }
    QCOMPARE(types,
             (QList<int>{-1, ExperimentTypes::FULL_SCAN, ExperimentTypes::ENVIRONMENT_SCAN,
                         ExperimentTypes::STRESSTEST_SCAN, ExperimentTypes::ONEFINGER_SCAN}));
    QVERIFY(menuEntry(menu, -1)->isChecked());
    QCOMPARE(menu->actions().last()->menu(), box->labelFilterMenu());

    m_service->clearRecords();
    // The filter action shows through its check mark whether a type filter is on: picking a type
    // checks it, picking -1 clears it again.
    menuEntry(menu, ExperimentTypes::STRESSTEST_SCAN)->trigger();
    QVERIFY(waitIdle(*page.model));
    QVERIFY(box->form()->actionFilterByType->isChecked());
    QCOMPARE(paramInts(callsOf(*m_service, "exp_getLastExpList"), "typefilter"),
             QList<int>{ExperimentTypes::STRESSTEST_SCAN});
    menuEntry(menu, -1)->trigger();
    QVERIFY(waitIdle(*page.model));
    QVERIFY(!box->form()->actionFilterByType->isChecked());
    QCOMPARE(paramInts(callsOf(*m_service, "exp_getLastExpList"), "typefilter").last(), -1);
}

void TestExpListContainer::dateFilterAction()
{
    ExpLastWidget page;
    QVERIFY(loadPage(page));
    ExpListContainer *box = page.container;
    m_service->clearRecords();
    // The pop-up is not modal: trigger() returns with it open, so the test can fill it in
    // directly.
    box->form()->actionFilterByDate->trigger();
    QVERIFY(box->datePopup()->isVisible());
    box->datePopup()->dateWidget()->setDate(QDate(2024, 3, 9));
    box->datePopup()->on_ApplyButton_clicked();
    QVERIFY(waitIdle(*page.model));
    QVERIFY(box->form()->actionFilterByDate->isChecked());
    const QList<CloudStandIn::RpcCall> lists = callsOf(*m_service, "exp_getLastExpList");
    QCOMPARE(lists.size(), 1);
    // Month and day are padded to two digits. The value goes on after the last bar, so the test
    // compares its beginning.
    QVERIFY(lists.at(0)
                    .params.value("ymdfilter")
                    .toString()
                    .startsWith(QStringLiteral("2024|03|09|")));

    // Dismissed: the action goes off, the filter stays.
    box->form()->actionFilterByDate->trigger();
    box->datePopup()->hide();
    QVERIFY(!box->form()->actionFilterByDate->isChecked());
    QVERIFY(page.model->isYMDFiltered());
}

void TestExpListContainer::searchReloadsOnEveryText()
{
    ExpLastWidget page;
    QVERIFY(loadPage(page));
    QVERIFY(page.container->searchBar()->isVisible());
    m_service->clearRecords();
    page.container->searchEdit()->setText(QStringLiteral("B"));
    // Waiting between the two texts keeps the requests apart, so each text must give one of its
    // own, even the single letter.
    QVERIFY(waitIdle(*page.model));
    page.container->searchEdit()->setText(QStringLiteral("Be"));
    QVERIFY(waitIdle(*page.model));
    QStringList sent;
    for (const CloudStandIn::RpcCall &call : callsOf(*m_service, "exp_getLastExpList"))
        sent.append(call.params.value("qfilter").toString());
    QCOMPARE(sent, (QStringList{"B", "Be"}));
}

void TestExpListContainer::scriptShortcutOpensTheScriptWindow()
{
    CalcScriptWindow::installForExperimentLists();
    ExpLastWidget page;
    QVERIFY(loadPage(page));
    ExpListContainer *box = page.container;
    // The two chosen experiments are in the cache; Ctrl+C does not wait for
    // downloads.
    ContentSourceManager *manager = ContentSourceManager::instance();
    // Experiment 13 stands in row 2 and 11 in row 0. They get the names Bea and Al so that the
    // script output tells which file was read first.
    const QString first = manager->getExpFileName(13);
    const QString second = manager->getExpFileName(11);
    QVERIFY(!first.isEmpty() && !second.isEmpty());
    QVERIFY(QDir().mkpath(QFileInfo(first).absolutePath()));
    for (const auto &[path, name] : {std::pair(first, "Bea"), std::pair(second, "Al")}) {
        // The file is closed at the end of each pass, so its content is written out before the
        // script window opens it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(ScriptWindowFixture::fullScan(name));
    }

    // Nothing selected: no window.
    page.table->selectionModel()->clearSelection();
    page.table->setFocus();
    QTest::keyClick(page.table, Qt::Key_C, Qt::ControlModifier);
    QVERIFY(box->findChildren<CalcScriptWindow *>().isEmpty());

    // Row 2 is given first, and the window lists 13 before 11, so its order is not that of the
    // rows.
    selectRows(page.table, {2, 0}, 2);
    QTest::keyClick(page.table, Qt::Key_C, Qt::ControlModifier);
    const QList<CalcScriptWindow *> windows = box->findChildren<CalcScriptWindow *>();
    QCOMPARE(windows.size(), 1);
    CalcScriptWindow *window = windows.first();
    QVERIFY(window->isVisible());
    // A child of the container in the object tree, and yet a window of its own.
    QVERIFY(window->isWindow());
    QComboBox *chooser = ScriptWindowFixture::chooserOf(window);
    QCOMPARE(chooser->count(), 2);
    QVERIFY(chooser->itemText(0).endsWith(QFileInfo(first).fileName() + QLatin1Char(')')));
    QVERIFY(chooser->itemText(1).endsWith(QFileInfo(second).fileName() + QLatin1Char(')')));
    // The script runs for both experiments in the order of the chooser, so Bea is printed before
    // Al.
    ScriptWindowFixture::editorOf(window)->setPlainText(
            QStringLiteral("console.log(velmora.userinfo.name);"));
    ScriptWindowFixture::actionOf(window, "actionRunAll")->trigger();
    const QString output = ScriptWindowFixture::outputOf(window)->toPlainText();
    QVERIFY2(output.contains(QLatin1String("\nBea\n")) && output.endsWith(QLatin1String("\nAl")),
             qPrintable(output));
    // With delete-on-close off, the line below is what ends the window, before the page and its
    // container go out of scope.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    delete window;
}

void TestExpListContainer::sendStopsAtTheFirstFailure()
{
    ExpLastWidget page;
    QVERIFY(loadPage(page));
    ExpListContainer *box = page.container;

    // Nothing selected: no question at all.
    page.table->selectionModel()->clearSelection();
    bool asked = false;
    {
        // No dialog is expected here, but one that did open would block the test. The timer
        // rejects it and notes that it came. The braces end the timer's life before the dialogs
        // that are expected below.
        QTimer guard;
        guard.setInterval(0);
        connect(&guard, &QTimer::timeout, [&asked] {
            if (auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget())) {
                asked = true;
                dialog->reject();
            }
        });
        guard.start();
        box->on_actionSend_triggered();
        QCoreApplication::processEvents();
    }
    QVERIFY(!asked);

    // The answer depends on the experiment: 12 is refused with code 20, the others are accepted.
    // With rows 0 to 2 selected, 11 goes through, 12 fails and 13 must not be tried.
    m_service->addMethod(QStringLiteral("exp_sendExp"), [](const CloudStandIn::RpcCall &call) {
        return Answer(call.params.value("expid").toInt() == 12 ? 20 : 0);
    });
    selectRows(page.table, {0, 1, 2}, 0);
    m_service->clearRecords();
    QString label;
    QString failure;
    whenModalShown<QInputDialog>([&label, &failure](QInputDialog *dialog) {
        label = dialog->labelText();
        QVERIFY(dialog->comboBoxItems().isEmpty());
        QVERIFY(dialog->textValue().isEmpty());
        // The message box opens after the input dialog has closed, so its handler is registered
        // inside the first one, before accept().
        whenModalShown<QMessageBox>([&failure](QMessageBox *box) {
            failure = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        dialog->setTextValue(QStringLiteral("dora"));
        dialog->accept();
    });
    box->on_actionSend_triggered();
    QCOMPARE(label, ExpListContainer::tr("Please enter LOGIN of the %1 user whom to send "
                                         "experiment to.")
                            .arg(QStringLiteral("Velmora Ostrela")));
    QCOMPARE(failure, QStringLiteral("Error sending experiment. Experiment already sent."));
    const QList<CloudStandIn::RpcCall> sends = callsOf(*m_service, "exp_sendExp");
    QCOMPARE(paramInts(sends, "expid"), (QList<int>{11, 12}));
    QCOMPARE(sends.at(0).params.value("sendlogin").toString(), QStringLiteral("dora"));
    QVERIFY(box->isEnabled());
    // A login is remembered after success. Experiment 11 did go through, but the run as a whole
    // failed, so neither the page nor the configuration keeps the login.
    QVERIFY(box->lastSendLogin().isEmpty());
    AppConfig::instance()->beginGroup(QStringLiteral("sendlogins"));
    QVERIFY(AppConfig::instance()->childKeys().isEmpty());
    AppConfig::instance()->endGroup();

    // An invalid login and a failed call have their own texts.
    m_service->addMethod(QStringLiteral("exp_sendExp"), Answer(10));
    whenModalShown<QInputDialog>([&failure](QInputDialog *dialog) {
        whenModalShown<QMessageBox>([&failure](QMessageBox *box) {
            failure = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        dialog->setTextValue(QStringLiteral("nobody"));
        dialog->accept();
    });
    box->on_actionSend_triggered();
    QCOMPARE(failure, QStringLiteral("Error sending experiment. Invalid login."));
    m_service->addMethod(QStringLiteral("exp_sendExp"), Answer::error(-32000, "broken"));
    // -1 stands for a call that failed as such. The refusals of the service are positive codes,
    // such as 10 and 20.
    QCOMPARE(box->sendExperiment(11, QStringLiteral("dora")), -1);
}

// Two places hold the login: the shared configuration gives the list to choose from, and the
// page's own last login gives the preselection. So the second page offers dora but preselects
// nothing.
void TestExpListContainer::sendRemembersTheLogin()
{
    ExpLastWidget page;
    QVERIFY(loadPage(page));
    ExpListContainer *box = page.container;
    selectRows(page.table, {0, 3}, 0);
    m_service->clearRecords();
    QString done;
    whenModalShown<QInputDialog>([&done](QInputDialog *dialog) {
        whenModalShown<QMessageBox>([&done](QMessageBox *box) {
            done = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        dialog->setTextValue(QStringLiteral("dora"));
        dialog->accept();
    });
    box->on_actionSend_triggered();
    QCOMPARE(done, ExpListContainer::tr("Experiment has been sent."));
    QCOMPARE(paramInts(callsOf(*m_service, "exp_sendExp"), "expid"), (QList<int>{11, 14}));
    QCOMPARE(box->lastSendLogin(), QStringLiteral("dora"));

    // Offered on every page, preselected on this one.
    QStringList offered;
    QString preset;
    whenModalShown<QInputDialog>([&offered, &preset](QInputDialog *dialog) {
        offered = dialog->comboBoxItems();
        preset = dialog->textValue();
        dialog->reject();
    });
    box->on_actionSend_triggered();
    QCOMPARE(offered, QStringList{"dora"});
    QCOMPARE(preset, QStringLiteral("dora"));

    ExpLastWidget other;
    QVERIFY(loadPage(other));
    whenModalShown<QInputDialog>([&offered, &preset](QInputDialog *dialog) {
        offered = dialog->comboBoxItems();
        preset = dialog->textValue();
        dialog->setTextValue(QString());
        dialog->accept();
    });
    m_service->clearRecords();
    other.container->on_actionSend_triggered();
    QCOMPARE(offered, QStringList{"dora"});
    QVERIFY(preset.isEmpty());
    QVERIFY(callsOf(*m_service, "exp_sendExp").isEmpty()); // empty login: nothing sent
}

// Cutting puts ids on the clipboard and leaves the list as it is; the move happens on the service
// when the other page pastes.
void TestExpListContainer::cutOnOnePagePasteOnTheCardsPage()
{
    ExpLastWidget last;
    QVERIFY(loadPage(last));
    // Two cells of one row and one of another: each id once.
    QItemSelectionModel *selection = last.table->selectionModel();
    selection->clearSelection();
    selection->select(last.model->index(1, 1), QItemSelectionModel::Select);
    selection->select(last.model->index(1, 2), QItemSelectionModel::Select);
    selection->select(last.model->index(3, 1), QItemSelectionModel::Select);
    last.container->form()->actionCut->trigger();
    QVERIFY(QGuiApplication::clipboard()->mimeData()->hasFormat("application/jsondata.list"));
    QCOMPARE(last.model->idsFromMimeData(QGuiApplication::clipboard()->mimeData()),
             (QVector<int>{12, 14}));
    QCOMPARE(last.model->rowCount(), 4); // nothing leaves the list
    // Starts as true so that the false must have been set when the menu opened.
    bool lastPaste = true;
    whenMenuShown([&last, &lastPaste](QMenu *) {
        lastPaste = last.container->form()->actionPaste->isEnabled();
    });
    last.container->showContextMenu(QPoint(20, 60));
    QVERIFY(!lastPaste); // pasting belongs to a card's list

    CardListWidget cards(true);
    // Declared after the card page and so destroyed before it, while the page it was given is
    // still there.
    ExpListWidget database(&cards);
    // Card 9 is where pasted experiments go; it comes back below as destcardid in both moves.
    qobject_cast<ExpListModel *>(database.model)->setCardId(9);
    QVERIFY(loadPage(database));
    QVERIFY(!database.container->searchBar()->isVisible());
    bool pasteEnabled = false;
    whenMenuShown([&database, &pasteEnabled](QMenu *) {
        pasteEnabled = database.container->form()->actionPaste->isEnabled();
    });
    database.container->showContextMenu(QPoint(20, 60));
    QVERIFY(pasteEnabled);
    m_service->clearRecords();
    database.container->form()->actionPaste->trigger();
    QVERIFY(waitIdle(*database.model));
    const QList<CloudStandIn::RpcCall> moves = callsOf(*m_service, "exp_moveExp");
    QCOMPARE(paramInts(moves, "expid"), (QList<int>{12, 14}));
    QCOMPARE(paramInts(moves, "destcardid"), (QList<int>{9, 9}));
    // Pasting used up the cut data, so a second paste cannot move the experiments again. The
    // clipboard may return null once emptied.
    const QMimeData *left = QGuiApplication::clipboard()->mimeData();
    QVERIFY(!left || !left->hasFormat("application/jsondata.list"));
}

// Pasting needs the right, a card and data of the known format. The menu shows the first two
// through the action, while the slot is also called directly, since a disabled QAction would
// ignore trigger().
void TestExpListContainer::pasteNeedsRightAndCard()
{
    CardListWidget cards(true);
    ExpListWidget database(&cards);
    auto *model = qobject_cast<ExpListModel *>(database.model);
    model->setCardId(9);
    QVERIFY(loadPage(database));
    Ui::ExpListContainer *form = database.container->form();

    QGuiApplication::clipboard()->setMimeData(cutData({12}));
    setEditRight(false);
    bool cutEnabled = true;
    bool pasteEnabled = true;
    // The menu blocks while open, so the handler that reads both actions is registered before it
    // is shown.
    auto look = [&] {
        whenMenuShown([&](QMenu *) {
            cutEnabled = form->actionCut->isEnabled();
            pasteEnabled = form->actionPaste->isEnabled();
        });
        database.container->showContextMenu(QPoint(20, 60));
    };
    look();
    QVERIFY(!cutEnabled);
    QVERIFY(!pasteEnabled);
    m_service->clearRecords();
    database.container->on_actionPaste_triggered();
    QVERIFY(waitIdle(*database.model));
    QVERIFY(callsOf(*m_service, "exp_moveExp").isEmpty());

    setEditRight(true);
    look();
    QVERIFY(cutEnabled);
    QVERIFY(pasteEnabled);

    // No card: nothing to paste into.
    model->setCardId(0);
    QVERIFY(waitIdle(*database.model));
    look();
    QVERIFY(!pasteEnabled);

    // Data of another kind is dropped, and the clipboard emptied.
    model->setCardId(9);
    QVERIFY(waitIdle(*database.model));
    auto *text = new QMimeData;
    text->setText(QStringLiteral("12"));
    // The clipboard takes ownership of the mime data, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(text);
    m_service->clearRecords();
    database.container->on_actionPaste_triggered();
    QVERIFY(waitIdle(*database.model));
    QVERIFY(callsOf(*m_service, "exp_moveExp").isEmpty());
    const QMimeData *left = QGuiApplication::clipboard()->mimeData();
    QVERIFY(!left || left->text().isEmpty());
}

// Three rows are selected and the second is current. Unlike sending and labelling, deleting looks
// at the current row alone, so one question is asked and just experiment 12 goes.
void TestExpListContainer::deleteTakesOnlyTheCurrentExperiment()
{
    ExpLastWidget page;
    QVERIFY(loadPage(page));
    selectRows(page.table, {0, 1, 2}, 1);
    m_service->clearRecords();
    int questions = 0;
    whenModalShown<QMessageBox>([&questions](QMessageBox *box) {
        ++questions;
        QCOMPARE(box->text(), ExpListContainer::tr("Delete experiment?"));
        box->button(QMessageBox::No)->click();
    });
    page.container->form()->actionDelete->trigger();
    QVERIFY(waitIdle(*page.model));
    QCOMPARE(questions, 1);
    QVERIFY(callsOf(*m_service, "exp_deleteExp").isEmpty());

    whenModalShown<QMessageBox>([](QMessageBox *box) { box->button(QMessageBox::Yes)->click(); });
    page.container->form()->actionDelete->trigger();
    QVERIFY(waitIdle(*page.model));
    QCOMPARE(paramInts(callsOf(*m_service, "exp_deleteExp"), "expid"), QList<int>{12});
}

void TestExpListContainer::labelMenusAndFilter()
{
    ExpLastWidget page;
    QVERIFY(loadPage(page));
    ExpListContainer *box = page.container;
    QVERIFY(box->labelMenu()->actions().isEmpty());
    QVERIFY(box->labelFilterMenu()->actions().isEmpty());
    QVERIFY(box->labelModel()->isExperimentLabels());
    box->labelModel()->refreshData();
    QVERIFY(waitIdle(*box->labelModel()));
    QMenu *filter = box->labelFilterMenu();
    QMenu *labels = box->labelMenu();
    QCOMPARE(filter->actions().size(), 6);
    QCOMPARE(labels->actions().size(), 6);
    // Loading the labels also colours the rows: experiment 11 has label 5 and takes its colour as
    // background.
    QCOMPARE(page.model->index(0, 1).data(Qt::BackgroundRole).value<QBrush>().color(),
             QColor("#fff353"));

    // The menu is not opened, so the slot that sets the check marks from the filter is called by
    // hand before a trigger that depends on them. Triggering toggles the mark, so with old marks
    // the same entry could do the opposite.
    box->labelsExpFilterMenuAboutToShow();
    QCOMPARE(checkedEntries(filter), (QStringList{"All", "No label", "Calm", "Tense"}));
    m_service->clearRecords();
    menuEntry(filter, 5)->trigger();
    QVERIFY(waitIdle(*page.model));
    box->labelsExpFilterMenuAboutToShow();
    QCOMPARE(checkedEntries(filter), QStringList{"Calm"});
    menuEntry(filter, 6)->trigger();
    QVERIFY(waitIdle(*page.model));
    box->labelsExpFilterMenuAboutToShow();
    menuEntry(filter, 6)->trigger();
    QVERIFY(waitIdle(*page.model));
    box->labelsExpFilterMenuAboutToShow();
    menuEntry(filter, 5)->trigger(); // the only checked one: back to all
    QVERIFY(waitIdle(*page.model));
    box->labelsExpFilterMenuAboutToShow();
    menuEntry(filter, -1)->trigger(); // unchecking "All" does nothing
    QVERIFY(waitIdle(*page.model));
    QStringList sent;
    for (const CloudStandIn::RpcCall &call : callsOf(*m_service, "exp_getLastExpList"))
        sent.append(call.params.value("labelfilter").toString());
    // Four requests for five triggers: 5 on, 6 on, 6 off and 5 off, which falls back to -1.
    // Unchecking "All" sends nothing.
    QCOMPARE(sent, (QStringList{"5", "5,6", "5", "-1"}));

    // Two selected rows, labelled Calm and none.
    selectRows(page.table, {0, 1}, 0);
    box->labelsMenuAboutToShow();
    QCOMPARE(checkedEntries(labels), (QStringList{"Calm", "Empty label"}));
    m_service->clearRecords();
    // Both rows are sent label 6, the one that had label 5 as well as the one without.
    menuEntry(labels, 6)->trigger();
    QVERIFY(waitIdle(*page.model));
    const QList<CloudStandIn::RpcCall> edits = callsOf(*m_service, "exp_editExpFields");
    QCOMPARE(edits.size(), 2);
    for (const CloudStandIn::RpcCall &call : edits)
        QCOMPARE(call.params.value("fields").toObject().value("label").toInt(), 6);

    // The label list dialog: the other pages are told when it closes.
    QSignalSpy changed(box, &ExpListContainer::labelListChanged);
    whenModalShown<cardLabelsDialog>([](cardLabelsDialog *dialog) { dialog->reject(); });
    menuEntry(labels, -100)->trigger();
    QCOMPARE(changed.count(), 1);

    // A reload rebuilds both menus without doubling the fixed entries.
    box->labelModel()->refreshData();
    QVERIFY(waitIdle(*box->labelModel()));
    QCOMPARE(labels->actions().size(), 6);
    QCOMPARE(filter->actions().size(), 6);
}

void TestExpListContainer::extraDataGoesToTheCurrentExperiment()
{
    ExpLastWidget page;
    QVERIFY(loadPage(page));
    // Row 2 is experiment 13. The text is passed on as it is, splitter included.
    page.table->selectWholeRow(2);
    m_service->clearRecords();
    page.container->setCurrentExpData(QStringLiteral("a!expdatasplitter!b"));
    QVERIFY(waitIdle(*page.model));
    const QList<CloudStandIn::RpcCall> edits = callsOf(*m_service, "exp_editExp");
    QCOMPARE(edits.size(), 1);
    QCOMPARE(edits.at(0).params.value("expid").toInt(), 13);
    QCOMPARE(edits.at(0).params.value("expdata").toString(), QStringLiteral("a!expdatasplitter!b"));
}

void TestExpListContainer::rendersInBothThemes()
{
    ThemeManager::instance()->init(QStringLiteral(":/theme"), QStringLiteral("light"),
                                   QStringLiteral("dark"));
    ThemeManager::instance()->setAuto(false);
    for (const bool dark : {false, true}) {
        ThemeManager::instance()->setDark(dark);
        ExpLastWidget page;
        QVERIFY(loadPage(page));
        page.container->labelModel()->refreshData();
        QVERIFY(waitIdle(*page.container->labelModel()));
        // Gives pending layout and paint events time to run before the picture is taken.
        QTest::qWait(20);
        saveShot(&page, dark ? QStringLiteral("explast_dark") : QStringLiteral("explast_light"));
        ExpListContainer *box = page.container;
        QVERIFY(box->notePanel()->isVisible());
        QVERIFY(box->notePanel()->height() >= 80);
        QVERIFY(page.table->height() > box->notePanel()->height());
        // The button's position is relative to its parent, so it is mapped to the page before the
        // two are compared.
        const QRect saveButton(box->saveNoteButton()->mapTo(&page, QPoint(0, 0)),
                               box->saveNoteButton()->size());
        QVERIFY(page.rect().contains(saveButton));
    }
    // The theme manager is shared by the whole process, so the light theme is set again at the
    // end.
    ThemeManager::instance()->setDark(false);
}

// The class with Q_OBJECT stands in this source file, so its moc output is included below;
// otherwise the meta-object would be missing at link time.
VELMORA_TEST_MAIN(TestExpListContainer)
#include "tst_explistcontainer.moc"
