#pragma once

// An X display of a test's own (Xvfb), and the D-Bus processes on the
// machine: the D-Bus library starts a bus daemon of its own ("autolaunch")
// only where there is an X display and no session bus.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>

#include <csignal>

#include <sys/types.h>

namespace TestSupport {

class XDisplay
{
public:
    // Starts the server; display() is empty when it could not be started.
    // screen: the size of its screen as Xvfb takes it ("1920x1080x24"), or
    // empty for Xvfb's own.
    explicit XDisplay(const QString &screen = QString())
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            return;
        m_server.setProgram(xvfb);
        QStringList arguments{QStringLiteral("-displayfd"), QStringLiteral("1"),
                              QStringLiteral("-nolisten"), QStringLiteral("tcp")};
        if (!screen.isEmpty())
            arguments << QStringLiteral("-screen") << QStringLiteral("0") << screen;
        m_server.setArguments(arguments);
        m_server.start();
        if (!m_server.waitForStarted(10000))
            return;
        QByteArray number;
        while (!number.contains('\n') && m_server.waitForReadyRead(20000))
            number += m_server.readAllStandardOutput();
        if (!number.trimmed().isEmpty())
            m_display = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
    }
    ~XDisplay()
    {
        m_server.terminate();
        m_server.waitForFinished(10000);
    }
    XDisplay(const XDisplay &) = delete;
    XDisplay &operator=(const XDisplay &) = delete;

    QString display() const { return m_display; }

private:
    QProcess m_server;
    QString m_display;
};

// The processes that run a D-Bus bus daemon or its launcher for the X display
// (they carry it in their environment), by id. Buses that other tests start
// for themselves, without that display, are not among them.
inline QSet<qint64> busProcesses(const QString &display)
{
    QSet<qint64> found;
    const QByteArray marker = "DISPLAY=" + display.toLatin1();
    const QStringList ids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &id : ids) {
        bool number = false;
        const qint64 pid = id.toLongLong(&number);
        if (!number)
            continue;
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(id));
        if (!cmdline.open(QIODevice::ReadOnly))
            continue;
        const QByteArray program = cmdline.readAll().split('\0').value(0);
        if (!program.endsWith("dbus-launch") && !program.endsWith("dbus-daemon"))
            continue;
        QFile environ(QStringLiteral("/proc/%1/environ").arg(id));
        if (environ.open(QIODevice::ReadOnly) && environ.readAll().split('\0').contains(marker))
            found.insert(pid);
    }
    return found;
}

// Ends the bus processes for the display that appeared since `before` (the
// test made them start) and returns how many there were.
inline int endNewBusProcesses(const QString &display, const QSet<qint64> &before)
{
    const QSet<qint64> started = busProcesses(display) - before;
    for (qint64 pid : started)
        ::kill(pid_t(pid), SIGTERM);
    return started.size();
}

} // namespace TestSupport
