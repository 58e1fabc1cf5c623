/*
 * Passes each message on to the owner if that is a CalcScriptWindow, and otherwise drops it.
 */
#include "scripting/jsconsole.h"

#include "scripting/calcscriptwindow.h"

JSConsole::JSConsole(QObject *owner, QObject *parent)
    : QObject(parent)
    , owner(owner)
{}

void JSConsole::log(const QString &message)
{
    if (auto *window = qobject_cast<CalcScriptWindow *>(owner))
        window->log(message);
}
