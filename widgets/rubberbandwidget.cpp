/*
 * Paints a rubber band in the current style, then draws the same control again as a small square
 * in each corner and writes the window title over the middle.
 */
#include "widgets/rubberbandwidget.h"

#include <QPainter>
#include <QStyleOptionRubberBand>

RubberBandWidget::RubberBandWidget(QWidget *parent)
    : QRubberBand(QRubberBand::Rectangle, parent)
{
    setWindowTitle(QString());
}

void RubberBandWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    QStyleOptionRubberBand option;
    initStyleOption(&option);
    const QRect r = option.rect;
    style()->drawControl(QStyle::CE_RubberBand, &option, &painter, this);
    // A QRect made from two points includes both of them, so left to left + 6 is 7 pixels wide,
    // and right and bottom need no correction.
    const QRect handles[] = {
            QRect(QPoint(r.left(), r.top()), QPoint(r.left() + 6, r.top() + 6)),
            QRect(QPoint(r.right() - 6, r.top()), QPoint(r.right(), r.top() + 6)),
            QRect(QPoint(r.left(), r.bottom() - 6), QPoint(r.left() + 6, r.bottom())),
            QRect(QPoint(r.right() - 6, r.bottom() - 6), QPoint(r.right(), r.bottom())),
    };
    for (const QRect &handle : handles) {
        QStyleOptionRubberBand square = option;
        square.rect = handle;
        style()->drawControl(QStyle::CE_RubberBand, &square, &painter, this);
    }
    // Drawn last, so that the band does not cover the caption.
    painter.drawText(r, Qt::AlignCenter, windowTitle());
}
