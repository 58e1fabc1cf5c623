/*
 * Tests the window that shows one experiment file: opening, refusing, saving under a new name,
 * editing the client data and keeping its size. Two fixture files written once in initTestCase()
 * serve the tests that leave them unchanged; tests that rewrite a file make their own. showFile()
 * returns a window on the heap, or null for a refused file, and cleanup() deletes those still
 * there. Dialogs block the action that opens them, so answers are armed first and the action is
 * triggered afterwards. The outcome is then read from the file on disk, from the viewer's document
 * or from the window.
 */
#include "tests/support/contrastprobe.h"
#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "app/thememanager.h"
#include "document/datafile.h"
#include "tests/app/modaldialog.h"
#include "tests/windows/fullscanfixture.h"
#include "tests/windows/stresstestfixture.h"
#include "ui_singleexperimentwindow.h"
#include "widgets/exttextedit.h"
#include "windows/detail/editdocumentwindow.h"
#include "windows/detail/parameterswindow.h"
#include "windows/detail/singleexperimentwindow.h"
#include "windows/viewer/energywindow.h"
#include "windows/viewer/propertiesdialog.h"
#include "windows/viewer/viewexpwidget.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>

namespace {

// Finds the windows through the application, so those opened by showFile() are included even if a
// test kept no pointer to them. Hidden windows count too, as long as they are not deleted.
QList<SingleExperimentWindow *> singleExpWindows()
{
    QList<SingleExperimentWindow *> windows;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<SingleExperimentWindow *>(widget))
            windows.append(window);
    }
    return windows;
}

// Answers the next properties dialog: Close, or Edit, the new name (when
// not null) and Save.
void singleExpAnswerProperties(bool edit, const QString &newName = QString())
{
    // Only arms the answer; call it before the action that opens the dialog. The lambda captures
    // by value because it runs after this function has returned, when its parameters are gone.
    whenModalShown<PropertiesDialog>([=](PropertiesDialog *dialog) {
        auto *box = dialog->findChild<QDialogButtonBox *>("buttonBox");
        auto *editButton = dialog->findChild<QToolButton *>("EditButton");
        // Without the right to edit, the dialog is closed even if an edit was asked for. The test
        // would then fail on its later checks instead of hanging in the dialog.
        if (!edit || !editButton->isEnabled()) {
            box->button(QDialogButtonBox::Close)->click();
            return;
        }
        // Edit has to be clicked first: the Save button is in the box only in edit mode.
        editButton->click();
        // Null and empty differ here: a null name leaves the field as it is, an empty one would
        // clear it.
        if (!newName.isNull())
            dialog->findChild<QLineEdit *>("NameEdit")->setText(newName);
        box->button(QDialogButtonBox::Save)->click();
    });
}

void singleExpSaveShot(QWidget *widget, const QString &name)
{
    const QString dir = qEnvironmentVariable("VELMORA_SHOT_DIR");
    if (!dir.isEmpty())
        widget->grab().save(QStringLiteral("%1/%2.png").arg(dir, name));
}

} // namespace

// Each test opens its own windows, while the folder and the two fixture paths are shared by the
// whole run.
class TestSingleExperimentWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void construction();
    void geometryOfTheWindowClosedLast();
    void opensFiles();
    void closeAsksForATypedReport_data();
    void closeAsksForATypedReport();
    void refusedFilesShowNothing_data();
    void refusedFilesShowNothing();
    void saveUnderNewName();
    void infoCancelled();
    void infoSavesTheFile();
    void infoOnUnwritableFileKeepsEdits();
    void fileWithoutUserInfoGetsNoBirthday();
    void rendersInBothThemes();

private:
    // Lives as long as the test object and removes its files at the end. Tests that write here use
    // file names of their own, so that they don't disturb each other.
    QTemporaryDir m_dir;
    // Shared by several tests, so it must not be saved over; infoCancelled() checks that its bytes
    // stay the same.
    QString m_fullScan;
    QString m_stressTest;
};

