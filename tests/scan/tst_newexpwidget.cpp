#include "tests/support/testmain.h"

#include "app/appconfig.h"
#include "app/custommessageform.h"
#include "app/debuglogger.h"
#include "app/selectdirdialog.h"
#include "app/texthelpers.h"
#include "app/thememanager.h"
#include "app/windowhelpers.h"
#include "calibration/calibrator.h"
#include "calibration/capturetimes.h"
#include "calibration/selectdevicedialog.h"
#include "cloud/contentsourcemanager.h"
#include "device/devicecontroller.h"
#include "display/fingerpanel.h"
#include "display/fingersgridwidget.h"
#include "document/ellipse.h"
#include "document/fingerparam.h"
#include "document/scanimageset.h"
#include "scan/editimagewindow.h"
#include "scan/imageareawidget.h"
#include "scan/newexpwidget.h"
#include "tests/app/modaldialog.h"
#include "tests/calibration/cylindercamera.h"
#include "tests/scan/scanstandin.h"
#include "tests/support/cataloguelanguage.h"
#include "tests/support/cloudstandin.h"
#include "tests/support/failedwrite.h"
#include "ui_newexpwidget.h"
#include "widgets/overlaywidget.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>

#include <memory>

namespace {

using PageAnswer = CloudStandIn::Answer;
using PageCall = CloudStandIn::RpcCall;

// Builds the full expected prompt, so a comparison covers both the finger named in it and the
// wording around it. The name is inserted as given and must have the case used inside a sentence.
QString pagePrompt(const QString &finger)
{
    return QStringLiteral("Place your <b>%1</b> on the device lens and either press the spacebar "
                          "or click on <b>Scan</b>.")
            .arg(finger);
}

const QString pageComplete
        = QStringLiteral("Scan complete. Please click <b>Analyze</b> to submit.");

// Reduces the recorded calls to their names in order, so one comparison covers the sequence and
// the number of calls.
QStringList pageMethods(const QList<PageCall> &calls)
{
    QStringList names;
    for (const PageCall &call : calls)
        names << call.method;
    return names;
}

// Sends a key press to the widget as the keyboard would; true when the page
// consumed it.
bool pagePressKey(QWidget *widget, int key)
{
    // A key event starts out accepted and a plain widget ignores it, so false means that neither
    // the widget nor its parents used the key. sendEvent() delivers at once, and the effect can be
    // checked on the next line.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    return QApplication::sendEvent(widget, &press) && press.isAccepted();
}

void pageSaveShot(QWidget *widget, const QString &name)
{
    // Without the variable the test writes no pictures. The theme is part of the file name, so
    // both passes of a theme test keep their own file.
    const QString dir = qEnvironmentVariable("VELMORA_SHOT_DIR");
    if (dir.isEmpty())
        return;
    const QString theme
            = ThemeManager::isDarkApplied() ? QStringLiteral("dark") : QStringLiteral("light");
    widget->grab().save(QStringLiteral("%1/newexpwidget_%2_%3.png").arg(dir, name, theme));
}

} // namespace

// Each test starts with a fresh service and a fresh emulator. The page is a local variable of the
// test and is destroyed before cleanup() takes away what it works with.
class TestNewExpWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void builtPage();
    void offlinePage();
    void fullScanThroughThePage();
    void stressTestThroughThePage();
    void oneFingerPageCountsThePicturesStillNeeded_data();
    void oneFingerPageCountsThePicturesStillNeeded();
    void fingerCheckMessageInTheLanguage_data();
    void fingerCheckMessageInTheLanguage();
    void earlierFingerWarningIsGone();
    void fullScanKeys_data();
    void fullScanKeys();
    void stressTestKeys_data();
    void stressTestKeys();
    void spaceWhileBusyStartsNothing();
    void fingerMenus();
    void fingerMenusOfAFingerCamera();
    void panelClickChoosesTheFinger();
    void failedUploadShowsTheError();
    void pictureThatCannotBeStoredIsShown_data();
    void pictureThatCannotBeStoredIsShown();
    void fanButtons();
    void editedImageGoesBackToTheScanner();
    void failedCalculationKeepsTheScan();
    void cancelResetsFirst();
    void startModeWithoutPage();
    void commentsAreTrimmed();
    void autoCleanBoxesFollowTheScanner();
    void missingDevice();
    void deviceChoice();
    void importOfAFolder();
    void rendersInBothThemes();

private:
    // The caller owns the page. Online is the default; with offline set, the page hides its import
    // and cancel buttons.
    std::unique_ptr<NewExpWidget> makePage(bool offline = false);
    // Presses Space on the scan button and waits for the upload to end.
    bool scanByKey(NewExpWidget *page, QWidget *button);

    // Created in init() and deleted in cleanup(). Answers registered on it last for one test.
    CloudStandIn *m_service = nullptr;
};

void TestNewExpWidget::initTestCase()
{
    AppConfig::instance()->load(TestSupport::testDataDir() + "config.ini");
    DebugLogger::instance()->init("logs");
    // The finger check state has to be registered as a meta-type before signals that carry it can
    // be queued or recorded.
    qRegisterMetaType<Scanner::FingerCheckState>();
}

void TestNewExpWidget::init()
{
    ContentSourceManager::instance()->createDownloadSource(
            TestSupport::testDataDir() + "cache", ContentSourceManager::EXP_DOWNLOAD_SOURCE);
    // The service is in place before the device starts and before any page is built, so the first
    // request of a scan already meets it.
    m_service = ScanStandIn::startService();
    QVERIFY(m_service);
    QVERIFY(ScanStandIn::startEmulator());
}

void TestNewExpWidget::cleanup()
{
    // The device is stopped before its worker setup is cleared and before the service is deleted,
    // so no capture is left running that could still lead to a request.
    DeviceController::release();
    DeviceController::setWorkerSetup({});
    delete m_service;
    // If init() fails before it assigns a new service, cleanup() deletes a null pointer, which
    // does nothing, instead of the old object a second time.
    m_service = nullptr;
    ContentSourceManager::destroyInstance();
}

std::unique_ptr<NewExpWidget> TestNewExpWidget::makePage(bool offline)
{
    auto page = std::make_unique<NewExpWidget>(offline);
    // No pause between the fingers.
    page->scanner()->captureTimes()->setEnergyWaitTime(0);
    // The fixed width is relied on in rendersInBothThemes(), which checks that the layout has not
    // pushed the page wider.
    page->resize(1034, 640);
    page->show();
    return page;
}

bool TestNewExpWidget::scanByKey(NewExpWidget *page, QWidget *button)
{
    // The spy is connected before the key is pressed. The readiness check comes next, because a
    // press on a busy page is swallowed and the wait would run its full 20 seconds.
    QSignalSpy ended(page->scanner(), &Scanner::endUploadFinger);
    if (!page->scanner()->canScan())
        return false;
    QTest::keyClick(button, Qt::Key_Space);
    if (!ended.wait(20000))
        return false;
    // The end of the upload comes before the scanner is free again, so a second wait follows.
    // Without it the next scanByKey() could fail at its first check.
    return QTest::qWaitFor([page] { return page->scanner()->canScan(); }, 20000);
}

void TestNewExpWidget::builtPage()
{
    auto page = makePage();
    Ui::NewExpWidget *ui = page->form();
    QCOMPARE(page->objectName(), QStringLiteral("NewExpWidget"));
    QCOMPARE(page->windowTitle(), QStringLiteral("Experiment"));
    // Positions 0, 2, 3 and 4 are checked by name. The energy page, which is current at the start,
    // is left with position 1.
    QCOMPARE(ui->stackedWidget->count(), 5);
    QCOMPARE(ui->stackedWidget->currentWidget(), ui->EnergyPage);
    QCOMPARE(ui->stackedWidget->widget(0), ui->EnergyStatePage);
    QCOMPARE(ui->stackedWidget->widget(2), ui->ParamsPage);
    QCOMPARE(ui->stackedWidget->widget(3), ui->OneFingerPage);
    QCOMPARE(ui->stackedWidget->widget(4), ui->CalibrationPage);
    // Titles from the account's option names.
    // The edition names no full scan and no stress test: the form's titles stay.
    QCOMPARE(ui->EnergyLabel->text(), QStringLiteral("Full Scan"));
    QCOMPARE(ui->StressTestLabel->text(), QStringLiteral("Stress Scan"));
    QCOMPARE(ui->TolvaneLabel->text(), QStringLiteral("Dynamic"));
    QCOMPARE(ui->OneFingerLabel->text(), QStringLiteral("Images"));
    QCOMPARE(ui->Energy_EllipseUpButton->size(), QSize(32, 32));
    QCOMPARE(ui->OneFinger_NumImagesEdit->minimum(), 1);
    QCOMPARE(ui->OneFinger_NumImagesEdit->maximum(), 1000);
    QCOMPARE(ui->OneFinger_IntervalEdit->value(), 5.0);
    QCOMPARE(ui->OneFinger_IntervalEdit->minimum(), 0.1);
    QCOMPARE(ui->OneFinger_IntervalEdit->maximum(), 100.0);
    // The scan button takes the focus and the Analyze button refuses it, so a click on Analyze or
    // a press of Tab does not move the space bar away from scanning.
    QCOMPARE(ui->Energy_GetDataButton->focusPolicy(), Qt::StrongFocus);
    QCOMPARE(ui->Energy_NextButton->focusPolicy(), Qt::NoFocus);
    QCOMPARE(ui->Energy_NextButton->property("class").toString(),
             QStringLiteral("btn-info btn_big"));
    QCOMPARE(ui->actionSelectDevice->shortcut(), QKeySequence(QStringLiteral("Ctrl+D")));
    QVERIFY(page->actions().contains(ui->actionSelectDevice));
    // The warning ends with its link to the calibration.
    QVERIFY(ui->WarningCalibrationLabel->text().endsWith(
            QStringLiteral(" <a href=\"#\">Calibrate</a>.")));
    QVERIFY(ui->ErrorLabel->isHidden());
    QVERIFY(ui->ExpcommentWidget->isHidden());
    QVERIFY(ui->EnergyErrorFingersLabel->isHidden());
    // The emulator has no finger menus.
    QVERIFY(!ui->Energy_GetDataButton->menu());
    QVERIFY(!ui->Params_GetDataButton->menu());
    // The header's title takes the spare width: the import button sits at the right edge.
    QTRY_VERIFY(ui->EnergyImportButton->isVisible());
    const QRect import = ui->EnergyImportButton->geometry();
    QVERIFY(ui->EnergyPage->width() - import.right() < 20);
    QCOMPARE(page->fullScanGrid()->panelCount(), 10);
    QCOMPARE(page->stressTestGrid()->panelCount(), 2);
    // Panels of the stress test are numbered by place and not by finger: panel 0 is the left ring
    // finger and panel 1 the right one.
    QCOMPARE(page->stressTestGrid()->panel(0)->finger(), FingerType::FINGER_4L);
    QVERIFY(!page->isExperimentRunning());
}

