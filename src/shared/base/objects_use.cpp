// What the player does with an object: use it, ask its name, pick it up.

#include "shared/base/objects.h"

#include "app/core/report.h"
#include "app/core/strings.h"
#include "net/builders.h"
#include "net/client_sock.h"
#include "render/highlights.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/mouse.h"
#include "shared/base/multcli.h"
#include "text/text_manager.h"
#include "ui/drag_gump.h"
#include "ui/window_gump.h"
#include "world/map_obj.h"

Serial gDragItemSerial = 0;
Graphic gDragItemGraphic = 0;
int8_t gDragItemGraphicInc = 0;
Hue gDragItemHue = 0;
uint16_t gDragItemAmount = 0;
uint8_t gDragItemStatusFlags = 0;
uint32_t gDragItemTileFlags = 0;
Location gDragItemPosition;
Serial gDragItemContainer = 0;
Serial gDragItemWearer = 0;
int gDragItemLayer = Layer::None;
bool gDragInProgress = false;
Weak<CGump> gDragGump;

Serial gLastUsedSerial = 0;
Graphic gLastUsedGraphic = 0;

namespace {

constexpr Hue kNameHue = 995;

// These are read by a text command and not by a double click.
constexpr struct {
    Graphic graphic;
    CommandTarget target;
} kCommandScrolls[] = {
    {899, CommandTarget::Mobile},    {3831, CommandTarget::Mobile},   {3832, CommandTarget::Mobile},
    {3827, CommandTarget::Location}, {3828, CommandTarget::Location}, {3829, CommandTarget::None},
    {3830, CommandTarget::None},     {3833, CommandTarget::None},
};

// Must run before the item is released, since all of it is read from the item. An amount of 0
// stands for the whole stack.
void RememberHeldItem(const CDynamicObj& item, int amount)
{
    gDragItemSerial = item.serial;
    gDragItemGraphic = item.graphic();
    gDragItemGraphicInc = item.frameOffset;
    gDragItemHue = NormalizeHue(item.hue);
    gDragItemAmount = amount != 0 ? amount : item.amount;
    gDragItemStatusFlags = item.statusFlags;
    gDragItemTileFlags = item.GetTileFlags();
    gDragItemPosition = item.position;

    const bool worn = item.IsEquipped();
    const Serial holder = item.pContainer ? item.pContainer->serial : 0;
    // At most one of the two holders is set. Something worn has a wearer and a layer, something in
    // a bag has a container, and something on the ground has neither.
    gDragItemContainer = worn ? 0 : holder;
    gDragItemWearer = worn ? holder : 0;
    gDragItemLayer = worn ? int{item.layer} : Layer::None;
}

void AskForAmount(CDynamicObj& stack)
{
    CGump* pWindow = CGumpManager::OpenGump(&stack, GumpType::Stack);
    if (!pWindow) {
        ZOReport::warning("CObjectManager::GetObject: Prevented client crash by testing for return value from "
                          "'(CStackGump*)CGumpManager::OpenGump(pObj, 49, NULL, FALSE);'. It is NULL! Returning from "
                          "function.\n");
        return;
    }
    // The window is dragged from its centre and captures the mouse, so the same press of the
    // button goes on in it.
    static_cast<CWindowGump*>(pWindow)->BeginDrag(pWindow->bounds().centre());
    MouseManager::SetCapture(pWindow);
}

} // namespace

void CObjectManager::UseItem(CObj& object)
{
    CDynamicObj* pItem = AsDynamic(&object);
    if (!pItem)
        return;
    // Noted before the branches below, so a map or a scroll that sends no double click still
    // counts as the last thing used.
    gLastUsedSerial = pItem->serial;
    gLastUsedGraphic = pItem->graphic();

    // A map whose course window is already open is only brought forward; the server is not asked
    // again.
    if (const CMapObj* pMap = AsMap(pItem); pMap && pMap->courseGump) {
        pMap->courseGump->BringToFront();
        return;
    }
    for (const auto& scroll : kCommandScrolls) {
        // A mobile's graphic is a body number and may equal that of a scroll, so mobiles are ruled
        // out.
        if (scroll.graphic == pItem->graphic() && !pItem->IsMobile()) {
            StartCommandTarget("scroll", scroll.target, 0);
            return;
        }
    }
    SendPacket(BuildDoubleClick(pItem->serial));
}

void CObjectManager::ShowObjectName(CObj& object)
{
    // An object that already has text over it gets no second name, and dynamic objects are not
    // named here.
    if (object.pBarks || object.IsDynamic())
        return;
    // Set before AddBark, so that it is in place when the text is added. A stack of 12 has "12 "
    // put before its name.
    gJournalPrefix = JournalPrefix::YouSee;
    object.AddBark((object.IsStack() ? Format("%d ", object.amount) : "") + object.GetName(), kNameHue, kSystemFont);
}

void CObjectManager::GetObject(CDynamicObj& item, int amount)
{
    if (item.IsPlayer() || !item.IsAccessible())
        return;
    // Nothing is picked up yet in this case: the item stays where it is while the amount window is
    // open.
    if (amount == 0 && item.IsStack()) {
        AskForAmount(item);
        return;
    }

    // The order is fixed: the item is remembered, then released, and from there on only the
    // gDragItem values may be used, as the packet below does.
    RememberHeldItem(item, amount);
    item.Release();
    // The pointer is cleared before the redraw is asked for, so nothing is left highlighted.
    if (const CDrawItem* pHighlighted = std::exchange(gItemUnderMouse, nullptr))
        pHighlighted->Invalidate();
    gDragInProgress = true;
    SendPacket(BuildPickUpItem(gDragItemSerial, gDragItemAmount));
    gDragGump = OpenDragGump();
}
