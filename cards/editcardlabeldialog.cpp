/*
 * Edits a name and a colour apart from the item they came from: setLabel copies both into the
 * fields, and label() builds a new item from them, so the item passed in stays as it was.
 */
#include "cards/editcardlabeldialog.h"

#include "app/windowhelpers.h"
#include "cloud/items/labelitem.h"
#include "ui_editcardlabeldialog.h"
#include "widgets/rcolorpicker.h"

#include <QMessageBox>
#include <QPushButton>

editCardLabelDialog::editCardLabelDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::editCardLabelDialog)
{
    ui->setupUi(this);
    m_colorPicker = new RColorPicker(this);
    ui->formLayout->setWidget(1, QFormLayout::FieldRole, m_colorPicker);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    centerWindow(this);
}

editCardLabelDialog::~editCardLabelDialog()
{
    delete ui;
}

void editCardLabelDialog::setLabel(const QSharedPointer<LabelItem> &label)
{
    // A null label leaves the fields untouched, as for a new label.
    if (!label)
        return;
    ui->NameEdit->setText(label->name());
    m_colorPicker->setColor(label->color());
}

QSharedPointer<LabelItem> editCardLabelDialog::label() const
{
    auto item = QSharedPointer<LabelItem>::create();
    item->setName(ui->NameEdit->text());
    item->setColor(m_colorPicker->color());
    return item;
}

void editCardLabelDialog::on_buttonBox_clicked(QAbstractButton *button)
{
    if (ui->buttonBox->buttonRole(button) != QDialogButtonBox::AcceptRole)
        return;
    // The name is trimmed for this test only; label() keeps the spaces. A blank name leaves the
    // dialog open with the cursor back in the field.
    if (ui->NameEdit->text().trimmed().isEmpty()) {
        QMessageBox::information(this, tr("Edit label"), tr("Please enter name"), QMessageBox::Ok);
        ui->NameEdit->setFocus();
        return;
    }
    accept();
}