void TestNewExpWidget::offlinePage()
{
    {
        auto page = makePage(true);
        Ui::NewExpWidget *ui = page->form();
        QVERIFY(page->scanner()->offline());
        QVERIFY(page->calibrator()->offline());
        // The buttons are spread over all five pages, of which one is in front. isHidden() looks
        // at the button's own flag; isVisible() would be false for the other pages anyway and
        // prove nothing.
        const QList<QWidget *> hiddenOffline{
                ui->TolvaneImportButton,     ui->EnergyImportButton,
                ui->ParamsImportButton,      ui->OneFingerImportButton,
                ui->DeviceInfoButton,        ui->EState_OnlyGraphsButton,
                ui->EState_CancelButton,     ui->Energy_CancelButton,
                ui->Params_CancelButton,     ui->OneFinger_CancelButton,
                ui->Calibration_CancelButton};
        for (QWidget *hidden : hiddenOffline)
            QVERIFY2(hidden->isHidden(), qPrintable(hidden->objectName()));
        // Offline both grids are told to keep their images; the online page below leaves that off.
        QVERIFY(page->fullScanGrid()->keepImages());
        QVERIFY(page->stressTestGrid()->keepImages());
    }
    // The counterpart shows that the buttons are hidden by the offline flag and not by the form.
    // The two buttons asked about are on the page that is current at the start.
    auto online = makePage(false);
    QVERIFY(online->form()->EnergyImportButton->isVisibleTo(online.get()));
    QVERIFY(online->form()->Energy_CancelButton->isVisibleTo(online.get()));
    QVERIFY(!online->fullScanGrid()->keepImages());
}

void TestNewExpWidget::fullScanThroughThePage()
{
    auto page = makePage();
    Ui::NewExpWidget *ui = page->form();
    // The card number is set before the mode starts, because it goes out with the request that
    // opens the experiment; the recorded call is checked for 12 at the end.
    page->setCardId(12);
    page->setHeaderName(QStringLiteral("Anna Berg"));
    page->startMode(ExperimentTypes::FULL_SCAN);
    QCOMPARE(ui->stackedWidget->currentWidget(), ui->EnergyPage);
    QVERIFY(ui->ExpcommentWidget->isVisible());
    QCOMPARE(ui->FullScanUserNameLabel->text(), QStringLiteral("Anna Berg"));
    QCOMPARE(ui->Energy_InfoLabel->text(), pagePrompt("Right thumb finger"));
    QVERIFY(page->fullScanGrid()->panel(0)->active());
    QVERIFY(ui->Energy_GetDataButton->isEnabled());
    // The scan button has the focus from the start, so the space bar works without a click first.
    QCOMPARE(page->focusWidget(), ui->Energy_GetDataButton);
    QVERIFY(!ui->Energy_NextButton->isEnabled());
    QVERIFY(!ui->Energy_WaitPanel->isVisible());

    // This spy counts uploads across the whole test and has to reach 10, one per finger, with no
    // repeats.
    QSignalSpy uploads(page->scanner(), &Scanner::startUploadFinger);
    QSignalSpy scanningChanges(page->scanner(), &Scanner::scanningChanged);
    bool waitShownWhileScanning = false;
    // The waiting panel is seen just while a capture runs, which is over by the time scanByKey()
    // returns. So its visibility is sampled from inside the signal.
    connect(page->scanner(), &Scanner::scanningChanged, page.get(), [&] {
        if (page->scanner()->scanning())
            waitShownWhileScanning = ui->Energy_WaitPanel->isVisible();
    });
    // Finger 3 comes back flagged; the panel shows its upload meanwhile.
    int indicatorsDuringUpload = 0;
    // The answer function runs during the upload, when the transfer indicator should be showing.
    // For finger 3 the error code is 1, which has to end in a warning on its panel; the other
    // fingers get 0 and end as good.
    m_service->addMethod("exp_postNewFinger", [&](const PageCall &call) {
        const int finger = call.params.value("expfinger").toInt();
        if (page->fullScanGrid()->panel(finger)->transferIndicator()->isVisible())
            ++indicatorsDuringUpload;
        return PageAnswer(QJsonObject{{"errorcode", finger == 3 ? 1 : 0},
                                      {"outputstr", "Ellipse|100|120|60|40|4.7"}});
    });

    // After finger n the prompt and the active panel have to be at n + 1: with finger 3 done, the
    // prompt names finger 4. A flagged finger is passed like a good one.
    for (int finger = 0; finger < FingerType::Count; ++finger) {
        QVERIFY2(scanByKey(page.get(), ui->Energy_GetDataButton),
                 qPrintable(QStringLiteral("finger %1").arg(finger)));
        FingerPanel *panel = page->fullScanGrid()->panel(finger);
        QVERIFY(!panel->isNull());
        QVERIFY(!panel->transferIndicator()->isVisible());
        QVERIFY(panel->editButton()->isVisible());
        QCOMPARE(panel->panelState(), finger == 3 ? Scanner::IMG_WARNING : Scanner::IMG_OK);
        // The panel keeps the noise level in eight bits, so the scanner's value is narrowed the
        // same way before the comparison.
        QCOMPARE(panel->noiseLevel(), quint8(page->scanner()->fingerParameters()->noiseLevel()));
        // Finger 9 is the last, so there is no next prompt to look for after it; the finished
        // state is checked behind the loop.
        if (finger < 9) {
            QCOMPARE(ui->Energy_InfoLabel->text(),
                     pagePrompt(FingerType::fullNameInSentence(finger + 1)));
            QVERIFY(page->fullScanGrid()->panel(finger + 1)->active());
            QVERIFY(!panel->active());
            QVERIFY(!ui->Energy_NextButton->isEnabled());
        }
    }
    QCOMPARE(uploads.count(), 10);
    QVERIFY(waitShownWhileScanning);
    // The indicator was visible in all ten requests, although it is hidden again after each of
    // them.
    QCOMPARE(indicatorsDuringUpload, 10);
    QVERIFY(!ui->Energy_WaitPanel->isVisible());
    QCOMPARE(ui->Energy_InfoLabel->text(), pageComplete);
    QVERIFY(ui->Energy_NextButton->isEnabled());
    QVERIFY(ui->Energy_EllipseUpButton->isEnabled());
    // All fingers are taken, but the experiment runs on until it has been analyzed.
    QVERIFY(page->isExperimentRunning());
    // The label is compared with the scanner's own verdict and not with a fixed value, so the
    // check holds whichever way the finger check judges these pictures.
    QCOMPARE(ui->EnergyErrorFingersLabel->isVisible(), page->scanner()->isErrorFingers());
    if (page->scanner()->isErrorFingers())
        QCOMPARE(ui->EnergyErrorFingersLabel->text(), page->scanner()->errorFingersString());
    pageSaveShot(page.get(), QStringLiteral("fullscan_results"));

    QTest::keyClicks(ui->CommentsTextEdit, QStringLiteral("after lunch"));
    bool preparingShown = false;
    // The preparing message is visible during the calculation and hidden afterwards, so the answer
    // function is the place to look at it. Returning 0 lets the calculation succeed.
    m_service->addMethod("exp_calcExp", [&](const PageCall &) {
        preparingShown = page->preparingMessage()->isVisible();
        return PageAnswer(0);
    });
    QSignalSpy ended(page.get(), &NewExpWidget::expEnded);
    QTest::mouseClick(ui->Energy_NextButton, Qt::LeftButton);
    QTRY_COMPARE(ended.count(), 1);
    // The pair true and false stands for a finished scan that was not cancelled; Cancel sends the
    // reverse.
    QCOMPARE(ended.at(0).at(0).toBool(), true);
    QCOMPARE(ended.at(0).at(1).toBool(), false);
    QVERIFY(preparingShown);
    QVERIFY(!page->preparingMessage()->isVisible());
    QVERIFY(!page->isExperimentRunning());

    const QList<PageCall> calls = m_service->calls();
    // The expected order has 13 calls: one to start, ten pictures, the calculation and the
    // comments. That puts the pictures at 1 to 10 and the calculation at 11, the positions used
    // below.
    QStringList expected{"exp_startExperiment"};
    for (int i = 0; i < 10; ++i)
        expected << "exp_postNewFinger";
    expected << "exp_calcExp"
             << "exp_updateExpComments";
    QCOMPARE(pageMethods(calls), expected);
    QCOMPARE(calls.at(0).params.value("cardid").toInt(), 12);
    for (int i = 0; i < 10; ++i)
        QCOMPARE(calls.at(1 + i).params.value("expfinger").toInt(), i);
    QCOMPARE(calls.at(11).params.value("expid").toInt(), ScanStandIn::expId);
    QCOMPARE(calls.last().params.value("comments").toString(), QStringLiteral("after lunch"));

    // The next scan on the same page starts with empty panels.
    page->startMode(ExperimentTypes::FULL_SCAN);
    // Starting a mode also clears the comment, so the text of one scan is not sent with the next.
    QVERIFY(ui->CommentsTextEdit->toPlainText().isEmpty());
    for (FingerPanel *panel : page->fullScanGrid()->panels()) {
        QVERIFY(panel->isNull());
        QCOMPARE(panel->noImageText(), QStringLiteral("No image"));
        QCOMPARE(panel->panelState(), Scanner::NO_STATE);
        QVERIFY(!panel->editButton()->isVisible());
    }
    QCOMPARE(ui->Energy_InfoLabel->text(), pagePrompt("Right thumb finger"));
}

