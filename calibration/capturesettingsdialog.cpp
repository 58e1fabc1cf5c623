/*
 * Drives a dialog that takes single test frames from the device and shows the picture, its
 * measured values, its spectrum and the position of the ellipse. A request goes to the shared
 * device controller under the dialog's own scan id, and the result comes back through the
 * controller's signal to imageReady(), which refills the panel, labels, histogram and ellipse
 * widget. The finger panel must receive a frame first, because the sectors and the colour table
 * used by the other widgets are read back from it. Ellipse settings are edited in place on the
 * controller's object, so changes take effect without an OK step.
 */
#include "calibration/capturesettingsdialog.h"

#include "ui_capturesettingsdialog.h"

#include "app/imagehelpers.h"
#include "app/windowhelpers.h"
#include "calibration/deviceparameterseditor.h"
#include "calibration/ellipsepositionwidget.h"
#include "calibration/ellipsepossettings.h"
#include "calibration/spectrumlabels.h"
#include "device/devicecontroller.h"
#include "display/fingerpanel.h"
#include "display/imagehistogramwidget.h"
#include "document/ellipse.h"
#include "document/fingerparam.h"
#include "document/spectrum.h"
#include "glow/glowhistogram.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QFontMetrics>
#include <QtMath>

namespace {

// Tags this dialog's requests; imageReady() compares it to tell its own frames from those asked
// for elsewhere.
const int captureDialogScanId = 1;

// Fixes two decimals, so 5 gives "5.00" and 0.004 gives "0.00". QString::number uses a decimal
// point whatever the interface language.
QString captureDialogNumber(double value)
{
    return QString::number(value, 'f', 2);
}

} // namespace

