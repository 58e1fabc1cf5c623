/*
 * Drives a ViewExpWidget the way a user would: it opens generated documents, presses buttons,
 * answers modal dialogs and checks which window, tool bar and document data result. A full-scan
 * file is written once and shared by the tests, and the rights are granted anew before each test,
 * so a test may take them away without disturbing the next. Control mostly enters through
 * openExperiment(), which keeps one window per document type and brings it back when the type
 * returns. A modal dialog blocks the call that opens it, so its answer has to be registered first.
 * The rendering tests also need the viewer on screen and its pending events handled.
 */
#include "tests/support/contrastprobe.h"
#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "app/thememanager.h"
#include "cloud/items/carditem.h"
#include "document/datafile.h"
#include "tests/app/modaldialog.h"
#include "tests/support/failedwrite.h"
#include "tests/windows/fullscanfixture.h"
#include "tests/windows/monwindowfixture.h"
#include "ui_energywindow.h"
#include "ui_viewexpwidget.h"
#include "windows/viewer/energywindow.h"
#include "windows/viewer/monwindow.h"
#include "windows/viewer/propertiesdialog.h"
#include "windows/viewer/viewexpwidget.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>

namespace {

using FullScanFixture::Options;

// A document of another type: an offline scan stored with that mode code.
QByteArray viewerOfflineDocument(int mode)
{
    using VdfTestFiles::item;
    // Two of these documents differ in current_mode alone. When windowsByType() passes 3 and then
    // 0, a different window can therefore come from nothing but the mode code.
    return VdfTestFiles::experiment("<offlineinfo>" + item("chipid", "C1")
                                    + item("current_mode", mode) + item("offline_data_string", "x")
                                    + "</offlineinfo>");
}

QSharedPointer<CardItem> viewerCard(const QString &name, int sex, const QDate &birthday)
{
    // The birthday may be an invalid QDate: cardFillsMissingUserInfo() passes QDate() for the case
    // where the file's own user information has to win.
    auto card = QSharedPointer<CardItem>::create();
    card->setName(name);
    card->setSex(sex);
    card->setBirthday(birthday);
    return card;
}

// Walks the layout of the tool bar container, so the result follows the order of the layout.
// Comparing it with a list of one bar proves both that this bar is shown and that no other is.
QList<QToolBar *> viewerVisibleToolBars(ViewExpWidget &viewer)
{
    QList<QToolBar *> bars;
    QLayout *layout = viewer.form()->ToolBarContainerLayout;
    for (int i = 0; i < layout->count(); ++i) {
        // A layout item without a widget, such as a spacer, gives a null pointer here; the cast
        // passes it on as null and the check below skips it.
        auto *bar = qobject_cast<QToolBar *>(layout->itemAt(i)->widget());
        // isHidden() tells whether the bar itself was hidden. isVisible() would be false for all
        // bars while the viewer is not on screen, and several tests never show it.
        if (bar && !bar->isHidden())
            bars.append(bar);
    }
    return bars;
}

// Answers the next properties dialog: edits it when asked, then saves or
// closes it; records what the dialog showed.
struct ViewerPropertiesSeen
{
    // The values are read before the dialog is edited, so they are what the user would first see,
    // not what the test typed.
    QString fileName;
    QString name;
    bool female = false;
    // Tells whether the dialog allowed editing at all; false is what editProperties(false) has to
    // lead to.
    bool editEnabled = false;
    QDate birthday;
};

// Only registers the answer, so it must be called before the dialog opens. The lambda copies the
// pointer, not the record, which means that seen has to outlive the dialog. A null newName or an
// invalid newBirthday leaves that field as the dialog filled it.
void answerViewerProperties(ViewerPropertiesSeen *seen, bool edit, const QString &newName,
                            const QDate &newBirthday = QDate())
{
    whenModalShown<PropertiesDialog>([=](PropertiesDialog *dialog) {
        seen->fileName = dialog->findChild<QLabel *>("FilenameLabel")->text();
        seen->name = dialog->findChild<QLineEdit *>("NameEdit")->text();
        seen->female = dialog->findChild<QRadioButton *>("FemaleButton")->isChecked();
        auto *editButton = dialog->findChild<QToolButton *>("EditButton");
        seen->editEnabled = editButton->isEnabled();
        seen->birthday = dialog->findChild<QDateEdit *>("BirthdayEdit")->date();
        auto *box = dialog->findChild<QDialogButtonBox *>("buttonBox");
        // A dialog that cannot be edited is closed even when the caller asked for an edit. Without
        // this branch the modal dialog would wait for a Save that the test cannot reach, and the
        // test would hang.
        if (!edit || !editButton->isEnabled()) {
            box->button(QDialogButtonBox::Close)->click();
            return;
        }
        // The fields are changed after the edit button was pressed, in the order a user has to
        // follow.
        editButton->click();
        // The test is for null, not for empty: QString() keeps the name, while an empty but
        // non-null string would clear it.
        if (!newName.isNull())
            dialog->findChild<QLineEdit *>("NameEdit")->setText(newName);
        if (newBirthday.isValid())
            dialog->findChild<QDateEdit *>("BirthdayEdit")->setDate(newBirthday);
        box->button(QDialogButtonBox::Save)->click();
    });
}

} // namespace