// Runs once, before the first test. The configuration is loaded here because init() changes it
// before each test.
void TestSingleExperimentWindow::initTestCase()
{
    AppConfig::instance()->load(TestSupport::testDataDir() + QStringLiteral("config.ini"));
    QVERIFY(m_dir.isValid());
    m_fullScan = FullScanFixture::write(m_dir, QStringLiteral("full scan.vdf"),
                                        FullScanFixture::Options());
    m_stressTest = StressTestFixture::write(m_dir, QStringLiteral("stress.vdf"),
                                            StressTestFixture::Options());
}

// Gives each test the same start: full rights, so that Edit is enabled in the properties dialog,
// and no stored geometry, so that a new window opens at the form's 700 by 450.
void TestSingleExperimentWindow::init()
{
    FullScanFixture::grantRights(FullScanFixture::allRights());
    AppConfig::instance()->remove(QStringLiteral("sewin/geometry_se"));
}

// Runs after failed tests as well, so windows left by an early return don't turn up in the count
// of the next test. They are deleted directly and not closed, so no question about unsaved changes
// can come up.
void TestSingleExperimentWindow::cleanup()
{
    qDeleteAll(singleExpWindows());
}

void TestSingleExperimentWindow::construction()
{
    // On the stack, and so not to be closed: WA_DeleteOnClose, checked below, would delete it a
    // second time.
    SingleExperimentWindow window;
    Ui::SingleExperimentWindow *ui = window.form();
    QCOMPARE(window.objectName(), QStringLiteral("SingleExperimentWindow"));
    QVERIFY(window.testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(window.size(), QSize(700, 450));
    QCOMPARE(window.centralWidget(), ui->MainLayoutWidget);
    QCOMPARE(ui->MainLayout->spacing(), 0);
    QCOMPARE(ui->MainLayout->contentsMargins(), QMargins());

    QToolBar *bar = ui->toolBar;
    QCOMPARE(window.toolBarArea(bar), Qt::TopToolBarArea);
    QCOMPARE(bar->windowTitle(), QStringLiteral("toolBar"));
    QVERIFY(!bar->isMovable());
    QVERIFY(!bar->isFloatable());
    QCOMPARE(bar->iconSize(), QSize(24, 24));
    QCOMPARE(bar->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    QCOMPARE(bar->property("class").toString(),
             QStringLiteral("notop_border noright_border noleft_border"));
    // The separator counts as an action too, hence three entries for two buttons.
    const QList<QAction *> actions = bar->actions();
    QCOMPARE(actions.size(), 3);
    QCOMPARE(actions.at(0), ui->actionSave);
    QVERIFY(actions.at(1)->isSeparator());
    QCOMPARE(actions.at(2), ui->actionInfo);
    QCOMPARE(ui->actionSave->text(), QStringLiteral("Save"));
    QCOMPARE(ui->actionInfo->text(), QStringLiteral("Info"));

    // The viewer fills the window, without its full-screen button.
    QCOMPARE(ui->MainLayout->indexOf(window.viewer()), 0);
    QCOMPARE(window.viewer()->parentWidget(), ui->MainLayoutWidget);
    auto *fullView = window.viewer()->findChild<QToolButton *>(QStringLiteral("FullViewButton"));
    // The window is not shown in this test, so isVisible() would be false for any button.
    // isHidden() tells that this one was hidden itself and will stay so when the window appears.
    QVERIFY(fullView && fullView->isHidden());
}

void TestSingleExperimentWindow::geometryOfTheWindowClosedLast()
{
    AppConfig *config = AppConfig::instance();
    SingleExperimentWindow *first = SingleExperimentWindow::showFile(m_stressTest);
    QVERIFY(first);
    QVERIFY(QTest::qWaitForWindowExposed(first));
    // init() removed the stored geometry, so the first window has the size of the form.
    QCOMPARE(first->size(), QSize(700, 450));
    first->resize(920, 530);
    SingleExperimentWindow *second = SingleExperimentWindow::showFile(m_fullScan);
    QVERIFY(second);
    QVERIFY(QTest::qWaitForWindowExposed(second));
    second->resize(960, 580);

    // Closed, each window goes and stores its geometry; the last one counts.
    QPointer<SingleExperimentWindow> firstGone(first);
    QPointer<SingleExperimentWindow> secondGone(second);
    // The order of closing decides, not that of opening. The second window stores 960 by 580, then
    // the first replaces it with 920 by 530, which the next window must take.
    second->close();
    first->close();
    // A closed window is deleted later, from the event loop. QTRY_VERIFY keeps that loop running
    // until both guarded pointers have become null.
    QTRY_VERIFY(!firstGone && !secondGone);
    QVERIFY(config->contains(QStringLiteral("sewin/geometry_se")));
    SingleExperimentWindow next;
    QCOMPARE(next.size(), QSize(920, 530));

    // A damaged value leaves the form's size.
    config->setValue(QStringLiteral("sewin/geometry_se"), QByteArray("damaged"));
    SingleExperimentWindow damaged;
    QCOMPARE(damaged.size(), QSize(700, 450));
}

// The answer to the question, and whether the window is gone afterwards. Cancel must keep the
// window and the editor, Discard must remove both.
void TestSingleExperimentWindow::closeAsksForATypedReport_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");
    QTest::newRow("cancelled") << int(QMessageBox::Cancel) << false;
    QTest::newRow("discarded") << int(QMessageBox::Discard) << true;
}

// A report editor is a child of the full-scan window in the file's window:
// closing that window, which deletes the editor, asks first.
void TestSingleExperimentWindow::closeAsksForATypedReport()
{
    QFETCH(int, answer);
    QFETCH(bool, closed);
    QPointer<SingleExperimentWindow> window = SingleExperimentWindow::showFile(m_fullScan);
    QVERIFY(window);
    auto *scan = qobject_cast<EnergyWindow *>(window->viewer()->currentWindow());
    QVERIFY(scan);
    // The scan window is the parent, so the editor is destroyed together with the file's window.
    // The guarded pointer shows below whether that happened.
    QPointer<EditDocumentWindow> editor
            = new EditDocumentWindow(QStringLiteral("energyfullreport"), scan);
    editor->setHtml(QStringLiteral("<p>Report</p>"), QStringLiteral("Report"));
    editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(editor));
    QTest::keyClicks(editor->editor(), QStringLiteral("Seen. "));

    QString asked;
    // Armed before close(), which does not return until the question is answered. The text is
    // copied out because the box may not outlive the click.
    whenModalShown<QMessageBox>([&asked, answer](QMessageBox *box) {
        asked = box->text();
        box->button(QMessageBox::StandardButton(answer))->click();
    });
    // close() returns false when the window refuses the close event, as it must after Cancel.
    QCOMPARE(window->close(), closed);
    // WA_DeleteOnClose deletes through a posted event, which would wait for the event loop.
    // Sending it here makes the guarded pointers null before they are checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(asked,
             QStringLiteral("The document has been modified.\nDo you want to save your changes?"));
    QCOMPARE(window.isNull(), closed);
    QCOMPARE(editor.isNull(), closed);
    // After Cancel the typed text must still be in the editor, at the front where it was typed.
    if (!closed)
        QVERIFY(editor->editor()->toPlainText().startsWith(QStringLiteral("Seen. ")));
}

