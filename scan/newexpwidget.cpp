#include "scan/newexpwidget.h"

#include "app/custommessageform.h"
#include "app/productinfo.h"
#include "app/selectdirdialog.h"
#include "calibration/calibrator.h"
#include "calibration/selectdevicedialog.h"
#include "cloud/userdata.h"
#include "device/devicecontroller.h"
#include "device/devicetype.h"
#include "display/fingerpanel.h"
#include "display/fingersgridwidget.h"
#include "document/ellipse.h"
#include "document/fingerparam.h"
#include "document/spectrum.h"
#include "scan/editimagewindow.h"
#include "scan/grabimagepreviewwidget.h"
#include "scan/imageareawidget.h"
#include "ui_newexpwidget.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

namespace {

const char *const promptFingerNames[FingerType::Count] = {
        QT_TRANSLATE_NOOP("FingerType", "Right thumb finger"),
        QT_TRANSLATE_NOOP("FingerType", "Right fore finger"),
        QT_TRANSLATE_NOOP("FingerType", "Right middle finger"),
        QT_TRANSLATE_NOOP("FingerType", "Right ring finger"),
        QT_TRANSLATE_NOOP("FingerType", "Right little finger"),
        QT_TRANSLATE_NOOP("FingerType", "Left thumb finger"),
        QT_TRANSLATE_NOOP("FingerType", "Left fore finger"),
        QT_TRANSLATE_NOOP("FingerType", "Left middle finger"),
        QT_TRANSLATE_NOOP("FingerType", "Left ring finger"),
        QT_TRANSLATE_NOOP("FingerType", "Left little finger"),
};

} // namespace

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

    installEventFilter(this);
    ui->Energy_GetDataButton->installEventFilter(this);
    ui->Params_GetDataButton->installEventFilter(this);

    buildFingerMenus();
    createOverlays();

    m_deviceMissingTimer = new QTimer(this);
    m_deviceMissingTimer->setInterval(7000);
    m_deviceMissingTimer->setSingleShot(true);
    connect(m_deviceMissingTimer, &QTimer::timeout, m_deviceMissingMessage, &QWidget::show);

    ui->ErrorLabel->hide();
    ui->ErrorLabel->setType(InformationLabel::Error);
    ui->ExpcommentWidget->hide();
    ui->WarningCalibrationLabel->setType(InformationLabel::Alert);
    ui->WarningCalibrationLabel->hide();
    ui->WarningCalibrationLabel->setText(ui->WarningCalibrationLabel->text()
                                         + QStringLiteral(" <a href=\"#\">") + tr("Calibrate")
                                         + QStringLiteral("</a>."));
    connect(ui->WarningCalibrationLabel, &QLabel::linkActivated, this,
            [this] { startMode(ExperimentTypes::CALIBRATION_SCAN); });

    m_previewWidget = new GrabImagePreviewWidget(this);

    m_fullScanGrid = new FingersGridWidget(ui->EnergyPage);
    m_fullScanGrid->setupAllFingers(this, SLOT(setCurrentFinger(FingerType::Type)),
                                    SLOT(onEditFingerClicked(FingerType::Type)), nullptr);
    ui->EnergyPageLayout->addWidget(m_fullScanGrid);
    m_stressTestGrid = new FingersGridWidget(ui->ParamsPage);
    m_stressTestGrid->setupRingFingers(this, SLOT(setCurrentFinger(FingerType::Type)),
                                       SLOT(onEditFingerClicked(FingerType::Type)), nullptr);
    ui->ParamsPageLayout->addWidget(m_stressTestGrid);
    // The edit buttons appear with the first image.
    m_fullScanGrid->setEditButtonsVisible(false);
    m_stressTestGrid->setEditButtonsVisible(false);
    ui->EnergyErrorFingersLabel->hide();
    ui->ParamsErrorFingersLabel->hide();

    for (QAbstractButton *button : {ui->TolvaneImportButton, ui->EnergyImportButton,
                                    ui->ParamsImportButton, ui->OneFingerImportButton})
        connect(button, &QAbstractButton::clicked, this, &NewExpWidget::processImportEvent);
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

    if (offline) {
        for (QWidget *widget :
             {ui->EState_CancelButton, ui->Energy_CancelButton, ui->Params_CancelButton,
              ui->OneFinger_CancelButton, ui->Calibration_CancelButton})
            widget->hide();
        const QList<FingersGridWidget *> grids = findChildren<FingersGridWidget *>();
        for (FingersGridWidget *grid : grids)
            grid->setKeepImages(true);
    }

    // The mode pages differ much in width: the stack takes the size of the
    // page shown, not of its widest page.
    connect(ui->stackedWidget, &QStackedWidget::currentChanged, this, [this](int current) {
        for (int i = 0; i < ui->stackedWidget->count(); ++i) {
            const QSizePolicy::Policy policy
                    = i == current ? QSizePolicy::Preferred : QSizePolicy::Ignored;
            ui->stackedWidget->widget(i)->setSizePolicy(policy, policy);
        }
    });
    ui->stackedWidget->setCurrentWidget(ui->EnergyPage);
    addAction(ui->actionSelectDevice);

    connectScanner();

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

    ui->Calibration_WaitPanel->hide();
    m_cylinderMessage->setVisible(m_calibrator->waiting());

    DeviceController *device = DeviceController::instance();
    connect(device, &DeviceController::fanSupportedChanged, this, &NewExpWidget::updateFanButtons);
    connect(device, &DeviceController::fanOnChanged, this, &NewExpWidget::updateFanButtons);
    connect(device, &DeviceController::fanTimerChanged, this, &NewExpWidget::updateFanButtons);
    updateFanButtons();
}

