// What a click, a double click and a drag in the game area do to the world object under the pointer.
#include "shared/base/mapgump.h"

#include "app/core/strings.h"
#include "app/main_window.h"
#include "net/builders.h"
#include "net/client_sock.h"
#include "net/handlers/targets.h"
#include "platform/input.h"
#include "render/draw_manager.h"
#include "render/highlights.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/mouse.h"
#include "shared/base/objects.h"
#include "shared/base/settings.h"
#include "ui/yes_no_gump.h"
#include "windows/character/party.h"
#include "windows/character/status_gump.h"
#include "world/corpse.h"
#include "world/path_manager.h"

namespace {

constexpr int kPlayerTextFont = 3;

// The notoriety hue of those whom it is a crime to attack.
constexpr Hue kInnocentHue = 89;

bool NeedsConfirmation(const CMobile& mobile)
{
    // With the query setting off nothing is ever asked. With it on, only a harmful or a beneficial
    // cursor can lead to a question.
    if (!gNotorietyQuery)
        return false;
    return (gTargetFlag == TargetCursorFlag::Harmful && !mobile.CanHarmFreely()) ||
           (gTargetFlag == TargetCursorFlag::Beneficial && !mobile.CanHelpFreely());
}

void AnswerTarget(Point at)
{
    CDrawItem* pObject = DrawManager::GetItemAtScreenLoc(at, gTargetType != TargetCursorType::Location);
    // When the question is asked the callback does not run here; ConfirmCriminalYes runs it later.
    if (CMobile* pMobile = AsMobile(pObject); pMobile && AskBeforeTargeting(*pMobile))
        return;
    // The callback may delete the object, so it is held weakly and tested before the repaint.
    const Weak<CDrawItem> object = pObject;
    gTargetCallback(pObject);
    if (object)
        object->Invalidate();
}

void ToggleFollowing(CMobile& mobile)
{
    CPlayerMobile& player = *pPlayerObject;
    // The player must exist, which ClickObject checks. Choosing another mobile starts following
    // it; choosing oneself stops.
    if (&mobile != &player) {
        player.AddBark("Now following.", 0, kPlayerTextFont);
        player.following = true;
        player.followedSerial = mobile.serial;
        // The distance at the start is stored with its sign: a player at x 10 and a mobile at x 12
        // give -2.
        player.followOffset = player.position.tile() - mobile.position.tile();
        return;
    }
    // The words depend on the flag, so they are chosen before it is cleared.
    player.AddBark(player.following ? "Stopped following." : "Not following.", 0, kPlayerTextFont);
    player.following = false;
    if (IsWalkingPath())
        StopPathWalk();
}

// Every corpse piled on exactly one spot opens at once.
void OpenCorpsesAt(const CCorpse& corpse)
{
    // The pile is gathered before any corpse is used, because using one may change the draw list
    // or delete others in it. The weak entries let the second loop pass over those that have gone.
    std::vector<Weak<CObj>> pile;
    const CDrawItem* pFirst = &corpse;
    // The clicked corpse can stand anywhere in its draw list, so the walk goes back to the head
    // first.
    while (pFirst->prevDraw)
        pFirst = pFirst->prevDraw;
    for (CDrawItem* pItem = const_cast<CDrawItem*>(pFirst); pItem; pItem = pItem->nextDraw) {
        if (CCorpse* pCorpse = AsCorpse(pItem); pCorpse && pCorpse->position == corpse.position)
            pile.emplace_back(pCorpse);
    }
    for (const Weak<CObj>& object : pile) {
        if (object)
            CObjectManager::UseItem(*object);
    }
}

void Attack(Serial serial)
{
    SendPacket(BuildAttackRequest(serial));
}

// The bar comes out under the pointer, held at its centre, and follows the moves from now on.
void DragOutStatusBar(CMobile& mobile)
{
    // A gump already open for this mobile is used again. If it turns out not to be a status gump,
    // it stays where it is and no drag begins.
    CGump* pStatus = CGumpManager::FindGumpForObject(&mobile);
    if (!pStatus) {
        pStatus = NewStatusGump(mobile, true);
        if (!pStatus)
            return;
        pStatus->minimised = true;
        pStatus->AddToParent(nullptr);
    }
    if (!EqualsNoCase(pStatus->typeLabel, "status gump"))
        return;
    const Point centre{pStatus->minimisedSize.width / 2, pStatus->minimisedSize.height / 2};
    pStatus->position = MouseManager::GetPosition() - centre;
    // Handling the press may delete the gump, so everything after it goes through the weak
    // pointer.
    const Weak<CGump> status = pStatus;
    pStatus->HandleLButtonDown(centre);
    if (!status)
        return;
    status->grab = centre;
    // From here the bar receives the pointer's moves instead of the game area.
    MouseManager::SetCapture(status);
    RememberDraggedStatus(mobile, *status);
    SendPacket(BuildStatusRequest(StatusRequest::Status, mobile.serial));
}

} // namespace

