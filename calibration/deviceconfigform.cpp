/*
 * Runs a dialog for checking a connected device: single test frames, timed series of frames, and a
 * quality check built on a calibration run. Signals of the device controller drive it; each
 * analysed frame arrives in imageReady, which stores copies for the picture and histogram views
 * and adds a table row during a series. The quality check goes from on_QCStartButton_clicked
 * through the calibrator to completeCalibration, which judges the energies and radius that
 * takeQcValues kept from the latest frame. Whether a check is running is read from the enabled
 * state of its Stop button. The image centre is loaded from the settings on opening and saved on
 * destruction.
 */
#include "calibration/deviceconfigform.h"

#include "ui_deviceconfigform.h"

#include "app/appconfig.h"
#include "app/bidihelpers.h"
#include "app/imagehelpers.h"
#include "app/sharedcolors.h"
#include "app/texthelpers.h"
#include "app/windowhelpers.h"
#include "calibration/calcresultsmodel.h"
#include "calibration/calibrator.h"
#include "calibration/deviceparameterseditor.h"
#include "calibration/spectrumlabels.h"
#include "cloud/rpcworker.h"
#include "device/devicecontroller.h"
#include "device/devicelistentry.h"
#include "device/lumexhardware.h"
#include "display/fingerpanel.h"
#include "display/imagehistogramwidget.h"
#include "document/ellipse.h"
#include "document/fingerparam.h"
#include "document/fingersector.h"
#include "document/spectrum.h"
#include "glow/glowhistogram.h"
#include "glow/glowmath.h"
#include "plot/isolineplot.h"
#include "widgets/baseoutfile.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMessageBox>

namespace {

// Read in the constructor and written back in the destructor.
const QString imageCenterKey = QStringLiteral("device/imageCenter");

// The accepted inner radius of the test cylinder, both ends included, and
// the largest energy disbalance between two halves of its image.
const double qcLowestInnerRadius = 56.0;
const double qcHighestInnerRadius = 58.0;
// The comparison is a strict "greater than", so exactly 10.0 still passes.
const double qcHighestDisbalance = 10.0;
// The charge control follows the power at this share of it.
const double qcChargeControlFactor = 0.99;
// This parameter is read and the next one is written when a quality check passes.
const QString qcPowerParameter = QStringLiteral("power12_volt");
const QString qcChargeParameter = QStringLiteral("fb12_volt");

// Result colours of the quality check.
const QColor &qcInProgressColor = colorDarkGray;
const QColor &qcPassedColor = colorGreen;
const QColor &qcFailedColor = colorRed;
// Neither passed nor failed: used when the device lacks one of the two charge control parameters.
const QColor &qcMissingColor = colorOrange;

// Fixed notation with two decimals, so 57.128 becomes "57.13".
QString configFormNumber(double value)
{
    return QString::number(value, 'f', 2);
}

// The mean energy of four stat sectors.
double configFormSectorMean(const QList<FingerSector *> &sectors, int a, int b, int c, int d)
{
    return (sectors.at(a)->energyI() + sectors.at(b)->energyI() + sectors.at(c)->energyI()
            + sectors.at(d)->energyI())
           * 0.25;
}

} // namespace

