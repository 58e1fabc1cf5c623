/*
 * Checks the stress-test window on its own and inside the viewer: its pages, rights, palettes,
 * saved pictures and exported tables. StressWindowDocument writes a new experiment file from a set
 * of options and loads it into one DataFile, which is passed to the window by address; the tests
 * then read the form, the finger panels and the analysis bars. Rights and settings are shared by
 * the whole process, so init() restores them before each test and cleanup() deletes finger windows
 * that a click has opened. The rights and a stored palette are put in place before a window is
 * built, and dialog answers before the action that needs them.
 */
#include "tests/support/contrastprobe.h"
#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "app/thememanager.h"
#include "display/fingerpanel.h"
#include "display/fingersgridwidget.h"
#include "display/hzonesbarwidget.h"
#include "display/sebcontainerwidget.h"
#include "document/datafile.h"
#include "plot/hzonesbarwidget_p.h"
#include "tests/app/modaldialog.h"
#include "tests/support/failedwrite.h"
#include "tests/windows/fullscanfixture.h"
#include "tests/windows/stresstestfixture.h"
#include "ui_parameterswindow.h"
#include "ui_viewexpwidget.h"
#include "windows/detail/parameterswindow.h"
#include "windows/detail/viewfingerwindow.h"
#include "windows/viewer/viewexpwidget.h"

#include <QActionGroup>
#include <QMessageBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>

namespace {

using StressOptions = StressTestFixture::Options;

// The stress-test window's rights.
QStringList stressWindowAllRights()
{
    // The first two open one page each and the third the table export. rights_data() takes them
    // away one at a time.
    return {QStringLiteral("fingers"), QStringLiteral("analysis"), QStringLiteral("export_to_csv")};
}

// Gives the object names in tool bar order, so a comparison checks the order too. The flag read is
// the action's own, which is why this works on a window that has not been shown.
QStringList stressWindowVisibleActions(ParametersWindow &window)
{
    QStringList names;
    for (QAction *action : window.form()->mainToolBar->actions()) {
        if (action->isVisible())
            names.append(action->objectName());
    }
    return names;
}

// One document, reloaded from a new file for every load, as the viewer
// keeps its document.
struct StressWindowDocument
{
    // The counter goes up before the name is made, so files are called stress1.vdf, stress2.vdf
    // and so on, and none is overwritten. The address of the DataFile stays the same between
    // loads, while path always names the latest file, even when loading it fails.
    bool load(const StressOptions &options)
    {
        path = StressTestFixture::write(dir, QStringLiteral("stress%1.vdf").arg(++count), options);
        return file.load(path);
    }
    // Declared first and so destroyed last: the folder is removed after the DataFile is gone.
    // Tests also write their exported pictures and tables here.
    QTemporaryDir dir;
    DataFile file;
    QString path;
    int count = 0;
};

// Finds details windows that a click opened and to which the test has no pointer. Just top-level
// widgets are searched, so a finger view embedded in another window is not counted.
QList<ViewFingerWindow *> stressWindowFingerWindows()
{
    QList<ViewFingerWindow *> windows;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<ViewFingerWindow *>(widget))
            windows.append(window);
    }
    return windows;
}

bool stressWindowIsPng(const QString &path)
{
    const QByteArray bytes = TestSupport::fileBytes(path);
    // The signature rules out another format under a .png name, and decoding rules out a file that
    // breaks off early on. The escape \x89 ends where it should because P is not a hexadecimal
    // digit.
    return bytes.startsWith("\x89PNG") && !QImage::fromData(bytes, "PNG").isNull();
}

void stressWindowSaveShot(QWidget *widget, const QString &name)
{
    const QString dir = qEnvironmentVariable("VELMORA_SHOT_DIR");
    // Without the environment variable this does nothing, so calls to it do not affect a test's
    // result.
    if (!dir.isEmpty())
        widget->grab().save(QStringLiteral("%1/%2.png").arg(dir, name));
}

// Whether the widget lies whole inside the window.
bool stressWindowInside(QWidget *window, QWidget *widget)
{
    // mapTo() requires the window to be an ancestor of the widget. Edges may touch: in a window
    // 800 wide, a widget 100 wide fits at x = 700 but not at 701.
    return window->rect().contains(QRect(widget->mapTo(window, QPoint(0, 0)), widget->size()));
}

} // namespace

// Qt Test calls init() and cleanup() around each test and each data row. There is no shared folder
// here: each StressWindowDocument brings its own.
class TestParametersWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void construction();
    void storedPalette_data();
    void storedPalette();
    void documentFillsBothPages();
    void rights_data();
    void rights();
    void documentWithoutValues();
    void chosenPageCarriesOver();
    void offlineDocument();
    void fingerClickOpensDetails();
    void palettesReachPanelsAndSettings();
    void picturesSaved();
    void failedPictureSaveReported();
    void unwritablePictureReported_data();
    void unwritablePictureReported();
    void tableExport();
    void unwritableTableReported_data();
    void unwritableTableReported();
    void viewerShowsStressTests();
    void rendersInBothThemes();
};