// Each slot builds its own viewer, so documents and windows do not leak from one test to the next.
// Shared are the folder, the full-scan file and process-wide state such as rights, theme and
// layout direction; a test that changes the theme or the direction sets it back itself.
class TestViewExpWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void startsOnEmptyLoadingPage();
    void opensFullScanInItsWindow();
    void sameFileLoadsOnce();
    void failedLoadChangesNothing();
    void windowsByType();
    void accountWithoutViewSharesPlainWindow();
    void cardFillsMissingUserInfo();
    void propertiesReadOnly();
    void propertiesEditedWithoutBirthday();
    void saveAs();
    void saveAsFailureKeepsDocument();
    void unwritableExperimentFileReported_data();
    void unwritableExperimentFileReported();
    void fullScreenInSplitter();
    void fullScreenInOtherParents();
    void expDataForwarded();
    void rendersInBothThemes();
    void overflowArrowFollowsTheReadingDirection_data();
    void overflowArrowFollowsTheReadingDirection();

private:
    // Holds the documents that the tests write and is deleted with the test object. The names in
    // it have to differ between tests, as with env.vdf and env2.vdf, or one test would overwrite
    // the file of another.
    QTemporaryDir m_dir;
    // Path of the shared full scan. Tests change the document in memory or save it under another
    // name, but must not write to this file, since others expect "Anna Berg" in it.
    QString m_fullScan;
};

// Runs once before the tests. The configuration is loaded before anything else here, and the full
// scan is written with the default options, which include a user name and a birthday.
void TestViewExpWidget::initTestCase()
{
    AppConfig::instance()->load(TestSupport::testDataDir() + QStringLiteral("config.ini"));
    m_fullScan = FullScanFixture::write(m_dir, QStringLiteral("fullscan.vdf"), Options());
}

// Runs before every test function and every data row. It undoes
// accountWithoutViewSharesPlainWindow(), which takes the rights away and does not give them back.
void TestViewExpWidget::init()
{
    FullScanFixture::grantRights(FullScanFixture::allRights());
}

void TestViewExpWidget::startsOnEmptyLoadingPage()
{
    ViewExpWidget viewer;
    Ui::ViewExpWidget *ui = viewer.form();
    QCOMPARE(ui->stackedWidget->currentWidget(), ui->LoadingPage);
    QVERIFY(ui->LoadingLabel->text().isEmpty());
    QVERIFY(!ui->FullViewButton->isEnabled());
    // The button must not take the keyboard focus when it is clicked, so key presses keep going to
    // the viewer or its window.
    QCOMPARE(ui->FullViewButton->focusPolicy(), Qt::NoFocus);
    QVERIFY(viewer.actions().contains(ui->actionExport));
    // With no document both ways of saving have to return false at once. No dialog answer is
    // registered here, so a file dialog opened by saveAs() would block the test.
    QVERIFY(!viewer.save());
    QVERIFY(!viewer.saveAs());
    // The progress is the first argument and the message the second, but the label shows them the
    // other way round: "40%" and "Loading..." become "Loading... 40%".
    viewer.showLoading(QStringLiteral("40%"), QStringLiteral("Loading..."));
    QCOMPARE(ui->LoadingLabel->text(), QStringLiteral("Loading... 40%"));
}