// Builds the widgets first, then binds the settings, then connects the controller, and asks for a
// frame last, because the reaction to a frame touches nearly everything created here.
CaptureSettingsDialog::CaptureSettingsDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::CaptureSettingsDialog)
{
    // Also connects the on_<object>_<signal> slots by name, so renaming a control in the form
    // silently cuts off its slot. Some of these slots use fingerPanel and ellipseWidget, so
    // nothing may trigger them until both exist.
    ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    // The exclusive group keeps one palette chosen at a time. The buttons take the actions as
    // their default, so a click triggers the action and the palette slots need to listen to the
    // actions only.
    auto *paletteGroup = new QActionGroup(this);
    paletteGroup->setExclusive(true);
    paletteGroup->addAction(ui->actionShowOriginalImage);
    paletteGroup->addAction(ui->actionShowOldPalette);
    paletteGroup->addAction(ui->actionShowNewPalette);
    ui->ShowOriginalImageButton->setDefaultAction(ui->actionShowOriginalImage);
    ui->ShowOldPaletteButton->setDefaultAction(ui->actionShowOldPalette);
    ui->ShowNewPaletteButton->setDefaultAction(ui->actionShowNewPalette);

    // No member keeps the editor: the dialog owns it as its parent and does not address it again.
    auto *editor = new DeviceParametersEditor(this);
    editor->setWindowTitle(windowTitle());
    editor->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    ui->DeviceParametersLayout->addWidget(editor);

    fingerPanel = FingerPanel::createWithStatus(this, FingerType::Type(-1), nullptr, nullptr,
                                                nullptr, nullptr);
    fingerPanel->setShowFingerName(false);
    fingerPanel->setShowSectors(false);
    fingerPanel->setShowEllipse(true);
    fingerPanel->setStatSectorsMode(true);
    ui->FPanelLayout->insertWidget(0, fingerPanel);

    histogram = new ImageHistogramWidget(this);
    histogram->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(histogram, &ImageHistogramWidget::histogramSelected, this,
            &CaptureSettingsDialog::histogramSelected);
    ui->SpectrumLayout->insertWidget(0, histogram);

    ui->tabWidget->setCurrentIndex(0);

    DeviceController *controller = DeviceController::instance();
    EllipsePosSettings *settings = controller->ellipsePosSettings();
    ellipseWidget = new EllipsePositionWidget(settings, QSize(370, 285), this);
    ellipseWidget->setSectors(fingerPanel->glowSectors());
    ui->EllipseTabLayout->addWidget(ellipseWidget);

    // Together with the valueChanged connection below this binds the radius both ways. The
    // exchange ends by itself, because a spin box emits nothing when it is set to the value it
    // already shows.
    connect(settings, &EllipsePosSettings::eraseRadiusChanged, this,
            [this, settings] { ui->EraseRadiusSpin->setValue(int(settings->eraseRadius())); });
    // Switching the mode toggles both radio buttons, and both handlers then write the same value:
    // choosing manual gives "not checked" here and "checked" below, which is false in either case.
    connect(ui->AutoEllipseRadioButton, &QRadioButton::toggled, settings,
            [settings](bool checked) { settings->setIsAuto(checked); });
    connect(ui->ManualEllipseRadioButton, &QRadioButton::toggled, settings,
            [settings](bool checked) { settings->setIsAuto(!checked); });
    // The handlers are already connected, so checking a button can only write back the mode just
    // read.
    if (settings->isAuto())
        ui->AutoEllipseRadioButton->setChecked(true);
    else
        ui->ManualEllipseRadioButton->setChecked(true);
    // Filled before valueChanged is connected, so a radius limited by the range of the spin box is
    // not written into the settings merely by opening the dialog.
    ui->EraseRadiusSpin->setValue(int(settings->eraseRadius()));
    connect(ui->EraseRadiusSpin, QOverload<int>::of(&QSpinBox::valueChanged), settings,
            [settings](int value) { settings->setEraseRadius(uint(value)); });
    connect(ui->ResetEllipseButton, &QAbstractButton::clicked, ellipseWidget,
            &EllipsePositionWidget::resetEllipse);

    // The largest of the scales 1.0 .. 3.0 whose frame still fits the screen.
    const int limit = screenSizeLessMargin(this, 20).height() - 100;
    // Each step applies the scale before asking for the size hint, which depends on it. From 1.0
    // the loop tries 1.5, 2.0 and so on; if 2.5 is too high it returns to 2.0 and stops. The
    // starting scale is not tested, so it remains even on a very low screen.
    double scale = ellipseWidget->scale();
    while (scale < 3.0) {
        scale += 0.5;
        ellipseWidget->setScale(scale);
        if (ellipseWidget->sizeHint().height() > limit) {
            scale -= 0.5;
            ellipseWidget->setScale(scale);
            break;
        }
    }

    connect(controller, &DeviceController::connectedChanged, this,
            &CaptureSettingsDialog::processConnection);
    connect(controller, &DeviceController::busyChanged, this, &CaptureSettingsDialog::processBusy);
    connect(controller, &DeviceController::imageReady, this, &CaptureSettingsDialog::imageReady);

    // The signals report later changes only, so the present state has to be read once by hand.
    processConnection();
    // Must follow the imageReady connection, through which the frame arrives.
    controller->postTestImage(captureDialogScanId);
}

// Frees only the structure of pointers to the form's controls; the widgets themselves are children
// of the dialog and are deleted by the base class.
CaptureSettingsDialog::~CaptureSettingsDialog()
{
    delete ui;
}

void CaptureSettingsDialog::addFpsItems(const QStringList &items)
{
    ui->FPSComboBox->addItems(items);
}

// The items must be added beforehand: an index outside the list leaves the combo box without a
// selection, and fpsIndex() then returns -1.
void CaptureSettingsDialog::setFpsIndex(int index)
{
    ui->FPSComboBox->setCurrentIndex(index);
}

int CaptureSettingsDialog::fpsIndex() const
{
    return ui->FPSComboBox->currentIndex();
}

void CaptureSettingsDialog::setRecordVideo(bool record)
{
    ui->RecordVideoCheck->setChecked(record);
}

