// What the server says of containers and what lies in them, of worn items, and of the item in the player's hand.

#include "net/handlers/items.h"

#include "app/game_state.h"
#include "render/back_buffer.h"
#include "render/graphic_manager.h"
#include "render/skip_draw.h"
#include "shared/base/gumps_desktop.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/obj_mem.h"
#include "shared/base/objects.h"
#include "text/text_manager.h"
#include "ui/icon_grid.h"
#include "windows/character/paperdoll_gump.h"
#include "windows/hues/hue_picker_gump.h"
#include "windows/items/container_gump.h"
#include "windows/items/spellbook_gump.h"
#include "world/container.h"
#include "world/mobile.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

namespace {

// Keeps containers, worn items and the item being dragged in line with the server, and opens the
// windows that show them. A full list of contents runs in a fixed order: the entries are read and
// checked, the old contents deleted, the new ones added, and the window redrawn. A refused pick-up
// rebuilds the item from the gDragItem globals, which remember its look and where it came from.
// Items that end up with no place in the world are released.
constexpr Serial kNoObject = 0xFFFFFFFF;
constexpr int kSpellbookWindow = 0xFFFF;
constexpr int kPlainWindows[] = {500, 501};
constexpr Serial kOpenRadar = 1;
constexpr Serial kCloseRadar = 0;
constexpr size_t kTitleField = 60;

// The server's reason byte is the index, so the order of the texts must not change.
constexpr std::array<std::string_view, 5> kPickUpRefusals = {
    "You can not pick that up.",
    "That is too far away.",
    "That is out of sight.",
    "That item does not belong to you.  You'll have to steal it.",
    "You are already holding an item.",
};

bool IsOneOf(int id, std::span<const int> ids)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

CDynamicObj* ObjectOfSerial(Serial serial)
{
    // The player's serial gives pPlayerObject directly, without a lookup.
    return serial == gPlayerSerial ? pPlayerObject : CObjectManager::FindObject(serial);
}

CGump* OpenSpellbook(CDynamicObj& book)
{
    // A book whose window is already open is brought to the front, and that window is returned, so
    // no second one is made.
    CContainerObj* pBook = AsContainer(&book);
    if (pBook && pBook->containerGump) {
        pBook->containerGump->BringToFront();
        return pBook->containerGump;
    }
    CGump* pWindow = NewSpellbookGump(book);
    if (pWindow)
        pWindow->AddToParent(nullptr);
    return pWindow;
}

// For the radar windows the serial is no object but an order: 1 opens, 0 closes, and any other
// value does nothing.
void OpenRadarOrClose(Serial serial, int gumpId)
{
    if (serial == kOpenRadar)
        CGumpManager::OpenGump(nullptr, gumpId);
    else if (serial == kCloseRadar && gRadarGump)
        delete gRadarGump.get();
}

// Any number but the special ones is the picture of a container window.
CGump* OpenObjectWindow(CDynamicObj* pObject, int gumpId)
{
    // These two open even without an object; a container picture needs one that is a container or
    // a mobile.
    if (IsOneOf(gumpId, kPlainWindows))
        return CGumpManager::OpenGump(pObject, gumpId);
    if (pObject && (pObject->IsContainer() || pObject->IsMobile()))
        return CGumpManager::OpenGump(pObject, gumpId, nullptr, true);
    return nullptr;
}

ContainerEntry ReadEntry(Packet packet, PacketOffset& at)
{
    // Braced initializers run from left to right, so the serial is read before the graphic, as the
    // packet has them.
    ContainerEntry entry{.serial = PacketGetLong(packet, at), .graphic = PacketGetShort(packet, at)};
    // The byte is taken as signed: 255 becomes -1.
    entry.frameOffset = static_cast<int8_t>(PacketGetByte(packet, at));
    entry.amount = PacketGetShort(packet, at);
    const int x = PacketGetShort(packet, at);
    const int y = PacketGetShort(packet, at);
    entry.at = {x, y};
    entry.container = PacketGetLong(packet, at);
    entry.hue = PacketGetShort(packet, at);
    return entry;
}

// A full list replaces what the client had; a shop that shows it closes, since its items are going.
void EmptyBeforeFill(Serial containerSerial)
{
    CContainerObj* pContainer = FindContainer(containerSerial);
    if (!pContainer)
        return;
    // The owner is found only when a mobile holds the container directly; a container inside
    // another closes no shop.
    if (CMobile* pOwner = AsMobile(pContainer->pContainer))
        delete CGumpManager::FindGumpForObject(pOwner, ObjectWindow::Shop);
    pContainer->DeleteContents();
}

void ShowFilledContainer(Serial containerSerial)
{
    const CContainerObj* pContainer = FindContainer(containerSerial);
    CGump* pWindow = pContainer ? pContainer->containerGump.get() : nullptr;
    if (!pWindow)
        return;
    if (pWindow->IsSpellbookGump())
        RenderSpellbookPages(*pWindow);
    else if (pWindow->IsContainerGump())
        RedrawContainerItems(*pWindow, pWindow->bounds());
}

// Where the held item came from; it goes nowhere when that holder has gone.
void PutBackHeldItem(CDynamicObj& item)
{
    // The first origin that is set wins: wearer, then container, then the ground. A wearer or
    // container that is gone does not fall through to the ground.
    if (gDragItemWearer != 0) {
        if (CMobile* pWearer = FindMobile(gDragItemWearer)) {
            const RedrawScope dressed(*pWearer);
            item.Equip(*pWearer, gDragItemLayer);
        }
    } else if (gDragItemContainer != 0) {
        if (CContainerObj* pContainer = FindContainer(gDragItemContainer))
            item.PlaceInContainer(*pContainer, gDragItemPosition);
    } else {
        item.PlaceInWorld(gDragItemPosition);
    }
    // One test covers each failure above: a holder that was not found, and a placing that did not
    // succeed.
    if (!item.inWorld)
        item.Release();
}

void RestoreHeldItem()
{
    // Nothing has been picked up yet, or the server has already said where the item is.
    if (gDragItemSerial == 0 || CObjectManager::FindObject(gDragItemSerial))
        return;
    // The client no longer has the object, so a new one is made under the same serial from what
    // was noted about the drag.
    CDynamicObj* pItem = CObjectManager::CreateItem(gDragItemSerial, gDragItemGraphic, gDragItemGraphicInc);
    pItem->hue = NormalizeHue(gDragItemHue);
    pItem->amount = gDragItemAmount;
    pItem->SetStatusFlags(gDragItemStatusFlags);
    PutBackHeldItem(*pItem);
}

struct EquipFields {
    Serial item = 0;
    Graphic graphic = 0;
    int8_t frameOffset = 0;
    int layer = 0;
    Serial mobile = 0;
    Hue hue = 0;
};

} // namespace

