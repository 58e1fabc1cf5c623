#pragma once

#include <QDialog>

namespace Ui {
class DeviceInfoDialog;
}

// The device-information dialog. For now it builds its form, shows it and
// re-applies its texts when the language changes; the form's widgets are
// reached through form().
class DeviceInfoDialog : public QDialog
{
    Q_OBJECT

public:
    explicit DeviceInfoDialog(QWidget *parent = nullptr);
    ~DeviceInfoDialog() override;

    Ui::DeviceInfoDialog *form() const { return m_form; }

protected:
    // A language switch re-applies the form's texts.
    void changeEvent(QEvent *event) override;

private:
    Ui::DeviceInfoDialog *m_form;
};
