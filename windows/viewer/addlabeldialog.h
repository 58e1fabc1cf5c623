#pragma once

#include <QDialog>
#include <QString>

class QAbstractButton;
namespace Ui {
class AddLabelDialog;
}

// Asks for the text of one time label and its position as hours, minutes and
// seconds from the start of the recording; the position cannot pass the
// recording's duration.
class AddLabelDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AddLabelDialog(QWidget *parent = nullptr);
    ~AddLabelDialog() override;

    // The recording's length in seconds: the largest position allowed. Shows
    // only the fields the length needs and bounds them.
    void setDuration(int seconds);
    int duration() const { return m_duration; }
    // The position in seconds from the start.
    int time() const;
    // The text without leading and trailing white space.
    QString text() const;

    static void splitTime(int seconds, int &hours, int &minutes, int &secs);

    Ui::AddLabelDialog *form() const { return ui; }

public slots:
    void on_buttonBox_clicked(QAbstractButton *button);
    void timeChanged(int value);

private:
    Ui::AddLabelDialog *ui;
    int m_duration = 0;
};
