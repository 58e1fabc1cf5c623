/*
 * Paints two columns of a row inside one cell: the cell is split in two, the base class draws
 * columns 1 and 2 into the halves, and the optional progress and the label strip go on top.
 */
#include "cards/explastdelegate.h"

#include "cards/labeledcelldelegate.h"
#include "widgets/nofocusdelegate.h"

#include <QPainter>

ExpLastDelegate::ExpLastDelegate(QObject *parent, bool progress)
    : QStyledItemDelegate(parent)
    , m_progress(progress)
{}

void ExpLastDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                            const QModelIndex &index) const
{
    QStyleOptionViewItem opt(option);
    opt.state &= ~QStyle::State_HasFocus;
    initStyleOption(&opt, index);
    // The creation text keeps its whole width where the cell is wide enough.
    const QPair<QRect, QRect> parts = splitListCell(
            opt.rect, opt.direction, listCellSecondWidth(opt, index.sibling(index.row(), 2)));

    // Starts from option and not from opt, which already carries the text of the cell's own index.
    QStyleOptionViewItem part(option);
    part.state &= ~QStyle::State_HasFocus;
    part.rect = parts.first;
    QStyledItemDelegate::paint(painter, part, index.sibling(index.row(), 1));
    part.rect = parts.second;
    QStyledItemDelegate::paint(painter, part, index.sibling(index.row(), 2));
    if (m_progress) {
        // The progress is limited to the second part, while the label strip gets the whole cell.
        QStyleOptionViewItem progress(opt);
        progress.rect = parts.second;
        drawDownloadProgress(painter, qobject_cast<QWidget *>(parent()), progress, index);
    }
    drawLabelStrip(painter, opt);
}
