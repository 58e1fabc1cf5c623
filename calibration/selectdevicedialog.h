#pragma once

#include <QDialog>

class QAbstractButton;

namespace Ui {
class SelectDeviceDialog;
}

// How the device layer finds the device: by automatic detection over the
// transports, or as one transport and one of the devices it has found. The
// opener passes the current preference in and, after OK, stores what it
// reads out as the device controller's preference.
class SelectDeviceDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SelectDeviceDialog(QWidget *parent = nullptr);
    ~SelectDeviceDialog() override;

    Ui::SelectDeviceDialog *form() const { return m_form; }

    void setDevice(const QString &hardware, const QString &name);
    // Two empty texts for automatic detection.
    void getDevice(QString &hardware, QString &name) const;

protected:
    // A language switch re-applies the form's texts.
    void changeEvent(QEvent *event) override;

private slots:
    void on_buttonBox_clicked(QAbstractButton *button);
    void on_TypeCombo_currentIndexChanged(const QString &currenttext);
    void on_NameCombo_currentIndexChanged(int index);
    void on_AutoButton_clicked();
    void on_FromListButton_clicked();

private:
    void updateSelectedDeviceLabel();
    int hardwareIndex(const QString &name) const;

    Ui::SelectDeviceDialog *m_form;
};
