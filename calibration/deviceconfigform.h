#pragma once

#include <QDialog>
#include <QImage>

#include <array>

namespace Ui {
class DeviceConfigForm;
}

class CalcResultsModel;
class Calibrator;
class FingerPanel;
class ImageHistogramWidget;
class IsolinePlot;
class QLabel;

// The technician's "Device config" window: live images of the device (scan
// id 2) with the measured values, the grey-level histogram and the contour
// plot, scan series with their statistics table, the quality check on its own
// offline calibrator, and the device panel with the choice of transport and
// device, the noise filter and the parameters editor. It deletes itself when
// closed; a running quality check refuses the close.
class DeviceConfigForm : public QDialog
{
    Q_OBJECT

public:
    explicit DeviceConfigForm(QWidget *parent = nullptr);
    ~DeviceConfigForm() override;

    Ui::DeviceConfigForm *form() const { return ui; }
    Calibrator *qcCalibrator() const { return calibrator; }

    static constexpr int ScanId = 2;

public slots:
    void processConnection();
    void processBusy();
    void imageReady(int currentScanId);
    void on_GetImageButton_clicked();
    void on_StartSerie_clicked();
    void isSerieChanged();
    void serieCounterChanged();
    void histogramSelected(int index);
    void on_CopyToClipBoardButton_clicked();
    void on_SaveAsPictureButton_clicked();
    void on_ShowContoursButton_clicked(bool checked);
    void on_SerieResultsButton_clicked();
    void on_ExportSerieResultsButton_clicked();
    void on_ShowImageCenterButton_clicked(bool checked);
    void on_ReadParamsButton_clicked();
    void on_actionShowOriginalImage_triggered();
    void on_actionShowOldPalette_triggered();
    void on_actionShowNewPalette_triggered();
    void on_ShowFilteredSpectrumButton_toggled(bool checked);
    void on_ShowNonFilteredImageButton_toggled(bool checked);
    void on_HardwareCombo_currentTextChanged(const QString &arg1);
    void on_HardwareItemCombo_currentIndexChanged(int index);
    void refreshHardwareItems();
    void updateImageCenter();
    void on_QCStartButton_clicked();
    void on_QCStopButton_clicked();
    void waitingCalibrationChanged();
    void waitCalibration(int seconds);
    void calibrationProgressChanged();
    void completeCalibration(bool ok);
    void errorCalibration(const QString &error);

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    using Histogram = std::array<int, 256>;

    void takeQcValues();
    void refreshImageView();
    void refreshSpectrumView();
    void showPalette(int palette);
    void setResult(QLabel *label, const QColor &color, const QString &text);
    bool qcRunning() const;

    Ui::DeviceConfigForm *ui;
    FingerPanel *mainPanel = nullptr;
    ImageHistogramWidget *histogramWidget = nullptr;
    IsolinePlot *isolinePlot = nullptr;
    Histogram unfilteredSpectrum{};
    Histogram filteredSpectrum{};
    QImage unfilteredImage;
    QImage filteredImage;
    CalcResultsModel *resultsModel = nullptr;
    FingerPanel *qcPanel = nullptr;
    Calibrator *calibrator = nullptr;
    double qcTopEnergy = 0.0;
    double qcBottomEnergy = 0.0;
    double qcLeftEnergy = 0.0;
    double qcRightEnergy = 0.0;
    double qcInnerRadius = 0.0;
};
