/*
 * Runs the scan modes and the device calibration as pages of one widget, between the user's
 * controls and a scanner and a calibrator. Buttons and keys call these two; their signals come
 * back to slots that read the state again and set the controls. startMode opens an experiment and
 * shows its page, frames then arrive through imageReceived and go to the grid or plots of the
 * current mode, and expEnded reports the end. The one-finger page also keeps measured values in a
 * table shared by its plot, its sector choice and its cancel question.
 */
#include "scan/newexpwidget.h"

#include "cloud/rpcworker.h"

#include "app/custommessageform.h"
#include "app/productinfo.h"
#include "app/selectdirdialog.h"
#include "app/texthelpers.h"
#include "app/windowhelpers.h"
#include "calibration/calibrator.h"
#include "calibration/capturesettingsdialog.h"
#include "calibration/deviceinfodialog.h"
#include "calibration/selectdevicedialog.h"
#include "cloud/userdata.h"
#include "device/devicecontroller.h"
#include "device/devicetype.h"
#include "display/fingerpanel.h"
#include "display/fingersgridwidget.h"
#include "display/multiplotwidget.h"
#include "document/ellipse.h"
#include "document/fingerparam.h"
#include "document/fingersector.h"
#include "document/spectrum.h"
#include "glow/glowsectorlist.h"
#include "glow/glowsectortables.h"
#include "plot/onefingerstatplot.h"
#include "scan/editimagewindow.h"
#include "scan/grabimagepreviewwidget.h"
#include "scan/graphsform.h"
#include "scan/imageareawidget.h"
#include "scan/storedfingeranalysis.h"
#include "ui_newexpwidget.h"

#include <QAction>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>

#include <cmath>
#include <limits>
#include <memory>
#include <utility>

namespace {

// Two decimals, halves upward.
double newExpRounded(double value)
{
    // 1.234 gives 1.23 and 1.236 gives 1.24; below zero a half still goes up, so -0.125 gives
    // -0.12.
    return std::floor(value * 100.0 + 0.5) / 100.0;
}

} // namespace

// The order of the steps matters: overlays and pages read the scanner and the calibrator, so these
// come first, and the slots called near the end to show the initial state need the timer, the
// overlays, the preview and the pages in place.
NewExpWidget::NewExpWidget(bool offline, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::NewExpWidget)
    , m_offline(offline)
{
    ui->setupUi(this);
    m_scanner = new Scanner(this);
    m_scanner->setOffline(offline);
    m_calibrator = new Calibrator(this);
    m_calibrator->setOffline(offline);

    // The widget filters its own events and those of the two Scan buttons, so the keys handled in
    // eventFilter also work while one of these buttons has the focus. The button would otherwise
    // take the spacebar as its own click.
    installEventFilter(this);
    ui->Energy_GetDataButton->installEventFilter(this);
    ui->Params_GetDataButton->installEventFilter(this);

    buildFingerMenus();
    createOverlays();

    // The message about a missing device waits 7 seconds: a device that is lost for a moment, or
    // is still connecting when the page opens, stops the timer in deviceConnected before anything
    // is shown.
    m_deviceMissingTimer = new QTimer(this);
    m_deviceMissingTimer->setInterval(7000);
    m_deviceMissingTimer->setSingleShot(true);
    connect(m_deviceMissingTimer, &QTimer::timeout, m_deviceMissingMessage, &QWidget::show);

    ui->ErrorLabel->hide();
    ui->ErrorLabel->setType(InformationLabel::Error);
    ui->ExpcommentWidget->hide();
    ui->WarningCalibrationLabel->setType(InformationLabel::Alert);
    ui->WarningCalibrationLabel->hide();
    //: %1 is the warning that the calibration is missing, %2 the link "Calibrate" that
    //: starts one.
    ui->WarningCalibrationLabel->setText(
            tr("%1 <a href=\"#\">%2</a>.")
                    .arg(ui->WarningCalibrationLabel->text(), tr("Calibrate")));
    // The link leads nowhere by itself: QLabel emits linkActivated for it, and that starts the
    // calibration.
    connect(ui->WarningCalibrationLabel, &QLabel::linkActivated, this,
            [this] { startMode(ExperimentTypes::CALIBRATION_SCAN); });

    buildEnvironmentPage();

    m_previewWidget = new GrabImagePreviewWidget(this);

    m_fullScanGrid = new FingersGridWidget(ui->EnergyPage);
    // SLOT() names are matched as text at run time, so they must agree with the slot declarations.
    // A renamed slot or changed parameter still compiles, but its clicks no longer arrive.
    m_fullScanGrid->setupAllFingers(this, SLOT(setCurrentFinger(FingerType::Type)),
                                    SLOT(onEditFingerClicked(FingerType::Type)), nullptr);
    ui->EnergyPageLayout->addWidget(m_fullScanGrid);
    m_stressTestGrid = new FingersGridWidget(ui->ParamsPage);
    m_stressTestGrid->setupRingFingers(this, SLOT(setCurrentFinger(FingerType::Type)),
                                       SLOT(onEditFingerClicked(FingerType::Type)), nullptr);
    ui->ParamsPageLayout->addWidget(m_stressTestGrid);
    m_oneFingerGrid = new FingersGridWidget;
    ui->OneFingerLayout->addWidget(m_oneFingerGrid->createScrollArea());
    // The edit buttons appear with the first image.
    m_fullScanGrid->setEditButtonsVisible(false);
    m_stressTestGrid->setEditButtonsVisible(false);
    ui->EnergyErrorFingersLabel->hide();
    ui->ParamsErrorFingersLabel->hide();

    for (QAbstractButton *button : {ui->TolvaneImportButton, ui->EnergyImportButton,
                                    ui->ParamsImportButton, ui->OneFingerImportButton})
        connect(button, &QAbstractButton::clicked, this, &NewExpWidget::processImportEvent);
    // These widgets are hidden explicitly, so showing their page later does not bring them back.
    // Importing stays possible offline through processImportEvent, which the offline window calls
    // from an action.
    if (offline) {
        for (QWidget *widget : {static_cast<QWidget *>(ui->TolvaneImportButton),
                                static_cast<QWidget *>(ui->DeviceInfoButton),
                                static_cast<QWidget *>(ui->EState_OnlyGraphsButton),
                                static_cast<QWidget *>(ui->EnergyImportButton),
                                static_cast<QWidget *>(ui->ParamsImportButton),
                                static_cast<QWidget *>(ui->OneFingerImportButton)})
            widget->hide();
    }

    // An account without a name for a mode keeps the form's title.
    UserData *account = UserData::instance();
    const QList<QPair<QLabel *, const char *>> titles{{ui->TolvaneLabel, "environment_name"},
                                                      {ui->EnergyLabel, "full_scan_name"},
                                                      {ui->StressTestLabel, "stress_test_name"},
                                                      {ui->OneFingerLabel, "one_finger_name"}};
    for (const auto &title : titles) {
        const QString text
                = account->getTranslated(QStringLiteral("scan"), QString::fromLatin1(title.second));
        if (!text.isEmpty())
            title.first->setText(text);
    }

    buildOneFingerPage();
    buildCalibrationPage();

    if (offline) {
        for (QWidget *widget :
             {ui->EState_CancelButton, ui->Energy_CancelButton, ui->Params_CancelButton,
              ui->OneFinger_CancelButton, ui->Calibration_CancelButton})
            widget->hide();
        // findChildren sees the grids that are in the widget tree by now; one added after this
        // point would miss the setting.
        const QList<FingersGridWidget *> grids = findChildren<FingersGridWidget *>();
        for (FingersGridWidget *grid : grids)
            grid->setKeepImages(true);
    }

    // The mode pages differ much in width: the stack takes the size of the
    // page shown, not of its widest page.
    connect(ui->stackedWidget, &QStackedWidget::currentChanged, this, [this](int current) {
        // Ignored makes the layout disregard a page's size hint. With page 1 current, page 1 gets
        // Preferred and the rest Ignored, so a wide hidden page does not force the window to its
        // width.
        for (int i = 0; i < ui->stackedWidget->count(); ++i) {
            const QSizePolicy::Policy policy
                    = i == current ? QSizePolicy::Preferred : QSizePolicy::Ignored;
            ui->stackedWidget->widget(i)->setSizePolicy(policy, policy);
        }
    });
    ui->stackedWidget->setCurrentWidget(ui->EnergyPage);
    addAction(ui->actionSelectDevice);

    connectScanner();

    // The connected signals report changes, not the present state, so the slots are called once by
    // hand. They take their values from the scanner and not from a signal, which makes such direct
    // calls possible.
    deviceConnected();
    isError();
    isErrorFingers();
    canScan();
    canStop();
    canReset();
    canAnalyze();
    ui->WarningCalibrationLabel->setVisible(m_scanner->needToCalibrate());
    waiting();
    m_previewWidget->setVisible(m_scanner->onPreview());
    autoCleanChanged();
    autoCleanEnabledChanged();
    cleanImagesEnabledChanged();

    connectCalibrator();
    ui->Calibration_WaitPanel->hide();
    calibrationWorking();
    m_cylinderMessage->setVisible(m_calibrator->waiting());

    // The fan's state comes from the shared DeviceController and not from this page's scanner, so
    // the buttons also follow a change that was made elsewhere.
    DeviceController *device = DeviceController::instance();
    connect(device, &DeviceController::fanSupportedChanged, this, &NewExpWidget::updateFanButtons);
    connect(device, &DeviceController::fanOnChanged, this, &NewExpWidget::updateFanButtons);
    connect(device, &DeviceController::fanTimerChanged, this, &NewExpWidget::updateFanButtons);
    updateFanButtons();
}

NewExpWidget::~NewExpWidget()
{
    // Offline the stored settings were not loaded, so saving would replace them with this page's
    // own defaults. GraphsForm reads the same key for its full-screen plots. Deleting ui
    // afterwards frees the struct of pointers; the widgets themselves go as children of this one.
    if (!m_offline)
        m_environmentPlots->saveSettings(QStringLiteral("envplotsget"));
    delete ui;
}

