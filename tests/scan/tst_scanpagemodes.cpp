#include "tests/support/testmain.h"

#include "tests/support/cataloguelanguage.h"

#include "app/appconfig.h"
#include "app/custommessageform.h"
#include "app/debuglogger.h"
#include "app/filehelpers.h"
#include "app/thememanager.h"
#include "calibration/calibrator.h"
#include "calibration/capturesettingsdialog.h"
#include "calibration/capturetimes.h"
#include "cloud/contentsourcemanager.h"
#include "cloud/rpcworker.h"
#include "cloud/userdata.h"
#include "device/devicecontroller.h"
#include "display/fingerpanel.h"
#include "display/fingersgridwidget.h"
#include "display/multiplotwidget.h"
#include "document/fingerparam.h"
#include "document/scanimageset.h"
#include "plot/onefingerstatplot.h"
#include "plot/qplotnumericaxis.h"
#include "plot/qplotpointsarray.h"
#include "scan/graphsform.h"
#include "scan/newexpwidget.h"
#include "scan/scanner.h"
#include "tests/app/modaldialog.h"
#include "tests/scan/scanstandin.h"
#include "tests/support/cloudstandin.h"
#include "tests/support/failedwrite.h"
#include "ui_newexpwidget.h"
#include "widgets/overlaywidget.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QJsonArray>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>

#include <cmath>
#include <memory>

namespace {

using ModesAnswer = CloudStandIn::Answer;
using ModesCall = CloudStandIn::RpcCall;

// The account's scan options with the one-finger page scanning fingers.
void modesFingerAccount()
{
    // With one_finger_not_finger false the page offers a choice of finger instead of scanning
    // items and hides the series controls. The tests load this before they build the page, because
    // the page's visible controls are checked straight after construction.
    UserData::instance()->loadFunctions(QJsonObject{
            {"functions", QJsonObject{{"scan", QJsonObject{{"one_finger", true},
                                                           {"one_finger_not_finger", false},
                                                           {"environment", true}}}}}});
}

QStringList modesComboTexts(const QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// Does nothing unless the environment variable names a folder, so normal runs write no pictures.
// The theme goes into the file name to keep both variants: "calibration" in the dark theme is
// saved as scanmodes_calibration_dark.png.
void modesSaveShot(QWidget *widget, const QString &name)
{
    const QString dir = qEnvironmentVariable("VELMORA_SHOT_DIR");
    if (dir.isEmpty())
        return;
    const QString theme
            = ThemeManager::isDarkApplied() ? QStringLiteral("dark") : QStringLiteral("light");
    widget->grab().save(QStringLiteral("%1/scanmodes_%2_%3.png").arg(dir, name, theme));
}

// Answers the next question box with the button.
void modesAnswer(QMessageBox::StandardButton button, QString *text = nullptr)
{
    // Has to be called before the action that opens the box, as the test's own code does not go on
    // until the box is closed. The text is read before the click, while the box still exists, and
    // the pointer passed in must stay valid until then.
    whenModalShown<QMessageBox>([button, text](QMessageBox *box) {
        if (text)
            *text = box->text();
        box->button(button)->click();
    });
}

} // namespace

// The page, its scanner and the calibrator are exercised together here. Each test builds its own
// page after init() and lets it go before cleanup() releases the device and the service.
class TestScanPageModes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void itemSeries();
    void oneFingerCancelAsksFirst();
    void oneFingerStoredPictureUnread();
    void fingerChoiceAndRecalculation();
    void fingerPageHasNoSeries();
    void failedUploadRemovesItsPanel();
    void seriesInterval();
    void oneFingerRowFitsTheWindow();
    void environmentPageOnlineAndOffline();
    void environmentRecording();
    void failedVideoOfARecordingIsShown();
    void analyzeAfterAnEnvironmentRecording();
    void environmentStoppedDuringBackgroundEvaluation();
    void environmentKeptWhenTheUploadFails();
    void environmentRepaintsEveryFifthFrame();
    void environmentSettings();
    void environmentLabelsAndFullScreen();
    void environmentStartLabelIsTheStoredOne_data();
    void environmentStartLabelIsTheStoredOne();
    void plotVisibilityIsSavedOnline();
    void calibrationPage();
    void calibrationProgressAndEnd();
    void rendersInBothThemes();

private:
    // The caller owns the page. Tests that need two pages one after the other end the first one's
    // life with a block.
    std::unique_ptr<NewExpWidget> makePage(bool offline = false);
    bool scanOne(NewExpWidget *page);

    // Owned by this object from init() to cleanup(). Its call list is how the tests see what the
    // page sent.
    CloudStandIn *m_service = nullptr;
};

void TestScanPageModes::initTestCase()
{
    AppConfig::instance()->load(TestSupport::testDataDir() + "config.ini");
    DebugLogger::instance()->init("logs");
    qRegisterMetaType<Scanner::FingerCheckState>();
}

void TestScanPageModes::init()
{
    // Options loaded by an earlier test would change which controls the page shows, so the account
    // goes back to its defaults first.
    UserData::instance()->reset();
    ContentSourceManager::instance()->createDownloadSource(
            TestSupport::testDataDir() + "cache", ContentSourceManager::EXP_DOWNLOAD_SOURCE);
    m_service = ScanStandIn::startService();
    QVERIFY(m_service);
    // These answers mean success. A test that needs a refusal registers the same method again,
    // which replaces the answer for the rest of that test.
    m_service->addMethod("exp_removeFinger", ModesAnswer(0));
    m_service->addMethod("exp_recalcFingers", ModesAnswer(0));
    m_service->addMethod("exp_uploadExperiment", ModesAnswer(0));
    QVERIFY(ScanStandIn::startEmulator());
}

void TestScanPageModes::cleanup()
{
    DeviceController::release();
    // Clears the worker setup so that none is carried over to the controller the next test
    // creates.
    DeviceController::setWorkerSetup({});
    delete m_service;
    m_service = nullptr;
    ContentSourceManager::destroyInstance();
    UserData::instance()->reset();
}

std::unique_ptr<NewExpWidget> TestScanPageModes::makePage(bool offline)
{
    auto page = std::make_unique<NewExpWidget>(offline);
    // The width is the one that oneFingerRowFitsTheWindow and rendersInBothThemes check against.
    // The page has to be shown because many tests ask isVisible(), which is false for any child of
    // a hidden window.
    page->resize(1034, 640);
    page->show();
    return page;
}

// Takes one picture in three steps: waits until scanning is allowed, clicks Scan and waits for the
// end of the upload, then waits until scanning is allowed again. It returns false when one of
// these takes longer than 20 seconds. The error flag of the upload is not looked at, so a refused
// upload also returns true, which failedUploadRemovesItsPanel depends on.
bool TestScanPageModes::scanOne(NewExpWidget *page)
{
    if (!QTest::qWaitFor([page] { return page->scanner()->canScan(); }, 20000))
        return false;
    // Attached before the click so that an upload ending quickly is not missed.
    QSignalSpy ended(page->scanner(), &Scanner::endUploadFinger);
    QTest::mouseClick(page->form()->OneFinger_GetDataButton, Qt::LeftButton);
    if (!ended.wait(20000))
        return false;
    return QTest::qWaitFor([page] { return page->scanner()->canScan(); }, 20000);
}

