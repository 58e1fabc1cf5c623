/*
 * Draws a cell of the upload table and works out where its two buttons lie. paint() looks up the
 * row's item, lets the base class draw icon and text, and adds the button icons next to a narrowed
 * text. The rectangles depend only on the cell and the layout direction, so a hit test can compute
 * them without a delegate object. Each is laid out left to right first and then mirrored by
 * QStyle::visualRect().
 */
#include "cloud/uploadcelldelegate.h"

#include "cloud/items/uploadmodel.h"

#include <QPainter>
#include <QStyle>

UploadCellDelegate::UploadCellDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
    , m_editIcon(QStringLiteral(":/images/icons/square-edit-outline.svg"))
    , m_deleteIcon(QStringLiteral(":/images/icons/delete.svg"))
{}

bool UploadCellDelegate::showsButtons(const UploadItem *item)
{
    // A null item gives false, so the result of a failed cast can be passed in directly.
    return item
           && (item->status() == UploadItem::NOT_UPLOADED
               || item->status() == UploadItem::ERROR_UPLOAD);
}

bool UploadCellDelegate::showsEditButton(const UploadItem *item)
{
    return showsButtons(item) && item->isofflineedit();
}

QRect UploadCellDelegate::textRect(const QRect &cell, Qt::LayoutDirection direction)
{
    QRect rect = cell;
    // QRect edges are inclusive: a cell from x 0 to 199 leaves 0 to 151 for the text, and right to
    // left this becomes 48 to 199.
    rect.setRight(cell.right() - 48);
    return QStyle::visualRect(direction, cell, rect);
}

namespace {

QRect iconRect(const QRect &cell, int fromRight, Qt::LayoutDirection direction)
{
    // Both corners belong to the icon, which makes it 16 by 16: with top 0 and bottom 21 the
    // centre is 10 and the icon covers y 2 to 17.
    const int centre = (cell.top() + cell.bottom()) / 2;
    return QStyle::visualRect(direction, cell,
                              QRect(QPoint(cell.right() - fromRight, centre - 8),
                                    QPoint(cell.right() - fromRight + 15, centre + 7)));
}

QRect hitRect(const QRect &cell, int fromRight, Qt::LayoutDirection direction)
{
    // Full cell height and 17 pixels wide. With the right edge at 199, edit covers 155 to 171 and
    // delete 179 to 195, so the zones never overlap.
    return QStyle::visualRect(direction, cell,
                              QRect(QPoint(cell.right() - fromRight, cell.top()),
                                    QPoint(cell.right() - fromRight + 16, cell.bottom())));
}

} // namespace

QRect UploadCellDelegate::editIconRect(const QRect &cell, Qt::LayoutDirection direction)
{
    return iconRect(cell, 44, direction);
}

QRect UploadCellDelegate::deleteIconRect(const QRect &cell, Qt::LayoutDirection direction)
{
    return iconRect(cell, 20, direction);
}

QRect UploadCellDelegate::editHitRect(const QRect &cell, Qt::LayoutDirection direction)
{
    return hitRect(cell, 44, direction);
}

QRect UploadCellDelegate::deleteHitRect(const QRect &cell, Qt::LayoutDirection direction)
{
    return hitRect(cell, 20, direction);
}

void UploadCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    opt.state &= ~QStyle::State_HasFocus;
    initStyleOption(&opt, index);

    // With any other model the cast gives null, the item stays empty and the cell is painted
    // without buttons.
    auto *model = qobject_cast<const UploadModel *>(index.model());
    QSharedPointer<BaseItem> item;
    if (model)
        item = const_cast<UploadModel *>(model)->getItemByRow(index.row());
    // The shared pointer above keeps the item alive while this raw pointer is in use.
    auto *upload = qobject_cast<UploadItem *>(item.data());
    if (!showsButtons(upload)) {
        QStyledItemDelegate::paint(painter, opt, index);
        return;
    }
    // The full cell is kept because the button zones are measured from its right edge, not from
    // the narrowed opt.rect.
    const QRect cell = option.rect;
    const Qt::LayoutDirection direction = option.direction;
    opt.rect = textRect(cell, direction);
    QStyledItemDelegate::paint(painter, opt, index);
    if (showsEditButton(upload))
        m_editIcon.paint(painter, editIconRect(cell, direction), Qt::AlignCenter, QIcon::Normal,
                         QIcon::Off);
    m_deleteIcon.paint(painter, deleteIconRect(cell, direction), Qt::AlignCenter, QIcon::Normal,
                       QIcon::Off);
}