// Online the page has live plots and a button with their view menu. Offline the plots are created
// all the same, because the recording slots use them without a check, but they stay hidden and a
// notice takes their place.
void NewExpWidget::buildEnvironmentPage()
{
    m_environmentPlots = new MultiPlotWidget(ui->EnergyStatePage);
    // Set before the stored settings are loaded, so that a stored choice of plots can replace this
    // one. The precision, graduation and seconds below are set after the loading and hold in each
    // case.
    m_environmentPlots->setAllPlotsVisible(false, true);
    m_environmentPlots->setPlotVisible(0, true, true);
    m_environmentPlots->setPlotVisible(1, true, true);
    // The stored settings first, so that they do not undo the page's own.
    if (!m_offline)
        m_environmentPlots->loadSettings(QStringLiteral("envplotsget"));
    m_environmentPlots->setPrecision(0);
    m_environmentPlots->setGraduation(5);
    m_environmentPlots->setShowSeconds(true);
    m_environmentPlots->addSeries(QStringLiteral("New"));
    ui->PlotsLayout->addWidget(m_environmentPlots);

    if (!m_offline) {
        m_selectGraphsButton = new QToolButton(ui->EnergyStatePage);
        m_selectGraphsButton->setObjectName(QStringLiteral("selectGraphsBtn"));
        m_selectGraphsButton->setProperty("class", QStringLiteral("btn_big"));
        m_selectGraphsButton->setText(tr("View"));
        m_selectGraphsButton->setIcon(QIcon(QStringLiteral(":/images/icons/chart-multiple.svg")));
        m_selectGraphsButton->setIconSize(QSize(24, 24));
        m_selectGraphsButton->setPopupMode(QToolButton::InstantPopup);
        m_selectGraphsButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        m_selectGraphsButton->setArrowType(Qt::NoArrow);
        m_selectGraphsButton->setFocusPolicy(Qt::NoFocus);
        m_selectGraphsButton->setMenu(m_environmentPlots->viewMenu());
        ui->EnergyStateHorizontalTopLayout->insertWidget(3, m_selectGraphsButton);
        return;
    }
    m_environmentPlots->hide();
    m_offlineNoticeLabel = new QLabel(ui->EnergyStatePage);
    m_offlineNoticeLabel->setText(
            QStringLiteral("<p align=\"center\" style=\"font-size:14pt;\">%1</p>")
                    .arg(tr("Calculation and visualization not available in offline mode. "
                            "Conduct Tolvane scan offline and log into the %1 software to view "
                            "results.")
                                 .arg(ProductInfo::name())));
    m_offlineNoticeLabel->setWordWrap(true);
    m_offlineNoticeLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_offlineNoticeLabel->setFrameShape(QFrame::Panel);
    m_offlineNoticeLabel->setFrameShadow(QFrame::Sunken);
    m_offlineNoticeLabel->setContentsMargins(1, 1, 1, 1);
    ui->PlotsLayout->addWidget(m_offlineNoticeLabel);
}

// The permission turns the one-finger page into one for items other than fingers: no choice of a
// finger, 16 equal sectors in place of the organ sectors, and panels named "Image 1", "Image 2".
// It is asked again at each call, so nothing here keeps a copy that could grow stale.
bool NewExpWidget::itemMode()
{
    return UserData::instance()->checkPermission(QStringLiteral("scan"),
                                                 QStringLiteral("one_finger_not_finger"));
}

void NewExpWidget::buildOneFingerPage()
{
    {
        // The first item added changes the combo's index from -1 to 0. The blocker keeps this from
        // calling the finger slot while the page is still being built.
        const QSignalBlocker blocker(ui->OneFingerSelectFingerCombo);
        // Each item carries the finger's number as its data. The slots look items up by that data
        // and not by position, so the order of the list could change without harm to them.
        for (int finger = 0; finger < FingerType::Count; ++finger)
            ui->OneFingerSelectFingerCombo->addItem(FingerType::name(finger), finger);
    }
    // The sector names change with the finger: the combo follows their width.
    ui->OneFingerSelectSectorCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    connect(ui->OneFingerSelectSectorCombo, QOverload<int>::of(&QComboBox::currentIndexChanged),
            this, &NewExpWidget::oneFingerStatComboSelected);
    connect(ui->OneFingerSettingsButton, &QAbstractButton::clicked, this,
            &NewExpWidget::on_EnergyStateSettingsButton_clicked);
    // A direct connection would hand the checked flag of clicked() to scan() as a finger number,
    // so the lambda passes -1 itself.
    connect(ui->OneFinger_GetDataButton, &QAbstractButton::clicked, this,
            [this] { m_scanner->scan(-1); });
    connect(ui->OneFinger_StopSerieButton, &QAbstractButton::clicked, m_scanner,
            &Scanner::stopSerie);

    // A finger needs the finger choice and gets neither the interval settings nor the automatic
    // series; an item gets those two and no finger choice.
    if (itemMode()) {
        ui->OneFingerSelectFingerWidget->hide();
    } else {
        ui->OneFingerSettingsButton->hide();
        ui->OneFinger_ScanSerieButton->hide();
        ui->OneFinger_SeriePanel->hide();
    }

    showOneFingerPrompt();

    m_oneFingerStatPlot = new OneFingerStatPlot(ui->OneFingerPage);
    m_oneFingerStatPlot->setTitle(tr("Energy (C)"));
    m_oneFingerStatPlot->setAutoFit(true);
    m_oneFingerStatPlot->setMaxPoints(50);
    ui->OneFingerPageLayout->addWidget(m_oneFingerStatPlot);
    // oneFingerImageReceived shows this note when a stored picture gives no values;
    // resetOneFingerResults hides it again.
    m_oneFingerMissingNote = new QLabel(
            tr("An image's stored picture could not be measured, so its point is missing from "
               "the series."),
            ui->OneFingerPage);
    m_oneFingerMissingNote->setWordWrap(true);
    m_oneFingerMissingNote->hide();
    ui->OneFingerPageLayout->addWidget(m_oneFingerMissingNote);
    // The images take more of the height than the plot below them.
    ui->OneFingerPageLayout->setStretchFactor(ui->OneFingerLayout, 3);
    ui->OneFingerPageLayout->setStretchFactor(m_oneFingerStatPlot, 2);

    // With every control shown the row of buttons is far wider than a
    // window: the series settings, the wait notice and the cleaning get a
    // row of their own below the buttons.
    auto *secondRow = new QHBoxLayout;
    secondRow->setSpacing(8);
    secondRow->setContentsMargins(0, 0, 0, 0);
    // The four widgets leave the form's button row before they join the new one, as a widget
    // belongs to one layout at a time.
    for (QWidget *widget : {ui->OneFinger_SeriePanel, ui->OneFinger_WaitPanel,
                            static_cast<QWidget *>(ui->OneFinger_AutoCleanCheck),
                            static_cast<QWidget *>(ui->OneFinger_CleanButton)})
        ui->horizontalLayout_19->removeWidget(widget);
    ui->OneFinger_SeriePanel->layout()->setContentsMargins(0, 0, 0, 0);
    secondRow->addWidget(ui->OneFinger_SeriePanel);
    secondRow->addWidget(ui->OneFinger_WaitPanel);
    secondRow->addStretch(1);
    secondRow->addWidget(ui->OneFinger_AutoCleanCheck);
    secondRow->addWidget(ui->OneFinger_CleanButton);
    // The position is looked up and not fixed, so the new row follows the buttons if the form
    // changes: with the container at index 2 it goes in at 3.
    const int row = ui->OneFingerLayout->indexOf(ui->OneFinger_ControlButtonsContainer);
    ui->OneFingerLayout->insertLayout(row + 1, secondRow);
}

void NewExpWidget::buildCalibrationPage()
{
    // A calibration pictures a metal cylinder and not a finger, so the sectors, contours, ellipse
    // and finger name are switched off and the bare frame is left.
    m_calibrationPanel = new FingerPanel(this);
    m_calibrationPanel->setNoImageText(QString());
    m_calibrationPanel->setNoImageFile(QString());
    m_calibrationPanel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_calibrationPanel->setShowSectors(false);
    m_calibrationPanel->setShowContours(false);
    m_calibrationPanel->setShowEllipse(false);
    m_calibrationPanel->setShowFingerName(false);
    ui->CalibrationVerticalLayout->insertWidget(3, m_calibrationPanel);
    ui->CalibrationProgressWidget->hide();
}

void NewExpWidget::connectCalibrator()
{
    Calibrator *c = m_calibrator;
    // The frames come from the device and not from the calibrator, so this slot is called for the
    // frames of a scan as well; it drops those that arrive outside a calibration.
    connect(DeviceController::instance(), &DeviceController::imageReady, this,
            &NewExpWidget::calibrationImageReceived);
    connect(ui->Calibration_StartButton, &QAbstractButton::clicked, c, &Calibrator::start);
    connect(ui->Calibration_StopButton, &QAbstractButton::clicked, c, &Calibrator::stop);
    connect(ui->Calibration_ResetButton, &QAbstractButton::clicked, c, &Calibrator::reset);
    connect(c, &Calibrator::workingChanged, this, &NewExpWidget::calibrationWorking);
    connect(c, &Calibrator::waitingChanged, this, &NewExpWidget::waitingCalibrationChanged);
    connect(c, &Calibrator::wait, this, &NewExpWidget::waitCalibration);
    connect(c, &Calibrator::progressChanged, this, &NewExpWidget::calibrationProgressChanged);
    connect(c, &Calibrator::uploadCalibration, this, &NewExpWidget::uploadCalibration);
    connect(c, &Calibrator::endUploadCalibration, this, &NewExpWidget::endUploadCalibration);
    connect(c, &Calibrator::downloadParams, this, &NewExpWidget::downloadParams);
    connect(c, &Calibrator::endDownloadParams, this, &NewExpWidget::endDownloadParams);
    connect(c, &Calibrator::complete, this, &NewExpWidget::completeCalibration);
    connect(c, &Calibrator::error, this, &NewExpWidget::errorCalibration);
    connect(c, &Calibrator::endReset, this, &NewExpWidget::completeReset);
}