void TestScanPageModes::itemSeries()
{
    // The edition scans items on the one-finger page.
    auto page = makePage();
    // The default account has no finger choice: its widget is hidden, the text speaks of items and
    // the series button is offered. fingerPageHasNoSeries checks the opposite case.
    Ui::NewExpWidget *ui = page->form();
    QVERIFY(ui->OneFingerSelectFingerWidget->isHidden());
    QCOMPARE(ui->OneFinger_InfoLabel->text(),
             QStringLiteral("Place item on the device lens and either press the spacebar or "
                            "click on <b>Scan</b>."));
    QVERIFY(!ui->OneFinger_ScanSerieButton->isHidden());
    QCOMPARE(page->oneFingerStatPlot()->maxPoints(), 50);
    QVERIFY(page->oneFingerStatPlot()->autoFit());
    QVERIFY(page->oneFingerGrid()->scrollArea());

    page->startMode(ExperimentTypes::ONEFINGER_SCAN);
    QCOMPARE(ui->stackedWidget->currentWidget(), ui->OneFingerPage);
    // The combo has 17 entries: the whole image at index 0 and sectors 1 to 16 at the index equal
    // to their number. The statistics use the same order, so a combo index is also the index of
    // its list.
    QStringList sectors{QStringLiteral("Whole image")};
    for (int n = 1; n <= 16; ++n)
        sectors << QStringLiteral("Sector %1").arg(n);
    QCOMPARE(modesComboTexts(ui->OneFingerSelectSectorCombo), sectors);
    QCOMPARE(ui->OneFingerSelectSectorCombo->currentIndex(), 0);

    // Sector 3 chosen before the images come: they are shown highlighted.
    ui->OneFingerSelectSectorCombo->setCurrentIndex(3);
    for (int i = 0; i < 3; ++i)
        QVERIFY2(scanOne(page.get()), qPrintable(QStringLiteral("image %1").arg(i)));
    // Panels count sectors from zero while the combo has "Whole image" in front, so combo index 3,
    // "Sector 3", is sector 2 in the panel.
    FingersGridWidget *grid = page->oneFingerGrid();
    QCOMPARE(grid->panelCount(), 3);
    for (int i = 0; i < 3; ++i) {
        FingerPanel *panel = grid->panelByIndex(i);
        QVERIFY(panel);
        QCOMPARE(panel->overrideFingerName(), QStringLiteral("Image %1").arg(i + 1));
        QVERIFY(!panel->isNull());
        QVERIFY(!panel->removeButton()->isHidden());
        QVERIFY(panel->statSectorsMode());
        QCOMPARE(panel->selectedSectors(), QVector<int>{2});
        QVERIFY(!panel->transferIndicator()->isVisible());
    }
    // One list per combo entry, each with one value per image: 17 lists of 3 after three scans.
    const QList<QList<double>> statistics = page->sectorStatistics();
    QCOMPARE(statistics.size(), 17);
    for (const QList<double> &entry : statistics)
        QCOMPARE(entry.size(), 3);
    // Two decimals.
    for (double value : statistics.at(0))
        QCOMPARE(value, std::round(value * 100) / 100);
    QCOMPARE(page->oneFingerStatPlot()->points()->count(), 3);

    // "Whole image" clears every highlight and plots entry 0.
    ui->OneFingerSelectSectorCombo->setCurrentIndex(0);
    for (FingerPanel *panel : grid->panels())
        QVERIFY(panel->selectedSectors().isEmpty());
    QCOMPARE(page->oneFingerStatPlot()->points()->count(), 3);

    // Removing the second image: asked first, No keeps it.
    modesAnswer(QMessageBox::No);
    QTest::mouseClick(grid->panelByIndex(1)->removeButton(), Qt::LeftButton);
    QCOMPARE(grid->panelCount(), 3);
    // The panel numbers are those of the images and do not close up. After image 1 is removed,
    // panelByIndex(1) gives null and the third image is still found under 2, and the service is
    // told the same number, 1.
    QString question;
    modesAnswer(QMessageBox::Yes, &question);
    QTest::mouseClick(grid->panelByIndex(1)->removeButton(), Qt::LeftButton);
    QCOMPARE(question, QStringLiteral("Remove finger image?"));
    QCOMPARE(grid->panelCount(), 2);
    QVERIFY(!grid->panelByIndex(1));
    QCOMPARE(m_service->calls().last().method, QStringLiteral("exp_removeFinger"));
    QCOMPARE(m_service->calls().last().params.value("num").toInt(), 1);

    // A refused removal keeps the panel.
    m_service->addMethod("exp_removeFinger", ModesAnswer(1));
    // The user agrees but the service answers 1, so the image still exists there and the page must
    // go on showing it.
    modesAnswer(QMessageBox::Yes);
    QTest::mouseClick(grid->panelByIndex(2)->removeButton(), Qt::LeftButton);
    QCOMPARE(grid->panelCount(), 2);

    // Analysed: the grid and the plot are emptied.
    QSignalSpy ended(page.get(), &NewExpWidget::expEnded);
    // The click ends the scan before it returns, so the signal is checked without waiting. Its
    // first argument is true for a scan that ended with a result.
    QVERIFY(ui->OneFinger_NextButton->isEnabled());
    QTest::mouseClick(ui->OneFinger_NextButton, Qt::LeftButton);
    QCOMPARE(ended.count(), 1);
    QCOMPARE(ended.at(0).at(0).toBool(), true);
    QCOMPARE(grid->panelCount(), 0);
    QCOMPARE(page->oneFingerStatPlot()->points()->count(), 0);

    // The next scan starts with empty statistics.
    page->startMode(ExperimentTypes::ONEFINGER_SCAN);
    // The lists themselves stay, one per combo entry, and just their values are gone. A page that
    // kept them would mix the old series into the next one.
    QCOMPARE(page->sectorStatistics().size(), 17);
    QVERIFY(page->sectorStatistics().at(0).isEmpty());
}

// Cancel on the one-finger page asks before the captured pictures go, and
// asks nothing while there are none.
void TestScanPageModes::oneFingerCancelAsksFirst()
{
    auto page = makePage();
    Ui::NewExpWidget *ui = page->form();
    QSignalSpy ended(page.get(), &NewExpWidget::expEnded);
    page->startMode(ExperimentTypes::ONEFINGER_SCAN);
    QVERIFY(scanOne(page.get()));
    QString question;
    // With No, everything must stay as it was: no end signal, the panel still in the grid and its
    // value still in the statistics.
    modesAnswer(QMessageBox::No, &question);
    ui->OneFinger_CancelButton->click();
    QCOMPARE(question,
             QStringLiteral("Cancel the series? The captured pictures will be discarded."));
    QCOMPARE(ended.count(), 0);
    QCOMPARE(page->oneFingerGrid()->panelCount(), 1);
    QCOMPARE(page->sectorStatistics().at(0).size(), 1);

    modesAnswer(QMessageBox::Yes);
    ui->OneFinger_CancelButton->click();
    QCOMPARE(ended.count(), 1);
    // The second argument of expEnded is set when the user cancelled the scan.
    QVERIFY(ended.at(0).at(1).toBool());

    // Nothing captured: nothing to ask.
    page->startMode(ExperimentTypes::ONEFINGER_SCAN);
    // No answer is prepared for this click, so the page has to end the scan without opening a
    // question.
    ui->OneFinger_CancelButton->click();
    QCOMPARE(ended.count(), 2);
}

