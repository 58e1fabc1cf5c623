#pragma once

#include "document/datafile.h"
#include "scan/fingertype.h"
#include "windows/viewer/expwindow.h"

#include <QStringList>

class FingerPanel;
class FingersGridWidget;
class OneFingerStatPlot;
class QActionGroup;
class QResizeEvent;
class ViewFingerWindow;
namespace Ui {
class OfWindow;
}

// The experiment window of one-finger series: the pictures as a row of
// finger panels with the detail view of the chosen one below ("Fingers"),
// one glow value of one region plotted over the series ("Statistics"), and
// the table export of the series' values. For accounts that scan objects
// other than fingers the pictures are "Images" with the statistic sectors.
class OfWindow : public ExpWindow
{
    Q_OBJECT

public:
    explicit OfWindow(QWidget *parent = nullptr, QWidget *host = nullptr);
    ~OfWindow() override;

    bool setDataFile(DataFile *document) override;
    QToolBar *toolBar() override;

    // The export of the documents' finger values: the region and parameter
    // choice (not asked for an empty sector list), then the table file.
    static void exportParameters(QWidget *parent, const QString &fileName,
                                 const DataFileList &documents, const QStringList &sectorNames);

    FingersGridWidget *grid() const { return m_grid; }
    ViewFingerWindow *fingerView() const { return m_fingerView; }
    OneFingerStatPlot *statPlot() const { return m_statPlot; }
    QActionGroup *viewActions() const { return m_viewActions; }
    Ui::OfWindow *form() const { return ui; }

public slots:
    void fingerPanelClicked(FingerType::Type finger);
    void on_actionFingers_triggered();
    void on_actionExport_to_CSV_triggered();
    void on_actionStatistics_triggered();
    void on_FingersSaveAsPictureButton_clicked();
    void on_StatSaveAsPictureButton_clicked();
    void on_FingersSaveAllPicturesButton_clicked();
    void viewFingerSectorSelected(int index);
    void actionShowOriginalImageTriggered();
    void actionShowOldPaletteTriggered();
    void actionShowNewPaletteTriggered();
    void showSectorsButton_toggled(bool checked);
    void showContoursButton_toggled(bool checked);
    void statComboSelected(int index);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void showPanelInView(FingerPanel *panel);
    void setPanelsPalette(int palette);
    void saveFingerSettings();
    void preparePanels(bool notFinger);
    QStringList sectorNames() const;

    Ui::OfWindow *ui;
    QActionGroup *m_viewActions;
    FingersGridWidget *m_grid;
    ViewFingerWindow *m_fingerView;
    OneFingerStatPlot *m_statPlot;
    bool m_busy = false;
};
