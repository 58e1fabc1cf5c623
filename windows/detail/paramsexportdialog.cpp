/*
 * Finds check boxes by object name at run time, so a name that matches none reads as unchecked and
 * changes nothing. The boxes themselves hold the choices, which therefore stay readable after the
 * dialog has closed, for as long as it exists.
 */
#include "windows/detail/paramsexportdialog.h"

#include "app/windowhelpers.h"
#include "ui_paramsexportdialog.h"

#include <QCheckBox>
#include <QMessageBox>

ParamsExportDialog::ParamsExportDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::ParamsExportDialog)
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The dialog follows its layout's size hint, so it shrinks when an option is hidden and the
    // user cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    centerWindow(this);
}

ParamsExportDialog::~ParamsExportDialog()
{
    delete ui;
}

QCheckBox *ParamsExportDialog::option(const QString &name) const
{
    // findChild takes an empty name for any name.
    if (name.isEmpty())
        return nullptr;
    return findChild<QCheckBox *>(name, Qt::FindChildrenRecursively);
}

bool ParamsExportDialog::isOptionChecked(const QString &name) const
{
    const QCheckBox *box = option(name);
    return box && box->isChecked();
}

void ParamsExportDialog::setOptionText(const QString &name, const QString &text)
{
    if (QCheckBox *box = option(name))
        box->setText(text);
}

void ParamsExportDialog::setOptionVisible(const QString &name)
{
    if (QCheckBox *box = option(name)) {
        box->setVisible(false);
        // The check on OK goes through hidden boxes too; one left checked would let the dialog
        // close with no visible option chosen.
        box->setChecked(false);
    }
}

void ParamsExportDialog::on_buttonBox_clicked(QAbstractButton *button)
{
    const QDialogButtonBox::ButtonRole role = ui->buttonBox->buttonRole(button);
    if (role != QDialogButtonBox::AcceptRole) {
        // Cancel ends the dialog through the box's rejected signal, which
        // comes after this slot.
        if (role != QDialogButtonBox::RejectRole)
            reject();
        return;
    }
    const QList<QCheckBox *> boxes = findChildren<QCheckBox *>();
    for (const QCheckBox *box : boxes) {
        if (box->isChecked()) {
            accept();
            return;
        }
    }
    // Reached only when no box is checked; the dialog stays open behind the message for another
    // try.
    QMessageBox::information(this, tr("Options"), tr("Please check at least one option"),
                             QMessageBox::Ok);
}
