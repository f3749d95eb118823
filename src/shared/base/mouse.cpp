// Passes the buttons, and on every update the pointer's place, to the windows.
#include "shared/base/mouse.h"

#include "app/core/report.h"
#include "render/back_buffer.h"
#include "render/draw_manager.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/mouse_cursor.h"
#include "world/land.h"

namespace {

// The window that gets the button, drag and capture tick calls wherever the pointer is; null while
// nothing holds the mouse.
Weak<CGump> gCapture;
bool gCapturedByRButton = false;

// The capture is checked again at each use, since its window may have gone bad after taking the
// mouse. A bad one is dropped, and the null that comes back makes Send do nothing.
CGump* ValidCapture(const char* pFunction)
{
    if (gCapture && !CheckPointer(gCapture, pFunction, "pCapture", "setting 'pCapture = 0'."))
        gCapture = nullptr;
    return gCapture;
}

void Send(CGump* pGump, void (CGump::*handler)(Point), Point onScreen)
{
    if (pGump)
        (pGump->*handler)(pGump->ScreenToGumpCoords(onScreen));
}

// The window left behind hears of it before the new one gets its move. The second test of `under`
// is made after the move handler has run, because that handler may have closed its own window.
void UpdateGumpUnderPointer(Point pointer)
{
    using CGumpManager::mouseonGump;
    const Weak<CGump> under = CGumpManager::GetGumpAt(pointer);
    if (mouseonGump && mouseonGump != under.get())
        mouseonGump->HandleMouseMoveAway();
    mouseonGump = under;
    Send(under, &CGump::HandleMouseMove, pointer);
    if (under)
        under->HandleMouseTick();
}

} // namespace

void MouseManager::startup()
{
    ZOReport::message("MouseManager::startup: begin.\n");
    SetCapture(nullptr);
    ResetCursorShape();
    ResetSoftwareCursor();
}

void MouseManager::shutdown()
{
    FreeCursorImages();
    ResetSoftwareCursor();
}

void MouseManager::SetCapture(CGump* pGump)
{
    if (pGump && !CheckPointer(pGump, "MouseManager::SetCapture", "pCapture", "setting 'pCapture = 0'."))
        pGump = nullptr;
    gCapture = pGump;
    // Any change of capture clears the mark, so OnRButtonDown has to set it after calling
    // SetCapture, not before.
    gCapturedByRButton = false;
}

CGump* MouseManager::GetCapture()
{
    return gCapture;
}

void MouseManager::ReleaseCapture(const CGump* pGump)
{
    if (gCapture == pGump)
        SetCapture(nullptr);
}

void MouseManager::ReleaseRButtonCapture()
{
    if (gCapturedByRButton)
        SetCapture(nullptr);
}

bool MouseManager::IsCaptureInPopupHelp()
{
    return gCapture && CGumpManager::helpTextGump && gCapture->parent() == CGumpManager::helpTextGump;
}

bool MouseManager::IsPointerInPopupHelp()
{
    const CGump* pHelp = CGumpManager::helpTextGump;
    if (!pHelp)
        return false;
    const Point at = GetPosition() - pHelp->position;
    return at.x > 0 && at.y > 0 && pHelp->bounds().contains(at);
}

void MouseManager::OnLButtonDown(Point at)
{
    SetPointer(at);
    // A press while a window already holds the mouse does not change the holder: with the right
    // button down on one window, a left press over another still goes to the first.
    if (!gCapture)
        SetCapture(CGumpManager::GetGumpAt(at, nullptr, Barks::Pickable));
    Send(ValidCapture("MouseManager::OnLButtonDown"), &CGump::HandleLButtonDown, at);
}

void MouseManager::OnLButtonUp(Point at)
{
    SetPointer(at);
    CGump* pCapture = ValidCapture("MouseManager::OnLButtonUp");
    // ValidCapture has already run, so a true answer here also means that pCapture is not null. In
    // the other branch the capture is left alone; letting go is up to the window's own handler, as
    // GameAreaEdgeGump does through ReleaseCapture.
    if (IsCaptureInPopupHelp()) {
        pCapture->HandleLButtonUp(at);
        SetCapture(nullptr);
    } else {
        Send(pCapture, &CGump::HandleLButtonUp, at);
    }
}

CGump* MouseManager::GetRButtonTarget(Point at)
{
    return CGumpManager::GetGumpAt(at, nullptr, Barks::None);
}

void MouseManager::OnRButtonDown(Point at)
{
    SetPointer(at);
    if (!gCapture) {
        SetCapture(GetRButtonTarget(at));
        gCapturedByRButton = true;
    }
    Send(ValidCapture("MouseManager::OnRButtonDown"), &CGump::HandleRButtonDown, at);
}

void MouseManager::OnRButtonUp(Point at)
{
    SetPointer(at);
    if (IsCaptureInPopupHelp())
        SetCapture(nullptr);
    else
        Send(ValidCapture("MouseManager::OnRButtonUp"), &CGump::HandleRButtonUp, at);
    if (IsPointerInPopupHelp())
        delete CGumpManager::helpTextGump.get();
}

// A gump that is both captured and under the pointer gets two ticks; the repeat rates of the controls count on it.
void MouseManager::Update()
{
    UpdateHelpHovering();
    const Point pointer = GetPosition();
    Send(ValidCapture("MouseManager::Update"), &CGump::HandleMouseDrag, pointer);
    UpdateGumpUnderPointer(pointer);
    // Asked again rather than kept from the drag call: the drag, move and tick handlers in between
    // may have released the capture or passed it on.
    if (CGump* pCapture = ValidCapture("MouseManager::Update"))
        pCapture->HandleMouseTick();
}

Point MouseManager::GetTileAt(Point at)
{
    // The lookup works in game area coordinates, so the area's corner is taken off the screen
    // point first.
    const CDrawItem* pLand = DrawManager::GetLandAtScreenLoc(at - Point{gGameAreaX, gGameAreaY});
    return pLand ? pLand->position.tile() : Point{-1, -1};
}
