#pragma once

#include <QDialog>
#include <QStringList>
#include <QVector>

class QAbstractButton;
class QListWidget;
class QListWidgetItem;
namespace Ui {
class ExportFingerParamsDialog;
}

// Chooses what the table export of a one-finger series holds: the image
// regions (the whole image and the finger's sectors) and the finger
// parameters. Every row starts checked; a click anywhere on a row toggles
// it. OK needs at least one region and one parameter.
class ExportFingerParamsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ExportFingerParamsDialog(const QStringList &sectorNames, QWidget *parent = nullptr);
    ~ExportFingerParamsDialog() override;

    // Row r - 1 of every checked region row r (-1 the whole image), top down.
    QVector<int> selectedSectors() const;
    // The property names of the checked parameter rows, top down.
    QStringList selectedParameters() const;
    QStringList selectedParams() const { return selectedParameters(); }

    Ui::ExportFingerParamsDialog *form() const { return ui; }

public slots:
    void on_buttonBox_clicked(QAbstractButton *button);
    void onItemClicked(QListWidgetItem *item);
    void on_SelectAllSectorsButton_clicked();
    void on_UnselectAllSectorsButton_clicked();
    void on_SelectAllParamsButton_clicked();
    void on_UnselectAllParamsButton_clicked();

private:
    Ui::ExportFingerParamsDialog *ui;
    QStringList m_propertyNames;
};
