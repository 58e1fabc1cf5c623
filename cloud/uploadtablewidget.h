#pragma once

#include <QTableView>

class UploadModel;

// The table of the offline upload page. It owns the upload list and turns
// presses on the buttons of the Status cell into clickOnCellButton.
class UploadTableWidget : public QTableView
{
    Q_OBJECT

public:
    enum EditButtonKind { EditButton = 0, DeleteButton = 1 };
    Q_ENUM(EditButtonKind)

    explicit UploadTableWidget(QWidget *parent = nullptr);
    ~UploadTableWidget() override;

    UploadModel *uploadModel() const { return m_model; }
    // Re-reads the list and sets the width of the first column.
    void reloadList();
    // Whether pos lies on the Status cell of a row that shows buttons; cell is
    // then its rectangle and row its row.
    bool buttonsHit(QPoint pos, QRect &cell, int &row) const;

signals:
    void clickOnCellButton(UploadTableWidget::EditButtonKind kind, int row);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    UploadModel *m_model = nullptr;
};
