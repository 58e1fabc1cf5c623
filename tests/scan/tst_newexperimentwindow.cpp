/*
 * Drives the window for a new offline experiment through its real form, with an emulated device
 * behind it. A test grants scan modes, opens a window, types a name and picks a mode button, which
 * leads to the embedded scan page; a finished scan returns to the mode choice and leaves a file in
 * the cache folder. The tests share process-wide singletons, so init() rebuilds the account, cache
 * and device, and cleanup() deletes leftover windows before it releases the device. Message boxes
 * and modal windows block the caller, so the handler that answers one is registered before the
 * action that opens it.
 */
#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "app/appenginewidgets.h"
#include "app/debuglogger.h"
#include "app/selectdirdialog.h"
#include "app/thememanager.h"
#include "calibration/calibrator.h"
#include "calibration/capturetimes.h"
#include "cards/datecombowidget.h"
#include "cloud/contentsourcemanager.h"
#include "cloud/downloadsource.h"
#include "cloud/items/uploadmodel.h"
#include "cloud/logindialog.h"
#include "cloud/uploadwidget.h"
#include "cloud/userdata.h"
#include "device/devicecontroller.h"
#include "document/datafile.h"
#include "scan/newexperimentwindow.h"
#include "scan/newexpwidget.h"
#include "tests/app/modaldialog.h"
#include "tests/scan/scanstandin.h"
#include "tests/support/fakepasswordstore.h"
#include "tests/support/fakesystemtheme.h"
#include "ui_newexperimentwindow.h"
#include "ui_newexpwidget.h"

#include <QDir>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>

namespace {

// Holds what a message box said after the box is gone. It lives on the test's stack and is filled
// through a pointer, so it has to outlast the handler that windowAnswerBox() registers.
struct WindowBox
{
    QString title;
    QString text;
};

// Answers the next message box with OK and keeps what it said.
void windowAnswerBox(WindowBox *seen)
{
    // A modal box runs its own event loop inside the click that opened it, so this is called
    // before that click. The title and text are copied before OK is pressed, because the press
    // closes the box.
    whenModalShown<QMessageBox>([seen](QMessageBox *box) {
        seen->title = box->windowTitle();
        seen->text = box->text();
        box->button(QMessageBox::Ok)->click();
    });
}

// The path ends in a slash, so the tests append a file name to it directly.
QString windowCacheDir()
{
    return TestSupport::testDataDir() + QStringLiteral("cache/");
}

// Lists bare file names without the folder; callers put windowCacheDir() in front to load one.
// Since init() empties the folder, a count of 1 means that the running test stored exactly one
// experiment.
QStringList windowOfflineFiles()
{
    return QDir(windowCacheDir()).entryList({QStringLiteral("off_*.vdf")}, QDir::Files);
}

void windowSaveShot(QWidget *widget, const QString &name)
{
    // Pictures are written just when the environment variable names a folder; an ordinary run
    // leaves here without grabbing the widget. The theme goes into the file name, so the light and
    // dark pictures of one test do not overwrite each other.
    const QString dir = qEnvironmentVariable("VELMORA_SHOT_DIR");
    if (dir.isEmpty())
        return;
    const QString theme
            = ThemeManager::isDarkApplied() ? QStringLiteral("dark") : QStringLiteral("light");
    widget->grab().save(QStringLiteral("%1/newexperimentwindow_%2_%3.png").arg(dir, name, theme));
}

// Every scan mode granted, each with a name of the account.
void windowGrantAll(bool calibration)
{
    // A mode takes two entries, the flag that grants it and the name its button shows. Calibration
    // has a flag but no name here, so its button keeps the text of the form. A window built after
    // this call shows the result.
    UserData::instance()->loadFunctions(QJsonObject{
            {"functions", QJsonObject{{"scan", QJsonObject{{"full_scan", true},
                                                           {"full_scan_name", "Whole hands"},
                                                           {"stress_test", true},
                                                           {"stress_test_name", "Rings"},
                                                           {"one_finger", true},
                                                           {"one_finger_name", "Single"},
                                                           {"environment", true},
                                                           {"environment_name", "Room"},
                                                           {"calibration", calibration}}}}}});
}

} // namespace

class TestNewExperimentWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void formAsBuilt();
    void windowAsBuilt();
    void modesOfTheAccount();
    void nameIsAsked_data();
    void nameIsAsked();
    void offlineScanIsStored();
    void offlineRecordingIsStored();
    void calibrationNeedsNoName();
    void cancelledScanStaysOnThePage();
    void closeWhileScanning();
    void importShortcut();
    void workOfflineFromTheLoginDialog();
    void offlineScanReachesTheUploadPage();
    void rendersInBothThemes();

private:
    // The window deletes itself when closed, so the tests hold it through a QPointer, which turns
    // null at that moment. A raw pointer would dangle after close().
    QPointer<NewExperimentWindow> makeWindow();
};

void TestNewExperimentWindow::initTestCase()
{
    AppConfig::instance()->load(TestSupport::testDataDir() + "config.ini");
    DebugLogger::instance()->init("logs");
    // The enum has to be known to the meta-type system before it can travel through a queued
    // connection or be recorded by a signal spy.
    qRegisterMetaType<Scanner::FingerCheckState>();
}

void TestNewExperimentWindow::cleanupTestCase()
{
    AppEngineWidgets::release();
}

void TestNewExperimentWindow::init()
{
    UserData::instance()->reset();
    // Files of an earlier test are removed first, then the folder is made anew, and the download
    // source is created on it last. Without the removal the counts of stored experiments would
    // include old scans.
    QDir(windowCacheDir()).removeRecursively();
    QVERIFY(QDir().mkpath(windowCacheDir()));
    ContentSourceManager::instance()->createDownloadSource(
            windowCacheDir(), ContentSourceManager::EXP_DOWNLOAD_SOURCE);
    QVERIFY(ScanStandIn::startEmulator());
}

void TestNewExperimentWindow::cleanup()
{
    // The windows are gathered before any is deleted. If deleting one also destroys another, its
    // QPointer is null by the time the loop reaches it, and deleting null does nothing.
    QList<QPointer<NewExperimentWindow>> windows;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<NewExperimentWindow *>(widget))
            windows << window;
    }
    for (const QPointer<NewExperimentWindow> &window : qAsConst(windows))
        delete window.data();
    // The windows with their scanners are gone by now, so the device controller is released with
    // no scan page left to use it.
    DeviceController::release();
    ContentSourceManager::destroyInstance();
    UserData::instance()->reset();
}

QPointer<NewExperimentWindow> TestNewExperimentWindow::makeWindow()
{
    auto *window = new NewExperimentWindow;
    window->show();
    return window;
}

void TestNewExperimentWindow::formAsBuilt()
{
    QDialog dialog;
    Ui::NewExperimentWindow form;
    form.setupUi(&dialog);
    QCOMPARE(dialog.size(), QSize(700, 445));
    QCOMPARE(dialog.minimumSize(), QSize(700, 445));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("New experiment"));
    // The bare form opens on the experiment page; it is the window class that switches to the mode
    // choice, as windowAsBuilt() checks.
    QCOMPARE(form.stackedWidget->currentWidget(), form.ExperimentPage);
    QCOMPARE(form.stackedWidget->widget(0), form.SelectModePage);
    QVERIFY(form.InfoFemaleButton->isChecked());
    QVERIFY(!form.InfoMaleButton->isChecked());
    QCOMPARE(form.actionImportOldFiles->shortcut(), QKeySequence(QStringLiteral("Ctrl+I")));
    // The form creates the import action but does not attach it to the dialog. The shortcut works
    // once the window adds the action to itself, which windowAsBuilt() looks for.
    QVERIFY(!dialog.actions().contains(form.actionImportOldFiles));
    QCOMPARE(form.TopLogoLabel->minimumSize(), QSize(250, 75));
    QCOMPARE(form.TopLogoLabel->maximumSize(), QSize(250, 75));
    QCOMPARE(form.topLogoWidget->maximumHeight(), 90);
    QCOMPARE(form.TopOfflineTextLabel->property("class").toString(), QStringLiteral("title"));
    QCOMPARE(form.EnterPersonNameLabel->property("class").toString(), QStringLiteral("largetitle"));
    QCOMPARE(form.InfoNameEdit->placeholderText(), QStringLiteral("Start typing text..."));
    const QList<QToolButton *> buttons{form.FullScanButton, form.QuickScanButton,
                                       form.OneFingerScanButton, form.TolvaneButton,
                                       form.CalibrationButton};
    const QStringList texts{"Full Scan", "Stress Scan", "One Finger Scan", "Environment",
                            "Calibration"};
    for (int i = 0; i < buttons.size(); ++i) {
        QCOMPARE(buttons.at(i)->text(), texts.at(i));
        QCOMPARE(buttons.at(i)->iconSize(), QSize(48, 48));
        QCOMPARE(buttons.at(i)->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        QVERIFY(!buttons.at(i)->icon().isNull());
        // Index 0 of the row belongs to something other than these buttons, so the first button is
        // expected at 1 and the fifth at 5.
        QCOMPARE(form.ButtonLayout->indexOf(buttons.at(i)), i + 1);
    }
    // The logo band keeps its height whatever the dialog's.
    dialog.resize(800, 900);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(form.topLogoWidget->height(), 90);
    QCOMPARE(form.TopLogoLabel->size(), QSize(250, 75));
    // A second translation leaves the check states alone.
    form.InfoMaleButton->setChecked(true);
    // A language change at run time calls retranslateUi() again. If that call also set the check
    // states, the user's choice would fall back to the default, which is the other button.
    form.retranslateUi(&dialog);
    QVERIFY(form.InfoMaleButton->isChecked());
}

