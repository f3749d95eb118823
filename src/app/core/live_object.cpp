#include "app/core/live_object.h"

#include "app/core/memory.h"
#include "app/core/report.h"

#include <unordered_map>

LiveObjectList gLiveObjects;

namespace {

struct Lives {
    std::unordered_map<const LiveObject*, uint64_t> ofObject;
    uint64_t last = 0;
};

// Never destroyed, so that objects owned by other static objects can still leave it as the process ends.
Lives& AllLives()
{
    static Lives* const pLives = new Lives;
    return *pLives;
}

} // namespace

void LiveObjectList::Add(const LiveObject* pObject)
{
    AllLives().ofObject[pObject] = ++AllLives().last;
}

void LiveObjectList::Remove(const LiveObject* pObject)
{
    AllLives().ofObject.erase(pObject);
}

void LiveObjectList::RemoveAll()
{
    AllLives().ofObject.clear();
}

uint64_t LiveObjectList::LifeOf(const LiveObject* pObject) const
{
    const auto found = AllLives().ofObject.find(pObject);
    return found == AllLives().ofObject.end() ? 0 : found->second;
}

int LiveObjectList::Count() const
{
    return static_cast<int>(AllLives().ofObject.size());
}

bool MemoryManager::validateRawPointer(const LiveObject* pObject, const char* pFile, int line)
{
    const char* pFault = nullptr;
    if (!pObject)
        pFault = "p == 0";
    else if (!IsValidPtr(pObject))
        pFault = "p == 0xdddddddd";
    else if (gLiveObjects.LifeOf(pObject) == 0 || pObject->validationWord_ != VALID_OBJECT_BIT_PATTERN)
        pFault = "validation_code != MemoryManager::VALID_OBJECT_BIT_PATTERN";
    else
        return true;
    ZOReport::warning("MemoryManager::validateRawPointer: %s, from file '%s', line '%d'\n", pFault, pFile, line);
    return false;
}

bool CheckPointer(const LiveObject* pObject, const char* pFunction, const char* pName, const char* pInstead,
                  const char* pFile, int line)
{
    if (MemoryManager::validateRawPointer(pObject, pFile, line))
        return true;
    ZOReport::error("%s: either pointer '%s' is not valid, or the data it points to is not valid. %s\n", pFunction,
                    pName, pInstead);
    return false;
}