// The document of the full scan opens in the full-scan window with every
// view its data supports.
void TestViewExpWidget::opensFullScanInItsWindow()
{
    ViewExpWidget viewer;
    // The number and the comment come from the caller, not from the file; the checks below find
    // them again as expId() and comments() of the document.
    QVERIFY(viewer.openExperiment(m_fullScan, {}, 31, QStringLiteral("from the list")));
    auto *window = qobject_cast<EnergyWindow *>(viewer.currentWindow());
    QVERIFY(window);
    QCOMPARE(viewer.dataFile()->comments(), QStringLiteral("from the list"));
    QCOMPARE(viewer.dataFile()->expId(), 31);
    QVERIFY(viewer.form()->FullViewButton->isEnabled());
    QCOMPARE(viewerVisibleToolBars(viewer), QList<QToolBar *>{window->toolBar()});
    // The window's own tool bar has to be a child of the viewer's container, not of the window, or
    // it would not take part in the viewer's layout.
    QCOMPARE(window->toolBar()->parentWidget(), viewer.form()->ToolBarContainer);
    QCOMPARE(window->dataFile(), viewer.dataFile());
    // Hidden actions are views the data or the rights do not offer. The lists are compared with
    // their order, so moving a view in the tool bar fails this test just as dropping one does.
    QStringList offered;
    for (QAction *action : window->viewGroup()->actions()) {
        if (action->isVisible())
            offered.append(action->property("key").toString());
    }
    QCOMPARE(offered,
             QStringList({"lifestyle", "fullscan", "chakras", "yinyang", "vertebras", "doshas",
                          "teeth", "enneagram", "diagram", "diagrami", "balance", "analysis",
                          "fingers", "screening", "biorhytms", "products", "products2"}));
}

void TestViewExpWidget::sameFileLoadsOnce()
{
    ViewExpWidget viewer;
    QVERIFY(viewer.openExperiment(m_fullScan, {}, -1, QString()));
    // This name exists in memory alone. If the second opening read the file again, it would be
    // replaced by "Anna Berg"; that it survives proves that the load was skipped.
    viewer.dataFile()->setUserName(QStringLiteral("changed in memory"));
    QVERIFY(viewer.openExperiment(m_fullScan, {}, -1, QString()));
    QCOMPARE(viewer.dataFile()->userName(), QStringLiteral("changed in memory"));
    // Showing the loading page forgets the file name. The third opening then no longer matches an
    // open file, reads it from disk and drops the change made in memory.
    viewer.showLoading(QString(), QString());
    QVERIFY(viewer.fileName().isEmpty());
    QVERIFY(viewer.openExperiment(m_fullScan, {}, -1, QString()));
    QCOMPARE(viewer.dataFile()->userName(), QStringLiteral("Anna Berg"));
}

void TestViewExpWidget::failedLoadChangesNothing()
{
    ViewExpWidget viewer;
    QVERIFY(viewer.openExperiment(m_fullScan, {}, -1, QString()));
    // Kept as a plain pointer for comparison: the failed load must leave this very window in
    // front, not build a new one of the same type.
    ExpWindow *window = viewer.currentWindow();
    QVERIFY(!viewer.openExperiment(m_dir.filePath("missing.vdf"), {}, -1, QString()));
    QCOMPARE(viewer.currentWindow(), window);
    // The window stays but the file name is emptied. Had the name of the good file been kept, the
    // retry below would count as the same file and return true without loading anything.
    QVERIFY(viewer.fileName().isEmpty());
    QCOMPARE(viewerVisibleToolBars(viewer).size(), 1);
    // A retry of the good file loads it again.
    QVERIFY(viewer.openExperiment(m_fullScan, {}, -1, QString()));
}

