#pragma once

#include "document/experimenttypes.h"
#include "scan/fingertype.h"
#include "scan/scanner.h"

#include <QDate>
#include <QImage>
#include <QString>
#include <QWidget>

class Calibrator;
class CustomMessageForm;
class Ellipse;
class FingerPanel;
class FingersGridWidget;
class GrabImagePreviewWidget;
class MultiPlotWidget;
class OneFingerStatPlot;
class QLabel;
class QMenu;
class QTimer;
class QToolButton;

namespace Ui {
class NewExpWidget;
}

// The scanning page: one page of its form per scan mode, driven by its own
// scan controller. Every change of the controller's state becomes the
// enabled, visible and text state of the page's widgets; captures, uploads
// and the final calculation are the controller's.
class NewExpWidget : public QWidget
{
    Q_OBJECT

public:
    NewExpWidget(bool offline, QWidget *parent = nullptr);
    ~NewExpWidget() override;

    void startMode(ExperimentTypes::Type type);
    void setCardId(int id);
    void setUserName(const QString &name);
    void setUserSex(int sex);
    void setUserBirthday(const QDate &date);
    // The text of the user-name label of every mode page.
    void setHeaderName(const QString &text);
    // While a scan or a calibration runs; windows ask before they close.
    bool isExperimentRunning() const;

    // Shows a processed image in a finger panel with its histogram (256
    // counts), noise level and ellipse, and offers the image editor.
    void showFingerImage(FingerPanel *panel, const QImage &image, const int *histogram,
                         int noiseLevel, const Ellipse *ellipse);

    Ui::NewExpWidget *form() const { return ui; }
    Scanner *scanner() const { return m_scanner; }
    Calibrator *calibrator() const { return m_calibrator; }
    FingersGridWidget *fullScanGrid() const { return m_fullScanGrid; }
    FingersGridWidget *stressTestGrid() const { return m_stressTestGrid; }
    FingersGridWidget *oneFingerGrid() const { return m_oneFingerGrid; }
    MultiPlotWidget *environmentPlots() const { return m_environmentPlots; }
    OneFingerStatPlot *oneFingerStatPlot() const { return m_oneFingerStatPlot; }
    FingerPanel *calibrationPanel() const { return m_calibrationPanel; }
    // Entry 0: the energy of every image; entry k: that of sector k. An
    // image whose stored picture could not be measured has no value (not a
    // number) in every entry.
    QList<QList<double>> sectorStatistics() const { return m_sectorStatistics; }
    // The "View" menu button of the environment plots; null offline.
    QToolButton *selectGraphsButton() const { return m_selectGraphsButton; }
    // The notice that takes the plots' place offline; null online.
    QLabel *offlineNoticeLabel() const { return m_offlineNoticeLabel; }
    // The note under the one-finger series that some of its points are
    // missing, and why; shown from the first such point of a scan on.
    QLabel *oneFingerMissingNote() const { return m_oneFingerMissingNote; }
    GrabImagePreviewWidget *previewWidget() const { return m_previewWidget; }
    CustomMessageForm *deviceMissingMessage() const { return m_deviceMissingMessage; }
    CustomMessageForm *calibrationFailedMessage() const { return m_calibrationFailedMessage; }
    CustomMessageForm *noCalibrationMessage() const { return m_noCalibrationMessage; }
    CustomMessageForm *cylinderMessage() const { return m_cylinderMessage; }
    CustomMessageForm *preparingMessage() const { return m_preparingMessage; }
    CustomMessageForm *recalculatingMessage() const { return m_recalculatingMessage; }
    QTimer *deviceMissingTimer() const { return m_deviceMissingTimer; }
    QMenu *allFingersMenu() const { return m_allFingersMenu; }
    QMenu *ringFingersMenu() const { return m_ringFingersMenu; }

    // The title of the overlay that asks to ventilate between calibration
    // cycles, with the seconds until the next one.
    static QString cylinderText(int seconds);

    // A label at the last point of the environment plots and in the scan's
    // records.
    void addLabel(const QString &text);

signals:
    void expEnded(bool iscalc, bool cancel);
    void environmentValuesReceived(int area, double midIntensity, uint time, bool refresh);

public slots:
    void processImportEvent();

