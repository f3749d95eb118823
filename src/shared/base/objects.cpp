/*
 * Turns object updates into mobiles and items in the world, and finds or releases them again.
 * HandleMove fits the position to the view, finds or creates the object, and hands it to
 * MoveMobile or MoveItem; the range check comes last, because it may release the object. Mobiles
 * usually get their update as a queued step, which the movement tick takes later, while items
 * change at once. Container contents come in by their own path, which replaces an object of the
 * same serial instead of updating it. The object lists and the player pointer are shared with the
 * rest of the program.
 */
#include "shared/base/objects.h"

#include "app/core/report.h"
#include "app/game_state.h"
#include "platform/clock.h"
#include "render/draw_manager.h"
#include "shared/base/hue.h"
#include "shared/base/obj_mem.h"
#include "text/text_manager.h"
#include "windows/character/party.h"
#include "world/corpse.h"
#include "world/direction.h"
#include "world/map_manager.h"
#include "world/map_obj.h"
#include "world/multis.h"
#include "world/path_manager.h"
#include "world/tile_data.h"

namespace {

constexpr int kFollowDistance = 3;
constexpr int kFollowNodeLimit = 100;
constexpr int kFollowTolerance = 1;

// Plain pointers, not owned here: an entry must be unmarked before its mobile goes away.
std::vector<CMobile*> gMarkedObjects;

// A coordinate on the far side of the seam is moved next to the centre's.
int NextToCentre(int coordinate, int centre, int extent)
{
    // With an extent of 5000, a view range of 18 and the centre at 3, coordinate 4995 becomes -5,
    // eight tiles from the centre instead of 4992.
    if (centre < kViewRange && coordinate > extent - kViewRange)
        return coordinate - extent;
    if (centre >= extent - kViewRange && coordinate <= kViewRange)
        return coordinate + extent;
    return coordinate;
}

Location PlaceInView(Location sent)
{
    const Location at{static_cast<int16_t>(sent.x), static_cast<int16_t>(sent.y), static_cast<int8_t>(sent.z)};
    // A map centre at or beyond kWrapWidth turns the wrapping off for both axes, not only for x.
    if (gMapCenterX >= kWrapWidth)
        return at;
    return {NextToCentre(at.x, gMapCenterX, kWrapWidth), NextToCentre(at.y, gMapCenterY, kMapHeight), at.z};
}

CDynamicObj* CreateObject(Serial serial, Graphic graphic, int8_t frameOffset)
{
    // The item bit in the serial decides the class, whatever the graphic. Plain items come from
    // the pool by way of CreateItem, mobiles from the heap.
    if (serial & kItemSerialBit)
        return CObjectManager::CreateItem(serial, graphic, frameOffset);
    return new CMobile(serial, graphic, frameOffset);
}

// The mobile is out of the draw list.
void TakeAtOnce(CMobile& mobile, const ObjectUpdate& update)
{
    // Position and previous position are made equal and the queue is emptied, so nothing is left
    // of a step that was under way.
    mobile.position = mobile.previousPosition = update.at;
    mobile.SetGraphic(update.graphic);
    mobile.facing = update.direction & ~kRunningBit;
    mobile.running = update.direction & kRunningBit;
    mobile.hue = NormalizeHue(update.hue);
    mobile.SetStatusFlags(update.statusFlags);
    mobile.queuedSteps = 0;
    mobile.stepFramesLeft = 0;
    mobile.walkOffset = {};
    mobile.drawnZ = update.at.z;
    mobile.falling = mobile.standing = false;
}

// For a new mobile, and for a party member that was out of range.
void PlaceMobile(CMobile& mobile, const ObjectUpdate& update)
{
    mobile.RemoveFromWorld();
    mobile.RemoveFromDrawList();
    // Undoes what DropOutOfRange did to a party member; without it the tick would go on skipping
    // the mobile.
    mobile.inSight = true;
    TakeAtOnce(mobile, update);
    mobile.PlaceInWorld(update.at);
}

// For one that has fallen too far behind.
void Jump(CMobile& mobile, const ObjectUpdate& update)
{
    // The lights are invalidated while the mobile still has its old position.
    mobile.InvalidateCarriedLights();
    mobile.RemoveFromDrawList();
    TakeAtOnce(mobile, update);
    // Must follow TakeAtOnce, which clears the count. For any mobile but the player, the one frame
    // left makes the next tick go through WalkOneFrame, which counts it down to zero.
    mobile.stepFramesLeft = 1;
    mobile.AddToDrawList();
}

// Needs a free place in the queue; MoveMobile sends a mobile with a full queue to Jump instead.
void QueueMobileStep(CMobile& mobile, const ObjectUpdate& update)
{
    if (mobile.standing) {
        const RedrawScope posed(mobile);
        mobile.standing = false;
    }

    // Put together in the form of a queued step, running bit included, so that it can be compared
    // with the update directly.
    const QueuedStep present{mobile.position, mobile.graphic(),
                             static_cast<uint8_t>(mobile.facing | (mobile.running ? kRunningBit : 0)),
                             mobile.statusFlags};
    const QueuedStep step{update.at, update.graphic, update.direction, update.statusFlags};
    // An update that changes nothing is dropped. It is compared with where the mobile will end up,
    // not with where it is now: with two steps queued, the new one is checked against steps[1] and
    // stored in steps[2].
    if (step != (mobile.queuedSteps > 0 ? mobile.steps[mobile.queuedSteps - 1] : present))
        mobile.steps[mobile.queuedSteps++] = step;
}

void KeepUpWith(const CMobile& mobile)
{
    const bool followed = pPlayerObject && pPlayerObject->following && pPlayerObject->followedSerial == mobile.serial;
    if (!followed || mobile.IsWithinRange(kFollowDistance))
        return;
    // Aims at the destination and not the current position, since queued steps may still carry the
    // mobile further.
    if (!StartPathWalk(mobile.destination(), kFollowNodeLimit, kFollowTolerance)) {
        TextManager::ShowSystemMessage(0, kSystemFont, "Can't get there (follow)");
        StopPathWalk();
    }
}

void MoveMobile(CMobile& mobile, const ObjectUpdate& update)
{
    mobile.lastMoveTime = platform::TickCount();
    // The player never goes through PlaceMobile, even when out of the world. Others do when they
    // are not in the world or sit in a container.
    if (!mobile.IsPlayer() && (!mobile.inWorld || mobile.pContainer))
        PlaceMobile(mobile, update);
    else if (mobile.queuedSteps == CMobile::kMaxQueuedSteps)
        Jump(mobile, update);
    else
        QueueMobileStep(mobile, update);
    KeepUpWith(mobile);
}

void MoveItem(CDynamicObj& item, const ObjectUpdate& update, std::optional<int> multiId)
{
    if (!multiId)
        item.multi.reset();
    // An item that still has its multi stays in the world here, and PlaceMulti deals with it.
    if (!item.multi)
        item.RemoveFromWorld();
    {
        const RedrawScope changed(item);
        item.frameOffset = update.frameOffset;
        item.facing = update.direction;
        item.amount = update.amount;
        item.SetStatusFlags(update.statusFlags);
        item.hue = NormalizeHue(update.hue);
    }
    // The block above has closed by now, so its RedrawScope ends before the item is placed.
    if (multiId) {
        MzoraDanager::PlaceMulti(item, update.at, *multiId);
    } else {
        item.SetGraphic(update.graphic);
        item.PlaceInWorld(update.at);
    }
}

} // namespace

