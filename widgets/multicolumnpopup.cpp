/*
 * Lays text values out in a grid of equal cells, paints them and reports the choice through
 * selected(). Changes to the values, the empty entry or the column count go through
 * rebuildCells(), which measures the texts, resizes the popup and stores the rectangles that
 * painting and hit testing both use. m_currentIndex counts in m_values, not in the cells, and -1
 * stands for the empty entry.
 */
#include "widgets/multicolumnpopup.h"

#include "app/windowhelpers.h"

#include <QCoreApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QtMath>

MultiColumnPopup::MultiColumnPopup(QWidget *parent)
    : QWidget(parent, Qt::Popup)
{
    setMouseTracking(true);
}

void MultiColumnPopup::setValues(const QStringList &values)
{
    m_values = values;
    // The first value becomes current, and selected() is emitted even when the index or text is
    // the same as before.
    m_currentIndex = values.isEmpty() ? -1 : 0;
    rebuildCells();
    emit selected(values.isEmpty() ? m_emptyText : values.first());
}

void MultiColumnPopup::setCurrentIndex(int index)
{
    if (index == m_currentIndex)
        return;
    if (index != -1 && (index < 0 || index >= m_values.size()))
        return;
    m_currentIndex = index;
    rebuildCells();
    emit selected(index == -1 ? m_emptyText : m_values.at(index));
}

void MultiColumnPopup::setCurrentValue(const QString &text)
{
    // Searches the cells rather than the values, so the empty entry is found only while it is
    // shown; the first match wins and an unknown text changes nothing.
    for (const PopupCell &cell : qAsConst(m_cells)) {
        if (cell.text == text) {
            setCurrentIndex(cell.index);
            return;
        }
    }
}

void MultiColumnPopup::setColumnCount(int count)
{
    // A count below 1 is refused because rebuildCells() divides by it.
    if (count < 1 || count == m_columnCount)
        return;
    m_columnCount = count;
    rebuildCells();
}

void MultiColumnPopup::setEmptyText(const QString &text)
{
    m_emptyText = text;
    rebuildCells();
}

void MultiColumnPopup::setShowEmpty(bool show)
{
    if (m_showEmpty == show)
        return;
    m_showEmpty = show;
    rebuildCells();
}

void MultiColumnPopup::rebuildCells()
{
    const QFontMetrics metrics = fontMetrics();
    m_cells.clear();
    int w = 0;
    int h = 0;
    if (m_showEmpty) {
        const QRect bounds = metrics.boundingRect(m_emptyText);
        w = qMax(0, bounds.width());
        h = qMax(0, bounds.height());
        m_cells.append(PopupCell{QRect(), m_emptyText, -1});
    }
    for (int i = 0; i < m_values.size(); ++i) {
        const QRect bounds = metrics.boundingRect(m_values.at(i));
        w = qMax(w, bounds.width());
        h = qMax(h, bounds.height());
        m_cells.append(PopupCell{QRect(), m_values.at(i), i});
    }
    w += 2 * m_horizontalPadding;
    h += 2 * m_verticalPadding;
    const int f = style()->pixelMetric(QStyle::PM_MenuPanelWidth, nullptr, this);
    // Rounds up: 6 cells in 4 columns give (6 + 3) / 4 = 2 rows. Cell 5 then lands in column 5 % 4
    // = 1 and row 5 / 4 = 1.
    const int rows = (m_cells.size() + m_columnCount - 1) / m_columnCount;
    resize(m_columnCount * w + 2 * f, rows * h + 2 * f);
    for (int k = 0; k < m_cells.size(); ++k) {
        const int column = k % m_columnCount;
        const int row = k / m_columnCount;
        m_cells[k].rect = QRect(f + column * w, f + row * h, w, h);
    }
}

void MultiColumnPopup::drawCell(QPainter *painter, const PopupCell &cell, const QPoint &mouse)
{
    if (cell.rect.contains(mouse) || cell.index == m_currentIndex) {
        painter->fillRect(cell.rect, palette().color(QPalette::Highlight));
        painter->setPen(palette().color(QPalette::HighlightedText));
    } else {
        painter->setPen(palette().color(QPalette::WindowText));
    }
    painter->drawText(cell.rect, Qt::AlignHCenter | Qt::AlignVCenter, cell.text);
}

void MultiColumnPopup::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    drawWidgetFrame(&painter, this);
    // The pointer is looked up afresh on each paint, so the hover highlight relies on
    // mouseMoveEvent() to repaint and on mouse tracking to deliver moves without a pressed button.
    const QPoint mouse = mapFromGlobal(QCursor::pos());
    for (const PopupCell &cell : qAsConst(m_cells))
        drawCell(&painter, cell, mouse);
}

void MultiColumnPopup::mouseMoveEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    repaint();
}

void MultiColumnPopup::mousePressEvent(QMouseEvent *event)
{
    const QPoint point(qRound(event->localPos().x()), qRound(event->localPos().y()));
    // A popup window also receives presses outside itself; those close it without a choice.
    if (!rect().contains(point)) {
        close();
        return;
    }
    for (const PopupCell &cell : qAsConst(m_cells)) {
        if (cell.rect.contains(point)) {
            // Set directly, because setCurrentIndex() would stay silent when the current cell is
            // clicked again. It comes before the signal so that receivers already read the new
            // index. A press on the frame or an unfilled grid place matches no cell and leaves the
            // popup open.
            m_currentIndex = cell.index;
            emit selected(cell.text);
            close();
            return;
        }
    }
}

void MultiColumnPopup::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // An open popup takes over the mouse, so the parent is told explicitly that the pointer left.
    // postEvent() takes ownership of the event, which is why it is created on the heap.
    if (parentWidget())
        QCoreApplication::postEvent(parentWidget(), new QEvent(QEvent::Leave));
}
