#pragma once

#include "plot/lineplotpoint.h"

#include <QDialog>
#include <QString>
#include <QVector>

namespace Ui {
class LabelsDialog;
}

class MultiPlotWidget;

// Lists the labelled points of one recording and lets the user add a label at
// a chosen time, add numbered labels at a fixed interval, edit, delete and go
// to a label. It edits a copy of the point list; the window-modified flag
// tells the caller that the texts changed and should be copied back. An
// accepted end means "Go to": the first selected item of LabelsTable holds
// the point index under Qt::UserRole.
class LabelsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit LabelsDialog(QWidget *parent = nullptr);
    ~LabelsDialog() override;

    void setLabels(const LinePlotPoints &points);
    const LinePlotPoints &labels() const { return m_points; }
    void showAddLabelsButton();
    void setEditDisabled();
    void setDeleteDisabled();

    Ui::LabelsDialog *form() const { return ui; }

    // What the windows of recordings do with the dialog: runs it modally on
    // the points of the first visible plot of the widget, scrolls the widget
    // to the label chosen with "Go to", and gives the texts of every point
    // when the user changed any. False, with texts untouched, when nothing
    // changed or no plot is visible.
    static bool editPlotLabels(QWidget *parent, MultiPlotWidget *plot, QVector<QString> &texts);

public slots:
    void on_LabelsTable_itemSelectionChanged();
    void on_DeleteButton_clicked();
    void on_EditButton_clicked();
    void on_AddLabelsButton_clicked();
    void on_AddLabelButton_clicked();

private:
    void updateTable();

    LinePlotPoints m_points;
    Ui::LabelsDialog *ui;
    bool m_editDisabled = false;
    bool m_deleteDisabled = false;
};
