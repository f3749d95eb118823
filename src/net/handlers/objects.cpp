// What the server says of the things and beings in the world, and of the player's steps.

#include "net/handlers/objects.h"

#include "app/game_state.h"
#include "net/builders.h"
#include "net/client_sock.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/multcli_login.h"
#include "shared/base/objects.h"
#include "shared/base/settings.h"
#include "windows/character/party.h"
#include "windows/character/status_gump.h"
#include "windows/character/target_gump.h"
#include "world/corpse.h"
#include "world/direction.h"
#include "world/map_manager.h"
#include "world/object_windows.h"
#include "world/walking.h"
#include "world/weather.h"

#include <vector>

namespace {

// Turns the server's packets about objects and movement into changes of the object manager, the
// map view and the walking state. Each handler reads its fields first and gives up if the packet
// was too short. Things and mobiles other than the player are moved through
// CObjectManager::HandleMove; the player's place comes from HandlePlayerUpdate or the walking
// code, so the item and mobile handlers leave it alone. Objects can disappear during a handler,
// which is why some hold them weakly and test them again.
constexpr uint32_t kFlagBit = 0x80000000;   // of a serial: an amount follows
constexpr uint16_t kGraphicFlag = 0x8000;   // of a graphic: an increment follows, or of worn art: a hue
constexpr uint16_t kDirectionFlag = 0x8000; // of an x
constexpr uint16_t kHueFlag = 0x8000;       // of a y
constexpr uint16_t kStatusFlag = 0x4000;    // of a y
constexpr uint8_t kNamelessBit = 0x80;      // of a mobile's status flags: the server names it itself
constexpr Serial kClearMarks = 0xFFFFFFFF;
constexpr int kMaxCorpseEntries = 40;

// The kinds of target bar that close when the last target is deleted.
constexpr int kTargetBarKinds[] = {1, 2, 3};

// Covers top-level windows only, and matches them by owner, so callers need a player object.
void RedrawPlayerStatus()
{
    for (CGump* pGump : TopLevelGumps()) {
        if (pGump->owner == pPlayerObject && pGump->IsStatusGump())
            RedrawStatusGump(*pGump);
    }
}

// The server says only this much of the player's state; the rest is the walking code's.
void TakePlayerFlags(uint8_t flags)
{
    // Kept so that the status windows are redrawn only if the flags changed.
    const uint8_t before = pPlayerObject->statusFlags;
    {
        // The inner block ends this scope before the status windows are redrawn.
        const RedrawScope redraw(*pPlayerObject);
        pPlayerObject->SetStatusFlags(flags);
    }
    if (flags != before)
        RedrawPlayerStatus();
}

// Notoriety stands apart because HandleMove takes only the ObjectUpdate; the handlers set it on
// the mobile themselves.
struct MobileFields {
    ObjectUpdate update;
    uint8_t notoriety = 0;
};

// What 0x77 and 0x78 both begin with.
MobileFields ReadMobile(Packet packet, PacketOffset& at)
{
    ObjectUpdate update{.serial = PacketGetLong(packet, at), .graphic = PacketGetShort(packet, at)};
    const int x = PacketGetShort(packet, at);
    const int y = PacketGetShort(packet, at);
    update.at = {x, y, PacketGetSignedByte(packet, at)};
    update.direction = PacketGetByte(packet, at);
    update.hue = PacketGetShort(packet, at);
    update.statusFlags = PacketGetByte(packet, at);
    const uint8_t notoriety = PacketGetByte(packet, at);
    return {update, notoriety};
}

// The hue stays 0 if the packet gives none for the item.
struct WornItem {
    Serial serial = 0;
    Graphic graphic = 0;
    int layer = 0;
    Hue hue = 0;
};

// Up to its zero serial or the end of the packet.
std::vector<WornItem> ReadEquipment(Packet packet, PacketOffset& at)
{
    std::vector<WornItem> worn;
    while (PacketRemaining(packet, at) > 0) {
        WornItem item{.serial = PacketGetLong(packet, at)};
        // A serial cut off by the end of the packet also stops the loop. The offset then stays
        // overrun, and HandleDrawMobile drops the whole packet; a list that ends exactly with the
        // packet needs no zero serial.
        if (item.serial == 0 || at.overran())
            break;
        const uint16_t graphic = PacketGetShort(packet, at);
        // The top bit announces a hue after the layer: 0x9234 means graphic 0x1234 with two more
        // bytes to read.
        item.graphic = graphic & ~kGraphicFlag;
        item.layer = PacketGetByte(packet, at);
        if (graphic & kGraphicFlag)
            item.hue = PacketGetShort(packet, at);
        worn.push_back(item);
    }
    return worn;
}

// Puts the listed items on the mobile, creating those that are not known yet. The mobile is held
// weakly and tested before each item, so the loop stops if it goes away while it is being dressed.
void Dress(CMobile& mobile, const std::vector<WornItem>& worn)
{
    const Weak<CMobile> wearer = &mobile;
    for (const WornItem& item : worn) {
        if (!wearer)
            return;
        if (item.layer >= Layer::Count)
            continue; // no such layer: the rest of the list still counts
        CDynamicObj* pItem = CObjectManager::FindObject(item.serial);
        if (AsMobile(pItem))
            continue; // a mobile is worn by nobody
        // A known item may lie somewhere else, so it is taken out of the world before it is put
        // on.
        if (pItem)
            pItem->RemoveFromWorld();
        else
            pItem = CObjectManager::CreateItem(item.serial, item.graphic, 0);
        pItem->hue = NormalizeHue(item.hue);
        pItem->Equip(*wearer, item.layer);
    }
}

} // namespace