void TestViewExpWidget::windowsByType()
{
    // Both offline documents open in a plain ExpWindow, so their class cannot tell them apart; the
    // test compares the window pointers instead.
    const QString calibration
            = VdfTestFiles::write(m_dir, "calibration.vdf", viewerOfflineDocument(3));
    const QString clip = VdfTestFiles::write(m_dir, "clip.vdf", viewerOfflineDocument(0));
    const QString environment = MonWindowFixture::writeRecording(m_dir, "env.vdf", 3);
    ViewExpWidget viewer;
    QVERIFY(viewer.openExperiment(calibration, {}, -1, QString()));
    ExpWindow *calibrationWindow = viewer.currentWindow();
    // Comparing the meta-objects demands exactly ExpWindow. A qobject_cast would also accept
    // derived classes such as EnergyWindow or MonWindow and would prove nothing.
    QCOMPARE(calibrationWindow->metaObject(), &ExpWindow::staticMetaObject);
    QVERIFY(viewer.openExperiment(clip, {}, -1, QString()));
    QVERIFY(viewer.currentWindow() != calibrationWindow);
    QCOMPARE(viewer.currentWindow()->metaObject(), &ExpWindow::staticMetaObject);
    // Going back to a type seen before has to bring back the window built for it, though the
    // clip's window was in front in between.
    QVERIFY(viewer.openExperiment(calibration, {}, -1, QString()));
    QCOMPARE(viewer.currentWindow(), calibrationWindow);

    QVERIFY(viewer.openExperiment(m_fullScan, {}, -1, QString()));
    ExpWindow *full = viewer.currentWindow();
    QVERIFY(viewer.openExperiment(environment, {}, -1, QString()));
    auto *monitoring = qobject_cast<MonWindow *>(viewer.currentWindow());
    QVERIFY(monitoring);
    // The area and intensity plots are shown first.
    QList<bool> shown;
    // The viewer is not on screen, so the plots are asked whether they were hidden, not whether
    // they are visible. The five entries stand in the order of the plot list.
    for (const MultiPlotWidget::PlotEntry *entry : monitoring->plotWidget()->entries())
        shown.append(!entry->plot->isHidden());
    QCOMPARE(shown, QList<bool>({true, true, false, false, false}));
    // Only the window in front shows its tool bar.
    QCOMPARE(viewerVisibleToolBars(viewer), QList<QToolBar *>{monitoring->toolBar()});
    QVERIFY(viewer.openExperiment(m_fullScan, {}, -1, QString()));
    QCOMPARE(viewer.currentWindow(), full);
    QCOMPARE(viewerVisibleToolBars(viewer), QList<QToolBar *>{full->toolBar()});
    // One window each for the calibration, the clip, the full scan and the environment recording.
    // The repeated openings of the calibration and the full scan added none.
    QCOMPARE(viewer.windows().size(), 4);
}

void TestViewExpWidget::accountWithoutViewSharesPlainWindow()
{
    // The rights have to go before the viewer opens a document, since the kind of window is chosen
    // while opening. init() grants them again for the next test.
    FullScanFixture::grantRights({}, false);
    const QString environment = MonWindowFixture::writeRecording(m_dir, "env2.vdf", 3);
    ViewExpWidget viewer;
    QVERIFY(viewer.openExperiment(m_fullScan, {}, -1, QString()));
    ExpWindow *window = viewer.currentWindow();
    QCOMPARE(window->metaObject(), &ExpWindow::staticMetaObject);
    QVERIFY(viewer.openExperiment(environment, {}, -1, QString()));
    // Without the rights the document type no longer matters: a full scan and an environment
    // recording, which have windows of their own otherwise, share one plain window, kept under the
    // key -1.
    QCOMPARE(viewer.currentWindow(), window);
    QCOMPARE(viewer.windows().keys(), QList<int>{-1});
}

void TestViewExpWidget::cardFillsMissingUserInfo()
{
    Options options;
    options.userInfo = false;
    const QString path = FullScanFixture::write(m_dir, "nouser.vdf", options);
    ViewExpWidget viewer;
    // The spy is set up before the file is opened, which works because the viewer has its DataFile
    // from the start and keeps the same object while loading.
    QSignalSpy names(viewer.dataFile(), &DataFile::userNameChanged);
    QVERIFY(viewer.openExperiment(path, viewerCard("Card Name", 1, QDate(1970, 5, 6)), -1,
                                  QString()));
    QCOMPARE(viewer.dataFile()->userName(), QStringLiteral("Card Name"));
    QCOMPARE(viewer.dataFile()->userSex(), 1);
    QCOMPARE(viewer.dataFile()->userBirthday(), QDate(1970, 5, 6));
    // The name reaches listeners once. A load that first announced the file's empty name and then
    // the card's would count 2.
    QCOMPARE(names.count(), 1);
    // A file with user information replaces the card's.
    QVERIFY(viewer.openExperiment(m_fullScan, viewerCard("Card Name", 1, QDate()), -1, QString()));
    QCOMPARE(viewer.dataFile()->userName(), QStringLiteral("Anna Berg"));
}