void TestParametersWindow::initTestCase()
{
    AppConfig::instance()->load(TestSupport::testDataDir() + QStringLiteral("config.ini"));
}

void TestParametersWindow::init()
{
    // rights() leaves a reduced set behind, which the next test would otherwise inherit.
    FullScanFixture::grantRights(stressWindowAllRights());
    // A window stores its palette when it is destroyed, so nearly any test leaves this key behind.
    // Removing it makes the next window start with the default palette.
    AppConfig::instance()->remove(QStringLiteral("viewParams/palette"));
}

void TestParametersWindow::cleanup()
{
    // cleanup() also runs after a failed test. Details windows that are still open would otherwise
    // be found by the next test that counts them.
    qDeleteAll(stressWindowFingerWindows());
}

void TestParametersWindow::construction()
{
    ParametersWindow window;
    Ui::ParametersWindow *ui = window.form();
    QCOMPARE(window.objectName(), QStringLiteral("ParametersWindow"));
    QCOMPARE(window.toolBar(), ui->mainToolBar);
    // "Parameters" stands first although the finger page is page 0 and shown.
    QList<QAction *> onBar = ui->mainToolBar->actions();
    QCOMPARE(onBar,
             (QList<QAction *>{ui->actionParameters, ui->actionFingers, ui->actionExport_to_CSV}));
    QCOMPARE(window.viewGroup()->actions(),
             (QList<QAction *>{ui->actionParameters, ui->actionFingers}));
    // Being exclusive, the group unchecks one page's action when the other is checked.
    QVERIFY(window.viewGroup()->isExclusive());
    QCOMPARE(ui->stackedWidget->currentWidget(), ui->FingersTab);
    // The finger page is in front, yet neither action is checked: the choice is made when the
    // first document arrives.
    QVERIFY(!ui->actionParameters->isChecked());
    QVERIFY(!ui->actionFingers->isChecked());

    // The two ring fingers, left first, side by side, without edit buttons.
    FingersGridWidget *grid = window.fingersGrid();
    QCOMPARE(grid->panelCount(), 2);
    QCOMPARE(grid->panel(0)->finger(), FingerType::FINGER_4L);
    QCOMPARE(grid->panel(1)->finger(), FingerType::FINGER_4R);
    QCOMPARE(grid->gridLayout()->columnCount(), 2);
    // indexOf() gives -1 for a widget that is not in the layout, so the 1 proves both that the
    // grid was inserted and that it stands behind the layout's first item.
    QCOMPARE(ui->FingersTabLayout->indexOf(grid), 1);

    // The palette buttons carry the palette actions.
    QCOMPARE(ui->ShowOriginalImageButton->defaultAction(), ui->actionShowOriginalImage);
    QCOMPARE(ui->ShowOldPaletteButton->defaultAction(), ui->actionShowOldPalette);
    QCOMPARE(ui->ShowNewPaletteButton->defaultAction(), ui->actionShowNewPalette);

    // Stress and energy; the other three bars wait for values.
    SEBContainerWidget *bars = window.analysisBars();
    QCOMPARE(ui->AnalysisTabLayout->indexOf(bars), 1);
    QVERIFY(bars->isBarExpanded(SEBContainerWidget::StressBar));
    QVERIFY(bars->isBarExpanded(SEBContainerWidget::EnergyBar));
    for (int bar : {SEBContainerWidget::BalanceBar, SEBContainerWidget::ResilienceBar,
                    SEBContainerWidget::EnergyReserveBar})
        QVERIFY(!bars->isBarExpanded(bar));
}

void TestParametersWindow::storedPalette_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("palette");
    QTest::addColumn<QString>("checked");
    // An invalid QVariant means that no key is written. The window then falls back to palette 2,
    // which differs from both stored values, so a window that ignored the settings would fail the
    // other rows.
    QTest::newRow("no key") << QVariant() << 2 << "actionShowNewPalette";
    QTest::newRow("grey") << QVariant(0) << 0 << "actionShowOriginalImage";
    QTest::newRow("energy") << QVariant(1) << 1 << "actionShowOldPalette";
}