// Each action carries its finger in the property "fingertype". scanSpecificFinger reads it from
// the sender, so one slot serves both menus. attachFingerMenus decides by the device type whether
// the Scan buttons offer them.
void NewExpWidget::buildFingerMenus()
{
    m_allFingersMenu = new QMenu(this);
    for (int finger = 0; finger < FingerType::Count; ++finger) {
        QAction *action = m_allFingersMenu->addAction(FingerType::name(finger));
        action->setProperty("fingertype", finger);
        connect(action, &QAction::triggered, this, &NewExpWidget::scanSpecificFinger);
    }
    m_ringFingersMenu = new QMenu(this);
    // Left before right, the same order as the two panels of the stress test grid.
    for (const int finger : {int(FingerType::FINGER_4L), int(FingerType::FINGER_4R)}) {
        QAction *action = m_ringFingersMenu->addAction(FingerType::name(finger));
        action->setProperty("fingertype", finger);
        connect(action, &QAction::triggered, this, &NewExpWidget::scanSpecificFinger);
    }
}

void NewExpWidget::createOverlays()
{
    const QString patience = tr("Please be patient. This may take a few moments.");
    m_deviceMissingMessage = new CustomMessageForm(
            CustomMessageForm::DeviceMissing,
            tr("Unable to find your %1 device!").arg(ProductInfo::productWord()),
            tr("Please connect the device to your computer now."), this);
    m_calibrationFailedMessage = new CustomMessageForm(
            CustomMessageForm::Error, tr("Calibration failed!"),
            tr("Please check the position of the metal cylinder and both contact ends of the "
               "calibration wire and try again. If this message will appear again - please "
               "contact your dealer."),
            this);
    m_noCalibrationMessage = new CustomMessageForm(CustomMessageForm::Information,
                                                   tr("No calibration needed"), QString(), this);
    // The interval is divided by 1000 for the text, so 30000 appears as 30 seconds. This is a
    // first wording: waitCalibration replaces it with the seconds that the calibrator reports.
    m_cylinderMessage = new CustomMessageForm(
            CustomMessageForm::Progress, cylinderText(m_calibrator->calibrationInterval() / 1000),
            QString(), this);
    m_preparingMessage = new CustomMessageForm(CustomMessageForm::Progress,
                                               tr("Preparing your results"), patience, this);
    m_recalculatingMessage = new CustomMessageForm(CustomMessageForm::Progress,
                                                   tr("Recalculating fingers"), patience, this);
}

// resizeEvent places the overlays through this list, so an overlay missing here would stay where
// it was when the page changes its size.
QList<CustomMessageForm *> NewExpWidget::overlays() const
{
    return {m_deviceMissingMessage, m_calibrationFailedMessage, m_noCalibrationMessage,
            m_cylinderMessage,      m_preparingMessage,         m_recalculatingMessage};
}

QString NewExpWidget::cylinderText(int seconds)
{
    // The count goes in as the third argument of tr(), which fills %n and picks the plural form of
    // the language, "1 second" or "5 seconds" for instance.
    return tr("Please take out the metal cylinder insert, ventilate the area around the glass "
              "electrode and put the metal cylinder insert back.")
           + QStringLiteral("\n\n") + tr("Next cycle will start in %n second(s)", nullptr, seconds);
}

void NewExpWidget::connectScanner()
{
    Scanner *s = m_scanner;
    connect(s, &Scanner::connectedChanged, this, &NewExpWidget::deviceConnected);
    connect(s, &Scanner::isErrorChanged, this, &NewExpWidget::isError);
    // The same slot serves both signals, because the text can change while the error state stays
    // as it was.
    connect(s, &Scanner::errorStringChanged, this, &NewExpWidget::isError);
    connect(s, &Scanner::isErrorFingersChanged, this, &NewExpWidget::isErrorFingers);
    connect(s, &Scanner::canScanChanged, this, &NewExpWidget::canScan);
    connect(s, &Scanner::canStopChanged, this, &NewExpWidget::canStop);
    connect(s, &Scanner::canResetChanged, this, &NewExpWidget::canReset);
    connect(s, &Scanner::canAnalyzeChanged, this, &NewExpWidget::canAnalyze);
    connect(s, &Scanner::needToCalibrateChanged, this, &NewExpWidget::needToCalibrate);
    connect(s, &Scanner::prepare, this, &NewExpWidget::prepare);
    connect(s, &Scanner::scanningChanged, this, &NewExpWidget::scanning);
    connect(s, &Scanner::isWaitingChanged, this, &NewExpWidget::waiting);
    connect(s, &Scanner::waitSecondsChanged, this, &NewExpWidget::waitSeconds);
    connect(s, &Scanner::beginCalculate, this, &NewExpWidget::beginCalculate);
    connect(s, &Scanner::endCalculate, this, &NewExpWidget::endCalculate);
    connect(s, &Scanner::autoCleanChanged, this, &NewExpWidget::autoCleanChanged);
    connect(s, &Scanner::autoCleanEnabledChanged, this, &NewExpWidget::autoCleanEnabledChanged);
    connect(s, &Scanner::cleanImagesEnabledChanged, this, &NewExpWidget::cleanImagesEnabledChanged);
    connect(s, &Scanner::onPreviewChanged, this, &NewExpWidget::onPreview);
    connect(s, &Scanner::currentFingerChanged, this, &NewExpWidget::currentFingerChanged);
    connect(s, &Scanner::imageReceived, this, &NewExpWidget::imageReceived);
    connect(s, &Scanner::startUploadFinger, this, &NewExpWidget::startUploadFinger);
    connect(s, &Scanner::endUploadFinger, this, &NewExpWidget::endUploadFinger);
    connect(s, &Scanner::panelStateChanged, this, &NewExpWidget::panelStateChanged);
    connect(s, &Scanner::isSerieChanged, this, &NewExpWidget::serieChanged);
    // Counter and maximum share one slot, since the label shows them together, as in "3/10".
    connect(s, &Scanner::serieCounterChanged, this, &NewExpWidget::serieCounterChanged);
    connect(s, &Scanner::serieMaxCounterChanged, this, &NewExpWidget::serieCounterChanged);
    connect(s, &Scanner::beginRecalcFingers, this, &NewExpWidget::beginRecalcFingers);
    connect(s, &Scanner::endRecalcFingers, this, &NewExpWidget::endRecalcFingers);

    for (QAbstractButton *button :
         {ui->EnergyResetButton, ui->Params_ResetButton, ui->OneFinger_ResetButton})
        connect(button, &QAbstractButton::clicked, s, &Scanner::reset);
    for (QAbstractButton *button :
         {ui->Energy_NextButton, ui->Params_NextButton, ui->OneFinger_NextButton})
        connect(button, &QAbstractButton::clicked, s, &Scanner::calculate);
    for (QAbstractButton *button :
         {ui->EState_CancelButton, ui->Energy_CancelButton, ui->Params_CancelButton,
          ui->OneFinger_CancelButton, ui->Calibration_CancelButton})
        connect(button, &QAbstractButton::clicked, this, &NewExpWidget::onCancelButtonClicked);
    // clicked() is emitted for the user's clicks and not for setChecked(), so autoCleanChanged can
    // set the boxes from the scanner without sending the value back to it.
    for (QCheckBox *box :
         {ui->Energy_AutoCleanCheck, ui->Params_AutoCleanCheck, ui->OneFinger_AutoCleanCheck})
        connect(box, &QCheckBox::clicked, s, [s](bool checked) { s->setAutoClean(checked); });
    for (QAbstractButton *button :
         {ui->Energy_CleanButton, ui->Params_CleanButton, ui->OneFinger_CleanButton})
        connect(button, &QAbstractButton::clicked, s, &Scanner::cleanImages);
    for (QAbstractButton *button : {ui->Energy_EllipseUpButton, ui->Params_EllipseUpButton})
        connect(button, &QAbstractButton::clicked, s, &Scanner::ellipseUp);
    connect(ui->CommentsTextEdit, &QPlainTextEdit::textChanged, this,
            [this] { m_scanner->setComments(ui->CommentsTextEdit->toPlainText().trimmed()); });

    // On this device type a press of Scan sets the right thumb as the current finger before
    // scanning; other types scan with the finger already chosen. One chosen finger can be scanned
    // there through the menu of the button.
    connect(ui->Energy_GetDataButton, &QAbstractButton::clicked, this, [this] {
        if (m_scanner->deviceType() == DeviceType::VINTARO)
            m_scanner->setCurrentFinger(FingerType::FINGER_1R);
        m_scanner->scan(-1);
    });
    connect(ui->Params_GetDataButton, &QAbstractButton::clicked, this, [this] {
        if (m_scanner->deviceType() == DeviceType::VINTARO)
            m_scanner->setCurrentFinger(FingerType::FINGER_1L);
        m_scanner->scan(-1);
    });
}

// --- operations of the windows ------------------------------------------------

void NewExpWidget::startMode(ExperimentTypes::Type type)
{
    // The clearing also runs the textChanged handler, which empties the comments held by the
    // scanner. It comes before startExperiment, so a new scan does not take over the previous
    // one's remarks.
    ui->CommentsTextEdit->clear();
    QWidget *page = nullptr;
    // The switch finds the page and starts nothing, except for a calibration. A type without a
    // page returns here, and the current experiment and page stay as they are.
    switch (type) {
    case ExperimentTypes::ENVIRONMENT_SCAN:
        page = ui->EnergyStatePage;
        break;
    case ExperimentTypes::FULL_SCAN:
        page = ui->EnergyPage;
        break;
    case ExperimentTypes::STRESSTEST_SCAN:
        page = ui->ParamsPage;
        break;
    case ExperimentTypes::ONEFINGER_SCAN:
        page = ui->OneFingerPage;
        break;
    case ExperimentTypes::CALIBRATION_SCAN:
        // A calibration leaves by its own way: it has no comment box, the preview is put away, and
        // its notes may stay up because this is the page they belong to.
        m_scanner->startExperiment(type);
        m_previewWidget->hide();
        ui->ExpcommentWidget->hide();
        ui->stackedWidget->setCurrentWidget(ui->CalibrationPage);
        return;
    default:
        return;
    }
    // The calibration's notes belong to its page: over another mode's page
    // they would cover its pictures until closed.
    for (CustomMessageForm *note :
         {m_noCalibrationMessage, m_calibrationFailedMessage, m_cylinderMessage})
        note->hide();
    m_scanner->startExperiment(type);
    ui->ExpcommentWidget->show();
    ui->stackedWidget->setCurrentWidget(page);
}

