/*
 * Defines the interface between a note and the widget that draws it. In a paint pass the widget
 * calls layout() and then paint() on a note, and later mouse presses go to contains(), which
 * relies on the rectangle left by that layout. Colours and selection are Qt properties with change
 * signals; the uid and the position are set by the constructor and have no setter.
 */
#pragma once

#include <QColor>
#include <QObject>
#include <QPointF>
#include <QRect>

class QPainter;

// A note that lies on the picture of an ImageNotesWidget. Its position is a
// pair of fractions of the drawn picture's size; layout() turns it into the
// note's rectangle in widget pixels.
class ImageNoteItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int uid READ uid NOTIFY uidChanged)
    Q_PROPERTY(bool selectable READ selectable WRITE setSelectable NOTIFY selectableChanged)
    Q_PROPERTY(bool selected READ selected WRITE setSelected NOTIFY selectedChanged)
    Q_PROPERTY(QColor penColor READ penColor WRITE setPenColor NOTIFY penColorChanged)
    Q_PROPERTY(QColor brushColor READ brushColor WRITE setBrushColor NOTIFY brushColorChanged)
    Q_PROPERTY(QColor selectedPenColor READ selectedPenColor WRITE setSelectedPenColor NOTIFY
                       selectedPenColorChanged)
    Q_PROPERTY(QColor selectedBrushColor READ selectedBrushColor WRITE setSelectedBrushColor NOTIFY
                       selectedBrushColorChanged)

public:
    // The parent is passed on to QObject, which deletes the note together with it.
    // ImageNoteItemText also looks for its colours in the parent.
    ImageNoteItem(int uid, const QPointF &position, QObject *parent);

    int uid() const { return m_uid; }
    bool selectable() const { return m_selectable; }
    void setSelectable(bool selectable);
    bool selected() const { return m_selected; }
    void setSelected(bool selected);
    QColor penColor() const { return m_penColor; }
    void setPenColor(const QColor &color);
    QColor brushColor() const { return m_brushColor; }
    void setBrushColor(const QColor &color);
    QColor selectedPenColor() const { return m_selectedPenColor; }
    void setSelectedPenColor(const QColor &color);
    QColor selectedBrushColor() const { return m_selectedBrushColor; }
    void setSelectedBrushColor(const QColor &color);

    QPointF position() const { return m_position; }
    QRect rect() const { return m_rect; }

    // Has to set m_rect before paint() or contains() is called. The corner of imageRect is in
    // widget pixels while its width and height are in device pixels, so an implementation divides
    // the sizes by dpr. The painter is there for measuring text in the font that will be used.
    virtual void layout(const QRect &imageRect, double dpr, QPainter *painter) = 0;
    virtual void paint(QPainter *painter) = 0;
    // A subclass whose shape does not fill its rectangle overrides this, as the path note does.
    virtual bool contains(const QPoint &point) const;

signals:
    void uidChanged();
    void selectableChanged();
    void selectedChanged();
    void penColorChanged();
    void brushColorChanged();
    void selectedPenColorChanged();
    void selectedBrushColorChanged();

protected:
    // The centre of a fraction pair on the image rectangle.
    static QPoint relativeToPixel(const QRect &imageRect, double dpr, const QPointF &fraction);

    int m_uid = 0;
    bool m_selectable = false;
    bool m_selected = false;
    QColor m_penColor;
    QColor m_brushColor;
    // Used in place of the two colours above while m_selected is true, by notes that draw with
    // these colours.
    QColor m_selectedPenColor;
    QColor m_selectedBrushColor;
    QPointF m_position;
    // In widget pixels, valid for the last layout; it goes stale when the picture changes its size
    // until the next one.
    QRect m_rect;
};
