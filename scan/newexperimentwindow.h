#pragma once

#include "document/experimenttypes.h"

#include <QDialog>

class DateComboWidget;
class NewExpWidget;

namespace Ui {
class NewExperimentWindow;
}

// The offline scan window: scanning without signing in. It asks for the name
// of the person or environment, offers the scan modes the account data
// grants and runs them on a scanning page of its own in offline mode, which
// stores each finished scan as an offline experiment for a later upload.
// The window deletes itself when closed.
class NewExperimentWindow : public QDialog
{
    Q_OBJECT

public:
    explicit NewExperimentWindow(QWidget *parent = nullptr);
    ~NewExperimentWindow() override;

    Ui::NewExperimentWindow *form() const { return ui; }
    NewExpWidget *scanPage() const { return m_scanPage; }
    DateComboWidget *birthdayEdit() const { return m_birthdayEdit; }
    // The mode last started; -1 before the first.
    int currentMode() const { return m_currentMode; }

public slots:
    // Escape closes the window like its close button: not while a scan runs.
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private slots:
    void expEnded(bool iscalc, bool cancel);
    void on_actionImportOldFiles_triggered();
    void on_FullScanButton_clicked();
    void on_QuickScanButton_clicked();
    void on_TolvaneButton_clicked();
    void on_OneFingerScanButton_clicked();
    void on_CalibrationButton_clicked();

private:
    void beginExperiment(ExperimentTypes::Type type);
    void offerModes();
    // Tells the user to stop first; true while a scan or calibration runs.
    bool refuseWhileRunning();

    Ui::NewExperimentWindow *ui;
    NewExpWidget *m_scanPage = nullptr;
    int m_currentMode = -1;
    DateComboWidget *m_birthdayEdit = nullptr;
};