void NewExpWidget::setCardId(int id)
{
    m_scanner->setCardId(id);
}

void NewExpWidget::setUserName(const QString &name)
{
    m_scanner->setUserName(name);
}

void NewExpWidget::setUserSex(int sex)
{
    m_scanner->setUserSex(sex);
}

void NewExpWidget::setUserBirthday(const QDate &date)
{
    m_scanner->setUserBirthday(date);
}

void NewExpWidget::setHeaderName(const QString &text)
{
    // The four pages get the name together, so it is right whichever mode is started next.
    for (QLabel *label : {ui->FullScanUserNameLabel, ui->StressTestScanUserNameLabel,
                          ui->EnvironmentUserNameLabel, ui->OneFingerUserNameLabel})
        label->setText(text);
}

bool NewExpWidget::isExperimentRunning() const
{
    // A calibration counts like a scan here: the offline window asks this before it closes, and
    // stays open for either.
    return m_scanner->expStarted() || m_calibrator->working();
}

void NewExpWidget::processImportEvent()
{
    // An empty path means that no directory was chosen, and nothing is imported.
    const QString directory = SelectDirDialog::getDirectory(
            tr("Select directory containing finger images"), QStringLiteral("*.bmp"), this);
    if (!directory.isEmpty())
        m_scanner->import(directory);
}

// --- mode helpers ---------------------------------------------------------------

FingersGridWidget *NewExpWidget::modeGrid() const
{
    // Null in the environment and calibration modes, so callers check the result. prepare() does
    // without the check, because its case names just the two modes whose grids exist from the
    // constructor on.
    switch (m_scanner->currentMode()) {
    case ExperimentTypes::FULL_SCAN:
        return m_fullScanGrid;
    case ExperimentTypes::STRESSTEST_SCAN:
        return m_stressTestGrid;
    case ExperimentTypes::ONEFINGER_SCAN:
        return m_oneFingerGrid;
    default:
        return nullptr;
    }
}

QLabel *NewExpWidget::promptLabel() const
{
    // Null for the one-finger mode too, although that page has a prompt: showOneFingerPrompt
    // writes it, with the number of missing pictures added.
    switch (m_scanner->currentMode()) {
    case ExperimentTypes::FULL_SCAN:
        return ui->Energy_InfoLabel;
    case ExperimentTypes::STRESSTEST_SCAN:
        return ui->Params_InfoLabel;
    default:
        return nullptr;
    }
}

QLabel *NewExpWidget::modeWaitLabel() const
{
    // The recording has no label here; its countdown goes to a timer label of its own in
    // waitSeconds.
    switch (m_scanner->currentMode()) {
    case ExperimentTypes::FULL_SCAN:
        return ui->Energy_WaitLabel;
    case ExperimentTypes::STRESSTEST_SCAN:
        return ui->Params_WaitLabel;
    case ExperimentTypes::ONEFINGER_SCAN:
        return ui->OneFinger_WaitLabel;
    default:
        return nullptr;
    }
}

QWidget *NewExpWidget::modeWaitPanel() const
{
    // Lists the same modes as modeWaitLabel. A mode present in just one of the two would get
    // nothing from scanning(), which needs both the label and the panel.
    switch (m_scanner->currentMode()) {
    case ExperimentTypes::FULL_SCAN:
        return ui->Energy_WaitPanel;
    case ExperimentTypes::STRESSTEST_SCAN:
        return ui->Params_WaitPanel;
    case ExperimentTypes::ONEFINGER_SCAN:
        return ui->OneFinger_WaitPanel;
    default:
        return nullptr;
    }
}

// --- state reactions --------------------------------------------------------------

void NewExpWidget::deviceConnected()
{
    if (m_scanner->connected()) {
        m_deviceMissingTimer->stop();
        m_deviceMissingMessage->hide();
        ui->DeviceInfoButton->setEnabled(true);
        ui->Calibration_StartButton->setEnabled(!m_calibrator->working());
        // Reset needs three things at once: a connected device, no calibration in progress and
        // isVM3(). calibrationWorking applies the same rule when a calibration ends, so the two
        // must be changed together.
        ui->Calibration_ResetButton->setEnabled(!m_calibrator->working() && m_scanner->isVM3());
    } else {
        // start() on a running timer begins the 7 seconds anew, so a repeated report of the
        // missing device delays the message and does not double it.
        m_deviceMissingTimer->start();
        ui->DeviceInfoButton->setEnabled(false);
        ui->Calibration_StartButton->setEnabled(false);
        ui->Calibration_ResetButton->setEnabled(false);
    }
    attachFingerMenus();
}

void NewExpWidget::attachFingerMenus()
{
    // With MenuButtonPopup a click on the button still scans, and the arrow beside it opens the
    // finger menu. setMenu does not take ownership: after setMenu(nullptr) the menu lives on as a
    // child of this widget and can be attached again.
    const bool menus = m_scanner->deviceType() == DeviceType::VINTARO;
    ui->Energy_GetDataButton->setPopupMode(menus ? QToolButton::MenuButtonPopup
                                                 : QToolButton::DelayedPopup);
    ui->Energy_GetDataButton->setMenu(menus ? m_allFingersMenu : nullptr);
    ui->Params_GetDataButton->setPopupMode(menus ? QToolButton::MenuButtonPopup
                                                 : QToolButton::DelayedPopup);
    ui->Params_GetDataButton->setMenu(menus ? m_ringFingersMenu : nullptr);
}

void NewExpWidget::isError()
{
    if (m_scanner->isError()) {
        ui->ErrorLabel->setText(m_scanner->errorString());
        ui->ErrorLabel->show();
    } else {
        ui->ErrorLabel->hide();
    }
}

void NewExpWidget::isErrorFingers()
{
    // The warning belongs to the current scan: the other page's label goes,
    // so that no earlier scan's warning waits on a page for its next scan.
    const ExperimentTypes::Type mode = m_scanner->currentMode();
    const bool error = m_scanner->isErrorFingers();
    // In a full scan with an error the first label gets the text and is shown, and the second is
    // hidden. In a mode other than these two both are hidden, even with the error flag set.
    for (const auto &[label, labelMode] :
         {std::pair<QLabel *, ExperimentTypes::Type>{ui->EnergyErrorFingersLabel,
                                                     ExperimentTypes::FULL_SCAN},
          std::pair<QLabel *, ExperimentTypes::Type>{ui->ParamsErrorFingersLabel,
                                                     ExperimentTypes::STRESSTEST_SCAN}}) {
        const bool shown = error && mode == labelMode;
        if (shown)
            label->setText(m_scanner->errorFingersString());
        label->setVisible(shown);
    }
}

void NewExpWidget::needToCalibrate()
{
    ui->WarningCalibrationLabel->setVisible(m_scanner->needToCalibrate());
}

void NewExpWidget::canScan()
{
    const bool can = m_scanner->canScan();
    ui->StartEStateButton->setEnabled(can);
    for (QWidget *widget : {static_cast<QWidget *>(ui->EnergyStateSettingsButton),
                            static_cast<QWidget *>(ui->Energy_GetDataButton),
                            static_cast<QWidget *>(ui->Params_GetDataButton),
                            static_cast<QWidget *>(ui->OneFinger_GetDataButton)})
        widget->setEnabled(can);
    // The focus goes to the main button of the mode whenever scanning becomes possible, so the
    // next scan can start with the spacebar. The buttons are enabled above first, since a disabled
    // widget takes no focus.
    if (can) {
        QWidget *focus = nullptr;
        switch (m_scanner->currentMode()) {
        case ExperimentTypes::ENVIRONMENT_SCAN:
            focus = ui->StartEStateButton;
            break;
        case ExperimentTypes::FULL_SCAN:
            focus = ui->Energy_GetDataButton;
            break;
        case ExperimentTypes::STRESSTEST_SCAN:
            focus = ui->Params_GetDataButton;
            break;
        case ExperimentTypes::ONEFINGER_SCAN:
            focus = ui->OneFinger_GetDataButton;
            break;
        default:
            break;
        }
        if (focus)
            focus->setFocus();
    }
    ui->OneFinger_ScanSerieButton->setEnabled(can);
    ui->OneFingerSettingsButton->setEnabled(can);
}

void NewExpWidget::canStop()
{
    // The recording's stop button stays in view and is greyed out; the stop button of a series,
    // its picture counter and the recording timer disappear while there is nothing to stop.
    const bool can = m_scanner->canStop();
    ui->StopEStateButton->setEnabled(can);
    ui->OneFinger_StopSerieButton->setVisible(can);
    ui->OneFinger_ImageNumLabel->setVisible(can);
    ui->ViewEStateTimerLabel->setVisible(can);
}

void NewExpWidget::canReset()
{
    const bool can = m_scanner->canReset();
    for (QWidget *widget :
         {ui->EnergyResetButton, ui->Params_ResetButton, ui->OneFinger_ResetButton,
          ui->EState_CancelButton, ui->EnergyStateSettingsButton})
        widget->setEnabled(can);
}

void NewExpWidget::canAnalyze()
{
    const bool can = m_scanner->canAnalyze();
    for (QWidget *widget : {ui->Energy_NextButton, ui->Params_NextButton, ui->OneFinger_NextButton,
                            ui->Params_EllipseUpButton, ui->Energy_EllipseUpButton})
        widget->setEnabled(can);
    // The one-finger prompt is written again in both cases, because it names the number of
    // pictures still missing. The other two modes change their prompt just when Analyze becomes
    // possible; currentFingerChanged writes it again for the next finger.
    if (m_scanner->currentMode() == ExperimentTypes::ONEFINGER_SCAN)
        showOneFingerPrompt();
    if (!can)
        return;
    if (QLabel *label = promptLabel())
        label->setText(tr("Scan complete. Please click <b>Analyze</b> to submit."));
}

void NewExpWidget::scanning()
{
    QLabel *label = modeWaitLabel();
    QWidget *panel = modeWaitPanel();
    if (!label || !panel)
        return;
    // A plain text to begin with: if the scanner then reports seconds to wait, waitSeconds puts
    // the countdown into the same label.
    label->setText(tr("Please wait..."));
    panel->setVisible(m_scanner->scanning());
}