void TestNewExpWidget::stressTestThroughThePage()
{
    auto page = makePage();
    Ui::NewExpWidget *ui = page->form();
    page->startMode(ExperimentTypes::STRESSTEST_SCAN);
    QCOMPARE(ui->stackedWidget->currentWidget(), ui->ParamsPage);
    // The stress test begins with the left ring finger, although its number is higher than that of
    // the right one.
    QCOMPARE(ui->Params_InfoLabel->text(), pagePrompt("Left ring finger"));
    QVERIFY(page->stressTestGrid()->panel(0)->active());
    QCOMPARE(page->focusWidget(), ui->Params_GetDataButton);

    // A single scan moves prompt and active panel to the other hand and fills its own panel alone;
    // panel 1 stays empty.
    QVERIFY(scanByKey(page.get(), ui->Params_GetDataButton));
    QCOMPARE(ui->Params_InfoLabel->text(), pagePrompt("Right ring finger"));
    QVERIFY(page->stressTestGrid()->panel(1)->active());
    QVERIFY(!page->stressTestGrid()->panel(0)->isNull());
    QVERIFY(page->stressTestGrid()->panel(1)->isNull());
    // The scan button itself also scans.
    QSignalSpy ended(page->scanner(), &Scanner::endUploadFinger);
    // The second finger is scanned by mouse, so the spy and the waits of scanByKey() are repeated
    // here by hand.
    QTest::mouseClick(ui->Params_GetDataButton, Qt::LeftButton);
    QVERIFY(ended.wait(20000));
    QTRY_VERIFY(page->scanner()->canScan());
    QVERIFY(!page->stressTestGrid()->panel(1)->isNull());
    QCOMPARE(page->stressTestGrid()->panel(1)->panelState(), Scanner::IMG_OK);
    QCOMPARE(ui->Params_InfoLabel->text(), pageComplete);
    QVERIFY(ui->Params_NextButton->isEnabled());
    // The full-scan grid saw nothing of it.
    for (FingerPanel *panel : page->fullScanGrid()->panels())
        QVERIFY(panel->isNull());
    const QList<PageCall> posts = m_service->calls();
    // Call 0 opened the experiment, so the two pictures are calls 1 and 2. The finger numbers sent
    // are those of the ring fingers and not the panel numbers 0 and 1.
    QCOMPARE(posts.at(1).params.value("expfinger").toInt(), int(FingerType::FINGER_4L));
    QCOMPARE(posts.at(2).params.value("expfinger").toInt(), int(FingerType::FINGER_4R));
}

void TestNewExpWidget::oneFingerPageCountsThePicturesStillNeeded_data()
{
    QTest::addColumn<int>("minimum");
    // The form's count follows a setting of the scanner, so a second value shows that the number
    // in the text is not fixed.
    QTest::newRow("default of four") << 4;
    QTest::newRow("two") << 2;
}

void TestNewExpWidget::oneFingerPageCountsThePicturesStillNeeded()
{
    QFETCH(int, minimum);
    auto page = makePage();
    Ui::NewExpWidget *ui = page->form();
    // The minimum is set before the mode starts, because the first prompt already shows it.
    page->scanner()->captureTimes()->setOneFingerMinImages(minimum);
    page->startMode(ExperimentTypes::ONEFINGER_SCAN);
    QCOMPARE(ui->stackedWidget->currentWidget(), ui->OneFingerPage);
    // The prompt for a finger, or for an item where the account scans
    // objects; the count stands on a line of its own below it.
    const QString prompt = ui->OneFinger_InfoLabel->text().section(QStringLiteral("<br>"), 0, 0);
    QVERIFY(prompt.startsWith(QStringLiteral("Place ")));
    QVERIFY(prompt.endsWith(QStringLiteral("click on <b>Scan</b>.")));
    // Builds the full expected text for a count. When nothing is missing the second line is gone
    // altogether, so there is no case for 0 and the bare prompt is compared instead.
    const auto needed = [&prompt](int count) {
        return prompt + QStringLiteral("<br>Images still needed for <b>Analyze</b>: %1").arg(count);
    };
    QCOMPARE(ui->OneFinger_InfoLabel->text(), needed(minimum));
    // With a minimum of 4 the loop takes three pictures and expects 3, 2 and 1 still needed. The
    // fourth is taken behind the loop, since it changes the text and enables Analyze.
    for (int taken = 1; taken < minimum; ++taken) {
        QVERIFY(scanByKey(page.get(), ui->OneFinger_GetDataButton));
        QCOMPARE(ui->OneFinger_InfoLabel->text(), needed(minimum - taken));
        QVERIFY(!ui->OneFinger_NextButton->isEnabled());
    }
    QVERIFY(scanByKey(page.get(), ui->OneFinger_GetDataButton));
    QCOMPARE(ui->OneFinger_InfoLabel->text(), prompt);
    QVERIFY(ui->OneFinger_NextButton->isEnabled());

    // A picture taken away is needed again.
    m_service->addMethod("exp_removeFinger", PageAnswer(0));
    // The removal is also sent to the service, which therefore needs an answer before the picture
    // is taken away.
    FingerPanel *panel = page->oneFingerGrid()->panels().constLast();
    // The page asks before it removes a picture, so the answer Yes is prepared first. The signal
    // is raised directly in place of a click on the panel's small button.
    whenModalShown<QMessageBox>([](QMessageBox *box) { box->button(QMessageBox::Yes)->click(); });
    emit panel->removeButtonClicked(panel->finger());
    // With a minimum of 4 there are now three panels left and one picture is needed again, which
    // disables Analyze.
    QCOMPARE(page->oneFingerGrid()->panels().size(), minimum - 1);
    QCOMPARE(ui->OneFinger_InfoLabel->text(), needed(1));
    QVERIFY(!ui->OneFinger_NextButton->isEnabled());

    // A new series starts from the whole count.
    page->startMode(ExperimentTypes::ONEFINGER_SCAN);
    // The pictures of the earlier series no longer count once the mode has been started again.
    QCOMPARE(ui->OneFinger_InfoLabel->text(), needed(minimum));
}

void TestNewExpWidget::fingerCheckMessageInTheLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("separator");
    // The expected text is given whole for each language, because list separator, word order and
    // closing mark differ and cannot be put together from parts.
    QTest::addColumn<QString>("shown");
    // Both fingers of a stress test come back with a tilted blue line: the
    // message names them in one sentence of the language, with its own list
    // separator.
    QTest::newRow("German") << "de"
                            << ", "
                            << "Bitte prüfen Sie die senkrechte Lage der blauen Linie bei "
                               "folgenden Fingern: linker Ringfinger, rechter Ringfinger.";
    QTest::newRow("Russian") << "ru"
                             << ", "
                             << "Проверьте вертикальное положение синей линии на следующих "
                                "пальцах: левый безымянный палец, правый безымянный палец.";
    QTest::newRow("Japanese") << "jp"
                              << "、"
                              << "次の指の青い線が垂直になっているか確認してください："
                                 "左薬指、右薬指";
    QTest::newRow("Arabic") << "ar"
                            << "، "
                            << "الرجاء التحقق من الوضع الرأسي للخط الأزرق في الأصابع التالية: "
                               "البنصر الأيسر، البنصر الأيمن.";
}

