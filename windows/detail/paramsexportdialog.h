#pragma once

#include <QDialog>
#include <QString>

class QAbstractButton;
class QCheckBox;
namespace Ui {
class ParamsExportDialog;
}

// Asks which sections a parameter export writes: one check box per section,
// all checked at first, addressed by object name ("ParametersCheck",
// "LifestyleCheck", "ChakrasCheck", "DoshasCheck", "VertebraeCheck",
// "TeethCheck", "EnneagramCheck", "YinYangCheck", "OrgansAndSystemsCheck",
// "FingersAndSectorsCheck"). OK accepts only while at least one is checked.
class ParamsExportDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ParamsExportDialog(QWidget *parent = nullptr);
    ~ParamsExportDialog() override;

    // False for an unchecked option and for a name that names none.
    bool isOptionChecked(const QString &name) const;
    void setOptionText(const QString &name, const QString &text);
    // Hides the option and clears its check; nothing shows it again.
    void setOptionVisible(const QString &name);

private slots:
    void on_buttonBox_clicked(QAbstractButton *button);

private:
    QCheckBox *option(const QString &name) const;

    Ui::ParamsExportDialog *ui;
};
