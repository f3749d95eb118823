// The paperdoll under the mouse, and its buttons: clicks and double clicks on items and on the scrolls, dragging
// items off, moving the window, and the column of buttons that opens the main windows.

#include "windows/character/paperdoll_gump.h"

#include "chat/chat_gump.h"
#include "chat/messenger_store.h"
#include "net/builders.h"
#include "net/builders_speech.h"
#include "net/builders_windows.h"
#include "net/client_sock.h"
#include "net/handlers/targets.h"
#include "render/skip_draw.h"
#include "shared/base/gumps_desktop.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/mouse.h"
#include "shared/base/multcli.h"
#include "shared/base/multcli_speech.h"
#include "shared/base/objects.h"
#include "shared/base/settings.h"
#include "text/text_manager.h"
#include "ui/button_actions.h"
#include "ui/drag_gump.h"
#include "ui/icon_grid.h"
#include "ui/input_window.h"
#include "ui/macros.h"
#include "ui/yes_no_gump.h"
#include "windows/character/party_chat_gump.h"
#include "windows/character/status_gump.h"
#include "windows/pregame/pregame_flow.h"
#include "world/player.h"

namespace {

constexpr Hue kLabelHue = 995;
// pressLayer holds worn layers below this value and special marks from it up, such as kMailbag
// (65535). kNoLayer is -1 and would pass as a worn layer, so BeginItemDrag rules it out first.
constexpr int kFirstSpecialLayer = 65300;
constexpr Graphic kGhostUsable = 51; // what a ghost may still use
constexpr GumpArt kScrollArt = 2002;
constexpr Point kProfileScroll{23, 196};
constexpr Point kPartyScroll{37, 196};

constexpr ButtonArt kPeaceArt{2021, 2022, 2023};
constexpr ButtonArt kWarArt{2024, 2025, 2026};

bool InProfileScroll(Point at)
{
    const Size scroll = GetGumpArtSize(kScrollArt);
    return at.x > kProfileScroll.x - 1 && at.y > kProfileScroll.y - 1 && at.x <= kProfileScroll.x + scroll.width &&
           at.y <= kProfileScroll.y + scroll.height;
}

// Both edges count as inside. This scroll starts 14 pixels to the right of the profile scroll at
// the same height, so with art wide enough a point such as (40, 200) lies in both.
bool InPartyScroll(Point at)
{
    const Size scroll = GetGumpArtSize(kScrollArt);
    return at.x > kPartyScroll.x - 1 && at.y > kPartyScroll.y - 1 && at.x <= kPartyScroll.x + scroll.width &&
           at.y <= kPartyScroll.y + scroll.height;
}

CMobile* MobileOf(const CGump& window)
{
    return AsMobile(window.owner.get());
}

void SendHelpButton(CGump&)
{
    SendHelpRequest();
}

void QuitYes(CGump&)
{
    ReturnToMainMenu();
}

void AskQuit(CGump&)
{
    // Saved before the question, while the windows still stand, so the desktop is kept whatever
    // the answer is.
    CGumpManager::SaveDesktop();
    OpenTopLevel<CYesNoGump>("Quit         Zorlan Online?", QuitYes, DeleteGumpCallback, 0);
}

void PaperdollOpenSkills(CGump&)
{
    if (pPlayerObject)
        SendPacket(BuildStatusRequest(StatusRequest::Skills, pPlayerObject->serial));
    SetSkillGumpRequested(true);
}

void PaperdollOpenChat(CGump&)
{
    RaiseOrRequestChat();
}

void PaperdollToggleWarMode(CGump& window)
{
    if (window.owner && window.owner->IsPlayer())
        RequestWarMode(WarRequest::Toggle);
}

// The player's own status opens full, anyone else's as a bar.
void PaperdollOpenStatus(CGump& window)
{
    CMobile* pMobile = MobileOf(window);
    if (!pMobile)
        return;
    if (const Weak<CGump> open = FindTopLevelGump(&CGump::IsStatusGump, pMobile)) {
        if (open->minimised && pMobile->IsPlayer())
            RestoreGump(*open);
        open->BringToFront();
    } else {
        NewStatusGump(*pMobile, !pMobile->IsPlayer())->AddToParent(nullptr);
    }
    SendPacket(BuildStatusRequest(StatusRequest::Status, pMobile->serial));
}

struct DollButton {
    ButtonLayout layout;
    bool ownOnly;
};
const DollButton kButtons[] = {
    {{.at = {185, 233}, .art = {2027, 2028, 2029}, .action = PaperdollOpenStatus}, false},
    {{.at = {185, 205}, .art = kPeaceArt, .action = PaperdollToggleWarMode}, true},
    {{.at = {185, 124}, .art = {2012, 2013, 2014}, .action = OpenJournalGump}, true},
    {{.at = {185, 151}, .art = {2015, 2016, 2017}, .action = PaperdollOpenSkills}, true},
    {{.at = {185, 179}, .art = {2018, 2019, 2020}, .action = PaperdollOpenChat}, true},
    {{.at = {185, 71}, .art = {2006, 2007, 2008}, .action = OpenOptionsGump}, true},
    {{.at = {185, 44}, .art = {2031, 2032, 2033}, .action = SendHelpButton}, true},
    {{.at = {185, 98}, .art = {2009, 2010, 2011}, .action = AskQuit}, true},
    {{.at = {223, 258}, .area = ButtonArea(223, 258, 245, 280), .action = MinimizeGump}, true},
};
// Indexes into kButtons, counted from 0: a row added or moved there has to be followed here, or
// AddButtons would give the war art or the chat switch to another button.
constexpr size_t kWarButton = 1;
constexpr size_t kChatButton = 4;

} // namespace