void TestSingleExperimentWindow::opensFiles()
{
    SingleExperimentWindow *window = SingleExperimentWindow::showFile(m_fullScan);
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("full scan.vdf"));
    // The kind of experiment selects the window inside the viewer: the full scan opens an
    // EnergyWindow, the stress test below a ParametersWindow.
    QVERIFY(qobject_cast<EnergyWindow *>(window->viewer()->currentWindow()));
    // The file's own client data stand.
    QCOMPARE(window->viewer()->dataFile()->userName(), QStringLiteral("Anna Berg"));
    QCOMPARE(window->viewer()->dataFile()->expId(), -1);

    // Every file in a window of its own.
    SingleExperimentWindow *stress = SingleExperimentWindow::showFile(m_stressTest);
    QVERIFY(stress && stress != window);
    QVERIFY(qobject_cast<ParametersWindow *>(stress->viewer()->currentWindow()));
    QCOMPARE(stress->windowTitle(), QStringLiteral("stress.vdf"));
    // The count is exact because cleanup() removed the windows of earlier tests.
    QCOMPARE(singleExpWindows().size(), 2);
}

// Four ways to fail: no path at all, a path without a file, a file that is not XML, and
// well-formed XML with a different root element.
void TestSingleExperimentWindow::refusedFilesShowNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty name") << QString() << QByteArray();
    QTest::newRow("missing file") << "missing.vdf" << QByteArray();
    QTest::newRow("not an experiment") << "notes.vdf" << QByteArray("just some text\n");
    QTest::newRow("foreign root") << "other.vdf" << QByteArray("<other><expinfo/></other>\n");
}