// The order matters in several places. setupUi connects the on_ slots by object name, so they
// react to changes made further down, and processConnection comes last because it touches widgets
// and objects created before it.
DeviceConfigForm::DeviceConfigForm(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DeviceConfigForm)
    , resultsModel(new CalcResultsModel(this))
{
    ui->setupUi(this);
    // An accepted close deletes the dialog, so it must be created with new and not used by its
    // opener after closing.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);

    // The exclusive group keeps one palette action checked at a time. The tool buttons take over
    // their action's state, and its triggered signal ends in showPalette.
    auto *paletteGroup = new QActionGroup(this);
    paletteGroup->setExclusive(true);
    paletteGroup->addAction(ui->actionShowOriginalImage);
    paletteGroup->addAction(ui->actionShowOldPalette);
    paletteGroup->addAction(ui->actionShowNewPalette);
    ui->ShowOriginalImageButton->setDefaultAction(ui->actionShowOriginalImage);
    ui->ShowOldPaletteButton->setDefaultAction(ui->actionShowOldPalette);
    ui->ShowNewPaletteButton->setDefaultAction(ui->actionShowNewPalette);

    auto *editor = new DeviceParametersEditor(this);
    editor->setWindowTitle(windowTitle());
    editor->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    ui->DeviceParametersLayout->addWidget(editor);

    mainPanel = FingerPanel::createWithStatus(this, FingerType::Type(-1), nullptr, nullptr, nullptr,
                                              nullptr);
    mainPanel->setShowFingerName(false);
    mainPanel->setShowSectors(false);
    // Set before imageCenterChanged is connected, so the spin boxes are filled by hand below.
    // Without a stored centre it is (0, 0).
    mainPanel->setImageCenter(AppConfig::instance()->value(imageCenterKey, QPoint(0, 0)).toPoint());
    ui->FPanelLayout->insertWidget(0, mainPanel);
    // Both boxes are blocked while they take over the panel's centre. Otherwise a move from (10,
    // 20) to (30, 40) would first change X, and updateImageCenter would send the mixed point (30,
    // 20) back to the panel.
    connect(mainPanel, &FingerPanel::imageCenterChanged, this, [this] {
        const QSignalBlocker blockX(ui->ImageCenterX);
        const QSignalBlocker blockY(ui->ImageCenterY);
        ui->ImageCenterX->setValue(mainPanel->imageCenter().x());
        ui->ImageCenterY->setValue(mainPanel->imageCenter().y());
    });
    ui->ImageCenterX->setValue(mainPanel->imageCenter().x());
    ui->ImageCenterY->setValue(mainPanel->imageCenter().y());
    connect(ui->ImageCenterX, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &DeviceConfigForm::updateImageCenter);
    connect(ui->ImageCenterY, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &DeviceConfigForm::updateImageCenter);
    // A spin box may have clamped the stored value to its range; this gives the panel the point
    // the boxes really show.
    updateImageCenter();

    // Created without a parent; the layout gives it one when it is inserted, and that parent then
    // deletes it. The isoline plot below is handled the same way.
    histogramWidget = new ImageHistogramWidget;
    histogramWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(histogramWidget, &ImageHistogramWidget::histogramSelected, this,
            &DeviceConfigForm::histogramSelected);
    ui->SpectrumLayout->insertWidget(0, histogramWidget);

    ui->tabWidget->setCurrentIndex(0);
    ui->SerieTable->setModel(resultsModel);
    // Each column as wide as its title and values.
    ui->SerieTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    isolinePlot = new IsolinePlot;
    ui->IsolineLayout->addWidget(isolinePlot);

    calibrator = new Calibrator(this);
    calibrator->setOffline(true);

    // The connecting hint is red while the window is active.
    QPalette hint = ui->ConnectingLabel->palette();
    hint.setColor(QPalette::Active, QPalette::WindowText, QColor(0xAA0000));
    hint.setColor(QPalette::Inactive, QPalette::WindowText, Qt::black);
    hint.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x787878));
    ui->ConnectingLabel->setPalette(hint);

    // The controller is a shared instance that is not owned here. Connections with this dialog or
    // one of its widgets at either end are dropped by Qt when that object is destroyed.
    DeviceController *controller = DeviceController::instance();
    connect(controller, &DeviceController::connectedChanged, this,
            &DeviceConfigForm::processConnection);
    connect(controller, &DeviceController::connecting, ui->ConnectingLabel, &QWidget::setVisible);
    connect(controller, &DeviceController::busyChanged, this, &DeviceConfigForm::processBusy);
    connect(controller, &DeviceController::imageReady, this, &DeviceConfigForm::imageReady);
    connect(ui->StopSerieButton, &QAbstractButton::clicked, controller,
            [controller] { controller->stopSerie(); });
    connect(controller, &DeviceController::isSerieChanged, this, &DeviceConfigForm::isSerieChanged);
    connect(controller, &DeviceController::serieCounterChanged, this,
            &DeviceConfigForm::serieCounterChanged);
    connect(controller, &DeviceController::serieMaxCounterChanged, this,
            &DeviceConfigForm::serieCounterChanged);
    // The noise settings are bound in both directions. The loop ends by itself, because the check
    // box and the spin box emit their signals on a real change alone, so a value echoed by the
    // controller stops there.
    connect(controller, &DeviceController::fixedNoiseLevelChanged, this, [this, controller] {
        ui->FixedNoiseLevelCheck->setChecked(controller->fixedNoiseLevel());
    });
    connect(ui->FixedNoiseLevelCheck, &QAbstractButton::toggled, controller,
            &DeviceController::setFixedNoiseLevel);
    connect(controller, &DeviceController::noiseLevelChanged, this,
            [this, controller] { ui->NoiseLevelSpin->setValue(controller->noiseLevel()); });
    connect(ui->NoiseLevelSpin, QOverload<int>::of(&QSpinBox::valueChanged), controller,
            &DeviceController::setNoiseLevel);
    ui->FixedNoiseLevelCheck->setChecked(controller->fixedNoiseLevel());
    ui->NoiseLevelSpin->setValue(controller->noiseLevel());

    // The view toggles can be used before the first frame arrives, so the histograms start with
    // zero counts.
    unfilteredSpectrum.fill(0);
    filteredSpectrum.fill(0);

    {
        // Without the blocker, a change of the current text during filling could reach
        // on_HardwareCombo_currentTextChanged and overwrite the preferred hardware that is read
        // just below.
        const QSignalBlocker blocker(ui->HardwareCombo);
        for (LumexHardware *hardware : controller->hardwareList())
            ui->HardwareCombo->addItem(
                    QIcon(QStringLiteral(":/images/icons/") + hardware->iconName()),
                    hardware->name());
    }
    // A changed device list matters here just for the hardware now selected; the lists of the
    // others are read when they are chosen.
    connect(controller, &DeviceController::hardwareItemListChanged, this,
            [this](const QString &hardwareName) {
                if (ui->HardwareCombo->currentText() == hardwareName)
                    refreshHardwareItems();
            });
    if (!controller->prefferedHardware().isEmpty())
        ui->HardwareCombo->setCurrentText(controller->prefferedHardware());
    // Called explicitly because setCurrentText emits nothing when the text is already current or
    // not found, and then the device list would not be filled.
    refreshHardwareItems();
    if (!controller->prefferedHardwareName().isEmpty())
        ui->HardwareItemCombo->setCurrentText(controller->prefferedHardwareName());
    // The first entry stands for no preference, so there is no device to pick.
    ui->HardwareItemCombo->setEnabled(ui->HardwareCombo->currentIndex() != 0);
    controller->connectWebHardware();

    ui->ConnectingLabel->hide();
    {
        const QSignalBlocker blocker(ui->actionShowOldPalette);
        ui->actionShowOldPalette->setChecked(true);
    }
    ui->QCProgressBar->hide();
    // Has to happen before processConnection below, which takes an enabled Stop button for a
    // running check.
    ui->QCStopButton->setEnabled(false);
    ui->QCResultsWidget->hide();

    qcPanel = new FingerPanel(this);
    qcPanel->setNoImageText(QString());
    qcPanel->setNoImageFile(QString());
    qcPanel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    qcPanel->setShowSectors(false);
    qcPanel->setShowContours(false);
    qcPanel->setShowEllipse(false);
    qcPanel->setShowFingerName(false);
    ui->QCLayout->insertWidget(2, qcPanel);

    connect(calibrator, &Calibrator::waitingChanged, this,
            &DeviceConfigForm::waitingCalibrationChanged);
    connect(calibrator, &Calibrator::wait, this, &DeviceConfigForm::waitCalibration);
    connect(calibrator, &Calibrator::progressChanged, this,
            &DeviceConfigForm::calibrationProgressChanged);
    connect(calibrator, &Calibrator::complete, this, &DeviceConfigForm::completeCalibration);
    connect(calibrator, &Calibrator::error, this, &DeviceConfigForm::errorCalibration);
    ui->CalibrationMessageLabel->setVisible(calibrator->waiting());

    // connectedChanged reports later changes, so the state at opening is applied here.
    processConnection();
}