NewExpWidget::~NewExpWidget()
{
    delete ui;
}

void NewExpWidget::buildFingerMenus()
{
    m_allFingersMenu = new QMenu(this);
    for (int finger = 0; finger < FingerType::Count; ++finger) {
        QAction *action = m_allFingersMenu->addAction(FingerType::name(finger));
        action->setProperty("fingertype", finger);
        connect(action, &QAction::triggered, this, &NewExpWidget::scanSpecificFinger);
    }
    m_ringFingersMenu = new QMenu(this);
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
    m_cylinderMessage = new CustomMessageForm(
            CustomMessageForm::Progress, cylinderText(m_calibrator->calibrationInterval() / 1000),
            QString(), this);
    m_preparingMessage = new CustomMessageForm(CustomMessageForm::Progress,
                                               tr("Preparing your results"), patience, this);
    m_recalculatingMessage = new CustomMessageForm(CustomMessageForm::Progress,
                                                   tr("Recalculating fingers"), patience, this);
}

QList<CustomMessageForm *> NewExpWidget::overlays() const
{
    return {m_deviceMissingMessage, m_calibrationFailedMessage, m_cylinderMessage,
            m_preparingMessage, m_recalculatingMessage};
}

QString NewExpWidget::cylinderText(int seconds)
{
    return tr("Please take out the metal cylinder insert, ventilate the area around the glass "
              "electrode and put the metal cylinder insert back.")
           + QStringLiteral("\n\n") + tr("Next cycle will start in %n second(s)", nullptr, seconds);
}

QString NewExpWidget::fingerPromptName(int finger)
{
    if (finger < 0 || finger >= FingerType::Count)
        return QString();
    return QCoreApplication::translate("FingerType", promptFingerNames[finger]);
}

void NewExpWidget::connectScanner()
{
    Scanner *s = m_scanner;
    connect(s, &Scanner::connectedChanged, this, &NewExpWidget::deviceConnected);
    connect(s, &Scanner::isErrorChanged, this, &NewExpWidget::isError);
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
    ui->CommentsTextEdit->clear();
    QWidget *page = nullptr;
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
        m_scanner->startExperiment(type);
        m_previewWidget->hide();
        ui->ExpcommentWidget->hide();
        ui->stackedWidget->setCurrentWidget(ui->CalibrationPage);
        return;
    default:
        return;
    }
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
    for (QLabel *label : {ui->FullScanUserNameLabel, ui->StressTestScanUserNameLabel,
                          ui->EnvironmentUserNameLabel, ui->OneFingerUserNameLabel})
        label->setText(text);
}

bool NewExpWidget::isExperimentRunning() const
{
    return m_scanner->expStarted() || m_calibrator->working();
}

void NewExpWidget::processImportEvent()
{
    const QString directory = SelectDirDialog::getDirectory(
            tr("Select directory containing finger images"), QStringLiteral("*.bmp"), this);
    if (!directory.isEmpty())
        m_scanner->import(directory);
}

// --- mode helpers ---------------------------------------------------------------

FingersGridWidget *NewExpWidget::modeGrid() const
{
    switch (m_scanner->currentMode()) {
    case ExperimentTypes::FULL_SCAN:
        return m_fullScanGrid;
    case ExperimentTypes::STRESSTEST_SCAN:
        return m_stressTestGrid;
    default:
        return nullptr;
    }
}

