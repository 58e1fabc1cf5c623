/*
 * Keeps a label's position inside the recording in two ways: setDuration bounds the hour, minute
 * and second fields one by one, and timeChanged pulls their sum back to the duration after an
 * edit. Both write to the fields with signals blocked, so a correction does not set off another
 * one. The dialog is accepted with a name that is not blank.
 */
#include "windows/viewer/addlabeldialog.h"

#include "app/windowhelpers.h"
#include "ui_addlabeldialog.h"

#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>

AddLabelDialog::AddLabelDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::AddLabelDialog)
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    for (QSpinBox *spin : {ui->HourSpin, ui->MinuteSpin, ui->SecondSpin})
        connect(spin, QOverload<int>::of(&QSpinBox::valueChanged), this,
                &AddLabelDialog::timeChanged);
    // With this constraint the dialog follows its size hint, so it shrinks and grows when
    // setDuration hides or shows fields.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    centerWindow(this);
}

AddLabelDialog::~AddLabelDialog()
{
    delete ui;
}

void AddLabelDialog::splitTime(int seconds, int &hours, int &minutes, int &secs)
{
    hours = seconds / 3600;
    minutes = seconds % 3600 / 60;
    secs = seconds % 3600 % 60;
}

// For 125 seconds the hours are hidden, the minutes go up to 2 and the seconds up to 60; for 45
// seconds just the seconds show, up to 45.
void AddLabelDialog::setDuration(int seconds)
{
    m_duration = seconds;
    int h = 0;
    int m = 0;
    int s = 0;
    splitTime(seconds, h, m, s);
    const QSignalBlocker hourBlocker(ui->HourSpin);
    const QSignalBlocker minuteBlocker(ui->MinuteSpin);
    const QSignalBlocker secondBlocker(ui->SecondSpin);
    ui->HourSpin->setVisible(h > 0);
    ui->HourSpin->setMaximum(h);
    ui->MinuteSpin->setVisible(h > 0 || m > 0);
    ui->MinuteSpin->setMaximum(h == 0 ? m : 60);
    ui->SecondSpin->setVisible(true);
    ui->SecondSpin->setMaximum(seconds < 60 ? qMax(0, seconds) : 60);
    for (QSpinBox *spin : {ui->HourSpin, ui->MinuteSpin, ui->SecondSpin})
        spin->setValue(0);
    adjustSize();
}

int AddLabelDialog::time() const
{
    return ui->HourSpin->value() * 3600 + ui->MinuteSpin->value() * 60 + ui->SecondSpin->value();
}

QString AddLabelDialog::text() const
{
    return ui->NameEdit->text().trimmed();
}

void AddLabelDialog::on_buttonBox_clicked(QAbstractButton *button)
{
    if (ui->buttonBox->buttonRole(button) != QDialogButtonBox::AcceptRole) {
        reject();
        return;
    }
    if (text().isEmpty()) {
        QMessageBox::information(this, tr("Edit label"), tr("Please enter name"), QMessageBox::Ok);
        ui->NameEdit->setFocus();
        return;
    }
    accept();
}

void AddLabelDialog::timeChanged(int)
{
    // The single bounds still let 2 min 30 s through for a recording of 125 s; the sum of 150 is
    // replaced by 2 min 5 s.
    if (time() <= m_duration)
        return;
    int h = 0;
    int m = 0;
    int s = 0;
    splitTime(m_duration, h, m, s);
    const QSignalBlocker hourBlocker(ui->HourSpin);
    const QSignalBlocker minuteBlocker(ui->MinuteSpin);
    const QSignalBlocker secondBlocker(ui->SecondSpin);
    ui->HourSpin->setValue(h);
    ui->MinuteSpin->setValue(m);
    ui->SecondSpin->setValue(s);
}