DeviceConfigForm::~DeviceConfigForm()
{
    // The panel is a child of the dialog and is still alive here; child widgets are deleted later,
    // by the base class destructor.
    AppConfig::instance()->setValue(imageCenterKey, mainPanel->imageCenter());
    delete ui;
}

// Brings labels and buttons in line with the connection. It runs once from the constructor and
// again at every connection change, and in both cases it resets the series controls and hides old
// check results.
void DeviceConfigForm::processConnection()
{
    DeviceController *controller = DeviceController::instance();
    if (controller->connected()) {
        ui->ChipIDLabel->setText(controller->chipId());
        ui->SerialNumberLabel->setText(controller->serialNumber());
        const QSize size = controller->imageSize();
        ui->ImageCenterX->setEnabled(true);
        ui->ImageCenterY->setEnabled(true);
        // Lowering the maximum clamps the value and emits valueChanged, so the panel's centre
        // follows: with an image 640 wide, an X of 700 becomes 640.
        ui->ImageCenterX->setMaximum(size.width());
        ui->ImageCenterY->setMaximum(size.height());
        ui->QCStartButton->setEnabled(true);
    } else {
        ui->ChipIDLabel->setText(tr("Device not connected"));
        ui->SerialNumberLabel->clear();
        ui->ImageCenterX->setEnabled(false);
        ui->ImageCenterY->setEnabled(false);
        ui->QCStartButton->setEnabled(false);
    }
    ui->StopSerieButton->setEnabled(false);
    ui->SerieResultsButton->setEnabled(false);
    ui->SerieNumImagesLabel->hide();
    processBusy();
    // A check cannot outlive a connection change. The Stop slot halts the calibrator and sets the
    // Start button from the current connection state.
    if (qcRunning())
        on_QCStopButton_clicked();
    ui->QCResultsWidget->hide();
}