void NewExpWidget::waiting()
{
    const bool wait = m_scanner->isWaiting();
    for (QWidget *widget :
         {static_cast<QWidget *>(ui->EStateWaitLabel), static_cast<QWidget *>(ui->Energy_WaitPanel),
          static_cast<QWidget *>(ui->Params_WaitPanel),
          static_cast<QWidget *>(ui->OneFinger_WaitPanel)})
        widget->setVisible(wait);
    // What follows concerns the recording page alone. The wait displays above are set for all
    // pages, so none keeps an old notice when the mode changes.
    if (m_scanner->currentMode() != ExperimentTypes::ENVIRONMENT_SCAN)
        return;
    // The countdown reaches 0 before the waiting ends.
    const bool recording = !wait && m_scanner->expStarted();
    ui->AddLabelEStateButton->setEnabled(recording);
    ui->EState_OnlyGraphsButton->setEnabled(recording);
    // The start label marks a wait that has run out. One broken off with 3 seconds left fails the
    // second condition and gets no label, and plots without a point have nothing to mark.
    if (!wait && m_scanner->waitSeconds() <= 0 && m_environmentPlots->pointCount() > 0) {
        // The label that the recording stores, not the Start button's text.
        m_environmentPlots->addLabel(Scanner::startLabelText(), -1);
        m_environmentPlots->startEntropy();
    }
}

void NewExpWidget::waitSeconds()
{
    if (m_scanner->currentMode() != ExperimentTypes::ENVIRONMENT_SCAN) {
        if (QLabel *label = modeWaitLabel())
            label->setText(tr("Please wait %n seconds...", nullptr, m_scanner->waitSeconds()));
        return;
    }
    // Above 0 the number is a countdown; from 0 on the colour changes and the absolute value is
    // shown, so 20 appears as 20 seconds left and -75 as a duration of 75 seconds.
    const int seconds = m_scanner->waitSeconds();
    const QString colour = seconds > 0 ? QStringLiteral("#d31145") : QStringLiteral("#00a14b");
    ui->ViewEStateTimerLabel->setText(
            QStringLiteral("<font size=\"+3\" color=\"%1\">%2</font>")
                    .arg(colour, formatDuration(quint32(qAbs(seconds)), true)));
    const bool recording = !m_scanner->isWaiting();
    ui->AddLabelEStateButton->setEnabled(recording);
    ui->EState_OnlyGraphsButton->setEnabled(recording);
}

void NewExpWidget::autoCleanEnabledChanged()
{
    for (QCheckBox *box :
         {ui->Energy_AutoCleanCheck, ui->Params_AutoCleanCheck, ui->OneFinger_AutoCleanCheck})
        box->setEnabled(m_scanner->autoCleanEnabled());
}

void NewExpWidget::autoCleanChanged()
{
    for (QCheckBox *box :
         {ui->Energy_AutoCleanCheck, ui->Params_AutoCleanCheck, ui->OneFinger_AutoCleanCheck})
        box->setChecked(m_scanner->autoClean());
}

void NewExpWidget::cleanImagesEnabledChanged()
{
    for (QWidget *button :
         {ui->Energy_CleanButton, ui->Params_CleanButton, ui->OneFinger_CleanButton})
        button->setEnabled(m_scanner->cleanImagesEnabled());
}

void NewExpWidget::onPreview()
{
    m_previewWidget->setVisible(m_scanner->onPreview());
}

void NewExpWidget::prepare()
{
    switch (m_scanner->currentMode()) {
    case ExperimentTypes::ENVIRONMENT_SCAN:
        m_environmentPlots->clearValues();
        ui->AddLabelEStateButton->setEnabled(false);
        ui->EState_OnlyGraphsButton->setEnabled(false);
        break;
    case ExperimentTypes::FULL_SCAN:
    case ExperimentTypes::STRESSTEST_SCAN:
        // modeGrid() follows the current mode, so this one line clears the grid of the full scan
        // or of the stress test and leaves the other alone.
        modeGrid()->clearImages();
        break;
    case ExperimentTypes::CALIBRATION_SCAN:
        calibrationWorking();
        break;
    case ExperimentTypes::ONEFINGER_SCAN:
        // The grid is emptied before the finger slot runs below. That slot then finds no panels of
        // another finger and does not ask whether to recalculate.
        resetOneFingerResults();
        // The lists go entirely here; rebuildSectorChoice, reached through the finger slot,
        // creates empty ones for the sectors of the present finger.
        m_sectorStatistics.clear();
        // Called by hand, because the index has not changed and the combo would emit nothing. The
        // call tells the scanner the finger shown and fills in its sector names.
        on_OneFingerSelectFingerCombo_currentIndexChanged(
                ui->OneFingerSelectFingerCombo->currentIndex());
        ui->OneFingerSelectSectorCombo->setCurrentIndex(0);
        showOneFingerPrompt();
        break;
    default:
        break;
    }
    // A new mode need not change whether scanning is possible, and then no signal comes. The call
    // moves the focus to the Scan button of the new mode in that case too.
    canScan();
}

void NewExpWidget::showOneFingerPrompt()
{
    // The text is built afresh from the scanner's count, so it must be called after each step that
    // changes the count, such as an upload or a removal. With 3 pictures missing a second line
    // names the 3; at 0 just the prompt is left.
    QString text = itemMode() ? tr("Place item on the device lens and either press the "
                                   "spacebar or click on <b>Scan</b>.")
                              : tr("Place your finger on the device lens and either press the "
                                   "spacebar or click on <b>Scan</b>.");
    // Analyze stays disabled until the series holds enough pictures: the
    // page says how many are still missing.
    const int needed = m_scanner->picturesStillNeeded();
    if (needed > 0)
        text += QStringLiteral("<br>")
                + tr("Images still needed for <b>Analyze</b>: %1").arg(needed);
    ui->OneFinger_InfoLabel->setText(text);
}

void NewExpWidget::resetOneFingerResults()
{
    m_oneFingerGrid->clear();
    m_oneFingerStatPlot->reset();
    OneFingerStatPlot::applyLevelZones(m_oneFingerStatPlot, true);
    m_oneFingerMissingNote->hide();
}

// --- calculation and cancel ---------------------------------------------------

void NewExpWidget::beginCalculate()
{
    // Analyze goes off on the three pages for the time of the calculation, so a second click
    // cannot ask for it again. endCalculate restores the buttons through canAnalyze().
    m_preparingMessage->show();
    for (QWidget *button : {ui->Energy_NextButton, ui->Params_NextButton, ui->OneFinger_NextButton})
        button->setEnabled(false);
}

// Three outcomes are told apart in order: success, a recording that has already ended online, and
// other failures. expEnded is emitted for success alone, so after a failure the owner hears
// nothing and the page stays open.
void NewExpWidget::endCalculate(bool error)
{
    m_preparingMessage->hide();
    // Analyze again only where the scan can still be analysed (after a
    // refused calculation); an ended scan leaves no page with Analyze on.
    canAnalyze();
    if (!error) {
        emit expEnded(true, false);
        resetOneFingerResults();
        return;
    }
    // A recording that could not be sent stays on this computer as an
    // offline experiment (the experiment has ended): the user learns where.
    if (m_scanner->currentMode() == ExperimentTypes::ENVIRONMENT_SCAN && !m_scanner->offline()
        && !m_scanner->expStarted()) {
        QMessageBox::warning(this, windowTitle(),
                             tr("The recording could not be sent to the server. It is kept on "
                                "this computer and can be sent later from the <b>Upload</b> "
                                "page."),
                             QMessageBox::Ok);
        return;
    }
    // A busy service has the scan still; it calculates it when asked again.
    QMessageBox::critical(
            this, windowTitle(),
            RPCWorker::failedCallText(m_scanner->serviceBusy(),
                                      tr("Error calculating data. Please try again.")),
            QMessageBox::Ok);
}

// The Cancel buttons of the pages share this slot, and sender() tells the one-finger button apart.
// value(0) gives an empty list when the table is empty, so before the first picture the series is
// cancelled without a question.
void NewExpWidget::onCancelButtonClicked()
{
    // The pictures of a one-finger series are kept only on this page: they
    // go only when the user says so, as a recording's Stop asks first.
    if (sender() == ui->OneFinger_CancelButton && !m_sectorStatistics.value(0).isEmpty()
        && !askQuestion(this, windowTitle(),
                        tr("Cancel the series? The captured pictures will be discarded.")))
        return;
    m_scanner->reset();
    emit expEnded(false, true);
}

// --- device ---------------------------------------------------------------------

void NewExpWidget::on_actionSelectDevice_triggered()
{
    DeviceController *device = DeviceController::instance();
    // exec() runs an event loop of its own, in which this widget and with it the dialog can be
    // destroyed. QPointer is then null, and the method returns without touching either. The image
    // editor and the capture settings below follow the same pattern.
    QPointer<SelectDeviceDialog> dialog = new SelectDeviceDialog(this);
    dialog->setDevice(device->prefferedHardware(), device->prefferedHardwareName());
    const int answer = dialog->exec();
    if (!dialog)
        return;
    if (answer == QDialog::Accepted) {
        QString hardware;
        QString name;
        dialog->getDevice(hardware, name);
        device->setPrefferedHardwareAndName(hardware, name);
    }
    delete dialog;
}

// The click can just switch the fan on: updateFanButtons disables the button while the fan runs.
// The other two fan slots do the same for their pages.
void NewExpWidget::on_EnergyFanButton_clicked()
{
    DeviceController::instance()->turnFan(true);
}

void NewExpWidget::on_OneFingerFanButton_clicked()
{
    DeviceController::instance()->turnFan(true);
}

void NewExpWidget::on_ParamsFanButton_clicked()
{
    DeviceController::instance()->turnFan(true);
}

void NewExpWidget::updateFanButtons()
{
    DeviceController *device = DeviceController::instance();
    if (!device->fanSupported()) {
        ui->EnergyFanButton->hide();
        ui->OneFingerFanButton->hide();
        ui->ParamsFanButton->hide();
        return;
    }
    // The first button is set from the device and the other two copy it, so the three pages agree.
    // A running fan with the timer at 12 gives a checked, disabled button with the text "Fan
    // (12)".
    QToolButton *fan = ui->EnergyFanButton;
    fan->show();
    fan->setChecked(device->fanOn());
    fan->setEnabled(!device->fanOn());
    fan->setText(device->fanOn() ? tr("Fan (%1)").arg(device->fanTimer()) : tr("Fan"));
    for (QToolButton *other : {ui->OneFingerFanButton, ui->ParamsFanButton}) {
        other->show();
        other->setChecked(fan->isChecked());
        other->setEnabled(fan->isEnabled());
        other->setText(fan->text());
    }
}