// Flag bits in the serial, graphic, x and y tell which optional fields are present. The reads must
// keep this order, since a field read too early or left out would shift all that follow. Without
// its flag an amount is 1. An item with the player's own serial is ignored.
void HandleWorldItem(Packet packet)
{
    PacketOffset at;
    const uint32_t serialField = PacketGetLong(packet, at);
    const uint16_t graphicField = PacketGetShort(packet, at);
    ObjectUpdate update{
        .serial = serialField & ~kFlagBit, .graphic = Graphic(graphicField & ~kGraphicFlag), .amount = 1};
    if (graphicField & kGraphicFlag)
        update.frameOffset = static_cast<int8_t>(PacketGetByte(packet, at));
    if (serialField & kFlagBit)
        update.amount = PacketGetShort(packet, at);
    const uint16_t x = PacketGetShort(packet, at);
    const uint16_t y = PacketGetShort(packet, at);
    if (x & kDirectionFlag)
        update.direction = PacketGetByte(packet, at);
    const int z = PacketGetSignedByte(packet, at);
    if (y & kHueFlag)
        update.hue = PacketGetShort(packet, at);
    if (y & kStatusFlag)
        update.statusFlags = PacketGetByte(packet, at);
    if (at.overran() || update.serial == gPlayerSerial)
        return;

    // Both flag bits have to go from y: 0xC123 announces a hue and a status byte and leaves row
    // 0x0123.
    const int tileY = y & kStatusFlag ? y & 0x3FFF : y & 0x7FFF;
    update.at = {x & ~kDirectionFlag, tileY, z};
    CObjectManager::HandleMove(update);
}

// The player is not deleted here, nor is a mobile for which HasCorpseLink finds an entry. For
// other objects, what refers to the serial is ended first, a drag or the target bars, and the
// object itself goes last.
void HandleDeleteObject(Packet packet)
{
    PacketOffset at;
    const Serial serial = PacketGetLong(packet, at);
    CDynamicObj* pObj = CObjectManager::FindObject(serial);
    if (at.overran() || !pObj || pObj->IsPlayer() || (AsMobile(pObj) && HasCorpseLink(0, pObj->serial)))
        return;

    if (gDragInProgress && serial == gDragItemSerial)
        gDragInProgress = false;
    if (serial == gLastTargetSerial) {
        for (const int kind : kTargetBarKinds)
            CloseTargetGump(kind);
    }
    // A party member leaves the world and the sight but keeps its object, so the serial can still
    // be found. HandleUpdateMobile and HandleDrawMobile set inSight again.
    if (gParty.IsMember(serial)) {
        pObj->RemoveFromWorld();
        pObj->inSight = false;
        return;
    }
    // Has to come before Release, while the object may still be used.
    CObjectManager::KeepBarks(*pObj);
    pObj->Release();
}

