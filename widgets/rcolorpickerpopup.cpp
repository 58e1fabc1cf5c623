/*
 * Offers a grid of colours, 16 to a row, with an optional caption and a button for a colour
 * dialog. paintEvent does the layout as well: it records the rectangle of each swatch and of the
 * button, and mousePressEvent tests the click against those from the last paint. Hovering is not
 * stored; each mouse move repaints, and the painting looks up the cursor. A choice is emitted
 * before the popup closes.
 */
#include "widgets/rcolorpickerpopup.h"

#include "app/windowhelpers.h"

#include <QColorDialog>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionToolButton>

RColorPickerPopup::RColorPickerPopup(QWidget *parent)
    : QWidget(parent, Qt::Popup)
    , m_colors(standardColors())
{
    // Without tracking, moves would arrive only while a button is held and the hover outline would
    // not follow.
    setMouseTracking(true);
    updateSize();
}

QVector<QColor> RColorPickerPopup::standardColors()
{
    QVector<QColor> colors;
    const int steps[] = {0, 51, 102, 153, 204, 255};
    // Six steps per channel give 216 colours, with red changing fastest; the 40 greys make it 256,
    // exactly 16 full rows.
    for (int green : steps)
        for (int blue : steps)
            for (int red : steps)
                colors.append(QColor(red, green, blue));
    for (int i = 0; i < 40; ++i) {
        // Multiplying first keeps the steps even in whole numbers: 0, 6, 12 and so on up to 249.
        // White comes from the colours above.
        const int grey = i * 256 / 40;
        colors.append(QColor(grey, grey, grey));
    }
    return colors;
}

void RColorPickerPopup::setColors(const QVector<QColor> &colors)
{
    m_colors = colors;
    updateSize();
}

void RColorPickerPopup::setCustomColorEnabled(bool enabled)
{
    m_customColorEnabled = enabled;
    updateSize();
}

void RColorPickerPopup::updateSize()
{
    // Adding 15 rounds up, so 17 colours take 2 rows. The standard 256 give 16 rows and a height
    // of 310, or 265 without the caption and button.
    const int rows = (m_colors.size() + 15) / 16;
    int height = rows * 16 + 54;
    if (!m_customColorEnabled)
        height -= 45;
    resize(267, height);
}

void RColorPickerPopup::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    drawWidgetFrame(&painter, this);
    // A paint event carries no mouse position, so the cursor is asked for it.
    const QPoint mouse = mapFromGlobal(QCursor::pos());

    int top = 6;
    if (m_customColorEnabled) {
        painter.drawText(QRect(10, 1, width(), 19), Qt::AlignLeft | Qt::AlignVCenter,
                         tr("Standard"));
        top = 22;
    }

    m_swatches.clear();
    for (int i = 0; i < m_colors.size(); ++i) {
        const int column = i % 16;
        const int row = i / 16;
        // Both corners belong to the rectangle, so a swatch is 13 by 13 pixels on a grid of 16,
        // with gaps of 3.
        const QRect rect(QPoint(16 * column + 7, top + 16 * row),
                         QPoint(16 * column + 19, top + 16 * row + 12));
        painter.fillRect(rect, m_colors.at(i));
        m_swatches.append(ColorCell{m_colors.at(i), rect});
    }

    if (m_customColorEnabled) {
        // The button sits under the last row: with 256 colours lastRow is 15, and it spans 283 to
        // 302 while the swatches end at 274.
        const int lastRow = m_colors.isEmpty() ? 0 : (m_colors.size() - 1) / 16;
        m_moreButtonRect = QRect(QPoint(3, 16 * (lastRow + 1) + 27),
                                 QPoint(width() - 5, 16 * (lastRow + 1) + 46));
        QStyleOptionToolButton option;
        option.initFrom(this);
        option.rect = m_moreButtonRect;
        option.state = QStyle::State_Enabled | QStyle::State_AutoRaise;
        if (m_moreButtonRect.contains(mouse))
            option.state |= QStyle::State_MouseOver | QStyle::State_Raised;
        option.subControls = QStyle::SC_ToolButton;
        option.toolButtonStyle = Qt::ToolButtonTextOnly;
        option.text = tr("More...");
        style()->drawComplexControl(QStyle::CC_ToolButton, &option, &painter, this);
    }

    for (const ColorCell &cell : qAsConst(m_swatches)) {
        if (cell.rect.contains(mouse)) {
            painter.setPen(palette().color(QPalette::Highlight));
            painter.setBrush(Qt::NoBrush);
            // The outline lies in the gap around the swatch and covers no neighbour.
            painter.drawRect(cell.rect.adjusted(-2, -2, 2, 2));
            break;
        }
    }
}

void RColorPickerPopup::mouseMoveEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    repaint();
}

void RColorPickerPopup::leaveEvent(QEvent *event)
{
    Q_UNUSED(event)
    repaint();
}

void RColorPickerPopup::mousePressEvent(QMouseEvent *event)
{
    const QPoint point(qRound(event->localPos().x()), qRound(event->localPos().y()));
    // An open popup also receives presses outside itself; such a press closes it with no choice
    // made.
    if (!rect().contains(point)) {
        close();
        return;
    }
    for (const ColorCell &cell : qAsConst(m_swatches)) {
        if (cell.rect.contains(point)) {
            m_selectedColor = cell.color;
            emit selected(cell.color);
            close();
            // Returning here keeps a press on a swatch from also being tested against the button.
            return;
        }
    }
    if (m_customColorEnabled && m_moreButtonRect.contains(point)) {
        auto *dialog = new QColorDialog(this);
        dialog->setModal(true);
        // exec blocks until the dialog is closed. Cancelling emits nothing and leaves the popup
        // open for another choice.
        if (dialog->exec() == QDialog::Accepted) {
            m_selectedColor = dialog->selectedColor();
            emit selected(m_selectedColor);
            close();
        }
        delete dialog;
    }
}