bool CaptureSettingsDialog::recordVideo() const
{
    return ui->RecordVideoCheck->isChecked();
}

void CaptureSettingsDialog::processConnection()
{
    DeviceController *controller = DeviceController::instance();
    if (controller->connected()) {
        ui->ChipIDLabel->setText(controller->chipId());
        ui->SerialNumberLabel->setText(controller->serialNumber());
    } else {
        ui->ChipIDLabel->setText(tr("Device not connected"));
        ui->SerialNumberLabel->clear();
    }
    // The image button depends on the connection as well as on the busy state, and a connection
    // change need not come with a busy change.
    processBusy();
}

void CaptureSettingsDialog::processBusy()
{
    DeviceController *controller = DeviceController::instance();
    ui->GetImageButton->setEnabled(controller->connected() && !controller->busy());
}

// Shows one finished frame. Both early returns come before any widget is touched, so a foreign
// frame or missing parameters leave the previous results on display.
void CaptureSettingsDialog::imageReady(int currentScanId)
{
    if (currentScanId != captureDialogScanId)
        return;
    DeviceController *controller = DeviceController::instance();
    const FingerParam *param = controller->fingerParameters();
    if (!param)
        return;
    const QImage image = controller->image();

    fingerPanel->setFingerParam(param);
    // The panel gets the filtered spectrum, while the separate histogram further down gets the
    // unfiltered one. The level labels are read from the panel's histogram, so they need not agree
    // with the bars drawn beside them.
    fingerPanel->setImage(image, param->spectrumFiltered()->counts().data(), true, true);
    fingerPanel->setNoiseLevel(param->noiseLevel());

    ellipseWidget->setSectors(fingerPanel->glowSectors());

    // The size of the frame itself: a connection attempt of the controller
    // between posting and analysing a test frame resets its imageSize.
    const QSize size = image.isNull() ? controller->imageSize() : image.size();
    const Ellipse *ellipse = param->ellipse();
    ui->MainImageSizeLabel->setText(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()));
    ui->EllipseDimensionsLabel->setText(QStringLiteral("%1x%2").arg(
            captureDialogNumber(ellipse->axisA()), captureDialogNumber(ellipse->axisB())));
    // The smaller axis value limits a circle inside the ellipse: axes of 60 and 45 give 45.00.
    ui->InnerCircleRadiusLabel->setText(
            captureDialogNumber(qMin(ellipse->axisA(), ellipse->axisB())));
    ui->MainAreaLabel->setText(QString::number(param->area()));
    // Scaled for display only: an intensity of 2500000 shows as 10.00.
    ui->MainEnergyLabel->setText(captureDialogNumber(param->intensity() * 4.0 * 0.000001));
    ui->MainMidIntensityLabel->setText(captureDialogNumber(param->midIntensity()));
    ui->InnerNoiseLabel->setText(QString::number(param->innerNoiseArea()));
    ui->InnerNoisePercentLabel->setText(captureDialogNumber(param->innerNoiseAreaPercent()));
    ui->OuterContourLengthLabel->setText(captureDialogNumber(param->outerContourLength()));
    ui->OuterContourRadiusLabel->setText(captureDialogNumber(param->outerContourRadius()));
    ui->NormAreaLabel->setText(captureDialogNumber(param->normArea()));
    ui->InnerContourLengthLabel->setText(captureDialogNumber(param->innerContourLength()));
    ui->InnerContourRadiusLabel->setText(captureDialogNumber(param->innerContourRadius()));
    ui->CoeffEntropyLabel->setText(captureDialogNumber(param->coeffEntropy()));
    ui->OuterFormCoeffLabel->setText(captureDialogNumber(param->outerFormCoeff()));

    SpectrumLabels::fitWidth(ui->ParamsContainerWidget, ui->BaseParamsWidget,
                             QStringLiteral("000"));

    histogram->setHistogram(fingerPanel->colorTable(), param->spectrum()->counts().data());

    SpectrumLabels::showLevels(fingerPanel->histogram(), ui->SpectrumMaxIntesityLabel,
                               ui->SpectrumMinIntesityLabel, ui->SpectrumMeanIntesityLabel,
                               ui->SpectrumPeakIntesityLabel, ui->SpectrumWidthLabel);

    // A position picked in the previous frame's histogram says nothing about the new counts, so
    // the position labels are reset once the histogram has its new data.
    histogramSelected(-1);
    histogram->setColorTable(fingerPanel->colorTable(), true);
    ellipseWidget->setImage(image);

    // New label texts can change the size the dialog needs, and centring relies on the final size.
    // A dialog the user has moved therefore returns to the centre with each frame shown.
    adjustSize();
    centerWindow(this);
}

