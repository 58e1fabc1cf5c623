#pragma once

#include <QWidget>

namespace Ui {
class EditStyleForm;
}

// A window that shows the application's style sheet as plain text; "Apply
// style" makes the edited text the application's style sheet. Deletes itself
// when closed.
class EditStyleForm : public QWidget
{
    Q_OBJECT

public:
    explicit EditStyleForm(QWidget *parent = nullptr);
    ~EditStyleForm() override;

private slots:
    void on_ApplyButton_clicked();

private:
    Ui::EditStyleForm *ui;
};