    void imageReceived(int index);
    void calibrationImageReceived(int currentScanId);
    void on_StartEStateButton_clicked();
    void on_StopEStateButton_clicked();
    void on_AddLabelEStateButton_clicked();
    void on_EnergyStateSettingsButton_clicked();
    void on_EState_OnlyGraphsButton_clicked();
    void on_OneFinger_ScanSerieButton_clicked();
    void on_OneFingerSelectFingerCombo_currentIndexChanged(int index);
    void oneFingerStatComboSelected(int index);
    void onEditFingerClicked(FingerType::Type finger);
    void onRemoveFingerClicked(FingerType::Type finger);
    void calibrationWorking();
    void waitingCalibrationChanged();
    void waitCalibration(int seconds);
    void calibrationProgressChanged();
    void completeCalibration(bool ok);
    void errorCalibration(const QString &error);
    void completeReset();
    void uploadCalibration();
    void endUploadCalibration();
    void downloadParams();
    void endDownloadParams();
    void on_DeviceInfoButton_clicked();
    void on_actionSelectDevice_triggered();
    void deviceConnected();
    void isError();
    void isErrorFingers();
    void canScan();
    void canStop();
    void canReset();
    void canAnalyze();
    void needToCalibrate();
    void prepare();
    void scanning();
    void serieChanged();
    void serieCounterChanged();
    void waiting();
    void waitSeconds();
    void onCancelButtonClicked();
    void onPreview();
    void setCurrentFinger(FingerType::Type finger);
    void currentFingerChanged();
    void startUploadFinger(int index);
    void endUploadFinger(int index, bool iserror);
    void panelStateChanged(int index, Scanner::FingerCheckState state);
    void beginCalculate();
    void endCalculate(bool error);
    void beginRecalcFingers();
    void endRecalcFingers(bool error);
    void autoCleanChanged();
    void autoCleanEnabledChanged();
    void cleanImagesEnabledChanged();
    void on_EnergyFanButton_clicked();
    void on_OneFingerFanButton_clicked();
    void on_ParamsFanButton_clicked();
    void updateFanButtons();
    void scanSpecificFinger();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildFingerMenus();
    void createOverlays();
    void buildEnvironmentPage();
    void buildOneFingerPage();
    void buildCalibrationPage();
    void connectCalibrator();
    // Whether the account scans objects instead of fingers on the one-finger
    // page.
    static bool itemMode();
    // "Image 3" or "Right thumb 3" for the panel of the image with that index.
    QString oneFingerPanelName(int finger, int index) const;
    void rebuildSectorChoice();
    void resetOneFingerResults();
    void showOneFingerPrompt();
    void oneFingerImageReceived(int index);
    void environmentFrameReceived();
    void connectScanner();
    void attachFingerMenus();
    // The finger grid of the current mode; null in modes without one.
    FingersGridWidget *modeGrid() const;
    // The info label of the full scan or the stress test; null otherwise.
    QLabel *promptLabel() const;
    QLabel *modeWaitLabel() const;
    QWidget *modeWaitPanel() const;
    bool fullScanKey(int key);
    bool stressTestKey(int key);
    void changeCurrentFinger(int finger);
    QList<CustomMessageForm *> overlays() const;

    Ui::NewExpWidget *ui;
    bool m_offline = false;
    Scanner *m_scanner = nullptr;
    Calibrator *m_calibrator = nullptr;
    MultiPlotWidget *m_environmentPlots = nullptr;
    FingersGridWidget *m_fullScanGrid = nullptr;
    FingersGridWidget *m_stressTestGrid = nullptr;
    FingersGridWidget *m_oneFingerGrid = nullptr;
    FingerPanel *m_calibrationPanel = nullptr;
    OneFingerStatPlot *m_oneFingerStatPlot = nullptr;
    QList<QList<double>> m_sectorStatistics;
    QLabel *m_oneFingerMissingNote = nullptr;
    QToolButton *m_selectGraphsButton = nullptr;
    QLabel *m_offlineNoticeLabel = nullptr;
    GrabImagePreviewWidget *m_previewWidget = nullptr;
    CustomMessageForm *m_deviceMissingMessage = nullptr;
    CustomMessageForm *m_calibrationFailedMessage = nullptr;
    CustomMessageForm *m_noCalibrationMessage = nullptr;
    CustomMessageForm *m_cylinderMessage = nullptr;
    CustomMessageForm *m_preparingMessage = nullptr;
    CustomMessageForm *m_recalculatingMessage = nullptr;
    QTimer *m_deviceMissingTimer = nullptr;
    QMenu *m_allFingersMenu = nullptr;
    QMenu *m_ringFingersMenu = nullptr;
};
