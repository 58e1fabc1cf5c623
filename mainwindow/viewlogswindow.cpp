/*
 * Shows the log file in a viewer with search, navigation and clearing. The constructor loads the
 * text and fills the navigation list from it; the Enter key and both search buttons end in
 * search(), which takes its options from the form.
 */
#include "mainwindow/viewlogswindow.h"

#include "ui_viewlogswindow.h"

#include "app/debuglogger.h"
#include "app/windowhelpers.h"
#include "mainwindow/logviewer.h"

#include <QEvent>

ViewLogsWindow::ViewLogsWindow(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::ViewLogsWindow)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);

    DebugLogger *logger = DebugLogger::instance();
    ui->Logs->load(logger->logFilePath(), logger->logDirPath());
    ui->QuickNavCombo->addItems(ui->Logs->events());
    // Connected after the list is filled: adding the first item selects it, which would otherwise
    // scroll the fresh view to that event.
    connect(ui->QuickNavCombo, &QComboBox::currentTextChanged, ui->Logs, &LogViewer::scrollToEvent);
}

ViewLogsWindow::~ViewLogsWindow()
{
    delete ui;
}

void ViewLogsWindow::on_SearchEdit_returnPressed()
{
    on_SearchDownButton_clicked();
}

void ViewLogsWindow::on_SearchDownButton_clicked()
{
    search(false);
}

void ViewLogsWindow::on_SearchUpButton_clicked()
{
    search(true);
}

void ViewLogsWindow::search(bool backward)
{
    ui->Logs->find(ui->SearchEdit->text(), backward, ui->CaseSensitiveCheck->isChecked(),
                   ui->WholeWordsCheck->isChecked());
}

void ViewLogsWindow::on_ClearAllButton_clicked()
{
    // A refusal leaves file, view and list as they are.
    if (!askQuestion(this, windowTitle(), tr("Clear all") + QLatin1Char('?')))
        return;
    DebugLogger::instance()->clear();
    ui->Logs->clear();
    ui->QuickNavCombo->clear();
}

void ViewLogsWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
