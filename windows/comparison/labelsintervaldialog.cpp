/*
 * Builds the interval dialog's form and centres it; the fixed-size constraint ties the window to
 * its layout's size hint, so users cannot resize it.
 */
#include "windows/comparison/labelsintervaldialog.h"

#include "app/windowhelpers.h"
#include "ui_labelsintervaldialog.h"

LabelsIntervalDialog::LabelsIntervalDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::LabelsIntervalDialog)
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    centerWindow(this);
}

LabelsIntervalDialog::~LabelsIntervalDialog()
{
    delete ui;
}
