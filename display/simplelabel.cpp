/*
 * Draws one line of text through the current style and tells the layout how much room it needs; a
 * text change notifies listeners first, then renews layout and picture.
 */
#include "display/simplelabel.h"

#include <QPainter>
#include <QStyle>

SimpleLabel::SimpleLabel(QWidget *parent)
    : QFrame(parent)
{
    setFrameShape(QFrame::NoFrame);
    setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred, QSizePolicy::Label));
}

void SimpleLabel::setText(const QString &text)
{
    if (m_text == text)
        return;
    m_text = text;
    emit textChanged();
    // The size hint depends on the text, so the layout has to ask again.
    updateGeometry();
    update();
}

QSize SimpleLabel::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    const int frame = 2 * frameWidth();
    return QSize(metrics.horizontalAdvance(m_text) + frame, metrics.height() + frame);
}

QSize SimpleLabel::minimumSizeHint() const
{
    // The text's width is left out, so a layout may squeeze the label narrower than its text.
    return QSize(2 * frameWidth(), fontMetrics().height() + 2 * frameWidth());
}

void SimpleLabel::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(), Qt::AlignCenter, palette(), isEnabled(), m_text,
                          QPalette::Text);
}