Hue NormalizeHue(Hue hue)
{
    const int number = hue & kHueNumberMask;
    // Number 0 keeps the grey-only flag and loses any other. A number past the table becomes 1
    // with its flags kept, so kHueCount + 5 gives 1.
    if (number == 0)
        return hue & kHueGreyOnlyFlag;
    return number >= kHueCount ? (hue & ~kHueNumberMask) | 1 : hue;
}

void CObjectManager::startup()
{
    ZOReport::message("CObjectManager::startup: begin.\n");
    LoadTileData();
}

void CObjectManager::shutdown()
{
    ClearTileData();
}

CDynamicObj* CObjectManager::CreateItem(Serial serial, Graphic graphic, int8_t frameOffset)
{
    if (graphic == kCorpseGraphic)
        return new CCorpse(serial, graphic);
    if (IsMapGraphic(graphic))
        return new CMapObj(serial, graphic, frameOffset);
    if (IsContainerGraphic(graphic))
        return new CContainerObj(serial, graphic, frameOffset);
    return NewDynamicObj(serial, graphic, frameOffset);
}

// The update is taken by value because its position and graphic are rewritten here before use.
void CObjectManager::HandleMove(ObjectUpdate update)
{
    update.at = PlaceInView(update.at);
    std::optional<int> multiId;
    if (update.graphic >= kFirstMultiGraphic) {
        // Graphic 0x4005 gives multi 5, and the item itself gets the blank graphic.
        multiId = update.graphic - kFirstMultiGraphic;
        update.graphic = kBlankGraphic;
    }

    CDynamicObj* pObj = FindObject(update.serial);
    const bool isNew = !pObj;
    if (isNew)
        pObj = CreateObject(update.serial, update.graphic, update.frameOffset);
    else if (!CheckPointer(pObj, "CObjectManager::HandleMove", "pObj", "the program may crash!"))
        return;

    if (CMobile* pMobile = AsMobile(pObj)) {
        MoveMobile(*pMobile, update);
    } else {
        MoveItem(*pObj, update, multiId);
        // Only a new item can have texts waiting, and it has been placed by the time they are
        // shown.
        if (isNew)
            RestoreBarks(*pObj);
    }

    // Nothing may use pObj after this, as it may have been released.
    if (!pObj->IsWithinRange(kViewRange) && !pObj->IsMultiComponent())
        DropOutOfRange(*pObj);
}