void TestNewExperimentWindow::windowAsBuilt()
{
    QPointer<NewExperimentWindow> window = makeWindow();
    Ui::NewExperimentWindow *ui = window->form();
    QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(window->windowFlags() & Qt::Window);
    QVERIFY(!(window->windowFlags() & Qt::WindowContextHelpButtonHint));
    QCOMPARE(ui->stackedWidget->currentWidget(), ui->SelectModePage);
    // Until a mode button has been accepted the mode is -1, which differs from the scanner's own
    // UNKNOWN_SCAN value used further down.
    QCOMPARE(window->currentMode(), -1);
    QVERIFY(window->actions().contains(ui->actionImportOldFiles));
    QVERIFY(!ui->TopLogoLabel->pixmap(Qt::ReturnByValue).isNull());
    // Only the name is asked for, as the first of the two numbered steps.
    QCOMPARE(ui->EnterPersonNameLabel->text(),
             QStringLiteral("1. Enter name of the experiment or location:"));
    QCOMPARE(ui->ShooseScanLabel->text(), QStringLiteral("2. Choose scan type:"));
    // The person's fields still exist in the form and are hidden. isHidden() asks about the
    // widget's own flag, so the result does not depend on which page is in front.
    for (QWidget *widget :
         {static_cast<QWidget *>(ui->NameCaptionLabel), static_cast<QWidget *>(ui->BirthDayLabel),
          ui->BirthDayControlWidget, static_cast<QWidget *>(ui->SexLabel), ui->SexWidget})
        QVERIFY(widget->isHidden());
    QVERIFY(ui->InfoNameEdit->isVisible());
    DateComboWidget *birthday = window->birthdayEdit();
    QCOMPARE(birthday->objectName(), QStringLiteral("BirthdayEdit"));
    QCOMPARE(ui->BirthDayControlLayout->indexOf(birthday), 0);
    QCOMPARE(ui->BirthDayControlLayout->stretch(0), 1);
    QCOMPARE(ui->BirthDayControlLayout->stretch(1), 1);
    // The birthday edit starts without a valid date, and an offline scan passes that on, as
    // offlineScanIsStored() verifies.
    QVERIFY(!birthday->date().isValid());
    // The scanning page, offline, on the experiment page.
    NewExpWidget *page = window->scanPage();
    QCOMPARE(page->parentWidget(), ui->ExperimentPage);
    QCOMPARE(ui->expContainerLayout->indexOf(page), 0);
    QVERIFY(page->scanner()->offline());
    QVERIFY(page->calibrator()->offline());
}