void TestNewExpWidget::fingerCheckMessageInTheLanguage()
{
    QFETCH(QString, code);
    QFETCH(QString, separator);
    QFETCH(QString, shown);
    // Declared before the guard and the page, so it is destroyed after both. The page goes first,
    // then the guard removes the translator while it still exists.
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/lang/velmora_%1.qm").arg(code)));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // A failing QVERIFY returns from the test at once. The guard still undoes the language and the
    // layout direction, which would otherwise carry over into the tests that follow.
    const auto restore = qScopeGuard([&translator] {
        QCoreApplication::removeTranslator(&translator);
        QApplication::setLayoutDirection(Qt::LeftToRight);
    });
    // The separator is checked on its own first, so a failure here points to the list and not to
    // the sentence around it.
    QCOMPARE(joinedNames({QStringLiteral("a"), QStringLiteral("b")}),
             QStringLiteral("a") + separator + QStringLiteral("b"));

    // The error code is 0, yet both panels end with a warning. What differs from the good answers
    // in this file is the last number, 1.0 in place of 4.7.
    m_service->addMethod("exp_postNewFinger", [](const PageCall &) {
        return PageAnswer(
                QJsonObject{{"errorcode", 0}, {"outputstr", "Ellipse|100|120|60|40|1.0"}});
    });
    // As the program shows it: with its style sheet, mirrored for Arabic.
    ThemeManager::instance()->init(QStringLiteral(":/theme"), QStringLiteral("light"),
                                   QStringLiteral("dark"));
    ThemeManager::instance()->setDark(false);
    // The page is built after the translator and the theme are in place, so its texts are made in
    // the language and its layout with the style.
    auto page = makePage();
    applyLayoutDirection(page.get());
    Ui::NewExpWidget *ui = page->form();
    page->startMode(ExperimentTypes::STRESSTEST_SCAN);
    QVERIFY(scanByKey(page.get(), ui->Params_GetDataButton));
    QVERIFY(scanByKey(page.get(), ui->Params_GetDataButton));
    // The message appears after the second finger, and the wait allows for it coming slightly
    // later than the scanner's readiness.
    QTRY_VERIFY(ui->ParamsErrorFingersLabel->isVisible());
    QCOMPARE(ui->ParamsErrorFingersLabel->text(), shown);
    QCOMPARE(page->stressTestGrid()->panel(0)->panelState(), Scanner::IMG_WARNING);
    QCOMPARE(page->stressTestGrid()->panel(1)->panelState(), Scanner::IMG_WARNING);

    // The whole message is shown: its lines fit the label, the label the page.
    QLabel *label = ui->ParamsErrorFingersLabel;
    // A wrapped label can be given less height than its text needs and then cuts lines off. The
    // height needed at its present width is compared with the height it has, and retried while the
    // layout settles.
    QTRY_VERIFY(label->heightForWidth(label->width()) <= label->height());
    // The label may sit in nested containers, so its place is mapped to the page before the two
    // are compared.
    const QRect placed(label->mapTo(ui->ParamsPage, QPoint(0, 0)), label->size());
    QVERIFY(ui->ParamsPage->rect().contains(placed));
    pageSaveShot(page.get(), QStringLiteral("fingercheck_") + code);
}

void TestNewExpWidget::earlierFingerWarningIsGone()
{
    // Both lines tilted: the stress test ends with its warning.
    QString outputstr = QStringLiteral("Ellipse|100|120|60|40|1.0");
    // The answer text is captured by reference, so changing the variable later changes what the
    // service replies without registering a new answer.
    m_service->addMethod("exp_postNewFinger", [&outputstr](const PageCall &) {
        return PageAnswer(QJsonObject{{"errorcode", 0}, {"outputstr", outputstr}});
    });
    m_service->addMethod("exp_calcExp", PageAnswer(0));
    auto page = makePage();
    Ui::NewExpWidget *ui = page->form();
    page->startMode(ExperimentTypes::STRESSTEST_SCAN);
    QVERIFY(scanByKey(page.get(), ui->Params_GetDataButton));
    QVERIFY(scanByKey(page.get(), ui->Params_GetDataButton));
    QTRY_VERIFY(ui->ParamsErrorFingersLabel->isVisible());
    QSignalSpy ended(page.get(), &NewExpWidget::expEnded);
    // The first test is completed and not just abandoned, so the warning has to be cleared by the
    // start of the next mode and not by a reset.
    QTest::mouseClick(ui->Params_NextButton, Qt::LeftButton);
    QTRY_COMPARE(ended.count(), 1);

    // A full scan in between, then the next stress test: no page shows the
    // earlier warning before its first picture.
    page->startMode(ExperimentTypes::FULL_SCAN);
    QVERIFY(!ui->EnergyErrorFingersLabel->isVisible());
    // The label is checked right after the start, before any picture: a warning cleared only by
    // the next capture would still be seen here.
    page->startMode(ExperimentTypes::STRESSTEST_SCAN);
    QVERIFY(!ui->ParamsErrorFingersLabel->isVisible());
    QVERIFY(!ui->EnergyErrorFingersLabel->isVisibleTo(page.get()));

    // Nor after good pictures.
    outputstr = QStringLiteral("Ellipse|100|120|60|40|4.7");
    // The service now answers with 4.7, and the same two scans have to end without error fingers.
    QVERIFY(scanByKey(page.get(), ui->Params_GetDataButton));
    QVERIFY(scanByKey(page.get(), ui->Params_GetDataButton));
    QTRY_VERIFY(ui->Params_NextButton->isEnabled());
    QVERIFY(!page->scanner()->isErrorFingers());
    QVERIFY(!ui->ParamsErrorFingersLabel->isVisible());
}

void TestNewExpWidget::fullScanKeys_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    // Fingers 0 to 4 are the right hand and 5 to 9 the left. Down goes from 4 to 9, the same place
    // on the other hand; where there is no row below or above, the finger stays.
    QTest::newRow("down to the left hand") << 4 << int(Qt::Key_Down) << 9;
    QTest::newRow("down on the left hand") << 9 << int(Qt::Key_Down) << 9;
    QTest::newRow("up to the right hand") << 9 << int(Qt::Key_Up) << 4;
    QTest::newRow("up on the right hand") << 2 << int(Qt::Key_Up) << 2;
    QTest::newRow("right at the end") << 9 << int(Qt::Key_Right) << 9;
    // Left and Right follow the plain number, so they cross from one hand to the other, 4 to 5,
    // and stop at 0 and 9 without wrapping around.
    QTest::newRow("right across the hands") << 4 << int(Qt::Key_Right) << 5;
    QTest::newRow("left at the start") << 0 << int(Qt::Key_Left) << 0;
    QTest::newRow("left") << 6 << int(Qt::Key_Left) << 5;
    QTest::newRow("home") << 7 << int(Qt::Key_Home) << 0;
    QTest::newRow("end") << 1 << int(Qt::Key_End) << 9;
}

void TestNewExpWidget::fullScanKeys()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    auto page = makePage();
    page->startMode(ExperimentTypes::FULL_SCAN);
    // The starting finger is set on the scanner directly, so each row tests its one key and does
    // not depend on other keys working.
    page->scanner()->setCurrentFinger(FingerType::Type(from));
    // On the page and on its scan button alike.
    QVERIFY(pagePressKey(page.get(), key));
    QCOMPARE(int(page->scanner()->currentFinger()), to);
    QVERIFY(page->fullScanGrid()->panel(to)->active());
    // The first press has already moved the finger, so it is put back before the same key is tried
    // on the button. The button has the focus in use, and arrow keys must not be lost there to
    // moving the focus.
    page->scanner()->setCurrentFinger(FingerType::Type(from));
    QVERIFY(pagePressKey(page->form()->Energy_GetDataButton, key));
    QCOMPARE(int(page->scanner()->currentFinger()), to);
    // Any other key passes on.
    QVERIFY(!pagePressKey(page.get(), Qt::Key_A));
}

void TestNewExpWidget::stressTestKeys_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    // The left ring finger has number 8 and the right one 3, so going left raises the number. The
    // keys follow the hands and not the numbers as in a full scan.
    const int l = FingerType::FINGER_4L;
    const int r = FingerType::FINGER_4R;
    QTest::newRow("left") << r << int(Qt::Key_Left) << l;
    QTest::newRow("left on the left") << l << int(Qt::Key_Left) << l;
    QTest::newRow("right") << l << int(Qt::Key_Right) << r;
    QTest::newRow("up") << l << int(Qt::Key_Up) << l;
    QTest::newRow("down") << l << int(Qt::Key_Down) << l;
    // Home and End change nothing with two fingers, and neither do Up and Down. These rows start
    // on a finger that a jump to one end would leave, so such a jump would be noticed.
    QTest::newRow("home") << r << int(Qt::Key_Home) << r;
    QTest::newRow("end") << l << int(Qt::Key_End) << l;
}

