// The game area's handling of the buttons and the pointer: when a press is a click, a double click or a drag, and
// walking while the right button is held.
#include "shared/base/mapgump.h"

#include "app/core/report.h"
#include "net/builders.h"
#include "net/client_sock.h"
#include "net/handlers/targets.h"
#include "platform/clock.h"
#include "render/draw_manager.h"
#include "render/graphic_manager.h"
#include "render/highlights.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/mouse.h"
#include "shared/base/objects.h"
#include "shared/base/settings.h"
#include "text/language_manager.h"
#include "world/multis.h"
#include "world/walking.h"

#include <cstdlib>

namespace {

// A pointer that goes farther than this from the press, in x or in y, drags.
constexpr int kDragDistance = 4;

bool MovedFrom(Point from, Point to)
{
    return std::abs(to.x - from.x) > kDragDistance || std::abs(to.y - from.y) > kDragDistance;
}

bool TimedOut(uint32_t since)
{
    return platform::TickCount() - since > platform::kDoubleClickTime;
}

bool IsChoosingMobile()
{
    return gTargeting || (pPlayerObject && pPlayerObject->warMode);
}

void WalkTowardsPointer()
{
    WalkFromMouse(MouseManager::GetWalkDirection(true), Pace::ByPointer);
}

// Both the one that had the highlight and the one that takes it are painted again.
template <class T>
void Rehighlight(Weak<T>& holder, T* pCandidate)
{
    if (holder.get() == pCandidate)
        return;
    if (holder)
        holder->Invalidate();
    holder = pCandidate;
    if (pCandidate)
        pCandidate->Invalidate();
}

} // namespace

CMapGump::CMapGump() : CGump("map gump")
{
    ZOReport::message("CMapGump::CMapGump(): begin.\n");
    CreateFrame(0, {}, "framedata for CMapGump");
    AddToParent(nullptr);
    if (gAllowWindowResize)
        GameAreaEdgeGump::CreateAll();
}

CMapGump::~CMapGump()
{
    ZOReport::message("CMapGump::~CMapGump()\n");
    gMobileUnderMouse = nullptr;
    gItemUnderMouse = nullptr;
}

bool CMapGump::HitTest(Point at) const
{
    return at.x >= 0 && at.y >= 0 && at.x < GraphicManager::getGameplayWindowPixelWidth() &&
           at.y < GraphicManager::getGameplayWindowPixelHeight();
}

void CMapGump::HandleLButtonDown(Point at)
{
    CGumpManager::KillFocus();
    // The press that answers a placement ends its preview.
    if (IsPlacementPreviewActive())
        gMultiTarget->Clear();
    leftDown = true;
    grab = at;
    if (clickState == 1) {
        clickState = 2;
        return;
    }
    clickState = 1;
    clickTime = platform::TickCount();
    const CDynamicObj* pUnder = AsDynamic(CObjectManager::GetObjAtScreenLoc(at));
    clickSerial = pUnder ? pUnder->serial : 0;
}

void CMapGump::HandleLButtonUp(Point at)
{
    leftDown = false;
    if (dragStarted) {
        dragStarted = false;
        clickState = 0;
    } else if (clickState == 2) {
        clickState = 0;
        CDrawItem* pObject = clickSerial ? CObjectManager::FindObject(clickSerial) : nullptr;
        if (!pObject)
            pObject = CObjectManager::GetObjAtScreenLoc(at);
        clickSerial = 0;
        const Weak<CGump> self = this;
        DoubleClickObject(pObject);
        if (!self)
            return;
    } else if (MouseManager::GetCursor() == CursorType::Target || (!dragTried && clickState == 0)) {
        // A first press that waits is left to the tick, so that a second press can still make a double click.
        clickState = 0;
        const Weak<CGump> self = this;
        ClickObject(at);
        if (!self)
            return;
    }
    dragTried = false;
    MouseManager::SetCapture(nullptr);
}

void CMapGump::HandleMouseDrag(Point at)
{
    if (rightDown && rightClickState != 0 && MovedFrom(rightClick, at))
        rightClickState = 0;
    if (leftDown && clickState != 0 && MovedFrom(grab, at)) {
        dragStarted = true;
        clickState = 0;
        DragObject(grab); // from the press point, not from where the pointer is now
    }
}

void CMapGump::HandleMouseTick()
{
    if (rightDown || walkPending) {
        walkPending = false;
        WalkTowardsPointer();
    }
    if (rightClickState == 1 && TimedOut(rightClickTime))
        rightClickState = 0;
    if (clickState == 1 && TimedOut(clickTime)) {
        clickState = 0;
        clickSerial = 0;
        if (leftDown) {
            dragStarted = true; // pressed and held
            DragObject(grab);
        } else {
            ClickObject(grab);
        }
    }
}

void CMapGump::HandleRButtonDown(Point at)
{
    rightDown = true;
    if (rightClickState != 0) {
        rightClickState = 2;
    } else {
        rightClickState = 1;
        rightClickTime = platform::TickCount();
    }
    rightClick = at;
    walkPending = true;
}

// Whatever else the release did, a capture that is not the drag gump's is let go of: the game area would otherwise
// take the next click meant for a window.
void CMapGump::HandleRButtonUp(Point /*at*/)
{
    rightDown = false;
    if (rightClickState == 2) {
        rightClickState = 0;
        PathfindToClick(rightClick);
    } else if (walkPending && rightClickState == 0 && !gWalkResyncPending && !gWalk.IsStepPending()) {
        // A press that moved away before its first tick still makes its one step.
        walkPending = false;
        if (MouseManager::GetWalkDirection(false) != MouseManager::kNoDirection)
            WalkTowardsPointer();
    }
    const CGump* pCapture = MouseManager::GetCapture();
    if (pCapture && !pCapture->IsDragGump())
        MouseManager::SetCapture(nullptr);
}

void CMapGump::HandleMouseMove(Point at)
{
    MouseManager::SetCursor(gTargeting ? CursorType::Target : CursorType::Automatic);
    CObj* pUnder = CObjectManager::GetObjAtScreenLoc(at);
    if (IsChoosingMobile()) {
        CMobile* pMobile = AsMobile(pUnder);
        Rehighlight(gMobileUnderMouse, pMobile && !pMobile->IsPlayer() ? pMobile : nullptr);
    }
    CDynamicObj* pItem = AsDynamic(pUnder);
    Rehighlight(gItemUnderMouse, pItem && pItem->IsMovable() ? pItem : nullptr);
}

void CMapGump::HandleMouseMoveAway()
{
    Rehighlight(gMobileUnderMouse, static_cast<CMobile*>(nullptr));
    Rehighlight(gItemUnderMouse, static_cast<CDynamicObj*>(nullptr));
}

void CMapGump::HandleHelpRequest(Point at)
{
    const CDynamicObj* pObject = AsDynamic(DrawManager::GetItemAtScreenLoc(at, true));
    if (pObject)
        SendPacket(BuildHelpTextRequest(pObject->serial, 0, LanguageManager::getUserLanguageCodeString()));
}

void ClearHighlightedObject()
{
    if (const CDrawItem* pMobile = std::exchange(gMobileUnderMouse, nullptr))
        pMobile->Invalidate();
}
