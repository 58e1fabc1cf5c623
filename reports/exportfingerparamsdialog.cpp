/*
 * Fills two checkable lists, one of image regions and one of finger parameters, and turns the
 * checked rows back into sector numbers and property names. Row position carries the meaning in
 * both lists, so the order in which the constructor adds rows must match what the two selection
 * getters assume. OK closes the dialog only once both getters return something, so a caller that
 * sees an accepted dialog can rely on two non-empty selections.
 */
#include "reports/exportfingerparamsdialog.h"

#include "ui_exportfingerparamsdialog.h"

#include "app/windowhelpers.h"
#include "document/fingerproperty.h"
#include "document/fingerpropertylist.h"

#include <QMessageBox>
#include <QPushButton>

namespace {

QListWidgetItem *exportFingerRow(QListWidget *list, const QString &text)
{
    auto *item = new QListWidgetItem(text, list);
    // Stops the view from toggling the box itself. Otherwise a click on the box would be toggled
    // once by the view and again by onItemClicked, and nothing would seem to change.
    item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Checked);
    return item;
}

// Large enough to show every row without scrolling. The rows are added up
// one by one: a text in another script than the first row's (Arabic beside
// Latin, a fallback font) makes its row taller.
void exportFingerFitList(QListWidget *list)
{
    const int frame = 2 * list->frameWidth();
    int rows = 0;
    for (int row = 0; row < list->count(); ++row)
        rows += list->sizeHintForRow(row);
    list->setMinimumSize(int(1.5 * list->sizeHintForColumn(0) + frame), rows + frame);
}

void exportFingerCheckAll(QListWidget *list, Qt::CheckState state)
{
    for (int row = 0; row < list->count(); ++row)
        list->item(row)->setCheckState(state);
}

} // namespace

ExportFingerParamsDialog::ExportFingerParamsDialog(const QStringList &sectorNames, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::ExportFingerParamsDialog)
{
    // setupUi also connects the on_..._clicked slots by object name, so a button in the form and
    // its slot must keep matching names.
    ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    if (!sectorNames.isEmpty()) {
        // Must be row 0: selectedSectors subtracts 1 from the row, which makes this entry -1 and
        // the first sector 0.
        exportFingerRow(ui->SectorsList, tr("Whole image"));
        for (const QString &name : sectorNames)
            exportFingerRow(ui->SectorsList, name);
        exportFingerFitList(ui->SectorsList);
        connect(ui->SectorsList, &QListWidget::itemClicked, this,
                &ExportFingerParamsDialog::onItemClicked);

        // The property list's entries in order, so that row i is property i.
        for (const FingerProperty *property : FingerPropertyList::instance()->properties()) {
            m_propertyNames.append(property->propertyName());
            exportFingerRow(ui->ParamsList, property->propertyDescription());
        }
        exportFingerFitList(ui->ParamsList);
        connect(ui->ParamsList, &QListWidget::itemClicked, this,
                &ExportFingerParamsDialog::onItemClicked);
    }

    // The user cannot resize the dialog; its size follows from the list minimums set above.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    centerWindow(this);
}

ExportFingerParamsDialog::~ExportFingerParamsDialog()
{
    delete ui;
}

QVector<int> ExportFingerParamsDialog::selectedSectors() const
{
    // With rows 0, 1 and 3 checked the result is -1, 0, 2: the whole image and the first and third
    // sectors.
    QVector<int> sectors;
    for (int row = 0; row < ui->SectorsList->count(); ++row)
        if (ui->SectorsList->item(row)->checkState() == Qt::Checked)
            sectors.append(row - 1);
    return sectors;
}

QStringList ExportFingerParamsDialog::selectedParameters() const
{
    QStringList names;
    // The second bound keeps at() inside m_propertyNames should the list ever hold more rows than
    // names.
    for (int row = 0; row < ui->ParamsList->count() && row < m_propertyNames.size(); ++row)
        if (ui->ParamsList->item(row)->checkState() == Qt::Checked)
            names.append(m_propertyNames.at(row));
    return names;
}

void ExportFingerParamsDialog::onItemClicked(QListWidgetItem *item)
{
    if (!item)
        return;
    item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

void ExportFingerParamsDialog::on_SelectAllSectorsButton_clicked()
{
    exportFingerCheckAll(ui->SectorsList, Qt::Checked);
}

void ExportFingerParamsDialog::on_UnselectAllSectorsButton_clicked()
{
    exportFingerCheckAll(ui->SectorsList, Qt::Unchecked);
}

void ExportFingerParamsDialog::on_SelectAllParamsButton_clicked()
{
    exportFingerCheckAll(ui->ParamsList, Qt::Checked);
}

void ExportFingerParamsDialog::on_UnselectAllParamsButton_clicked()
{
    exportFingerCheckAll(ui->ParamsList, Qt::Unchecked);
}

void ExportFingerParamsDialog::on_buttonBox_clicked(QAbstractButton *button)
{
    if (ui->buttonBox->buttonRole(button) != QDialogButtonBox::AcceptRole) {
        reject();
        return;
    }
    // The dialog stays open after the message, with the checks as the user left them.
    if (selectedSectors().isEmpty() || selectedParameters().isEmpty()) {
        QMessageBox::information(this, windowTitle(),
                                 tr("Please select at least one parameter and sector"),
                                 QMessageBox::Ok);
        return;
    }
    accept();
}