void TestNewExpWidget::stressTestKeys()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    auto page = makePage();
    page->startMode(ExperimentTypes::STRESSTEST_SCAN);
    page->scanner()->setCurrentFinger(FingerType::Type(from));
    // The key has to be consumed even in the rows where the finger stays, so the press does not go
    // on to some other widget.
    QVERIFY(pagePressKey(page->form()->Params_GetDataButton, key));
    QCOMPARE(int(page->scanner()->currentFinger()), to);
    // Panels count by place, so the left ring finger is panel 0 and the right one panel 1.
    QVERIFY(page->stressTestGrid()->panel(to == FingerType::FINGER_4L ? 0 : 1)->active());
    QCOMPARE(page->form()->Params_InfoLabel->text(),
             pagePrompt(FingerType::fullNameInSentence(to)));
}

void TestNewExpWidget::spaceWhileBusyStartsNothing()
{
    auto page = makePage();
    // Before a mode is chosen the keys pass on.
    QVERIFY(!pagePressKey(page.get(), Qt::Key_Left));
    page->startMode(ExperimentTypes::FULL_SCAN);
    QSignalSpy uploads(page->scanner(), &Scanner::startUploadFinger);
    QSignalSpy ended(page->scanner(), &Scanner::endUploadFinger);
    // This sends just the press and does not wait, so the following lines see the page in the
    // middle of a capture.
    QVERIFY(pagePressKey(page->form()->Energy_GetDataButton, Qt::Key_Space));
    QVERIFY(!page->scanner()->canScan());
    QVERIFY(!page->form()->Energy_GetDataButton->isEnabled());
    // Consumed, and no second capture.
    QVERIFY(pagePressKey(page.get(), Qt::Key_Space));
    // The second press was accepted by the page although the scanner was busy. One upload and one
    // stored picture at the end show that it was not kept for later either.
    QVERIFY(ended.wait(20000));
    QTRY_VERIFY(page->scanner()->canScan());
    QCOMPARE(uploads.count(), 1);
    QCOMPARE(page->scanner()->imageSet()->indexes(), QList<int>{0});
}

void TestNewExpWidget::fingerMenus()
{
    auto page = makePage();
    page->startMode(ExperimentTypes::FULL_SCAN);
    // The menus exist on the page even with the emulator; what it lacks is their link to the scan
    // buttons. That lets their actions be tested here.
    const QList<QAction *> all = page->allFingersMenu()->actions();
    QCOMPARE(all.size(), 10);
    QCOMPARE(all.at(0)->text(), QStringLiteral("Right thumb"));
    QCOMPARE(all.at(9)->text(), QStringLiteral("Left little"));
    // An action carries its finger as a property, and the number there and not the place in the
    // menu decides what is scanned.
    QCOMPARE(all.at(9)->property("fingertype").toInt(), 9);
    // The ring finger menu lists left before right, so its actions carry 8 and then 3.
    const QList<QAction *> rings = page->ringFingersMenu()->actions();
    QCOMPARE(rings.size(), 2);
    QCOMPARE(rings.at(0)->text(), QStringLiteral("Left ring"));
    QCOMPARE(rings.at(0)->property("fingertype").toInt(), 8);
    QCOMPARE(rings.at(1)->property("fingertype").toInt(), 3);

    // An action that names no finger does nothing.
    all.at(2)->setProperty("fingertype", QStringLiteral("middle"));
    // The property now holds a word that cannot be turned into a number. Read carelessly it would
    // give 0 and scan the thumb, so the scanner has to be still ready afterwards.
    all.at(2)->trigger();
    QCOMPARE(page->scanner()->currentFinger(), FingerType::FINGER_1R);
    QVERIFY(page->scanner()->canScan());

    QSignalSpy uploads(page->scanner(), &Scanner::startUploadFinger);
    QSignalSpy ended(page->scanner(), &Scanner::endUploadFinger);
    // Choosing an entry scans at once, without a press on the scan button, and takes finger 9
    // although finger 0 was next.
    all.at(9)->trigger();
    QVERIFY(ended.wait(20000));
    QCOMPARE(TestSupport::firstArgumentInts(uploads), QList<int>{9});
    // The picture belongs to the chosen finger; the thumb that was waiting stays empty.
    QVERIFY(!page->fullScanGrid()->panel(9)->isNull());
    QVERIFY(page->fullScanGrid()->panel(0)->isNull());
}

void TestNewExpWidget::fingerMenusOfAFingerCamera()
{
    // A camera of the generation that exposes a chosen finger.
    DeviceController::release();
    // The emulator started by init() has been released, so the scripted camera can take its place.
    // Its type is changed before connecting, because the page decides about the menus from the
    // connected device.
    CylinderCamera::Script script = CylinderCamera::thirdGeneration();
    script.type = DeviceType::VINTARO;
    QVERIFY(CylinderCamera::connect(script, std::make_shared<CylinderCamera::Record>()));
    auto page = makePage();
    Ui::NewExpWidget *ui = page->form();
    QCOMPARE(ui->Energy_GetDataButton->menu(), page->allFingersMenu());
    // With this mode the button has two parts: the main part scans and the arrow opens the menu.
    QCOMPARE(ui->Energy_GetDataButton->popupMode(), QToolButton::MenuButtonPopup);
    QCOMPARE(ui->Params_GetDataButton->menu(), page->ringFingersMenu());
    QCOMPARE(ui->Params_GetDataButton->popupMode(), QToolButton::MenuButtonPopup);

    page->startMode(ExperimentTypes::FULL_SCAN);
    // The current finger is neither the first nor the chosen one, so an upload of 9 can come from
    // the menu entry alone.
    page->scanner()->setCurrentFinger(FingerType::FINGER_3R);
    QSignalSpy uploads(page->scanner(), &Scanner::startUploadFinger);
    QSignalSpy ended(page->scanner(), &Scanner::endUploadFinger);
    page->allFingersMenu()->actions().at(9)->trigger();
    QVERIFY(ended.wait(20000));
    QCOMPARE(TestSupport::firstArgumentInts(uploads), QList<int>{9});
    QVERIFY(!page->fullScanGrid()->panel(9)->isNull());
    QTRY_VERIFY(page->scanner()->canScan());
    // The button's main part starts over at the right thumb.
    page->scanner()->setCurrentFinger(FingerType::FINGER_2L);
    // The point is 8 pixels from the left edge, in the main part of the button. A click near the
    // right edge would open the menu instead of scanning.
    const QPoint main(8, ui->Energy_GetDataButton->height() / 2);
    QTest::mouseClick(ui->Energy_GetDataButton, Qt::LeftButton, Qt::NoModifier, main);
    QVERIFY(ended.wait(20000));
    // The current finger was 6, yet finger 0 is uploaded. Panel 6 staying empty confirms that the
    // current finger was not used.
    QCOMPARE(TestSupport::firstArgumentInts(uploads), (QList<int>{9, 0}));
    QVERIFY(!page->fullScanGrid()->panel(0)->isNull());
    QVERIFY(page->fullScanGrid()->panel(6)->isNull());
}

void TestNewExpWidget::panelClickChoosesTheFinger()
{
    auto page = makePage();
    page->startMode(ExperimentTypes::FULL_SCAN);
    // In a full scan the panel number is the finger number, so panel 7 is the left middle finger.
    FingerPanel *panel = page->fullScanGrid()->panel(7);
    QTest::mouseClick(panel, Qt::LeftButton, Qt::NoModifier, panel->rect().center());
    QCOMPARE(page->scanner()->currentFinger(), FingerType::FINGER_3L);
    QVERIFY(panel->active());
    QVERIFY(!page->fullScanGrid()->panel(0)->active());
    QCOMPARE(page->form()->Energy_InfoLabel->text(), pagePrompt("Left middle finger"));

    page->startMode(ExperimentTypes::STRESSTEST_SCAN);
    // In a stress test panel 1 stands for finger 3, so the click has to be translated from the
    // place to the finger.
    FingerPanel *right = page->stressTestGrid()->panel(1);
    QTest::mouseClick(right, Qt::LeftButton, Qt::NoModifier, right->rect().center());
    QCOMPARE(page->scanner()->currentFinger(), FingerType::FINGER_4R);
    QVERIFY(right->active());
    QCOMPARE(page->form()->Params_InfoLabel->text(), pagePrompt("Right ring finger"));
}