// An image whose stored picture cannot be read has no value in the series:
// not the live frame's in its place. The page says once why.
void TestScanPageModes::oneFingerStoredPictureUnread()
{
    auto page = makePage();
    page->startMode(ExperimentTypes::ONEFINGER_SCAN);
    QLabel *note = page->oneFingerMissingNote();
    QVERIFY(note);
    QVERIFY(scanOne(page.get()));
    QVERIFY(!note->isVisible());

    // The stored picture goes between the upload and the page's measuring.
    bool removeStored = true;
    const QMetaObject::Connection removing = connect(
            page->scanner(), &Scanner::endUploadFinger, page.get(), [&](int index, bool error) {
                if (removeStored && !error)
                    QVERIFY(QFile::remove(page->scanner()->imageSet()->imagePath(index)));
            });
    QVERIFY(scanOne(page.get()));
    QVERIFY(scanOne(page.get()));
    removeStored = false;
    QVERIFY(scanOne(page.get()));
    // The lambda refers to removeStored, which goes out of scope before the page declared above
    // it. Cutting the connection keeps the lambda from running on a variable that no longer
    // exists.
    disconnect(removing);

    const QList<QList<double>> statistics = page->sectorStatistics();
    QVERIFY(statistics.size() > 1);
    // A missing value is stored as NaN and not left out, so position i still belongs to image i in
    // every sector's list. For four images the pattern is value, NaN, NaN, value.
    for (const QList<double> &entry : statistics) {
        QCOMPARE(entry.size(), 4);
        QVERIFY(std::isfinite(entry.at(0)));
        QVERIFY(std::isnan(entry.at(1)));
        QVERIFY(std::isnan(entry.at(2)));
        QVERIFY(std::isfinite(entry.at(3)));
    }
    // The plot takes over the NaN points as well, which keeps the fourth image at position 3.
    const QVector<QPlotPoint> &points = page->oneFingerStatPlot()->points()->points();
    QCOMPARE(points.size(), 4);
    QVERIFY(std::isnan(points.at(1).value.value));
    QVERIFY(std::isfinite(points.at(3).value.value));
    QVERIFY(note->isVisible());
    QCOMPARE(note->text(), QStringLiteral("An image's stored picture could not be measured, so "
                                          "its point is missing from the series."));
    // The range is the values', the gaps aside.
    const QPlotNumericAxis *axis = page->oneFingerStatPlot()->valueAxis();
    QVERIFY(std::isfinite(axis->minimum()) && std::isfinite(axis->maximum()));
    QVERIFY(axis->minimum() <= std::min(points.at(0).value.value, points.at(3).value.value));
    QVERIFY(axis->maximum() >= std::max(points.at(0).value.value, points.at(3).value.value));
    // Grabbing the page paints it at once, so the plot is really drawn with its gaps, even when no
    // screenshot is saved.
    page->grab();
    modesSaveShot(page.get(), "onefinger_missing");

    // Another sector: the same gaps.
    page->form()->OneFingerSelectSectorCombo->setCurrentIndex(2);
    QCOMPARE(page->oneFingerStatPlot()->points()->count(), 4);
    QVERIFY(std::isnan(page->oneFingerStatPlot()->points()->points().at(2).value.value));
    page->grab();

    // A new scan has no missing point, and no note.
    page->startMode(ExperimentTypes::ONEFINGER_SCAN);
    QVERIFY(!note->isVisible());
}

void TestScanPageModes::fingerChoiceAndRecalculation()
{
    modesFingerAccount();
    auto page = makePage();
    Ui::NewExpWidget *ui = page->form();
    // An entry's position and its item data are both the finger number, 0 for the right thumb up
    // to 9 for the left little finger, so the test can pick a finger by index.
    QComboBox *fingers = ui->OneFingerSelectFingerCombo;
    QCOMPARE(fingers->count(), 10);
    QCOMPARE(fingers->itemText(0), QStringLiteral("Right thumb"));
    QCOMPARE(fingers->itemText(9), QStringLiteral("Left little"));
    QCOMPARE(fingers->itemData(7).toInt(), 7);

    page->startMode(ExperimentTypes::ONEFINGER_SCAN);
    // Before the first image only the finger and its sector names change.
    fingers->setCurrentIndex(2);
    QCOMPARE(int(page->scanner()->currentFinger()), 2);
    // mid(1) leaves out "Whole image", which belongs to no finger. The rest must be the sector
    // names of the chosen finger.
    QCOMPARE(modesComboTexts(ui->OneFingerSelectSectorCombo).mid(1),
             FingerParam::organNamesOfSectors(2));
    QVERIFY(m_service->calls().isEmpty());

    QVERIFY(scanOne(page.get()));
    FingerPanel *panel = page->oneFingerGrid()->panelByIndex(0);
    QVERIFY(panel);
    // The panel takes the finger that was current when the picture was scanned. Its title is the
    // finger's name and the image number counted from one: image 0 of finger 2 reads "Right middle
    // 1".
    QCOMPARE(int(panel->finger()), 2);
    QCOMPARE(panel->overrideFingerName(), QStringLiteral("Right middle 1"));
    QVERIFY(!panel->statSectorsMode());

    // No: the combo goes back to the scan's finger.
    QString question;
    modesAnswer(QMessageBox::No, &question);
    fingers->setCurrentIndex(5);
    QCOMPARE(question, QStringLiteral("Change current finger and recalculate?"));
    QCOMPARE(fingers->currentIndex(), 2);
    QCOMPARE(int(page->scanner()->currentFinger()), 2);
    // The last call is still the upload of the picture, so refusing the question sent no
    // recalculation.
    QCOMPARE(m_service->calls().last().method, QStringLiteral("exp_postNewFinger"));

    // Yes: the panel takes the new finger and the service recalculates.
    bool overlayShown = false;
    // The handler looks at the page while the request is being answered, the moment when the
    // overlay must be visible and the combo disabled. After the call both are back to normal, so
    // checking later would prove nothing.
    m_service->addMethod("exp_recalcFingers", [&](const ModesCall &) {
        overlayShown = page->recalculatingMessage()->isVisible()
                       && !ui->OneFingerSelectFingerCombo->isEnabled();
        return ModesAnswer(0);
    });
    modesAnswer(QMessageBox::Yes);
    fingers->setCurrentIndex(5);
    QCOMPARE(int(page->scanner()->currentFinger()), 5);
    // The existing panel is changed in place: same image number, new finger and name. The service
    // gets the new finger number in fingernum.
    QCOMPARE(int(panel->finger()), 5);
    QCOMPARE(panel->overrideFingerName(), QStringLiteral("Left thumb 1"));
    QCOMPARE(m_service->calls().last().method, QStringLiteral("exp_recalcFingers"));
    QCOMPARE(m_service->calls().last().params.value("fingernum").toInt(), 5);
    QVERIFY(overlayShown);
    QVERIFY(!page->recalculatingMessage()->isVisible());
    QVERIFY(fingers->isEnabled());
    QCOMPARE(modesComboTexts(ui->OneFingerSelectSectorCombo).mid(1),
             FingerParam::organNamesOfSectors(5));

    // A failed recalculation is reported.
    m_service->addMethod("exp_recalcFingers", ModesAnswer(3));
    modesAnswer(QMessageBox::Yes);
    QString error;
    // Two boxes follow each other here, first the question and then the error. The handler for the
    // second is set up from a timer, which runs once the event loop turns, instead of next to the
    // handler for the question.
    QTimer::singleShot(0, [&error] {
        whenModalShown<QMessageBox>([&error](QMessageBox *box) {
            error = box->text();
            box->button(QMessageBox::Ok)->click();
        });
    });
    fingers->setCurrentIndex(0);
    QTRY_COMPARE(error, QStringLiteral("Error calculating data. Please try again."));
    QVERIFY(fingers->isEnabled());

    // Refused by a busy service: said as every busy call says it, not as a
    // calculation that failed.
    m_service->addMethod("exp_recalcFingers", ModesAnswer::busy());
    modesAnswer(QMessageBox::Yes);
    error.clear();
    QTimer::singleShot(0, [&error] {
        whenModalShown<QMessageBox>([&error](QMessageBox *box) {
            error = box->text();
            box->button(QMessageBox::Ok)->click();
        });
    });
    fingers->setCurrentIndex(5);
    QTRY_COMPARE(error, RPCWorker::busyText());
    QCOMPARE(m_service->calls().last().method, QStringLiteral("exp_recalcFingers"));
    QVERIFY(fingers->isEnabled());
}

