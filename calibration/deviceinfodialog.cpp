#include "calibration/deviceinfodialog.h"

#include "ui_deviceinfodialog.h"

#include <QEvent>

DeviceInfoDialog::DeviceInfoDialog(QWidget *parent)
    : QDialog(parent)
    , m_form(new Ui::DeviceInfoDialog)
{
    m_form->setupUi(this);
}

DeviceInfoDialog::~DeviceInfoDialog()
{
    delete m_form;
}

void DeviceInfoDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_form->retranslateUi(this);
    QDialog::changeEvent(event);
}
