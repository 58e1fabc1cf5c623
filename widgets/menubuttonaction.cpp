/*
 * Builds a tool button whenever QWidgetAction asks for a widget for another container, giving each
 * the same text, icon and menu.
 */
#include "widgets/menubuttonaction.h"

#include <QMenu>
#include <QToolButton>

MenuButtonAction::MenuButtonAction(QObject *parent, QMenu *menu, const QIcon &icon,
                                   const QString &text)
    : QWidgetAction(parent)
    , m_menu(menu)
    , m_icon(icon)
    , m_text(text)
{}

QWidget *MenuButtonAction::createWidget(QWidget *parent)
{
    m_button = new QToolButton(parent);
    m_button->setText(m_text);
    m_button->setIcon(m_icon);
    m_button->setIconSize(QSize(16, 16));
    m_button->setPopupMode(QToolButton::InstantPopup);
    m_button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // setMenu() does not take ownership, which lets several buttons share the menu.
    m_button->setMenu(m_menu);
    return m_button;
}
