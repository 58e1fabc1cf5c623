#include "app/librarymodule.h"

#include "app/logstream.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <dlfcn.h>

namespace {

// The folder of the library that holds this code, where the modules are
// built and installed beside it.
QString libraryModuleFolder()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<void *>(&resolveLibraryModule), &info) && info.dli_fname)
        return QFileInfo(QFile::decodeName(info.dli_fname)).absolutePath();
    return QString();
}

} // namespace

QFunctionPointer resolveLibraryModule(const QString &module, const char *entry)
{
    QLibrary library(QDir(libraryModuleFolder()).filePath(module));
    const QFunctionPointer function = library.resolve(entry);
    if (!function)
        LogStream().noquote() << QStringLiteral("The module %1 cannot be loaded: %2")
                                         .arg(module, library.errorString());
    return function;
}

void refuseLibraryModule(const QString &module, int found, int expected)
{
    LogStream().noquote() << QStringLiteral("The module %1 is refused: it was built for "
                                            "interface %2, the program needs %3")
                                     .arg(module)
                                     .arg(found)
                                     .arg(expected);
}
