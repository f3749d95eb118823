/*
 * Puts checks and reports around malloc and free. The started flag matters to start and shutdown
 * alone; blocks can be had and freed without it.
 */
#include "app/core/memory.h"

#include "app/core/report.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr uintptr_t kFreedPattern = 0xDDDDDDDD;

bool gStarted = false;

} // namespace

void MemoryManager::start()
{
    ZOReport::trace("MemoryManager::start\n");
    // A repeated start leaves just the first trace.
    if (!std::exchange(gStarted, true))
        ZOReport::trace("MemoryManager::started\n");
}

void MemoryManager::shutdown()
{
    ZOReport::trace("MemoryManager::shutdown: stopping...\n");
    if (!gStarted)
        return;
    ZOReport::trace("MemoryManager::report:\n");
    ZOReport::trace(" MemoryManager__OVERLOAD_GLOBAL_NEW_AND_DELETE not defined. nothing to report.\n");
    gStarted = false;
    ZOReport::trace("MemoryManager::stopped.\n");
}

void* MemoryManager::GetMem(std::ptrdiff_t size, const char*)
{
    // A size of 0 is reported but still served with one byte. A negative size skips malloc and
    // ends in the fatal report, which does not return.
    if (size <= 0)
        ZOReport::error("MemoryManager::GetMem: size <= 0\n");
    void* pBlock = size < 0 ? nullptr : std::malloc(std::max<size_t>(size, 1));
    if (!pBlock)
        ZOReport::fatal("MemoryManager::GetMem: m == 0\n");
    return pBlock;
}

void MemoryManager::FreeMem(void* pBlock, const char*)
{
    if (IsValidPtr(pBlock))
        std::free(pBlock);
}

bool IsValidPtr(const void* pointer)
{
    return pointer && reinterpret_cast<uintptr_t>(pointer) != kFreedPattern;
}