void TestScanPageModes::fingerPageHasNoSeries()
{
    modesFingerAccount();
    auto page = makePage();
    Ui::NewExpWidget *ui = page->form();
    // The account must be loaded before makePage() here, since the controls are checked without
    // starting a scan mode.
    QVERIFY(ui->OneFingerSettingsButton->isHidden());
    QVERIFY(ui->OneFinger_ScanSerieButton->isHidden());
    QVERIFY(ui->OneFinger_SeriePanel->isHidden());
    QVERIFY(!ui->OneFingerSelectFingerWidget->isHidden());
    QCOMPARE(ui->OneFinger_InfoLabel->text(),
             QStringLiteral("Place your finger on the device lens and either press the spacebar "
                            "or click on <b>Scan</b>."));
}

void TestScanPageModes::failedUploadRemovesItsPanel()
{
    m_service->addMethod("exp_postNewFinger", ModesAnswer::error(-32000, QStringLiteral("no")));
    auto page = makePage();
    page->startMode(ExperimentTypes::ONEFINGER_SCAN);
    // The page adds the panel when the upload starts.
    int panelsDuringUpload = -1;
    connect(page->scanner(), &Scanner::startUploadFinger, page.get(),
            [&] { panelsDuringUpload = page->oneFingerGrid()->panelCount(); });
    // scanOne() returns true although the upload was refused, because the upload did end and
    // scanning is possible again.
    QVERIFY(scanOne(page.get()));
    QCOMPARE(panelsDuringUpload, 1);
    QCOMPARE(page->oneFingerGrid()->panelCount(), 0);
    QVERIFY(page->form()->ErrorLabel->isVisible());
    QVERIFY(page->sectorStatistics().at(0).isEmpty());
}

void TestScanPageModes::seriesInterval()
{
    auto page = makePage();
    Ui::NewExpWidget *ui = page->form();
    page->startMode(ExperimentTypes::ONEFINGER_SCAN);
    // The number field becomes the scanner's maximum counter, and the label shows the running
    // counter over it, such as "1/3".
    ui->OneFinger_NumImagesEdit->setValue(3);
    ui->OneFinger_IntervalEdit->setValue(2.5);
    QSignalSpy counters(page->scanner(), &Scanner::serieCounterChanged);
    QTest::mouseClick(ui->OneFinger_ScanSerieButton, Qt::LeftButton);
    QVERIFY(page->scanner()->isSerie());
    QCOMPARE(page->scanner()->serieMaxCounter(), 3);
    QVERIFY(ui->OneFinger_ImageNumLabel->isVisible());
    QVERIFY(ui->OneFinger_StopSerieButton->isVisible());
    // Both sides are evaluated again on each try, as the counter can move on while the label is
    // being awaited.
    QTRY_COMPARE_WITH_TIMEOUT(ui->OneFinger_ImageNumLabel->text(),
                              QStringLiteral("%1/3").arg(page->scanner()->serieCounter()), 10000);
    QTest::mouseClick(ui->OneFinger_StopSerieButton, Qt::LeftButton);
    // Stopping takes effect a little later, when the scanner leaves its series, so it is awaited
    // and not checked straight away.
    QTRY_VERIFY_WITH_TIMEOUT(!page->scanner()->isSerie(), 20000);
    QVERIFY(!ui->OneFinger_ImageNumLabel->isVisible());
}

void TestScanPageModes::oneFingerRowFitsTheWindow()
{
    // Every control of the page shown at once, in the theme's look.
    ThemeManager::instance()->init(QStringLiteral(":/theme"), QStringLiteral("light"),
                                   QStringLiteral("dark"));
    ThemeManager::instance()->setDark(false);
    auto page = makePage();
    Ui::NewExpWidget *ui = page->form();
    page->startMode(ExperimentTypes::ONEFINGER_SCAN);
    // Shows the direct children of the button row and the two panels together, including ones that
    // are hidden in normal use. If the row fits with this much in it, it fits with fewer controls
    // too.
    for (QWidget *widget : ui->OneFingerPage->findChildren<QWidget *>()) {
        if (widget->parentWidget() == ui->OneFinger_ControlButtonsContainer
            || widget == ui->OneFinger_SeriePanel || widget == ui->OneFinger_WaitPanel)
            widget->show();
    }
    ui->OneFinger_WaitLabel->setText(QStringLiteral("Please wait 25 seconds..."));
    // The minimum width must not exceed the 1034 pixels makePage() gives the page, or the window
    // would be forced wider.
    const int needed = ui->OneFingerPage->minimumSizeHint().width();
    QVERIFY2(needed <= 1034, qPrintable(QString::number(needed)));
    // The nested layouts take the new text on their next turn.
    QCoreApplication::sendPostedEvents();
    // After the posted layout requests are delivered, the layout is activated at once, so the
    // geometry read below already includes the long waiting text.
    ui->OneFingerPage->layout()->activate();
    const QRect area = ui->OneFingerPage->rect();
    // Fitting the window is not enough: the label and the combo must also get their preferred
    // width, or their text would be cut off.
    QVERIFY(ui->OneFinger_WaitLabel->width() >= ui->OneFinger_WaitLabel->sizeHint().width());
    QVERIFY(ui->OneFingerSelectSectorCombo->width()
            >= ui->OneFingerSelectSectorCombo->sizeHint().width());
    for (QWidget *widget : {static_cast<QWidget *>(ui->OneFinger_CancelButton),
                            static_cast<QWidget *>(ui->OneFinger_IntervalEdit),
                            static_cast<QWidget *>(ui->OneFinger_WaitLabel)}) {
        // The widgets sit in nested containers, so their positions are mapped to the page before
        // being compared with its rectangle.
        const QRect placed(widget->mapTo(ui->OneFingerPage, QPoint(0, 0)), widget->size());
        QVERIFY2(area.contains(placed), qPrintable(widget->objectName()));
    }
    modesSaveShot(page.get(), QStringLiteral("onefinger_allcontrols"));
    // The page has to be gone before the theme manager is released, so that no themed widget
    // outlives it.
    page.reset();
    ThemeManager::release();
}

void TestScanPageModes::environmentPageOnlineAndOffline()
{
    {
        // Online, the plots are shown, and the View button opens the plots' own menu on the first
        // click. The block destroys this page before the offline one is built.
        auto page = makePage();
        Ui::NewExpWidget *ui = page->form();
        MultiPlotWidget *plots = page->environmentPlots();
        QVERIFY(!plots->isHidden());
        QCOMPARE(plots->precision(), 0);
        QCOMPARE(plots->graduation(), 5);
        QVERIFY(plots->showSeconds());
        const QList<QAction *> views = plots->viewMenu()->actions();
        QVERIFY(views.size() >= 2);
        QVERIFY(!page->offlineNoticeLabel());
        QToolButton *view = page->selectGraphsButton();
        QVERIFY(view);
        QCOMPARE(ui->EnergyStateHorizontalTopLayout->indexOf(view), 3);
        QCOMPARE(view->menu(), plots->viewMenu());
        QCOMPARE(view->popupMode(), QToolButton::InstantPopup);
        QCOMPARE(view->text(), QStringLiteral("View"));
    }
    // Offline nothing is calculated, so the plots, the full-screen button and the View button give
    // way to a notice. It wraps its lines because the sentence is long.
    auto page = makePage(true);
    Ui::NewExpWidget *ui = page->form();
    QVERIFY(!page->selectGraphsButton());
    QVERIFY(page->environmentPlots()->isHidden());
    QLabel *notice = page->offlineNoticeLabel();
    QVERIFY(notice);
    QVERIFY(notice->text().contains(
            QStringLiteral("Calculation and visualization not available in offline mode. Conduct "
                           "Tolvane scan offline and log into the Velmora Ostrela software to "
                           "view results.")));
    QVERIFY(notice->wordWrap());
    QVERIFY(ui->EState_OnlyGraphsButton->isHidden());
    QVERIFY(ui->TolvaneImportButton->isHidden());
}

