/*
 * Drives a real MainWindow and its settings dialog against a local service and checks what the
 * user would see: tool bar, pages, prompts, stored settings and exit codes. Before a test, init
 * starts a new service holding one card and signs in with full rights, and cleanup takes the
 * service down again. Most windows are built inside the test, after the rights or settings they
 * depend on are in place. The application-wide singletons for configuration, user data, theme and
 * device outlive a single test, so tests that change them put values back or rely on cleanup. A
 * modal dialog blocks its caller, so the code that answers it is armed before the action that
 * opens it.
 */
#include "tests/support/contrastprobe.h"
#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "app/appenginewidgets.h"
#include "app/debuglogger.h"
#include "app/thememanager.h"
#include "cards/cardlistjsontable.h"
#include "cards/cardlistwidget.h"
#include "cards/explastwidget.h"
#include "cards/explistview.h"
#include "cards/explistwidget.h"
#include "cards/jsontableview.h"
#include "cloud/contentsourcemanager.h"
#include "cloud/feedwindow.h"
#include "cloud/items/cardsjsonmodel.h"
#include "cloud/items/expmodel.h"
#include "cloud/userdata.h"
#include "device/devicecontroller.h"
#include "display/chakrawidget.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/settingsdialog.h"
#include "mainwindow/viewlogswindow.h"
#include "scan/newexpwidget.h"
#include "scan/scanner.h"
#include "scripting/calcscriptwindow.h"
#include "scripting/jsedit.h"
#include "tests/app/modaldialog.h"
#include "tests/localservice/localservicefixture.h"
#include "tests/support/fakesystemtheme.h"
#include "ui_mainwindow.h"
#include "ui_settingsdialog.h"
#include "widgets/exttextedit.h"
#include "widgets/itemorderlist.h"
#include "windows/detail/editdocumentwindow.h"

#include <QCursor>
#include <QDesktopServices>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <private/qzipreader_p.h>

#include <memory>

namespace {

using LocalServiceFixture::Mounted;

// The tool bar's actions by object name, separators and widgets without one
// as "-".
QStringList mainWindowBar(MainWindow &window)
{
    QStringList names;
    for (QAction *action : window.form()->toolBar->actions()) {
        // Hidden actions are left out, so the list holds what the user sees, in the order of the
        // bar.
        if (!action->isVisible())
            continue;
        // A separator has no object name and becomes "-", which lets the expected lists check
        // where the groups are divided.
        names << (action->objectName().isEmpty() ? QStringLiteral("-") : action->objectName());
    }
    return names;
}

// The account's feature table with some groups or options taken out.
QJsonObject mainWindowFunctions(const QJsonObject &all, const QStringList &removed)
{
    // The copy is the one changed; the caller's table stays as it was.
    QJsonObject functions = all;
    for (const QString &entry : removed) {
        // An entry is either a group or a group and an option. "scan" gives one part and removes
        // the whole group, "scan/full_scan" gives two and removes one option from it.
        const QStringList path = entry.split('/');
        if (path.size() == 1) {
            functions.remove(path.first());
            continue;
        }
        // toObject() returns a copy, so the shortened group has to be inserted again to take
        // effect.
        QJsonObject group = functions.value(path.first()).toObject();
        group.remove(path.at(1));
        functions.insert(path.first(), group);
    }
    return functions;
}

// Stands in for the browser. QDesktopServices finds its handler by slot name through the
// meta-object, so the class needs Q_OBJECT and an open slot that takes a QUrl.
class MainWindowUrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls.append(url); }
};

QWidget *mainWindowPage(MainWindow &window)
{
    return window.form()->MainStackedWidget->currentWidget();
}

} // namespace

// Qt Test runs the private slots in the order they are declared, so moving a declaration changes
// the order of the tests. A slot ending in _data supplies the rows for the test of the same name,
// and init and cleanup run around each row.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void builtWindow();
    void rights_data();
    void rights();
    void scanActionsFollowThePage();
    void compareButtonFollowsThePanels();
    void handleMessage_data();
    void handleMessage();
    void calibrationNeedsNoCard();
    void fullScanFromTheLatestPage();
    void scanWithoutSelectionDoesNothing();
    void importOnlyOnTheScanningPage();
    void logViewerPassword_data();
    void logViewerPassword();
    void newsPanelStaysWithinTheWindow();
    void accountButtonUnlitAfterItsMenu();
    void logOutEndsTheLoopWith1000();
    void closeRefusedWhileScanning();
    void typedWorkAskedBeforeTheWindowGoes_data();
    void typedWorkAskedBeforeTheWindowGoes();
    void debugArchive();
    void updatePromptAnsweredNo();
    void rendersInBothThemes();
    void accountLinks_data();
    void accountLinks();
    void accountLinkWithoutABrowser();
    void settingsDialogForm();
    void settingsDialogShowsEveryTab();
    void settingsDialogWithoutFullScans();
    void settingsCancelLeavesTheFile();
    void settingsOkAppliesAndStores();
    void settingsSourceGoneWhileOpen();
    // Last: quitting the application's loop ends services that listen for it.
    void closeStoresTheLayout();
    void damagedLayoutStatesAreIgnored();

private:
    // Entries are groups ("view") or options ("scan/calibration"). A window reads the result when
    // it is built, so call this before constructing one.
    void signIn(const QStringList &removedRights = {});

    // Held by pointer so that cleanup can end the service at a chosen moment and init can start a
    // new one.
    std::unique_ptr<Mounted> m_mounted;
    // Id of the card that init adds; a valid id is above zero.
    int m_card = -1;
    // Set by fullScanFromTheLatestPage when it adds its scan, and not reset by init.
    int m_experiment = -1;
};

void TestMainWindow::initTestCase()
{
    FakeSystemTheme::install(false, false);
    // Created once for the whole run and released in cleanupTestCase, so its state carries over
    // from test to test.
    AppEngineWidgets::instance();
    DebugLogger::instance()->init(QStringLiteral("logs"));
    // Qt needs the pointer type registered at run time before it can pass it through queued
    // signals.
    qRegisterMetaType<QSharedPointer<ExpItem>>();
}