void DeviceConfigForm::processBusy()
{
    DeviceController *controller = DeviceController::instance();
    // A series is tested separately from busy, so that a pause between two of its frames does not
    // enable these buttons.
    const bool idle = controller->connected() && !controller->busy() && !controller->isSerie();
    ui->GetImageButton->setEnabled(idle);
    ui->StartSerie->setEnabled(idle);
    ui->ReadParamsButton->setEnabled(idle);
}

// Handles every frame the controller announces, including those taken for a calibration. The work
// has two parts: values for the quality check are taken from any frame with parameters, while the
// rest of the dialog is updated for frames with this dialog's scan id.
void DeviceConfigForm::imageReady(int currentScanId)
{
    DeviceController *controller = DeviceController::instance();
    const FingerParam *param = controller->fingerParameters();
    if (!param)
        return;

    if (calibrator->working())
        qcPanel->setImage(controller->imageFiltered(), param->spectrumFiltered()->counts().data(),
                          true, true);
    // Done before the scan id test, so frames requested under another id count for the check too.
    // The sector labels further down also read the values stored here.
    takeQcValues();

    if (currentScanId != ScanId)
        return;

    // Deep copies, because the dialog redraws these pictures when the user switches views, which
    // may be after the controller has moved on to another frame.
    unfilteredImage = controller->image().copy();
    filteredImage = controller->imageFiltered().copy();
    unfilteredSpectrum = param->spectrum()->counts();
    filteredSpectrum = param->spectrumFiltered()->counts();
    refreshSpectrumView();
    mainPanel->setFingerParam(param);
    refreshImageView();
    if (param->noiseLevel() != mainPanel->noiseLevel())
        mainPanel->setNoiseLevel(param->noiseLevel());

    const QSize size = controller->imageSize();
    const Ellipse *ellipse = param->ellipse();
    ui->MainImageSizeLabel->setText(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()));
    ui->EllipseDimensionsLabel->setText(QStringLiteral("%1x%2").arg(
            configFormNumber(ellipse->axisA()), configFormNumber(ellipse->axisB())));
    // The smaller half-axis is the radius of the largest circle inside the ellipse: 57.2 and 56.8
    // give "56.80".
    ui->InnerCircleRadiusLabel->setText(configFormNumber(qMin(ellipse->axisA(), ellipse->axisB())));
    ui->MainAreaLabel->setText(QString::number(param->area()));
    ui->NormAreaLabel->setText(configFormNumber(param->normArea()));
    ui->MainEnergyLabel->setText(configFormNumber(param->intensity() * 4.0 * 0.000001));
    ui->MainMidIntensityLabel->setText(configFormNumber(param->midIntensity()));
    ui->InnerContourLengthLabel->setText(configFormNumber(param->innerContourLength()));
    ui->InnerContourRadiusLabel->setText(configFormNumber(param->innerContourRadius()));
    ui->OuterContourLengthLabel->setText(configFormNumber(param->outerContourLength()));
    ui->OuterContourRadiusLabel->setText(configFormNumber(param->outerContourRadius()));
    ui->CoeffEntropyLabel->setText(configFormNumber(param->coeffEntropy()));
    ui->OuterFormCoeffLabel->setText(configFormNumber(param->outerFormCoeff()));
    // The same test as in takeQcValues, so the labels are written when the energies come from this
    // very frame. With another number of sectors they keep their earlier texts.
    if (param->statSectorList().size() == 16) {
        ui->TopSectorEnergyLabel->setText(configFormNumber(qcTopEnergy));
        ui->BottomSectorEnergyLabel->setText(configFormNumber(qcBottomEnergy));
        ui->LeftSectorEnergyLabel->setText(configFormNumber(qcLeftEnergy));
        ui->RightSectorEnergyLabel->setText(configFormNumber(qcRightEnergy));
        ui->TBDifferenceLabel->setText(
                configFormNumber(disbalancePercent(qcTopEnergy, qcBottomEnergy, true)));
        ui->LRDifferenceLabel->setText(
                configFormNumber(disbalancePercent(qcLeftEnergy, qcRightEnergy, true)));
    }

    SpectrumLabels::fitWidth(ui->ParamsContainerWidget, ui->BaseParamsWidget,
                             QStringLiteral("000"));
    histogramWidget->setColorTable(mainPanel->colorTable(), true);
    isolinePlot->setContours(param->contour(), size.width(), ellipse->theta());

    // Single frames are shown but not collected; a row is added while a series runs. The radius
    // loses its fraction, so 56.8 is listed as 56.
    if (controller->isSerie())
        resultsModel->addRow(param->area(), param->midIntensity(),
                             int(qMin(ellipse->axisA(), ellipse->axisB())));
}

