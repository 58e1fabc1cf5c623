/*
 * Drives the compare panel through its form and checks what its widgets show after the shared
 * compare list changes. Entries go into the list behind Compare::instance(), the panel reacts to
 * that list, and the tests read the result from the buttons, the type box, the table and the
 * list's models. Both that list and the types in ExpTypesModel::instance() outlive a single panel,
 * so the list is emptied after each test and a test that changes the offered types sets them back.
 * Some reactions arrive queued, so such tests run the event loop before they look.
 */
#include "tests/support/cataloguelanguage.h"
#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "app/debuglogger.h"
#include "app/filehelpers.h"
#include "cards/explistview.h"
#include "cloud/items/carditem.h"
#include "cloud/items/comparemodel.h"
#include "cloud/items/expitem.h"
#include "cloud/items/exptypesmodel.h"
#include "mainwindow/compare.h"
#include "mainwindow/comparelistwindow.h"
#include "tests/app/modaldialog.h"
#include "ui_comparelistwindow.h"

#include <QComboBox>
#include <QMessageBox>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QToolButton>
#include <QTranslator>

namespace {

// Fills in only the name, id and type. The entry goes straight into the shared list and not
// through the panel, so what a test sees afterwards is the panel's own reaction.
void compareListAdd(int id, ExperimentTypes::Type type, const QString &name)
{
    QSharedPointer<CardItem> card(new CardItem);
    card->setName(name);
    QSharedPointer<ExpItem> experiment(new ExpItem);
    experiment->setId(id);
    experiment->setExptype(type);
    Compare::instance()->add(card, experiment);
}

} // namespace

// Qt Test runs the private slots in the order of their declaration: initTestCase() once before the
// others, cleanup() after each test and each data row. A slot ending in _data only supplies the
// rows for the slot of the same name.
class TestCompareListWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void builtPanel();
    void buttonsFollowTheList();
    void addedTypeComesToTheFront();
    void deleteButtonAsksFirst_data();
    void deleteButtonAsksFirst();
    void compareAndAddSignals();
    void typesOfTheAccount();
    void titleAndButtonTranslateApart();
    void topRowKeepsItsWidgetsApart_data();
    void topRowKeepsItsWidgetsApart();
};

void TestCompareListWindow::initTestCase()
{
    AppConfig::instance()->load(configFilePath());
    DebugLogger::instance()->init(QStringLiteral("logs"));
    // The account grants none of the capture types: the panel offers the
    // four comparable ones on its own.
    ExpTypesModel::instance()->onlyShowItems({});
}

void TestCompareListWindow::cleanup()
{
    // The list outlives the panel of a test. Entries left in it would upset the next test's row
    // counts and enable its buttons too early.
    Compare::instance()->clear();
}

void TestCompareListWindow::builtPanel()
{
    CompareListWindow panel;
    Ui::CompareListWindow *ui = panel.form();
    // Without account types the four comparable ones are offered, in this order.
    QComboBox *types = ui->ExpTypeComboBox;
    QCOMPARE(types->count(), 4);
    // The entries are compared by the type in their item data and not by their text, so the check
    // does not depend on the wording.
    const QList<int> expected{ExperimentTypes::FULL_SCAN, ExperimentTypes::ENVIRONMENT_SCAN,
                              ExperimentTypes::STRESSTEST_SCAN, ExperimentTypes::ONEFINGER_SCAN};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(types->itemData(i).toInt(), expected.at(i));
    QCOMPARE(Compare::instance()->expType(), int(ExperimentTypes::FULL_SCAN));
    QVERIFY(!ui->CompareButton->isEnabled());
    QVERIFY(!ui->ClearAllButton->isEnabled());
    // Columns 0 and 5 stay in the model but out of sight. Column 1 holds the name and column 4 the
    // delete button, which the deletion test relies on.
    QVERIFY(ui->tableView->isColumnHidden(0));
    QVERIFY(!ui->tableView->isColumnHidden(1));
    QVERIFY(ui->tableView->isColumnHidden(5));
    // Entries can be dropped onto the table but not dragged out of it.
    QCOMPARE(ui->tableView->dragDropMode(), QAbstractItemView::DropOnly);
    // The delete buttons' column is as narrow as its icon allows, also once
    // shown with the theme's style.
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QCOMPARE(ui->tableView->columnWidth(4), 20);
}