void TestNewExperimentWindow::modesOfTheAccount()
{
    {
        // The edition's own data: one-finger images and the environment.
        QPointer<NewExperimentWindow> window = makeWindow();
        Ui::NewExperimentWindow *ui = window->form();
        QVERIFY(ui->FullScanButton->isHidden());
        QVERIFY(ui->QuickScanButton->isHidden());
        QVERIFY(ui->CalibrationButton->isHidden());
        QVERIFY(!ui->OneFingerScanButton->isHidden());
        QCOMPARE(ui->OneFingerScanButton->text(), QStringLiteral("Images"));
        QCOMPARE(ui->TolvaneButton->text(), QStringLiteral("Dynamic"));
        // The window is deleted before the next grant, so the following block checks a window that
        // was built with the new account data.
        delete window;
    }
    {
        windowGrantAll(true);
        QPointer<NewExperimentWindow> window = makeWindow();
        Ui::NewExperimentWindow *ui = window->form();
        QCOMPARE(ui->FullScanButton->text(), QStringLiteral("Whole hands"));
        QCOMPARE(ui->QuickScanButton->text(), QStringLiteral("Rings"));
        QCOMPARE(ui->OneFingerScanButton->text(), QStringLiteral("Single"));
        QCOMPARE(ui->TolvaneButton->text(), QStringLiteral("Room"));
        QVERIFY(!ui->CalibrationButton->isHidden());
        QCOMPARE(ui->CalibrationButton->text(), QStringLiteral("Calibration"));
        windowSaveShot(window, QStringLiteral("allmodes"));
        delete window;
    }
    // Nothing granted: an empty row, and the window still closes.
    UserData::instance()->loadFunctions(QJsonObject{{"functions", QJsonObject{}}});
    QPointer<NewExperimentWindow> window = makeWindow();
    Ui::NewExperimentWindow *ui = window->form();
    for (QToolButton *button : {ui->FullScanButton, ui->QuickScanButton, ui->OneFingerScanButton,
                                ui->TolvaneButton, ui->CalibrationButton})
        QVERIFY2(button->isHidden(), qPrintable(button->objectName()));
    QVERIFY(window->close());
    // close() asks for a deferred deletion, so the window still exists when the call returns. The
    // macro keeps the event loop running until the QPointer becomes null.
    QTRY_VERIFY(!window);
}

void TestNewExperimentWindow::nameIsAsked_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("empty") << QString();
    // Blanks count as no name, so a check for an empty string alone would let this row through.
    QTest::newRow("blanks only") << QStringLiteral("   ");
}

void TestNewExperimentWindow::nameIsAsked()
{
    QFETCH(QString, typed);
    QPointer<NewExperimentWindow> window = makeWindow();
    Ui::NewExperimentWindow *ui = window->form();
    ui->InfoNameEdit->setText(typed);
    // The focus is put on the button first. Otherwise the last check could pass merely because the
    // name field had the focus from the start.
    ui->TolvaneButton->setFocus();
    WindowBox box;
    windowAnswerBox(&box);
    QTest::mouseClick(ui->TolvaneButton, Qt::LeftButton);
    QCOMPARE(box.title, QStringLiteral("Additional info"));
    QCOMPARE(box.text, QStringLiteral("Please enter name"));
    QCOMPARE(ui->stackedWidget->currentWidget(), ui->SelectModePage);
    QCOMPARE(window->currentMode(), -1);
    // The refusal has to come before the scan page is started: neither the window nor the scanner
    // may have taken a mode.
    QCOMPARE(window->scanPage()->scanner()->currentMode(), ExperimentTypes::UNKNOWN_SCAN);
    QCOMPARE(window->focusWidget(), ui->InfoNameEdit);
}

