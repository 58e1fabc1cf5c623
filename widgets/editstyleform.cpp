/*
 * Edits the style sheet of the whole application: the text is read once, on construction, and goes
 * back only on a click of the button, so changes made elsewhere meanwhile do not appear here.
 */
#include "widgets/editstyleform.h"

#include "ui_editstyleform.h"

#include <QApplication>
#include <QEventLoop>

EditStyleForm::EditStyleForm(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::EditStyleForm)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    ui->StyleEdit->setPlainText(qApp->styleSheet());
}

EditStyleForm::~EditStyleForm()
{
    delete ui;
}

void EditStyleForm::on_ApplyButton_clicked()
{
    ui->ApplyButton->setEnabled(false);
    // Let the disabled button be painted before the restyling starts.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    qApp->setStyleSheet(ui->StyleEdit->document()->toPlainText());
    ui->ApplyButton->setEnabled(true);
}
