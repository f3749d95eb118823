/*
 * Draws the border strips and scroll bars of the chat windows and routes their events upwards.
 * Each control is built at a token size and gets its real size, place and picture from Layout,
 * which can be called again at every resize. Mouse events a control does not use go to its parent
 * in the parent's coordinates, while scrolling and chosen lines go only to a parent of the chat
 * family. The scroll bar moves no text itself: it reports steps and thumb positions, and is told
 * through SetThumbPos where the thumb belongs.
 */
#include "chat/chat_kit.h"

#include "render/back_buffer.h"
#include "render/skip_draw.h"
#include "shared/base/gumps_manager.h"
#include "shared/base/mouse.h"
#include "ui/button_gump.h"
#include "ui/gump_tiles.h"

namespace {

constexpr GumpArt kUpArrowArt = 250;
constexpr GumpArt kUpArrowPressedArt = 251;
constexpr GumpArt kDownArrowArt = 252;
constexpr GumpArt kDownArrowPressedArt = 253;
constexpr GumpArt kThumbArt = 254;
constexpr GumpArt kTrackArt = 256;
constexpr int kUpId = 0;
constexpr int kDownId = 1;

constexpr Size kEmptyPiece{1, 1};

// Both arrows share this callback; the bar's lastButtonId tells which one was pressed.
void ScrollArrowPressed(CGump& bar)
{
    bar.HandleButtonPress(bar.lastButtonId);
}

} // namespace

void ChatGumpBase::HandleLineSelected(std::u16string_view text, CGump&)
{
    if (ChatGumpBase* pParent = ChatParent(*this))
        pParent->HandleLineSelected(text, *this);
}

void ChatGumpBase::PassToParent(Point at, void (CGump::*handler)(Point))
{
    if (CGump* pParent = parent())
        (pParent->*handler)(at + position);
}

void ChatGumpBase::HandleMouseTick()
{
    if (CGump* pParent = parent())
        pParent->HandleMouseTick();
}

ChatGumpBase* ChatParent(const CGump& gump)
{
    // The cast gives null both for a gump without a parent and for a parent outside the chat
    // family.
    return dynamic_cast<ChatGumpBase*>(gump.parent());
}

ChatBorder::ChatBorder()
{
    typeLabel = "ChatBorder";
    size = kEmptyPiece;
    CreateFrame(0, size, "ChatBorder frame0");
}

void ChatBorder::Layout(Axis axis, GumpArt art, Point at, int length)
{
    position = at;
    size = GetGumpArtSize(art);
    (axis == Axis::Vertical ? size.height : size.width) = length;
    Bitmap& bitmap = CreateFrame(0, size, "ChatBorder frame0");
    TileGumpArtOver(art, bitmap.view().bounds(), bitmap, PixelCopy);
}

void ChatBorder::HandleLButtonDown(Point at)
{
    PassToParent(at, &CGump::HandleLButtonDown);
}

void ChatBorder::HandleLButtonUp(Point at)
{
    MouseManager::ReleaseCapture(this);
    PassToParent(at, &CGump::HandleLButtonUp);
}

void ChatBorder::HandleRButtonUp(Point at)
{
    // The parent may close on this, as ChatDialog does, so nothing here may use the strip after
    // the call.
    PassToParent(at, &CGump::HandleRButtonUp);
}

void ChatBorder::HandleMouseDrag(Point at)
{
    PassToParent(at, &CGump::HandleMouseDrag);
}

ChatScrollBar::ChatScrollBar()
    : pUp_(&AddButton(*this, {.art = {kUpArrowArt, kUpArrowPressedArt},
                              .action = ScrollArrowPressed,
                              .mode = ButtonMode::Repeat,
                              .id = kUpId})),
      pDown_(&AddButton(*this, {.art = {kDownArrowArt, kDownArrowPressedArt},
                                .action = ScrollArrowPressed,
                                .mode = ButtonMode::Repeat,
                                .id = kDownId})),
      thumb_(&AddChild<CThumbGump>(ThumbLayout{.axis = Axis::Vertical, .art = kThumbArt}))
{
    typeLabel = "ChatScrollBar";
    size = kEmptyPiece;
    CreateFrame(0, size, "ChatScrollBar frame0");
}

void ChatScrollBar::Layout(Point at, int length)
{
    position = at;
    size = {GetGumpArtSize(kTrackArt).width, length};
    Bitmap& bitmap = CreateFrame(0, size, "ChatScrollBar frame0");
    TileGumpArtOver(kTrackArt, bitmap.view().bounds(), bitmap, PixelCopy);
    pDown_->position = {0, length - pDown_->size.height};
    // The thumb takes its track's limits when it is made, so a new length needs a new thumb. For
    // length 200 and arrows 16 high it runs between 16 and 184. The old position is not carried
    // over; SetThumbPos has to supply it.
    delete thumb_.get();
    thumb_ = &AddChild<CThumbGump>(ThumbLayout{.at = {0, pUp_->size.height},
                                               .axis = Axis::Vertical,
                                               .trackEnd = length - pDown_->size.height,
                                               .art = kThumbArt});
}

void ChatScrollBar::SetThumbPos(int thumbPosition, int range)
{
    if (CThumbGump* pThumb = thumb_)
        pThumb->SetPos(thumbPosition, range == 0 ? 1 : range);
}

void ChatScrollBar::HandleButtonPress(int buttonId)
{
    if (ChatGumpBase* pParent = ChatParent(*this))
        pParent->HandleScrollStep(buttonId == kDownId, *this);
}

void ChatScrollBar::HandleScroll(int offset, int range, CThumbGump&)
{
    if (ChatGumpBase* pParent = ChatParent(*this))
        pParent->HandleScrollBarMoved(offset, range, *this);
}

// A press on the track stands for the arrow on its side of the thumb, held for as long as the track is.
void ChatScrollBar::HandleLButtonDown(Point at)
{
    const CThumbGump* pThumb = thumb_;
    // With the thumb's top at 50, a press at 30 picks the up arrow, and one at 50 or 120 the down
    // arrow; without a thumb it is the down arrow.
    CButtonGump* pArrow = pThumb && at.y < pThumb->position.y ? pUp_ : pDown_;
    heldArrow_ = pArrow;
    trackHeld_ = true;
    // The arrow expects its own coordinates, hence the subtraction, here and on release.
    pArrow->HandleLButtonDown(at - pArrow->position);
}

void ChatScrollBar::HandleLButtonUp(Point at)
{
    // Stops the ticks from reaching the arrow; heldArrow_ may stay set, as HandleMouseTick needs
    // both.
    trackHeld_ = false;
    MouseManager::ReleaseCapture(this);
    if (CButtonGump* pArrow = heldArrow_)
        pArrow->HandleLButtonUp(at - pArrow->position);
}

void ChatScrollBar::HandleRButtonUp(Point at)
{
    PassToParent(at, &CGump::HandleRButtonUp);
}

void ChatScrollBar::HandleMouseDrag(Point at)
{
    PassToParent(at, &CGump::HandleMouseDrag);
}

void ChatScrollBar::HandleMouseTick()
{
    // While the track is held the ticks drive the arrow's repeat; otherwise they go on to the
    // parent.
    if (CButtonGump* pArrow = heldArrow_; trackHeld_ && pArrow)
        pArrow->HandleMouseTick();
    else
        ChatGumpBase::HandleMouseTick();
}
