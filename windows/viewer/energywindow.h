#pragma once

#include "scan/fingertype.h"
#include "windows/viewer/expwindow.h"

#include <QDate>
#include <QIcon>
#include <QList>
#include <QPair>
#include <QString>
#include <QVector>

#include <functional>

class QTextDocument;
class AuraDetailsWidget;
class AuraWidget;
class BalanceWidget;
class BiorhythmsForm;
class ChakraWidget;
class CustomMessageForm;
class DataFile;
class DiagramWidget;
class DoshasWidget;
class EnergyBalancePlot;
class ExtTextBrowser;
class FingerPanel;
class FingersGridWidget;
class LifeStyleWidget;
class MultiImagePanel;
class QAction;
class QActionGroup;
class QLayout;
class QToolButton;
class QTreeWidgetItem;
class RadarDiagramWidget;
class SEBContainerWidget;
class TeethWidget;
class VertebrasWidget;
namespace Ui {
class EnergyWindow;
}

// One view of the full-scan window as the view settings list it.
struct IconTextItem
{
    QString key;
    QIcon icon;
    QString text;
};

// The window of full scans: a tool bar of views over seventeen pages, each
// page one analysis topic of the document. A view is offered when the account
// holds its right, the document holds its data and the user has not switched
// it off in the view settings ("viewFullScan/tabs").
class EnergyWindow : public ExpWindow
{
    Q_OBJECT

public:
    explicit EnergyWindow(QWidget *parent = nullptr, QWidget *host = nullptr);
    ~EnergyWindow() override;

    bool setDataFile(DataFile *file) override;
    QToolBar *toolBar() override;

    // The views on the tool bar, in tool-bar order, for the view settings.
    QList<IconTextItem> tabActions() const;
    // Applies the stored view order and visibility.
    void restoreTabs();
    // Reads the chakra picture's options again.
    void applyChakraWidgetSettings();

    // Reads a stored view order (Base64 text of a version 17 data stream:
    // a count, then key and flag per view); empty on any fault. A second
    // "products" entry, as older lists have it, names the second products
    // view.
    static QList<QPair<QString, bool>> readTabOrder(const QString &text);
    static QByteArray writeTabOrder(const QList<QPair<QString, bool>> &order);

    void fillVertebrasPlot();
    void fillTeethPlot();
    void showProductsReport(int expId);
    void showHealthStatus(bool show);
    void showFingerDetails(FingerType::Type finger, const QList<int> &sectors);
    void showFingerSector(FingerType::Type finger, int sector);
    void showInformation(QWidget *page, const QString &html);
    void updateChakraTexts();
    void clearScreenPanels();
    void clearYinYangPanels();
    void showProductsMessage(const QString &text);

    // The pictures the share buttons send: title, Base64 PNG and an empty
    // type.
    void shareEnergyFieldPicture(QString &title, QString &picture, QString &type);
    void shareChakraPicture(QString &title, QString &picture, QString &type);
    void shareAnalysisPicture(QString &title, QString &picture, QString &type);

    // Asks for the sections and the file and writes the full-scan parameters
    // of the documents as XLSX or CSV. The sections that look at the data do
    // so only for a single document. Nothing is written when either dialog
    // is cancelled; a file that cannot be written is reported.
    static void exportParameters(QWidget *parent, const QString &chakrasName, bool centers,
                                 const QString &defaultFileName, const QVector<DataFile *> &files);

    bool musicRendering() const { return m_musicRendering; }

    bool productsReportShown() const { return m_productsReportShown; }
    Ui::EnergyWindow *form() const { return ui; }
    QActionGroup *viewGroup() const { return m_viewGroup; }
    AuraWidget *auraWidget() const { return m_aura; }
    AuraDetailsWidget *auraDetails() const { return m_auraDetails; }
    ChakraWidget *chakraWidget() const { return m_chakras; }
    DiagramWidget *areaDiagram() const { return m_diagram; }
    DiagramWidget *energyDiagram() const { return m_diagramI; }
    // Built when first needed: the page shown or a document, report or
    // test asking.
    MultiImagePanel *meridianPanel();
    VertebrasWidget *vertebrasWidget() const { return m_vertebras; }
    SEBContainerWidget *vertebrasBars() const { return m_vertebrasBars; }
    EnergyBalancePlot *vertebrasPlot() const { return m_vertebrasPlot; }
    BalanceWidget *balanceWidget() const { return m_balance; }
    SEBContainerWidget *analysisBars() const { return m_analysis; }
    QToolButton *interpretButton() const { return m_interpretButton; }
    BiorhythmsForm *biorhythms();
    DoshasWidget *doshasWidget() const { return m_doshas; }
    TeethWidget *teethWidget() const { return m_teeth; }
    EnergyBalancePlot *teethPlot() const { return m_teethPlot; }
    LifeStyleWidget *lifestyleWidget() const { return m_lifestyle; }
    RadarDiagramWidget *enneagramWidget() const { return m_enneagram; }
    FingersGridWidget *fingersGrid() const { return m_fingers; }
    ExtTextBrowser *productsBrowser() const { return m_products; }
    ExtTextBrowser *products2Browser() const { return m_products2; }
    CustomMessageForm *messageForm();
    QString chakraSummary() const { return m_chakraSummary; }