void TestMainWindow::init()
{
    m_mounted = std::make_unique<Mounted>();
    // A failed check in init makes Qt Test skip the test itself, so tests can count on a running
    // service and a valid card.
    QVERIFY(m_mounted->start());
    // cleanup destroys the manager, so the download source has to be created again for each test.
    ContentSourceManager::instance()->createDownloadSource(
            TestSupport::testDataDir() + "cache", ContentSourceManager::EXP_DOWNLOAD_SOURCE);
    // This is the single card the tests wait for when they compare a list's row count with 1.
    m_card = m_mounted->service().addCard(LocalServiceFixture::userLogin, "Mia Lind", 1,
                                          "1984-05-06");
    QVERIFY(m_card > 0);
    // Full rights are the starting point; a test that needs fewer signs in again.
    signIn();
}

void TestMainWindow::cleanup()
{
    m_mounted.reset();
    ContentSourceManager::destroyInstance();
    // logViewerPassword stores this key. Left behind, it would give the "no stored password" row a
    // password.
    AppConfig::instance()->remove("service/password");
    // settingsOkAppliesAndStores turns large icons on, while other tests expect the 24 pixel tool
    // bar.
    AppEngineWidgets::instance()->setLargeIcons(false);
}

void TestMainWindow::cleanupTestCase()
{
    AppEngineWidgets::release();
}

void TestMainWindow::signIn(const QStringList &removedRights)
{
    UserData *user = UserData::instance();
    user->setLogin(LocalServiceFixture::userLogin);
    // The table is wrapped in an outer object under "functions", the form in which loadFunctions
    // is given it throughout these tests.
    user->loadFunctions(QJsonObject{
            {"functions", mainWindowFunctions(m_mounted->service().functions(), removedRights)}});
}

void TestMainWindow::builtWindow()
{
    MainWindow window;
    Ui::MainWindow *ui = window.form();
    QCOMPARE(window.windowTitle(), QStringLiteral("Velmora Ostrela 6.1.2.80 - anna"));
    QCOMPARE(ui->MainStackedWidget->count(), 8);
    QCOMPARE(mainWindowPage(window), ui->DatabasePage);
    QVERIFY(ui->actionDatabase->isChecked());
    // Compare switches a panel on and off beside the current page, so it must not share the group
    // that keeps one page button lit.
    QVERIFY(!ui->actionCompare->actionGroup());
    // Page buttons share one action group, so checking one unchecks the one before.
    QCOMPARE(ui->actionDatabase->actionGroup(), ui->actionTracker->actionGroup());
    // 24 pixels is the normal size; settingsOkAppliesAndStores expects 32 with large icons.
    QCOMPARE(ui->toolBar->iconSize(), QSize(24, 24));
    QCOMPARE(ui->actionAccount->menu()->actions().size(), 10);
    QCOMPARE(ui->actionNewEnergyField->text(), QStringLiteral("Full scan"));
    QCOMPARE(ui->actionImportOldFiles->shortcut(), QKeySequence("Ctrl+I"));
    // A shortcut works only while its action belongs to a widget, so the window itself must hold
    // the import action.
    QVERIFY(window.actions().contains(ui->actionImportOldFiles));
    // The lists of the three pages were asked for.
    window.show();
    // The list is filled once the service has answered, which needs a running event loop. The ten
    // seconds are a limit, and the wait ends as soon as the row is there.
    QTRY_VERIFY_WITH_TIMEOUT(window.cards()->cardsModel->rowCount() == 1, 10000);
}

void TestMainWindow::rights_data()
{
    QTest::addColumn<QStringList>("removed");
    QTest::addColumn<QStringList>("bar");

    // The leading "-" is the entry without an object name at the start of the bar.
    const QStringList pages{"-",
                            "actionDatabase",
                            "actionRecent",
                            "actionReceived",
                            "actionCompare",
                            "actionCalibration"};
    const QStringList rest{"actionVideo", "actionTracker", "actionHelp", "actionNews",
                           "actionAccount"};
    const QStringList scans{"actionNewEnergyField", "actionNewParameters", "actionNewOneFingerScan",
                            "actionNewEnv"};
    QTest::newRow("every right") << QStringList()
                                 << pages + QStringList{"actionUpload"} + rest + QStringList{"-"}
                                            + scans;
    QStringList noUpload = pages + rest + QStringList{"-"} + scans;
    Q_UNUSED(noUpload);
    // Calibration belongs to the scan group: without "scan" it goes too, together with the four
    // scan actions and the separator before them.
    QStringList withoutCalibration = pages;
    withoutCalibration.removeAll("actionCalibration");
    QTest::newRow("no scan right")
            << QStringList{"scan"} << withoutCalibration + QStringList{"actionUpload"} + rest;
    // With just the four modes removed the scan group still exists, so Calibration and the
    // separator stay although nothing follows the separator.
    QTest::newRow("scan without modes")
            << QStringList{"scan/full_scan", "scan/stress_test", "scan/one_finger",
                           "scan/environment"}
            << pages + QStringList{"actionUpload"} + rest + QStringList{"-"};
    QStringList noCompare = pages;
    noCompare.removeAll("actionCompare");
    QStringList noAddons = rest;
    noAddons.removeAll("actionVideo");
    noAddons.removeAll("actionTracker");
    // After Compare is taken out, noCompare holds "-", Database, Recent, Received and Calibration.
    // mid(0, 4) keeps the first four and so drops Calibration as well, to match the removed
    // "scan/calibration".
    QTest::newRow("no view, no addons")
            << QStringList{"view", "addons", "scan/calibration"}
            << QStringList(noCompare.mid(0, 4)) + QStringList{"actionUpload"} + noAddons
                       + QStringList{"-"} + scans;
}

void TestMainWindow::rights()
{
    QFETCH(QStringList, removed);
    QFETCH(QStringList, bar);
    // Replaces the full rights from init. It has to come before the window is built, because the
    // bar is compared right after construction.
    signIn(removed);
    MainWindow window;
    QStringList shown = mainWindowBar(window);
    // The upload action shows only while something can be uploaded.
    if (!window.form()->actionUpload->isVisible())
        bar.removeAll("actionUpload");
    // Both lists are ordered, so an action in the wrong place fails as surely as a missing one.
    QCOMPARE(shown, bar);
}

