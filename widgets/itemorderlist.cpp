/*
 * Shows each row as a list item that carries an ItemOrderListControl. The controls know their own
 * row number and report arrow presses as moved() and check box clicks as clicked(), which
 * moveItem() and clicked() handle here. After a move all rows are renumbered, since the next
 * moved() signal is built from the number stored in the control.
 */
#include "widgets/itemorderlist.h"

#include "widgets/itemorderlistcontrol.h"
#include "widgets/nofocusdelegate.h"

ItemOrderList::ItemOrderList(QWidget *parent)
    : QListWidget(parent)
{
    setUniformItemSizes(true);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setItemDelegate(new NoFocusDelegate(this, false));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

ItemOrderListControl *ItemOrderList::createControl(const QString &text, const QIcon &icon,
                                                   const QString &name, bool checked)
{
    auto *control = new ItemOrderListControl(text, icon, name, checked);
    connect(control, &ItemOrderListControl::moved, this, &ItemOrderList::moveItem);
    connect(control, &ItemOrderListControl::clicked, this, &ItemOrderList::clicked);
    return control;
}

void ItemOrderList::addItem(const QString &text, const QIcon &icon, const QString &name,
                            bool checked)
{
    ItemOrderListControl *control = createControl(text, icon, name, checked);
    const int row = count();
    control->setRow(row);
    control->setUpVisible(row > 0);
    control->setDownVisible(false);

    auto *item = new QListWidgetItem;
    // Neither selectable nor draggable: the row is operated through its control alone.
    item->setFlags(Qt::ItemIsEnabled);
    QListWidget::addItem(item);
    setItemWidget(item, control);
    item->setSizeHint(control->sizeHint());

    if (count() > 1) {
        // The former last row now has a successor, so it gets its down arrow.
        if (ItemOrderListControl *previous = this->control(count() - 2))
            previous->setDownVisible(true);
    }
}

ItemOrderListControl *ItemOrderList::control(int row) const
{
    // Gives nullptr for a row out of range or without a control, so callers test the result.
    return qobject_cast<ItemOrderListControl *>(itemWidget(item(row)));
}

ItemOrderList::Order ItemOrderList::currentOrder() const
{
    Order order;
    for (int row = 0; row < count(); ++row) {
        if (ItemOrderListControl *c = control(row))
            order.append(qMakePair(c->name(), c->isChecked()));
    }
    return order;
}

void ItemOrderList::restoreOrder(const Order &order)
{
    // Puts the j-th name at row j, one after the other. With rows A, B, C and the order C, A: C
    // moves from 2 to 0, giving C, A, B; A is then already at row 1 and only gets its check state.
    for (int j = 0; j < order.size(); ++j) {
        for (int i = 0; i < count(); ++i) {
            ItemOrderListControl *c = control(i);
            if (!c || c->name() != order.at(j).first)
                continue;
            c->setChecked(order.at(j).second);
            if (i != j)
                moveItem(i, j);
            break;
        }
    }
}

void ItemOrderList::moveItem(int fromRow, int toRow)
{
    ItemOrderListControl *old = control(fromRow);
    if (!old)
        return;
    // The row widget does not travel with an item that is taken out, so a new control copies the
    // state while the old one can still be read.
    ItemOrderListControl *replacement
            = createControl(old->text(), old->icon(), old->name(), old->isChecked());

    QListWidgetItem *item = takeItem(fromRow);
    // toRow counts in the list without the item, which makes it the final row either way: moving 0
    // to 1 in A, B, C gives B, C and then B, A, C.
    insertItem(toRow, item);
    setItemWidget(item, replacement);
    item->setSizeHint(replacement->sizeHint());

    const int rows = count();
    // Hiding the outer arrows also keeps moved() from naming row -1 or a row past the end.
    for (int row = 0; row < rows; ++row) {
        if (ItemOrderListControl *c = control(row)) {
            c->setRow(row);
            c->setUpVisible(row != 0);
            c->setDownVisible(row != rows - 1);
        }
    }
}

void ItemOrderList::clicked(bool checked)
{
    if (!m_keepOneChecked || checked)
        return;
    // The check box has already changed when its signal arrives, so finding no checked row means
    // that this click cleared the last one.
    for (int row = 0; row < count(); ++row) {
        if (ItemOrderListControl *c = control(row); c && c->isChecked())
            return;
    }
    if (auto *sender = qobject_cast<ItemOrderListControl *>(this->sender()))
        sender->setChecked(true);
}
