/*
 * Assembles the bar from two arrow buttons, a thumb and a track painted into its own frame, and
 * passes their events to the parent, which does the scrolling. A press on the track is lent to one
 * of the arrows until the mouse button goes up. The constructor leaves only a 1 by 1 frame, so
 * Resize must run before the track exists and the lower arrow is in place.
 */
#include "ui/opt_scroll_bar.h"

#include "render/skip_draw.h"
#include "shared/base/mouse.h"
#include "ui/button_gump.h"
#include "ui/gump_tiles.h"
#include "ui/thumb_gump.h"
#include "windows/options/options_gump.h"

namespace {

constexpr GumpArt kThumbArt = 254;
constexpr GumpArt kTrackBottomArt = 255;
constexpr GumpArt kTrackMiddleArt = 256;
constexpr GumpArt kTrackTopArt = 257;
constexpr const char* kFrameTag = "OptScrollBar frame0";

constexpr ButtonLayout kUpButton{
    .art = {250, 251}, .action = ForwardButtonPress, .mode = ButtonMode::Repeat, .id = OptScrollBar::UpArrow};
constexpr ButtonLayout kDownButton{
    .art = {252, 253}, .action = ForwardButtonPress, .mode = ButtonMode::Repeat, .id = OptScrollBar::DownArrow};

} // namespace

// The thumb's start is taken from the height of the up arrow, so pUp_ must stay declared before
// pThumb_ in the class.
OptScrollBar::OptScrollBar()
    : pUp_(&AddButton(*this, kUpButton)), pDown_(&AddButton(*this, kDownButton)),
      pThumb_(&AddChild<CThumbGump>(ThumbLayout{.at = {0, pUp_->size.height}, .art = kThumbArt}))
{
    size = {1, 1};
    CreateFrame(0, size, kFrameTag);
}

void OptScrollBar::BuildTrack(int height)
{
    const Size top = GetGumpArtSize(kTrackTopArt);
    // With a height of 200 and a bottom piece 10 high, the middle is tiled from under the top
    // piece down to 190, where the bottom piece begins.
    const int bottomY = height - GetGumpArtSize(kTrackBottomArt).height;
    size = {top.width, height};
    const Bitmap& track = CreateFrame(0, size, kFrameTag);
    DrawGumpArt(PixelCopyTransparent, kTrackTopArt, {}, track);
    TileGumpArtOver(kTrackMiddleArt, {0, top.height, GetGumpArtSize(kTrackMiddleArt).width, bottomY}, track);
    DrawGumpArt(PixelCopyTransparent, kTrackBottomArt, {0, bottomY}, track);
}

void OptScrollBar::Resize(int x, int y, int height)
{
    position = {x, y};
    BuildTrack(height);
    pDown_->position.y = height - pDown_->size.height;
    // The thumb's track ends where the down arrow begins, so the arrow is placed first. The thumb
    // then returns to the start, and a caller that wants another position has to call SetThumbPos
    // afterwards.
    pThumb_->SetTrackEnd(pDown_->position.y);
    pThumb_->SetPos(0, 1);
}

void OptScrollBar::SetThumbPos(int index, int count)
{
    // An empty list is passed on as a range of 1, so the thumb never gets a zero range from here.
    pThumb_->SetPos(index, count == 0 ? 1 : count);
}

void OptScrollBar::HandleButtonPress(int arrow)
{
    ScrollOptionsLine(*parent(), arrow == DownArrow, *this);
}

void OptScrollBar::HandleScroll(int offset, int range, CThumbGump&)
{
    SetOptionsScrollPos(*parent(), offset, range, *this);
}

void OptScrollBar::HandleLButtonDown(Point at)
{
    // With the thumb's top at 60, a press at 59 works the up arrow and one at 60 or lower down
    // works the down arrow.
    heldArrow_ = at.y < pThumb_->position.y ? pUp_ : pDown_;
    heldArrow_->HandleLButtonDown(at);
}

void OptScrollBar::HandleLButtonUp(Point at)
{
    MouseManager::SetCapture(nullptr);
    // The field is emptied before the arrow's handler runs, so no later tick repeats the press.
    // The weak pointer also covers an arrow that was destroyed while held.
    if (const Weak<CButtonGump> arrow = std::exchange(heldArrow_, nullptr))
        arrow->HandleLButtonUp(at);
}

void OptScrollBar::HandleMouseTick()
{
    if (heldArrow_)
        heldArrow_->HandleMouseTick();
}