void TestSingleExperimentWindow::refusedFilesShowNothing()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QString path;
    if (!name.isEmpty()) {
        path = m_dir.filePath(name);
        // An empty content means that the file is not created, which makes the "missing file" row.
        // For the empty name the path stays empty as well.
        if (!content.isEmpty())
            TestSupport::writeFile(path, content);
    }
    // A message would stop the test here; none may come.
    QPointer<QTimer> watch = whenModalShown<QDialog>([](QDialog *dialog) {
        QFAIL("a dialog came up");
        dialog->reject();
    });
    QVERIFY(!SingleExperimentWindow::showFile(path));
    // Gives a dialog that was only posted the chance to appear while the watch is still on.
    QCoreApplication::processEvents();
    // A watch left behind could catch a dialog of a later test. If it is already gone, the guarded
    // pointer is null and the delete does nothing.
    delete watch.data();
    QVERIFY(singleExpWindows().isEmpty());

    // The same refusal seen from openFile(): it returns false and leaves the window without a
    // title. The row with the empty path skips this part.
    if (!path.isEmpty()) {
        SingleExperimentWindow window;
        QVERIFY(!window.openFile(path));
        QVERIFY(window.windowTitle().isEmpty());
    }
}

void TestSingleExperimentWindow::saveUnderNewName()
{
    SingleExperimentWindow *window = SingleExperimentWindow::showFile(m_stressTest);
    QVERIFY(window);
    const QByteArray before = TestSupport::fileBytes(m_stressTest);

    // Cancelled: nothing written, the title stays.
    FileDialogSeen seen;
    // The empty answer stands for Cancel. seen notes what the file dialog offered, so title and
    // proposed name can be checked afterwards.
    answerFileDialog(QString(), &seen);
    window->form()->actionSave->trigger();
    QCOMPARE(seen.title, QStringLiteral("Save As"));
    // value(0) gives an empty string if nothing was proposed, so the test then fails on the
    // comparison and doesn't crash on an empty list.
    QCOMPARE(QFileInfo(seen.selectedFiles.value(0)).fileName(),
             window->viewer()->dataFile()->defaultSaveFileName(QStringLiteral("vdf")));
    QCOMPARE(TestSupport::fileBytes(m_stressTest), before);
    QCOMPARE(window->windowTitle(), QStringLiteral("stress.vdf"));

    // A new name: the document goes there; the title keeps the opened name.
    const QString copy = m_dir.filePath(QStringLiteral("stress copy.vdf"));
    answerFileDialog(copy);
    window->form()->actionSave->trigger();
    // From here on the document belongs to the copy, so a later save would go there and not to the
    // file that was opened.
    QCOMPARE(window->viewer()->dataFile()->fileName(), copy);
    QCOMPARE(window->windowTitle(), QStringLiteral("stress.vdf"));
    DataFile written;
    QVERIFY(written.load(copy));
    QCOMPARE(written.expType(), ExperimentTypes::STRESSTEST_SCAN);
    QCOMPARE(written.userName(), QStringLiteral("Olav Lind"));
    // Saving under a new name must leave the opened file byte for byte as it was; other tests use
    // it too.
    QCOMPARE(TestSupport::fileBytes(m_stressTest), before);
}

