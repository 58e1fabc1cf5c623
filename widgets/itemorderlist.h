#pragma once

#include <QIcon>
#include <QList>
#include <QListWidget>
#include <QPair>
#include <QString>

class ItemOrderListControl;

// A list of check boxes with text and icon whose rows the user moves up and
// down. Its state is exchanged as (name, checked) pairs in row order.
class ItemOrderList : public QListWidget
{
    Q_OBJECT

public:
    using Order = QList<QPair<QString, bool>>;

    explicit ItemOrderList(QWidget *parent = nullptr);

    void addItem(const QString &text, const QIcon &icon, const QString &name, bool checked);
    bool keepOneChecked() const { return m_keepOneChecked; }
    // When set, the last checked row cannot be unchecked.
    void setKeepOneChecked(bool keep) { m_keepOneChecked = keep; }

    Order currentOrder() const;
    void restoreOrder(const Order &order);

    ItemOrderListControl *control(int row) const;

private slots:
    void moveItem(int fromRow, int toRow);
    void clicked(bool checked);

private:
    ItemOrderListControl *createControl(const QString &text, const QIcon &icon, const QString &name,
                                        bool checked);

    bool m_keepOneChecked = false;
};
