/*
 * Keeps a thumb between the start of its track and range_ pixels beyond it, along one axis. An
 * index or a pointer movement becomes an offset, and both pass through SetOffset, which does the
 * clamping. A drag and its release report the clamped offset and the range to the parent; placing
 * the thumb from code reports nothing.
 */
#include "ui/thumb_gump.h"

#include "app/main_window.h"
#include "render/skip_draw.h"
#include "shared/base/mouse.h"

CThumbGump::CThumbGump(const ThumbLayout& layout)
    : CGump("Thumb gump", layout.at, GetGumpArtSize(layout.art)), hoverArt(layout.hoverArt), axis_(layout.axis),
      trackStart_(along(layout.at))
{
    gumpArt = layout.art;
    SetTrackEnd(layout.trackEnd);
}

void CThumbGump::SetTrackEnd(int trackEnd)
{
    range_ = std::max(trackEnd - along({size.width, size.height}) - trackStart_, 0);
    SetOffset(offset());
}

void CThumbGump::SetOffset(int64_t wanted)
{
    (axis_ == Axis::Vertical ? position.y : position.x) =
        trackStart_ + static_cast<int>(std::clamp<int64_t>(wanted, 0, range_));
}

void CThumbGump::SetPos(int index, int count)
{
    // With a range of 99 and 10 items, index 5 gives 5 * 100 / 10 = 50 and index 9 gives 90. The
    // product is 64 bits wide, so large text heights do not overflow it.
    SetOffset(count > 0 ? int64_t{index} * (range_ + 1) / count : 0);
}

void CThumbGump::SetPosForTextLines(int heightBefore, int pixelOffset, int totalHeight)
{
    SetPos(heightBefore + pixelOffset, totalHeight);
}

void CThumbGump::Draw(const Rect& clip)
{
    if (visible)
        DrawArt(hovered_ && hoverArt != 0 ? hoverArt : gumpArt, clip);
}

void CThumbGump::HandleLButtonDown(Point at)
{
    dragging_ = true;
    grab = at;
}

void CThumbGump::HandleMouseDrag(Point at)
{
    if (!dragging_)
        return;
    // The grabbed point stays fixed during the drag, so the difference is added to the offset the
    // thumb has now.
    SetOffset(offset() + along(at - grab));
    if (parent())
        parent()->HandleScroll(offset(), range_, *this);
}

void CThumbGump::HandleLButtonUp(Point)
{
    dragging_ = false;
    MouseManager::SetCapture(nullptr);
    if (parent())
        parent()->HandleScrollEnd(offset(), range_, *this);
}

void CThumbGump::HandleMouseMove(Point)
{
    hovered_ = true;
    ResetCursor(0);
}
