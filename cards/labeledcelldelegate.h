#pragma once

#include "widgets/nofocusdelegate.h"

#include <QPair>
#include <QRect>

// A cell of the card and experiment lists: the standard painting without the
// focus frame, and on a selected labelled row a two-pixel strip of the label
// colour at the leading edge.
class LabeledCellDelegate : public NoFocusDelegate
{
    Q_OBJECT

public:
    LabeledCellDelegate(QObject *parent, bool progress);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
};

// The label strip of a selected row whose option carries a background brush.
void drawLabelStrip(QPainter *painter, const QStyleOptionViewItem &option);
// The two parts of a list cell, first and second in reading order: the second
// part stands at the trailing end and takes at most half the cell and at most
// secondWidth pixels.
QPair<QRect, QRect> splitListCell(const QRect &rect, Qt::LayoutDirection direction,
                                  int secondWidth = 170);
// The width the second part of a list cell needs for the index's text and
// icon, at least 170 pixels.
int listCellSecondWidth(const QStyleOptionViewItem &option, const QModelIndex &index);
