// A module for the loader's test, built three times: of the interface the
// test asks for, of an older one, and without a version as modules were
// before they carried one (an entry point that writes a version through its
// argument). Its entry point notes in the environment that it ran.

#include <QtGlobal>

#include <cstdlib>

namespace {

int libraryModuleTestAnswer = 42;

void noteEntered()
{
    ::setenv("VELMORA_TEST_MODULE_ENTERED", VELMORA_TEST_MODULE_NAME, 1);
}

} // namespace

#ifdef VELMORA_TEST_MODULE_VERSION
extern "C" Q_DECL_EXPORT const int velmoraTestModuleInterface = VELMORA_TEST_MODULE_VERSION;

extern "C" Q_DECL_EXPORT int *velmoraTestModuleBackend()
{
    noteEntered();
    return &libraryModuleTestAnswer;
}
#else
extern "C" Q_DECL_EXPORT int *velmoraTestModuleBackend(int *interfaceVersion)
{
    noteEntered();
    *interfaceVersion = 7;
    return &libraryModuleTestAnswer;
}
#endif