void TestViewExpWidget::propertiesReadOnly()
{
    ViewExpWidget viewer;
    QVERIFY(viewer.openExperiment(m_fullScan, {}, -1, QString()));
    ViewerPropertiesSeen seen;
    // An edit is asked for on purpose although the dialog is read-only: the helper finds the edit
    // button disabled and closes the dialog, so "Other" must not reach the document.
    answerViewerProperties(&seen, true, QStringLiteral("Other"));
    QVERIFY(!viewer.editProperties(false));
    QVERIFY(!seen.editEnabled);
    QCOMPARE(seen.name, QStringLiteral("Anna Berg"));
    QCOMPARE(seen.fileName, viewer.dataFile()->defaultSaveFileName(QStringLiteral("vdf")));
    QCOMPARE(seen.birthday, QDate(1980, 2, 3));
    QCOMPARE(viewer.dataFile()->userName(), QStringLiteral("Anna Berg"));

    // The same record is filled again by the second dialog. No birthday is passed, so saving has
    // to leave 1980-02-03 as it was.
    answerViewerProperties(&seen, true, QStringLiteral("Anna Lind"));
    QVERIFY(viewer.editProperties(true));
    QCOMPARE(viewer.dataFile()->userName(), QStringLiteral("Anna Lind"));
    QCOMPARE(viewer.dataFile()->userBirthday(), QDate(1980, 2, 3));
}

void TestViewExpWidget::propertiesEditedWithoutBirthday()
{
    Options options;
    // An empty birthday in the file, unlike userInfo = false, keeps the rest of the user
    // information and leaves just the date invalid.
    options.birthday = "";
    const QString path = FullScanFixture::write(m_dir, "nobirthday.vdf", options);
    ViewExpWidget viewer;
    QVERIFY(viewer.openExperiment(path, {}, -1, QString()));
    QVERIFY(!viewer.dataFile()->birthdayValid());

    ViewerPropertiesSeen seen;
    // Only the name is changed. The date field still holds some valid date, because a QDateEdit
    // cannot be empty, and saving must not write that date into the document.
    answerViewerProperties(&seen, true, QStringLiteral("Anna B."));
    QVERIFY(viewer.editProperties(true));
    QCOMPARE(viewer.dataFile()->userName(), QStringLiteral("Anna B."));
    // The date the dialog could not leave empty is not taken as a birthday.
    QVERIFY(!viewer.dataFile()->birthdayValid());

    // A date the user chose is.
    answerViewerProperties(&seen, true, QString(), QDate(1990, 1, 2));
    QVERIFY(viewer.editProperties(true));
    QCOMPARE(viewer.dataFile()->userBirthday(), QDate(1990, 1, 2));
}

void TestViewExpWidget::saveAs()
{
    ViewExpWidget viewer;
    QVERIFY(viewer.openExperiment(m_fullScan, {}, -1, QString()));
    FileDialogSeen seen;
    // An empty path stands for a cancelled dialog. The title and the filters are recorded all the
    // same, and the document has to keep its file name.
    answerFileDialog(QString(), &seen);
    QVERIFY(!viewer.saveAs());
    QCOMPARE(seen.title, QStringLiteral("Save As"));
    QCOMPARE(seen.nameFilters, QStringList({"Velmora Ostrela files (*.vdf)", "All Files (*)"}));
    QCOMPARE(viewer.dataFile()->fileName(), m_fullScan);

    // Ctrl+Shift+E is the same operation.
    const QString target = m_dir.filePath("copy.vdf");
    answerFileDialog(target);
    viewer.form()->actionExport->trigger();
    QCOMPARE(viewer.dataFile()->fileName(), target);
    // The copy is read back by a separate DataFile, so the check depends on what was written to
    // disk and not on what the viewer holds in memory.
    DataFile copy;
    QVERIFY(copy.load(target));
    QCOMPARE(copy.userName(), QStringLiteral("Anna Berg"));
}

