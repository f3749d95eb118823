#include "shared/base/obj_mem.h"

#include "world/seasons.h"
#include "world/tile_data.h"

#include <memory>
#include <sanitizer/asan_interface.h>
#include <utility>
#include <vector>

namespace {

// A T whose memory comes from a pool, which grows by `kArraySize` objects at a time. Being constructed and destroyed
// like any other, it starts with fresh fields, and a Weak pointer to it does not see the next one in its place.
template <class T, int kArraySize>
class Pooled final : public T {
public:
    using T::T;

    static void* operator new(size_t /*size*/)
    {
        if (!pFree_)
            Grow();
        ++counts_.live;
        ASAN_UNPOISON_MEMORY_REGION(pFree_, sizeof(Slot));
        return std::exchange(pFree_, pFree_->pNextFree);
    }

    static void operator delete(void* pMemory)
    {
        --counts_.live;
        PushFree(pMemory);
    }

    static PoolCounts counts() { return counts_; }

private:
    union Slot {
        Slot* pNextFree;
        alignas(T) std::byte object[sizeof(T)];
    };

    static void PushFree(void* pMemory)
    {
        Slot* pSlot = ::new (pMemory) Slot;
        pSlot->pNextFree = std::exchange(pFree_, pSlot);
        ASAN_POISON_MEMORY_REGION(pMemory, sizeof(Slot));
    }

    static void Grow()
    {
        static_assert(sizeof(Pooled) <= sizeof(Slot));

        // Never freed: objects may still be in the world when the process ends.
        static auto* const pArrays = new std::vector<std::unique_ptr<Slot[]>>;

        Slot* pArray = pArrays->emplace_back(new Slot[kArraySize]).get();
        for (int i = kArraySize - 1; i >= 0; --i)
            PushFree(pArray + i);
        counts_.total += kArraySize;
    }

    static inline Slot* pFree_ = nullptr;
    static inline PoolCounts counts_;
};

using PooledLand = Pooled<CLandObj, 128>;
using PooledStretchedLand = Pooled<CStretchedLandObj, 128>;
using PooledStatic = Pooled<CObj, 512>;
using PooledDynamic = Pooled<CDynamicObj, 64>;

} // namespace

CLandObj* NewLandObj(Graphic graphic, Location at)
{
    return new PooledLand(graphic, at);
}

CStretchedLandObj* NewStretchedLandObj(Graphic graphic, Location at, const CornerHeights& corners)
{
    return new PooledStretchedLand(graphic, at, corners);
}

CObj* NewStaticObj(Graphic graphic)
{
    CObj* pStatic = new PooledStatic(SeasonMapStatic(graphic));
    const ItemTileData& tile = gItemTileData[pStatic->graphic()];
    pStatic->amount = static_cast<uint16_t>(tile.value);
    pStatic->hue = tile.hue;
    return pStatic;
}

CDynamicObj* NewDynamicObj(Serial serial, Graphic graphic, int8_t frameOffset)
{
    return new PooledDynamic(serial, graphic, frameOffset);
}

PoolCounts CountPool(Pool pool)
{
    switch (pool) {
    case Pool::FlatLand:
        return PooledLand::counts();
    case Pool::SlopedLand:
        return PooledStretchedLand::counts();
    case Pool::Statics:
        return PooledStatic::counts();
    case Pool::DynamicItems:
        return PooledDynamic::counts();
    }
    return {};
}