void TestCompareListWindow::buttonsFollowTheList()
{
    CompareListWindow panel;
    Ui::CompareListWindow *ui = panel.form();
    compareListAdd(1, ExperimentTypes::FULL_SCAN, "Anna");
    // One entry is enough to clear but not to compare; the second entry of the same type enables
    // the comparison.
    QVERIFY(!ui->CompareButton->isEnabled());
    QVERIFY(ui->ClearAllButton->isEnabled());
    compareListAdd(2, ExperimentTypes::FULL_SCAN, "Bert");
    QVERIFY(ui->CompareButton->isEnabled());
    // An entry of another type counts for Clear all only.
    Compare::instance()->clear();
    // Delivers the type switches still queued from the two additions, so that none arrives after
    // the steps below.
    QCoreApplication::processEvents();
    compareListAdd(3, ExperimentTypes::ENVIRONMENT_SCAN, "Cleo");
    // The addition queues a switch to its own type. It has to arrive before index 0 is chosen, or
    // it would later replace that choice and show the new entry again.
    QCoreApplication::processEvents();
    ui->ExpTypeComboBox->setCurrentIndex(0);
    QVERIFY(ui->ClearAllButton->isEnabled());
    QVERIFY(!ui->CompareButton->isEnabled());
    ui->ClearAllButton->click();
    // model() counts the entries of every type, proxyModel() only those of the chosen one. Here
    // the entry was filtered out of the table, and Clear all still has to remove it.
    QCOMPARE(Compare::instance()->model()->rowCount(), 0);
    QVERIFY(!ui->ClearAllButton->isEnabled());
}

void TestCompareListWindow::addedTypeComesToTheFront()
{
    CompareListWindow panel;
    Ui::CompareListWindow *ui = panel.form();
    QCOMPARE(ui->ExpTypeComboBox->currentData().toInt(), int(ExperimentTypes::FULL_SCAN));
    compareListAdd(5, ExperimentTypes::STRESSTEST_SCAN, "Dora");
    // The switch arrives queued.
    QTRY_COMPARE(ui->ExpTypeComboBox->currentData().toInt(), int(ExperimentTypes::STRESSTEST_SCAN));
    QCOMPARE(Compare::instance()->proxyModel()->rowCount(), 1);
    // A filter change made elsewhere selects its entry.
    Compare::instance()->setExpType(ExperimentTypes::ONEFINGER_SCAN);
    // The box follows the filter through the event loop, so the check repeats until the entry is
    // selected.
    QTRY_COMPARE(ui->ExpTypeComboBox->currentData().toInt(), int(ExperimentTypes::ONEFINGER_SCAN));
}

void TestCompareListWindow::deleteButtonAsksFirst_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<int>("left");
    QTest::newRow("delete cell, yes") << 4 << true << true << 1;
    QTest::newRow("delete cell, no") << 4 << false << true << 2;
    // No question appears for this cell, so the answer in the row is not used and both entries
    // stay.
    QTest::newRow("name cell") << 1 << true << false << 2;
}