    // The label of an organ, system or meridian: name (value/balance%), the
    // balance for a paired item only, as a percentage in the language's form.
    static QString organItemLabel(const QString &name, double value, bool isPair, double balance);

    // The energy-diagram marks of one side: (colour, sector) for each sector
    // by how far d[i] lies from the mean of d; empty when the mean is 0.
    static QList<QPair<QColor, int>> diagramMarks(const QVector<double> &differences);

public slots:
    void fingerPanelClicked(FingerType::Type finger);
    void onOrgansAndSystemsFingerPanelClicked(FingerType::Type finger);
    void onYinYangFingerPanelClicked(FingerType::Type finger);
    void onVertebrasFingerPanelClicked(FingerType::Type finger);
    void currentAuraSelectionChanged(FingerType::Type finger, int sector);
    void clickedOnAuraSector(FingerType::Type finger, int sector);
    void clickedOnLifeStyle(int index);
    void clickedOnEnneagram(int index);
    void onClickOnDiagram(QString name, double value, FingerType::Type finger, int sector);
    void on_actionFingers_triggered();
    void on_actionEnergy_field_triggered();
    void on_actionChakras_triggered();
    void on_actionYinYang_triggered();
    void on_actionDoshas_triggered();
    void on_actionTeeth_triggered();
    void on_actionDiagram_triggered();
    void on_actionDiagramI_triggered();
    void on_actionBalance_triggered();
    void on_actionAnalysis_triggered();
    void on_actionVertebras_triggered();
    void on_actionLifestyle_triggered();
    void on_actionEnneagram_triggered();
    void on_actionScreening_triggered();
    void on_ScreenTreeWidget_itemSelectionChanged();
    void on_YinYangListWidget_itemSelectionChanged();
    void on_BalancedChakrasButton_clicked();
    void on_OptimalHealthStatusButton_clicked();
    void on_OptimalEnergyStatusButton_clicked();
    void on_actionBiorhythms_triggered();
    void on_actionProducts_triggered();
    void on_actionProducts2_triggered();
    void reportDownloadFinished(int id, bool iserror, const QString &errorstring);
    void clickedOnVertebrasNote(int index);
    void toothSelected(int index);
    void on_EnergyFieldInfoButton_clicked();
    void on_ChakraInfoButton_clicked();
    void on_YinYangInfoButton_clicked();
    void on_AnalysisInfoButton_clicked();
    void on_DiagramInfoButton_clicked();
    void on_DiagramIInfoButton_clicked();
    void on_BalanceInfoButton_clicked();
    void on_OrgansEnergyInfoButton_clicked();
    void on_BiorhytmsInfoButton_clicked();
    void on_FingersInfoButton_clicked();
    void on_DoshasInfoButton_clicked();
    void on_TeethInfoButton_clicked();
    void on_VertebrasInfoButton_clicked();
    void on_LifestyleInfoButton_clicked();
    void on_EnneagramInfoButton_clicked();
    void on_actionShowOriginalImage_triggered();
    void on_actionShowOldPalette_triggered();
    void on_actionShowNewPalette_triggered();
    void on_actionShowOriginalImageAura_triggered();
    void on_actionShowOldPaletteAura_triggered();
    void on_actionShowNewPaletteAura_triggered();
    void on_ShowHealthStatusButton_clicked();
    void on_ChakraSimpleViewButton_clicked(bool checked);
    void on_ChakraOnlyCentersButton_clicked(bool checked);
    void on_EnergyFieldSaveAsPictureButton_clicked();
    void on_ChakraSaveAsPictureButton_clicked();
    void on_DiagramSaveAsPictureButton_clicked();
    void on_DiagramISaveAsPictureButton_clicked();
    void on_BalanceSaveAsPictureButton_clicked();
    void on_DoshasSaveAsPictureButton_clicked();
    void on_TeethSaveAsPictureButton_clicked();
    void on_LifestyleSaveAsPictureButton_clicked();
    void on_EnneagramSaveAsPictureButton_clicked();
    void on_AnalysisSaveAsPictureButton_clicked();
    void on_BiorhytmsSaveAsPictureButton_clicked();
    void on_FingersSaveAsPictureButton_clicked();
    void on_ScreenSaveAsPictureButton_clicked();
    void on_YinYangSaveAsPictureButton_clicked();
    void on_VertebrasSaveAsPictureButton_clicked();
    void on_EnergyFieldSaveAllPicturesButton_clicked();
    void on_ProductsSaveAsPDFButton_clicked();
    void on_Products2SaveAsPDFButton_clicked();
    void on_actionExportParameters_triggered();
    void on_actionConclusions_triggered();
    void on_CreateMusicButton_clicked();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildPages();
    // Each page's widgets, built by buildPages() in this order.
    void buildChakrasPage();
    void buildOrganPages();
    void buildVertebrasPage();
    void buildDiagramPages();
    void buildFingersPage();
    void buildEnergyFieldPage();
    void buildBalancePage();
    void buildAnalysisPage();
    void buildDoshasPage();
    void buildTeethPage();
    void buildLifestylePage();
    void buildEnneagramPage();
    void buildProductsPage();
    EnergyBalancePlot *createEnergyPlot();
    // The parts of a page that only its own view shows, built when the page
    // is first shown (or first asked for).
    void buildShownPage();
    void offer(QAction *action, bool hasData);
    bool hasRight(QAction *action) const;
    void setFingerPalette(int palette);
    void setAuraPalette(int palette);
    void chakraHovered(ChakraWidget *sender, int index);
    void openInterpretVideo();
    void clearViews();
    void fillOrganTree(int *longest);
    void fillYinYangList();
    void fillProducts();
    void addSelectionPanels(const QList<class Organ *> &organs, QLayout *rightLayout,
                            QLayout *leftLayout, const char *slot, const QString &pattern);
    QTreeWidgetItem *createOrganItem(const QString &name, double value, int index, bool isPair,
                                     double balance, QTreeWidgetItem *parent);
    FingerPanel *namedPanel(const QString &pattern, FingerType::Type finger) const;

