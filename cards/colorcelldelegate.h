#pragma once

#include <QStyledItemDelegate>

// The colour column of the label list: the cell filled with the colour of its
// value, nothing else.
class ColorCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit ColorCellDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
};
