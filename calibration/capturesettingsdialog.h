#pragma once

#include <QDialog>

namespace Ui {
class CaptureSettingsDialog;
}

class EllipsePositionWidget;
class FingerPanel;
class ImageHistogramWidget;

// The test-capture dialog: takes single frames (scan id 1) from the device
// controller and shows the finger ellipse settings, the glow analysis of the
// frame, its grey-level histogram, the device's ids and the device parameters
// editor. The opener sets and reads the interval list and the record-video
// switch.
class CaptureSettingsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CaptureSettingsDialog(QWidget *parent = nullptr);
    ~CaptureSettingsDialog() override;

    Ui::CaptureSettingsDialog *form() const { return ui; }

    void addFpsItems(const QStringList &items);
    void setFpsIndex(int index);
    int fpsIndex() const;
    void setRecordVideo(bool record);
    bool recordVideo() const;

public slots:
    void processConnection();
    void processBusy();
    void imageReady(int currentScanId);
    void on_GetImageButton_clicked();
    void histogramSelected(int index);
    void on_ShowContoursButton_clicked(bool checked);
    void on_CopyToClipBoardButton_clicked();
    void on_SaveAsPictureButton_clicked();
    void on_ShowSectorsButton_toggled(bool checked);
    void on_ShowSectorsEllipseButton_toggled(bool checked);
    void on_actionShowOriginalImage_triggered();
    void on_actionShowOldPalette_triggered();
    void on_actionShowNewPalette_triggered();

protected:
    void showEvent(QShowEvent *event) override;
    // A language switch re-applies the form's texts.
    void changeEvent(QEvent *event) override;

private:
    void showPalette(int palette);

    Ui::CaptureSettingsDialog *ui;
    EllipsePositionWidget *ellipseWidget = nullptr;
    FingerPanel *fingerPanel = nullptr;
    ImageHistogramWidget *histogram = nullptr;
};
