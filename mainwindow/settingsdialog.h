#pragma once

#include <QColor>
#include <QDialog>

namespace Ui {
class SettingsDialog;
}

// The dialog of how the program looks: theme and icon size, chakra
// pictures, time-plot colours and formats, and the views of the full-scan
// window and the comparison page. It reads and writes no settings itself:
// the main window's settings command fills its controls and applies them.
class SettingsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SettingsDialog(QWidget *parent = nullptr);
    ~SettingsDialog() override;

    Ui::SettingsDialog *form() const { return ui; }

    // The colour of the picker of that object name ("LabelColor",
    // "BlockColor"); another name changes nothing or gives an invalid colour.
    void setColor(const QString &name, const QColor &color);
    QColor color(const QString &name) const;

private:
    Ui::SettingsDialog *ui;
};
