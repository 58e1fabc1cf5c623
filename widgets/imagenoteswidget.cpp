/*
 * Shows a picture with two kinds of marks: named areas, whose boxes stand in a column at the right
 * with lines to points on the picture, and note items lying on the picture itself. paintContent()
 * does the drawing for both the screen and exported pixmaps, and it also computes the rectangles
 * that mouse presses are tested against. Changes to the data therefore just store values and ask
 * for a repaint. A click on an area is reported by a signal, while a click on a selectable note
 * selects it at once.
 */
#include "widgets/imagenoteswidget.h"

#include "app/imagehelpers.h"
#include "app/svgcache.h"
#include "app/windowhelpers.h"
#include "widgets/imagenoteitem.h"
#include "widgets/readablecolors.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

ImageNotesWidget::ImageNotesWidget(QWidget *parent)
    : QWidget(parent)
{
    m_margin = 6;
    updateColors();
    // paintEvent() draws the background itself, so Qt need not fill it first.
    setAutoFillBackground(false);
    setMouseTracking(true);
}

ImageNotesWidget::~ImageNotesWidget() = default;

// Copies the palette colours used for drawing and emits a signal just for those that differ. It
// runs at construction and again when the palette changes.
void ImageNotesWidget::updateColors()
{
    const QPalette &pal = palette();
    auto refresh = [](QColor &stored, const QColor &current, auto emitter) {
        if (stored != current) {
            stored = current;
            emitter();
        }
    };
    refresh(m_bgColor, pal.color(QPalette::Window), [this] { emit bgColorChanged(); });
    refresh(m_textColor, pal.color(QPalette::WindowText), [this] { emit textColorChanged(); });
    refresh(m_selectColor, pal.color(QPalette::Highlight), [this] { emit selectColorChanged(); });
    refresh(m_selectTextColor, pal.color(QPalette::HighlightedText),
            [this] { emit selectTextColorChanged(); });
}

// No layout has to be reset here: the margin alters the region in paintContent(), which then
// places the boxes anew.
void ImageNotesWidget::setMargin(int margin)
{
    if (m_margin == margin)
        return;
    m_margin = margin;
    emit marginChanged();
    update();
}

void ImageNotesWidget::setImage(const QString &path)
{
    m_imagePath = path;
    // Dropping the scaled picture makes the next paint fetch the new one; at an unchanged height
    // the old picture would otherwise stay.
    m_scaledPicture = QPixmap();
    update();
}

void ImageNotesWidget::addArea(const QString &text, const QColor &fillColor,
                               const QColor &lineColor, const QPointF &anchor)
{
    NoteArea area;
    area.text = text;
    area.fillColor = fillColor;
    area.lineColor = lineColor;
    area.anchor = anchor;
    m_areas.append(area);
}

void ImageNotesWidget::clearAreas()
{
    m_areas.clear();
    // Forgetting the region forces a new layout. Without this, areas added next at an unchanged
    // widget size would keep the empty rectangles they start with.
    m_layoutRect = QRect();
    update();
}

// An index outside the list, such as -1, clears the selection. No signal is emitted.
void ImageNotesWidget::setSelectedArea(int index)
{
    for (int i = 0; i < m_areas.size(); ++i)
        m_areas[i].selected = i == index;
    update();
}

int ImageNotesWidget::selectedAreaIndex() const
{
    for (int i = 0; i < m_areas.size(); ++i) {
        if (m_areas.at(i).selected)
            return i;
    }
    return -1;
}

// The order of adding counts, since notes are both painted and tested for clicks in it. Deleting
// the note is left to its QObject parent.
void ImageNotesWidget::addNote(ImageNoteItem *note)
{
    m_notes.append(note);
}

// Changes the first note with this uid and stops; an unknown uid changes nothing and causes no
// repaint.
void ImageNotesWidget::setNoteColors(int uid, bool pen, bool selected, const QColor &color)
{
    for (ImageNoteItem *note : qAsConst(m_notes)) {
        if (note->uid() != uid)
            continue;
        if (pen && !selected)
            note->setPenColor(color);
        else if (!pen && !selected)
            note->setBrushColor(color);
        else if (pen && selected)
            note->setSelectedPenColor(color);
        else
            note->setSelectedBrushColor(color);
        update();
        return;
    }
}

