/*
 * Fills the cell with the colour held in its display value; the base paint is not called, so text,
 * selection and focus are not drawn.
 */
#include "cards/colorcelldelegate.h"

#include <QPainter>

ColorCellDelegate::ColorCellDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{}

void ColorCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const
{
    const QVariant value = index.data(Qt::DisplayRole);
    QColor color;
    if (value.canConvert<QColor>())
        color = value.value<QColor>();
    painter->fillRect(option.rect, color);
}