void TestViewExpWidget::saveAsFailureKeepsDocument()
{
    ViewExpWidget viewer;
    QVERIFY(viewer.openExperiment(m_fullScan, {}, -1, QString()));
    // The edit is unsaved, so losing it or reading the old file again after the failed save would
    // show in the user name.
    viewer.dataFile()->setUserName(QStringLiteral("Edited"));
    // The folders on the way to this file do not exist, which makes the write fail on every
    // platform without touching permissions.
    const QString target = m_dir.filePath("no/such/folder/copy.vdf");
    answerFileDialog(target);
    QString warning;
    // The message box opens inside saveAs(), after the file dialog was answered. Both answers are
    // therefore registered before the call.
    whenModalShown<QMessageBox>([&warning](QMessageBox *box) {
        warning = box->text();
        box->accept();
    });
    QVERIFY(!viewer.saveAs());
    QVERIFY2(warning.contains(target), qPrintable(warning));
    QCOMPARE(viewer.dataFile()->fileName(), m_fullScan);
    QCOMPARE(viewer.dataFile()->userName(), QStringLiteral("Edited"));
}

void TestViewExpWidget::unwritableExperimentFileReported_data()
{
    // One row for each way a write can fail; the row's value is fetched below as an int and turned
    // back into a FailedWrite.
    addFailedWriteRows();
}

void TestViewExpWidget::unwritableExperimentFileReported()
{
    // An experiment file that cannot be written whole (a read-only folder, a
    // full disk) is reported, the document keeps its own file, and no partly
    // written file takes the name of the old one.
    QFETCH(int, failedWrite);
    ViewExpWidget viewer;
    QVERIFY(viewer.openExperiment(m_fullScan, {}, -1, QString()));
    // The local variable made by QFETCH hides the function of the same name, hence the leading
    // "::". The data tag gives each row its own path. Inside the lambda the dialog's answer comes
    // before the trigger, since the action does not return until the dialog is closed.
    const FailedWriteOutcome outcome
            = ::failedWrite(FailedWrite(failedWrite),
                            m_dir.filePath(QStringLiteral("out_") + QTest::currentDataTag()),
                            QStringLiteral("copy.vdf"), [&viewer](const QString &path) {
                                answerFileDialog(path);
                                viewer.form()->actionExport->trigger();
                            });
    QVERIFY(outcome.refused);
    QVERIFY2(outcome.message.startsWith(QStringLiteral("Save As/The file ")),
             qPrintable(outcome.message));
    QVERIFY(outcome.message.endsWith(QStringLiteral("copy.vdf could not be written.")));
    QVERIFY(outcome.leftAlone);
    QCOMPARE(viewer.dataFile()->fileName(), m_fullScan);
}