    // Pictures: the proposed name's suffix of a view, the file asked for,
    // and a warning when a picture could not be written.
    static QString textSuffix(const QString &text);
    static QString inPictureNameCase(const QString &text);
    QString askPictureFile(const QString &caption, const QString &suffix);
    void reportNotWritten(const QString &caption, const QString &fileName);
    // pageSetup: the report id whose page setup the PDF takes.
    bool saveProductsPdf(const QString &baseName, QTextDocument *shown, const QString &pageSetup);
    void savePicture(const QString &caption, const QString &suffix,
                     const std::function<bool(const QString &)> &write);
    void updateMusicButton();

    Ui::EnergyWindow *ui;
    QActionGroup *m_viewGroup;
    QList<QAction *> m_withoutRight;
    AuraWidget *m_aura = nullptr;
    AuraDetailsWidget *m_auraDetails = nullptr;
    ChakraWidget *m_chakras = nullptr;
    DiagramWidget *m_diagram = nullptr;
    DiagramWidget *m_diagramI = nullptr;
    MultiImagePanel *m_meridians = nullptr;
    VertebrasWidget *m_vertebras = nullptr;
    SEBContainerWidget *m_vertebrasBars = nullptr;
    EnergyBalancePlot *m_vertebrasPlot = nullptr;
    BalanceWidget *m_balance = nullptr;
    SEBContainerWidget *m_analysis = nullptr;
    QToolButton *m_interpretButton = nullptr;
    BiorhythmsForm *m_biorhythms = nullptr;
    // The birthday the biorhythm chart shows once it is built.
    QDate m_biorhythmsBirthday;
    DoshasWidget *m_doshas = nullptr;
    TeethWidget *m_teeth = nullptr;
    EnergyBalancePlot *m_teethPlot = nullptr;
    LifeStyleWidget *m_lifestyle = nullptr;
    RadarDiagramWidget *m_enneagram = nullptr;
    FingersGridWidget *m_fingers = nullptr;
    ExtTextBrowser *m_products = nullptr;
    ExtTextBrowser *m_products2 = nullptr;
    CustomMessageForm *m_message = nullptr;
    bool m_productsReportShown = false;
    bool m_musicRendering = false;
    QList<int> m_expandedRows;
    QString m_chakraSummary;
};