void TestNewExperimentWindow::offlineScanIsStored()
{
    QPointer<NewExperimentWindow> window = makeWindow();
    Ui::NewExperimentWindow *ui = window->form();
    NewExpWidget *page = window->scanPage();
    // The blanks at both ends are deliberate: they show where the name is trimmed and where it is
    // kept as typed.
    QTest::keyClicks(ui->InfoNameEdit, QStringLiteral("  Kitchen table "));
    QTest::mouseClick(ui->OneFingerScanButton, Qt::LeftButton);
    QCOMPARE(window->currentMode(), int(ExperimentTypes::ONEFINGER_SCAN));
    QCOMPARE(ui->stackedWidget->currentWidget(), ui->ExperimentPage);
    QCOMPARE(page->form()->stackedWidget->currentWidget(), page->form()->OneFingerPage);
    // The headers show the name as typed, the scan carries it trimmed.
    QCOMPARE(page->form()->OneFingerUserNameLabel->text(), QStringLiteral("  Kitchen table "));
    QCOMPARE(page->scanner()->userName(), QStringLiteral("Kitchen table"));
    // The sex and birthday fields are hidden, so the scan goes out with the preset sex 1 and an
    // invalid date.
    QCOMPARE(page->scanner()->userSex(), 1);
    QVERIFY(!page->scanner()->userBirthday().isValid());

    // The emulated device gets ready in the background, and a click before canScan() is true would
    // start nothing. The limit is 20 seconds; the wait ends as soon as the scanner is ready.
    QTRY_VERIFY_WITH_TIMEOUT(page->scanner()->canScan(), 20000);
    // The spy is attached before the click, so an upload that ends quickly is not missed.
    QSignalSpy ended(page->scanner(), &Scanner::endUploadFinger);
    QTest::mouseClick(page->form()->OneFinger_GetDataButton, Qt::LeftButton);
    QVERIFY(ended.wait(20000));
    // One picture is enough here. The button may be enabled slightly after the upload signal,
    // hence the retry.
    QTRY_VERIFY(page->form()->OneFinger_NextButton->isEnabled());
    windowSaveShot(window, QStringLiteral("onefinger"));

    WindowBox box;
    windowAnswerBox(&box);
    // The click returns after the saved message has been answered, so the box content and the page
    // can be compared right away without waiting.
    QTest::mouseClick(page->form()->OneFinger_NextButton, Qt::LeftButton);
    QCOMPARE(box.title, QStringLiteral("New experiment"));
    QCOMPARE(box.text, QStringLiteral("Scan has been saved. To see the results, log into the "
                                      "software and click <b>Upload</b>."));
    QCOMPARE(ui->stackedWidget->currentWidget(), ui->SelectModePage);
    QCOMPARE(ui->InfoNameEdit->text(), QStringLiteral("  Kitchen table "));
    // Returning to the mode choice does not clear the last mode; it stays at the one-finger scan
    // instead of going back to -1.
    QCOMPARE(window->currentMode(), int(ExperimentTypes::ONEFINGER_SCAN));

    // The stored offline experiment, ready for the upload page.
    const QStringList files = windowOfflineFiles();
    QCOMPARE(files.size(), 1);
    DataFile stored;
    // The file is read back from disk, so these checks cover what was really written and not what
    // the window still holds in memory.
    QVERIFY(stored.load(windowCacheDir() + files.first()));
    QVERIFY(stored.isOffline());
    QCOMPARE(stored.expType(), ExperimentTypes::ONEFINGER_SCAN);
    QCOMPARE(stored.userName(), QStringLiteral("Kitchen table"));
    QVERIFY(!stored.offlineDataString().isEmpty());

    // Nothing runs any more: the window closes.
    QVERIFY(window->close());
    QTRY_VERIFY(!window);
}

