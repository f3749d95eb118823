// The window manager's lists and pointers: finding, focusing, updating and closing windows.
#include "shared/base/gumps_manager.h"

#include "app/core/exit_list.h"
#include "app/core/report.h"
#include "app/game_state.h"
#include "net/handlers/login.h"
#include "render/back_buffer.h"
#include "render/dirty_rects.h"
#include "shared/base/gumps_desktop.h"
#include "text/bark_gump.h"
#include "ui/generic_gump.h"
#include "ui/input_window.h"
#include "windows/character/party_chat_gump.h"
#include "windows/character/skill_groups.h"
#include "windows/maps/radar_gump.h"
#include "world/container.h"

// Keeps the top-level windows as a linked list from front to back and serves the rest of the
// client from it. Searches start at gFrontGump and stop at the first match, so the window on top
// wins, and a modal box overrides the list for hit tests. Passes that close windows delete the one
// they stand on, so the walk from TopLevelGumps must be able to go on after that. Focus moves
// through SetFocus, which first ends the old focus with KillFocus. The weak pointers let code
// notice that a window has gone.
CGump* gFrontGump = nullptr;
CGump* gBackGump = nullptr;
Weak<CGump> gModalGump;
Weak<CGump> gFocusGump;
Weak<CGump> gToolTipGump;
Weak<CGump> gOptionsGump;
Weak<CGump> gRadarGump;
Weak<CGump> CGumpManager::mouseonGump;
Weak<CGump> CGumpManager::helpTextGump;

namespace {

template <class Condition>
void DeleteTopLevelGumps(Condition shouldGo)
{
    for (CGump* pGump : TopLevelGumps()) {
        if (shouldGo(*pGump))
            delete pGump;
    }
}

// A bark that does not count is looked through, and GetGumpAt goes on to the windows behind it.
// Other windows count whatever the setting.
bool Counts(const CGump& gump, Barks barks)
{
    return !gump.IsBarkGump() || barks == Barks::All || (barks == Barks::Pickable && IsBarkOwnerPickable(gump));
}

// The caller has already matched the owner; this decides only whether the window is of the right
// sort.
bool IsWantedWindow(const CGump& gump, const CDrawItem& object, ObjectWindow wanted)
{
    if (gump.IsCourseGump() || gump.IsStackGump())
        return true;
    // For an object that is not a mobile, asking for Paperdoll or Shop finds nothing beyond the
    // stack and course gumps above.
    if (!object.IsMobile())
        return object.IsContainer() && wanted == ObjectWindow::Plain && gump.IsContainerGump();
    switch (wanted) {
    case ObjectWindow::Paperdoll:
        return gump.IsPaperdollGump();
    case ObjectWindow::Shop:
        return gump.IsShopGump();
    case ObjectWindow::Plain:
        break;
    }
    // Plain on a mobile accepts any of its windows but these two, a status window for example.
    return !gump.IsPaperdollGump() && !gump.IsShopGump();
}

} // namespace

void CGumpManager::startup()
{
    ZOReport::message("CGumpManager::startup(): begin.\n");
    gContainerCascadeX = gContainerCascadeY = kContainerCascadeStep;
    gAwaitingLoginConfirm = true;
    ClearPendingDesktop();
    LoadSkillGroups();
}

void CGumpManager::shutdown()
{
    ZOReport::message("CGumpManager::shutdown(): begin.\n");
    // Ends only because deleting a window moves gFrontGump on. The pointer is read afresh each
    // time, so no saved link can go stale.
    while (gFrontGump)
        delete gFrontGump;
    DeleteBackBuffer();
    gGumpScratch = {};
}

CGump* FindTopLevelGump(GumpKind kind, const CDrawItem* pOwner)
{
    for (CGump* pGump = gFrontGump; pGump; pGump = pGump->next()) {
        if ((pGump->*kind)() && (!pOwner || pGump->owner == pOwner))
            return pGump;
    }
    return nullptr;
}

CGump* CGumpManager::GetGumpAt(Point onScreen, const CGump* pSkipped, Barks barks)
{
    // While a box is modal, a point outside it gives null instead of a window behind it. The
    // visibility and bark tests below are not made for it.
    if (CGump* pModal = gModalGump) {
        const Point at = pModal->ScreenToGumpCoords(onScreen);
        return pModal->HitTest(at) ? pModal->GetGumpAt(at, pSkipped) : nullptr;
    }
    for (CGump* pGump = gFrontGump; pGump; pGump = pGump->next()) {
        if (!CheckPointer(pGump, "CGumpManager::GetGumpAt", "pGump", "returning NULL."))
            return nullptr;
        if (pGump == pSkipped || !pGump->visible)
            continue;
        // The first window hit settles the search, even if its own GetGumpAt returns null.
        if (const Point at = pGump->ScreenToGumpCoords(onScreen); pGump->HitTest(at) && Counts(*pGump, barks))
            return pGump->GetGumpAt(at, pSkipped);
    }
    return nullptr;
}

