#pragma once

#include <QFrame>
#include <QIcon>
#include <QModelIndex>
#include <QStyledItemDelegate>

namespace Ui {
class CompareListWindow;
}

// The panel beside the experiment lists that shows the comparison list for
// one experiment type: a type selector, the chosen experiments with a delete
// button each, "Clear all", "Compare" for the shown type, and "Add" for the
// experiments selected in the list beside it (the owner acts on addClicked).
class CompareListWindow : public QFrame
{
    Q_OBJECT

public:
    explicit CompareListWindow(QWidget *parent = nullptr);
    ~CompareListWindow() override;

    Ui::CompareListWindow *form() const { return ui; }

    void setAddEnabled(bool enabled);

signals:
    void compare(int exptype);
    void addClicked();

public slots:
    void setExpTypeFilter(int type);
    void on_ExpTypeComboBox_currentIndexChanged(int index);
    void on_CompareButton_clicked();
    void compareNumRowsChanged();
    void on_tableView_clicked(const QModelIndex &index);
    void added(int exptype);

private:
    void selectType(int type);

    Ui::CompareListWindow *ui;
};

// Draws the delete button of a comparison row: the icon centred in its cell.
class DeleteButtonDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    DeleteButtonDelegate(const QString &iconPath, QObject *parent = nullptr);
    ~DeleteButtonDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    QIcon icon;
    int iconWidth = 16;
    int iconHeight = 16;
};