void TestSingleExperimentWindow::infoCancelled()
{
    SingleExperimentWindow *window = SingleExperimentWindow::showFile(m_fullScan);
    QVERIFY(window);
    const QByteArray before = TestSupport::fileBytes(m_fullScan);
    // Closes the dialog without entering edit mode, so the file must not be written at all, not
    // even with a new modification time.
    singleExpAnswerProperties(false);
    window->form()->actionInfo->trigger();
    QCOMPARE(TestSupport::fileBytes(m_fullScan), before);
}

void TestSingleExperimentWindow::infoSavesTheFile()
{
    // A file of its own, because this test rewrites it and m_stressTest has to stay unchanged.
    const QString path = StressTestFixture::write(m_dir, QStringLiteral("info.vdf"),
                                                  StressTestFixture::Options());
    SingleExperimentWindow *window = SingleExperimentWindow::showFile(path);
    QVERIFY(window);
    // The fixture has no modification time, so one found later can only come from the save.
    QVERIFY(!TestSupport::fileBytes(path).contains("modified"));

    // OK without changes: the file is written again, with a new
    // modification time.
    const QDateTime start = QDateTime::currentDateTimeUtc().addSecs(-1);
    // No name is passed, so the dialog is saved with its fields untouched.
    singleExpAnswerProperties(true);
    window->form()->actionInfo->trigger();
    DataFile written;
    QVERIFY(written.load(path));
    QVERIFY(written.modified() >= start);
    QCOMPARE(written.userName(), QStringLiteral("Olav Lind"));
    QCOMPARE(written.userBirthday(), QDate(1975, 6, 7));

    // An edited name reaches the file.
    singleExpAnswerProperties(true, QStringLiteral("Olav B. Lind"));
    window->form()->actionInfo->trigger();
    // The same object loads the file again and must now show the new name in place of the old one.
    QVERIFY(written.load(path));
    QCOMPARE(written.userName(), QStringLiteral("Olav B. Lind"));
    QCOMPARE(written.expType(), ExperimentTypes::STRESSTEST_SCAN);
    QCOMPARE(window->windowTitle(), QStringLiteral("info.vdf"));
}

void TestSingleExperimentWindow::infoOnUnwritableFileKeepsEdits()
{
    // The file's folder goes away after the file was opened.
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("gone")));
    const QString path = StressTestFixture::write(m_dir, QStringLiteral("gone/exp.vdf"),
                                                  StressTestFixture::Options());
    SingleExperimentWindow *window = SingleExperimentWindow::showFile(path);
    QVERIFY(window);
    // With the folder gone, saving to the old path must fail while the document is still open in
    // the window.
    QVERIFY(QDir(m_dir.filePath(QStringLiteral("gone"))).removeRecursively());

    singleExpAnswerProperties(true, QStringLiteral("Edited Name"));
    QString warning;
    // Two dialogs follow from one trigger: the properties first, then the warning. Both answers
    // are armed beforehand, since trigger() returns only when both dialogs are closed.
    whenModalShown<QMessageBox>([&warning](QMessageBox *box) {
        warning = box->text();
        box->accept();
    });
    window->form()->actionInfo->trigger();
    // The warning shows the path with the separators of the platform, so the expected path is
    // converted the same way.
    QVERIFY2(warning.contains(QDir::toNativeSeparators(path)), qPrintable(warning));
    QVERIFY(!QFile::exists(path));
    // The edits stay in the document shown: Save can still put them elsewhere.
    QCOMPARE(window->viewer()->dataFile()->userName(), QStringLiteral("Edited Name"));
    const QString copy = m_dir.filePath(QStringLiteral("rescued.vdf"));
    answerFileDialog(copy);
    window->form()->actionSave->trigger();
    DataFile rescued;
    QVERIFY(rescued.load(copy));
    QCOMPARE(rescued.userName(), QStringLiteral("Edited Name"));
}