// Follows one recording from the skipped start through a refused and a confirmed stop to the
// upload. Skipping and recording are told apart by the colour of the timer text: #d31145 while
// skipping, #00a14b while recording.
void TestScanPageModes::environmentRecording()
{
    auto page = makePage();
    Ui::NewExpWidget *ui = page->form();
    page->startMode(ExperimentTypes::ENVIRONMENT_SCAN);
    page->scanner()->setCaptureDelayTime(1000);
    page->scanner()->captureTimes()->setNumSkipTime(2000);
    page->scanner()->captureTimes()->setNumSkipPoints(2);
    QVERIFY(!ui->AddLabelEStateButton->isEnabled());
    QVERIFY(!ui->EState_OnlyGraphsButton->isEnabled());
    QCOMPARE(page->focusWidget(), ui->StartEStateButton);

    QSignalSpy values(page.get(), &NewExpWidget::environmentValuesReceived);
    // Texts are gathered while seconds are still left to wait and judged after the recording has
    // begun, so the test need not catch the short skipping phase itself.
    QStringList timerWhileSkipping;
    connect(page->scanner(), &Scanner::waitSecondsChanged, page.get(), [&] {
        if (page->scanner()->waitSeconds() > 0)
            timerWhileSkipping << ui->ViewEStateTimerLabel->text();
    });
    QTest::mouseClick(ui->StartEStateButton, Qt::LeftButton);
    QVERIFY(page->isExperimentRunning());
    QVERIFY(ui->StopEStateButton->isEnabled());
    QVERIFY(ui->ViewEStateTimerLabel->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(values.count() >= 4, 20000);
    // Skipped frames give no values, so the plots hold exactly one point per value signal.
    QCOMPARE(page->environmentPlots()->pointCount(), values.count());
    // Recording: elapsed time in green, labels and full screen offered.
    QTRY_VERIFY(ui->ViewEStateTimerLabel->text().contains(QStringLiteral("#00a14b")));
    QVERIFY(ui->ViewEStateTimerLabel->text().startsWith(
            QStringLiteral("<font size=\"+3\" color=\"#00a14b\">00:00:")));
    QVERIFY(ui->AddLabelEStateButton->isEnabled());
    QVERIFY(ui->EState_OnlyGraphsButton->isEnabled());
    for (const QString &text : qAsConst(timerWhileSkipping))
        QVERIFY2(text.contains(QStringLiteral("#d31145")), qPrintable(text));
    modesSaveShot(page.get(), QStringLiteral("environment_recording"));

    // Stop, No: the recording goes on.
    QString question;
    modesAnswer(QMessageBox::No, &question);
    QTest::mouseClick(ui->StopEStateButton, Qt::LeftButton);
    QCOMPARE(question, QStringLiteral("Stop experiment ?"));
    // The question comes before anything is stopped, so after No the series is still running.
    QVERIFY(page->scanner()->isSerie());
    // Yes: the scanner finishes the recording and the page ends.
    QSignalSpy ended(page.get(), &NewExpWidget::expEnded);
    modesAnswer(QMessageBox::Yes);
    QTest::mouseClick(ui->StopEStateButton, Qt::LeftButton);
    // After Yes the scanner first finishes and uploads the recording, and the page ends later. The
    // end is therefore awaited, and the upload must be the last call made.
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 20000);
    QCOMPARE(ended.at(0).at(0).toBool(), true);
    QCOMPARE(m_service->calls().last().method, QStringLiteral("exp_uploadExperiment"));

    // A new recording starts with empty plots.
    page->startMode(ExperimentTypes::ENVIRONMENT_SCAN);
    QCOMPARE(page->environmentPlots()->pointCount(), 0);
}

void TestScanPageModes::failedVideoOfARecordingIsShown()
{
    // The video of an environment recording on a full disk: the page says
    // that it is not kept, and the video list holds nothing of it.
    const QString videos = dataSubDirPath(QStringLiteral("video"));
    for (const QString &name : QDir(videos).entryList(QDir::Files | QDir::Hidden | QDir::System))
        QVERIFY(QFile::remove(QDir(videos).filePath(name)));
    auto page = makePage();
    Ui::NewExpWidget *ui = page->form();
    page->startMode(ExperimentTypes::ENVIRONMENT_SCAN);
    page->scanner()->setRecordVideo(true);
    page->scanner()->setCaptureDelayTime(1000);
    page->scanner()->captureTimes()->setNumSkipTime(0);
    page->scanner()->captureTimes()->setNumSkipPoints(0);
    QSignalSpy values(page.get(), &NewExpWidget::environmentValuesReceived);
    QSignalSpy ended(page.get(), &NewExpWidget::expEnded);
    {
        // The limit lasts for the block, from before the recording starts until the page has
        // ended. Checking that it refuses writes in the video folder makes sure the failure really
        // happens there and the test does not pass on a working disk.
        FileSizeLimit full;
        QVERIFY(full.refusesWritesIn(videos));
        QTest::mouseClick(ui->StartEStateButton, Qt::LeftButton);
        QVERIFY(page->scanner()->isVideoRecording());
        QTRY_VERIFY_WITH_TIMEOUT(values.count() >= 2, 20000);
        modesAnswer(QMessageBox::Yes);
        QTest::mouseClick(ui->StopEStateButton, Qt::LeftButton);
        // The scan itself still ends normally: a lost video costs no measurement and is reported
        // in the error label.
        QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 20000);
    }
    QVERIFY(!page->scanner()->isVideoRecording());
    QVERIFY(ui->ErrorLabel->isVisible());
    QCOMPARE(ui->ErrorLabel->text(),
             QStringLiteral("The video of this scan could not be written and is not kept."));
    QCOMPARE(QDir(videos).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList());
    modesSaveShot(page.get(), QStringLiteral("environment_video_failed"));
}

