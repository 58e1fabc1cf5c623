/*
 * Watches the application's events for one key, opens a style form when it is pressed and swallows
 * that press; other events take the usual way.
 */
#include "widgets/styledebug.h"

#include "widgets/editstyleform.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>

StyleDebug::StyleDebug(QObject *parent, const QKeySequence &keySequence)
    : QObject(parent)
    , m_keySequence(keySequence)
{}

void StyleDebug::install(const QKeySequence &keySequence)
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!application)
        return;
    application->installEventFilter(new StyleDebug(application, keySequence));
}

bool StyleDebug::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *keyEvent = static_cast<QKeyEvent *>(event);
        // The bare key code carries no modifiers, so a stored sequence such as Ctrl+F12 never
        // matches.
        if (QKeySequence(keyEvent->key()) == m_keySequence) {
            auto *form = new EditStyleForm;
            form->show();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
