#pragma once

#include <QStyledItemDelegate>

// The one cell of a latest-experiments row: the card name and the creation
// text side by side, each painted as its own column.
class ExpLastDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    ExpLastDelegate(QObject *parent, bool progress);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

private:
    bool m_progress = false;
};