void TestParametersWindow::storedPalette()
{
    QFETCH(QVariant, stored);
    QFETCH(int, palette);
    QFETCH(QString, checked);
    // The value has to be in the settings before the window is built, since nothing after the
    // construction asks for it.
    if (stored.isValid())
        AppConfig::instance()->setValue(QStringLiteral("viewParams/palette"), stored);
    ParametersWindow window;
    for (FingerPanel *panel : window.fingersGrid()->panels())
        QCOMPARE(int(panel->showImagePalette()), palette);
    auto *action = window.findChild<QAction *>(checked);
    QVERIFY(action && action->isChecked());
    // Only the one action of the trio is checked.
    int count = 0;
    // Counting the checked ones catches a window that checks the stored palette's action but
    // leaves the default one checked as well.
    for (QAction *other :
         {window.form()->actionShowOriginalImage, window.form()->actionShowOldPalette,
          window.form()->actionShowNewPalette})
        count += other->isChecked() ? 1 : 0;
    QCOMPARE(count, 1);
}

void TestParametersWindow::documentFillsBothPages()
{
    StressWindowDocument document;
    // Options left at their defaults give a complete document with fingers, analysis and subject;
    // other tests take away what they need missing.
    QVERIFY(document.load(StressOptions()));
    QCOMPARE(document.file.expType(), ExperimentTypes::STRESSTEST_SCAN);
    ParametersWindow window;
    Ui::ParametersWindow *ui = window.form();
    QVERIFY(window.setDataFile(&document.file));
    QCOMPARE(window.dataFile(), &document.file);
    QCOMPARE(stressWindowVisibleActions(window),
             QStringList({"actionParameters", "actionFingers", "actionExport_to_CSV"}));
    // On the first document the Parameters page is chosen.
    QVERIFY(ui->actionParameters->isChecked());
    QCOMPARE(ui->stackedWidget->currentWidget(), ui->AnalysisTab);
    // isHidden() is used because the window itself is not shown, so isVisible() would be false in
    // any case.
    QVERIFY(!ui->stackedWidget->isHidden());

    // Both fingers with their pictures, the bars with the values.
    for (FingerPanel *panel : window.fingersGrid()->panels())
        QVERIFY(!panel->isNull());
    // The default document has grey 10 for the left finger and grey 90 for the right one, so one
    // pixel tells which picture a panel received.
    QCOMPARE(window.fingersGrid()->panel(0)->image().pixelColor(0, 0), QColor(10, 10, 10));
    SEBContainerWidget *bars = window.analysisBars();
    QVERIFY(!bars->bar(SEBContainerWidget::StressBar)->isEmpty());
    QVERIFY(!bars->bar(SEBContainerWidget::EnergyBar)->isEmpty());

    // The Fingers action switches the page, Parameters back.
    ui->actionFingers->trigger();
    QCOMPARE(ui->stackedWidget->currentWidget(), ui->FingersTab);
    QVERIFY(!ui->actionParameters->isChecked());
    ui->actionParameters->trigger();
    QCOMPARE(ui->stackedWidget->currentWidget(), ui->AnalysisTab);
}

void TestParametersWindow::rights_data()
{
    QTest::addColumn<QStringList>("rights");
    QTest::addColumn<QStringList>("visible");
    QTest::addColumn<QString>("page");
    // The export action appears in this row alone: besides its own right it needs the rights to
    // both pages.
    QTest::newRow("every right") << stressWindowAllRights()
                                 << QStringList{"actionParameters", "actionFingers",
                                                "actionExport_to_CSV"}
                                 << "AnalysisTab";
    QTest::newRow("no export") << QStringList{"fingers", "analysis"}
                               << QStringList{"actionParameters", "actionFingers"} << "AnalysisTab";
    // With the Parameters page out of reach, the window has to choose the finger page by itself.
    QTest::newRow("no analysis") << QStringList{"fingers", "export_to_csv"}
                                 << QStringList{"actionFingers"} << "FingersTab";
    QTest::newRow("no fingers") << QStringList{"analysis", "export_to_csv"}
                                << QStringList{"actionParameters"} << "AnalysisTab";
    // The empty page name tells the test to expect the whole stack hidden, not a certain page in
    // front.
    QTest::newRow("no view right") << QStringList{"export_to_csv"} << QStringList() << QString();
}

void TestParametersWindow::rights()
{
    QFETCH(QStringList, rights);
    QFETCH(QStringList, visible);
    QFETCH(QString, page);
    // Replaces what init() granted, and does so before the window is built and the document set.
    FullScanFixture::grantRights(rights);
    StressWindowDocument document;
    QVERIFY(document.load(StressOptions()));
    ParametersWindow window;
    Ui::ParametersWindow *ui = window.form();
    QVERIFY(window.setDataFile(&document.file));
    QCOMPARE(stressWindowVisibleActions(window), visible);
    if (page.isEmpty()) {
        QVERIFY(ui->stackedWidget->isHidden());
        QVERIFY(!ui->actionParameters->isChecked());
        QVERIFY(!ui->actionFingers->isChecked());
    } else {
        QVERIFY(!ui->stackedWidget->isHidden());
        QCOMPARE(ui->stackedWidget->currentWidget()->objectName(), page);
    }
}

