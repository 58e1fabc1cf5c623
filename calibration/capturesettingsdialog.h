#pragma once

#include <QDialog>

namespace Ui {
class CaptureSettingsDialog;
}

// The test-capture dialog. For now it builds its form, shows it and
// re-applies its texts when the language changes; the form's widgets are
// reached through form().
class CaptureSettingsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CaptureSettingsDialog(QWidget *parent = nullptr);
    ~CaptureSettingsDialog() override;

    Ui::CaptureSettingsDialog *form() const { return m_form; }

protected:
    // A language switch re-applies the form's texts.
    void changeEvent(QEvent *event) override;

private:
    Ui::CaptureSettingsDialog *m_form;
};