void CPaperdollGump::AddButtons(uint8_t flags)
{
    for (size_t i = 0; i < std::size(kButtons); ++i) {
        // Another's paperdoll gets only the status button, so its warButton stays null.
        if (kButtons[i].ownOnly && !isOwn)
            continue;
        CButtonGump& button = AddButton(*this, kButtons[i].layout);
        if (i == kWarButton) {
            button.SetArt(flags != 0 ? kWarArt : kPeaceArt);
            warButton = &button;
        } else if (i == kChatButton) {
            button.disabled = !GetChatFeatureFlag();
        }
    }
}

void CPaperdollGump::HandleLButtonDown(Point at)
{
    leftDown = true;
    // Bringing the window forward may destroy it, so a weak pointer is tested before any member is
    // touched again.
    const Weak<CGump> self = this;
    BringToFront();
    if (!self)
        return;
    click.Press(at);
    // The backpack is left out, so a press on it finds no layer unless something else lies there,
    // and dragging then moves the window.
    pressLayer = GetLayerAt(at, false);
    if (pressLayer == kNoLayer && InMailbag(at)) {
        pressLayer = kMailbag;
        mailbagGrabbed = true;
    }
}

void CPaperdollGump::HandleLButtonUp(Point at)
{
    leftDown = false;
    const Weak<CGump> self = this;
    if (click.Release())
        HandleDoubleClick(at);
    // A double click can run code that ends the window, and the state below may be reset only
    // while it lives.
    if (!self)
        return;
    pressLayer = kNoLayer;
    mailbagGrabbed = false;
    MouseManager::ReleaseCapture(this);
}

void CPaperdollGump::HandleRButtonUp(Point /*at*/)
{
    // The capture is released first, since nothing of the window may be used after the delete.
    MouseManager::ReleaseRButtonCapture();
    delete this;
}

void CPaperdollGump::HandleMouseMove(Point /*at*/)
{
    MouseManager::SetCursor(gTargeting ? CursorType::Target : CursorType::Pointer);
}

void CPaperdollGump::HandleMouseDrag(Point at)
{
    const Weak<CGump> self = this;
    if (leftDown && click.Drag(at))
        BeginItemDrag();
    // BeginItemDrag clears leftDown when it takes something, so the window stays put then; a press
    // on an item that cannot be taken does not move it either, because pressLayer is still set. A
    // press at (50, 60) dragged to (55, 58) moves it by (5, -2).
    if (self && leftDown && pressLayer == kNoLayer)
        Move(at - click.point);
}

// A single click waits until it can be no double click.
void CPaperdollGump::HandleMouseTick()
{
    switch (click.Tick()) {
    case ClickTimeout::LongPress:
        BeginItemDrag();
        break;
    case ClickTimeout::Click:
        HandleClick(click.point);
        break;
    case ClickTimeout::None:
        break;
    }
}