// Averages the sixteen sectors in four groups of four, each sector used once. The top group wraps
// round the start of the list (14, 15, 0, 1). With any other sector count the previous energies
// stay, while the radius is replaced for each frame. The caller must have checked that the
// controller has finger parameters.
void DeviceConfigForm::takeQcValues()
{
    const FingerParam *param = DeviceController::instance()->fingerParameters();
    const QList<FingerSector *> sectors = param->statSectorList();
    if (sectors.size() == 16) {
        qcTopEnergy = configFormSectorMean(sectors, 0, 1, 14, 15);
        qcBottomEnergy = configFormSectorMean(sectors, 6, 7, 8, 9);
        qcLeftEnergy = configFormSectorMean(sectors, 10, 11, 12, 13);
        qcRightEnergy = configFormSectorMean(sectors, 2, 3, 4, 5);
    }
    qcInnerRadius = param->innerContourRadius();
}

void DeviceConfigForm::refreshImageView()
{
    // The toggle picks the picture, but the filtered counts go along with either one.
    mainPanel->setImage(ui->ShowNonFilteredImageButton->isChecked() ? unfilteredImage
                                                                    : filteredImage,
                        filteredSpectrum.data(), true, true);
    histogramWidget->setColorTable(mainPanel->colorTable(), true);
}

void DeviceConfigForm::refreshSpectrumView()
{
    // Bound by reference to one of the two members, so the data pointer passed on below stays
    // valid after this method returns.
    const Histogram &h
            = ui->ShowFilteredSpectrumButton->isChecked() ? filteredSpectrum : unfilteredSpectrum;
    histogramWidget->setHistogram(mainPanel->colorTable(), h.data());
    SpectrumLabels::showLevels(h.data(), ui->SpectrumMaxIntesityLabel, ui->SpectrumMinIntesityLabel,
                               ui->SpectrumMeanIntesityLabel, ui->SpectrumPeakIntesityLabel,
                               ui->SpectrumWidthLabel);
    // A position picked in the previous histogram no longer applies, so the position labels are
    // reset.
    histogramSelected(-1);
}

void DeviceConfigForm::on_GetImageButton_clicked()
{
    // Requested under this dialog's scan id, so that imageReady lets the result through to the
    // views.
    DeviceController::instance()->getImage(ScanId, -1);
}

void DeviceConfigForm::on_StartSerie_clicked()
{
    // The interval is scaled by 1000: an entry of 5 is passed as 5000.
    DeviceController::instance()->startSerie(ui->SerieIntervalSpin->value() * 1000,
                                             ui->SerieNumImagesSpin->value(), ScanId, 0, 5);
}

// Switches the series controls at both ends of a series. Results are cleared at the start of the
// next series and not at the end of the last one, so they stay available for viewing and export in
// between.
void DeviceConfigForm::isSerieChanged()
{
    if (DeviceController::instance()->isSerie()) {
        ui->StopSerieButton->setEnabled(true);
        ui->SerieResultsButton->setEnabled(false);
        ui->ExportSerieResultsButton->setEnabled(false);
        resultsModel->clear();
        ui->SerieNumImagesLabel->clear();
        ui->SerieNumImagesLabel->show();
    } else {
        ui->StopSerieButton->setEnabled(false);
        ui->SerieResultsButton->setEnabled(true);
        ui->ExportSerieResultsButton->setEnabled(true);
        ui->SerieNumImagesLabel->hide();
        // The summary is calculated once at the end, over the rows imageReady has collected.
        resultsModel->calculate();
    }
    // The idle test includes the series state, so the capture buttons must be updated here as well
    // as on busyChanged.
    processBusy();
}

// Connected to the counter and to the maximum, so the text, such as "3/10", is right whichever of
// them changes first.
void DeviceConfigForm::serieCounterChanged()
{
    DeviceController *controller = DeviceController::instance();
    ui->SerieNumImagesLabel->setText(QStringLiteral("%1/%2")
                                             .arg(controller->serieCounter())
                                             .arg(controller->serieMaxCounter()));
}

void DeviceConfigForm::histogramSelected(int index)
{
    SpectrumLabels::showPosition(index, histogramWidget, ui->SpectrumHistogramIntesityLabel,
                                 ui->SpectrumHistogramPixelCountLabel, tr("No"));
    SpectrumLabels::fitWidth(ui->SpectrumParamsContainerWidget, ui->SpectrumParamsWidget,
                             QStringLiteral("00"));
}

void DeviceConfigForm::on_CopyToClipBoardButton_clicked()
{
    // The picture is rendered with or without sectors, just as the panel shows it now.
    QApplication::clipboard()->setPixmap(mainPanel->renderPixmap(mainPanel->showSectors()),
                                         QClipboard::Clipboard);
}

