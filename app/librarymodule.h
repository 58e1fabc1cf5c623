#pragma once

#include <QString>

// The modules of the program's library: work that needs many or large
// libraries of its own (videos, workbooks, statistical tests) lives in a
// module beside the library, loaded when the program first does that work,
// so that the start goes without those libraries.

// The entry point of the module of that name ("velmora_video"), found in the
// folder of the library; the module stays loaded until the process ends.
// Null, with the reason logged, when the module or its entry point cannot be
// loaded.
QFunctionPointer resolveLibraryModule(const QString &module, const char *entry);

// Logs that the module was refused: it was built for another interface.
void refuseLibraryModule(const QString &module, int found, int expected);

// The backend of the module of that name. The module's entry point, of the
// form Backend *entry(int *interfaceVersion), gives its backend and the
// version of the interface it was built with; a module of another version (a
// stale one left in a release folder, whose backend would not fit the
// program's) is refused and its backend never used. Null, with the reason
// logged, when the module is missing, lacks its entry point or is refused.
template <typename Backend>
Backend *loadLibraryModule(const QString &module, const char *entry, int interfaceVersion)
{
    using Entry = Backend *(*)(int *);
    const auto function = reinterpret_cast<Entry>(resolveLibraryModule(module, entry));
    if (!function)
        return nullptr;
    // A module from before the versions writes none: 0.
    int found = 0;
    Backend *backend = function(&found);
    if (found != interfaceVersion) {
        refuseLibraryModule(module, found, interfaceVersion);
        return nullptr;
    }
    return backend;
}
