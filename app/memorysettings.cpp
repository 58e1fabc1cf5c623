#include "app/memorysettings.h"

#include <QPixmapCache>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void applyProgramMemorySettings()
{
    QPixmapCache::setCacheLimit(1048576);
#if defined(__GLIBC__)
    // Pictures of a few megabytes are made and dropped all the time (decoded
    // documents, views' pixmaps, caches remade on a resize). Above its
    // threshold the allocator maps each of them fresh and unmaps it when it
    // is freed, so that every page of every such picture is faulted in again;
    // the threshold only grows with what has been freed so far. Kept in the
    // heap, they reuse the memory of those before them; the heap returns what
    // it holds beyond twice that size, as the allocator's own rule does.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
#endif
}
