#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class EnergyBaseReport;
class ItemOrderList;
class QAbstractButton;
class QDialogButtonBox;
class QVBoxLayout;

// The modal "Report options" dialog in which the user picks and orders the
// modules of an energy report. The order and checks are kept under the
// settings prefix + "tabs"; both energy reports pass "fullreport/".
class FullReportOptionsDialog : public QDialog
{
    Q_OBJECT

public:
    // The report is only read (its offered modules).
    FullReportOptionsDialog(EnergyBaseReport *report, QWidget *parent, const QString &prefix);
    ~FullReportOptionsDialog() override;

    // The checked module ids in row order.
    QStringList selectedModules() const;

private slots:
    void on_buttonBox_clicked(QAbstractButton *button);

private:
    struct Form
    {
        QVBoxLayout *verticalLayout = nullptr;
        ItemOrderList *ItemList = nullptr;
        QDialogButtonBox *buttonBox = nullptr;
    };
    Form *ui;
    QString m_prefix;
};