// Selects one note and deselects the other selectable ones; notes that are not selectable keep
// their state. The signal is sent even when no note has the uid or the note was already selected.
void ImageNotesWidget::selectNote(int uid)
{
    for (ImageNoteItem *note : qAsConst(m_notes)) {
        if (note->selectable())
            note->setSelected(note->uid() == uid);
    }
    emit itemSelected(uid);
    update();
}

int ImageNotesWidget::selectedNoteUid() const
{
    for (ImageNoteItem *note : m_notes) {
        if (note->selected())
            return note->uid();
    }
    return -1;
}

// Width and height are logical pixels. If either is negative, both are replaced by the default
// size. A call with 300, 200 and a dpr of 2 makes a pixmap of 600 by 400 pixels that is still
// painted in 300 by 200 coordinates.
QPixmap ImageNotesWidget::renderPixmap(int width, int height, double dpr)
{
    if (width < 0 || height < 0) {
        width = 650;
        height = 900;
    }
    QPixmap pixmap(qRound(width * dpr), qRound(height * dpr));
    pixmap.fill(Qt::white);
    pixmap.setDevicePixelRatio(dpr);
    QPainter painter(&pixmap);
    paintContent(&painter, QRect(0, 0, width, height));
    // The painter has to let go of the pixmap before it is returned.
    painter.end();
    return pixmap;
}

bool ImageNotesWidget::saveImage(const QString &fileName, int width, int height)
{
    // A ratio of 1.0 makes the file's pixel size equal to the given width and height.
    return savePictureFile(fileName, renderPixmap(width, height, 1.0));
}

bool ImageNotesWidget::event(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange) {
        updateColors();
        update();
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

// Tests against the rectangles of the last paint. Areas come before notes, and the first hit ends
// the search, so one press triggers at most one of them.
void ImageNotesWidget::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    const QPoint point(qRound(event->localPos().x()), qRound(event->localPos().y()));
    for (int i = 0; i < m_areas.size(); ++i) {
        if (m_areas.at(i).rect.contains(point)) {
            emit clickedOnNote(i);
            return;
        }
    }
    for (ImageNoteItem *note : qAsConst(m_notes)) {
        if (note->selectable() && note->contains(point)) {
            selectNote(note->uid());
            return;
        }
    }
}

void ImageNotesWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    paintStyleBackground(this, &painter);
    paintContent(&painter, contentsRect());
}