// --- fingers --------------------------------------------------------------------

void NewExpWidget::changeCurrentFinger(int finger)
{
    // The page is not changed here. The scanner reports its new finger through
    // currentFingerChanged, and that slot moves the highlight and writes the prompt, whether the
    // change came from a click, a key or the scanner itself.
    m_scanner->setCurrentFinger(FingerType::Type(finger));
}

void NewExpWidget::setCurrentFinger(FingerType::Type finger)
{
    changeCurrentFinger(finger);
}

void NewExpWidget::scanSpecificFinger()
{
    QObject *action = sender();
    if (!action)
        return;
    bool ok = false;
    // toInt() gives 0 for a missing property, which would pass as the right thumb. The two checks
    // below keep an action without a finger from scanning it.
    const QVariant value = action->property("fingertype");
    const int finger = value.toInt(&ok);
    if (!ok || !value.isValid())
        return;
    // The finger becomes current before the scan begins, so the highlight and the prompt belong to
    // the finger being scanned.
    changeCurrentFinger(finger);
    m_scanner->scan(finger);
}

void NewExpWidget::currentFingerChanged()
{
    const int finger = m_scanner->currentFinger();
    switch (m_scanner->currentMode()) {
    case ExperimentTypes::FULL_SCAN:
        m_fullScanGrid->setActivePanel(finger);
        break;
    case ExperimentTypes::STRESSTEST_SCAN:
        // The stress test grid has two panels, the left ring finger at 0 and the right one at 1; a
        // finger other than FINGER_4L selects the second.
        m_stressTestGrid->setActivePanel(finger == FingerType::FINGER_4L ? 0 : 1);
        break;
    case ExperimentTypes::ONEFINGER_SCAN: {
        // Changing the combo runs its slot, which sets the same finger in the scanner again. The
        // circle ends there at the latest, since setCurrentIndex with the present index emits
        // nothing.
        const int item = ui->OneFingerSelectFingerCombo->findData(finger);
        if (item >= 0)
            ui->OneFingerSelectFingerCombo->setCurrentIndex(item);
        return;
    }
    default:
        return;
    }
    // The label exists here: the modes for which promptLabel() is null have returned from the
    // switch.
    promptLabel()->setText(tr("Place your <b>%1</b> on the device lens and either press the "
                              "spacebar or click on <b>Scan</b>.")
                                   .arg(FingerType::fullNameInSentence(finger)));
}

void NewExpWidget::imageReceived(int index)
{
    if (m_scanner->currentMode() == ExperimentTypes::ENVIRONMENT_SCAN) {
        environmentFrameReceived();
        return;
    }
    if (m_scanner->currentMode() == ExperimentTypes::ONEFINGER_SCAN) {
        oneFingerImageReceived(index);
        return;
    }
    // From here on just the full scan and the stress test are left. A calibration has no grid, and
    // its frames reach the page through calibrationImageReceived.
    FingersGridWidget *grid = modeGrid();
    if (!grid)
        return;
    const FingerParam *params = m_scanner->fingerParameters();
    const QImage image = m_scanner->imageFiltered();
    FingerPanel *panel = grid->panel(index);
    if (!panel || !params)
        return;
    showFingerImage(panel, image, params->spectrum()->counts().data(), params->noiseLevel(),
                    params->ellipse());
}

void NewExpWidget::showFingerImage(FingerPanel *panel, const QImage &image, const int *histogram,
                                   int noiseLevel, const Ellipse *ellipse)
{
    if (!panel)
        return;
    panel->setImage(image, histogram, true, true);
    // The cast keeps the low 8 bits, so the level must lie within 0-255; 300 would arrive as 44.
    panel->setNoiseLevel(quint8(noiseLevel));
    panel->setEditButtonVisible(true);
    // A frame without an ellipse is allowed; the panel is then not given one.
    if (ellipse)
        panel->setEllipse(*ellipse);
}

void NewExpWidget::startUploadFinger(int index)
{
    FingersGridWidget *grid = modeGrid();
    if (!grid)
        return;
    FingerPanel *panel = grid->panelByIndex(index);
    // A one-finger series has no panels in advance: one is made when the upload of its picture
    // starts, and an index uploaded again finds its panel. oneFingerImageReceived looks this panel
    // up, so a picture that came before it would be neither shown nor added to the series.
    if (!panel && grid == m_oneFingerGrid) {
        const FingerType::Type finger = m_scanner->currentFinger();
        panel = m_oneFingerGrid->addPanelInRow(0, finger, this, nullptr,
                                               SLOT(onEditFingerClicked(FingerType::Type)),
                                               SLOT(onRemoveFingerClicked(FingerType::Type)));
        panel->setRemoveButtonVisible(true);
        panel->setOverrideFingerName(oneFingerPanelName(finger, index));
    }
    if (panel)
        panel->setTransferIndicator(true, false);
}

void NewExpWidget::endUploadFinger(int index, bool iserror)
{
    if (m_scanner->currentMode() == ExperimentTypes::ONEFINGER_SCAN)
        showOneFingerPrompt();
    FingersGridWidget *grid = modeGrid();
    if (!grid)
        return;
    FingerPanel *panel = grid->panelByIndex(index);
    if (!panel)
        return;
    // A failed upload takes its panel out of the series. The panels of the other grids are fixed
    // places for a finger, so there just the transfer sign goes.
    if (grid == m_oneFingerGrid && iserror)
        m_oneFingerGrid->removePanel(panel);
    else
        panel->setTransferIndicator(false, false);
}

void NewExpWidget::panelStateChanged(int index, Scanner::FingerCheckState state)
{
    if (FingersGridWidget *grid = modeGrid()) {
        if (FingerPanel *panel = grid->panelByIndex(index))
            panel->setPanelState(state);
    }
}

void NewExpWidget::onEditFingerClicked(FingerType::Type finger)
{
    auto *panel = qobject_cast<FingerPanel *>(sender());
    if (!panel)
        return;
    // The finger alone does not name the picture, since the panels of a series can all show the
    // same finger. The position of the clicked panel does.
    const int index = FingersGridWidget::panelIndex(panel);
    QPointer<EditImageWindow> window = new EditImageWindow(this);
    // The editor works on a copy of the panel's ellipse, so a cancelled edit leaves the panel as
    // it was; without one it starts from a default Ellipse.
    Ellipse shown;
    if (panel->ellipse())
        shown.assign(panel->ellipse());
    window->setImage(m_scanner->fingerImage(index), shown);
    const int answer = window->exec();
    if (!window)
        return;
    if (answer == QDialog::Accepted) {
        // On the heap because of the ownership: a changed ellipse is handed over to the scanner,
        // an unchanged one stays with this method and is deleted after the call. The values are
        // copied, as the edited object belongs to the window deleted below.
        auto *ellipse = new Ellipse;
        const Ellipse *edited = window->ellipse();
        ellipse->setCx(edited->cx());
        ellipse->setCy(edited->cy());
        ellipse->setAxisA(edited->axisA());
        ellipse->setAxisB(edited->axisB());
        ellipse->setTheta(edited->theta());
        const bool customEllipse = window->isEllipseChanged();
        m_scanner->editFinger(finger, index, window->imageArea()->grayImage(), customEllipse,
                              ellipse);
        if (!customEllipse)
            delete ellipse;
    }
    delete window;
}

// --- environment recording ------------------------------------------------------

void NewExpWidget::addLabel(const QString &text)
{
    // The plots show the label and the scanner adds it to the recording; with one of the two calls
    // missing, page and recording would differ.
    m_environmentPlots->addLabel(text, -1);
    m_scanner->addLabel(text);
}

void NewExpWidget::on_StartEStateButton_clicked()
{
    // The reset comes first, so the new series does not continue an earlier experiment. The
    // interval is the one last chosen in the settings.
    m_scanner->reset();
    m_scanner->startSerie(m_scanner->captureDelayTime(), 0, 5);
}

void NewExpWidget::on_StopEStateButton_clicked()
{
    // While the background is still being evaluated nothing is recorded yet:
    // stopping then ends the experiment without a result, and says so.
    const QString question
            = m_scanner->environmentRecordCount() > 0
                      ? tr("Stop experiment ?")
                      : tr("Nothing has been recorded yet. Stop the experiment without a result?");
    if (askQuestion(this, windowTitle(), question))
        m_scanner->stopSerie();
}

void NewExpWidget::on_AddLabelEStateButton_clicked()
{
    bool ok = false;
    const QString text
            = QInputDialog::getText(this, tr("Label"), tr("Please enter label"), QLineEdit::Normal,
                                    QString(), &ok, Qt::MSWindowsFixedSizeDialogHint);
    // An empty text counts like a cancelled dialog; a text of spaces does not, and is added.
    if (ok && !text.isEmpty())
        addLabel(text);
}

void NewExpWidget::on_EState_OnlyGraphsButton_clicked()
{
    // Without a parent the form is a window of its own. It deletes itself when closed, and Qt then
    // removes the connection, so no pointer to it is kept here. It copies the points so far, and
    // the signal brings the later ones.
    auto *form = new GraphsForm(m_environmentPlots);
    connect(this, &NewExpWidget::environmentValuesReceived, form,
            &GraphsForm::environmentValuesReceived);
    form->showFullScreen();
}

