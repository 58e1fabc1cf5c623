#pragma once

#include <QIcon>
#include <QString>
#include <QWidgetAction>

class QMenu;
class QToolButton;

// A tool-bar entry whose button, with text and icon, opens its menu at once
// when pressed. Every tool bar it is added to gets a button of its own.
class MenuButtonAction : public QWidgetAction
{
    Q_OBJECT

public:
    MenuButtonAction(QObject *parent, QMenu *menu, const QIcon &icon, const QString &text);

protected:
    QWidget *createWidget(QWidget *parent) override;

private:
    QToolButton *m_button = nullptr;
    QMenu *m_menu = nullptr;
    QIcon m_icon;
    QString m_text;
};