void TestParametersWindow::documentWithoutValues()
{
    StressWindowDocument document;
    ParametersWindow window;
    Ui::ParametersWindow *ui = window.form();

    // One window takes all the documents of this test in turn, so each step also checks that
    // nothing of the document before it stays available.
    StressOptions noFingers;
    noFingers.fingers = false;
    QVERIFY(document.load(noFingers));
    QVERIFY(window.setDataFile(&document.file));
    // The export action goes as well, although the right to it is granted: the table needs both
    // the finger values and the analysis.
    QCOMPARE(stressWindowVisibleActions(window), QStringList{"actionParameters"});

    StressOptions noAnalysis;
    noAnalysis.analysis = false;
    QVERIFY(document.load(noAnalysis));
    QVERIFY(window.setDataFile(&document.file));
    QCOMPARE(stressWindowVisibleActions(window), QStringList{"actionFingers"});
    QCOMPARE(ui->stackedWidget->currentWidget(), ui->FingersTab);
    // An online document without analysis empties the bars, whereas offlineDocument() shows that
    // an offline one leaves them as they were.
    QVERIFY(window.analysisBars()->bar(SEBContainerWidget::StressBar)->isEmpty());

    StressOptions nothing;
    nothing.analysis = false;
    nothing.fingers = false;
    QVERIFY(document.load(nothing));
    // A document with nothing to show is still accepted: setDataFile() returns true and the window
    // hides its pages instead.
    QVERIFY(window.setDataFile(&document.file));
    QVERIFY(stressWindowVisibleActions(window).isEmpty());
    QVERIFY(ui->stackedWidget->isHidden());

    // A full document brings the page back.
    QVERIFY(document.load(StressOptions()));
    QVERIFY(window.setDataFile(&document.file));
    QVERIFY(!ui->stackedWidget->isHidden());
    QCOMPARE(stressWindowVisibleActions(window).size(), 3);
}

void TestParametersWindow::chosenPageCarriesOver()
{
    StressWindowDocument document;
    QVERIFY(document.load(StressOptions()));
    ParametersWindow window;
    Ui::ParametersWindow *ui = window.form();
    QVERIFY(window.setDataFile(&document.file));
    // The first document put the Parameters page in front, so this choice differs from what the
    // window would pick by itself.
    ui->actionFingers->trigger();

    StressOptions other;
    other.name = "Second Client";
    other.stress = 1.5;
    QVERIFY(document.load(other));
    QVERIFY(window.setDataFile(&document.file));
    QVERIFY(ui->actionFingers->isChecked());
    QCOMPARE(ui->stackedWidget->currentWidget(), ui->FingersTab);
    // Each document refills the bars: one row, not two.
    QCOMPARE(window.analysisBars()->bar(SEBContainerWidget::StressBar)->barPrivate()->rowCount(),
             1);
}

void TestParametersWindow::offlineDocument()
{
    StressWindowDocument document;
    ParametersWindow window;
    Ui::ParametersWindow *ui = window.form();
    // A complete document comes first, so that there are bar values and pictures which the offline
    // one could wrongly keep in view.
    QVERIFY(document.load(StressOptions()));
    QVERIFY(window.setDataFile(&document.file));

    StressOptions offline;
    offline.offlineData = StressTestFixture::stressTestOfflineImages();
    QVERIFY(document.load(offline));
    QVERIFY(document.file.isOffline());
    QCOMPARE(document.file.expType(), ExperimentTypes::STRESSTEST_SCAN);
    QVERIFY(window.setDataFile(&document.file));
    // The offline data holds pictures without an analysis, so Parameters and the export are gone
    // and the window moves to the finger page.
    QCOMPARE(stressWindowVisibleActions(window), QStringList{"actionFingers"});
    QCOMPARE(ui->stackedWidget->currentWidget(), ui->FingersTab);
    // The pictures of the string, in the panels of their fingers.
    FingersGridWidget *grid = window.fingersGrid();
    // The greys 60 and 140 differ from the 10 and 90 of the online document, so pictures left over
    // from it would be noticed.
    QCOMPARE(grid->panel(0)->image().pixelColor(0, 0), QColor(60, 60, 60));
    QCOMPARE(grid->panel(1)->image().pixelColor(0, 0), QColor(140, 140, 140));
    QCOMPARE(grid->panel(1)->finger(), FingerType::FINGER_4R);
    // The bars keep the earlier document's values, out of reach.
    QVERIFY(!window.analysisBars()->bar(SEBContainerWidget::StressBar)->isEmpty());

    // The pictures have no parameter set behind them: a click opens nothing.
    QTest::mouseClick(grid->panel(0), Qt::LeftButton, {}, grid->panel(0)->rect().center());
    QTest::mouseClick(grid->panel(1), Qt::LeftButton, {}, grid->panel(1)->rect().center());
    // This count relies on cleanup() having deleted the windows that earlier tests opened.
    QVERIFY(stressWindowFingerWindows().isEmpty());

    // A string that holds no pictures leaves nothing to show.
    offline.offlineData = "not a picture list";
    // The unusable string does not make loading fail. The document is accepted, and it is the
    // window that finds nothing to display.
    QVERIFY(document.load(offline));
    QVERIFY(window.setDataFile(&document.file));
    QVERIFY(stressWindowVisibleActions(window).isEmpty());
    QVERIFY(ui->stackedWidget->isHidden());
}