// Sets the player's place, look and flags as the server states them, and starts the walking
// afresh. Packets for another serial are ignored. The map centre moves first, then the player is
// taken off the draw list, changed and put back.
void HandlePlayerUpdate(Packet packet)
{
    PacketOffset at;
    const Serial serial = PacketGetLong(packet, at);
    const uint16_t body = PacketGetShort(packet, at);
    PacketSkip(packet, at, 1);
    const Hue hue = PacketGetShort(packet, at);
    const uint8_t flags = PacketGetByte(packet, at);
    const int x = PacketGetShort(packet, at);
    const int y = PacketGetShort(packet, at);
    const int mapIndex = PacketGetShort(packet, at);
    const uint8_t direction = PacketGetByte(packet, at);
    const int z = PacketGetSignedByte(packet, at);
    if (at.overran() || serial != gPlayerSerial || !pPlayerObject)
        return;

    if (CContainerObj* pBank = AsContainer(pPlayerObject->worn(Layer::Bank)))
        delete pBank->containerGump.get();
    gWalkResyncPending = false;
    MapManager::SetCenter({x, y, z}, mapIndex);

    CPlayerMobile& player = *pPlayerObject;
    // Off the list while position and graphic change, so that it is entered again with the new
    // ones.
    player.RemoveFromDrawList();
    if (!player.inWorld) {
        // Before the enter-world packet there is no view around the centre yet.
        player.PlaceInWorld({x, y, z});
        MapManager::UpdateView();
    }
    player.position = {x, y, z};
    // The old look is compared further down with what the object holds after the change, not with
    // the raw fields, because the hue is normalised on the way.
    const Graphic bodyBefore = player.graphic();
    const Hue hueBefore = player.hue;
    player.SetGraphic(body);
    player.facing = DirectionOf(direction);
    player.UpdateDrawOffset();
    player.AddToDrawList();
    player.hue = NormalizeHue(hue);
    const uint8_t before = player.statusFlags;
    player.SetStatusFlags(flags);

    // No step is being answered here, so the marker stands in for a sequence number and the place
    // is left empty; HandleMoveReject passes both.
    ResetWalk(kNoWalkMarker, {});
    WeatherManager::Stop();
    if (flags != before)
        RedrawPlayerStatus();
    if (player.graphic() != bodyBefore || player.hue != hueBefore)
        RefreshPaperdolls(player);
    gWalk.resyncSent = false;
}

// The walking code gets the refused step's sequence number and the place to return to, even if
// there is no player object. The facing is set after that reset.
void HandleMoveReject(Packet packet)
{
    PacketOffset at;
    const uint8_t sequence = PacketGetByte(packet, at);
    const int x = PacketGetShort(packet, at);
    const int y = PacketGetShort(packet, at);
    const uint8_t direction = PacketGetByte(packet, at);
    const int z = PacketGetSignedByte(packet, at);
    if (at.overran())
        return;
    ResetWalk(sequence, {x, y, z});
    if (pPlayerObject) {
        const RedrawScope turned(*pPlayerObject);
        pPlayerObject->facing = DirectionOf(direction);
    }
}

// Each accepted step also brings the player's notoriety, which is set before the walking code
// handles the sequence number.
void HandleMoveAck(Packet packet)
{
    PacketOffset at;
    const uint8_t sequence = PacketGetByte(packet, at);
    const uint8_t notoriety = PacketGetByte(packet, at);
    if (at.overran())
        return;
    if (pPlayerObject)
        pPlayerObject->SetNotoriety(notoriety);
    HandleWalkAck(sequence);
}

// The height is a signed 16-bit value here, where the object updates carry a signed byte.
void HandlePathfind(Packet packet)
{
    PacketOffset at;
    const int x = PacketGetShort(packet, at);
    const int y = PacketGetShort(packet, at);
    const int z = PacketGetSignedShort(packet, at);
    if (!at.overran())
        PathfindTo({x, y, z});
}

void HandlePlayerMove(Packet packet)
{
    PacketOffset at;
    const uint8_t direction = PacketGetByte(packet, at);
    if (!at.overran())
        WalkDirection(direction);
}

// Takes over the new map's bounds and index. No position is read from the packet, so SetCenter
// gets kKeepCentre in place of an x.
void HandleServerChange(Packet packet)
{
    PacketOffset at;
    PacketSkip(packet, at, 6);
    const int mapIndex = PacketGetByte(packet, at);
    const Point corner{PacketGetShort(packet, at), PacketGetShort(packet, at)};
    const Size size{PacketGetShort(packet, at), PacketGetShort(packet, at)};
    if (at.overran())
        return;
    gServerMapBounds = Rect::At(corner, size);
    MapManager::SetCenter({MapManager::kKeepCentre, 0, 0}, mapIndex);
    gWorldEntered = true;
}

// Updates what is already known; a serial without an object is ignored, whereas HandleDrawMobile
// also takes in new ones. For the player only notoriety and flags are used, as the position
// belongs to the walking code.
void HandleUpdateMobile(Packet packet)
{
    PacketOffset at;
    const auto [update, notoriety] = ReadMobile(packet, at);
    CDynamicObj* pObj = CObjectManager::FindObject(update.serial);
    if (at.overran() || !pObj)
        return;

    if (CMobile* pMobile = AsMobile(pObj))
        pMobile->SetNotoriety(notoriety);
    if (pObj->IsPlayer()) {
        TakePlayerFlags(update.statusFlags);
        return;
    }
    // Undoes what HandleDeleteObject did to a party member that went out of sight.
    pObj->inSight = true;
    if (pObj->inWorld)
        pObj->AddToDrawList();
    CObjectManager::HandleMove(update);
}

