/*
 * Carries changes of world objects over to the windows that show them. Windows are reached either
 * through the links an object holds or by searching the window tree from gFrontGump for a kind and
 * an owner. ShowItemAdded and ShowItemRemoved redraw by the kind of window and then refresh shops,
 * and the two closing functions go through an object's three linked windows. While the program is
 * tearing down, paperdolls and removed items are no longer shown.
 */
#include "world/object_windows.h"

#include "app/core/exit_list.h"
#include "net/builders_windows.h"
#include "net/client_sock.h"
#include "render/skip_draw.h"
#include "shared/base/gumps_manager.h"
#include "windows/character/paperdoll_gump.h"
#include "windows/character/party.h"
#include "windows/commerce/bulletin_board_gump.h"
#include "windows/commerce/shop_gump.h"
#include "windows/items/container_gump.h"
#include "windows/items/spellbook_gump.h"
#include "world/graphic_range.h"
#include "world/mobile.h"

namespace {

// In a container these are shown by gump art.
constexpr GraphicRange kGamePieces = {13700, 13729};
// Item 13700 is shown by gump art 2331, and 13729 by 2360.
constexpr int kGamePieceToGumpArt = -11369;

// Searches the siblings from `pFirst` on, and all their children. The action must not delete a window.
template <class Action>
void ForEachGumpOf(const CDrawItem* pOwner, GumpKind kind, CGump* pFirst, const Action& action)
{
    for (CGump* pGump = pFirst; pGump; pGump = pGump->next()) {
        if ((pGump->*kind)() && pGump->owner == pOwner)
            action(*pGump);
        ForEachGumpOf(pOwner, kind, pGump->firstChild(), action);
    }
}

Rect RectInContainer(const CDynamicObj& item)
{
    const Size size = kGamePieces.contains(item.graphic()) ? GetGumpArtSize(item.graphic() + kGamePieceToGumpArt)
                                                           : ItemArt(item.GetArtImage()).size();
    // For an item in a container, x and y of its position are its place in the window.
    return Rect::At(item.position.tile(), size);
}

void RefreshShops(const CContainerObj& container, Serial item)
{
    if (container.graphic() != kVendorContainerGraphic || !container.pContainer)
        return;
    // The shop window belongs to whatever holds the container, not to the container itself.
    ForEachGumpOf(container.pContainer, &CGump::IsShopGump, gFrontGump,
                  [=](CGump& shop) { RefreshShopItem(shop, item); });
}

} // namespace

void RefreshPaperdolls(const CMobile& mobile)
{
    if (!gTearingDown)
        ForEachGumpOf(&mobile, &CGump::IsPaperdollGump, gFrontGump, InvalidatePaperdoll);
}

void ShowItemAdded(CContainerObj& container, CDynamicObj& item)
{
    if (CGump* pWindow = container.containerGump ? container.containerGump : container.gump) {
        // The summary is requested even while contents are loading, whereas the spellbook and
        // container windows below are not redrawn for each item then.
        if (pWindow->IsBBGump())
            SendPacket(BuildBulletinRequest(BulletinAction::Summary, container.serial, item.serial));
        else if (pWindow->IsSpellbookGump() && !gLoadingContainerContents)
            RenderSpellbookPages(*pWindow);
        else if (pWindow->IsContainerGump() && !gLoadingContainerContents)
            RedrawContainerItem(*pWindow, item);
    }
    RefreshShops(container, item.serial);
}

void ShowItemRemoved(CContainerObj& container, const CDynamicObj& item)
{
    if (gTearingDown)
        return;
    if (CGump* pWindow = container.containerGump; pWindow && pWindow->IsSpellbookGump())
        RenderSpellbookPages(*pWindow);
    // The item is out already, but its position and graphic must still be those it had inside,
    // since they give the area to redraw.
    ForEachGumpOf(&container, &CGump::IsContainerGump, gFrontGump,
                  [&](CGump& window) { RedrawContainerItems(window, RectInContainer(item)); });
    RefreshShops(container, item.serial);
}

void CloseBoundGumps(CDynamicObj& object)
{
    for (const Weak<CGump>* pLink : {&object.gump, &object.secondGump, &object.stackGump})
        delete pLink->get();
}

void CloseGumpsOfLeavingObject(CDynamicObj& object)
{
    for (const Weak<CGump>* pLink : {&object.gump, &object.secondGump, &object.stackGump}) {
        CGump* pGump = *pLink;
        if (!pGump)
            continue;
        // A bulletin line is handed to RemoveBulletinLine instead of being deleted here.
        if (pGump->IsBBLineGump())
            RemoveBulletinLine(*pGump);
        else if (!pGump->IsStatusGump() || !(object.IsPlayer() || gParty.IsMember(object.serial)))
            delete pGump;
    }
}
