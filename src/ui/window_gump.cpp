/*
 * Implements the two views of a window and sorts mouse input into drags, clicks, double clicks and
 * long presses. A press starts both the click tracker and, usually, a drag; the release reports a
 * double click, while single clicks and long presses come from the mouse tick. Handlers that may
 * delete the window are called last, after the window's own state is settled.
 */
#include "ui/window_gump.h"

#include "shared/base/mouse.h"
#include "ui/icon_grid.h"

Bitmap& CWindowGump::SetBackground(GumpArt art, const char* pTag)
{
    Bitmap& bitmap = CreateFrameFromArt(kFullFrame, art, pTag);
    gumpArt = art;
    size = bitmap.size();
    return bitmap;
}

Bitmap& CWindowGump::SetIcon(GumpArt art, const char* pTag)
{
    Bitmap& bitmap = CreateFrameFromArt(kIconFrame, art, pTag);
    minimisedSize = bitmap.size();
    return bitmap;
}

bool CWindowGump::HitTest(Point at) const
{
    return IsTransparent() ? HitTestFramePixels(at, shownFrame()) : HitTestFrame(at, shownFrame());
}

void CWindowGump::Draw(const Rect& clip)
{
    if (!visible)
        return;
    const Rect view = Rect::At(screenPosition(), viewSize());
    DrawPixels(frame(shownFrame()), clip.clipped(view), IsTransparent() ? PixelCopyTransparent : PixelCopy);
    // Painting back to front leaves the front control on top. Controls on page 0 show on every
    // page, the others only on their own.
    for (CGump* pChild : childrenBackToFront()) {
        if (pChild->minimised == minimised && (pChild->page == 0 || pChild->page == page))
            pChild->Draw(clip);
    }
}

// An icon has only the controls of the minimised view.
CGump* CWindowGump::GetGumpAt(Point at, const CGump* pExcluded)
{
    CGump* pHit = CGump::GetGumpAt(at, pExcluded);
    return pHit && minimised && !pHit->minimised ? this : pHit;
}

void CWindowGump::BeginDrag(Point at)
{
    grab = at;
    dragging = true;
}

void CWindowGump::HandleLButtonDown(Point at)
{
    click.Press(at);
    BeginDrag(at);
    // Must follow BeginDrag, which has just set the flag to true.
    dragging = !dragWaitsForClick;
    BringToFront();
}

void CWindowGump::HandleMouseDrag(Point at)
{
    // The tracker is asked first so that it sees every movement, even in windows that do not wait
    // for a drag.
    if (click.Drag(at) && dragWaitsForClick)
        dragging = true;
    if (dragging)
        Move(at - grab);
}

void CWindowGump::HandleLButtonUp(Point at)
{
    dragging = false;
    // The capture is let go before OnDoubleClick, which may delete the window.
    MouseManager::SetCapture(nullptr);
    if (!click.Release())
        return;
    if (minimised)
        RestoreGump(*this);
    else
        OnDoubleClick(at);
}

void CWindowGump::HandleRButtonUp(Point)
{
    MouseManager::SetCapture(nullptr);
    delete this;
}

void CWindowGump::HandleMouseTick()
{
    const ClickTimeout timeout = click.Tick();
    if (timeout == ClickTimeout::Click)
        OnClick(click.point);
    else if (timeout == ClickTimeout::LongPress) {
        dragging = dragging || dragWaitsForClick;
        OnLongPress(click.point);
    }
}
