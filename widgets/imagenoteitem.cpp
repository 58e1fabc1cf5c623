/*
 * Holds the shared part of the notes: setters that store a value and announce it, a rectangle hit
 * test, and the conversion from picture fractions to widget pixels. Subclasses call the conversion
 * while they lay themselves out, and the hit test then reads the rectangle they stored.
 */
#include "widgets/imagenoteitem.h"

// The rectangle stays empty here, because it depends on the drawn picture; it is filled in by
// layout().
ImageNoteItem::ImageNoteItem(int uid, const QPointF &position, QObject *parent)
    : QObject(parent)
    , m_uid(uid)
    , m_position(position)
{}

// Setting an equal value emits nothing, so connected properties cannot chase each other in a loop.
// The member is stored before the signal, so a slot that calls the getter already sees the new
// colour.
#define IMAGE_NOTE_SETTER(setter, member, signal)                                                  \
    void ImageNoteItem::setter(const QColor &value)                                                \
    {                                                                                              \
        if (member == value)                                                                       \
            return;                                                                                \
        member = value;                                                                            \
        emit signal();                                                                             \
    }

IMAGE_NOTE_SETTER(setPenColor, m_penColor, penColorChanged)
IMAGE_NOTE_SETTER(setBrushColor, m_brushColor, brushColorChanged)
IMAGE_NOTE_SETTER(setSelectedPenColor, m_selectedPenColor, selectedPenColorChanged)
IMAGE_NOTE_SETTER(setSelectedBrushColor, m_selectedBrushColor, selectedBrushColorChanged)

#undef IMAGE_NOTE_SETTER

void ImageNoteItem::setSelectable(bool selectable)
{
    if (m_selectable == selectable)
        return;
    m_selectable = selectable;
    emit selectableChanged();
}

// Does not look at m_selectable; a caller that wants to spare unselectable notes has to check that
// itself, as ImageNotesWidget::selectNote does.
void ImageNoteItem::setSelected(bool selected)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    emit selectedChanged();
}

// Before the first layout() the rectangle is empty and no point lies in it.
bool ImageNoteItem::contains(const QPoint &point) const
{
    return m_rect.contains(point);
}

// The rectangle's corner is in widget pixels but its size is in device pixels, so just the offset
// is divided by dpr. With a width of 800, a fraction of 0.25 and a dpr of 2, the offset is 200 / 2
// = 100 pixels from the left edge.
QPoint ImageNoteItem::relativeToPixel(const QRect &imageRect, double dpr, const QPointF &fraction)
{
    const int dx = qRound(int(imageRect.width() * fraction.x()) / dpr);
    const int dy = qRound(int(imageRect.height() * fraction.y()) / dpr);
    return imageRect.topLeft() + QPoint(dx, dy);
}