void CPaperdollGump::BeginItemDrag()
{
    if (pressLayer == kNoLayer)
        return;
    CMobile* pMobile = mobile();
    if (pressLayer < kFirstSpecialLayer) {
        mailbagGrabbed = false;
        CDynamicObj* pItem = pMobile ? pMobile->worn(pressLayer) : nullptr;
        // Only the player's own worn items come off, and not while the player is a ghost; a
        // refused press keeps leftDown and pressLayer.
        if (!pItem || !isOwn || IsPlayerGhost())
            return;
        const Weak<CGump> self = this;
        CObjectManager::GetObject(*pItem, 0);
        if (!self)
            return;
        SetDragDropTarget(*this);
        needsRedraw = true;
        // The press is over: leftDown off keeps further dragging from moving the window, and a
        // fresh tracker drops the click it had begun.
        leftDown = false;
        click = {};
        return;
    }
    if (pressLayer == kMailbag && gEnableMessenger && isOwn && mailbagGrabbed) {
        mailbagDragGump = OpenGreetingCardDrag(mailbagArt);
        TextManager::ShowSystemMessage(0, kSystemFont,
                                       "Drag the mailbag to another player to give them your greeting card.");
        // The card takes the release, so the press ends here; else the next click would be taken for its end.
        leftDown = false;
        click = {};
        pressLayer = kNoLayer;
        mailbagGrabbed = false;
    }
}

void CPaperdollGump::HandleClick(Point at)
{
    const int layer = GetLayerAt(at, true);
    CMobile* pMobile = mobile();
    if (CDynamicObj* pItem = pMobile && layer != kNoLayer ? pMobile->worn(layer) : nullptr) {
        // While a target is being chosen the item answers it; otherwise the server is told of the
        // click.
        if (gTargeting && gTargetCallback)
            gTargetCallback(pItem);
        else
            SendPacket(BuildSingleClick(pItem->serial));
        return;
    }
    if (pMobile)
        ShowAreaLabels(at);
}

// Each area that holds the point says what it is; two may answer at once where they overlap.
void CPaperdollGump::ShowAreaLabels(Point at)
{
    // Dereferenced without a test, as HandleClick calls this only when there is a mobile.
    CMobile& wearer = *mobile();
    if (InProfileScroll(at))
        wearer.AddBark("Character Profile", kLabelHue, kSystemFont, this);
    if (InMailbag(at))
        wearer.AddBark("Mailbag", kLabelHue, kSystemFont, this);
    if (isOwn && InPartyScroll(at))
        wearer.AddBark("Party Manifest", kLabelHue, kSystemFont, this);
}

void CPaperdollGump::HandleDoubleClick(Point at)
{
    if (gTargeting)
        return;
    // A minimised window has no items to find, so a double click does nothing but restore it.
    if (minimised) {
        RestoreGump(*this);
        return;
    }
    CMobile* pMobile = mobile();
    if (!pMobile)
        return;
    const int layer = GetLayerAt(at, true);
    if (CDynamicObj* pItem = layer != kNoLayer ? pMobile->worn(layer) : nullptr) {
        // A ghost is refused every item but the one graphic. For the living, an item whose serial
        // lacks the item bit is ignored without a word, and in each case the areas below are not
        // tried.
        if (IsPlayerGhost() && pItem->graphic() != kGhostUsable)
            pPlayerObject->AddBark("I am dead and cannot do that.", kLabelHue, kSystemFont);
        else if (pItem->serial & kItemSerialBit)
            CObjectManager::UseItem(*pItem);
        return;
    }
    // The areas are tested separately, so where the scrolls overlap on the player's paperdoll one
    // double click both asks for the profile and opens the party window.
    if (InProfileScroll(at))
        SendPacket(BuildProfileRequest(pMobile->serial));
    if (InMailbag(at))
        OpenMessageListGump();
    if (isOwn && InPartyScroll(at))
        OpenPartyGump();
}

void ShowWarModeOnPaperdoll(CGump& paperdoll, bool war)
{
    auto* pDoll = dynamic_cast<CPaperdollGump*>(&paperdoll);
    // Null for windows of another class and for another's paperdoll, which has no war button.
    if (CButtonGump* pButton = pDoll ? pDoll->warButton.get() : nullptr)
        pButton->SetArt(war ? kWarArt : kPeaceArt);
}
