/*
 * Paints line numbers and fold arrows from lineEntries and turns a press in the fold column into a
 * JSEdit::toggleFold call. Painting and hit testing read the same entries, so a press meets the
 * lines as they were last set. The two arrow pixmaps are cached between paints. A fold column
 * width of 0 or less switches off both arrows and presses.
 */
#include "scripting/sidebarwidget.h"

#include "scripting/jsedit.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>

namespace {

QPixmap sidebarArrow(int width, qreal ratio, const QColor &color, const QPolygonF &shape)
{
    // The pixmap is sized in device pixels: width 16 at ratio 1.5 gives a side of 24.
    const int side = int(width * ratio);
    QPixmap arrow(side, side);
    arrow.fill(Qt::transparent);
    // Set before the painter starts, so that the shape can be given in logical units from 0 to
    // width.
    arrow.setDevicePixelRatio(ratio);
    QPainter painter(&arrow);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPolygon(shape);
    return arrow;
}

} // namespace

SidebarWidget::SidebarWidget(QWidget *editor)
    : QWidget(editor)
{}

void SidebarWidget::updateArrows()
{
    const qreal ratio = devicePixelRatioF();
    const int f = foldColumnWidth;
    if (f == m_arrowWidth && qFuzzyCompare(ratio, m_arrowRatio) && foldArrowColor == m_arrowColor
        && !collapsedArrow.isNull())
        return;
    // For a width of 20 the corners are (8,5), (8,15) and (16,10): a triangle pointing right. The
    // expanded one points down.
    collapsedArrow = sidebarArrow(f, ratio, foldArrowColor,
                                  QPolygonF({QPointF(0.4 * f, 0.25 * f), QPointF(0.4 * f, 0.75 * f),
                                             QPointF(0.8 * f, 0.5 * f)}));
    expandedArrow = sidebarArrow(f, ratio, foldArrowColor,
                                 QPolygonF({QPointF(0.25 * f, 0.4 * f), QPointF(0.75 * f, 0.4 * f),
                                            QPointF(0.5 * f, 0.8 * f)}));
    m_arrowWidth = f;
    m_arrowRatio = ratio;
    m_arrowColor = foldArrowColor;
}

void SidebarWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), backgroundColor);
    painter.setPen(lineNumberColor);
    painter.setFont(font);
    const int h = QFontMetrics(font).height();
    for (const SidebarLine &line : qAsConst(lineEntries))
        painter.drawText(0, line.top, width() - foldColumnWidth - 4, h, Qt::AlignRight,
                         QString::number(line.number));

    const int f = foldColumnWidth;
    if (f <= 0)
        return;
    painter.fillRect(width() - f, 0, f, height(), foldAreaColor);
    // Width and colour are plain public fields that announce no change, so the cache is compared
    // with them at each paint.
    updateArrows();
    for (const SidebarLine &line : qAsConst(lineEntries)) {
        if (line.foldable)
            painter.drawPixmap(width() - f, line.top, line.folded ? collapsedArrow : expandedArrow);
    }
}

void SidebarWidget::mousePressEvent(QMouseEvent *event)
{
    if (foldColumnWidth <= 0)
        return;
    const QPoint position = event->localPos().toPoint();
    if (position.x() < width() - foldColumnWidth)
        return;
    const int spacing = fontMetrics().lineSpacing();
    for (const SidebarLine &line : qAsConst(lineEntries)) {
        // The lower edge is excluded, so a press on the border between two adjoining lines belongs
        // to the lower one.
        if (line.top <= position.y() && position.y() < line.top + spacing) {
            if (!line.foldable)
                return;
            // toggleFold gets the number as drawn, counted from 1.
            if (auto *editor = qobject_cast<JSEdit *>(parentWidget()))
                editor->toggleFold(line.number);
            return;
        }
    }
}
