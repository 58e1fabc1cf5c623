/*
 * Draws three sibling columns of a row inside one cell: column 1 across the upper half, columns 2
 * and 3 side by side in the lower half. The download progress and the label strip come last, so
 * that they lie over the texts.
 */
#include "cards/exprecvdelegate.h"

#include "cards/labeledcelldelegate.h"
#include "widgets/nofocusdelegate.h"

#include <QPainter>

ExpRecvDelegate::ExpRecvDelegate(QObject *parent, bool progress)
    : QStyledItemDelegate(parent)
    , m_progress(progress)
{}

void ExpRecvDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                            const QModelIndex &index) const
{
    QStyleOptionViewItem opt(option);
    opt.state &= ~QStyle::State_HasFocus;
    initStyleOption(&opt, index);
    const QRect cell = opt.rect;
    // A cell from 0 to 39 gives 19, and both halves include that pixel row.
    const int midY = (cell.top() + cell.bottom()) / 2;

    // Starts again from the untouched option, because the base paint fills in each sibling's own
    // text.
    QStyleOptionViewItem part(option);
    part.state &= ~QStyle::State_HasFocus;
    const int weight = part.font.weight();
    part.font.setWeight(75);
    part.rect = QRect(QPoint(cell.left(), cell.top()), QPoint(cell.right(), midY));
    QStyledItemDelegate::paint(painter, part, index.sibling(index.row(), 1));

    // A weight up to 57 is drawn as 50, a heavier one stays at 75.
    part.font.setWeight(weight <= 57 ? 50 : 75);
    const QRect lower(QPoint(cell.left(), midY), QPoint(cell.right(), cell.bottom()));
    // The creation text keeps its whole width where the cell is wide enough.
    const QPair<QRect, QRect> parts = splitListCell(
            lower, opt.direction, listCellSecondWidth(part, index.sibling(index.row(), 3)));
    part.rect = parts.first;
    QStyledItemDelegate::paint(painter, part, index.sibling(index.row(), 2));
    part.rect = parts.second;
    QStyledItemDelegate::paint(painter, part, index.sibling(index.row(), 3));
    if (m_progress) {
        QStyleOptionViewItem progress(opt);
        progress.rect = parts.second;
        drawDownloadProgress(painter, qobject_cast<QWidget *>(parent()), progress, index);
    }
    drawLabelStrip(painter, opt);
}