void TestScanPageModes::analyzeAfterAnEnvironmentRecording()
{
    // A finished environment recording leaves no Analyze button on for the
    // next scan's page: it has no pictures yet, and nothing earlier is
    // calculated again.
    auto page = makePage();
    Ui::NewExpWidget *ui = page->form();
    page->startMode(ExperimentTypes::ENVIRONMENT_SCAN);
    page->scanner()->setCaptureDelayTime(1000);
    page->scanner()->captureTimes()->setNumSkipTime(0);
    page->scanner()->captureTimes()->setNumSkipPoints(0);
    QSignalSpy values(page.get(), &NewExpWidget::environmentValuesReceived);
    QTest::mouseClick(ui->StartEStateButton, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(values.count() >= 2, 20000);
    QSignalSpy ended(page.get(), &NewExpWidget::expEnded);
    modesAnswer(QMessageBox::Yes);
    QTest::mouseClick(ui->StopEStateButton, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 20000);

    // The finished recording has made calls of its own, so later ones are judged against this
    // count.
    const int callsBefore = m_service->calls().size();
    page->startMode(ExperimentTypes::STRESSTEST_SCAN);
    // The recording ended with data, yet the new scan has no picture. Scan is offered while
    // Analyze stays off, first on the stress test page and then on the full scan page.
    QVERIFY(!ui->Params_NextButton->isEnabled());
    QVERIFY(ui->Params_GetDataButton->isEnabled());
    page->startMode(ExperimentTypes::FULL_SCAN);
    QVERIFY(!ui->Energy_NextButton->isEnabled());
    QVERIFY(!ui->Energy_EllipseUpButton->isEnabled());
    // Asked all the same, the scanner sends nothing and the page stays.
    QSignalSpy began(page->scanner(), &Scanner::beginCalculate);
    // Calls the scanner directly, past the disabled buttons, to show that the scanner itself
    // refuses and the rule does not rest on the page alone.
    page->scanner()->calculate();
    QCOMPARE(began.count(), 0);
    QCOMPARE(ended.count(), 1);
    QCOMPARE(m_service->calls().size(), callsBefore);
    QCOMPARE(ui->stackedWidget->currentWidget(), ui->EnergyPage);
}

void TestScanPageModes::environmentStoppedDuringBackgroundEvaluation()
{
    // While the background is evaluated nothing is recorded: Stop says that
    // the experiment then ends without a result, and only Yes ends it.
    auto page = makePage();
    Ui::NewExpWidget *ui = page->form();
    page->startMode(ExperimentTypes::ENVIRONMENT_SCAN);
    page->scanner()->setCaptureDelayTime(1000);
    // Long enough that the background phase cannot end during the test, so each stop below comes
    // before any value is recorded.
    page->scanner()->captureTimes()->setNumSkipTime(600000);
    QTest::mouseClick(ui->StartEStateButton, Qt::LeftButton);
    QVERIFY(page->scanner()->isWaiting());
    QVERIFY(ui->EStateWaitLabel->isVisible());
    // The countdown of the evaluation shows.
    QTRY_VERIFY(ui->ViewEStateTimerLabel->text().contains(QStringLiteral("#d31145")));
    QVERIFY(ui->ViewEStateTimerLabel->isVisible());

    QString question;
    // The wording differs from the "Stop experiment ?" of a running recording, because here Yes
    // leaves the user without a result.
    modesAnswer(QMessageBox::No, &question);
    QTest::mouseClick(ui->StopEStateButton, Qt::LeftButton);
    QCOMPARE(
            question,
            QStringLiteral("Nothing has been recorded yet. Stop the experiment without a result?"));
    QVERIFY(page->scanner()->isSerie());
    QVERIFY(page->scanner()->expStarted());

    // Calls made before the stop are left out. From here on none may be an upload, as there is
    // nothing to send.
    const int calls = m_service->calls().size();
    modesAnswer(QMessageBox::Yes);
    QTest::mouseClick(ui->StopEStateButton, Qt::LeftButton);
    // The series stops first and the experiment is closed after it, so both are awaited.
    QTRY_VERIFY_WITH_TIMEOUT(!page->scanner()->isSerie(), 20000);
    QTRY_VERIFY(!page->scanner()->expStarted());
    QVERIFY(!ui->EStateWaitLabel->isVisible());
    for (int i = calls; i < m_service->calls().size(); ++i)
        QVERIFY(m_service->calls().at(i).method != QLatin1String("exp_uploadExperiment"));
}

void TestScanPageModes::environmentKeptWhenTheUploadFails()
{
    // The recording that cannot be sent stays in the upload list, and the
    // user is told so instead of being asked to try again.
    m_service->addMethod("exp_uploadExperiment", ModesAnswer(3));
    const QString cache = TestSupport::testDataDir() + QStringLiteral("cache/");
    // This class does not empty the cache folder between tests, so the files are counted before
    // and after. Exactly one more must be there at the end.
    const QStringList before = QDir(cache).entryList({QStringLiteral("off_*.vdf")}, QDir::Files);
    auto page = makePage();
    Ui::NewExpWidget *ui = page->form();
    page->startMode(ExperimentTypes::ENVIRONMENT_SCAN);
    page->scanner()->setCaptureDelayTime(1000);
    page->scanner()->captureTimes()->setNumSkipTime(0);
    page->scanner()->captureTimes()->setNumSkipPoints(0);
    QTest::mouseClick(ui->StartEStateButton, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(page->scanner()->environmentRecordCount() >= 2, 20000);

    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    modesAnswer(QMessageBox::Yes);
    QTest::mouseClick(ui->StopEStateButton, Qt::LeftButton);
    // Set up after the click, when the stop question has already been answered, so this handler
    // gets the warning about the upload and not the question.
    whenModalShown<QMessageBox>([&](QMessageBox *box) {
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        box->button(QMessageBox::Ok)->click();
    });
    QTRY_VERIFY_WITH_TIMEOUT(!text.isEmpty(), 20000);
    QCOMPARE(text, QStringLiteral("The recording could not be sent to the server. It is kept on "
                                  "this computer and can be sent later from the <b>Upload</b> "
                                  "page."));
    QCOMPARE(icon, QMessageBox::Warning);
    QCOMPARE(title, page->windowTitle());
    // Because the recording is safe in its file, the experiment counts as finished, unlike in a
    // failed save, where it stays open for another try.
    QVERIFY(!page->scanner()->expStarted());
    const QStringList after = QDir(cache).entryList({QStringLiteral("off_*.vdf")}, QDir::Files);
    QCOMPARE(after.size(), before.size() + 1);
}

void TestScanPageModes::environmentRepaintsEveryFifthFrame()
{
    auto page = makePage();
    page->startMode(ExperimentTypes::ENVIRONMENT_SCAN);
    page->scanner()->setCaptureDelayTime(100);
    page->scanner()->captureTimes()->setNumSkipPoints(0);
    QCOMPARE(page->scanner()->captureDelayTime(), 100);
    QSignalSpy values(page.get(), &NewExpWidget::environmentValuesReceived);
    QTest::mouseClick(page->form()->StartEStateButton, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(values.count() >= 11, 30000);
    page->scanner()->stopSerie();
    // The fourth argument of the signal says whether to repaint. Over eleven values it must be
    // true for 0, 5 and 10 and false between them; the plots still receive every value.
    for (int i = 0; i < 11; ++i)
        QCOMPARE(values.at(i).at(3).toBool(), i % 5 == 0);
}

void TestScanPageModes::environmentSettings()
{
    auto page = makePage();
    Scanner *scanner = page->scanner();
    page->startMode(ExperimentTypes::ENVIRONMENT_SCAN);
    scanner->setCaptureDelayTime(scanner->fpsInterval(0));
    // The edition records video: the capture-settings dialog.
    bool presetVideo = true;
    int presetIndex = -1;
    // Reads what the page has preset, then changes both settings and closes with reject(). The
    // page takes them over anyway, as this dialog has no meaning for cancel.
    whenModalShown<CaptureSettingsDialog>([&](CaptureSettingsDialog *dialog) {
        presetVideo = dialog->recordVideo();
        presetIndex = dialog->fpsIndex();
        dialog->setRecordVideo(true);
        dialog->setFpsIndex(2);
        dialog->reject();
    });
    scanner->setRecordVideo(false);
    QTest::mouseClick(page->form()->EnergyStateSettingsButton, Qt::LeftButton);
    QVERIFY(!presetVideo);
    QCOMPARE(presetIndex, 0);
    // Applied however the dialog was closed.
    QVERIFY(scanner->recordVideo());
    QCOMPARE(scanner->captureDelayTime(), scanner->fpsInterval(2));
    QVERIFY(page->findChildren<CaptureSettingsDialog *>().isEmpty());

    // Without video: a list of the intervals.
    UserData::instance()->loadFunctions(
            QJsonObject{{"functions", QJsonObject{{"scan", QJsonObject{{"environment", true}}}}}});
    QStringList items;
    whenModalShown<QInputDialog>([&](QInputDialog *dialog) {
        items = dialog->comboBoxItems();
        dialog->setTextValue(items.at(1));
        dialog->accept();
    });
    QTest::mouseClick(page->form()->EnergyStateSettingsButton, Qt::LeftButton);
    QCOMPARE(items, scanner->fpsList());
    QVERIFY(items.first().startsWith(QStringLiteral("Every ")));
    // Entry 1 of the list stands for interval 1, so the list and the intervals must keep the same
    // order.
    QCOMPARE(scanner->captureDelayTime(), scanner->fpsInterval(1));
    // Cancelled: nothing changes.
    whenModalShown<QInputDialog>([](QInputDialog *dialog) {
        // Choosing entry 3 before rejecting shows that the choice is dropped: the interval stays
        // at entry 1. This is the opposite of the capture-settings dialog above.
        dialog->setTextValue(dialog->comboBoxItems().at(3));
        dialog->reject();
    });
    QTest::mouseClick(page->form()->EnergyStateSettingsButton, Qt::LeftButton);
    QCOMPARE(scanner->captureDelayTime(), scanner->fpsInterval(1));
}

void TestScanPageModes::environmentStartLabelIsTheStoredOne_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("label");
    // Rows with false here check the translated label and stop. Rows with true also make a
    // recording, which takes longer.
    QTest::addColumn<bool>("record");
    // The Start button's text is a verb ("Démarrer", "Iniciar"); the label
    // names the moment, in the plot as in the stored recording.
    QTest::newRow("fr") << "fr" << QStringLiteral("Début") << true;
    QTest::newRow("es") << "es" << QStringLiteral("Inicio") << true;
    QTest::newRow("bs") << "bs" << QStringLiteral("Početak") << false;
    QTest::newRow("cs") << "cs" << QStringLiteral("Začátek") << false;
    QTest::newRow("pt") << "pt" << QStringLiteral("Início") << false;
}

void TestScanPageModes::environmentStartLabelIsTheStoredOne()
{
    QFETCH(QString, language);
    QFETCH(QString, label);
    QFETCH(bool, record);
    // Created before the page, so that the page's texts are built in this language, and destroyed
    // after it, as locals go in reverse order.
    TestSupport::CatalogueLanguage catalogue(language);
    QVERIFY(catalogue.isInstalled());
    QCOMPARE(Scanner::startLabelText(), label);
    if (!record)
        return;
    auto page = makePage();
    Ui::NewExpWidget *ui = page->form();
    // Makes sure the row can tell the two texts apart: were they equal, a page using the button's
    // text as the label would pass unnoticed.
    QVERIFY(ui->StartEStateButton->text() != label);
    page->startMode(ExperimentTypes::ENVIRONMENT_SCAN);
    page->scanner()->setCaptureDelayTime(500);
    page->scanner()->captureTimes()->setNumSkipTime(0);
    page->scanner()->captureTimes()->setNumSkipPoints(0);
    QSignalSpy values(page.get(), &NewExpWidget::environmentValuesReceived);
    QTest::mouseClick(ui->StartEStateButton, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(values.count() >= 2, 20000);
    QTRY_VERIFY(page->environmentPlots()->currentLabelCount() > 0);
    QStringList shown;
    // Gathers the labels in the order of their points. The first must be the translated start
    // label, and the stored record for value 0 must hold the same word.
    for (int point = 0; point < page->environmentPlots()->pointCount(); ++point)
        if (!page->environmentPlots()->labelAt(point).isEmpty())
            shown << page->environmentPlots()->labelAt(point);
    QCOMPARE(shown.value(0), label);
    QVERIFY2(page->scanner()->environmentData().contains(QStringLiteral("lbl;0;") + label),
             qPrintable(page->scanner()->environmentData()));
    page->scanner()->stopSerie();
}

void TestScanPageModes::environmentLabelsAndFullScreen()
{
    auto page = makePage();
    Ui::NewExpWidget *ui = page->form();
    page->startMode(ExperimentTypes::ENVIRONMENT_SCAN);
    page->scanner()->setCaptureDelayTime(500);
    page->scanner()->captureTimes()->setNumSkipTime(0);
    page->scanner()->captureTimes()->setNumSkipPoints(0);
    QSignalSpy values(page.get(), &NewExpWidget::environmentValuesReceived);
    QTest::mouseClick(ui->StartEStateButton, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(values.count() >= 2, 20000);
    QTRY_VERIFY(ui->AddLabelEStateButton->isEnabled());
    // A point of its own, after the one that carries "Start".
    const int points = page->environmentPlots()->pointCount();
    QTRY_VERIFY_WITH_TIMEOUT(page->environmentPlots()->pointCount() > points, 20000);

    // An empty label is ignored.
    const int labels = page->environmentPlots()->currentLabelCount();
    // Accepts the dialog with nothing typed. The count must stay the same, as a label without text
    // would show nothing on the plot.
    whenModalShown<QInputDialog>([](QInputDialog *dialog) { dialog->accept(); });
    QTest::mouseClick(ui->AddLabelEStateButton, Qt::LeftButton);
    QCOMPARE(page->environmentPlots()->currentLabelCount(), labels);
    QString title;
    whenModalShown<QInputDialog>([&title](QInputDialog *dialog) {
        title = dialog->windowTitle() + QLatin1Char('|') + dialog->labelText();
        dialog->setTextValue(QStringLiteral("window open"));
        dialog->accept();
    });
    QTest::mouseClick(ui->AddLabelEStateButton, Qt::LeftButton);
    QCOMPARE(title, QStringLiteral("Label|Please enter label"));
    QCOMPARE(page->environmentPlots()->currentLabelCount(), labels + 1);
    // The label goes to the newest point at the time the dialog is accepted.
    QCOMPARE(page->environmentPlots()->labelAt(page->environmentPlots()->pointCount() - 1),
             QStringLiteral("window open"));

    // Full screen: a window of its own with the plots so far, fed further.
    QTest::mouseClick(ui->EState_OnlyGraphsButton, Qt::LeftButton);
    // A QPointer turns null when its object is destroyed, which is how the test sees below that
    // the window has really gone after Back and was not just hidden.
    QPointer<GraphsForm> form;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *found = qobject_cast<GraphsForm *>(widget))
            form = found;
    }
    QVERIFY(form);
    QVERIFY(!form->parentWidget());
    QVERIFY(form->isFullScreen());
    // The window starts with the points recorded so far and then grows with the page's own plots.
    // The equal counts show that it neither misses nor repeats a point.
    const int copied = form->plots()->pointCount();
    QVERIFY(copied >= 2);
    QTRY_VERIFY_WITH_TIMEOUT(form->plots()->pointCount() > copied, 20000);
    QCOMPARE(form->plots()->pointCount(), page->environmentPlots()->pointCount());
    QTest::mouseClick(form->backButton(), Qt::LeftButton);
    // The window is deleted a little later, so this is awaited. Closing it must leave the series
    // running.
    QTRY_VERIFY(!form);
    // The recording goes on.
    QVERIFY(page->scanner()->isSerie());
    page->scanner()->stopSerie();
}

void TestScanPageModes::plotVisibilityIsSavedOnline()
{
    AppConfig *config = AppConfig::instance();
    // Removes the whole settings group so that a choice saved by an earlier run cannot decide the
    // result.
    config->remove(QStringLiteral("envplotsget"));
    {
        auto page = makePage(true);
        // An offline page shows no plots, so a change there must not reach the saved settings of
        // the online page.
        page->environmentPlots()->setPlotVisible(2, true, true);
    }
    QVERIFY(!config->contains(QStringLiteral("envplotsget/ploten_visible")));
    {
        auto page = makePage();
        // Plot 2 is off by default, so finding it on in the next page can only come from the saved
        // setting.
        QVERIFY(!page->environmentPlots()->viewMenu()->actions().at(2)->isChecked());
        page->environmentPlots()->setPlotVisible(2, true, true);
    }
    QVERIFY(config->value(QStringLiteral("envplotsget/ploten_visible")).toBool());
    auto page = makePage();
    QVERIFY(page->environmentPlots()->viewMenu()->actions().at(2)->isChecked());
}

void TestScanPageModes::calibrationPage()
{
    auto page = makePage();
    Ui::NewExpWidget *ui = page->form();
    FingerPanel *panel = page->calibrationPanel();
    // The panel's place matters: directly below the preview label, which is at position 2.
    QCOMPARE(ui->CalibrationVerticalLayout->indexOf(panel), 3);
    QCOMPARE(ui->CalibrationVerticalLayout->indexOf(ui->CalibrationImagePreviewLabel), 2);
    QVERIFY(!panel->showSectors());
    QVERIFY(!panel->showContours());
    QVERIFY(!panel->showEllipse());
    QVERIFY(!panel->showFingerName());
    QVERIFY(panel->noImageText().isEmpty());
    QVERIFY(ui->CalibrationProgressWidget->isHidden());
    QVERIFY(ui->Calibration_WaitPanel->isHidden());

    page->startMode(ExperimentTypes::CALIBRATION_SCAN);
    QCOMPARE(ui->stackedWidget->currentWidget(), ui->CalibrationPage);
    QVERIFY(ui->Calibration_StartButton->isEnabled());
    QVERIFY(!ui->Calibration_StopButton->isEnabled());
    QVERIFY(ui->Calibration_CancelButton->isEnabled());
    // Resetting is offered for one kind of device only, so the expected state is taken from the
    // connected one and the test holds for either.
    QCOMPARE(ui->Calibration_ResetButton->isEnabled(), DeviceController::instance()->isVM3());
    QCOMPARE(page->focusWidget(), ui->Calibration_StartButton);

    // The countdown between cycles.
    page->waitCalibration(90);
    const QString countdown = NewExpWidget::cylinderText(90);
    QVERIFY(countdown.contains(QStringLiteral("put the metal cylinder insert back.\n\nNext cycle "
                                              "will start in 90 second(s)")));
    bool titled = false;
    // The overlay's label has no accessor, so its child labels are searched for the text.
    for (QLabel *label : page->cylinderMessage()->findChildren<QLabel *>())
        titled = titled || label->text() == countdown;
    QVERIFY(titled);

    // An error shows its text in the failure overlay.
    page->errorCalibration(QStringLiteral("The cylinder is missing."));
    QVERIFY(page->calibrationFailedMessage()->isVisible());
    bool shown = false;
    for (QLabel *label : page->calibrationFailedMessage()->findChildren<QLabel *>())
        shown = shown || label->text() == QStringLiteral("The cylinder is missing.");
    QVERIFY(shown);

    // Device information for the connected device.
    QWidget *parent = nullptr;
    // The dialog must have the page as its parent, which keeps it above the page and ties its life
    // to it. It is rejected at once because the click does not return before that.
    whenModalShown<QDialog>([&parent](QDialog *dialog) {
        parent = dialog->parentWidget();
        dialog->reject();
    });
    QTest::mouseClick(ui->DeviceInfoButton, Qt::LeftButton);
    QCOMPARE(parent, page.get());
}

// Goes through start, stop, both kinds of completion and the transfer state. The last parts call
// the page's handlers directly, so they need no full calibration run.
void TestScanPageModes::calibrationProgressAndEnd()
{
    // Offline the calibrator asks the service for nothing.
    auto page = makePage(true);
    Ui::NewExpWidget *ui = page->form();
    page->startMode(ExperimentTypes::CALIBRATION_SCAN);
    QSignalSpy ended(page.get(), &NewExpWidget::expEnded);
    QSignalSpy working(page->calibrator(), &Calibrator::workingChanged);
    bool startedClean = false;
    // Looks at the controls in the very moment the calibrator reports that it is working. The page
    // connected first and has already updated them: Start and Cancel off, Stop on, and the
    // progress bar at 0. Later the progress would have moved on.
    connect(page->calibrator(), &Calibrator::workingChanged, page.get(), [&] {
        if (page->calibrator()->working())
            startedClean = !ui->Calibration_StartButton->isEnabled()
                           && ui->Calibration_StopButton->isEnabled()
                           && !ui->Calibration_CancelButton->isEnabled()
                           && ui->CalibrationProgressWidget->isVisible()
                           && ui->CalibrationProgressBar->value() == 0
                           && page->calibrationPanel()->noImageText() == QStringLiteral("No image");
    });
    QTest::mouseClick(ui->Calibration_StartButton, Qt::LeftButton);
    QVERIFY(working.count() >= 1);
    QVERIFY(startedClean);
    // Either outcome will do: a first picture in the panel, or a calibration that has already
    // ended by itself.
    QTRY_VERIFY_WITH_TIMEOUT(!page->calibrationPanel()->isNull() || !page->calibrator()->working(),
                             20000);
    // Stop: back to idle when the calibrator says so.
    QTest::mouseClick(ui->Calibration_StopButton, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!page->calibrator()->working(), 20000);
    QVERIFY(ui->Calibration_StartButton->isEnabled());
    QVERIFY(!ui->Calibration_StopButton->isEnabled());
    QVERIFY(ui->Calibration_CancelButton->isEnabled());

    // A completion without success shows no box but still ends the scan.
    ended.clear();
    // No box handler is set up for this call, since a completion without success must not open
    // one. The end signal carries the failure on to the listener.
    page->completeCalibration(false);
    QCOMPARE(ended.count(), 1);
    QCOMPARE(ended.at(0).at(0).toBool(), false);
    QVERIFY(ui->CalibrationProgressWidget->isHidden());
    QString text;
    whenModalShown<QMessageBox>([&text](QMessageBox *box) {
        text = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    page->completeCalibration(true);
    QCOMPARE(text, QStringLiteral("Calibration complete."));
    QCOMPARE(ended.count(), 2);
    QCOMPARE(ended.at(1).at(0).toBool(), true);

    // Transfers disable the page until they end.
    page->uploadCalibration();
    QVERIFY(!page->isEnabled());
    QVERIFY(ui->Calibration_WaitPanel->isVisible());
    QVERIFY(page->calibrationPanel()->transferIndicator()->isVisible());
    page->endUploadCalibration();
    QVERIFY(page->isEnabled());
    QVERIFY(ui->Calibration_WaitPanel->isHidden());
    QVERIFY(!page->calibrationPanel()->transferIndicator()->isVisible());
}

void TestScanPageModes::rendersInBothThemes()
{
    ThemeManager::instance()->init(QStringLiteral(":/theme"), QStringLiteral("light"),
                                   QStringLiteral("dark"));
    // Each theme is set before its pages are built. The inner block and the loop body destroy them
    // before the next switch, so no page lives through a change of theme.
    for (const bool dark : {false, true}) {
        ThemeManager::instance()->setDark(dark);
        {
            auto page = makePage();
            page->setHeaderName(QStringLiteral("North room"));
            page->startMode(ExperimentTypes::ONEFINGER_SCAN);
            QVERIFY(QTest::qWaitForWindowExposed(page.get()));
            for (int i = 0; i < 2; ++i)
                QVERIFY(scanOne(page.get()));
            page->form()->OneFingerSelectSectorCombo->setCurrentIndex(4);
            // With pictures in the grid the page must keep the width makePage() gave it: wider
            // content would have pushed it beyond 1034.
            QCOMPARE(page->width(), 1034);
            modesSaveShot(page.get(), QStringLiteral("onefinger_images"));

            page->startMode(ExperimentTypes::ENVIRONMENT_SCAN);
            modesSaveShot(page.get(), QStringLiteral("environment_idle"));
            page->startMode(ExperimentTypes::CALIBRATION_SCAN);
            page->waitCalibration(90);
            // Called directly to bring the waiting state up to date for the picture, as no
            // calibration is running that would report the change.
            page->waitingCalibrationChanged();
            modesSaveShot(page.get(), QStringLiteral("calibration"));
            page->cylinderMessage()->show();
            modesSaveShot(page.get(), QStringLiteral("calibration_cylinder"));
            page->cylinderMessage()->hide();
        }
        auto offline = makePage(true);
        offline->startMode(ExperimentTypes::ENVIRONMENT_SCAN);
        QVERIFY(QTest::qWaitForWindowExposed(offline.get()));
        modesSaveShot(offline.get(), QStringLiteral("environment_offline"));
    }
    // Released after the loop, when the last page has been destroyed, so the other tests run
    // without the theme.
    ThemeManager::release();
}

VELMORA_TEST_MAIN(TestScanPageModes)
#include "tst_scanpagemodes.moc"
