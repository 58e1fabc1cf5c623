#pragma once

#include <QString>

// The modules of the program's library: work that needs many or large
// libraries of its own (videos, workbooks, statistical tests) lives in a
// module beside the library, loaded when the program first does that work,
// so that the start goes without those libraries.
//
// A module exports two names, both extern "C": a constant int that holds the
// version of the interface it was built with, and an entry point of the form
// Backend *entry() that gives its backend. The version is read before
// anything of the module runs.

// The entry point of the module of that name ("velmora_video"), found in the
// folder of the library, once the module's version (the int named
// versionSymbol) equals interfaceVersion; the module stays loaded until the
// process ends. A module of another version, or one without a version (a
// stale one left in a release folder, whose entry point and backend would
// not fit the program's), is refused: none of its code runs. Null, with the
// reason logged, when the module cannot be loaded, lacks either name or is
// refused.
QFunctionPointer resolveLibraryModule(const QString &module, const char *versionSymbol,
                                      const char *entry, int interfaceVersion);

// The backend of the module of that name (resolveLibraryModule); null, with
// the reason logged, when the module is missing, lacks its names or is
// refused.
template <typename Backend>
Backend *loadLibraryModule(const QString &module, const char *versionSymbol, const char *entry,
                           int interfaceVersion)
{
    using Entry = Backend *(*)();
    const auto function = reinterpret_cast<Entry>(
            resolveLibraryModule(module, versionSymbol, entry, interfaceVersion));
    return function ? function() : nullptr;
}