void TestViewExpWidget::fullScreenInSplitter()
{
    // The splitter lives on the stack and owns the viewer once it was added. In full screen the
    // viewer has no parent, so it must be back in the splitter before the test ends for the
    // splitter to delete it.
    QSplitter splitter;
    auto *left = new QWidget;
    splitter.addWidget(left);
    auto *viewer = new ViewExpWidget;
    splitter.addWidget(viewer);
    splitter.show();
    // Without a window shown: no title or logo.
    viewer->on_FullViewButton_clicked();
    QVERIFY(viewer->isFullView());
    QVERIFY(viewer->isFullScreen());
    QVERIFY(viewer->parentWidget() == nullptr);
    // Still two: something holds the viewer's place while it is away, so that it can return to
    // index 1 and not to the end.
    QCOMPARE(splitter.count(), 2);
    QCOMPARE(viewer->form()->FullViewButton->text(), QStringLiteral("Back"));
    viewer->on_FullViewButton_clicked();
    QCOMPARE(splitter.widget(1), viewer);

    QVERIFY(viewer->openExperiment(m_fullScan, {}, -1, QString()));
    QToolBar *bar = viewer->currentToolBar();
    // The number of actions before full screen is also the index of the first one added. With n
    // actions before, the title sits at index n and the bar holds n + 3.
    const int actions = bar->actions().size();
    viewer->form()->FullViewButton->click();
    QCOMPARE(bar->actions().size(), actions + 3);
    auto *title = qobject_cast<QLabel *>(bar->widgetForAction(bar->actions().at(actions)));
    QVERIFY(title);
    // The scan as it reads ("09:05"), not as a file name ("09_05").
    QCOMPARE(title->text(), QStringLiteral("  2021-03-03 09:05 - Anna Berg"));
    // The full-screen viewer refuses to close.
    QVERIFY(!viewer->close());
    QVERIFY(viewer->isFullView());
    // Escape leaves full screen.
    viewer->activateWindow();
    // A key press is meant for the active window and its focus widget. Both are set by hand,
    // because a test platform without a window manager may not activate the viewer.
    QApplication::setActiveWindow(viewer);
    viewer->setFocus();
    QTest::keyClick(viewer, Qt::Key_Escape);
    QVERIFY(!viewer->isFullView());
    QCOMPARE(splitter.widget(1), viewer);
    QCOMPARE(splitter.count(), 2);
    // Leaving full screen has to take its additions off the tool bar again, or they would pile up
    // with every change.
    QCOMPARE(bar->actions().size(), actions);
    QCOMPARE(viewer->form()->FullViewButton->text(), QStringLiteral("Full screen"));
    // Outside full screen Escape does nothing.
    QTest::keyClick(viewer, Qt::Key_Escape);
    QVERIFY(!viewer->isFullView());
    QCOMPARE(splitter.widget(1), viewer);
}

void TestViewExpWidget::fullScreenInOtherParents()
{
    // In a plain layout the viewer comes back to its place.
    QWidget host;
    auto *layout = new QHBoxLayout(&host);
    auto *before = new QLabel("before");
    auto *viewer = new ViewExpWidget;
    auto *after = new QLabel("after");
    layout->addWidget(before);
    layout->addWidget(viewer);
    layout->addWidget(after);
    host.show();
    QVERIFY(viewer->openExperiment(m_fullScan, {}, -1, QString()));
    viewer->form()->FullViewButton->click();
    QVERIFY(viewer->isFullScreen());
    QCOMPARE(layout->count(), 3);
    QVERIFY(layout->itemAt(1)->widget() != viewer);
    viewer->form()->FullViewButton->click();
    QCOMPARE(viewer->parentWidget(), &host);
    QCOMPARE(layout->itemAt(1)->widget(), viewer);
    QCOMPARE(layout->count(), 3);
    QVERIFY(viewer->isVisible());

    // A top-level viewer simply goes full screen and back.
    ViewExpWidget alone;
    alone.show();
    QVERIFY(alone.openExperiment(m_fullScan, {}, -1, QString()));
    alone.form()->FullViewButton->click();
    QVERIFY(alone.isFullScreen());
    alone.form()->FullViewButton->click();
    QVERIFY(!alone.isFullScreen());
    QVERIFY(alone.isVisible());
}

void TestViewExpWidget::expDataForwarded()
{
    ViewExpWidget viewer;
    QVERIFY(viewer.openExperiment(m_fullScan, {}, -1, QString()));
    QSignalSpy spy(&viewer, &ViewExpWidget::expDataChanged);
    // The signal is sent by hand from the inner window, so the test covers the viewer's forwarding
    // and not the reasons for which a window sends it.
    emit viewer.currentWindow()->expDataChanged(viewer.currentWindow());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(qvariant_cast<QObject *>(spy.first().first()),
             static_cast<QObject *>(viewer.currentWindow()));
}