void HandleOpenContainer(Packet packet)
{
    PacketOffset at;
    const Serial serial = PacketGetLong(packet, at);
    const int gumpId = PacketGetShort(packet, at);
    if (at.overran())
        return;
    // This serial asks for a window that belongs to no object, and no pending desktop entry is
    // applied to it.
    if (serial == kNoObject) {
        CGumpManager::OpenGump(nullptr, gumpId);
        return;
    }

    CDynamicObj* pObject = ObjectOfSerial(serial);
    CGump* pOpened = nullptr;
    if (gumpId == kSpellbookWindow) {
        // The spellbook goes in as the third argument, while the other windows below go in as the
        // second. Both calls are made only until the desktop restore is done.
        if (pObject && (pOpened = OpenSpellbook(*pObject)) && !gDesktopRestoreDone)
            CGumpManager::ApplyPendingDesktop(serial, nullptr, pOpened);
        return;
    }
    if (gumpId == GumpType::Paperdoll || gumpId == GumpType::Shop)
        pOpened = CGumpManager::OpenGump(pObject, gumpId);
    else if (gumpId == GumpType::LargeRadar || gumpId == GumpType::SmallRadar)
        OpenRadarOrClose(serial, gumpId);
    if (CGump* pWindow = OpenObjectWindow(pObject, gumpId))
        pOpened = pWindow;
    if (pOpened && !gDesktopRestoreDone)
        CGumpManager::ApplyPendingDesktop(serial, pOpened, nullptr);
}

void HandleAddItemToContainer(Packet packet)
{
    PacketOffset at;
    const ContainerEntry entry = ReadEntry(packet, at);
    if (at.overran())
        return;
    gLoadingContainerContents = false;
    CObjectManager::AddContainerItem(entry);
}