void TestNewExperimentWindow::offlineRecordingIsStored()
{
    QPointer<NewExperimentWindow> window = makeWindow();
    Ui::NewExperimentWindow *ui = window->form();
    NewExpWidget *page = window->scanPage();
    ui->InfoNameEdit->setText(QStringLiteral("Cellar"));
    QTest::mouseClick(ui->TolvaneButton, Qt::LeftButton);
    QCOMPARE(page->form()->stackedWidget->currentWidget(), page->form()->EnergyStatePage);
    QVERIFY(page->offlineNoticeLabel()->isVisible());
    // The capture delay is shortened and nothing is skipped at the start, so that values arrive
    // soon after the click on the start button. This comes after the mode was chosen and before
    // the recording begins.
    page->scanner()->setCaptureDelayTime(500);
    page->scanner()->captureTimes()->setNumSkipTime(0);
    page->scanner()->captureTimes()->setNumSkipPoints(0);
    QTRY_VERIFY_WITH_TIMEOUT(page->form()->StartEStateButton->isEnabled(), 20000);
    QSignalSpy values(page, &NewExpWidget::environmentValuesReceived);
    QTest::mouseClick(page->form()->StartEStateButton, Qt::LeftButton);
    // Three values are enough to show that the recording runs on and did not end with its first
    // reading.
    QTRY_VERIFY_WITH_TIMEOUT(values.count() >= 3, 20000);

    // Two different boxes follow each other. The stop question is answered with Yes inside the
    // click; the handler for the saved message is registered after that click has returned, so it
    // does not catch the question.
    whenModalShown<QMessageBox>([](QMessageBox *box) { box->button(QMessageBox::Yes)->click(); });
    QTest::mouseClick(page->form()->StopEStateButton, Qt::LeftButton);
    WindowBox box;
    windowAnswerBox(&box);
    // The recording is stored after the stop click has returned, so the test waits for the page to
    // change before it reads the box and the folder.
    QTRY_COMPARE_WITH_TIMEOUT(ui->stackedWidget->currentWidget(), ui->SelectModePage, 20000);
    QVERIFY(box.text.startsWith(QStringLiteral("Scan has been saved.")));
    const QStringList files = windowOfflineFiles();
    QCOMPARE(files.size(), 1);
    DataFile stored;
    QVERIFY(stored.load(windowCacheDir() + files.first()));
    QCOMPARE(stored.expType(), ExperimentTypes::ENVIRONMENT_SCAN);
    QCOMPARE(stored.userName(), QStringLiteral("Cellar"));
    // The recording carries its start label in the stored text, at position 0.
    QVERIFY(stored.offlineDataString().contains(QStringLiteral("lbl;0;Start")));
}

void TestNewExperimentWindow::calibrationNeedsNoName()
{
    windowGrantAll(true);
    QPointer<NewExperimentWindow> window = makeWindow();
    Ui::NewExperimentWindow *ui = window->form();
    NewExpWidget *page = window->scanPage();
    // No name is typed and no box handler is set: calibration has to start with an empty field,
    // where the other modes are stopped by nameIsAsked().
    QTest::mouseClick(ui->CalibrationButton, Qt::LeftButton);
    QCOMPARE(ui->stackedWidget->currentWidget(), ui->ExperimentPage);
    QCOMPARE(page->form()->stackedWidget->currentWidget(), page->form()->CalibrationPage);
    QVERIFY(page->scanner()->userName().isEmpty());
    // A finished calibration returns to the mode choice without a message.
    page->expEnded(true, false);
    // The signal was raised by hand with true and false, the same pair a finished scan sends. That
    // covers the window's reaction without running a whole calibration.
    QCOMPARE(ui->stackedWidget->currentWidget(), ui->SelectModePage);
    QVERIFY(!QApplication::activeModalWidget());
}

void TestNewExperimentWindow::cancelledScanStaysOnThePage()
{
    QPointer<NewExperimentWindow> window = makeWindow();
    Ui::NewExperimentWindow *ui = window->form();
    ui->InfoNameEdit->setText(QStringLiteral("Hall"));
    QTest::mouseClick(ui->TolvaneButton, Qt::LeftButton);
    QCOMPARE(window->currentMode(), int(ExperimentTypes::ENVIRONMENT_SCAN));
    // The pair false and true is what the page's Cancel button sends. The window keeps the
    // experiment page in front, and since nothing is running it can still be closed.
    window->scanPage()->expEnded(false, true);
    QCOMPARE(ui->stackedWidget->currentWidget(), ui->ExperimentPage);
    QVERIFY(window->close());
    QTRY_VERIFY(!window);
}

