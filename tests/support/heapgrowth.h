#pragma once

#include <QtGlobal>

#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace TestSupport {

// The bytes the process holds from the allocator.
inline qint64 heapBytesInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks) + qint64(info.hblkhd);
}

// Whether work, run `rounds` times after a few rounds to warm up, keeps
// nothing: under LeakSanitizer its own check; otherwise the heap may grow by
// less than `slack` bytes (caches, the allocator's own book-keeping), far
// below what a lost allocation in each round adds up to. growth, when given,
// says how much it grew.
template <typename Work>
bool keepsNothingOnTheHeap(int rounds, qint64 slack, Work work, qint64 *growth = nullptr)
{
    for (int i = 0; i < 20; ++i)
        work();
#if defined(__SANITIZE_ADDRESS__)
    Q_UNUSED(slack)
    for (int i = 0; i < rounds; ++i)
        work();
    if (growth)
        *growth = 0;
    return __lsan_do_recoverable_leak_check() == 0;
#else
    const qint64 before = heapBytesInUse();
    for (int i = 0; i < rounds; ++i)
        work();
    const qint64 grown = heapBytesInUse() - before;
    if (growth)
        *growth = grown;
    return grown < slack;
#endif
}

} // namespace TestSupport
