#pragma once

#include <QDialog>

namespace Ui {
class LabelsIntervalDialog;
}

// Asks how often automatic time labels are placed on a recording (whole
// minutes) and which word they carry. The labels dialog reads the two fields
// of the form after an accepted run and places the labels itself.
class LabelsIntervalDialog : public QDialog
{
    Q_OBJECT

public:
    explicit LabelsIntervalDialog(QWidget *parent = nullptr);
    ~LabelsIntervalDialog() override;

    Ui::LabelsIntervalDialog *form() const { return ui; }

private:
    Ui::LabelsIntervalDialog *ui;
};