void TestCompareListWindow::deleteButtonAsksFirst()
{
    QFETCH(int, column);
    QFETCH(bool, yes);
    QFETCH(bool, asked);
    QFETCH(int, left);
    CompareListWindow panel;
    compareListAdd(1, ExperimentTypes::FULL_SCAN, "Anna");
    compareListAdd(2, ExperimentTypes::FULL_SCAN, "Bert");
    QString question;
    // Has to be set up before the click: the message box keeps control inside the slot until a
    // button is pressed, and only this callback presses one.
    QPointer<QTimer> watcher = whenModalShown<QMessageBox>([&](QMessageBox *box) {
        question = box->text();
        box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    // The slot takes an index of the filtered model, the one the table shows, not of the whole
    // list.
    panel.on_tableView_clicked(Compare::instance()->proxyModel()->index(0, column));
    // For the name cell no box comes and the watcher would go on waiting, with references to the
    // locals of this function. If it is already gone, the QPointer is null and the delete does
    // nothing.
    delete watcher;
    QCOMPARE(!question.isEmpty(), asked);
    if (asked)
        QCOMPARE(question, QStringLiteral("Remove from compare ?"));
    QCOMPARE(Compare::instance()->model()->rowCount(), left);
}

void TestCompareListWindow::compareAndAddSignals()
{
    CompareListWindow panel;
    Ui::CompareListWindow *ui = panel.form();
    compareListAdd(1, ExperimentTypes::FULL_SCAN, "Anna");
    compareListAdd(2, ExperimentTypes::FULL_SCAN, "Bert");
    // The spies are connected before the clicks. click() emits directly, so the counts can be read
    // right after it.
    QSignalSpy compare(&panel, &CompareListWindow::compare);
    QSignalSpy add(&panel, &CompareListWindow::addClicked);
    ui->CompareButton->click();
    QCOMPARE(compare.count(), 1);
    QCOMPARE(compare.first().first().toInt(), int(ExperimentTypes::FULL_SCAN));
    panel.setAddEnabled(false);
    QVERIFY(!ui->AddButton->isEnabled());
    panel.setAddEnabled(true);
    ui->AddButton->click();
    QCOMPARE(add.count(), 1);
}

void TestCompareListWindow::typesOfTheAccount()
{
    ExpTypesModel *types = ExpTypesModel::instance();
    types->onlyShowItems({int(ExperimentTypes::STRESSTEST_SCAN), int(ExperimentTypes::FULL_SCAN)});
    CompareListWindow panel;
    QComboBox *combo = panel.form()->ExpTypeComboBox;
    // The expected rows come from the model itself, so the order in which the types were granted
    // above does not matter.
    QCOMPARE(combo->count(), types->rowCount());
    for (int row = 0; row < types->rowCount(); ++row) {
        const QModelIndex index = types->index(row);
        QCOMPARE(combo->itemData(row).toInt(), types->data(index, ExpTypesModel::TypeRole).toInt());
        QCOMPARE(combo->itemText(row), types->data(index, Qt::DisplayRole).toString());
    }
    // The model is shared: the later tests expect the four types offered without an account.
    types->onlyShowItems({});
}

void TestCompareListWindow::topRowKeepsItsWidgetsApart_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("de") << "de";
    QTest::newRow("ru") << "ru";
    // The empty code loads no catalogue, so the source texts are measured.
    QTest::newRow("en") << "";
}

// The main window's compare page gives the panel at most 500 pixels, more
// only where its row needs them: the buttons stand beside the type chooser,
// never over it, and the chooser shows its whole text and its arrow.
void TestCompareListWindow::topRowKeepsItsWidgetsApart()
{
    QFETCH(QString, code);
    std::unique_ptr<TestSupport::CatalogueLanguage> language;
    if (!code.isEmpty()) {
        language = std::make_unique<TestSupport::CatalogueLanguage>(code);
        QVERIFY(language->isInstalled());
    }
    // The types in the language, as a switch of language rebuilds them.
    ExpTypesModel::instance()->loadItems();
    ExpTypesModel::instance()->onlyShowItems({});
    // Also runs when a check below returns early. The catalogue goes first, so that the reloaded
    // types take their source texts again. The page is declared later and is therefore destroyed
    // before this guard runs.
    const auto englishTypes = qScopeGuard([&language] {
        language.reset();
        ExpTypesModel::instance()->loadItems();
        ExpTypesModel::instance()->onlyShowItems({});
    });
    QWidget page;
    page.resize(1200, 700);
    // The page owns the panel as its child. It is looked up again below with findChild(), which
    // searches all levels under the page.
    ExpListView::placeComparePanel(new CompareListWindow(&page), page.size());
    auto *panel = page.findChild<CompareListWindow *>();
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    Ui::CompareListWindow *ui = panel->form();
    QComboBox *types = ui->ExpTypeComboBox;
    const QList<QWidget *> row{ui->AddButton, types, ui->ClearAllButton, ui->CompareButton};
    // Compares each pair once: with four widgets, six pairs.
    for (int i = 0; i < row.size(); ++i) {
        QVERIFY(row.at(i)->isVisible());
        for (int j = i + 1; j < row.size(); ++j)
            QVERIFY2(!row.at(i)->geometry().intersects(row.at(j)->geometry()),
                     qPrintable(QStringLiteral("%1 over %2")
                                        .arg(row.at(j)->objectName(), row.at(i)->objectName())));
    }
    QVERIFY2(types->width() >= types->sizeHint().width(),
             qPrintable(
                     QStringLiteral("%1 < %2").arg(types->width()).arg(types->sizeHint().width())));
    // QRect::right() is left + width - 1: a panel of 500 pixels placed at 700 ends at 1199, within
    // the page's 1200.
    QVERIFY(panel->geometry().right() <= page.width());
}

// The class with Q_OBJECT is declared in this source file, so its moc output has to be included
// here, after the class.
VELMORA_TEST_MAIN(TestCompareListWindow)
#include "tst_comparelistwindow.moc"

// The panel's title names the comparison, its button asks for it: in Russian
// a noun above, a verb on the button.
void TestCompareListWindow::titleAndButtonTranslateApart()
{
    // Installed before the panel is built, because the panel takes its texts while it is
    // constructed; it stays installed until the end of the test.
    const TestSupport::CatalogueLanguage russian(QStringLiteral("ru"));
    QVERIFY(russian.isInstalled());
    CompareListWindow panel;
    QCOMPARE(panel.windowTitle(), QString::fromUtf8("Сравнение"));
    QCOMPARE(panel.form()->CompareButton->text(), QString::fromUtf8("Сравнить"));
}
