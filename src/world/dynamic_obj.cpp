/*
 * Moves server objects between the ground, containers and wearers. PlaceInContainer and Equip
 * first take the object from where it is, then set its holder and hand it over; RemoveFromWorld
 * undoes either through LeaveContainer. The holders form a chain that CanGoInto keeps free of
 * loops, and the walks up that chain need this to come to an end.
 */
#include "world/dynamic_obj.h"

#include "world/mobile.h"
#include "world/multis.h"
#include "world/object_windows.h"
#include "world/tile_data.h"

#include <utility>

ObjectList<CDynamicObj, &CDynamicObj::dynamicLinks> gDynamicObjects;

namespace {

constexpr int kHeaviestMovable = 90;

} // namespace

CDynamicObj::CDynamicObj(Serial objectSerial, Graphic itemGraphic, int8_t itemFrameOffset)
    : CObj(itemGraphic), serial(objectSerial)
{
    frameOffset = itemFrameOffset;
    gDynamicObjects.PushFront(*this);
}

CDynamicObj::~CDynamicObj()
{
    // First, so that no window that is closed or refreshed now finds the object by its serial.
    gDynamicObjects.Remove(*this);
    multi.reset();
    CDynamicObj::RemoveFromWorld();
}

bool CDynamicObj::IsEquipped() const
{
    const CMobile* pWearer = AsMobile(pContainer);
    // A mobile as holder is not enough: the slot must have this very item.
    return pWearer && pWearer->worn(layer) == this;
}

bool CDynamicObj::IsMovable() const
{
    return (statusFlags & StatusFlag::Movable) || gItemTileData[shownGraphic()].weight <= kHeaviestMovable;
}

bool CDynamicObj::IsWithinRange(int tiles) const
{
    if (pContainer)
        return Outermost().IsWithinRange(tiles);
    // Asked for 18 tiles, a multi with a radius of 5 is tested with 23.
    return CObj::IsWithinRange(multi ? tiles + multi->radius() : tiles);
}

const CObj& CDynamicObj::Outermost() const
{
    const CDynamicObj* pOutermost = this;
    while (pOutermost->pContainer)
        pOutermost = pOutermost->pContainer;
    return *pOutermost;
}

bool CDynamicObj::IsInContainer(const CObj& other) const
{
    for (const CContainerObj* pHolder = pContainer; pHolder; pHolder = pHolder->pContainer) {
        if (pHolder == &other)
            return true;
    }
    return false;
}

bool CDynamicObj::CanGoInto(const CContainerObj& container) const
{
    // If a bag holds a box, the bag is refused by the box, whose chain leads back to the bag.
    return &container != this && !container.IsInContainer(*this);
}

void CDynamicObj::PlaceInContainer(CContainerObj& container, Location at)
{
    if (!CanGoInto(container))
        return;
    // Must precede the new holder, because LeaveContainer takes the object out of whatever
    // pContainer names.
    if (inWorld)
        RemoveFromWorld();

    pContainer = &container;
    position = at;
    inWorld = true;
    {
        // A corpse is out of the draw list during the insertion and back in it before
        // ShowItemAdded runs.
        const RedrawScope dressed(container, container.IsCorpse());
        container.Insert(*this);
    }
    ShowItemAdded(container, *this);
}

void CDynamicObj::Equip(CMobile& wearer, int wornLayer)
{
    if (wornLayer < 0 || wornLayer >= Layer::Count || !CanGoInto(wearer))
        return;
    if (inWorld)
        RemoveFromWorld();

    // Wear is given the item alone, so its layer and holder are set beforehand.
    layer = static_cast<uint8_t>(wornLayer);
    pContainer = &wearer;
    inWorld = true;
    wearer.Wear(*this);
    if (wornLayer == Layer::None)
        return;
    JoinLightList();
    RefreshPaperdolls(wearer);
}

void CDynamicObj::RemoveFromWorld()
{
    if (!inSight && !inWorld)
        return;
    CObj::RemoveFromWorld();
    if (pContainer)
        LeaveContainer();
    CloseGumpsOfLeavingObject(*this);
}

void CDynamicObj::LeaveContainer()
{
    CContainerObj& container = *std::exchange(pContainer, nullptr);
    // What a mobile holds without wearing falls through to the contents list, like an item in a
    // plain container.
    if (CMobile* pWearer = AsMobile(&container); pWearer && pWearer->TakeOff(*this)) {
        RefreshPaperdolls(*pWearer);
        return;
    }
    {
        const RedrawScope undressed(container, container.IsCorpse());
        container.contents.Remove(*this);
    }
    ShowItemRemoved(container, *this);
}