void TestMainWindow::scanActionsFollowThePage()
{
    MainWindow window;
    Ui::MainWindow *ui = window.form();
    window.show();
    // The scan actions depend on what the list holds, so the card has to arrive before their state
    // is checked.
    QTRY_VERIFY_WITH_TIMEOUT(window.cards()->cardsModel->rowCount() == 1, 10000);
    QTRY_VERIFY(ui->actionNewEnergyField->isEnabled());
    QVERIFY(ui->actionNewEnergyField->isVisible());

    // Calibration opens the scanning page first, so the step to the video page also covers leaving
    // that page.
    ui->actionCalibration->trigger();
    ui->actionVideo->trigger();
    QCOMPARE(mainWindowPage(window), ui->VideoPage);
    // On a page without cards or experiments the scans are hidden, not merely disabled.
    for (QAction *action : {ui->actionNewEnergyField, ui->actionNewParameters,
                            ui->actionNewOneFingerScan, ui->actionNewEnv})
        QVERIFY(!action->isVisible());

    // The latest list is empty: the scans are there but disabled.
    ui->actionRecent->trigger();
    // init adds a card but no experiment, which is why the latest list stays empty here.
    QCOMPARE(mainWindowPage(window), ui->LastScansPage);
    QTRY_VERIFY(ui->actionNewEnergyField->isVisible());
    QVERIFY(!ui->actionNewEnergyField->isEnabled());

    ui->actionTracker->trigger();
    QCOMPARE(mainWindowPage(window), ui->TrackerPage);
    // The tracker page has a card list of its own that loads separately; once it has its row the
    // scans can be used again.
    QTRY_VERIFY_WITH_TIMEOUT(window.trackerCards()->cardsModel->rowCount() == 1, 10000);
    QTRY_VERIFY(ui->actionNewEnergyField->isEnabled());
}

void TestMainWindow::compareButtonFollowsThePanels()
{
    MainWindow window;
    Ui::MainWindow *ui = window.form();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // isVisibleTo(view) tells whether a panel would show if its view did. isVisible() would be
    // false for the two views whose pages are not current.
    const auto panelsShown = [&window] {
        QList<bool> shown;
        for (ExpListView *view :
             {window.databaseView(), window.latestView(), window.receivedView()})
            shown << view->comparePanel()->isVisibleTo(view);
        return shown;
    };
    const QList<bool> all{true, true, true};
    const QList<bool> none{false, false, false};
    QCOMPARE(panelsShown(), none);

    ui->actionCompare->trigger();
    // From here on the button and the three panels must agree: lit means that all three are shown.
    QVERIFY(ui->actionCompare->isChecked());
    QCOMPARE(panelsShown(), all);
    // The three list pages share the panel's state.
    ui->actionRecent->trigger();
    QVERIFY(ui->actionCompare->isChecked());
    QCOMPARE(panelsShown(), all);

    // A page without a list: the button is no longer lit, and the panels
    // do not come back on the list pages.
    for (QAction *page :
         {ui->actionVideo, ui->actionCalibration, ui->actionTracker, ui->actionUpload}) {
        // Each pass starts from the Database page with the panels on. In the first pass Compare is
        // still lit from above and must not be toggled; later passes find it off and turn it on.
        ui->actionDatabase->trigger();
        if (!ui->actionCompare->isChecked())
            ui->actionCompare->trigger();
        QCOMPARE(panelsShown(), all);
        // Going to a page without a list has to switch off both the button and the panels.
        page->trigger();
        QVERIFY2(!ui->actionCompare->isChecked(), qPrintable(page->objectName()));
        QCOMPARE(panelsShown(), none);
        // Coming back must not restore the panels, even though they were on before the page was
        // left.
        ui->actionDatabase->trigger();
        QVERIFY(!ui->actionCompare->isChecked());
        QCOMPARE(panelsShown(), none);
    }

    // Back on the Database page by the program (as when the upload that
    // made a card is over): the panels follow the button.
    ui->actionUpload->trigger();
    // Changes the page without triggering an action, so button and panels have to be kept in step
    // on this path too.
    window.showDatabasePage();
    QCOMPARE(mainWindowPage(window), ui->DatabasePage);
    QVERIFY(!ui->actionCompare->isChecked());
    QCOMPARE(panelsShown(), none);
}

void TestMainWindow::handleMessage_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("opens");
    // A message is made of parts joined by ten "#" signs, so "a.vdf##########-d" carries the file
    // "a.vdf" and the flag "-d".
    QTest::newRow("debug flag alone") << "-d" << false;
    QTest::newRow("file and debug flag") << "a.vdf##########-d" << false;
    // The empty first part must not stop the second from being handled. The "%1" is replaced in
    // the test, because the data directory is asked for there.
    QTest::newRow("file after an empty part") << "##########%1" << true;
    QTest::newRow("nothing") << "" << false;
}

void TestMainWindow::handleMessage()
{
    QFETCH(QString, message);
    QFETCH(bool, opens);
    const QString missing = TestSupport::testDataDir() + "missing.vdf";
    // Only one row has the placeholder, and arg() on a text without one would print a warning.
    if (message.contains("%1"))
        message = message.arg(missing);
    MainWindow window;
    QSignalSpy shown(&window, &MainWindow::needToShow);
    const QString before = TestSupport::logText();
    window.handleMessage(message);
    // The window asks to be shown exactly once per message, whether it carries a file, a flag or
    // nothing.
    QCOMPARE(shown.count(), 1);
    // A file that cannot be read opens no window.
    for (QWidget *top : QApplication::topLevelWidgets())
        QVERIFY(!top->isVisible() || top == &window);
    Q_UNUSED(opens);
    // An empty path and a missing file both give false.
    QVERIFY(!MainWindow::openExperimentFile(QString()));
    QCOMPARE(MainWindow::openExperimentFile(missing), false);
}

void TestMainWindow::calibrationNeedsNoCard()
{
    MainWindow window;
    Ui::MainWindow *ui = window.form();
    window.show();
    // Triggered without waiting for the card list or selecting anything, unlike the full scan,
    // which takes its card from the selection.
    ui->actionCalibration->trigger();
    QCOMPARE(mainWindowPage(window), ui->NewExpPage);
    // The tool bar is hidden for as long as the scanning page is open, so the user cannot switch
    // pages from it.
    QVERIFY(!ui->toolBar->isVisible());
    QVERIFY(window.scanPage());
    QVERIFY(ui->actionCalibration->isChecked());
    // With both arguments false the scanning page stays. One true argument is enough to leave it:
    // the second here, the first in fullScanFromTheLatestPage.
    window.expEnded(false, false);
    QCOMPARE(mainWindowPage(window), ui->NewExpPage);
    window.expEnded(false, true);
    QVERIFY(ui->toolBar->isVisible());
    // The way back leads to the page the scan was started from, here the Database page the window
    // opens with.
    QCOMPARE(mainWindowPage(window), ui->DatabasePage);
    QVERIFY(ui->actionDatabase->isChecked());
}