void NewExpWidget::on_EnergyStateSettingsButton_clicked()
{
    // Serves the recording page and, through a connection in buildOneFingerPage, the settings
    // button of the one-finger page.
    const QStringList intervals = m_scanner->fpsList();
    // A negative position, for an interval that is not in the list, becomes the first entry
    // through qMax below.
    const int current = m_scanner->findFPSIndex(m_scanner->captureDelayTime());
    // With this permission one dialog holds both the interval and the video setting; otherwise a
    // plain list of intervals is enough.
    if (UserData::instance()->checkPermission(QStringLiteral("addons"),
                                              QStringLiteral("record_video"))) {
        QPointer<CaptureSettingsDialog> dialog = new CaptureSettingsDialog(this);
        dialog->setRecordVideo(m_scanner->recordVideo());
        dialog->addFpsItems(intervals);
        dialog->setFpsIndex(current);
        dialog->exec();
        if (!dialog)
            return;
        m_scanner->setRecordVideo(dialog->recordVideo());
        m_scanner->setCaptureDelayTime(m_scanner->fpsInterval(qMax(0, dialog->fpsIndex())));
        delete dialog;
        return;
    }
    bool ok = false;
    const QString item
            = QInputDialog::getItem(this, windowTitle(), tr("Interval"), intervals,
                                    qMax(0, current), false, &ok, Qt::MSWindowsFixedSizeDialogHint);
    if (!ok || item.isEmpty())
        return;
    // The input dialog returns the chosen text, while the scanner finds an interval by its
    // position in the list.
    const int index = intervals.indexOf(item);
    if (index >= 0)
        m_scanner->setCaptureDelayTime(m_scanner->fpsInterval(index));
}

void NewExpWidget::environmentFrameReceived()
{
    const FingerParam *params = m_scanner->fingerParameters();
    if (!params)
        return;
    // While the preview is up, the frame goes there as well; its values are added to the plots in
    // either case.
    if (m_scanner->onPreview())
        m_previewWidget->setImage(DeviceController::instance()->imageFiltered(),
                                  params->spectrum()->counts().data());
    bool refresh = true;
    const int interval = m_scanner->captureDelayTime();
    // With frames close together the plots are not redrawn for each: interval 100 redraws at each
    // fifth point, 200 at each second, 500 and more at each. The bounds keep the divisor at 1 or
    // more, as 500 / 499 is 1. The count is taken before the point is added, so the first one, at
    // count 0, is drawn.
    if (interval >= 1 && interval <= 499)
        refresh = m_environmentPlots->pointCount() % (500 / interval) == 0;
    // The point carries the time of the frame in whole seconds and not the time at which it is
    // handled here, so a delay on the way does not shift the curve.
    const uint time = uint(DeviceController::instance()->imageDateTime().toSecsSinceEpoch());
    m_environmentPlots->addEnvironmentValue(double(params->area()), params->midIntensity(),
                                            int(time), refresh);
    // A full-screen form gets the same values and the same refresh flag, so both sets of plots
    // redraw at the same points.
    emit environmentValuesReceived(params->area(), params->midIntensity(), time, refresh);
    GraphsForm::applyRecordingZoom(m_environmentPlots);
}

// --- one-finger series ------------------------------------------------------------

QString NewExpWidget::oneFingerPanelName(int finger, int index) const
{
    const QString name = itemMode() ? tr("Image") : FingerType::name(finger);
    // Names count from 1: the picture at index 0 in item mode is "Image 1".
    return QStringLiteral("%1 %2").arg(name).arg(index + 1);
}

void NewExpWidget::on_OneFinger_ScanSerieButton_clicked()
{
    // The value is multiplied by 1000 and cut to an integer, so 1.5 gives an interval of 1500. The
    // number of pictures comes from the field beside it.
    const int interval = int(ui->OneFinger_IntervalEdit->value() * 1000);
    m_scanner->startSerie(interval, ui->OneFinger_NumImagesEdit->value(), 5);
}

void NewExpWidget::serieChanged()
{
    if (m_scanner->currentMode() == ExperimentTypes::ONEFINGER_SCAN)
        ui->OneFinger_ImageNumLabel->setVisible(m_scanner->isSerie());
}

void NewExpWidget::serieCounterChanged()
{
    if (m_scanner->currentMode() == ExperimentTypes::ONEFINGER_SCAN)
        ui->OneFinger_ImageNumLabel->setText(QStringLiteral("%1/%2")
                                                     .arg(m_scanner->serieCounter())
                                                     .arg(m_scanner->serieMaxCounter()));
}

void NewExpWidget::oneFingerImageReceived(int index)
{
    FingerPanel *panel = m_oneFingerGrid->panelByIndex(index);
    const FingerParam *params = m_scanner->fingerParameters();
    if (!panel || !params)
        return;
    const bool item = itemMode();
    panel->setFingerParam(params);
    showFingerImage(panel, m_scanner->imageFiltered(), params->spectrum()->counts().data(),
                    params->noiseLevel(), params->ellipse());
    // The mode first: setting it clears the highlight.
    panel->setStatSectorsMode(item);
    // Item 0 of the combo is the whole image, so sector k stands at item k + 1: item 3 highlights
    // sector 2, and item 0 gives -1, no sector.
    panel->addSelectedSector(ui->OneFingerSelectSectorCombo->currentIndex() - 1);

    // The series holds what the scan will keep: the values of the stored
    // picture, not those of the frame before its cleaning. A stored picture
    // that cannot be read gives no value, never the frame's instead: one
    // series holds one kind of value.
    const std::unique_ptr<FingerParam> stored(StoredFingerAnalysis::measure(
            *m_scanner->imageSet(), index,
            Calibrator::calibrationMultiplier(DeviceController::instance()->chipId())));
    // Without stored values the frame's parameters serve just to count the sectors. Each list then
    // gets NaN for this picture, which keeps the lists at the same length and the later values at
    // their places.
    const FingerParam *values = stored ? stored.get() : params;
    const double missing = std::numeric_limits<double>::quiet_NaN();
    if (!stored)
        m_oneFingerMissingNote->show();
    // The table has the order of the combo: list 0 for the whole image and list k + 1 for sector
    // k, with one value for each picture shown.
    if (m_sectorStatistics.isEmpty())
        m_sectorStatistics.append(QList<double>());
    m_sectorStatistics[0].append(stored ? newExpRounded(values->energyI()) : missing);
    const QList<FingerSector *> sectors = item ? values->statSectorList() : values->sectorList();
    for (int k = 0; k < sectors.size(); ++k) {
        // Lists are added as needed, since a picture can bring more sectors than there were names
        // in rebuildSectorChoice. For sector 4 there must be at least 6 lists.
        while (m_sectorStatistics.size() <= k + 1)
            m_sectorStatistics.append(QList<double>());
        m_sectorStatistics[k + 1].append(stored ? newExpRounded(sectors.at(k)->energyI())
                                                : missing);
    }
    const int chosen = ui->OneFingerSelectSectorCombo->currentIndex();
    // The chosen list alone is drawn further; the others collect their values in the table, and
    // oneFingerStatComboSelected plots them whole once they are chosen.
    if (chosen >= 0 && chosen < m_sectorStatistics.size()
        && !m_sectorStatistics.at(chosen).isEmpty())
        m_oneFingerStatPlot->addCaptureValues(m_sectorStatistics.at(chosen).constLast());
}

void NewExpWidget::oneFingerStatComboSelected(int index)
{
    for (FingerPanel *panel : m_oneFingerGrid->panels()) {
        // -1 takes the old highlight away, and for the whole image, index 0, it stays at that.
        // Index 4 highlights sector 3 and plots list 4.
        panel->addSelectedSector(-1);
        if (index > 0)
            panel->addSelectedSector(index - 1);
    }
    // An index outside the table, such as the -1 of an emptied combo, leaves the values empty, and
    // the plot is cleared of the old series.
    QVector<double> values;
    if (index >= 0 && index < m_sectorStatistics.size())
        values = m_sectorStatistics.at(index).toVector();
    m_oneFingerStatPlot->setExperiments(values, QStringLiteral("energyI"));
}

void NewExpWidget::on_OneFingerSelectFingerCombo_currentIndexChanged(int index)
{
    // Runs for the user's choice, for a change that comes from the scanner and for the direct call
    // in prepare(). Other modes and an empty combo end here.
    if (m_scanner->currentMode() != ExperimentTypes::ONEFINGER_SCAN || index < 0)
        return;
    const int finger = ui->OneFingerSelectFingerCombo->itemData(index).toInt();
    // The question comes up when a started series has at least one panel of another finger.
    // Without panels, or with all of them on this finger already, the finger is just set.
    bool othersShown = false;
    if (m_scanner->expStarted()) {
        for (const FingerPanel *panel : m_oneFingerGrid->panels())
            othersShown = othersShown || panel->finger() != finger;
    }
    if (othersShown) {
        if (!askQuestion(this, tr("Question"), tr("Change current finger and recalculate?"))) {
            // A refusal puts the combo back to the finger the scanner still has. The blocker keeps
            // this step from calling the slot again.
            const QSignalBlocker blocker(ui->OneFingerSelectFingerCombo);
            ui->OneFingerSelectFingerCombo->setCurrentIndex(
                    ui->OneFingerSelectFingerCombo->findData(int(m_scanner->currentFinger())));
            return;
        }
        const bool item = itemMode();
        // Sectors depend on the finger, so the panels need new ones: 16 equal sectors for items,
        // otherwise the table of the new finger.
        GlowSectorList sectors;
        if (item)
            buildEqualSectors(sectors, 16);
        else
            sectors = GlowSectorList(finger);
        for (FingerPanel *panel : m_oneFingerGrid->panels()) {
            // Panels that already show the new finger keep their sectors and name.
            if (panel->finger() == finger)
                continue;
            panel->setSectors(sectors, item);
            panel->setFinger(FingerType::Type(finger));
            panel->setOverrideFingerName(
                    oneFingerPanelName(finger, FingersGridWidget::panelIndex(panel)));
        }
        // recalcFingers() is given no finger, so the scanner must have the new one before the
        // call.
        m_scanner->setCurrentFinger(FingerType::Type(finger));
        m_scanner->recalcFingers();
    } else {
        m_scanner->setCurrentFinger(FingerType::Type(finger));
    }
    rebuildSectorChoice();
}