QLabel *NewExpWidget::promptLabel() const
{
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
        ui->Calibration_StartButton->setEnabled(true);
        ui->Calibration_ResetButton->setEnabled(m_scanner->isVM3());
    } else {
        m_deviceMissingTimer->start();
        ui->DeviceInfoButton->setEnabled(false);
        ui->Calibration_StartButton->setEnabled(false);
        ui->Calibration_ResetButton->setEnabled(false);
    }
    attachFingerMenus();
}

void NewExpWidget::attachFingerMenus()
{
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
    QLabel *label = nullptr;
    if (m_scanner->currentMode() == ExperimentTypes::FULL_SCAN)
        label = ui->EnergyErrorFingersLabel;
    else if (m_scanner->currentMode() == ExperimentTypes::STRESSTEST_SCAN)
        label = ui->ParamsErrorFingersLabel;
    if (!label)
        return;
    if (m_scanner->isErrorFingers()) {
        label->setText(m_scanner->errorFingersString());
        label->show();
    } else {
        label->hide();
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
}

void NewExpWidget::waitSeconds()
{
    if (QLabel *label = modeWaitLabel())
        label->setText(tr("Please wait %1 seconds...").arg(m_scanner->waitSeconds()));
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
    if (FingersGridWidget *grid = modeGrid())
        grid->clearImages();
    canScan();
}

// --- calculation and cancel ---------------------------------------------------

void NewExpWidget::beginCalculate()
{
    m_preparingMessage->show();
    for (QWidget *button : {ui->Energy_NextButton, ui->Params_NextButton, ui->OneFinger_NextButton})
        button->setEnabled(false);
}

void NewExpWidget::endCalculate(bool error)
{
    m_preparingMessage->hide();
    for (QWidget *button : {ui->Energy_NextButton, ui->Params_NextButton, ui->OneFinger_NextButton})
        button->setEnabled(true);
    if (!error) {
        emit expEnded(true, false);
        return;
    }
    QMessageBox::critical(this, windowTitle(), tr("Error calculating data. Please try again."),
                          QMessageBox::Ok);
}

void NewExpWidget::onCancelButtonClicked()
{
    m_scanner->reset();
    emit expEnded(false, true);
}

// --- device ---------------------------------------------------------------------

void NewExpWidget::on_actionSelectDevice_triggered()
{
    DeviceController *device = DeviceController::instance();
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
    const QVariant value = action->property("fingertype");
    const int finger = value.toInt(&ok);
    if (!ok || !value.isValid())
        return;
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
        m_stressTestGrid->setActivePanel(finger == FingerType::FINGER_4L ? 0 : 1);
        break;
    default:
        return;
    }
    promptLabel()->setText(tr("Place your <b>%1</b> on the device lens and either press the "
                              "spacebar or click on <b>Scan</b>.")
                                   .arg(fingerPromptName(finger)));
}

void NewExpWidget::imageReceived(int index)
{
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
    panel->setNoiseLevel(quint8(noiseLevel));
    panel->setEditButtonVisible(true);
    if (ellipse)
        panel->setEllipse(*ellipse);
}

void NewExpWidget::startUploadFinger(int index)
{
    if (FingersGridWidget *grid = modeGrid()) {
        if (FingerPanel *panel = grid->panelByIndex(index))
            panel->setTransferIndicator(true, false);
    }
}

void NewExpWidget::endUploadFinger(int index, bool iserror)
{
    Q_UNUSED(iserror)
    if (FingersGridWidget *grid = modeGrid()) {
        if (FingerPanel *panel = grid->panelByIndex(index))
            panel->setTransferIndicator(false, false);
    }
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
    const int index = FingersGridWidget::panelIndex(panel);
    QPointer<EditImageWindow> window = new EditImageWindow(this);
    Ellipse shown;
    if (panel->ellipse())
        shown.assign(panel->ellipse());
    window->setImage(m_scanner->fingerImage(index), shown);
    const int answer = window->exec();
    if (!window)
        return;
    if (answer == QDialog::Accepted) {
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

// --- events ---------------------------------------------------------------------

bool NewExpWidget::eventFilter(QObject *watched, QEvent *event)
{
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
    const int f = m_scanner->currentFinger();
    switch (key) {
    case Qt::Key_Space:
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
    QWidget::resizeEvent(event);
    m_previewWidget->updatePosition();
    for (CustomMessageForm *overlay : overlays())
        overlay->updatePosition();
}
