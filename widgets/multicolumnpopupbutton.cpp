/*
 * Presents the current choice of a MultiColumnPopup as button text and opens that popup when
 * pressed. The setters pass their values to the popup, which holds the values and the index; its
 * selected() signal comes back to onPopupSelected(), which updates the text and tells the outside.
 * Choices made in code and by mouse thus take the same path.
 */
#include "widgets/multicolumnpopupbutton.h"

#include "widgets/multicolumnpopup.h"

#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>

MultiColumnPopupButton::MultiColumnPopupButton(QWidget *parent)
    : QToolButton(parent)
{
    m_popup = new MultiColumnPopup(this);
    connect(m_popup, &MultiColumnPopup::selected, this, &MultiColumnPopupButton::onPopupSelected);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    setPopupMode(QToolButton::InstantPopup);
    // A press does not open this empty menu, as mousePressEvent() shows the popup and does not
    // call the base class.
    setMenu(new QMenu(this));
}

void MultiColumnPopupButton::setValues(const QStringList &values)
{
    m_popup->setValues(values);
}

void MultiColumnPopupButton::setCurrentIndex(int index)
{
    m_popup->setCurrentIndex(index);
}

void MultiColumnPopupButton::setCurrentValue(const QString &value)
{
    m_popup->setCurrentValue(value);
}

void MultiColumnPopupButton::setColumnCount(int count)
{
    if (count < 1 || count == m_popup->columnCount())
        return;
    m_popup->setColumnCount(count);
}

void MultiColumnPopupButton::setEmptyText(const QString &text)
{
    m_popup->setEmptyText(text);
    // The popup sends no signal for a new empty text, so the button updates itself when the empty
    // entry is current. The index stays the same, hence no indexChanged().
    if (m_popup->currentIndex() == -1) {
        setText(text);
        emit valueChanged(this->text());
    }
}

void MultiColumnPopupButton::setShowEmpty(bool show)
{
    m_popup->setShowEmpty(show);
}

int MultiColumnPopupButton::currentIndex() const
{
    return m_popup->currentIndex();
}

void MultiColumnPopupButton::onPopupSelected(const QString &value)
{
    // The text is set before the signals so that receivers find the button up to date; the popup
    // has likewise stored its index before emitting.
    setText(value);
    emit valueChanged(text());
    emit indexChanged(m_popup->currentIndex());
}

void MultiColumnPopupButton::mousePressEvent(QMouseEvent *event)
{
    QPoint p = mapToGlobal(QPoint(0, height()));
    // Kept inside the available area of the screen that holds the point, so
    // that the popup stays on that screen.
    if (QScreen *screen = QGuiApplication::screenAt(p)) {
        const QRect available = screen->availableGeometry();
        // With an available width of 1920 from x = 0, a popup 100 wide at x = 1850 would end at
        // 1950 and is moved to 1820. Without a screen at the point, the position stays as it is.
        if (p.x() + m_popup->width() > available.x() + available.width())
            p.setX(available.x() + available.width() - m_popup->width());
        if (p.y() + m_popup->height() > available.y() + available.height())
            p.setY(available.y() + available.height() - m_popup->height());
    }
    m_popup->move(p);
    m_popup->show();
    event->accept();
    update();
}

void MultiColumnPopupButton::leaveEvent(QEvent *event)
{
    update();
    QToolButton::leaveEvent(event);
}