void CaptureSettingsDialog::on_GetImageButton_clicked()
{
    DeviceController::instance()->getImage(captureDialogScanId, -1);
}

// Runs for a selection in the histogram and, with -1, for each new frame. The width is fitted
// after the texts are set.
void CaptureSettingsDialog::histogramSelected(int index)
{
    SpectrumLabels::showPosition(index, histogram, ui->SpectrumHistogramIntesityLabel,
                                 ui->SpectrumHistogramPixelCountLabel, tr("No"));
    SpectrumLabels::fitWidth(ui->SpectrumParamsContainerWidget, ui->SpectrumParamsWidget,
                             QStringLiteral("00"));
}

void CaptureSettingsDialog::on_ShowContoursButton_clicked(bool checked)
{
    fingerPanel->setShowContours(checked);
}

void CaptureSettingsDialog::on_CopyToClipBoardButton_clicked()
{
    // Passing the panel's current sector setting makes the copy follow the sector button; saving
    // as a picture does the same.
    QApplication::clipboard()->setPixmap(fingerPanel->renderPixmap(fingerPanel->showSectors()),
                                         QClipboard::Clipboard);
}

void CaptureSettingsDialog::on_SaveAsPictureButton_clicked()
{
    const QString fileName = getSaveFileNameRemembered(
            this, tr("Save as picture"), QStringLiteral("image.png"), tr("PNG files (*.png)"));
    // An empty name means that the user cancelled the file dialog.
    if (fileName.isEmpty())
        return;
    // Without a picture there is nothing to write.
    const QPixmap pixmap = fingerPanel->renderPixmap(fingerPanel->showSectors());
    if (pixmap.isNull())
        return;
    // The pixmap is captured by reference, so the writer must be called before this method
    // returns.
    saveFileOrWarn(this, tr("Save as picture"), fileName,
                   [&pixmap](const QString &path) { return savePictureFile(path, pixmap); });
}

void CaptureSettingsDialog::on_ShowSectorsButton_toggled(bool checked)
{
    fingerPanel->setShowSectors(checked);
}

void CaptureSettingsDialog::on_ShowSectorsEllipseButton_toggled(bool checked)
{
    ellipseWidget->setShowSectors(checked);
}

void CaptureSettingsDialog::on_actionShowOriginalImage_triggered()
{
    showPalette(GREY_IMAGE);
}

void CaptureSettingsDialog::on_actionShowOldPalette_triggered()
{
    showPalette(ENERGY_PALETTE);
}

void CaptureSettingsDialog::on_actionShowNewPalette_triggered()
{
    showPalette(CONTRAST_PALETTE);
}

void CaptureSettingsDialog::showPalette(int palette)
{
    fingerPanel->setShowImagePalette(palette);
    // The colour table belongs to the palette just set on the panel, so it has to be read after
    // that call.
    histogram->setColorTable(fingerPanel->colorTable(), true);
}

void CaptureSettingsDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    adjustSize();
    centerWindow(this);
}

void CaptureSettingsDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    // The base class still needs the event, for a language change as for any other.
    QDialog::changeEvent(event);
}