void TestNewExpWidget::failedUploadShowsTheError()
{
    // The request that carries the picture is refused. The experiment itself is opened normally,
    // so the failure falls on the upload.
    m_service->addMethod("exp_postNewFinger", PageAnswer::error(-32000, QStringLiteral("refused")));
    auto page = makePage();
    Ui::NewExpWidget *ui = page->form();
    page->startMode(ExperimentTypes::FULL_SCAN);
    QVERIFY(ui->ErrorLabel->isHidden());
    // This succeeds although the upload failed, because the end of an upload is signalled in both
    // cases and the scanner becomes ready again.
    QVERIFY(scanByKey(page.get(), ui->Energy_GetDataButton));
    QVERIFY(ui->ErrorLabel->isVisible());
    QCOMPARE(ui->ErrorLabel->text(),
             QStringLiteral("Error connect to server.\nPlease check internet connection."));
    FingerPanel *panel = page->fullScanGrid()->panel(0);
    QVERIFY(!panel->transferIndicator()->isVisible());
    // A failed upload leaves the panel without a state, neither good nor flagged, and the finger
    // remains the next one to scan.
    QCOMPARE(panel->panelState(), Scanner::NO_STATE);
    // The prompt stays on the finger.
    QCOMPARE(ui->Energy_InfoLabel->text(), pagePrompt("Right thumb finger"));
    pageSaveShot(page.get(), QStringLiteral("uploaderror"));

    // The usual answers are put back, and the same finger is scanned again on the same page
    // without starting the mode anew.
    ScanStandIn::answerScanMethods(m_service);
    QVERIFY(scanByKey(page.get(), ui->Energy_GetDataButton));
    QCOMPARE(panel->panelState(), Scanner::IMG_OK);
    QCOMPARE(ui->ErrorLabel->isVisible(), page->scanner()->isError());
}

void TestNewExpWidget::pictureThatCannotBeStoredIsShown_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("shown");
    const QString english = QStringLiteral("The finger picture could not be saved on this "
                                           "computer. Please free some disk space and scan the "
                                           "finger again.");
    // An empty code means that no translation is loaded, and the English source text is shown.
    QTest::newRow("English, light") << QString() << false << english;
    QTest::newRow("English, dark") << QString() << true << english;
    QTest::newRow("Arabic") << "ar" << false
                            << QString::fromUtf8("تعذّر حفظ صورة الإصبع على هذا الحاسوب. يُرجى "
                                                 "تحرير بعض المساحة على القرص ومسح الإصبع مرة "
                                                 "أخرى.");
}

// On a full disk the finger's picture cannot be kept: the page says so, in
// full, and the finger is neither sent nor passed.
void TestNewExpWidget::pictureThatCannotBeStoredIsShown()
{
    QFETCH(QString, code);
    QFETCH(bool, dark);
    QFETCH(QString, shown);
    QTranslator translator;
    if (!code.isEmpty()) {
        QVERIFY(translator.load(QStringLiteral(":/lang/velmora_%1.qm").arg(code)));
        QVERIFY(QCoreApplication::installTranslator(&translator));
    }
    // The guard is set up for all rows. Removing a translator that was not installed does nothing,
    // so the English rows need no case of their own.
    const auto restore = qScopeGuard([&translator] {
        QCoreApplication::removeTranslator(&translator);
        QApplication::setLayoutDirection(Qt::LeftToRight);
        ThemeManager::instance()->setDark(false);
    });
    ThemeManager::instance()->init(QStringLiteral(":/theme"), QStringLiteral("light"),
                                   QStringLiteral("dark"));
    ThemeManager::instance()->setDark(dark);
    auto page = makePage();
    applyLayoutDirection(page.get());
    Ui::NewExpWidget *ui = page->form();
    page->startMode(ExperimentTypes::FULL_SCAN);
    {
        // The limit lasts as long as this object. The block ends before the checks, so other
        // writing, such as the screenshot, works again.
        const FileSizeLimit limit;
        // The limit is first shown to take effect in the image folder. Without this a limit that
        // does nothing would make the later failures hard to understand.
        QVERIFY(limit.refusesWritesIn(page->scanner()->imageSet()->imageFolder()));
        // The scan ends in the usual way as far as the signals go; the failure shows on the page
        // and in what was not stored or sent.
        QVERIFY(scanByKey(page.get(), ui->Energy_GetDataButton));
    }
    QVERIFY(ui->ErrorLabel->isVisible());
    QCOMPARE(ui->ErrorLabel->text(), shown);
    QLabel *label = ui->ErrorLabel;
    // The message is longer than the connection error, so the label has to grow for it. Needed
    // height and given height are compared once the layout has settled.
    QTRY_VERIFY(label->heightForWidth(label->width()) <= label->height());
    QVERIFY(page->rect().contains(QRect(label->mapTo(page.get(), QPoint(0, 0)), label->size())));
    QVERIFY(page->scanner()->imageSet()->indexes().isEmpty());
    FingerPanel *panel = page->fullScanGrid()->panel(0);
    QCOMPARE(panel->panelState(), Scanner::NO_STATE);
    QVERIFY(!panel->transferIndicator()->isVisible());
    // The experiment may have been opened, so other calls are allowed. No picture may be among
    // them.
    for (const CloudStandIn::RpcCall &call : m_service->calls())
        QVERIFY(call.method != QLatin1String("exp_postNewFinger"));
    pageSaveShot(page.get(), QStringLiteral("picturenotstored_") + (code.isEmpty() ? "en" : code));
}

void TestNewExpWidget::fanButtons()
{
    auto page = makePage();
    Ui::NewExpWidget *ui = page->form();
    DeviceController *device = DeviceController::instance();
    // The emulator has a fan. Without that support the buttons would be hidden, as missingDevice()
    // shows, and the checks below would fail.
    QVERIFY(device->fanSupported());
    const QList<QToolButton *> fans{ui->EnergyFanButton, ui->ParamsFanButton,
                                    ui->OneFingerFanButton};
    for (QToolButton *fan : fans) {
        QVERIFY(!fan->isHidden());
        QCOMPARE(fan->text(), QStringLiteral("Fan"));
        QVERIFY(!fan->isChecked());
        QVERIFY(fan->isEnabled());
    }
    // One of the three buttons is clicked, and all three have to change: they show the state of
    // the device and not their own.
    QTest::mouseClick(ui->ParamsFanButton, Qt::LeftButton);
    QVERIFY(device->fanOn());
    // The remaining time is read from the device straight after the click, and the texts are
    // compared before the event loop runs again, so the number cannot move on in between.
    const QString running = QStringLiteral("Fan (%1)").arg(device->fanTimer());
    for (QToolButton *fan : fans) {
        QCOMPARE(fan->text(), running);
        QVERIFY(fan->isChecked());
        QVERIFY(!fan->isEnabled());
    }
    // The buttons are disabled while the fan runs, so it is switched off at the device. They have
    // to follow a change that did not come from them.
    device->turnFan(false);
    for (QToolButton *fan : fans) {
        QCOMPARE(fan->text(), QStringLiteral("Fan"));
        QVERIFY(!fan->isChecked());
        QVERIFY(fan->isEnabled());
    }
}

void TestNewExpWidget::editedImageGoesBackToTheScanner()
{
    auto page = makePage();
    page->startMode(ExperimentTypes::STRESSTEST_SCAN);
    QVERIFY(scanByKey(page.get(), page->form()->Params_GetDataButton));
    FingerPanel *panel = page->stressTestGrid()->panel(0);
    // The argument is the number of the picture and not of the finger: picture 0 is the first one
    // taken, here the left ring finger.
    const QImage before = page->scanner()->fingerImage(0);
    QVERIFY(!before.isNull());

    // Cancelled: nothing changes.
    whenModalShown<EditImageWindow>([](EditImageWindow *window) { window->reject(); });
    // The editor opens inside the click and is rejected by the handler, so the old picture can be
    // compared as soon as the click returns.
    QTest::mouseClick(panel->editButton(), Qt::LeftButton);
    QCOMPARE(page->scanner()->fingerImage(0), before);
    QVERIFY(page->findChildren<EditImageWindow *>().isEmpty());

    // A white dot in the middle, then Save.
    bool shownWithEllipse = false;
    // The painting is done with real mouse events inside the editor's modal loop. The ellipse is
    // looked at first: an axis above 0 shows that the editor received the one from the service.
    whenModalShown<EditImageWindow>([&](EditImageWindow *window) {
        shownWithEllipse = window->ellipse()->axisA() > 0;
        ImageAreaWidget *area = window->imageArea();
        area->setPaintColor(Qt::white);
        area->setBrushSize(10);
        const QPoint middle(area->width() / 2, area->height() / 2);
        QTest::mousePress(area, Qt::LeftButton, Qt::NoModifier, middle);
        QTest::mouseRelease(area, Qt::LeftButton, Qt::NoModifier, middle);
        QTest::mouseClick(window->findChild<QToolButton *>(QStringLiteral("SaveAndCloseButton")),
                          Qt::LeftButton);
    });
    // The changed picture goes back through the scanner and arrives after the editor has closed,
    // so the spy is attached before the click.
    QSignalSpy received(page->scanner(), &Scanner::imageReceived);
    QTest::mouseClick(panel->editButton(), Qt::LeftButton);
    QVERIFY(shownWithEllipse);
    QVERIFY(received.wait(20000));
    // The picture comes back under the same number 0, so it replaces the old one and does not
    // become a second picture.
    QCOMPARE(received.at(0).at(0).toInt(), 0);
    QTRY_VERIFY(page->scanner()->canScan());
    const QImage after = page->scanner()->fingerImage(0);
    QVERIFY(!after.isNull());
    // The dot has changed the picture, and the tag read below still names the left ring finger, so
    // the link between picture and finger outlives the edit.
    QVERIFY(after != before);
    int tag = -1;
    QVERIFY(page->scanner()->imageSet()->tagOf(0, tag));
    QCOMPARE(tag, int(FingerType::FINGER_4L));
    QVERIFY(page->findChildren<EditImageWindow *>().isEmpty());
}