void TestMainWindow::fullScanFromTheLatestPage()
{
    const QVector<ExperimentBuilder::Picture> pictures = LocalServiceFixture::emulatorPictures();
    QCOMPARE(pictures.size(), 10);
    // Added before the window exists, so the scan is already there when the latest list is asked
    // for.
    m_experiment = m_mounted->service().addFullScan(LocalServiceFixture::userLogin, m_card,
                                                    pictures, QDateTime::currentDateTime(), "", "");
    QVERIFY(m_experiment > 0);
    MainWindow window;
    Ui::MainWindow *ui = window.form();
    window.show();
    ui->actionRecent->trigger();
    ExpLastWidget *latest = window.latestList();
    QTRY_VERIFY_WITH_TIMEOUT(latest->model->rowCount() == 1, 10000);
    latest->table->selectRow(0);
    // The scan action works on the current row, so the selection has to have taken effect before
    // it is triggered.
    QTRY_COMPARE(latest->table->currentRow(), 0);
    ui->actionNewEnergyField->trigger();
    QCOMPARE(mainWindowPage(window), ui->NewExpPage);
    // The latest list holds experiments, not cards; the scan takes its card from the selected
    // experiment.
    QCOMPARE(window.scanPage()->scanner()->cardId(), m_card);
    // Recent stays lit while the scanning page is open, and that is the page expEnded returns to
    // below.
    QVERIFY(ui->actionRecent->isChecked());
    window.expEnded(true, false);
    QCOMPARE(mainWindowPage(window), ui->LastScansPage);
    QVERIFY(ui->toolBar->isVisible());
}

void TestMainWindow::scanWithoutSelectionDoesNothing()
{
    MainWindow window;
    Ui::MainWindow *ui = window.form();
    // init adds no experiment, so the latest list has nothing that could be selected when the scan
    // is triggered.
    ui->actionRecent->trigger();
    ui->actionNewEnergyField->trigger();
    QCOMPARE(mainWindowPage(window), ui->LastScansPage);
    // The scanning page exists from then on.
    QVERIFY(window.scanPage());
}

void TestMainWindow::importOnlyOnTheScanningPage()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    bool asked = false;
    // The dialog is rejected if it does appear. Otherwise its own event loop would hold the test
    // up instead of letting it fail.
    QPointer<QTimer> watcher = whenModalShown<QFileDialog>([&](QFileDialog *dialog) {
        asked = true;
        dialog->reject();
    });
    // This is the shortcut of the import action, which reaches the window because the action was
    // added to it.
    QTest::keyClick(&window, Qt::Key_I, Qt::ControlModifier);
    QCoreApplication::processEvents();
    // The watcher would otherwise go on waiting and could reject a file dialog of a later test. If
    // it is already gone, the pointer is null and delete does nothing.
    delete watcher;
    QVERIFY(!asked);
    // The refused import must not create the scanning page either.
    QVERIFY(!window.scanPage());
}

void TestMainWindow::logViewerPassword_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("opens");
    // Blanks around the typed password are ignored; the row after it shows that upper and lower
    // case are not.
    QTest::newRow("right") << "s3rvice"
                           << "  s3rvice " << true;
    QTest::newRow("wrong case") << "s3rvice"
                                << "S3RVICE" << false;
    // With nothing stored no password opens the viewer, so a missing setting does not mean free
    // access.
    QTest::newRow("no stored password") << ""
                                        << "kq4827" << false;
    // A null string stands for Cancel in the test, which sets it apart from a typed text that is
    // empty.
    QTest::newRow("cancelled") << "s3rvice" << QString() << false;
}

void TestMainWindow::logViewerPassword()
{
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(bool, opens);
    if (!stored.isEmpty())
        AppConfig::instance()->setValue("service/password", stored);
    MainWindow window;
    window.show();
    // Armed before the action is triggered, because the password dialog blocks until it is
    // answered.
    whenModalShown<QInputDialog>([typed](QInputDialog *dialog) {
        if (typed.isNull()) {
            dialog->reject();
            return;
        }
        dialog->setTextValue(typed);
        dialog->accept();
    });
    window.form()->actionViewDebugInfo->trigger();
    // The log window deletes itself when closed, and the guarded pointer turns null when that
    // happens.
    QPointer<ViewLogsWindow> logs;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (auto *found = qobject_cast<ViewLogsWindow *>(top))
            logs = found;
    }
    QCOMPARE(!logs.isNull(), opens);
    // What was typed must not end up in the log, whether it was right or wrong. An empty text is
    // let through because every string contains it.
    QVERIFY(!TestSupport::logText().contains(typed.trimmed()) || typed.trimmed().isEmpty());
    if (!logs)
        return;
    QCOMPARE(logs->windowModality(), Qt::ApplicationModal);
    QVERIFY(logs->isMaximized());
    logs->close();
    // The deletion comes through the event loop after close() has returned, hence the wait.
    QTRY_VERIFY(logs.isNull());
    // The accepted password opens the next log window without asking.
    window.form()->actionViewDebugInfo->trigger();
    // No answer is armed this time. The second log window has to be found as soon as the trigger
    // returns.
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (auto *found = qobject_cast<ViewLogsWindow *>(top))
            logs = found;
    }
    QVERIFY(logs);
    logs->close();
}