void NewExpWidget::rebuildSectorChoice()
{
    const QStringList names
            = itemMode() ? FingerParam::defaultSectorNames()
                         : FingerParam::organNamesOfSectors(m_scanner->currentFinger());
    // The table just grows here: values collected so far stay, and each name has a list, plus one
    // for the whole image. With 8 names that makes at least 9 lists.
    while (m_sectorStatistics.size() < names.size() + 1)
        m_sectorStatistics.append(QList<double>());
    QComboBox *combo = ui->OneFingerSelectSectorCombo;
    // Refilling moves the index, to -1 on clearing and to 0 with the first item, so
    // oneFingerStatComboSelected runs on the way and must cope with an empty choice. The plot ends
    // up on the whole image.
    combo->clear();
    combo->addItem(tr("Whole image"));
    combo->addItems(names);
    combo->setCurrentIndex(0);
}

void NewExpWidget::beginRecalcFingers()
{
    // The finger choice is locked during the recalculation, as another choice would start a second
    // one. endRecalcFingers unlocks it after success and failure alike.
    ui->OneFingerSelectFingerCombo->setEnabled(false);
    m_recalculatingMessage->show();
}

void NewExpWidget::endRecalcFingers(bool error)
{
    m_recalculatingMessage->hide();
    ui->OneFingerSelectFingerCombo->setEnabled(true);
    if (!error) {
        // Called by hand to draw the plot and the highlights again: the chosen sector is still the
        // same, so the combo has nothing to emit.
        oneFingerStatComboSelected(ui->OneFingerSelectSectorCombo->currentIndex());
        return;
    }
    // A busy service still has the series; the next choice of a finger asks
    // again.
    QMessageBox::critical(
            this, windowTitle(),
            RPCWorker::failedCallText(m_scanner->serviceBusy(),
                                      tr("Error calculating data. Please try again.")),
            QMessageBox::Ok);
}

void NewExpWidget::onRemoveFingerClicked(FingerType::Type finger)
{
    Q_UNUSED(finger)
    auto *panel = qobject_cast<FingerPanel *>(sender());
    if (!panel)
        return;
    if (!askQuestion(this, tr("Question"), tr("Remove finger image?")))
        return;
    // The panel goes after the scanner has removed the picture, and stays if that was refused, so
    // page and scan hold the same pictures. Fewer pictures can mean that some are missing for
    // Analyze again, hence the new prompt.
    if (m_scanner->removeFinger(FingersGridWidget::panelIndex(panel))) {
        m_oneFingerGrid->removePanel(panel);
        showOneFingerPrompt();
    }
}

// --- calibration --------------------------------------------------------------------

void NewExpWidget::calibrationWorking()
{
    // The slot reads both states and expects no particular change, so the constructor and
    // prepare() can call it as well.
    const bool working = m_calibrator->working();
    const bool connected = m_scanner->connected();
    ui->Calibration_StartButton->setEnabled(!working && connected);
    ui->Calibration_StopButton->setEnabled(working);
    ui->Calibration_CancelButton->setEnabled(!working);
    if (working) {
        // A new run starts from an empty page: the notes of the last one, its progress and its
        // picture go, and Reset stays off until the end.
        ui->Calibration_ResetButton->setEnabled(false);
        m_calibrationFailedMessage->hide();
        m_noCalibrationMessage->hide();
        m_cylinderMessage->hide();
        ui->CalibrationProgressBar->setValue(0);
        ui->CalibrationProgressWidget->show();
        m_calibrationPanel->clearImage(tr("No image"));
        m_calibrationPanel->setPanelState(Scanner::NO_STATE);
        return;
    }
    ui->Calibration_ResetButton->setEnabled(connected && DeviceController::instance()->isVM3());
    // The slot also runs while another mode is in use, in the constructor for example; the check
    // keeps it from pulling the focus onto a hidden page.
    if (m_scanner->currentMode() == ExperimentTypes::CALIBRATION_SCAN)
        ui->Calibration_StartButton->setFocus();
}

void NewExpWidget::calibrationImageReceived(int currentScanId)
{
    Q_UNUSED(currentScanId)
    if (!m_calibrator->working())
        return;
    // The signal brings no picture. Picture and histogram are fetched from the device and not from
    // the scanner, since no scan takes place here.
    DeviceController *device = DeviceController::instance();
    const FingerParam *params = device->fingerParameters();
    if (!params)
        return;
    m_calibrationPanel->setImage(device->imageFiltered(), params->spectrum()->counts().data(), true,
                                 true);
}

void NewExpWidget::calibrationProgressChanged()
{
    ui->CalibrationProgressBar->setValue(int(m_calibrator->progress()));
}

void NewExpWidget::waitingCalibrationChanged()
{
    // The note about the metal cylinder is up for as long as the calibrator waits between two
    // cycles; waitCalibration meanwhile renews the seconds in it.
    m_cylinderMessage->setVisible(m_calibrator->waiting());
}

void NewExpWidget::waitCalibration(int seconds)
{
    m_cylinderMessage->setText(cylinderText(seconds));
}

void NewExpWidget::uploadCalibration()
{
    // The whole widget is disabled, because processEvents() below also delivers waiting clicks and
    // keys. Each call needs its endUploadCalibration, or the page stays locked.
    setEnabled(false);
    ui->Calibration_WaitPanel->show();
    m_calibrationPanel->setTransferIndicator(true, false);
    // Lets the wait panel and the transfer sign be painted before the calibrator goes on.
    QCoreApplication::processEvents();
}

void NewExpWidget::downloadParams()
{
    setEnabled(false);
    ui->Calibration_WaitPanel->show();
    // The second flag tells a download from an upload.
    m_calibrationPanel->setTransferIndicator(true, true);
    QCoreApplication::processEvents();
}

void NewExpWidget::endUploadCalibration()
{
    ui->Calibration_WaitPanel->hide();
    m_calibrationPanel->setTransferIndicator(false, false);
    setEnabled(true);
}

void NewExpWidget::endDownloadParams()
{
    // Both transfers lock the page and show the same signs, so one method undoes either.
    endUploadCalibration();
}

void NewExpWidget::completeCalibration(bool ok)
{
    ui->CalibrationProgressWidget->hide();
    m_cylinderMessage->hide();
    // The message blocks until it is closed, so expEnded goes out after the user has read it. A
    // failed run gets no message here, but expEnded is sent with false, and the offline window
    // then stays on this page.
    if (ok)
        QMessageBox::information(this, windowTitle(), tr("Calibration complete."), QMessageBox::Ok);
    emit expEnded(ok, false);
}

void NewExpWidget::errorCalibration(const QString &error)
{
    // A device with nothing to adjust (the emulator) is told as a note, not
    // as an alarm: nothing is wrong.
    if (m_calibrator->nothingToAdjust()) {
        // Each branch hides the other note before it shows its own, so the two do not lie over
        // each other after repeated runs.
        m_calibrationFailedMessage->hide();
        m_noCalibrationMessage->showText(error);
        m_noCalibrationMessage->show();
        return;
    }
    m_noCalibrationMessage->hide();
    m_calibrationFailedMessage->showText(error);
    m_calibrationFailedMessage->show();
}

void NewExpWidget::completeReset()
{
    QMessageBox::information(this, windowTitle(), tr("The device has been reset."),
                             QMessageBox::Ok);
}

void NewExpWidget::on_DeviceInfoButton_clicked()
{
    DeviceController *device = DeviceController::instance();
    QPointer<DeviceInfoDialog> dialog
            = new DeviceInfoDialog(device->chipId(), device->serialNumber(), this);
    // Nothing is read from the dialog after exec(), so no check is needed here: if it is already
    // gone, the QPointer is null, and deleting null does nothing.
    dialog->exec();
    delete dialog;
}

// --- events ---------------------------------------------------------------------

bool NewExpWidget::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true ends the key here, so a focused Scan button does not also take the spacebar
    // as a click. Keys that the handlers do not know, and keys in the remaining modes, go on to
    // the base class.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (m_scanner->currentMode() == ExperimentTypes::FULL_SCAN && fullScanKey(key))
            return true;
        if (m_scanner->currentMode() == ExperimentTypes::STRESSTEST_SCAN && stressTestKey(key))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

bool NewExpWidget::fullScanKey(int key)
{
    // The keys treat the fingers as two rows of five, 0-4 above 5-9. Down from 2 gives 7 and Up
    // from 7 gives 2; Left from 5 crosses to 4. At an edge nothing moves, but the key still counts
    // as handled, so Qt does not use the arrow to move the focus.
    const int f = m_scanner->currentFinger();
    switch (key) {
    case Qt::Key_Space:
        // The key does not go through the button, so the button's disabled state cannot stop it;
        // canScan() must be asked here. Unlike a click, it leaves the current finger as it is for
        // each device type.
        if (m_scanner->canScan())
            m_scanner->scan(-1);
        return true;
    case Qt::Key_Left:
        if (f > 0)
            changeCurrentFinger(f - 1);
        return true;
    case Qt::Key_Right:
        if (f <= 8)
            changeCurrentFinger(f + 1);
        return true;
    case Qt::Key_Up:
        if (f > 4)
            changeCurrentFinger(f - 5);
        return true;
    case Qt::Key_Down:
        if (f <= 4)
            changeCurrentFinger(f + 5);
        return true;
    case Qt::Key_Home:
        changeCurrentFinger(FingerType::FINGER_1R);
        return true;
    case Qt::Key_End:
        changeCurrentFinger(FingerType::FINGER_5L);
        return true;
    default:
        return false;
    }
}

bool NewExpWidget::stressTestKey(int key)
{
    // There are two fingers to move between: Left goes from the right ring finger to the left one,
    // and Right goes back. A current finger other than these two is not moved.
    const int f = m_scanner->currentFinger();
    switch (key) {
    case Qt::Key_Space:
        if (m_scanner->canScan())
            m_scanner->scan(-1);
        return true;
    case Qt::Key_Left:
        if (f == FingerType::FINGER_4R)
            changeCurrentFinger(FingerType::FINGER_4L);
        return true;
    case Qt::Key_Right:
        if (f == FingerType::FINGER_4L)
            changeCurrentFinger(FingerType::FINGER_4R);
        return true;
    // These keys have no place to go with one row of two fingers, but are still taken, so they do
    // not reach the focused button.
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

void NewExpWidget::resizeEvent(QResizeEvent *event)
{
    // The preview and the overlays are in no layout, so after the base class has handled the new
    // size each of them is placed by hand.
    QWidget::resizeEvent(event);
    m_previewWidget->updatePosition();
    for (CustomMessageForm *overlay : overlays())
        overlay->updatePosition();
}
