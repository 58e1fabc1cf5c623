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

QFunctionPointer resolveLibraryModule(const QString &module, const char *versionSymbol,
                                      const char *entry, int interfaceVersion)
{
    QLibrary library(QDir(libraryModuleFolder()).filePath(module));
    if (!library.load()) {
        LogStream().noquote() << QStringLiteral("The module %1 cannot be loaded: %2")
                                         .arg(module, library.errorString());
        return nullptr;
    }
    // The version is a constant of the module: reading it runs none of the
    // module's code.
    const auto *version = reinterpret_cast<const int *>(library.resolve(versionSymbol));
    if (!version || *version != interfaceVersion) {
        LogStream().noquote()
                << QStringLiteral("The module %1 is refused: it was built for %2, the program "
                                  "needs interface %3")
                           .arg(module, version ? QStringLiteral("interface %1").arg(*version)
                                                : QStringLiteral("an interface without a version"))
                           .arg(interfaceVersion);
        return nullptr;
    }
    const QFunctionPointer function = library.resolve(entry);
    if (!function)
        LogStream().noquote() << QStringLiteral("The module %1 cannot be loaded: %2")
                                         .arg(module, library.errorString());
    return function;
}