void TestNewExpWidget::failedCalculationKeepsTheScan()
{
    // The value 3 stands for a failed calculation in this test; the second attempt below gets 0
    // and succeeds.
    m_service->addMethod("exp_calcExp", PageAnswer(3));
    auto page = makePage();
    Ui::NewExpWidget *ui = page->form();
    page->startMode(ExperimentTypes::STRESSTEST_SCAN);
    QVERIFY(scanByKey(page.get(), ui->Params_GetDataButton));
    QVERIFY(scanByKey(page.get(), ui->Params_GetDataButton));
    QString title;
    QString text;
    whenModalShown<QMessageBox>([&](QMessageBox *box) {
        title = box->windowTitle();
        text = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    QSignalSpy ended(page.get(), &NewExpWidget::expEnded);
    // The click returns after the error box has been answered, which is why title and text can be
    // compared directly.
    QTest::mouseClick(ui->Params_NextButton, Qt::LeftButton);
    QCOMPARE(title, QStringLiteral("Experiment"));
    QCOMPARE(text, QStringLiteral("Error calculating data. Please try again."));
    QVERIFY(ended.isEmpty());
    QVERIFY(!page->preparingMessage()->isVisible());
    QVERIFY(ui->Params_NextButton->isEnabled());
    // The pictures stay and Analyze remains enabled, so the user can try again without another
    // scan.
    QVERIFY(!page->stressTestGrid()->panel(1)->isNull());
    QVERIFY(page->scanner()->canReset());
    // Still a running scan: the window asks before it closes.
    QVERIFY(page->isExperimentRunning());

    // Analyze again.
    m_service->addMethod("exp_calcExp", PageAnswer(0));
    // The same button works a second time, and the end is signalled once: the failed attempt has
    // sent nothing.
    QTest::mouseClick(ui->Params_NextButton, Qt::LeftButton);
    QCOMPARE(ended.count(), 1);
    QCOMPARE(ended.at(0).at(0).toBool(), true);
    // The first three calls are the start and the two pictures, so mid(3) leaves the calculations.
    // There are two of them, and no picture was sent again in between.
    QCOMPARE(pageMethods(m_service->calls()).mid(3), (QStringList{"exp_calcExp", "exp_calcExp"}));
}

void TestNewExpWidget::cancelResetsFirst()
{
    auto page = makePage();
    page->startMode(ExperimentTypes::FULL_SCAN);
    QVERIFY(scanByKey(page.get(), page->form()->Energy_GetDataButton));
    QVERIFY(page->isExperimentRunning());
    // It starts as true, so the last check also fails if the signal was not seen at all.
    bool runningAtEnd = true;
    // Whoever receives the signal may close the window at once, which a running experiment would
    // prevent. So the state is read inside the signal and not after the click.
    connect(page.get(), &NewExpWidget::expEnded, page.get(),
            [&] { runningAtEnd = page->scanner()->expStarted(); });
    QSignalSpy ended(page.get(), &NewExpWidget::expEnded);
    QTest::mouseClick(page->form()->Energy_CancelButton, Qt::LeftButton);
    QCOMPARE(ended.count(), 1);
    QCOMPARE(ended.at(0).at(0).toBool(), false);
    QCOMPARE(ended.at(0).at(1).toBool(), true);
    QVERIFY(!runningAtEnd);
}

void TestNewExpWidget::startModeWithoutPage()
{
    auto page = makePage();
    page->form()->CommentsTextEdit->setPlainText(QStringLiteral("note"));
    page->startMode(ExperimentTypes::BA_SCAN);
    // The comment is cleared even though the mode has no page; the scanner stays without a mode
    // and the page in front does not change.
    QVERIFY(page->form()->CommentsTextEdit->toPlainText().isEmpty());
    QCOMPARE(page->scanner()->currentMode(), ExperimentTypes::UNKNOWN_SCAN);
    QCOMPARE(page->form()->stackedWidget->currentWidget(), page->form()->EnergyPage);

    // The calibration warning's link.
    page->form()->WarningCalibrationLabel->linkActivated(QStringLiteral("#"));
    // The link's signal was raised by hand. It leads to the calibration page and also sets the
    // scanner's mode, just as choosing the calibration does.
    QCOMPARE(page->form()->stackedWidget->currentWidget(), page->form()->CalibrationPage);
    QVERIFY(page->form()->ExpcommentWidget->isHidden());
    QCOMPARE(page->scanner()->currentMode(), ExperimentTypes::CALIBRATION_SCAN);
}

void TestNewExpWidget::commentsAreTrimmed()
{
    auto page = makePage();
    page->startMode(ExperimentTypes::FULL_SCAN);
    // The first text is trimmed to the word alone and reported. The second differs from it only in
    // blanks, gives the same trimmed comment, and so must not be reported again: the count stays
    // at 1.
    QSignalSpy changed(page->scanner(), &Scanner::commentsChanged);
    page->form()->CommentsTextEdit->setPlainText(QStringLiteral("  calm\n"));
    QCOMPARE(page->scanner()->comments(), QStringLiteral("calm"));
    page->form()->CommentsTextEdit->setPlainText(QStringLiteral("calm  "));
    QCOMPARE(changed.count(), 1);
}

void TestNewExpWidget::autoCleanBoxesFollowTheScanner()
{
    auto page = makePage();
    Ui::NewExpWidget *ui = page->form();
    page->startMode(ExperimentTypes::STRESSTEST_SCAN);
    const QList<QCheckBox *> boxes{ui->Energy_AutoCleanCheck, ui->Params_AutoCleanCheck,
                                   ui->OneFinger_AutoCleanCheck};
    // The setting is read and not assumed, and later compared with its opposite, so the test works
    // whichever value it starts from.
    const bool before = page->scanner()->autoClean();
    for (QCheckBox *box : boxes) {
        QVERIFY(box->isEnabled());
        QCOMPARE(box->isChecked(), before);
    }
    // One box is clicked, and the boxes of the other two pages have to show the new value too,
    // since they share one setting in the scanner.
    QTest::mouseClick(ui->Params_AutoCleanCheck, Qt::LeftButton);
    QCOMPARE(page->scanner()->autoClean(), !before);
    for (QCheckBox *box : boxes)
        QCOMPARE(box->isChecked(), !before);
    // Back, through another page's box.
    page->startMode(ExperimentTypes::FULL_SCAN);
    // The way back goes through a different page's box, which shows that the boxes also write to
    // the same setting.
    QTest::mouseClick(ui->Energy_AutoCleanCheck, Qt::LeftButton);
    QCOMPARE(page->scanner()->autoClean(), before);
    QCOMPARE(ui->Params_AutoCleanCheck->isChecked(), before);
}

void TestNewExpWidget::missingDevice()
{
    DeviceController::release();
    // The emulator is released and a device name that fits nothing is set before the page is
    // built, so the page finds no device from its start.
    AppConfig::instance()->setValue("device/hardware", "Nothing here");
    auto page = makePage();
    QVERIFY(!page->scanner()->connected());
    // The page waits 7000 milliseconds before it complains, so that a device that is slow to
    // appear does not cause a message.
    QVERIFY(page->deviceMissingTimer()->isActive());
    QCOMPARE(page->deviceMissingTimer()->interval(), 7000);
    QVERIFY(!page->deviceMissingMessage()->isVisible());
    QVERIFY(!page->form()->DeviceInfoButton->isEnabled());
    QVERIFY(!page->form()->Calibration_StartButton->isEnabled());
    page->startMode(ExperimentTypes::FULL_SCAN);
    QVERIFY(!page->form()->Energy_GetDataButton->isEnabled());
    // Without a device there is no fan either.
    QVERIFY(page->form()->EnergyFanButton->isHidden());
    QVERIFY(page->form()->ParamsFanButton->isHidden());
    QVERIFY(page->form()->OneFingerFanButton->isHidden());

    // The seven seconds are over.
    page->deviceMissingTimer()->setInterval(0);
    // Giving a running timer a new interval restarts it, so with 0 it fires as soon as events are
    // processed and the test does not wait seven seconds.
    QTRY_VERIFY(page->deviceMissingMessage()->isVisible());
    const QList<QLabel *> labels = page->deviceMissingMessage()->findChildren<QLabel *>();
    QStringList texts;
    for (QLabel *label : labels)
        texts << label->text();
    QVERIFY(texts.contains(QStringLiteral("Unable to find your Velmora device!")));
    QVERIFY(texts.contains(QStringLiteral("Please connect the device to your computer now.")));

    // The emulator is chosen while the page is open. Page and mode are kept; the message goes, the
    // timer stops and the scan button becomes usable without starting over.
    DeviceController::instance()->setPrefferedHardwareAndName(QStringLiteral("Emulator"),
                                                              QString());
    QTRY_VERIFY_WITH_TIMEOUT(page->scanner()->connected(), 10000);
    QVERIFY(!page->deviceMissingMessage()->isVisible());
    QVERIFY(!page->deviceMissingTimer()->isActive());
    QVERIFY(page->form()->DeviceInfoButton->isEnabled());
    QTRY_VERIFY(page->form()->Energy_GetDataButton->isEnabled());
}

void TestNewExpWidget::deviceChoice()
{
    auto page = makePage();
    QWidget *parent = nullptr;
    whenModalShown<SelectDeviceDialog>([&](SelectDeviceDialog *dialog) {
        parent = dialog->parentWidget();
        dialog->reject();
    });
    // The dialog is opened and rejected within this call. Its parent is kept as a bare address for
    // the comparison and not used otherwise.
    page->form()->actionSelectDevice->trigger();
    // Cancelled: the preference stays and the dialog is gone.
    QCOMPARE(parent, page.get());
    QCOMPARE(DeviceController::instance()->prefferedHardware(), QStringLiteral("Emulator"));
    QVERIFY(page->findChildren<SelectDeviceDialog *>().isEmpty());
}

void TestNewExpWidget::importOfAFolder()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    auto page = makePage();
    page->startMode(ExperimentTypes::STRESSTEST_SCAN);
    QVERIFY(scanByKey(page.get(), page->form()->Params_GetDataButton));
    // One picture is saved under two names. The beginning of the name, 4L or 4R, names the finger;
    // the content does not matter for this test.
    QVERIFY(page->scanner()->image().save(folder.filePath("4L_anna.bmp")));
    QVERIFY(page->scanner()->image().save(folder.filePath("4R_anna.bmp")));

    // Starting again empties the panels, so the pictures found later must come from the import and
    // not from the scan above.
    page->startMode(ExperimentTypes::STRESSTEST_SCAN);
    // The dialog takes its folder from this setting, so the handler can press OK without choosing
    // one.
    AppConfig::instance()->setValue(QStringLiteral("selectdirdialog/currentpath"), folder.path());
    QString title;
    whenModalShown<SelectDirDialog>([&title](SelectDirDialog *dialog) {
        title = dialog->windowTitle();
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    QSignalSpy received(page->scanner(), &Scanner::imageReceived);
    QTest::mouseClick(page->form()->ParamsImportButton, Qt::LeftButton);
    QCOMPARE(title, QStringLiteral("Select directory containing finger images"));
    // The pictures are read and passed on one after the other, after the click has returned. Both
    // have to arrive before the panels are checked.
    QTRY_COMPARE_WITH_TIMEOUT(received.count(), 2, 30000);
    QVERIFY(!page->stressTestGrid()->panel(0)->isNull());
    QVERIFY(!page->stressTestGrid()->panel(1)->isNull());
    QTRY_VERIFY(page->form()->Params_NextButton->isEnabled());
}

void TestNewExpWidget::rendersInBothThemes()
{
    ThemeManager::instance()->init(QStringLiteral(":/theme"), QStringLiteral("light"),
                                   QStringLiteral("dark"));
    for (const bool dark : {false, true}) {
        ThemeManager::instance()->setDark(dark);
        auto page = makePage();
        page->setHeaderName(QStringLiteral("Anna Berg"));
        page->startMode(ExperimentTypes::FULL_SCAN);
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        pageSaveShot(page.get(), QStringLiteral("fullscan_prompt"));
        // The wide one-finger page does not widen the page while it is not shown.
        QCOMPARE(page->width(), 1034);
        // Every button of the scan row lies inside the page.
        const QRect area = page->form()->EnergyPage->rect();
        // The widest row is checked because its buttons would be the first to be pushed out of the
        // page. Hidden ones are skipped, as the layout gives them no place.
        for (QToolButton *button :
             page->form()->Energy_ControlButtonsContainer->findChildren<QToolButton *>()) {
            if (!button->isVisible())
                continue;
            const QRect placed(button->mapTo(page->form()->EnergyPage, QPoint(0, 0)),
                               button->size());
            QVERIFY2(area.contains(placed), qPrintable(button->objectName()));
        }
        // makePage() has set the pause to 0. Here 3000 is needed so that the waiting state lasts
        // long enough to be seen and drawn.
        page->scanner()->captureTimes()->setEnergyWaitTime(3000);
        QSignalSpy ended(page->scanner(), &Scanner::endUploadFinger);
        // scanByKey() is not used here, since it would return after the pause, when the waiting
        // panel is hidden again.
        QTest::keyClick(page->form()->Energy_GetDataButton, Qt::Key_Space);
        QVERIFY(ended.wait(20000));
        // The pause before the next finger.
        QTRY_VERIFY(page->scanner()->isWaiting());
        QTRY_VERIFY(
                page->form()->Energy_WaitLabel->text().startsWith(QStringLiteral("Please wait ")));
        QVERIFY(page->form()->Energy_WaitPanel->isVisible());
        pageSaveShot(page.get(), QStringLiteral("fullscan_waiting"));
        // The preparing message is shown by hand for its picture; in use it is visible during the
        // calculation alone.
        page->preparingMessage()->show();
        pageSaveShot(page.get(), QStringLiteral("preparing"));
        page->preparingMessage()->hide();
        // The pause has to run out before the mode is changed below, so the next scans do not
        // start in the middle of it.
        QTRY_VERIFY_WITH_TIMEOUT(page->scanner()->canScan(), 20000);

        page->startMode(ExperimentTypes::STRESSTEST_SCAN);
        // The pause is set back to 0, so the following scans through scanByKey() do not wait.
        page->scanner()->captureTimes()->setEnergyWaitTime(0);
        pageSaveShot(page.get(), QStringLiteral("stresstest_prompt"));
        QVERIFY(scanByKey(page.get(), page->form()->Params_GetDataButton));
        QVERIFY(scanByKey(page.get(), page->form()->Params_GetDataButton));
        pageSaveShot(page.get(), QStringLiteral("stresstest_results"));
        // The one-finger page with the count of images still needed.
        page->scanner()->captureTimes()->setOneFingerMinImages(4);
        page->startMode(ExperimentTypes::ONEFINGER_SCAN);
        QVERIFY(scanByKey(page.get(), page->form()->OneFinger_GetDataButton));
        // With a minimum of 4 and one picture taken the text has to end in 3.
        QVERIFY(page->form()->OneFinger_InfoLabel->text().endsWith(QStringLiteral(": 3")));
        pageSaveShot(page.get(), QStringLiteral("onefinger_count"));
        // The page is destroyed before the device is released, so its scanner does not lose the
        // device while it is in use.
        page.reset();

        // Waiting for the device.
        DeviceController::release();
        AppConfig::instance()->setValue("device/hardware", "Nothing here");
        auto waiting = makePage();
        waiting->startMode(ExperimentTypes::FULL_SCAN);
        waiting->deviceMissingTimer()->setInterval(0);
        QTRY_VERIFY(waiting->deviceMissingMessage()->isVisible());
        // Centred over the page.
        const QRect overlay = waiting->deviceMissingMessage()->geometry();
        // The centre of a rectangle is a whole number, so an odd difference in width can put it
        // off by one pixel.
        QVERIFY(qAbs(overlay.center().x() - waiting->rect().center().x()) <= 1);
        QVERIFY(waiting->rect().contains(overlay));
        pageSaveShot(waiting.get(), QStringLiteral("nodevice"));
        waiting.reset();
        DeviceController::release();
        // The emulator is started again for the next theme and for the Arabic part below, both of
        // which scan.
        QVERIFY(ScanStandIn::startEmulator());
    }
    // Right to left, in Arabic: the count below the prompt in the language.
    {
        // The language lasts as long as this object, which is why the Arabic part has a block of
        // its own.
        const TestSupport::CatalogueLanguage arabic(QStringLiteral("ar"));
        QVERIFY(arabic.isInstalled());
        QApplication::setLayoutDirection(Qt::RightToLeft);
        // The direction applies to the whole application, so the guard sets it back even when a
        // check in this block fails and returns early.
        const auto direction
                = qScopeGuard([] { QApplication::setLayoutDirection(Qt::LeftToRight); });
        auto page = makePage();
        page->scanner()->captureTimes()->setOneFingerMinImages(4);
        page->startMode(ExperimentTypes::ONEFINGER_SCAN);
        QVERIFY(scanByKey(page.get(), page->form()->OneFinger_GetDataButton));
        const QString prompt = page->form()->OneFinger_InfoLabel->text();
        // The number has to follow the translated button name directly in the text as stored; the
        // order seen on the screen is left to the display. Four needed and one taken gives 3.
        QVERIFY2(prompt.contains(QStringLiteral("<b>تحليل</b>: 3")), qPrintable(prompt));
        pageSaveShot(page.get(), QStringLiteral("onefinger_count_ar"));
    }
    // Released last, after the pages of both themes and of the Arabic part are gone.
    ThemeManager::release();
}

VELMORA_TEST_MAIN(TestNewExpWidget)
#include "tst_newexpwidget.moc"
