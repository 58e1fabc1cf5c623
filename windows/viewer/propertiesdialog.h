#pragma once

#include <QDialog>

class QAbstractButton;
namespace Ui {
class PropertiesDialog;
}

// The general data of an experiment document and its client data, read-only
// at first. The caller fills the form's widgets by object name before running
// the dialog and reads them back after an accepted result; Edit (when the
// caller allows it) makes the client data writable and offers Save and Cancel.
class PropertiesDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PropertiesDialog(QWidget *parent = nullptr);
    ~PropertiesDialog() override;

    void setEditEnabled(bool enabled);

public slots:
    void on_EditButton_clicked();
    void on_buttonBox_clicked(QAbstractButton *button);

private:
    Ui::PropertiesDialog *ui = nullptr;
};
