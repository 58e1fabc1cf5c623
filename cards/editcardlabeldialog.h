#pragma once

#include <QDialog>
#include <QSharedPointer>

class LabelItem;
class QAbstractButton;
class RColorPicker;
namespace Ui {
class editCardLabelDialog;
}

// Asks for the name and colour of one label.
class editCardLabelDialog : public QDialog
{
    Q_OBJECT

public:
    explicit editCardLabelDialog(QWidget *parent = nullptr);
    ~editCardLabelDialog() override;

    void setLabel(const QSharedPointer<LabelItem> &label);
    // A new label with the default id, the name as typed and the chosen colour.
    QSharedPointer<LabelItem> label() const;
    RColorPicker *colorPicker() const { return m_colorPicker; }

public slots:
    void on_buttonBox_clicked(QAbstractButton *button);

private:
    Ui::editCardLabelDialog *ui = nullptr;
    RColorPicker *m_colorPicker = nullptr;
};