void TestParametersWindow::fingerClickOpensDetails()
{
    StressWindowDocument document;
    QVERIFY(document.load(StressOptions()));
    ParametersWindow window;
    QVERIFY(window.setDataFile(&document.file));
    // The choice differs from the default palette 2, so the details window can have palette 1 just
    // by taking it over from this window.
    window.form()->actionShowOldPalette->trigger();
    FingerPanel *right = window.fingersGrid()->panel(1);
    // The spy has to exist before the click. Together with the count of windows it shows that one
    // click gives one signal and one window.
    QSignalSpy clicks(right, &FingerPanel::clicked);
    QTest::mouseClick(right, Qt::LeftButton, {}, right->rect().center());
    QCOMPARE(clicks.count(), 1);
    const QList<ViewFingerWindow *> windows = stressWindowFingerWindows();
    QCOMPARE(windows.size(), 1);
    ViewFingerWindow *details = windows.first();
    QVERIFY(details->isVisible());
    // The details window deletes itself on closing. This test leaves it open, and cleanup()
    // deletes it.
    QVERIFY(details->testAttribute(Qt::WA_DeleteOnClose));
    // The right ring finger's picture, in the window's palette.
    auto *panel = details->findChild<FingerPanel *>();
    QVERIFY(panel);
    QCOMPARE(panel->finger(), FingerType::FINGER_4R);
    QCOMPARE(int(panel->showImagePalette()), 1);
    // Grey 90 belongs to the right finger; the left one's picture would give 10.
    QCOMPARE(panel->image().pixelColor(0, 0), QColor(90, 90, 90));
}

void TestParametersWindow::palettesReachPanelsAndSettings()
{
    AppConfig *config = AppConfig::instance();
    {
        // The inner block ends the window's life before the test does, because the palette is
        // stored at that moment.
        ParametersWindow window;
        Ui::ParametersWindow *ui = window.form();
        QSignalSpy left(window.fingersGrid()->panel(0), &FingerPanel::showImagePaletteChanged);
        QSignalSpy right(window.fingersGrid()->panel(1), &FingerPanel::showImagePaletteChanged);
        QTest::mouseClick(ui->ShowOriginalImageButton, Qt::LeftButton);
        QVERIFY(ui->actionShowOriginalImage->isChecked());
        QVERIFY(ui->ShowOriginalImageButton->isChecked());
        QVERIFY(!ui->ShowNewPaletteButton->isChecked());
        for (FingerPanel *panel : window.fingersGrid()->panels())
            QCOMPARE(int(panel->showImagePalette()), 0);
        // The window starts with palette 2, as init() removed the key, so switching to 0 is one
        // change for each panel.
        QCOMPARE(left.count(), 1);
        QCOMPARE(right.count(), 1);

        // A panel that has the palette already is left alone.
        window.fingersGrid()->panel(1)->setShowImagePalette(1);
        // Setting the panel directly has just caused a signal of its own, so both spies are
        // emptied after it. applyImagePalette(1) then takes panel 0 from 0 to 1, which is one
        // signal, and finds panel 1 already at 1.
        right.clear();
        left.clear();
        window.applyImagePalette(1);
        QCOMPARE(left.count(), 1);
        QCOMPARE(right.count(), 0);

        ui->actionShowOldPalette->trigger();
        QVERIFY(ui->ShowOldPaletteButton->isChecked());
        // The choice is not stored while the window lives.
        QVERIFY(!config->contains(QStringLiteral("viewParams/palette")));
    }
    // The default of -1 is no palette, so a missing key cannot be mistaken for a stored one.
    QCOMPARE(config->intValue(QStringLiteral("viewParams/palette"), -1), 1);
    ParametersWindow next;
    QVERIFY(next.form()->actionShowOldPalette->isChecked());
}