CGump* CGumpManager::FindGumpForObject(const CDrawItem* pObject, ObjectWindow wanted, CGump* pList)
{
    // Without this, windows that have no owner would match a null object, which is then
    // dereferenced.
    if (!pObject)
        return nullptr;
    for (CGump* pGump = pList; pGump; pGump = pGump->next()) {
        if (pGump->owner == pObject && IsWantedWindow(*pGump, *pObject, wanted))
            return pGump;
        // Depth first: a window's children are searched before the next sibling.
        if (CGump* pFound = FindGumpForObject(pObject, wanted, pGump->firstChild()))
            return pFound;
    }
    return nullptr;
}

CGump* CGumpManager::FindGumpDisplayingItem(const CObj* pItem)
{
    // Only the direct holder counts. For an item in a pouch in the backpack this looks for the
    // pouch's window, not the backpack's.
    const CDynamicObj* pDynamic = AsDynamic(pItem);
    const CDrawItem* pHolder = pDynamic ? pDynamic->pContainer : nullptr;
    if (!pHolder)
        return nullptr;
    return FindTopLevelGump(pHolder->IsMobile() ? &CGump::IsPaperdollGump : &CGump::IsContainerGump, pHolder);
}

bool IsBarkOwnerPickable(const CGump& bark)
{
    const CObj* pSpeaker = BarkOwnerObject(bark);
    return pSpeaker && (pSpeaker->IsMobile() || pSpeaker->IsCorpse());
}

void CGumpManager::SetFocus(CGump* pGump)
{
    if (gFocusGump == pGump)
        return;
    const Weak<CGump> taker = pGump; // committing the old edit may delete it
    KillFocus();
    // Set after KillFocus, which clears gFocusGump. If the taker was deleted meanwhile, the weak
    // pointer is null and nothing has the focus.
    gFocusGump = taker;
    if (!gTearingDown)
        UpdateSpeechPrompt();
}

void CGumpManager::KillFocus()
{
    // Cleared before the handler runs, so a handler that changes the focus itself does not find
    // the old gump there and end its focus twice.
    CGump* pFormer = std::exchange(gFocusGump, nullptr);
    if (gTearingDown)
        return;
    if (pFormer)
        pFormer->HandleKillFocus();
    if (gInGame)
        UpdateSpeechPrompt();
}

void CGumpManager::UpdateBarks()
{
    for (CGump* pGump : TopLevelGumps()) {
        if (!CheckPointer(pGump, "CGumpManager::UpdateBarks", "pGump", "breaking out of loop."))
            break;
        if (pGump->IsBarkGump() && IsBarkExpired(*pGump))
            delete pGump;
    }
}

void CGumpManager::Update()
{
    // Expired barks go first, so the loop below does not update them.
    UpdateBarks();
    if (gRadarGump)
        RefreshAndBlinkRadar(*gRadarGump);
    for (CGump* pGump : TopLevelGumps()) {
        if (!CheckPointer(pGump, "CGumpManager::Update", "pGump", "breaking out of loop."))
            break;
        pGump->Update();
    }
}

void CGumpManager::RepositionBarks()
{
    for (CGump* pGump : TopLevelGumps()) {
        if (pGump->IsBarkGump())
            RepositionBarkChain(*pGump);
    }
}

void CGumpManager::DeleteBarks()
{
    DeleteTopLevelGumps([](const CGump& gump) { return gump.IsBarkGump(); });
}

void CGumpManager::CloseGumpsOnDeath()
{
    DeleteTopLevelGumps([](const CGump& gump) { return gump.IsClosable() && &gump != gPartyChatGump; });
}

void CGumpManager::CloseAllGumps()
{
    DeleteTopLevelGumps([](const CGump& gump) { return gump.IsClosable(); });
}

void CGumpManager::ResetGumps()
{
    // IsClosable is not asked, so windows that survive CloseAllGumps are deleted here too unless
    // they are of a spared kind.
    DeleteTopLevelGumps([](const CGump& gump) {
        return !gump.IsMapGump() && !gump.IsGameAreaEdgeGump() && !gump.IsInputGump() && !gump.IsPointerGump();
    });
    ClearScreenBackground();
}

void CGumpManager::CloseGenericGump(uint32_t gumpId, uint32_t buttonId)
{
    for (CGump* pGump : TopLevelGumps()) {
        if (pGump->IsGenericGump())
            CloseGenericGumpWithId(*pGump, gumpId, buttonId);
    }
}
