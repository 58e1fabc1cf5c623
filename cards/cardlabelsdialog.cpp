/*
 * Shows the labels of a model in a table and turns the three buttons into model requests. The
 * dialog never changes rows itself: it sends a request, and the model's endLoading signal then
 * sets which buttons are usable.
 */
#include "cards/cardlabelsdialog.h"

#include "app/windowhelpers.h"
#include "cards/colorcelldelegate.h"
#include "cards/editcardlabeldialog.h"
#include "cards/jsontableview.h"
#include "cloud/items/labeljsonmodel.h"
#include "ui_cardlabelsdialog.h"

cardLabelsDialog::cardLabelsDialog(LabelJSONModel *model, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::cardLabelsDialog)
    , m_model(model)
{
    ui->setupUi(this);
    m_table = new JSONTableView(m_model, this);
    m_table->setColumnHidden(0, true);
    m_table->setItemDelegateForColumn(1, new ColorCellDelegate(m_table));
    ui->verticalLayout->insertWidget(0, m_table);
    connect(m_model, &JSONModel::endLoading, this, &cardLabelsDialog::endCardLabelLoading);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    centerWindow(this);
}

cardLabelsDialog::~cardLabelsDialog()
{
    delete ui;
}

// Edit and Delete need at least one row, whereas Add also works on an empty list. After an error
// all three are off until a later loading succeeds.
void cardLabelsDialog::endCardLabelLoading(bool isError, QString errorString,
                                           JSONRequest::JSONRequestType rtype)
{
    Q_UNUSED(errorString)
    Q_UNUSED(rtype)
    const bool rows = !isError && m_model->rowCount() > 0;
    ui->AddButton->setEnabled(!isError);
    ui->EditButton->setEnabled(rows);
    ui->DeleteButton->setEnabled(rows);
}

void cardLabelsDialog::on_AddButton_clicked()
{
    auto *editor = new editCardLabelDialog(this);
    if (editor->exec() == QDialog::Accepted)
        m_model->appendItemRequest(editor->label());
    delete editor;
}

void cardLabelsDialog::on_EditButton_clicked()
{
    const int id = m_table->currentId();
    if (id == -1)
        return;
    // The shared pointer keeps the item alive while the editor runs its own event loop, even if
    // the model drops it meanwhile.
    const QSharedPointer<LabelItem> stored = m_model->getItem(id).dynamicCast<LabelItem>();
    if (!stored)
        return;
    auto *editor = new editCardLabelDialog(this);
    editor->setLabel(stored);
    if (editor->exec() == QDialog::Accepted) {
        QSharedPointer<LabelItem> label = editor->label();
        // Gives the edited label the id of the stored one, so that the request refers to the same
        // label.
        label->setId(stored->id());
        m_model->editItemRequest(label);
    }
    delete editor;
}

void cardLabelsDialog::on_DeleteButton_clicked()
{
    const int id = m_table->currentId();
    if (id == -1)
        return;
    if (askQuestion(this, tr("Question"), tr("Delete label ?")))
        m_model->remove(id);
}