void TestParametersWindow::picturesSaved()
{
    StressWindowDocument document;
    QVERIFY(document.load(StressOptions()));
    ParametersWindow window;
    Ui::ParametersWindow *ui = window.form();
    QVERIFY(window.setDataFile(&document.file));
    // The expected start of the proposed names: the creation time in local time, with an
    // underscore where a colon would not be allowed in a Windows file name, then the subject's
    // name.
    const QString base
            = document.file.created().toLocalTime().toString(QStringLiteral("yyyy-MM-dd hh_mm"))
              + QStringLiteral(" - Olav Lind");

    const QString analysis = document.dir.filePath(QStringLiteral("analysis.png"));
    FileDialogSeen seen;
    answerFileDialog(analysis, &seen);
    QTest::mouseClick(ui->AnalysisSaveAsPictureButton, Qt::LeftButton);
    QCOMPARE(seen.title, QStringLiteral("Save as picture"));
    QCOMPARE(seen.nameFilters, QStringList{"PNG files (*.png)"});
    // The dialog proposes this name, while the picture goes to the path that the test answers
    // with. The two are therefore checked separately.
    QCOMPARE(QFileInfo(seen.selectedFiles.value(0)).fileName(),
             base + QStringLiteral(" (energy scan analysis).png"));
    QVERIFY(stressWindowIsPng(analysis));

    const QString fingers = document.dir.filePath(QStringLiteral("fingers.png"));
    answerFileDialog(fingers, &seen);
    QTest::mouseClick(ui->FingersSaveAsPictureButton, Qt::LeftButton);
    // The same record is filled again by the second dialog, so it now holds the finger page's
    // proposal.
    QCOMPARE(QFileInfo(seen.selectedFiles.value(0)).fileName(),
             base + QStringLiteral(" (fingers).png"));
    QVERIFY(stressWindowIsPng(fingers));
    // Both ring fingers side by side.
    const QImage picture(fingers);
    QVERIFY(picture.width() > 2 * 40);

    // Cancelled: nothing written.
    const int files = QDir(document.dir.path()).entryList(QDir::Files).size();
    // An empty path stands for cancelling the dialog. The number of files before and after shows
    // that nothing was created under another name either.
    answerFileDialog(QString());
    QTest::mouseClick(ui->FingersSaveAsPictureButton, Qt::LeftButton);
    QCOMPARE(QDir(document.dir.path()).entryList(QDir::Files).size(), files);

    // A subject without a name: no " - " part.
    StressOptions anonymous;
    anonymous.userInfo = false;
    StressWindowDocument unnamed;
    QVERIFY(unnamed.load(anonymous));
    QVERIFY(window.setDataFile(&unnamed.file));
    // The dialog is cancelled here too, but the proposal is recorded all the same, and the
    // proposal is what this part is about.
    answerFileDialog(QString(), &seen);
    QTest::mouseClick(ui->AnalysisSaveAsPictureButton, Qt::LeftButton);
    QCOMPARE(QFileInfo(seen.selectedFiles.value(0)).fileName(),
             unnamed.file.created().toLocalTime().toString(QStringLiteral("yyyy-MM-dd hh_mm"))
                     + QStringLiteral(" (energy scan analysis).png"));
}

void TestParametersWindow::failedPictureSaveReported()
{
    StressWindowDocument document;
    QVERIFY(document.load(StressOptions()));
    ParametersWindow window;
    QVERIFY(window.setDataFile(&document.file));
    // Both pages have their own button, and each has to report the failure.
    for (QToolButton *button :
         {window.form()->AnalysisSaveAsPictureButton, window.form()->FingersSaveAsPictureButton}) {
        // None of these folders exists. The window has to report that rather than create them, so
        // the target must still be missing at the end.
        const QString target = document.dir.filePath(QStringLiteral("no/such/folder/x.png"));
        answerFileDialog(target);
        QString warning;
        // Two dialogs follow each other within one click, first the file dialog and then the
        // warning, and both answers are armed beforehand. The click returns after the box is
        // accepted, so the text is filled in when it is checked.
        whenModalShown<QMessageBox>([&warning](QMessageBox *box) {
            warning = box->text();
            box->accept();
        });
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY2(warning.contains(QDir::toNativeSeparators(target)), qPrintable(warning));
        QVERIFY(!QFile::exists(target));
    }
}

void TestParametersWindow::unwritablePictureReported_data()
{
    // The shared rows have to supply the int column failedWrite that the test fetches.
    addFailedWriteRows();
}

