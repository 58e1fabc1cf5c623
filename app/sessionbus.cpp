/*
 * Judges by the environment first and the file system second, without opening a connection to the
 * bus.
 */
#include "app/sessionbus.h"

#include <QFile>
#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

bool sessionBusAvailable()
{
#ifdef Q_OS_UNIX
    const QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    // "disabled:" is what the program sets itself when it found no bus.
    if (!address.isEmpty())
        return address != "disabled:";
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.isEmpty())
        return false;
    struct stat info;
    const QByteArray socket = QFile::encodeName(runtime + QStringLiteral("/bus"));
    // A plain file or folder of that name does not count, and a failed stat() means no bus.
    return ::stat(socket.constData(), &info) == 0 && S_ISSOCK(info.st_mode);
#else
    return true;
#endif
}
