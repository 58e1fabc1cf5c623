#pragma once

#include "app/unsavedwork.h"
#include "windows/viewer/expwindow.h"

#include <QString>
#include <QVector>

class MultiPlotWidget;
class QCloseEvent;
class QMenu;
class QPrinter;
class QToolButton;
namespace Ui {
class MonWindow;
}

// The experiment window of environment recordings: the curves of the
// document's section "plotdata" as stacked time plots with scrolling and
// zoom, time labels, cutting a selected block with one undo, saving the
// selected block to a new file, printing, table export, a picture, the
// statistics and cloud windows and the scan's video. Labels and cuts go to
// the server as the extra data (expData).
class MonWindow : public ExpWindow, public UnsavedWork
{
    Q_OBJECT

public:
    // plots: the plots (by index) shown before the user's saved choice
    // (settings group "plots") applies.
    MonWindow(QWidget *parent, QWidget *host, const QVector<int> &plots);
    ~MonWindow() override;

    bool setDataFile(DataFile *document) override;
    bool save() override;
    QString expData() override;
    QToolBar *toolBar() override;

    // True when the window may close: not modified, saved, or discarded.
    bool maybeSave();
    bool mayDropUnsavedWork() override { return maybeSave(); }
    void setReadOnly(bool readOnly);
    void setSaveAsPictureVisible(bool visible);
    void setSection(const QString &name);

    MultiPlotWidget *plotWidget() const { return m_plot; }
    QMenu *printMenu() const { return m_printMenu; }
    QToolButton *playVideoButton() const { return m_playVideoButton; }
    bool selectedOnly() const { return m_selectedOnly; }
    Ui::MonWindow *form() const { return ui; }

public slots:
    void on_actionUndo_triggered();
    void on_actionSave_selected_triggered();
    void on_actionExport_to_CSV_triggered();
    void on_actionNext_triggered();
    void on_actionPrevious_triggered();
    void on_actionTo_end_triggered();
    void on_actionTo_begin_triggered();
    void on_actionZoomOut_triggered();
    void on_actionZoomIn_triggered();
    void on_actionPrint_triggered();
    void on_actionCut_triggered();
    void on_actionEdit_labels_triggered();
    void on_actionSave_as_picture_triggered();
    void on_SB_valueChanged(int value);
    void onPlotSelectionChanged();
    void paintRequested(QPrinter *printer);
    void updateScrollBar(int positionx, int positiony, int totalwidth, int pagewidth);
    void on_actionZoomInVertical_triggered();
    void on_actionZoomOutVertical_triggered();
    void on_actionPrintSelected_triggered();
    void on_actionStatistics_triggered();
    void on_actionCloud_triggered();
    void on_actionAnalysis_triggered(bool checked);
    void playVideo();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void updateActions();
    void markModified();
    void copyLabels(const QVector<QString> &texts);

    MultiPlotWidget *m_plot;
    Ui::MonWindow *ui;
    QString m_section;
    bool m_selectedOnly = false;
    QToolButton *m_playVideoButton = nullptr;
    QMenu *m_printMenu = nullptr;
    QVector<int> m_plots;
};
