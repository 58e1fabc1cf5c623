/*
 * Places a single line of text with its middle on the note's position and draws it there. The
 * rectangle comes from the painter's font, so the caller has to set the font before layout() and
 * keep it until paint().
 */
#include "widgets/imagenoteitemtext.h"

#include "widgets/imagenoteswidget.h"

#include <QFontMetrics>
#include <QPainter>

ImageNoteItemText::ImageNoteItemText(const QString &text, int uid, const QPointF &position,
                                     QObject *parent)
    : ImageNoteItem(uid, position, parent)
    , m_text(text)
{}

void ImageNoteItemText::layout(const QRect &imageRect, double dpr, QPainter *painter)
{
    const QFontMetrics metrics = painter->fontMetrics();
    const int w = metrics.horizontalAdvance(m_text);
    const int h = metrics.height();
    const QPoint c = relativeToPixel(imageRect, dpr, m_position);
    // Subtracting half of the size less one centres the box on the pixel: a width of 41 around x =
    // 100 runs from 80 to 120.
    m_rect = QRect(c.x() - (w - 1) / 2, c.y() - (h - 1) / 2, w, h);
}

void ImageNoteItemText::paint(QPainter *painter)
{
    // The cast gives null when the parent is missing or of another type, and the text is then
    // drawn in black.
    auto *widget = qobject_cast<ImageNotesWidget *>(parent());
    QColor color = Qt::black;
    if (widget)
        color = m_selected ? widget->selectColor() : widget->textColor();
    painter->setPen(color);
    painter->drawText(m_rect, Qt::AlignHCenter | Qt::AlignVCenter, m_text);
}
