/*
 * Replaces the C library's malloc, calloc and realloc for the whole program with versions that add
 * one to a shared atomic counter and then pass the request on to the library's own allocator.
 * Under a sanitizer the replacements are left out, so the count stays at zero and
 * CountsAllocations answers false; a test has to ask that before it trusts a difference between
 * two counts.
 */
#include "audio/allocation_counter.h"

#include <atomic>
#include <cstddef>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define ZO_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define ZO_SANITIZED 1
#endif
#endif

namespace {
std::atomic<long> gAllocations;
} // namespace

#ifndef ZO_SANITIZED

// The C library's own allocator under its other names. operator new comes here too.
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* pBlock, size_t size);

void* malloc(size_t size) noexcept
{
    ++gAllocations;
    return __libc_malloc(size);
}

void* calloc(size_t count, size_t size) noexcept
{
    ++gAllocations;
    return __libc_calloc(count, size);
}

void* realloc(void* pBlock, size_t size) noexcept
{
    // Counts as one allocation even if the block is resized in place.
    ++gAllocations;
    return __libc_realloc(pBlock, size);
}
}

bool CountsAllocations()
{
    return true;
}

#else

bool CountsAllocations()
{
    return false;
}

#endif

long AllocationCount()
{
    return gAllocations;
}
