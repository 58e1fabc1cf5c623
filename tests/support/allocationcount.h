#pragma once

// Counts the allocations of the calling thread while counting is on: malloc,
// calloc and realloc of the whole process (operator new, Qt's pixel and
// string buffers among them) pass through here.
//
// The header replaces the process's malloc, calloc, realloc and free: include
// it in one source file of an executable only (a test folder's unit or a
// benchmark), never in a header.

#include <cstddef>

extern "C" void *__libc_malloc(size_t);
extern "C" void *__libc_calloc(size_t, size_t);
extern "C" void *__libc_realloc(void *, size_t);
extern "C" void __libc_free(void *);

namespace TestSupport {
namespace AllocationCountState {
thread_local bool counting = false;
thread_local long allocations = 0;
} // namespace AllocationCountState

// Counts the calling thread's allocations from 0.
inline void startCountingAllocations()
{
    AllocationCountState::allocations = 0;
    AllocationCountState::counting = true;
}

// Stops counting; returns the allocations since startCountingAllocations().
inline long stopCountingAllocations()
{
    AllocationCountState::counting = false;
    return AllocationCountState::allocations;
}
} // namespace TestSupport

extern "C" void *malloc(size_t size)
{
    if (TestSupport::AllocationCountState::counting)
        ++TestSupport::AllocationCountState::allocations;
    return __libc_malloc(size);
}

extern "C" void *calloc(size_t count, size_t size)
{
    if (TestSupport::AllocationCountState::counting)
        ++TestSupport::AllocationCountState::allocations;
    return __libc_calloc(count, size);
}

extern "C" void *realloc(void *p, size_t size)
{
    if (TestSupport::AllocationCountState::counting)
        ++TestSupport::AllocationCountState::allocations;
    return __libc_realloc(p, size);
}

extern "C" void free(void *p)
{
    __libc_free(p);
}
