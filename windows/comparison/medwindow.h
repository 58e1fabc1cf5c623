#pragma once

#include "app/unsavedwork.h"
#include "windows/viewer/expwindow.h"

#include <QString>
#include <QVector>

class MultiPlotWidget;
class QCloseEvent;
class QMenu;
class QPrinter;
class QResizeEvent;
namespace Ui {
class MedWindow;
}

// The experiment window of meditation recordings: the curves of the
// document's section "meddata" as stacked time plots (the entropy plot first)
// with scrolling and zoom, time labels, cutting a selected stretch with one
// undo, saving the selected stretch to a new file, printing all or the
// selection, table export, a picture and the statistics window. Labels and
// cuts go to the server as the extra data (expData).
class MedWindow : public ExpWindow, public UnsavedWork
{
    Q_OBJECT

public:
    explicit MedWindow(QWidget *parent = nullptr, QWidget *host = nullptr);
    ~MedWindow() override;

    bool setDataFile(DataFile *document) override;
    bool save() override;
    QString expData() override;
    QToolBar *toolBar() override;

    // True when the window may close: not modified, saved, or discarded. A
    // save that fails is reported and keeps the window open.
    bool maybeSave();
    bool mayDropUnsavedWork() override { return maybeSave(); }

    MultiPlotWidget *plotWidget() const { return m_plot; }
    QMenu *printMenu() const { return m_printMenu; }
    bool selectedOnly() const { return m_selectedOnly; }
    QString section() const { return m_section; }
    Ui::MedWindow *form() const { return ui; }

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

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void updateActions();
    void markModified();
    void copyLabels(const QVector<QString> &texts);

    Ui::MedWindow *ui;
    MultiPlotWidget *m_plot = nullptr;
    QString m_section;
    bool m_selectedOnly = false;
    QMenu *m_printMenu = nullptr;
};
