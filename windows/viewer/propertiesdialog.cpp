/*
 * Switches the form from viewing to editing: one press of Edit unlocks the fields and swaps the
 * buttons for Save and Cancel. Save reaches accept() here only when the name is not blank, and the
 * dialog stores nothing itself.
 */
#include "windows/viewer/propertiesdialog.h"

#include "app/windowhelpers.h"
#include "ui_propertiesdialog.h"

#include <QMessageBox>
#include <QPushButton>

PropertiesDialog::PropertiesDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::PropertiesDialog)
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    centerWindow(this);
}

PropertiesDialog::~PropertiesDialog()
{
    delete ui;
}

void PropertiesDialog::setEditEnabled(bool enabled)
{
    ui->EditButton->setEnabled(enabled);
}

void PropertiesDialog::on_EditButton_clicked()
{
    ui->NameEdit->setReadOnly(false);
    ui->BirthdayEdit->setReadOnly(false);
    ui->CommentsEdit->setReadOnly(false);
    // A radio button has no read-only state, so the caller holds the shown choice by making the
    // other button uncheckable; that hold ends here.
    ui->MaleButton->setCheckable(true);
    ui->FemaleButton->setCheckable(true);
    ui->buttonBox->setStandardButtons(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
    ui->EditButton->setEnabled(false);
}

void PropertiesDialog::on_buttonBox_clicked(QAbstractButton *button)
{
    const QDialogButtonBox::ButtonRole role = ui->buttonBox->buttonRole(button);
    if (role == QDialogButtonBox::AcceptRole) {
        // A name of spaces only trims to an empty one, so the dialog stays open with the edits
        // kept.
        if (ui->NameEdit->text().trimmed().isEmpty()) {
            QMessageBox::information(this, tr("Properties"), tr("Please enter name"),
                                     QMessageBox::Ok);
            ui->NameEdit->setFocus();
            return;
        }
        accept();
        return;
    }
    // Close and Cancel reach reject() through the button box's rejected
    // signal as well; rejecting here too would end the dialog twice.
    if (role != QDialogButtonBox::RejectRole)
        reject();
}