void DeviceConfigForm::on_SaveAsPictureButton_clicked()
{
    const QString fileName = getSaveFileNameRemembered(
            this, tr("Save as picture"), QStringLiteral("image.png"), tr("PNG files (*.png)"));
    // An empty name means no file was chosen.
    if (fileName.isEmpty())
        return;
    // Without a picture there is nothing to write.
    const QPixmap pixmap = mainPanel->renderPixmap(mainPanel->showSectors());
    if (pixmap.isNull())
        return;
    // The writer uses the path it is handed, not fileName, so the helper decides where the data
    // goes.
    saveFileOrWarn(this, tr("Save as picture"), fileName,
                   [&pixmap](const QString &path) { return savePictureFile(path, pixmap); });
}

void DeviceConfigForm::on_ShowContoursButton_clicked(bool checked)
{
    mainPanel->setShowContours(checked);
}

void DeviceConfigForm::on_SerieResultsButton_clicked()
{
    ui->tabWidget->setCurrentWidget(ui->ResultsTab);
}

void DeviceConfigForm::on_ExportSerieResultsButton_clicked()
{
    QSharedPointer<BaseOutFile> out;
    // The helper fills the pointer on success; on false nothing is exported.
    if (!chooseExportFileOrWarn(out, this, QStringLiteral("params.csv")))
        return;
    resultsModel->exportTo(*out);
    // Has to follow exportTo, since it completes the file the rows were written to.
    finishExportFile(out, this);
}

void DeviceConfigForm::on_ShowImageCenterButton_clicked(bool checked)
{
    mainPanel->setShowCenter(checked);
}

void DeviceConfigForm::on_ReadParamsButton_clicked()
{
    DeviceController::instance()->readParams();
}

void DeviceConfigForm::on_actionShowOriginalImage_triggered()
{
    showPalette(GREY_IMAGE);
}

void DeviceConfigForm::on_actionShowOldPalette_triggered()
{
    showPalette(ENERGY_PALETTE);
}

void DeviceConfigForm::on_actionShowNewPalette_triggered()
{
    showPalette(CONTRAST_PALETTE);
}

// The panel changes first, because the histogram then takes its colours from the panel's new
// table.
void DeviceConfigForm::showPalette(int palette)
{
    mainPanel->setShowImagePalette(palette);
    histogramWidget->setColorTable(mainPanel->colorTable(), true);
}

void DeviceConfigForm::on_ShowFilteredSpectrumButton_toggled(bool)
{
    // Redraws from the stored counts; no new frame is taken.
    refreshSpectrumView();
}

void DeviceConfigForm::on_ShowNonFilteredImageButton_toggled(bool)
{
    refreshImageView();
}

// Stores the chosen hardware and rebuilds the device list for it. The first entry clears both the
// hardware and the device name, and returns before the rebuild since there are no devices to
// offer.
void DeviceConfigForm::on_HardwareCombo_currentTextChanged(const QString &arg1)
{
    DeviceController *controller = DeviceController::instance();
    if (ui->HardwareCombo->currentIndex() == 0) {
        controller->setPrefferedHardwareAndName(QString(), QString());
        ui->HardwareItemCombo->setEnabled(false);
        ui->HardwareItemCombo->setCurrentIndex(0);
        return;
    }
    controller->setPrefferedHardware(arg1);
    refreshHardwareItems();
    ui->HardwareItemCombo->setEnabled(true);
}

// Covers the first entry (0) and an empty selection (-1), both of which mean no preferred device.
// For a real entry the name held as item data is stored, not the visible "title (id)" text.
void DeviceConfigForm::on_HardwareItemCombo_currentIndexChanged(int index)
{
    DeviceController *controller = DeviceController::instance();
    if (index <= 0)
        controller->setPrefferedHardwareName(QString());
    else
        controller->setPrefferedHardwareName(ui->HardwareItemCombo->currentData().toString());
}

// Rebuilds the device list for the hardware selected in the other combo and tries to select the
// preferred device again.
void DeviceConfigForm::refreshHardwareItems()
{
    DeviceController *controller = DeviceController::instance();
    {
        // While the entries are removed the index falls back to 0. Unblocked, that would run the
        // slot below and erase the preferred name before findData looks for it.
        const QSignalBlocker blocker(ui->HardwareItemCombo);
        // Entry 0, the one for no preference, is kept.
        while (ui->HardwareItemCombo->count() > 1)
            ui->HardwareItemCombo->removeItem(1);
        if (ui->HardwareCombo->currentIndex() != 0) {
            for (LumexHardware *hardware : controller->hardwareList()) {
                if (hardware->name() != ui->HardwareCombo->currentText())
                    continue;
                for (const DeviceListEntry &entry : hardware->items())
                    ui->HardwareItemCombo->addItem(
                            QStringLiteral("%1 (%2)").arg(entry.title, entry.id), entry.name);
                break;
            }
            const int preferred
                    = ui->HardwareItemCombo->findData(controller->prefferedHardwareName());
            // findData returns -1 when the preferred device is not in the list; the selection then
            // stays as it is.
            if (preferred >= 0)
                ui->HardwareItemCombo->setCurrentIndex(preferred);
        }
    }
    // The index signal was blocked during the rebuild, so the slot is called by hand to make the
    // controller's preferred name match what the combo shows.
    on_HardwareItemCombo_currentIndexChanged(ui->HardwareItemCombo->currentIndex());
}

