#pragma once

#include <QDialog>

namespace Ui {
class LonePlotScaleDialog;
}

class QCheckBox;
class QDoubleSpinBox;

// The value range of one plot: "Manual scale", minimum and maximum. Editing a
// limit ticks "Manual scale".
class LonePlotScaleDialog : public QDialog
{
    Q_OBJECT

public:
    explicit LonePlotScaleDialog(QWidget *parent = nullptr);
    ~LonePlotScaleDialog() override;

    QCheckBox *manualScaleCheck() const;
    QDoubleSpinBox *yMinEdit() const;
    QDoubleSpinBox *yMaxEdit() const;

private slots:
    void on_YMinEdit_valueChanged(const QString &text);
    void on_YMaxEdit_valueChanged(const QString &text);

private:
    Ui::LonePlotScaleDialog *ui;
};