void TestParametersWindow::unwritablePictureReported()
{
    // A picture that cannot be written there (a read-only folder, a full
    // disk) is reported, and no broken picture takes the name.
    QFETCH(int, failedWrite);
    StressWindowDocument document;
    QVERIFY(document.load(StressOptions()));
    ParametersWindow window;
    QVERIFY(window.setDataFile(&document.file));
    const QString folder = document.dir.filePath(QStringLiteral("pictures"));
    // The leading :: reaches the function, which the local int of the same name hides. A fixed
    // folder name will do, because each row has a temporary folder of its own.
    const FailedWriteOutcome outcome = ::failedWrite(
            FailedWrite(failedWrite), folder, QStringLiteral("analysis.png"),
            [&window](const QString &path) {
                answerFileDialog(path);
                QTest::mouseClick(window.form()->AnalysisSaveAsPictureButton, Qt::LeftButton);
            });
    QVERIFY(outcome.refused);
    // Title and text come joined by a slash, and the folder between the two compared parts changes
    // from run to run.
    QVERIFY2(outcome.message.startsWith(QStringLiteral("Save as picture/The file ")),
             qPrintable(outcome.message));
    QVERIFY(outcome.message.endsWith(QStringLiteral("analysis.png could not be written.")));
    QVERIFY(outcome.leftAlone);
}

void TestParametersWindow::unwritableTableReported_data()
{
    QTest::addColumn<int>("failedWrite");
    QTest::addColumn<QString>("name");
    // The ending of the name selects the format, so CSV and XLSX each go through both kinds of
    // failure.
    QTest::newRow("CSV, read-only folder") << int(FailedWrite::ReadOnlyFolder) << "table.csv";
    QTest::newRow("XLSX, read-only folder") << int(FailedWrite::ReadOnlyFolder) << "table.xlsx";
    QTest::newRow("CSV, full device") << int(FailedWrite::FullDevice) << "table.csv";
    QTest::newRow("XLSX, full device") << int(FailedWrite::FullDevice) << "table.xlsx";
}

void TestParametersWindow::unwritableTableReported()
{
    // The export that used to end silently says that the table was not
    // written, whether the file could not be opened or not be finished.
    QFETCH(int, failedWrite);
    QFETCH(QString, name);
    StressWindowDocument document;
    QVERIFY(document.load(StressOptions()));
    ParametersWindow window;
    QVERIFY(window.setDataFile(&document.file));
    const QString folder = document.dir.filePath(QStringLiteral("tables"));
    const FailedWriteOutcome outcome
            = ::failedWrite(FailedWrite(failedWrite), folder, name, [&window](const QString &path) {
                  // The answer is armed inside the callback because the path is known just there,
                  // and before the trigger because the export opens its dialog at once.
                  answerFileDialog(path);
                  window.form()->actionExport_to_CSV->trigger();
              });
    QVERIFY(outcome.refused);
    // Unlike the message for a picture, this one names no file, so it can be compared whole and is
    // the same for both formats and both failures.
    QCOMPARE(outcome.message,
             QStringLiteral("Export/The table could not be written to the chosen file."));
    QVERIFY(outcome.leftAlone);
}

void TestParametersWindow::tableExport()
{
    StressWindowDocument document;
    QVERIFY(document.load(StressOptions()));
    ParametersWindow window;
    QVERIFY(window.setDataFile(&document.file));
    const QString csv = document.dir.filePath(QStringLiteral("export.csv"));
    FileDialogSeen seen;
    answerFileDialog(csv, &seen);
    window.form()->actionExport_to_CSV->trigger();
    QCOMPARE(seen.nameFilters, QStringList({"CSV files (*.csv)", "Excel files (*.xlsx)"}));
    QVERIFY(seen.selectedFiles.value(0).endsWith(QStringLiteral(" - Olav Lind (parameters).csv")));
    const QJsonArray rows = TestSupport::readCsvRows(csv);
    // One heading row and one row of values: the table holds a single document.
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(0).toArray().toVariantList(),
             (QVariantList{"Energy L", "Energy R", "Form factor L", "Form factor R", "Stress"}));
    const QJsonArray values = rows.at(1).toArray();
    // The numbers are written with the locale's decimal sign, so 12.5 may stand in the file as
    // 12,5. Reading them through the same default locale makes the test independent of the
    // machine's settings.
    const QLocale locale;
    QCOMPARE(locale.toDouble(values.at(0).toString()), 12.5);
    QCOMPARE(locale.toDouble(values.at(1).toString()), 7.5);
    QCOMPARE(locale.toDouble(values.at(4).toString()), 3.5);

    // The file closes at the end of the slot: an XLSX workbook is complete.
    const QString xlsx = document.dir.filePath(QStringLiteral("export.xlsx"));
    answerFileDialog(xlsx);
    window.form()->actionExport_to_CSV->trigger();
    // An XLSX workbook is a ZIP archive, and those begin with PK. A CSV text written under the
    // .xlsx name would fail here.
    QVERIFY(TestSupport::fileBytes(xlsx).startsWith("PK"));

    // Cancelled: nothing written.
    const int files = QDir(document.dir.path()).entryList(QDir::Files).size();
    // The count is taken after both exports, so the two files they wrote do not disturb the
    // comparison.
    answerFileDialog(QString());
    window.form()->actionExport_to_CSV->trigger();
    QCOMPARE(QDir(document.dir.path()).entryList(QDir::Files).size(), files);
}