void CMapGump::ClickObject(Point at)
{
    // A pending target takes the click before the modifier keys are looked at.
    if (gTargeting && gTargetCallback) {
        AnswerTarget(at);
        return;
    }
    CObj* pObject = CObjectManager::GetObjAtScreenLoc(at);
    if (!pObject)
        return;
    CMobile* pMobile = AsMobile(pObject);
    // Alt without Ctrl on a mobile is tested first, so it wins even with Shift held. Without Shift
    // the rest is a plain click: the server is asked about its own objects, and the name of
    // anything else is shown locally. Shift on something that is not a mobile does nothing.
    const platform::Modifiers held = platform::HeldModifiers();
    // Alt on anything but a mobile is an ordinary click.
    if (held.alt && !held.ctrl && pMobile) {
        if (pPlayerObject)
            ToggleFollowing(*pMobile);
    } else if (!held.shift) {
        if (const CDynamicObj* pDynamic = AsDynamic(pObject))
            SendPacket(BuildSingleClick(pDynamic->serial));
        else
            CObjectManager::ShowObjectName(*pObject);
    } else if (pMobile) {
        SendPacket(BuildTextCommand(TextCommand::VisibleList, Format("vislist %u", pMobile->serial)));
        pMobile->Invalidate();
    }
}

void DoubleClickObject(CDrawItem* pObject)
{
    CDynamicObj* pDynamic = AsDynamic(pObject);
    if (!pDynamic || gTargeting)
        return;
    CMobile* pMobile = AsMobile(pDynamic);
    const bool atWar = pPlayerObject && pPlayerObject->warMode;
    // The player's own figure gets a double click even in war mode, so one cannot attack oneself
    // here. Another mobile gets one only in peace; in war mode it is attacked, perhaps after a
    // question.
    if (pDynamic->IsPlayer() || (pMobile && !atWar)) {
        SendPacket(BuildDoubleClick(pDynamic->serial));
    } else if (!pMobile) {
        if (const CCorpse* pCorpse = AsCorpse(pDynamic))
            OpenCorpsesAt(*pCorpse);
        else
            CObjectManager::UseItem(*pDynamic);
    } else if (gNotorietyQuery && GetNotorietyHue(pMobile) == kInnocentHue) {
        ConfirmNotorietyAction(pMobile->serial);
    } else {
        Attack(pMobile->serial);
    }
}

void CMapGump::DragObject(Point at)
{
    // Tells HandleLButtonUp that this press was tried as a drag, so that its release is not also
    // taken as a click.
    dragTried = true;
    CObj* pObject = CObjectManager::GetObjAtScreenLoc(at);
    CMobile* pMobile = AsMobile(pObject);
    const bool ghost = IsPlayerGhost();
    // A ghost can drag out the status bars of party members and nothing else.
    if (ghost && !(pMobile && gParty.IsMember(pMobile->serial))) {
        dragStarted = false;
        clickState = 0;
        return;
    }
    if (pMobile) {
        // The press ends here, so that the next one in the game area starts afresh.
        dragStarted = false;
        clickState = 0;
        DragOutStatusBar(*pMobile);
        return;
    }
    CDynamicObj* pItem = AsDynamic(pObject);
    // With nothing to pick up, dragStarted keeps the value the caller set, so the release ends the
    // drag without a click.
    if (!pItem || gDragInProgress || !pItem->IsMovable())
        return;
    dragStarted = false;
    clickState = 0;
    CObjectManager::GetObject(*pItem, 0);
}

bool AskBeforeTargeting(CMobile& mobile)
{
    if (!NeedsConfirmation(mobile))
        return false;
    // The cursor goes but gTargetCallback is left alone, since ConfirmCriminalYes needs it to
    // finish the targeting.
    gTargeting = false;
    gTargetFlag = TargetCursorFlag::Neutral;
    ResetCursor(0);
    gMobileUnderMouse = nullptr;
    mobile.Invalidate();
    ConfirmCriminalAction(mobile.serial);
    return true;
}

void ConfirmCriminalAction(Serial serial)
{
    // The serial is kept and not a pointer, because the mobile may be gone by the time the player
    // answers. A later question replaces it.
    gConfirmTargetSerial = serial;
    OpenTopLevel<CYesNoGump>("This may flag you criminal!", ConfirmCriminalYes, ConfirmCriminalNo, 0);
}

void ConfirmNotorietyAction(Serial serial)
{
    gConfirmAttackSerial = serial;
    // No target is pending here, so refusing only has to close the question, whereas
    // ConfirmCriminalNo must also cancel the target.
    OpenTopLevel<CYesNoGump>(gUseCriminalWording ? "This may flag you criminal!" : "This will lower notoriety !",
                             ConfirmAttackYes, DeleteGumpCallback, 0);
}

void ConfirmAttackYes(CGump& question)
{
    Attack(gConfirmAttackSerial);
    delete &question;
}

void ConfirmCriminalYes(CGump& question)
{
    // The object is looked up afresh. If it has gone, or no callback is set, the question just
    // closes.
    if (CDynamicObj* pObject = CObjectManager::FindObject(gConfirmTargetSerial); pObject && gTargetCallback)
        gTargetCallback(pObject);
    delete &question;
}

void ConfirmCriminalNo(CGump& question)
{
    SendTargetCancel();
    delete &question;
}
