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
