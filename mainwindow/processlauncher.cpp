/*
 * Starts another program through QProcess so that it runs on independently.
 */
#include "mainwindow/processlauncher.h"

#include <QProcess>

bool ProcessLauncher::startDetached(const QString &program, const QStringList &arguments)
{
    return QProcess::startDetached(program, arguments);
}
