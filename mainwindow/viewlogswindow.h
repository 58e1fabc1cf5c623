#pragma once

#include <QWidget>

namespace Ui {
class ViewLogsWindow;
}

// The window in which the program's current log is read: the log text view
// with a search bar, a quick-navigation list of application starts and
// calibration steps, and "Clear all", which empties the log file. It reads
// the file once, when it opens, and deletes itself when closed.
class ViewLogsWindow : public QWidget
{
    Q_OBJECT

public:
    explicit ViewLogsWindow(QWidget *parent = nullptr);
    ~ViewLogsWindow() override;

    Ui::ViewLogsWindow *form() const { return ui; }

private slots:
    void on_SearchEdit_returnPressed();
    void on_SearchDownButton_clicked();
    void on_SearchUpButton_clicked();
    void on_ClearAllButton_clicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    void search(bool backward);

    Ui::ViewLogsWindow *ui;
};