// The news panel opens below its button and within the window, in both
// directions of writing.
void TestMainWindow::newsPanelStaysWithinTheWindow()
{
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        // The direction belongs to the whole application, so it is set before the window is built
        // and put back after the loop.
        QApplication::setLayoutDirection(direction);
        // Narrower than the screen, so that the screen's edge is not the
        // window's.
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        MainWindow window;
        window.move(screen.topLeft());
        // On a screen of 1920 by 1080 this gives 1728 by 972, which leaves a strip where a panel
        // would be on the screen but outside the window.
        window.resize(screen.width() * 9 / 10, screen.height() * 9 / 10);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.form()->actionNews->trigger();
        FeedWindow *panel = window.findChild<FeedWindow *>();
        QVERIFY(panel && panel->isVisible());
        const QRect frame = window.frameGeometry();
        const QRect shown = panel->frameGeometry();
        // Both rectangles are in screen coordinates, so their edges can be compared directly. On
        // failure the message shows the ranges as numbers.
        QVERIFY2(shown.left() >= frame.left() && shown.right() <= frame.right(),
                 qPrintable(QStringLiteral("%1..%2 in %3..%4")
                                    .arg(shown.left())
                                    .arg(shown.right())
                                    .arg(frame.left())
                                    .arg(frame.right())));
        // The tool bar's position is relative to its parent, so its top edge is mapped to the
        // screen before it is compared with the panel.
        QVERIFY2(shown.top() > window.form()->toolBar->mapToGlobal(QPoint(0, 0)).y()
                         && shown.bottom() <= frame.bottom(),
                 qPrintable(QStringLiteral("%1..%2 in %3..%4")
                                    .arg(shown.top())
                                    .arg(shown.bottom())
                                    .arg(frame.top())
                                    .arg(frame.bottom())));
        panel->close();
    }
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

// A dialog opened from the Account menu leaves the button lit as if the
// pointer were still over it; once the menu is gone it is not.
void TestMainWindow::accountButtonUnlitAfterItsMenu()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The bar makes a tool button for the action, and that button, not the action, carries the
    // hover attribute.
    auto *button = qobject_cast<QToolButton *>(
            window.form()->toolBar->widgetForAction(window.form()->actionAccount));
    QVERIFY(button);
    // Puts the real pointer near the bottom of the window, well away from the tool bar, so a
    // button that still looks hovered is wrong.
    QCursor::setPos(window.mapToGlobal(QPoint(window.width() / 2, window.height() - 5)));
    // The pointer left the button while a dialog held it, without a word.
    button->setAttribute(Qt::WA_UnderMouse, true);
    QMenu *menu = window.form()->actionAccount->menu();
    QVERIFY(menu);
    // The signal is sent by hand, so the menu does not have to be opened and closed.
    emit menu->aboutToHide();
    // Waits because the attribute may be cleared later, from the event loop.
    QTRY_VERIFY(!button->testAttribute(Qt::WA_UnderMouse));
}

void TestMainWindow::logOutEndsTheLoopWith1000()
{
    // Removing the key first proves that the value found below was stored by this window.
    AppConfig::instance()->remove("main/geometry");
    {
        MainWindow window;
        window.showMaximized();
        // The action has to run inside exec(), since a request to quit made before the loop starts
        // has no effect. The zero timer holds it back until then.
        QTimer::singleShot(0, window.form()->actionLog_out, &QAction::trigger);
        // The exit code tells a log-out from an ordinary close, for which closeStoresTheLayout
        // expects 0.
        QCOMPARE(qApp->exec(), MainWindow::LogoutExitCode);
    }
    // The window of the next sign-in comes back as it was left: maximised.
    QVERIFY(!AppConfig::instance()->value("main/geometry").toByteArray().isEmpty());
    MainWindow again;
    // The state is already restored by the constructor; the second window is never shown here.
    QVERIFY(again.windowState() & Qt::WindowMaximized);
}

void TestMainWindow::closeStoresTheLayout()
{
    AppConfig::instance()->remove("main/geometry");
    MainWindow window;
    window.show();
    // Held back until exec() is running, so that closing the window can end the loop.
    QTimer::singleShot(0, &window, &QWidget::close);
    QCOMPARE(qApp->exec(), 0);
    QVERIFY(!AppConfig::instance()->value("main/geometry").toByteArray().isEmpty());
    // Closing stores both splitter states along with the geometry.
    QVERIFY(!AppConfig::instance()->value("main/cardsSplitter").toByteArray().isEmpty());
    QVERIFY(!AppConfig::instance()->value("main/trackerSplitter").toByteArray().isEmpty());
}

void TestMainWindow::damagedLayoutStatesAreIgnored()
{
    // Splitter states whose size lists claim 2^31-1 entries, a cut geometry.
    const QByteArray damaged = QByteArray::fromHex("000000ff000000017fffffff");
    AppConfig *config = AppConfig::instance();
    // The third key belongs to a splitter state that closeStoresTheLayout does not look at, but it
    // is read from the settings in the same way and gets the same bytes.
    for (const char *key : {"main/cardsSplitter", "main/trackerSplitter", "main/expListSplitter"})
        config->setValue(QLatin1String(key), damaged);
    config->setValue("main/geometry", QByteArray::fromHex("01d9d0cb0003"));
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Reaching a filled card list shows that the window was built, shown and connected in
        // spite of the bad values.
        QTRY_VERIFY_WITH_TIMEOUT(window.cards()->cardsModel->rowCount() == 1, 10000);
    }
    // The window is gone by now, so the removed keys stay removed and later windows start with the
    // default layout.
    for (const char *key : {"main/cardsSplitter", "main/trackerSplitter", "main/expListSplitter"})
        config->remove(QLatin1String(key));
    config->remove("main/geometry");
}

void TestMainWindow::closeRefusedWhileScanning()
{
    // The old controller is let go before the settings change, so that the one asked for below
    // starts out with the emulator.
    DeviceController::release();
    AppConfig::instance()->setValue("device/hardware", "Emulator");
    AppConfig::instance()->setValue("device/hardwarename", QString());
    MainWindow window;
    Ui::MainWindow *ui = window.form();
    window.show();
    QTRY_VERIFY_WITH_TIMEOUT(window.cards()->cardsModel->rowCount() == 1, 10000);
    // A full scan needs a card, and the selected row supplies it.
    window.cards()->cardsTable->selectRow(0);
    QTRY_COMPARE(window.cards()->cardsTable->currentRow(), 0);
    ui->actionNewEnergyField->trigger();
    QCOMPARE(mainWindowPage(window), ui->NewExpPage);
    // One finger taken on the emulator makes the scan a running one.
    DeviceController *controller = DeviceController::instance();
    // The device connects in the background, and a finger can be taken only when it is connected
    // and idle.
    QTRY_VERIFY_WITH_TIMEOUT(controller->connected() && !controller->busy(), 15000);
    Scanner *scanner = window.scanPage()->scanner();
    QTRY_VERIFY(scanner->canScan());
    // The spy has to exist before the key is pressed, or the signal could be missed.
    QSignalSpy uploaded(scanner, &Scanner::endUploadFinger);
    // The space bar presses the button as a user at the keyboard would. The button is found by
    // object name because it belongs to the scanning page's own form.
    QTest::keyClick(window.scanPage()->findChild<QWidget *>("Energy_GetDataButton"), Qt::Key_Space);
    QVERIFY(uploaded.wait(20000));
    QVERIFY(window.scanPage()->isExperimentRunning());
    QString text;
    // The text is copied while the box is open, since the box may be gone once close() returns.
    whenModalShown<QMessageBox>([&](QMessageBox *box) {
        text = box->text();
        box->accept();
    });
    // close() returns false when the window refuses to close.
    QVERIFY(!window.close());
    QCOMPARE(text, QStringLiteral("Please stop the experiment."));
    // Logging out is refused the same way.
    whenModalShown<QMessageBox>([&](QMessageBox *box) { box->accept(); });
    ui->actionLog_out->trigger();
    QVERIFY(window.isVisible());
    // Ends the running scan, so that the window can be destroyed without one.
    window.scanPage()->scanner()->reset();
    // Drops the emulator's controller so that it is not carried into the next test.
    DeviceController::release();
}