// Every page of the full scan on screen, in both themes: the pages and their
// pictures get room, the tool bar shows its views, every text can be read.
void TestViewExpWidget::rendersInBothThemes()
{
    ThemeManager::instance()->init(QStringLiteral(":/theme"), QStringLiteral("light"),
                                   QStringLiteral("dark"));
    const QString shotDir = qEnvironmentVariable("VELMORA_SHOT_DIR");
    // The light theme comes first. A new viewer is built after each change, so its pages are
    // created under the theme they are checked in.
    for (const bool dark : {false, true}) {
        ThemeManager::instance()->setDark(dark);
        ViewExpWidget viewer;
        viewer.resize(1280, 760);
        QVERIFY(viewer.openExperiment(m_fullScan, {}, 31, QString()));
        viewer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        auto *window = qobject_cast<EnergyWindow *>(viewer.currentWindow());
        QVERIFY(window);
        // The views that do not fit are behind the overflow button.
        auto *more = window->toolBar()->findChild<QToolButton *>("qt_toolbar_ext_button");
        QVERIFY(more && more->isVisible());
        for (QAction *action : window->viewGroup()->actions()) {
            if (!action->isVisible())
                continue;
            action->trigger();
            // Lets the layout and the painting caused by the page change run before sizes are
            // measured and texts are compared with their background.
            QCoreApplication::processEvents();
            QWidget *page = window->form()->stackedWidget->currentWidget();
            QVERIFY(page->width() > 600 && page->height() > 300);
            // Every text of the view stands out from what it is drawn on.
            const QStringList unreadable = TestSupport::Contrast::unreadableTexts(&viewer);
            QVERIFY2(unreadable.isEmpty(),
                     qPrintable(action->property("key").toString() + QStringLiteral(": ")
                                + unreadable.join(QStringLiteral("; "))));
            // The picture is taken even when no folder is set, so each page is painted in full in
            // any run; VELMORA_SHOT_DIR decides only whether it is kept.
            const QImage shot = viewer.grab().toImage();
            if (!shotDir.isEmpty())
                shot.save(QStringLiteral("%1/viewer_%2_%3.png")
                                  .arg(shotDir,
                                       dark ? QStringLiteral("dark") : QStringLiteral("light"),
                                       action->property("key").toString()));
        }
        // Full screen: the document's name and the logo on the tool bar.
        viewer.form()->FullViewButton->click();
        QCoreApplication::processEvents();
        if (!shotDir.isEmpty())
            viewer.grab().save(
                    QStringLiteral("%1/viewer_%2_fullscreen.png")
                            .arg(shotDir, dark ? QStringLiteral("dark") : QStringLiteral("light")));
        viewer.form()->FullViewButton->click();
        ThemeManager::instance()->setDark(false);
    }
}

void TestViewExpWidget::overflowArrowFollowsTheReadingDirection_data()
{
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<QString>("arrow");
    QTest::newRow("left to right") << false << QStringLiteral("arrow-right.svg");
    QTest::newRow("right to left") << true << QStringLiteral("arrow-left.svg");
}

// The views that do not fit lie behind the overflow button, which points
// the way the views run: to the left in Arabic.
void TestViewExpWidget::overflowArrowFollowsTheReadingDirection()
{
    QFETCH(bool, rightToLeft);
    QFETCH(QString, arrow);
    ThemeManager::instance()->init(QStringLiteral(":/theme"), QStringLiteral("light"),
                                   QStringLiteral("dark"));
    ThemeManager::instance()->setDark(false);
    QApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    // The direction belongs to the whole application. The guard sets it back also when a QVERIFY
    // below leaves the function early, so later tests do not run mirrored.
    const auto backToLeftToRight
            = qScopeGuard([] { QApplication::setLayoutDirection(Qt::LeftToRight); });
    ViewExpWidget viewer;
    viewer.resize(800, 600);
    QVERIFY(viewer.openExperiment(m_fullScan, {}, 31, QString()));
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    auto *window = qobject_cast<EnergyWindow *>(viewer.currentWindow());
    QVERIFY(window);
    auto *more = window->toolBar()->findChild<QToolButton *>("qt_toolbar_ext_button");
    QVERIFY(more && more->isVisible());
    QCOMPARE(more->layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    // Both icons are drawn at the button's own size, so the images can be compared pixel by pixel
    // without any scaling between them.
    const QSize size = more->iconSize();
    const QImage shown = more->icon().pixmap(size).toImage();
    const QImage expected
            = QIcon(QStringLiteral(":/theme/light/controls/") + arrow).pixmap(size).toImage();
    // Two null images compare equal. Without this check a wrong resource path together with a
    // button that has no icon would pass.
    QVERIFY(!expected.isNull());
    QCOMPARE(shown, expected);
}

// The class is declared in this source file, so the code moc generates for its Q_OBJECT macro is
// included below it, where the class is already known.
VELMORA_TEST_MAIN(TestViewExpWidget)
#include "tst_viewexpwidget.moc"
