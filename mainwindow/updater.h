#pragma once

#include "app/versionnumber.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class ProcessLauncher;
class QNetworkReply;

// The main program's side of updating: asks the update address whether a
// version newer than the running one exists, and starts the updater program
// beside this one for an update from the server. One process-wide instance,
// created by the main window on first use.
class Updater : public QObject
{
    Q_OBJECT

public:
    static Updater *instance();
    static void release();

    // The launcher of the updater program; the default starts it detached.
    void setLauncher(std::unique_ptr<ProcessLauncher> launcher);
    // What ends the program once the updater runs; QCoreApplication::quit
    // unless set (an empty function restores it).
    void setQuitFunction(std::function<void()> quit);

    Q_INVOKABLE void check(const QString &url, const QString &version);
    // Starts the updater and quits the application. When the updater cannot
    // be started the program keeps running and the result is false.
    Q_INVOKABLE bool startUpdate();

    // The updater's file beside this program.
    static QString updaterProgram();
    // The word put into the update address for this platform.
    static QString platformWord();

signals:
    void updateAvailable(const QString &newversion);

public slots:
    void updateDownloadFinished();

private:
    Updater();
    ~Updater() override;

    // The first record of the list newer than the running version.
    bool findNewer(const QStringList &lines, VersionNumber &found) const;

    QPointer<QNetworkReply> reply;
    VersionNumber version{1, 0, 0, 0};
    QString url;
    std::unique_ptr<ProcessLauncher> m_launcher;
    std::function<void()> m_quit;
};