void DeviceConfigForm::updateImageCenter()
{
    const QPoint center(ui->ImageCenterX->value(), ui->ImageCenterY->value());
    // Leaves the panel alone when the boxes already agree with it, which avoids a needless redraw
    // and echo.
    if (center != mainPanel->imageCenter())
        mainPanel->setImageCenter(center);
}

// The Stop button doubles as the running flag, so enabling or disabling it also changes how
// closing and connection changes are handled. isEnabled is false when a parent is disabled too, so
// the button must stay outside DevicePanelWidget, which is disabled during a check.
bool DeviceConfigForm::qcRunning() const
{
    return ui->QCStopButton->isEnabled();
}

void DeviceConfigForm::setResult(QLabel *label, const QColor &color, const QString &text)
{
    setWidgetTextColor(label, color);
    label->setText(text);
}

void DeviceConfigForm::on_QCStartButton_clicked()
{
    // Values from earlier frames must not decide the new check. Should no frame arrive, the radius
    // of 0 lies below 56 and the radius test fails.
    qcTopEnergy = qcBottomEnergy = qcLeftEnergy = qcRightEnergy = qcInnerRadius = 0.0;
    // Keeps the user from operating the device panel while the calibrator uses the device.
    ui->DevicePanelWidget->setEnabled(false);
    ui->QCProgressBar->setValue(0);
    ui->QCProgressBar->show();
    ui->QCStartButton->setEnabled(false);
    ui->QCStopButton->setEnabled(true);
    ui->QCResultsWidget->show();
    for (QLabel *label : {ui->QCCalibrationLabel, ui->QCInnerEllipseLabel, ui->QCEnergyBalanceLabel,
                          ui->QCChargeControlLabel, ui->QCSubmitToDatabaseLabel})
        setResult(label, qcInProgressColor, tr("In progress..."));
    qcPanel->clearImage(tr("No image"));
    if (qcPanel->panelState() != Scanner::NO_STATE)
        qcPanel->setPanelState(Scanner::NO_STATE);
    // Started last, so that any signal it sends while starting finds the check marked as running
    // and the result lines already reset.
    calibrator->start();
}

// Ends a check in three cases: the user's click, a connection change and the end of a calibration.
// It therefore restores the controls without assuming that the calibrator is still at work.
void DeviceConfigForm::on_QCStopButton_clicked()
{
    ui->DevicePanelWidget->setEnabled(true);
    ui->QCProgressBar->hide();
    ui->QCStartButton->setEnabled(DeviceController::instance()->connected());
    ui->QCStopButton->setEnabled(false);
    // A run that has already ended needs no stop request.
    if (calibrator->working())
        calibrator->stop();
    ui->CalibrationMessageLabel->hide();
}

void DeviceConfigForm::waitingCalibrationChanged()
{
    ui->CalibrationMessageLabel->setVisible(calibrator->waiting());
}

void DeviceConfigForm::waitCalibration(int seconds)
{
    // The whole text is rebuilt for each signal, and %n picks the plural form that fits the number
    // of seconds.
    ui->CalibrationMessageLabel->setText(
            tr("Please take out the metal cylinder insert, ventilate the area around the glass "
               "electrode and put the metal cylinder insert back.")
            + QStringLiteral("\n\n")
            + tr("Next cycle will start in %n second(s)", nullptr, seconds));
}

void DeviceConfigForm::calibrationProgressChanged()
{
    // The fraction is cut off, so 99.9 shows as 99.
    ui->QCProgressBar->setValue(int(calibrator->progress()));
}

void DeviceConfigForm::errorCalibration(const QString &error)
{
    // Changes the calibration line alone; the buttons and the panel are restored in
    // on_QCStopButton_clicked.
    setResult(ui->QCCalibrationLabel, qcFailedColor, error);
}