// Shows a mobile with all it wears. The whole packet is read first, then the mobile is moved or
// created, dressed, and put back on the draw list. The player's own packet changes flags,
// notoriety and clothes but not the place.
void HandleDrawMobile(Packet packet)
{
    PacketOffset at;
    const auto [update, notoriety] = ReadMobile(packet, at);
    const std::vector<WornItem> worn = ReadEquipment(packet, at);
    if (at.overran())
        return;

    // Has to be asked before HandleMove, after which a new mobile would be found as well.
    const bool known = CObjectManager::FindObject(update.serial) != nullptr;
    if (update.serial == gPlayerSerial && pPlayerObject)
        TakePlayerFlags(update.statusFlags);
    else if (update.serial != gPlayerSerial)
        CObjectManager::HandleMove(update);

    const Weak<CMobile> mobile = FindMobile(update.serial);
    if (!mobile)
        return;
    mobile->RemoveFromDrawList();
    mobile->SetNotoriety(notoriety);
    Dress(*mobile, worn);
    // Dressing may have cost the mobile its object, so the weak pointer is tested again before it
    // is used.
    if (!mobile)
        return;
    mobile->inSight = true;
    if (mobile->inWorld)
        mobile->AddToDrawList();
    // A window that already stands for this mobile gets fresh status values from the server.
    if (const CGump* pGump = CGumpManager::FindGumpForObject(mobile.get())) {
        if (const CDynamicObj* pShown = AsDynamic(pGump->owner.get()))
            SendPacket(BuildStatusRequest(StatusRequest::Status, pShown->serial));
    }
    // A single click asks the server for the name. It is sent just for a mobile that was unknown
    // before this packet, so repeated updates do not ask again.
    if (gShowIncomingNames && !known && !(update.statusFlags & kNamelessBit) && mobile->graphic() != 0 &&
        !mobile->IsPlayer())
        SendPacket(BuildSingleClick(update.serial));
}

// Pairs of a layer byte and a serial, up to a zero layer, 40 pairs or the end of the packet. The
// corpse receives them after the whole list has been read, so a pair cut short drops them all. The
// items themselves need not be known yet.
void HandleCorpseEquipment(Packet packet)
{
    PacketOffset at;
    const Serial serial = PacketGetLong(packet, at);
    std::vector<std::pair<int, Serial>> entries;
    while (entries.size() < kMaxCorpseEntries && PacketRemaining(packet, at) > 0) {
        const int layer = PacketGetByte(packet, at);
        if (layer == 0)
            break;
        entries.emplace_back(layer, PacketGetLong(packet, at));
    }
    CCorpse* pCorpse = AsCorpse(CObjectManager::FindObject(serial));
    if (at.overran() || !pCorpse)
        return;
    for (const auto& [layer, item] : entries)
        pCorpse->RememberWorn(layer, item);
}

void HandleMobileAnimation(Packet packet)
{
    PacketOffset at;
    const Serial serial = PacketGetLong(packet, at);
    ActionRequest request{.action = PacketGetShort(packet, at), .frameCount = PacketGetShort(packet, at)};
    request.repeatCount = PacketGetShort(packet, at);
    request.backward = PacketGetByte(packet, at) != 0;
    request.bounce = PacketGetByte(packet, at) != 0;
    request.delay = PacketGetByte(packet, at);
    CMobile* pMobile = FindMobile(serial);
    if (!at.overran() && pMobile)
        pMobile->SetAnimation(request);
}

// The flag reaches StartDeath inverted: zero is passed as true.
void HandleDeathAnimation(Packet packet)
{
    PacketOffset at;
    const Serial serial = PacketGetLong(packet, at);
    const Serial corpse = PacketGetLong(packet, at);
    const uint32_t flag = PacketGetLong(packet, at);
    CMobile* pMobile = FindMobile(serial);
    if (!at.overran() && pMobile)
        pMobile->StartDeath(corpse, flag == 0);
}

// Keeps the session's set of marked serials and has each affected object drawn again. The serial
// 0xFFFFFFFF clears all marks; otherwise a nonzero flag sets a mark and zero removes it.
void HandleMarkObject(Packet packet)
{
    PacketOffset at;
    const Serial serial = PacketGetLong(packet, at);
    const uint8_t flag = PacketGetByte(packet, at);
    if (at.overran() || !gSession)
        return;

    std::set<Serial>& marked = gSession->markedSerials;
    if (serial == kClearMarks) {
        // The set is emptied before the objects are invalidated, so that none of them still counts
        // as marked. Serials whose objects are gone are passed over.
        const std::set<Serial> was = std::exchange(marked, {});
        for (const Serial each : was) {
            if (const CDynamicObj* pObj = CObjectManager::FindObject(each))
                pObj->Invalidate();
        }
        return;
    }
    const CDynamicObj* pObj = CObjectManager::FindObject(serial);
    if (!pObj)
        return;
    if (flag != 0)
        marked.insert(serial);
    else
        marked.erase(serial);
    pObj->Invalidate();
}
