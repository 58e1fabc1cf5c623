#pragma once

#include <QKeySequence>
#include <QObject>

// A developer's tool for the theme's style sheet: installed on the whole
// application, it opens a new EditStyleForm on every press of its key
// (modifiers are not looked at) and keeps that key press from going further.
class StyleDebug : public QObject
{
    Q_OBJECT

public:
    StyleDebug(QObject *parent, const QKeySequence &keySequence);

    // Installs a filter with the key on the application object, which owns it.
    static void install(const QKeySequence &keySequence);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QKeySequence m_keySequence;
};
