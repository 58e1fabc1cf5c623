#include "calibration/selectdevicedialog.h"

#include "ui_selectdevicedialog.h"

#include <QEvent>

SelectDeviceDialog::SelectDeviceDialog(QWidget *parent)
    : QDialog(parent)
    , m_form(new Ui::SelectDeviceDialog)
{
    m_form->setupUi(this);
}

SelectDeviceDialog::~SelectDeviceDialog()
{
    delete m_form;
}

void SelectDeviceDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_form->retranslateUi(this);
    QDialog::changeEvent(event);
}