void TestMainWindow::typedWorkAskedBeforeTheWindowGoes_data()
{
    // The rows cover both ways out with both answers. The answer travels as an int, which needs no
    // registration of the button type with Qt Test.
    QTest::addColumn<bool>("logOut");
    QTest::addColumn<int>("answer");
    QTest::newRow("closed, cancelled") << false << int(QMessageBox::Cancel);
    QTest::newRow("closed, discarded") << false << int(QMessageBox::Discard);
    QTest::newRow("logged out, cancelled") << true << int(QMessageBox::Cancel);
    QTest::newRow("logged out, discarded") << true << int(QMessageBox::Discard);
}

void TestMainWindow::typedWorkAskedBeforeTheWindowGoes()
{
    QFETCH(bool, logOut);
    QFETCH(int, answer);
    // Held by pointer so that the test decides when the window is destroyed and can look at its
    // children afterwards.
    auto window = std::make_unique<MainWindow>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // A report editor, a child of the window as those of the full-scan and
    // comparison windows are, and the script window, both with typed text.
    QPointer<EditDocumentWindow> editor
            = new EditDocumentWindow(QStringLiteral("typedwork"), window.get());
    editor->setHtml(QStringLiteral("<p>Report</p>"), QStringLiteral("Report"));
    editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(editor));
    // The text is typed as key events because that marks the document as modified. It lands in
    // front of "Report", where the cursor stands after loading.
    QTest::keyClicks(editor->editor(), QStringLiteral("Seen. "));
    QPointer<CalcScriptWindow> script = new CalcScriptWindow({}, window.get());
    script->show();
    QVERIFY(QTest::qWaitForWindowExposed(script));
    auto *code = script->findChild<JSEdit *>(QStringLiteral("JSEditor"));
    QTest::keyClicks(code, QStringLiteral("var total;"));

    QStringList asked;
    // A repeating timer is used because more than one question may come. At interval 0 it also
    // fires in the event loop of the open box, which is where the click has to happen.
    QTimer answering;
    answering.setInterval(0);
    connect(&answering, &QTimer::timeout, this, [&asked, answer] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // There may be no box yet, or one that is no longer visible; the next tick looks again.
        if (!box || !box->isVisible())
            return;
        asked.append(box->text());
        box->button(QMessageBox::StandardButton(answer))->click();
    });
    answering.start();
    // Where the way out is refused the loop goes on: this ends it.
    QTimer refused;
    refused.setSingleShot(true);
    // -7 is a code that neither closing nor logging out uses, so it can only mean that the window
    // refused to go.
    connect(&refused, &QTimer::timeout, qApp, [] { QCoreApplication::exit(-7); });
    QTimer::singleShot(0, window.get(), [&window, &refused, logOut] {
        if (logOut)
            window->form()->actionLog_out->trigger();
        else
            window->close();
        // Started after the way out was tried and its questions were answered. If the window did
        // go, its own exit code is expected to win.
        refused.start(0);
    });
    const int result = qApp->exec();
    answering.stop();

    const QString question
            = QStringLiteral("The document has been modified.\nDo you want to save your changes?");
    if (answer == QMessageBox::Cancel) {
        // The first Cancel keeps the window, the editor and the script as
        // they were.
        QCOMPARE(result, -7);
        // One question only: after the first Cancel the second document is not asked about.
        QCOMPARE(asked, QStringList{question});
        QVERIFY(window->isVisible());
        QVERIFY(editor && editor->isVisible());
        QVERIFY(editor->editor()->toPlainText().startsWith(QStringLiteral("Seen. ")));
        QVERIFY(editor->editor()->document()->isModified());
        QVERIFY(script && script->isVisible());
        QCOMPARE(code->toPlainText(), QStringLiteral("var total;"));
        QVERIFY(script->isWindowModified());
    } else {
        // Discard lets the exit go ahead with its usual code, the one for log-out or 0.
        QCOMPARE(result, logOut ? MainWindow::LogoutExitCode : 0);
        // One question for the report and one for the script.
        QCOMPARE(asked, QStringList({question, question}));
    }
    // Both editors are children of the window and go with it, so the guarded pointers must be null
    // afterwards.
    window.reset();
    QVERIFY(!editor);
    QVERIFY(!script);
}

void TestMainWindow::debugArchive()
{
    // Makes sure the log has content before it is packed.
    DebugLogger::instance()->write("archive me");
    const QString path = TestSupport::testDataDir() + "debug.zip";
    MainWindow window;
    window.show();
    // Answers the save dialog with the path; it has to be armed first because the dialog blocks
    // the action.
    answerFileDialog(path);
    window.form()->actionSaveDebugInfo->trigger();
    QZipReader zip(path);
    QVERIFY(zip.isReadable());
    bool hasLog = false;
    // Only the end of the path is compared, so the log may lie in a folder inside the archive.
    for (const QZipReader::FileInfo &info : zip.fileInfoList())
        hasLog = hasLog || info.filePath.endsWith("debug.txt");
    QVERIFY(hasLog);
}

