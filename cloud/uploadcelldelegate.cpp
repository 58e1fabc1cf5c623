#include "cloud/uploadcelldelegate.h"

#include "cloud/items/uploadmodel.h"

#include <QPainter>

UploadCellDelegate::UploadCellDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
    , m_editIcon(QStringLiteral(":/images/icons/square-edit-outline.svg"))
    , m_deleteIcon(QStringLiteral(":/images/icons/delete.svg"))
{}

bool UploadCellDelegate::showsButtons(const UploadItem *item)
{
    return item
           && (item->status() == UploadItem::NOT_UPLOADED
               || item->status() == UploadItem::ERROR_UPLOAD);
}

bool UploadCellDelegate::showsEditButton(const UploadItem *item)
{
    return showsButtons(item) && item->isofflineedit();
}

QRect UploadCellDelegate::textRect(const QRect &cell)
{
    QRect rect = cell;
    rect.setRight(cell.right() - 48);
    return rect;
}

namespace {

QRect iconRect(const QRect &cell, int fromRight)
{
    const int centre = (cell.top() + cell.bottom()) / 2;
    return QRect(QPoint(cell.right() - fromRight, centre - 8),
                 QPoint(cell.right() - fromRight + 15, centre + 7));
}

QRect hitRect(const QRect &cell, int fromRight)
{
    return QRect(QPoint(cell.right() - fromRight, cell.top()),
                 QPoint(cell.right() - fromRight + 16, cell.bottom()));
}

} // namespace

QRect UploadCellDelegate::editIconRect(const QRect &cell)
{
    return iconRect(cell, 44);
}

QRect UploadCellDelegate::deleteIconRect(const QRect &cell)
{
    return iconRect(cell, 20);
}

QRect UploadCellDelegate::editHitRect(const QRect &cell)
{
    return hitRect(cell, 44);
}

QRect UploadCellDelegate::deleteHitRect(const QRect &cell)
{
    return hitRect(cell, 20);
}

void UploadCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    opt.state &= ~QStyle::State_HasFocus;
    initStyleOption(&opt, index);

    auto *model = qobject_cast<const UploadModel *>(index.model());
    QSharedPointer<BaseItem> item;
    if (model)
        item = const_cast<UploadModel *>(model)->getItemByRow(index.row());
    auto *upload = qobject_cast<UploadItem *>(item.data());
    if (!showsButtons(upload)) {
        QStyledItemDelegate::paint(painter, opt, index);
        return;
    }
    const QRect cell = option.rect;
    opt.rect = textRect(cell);
    QStyledItemDelegate::paint(painter, opt, index);
    if (showsEditButton(upload))
        m_editIcon.paint(painter, editIconRect(cell), Qt::AlignCenter, QIcon::Normal, QIcon::Off);
    m_deleteIcon.paint(painter, deleteIconRect(cell), Qt::AlignCenter, QIcon::Normal, QIcon::Off);
}