void CObjectManager::DropOutOfRange(CDynamicObj& object)
{
    // The member stays in the object list, so FindObject still finds it. The next update sees that
    // it is out of the world and places it again.
    if (gParty.IsMember(object.serial)) {
        object.RemoveFromWorld();
        object.inSight = false;
    } else {
        object.Release();
    }
}

void CObjectManager::AddContainerItem(const ContainerEntry& entry)
{
    // Held weakly because releasing the old item below can take the container with it, which is
    // why it is tested twice.
    const Weak<CContainerObj> container = FindContainer(entry.container);
    if (!container)
        return;
    if (CDynamicObj* pOld = FindObject(entry.serial)) {
        // Releasing the player, the container itself or something that holds the container would
        // pull the ground from under the new item, so such an entry is ignored.
        if (pOld->IsPlayer() || pOld == container || container->IsInContainer(*pOld))
            return;
        pOld->Release();
        if (!container)
            return;
    }

    CDynamicObj* pItem = CreateObject(entry.serial, entry.graphic, entry.frameOffset);
    pItem->hue = NormalizeHue(entry.hue);
    pItem->amount = entry.amount;
    pItem->PlaceInContainer(*container, {static_cast<int16_t>(entry.at.x), static_cast<int16_t>(entry.at.y), 0});
}

CDynamicObj* CObjectManager::FindObject(Serial serial)
{
    // Spares the player's serial the walk through the whole list, which is linear.
    if (pPlayerObject && serial == gPlayerSerial)
        return pPlayerObject;
    CDynamicObj* pObj = gDynamicObjects.first();
    while (pObj && pObj->serial != serial)
        pObj = gDynamicObjects.next(*pObj);
    return pObj;
}

CObj* CObjectManager::FindObjectAt(Location at)
{
    for (CObj* pObj = gWorldObjects.last(); pObj; pObj = gWorldObjects.previous(*pObj)) {
        const Location& base = pObj->position;
        // The top is exclusive: a base at 5 with height 10 covers 5 to 14, and an object of height
        // 0 covers nothing.
        if (base.tile() == at.tile() && base.z <= at.z && at.z < base.z + pObj->GetHeight())
            return pObj;
    }
    return nullptr;
}

CObj* CObjectManager::GetObjAtScreenLoc(Point at)
{
    CDrawItem* pItem = DrawManager::GetItemAtScreenLoc(at, true);
    if (pItem && !CheckPointer(pItem, "CObjectManager::GetObjAtScreenLoc", "pItem", "setting 'pItem = 0'."))
        return nullptr;
    return AsObj(pItem);
}

void CObjectManager::ReleaseAll()
{
    if (pPlayerObject) {
        // The player leaves the world first, so that the loop over gWorldObjects below does not
        // release it.
        pPlayerObject->RemoveFromWorld();
        for (int layer = Layer::None; layer <= Layer::Mount; ++layer) {
            if (CDynamicObj* pItem = pPlayerObject->worn(layer))
                pItem->Release();
        }
        pPlayerObject->DeleteContents();
    }

    // Components are released like any other object, so their multis must leave them alone.
    for (CDynamicObj* pObj : gDynamicObjects) {
        if (pObj->multi)
            pObj->multi->SetKeepComponents();
    }
    for (CObj* pObj : gWorldObjects)
        pObj->Release();

    // What is only known, being out of range, goes as well.
    for (CObj* pComponent : gMultiCompList)
        pComponent->Release();
    for (CDynamicObj* pObj : gDynamicObjects) {
        if (!pObj->inSight && !pObj->IsPlayer())
            pObj->Release();
    }
}

void InitMarkedObjects()
{
    gMarkedObjects.clear();
}

bool FindMarkedObject(const CMobile& mobile)
{
    return std::find(gMarkedObjects.begin(), gMarkedObjects.end(), &mobile) != gMarkedObjects.end();
}

void UnmarkObject(CMobile& mobile)
{
    // A mobile that was not in the list is left untouched and is not redrawn.
    if (std::erase(gMarkedObjects, &mobile) == 0)
        return;
    mobile.marked = false;
    mobile.Invalidate();
}

void ClearMarkedObjects()
{
    // Ends because UnmarkObject takes the mobile out of the list each time.
    while (!gMarkedObjects.empty())
        UnmarkObject(*gMarkedObjects.back());
}
