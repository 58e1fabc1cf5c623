/*
 * Emits clicked for both events without passing them on to QTextEdit's own handlers.
 */
#include "widgets/clickeventtextedit.h"

ClickEventTextEdit::ClickEventTextEdit(QWidget *parent)
    : QTextEdit(parent)
{}

void ClickEventTextEdit::mouseReleaseEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    emit clicked();
}

void ClickEventTextEdit::focusOutEvent(QFocusEvent *event)
{
    Q_UNUSED(event)
    emit clicked();
}
