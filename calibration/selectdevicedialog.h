#pragma once

#include <QDialog>

namespace Ui {
class SelectDeviceDialog;
}

// The device-selection dialog. For now it builds its form, shows it and
// re-applies its texts when the language changes; the form's widgets are
// reached through form().
class SelectDeviceDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SelectDeviceDialog(QWidget *parent = nullptr);
    ~SelectDeviceDialog() override;

    Ui::SelectDeviceDialog *form() const { return m_form; }

protected:
    // A language switch re-applies the form's texts.
    void changeEvent(QEvent *event) override;

private:
    Ui::SelectDeviceDialog *m_form;
};