// Judges a finished calibration in steps. A successful run leads to the radius and energy balance
// tests; when both pass, the charge control value is written and the device is registered. Success
// or not, the controls are restored at the end.
void DeviceConfigForm::completeCalibration(bool ok)
{
    if (ok) {
        setResult(ui->QCCalibrationLabel, qcPassedColor, tr("Passed"));

        // Uses the radius of the latest frame: 56.0 and 58.0 pass, 58.1 does not.
        const bool radiusPassed
                = qcInnerRadius >= qcLowestInnerRadius && qcInnerRadius <= qcHighestInnerRadius;
        if (radiusPassed)
            setResult(ui->QCInnerEllipseLabel, qcPassedColor, tr("Passed"));
        else
            setResult(ui->QCInnerEllipseLabel, qcFailedColor,
                      tr("Wrong inner radius: %1").arg(int(qcInnerRadius)));

        bool balancePassed = false;
        // Top against bottom is tested first; left against right follows when that passes, so the
        // single result line names one failure at most.
        const double topBottom = disbalancePercent(qcTopEnergy, qcBottomEnergy, true);
        if (topBottom > qcHighestDisbalance) {
            setResult(ui->QCEnergyBalanceLabel, qcFailedColor,
                      numbersInText(tr("Wrong energy balance between the top and bottom parts of "
                                       "the image %1 (%2/%3)")
                                            .arg(percentValueText(int(topBottom)))
                                            .arg(configFormNumber(qcTopEnergy),
                                                 configFormNumber(qcBottomEnergy))));
        } else {
            const double leftRight = disbalancePercent(qcLeftEnergy, qcRightEnergy, true);
            if (leftRight > qcHighestDisbalance) {
                setResult(ui->QCEnergyBalanceLabel, qcFailedColor,
                          numbersInText(tr("Wrong energy balance between the left and right "
                                           "parts of the image %1 (%2/%3)")
                                                .arg(percentValueText(int(leftRight)))
                                                .arg(configFormNumber(qcLeftEnergy),
                                                     configFormNumber(qcRightEnergy))));
            } else {
                setResult(ui->QCEnergyBalanceLabel, qcPassedColor, tr("Passed"));
                balancePassed = true;
            }
        }

        if (radiusPassed && balancePassed) {
            DeviceController *controller = DeviceController::instance();
            // Both are needed, one to read and one to write.
            if (controller->parameterExists(qcPowerParameter)
                && controller->parameterExists(qcChargeParameter)) {
                // Rounded to the nearest whole number: a power of 210 gives 207.9 and is set as
                // 208.
                const int value = qRound(controller->parameter(qcPowerParameter).toDouble()
                                         * qcChargeControlFactor);
                controller->setParameter(qcChargeParameter, value);
                controller->writeParameters();
                setResult(ui->QCChargeControlLabel, qcPassedColor,
                          tr("New value set: %1").arg(value));
            } else {
                // Missing parameters do not fail the check; registration and the final message
                // still follow.
                setResult(ui->QCChargeControlLabel, qcMissingColor, tr("Parameters do not exist"));
            }

            const int registered = calibrator->rpcWorker()->addDeviceToDatabase(
                    controller->chipId(), controller->serialNumber(), controller->deviceName());
            // 0 and 1 both count as passed, since a device already registered is no problem. 2 is
            // an unknown type, and any other value is treated as a failed call whose text depends
            // on whether the service was busy.
            switch (registered) {
            case 0:
                setResult(ui->QCSubmitToDatabaseLabel, qcPassedColor, tr("Success"));
                break;
            case 1:
                setResult(ui->QCSubmitToDatabaseLabel, qcPassedColor,
                          tr("Already present in database"));
                break;
            case 2:
                setResult(ui->QCSubmitToDatabaseLabel, qcFailedColor, tr("Unknown device type"));
                break;
            default:
                setResult(ui->QCSubmitToDatabaseLabel, qcFailedColor,
                          RPCWorker::failedCallText(calibrator->rpcWorker()->lastCallBusy(),
                                                    tr("Error")));
                break;
            }
            // This box runs its own event loop, so the check still counts as running until the
            // user dismisses it and the Stop slot below is reached.
            QMessageBox::information(this, windowTitle(), tr("QC Check passed."));
        } else {
            // These two steps were not carried out, so their "In progress..." texts are removed.
            ui->QCChargeControlLabel->clear();
            ui->QCSubmitToDatabaseLabel->clear();
        }
    }
    on_QCStopButton_clicked();
}

// An accepted close deletes the dialog and, with it, the calibrator it owns, so closing is refused
// until the check has been stopped.
void DeviceConfigForm::closeEvent(QCloseEvent *event)
{
    if (qcRunning()) {
        QMessageBox::information(this, windowTitle(), tr("Please stop the QC Check."));
        event->ignore();
        return;
    }
    event->accept();
}

void DeviceConfigForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    // The base class still gets every event, including the language change handled above.
    QDialog::changeEvent(event);
}