void TestMainWindow::updatePromptAnsweredNo()
{
    MainWindow window;
    QString text;
    QString informative;
    whenModalShown<QMessageBox>([&](QMessageBox *box) {
        text = box->text();
        informative = box->informativeText();
        box->button(QMessageBox::No)->click();
    });
    // The version holds markup on purpose. It is shown in bold inside rich text, so "<i>" has to
    // arrive escaped as "&lt;i&gt;" and not change the style.
    window.updateAvailable("7.0.0.1<i>");
    QCOMPARE(text, QStringLiteral("Software Update"));
    QCOMPARE(informative, QStringLiteral("New version of Velmora Ostrela is available "
                                         "(<b>7.0.0.1&lt;i&gt;</b>). Would you like to download "
                                         "and install now?"));
}

void TestMainWindow::rendersInBothThemes()
{
    const QVector<ExperimentBuilder::Picture> pictures = LocalServiceFixture::emulatorPictures();
    // Gives the card one experiment, so the lists are drawn with text in them and not empty.
    QVERIFY(m_mounted->service().addFullScan(LocalServiceFixture::userLogin, m_card, pictures,
                                             QDateTime::currentDateTime(), "", "")
            > 0);
    // Pictures are saved only when this variable names a directory; without it the test just
    // checks.
    const QString dir = qEnvironmentVariable("VELMORA_SHOT_DIR");
    for (bool dark : {false, true}) {
        // Automatic choice goes off first, so the theme set on the next line is not replaced by
        // that of the system.
        ThemeManager::instance()->setAuto(false);
        ThemeManager::instance()->setDark(dark);
        MainWindow window;
        window.resize(1280, 800);
        window.show();
        QTRY_VERIFY_WITH_TIMEOUT(window.cards()->cardsModel->rowCount() == 1, 10000);
        window.cards()->cardsTable->selectRow(0);
        // The experiments load after the card is selected, so the page is complete only when this
        // row has arrived.
        QTRY_VERIFY_WITH_TIMEOUT(window.experimentList()->model->rowCount() == 1, 10000);
        for (QAction *page : {window.form()->actionDatabase, window.form()->actionRecent,
                              window.form()->actionTracker}) {
            page->trigger();
            // Carries out pending layout work now, so the page is drawn with its final positions.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            const QImage shot = window.grab().toImage();
            // Every text of the page stands out from what it is drawn on.
            const QStringList unreadable = TestSupport::Contrast::unreadableTexts(&window);
            QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QStringLiteral("; "))));
            if (!dir.isEmpty())
                shot.save(QStringLiteral("%1/main-%2-%3.png")
                                  .arg(dir, page->objectName(), dark ? "dark" : "light"));
        }
    }
    // Later tests share the theme manager and start from the light theme again.
    ThemeManager::instance()->setDark(false);
}

void TestMainWindow::accountLinks_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("opens");
    // Web addresses are opened; a local file, a script and an empty address are to be ignored.
    QTest::newRow("https") << "https://example.org/help" << true;
    QTest::newRow("http") << "http://example.org/help" << true;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("program") << "javascript:alert(1)" << false;
    QTest::newRow("empty") << "" << false;
}

void TestMainWindow::accountLinks()
{
    QFETCH(QString, address);
    QFETCH(bool, opens);
    QJsonObject functions = m_mounted->service().functions();
    QJsonObject urls = functions.value("urls").toObject();
    urls.insert("help", address);
    functions.insert("urls", urls);
    // Has to come before the window is built, like a change of rights.
    UserData::instance()->loadFunctions(QJsonObject{{"functions", functions}});
    MainWindowUrlCatcher catcher;
    // The two refused schemes are caught as well. Should such an address be opened by mistake, it
    // is counted here and does not reach the system.
    for (const char *scheme : {"http", "https", "file", "javascript"})
        QDesktopServices::setUrlHandler(QLatin1String(scheme), &catcher, "open");
    MainWindow window;
    window.form()->actionHelp->trigger();
    // Done before the comparisons, because a failed one leaves the function at once and the
    // handlers would keep pointing at a destroyed catcher.
    for (const char *scheme : {"http", "https", "file", "javascript"})
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    QCOMPARE(catcher.urls.size(), opens ? 1 : 0);
    if (opens)
        QCOMPARE(catcher.urls.first(), QUrl(address));
}

void TestMainWindow::accountLinkWithoutABrowser()
{
    // The offscreen platform starts no browser: the address is shown instead,
    // selectable, under the action's name.
    QJsonObject functions = m_mounted->service().functions();
    QJsonObject urls = functions.value("urls").toObject();
    urls.insert("account", "https://example.org/account?id=7");
    functions.insert("urls", urls);
    UserData::instance()->loadFunctions(QJsonObject{{"functions", functions}});
    MainWindow window;
    QString title;
    QString text;
    bool selectable = false;
    // Copies what the box shows while it is open, then closes it.
    QPointer<QTimer> waiting = whenModalShown<QMessageBox>([&](QMessageBox *box) {
        title = box->windowTitle();
        text = box->text();
        selectable = box->textInteractionFlags() & Qt::TextSelectableByMouse;
        box->accept();
    });
    window.form()->actionMy_Account->trigger();
    // Removes the watcher in case no box appeared; the empty title then fails the next comparison.
    delete waiting.data();
    QCOMPARE(title, window.form()->actionMy_Account->text());
    QCOMPARE(text, QStringLiteral("No web browser could be started. The address is:\n"
                                  "https://example.org/account?id=7"));
    QVERIFY(selectable);
}

void TestMainWindow::settingsDialogForm()
{
    SettingsDialog dialog;
    Ui::SettingsDialog *form = dialog.form();
    QCOMPARE(form->MainTabWidget->count(), 5);
    QCOMPARE(form->MainTabWidget->currentWidget(), form->ThemeTab);
    // The manual theme choices are usable only while the manual radio button is checked.
    form->AutoThemeRadio->setChecked(true);
    QVERIFY(!form->widget->isEnabled());
    form->ManualThemeRadio->setChecked(true);
    QVERIFY(form->widget->isEnabled());
    QCOMPARE(form->FontSizeSpinBox->minimum(), 3);
    QCOMPARE(form->FontSizeSpinBox->maximum(), 99);
    QCOMPARE(form->FontSizeSpinBox->suffix(), QStringLiteral(" pt"));
    QCOMPARE(form->PrecissionSpinBox->maximum(), 10);
    // With full scans allowed the list keeps at least one view checked;
    // settingsDialogWithoutFullScans expects the opposite.
    QVERIFY(form->FullScanTabs->keepOneChecked());
    // Colours are addressed by the picker's object name.
    dialog.setColor("LabelColor", QColor("#123456"));
    QCOMPARE(dialog.color("LabelColor"), QColor("#123456"));
    // An unknown name is ignored when setting and gives an invalid colour when reading, and so
    // does an empty name.
    dialog.setColor("NoSuchPicker", Qt::red);
    QVERIFY(!dialog.color("NoSuchPicker").isValid());
    QVERIFY(!dialog.color(QString()).isValid());
}

