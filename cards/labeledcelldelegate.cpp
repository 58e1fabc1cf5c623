/*
 * Paints list cells and lays a label-coloured strip over selected rows, and works out how a cell
 * is divided in two. paint() draws the cell first and the strip last, so that the selection cannot
 * cover it. A width from listCellSecondWidth() suits the secondWidth parameter of splitListCell().
 */
#include "cards/labeledcelldelegate.h"

#include <QPainter>

LabeledCellDelegate::LabeledCellDelegate(QObject *parent, bool progress)
    : NoFocusDelegate(parent, progress)
{}

void LabeledCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                const QModelIndex &index) const
{
    QStyleOptionViewItem opt(option);
    paintCellWithProgress(this, painter, opt, index);
    // Fills in the background brush from the index's data; drawLabelStrip() reads it and draws
    // nothing without it.
    initOption(&opt, index);
    drawLabelStrip(painter, opt);
}

void drawLabelStrip(QPainter *painter, const QStyleOptionViewItem &option)
{
    if (!option.state.testFlag(QStyle::State_Selected)
        || option.backgroundBrush.style() == Qt::NoBrush)
        return;
    const QRect &r = option.rect;
    // QRect::right() is the last column inside the rectangle, so a two-pixel strip at that edge
    // begins one column before it.
    const int x = option.direction == Qt::RightToLeft ? r.right() - 1 : r.left();
    painter->fillRect(QRect(x, r.top(), 2, r.height()), option.backgroundBrush);
}

QPair<QRect, QRect> splitListCell(const QRect &rect, Qt::LayoutDirection direction, int secondWidth)
{
    const int left = rect.left();
    const int right = rect.right();
    // With columns 0 to 399 and secondWidth 170 the middle is 199, which would leave 201 columns,
    // so mid moves to 230 and the second part covers 230 to 399. Both parts include column mid.
    int mid = (left + right) / 2;
    if (right - mid > secondWidth - 1)
        mid = right - (secondWidth - 1);
    QRect first(QPoint(left, rect.top()), QPoint(mid, rect.bottom()));
    QRect second(QPoint(mid, rect.top()), QPoint(right, rect.bottom()));
    if (direction == Qt::RightToLeft) {
        // Mirrors the split: in the same example the first part covers 169 to 399 and the second 0
        // to 169.
        first = QRect(QPoint(right - (mid - left), rect.top()), QPoint(right, rect.bottom()));
        second = QRect(QPoint(left, rect.top()), QPoint(right - (mid - left), rect.bottom()));
    }
    return qMakePair(first, second);
}

int listCellSecondWidth(const QStyleOptionViewItem &option, const QModelIndex &index)
{
    const QString text = index.data(Qt::DisplayRole).toString();
    const int needed
            = option.fontMetrics.horizontalAdvance(text) + option.decorationSize.width() + 16;
    return qMax(170, needed);
}
