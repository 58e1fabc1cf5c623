#pragma once

#include <QString>
#include <QStringList>

// Starts a program that outlives this one (the updater). The program's own
// layer over QProcess::startDetached; tests put a recorder in its place.
class ProcessLauncher
{
public:
    virtual ~ProcessLauncher() = default;

    // True when the program was started.
    virtual bool startDetached(const QString &program, const QStringList &arguments);
};