void TestParametersWindow::viewerShowsStressTests()
{
    StressWindowDocument document;
    QVERIFY(document.load(StressOptions()));
    ViewExpWidget viewer;
    // The viewer gets the path and loads the file itself; the test's own document serves here to
    // write the file.
    QVERIFY(viewer.openExperiment(document.path, {}, -1, QString()));
    auto *window = qobject_cast<ParametersWindow *>(viewer.currentWindow());
    QVERIFY(window);
    // Its tool bar stands in the viewer's top panel, sized by the engine.
    QCOMPARE(viewer.currentToolBar(), window->form()->mainToolBar);
    // The window gives up its tool bar: the viewer takes it into its own container, so the parent
    // is no longer the window.
    QCOMPARE(window->form()->mainToolBar->parentWidget(), viewer.form()->ToolBarContainer);
    QVERIFY(!window->form()->mainToolBar->isHidden());
    QVERIFY(window->form()->actionParameters->isChecked());

    // The next stress test goes to the same window.
    StressOptions other;
    other.name = "Next";
    // The second load writes another file and moves document.path on to it, so the viewer really
    // opens a different experiment.
    QVERIFY(document.load(other));
    QVERIFY(viewer.openExperiment(document.path, {}, -1, QString()));
    // The same pointer shows that the window was reused and not built anew; the user name below
    // shows that it took the new document.
    QCOMPARE(viewer.currentWindow(), window);
    QCOMPARE(window->dataFile()->userName(), QStringLiteral("Next"));
}

void TestParametersWindow::rendersInBothThemes()
{
    ThemeManager::instance()->init(QStringLiteral(":/theme"), QStringLiteral("light"),
                                   QStringLiteral("dark"));
    ThemeManager::instance()->setAuto(false);
    StressWindowDocument document;
    StressOptions options;
    // The resilience bar stays folded until it has a value. Giving it one lets the checks on text
    // and layout cover more than the two bars that are open from the start.
    options.resilience = 60;
    QVERIFY(document.load(options));
    for (const bool dark : {false, true}) {
        ThemeManager::instance()->setDark(dark);
        // Built after the theme was set and once for each theme, so no colours remain from the
        // pass before.
        ViewExpWidget viewer;
        // The checks below that widgets lie whole inside the window hold for this rather small
        // size; a larger one would make them easier to pass.
        viewer.resize(858, 500);
        QVERIFY(viewer.openExperiment(document.path, {}, -1, QString()));
        viewer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        auto *window = qobject_cast<ParametersWindow *>(viewer.currentWindow());
        QVERIFY(window);
        Ui::ParametersWindow *ui = window->form();
        const QString theme = dark ? QStringLiteral("dark") : QStringLiteral("light");
        // The finger page comes last and so stays in front for the measurements that follow the
        // loop. Each page is laid out through processEvents() before its texts are judged.
        for (QAction *page : {ui->actionParameters, ui->actionFingers}) {
            page->trigger();
            QCoreApplication::processEvents();
            // Every text of the window stands out from what it is drawn on.
            {
                const QStringList unreadable = TestSupport::Contrast::unreadableTexts(&viewer);
                QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QStringLiteral("; "))));
            }
            stressWindowSaveShot(&viewer, QStringLiteral("stress_%1_%2").arg(theme, page->text()));
        }
        // The headers and buttons of both pages, and both panels, show whole.
        for (QWidget *widget :
             QList<QWidget *>{ui->label_4, ui->ShowOriginalImageButton, ui->ShowNewPaletteButton,
                              ui->FingersSaveAsPictureButton, window->fingersGrid()->panel(0),
                              window->fingersGrid()->panel(1)})
            QVERIFY2(stressWindowInside(window, widget), qPrintable(widget->objectName()));
        QVERIFY(window->fingersGrid()->panel(0)->width() > 100);
        // The widgets measured next are on the Parameters page, so that page has to be in front
        // again.
        ui->actionParameters->trigger();
        for (QWidget *widget :
             QList<QWidget *>{ui->ParamsHeaderLabel, ui->AnalysisSaveAsPictureButton,
                              window->analysisBars()})
            QVERIFY2(stressWindowInside(window, widget), qPrintable(widget->objectName()));
        // The bars take the page's width.
        QVERIFY(window->analysisBars()->width() > window->width() / 2);
    }
    // The theme is shared by the whole process, so the test leaves it light.
    ThemeManager::instance()->setDark(false);
}

VELMORA_TEST_MAIN(TestParametersWindow)
#include "tst_parameterswindow.moc"