// The order of the steps matters: the boxes are placed first because they narrow the room for the
// picture, the picture then fixes the region that fractions refer to, and lines, boxes and notes
// are drawn over it.
void ImageNotesWidget::paintContent(QPainter *p, const QRect &r)
{
    p->setRenderHint(QPainter::Antialiasing, true);
    // Set before anything is measured, since the box sizes and the text notes take their metrics
    // from this painter.
    p->setFont(widgetFontForPixels(this, font().pointSize()));
    p->fillRect(r, m_bgColor);

    QRect region = r.adjusted(m_margin, m_margin, -m_margin, -m_margin);
    // The boxes are placed again when the region differs from the one of the last layout;
    // otherwise their stored rectangles are reused.
    if (!m_areas.isEmpty() && region != m_layoutRect) {
        m_layoutRect = region;
        const double rowHeight = double(region.height()) / m_areas.size();
        int labelWidth = 0;
        const QFontMetrics metrics = p->fontMetrics();
        for (const NoteArea &area : qAsConst(m_areas))
            labelWidth = qMax(labelWidth, metrics.horizontalAdvance(area.text));
        // The cap at the row height keeps neighbouring boxes from overlapping when there is little
        // room.
        const int boxHeight = qMin(metrics.height() + 4, int(rowHeight));
        for (int i = 0; i < m_areas.size(); ++i) {
            // Centres the box in its row. With a region top of 6, a height of 400, four areas and
            // boxes 20 high, the second box starts at 6 + 100 + 40 = 146.
            const int top = int(region.top() + i * rowHeight + (rowHeight - boxHeight) * 0.5);
            // QRect corners are inclusive, so the box is labelWidth + 10 wide and boxHeight high.
            // The widest label sets the width of all boxes.
            m_areas[i].rect = QRect(QPoint(region.right() - (labelWidth + 9), top),
                                    QPoint(region.right(), top + boxHeight - 1));
        }
    }
    // All boxes share one left edge, so the first stands for the column; the picture ends one
    // margin before it.
    if (!m_areas.isEmpty())
        region.setRight(m_areas.first().rect.left() - m_margin);

    const double dpr = p->device() ? p->device()->devicePixelRatioF() : 1.0;

    // When the margins and boxes leave no room, the picture is skipped.
    if (region.left() <= region.right() && region.top() <= region.bottom()) {
        // Converts to logical pixels for the comparison with the region: a picture 600 pixels high
        // at a ratio of 2 fits a region of 300.
        const int pictureHeight
                = m_scaledPicture.isNull()
                          ? -1
                          : int(m_scaledPicture.height() / m_scaledPicture.devicePixelRatio());
        if (m_scaledPicture.isNull() || pictureHeight != region.height()) {
            m_scaledPicture = SVGCache::pixmap(
                    m_imagePath, QSize(int(region.width() * dpr), int(region.height() * dpr)),
                    Qt::KeepAspectRatio);
            // Without the ratio the picture, requested in device pixels, would be drawn dpr times
            // too large.
            m_scaledPicture.setDevicePixelRatio(dpr);
        }
        p->drawPixmap(region.topLeft(), m_scaledPicture);
        // From here on the region has its corner in logical pixels but its size in device pixels.
        // That is why the anchors below and the layout() of the notes divide by dpr.
        region = QRect(region.left(), region.top(), m_scaledPicture.width(),
                       m_scaledPicture.height());
    }

    for (const NoteArea &area : qAsConst(m_areas)) {
        p->setPen(area.lineColor);
        p->setBrush(QBrush(area.lineColor));
        // An anchor of (0, 0) counts as none, and the box then has no line or dot.
        if (!area.anchor.isNull()) {
            // With a left edge of 6, a picture width of 800, a dpr of 2 and an anchor x of 0.25,
            // the point lies at 6 + 100 = 106.
            const QPoint anchor(region.left() + int(area.anchor.x() * region.width() / dpr),
                                region.top() + int(area.anchor.y() * region.height() / dpr));
            p->drawLine(anchor,
                        QPoint(area.rect.left(), (area.rect.top() + area.rect.bottom()) / 2));
            p->drawEllipse(QRect(QPoint(anchor.x() - 2, anchor.y() - 2),
                                 QPoint(anchor.x() + 1, anchor.y() + 1)));
        }
        // The name in the outline's colour where it can be read on the box,
        // else in black or white; a translucent fill counts as laid over the
        // background.
        if (!area.selected) {
            p->setBrush(QBrush(area.fillColor));
            const QColor outline = palette().color(QPalette::WindowText);
            p->setPen(outline);
            p->drawRoundedRect(area.rect, 5, 5, Qt::AbsoluteSize);
            const double alpha = area.fillColor.alphaF();
            // Mixes the channels by opacity: a red of 1.0 at alpha 0.25 over a background red of
            // 0.5 gives 0.25 + 0.375 = 0.625.
            const QColor fill = QColor::fromRgbF(
                    area.fillColor.redF() * alpha + m_bgColor.redF() * (1 - alpha),
                    area.fillColor.greenF() * alpha + m_bgColor.greenF() * (1 - alpha),
                    area.fillColor.blueF() * alpha + m_bgColor.blueF() * (1 - alpha));
            p->setPen(textColorOn(fill, outline));
        } else {
            // The pen is still the area's line colour from above, so a selected box is outlined in
            // it and not in the palette's text colour.
            p->setBrush(QBrush(m_selectColor));
            p->drawRoundedRect(area.rect, 5, 5, Qt::AbsoluteSize);
            p->setPen(textColorOn(m_selectColor, m_selectTextColor));
        }
        p->drawText(area.rect, Qt::AlignHCenter | Qt::AlignVCenter, area.text);
    }

    for (ImageNoteItem *note : qAsConst(m_notes)) {
        // Laid out right before painting, with the same painter, so that the rectangle matches the
        // current picture and font.
        note->layout(region, dpr, p);
        note->paint(p);
    }
}
