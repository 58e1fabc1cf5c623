#pragma once

#include <QMainWindow>
#include <QString>

class ViewExpWidget;
namespace Ui {
class SingleExperimentWindow;
}

// A window of its own for one experiment file opened from disk: the
// experiment viewer under a tool bar with Save (under a new name) and Info
// (the document's properties, then a save to its file). It deletes itself
// when closed; every such window shares the geometry key "sewin/geometry_se",
// written when a window goes.
class SingleExperimentWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit SingleExperimentWindow(QWidget *parent = nullptr);
    ~SingleExperimentWindow() override;

    // Shows the file in the viewer; false when it cannot be loaded or shown.
    bool openFile(const QString &fileName);

    // What the main window does with a file the user picks or a later start
    // of the program hands over: a new window without parent, shown when the
    // file opens and deleted at once when it does not. Null for an empty
    // name or a file that did not open; no message either way.
    static SingleExperimentWindow *showFile(const QString &fileName);

    ViewExpWidget *viewer() const { return m_viewer; }
    Ui::SingleExperimentWindow *form() const { return ui; }

protected:
    // The report editors and the monitoring or meditation view in this
    // window go with it: each with unsaved work is asked first.
    void closeEvent(QCloseEvent *event) override;

private slots:
    void on_actionSave_triggered();
    void on_actionInfo_triggered();

private:
    Ui::SingleExperimentWindow *ui;
    ViewExpWidget *m_viewer;
};