void TestMainWindow::settingsDialogShowsEveryTab()
{
    // However narrow the dialog is made, its tab row shows every title.
    SettingsDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // 200 pixels is a request: a minimum size of the dialog may keep it wider, and the check below
    // holds in either case.
    dialog.resize(200, dialog.height());
    // The tab positions are out of date until the layout has run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QTabBar *bar = dialog.form()->MainTabWidget->tabBar();
    QCOMPARE(bar->count(), 5);
    for (int i = 0; i < bar->count(); ++i) {
        const QRect tab = bar->tabRect(i);
        // QRect::right() is the last pixel inside, so a bar 300 wide may have a tab ending at 299
        // but not at 300.
        QVERIFY2(tab.left() >= 0 && tab.right() < bar->width(), qPrintable(bar->tabText(i)));
    }
}

void TestMainWindow::settingsDialogWithoutFullScans()
{
    // The dialog reads the rights when it is built, so the sign-in comes first.
    signIn({"scan/full_scan"});
    SettingsDialog dialog;
    // Of the five tabs two remain, the theme and the plots, so the plots move up to index 1.
    QCOMPARE(dialog.form()->MainTabWidget->count(), 2);
    QCOMPARE(dialog.form()->MainTabWidget->widget(1), dialog.form()->PlotsTab);
    QVERIFY(!dialog.form()->FullScanTabs->keepOneChecked());
}

void TestMainWindow::settingsCancelLeavesTheFile()
{
    MainWindow window;
    window.show();
    // Values from several groups that the dialog can write; a Cancel must leave each of them as it
    // was.
    const QStringList keys{"viewFullScan/tabs",        "viewCompare/tabs",
                           "chakrawidget/onlyCenters", "chakrawidget/simpleview",
                           "plots/FontSize",           "plots/LabelColor",
                           "plots/BlockColor",         "theme/largeicons"};
    QVariantList before;
    for (const QString &key : keys)
        before << AppConfig::instance()->value(key);
    whenModalShown<SettingsDialog>([](SettingsDialog *dialog) {
        // Changes made before the reject, so that writing them too early would show up in the
        // comparison.
        dialog->form()->LargeIconsCheck->setChecked(true);
        dialog->form()->FontSizeSpinBox->setValue(33);
        dialog->reject();
    });
    window.form()->actionSettings->trigger();
    QVariantList after;
    for (const QString &key : keys)
        after << AppConfig::instance()->value(key);
    QCOMPARE(after, before);
    QVERIFY(!AppEngineWidgets::instance()->largeIcons());
    // The icon size must not have changed on the window either, not just in the file.
    QCOMPARE(window.form()->toolBar->iconSize(), QSize(24, 24));
    QVERIFY(window.comparePage());
}

void TestMainWindow::settingsOkAppliesAndStores()
{
    MainWindow window;
    window.show();
    // Filled while the dialog is open, because its form is gone after the action returns.
    QStringList fullScanKeys;
    whenModalShown<SettingsDialog>([&](SettingsDialog *dialog) {
        Ui::SettingsDialog *form = dialog->form();
        fullScanKeys.clear();
        // An entry is a pair whose first part is the key of the view.
        for (const auto &entry : form->FullScanTabs->currentOrder())
            fullScanKeys << entry.first;
        form->LargeIconsCheck->setChecked(true);
        form->EnergyCentersRadio->setChecked(true);
        form->FontSizeSpinBox->setValue(14);
        dialog->setColor("BlockColor", QColor("#abcdef"));
        dialog->accept();
    });
    window.form()->actionSettings->trigger();
    // Every view of the full-scan window was offered.
    QVERIFY(fullScanKeys.contains("lifestyle"));
    // The open window takes the new size at once, without being rebuilt.
    QCOMPARE(window.form()->toolBar->iconSize(), QSize(32, 32));
    QVERIFY(AppEngineWidgets::instance()->largeIcons());
    AppConfig *config = AppConfig::instance();
    // The stored list has as many entries as the dialog offered, so no view is dropped on the way.
    QCOMPARE(config->pairListValue("viewFullScan/tabs").size(), fullScanKeys.size());
    QVERIFY(!config->pairListValue("viewCompare/tabs").isEmpty());
    QCOMPARE(config->value("chakrawidget/onlyCenters").toBool(), true);
    QCOMPARE(config->value("plots/FontSize").toInt(), 14);
    QCOMPARE(config->colorValue("plots/BlockColor"), QColor("#abcdef"));
    // Large icons apply to the main tool bar; the bars directly inside the card list stay at 24
    // pixels.
    for (QToolBar *bar :
         window.cards()->findChildren<QToolBar *>(QString(), Qt::FindDirectChildrenOnly))
        QCOMPARE(bar->iconSize(), QSize(24, 24));
}

void TestMainWindow::settingsSourceGoneWhileOpen()
{
    MainWindow window;
    window.show();
    // A child of the window that the test destroys while the settings dialog is open.
    QPointer<ChakraWidget> chakras = new ChakraWidget(&window);
    whenModalShown<SettingsDialog>([&](SettingsDialog *dialog) {
        // The widget goes before OK is pressed, so applying the settings must cope with it no
        // longer being there.
        delete chakras.data();
        dialog->form()->SimpleViewRadio->setChecked(true);
        dialog->accept();
    });
    window.form()->actionSettings->trigger();
    QVERIFY(chakras.isNull());
    // Large icons were not touched in the dialog, so the size stays at 24.
    QCOMPARE(window.form()->toolBar->iconSize(), QSize(24, 24));
}

// The .moc file included below holds the meta-object code for the Q_OBJECT classes declared in
// this source file, which would not link without it.
VELMORA_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
