/*
 * Paints a column of letters and maps mouse positions back to them. Setting the alphabet only
 * stores the letters and voids the layout; the next paint computes font size, visibility and
 * cells, because that needs the painter's font metrics. Hover and click then work on the cells of
 * that last layout.
 */
#include "cards/alphabetwidget.h"

#include "app/windowhelpers.h"

#include <QMouseEvent>
#include <QPainter>

AlphabetWidget::AlphabetWidget(QWidget *parent)
    : QFrame(parent)
{
    setFrameShape(QFrame::NoFrame);
    // Without tracking, move events would come only while a button is held and nothing would
    // highlight on hover.
    setMouseTracking(true);
    m_baseFontSize = fontPixelSize(font(), this);
}

void AlphabetWidget::setAlphabet(const QString &alphabet)
{
    m_letters.clear();
    for (const QChar ch : alphabet) {
        Letter letter;
        letter.ch = ch;
        m_letters.append(letter);
    }
    // A null rectangle makes the next paintEvent lay the letters out again.
    m_layoutRect = QRect();
    update();
}

int AlphabetWidget::letterAt(const QPointF &pos) const
{
    const QPoint point = pos.toPoint();
    for (int i = 0; i < m_letters.size(); ++i) {
        // A hidden letter may still hold the cell of an earlier layout, so visibility is tested
        // first.
        if (m_letters.at(i).visible && m_letters.at(i).rect.contains(point))
            return i;
    }
    return -1;
}

void AlphabetWidget::layoutLetters(QPainter *painter)
{
    // Starts again from full size with all letters shown, so a strip that has grown gets them
    // back.
    m_fontSize = m_baseFontSize;
    for (Letter &letter : m_letters)
        letter.visible = true;
    QFont font = painter->font();
    font.setPixelSize(m_fontSize);
    painter->setFont(font);

    const int count = m_letters.size();
    int h = painter->fontMetrics().height();
    while (true) {
        h = painter->fontMetrics().height();
        const int need = count * h;
        if (m_layoutRect.bottom() - m_layoutRect.top() >= need)
            break;
        // The number of letters that do not fit, rounded up. With 20 letters 12 pixels high in 200
        // pixels, 240 are needed and n is 40 / 12 + 1 = 4. As 20 / 4 is more than 4, letters 0, 5,
        // 10 and 15 are hidden and the other 16 take 192 pixels. At height 16, n would be 8 and
        // the font would shrink first.
        const int n = (need - m_layoutRect.height()) / h + 1;
        if (count / 4 > n || m_fontSize <= 8) {
            for (int i = 0; i < n; ++i) {
                const int index = (count * i) / n;
                // With no letters n can still be 1, and this test keeps index 0 from being
                // touched.
                if (index < count)
                    m_letters[index].visible = false;
            }
            break;
        }
        --m_fontSize;
        font.setPixelSize(m_fontSize);
        painter->setFont(font);
    }

    int y = m_layoutRect.top();
    for (Letter &letter : m_letters) {
        if (!letter.visible)
            continue;
        letter.rect = QRect(m_layoutRect.left(), y, m_layoutRect.width(), h);
        y += h;
    }
}

void AlphabetWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const int index = letterAt(event->localPos());
    if (index >= 0)
        emit letterClicked(m_letters.at(index).ch);
}

void AlphabetWidget::mouseMoveEvent(QMouseEvent *event)
{
    const int index = letterAt(event->localPos());
    if (index != m_hoverIndex) {
        m_hoverIndex = index;
        update();
    }
    event->accept();
}

void AlphabetWidget::leaveEvent(QEvent *event)
{
    m_hoverIndex = -1;
    update();
    event->accept();
}

void AlphabetWidget::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    QFont font = this->font();
    font.setStyleStrategy(QFont::PreferAntialias);
    painter.setFont(font);
    const QPen normalPen(palette().color(QPalette::WindowText));
    const QPen hoverPen(palette().color(QPalette::HighlightedText));

    if (m_layoutRect != contentsRect() || m_layoutRect.isNull()) {
        m_layoutRect = contentsRect();
        layoutLetters(&painter);
    }
    // Needed even when the layout is reused, since this painter starts with the widget's own font
    // size.
    font.setPixelSize(m_fontSize);
    painter.setFont(font);
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < m_letters.size(); ++i) {
        const Letter &letter = m_letters.at(i);
        if (!letter.visible)
            continue;
        if (i == m_hoverIndex) {
            painter.fillRect(letter.rect, palette().highlight());
            painter.setPen(hoverPen);
        } else {
            painter.setPen(normalPen);
        }
        painter.drawText(letter.rect, Qt::AlignCenter | Qt::TextDontClip, QString(letter.ch));
    }
}
