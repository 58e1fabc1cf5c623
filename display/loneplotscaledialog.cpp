/*
 * Builds the scale dialog from its form and hands its three controls to the caller, who fills them
 * and reads them back.
 */
#include "display/loneplotscaledialog.h"

#include "app/windowhelpers.h"

#include "ui_loneplotscaledialog.h"

LonePlotScaleDialog::LonePlotScaleDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::LonePlotScaleDialog)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    centerWindow(this);
}

LonePlotScaleDialog::~LonePlotScaleDialog()
{
    delete ui;
}

QCheckBox *LonePlotScaleDialog::manualScaleCheck() const
{
    return ui->ManualScaleCheck;
}

QDoubleSpinBox *LonePlotScaleDialog::yMinEdit() const
{
    return ui->YMinEdit;
}

QDoubleSpinBox *LonePlotScaleDialog::yMaxEdit() const
{
    return ui->YMaxEdit;
}

// Connected by its name through setupUi(). It also runs when code changes the value, so callers
// set the check box after the limits.
void LonePlotScaleDialog::on_YMinEdit_valueChanged(const QString &)
{
    ui->ManualScaleCheck->setChecked(true);
}

void LonePlotScaleDialog::on_YMaxEdit_valueChanged(const QString &)
{
    ui->ManualScaleCheck->setChecked(true);
}
