#include "app/core/live_object.h"

#include "app/core/memory.h"
#include "app/core/report.h"

#include <bit>
#include <vector>

LiveObjectList gLiveObjects;

namespace {

// A hash table with linear probing. Land and statics come and go by the thousand, and must not cost an allocation each.
class Lives {
public:
    uint64_t Of(const LiveObject* pObject) const { return entries_[Find(pObject)].life; }
    int count() const { return count_; }

    void Add(const LiveObject* pObject)
    {
        if (static_cast<size_t>(count_) * 2 >= entries_.size())
            Grow();
        Entry& entry = entries_[Find(pObject)];
        if (!entry.pObject)
            ++count_;
        entry = {pObject, ++lastLife_};
    }

    void Remove(const LiveObject* pObject)
    {
        const size_t at = Find(pObject);
        if (!entries_[at].pObject)
            return;
        entries_[at] = {};
        --count_;

        // Those behind the gap may have been pushed past it, and are put in again.
        for (size_t i = Next(at); entries_[i].pObject; i = Next(i))
            Put(std::exchange(entries_[i], {}));
    }

    void RemoveAll()
    {
        entries_.assign(entries_.size(), {});
        count_ = 0;
    }

private:
    struct Entry {
        const LiveObject* pObject = nullptr;
        uint64_t life = 0;
    };

    static constexpr size_t kFirstSize = 1024; // a power of two
    static constexpr uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;

    size_t Next(size_t at) const { return (at + 1) & (entries_.size() - 1); }

    // The object's entry, or the empty one where it belongs.
    size_t Find(const LiveObject* pObject) const
    {
        size_t at = reinterpret_cast<uintptr_t>(pObject) * kGoldenRatio >> std::countl_zero(entries_.size() - 1);
        while (entries_[at].pObject && entries_[at].pObject != pObject)
            at = Next(at);
        return at;
    }

    void Put(Entry entry) { entries_[Find(entry.pObject)] = entry; }

    void Grow()
    {
        for (const Entry& entry : std::exchange(entries_, std::vector<Entry>(entries_.size() * 2))) {
            if (entry.pObject)
                Put(entry);
        }
    }

    std::vector<Entry> entries_ = std::vector<Entry>(kFirstSize);
    int count_ = 0;
    uint64_t lastLife_ = 0;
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
    AllLives().Add(pObject);
}

void LiveObjectList::Remove(const LiveObject* pObject)
{
    AllLives().Remove(pObject);
}

void LiveObjectList::RemoveAll()
{
    AllLives().RemoveAll();
}

uint64_t LiveObjectList::LifeOf(const LiveObject* pObject) const
{
    return AllLives().Of(pObject);
}

int LiveObjectList::Count() const
{
    return AllLives().count();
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