void TestNewExperimentWindow::closeWhileScanning()
{
    QPointer<NewExperimentWindow> window = makeWindow();
    Ui::NewExperimentWindow *ui = window->form();
    NewExpWidget *page = window->scanPage();
    ui->InfoNameEdit->setText(QStringLiteral("Hall"));
    QTest::mouseClick(ui->OneFingerScanButton, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(page->scanner()->canScan(), 20000);
    QSignalSpy ended(page->scanner(), &Scanner::endUploadFinger);
    QTest::mouseClick(page->form()->OneFinger_GetDataButton, Qt::LeftButton);
    QVERIFY(ended.wait(20000));
    // The upload of one picture has ended, yet the experiment counts as running until it is
    // analyzed or reset. That state is what blocks the close below.
    QVERIFY(page->isExperimentRunning());

    WindowBox box;
    windowAnswerBox(&box);
    // close() returns false when the window refuses the close event. The box is answered inside
    // the call, so its text is ready on the next line.
    QVERIFY(!window->close());
    QCOMPARE(box.text, QStringLiteral("Please stop the experiment."));
    QCOMPARE(box.title, QStringLiteral("New experiment"));
    QVERIFY(window->isVisible());
    // Escape is refused alike.
    WindowBox escaped;
    windowAnswerBox(&escaped);
    // Escape reaches a dialog by way of reject() and not through close(), so it needs a test of
    // its own. A second box object keeps the earlier text from passing for the new one.
    QTest::keyClick(window, Qt::Key_Escape);
    QCOMPARE(escaped.text, QStringLiteral("Please stop the experiment."));
    QVERIFY(window);
    QVERIFY(window->isVisible());

    // The reset ends the experiment, and the same close() that was refused above now succeeds.
    page->scanner()->reset();
    QVERIFY(!page->isExperimentRunning());
    QVERIFY(window->close());
    QTRY_VERIFY(!window);
}

void TestNewExperimentWindow::importShortcut()
{
    QPointer<NewExperimentWindow> window = makeWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    Ui::NewExperimentWindow *ui = window->form();
    QString title;
    // One handler covers both triggers. On the mode choice no dialog may open, so the title stays
    // empty and the handler is still waiting when the action is triggered on the scan page.
    whenModalShown<SelectDirDialog>([&title](SelectDirDialog *dialog) {
        title = dialog->windowTitle();
        dialog->reject();
    });
    // On the mode choice Ctrl+I does nothing.
    ui->actionImportOldFiles->trigger();
    QVERIFY(title.isEmpty());
    ui->InfoNameEdit->setText(QStringLiteral("Hall"));
    // Leaving the mode choice is what makes the action effective, and that needs a name first.
    QTest::mouseClick(ui->OneFingerScanButton, Qt::LeftButton);
    ui->actionImportOldFiles->trigger();
    QCOMPARE(title, QStringLiteral("Select directory containing finger images"));
}

void TestNewExperimentWindow::workOfflineFromTheLoginDialog()
{
    FakeSystemTheme::install(false, false);
    // The password store and system theme are replaced before the login dialog is built, so the
    // test does not depend on what the computer has stored or set.
    FakePasswordStore::install();
    AppEngineWidgets::instance()->setCurrentLangIndex(0);
    {
        LoginDialog dialog;
        dialog.show();
        auto *offline = dialog.findChild<QToolButton *>(QStringLiteral("WorkOfflineButton"));
        QVERIFY(offline);
        QWidget *parent = nullptr;
        bool modal = false;
        // The handler runs in the modal loop of the new window, so the click on Work offline
        // returns once the window has been closed. Parent and modality are noted inside, while the
        // window exists.
        whenModalShown<NewExperimentWindow>([&](NewExperimentWindow *window) {
            parent = window->parentWidget();
            modal = window->isModal();
            window->close();
        });
        QTest::mouseClick(offline, Qt::LeftButton);
        QCOMPARE(parent, &dialog);
        QVERIFY(modal);
        // The window went; the login dialog stays as it was.
        QTRY_VERIFY(dialog.findChildren<NewExperimentWindow *>().isEmpty());
        QVERIFY(dialog.isVisible());
        // A result of 0 means that the dialog was not accepted: working offline does not count as
        // a login.
        QCOMPARE(dialog.result(), 0);
    }
    // The inner block has ended and the dialog is destroyed, so nothing of it still uses the fake
    // store when it is removed.
    FakePasswordStore::uninstall();
}

void TestNewExperimentWindow::offlineScanReachesTheUploadPage()
{
    // A new user: Work offline, a scan with the emulator, then the scan is
    // waiting on the offline upload page.
    FakeSystemTheme::install(false, false);
    FakePasswordStore::install();
    AppEngineWidgets::instance()->setCurrentLangIndex(0);
    {
        LoginDialog dialog;
        dialog.show();
        bool stored = false;
        // The whole scan happens inside the modal window's event loop. The steps are nested
        // conditions and not QVERIFY, because a failing QVERIFY would leave the lambda before
        // window->close() and the click below would hang in the modal loop.
        whenModalShown<NewExperimentWindow>([&stored](NewExperimentWindow *window) {
            Ui::NewExperimentWindow *ui = window->form();
            NewExpWidget *page = window->scanPage();
            QTest::keyClicks(ui->InfoNameEdit, QStringLiteral("Greenhouse"));
            QTest::mouseClick(ui->OneFingerScanButton, Qt::LeftButton);
            if (QTest::qWaitFor([page] { return page->scanner()->canScan(); }, 20000)) {
                QTest::mouseClick(page->form()->OneFinger_GetDataButton, Qt::LeftButton);
                // qWaitFor() keeps processing events, so device and scanner go on working although
                // the code is inside a handler.
                if (QTest::qWaitFor(
                            [page] { return page->form()->OneFinger_NextButton->isEnabled(); },
                            20000)) {
                    WindowBox box;
                    windowAnswerBox(&box);
                    QTest::mouseClick(page->form()->OneFinger_NextButton, Qt::LeftButton);
                    stored = box.text.startsWith(QStringLiteral("Scan has been saved."));
                }
            }
            // Reached on success and on failure alike; the result is carried out through the flag
            // and checked after the click.
            window->close();
        });
        QTest::mouseClick(dialog.findChild<QToolButton *>(QStringLiteral("WorkOfflineButton")),
                          Qt::LeftButton);
        QVERIFY(stored);
    }
    FakePasswordStore::uninstall();

    // The upload widget is created after the scan, so its model finds the new file when it fills.
    UploadWidget upload;
    UploadModel *model = upload.table()->findChild<UploadModel *>();
    QVERIFY(model);
    QCOMPARE(model->rowCount(), 1);
    // Both sides are turned into absolute paths, because the cache folder is written with a
    // closing slash and the directory of the item is not.
    QCOMPARE(QFileInfo(model->path(0)).dir().absolutePath(), QDir(windowCacheDir()).absolutePath());
    QCOMPARE(model->status(0), UploadItem::NOT_UPLOADED);
    QVERIFY(model->isOfflineEdit(0));
    QCOMPARE(upload.uploadableCount(), 1);
    DataFile stored;
    QVERIFY(stored.load(model->path(0)));
    QCOMPARE(stored.userName(), QStringLiteral("Greenhouse"));
}

void TestNewExperimentWindow::rendersInBothThemes()
{
    ThemeManager::instance()->init(QStringLiteral(":/theme"), QStringLiteral("light"),
                                   QStringLiteral("dark"));
    windowGrantAll(true);
    // A new window is built per theme, after the switch, so it is styled from the start and does
    // not depend on restyling an open one.
    for (const bool dark : {false, true}) {
        ThemeManager::instance()->setDark(dark);
        QPointer<NewExperimentWindow> window = makeWindow();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->form()->InfoNameEdit->setText(QStringLiteral("Anna Berg"));
        windowSaveShot(window, QStringLiteral("modes"));
        // Every mode button lies inside the window, none overlapping the next.
        const QRect area = window->rect();
        // Starts as an empty rectangle, which intersects nothing, so the first button passes. The
        // buttons are listed in layout order, and a comparison with the previous one is enough for
        // a single row.
        QRect previous;
        for (QToolButton *button :
             {window->form()->FullScanButton, window->form()->QuickScanButton,
              window->form()->OneFingerScanButton, window->form()->TolvaneButton,
              window->form()->CalibrationButton}) {
            // Buttons sit in nested containers, so their position is mapped to the window before
            // it is compared with the window's rectangle.
            const QRect placed(button->mapTo(window, QPoint(0, 0)), button->size());
            QVERIFY2(area.contains(placed), qPrintable(button->objectName()));
            QVERIFY(!placed.intersects(previous));
            // A button narrower than its size hint would cut off its text, which matters because
            // the names come from the account and can be long.
            QVERIFY(button->width() >= button->sizeHint().width());
            previous = placed;
        }
        QTest::mouseClick(window->form()->FullScanButton, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(window->scanPage()->scanner()->canScan(), 20000);
        windowSaveShot(window, QStringLiteral("fullscan"));
        delete window;
    }
    ThemeManager::release();
}

VELMORA_TEST_MAIN(TestNewExperimentWindow)
#include "tst_newexperimentwindow.moc"