// A QDateEdit cannot be empty, so the dialog shows some date even for a client without a birthday.
// Saving another field must not turn that date into a real birthday in the file.
void TestSingleExperimentWindow::fileWithoutUserInfoGetsNoBirthday()
{
    StressTestFixture::Options options;
    options.userInfo = false;
    const QString path = StressTestFixture::write(m_dir, QStringLiteral("nocard.vdf"), options);
    SingleExperimentWindow *window = SingleExperimentWindow::showFile(path);
    QVERIFY(window);
    DataFile *document = window->viewer()->dataFile();
    // The empty card: no name, sex 0, no birthday.
    QVERIFY(document->userName().isEmpty());
    QCOMPARE(document->userSex(), 0);
    QVERIFY(!document->birthdayValid());

    singleExpAnswerProperties(true, QStringLiteral("Named Later"));
    window->form()->actionInfo->trigger();
    DataFile written;
    QVERIFY(written.load(path));
    QCOMPARE(written.userName(), QStringLiteral("Named Later"));
    // The date the dialog showed for want of one was not written.
    QVERIFY(!written.birthdayValid());
}

// Four passes: each theme with the stress test and with the full scan, whose viewer windows
// differ.
void TestSingleExperimentWindow::rendersInBothThemes()
{
    ThemeManager::instance()->init(QStringLiteral(":/theme"), QStringLiteral("light"),
                                   QStringLiteral("dark"));
    ThemeManager::instance()->setAuto(false);
    for (const bool dark : {false, true}) {
        ThemeManager::instance()->setDark(dark);
        for (const QString &path : {m_stressTest, m_fullScan}) {
            SingleExperimentWindow *window = SingleExperimentWindow::showFile(path);
            QVERIFY(window);
            QVERIFY(QTest::qWaitForWindowExposed(window));
            // Every text of the window stands out from what it is drawn on.
            {
                const QStringList unreadable = TestSupport::Contrast::unreadableTexts(window);
                QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QStringLiteral("; "))));
            }
            singleExpSaveShot(window,
                              QStringLiteral("single_%1_%2")
                                      .arg(dark ? QStringLiteral("dark") : QStringLiteral("light"),
                                           QFileInfo(path).baseName()));
            // The two tool-bar buttons show their texts, the viewer's own
            // tool bar stands below them.
            for (QAction *action : {window->form()->actionSave, window->form()->actionInfo}) {
                QWidget *button = window->form()->toolBar->widgetForAction(action);
                QVERIFY(button && button->isVisible());
                // Icon and text stand side by side, so a button that shows its text must be wider
                // than the text alone. One that shows just the icon would normally be narrower.
                QVERIFY(button->width() > button->fontMetrics().horizontalAdvance(action->text()));
            }
            QToolBar *viewerBar = window->viewer()->currentToolBar();
            QVERIFY(viewerBar && viewerBar->isVisible());
            // Both positions are in the window's coordinates. QRect::bottom() is the last row
            // inside the bar: at y 0 and height 40 it is 39, so a viewer bar directly below starts
            // at 40 and passes.
            QVERIFY(viewerBar->mapTo(window, QPoint(0, 0)).y()
                    >= window->form()->toolBar->geometry().bottom());
            // Deleted at once, so that the next pass starts with no window from the theme before.
            delete window;
        }
    }
    // The theme is shared by the whole application, so the light one is restored at the end.
    ThemeManager::instance()->setDark(false);
}

// The moc file must come after the class, which is declared in this .cpp and not in a header.
VELMORA_TEST_MAIN(TestSingleExperimentWindow)
#include "tst_singleexperimentwindow.moc"
