/*
 * Declares a dialog that pairs a table with a label model and keeps its buttons in step with the
 * model's loading results.
 */
#pragma once

#include "cloud/items/jsonrequest.h"

#include <QDialog>

class JSONTableView;
class LabelJSONModel;
namespace Ui {
class cardLabelsDialog;
}

// The list of coloured labels of one label model, with Add, Edit and Delete.
class cardLabelsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit cardLabelsDialog(LabelJSONModel *model, QWidget *parent = nullptr);
    ~cardLabelsDialog() override;

    JSONTableView *table() const { return m_table; }

public slots:
    void endCardLabelLoading(bool isError, QString errorString, JSONRequest::JSONRequestType rtype);
    void on_AddButton_clicked();
    void on_EditButton_clicked();
    void on_DeleteButton_clicked();

private:
    Ui::cardLabelsDialog *ui = nullptr;
    JSONTableView *m_table = nullptr;
    // Not deleted by the dialog, so it must outlive it.
    LabelJSONModel *m_model = nullptr;
};
