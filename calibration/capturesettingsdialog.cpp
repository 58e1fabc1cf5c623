#include "calibration/capturesettingsdialog.h"

#include "ui_capturesettingsdialog.h"

#include <QEvent>

CaptureSettingsDialog::CaptureSettingsDialog(QWidget *parent)
    : QDialog(parent)
    , m_form(new Ui::CaptureSettingsDialog)
{
    m_form->setupUi(this);
}

CaptureSettingsDialog::~CaptureSettingsDialog()
{
    delete m_form;
}

void CaptureSettingsDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_form->retranslateUi(this);
    QDialog::changeEvent(event);
}