void HandleContainerContents(Packet packet)
{
    PacketOffset at;
    const int count = PacketGetShort(packet, at);
    std::vector<ContainerEntry> entries;
    // The loop also ends at the first overrun, so a count larger than the packet cannot keep it
    // running.
    for (int i = 0; i < count && !at.overran(); ++i)
        entries.push_back(ReadEntry(packet, at));
    if (at.overran() || entries.empty())
        return;

    // Raised before the old contents go and lowered after the last item, so that code which reads
    // the flag can tell a full list from the single item of HandleAddItemToContainer, which clears
    // it.
    gLoadingContainerContents = true;
    // The container's serial comes only with the entries. A list of 0 entries has therefore
    // returned above and empties nothing.
    EmptyBeforeFill(entries.front().container);
    for (const ContainerEntry& entry : entries)
        CObjectManager::AddContainerItem(entry);
    gLoadingContainerContents = false;
    ShowFilledContainer(entries.back().container);
}

void HandlePickUpRejected(Packet packet)
{
    PacketOffset at;
    const uint8_t reason = PacketGetByte(packet, at);
    if (at.overran())
        return;
    RestoreHeldItem();
    delete gDragGump.get();
    gDragInProgress = false;
    // A reason of 5 or more shows no text, but the item has been put back and the drag ended all
    // the same.
    if (reason < kPickUpRefusals.size())
        TextManager::ShowSystemMessage(0, kSystemFont, kPickUpRefusals[reason]);
}

void HandleDragEndAt(Packet)
{
    gDragInProgress = false;
}

void HandleDragEnd(Packet)
{
    gDragInProgress = false;
}

void HandleEquipItem(Packet packet)
{
    PacketOffset at;
    EquipFields fields{.item = PacketGetLong(packet, at), .graphic = PacketGetShort(packet, at)};
    fields.frameOffset = static_cast<int8_t>(PacketGetByte(packet, at));
    fields.layer = PacketGetByte(packet, at);
    fields.mobile = PacketGetLong(packet, at);
    fields.hue = PacketGetShort(packet, at);
    CMobile* pWearer = fields.mobile == gPlayerSerial ? pPlayerObject : FindMobile(fields.mobile);
    if (at.overran() || !pWearer)
        return;

    // Held weakly because the wearer may go while the item is taken out of the world or made; it
    // is tested again before use.
    const Weak<CMobile> wearer = pWearer;
    CDynamicObj* pItem = CObjectManager::FindObject(fields.item);
    if (pItem && pItem->IsMobile())
        return; // a mobile is worn by nobody
    if (pItem) {
        pItem->RemoveFromWorld();
        // An item the client already has takes the packet's graphic and frame offset only when the
        // player wears it. On other mobiles it keeps its own, and only the hue is renewed.
        if (pWearer->IsPlayer()) {
            pItem->SetGraphic(fields.graphic);
            pItem->frameOffset = fields.frameOffset;
        }
    } else {
        const Graphic graphic = fields.graphic & kGraphicMask;
        // A graphic that stands for a container needs the container class, or FindContainer could
        // not give it contents later.
        pItem = IsContainerGraphic(graphic) ? new CContainerObj(fields.item, graphic, fields.frameOffset)
                                            : NewDynamicObj(fields.item, graphic, fields.frameOffset);
    }
    pItem->hue = NormalizeHue(fields.hue);
    // By now the item has been taken from its old place or is new, so without a wearer nothing
    // holds it and it is released.
    if (!wearer) {
        pItem->Release();
        return;
    }
    const RedrawScope dressed(*wearer);
    pItem->Equip(*wearer, fields.layer);
    if (!pItem->inWorld)
        pItem->Release(); // no such layer
}

void HandleOpenPaperdoll(Packet packet)
{
    PacketOffset at;
    const Serial serial = PacketGetLong(packet, at);
    const std::string title(PacketGetText(packet, at, kTitleField));
    const uint8_t flags = PacketGetByte(packet, at);
    CMobile* pMobile = serial == gPlayerSerial ? pPlayerObject : FindMobile(serial);
    // A mobile the client does not know opens no window, even when the packet is complete.
    if (at.overran() || !pMobile)
        return;

    OpenPaperdollGump(*pMobile, title, flags);
}

void HandleDyeWindow(Packet packet)
{
    PacketOffset at;
    const Serial serial = PacketGetLong(packet, at);
    const uint16_t tag = PacketGetShort(packet, at);
    const Graphic graphic = PacketGetShort(packet, at);
    if (at.overran())
        return;
    // The serial is not looked up here; it goes to the window with the tag and graphic just as
    // they came.
    OpenTopLevel<CHuePickerGump>(serial, tag, graphic);
}
