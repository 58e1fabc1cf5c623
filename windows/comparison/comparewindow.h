#pragma once

#include "scan/fingertype.h"
#include "windows/comparison/comparefingerwindows.h"

#include <QIcon>
#include <QList>
#include <QString>
#include <QVector>
#include <QWidget>

#include <functional>

class AuraDetailsWidget;
class AuraWidget;
class BallChart;
class BarChartWidget;
class ChakraWidget;
class CompareFieldsWidget;
class DataFile;
class DiagramWidget;
class DoshasWidget;
class BalanceWidget;
class EnvironmentCloudWidget;
class LegendWidget;
class MenuButtonAction;
class MonWindow;
class MultiPlotWidget;
class NeuroReport;
class OverlayWidget;
class QActionGroup;
class QGridLayout;
class QLabel;
class QPlotWidget;
class QToolButton;
class RadarDiagramWidget;
class SEBContainerWidget;
class ViewFingerWindow;

namespace Ui {
class CompareWindow;
}

// The three bar charts of one environment curve.
struct EnvironmentChartGroup
{
    BarChartWidget *min = nullptr;
    BarChartWidget *max = nullptr;
    BarChartWidget *mid = nullptr;
};

// One view of the full-scan comparison as the settings dialog lists it.
struct TabActionInfo
{
    QString key;
    QIcon icon;
    QString text;
};

// The page of the main window that shows the experiments of one type from
// the comparison list side by side.
class CompareWindow : public QWidget
{
    Q_OBJECT

public:
    explicit CompareWindow(QWidget *parent = nullptr);
    ~CompareWindow() override;

    // Loads the comparison list's entries of the type from the download cache
    // and fills the type's views. Ignored while a load runs.
    void loadExperiments(int exptype);
    QList<TabActionInfo> tabActions() const;
    void restoreTabs();
    void applyChakraWidgetSettings();

    bool isLoading() const { return m_loading; }
    Ui::CompareWindow *form() const { return ui; }

signals:
    void backClicked();

private slots:
    void on_SaveAsPictureButton_clicked();
    void on_ReturnButton_clicked();
    void on_ReportButton_clicked();
    void onClickOnDiagram(QString name, double value, FingerType::Type finger, int sector);
    void clickedOnEnneagram(int index);
    void ofStatComboSelected(int index);
    void on_OfStatAnalysisButton_toggled(bool checked);
    void currentAuraSelectionChanged(FingerType::Type finger, int sector);
    void clickedOnAuraSector(FingerType::Type finger, int sector);
    void currentBalanceLegendRowChanged(int currentrow);
    void currentFingersLegendRowChanged(int currentrow);
    void currentDiagramILegendRowChanged(int currentrow);
    void on_EnPlotsButton_clicked();
    void on_EnChartsButton_clicked();
    void on_EnCloudButton_clicked();
    void on_actionLifestyle_triggered();
    void on_actionCompare_triggered();
    void on_actionEnergy_field_triggered();
    void on_actionChakras_triggered();
    void on_actionDoshas_triggered();
    void on_actionDiagram_S_triggered();
    void on_actionDiagram_J_triggered();
    void on_actionGraphs_triggered();
    void on_actionPrintParameters_triggered();
    void on_actionParametersExport_to_CSV_triggered();
    void on_actionAnalysis_triggered();
    void on_actionFingers_triggered();
    void on_actionNeurodynamic_triggered();
    void on_actionEnneagram_triggered();
    void on_actionBalance_triggered();
    void on_StatisticsButton_clicked();

private:
    friend class TestCompareWindow;

    void addEnvironmentCharts(const QString &title, LegendWidget *legend, QGridLayout *grid,
                              int index);
    void updateChakraTexts();
    void updateNeurodynamicText();
    void showFingerDetails(int index, FingerType::Type finger, int sector);
    DataFile *loadEntry(int proxyRow);
    void runLoadProgress(int row, int rows);
    void loadEnvironment();
    void loadFullScan();
    void loadStressTest();
    void loadOneFinger();
    void setCommandsEnabled(bool enabled);
    void showView(int page, QWidget *focus);
    void showEnvironmentPage(int page, QToolButton *button, QWidget *focus);
    // "title time suffix.extension", the time as "yyyy-MM-dd hh_mm".
    QString exportFileName(const QString &title, const QString &extension,
                           const QString &suffix) const;
    void saveFullScanPicture();
    // Writes the picture through save into a temporary file that becomes the
    // chosen one when whole; warns when it could not be written.
    void savePicture(const QString &file, const std::function<bool(const QString &)> &save);
    // stepDone is called after each module's pictures; false from it stops
    // (the report is then dropped) and is returned.
    bool addReportPictures(class EnergyCompareReport *report,
                           const std::function<bool()> &stepDone);
    bool hasFingerPictures() const;

    Ui::CompareWindow *ui;
    int expType;
    QList<DataFile *> dataFiles;
    QActionGroup *viewGroup = nullptr;
    MenuButtonAction *parametersMenuAction = nullptr;
    MonWindow *monWindow = nullptr;
    // The curves of monWindow.
    MultiPlotWidget *envPlots = nullptr;
    LegendWidget *plotsLegend = nullptr;
    LegendWidget *chartsLegend = nullptr;
    LegendWidget *cloudLegend = nullptr;
    QWidget *chartsWidget = nullptr;
    QList<EnvironmentChartGroup> envCharts;
    EnvironmentCloudWidget *cloudWidget = nullptr;
    CompareFieldsWidget *compareFields = nullptr;
    AuraWidget *auraWidget = nullptr;
    AuraDetailsWidget *auraDetails = nullptr;
    ChakraWidget *chakraWidget = nullptr;
    QToolButton *coloredViewButton = nullptr;
    QToolButton *nervousCentersButton = nullptr;
    DiagramWidget *diagramS = nullptr;
    DiagramWidget *diagramJ = nullptr;
    QLabel *reserveLabel = nullptr;
    BalanceWidget *balanceWidget = nullptr;
    LegendWidget *balanceLegend = nullptr;
    BarChartWidget *leftEnergyChart = nullptr;
    BarChartWidget *frontEnergyChart = nullptr;
    BarChartWidget *rightEnergyChart = nullptr;
    BarChartWidget *chakraAlignmentChart = nullptr;
    LegendWidget *graphsLegend = nullptr;
    // The finger tabs' windows, each built when its tab is first shown.
    CompareFingerWindows fingerWindows;
    LegendWidget *fingersLegend = nullptr;
    SEBContainerWidget *enAnalysisContainer = nullptr;
    SEBContainerWidget *analysisContainer = nullptr;
    QPlotWidget *statPlot = nullptr;
    LegendWidget *statLegend = nullptr;
    DoshasWidget *doshasWidget = nullptr;
    BallChart *ballChart = nullptr;
    RadarDiagramWidget *radarWidget = nullptr;
    OverlayWidget *overlay = nullptr;
    NeuroReport *neuroReport = nullptr;

    // The document of every energy-field entry and of every data set of the
    // two diagrams, in their order: a document without such data has none.
    QList<DataFile *> m_auraDocuments;
    QList<DataFile *> m_diagramSDocuments;
    QList<DataFile *> m_diagramJDocuments;
    bool m_loading = false;
};
